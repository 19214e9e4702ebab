// The check of one weld to EN 1993-1-8 4.5: the preliminary geometry checks,
// the verification by weld kind (fillet welds at both sides of an inclined
// joint, slot welds, butt welds, plug welds with their effective area), the
// required throat through a packing plate, and the maximum utilisation with
// the verdict.
#pragma once

#include <cstdio>

#include "weld/weld_seam.h"

// Checks the seam; its results (status, stresses, strengths, F_w,Ed, F_w,Rd,
// A_w, a_erf, U) are cleared first. 1 when the weld cannot be verified (the
// geometry check failed or a check reported an error; U is then -1), else 0
// (a failed check then shows in status bit 0 and U > 1; a throat below the
// one required through a packing plate counts with U = a_erf / a; a weld that
// got no strength check is WELD_STATUS_NOT_VERIFIED, and its summary ends
// "Nachweis wird nicht geführt" unless a check failed). Printout null: no
// text; level 0 results only, 1 short, 2 and more the full derivation. The
// message flag lets the geometry check show its failures in message boxes;
// the label is the subscript of U.
int Check_Weld_Seam(Weld_Seam* s, FILE* printout, int level, int message_flag, const char* label);

// The resistance per length alone: F_w,Rd of the simplified method for a
// fillet or partial-penetration butt weld, of a fully penetrated butt weld
// otherwise; nothing for the other kinds (0). Returns the resistance
// operation's result (nonzero on a negative or undetermined resistance).
int Weld_Resistance_Only(Weld_Seam* s, FILE* printout, int level);
