// The advancing front on small hand-made fronts over a constant size field:
// a ring of three, a square of four whose edges equal the size, snapping to
// a hole node near the ideal point, an element turned over, and the small
// geometric helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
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

namespace {

// The trace with every pointer written as "P".
std::string Without_Pointers(const std::string& trace) {
    std::string out;
    for (size_t i = 0; i < trace.size();) {
        if (trace.compare(i, 2, "0x") == 0 || trace.compare(i, 5, "(nil)") == 0) {
            out += 'P';
            i += trace.compare(i, 5, "(nil)") == 0 ? 5 : 2;
            while (i < trace.size() && std::isxdigit(static_cast<unsigned char>(trace[i]))) ++i;
            continue;
        }
        out += trace[i++];
    }
    return out;
}

} // namespace

// The first edge of each front, traced: the corner tests against the legs,
// a node inside the triangle, a front edge cutting it from either end, and
// the split with both new rings.
TEST_F(AdvancingFront, TraceAboveLogLevelOne) {
    using Rings = std::vector<std::vector<std::pair<float, float>>>;
    const std::vector<std::pair<float, float>> outer = {{2, 1}, {3, 1}, {4, 1},
                                                        {4, 4}, {1, 4}, {1, 1}};
    struct Case {
        const char*              what;
        Rings                    rings;
        std::vector<std::string> lines; // in this order, others between them
    };
    const Case cases[] = {
        {"r lies right of the backward leg: o",
         {{{0, 0}, {1, 0}, {0.2f, 1}, {0.3f, 0.4f}}},
         {"\nKante: -> 1 2\n", "nul,hf1,hf2: 0.000000 0.780869 -0.624695\n",
          "nul,hp1,hp2: 0.000000 0.800000 -0.600000\n",
          "Konflikt mit Rückwärtsschenkel - geswitcht\n",
          "opti. Kno: P -> 4 nach Control_Near_Nodes \n", "0 Konfliktknoten gefunden\nC:  \n",
          "opti. Kno: P -> 4 nach Test_Conflicts \n"}},
        {"o lies right of the forward leg: r",
         {{{0, 0}, {1, 0}, {0.7f, 0.4f}, {0.8f, 1}}},
         {"Konflikt mit Vorwärtsschenkel - geswitcht\n",
          "opti. Kno: P -> 3 nach Control_Near_Nodes \n"}},
        {"a hole node inside the triangle",
         {outer, {{2.5f, 1.5f}, {2.3f, 2.5f}, {2.7f, 2.5f}}},
         {"kein opti. Knoten nach Control_Near_Nodes \n", "C:   7 8 9\n",
          "kein opti. Knoten nach Search_Optimal_Node \n", "CHECK: Knoten im Dreieck\n",
          "Left_Hand_Node: h=", "Knoten im Dreieck: KNOPT= P -> 7\n", "CHECK: Knoten im Dreieck\n",
          "CHECK: Dreieck wird geschnitten\n", "opti. Kno: P -> 7 nach Test_Conflicts \n",
          "\nvor der Verbiegung\n"}},
        {"a hole edge across the triangle, met at its start",
         {outer, {{2.85f, 1.9f}, {2.15f, 1.9f}, {2.5f, 3}}},
         {"CHECK: Dreieck wird geschnitten\n", "Dreieckschnitt(f): KNOPT= P -> 8\n",
          "opti. Kno: P -> 8 nach Test_Conflicts \n"}},
        {"the same edge met at its end; the split",
         {outer, {{2.15f, 1.9f}, {2.5f, 3}, {2.85f, 1.9f}}},
         {"CHECK: Dreieck wird geschnitten\n", "Dreieckschnitt(p)= KNOPT             = P -> -1\n",
          "Dreieckschnitt(p)= CONFLICT[i]       = P -> 7\n",
          "Dreieckschnitt(p)= CONFLICT[i]->ply_prev = P -> 9\n",
          "Dreieckschnitt(p): KNOPT= P -> 9\n", "opti. Kno: P -> 9 nach Test_Conflicts \n",
          "\nvor der Verbiegung\nKNOPT      : P -> 9\nKNOPT->ply_next: P -> 7\n"
          "KNOPT->ply_prev: P -> 8\nknt        : P -> 1\nkp1        : P -> 2\n",
          // K and q, the outer ring back to p, then K2 and the rest of the hole.
          "\nNew KNOPT- Front\nP -> 9\nP -> 2\nP -> 3\nP -> 4\nP -> 5\nP -> 6\nP -> 1\n"
          "P -> 9\nP -> 7\nP -> 8\n",
          "\nNew NEU- Front\nP -> 9\nP -> 7\nP -> 8\nP -> 9\nP -> 2\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int level : {2, 1}) {
            AREA* area = Area_Of_Size(10, 1.0f);
            ASSERT_NE(area, nullptr);
            for (const auto& ring : c.rings) Ring(area, ring);
            Mesh_State().log_level = level;
            Mesh_State().max_elements = 0; // the first element only
            testing::internal::CaptureStdout();
            Mesh_Advance_Front();
            const std::string trace = Without_Pointers(testing::internal::GetCapturedStdout());
            TearDown();
            SetUp();
            if (level == 1) {
                EXPECT_EQ(trace.find("Kante"), std::string::npos) << trace;
                continue;
            }
            size_t at = 0;
            for (const std::string& line : c.lines) {
                const size_t found = trace.find(line, at);
                EXPECT_NE(found, std::string::npos) << line << "\nin\n" << trace;
                if (found != std::string::npos) at = found + line.size();
            }
        }
    }
}
