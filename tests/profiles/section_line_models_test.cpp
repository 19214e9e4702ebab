// Line models of the standard sections: shapes by kind and by letters, plate
// support kinds and c/t ratios, and the hand-over to the thin-walled model.

#include "profiles/section_line_models.h"

#include "profiles/profile_manager.h"
#include "profiles/profile_table.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct Section_Line_Models : ::testing::Test {
    Env_Override                        exec{"EXEC", nullptr};
    std::unique_ptr<Section_Line_Model> m = std::make_unique<Section_Line_Model>();
    void                                SetUp() override {
        Reset_Profile_Manager_State();
        DWQB_Reset_Model();
    }
    void TearDown() override { DWQB_Reset_Model(); }
};

void Values(float* v, double h, double b, double s, double t) {
    for (int i = 0; i < kProfil_Values; ++i) v[i] = 0;
    v[0] = static_cast<float>(h), v[1] = static_cast<float>(b), v[2] = static_cast<float>(s),
    v[3] = static_cast<float>(t);
}

double Length(const Section_Line_Model& m, int i) {
    const Section_Model_Node &a = m.node[m.line[i].node_a], &e = m.node[m.line[i].node_e];
    return std::hypot(e.y - a.y, e.z - a.z);
}

// Sum of plate length times thickness: the thin-walled area.
double Centre_Line_Area(const Section_Line_Model& m) {
    double A = 0;
    for (int i = 0; i < m.n_lines; ++i) A += Length(m, i) * Section_Model_Line_Thickness(m.line[i]);
    return A;
}

} // namespace

TEST_F(Section_Line_Models, RolledTubeHasSixteenWallPlates) {
    float v[kProfil_Values];
    Values(v, 8.89, 8.89, 0.5, 0.5);
    int chosen = 0;
    ASSERT_EQ(Build_Profile_Line_Model_Of_Kind(1788, "R88.9X5", v, &chosen, m.get()), 0);
    EXPECT_EQ(chosen, 1);
    ASSERT_EQ(m->n_nodes, 16);
    ASSERT_EQ(m->n_lines, 16);
    ASSERT_EQ(m->n_plates, 16);
    const double u = (8.89 - 0.5) / 2; // radius of the wall's middle line
    // The table values are single precision: 1e-5 cm.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m->node[i].number, i + 1);
        EXPECT_NEAR(std::hypot(m->node[i].y + 8.89 / 2, m->node[i].z + 8.89 / 2), u, 1e-5);
        EXPECT_EQ(m->line[i].number, i + 1);
        EXPECT_DOUBLE_EQ(m->line[i].data.t_a, 0.5);
        EXPECT_EQ(m->plate[i].support, kPlate_Tube);
        EXPECT_NEAR(m->plate[i].c_t, 17.78, 1e-5);
    }
    // Line 1 runs from node 9 to node 8, line 16 from node 16 to node 1.
    EXPECT_EQ(m->line[0].node_a, 8);
    EXPECT_EQ(m->line[0].node_e, 7);
    EXPECT_EQ(m->line[15].node_a, 15);
    EXPECT_EQ(m->line[15].node_e, 0);
    // Sixteen chords of the circle of radius u: 32 u sin(pi/16) t.
    EXPECT_NEAR(Centre_Line_Area(*m), 32 * u * std::sin(3.141592653589793 / 16) * 0.5, 1e-5);
}

TEST_F(Section_Line_Models, RolledISectionCtWithAndWithoutRootRadius) {
    const double h = 30, b = 15, s = 0.71, t = 1.07;
    struct Case {
        double r, outstand, web;
    };
    // r = 0 falls back to min(s, t) = 0.71 in place of the radius.
    const Case cases[] = {{1.5, (7.5 - 0.355 - 1.5) / 1.07, (30 - 2.14 - 3.0) / 0.71},
                          {0.0, (7.5 - (0.355 + 0.71)) / 1.07, (30 - 2.14 - 1.42) / 0.71}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        float v[kProfil_Values];
        Values(v, h, b, s, t);
        v[kT_Root_Radius] = static_cast<float>(c.r);
        Build_Profile_Line_Model_Of_Kind(150, "IPE300", v, nullptr, m.get());
        ASSERT_EQ(m->n_nodes, 6);
        ASSERT_EQ(m->n_lines, 5);
        const int kinds[5] = {0, 0, 2, 0, 0};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(m->plate[i].support, kinds[i]);
            EXPECT_NEAR(m->plate[i].c_t, i == 2 ? c.web : c.outstand, 1e-5);
        }
    }
}

