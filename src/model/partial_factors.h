// Partial safety factors gamma_M of a connection and where they come from: the
// active national-annex set ("genormt") or the user's values. The record, its
// refresh from the annex, copy and comparison, its block in the input file and
// its printout lines.
#pragma once

#include <cstdint>
#include <cstdio>

struct Partial_Factors {
    int32_t standardised; // nonzero: taken from the active annex set ("genormt"); 0: user values
    double  gamma_M0;     // resistance of cross-sections
    double  gamma_M1;     // resistance of members to instability
    double  gamma_M2;     // resistance of connections (bolts, welds, plates in bearing)
    double  gamma_M3;     // slip resistance, category C
    double  gamma_M4;     // bearing resistance of injection bolts
    double  gamma_M5;     // joints in hollow-section lattice girders
    double  gamma_M6_ser; // pins at serviceability limit state
    double  gamma_M7;     // preload of high-strength bolts
    double  gamma_M3_ser; // slip resistance at serviceability limit state, category B
    double  gamma_M_ser;  // serviceability
    double  gamma_M_fi;   // fire design
    double  gamma_Mu;     // anchorage
    int32_t annex_part;   // the annex part that supplies them: 0 EN 1993, 2 EN 1999, else none
};

inline constexpr int kPartialFactorsBlockVersion = 3;

// Annex parts of annex_part.
inline constexpr int kAnnexPartEN1993 = 0;
inline constexpr int kAnnexPartEN1999 = 2;

// Category bits of the factors; a factor is shown and printed when the mask is 0
// or shares a bit with its bits. This program passes 6 (gamma_M0 and gamma_M2).
inline constexpr int kMaskGammaM0 = 0x154;
inline constexpr int kMaskGammaM1 = 0x8;
inline constexpr int kMaskGammaM2 = 0x73;
inline constexpr int kMaskGammaM3 = 0x100;
inline constexpr int kMaskGammaM3ser = 0x80;
inline constexpr int kMaskGammaM4 = 0x20;
inline constexpr int kMaskGammaM6ser = 0x40;
inline constexpr int kMaskGammaM5 = 0x1000;
inline constexpr int kMaskGammaM7 = 0x200;
inline constexpr int kMaskGammaMser = 0x400;
inline constexpr int kMaskGammaMfi = 0x800;
inline constexpr int kMaskGammaMu = 0x2000;
inline constexpr int kPartialFactorsMask = 6;

// Every field 0 (annex_part 0: EN 1993). Null: nothing.
void Partial_Factors_Init(Partial_Factors* pf);
// dst := src (Partial_Factors_Init alone for a null src); null dst: nothing.
void Partial_Factors_Copy(const Partial_Factors* src, Partial_Factors* dst);
// 1 when standardised is equal and each of the twelve factors differs by at most
// 0.01 (annex_part is not compared); 0 otherwise or for a null record.
int Partial_Factors_Equal(const Partial_Factors* a, const Partial_Factors* b);
// With standardised set: the factors of the active annex set, by annex_part. The
// first nine from the part named (they stay when that part is not there; 0 for a
// part number that names none), gamma_M_ser, gamma_M_fi and gamma_Mu from the
// EN 1993 part in every case (0 without it). Nothing for null or standardised 0.
void Partial_Factors_Update(Partial_Factors* pf);
// Fetches the annex part (0 EN 1993, 2 EN 1999) of the active set and, with out
// given, writes its first nine factors gamma_M0 .. gamma_M3_ser in field order
// (EN 1999: only out[0], out[1]). Any other part clears out[0..8]. Returns the
// part, or null when the active set has none or the part is not available.
const void* Partial_Factors_From_Annex(int annex_part, double* out);
// gamma_M,ser / gamma_M,fi of the active set's EN 1993 part; 0 without it.
double Annex_Gamma_M_ser();
double Annex_Gamma_M_fi();

// The block of the input file (version 3): the version, standardised and the
// twelve factors on one line. 0 on success, 1 on a failed write or a null argument.
int Partial_Factors_Write(FILE* file, const Partial_Factors* pf);
// Reads a block of version 0 to 3; the factors a shorter block does not hold keep
// their values. 0 on success, 1 for a newer block (after the version warning), a
// failed conversion, standardised other than 0 or 1, or a user's gamma_M0 or
// gamma_M2 (the factors of kPartialFactorsMask) outside 1.0 .. 2.0 (noted with
// its field, base/value_ranges.h); the fields read so far are kept.
int Partial_Factors_Read(FILE* file, Partial_Factors* pf);
// The printout lines: the "unabhängig" line for user values, then one line per
// factor the mask selects. Nothing for a null record or printout.
void Partial_Factors_Print(const Partial_Factors* pf, FILE* p, int mask);

// Where the EN 1999 factors come from: by default the active set's EN 1999
// part (NAD_Get_EC9). A source writes gamma_M0 and gamma_M1 of that part into
// out[0], out[1] and returns the part, or null when it has none.
using Annex_EC9_Factor_Source = const void* (*)(double out[2]);
// Installs the source; null restores the default.
void Set_Annex_EC9_Factor_Source(Annex_EC9_Factor_Source source);
