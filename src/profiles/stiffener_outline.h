// Longitudinal stiffeners, plate gaps and stress points on the outline of a
// standard profile: the records that describe them, the outline of one
// stiffener (itself a small flat, angle, T, channel or trough profile) added
// at its place on a plate, and the geometric functions of stiffener
// profiles. Lengths in mm.
#pragma once

#include "profiles/profil.h"
#include "profiles/profile_services.h"

// Stiffener k (1 to count) of a group stands at the sum of spacing[1] to
// spacing[k] from its plate's origin; spacing[0] is not read.
inline constexpr int kStiffener_Spacings = 301;
// Gap panels 0 to count: panel k is the stretch before stiffener k + 1.
inline constexpr int kGap_Panels = 201;

// The stiffeners of one plate group (1 the web or webs, 2 the top flange, 3
// the bottom flange); a negative count switches the group's plates off (no
// stiffeners, no gaps).
struct Stiffener_Group {
    int    count = 0;
    Profil stiffener;    // the shape of every stiffener of the group
    double unread = 0.0; // kept with the group, not read by the outline
    double spacing[kStiffener_Spacings] = {};
};

// The gaps of one plate group; a width of at most 0.001 mm is no gap.
struct Plate_Gap_Group {
    double width[kGap_Panels] = {};
    double centre[kGap_Panels] = {}; // on the plate, from the origin the plate's table gives
};

// Plate bits of a stress point.
inline constexpr int kStress_Web = 0x80;    // web, first leg of an angle, round ring
inline constexpr int kStress_Top = 0x20;    // top flange
inline constexpr int kStress_Bottom = 0x40; // bottom flange, second leg of an angle

// A point on the plates of the outline; the outline writes the number of the
// model line it lies on.
struct Stress_Point {
    int    id = -1;   // negative: an empty entry
    int    flags = 0; // low byte: the plates the point may lie on
    int    line = 0;  // model line, 0 while on none
    double y = 0.0, z = 0.0;
    double result[3] = {}; // sigma, tau, sigma_v in N/mm² (the stiffened profile's)
};

// The next free node and line numbers of an outline being written.
struct Outline_Numbers {
    int next_node = 1;
    int next_line = 1;
};

// Adds a node of the model at (y, z) mm under the next free number; that number.
int Outline_Add_Node(Outline_Numbers& n, double y, double z);
// Adds a plate line of thickness t (mm) with the four radii (mm) under the
// next free number; that number.
int Outline_Add_Line(Outline_Numbers& n, int a, int e, double t, double r_al = 0, double r_ar = 0,
                     double r_el = 0, double r_er = 0);

// Adds the stiffener S at its attachment node: position (y0, z0), direction
// d (+1 or -1) and orientation o (0: it stands out along y from a plate
// along z; 1: along z from a plate along y), t the plate's thickness. A
// channel or trough is fixed at the attachment node and the node numbered
// before it. Numbers nodes and lines on from *next_node and *next_line and
// clears the caller's line record. Nothing for a null S or a negative
// number.
void Add_Stiffener_Outline(Profil_Line_Data* line, const Profil* S, int* next_node, double t,
                           int* next_line, int attach, double y0, double z0, int d, int o);
// The same with both fixing nodes of a two-point stiffener named: near_a the
// one on the side of its first new node.
void Add_Stiffener_Outline_Fixed(const Profil* S, Outline_Numbers& n, double t, int near_a,
                                 int near_b, double y0, double z0, int d, int o);

// alpha = Profil_Flank_Angle (S), T = t_w / cos alpha, the horizontal shift
// (h + t/2 - t_fo/2) tan alpha and the half distance (t tan alpha - T + b_fu)/2
// of the legs at the mid-plane of a plate t. Each output optional.
void Trough_Offsets(const Profil* S, double t, double* alpha, double* T, double* shift,
                    double* half);
// The same with every given output 0 first and nothing more for a null S.
void Trough_Offsets_Or_Zero(const Profil* S, double t, double* alpha, double* T, double* shift,
                            double* half);
// 1 for the types fixed at two points (6, 12, 17), else 0.
int Stiffener_Is_Closed(const Profil* S);
// 0 for null; t_fo for 6 and 12; t_w / cos alpha for 17; t_w otherwise.
double Stiffener_Attach_Thickness(const Profil* S);
void   Set_Stiffener_Width_Mode(int mode);
int    Get_Stiffener_Width_Mode();
// 0 for null; 6, 12: h - t_fo (mode 0) or h; 17: t tan alpha - T + b_fu;
// others: 0 (mode 0) or t_w.
double Stiffener_Attach_Width(const Profil* S, double t);
