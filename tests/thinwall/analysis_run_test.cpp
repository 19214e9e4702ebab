// The analysis run: its status codes, the two routes side by side, the build
// of a freshly filled model and the failures that leave no usable value.

#include <gtest/gtest.h>

#include <cmath>

#include "section_fixture.h"
#include "thinwall/check_points.h"
#include "thinwall/plates.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"

namespace {

class AnalysisRun : public AnalysedSection {};

struct Status_Case {
    const char* what;
    void (*build)();
    int status;
};

const Status_Case kStatus[] = {
    {"no node and no line", [] {}, kDWQB_Status_Empty},
    {"nodes but no line", [] { DWQB_Add_Node(1, 0, 0); }, kDWQB_Status_Empty},
    {"first line of length 0 before a line of thickness 0",
     [] {
         DWQB_Add_Node(1, 0, 0);
         DWQB_Add_Node(2, 0, 0);
         DWQB_Add_Node(3, 5, 0);
         DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
         DWQB_Add_Line_Constant_T(2, 2, 3, 0.0);
     },
     kDWQB_Status_Zero_Length},
    {"thickness 0 or less",
     [] {
         DWQB_Add_Node(1, 0, 0);
         DWQB_Add_Node(2, 5, 0);
         DWQB_Add_Line_Constant_T(1, 1, 2, -0.1);
     },
     kDWQB_Status_Thickness},
    {"a line naming a node that does not exist",
     [] {
         DWQB_Add_Node(1, 0, 0);
         DWQB_Add_Node(2, 0, 0);
         DWQB_Add_Line_Constant_T(1, 1, 9, 1.0);
     },
     kDWQB_Status_Missing_Node},
};

TEST_F(AnalysisRun, StatusCodesOnBothRoutes) {
    for (int route = 0; route < 2; ++route) {
        for (const Status_Case& c : kStatus) {
            SCOPED_TRACE(c.what);
            Clear();
            Route(route);
            c.build();
            CS()->values[kDWQB_V_A] = 42.0;
            EXPECT_EQ(Analyse(), c.status);
            EXPECT_EQ(CS()->status, c.status);
            EXPECT_EQ(V(kDWQB_V_A), 42.0);  // the previous values stay
            EXPECT_EQ(Analyse(), c.status); // again, without work
        }
    }
}

TEST_F(AnalysisRun, LineRouteMarksASingularSectionAndGoesOn) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 0.2);
    EXPECT_EQ(Analyse(), 0);
    EXPECT_EQ(DWQB_Get_Model()->status, kDWQB_Status_Singular);
    EXPECT_NEAR(V(kDWQB_V_A), 2.0, 1e-12); // the run completed
    EXPECT_EQ(Analyse(), kDWQB_Status_Singular);
}

TEST_F(AnalysisRun, OutlineRouteTakesSeparatePartsAsTwoRecords) {
    Route(1);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 0, 5);
    DWQB_Add_Node(4, 10, 5);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    DWQB_Add_Line_Constant_T(2, 3, 4, 1.0);
    EXPECT_EQ(Analyse(), 0);
    ASSERT_NE(DWQB_Result_Root(), nullptr);
    EXPECT_EQ(DWQB_Result_Root()->count, 2);
    EXPECT_NEAR(V(kDWQB_V_A), 20.0, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Z_S), 2.5, 1e-9);
}

TEST_F(AnalysisRun, TheFlagSelectsTheOutlineRouteAsTheSwitchDoes) {
    I_Section(10, 20, 1.0, 0.5);
    CS()->flags = kDWQB_Flag_Outline_Route;
    EXPECT_EQ(Analyse(), 0);
    EXPECT_NE(DWQB_Result_Root(), nullptr);
    EXPECT_EQ(DWQB_Run()->route, 1);
    EXPECT_NEAR(V(kDWQB_V_A), 29.5, 1e-9); // outlines: the web between the flanges
}

