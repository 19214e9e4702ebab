// Warping ordinates. Line route: a doubly symmetric I (the flange tips at
// -/+ b h / 4, I_omega = t_f b^3 h^2 / 24), a closed box whose ordinates close
// round the cell, and a preset warping constant. Outline route: the part's
// ordinates made to agree at the nodes, with a branch start that waits.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thinwall/closed_cells.h"
#include "thinwall/result_tree.h"
#include "thinwall/run_state.h"
#include "thinwall/section_link.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/warping_values.h"

namespace {

class LineRouteWarping : public ::testing::Test {
protected:
    void SetUp() override {
        DWQB_Reset_Model();
        *DWQB_Run() = DWQB_Run_State{};
        for (int k = 0; k < kDWQB_N_Values; ++k) DWQB_Section().values[k] = 0.0;
    }
    void TearDown() override {
        DWQB_Release_Cells();
        DWQB_Reset_Model();
    }
    // What the line route has set before the warping step: lengths, areas, the
    // centroid, and the nodes' centroidal working coordinates.
    void Prepare(double ym, double zm, double it) {
        DWQB_Model*     m = DWQB_Get_Model();
        DWQB_Run_State* run = DWQB_Run();
        double          A = 0, sy = 0, sz = 0;
        for (DWQB_Line* l = m->first_line; l; l = l->next) {
            l->length = std::hypot(l->node_e->y - l->node_a->y, l->node_e->z - l->node_a->z);
            l->area = l->t_mean * l->length;
            A += l->area;
            sy += l->area * (l->node_a->y + l->node_e->y) / 2;
            sz += l->area * (l->node_a->z + l->node_e->z) / 2;
        }
        run->area = A;
        run->y_s = sy / A;
        run->z_s = sz / A;
        for (DWQB_Node* n = m->first_node; n; n = n->next) {
            n->work[0] = n->y - run->y_s;
            n->work[1] = n->z - run->z_s;
        }
        double* v = DWQB_Section().values;
        v[kDWQB_V_Y_M] = ym;
        v[kDWQB_V_Z_M] = zm;
        v[kDWQB_V_I_T] = it;
        v[kDWQB_V_I_Eta] = 100;
        v[kDWQB_V_I_Zeta] = 50;
    }
    static double V(int slot) { return DWQB_Section().values[slot]; }
    static void   I_Section(double b, double h, double tf, double tw) {
          DWQB_Add_Node(1, -b / 2, h / 2), DWQB_Add_Node(2, 0, h / 2), DWQB_Add_Node(3, b / 2, h / 2);
          DWQB_Add_Node(4, -b / 2, -h / 2), DWQB_Add_Node(5, 0, -h / 2),
              DWQB_Add_Node(6, b / 2, -h / 2);
          DWQB_Add_Line_Constant_T(1, 1, 2, tf), DWQB_Add_Line_Constant_T(2, 2, 3, tf);
          DWQB_Add_Line_Constant_T(3, 2, 5, tw);
          DWQB_Add_Line_Constant_T(4, 4, 5, tf), DWQB_Add_Line_Constant_T(5, 5, 6, tf);
    }
};

} // namespace

TEST_F(LineRouteWarping, DoublySymmetricI) {
    const double b = 20, h = 30, tf = 1.2, tw = 0.7;
    I_Section(b, h, tf, tw);
    Prepare(0, 0, 10);
    DWQB_Calc_Warping_Values();
    const DWQB_Line* top_left = DWQB_Find_Line(1);
    const DWQB_Line* top_right = DWQB_Find_Line(2);
    const DWQB_Line* web = DWQB_Find_Line(3);
    EXPECT_NEAR(top_left->omega_a, b * h / 4, 1e-12);
    EXPECT_NEAR(top_right->omega_e, -b * h / 4, 1e-12);
    EXPECT_NEAR(DWQB_Find_Line(4)->omega_a, -b * h / 4, 1e-12);
    EXPECT_NEAR(web->omega_a, 0.0, 1e-12);
    EXPECT_NEAR(web->omega_e, 0.0, 1e-12);
    const double iw = tf * b * b * b * h * h / 24;
    EXPECT_NEAR(V(kDWQB_V_I_Omega), iw, 1e-9 * iw);
    EXPECT_NEAR(V(kDWQB_V_I_Omega_S), iw, 1e-9 * iw);
    EXPECT_NEAR(V(kDWQB_V_Y_Omega), 0.0, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Z_Omega), 0.0, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Omega_Min), -b * h / 4, 1e-12);
    EXPECT_NEAR(V(kDWQB_V_Omega_Max), b * h / 4, 1e-12);
    EXPECT_NEAR(DWQB_Run()->omega_ref, iw, 1e-9 * iw);
    EXPECT_NEAR(V(kDWQB_V_I_P_Per_A), 150.0 / DWQB_Run()->area, 1e-12);
}

