// A printout with the sketch of every profile type, read and rendered by the
// printout viewer: every graphic command the sketches write is one the
// viewer knows. With EC3_SKETCH_PRINTOUT_DIR set, the printout and its PNG
// pages are kept there for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/material_geometry.h"
#include "base/tools.h"
#include "host/viewer/zoz_render.h"
#include "model/plate_data.h"
#include "printout/paragraph.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "profiles/profil.h"
#include "sketch/profile_fixtures.h"
#include "sketch/profile_outline.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "support/render_check.h"
#include "support/scratch.h"

namespace {

// Centroid distances of the sketch's own outline (ring sections by their
// symmetry), so that the marks stand where they belong; the sketches read
// these values, the profile computes them elsewhere.
void Set_Centroid(Profil& p) {
    double X = 0, Y = 0;
    Profil_Outline_Reference(p, 0, 0, &X, &Y);
    Profil_Outline o;
    Build_Profil_Outline(p, Profil_Outline_Legs(p), X, Y, 0, 0, Outline_Corners::Sketch, &o);
    double cx = p.h / 2, cy = p.h / 2; // round bar and tube
    if (!o.x.empty())
        Polygon_Properties(static_cast<int>(o.x.size()), o.x.data(), o.y.data(), &cx, &cy, nullptr,
                           nullptr);
    if (p.type == PROFIL_ANGLE) {
        p.z_s = p.h - cx; // the L stands with its section axes turned
        p.y_s = cy - p.b_fo;
    } else {
        // The reference point puts the section's left and top edge at (0, 0).
        p.y_s = -cx;
        p.z_s = cy;
    }
}

struct Example {
    const char* title;
    Profil      profil;
    double      throat; // > 0: an all-round fillet weld drawn by a second pass
};

std::vector<Example> Examples() {
    std::vector<Example> v;
    for (int type = 1; type <= 17; ++type) {
        Example e{Profil_Type_Names[type], Sketch_Profil(type), 0.0};
        v.push_back(e);
    }
    // Welded variants with their joints, welds and an all-round weld.
    for (int type : {PROFIL_ANGLE, PROFIL_I, PROFIL_C, PROFIL_RHS, PROFIL_T, PROFIL_Z}) {
        Example e{"geschweißt", Sketch_Profil(type), 6.0};
        e.profil.rolled = 0;
        e.profil.a_o = e.profil.a_u = 4;
        v.push_back(e);
    }
    for (Example& e : v) Set_Centroid(e.profil);
    // A channel's shear centre lies behind its web.
    for (Example& e : v)
        if (e.profil.type == PROFIL_C || e.profil.type == PROFIL_U)
            e.profil.y_M = -e.profil.y_s + 25;
    return v;
}

// The design run's input sketch: its own block at a scale, the profile, and a
// second pass for the all-round weld.
void Design_Run_Sketch(FILE* f, const Profil& p, double throat) {
    double w = 0, h = 0;
    Profil_Outline_Extent(p, &w, &h);
    const double s = Choose_Drawing_Scale(w, h, 12.0, 4.0, 1), k = 1 / s;
    double       X = 0, Y = 0;
    Profil_Outline_Reference(p, 0, 0, &X, &Y);
    Plot_Begin_Grafic(f, -2 * k, h + 1 * k, w + 2 * k, -1.5 * k, s, s, 0, nullptr);
    Print_Sketch_Params prm;
    Print_Sketch_Params_Clear(&prm);
    prm.x_ref = X, prm.y_ref = Y, prm.scale = k;
    prm.fill_pen = Sketch_Pens().plate_fill_pen;
    prm.line_width = 2;
    prm.line_pen = Sketch_Pens().outline_pen;
    prm.profil = &p;
    Print_Profil_Sketch(&prm, f, 1, 1, 1);
    if (throat > 0) Print_Profil_Sketch_Weld_Pass(&prm, f, throat, 0);
    Fprintf_If_File(f, " -1\n");
}

std::string Sketch_Printout() {
    Plot_Reset_State();
    ZOZ_Para_State_Reset();
    Sketch_Height_Reset();
    Sketch_Pens_Init();
    Zoz_Capture cap;
    FILE*       f = cap.file();
    for (const Example& e : Examples()) {
        ZOZ_Para_Printf(f, "%s (Typ %d), Skizze der Schweißnahtbemessung\n", e.title,
                        e.profil.type);
        ZOZ_Para_End(f);
        Print_Sketch_Params prm;
        Print_Sketch_Params_Clear(&prm);
        prm.profil = &e.profil;
        prm.fill_pen = Sketch_Pens().plate_fill_pen;
        prm.line_width = 1;
        prm.line_pen = Sketch_Pens().outline_pen;
        EXPECT_GT(Print_Profil_Sketch(&prm, f, 0, 1, 0), 0.0) << e.title;
        ZOZ_Para_Printf(f, "%s, Eingabeskizze mit Bemaßung\n", e.title);
        ZOZ_Para_End(f);
        Design_Run_Sketch(f, e.profil, e.throat);
    }
    // An I with stiffeners and web plates.
    Profil     p = Sketch_Profil(PROFIL_I);
    Plate_Data stiffener{}, web{};
    stiffener.t = 10;
    web.t = 8, web.b = 120;
    p.d_w = p.h - p.t_fo - p.t_fu - p.r_o - p.r_u;
    Set_Centroid(p);
    ZOZ_Para_Printf(f, "I mit Steifen und Stegblechen\n");
    ZOZ_Para_End(f);
    Print_Sketch_Params prm;
    Print_Sketch_Params_Clear(&prm);
    prm.profil = &p;
    prm.fill_pen = Sketch_Pens().plate_fill_pen;
    prm.line_width = 1;
    prm.line_pen = Sketch_Pens().outline_pen;
    prm.stiffeners = 1;
    prm.stiffener_plate = &stiffener;
    prm.web_plates = 2;
    prm.web_plate = &web;
    prm.web_plate_throat = 4;
    Print_Profil_Sketch(&prm, f, 0, 1, 1);
    const std::string bytes = cap.text();
    Plot_Reset_State();
    ZOZ_Para_State_Reset();
    Sketch_Pens_Reset();
    return bytes;
}

TEST(ProfileSketchPrintout, EveryTypeRendersWithoutWarnings) {
    const std::string zoz = Sketch_Printout();
    Zoz_Render_Report report;
    Expect_Renders_Without_Warnings(zoz, "SKETCHES", "EC3_SKETCH_PRINTOUT_DIR", &report);
    EXPECT_GE(report.pages, 3);
}

} // namespace
