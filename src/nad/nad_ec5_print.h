// The printout of the active set's EN 1995-1-1 timber values, and the nine
// display rules that the printout and the EN 1995 sheet share.
#pragma once

#include <cstdio>

// Sets the nine rules (0 the sheet's heading, the lateral-torsional-buckling
// factor and the two-column printout; 1 material partial factors; 2 k_mod;
// 3 k_def; 4 deflection limits; 5 k_cr; 6 the w_net,fin combination; 7 the
// annex table; 8 k_shape): from the EN 1995 mask when the running program
// has masks or is not in the application table, else by its number (73 to
// 76 the annex table only; 220 without the annex table and k_shape; 242
// without the annex table; every other number all).
void NAD_Ec5_Rule_Flags();
// Rule i as the last NAD_Ec5_Rule_Flags left it; 0 outside 0 to 8.
int NAD_Ec5_Rule(int i);

// Writes the printout of the active set's record into the open ZOZ document:
// the head, the tables of the rules that are set, and the annex table. It
// ends with margins 0, 0 and the deepest position forgotten, so that what
// follows starts at the left margin. Nothing for a null printout or when the
// record cannot be had.
void NAD_Ec5_Print(FILE* printout);
