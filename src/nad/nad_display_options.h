// The display options sheet "Darstellungsoptionen": the user may show every
// annex rule, or the rules as one program of the application table shows
// them, whichever program is running.
#pragma once

// Runs the sheet on the application table: the choice between all rules and
// one entry of the table, applied only on "ok". 1 when confirmed, 0 when
// cancelled (the cancel button, the break key or the end of the events), and
// 0 without a sheet in refresh mode or without an open screen.
int NAD_Display_Options_Sheet();

// Forgets the sheet's remembered centre (tests).
void NAD_Display_Options_Reset();
