// Printout of one weld and of the connection of a single weld: the weld's
// line by kind and form, the new line before the angle, the throat at the
// contact point of a penetrated fillet weld, the filler metal, the plates
// through the shell's plate printout, and the design loading of each load
// mode with totals over the effective length.

#include "weld/weld_seam_printout.h"

#include <gtest/gtest.h>

#include <string>

#include "printout/markup.h"
#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;
using weld_test::Z;

// The shell's plate printout as the tests see it: its arguments on one line.
void Plate_Print_Stand_In(const Weld_Plate* p, FILE* f, int flags, int level, const char* label) {
    Weld_Printf(f, "[t %.1lf, flags %d, level %d, label '%s']\n", p->t, flags, level, label);
}
void Material_Print_Stand_In(const Material_Data* m, FILE* f, int mode, int level,
                             const char* label) {
    Weld_Printf(f, "[material %d, mode %d, level %d, label '%s']\n", m->grade, mode, level, label);
}

class WeldSeamPrintout : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        Install_Capture();
        weld_test::Install_Services();
        Weld_Services svc = Weld_Get_Services();
        svc.plate_print = Plate_Print_Stand_In;
        svc.material_print = Material_Print_Stand_In;
        Weld_Set_Services(&svc);
        Init_Weld_Geometry(&g);
        Init_Weld_Seam(&s);
    }
    void TearDown() override { weld_test::Reset_All(); }

    std::string Line(int side, int form, int no_penetration_line = 0) {
        Print_Weld_Geometry(&g, side, no_penetration_line, 0, Printout(), 0, form);
        return Take();
    }
    Weld_Geometry g;
    Weld_Seam     s;
};

TEST_F(WeldSeamPrintout, PenetrationLineOfARightAngle) {
    // a' = a - e cos(45°) = 5 - 2 * 0.7071 = 3.586 mm; no a'' at a right angle
    g.a = 5;
    g.e = 2;
    EXPECT_PRINTED(Line(0, 0),
                   u8"Kehlnaht, beidseitig, wirks. Nahtdicke a = 5.0 mm\n"
                   u8"Einbrandtiefe e = 2.0 mm  ⇒  Nahtdicke im Kontaktpunkt a' = 3.6 mm\n");
    // a packing plate suppresses it; the short form names nothing
    EXPECT_PRINTED(Line(0, 0, 1), u8"Kehlnaht, beidseitig, wirks. Nahtdicke a = 5.0 mm\n");
    EXPECT_PRINTS_FIRST(Line(0, 1), u8"wirks. Nahtdicke a = 5.0 mm\nEinbrandtiefe");
}

TEST_F(WeldSeamPrintout, PenetrationLineOfAnInclinedJoint) {
    // theta 70: a' = 5 - 2 cos 35° = 3.362, a'' = 5 - 2 cos 55° = 3.853
    g.a = 5;
    g.e = 2;
    g.theta = 70;
    const char8_t* head = u8"Einbrandtiefe e = 2.0 mm  ⇒  Nahtdicke im Kontaktpunkt";
    EXPECT_PRINTS(
        Line(0, 0),
        (std::u8string(head) + u8" a' = 3.4 mm (links),  a'' = 3.9 mm (rechts)\n").c_str());
    EXPECT_PRINTS(Line(1, 0), (std::u8string(head) + u8" a' = 3.4 mm\n").c_str());
    EXPECT_PRINTS(Line(2, 0), (std::u8string(head) + u8" a'' = 3.9 mm\n").c_str());
}

TEST_F(WeldSeamPrintout, AngleOfAFullLengthWeldStartsANewLine) {
    g.a = 4;
    g.l = 100;
    g.no_crater_deduction = 1;
    g.theta = 70;
    const char8_t* first = u8"Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = "
                           u8"100.0 mm (voll ausgeführt),\n";
    EXPECT_PRINTED(Line(0, 0),
                   (std::u8string(first) + u8"Öffnungswinkel θ = 70° / 110°\n").c_str());
    EXPECT_PRINTED(Line(0, 2),
                   (std::u8string(first) + u8"Öffnungswinkel θ = 70° / 110°\n").c_str());
    // form 3 is long but names neither the sides nor the other angle
    EXPECT_PRINTED(Line(0, 3), u8"Kehlnaht, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm "
                               u8"(voll ausgeführt),\nÖffnungswinkel θ = 70°\n");
    // a one-sided weld shows its own angle only
    EXPECT_PRINTS(Line(1, 0), u8", einseitig, ");
    EXPECT_PRINTS(Line(1, 0), u8",\nÖffnungswinkel θ = 70°\n");
    // with end craters the angle stays on the line
    g.no_crater_deduction = 0;
    EXPECT_PRINTED(Line(0, 0), u8"Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = "
                               u8"100.0 mm, Öffnungswinkel θ = 70° / 110°\n");
    // a negative side names no side
    EXPECT_PRINTS_FIRST(Line(-1, 0), u8"Kehlnaht, Nahtdicke a = 4.0 mm");
}

