/*
 * Turns an array of grade ids into string-list entries, so the returned position, counted within
 * ids, matches the list when it started empty.
 */
#include "pages/grade_string_list.h"

#include "host/gfx/colour.h"
#include "host/ui/prop_sheet.h"

int Fill_Steel_Grade_Stringlist(int list, const Steel_Grade_Id* ids, int count,
                                Steel_Grade_Id preselect) {
    if (!ids || count <= 0) return 0;
    int position = 0;
    for (int i = 0; i < count; ++i) {
        Fill_Stringlist_of_PS(list, Steel_Grade_Name(ids[i]), BLACK_CI);
        if (ids[i] == preselect) position = i;
    }
    return position;
}
