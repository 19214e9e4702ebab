// The plot file: its header tables, the sheet and coordinate system from the
// box and scale, the clamped selections and the entity records with their ids.

#include "printout/plot_file.h"

#include <gtest/gtest.h>

#include <string>

#include "printout/plot_state.h"
#include "support/scratch.h"

namespace {

constexpr double kPi = 3.141592653589793;

class PlotFile : public ::testing::Test {
protected:
    void SetUp() override { Plot_Reset_State(); }
    void TearDown() override {
        Plot_File_Close();
        Plot_Reset_State();
    }
    // Opens the plot file of the test for writing.
    FILE* New_File() { return fopen(path.c_str(), "wb"); }
    // Closes the plot file and returns what it holds.
    std::string Closed_Text() {
        Plot_File_Close();
        return Read_File(path);
    }
    // The line after the one that begins with head.
    static std::string Line_After(const std::string& text, const std::string& head) {
        const size_t p = text.find("\n" + head);
        if (p == std::string::npos) return "";
        const size_t a = text.find('\n', p + 1) + 1;
        return text.substr(a, text.find('\n', a) - a);
    }
    static std::string Line_At(const std::string& text, int n) {
        size_t a = 0;
        for (int i = 0; i < n; ++i) a = text.find('\n', a) + 1;
        return text.substr(a, text.find('\n', a) - a);
    }
    Scratch_Dir dir;
    std::string path = dir / "B00010001.SPF";
};

TEST_F(PlotFile, HeaderTablesAndEntitiesMatchTheGoldenFile) {
    Plot_Begin_Grafic(nullptr, 0, 0, 40, 20, 0.5, 0.5, 0, nullptr);
    Plot_File_Open(New_File(), 0, 0, 40, 20, 0.5, 0, "Position %d", 7);
    Plot_File_Set_Layer(2);
    Plot_File_Set_Pen(3);
    Plot_File_Line_Entity(0, 0, 40, 20);
    Plot_File_Set_Linetype(2);
    Plot_File_Line_Entity(40, 0, 0, 20);
    Plot_File_Set_Font(4);
    Plot_File_Text_Entity("S", 5, 20, 10, 0, kPlot_Angle_Zero);
    Plot_File_Text_Entity("Maß", 7, 1.5, 2.25, 30, kPlot_Angle_Value);
    Plot_File_Open_Entity_Group();
    Plot_File_Close_Entity_Group();
    EXPECT_EQ(Plot_File_Close(), 0);
    EXPECT_EQ(Read_File(path), Read_File(EC3_FIXTURES_DIR "/plot/header_and_entities.spf"));
}

TEST_F(PlotFile, ScaleGivesTheScaleNumberAndTheSheetSize) {
    Plot_File_Open(New_File(), 0, 0, 40, 20, 0.5, 0, "T");
    const std::string t = Closed_Text();
    EXPECT_EQ(Line_At(t, 2), "20.000000 10.000000"); // 40 x 20 at 0.5
    // N = 100 / 0.5; the origin is the negated minimum, a negative zero.
    EXPECT_EQ(Line_After(t, "-coordinates 1"),
              " 0 «1:200» 200 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0");
}

TEST_F(PlotFile, TurnedBoxSetsSheetAndOrigin) {
    // (0, 0) - (10, 0) turned by pi/2: corners (0, 0) and (0, -10).
    Plot_File_Open(New_File(), 0, 0, 10, 0, 2, kPi / 2, "T");
    const std::string t = Closed_Text();
    EXPECT_EQ(Line_At(t, 2), "0.000000 20.000000");
    EXPECT_EQ(Line_After(t, "-coordinates 1"),
              " 0 «1:50» 50 0 -0.000000 20.000000 0 0.0 0.0 0 0.0 0.0");
}

TEST_F(PlotFile, OriginFollowsTheMinimumOfTheBox) {
    Plot_File_Open(New_File(), -20, 5, 60, 45, 0.1, 0, "T");
    const std::string t = Closed_Text();
    EXPECT_EQ(Line_At(t, 2), "8.000000 4.000000");
    EXPECT_EQ(Line_After(t, "-coordinates 1"),
              " 0 «1:1000» 1000 0 2.000000 -0.500000 0 0.0 0.0 0 0.0 0.0");
}

TEST_F(PlotFile, TitleIsCutAt255Characters) {
    const std::string long_title(300, 'x');
    Plot_File_Open(New_File(), 0, 0, 1, 1, 1, 0, "%s", long_title.c_str());
    EXPECT_EQ(Line_At(Closed_Text(), 1), std::string(255, 'x'));
}

TEST_F(PlotFile, SelectionsAreClamped) {
    Plot_File_Set_Pen(50);
    EXPECT_EQ(Plot_State().pen, 41); // 7 x 5 + 6
    Plot_File_Set_Pen(-3);
    EXPECT_EQ(Plot_State().pen, 0);
    Plot_File_Set_Filling(-7);
    EXPECT_EQ(Plot_State().filling, -1);
    Plot_File_Set_Filling(40);
    EXPECT_EQ(Plot_State().filling, 17); // 3 x 5 + 2
    Plot_File_Set_Linetype(9);
    EXPECT_EQ(Plot_State().line_type, 3);
    Plot_File_Set_Font(12);
    EXPECT_EQ(Plot_State().font, 11);
    Plot_File_Set_Font(-1);
    EXPECT_EQ(Plot_State().font, 0);

    Plot_File_Open(New_File(), 0, 0, 1, 1, 1, 0, "T");
    Plot_File_Set_Layer(9);
    Plot_File_Set_Layer(-2);
    const std::string t = Closed_Text();
    EXPECT_NE(t.find("-setlayer 0\n-setlayer 4\n-setlayer 0\n*EOI\n\n"), std::string::npos);
}

TEST_F(PlotFile, OpeningResetsSelectionsAndIds) {
    Plot_State().pen = 5;
    Plot_State().filling = -1;
    Plot_State().font = 3;
    Plot_State().line_type = 2;
    Plot_State().next_point_id = 40;
    Plot_File_Open(New_File(), 0, 0, 1, 1, 1, 0, "T");
    EXPECT_EQ(Plot_State().pen, 0);
    EXPECT_EQ(Plot_State().filling, 0);
    EXPECT_EQ(Plot_State().font, 0);
    EXPECT_EQ(Plot_State().line_type, 0);
    Plot_File_Line_Entity(0, 0, 1, 1);
    Plot_File_Line_Entity(1, 1, 2, 0);
    const std::string t = Closed_Text();
    EXPECT_NE(t.find("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
                     "-point @2 1.000000 1.000000\n"
                     "-line @2 ( @3 1.000000 1.000000 ) #4 0 0 1 0.0\n"
                     "-point @4 2.000000 0.000000\n"),
              std::string::npos);
}

TEST_F(PlotFile, BoundarySegmentsNameTheNextPointAndTheLastTheFirst) {
    Plot_File_Open(New_File(), 0, 0, 1, 1, 1, 0, "T");
    Plot_File_Set_Pen(2);
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3};
    Plot_File_Boundary(3, x, y, kPlot_Segment_Polygon, 0);
    const double rx[] = {0, 0, 2, 2}, ry[] = {0, 1, 1, 0.123456};
    Plot_File_Boundary(4, rx, ry, kPlot_Segment_Rectangle, 0);
    const double cx[] = {0, 0}, cy[] = {1, -1};
    Plot_File_Boundary(2, cx, cy, kPlot_Segment_Arc, 1);
    Plot_File_Boundary(1, x, y, kPlot_Segment_Section, 0);
    const std::string t = Closed_Text();
    EXPECT_NE(t.find(" 0 ( @1 ( @1 0.000000 0.000000 ) #2 2 0 1 0.0 )\n"
                     " 0 ( @2 ( @2 4.000000 0.000000 ) #3 2 0 1 0.0 )\n"
                     " 0 ( @3 ( @3 4.000000 3.000000 ) #1 2 0 1 0.0 )\n"
                     " 0 ( @4 ( @4 0.000000 0.000000 ) #5 2 0 0 0.0 )\n"
                     " 0 ( @5 ( @5 0.000000 1.000000 ) #6 2 0 0 0.0 )\n"
                     " 0 ( @6 ( @6 2.000000 1.000000 ) #7 2 0 0 0.0 )\n"
                     " 0 ( @7 ( @7 2.0000 0.1235 ) #4 2 0 0 0.0 )\n"
                     " 0 ( @8 ( @8 0.000000 1.000000 ) #9 2 0 0 1.000000 )\n"
                     " 0 ( @9 ( @9 0.000000 -1.000000 ) #8 2 0 0 1.000000 )\n"
                     " 0 ( @10 ( @10 0.000000 0.000000 ) #10 2 0 0 0.0 )\n"),
              std::string::npos)
        << t;
}

