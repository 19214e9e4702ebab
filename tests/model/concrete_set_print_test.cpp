// Printout of the concrete material set: the rows of an EN 1992-1-1 set with
// C30/37 and B500B (EN 1992-1-1 Table 3.1: E_cm 33 GPa, f_ctm 2.9 N/mm²), the
// tables beside each other, the legends and the notes.

#include "model/concrete_set_print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Printout_Of(const Concrete_Material_Set& s, int ref_grade, int bending, int notes) {
    FILE* f = std::tmpfile();
    Print_Concrete_Steel_Tables(f, &s, ref_grade, bending, 0, notes, 1.0f, 80);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

class ConcreteSetPrint : public ::testing::Test {
protected:
    void SetUp() override {
        Concrete_Set_Init(&s_);
        ASSERT_EQ(Concrete_Set_Alloc(&s_, 1, 2), 0);
        s_.code = 1;
        s_.en = 1;
        s_.gamma_c = 1.5;
        s_.gamma_s = 1.15;
        s_.concrete[0].grade = 9; // C30/37
        s_.concrete[0].rho = 2200;
        s_.concrete[0].alpha_cc = 0.85;
        s_.steel[0].grade = 4; // B500B
        s_.steel[1].grade = 5; // glass-fibre bar
        Concrete_Set_Compute(&s_, 0);
    }
    void                  TearDown() override { Concrete_Set_Free(&s_); }
    Concrete_Material_Set s_{};
};

TEST_F(ConcreteSetPrint, RowsOfC30AndB500B) {
    const std::string t = Printout_Of(s_, -1, 1, 1);
    // f_ck 30.0, alpha 0.850, eps_c2 -2.00, eps_cu2 -3.50, n 2.00, E_cm 32836.6, f_ctm 2.896
    EXPECT_NE(t.find(" C30/37   30.0 0.850 -2.00 -3.50  2.00  32836.6 2.896\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find(" B500B        500.0  525.0 25.00 200000.0\n"), std::string::npos) << t;
    // The tables stand beside each other.
    const auto table = t.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(t.find("#SETYPOS"), std::string::npos);
    // The legends and the note of the glass-fibre bar.
    EXPECT_NE(t.find("#SHOWTABLE\n0 0 4\n Bemessungswert der Zylinderdruckfestigkeit"),
              std::string::npos);
    EXPECT_NE(
        t.find("#SHOWTABLE\n0 0 1\n GFK-Stab: Bewehrung aus glasfaserverst\x84rktem Kunststoff "
               "(Kennwerte nach bauaufsichtlicher Zulassung)\n0 0 -1 -1\n#END_OF_TEXT\n"),
        std::string::npos);
    EXPECT_EQ(t.find("Zulassung Z"), std::string::npos);
}

TEST_F(ConcreteSetPrint, OnlyWhatTheGradesAsk) {
    s_.steel[0].grade = -1;
    const std::string t = Printout_Of(s_, -1, 0, 0);
    EXPECT_NE(t.find(" C30/37 "), std::string::npos);
    EXPECT_EQ(t.find("Bewehrung"), std::string::npos);
    EXPECT_EQ(t.find("Bemessungswert"), std::string::npos);
}

} // namespace
