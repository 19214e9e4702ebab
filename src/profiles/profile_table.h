// The installation's rolled-profile table DATA/PROFIL: a profile's 35 table
// values by its name ("IPE300", "HE200A", "L100X10"), from the host's profile
// manager when it is switched on and installed, else from the table file;
// the profile kind of a name; the round-tube lists; the rolled-name lists of
// the 13 families; and a small registry of profiles by number.
//
// File: records of 160 bytes sorted ascending by name, compared as bytes:
//   bytes 0-15    name in capitals padded with blanks; its first blank or
//                 its sixteenth byte ends it (15 characters count)
//   bytes 16-155  35 values T0-T34, little-endian IEEE floats, cm units
//                 (lengths cm, areas cm², moduli cm³, second moments cm⁴,
//                 warping constant cm⁶)
//   bytes 156-159 tag: the profile's type number in three digits and its
//                 kind letter ("001D" for an IPE), the letter in the fourth byte
// The number of records is the file size divided by 160.
#pragma once

#include "profiles/profile_manager.h"

#include <cstdio>
#include <cstring>

constexpr int kProfil_Record_Size = 160;
constexpr int kProfil_Values = 35;
constexpr int kProfil_Name_Size = 16;
constexpr int kProfil_Name_Length = 15; // characters of a name that count
constexpr int kProfil_Values_Offset = 16;
constexpr int kProfil_Tag_Offset = 156;

// Lookup_Profile's result for a profile of the profile manager.
constexpr int kProfile_From_Manager = 65536;

// Value slots T0-T34. Principal axis 1 is the strong axis of symmetric
// sections; for angles it is the axis of symmetry, at the angle atan(T8)
// from y. The moduli are signed: the negative side first.
constexpr int kT_Height = 0;        // h; outer diameter of a tube; first side of a flat bar
constexpr int kT_Width = 1;         // b; second side of a flat bar
constexpr int kT_Web = 2;           // web thickness s; wall thickness of a tube
constexpr int kT_Flange = 3;        // flange thickness t
constexpr int kT_Area = 4;          // A
constexpr int kT_Mass = 5;          // mass per length, kg/m
constexpr int kT_Centroid_Z = 6;    // centroid's distance from the bottom edge
constexpr int kT_Centroid_Y = 7;    // centroid's distance from the reference edge
constexpr int kT_Tan_Alpha = 8;     // tangent of the principal-axis angle
constexpr int kT_Iy = 9;            // I_y about the horizontal axis through the centroid
constexpr int kT_Iz = 10;           // I_z about the vertical axis through the centroid
constexpr int kT_Radius_1 = 11;     // radius of gyration about axis 1
constexpr int kT_Radius_2 = 12;     // radius of gyration about axis 2
constexpr int kT_I1 = 13;           // second moment about axis 1
constexpr int kT_W1_Neg = 14;       // elastic modulus about axis 1, negative side (≤ 0)
constexpr int kT_W1_Pos = 15;       // elastic modulus about axis 1, positive side
constexpr int kT_Wpl_Y = 16;        // plastic modulus about y
constexpr int kT_Wpl_Y_Copy = 17;   // the same value, where other readers take it
constexpr int kT_I2 = 18;           // second moment about axis 2
constexpr int kT_W2_Neg = 19;       // elastic modulus about axis 2, negative side (≤ 0)
constexpr int kT_W2_Pos = 20;       // elastic modulus about axis 2, positive side
constexpr int kT_Wpl_Z = 21;        // plastic modulus about z
constexpr int kT_Wpl_Z_Copy = 22;   // the same value, where other readers take it
constexpr int kT_It = 23;           // torsion constant I_T
constexpr int kT_Iw = 24;           // warping constant I_w
constexpr int kT_Root_Radius = 25;  // root radius r; outer corner radius of hollow sections
constexpr int kT_Toe_Radius = 26;   // toe radius; inner corner radius of hollow sections
constexpr int kT_Fillet_Depth = 27; // depth from the outer flange face to the straight web
// A value that the catalogue does not give is 0 (readers take 0 and below as
// not given). Slots 28-34 are 0.

