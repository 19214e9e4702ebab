// What the solver writes into the computing section: the tables, the values
// block with its presets, the reset, and the cache of section keys.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/alloc.h"
#include "section_fixture.h"
#include "thinwall/section_data.h"

namespace {

class SectionStore : public AnalysedSection {
protected:
    // An outline-route I with the given flags and presets; the run's result.
    static int Outline_I(int flags, void (*preset)(double*)) {
        Clear();
        Route(1);
        I_Section(10, 20, 1.0, 0.5);
        CS()->flags = flags;
        if (preset) preset(CS()->values);
        return Analyse();
    }
};

TEST_F(SectionStore, TablesOfNodesAndLines) {
    DWQB_Add_Node(7, 1.25, -2.5);
    DWQB_Add_Node(8, 3.0, 4.0);
    DWQB_Add_Line(5, 0, 7, 8, nullptr);
    DWQB_Line_Data d{};
    d.t_a = 1.0;
    d.t_e = 2.0;
    DWQB_Add_Line(6, 0, 8, 7, &d);
    DWQB_Add_Line(9, 0, 8, 99, nullptr); // no node E
    EXPECT_EQ(DWQB_Copy_To_Section(), 0);
    EXPECT_EQ(CS()->n_nodes, 2);
    EXPECT_EQ(CS()->n_lines, 3);
    EXPECT_EQ(CS()->node[0].number, 7);
    EXPECT_EQ(CS()->node[0].y, 1.25f);
    EXPECT_EQ(CS()->node[1].z, 4.0f);
    EXPECT_EQ(CS()->line[1].number, 6);
    EXPECT_EQ(CS()->line[1].node_a, 1);
    EXPECT_EQ(CS()->line[1].node_e, 0);
    EXPECT_EQ(CS()->line[1].t, 1.5f);
    EXPECT_EQ(CS()->line[2].node_a, 1);
    EXPECT_EQ(CS()->line[2].node_e, -1);
}

TEST_F(SectionStore, MoreThanAHundredNodesCopiesNoLine) {
    for (int i = 0; i < 101; ++i) DWQB_Add_Node(i + 1, i, 0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    EXPECT_EQ(DWQB_Copy_To_Section(), 1);
    EXPECT_EQ(CS()->n_nodes, 100);
    EXPECT_EQ(CS()->n_lines, 0);
    EXPECT_EQ(DWQB_Get_Model()->last_node->scratch, 100);
}

TEST_F(SectionStore, MoreThanAHundredLinesKeepsTheFirstHundred) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    for (int i = 0; i < 101; ++i) DWQB_Add_Line_Constant_T(i + 1, 1, 2, 1.0);
    EXPECT_EQ(DWQB_Copy_To_Section(), 1);
    EXPECT_EQ(CS()->n_nodes, 2);
    EXPECT_EQ(CS()->n_lines, 100);
    EXPECT_EQ(CS()->line[99].number, 100);
}

TEST_F(SectionStore, ResetClearsModelAndSection) {
    I_Section(10, 20, 1.0, 0.5);
    std::strcpy(CS()->name, "IPE");
    CS()->kind = 3;
    CS()->flags = 0x1000;
    CS()->values[5] = 1.0;
    CS()->cell_count = 2;
    DWQB_Copy_To_Section();
    EXPECT_EQ(DWQB_Reset_Section(), 0);
    EXPECT_STREQ(CS()->name, " ");
    EXPECT_EQ(CS()->kind, -1);
    EXPECT_EQ(CS()->selector_1, -1);
    EXPECT_EQ(CS()->selector_2, -1);
    EXPECT_EQ(CS()->flags, 0);
    EXPECT_EQ(CS()->n_nodes, 0);
    EXPECT_EQ(CS()->n_lines, 0);
    EXPECT_EQ(CS()->cell_count, 0);
    EXPECT_EQ(CS()->values[5], 0.0);
    EXPECT_EQ(DWQB_Get_Model()->first_node, nullptr);
}

TEST_F(SectionStore, WithoutAResultTreeTheValuesAreCleared) {
    CS()->values[kDWQB_V_A] = 5.0;
    EXPECT_EQ(DWQB_Store_Section_Values(), kDWQB_Status_No_Result);
    EXPECT_EQ(V(kDWQB_V_A), 0.0);
}

TEST_F(SectionStore, ComputedValuesOfAnI) {
    ASSERT_EQ(Outline_I(0, nullptr), 0);
    // b = 10, h = 20 between the flange centres, t_f = 1, t_w = 0.5: the outline
    // is the flanges 10 x 1 and the web 0.5 x 19 between them.
    EXPECT_NEAR(V(kDWQB_V_A), 20 + 9.5, 1e-9);
    const double iy = 2 * (10 * 1.0 / 12 + 10 * 100) + 0.5 * 19 * 19 * 19 / 12;
    EXPECT_NEAR(V(kDWQB_V_I_Y), iy, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_Eta), iy, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_Y0), iy, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_W_Eta_Pos), iy / 10.5, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_W_Eta_Neg), -iy / 10.5, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_P), V(kDWQB_V_I_Eta) + V(kDWQB_V_I_Zeta), 1e-12);
    EXPECT_NEAR(V(kDWQB_V_I_P_Per_A), V(kDWQB_V_I_P) / V(kDWQB_V_A), 1e-12);
    EXPECT_NEAR(V(kDWQB_V_Y_Min), -5.0, 1e-12);
    EXPECT_NEAR(V(kDWQB_V_Z_Max), 10.5, 1e-12);
    EXPECT_EQ(V(kDWQB_V_T_Max), 1.0);
    EXPECT_EQ(CS()->cell_count, 0);
    // Station extremes: the minima never above 0, the maxima never below.
    EXPECT_LE(V(kDWQB_V_Flow_Min), 0.0);
    EXPECT_GE(V(kDWQB_V_Flow_Max), 0.0);
    EXPECT_LT(V(kDWQB_V_Stress_Min), 0.0);
    EXPECT_GT(V(kDWQB_V_Stress_Max), 0.0);
    // The data record of the store is the one behind the values.
    EXPECT_EQ(DWQB_Last_Section_Data()->v[kDWQB_SD_A], V(kDWQB_V_A));
}

