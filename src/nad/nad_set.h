// The national-annex parameter sets: the catalogue of the built-in sets
// ("EC-Standardparameter", "Deutschland") and the user's numbered sets, the one
// active set of the module, and the accessors through which the checks read
// its partial factors. The accessors never answer null: without a loadable set
// the active set holds the built-in defaults.
#pragma once

#include <string>

#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"
#include "nad/nad_raw_part.h"

// One national-annex parameter set.
struct NAD_Set {
    int          flag_index = -1; // -1 never reset; 19 after a reset; the file's first header value
    int          from_user_file = -1; // 1 when loaded from a user set file
    int          variant = -1;        // third header value; nonzero: German annex rules
    char         name[28] = "";       // 27 characters: "EC-Standard" after a reset, else the file's
    NAD_EC0_Part ec0 = {};            // EN 1990 load factors
    NAD_EC1_Part ec1;                 // EN 1991 wind and snow tables
    NAD_EC2_Part ec2 = {};            // EN 1992 concrete
    NAD_EC3_Part ec3 = {};            // EN 1993 steel
    NAD_EC5_Part ec5 = {};            // EN 1995 timber
    NAD_EC6_Part ec6 = {};            // EN 1996 masonry
    NAD_EC9_Part ec9 = {};            // EN 1999 aluminium
    // The text of an EN 1990, EN 1992, EN 1995, EN 1996 or EN 1999 section that did
    // not read: the part keeps its defaults and the set file gets the text
    // back unchanged, so that writing the set never replaces it.
    NAD_Raw_Part ec0_kept, ec2_kept, ec5_kept, ec6_kept, ec9_kept;
    int          unread_parts = 0; // kNadPart_* bits: parts whose section the last read missed
    int          newer_parts = 0;  // kNadPart_* bits: parts read from a block of a newer program
    // The value that made the EN 1993 / EN 1999 section unreadable, named
    // (base/value_ranges.h); empty when the section was cut or missing.
    std::string ec3_refused, ec9_refused;
};

// The parts whose set-file section carries values. A section that is missing
// or cut short leaves its part as it was: for the active set, which is reset
// before each load, its defaults.
constexpr int kNadPart_EC3 = 1;
constexpr int kNadPart_EC0 = 2;
constexpr int kNadPart_EC6 = 4;
constexpr int kNadPart_EC9 = 8;
constexpr int kNadPart_EC2 = 16;
constexpr int kNadPart_EC5 = 32;

// The module's one active set. Other code holds pointers into it, never copies.
extern NAD_Set Active_NAD_Set;

// One catalogue entry.
struct NAD_Catalogue_Entry {
    std::string name;
    int         flag_index;  // cell of the flag picture
    int         file_number; // 0 built-in set in DATA, n >= 1 user set n in DRAM
};

// Room of the catalogue, built-in entries included.
constexpr int kNadCatalogueRoom = 300;

int                        NAD_Catalogue_Count();
const NAD_Catalogue_Entry* NAD_Catalogue_Get(int i); // null outside 0 .. count-1

// Rebuilds the catalogue: the two built-in entries, then the user sets 1.NAD,
// 2.NAD, ... of DRAM/NADS up to the first number that does not open. Returns the
// active name ("Deutschland" when none was set), or null when DRAM is not set
// (only the built-ins are listed and the active name stays as it was).
const char* NAD_Scan_Catalogue();

// Resets the active set and loads the catalogue entry equal to the active name
// (falling back to "Deutschland"). 1 loaded, 0 not (the defaults stay; the user
// is warned).
int NAD_Activate();

// Makes the named set active (the name stored in an input file). "lokale
// Definitionen" and null give "Deutschland" silently; a name that is not in the
// catalogue gives "Deutschland" with a warning. 0, or the activation's result
// when no name was given.
int NAD_Set_Active_By_Name(const char* name);

// The national-annex command of the main button bar: the modal selection
// sheet, whose closing activates the chosen set; its activation's result. 0
// while this platform has no selection sheet (nothing is changed then).
int NAD_Run_Selection_Sheet();

// Replaces the active name without activating (the selection sheet's choice);
// null clears it.
void NAD_Set_Active_Name(const char* name);

// The active name; first use activates "Deutschland".
const char* NAD_Active_Name();
// The active name for printouts: user sets get " (benutzerdefiniert)" (static
// text, overwritten by the next call).
const char* NAD_Display_Name();
// Flag index of the catalogue entry of the last activation.
int NAD_Flag_Index();
// Draws the active set's flag into (x, y)-(x+24, y+18).
void NAD_Draw_Active_Flag(int x, int y);

// The parts of the active set; never null.
NAD_EC3_Part* NAD_Get_EC3();
NAD_EC0_Part* NAD_EC0_Params();
NAD_EC1_Part* NAD_Ec1_Tables();
NAD_EC6_Part* NAD_Ec6_Params();
NAD_EC9_Part* NAD_Get_EC9();
NAD_EC5_Part* NAD_Ec5_Params();
NAD_EC2_Part* NAD_Get_EC2();
// The kNadPart_* bits of the active set's parts whose file section could not
// be read, so that the set runs on their defaults; 0 when all were read.
int NAD_Unread_Parts();
// 1 when the last activation could not load the active set's file (missing,
// unreadable): the set then holds the built-in defaults.
int NAD_Active_Not_Loaded();
// The line that tells the user that the checks run on the standard values:
// the set could not be loaded ("NAD «name» kann nicht geladen werden, es
// werden die Standardwerte (EC-Standard) verwendet"), or a part whose factors
// reach the checks is among the unread ones ("NAD «name»: Abschnitt EC3 nicht
// lesbar, ..."; EC9 likewise; with the refused value in parentheses when one
// made it unreadable); static text, overwritten by the next call; null
// otherwise.
const char* NAD_Unread_Parts_Note();
// The annex for the printout's head: NAD_Display_Name, or, when the note
// above applies, "EC-Standard (statt «name»)", the values the checks take;
// static text, overwritten by the next call.
const char* NAD_Printout_Name();
// The variant of the active set.
int NAD_Header_Int();
// Loads the wind and snow values of the built-in set "DIN 1055-(4+5)" into
// the EN 1991 part of the active set (its tables set up first, as every
// accessor does); the loader's result (NAD_Ec1_Load_Values).
int NAD_Ec1_Load_DIN_1055();

// The built-in defaults: flag 19, variant 0, name "EC-Standard", every part at
// its defaults, no unread part. For the active set the EN 1991 table
// definitions are read once per run and the standard values are loaded.
void NAD_Set_Reset_Defaults(NAD_Set* set);

// Empties the catalogue, the active name and the active set (start state).
void NAD_Reset_State();
