// The error list of a check: messages collected as the rows of a printout
// table, copied into the printout behind a bold line saying that the check
// cannot be carried out; the one-line message boxes of read, write and data
// errors; «»-quoted values of data files.
#pragma once

#include <cstdio>

// Message boxes "Lesefehler !!!", "Schreibfehler !!!", "Datenfehler !!!";
// return 101, 102, 103.
int Message_Read_Error();
int Message_Write_Error();
int Message_Data_Error();
// A message box with the text.
void Message_One_Line(const char* text);

// Opens the base path followed by the suffix with "w+" and writes the table
// header; the file, or null when it cannot be opened.
FILE* Begin_Error_Table(const char* suffix);
// Writes " text\n" when file is not null; returns code.
int Add_Error_Line(FILE* file, int code, const char* text);
// Once per run: the host's table colours with both backgrounds the colour
// nearest to RGB (240, 240, 240) and the button face BUTTON_CI.
void Set_Error_Table_Colours();
// Ends the table in the file, reads it back from the start and shows it in
// the host's table viewer titled "Fehlermeldungen" until the user closes it.
// Nothing for a null file.
void Show_Error_List(FILE* file);

// Rewinds source and copies its lines (up to 199 characters each) to
// destination, then "#END_OF_TEXT\n"; 1 when either is null, else 0.
int Copy_Text_Block(FILE* destination, FILE* source);
// Writes the bold "cannot be carried out" line and "#END_OF_TEXT\n", then,
// with a source, its lines and another end mark; 1 for a null destination.
int Copy_Check_Failed_Text(FILE* destination, FILE* source);

// Opens the position's printout for writing and starts a contents entry:
// "#NEWPAGE\n" unless no_page_break is set, the flags 896 and the layout
// 4115, "#CONTENTS\n" and " POS. number: title\n"; the open file, to be
// closed with Frame_Close_Printout_File (which puts it in place), or null when the
// printout cannot be opened.
FILE* Print_Contents_Entry(const char* number, const char* title, int no_page_break);
// Paints a page picture over the page area: the picture name + ".BMP" of
// the private data folder when it exists, else the host's RPC drawing of
// name + ".RPC" with (a, b); the name in grey at the bottom right.
void Show_Page_Picture(const char* name, int a, int b);

// Reads " «%100[^»]»" into buffer (at least 101 bytes); 0 when read, 1
// otherwise or for null arguments. Unlike Read_Guillemet_String and
// Read_Quoted_String it fails on an empty «» and keeps at most 100
// characters, leaving the rest of a longer text unread.
int Read_Quoted_Value(FILE* file, char* buffer);
// Writes "«text»\n"; 1 for null arguments or a failed write, else 0.
int Write_Quoted_Value(FILE* file, const char* text);
