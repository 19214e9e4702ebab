// The forces page (edit state 4): the unit list, the import buttons and the
// load-combination table (load_table.h).
#pragma once

// Builds the page into the view area from (x1, y1); ask tells, once per run,
// whether the host's force-selection tool is there (null: it is not).
void Draw_Forces_Page_With(int area, int x1, int y1, int (*ask)());
// The tool asked again at the next build, the load table released (tests).
void Reset_Forces_Page();
