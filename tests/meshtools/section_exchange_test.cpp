// The section-outline exchange: exchange files of polygons, plate lines and
// profile names meshed into TEMP, the stand-in section tool of
// tests/fixtures/exec/ZT-XB704 run on them, and its answer turned into the
// result file; the arcs, the hole assignment, the near-duplicate drop and the
// codes of every step.

#include "meshtools/section_exchange.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "host/ui/spawn.h"
#include "mesh_fixture.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_polygons.h"
#include "support/scratch.h"
#include "thinwall/thin_walled_model.h"

namespace {

const std::string kExec = EC3_FIXTURES_DIR "/exec";

std::string g_net_written;
void        Keep_Net(const char* path) {
           g_net_written = Read_File(path);
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream       in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines after the keyword line up to the next empty line.
std::vector<std::string> Section(const std::string& text, const std::string& key) {
    std::vector<std::string> out;
    bool                     inside = false;
    for (const std::string& line : Lines_Of(text)) {
        if (inside && line.empty()) break;
        if (inside) out.push_back(line);
        if (line.rfind(key, 0) == 0) inside = true;
    }
    return out;
}

std::vector<double> Numbers(const std::string& line) {
    std::vector<double> v;
    std::istringstream  in(line);
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// A polygon record: kind, count, name, the further number, the vertices
// (number, x, y, arc value, 0) numbered on from first.
std::string Polygon(int kind, const std::vector<std::vector<double>>& vertices, int first,
                    const char* name = "P") {
    std::ostringstream s;
    s << kind << " " << vertices.size() << " \xAE" << name << "\xAF 0\n";
    for (size_t i = 0; i < vertices.size(); ++i)
        s << first + static_cast<int>(i) << " " << vertices[i][0] << " " << vertices[i][1] << " "
          << (vertices[i].size() > 2 ? vertices[i][2] : 0.0) << " 0\n";
    return s.str();
}

std::string Values(double ey, double ez, double i11, double i22, double alf) {
    std::ostringstream s;
    s << "\nVALUES\n.EY_ " << ey << "\n.EZ_ " << ez << "\n.I11 " << i11 << "\n.I22 " << i22
      << "\n.ALF " << alf << "\n\n";
    return s.str();
}

// Clockwise 100 x 50 outer boundary and a clockwise 20 x 10 hole in it.
const std::vector<std::vector<double>> kOuter = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};
const std::vector<std::vector<double>> kHole = {{40, 20}, {40, 30}, {60, 30}, {60, 20}};

std::string Plate_With_Hole(const std::string& values) {
    return "\nOBJECT\n2 1 1\n\xAEplate\xAF\n" + values + "NEWPOLYS\n" + Polygon(1, kOuter, 1) +
           Polygon(0, kHole, 5) + "-1 0\n";
}

class SectionExchange : public Mesh_Test {
protected:
    void SetUp() override {
        Mesh_Test::SetUp();
        Frame_Set_Refresh_Mode(1);
        Reset_Section_Exchange_State();
        Reset_Profile_Manager_State();
        Set_Line_Model_Analysis(nullptr);
        Free_Profile_Polygons();
        g_net_written.clear();
    }
    void TearDown() override {
        Reset_Section_Exchange_State();
        Reset_Profile_Manager_State();
        Free_Profile_Polygons();
        DWQB_Reset_Model();
        KWS_Reset_Spawn_State();
        Frame_Set_Refresh_Mode(0);
        Mesh_Test::TearDown();
    }
    std::string Xpr() const { return dir / "ABCD0001_01.XPR"; }
    std::string Res() const { return dir / "ABCD0001_01.res"; }
    int         Import(const std::string& bytes) {
                EXPECT_TRUE(Write_File(Xpr(), bytes));
                return Import_Section_Object_File(Xpr().c_str());
    }
    bool Temp_Files_Left() const {
        return File_Exists(dir / "Profil.net") || File_Exists(dir / "Profil.ref");
    }

    Scratch_Dir  dir;
    Env_Override temp{"TEMP", dir.path().c_str()};
    Env_Override exec{"EXEC", kExec.c_str()};
    Env_Override data{"DATA", dir.path().c_str()};
    Env_Override tool_exit{"EC3_MESHRUN_EXIT", nullptr};
    Env_Override tool_cut{"EC3_MESHRUN_CUT", nullptr};
};

TEST_F(SectionExchange, PolygonsRunTheToolAndGiveTheResultFile) {
    Outline_Set_Net_Hook(Keep_Net);
    const double I11 = 1.2e6, I22 = 4.5e6, EY = 50, EZ = 25;
    ASSERT_EQ(Import(Plate_With_Hole(Values(EY, EZ, I11, I22, 0))), 0);

    // The mesh input: the vertices in list order, one line per vertex to the
    // next of its ring, the clockwise outer ring reversed with switch 1, the
    // clockwise hole in order with switch 0.
    EXPECT_EQ(Section(g_net_written, "POINTS"),
              (std::vector<std::string>{" 1 0.000000 0.000000", " 2 0.000000 50.000000",
                                        " 3 100.000000 50.000000", " 4 100.000000 0.000000",
                                        " 5 40.000000 20.000000", " 6 40.000000 30.000000",
                                        " 7 60.000000 30.000000", " 8 60.000000 20.000000"}));
    EXPECT_EQ(Section(g_net_written, "LINES"),
              (std::vector<std::string>{" 1 0 1 0.000000", " 2 1 2 0.000000", " 3 2 3 0.000000",
                                        " 4 3 0 0.000000", " 5 4 5 0.000000", " 6 5 6 0.000000",
                                        " 7 6 7 0.000000", " 8 7 4 0.000000"}));
    EXPECT_EQ(Section(g_net_written, "AREAS"),
              (std::vector<std::string>{" 1 4 1 0 0 0", "  0 1", "  3 1", "  2 1", "  1 1", " 4",
                                        "  4 0", "  5 0", "  6 0", "  7 0"}));

    // The tool was given Profil.net.
    EXPECT_EQ(Lines_Of(Read_File(dir / "Meshrun.args")),
              (std::vector<std::string>{kExec + "/ZT-XB704/Meshrun", dir / "Profil.net"}));
    EXPECT_FALSE(Temp_Files_Left());

    const std::string res = Read_File(Res());
    EXPECT_EQ(Section(res, "PARAMS"),
              (std::vector<std::string>{"Meshrun stand-in", "16 values per node"}));
    const std::vector<std::string> nodes = Section(res, "NODES");
    ASSERT_GE(nodes.size(), 8u);
    for (const std::string& line : nodes) {
        SCOPED_TRACE(line);
        const std::vector<double> v = Numbers(line);
        ASSERT_EQ(v.size(), 23u);
        // At alpha 0: eta = x - EY, zeta = y - EZ; the four values are
        // zeta / I11, -eta / I22, zeta / I11, -eta / I22.
        const double eta = v[1] - EY, zeta = v[2] - EZ;
        const double expect[4] = {zeta / I11, -eta / I22, zeta / I11, -eta / I22};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(v[3 + k], expect[k], 1e-6 * std::fabs(expect[k]) + 1e-12);
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(v[6 + k], 1000.0 * k + v[0]);
    }
    const std::vector<std::string> elements = Section(res, "ELEMENTS");
    EXPECT_GE(elements.size(), 8u);
    EXPECT_NE(res.find("\nELEMENTS " + std::to_string(elements.size()) + "\n"), std::string::npos);
}

TEST_F(SectionExchange, WithoutAllFiveValuesTheStressValuesAreZero) {
    const std::string four = "\nVALUES\n.EY_ 50\n.EZ_ 25\n.I11 1e6\n.I22 1e6\n\n";
    const std::string zero_i = Values(50, 25, 0, 1e6, 0);
    for (const std::string& values : {four, zero_i}) {
        ASSERT_EQ(Import(Plate_With_Hole(values)), 0);
        for (const std::string& line : Section(Read_File(Res()), "NODES")) {
            const std::vector<double> v = Numbers(line);
            ASSERT_EQ(v.size(), 23u);
            for (int k = 3; k < 7; ++k) EXPECT_EQ(v[k], 0.0) << line;
        }
    }
}

TEST_F(SectionExchange, AnArcOf92DegreesHas21PointsAndKeepsTheSegmentArea) {
    // tan(theta / 4) = 2 E / L
    const double    theta = 92.0 / 57.29577951617897;
    const double    L = 10.0, E = L / 2.0 * std::tan(theta / 4.0);
    Outline_Polygon p;
    auto*           a = new Outline_Vertex{};
    auto*           b = new Outline_Vertex{};
    a->x = 0, a->y = 0, a->arc_value = E / L;
    b->x = L, b->y = 0;
    a->next = a->prev = b;
    b->next = b->prev = a;
    a->polygon = b->polygon = &p;
    p.first = a;
    p.count = 2;
    Outline_Arc_Points(a);
    ASSERT_NE(a->arc, nullptr);
    const Outline_Arc& arc = *a->arc;
    EXPECT_EQ(arc.count, 21);
    EXPECT_NEAR(arc.angle_degrees, 92.0, 1e-9);
    EXPECT_EQ(arc.positive, 1);
    // The step between the points seen from the centre: -4.6 degrees.
    const double a1 = std::atan2(arc.ys[1] - arc.centre_y, arc.xs[1] - arc.centre_x);
    const double a2 = std::atan2(arc.ys[2] - arc.centre_y, arc.xs[2] - arc.centre_x);
    EXPECT_NEAR((a2 - a1) * 57.29577951617897, -4.6, 1e-9);
    // The points and the chord enclose the segment r^2 (theta - sin theta) / 2.
    const double r = L / (2.0 * std::sin(theta / 2.0));
    EXPECT_NEAR(arc.radius, r, 1e-9 * r);
    const double segment = r * r * (theta - std::sin(theta)) / 2.0;
    EXPECT_NEAR(std::fabs(Outline_Polygon_Area2(2, a)) / 2.0, segment, 2e-4 * segment);
    std::vector<double> xs, ys;
    EXPECT_EQ(Outline_Polygon_Points(&p, &xs, &ys), 21);
    delete a->arc;
    delete a;
    delete b;
}

TEST_F(SectionExchange, AHoleInsideTwoNestedOuterPolygonsGoesToTheLater) {
    const std::string text =
        "NEWPOLYS\n" + Polygon(1, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 1, "big") +
        Polygon(1, {{20, 20}, {80, 20}, {80, 80}, {20, 80}}, 5, "inner") +
        Polygon(0, {{40, 40}, {60, 40}, {60, 60}, {40, 60}}, 9, "hole") + "-1\n";
    FILE* f = Stream_Of(text);
    ASSERT_NE(f, nullptr);
    Outline_Polygon_List list;
    ASSERT_EQ(Outline_Read_Polygons(f, &list), 0);
    fclose(f);
    ASSERT_EQ(list.count, 3);
    ASSERT_EQ(Outline_Prepare_Polygons(&list), 0);
    ASSERT_EQ(Outline_Write_Polygon_Net(&list, (dir / "net").c_str()), 0);
    const Outline_Polygon* big = list.head;
    const Outline_Polygon* inner = big->next;
    EXPECT_STREQ(inner->name, "inner");
    EXPECT_TRUE(big->holes.empty());
    ASSERT_EQ(inner->holes.size(), 1u);
    EXPECT_EQ(inner->holes[0], inner->next);
    // Both outer rings counter-clockwise in order; the hole counter-clockwise
    // reversed.
    EXPECT_EQ(Section(Read_File(dir / "net"), "AREAS"),
              (std::vector<std::string>{" 1 4 0 0 0 0", "  0 0", "  1 0", "  2 0", "  3 0",
                                        " 2 4 1 0 0 0", "  4 0", "  5 0", "  6 0", "  7 0", " 4",
                                        "  8 1", "  11 1", "  10 1", "  9 1"}));
}

TEST_F(SectionExchange, OfTwoVerticesCloserThanOneHundredthTheFirstGoes) {
    FILE* f = Stream_Of("NEWPOLYS\n" +
                        Polygon(1, {{0, 0}, {10, 0}, {10.005, 0}, {10, 10}, {0, 10}}, 1) + "-1\n");
    ASSERT_NE(f, nullptr);
    Outline_Polygon_List list;
    ASSERT_EQ(Outline_Read_Polygons(f, &list), 0);
    fclose(f);
    ASSERT_EQ(Outline_Prepare_Polygons(&list), 0);
    const Outline_Polygon* p = list.head;
    ASSERT_EQ(p->count, 4);
    std::vector<int>      numbers;
    const Outline_Vertex* v = p->first;
    for (int i = 0; i < p->count; ++i, v = v->next) numbers.push_back(v->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 5}));
}