// One record of the file in the program's terms.
struct Profil_Table_Record {
    char  name[kProfil_Name_Size + 1] = {}; // without its padding blanks
    float values[kProfil_Values] = {};
    char  tag[5] = {};
};

// Looks the name up in the open table of count records by binary search; the
// name is cut in place at its first blank and compared in capitals. The
// 1-based record number with the record's values and tag (4 characters and a
// terminator); 0 with the 35 values zeroed and the tag "ERR" when the name is
// absent or a record cannot be read (also the name's record with a value
// that is no finite number). values and tag may be null.
int Search_Profile_File(char* name, FILE* file, int count, float* values, char* tag);
// 1 when Search_Profile_File does not find the name, else 0.
int Profile_Not_In_File(char* name, FILE* file, int count, float* values, char* tag);
// Number of whole records of an open table (its size / 160, at most INT_MAX);
// 0 for null.
int Profile_Table_Record_Count(FILE* file);

// The 35 values and the tag (5 bytes) of a name trimmed of blanks (35
// characters count): 65536 for a profile of the profile manager (tag "0" and
// three blanks), the 1-based record number for one of the table; 0 when the
// name is unknown (values zeroed, tag "ERR"), or when DATA is not set or the
// table cannot be opened (values and tag untouched). A second look-up of the
// same name answers from a one-entry cache without reading the file; every
// failure empties the cache. values and tag may be null.
int Lookup_Profile(const char* name, float* values, char* tag);

// Profile kinds of Profile_Kind_Of_Name.
constexpr int kKind_Unknown = 0;
constexpr int kKind_I = 1;
constexpr int kKind_T = 2;
constexpr int kKind_Channel = 3;
constexpr int kKind_Rect_Hollow = 4;
constexpr int kKind_Angle = 5;
constexpr int kKind_Z = 6;
constexpr int kKind_Round_Tube = 7;
constexpr int kKind_Flat_Bar = 11;
constexpr int kKind_Round_Bar = 12;

// The kind of a name: by the profile manager's kind letter when the manager
// is switched on, installed and knows the name, else by its first letters;
// 0 for null.
int Profile_Kind_Of_Name(const char* name);
// The section descriptor's shape type of the name's kind (kinds 1-13 give
// 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12), -1 for any other kind.
int Get_Profile_Kind_Index(const char* name);

// ---- Round tubes: 55 outer diameters, each with a range of the 38 wall thicknesses. ----

constexpr int kTube_Diameters = 55;
constexpr int kTube_Thicknesses = 38;

// The diameter text (mm, right-aligned in six characters), null outside 0-54.
const char* Tube_Diameter_Text(int index);
// The thickness text (mm, right-aligned in four characters), null outside 0-37.
const char* Tube_Thickness_Text(int index);
// The first and last thickness index of a diameter; 0 (both -1) outside 0-54.
int Tube_Thickness_Range(int diameter, int* first, int* last);

// The table's name of a tube (16 bytes: at most 15 characters and a
// terminator), " ??? " when the indexes are outside the lists or the table
// holds no such tube. 1 when a name was found, else 0.
int Round_Tube_Name(int diameter, int thickness, char* name);
// Reads "R<D>X<t>": 1 when diameter and thickness are both in the lists; the
// outputs that are not found stay -1 (position: thickness index minus the
// diameter's first). Any output may be null.
int Parse_Round_Tube_Name(const char* name, int* diameter, int* position, int* thickness);
// Clamps the diameter index into 0-54 and the thickness index into the
// diameter's range; position := thickness - first. position may be null.
void Clamp_Round_Tube_Indexes(int* diameter, int* thickness, int* position);

// Appends the 55 diameter texts, in the list's order, to the prop-sheet string
// list in the colour. The number of texts added: 0 when list is not a list.
int Fill_Tube_Diameter_Stringlist(int list, int colour);
// Appends the thickness texts of diameter 0-54, its range from the thinnest
// wall on, to the string list in the colour. The number of texts added: 0
// for a diameter outside 0-54 or when list is not a list.
int Fill_Tube_Thickness_Stringlist(int diameter, int list, int colour);

