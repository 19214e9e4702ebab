// The member's cross-section at the welded connection under the internal
// forces of one load combination (EN 1993-1-1 6.2): stocky flat bars and
// round bars by closed formulas with their c/t classification, every other
// section on its thin-walled model (the grade checked against the material,
// then the general section check and the c/t check of the model's plates).
// Forces kN, moments kNm, bimoment kNm².
#pragma once

#include <cstdio>

struct Profil;

// The result word of the member check: bits, other bits of the general check
// pass through. 0: nothing was verified (no forces, a refused method, no
// thin-walled model, a section that could not be described).
using Section_Check_Word = unsigned;
inline constexpr Section_Check_Word kMember_Verified = 0x100;
inline constexpr Section_Check_Word kMember_Plastic = 0x4000;
inline constexpr Section_Check_Word kMember_CT_Failed = 0x8000;
inline constexpr Section_Check_Word kMember_Grade_Differs = 0x80000;

// The eight result slots; each may be null and is then not written.
struct Member_Check_Slots {
    double* u_max = nullptr;     // the larger of u and a non-negative u_ct
    double* u = nullptr;         // stress utilisation; a null u_ct skips the c/t check
    double* u_ct = nullptr;      // c/t utilisation (negative: not computable)
    double* sigma_max = nullptr; // N/mm²
    double* sigma_min = nullptr; // N/mm²
    double* tau = nullptr;       // N/mm²
    double* sigma_v = nullptr;   // N/mm²
    double* m_limit = nullptr;   // plastic limit value of the general check (0 closed form)
};

// Checks the profile for one load combination. gamma: gamma_M0; the two
// class options go to the classification (every caller passes 0); zero_test
// nonzero answers a combination without forces with a note; method 0
// elastic, 1 to 3 the plastic methods of the general check. Forces N, M_y,
// M_z, V_y, V_z, T_t (St. Venant), T_w (warping torsion) in kN and kNm, B in
// kNm². doc null computes only; level 0 short, 1 standard, 2 and more
// detailed.
Section_Check_Word Check_Section(Profil* p, double gamma, int class_option_1, int class_option_2,
                                 int zero_test, int method, double N, double M_y, double M_z,
                                 double V_y, double V_z, double T_t, double T_w, double B,
                                 const Member_Check_Slots& slots, FILE* doc, int level);
