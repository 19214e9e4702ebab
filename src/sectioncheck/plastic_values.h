// The working values of the plastic check of a standard shape (EN 1993-1-1
// 6.2): the current resistances with their subscript texts, the reduction
// factors for shear, the area left for the normal force and the running
// utilisation, shared by the checks that follow one another on them; and the
// check line every one of those checks ends with. Units N, Nmm, mm, N/mm².
#pragma once

#include <cstdio>
#include <string>

struct Profil;

// The shape groups of the closed formulas.
enum Plastic_Shape : int {
    PLASTIC_I_SHAPE = 0, // I, H, DIL, S, W
    PLASTIC_RHS = 1,     // rectangular hollow section
    PLASTIC_CHS = 2,     // circular hollow section: one resultant moment M_y, M_z = 0
    PLASTIC_FLAT = 3,    // flat bar
};

struct Plastic_Values {
    const Profil* profil = nullptr;
    Plastic_Shape shape = PLASTIC_I_SHAPE;
    FILE*         doc = nullptr;
    int           level = 0;

    // The cleared forces (N, Nmm).
    double N = 0, M_y = 0, M_z = 0, V_y = 0, V_z = 0, T_t = 0;

    double F = 0; // f_y / gamma
    double N_Rd = 0, M_y_Rd = 0, M_z_Rd = 0, V_y_Rd = 0, V_z_Rd = 0;
    double tau_Rd = 0; // f_y / (sqrt 3 gamma)
    double tau_t = 0;  // shear stress of St. Venant torsion
    double rho_y = 0, rho_z = 0;
    double A_red = 0; // area left for the normal force
    double A_f = 0;   // flange area of the interaction

    std::string n_sub = "pl,", my_sub = "pl,", mz_sub = "pl,", vy_sub = "pl,", vz_sub = "pl,";
    std::string a_sub; // "red" once the area was reduced by shear

    double  u = 0;            // the largest check ratio so far; -1 not computable
    double* u_slot = nullptr; // the caller's slot of u, may be null

    // Headings and explaining lines are written: a printout and level above 0.
    bool P() const { return doc && level > 0; }
};

// r = |effect| / resistance (1000 for a resistance of 0.001 or less; a ratio
// in (1, 1.001) is 1), the check line "Nachweis: <ratio text> = r  <  1  ok"
// when there is a printout, u and the u slot raised to r. A ratio that cannot
// be formed (not a number) sets u to -1 with the "Fehler bei der Berechnung"
// line. Returns 1 when the checks stop here (r > 1, or not computable).
int Plastic_Check_Line(Plastic_Values& w, double effect, double resistance, const char* ratio_text);

// u := -1 (not computable) and into the u slot.
void Plastic_Not_Computable(Plastic_Values& w);
