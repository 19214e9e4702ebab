// The analysed outline as a general section of the section engine: one
// stress-strain law and one area group per plate line, bounded by the line's
// outline polygon, each group carrying a linear fit of the line's unit
// warping as its strain field; and the plastic cuts of such a model (the
// plastic neutral axis and modulus for bending in a given direction). The
// engine works in m, kN/m^2 and mm/m, the model in cm: coordinates go in
// times 0.01, a field's constant times 1e-4 and its slopes times 0.01.
#pragma once

#include "plastic/engine/section_objects.h"

struct DWQB_Result_Record;
struct DWQB_Shear_Item;
struct DWQB_Mask_Cut;
struct DWQB_Mask_Engine;

// Shared by the steps of one build.
struct DWQB_Model_Context {
    Querschnitt*        section = nullptr;
    Querschnittsgruppe* group = nullptr; // the last group made
    Querschnittsknoten* first = nullptr; // of the current polygon
    Querschnittsknoten* last = nullptr;
    const Law_Params*   law = nullptr; // every new law gets these parameters
    int                 law_count = 0;
    int                 node_id = 0, edge_id = 0;
    double              y_m = 0.0, z_m = 0.0; // shear centre, cm
    // Sum of int omega_M^2 t ds over the centre lines (the target), and over
    // the outlines int f^2 dA, int f dA, int f y dA, int f z dA of the fits.
    double target = 0.0, q = 0.0, r[3] = {0.0, 0.0, 0.0};
};

// Shear-item step: the item's line becomes a law (id = line number, type 2,
// "DWQB") and an area group on its outline polygon with the fitted warping
// field. 1 when done or when an argument is missing; 0 when a law, a group or
// the closing edge cannot be made.
int DWQB_Outline_To_Group(DWQB_Shear_Item* item, void* context);

// Section-begin step: a new Querschnitt numbered by the grown law count; 1
// when made (1 and nothing done without an argument).
int DWQB_Model_Begin(DWQB_Result_Record* root, void* context);

// Section-end step: takes every constant and linear part out of the fields
// (int f = int f y = int f z = 0, solved with the root's outline integrals)
// and scales them so that int f^2 dA equals the centre-line target. 1.
int DWQB_Model_Orthogonalise(DWQB_Result_Record* root, void* context);

// The outline model of the last analysis with the law (none: the default law
// of S235 / 1.1, made on the first such build of the run), or none when there
// is no analysed tree or memory runs out. The caller owns the model (the
// outline masks keep it in their slots). The engine's flag word is restored.
Querschnitt* DWQB_Build_Section_Model(const Law_Params* law);

// The default law's parameters once made; 1 when there are.
int DWQB_Default_Law(Law_Params* out);
// Forgets the default law, so that the next build makes it again (tests).
void DWQB_Reset_Default_Law();

// The two cuts of the direction at angle c through (y_R, z_R) (cm) for the
// limit stress sigma (kN/m^2): cut 0 with the moment about the frame's second
// axis left free, cut 1 with it held at zero. Moduli -1 when not computed; the
// section's frame, options and the engine's switches are left as they were.
void DWQB_Mask_Cut_Pair(Querschnitt* q, DWQB_Mask_Cut* cut0, DWQB_Mask_Cut* cut1, double sigma,
                        double y_r, double z_r, double c);
void DWQB_Mask_Cut_Direction(Querschnitt* q, DWQB_Mask_Cut* cut, const Querschnitt_Options* options,
                             double sigma, double y_r, double z_r, double c,
                             const double* saved_factors, int direction);

// The section engine's table for the outline masks (DWQB_Set_Mask_Engine).
const DWQB_Mask_Engine* DWQB_Outline_Mask_Engine();
