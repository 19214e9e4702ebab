// Torsion value of a line with its fillet zones: the open plate in closed
// form, sharp corners, and an L with a root fillet worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/line_torsion.h"
#include "thinwall/plate_outlines.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/winged_edge.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class LineTorsion : public ::testing::Test {
protected:
    void SetUp() override { DWQB_Reset_Model(); }
    void TearDown() override { DWQB_Reset_Model(); }
    // Topology, outlines and the lengths the analysis stores.
    void Build() {
        testing::internal::CaptureStdout();
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
            l->length = std::hypot(l->node_e->y - l->node_a->y, l->node_e->z - l->node_a->z);
    }
    double Torsion(const DWQB_Line* l) {
        double t = -1;
        DWQB_Line_Torsion_With_Fillets(l, &t);
        return t;
    }
};

DWQB_Line_Data Data(double t_a, double t_e) {
    DWQB_Line_Data d{};
    d.t_a = t_a;
    d.t_e = t_e;
    return d;
}

} // namespace

TEST_F(LineTorsion, FreeTaperedLine) {
    // L (t_A + t_E)(t_A^2 + t_E^2) / 12 with L = 5, t from 0.4 to 1.0.
    DWQB_Add_Node(1, 0, 0), DWQB_Add_Node(2, 3, 4);
    DWQB_Line_Data d = Data(0.4, 1.0);
    d.r_al = d.r_ar = 0.3; // free corners rounded: no fillet zone at a free end
    const DWQB_Line* l = DWQB_Add_Line(1, 0, 1, 2, &d);
    Build();
    EXPECT_NEAR(Torsion(l), 5.0 * 1.4 * (0.16 + 1.0) / 12, 1e-14);
    // An arc counts its arc length: the half circle of radius 1, t = 0.2.
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 1, 0), DWQB_Add_Node(2, -1, 0);
    d = Data(0.2, 0.2);
    d.rise = 1.0;
    const DWQB_Line* arc = DWQB_Add_Line(1, 0, 1, 2, &d);
    Build();
    EXPECT_NEAR(Torsion(arc), kPi * 0.2 * 0.2 * 0.2 / 3, 1e-14);
    double t = -1;
    DWQB_Line_Torsion_With_Fillets(nullptr, &t);
    EXPECT_NEAR(t, 0.0, 0.0);
}

TEST_F(LineTorsion, SharpCornersAddNothing) {
    DWQB_Add_Node(1, 0, 10), DWQB_Add_Node(0, 0, 0), DWQB_Add_Node(2, 10, 0);
    const DWQB_Line* down = DWQB_Add_Line_Constant_T(1, 1, 0, 1.0);
    const DWQB_Line* along = DWQB_Add_Line_Constant_T(2, 0, 2, 1.0);
    Build();
    EXPECT_NEAR(Torsion(down), 10.0 / 3, 1e-14);
    EXPECT_NEAR(Torsion(along), 10.0 / 3, 1e-14);
}

TEST_F(LineTorsion, RootFilletZonesOfAnL) {
    // L of two plates of length 10 and t = 1, root fillet r = 2 at the corner.
    // Both zones (E left of the vertical plate, A left of the horizontal one):
    //   face end on the face at 2.5 from the corner, s_f = +-0.5: a = 0.5 x 10/2 = 2.5,
    //   w_f = 2 x 0.5 = 1 (the plate itself);
    //   inner end M = (2.5 - r/sqrt2)(1, 1), partner = the outer mitre (-0.5, -0.5):
    //   w_n = min(|M - partner|, 2 |M|) = sqrt2 (3 - r/sqrt2);
    //   f = the half fillet arc as 40 chords, 40 x 2 r sin(pi/320);
    //   term = (f + a)/12 w (w^2 + d^2/4), w = (w_n + w_f)/2, d = w_f - w_n.
    // The E-end zone (place 6) takes away a/6 x 1 (m = 1, e = 0).
    const double   r = 2.0;
    DWQB_Line_Data d1 = Data(1, 1), d2 = Data(1, 1);
    d1.r_el = r;
    d2.r_al = r;
    DWQB_Add_Node(1, 0, 10), DWQB_Add_Node(0, 0, 0), DWQB_Add_Node(2, 10, 0);
    const DWQB_Line* down = DWQB_Add_Line(1, 0, 1, 0, &d1);
    const DWQB_Line* along = DWQB_Add_Line(2, 0, 0, 2, &d2);
    Build();
    const double a = 2.5, wf = 1.0, wn = std::sqrt(2.0) * (3.0 - r / std::sqrt(2.0));
    const double f = 40 * 2 * r * std::sin(kPi / 320);
    const double w = (wn + wf) / 2, dd = wf - wn;
    const double term = (f + a) / 12 * w * (w * w + dd * dd / 4);
    EXPECT_NEAR(Torsion(along), 10.0 / 3 + term, 1e-9);
    EXPECT_NEAR(Torsion(down), 10.0 / 3 + term - a / 6, 1e-9);
}

TEST_F(LineTorsion, ArcFilletEdgeWithoutStepsIsOneChord) {
    // A hand-made corner edge at A on the right face (place 1): inner end
    // (0, -1), face end (1, -0.5) at s_f = -0.8, an arc of rise 0.3 with no
    // steps; place 8 never written, so w_n = 2 |inner - A| = 2.
    DWQB_Add_Node(1, 0, 0), DWQB_Add_Node(2, 10, 0);
    DWQB_Line* l = DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    l->length = 10;
    l->a_next = l;
    for (auto& e : l->edge) {
        e = DWQB_Outline_Edge{};
        e.flags = kDWQB_Edge_Invalid;
    }
    DWQB_Outline_Edge& e = l->edge[1];
    e.flags = kDWQB_Edge_Set | kDWQB_Edge_Arc | 1u;
    e.y0 = 0, e.z0 = -1, e.y1 = 1, e.z1 = -0.5, e.rise = 0.3, e.s_to = -0.8;
    // a = 0.2 x 5 = 1, w_f = 2 x |(1, -0.5) - (1, 0)| = 1, f = |(1, 0.5)|.
    const double f = std::sqrt(1.25), w = 1.5, dd = -1.0;
    EXPECT_NEAR(Torsion(l), 10.0 / 3 + (f + 1.0) / 12 * w * (w * w + dd * dd / 4), 1e-12);
    // Not valid (0x80000000) or not set: nothing, also at place 6.
    e.flags |= kDWQB_Edge_Invalid;
    l->e_next = l;
    l->edge[6].flags = kDWQB_Edge_Set | kDWQB_Edge_Invalid | 6u;
    EXPECT_NEAR(Torsion(l), 10.0 / 3, 1e-14);
}
