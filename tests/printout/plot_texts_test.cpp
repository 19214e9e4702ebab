// Texts and labels of the drawing writer: command lines with their alignment,
// turned texts, plot text entities, boxed and circled labels, axis arrows.

#include "printout/plot_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "printout/plot_file.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "support/plot_lines.h"
#include "support/scratch.h"

namespace {

// Checks texts, labels and axis arrows in the two outputs of the drawing writer: the command lines
// captured in memory and the text entities in a plot file on disk. A test opens a block with
// Begin, opens the plot file too if it needs one, draws, and then compares whole lines or numbers
// read from them. Block, text angle and modes are state shared by the drawing calls, so the
// fixture resets it around each test.
constexpr double kPi = 3.141592653589793;

class PlotTexts : public ::testing::Test {
protected:
    void SetUp() override { Plot_Reset_State(); }
    // The plot file is closed before the state is reset; this also runs after tests that opened no
    // plot file or had Entities close it.
    void TearDown() override {
        Plot_File_Close();
        Plot_Reset_State();
    }
    // The angle is in radians. Clearing after the block is opened keeps its header lines out of
    // the comparisons, so line indices in the tests count from the first drawing command.
    void Begin(double x1, double y1, double x2, double y2, double sx = 1, double sy = 1,
               double angle = 0) {
        Plot_Begin_Grafic(doc.file(), x1, y1, x2, y2, sx, sy, angle, nullptr);
        doc.clear();
    }
    // Mode "wb" empties the file, so a test can open it again for each of its cases and find only
    // the latest entities.
    void Open_Plot(double x1, double y1, double x2, double y2, double angle = 0) {
        Plot_File_Open(fopen(plot_path.c_str(), "wb"), x1, y1, x2, y2, 1, angle, "T");
    }
    // Closes the plot file first so that its text is complete on disk, then cuts out what lies
    // between the layer line and the end mark. Texts drawn after this call need a new Open_Plot.
    std::string Entities() {
        Plot_File_Close();
        const std::string t = Read_File(plot_path);
        const std::string head = "-setlayer 0\n";
        const size_t      a = t.find(head) + head.size();
        return t.substr(a, t.size() - a - std::string("*EOI\n\n").size());
    }
    Zoz_Capture doc;
    Scratch_Dir dir;
    std::string plot_path = dir / "t.spf";
};

TEST_F(PlotTexts, CentredTextInBothOutputs) {
    Begin(0, 0, 10, 10);
    Open_Plot(0, 0, 10, 10);
    Plot_Text_Centred(2, 3, "S");
    EXPECT_EQ(doc.text(), " 9 2.000000 3.000000 2.000000 3.000000 210 «S»\n");
    // The second number is one more than the text's length: 2 for "S", 3 for "ab" and 6 for "12
    // mm" in the tests below. The sixth is the key pad position, 5 for centred.
    EXPECT_EQ(Entities(), "-text / 1 2 0 2 1 5 2.000000 3.000000 0. 1.2 0. 0.\n    «S»\n");
}

struct FixedCase {
    void (*op)(double, double, const char*);
    const char* zoz;
    int         keypad;
    const char* angle;
};

TEST_F(PlotTexts, TextsAtAPointWithTheirAlignments) {
    const FixedCase cases[] = {
        {Plot_Text, " 2 1.000000 4.000000 «ab»", 7, "0."},
        {Plot_Text_Right, " 9 1.000000 4.000000 1.000000 4.000000 212 «ab»", 6, "0."},
        {Plot_Text_Vertical, " 9 1.000000 4.000000 1.000000 4.000000 466 «ab»", 5, "90."},
        {Plot_Text_Top_Centred, " 9 1.000000 4.000000 1.000000 4.000000 226 «ab»", 8, "0."},
        {Plot_Text_Bottom_Centred, " 9 1.000000 4.000000 1.000000 4.000000 202 «ab»", 2, "0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoz);
        Plot_Reset_State();
        // The command lines carry scaled coordinates, 2 x 0.5 = 1 and 2 x 2 = 4, while the plot
        // entities keep the unscaled 2, 2. The angle 0.7 must show up in neither.
        Begin(0, 0, 10, 10, 0.5, 2, 0.7); // these texts are not turned
        Open_Plot(0, 0, 10, 10);
        c.op(2, 2, "ab");
        EXPECT_EQ(doc.text(), std::string(c.zoz) + "\n");
        char entity[128];
        snprintf(entity, sizeof entity, "-text / 1 3 0 2 1 %d 2.000000 2.000000 %s 1.2 0. 0.\n",
                 c.keypad, c.angle);
        EXPECT_EQ(Entities(), std::string(entity) + "    «ab»\n");
    }
}

TEST_F(PlotTexts, PlotTextsAreMirroredWhenTheBlockRunsDownward) {
    Begin(0, 10, 10, 0); // mirror sum 10
    Open_Plot(0, 10, 10, 0);
    Plot_Text_Bottom_Centred(2, 3, "x");
    Plot_Text(2, 3, "x");
    const std::string plot = Entities();
    // y = 3 becomes 10 - 3 = 7 for both texts. The key pad number stands before the matched part,
    // so their different alignments do not matter here.
    EXPECT_EQ(Count_Of(plot, " 2.000000 7.000000 0. 1.2"), 2) << plot;
}

struct SideCase {
    int vertical, horizontal, align, keypad;
};

TEST_F(PlotTexts, SideCodesGiveAlignmentAndKeypad) {
    // The alignment is a base for the vertical side (0: 201, 4: 209, any other: 225) plus 0, 1 or
    // 3 for the horizontal codes 3, 4 and 1; thus (2, 1) gives 225 + 3 = 228. Horizontal 0 adds
    // nothing, yet its key pad position falls back to 5.
    const SideCase cases[] = {
        {2, 1, 228, 9}, {0, 3, 201, 1}, {2, 0, 225, 5}, {4, 4, 210, 5},
        {4, 3, 209, 4}, {4, 1, 212, 6}, {0, 4, 202, 2}, {0, 1, 204, 3},
        {2, 4, 226, 8}, {2, 3, 225, 7}, {1, 3, 225, 5}, // any other vertical is top;
                                                        // the key pad knows only 0, 2 and 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << " " << c.horizontal);
        EXPECT_EQ(Plot_Side_Alignment(c.vertical, c.horizontal), c.align);
        EXPECT_EQ(Plot_Side_Keypad(c.vertical, c.horizontal), c.keypad);
    }
    Begin(0, 0, 10, 10);
    Open_Plot(0, 0, 10, 10);
    Plot_Printf_Aligned(1, 2, 2, 1, "%d mm", 12);
    EXPECT_EQ(doc.text(), " 9 1.000000 2.000000 1.000000 2.000000 228 «12 mm»\n");
    EXPECT_EQ(Entities(),
              "-text / 1 6 0 2 1 9 1.000000 2.000000 0.000000 1.2 0. 0.\n    «12 mm»\n");
}

TEST_F(PlotTexts, TurnedTextsCarryTheTextAngle) {
    Begin(0, 0, 10, 10, 1, 1, kPi / 2); // (x, y) becomes (y, -x)
    Open_Plot(0, 0, 10, 10, kPi / 2);
    // Set once, the text angle holds for all three texts; each writes its own angle line before
    // the text line, hence six lines.
    Plot_Set_Text_Angle(kPi / 6);
    Plot_Text_Rotated_Centred(1, 2, "a");
    Plot_Text_At_Angle(1, 2, "b");
    Plot_Printf_Rotated_Aligned(1, 2, 0, 3, "%s", "c");
    const std::vector<std::string> lines = Lines_Of(doc.text());
    ASSERT_EQ(lines.size(), 6u);
    // Command angle: text - drawing angle = 30 - 90 degrees.
    EXPECT_EQ(lines[0], " 14 -60.000000 0");
    EXPECT_EQ(lines[1], " 10 2.000000 -1.000000 2.000000 -1.000000 210 «a»");
    EXPECT_EQ(lines[2], " 14 -60.000000 0");
    EXPECT_EQ(lines[3], " 3 2.000000 -1.000000 «b»");
    EXPECT_EQ(lines[5], " 10 2.000000 -1.000000 2.000000 -1.000000 201 «c»");
    // Plot angle: drawing + text angle = 120 degrees.
    const std::string plot = Entities();
    EXPECT_EQ(plot, "-text / 1 2 0 2 1 5 2.000000 -1.000000 120.000000 1.2 0. 0.\n    «a»\n"
                    "-text / 1 2 0 2 1 7 2.000000 -1.000000 120.000000 1.2 0. 0.\n    «b»\n"
                    "-text / 1 2 0 2 1 1 2.000000 -1.000000 120.000000 1.2 0. 0.\n    «c»\n");
}

TEST_F(PlotTexts, PrintfTextsAreCutAt255Characters) {
    Begin(0, 0, 10, 10);
    const std::string long_text(300, 'x');
    Plot_Printf_Aligned(0, 0, 4, 4, "%s", long_text.c_str());
    EXPECT_NE(doc.text().find("«" + std::string(255, 'x') + "»"), std::string::npos);
    // Together with the line above this pins the cut: exactly 255 characters between the quotes
    // and no longer run anywhere.
    EXPECT_EQ(doc.text().find(std::string(256, 'x')), std::string::npos);
}

TEST_F(PlotTexts, BoxedLabelSizes) {
    Begin(0, 0, 100, 100);
    Plot_Boxed_Label("A", 10, 10, 0.35, 0.1); // e = 0.8 0.35 / 0.1 = 2.8
    std::vector<std::string> lines = Lines_Of(doc.text());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[2], " 20  0");
    std::vector<double> box = Numbers_Of(lines[3]); // left top right bottom
    // The box is 2e = 5.6 wide and high. One character would need only 2 x 2.8 x 0.8 = 4.48, so a
    // short label still gets a square.
    EXPECT_NEAR(box[2] - box[0], 5.6, 1e-9);
    EXPECT_NEAR(box[1] - box[3], 5.6, 1e-9);
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 4);
    EXPECT_NE(doc.text().find(" 10 10.000000 10.000000 10.000000 10.000000 210 «A»\n"),
              std::string::npos);
    EXPECT_EQ(lines.back(), " 53");
    doc.clear();
    Plot_Boxed_Label("AB", 10, 10, 0.35, 0.1); // half width e 0.8 len
    lines = Lines_Of(doc.text());
    box = Numbers_Of(lines[3]);
    // Two characters: 2 x 2.8 x 0.8 x 2 = 8.96 wide, with the height unchanged.
    EXPECT_NEAR(box[2] - box[0], 8.96, 1e-9);
    EXPECT_NEAR(box[1] - box[3], 5.6, 1e-9);
}

