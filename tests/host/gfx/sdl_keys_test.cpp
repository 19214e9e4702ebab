// Keys of the window in the DOS convention that the pages rely on.

#include "host/gfx/sdl_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(SdlKeys, KeysGiveTheCodesOfTheKeyQueue) {
    struct Case {
        SDL_Keycode key;
        int         mod;
        int         code;
    };
    const Case cases[] = {
        {SDLK_RETURN, 0, 13},         {SDLK_ESCAPE, 0, 27},
        {SDLK_BACKSPACE, 0, 8},       {SDLK_a, KMOD_LCTRL, 1},
        {SDLK_c, KMOD_LCTRL, 3},      {SDLK_v, KMOD_RCTRL, 22},
        {SDLK_x, KMOD_LCTRL, 24},     {SDLK_F1, 0, 315},
        {SDLK_HOME, 0, 327},          {SDLK_UP, 0, 328},
        {SDLK_PAGEUP, 0, 329},        {SDLK_LEFT, 0, 331},
        {SDLK_RIGHT, 0, 333},         {SDLK_END, 0, 335},
        {SDLK_DOWN, 0, 336},          {SDLK_PAGEDOWN, 0, 337},
        {SDLK_DELETE, 0, 339},        {SDLK_END, KMOD_LCTRL, 373},
        {SDLK_HOME, KMOD_LCTRL, 375}, {SDLK_KP_ENTER, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Dos_Key_Code(c.key, c.mod), c.code);
    }
}

TEST(SdlKeys, CharactersComeAsTypedText) {
    // Letters, digits and signs arrive as text input (in code page 850).
    EXPECT_EQ(Dos_Key_Code(SDLK_a, 0), -1);
    EXPECT_EQ(Dos_Key_Code(SDLK_a, KMOD_LSHIFT), -1);
    EXPECT_EQ(Dos_Key_Code(SDLK_1, 0), -1);
    // AltGr types characters too.
    EXPECT_EQ(Dos_Key_Code(SDLK_q, KMOD_RALT), -1);
}
