// The DIN 18800 route's working record for one load combination, in the
// older module's units (kN, kNm, mm for dimensions, cm-based section values,
// N/mm² for stresses), its check flags, the rolled-profile look-up in the
// profile table and the torsion coefficients of a solid rectangle. Weld
// numbers run 1 to 8: index 0 of the per-weld arrays is not used.
#pragma once

#include "sketch/din_sketch_data.h"

// Shape codes of the route.
enum Din_Shape : int {
    DIN_SHAPE_NONE = -1,
    DIN_SHAPE_I = 0,
    DIN_SHAPE_RHS = 1,
    DIN_SHAPE_U = 2,
    DIN_SHAPE_T = 3,
    DIN_SHAPE_ANGLE = 4,
    DIN_SHAPE_TUBE = 5,
    DIN_SHAPE_FLAT = 6,
    DIN_SHAPE_ROUND = 7
};

// The grade number of user values held in the record itself.
inline constexpr int kDin_User_Grade = 14;

// h, b, t_f, t_w, r (working dimensions) and girder_l (E1 .. E8) come from
// Din_Weld_Dims, which the connection sketch reads.
struct Din_Weld_State : Din_Weld_Dims {
    char   profile_name[40];                      // blank-padded, as the Profil keeps it
    double in_h, in_b, in_t_f, in_t_w, in_r;      // dimensions of the component, mm
    int    code_switch;                           // 0 DIN 18800 printouts
    int    profile_grade, weld_grade;             // grade ids, kDin_User_Grade for user values
    int    profile_user_values, weld_user_values; // 1: the user values below count
    float  profile_user_e, profile_user_fy, profile_user_fy_40; // N/mm²
    float  weld_user_e, weld_user_fy, weld_user_alpha_w;        // N/mm², -
    double gamma_m;
    double n, v_z, v_y;   // kN, tension positive
    double m_z, m_y, m_x; // kNm
    double contact_share; // % of a compressive N carried by contact
    int    shape;         // Din_Shape
    int    from_table;    // 1 a rolled profile from the profile table
    char   sketch_name[40];
    int    weld_layout;       // 1 single welds 1 .. 8, 2 one all-round weld
    int    crater_mode;       // 1 end craters deducted, 2 "voll ausgeführt"
    int    design_mode;       // 1 search the throat, 0 check the given throats
    double plate_t;           // end plate, cm
    double a_w;               // all-round throat, mm
    double l[kDin_Welds + 1]; // single weld lengths, mm
    double a[kDin_Welds + 1]; // single weld throats, mm
    int    print_sketch, print_limits, print_citation, print_level;
    // Section values, cm units.
    double area, i_y, i_z, i_t;
    double w_y, w_z;
    double w_y_neg, w_y_pos, w_z_pos, w_z_neg;
    double w_t;
    double c_it, c_wt;
    double t_f_mm, t_w_mm;
    double poly_angle, poly_y_s, poly_z_s;
    double s_1, s_2, s_3, s_4;
    // Profile stresses, N/mm².
    double sigma_rd, tau_rd;
    double sigma_max, sigma_min, tau_max, tau_t, sigma_v;
    double pos_tau_w[2], pos_tau_wy[2], pos_tau_wz[2], pos_sigma_wv[2]; // cm
    double grid_sigma_max[2], grid_sigma_min[2], grid_tau[2], grid_sigma_v[2];
    double u_sigma, u_tau, u_v;
    // Weld group.
    double a_design;          // throat of the weld computation, mm
    double l_w;               // tube and round bar pi d in mm, flat bar cm
    double l_w_sum;           // cm
    double e_y, e_z;          // cm
    double a_wg;              // cm²
    double i_yw, i_zw, i_yzw; // cm⁴
    double w_yw, w_zw;        // cm³, -1 not given
    double w_tw, i_tw;        // cm³, cm⁴
    double i_1w, i_2w;        // cm⁴
    double alpha_p;           // degrees
    double y_sw, z_sw;        // cm
    double sigma_wrd;         // N/mm²
    double alpha_w;
    double pos_sigma_w_max[2], pos_sigma_w_min[2];                            // cm
    double sigma_w_max, sigma_w_min, sigma_wv, tau_w, tau_tw, tau_wy, tau_wz; // N/mm²
    double u_w_sigma, u_w_tau, u_w_v;
    double f_y_profile, f_y_plate; // N/mm²
    double a_wy, a_wz;             // cm²
};

// Why a combination could not be verified (Din_Check_Flags::not_computable).
enum Din_Not_Computable : int {
    DIN_COMPUTABLE = 0,
    DIN_NO_LIMIT_STRESSES = 1, // gamma_M, f_y or alpha_w give no resistance
    DIN_NO_SECTION_VALUES = 2, // the section could not be set up
    DIN_TORSION_NOT_TAKEN = 3, // M_x on welds that do not take it
    DIN_NO_THROAT = 4,         // an all-round or ring throat below 0.01 mm
    DIN_NO_MATERIAL = 5,       // not steel (aluminium)
    DIN_NOT_A_NUMBER = 6,      // a force, dimension, throat or length is no finite number
};

struct Din_Check_Flags {
    int failed;      // a shear force met no usable weld, or no weld was usable
    int no_vz_weld;  // V_z but no weld takes it
    int no_vy_weld;  // V_y but no weld takes it
    int any_warning; // one of the four below
    int throat_limit;
    int plate_07t;
    int profile_07t;
    int web_07t;
    int exceeded_count;
    int not_computable; // Din_Not_Computable
};

// The records of the run.
extern Din_Weld_State  Din_State;
extern Din_Check_Flags Din_Flags;

// Every field 0, every text empty.
void Din_Reset_State(Din_Weld_State* state);
// Every flag 0.
void Din_Reset_Flags(Din_Check_Flags* flags);

// The shape code of a Profil type: 6, 7, 4, 0, 0, 2, 0, 1, 5, 0, 3, 2, 0, -1, 3
// for types 1 .. 15, DIN_SHAPE_NONE for any other type.
int Din_Shape_Of_Profil_Type(int type);

// Looks name (a writable buffer of at least 16 characters) up in the profile
// table: 1 found when the record's kind letter is kind or kind is a blank,
// with name := its key, h, b, t_f, t_w, r in mm and the table values
// I_y (five), I_z (six), I_T (seven), W_y at the negative fibre (eight),
// W_z at the negative fibre (nine) and A (ten) in cm units; 0 otherwise,
// after the look-up's message box.
int Din_Read_Profile(char kind, char* name, double* h, double* b, double* t_f, double* t_w,
                     double* five, double* six, double* seven, double* eight, double* nine,
                     double* ten, double* r);

// c_IT and c_WT of a solid rectangle of side ratio ratio (0 counts as 100, a
// ratio below 1 inverted), interpolated linearly in the table; a ratio of
// 10000 or more leaves both unchanged.
void Din_Rect_Torsion_Coefficients(double ratio, double* c_it, double* c_wt);
