// Value distribution diagrams: refusals, the zero line, the value scale and
// its step, and the positions over the box's height.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "printout/plot_state.h"
#include "printout/value_distribution.h"
#include "support/plot_lines.h"
#include "zoz_capture.h"

namespace {

class Distribution : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        Plot_Begin_Grafic(doc.file(), 0, 0, 10, 12, 1, 1, 0, nullptr);
        doc.clear();
    }
    void TearDown() override { Plot_Reset_State(); }
    // Box 0 .. 6 by 0 .. 10, text height 0.5: values from x 0.46 to 6.
    int Draw(std::vector<double>& v, std::vector<double> p = {}) {
        if (p.empty())
            for (size_t i = 0; i < v.size(); ++i) p.push_back(static_cast<double>(i));
        doc.clear();
        return Plot_Value_Distribution(0, 0, 6, 10, p.data(), v.data(), static_cast<int>(v.size()),
                                       "sigma", "", 0.5);
    }
    // The texts of the scale marks (code 10 at the top), in order.
    std::vector<std::string> Marks() {
        std::vector<std::string> out;
        for (const std::string& l : Lines_Starting(doc.text(), " 10 ")) {
            const size_t      a = l.find("«"), b = l.find("»");
            const std::string text = l.substr(a + 1, b - a - 1);
            if (text != "sigma") out.push_back(text);
        }
        return out;
    }
    // The x of the zero line (the first line after the 0.04 width).
    double Zero_Line_X() {
        const std::string zoz = doc.text();
        const size_t      at = zoz.find(" 6 0.040000\n");
        return Numbers_Of(zoz.substr(at + 12, zoz.find('\n', at + 12) - at - 12)).at(0);
    }
    Zoz_Capture doc;
};

TEST_F(Distribution, CountsOutsideTwoToHundredAreRefused) {
    for (int n : {0, 1, 101}) {
        SCOPED_TRACE(n);
        std::vector<double> v(static_cast<size_t>(n), 1.0), p(v.size());
        for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = i, v[static_cast<size_t>(i)] = i;
        doc.clear();
        EXPECT_EQ(Plot_Value_Distribution(0, 0, 6, 10, p.data(), v.data(), n, "s", "", 0.5), 0);
        EXPECT_EQ(Plot_Value_Distribution_Even(0, 0, 6, 10, 0, 1, v.data(), n, "s", "", 0.5), 0);
        EXPECT_EQ(doc.text(), "");
    }
    for (int n : {2, 100}) {
        std::vector<double> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i;
        EXPECT_EQ(Draw(v), 1) << n;
    }
}

TEST_F(Distribution, NarrowLowOrNonFiniteBoxesAreRefused) {
    double p[] = {0, 1}, v[] = {1, 2};
    // Narrower than 0.1 + h - 0.04: 0.55 < 0.56.
    EXPECT_EQ(Plot_Value_Distribution(0, 0, 0.55, 10, p, v, 2, "s", "", 0.5), 0);
    // The title's room 1.3 h leaves 0.05 of height.
    EXPECT_EQ(Plot_Value_Distribution(0, 0, 6, 0.7, p, v, 2, "s", "Titel", 0.5), 0);
    double flat[] = {0, 0.05};
    EXPECT_EQ(Plot_Value_Distribution(0, 0, 6, 10, flat, v, 2, "s", "", 0.5), 0);
    double bad[] = {1, std::nan("")};
    EXPECT_EQ(Plot_Value_Distribution(0, 0, 6, 10, p, bad, 2, "s", "", 0.5), 0);
    double huge[] = {-1e308, 1e308};
    EXPECT_EQ(Plot_Value_Distribution(0, 0, 6, 10, p, huge, 2, "s", "", 0.5), 0);
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(Plot_Value_Distribution(0, 0, 6, 10, p, v, 2, "s", "", 0.5), 1);
}

