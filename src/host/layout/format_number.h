// Number texts of the printout: a real right-aligned in a field of a given
// width with a given number of decimals, rounded the way the program compares
// reals (floor(x 10^d + 0.5) / 10^d), so the text shows the value the checks
// compared.
#pragma once

// Size of the output buffer formatNumber needs at least.
constexpr int kFormat_Number_Size = 320;

// Mode bit: the compact form (trailing zeros and a bare point dropped, no
// padding). Other mode bits (16 is passed for integers) change nothing: the
// decimals alone decide the form.
constexpr int kFormat_Number_Compact = 0x100;

// Writes value with decimals (0 to 15; a negative count counts as 0) into out,
// right-aligned with blanks to width characters (at most 255); a number wider
// than the field is written whole, never cut. A value that rounds to zero
// carries no sign. Values beyond 1e15 are written in exponent form, an
// infinity as the sign byte 0xEC (with "-" when negative), a NaN as "n.e.".
// arg is not used. Returns out; null and nothing written for a null out.
char* formatNumber(double value, int mode, int width, int arg, int decimals, char* out);
