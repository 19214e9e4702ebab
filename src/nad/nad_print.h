// The parameter printouts of all parts of the active national-annex set, each
// written only when its part has rules to show.
#pragma once

#include <cstdio>

// The EN 1990 load-factor printout when any part has a rule to show; its
// result, else 0.
int NAD_Print_EC0_If_Any_Rule(FILE* printout);

// The printouts of EN 1992, EN 1993, EN 1995, EN 1996 and EN 1999 in this
// order, each when its rule count is nonzero (EN 1996 has none, so it is never
// written); the result of the EN 1999 printout when it is written, else 0.
int NAD_Print_All_Parts(FILE* printout);
