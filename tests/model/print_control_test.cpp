// Print control: defaults by edition, copy, the input-file block with its
// remarks, the remarks block of the printout and the dialog's detail and
// remarks editing.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/free_text.h"
#include "base/run_mode.h"
#include "model/print_control.h"
#include "model/user_comment.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "support/printout_lines.h"
#include "support/scratch.h"

namespace {

using Lines = std::vector<std::string>;

// A record that frees its remarks at the end of the test.
struct Props {
    Props() { ZozProps_Set_Defaults(&z); }
    ~Props() { ZozProps_Free(&z); }
    Props(const Props&) = delete;
    Props& operator=(const Props&) = delete;
    void   remarks(const char* text) {
          ZozProps_Free(&z);
          z.remarks = text ? Text_Alloc_Copy(text, static_cast<int>(strlen(text))) : nullptr;
    }
    ZozProps z{};
};

std::string Written(const ZozProps& z) {
    FILE* f = tmpfile();
    EXPECT_EQ(ZozProps_Write(f, &z), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

int Read(const std::string& bytes, ZozProps& z) {
    FILE*     f = Stream_Of(bytes);
    const int r = ZozProps_Read(f, &z);
    fclose(f);
    return r;
}

const char kDefaultLine[] = " 7\n 1 0 1 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\n";

// What the stand-in editor types; null cancels.
const char* g_typed = nullptr;

int Typing_Dialog(char* buffer, int room, const char*) {
    if (!g_typed) return 0;
    strncpy(buffer, g_typed, static_cast<size_t>(room));
    return 1;
}

class PrintControl : public ::testing::Test {
protected:
    void SetUp() override {
        ZOZ_Para_State_Reset();
        Frame_Set_Refresh_Mode(1);
        Reset_Print_Dialog_State();
        Set_User_Comment_Dialog(Typing_Dialog);
        g_typed = nullptr;
    }
    void TearDown() override {
        Set_User_Comment_Dialog(nullptr);
        Frame_Set_Refresh_Mode(0);
    }
    Env_Override edition{"EC3_APPLICATION_NUMBER", nullptr};
};

} // namespace

TEST_F(PrintControl, DefaultsByEdition) {
    struct Case {
        const char* edition;
        int         level, extra;
    };
    const Case kCases[] = {{nullptr, 1, 0}, {"152", 1, 0}, {"162", 1, 0}, {"153", 3, 0},
                           {"157", 3, 1},   {"170", 3, 1}, {"181", 3, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.edition ? c.edition : "150");
        Env_Override e("EC3_APPLICATION_NUMBER", c.edition);
        Props        p;
        EXPECT_EQ(p.z.result_level, c.level);
        EXPECT_EQ(p.z.extra_switch, c.extra);
        EXPECT_EQ(p.z.detail, 1);
        EXPECT_EQ(p.z.remarks, nullptr);
    }
    Props p;
    EXPECT_EQ(Written(p.z), std::string(kDefaultLine) + " 0\n");
}

TEST_F(PrintControl, RemarksAreWrittenWithTildesAndReadBackEqual) {
    Props p;
    p.remarks("ab cd\nef");
    EXPECT_EQ(Written(p.z), std::string(kDefaultLine) + " 8 ab~cd\nef\n");
    EXPECT_STREQ(p.z.remarks, "ab cd\nef"); // the record keeps its blanks
    Props back;
    back.z.graphics = 0;
    back.remarks("alt");
    EXPECT_EQ(Read(Written(p.z), back.z), 0);
    EXPECT_STREQ(back.z.remarks, "ab cd\nef");
    EXPECT_EQ(Written(back.z), Written(p.z));
    // A block without remarks takes them away.
    Props none;
    EXPECT_EQ(Read(Written(none.z), back.z), 0);
    EXPECT_EQ(back.z.remarks, nullptr);
}

TEST_F(PrintControl, EveryFieldRoundTrips) {
    Props     p;
    ZozProps& z = p.z;
    z.graphics = 0, z.additional_info = 1, z.safety_factors = 0, z.input_parameters = 0;
    z.annex_parameters = 1, z.regulations = 0, z.design_quantities = 0;
    z.intermediate_results = 0, z.explanatory_sketches = 0, z.result_level = 4, z.detail = -12;
    z.no_section_numbers = 1, z.extra_switch = 1, z.scale = 25.5, z.tolerance_percent = 2.5;
    p.remarks("Zeile~1 und\n\nZeile 3 ");
    const std::string bytes = Written(z);
    EXPECT_EQ(bytes.substr(0, bytes.find(" 21 ")),
              " 7\n 0 1 0 0 4 25.500000 1 0 0 0 0 -12 1 1 2.500000\n");
    Props back;
    EXPECT_EQ(Read(bytes, back.z), 0);
    EXPECT_EQ(Written(back.z), bytes);
    // A '~' of the text comes back as a blank: the block has no other blank.
    EXPECT_STREQ(back.z.remarks, "Zeile 1 und\n\nZeile 3 ");
}

TEST_F(PrintControl, OlderBlocksKeepWhatTheyDoNotHold) {
    struct Case {
        const char* block;
        const char* remarks; // after the read
        int         extra;
        double      tolerance;
        int         detail;
    };
    const Case kCases[] = {
        {" 4\n 0 1 0 0 2 50.0 1 0 0 0 0 -2 1\n", "alte Bemerkung", 1, 5.0, -2},
        {" 3\n 0 1 0 0 2 50.0 1 0 0 0 0 -2\n", "alte Bemerkung", 1, 5.0, -2},
        {" 0\n 0 1 0 0 2 50.0 1 0 0\n", "alte Bemerkung", 1, 5.0, 7},
        {" 5\n 0 1 0 0 2 50.0 1 0 0 0 0 -2 1 3 a~b\n", "a b", 1, 5.0, -2},
        {" 6\n 0 1 0 0 2 50.0 1 0 0 0 0 -2 1 0 3 a~b\n", "a b", 0, 5.0, -2},
        {" 7\n 0 1 0 0 2 50.0 1 0 0 0 0 -2 1 0 1.5 0\n", nullptr, 0, 1.5, -2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.block);
        Props p;
        p.z.extra_switch = 1;
        p.z.tolerance_percent = 5.0;
        p.z.detail = 7;
        p.remarks("alte Bemerkung");
        EXPECT_EQ(Read(c.block, p.z), 0);
        EXPECT_EQ(p.z.graphics, 0);
        EXPECT_EQ(p.z.result_level, 2);
        EXPECT_DOUBLE_EQ(p.z.scale, 50.0);
        EXPECT_EQ(p.z.extra_switch, c.extra);
        EXPECT_DOUBLE_EQ(p.z.tolerance_percent, c.tolerance);
        EXPECT_EQ(p.z.detail, c.detail);
        if (c.remarks) {
            EXPECT_STREQ(p.z.remarks, c.remarks);
        } else {
            EXPECT_EQ(p.z.remarks, nullptr);
        }
    }
}

TEST_F(PrintControl, RemarksLengthsTheFileCannotHoldAreReadErrors) {
    const std::string head = " 7\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0\n";
    const std::string kBlocks[] = {
        head + " -1\n",
        head + " 50 abc\n",
        head + " 70000 abc\n",
        head + " 2147483647 abc\n",
        head + " 9 ab~cd\nef", // one byte beyond the end
        head + " x\n",
        " 8\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0 0\n", // newer block
        " 7\n 1 0 1 1 1 0.0 0 1\n",
        "",
    };
    for (const std::string& b : kBlocks) {
        SCOPED_TRACE(b);
        Props p;
        p.remarks("alte Bemerkung");
        EXPECT_EQ(Read(b, p.z), 1);
        EXPECT_STREQ(p.z.remarks, "alte Bemerkung");
    }
    // The largest length a block may hold.
    std::string big(kMaxRemarksLength, 'x');
    Props       p;
    EXPECT_EQ(Read(head + " 65536 " + big + "\n", p.z), 0);
    EXPECT_EQ(strlen(p.z.remarks), 65536u);
    // A longer text is written only as far as a reader takes it.
    Props longer;
    longer.remarks((big + "yz").c_str());
    const std::string written = Written(longer.z);
    EXPECT_NE(written.find(" 65536 x"), std::string::npos);
    EXPECT_EQ(written.find('y'), std::string::npos);
    Props again;
    EXPECT_EQ(Read(written, again.z), 0);
}

TEST_F(PrintControl, CrLfFilesReadTheSameRemarks) {
    Props p;
    EXPECT_EQ(Read(" 7\r\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0\r\n 8 ab~cd\r\nef\r\n 1\r\n", p.z), 0);
    EXPECT_STREQ(p.z.remarks, "ab cd\nef");
    // A CR alone is a byte of the text.
    Props q;
    EXPECT_EQ(Read(" 7\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0\n 3 a\rb\n", q.z), 0);
    EXPECT_STREQ(q.z.remarks, "a\rb");
}

TEST_F(PrintControl, CopyDuplicatesTheRemarks) {
    Props src;
    src.z.result_level = 4;
    src.z.scale = 20.0;
    src.remarks("Bemerkung");
    Props dst;
    dst.remarks("wird ersetzt");
    ZozProps_Copy(&src.z, &dst.z);
    EXPECT_EQ(dst.z.result_level, 4);
    EXPECT_DOUBLE_EQ(dst.z.scale, 20.0);
    ASSERT_NE(dst.z.remarks, nullptr);
    EXPECT_NE(dst.z.remarks, src.z.remarks);
    EXPECT_STREQ(dst.z.remarks, "Bemerkung");
    src.remarks("");
    ZozProps_Copy(&src.z, &dst.z);
    EXPECT_EQ(dst.z.remarks, nullptr);
    ZozProps_Copy(&dst.z, &dst.z);
    ZozProps_Copy(nullptr, &dst.z);
    ZozProps_Copy(&dst.z, nullptr);
    EXPECT_EQ(ZozProps_Write(nullptr, &dst.z), 1);
    EXPECT_EQ(ZozProps_Write(stdout, nullptr), 1);
}

TEST_F(PrintControl, DetailChoiceOfTheDialog) {
    Props p;
    p.z.result_level = 3;
    Print_Dialog.detail_choice = 2;
    Print_Dialog.detail_number = 3.0;
    Print_Dialog_Store_Detail(&p.z);
    EXPECT_EQ(p.z.detail, -3);
    // Reopening the dialog shows choice 2 with the number 3.
    Print_Dialog.detail_choice = 0;
    Print_Dialog.detail_number = 1.0;
    Print_Dialog_Choice_From_Detail(&p.z);
    EXPECT_EQ(Print_Dialog.detail_choice, 2);
    EXPECT_DOUBLE_EQ(Print_Dialog.detail_number, 3.0);

    Print_Dialog.detail_number = 2.95;
    Print_Dialog_Store_Detail(&p.z);
    EXPECT_EQ(p.z.detail, -3);
    Print_Dialog.detail_choice = 1;
    Print_Dialog_Store_Detail(&p.z);
    EXPECT_EQ(p.z.detail, 1);
    Print_Dialog.detail_choice = 0;
    Print_Dialog_Store_Detail(&p.z);
    EXPECT_EQ(p.z.detail, 0);
    p.z.detail = 5;
    Print_Dialog.detail_number = 0.05;
    Print_Dialog_Choice_From_Detail(&p.z);
    EXPECT_EQ(Print_Dialog.detail_choice, 1);
    EXPECT_DOUBLE_EQ(Print_Dialog.detail_number, 1.0);
}

TEST_F(PrintControl, RemarksEditing) {
    Props p;
    p.remarks("erste Zeile\nzweite");
    // Without the button nothing is edited; the lines are counted.
    EXPECT_EQ(ZozProps_Apply_Dialog(&p.z), 0);
    EXPECT_EQ(Print_Dialog.remarks_lines, 1);
    EXPECT_STREQ(p.z.remarks, "erste Zeile\nzweite");

    struct Case {
        const char* typed; // null: cancelled
        const char* remarks;
    };
    const Case kCases[] = {
        {"abcd", nullptr}, {"abcde", "abcde"}, {nullptr, "abcde"}, {"a\nb\nc\nd", "a\nb\nc\nd"},
        {"", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed ? c.typed : "(abgebrochen)");
        g_typed = c.typed;
        Print_Dialog.remarks_button = 1;
        Print_Dialog.detail_choice = 2;
        Print_Dialog.detail_number = 4.0;
        EXPECT_EQ(ZozProps_Apply_Dialog(&p.z), 1);
        EXPECT_EQ(Print_Dialog.remarks_button, 0);
        if (c.remarks) {
            EXPECT_STREQ(p.z.remarks, c.remarks);
        } else {
            EXPECT_EQ(p.z.remarks, nullptr);
        }
        EXPECT_EQ(p.z.detail, -4);
        EXPECT_EQ(Print_Dialog.detail_choice, 2);
    }
    g_typed = "x\ny\nzzzzz";
    Print_Dialog.remarks_button = 1;
    ZozProps_Apply_Dialog(&p.z);
    EXPECT_EQ(Print_Dialog.remarks_lines, 2);
}

TEST_F(PrintControl, LongRemarksLinesAreBrokenAtBlanks) {
    std::string line;
    while (line.size() < 150) line += "Wort ";
    line.resize(150);
    std::string       text = line + "\n" + line;
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    const int         count = Remarks_Wrap_And_Count(buf.data());
    const std::string wrapped = buf.data();
    // The first line is broken, the last one (without its line feed) is not.
    EXPECT_EQ(count, 2);
    const size_t first = wrapped.find('\n');
    EXPECT_LE(first, 109u);
    EXPECT_EQ(wrapped.substr(first + 1, wrapped.find('\n', first + 1) - first - 1).size(),
              150u - first - 1);
    EXPECT_EQ(wrapped.substr(wrapped.rfind('\n') + 1), line);

    std::string       solid = std::string(150, 'x') + "\n";
    std::vector<char> s(solid.begin(), solid.end());
    s.push_back('\0');
    EXPECT_EQ(Remarks_Wrap_And_Count(s.data()), 1);
    EXPECT_EQ(std::string(s.data()), solid);

    // A line of 300 with blanks breaks twice.
    std::string many;
    while (many.size() < 300) many += "abcdefghi ";
    many += "\n";
    std::vector<char> m(many.begin(), many.end());
    m.push_back('\0');
    EXPECT_EQ(Remarks_Wrap_And_Count(m.data()), 3);
    size_t start = 0;
    for (size_t nl; (nl = std::string(m.data()).find('\n', start)) != std::string::npos;
         start = nl + 1)
        EXPECT_LE(nl - start, 109u);
    EXPECT_EQ(Remarks_Wrap_And_Count(nullptr), 0);
}

TEST_F(PrintControl, RemarksBlockOfThePrintout) {
    Zoz_Capture doc;
    Print_Remarks_Block(doc.file(), "ab cd\n\nef");
    ZOZ_Para_Printf(doc.file(), "Weiter\n");
    const std::string text = doc.text();
    // The 0.3 cm of space come before the next part.
    EXPECT_NE(text.find("\n2 0.3\n"), std::string::npos);
    EXPECT_EQ(Printed_Lines(doc), (Lines{"╬HVorbemerkungen", "ab cd", " ", "ef", "Weiter"}));
    Zoz_Capture none;
    Print_Remarks_Block(none.file(), "");
    Print_Remarks_Block(none.file(), nullptr);
    Print_Remarks_Block(nullptr, "text");
    EXPECT_EQ(none.text(), "");
}

TEST_F(PrintControl, ToleranceIsClampedToTenPercent) {
    const double kIn[] = {12.0, -1.0, 5.0, 10.0, 0.0};
    const double kOut[] = {10.0, 0.0, 5.0, 10.0, 0.0};
    for (int i = 0; i < 5; ++i) {
        double v = kIn[i];
        Clamp_Tolerance(&v);
        EXPECT_DOUBLE_EQ(v, kOut[i]) << kIn[i];
    }
    Clamp_Tolerance(nullptr);
}
