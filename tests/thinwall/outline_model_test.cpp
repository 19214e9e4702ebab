// The analysed outline as a section-engine model and its plastic cuts, on
// the plate t = 1 x h = 20 cm along z through the origin and a sharp I:
// closed forms A = t h, I = t h^3 / 12, W_pl,y = t h^2 / 4, W_pl,z = h t^2 / 4,
// and the warping constant of the sharp I, t_f b^3 h_f^2 / 24.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plastic/engine/engine_settings.h"
#include "plastic/engine/section_values.h"
#include "section_fixture.h"
#include "thinwall/outline_masks.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_link.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Outline integrals of a group's polygon (engine units): A, int y, int z,
// int y^2, int y z, int z^2 by the edge formulas of a closed polygon.
struct Polygon_Integrals {
    double A = 0, Sy = 0, Sz = 0, Syy = 0, Syz = 0, Szz = 0;
};
Polygon_Integrals Integrate(const Querschnittsgruppe* g) {
    Polygon_Integrals p;
    for (int i = 0; i < Querschnittsgruppe_Edge_Count(g); ++i) {
        const Querschnittskante* e = Querschnittsgruppe_Edge(g, i);
        const double             y0 = e->start->y, z0 = e->start->z, y1 = e->end->y, z1 = e->end->z;
        const double             c = y0 * z1 - y1 * z0;
        p.A += c / 2;
        p.Sy += c * (y0 + y1) / 6;
        p.Sz += c * (z0 + z1) / 6;
        p.Syy += c * (y0 * y0 + y0 * y1 + y1 * y1) / 12;
        p.Szz += c * (z0 * z0 + z0 * z1 + z1 * z1) / 12;
        p.Syz += c * (2 * y0 * z0 + y0 * z1 + y1 * z0 + 2 * y1 * z1) / 24;
    }
    return p;
}

class OutlineModel : public AnalysedSection {
protected:
    void SetUp() override {
        AnalysedSection::SetUp();
        Section_Engine_Reset();
        DWQB_Reset_Default_Law();
        DWQB_Set_Mask_Engine(DWQB_Outline_Mask_Engine());
        Route(1);
    }
    void TearDown() override {
        Free_Querschnitt(model);
        DWQB_Set_Mask_Engine(nullptr);
        DWQB_Reset_Default_Law();
        Section_Engine_Reset();
        AnalysedSection::TearDown();
    }
    Querschnitt* model = nullptr;
};

TEST_F(OutlineModel, PlateGivesOneLawAndOneClosedGroup) {
    Strip(1.0, 20.0);
    ASSERT_EQ(Analyse(), 0);
    model = DWQB_Build_Section_Model(nullptr);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(Querschnitt_Law_Count(model), 1);
    const Spannungsdehnungslinie* law = Querschnitt_Law(model, 0);
    EXPECT_EQ(law->id, 1);
    EXPECT_EQ(law->type, 2u);
    EXPECT_STREQ(law->name, "DWQB");
    ASSERT_EQ(Querschnitt_Group_Count(model), 1);
    const Querschnittsgruppe* g = Querschnitt_Group(model, 0);
    EXPECT_EQ(g->id, 1);
    EXPECT_EQ(g->kind, kGroup_Area);
    const int edges = Querschnittsgruppe_Edge_Count(g);
    ASSERT_GE(edges, 4);
    // The outline is closed already: the closing edge has length 0.
    const Querschnittskante* closing = Querschnittsgruppe_Edge(g, edges - 1);
    EXPECT_NEAR(
        std::hypot(closing->end->y - closing->start->y, closing->end->z - closing->start->z), 0.0,
        1e-12);
    EXPECT_EQ(Querschnitt_Node_Count(model), edges);

    Section_Values v{};
    ASSERT_EQ(Querschnitt_Section_Values(model, kSelect_All, 2, &v), 1);
    EXPECT_NEAR(v.A, 0.0020, 1e-12);
    EXPECT_NEAR(v.Izz, 1.0 * 20 * 20 * 20 / 12 * 1e-8, 1e-14); // t h^3 / 12 = 666.67 cm^4
    EXPECT_NEAR(v.y_c, 0.0, 1e-12);
    EXPECT_NEAR(v.z_c, 0.0, 1e-12);
}

