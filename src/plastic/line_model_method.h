// The partial internal forces method of line models: the section's outline
// is cut into line groups, each group becomes an element whose normalised
// partial forces stay inside its linearised yield surface, and the largest
// load factor of the internal forces is the limit-load linear program. This
// is the resistance-method plug-in that the thin-walled model calls: one
// problem per section, solved for each set of internal forces.
#pragma once

#include "plastic/internal_forces.h"
#include "plastic/limit_load_lp.h"
#include "plastic/line_groups.h"

struct DWQB_Outline_Segment_List;
struct Yield_Kind;
struct Resistance_Method_Ops;

// Option bits of the caller.
constexpr int kTSV_Warping_Negligible = 0x1; // bimoment and primary torsion rows left free
constexpr int kTSV_Keep_Warping_Bit = 0x4;   // bit 0 as given, no warping test

// The caller's options for one solve.
struct TSV_Options {
    int    word;
    double angle;    // principal-axis angle, rad
    double y, z;     // reference point of the forces, cm
    double y_m, z_m; // shear centre, cm
    double c;        // span of the warping test, cm (100.0 by default)
    double rest[9];
};

// Element flags.
constexpr int kTSV_No_Normal = 0x1; // no normal force and moments (weld lines)
constexpr int kTSV_No_Shear = 0x2;  // no shear forces and torsion

struct TSV_Element {
    int    flags;
    double e_y, e_z; // group centre from the centroid, cm
    double a_y, a_z; // group centre from the shear centre, cm
    double w;        // warping ordinate, cm^2
    double psi_t;    // closed-cell term psi / t of the warping slope, cm; 0 outside cells
    double t, b;     // thickness and length, cm
    double phi;      // direction, rad
    // capacities at unit strength: A = t b, M1 = t^2 b / 4, M2 = t b^2 / 4,
    // A_v1 = A_v2 = t b, W_T = t^2 (2b - t) / 4
    double A, M1, M2, A_v1, A_v2, W_T;
    int    group, sub;
};

struct TSV_Element_Set {
    int             count;
    int             n_vars;
    int             n_components;
    const int*      components;
    const unsigned* var_flags;
    TSV_Element*    element;
};

// Result of one solve.
constexpr int kTSV_Result_Status = 0x1000011;
constexpr int kTSV_Result_Warping = 0x10000;
constexpr int kTSV_Result_Solved_Form = 0x10; // set by the check layer

struct TSV_Result {
    int             status;
    double          f_pl; // the smallest element reserve
    double          U_pl; // the largest inverse reserve; -1 before a solve
    Internal_Forces limit;
    Internal_Forces forces; // the transformed forces of the solve
};

// Result of one line group.
struct TSV_Line_Result {
    int               number;
    int               kind; // 1 weld line
    Line_Group_Stress stress;
    double            y, z, w, t, b;
    double            N, M_y, M_z;
    double            U_sigma, U;
    double            value; // the outline area of the group's segment
    int               sub;   // -1 without sub-groups
};

struct TSV_Line_List {
    TSV_Line_Result* items;
    int              count;
    int              capacity;
};

// Creates the list when none and grows it to count entries (never shrinks);
// none without memory.
TSV_Line_List* TSV_Line_List_Reserve(TSV_Line_List* list, int count);
void           TSV_Line_List_Free(TSV_Line_List* list);
// The first entry with the number and its index; none and -1 without.
TSV_Line_Result* TSV_Line_List_Find(TSV_Line_List* list, int number, int* index);

struct TSV_Problem {
    DWQB_Outline_Segment_List* segments;
    TSV_Element_Set*           elements;
    LP_Limit_Problem*          lp;
    void*                      backend;
    LP_Solution*               solution;
    double                     ref_angle;
    double                     y_s, z_s, y_m, z_m;
    double                     c;
};

// Method 0 to 3 (else 0) and linearisation level 3 to 10 (<= 0 gives 3);
// another method or level drops the current problem, the template and the
// cached computing section. Installs the plug-in table.
void TSV_Register_Method(int method, int level);
int  TSV_Method();
int  TSV_Level();
// Once per registration: the backend, the kind and its template; 1 or 0.
int TSV_Prepare_Method();
// The plug-in table.
const Resistance_Method_Ops* TSV_Method_Ops();

// A problem for the current computing section; none on failure.
TSV_Problem* TSV_Create_Problem();
// strength[1] is the yield strength x, kN/cm^2. 1 on success, 0 otherwise.
int  TSV_Solve_Problem(TSV_Problem* problem, const TSV_Options* options,
                       const Internal_Forces* forces, const double* strength, TSV_Result* result,
                       TSV_Line_List** lines);
void TSV_Destroy_Problem(TSV_Problem* problem);

TSV_Element_Set* New_TSV_Element_Set(int count, int n_vars, int n_components, const int* components,
                                     const unsigned* var_flags);
void             Free_TSV_Element_Set(TSV_Element_Set* set);
void             TSV_Element_Capacity(TSV_Element* element);
void             TSV_Element_Capacities(TSV_Element_Set* set);

LP_Limit_Problem* New_LP_Limit_Problem(TSV_Element_Set* set, const Yield_Surface* surface,
                                       double x);
int               TSV_Fill_Element(LP_Element* element, int index, double x, void* set);

// Each variable gets its capacity C and adds C times its factor to the rows
// of its components (tau_R = x / sqrt(3); c, s of phi; p = c a_z - s a_y,
// q = s a_z + c a_y):
//   n  A x        N 1, My e_z, Mz -e_y, B w
//   v1 A_v1 tau_R Vy c, Vz s, T and Tw -p
//   v2 A_v2 tau_R Vy -s, Vz c, T and Tw q
//   t  W_T tau_R  T and Tp 1
//   m1 M1 x       My c, Mz s, B q
//   m2 M2 x       Mz c, My -s, B (p + psi/t)  (-d omega/ds, with the cell's flow term)
//   u  1          none
// coefficients: components x variables; capacities: variables.
void TSV_Element_Coefficients(const TSV_Element* element, int n_components, int n_vars,
                              const int* components, const unsigned* flags, double x,
                              double* coefficients, double* capacities);
void TSV_Element_Coefficients_Checked(const TSV_Element* element, int n_components, int n_vars,
                                      const int* components, const unsigned* flags, double x,
                                      double* coefficients, double* capacities);

// "N", "Vy", "Vz", "T", "My", "Mz", "B", "Tw", "Ut", "Tp"; "????" above 9.
const char* TSV_Component_Name(int number);
// The same with the principal-axis names "Veta", "Vzeta", "Meta", "Mzeta".
const char* TSV_Component_Name_Principal(int number);
