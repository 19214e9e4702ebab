// Weld record: initial values, the copy of the loading without the results,
// the comparison tolerance and the text form of the geometry with its older
// block versions.

#include "weld/weld_seam.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "weld_capture.h"

namespace {

class WeldSeamRecord : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        weld_test::Install_Services();
    }
    void TearDown() override { weld_test::Reset_All(); }
};

// A scratch file holding the given text, rewound for reading.
FILE* File_With(const std::string& text) {
    FILE* f = tmpfile();
    fputs(text.c_str(), f);
    rewind(f);
    return f;
}

std::string Contents(FILE* f) {
    rewind(f);
    std::string s;
    for (int c; (c = fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

TEST_F(WeldSeamRecord, InitialisationLeavesTheRightAngle) {
    Weld_Geometry g;
    g.theta = 0;
    g.a = 5;
    Init_Weld_Geometry(&g);
    EXPECT_NEAR(g.theta, 90.0, 1e-12);
    EXPECT_NEAR(g.a, 0.0, 1e-12);

    Weld_Seam s;
    s.geometry.theta = 12;
    s.N_Ed = 1000;
    s.check = 1;
    s.U = 0.7; // results are not the initialisation's business
    s.status = 1;
    Init_Weld_Seam(&s);
    EXPECT_NEAR(s.geometry.theta, 90.0, 1e-12);
    EXPECT_NEAR(s.N_Ed, 0.0, 1e-12);
    EXPECT_EQ(s.check, 0);
    EXPECT_EQ(s.partial_factors, nullptr);
    EXPECT_NEAR(s.plate1.material.beta_w, 0.8, 1e-12); // steel default of the plate
    EXPECT_NEAR(s.plate2.material.E, 210000, 1e-9);    // the material record's steel defaults
    EXPECT_NEAR(s.plate2.material.G, 210000 / 2.6, 1e-9);
    EXPECT_NEAR(s.U, 0.7, 1e-12);
    EXPECT_EQ(s.status, 1);

    Init_Weld_Geometry(nullptr); // ignored
    Init_Weld_Seam(nullptr);
}

TEST_F(WeldSeamRecord, CopyTakesLoadingAndGeometryButNoSwitchesOrResults) {
    Weld_Partial_Factors pf{};
    Weld_Seam            src;
    src.geometry.kind = WELD_BUTT;
    src.geometry.a = 7;
    src.side = 2;
    src.options = WELD_OPT_DIRECTIONAL;
    src.load_mode = WELD_LOAD_STRESSES;
    src.N_Ed = 1;
    src.M_p_Ed = 2;
    src.sigma_w_Ed = 3;
    src.tau_par = 4;
    src.packing_plates = 1;
    src.t_p = 5;
    src.plate2.t = 12;
    src.spare_int = 6;
    src.spare_real = 7;
    src.check = 1;
    src.summary = 1;
    src.print_material = 1;
    src.skip_geometry_checks = 1;
    src.partial_factors = &pf;
    src.l_eff = 99;
    src.U = 0.5;

    Weld_Seam dst;
    dst.U = 0.25;
    Copy_Weld_Seam(&src, &dst);
    EXPECT_EQ(dst.geometry.kind, WELD_BUTT);
    EXPECT_NEAR(dst.geometry.a, 7, 1e-12);
    EXPECT_EQ(dst.side, 2);
    EXPECT_EQ(dst.options, WELD_OPT_DIRECTIONAL);
    EXPECT_EQ(dst.load_mode, WELD_LOAD_STRESSES);
    EXPECT_NEAR(dst.N_Ed, 1, 1e-12);
    EXPECT_NEAR(dst.M_p_Ed, 2, 1e-12);
    EXPECT_NEAR(dst.sigma_w_Ed, 3, 1e-12);
    EXPECT_NEAR(dst.tau_par, 4, 1e-12);
    EXPECT_EQ(dst.packing_plates, 1);
    EXPECT_NEAR(dst.t_p, 5, 1e-12);
    EXPECT_NEAR(dst.plate2.t, 12, 1e-12);
    EXPECT_EQ(dst.spare_int, 6);
    EXPECT_NEAR(dst.spare_real, 7, 1e-12);
    EXPECT_EQ(dst.check, 0);
    EXPECT_EQ(dst.summary, 0);
    EXPECT_EQ(dst.print_material, 0);
    EXPECT_EQ(dst.skip_geometry_checks, 0);
    EXPECT_EQ(dst.partial_factors, nullptr);
    EXPECT_NEAR(dst.l_eff, 0, 1e-12);
    EXPECT_NEAR(dst.U, 0.25, 1e-12); // results stay as they were
}

TEST_F(WeldSeamRecord, EqualWithinOneHundredthOfAMillimetre) {
    Weld_Geometry x, y;
    Init_Weld_Geometry(&x);
    x.a = 4;
    x.l = 130;
    y = x;
    y.a = 4.009;
    EXPECT_EQ(Weld_Geometry_Equal(&x, &y), 1);
    y.a = 4.02;
    EXPECT_EQ(Weld_Geometry_Equal(&x, &y), 0);
    y = x;
    y.filler_class = 2;
    EXPECT_EQ(Weld_Geometry_Equal(&x, &y), 0);
    EXPECT_EQ(Weld_Geometry_Equal(&x, nullptr), 0);
}

TEST_F(WeldSeamRecord, WrittenGeometryReadsBackEqual) {
    Weld_Geometry g;
    Init_Weld_Geometry(&g);
    g.kind = WELD_PLUG;
    g.a = 12;
    g.e = 1.5;
    g.l = 80;
    g.theta = 75;
    g.d = 20;
    g.hole_length = 50;
    g.full_penetration = 1;
    g.no_crater_deduction = 1;
    g.filler_on = 1;
    g.filler_class = 3;
    g.filler_user_value = 1;
    g.f_u_FM = 612.5;

    FILE* f = tmpfile();
    ASSERT_EQ(Write_Weld_Geometry(f, &g), 0);
    EXPECT_EQ(Contents(f), " 3\n"
                           " 3 12.000000 20.000000 50.000000 1 0 75.000000 80.000000 1 1.500000\n"
                           " 1 3 1 612.500000\n");
    rewind(f);
    Weld_Geometry back;
    Init_Weld_Geometry(&back);
    ASSERT_EQ(Read_Weld_Geometry(f, &back), 0);
    EXPECT_EQ(Weld_Geometry_Equal(&g, &back), 1);
    fclose(f);
}

TEST_F(WeldSeamRecord, OlderBlocksLackTheLaterFields) {
    Weld_Geometry g;
    Init_Weld_Geometry(&g);
    g.filler_on = 1;
    g.filler_class = 2;
    g.f_u_FM = 770;
    g.e = 9;

    FILE* v1 = File_With(" 1\n 0 5.0 0 0 0 0 90.0 120.0 1\n");
    ASSERT_EQ(Read_Weld_Geometry(v1, &g), 0);
    fclose(v1);
    EXPECT_NEAR(g.a, 5.0, 1e-12);
    EXPECT_NEAR(g.l, 120.0, 1e-12);
    EXPECT_EQ(g.no_crater_deduction, 1);
    EXPECT_NEAR(g.e, 0.0, 1e-12);
    EXPECT_EQ(g.filler_on, 1); // the caller's filler fields stay
    EXPECT_EQ(g.filler_class, 2);
    EXPECT_NEAR(g.f_u_FM, 770, 1e-12);

    FILE* v0 = File_With(" 0\n 2 6.0 0 0 1 0 0.0\n");
    ASSERT_EQ(Read_Weld_Geometry(v0, &g), 0);
    fclose(v0);
    EXPECT_EQ(g.kind, WELD_BUTT);
    EXPECT_NEAR(g.l, 0.0, 1e-12);
    EXPECT_EQ(g.no_crater_deduction, 0);
    EXPECT_NEAR(g.e, 0.0, 1e-12);
}

TEST_F(WeldSeamRecord, NewerBlockIsRefusedBeforeAnyField) {
    Weld_Geometry g;
    Init_Weld_Geometry(&g);
    g.a = 3;
    FILE* f = File_With(" 4\n 0 5.0 0 0 0 0 90.0 120.0 1 0.0\n 0 0 0 500.0\n");
    EXPECT_EQ(Read_Weld_Geometry(f, &g), 1);
    fclose(f);
    EXPECT_NEAR(g.a, 3, 1e-12);

    FILE* cut = File_With(" 3\n 0 5.0 0 0\n");
    EXPECT_EQ(Read_Weld_Geometry(cut, &g), 1);
    fclose(cut);
    EXPECT_EQ(Read_Weld_Geometry(nullptr, &g), 1);
    EXPECT_EQ(Write_Weld_Geometry(nullptr, &g), 1);
}

// The program's version check is used when it is installed.
int Refuse_All(int, int) {
    return 0;
}
TEST_F(WeldSeamRecord, InstalledVersionCheckDecides) {
    Weld_Services svc;
    svc.check_data_version = Refuse_All;
    Weld_Set_Services(&svc);
    Weld_Geometry g;
    FILE*         f = File_With(" 3\n 0 5.0 0 0 0 0 90.0 120.0 1 0.0\n 0 0 0 500.0\n");
    EXPECT_EQ(Read_Weld_Geometry(f, &g), 1);
    fclose(f);
}

} // namespace
