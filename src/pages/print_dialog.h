// The dialog "Ausdrucksteuerung" on the host's prop sheets: the print control
// of a component edited in place (check boxes and radio buttons bound to the
// record's fields, number fields for the scale, the detailed combination and
// the tolerance, the remarks button that opens the remarks editor).
#pragma once

#include "model/print_control.h"

// Runs the modal dialog on the record; every change takes effect at once and
// both closing buttons keep them. On leaving, detail is stored from the
// dialog's choice. Returns 0 (also for a null record).
int Print_Settings_Dialog(ZozProps* z);

// Draws the dialog's content for the record into the screen rectangle of its
// view area (x1, y1)-(x2, y2), positions relative to (x1, y1).
void Draw_Print_Settings(const ZozProps* z, int x1, int y1, int x2, int y2);

// Ours: what a press at (x, y), relative to the view area, does to the record
// and the dialog state: toggles a check box, picks a radio button or presses
// the remarks button. 1 when something changed, else 0.
int Print_Settings_Press(ZozProps* z, int x, int y);
