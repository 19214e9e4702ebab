// The checks of one load combination as the design run drives them: the
// member's cross-section under the combination's forces, the welds of the
// connection (as a weld group, or point by point along the outline of an
// imported section), and the summary table of all load combinations at the
// tabular print level. All work on the design run's working copy; the forces
// come from the combination's result row (N, Nmm) and the utilisations go
// back into it (-1: not computable).
#pragma once

#include <cstdio>

#include "model/weld_component.h"
#include "weld/weld_group.h"
#include "weld/weld_group_design.h"

// ---- Cross-section checks ----

// The two cross-section checks of one load combination: the program's own
// from the start (Program_Section_Checks of section_check_adapters.h); a test
// may put others in their place. Both empty: the driver says that the
// cross-section check is not available and counts the combination as not
// computable.
struct Section_Check_Services {
    // Closed-form plastic check of standard shapes (EN 1993-1-1 6.2): forces
    // N, My, Mz, Vy, Vz, Mx in N and Nmm; the section and c/t utilisation.
    // 0 valid, 1 not computable, 2 the closed form does not apply.
    int (*check_section_plastic)(Profil* profil, double gamma_M0, const double forces[6],
                                 double* U_section, double* U_ct, FILE* printout,
                                 int level) = nullptr;
    // General check: method 0 elastic, 3 plastic by the partial internal
    // forces method; forces N, My, Mz, Vy, Vz, Mx in kN and kNm; seven result
    // slots (the second the section, the third the c/t utilisation). Flags:
    // 0x100 a result, 0x8000 not computable, 0x4000 a plastic result stands,
    // 0x80000 the grade does not allow the check.
    int (*check_section)(Profil* profil, double gamma, int method, const double forces[6],
                         double results[7], FILE* printout, int level) = nullptr;
};
// Installs the checks (copied); null empties both.
void                          Set_Section_Check_Services(const Section_Check_Services* services);
const Section_Check_Services& Get_Section_Check_Services();

inline constexpr int kSection_Flag_Result = 0x100;
inline constexpr int kSection_Flag_Not_Computable = 0x8000;
inline constexpr int kSection_Flag_Plastic_Stands = 0x4000;
inline constexpr int kSection_Flag_Grade_Refused = 0x80000;

// ---- Drivers ----

// The cross-section check of the row's forces under the heading
// "Querschnittsnachweis"; U_section and U_ct into the row, unrounded. 0 done
// or nothing to check; 1 not computable; 2 not computable and the trimmed
// profile name has exactly 14 characters.
int Design_Lk_Section_Check(Weld_Component* w, Weld_Lk_Result* row, FILE* printout, int level);

// The weld check of the row's forces under the heading "Nachweis der
// Schweißnähte"; U_weld into the row. 0 done (or nothing to check), nonzero
// when the check was not possible. sections: the design run's store of the
// weld group's line cross-section, or null.
int Design_Lk_Weld_Check(Weld_Component* w, Weld_Lk_Result* row, FILE* printout, int level,
                         int sketches, int intermediate,
                         Weld_Group_Section_Store* sections = nullptr);

// The weld group of a parametrised or library profile as the weld driver
// hands it to the weld design: factors, plate, options, the row's forces and
// the weld slots of the profile type with their throats, lengths and numbers
// (with an all-round weld the slots are first refreshed from the profile into
// the working copy). The group's profile is a plain copy of the working
// copy's, valid while that lives.
void Design_Weld_Group_Setup(Weld_Component* w, const Weld_Lk_Result* row, Weld_Group* g);

// The governing point of the point-by-point weld check of an imported
// section. U is the point's utilisation, sigma_w its weld stress; *U_weld and
// *sigma_gov are the current maximum and the governing point's weld stress.
// true when the point becomes governing (*U_weld and *sigma_gov updated).
bool Weld_Point_Governs(double U, double sigma_w, double* U_weld, double* sigma_gov);

// The table of forces and utilisations of all load combinations; nothing
// without a printout.
void Print_Design_Summary_Table(const Weld_Component* w, FILE* printout);
