// How the run talks to its user: the start-up's refresh switch and the host's
// message box, which in refresh mode writes to standard error instead.
#pragma once

// Refresh_Mode of the start-up: 1 when the program runs with "-refresh".
int  Frame_Refresh_Mode();
void Frame_Set_Refresh_Mode(int on);

// PrintMessage of the host's user-interface layer: shows the text and waits
// for acknowledgement; in refresh mode the text goes to standard error.
void Frame_Print_Message(const char* text);

// One text on standard error and a line end: the program's CP850 bytes as
// UTF-8, which the terminal and the host's log read.
void Frame_Error_Line(const char* text);

// A warning the run's log must keep: one line on standard error in every mode,
// and outside refresh mode the box as well.
void Frame_Print_Warning(const char* text);
