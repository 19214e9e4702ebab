// The plastic limit stresses of the outline: the plastic check of a general
// or imported cross-section on the true plate outlines of its thin-walled
// model. The section checks enable the method for a section, run the limit
// state for each set of internal forces and print its results; the node
// results give strains and stresses of the limit state at the nodes of the
// outline triangulation.
#pragma once

#include <cstdio>

#include "plastic/internal_forces.h"
#include "plastic/line_groups.h"

struct Computing_Section_Key;
struct Section_Key_Data;
struct DWQB_Triangulation;
struct DWQB_Tri_Node;
struct Querschnitt;
struct Querschnittsgruppe;
struct Solve_Options;
struct Ultimate_Result;

// The user's settings handed to PLO_Enable; the low 20 bits of the flags
// become the method word.
struct PLO_Options {
    int    flags = 0;
    double tolerance = 0.001;
    double limit_strain = 150.0; // mm/m
    double hardening = 0.001;    // ratio of the second branch
    double strain_ratio = 1.0;   // target strain utilisation of the ultimate state
};

// The material of one limit-state call, seven doubles (kN/cm^2, mm/m). The
// section checks fill it as {f_y'/10, f_yd/10, E/10, limit strain, hardening,
// 0, strain ratio}: the post-limit stiffness is never set by them.
struct PLO_Material {
    double leading = 0.0;      // not read
    double f_y = 0.0;          // yield strength, kN/cm^2
    double E = 0.0;            // modulus, kN/cm^2
    double epsu = 150.0;       // limit strain, mm/m (150 when not positive)
    double hardening = 0.001;  // hardening ratio d
    double post_limit = 0.0;   // post-limit stiffness factor p (0: none)
    double strain_ratio = 1.0; // target strain utilisation m
};

// Flags of PLO_Limit_Options.
constexpr int kPLO_Never_Warping = 0x1;
constexpr int kPLO_Estimate_Shear = 0x2;
constexpr int kPLO_Always_Warping = 0x4;

// Where the moments are taken and how the search ends. The section checks
// fill it as {method word, alpha, y_s, z_s, y_M, z_M, tolerance, 100, 0}.
struct PLO_Limit_Options {
    int    flags = 0;
    double alpha = 0.0; // angle of the principal axes, radians
    double y_ref = 0.0; // reference point of the moments, cm
    double z_ref = 0.0;
    double y_shear = 0.0; // shear centre, carried
    double z_shear = 0.0;
    double tolerance = 0.001;
    double c = 100.0; // length of the warping criterion, cm
    double unused = 0.0;
};

// Result flags.
constexpr int kPLO_Computed = 0x1;
constexpr int kPLO_Limit_State = 0x10;
constexpr int kPLO_No_Normal_Stresses = 0x1000;
constexpr int kPLO_No_Shear_Stresses = 0x2000;
constexpr int kPLO_Without_Warping = 0x10000;
constexpr int kPLO_Shear_Estimated = 0x20000;
constexpr int kPLO_Valid = 0x1000000;

struct PLO_Result {
    int    flags = 0;
    double f_tau = 0.0;   // load factor of the shear stresses
    double f_sigma = 0.0; // load factor of the normal stresses
    double f = 0.0;       // the smaller of the two
    double U = -1.0;      // utilisation, -1 until computed
    double plane[4] = {}; // strain plane of the limit state (angle, strain, gradient, twist)
    double zero_line_angle = 0.0; // radians
    double y0 = 0.0, z0 = 0.0;    // point of the zero line, cm
    double N = 0.0;
    double V_y = 0.0, V_z = 0.0, M_xp = 0.0; // times f_tau
    double M_y = 0.0, M_z = 0.0;             // of the limit state, kNcm
    double M_xs = 0.0;                       // times f_tau
    double M_w = 0.0;                        // kNcm^2
};

struct PLO_Line_Result {
    int               number = 0; // line number
    int               type = 0;   // 1 weld line
    Line_Group_Stress stress{};   // for the full forces
    double            A = 0.0;    // outline area of the line, cm^2
};

struct PLO_Line_List {
    PLO_Line_Result* items = nullptr;
    int              count = 0;
    int              capacity = 0;
};

// Answers of PLO_Enable.
constexpr int kPLO_Not_Applicable = 2;
constexpr int kPLO_Enabled = 4;

