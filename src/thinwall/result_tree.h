// The result tree of an outline analysis: the section root, the all-lines
// record and one group per connected part, each holding one record per line;
// every record carries a block of fifty integrals.
#pragma once

struct DWQB_Line;

// Places of the integral block. Area integrals (0 to 9) are over the outline
// polygon; the centre-line values (18 to 27) are the same integrals over the
// centre line with thickness.
enum DWQB_Integral_Place {
    kDWQB_I_1 = 0, // then y, z, y^2, y z, z^2, y^3, y^2 z, y z^2, z^3
    kDWQB_I_Y_Min = 10,
    kDWQB_I_Y_Max = 11,
    kDWQB_I_Z_Min = 12,
    kDWQB_I_Z_Max = 13,
    kDWQB_I_T_Min = 14,
    kDWQB_I_T_Max = 15,
    kDWQB_I_Omega_Min = 16, // extremes of the warping ordinate about the shear centre
    kDWQB_I_Omega_Max = 17,
    kDWQB_I_Line_1 = 18, // centre-line A, then as places 1 to 9
    kDWQB_I_Line_Y = 19,
    kDWQB_I_Line_Z = 20,
    kDWQB_I_Line_YY = 21,
    kDWQB_I_Line_YZ = 22,
    kDWQB_I_Line_ZZ = 23,
    kDWQB_I_Line_Y3 = 24,  // then y^2 z, y z^2, z^3
    kDWQB_I_Omega = 28,    // the seven sectorial integrals 28 to 34:
                           // w, w y, w z, w^2, w y^2, w y z, w z^2
    kDWQB_I_Shear = 35,    // the shear sums 35 to 44
    kDWQB_I_Eta_Dy = 35,   // int q_eta dy, int q_zeta dy, int q_eta dz, int q_zeta dz
    kDWQB_I_Omega_Dy = 39, // int q_omega dy, int q_omega dz
    kDWQB_I_Omega_Dz = 40,
    kDWQB_I_K_Y = 41,
    kDWQB_I_K_YZ = 42,
    kDWQB_I_K_Z = 43,
    kDWQB_I_K_Omega = 44,
    kDWQB_I_T_Open = 45,    // Saint-Venant term of the open plates
    kDWQB_I_T_Cells = 46,   // closed-cell torsion term
    kDWQB_I_T_Fillets = 47, // torsion term with fillet zones
    kDWQB_I_Len_Open = 48,  // outline length beside no closed cell
    kDWQB_I_Len_Cell = 49,  // outline length beside a closed cell
    kDWQB_N_Integrals = 50
};

struct DWQB_Integrals {
    double v[kDWQB_N_Integrals];
};

// Record kinds.
constexpr int kDWQB_Record_Line = 1;
constexpr int kDWQB_Record_Weld = 2; // a line of type 1
constexpr int kDWQB_Record_Group = 3;

// Shear-item flags.
constexpr int kDWQB_Item_A_To_E = 0x1;
constexpr int kDWQB_Item_E_To_A = 0x2;
constexpr int kDWQB_Item_Cell_Cut = 0x10000;
constexpr int kDWQB_Item_Chain_Start = 0x20000;
constexpr int kDWQB_Item_Chain_End = 0x40000;

struct DWQB_Shear_Item {
    int        flags;
    DWQB_Line* line;
};

// Places of a line record's shear block. The two static-moment curves and the
// sectorial static moment are each a value at A, one at E and the deviations
// from the straight line between them at s = -0.6, -0.2, 0.2 and 0.6.
enum DWQB_Shear_Place {
    kDWQB_S_Omega_A = 0, // sectorial ordinates at A and E
    kDWQB_S_Omega_E = 1,
    kDWQB_S_Pole_Y = 2, // the point the ordinates refer to
    kDWQB_S_Pole_Z = 3,
    kDWQB_S_Eta_A = 4, // S_eta, later the unit shear flow q_eta: A, E, four deviations
    kDWQB_S_Eta_E = 5,
    kDWQB_S_Eta_Dev = 6,
    kDWQB_S_Zeta_A = 10, // S_zeta, later q_zeta
    kDWQB_S_Zeta_E = 11,
    kDWQB_S_Zeta_Dev = 12,
    kDWQB_S_Sw_A = 16, // sectorial static moment, later the warping shear flow q_omega
    kDWQB_S_Sw_E = 17,
    kDWQB_S_Sw_Dev = 18,
    kDWQB_S_Q_T = 22,        // torsional shear flow
    kDWQB_S_Psi = 23,        // closed-cell flow term of the warping ordinate
    kDWQB_S_Flex = 24,       // int ds / t
    kDWQB_S_Load_Eta = 25,   // int q_eta / t ds
    kDWQB_S_Load_Zeta = 26,  // int q_zeta / t ds
    kDWQB_S_Load_Omega = 27, // int q_omega / t ds
    kDWQB_N_Shear_Block = 28
};

struct DWQB_Result_Record {
    int                  kind;
    int                  count;   // entries; 1 for a line record
    int                  n_shear; // shear items placed (parts)
    int                  cells;   // closed cells of a part, of the whole section at the root
    DWQB_Result_Record** entries; // groups: the entry records
    DWQB_Line*           line;    // line records: the line
    DWQB_Shear_Item*     shear;   // a part's slice of the shear items, or the line's item
    DWQB_Integrals       integrals;
    double               shear_block[kDWQB_N_Shear_Block]; // line records: shear and warping values
};
