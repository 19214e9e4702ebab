// Versioned data files: versions and their refusal, fields absent in older
// structures with their defaults, the text encodings, long texts, comments,
// the version stack's limit and exact round trips of reals.

#include "meshtools/datafile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/alloc.h"
#include "base/message.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// A temporary file holding text, rewound for reading.
struct Temp_File {
    FILE* f = std::tmpfile();
    explicit Temp_File(const std::string& text = "") {
        std::fputs(text.c_str(), f);
        std::rewind(f);
    }
    ~Temp_File() { std::fclose(f); }
    std::string Text() const {
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        std::rewind(f);
        return s;
    }
};

class Datafile : public ::testing::Test {
protected:
    void SetUp() override {
        Datafile_Reset();
        Msg_Reset();
    }
    void TearDown() override { Datafile_Reset(); }
};

TEST_F(Datafile, DataVersions) {
    struct Case {
        const char* text;
        double      program;
        int         result;
        bool        message;
    };
    const Case cases[] = {
        {"-1\n", 1.5, -1, false},  {"# head\n 2.0  # Datenversionsnummer\n", 1.5, 2, true},
        {" 1.5\n", 1.5, 0, false}, {"", 1.5, 1, false},
        {"abc", 1.5, 1, false},    {"nan", 1.5, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Temp_File t(c.text);
        CaptureStderr();
        EXPECT_EQ(Datafile_Read_Version(t.f, c.program), c.result);
        const std::string err = GetCapturedStderr();
        EXPECT_EQ(err.find("Alte Programmversion -> kann Daten nicht lesen!") != std::string::npos,
                  c.message);
    }
}

TEST_F(Datafile, FieldsOfANewerVersionTakeTheirDefaults) {
    Temp_File t("1.0 1.1 7\n");
    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    ASSERT_EQ(Datafile_Read_Structure_Version(1.5), 0);
    struct Case {
        double def;
        int    expect;
    };
    for (const Case c : {Case{2.5, 3}, Case{-2.5, -3}, Case{2.4, 2}}) {
        int i = 99;
        EXPECT_EQ(Datafile_Read_Field(&i, 'i', 1.2, c.def, 0), 0);
        EXPECT_EQ(i, c.expect);
        int j = 99;
        EXPECT_EQ(Datafile_Read_Int_Default(&j, 1.2, c.def), 0);
        EXPECT_EQ(j, c.expect);
    }
    double d = 0;
    EXPECT_EQ(Datafile_Read_Field(&d, 'd', 1.2, 4.25, 0), 0);
    EXPECT_EQ(d, 4.25);
    char s[8] = "x";
    EXPECT_EQ(Datafile_Read_Field(s, 't', 1.2, 0, sizeof s), 0);
    EXPECT_STREQ(s, "");
    EXPECT_EQ(Datafile_Read_Field(&d, 'q', 1.2, 0, 0), 1);
    // The field of this version is read.
    int i = 0;
    EXPECT_EQ(Datafile_Read_Field(&i, 'i', 1.1, 0, 0), 0);
    EXPECT_EQ(i, 7);
    Datafile_End_Structure();
    EXPECT_EQ(Datafile_Current_Version(), 1.0);
}

TEST_F(Datafile, IntReadsGiveAStatusApartFromTheValue) {
    Temp_File t("1 1 -1 x");
    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    int v = 42;
    EXPECT_EQ(Datafile_Read_Int(&v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(Datafile_Read_Int(&v), 0);
    EXPECT_EQ(v, -1);
    v = 42;
    EXPECT_EQ(Datafile_Read_Int(&v), 1);
    EXPECT_EQ(v, 42);
}

TEST_F(Datafile, TextsRoundTrip) {
    Temp_File t;
    ASSERT_EQ(Datafile_Write_Version(t.f, 1.0), 0);
    for (const char* s : {"a b", "", " ", "x"}) ASSERT_EQ(Datafile_Write_Field(s, 't'), 0);
    ASSERT_EQ(Datafile_Write_Newline(), 0);
    std::fflush(t.f);
    const std::string text = t.Text();
    EXPECT_NE(text.find(" a\x8C"
                        "b "),
              std::string::npos);
    EXPECT_NE(text.find(" !\xA7$%&/()=? "), std::string::npos);
    EXPECT_NE(text.find(" 1.000000  # Datenversionsnummer\n"), std::string::npos);

    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    for (const char* s : {"a b", "", "", "x"}) {
        char buf[16] = "?";
        ASSERT_EQ(Datafile_Read_Field(buf, 't', 1.0, 0, sizeof buf), 0);
        EXPECT_STREQ(buf, s);
    }
}

TEST_F(Datafile, StringFieldsArePresentFromHalfAHundredthBelowTheirVersion) {
    struct Case {
        double      structure;
        const char* expect;
    };
    for (const Case c : {Case{1.196, "word"}, Case{1.19, "dflt"}}) {
        Temp_File t("1 " + std::to_string(c.structure) + " word");
        ASSERT_EQ(Datafile_Read_Version(t.f, 2.0), 0);
        ASSERT_EQ(Datafile_Read_Structure_Version(2.0), 0);
        char buf[16] = "";
        EXPECT_EQ(Datafile_Read_String(buf, sizeof buf, 1.2, "dflt"), 0);
        EXPECT_STREQ(buf, c.expect);
    }
}

TEST_F(Datafile, ATokenLongerThanItsDestinationIsAnError) {
    Temp_File t("1 " + std::string(60, 'N') + " 12");
    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    char name[50] = "";
    EXPECT_EQ(Datafile_Read_Field(name, 't', 1.0, 0, sizeof name), 1);
    EXPECT_EQ(std::string(name).size(), 49u); // never beyond its 50 bytes
}

TEST_F(Datafile, LongTexts) {
    Temp_File t;
    ASSERT_EQ(Datafile_Write_Version(t.f, 1.0), 0);
    const char* empty = nullptr;
    const char* two_lines = "first line\nsecond #line";
    ASSERT_EQ(Datafile_Write_Long_Text(&empty), 0);
    ASSERT_EQ(Datafile_Write_Long_Text(&two_lines), 0);
    std::fflush(t.f);
    EXPECT_NE(t.Text().find("\n 0 \n 23 first line\nsecond #line\n"), std::string::npos);

    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    char* text = Counted_Strdup("old");
    EXPECT_EQ(Datafile_Read_Long_Text(&text, 1.0, nullptr), 0);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(Datafile_Read_Long_Text(&text, 1.0, nullptr), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, two_lines);
    // Absent: the default.
    EXPECT_EQ(Datafile_Read_Long_Text(&text, 1.5, "dflt"), 0);
    EXPECT_STREQ(text, "dflt");
    // Cut short: no text, an error.
    Counted_Free_And_Null(&text);
    Temp_File cut("1 10 abc");
    ASSERT_EQ(Datafile_Read_Version(cut.f, 1.0), 0);
    EXPECT_EQ(Datafile_Read_Long_Text(&text, 1.0, nullptr), 1);
    EXPECT_EQ(text, nullptr);
}

TEST_F(Datafile, ALongCommentIsSkippedWhole) {
    Temp_File t("# " + std::string(400, 'x') + " 99\n1.0 5");
    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    int i = 0;
    EXPECT_EQ(Datafile_Read_Field(&i, 'i', 1.0, 0, 0), 0);
    EXPECT_EQ(i, 5);
}

TEST_F(Datafile, TheVersionStackHoldsTwentyEntries) {
    std::string text = "1";
    for (int k = 0; k < 25; ++k) text += " 1";
    Temp_File t(text);
    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    for (int k = 1; k < kDatafileVersions; ++k)
        ASSERT_EQ(Datafile_Read_Structure_Version(1.0), 0) << k;
    EXPECT_EQ(Datafile_Read_Structure_Version(1.0), 1);
    EXPECT_EQ(Datafile_Push_Version(1.0), 1);
    EXPECT_EQ(Datafile_Global().index, kDatafileVersions - 1);
}

TEST_F(Datafile, RealsRoundTripExactly) {
    Temp_File t;
    ASSERT_EQ(Datafile_Write_Version(t.f, 1.0), 0);
    for (double d : {0.1, 1.0 / 3.0, -26662600.123456789, 1e-300})
        ASSERT_EQ(Datafile_Write_Field(&d, 'd'), 0);
    ASSERT_EQ(Datafile_Write_Placeholder('d'), 0);
    std::rewind(t.f);
    ASSERT_EQ(Datafile_Read_Version(t.f, 1.0), 0);
    for (double d : {0.1, 1.0 / 3.0, -26662600.123456789, 1e-300, -1.0}) {
        double r = 0;
        ASSERT_EQ(Datafile_Read_Field(&r, 'd', 1.0, 0, 0), 0);
        EXPECT_EQ(r, d);
    }
}

TEST_F(Datafile, TextsThatCouldNotBeReadBackAreRefused) {
    Temp_File t;
    ASSERT_EQ(Datafile_Write_Version(t.f, 1.0), 0);
    EXPECT_EQ(Datafile_Write_Field("#1", 't'), 1);
    EXPECT_EQ(Datafile_Write_Field("a b", 's'), 1);
    EXPECT_EQ(Datafile_Write_Field("a\tb", 't'), 0); // stored as "a b"
    Datafile_Reset();
    EXPECT_EQ(Datafile_Write_Field("x", 't'), 1); // no writer
}

} // namespace
