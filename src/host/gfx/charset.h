// The character tables of the host layer. The program's texts are CP850
// bytes; the screen fonts and the document viewer draw some bytes as the
// Greek letters and signs of the engineering texts instead (0xC0 gamma,
// 0xF3 less-or-equal, ...). Windows, the terminal and the desktop speak UTF-8.
#pragma once

#include <cstddef>
#include <string>

// Unicode code point of a CP850 byte as code page 850 defines it; the control
// bytes 0x01..0x1F and 0x7F give the DOS picture characters, 0x00 gives 0.
char32_t Cp850_To_Unicode(unsigned char byte);

// Unicode code point of the glyph that the system's fonts show for a byte:
// code page 850, except the symbol bytes of the printouts and sheets
// (0xBA alpha, 0xBB beta, 0xC0 gamma, 0xCC sigma, 0xD6 tau, 0xF3 <=, 0xF2 >=,
// 0xF7 ~=, 0xEC infinity, 0x8C diameter, 0xFA cube, ...). The screen fonts and
// the document viewer both draw through this table.
char32_t System_Font_Unicode(unsigned char byte);

// The CP850 byte of a code point: the code page's own byte first, then the
// symbol byte of the system's fonts; -1 when neither holds it.
int Unicode_To_Cp850(char32_t code);

// Appends the UTF-8 form of a code point.
void Append_Utf8(std::string& out, char32_t code);

// A CP850 text of n bytes (n < 0: up to the terminating zero) as UTF-8, with
// the code page's own characters (window titles, the terminal).
std::string Cp850_To_Utf8(const char* text, int n = -1);

// A UTF-8 text as CP850 bytes; characters that neither table holds and
// malformed sequences are dropped.
std::string Utf8_To_Cp850(const char* text, size_t n);
