// The line cross-section kept for the load combinations of a design run:
// a design that prints nothing takes it and gives every result as the design
// that builds its own; a group with other welds, another profile or plate
// builds its own, and a printed design never takes one.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "weld/weld_group_design.h"
#include "weld/weld_group_work.h"
#include "weld/weld_seam.h"
#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;
using weld_test::Printout;
using weld_test::Take;

class WeldGroupSectionStore : public weld_group_test::Captured_Fixture {};

// N, Nmm: a combination's forces.
struct Forces {
    const char* what;
    double      N, My, Mz, Vy, Vz, Mx;
};
const Forces kForces[] = {
    {"tension", 200e3, 0, 0, 0, 0, 0},
    {"bending and shear", -50e3, 40e6, 0, 0, 120e3, 0},
    {"biaxial", 10e3, 20e6, 8e6, 15e3, 60e3, 0},
    {"torsion", 0, 0, 0, 0, 0, 5e6},
    {"nothing", 0, 0, 0, 0, 0, 0},
    {"far beyond", 4e6, 300e6, 0, 0, 900e3, 0},
};

void Apply(Weld_Group& g, const Forces& f) {
    g.N = f.N;
    g.My = f.My;
    g.Mz = f.Mz;
    g.Vy = f.Vy;
    g.Vz = f.Vz;
    g.Mx = f.Mx;
}

// Every result of the design, and what it returned.
struct Outcome {
    int    rc;
    double U_max, sigma_perp, tau_perp, tau_par, sigma_1_Ed, f_1_d, sigma_2_Ed, f_2_d;
    double sigma_w_x, tau_w_y, tau_w_z, F_w_Ed, F_w_Rd;
    int    not_verified;
    double U_weld[kWeld_Group_Slots];
};

Outcome Design(Weld_Group g, Weld_Group_Section_Store* store) {
    Outcome o{};
    o.rc = Weld_Group_Design(&g, nullptr, 0, 0, 0, 0, store);
    const double v[] = {g.U_max,   g.sigma_perp, g.tau_perp, g.tau_par,   g.sigma_1_Ed,
                        g.f_1_d,   g.sigma_2_Ed, g.f_2_d,    g.sigma_w_x, g.tau_w_y,
                        g.tau_w_z, g.F_w_Ed,     g.F_w_Rd};
    double*      out[] = {&o.U_max,   &o.sigma_perp, &o.tau_perp, &o.tau_par,   &o.sigma_1_Ed,
                          &o.f_1_d,   &o.sigma_2_Ed, &o.f_2_d,    &o.sigma_w_x, &o.tau_w_y,
                          &o.tau_w_z, &o.F_w_Ed,     &o.F_w_Rd};
    for (size_t i = 0; i < sizeof v / sizeof v[0]; ++i) *out[i] = v[i];
    o.not_verified = g.not_verified;
    for (int i = 0; i < kWeld_Group_Slots; ++i) o.U_weld[i] = g.U_weld[i];
    return o;
}

// The same bits: a kept section gives the very numbers of a built one.
void Expect_Same(const Outcome& kept, const Outcome& own) {
    EXPECT_EQ(kept.rc, own.rc);
    EXPECT_EQ(kept.not_verified, own.not_verified);
    const double* a = &kept.U_max;
    const double* b = &own.U_max;
    for (int i = 0; i < 13; ++i) EXPECT_EQ(a[i], b[i]) << "result " << i;
    for (int i = 0; i < kWeld_Group_Slots; ++i) EXPECT_EQ(kept.U_weld[i], own.U_weld[i]) << i;
}

Weld_Group Single_Welds_On(const Profil& p, double a) {
    Weld_Group g;
    All_Round(g, p, a);
    g.all_round = 0;
    g.crater_deduction = 1;
    g.no_symmetry = 0;
    return g;
}

