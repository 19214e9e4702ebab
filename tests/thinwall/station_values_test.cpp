// Station values along a line: the six-point polynomial, the values at a
// station with turning, stresses and the Saint-Venant value, the station
// extremes, and the small comparison and counting callbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"
#include "thinwall/station_values.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Line_With_Record {
    DWQB_Line          line{};
    DWQB_Result_Record record{};
    Line_With_Record(double t_a, double t_e) {
        line.t_a = t_a;
        line.t_e = t_e;
        line.result = &record;
        record.line = &line;
        record.kind = kDWQB_Record_Line;
        record.count = 1;
    }
    double* Block() { return record.shear_block; }
};

} // namespace

TEST(SixPointValue, ExactAtTheSixPoints) {
    const double d[4] = {0.3, -1.2, 2.5, 0.7};
    const double fa = -2, fe = 5;
    EXPECT_NEAR(DWQB_Six_Point_Value(fa, fe, -1, d), fa, 0.0);
    EXPECT_NEAR(DWQB_Six_Point_Value(fa, fe, 1, d), fe, 0.0);
    const double s[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(s[k]);
        const double line = ((1 - s[k]) * fa + (1 + s[k]) * fe) / 2;
        EXPECT_NEAR(DWQB_Six_Point_Value(fa, fe, s[k], d), line + d[k], 1e-14);
    }
    // No deviations: the straight line.
    const double zero[4] = {0, 0, 0, 0};
    EXPECT_NEAR(DWQB_Six_Point_Value(fa, fe, 0.37, zero), ((1 - 0.37) * fa + 1.37 * fe) / 2, 1e-15);
}

TEST(SixPointValue, ReproducesAQuintic) {
    // f(s) = s^5 - 2 s^3 + s: its deviations from the chord give it back anywhere.
    auto         f = [](double s) { return std::pow(s, 5) - 2 * s * s * s + s; };
    const double pts[4] = {-0.6, -0.2, 0.2, 0.6};
    double       d[4];
    for (int k = 0; k < 4; ++k) d[k] = f(pts[k]) - ((1 - pts[k]) * f(-1) + (1 + pts[k]) * f(1)) / 2;
    for (double s : {-0.9, -0.33, 0.1, 0.77})
        EXPECT_NEAR(DWQB_Six_Point_Value(f(-1), f(1), s, d), f(s), 1e-14) << s;
}