TEST_F(PlotTexts, BoxedLabelVariants) {
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Plot_Boxed_Label_Wide(10, 10, 0.35, 0.1, "A");
    EXPECT_EQ(Lines_Of(doc.text())[0], " 4 2");
    doc.clear();
    Plot_Printf_Boxed_Label(10, 10, 0.35, 0.1, "%c", 'B');
    EXPECT_EQ(Lines_Of(doc.text())[0], " 4 2");
    EXPECT_NE(doc.text().find("«B»"), std::string::npos);
    doc.clear();
    Plot_Boxed_Number(10, 10, 0.35, 7); // at the y scale 0.1
    const std::vector<std::string> lines = Lines_Of(doc.text());
    EXPECT_EQ(lines[0], " 13 0.350000");
    // The box is at index 4, not 3 as in the sizes test, because the text height line comes first.
    const std::vector<double> box = Numbers_Of(lines[4]);
    EXPECT_NEAR(box[2] - box[0], 0.56, 1e-9); // 5.6 user units at 0.1
    EXPECT_NE(doc.text().find("«7»"), std::string::npos);
}

TEST_F(PlotTexts, CircledLabelDiameters) {
    Begin(0, 0, 100, 100);
    Plot_Circled_Label(10, 10, 0.35, 0.1, "1"); // 1 x 3.5 x 1.52 x 1.5
    std::vector<std::string> lines = Lines_Of(doc.text());
    EXPECT_EQ(lines[2], " 38 0   0");
    EXPECT_EQ(lines[3], " 20  0");
    EXPECT_EQ(lines[4], " 4 2");
    std::vector<double> circle = Numbers_Of(lines[5]);
    // The second number lies one radius above the centre's y: 7.98 / 2 = 3.99.
    EXPECT_NEAR(circle[1] - 10, 7.98 / 2, 1e-9);
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 33); // the outline
    EXPECT_NE(doc.text().find("210 «1»"), std::string::npos);
    doc.clear();
    // The factor 1.5 applies to the single character above but not to two digits: 2 x 3.5 x 1.52 =
    // 10.64.
    Plot_Circled_Number(10, 10, 0.35, 0.1, 12); // 2 x 3.5 x 1.52
    lines = Lines_Of(doc.text());
    circle = Numbers_Of(lines[5]);
    EXPECT_NEAR(circle[1] - 10, 10.64 / 2, 1e-9);
    doc.clear();
    Plot_Printf_Circled_Label(10, 10, 0.35, 0.1, "%s", "ab");
    EXPECT_NE(doc.text().find("«ab»"), std::string::npos);
}