struct KindCase {
    const char*    name;
    Weld_Geometry  g;
    int            side, form;
    const char8_t* text;
};
Weld_Geometry Geometry(int kind, double a, double l, double theta, int full, double d = 0,
                       double hole = 0) {
    Weld_Geometry g;
    Init_Weld_Geometry(&g);
    g.kind = kind;
    g.a = a;
    g.l = l;
    g.theta = theta;
    g.full_penetration = full;
    g.d = d;
    g.hole_length = hole;
    return g;
}
const KindCase kKinds[] = {
    {"slot", Geometry(WELD_SLOT, 5, 0, 90, 0, 20, 60), 0, 0,
     u8"Schlitznaht, Schlitzdurchmesser d = 20.0 mm, Schlitzlänge l = 60.0 mm, "
     u8"Nahtdicke a = 5.0 mm\n"},
    {"plug", Geometry(WELD_PLUG, 12, 0, 90, 0, 20, 0), 0, 0,
     u8"Lochschweißung, Lochdurchmesser d = 20.0 mm, Dicke der Lochschweißung a = 12.0 mm\n"},
    {"plug short", Geometry(WELD_PLUG, 12, 0, 90, 0, 20, 0), 0, 1,
     u8"Dicke der Lochschweißung a = 12.0 mm\n"},
    {"partial butt", Geometry(WELD_BUTT, 6, 150, 60, 0), 1, 0,
     u8"Stumpfnaht (nicht durchgeschweißt, einseitig), Nahtdicke a = 6.0 mm, "
     u8"Nahtlänge l╬\\w╬r = 150.0 mm,\nÖffnungswinkel θ = 60°\n"},
    {"partial butt form 3", Geometry(WELD_BUTT, 6, 0, 90, 0), 0, 3,
     u8"Stumpfnaht (nicht durchgeschweißt), Nahtdicke a = 6.0 mm\n"},
    {"in-line butt", Geometry(WELD_BUTT, 10, 0, 0, 1), 0, 0,
     u8"Stumpfnaht (durchgeschweißt), Stoß\n"},
    {"full butt short", Geometry(WELD_BUTT, 10, 200, 90, 1), 0, 1,
     u8", Nahtlänge l╬\\w╬r = 200.0 mm\n"},
    {"full butt at 60", Geometry(WELD_BUTT, 10, 200, 60, 1), 0, 0,
     u8"Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 200.0 mm, Öffnungswinkel θ = 60° / "
     u8"120°\n"},
    {"other", Geometry(WELD_OTHER, 4, 100, 90, 0), 0, 0, u8", Nahtdicke a = 4.0 mm\n"},
};

TEST_F(WeldSeamPrintout, LineByKind) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.name);
        Print_Weld_Geometry(&c.g, c.side, 0, 0, Printout(), 0, c.form);
        EXPECT_PRINTED(Take(), c.text);
    }
    Print_Weld_Geometry(&g, 0, 0, 0, nullptr, 0, 0);
    Print_Weld_Geometry(nullptr, 0, 0, 0, Printout(), 0, 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldSeamPrintout, FillerMetal) {
    g.a = 4;
    g.filler_on = 1;
    g.filler_class = 1;
    auto filler = [&](int with_filler, int with_strength) {
        Print_Weld_Geometry(&g, 0, 0, with_filler, Printout(), with_strength, 1);
        return Take();
    };
    EXPECT_PRINTED(filler(1, 0), u8"Nahtdicke a = 4.0 mm\nSchweißzusatzwerkstoff bei hochfesten "
                                 u8"Blechen G46\n");
    // the class value as the constructive limits set it
    g.f_u_FM = 530;
    EXPECT_PRINTED(filler(1, 1), u8"Nahtdicke a = 4.0 mm\nSchweißzusatzwerkstoff bei hochfesten "
                                 u8"Blechen G46: Zugfestigkeit f╬\\u,FM╬r = 530.0 N/mm²\n");
    g.filler_user_value = 1;
    g.f_u_FM = 600;
    EXPECT_PRINTED(filler(1, 0), u8"Nahtdicke a = 4.0 mm\nSchweißzusatzwerkstoff bei hochfesten "
                                 u8"Blechen: Zugfestigkeit f╬\\u,FM╬r = 600.0 N/mm²\n");
    EXPECT_PRINTED(filler(0, 1), u8"Nahtdicke a = 4.0 mm\n");
    g.filler_on = 0;
    EXPECT_PRINTED(filler(1, 1), u8"Nahtdicke a = 4.0 mm\n");
}

