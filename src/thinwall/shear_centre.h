// Shear centre, warping constant about it and the Wagner companion values of
// a section or part from its integrals, and the last walk of the outline
// route: the warping ordinates of every line about the section's shear
// centre, their extremes, and the warping shear flows for a unit warping
// force, closed over the cells of each part.
#pragma once

struct DWQB_Integrals;
struct DWQB_Line;
struct DWQB_Result_Record;
struct DWQB_Shear_Item;

enum DWQB_Shear_Centre_Place {
    kDWQB_SC_Y_M = 0,
    kDWQB_SC_Z_M = 1,
    kDWQB_SC_Omega_Min = 2,
    kDWQB_SC_Omega_Max = 3,
    kDWQB_SC_I_Omega = 4,   // about the shear centre, 0 when negligible
    kDWQB_SC_I_Omega_S = 5, // I_omega + S (S alone when I_omega is negligible)
    kDWQB_SC_O = 6,
    kDWQB_SC_K = 7,
    kDWQB_SC_R_Omega = 8, // Wagner coefficient, 0 unless I_omega > 0
    kDWQB_N_Shear_Centre = 9
};

struct DWQB_Shear_Centre {
    double v[kDWQB_N_Shear_Centre];
};

// Fills out from the centre-line and sectorial integrals of g (all zero when
// its area is 0); nothing without out.
void DWQB_Shear_Centre_Values(const DWQB_Integrals* g, DWQB_Shear_Centre* out);

// Pole modes of DWQB_Line_Warping_At: offsets only, plus the centroid, plus
// the shear centre.
constexpr int kDWQB_Pole_Offset = 0;
constexpr int kDWQB_Pole_Centroid = 1;
constexpr int kDWQB_Pole_Shear_Centre = 2;

// Warping values of a line at s: v[0] omega about the pole, v[1], v[2] the pole,
// v[3] the sectorial static moment (the warping shear flow after the walk), v[4]
// 1/t. Normalised: v[0] / I_omega with the shear centre as pole, and v[3] times
// 1/t (v[0] to v[2] unset without a shear-centre record or I_omega > 0).
void DWQB_Line_Warping_At(const DWQB_Line* line, int pole_mode, double s, double d_y, double d_z,
                          double v[5], int normalised);

// Context of the warping walk.
struct DWQB_Warping_Context {
    DWQB_Shear_Centre     section;
    DWQB_Shear_Centre     part;
    double                sum_dy, sum_dz, sum_flex; // int q dy, int q dz, int q^2 / t ds
    const DWQB_Integrals* root;
    double                omega_min, omega_max; // of the current part
    int                   section_flag, part_flag;
};

// The warping walk over the result tree; 1, or 0 when the cells of a part
// could not be registered (the walk then stops).
int DWQB_Warping_Walk();

// Callbacks of the warping walk; each returns 1 (the part end 0 when the
// cells of its part could not be registered) and does nothing without both
// arguments.
int DWQB_Warping_Begin(DWQB_Result_Record* root, void* context);
int DWQB_Warping_Part_Begin(DWQB_Result_Record* part, void* context);
int DWQB_Warping_Item(DWQB_Shear_Item* item, void* context);
int DWQB_Warping_Part_End(DWQB_Result_Record* part, void* context);
