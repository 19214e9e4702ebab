// Calls of the markup helpers and the printout frame into parts of the program
// built elsewhere: the start-up's refresh switch and printout name and the
// host's message box, each naming the function that takes its place; the
// host's application number and the national annex's edition switch, which
// forward to their owners.
#pragma once

#include <cstdio>

// Refresh_Mode of the start-up: 1 when the program runs with "-refresh".
int  Frame_Refresh_Mode();
void Frame_Set_Refresh_Mode(int on);

// PrintMessage of the host's user-interface layer: shows the text and waits
// for acknowledgement; in refresh mode the text goes to standard error.
void Frame_Print_Message(const char* text);

// The edition of the national annex's citations: forwards to
// Set_Code_Edition_Flag and Get_Code_Edition_Flag.
void Frame_Set_Code_Edition_Flag(int flag);
int  Frame_Code_Edition_Flag();

// The host's edition number: CurOb_Application_Number (EC3_APPLICATION_NUMBER
// when it holds a number from 1 to 9999, else 150, the standard edition).
int Frame_Application_Number();

// The printout of the position: the component key followed by "_%02d.ZOZ"
// with the file id, as the start-up builds it (Position_File_Names and the
// base path). Set by the start-up; until then no printout can be opened.
void Frame_Set_Printout_Name(const char* key, int file_id);
// Opens the printout for writing; null when no name is set or it cannot be created.
FILE* Frame_Open_Printout_File();
