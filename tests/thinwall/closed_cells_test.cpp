// Closed cells: the spanning-tree cell search of the line route, its two
// iterators, and the cell visits and cells table of the outline route.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "thinwall/closed_cells.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_link.h"
#include "thinwall/thin_walled_model.h"

namespace {

class ClosedCells : public ::testing::Test {
protected:
    void SetUp() override {
        DWQB_Reset_Model();
        DWQB_Release_Cells();
    }
    void TearDown() override {
        DWQB_Release_Cells();
        DWQB_Reset_Model();
    }
    void       Node(int n, double y, double z) { DWQB_Add_Node(n, y, z); }
    DWQB_Line* Line(int n, int a, int e) { return DWQB_Add_Line_Constant_T(n, a, e, 0.1); }
};

std::vector<const DWQB_Cell_Edge*> Edges(int k) {
    std::vector<const DWQB_Cell_Edge*> v;
    for (const DWQB_Cell_Edge* r = DWQB_Cell_List(k); r; r = r->next) v.push_back(r);
    return v;
}

// The edges of a list join head to tail around one loop.
void Expect_Closed_Loop(const std::vector<const DWQB_Cell_Edge*>& edges) {
    ASSERT_FALSE(edges.empty());
    for (size_t i = 0; i < edges.size(); ++i)
        EXPECT_EQ(edges[i]->to, edges[(i + 1) % edges.size()]->from) << "edge " << i;
}

} // namespace

TEST_F(ClosedCells, BoxGivesOneCellRunningAround) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 1, 1), Node(4, 0, 1);
    DWQB_Line* l[] = {Line(1, 1, 2), Line(2, 2, 3), Line(3, 3, 4), Line(4, 4, 1)};
    DWQB_Find_Cells();
    EXPECT_EQ(*DWQB_Section().cell_count, 1);
    ASSERT_EQ(DWQB_Cell_Count(), 1);
    auto edges = Edges(0);
    ASSERT_EQ(edges.size(), 4u);
    Expect_Closed_Loop(edges);
    std::set<const DWQB_Line*> lines;
    for (auto* e : edges) lines.insert(e->line);
    EXPECT_EQ(lines, (std::set<const DWQB_Line*>{l[0], l[1], l[2], l[3]}));
    // The lines run head to tail, so the walk meets every one the same way.
    DWQB_Set_Cell_Cursor(DWQB_Cell_List(0), -1);
    int sign = 0, n = 0, first = 0;
    while (DWQB_Next_Cell_Line(&sign)) {
        if (n++ == 0) first = sign;
        EXPECT_EQ(sign, first);
    }
    EXPECT_EQ(n, 4);
}

TEST_F(ClosedCells, TwoLinesBetweenTwoNodes) {
    Node(1, 0, 0), Node(2, 1, 0);
    DWQB_Line* first = Line(1, 1, 2);
    Line(2, 2, 1);
    DWQB_Find_Cells();
    ASSERT_EQ(DWQB_Cell_Count(), 1);
    auto edges = Edges(0);
    ASSERT_EQ(edges.size(), 2u);
    Expect_Closed_Loop(edges);
    EXPECT_EQ(edges[0]->line, first);
    EXPECT_EQ(edges[1]->line, first);
}

TEST_F(ClosedCells, TwoCellBoxSharesTheMiddleWeb) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 2, 0), Node(4, 2, 1), Node(5, 1, 1), Node(6, 0, 1);
    Line(1, 1, 2), Line(2, 2, 3), Line(3, 3, 4), Line(4, 4, 5), Line(5, 5, 6), Line(6, 6, 1);
    DWQB_Line* web = Line(7, 2, 5);
    DWQB_Find_Cells();
    ASSERT_EQ(DWQB_Cell_Count(), 2);
    for (int k = 0; k < 2; ++k) {
        auto edges = Edges(k);
        EXPECT_EQ(edges.size(), 4u);
        Expect_Closed_Loop(edges);
    }
    // Walking cell 0 with cell 1 as filter yields the web only.
    const DWQB_Cell_Edge* on[2] = {};
    for (int k = 0; k < 2; ++k)
        for (auto* e : Edges(k))
            if (e->line == web) on[k] = e;
    ASSERT_TRUE(on[0] && on[1]);
    DWQB_Set_Cell_Cursor(DWQB_Cell_List(0), 1);
    int sign = 0;
    EXPECT_EQ(DWQB_Next_Cell_Line(&sign), web);
    EXPECT_EQ(sign, on[0]->from == on[1]->from ? 1 : -1);
    EXPECT_EQ(DWQB_Next_Cell_Line(&sign), nullptr);
    // A filter cell that does not exist yields nothing.
    DWQB_Set_Cell_Cursor(DWQB_Cell_List(0), 5);
    EXPECT_EQ(DWQB_Next_Cell_Line(&sign), nullptr);
}

