// Detailing rules of a weld before its strength is verified (EN 1993-1-8 4.3
// and 4.5.1, and the German annex where the active annex asks for it): the
// effective length, the length below which a weld carries no load, the
// minimum plate thicknesses, the throat limits of fillet and partial-
// penetration butt welds, the hole rules of slot and plug welds, and the
// preliminary checks of one seam. Recommended rules only warn (violet
// "EC 3-Bedingung !!" and the pending rule note); the others fail the check.
#pragma once

#include <cstdio>

#include "weld/weld_seam.h"

// l_eff = 2 (l - d) for a slot, l for a plug, l_w - 2 a for a fillet weld
// with end craters, l_w otherwise (EN 1993-1-8 4.5.1); mm. Prints its line
// when a printout is given.
double Weld_Effective_Length(const Weld_Geometry* g, FILE* printout);

// A fillet or partial-penetration butt weld with l_eff < max(30 mm, 6 a)
// carries no load (EN 1993-1-8 4.5.1(2)); 1 then, else 0 (also for every
// other weld).
int Weld_Check_Effective_Length(int kind, int full_penetration, double a, double l_eff,
                                FILE* printout, const char* label, int verbose);

// Minimum plate thickness 4 mm (3 mm in the newer edition; hollow sections
// 2.5 / 1.5 mm), fillet angle 60..120°, a >= 3 mm (EN 1993-1-8 4.5.2(2)) or
// the German annex's sqrt(t_max) - 0.5 and 5 mm from 30 mm, a <= 0.7 t_min,
// the throat of a partial-penetration butt weld, the slot and plug hole
// lengths; sets f_u_FM from the filler class. 1 when a failing rule is
// broken, else 0; a null geometry gives 0. May change theta, the hole length
// and f_u_FM.
int Weld_Check_Constructive_Limits(Weld_Geometry* g, double t_1, double t_2, int one_sided,
                                   int hollow, FILE* printout, int message_flag, const char* label,
                                   int verbose);

// The preliminary checks of one seam: the penetration depth of fillet welds,
// the constructive limits and plate checks (unless option 0x04), the hole
// diameter and thickness rules of slot and plug welds (which carry shear
// forces only: N and the moments are set to 0; given forces per length or
// stresses are kept), l_eff into the seam and the effective-length rule.
// 1 when a plate, a limit or a slot or plug rule fails (a plate check that is
// not available fails too), else 0.
int Weld_Check_Geometry(Weld_Seam* s, FILE* printout, int message_flag, int verbose);
