// Drawn symbols and the hatched strip: what each type draws, the fills in a
// mirrored block, the strip's quadrangle and its hatch lines in the plot file.

#include "printout/plot_symbols.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "printout/plot_file.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "support/plot_lines.h"

namespace {

// Checks the drawing commands that symbols and the hatched strip write by comparing captured text
// with expected lines. SetUp resets the writer's shared state and opens a 20 by 20 block; TearDown
// resets it again so that modes set in one test do not reach the next. Start drops the block's
// opening lines, so a test sees just what its own calls wrote, and the helpers pick lines by their
// leading command number.
class PlotSymbols : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        Plot_Set_Colour_Mode(0);
        Start(0, 0, 20, 20);
    }
    void TearDown() override { Plot_Reset_State(); }
    void Start(double x1, double y1, double x2, double y2) {
        Plot_Begin_Grafic(zoz.file(), x1, y1, x2, y2, 1, 1, 0, nullptr);
        zoz.clear();
    }
    // The fill patterns written, in order.
    std::vector<int> Fills() {
        std::vector<int> out;
        for (const auto& l : Lines_Starting(zoz.text(), " 20 ")) out.push_back(std::atoi(&l[4]));
        return out;
    }
    // The start x of every hatch line in the plot file.
    static std::vector<double> Hatch_Starts(const std::string& plot) {
        std::vector<double> out;
        for (const auto& l : Lines_Starting(plot, "-line")) {
            double x = 0, y = 0;
            // The starred fields are skipped and not counted, so a result of 2 means that both x
            // and y were read; lines of another form are left out.
            if (std::sscanf(l.c_str(), "-line @%*d ( @%*d %lf %lf", &x, &y) == 2) out.push_back(x);
        }
        return out;
    }
    Zoz_Capture zoz;
};

TEST_F(PlotSymbols, UnknownTypeWritesOnlyTheGroupAndLineWidth) {
    Plot_Symbol(0, 8, 2, 5, 5, 0);
    EXPECT_EQ(zoz.text(), " 30\n 6 0.020000\n 31\n");
}

TEST_F(PlotSymbols, WithoutHatchingOnlyTheCentreLines) {
    Plot_Set_Hatch_Mode(0);
    const size_t lines[4] = {1, 1, 2, 2};
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        zoz.clear();
        Plot_Symbol(0, type, 2, 5, 5, 0);
        EXPECT_EQ(Lines_Starting(zoz.text(), " 1 ").size(), lines[type]);
        EXPECT_EQ(Lines_Starting(zoz.text(), " 18 ").size(), 0u);
    }
}

TEST_F(PlotSymbols, MirroredBlockSwapsTheOuterBlockFills) {
    Plot_Symbol(0, 1, 2, 5, 5, 0);
    EXPECT_EQ(Fills(), (std::vector<int>{1, 19, 11, 1, 20}));
    EXPECT_EQ(Lines_Starting(zoz.text(), " 18 4").size(), 5u);
    // Running y from 20 down to 0 mirrors the block: the second and fourth fills, 19 and 1, change
    // places, while the others stay.
    Start(0, 20, 20, 0);
    Plot_Symbol(0, 1, 2, 5, 5, 0);
    EXPECT_EQ(Fills(), (std::vector<int>{1, 1, 11, 19, 20}));
}

TEST_F(PlotSymbols, AxisAndCrossSymbols) {
    Plot_Symbol(0, 4, 2, 5, 5, 10);
    auto lines = Lines_Starting(zoz.text(), " 1 ");
    ASSERT_EQ(lines.size(), 5u); // axis, two strokes, the hook's two lines
    const auto axis = Numbers_Of(lines[0]);
    // With the arguments 2, 5, 5, 10 the axis runs from 5 - 1 = 4 to 5 + 10 + 1 = 16.
    EXPECT_NEAR(axis[0], 4, 1e-12);
    EXPECT_NEAR(axis[2], 16, 1e-12);
    zoz.clear();
    Plot_Symbol(0, 7, 2, 5, 5, 0);
    EXPECT_EQ(Lines_Starting(zoz.text(), " 1 ").size(), 2u);
    EXPECT_EQ(Lines_Starting(zoz.text(), " 18 32").size(), 1u);
}

TEST_F(PlotSymbols, HatchedStripQuadrangleAndPlotHatchLines) {
    struct Case {
        double              x1, y1, x2, y2, d;
        int                 type;
        double              quad[8]; // the quadrangle's corners on the sheet
        std::vector<double> hatch;   // start x of the plot-file hatch lines
    };
    // Corners go from start to end, then back along the offset edge. Type 2 offsets to the right
    // of the direction, type 3 to the left: along (3, 4) with d = 5 the offset is (-4, 3), which
    // gives (-1, 7) and (-4, 3). Type 7 gets no width.
    const Case cases[] = {
        {0, 0, 10, 0, 1, 2, {0, 0, 10, 0, 10, -1, 0, -1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, 0, 0, 10, 1, 3, {0, 0, 0, 10, -1, 10, -1, 0}, std::vector<double>(10, -1.0)},
        {0, 0, 10, 0, 0, 2, {0, 0, 10, 0, 10, 0, 0, 0}, {}},
        {0, 0, 10, 0, 1, 7, {0, 0, 10, 0, 10, 0, 0, 0}, {}},
        // Inclined: the corners as given, no hatch lines.
        {0, 0, 3, 4, 5, 3, {0, 0, 3, 4, -1, 7, -4, 3}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x2 + c.d + c.type);
        Handed_Capture plot;
        Start(0, 0, 20, 20);
        Plot_File_Open(plot.file(), 0, 0, 20, 20, 1, 0, "strip");
        // Taken after opening, so that the file's header can be cut off and only the strip's own
        // output is examined.
        const std::string before = plot.text();
        Plot_Hatched_Strip(c.x1, c.y1, c.x2, c.y2, c.d, c.type);
        const auto quads = Lines_Starting(zoz.text(), " 18 4");
        ASSERT_EQ(quads.size(), 1u);
        const auto v = Numbers_Of(quads[0]);
        // v[0] is the corner count 4, so the coordinates start at index 1.
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[1 + i], c.quad[i], 1e-9) << i;
        const std::string added = plot.text().substr(before.size());
        const auto        starts = Hatch_Starts(added);
        ASSERT_EQ(starts.size(), c.hatch.size()) << added;
        for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.hatch[i], 1e-9);
        EXPECT_EQ(Count_Of(added, "-area"), 0); // the quadrangle stays out of the plot file
        EXPECT_EQ(Plot_File_Close(), 0);
        plot.closed();
    }
}

} // namespace
