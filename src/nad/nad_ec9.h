// The aluminium part of a national-annex set: the partial factors of
// EN 1999-1-1 and the constant C of its yield criterion, with their defaults,
// their block in set files (versions 1 to 5), comparison and copy. The
// connection takes gamma_M0 and gamma_M1 of the active set's record for an
// aluminium member.
#pragma once

#include <cstdio>
#include <string>

struct NAD_EC9_Part {
    int    variant;      // set variant, from the set header when a set file is loaded
    int    version;      // block version as read (5 after Init)
    double gamma_M0;     // 6.1.3(1): resistance of cross-sections
    double gamma_M1;     // 6.1.3(1): resistance of members to instability
    double gamma_M2;     // 6.1.3(1): resistance of cross-sections in tension to fracture
    double gamma_Mp;     // 8.1.1(2): pin joints
    double gamma_Mw;     // 8.1.1(2): welded joints
    double gamma_Ms_ser; // 8.1.1(2): slip resistance, serviceability
    double gamma_Ms_ult; // 8.1.1(2): slip resistance, ultimate
    double gamma_Ma;     // 8.1.1(2): adhesive bonded joints
    double gamma_Mp_ser; // 8.1.1(2): pins, serviceability
    double C;            // 6.2.1(5): constant of the yield criterion (6.15)
};

// Newest block version this program writes and knows.
constexpr int kNadEC9Version = 5;

// Variant 0, version 5 and the defaults: 1.1, 1.1, 1.25, 1.25, 1.25, 1.1,
// 1.25, 3.0, 1.0 and C 1.2. Null: nothing.
void NAD_EC9_Init(NAD_EC9_Part* r);
// The same with variant 1; returns r (null for null).
NAD_EC9_Part* NAD_EC9_Defaults(NAD_EC9_Part* r);
void          NAD_EC9_Set_Variant(NAD_EC9_Part* r, int variant);

// Writes the block (always version 5): " 5", the variant, then gamma_M0,
// gamma_M2, gamma_Mp, gamma_Mw, gamma_Ms_ser, gamma_Ms_ult, gamma_Ma,
// gamma_Mp_ser, C and gamma_M1 on one line. The last write's result, or the
// first negative one; 0 without writing for a null argument.
int NAD_EC9_Write(FILE* f, const NAD_EC9_Part* r);

// Reads a block from its text. The record is changed only when the block
// reads through: 1 then; 0 for a text without a word (the record as it was);
// -1 for a block cut short, a word that is no finite number, or a factor
// outside 1.0 .. 2.0 (gamma_Ma 1.0 .. 5.0) or a C outside 0.5 .. 2.0, noted
// with its name (base/value_ranges.h) (the record as it was). A block newer than version 5 is read
// as version 5, its later words are left alone, and version keeps its number.
int NAD_EC9_Read_Text(const std::string& text, NAD_EC9_Part* r);
// The same for the section that stands at the file's position (its lines up
// to the next "#EC" line); *block (when given) gets the section's text.
int NAD_EC9_Read(FILE* f, NAD_EC9_Part* r, std::string* block = nullptr);

// 1 when variant agrees and each real within 1e-4; 0 otherwise or for null.
int NAD_EC9_Compare(const NAD_EC9_Part* a, const NAD_EC9_Part* b);
// Copies variant and the ten reals; the target's version stays.
void NAD_EC9_Copy(NAD_EC9_Part* target, const NAD_EC9_Part* source);
