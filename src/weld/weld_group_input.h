// What the design run takes from the connection record into the weld group
// of one load combination. The connection record fills this seam; the weld
// group is filled from it the way the design run fills it before the group
// is designed.
#pragma once

#include "weld/weld_group.h"

struct Weld_Group_Connection {
    double        gamma_M2 = 0;       // third factor of the connection's partial factors
    double        gamma_M0 = 0;       // first factor of the connection's partial factors
    Weld_Plate    plate;              // the end plate
    int           kind = 0;           // weld kind
    int           fully_executed = 0; // "voll ausgeführt": no end craters
    int           welded_through = 0; // "durchgeschweißt" (taken for a butt weld only)
    int           neglect_short = 0;  // "kurze Nähte vernachlässigen"
    int           all_round = 0;
    double        a_web = 0, a_top = 0, a_bottom = 0; // the three all-round throats, mm
    double        a[kWeld_Group_Slots] = {};          // weld list by slot: throat, mm
    double        l[kWeld_Group_Slots] = {};          // and length, mm
    int           no_length_check = 0;
    int           no_throat_check = 0;
    int           shear_split = 0;
    int           design_code = 0; // 0 Eurocode
    int           filler_on = 0;
    double        f_u_FM = 0;        // filler metal, N/mm²
    double        contact_share = 0; // a fraction (the settings page's percentage × 0.01)
    int           method = 0;
    const Profil* profil = nullptr; // copied into the group
    // The shell's switch under which the flanges of C, U and Z sections take
    // the top-flange throat of an all-round weld (on from the program's start).
    int flange_throat_cuz = 1;
    // Forces of the load combination's result row: N, Nmm.
    double N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0, Mx = 0;
};

// Init_Weld_Group, then the copy: gamma_M2, gamma_M0, plate, kind, crater_deduction =
// not fully executed, full penetration (butt welds), the switches, the shear
// split, f_u_FM (design code 0 with filler on, else 0), contact share, method,
// profile and forces; the welds on the positions of the profile type (all
// round: the three throats by face, full faces; single welds: throat and
// length of each slot of the list), the outer flange welds split in halves
// for shear split 2 (I family, T, half-I); no_symmetry 1, mode 1. The slot
// count of Weld_Positions_Of_Profil into *count when given. 0, or 1 for a
// null argument or a connection without profile (the group then initialised).
int Fill_Weld_Group(const Weld_Group_Connection* c, Weld_Group* rec, int* count);
