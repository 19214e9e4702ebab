// Display length of a printout text: the characters a reader sees, without the
// bytes of the 0xCE markup sequences.
#pragma once

// Counts the bytes of text, skipping each markup sequence: 0xCE and the byte
// after it, and a bracketed sequence 0xCE '{' ... '}' as a whole (a line break
// before the '}' ends it and counts). A 0xCE at the very end counts nothing.
// 0 for a null text.
int MT_String_Length(const char* text);
