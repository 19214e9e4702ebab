// The settings of a design run that the checks and their printouts read: the
// code edition, the markups switch and the pending note of an EC 3 condition;
// the host's edition number.
#pragma once

// Set by the weld design when a condition of EN 1993-1-8 should be kept;
// cleared by the design run and once the note is printed.
extern int EC3_Condition_Note_Pending;
// Nonzero: the 2025 edition of EN 1993 applies. Written by Set_Check_Context only.
extern int Code_Edition_Flag;
// Nonzero: the status markups that honour it return the empty text.
extern int Markup_Off;

// Code_Edition_Flag := flag, handed on to the national annex's citations.
void Set_Check_Context(int flag);
void Set_Markup_Off(int value);

// The edition of the national annex's citations: forwards to
// Set_Code_Edition_Flag and Get_Code_Edition_Flag.
void Frame_Set_Code_Edition_Flag(int flag);
int  Frame_Code_Edition_Flag();

// The host's edition number: CurOb_Application_Number (EC3_APPLICATION_NUMBER
// when it holds a number from 1 to 9999, else 150, the standard edition).
int Frame_Application_Number();
