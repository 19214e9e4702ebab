// The settings of a design run that the checks and their printouts read: the
// code edition and the host's edition number. The markups switch and the
// pending note of an EC 3 condition belong to the printout (printout/markup.h).
#pragma once

#include "base/editions.h" // Code_Edition_Flag

// Code_Edition_Flag := flag, handed on to the national annex's citations; the
// one writer of the switch.
void Set_Check_Context(int flag);

// The edition of the national annex's citations: forwards to
// Set_Code_Edition_Flag and Get_Code_Edition_Flag.
void Frame_Set_Code_Edition_Flag(int flag);
int  Frame_Code_Edition_Flag();

// The host's edition number: CurOb_Application_Number (EC3_APPLICATION_NUMBER
// when it holds a number from 1 to 9999, else 150, the standard edition).
int Frame_Application_Number();