TEST_F(OutlineModel, ArcPlateFollowsItsFacesChordByChord) {
    // A half circle of radius 10 cm, t = 1 cm: each arc face adds 2 x steps chords.
    DWQB_Add_Node(1, 0, -10);
    DWQB_Add_Node(2, 0, 10);
    DWQB_Line_Data d{};
    d.t_a = d.t_e = 1.0;
    d.rise = 10.0;
    DWQB_Line* line = DWQB_Add_Line(1, 0, 1, 2, &d);
    ASSERT_EQ(Analyse(), 0);
    model = DWQB_Build_Section_Model(nullptr);
    ASSERT_NE(model, nullptr);
    int chords = 0, arcs = 0;
    for (const DWQB_Outline_Edge& e : line->edge) {
        if (!DWQB_Edge_Valid(e)) continue;
        chords += e.steps * 2 > 1 ? e.steps * 2 : 1;
        arcs += e.steps > 1;
    }
    EXPECT_EQ(arcs, 2);
    const Querschnittsgruppe* g = Querschnitt_Group(model, 0);
    EXPECT_EQ(Querschnittsgruppe_Edge_Count(g), chords + 1);
    // pi (r_o^2 - r_i^2) / 2 = pi 10 cm^2, less the chords' segments.
    Section_Values v{};
    ASSERT_EQ(Querschnitt_Section_Values(model, kSelect_All, 1, &v), 1);
    EXPECT_NEAR(v.A * 1e4, kPi * 10.0, 0.01 * kPi * 10.0);
}

TEST_F(OutlineModel, WeldLineGivesALawAndAnEmptyGroup) {
    Strip_With_Weld(1.0, 20.0, 4.0, 0.4);
    ASSERT_EQ(Analyse(), 0);
    model = DWQB_Build_Section_Model(nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Querschnitt_Law_Count(model), 2);
    const Querschnittsgruppe* weld = Querschnitt_Find_Group(model, 2);
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(Querschnittsgruppe_Edge_Count(weld), 0);
    EXPECT_EQ(weld->field.flags, 0);
    ASSERT_NE(Querschnitt_Find_Law(model, 2), nullptr);
    EXPECT_GT(Querschnittsgruppe_Edge_Count(Querschnitt_Find_Group(model, 1)), 0);
}

TEST_F(OutlineModel, BuildBeforeAnyAnalysisFails) {
    EXPECT_EQ(DWQB_Build_Section_Model(nullptr), nullptr);
    const double values[5] = {23.5, 21000, 150, 0.001, 0};
    EXPECT_EQ(DWQB_Build_Section_Mask(values), nullptr);
    EXPECT_EQ(DWQB_Get_Model()->masks.failed[1], 1);
    DWQB_Mask_Cuts cuts;
    EXPECT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 0);
    EXPECT_EQ(DWQB_Get_Model()->masks.failed[0], 1);
}

TEST_F(OutlineModel, WarpingFieldsAreOrthogonalAndCarryTheWarpingConstant) {
    const double b = 10, h = 19.15, tf = 0.85, tw = 0.56; // IPE 200 on its centre lines
    I_Section(b, h, tf, tw);
    ASSERT_EQ(Analyse(), 0);
    model = DWQB_Build_Section_Model(nullptr);
    ASSERT_NE(model, nullptr);
    double f = 0, fy = 0, fz = 0, ff = 0, scale = 0;
    for (int i = 0; i < Querschnitt_Group_Count(model); ++i) {
        const Querschnittsgruppe* g = Querschnitt_Group(model, i);
        const Polygon_Integrals   p = Integrate(g);
        const double              c = g->field.c0, a = g->field.cy, k = g->field.cz;
        EXPECT_EQ(g->field.flags, kStrain_Field_Active);
        f += c * p.A + a * p.Sy + k * p.Sz;
        fy += c * p.Sy + a * p.Syy + k * p.Syz;
        fz += c * p.Sz + a * p.Syz + k * p.Szz;
        ff += c * c * p.A + a * a * p.Syy + k * k * p.Szz + 2 * c * (a * p.Sy + k * p.Sz) +
              2 * a * k * p.Syz;
        scale += std::fabs(c) * p.A;
    }
    EXPECT_NEAR(f / scale, 0.0, 1e-9);
    EXPECT_NEAR(fy / (scale * 0.1), 0.0, 1e-9);
    EXPECT_NEAR(fz / (scale * 0.1), 0.0, 1e-9);
    // m^6 to cm^6; t_f b^3 h_f^2 / 24 = 12988 cm^6.
    const double target = tf * b * b * b * h * h / 24;
    EXPECT_NEAR(ff * 1e12, target, 0.02 * target);
    EXPECT_NEAR(ff * 1e12, V(kDWQB_V_I_Omega), 1e-6 * target);
}

