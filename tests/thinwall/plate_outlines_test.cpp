// Plate outlines: free plates, mitred and filleted corners, collinear plates,
// end cuts, rounded free corners, weld lines, a tube and an arc plate, checked
// by their corner points and by the area their outline polygons enclose.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thinwall/plate_outlines.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_integrals.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/winged_edge.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class PlateOutlines : public ::testing::Test {
protected:
    void SetUp() override { DWQB_Reset_Model(); }
    void TearDown() override { DWQB_Reset_Model(); }

    void       Node(int n, double y, double z) { DWQB_Add_Node(n, y, z); }
    DWQB_Line* Line(int n, int a, int e, DWQB_Line_Data d, int type = 0) {
        return DWQB_Add_Line(n, type, a, e, &d);
    }
    DWQB_Line* Plate(int n, int a, int e, double t) { return DWQB_Add_Line_Constant_T(n, a, e, t); }

    // Topology and outlines; returns the messages.
    std::string Build() {
        testing::internal::CaptureStdout();
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        return testing::internal::GetCapturedStdout();
    }
};

DWQB_Line_Data Data(double t, double rise = 0) {
    DWQB_Line_Data d{};
    d.t_a = d.t_e = t;
    d.rise = rise;
    return d;
}

// The area integrals of a line's outline polygon, arcs followed by their chords.
DWQB_Integrals Outline_Integrals(const DWQB_Line* l) {
    DWQB_Integrals b{};
    int            first = 0;
    for (const DWQB_Outline_Edge& e : l->edge) {
        if (!DWQB_Edge_Valid(e)) continue;
        int    m = DWQB_Edge_Chords(e);
        double y0, z0;
        DWQB_Line_Point(-1.0, &e, &y0, &z0);
        for (int k = 1; k <= m; ++k) {
            double y1, z1;
            DWQB_Line_Point(k == m ? 1.0 : -1.0 + 2.0 * k / m, &e, &y1, &z1);
            DWQB_Edge_Integrals(&b, &first, y0, z0, y1, z1);
            y0 = y1;
            z0 = z1;
        }
    }
    return b;
}

// Area by which n chords over an arc of radius r and opening angle phi fall
// short of the arc: n r^2 / 2 (delta - sin delta), delta = phi / n.
double Chord_Shortfall(double r, double phi, int n) {
    double delta = phi / n;
    return n * r * r / 2 * (delta - std::sin(delta));
}

double Section_Area() {
    double a = 0;
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        a += Outline_Integrals(l).v[0];
    return a;
}

// Every line's outline is closed: each edge starts where the one before ended.
void Expect_Closed_Outlines() {
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
        for (int k = 0; k < 10; ++k) {
            const DWQB_Outline_Edge &e = l->edge[k], &n = l->edge[(k + 1) % 10];
            ASSERT_TRUE(e.flags & kDWQB_Edge_Set) << "line " << l->number << " edge " << k;
            EXPECT_NEAR(e.y1, n.y0, 1e-9) << "line " << l->number << " edge " << k;
            EXPECT_NEAR(e.z1, n.z0, 1e-9) << "line " << l->number << " edge " << k;
        }
    }
}

void Expect_Point(const DWQB_Outline_Edge& e, bool end, double y, double z, double tol = 1e-9) {
    EXPECT_NEAR(end ? e.y1 : e.y0, y, tol);
    EXPECT_NEAR(end ? e.z1 : e.z0, z, tol);
}

} // namespace

TEST_F(PlateOutlines, FreePlateIsItsRectangle) {
    Node(1, 0, 0), Node(2, 10, 0);
    DWQB_Line* l = Plate(1, 1, 2, 1.0);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    DWQB_Integrals b = Outline_Integrals(l);
    EXPECT_NEAR(b.v[0], 10.0, 1e-12); // t L
    EXPECT_NEAR(b.v[1], 50.0, 1e-12);
    EXPECT_NEAR(b.v[5], 10.0 / 12, 1e-12); // L t^3 / 12
    EXPECT_NEAR(b.v[kDWQB_I_Z_Min], -0.5, 0.0);
    // Edge 0 runs from node A to the right face; the corner edges are empty.
    Expect_Point(l->edge[0], false, 0, 0);
    Expect_Point(l->edge[0], true, 0, -0.5);
    EXPECT_EQ(l->edge[1].flags, kDWQB_Edge_Set | kDWQB_Edge_Invalid | 1u);
    EXPECT_EQ(l->edge[2].flags, kDWQB_Edge_Set | 2u);
    EXPECT_EQ(l->edge[2].owner, l);
    EXPECT_EQ(l->edge[4].flags, kDWQB_Edge_Set | 4u); // a free end: not joined
    Expect_Point(l->edge[7], false, 10, 0.5);
}

