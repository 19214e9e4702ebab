// The host's short editors: one line of text or a number edited in place on
// top of a field, in the fixed-pitch font (8 pixels a character). The editor
// box spans from (x + 2, y + 1) to 6 pixels right of the text, 19 pixels
// high; the text starts at x + 8 on the baseline y + 14, where the callers'
// fields show their values.
//
// Keys: characters insert at the cursor; Backspace and Del delete; Left,
// Right, Home and End move; Tab, Enter, Up and Down accept the text and mean
// "on to the next field" (the editor returns nonzero); Esc leaves the value
// as it was (0); a press outside the box accepts the text and returns 0 (the
// press stays for the caller: the left button is still down). The key that
// ended the edit is left in LAST_SHEET_EDIT_KEY (0 for the mouse). Without a
// screen, or when the event script ends, nothing is edited and 0 returned.
#pragma once

// Edits *value shown with the printf format. The text is read as a number in
// the C locale with ',' taken as the decimal point; a text that is not a
// whole number (empty, or with anything behind the number) leaves *value
// unchanged. In the top sheet's automatic mode (Set_Prop_Sheet_Edit_Float_
// Auto_Mode) the text starts selected, so that typing replaces it.
int Short_Edit_Float(int x, int y, const char* format, double* value);

// Edits the CP850 text in buffer (which holds at least edit_length + 1
// bytes) to at most edit_length characters; flag is kept.
int Short_Edit_Text(int x, int y, char* buffer, int edit_length, int flag);

// The next Short_Edit_Text shows display_length characters and scrolls the
// text sideways within them.
void Set_Short_Edit_Text_Scrollmode(int display_length);
