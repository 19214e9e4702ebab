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
    kDWQB_I_Line_1 = 18, // centre-line A, then as places 1 to 9
    kDWQB_I_Omega = 28,  // the seven sectorial integrals 28 to 34
    kDWQB_I_Shear = 35,  // the shear sums 35 to 44
    kDWQB_I_K_Y = 41,
    kDWQB_I_K_YZ = 42,
    kDWQB_I_K_Z = 43,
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

struct DWQB_Result_Record {
    int                  kind;
    int                  count;   // entries; 1 for a line record
    int                  n_shear; // shear items placed (parts)
    DWQB_Result_Record** entries; // groups: the entry records
    DWQB_Line*           line;    // line records: the line
    DWQB_Shear_Item*     shear;   // a part's slice of the shear items, or the line's item
    DWQB_Integrals       integrals;
    double               shear_block[28]; // line records: shear and warping values
};
