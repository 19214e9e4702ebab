// The steel part of a national-annex set: the nationally determined values of
// EN 1993-1-1 and EN 1993-1-2 (one record) and of EN 1993-1-8, -1-5, -1-9 and
// EN 1993-6 (another), with their defaults, their text blocks in set files and
// in the legacy annex list, comparison and copy; and the block-header search
// that the annex file readers share.
#pragma once

#include <cstdio>

struct NAD_EC3_1 {
    int    version;         // block version; 0 while a read is under way
    double gamma_M0;        // 6.1(1): resistance of cross-sections
    double gamma_M1;        // 6.1(1): resistance of members to instability
    double gamma_M2;        // 6.1(1): fracture in tension; bolts, welds, plates in bearing
    double gamma_M0_acc;    // gamma_M0, accidental situation
    double gamma_M1_acc;    // gamma_M1, accidental situation
    double gamma_M2_acc;    // gamma_M2, accidental situation
    int    chi_LT_modified; // 6.3.2.2(2): 1 = the factor f modifies chi_LT
    double gamma_M_fi;      // EN 1993-1-2 2.3(1): mechanical properties in fire
    double lambda_LT0;      // 6.3.2.3(1), eq. (6.57)
    double beta;            // 6.3.2.3(1), eq. (6.57)
    int    f_given;         // 6.3.2.3(2): 1 = f is the value below
    double f;
    int    kc_from_table; // 6.3.2.3(2): 1 = k_c from table 6.6, 0 = k_c below
    double kc;
    double e0_elastic[5]; // 5.3.2(3)b): e0/L = 1/value, curves a0, a, b, c, d
    double e0_plastic[5]; // the same for plastic analysis
};

struct NAD_EC3_8 {
    int    version;        // block version; 0 while a read is under way
    double gamma_M3;       // EN 1993-1-8 2.2(2): slip resistance, ULS, category C
    double gamma_M4;       // injection bolts
    double gamma_M5;       // joints of hollow sections in lattice girders
    double gamma_M6_ser;   // pins, SLS
    double gamma_M7;       // preload of high-strength bolts
    double gamma_M3_ser;   // slip resistance, SLS, category B
    int    shear_lag_note; // EN 1993-1-5: note 2 or 3 on shear lag
    double eta;            // EN 1993-1-5 5.1(2): shear buckling factor
    double gamma_Mf[4];    // EN 1993-1-9 3(7): low consequence damage-tolerant, safe-life;
                           // high consequence damage-tolerant, safe-life
    double gamma_M_ser;    // EN 1993-6 7.5(1): SLS
    double gamma_Mu;       // anchorage
};

// Newest version of the EC3-1 and EC3-8 records this program writes and knows.
constexpr int kNadEC3Version = 5;

struct NAD_EC3_Part {
    int       variant; // the set's variant; nonzero selects the German annex rules
    NAD_EC3_1 ec3_1;
    NAD_EC3_8 ec3_8;
};

// Variant 0 and both records at their defaults (gamma_M0 1.0, gamma_M1 1.0,
// gamma_M2 1.25, ...).
void NAD_EC3_Init(NAD_EC3_Part* part);
// Variant 1: gamma_M1 1.1, gamma_M2_acc 1.15, chi_LT_modified 1 and both e0 rows
// 600, 550, 350, 250, 150; everything else at the defaults.
void NAD_EC3_Init_Variant1(NAD_EC3_Part* part);
void NAD_EC3_Set_Variant(NAD_EC3_Part* part, int variant);

// Writes " EC3-1 Parameter", the EC3-1 record, " EC3-8 Parameter" and the EC3-8
// record (always as version 5); nothing for a null part.
void NAD_EC3_Write(FILE* f, const NAD_EC3_Part* part);
// Reads an EC3 block; in_set_file 1 in set files, 0 in the legacy annex list.
// 0 when read; 1 a record failed; 2 or 0 from a header search that did not find
// its header; a conversion count from a failed single value. Since 0 also
// answers a header that is not there, *complete (when given) tells: 1 when
// every record of the layout was found and read, 0 otherwise.
int NAD_EC3_Read(FILE* f, NAD_EC3_Part* part, int in_set_file, int* complete = nullptr);
// 0 equal, 1 different.
int  NAD_EC3_Compare(const NAD_EC3_Part* a, const NAD_EC3_Part* b);
void NAD_EC3_Copy(NAD_EC3_Part* target, const NAD_EC3_Part* source);

void NAD_EC3_1_Defaults(NAD_EC3_1* r);
void NAD_EC3_8_Defaults(NAD_EC3_8* r);
void NAD_EC3_1_Defaults_Variant1(NAD_EC3_1* r);
void NAD_EC3_8_Defaults_Variant1(NAD_EC3_8* r);
void NAD_EC3_1_Write(FILE* f, const NAD_EC3_1* r);
void NAD_EC3_8_Write(FILE* f, const NAD_EC3_8* r);
// 0 read, 1 failed (the fields read so far keep their values, the rest their
// defaults): a value that does not convert, or one that is not finite or lies
// outside its range (the partial factors 1.0 .. 2.0, base/value_ranges.h;
// lambda_LT,0 0 .. 1, beta, f and k_c 0.5 .. 1, the e0/L denominators 10 ..
// 10000, eta 1.0 .. 1.5, the switches 0 or 1, the shear-lag note 2 or 3), which
// is noted with its name.
int NAD_EC3_1_Read(FILE* f, NAD_EC3_1* r);
int NAD_EC3_8_Read(FILE* f, NAD_EC3_8* r);
// 0 equal, 1 different; records of old versions compare equal.
int  NAD_EC3_1_Compare(const NAD_EC3_1* a, const NAD_EC3_1* b);
int  NAD_EC3_8_Compare(const NAD_EC3_8* a, const NAD_EC3_8* b);
void NAD_EC3_1_Copy(NAD_EC3_1* target, const NAD_EC3_1* source);
void NAD_EC3_8_Copy(NAD_EC3_8* target, const NAD_EC3_8* source);

// Searches the next line that begins with header: 1 with the file behind that
// line (and the number behind the header in *value when it converts); 2 when a
// line that begins with stop comes first, 0 at the end of the file, both with
// the file put back where the search began. stop may be null.
int Find_Block_Header(FILE* f, const char* header, const char* stop, int* value);

// Trace lines of the annex readers on standard output; off unless switched on.
int  NAD_Verbose();
void NAD_Set_Verbose(int on);
