// Keys of an SDL2 window in the DOS convention of the host's key queue:
// characters as their code, extended keys as 256 + the scan code.
#pragma once

// The key code of a pressed key (SDL keycode and modifier state), or -1 when
// the key arrives as typed text instead (letters, digits, signs without Ctrl
// or Alt) or has no code.
int Dos_Key_Code(int sdl_keycode, int sdl_modifiers);