TEST_F(SectionExchange, EveryStepAnswersItsCode) {
    const std::string plate = Plate_With_Hole(Values(50, 25, 1e6, 1e6, 0));
    const std::string head = "\nOBJECT\n2 1 1\n";
    struct Case {
        const char* what;
        std::string bytes;
        int         code;
    };
    const Case cases[] = {
        {"no OBJECT", "NEWPOLYS\n-1\n", 2},
        {"type 4", "\nOBJECT\n4 1 1\n", 2},
        {"type not a number", "\nOBJECT\nx\n", 2},
        {"no NEWPOLYS", head + "POLYS 0\n", 20},
        {"vertex count -3", head + "NEWPOLYS\n1 -3 \xAEP\xAF 0\n", 20},
        {"vertex count 1e9", head + "NEWPOLYS\n1 1000000000 \xAEP\xAF 0\n1 0 0 0 0\n", 20},
        {"a NaN coordinate", head + "NEWPOLYS\n" + Polygon(1, kOuter, 1) + "-1\n", 20},
        {"a name over 99 characters",
         head + "NEWPOLYS\n1 4 \xAE" + std::string(100, 'n') + "\xAF 0\n", 20},
        {"a cut vertex list", head + "NEWPOLYS\n1 4 \xAEP\xAF 0\n1 0 0 0 0\n2 0 50", 20},
        {"a line model without lines", "\nOBJECT\n1 1 1\nNODES 2\n1 0 0\n2 0 1\nLINES 0\n", 10},
        {"a line model of 1e9 nodes", "\nOBJECT\n1 1 1\nNODES 1000000000\nLINES 1\n", 10},
        {"no PROFILNAME", "\nOBJECT\n3 1 1\n", 30},
        {"unknown profile name", "\nOBJECT\n3 1 1\n\nPROFILNAME\nHE 999 X\n", 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        if (std::string(c.what) == "a NaN coordinate")
            bytes.replace(bytes.find(" 50 "), 4, " nan ");
        EXPECT_EQ(Import(bytes), c.code);
        EXPECT_FALSE(File_Exists(Res()));
        EXPECT_FALSE(Temp_Files_Left());
    }

    // No file; a result name that cannot be made.
    EXPECT_EQ(Import_Section_Object_File((dir / "none.XPR").c_str()), 1);
    EXPECT_EQ(Import_Section_Object_File("a.b"), 41);
    EXPECT_EQ(Profil_Ref_To_Res("a.b"), 41);

    // No tool, a tool that ends with a code.
    {
        Env_Override no_exec{"EXEC", dir.path().c_str()};
        EXPECT_EQ(Import(plate), 3);
    }
    {
        Env_Override fails{"EC3_MESHRUN_EXIT", "1"};
        EXPECT_EQ(Import(plate), 3);
    }
    EXPECT_FALSE(File_Exists(Res()));
    EXPECT_FALSE(Temp_Files_Left());

    // An answer cut after two nodes: 40 and no result file.
    {
        Env_Override cut{"EC3_MESHRUN_CUT", "2"};
        EXPECT_EQ(Import(plate), 40);
    }
    EXPECT_FALSE(File_Exists(Res()));
    EXPECT_FALSE(Temp_Files_Left());
    // No answer at all.
    EXPECT_EQ(Profil_Ref_To_Res(Xpr().c_str()), 40);
    EXPECT_FALSE(File_Exists(Res()));
}

TEST_F(SectionExchange, ALineModelOfARectangleWithAHoleIsMeshedAndWritten) {
    // A closed box of four plates 10 mm thick on the centre lines of a
    // 200 x 100 rectangle: one outer ring and one hole.
    const std::string bytes =
        "\nOBJECT\n1 1 1\n\xAE"
        "box\xAF\n\nNODES 4\n1 0 0\n2 200 0\n3 200 100\n4 0 100\n\nLINES 4\n1 1 2 10\n2 2 3 10\n"
        "3 3 4 10\n4 4 1 10\n\nNEWLINES\n"
        "1 1 2 0 0 10 10 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 10 10 0 0 0 0 0 0 1 0 0 0\n"
        "3 3 4 0 0 10 10 0 0 0 0 0 0 0\n4 4 1 0 0 10 10 0 0 0 0 0 0 1 0 0 0\n -1\n" +
        Values(100, 50, 2e7, 6e6, 0);
    ASSERT_EQ(Import(bytes), 0);
    EXPECT_FALSE(Temp_Files_Left());
    const std::string              res = Read_File(Res());
    const std::vector<std::string> nodes = Section(res, "NODES");
    ASSERT_GE(nodes.size(), 8u);
    // The outline's origin is the centroid: the nodes lie about it, within
    // the outer edge of the walls.
    for (const std::string& line : nodes) {
        const std::vector<double> v = Numbers(line);
        ASSERT_EQ(v.size(), 23u);
        EXPECT_LE(std::fabs(v[1]), 105.0 + 1e-6) << line;
        EXPECT_LE(std::fabs(v[2]), 55.0 + 1e-6) << line;
        EXPECT_NEAR(v[5], v[2] / 2e7, 1e-9) << line; // zeta / I11 with EY = EZ = 0
    }
    EXPECT_GE(Section(res, "ELEMENTS").size(), 8u);
}

TEST_F(SectionExchange, LinksInPlaceOfTheMeshFilesAreReplacedNotFollowed) {
    ASSERT_TRUE(Write_File(dir / "victim", "keep"));
    ASSERT_EQ(symlink((dir / "victim").c_str(), (dir / "Profil.net").c_str()), 0);
    ASSERT_EQ(symlink((dir / "victim").c_str(), (dir / "Profil.ref").c_str()), 0);
    EXPECT_EQ(Import(Plate_With_Hole(Values(50, 25, 1e6, 1e6, 0))), 0);
    EXPECT_EQ(Read_File(dir / "victim"), "keep");
    EXPECT_FALSE(Temp_Files_Left());
}

// The fuzz target's seeds go the whole way with the tool, so that fuzzing
// starts from files that reach every step.
TEST_F(SectionExchange, TheSeedsOfTheFuzzTargetGiveResults) {
    Env_Override      library{"DATA", EC3_GENERATED_DATA_DIR};
    const std::string corpus = EC3_SOURCE_DIR "/tests/fuzz/corpus/section_exchange/";
    for (const char* seed : {"plate.xpr", "arcs.xpr", "box.xpr", "name.xpr"}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(Import(Read_File(corpus + seed)), 0);
        EXPECT_NE(Read_File(Res()).find("\nNODES "), std::string::npos);
        ASSERT_EQ(remove(Res().c_str()), 0);
    }
}

TEST_F(SectionExchange, TheMeshDensityIsKeptBetweenZeroAndNine) {
    const double cases[][2] = {{-1, 0}, {4.5, 4.5}, {12, 9}, {NAN, 0}};
    for (const auto& c : cases) {
        Set_Outline_Mesh_Density(c[0]);
        EXPECT_EQ(Outline_Values().density, c[1]);
    }
}

} // namespace