TEST_F(LineRouteWarping, PresetRescalesTheOrdinates) {
    const double b = 20, h = 30, tf = 1.2, tw = 0.7, iw = tf * b * b * b * h * h / 24;
    struct Case {
        double preset, factor;
    };
    for (Case c : {Case{2 * iw, std::sqrt(2.0)}, Case{0.0, 1.0}, Case{-5.0, 1.0}}) {
        SCOPED_TRACE(c.preset);
        SetUp();
        I_Section(b, h, tf, tw);
        Prepare(0, 0, 10);
        DWQB_Run()->flags = kDWQB_Flag_Iw_Preset;
        DWQB_Section().values[kDWQB_V_I_Omega] = c.preset;
        DWQB_Calc_Warping_Values();
        EXPECT_NEAR(V(kDWQB_V_I_Omega), c.preset > 0 ? c.preset : iw, 1e-9 * iw);
        EXPECT_NEAR(DWQB_Find_Line(1)->omega_a, c.factor * b * h / 4, 1e-9);
        EXPECT_NEAR(V(kDWQB_V_Omega_Max), c.factor * b * h / 4, 1e-9);
        EXPECT_NEAR(DWQB_Run()->omega_ref, iw, 1e-9 * iw); // the computed one
    }
}

TEST_F(LineRouteWarping, BoxOrdinatesCloseRoundTheCell) {
    // Rectangular box b x h, flanges t_f, webs t_w; the cell's torsion flow
    // q = 2 A_m / oint ds/t along its list, I_T = 2 A_m q. About the centre,
    // d omega = (r - q/t) ds vanishes at the plate middles and reaches
    // omega_c = b h (h t_f - b t_w) / (4 (b t_w + h t_f)) at the corners, so
    // I_omega = 2/3 omega_c^2 (b t_f + h t_w).
    const double b = 30, h = 20, tf = 1.5, tw = 0.6;
    DWQB_Add_Node(1, -b / 2, -h / 2), DWQB_Add_Node(2, b / 2, -h / 2);
    DWQB_Add_Node(3, b / 2, h / 2), DWQB_Add_Node(4, -b / 2, h / 2);
    DWQB_Add_Line_Constant_T(1, 1, 2, tf), DWQB_Add_Line_Constant_T(2, 2, 3, tw);
    DWQB_Add_Line_Constant_T(3, 3, 4, tf), DWQB_Add_Line_Constant_T(4, 4, 1, tw);
    testing::internal::CaptureStdout();
    DWQB_Find_Cells();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(DWQB_Cell_Count(), 1);
    Prepare(0, 0, 0);
    double twice_area = 0, flex = 0;
    for (DWQB_Cell_Edge* e = DWQB_Cell_List(0); e; e = e->next) {
        twice_area += e->from->y * e->to->z - e->to->y * e->from->z;
        flex += e->line->length / e->line->t_mean;
    }
    EXPECT_NEAR(std::fabs(twice_area), 2 * b * h, 1e-9);
    const double q = twice_area / flex, it = twice_area * q;
    DWQB_Set_Cell_Flow(0, q);
    DWQB_Section().values[kDWQB_V_I_T] = it;
    DWQB_Calc_Warping_Values();
    // Every node sees one ordinate.
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
        const DWQB_Line* next = l->next ? l->next : DWQB_Get_Model()->first_line;
        EXPECT_NEAR(l->omega_e, next->omega_a, 1e-9) << "line " << l->number;
        EXPECT_NEAR(std::fabs(l->unit_torsion_flow), std::fabs(q) / it, 1e-15);
    }
    const double wc = b * h * (h * tf - b * tw) / (4 * (b * tw + h * tf));
    const double iw = 2.0 / 3 * wc * wc * (b * tf + h * tw);
    EXPECT_NEAR(V(kDWQB_V_Omega_Max), std::fabs(wc), 1e-9);
    EXPECT_NEAR(V(kDWQB_V_I_Omega), iw, 1e-9 * iw);
    EXPECT_NEAR(V(kDWQB_V_Torsion_Min), V(kDWQB_V_Torsion_Max), 1e-15);
}

