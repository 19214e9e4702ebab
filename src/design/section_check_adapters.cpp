#include "design/section_check_adapters.h"

#include "sectioncheck/member_section_check.h"
#include "sectioncheck/section_plastic.h"

namespace {

// The driver reads the member check's word by its own names.
static_assert(kSection_Flag_Result == static_cast<int>(kMember_Verified));
static_assert(kSection_Flag_Plastic_Stands == static_cast<int>(kMember_Plastic));
static_assert(kSection_Flag_Not_Computable == static_cast<int>(kMember_CT_Failed));
static_assert(kSection_Flag_Grade_Refused == static_cast<int>(kMember_Grade_Differs));

// forces N, My, Mz, Vy, Vz, Mx in N and Nmm; no warping torsion, no bimoment.
int Plastic_Adapter(Profil* profil, double gamma_M0, const double forces[6], double* U_section,
                    double* U_ct, FILE* printout, int level) {
    double u_max = 0;
    return Check_Section_Plastic(profil, gamma_M0, 0, 0, 1, forces[0], forces[1], forces[2],
                                 forces[3], forces[4], forces[5], 0, 0, &u_max, U_section, U_ct,
                                 printout, level);
}

// forces N, My, Mz, Vy, Vz, Mx in kN and kNm; seven slots, no limit value.
int Member_Adapter(Profil* profil, double gamma, int method, const double forces[6],
                   double results[7], FILE* printout, int level) {
    Member_Check_Slots s;
    s.u_max = &results[0];
    s.u = &results[1];
    s.u_ct = &results[2];
    s.sigma_max = &results[3];
    s.sigma_min = &results[4];
    s.tau = &results[5];
    s.sigma_v = &results[6];
    return static_cast<int>(Check_Section(profil, gamma, 0, 0, 1, method, forces[0], forces[1],
                                          forces[2], forces[3], forces[4], forces[5], 0, 0, s,
                                          printout, level));
}

} // namespace

Section_Check_Services Program_Section_Checks() {
    Section_Check_Services s;
    s.check_section_plastic = Plastic_Adapter;
    s.check_section = Member_Adapter;
    return s;
}
