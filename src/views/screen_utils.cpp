#include "views/screen_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/gfx/sheet_frames.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/sleep.h"

namespace {

struct Progress_Slot {
    int    in_use = 0;
    int    x = 0, y = 0, width = 0;
    int    framed = 0;
    int    fill = 0;
    double delay = 0.0;
    int    saved[4] = {0, 0, 0, 0}; // the rectangle a framed box saved
};
Progress_Slot g_progress[6];
// The rectangle of Save_And_Clear_Rectangle; has_saved while a save of it is
// held.
int  g_saved_rect[4] = {0, 0, 0, 0};
bool g_has_saved = false;

struct Progress_Colours {
    int row[5]; // rows y/y+6, y+1/y+5, y+2/y+4, y+3, y+7
    int black;
    int light;
    int bar;
};
Progress_Colours g_colours;

void Look_Up_Progress_Colours() {
    g_colours.row[0] = Nearest_RGB_Color(32, 96, 192);
    g_colours.row[1] = Nearest_RGB_Color(0, 127, 207);
    g_colours.row[2] = Nearest_RGB_Color(113, 175, 229);
    g_colours.row[3] = Nearest_RGB_Color(166, 202, 240);
    g_colours.row[4] = Nearest_RGB_Color(32, 64, 128);
    g_colours.black = Nearest_RGB_Color(0, 0, 0);
    g_colours.light = Nearest_RGB_Color(255, 251, 240);
    g_colours.bar = Nearest_RGB_Color(235, 245, 225);
}

bool Slot_In_Use(int slot) {
    return slot >= 0 && slot < 6 && g_progress[slot].in_use != 0;
}

int64_t g_deadline_ms = 0;
int     g_pick_tolerance = 3;

} // namespace

int Text_Width(const char* text) {
    if (text == nullptr) return 0;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, -1, box);
    return box[2] - box[0];
}

int Text_Width_In_Font(const char* text, int font) {
    if (text == nullptr) return 0;
    Pop_RFont(font);
    int w = Text_Width(text);
    Push_RFont();
    return w;
}

void Save_And_Clear_Rectangle(int x1, int y1, int x2, int y2) {
    g_saved_rect[0] = x1;
    g_saved_rect[1] = y1;
    g_saved_rect[2] = x2;
    g_saved_rect[3] = y2;
    g_has_saved = Save_Screen_Rectangle(x1, y1, x2, y2) == 0;
    const int colour = pxQFgc(nullptr);
    pxFgc(GetKWSColor(-1));
    pxRect(x1, y1, x2, y2);
    pxFgc(colour);
}

void Restore_Saved_Rectangle() {
    if (!g_has_saved) return;
    Restore_Screen_Rectangle(g_saved_rect[0], g_saved_rect[1], g_saved_rect[2], g_saved_rect[3]);
    g_has_saved = false;
}

