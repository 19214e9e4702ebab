// The printout sketch of an imported section: what draws nothing, the turn
// with a given scale, straight and curved plate centre lines, polygon
// sections with holes, numbers, axes and marks, its own graphic block and the
// plates through the line-model printout.

#include "sketch/imported_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/viewer/zoz_render.h"
#include "printout/paragraph.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "profiles/profil.h"
#include "profiles/profile_line_models.h"
#include "sketch/import_fixtures.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_seams.h"
#include "sketch/sketch_test_support.h"
#include "support/render_check.h"
#include "support/scratch.h"

namespace {

constexpr double kPi = 3.141592653589793;

using Points = std::vector<std::pair<double, double>>;

// A polygon section 100 wide and 50 high (x = -y, y = z) with a hole 20 x 10
// inside it.
Import Plate_With_Hole() {
    return Import(1, {{1, 0, 0, -1},
                      {2, -100, 0, -1},
                      {3, -100, 50, -1},
                      {4, 0, 50, -1},
                      {5, -40, 20, 1},
                      {6, -60, 20, 1},
                      {7, -60, 30, 1},
                      {8, -40, 30, 1}});
}

// A given scale of 1 mm per cm at the origin, the pens of the weld design.
Print_Sketch_Params Given(const Profil* p) {
    Print_Sketch_Params prm{};
    Print_Sketch_Params_Clear(&prm);
    prm.profil = p;
    prm.scale = 1.0;
    prm.fill_pen = 5;
    prm.line_width = 1;
    prm.line_pen = 0;
    return prm;
}

std::vector<Points> Polygons(const std::string& text) {
    std::vector<Points> out;
    for (const std::string& l : Lines_Starting(text, " 18 ")) {
        const auto v = Numbers_Of(l);
        Points     pts;
        for (size_t i = 1; i + 1 < v.size(); i += 2) pts.emplace_back(v[i], v[i + 1]);
        out.push_back(pts);
    }
    return out;
}

// The " 1 " lines as (x1, y1, x2, y2).
std::vector<std::vector<double>> Lines(const std::string& text) {
    std::vector<std::vector<double>> out;
    for (const std::string& l : Lines_Starting(text, " 1 ")) out.push_back(Numbers_Of(l));
    return out;
}

class ImportedSketch : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        Sketch_Height_Reset();
        Sketch_Pens_Reset();
        Sketch_Pens_Init();
    }
    void TearDown() override {
        Set_Imported_Sketch_Line_Model_Printout(nullptr);
        Plot_Reset_State();
        Sketch_Pens_Reset();
    }
};

TEST_F(ImportedSketch, NothingToDrawGivesTheRecordsScale) {
    Import thin(0, {{1, 0, 0, 0}, {2, -100, 0, 0}});
    thin.p.width_imp = thin.p.height_imp = 100;
    Import poly_with_line = Plate_With_Hole();
    poly_with_line.Add_Line(1, 1, 2, 10, 0);
    Import tiny(1, {{1, 0, 0, -1}, {2, -0.5, 0, -1}, {3, -0.5, 50, -1}});
    Import flat = Plate_With_Hole();
    for (Profil_Node& n : flat.nodes) n.z *= 0.01; // largest y 0.5 mm
    Import empty(1, {});
    Import parametrised = Plate_With_Hole();
    parametrised.p.source = PROFIL_LIBRARY;
    struct Case {
        const char*   what;
        const Profil* p;
    };
    const Case cases[] = {{"thin-walled import without plate lines", &thin.p},
                          {"polygon section with a plate line", &poly_with_line.p},
                          {"largest x below 1 mm", &tiny.p},
                          {"largest y below 1 mm", &flat.p},
                          {"no nodes", &empty.p},
                          {"not imported", &parametrised.p}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double scale : {2.5, 0.0}) {
            Sketch_Target       target;
            Print_Sketch_Params prm = Given(c.p);
            prm.scale = scale;
            EXPECT_EQ(Print_Imported_Profil_Sketch(&prm, target.file(), 0, 1, 1), scale);
            EXPECT_EQ(target.text(), "");
        }
    }
    // A polygon section but no file for a block of its own.
    Import ok = Plate_With_Hole();
    auto   prm = Given(&ok.p);
    prm.scale = 0;
    EXPECT_EQ(Print_Imported_Profil_Sketch(&prm, nullptr, 0, 1, 1), 0.0);
}

