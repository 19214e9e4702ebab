// Number reading of the printout reader: words of a line and reals in the C
// number format whatever the locale, and the one tolerance comparison of the
// viewer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// |a - b| <= tol.
bool Viewer_Near(double a, double b, double tol = 1e-9);

// The blank-separated words of a line (blanks and tabs separate).
std::vector<std::string_view> Zoz_Words(std::string_view line);

// A whole word as a real ("1", "-0.25", "1.000000", "45.", ".5"); false for
// anything else, also for an infinity or a NaN.
bool Zoz_Real(std::string_view word, double& value);
// A whole word as a decimal integer within the int range.
bool Zoz_Int(std::string_view word, int& value);
// "0x" and hexadecimal digits, within 32 bits.
bool Zoz_Hex(std::string_view word, unsigned& value);

// Every word of the line a real: false when a word is not one.
bool Zoz_Reals(std::string_view line, std::vector<double>& values);
