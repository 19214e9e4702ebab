// The mesh input writer: the records it writes from rings entered into the
// profile polygon store, arcs as sagitta over chord, the rings it refuses,
// and whole runs from the store (a round bar, an I-section's outline).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mesh_fixture.h"
#include "mesh_readback.h"
#include "meshtools/mesh_driver.h"
#include "meshtools/mesh_input_writer.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_polygons.h"
#include "thinwall/thin_walled_model.h"
#include "views/screen_utils.h"

namespace {

int Fail_Front(AREA*) {
    return 1;
}

class MeshInputWriter : public Mesh_Test {
protected:
    void SetUp() override {
        Mesh_Test::SetUp();
        Progress_Box_Reset();
        Set_Line_Model_Analysis(nullptr);
        Free_Profile_Polygons();
    }
    void TearDown() override {
        Free_Profile_Polygons();
        DWQB_Reset_Model();
        Progress_Box_Reset();
        Mesh_Test::TearDown();
    }
    // Enters rings (outer counter-clockwise, the rest holes) as the store's
    // input with arcs kept.
    static void Enter(const std::vector<std::vector<Polygon_Point>>& rings) {
        ASSERT_EQ(Begin_Polygon_Input(static_cast<int>(rings.size()), POLYGON_ARCS_KEPT), 1);
        for (size_t j = 0; j < rings.size(); ++j) {
            Next_Polygon_Input();
            for (const Polygon_Point& p : rings[j]) Add_Polygon_Point(p.y, p.z, p.s);
            Close_Polygon_Input(j == 0 ? 1 : -1);
        }
        ASSERT_EQ(Finish_Polygon_Input(), 1);
    }
    // The lines of the written file that follow the section's keyword line.
    std::vector<std::string> Section(const std::string& keyword) {
        std::istringstream       in(Read_File(path_));
        std::vector<std::string> lines;
        std::string              line;
        bool                     inside = false;
        while (std::getline(in, line)) {
            if (line.rfind(keyword, 0) == 0) {
                inside = true;
                lines.push_back(line);
                continue;
            }
            if (inside && line.empty()) break;
            if (inside) lines.push_back(line);
        }
        return lines;
    }
    // Writes the input but every front fails: the file is kept as written.
    int Write_Only() {
        Mesh_Set_Front_Hook(Fail_Front);
        testing::internal::CaptureStderr();
        const int rc = Write_Mesh_Input(path_.c_str(), 1.0, 0);
        testing::internal::GetCapturedStderr();
        Mesh_Set_Front_Hook(nullptr);
        return rc;
    }
    Scratch_Dir       dir_;
    const std::string path_ = dir_ / "Profil.net";
};

} // namespace

TEST_F(MeshInputWriter, ARectangleGivesFourPointsLinesAndOneArea) {
    Enter({{{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}});
    EXPECT_EQ(Write_Only(), 0);
    EXPECT_EQ(Section("POINTS"),
              (std::vector<std::string>{"POINTS 4", " 1 0.000000 0.000000", " 2 3.000000 0.000000",
                                        " 3 3.000000 2.000000", " 4 0.000000 2.000000"}));
    EXPECT_EQ(Section("LINES"),
              (std::vector<std::string>{"LINES 4", " 1 0 1 0.000000", " 2 1 2 0.000000",
                                        " 3 2 3 0.000000", " 4 3 0 0.000000"}));
    EXPECT_EQ(Section("AREAS"), (std::vector<std::string>{"AREAS 1", " 1 4 0 0 0 0", " 0 0", " 1 0",
                                                          " 2 0", " 3 0"}));
}

TEST_F(MeshInputWriter, ARectangleWithAHole) {
    Enter({{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}},
           {{1, 0.5, 0}, {1, 1.5, 0}, {2, 1.5, 0}, {2, 0.5, 0}}});
    EXPECT_EQ(Write_Only(), 0);
    const auto points = Section("POINTS");
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[0], "POINTS 8");
    const auto lines = Section("LINES");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[5], " 5 4 5 0.000000");
    EXPECT_EQ(lines[8], " 8 7 4 0.000000");
    EXPECT_EQ(Section("AREAS"),
              (std::vector<std::string>{"AREAS 1", " 1 4 1 0 0 0", " 0 0", " 1 0", " 2 0", " 3 0",
                                        " 4", " 4 0", " 5 0", " 6 0", " 7 0"}));
    // Meshed for real, the file is the rectangle with its hole.
    ASSERT_EQ(Write_Mesh_Input(path_.c_str(), 1.0, 0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(), 7.0, 1e-4);
}

