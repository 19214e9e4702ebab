// The ranges of the values that can be meant: every size of a member, plate
// or weld, a share, a strength, a partial factor and the codes that choose a
// list entry. A reader refuses a value outside its range the way it refuses a
// text that is no number, and notes which field it was, so that the message
// can name it; the pages and the design run ask the same ranges.
#pragma once

#include <cstdio>
#include <string>

// A closed range lo .. hi of finite values; unit is printed behind them.
struct Value_Range {
    double      lo;
    double      hi;
    const char* unit; // "mm", "N/mm²" or "" for a number without unit
};

// Sizes of a member, its plates and welds (heights, widths, thicknesses,
// radii, throats, weld lengths): 0 .. 10000 mm. 0 stands for a size that is
// not given; the largest welded girders stay far below 10 m.
inline constexpr Value_Range kDimension_Range = {0.0, 10000.0, "mm"};
// The share of the stresses carried by compression contact: 0 .. 1 (0 .. 100 %).
inline constexpr Value_Range kContact_Share_Range = {0.0, 1.0, ""};
// Strengths f_y, f_u of steel and filler metal: 0 .. 2000 N/mm² (0: not given).
inline constexpr Value_Range kStrength_Range = {0.0, 2000.0, "N/mm²"};
// Modulus of elasticity: 0 .. 1000000 N/mm² (steel 210000, aluminium 70000).
inline constexpr Value_Range kModulus_Range = {0.0, 1000000.0, "N/mm²"};
// Correlation factor beta_w of fillet welds (alpha_w of DIN 18800): 0 .. 2
// (0: the grade gives none).
inline constexpr Value_Range kCorrelation_Range = {0.0, 2.0, ""};
// Partial factors gamma_M of resistances, of a national annex or the user's:
// 1.0 .. 2.0. The EN recommends 1.0 to 1.35; national annexes stay within
// 1.0 .. 1.5; a factor below 1 would raise a resistance above its
// characteristic value.
inline constexpr Value_Range kPartial_Factor_Range = {1.0, 2.0, ""};
// The tolerance of the final result: 0 .. 10 %, as its field allows.
inline constexpr Value_Range kTolerance_Range = {0.0, 10.0, "%"};
// The scale 1 : n of the printout's sketch: 0 (the sketch's own) .. 10000.
inline constexpr Value_Range kScale_Range = {0.0, 10000.0, ""};

// True when v is finite and lies in the range.
bool Value_In_Range(double v, const Value_Range& range);
// One function per range, for the pages and the checks.
bool Dimension_In_Range(double mm);
bool Contact_Share_In_Range(double share);
bool Strength_In_Range(double n_per_mm2);
bool Modulus_In_Range(double n_per_mm2);
bool Correlation_Factor_In_Range(double beta_w);
bool Partial_Factor_In_Range(double gamma_M);
bool Tolerance_In_Range(double percent);

// The text that names a refused value: "Blechdicke t = -5 mm liegt nicht im
// Bereich 0 bis 10000 mm" ("... ist keine Zahl" for NaN and inf).
std::string Range_Refusal_Text(const char* field, double v, const Value_Range& range);
// The same for a code: "Stahlgüte = 99 liegt nicht im Bereich 0 bis 47".
std::string Code_Refusal_Text(const char* field, long long v, int lo, int hi);

// The last refusal of a reader: Note_Refused_Value keeps the text (the first
// one since the last Clear_Refused_Value counts), Refused_Value_Text answers
// it, the empty text when nothing was refused.
void        Note_Refused_Value(const std::string& text);
void        Clear_Refused_Value();
const char* Refused_Value_Text();

// Checks with a note: true when the value lies in the range (the code in
// lo .. hi); otherwise the refusal is noted for the field and false.
bool Check_Value(double v, const Value_Range& range, const char* field);
bool Check_Code(long long v, int lo, int hi, const char* field);

// Reads one number with "%lf" (a code with "%d") and checks it as above: true
// with *value set; false when no number was there, or with the refusal noted
// when it is not finite or lies outside (*value then unchanged). The stream
// stands behind the number, so Line_At_Position names its line.
bool Read_Value(FILE* file, double* value, const Value_Range& range, const char* field);
bool Read_Code(FILE* file, int* value, int lo, int hi, const char* field);
// A switch: 0 or 1.
bool Read_Switch(FILE* file, int* value, const char* field);