TEST_F(WeldSeamPrintout, SelectionByForm) {
    const Weld_Geometry butt = Geometry(WELD_BUTT, 6, 0, 90, 0);
    const Weld_Geometry plug = Geometry(WELD_PLUG, 12, 0, 90, 0, 20, 0);
    g.a = 4;
    Print_Weld_Geometry_If(&butt, 0, 0, 0, Printout(), 0, 1);
    EXPECT_EQ(Take(), "");
    Print_Weld_Geometry_If(&g, 0, 0, 0, Printout(), 0, 1);
    EXPECT_PRINTED(Take(), u8"Nahtdicke a = 4.0 mm\n");
    Print_Weld_Geometry_If(&plug, 0, 0, 0, Printout(), 0, 2);
    Print_Weld_Geometry_If(&plug, 0, 0, 0, Printout(), 0, 3);
    EXPECT_EQ(Take(), "");
    Print_Weld_Geometry_If(&butt, 0, 0, 0, Printout(), 0, 3);
    EXPECT_PRINTED(Take(), u8"Stumpfnaht (nicht durchgeschweißt), Nahtdicke a = 6.0 mm\n");
    Print_Weld_Geometry_If(&plug, 0, 0, 0, Printout(), 0, 4);
    EXPECT_PRINTED(Take(), u8"Dicke der Lochschweißung a = 12.0 mm\n");
    Print_Weld_Geometry_If(&g, 0, 0, 0, nullptr, 0, 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldSeamPrintout, HighStrengthFlagWithoutPrintout) {
    s.plate1.material.f_y = 355;
    s.plate2.material.f_y = 460;
    EXPECT_EQ(Print_Weld_Seam(&s, nullptr, 1), 1);
    s.plate2.material.f_y = 459.998; // below 460 - 0.001
    EXPECT_EQ(Print_Weld_Seam(&s, nullptr, 1), 0);
    EXPECT_EQ(Print_Weld_Seam(nullptr, Printout(), 1), 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldSeamPrintout, ConnectionOfAOneSidedFilletWeldUnderForces) {
    s.geometry.a = 5;
    s.plate1.t = 10;
    s.plate2.t = 12;
    s.side = 1;
    s.check = 1;
    s.options = WELD_OPT_ECCENTRICITY;
    s.N_Ed = 100000;   // N
    s.M_p_Ed = 2500;   // N·m
    s.V_s_Ed = -20000; // N
    EXPECT_EQ(Print_Weld_Seam(&s, Printout(), 1), 0);
    EXPECT_PRINTED(Take(), u8"╬HVerbindungsmittel\n{indent 0.30}"
                           u8"Kehlnaht, einseitig, Nahtdicke a = 5.0 mm\n{indent 0.00}"
                           u8"╬HAnschlussbleche\n{indent 0.30}"
                           u8"Blech 1 mit [t 10.0, flags 67, level 1, label '1']\n"
                           u8"Blech 2 mit [t 12.0, flags 67, level 1, label '2']\n{indent 0.00}"
                           u8"╬HNachweise\n{indent 0.30}vereinfachtes Verfahren\n"
                           u8"Bemessungsschnittgrößen im Anschlussblech 2\n{indent 0.60}"
                           u8"Normalkraft  N╬\\Ed╬r = 100.00 kN\n"
                           u8"Biegemoment parallel zur Nahtachse  M╬\\p,Ed╬r = 2.50 kNm\n"
                           u8"Querkraft senkrecht zur Nahtachse  V╬\\s,Ed╬r = -20.00 kN\n"
                           u8"einseitige Schweißnaht (links), Zusatzspannungen aus exzentrischer "
                           u8"Belastung werden berücksichtigt\n{indent 0.30}{indent 0.00}");

    // without the eccentricity only the one side of a two-sided weld is verified
    s.options = WELD_OPT_DIRECTIONAL;
    s.side = 2;
    Print_Weld_Seam(&s, Printout(), 1);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"richtungsbezogenes Verfahren\n");
    EXPECT_PRINTS(out, u8"beidseitige Schweißnaht, Nachweisführung nur für die rechte Seite\n");
}

TEST_F(WeldSeamPrintout, PlugWeldWithMaterialAndWithoutCheck) {
    s.geometry = Geometry(WELD_PLUG, 12, 0, 90, 0, 20, 0);
    s.plate1.t = 12;
    s.plate1.material.grade = 2;
    s.print_material = 1;
    s.check = 1;
    s.V_p_Ed = 30000;
    Print_Weld_Seam(&s, Printout(), 2);
    EXPECT_PRINTS(Take(), u8"╬HAnschlussblech\n{indent 0.30}"
                          u8"Blech 1 mit [t 12.0, flags 64, level 2, label '']\n"
                          u8"[material 2, mode 2, level 2, label '']\n{indent 0.00}"
                          u8"╬HNachweise\n{indent 0.30}"
                          u8"Bemessungsschnittgrößen im Anschlussblech 1\n{indent 0.60}"
                          u8"Querkraft parallel zur Nahtlängsachse  V╬\\p,Ed╬r = 30.00 kN\n"
                          u8"{indent 0.30}{indent 0.00}");
    // without the check flag the printout ends after the plates
    s.check = 0;
    Print_Weld_Seam(&s, Printout(), 2);
    EXPECT_EQ(Take().find("Nachweise"), std::string::npos);
}

TEST_F(WeldSeamPrintout, PackingPlateAndUnavailablePlatePrintout) {
    Weld_Services svc = Weld_Get_Services();
    svc.plate_print = nullptr;
    Weld_Set_Services(&svc);
    s.geometry.a = 4;
    s.packing_plates = 1;
    s.t_p = 4;
    Print_Weld_Seam(&s, Printout(), 1);
    const std::string warn = Markup_Warning();
    const std::string want = Z(u8"Blech 1 mit Blechdaten nicht verfügbar ") + warn + "\n" +
                             Z(u8"Blech 2 mit Blechdaten nicht verfügbar ") + warn + "\n" +
                             Z(u8"Futterblech mit Dicke t╬\\p╬r = 4.0 mm\n");
    const std::string out = Take();
    EXPECT_NE(out.find(want), std::string::npos) << out;
    // a packing plate suppresses the penetration line of the weld
    EXPECT_EQ(out.find("Einbrandtiefe"), std::string::npos);
}

TEST_F(WeldSeamPrintout, ForcesPerLengthAsTotalsOverTheEffectiveLength) {
    // fillet l_w 210, a 5 with end craters: l_e = 210 - 2 * 5 = 200 mm;
    // F_w,Ed = 250000 N/m: 250 N/mm * 200 mm = 50 kN
    s.geometry.a = 5;
    s.geometry.l = 210;
    s.check = 1;
    s.load_mode = WELD_LOAD_PER_LENGTH;
    s.F_w_Ed_given = 250000;
    Print_Weld_Seam(&s, Printout(), 1);
    EXPECT_PRINTS(Take(), u8"vereinfachtes Verfahren\n"
                          u8"Bemessungskraft in der Schweißnaht (je Naht)  F╬\\w,Ed╬r = 50.00 kN\n"
                          u8"{indent 0.00}");
    // no length: per length
    s.geometry.l = 0;
    s.side = 1;
    Print_Weld_Seam(&s, Printout(), 1);
    EXPECT_PRINTS(Take(), u8"Bemessungskraft in der Schweißnaht  F╬\\w,Ed╬r = 250.00 kN/m\n");

    // directional: the three forces, full length without craters 120 mm:
    //   100000 N/m * 120 mm = 12 kN, 50000 N/m -> 6 kN
    s.geometry.l = 120;
    s.geometry.no_crater_deduction = 1;
    s.side = 0;
    s.options = WELD_OPT_DIRECTIONAL;
    s.F_sigma_perp = 100000;
    s.F_tau_perp = 0;
    s.F_tau_par = -50000;
    Print_Weld_Seam(&s, Printout(), 1);
    EXPECT_PRINTS(Take(), u8"Bemessungskräfte in der Schweißnaht (je Naht)\n{indent 0.60}"
                          u8"senkrecht zur Schweißnahtebene  F╬\\Ed╬r(σ╬\\s╬r) = 12.00 kN\n"
                          u8"parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                          u8"F╬\\Ed╬r(τ╬\\p╬r) = -6.00 kN\n{indent 0.30}{indent 0.00}");
}

TEST_F(WeldSeamPrintout, GivenStresses) {
    s.geometry.a = 5;
    s.check = 1;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 123.45;
    Print_Weld_Seam(&s, Printout(), 1);
    EXPECT_PRINTS(Take(), u8"Bemessungsspannung in der Schweißnaht  σ╬\\w,Ed╬r = 123.5 N/mm²\n"
                          u8"{indent 0.00}");
    // directional: a compressive sigma_perp is printed as well
    s.options = WELD_OPT_DIRECTIONAL;
    s.sigma_perp = -50;
    s.tau_perp = 30;
    Print_Weld_Seam(&s, Printout(), 1);
    EXPECT_PRINTS(Take(), u8"Bemessungsspannungen in der Schweißnaht\n{indent 0.60}"
                          u8"senkrecht zur Schweißnahtebene  σ╬\\s,Ed╬r = -50.0 N/mm²\n"
                          u8"senkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                          u8"τ╬\\s,Ed╬r = 30.0 N/mm²\n{indent 0.30}{indent 0.00}");
    // any other load mode only closes the chapter
    s.load_mode = 7;
    Print_Weld_Seam(&s, Printout(), 1);
    const std::string out = Take();
    EXPECT_EQ(out.substr(out.size() - 13), "{indent 0.00}");
}

} // namespace