int Progress_Box_Open(int x, int y, int width, int framed) {
    int slot = 0;
    while (slot < 6 && g_progress[slot].in_use) ++slot;
    if (slot == 6) return -1;
    if (width < 0) width = 0;
    g_progress[slot] =
        Progress_Slot{1, x, y, width, framed, 0, 0.0, {x - 10, y - 10, x + width + 20, y + 28}};
    int colour = pxQFgc(nullptr);
    if (framed) {
        const int* r = g_progress[slot].saved;
        Save_Screen_Rectangle(r[0], r[1], r[2], r[3]);
        pxFgc(GetKWSColor(-1));
        pxRect(r[0], r[1], r[2], r[3]);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    Look_Up_Progress_Colours();
    pxFgc(g_colours.bar);
    pxRect(x, y, x + width, y + 7);
    pxFgc(g_colours.black);
    pxLine(x - 1, y - 1, x + width, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(g_colours.light);
    pxLine(x, y + 8, x + width + 1, y + 8);
    pxLine(x + width + 1, y, x + width + 1, y + 7);
    pxFgc(colour);
    return slot;
}

void Progress_Box_Set(int slot, double fraction) {
    if (!Slot_In_Use(slot)) return;
    Progress_Slot& p = g_progress[slot];
    double         f = std::isnan(fraction) ? 0.0 : fraction;
    double         want = f * p.width;
    int            n = want <= 0.0 ? 0 : (want >= p.width ? p.width : static_cast<int>(want));
    if (n == p.fill) return;
    int colour = pxQFgc(nullptr);
    if (n > p.fill) {
        static const int kRowColour[8] = {0, 1, 2, 3, 2, 1, 0, 4};
        for (int r = 0; r < 8; ++r) {
            pxFgc(g_colours.row[kRowColour[r]]);
            pxLine(p.x + p.fill, p.y + r, p.x + n, p.y + r);
        }
    } else {
        pxFgc(g_colours.bar);
        pxRect(p.x + n, p.y, p.x + p.fill, p.y + 7);
    }
    pxFgc(g_colours.black);
    pxLine(p.x + n, p.y, p.x + n, p.y + 7);
    pxFgc(colour);
    p.fill = n;
    pxFlsh();
    if (p.delay > 0.0) {
        int64_t end = Host_Clock_Ms() + static_cast<int64_t>(p.delay * 1000.0);
        while (Host_Clock_Ms() < end) KWSSleep(static_cast<int>(end - Host_Clock_Ms()));
    }
}

void Progress_Box_Set_Delay(int slot, double seconds) {
    if (Slot_In_Use(slot)) g_progress[slot].delay = seconds;
}

void Progress_Box_Close(int slot) {
    if (!Slot_In_Use(slot)) return;
    Progress_Slot& p = g_progress[slot];
    if (p.framed) {
        Restore_Screen_Rectangle(p.saved[0], p.saved[1], p.saved[2], p.saved[3]);
    } else {
        int colour = pxQFgc(nullptr);
        pxFgc(GetKWSColor(-1));
        pxRect(p.x - 1, p.y - 1, p.x + p.width + 1, p.y + 8);
        pxFgc(colour);
    }
    p.in_use = 0;
}

int Progress_Box_Fill(int slot) {
    return Slot_In_Use(slot) ? g_progress[slot].fill : -1;
}

void Progress_Box_Reset() {
    for (Progress_Slot& p : g_progress) p = Progress_Slot{};
}

void Set_Timeout(double seconds) {
    g_deadline_ms = Host_Clock_Ms() + static_cast<int64_t>(std::llround(seconds * 1000.0));
}

int Timeout_Reached() {
    return Host_Clock_Ms() >= g_deadline_ms ? 1 : 0;
}

void Set_Pick_Tolerance(int pixels) {
    g_pick_tolerance = pixels;
}

int Get_Pick_Tolerance() {
    return g_pick_tolerance;
}

int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
    const double t = g_pick_tolerance;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0) return 0;
    if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t) return 0;
    if (py < std::min(y1, y2) - t || py > std::max(y1, y2) + t) return 0;
    const double dist = std::fabs(dx * (py - y1) - dy * (px - x1)) / len;
    return dist <= t ? 1 : 0;
}

void Default_Sheet_Centre(int* cx, int* cy) {
    if (*cx >= 0) return;
    *cx = NPIXEL_X / 2;
    *cy = NPIXEL_Y / 2;
}

Sheet_Frame Place_Sheet_At_Centre(int* cx, int* cy, int left, int right, int up, int down) {
    Sheet_Frame f = {*cx - left, *cy - up, *cx + right, *cy + down};
    Check_Prop_Sheet_Frames(&f.x1, &f.y1, &f.x2, &f.y2);
    *cx = f.x1 + left;
    *cy = f.y1 + up;
    return f;
}

void Follow_Sheet_Drag(int* cx, int* cy) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *cx += dx;
    *cy += dy;
}
