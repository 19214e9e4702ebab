// The net check and the smoothing on hand-made patches: fans that close and
// fans that do not, the edge swap by node degrees, the 3-patch and 8-patch
// repairs, the relocations (undone when they worsen the worst element) and
// the equilateral targets.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mesh_fixture.h"
#include "meshtools/advancing_front.h"
#include "meshtools/net_smoothing.h"

namespace {

class NetSmoothing : public Mesh_Test {
protected:
    void SetUp() override {
        Mesh_Test::SetUp();
        Mesh_State().log_level = 0;
        Mesh_State().show = 0;
    }
    // A node at (x, y): free and of the area, or a boundary node (on a line).
    NODE* Node(double x, double y, bool free = true) {
        NODE* n = Mesh_New_Node();
        n->number = Mesh_State().next_node_number++;
        n->x = x;
        n->y = y;
        if (free) {
            n->area = &area_;
            if (area_.first_node == nullptr) area_.first_node = n;
        } else {
            n->line = &line_;
        }
        return n;
    }
    // An element of the area with the corners in this order, in their patches.
    ELEMENT* Element(NODE* a, NODE* b, NODE* c) {
        ELEMENT* e = Mesh_New_Element_Record();
        e->number = Mesh_State().next_element_number++;
        e->corner[0] = a;
        e->corner[1] = b;
        e->corner[2] = c;
        e->area = &area_;
        for (NODE* n : e->corner) Node_Patch_Add(n, e);
        if (area_.first_element == nullptr) area_.first_element = e;
        return e;
    }
    // Raises the node's element count to d with elements of no area around
    // boundary nodes far away (they take part in no walk over the area).
    void Pad_Degree(NODE* n, int d) {
        while (static_cast<int>(n->patch.size()) < d) {
            ELEMENT* e = Mesh_New_Element_Record();
            e->corner[0] = n;
            e->corner[1] = Far();
            e->corner[2] = Far();
            n->patch.push_back(e);
        }
    }
    NODE* Far() {
        NODE* n = Mesh_New_Node();
        n->line = &line_;
        n->x = n->y = 1000.0;
        return n;
    }
    // A free node at the origin with a fan of k elements to k neighbours on
    // the unit circle (free or boundary), counter-clockwise.
    std::vector<NODE*> Fan(NODE* centre, int k, bool free_ring = false) {
        std::vector<NODE*> ring;
        for (int i = 0; i < k; ++i)
            ring.push_back(Node(std::cos(2 * M_PI * i / k), std::sin(2 * M_PI * i / k), free_ring));
        for (int i = 0; i < k; ++i) Element(centre, ring[i], ring[(i + 1) % k]);
        return ring;
    }
    AREA area_;
    LINE line_;
};

} // namespace

