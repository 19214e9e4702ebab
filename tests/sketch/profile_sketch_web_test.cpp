// Stiffeners and web plates in the printout sketch of an I-like section.

#include "sketch/profile_sketch_web.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/plate_data.h"
#include "profiles/profil.h"
#include "sketch/profile_fixtures.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

using Points = std::vector<std::pair<double, double>>;

// The polygons of n points (" 18 n ...") in the order written.
std::vector<Points> Polygons(const std::string& text, int n) {
    std::vector<Points> out;
    for (const std::string& l : Lines_Starting(text, " 18 " + std::to_string(n) + " ")) {
        const auto v = Numbers_Of(l);
        Points     p;
        for (size_t i = 1; i + 1 < v.size(); i += 2) p.emplace_back(v[i], v[i + 1]);
        out.push_back(p);
    }
    return out;
}

// A rolled I of 500 x 200 with a web of 10, flanges of 50 and roots of 15: the
// clear height between the flanges is 400, the web's straight depth 370; the
// web's faces at x = -5 and 5, the flanges' inner faces at y = 50 and 450.
Profil Rolled_I() {
    Profil p;
    p.type = PROFIL_I;
    p.rolled = 1;
    p.h = 500, p.t_w = 10, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 50;
    p.r_o = p.r_u = 15;
    p.d_w = 370;
    return p;
}

Plate_Data Plate(double t, double b, double l) {
    Plate_Data d{};
    d.t = t, d.b = b, d.l = l;
    return d;
}

// The sketch at scale 1 in the test target.
std::string Sketch_Of(Print_Sketch_Params prm) {
    Sketch_Target target;
    prm.scale = 1.0;
    prm.fill_pen = 5;
    prm.line_width = 2;
    Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
    return target.text();
}

Print_Sketch_Params Params_For(const Profil* p) {
    Print_Sketch_Params prm;
    Print_Sketch_Params_Clear(&prm);
    prm.profil = p;
    return prm;
}

void Expect_Point(const std::pair<double, double>& q, double x, double y, double tol = 1e-6) {
    EXPECT_NEAR(q.first, x, tol);
    EXPECT_NEAR(q.second, y, tol);
}

TEST(WebPlateClearance, PlateTwentyLongerAgainstARoundingOf15) {
    double shift = 0, beta = 0;
    Web_Plate_Clearance(370 + 20, 370, 15, 15, &shift, &beta);
    // e = 10, q = 2/3: shift = 15 (1 - cos(asin(2/3))) = 15 (1 - sqrt(5)/3).
    EXPECT_NEAR(shift, 3.82, 0.005);
    EXPECT_NEAR(shift, 15 * (1 - std::sqrt(5.0) / 3), 1e-12);
    EXPECT_NEAR(beta, std::atan2(5, 11.18), 5e-4);
    EXPECT_NEAR(beta, std::atan2(5, 5 * std::sqrt(5.0)), 1e-12);
}

TEST(WebPlateClearance, PlatesThatFitOrReachBeyondTheRounding) {
    double shift = 1, beta = 0;
    Web_Plate_Clearance(370.01, 370, 15, 15, &shift, &beta);
    EXPECT_EQ(shift, 0.0);
    EXPECT_EQ(beta, kPi / 2);
    Web_Plate_Clearance(370 + 30, 370, 15, 0, &shift, &beta); // q = 1
    EXPECT_EQ(shift, 0.0);
    EXPECT_EQ(beta, std::atan2(0.0, 15.0));
    Web_Plate_Clearance(370 + 40, 370, 0, 0, &shift, &beta); // no rounding at all
    EXPECT_EQ(shift, 0.0);
    EXPECT_EQ(beta, std::atan2(-20.0, 0.0));
}

