// Steel-tool printout blocks: the page head of a welded connection, the weld
// pictures, the fastener lines, the utilisation lines, the 16-character names
// and a result table shown headless.

#include "meshtools/steel_printout_blocks.h"

#include "host/ui/scripted_screen.h"
#include "printout/printout_file.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kExec = EC3_FIXTURES_DIR "/exec";

// What the writer puts into a fresh stream.
template <class F> std::string Written(F&& write) {
    FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    write(f);
    std::rewind(f);
    std::string bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
    std::fclose(f);
    return bytes;
}

Steel_Tools_Header_Info Welded_Head() {
    Steel_Tools_Header_Info info;
    info.title = "Stirnplattenanschluss";
    info.program_kind = 27;
    info.sketch_width = 7.65f;
    info.sketch_height = 4.8f;
    info.table_y = 1.5f;
    info.code_text = "EN 1993-1-8";
    info.grade_name = "S235";
    info.weld_grade_name = "S235";
    info.fyk = 235.0f;
    info.weld_fyk = 235.0f;
    info.alpha_w = 0.8f;
    info.gamma_m = 1.25f;
    info.weld_picture = 3;
    info.section_kind = 1;
    return info;
}

std::string Head(const Steel_Tools_Header_Info& info) {
    return Written([&](FILE* f) { Steel_Tools_ZOZ_Header(f, &info); });
}

TEST(SteelPrintoutBlocks, WeldedPageHeadMatchesItsGoldenText) {
    Env_Override      exec{"EXEC", kExec.c_str()};
    const std::string got = Head(Welded_Head());
    EXPECT_EQ(got, Read_File(EC3_FIXTURES_DIR "/steel_tools/page_head_27.zoz"));
}

TEST(SteelPrintoutBlocks, WeldPictures) {
    struct Case {
        int         picture, section_kind;
        const char* line;
    };
    const Case cases[] = {
        {1, 1, "27 0 4.8 %FONT%\\SCHWEIS1_Profil.OCM\n"},
        {5, 0, "27 0 4.8 %FONT%\\SCHWEIS5_Blechtrager.OCM\n"},
        {6, 1, "27 0 4.8 %FONT%\\SCHWEIS6.OCM\n"},
        {7, 1, "27 0 4.8 %FONT%\\SCHWEIS7.OCM\n"},
        {0, 1, "27 0 4.8 %FONT%\\SCHWEIS8.OCM\n"},
        {8, 1, "27 0 4.8 %FONT%\\SCHWEIS8.OCM\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Steel_Tools_Header_Info info = Welded_Head();
        info.weld_picture = c.picture;
        info.section_kind = c.section_kind;
        EXPECT_NE(Head(info).find(c.line), std::string::npos);
    }
}

// The weld factor and the partial factor of a welded connection stand only
// where they are given (above 0.1), the line only when one of them does.
TEST(SteelPrintoutBlocks, WeldFactorsOnlyWhereGiven) {
    struct Case {
        float       alpha_w, gamma_m;
        const char* line; // null: no factor line
    };
    const Case cases[] = {
        {0.95f, 1.1f, "╬t║╬\\w╬r = 0.95        └╬\\M╬r = 1.10\n"},
        {0.95f, 0, "╬t║╬\\w╬r = 0.95\n"},
        {0, 1.1f, "╬t└╬\\M╬r = 1.10\n"},
        {0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha_w << " " << c.gamma_m);
        Steel_Tools_Header_Info info = Welded_Head();
        info.alpha_w = c.alpha_w, info.gamma_m = c.gamma_m;
        const std::string head = Head(info);
        if (c.line) {
            EXPECT_NE(head.find(c.line), std::string::npos) << head;
        } else {
            EXPECT_EQ(head.find("║"), std::string::npos) << head;
            EXPECT_EQ(head.find("└"), std::string::npos) << head;
            EXPECT_EQ(head.find("N/mm╬/2╬r\n╬t"), std::string::npos) << head;
        }
    }
}

TEST(SteelPrintoutBlocks, FastenerLinesByKind) {
    struct Case {
        int         kind;
        const char* line; // null: no fastener text
        const char* picture;
    };
    const Case cases[] = {
        {4, "  Ankerschrauben M20,  FK 8.8", "WLDH_004.OCM"},
        {5, nullptr, "WLDH_005.OCM"},
        {6, "  Anker M20,  FK 8.8", "WLDH_006.OCM"},
        {106, "  Anker M20,  FK 8.8", "WLDH_106.OCM"},
        {2, "  Schraube M20,  FK 8.8", "WLDH_002.OCM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Steel_Tools_Header_Info info = Welded_Head();
        info.program_kind = c.kind;
        info.bolt_text = "M20";
        info.bolt_class_text = "8.8";
        const std::string head = Head(info);
        EXPECT_NE(head.find("Stahlsorte S235,  └╬\\M╬r = 1.25"), std::string::npos);
        if (c.line) {
            EXPECT_NE(head.find(c.line), std::string::npos) << head;
        } else {
            EXPECT_EQ(head.find(",  FK "), std::string::npos) << head;
        }
        EXPECT_NE(head.find(std::string("27 0 4.8 %FONT%\\") + c.picture), std::string::npos);
        EXPECT_EQ(head.find("Schweißnähte:"), std::string::npos);
    }
}

TEST(SteelPrintoutBlocks, MaximumUtilisationLine) {
    struct Case {
        float       u;
        const char* line;
    };
    const Case cases[] = {
        {1.0f, " \n ╬bMaximale Ausnutzung  1.000  \xF3  1   ê  Nachweis erfüllt.\n"},
        {0.5f, " \n ╬bMaximale Ausnutzung  0.500  <  1   ê  Nachweis erfüllt.\n"},
        {1.0001f, " \n ╬bMaximale Ausnutzung  1.000  >  1   ê  Nachweis ╬_nicht erfüllt╬r╬B !\n"},
        {NAN, " \n ╬bMaximale Ausnutzung  nan  >  1   ê  Nachweis ╬_nicht erfüllt╬r╬B !\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Steel_Tools_Max_Utilisation_Line(f, c.u), 0); }),
                  c.line);
    }
    EXPECT_EQ(Steel_Tools_Max_Utilisation_Line(nullptr, 1.0f), 1);
}

TEST(SteelPrintoutBlocks, UtilisationAndRatioLines) {
    float max_u = 0.5f;
    EXPECT_EQ(Written([&](FILE* f) { Steel_Tools_Utilisation_Line(f, &max_u, 30.0f, 40.0f); }),
              " ╬b==> ╬bAusnutzung = 0.750 < 1╬r\n");
    EXPECT_FLOAT_EQ(max_u, 0.75f);
    Written([&](FILE* f) { Steel_Tools_Utilisation_Line(f, &max_u, 3.0f, 4.0f); });
    EXPECT_FLOAT_EQ(max_u, 0.75f); // equal: unchanged
    Written([&](FILE* f) { Steel_Tools_Utilisation_Line(f, &max_u, 0.0f, 0.0f); });
    EXPECT_TRUE(std::isnan(max_u)); // nothing computable is never a smaller maximum
    EXPECT_EQ(Written([&](FILE* f) { Steel_Tools_Ratio_Line(f, "w", 'a', 0.5f); }),
              " ==> ı╬\\w╬r(a)= 0.500");
}

TEST(SteelPrintoutBlocks, NamesBetweenGuillemets) {
    char name[17];
    EXPECT_EQ(Steel_Tools_Name16(name, "HEA 200"), 0);
    EXPECT_STREQ(name, "HEA 200         ");
    EXPECT_EQ(Steel_Tools_Name16(name, "ABCDEFGHIJKLMNOP"), 0);
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Steel_Tools_Name16(name, "ABCDEFGHIJKLMNOPQ"), 0);
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNOP");

    struct Case {
        const char* text;
        int         rc;
        const char* name;
    };
    const Case cases[] = {{"  «S 355»", 0, "S 355"},
                          {"«»", 1, nullptr},
                          {"S 355", 1, nullptr},
                          {"«ABCDEFGHIJKLMNOP»", 0, "ABCDEFGHIJKLMNOP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Scratch_Stream s(c.text);
        char           buf[17] = {};
        EXPECT_EQ(Steel_Tools_Read_Name(s.f, buf), c.rc);
        if (c.name) {
            EXPECT_STREQ(buf, c.name);
        }
    }
    EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Steel_Tools_Write_Name(f, "S 235"), 0); }),
              "«S 235»\n");
    EXPECT_EQ(Steel_Tools_Write_Name(nullptr, "x"), 1);
}