TEST_F(AnalysisRun, BuildModelGivesTheExtentsOnce) {
    Route(1);
    // A plate 10 x 2 along y: its outline from -5 to 5 and -1 to 1.
    DWQB_Add_Node(1, -5, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 2.0);
    double y0, z0, y1, z1;
    EXPECT_EQ(DWQB_Build_Model(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(y0, -5, 1e-12);
    EXPECT_NEAR(y1, 5, 1e-12);
    EXPECT_NEAR(z0, -1, 1e-12);
    EXPECT_NEAR(z1, 1, 1e-12);
    ASSERT_EQ(Analyse(), 0);
    CS()->values[kDWQB_V_Y_Max] = 6.0; // the stored extents are returned as they are
    EXPECT_EQ(DWQB_Build_Model(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(y1, 6.0);

    // Line route: the plate rectangles about the centre lines.
    Clear();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 3, 4);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    EXPECT_EQ(DWQB_Build_Model(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(y0, -0.4, 1e-12); // |dz h / L| = 4 x 0.5 / 5
    EXPECT_NEAR(y1, 3.4, 1e-12);
    EXPECT_NEAR(z0, -0.3, 1e-12);
    EXPECT_NEAR(z1, 4.3, 1e-12);
}

TEST_F(AnalysisRun, MoreThanAHundredNodesOrLinesFail) {
    for (int lines : {1, 101}) {
        Clear();
        Route(1);
        const int nodes = lines == 1 ? 101 : 2;
        for (int i = 0; i < nodes; ++i) DWQB_Add_Node(i + 1, i, 0);
        for (int i = 0; i < lines; ++i) DWQB_Add_Line_Constant_T(i + 1, 1, 2, 1.0);
        CS()->values[kDWQB_V_A] = 42.0;
        EXPECT_EQ(Analyse(), kDWQB_Status_Too_Large);
        EXPECT_EQ(CS()->status, kDWQB_Status_Too_Large);
        EXPECT_EQ(V(kDWQB_V_A), 0.0);
    }
}

TEST_F(AnalysisRun, ResultBufferThatCannotBeHadFails) {
    Route(1);
    I_Section(10, 20, 1.0, 0.5);
    CS()->values[kDWQB_V_A] = 42.0;
    DWQB_Set_Buffer_Limit(64);
    std::string messages;
    EXPECT_EQ(Analyse(&messages), kDWQB_Status_No_Memory);
    EXPECT_EQ(CS()->status, kDWQB_Status_No_Memory);
    EXPECT_EQ(DWQB_Result_Root(), nullptr);
    for (double x : CS()->values) EXPECT_EQ(x, 0.0);
}

TEST_F(AnalysisRun, SectionWithoutAreaFails) {
    // Weld lines only: they carry no area on the outline route.
    Route(1);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Data weld{};
    weld.t_a = weld.t_e = 0.5;
    DWQB_Add_Line(1, 1, 1, 2, &weld);
    CS()->values[kDWQB_V_A] = 42.0;
    EXPECT_EQ(Analyse(), kDWQB_Status_No_Area);
    for (double x : CS()->values) EXPECT_EQ(x, 0.0);
}

TEST_F(AnalysisRun, CalcSectionInvalidatesTheSetUpsCache) {
    static int calls;
    calls = 0;
    DWQB_Invalidate_Fn old = DWQB_Set_Section_Invalidator([] { ++calls; });
    EXPECT_EQ(DWQB_Calc_Section(), kDWQB_Status_Empty);
    EXPECT_EQ(calls, 1);
    Clear();
    I_Section(10, 20, 1.0, 0.5);
    EXPECT_EQ(DWQB_Calc_Section(), 0);
    EXPECT_EQ(calls, 2);
    DWQB_Set_Section_Invalidator(old);
}

// Thin sharp sections: the centre-line theory of the line route and the
// outlines of the other differ by terms of the order of t / b.
struct Route_Case {
    const char* name;
    void (*build)();
};
const Route_Case kThin[] = {
    {"I", [] { AnalysedSection::I_Section(10, 20, 0.05, 0.04); }},
    {"channel", [] { AnalysedSection::Channel(8, 20, 0.05, 0.04); }},
    {"tube", [] { AnalysedSection::Tube(10, 20, 0.05); }},
    {"unequal angle",
     [] {
         DWQB_Add_Node(1, 0, 0);
         DWQB_Add_Node(2, 12, 0);
         DWQB_Add_Node(3, 0, 6);
         DWQB_Add_Line_Constant_T(1, 1, 2, 0.05);
         DWQB_Add_Line_Constant_T(2, 1, 3, 0.05);
     }},
};

TEST_F(AnalysisRun, RoutesAgreeOnThinSharpSections) {
    const int slots[] = {kDWQB_V_A,       kDWQB_V_Y_S,      kDWQB_V_Z_S,       kDWQB_V_I_Y,
                         kDWQB_V_I_Z,     kDWQB_V_I_YZ,     kDWQB_V_Alpha,     kDWQB_V_I_Eta,
                         kDWQB_V_I_Zeta,  kDWQB_V_I_T,      kDWQB_V_Y_M,       kDWQB_V_Z_M,
                         kDWQB_V_I_Omega, kDWQB_V_W_Pl_Y,   kDWQB_V_W_Pl_Z,    kDWQB_V_K_Y,
                         kDWQB_V_K_Z,     kDWQB_V_Flow_Min, kDWQB_V_Flow_Max,  kDWQB_V_Omega_Max,
                         kDWQB_V_Y_Pl,    kDWQB_V_Z_Pl,     kDWQB_V_W_Eta_Pos, kDWQB_V_W_Zeta_Neg};
    for (const Route_Case& c : kThin) {
        SCOPED_TRACE(c.name);
        double line[kDWQB_N_Values];
        Clear();
        c.build();
        ASSERT_EQ(Analyse(), 0);
        for (int k = 0; k < kDWQB_N_Values; ++k) line[k] = V(k);
        const int line_cells = CS()->cell_count;
        Clear();
        Route(1);
        c.build();
        std::string messages;
        ASSERT_EQ(Analyse(&messages), 0);
        EXPECT_EQ(messages, "");
        EXPECT_EQ(CS()->cell_count, line_cells);
        // The scale of each value: its own size, or the section's for a value near 0.
        const double L = 20.0, A = line[kDWQB_V_A];
        for (int slot : slots) {
            SCOPED_TRACE(slot);
            double scale = std::fabs(line[slot]);
            if (slot == kDWQB_V_Y_S || slot == kDWQB_V_Z_S || slot == kDWQB_V_Y_M ||
                slot == kDWQB_V_Z_M || slot == kDWQB_V_Y_Pl || slot == kDWQB_V_Z_Pl)
                scale = L;
            if (slot == kDWQB_V_I_YZ) scale = line[kDWQB_V_I_Y] + line[kDWQB_V_I_Z];
            if (slot == kDWQB_V_Alpha) scale = 1.0;
            if (slot == kDWQB_V_I_Omega) scale = std::fmax(scale, 1e-3 * A * L * L * L * L);
            EXPECT_NEAR(V(slot), line[slot], 0.01 * scale);
        }
    }
}

TEST_F(AnalysisRun, AnIGivesFivePlatesForTheClassification) {
    for (int route = 0; route < 2; ++route) {
        SCOPED_TRACE(route);
        Clear();
        Route(route);
        I_Section(10, 20, 1.0, 0.5);
        ASSERT_EQ(Analyse(), 0);
        EXPECT_EQ(DWQB_Build_Plate_List(), 0);
        int plates = 0, outstands = 0;
        for (int i = 0; i < CS()->n_lines; ++i) {
            if (CS()->plate[i].support == kDWQB_Support_None) continue;
            ++plates;
            outstands += CS()->plate[i].support != 2;
        }
        EXPECT_EQ(plates, 5);
        EXPECT_EQ(outstands, 4);
    }
}

} // namespace
