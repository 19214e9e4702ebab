// Loading of one weld on its effective throat area (EN 1993-1-8 4.5.3): the
// section forces of the weld turned into forces per length on the throat
// section, the stresses sigma_perp, tau_perp, tau_par of the directional
// method, and the resultant force per length of the simplified method; each
// prints its derivation at the given detail level (below 1 nothing but error
// lines, 1 one short line, 2 and more the full derivation).
#pragma once

#include <cstdio>

#include "weld/weld_seam.h"

// F_N,Ed = (T + B / l_eff) / l_eff,  F_Vs,Ed = S / l_eff,  F_Vp,Ed = Q / l_eff
// F_Ed(sigma_perp) = F_N,Ed sin(alpha) +- F_Vs,Ed cos(alpha)
// F_Ed(tau_perp)   = F_N,Ed cos(alpha) -+ F_Vs,Ed sin(alpha),  F_Ed(tau_par) = F_Vp,Ed
// with alpha = theta for a butt weld, theta / 2 otherwise   (EN 1993-1-8 4.5.3.1)
// The sense of F_Vs,Ed is the worse one by the directional method (the two
// welds of a pair see both); a fully penetrated butt weld takes
// T = |N| + 6 |M_p| / t_2, its extreme fibre.
// Writes the three forces per length (N/m). 0, or 1 when they cannot be
// formed (l_eff below 0.001 mm, or a lever arm of 0 under the moment that
// needs it); the forces are then 0.
int Weld_Throat_Forces(Weld_Seam* s, FILE* printout, int level);

// sigma_perp = |F_Ed(sigma_perp)| / a,  tau_perp = |F_Ed(tau_perp)| / a,
// tau_par = |F_Ed(tau_par)| / a   (EN 1993-1-8 4.5.3.2(3)); slot and plug
// welds carry no sigma_perp. Load mode 0 forms the forces first. 0, or 1 when
// the forces failed or a is below 0.001 mm under load (stresses 0).
int Weld_Throat_Stresses(Weld_Seam* s, FILE* printout, int level);

// F_w,Ed = sqrt(F_Ed(sigma_perp)^2 + F_Ed(tau_perp)^2 + F_Ed(tau_par)^2),
// sigma_w,Ed = F_w,Ed / a   (EN 1993-1-8 4.5.3.3); load mode 1 takes the
// given F_w,Ed, load mode 2 forms F_w,Ed = sigma_w,Ed a. 0, or 1 when the
// forces failed or a is below 0.001 mm under load (F_w,Ed 0).
int Weld_Resultant_Force(Weld_Seam* s, FILE* printout, int level);
