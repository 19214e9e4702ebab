// The fields of the computing section that the solver reads and writes: the
// section flags, the cell count and the values block of the profiles
// subsystem's one Computing_Section, with the slot names of the values block
// and the meaning of the flags.
#pragma once

#include "thinwall/computing_section.h"

constexpr int kDWQB_N_Values = kComputing_Section_N_Values;

// Slots of the section values block.
enum DWQB_Value_Slot {
    kDWQB_V_A = 0,
    kDWQB_V_Y_S = 1,
    kDWQB_V_Z_S = 2,
    kDWQB_V_S_Y = 3,  // A y_S
    kDWQB_V_S_Z = 4,  // A z_S
    kDWQB_V_I_Y0 = 5, // about the model origin
    kDWQB_V_I_Z0 = 6,
    kDWQB_V_I_YZ0 = 7,
    kDWQB_V_I_T = 8,
    kDWQB_V_I_Y = 9, // about the centroid
    kDWQB_V_I_Z = 10,
    kDWQB_V_I_YZ = 11,
    kDWQB_V_I_P = 12,
    kDWQB_V_Alpha = 13,
    kDWQB_V_I_Eta = 14,
    kDWQB_V_I_Zeta = 15,
    kDWQB_V_W_Eta_Pos = 16,
    kDWQB_V_W_Eta_Neg = 17,
    kDWQB_V_W_Zeta_Pos = 18,
    kDWQB_V_W_Zeta_Neg = 19,
    kDWQB_V_Rho_Eta = 20,
    kDWQB_V_Rho_Zeta = 21,
    kDWQB_V_Y_M = 22,
    kDWQB_V_Z_M = 23,
    kDWQB_V_I_P_Per_A = 24,
    kDWQB_V_R_Omega = 25,
    kDWQB_V_Z_Omega = 26,
    kDWQB_V_Y_Omega = 27,
    kDWQB_V_I_Omega_S = 28,
    kDWQB_V_I_Omega = 29,
    kDWQB_V_Y_Pl = 30,
    kDWQB_V_Z_Pl = 31,
    kDWQB_V_K_Y = 32,
    kDWQB_V_K_Z = 33,
    kDWQB_V_W_Pl_Y = 34,
    kDWQB_V_W_Pl_Z = 35,
    kDWQB_V_Omega_Min = 36,
    kDWQB_V_Omega_Max = 37,
    kDWQB_V_Torsion_Min = 38,
    kDWQB_V_Torsion_Max = 39,
    kDWQB_V_Flow_Min = 40,
    kDWQB_V_Flow_Max = 41,
    kDWQB_V_Stress_Min = 42,
    kDWQB_V_Stress_Max = 43,
    kDWQB_V_Y_Min = 44,
    kDWQB_V_Y_Max = 45,
    kDWQB_V_Z_Min = 46,
    kDWQB_V_Z_Max = 47,
    kDWQB_V_T_Max = 48
};

// Section flags.
constexpr int kDWQB_Flag_Basic_Mode = 0x1;
constexpr int kDWQB_Flag_Basic_Preset = 0x2;
constexpr int kDWQB_Flag_IT_Preset = 0x4;
constexpr int kDWQB_Flag_Iw_Preset = 0x8;
constexpr int kDWQB_Flag_Wpl_Preset = 0x10;
constexpr int kDWQB_Flag_Shear_Preset = 0x20;
constexpr int kDWQB_Flag_Outline_Route = 0x1000;

struct DWQB_Section_Link {
    Computing_Section* record;
    int*               flags;      // section flags
    int*               cell_count; // cells found, -1 not connected, -2 no memory
    double*            values;     // the kDWQB_N_Values section values
};

// The computing section's fields.
const DWQB_Section_Link& DWQB_Section();

// True when analyses take the outline route: section flag 0x1000 or the
// outline switch.
bool DWQB_Outline_Route_On();

// Called by DWQB_Calc_Section after every analysis so that the next set-up of
// the computing section computes again (the set-up's Invalidate_Cached_Section);
// none installed: nothing is called. Returns the previous one.
using DWQB_Invalidate_Fn = void (*)();
DWQB_Invalidate_Fn DWQB_Set_Section_Invalidator(DWQB_Invalidate_Fn fn);
DWQB_Invalidate_Fn DWQB_Section_Invalidator();
