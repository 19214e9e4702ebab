// Constructive limits and effective length (EN 1993-1-8 4.3, 4.5.1, 4.5.2 and
// the German annex): the angle clamp, minimum plate thickness by edition, the
// recommended throat rules as warnings, the partial-penetration butt throat,
// the effective-length rule, and the slot and plug rules of one seam.

#include "weld/weld_limits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printout/markup.h"
#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;
using weld_test::Z;

class WeldLimits : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        Install_Capture();
        weld_test::Install_Services();
    }
    void                 TearDown() override { weld_test::Reset_All(); }
    static Weld_Geometry Fillet(double a, double theta = 90) {
        Weld_Geometry g;
        Init_Weld_Geometry(&g);
        g.a = a;
        g.theta = theta;
        return g;
    }
};

TEST_F(WeldLimits, FilletAngleIsClampedBetweenSixtyAndOneHundredTwenty) {
    struct AngleCase {
        double theta, checked;
    };
    const AngleCase kAngles[] = {{45, 60}, {150, 120}, {0, 90}, {75, 75}, {60, 60}, {120, 120}};
    for (const auto& c : kAngles) {
        SCOPED_TRACE(c.theta);
        Weld_Geometry g = Fillet(4, c.theta);
        EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 10, 10, 0, 0, nullptr, 0, "", 0), 0);
        EXPECT_NEAR(g.theta, c.checked, 1e-12);
    }
    // without both plates the angle stays (but 0 still becomes 90)
    Weld_Geometry g = Fillet(4, 45);
    Weld_Check_Constructive_Limits(&g, 0, 10, 0, 0, nullptr, 0, "", 0);
    EXPECT_NEAR(g.theta, 45, 1e-12);
}

TEST_F(WeldLimits, MinimumPlateThicknessByEdition) {
    // 4 mm (3 mm in the newer edition) for every weld but a fully penetrated butt weld
    Weld_Geometry g = Fillet(3);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 3.5, 10, 0, 0, Printout(), 0, "", 0), 1);
    const std::string want = Z(u8"Blechdicke t╬\\1╬r = 3.5 mm < 4.0 mm  ") + Markup_Not_OK() + "\n";
    EXPECT_EQ(Take(), want);
    Set_Check_Context(1);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 3.5, 10, 0, 0, Printout(), 0, "", 0), 0);
    EXPECT_EQ(Take(), "");
    // hollow sections: 2.5 mm, 1.5 mm in the newer edition
    Set_Check_Context(0);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 2.0, 10, 0, 1, nullptr, 0, "", 0), 1);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 3.0, 10, 0, 1, nullptr, 0, "", 0), 0);
    Weld_Geometry butt = Fillet(10);
    butt.kind = WELD_BUTT;
    butt.full_penetration = 1;
    EXPECT_EQ(Weld_Check_Constructive_Limits(&butt, 3.5, 3.5, 0, 0, nullptr, 0, "", 0), 0);
}

std::string g_box;
void        Record_Box(const char* text) {
           g_box = text;
}

TEST_F(WeldLimits, ThinThroatOnlyWarns) {
    // a = 2.5 < 3 mm (EN 1993-1-8 4.5.2(2)): a recommended rule
    Weld_Services svc = Weld_Get_Services();
    svc.message_box = Record_Box;
    Weld_Set_Services(&svc);
    Weld_Geometry g = Fillet(2.5);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 10, 10, 0, 0, Printout(), 1, "", 0), 0);
    const std::string want =
        Z(u8"Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  ") + Markup_EC3_Condition() + "\n";
    EXPECT_EQ(Take(), want);
    EXPECT_EQ(EC3_Condition_Note_Pending, 1);
    EXPECT_EQ(g_box, "Nahtdicke a = 2.5 mm < amin = 3 mm");
}

// Refresh mode shows no message box; the printout and the rule note stay.
TEST_F(WeldLimits, RefreshModeShowsNoBox) {
    Weld_Services svc = Weld_Get_Services();
    svc.message_box = Record_Box;
    Weld_Set_Services(&svc);
    Frame_Set_Refresh_Mode(1);
    g_box.clear();
    Weld_Geometry g = Fillet(2.5);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 10, 10, 0, 0, Printout(), 1, "", 0), 0);
    EXPECT_EQ(g_box, "");
    EXPECT_EQ(EC3_Condition_Note_Pending, 1);
    EXPECT_NE(Take().find(Markup_EC3_Condition()), std::string::npos);
}

