// Test support of the weld group: profiles of the types the group knows,
// filled from their dimensions and computed by Calc_Profil_Values, and a
// printout capture that also records the paragraph closes, tab stops and
// layout directives ("{end}", "{tabs k: ...}", "{store 1}" ...).
//
// The thin-walled section solver is not wired into the profile yet, so the
// section values it alone gives stay "not computed"; for the symmetric
// shapes the tests set the centroid by hand (it is the middle of the shape).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "../profiles/profile_fixture.h"
#include "profiles/profile_values.h"
#include "support/restore_state.h"
#include "support/scratch.h"
#include "weld/weld_group.h"
#include "weld/weld_group_sketch.h"
#include "weld_capture.h"

namespace weld_group_test {

inline void Capture_End(FILE*) {
    weld_test::Captured() += "{end}";
}
inline void Capture_Tabs(int kind, const double* pos, int count) {
    char buf[40];
    snprintf(buf, sizeof buf, "{tabs %d:", kind);
    weld_test::Captured() += buf;
    for (int i = 0; i < count; ++i) {
        snprintf(buf, sizeof buf, " %.2f", pos[i]);
        weld_test::Captured() += buf;
    }
    weld_test::Captured() += "}";
}
inline void Capture_Layout(FILE*, int op, int arg, double cm) {
    static const char* const kNames[] = {"reserve", "sety", "store", "restore"};
    char                     buf[60];
    snprintf(buf, sizeof buf, "{%s %d %.2f}", kNames[op], arg, cm);
    weld_test::Captured() += buf;
}

// The capture of weld_capture.h with the closes, tabs and directives.
inline void Install_Capture() {
    weld_test::Install_Capture();
    Weld_Printout_Sink sink;
    sink.text = weld_test::Capture_Text;
    sink.get_indent = weld_test::Capture_Get_Indent;
    sink.set_indent = weld_test::Capture_Set_Indent;
    sink.add_space = weld_test::Capture_Add_Space;
    sink.end_paragraph = Capture_End;
    sink.set_tabs = Capture_Tabs;
    sink.layout = Capture_Layout;
    Weld_Set_Printout_Sink(&sink);
}

// Everything back: weld services and printout, profile services, sketch.
inline void Reset() {
    weld_test::Reset_All();
    Profil_Reset_Services();
    Weld_Set_Group_Sketch_Service(nullptr);
}

// Reset leaves the test without the group sketch service; the one found
// (the program's) comes back at the end of the scope, for the tests that run
// after it in the same process.
struct Sketch_Service_Kept : Restore_State<Weld_Group_Sketch_Service> {
    Sketch_Service_Kept()
        : Restore_State(Weld_Get_Group_Sketch_Service(), [](const Weld_Group_Sketch_Service& s) {
              Weld_Set_Group_Sketch_Service(&s);
          }) {}
};

// The base of the weld group fixtures.
class Fixture : public ::testing::Test {
protected:
    Sketch_Service_Kept sketch_service_;
};

// The usual start of a weld group test: everything reset, the weld services
// installed and the printout captured; reset again at the end.
class Captured_Fixture : public Fixture {
protected:
    void SetUp() override {
        Reset();
        weld_test::Install_Services();
        Install_Capture();
    }
    void TearDown() override { Reset(); }
};

// The profile's grade accepted as given; S235 values.
inline void S235(Profil_Material& g) {
    g.kind = 0;
    g.grade = 0;
    g.f_y = g.f_y_1 = 235;
    g.f_u = g.f_u_1 = g.f_u_2 = 360;
    g.beta_w = 0.8;
    g.E = 210000;
}

inline void Compute(Profil& p) {
    profile_fixture::Install_Grade_Check();
    Calc_Profil_Values(&p, nullptr, 0, "");
}

// A rolled I section (type 4 or 5) from its dimensions; the centroid lies in
// its middle.
inline Profil I_Section(double h, double b, double t_w, double t_f, double r, int type = 4) {
    Profil p;
    Init_Profil(&p);
    p.type = type;
    p.rolled = 1;
    p.h = h;
    p.b_fo = p.b_fu = b;
    p.t_w = t_w;
    p.t_fo = p.t_fu = t_f;
    p.r_o = p.r_u = r;
    S235(p.grade);
    Compute(p);
    p.y_s = -b / 2;
    p.z_s = h / 2;
    return p;
}

// h, b, t_w, t_f and r (mm) of a rolled section in the generated profile
// table; false when the table does not have it. (The table's header and the
// profile record's cannot share a file: weld_group_table_test.cpp reads it.)
bool Table_Dimensions(const char* name, double out[5]);

// A rolled I section from the generated profile table.
inline Profil Table_I_Section(const char* name, int type) {
    double d[5] = {};
    if (!Table_Dimensions(name, d)) return Profil{};
    return I_Section(d[0], d[1], d[2], d[3], d[4], type);
}

inline Profil Flat_Bar(double h, double t) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_FLAT;
    p.h = h;
    p.t_w = t;
    S235(p.grade);
    Compute(p);
    p.y_s = -t / 2;
    p.z_s = h / 2;
    return p;
}

inline Profil Tube(double d, double t) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_TUBE;
    p.h = d;
    p.t_w = t;
    S235(p.grade);
    Compute(p);
    return p;
}

// An angle: leg h x t_w at the reference edge, leg b x t_f at the bottom.
inline Profil Angle(double h, double b, double t, double r, double r_2) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ANGLE;
    p.rolled = 1;
    p.h = h;
    p.b_fo = b;
    p.t_w = p.t_fo = t;
    p.r_o = r;
    p.r_2o = p.r_2u = r_2;
    S235(p.grade);
    Compute(p);
    return p;
}

// A welded section of another type from its dimensions, without fillets.
inline Profil Plain(int type, double h, double b, double t_w, double t_f) {
    Profil p;
    Init_Profil(&p);
    p.type = type;
    p.h = h;
    p.b_fo = p.b_fu = b;
    p.t_w = t_w;
    p.t_fo = p.t_fu = t_f;
    S235(p.grade);
    Compute(p);
    // The shapes used here are symmetric about the axes the solver would give.
    if (!Profil_Value_Known(p.y_s)) p.y_s = -b / 2;
    if (!Profil_Value_Known(p.z_s)) p.z_s = h / 2;
    return p;
}

// The end plate: 20 mm S235.
inline void End_Plate(Weld_Plate& plate, double t = 20) {
    Weld_Plate_Init(&plate);
    plate.t = t;
    plate.material.f_y = plate.material.f_y_1 = 235;
    plate.material.f_u = plate.material.f_u_1 = plate.material.f_u_2 = 360;
    plate.material.beta_w = 0.8;
}

// A group of fillet welds all round with throat a on the profile, checked
// by the directional method with gamma_M2 1.25.
inline void All_Round(Weld_Group& g, const Profil& p, double a) {
    Init_Weld_Group(&g);
    g.profil = p;
    End_Plate(g.plate);
    g.gamma_M2 = 1.25;
    g.gamma_M0 = 1.0;
    g.all_round = 1;
    g.mode = 1;
    g.method = 1;
    g.no_symmetry = 1;
    double l[kWeld_Group_Slots];
    Weld_Positions_Of_Profil(&g.profil, l, g.number);
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (g.number[i]) g.a[i] = a;
}

} // namespace weld_group_test
