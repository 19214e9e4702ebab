// The clipboard of the host. With a window it is the desktop's clipboard
// (texts there are UTF-8; ours CP850, converted both ways; characters that
// code page 850 lacks are dropped); without one the program keeps its own.
#pragma once

// Copies the clipboard's text into buffer, at most size - 1 bytes, and
// terminates it; returns the number of bytes copied (0 for an empty
// clipboard, a null buffer or a size below 1). Line ends come as they are
// (CR LF from the desktop stays CR LF).
int KWSGetClipboardText(char* buffer, int size);

// Puts the CP850 text on the clipboard (null: an empty text); 1, or 0 when
// the desktop refused it (the program's own copy holds it all the same).
int KWSSetClipboardText(const char* text);
