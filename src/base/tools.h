// General tools: the print call of every document and plot writer, a
// switchable debug print with compute-time measurement, fixed-width text
// copies, German number words and number lists for printouts, version texts
// of the host's programs, text replacement in files, the stack of the host's
// periodic sheet callbacks, file status tests and the presence test of the
// cross-section program.
//
// Every text result lives in a static buffer of its operation that the next
// call of the same operation overwrites.
#pragma once

#include <cstdio>

#include "host/services/periodic_callback.h"

// fprintf into file and its result; nothing is written and 0 returned for a null file.
int Fprintf_If_File(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Debug output on (nonzero, the start value) or off.
void Set_Debug_Output(int on);
// When debug output is on: prints to standard output, flushes it and returns
// the print result; else 0.
int Debug_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Compute-time measurement on or off (off at start); announces the change
// through Debug_Printf.
void Set_Compute_Time_Measurement(int on);
// While measuring: slot 0 ... 99 starts now (all slots are cleared at the first start).
void Compute_Time_Start(int slot);
// While measuring: prints the seconds since the slot's start (elapsed time on
// a monotonic clock, millisecond resolution) with the label or without one
// (null). Slots outside 0 ... 99 print nothing.
void Compute_Time_Report(int slot, const char* label);

// From the end backwards, passes over line feeds and terminators and turns
// each blank into a terminator, stopping at the first other character.
void Trim_Trailing_Blanks(char* text);
// Copies at most size - 1 characters and fills the rest of the size bytes with
// terminators; the target is untouched for a null target or source or a size
// below 1. Returns the target.
char* Bounded_Copy(char* target, const char* source, int size);
// The target (width + 1 bytes) holds exactly width characters: the source
// (null counts as empty) padded with blanks or cut. Nothing happens for a null
// target or a width below 1. Returns the target.
char* Copy_Pad_Blanks(char* target, const char* source, int width);

// The numbers as a printout list: runs rising by 1 as "a bis b", the last two
// entries joined by " und" (1, 2, 3, 4, 7, 9, 10 gives "1 bis 4, 7, 9 und
// 10"); the empty text for n <= 0 or null numbers.
const char* Number_List_Text(int n, const int* numbers);
// "keiner", "einer", "zwei" ... "neun" for 0 to 9; the digits for any other n.
const char* Number_Word(int n);
// The German number word of n with a capital first letter ("Null" for 0,
// "Sechszehn" for 16); "Zahl zu gross" for n >= 4294967286.
const char* Number_In_Words(unsigned n);

// Stages of Number_In_Words, in lower case. Outside its range each answers
// "-Fehler-". ending != 0: a final 1 is "eins", else "ein" (before "hundert",
// "tausend", "und").
const char* Number_Word_Below_20(int n, int ending);   // 1 ... 19
const char* Tens_Word(int n);                          // 20 ... 99: the tens word
const char* Number_Word_Below_100(int n, int ending);  // 1 ... 99
const char* Number_Word_Below_1000(int n, int ending); // 1 ... 999
const char* Number_Word_Below_Million(int n);          // 1 ... 999999
const char* Number_Word_Below_Milliard(int n);         // 1 ... 999999999
const char* Number_Word_Long(unsigned n);              // 1 and more

// Reads the last blank-separated field of a version text as "%d%c%d%c%4s":
// first number, separator, second number, separator, tag. Defaults 0, 0 and
// "???"; the tag (4 bytes) receives the first three characters of the text.
// Any output address may be null.
void Parse_Version_Token(const char* text, int* first, int* second, char* tag);
// 1 when version text a is later than b, -1 when earlier (second numbers,
// then first numbers), else the sign of the byte comparison of their tags.
int Compare_Version_Texts(const char* a, const char* b);

// The second number of the last field of the version text of a program folder
// (Read_Program_Version); when there is no text, the number found by the
// previous call (0 at first).
int Program_Version_Number(const char* folder);

// Replaces every occurrence of pattern in the file (within lines) by
// replacement; the file is rewritten through a work file beside it that
// replaces it only once complete. Returns the number of replacements, or -1
// for a null argument, an empty pattern or a failure (the file then unchanged).
int Replace_In_File(const char* path, const char* pattern, const char* replacement);

// Periodic sheet callbacks: the one on top of the stack is handed to the host.
void Push_CallSometimes_Func(KWS_CallSometimes_Fn fn);
// Removes the top callback (not below depth 0) and hands the new top, or null, to the host.
void Pop_CallSometimes_Func();
// Hands null to the host; the stack is unchanged.
void Suspend_CallSometimes_Func();
// Hands the top callback, or null for an empty stack, to the host.
void Resume_CallSometimes_Func();
// Depth 0; hands null to the host.
void Clear_CallSometimes_Funcs();
// The number of callbacks on the stack.
int CallSometimes_Depth();

// The file's modification time (seconds since the epoch), or -1 when it cannot be read.
long long File_Modification_Time(const char* path);
// Reads the file's status and answers 1 in every case.
int Check_File_Status(const char* path);
// 1 when the cross-section program EXEC/ZT-SECT/S.EXE exists, else 0 (also
// without EXEC); only the first call looks, later calls repeat its answer.
int Cross_Section_Program_Present();

// Back to the start state: debug output on, measurement off, presence not
// tested, callback stack empty (null handed to the host), no version reader,
// remembered version 0.
void Reset_Tools_State();
