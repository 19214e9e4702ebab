// Calls of the all-parts printouts into the printouts of the EN 1990, EN 1992,
// EN 1995, EN 1996 and EN 1999 parts, whose records are not built yet (those
// parts are kept as their file text). Each seam names the function that takes
// its place; until then it writes nothing and returns 0, as the printouts do
// when the part's record cannot be had.
#pragma once

#include <cstdio>

// NAD_EC0_Print: the load-factor tables of the EN 1990 record.
int NAD_Seam_EC0_Print(FILE* printout);
// NAD_Print_Selected_EC2: the EN 1992 printout.
void NAD_Seam_Print_Selected_EC2(FILE* printout);
// NAD_Ec5_Print: the EN 1995 printout.
void NAD_Seam_Ec5_Print(FILE* printout);
// NAD_Ec6_Print: the EN 1996 printout.
void NAD_Seam_Ec6_Print(FILE* printout);
// NAD_EC9_Print: the EN 1999 printout table.
int NAD_Seam_EC9_Print(FILE* printout);
