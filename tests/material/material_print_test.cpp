// Printout lines of the material records.
//
// Oracles: EN 1993-1-1 table 3.1 (S235: f_y 235, f_u 360 N/mm² up to 40 mm),
// EN 1993-1-8 table 4.1 (beta_w 0.8 for S235), EN 1999-1-1 table 3.2a
// (6061 T6 sheet: f_o 240, f_u 290 N/mm², buckling class A), DIN 18800-1 table 1
// (St 37: f_y,k 240 N/mm²).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "material/material_data.h"
#include "material/material_print.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "support/printout_lines.h"

namespace {

using Lines = std::vector<std::string>;

class MaterialPrint : public ::testing::Test {
protected:
    void  SetUp() override { ZOZ_Para_State_Reset(); }
    void  TearDown() override { ZOZ_Para_State_Reset(); }
    Lines Values(const Material_Data& m, int flags, int values, const char* suffix) {
        Zoz_Capture doc;
        Material_Print_Values(&m, doc.file(), flags, values, suffix);
        return Printed_Lines(doc);
    }
    Lines Design_Run(const Material_Data& m, int flags, int values) {
        Zoz_Capture doc;
        Material_Print(&m, doc.file(), flags, values, "");
        return Printed_Lines(doc);
    }
};

Material_Data Steel(int kind, int grade) {
    Material_Data m;
    Material_Init(&m);
    m.kind = kind;
    m.grade = grade;
    Material_Check(&m, 10.0, nullptr, 0, "");
    return m;
}

void Set_Label(Material_Data& m, const char* label) {
    memset(m.label, 0, sizeof m.label);
    strncpy(m.label, label, sizeof m.label - 1);
}

} // namespace

TEST_F(MaterialPrint, GradeLineAloneWithoutValues) {
    const Material_Data m = Steel(0, 0);
    EXPECT_EQ(Values(m, 3, 0, "p"), Lines{"Stahlgüte S235"});
}

TEST_F(MaterialPrint, SteelValueLinesAreIndentedAndCarryTheSuffix) {
    const Material_Data m = Steel(0, 0);
    Zoz_Capture         doc;
    Material_Print_Values(&m, doc.file(), 0x86, 1, "p");
    EXPECT_DOUBLE_EQ(ZOZ_Para_Get_Indent(), 0.0);
    const Lines want = {
        "Stahlgüte S235, Rechenparameter:",
        "char. Streckgrenze f╬\\yp╬r = 235.0 N/mm²",
        "char. Zugfestigkeit f╬\\up╬r = 360.0 N/mm²",
        "Korrelationsbeiwert für Kehlnähte ╗╬\\wp╬r = 0.80",
        "Elastizitätsmodul E╬\\p╬r = 210000.0 N/mm²",
        "Temperaturausdehnungskoeffizient ║╬\\Tp╬r = 1.20╬/.╬r10╬/-5╬r 1/K",
    };
    const std::string text = doc.text();
    // The value lines are a part of their own, 0.3 cm further in.
    EXPECT_NE(text.find("\n2 0.3 2 0\n"), std::string::npos);
    EXPECT_EQ(Printed_Lines(doc), want);
    // Flags choose the optional lines: none of them with flags 1.
    EXPECT_EQ(Values(m, 1, 1, "").size(), 3u);
}

TEST_F(MaterialPrint, LabelsHighStrengthAndTheDesignRunForm) {
    Material_Data m = Steel(0, 0);
    Set_Label(m, "  Platte A  ");
    EXPECT_EQ(Values(m, 1, 0, ""), Lines{"Stahlgüte S235  (Platte A)"});
    Set_Label(m, "x");
    EXPECT_EQ(Values(m, 1, 0, ""), Lines{"Stahlgüte S235"});

    Material_Data hs = Steel(0, 0);
    hs.grade = 31;
    EXPECT_EQ(Values(hs, 1, 0, ""), Lines{"Stahlgüte S500 Q/QL/QL1 (hochfest)"});
    EXPECT_EQ(Design_Run(hs, 1, 0), Lines{"Stahlgüte S500 Q/QL/QL1, hochfester Stahl"});
    // The design run's form has no thermal-expansion line.
    EXPECT_EQ(Design_Run(m, 0x87, 1).size(), 5u);
}

TEST_F(MaterialPrint, UserValues) {
    Material_Data m = Steel(0, 0);
    m.user_values = 1;
    m.f_y = 300.0;
    m.f_u = 420.0;
    Set_Label(m, "Eigene Güte");
    const Lines with_label = {
        "Eigene Güte, Stahlparameter:", "char. Streckgrenze f╬\\y╬r = 300.0 N/mm²",
        "char. Zugfestigkeit f╬\\u╬r = 420.0 N/mm²"};
    EXPECT_EQ(Values(m, 1, 0, ""), with_label);
    EXPECT_EQ(Design_Run(m, 1, 0), with_label);
    Set_Label(m, "");
    EXPECT_EQ(Values(m, 1, 0, "")[0], "Stahlparameter:");
    EXPECT_EQ(Design_Run(m, 1, 0)[0], ", Stahlparameter:");
}

