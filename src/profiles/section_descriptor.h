// A member's cross-section as the user chose it (a rolled profile by name, a
// parametric shape with its dimensions at both member ends, or a section
// imported from the cross-section program), its text block, and its reduction
// to the key from which the computing section is set up. All dimensions here
// are in cm.
#pragma once

#include "thinwall/computing_section.h"

#include <cstdint>
#include <cstdio>

struct Imported_Section; // a section of the import list, counted

// Section types of a parametric descriptor (0-12) and of an imported one.
constexpr int kSection_Type_I = 0;
constexpr int kSection_Type_Rect_Hollow = 1;
constexpr int kSection_Type_Channel = 2;
constexpr int kSection_Type_T = 3;
constexpr int kSection_Type_Angle = 4;
constexpr int kSection_Type_Z = 5;
constexpr int kSection_Type_Tube = 6;
constexpr int kSection_Type_Q31 = 7;
constexpr int kSection_Type_Q23 = 8;
constexpr int kSection_Type_Q24 = 9;
constexpr int kSection_Type_Flat_Bar = 10;
constexpr int kSection_Type_Round_Bar = 11;
constexpr int kSection_Type_Q22 = 12;
constexpr int kSection_Type_Imported = 999;

// Families 4096 and 4097: a tube or a flat bar given by its dimensions;
// their position is kSection_Position_By_Dims.
constexpr int kSection_Family_Tube_Dims = 4096;
constexpr int kSection_Family_Flat_Dims = 4097;
constexpr int kSection_Position_By_Dims = 65536;

constexpr int kSection_Dims = 10;
constexpr int kSection_Name_Size = 36; // 35 characters and the terminator

struct Section_Descriptor {
    int32_t           type;  // rolled 0 (parametric clear), shape 0-12 (parametric set), import 999
    int32_t           grade; // Steel_Grade_Id, passed into the key
    int32_t           owner_value; // the caller's number (profile model 100, DIN route 110); kept
    int32_t           parametric;  // 1 parametric shape
    int32_t           family;      // rolled-name family 1-13, or 4096/4097
    int32_t           position;    // position in the family's list; diameter index of a tube
    int32_t           haunch;      // 1 when the two member ends differ
    int32_t           thickness_position; // thickness index of a round tube
    int32_t           record;             // Lookup_Profile's answer for the name, <= 0 unknown
    int32_t           reserved_1;
    int32_t           rotated; // 1 rolled profile turned by 90 degrees
    int32_t           reserved_2;
    int32_t           reserved_3;
    double            values[kSection_Dims];  // kept and written, not used by the computing section
    double            dims[2][kSection_Dims]; // d0-d9 at the member's start and end, cm
    char              name[kSection_Name_Size];
    Imported_Section* import; // counted reference, or none
};

// Shape-independent dimensions, cm: g0 h, g1 b, g2 t_w, g3 t_f, g4 b_o, g5 b_u,
// g6 and g7 two further values (twice t_w for rolled profiles), g8 t_o, g9 t_u.
struct Section_Generic_Dims {
    double g[kSection_Dims];
};

// The record used when nothing better is known: h 20, b 10, t_w 1, t_f 1,
// b_o 10, b_u 10, 2, 2, t_o 1, t_u 1.
Section_Generic_Dims Default_Generic_Dims();

// The key of a computing section (computing_section.h). Kind -1 before it is
// set, 0 rolled by name, 1-13 parametric, 99 imported; the set-up also takes
// kinds below 0 for values given directly. Keys are compared byte for byte, so
// a key is zeroed whole before it is filled.
constexpr int kSection_Key_Name_Size = 40;
constexpr int kSection_Key_Dims = 8;
constexpr int kSection_Kind_Rolled = 0;
constexpr int kSection_Kind_Imported = 99;

// ---- What the descriptor takes from the list of imported sections ----

struct Section_Import_Services {
    // Import_Position: the 1-based position of a section in the import list,
    // 0 or less when it is not there.
    int (*position_of)(const Imported_Section* section) = nullptr;
    // Import_At: the section at a 1-based position, or none.
    Imported_Section* (*at_position)(int position) = nullptr;
    // The imported-sections file when the module holds it open, or none.
    FILE* (*held_file)() = nullptr;
    // Open_Imported_Sections_File: the file opened with the mode, or none.
    FILE* (*open_file)(const char* mode) = nullptr;
};