TEST_F(WeldLimits, GermanAnnexThroatRules) {
    weld_test::Install_Services(weld_test::Annex_Variant_DE);
    // t_max = 30: a >= 5 mm
    Weld_Geometry g = Fillet(4);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 30, 30, 0, 0, Printout(), 0, "", 0), 0);
    {
        const std::string want = Z(u8"NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 4.0 mm < "
                                   u8"a╬\\min╬r = 5 mm  ") +
                                 Markup_EC3_Condition() + "\n";
        EXPECT_EQ(Take(), want);
    }
    EXPECT_EQ(EC3_Condition_Note_Pending, 1);
    EC3_Condition_Note_Pending = 0;

    // t_max = 16: a_min = sqrt(16) - 0.5 = 3.5 mm; a = 3.4 misses it
    g = Fillet(3.4);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 16, 16, 0, 0, Printout(), 0, "", 0), 0);
    EXPECT_PRINTS_FIRST(Take(), u8"NA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = 3.4 mm < "
                                u8"a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm  ");
    EXPECT_EQ(EC3_Condition_Note_Pending, 1);
    EC3_Condition_Note_Pending = 0;
    g = Fillet(3.5);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 16, 16, 0, 0, Printout(), 0, "", 0), 0);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(EC3_Condition_Note_Pending, 0);

    // t_lo = 8: a_max = 0.7 * 8 = 5.6; a = 6 exceeds it by more than 0.1
    g = Fillet(6);
    Weld_Check_Constructive_Limits(&g, 8, 12, 0, 0, Printout(), 0, "", 0);
    {
        const std::string want =
            Z(u8"Nahtdicke a = 6.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 5.6 mm "
              u8"(Schweißtechnik, s. DIN 18800)  ") +
            Markup_Warning() + "\n";
        EXPECT_EQ(Take(), want);
    }
    EXPECT_EQ(EC3_Condition_Note_Pending, 0); // a hint, no rule
    g = Fillet(5.65);
    Weld_Check_Constructive_Limits(&g, 8, 12, 0, 0, Printout(), 0, "", 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldLimits, ThroatRulesNeedTheAnnex) {
    Weld_Services svc;
    Weld_Set_Services(&svc); // no annex
    Weld_Geometry g = Fillet(2.5);
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 10, 10, 0, 0, Printout(), 0, "", 0), 0);
    const std::string want =
        Z(u8"Nahtdicke: Regeln des nationalen Anhangs nicht verfügbar ") + Markup_Warning() + "\n";
    EXPECT_EQ(Take(), want);
}

// Throat of a partial-penetration butt weld: a <= (t - Delta t) / 2 for two
// welds, a <= t - Delta t for one; Delta t = 3 mm up to t = 15 mm, else 0.2 t
// (one weld: always 0.2 t).
//   two welds, t = 20, in line: Delta t = 4, a <= 16 / 2 = 8.0
//   two welds, t = 12, in line: Delta t = 3, a <= 9 / 2 = 4.5
//   one weld,  t = 20, in line: Delta t = 4, a <= 16
struct ButtCase {
    double t;
    int    one_sided;
    double limit;
};
const ButtCase kButt[] = {{20, 0, 8.0}, {12, 0, 4.5}, {20, 1, 16.0}};

TEST_F(WeldLimits, PartialPenetrationButtThroat) {
    for (const auto& c : kButt) {
        SCOPED_TRACE(c.t);
        Weld_Geometry g = Fillet(c.limit, 0);
        g.kind = WELD_BUTT;
        EXPECT_EQ(Weld_Check_Constructive_Limits(&g, c.t, c.t, c.one_sided, 0, nullptr, 0, "", 0),
                  0);
        g.a = c.limit + 0.01;
        EXPECT_EQ(Weld_Check_Constructive_Limits(&g, c.t, c.t, c.one_sided, 0, nullptr, 0, "", 0),
                  1);
    }
    Weld_Geometry g = Fillet(9, 0);
    g.kind = WELD_BUTT;
    EXPECT_EQ(Weld_Check_Constructive_Limits(&g, 20, 20, 0, 0, Printout(), 0, "", 0), 1);
    const std::string want = Z(u8"nicht durchgeschweißt: Nahtdicke a = 9.0 mm > (t-Δt)/2 = 8.0 mm, "
                               u8"t = 20.0 mm, Δt = 4.0 mm  ") +
                             Markup_Not_OK() + "\n";
    EXPECT_EQ(Take(), want);
}

