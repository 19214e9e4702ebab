// The sheets of the national-annex module on the host's prop sheets: the
// modal selection sheet "Nationale Anwendungsdokumente" (the catalogue with
// each set's flag, the active set highlighted, a button that starts the
// annex editor ANNEXPAD on the active set) and the "Warnung" sheet shown when
// an input file names a set that is not there. Both need an open screen; the
// seams of nad_host.h call them only then.
#pragma once

#include <string>

// Runs the selection sheet: clicking an entry makes it the active name, OK
// activates it, cancel (or the end of the events) restores the name the
// sheet started with and activates that. The result of that activation.
int NAD_Selection_Sheet();

// Fills the list's view area: a clicked entry first becomes the active name;
// then one row per catalogue entry (the active one framed), each with its
// flag, its name (cut to 180 pixels) and a click area; the active row is
// scrolled into view.
void NAD_Selection_List(int area);

// Paint of a list row's flag: the flag picture of that cell at (x, y); the
// two middle values are kept for the host's paint callbacks and not used.
void NAD_Draw_List_Flag(int x, int y, int unused_a, int unused_b, int flag_index);

// The "Warnung" sheet: the given set was not found, the active one is used.
// 1 when the user presses the button that asks for the selection sheet,
// 0 when the sheet is left otherwise.
int NAD_Warning_Sheet(const char* given, const char* active);

// Ours: the name as a list row shows it: unchanged when it is at most
// max_width pixels wide in the sheet font, else cut at its end with "..."
// appended until it fits.
std::string NAD_Fit_List_Name(const std::string& name, int max_width);