TEST_F(PlotFile, TextEntitiesInTheirThreeAngleForms) {
    Plot_File_Open(New_File(), 0, 0, 1, 1, 1, 0, "T");
    Plot_File_Text_Entity("ab", 9, 1, 2, 12.5, kPlot_Angle_Value);
    Plot_File_Text_Entity("ab", 5, 1, 2, 12.5, kPlot_Angle_Ninety);
    Plot_File_Text_Entity(nullptr, 1, 0, 0, 0, kPlot_Angle_Zero);
    const std::string t = Closed_Text();
    EXPECT_NE(t.find("-text / 1 3 0 2 1 9 1.000000 2.000000 12.500000 1.2 0. 0.\n    «ab»\n"
                     "-text / 1 3 0 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    «ab»\n"
                     "-text / 1 1 0 2 1 1 0.000000 0.000000 0. 1.2 0. 0.\n    «»\n"),
              std::string::npos)
        << t;
}

TEST_F(PlotFile, WithoutAFileNothingIsWritten) {
    EXPECT_EQ(Plot_File_Close(), 0);
    Plot_File_Open(nullptr, 0, 0, 10, 10, 0.25, 0, "T");
    EXPECT_EQ(Plot_State().plot_scale, 0.25); // stored all the same
    EXPECT_EQ(Plot_State().plot_file, nullptr);
    Plot_File_Line_Entity(0, 0, 1, 1);
    Plot_File_Set_Layer(1);
    EXPECT_EQ(Plot_State().next_point_id, 1);
    EXPECT_EQ(Plot_File_Close(), 0);
}

