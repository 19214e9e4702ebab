// The older DIN weld module's own input sheets: the load sheet of the
// working record and the two material sheets of user-defined grade values,
// with the grade pickers' list helpers. No command of this program opens
// them. Each is modal, keeps its own remembered centre for the run and
// changes nothing but on OK.
#pragma once

#include "weld/din/din_weld_state.h"

// The grade choices and user values that the grade sheets edit, in the
// record's single precision.
struct Din_Grade_Block {
    int   code_switch;               // 0 DIN 18800, 1 EC 3
    int   profile_grade, weld_grade; // 5 .. 13, kDin_User_Grade for user values
    float profile_user_e, profile_user_fy, profile_user_fy_40; // N/mm²
    float weld_user_e, weld_user_fy, weld_user_alpha_w;        // N/mm², -
};
Din_Grade_Block Din_Grade_Block_Of(const Din_Weld_State& state);
void            Din_Store_Grade_Block(Din_Weld_State* state, const Din_Grade_Block& block);
// The profile grade's values from the steel-connection tools' grade table
// (Steel_Tools_Grade_Values): for its grades 0 .. 4 E, f_y and f_y (t > 40)
// into the profile's values of the block, 0; for every other grade (the
// sheet's 5 .. 14 among them) the block stays as it is, 1.
int Din_Grade_Block_Values(Din_Grade_Block* block);

// The load sheet's picture of a shape (0 .. 7), null for any other.
const char* Din_Load_Sheet_Picture(int shape);
// "Belastung": the shape's picture, gamma_M and the forces of the record (M_x only for the
// all-round weld of the hollow section, tube, flat and round bar; otherwise
// shown as 0, inactive and kept), the contact share in steps of 5 within
// 0 .. 100 %. 1 OK, 0 cancel (also without a screen and in refresh mode).
int Din_Belastung_Sheet(Din_Weld_State* state);
// "STAHLSORTE": the design rules (DIN 18800 or EC 3) and the grades of
// profile and welds, "benutzerdefiniert" switching to the user values, whose
// material sheets edit this sheet's copies. OK stores all (under EC 3 the
// weld grade is the profile's) after Din_Grade_Block_Values; cancel keeps the
// record as it was. The annex button (EC 3 only) runs the annex selection. 1 OK, 0 cancel.
int Din_Stahlsorte_Sheet(Din_Weld_State* state);
// The annex selection of the grade sheet's annex button: the national annex's
// selection sheet (NAD_Run_Selection_Sheet) from the start; a test may put
// another in its place, null puts the sheet back.
void Set_Din_Annex_Selection(void (*selection)());
void (*Din_Annex_Selection())();

// "Materialdaten fuer Trägerprofil": E, f_y and f_y (t>40) of the profile's
// user grade into the block on OK. 1 OK, 0 cancel.
int Din_Profile_Grade_Sheet(Din_Grade_Block* block);
// "Materialdaten fuer Schweißnähte": E, f_y and alpha_w of the welds' user
// grade into the block on OK. 1 OK, 0 cancel.
int Din_Weld_Grade_Sheet(Din_Grade_Block* block);

// Appends the names of grades 5 .. 13 to a picker list in black; the index
// 0 .. 8 of grade, 0 when it is none of them.
int Din_Fill_Grade_List(int list, int grade);
// 5 + index for 0 .. 8, else 5.
int Din_Grade_Of_List_Index(unsigned index);
