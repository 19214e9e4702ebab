// Exact integral tools: polygon edge integrals on the unit square, centre-line
// values of straight and circular pieces against closed forms and quadrature,
// and the sums up the result tree.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "thinwall/result_tree.h"
#include "thinwall/section_integrals.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class SectionIntegrals : public ::testing::Test {
protected:
    void       SetUp() override { DWQB_Reset_Model(); }
    void       TearDown() override { DWQB_Reset_Model(); }
    DWQB_Line* Line(double ya, double za, double ye, double ze, double ta, double te,
                    double rise = 0) {
        static int n = 0;
        ++n;
        DWQB_Add_Node(2 * n, ya, za);
        DWQB_Add_Node(2 * n + 1, ye, ze);
        DWQB_Line_Data d{};
        d.t_a = ta;
        d.t_e = te;
        d.rise = rise;
        return DWQB_Add_Line(n, 0, 2 * n, 2 * n + 1, &d);
    }
};

struct Piece {
    double a, sy, sz, iyy, izz, iyz;
};
Piece Values(const DWQB_Line* l, double s) {
    Piece p;
    DWQB_Line_Piece_Values(l, s, &p.a, &p.sy, &p.sz, &p.iyy, &p.izz, &p.iyz);
    return p;
}

// The same integrals by Simpson's rule along the centre line, t(s) dl.
Piece Quadrature(const DWQB_Line* l, double s_end) {
    const int n = 2000;
    Piece     p{};
    double    h = (s_end + 1.0) / n;
    for (int i = 0; i <= n; ++i) {
        double s = -1.0 + i * h, y, z;
        DWQB_Geometry_Point(s, 0.0, &l->geom, &y, &z);
        double t = 2.0 * (l->geom.half_t + s * l->geom.half_slope);
        double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        w *= h / 3.0 * t * l->geom.length / 2.0;
        p.a += w;
        p.sy += w * y;
        p.sz += w * z;
        p.iyy += w * y * y;
        p.izz += w * z * z;
        p.iyz += w * y * z;
    }
    return p;
}

void Expect_Piece(const Piece& got, const Piece& want, double tol) {
    EXPECT_NEAR(got.a, want.a, tol);
    EXPECT_NEAR(got.sy, want.sy, tol);
    EXPECT_NEAR(got.sz, want.sz, tol);
    EXPECT_NEAR(got.iyy, want.iyy, tol);
    EXPECT_NEAR(got.izz, want.izz, tol);
    EXPECT_NEAR(got.iyz, want.iyz, tol);
}

} // namespace

