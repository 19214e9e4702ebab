// The concrete material set: derivation of an EN 1992-1-1 set against hand
// values (f_cd = alpha_cc f_ck / gamma_c, f_yd = f_yk / gamma_s, EN 1992-1-1
// Table 3.1), normalisation, the refused inputs, and the override with its
// restore.

#include "nad/concrete_material_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/concrete_grades.h"
#include "nad/nad_citation.h"
#include "support/restore_state.h"

namespace {

class ConcreteSet : public ::testing::Test {
protected:
    // Normalising a newer set selects the later code editions for the session.
    Restore_State<const void*> variant_{Get_Code_Variant_Ptr(), Set_Code_Variant_Ptr};
    void                       SetUp() override {
        Concrete_Set_Override_Reset();
        Concrete_Set_Init(&s_);
        ASSERT_EQ(Concrete_Set_Alloc(&s_, 1, 2), 0);
    }
    void TearDown() override {
        Concrete_Set_Free(&s_);
        Concrete_Set_Override_Reset();
    }
    // EN with C30/37 (alpha_cc 0.85) and B500B, gamma_c 1.5, gamma_s 1.15.
    void En_C30_B500B() {
        s_.code = 1;
        s_.en = 1;
        s_.gamma_c = 1.5;
        s_.gamma_s = 1.15;
        s_.concrete[0].grade = 9; // C30/37
        s_.concrete[0].rho = 2200;
        s_.concrete[0].alpha_cc = 0.85;
        s_.steel[0].grade = 4; // B500B
        s_.steel[1].grade = 4;
        ASSERT_EQ(Concrete_Set_Compute(&s_, 0), 0);
    }
    Concrete_Material_Set s_{};
};

TEST_F(ConcreteSet, EnC30AndB500B) {
    En_C30_B500B();
    const Concrete_Entry& c = s_.concrete[0];
    const Rebar_Entry&    r = s_.steel[0];
    EXPECT_NEAR(c.f_ck, 30.0, 1e-12);
    EXPECT_NEAR(c.f_cd, 30.0 * 0.85 / 1.5, 1e-12); // 17.0
    // EN 1992-1-1 Table 3.1: E_cm = 22 (38/10)^0.3 = 32.8 GPa (33 in the table)
    EXPECT_NEAR(c.E_cm, 22000.0 * std::pow(3.8, 0.3), 1e-6);
    EXPECT_NEAR(c.E_cm, 32836.6, 0.05);
    // f_ctm = 0.3 * 30^(2/3) = 2.896 (Table 3.1: 2.9)
    EXPECT_NEAR(c.f_ctm, 2.896, 0.0005);
    EXPECT_NEAR(c.eps_cu2, -3.5, 1e-12);
    EXPECT_NEAR(r.f_yd, 500.0 / 1.15, 1e-9); // 434.8
    EXPECT_NEAR(r.f_tk, 525.0, 1e-9);
    EXPECT_NEAR(r.eps_uk, 25.0, 1e-12);
    EXPECT_EQ(r.E_s, 200000.0);
    EXPECT_NEAR(r.eps_s, 1000.0 * 434.78260869565217 / 200000.0, 1e-9); // 2.174
    // xi = eps_cu2 / (eps_cu2 - eps_s) = 3.5 / 5.674 = 0.617
    EXPECT_NEAR(s_.xi_limit, 3.5 / (3.5 + 2.1739130434782608), 1e-9);
    EXPECT_NEAR(s_.xi_limit, 0.617, 0.0005);
}

TEST_F(ConcreteSet, Normalisation) {
    s_.code = 1;
    s_.concrete[0].grade = 40;
    s_.steel[0].grade = 20;
    s_.steel[1].grade = 5; // glass-fibre bar
    Concrete_Set_Normalise(&s_);
    EXPECT_EQ(s_.concrete[0].grade, 7);
    EXPECT_EQ(s_.concrete[0].rho, 2200);
    EXPECT_EQ(s_.concrete[0].alpha_cc, 0.85);
    EXPECT_EQ(s_.steel[0].grade, 3);
    EXPECT_EQ(s_.gamma_switch, 2);
    EXPECT_EQ(s_.gamma_s, 2.0);
    EXPECT_EQ(s_.gamma_c, 1.0);
    // DIN 1045: B grades only, factors 1.
    s_.code = 0;
    s_.en = 1;
    s_.concrete[0].grade = 12;
    s_.steel[0].grade = 9;
    Concrete_Set_Normalise(&s_);
    EXPECT_EQ(s_.en, 0);
    EXPECT_EQ(s_.concrete[0].grade, 1);
    EXPECT_EQ(s_.steel[0].grade, 2);
    EXPECT_EQ(s_.gamma_c, 1.0);
    // Density rule: an unmarked entry below 2001 becomes lightweight.
    s_.code = 1;
    s_.concrete[0] = Concrete_Entry{};
    s_.concrete[0].grade = 9;
    s_.concrete[0].rho = 1800;
    Concrete_Set_Normalise(&s_);
    EXPECT_EQ(s_.concrete[0].lightweight, 1);
    EXPECT_EQ(s_.concrete[0].rho, 1800);
}

TEST_F(ConcreteSet, PutRefusesAStrengthOfZero) {
    En_C30_B500B();
    Concrete_Entry before = s_.concrete[0];
    EXPECT_EQ(Concrete_Set_Put(&s_, 0, 0, 0.0, 25, -2, -3.5, 2, 30000, 2.6), 1);
    EXPECT_EQ(Concrete_Set_Put(&s_, 0, 0, -1.0, 25, -2, -3.5, 2, 30000, 2.6), 1);
    EXPECT_EQ(Concrete_Set_Put(&s_, 1, 2, 500, 525, 0, 25, 200000, 0, 0), 1);
    EXPECT_EQ(Concrete_Set_Put(&s_, 7, 0, 500, 525, 0, 25, 200000, 0, 0), 1);
    EXPECT_EQ(std::memcmp(&before, &s_.concrete[0], sizeof before), 0);
    ASSERT_EQ(Concrete_Set_Put(&s_, 0, 0, 25.0, 21.25, -2, -3.5, 2, 30000, 2.6), 0);
    EXPECT_NEAR(s_.concrete[0].alpha_cc, 0.85, 1e-15);
    ASSERT_EQ(Concrete_Set_Put(&s_, 1, 1, 550, 580, 0, 30, 205000, 0, 0), 0);
    EXPECT_EQ(s_.steel[1].f_yk_lower, 550);
}

TEST_F(ConcreteSet, AFailedAllocationLeavesAnEmptySet) {
    EXPECT_EQ(Concrete_Set_Alloc(&s_, -1, 2), 1);
    EXPECT_EQ(s_.n_concrete, 0);
    EXPECT_EQ(s_.n_steel, 0);
    EXPECT_EQ(s_.concrete, nullptr);
    // A copy into a set that cannot be allocated stops.
    ASSERT_EQ(Concrete_Set_Alloc(&s_, 1, 1), 0);
    EXPECT_EQ(Concrete_Set_Copy(&s_, &s_), 1);
}

TEST_F(ConcreteSet, CopyKeepsEveryValue) {
    En_C30_B500B();
    Concrete_Material_Set d{};
    Concrete_Set_Init(&d);
    ASSERT_EQ(Concrete_Set_Copy(&s_, &d), 0);
    EXPECT_EQ(d.n_steel, 2);
    EXPECT_EQ(std::memcmp(&d.concrete[0], &s_.concrete[0], sizeof(Concrete_Entry)), 0);
    EXPECT_EQ(d.xi_limit, s_.xi_limit);
    EXPECT_EQ(d.annex_ec2->alpha_cc, s_.annex_ec2->alpha_cc);
    Concrete_Set_Free(&d);
}

TEST_F(ConcreteSet, TwoOverridesAndARestoreGiveBackTheFirstValues) {
    En_C30_B500B();
    const Concrete_Entry c0 = s_.concrete[0];
    const Rebar_Entry    r0 = s_.steel[0];
    s_.law = 2;
    ASSERT_EQ(Concrete_Set_Override(&s_, 1.2, 1.1, 0), 1);
    EXPECT_EQ(s_.concrete[0].grade, kConcreteUserGrade);
    EXPECT_NEAR(s_.concrete[0].f_cd, 0.85 * 30.0 / 1.2, 1e-12);
    EXPECT_NEAR(s_.steel[0].eps_uk, 50.0, 1e-12); // B500B
    EXPECT_EQ(s_.gamma_c, 1.2);
    ASSERT_EQ(Concrete_Set_Override(&s_, 1.0, 1.0, 0), 1);
    // Another set can neither override nor restore while this one's values are kept.
    Concrete_Material_Set other{};
    Concrete_Set_Init(&other);
    ASSERT_EQ(Concrete_Set_Alloc(&other, 1, 1), 0);
    EXPECT_EQ(Concrete_Set_Override(&other, 1.2, 1.1, 0), 0);
    EXPECT_EQ(Concrete_Set_Restore(&other), 0);
    Concrete_Set_Free(&other);

    ASSERT_EQ(Concrete_Set_Restore(&s_), 1);
    EXPECT_EQ(s_.gamma_c, 1.5);
    EXPECT_EQ(s_.gamma_s, 1.15);
    EXPECT_EQ(s_.concrete[0].grade, c0.grade);
    EXPECT_EQ(s_.concrete[0].f_cd, c0.f_cd);
    EXPECT_EQ(s_.concrete[0].E_cm, c0.E_cm);
    EXPECT_EQ(s_.concrete[0].eps_c2, c0.eps_c2);
    EXPECT_EQ(s_.steel[0].eps_uk, r0.eps_uk);
    EXPECT_EQ(s_.steel[0].f_tk, r0.f_tk);
    // derived again through the strain limit xi: the last digit may differ
    EXPECT_NEAR(s_.steel[0].eps_s, r0.eps_s, 1e-12);
    EXPECT_EQ(Concrete_Set_Restore(&s_), 0); // nothing kept any more
}

TEST_F(ConcreteSet, AnOverrideWithoutAFactorChangesNothing) {
    En_C30_B500B();
    const Concrete_Entry c0 = s_.concrete[0];
    EXPECT_EQ(Concrete_Set_Override(&s_, 0.0, 1.15, 0), 0);
    EXPECT_EQ(Concrete_Set_Override(&s_, NAN, 1.15, 0), 0);
    EXPECT_EQ(std::memcmp(&c0, &s_.concrete[0], sizeof c0), 0);
    EXPECT_EQ(Concrete_Set_Restore(&s_), 0);
}

} // namespace
