// The status markups every check prints with: the colour sequences, the
// coloured "ok" and "nicht ok !!" texts, the relation signs, the verdict
// texts, the standard printout lines with their line prefix, and the version
// check of data-file blocks with its warning.
//
// Every helper that returns a text returns a static buffer of its own,
// overwritten at its next call: use the text at once. The markups read
// Markup_Off and the rule note reads EC3_Condition_Note_Pending.
#pragma once

#include <cstdio>

// Nonzero: the status markups that honour it return the empty text.
extern int Markup_Off;
void       Set_Markup_Off(int value);

// Set by the weld design when a condition of EN 1993-1-8 should be kept;
// cleared by the design run and once the note is printed.
extern int EC3_Condition_Note_Pending;

// The text every standard printout line begins with (empty).
extern const char* const Line_Prefix;

// 1 when found <= supported or found > 9998; else 0, after the warning box
// "!! ACHTUNG !!..." unless in refresh mode.
int Check_Data_Version(int found, int supported);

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
