// The weld group of a connection for one load combination: the welds that
// join the member's profile to the end plate, each on one fixed position of
// the profile type (a face of a flange, of the web or of a flange tip), with
// the six internal forces and the results of the design.
//
// A position has a slot (0..19, the index of the weld arrays; the profile
// type binds the geometry to it) and a number (what the printout shows after
// "Naht"; 0 marks an empty slot). For an I-section the web faces are slots 2
// and 6 with the numbers 4 and 5. With shear split 2 the outer flange welds
// are split at the web axis: the second half lies in slot 12 (13 for the
// bottom flange) under the number n + 20.
#pragma once

#include "model/weld_positions.h"
#include "profiles/profil.h"
#include "weld/weld_inputs.h"

inline constexpr int kWeld_Split_Offset = 20; // number of a second half: n + 20

// Slots the design addresses directly; the type's positions bind the others.
// The outer flange welds are the ones shear split 2 halves: both of the I
// family, the top one of T and half-I.
inline constexpr int kWeld_Slot_Circle = 0;       // round bar and tube: the weld round the profile
inline constexpr int kWeld_Slot_Top_Outer = 0;    // outer face of the top flange
inline constexpr int kWeld_Slot_Bottom_Outer = 3; // outer face of the bottom flange
inline constexpr int kWeld_Slot_Top_Half = 12;    // second half of the top one
inline constexpr int kWeld_Slot_Bottom_Half = 13; // second half of the bottom one

// Shear splits ("Querkraftaufteilung").
constexpr int WELD_SPLIT_CONVENTIONAL = 0; // "konventionell"
constexpr int WELD_SPLIT_STIFFNESS = 1;    // "Steifigkeiten"
constexpr int WELD_SPLIT_NM = 2;           // "N/M-konform"

struct Weld_Group {
    double     gamma_M2 = 0;         // partial factor of the welds
    double     gamma_M0 = 0;         // partial factor of the joined parts (butt welds)
    Weld_Plate plate;                // the end plate, plate 1 of every weld; t_1 = plate.t
    double     theta = 90;           // angle between the fusion faces, degrees
    int        kind = 0;             // weld kind of all welds (Weld_Geometry kinds)
    int        full_penetration = 0; // butt weld welded through
    int        crater_deduction = 0; // 1: a fillet weld's effective length is l - 2a
    int        neglect_short = 0;    // 1: the tip faces are left out
    // The member's profile with its section values. A plain copy: the group
    // never releases its arrays or its import reference.
    Profil profil;
    double a[kWeld_Group_Slots] = {};           // throat of each slot, mm
    double l[kWeld_Group_Slots] = {};           // length, mm; 0.1 or less: the full face
    int    number[kWeld_Group_Slots] = {};      // position number, 0 for an empty slot
    int    full_pen_at[kWeld_Group_Slots] = {}; // by slot: a full-penetration butt weld
    int    all_round = 0;
    int    shear_split = 0; // WELD_SPLIT_*
    int    no_length_check = 0;
    int    no_throat_check = 0;
    int    no_symmetry = 0;   // 1: no half model of symmetric I-sections
    double f_u_FM = 0;        // filler metal, N/mm²; 0 when none is given
    double contact_share = 0; // share of compression carried by contact, 0..1 (at most 0.75)
    int    mode = 0;          // below 0 line mode, 0 stresses only, above 0 welds with checks
    int    method = 0;        // 1 directional, 0 simplified (EN 1993-1-8 4.5.3)
    // Internal forces at the profile's centroid: N, Nmm.
    double N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0, Mx = 0;
    // Results.
    double U_max = 0;        // largest utilisation, -1 not computable
    int    not_verified = 0; // 1: a weld under load got no strength check (kind "other")
    double U_weld[kWeld_Group_Slots] = {}; // per slot, -1 when a point was not computable
    double sigma_perp = 0, tau_perp = 0, tau_par = 0; // governing point, N/mm²
    double sigma_1_Ed = 0, f_1_d = 0, sigma_2_Ed = 0, f_2_d = 0;
    double sigma_w_x = 0, tau_w_y = 0, tau_w_z = 0;
    double F_w_Ed = 0, F_w_Rd = 0; // N/m
    // Line mode: extreme stresses over the end points of each slot.
    double sigma_max[kWeld_Group_Slots] = {};
    double sigma_min[kWeld_Group_Slots] = {};
    double tau_y_max[kWeld_Group_Slots] = {};
    double tau_z_max[kWeld_Group_Slots] = {};
};

// Clears the profile (Init_Profil) and the plate (steel defaults), theta 90,
// every other field 0; 0 (also for null, which changes nothing).
int Init_Weld_Group(Weld_Group* rec);
// Shear split 2: the outer flange weld of slot `from` keeps its number and half
// its length; slot `to` takes the other half with the same throat under the
// number + kWeld_Split_Offset. Nothing when slot `from` holds no weld.
void Weld_Group_Split_Slot(Weld_Group* rec, int from, int to);

// A default group on the library profile HE400A (grade 0), all round,
// directional method with checks, gamma_M2 and gamma_M0 from the active annex
// set, the plate checked without printout (flags 0x41). No flow of the module
// calls it.
void Init_Default_Weld_Group_HE400A(Weld_Group* rec);
