// The window "Fehlermeldungen und Warnungen" of the DIN connection sketch's
// error and warning list (sketch/din_error_list.h): one row per noted
// number, waiting until the user closes it.
#pragma once

// Shows the list of Din_Sketch centred on the screen and waits for OK.
void DIN_Error_Window();

// The rows of the list in the view area: entry i at y = 25 + 18 i, its
// first text at x = 10, its second at x = 160.
void Din_Error_Rows(int area);
