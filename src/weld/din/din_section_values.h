// Section values of the DIN 18800 route's profiles and the values of their
// weld groups, into the working record: the closed forms of a welded
// I-section, circular tube, flat bar and round bar with their welds, and the
// weld group of any pattern of weld lines or of an all-round outline as the
// connection sketch leaves it. Inputs in mm, values in cm units.
#pragma once

#include "weld/din/din_weld_state.h"

// Values of a welded I-section, cm units.
struct Din_I_Section {
    double A, I_y, I_z, I_T;
    double W_y_o, W_y_u, W_z;
    double S_1, S_2, S_3, S_4;
};

// A welded I-section of two flanges b_o x t_o, b_u x t_u and a web h_w x t_w
// (mm):
//   A = A_o + A_u + A_w,  z_s = (A_u (h_w + (t_o + t_u)/2) + A_w (h_w + t_o)/2) / A,
//   I_y = sum A_i e_i² + (A_w h_w² + A_o t_o² + A_u t_u²)/12,
//   I_z = (A_o b_o² + A_u b_u² + A_w t_w²)/12,  I_T = sum A_i t_i² / 3,
// and the first moments of a root radius of 0.7 cm.
Din_I_Section Din_I_Section_Values(double b_o, double b_u, double h_w, double t_o, double t_u,
                                   double t_w);

// Circular tube D = h, d = D - 2 t_w with its weld ring of throat a_design:
//   A = pi/4 (D² - d²), I = pi/64 (D⁴ - d⁴), I_T = pi/32 (D⁴ - d⁴),
//   A_w = pi D a, I_w = pi/8 D³ a, W_Tw = pi/2 a D².
void Din_Tube_Values(Din_Weld_State* state);
// Round bar of diameter h with its weld ring: the tube with d = 0.
void Din_Round_Bar_Values(Din_Weld_State* state);
// Flat bar h (along z) x t_f (along y) with welds 1 (top, along y), 2 and 3
// (sides, along z) and 4 (bottom): section values, torsion from
// Din_Rect_Torsion_Coefficients, and the weld group of the all-round weld
// (throat a_design, lengths t, h, h, t) or of single welds 1 to 4.
void Din_Flat_Bar_Values(Din_Weld_State* state, Din_Sketch_Data* sketch);

// The least throat of a weld that counts, mm: below it a single weld is left
// out (its stresses are not scanned either).
inline constexpr double kDin_Least_Throat = 0.1;
// The effective length (mm) of single weld 1 .. 8: its length less 2 a with
// end craters (crater_mode 1), at least 0; 0 for a weld left out.
double Din_Single_Weld_Length(const Din_Weld_State& s, const Din_Sketch_Data& k, int weld);

// The weld group of the sketch's weld lines (weld_layout 1; code 1 of a weld
// adds its area to A_z, code 2 to A_y) or of its all-round outline of throat
// a (weld_layout 2): centroid, I_y, I_z, I_yz of thin rectangles
//   I_y += cos² I_a + sin² I_L + A dz²,  I_z += sin² I_a + cos² I_L + A dy²,
//   I_yz += A dy dz + (I_L - I_a) sin cos,   I_L = a L³/12, I_a = L a³/12,
// and the principal axes. codes[1 .. 8]. No weld: every value 0. A single weld
// counts with its effective length (Din_Single_Weld_Length).
void Din_Weld_Group_Values(Din_Weld_State* state, const Din_Sketch_Data* sketch, double a,
                           const int* codes);

// ---- Routines of the older module that no flow of this program calls ----

// First moment (cm³) of an I-section by case 1-3 (lengths mm), any other case
// (e b_2² 0.1 + b_1 A_f)/8.
double Din_I_Section_First_Moment(int which, double b_1, double b_2, double h_w, double t_f,
                                  double e, double t_w, double r);
// The all-round or single welds of an I-shape at the eight weld positions of
// DIN_Profile_Outline (shape 1): a_wg, i_yw, i_zw, w_yw, w_zw.
void Din_I_Weld_Group_Values(Din_Weld_State* state, Din_Sketch_Data* sketch, int from_table,
                             char* name);
// Round-bar values with I_T = pi D⁴/32, W_T = pi D³/16, the ring's torsion
// 2 pi r³ a, and s_1 = s_2 = 2/3 r³ (first moment of a half circle).
void Din_Round_Bar_Values_Alt(Din_Weld_State* state);

// Extents and moduli of a polygon section (cm).
struct Din_Polygon_Values {
    double area, y_s, z_s, i_y, i_z, i_yz;
    double y_min, y_max, z_min, z_max;
    double angle; // principal angle, rad
};
// Shoelace values of the closed polygon of n points (cm) into the state
// (area, i_y, i_z, i_yz, the four moduli at the extreme fibres, poly_angle,
// poly_y_s, poly_z_s and i_t from t_f_mm, t_w_mm) and the result.
Din_Polygon_Values Din_Polygon_Section_Values(Din_Weld_State* state, int n, const double* y,
                                              const double* z);
// The part of the polygon, shifted by (y0, z0), beyond the line z = c (or
// y = c): the width of the cut and the first moment of the kept part about
// that line.
void Din_Polygon_Cut_At_Z(int n, double y0, double z0, const double* y, const double* z, double c,
                          double* width, double* s);
void Din_Polygon_Cut_At_Y(int n, double y0, double z0, const double* y, const double* z, double c,
                          double* width, double* s);
// The point of the segment (p_1, q_1)-(p_2, q_2) at p = c (mode nonzero) or
// at q = c (mode 0), by linear interpolation.
void Din_Segment_Line_Point(int mode, double c, double p_1, double p_2, double q_1, double q_2,
                            double* p, double* q);
