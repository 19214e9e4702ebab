// The host's short editors: one line of text or a number edited in place on
// top of a field, in the fixed-pitch font (8 pixels a character). The editor
// box spans from (x + 2, y + 1) to 6 pixels right of the text, 19 pixels
// high; the text starts at x + 8 on the baseline y + 14, where the callers'
// fields show their values.
//
// The text starts selected, so that the first key typed replaces it; a click
// into the selected text places the cursor, Ctrl+A or a double click selects
// it all again. Keys: characters replace the selection or insert at the
// cursor; Backspace and Del delete; Left, Right, Home and End move; Tab,
// Enter, Up and Down accept the text and mean "on to the next field" (the
// editor returns nonzero); Esc leaves the value as it was (0); a press
// outside the box accepts the text and returns 0 (the press stays for the
// caller: the left button is still down). The key that ended the edit is
// left in LAST_SHEET_EDIT_KEY (0 for the mouse). Without a screen, or when
// the event script ends, nothing is edited and 0 returned.
//
// A number editor accepts only a number within its range: any other text is
// refused, whichever key or press would end the edit. Then the box is framed
// in red, a message below it says why, the text is selected again and the
// edit goes on until the text is a number that fits or Esc gives up; a press
// outside the box while it is refused is taken by the editor.
#pragma once

#include <string>

// Edits *value shown with the printf format. The text is read as a number in
// the C locale with ',' taken as the decimal point (digits, signs, the point
// and an exponent only); any other text is refused, and so is a value that is
// not finite.
int Short_Edit_Float(int x, int y, const char* format, double* value);

// Ours: the same, refusing also a value below minimum or above maximum.
int Short_Edit_Number(int x, int y, const char* format, double* value, double minimum,
                      double maximum);

// Edits the CP850 text in buffer (which holds at least edit_length + 1
// bytes) to at most edit_length characters; flag is kept.
int Short_Edit_Text(int x, int y, char* buffer, int edit_length, int flag);

// The next Short_Edit_Text shows display_length characters and scrolls the
// text sideways within them.
void Set_Short_Edit_Text_Scrollmode(int display_length);

// Ours: the text a number field shows for value with its printf format: the
// format's own text, with as many more decimals (at most 6 in all) as the
// value needs to be shown as it is, so that a field never shows a rounded
// value of what is used. A format other than one "%f" conversion is used as
// it is.
std::string Field_Number_Text(const char* format, double value);

// Ours: the message of a refused number text, empty when the text is a
// number within minimum .. maximum; the number in *value then (when given),
// rounded to the 6 decimals a field shows at most.
std::string Number_Text_Problem(const std::string& text, double minimum, double maximum,
                                double* value);
