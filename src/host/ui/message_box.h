// The host's message boxes. A box is built line by line (Init_Message, one
// Fill_Message per line, optionally a title and a symbol) and then shown:
// Draw_Message waits for the acknowledgement, Answer_is_Yes for a yes or no,
// Show_Message leaves the box on the screen without waiting until
// Quit_Message removes it. PrintMessage shows one formatted text.
//
// The waiting boxes are modal sheets over everything: "OK" (Enter or Esc),
// "Ja" / "Nein" (j, n, Enter for the default answer, Esc for no). While one
// waits, the desktop's close request is not passed on.
//
// Without a window nothing waits and nothing is lost: with no screen open
// (the refresh road), and on the headless screen when the event script gives
// no answer (it ends while the box waits), the box's title and lines go to
// standard error, an acknowledgement counts as given (1) and a question is
// answered no (0).
#pragma once

// Starts a new box: no lines, no title, no symbol.
void Init_Message();
// Appends a CP850 line (null appends an empty one).
void Fill_Message(const char* line);
// The box's title (CP850; null or empty: none).
void Set_Message_Title(const char* title);
// The box's symbol: 0 none, 1 information, 2 warning, 3 question, 4 an
// hourglass. flag, a and b are kept (4 with 10, 10 asks for a waiting notice
// without buttons, which is what Show_Message shows anyway).
void Set_Message_Symbol(int symbol, int flag, int a, int b);

// Shows the box with an OK button and waits; 1.
int Draw_Message();
// Shows the box with "Ja" and "Nein" and waits; nonzero for yes. With flag
// nonzero Enter answers yes, else no.
int Answer_is_Yes(int flag);
// Shows the box without buttons and returns at once; it stays on the screen
// (also while the program waits for a tool) until Quit_Message. A box still
// shown is removed first.
void Show_Message();
// Removes the box of Show_Message and puts back the screen beneath.
void Quit_Message();
// Ours: the screen rows of line (from 0) of the box that Show_Message shows,
// across the whole box; false while none is shown or for a line it lacks.
bool Shown_Message_Line_Rect(int line, int* x1, int* y1, int* x2, int* y2);

// Formats (printf rules, at most 2047 characters; '\n' separates lines) and
// shows the text as an acknowledgement box; 1.
int PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with a finished text: '%' in it is shown as it stands.
int PrintMessageText(const char* text);

// Ours: a message of the printout viewer (UTF-8, '\n' separates lines) as an
// acknowledgement box with the warning symbol, or on standard error without a
// window: the sink that the interactive program gives Viewer_Set_Message_Sink
// (host/viewer/quick_zoz.h), so that a failed preview or print shows in the
// window.
void Viewer_Message_Box(const char* utf8_text);