TEST_F(PlateOutlines, TaperedPlateArea) {
    Node(1, 0, 0), Node(2, 6, 8);
    DWQB_Line_Data d = Data(0.0);
    d.t_a = 1.0;
    d.t_e = 3.0;
    DWQB_Line* l = Line(1, 1, 2, d);
    EXPECT_EQ(Build(), "");
    EXPECT_NEAR(Outline_Integrals(l).v[0], 10.0 * 2.0, 1e-12); // L (t_A + t_E) / 2
}

TEST_F(PlateOutlines, LCornerIsMitred) {
    // Line 1 runs down the y = 0 axis to the corner, line 2 along z = 0 from it.
    Node(1, 0, 10), Node(0, 0, 0), Node(2, 10, 0);
    DWQB_Line* down = Plate(1, 1, 0, 1.0);
    DWQB_Line* along = Plate(2, 0, 2, 1.0);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    // Outer faces (right of both) meet at the mitre point, inner faces at the inner corner.
    EXPECT_EQ(down->edge[3].flags & ~kDWQB_Edge_Place, kDWQB_Edge_Set | kDWQB_Edge_Invalid);
    Expect_Point(down->edge[4], false, -0.5, -0.5);
    Expect_Point(down->edge[4], true, 0, 0);
    Expect_Point(along->edge[0], true, -0.5, -0.5);
    Expect_Point(along->edge[9], false, 0.5, 0.5);
    Expect_Point(down->edge[5], true, 0.5, 0.5);
    EXPECT_NE(down->edge[4].flags & kDWQB_Edge_Joined, 0u);
    EXPECT_NEAR(down->edge[2].s_to, 1.1, 1e-12); // the face reaches the mitre, 0.5 beyond E
    EXPECT_NEAR(Section_Area(), 20.0, 1e-12);    // t (L1 + L2)
}