TEST_F(OutlineModel, PlasticCutsOfThePlate) {
    Strip(1.0, 20.0);
    ASSERT_EQ(Analyse(), 0);
    const uint32_t flags = Section_Engine_Get_Flags();
    DWQB_Mask_Cuts cuts;
    ASSERT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 1);
    EXPECT_NEAR(cuts.row[0][0].v[kDWQB_Cut_Modulus], 100.0, 0.1); // t h^2 / 4
    EXPECT_NEAR(cuts.row[0][1].v[kDWQB_Cut_Modulus], 5.0, 0.005); // h t^2 / 4
    EXPECT_NEAR(cuts.row[1][0].v[kDWQB_Cut_Modulus], 100.0, 0.1);
    EXPECT_NEAR(cuts.row[1][1].v[kDWQB_Cut_Modulus], 5.0, 0.005);
    // The zero line of cut 0 runs through the centroid.
    EXPECT_NEAR(cuts.row[0][0].v[4], 0.0, 1e-6);
    EXPECT_NEAR(cuts.row[0][0].v[5], 0.0, 1e-6);
    EXPECT_EQ(Section_Engine_Get_Flags(), flags);
    EXPECT_EQ(Section_Engine_Get_Factors(nullptr), nullptr);
}

TEST_F(OutlineModel, LineRouteGivesNoCuts) {
    Route(0);
    Strip(1.0, 20.0);
    ASSERT_EQ(Analyse(), 0);
    DWQB_Mask_Cuts cuts;
    EXPECT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 0);
    for (const auto& row : cuts.row)
        for (const DWQB_Mask_Cut& c : row) EXPECT_EQ(c.v[kDWQB_Cut_Modulus], -1.0);
}

TEST_F(OutlineModel, FailedSearchLeavesEverythingAsItWas) {
    // A section without groups carries nothing: no limit state is found.
    model = New_Querschnitt(1, 0);
    const Querschnitt_Options options{0x1001, 7, 0.25};
    Querschnitt_Set_Options(model, &options);
    const double factors[4] = {0.5, 1, 1, 1};
    Section_Engine_Set_Factors(factors);
    Section_Engine_Set_Flags(0x40);
    DWQB_Mask_Cut c0, c1;
    DWQB_Mask_Cut_Pair(model, &c0, &c1, 213636.0, 1.5, -2.0, kPi / 2);
    for (const DWQB_Mask_Cut* c : {&c0, &c1}) {
        EXPECT_EQ(c->v[0], 1.5);
        EXPECT_EQ(c->v[1], -2.0);
        EXPECT_EQ(c->v[2], kPi / 2);
        EXPECT_EQ(c->v[kDWQB_Cut_Modulus], -1.0);
        for (int i = 4; i < 11; ++i) EXPECT_EQ(c->v[i], 0.0);
    }
    Querschnitt_Options now;
    Querschnitt_Get_Options(model, &now);
    EXPECT_EQ(now.flags, options.flags);
    EXPECT_EQ(now.word, options.word);
    EXPECT_EQ(now.value, options.value);
    double kept[4];
    ASSERT_NE(Section_Engine_Get_Factors(kept), nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kept[i], factors[i]);
    EXPECT_EQ(Section_Engine_Get_Flags(), 0x40u);
    EXPECT_EQ(model->frame.y0, 0.0);
    EXPECT_EQ(model->frame.angle, 0.0);
}

TEST_F(OutlineModel, DefaultLawIsMadeOncePerRun) {
    // f_d = 235 / 1.1 at the first build; a thicker section later keeps it.
    Strip(1.0, 20.0);
    ASSERT_EQ(Analyse(), 0);
    model = DWQB_Build_Section_Model(nullptr);
    Law_Params first{};
    ASSERT_EQ(DWQB_Default_Law(&first), 1);
    EXPECT_NEAR(first.betaZ + (first.epsu - first.epsZ) * first.steigung, 1000 * 235 / 1.1, 1e-6);
    Free_Querschnitt(model);
    DWQB_Reset_Section();
    Strip(50.0, 200.0);
    ASSERT_EQ(Analyse(), 0);
    model = DWQB_Build_Section_Model(nullptr);
    Law_Params second{};
    ASSERT_EQ(DWQB_Default_Law(&second), 1);
    EXPECT_EQ(second.betaZ, first.betaZ);
}

} // namespace
