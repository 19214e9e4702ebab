// Text collector: eleven slots (0 to 10) that gather lines while a
// computation runs; a slot is written later into the printout as a list, as
// rows of two or three tab columns, or inside a drawn frame. The message
// channel's category display uses it to put a message into the printout.
//
// The inline frame markups of the same file put horizontal rules and coloured
// regions into text lines ("╬{╬L" and "╬{╬R" sequences, read by the viewer);
// they write no line end.
#pragma once

#include <cstdio>

constexpr int kText_Column_Slots = 11;
constexpr int kText_Column_Lines = 100;     // lines a slot holds, blank ones included
constexpr int kText_Column_Line_Size = 300; // bytes of a line with its terminator

// List types of ZOZ_Text_Column_Write.
constexpr int kText_List_Plain = 0;
constexpr int kText_List_Bullets = 1;
constexpr int kText_List_Numbered = 2;
constexpr int kText_List_Warnings = 3;
constexpr int kText_List_Notes = 4;

// Opens the slot and empties it (its mode stays); a slot outside 0 to 10 does nothing.
void ZOZ_Text_Column_Init(int slot);
// Mode 2 / 3: two / three tab columns at the positions (cm, shared by all
// slots), then the slot opened as above.
void ZOZ_Text_Column_Init_2(int slot, double p1, double p2);
void ZOZ_Text_Column_Init_3(int slot, double p1, double p2, double p3);
// 1 while the slot collects lines; 0 for a closed slot or one outside 0 to 10.
int ZOZ_Text_Column_Is_Open(int slot);
// Collects one formatted line (at most 299 characters) into an open slot;
// nothing for a closed slot, one outside 0 to 10 or one that holds 100 lines.
// A format that is empty or all blanks makes a blank line.
void ZOZ_Text_Column_Printf(int slot, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The collected line of an open slot; "?????" for a closed slot, one outside
// 0 to 10 or an index outside the collected lines.
const char* ZOZ_Text_Column_Line(int slot, int index);
// Lines collected, blank ones included (0 outside 0 to 10).
int ZOZ_Text_Column_Count(int slot);
// The count of non-blank lines less n, at least 0; nothing for n < 0.
void ZOZ_Text_Column_Drop(int slot, int n);
// Writes the open slot (list type kText_List_* in mode 1; tab rows in modes 2
// and 3, after which the mode is 1 again) and closes it. Without a file the
// slot is closed and nothing is written.
void ZOZ_Text_Column_Write(int slot, int list_type, FILE* file);
// Writes the open slot inside a drawn frame of width_cm (negative: 0.18 cm
// per character of the widest line) and closes it; notes != 0 writes the
// lines as notes in the smaller line height. Nothing without a file (the slot
// stays open).
void ZOZ_Text_Column_Box(FILE* file, int slot, int notes, double width_cm);
// ZOZ_Text_Column_Box as a plain list / as notes.
void ZOZ_Text_Column_Flush(FILE* file, int slot, double width_cm);
void ZOZ_Text_Column_Flush_Notes(FILE* file, int slot, double width_cm);

// Every slot closed and empty, mode 1, the shared positions 0 (tests).
void ZOZ_Text_Column_Reset();

// ---- Inline frames: fractions of the line width and height, each kept within 0 to 1 ----
// " ╬{╬L 0 a b c d } ": a rule from a to b at the heights c and d.
void ZOZ_Frame_Line(FILE* file, double a, double b, double c, double d);
// " ╬{╬L 0 -1 -1 x x }": a rule across the table at height x.
void ZOZ_Frame_Line_Level(FILE* file, double x);
// Two rules across the table, 0.1 below and 0.1 above x.
void ZOZ_Frame_Double_Line(FILE* file, double x);
// " ╬{╬R n a b c d } ": a region behind the line in fill pattern n (0 for
// one outside 0 to 64), with a frame (n + 3840) when framed != 0; c and d in
// rising order.
void ZOZ_Frame_Region(FILE* file, int framed, int colour, double a, double b, double c, double d);
// The same over the whole line: " ╬{╬R n -1 -1 -1 -1} ".
void ZOZ_Frame_Region_Default(FILE* file, int framed, int colour);
