// Text collector: eleven slots (0 to 10) that gather lines while a
// computation runs; a slot is written later into the printout as a plain list
// inside a drawn frame. The message channel's category display uses it to put
// a message into the printout.
#pragma once

#include <cstdio>

constexpr int kText_Column_Slots = 11;
constexpr int kText_Column_Lines = 100;     // lines a slot holds, blank ones included
constexpr int kText_Column_Line_Size = 300; // bytes of a line with its terminator

// Opens the slot and empties it; a slot outside 0 to 10 does nothing.
void ZOZ_Text_Column_Init(int slot);
// Collects one formatted line (at most 299 characters) into an open slot;
// nothing for a closed slot, one outside 0 to 10 or one that holds 100 lines.
void ZOZ_Text_Column_Printf(int slot, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Writes the open slot as a framed list into the printout and closes it; a
// negative frame width takes 0.18 cm per character of the widest line.
// Nothing without a file (the slot stays open).
void ZOZ_Text_Column_Flush(FILE* file, int slot, double width_cm);

// Every slot closed and empty (tests).
void ZOZ_Text_Column_Reset();
