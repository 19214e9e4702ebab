#include "position/plan_editing.h"

#include <cstdio>
#include <string>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/services/environment.h"
#include "host/ui/events.h"
#include "host/ui/message_box.h"
#include "host/ui/sleep.h"
#include "host/ui/spawn.h"
#include "host/ui/ui_draw.h"

namespace {

// The window title in code page 1252 ("KWS - Planbearbeitung", 21 bytes).
constexpr const char* kPlan_Window = "KWS - Planbearbeitung";
constexpr int         kPlan_Window_Length = 21;

void Square(int x, int y, int fill, int frame) {
    pxFgc(fill);
    pxRect(x, y, x + 14, y + 14);
    pxFgc(frame);
    pxLine(x, y, x + 14, y);
    pxLine(x + 14, y, x + 14, y + 14);
    pxLine(x + 14, y + 14, x, y + 14);
    pxLine(x, y + 14, x, y);
}

} // namespace

void Wait_For_Tool_Window(const char* text, int text_dx, const char* title, int length) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int x1 = cx - 130, y1 = cy - 30, x2 = cx + 130, y2 = cy + 30;
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int blue = Nearest_RGB_Color(0, 128, 255);
    const int colour = pxQFgc(nullptr);
    const int saved = Save_Screen_Rectangle(x1, y1, x2, y2);
    Ui_Fill(x1, y1, x2, y2, white);
    Ui_Frame(x1, y1, x2, y2, black);
    Pop_RFont(0x1000);
    if (text) {
        // Twice, one pixel apart: a bold line in the regular font.
        pxText(cx + text_dx, cy - 10, text, -1);
        pxText(cx + text_dx + 1, cy - 10, text, -1);
    }
    Push_RFont();
    for (int k = 0; k < 10; ++k) Square(cx - 110 + 23 * k, cy, white, blue);
    setMouseCursor(6);
    pxFlsh();
    for (int i = 0; i < 30 && !FindKWSWindow(title, length); ++i) KWSSleep(100);
    for (int k = 0; FindKWSWindow(title, length); k = (k + 1) % 10) {
        const int previous = (k + 9) % 10;
        Square(cx - 110 + 23 * previous, cy, white, blue);
        Square(cx - 110 + 23 * k, cy, blue, black);
        pxFlsh();
        KWSSleep(120);
    }
    setMouseCursor(0);
    pxFgc(colour);
    if (saved == 0) Restore_Screen_Rectangle(x1, y1, x2, y2);
    pxFlsh();
}

int Run_Plan_Editing(const char* key, const char* further) {
    if (FindKWSWindow(kPlan_Window, kPlan_Window_Length)) {
        Init_Message();
        Fill_Message("Das KWS-Werkzeug zur Planbearbeitung");
        Fill_Message("ist bereits aktiv. Bitte schließen Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        return 0;
    }
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return 0;
    const std::string program = std::string(exec) + "/Drafteye.exe";
    const char*       argv[4] = {program.c_str(), key ? key : "", further, nullptr};
    fflush(nullptr);
    if (KWSSpawnv(KWS_SPAWN_NOWAIT, program.c_str(), argv) < 0) {
        // The host's line on standard error is not seen in the window.
        Init_Message();
        Set_Message_Title("Installationsproblem");
        Fill_Message("Das KWS-Werkzeug zur Planbearbeitung");
        Fill_Message(program.c_str());
        Fill_Message("kann nicht gestartet werden.");
        Set_Message_Symbol(2, 0, 0, 0);
        Draw_Message();
        return 0;
    }
    Wait_For_Tool_Window("Warte auf Ende des Planerstellungsmoduls", -130, kPlan_Window,
                         kPlan_Window_Length);
    return 1;
}

int Start_Plan_Editing(const char* key) {
    return Run_Plan_Editing(key, nullptr);
}