TEST_F(MaterialPrint, DinGradesAreNamedByTheDinList) {
    // Position 6 of the DIN list shows and computes S460 N/NL; EN index 6 would
    // name S420 N/NL.
    struct Case {
        int         grade;
        const char* line;
        const char* f_y;
    };
    const Case kCases[] = {
        {0, "Stahlgüte S235 (St37), Rechenparameter:", "char. Streckgrenze f╬\\y╬r = 240.0 N/mm²"},
        {6, "Stahlgüte S460 N/NL, Rechenparameter:", "char. Streckgrenze f╬\\y╬r = 460.0 N/mm²"},
        {10, "Stahlgüte S460 M/ML, Rechenparameter:", "char. Streckgrenze f╬\\y╬r = 460.0 N/mm²"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.grade);
        const Lines l = Values(Steel(1, c.grade), 1, 1, "");
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[0], c.line);
        EXPECT_EQ(l[1], c.f_y);
    }
}

TEST_F(MaterialPrint, Aluminium) {
    Material_Data m;
    Material_Init(&m);
    m.kind = 2;
    m.grade = 37;
    Material_Check(&m, 10.0, nullptr, 0, "");
    const Lines want = {
        "Legierung 6061, T6/T651, Rechenparameter:",
        "char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 240.0 N/mm²",
        "char. Zugfestigkeit f╬\\up╬r = 290.0 N/mm²",
        "Elastizitätsmodul E╬\\p╬r = 70000.0 N/mm²",
        "Beulklasse A",
    };
    EXPECT_EQ(Values(m, 4, 1, "p"), want);
    EXPECT_EQ(Values(m, 4, 0, "p"), Lines{"Legierung 6061, T6/T651"});
    EXPECT_EQ(Design_Run(m, 4, 1), Values(m, 4, 1, ""));
    m.user_values = 1;
    m.buckling_class = 7;
    const Lines user = Values(m, 0, 0, "");
    ASSERT_EQ(user.size(), 4u);
    EXPECT_EQ(user[0], "Parameter:");
    EXPECT_EQ(user[3], "Beulklasse ?");
}

TEST_F(MaterialPrint, OtherKindsAndNullsPrintNothing) {
    Material_Data m = Steel(0, 0);
    m.kind = 3;
    EXPECT_TRUE(Values(m, 7, 1, "").empty());
    EXPECT_TRUE(Design_Run(m, 7, 1).empty());
    Zoz_Capture doc;
    Material_Print_Values(nullptr, doc.file(), 1, 1, "");
    Material_Print(nullptr, doc.file(), 1, 1, "");
    Material_Print_Steel_Grade(nullptr, doc.file(), 1, 1, "");
    Material_Print_Steel_Grade(&m, nullptr, 1, 1, "");
    Concrete_Print(nullptr, doc.file(), 1);
    Concrete_Print_Checked(&m, nullptr, 1);
    EXPECT_EQ(doc.text(), "");
    // The steel-grade form is the values form.
    Material_Data s = Steel(0, 2);
    Zoz_Capture   a;
    Material_Print_Steel_Grade(&s, a.file(), 2, 1, "w");
    EXPECT_EQ(Printed_Lines(a), Values(s, 2, 1, "w"));
}

TEST_F(MaterialPrint, ConcreteLine) {
    Material_Data m;
    Material_Init(&m);
    Concrete_Default(&m);
    Zoz_Capture a;
    Concrete_Print(&m, a.file(), 1);
    EXPECT_EQ(Printed_Lines(a),
              Lines{"C20/25, Rechenparameter: char. Druckfestigkeit f╬\\ck╬r = 20.0 N/mm²"});
    Zoz_Capture b;
    Concrete_Print_Checked(&m, b.file(), 0);
    EXPECT_EQ(Printed_Lines(b), Lines{"C20/25"});
    m.user_values = 1;
    Concrete_Grade_Set(&m);
    m.f_y = 30.0;
    Zoz_Capture c;
    Concrete_Print(&m, c.file(), 0);
    EXPECT_EQ(Printed_Lines(c),
              Lines{"Betonparameter: char. Druckfestigkeit f╬\\ck╬r = 30.0 N/mm²"});
}

TEST(MaterialValueText, Forms) {
    EXPECT_STREQ(Value_Text(-0.5), "  --- ");
    EXPECT_STREQ(Value_Text(100.0), " Block");
    EXPECT_STREQ(Value_Text(2.5), "  2.50");
    EXPECT_STREQ(Value_Text(0.0), "  0.00");
    EXPECT_STREQ(Value_Text(2.006), "  2.01");
    EXPECT_STREQ(Value_Text(99.999), "100.00");
}