TEST_F(PlotFile, CloseEndsTheEntitiesAndTurnsOutputOff) {
    Plot_File_Open(New_File(), 0, 0, 1, 1, 1, 0, "T");
    EXPECT_EQ(Plot_File_Close(), 0);
    EXPECT_EQ(Plot_State().plot_file, nullptr);
    const std::string t = Read_File(path);
    EXPECT_NE(t.find("\n*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n"),
              std::string::npos);
}

TEST_F(PlotFile, MoreColoursGrowTheTables) {
    Plot_State().colour_count = 7;
    Plot_File_Open(New_File(), 0, 0, 1, 1, 1, 0, "T");
    const std::string t = Closed_Text();
    EXPECT_NE(t.find(" 5  255 255 0\n6  20 20 20\n7  40 40 40\n-pens 56\n"), std::string::npos);
    EXPECT_NE(t.find(" 55  0.020000 7\n-linetypes 4\n"), std::string::npos);
    EXPECT_NE(t.find("-fillings 24\n"), std::string::npos);
    EXPECT_NE(t.find(" 23 0.000000 1   0 0.010000 49 0\n-coordinates 1\n"), std::string::npos);
    Plot_File_Set_Pen(99);
    EXPECT_EQ(Plot_State().pen, 55);
}

TEST_F(PlotFile, GreyScaleTables) {
    Plot_State().colour_count = 9;
    Plot_File_Open_Grey(New_File(), 0, 0, 1, 1, 1, 0, "Grau");
    EXPECT_EQ(Plot_State().colour_count, 5);
    const std::string t = Closed_Text();
    EXPECT_NE(t.find("*TABLES\n-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                     " 4  198 198 198\n 5  230 230 230\n-pens 43\n 0  0.180000 0\n"),
              std::string::npos);
    EXPECT_NE(t.find(" 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n"
                     "2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n-fonts 12\n"
                     "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
                     " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
                     " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
                     "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(" 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
                     " 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n"),
              std::string::npos);
}

void Custom_Header(FILE* file, void* user, double ox, double oy, double w, double h) {
    fprintf(file, "%s %g %g %g %g\n", static_cast<const char*>(user), ox, oy, w, h);
}

TEST_F(PlotFile, CallersHeaderWriter) {
    char who[] = "eigener Kopf";
    Plot_State().next_line_id = 8;
    Plot_File_Open_With_Header(New_File(), 1, 2, 5, 4, 10, 0, who, Custom_Header);
    Plot_File_Line_Entity(0, 0, 1, 0);
    EXPECT_EQ(Closed_Text(), "eigener Kopf -1 -2 40 20\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"
                             "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
                             "-point @2 1.000000 0.000000\n*EOI\n\n");
}

} // namespace