TEST_F(ImportedSketch, GivenScaleTurnsOnlyWithoutAxesAndDimensions) {
    Import a = Plate_With_Hole();
    // The design run's call: its own scale, rotation 30, axis mode 1, dimensions.
    std::string unturned, design_run, turned;
    {
        Sketch_Target target;
        auto          prm = Given(&a.p);
        Print_Imported_Profil_Sketch(&prm, nullptr, 0, 1, 1);
        unturned = target.text();
    }
    {
        Sketch_Target target;
        auto          prm = Given(&a.p);
        prm.rotation = 30;
        Print_Imported_Profil_Sketch(&prm, nullptr, 0, 1, 1);
        design_run = target.text();
    }
    EXPECT_EQ(design_run, unturned);
    ASSERT_FALSE(Polygons(unturned).empty());
    EXPECT_EQ(Polygons(unturned)[0], (Points{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    {
        Sketch_Target target;
        auto          prm = Given(&a.p);
        prm.rotation = 30;
        Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        turned = target.text();
    }
    // (100, 0) turned by 30 degrees about the reference point:
    // (100 cos 30, -100 sin 30) = (86.6025, -50).
    const auto poly = Polygons(turned);
    ASSERT_GE(poly.size(), 1u);
    ASSERT_EQ(poly[0].size(), 4u);
    EXPECT_NEAR(poly[0][1].first, 100 * std::cos(kPi / 6), 1e-5);
    EXPECT_NEAR(poly[0][1].second, -50.0, 1e-5);
}

TEST_F(ImportedSketch, PlateCentreLinesStraightOrCurved) {
    // Node 1 at x = 0, node 2 at x = 1 (y = -1): a chord of 1 mm.
    Import straight(0, {{1, 0, 0, 0}, {2, -1, 0, 0}});
    straight.Add_Line(7, 1, 2, 0.1, 0.05);
    straight.p.width_imp = straight.p.height_imp = 10;
    {
        Sketch_Target target;
        auto          prm = Given(&straight.p);
        Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        const auto lines = Lines(target.text());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], (std::vector<double>{0, 0, 1, 0}));
    }
    Import curved = straight;
    curved.Bind();
    curved.lines[0].s = 0.2;
    {
        // R = (0.2² + 0.5²) / (2 0.2) = 0.725; the centre 0.525 off the chord's
        // middle, (0.5, 0.525); the arc's lowest point 0.2 below the chord.
        Sketch_Target target;
        auto          prm = Given(&curved.p);
        Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        const auto lines = Lines(target.text());
        ASSERT_GE(lines.size(), 3u);
        double lowest = 1e9;
        for (const auto& l : lines) {
            ASSERT_EQ(l.size(), 4u);
            for (int i : {0, 2}) {
                EXPECT_NEAR(std::hypot(l[i] - 0.5, l[i + 1] - 0.525), 0.725, 2e-6);
                lowest = std::min(lowest, l[i + 1]);
            }
        }
        EXPECT_NEAR(lowest, -0.2, 2e-6);
        EXPECT_NEAR(lines.front()[0], 0.0, 2e-6); // from node 1 ...
        EXPECT_NEAR(lines.front()[1], 0.0, 2e-6);
        EXPECT_NEAR(lines.back()[2], 1.0, 2e-6); // ... to node 2
        EXPECT_NEAR(lines.back()[3], 0.0, 2e-6);
    }
}

TEST_F(ImportedSketch, NodeAndLineNumbersOfAThinWalledImport) {
    Import a(0, {{11, 0, 0, 0}, {12, -100, 0, 0}, {13, -100, 80, 0}});
    a.Add_Line(1, 11, 12, 10, 0);
    a.Add_Line(2, 12, 13, 10, 0);
    a.Add_Line(3, 12, 99, 10, 0); // its end node is not there
    a.p.width_imp = 100, a.p.height_imp = 80;
    Sketch_Target target;
    auto          prm = Given(&a.p);
    Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 1);
    const std::string t = target.text();
    for (const char* n : {"«11»", "«12»", "«13»", "«1»", "«2»"}) EXPECT_EQ(Count_Of(t, n), 1) << n;
    EXPECT_EQ(Count_Of(t, "«3»"), 0);
    EXPECT_EQ(Count_Of(t, "«zp»"), 1);
    EXPECT_EQ(Lines(t).size() >= 2u, true);
    // Without numbers: option bit 4.
    Sketch_Target quiet;
    Print_Imported_Profil_Sketch(&prm, nullptr, kImported_No_Numbers, 0, 1);
    const std::string q = quiet.text();
    EXPECT_EQ(Count_Of(q, "«11»") + Count_Of(q, "«1»") + Count_Of(q, "«zp»"), 0);
}