TEST_F(ClosedCells, OpenAndUnconnectedSections) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 1, 1);
    Line(1, 1, 2), Line(2, 2, 3);
    DWQB_Find_Cells();
    EXPECT_EQ(*DWQB_Section().cell_count, 0);
    EXPECT_EQ(DWQB_Cell_List(0), nullptr);
    Node(4, 5, 5);
    DWQB_Find_Cells();
    EXPECT_EQ(*DWQB_Section().cell_count, -1);
    EXPECT_EQ(DWQB_Cell_Table_Count(), 0);
}

TEST_F(ClosedCells, ManyCellsAndLinksGrowTheTables) {
    // A ladder of 150 cells: beyond 100 cells; a fan of 60 lines from one
    // node to a ring: beyond 50 links and children at the hub.
    for (int i = 0; i <= 150; ++i) Node(2 * i + 1, i, 0), Node(2 * i + 2, i, 1);
    int n = 1;
    for (int i = 0; i <= 150; ++i) Line(n++, 2 * i + 1, 2 * i + 2);
    for (int i = 0; i < 150; ++i) Line(n++, 2 * i + 1, 2 * i + 3), Line(n++, 2 * i + 2, 2 * i + 4);
    DWQB_Find_Cells();
    EXPECT_EQ(*DWQB_Section().cell_count, 150);
    for (int k = 0; k < 150; ++k) Expect_Closed_Loop(Edges(k));

    DWQB_Release_Cells();
    DWQB_Reset_Model();
    Node(1000, 0, 0);
    for (int i = 0; i < 60; ++i) Node(i, std::cos(i * 0.1), std::sin(i * 0.1));
    for (int i = 0; i < 60; ++i) Line(i, 1000, i);
    for (int i = 0; i < 60; ++i) Line(100 + i, i, (i + 1) % 60);
    DWQB_Find_Cells();
    EXPECT_EQ(*DWQB_Section().cell_count, 60); // lines - nodes + 1
    EXPECT_EQ(DWQB_Cell_Table_Entry(0)->children.size(), 60u);
}

TEST_F(ClosedCells, ChainStartsAtFreeEndsThenAtCellCuts) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 1, 1), Node(4, 0, 1);
    Line(1, 1, 2), Line(2, 2, 3);
    DWQB_Line* l3 = Line(3, 3, 4);
    Line(4, 4, 1);
    DWQB_Find_Cells();
    DWQB_Reset_Remaining_Links();
    DWQB_Model* m = DWQB_Get_Model();
    for (DWQB_Node* n = m->first_node; n; n = n->next) n->scratch = 2;
    m->last_node->scratch = 1;
    DWQB_Line* line = l3;
    EXPECT_EQ(DWQB_Next_Chain_Start(&line), m->last_node);
    EXPECT_EQ(line, nullptr);
    // No free end: the tree reached node 3 from node 2 and again from node 4,
    // so the chain cuts the cell at line 3-4 and starts at node 3.
    m->last_node->scratch = 2;
    EXPECT_EQ(DWQB_Next_Chain_Start(&line)->number, 3);
    EXPECT_EQ(line, l3);
    EXPECT_EQ(DWQB_Next_Chain_Start(&line), nullptr);
}

