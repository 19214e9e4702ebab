// The outline points of an imported section's node polygons.

#include "sketch/imported_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "profiles/profil.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Node_Values {
    int    number;
    double y, z, bulge;
    int    polygon;
};

std::vector<Profil_Node> Nodes(std::initializer_list<Node_Values> values) {
    std::vector<Profil_Node> v;
    for (const Node_Values& s : values) {
        Profil_Node n;
        n.number = s.number;
        n.y = s.y;
        n.z = s.z;
        n.s_p = s.bulge;
        n.polygon = s.polygon;
        v.push_back(n);
    }
    return v;
}

// A profile that borrows the nodes (the test keeps them alive and the
// profile's destructor frees nothing).
Profil Imported(std::vector<Profil_Node>& nodes, int sub_kind) {
    Profil p;
    p.source = PROFIL_IMPORTED;
    p.import_kind = sub_kind;
    p.node_count = static_cast<int>(nodes.size());
    p.nodes = nodes.data();
    return p;
}

TEST(ImportedOutline, HalfCircleOverAChordOf100) {
    // Bulge 0.5: alpha = 4 atan(1) = pi, R = 50 and Round_Pixel(15) = 15 points
    // from the node's angle about the centre (50, 0), pi, in steps of pi/16.
    auto nodes =
        Nodes({{1, 0, 0, 0.5, -1}, {2, -100, 0, 0, -1}, {3, -100, 100, 0, -1}, {4, 0, 100, 0, -1}});
    Profil p = Imported(nodes, 1);
    double x[32], y[32];
    int    kind[32], id[32];
    for (int& i : id) i = -7;
    ASSERT_EQ(Collect_Outline_Points(&p, x, y, kind, id), 4 + 15);
    EXPECT_EQ(x[0], 0.0); // x = -y of the node, y = z
    EXPECT_EQ(x[16], 100.0);
    EXPECT_EQ(y[17], 100.0);
    EXPECT_EQ(id[0], 1);
    EXPECT_EQ(id[16], 2);
    EXPECT_EQ(id[18], 4);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const double phi = kPi + k * kPi / 16;
        EXPECT_NEAR(x[k], 50 + 50 * std::cos(phi), 1e-9);
        EXPECT_NEAR(y[k], 50 * std::sin(phi), 1e-9);
        EXPECT_EQ(kind[k], -1);
        EXPECT_EQ(id[k], -7); // arc points carry no id
    }
}

TEST(ImportedOutline, NegativeBulgeTurnsTheOtherWay) {
    auto   nodes = Nodes({{1, 0, 0, -0.5, -1}, {2, -100, 0, 0, -1}, {3, -50, 80, 0, -1}});
    Profil p = Imported(nodes, 1);
    double x[32], y[32];
    ASSERT_EQ(Collect_Outline_Points(&p, x, y, nullptr, nullptr), 3 + 15);
    for (int k = 1; k <= 15; ++k) EXPECT_GT(y[k], 0.0);
}

TEST(ImportedOutline, HalfCircleOnASlantedChordKeepsItsPoints) {
    // The two circles of a half circle only touch; rounding must not drop the arc.
    auto   nodes = Nodes({{1, 0, 0, 0.5, -1}, {2, -70.7, 71.3, 0, -1}, {3, -10, 90, 0, -1}});
    Profil p = Imported(nodes, 1);
    double x[32], y[32];
    ASSERT_EQ(Collect_Outline_Points(&p, x, y, nullptr, nullptr), 3 + 15);
    const double cx = 35.35, cy = 35.65, R = std::hypot(70.7, 71.3) / 2;
    for (int k = 1; k <= 15; ++k) EXPECT_NEAR(std::hypot(x[k] - cx, y[k] - cy), R, 1e-9);
}

TEST(ImportedOutline, OuterContourAndHoleCloseOnTheirOwnFirstNodes) {
    // Outer square kind -1, hole square kind 1; the last node of each closes
    // with a half circle back to the first node of its own contour.
    auto   nodes = Nodes({{1, 0, 0, 0, -1},
                          {2, -100, 0, 0, -1},
                          {3, -100, 100, 0, -1},
                          {4, 0, 100, 0.5, -1},
                          {5, -20, 20, 0, 1},
                          {6, -40, 20, 0, 1},
                          {7, -40, 40, 0, 1},
                          {8, -20, 40, 0.5, 1}});
    Profil p = Imported(nodes, 1);
    double x[64], y[64];
    int    kind[64], id[64];
    ASSERT_EQ(Collect_Outline_Points(&p, x, y, kind, id), 8 + 15 + 15);
    // The outer closing arc: about (0, 50) with radius 50.
    for (int k = 4; k < 19; ++k) EXPECT_NEAR(std::hypot(x[k], y[k] - 50), 50, 1e-9);
    EXPECT_EQ(id[19], 5);
    EXPECT_EQ(kind[19], 1);
    // The hole's closing arc: about (20, 30) with radius 10.
    for (int k = 23; k < 38; ++k) {
        EXPECT_NEAR(std::hypot(x[k] - 20, y[k] - 30), 10, 1e-9);
        EXPECT_EQ(kind[k], 1);
    }
}

TEST(ImportedOutline, SubKindZeroWithKindsDropsEveryArc) {
    auto   nodes = Nodes({{1, 0, 0, 0.5, 3}, {2, -100, 0, 0.5, 4}});
    Profil p = Imported(nodes, 0);
    double x[32], y[32];
    int    kind[32] = {9, 9};
    EXPECT_EQ(Collect_Outline_Points(&p, x, y, kind, nullptr), 2);
    EXPECT_EQ(kind[0], 0);
    EXPECT_EQ(kind[1], 0);
    // Without kind output all nodes form one contour and the arcs stay.
    EXPECT_EQ(Collect_Outline_Points(&p, x, y, nullptr, nullptr), 2 + 15 + 15);
}

TEST(ImportedOutline, StopsAt10000Points) {
    std::vector<Profil_Node> nodes(12000);
    for (int i = 0; i < 12000; ++i) {
        nodes[i].number = i + 1;
        nodes[i].y = -i;
    }
    Profil              p = Imported(nodes, 1);
    std::vector<double> x(kSketch_Outline_Points), y(kSketch_Outline_Points);
    EXPECT_EQ(Collect_Outline_Points(&p, x.data(), y.data(), nullptr, nullptr), 10000);
    EXPECT_EQ(x[9999], 9999.0);
    EXPECT_EQ(Get_Profil_Outline(&p, nullptr, nullptr, nullptr, nullptr), 10000);
}

TEST(ImportedOutline, NoProfileNoNodes) {
    EXPECT_EQ(Get_Profil_Outline(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    Profil p;
    p.source = PROFIL_IMPORTED;
    EXPECT_EQ(Collect_Outline_Points(&p, nullptr, nullptr, nullptr, nullptr), 0);
}

} // namespace
