// Application rule masks: the application files "APP<number>.DEF" in the
// program folders under EXEC name each program of the suite and, per Eurocode
// part, which annex rules its sheets and printouts show. The table is read once
// per run; the running program is found by the host's application number.
#pragma once

#include <string>

struct AppRuleMasks {
    std::string name;               // "#NAME" or the folder's name, in upper case
    std::string service;            // "#GROUP", "#SERVICE" or "Bauteil"
    std::string masks[10];          // mask of Eurocode part 0 to 9 ...
    bool        has_part_mask[10];  // ... when there is one
    int         application_number; // from the file name
    int         has_masks;          // 1 when "#NADS" was negative
};

// Room of the application table.
constexpr int kNadAppTableRoom = 300;

// Reads the application files once (again at the next call while EXEC is not
// set or cannot be listed), then determines the running application.
void NAD_App_Scan_Masks();
// The running program's application number when it is in the table, else 0.
int NAD_Find_Current_Application();
// 1 when rule j of Eurocode part i is shown to the running program, 0 hidden.
int NAD_App_Rule_Relevant(int i, int j);
// 1 when the running program is not in the table or has masks.
int NAD_Application_Has_Masks();

// Number of rules each part's printout shows.
int NAD_Rule_Count_EC0();
int NAD_Rule_Count_EC2();
int NAD_Rule_Count_EC3();
int NAD_Rule_Count_EC5();
int NAD_Rule_Count_EC6();
int NAD_Rule_Count_EC9();
// The relevance test of the counters: every rule counts.
int Return_One();

int                 NAD_App_Count();
const AppRuleMasks* NAD_App_Get(int i); // null outside 0 .. count-1

// The running application as the display options sheet shows it: its
// table index (0 when none is found) and whether it is in the table.
int NAD_App_Current_Index();
int NAD_App_Found();
// A choice of the display options sheet: with found set, the entry at index
// becomes the running application and its number the determined one;
// otherwise (or for an index outside the table) no entry is, and the
// determined number is 0.
void NAD_App_Choose(int found, int index);

// Empties the table and forgets the running application (start state).
void NAD_App_Reset();
