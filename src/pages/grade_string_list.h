// The steel grades of a list of ids as the entries of a sheet's string list.
#pragma once

#include "material/steel_grades.h"

// Appends the name of every id of ids, in order, to the prop-sheet string list
// in the host's black (user grades found by their number, an unknown grade
// and a built-in row beyond the table as "?????"); the last position whose id
// is preselect, 0 when there is none. Nothing for null ids or a count of 0 or
// less.
int Fill_Steel_Grade_Stringlist(int list, const Steel_Grade_Id* ids, int count,
                                Steel_Grade_Id preselect);
