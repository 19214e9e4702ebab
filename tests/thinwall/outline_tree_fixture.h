// A thin-walled model taken through the outline route up to the warping walk,
// in the order of the analysis run: topology, outlines, result tree and line
// integrals, sums, section and centre-line values, the shear and warping walks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thinwall/plate_outlines.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_integrals.h"
#include "thinwall/section_values.h"
#include "thinwall/shear_centre.h"
#include "thinwall/shear_walk.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/winged_edge.h"

class OutlineTree : public ::testing::Test {
protected:
    void SetUp() override { DWQB_Reset_Model(); }
    void TearDown() override { DWQB_Reset_Model(); }

public:
    static void       Node(int n, double y, double z) { DWQB_Add_Node(n, y, z); }
    static DWQB_Line* Plate(int n, int a, int e, double t) {
        return DWQB_Add_Line_Constant_T(n, a, e, t);
    }
    static DWQB_Line* Arc(int n, int a, int e, double t, double rise) {
        DWQB_Line_Data d{};
        d.t_a = d.t_e = t;
        d.rise = rise;
        return DWQB_Add_Line(n, 0, a, e, &d);
    }

    // Topology, outlines and the result tree with its line integrals; the
    // messages printed on the way.
    static std::string Build_Tree(int* result = nullptr) {
        testing::internal::CaptureStdout();
        for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
            l->length = std::hypot(l->node_e->y - l->node_a->y, l->node_e->z - l->node_a->z);
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        int r = DWQB_Init_Result_Buffer();
        if (result) *result = r;
        DWQB_Integrate_Result_Lines();
        return testing::internal::GetCapturedStdout();
    }

    // The whole route; the messages printed on the way.
    static std::string Analyse() {
        std::string out = Build_Tree();
        testing::internal::CaptureStdout();
        DWQB_Result_Record* root = DWQB_Result_Root();
        DWQB_Sum_Result_Tree(root);
        if (root) {
            DWQB_Values_From_Integrals(root, &root->integrals, DWQB_Base_Values());
            DWQB_Centre_Line_Values(&root->integrals, DWQB_Centre_Line_Record());
        }
        DWQB_Part_Shear_Walk();
        DWQB_Warping_Walk();
        return out + testing::internal::GetCapturedStdout();
    }

    static const double* Root_Integrals() { return DWQB_Result_Root()->integrals.v; }
    static const double* Shear_Centre() { return DWQB_Shear_Centre_Record()->v; }
    static double        Torsion_Constant() {
               return Root_Integrals()[kDWQB_I_T_Open] + Root_Integrals()[kDWQB_I_T_Cells];
    }
};
