// The section data record of the outline route: the section's results in one
// flat record, gathered from the root of the result tree, the base values and
// the shear-centre record, with the simple values derived from them (widths,
// radii of gyration, governing moduli, the shear centre in principal axes, the
// polar moment about it, warping moduli, shear-area ratios, Wagner values).
#pragma once

struct DWQB_Integrals;
struct DWQB_Result_Record;
struct DWQB_Section_Values;
struct DWQB_Shear_Centre;

// Places of the reals of DWQB_Section_Data, numbered as the record's fields
// (fields 1 and 2 are the two ints).
enum DWQB_Section_Data_Field {
    kDWQB_SD_Y_Min = 3, // outline y_min, y_max, z_min, z_max
    kDWQB_SD_Y_Max = 4,
    kDWQB_SD_Z_Min = 5,
    kDWQB_SD_Z_Max = 6,
    kDWQB_SD_Dy_Min = 7,   // the same less the centroid
    kDWQB_SD_Eta_Min = 11, // eta_min, eta_max, zeta_min, zeta_max
    kDWQB_SD_Width = 15,   // y_max - y_min
    kDWQB_SD_Height = 16,  // z_max - z_min
    kDWQB_SD_Eta_Width = 17,
    kDWQB_SD_Zeta_Width = 18,
    kDWQB_SD_T_Min = 19,
    kDWQB_SD_T_Max = 20,
    kDWQB_SD_Len_Open = 21, // outline length beside no cell, beside a cell, their sum
    kDWQB_SD_Len_Cell = 22,
    kDWQB_SD_Len = 23,
    kDWQB_SD_A = 24,
    kDWQB_SD_Y_S = 25,
    kDWQB_SD_Z_S = 26,
    kDWQB_SD_Alpha = 27,
    kDWQB_SD_I_Y0 = 28, // about the origin: int z^2, int y^2, int y z
    kDWQB_SD_I_Z0 = 29,
    kDWQB_SD_I_YZ0 = 30,
    kDWQB_SD_I_Y = 31, // about the centroid
    kDWQB_SD_I_Z = 32,
    kDWQB_SD_I_YZ = 33,
    kDWQB_SD_R_Y = 34,     // sqrt |I_y / A|, sqrt |I_z / A|, sqrt |I_yz / A|
    kDWQB_SD_W_Y_Top = 37, // |I_y / (z_max - z_S)|, |I_y / (z_min - z_S)|, the z pair
    kDWQB_SD_W_Y = 41,     // the smaller of 37 and 38
    kDWQB_SD_W_Z = 42,     // the smaller of 39 and 40
    kDWQB_SD_I_Eta = 43,
    kDWQB_SD_I_Zeta = 44,
    kDWQB_SD_I_P = 45,
    kDWQB_SD_I_M = 46, // I_p + A (eta_M^2 + zeta_M^2)
    kDWQB_SD_R_Eta = 47,
    kDWQB_SD_R_Zeta = 48,
    kDWQB_SD_R_P = 49,
    kDWQB_SD_W_Eta_Top = 50, // |I_eta / zeta_max|, |I_eta / zeta_min|, the zeta pair
    kDWQB_SD_W_Eta = 54,
    kDWQB_SD_W_Zeta = 55,
    kDWQB_SD_Y_M = 56,
    kDWQB_SD_Z_M = 57,
    kDWQB_SD_Dy_M = 58,
    kDWQB_SD_Dz_M = 59,
    kDWQB_SD_Eta_M = 60,
    kDWQB_SD_Zeta_M = 61,
    kDWQB_SD_I_Omega_S = 62,
    kDWQB_SD_I_Omega = 63,
    kDWQB_SD_R_Omega_M = 64, // sqrt |I_omega / I_M|
    kDWQB_SD_Companion_1 = 65,
    kDWQB_SD_Companion_2 = 66,
    kDWQB_SD_Omega_1 = 67, // the two extreme warping ordinates
    kDWQB_SD_Omega_2 = 68,
    kDWQB_SD_W_Omega_1 = 69,
    kDWQB_SD_W_Omega_2 = 70,
    kDWQB_SD_W_Omega = 71,
    kDWQB_SD_I_T = 72,
    kDWQB_SD_I_T_Open = 73,
    kDWQB_SD_I_T_Cells = 74,
    kDWQB_SD_K_Y = 75,
    kDWQB_SD_K_Z = 76,
    kDWQB_SD_K_YZ = 77,
    kDWQB_SD_A_K_Y = 78,
    kDWQB_SD_A_K_Z = 79,
    kDWQB_SD_K_Eta = 80,
    kDWQB_SD_K_Zeta = 81,
    kDWQB_SD_A_K_Eta = 82,
    kDWQB_SD_A_K_Zeta = 83,
    kDWQB_SD_I_M_Radius = 84,
    kDWQB_SD_R_Wagner_Zeta = 85, // rho_zeta - 2 eta_M
    kDWQB_SD_R_Wagner_Eta = 86,  // rho_eta - 2 zeta_M
    kDWQB_SD_Companion_3 = 87,
    kDWQB_N_Section_Data = 88
};

struct DWQB_Section_Data {
    int    n_parts;
    int    n_cells;
    double v[kDWQB_N_Section_Data]; // by field number; places 0 to 2 unused
};

// Fills the record (cleared by the caller) from the root record, a copy of
// the base values and the shear-centre record; 1. The section's open torsion
// term is the root's sum of the line values with their fillet zones, which is
// the plain Saint-Venant sum for every line without fillets.
int DWQB_Fill_Section_Data(DWQB_Section_Data* out, const DWQB_Result_Record* root,
                           const DWQB_Section_Values* base, const DWQB_Shear_Centre* centre);