TEST(LineValuesAt, TurnedByThePrincipalAngle) {
    DWQB_Init_Result_Buffer(); // the base values record
    DWQB_Base_Values()->v[kDWQB_SV_Alpha] = kPi / 6;
    Line_With_Record l(1.0, 1.0);
    l.Block()[kDWQB_S_Eta_A] = l.Block()[kDWQB_S_Eta_E] = 1.0;
    l.Block()[kDWQB_S_Q_T] = 0.25;
    double x[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(DWQB_Line_Values_At(&l.line, kDWQB_Station_Principal, x, 0.3, 0.0, 0), 1);
    EXPECT_NEAR(x[0], std::cos(kPi / 6), 1e-15);
    EXPECT_NEAR(x[1], -std::sin(kPi / 6), 1e-15);
    EXPECT_NEAR(x[2], 0.25, 0.0);
    EXPECT_NEAR(x[4], 1.0, 0.0);
    // Mode 2 takes the given angle only.
    double y[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Values_At(&l.line, 2, y, 0.3, 0.0, 0);
    EXPECT_NEAR(y[0], 1.0, 0.0);
    EXPECT_NEAR(y[1], 0.0, 0.0);
}

TEST(LineValuesAt, StressesAndZeroThickness) {
    Line_With_Record l(0.5, 1.5);
    l.Block()[kDWQB_S_Eta_A] = 2, l.Block()[kDWQB_S_Eta_E] = 2;
    l.Block()[kDWQB_S_Q_T] = 3;
    double x[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Values_At(&l.line, 0, x, 0.0, 0.0, 1); // t(0) = 1
    EXPECT_NEAR(x[0], 2, 0.0);
    EXPECT_NEAR(x[2], 3, 0.0);
    double y[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Values_At(&l.line, 0, y, -1.0, 0.0, 1); // t(-1) = 0.5
    EXPECT_NEAR(y[0], 4, 0.0);
    EXPECT_NEAR(y[4], 2, 0.0);
    // Both thicknesses 0: 1/t stays as the caller set it, the stresses are 0.
    Line_With_Record z(0.0, 0.0);
    z.Block()[kDWQB_S_Eta_A] = z.Block()[kDWQB_S_Eta_E] = 2;
    double w[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Values_At(&z.line, 0, w, 1.0, 0.0, 1);
    EXPECT_NEAR(w[4], 0.0, 0.0);
    EXPECT_NEAR(w[0], 0.0, 0.0);
}

TEST(StationExtremes, ElevenStationsFromAToE) {
    // The eta curve rises linearly from -1 at A to 1 at E, so the stations
    // s = -1, -0.8, ..., 1 are the extreme ones at the ends.
    Line_With_Record l(1.0, 1.0);
    l.Block()[kDWQB_S_Eta_A] = -1, l.Block()[kDWQB_S_Eta_E] = 1;
    l.Block()[kDWQB_S_Zeta_Dev + 1] = 0.5; // a bump at s = -0.2
    double               lo[5], hi[5];
    DWQB_Station_Context c{0, 0, 0, 11, 0.0, lo, hi};
    EXPECT_EQ(DWQB_Station_Extremes(&l.line, kDWQB_Record_Line, &c), 1);
    EXPECT_EQ(c.first, 1);
    EXPECT_NEAR(lo[0], -1, 0.0);
    EXPECT_NEAR(hi[0], 1, 0.0);
    EXPECT_NEAR(hi[1], 0.5, 1e-14); // s = -0.2 is a station
    EXPECT_NEAR(lo[4], 1.0, 0.0);
    // A missing line counts as stations of zeros.
    DWQB_Station_Extremes(nullptr, 0, &c);
    EXPECT_NEAR(lo[4], 0.0, 0.0);
    EXPECT_NEAR(hi[4], 1.0, 0.0);
}

TEST(StationExtremes, OneStationLiesInTheMiddle) {
    Line_With_Record l(1.0, 1.0);
    l.Block()[kDWQB_S_Eta_A] = -1, l.Block()[kDWQB_S_Eta_E] = 3;
    double               lo[5], hi[5];
    DWQB_Station_Context c{0, 0, 0, 1, 0.0, lo, hi};
    DWQB_Station_Extremes(&l.line, kDWQB_Record_Line, &c);
    EXPECT_NEAR(lo[0], 1, 0.0);
    EXPECT_NEAR(hi[0], 1, 0.0);
    DWQB_Station_Context none{0, 0, 0, 0, 0.0, lo, hi};
    DWQB_Station_Extremes(&l.line, kDWQB_Record_Line, &none);
    EXPECT_EQ(none.first, 0);
}

TEST(GeometryCentrePoint, StraightAndArc) {
    DWQB_Line_Geometry g;
    DWQB_Geometry_Set(0, 0, 4, 0, 0, 1, 1, kDWQB_Geometry_Tolerance, &g);
    double y, z;
    DWQB_Geometry_Centre_Point(&g, 0.5, &z, &y);
    EXPECT_NEAR(y, 3, 1e-15);
    EXPECT_NEAR(z, 0, 1e-15);
    // Half circle of radius 1 over the chord (1, 0) -> (-1, 0), bulging to -z.
    DWQB_Geometry_Set(1, 0, -1, 0, 1, 1, 1, kDWQB_Geometry_Tolerance, &g);
    DWQB_Geometry_Centre_Point(&g, 0.0, &z, &y);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, -1, 1e-12);
    DWQB_Geometry_Centre_Point(nullptr, 0.0, &z, nullptr);
    EXPECT_NEAR(z, 0, 0.0);
}

TEST(ItemPosition, CountsAndFlagsTheSoughtItem) {
    DWQB_Line                  a{}, b{}, c{};
    DWQB_Shear_Item            items[3] = {{kDWQB_Item_Chain_Start | kDWQB_Item_A_To_E, &a},
                                           {kDWQB_Item_A_To_E | kDWQB_Item_Chain_End, &b},
                                           {kDWQB_Item_Chain_Start | kDWQB_Item_E_To_A, &c}};
    DWQB_Item_Position_Context ctx{&c, 0, 0};
    int                        result = 1;
    for (auto& it : items)
        if (!(result = DWQB_Item_Position(&it, &ctx))) break;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ctx.counter, -1003);
    EXPECT_EQ(ctx.direction, -1);
    DWQB_Item_Position_Context first{&a, 0, 0};
    DWQB_Item_Position(&items[0], &first);
    EXPECT_EQ(first.counter, 1001);
    EXPECT_EQ(first.direction, 1);
}

TEST(CompareLineAngles, AroundThePivot) {
    // Lines leaving the pivot at 350 and 10 degrees: 10 sorts first; a line
    // ending at the pivot leaves it opposite to its direction.
    DWQB_Node pivot{}, far{};
    DWQB_Line l350{}, l10{}, in{};
    for (DWQB_Line* l : {&l350, &l10}) l->node_a = &pivot, l->node_e = &far;
    l350.geom.angle = 350 * kPi / 180;
    l10.geom.angle = 10 * kPi / 180;
    in.node_a = &far, in.node_e = &pivot, in.geom.angle = 210 * kPi / 180; // leaves at 30
    DWQB_Set_Angle_Pivot(&pivot);
    EXPECT_EQ(DWQB_Compare_Line_Angles(&l10, &l350), -1);
    EXPECT_EQ(DWQB_Compare_Line_Angles(&l350, &l10), 1);
    EXPECT_EQ(DWQB_Compare_Line_Angles(&in, &l10), 1);
    EXPECT_EQ(DWQB_Compare_Line_Angles(&in, &l350), -1);
    EXPECT_EQ(DWQB_Compare_Line_Angles(&l10, &l10), 0);
}

TEST(CompareInts, SortsAndDoesNotOverflow) {
    std::vector<int> v = {5, -3, 2147483647, -2147483647 - 1, 0};
    std::qsort(v.data(), v.size(), sizeof(int), DWQB_Compare_Ints);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    int a = 7, b = 3;
    EXPECT_EQ(DWQB_Compare_Ints(&a, &b), 4);
}

TEST(CountEntries, ItemsWithALine) {
    DWQB_Line       l{};
    DWQB_Shear_Item with{0, &l}, without{0, nullptr};
    int             n = 0;
    EXPECT_EQ(DWQB_Count_Entries(&with, &n), 1);
    EXPECT_EQ(DWQB_Count_Entries(&without, &n), 1);
    EXPECT_EQ(DWQB_Count_Entries(nullptr, &n), 1);
    EXPECT_EQ(n, 1);
}
