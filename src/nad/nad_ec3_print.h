// Printouts of the chosen EN 1993 values of the active national-annex set:
// one table each for EN 1993-1-1 (with the EN 1993-1-2 fire factor),
// EN 1993-1-8, EN 1993-1-5, EN 1993-1-9 and EN 1993-6, and the whole EC3
// printout under a title of its own. Which rows show depends on the running
// program (its application rule masks, or its application number).
//
// Every table is written into the open ZOZ document as two table blocks: a
// one-cell title with the code's citation and the set's name, then the rows
// of chapter, value and meaning. A null printout writes nothing.
#pragma once

#include <cstdio>

// Rules 0 to 10 of the EC3 part that the tables and the EC3 sheets show.
constexpr int kNadEC3Rules = 11;

// Sets the show flags of rules 0 to 10: from the EN 1993 mask of the running
// program when it has masks or is not in the application table (then every
// rule), else from its application number.
void NAD_EC3_Print_Selection();
// The show flag of rule (1 shown) as the last selection left it; 0 outside 0 .. 10.
int NAD_EC3_Show_Flag(int rule);

// The EN 1993-1-1 table and, with rule 9, the EN 1993-1-2 table.
void NAD_Print_EN1993_1_1(FILE* printout);
// The EN 1993-1-8 table, when rules 0 and 3 are shown.
void NAD_Print_EN1993_1_8(FILE* printout);
// The EN 1993-1-5 table, when rule 6 is shown.
void NAD_Print_EN1993_1_5(FILE* printout);
// The EN 1993-1-9 table, when rule 7 is shown.
void NAD_Print_EN1993_1_9(FILE* printout);
// The EN 1993-6 table, when rule 8 is shown.
void NAD_Print_EN1993_6(FILE* printout);
// The set's name up to its first line end (a line end read into a name would
// end a table block's text line early): the number of bytes to print.
int NAD_Print_Name_Length(const char* name);
// The title block of an annex table with the code's citation and the set's
// name, then the head of its value block. A table block never stands inside
// a paragraph: an open one is closed first.
void NAD_Print_Table_Begin(FILE* printout, unsigned type);
// The head of a value table of the annex printouts: the y position moved
// up 0.5 cm, then the table block with the columns chapter, value, meaning.
void NAD_Print_Value_Head(FILE* printout);
// One partial-factor line of a value table: gamma with its subscript index
// (the symbol cut or padded to 11 bytes), the value, the meaning. The write's
// result.
int NAD_Print_Factor_Row(FILE* printout, const char* index, double value, const char* meaning);

// The title "Ausgewählte Bemessungsparameter des nationalen Anhangs" with the
// set's name, then the five tables in the order above.
void NAD_Print_Selected_EC3(FILE* printout);
