#include "host/gfx/sdl_keys.h"

#include <SDL.h>

namespace {

struct Key_Row {
    SDL_Keycode key;
    int         plain, shift, ctrl, alt; // scan codes; 0: none
};

// DOS scan codes of the extended keys (plain, with Shift, Ctrl, Alt).
const Key_Row kExtended[] = {
    {SDLK_F1, 59, 84, 94, 104},      {SDLK_F2, 60, 85, 95, 105},
    {SDLK_F3, 61, 86, 96, 106},      {SDLK_F4, 62, 87, 97, 107},
    {SDLK_F5, 63, 88, 98, 108},      {SDLK_F6, 64, 89, 99, 109},
    {SDLK_F7, 65, 90, 100, 110},     {SDLK_F8, 66, 91, 101, 111},
    {SDLK_F9, 67, 92, 102, 112},     {SDLK_F10, 68, 93, 103, 113},
    {SDLK_F11, 133, 135, 137, 139},  {SDLK_F12, 134, 136, 138, 140},
    {SDLK_HOME, 71, 71, 119, 151},   {SDLK_UP, 72, 72, 141, 152},
    {SDLK_PAGEUP, 73, 73, 132, 153}, {SDLK_LEFT, 75, 75, 115, 155},
    {SDLK_RIGHT, 77, 77, 116, 157},  {SDLK_END, 79, 79, 117, 159},
    {SDLK_DOWN, 80, 80, 145, 160},   {SDLK_PAGEDOWN, 81, 81, 118, 161},
    {SDLK_INSERT, 82, 82, 146, 162}, {SDLK_DELETE, 83, 83, 147, 163},
};

// Scan codes of the letter keys for Alt+letter.
const int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                             49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

} // namespace

int Dos_Key_Code(int sdl_keycode, int sdl_modifiers) {
    bool ctrl = (sdl_modifiers & KMOD_CTRL) != 0;
    bool alt = (sdl_modifiers & KMOD_LALT) != 0; // AltGr types characters
    bool shift = (sdl_modifiers & KMOD_SHIFT) != 0;
    for (const Key_Row& r : kExtended) {
        if (r.key != sdl_keycode) continue;
        int scan = alt ? r.alt : ctrl ? r.ctrl : shift ? r.shift : r.plain;
        return scan ? 256 + scan : -1;
    }
    switch (sdl_keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return shift ? 256 + 15 : 9;
    default: break;
    }
    if (sdl_keycode >= SDLK_a && sdl_keycode <= SDLK_z) {
        int i = sdl_keycode - SDLK_a;
        if (alt) return 256 + kLetterScan[i];
        if (ctrl) return i + 1; // Ctrl+A 1 ... Ctrl+Z 26
    }
    return -1;
}