TEST(WebJunctionSizes, RolledAndWelded) {
    double kt = 0, kb = 0;
    Profil p = Rolled_I();
    Web_Junction_Sizes(p, &kt, &kb);
    EXPECT_EQ(kt, 15.0);
    EXPECT_EQ(kb, 15.0);
    p.rolled = 0;
    p.a_o = 5, p.a_u = 9.9995; // min(t_w, t_f) - 0.001 = 9.999
    Web_Junction_Sizes(p, &kt, &kb);
    EXPECT_NEAR(kt, 5 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(kb, 0.0);
    p.a_u = 5;
    p.welded_through_o = 1;
    Web_Junction_Sizes(p, &kt, &kb);
    EXPECT_EQ(kt, 0.0);
    EXPECT_NEAR(kb, 5 * std::sqrt(2.0), 1e-12);
}

TEST(SketchStiffeners, FullHeightSnippedAtTheRoots) {
    // No width and no length: from the web face to the narrower flange's tip
    // over the whole clear height, snipped with 1.5 r_o and 1.5 r_u.
    Profil              p = Rolled_I();
    Plate_Data          s = Plate(10, 0, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.stiffeners = 1;
    prm.stiffener_plate = &s;
    const auto st = Polygons(Sketch_Of(prm), 12);
    ASSERT_EQ(st.size(), 2u);
    const Points& l = st[0];
    Expect_Point(l[0], -100, 50);
    Expect_Point(l[1], -27.5, 50);
    for (int i = 2; i <= 4; ++i)
        EXPECT_NEAR(std::hypot(l[i].first + 5, l[i].second - 50), 22.5, 1e-6);
    Expect_Point(l[5], -5, 72.5);
    Expect_Point(l[6], -5, 427.5);
    for (int i = 7; i <= 9; ++i)
        EXPECT_NEAR(std::hypot(l[i].first + 5, l[i].second - 450), 22.5, 1e-6);
    Expect_Point(l[10], -27.5, 450);
    Expect_Point(l[11], -100, 450);
    Expect_Point(st[1][0], 100, 50);
}

TEST(SketchStiffeners, CornersFollowTheRootRadii) {
    Profil              p = Rolled_I();
    Plate_Data          s = Plate(10, 0, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.stiffeners = 1;
    prm.stiffener_plate = &s;
    prm.stiffener_snip = -1;
    const auto st = Polygons(Sketch_Of(prm), 12);
    ASSERT_EQ(st.size(), 2u);
    const Points& l = st[0];
    Expect_Point(l[1], -20, 50);
    for (int i = 2; i <= 4; ++i)
        EXPECT_NEAR(std::hypot(l[i].first + 20, l[i].second - 65), 15,
                    1e-6); // about the root's centre
    Expect_Point(l[5], -5, 65);
    Expect_Point(l[6], -5, 435);
    for (int i = 7; i <= 9; ++i)
        EXPECT_NEAR(std::hypot(l[i].first + 20, l[i].second - 435), 15, 1e-6);
    Expect_Point(l[10], -20, 450);
    // Both stiffeners mirror-symmetric about the web's centre line.
    for (int i = 0; i < 12; ++i) Expect_Point(st[1][i], -l[i].first, l[i].second);
}

TEST(SketchStiffeners, WeldedCornersAreChamfers) {
    Profil p = Rolled_I();
    p.rolled = 0;
    p.a_o = p.a_u = 5;
    Plate_Data          s = Plate(10, 0, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.stiffeners = 1;
    prm.stiffener_plate = &s;
    prm.stiffener_snip = -1;
    const double k = 5 * std::sqrt(2.0);
    {
        const Points l = Polygons(Sketch_Of(prm), 12)[0];
        for (int i = 1; i <= 4; ++i) Expect_Point(l[i], -5 - k, 50);
        Expect_Point(l[5], -5, 50 + k);
        Expect_Point(l[6], -5, 450 - k);
        for (int i = 7; i <= 10; ++i) Expect_Point(l[i], -5 - k, 450);
    }
    p.welded_through_o = 1; // a sharp top corner
    const Points l = Polygons(Sketch_Of(prm), 12)[0];
    for (int i = 1; i <= 5; ++i) Expect_Point(l[i], -5, 50);
}

TEST(SketchStiffeners, ShortenedStiffeners) {
    Profil              p = Rolled_I();
    Plate_Data          s = Plate(10, 80, 100);
    Print_Sketch_Params prm = Params_For(&p);
    prm.stiffeners = 1;
    prm.stiffener_plate = &s;
    {
        // On the bottom flange: a straight top edge 100 above it.
        const Points l = Polygons(Sketch_Of(prm), 12)[0];
        Expect_Point(l[0], -85, 350);
        for (int i = 1; i <= 5; ++i) EXPECT_NEAR(l[i].second, 350, 1e-9);
        Expect_Point(l[11], -85, 450);
    }
    prm.stiffener_at_top = 1;
    {
        const Points l = Polygons(Sketch_Of(prm), 12)[0];
        for (int i = 6; i <= 11; ++i) EXPECT_NEAR(l[i].second, 150, 1e-9);
        Expect_Point(l[0], -85, 50);
    }
    s.l = 399.95; // counts as the full height
    prm.stiffener_at_top = 0;
    const Points l = Polygons(Sketch_Of(prm), 12)[0];
    Expect_Point(l[0], -85, 50);
    Expect_Point(l[11], -85, 450);
}

TEST(SketchWebPlates, PlateWithoutWidthAgainstTheWeb) {
    // As long as d_w, from t_fo + kt, directly at the web, with fillet welds of
    // leg a sqrt(2) at both ends.
    Profil              p = Rolled_I();
    Plate_Data          w = Plate(12, 0, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.web_plates = 1;
    prm.web_plate = &w;
    prm.web_plate_throat = 4;
    const std::string t = Sketch_Of(prm);
    const auto        plates = Polygons(t, 4);
    ASSERT_EQ(plates.size(), 1u);
    Expect_Point(plates[0][0], -5, 65);
    Expect_Point(plates[0][1], -5, 435);
    Expect_Point(plates[0][2], -17, 435);
    Expect_Point(plates[0][3], -17, 65);
    const auto   welds = Polygons(t, 3);
    const double g = 4 * std::sqrt(2.0);
    ASSERT_EQ(welds.size(), 2u);
    // Above the upper end, between web face and plate end; below the lower end.
    Expect_Point(welds[0][0], -5, 65);
    Expect_Point(welds[0][1], -5, 65 - g);
    Expect_Point(welds[0][2], -5 - g, 65);
    Expect_Point(welds[1][1], -5 - g, 435);
    Expect_Point(welds[1][2], -5, 435 + g);
    // The contact edge again in the outline pen, width 1.
    EXPECT_NE(t.find(" 30\n 52\n50 0 0 0\n 4 1\n 1  -5.000000 65.000000 -5.000000 435.000000\n"),
              std::string::npos);
}

TEST(SketchWebPlates, LongPlateMovesOffTheWebAndOpensItsEndWelds) {
    Profil              p = Rolled_I();
    Plate_Data          w = Plate(12, 370 + 20, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.web_plates = 2;
    prm.web_plate = &w;
    prm.web_plate_throat = 4;
    const std::string t = Sketch_Of(prm);
    const double shift = 15 * (1 - std::sqrt(5.0) / 3), beta = std::atan2(5, 5 * std::sqrt(5.0));
    const auto   plates = Polygons(t, 4);
    ASSERT_EQ(plates.size(), 2u);
    // Centred on the straight depth: from 50 + 15 - 10 = 55, its corner on the rounding.
    Expect_Point(plates[0][0], -5 - shift, 55);
    Expect_Point(plates[0][1], -5 - shift, 445);
    EXPECT_NEAR(std::hypot(-5 - shift + 20, 55 - 65), 15, 1e-9);
    Expect_Point(plates[1][0], 5 + shift, 55);
    // The plate ends short of the flanges: end welds of side a opening to beta.
    const auto welds = Polygons(t, 3);
    ASSERT_EQ(welds.size(), 4u);
    const double x0 = -5 - shift;
    Expect_Point(welds[0][1], x0 - 4, 55);
    Expect_Point(welds[0][2], x0 - 4 * std::cos(beta), 55 - 4 * std::sin(beta));
    Expect_Point(welds[1][2], x0 - 4 * std::cos(beta), 445 + 4 * std::sin(beta));
    Expect_Point(welds[2][1], 5 + shift + 4, 55);
    Expect_Point(welds[2][2], 5 + shift + 4 * std::cos(beta), 55 - 4 * std::sin(beta));
}

TEST(SketchWebPlates, OneOrTwoPlates) {
    Profil              p = Rolled_I();
    Plate_Data          w = Plate(12, 0, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.web_plate = &w;
    prm.web_plates = 1;
    EXPECT_EQ(Polygons(Sketch_Of(prm), 4).size(), 1u);
    prm.web_plates = 2;
    const auto both = Polygons(Sketch_Of(prm), 4);
    ASSERT_EQ(both.size(), 2u);
    Expect_Point(both[1][0], 5, 65);
    Expect_Point(both[1][2], 17, 435);
}

TEST(SketchWebPlates, ButtJoinedThickPlatesShowTheirLargerTrianglesOnThePlateSide) {
    Profil              p = Rolled_I();
    Plate_Data          w = Plate(20, 0, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.web_plates = 2;
    prm.web_plate = &w;
    prm.web_plate_joint = 2;
    const auto welds = Polygons(Sketch_Of(prm), 3);
    ASSERT_EQ(welds.size(), 8u);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const double face = side == 0 ? -5 : 5, out = side == 0 ? -1 : 1;
        for (int k = 0; k < 4; ++k) {
            const Points& tri = welds[4 * side + k];
            const double  leg =
                std::hypot(tri[1].first - tri[0].first, tri[1].second - tri[0].second);
            // The first two of each plate have the plate's thickness and lie in it,
            // the other two the web's and lie in the web.
            EXPECT_NEAR(leg, k < 2 ? 20 : 10, 1e-6);
            for (const auto& q : tri) EXPECT_GE((q.first - face) * out * (k < 2 ? 1 : -1), -1e-9);
        }
    }
}

TEST(SketchWebPlates, TurnedPlateFromFlangeToFlange) {
    Profil              p = Rolled_I();
    Plate_Data          w = Plate(12, 400, 0);
    Print_Sketch_Params prm = Params_For(&p);
    prm.web_plates = 1;
    prm.web_plate = &w;
    prm.web_plate_throat = 4;
    prm.rotation = 90;
    const std::string t = Sketch_Of(prm);
    const auto        plate = Polygons(t, 4).at(0);
    const auto        welds = Polygons(t, 3);
    ASSERT_EQ(welds.size(), 2u);
    // The welds at the plate's outer corners P3 (under the top flange) and P2.
    Expect_Point(welds[0][0], plate[3].first, plate[3].second);
    Expect_Point(welds[1][0], plate[2].first, plate[2].second);
    // Turned a quarter: the top flange's underside y = 50 becomes x = 50.
    EXPECT_NEAR(plate[3].first, 50, 1e-6);
}

} // namespace
