// Profile-table search by the name as the user typed it: the profile's
// dimensions and section values from the profile manager's database when the
// manager is switched on and installed, else from the record of the PROFIL
// table of that name, in any of its usual spellings (Profile_Table_Name).
// Also the shear areas of a profile manager record by its type number.
#pragma once

#include "profiles/profile_manager.h"

#include <string>

constexpr int kEntry_Values = 27;

// The answer of Find_Profile_Table_Record: one record of the program,
// overwritten by every successful search.
struct Profile_Table_Entry {
    char type_code;              // PROFIL: the tag's fourth byte (the kind letter);
                                 // manager: the record's kind letter
    char name[19];               // PROFIL: the key as compared, padded with blanks to 15
                                 // characters; manager: the alias (18 characters), or
                                 // "neues Profil   " without one
    float values[kEntry_Values]; // PROFIL: T0-T26; manager: values 0-8 and 10-27 (cm units)
};

// The name of the profile table for a typed name: capitals without blanks,
// ',' as the decimal point, '*' and the multiplication sign as X; the HE series with its
// letters behind the size ("HEA 300", "HE 300 A" and "hea300" are HE300A,
// "HEAA 300" HE300AA), an equal angle given with both legs (L 100x100x10) as
// leg and thickness (L100X10). Empty for a name of no characters.
std::string Profile_Table_Name(const char* typed);

// The entry of name, or null: no name, a key of no characters, DATA not set,
// no table, the name not found; with the manager on and installed, null when
// the manager does not know the name (the table is then not searched; the
// manager is asked for the name as given, then trimmed, then in the table's
// spelling). The PROFIL key is the name in the table's spelling
// (Profile_Table_Name); it matches the record of that name, compared in
// capitals, and nothing else: a name that is not in the table is not found.
const Profile_Table_Entry* Find_Profile_Table_Record(const char* name);

// 1 when names can be looked up: the manager is on and installed, or the
// PROFIL table of DATA can be read; else 0.
int Profile_Library_Present();

// Fills entry from the profile manager's record of name: 1, or 0 (entry
// untouched) when the manager does not know it.
int Table_Entry_From_Manager_Record(const char* name, Profile_Table_Entry* entry);

// Web area, A_vy and A_vz (cm²) of a record by its type number, the rolled
// sections' shear areas of EN 1993-1-1 6.2.6(3). All three are set to 0
// first; 1 for a type number of the table (1-60), 0 otherwise or for no record.
int Profile_Shear_Areas(const Profile_Manager_Record* record, double* web, double* a_vy,
                        double* a_vz);

// Back to the start state (an empty entry). For tests.
void Reset_Profile_Search_State();