TEST_F(SectionStore, PlasticModuliPresetNeedsBoth) {
    ASSERT_EQ(Outline_I(0, nullptr), 0);
    const double wy = V(kDWQB_V_W_Pl_Y), wz = V(kDWQB_V_W_Pl_Z);
    ASSERT_EQ(Outline_I(kDWQB_Flag_Wpl_Preset, [](double* v) { v[kDWQB_V_W_Pl_Y] = 1.0; }), 0);
    EXPECT_EQ(V(kDWQB_V_W_Pl_Y), wy);
    EXPECT_EQ(V(kDWQB_V_W_Pl_Z), wz);
    ASSERT_EQ(Outline_I(kDWQB_Flag_Wpl_Preset,
                        [](double* v) {
                            v[kDWQB_V_W_Pl_Y] = 1.0;
                            v[kDWQB_V_W_Pl_Z] = 2.0;
                        }),
              0);
    EXPECT_EQ(V(kDWQB_V_W_Pl_Y), 1.0);
    EXPECT_EQ(V(kDWQB_V_W_Pl_Z), 2.0);
}

TEST_F(SectionStore, WarpingConstantPresetOnlyWhenPositive) {
    ASSERT_EQ(Outline_I(0, nullptr), 0);
    const double iw = V(kDWQB_V_I_Omega);
    ASSERT_GT(iw, 0.0);
    ASSERT_EQ(Outline_I(kDWQB_Flag_Iw_Preset, [](double* v) { v[kDWQB_V_I_Omega] = 0.0; }), 0);
    EXPECT_EQ(V(kDWQB_V_I_Omega), iw);
    ASSERT_EQ(Outline_I(kDWQB_Flag_Iw_Preset, [](double* v) { v[kDWQB_V_I_Omega] = 1234.0; }), 0);
    EXPECT_EQ(V(kDWQB_V_I_Omega), 1234.0);
    // About the centroid (the shear centre here): the larger of the preset and its shift.
    EXPECT_NEAR(V(kDWQB_V_I_Omega_S), 1234.0, 1e-9);
}