TEST_F(PlotTexts, AxisArrowsWithAndWithoutSubscripts) {
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Plot_Axis_Arrows(50, 50, "y", "z╬\\el╬r", 1.0, 0); // L = 10, u = 1.8
    const std::string              t = doc.text();
    const std::vector<std::string> lines = Lines_Of(t);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[2], " 4 4");
    EXPECT_EQ(lines[3], " 38 0   0");
    EXPECT_EQ(lines[4], " 20  55");
    // First shaft to (L - f, 0) = (9, 0) and its head from the tip (10, 0).
    EXPECT_EQ(lines[5], " 1  5.000000 5.000000 5.900000 5.000000");
    // Only the first 24 characters are compared: the triangle's command and its first corner, the
    // tip at (50 + 10) x 0.1 = 6.
    EXPECT_EQ(lines[6].substr(0, 24), " 18 3 6.000000 5.000000 ");
    // The label beyond the tip: A = tip + (u/2 W dx + u dy, u dx + u dy), W = 1.
    EXPECT_NE(t.find(" 7 0\n 9 6.090000 5.180000 6.090000 5.180000 210 «y»\n"), std::string::npos)
        << t;
    // Second arrow along +y; its label has the subscript el.
    EXPECT_NE(t.find(" 1  5.000000 5.000000 5.000000 5.900000\n"), std::string::npos);
    // The main part is right-aligned (212) and the subscript left-aligned (209), so the two meet
    // at a common point; the 7 3 line between them applies to the subscript.
    EXPECT_NE(t.find("212 «z»\n 7 3\n"), std::string::npos) << t;
    EXPECT_NE(t.find("209 «el╬r»\n"), std::string::npos) << t;
    EXPECT_EQ(lines.back(), " 53");
}

