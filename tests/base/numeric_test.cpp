#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RoundCase {
    double x;
    int    n;
    double expect;
};

TEST(RoundDecimals, HalvesRoundUpwardsInExtendedPrecision) {
    const RoundCase cases[] = {
        {2.675, 2, 2.67},   // the double 2.675 lies below the half (double arithmetic gives 2.68)
        {0.125, 2, 0.13},   // exact half, upwards
        {-0.125, 2, -0.12}, // upwards is towards zero for negatives
        {-2.5, 0, -2.0},     {2.5, 0, 3.0},      {7.0, 0, 7.0},
        {1.23456, 3, 1.235}, {-0.00004, 4, 0.0}, {123456.789, 1, 123456.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " at " << c.n);
        EXPECT_DOUBLE_EQ(Round_Decimals(c.x, c.n), c.expect);
    }
}

TEST(RoundDecimals, ManyDecimalsGoThroughPrinting) {
    // 0.1234567890123456 + 1e-21 printed with 15 decimals.
    EXPECT_DOUBLE_EQ(Round_Decimals(0.1234567890123456, 15), 0.123456789012346);
    EXPECT_DOUBLE_EQ(Round_Decimals(2.0, 20), 2.0);
    EXPECT_DOUBLE_EQ(Round_Decimals(-1.5, 400), -1.5);
}

TEST(RoundDecimals, NegativeDecimalsRoundToTensAndHundreds) {
    EXPECT_DOUBLE_EQ(Round_Decimals(1234.5, -2), 1200.0);
    EXPECT_DOUBLE_EQ(Round_Decimals(1250.0, -2), 1300.0);
    EXPECT_DOUBLE_EQ(Round_Decimals(-150.0, -2), -100.0);
    EXPECT_DOUBLE_EQ(Round_Decimals(44.0, -1), 40.0);
}

TEST(RealsEqual, UsesTheTolerance) {
    EXPECT_TRUE(Reals_Equal(1.000001, 1.000009));
    EXPECT_FALSE(Reals_Equal(1.0, 1.00002));
    EXPECT_TRUE(Reals_Equal(1.0, 1.05, 0.1));
}

struct DivideCase {
    double a, b;
    int    n;
    double expect;
};

TEST(SafeDivide, GuardsDivisorsThatRoundToZero) {
    const DivideCase cases[] = {
        {5.0, 1e-12, 10, 1e100},  {-5.0, 0.0, 3, -1e100}, {0.0, 0.0, 3, 1e100},
        {6.0, 3.0, 10, 2.0},      {6.0, -3.0, 3, -2.0},   {1.0, 0.0004, 3, 1e100},
        {1.0, 0.0005, 3, 2000.0}, // 0.0005 rounds up to 0.001 at 3 decimals
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " at " << c.n);
        EXPECT_DOUBLE_EQ(Safe_Divide(c.a, c.b, c.n), c.expect);
    }
    EXPECT_DOUBLE_EQ(Safe_Divide_10(1.0, 1e-11), 1e100);
    EXPECT_DOUBLE_EQ(Safe_Divide_10(1.0, 1e-10), 1e10);
}

