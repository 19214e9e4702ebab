// EC3 records of a national-annex set: defaults, text blocks, old block
// versions, legacy layouts, comparison and the block-header search.

#include "nad/nad_ec3.h"
#include "nad/nad_host.h"

#include <gtest/gtest.h>

#include <string>

#include "nad/nad_test_support.h"

using nadtest::Open_Text;
using nadtest::Scratch;
using nadtest::Written_Text;

namespace {

std::string First_Line_After(const std::string& text, const std::string& header) {
    size_t p = text.find(header + "\n");
    if (p == std::string::npos) return "";
    p += header.size() + 1;
    return text.substr(p, text.find('\n', p) - p);
}

} // namespace

TEST(NadEc3, DefaultsAreTheRecommendedValues) {
    NAD_EC3_Part p;
    NAD_EC3_Init(&p);
    EXPECT_EQ(p.variant, 0);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M7, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3_ser, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_8.eta, 1.2);
    // EN 1993-1-1 table 5.1: e0/L = 1/350 ... 1/150 elastic, 1/300 ... 1/100 plastic.
    EXPECT_DOUBLE_EQ(p.ec3_1.e0_elastic[0], 350);
    EXPECT_DOUBLE_EQ(p.ec3_1.e0_plastic[4], 100);
    EXPECT_EQ(p.ec3_1.version, 5);
    EXPECT_EQ(p.ec3_8.version, 5);
}

TEST(NadEc3, Variant1Defaults) {
    NAD_EC3_Part p;
    NAD_EC3_Init_Variant1(&p);
    EXPECT_EQ(p.variant, 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(p.ec3_1.chi_LT_modified, 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.e0_elastic[1], 550);
    EXPECT_DOUBLE_EQ(p.ec3_1.e0_plastic[0], 600);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3, 1.25);
}

TEST(NadEc3, DefaultBlockRoundTripsWithItsFirstLine) {
    Scratch      s;
    NAD_EC3_Part p;
    NAD_EC3_Init(&p);
    std::string text = Written_Text(s, "ec3.txt", [&](FILE* f) { NAD_EC3_Write(f, &p); });
    EXPECT_EQ(First_Line_After(text, " EC3-1 Parameter"),
              " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000");
    EXPECT_EQ(First_Line_After(text, " EC3-8 Parameter"),
              " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000");

    NAD_EC3_Part back;
    NAD_EC3_Init_Variant1(&back);
    FILE* f = fopen(s.path("ec3.txt").c_str(), "rb");
    EXPECT_EQ(NAD_EC3_Read(f, &back, 1), 0);
    fclose(f);
    EXPECT_EQ(back.ec3_1.version, 5);
    EXPECT_EQ(back.ec3_8.version, 5);
    EXPECT_EQ(NAD_EC3_Compare(&p, &back), 0);
    EXPECT_DOUBLE_EQ(back.ec3_1.gamma_M1, 1.0);
}

TEST(NadEc3, ChangedValuesRoundTripToSixDecimals) {
    Scratch      s;
    NAD_EC3_Part p;
    NAD_EC3_Init(&p);
    p.ec3_1.gamma_M1 = 1.1;
    p.ec3_1.kc_from_table = 0;
    p.ec3_1.kc = 0.9;
    p.ec3_1.e0_plastic[2] = 123.456789;
    p.ec3_8.gamma_Mf[3] = 1.4;
    p.ec3_8.gamma_Mu = 1.05;
    Written_Text(s, "ec3.txt", [&](FILE* f) { NAD_EC3_Write(f, &p); });
    NAD_EC3_Part back;
    FILE*        f = fopen(s.path("ec3.txt").c_str(), "rb");
    EXPECT_EQ(NAD_EC3_Read(f, &back, 1), 0);
    fclose(f);
    EXPECT_EQ(NAD_EC3_Compare(&p, &back), 0);
    EXPECT_NEAR(back.ec3_1.e0_plastic[2], 123.456789, 1e-6);
    EXPECT_EQ(back.ec3_1.kc_from_table, 0);
    EXPECT_DOUBLE_EQ(back.ec3_8.gamma_Mu, 1.05);
}

