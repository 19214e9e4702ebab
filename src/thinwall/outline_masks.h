// Outline masks for the plastic checks: two models of the analysed outline in
// the section engine, one with the default law that gives the plastic moduli
// about four axes, one with a law the caller describes by five values. The
// engine's operations come through one table that the engine installs; until
// one is installed no mask can be built, and the moduli read as not computed.
#pragma once

// A bilinear stress-strain law as the masks read it, in the engine's units:
// modulus and slope of the second branch (kN/m^2 per mm/m, which is MN/m^2),
// yield stress (kN/m^2), yield strain and limit strain (mm/m).
struct DWQB_Bilinear_Law {
    double e, beta_z, eps_z, eps_u, slope;
};

// One plastic cut of the engine: reference point y_R, z_R, the direction
// angle, the plastic modulus (-1 when not computed), the point and angle of
// the zero line, two resultants and two values of the limit strain plane.
struct DWQB_Mask_Cut {
    double v[11];
};
constexpr int kDWQB_Cut_Modulus = 3;

// Eight cuts: entry k of both rows belongs to axis k (0 angle 0, 1 pi/2, 2 alpha,
// 3 alpha + pi/2, through the centroid); row 0 of axes 0 and 1 give W_pl,y, W_pl,z.
struct DWQB_Mask_Cuts {
    DWQB_Mask_Cut row[2][4];
};

// The section engine's operations on outline models.
struct DWQB_Mask_Engine {
    // The law of E, f (MN/m^2), limit strain (mm/m) and second slope; 1 when made.
    int (*bilinear_law)(double e, double f, double eps_u, double slope, DWQB_Bilinear_Law* out);
    // The outline model of the analysed section with the law (none: the
    // engine's default law); none on failure.
    void* (*build_outline_model)(const DWQB_Bilinear_Law* law);
    // The default law, once a build without a law has made it; 1 when there is one.
    int (*default_law)(DWQB_Bilinear_Law* out);
    int (*get_options)(void* model, double* value, int* flags); // 1 when read
    int (*set_options)(void* model, double value, int flags);
    void* (*find_group)(void* model, int number);
    void (*free_model)(void* model);
    // The two cuts of the direction at angle c through (y_R, z_R) for the limit stress.
    void (*cut_pair)(void* model, DWQB_Mask_Cut* cut0, DWQB_Mask_Cut* cut1, double sigma,
                     double y_r, double z_r, double c);
};

// Installs the engine's table (or none) and returns the previous one; masks
// built through the previous table are released through it first.
const DWQB_Mask_Engine* DWQB_Set_Mask_Engine(const DWQB_Mask_Engine* engine);

// The mask with the law of strength f and modulus E (kN/cm^2), limit strain
// (mm/m; 150 when 0 or less), hardening ratio m and the options value; built
// again only when a value changes by more than 1e-8, not after a failed build
// with the same values. None with the outline route off or when it cannot be built.
void* DWQB_Build_Section_Mask(const double values[5]);

// The described-law mask when the outline route is on and its build has not
// failed, else none.
void* DWQB_Get_Outline_Mask();

// The group with number n of the mask; none without mask.
void* DWQB_Mask_Query(void* mask, int n);

// The eight plastic cuts of the default-law mask at its limit stress; 1 when
// computed, else 0 (with the outline route off, without a mask, or without its
// law). The record is cleared first with every modulus -1; 0 without record.
int DWQB_Fill_Mask_Cuts(DWQB_Mask_Cuts* record);