TEST_F(NetSmoothing, CheckNetFindsFansThatDoNotClose) {
    struct Case {
        const char* what;
        int         fan;    // elements of the fan
        bool        gap;    // one element of the fan left out
        bool        turned; // one element with its corners reversed
        int         faulty;
    };
    const Case cases[] = {
        {"closed fan of 6", 6, false, false, 0},        {"fan with a gap", 6, true, false, 1},
        {"element turned over", 6, false, true, 1},     {"closed fan of 120", 120, false, false, 0},
        {"fan of 120 with a gap", 120, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh_Reset();
        area_ = AREA{};
        Mesh_State().log_level = 0;
        NODE*              centre = Node(0, 0);
        std::vector<NODE*> ring;
        for (int i = 0; i < c.fan; ++i)
            ring.push_back(
                Node(std::cos(2 * M_PI * i / c.fan), std::sin(2 * M_PI * i / c.fan), false));
        for (int i = c.gap ? 1 : 0; i < c.fan; ++i) {
            if (c.turned && i == 2)
                Element(centre, ring[(i + 1) % c.fan], ring[i]);
            else
                Element(centre, ring[i], ring[(i + 1) % c.fan]);
        }
        EXPECT_EQ(Check_Net(&area_), c.faulty);
        EXPECT_EQ(Mesh_State().error, c.faulty > 0 ? 1 : 0);
    }
}

TEST_F(NetSmoothing, NodesOfNoOrOneElementAreFaulty) {
    NODE* lone = Node(0, 0);
    EXPECT_FALSE(Node_Patch_Is_Sound(lone));
    NODE* one = Node(5, 5);
    Element(one, Node(6, 5, false), Node(5, 6, false));
    EXPECT_FALSE(Node_Patch_Is_Sound(one));
    EXPECT_EQ(Check_Net(&area_), 2);
}

TEST_F(NetSmoothing, EdgeSwapByDegrees) {
    struct Case {
        const char* what;
        int         dc, dd, df, dg;
        bool        boundary_c; // c on a line
        bool        swapped;
    };
    const Case cases[] = {
        {"7 7 5 5", 7, 7, 5, 5, false, true},
        {"f at 6", 7, 7, 6, 5, false, false},
        {"c at 9", 9, 6, 7, 7, false, true},
        {"6 6 5 5", 6, 6, 5, 5, false, false},
        {"boundary corner at 9", 9, 7, 5, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh_Reset();
        area_ = AREA{};
        Mesh_State().log_level = 0;
        NODE*    nc = Node(0, 0, !c.boundary_c);
        NODE*    nd = Node(1, 0);
        NODE*    nf = Node(0.5, 1);
        NODE*    ng = Node(0.5, -1);
        ELEMENT* e = Element(nc, nd, nf);
        ELEMENT* nb = Element(nd, nc, ng);
        Pad_Degree(nc, c.dc);
        Pad_Degree(nd, c.dd);
        Pad_Degree(nf, c.df);
        Pad_Degree(ng, c.dg);
        EXPECT_EQ(Smooth_Net_by_Node_Connectivity(&area_), c.swapped ? 1 : 0);
        if (!c.swapped) {
            EXPECT_EQ(e->corner[0], nc);
            continue;
        }
        // (c, d, f) became (g, f, c) and (d, c, g) became (f, g, d).
        EXPECT_EQ(e->corner[0], ng);
        EXPECT_EQ(e->corner[1], nf);
        EXPECT_EQ(e->corner[2], nc);
        EXPECT_EQ(nb->corner[0], nf);
        EXPECT_EQ(nb->corner[1], ng);
        EXPECT_EQ(nb->corner[2], nd);
        EXPECT_EQ(static_cast<int>(nc->patch.size()), c.dc - 1);
        EXPECT_EQ(static_cast<int>(nd->patch.size()), c.dd - 1);
        EXPECT_EQ(static_cast<int>(nf->patch.size()), c.df + 1);
        EXPECT_EQ(static_cast<int>(ng->patch.size()), c.dg + 1);
        EXPECT_GT(Element_Signed_Area(e), 0.0);
        EXPECT_GT(Element_Signed_Area(nb), 0.0);
    }
}

TEST_F(NetSmoothing, AThreePatchBecomesOneElement) {
    // Boundary nodes first: the area's interior nodes follow each other.
    NODE* a = Node(0, 0, false);
    NODE* b = Node(1, 0, false);
    NODE* c = Node(0, 1, false);
    NODE* q1 = Node(-4, -5, false);
    NODE* q2 = Node(-5, -4, false);
    NODE* first = Node(-5, -5); // the area's first interior node
    NODE* n = Node(0.3, 0.3);
    Element(first, q1, q2);
    ELEMENT* e0 = Element(n, a, b);
    Element(n, b, c);
    Element(n, c, a);
    const int elements = Mesh_State().element_count;
    const int nodes = Mesh_State().node_count;
    EXPECT_EQ(Smooth_Net_by_Improve_3Patches(&area_), 1);
    EXPECT_EQ(Mesh_State().element_count, elements - 2);
    EXPECT_EQ(Mesh_State().node_count, nodes - 1);
    EXPECT_EQ(e0->corner[0], a);
    EXPECT_EQ(e0->corner[1], b);
    EXPECT_EQ(e0->corner[2], c);
    EXPECT_GT(Element_Signed_Area(e0), 0.0);
    for (NODE* x : {a, b, c}) {
        ASSERT_EQ(x->patch.size(), 1u);
        EXPECT_EQ(x->patch[0], e0);
    }
}

TEST_F(NetSmoothing, TheFirstNodeAndTheFirstElementStay) {
    // The first interior node has three elements.
    NODE* n = Node(0.3, 0.3);
    Fan(n, 3);
    EXPECT_EQ(Smooth_Net_by_Improve_3Patches(&area_), 0);
    // A second node whose three elements include the area's first element.
    Mesh_Reset();
    area_ = AREA{};
    Mesh_State().log_level = 0;
    const std::vector<NODE*> ring = {Node(1, 0, false), Node(-0.5, 1, false),
                                     Node(-0.5, -1, false)};
    Node(-5, -5);
    NODE* m = Node(0.3, 0.3);
    for (int i = 0; i < 3; ++i) Element(m, ring[i], ring[(i + 1) % 3]);
    ASSERT_EQ(area_.first_element, m->patch[0]);
    EXPECT_EQ(Smooth_Net_by_Improve_3Patches(&area_), 0);
}

TEST_F(NetSmoothing, EightPatchSplitsAlongAnAdmissibleAxis) {
    struct Case {
        int  ring_degree; // every neighbour's element count
        bool split;
    };
    const Case cases[] = {{7, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring_degree);
        Mesh_Reset();
        area_ = AREA{};
        Mesh_State().log_level = 0;
        NODE*                    centre = Node(0, 0);
        const std::vector<NODE*> ring = Fan(centre, 8);
        for (NODE* r : ring) Pad_Degree(r, c.ring_degree);
        const int elements = Mesh_State().element_count;
        EXPECT_EQ(Smooth_Net_by_Improve_8Patches(&area_), c.split ? 1 : 0);
        if (!c.split) {
            EXPECT_EQ(centre->patch.size(), 8u);
            EXPECT_EQ(Mesh_State().element_count, elements);
            continue;
        }
        EXPECT_EQ(Mesh_State().element_count, elements + 2);
        EXPECT_EQ(centre->patch.size(), 6u);
        const NODE* c2 = Mesh_State().node_tail;
        EXPECT_EQ(c2->patch.size(), 6u);
        EXPECT_EQ(c2->x, centre->x);
        // The axis (R0, R4): both one element more.
        EXPECT_EQ(static_cast<int>(ring[0]->patch.size()), c.ring_degree + 1);
        EXPECT_EQ(static_cast<int>(ring[4]->patch.size()), c.ring_degree + 1);
        EXPECT_TRUE(Node_Patch_Is_Sound(centre));
        EXPECT_TRUE(Node_Patch_Is_Sound(c2));
    }
}

TEST_F(NetSmoothing, CentroidMoveIsUndoneWhenTheWorstElementGetsWorse) {
    // A free node inside the flat triangle (0, 0), (10, 0), (5, 0.5): the area
    // centroid is (5, 1/6). From y = 0.25 the worst element, (N, a, b), would
    // get worse: Q = 5y / (100 + 2 (25 + y^2)) falls from 0.00833 to 0.00555;
    // from y = 0.1 it gets better.
    struct Case {
        double y0, y_after;
    };
    const Case cases[] = {{0.25, 0.25}, {0.1, 1.0 / 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y0);
        Mesh_Reset();
        area_ = AREA{};
        Mesh_State().log_level = 0;
        NODE* n = Node(5, c.y0);
        NODE* a = Node(0, 0, false);
        NODE* b = Node(10, 0, false);
        NODE* t = Node(5, 0.5, false);
        Element(n, a, b);
        Element(n, b, t);
        Element(n, t, a);
        Smooth_Net_by_Area_Centroids(&area_);
        EXPECT_NEAR(n->x, 5.0, 1e-5);
        EXPECT_NEAR(n->y, c.y_after, 1e-5);
    }
}

TEST_F(NetSmoothing, AnEquilateralTriangleIsItsOwnTarget) {
    const double a = 2.0, h = a * std::sqrt(3.0) / 2;
    NODE*        p1 = Node(0, 0);
    NODE*        p2 = Node(a, 0);
    NODE*        p3 = Node(a / 2, h);
    ELEMENT*     e = Element(p1, p2, p3);
    EXPECT_NEAR(Triangle_Quality(0, 0, a, 0, a / 2, h), std::sqrt(3.0) / 12, 1e-12);
    Element_Equilateral_Targets(e);
    // rho = 1.1547 sqrt(0.57735 A) is the circumradius a / sqrt(3); the
    // rounded constants move the targets by less than 1e-4 a.
    const double A = std::sqrt(3.0) / 4 * a * a;
    EXPECT_NEAR(1.1547 * std::sqrt(0.57735 * A), a / std::sqrt(3.0), 1e-4 * a);
    for (const NODE* p : {p1, p2, p3}) {
        EXPECT_NEAR(p->sx, 0.0, 1e-4 * a);
        EXPECT_NEAR(p->sy, 0.0, 1e-4 * a);
    }
}

TEST_F(NetSmoothing, EquilateralTargetsMoveAFreeNodeTowardsTheMiddle) {
    // A free node off the centre of a regular hexagon of boundary nodes goes
    // back towards the centre.
    NODE* n = Node(0.2, 0.1);
    Fan(n, 6);
    Smooth_Net_by_Equilateral_Targets(&area_);
    EXPECT_LT(std::hypot(n->x, n->y), std::hypot(0.2, 0.1));
}

TEST_F(NetSmoothing, SmoothingFailsAnAreaWithAnElementTurnedOver) {
    // A fan around a free node whose one element is reversed (a gap the
    // relocations cannot close).
    NODE* n = Node(0, 0);
    Fan(n, 6);
    NODE* x = Node(3, 0, false);
    Element(x, Node(3, 1, false), Node(4, 0, false)); // clockwise
    Smooth_Net_All(&area_);
    EXPECT_EQ(Mesh_State().error, 1);
    EXPECT_EQ(Count_Turned_Elements(&area_), 1);
}
