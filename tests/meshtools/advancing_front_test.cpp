// The advancing front on small hand-made fronts over a constant size field:
// a ring of three, a square of four whose edges equal the size, snapping to
// a hole node near the ideal point, an element turned over, and the small
// geometric helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "mesh_fixture.h"
#include "meshtools/advancing_front.h"

namespace {

class AdvancingFront : public Mesh_Test {
protected:
    // An area whose size field is s everywhere, its extents those of the
    // square of side a, made the current area with its search grid.
    AREA* Area_Of_Size(double a, float s) {
        AREA* area = Prepared_Area(Square_Geometry(a));
        if (area == nullptr) return nullptr;
        std::fill(area->size->matrix.begin(), area->size->matrix.end(), s);
        Mesh_Generator_State& st = Mesh_State();
        st.refinement = 1.0;
        st.log_level = 0;
        st.current_area = area;
        st.xmin = area->outer.xmin;
        st.xmax = area->outer.xmax;
        st.ymin = area->outer.ymin;
        st.ymax = area->outer.ymax;
        Mesh_Build_Grid();
        return area;
    }
    // A front ring through the points in order, each a new node.
    static std::vector<PLYNOD*> Ring(AREA* area, const std::vector<std::pair<float, float>>& pts) {
        Mesh_Generator_State& s = Mesh_State();
        std::vector<PLYNOD*>  ring;
        for (const auto& [x, y] : pts) {
            PLYNOD* p = Front_Append_Node();
            p->node_number = s.next_node_number++;
            p->x = x;
            p->y = y;
            Front_Grid_Cell(x, y, &p->column, &p->row);
            p->area = area;
            p->node = Mesh_New_Node();
            p->node->number = p->node_number;
            p->node->x = x;
            p->node->y = y;
            ring.push_back(p);
        }
        for (size_t i = 0; i < ring.size(); ++i) {
            ring[i]->ply_next = ring[(i + 1) % ring.size()];
            ring[(i + 1) % ring.size()]->ply_prev = ring[i];
        }
        return ring;
    }
    static int Front_Length() {
        int n = 0;
        for (const PLYNOD* p = Mesh_State().front_head; p != nullptr; p = p->next) ++n;
        return n;
    }
};

} // namespace

TEST_F(AdvancingFront, ARingOfThreeIsOneElement) {
    AREA* area = Area_Of_Size(10, 1.0f);
    ASSERT_NE(area, nullptr);
    const int   nodes = Mesh_State().node_count;
    const auto  ring = Ring(area, {{1, 1}, {2, 1}, {1.5f, 2}});
    const NODE* corners[3] = {ring[0]->node, ring[1]->node, ring[2]->node};
    Mesh_Advance_Front();
    EXPECT_EQ(Mesh_State().error, 0);
    EXPECT_EQ(Mesh_State().front_head, nullptr);
    ASSERT_EQ(Mesh_State().element_count, 1);
    const ELEMENT* e = Mesh_State().element_head;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e->corner[i], corners[i]);
    EXPECT_EQ(area->first_element, e);
    EXPECT_EQ(Mesh_State().node_count, nodes + 3);
    EXPECT_NEAR(Mesh_State().covered_area, 0.5, 1e-12);
}

TEST_F(AdvancingFront, ASquareOfTheSizeIsTwoTrianglesWithoutANewNode) {
    AREA* area = Area_Of_Size(1, 1.0f);
    ASSERT_NE(area, nullptr);
    const auto  ring = Ring(area, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const NODE* corners[3] = {ring[0]->node, ring[1]->node, ring[2]->node};
    const int   nodes = Mesh_State().node_count;
    Mesh_Advance_Front(); // frees the PLYNODs
    EXPECT_EQ(Mesh_State().error, 0);
    EXPECT_EQ(Mesh_State().front_head, nullptr);
    EXPECT_EQ(Mesh_State().node_count, nodes);
    ASSERT_EQ(Mesh_State().element_count, 2);
    // The tie of the two qualities picks r: the first triangle is p, q, r.
    const ELEMENT* e = Mesh_State().element_head;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e->corner[i], corners[i]);
    EXPECT_NEAR(Mesh_State().covered_area, 1.0, 1e-12);
}