TEST_F(SectionStore, TorsionConstantAndShearCentrePresets) {
    ASSERT_EQ(Outline_I(kDWQB_Flag_IT_Preset | kDWQB_Flag_Shear_Preset,
                        [](double* v) {
                            v[kDWQB_V_I_T] = 7.5;
                            v[kDWQB_V_Y_M] = 0.25;
                            v[kDWQB_V_Z_M] = -0.5;
                            v[kDWQB_V_R_Omega] = 3.0;
                            v[kDWQB_V_Z_Omega] = 4.0;
                            v[kDWQB_V_Y_Omega] = 5.0;
                            v[kDWQB_V_I_Omega_S] = 6.0;
                        }),
              0);
    EXPECT_EQ(V(kDWQB_V_I_T), 7.5);
    EXPECT_EQ(V(kDWQB_V_Y_M), 0.25);
    EXPECT_EQ(V(kDWQB_V_Z_M), -0.5);
    EXPECT_EQ(V(kDWQB_V_R_Omega), 3.0);
    EXPECT_EQ(V(kDWQB_V_Z_Omega), 4.0);
    EXPECT_EQ(V(kDWQB_V_Y_Omega), 5.0);
    EXPECT_EQ(V(kDWQB_V_I_Omega_S), 6.0);
}

TEST_F(SectionStore, BasicValuesPresetAtTheOriginWithoutAngle) {
    ASSERT_EQ(Outline_I(kDWQB_Flag_Basic_Preset,
                        [](double* v) {
                            v[kDWQB_V_A] = 30.0;
                            v[kDWQB_V_I_Eta] = 2000.0;
                            v[kDWQB_V_I_Zeta] = 150.0;
                            v[kDWQB_V_W_Eta_Pos] = 190.0;
                            v[kDWQB_V_W_Eta_Neg] = -191.0;
                            v[kDWQB_V_W_Zeta_Pos] = 30.0;
                            v[kDWQB_V_W_Zeta_Neg] = -31.0;
                        }),
              0);
    EXPECT_EQ(V(kDWQB_V_A), 30.0);
    EXPECT_EQ(V(kDWQB_V_Y_S), 0.0);
    EXPECT_EQ(V(kDWQB_V_Alpha), 0.0);
    for (int slot : {kDWQB_V_I_Y, kDWQB_V_I_Y0, kDWQB_V_I_Eta}) EXPECT_EQ(V(slot), 2000.0);
    for (int slot : {kDWQB_V_I_Z, kDWQB_V_I_Z0, kDWQB_V_I_Zeta}) EXPECT_EQ(V(slot), 150.0);
    EXPECT_EQ(V(kDWQB_V_I_YZ), 0.0);
    EXPECT_EQ(V(kDWQB_V_I_YZ0), 0.0);
    EXPECT_EQ(V(kDWQB_V_W_Eta_Pos), 190.0);
    EXPECT_EQ(V(kDWQB_V_W_Eta_Neg), -191.0);
    EXPECT_EQ(V(kDWQB_V_W_Zeta_Pos), 30.0);
    EXPECT_EQ(V(kDWQB_V_W_Zeta_Neg), -31.0);
    EXPECT_EQ(V(kDWQB_V_I_P), 2150.0);
}

TEST_F(SectionStore, BasicValuesPresetTurnedAndMoved) {
    ASSERT_EQ(Outline_I(kDWQB_Flag_Basic_Preset,
                        [](double* v) {
                            v[kDWQB_V_A] = 30.0;
                            v[kDWQB_V_Y_S] = 1.0;
                            v[kDWQB_V_Z_S] = -2.0;
                            v[kDWQB_V_Alpha] = 0.5;
                            v[kDWQB_V_I_Eta] = 2000.0;
                            v[kDWQB_V_I_Zeta] = 150.0;
                        }),
              0);
    // I_y = I_eta c^2 + I_zeta s^2, I_z = I_eta s^2 + I_zeta c^2, I_yz = c s (I_zeta - I_eta);
    // about the origin I_y0 = I_y + A z_S^2, I_z0 = I_z + A y_S^2, I_yz0 = I_yz + A y_S z_S.
    const double c = std::cos(0.5), s = std::sin(0.5);
    const double iy = 2000 * c * c + 150 * s * s, iz = 2000 * s * s + 150 * c * c;
    const double iyz = c * s * (150.0 - 2000.0);
    EXPECT_NEAR(V(kDWQB_V_I_Y), iy, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_Z), iz, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_YZ), iyz, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_Y0), iy + 30 * 4, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_Z0), iz + 30 * 1, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_YZ0), iyz - 30 * 2, 1e-9);
    EXPECT_EQ(V(kDWQB_V_S_Y), 30.0);
    EXPECT_EQ(V(kDWQB_V_S_Z), -60.0);
}

