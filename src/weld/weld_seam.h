// One weld of the single-weld checks of EN 1993-1-8 4.5: its geometry, the two
// plates it joins, an optional packing plate, the loading as section forces,
// forces per length or stresses, the options of the check, the partial factors
// and the results that the check writes back.
#pragma once

#include <cstdio>

#include "weld/weld_inputs.h"

// Weld kinds.
constexpr int WELD_FILLET = 0; // "Kehlnaht"
constexpr int WELD_SLOT = 1;   // "Schlitznaht"
constexpr int WELD_BUTT = 2;   // "Stumpfnaht"
constexpr int WELD_PLUG = 3;   // "Lochschweißung"
constexpr int WELD_OTHER = 4;  // "sonstige Naht", no strength check

// Options of the check (bits).
constexpr int WELD_OPT_NO_LIMITS = 0x04;    // the caller made the constructive and plate checks
constexpr int WELD_OPT_DIRECTIONAL = 0x08;  // directional method, else simplified
constexpr int WELD_OPT_NO_CHECK = 0x10;     // only the summary
constexpr int WELD_OPT_ECCENTRICITY = 0x20; // one-sided weld with the load eccentricity
constexpr int WELD_OPT_NO_OK_MARKUP = 0x40; // no ok / not-ok behind utilisation lines

// Status bits of the results.
constexpr int WELD_STATUS_FAILED = 0x1;       // a check failed (3 after an error)
constexpr int WELD_STATUS_NOT_VERIFIED = 0x4; // loading given, but no strength check made
// (no standard kind, or a resistance of 0 without load); the summary gives no
// verdict then, unless a check failed

// Load modes.
constexpr int WELD_LOAD_FORCES = 0;     // section forces given
constexpr int WELD_LOAD_PER_LENGTH = 1; // forces per length given
constexpr int WELD_LOAD_STRESSES = 2;   // stresses given

struct Weld_Geometry {
    int    kind = WELD_FILLET;
    double a = 0;           // throat thickness (plug weld: its thickness), mm
    double e = 0;           // penetration depth of a fillet weld, 0 = none, mm
    double l = 0;           // weld length l_w, 0 = not given, mm
    double theta = 90;      // angle between the fusion faces, degrees; butt weld below 0.1: in line
    double d = 0;           // diameter of the slot or hole, mm
    double hole_length = 0; // length of the slot or hole, mm
    int    full_penetration = 0;    // butt weld: fully penetrated
    int    no_crater_deduction = 0; // fillet weld made over its full length: no 2a deducted
    int    filler_on = 0;           // a filler metal for high-strength plates is specified
    int    filler_class = 0;        // 0 "G42", 1 "G46", 2 "G69", 3 "G89"
    int    filler_user_value = 0;   // f_u_FM is the user's value, not the class value
    double f_u_FM = 0;              // tensile strength of the filler metal, N/mm²
};

struct Weld_Seam {
    Weld_Geometry         geometry; // first member
    int                   side = 0; // 0 two-sided, 1 left, 2 right
    Weld_Plate            plate1;   // the plate through which a slot or plug weld is made
    Weld_Plate            plate2; // t_2: lever arm of a two-sided weld, butt thickness of a T-joint
    int                   packing_plates = 0;
    double                t_p = 0; // thickness of the packing plate, mm
    int                   options = 0;
    int                   load_mode = WELD_LOAD_FORCES;
    double                N_Ed = 0;         // N
    double                M_p_Ed = 0;       // moment, vector parallel to the weld axis, N·m
    double                M_s_Ed = 0;       // moment, vector perpendicular to the weld axis, N·m
    double                V_p_Ed = 0;       // shear force parallel to the weld axis, N
    double                V_s_Ed = 0;       // shear force perpendicular to the weld axis, N
    double                F_sigma_perp = 0; // force per length causing sigma_perp, N/m
    double                F_tau_perp = 0;   // force per length causing tau_perp, N/m
    double                F_tau_par = 0;    // force per length causing tau_par, N/m
    double                sigma_perp = 0;   // N/mm²
    double                tau_perp = 0;     // N/mm²
    double                tau_par = 0;      // N/mm²
    double                F_w_Ed_given = 0; // resultant force per length, N/m
    double                sigma_w_Ed = 0;   // resultant stress on the throat, N/mm²
    int                   spare_int = 0;
    double                spare_real = 0;
    int                   print_material = 0;
    int                   check = 0;   // loading given: compute utilisations
    int                   summary = 0; // end with the maximum utilisation and the verdict
    int                   skip_geometry_checks = 0;
    Weld_Partial_Factors* partial_factors = nullptr; // not owned; gamma_M2, gamma_M0 (butt welds)
    double                l_eff = 0;                 // effective length, mm
    // Results, cleared by Check_Weld_Seam.
    int    status = 0; // WELD_STATUS_* bits: a check failed (3 after an error), not verified
    double sigma_1_w_Ed = 0;
    double sigma_2_w_Ed = 0;
    double f_1w_d = 0;
    double f_2w_d = 0;
    double F_w_Ed = 0; // N/m
    double F_w_Rd = 0; // N/m
    double f_vw_d = 0; // N/mm²
    double A_w = 0;    // mm²
    double a_erf = 0;  // mm
    double U = 0;      // largest utilisation, -1 not computable
};

// All fields 0, theta 90; a null geometry is ignored.
void Init_Weld_Geometry(Weld_Geometry* g);
// A fillet weld a 4, l 130, theta 90, made over its full length, checked by
// the constructive limits without plates (which sets f_u_FM of class 0);
// their result, 0 for null.
int Default_Weld_Geometry(Weld_Geometry* g);
// Initialises the target and copies the source when given; the target.
Weld_Geometry* Copy_Weld_Geometry(const Weld_Geometry* src, Weld_Geometry* dst);
// 1 when the flags are equal and the lengths, angle and f_u_FM agree within
// 0.01; 0 otherwise or for a null pointer.
int Weld_Geometry_Equal(const Weld_Geometry* x, const Weld_Geometry* y);
// Text form of the geometry (block version 3); 0 on success, 1 on failure.
int Write_Weld_Geometry(FILE* f, const Weld_Geometry* g);
int Read_Weld_Geometry(FILE* f, Weld_Geometry* g);

// The input fields cleared (theta 90, plates initialised, no partial factors);
// the results stay. A null seam is ignored.
void Init_Weld_Seam(Weld_Seam* s);
// Initialises the target and copies the loading, geometry, plates and options
// of the source; print and check switches, factors, l_eff and results stay
// initialised.
void Copy_Weld_Seam(const Weld_Seam* src, Weld_Seam* dst);
