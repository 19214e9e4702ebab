// Working state of one analysis run, kept until the next run: the flags it
// started with, its route and basic-values mode, and the sums the steps hand on.
#pragma once

struct DWQB_Run_State {
    int    flags;      // copy of the section flags at the start of the run
    int    route;      // 1 outline route, 0 line route
    int    basic_mode; // 1: second moments and extremes over the plate rectangles
    double area, y_s, z_s;
    double line_i_y, line_i_z, line_i_yz; // centroidal centre-line second moments
    double omega_ref; // the computed warping constant, also when a preset is stored
};

// The one run state.
DWQB_Run_State* DWQB_Run();
