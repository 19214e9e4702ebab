// Text helpers of every printout and data-file block: the version check of
// data-file blocks, in-place edits of texts for the line-oriented files, the
// coloured status markups of the printout, the standard printout lines and
// the code-edition switch.
//
// Every helper that returns a text returns a static buffer of its own,
// overwritten at its next call: use the text at once.
#pragma once

#include <cstdio>
#include <string>

// Set by the weld design when a condition of EN 1993-1-8 should be kept;
// cleared by the design run and once the note is printed.
extern int EC3_Condition_Note_Pending;
// Nonzero: the 2025 edition of EN 1993 applies. Written by Set_Check_Context only.
extern int Code_Edition_Flag;
// Nonzero: the status markups that honour it return the empty text.
extern int Markup_Off;
// The text every standard printout line begins with (empty).
extern const char* const Line_Prefix;

// 1 when found <= supported or found > 9998; else 0, after the warning box
// "!! ACHTUNG !!..." unless in refresh mode.
int Check_Data_Version(int found, int supported);

// Every '~' becomes a blank; 0 when the text is null, empty or only '~', else 1.
int Tilde_To_Blank(char* text);
// Every blank becomes '~'; 1.
int Blank_To_Tilde(char* text);
// Trailing, then leading blanks removed; 0 for a null or empty text, else 1.
int Trim_Text(char* text);
// A copy of the text without leading and trailing white space; empty for null.
std::string Trimmed_Copy(const char* text);
// Trim_Text, then every blank removed; 0 when the trimmed text is empty, else 1.
int Remove_Blanks(char* text);
// Fills a shorter text with blanks to size - 1 characters and terminates it at
// size - 1 (a longer text is cut); nothing for a null text or size below 1.
void Pad_To_Width(char* text, int size);
// Each byte through toupper; nothing for a null text.
void To_Upper(char* text);
// With both texts non-empty: at most size - 1 characters of source over
// destination, terminated; otherwise the destination stays.
void Copy_Bounded(char* destination, const char* source, int size);

// Colour sequences: the start of a colour, and its end.
const char* Markup_Grey();
const char* Markup_Violet();
const char* Markup_Blue();
const char* Markup_Red();
const char* Markup_Colour_End();

// Status markups; empty while Markup_Off is set.
const char* Markup_OK();            // blue "ok"
const char* Markup_Not_OK();        // red "nicht ok !!"
const char* Markup_EC3_Condition(); // violet "EC 3-Bedingung !!"
const char* Markup_Alarm();         // red "!!"
const char* Markup_Warning();       // violet "!!"
const char* Markup_OK_Violet();     // violet "ok"

// The text (at most 200 characters) in red with " !!", in violet, in grey;
// a longer text gives the Markup_Not_OK text.
const char* Markup_Red_Alarm_Text(const char* text);
const char* Markup_Violet_Text(const char* text);
const char* Markup_Grey_Text(const char* text);

// Relation signs of a <= b / a >= b with a tolerance of 0.001: "<", "=", or
// ">" / "<" in red when the check fails.
const char* Markup_Sign_At_Most(double a, double b);
const char* Markup_Sign_At_Least(double a, double b);

// Verdict texts.
const char* Text_Proof_OK();
const char* Text_Capacity_Not_Ensured();
const char* Text_Capacity_Not_Determinable();

// Standard printout lines; nothing for a null file.
void Print_Proof_Failed(FILE* file, const char* reference);
void Print_Calculation_Error(FILE* file, const char* text);
void Print_Red_Alarm_Line(FILE* file, const char* text);
void Print_OK_Line(FILE* file, const char* text);
// Only while EC3_Condition_Note_Pending is set; clears it.
void Print_EC3_Rule_Should_Hold(FILE* file);
void Print_Not_Computed(FILE* file, const char* label);
void Print_Data_Check_Error(FILE* file, const char* text);
void Print_Notice(FILE* file, const char* text);

// Code_Edition_Flag := flag, handed on to the national annex's citations.
void Set_Check_Context(int flag);
void Set_Markup_Off(int value);
// first := 18.0, second := 24.0.
void Get_Default_Pair(int ignored, double* first, double* second);
