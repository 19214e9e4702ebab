// The module settings that the section design check reads: the constant C
// of the aluminium equivalent-stress limit, the symbol switch of the check
// printouts, and the computation model handed to the set-up of the
// computing section (4096 automatic, resolved by Section_Model_For).
#pragma once

// C of EN 1999-1-1 6.2.1(5), 1.2 at start.
double Get_Elastic_Constant_C();
// Stores x when x > 0, else 1.2; returns the previous C.
double Set_Elastic_Constant_C(double x);

// Bit 0 set: the Eurocode symbols for the DIN route as well; 0 at start.
int Get_Symbol_Switch();
// Stores the switch; returns the previous one.
int Set_Symbol_Switch(int value);

// The automatic computation model.
constexpr int kSection_Model_Automatic = 4096;

// The computation model, 4096 at start.
int Get_Section_Computation_Model();
// Stores the model; a different one makes the next set-up compute again.
// Returns the previous model.
int Set_Section_Computation_Model(int model);

// All three back to their start values (tests).
void Reset_Design_Check_Settings();
