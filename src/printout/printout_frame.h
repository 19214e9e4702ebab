// The frame of a position's printout: opening the ZOZ document with its
// contents line and the program's version header at the top right, closing
// it, and the small writers the design run and the check printouts use inside
// it: a picture block of a symbol file, inline list items and fixed-width
// number cells of the result tables. Also a plain file copy and the folder of
// a path.
#pragma once

#include <cstdio>

// Opens the position's printout for writing and starts it: headings reset
// (unnumbered when asked), a page break unless keep_page, reserve_cm kept
// free, the contents line " POS. number: title", and the version header 12 cm
// from the left margin when the program folder has a VERSION file. Null when
// the printout cannot be created.
FILE* Open_Printout(const char* number, const char* title, int keep_page, double reserve_cm,
                    int unnumbered);
// Ends the open paragraph, closes the file and puts it in place of the old
// printout (Frame_Close_Printout_File): 0; 1 when it could not be written,
// the old printout then kept. Null gives 1.
int Close_Printout(FILE* file);

// A graphic block placing the symbol file name.ocm of the host's font folder
// in a box of width x height cm; nothing for width below 1 cm, height below
// 0.5 cm or no name.
void Print_Picture_Block(FILE* file, const char* name, double width_cm, double height_cm);
// An item of an inline list: ";  " before it, or a line break before every
// per_line-th item (per_line <= 0 counts as 3). The text is written as it is.
void Print_List_Item(FILE* file, int index, int per_line, const char* text);

// The folder of the full path of the name, ending in '/'; static text, empty
// for null or a full path of more than 260 characters.
const char* Path_Folder(const char* path);

// The utilisation cell of the result tables: " %7.3lf" for reference < -1.1;
// otherwise a value above 1.001 in red, underlined when within 0.0001 of the
// reference, "   ---  " for about 0 and a red "  Fehler" for a value below 0.
void Print_Number_Cell(FILE* file, double reference, double value);
// The same with two decimals, "    --- " for zero and no red.
void Print_Number_Cell_2(FILE* file, double reference, double value);
// " %8.2lf" / " %8.3lf", underlined when within 0.001 / 0.0001 of a or b.
void Print_Marked_Cell_8_2(FILE* file, double a, double b, double value);
void Print_Marked_Cell_8_3(FILE* file, double a, double b, double value);
void Print_Cell_8_1(FILE* file, double value);
void Print_Cell_7_1(FILE* file, double value);
void Print_Cell_6_1(FILE* file, double value);
void Print_Cell_4_1(FILE* file, double value);
void Print_Cell_9_2(FILE* file, double value);