TEST(NadEc3, Ec3_1VersionZeroReadsOnlyTheThreeFactors) {
    Scratch   s;
    FILE*     f = Open_Text(s, "b.txt", " 0 1.05 1.15 1.30\n 9 9 9\n");
    NAD_EC3_1 r;
    EXPECT_EQ(NAD_EC3_1_Read(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.version, 0);
    EXPECT_DOUBLE_EQ(r.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(r.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.30);
    EXPECT_DOUBLE_EQ(r.gamma_M0_acc, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_M2_acc, 1.25);
    EXPECT_EQ(r.chi_LT_modified, 0);
    EXPECT_DOUBLE_EQ(r.lambda_LT0, 0.4);
    EXPECT_DOUBLE_EQ(r.e0_elastic[0], 350);
}

TEST(NadEc3, Ec3_8VersionOneKeepsTheLaterDefaults) {
    Scratch   s;
    FILE*     f = Open_Text(s, "b.txt", " 1 1.3 1.1 1.2 1.05 1.2 1.15\n");
    NAD_EC3_8 r;
    EXPECT_EQ(NAD_EC3_8_Read(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.version, 1);
    EXPECT_DOUBLE_EQ(r.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_M4, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_M5, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_M6_ser, 1.05);
    EXPECT_DOUBLE_EQ(r.gamma_M7, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_M3_ser, 1.15);
    EXPECT_EQ(r.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(r.eta, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_Mf[1], 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_Mu, 1.1);
}

TEST(NadEc3, CutShortRecordKeepsWhatWasRead) {
    Scratch s;
    {
        FILE*     f = Open_Text(s, "a.txt", " 5 1.1 1.2 1.3 1.4 x\n");
        NAD_EC3_1 r;
        EXPECT_EQ(NAD_EC3_1_Read(f, &r), 1);
        fclose(f);
        EXPECT_EQ(r.version, 5);
        EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
        EXPECT_DOUBLE_EQ(r.gamma_M0_acc, 1.4);
        EXPECT_DOUBLE_EQ(r.gamma_M1_acc, 1.0);
    }
    {
        FILE*     f = Open_Text(s, "b.txt", " 5 1.3 1.1 1.2\n");
        NAD_EC3_8 r;
        EXPECT_EQ(NAD_EC3_8_Read(f, &r), 1);
        fclose(f);
        EXPECT_EQ(r.version, 0); // only a complete read stores the version
        EXPECT_DOUBLE_EQ(r.gamma_M5, 1.2);
        EXPECT_DOUBLE_EQ(r.gamma_M6_ser, 1.0);
    }
}

TEST(NadEc3, NewerVersionIsReadAsFiveAndWrittenAsFive) {
    Scratch      s;
    std::string  block = " EC3-1 Parameter\n"
                         " 7 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n"
                         " 0.4 0.75 0 1.0 1 1.0\n"
                         " 600 550 350 250 150 600 550 350 250 150 42\n"
                         " EC3-8 Parameter\n"
                         " 7 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
    FILE*        f = Open_Text(s, "b.txt", block);
    NAD_EC3_Part p;
    EXPECT_EQ(NAD_EC3_Read(f, &p, 1), 0);
    fclose(f);
    EXPECT_EQ(p.ec3_1.version, 7);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_1.e0_plastic[4], 150);
    std::string text = Written_Text(s, "w.txt", [&](FILE* w) { NAD_EC3_Write(w, &p); });
    EXPECT_EQ(First_Line_After(text, " EC3-1 Parameter").substr(0, 3), " 5 ");
    EXPECT_EQ(First_Line_After(text, " EC3-8 Parameter").substr(0, 3), " 5 ");
}

TEST(NadEc3, CompareUsesTheToleranceAndIgnoresOldVersions) {
    NAD_EC3_Part a, b;
    NAD_EC3_Init(&a);
    NAD_EC3_Init(&b);
    b.ec3_1.gamma_M1 += 0.00005;
    EXPECT_EQ(NAD_EC3_Compare(&a, &b), 0);
    b.ec3_1.gamma_M1 = 1.0002;
    EXPECT_EQ(NAD_EC3_Compare(&a, &b), 1);
    // Records of version 1 or less compare equal whatever they hold.
    a.ec3_1.version = 1;
    b.ec3_1.version = 1;
    EXPECT_EQ(NAD_EC3_1_Compare(&a.ec3_1, &b.ec3_1), 0);
    b.variant = 1;
    EXPECT_EQ(NAD_EC3_Compare(&a, &b), 1);
    b.variant = 0;
    b.ec3_8.shear_lag_note = 2;
    EXPECT_EQ(NAD_EC3_Compare(&a, &b), 1);
    b.ec3_8.version = 0;
    EXPECT_EQ(NAD_EC3_Compare(&a, &b), 0);
    EXPECT_EQ(NAD_EC3_8_Compare(nullptr, &b.ec3_8), 1);
}

TEST(NadEc3, CopyKeepsVersionsAndVariant) {
    NAD_EC3_Part a, b;
    NAD_EC3_Init(&a);
    NAD_EC3_Init_Variant1(&b);
    a.ec3_1.version = 2;
    b.ec3_8.eta = 1.0;
    NAD_EC3_Copy(&a, &b);
    EXPECT_EQ(a.ec3_1.version, 2);
    EXPECT_EQ(a.variant, 0);
    EXPECT_DOUBLE_EQ(a.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(a.ec3_8.eta, 1.0);
}

TEST(NadEc3, BlockHeaderSearchStopsAtTheNextSet) {
    Scratch     s;
    FILE*       f = Open_Text(s, "l.txt",
                              "#NAD\n 18 «A»\n 1 2 3\n EC5 Parameter\n#NAD\n 19 «B»\n EC3-1 Parameter\n");
    std::string line;
    ASSERT_TRUE(NAD_Read_Line(f, line));
    long start = ftell(f);
    EXPECT_EQ(Find_Block_Header(f, " EC3-1 Parameter", "#NAD", nullptr), 2);
    EXPECT_EQ(ftell(f), start);
    int v = -5;
    EXPECT_EQ(Find_Block_Header(f, " EC5 Parameter", "#NAD", &v), 1);
    EXPECT_EQ(v, -5); // no number behind the header
    ASSERT_TRUE(NAD_Read_Line(f, line));
    EXPECT_EQ(line, "#NAD");
    start = ftell(f);
    EXPECT_EQ(Find_Block_Header(f, " EC9", "#NAD", nullptr), 0);
    EXPECT_EQ(ftell(f), start);
    fclose(f);
}

TEST(NadEc3, BlockHeaderNumberAndCrLf) {
    Scratch s;
    FILE*   f = Open_Text(s, "l.txt", "x\r\n Lastfaktoren 1\r\n 1.35 1.0\r\n");
    int     h = 0;
    EXPECT_EQ(Find_Block_Header(f, " Lastfaktoren", "#NAD", &h), 1);
    EXPECT_EQ(h, 1);
    double a = 0, b = 0;
    EXPECT_EQ(fscanf(f, "%lf%lf", &a, &b), 2);
    EXPECT_DOUBLE_EQ(a, 1.35);
    fclose(f);
}

TEST(NadEc3, LegacyOldLayoutReadsTheVariant) {
    Scratch s;
    FILE*   f =
        Open_Text(s, "l.txt",
                  " 1 2 3\n EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1.0 1.1 1.25 1.0 1.0 1.15\n"
                  " EC3-8 Parameter\n 1 1.25 1.0 1.0 1.0 1.1 1.1\n#NAD\n");
    NAD_EC3_Part p;
    EXPECT_EQ(NAD_EC3_Read(f, &p, 0), 0);
    fclose(f);
    EXPECT_EQ(p.variant, 1);
    EXPECT_EQ(p.ec3_1.version, 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(p.ec3_8.version, 1);
}

TEST(NadEc3, LegacyShortLayout) {
    Scratch s;
    // Variant, the EC3-1 record, then the six connection factors.
    FILE* f = Open_Text(
        s, "l.txt", " EC3-8 Parameter\n 1\n 0 1.0 1.1 1.25\n 1.3 1.05 1.1 1.2 1.15 1.2\n#NAD\n");
    NAD_EC3_Part p;
    EXPECT_EQ(NAD_EC3_Read(f, &p, 0), 0);
    fclose(f);
    EXPECT_EQ(p.variant, 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M3_ser, 1.2);
    EXPECT_EQ(p.ec3_8.version, 0);
    EXPECT_EQ(p.ec3_8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(p.ec3_8.eta, 1.2);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_Mu, 1.1);
}

TEST(NadEc3, MissingBlockAndMissingFile) {
    Scratch      s;
    FILE*        f = Open_Text(s, "l.txt", "nothing here\n");
    NAD_EC3_Part p;
    EXPECT_EQ(NAD_EC3_Read(f, &p, 1), 0); // end of file: header not found
    fclose(f);
    EXPECT_EQ(p.ec3_1.version, 0);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(NAD_EC3_Read(nullptr, &p, 1), 1);
    EXPECT_EQ(NAD_EC3_Read(nullptr, &p, 0), 0);
}

// The result 0 answers a block read in full and a header that is not there
// alike; complete tells them apart, in every layout.
TEST(NadEc3, CompleteTellsAFullReadFromAMissingRecord) {
    struct Complete_Case {
        const char* what;
        const char* text;
        int         in_set_file, result, complete;
    };
    const Complete_Case kCases[] = {
        {"both records", " EC3-1 Parameter\n 0 1.0 1.1 1.25\n EC3-8 Parameter\n 0 1 1 1 1 1 1\n", 1,
         0, 1},
        {"no EC3-8 record", " EC3-1 Parameter\n 0 1.0 1.1 1.25\n", 1, 0, 0},
        {"no EC3-1 record", " EC3-8 Parameter\n 0 1 1 1 1 1 1\n", 1, 0, 0},
        {"EC3-1 cut short", " EC3-1 Parameter\n 5 1.0", 1, 1, 0},
        {"legacy old layout",
         " EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n EC3-8 Parameter\n"
         " 0 1 1 1 1 1 1\n#NAD\n",
         0, 0, 1},
        {"legacy short layout", " EC3-8 Parameter\n 1\n 0 1.0 1.1 1.25\n 1.3 1 1 1 1.1 1.1\n#NAD\n",
         0, 0, 1},
        {"legacy short layout cut", " EC3-8 Parameter\n 1\n 0 1.0 1.1 1.25\n 1.3 1\n", 0, -1, 0},
    };
    Scratch s;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        FILE*        f = Open_Text(s, "b.txt", c.text);
        NAD_EC3_Part p;
        int          complete = -7;
        EXPECT_EQ(NAD_EC3_Read(f, &p, c.in_set_file, &complete), c.result);
        fclose(f);
        EXPECT_EQ(complete, c.complete);
    }
}