TEST_F(WeldLimits, EffectiveLength) {
    // fillet l_w = 100, a = 5: l_eff = 100 - 2 * 5 = 90, or 100 when made over its full length
    Weld_Geometry g = Fillet(5);
    g.l = 100;
    EXPECT_NEAR(Weld_Effective_Length(&g, Printout()), 90, 1e-12);
    EXPECT_PRINTED(Take(), u8"wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 90.0 mm\n");
    g.no_crater_deduction = 1;
    EXPECT_NEAR(Weld_Effective_Length(&g, nullptr), 100, 1e-12);
    // slot: 2 (l - d) = 2 (50 - 20) = 60; plug: l = 50
    g.kind = WELD_SLOT;
    g.d = 20;
    g.hole_length = 50;
    EXPECT_NEAR(Weld_Effective_Length(&g, nullptr), 60, 1e-12);
    g.kind = WELD_PLUG;
    EXPECT_NEAR(Weld_Effective_Length(&g, nullptr), 50, 1e-12);
    g.kind = WELD_FILLET;
    g.l = 0;
    EXPECT_NEAR(Weld_Effective_Length(&g, nullptr), 0, 1e-12);
}

TEST_F(WeldLimits, ShortWeldIsNotEffective) {
    // l_eff = 25 < 30 mm; 6 a = 24 <= 25
    const std::string warn = Markup_Warning();
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 4, 25, Printout(), "", 0), 1);
    {
        const std::string want =
            Z(u8"wirksame Nahtlänge l╬\\eff╬r = 25.0 mm < 30 mm  ⇒  statisch nicht wirksam ") +
            warn + "\n";
        EXPECT_EQ(Take(), want);
    }
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 4, 25, Printout(), "", 1), 1);
    EXPECT_PRINTS(Take(), u8"wirksame Nahtlänge l╬\\eff╬r = 25.0 mm > 6╬/.╬ra = 24.0 mm  ");
    // l_eff = 35 >= 30 but < 6 a = 42
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 7, 35, Printout(), "", 0), 1);
    {
        const std::string want =
            Z(u8"wirksame Nahtlänge l╬\\eff╬r = 35.0 mm < 6╬/.╬ra = 42.0 mm  ⇒  "
              u8"statisch nicht wirksam ") +
            warn + "\n";
        EXPECT_EQ(Take(), want);
    }
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 5, 60, Printout(), "", 0), 0);
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_BUTT, 1, 5, 10, Printout(), "", 0), 0);
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_SLOT, 0, 5, 10, Printout(), "", 0), 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldLimits, DefaultGeometryTakesTheFillerOfClassZero) {
    Weld_Geometry g;
    EXPECT_EQ(Default_Weld_Geometry(&g), 0);
    EXPECT_NEAR(g.f_u_FM, 500, 1e-12);
    EXPECT_NEAR(g.a, 4, 1e-12);
    EXPECT_NEAR(g.l, 130, 1e-12);
    EXPECT_EQ(Default_Weld_Geometry(nullptr), 0);
}

class WeldGeometryCheck : public WeldLimits {
protected:
    void SetUp() override {
        WeldLimits::SetUp();
        Init_Weld_Seam(&s);
        s.plate1.t = 10;
        s.plate2.t = 10;
    }
    Weld_Seam s;
};