TEST(Power, SquareZeroAndPow) {
    EXPECT_DOUBLE_EQ(Power(3.0, 2.0), 9.0);
    EXPECT_DOUBLE_EQ(Power(2.0, 0.5), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(Power(0.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(Power(-2.0, 3.0), 0.0);
}

TEST(MinMax, ScansTakeTheFirstOnTies) {
    const double v[] = {3.0, 7.0, 7.0, 1.0, 1.0};
    EXPECT_EQ(Index_Of_Min_Max(3, v, 1), 1);
    EXPECT_EQ(Index_Of_Min_Max(5, v, 0), 3);
    EXPECT_EQ(Index_Of_Min_Max(1, v, 1), 0);
    EXPECT_EQ(Index_Of_Max(5, v), 1);
    EXPECT_EQ(Index_Of_Min(5, v), 3);
    EXPECT_DOUBLE_EQ(Max_Of(5, v), 7.0);
    EXPECT_DOUBLE_EQ(Min_Of(5, v), 1.0);
    EXPECT_DOUBLE_EQ(Max_Of(0, v), -1e100);
    EXPECT_DOUBLE_EQ(Min_Of(0, v), 1e100);
    EXPECT_EQ(Index_Of_Max(0, v), -1);
    EXPECT_EQ(Index_Of_Min(-1, v), -1);
}

// Arguments 0, 10, 20 with values 0, 100, 400.
const double kTable[] = {0.0, 0.0, 10.0, 100.0, 20.0, 400.0};

struct InterpCase {
    double x;
    int    extrapolate;
    double expect;
};

TEST(TableInterpolate, InsideAndOutsideTheArguments) {
    const InterpCase cases[] = {
        {15.0, 0, 250.0}, {25.0, 0, 400.0}, {25.0, 1, 550.0}, {-5.0, 0, 0.0},
        {-5.0, 1, -50.0}, {10.0, 0, 100.0}, {0.0, 0, 0.0},    {20.000001, 0, 400.00003},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " extrapolate " << c.extrapolate);
        EXPECT_NEAR(Table_Interpolate(kTable, 3, 2, c.x, 0, 1, c.extrapolate), c.expect, 1e-9);
    }
}

TEST(TableInterpolate, DescendingArgumentsAndOtherColumns) {
    // Rows of stride 3: value, unused, argument; arguments descend 20, 10, 0.
    const double t[] = {400.0, -1.0, 20.0, 100.0, -1.0, 10.0, 0.0, -1.0, 0.0};
    EXPECT_NEAR(Table_Interpolate(t, 3, 3, 15.0, 2, 0, 0), 250.0, 1e-9);
    EXPECT_NEAR(Table_Interpolate(t, 3, 3, 5.0, 2, 0, 0), 50.0, 1e-9);
    EXPECT_NEAR(Table_Interpolate(t, 3, 3, 30.0, 2, 0, 0), 400.0, 1e-9);
    EXPECT_NEAR(Table_Interpolate(t, 3, 3, -5.0, 2, 0, 1), -50.0, 1e-9);
}

TEST(TableInterpolate, EqualArgumentsWithDifferentValuesAreUnbounded) {
    const double t[] = {0.0, 0.0, 0.0, 5.0};
    EXPECT_DOUBLE_EQ(Table_Interpolate(t, 2, 2, 0.0, 0, 1, 1), 1e100);
    EXPECT_DOUBLE_EQ(Table_Interpolate(t, 2, 2, -1.0, 0, 1, 1), -1e100);
    // Values within the tolerance give the lower row's value.
    const double flat[] = {0.0, 2.0, 10.0, 2.000001};
    EXPECT_DOUBLE_EQ(Table_Interpolate(flat, 2, 2, 5.0, 0, 1, 0), 2.0);
    const double one[] = {3.0, 9.0};
    EXPECT_DOUBLE_EQ(Table_Interpolate(one, 1, 2, 5.0, 0, 1, 0), 9.0);
}

// f(x, y) = x + 10 y sampled at x = 0, 1, 2 and y = 0, 1: linear in both, so
// every interpolated value is the function's own.
const double kGrid[] = {
    0.0, 0.0, 1.0, // unused cell, column keys y
    0.0, 0.0, 10.0, 1.0, 1.0, 11.0, 2.0, 2.0, 12.0,
};

TEST(TableInterpolate2D, BilinearInsideClampedOrExtendedOutside) {
    EXPECT_NEAR(Table_Interpolate_2D(kGrid, 3, 2, 0.5, 0.5, 0), 5.5, 1e-9);
    EXPECT_NEAR(Table_Interpolate_2D(kGrid, 3, 2, 1.25, 0.75, 0), 8.75, 1e-9);
    EXPECT_NEAR(Table_Interpolate_2D(kGrid, 3, 2, 3.0, 2.0, 0), 12.0, 1e-9);
    EXPECT_NEAR(Table_Interpolate_2D(kGrid, 3, 2, 3.0, 2.0, 1), 23.0, 1e-9);
    EXPECT_NEAR(Table_Interpolate_2D(kGrid, 3, 2, -1.0, -1.0, 1), -11.0, 1e-9);
}

TEST(InterpolatePoints, UnsortedPointsOfALine) {
    // y = 2 x + 1 at x = 3, 0, 1.
    const double xs[] = {3.0, 0.0, 1.0};
    const double ys[] = {7.0, 1.0, 3.0};
    EXPECT_NEAR(Interpolate_Points(3, xs, ys, 2.0), 5.0, 1e-12);
    EXPECT_NEAR(Interpolate_Points(3, xs, ys, 0.5), 2.0, 1e-12);
    EXPECT_NEAR(Interpolate_Points(3, xs, ys, -1.0), -1.0, 1e-12);
    EXPECT_NEAR(Interpolate_Points(3, xs, ys, 5.0), 11.0, 1e-12);
    EXPECT_DOUBLE_EQ(Interpolate_Points(0, xs, ys, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(Interpolate_Points(1, xs, ys, 1.0), 7.0);
}

TEST(InterpolatePoints, EqualArgumentsKeepTheirInputOrder) {
    // Two points at x = 1: the first listed (value 20) ends the interval from
    // x = 0, the second (value 10) starts the interval to x = 2.
    const double xs[] = {0.0, 1.0, 1.0, 2.0};
    const double ys[] = {0.0, 20.0, 10.0, 40.0};
    EXPECT_NEAR(Interpolate_Points(4, xs, ys, 0.5), 10.0, 1e-12);
    EXPECT_NEAR(Interpolate_Points(4, xs, ys, 1.5), 25.0, 1e-12);
    const double same[] = {1.0, 1.0};
    const double vals[] = {5.0, 6.0};
    EXPECT_DOUBLE_EQ(Interpolate_Points(2, same, vals, 3.0), 1e100);
    EXPECT_DOUBLE_EQ(Interpolate_Points(2, same, vals, -3.0), -1e100);
}

TEST(CountDigits, DecimalDigits) {
    const int cases[][2] = {{0, 1},   {9, 1},          {10, 2},          {99999, 5}, {100000, 6},
                            {-42, 1}, {999999999, 10}, {1000000000, 10}, {123456, 6}};
    for (const auto& c : cases) EXPECT_EQ(Count_Digits(c[0]), c[1]) << c[0];
}

double Minus_Two(double x) {
    return x * x - 2.0;
}
double Minus_One(double x) {
    return x - 1.0;
}

TEST(BisectRoot, FindsRootsWithASignChange) {
    EXPECT_NEAR(Bisect_Root(Minus_Two, 0.0, 2.0, 1e-9), std::sqrt(2.0), 1e-8);
    EXPECT_DOUBLE_EQ(Bisect_Root(Minus_Two, 2.0, 3.0, 1e-9), -1e100);
    // An end that is itself a root is no sign change.
    EXPECT_DOUBLE_EQ(Bisect_Root(Minus_One, 1.0, 3.0, 1e-9), -1e100);
    // The first midpoint hits the root exactly.
    EXPECT_DOUBLE_EQ(Bisect_Root(Minus_One, 0.0, 2.0, 1e-9), 1.0);
    // An interval no wider than the tolerance answers its midpoint.
    EXPECT_DOUBLE_EQ(Bisect_Root(Minus_One, 0.5, 1.5, 2.0), 1.0);
}

} // namespace
