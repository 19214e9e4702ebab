// Names of library profiles: the one-time set-up of the profile library, the
// look-up of a typed name in the profile table and the host's profile
// manager, the filling of a profile from the found entry (cm to mm), the one
// spelling of the HE series, the profile type of a name's library family, the
// groups of equivalent types and the equal flanges of a parametrised profile.
#pragma once

#include "profiles/profil.h"

// One typed name with its two look-ups; points into the library, owns nothing.
struct Profil_Name_Record {
    char                       name[kProfil_Record_Name_Size] = {}; // blank-padded to 39 characters
    const Profile_Table_Entry* table_entry = nullptr;
    const Profile_Manager_Record* manager_record = nullptr;
};

// The first call of the run sets the library up (profile manager use on, its
// presence asked, the solver's and the section exchange's outline options on);
// later calls skip that. A given record is cleared. Returns 1 when the host's
// newer profile manager is present, else 0.
int Init_Profile_Library(Profil_Name_Record* record);

// Looks the name (trimmed, at most 39 characters) up in the table and the
// manager; with a table entry the name in the table's spelling
// (Profile_Table_Name: "HEA 300" is HE300A) becomes the record's name, which
// is padded in any case. 1 when a table entry was found, 0 otherwise
// (also for null arguments, which change nothing).
int Parse_Profile_Name(Profil_Name_Record* record, const char* name);

// Fills dimensions, table values and name of the profile from the record's
// table entry (resolving the record's own name first when it has none); with
// no entry the dimensions and values become 0 and the name "???".
void Fill_Profil_From_Library(Profil_Name_Record* record, Profil* p);

// Rewrites HEA200 as HE200A, HEB 300 as HE 300B, hem1000 as HE1000M in place;
// other names stay unchanged.
void Normalise_HE_Name(char* name);

// 1 when the type fits the family of the name; a type of 0 is set from the
// family. 0 when the name has no family or the type does not fit it.
int Profil_Type_Of_Library_Family(const char* name, int* type);

// 1 when the representative of the type's group (I family 4, channels 12,
// hollow 9, T 11, others themselves) equals group.
int Profil_Type_Matches(int group, int type);

// Parametrised profiles: the bottom flange takes the top flange's sizes (I
// family, box), the angle's and trapezoid's flanges take the web thickness.
void Equalise_Profil_Dims(Profil* p);

// Forgets the one-time set-up (for tests).
void Reset_Profile_Library_State();
