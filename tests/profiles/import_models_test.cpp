// Models of imported sections: the line model read back from a written
// exchange file, the plate and polygon caches with their normals and
// corners, the solid of a thick-walled section, print marks and renaming.

#include "profiles/import_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/base_path.h"
#include "import_section_fixture.h"
#include "printout/zoz_capture.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_polygons.h"
#include "support/scratch.h"
#include "thinwall/thin_walled_model.h"

namespace {

// A thin-walled T: flange 1 - 2 of 1.2 cm, stem 3 - 4 of 0.8 cm; centroid at (0, 1).
const char* const kThin = "\nOBJECT\n1 1000 1001\n«T-Profil                »\n"
                          "NODES 3\n1 -5 0\n2 5 0\n3 0 10\n"
                          "LINES 2\n1 1 2 1.2\n2 0 3 0.8\n"
                          "VALUES\n.EY_ 0\n.EZ_ 1\n";

Imported_Section* Section(const std::string& text, int kind) {
    return Section_Of_Text(text, kind);
}

struct ImportModels : ::testing::Test {
    void SetUp() override {
        Reset_Imported_Sections();
        Reset_Import_Model_Caches();
        Set_Line_Model_Analysis(nullptr);
    }
    void TearDown() override {
        Reset_Import_Model_Caches();
        Reset_Imported_Sections();
        Free_Profile_Polygons();
        DWQB_Reset_Model();
        Reset_Base_Path_State();
    }
};

struct NormalCase {
    int    side;
    double y, z;
};
const NormalCase kSides[] = {{0, 0, -1}, {1, 1, 0}, {2, 0, 1}, {3, -1, 0}, {4, 0, -1}};

} // namespace