TEST_F(WeldGeometryCheck, SlotWeldHoleTooNarrow) {
    // slot: d >= 4 t = 16 mm in a 4 mm plate
    s.geometry.kind = WELD_SLOT;
    s.geometry.d = 10;
    s.geometry.hole_length = 40;
    s.geometry.a = 4;
    s.plate1.t = 4;
    s.N_Ed = 10000;
    EXPECT_EQ(Weld_Check_Geometry(&s, Printout(), 0, 0), 1);
    const std::string out = Take();
    {
        const std::string want =
            Z(u8"Lochdurchmesser d = 10.0 mm < 4╬/.╬rt = 16.0 mm  ") + Markup_Not_OK() + "\n";
        EXPECT_NE(out.find(want), std::string::npos) << out;
    }
    EXPECT_PRINTS(out, u8"Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und "
                       u8"M╬\\Ed╬r werden ignoriert\n");
    {
        const std::string want = Z(u8"╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht "
                                   u8"ermittelt werden ") +
                                 Markup_Alarm() + "\n";
        EXPECT_NE(out.find(want), std::string::npos);
    }
    EXPECT_NEAR(s.N_Ed, 0, 1e-12); // slot welds carry shear forces only
    EXPECT_EQ(s.side, 1);
    EXPECT_NEAR(s.l_eff, 60, 1e-12);

    // given stresses stay the loading of the slot weld
    s.geometry.d = 16;
    s.load_mode = WELD_LOAD_STRESSES;
    s.tau_par = 80;
    EXPECT_EQ(Weld_Check_Geometry(&s, nullptr, 0, 0), 0);
    EXPECT_EQ(s.load_mode, WELD_LOAD_STRESSES);
    EXPECT_NEAR(s.tau_par, 80, 1e-12);
}

// Plug welds: t <= 16 mm: a = t; 16 < t < 32: a >= 16; t >= 32: a >= t / 2.
struct PlugCase {
    double t, ok_a, bad_a;
};
const PlugCase kPlug[] = {{20, 16, 15}, {40, 20, 19}, {12, 12, 11}};

TEST_F(WeldGeometryCheck, PlugWeldThickness) {
    s.geometry.kind = WELD_PLUG;
    for (const auto& c : kPlug) {
        SCOPED_TRACE(c.t);
        s.plate1.t = c.t;
        s.geometry.d = c.t + 8; // d >= t + 8 mm
        s.geometry.hole_length = c.t + 8;
        s.geometry.a = c.ok_a;
        EXPECT_EQ(Weld_Check_Geometry(&s, nullptr, 0, 0), 0);
        s.geometry.a = c.bad_a;
        EXPECT_EQ(Weld_Check_Geometry(&s, nullptr, 0, 0), 1);
    }
    s.geometry.d = 20; // below 40 + 8
    s.geometry.a = 20;
    EXPECT_EQ(Weld_Check_Geometry(&s, nullptr, 0, 0), 1);
}

TEST_F(WeldGeometryCheck, FailingPlateOrMissingPlateCheck) {
    s.geometry.a = 4;
    s.geometry.l = 100;
    EXPECT_EQ(Weld_Check_Geometry(&s, Printout(), 0, 0), 0);
    EXPECT_NEAR(s.l_eff, 92, 1e-12);
    Take();
    // the plate check is not there: the plates are not verified
    Weld_Services svc = Weld_Get_Services();
    svc.plate_check = nullptr;
    Weld_Set_Services(&svc);
    EXPECT_EQ(Weld_Check_Geometry(&s, Printout(), 0, 0), 1);
    const std::string alarm = Markup_Alarm();
    const std::string want = Z(u8"Blech 1: Blechprüfung nicht verfügbar ") + alarm + "\n" +
                             Z(u8"Blech 2: Blechprüfung nicht verfügbar ") + alarm + "\n";
    EXPECT_EQ(Take(), want);
    // the caller made the checks (option 0x04): not needed
    s.options = WELD_OPT_NO_LIMITS;
    EXPECT_EQ(Weld_Check_Geometry(&s, nullptr, 0, 0), 0);
}

TEST_F(WeldGeometryCheck, PenetrationDepthIsLimited) {
    // theta 90, a = 5: half the leg v_1 = a / cos 45° - a sin 45° / sin 90° = 5 / sqrt(2) = 3.536;
    // side 0, t_2 = 10: (t_2 - 3) / 2 = 3.5 is smaller
    s.geometry.a = 5;
    s.geometry.l = 100;
    s.geometry.e = 6;
    EXPECT_EQ(Weld_Check_Geometry(&s, nullptr, 0, 0), 0);
    EXPECT_NEAR(s.geometry.e, 3.5, 1e-12);
    s.side = 1;
    s.options = WELD_OPT_ECCENTRICITY;
    s.geometry.e = 6;
    EXPECT_EQ(Weld_Check_Geometry(&s, nullptr, 0, 0), 0);
    EXPECT_NEAR(s.geometry.e, 5 / std::sqrt(2.0), 1e-12);
}

} // namespace
