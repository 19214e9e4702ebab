// The DIN 18800 route's chapter of one load combination: the profile's
// dimensions, section values, stresses and ratios ("Stahlprofil") and the
// weld group's values, weld stresses, ratios, throat warnings and closing
// line ("Schweißnähte"), written line by line with printf formats.
#pragma once

#include <cstdio>
#include <string>

#include "weld/din/din_weld_state.h"

struct Profil;
struct Weld_Group;

// The ratios of the DIN 18800 chapter: Ratio_Exceeded decides, Ratio_Text
// with two decimals prints them (printout/ratio_text.h).

// The chapter: the profile part with section_check nonzero, then the weld
// part; with code_switch 1 their Eurocode 3 variants instead.
// flags->exceeded_count starts at 0 and counts the ratios printed above 1.
// Without a printout nothing is written. Returns section_check.
int Din_Print_Results(FILE* printout, const Din_Weld_State* state, Din_Check_Flags* flags,
                      int level, int section_check);
// " ╬b╬uStahlprofil" with dimensions, section values, stresses and three ratios.
void Din_Print_Profile_Results(FILE* printout, const Din_Weld_State* state, Din_Check_Flags* flags);
// " ╬b╬uSchweißnähte" with the weld group, its stresses, three ratios, the
// throat warnings and the closing line; a failed group stops after its
// values with the input-error lines.
void Din_Print_Weld_Results(FILE* printout, const Din_Weld_State* state, Din_Check_Flags* flags);
// The Eurocode 3 variants (code_switch 1, which only the grade sheet sets):
// the connection handed to the member cross-section check (Check_Section,
// elastic, gamma_M0 of the active annex set) and to the weld group design
// (Weld_Group_Design, directional method, gamma_M2 of the annex set), each
// part under its heading in a paragraph of its own ("Stahlprofil",
// "Schweißnähte"). print_level above 0 prints the checks' own steps, 0 the
// short lines of stresses and ratios. A part whose check cannot be carried
// out (a grade off the annex's material list, a profile that cannot be
// built, a force that is no number, no partial factor, a failed design)
// says so with the alarm markup. flags->exceeded_count counts every ratio
// above 1 and every check not carried out. Without a printout nothing is
// written and the counts are the same.
void Din_Section_Check_EC3(FILE* printout, const Din_Weld_State* state, Din_Check_Flags* flags,
                           int level);
void Din_Weld_Check_EC3(FILE* printout, const Din_Weld_State* state, Din_Check_Flags* flags);

// How the Eurocode variants' profile came out.
enum Din_EC3_Profile_Result : int {
    DIN_EC3_PROFILE_OK = 0,
    DIN_EC3_PROFILE_UNUSABLE = 1, // not in the profile table, or its values not computable
    DIN_EC3_GRADE_OFF_LIST = 2,   // the grade is not in the annex's material list
};
// The route's profile as a Profil: a rolled profile from the profile table by
// sketch_name (from_table 1), else parametrised from the working dimensions
// (Profil type by shape: 1 RHS 8, 2 U 12, 3 T 11, 4 angle 3, 5 tube 9, 6 flat
// 1, 7 round 2, otherwise I 4), in the grade of the annex's material list that
// profile_grade stands for; its values computed (findings into the printout
// when given). A Din_EC3_Profile_Result.
int Din_EC3_Profil(const Din_Weld_State* state, Profil* profile, FILE* printout);
// The weld group of the Eurocode weld variant: fillet welds by the
// directional method with their limits, the end plate (plate_t) in the
// profile's grade, end craters of crater_mode 1, the forces in N and Nmm
// (M_x only for the all-round weld), and the route's welds 1 .. 8 in the
// slots of the profile's type. An all-round weld, and the ring of tube and
// round bar, takes a_w (the ring of single welds a_1) on whole faces.
// 0, or 1 when the plate or its material fails its check (its findings into
// the printout when given), no gamma_M2 is there or the type has no weld
// slots.
int Din_EC3_Weld_Group(const Din_Weld_State* state, const Profil* profile, Weld_Group* group,
                       FILE* printout);
// The input part of the standalone printout of a position: profile, end
// plate (plate_t in cm, printed in mm), forces and the weld dimensions the
// check takes (the all-round throat a_design, single welds a and l).
void Din_Print_Input(FILE* printout, const Din_Weld_State* state);