TEST_F(ImportModels, PlateSideNormals) {
    Imported_Section* s =
        Section("\nOBJECT\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 2\n", IMPORT_THIN_WALLED);
    ASSERT_EQ(Prepare_Import_Plates(s), 1);
    EXPECT_EQ(Import_Plate_Side_Count(s, 0), 4);
    EXPECT_EQ(Import_Plate_Side_Count(s, 1), 0);
    for (const NormalCase& c : kSides) {
        SCOPED_TRACE(c.side);
        double v[2];
        ASSERT_EQ(Import_Plate_Side_Normal(s, 0, c.side, v), 1);
        EXPECT_DOUBLE_EQ(v[0], c.y);
        EXPECT_DOUBLE_EQ(v[1], c.z);
    }
    double v[2];
    EXPECT_EQ(Import_Plate_Side_Normal(s, 0, 5, v), 0);
    // Corner 0 at A on the side-0 face, pointing out between sides 3 and 0.
    int    count = 0;
    double p[2], d[2];
    ASSERT_EQ(Import_Plate_Corner(s, 0, 0, &count, p, d), 1);
    EXPECT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(p[0], 0);
    EXPECT_DOUBLE_EQ(p[1], -1);
    EXPECT_NEAR(d[0], -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(d[1], -std::sqrt(0.5), 1e-12);
    ASSERT_EQ(Import_Plate_Corner(s, 0, 2, &count, p, d), 1);
    EXPECT_DOUBLE_EQ(p[0], 10);
    EXPECT_DOUBLE_EQ(p[1], 1);
    EXPECT_NEAR(d[0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(d[1], std::sqrt(0.5), 1e-12);
}

TEST_F(ImportModels, PlatesFailOnAMissingNodeOrABadCount) {
    EXPECT_EQ(Prepare_Import_Plates(Section(kThin, IMPORT_THIN_WALLED)), 0); // node 0
    EXPECT_EQ(Prepare_Import_Plates(
                  Section("\nOBJECT\nNODES 99999\n1 0 0\nLINES 0\n", IMPORT_THIN_WALLED)),
              0);
    EXPECT_EQ(Prepare_Import_Plates(Section("\nOBJECT\nNODES 2\n1 0 0\n2 x 0\nLINES 0\n", 1)), 0);
    // A plate of length 0 has no sides to speak of.
    Imported_Section* s = Section("\nOBJECT\nNODES 1\n1 0 0\nLINES 1\n1 1 1 2\n", 1);
    ASSERT_EQ(Prepare_Import_Plates(s), 1);
    double v[2];
    EXPECT_EQ(Import_Plate_Side_Normal(s, 0, 0, v), 0);
}

TEST_F(ImportModels, PolygonCountIsCappedAtAHundred) {
    std::string text = "\nOBJECT\nPOLYS 150\n";
    for (int i = 0; i < 151; ++i) text += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
    Imported_Section* s = Section(text, IMPORT_THICK_WALLED);
    EXPECT_EQ(Prepare_Import_Polygons(s), 100);
    EXPECT_EQ(Import_Polygon_Point_Count(s, 99), 3);
    EXPECT_EQ(Import_Polygon_Point_Count(s, 100), 0);
    // A point that does not read frees the cache.
    Imported_Section* bad = Section("\nOBJECT\nPOLYS 0\n3\n1 0 0 0\n2 1 0\n", 2);
    EXPECT_EQ(Prepare_Import_Polygons(bad), 0);
    EXPECT_EQ(Import_Polygon_Point_Count(s, 0), 0);
}

TEST_F(ImportModels, PolygonSidesAndCorners) {
    // A square with a point in the middle of its bottom side and one side of length 0.
    Imported_Section* s = Section(
        "\nOBJECT\nPOLYS 0\n6\n1 0 0 0\n2 5 0 0\n3 10 0 0\n4 10 10 0\n5 0 10 0\n6 0 10 0\n", 2);
    ASSERT_EQ(Prepare_Import_Polygons(s), 1);
    ASSERT_EQ(Import_Polygon_Point_Count(s, 0), 6);
    double v[2];
    ASSERT_EQ(Import_Polygon_Side_Normal(s, 0, 0, v), 1);
    EXPECT_DOUBLE_EQ(v[0], 0);
    EXPECT_DOUBLE_EQ(v[1], -1);
    EXPECT_EQ(Import_Polygon_Side_Normal(s, 0, 4, v), 0); // from point 5 to the same point 6
    int    kind = 9;
    double p[2], d[2] = {9, 9};
    ASSERT_EQ(Import_Polygon_Corner(s, 0, 1, &kind, p, d), 1);
    EXPECT_EQ(kind, 0); // straight
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[1], 0);
    ASSERT_EQ(Import_Polygon_Corner(s, 0, 2, &kind, p, d), 1);
    EXPECT_EQ(kind, 1); // an anticlockwise ring turns left
    EXPECT_NEAR(d[0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(d[1], -std::sqrt(0.5), 1e-12);
}

TEST_F(ImportModels, ArcPointsOfAPolygon) {
    // A half disc: the chord from (5, 0) to (-5, 0) with the arc value -0.5
    // (sagitta -5, bulging up), then the chord back.
    Imported_Section* s = Section("\nOBJECT\nPOLYS 0\n2\n1 5 0 -0.5\n2 -5 0 0\n", 2);
    ASSERT_EQ(Prepare_Import_Polygons(s), 1);
    const int n = Import_Polygon_Point_Count(s, 0);
    EXPECT_EQ(n, 2 + 15); // φ = π: int(5 π) = 15 points between the ends
    for (int k = 1; k < n - 1; ++k) {
        int    kind;
        double p[2], d[2];
        ASSERT_EQ(Import_Polygon_Corner(s, 0, k, &kind, p, d), 1);
        EXPECT_NEAR(std::hypot(p[0], p[1]), 5, 1e-9);
        EXPECT_GT(p[1], 0);
    }
}

TEST_F(ImportModels, LineModelReadsBackWhatTheExchangeWriterWrote) {
    Scratch_Dir dir;
    ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
    const Exchange_Node nodes[3] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 8}};
    Exchange_Line       lines[2] = {};
    lines[0] = {1, 1, 2, 0, 1.0, 1.2, 1.5, 0, 0, 0.3, 0.4, 0.5, 0.6};
    lines[1] = {2, 2, 3, 0, 0.8, 0.8, 0, 10, -5, 0, 0, 0, 0};
    Exchange_Tables t;
    t.name = "Arc";
    t.node_count = 3;
    t.line_count = 2;
    t.nodes = nodes;
    t.lines = lines;
    Imported_Section* s = Write_Exchange_File_Of_Tables(&t);
    ASSERT_NE(s, nullptr);
    // The centroid moves the points.
    s->text += "VALUES\n.EY_ 2\n.EZ_ 1\n";
    Profile_Line_Model* m = Line_Model_Of_Import(s);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->point_count, 3);
    ASSERT_EQ(m->line_count, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(m->points[static_cast<size_t>(i)].y, nodes[i].y - 2);
        EXPECT_DOUBLE_EQ(m->points[static_cast<size_t>(i)].z, nodes[i].z - 1);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Line_Model_Line& l = m->lines[static_cast<size_t>(i)];
        const Exchange_Line&   x = lines[i];
        EXPECT_EQ(l.from, x.node_a - 1);
        EXPECT_EQ(l.to, x.node_e - 1);
        EXPECT_DOUBLE_EQ(l.t_a, x.t_a);
        EXPECT_DOUBLE_EQ(l.t_e, x.t_e);
        EXPECT_DOUBLE_EQ(l.sagitta, x.s);
        EXPECT_DOUBLE_EQ(l.angle_a, x.a_a);
        EXPECT_DOUBLE_EQ(l.angle_e, x.a_e);
        EXPECT_DOUBLE_EQ(l.r_a1, x.w_an);
        EXPECT_DOUBLE_EQ(l.r_a2, x.w_ao);
        EXPECT_DOUBLE_EQ(l.r_e1, x.w_en);
        EXPECT_DOUBLE_EQ(l.r_e2, x.w_eo);
    }
    Free_Profile_Line_Model(m);
}

TEST_F(ImportModels, LineModelRefusesAMissingEndNode) {
    const std::string text = std::string("\nOBJECT\nNODES 2\n1 0 0\n2 10 0\nNEWLINES\n") +
                             "1 1 7 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n";
    EXPECT_EQ(Line_Model_Of_Import(Section(text, 1)), nullptr);
    EXPECT_EQ(Line_Model_Of_Import(Section("\nOBJECT\nNODES 1\n1 0 0\n", 1)), nullptr);
}

TEST_F(ImportModels, ThickWalledSolidFromItsRings) {
    // An outer square and a square hole.
    const std::string text = "\nOBJECT\nNEWPOLYS\n1 4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n"
                             "0 4\n1 2 2 0\n2 8 2 0\n3 8 8 0\n4 2 8 0\n-1\n";
    const Solid_Axes  axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double      a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    Zoz_Capture       out;
    ASSERT_EQ(Write_Import_Solid(out.file(), 7, 2, a, b, axes, Section(text, 2)), 1);
    EXPECT_NE(out.text().find("11 7 0\n"), std::string::npos);

    // Without NEWPOLYS nothing is written, whatever the store still holds.
    Round_Profile_Polygon(10, 0);
    Zoz_Capture none;
    EXPECT_EQ(Write_Import_Solid(none.file(), 7, 2, a, b, axes, Section("\nOBJECT\n", 2)), 0);
    EXPECT_EQ(none.text(), "");
    EXPECT_EQ(Write_Import_Solid(none.file(), 7, 2, a, b, axes, nullptr), 0);
}

TEST_F(ImportModels, RenameCutsToTwentyFourCharacters) {
    Imported_Section* s = Section(kThin, IMPORT_THIN_WALLED);
    EXPECT_EQ(Rename_Imported_Section(s, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), 1);
    EXPECT_STREQ(s->name, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_NE(s->text.find("«ABCDEFGHIJKLMNOPQRSTUVWX»\n"), std::string::npos);
    EXPECT_EQ(Rename_Imported_Section(s, "Kurz"), 1);
    EXPECT_STREQ(s->name, "Kurz                    ");
    EXPECT_NE(s->text.find("«Kurz                    »\n"), std::string::npos);
    Imported_Section* no_object = Section("\nNODES 0\n", 1);
    EXPECT_EQ(Rename_Imported_Section(no_object, "X"), 0);
    EXPECT_STREQ(no_object->name, "X                       ");
}

TEST_F(ImportModels, PrintMarks) {
    Imported_Section* a = Section(kThin, 1);
    Imported_Section* b = Section(kThin, 1);
    Mark_Import_For_Printout(a);
    EXPECT_EQ(a->print_mark, 1);
    EXPECT_EQ(b->print_mark, 0);
    Clear_Import_Print_Marks();
    EXPECT_EQ(a->print_mark, 0);
}