// Installs the import list's services (copied); null installs the empty
// table, with which no import has a position and no file can be opened.
void                           Set_Section_Import_Services(const Section_Import_Services* s);
const Section_Import_Services& Get_Section_Import_Services();

// ---- The descriptor ----

// Every field to its default: rolled "IPE300", family 5, position 32, record
// 311, grade 5, owner value 110; an import held before is overwritten, not
// released. 0 for null, else 1.
int Init_Section_Descriptor(Section_Descriptor* d);
// Copies all fields and takes a further reference on the import; 0 when
// either is null, else 1.
int Copy_Section_Descriptor(Section_Descriptor* target, const Section_Descriptor* source);
// Drops the descriptor's reference on its import and forgets it; the import,
// or none.
Imported_Section* Release_Section_Descriptor(Section_Descriptor* d);

// Resets to a rolled profile with grade and owner value; with a name (at most
// 35 characters) looks it up. 1, or 0 for a null descriptor.
int Set_Section_Descriptor_Profile(Section_Descriptor* d, int grade, int owner_value,
                                   const char* name);
// Resets to the parametric shape type with grade, owner value and haunch
// flag; with both generic records the dimensions come from them. 1, or 0 for
// a null descriptor.
int Set_Section_Descriptor_Shape(Section_Descriptor* d, int grade, int owner_value, int type,
                                 int haunch, const Section_Generic_Dims* end_1,
                                 const Section_Generic_Dims* end_2);
// Resets to an imported section (type 999) and takes a reference on the
// import when one is given. 1, or 0 for a null descriptor.
int Set_Section_Descriptor_Import(Section_Descriptor* d, int grade, int owner_value,
                                  Imported_Section* import);
// A rolled descriptor looks its name up again and refills record and
// dimensions; others are left alone. 1, or 0 for null.
int Refresh_Section_Descriptor(Section_Descriptor* d);

// The generic dimensions of both ends (end_2 may be null).
void Descriptor_To_Generic_Dims(const Section_Descriptor* d, Section_Generic_Dims* end_1,
                                Section_Generic_Dims* end_2);
// The descriptor's dimensions from generic ones by its type; end_2 is read
// only for a haunched descriptor (end_1 is used when it is null).
void Generic_Dims_To_Descriptor(Section_Descriptor* d, const Section_Generic_Dims* end_1,
                                const Section_Generic_Dims* end_2);
// Converts to another shape type, keeping the dimensions the shapes share;
// 1, or 0 for null.
int Change_Section_Descriptor_Type(int type, Section_Descriptor* d);
// Narrows a haunched descriptor to the part of the member between the
// relative positions a and b; 1, or 0 for null.
int Restrict_Section_Descriptor_Haunch(Section_Descriptor* d, double a, double b);
// The source as the section at relative position x; takes a reference on the
// import. 1, or 0 when either is null.
int Section_Descriptor_At(Section_Descriptor* target, const Section_Descriptor* source, double x);

// Builds the key of the section at relative position x (0 start, 1 end); the
// key is zeroed first. 1; 0 for a null argument, an unknown shape type or an
// import without a position in the list (the key's kind then -1).
int Descriptor_To_Section_Key(const Section_Descriptor* d, double x, Computing_Section_Key* key);

// Builds the key at x and sets the computing section up from it (transform:
// shift y, shift z, angle in rad, or none); 1 when the set-up succeeded, else 0.
int Setup_Section_From_Descriptor(const Section_Descriptor* d, double x, const double* transform,
                                  int mode);
// The same from a ready key (dims and name may be null: the key's own).
int Setup_Section_From_Key(const double* transform, const Computing_Section_Key* key,
                           const float* key_dims, const char* key_name, int mode);

// Width and thickness of a flat bar (rolled, or parametric type 10 at x);
// 1 when the descriptor is one, else 0 with both 0. Outputs may be null.
int Flat_Bar_Dims_Of_Descriptor(const Section_Descriptor* d, double x, double* width,
                                double* thickness);

// Writes the six-line text block; nonzero on success, 0 for a null argument, a
// failed write or an import that has no position in the list.
int Write_Section_Descriptor(FILE* file, const Section_Descriptor* d);
// Reads the text block into the descriptor and takes a reference on the import
// at the stored position; 1, or 0 (the descriptor unchanged) when a number is
// missing or is no finite number, the name is empty or lacks its «, or an
// imported descriptor names a position where there is no import.
int Read_Section_Descriptor(FILE* file, Section_Descriptor* d);