TEST_F(MeshInputWriter, ASagittaOfHalfTheChordIsAHalfCircle) {
    // The half disc below the chord from (-1, 0) to (1, 0): the arc's middle
    // (0, -1) lies at the chord's middle minus 1 times its left normal.
    Enter({{{-1, 0, -1}, {1, 0, 0}}});
    EXPECT_EQ(Write_Only(), 0);
    EXPECT_EQ(Section("LINES"),
              (std::vector<std::string>{"LINES 2", " 1 0 1 -0.500000", " 2 1 0 0.000000"}));
    // As a hole, clockwise: the half disc above the chord, sagitta +1.
    Enter({{{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}}, {{-1, 0, 1}, {1, 0, 0}}});
    EXPECT_EQ(Write_Only(), 0);
    const auto lines = Section("LINES");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], " 5 4 5 0.500000");
    EXPECT_EQ(lines[6], " 6 5 4 0.000000");
    ASSERT_EQ(Write_Mesh_Input(path_.c_str(), 1.0, 0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    // The mesh's edges along the arc are chords about 0.2 long on the unit
    // circle: the hole loses up to 3 % of its area pi / 2, never gains.
    EXPECT_GT(m.Area(), 16.0 - M_PI / 2);
    EXPECT_LT(m.Area(), 16.0 - M_PI / 2 + 0.03 * M_PI / 2);
}

TEST_F(MeshInputWriter, RingsThatCannotBeWrittenWriteNothing) {
    struct Case {
        const char*                             what;
        std::vector<std::vector<Polygon_Point>> rings;
    };
    const Case cases[] = {
        {"an arc between two points in one place",
         {{{0, 0, 0}, {3, 0, 0.5}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.rings);
        EXPECT_EQ(Write_Mesh_Input(path_.c_str(), 1.0, 0), 0);
        EXPECT_FALSE(File_Exists(path_));
    }
    // An empty store.
    Free_Profile_Polygons();
    EXPECT_EQ(Write_Mesh_Input(path_.c_str(), 1.0, 0), 0);
    EXPECT_FALSE(File_Exists(path_));
    // A folder that does not exist.
    Round_Profile_Polygon(10, POLYGON_ARCS_KEPT);
    EXPECT_EQ(Write_Mesh_Input((dir_ / "none/Profil.net").c_str(), 1.0, 0), 0);
}

// A point repeated one after the other, the last point on the first, or
// nearer than 1e-5 to its successor: the rectangle is written with its four
// corners, the arc value of the repeated corner's own segment kept.
TEST_F(MeshInputWriter, PointsRepeatedInARowAreWrittenOnce) {
    const std::vector<std::vector<std::vector<Polygon_Point>>> stores = {
        {{{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}},
        {{{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {{{0, 0, 0}, {3, 0, 0}, {3.000004, 0.000004, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}},
    };
    for (const auto& rings : stores) {
        SCOPED_TRACE(rings[0].size());
        Enter(rings);
        EXPECT_EQ(Write_Only(), 0);
        const auto points = Section("POINTS");
        ASSERT_EQ(points.size(), 5u);
        EXPECT_EQ(points[0], "POINTS 4");
        EXPECT_EQ(points[2].substr(0, 3), " 2 ");
        EXPECT_EQ(Section("LINES"),
                  (std::vector<std::string>{"LINES 4", " 1 0 1 0.000000", " 2 1 2 0.000000",
                                            " 3 2 3 0.000000", " 4 3 0 0.000000"}));
        EXPECT_EQ(Section("AREAS")[1], " 1 4 0 0 0 0");
    }
    // The arc of the half disc below (-1, 0) -> (1, 0), its end point repeated.
    Enter({{{-1, 0, -1}, {1, 0, 0}, {1, 0, 0}}});
    EXPECT_EQ(Write_Only(), 0);
    EXPECT_EQ(Section("LINES"),
              (std::vector<std::string>{"LINES 2", " 1 0 1 -0.500000", " 2 1 0 0.000000"}));
    ASSERT_EQ(Write_Mesh_Input(path_.c_str(), 1.0, 0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    // Chords about 0.2 long in place of the arc: up to 3 % of pi / 2 lost.
    EXPECT_LT(m.Area(), M_PI / 2);
    EXPECT_GT(m.Area(), 0.97 * M_PI / 2);
}

TEST_F(MeshInputWriter, ARoundBarOfTwoHalfCirclesMeshes) {
    Round_Profile_Polygon(10, POLYGON_ARCS_KEPT);
    ASSERT_EQ(Write_Mesh_Input(path_.c_str(), 1.0, 0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    int          turned = 0;
    const double area = m.Area(&turned);
    EXPECT_EQ(turned, 0);
    // Chords in place of the arcs: at most 1 % below pi r^2.
    EXPECT_NEAR(area, M_PI * 25.0, 0.01 * M_PI * 25.0);
    // Nodes 1 and 2 are the ring's points.
    EXPECT_NEAR(m.N(1).x, 5.0, 1e-6);
    EXPECT_NEAR(m.N(2).x, -5.0, 1e-6);
}

TEST_F(MeshInputWriter, AnISectionOutlineMeshesToItsArea) {
    struct Model_Deleter {
        void operator()(Profile_Line_Model* m) const { Free_Profile_Line_Model(m); }
    };
    std::unique_ptr<Profile_Line_Model, Model_Deleter> model(
        Line_Model_I_Unequal(200, 100, 100, 10, 10, 6));
    ASSERT_EQ(Build_Profile_Polygons(model.get(), POLYGON_ARCS_KEPT), 1);
    const double net = Profile_Polygons().total_area;
    ASSERT_GT(net, 0.0);
    ASSERT_EQ(Write_Mesh_Input(path_.c_str(), 2.0, 0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    int          turned = 0;
    const double area = m.Area(&turned);
    EXPECT_EQ(turned, 0);
    EXPECT_NEAR(area, net, 1e-6 * net + 1e-4);
}