TEST_F(AdvancingFront, AnIdealPointNearAHoleNodeTakesThatNode) {
    AREA* area = Area_Of_Size(10, 1.0f);
    ASSERT_NE(area, nullptr);
    // The outer ring: its first edge (2, 1) -> (3, 1) runs straight on at both
    // ends; its ideal point is (2.5, 1.866). The hole, clockwise, has its node
    // H 0.034 from it.
    const auto  outer = Ring(area, {{2, 1}, {3, 1}, {4, 1}, {4, 4}, {1, 4}, {1, 1}});
    const auto  hole = Ring(area, {{2.5f, 1.9f}, {2.2f, 2.5f}, {2.8f, 2.5f}});
    const NODE* corners[3] = {outer[0]->node, outer[1]->node, hole[0]->node};
    const int   nodes = Mesh_State().node_count;
    Mesh_State().max_elements = 0; // stop after the first element
    Mesh_Advance_Front();
    ASSERT_GE(Mesh_State().element_count, 1);
    const ELEMENT* e = Mesh_State().element_head;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e->corner[i], corners[i]);
    EXPECT_EQ(Mesh_State().node_count, nodes) << "a new node was made";
}

TEST_F(AdvancingFront, AnElementTurnedOverFailsTheFront) {
    AREA* area = Area_Of_Size(10, 1.0f);
    ASSERT_NE(area, nullptr);
    // A ring of three running clockwise: its triangle has a negative area.
    Ring(area, {{1, 1}, {1.5f, 2}, {2, 1}});
    Mesh_Advance_Front();
    EXPECT_EQ(Mesh_State().error, 1);
    EXPECT_EQ(Mesh_State().refused, 0) << "a front failure, which a retry may mend";
}

TEST_F(AdvancingFront, TheElementLimitEndsTheFront) {
    AREA* area = Area_Of_Size(10, 0.5f);
    ASSERT_NE(area, nullptr);
    Ring(area, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}});
    Mesh_State().max_elements = 50;
    Mesh_Advance_Front();
    EXPECT_EQ(Mesh_State().error, 1);
    EXPECT_EQ(Mesh_State().refused, 1);
    EXPECT_EQ(Mesh_State().element_count, 51);
}

TEST_F(AdvancingFront, QualityAndLeftHandTests) {
    // sqrt(3)/12 for an equilateral triangle, 0 for a degenerate one.
    EXPECT_NEAR(Triangle_Quality(0, 0, 1, 0, 0.5, std::sqrt(3.0) / 2), std::sqrt(3.0) / 12, 1e-12);
    EXPECT_EQ(Triangle_Quality(0, 0, 1, 0, 2, 0), 0.0);
    EXPECT_EQ(Triangle_Quality(1, 1, 1, 1, 1, 1), 0.0);
    struct Case {
        float y3;
        bool  left;
    };
    // The line from (0, 0) to (2, 0) with s = 1: left down to -0.01.
    const Case cases[] = {{0.5f, true}, {0.0f, true}, {-0.009f, true}, {-0.011f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y3);
        EXPECT_NEAR(Left_Hand_Distance(0, 0, 2, 0, 1, c.y3), c.y3, 1e-7);
        EXPECT_EQ(Left_Hand_Node(0, 0, 2, 0, 1, c.y3, 1.0f), c.left);
    }
}

TEST_F(AdvancingFront, SegmentsCrossWithinTheirTolerance) {
    PLYNOD a, b;
    a.x = 0;
    a.y = 0;
    b.x = 1;
    b.y = 0;
    a.ply_next = &b;
    struct Case {
        float x1, y1, x2, y2;
        bool  cross;
    };
    const Case cases[] = {
        {0.5f, -1, 0.5f, 1, true},                          // through the middle
        {1.005f, -1, 1.005f, 1, true},                      // just beyond the end, within 1.01
        {1.02f, -1, 1.02f, 1, false},  {0, 1, 1, 1, false}, // parallel
        {0.5f, 0.5f, 0.5f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x1);
        EXPECT_EQ(Segments_Cross(&a, c.x1, c.y1, c.x2, c.y2), c.cross);
    }
}