TEST(EdgeIntegrals, UnitSquareIsExact) {
    const double   sq[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const double   want[10] = {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 6, 0.25};
    DWQB_Integrals ccw{}, cw{};
    int            f1 = 0, f2 = 0;
    for (int i = 0; i < 4; ++i) {
        DWQB_Edge_Integrals(&ccw, &f1, sq[i][0], sq[i][1], sq[i + 1][0], sq[i + 1][1]);
        DWQB_Edge_Integrals(&cw, &f2, sq[4 - i][0], sq[4 - i][1], sq[3 - i][0], sq[3 - i][1]);
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(ccw.v[k], want[k], 1e-15) << "place " << k;
        EXPECT_NEAR(cw.v[k], -want[k], 1e-15) << "place " << k;
    }
    EXPECT_EQ(f1, 1);
    const double ext[4] = {0, 1, 0, 1};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(ccw.v[kDWQB_I_Y_Min + k], ext[k], 0.0);
}

TEST(EdgeIntegrals, ShiftedTriangleAgainstCentroid) {
    // Triangle (2, 1), (5, 1), (2, 3): area 3, centroid (3, 5/3).
    const double   p[4][2] = {{2, 1}, {5, 1}, {2, 3}, {2, 1}};
    DWQB_Integrals b{};
    int            f = 0;
    for (int i = 0; i < 3; ++i)
        DWQB_Edge_Integrals(&b, &f, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
    EXPECT_NEAR(b.v[0], 3.0, 1e-14);
    EXPECT_NEAR(b.v[1], 9.0, 1e-14);
    EXPECT_NEAR(b.v[2], 5.0, 1e-14);
    // I about the centroid of a right triangle with legs 3 (y) and 2 (z): b h^3 / 36.
    EXPECT_NEAR(b.v[5] - 3.0 * 25.0 / 9, 3.0 * 8 / 36, 1e-13);
    EXPECT_NEAR(b.v[3] - 3.0 * 9.0, 2.0 * 27 / 36, 1e-13);
    EXPECT_NEAR(b.v[kDWQB_I_Y_Min], 2.0, 0.0);
    EXPECT_NEAR(b.v[kDWQB_I_Z_Max], 3.0, 0.0);
}

TEST_F(SectionIntegrals, StraightPieces) {
    // 3-4-5 line from (1, 2) to (5, 5), t = 0.5.
    const DWQB_Line* l = Line(1, 2, 5, 5, 0.5, 0.5);
    Piece            none = Values(l, -1.0);
    EXPECT_NEAR(none.a, 0.0, 0.0);
    EXPECT_NEAR(none.iyy, 0.0, 1e-15);
    Piece p = Values(l, 1.0);
    EXPECT_NEAR(p.a, 2.5, 1e-15);
    EXPECT_NEAR(p.sy, 2.5 * 3.0, 1e-14);
    EXPECT_NEAR(p.sz, 2.5 * 3.5, 1e-14);
    // About the midpoint: A L^2 / 12 times the direction cosines (0.8, 0.6).
    EXPECT_NEAR(p.iyy, 2.5 * 9.0 + 2.5 * 25.0 / 12 * 0.64, 1e-13);
    EXPECT_NEAR(p.izz, 2.5 * 12.25 + 2.5 * 25.0 / 12 * 0.36, 1e-13);
    EXPECT_NEAR(p.iyz, 2.5 * 10.5 + 2.5 * 25.0 / 12 * 0.48, 1e-13);
}

TEST_F(SectionIntegrals, TaperedStraightPieceAgainstClosedForm) {
    // Along y from 0 to L with t from tA to tE: A = L (tA + tE) / 2,
    // int y dA = L^2 (tA + 2 tE) / 6, int y^2 dA = L^3 (tA + 3 tE) / 12.
    const double     L = 8, ta = 1, te = 3;
    const DWQB_Line* l = Line(0, 0, L, 0, ta, te);
    Piece            p = Values(l, 1.0);
    EXPECT_NEAR(p.a, L * (ta + te) / 2, 1e-13);
    EXPECT_NEAR(p.sy, L * L * (ta + 2 * te) / 6, 1e-12);
    EXPECT_NEAR(p.iyy, L * L * L * (ta + 3 * te) / 12, 1e-11);
    EXPECT_NEAR(p.sz, 0.0, 1e-15);
    // The first half is the plate from 0 to L/2 with t from 1 to 2.
    Piece h = Values(l, 0.0);
    EXPECT_NEAR(h.a, 4.0 * 1.5, 1e-13);
    EXPECT_NEAR(h.sy, 16.0 * (1 + 4) / 6, 1e-12);
    EXPECT_NEAR(h.iyy, 64.0 * (1 + 6) / 12, 1e-11);
}

TEST_F(SectionIntegrals, HalfCircleAndQuarterCircle) {
    // From (1, 0) to (-1, 0) with rise -1: the upper half of the unit circle.
    const double     t = 0.1;
    const DWQB_Line* l = Line(1, 0, -1, 0, t, t, -1.0);
    Piece            p = Values(l, 1.0);
    EXPECT_NEAR(p.a, t * kPi, 1e-14);
    EXPECT_NEAR(p.sy, 0.0, 1e-14);
    EXPECT_NEAR(p.sz, t * kPi * 2 / kPi, 1e-14); // A R 2/pi along the radius
    EXPECT_NEAR(p.iyy, t * kPi / 2, 1e-14);
    EXPECT_NEAR(p.izz, t * kPi / 2, 1e-14);
    EXPECT_NEAR(p.iyz, 0.0, 1e-14);
    // Up to s = 0 it is the quarter from angle 0 to pi/2.
    Piece q = Values(l, 0.0);
    EXPECT_NEAR(q.a, t * kPi / 2, 1e-14);
    EXPECT_NEAR(q.sy, t, 1e-14);
    EXPECT_NEAR(q.sz, t, 1e-14);
    EXPECT_NEAR(q.iyy, t * kPi / 4, 1e-14);
    EXPECT_NEAR(q.iyz, t / 2, 1e-14);
}

TEST_F(SectionIntegrals, TaperedArcsAgainstQuadrature) {
    const DWQB_Line* lines[] = {Line(2, 1, -1, 4, 0.3, 1.1, 1.7), Line(0, 0, 6, 2, 2.0, 0.5, -1.2),
                                Line(3, 3, 3.001, 5, 1.0, 2.0, 0.01)};
    for (const DWQB_Line* l : lines) {
        for (double s : {-0.999999, -0.4, 0.5, 1.0}) {
            SCOPED_TRACE(testing::Message() << "line " << l->number << " s " << s);
            Expect_Piece(Values(l, s), Quadrature(l, s), 1e-9);
        }
    }
    Piece zero = Values(nullptr, 1.0);
    EXPECT_NEAR(zero.a + zero.iyy, 0.0, 0.0);
}

TEST(SumResultTree, SumsEntriesButWeldAreaAndCellTerm) {
    DWQB_Result_Record  lines[3]{}, part{}, root{};
    DWQB_Result_Record* part_entries[3] = {&lines[0], &lines[1], &lines[2]};
    DWQB_Result_Record* root_entries[1] = {&part};
    for (int i = 0; i < 3; ++i) {
        lines[i].kind = i == 2 ? kDWQB_Record_Weld : kDWQB_Record_Line;
        lines[i].count = 1;
        for (int k = 0; k < 50; ++k) lines[i].integrals.v[k] = (i + 1) * 100 + k;
        lines[i].integrals.v[kDWQB_I_Y_Min] = -1.0 - i; // the weld's extents are the widest
        lines[i].integrals.v[kDWQB_I_Y_Max] = 1.0 + i;
    }
    part.kind = root.kind = kDWQB_Record_Group;
    part.count = 3;
    part.entries = part_entries;
    root.count = 1;
    root.entries = root_entries;
    root.integrals.v[30] = 5; // cleared first
    DWQB_Sum_Result_Tree(&root);
    const double* v = root.integrals.v;
    EXPECT_NEAR(v[0], 100 + 200, 0.0);
    EXPECT_NEAR(v[9], 109 + 209, 0.0);
    EXPECT_NEAR(v[kDWQB_I_Y_Min], -2.0, 0.0);
    EXPECT_NEAR(v[kDWQB_I_Y_Max], 2.0, 0.0);
    EXPECT_NEAR(v[kDWQB_I_Z_Min], 112.0, 0.0);
    EXPECT_NEAR(v[kDWQB_I_T_Max], 215.0, 0.0);
    for (int k : {18, 27, 45, 47, 48, 49}) EXPECT_NEAR(v[k], 600 + 3 * k, 0.0) << "place " << k;
    for (int k : {16, 28, 35, 46}) EXPECT_NEAR(v[k], 0.0, 0.0) << "place " << k;

    DWQB_Sum_Sectorial_Integrals(&root);
    EXPECT_NEAR(part.integrals.v[28], 600 + 3 * 28, 0.0);
    EXPECT_NEAR(v[34], 600 + 3 * 34, 0.0);
}

TEST_F(SectionIntegrals, ShearConstantsReportAJump) {
    DWQB_Line*           l = Line(0, 0, 1, 0, 1, 1);
    DWQB_Shear_Constants r{};
    r.line = l;
    r.param = 0.5;
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(0, 0, 1, 0, -1, 1, &r);
    Apply_Init_Line_Shear_Constants(1, 0, 1, 1, -1, 1, &r);
    std::string quiet = testing::internal::GetCapturedStdout();
    EXPECT_EQ(quiet, "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Apply_Init_Line_Shear_Constants(0, 1, 0, 0, -1, 1, &r), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Apply_Init_Line_Shear_Constants(" + std::to_string(l->number) +
                       ", 0.50): Sprung (1.00e+00)\n    vor (-1.00: 0.00,1.00) --> (1.00: "
                       "0.00,0.00)\n");
    EXPECT_NEAR(r.sums[0], 0.5, 1e-15); // the triangle (0,0), (1,0), (1,1)
}