TEST_F(PlateOutlines, LCornerWithRootFillet) {
    // Radius 2t at the re-entrant corner: left at E of line 1, left at A of line 2.
    const double r = 2.0;
    Node(1, 0, 10), Node(0, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d1 = Data(1.0), d2 = Data(1.0);
    d1.r_el = r;
    d2.r_al = r;
    DWQB_Line* down = Line(1, 1, 0, d1);
    DWQB_Line* along = Line(2, 0, 2, d2);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    // Tangent points r beyond the inner corner; the arc is split at its middle.
    const double mid = 2.5 - r / std::sqrt(2.0);
    Expect_Point(along->edge[8], false, 2.5, 0.5);
    Expect_Point(along->edge[8], true, mid, mid);
    Expect_Point(down->edge[6], false, mid, mid);
    Expect_Point(down->edge[6], true, 0.5, 2.5);
    EXPECT_NE(down->edge[6].flags & kDWQB_Edge_Arc, 0u);
    EXPECT_GT(down->edge[6].rise, 0.0); // bulges into the corner
    EXPECT_EQ(down->edge[6].steps, 20);
    // The convex side stays sharp; the fillet adds r^2 (1 - pi/4), and its
    // polygon of 2 x 40 chords the segments between chords and arc.
    Expect_Point(down->edge[4], false, -0.5, -0.5);
    EXPECT_NEAR(Section_Area(), 20.0 + r * r * (1 - kPi / 4) + Chord_Shortfall(r, kPi / 2, 80),
                1e-10);
}

TEST_F(PlateOutlines, DifferentRadiiTakeTheirMean) {
    Node(1, 0, 10), Node(0, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d1 = Data(1.0), d2 = Data(1.0);
    d1.r_el = 5.0;
    d2.r_al = 3.0;
    Line(1, 1, 0, d1);
    DWQB_Line* along = Line(2, 0, 2, d2);
    EXPECT_EQ(Build(), "_Line_Outline(2->1): rad_l = 3.000 != rad_r = 5.000\n");
    Expect_Point(along->edge[8], false, 4.5, 0.5); // radius 4
    EXPECT_NEAR(Section_Area(), 20.0 + 16 * (1 - kPi / 4) + Chord_Shortfall(4, kPi / 2, 80), 1e-10);
}

TEST_F(PlateOutlines, ConvexRounding) {
    // Radii on the outer faces: right at E of line 1, right at A of line 2.
    const double r = 0.8;
    Node(1, 0, 10), Node(0, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d1 = Data(1.0), d2 = Data(1.0);
    d1.r_er = r;
    d2.r_ar = r;
    DWQB_Line* down = Line(1, 1, 0, d1);
    Line(2, 0, 2, d2);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    Expect_Point(down->edge[3], false, -0.5, -0.5 + r);
    EXPECT_LT(down->edge[3].rise, 0.0); // bulges outwards
    EXPECT_NEAR(Section_Area(), 20.0 - r * r * (1 - kPi / 4) - Chord_Shortfall(r, kPi / 2, 80),
                1e-10);
}

TEST_F(PlateOutlines, CollinearPlatesAreCutSquare) {
    Node(1, 0, 0), Node(2, 5, 0), Node(3, 10, 0);
    DWQB_Line* a = Plate(1, 1, 2, 1.0);
    DWQB_Line* b = Plate(2, 2, 3, 1.0);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    Expect_Point(a->edge[4], false, 5, -0.5);
    Expect_Point(b->edge[0], true, 5, -0.5);
    Expect_Point(a->edge[5], true, 5, 0.5);
    EXPECT_NEAR(Section_Area(), 10.0, 1e-12);
}

TEST_F(PlateOutlines, SquareTubeArea) {
    // Closed square of side b = 10 and wall t = 0.5: (b + t)^2 - (b - t)^2 = 4 b t.
    Node(1, 0, 0), Node(2, 10, 0), Node(3, 10, 10), Node(4, 0, 10);
    Plate(1, 1, 2, 0.5), Plate(2, 2, 3, 0.5), Plate(3, 3, 4, 0.5), Plate(4, 4, 1, 0.5);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    EXPECT_NEAR(Section_Area(), 20.0, 1e-12);
    DWQB_Integrals b{};
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        b.v[5] += Outline_Integrals(l).v[5];
    // I about z = 0 of the tube: the hollow square about its centre line shifted by 5.
    const double io = std::pow(10.5, 4) / 12, ii = std::pow(9.5, 4) / 12;
    EXPECT_NEAR(b.v[5], io - ii + 20.0 * 25.0, 1e-9);
}

TEST_F(PlateOutlines, HalfCircleArcPlate) {
    // Arc from (1, 0) to (-1, 0) bulging to +z, R = 1, t = 0.2: the outline is a
    // polygon of 40 chords on each face, n/2 (Ro^2 - Ri^2) sin(pi / n).
    Node(1, 1, 0), Node(2, -1, 0);
    DWQB_Line* l = Line(1, 1, 2, Data(0.2, -1.0));
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    EXPECT_EQ(l->edge[2].flags, kDWQB_Edge_Set | kDWQB_Edge_Arc | 2u);
    const double n = 40;
    EXPECT_NEAR(Outline_Integrals(l).v[0], n / 2 * (1.21 - 0.81) * std::sin(kPi / n), 1e-12);
    EXPECT_NEAR(Outline_Integrals(l).v[0], 0.2 * kPi, 0.2 * kPi * 2e-3);
}

TEST_F(PlateOutlines, EndCutAtAFreeEnd) {
    Node(1, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d = Data(1.0);
    d.angle_e = 0.5;
    DWQB_Line* l = Line(1, 1, 2, d);
    EXPECT_EQ(Build(), "");
    // The cut through E at 0.5 rad meets the faces 0.5 tan(0.5) beyond and before E.
    const double off = 0.5 * std::tan(0.5);
    EXPECT_NEAR(l->edge[2].s_to, 1 + off / 5, 1e-9);
    EXPECT_NEAR(l->edge[7].s_from, 1 - off / 5, 1e-9);
    Expect_Point(l->edge[4], false, 10 + off, -0.5, 1e-9);
    EXPECT_NEAR(Outline_Integrals(l).v[0], 10.0, 1e-9);
}

TEST_F(PlateOutlines, EndCutParallelToTheFaceIsReported) {
    Node(1, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d = Data(1.0);
    d.angle_e = kPi / 2; // the cut would run along the plate
    DWQB_Line*  l = Line(1, 1, 2, d);
    std::string out = Build();
    EXPECT_NE(
        out.find("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 2, Rot = "
                 "1.571, Linie 1\n_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n"),
        std::string::npos)
        << out;
    EXPECT_NEAR(l->edge[2].s_to, 1.0, 0.0); // the end stays square
    EXPECT_NEAR(Outline_Integrals(l).v[0], 10.0, 1e-12);
}

TEST_F(PlateOutlines, LargeFreeCornerRadiusFoldsTheCapBack) {
    // Left face at A rounded with r = 0.8 > t/2: the rounding reaches past node A
    // on the cap, and edge 9 shrinks to nothing.
    const double r = 0.8;
    Node(1, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d = Data(1.0);
    d.r_al = r;
    DWQB_Line* l = Line(1, 1, 2, d);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    Expect_Point(l->edge[8], false, r, 0.5);
    Expect_Point(l->edge[8], true, 0, 0.5 - r);
    Expect_Point(l->edge[9], false, 0, 0.5 - r);
    Expect_Point(l->edge[9], true, 0, 0.5 - r);
    Expect_Point(l->edge[0], false, 0, 0.5 - r);
    // One quarter arc of 40 chords.
    EXPECT_NEAR(Outline_Integrals(l).v[0],
                10.0 - r * r * (1 - kPi / 4) - Chord_Shortfall(r, kPi / 2, 40), 1e-10);
}

TEST_F(PlateOutlines, WeldLineIsIgnoredByItsNeighbours) {
    Node(1, 0, 10), Node(0, 0, 0), Node(2, 10, 0), Node(3, 5, 5);
    DWQB_Line* down = Plate(1, 1, 0, 1.0);
    DWQB_Line* along = Plate(2, 0, 2, 1.0);
    DWQB_Line* weld = Line(3, 0, 3, Data(0.4), 1);
    EXPECT_EQ(Build(), "");
    Expect_Closed_Outlines();
    Expect_Point(along->edge[9], false, 0.5, 0.5); // the same inner corner as without it
    Expect_Point(down->edge[5], true, 0.5, 0.5);
    EXPECT_NEAR(weld->edge[2].s_from, -1.0, 0.0); // square ends
    EXPECT_NEAR(weld->edge[2].s_to, 1.0, 0.0);
    EXPECT_NE(weld->edge[0].flags & kDWQB_Edge_Joined, 0u);
}

TEST_F(PlateOutlines, FacesThatDoNotMeetFallBackToTheBisector) {
    // Line 2 is a half circle of radius 1 whose right face (radius 0.4) never
    // reaches the right face z = -0.5 of line 1.
    Node(1, -10, 0), Node(0, 0, 0), Node(2, 2, 0);
    DWQB_Line* l1 = Plate(1, 1, 0, 1.0);
    DWQB_Line* l2 = Line(2, 0, 2, Data(1.2, 1.0));
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Line_Outline(DWQB_Get_Model()->first_node->next, l1, kDWQB_Code_Right, &l1->edge[3],
                  &l1->edge[4], l2, kDWQB_Code_Right, &l2->edge[0], &l2->edge[1]);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(
        out.rfind("_Line_Outline: Schnittpunkt nicht gefunden: Knoten 0, Linien 1 und 2\n", 0), 0u)
        << out;
    // The cut runs through the node at right angles to T1 + T2, the tangents
    // divided by the line lengths: T1 = (5, 0) / 10, T2 = (0, 0.4 pi/2) / pi;
    // it meets line 1's face z = -0.5 at y = 0.5 x 0.2 / 0.5.
    Expect_Point(l1->edge[4], false, 0.2, -0.5, 1e-9);
}

TEST(IntersectCurves, CrossingLines) {
    DWQB_Line_Geometry a, b;
    DWQB_Geometry_Set(0, 0, 4, 4, 0, 0, 0, 0.001, &a);
    DWQB_Geometry_Set(0, 4, 4, 0, 0, 0, 0, 0.001, &b);
    DWQB_Set_Intersect_Context(&a, &b, 0, 0);
    double s1 = 9, s2 = 9;
    EXPECT_EQ(DWQB_Intersect_Curves(&s1, &s2, -1, 0.8), 1);
    EXPECT_NEAR(s1, 0.0, 1e-5);
    EXPECT_NEAR(s2, 0.0, 1e-5);
    // Parallel lines never meet.
    DWQB_Geometry_Set(0, 1, 4, 5, 0, 0, 0, 0.001, &b);
    DWQB_Set_Intersect_Context(&a, &b, 0, 0);
    EXPECT_EQ(DWQB_Intersect_Curves(&s1, &s2, 0, 0), 0);
}