namespace {

struct Visit_Log {
    int begins = 0, lines = 0, ends = 0;
    int stop_at_line = 0;
};
int Begin(DWQB_Line*, int, void* c) {
    ++static_cast<Visit_Log*>(c)->begins;
    return 1;
}
int On_Line(DWQB_Line*, DWQB_Line*, int, void* c) {
    auto* log = static_cast<Visit_Log*>(c);
    return ++log->lines != log->stop_at_line;
}
int End(DWQB_Line*, int, void* c) {
    ++static_cast<Visit_Log*>(c)->ends;
    return 7;
}

struct Part_Of_Lines {
    std::vector<DWQB_Line>           lines;
    std::vector<DWQB_Result_Record>  records;
    std::vector<DWQB_Result_Record*> entries;
    DWQB_Result_Record               part{};
    explicit Part_Of_Lines(size_t n) : lines(n), records(n), entries(n) {
        for (size_t i = 0; i < n; ++i) {
            lines[i] = DWQB_Line{};
            records[i] = DWQB_Result_Record{};
            records[i].kind = kDWQB_Record_Line;
            records[i].line = &lines[i];
            entries[i] = &records[i];
        }
        part.kind = kDWQB_Record_Group;
        part.count = static_cast<int>(n);
        part.entries = entries.data();
    }
};

} // namespace

TEST_F(ClosedCells, HeadOfBothCellsWithTheSameStartBitsVisitsOnce) {
    Part_Of_Lines p(1);
    DWQB_Line&    l = p.lines[0];
    l.left_cell = l.right_cell = &l;
    l.left_side = kDWQB_Side_Cell | kDWQB_Side_From_L | kDWQB_Side_Left;
    l.right_side = kDWQB_Side_Cell | kDWQB_Side_From_L | kDWQB_Side_Right;
    Visit_Log         log;
    DWQB_Cell_Visitor v{Begin, On_Line, End, &log, &log};
    EXPECT_EQ(DWQB_Visit_Part_Cells(&p.part, &v), 1);
    EXPECT_EQ(log.begins, 1);
    EXPECT_EQ(log.lines, 2); // both sides face the cell
    EXPECT_EQ(log.ends, 1);
    // Different start bits: two cells.
    l.right_side = kDWQB_Side_Cell | kDWQB_Side_From_R | kDWQB_Side_Right;
    log = Visit_Log{};
    EXPECT_EQ(DWQB_Visit_Part_Cells(&p.part, &v), 1);
    EXPECT_EQ(log.begins, 2);
}

TEST_F(ClosedCells, VisitSkipsOuterSidesAndStopsOnZero) {
    Part_Of_Lines p(3);
    DWQB_Line*    head = &p.lines[0];
    for (auto& l : p.lines) {
        l.left_cell = head;
        l.left_side = kDWQB_Side_Cell | kDWQB_Side_From_L;
        l.right_cell = &l;
        l.right_side = kDWQB_Side_Outer | kDWQB_Side_From_R;
    }
    Visit_Log         log;
    DWQB_Cell_Visitor v{Begin, On_Line, End, &log, &log};
    EXPECT_EQ(DWQB_Visit_Part_Cells(&p.part, &v), 1);
    EXPECT_EQ(log.begins, 1);
    EXPECT_EQ(log.lines, 3);
    log.stop_at_line = 2;
    log.lines = 0;
    EXPECT_EQ(DWQB_Visit_Part_Cells(&p.part, &v), 0);
    EXPECT_EQ(log.lines, 2);
    DWQB_Cell_Visitor none{nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(DWQB_Visit_Cell(p.part.entries, 3, head, head->left_side, &none), 1);
}

TEST_F(ClosedCells, CellsTableGrowsAndLaysOutForN) {
    DWQB_Cells_Table* t = DWQB_Get_Cells_Table();
    t->n = 0;
    DWQB_Line lines[12];
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(&lines[i], 0x10000 + i, nullptr), 1);
        EXPECT_EQ(t->n, i + 1);
    }
    EXPECT_EQ(t->capacity, 22); // 11 after the first, 22 after the twelfth
    EXPECT_EQ(t->cells[11].line, &lines[11]);
    EXPECT_EQ(t->cells[11].side, 0x1000b);
    EXPECT_EQ(t->rhs[0], t->matrix + 144);
    EXPECT_EQ(t->rhs[2], t->matrix + 144 + 24);
    EXPECT_GE(t->block.size(), 22u * 22u + 66u);
    DWQB_Cell_Visitor v{REALLOC_DWQB_CELLS_BUFFER, nullptr, nullptr, nullptr, nullptr};
    t->n = 0;
    EXPECT_EQ(DWQB_Visit_Cell(nullptr, 0, &lines[3], 0x10020, &v), 1);
    EXPECT_EQ(t->n, 1);
    EXPECT_EQ(t->cells[0].line, &lines[3]);
}
