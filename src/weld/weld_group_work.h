// The working state of one weld group design (Weld_Group_Design): the group
// as a line cross-section, the distributed forces, the stresses at the end
// points of the lines and the governing point, with the stages that fill it
// and the chapters of its printout. Shared by the weld group's own files.
#pragma once

#include <cstdio>

#include "weld/weld_group.h"
#include "weld/weld_group_line.h"

// Forces of a line: N, Nmm.
struct Weld_Group_Line_Forces {
    double F = 0, M_y = 0, M_z = 0, V_y = 0, V_z = 0;
};

// Stresses at an evaluation point, N/mm².
struct Weld_Group_Point_Stress {
    double sigma = 0;                             // sigma_w,x
    double tau_y = 0, tau_z = 0;                  // tau_w,y and tau_w,z with torsion
    double tau_t = 0;                             // the circle: circumferential shear with torsion
    double tau_y_V = 0, tau_z_V = 0, tau_t_V = 0; // from the shear forces alone
    double tau_T = 0;                             // signed share of torsion added at the point
    int    contact = 0;                           // compression reduced by contact
};

struct Weld_Group_Work {
    Weld_Group* rec = nullptr;
    FILE*       printout = nullptr; // the open printout, or null
    FILE*       f = nullptr;        // the printout while something is printed (level 1 and more)
    int         level = 0;
    int         print_limits = 0, print_section = 0, print_distribution = 0;
    const char* label = "Naht"; // "Linie" in line mode
    int         line_mode = 0;
    int         round = 0;     // round bar or tube
    int         symmetric = 0; // half model of a symmetric I-section
    int         type = 0;
    double      h = 0, y_S = 0, z_S = 0; // profile height and centroid, mm
    double      e_o = 0, e_u = 0, r_2o = 0, r_2u = 0;

    // Forces of the design, kN and kNm.
    double N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0, Mx = 0;
    int    torsion_uncarried = 0; // a torsion moment without a torsion modulus
    double tau_T = 0;             // M_x 1e6 / W_w,t

    // The line cross-section.
    Weld_Group_Line line[kWeld_Group_Slots];
    double          sum_A = 0, A_wy = 0, A_wz = 0, S_y = 0, S_z = 0;
    double          I_y = 0, I_z = 0, I_yz = 0, sum_l = 0, a_min = 0, W_wt = 0;
    double          y_w = 0, z_w = 0; // centroid of the line section about the profile's
    int             effective = 0;    // effective welds (no tip faces, no second halves)
    int             limits_failed = 0;
    int             fail = 0; // the design's failure mark

    // Slots in the order of their position numbers (a second half after its base).
    int order[kWeld_Group_Slots] = {};
    int order_count = 0;

    // Distribution and stresses.
    int                     distributed = 0;
    Weld_Group_Line_Forces  force[kWeld_Group_Slots];
    Weld_Group_Point_Stress stress[kWeld_Group_Slots][kWeld_Line_Points];
    double M_wy = 0, M_wz = 0; // round types: about the line section's centroid, kNm
    double sigma_max = 0, sigma_min = 0, tau_y_ext = 0, tau_z_ext = 0, tau_t_ext = 0;

    // The governing point of the checks.
    int gov_slot = -1, gov_point = -1;
};

// The work of one design: the switches, the forces in kN and kNm, the
// profile's centroid and legs, the half model and the order of the slots.
void Weld_Group_Start(Weld_Group_Work& w, Weld_Group* rec, FILE* printout, int level,
                      int print_limits, int print_section, int print_distribution);

// A point with a stress above 0.001 in magnitude.
bool Weld_Group_Point_Loaded(const Weld_Group_Point_Stress& s);

// 5.109: the welds checked against their limits and turned into lines, the
// section values. 1 when no line is effective, else 0 (a weld refused by its
// constructive limits sets w.fail and w.limits_failed).
int Weld_Group_Build_Section(Weld_Group_Work& w);
// The same through the store of a design run: a design that prints nothing
// (w.f null) takes the section kept there for the same group, or builds it
// and keeps it; any other builds its own.
class Weld_Group_Section_Store;
int Weld_Group_Build_Section(Weld_Group_Work& w, Weld_Group_Section_Store* store);

// The torsion of the design: M_x with the torsion modulus, tau_w,T.
void Weld_Group_Torsion(Weld_Group_Work& w);
// The round types: M_w,y and M_w,z about the line section's centroid and the
// circle's evaluation points, two at +-r across the bending moment's axis and
// two at +-r along the shear force (all four at the centre without either);
// nothing for the other types.
void Weld_Group_Round_Points(Weld_Group_Work& w);
// The distributed forces and the stresses at the end points, contact and
// torsion included; 1 when the forces cannot be carried (the design then
// ends with U_max -1), else 0. Prints the distribution and its messages.
int Weld_Group_Stresses(Weld_Group_Work& w);

// The sense of the shear tau_w across a weld against the outward normal of
// its face: 1 when it runs along the normal (away from the profile, into the
// weld), -1 against it; a line without a face direction takes the
// unfavourable sense, the one that adds tau_w to tau_perp.
double Weld_Group_Shear_Sense(const Weld_Group_Line& L, double sigma, double tau_w);

// A weld checked as the part it joins: a fully penetrated butt weld, or one
// whose throat is the thickness it penetrates (the point check's side 1).
bool Weld_Group_Penetrated(const Weld_Group& r, const Weld_Group_Line& L);

// 5.111: every loaded point checked as one weld; the governing results into
// the record. The failure mark of the checks (nonzero when a check failed).
int Weld_Group_Check_Points(Weld_Group_Work& w);
// Line mode: the extreme stresses of each slot into the record.
void Weld_Group_Line_Extremes(Weld_Group_Work& w);

// ---- Printout chapters ----

// "Naht 4: " as the limits chapter writes it.
void Weld_Group_Label(const Weld_Group_Work& w, int slot, char* out, int size);
void Weld_Group_Print_Limits_Heading(Weld_Group_Work& w);
// True when the constructive limits are printed as a chapter.
bool Weld_Group_Limits_Chapter(const Weld_Group_Work& w);
void Weld_Group_Print_Section(Weld_Group_Work& w);
void Weld_Group_Print_Forces(Weld_Group_Work& w);
void Weld_Group_Print_Section_Values(Weld_Group_Work& w);
// The distribution chapter: heading and rows (true when the chapter is
// printed), the conventional split's line, and the chapter's end.
bool Weld_Group_Print_Distribution(Weld_Group_Work& w);
void Weld_Group_Print_Conventional(Weld_Group_Work& w);
void Weld_Group_End_Distribution(Weld_Group_Work& w, bool printed);
void Weld_Group_Print_End_Points(Weld_Group_Work& w);
void Weld_Group_Print_Stresses(Weld_Group_Work& w);
void Weld_Group_Print_Checks_Heading(Weld_Group_Work& w);
// One checked point: its detailed heading and throat stresses before the
// single-weld check prints (level 2 and more), its compact row after it
// (level 1). first: the first point of its weld.
void Weld_Group_Print_Point_Detail(Weld_Group_Work& w, int slot, int k, double alpha,
                                   double sigma_perp, double tau_perp, double tau_par,
                                   double sigma_w_Ed);
void Weld_Group_Print_Point_Row(Weld_Group_Work& w, int slot, int k, bool first, double U,
                                bool failed);
void Weld_Group_End_Checks(Weld_Group_Work& w);
void Weld_Group_Print_Result(Weld_Group_Work& w);
// Closes the paragraph, keeping its left indent for what follows.
void Weld_Group_Close(Weld_Group_Work& w);
