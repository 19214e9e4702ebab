// The shell's modal dialogs on the host's prop sheets: the end dialog
// "BEARBEITUNG BEENDEN" and the question / information dialog whose content a
// callback draws into a scrollable view area. Each dialog remembers its
// centre on the screen, so that it reopens where the user left it.
#pragma once

#include <cstdio>

// Draws the content of a question dialog into the view area from (x, *y) on
// and leaves the y of its last row in *y; data is the caller's.
using Query_Content_Fn = void (*)(int area, int x, int* y, void* data);

// The end dialog. 1 "speichern und beenden" (edition 166: "berechnen und
// speichern"), 2 "speichern ohne zu rechnen" (edition 166 only), 0 "beenden
// ohne zu speichern" (edition 166: "nicht speichern"), -1 when cancelled (the
// cancel button, the close box, Escape, or no screen event left).
int End_Editing_Dialog();

// The dialog "Nachfrage" (kind 0, 1: cancel and OK; kind 1 puts the pointer on
// OK; kind >= 2: cancel only) or "Info" (kind < 0: cancel only), with the
// content area width x height pixels (less on a small screen, with a slider
// then) and a help button when help is a topic. content (area, 20, &y with
// y = 20, data) is called at every turn; null draws nothing. 1 when closed
// with OK, else 0.
int Query_Dialog(int kind, int width, int height, const char* help, void* data,
                 Query_Content_Fn content);

// Query_Dialog without help topic and user data, for callers whose content
// takes no data.
int Query_Dialog_Plain(int kind, int width, int height, void (*content)(int area, int x, int* y));

// Asks in a yes/no box titled title whether the data in question may be
// replaced: the lines, then the question. 1 only for "Ja"; "Nein", Escape,
// Enter and a run without a screen or without an answer keep the data (0).
int Confirm_Replace(const char* title, const char* const* lines, int count, const char* question);

// Ours: the dialog centres forgotten, as at program start (tests).
void Reset_Dialog_State();
// Ours: the remembered centres; false before the first opening.
bool End_Dialog_Centre(int* x, int* y);
bool Query_Dialog_Centre(int* x, int* y);

// ---- The position's export-information file (base path, "_NN", ".EXP"), to
// which every host import of internal forces appends a protocol block ----

// remove set: the file is deleted and the result is null. Otherwise the file
// opened for reading (read set) or appending ("a+"); null when it cannot be.
FILE* Open_Export_Info_File(int remove, int read);
// The pieces that fgets delivers with a 200-byte buffer (a line up to 199
// characters counts once, a longer one once per 199 characters); 0 without
// the file.
int Count_Export_Info_Lines();
// Content of the information dialog: the heading "Schnittgrößenimport:
// Informationen zum exportierenden Bauteil:" at (x, *y), then the pieces, each
// without its line end, 22 + 18 k pixels below; *y is left on the row after
// the last piece. Without the file nothing is drawn and *y stays. data is not
// used.
void Draw_Export_Info(int area, int x, int* y, void* data);
