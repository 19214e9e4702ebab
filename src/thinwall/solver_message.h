// The one channel of the solver's consistency messages: German text on
// standard output, each beginning with the name of the step that found it.
#pragma once

// Prints the formatted message to standard output.
void DWQB_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
