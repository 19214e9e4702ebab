#include "shell/text_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/gfx/sheet_frames.h"
#include "host/services/sleep.h"
#include "host/ui/events.h"
#include "host/ui/message_box.h"
#include "shell/frame_seams.h"

namespace {

constexpr int kTextMax = 511;
char          g_text[kTextMax + 1];
// Html_Umlauts may write one entity of 7 characters past its limit of 503.
char g_html[520];

// The next character with CR LF read as LF.
int Getc_Lf(FILE* file) {
    int c = fgetc(file);
    if (c == '\r') {
        int n = fgetc(file);
        if (n == '\n') return '\n';
        if (n != EOF) ungetc(n, file);
    }
    return c;
}

// Reads one line of at most max characters into buffer (max + 1 bytes)
// without its line end; the rest of a longer line is skipped. false at the
// end of the file.
bool Read_Bounded_Line(FILE* file, char* buffer, int max) {
    int c = Getc_Lf(file);
    if (c == EOF) return false;
    int n = 0;
    while (c != EOF && c != '\n') {
        if (n < max) buffer[n++] = static_cast<char>(c);
        c = Getc_Lf(file);
    }
    buffer[n] = '\0';
    return true;
}

const char* Copy_Mapped(const char* text, const unsigned char* from, const unsigned char* to,
                        int n) {
    int len = 0;
    if (text != nullptr) {
        for (; text[len] != '\0' && len < kTextMax; ++len) {
            unsigned char c = static_cast<unsigned char>(text[len]);
            for (int i = 0; i < n; ++i) {
                if (c == from[i]) {
                    c = to[i];
                    break;
                }
            }
            g_text[len] = static_cast<char>(c);
        }
    }
    g_text[len] = '\0';
    return g_text;
}

const unsigned char kLatin1[7] = {196, 214, 220, 223, 228, 246, 252};
const unsigned char kCp850[7] = {142, 153, 154, 225, 132, 148, 129};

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

int Find_Keyword_Line(const char* keyword, FILE* file, int* result) {
    if (keyword == nullptr || file == nullptr) return 0;
    rewind(file);
    size_t len = strlen(keyword);
    char   line[511];
    while (Read_Bounded_Line(file, line, 510)) {
        if (strncmp(line, keyword, len) != 0) continue;
        int value = 0;
        if (result != nullptr && sscanf(line + len, "%d", &value) == 1) *result = value;
        return 1;
    }
    return 0;
}

int Skip_White_Space(FILE* file) {
    if (file == nullptr) return EOF;
    int c = fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = fgetc(file);
    return c;
}

int Read_Quoted_String(FILE* file, char* buffer) {
    if (file == nullptr || buffer == nullptr) return -1;
    int c = Skip_White_Space(file);
    if (c != 0xAE) return -1;
    int n = 0;
    while (n < 255) {
        c = fgetc(file);
        if (c == EOF || c == 0xAF) break;
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n;
}

char* Read_Text_Line(char* buffer, int size, FILE* file) {
    if (buffer == nullptr || file == nullptr || size <= 0) return nullptr;
    if (fgets(buffer, size, file) == nullptr) return nullptr;
    size_t n = strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') buffer[--n] = '\0';
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
    return buffer;
}

const char* Trim_Blanks(const char* text) {
    g_text[0] = '\0';
    if (text == nullptr) return g_text;
    while (*text == ' ') ++text;
    int n = 0;
    while (text[n] != '\0' && n < kTextMax) {
        g_text[n] = text[n];
        ++n;
    }
    while (n > 0 && g_text[n - 1] == ' ') --n;
    g_text[n] = '\0';
    return g_text;
}

int Trimmed_Length(const char* text) {
    if (text == nullptr) return 0;
    int n = static_cast<int>(strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

const char* Padded_Copy(const char* text, int width) {
    if (width < 0) width = 0;
    if (width > kTextMax) width = kTextMax;
    int n = 0;
    if (text != nullptr)
        for (; n < width && text[n] != '\0'; ++n) g_text[n] = text[n];
    for (; n < width; ++n) g_text[n] = ' ';
    g_text[width] = '\0';
    return g_text;
}

int Blanks_To_Question_Marks(char* text) {
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == ' ') text[n] = '?';
    return n;
}

int Question_Marks_To_Blanks(char* text) {
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == '?') text[n] = ' ';
    return n;
}

const char* Latin1_To_Cp850(const char* text) {
    return Copy_Mapped(text, kLatin1, kCp850, 7);
}

const char* Cp850_To_Latin1(const char* text) {
    return Copy_Mapped(text, kCp850, kLatin1, 7);
}

const char* Html_Umlauts(const char* text) {
    struct Entity {
        unsigned char c;
        const char*   html;
    };
    static const Entity kEntities[] = {{129, "&uuml;"}, {132, "&auml;"}, {142, "&Auml;"},
                                       {148, "&ouml;"}, {153, "&Ouml;"}, {154, "&Uuml;"},
                                       {225, "&szlig;"}};
    size_t              n = 0;
    if (text != nullptr) {
        for (; *text != '\0' && n <= 503; ++text) {
            unsigned char c = static_cast<unsigned char>(*text);
            const char*   entity = nullptr;
            for (const Entity& e : kEntities)
                if (e.c == c) entity = e.html;
            if (entity != nullptr) {
                size_t len = strlen(entity);
                memcpy(g_html + n, entity, len);
                n += len;
            } else {
                g_html[n++] = static_cast<char>(c);
            }
        }
    }
    g_html[n] = '\0';
    return g_html;
}

const char* Replace_Apostrophes(const char* text) {
    static const unsigned char from[1] = {'\''};
    static const unsigned char to[1] = {0xB4};
    return Copy_Mapped(text, from, to, 1);
}

int Check_File_Name(const char* name, int show) {
    if (name == nullptr) return 0;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        if (show) Frame_Print_Message("Eine Datei darf weder '.' noch '..' heißen!");
        return 0;
    }
    if (strpbrk(name, "\\/:*?\"<>|") != nullptr) {
        if (show) Frame_Print_Message("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        return 0;
    }
    return 1;
}

int Sign_Of(double x) {
    return x >= 0.0 ? 1 : -1;
}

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

void Fatal_Out_Of_Memory() {
    static const char* const kLines[3] = {"Die Aktion erfordert eine Speicherkapazität, die",
                                          "vom Rechner zur Zeit nicht zur Verfügung gestellt",
                                          "wird. Die Sitzung muß leider abgebrochen werden."};
    if (Frame_Refresh_Mode()) {
        for (const char* line : kLines) fprintf(stderr, "%s\n", line);
    } else {
        Init_Message();
        for (const char* line : kLines) Fill_Message(line);
        Draw_Message();
    }
    fflush(nullptr);
    exit(0);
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