// ---- Rolled-name lists: the table's names by family 1-13, in table order. ----
// Families: 1 halves "1/2...", 2 C, 3 DIL, 4 H (HD, HE, HL, HP, HX), 5 I
// (I, IPE..., IPN), 6 L, 7 M, 8 MSH, 9 S, 10 T, 11 U, 12 W, 13 Z. The lists
// are read from the table at their first use in a run (again later when the
// table could not be read).

// Names in the family's list; 0 for a family outside 1-13 or without a table.
int Rolled_Name_Count(int family);
// The name at position (0-based), null outside the list.
const char* Rolled_Name(int family, int position);
// The family of a name (1-13), 0 for none.
int Rolled_Name_Family(const char* name);
// Position of name in its family's list, -1 when absent.
int Rolled_Name_Position(const char* name);

// ---- Registry of profiles by number; ids are (position + 1) | 0x20000. ----

// The id of the name (trimmed, 35 characters count): an existing entry's, or
// a new entry filled by Lookup_Profile; 0 when the look-up fails.
int Register_Profile(const char* name);
// The id of a registered name with min(wanted, 35) values (the rest of the
// wanted values 0) and its kind; 0 when absent (nothing written). Outputs
// may be null.
int Find_Registered_Profile(const char* name, float* values, int wanted, int* kind);
// The entry of an id: its name (at most size - 1 characters), values and
// kind as above; the id, or 0 when absent.
int Registered_Profile_By_Id(int id, char* name, int size, float* values, int wanted, int* kind);

// Counted forms: names as characters and a length (at most 35 used), results
// through pointers. Lookup_Profile_Counted answers only when the profile
// manager is installed; else *result := -1.
void Lookup_Profile_Counted(int* result, float* values, const char* name, int length);
void Register_Profile_Counted(int* id, const char* name, int length);
void Find_Registered_Profile_Counted(int* id, float* values, const int* wanted, int* kind,
                                     const char* name, int length);
// The name comes back padded with blanks to length.
void Registered_Profile_By_Id_Counted(int* out_id, const int* id, float* values, const int* wanted,
                                      int* kind, char* name, int length);

// Back to the start state: empty cache, registry and lists. For tests.
void Reset_Profile_Table_State();

// ---- Record codec, shared with the build tool that writes the table. ----

// Writes the record into the 160 bytes of out: the name in capitals padded
// with blanks, the values, the tag padded with blanks. False, out untouched,
// for a name that is empty, longer than 15 characters or holds a blank.
inline bool Encode_Profil_Record(const Profil_Table_Record& record, unsigned char* out) {
    const size_t n = strnlen(record.name, sizeof record.name);
    if (n == 0 || n > static_cast<size_t>(kProfil_Name_Length) || memchr(record.name, ' ', n))
        return false;
    memset(out, ' ', kProfil_Name_Size);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(record.name[i]);
        out[i] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    for (int i = 0; i < kProfil_Values; ++i)
        Put_Float_LE(out + kProfil_Values_Offset + 4 * i, record.values[i]);
    for (int i = 0; i < 4; ++i)
        out[kProfil_Tag_Offset + i] =
            record.tag[i] ? static_cast<unsigned char>(record.tag[i]) : ' ';
    return true;
}

// Reads 160 bytes into record: the name up to its first blank (15 characters
// at most), the values and the tag.
inline void Decode_Profil_Record(const unsigned char* in, Profil_Table_Record& record) {
    int n = 0;
    while (n < kProfil_Name_Length && in[n] != ' ') {
        record.name[n] = static_cast<char>(in[n]);
        ++n;
    }
    memset(record.name + n, 0, sizeof record.name - static_cast<size_t>(n));
    for (int i = 0; i < kProfil_Values; ++i)
        record.values[i] = Get_Float_LE(in + kProfil_Values_Offset + 4 * i);
    memcpy(record.tag, in + kProfil_Tag_Offset, 4);
    record.tag[4] = '\0';
}
