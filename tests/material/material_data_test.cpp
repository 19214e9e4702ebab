// Material records: the check with its messages, copy and comparison, the block
// of the input file.

#include "material/material_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "material/steel_grade_lists.h"
#include "model/design_settings.h"
#include "nad/nad_ec3.h"
#include "nad/nad_set.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

namespace {

std::vector<std::string> g_lines;
std::vector<std::string> g_boxes;

void Capture_Line(FILE*, const char* line) {
    g_lines.emplace_back(line);
}
void Capture_Box(const char* text) {
    g_boxes.emplace_back(text);
}

int Variant_One() {
    return 1;
}

const std::string kNotOk = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}";

class MaterialData : public ::testing::Test {
protected:
    void SetUp() override {
        static const Material_Message_Sink sink = {Capture_Line, Capture_Box};
        Set_Material_Message_Sink(&sink);
        g_lines.clear();
        g_boxes.clear();
        printout = tmpfile();
    }
    void TearDown() override {
        Set_Material_Message_Sink(nullptr);
        Set_Material_Annex_Variant_Source(nullptr);
        Set_Check_Context(0);
        if (printout) fclose(printout);
    }
    FILE* printout = nullptr;
};

Material_Data Steel(int grade, int kind = 0) {
    Material_Data m;
    Material_Init(&m);
    m.grade = grade;
    m.kind = kind;
    return m;
}

Material_Data User_Steel(double f_y, double f_u) {
    Material_Data m = Steel(0);
    m.user_values = 1;
    m.f_y_1 = m.f_y_2 = m.f_y_3 = f_y;
    m.f_u_1 = m.f_u_2 = m.f_u_3 = f_u;
    return m;
}

std::string Read_All(FILE* f) {
    rewind(f);
    std::string text;
    for (int c; (c = fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

FILE* File_With(const char* text) {
    FILE* f = tmpfile();
    fputs(text, f);
    rewind(f);
    return f;
}

} // namespace

TEST_F(MaterialData, InitAndReset) {
    Material_Data m;
    Material_Init(&m);
    EXPECT_EQ(std::string(m.label), std::string(25, ' '));
    EXPECT_DOUBLE_EQ(m.E, 210000.0);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
    EXPECT_DOUBLE_EQ(m.G, 210000.0 / 2.6);
    EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);
    Material_Init(nullptr);

    m.grade = 7;
    Material_Reset(&m);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235.0);
    EXPECT_DOUBLE_EQ(m.f_u, 360.0);
    EXPECT_DOUBLE_EQ(m.f_y_2, 215.0);
    EXPECT_DOUBLE_EQ(m.f_y_3, 215.0);
    EXPECT_NEAR(m.G, 80769.23, 0.01);
}

TEST_F(MaterialData, ThicknessRangesOfCheckAndCopy) {
    Material_Data m = User_Steel(355.0, 490.0);
    m.grade = 2;
    m.f_y_2 = 335.0;
    m.f_y_3 = 315.0;
    // The check caps the thickness at 80 mm: a 100 mm plate takes range 2.
    EXPECT_EQ(Material_Check(&m, 100.0, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 335.0);
    // The copy does not: range 3.
    Material_Data c;
    Copy_Material(&m, &c, 100.0);
    EXPECT_DOUBLE_EQ(c.f_y, 315.0);
    Copy_Material(&m, &c, 40.0009);
    EXPECT_DOUBLE_EQ(c.f_y, 355.0);
    Copy_Material(&m, &c, 80.0009);
    EXPECT_DOUBLE_EQ(c.f_y, 335.0);
}

TEST_F(MaterialData, TableValuesFor100mmAreThoseAbove40mm) {
    Material_Data m = Steel(2);
    EXPECT_EQ(Material_Check(&m, 100.0, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 335.0);
    EXPECT_DOUBLE_EQ(m.f_u, 470.0);
    EXPECT_DOUBLE_EQ(m.f_y_1, 355.0);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.9);
    EXPECT_EQ(m.ref_grade, 2);
}

TEST_F(MaterialData, TensileBelowYieldWithinTheTolerance) {
    Material_Data m = User_Steel(355.0005, 355.0);
    EXPECT_EQ(Material_Check(&m, 10.0, printout, 1, ""), 0);
    EXPECT_TRUE(g_lines.empty());
    EXPECT_DOUBLE_EQ(m.f_u, 355.0005);

    m = User_Steel(355.0, 354.9);
    EXPECT_EQ(Material_Check(&m, 10.0, printout, 1, "Blech: "), 1);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "Blech: Zugfestigkeit f╬\\u╬r = 354.9 N/mm² < Streckgrenze f╬\\y╬r = "
                          "355.0 N/mm²  " +
                              kNotOk + "\n");
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Blech: Zugfestigkeit fu = 354.9 N/mm² < Streckgrenze fy = 355.0 N/mm²");
}

