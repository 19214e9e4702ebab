// Message channel: formatted messages routed to the console, a collecting
// category, nowhere, the message sheet or the host's message box.
#pragma once

// Output mode of the following messages: 1 console, 2 collect into the current
// category, 3 discard, 4 message sheet, any other value the host message box.
void Msg_Set_Mode(int mode);

// Formats a message of at most 500 characters and routes it by the current
// mode; an empty format shows nothing. Returns the number of characters kept.
int Msg_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