TEST_F(Section_Line_Models, AngleWithoutSecondThicknessUsesTheFirstForBothLegs) {
    float v[kProfil_Values];
    Values(v, 10, 8, 1.0, 0.0);
    Build_Profile_Line_Model_Of_Kind(0, "L-Querschnitt  ", v, nullptr, m.get());
    ASSERT_EQ(m->n_lines, 2);
    EXPECT_DOUBLE_EQ(m->line[0].data.t_a, 1.0);
    EXPECT_DOUBLE_EQ(m->line[1].data.t_a, 1.0);
    // Legs (h - t/2) and (b - s/2), c/t with s in place of min(s, t).
    EXPECT_NEAR(Centre_Line_Area(*m), (10 - 0.5) * 1.0 + (8 - 0.5) * 1.0, 1e-12);
    EXPECT_NEAR(m->plate[0].c_t, (10 - 1.0 - 0.5) / 1.0, 1e-12);
    EXPECT_NEAR(m->plate[1].c_t, (8 - 0.5 - 1.0) / 1.0, 1e-12);
}

TEST_F(Section_Line_Models, UnknownNameBuildsNothing) {
    float v[kProfil_Values];
    Values(v, 30, 15, 1, 1);
    int chosen = 7;
    Build_Profile_Line_Model_Of_Kind(0, "XY300", v, &chosen, m.get());
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(m->n_nodes, 0);
    EXPECT_EQ(m->n_lines, 0);
    Build_Profile_Line_Model_Of_Kind(12, "QX100", v, &chosen, m.get()); // table kind 0
    EXPECT_EQ(m->n_nodes, 0);
    EXPECT_EQ(m->n_lines, 0);
}

// Shapes by the letters of the name, h 30, b 16, s 1, t 2, with their
// thin-walled areas written out by hand.
struct ShapeCase {
    const char* name;
    int         nodes, lines;
    double      area;
};
const ShapeCase kShapes[] = {
    {"I-Querschnitt  ", 6, 5, 2 * 16 * 2 + (30 - 2) * 1},
    {"HEB300", 6, 5, 2 * 16 * 2 + (30 - 2) * 1},
    {"DIL300", 6, 5, 2 * 16 * 2 + (30 - 2) * 1},
    {"T-Querschnitt  ", 4, 3, 16 * 2 + (30 - 1) * 1},
    {"1/2IPE300", 4, 3, 16 * 2 + (30 - 1) * 1},
    {"½IPE300", 4, 3, 16 * 2 + (30 - 1) * 1},
    {"U-Querschnitt  ", 4, 3, 2 * (16 - 0.5) * 2 + (30 - 2) * 1},
    {"Z-Querschnitt  ", 4, 3, 16 * 2 + (30 - 2) * 1},
    {"M-Querschnitt  ", 4, 4, 2 * (16 - 1) * 2 + 2 * (30 - 2) * 1},
    {"RR300X160", 4, 4, 2 * (16 - 1) * 2 + 2 * (30 - 2) * 1},
    {"L-Querschnitt  ", 3, 2, (30 - 1) * 1 + (16 - 0.5) * 2},
};

TEST_F(Section_Line_Models, ShapesByLetters) {
    for (const auto& c : kShapes) {
        SCOPED_TRACE(c.name);
        float v[kProfil_Values];
        Values(v, 30, 16, 1, 2);
        int chosen = 0;
        Build_Profile_Line_Model_Of_Kind(0, c.name, v, &chosen, m.get());
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(m->n_nodes, c.nodes);
        EXPECT_EQ(m->n_lines, c.lines);
        EXPECT_EQ(m->n_plates, c.lines);
        EXPECT_NEAR(Centre_Line_Area(*m), c.area, 1e-12);
    }
}

TEST_F(Section_Line_Models, ChannelAndHollowSectionCt) {
    float v[kProfil_Values];
    Values(v, 30, 16, 1, 2);
    Build_Profile_Line_Model_Of_Kind(0, "U-Querschnitt  ", v, nullptr, m.get());
    EXPECT_EQ(m->plate[0].support, kPlate_Outstand_First);
    EXPECT_EQ(m->plate[1].support, kPlate_Internal);
    EXPECT_EQ(m->plate[2].support, kPlate_Outstand_Second);
    EXPECT_NEAR(m->plate[0].c_t, (16 - (1 + 0.5)) / 2, 1e-12);
    EXPECT_NEAR(m->plate[1].c_t, (30 - 4 - 2) / 1.0, 1e-12);

    Build_Profile_Line_Model_Of_Kind(0, "M-Querschnitt  ", v, nullptr, m.get());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m->plate[i].support, kPlate_Internal);
    EXPECT_NEAR(m->plate[0].c_t, (16 - 2 - 2) / 2.0, 1e-12);
    EXPECT_NEAR(m->plate[1].c_t, (30 - 4 - 2) / 1.0, 1e-12);
}