TEST_F(MaterialData, TooSmallYieldAndTensileGiveBothMessages) {
    Material_Data m = User_Steel(0.5, 0.2);
    EXPECT_EQ(Material_Check(&m, 10.0, printout, 0, nullptr), 1);
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_EQ(g_lines[0], "Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²  " + kNotOk + "\n");
    EXPECT_EQ(g_lines[1].rfind("Zugfestigkeit f╬\\u╬r = 0.2 N/mm² < Streckgrenze", 0), 0u);
    EXPECT_TRUE(g_boxes.empty()); // no box asked for
}

TEST_F(MaterialData, MessagesOnlyWhereAskedFor) {
    Material_Data m = User_Steel(0.5, 0.2);
    EXPECT_EQ(Material_Check(&m, 10.0, nullptr, 1, nullptr), 1);
    EXPECT_TRUE(g_lines.empty());
    EXPECT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[0], "Streckgrenze fy = 0.5 N/mm² < 1 N/mm²");
}

TEST_F(MaterialData, ModulusBelowOne) {
    Material_Data m = User_Steel(235.0, 360.0);
    m.E = 0.5;
    EXPECT_EQ(Material_Check(&m, 10.0, printout, 1, ""), 1);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "E-Modul E = 0.5 N/mm² < 1.0 N/mm²  " + kNotOk + "\n");
    EXPECT_EQ(g_boxes[0], "E-Modul E = 0.5 N/mm² < 1.0 N/mm²");
}

TEST_F(MaterialData, AluminiumUserValues) {
    Material_Data m = Steel(0, 2);
    m.user_values = 1;
    m.f_y_1 = 200.0;
    m.f_u_1 = 199.5;
    EXPECT_EQ(Material_Check(&m, 5.0, printout, 1, ""), 0);
    EXPECT_DOUBLE_EQ(m.f_u, 200.0);
    EXPECT_TRUE(g_lines.empty());
    m.f_u_1 = 198.9;
    EXPECT_EQ(Material_Check(&m, 5.0, printout, 1, ""), 1);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0],
              "Zugfestigkeit f╬\\u╬r = 198.9 N/mm² < f╬\\o╬r = 200 N/mm²  " + kNotOk + "\n");
    EXPECT_EQ(g_boxes[0], "Zugfestigkeit fu = 198.9 N/mm² < fo = 200 N/mm²");
    m.f_y_1 = 0.5;
    g_lines.clear();
    EXPECT_EQ(Material_Check(&m, 5.0, printout, 0, ""), 1);
    EXPECT_EQ(g_lines[0], "0,2%-Dehngrenze f╬\\o╬r = 0.5 N/mm² < 1 N/mm²  " + kNotOk + "\n");
    EXPECT_EQ(m.ref_grade, 0);
}

