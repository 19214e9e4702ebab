// Reals as the printout and plot writers put them: the bytes of "%lf" (six
// decimals, the C locale) and of "%.<n>lf", made without the C library's
// printf and many times faster: the usual magnitudes by an exact short way,
// the others by std::to_chars, both rounding the exact binary value as printf
// does (to nearest, ties to even). Also lists of such numbers, each after a
// blank, as the graphic command lines carry their coordinates, and the
// formatting of whole texts as vsnprintf does it, for the formats the
// writers use.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Room for the longest "%lf" text: -DBL_MAX has 309 digits before the point.
constexpr size_t kFixed_Text_Size = 320;

// Writes the "%lf" text of v into out (at least kFixed_Text_Size bytes, no
// terminator) and returns the end; "nan", "-nan", "inf" and "-inf" as printf
// writes them.
char* Fixed_Text(char* out, double v);

// The "%.<decimals>lf" text of v (decimals 0 to 100) into out (at least
// kFixed_Text_Size + decimals bytes, no terminator); returns the end.
char* Fixed_Decimals_Text(char* out, double v, int decimals);
// The same for a text the printout shows: a zero without a minus sign
// ("0.00" of -0.001), as Format_Printed_Text writes it.
char* Printed_Decimals_Text(char* out, double v, int decimals);

// Appends " %lf" for each of the n values to file; nothing for a null file.
// Returns the bytes written, -1 on a write error.
int Write_Fixed_List(FILE* file, const double* values, int n);

// vsnprintf(out, size, format, ap) byte for byte, with its result: at most
// size - 1 bytes and a terminator written (nothing for a size of 0), the
// length of the whole text returned. The conversions d, i, u, x, c, s, f and
// g with the flags "-" and "0", widths and precisions (also "*"), and the
// length "l", are made here ("%f" as above, "%g" by std::to_chars, which the
// C++ standard defines as printf's text); any other format, and a null
// string, goes to the C library whole. ap is used up either way.
int Format_Text(char* out, size_t size, const char* format, va_list ap);
// The same, and *text_length gets the length of the text written as a reader
// of it sees it: up to its first terminator (a "%c" of 0 ends it early).
int Format_Text(char* out, size_t size, const char* format, va_list ap, size_t* text_length);

// Format_Text of the arguments.
int Format_Text_Printf(char* out, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Format_Text for a text the printout shows: a real (f, g) whose text would
// be a zero with a minus sign ("-0.00" of -0.001 or of -0.0) is written as
// that zero without the sign, in the same field ("%6.2lf": "  0.00"); every
// other byte as Format_Text writes it. Formats that go to the C library keep
// its sign.
int Format_Printed_Text(char* out, size_t size, const char* format, va_list ap,
                        size_t* text_length = nullptr);
int Format_Printed_Text_Printf(char* out, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Writes the Format_Printed_Text of the arguments into file (a row of a
// printed table); nothing for a null file. The bytes written, -1 on an error.
int Fprintf_Printed(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
