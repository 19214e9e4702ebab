// Profile-table search by the name as the user typed it: the profile's
// dimensions and section values from the profile manager's database when the
// manager is switched on and installed, else from the first record of the
// PROFIL table whose name begins with the typed text. Also the shear areas of
// a profile manager record by its type number.
#pragma once

#include "profiles/profile_manager.h"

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

// The entry of name, or null: no name, a key of no characters, DATA not set,
// no table, the name not found; with the manager on and installed, null when
// the manager does not know the name (the table is then not searched). The
// PROFIL key is the name trimmed of blanks, cut to 15 characters, in
// capitals; it matches the first record whose name begins with it.
const Profile_Table_Entry* Find_Profile_Table_Record(const char* name);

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
