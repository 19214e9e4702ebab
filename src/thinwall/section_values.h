// Section values from a block of integrals: area, centroid, centroidal and
// principal second moments, the third-order terms of the Wagner values,
// extents and elastic moduli, and with a node of the result tree the moduli of
// unsymmetric bending over the outlines below it. Also the centre-line values
// of the shear and warping steps and the unit normal stresses at a point.
#pragma once

struct DWQB_Integrals;
struct DWQB_Result_Record;

// Places of DWQB_Section_Values (Y = y - y_c, Z = z - z_c; eta, zeta the
// principal axes, eta the one nearer to y). The first fourteen are also the
// places of DWQB_Centre_Values.
enum DWQB_Section_Value_Place {
    kDWQB_SV_A = 0,
    kDWQB_SV_Y_C = 1,
    kDWQB_SV_Z_C = 2,
    kDWQB_SV_S_Y = 3,  // int y dA
    kDWQB_SV_S_Z = 4,  // int z dA
    kDWQB_SV_I_Y0 = 5, // int z^2 dA about the origin
    kDWQB_SV_I_Z0 = 6, // int y^2 dA
    kDWQB_SV_I_YZ0 = 7,
    kDWQB_SV_I_Y = 8, // int Z^2 dA
    kDWQB_SV_I_Z = 9, // int Y^2 dA
    kDWQB_SV_I_YZ = 10,
    kDWQB_SV_Alpha = 11,    // within [-pi/4, pi/4]
    kDWQB_SV_I_Eta = 12,    // int zeta^2 dA
    kDWQB_SV_I_Zeta = 13,   // int eta^2 dA
    kDWQB_SV_Rho_Zeta = 14, // int eta (eta^2 + zeta^2) dA / I_zeta
    kDWQB_SV_Rho_Eta = 15,  // int zeta (eta^2 + zeta^2) dA / I_eta
    kDWQB_SV_Y_Min = 16,    // y_min - y_c, y_max - y_c, z_min - z_c, z_max - z_c
    kDWQB_SV_T_Min = 20,    // input places 14 and 15
    kDWQB_SV_W_Y = 22,      // I_y / (z_min - z_c), I_y / (z_max - z_c)
    kDWQB_SV_W_Z = 24,      // I_z / (y_min - y_c), I_z / (y_max - y_c)
    kDWQB_SV_K_Y = 26,      // 1 / smallest and 1 / largest unit stress of M_y (tree only)
    kDWQB_SV_K_Z = 28,      // the same of M_z
    kDWQB_SV_Eta_Min = 30,  // eta_min, eta_max, zeta_min, zeta_max (tree only)
    kDWQB_SV_W_Eta = 34,    // I_eta / zeta_min, I_eta / zeta_max (tree only)
    kDWQB_SV_W_Zeta = 36,   // I_zeta / eta_min, I_zeta / eta_max (tree only)
    kDWQB_N_Section_Values = 38
};

struct DWQB_Section_Values {
    double v[kDWQB_N_Section_Values];
};

// The centre-line values of a section or part: the first fourteen places.
constexpr int kDWQB_N_Centre_Values = 14;
struct DWQB_Centre_Values {
    double v[kDWQB_N_Centre_Values];
};

// State of the outline walk of DWQB_Outline_Extents.
struct DWQB_Extents_State {
    DWQB_Section_Values* values;
    int                  first; // 0 until the first pair of points
    int                  rotate;
    double               cos_a, sin_minus_a;
    double               y_c, z_c;
    double               ky_z, ky_y, kz_z, kz_y; // k_y = ky_z Z + ky_y Y, k_z = kz_z Z + kz_y Y
};

// Fills the 38 values from places 0 to 15 of g; with a tree node also the
// values of unsymmetric bending over the outlines below it. Nothing without
// out; a missing block gives a cleared record.
void DWQB_Values_From_Integrals(const DWQB_Result_Record* tree, const DWQB_Integrals* g,
                                DWQB_Section_Values* out);

// Widens the ranges of the unit stresses and principal coordinates in
// state->values (places 26 to 33) over the outline points of every line below
// node; line records of type 1 and non-group nodes add nothing.
void DWQB_Outline_Extents(const DWQB_Result_Record* node, DWQB_Extents_State* state);

// The centroidal principal axes of (I_y, I_z, I_yz) as every road takes them:
// 2 alpha = atan2(-2 I_yz, I_y - I_z), eta = y cos alpha + z sin alpha, zeta =
// z cos alpha - y sin alpha, alpha in [-pi/4, pi/4] so that eta is the axis
// nearer to y. Equal I_y and I_z (within 1e-6 of their sum, an equal angle)
// give |alpha| = pi/4 with eta the major axis. alpha 0 when I_yz is
// negligible (1e-6 of I_y + I_z).
void DWQB_Principal_Axes(double i_y, double i_z, double i_yz, double* alpha, double* i_eta,
                         double* i_zeta);

// Centre-line values (A, centroid, second moments about the origin and the
// centroid, principal angle and moments) from places 18 to 23 of g; nothing
// without out, zeros without g.
void DWQB_Centre_Line_Values(const DWQB_Integrals* g, DWQB_Centre_Values* out);

// sigma per unit N, M_eta and M_zeta at (y, z): c = (1/A, zeta/I_eta, -eta/I_zeta)
// from the base values record, each 0 when its divisor is 0; zeros without
// the record, nothing without c.
void DWQB_Unit_Stress_Coefficients(double c[3], double y, double z);