// 4 when the method is set up for the section (method block and method word
// stored in the key data), 2 when it does not apply.
int PLO_Enable(const PLO_Options* options, const Computing_Section_Key* key, Section_Key_Data* data,
               const char* name);
// The same test alone; 1 or 0.
int PLO_Applicable(const Computing_Section_Key* key, const Section_Key_Data* data,
                   const char* name);

// The limit state of the outline of the last analysis for the forces; 1, or
// 0 when it could not be found (the result then holds U = -1). The list
// holder, when given, receives the lines (reusing what it holds).
int PLO_Limit_State(const Internal_Forces* forces, const PLO_Material* material,
                    const PLO_Limit_Options* options, PLO_Result* result, PLO_Line_List** lines);

// Frees the list; none is ignored.
void Free_PLO_Line_List(PLO_Line_List* list);

// The first item of the line and its index (count when absent); none without list.
PLO_Line_Result* PLO_Find_Line(const PLO_Line_List* list, int number, int* index);
// Match callbacks of PtrArray_Find: the int key against the first and the
// third word of an item.
int PLO_Match_First_Word(const void* item, const void* key);
int PLO_Match_Third_Word(const void* item, const void* key);

// The limit state with the options of the section's form: the method word as
// flags, angle, centroid and shear centre of the computing section, the
// tolerance of the method data and c = 100.
int PLO_Limit_State_For_Form(const Internal_Forces* forces, const PLO_Material* material,
                             const Computing_Section_Key* key, const Section_Key_Data* data,
                             int reserved, PLO_Result* result, PLO_Line_List** lines);

// The outline model for the material with every line's law weakened by von
// Mises for f_tau times the line's shear ratio (limited to 0.9999995):
// strength sqrt(1 - h^2) f_y, the same second slope. None without model; the
// model unchanged without material or list. A line without a law in the
// model is reported on standard error, and *all_found (when given) is 0.
Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const PLO_Material* material, const TSG_Stress_List* list,
                                          double f_tau, int* all_found = nullptr);

// The normal-stress load factor of the forces with the laws set for f_tau
// (N, M_y, M_z and, with warping, M_w in kN, kNm, kNm^2 to the ultimate
// search); 1 with the result and *status 0x1000001 (0x1001001 and load
// factor 10^6 for a zero force vector), 0 on failure.
int Plo_Load_Factor(const Internal_Forces* forces, const PLO_Material* material,
                    const Solve_Options* solve, double f_tau, int with_warping,
                    const TSG_Stress_List* list, double m, Ultimate_Result* result, int flags,
                    int* status);

// Strain (mm/m) and stresses {sigma, tau, sigma_v} (kN/cm^2) of the limit
// state at a node of the outline triangulation; 1, or 0 with zero outputs.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node,
                                                    const PLO_Result*    result,
                                                    const PLO_Line_List* lines, double* strain,
                                                    double* stresses);
// The same for a node with its section model and the group of its line.
int PLO_Node_Result(const DWQB_Tri_Node* node, Querschnitt* section,
                    const Querschnittsgruppe* group, const PLO_Result* result,
                    const PLO_Line_List* lines, double* strain, double* stresses);
// The extremes over all nodes, over the nodes of one line and over the nodes
// of one part key; 1, or 0 when an argument is missing or a node failed (the
// extremes of the other nodes are still given).
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* tri,
                                                           const PLO_Result*         result,
                                                           const PLO_Line_List*      lines,
                                                           double* strain_min, double* strain_max,
                                                           double* stress_min, double* stress_max);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* tri, int line_number, const PLO_Result* result,
    const PLO_Line_List* lines, double* strain_min, double* strain_max, double* stress_min,
    double* stress_max);
int Calc_DWQB_OUTLINE_TRIANGULATION_PART_PLO_Result_MinMax(const DWQB_Triangulation* tri, int key,
                                                           const PLO_Result*    result,
                                                           const PLO_Line_List* lines,
                                                           double* strain_min, double* strain_max,
                                                           double* stress_min, double* stress_max);

// The method's result lines into the printout stream; 1, or 0 without
// stream or result.
int PLO_Print_Results(FILE* doc, int unused, const char* prefix, const Internal_Forces* forces,
                      const PLO_Result* result, const PLO_Line_List* lines);
