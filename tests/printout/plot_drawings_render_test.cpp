// One printout with a graphic block per family of composite drawings, written
// with a plot file open alongside, read by the viewer without a warning. With
// EC3_PLOT_PRINTOUT_DIR set, the printout and its PNG pages are kept there for
// a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "host/viewer/zoz_render.h"
#include "printout/paragraph.h"
#include "printout/plot_annotations.h"
#include "printout/plot_arrows.h"
#include "printout/plot_diagram.h"
#include "printout/plot_file.h"
#include "printout/plot_loads.h"
#include "printout/plot_primitives.h"
#include "printout/plot_rebar_mark.h"
#include "printout/plot_state.h"
#include "printout/plot_symbols.h"
#include "printout/zoz_capture.h"
#include "support/plot_lines.h"
#include "support/render_check.h"
#include "support/scratch.h"

namespace {

class PlotDrawingsRender : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
        Diagram_Started = 1;
    }
    void TearDown() override {
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
    }
    // A heading paragraph, then a block with the plot file opened on the same box.
    void Block(const char* title, double x1, double y1, double x2, double y2, double scale) {
        ZOZ_Para_Printf(doc.file(), "%s\n", title);
        ZOZ_Para_End(doc.file());
        Plot_Begin_Grafic(doc.file(), x1, y1, x2, y2, scale, scale, 0, nullptr);
        Close_Plot();
        plot_ = std::make_unique<Handed_Capture>();
        Plot_File_Open(plot_->file(), x1, y1, x2, y2, scale, 0, "%s", title);
    }
    void End() { Plot_Command(" -1\n"); }
    // Closes the block's plot file and keeps what it held after the others.
    void Close_Plot() {
        if (!plot_) return;
        EXPECT_EQ(Plot_File_Close(), 0);
        plot_->closed();
        plot_text += plot_->text();
        plot_.reset();
    }
    Zoz_Capture                     doc;
    std::unique_ptr<Handed_Capture> plot_;
    std::string                     plot_text;
};

TEST_F(PlotDrawingsRender, EveryFamilyRendersWithoutWarnings) {
    // Axes with a curve, then a quick curve plot.
    ZOZ_Para_Printf(doc.file(), "Diagramm\n");
    ZOZ_Para_End(doc.file());
    Diagram_Axes axes;
    Diagram_Axes_Init(axes);
    axes.width = 12, axes.height = 6;
    axes.x_min = -1, axes.x_max = 10, axes.x_step = 1;
    axes.y_min = -60, axes.y_max = 60, axes.y_step = 20, axes.grid = 1;
    std::strcpy(axes.x_label, "x [m]");
    std::strcpy(axes.y_label, "M [kNm]");
    ASSERT_EQ(Plot_Diagram_Begin(doc.file(), axes), 0);
    std::vector<double> cx, cy;
    for (int i = 0; i <= 40; ++i) {
        cx.push_back(i * 0.25);
        cy.push_back(50 * std::sin(i * 0.25 * kPi / 5));
    }
    Plot_Set_Dash_Pattern(0);
    Plot_Polyline(-static_cast<int>(cx.size()), cx.data(), cy.data());
    Plot_Diagram_End();
    ZOZ_Para_Printf(doc.file(), "Kurve\n");
    ZOZ_Para_End(doc.file());
    Plot_Curve_Graphic(doc.file(), static_cast<int>(cx.size()), cx.data(), cy.data(), 1, 0, 8, 4);

    Block("Pfeile und Einzellasten", 0, 0, 16, 6, 1);
    for (int style = 0; style < 3; ++style)
        Plot_Arrow_At(1 + 2 * style, 3, kPi / 2, 2, 0.4, 0.3, style);
    Plot_Arrow_At_Labelled(8, 1, -kPi / 2, 1.5, 0.4, 0.3, 2, 0.25, "F = 10 kN");
    Plot_Arrow_Styled(10, 1, 12, 3, 0.4, 0.3, 1);
    Plot_Arc_Arrow(4, 4, 1, 0, 3 * kPi / 2, 0.4, 0.3, 2, 0.25, "M");
    Plot_Point_Load_Vertical(13, 1, 2, "P");
    Plot_Point_Load_Horizontal(14, 4, 1.5, "H");
    End();

    Block("Linienlasten", 0, -200, 1600, 900, 0.01);
    Plot_Line_Load_Uniform(0, 700, 600, 700, 120, 0.25, "q = 5 kN/m");
    Plot_Line_Load_Trapezoid(800, -700, 1500, -700, 50, 150, 0.25, "q1/q2");
    Plot_Line_Load_Tangential(0, 350, 600, 350, 1, -1);
    Plot_Line_Load_Horizontal(800, 300, 1500, 300, 80, 40);
    Plot_Line_Load_Vertical(0, 0, 600, 0, -60, -120);
    Plot_Line_Load_Normal(800, 0, 1400, 150, 80, 80);
    End();

    Block("Bemaßung, Schnitt und Hinweise", 0, 0, 16, 8, 1);
    Plot_Dimension_Arrows(1, 1, 7, 1, "", "6.00");
    Plot_Dimension_Arrows(1, 2.5, 7, 2.5, "l", "6.00");
    Plot_Section_Cut(10, 1, 10, 7, 0.3, "A", "A");
    Plot_Text_Bold(1, 6, "Fett");
    Plot_Callout(5, 4, 7, 5.5, 0.25, "Naht %d", 3);
    Plot_Callout_Marked(12, 3, 13, 4.5, 0, 0.25, "Blech %s   ", "t = 10");
    End();

    Block("Bewehrung", 0, 0, 20, 10, 0.8);
    Plot_Rebar_Mark(2, 5, 18, 5, 0.15, 2, 8, 2, 9.82, 0.042, 12.6, 3);
    End();

    Block("Symbole und Schraffur", 0, 0, 72, 20, 0.25);
    for (int type = 0; type < 8; ++type)
        Plot_Symbol(0, type, 4, 6 + 9 * type, 12, type == 4 || type == 5 ? 2 : 0);
    Plot_Hatched_Strip(2, 3, 28, 3, 1.5, 2);
    Plot_Hatched_Strip(34, 2, 34, 8, 1.5, 3);
    End();
    Close_Plot();

    EXPECT_GT(Count_Of(plot_text, "-line"), 100);
    Expect_Renders_Without_Warnings(doc.text(), "DRAWINGS");
    if (const char* keep = getenv("EC3_PLOT_PRINTOUT_DIR")) {
        ASSERT_TRUE(Write_File(std::string(keep) + "/DRAWINGS.SPF", plot_text));
    }
}

} // namespace
