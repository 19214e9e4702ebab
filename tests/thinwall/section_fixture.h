// A computing section analysed through the whole run, on either route, with
// the sharp thin sections the tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "thinwall/analysis_run.h"
#include "thinwall/analysis_status.h"
#include "thinwall/run_state.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

class AnalysedSection : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override {
        Clear();
        DWQB_Set_Buffer_Limit(0);
    }
    static void Clear() {
        DWQB_Reset_Section();
        Computing_Section* cs = Get_Computing_Section();
        cs->status = 0;
        cs->outline_switch = 0;
        cs->second_switch = 0;
        for (double& x : cs->values) x = 0.0;
    }

public:
    static Computing_Section* CS() { return Get_Computing_Section(); }
    static double             V(int slot) { return DWQB_Section().values[slot]; }
    static void               Route(int outline) { CS()->outline_switch = outline; }

    // DWQB_Analyse with the messages it prints.
    static int Analyse(std::string* messages = nullptr) {
        testing::internal::CaptureStdout();
        const int         r = DWQB_Analyse();
        const std::string out = testing::internal::GetCapturedStdout();
        if (messages) *messages = out;
        return r;
    }

    // I of flange width b and flange centre-line distance h, flanges split at
    // the web, centred on the origin.
    static void I_Section(double b, double h, double tf, double tw) {
        DWQB_Add_Node(1, -b / 2, h / 2);
        DWQB_Add_Node(2, 0, h / 2);
        DWQB_Add_Node(3, b / 2, h / 2);
        DWQB_Add_Node(4, -b / 2, -h / 2);
        DWQB_Add_Node(5, 0, -h / 2);
        DWQB_Add_Node(6, b / 2, -h / 2);
        DWQB_Add_Line_Constant_T(1, 1, 2, tf);
        DWQB_Add_Line_Constant_T(2, 2, 3, tf);
        DWQB_Add_Line_Constant_T(3, 4, 5, tf);
        DWQB_Add_Line_Constant_T(4, 5, 6, tf);
        DWQB_Add_Line_Constant_T(5, 2, 5, tw);
    }

    // One straight plate t x h along z, centred on the origin (line 1, nodes 1 and 2).
    static void Strip(double t, double h) {
        DWQB_Add_Node(1, 0, -h / 2);
        DWQB_Add_Node(2, 0, h / 2);
        DWQB_Add_Line_Constant_T(1, 1, 2, t);
    }

    // The strip with a weld line (line 2, type 1) of length w and throat a from its top end along y.
    static void Strip_With_Weld(double t, double h, double w, double a) {
        Strip(t, h);
        DWQB_Add_Node(3, w, h / 2);
        DWQB_Line_Data d{};
        d.t_a = d.t_e = a;
        DWQB_Add_Line(2, 1, 2, 3, &d);
    }

    // Channel: web on y = 0 between z = +-h/2, flanges of width b towards +y.
    static void Channel(double b, double h, double tf, double tw) {
        DWQB_Add_Node(1, b, h / 2);
        DWQB_Add_Node(2, 0, h / 2);
        DWQB_Add_Node(3, 0, -h / 2);
        DWQB_Add_Node(4, b, -h / 2);
        DWQB_Add_Line_Constant_T(1, 1, 2, tf);
        DWQB_Add_Line_Constant_T(2, 2, 3, tw);
        DWQB_Add_Line_Constant_T(3, 3, 4, tf);
    }

    // Closed rectangular tube b x h on the centre lines, walls t, anticlockwise.
    static void Tube(double b, double h, double t) {
        DWQB_Add_Node(1, b / 2, -h / 2);
        DWQB_Add_Node(2, b / 2, h / 2);
        DWQB_Add_Node(3, -b / 2, h / 2);
        DWQB_Add_Node(4, -b / 2, -h / 2);
        for (int k = 0; k < 4; ++k) DWQB_Add_Line_Constant_T(k + 1, k + 1, (k + 1) % 4 + 1, t);
    }
};
