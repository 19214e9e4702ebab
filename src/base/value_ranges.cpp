#include "base/value_ranges.h"

#include <cmath>
#include <cstdlib>

namespace {

std::string g_refused;

// The value with as many digits as it takes to print it outside the range
// (10000.0001 is not "10000").
std::string Number_Text(double v, const Value_Range& range) {
    char text[64];
    for (int digits = 6; digits <= 17; ++digits) {
        snprintf(text, sizeof text, "%.*g", digits, v);
        const double shown = std::strtod(text, nullptr);
        if (!Value_In_Range(shown, range)) break;
    }
    return text;
}

std::string Limit_Text(double v) {
    char text[64];
    snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string With_Unit(const std::string& number, const char* unit) {
    return unit && *unit ? number + " " + unit : number;
}

} // namespace

bool Value_In_Range(double v, const Value_Range& range) {
    return std::isfinite(v) && v >= range.lo && v <= range.hi;
}

bool Dimension_In_Range(double mm) {
    return Value_In_Range(mm, kDimension_Range);
}

bool Contact_Share_In_Range(double share) {
    return Value_In_Range(share, kContact_Share_Range);
}

bool Strength_In_Range(double n_per_mm2) {
    return Value_In_Range(n_per_mm2, kStrength_Range);
}

bool Modulus_In_Range(double n_per_mm2) {
    return Value_In_Range(n_per_mm2, kModulus_Range);
}

bool Correlation_Factor_In_Range(double beta_w) {
    return Value_In_Range(beta_w, kCorrelation_Range);
}

bool Partial_Factor_In_Range(double gamma_M) {
    return Value_In_Range(gamma_M, kPartial_Factor_Range);
}

bool Tolerance_In_Range(double percent) {
    return Value_In_Range(percent, kTolerance_Range);
}

std::string Range_Refusal_Text(const char* field, double v, const Value_Range& range) {
    const std::string name = field ? field : "";
    if (!std::isfinite(v)) return name + " ist keine Zahl";
    return name + " = " + With_Unit(Number_Text(v, range), range.unit) +
           " liegt nicht im Bereich " + Limit_Text(range.lo) + " bis " +
           With_Unit(Limit_Text(range.hi), range.unit);
}

std::string Code_Refusal_Text(const char* field, long long v, int lo, int hi) {
    const std::string name = field ? field : "";
    return name + " = " + std::to_string(v) + " liegt nicht im Bereich " + std::to_string(lo) +
           " bis " + std::to_string(hi);
}

void Note_Refused_Value(const std::string& text) {
    if (g_refused.empty()) g_refused = text;
}

void Clear_Refused_Value() {
    g_refused.clear();
}

const char* Refused_Value_Text() {
    return g_refused.c_str();
}

bool Check_Value(double v, const Value_Range& range, const char* field) {
    if (Value_In_Range(v, range)) return true;
    Note_Refused_Value(Range_Refusal_Text(field, v, range));
    return false;
}

bool Check_Code(long long v, int lo, int hi, const char* field) {
    if (v >= lo && v <= hi) return true;
    Note_Refused_Value(Code_Refusal_Text(field, v, lo, hi));
    return false;
}

bool Read_Value(FILE* file, double* value, const Value_Range& range, const char* field) {
    double v = 0;
    if (!file || !value || fscanf(file, "%lf", &v) != 1) return false;
    if (!Check_Value(v, range, field)) return false;
    *value = v;
    return true;
}

bool Read_Code(FILE* file, int* value, int lo, int hi, const char* field) {
    long long v = 0;
    if (!file || !value || fscanf(file, "%lld", &v) != 1) return false;
    if (!Check_Code(v, lo, hi, field)) return false;
    *value = static_cast<int>(v);
    return true;
}

bool Read_Switch(FILE* file, int* value, const char* field) {
    return Read_Code(file, value, 0, 1, field);
}
