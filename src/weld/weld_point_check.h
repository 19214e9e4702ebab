// The weld of a section imported from the cross-section program: an
// all-round weld along its outline, checked at the stress check points of
// the section as one weld each.
#pragma once

#include <cstdio>

#include "weld/weld_group.h"

// One point: a weld of throat a on a plate of thickness t2 under the weld
// stress sigma_w = sqrt(sigma_x² + 3 tau²) (N/mm²), plate 1 the record's end
// plate, plate 2 of material2. The check takes the simplified path with the
// given weld stress (load mode 2, sigma_w,Ed = sigma_w) for either method:
// the point has no forces of its own. printout and level go to the
// single-weld check. 0 when the check ran without failure or there was
// nothing to check (null record, sigma_w or a below 0.001); 1 when t2 is
// below 0.001 or the check failed. U_max of the record becomes the point's
// utilisation when that is larger.
int Check_Weld_At_Point(Weld_Group* rec, double a, double t2, double sigma_w,
                        const Material_Data* material2, FILE* printout, int level);