TEST(SteelPrintoutBlocks, ContentsEntryGoesThroughTheReplacingOpen) {
    Scratch_Dir dir;
    Frame_Set_Printout_Name((dir.path() + "/B0001").c_str(), 1);
    ASSERT_TRUE(Write_File(dir / "B0001_01.ZOZ", "old"));
    FILE* f = Steel_Tools_ZOZ_Open_Contents("1", "Anschluss");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_File(dir / "B0001_01.ZOZ"), "old"); // nothing replaced before the commit
    EXPECT_EQ(Frame_Close_Printout_File(f), 0);
    const std::string doc = Read_File(dir / "B0001_01.ZOZ");
    EXPECT_NE(doc.find("#CONTENTS\n POS. 1: Anschluss\n"), std::string::npos) << doc;
    EXPECT_NE(doc.find("896"), std::string::npos);
    EXPECT_NE(doc.find("4115"), std::string::npos);
    Frame_Set_Printout_Name(nullptr, 0);
    EXPECT_EQ(Steel_Tools_ZOZ_Open_Contents("1", "Anschluss"), nullptr);
}

class SteelTableSheet : public ScriptedScreen {};

TEST_F(SteelTableSheet, ResultTableFileShowsHeadlessUntilClosed) {
    Open("wait 10\nshot table.png\nkey Enter\n");
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f); // the head Steel_Tools_Open_Table_File writes
    std::fputs(" Naht 1  Ausnutzung 0.75\n", f);
    const std::vector<uint32_t> before = Snapshot();
    Steel_Tools_Show_Table_File(f);
    std::fclose(f);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_EQ(Snapshot(), before);
    const std::vector<uint32_t> shot = Shot("table.png");
    EXPECT_NE(shot, before); // the sheet stood while the script looked
    Steel_Tools_Show_Table_File(nullptr);
}

} // namespace