TEST_F(PlotTexts, AxisLabelWithoutEnoughSubscriptIsItsMainPart) {
    Begin(0, 0, 100, 100, 0.1, 0.1);
    // One character after the subscript mark is too few: it is dropped, and the main part is
    // centred (210) like a plain label.
    Plot_Axis_Arrows(50, 50, "y╬\\e", "z", 1.0, 0);
    const std::string t = doc.text();
    EXPECT_NE(t.find("210 «y»\n"), std::string::npos) << t;
    EXPECT_EQ(Count_Of(t, " 7 3\n"), 0);
}

TEST_F(PlotTexts, AxisArrowsSwitchedOff) {
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Plot_Enable_Axis_Arrows(0);
    Plot_Axis_Arrows(50, 50, "y", "z", 1.0, 0.3);
    // Switched off, the call writes nothing at all, not even the enclosing group.
    EXPECT_EQ(doc.text(), "");
    Plot_Enable_Axis_Arrows(1);
    Plot_Set_Hatch_Mode(0); // no heads without hatching
    Plot_Axis_Arrows(50, 50, "y", "z", 1.0, 0.3);
    EXPECT_EQ(Count_Of(doc.text(), " 18 "), 0);
    // The two shafts remain when the heads are left out.
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 2);
}

} // namespace