TEST_F(MaterialData, AluminiumGrade) {
    Material_Data m = Steel(37, 2);
    EXPECT_EQ(Material_Check(&m, 5.0, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 240.0);
    EXPECT_DOUBLE_EQ(m.f_u_3, 290.0);
    EXPECT_EQ(m.buckling_class, 0);
    EXPECT_DOUBLE_EQ(m.E, 70000.0);
    EXPECT_DOUBLE_EQ(m.alpha_T, 2.3);
    EXPECT_DOUBLE_EQ(m.G, 70000.0 / 2.6);
    m.grade = 0;
    Material_Check(&m, 5.0, nullptr, 0, nullptr);
    EXPECT_EQ(m.buckling_class, 1);
}

TEST_F(MaterialData, StainlessGradeNeedsThe2025Edition) {
    Material_Data m = Steel(26);
    EXPECT_EQ(Material_Check(&m, 10.0, printout, 1, ""), 1);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235.0);
    EXPECT_TRUE(g_lines.empty());
    EXPECT_TRUE(g_boxes.empty());

    Set_Check_Context(1);
    m = Steel(26);
    EXPECT_EQ(Material_Check(&m, 10.0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.grade, 26);
    EXPECT_DOUBLE_EQ(m.f_y, 210.0);
    EXPECT_DOUBLE_EQ(m.f_y_2, 0.0); // the list has no value above 40 mm
    m = Steel(2);
    Material_Check(&m, 50.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.f_y, 325.0);
    m = Steel(-3);
    EXPECT_EQ(Material_Check(&m, 10.0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(m.grade, 0);
}

TEST_F(MaterialData, AnnexVariantChangesTheCorrelationFactor) {
    Material_Data s420 = Steel(6), s460 = Steel(7), s355 = Steel(2);
    Set_Material_Annex_Variant_Source(Variant_One);
    Material_Check(&s420, 10.0, nullptr, 0, nullptr);
    Material_Check(&s460, 10.0, nullptr, 0, nullptr);
    Material_Check(&s355, 10.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(s420.beta_w, 0.88);
    EXPECT_DOUBLE_EQ(s460.beta_w, 0.85);
    EXPECT_DOUBLE_EQ(s355.beta_w, 0.9);
    Set_Material_Annex_Variant_Source(nullptr);
    Material_Check(&s460, 10.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(s460.beta_w, 1.0);
}

// Without an installed source the check reads the variant of the active
// annex set's EN 1993 part: the German rules (variant 1) give S420 and S460
// the correlation factors 0.88 and 0.85, the standard rules EN 1993-1-8
// Table 4.1's 1.0.
TEST_F(MaterialData, TheActiveAnnexSetDecidesTheCorrelationFactor) {
    NAD_EC3_Part* ec3 = NAD_Get_EC3();
    ASSERT_NE(ec3, nullptr);
    const int kept = ec3->variant;
    for (const int variant : {1, 0}) {
        SCOPED_TRACE(variant);
        ec3->variant = variant;
        Material_Data s420 = Steel(6), s460 = Steel(7), s355 = Steel(2);
        Material_Check(&s420, 10.0, nullptr, 0, nullptr);
        Material_Check(&s460, 10.0, nullptr, 0, nullptr);
        Material_Check(&s355, 10.0, nullptr, 0, nullptr);
        EXPECT_DOUBLE_EQ(s420.beta_w, variant ? 0.88 : 1.0);
        EXPECT_DOUBLE_EQ(s460.beta_w, variant ? 0.85 : 1.0);
        EXPECT_DOUBLE_EQ(s355.beta_w, 0.9);
    }
    ec3->variant = kept;
}

// The annex variant holds under either edition: the German rules give the
// S420 and S460 grades 0.88 and 0.85 whatever the edition's column says; the
// standard rules keep the column (2025 edition: 0.88 and 0.85 for rows 0 to
// 14, 1.0 for S420/S460 NH/NLH beyond them), and S690 Q/QL/QL1 keeps 1.1.
TEST_F(MaterialData, TheAnnexVariantHoldsUnderBothEditions) {
    struct Case {
        int    grade;
        double variant_1, edition_2010, edition_2025;
    };
    const Case kCases[] = {
        {6, 0.88, 1.0, 0.88}, {7, 0.85, 1.0, 0.85}, {20, 0.88, 1.0, 1.0},
        {21, 0.85, 1.0, 1.0}, {2, 0.9, 0.9, 0.9},   {34, 1.1, -1, 1.1},
    };
    NAD_EC3_Part* ec3 = NAD_Get_EC3();
    ASSERT_NE(ec3, nullptr);
    const int kept = ec3->variant;
    for (const int edition : {0, 1}) {
        Set_Check_Context(edition);
        for (const int variant : {1, 0}) {
            ec3->variant = variant;
            for (const Case& c : kCases) {
                SCOPED_TRACE(std::to_string(c.grade) + " edition " + std::to_string(edition) +
                             " variant " + std::to_string(variant));
                if (!edition && c.edition_2010 < 0) continue; // not a grade of that edition
                const double  expected = variant   ? c.variant_1
                                         : edition ? c.edition_2025
                                                   : c.edition_2010;
                Material_Data m = Steel(c.grade);
                EXPECT_EQ(Material_Check(&m, 10.0, nullptr, 0, nullptr), 0);
                EXPECT_DOUBLE_EQ(m.beta_w, expected);
            }
        }
    }
    ec3->variant = kept;
}

// Without an installed sink a finding of the check stands in the printout.
TEST_F(MaterialData, FindingsGoIntoThePrintoutByDefault) {
    Set_Material_Message_Sink(nullptr);
    Material_Data m = Steel(0);
    m.user_values = 1;
    m.f_y_1 = m.f_y_2 = 0.5;
    m.f_u_1 = m.f_u_2 = 360;
    Zoz_Capture cap;
    EXPECT_EQ(Material_Check(&m, 10.0, cap.file(), 0, ""), 1);
    ZOZ_Para_End(cap.file());
    EXPECT_NE(cap.text().find("Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²  " + kNotOk),
              std::string::npos)
        << cap.text();
}

// Each DIN list position computes with the default-table row whose name it shows.
TEST_F(MaterialData, DinPositionsComputeWithTheGradeTheyShow) {
    struct Case {
        int    grade, becomes;
        double f_y_thin, f_y_thick, f_u, beta_w;
        int    result;
    };
    const Case cases[] = {
        {0, 0, 240, 215, 360, 0.95, 0},  {2, 2, 360, 335, 490, 0.8, 0},
        {3, 2, 360, 335, 490, 0.8, 0},   {5, 5, 360, 335, 470, 0.8, 0},
        {6, 6, 460, 430, 550, 0.6, 0},   {7, 6, 460, 430, 550, 0.6, 0},
        {8, 8, 275, 255, 370, 0.95, 0},  {10, 10, 460, 430, 530, 0.6, 0},
        {11, 10, 460, 430, 530, 0.6, 0}, {12, 0, 240, 215, 360, 0.95, 1},
        {-1, 0, 240, 215, 360, 0.95, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        Material_Data m = Steel(c.grade, 1);
        EXPECT_EQ(Material_Check(&m, 50.0, nullptr, 0, nullptr), c.result);
        EXPECT_EQ(m.grade, c.becomes);
        EXPECT_EQ(m.ref_grade, c.becomes);
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y_thick);
        EXPECT_DOUBLE_EQ(m.f_y_1, c.f_y_thin);
        EXPECT_DOUBLE_EQ(m.f_y_3, c.f_y_thick);
        EXPECT_DOUBLE_EQ(m.f_u_2, c.f_u);
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w);
    }
    Init_DIN_Grade_List();
    Material_Data m = Steel(6, 1);
    Material_Check(&m, 10.0, nullptr, 0, nullptr);
    EXPECT_STREQ(DIN_Grade_List[6], "S460 N/NL");
    EXPECT_EQ(Is_High_Strength_Steel(m.f_y), 1);
    EXPECT_EQ(Material_Default_Table_Row(&m), 12);
}

TEST_F(MaterialData, ReferenceGradeOfUserValues) {
    struct Case {
        int    grade;
        double f_y, t;
        int    ref;
    };
    const Case cases[] = {
        {0, 350.0, 10.0, 2}, // S355 at 5, ahead of S355 N/NL at the same distance
        {0, 330.0, 50.0, 2}, // 335 above 40 mm
        {0, 270.0, 10.0, 1}, // S275
        {31, 600.0, 10.0, 33}, {31, 525.0, 10.0, 31}, // equal distances: the lower
        {34, 600.0, 50.0, 34}, {40, 600.0, 10.0, 17}, // grade 40 keeps the given ref
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f_y);
        Material_Data m = User_Steel(c.f_y, 800.0);
        m.grade = c.grade;
        m.ref_grade = 17;
        Material_Check(&m, c.t, nullptr, 0, nullptr);
        EXPECT_EQ(m.ref_grade, c.ref);
    }
}

TEST_F(MaterialData, OtherKindsOnlySetTheReference) {
    Material_Data m = Steel(9, 5);
    m.f_y = 12.0;
    EXPECT_EQ(Material_Check(&m, 10.0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.ref_grade, 9);
    EXPECT_DOUBLE_EQ(m.f_y, 12.0);
    EXPECT_EQ(Material_Check(nullptr, 10.0, nullptr, 0, nullptr), 0);
}

TEST_F(MaterialData, Equality) {
    Material_Data a = Steel(2), b;
    Material_Check(&a, 10.0, nullptr, 0, nullptr);
    Material_Init_From(&a, &b);
    EXPECT_EQ(Material_Equal(&a, &b), 1);
    strcpy(b.label, "anders");
    b.ref_grade = 9;
    b.f_y_2 = 1.0; // not compared without user values
    b.f_y += 0.009;
    EXPECT_EQ(Material_Equal(&a, &b), 1);
    b.f_y += 0.01;
    EXPECT_EQ(Material_Equal(&a, &b), 0);
    Material_Init_From(&a, &b);
    a.user_values = b.user_values = 1;
    b.f_y_2 += 0.5;
    EXPECT_EQ(Material_Equal(&a, &b), 0);
    EXPECT_EQ(Material_Equal(&a, nullptr), 0);
    b = a;
    b.kind = 1;
    EXPECT_EQ(Material_Equal(&a, &b), 0);
}

TEST_F(MaterialData, BlockRoundTrip) {
    Material_Data m = User_Steel(300.0, 450.0);
    m.grade = 4;
    m.f_y_2 = 280.5;
    m.f_u_3 = 400.25;
    m.beta_w = 0.85;
    m.buckling_class = 1;
    strcpy(m.label, "Stütze links");
    FILE* f = tmpfile();
    ASSERT_EQ(Material_Write(f, &m), 0);
    const std::string text = Read_All(f);
    EXPECT_EQ(text.substr(0, 4), " 3\n ");
    EXPECT_NE(text.find(" Stütze~links~~~~~~~~~~~~~\n 1\n"), std::string::npos);
    EXPECT_STREQ(m.label, "Stütze links"); // the record keeps its blanks

    rewind(f);
    Material_Data r;
    Material_Init(&r);
    ASSERT_EQ(Material_Read(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.grade, 4);
    EXPECT_EQ(r.user_values, 1);
    EXPECT_DOUBLE_EQ(r.f_y_2, 280.5);
    EXPECT_DOUBLE_EQ(r.f_u_3, 400.25);
    EXPECT_DOUBLE_EQ(r.beta_w, 0.85);
    EXPECT_DOUBLE_EQ(r.E, 210000.0);
    EXPECT_NEAR(r.G, m.G, 1e-6); // six decimals
    EXPECT_EQ(r.buckling_class, 1);
    EXPECT_EQ(std::string(r.label), "Stütze links             ");
}

TEST_F(MaterialData, EmptyLabelIsTwentyFiveTildes) {
    Material_Data m;
    Material_Init(&m);
    m.label[0] = '\0';
    FILE* f = tmpfile();
    ASSERT_EQ(Material_Write(f, &m), 0);
    EXPECT_NE(Read_All(f).find(" " + std::string(25, '~') + "\n"), std::string::npos);
    rewind(f);
    Material_Data r;
    Material_Init(&r);
    strcpy(r.label, "x");
    ASSERT_EQ(Material_Read(f, &r), 0);
    fclose(f);
    EXPECT_EQ(std::string(r.label), std::string(25, ' '));
}

TEST_F(MaterialData, VersionZeroBlockFillsAllRanges) {
    FILE*         f = File_With(" 0\n 5 0 240.0 360.0 0.8 210000 0.3 80769 1.2\n");
    Material_Data m;
    Material_Init(&m);
    strcpy(m.label, "alt");
    ASSERT_EQ(Material_Read(f, &m), 0);
    fclose(f);
    EXPECT_EQ(m.grade, 5);
    for (double v : {m.f_y_1, m.f_y_2, m.f_y_3}) EXPECT_DOUBLE_EQ(v, 240.0);
    for (double v : {m.f_u_1, m.f_u_2, m.f_u_3}) EXPECT_DOUBLE_EQ(v, 360.0);
    EXPECT_STREQ(m.label, "alt");
}

TEST_F(MaterialData, LongLabelIsCutAndTheBlockStaysInStep) {
    FILE*         f = File_With(" 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n"
                                        " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n 1\n");
    Material_Data m;
    Material_Init(&m);
    ASSERT_EQ(Material_Read(f, &m), 0);
    fclose(f);
    EXPECT_STREQ(m.label, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(m.buckling_class, 1);
}

TEST_F(MaterialData, BadBlocks) {
    struct Case {
        const char* text;
        int         result;
    };
    const Case cases[] = {
        {" 4\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n x\n 0\n", 1}, // newer than 3
        {" 9999\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n x\n 0\n", 0},
        {" 3\n 0 0 0 0 0.8 210000 0.3\n", 1},
        {" 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n x\n", 1}, // no class
        {" 2\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n x\n", 0},
        {" 1\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5\n", 1},
        {"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FILE*         f = File_With(c.text);
        Material_Data m;
        Material_Init(&m);
        EXPECT_EQ(Material_Read(f, &m), c.result);
        fclose(f);
    }
    Material_Data m;
    Material_Init(&m);
    EXPECT_EQ(Material_Read(nullptr, &m), 1);
    EXPECT_EQ(Material_Write(nullptr, &m), 1);
}

// An EN grade beyond the ordinary 26 has its values from the list only under
// the 2025 edition: under the older one the reader refuses it rather than let
// the check put S235 in its place. User values name their own strengths, and
// the DIN 18800 list (kind 1) has its own numbers.
TEST_F(MaterialData, ReaderTakesTheGradesOfTheEditionInForce) {
    struct Case {
        int grade, user_values, kind, edition, result;
    };
    const Case kCases[] = {
        {25, 0, 0, 0, 0}, {26, 0, 0, 0, 1}, {31, 0, 0, 0, 1}, {34, 0, 0, 0, 1}, {47, 0, 0, 0, 1},
        {34, 0, 0, 1, 0}, {26, 0, 0, 1, 0}, {47, 0, 0, 1, 0}, {48, 0, 0, 1, 1}, {-1, 0, 0, 1, 1},
        {-1, 0, 0, 0, 1}, {34, 1, 0, 0, 0}, {11, 0, 1, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.grade) + " user " + std::to_string(c.user_values) + " kind " +
                     std::to_string(c.kind) + " edition " + std::to_string(c.edition));
        Set_Check_Context(c.edition);
        const std::string text = " 3\n " + std::to_string(c.grade) + " " +
                                 std::to_string(c.user_values) +
                                 " 0 0 0.8 210000 0.3 80769 1.2 690 770 630 710 630 710\n x\n 0\n";
        FILE*         f = File_With(text.c_str());
        Material_Data m;
        Material_Init(&m);
        m.kind = c.kind;
        EXPECT_EQ(Material_Read(f, &m), c.result);
        fclose(f);
    }
}

TEST_F(MaterialData, Concrete) {
    Material_Data m;
    Material_Init(&m);
    Concrete_Default(&m);
    EXPECT_EQ(m.grade, 7);
    EXPECT_DOUBLE_EQ(m.f_y, 20.0);
    EXPECT_NEAR(m.E, 22000.0 * std::pow(2.8, 0.3), 1e-9); // C20/25: 30 GPa
    EXPECT_STREQ(m.label, " C20/25");
    m.user_values = 1;
    Concrete_Grade_Set(&m);
    EXPECT_STREQ(m.label, " ");
    EXPECT_DOUBLE_EQ(m.f_y, 20.0);
}
