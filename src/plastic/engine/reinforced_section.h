// Reinforced concrete sections in the section engine: a builder that makes a
// Querschnitt from a concrete outline and bars, and a dispatcher that runs
// one of five computations on the current section and fills one result
// record with forces, strain data and the strains and stresses at the
// section's output points.
//
// Units: m, kN, kNm, strains in mm/m (‰), compression negative.
#pragma once

#include "plastic/engine/engine_types.h"

struct Querschnitt;
struct Spannungsdehnungslinie;

// Builds a section: one area group (id 1) of a clone of the concrete law
// (the built-in "B25" when none) bounded by the outline, turned
// counterclockwise when given clockwise; per bar i a node (id i + 1) and a
// point group (id i + 2) of a clone of the steel law ("BSt 500 SA" when none)
// holding the bar's area (m²). The bar groups take the design factor of
// mode 4. An outline of two points or fewer makes no area group. Null for a
// missing array, a negative count, a coordinate or area that is not finite,
// an outline without area, or when memory runs out (nothing is left).
Querschnitt* RC_Section_Build(int id, int n_outline, const double* y, const double* z, int n_bars,
                              const double* bar_y, const double* bar_z, const double* bar_area,
                              const Spannungsdehnungslinie* concrete,
                              const Spannungsdehnungslinie* steel);

// The plane of the forces through the robust solve (tolerance 1e-6, 100
// iterations): 1 with the plane, else 0.
int Querschnitt_Plane_For_Forces(Querschnitt* q, const Section_Forces* forces, Strain_Plane* out);

// The current section of the dispatcher: with reset a set one is forgotten
// first; the section becomes current with the mode flag (mode == 1: the
// inputs and result forces refer to the section's origin, else to its
// centroid). 0 without section, else 1. Clear: 1 when one was set, else 0.
int Set_Current_Querschnitt(Querschnitt* q, int mode, int reset);
int Clear_Current_Querschnitt();

// The inputs of one computation: modes 1 and 5 take the direction of the
// strain gradient in degrees and the strains of the two extreme fibres
// (first: the least strain of the compression-only laws; second: the greatest
// strain of the two-sided laws, or of the compression-only laws when switch
// is 1); modes 2 to 4 take N, M_y, M_z. Mode 4 takes the safety factor in
// switch (0 or below: the strain-dependent one) and the bounds of the design
// factor in further[0] and further[1].
struct Section_Mode_Input {
    double first, second, third;
    double switch_value;
    double further[2];
};

inline constexpr int kSection_Mode_Points = 256;

struct Section_Mode_Result {
    double N, M_y, M_z;              // resultants about the reference point (kN, kNm)
    double load_factor;              // modes 2, 3: lambda; mode 4: the safety factor
    double plane_angle;              // direction of the strain gradient, degrees
    double zero_line_angle;          // degrees
    double zero_line_y, zero_line_z; // the zero line's point nearest to the origin
    double strain;                   // the plane's strain at the origin
    double strain_range[4];          // compression-only least, greatest; two-sided least, greatest
    double force_factor;             // mode 4: the design factor of the bars
    double y_s, z_s;                 // centroid of all groups
    // Mode 5: resultant and point of action of the compression and the
    // tension side, their distance, and the least and greatest distance of a
    // node from the zero line (along the gradient).
    double N_c, y_c, z_c;
    double N_t, y_t, z_t;
    double lever_arm;
    double extent_least, extent_greatest;
    int    point_count; // output points of the section (only the first 256 stored)
    double point_strain[kSection_Mode_Points];
    double point_stress[kSection_Mode_Points];
};

// Runs mode 1 (plane through two fibres), 2 (plane for the forces), 3
// (ultimate load factor), 4 (design factor of the bars) or 5 (lever arm) on
// the current section. Always 1: a result left cleared means the mode did
// not succeed (another mode, no current section, a failing computation).
int Section_Mode_Compute(int mode, const Section_Mode_Input* input, Section_Mode_Result* result);

// The mode workers, on the section and forces (about the origin) given; 1 on success.
int Section_Mode_Plane(Querschnitt* q, const Section_Mode_Input* in, Section_Mode_Result* out);
int Section_Mode_Forces(Querschnitt* q, const Section_Forces* f, Section_Mode_Result* out);
int Section_Mode_Load_Factor(Querschnitt* q, const Section_Forces* f, Section_Mode_Result* out);
int Section_Mode_Design(Querschnitt* q, const Section_Forces* f, const Section_Mode_Input* in,
                        Section_Mode_Result* out);
// Mode 4 with its inputs given one by one: the safety factor (0 or below: the
// strain-dependent one) and the bounds of the bars' design factor; the forces
// about the origin. 1 on success; 0 for a missing argument, a value that is
// not finite or an upper bound below 0.0001.
int Section_Mode_Design_Given(Querschnitt* q, const Section_Forces* f, double safety,
                              double least_factor, double greatest_factor,
                              Section_Mode_Result* out);
int Section_Mode_Lever_Arm(Querschnitt* q, const Section_Mode_Input* in, Section_Mode_Result* out);
// Least and greatest distance of the nodes from the plane's zero line (from
// +1e10 and -1e10). 0 for a plane without gradient.
int Section_Mode_Extents(const Querschnitt* q, const Strain_Plane* plane, double* least,
                         double* greatest);
// Strains and stresses at the output points in group order: one per node of
// a point group, one per edge of an area group (its start node), 32 round a
// circle, two per line of a line group. At most 256 stored, all counted. 0
// for a group of another kind or an empty item.
int Section_Mode_Fill_Points(Querschnitt* q, const Strain_Plane* plane, Section_Mode_Result* out);
