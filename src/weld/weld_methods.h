// Whether one weld carries its loading: the directional method of
// EN 1993-1-8 4.5.3.2 and the simplified method of 4.5.3.3 for fillet, slot
// and partial-penetration butt welds, and the check of a butt weld. Both print
// their derivation and utilisation lines and keep the largest utilisation in
// the seam's U, as computed (any value above 1 fails; 1000 when the stresses
// or forces could not be computed).
#pragma once

#include <cstdio>

#include "weld/weld_seam.h"

// Option 0x08, directional method:
//   sigma_w,Ed = sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2)) <= f_u / (beta_w gamma_M2)
//   sigma_perp <= 0.9 f_u / gamma_M2                      (EN 1993-1-8 4.5.3.2(6))
// otherwise the simplified method:
//   F_w,Ed <= F_w,Rd = f_vw,d a                           (EN 1993-1-8 4.5.3.3)
// The label is the subscript of U. 1 on an error (stresses, forces or a
// strength not computable, a negative resistance or design force, a zero
// resistance under load), else 0; a zero resistance without load is no check
// either and marks the seam not verified (WELD_STATUS_NOT_VERIFIED).
int Weld_Directional_Check(Weld_Seam* s, FILE* printout, int level, const char* label);

// A fully penetrated butt weld, or one whose throat is the penetrated
// thickness (t/2 from both sides, t from one), against the resistance of the
// weaker part joined (Weld_Butt_Resistance) with the throat taken as t; any
// other butt weld by
// Weld_Directional_Check. t is t_2, or min(t_1, t_2) for an in-line joint.
// Under section forces the load is t sqrt(sigma_perp^2 + 3 (tau_perp^2 +
// tau_par^2)) by either method; given stresses or forces per length are
// taken as the method reads them. Results as Weld_Directional_Check (also
// for a given design force below 0); a is restored.
int Weld_Butt_Check(Weld_Seam* s, FILE* printout, int level, const char* label);
