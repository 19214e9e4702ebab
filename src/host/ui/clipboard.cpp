#include "host/ui/clipboard.h"

#include "host/gfx/charset.h"
#include "host/gfx/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string g_own; // CP850

bool Desktop() {
    return Screen_Is_Open() && !Screen_Is_Headless() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

int KWSGetClipboardText(char* buffer, int size) {
    if (!buffer || size < 1) return 0;
    std::string text = g_own;
    if (Desktop()) {
        char* utf8 = SDL_GetClipboardText();
        text = utf8 ? Utf8_To_Cp850(utf8, strlen(utf8)) : std::string();
        SDL_free(utf8);
    }
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int KWSSetClipboardText(const char* text) {
    g_own = text ? text : "";
    if (!Desktop()) return 1;
    return SDL_SetClipboardText(Cp850_To_Utf8(g_own.c_str()).c_str()) == 0 ? 1 : 0;
}
