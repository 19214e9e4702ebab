// Working state of one analysis run, kept until the next run: the flags it
// started with, its route and basic-values mode, the preset values it found,
// and the sums the steps hand on. Also the cap on the solver's grown buffers.
#pragma once

#include <cstddef>

// The values of the section values block on entry, for the presets.
struct DWQB_Presets {
    double area, y_s, z_s;
    double alpha, i_eta, i_zeta;
    double w[4]; // W_eta+, W_eta-, W_zeta+, W_zeta-
    double i_t;
    double i_omega;   // about the shear centre
    double i_omega_s; // about the centroid
    double y_m, z_m;
    double r_omega, z_omega, y_omega; // r_omega, int z' omega_S dA, int y' omega_S dA
    double w_pl_y, w_pl_z;
};

struct DWQB_Run_State {
    int          flags;      // copy of the section flags at the start of the run
    int          route;      // 1 outline route, 0 line route
    int          basic_mode; // 1: second moments and extremes over the plate rectangles
    DWQB_Presets preset;
    double       area, y_s, z_s;
    double       line_i_y, line_i_z, line_i_yz; // centroidal centre-line second moments
    double       omega_ref; // the computed warping constant, also when a preset is stored
};

// The one run state.
DWQB_Run_State* DWQB_Run();

// Caps every buffer that the solver grows (result tree, shear items, cell
// tables and matrices) at the given bytes; a larger request fails as if the
// memory ran out. 0 removes the cap. Returns the previous cap.
size_t DWQB_Set_Buffer_Limit(size_t bytes);

// True when a buffer of that many bytes may be had under the cap.
bool DWQB_Buffer_Allowed(size_t bytes);