TEST_F(WeldGroupSectionStore, KeptSectionGivesTheResultsOfItsOwn) {
    struct Group_Case {
        const char* what;
        Weld_Group  g;
    };
    Weld_Group ipe;
    All_Round(ipe, Table_I_Section("IPE300", PROFIL_I), 5);
    Weld_Group flat;
    All_Round(flat, Flat_Bar(100, 20), 4);
    Weld_Group tube;
    All_Round(tube, Tube(200, 8), 4);
    Weld_Group butt = ipe;
    butt.kind = WELD_BUTT;
    butt.full_penetration = 1;
    const Group_Case groups[] = {
        {"IPE 300 all round", ipe},
        {"flat bar", flat},
        {"tube", tube},
        {"IPE 300 through-welded butt", butt},
        {"HE 200 A single welds, half model",
         Single_Welds_On(Table_I_Section("HE200A", PROFIL_H), 6)},
    };
    for (const Group_Case& c : groups) {
        SCOPED_TRACE(c.what);
        Weld_Group_Section_Store store;
        for (int pass = 0; pass < 2; ++pass)
            for (const Forces& f : kForces) {
                SCOPED_TRACE(f.what);
                Weld_Group g = c.g;
                Apply(g, f);
                Expect_Same(Design(g, &store), Design(g, nullptr));
            }
    }
}

TEST_F(WeldGroupSectionStore, OtherWeldsProfileOrPlateBuildTheirOwn) {
    Weld_Group base;
    All_Round(base, Table_I_Section("IPE300", PROFIL_I), 5);
    Apply(base, kForces[2]);
    Weld_Group thicker = base;
    for (double& a : thicker.a)
        if (a > 0) a = 7;
    Weld_Group shorter = base;
    shorter.all_round = 0;
    shorter.l[0] = shorter.l[3] = 80;
    Weld_Group other_profile = base;
    other_profile.profil = Table_I_Section("IPE270", PROFIL_I);
    Weld_Group thin_plate = base; // t_1 below the limit of the throat rules
    thin_plate.plate.t = 5;
    Weld_Group moved_centroid = base;
    moved_centroid.profil.z_s += 10;
    const Weld_Group*        sequence[] = {&base,          &thicker,    &base,           &shorter,
                                           &other_profile, &thin_plate, &moved_centroid, &base};
    Weld_Group_Section_Store store;
    for (const Weld_Group* g : sequence) Expect_Same(Design(*g, &store), Design(*g, nullptr));
    // The groups differ in their results: none took another's section.
    EXPECT_NE(Design(thicker, nullptr).U_max, Design(base, nullptr).U_max);
}

TEST_F(WeldGroupSectionStore, RefusedWeldKeepsItsFailureMark) {
    // A web of 2 mm is below the plate thickness of the constructive limits:
    // its welds are dropped and the design of stresses only reports the
    // failure, with the kept section too.
    Weld_Group g;
    All_Round(g, Plain(4, 300, 150, 2, 12), 4);
    g.mode = 0;
    g.N = 100e3;
    const Outcome own = Design(g, nullptr);
    ASSERT_NE(own.rc, 0);
    Weld_Group_Section_Store store;
    for (int i = 0; i < 3; ++i) Expect_Same(Design(g, &store), own);
}

TEST_F(WeldGroupSectionStore, PrintedDesignBuildsItsOwnSection) {
    // The printed limits and the labels belong to the chapter of each
    // combination: the store changes no byte of it.
    Weld_Group g;
    All_Round(g, Table_I_Section("IPE300", PROFIL_I), 5);
    g.all_round = 0;
    g.N = 150e3;
    Weld_Group_Section_Store store;
    Weld_Group               silent = g;
    ASSERT_EQ(Weld_Group_Design(&silent, nullptr, 0, 0, 0, 0, &store), 0);
    Weld_Group printed = g;
    ASSERT_EQ(Weld_Group_Design(&printed, Printout(), 1, 1, 0, 1), 0);
    const std::string own = Take();
    printed = g;
    ASSERT_EQ(Weld_Group_Design(&printed, Printout(), 1, 1, 0, 1, &store), 0);
    const std::string with_store = Take();
    EXPECT_EQ(with_store, own);
    EXPECT_NE(own.find("Naht 1: "), std::string::npos);
}

} // namespace
