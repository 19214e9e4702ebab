// The state cells of the input fields of the sheet being built: one int per
// field, 1 (editable) or 0 (locked). A builder hands the cell's address to the
// field widget as its enable cell and may lock or free the field later by
// writing the cell. A sheet of more than 1000 fields reuses the cells from 0.
#pragma once

inline constexpr int kField_State_Cells = 1000;

struct Field_State_Pool {
    int cell[kField_State_Cells];
    int position; // the cell handed out last; -1 when none
};

// The one pool of the program.
Field_State_Pool& Sheet_Field_States();

// Every cell 0 and the position -1.
void Reset_Sheet_Field_States();

// Advances the position by one (999 wraps to 0), writes the state into that
// cell and returns its address.
int* Take_Sheet_Field_State(int state);
