// The design run: verifies the connection of a record for every load
// combination on a working copy and, with an open printout, writes the whole
// verification into it (title, input protocol with the scaled sketch, one
// chapter per load combination, the result table, the final result, the
// national-annex values, the codes and one load combination in detail). The
// utilisations go back into the record's result rows.
#pragma once

#include <cstdio>

#include "model/weld_component.h"

// Level of the numbered headings that the check drivers write inside a
// load-combination chapter.
extern int Chapter_Level;

// Refreshes the record's partial factors, prepares its weld layout, drops the
// load combinations without forces, checks every remaining one and replaces
// the record's results (one row per load combination: U_section, U_ct,
// U_weld; 0 not checked, -1 not computable, as is every combination whose
// forces or checked values are not all finite numbers), max_util,
// max_ct_util, max_lk (-1 none) and failed. A null printout is a silent run. Leaves no paragraph
// open. Nothing for a null record.
void Weld_Design_Run(Weld_Component* r, FILE* printout);

// ---- The DIN 18800 route ----

// The verification of design code 1 for one load combination: writes the
// row's U_section and U_weld; 0 on success, nonzero on failure. The route of
// weld/din (Din_Weld_Route) from the start; a test may put another in its
// place. Empty: the chapter says that the route is not available and the
// combination is not computable.
using Din_Weld_Route_Fn = int (*)(Weld_Component* w, Weld_Lk_Result* row, FILE* printout);
// Installs the route; null empties it.
void              Set_Din_Weld_Route(Din_Weld_Route_Fn route);
Din_Weld_Route_Fn Get_Din_Weld_Route();
