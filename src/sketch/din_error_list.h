// The DIN connection sketch's list of error and warning numbers, the icon
// that marks a non-empty list on the sketch's sheet, and the text lines of
// each number for the list's window (pages/din_error_window.h). Numbers
// below 1000 are errors, the others warnings.
#pragma once

// Notes a number in Din_Sketch: appended while the list holds fewer than
// 30; any number below 1000 sets errors_present.
void DIN_Error_Push(int number);

// The icon's image (Tree_View_Image), 0 none.
extern int Din_Error_Icon_Image;
// Activates and draws the icon at (x + 11, y + 7) when Din_Sketch's icon id
// is not negative and the list is not empty.
void DIN_Error_Button_Show(int x, int y);

// The lines of a number: the text of column 10 (emphasised unless
// emphasised is 0), that of column 160 (null none) and whether it is blue
// (else black). Unknown numbers say "keine gültige Fehlernummer:" in blue.
struct Din_Error_Line {
    const char* first;
    const char* second;
    int         emphasised, blue;
};
Din_Error_Line Din_Error_Text(int number);