namespace {

struct Part_Lines {
    DWQB_Result_Record  records[3]{};
    DWQB_Shear_Item     items[3]{};
    DWQB_Result_Record  part{};
    DWQB_Line*          line[3]{};
    DWQB_Result_Record* entries[3]{};
};

} // namespace

TEST(PartWarping, BranchStartWaitsForItsEndNode) {
    // n1 -L1-> n2 -L2-> n3 <-L3- n4; items L1, L3 (a branch start walked A to E,
    // which needs n3), L2. Each line carries its own ordinates, off by a constant.
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0), DWQB_Add_Node(2, 1, 0), DWQB_Add_Node(3, 2, 0), DWQB_Add_Node(4, 3, 0);
    Part_Lines p;
    p.line[0] = DWQB_Add_Line_Constant_T(1, 1, 2, 1);
    p.line[1] = DWQB_Add_Line_Constant_T(2, 2, 3, 1);
    p.line[2] = DWQB_Add_Line_Constant_T(3, 4, 3, 1);
    const double own[3][2] = {{0, 4}, {10, 13}, {-7, -2}};
    for (int i = 0; i < 3; ++i) {
        p.records[i].line = p.line[i];
        p.line[i]->result = &p.records[i];
        p.records[i].shear_block[kDWQB_S_Omega_A] = own[i][0];
        p.records[i].shear_block[kDWQB_S_Omega_E] = own[i][1];
    }
    p.items[0] = {kDWQB_Item_Chain_Start | kDWQB_Item_A_To_E, p.line[0]};
    p.items[1] = {kDWQB_Item_Chain_Start | kDWQB_Item_Cell_Cut | kDWQB_Item_A_To_E, p.line[2]};
    p.items[2] = {kDWQB_Item_A_To_E | kDWQB_Item_Chain_End, p.line[1]};
    p.part.kind = kDWQB_Record_Group;
    p.part.shear = p.items;
    p.part.n_shear = 3;
    testing::internal::CaptureStdout();
    _Calc_Part_Warping(&p.part);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    auto w = [&](int i, int place) { return p.records[i].shear_block[place]; };
    EXPECT_NEAR(w(0, kDWQB_S_Omega_A), 0, 0.0);                           // the seed
    EXPECT_NEAR(w(1, kDWQB_S_Omega_A), w(0, kDWQB_S_Omega_E), 0.0);       // n2
    EXPECT_NEAR(w(2, kDWQB_S_Omega_E), w(1, kDWQB_S_Omega_E), 0.0);       // n3
    EXPECT_NEAR(w(2, kDWQB_S_Omega_E) - w(2, kDWQB_S_Omega_A), 5, 1e-15); // shifts only
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.items[i].flags & 0x100000, 0x100000);

    // An item whose nodes nothing reaches is reported.
    p.items[1] = {kDWQB_Item_Chain_Start | kDWQB_Item_A_To_E, p.line[2]};
    p.part.n_shear = 2;
    testing::internal::CaptureStdout();
    _Calc_Part_Warping(&p.part);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Calc_Part_Warping: mlines(=1) != nlines(=2)\n");
    DWQB_Reset_Model();
}
