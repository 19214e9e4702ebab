// Call of the all-parts printout into the printout of the EN 1995 part, which
// is not built yet. The seam names the function that takes its place; until
// then it writes nothing, as the printouts do when the part's record cannot
// be had.
#pragma once

#include <cstdio>

// NAD_Ec5_Print: the EN 1995 printout.
void NAD_Seam_Ec5_Print(FILE* printout);
