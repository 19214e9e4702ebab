// Small text helpers of the document stream: the relation signs of checks,
// a formatted text in a static buffer, and the markup stripper with the
// conversion of code page 850 to Windows-1252.
#pragma once

// "<" when a < b, ">" when a > b, else the one-byte text 0xF3 (the viewer's
// less-or-equal sign); exact comparison in single precision, a NaN counts as
// equal.
const char* Compare_Sign_LE(float a, float b);
// ">" when a > b, "<" when a < b, else the one-byte text 0xF2 (greater-or-equal).
const char* Compare_Sign_GE(float a, float b);

// Formats into one static buffer of 100 bytes and returns it; a text of 100
// characters or more, or a formatting error, gives the empty text. Each call
// overwrites the previous result.
const char* Sprintf_Static(const char* format, ...) __attribute__((format(printf, 1, 2)));

// In place: with strip set, removes every markup sequence (0xCE and the byte
// after it; 0xCE '{' up to and including the next '}', where a line break or
// the end of the text ends the sequence and the line break stays); with
// convert set, replaces every byte by the Windows-1252 byte of its code page
// 850 character, look-alikes for box and block characters. Nothing for a null
// text.
void ZOZ_Strip_Markup(char* text, int strip, int convert);