TEST_F(ImportedSketch, PolygonSectionShowsItsHole) {
    Import a = Plate_With_Hole();
    struct Case {
        int  options;
        int  edges; // Sketch_Line groups: outer 4, hole 4
        bool hole_number;
    };
    const Case cases[] = {{0, 8, true}, {kImported_Holes_Plain, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Sketch_Target target;
        auto          prm = Given(&a.p);
        Print_Imported_Profil_Sketch(&prm, nullptr, c.options, 0, 1);
        const std::string t = target.text();
        const auto        poly = Polygons(t);
        // The outer contour, then the hole, both filled (the boxes are
        // rectangles; the dimensions' arrow heads follow).
        ASSERT_GE(poly.size(), 2u);
        EXPECT_EQ(poly[0], (Points{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
        EXPECT_EQ(poly[1], (Points{{40, 20}, {60, 20}, {60, 30}, {40, 30}}));
        // The hole in the import pen (pen 1, 0 0 0) with its pattern 0.
        const size_t hole = t.find(" 18 4 40");
        ASSERT_NE(hole, std::string::npos);
        const std::string before = t.substr(0, hole);
        EXPECT_EQ(before.rfind(" 20  0\n"), before.size() - 7);
        EXPECT_EQ(Count_Of(t, " 4 1\n 1 "), c.edges);
        // Hole number 1 at the mean (50, 25) of its points in the other weld pen.
        EXPECT_EQ(Count_Of(t, "50.000000 25.000000 50.000000 25.000000 210 «1»"),
                  c.hole_number ? 1 : 0);
        for (const char* n : {"«5»", "«8»"}) EXPECT_EQ(Count_Of(t, n), c.hole_number ? 1 : 0);
        for (const char* n : {"«2»", "«4»"}) EXPECT_EQ(Count_Of(t, n), 1) << n;
    }
    // A hole whose points carry no ids has no number.
    for (int i = 4; i < 8; ++i) a.nodes[static_cast<size_t>(i)].number = 0;
    Sketch_Target target;
    auto          prm = Given(&a.p);
    Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 1);
    EXPECT_EQ(Count_Of(target.text(), "«1»"), 1); // node 1 alone
}

TEST_F(ImportedSketch, HolesBeforeTheOuterContourKeepTheirIds) {
    // The hole's nodes come first: every number stays with its own point.
    Import        a(1, {{5, -40, 20, 1},
                        {6, -60, 20, 1},
                        {7, -60, 30, 1},
                        {1, 0, 0, -1},
                        {2, -100, 0, -1},
                        {3, -100, 50, -1}});
    Sketch_Target target;
    auto          prm = Given(&a.p);
    Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 1);
    const std::string t = target.text();
    EXPECT_EQ(Count_Of(t, " 100.000000 50.000000 100.000000 50.000000 210 «3»"), 1);
    EXPECT_EQ(Count_Of(t, " 60.000000 30.000000 60.000000 30.000000 210 «7»"), 1);
}

TEST_F(ImportedSketch, AxesAndMarks) {
    Import a = Plate_With_Hole();
    a.p.y_s = -50, a.p.z_s = 25;
    struct Case {
        double alpha, y_M;
        int    mode;
        int    principal, crosses, marks_m;
    };
    const Case cases[] = {{20, 0, 1, 1, 1, 0},
                          {0.05, 0, 1, 0, 1, 0},
                          {20, 5, 2, 0, 0, 1},
                          {0, 5, 3, 0, 0, 1},
                          {20, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        a.p.alpha = c.alpha;
        a.p.y_M = c.y_M;
        Sketch_Target target;
        auto          prm = Given(&a.p);
        Print_Imported_Profil_Sketch(&prm, nullptr, kImported_No_Numbers, c.mode, 0);
        const std::string t = target.text();
        EXPECT_EQ(Count_Of(t, "«Ë»"), c.principal);
        EXPECT_EQ(Count_Of(t, "«z»"), c.crosses);
        EXPECT_EQ(Count_Of(t, "«S»"), c.mode >= 1 ? 1 : 0);
        EXPECT_EQ(Count_Of(t, "«M»"), c.marks_m);
        if (c.mode >= 1) {
            // S to the right of the centroid (50, 25) by 0.15 cm at 1 mm per cm.
            EXPECT_EQ(Count_Of(t, "50.150000 25.000000 50.150000 25.000000"), 1);
        }
    }
}

TEST_F(ImportedSketch, OwnBlockSizedForTheSection) {
    // 100 x 50 without dimensions: 100/15.2 and 50/4.2 per cm, the larger
    // 11.905 rounds up to 11.91 mm per cm.
    Import      a = Plate_With_Hole();
    auto        prm = Given(&a.p);
    Zoz_Capture cap;
    prm.scale = 0;
    EXPECT_NEAR(Print_Imported_Profil_Sketch(&prm, cap.file(), 0, 0, 0), 11.91, 1e-9);
    const std::string t = cap.text();
    // Box: -0.4 cm, (100 + 0.4 k) / k, (50 + 0.4 k) / k, -0.4 cm.
    EXPECT_EQ(t.rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      "-0.400000 8.796306 4.598153 -0.400000\n"
                      " 8 6\n 7 9\n 4 1\n 38 0   0\n",
                      0),
              0u)
        << t.substr(0, 200);
    const std::string end = " -1\n\n#SETYPOS\n1 -0.5\n";
    ASSERT_GE(t.size(), end.size());
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
}

// The plates through a stand-in printout: the line model it gets and the
// rectangle it is placed in.
struct Printed {
    int                 calls = 0;
    std::vector<double> y, z, sagitta, r_a1, r_a2;
    double              rect[4] = {};
    int                 options[8] = {};
};
Printed g_printed;

int Fake_Prepare(Profile_Line_Model* m) {
    m->y_min = m->z_min = 1e9, m->y_max = m->z_max = -1e9;
    for (const Line_Model_Point& p : m->points) {
        m->y_min = std::min(m->y_min, p.y), m->y_max = std::max(m->y_max, p.y);
        m->z_min = std::min(m->z_min, p.z), m->z_max = std::max(m->z_max, p.z);
    }
    return 0;
}
void Fake_Options(int a, int b, int c, int d, int e, int f, int g, int h) {
    const int v[8] = {a, b, c, d, e, f, g, h};
    std::copy(v, v + 8, g_printed.options);
}
void Fake_Print(FILE*, Profile_Line_Model* m, double x1, double y1, double x2, double y2) {
    ++g_printed.calls;
    for (const Line_Model_Point& p : m->points)
        g_printed.y.push_back(p.y), g_printed.z.push_back(p.z);
    for (const Line_Model_Line& l : m->lines)
        g_printed.sagitta.push_back(l.sagitta), g_printed.r_a1.push_back(l.r_a1),
            g_printed.r_a2.push_back(l.r_a2);
    const double r[4] = {x1, y1, x2, y2};
    std::copy(r, r + 4, g_printed.rect);
}

TEST_F(ImportedSketch, PlatesGoToTheLineModelPrintout) {
    Import a(0, {{1, 0, 0, 0}, {2, -100, 0, 0}, {3, -100, 80, 0}});
    a.Add_Line(1, 1, 2, 10, 0.5);
    a.Add_Line(2, 2, 3, 8, 0);
    a.lines[0].r_al = 3, a.lines[0].r_ar = 4;
    a.p.width_imp = 100, a.p.height_imp = 80;
    // The program's printout: one filled outline per plate; a table without
    // printout leaves the plates out. The centre lines are drawn either way.
    const Line_Model_Printout none{};
    for (const Line_Model_Printout* table :
         {static_cast<const Line_Model_Printout*>(nullptr), &none}) {
        Set_Imported_Sketch_Line_Model_Printout(table);
        Sketch_Target target;
        auto          prm = Given(&a.p);
        Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_EQ(Polygons(target.text()).size(), table ? 0u : 2u);
        EXPECT_GE(Lines(target.text()).size(), 2u);
    }
    Line_Model_Printout t{};
    t.prepare = Fake_Prepare;
    t.set_draw_options = Fake_Options;
    t.print = Fake_Print;
    Set_Imported_Sketch_Line_Model_Printout(&t);
    g_printed = Printed{};
    Sketch_Target target;
    auto          prm = Given(&a.p);
    prm.scale = 2.0; // 2 mm per cm
    prm.x_ref = 10, prm.y_ref = 20;
    Print_Imported_Profil_Sketch(&prm, nullptr, 0, 0, 0);
    ASSERT_EQ(g_printed.calls, 1);
    // Points (y, -z); bounds y 0 .. -100 -> [-100, 0], z' [-80, 0].
    EXPECT_EQ(g_printed.y, (std::vector<double>{0, -100, -100}));
    EXPECT_EQ(g_printed.z, (std::vector<double>{0, 0, -80}));
    EXPECT_EQ(g_printed.sagitta, (std::vector<double>{-0.5, 0}));
    EXPECT_EQ(g_printed.r_a1[0], 4.0); // the right side's radius on side 1
    EXPECT_EQ(g_printed.r_a2[0], 3.0);
    // ((X - y_max) s, (Y - z_max) s, (X - y_min) s, (Y - z_min) s), s = 0.5 cm per mm.
    EXPECT_EQ(std::vector<double>(g_printed.rect, g_printed.rect + 4),
              (std::vector<double>{5, 10, 55, 50}));
    // Fill pen 5 and line pen 0 as RGB, width code 1, the plates' pattern 34.
    int r = 0, g = 0, b = 0;
    Sketch_Get_Pen_RGB(5, &r, &g, &b);
    EXPECT_EQ(std::vector<int>(g_printed.options, g_printed.options + 8),
              (std::vector<int>{r, g, b, 0, 0, 0, 1, 34}));
}

TEST_F(ImportedSketch, TheProfileSketchHandsImportsOnToIt) {
    Import        a = Plate_With_Hole();
    Sketch_Target target;
    auto          prm = Given(&a.p);
    EXPECT_EQ(Print_Profil_Sketch(&prm, nullptr, 0, 0, 0), 1.0);
    EXPECT_EQ(Polygons(target.text()).size(), 2u);
}

TEST_F(ImportedSketch, RendersWithoutWarnings) {
    // A thin-walled channel whose web is an arc, and a polygon section with a
    // hole and a rounded corner, each in a block of its own with dimensions,
    // numbers, axes and marks. With EC3_SKETCH_PRINTOUT_DIR set, the printout
    // and its PNG pages are kept there for a person to look at.
    Import channel(0, {{1, 0, 0, 0}, {2, -100, 0, 0}, {3, -100, 200, 0}, {4, 0, 200, 0}});
    channel.Add_Line(1, 1, 2, 10, 0);
    channel.Add_Line(2, 2, 3, 8, 15);
    channel.Add_Line(3, 3, 4, 10, 0);
    channel.p.width_imp = 100, channel.p.height_imp = 200;
    channel.p.y_s = -70, channel.p.z_s = 100, channel.p.y_M = 40;
    Import plate = Plate_With_Hole();
    plate.nodes[0].s_p = -0.05; // the top edge curved inwards
    plate.p.y_s = -50, plate.p.z_s = 25, plate.p.alpha = 20;

    ZOZ_Para_State_Reset();
    Zoz_Capture cap;
    FILE*       f = cap.file();
    for (const Profil* p : {&channel.p, &plate.p}) {
        ZOZ_Para_Printf(f, "Importierter Querschnitt\n");
        ZOZ_Para_End(f);
        Print_Sketch_Params prm = Given(p);
        prm.scale = 0;
        prm.fill_pen = Sketch_Pens().plate_fill_pen;
        EXPECT_GT(Print_Imported_Profil_Sketch(&prm, f, 0, 1, 1), 0.0);
    }
    const std::string zoz = cap.text();
    ZOZ_Para_State_Reset();
    Expect_Renders_Without_Warnings(zoz, "IMPORTED", "EC3_SKETCH_PRINTOUT_DIR");
}

} // namespace