struct ScaleCase {
    const char*              what;
    std::vector<double>      values;
    std::vector<std::string> marks;
    double                   zero_x; // 0.46 left, 6 right
};
const ScaleCase kScales[] = {
    {"all 5: from 0 to 5 in steps of 2", {5, 5, 5}, {"2", "4"}, 0.46},
    {"all -3: the zero line on the right", {-3, -3, -3}, {"-1", "-2", "-3"}, 6.0},
    {"100 to 120", {100, 110, 120}, {"110", "120"}, 0.46},
    {"-120 to -100", {-120, -110, -100}, {"-110", "-120"}, 6.0},
    {"R 0.7", {0, 0.7}, {"0.3", "0.6"}, 0.46},
    {"R 0.05", {0, 0.05}, {"0.02", "0.04"}, 0.46},
    {"R 500", {0, 500}, {"200", "400"}, 0.46},
    {"mixed", {-2, 3}, {"0", "-2", "2"}, 0.46 + 2 * 5.54 / 5},
    {"near 1e12", {1e12, 1e12 + 5}, {"1000000000002", "1000000000004"}, 0.46},
};
TEST_F(Distribution, ScaleMarksAndZeroLine) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.what);
        std::vector<double> v = c.values;
        ASSERT_EQ(Draw(v), 1);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_NEAR(Zero_Line_X(), c.zero_x, 1e-6);
    }
}

TEST_F(Distribution, EqualValuesCloseOnTheZeroLine) {
    std::vector<double> v = {5, 5, 5};
    ASSERT_EQ(Draw(v), 1);
    EXPECT_EQ(v, (std::vector<double>{0, 5, 0}));
    const auto polygon = Lines_Starting(doc.text(), " 18 5");
    ASSERT_EQ(polygon.size(), 1u);
    const std::vector<double> pts = Numbers_Of(polygon[0]);
    for (int i : {1, 3, 7, 9}) EXPECT_NEAR(pts[static_cast<size_t>(i)], 0.46, 1e-9) << i;
    EXPECT_NEAR(pts[5], 6.0, 1e-9);
    // All zero: no area and no scale, but the zero line, a top line of length 0 and the label.
    std::vector<double> zero = {0, 0};
    ASSERT_EQ(Draw(zero), 1);
    EXPECT_EQ(doc.text().find(" 18 "), std::string::npos);
    EXPECT_TRUE(Marks().empty());
    EXPECT_NE(doc.text().find("«sigma»"), std::string::npos);
}

// Positions 10 .. 20 span the box from its bottom to its top.
TEST_F(Distribution, PositionsSpanTheBox) {
    std::vector<double> v = {1, 2, 3};
    ASSERT_EQ(Draw(v, {10, 15, 20}), 1);
    const std::vector<double> pts = Numbers_Of(Lines_Starting(doc.text(), " 18 5").at(0));
    EXPECT_NEAR(pts[2], 0, 1e-9);
    EXPECT_NEAR(pts[6], 5, 1e-9);
    EXPECT_NEAR(pts[8], 10, 1e-9);
    // From 0 the same drawing.
    const std::string   from_10 = doc.text();
    std::vector<double> again = {1, 2, 3};
    ASSERT_EQ(Draw(again, {0, 5, 10}), 1);
    EXPECT_EQ(doc.text(), from_10);
}

TEST_F(Distribution, EvenlySpacedWithTitle) {
    std::vector<double> v = {1, 3, 2, 4, 0.5};
    doc.clear();
    ASSERT_EQ(Plot_Value_Distribution_Even(0, 0, 6, 10, 0, 100, v.data(), 5, "tau", "Schub", 0.5),
              1);
    const std::string         zoz = doc.text();
    const std::vector<double> pts = Numbers_Of(Lines_Starting(zoz, " 18 7").at(0));
    // Room for the title: 1.3 x 0.5 = 0.65; the five positions 0.65 .. 10 in equal steps.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(pts[static_cast<size_t>(4 + 2 * i)], 0.65 + i * (10 - 0.65) / 4, 1e-9) << i;
    EXPECT_NE(zoz.find("«Schub»"), std::string::npos);
    EXPECT_EQ(Lines_Starting(zoz, " 9 ").size(), 2u); // label upright, title centred
    EXPECT_EQ(zoz.rfind(" 30", 0), 0u);
    EXPECT_NE(zoz.find(" 31\n"), std::string::npos);
}

} // namespace