TEST_F(SectionStore, AreaOfExactly0001GivesNoPolarRadius) {
    ASSERT_EQ(Outline_I(kDWQB_Flag_Basic_Preset,
                        [](double* v) {
                            v[kDWQB_V_A] = 0.001;
                            v[kDWQB_V_I_Eta] = 2000.0;
                            v[kDWQB_V_I_Zeta] = 150.0;
                        }),
              0);
    EXPECT_EQ(V(kDWQB_V_I_P_Per_A), 0.0);
}

Section_Cache_Key Key(const char* name, const char* blob, int length) {
    Section_Cache_Key k;
    std::memset(&k.fixed, 0, sizeof k.fixed);
    k.fixed.kind = 0;
    k.fixed.record = 311;
    std::strncpy(k.fixed.name, name, sizeof k.fixed.name - 1);
    k.fixed.values[0] = 30.0f;
    k.fixed.blob_length = length;
    k.blob = const_cast<char*>(blob);
    return k;
}

TEST(SectionKey, CompareDecidesByTheFixedPartThenTheBlob) {
    Section_Cache_Key a = Key("IPE300", "abcde", 5), b = Key("IPE300", "abcdf", 5);
    EXPECT_LT(Compare_Section_Key(&a, &b), 0);
    EXPECT_GT(Compare_Section_Key(&b, &a), 0);
    b.blob = const_cast<char*>("abcde");
    EXPECT_EQ(Compare_Section_Key(&a, &b), 0);
    b.fixed.values[0] = 31.0f;
    EXPECT_NE(Compare_Section_Key(&a, &b), 0);
    // Length 0: the blobs do not count.
    Section_Cache_Key c = Key("x", "p", 0), d = Key("x", "q", 0);
    EXPECT_EQ(Compare_Section_Key(&c, &d), 0);
    // Only one blob present.
    d.fixed.blob_length = c.fixed.blob_length = 1;
    d.blob = nullptr;
    EXPECT_EQ(Compare_Section_Key(&c, &d), 1);
    EXPECT_EQ(Compare_Section_Key(&d, &c), -1);
    EXPECT_EQ(Compare_Section_Key(nullptr, nullptr), 0);
    EXPECT_EQ(Compare_Section_Key(nullptr, &c), -1);
    EXPECT_EQ(Compare_Section_Key(&c, nullptr), 1);
}

TEST(SectionKey, CopyGrowsTheCachedBlobAndFreeReleasesIt) {
    Section_Cache_Key cache;
    std::memset(&cache.fixed, 0, sizeof cache.fixed);
    Section_Cache_Key k = Key("HE200A", "0123456789", 10);
    EXPECT_EQ(Copy_Section_Key(&cache, &k), 1);
    EXPECT_EQ(Compare_Section_Key(&cache, &k), 0);
    EXPECT_EQ(cache.blob_capacity, 10);
    EXPECT_NE(cache.blob, k.blob);
    char* held = cache.blob;
    // A shorter blob fits in the one held.
    Section_Cache_Key shorter = Key("HE200B", "xyz", 3);
    EXPECT_EQ(Copy_Section_Key(&cache, &shorter), 1);
    EXPECT_EQ(cache.blob, held);
    EXPECT_EQ(cache.blob_capacity, 10);
    EXPECT_EQ(std::memcmp(cache.blob, "xyz", 3), 0);
    EXPECT_STREQ(cache.fixed.name, "HE200B");
    EXPECT_EQ(Copy_Section_Key(nullptr, &k), 0);
    EXPECT_EQ(Copy_Section_Key(&cache, nullptr), 0);
    Free_Section_Key_Blob(&cache);
    EXPECT_EQ(cache.blob, nullptr);
    Free_Section_Key_Blob(&cache); // nothing left
    Free_Section_Key_Blob(nullptr);
}

} // namespace