TEST_F(Section_Line_Models, UnequalFlangesI) {
    // h 40, t_o 2, t_u 1.5, s 1, b_o 20, b_u 30
    float v[kProfil_Values] = {40, 2, 1.5f, 1, 20, 30};
    Build_Profile_Line_Model_Of_Kind(0, "Q22", v, nullptr, m.get());
    ASSERT_EQ(m->n_lines, 5);
    EXPECT_NEAR(Centre_Line_Area(*m), 20 * 2 + 30 * 1.5 + (40 - 1 - 0.75) * 1, 1e-6);
    EXPECT_NEAR(m->plate[0].c_t, (10 - (0.5 + 1)) / 2, 1e-6);
    EXPECT_NEAR(m->plate[3].c_t, (15 - (0.5 + 1)) / 1.5, 1e-6);
    EXPECT_NEAR(m->plate[2].c_t, (40 - 2 - 3.5) / 1, 1e-6);
}

// Boxes: k0 bottom width, k1 bottom thickness, k2 and k3 placement values, k4
// top width, k5 top thickness, k6 twice the web thickness, k7 height.
TEST_F(Section_Line_Models, BoxesOfTwoWebs) {
    const float k[kProfil_Values] = {18, 1.2f, 3, 2, 30, 1.6f, 2, 40};
    struct Case {
        const char* name;
        int         nodes, lines;
    };
    for (const Case c : {Case{"Q31", 8, 8}, Case{"Q24", 8, 8}, Case{"Q23", 10, 9}}) {
        SCOPED_TRACE(c.name);
        Build_Profile_Line_Model_Of_Kind(0, c.name, k, nullptr, m.get());
        EXPECT_EQ(m->n_nodes, c.nodes);
        EXPECT_EQ(m->n_lines, c.lines);
        for (int i = 0; i < m->n_lines; ++i) EXPECT_GT(Length(*m, i), 0.0) << i;
    }
    // Q31: outstands of a = 3 beside webs 1 thick, the inner top flange 30 - 6 wide.
    Build_Profile_Line_Model_Of_Kind(0, "Q31", k, nullptr, m.get());
    EXPECT_NEAR(m->plate[3].c_t, (3 - 0.5) / 1.6, 1e-6);
    EXPECT_NEAR(m->plate[4].c_t, (24 - 1) / 1.6, 1e-6);
    EXPECT_NEAR(m->plate[2].c_t, (40 - 1.2 - 1.6) / 1, 1e-6);
    // Q23: each bottom piece 18 wide, f' = 2 outside its web; webs are internal.
    Build_Profile_Line_Model_Of_Kind(0, "Q23", k, nullptr, m.get());
    EXPECT_NEAR(Length(*m, 0), 2.0, 1e-6);
    EXPECT_NEAR(Length(*m, 1), 16.0, 1e-6);
    EXPECT_NEAR(m->plate[0].c_t, (2 - 0.5) / 1.2, 1e-6);
    EXPECT_NEAR(m->plate[1].c_t, (16 - 0.5) / 1.2, 1e-6);
    EXPECT_NEAR(m->plate[3].c_t, (3 - 0.5) / 1.6, 1e-6);
    EXPECT_EQ(m->plate[2].support, kPlate_Internal);
    EXPECT_EQ(m->plate[7].support, kPlate_Internal);
}

TEST_F(Section_Line_Models, ModelGoesIntoTheThinWalledModel) {
    float v[kProfil_Values];
    Values(v, 30, 16, 1, 2);
    Build_Profile_Line_Model_Of_Kind(0, "I-Querschnitt  ", v, nullptr, m.get());
    ASSERT_EQ(Section_Line_Model_To_Solver(*m), 0);
    int            numbers[10], types[10], a[10], e[10];
    double         y[10], z[10];
    DWQB_Line_Data data[10];
    ASSERT_EQ(DWQB_Get_Nodes(numbers, y, z, 10), 6);
    EXPECT_EQ(numbers[5], 6);
    EXPECT_DOUBLE_EQ(z[5], -1.0);
    ASSERT_EQ(DWQB_Get_Lines(numbers, types, a, e, data, 10), 5);
    EXPECT_EQ(a[2], 2);
    EXPECT_EQ(e[2], 5);
    EXPECT_DOUBLE_EQ(data[2].t_a, 1.0);
    EXPECT_DOUBLE_EQ(data[2].t_e, 1.0);
}

TEST_F(Section_Line_Models, FullTablesRefuseMore) {
    Clear_Section_Line_Model(m.get());
    for (int i = 0; i < kSection_Model_Max_Nodes; ++i)
        ASSERT_EQ(Add_Section_Model_Node(m.get(), i + 1, i, 0), i);
    EXPECT_EQ(Add_Section_Model_Node(m.get(), 101, 0, 0), -1);
    const DWQB_Line_Data d{};
    EXPECT_EQ(Add_Section_Model_Line(m.get(), 1, 0, 0, 100, d), -1);
    EXPECT_EQ(Add_Section_Model_Line(m.get(), 1, 0, -1, 1, d), -1);
    EXPECT_EQ(Add_Section_Model_Line(m.get(), 1, 0, 0, 1, d), 0);
}
