#include "printout/headings.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "printout/fixed_numbers.h"
#include "printout/paragraph.h"
#include "printout/printout_seams.h"

namespace {

// The one heading state of the program.
struct ZOZ_Heading_State {
    int    counter[kZOZ_Heading_Levels];
    float  right_margin; // cm
    float  left_margin;  // cm
    double indent[kZOZ_Heading_Levels];
    int    indent_mode[kZOZ_Heading_Levels];
    int    deepest;
    int    bookmark_depth;
    int    bookmark_limit;
    int    last_node_level;
    int    no_indent;
    int    unnumbered;
    int    cursor_calls;
    char   last_number[96];
    int    y_slot_used[kZOZ_Y_Slots];
    double page_width; // cm
    int    font_index;
};

ZOZ_Heading_State Initial_State() {
    ZOZ_Heading_State s = {};
    for (int& m : s.indent_mode) m = 1;
    s.deepest = 3;
    s.bookmark_depth = 2;
    s.bookmark_limit = 3;
    s.last_node_level = -1;
    s.cursor_calls = 1;
    strcpy(s.last_number, "???");
    s.page_width = 17.0;
    s.font_index = 7;
    return s;
}

ZOZ_Heading_State g_head = Initial_State();

constexpr int    kMaxHeadingText = 254;
constexpr double kLineHeight = 0.38;     // cm
constexpr double kSmallLine = 0.286;     // cm
constexpr float  kHeadingReserve = 3.0f; // cm kept with a heading's text

double Indent_Of_Mode(int mode) {
    return mode == 1 ? 0.28 : 0.48;
}

int Clamp_Level(int level) {
    return level < 1 ? 1 : (level > kZOZ_Heading_Levels ? kZOZ_Heading_Levels : level);
}

// Sum of the number columns of levels 1 ... D plus the allowance for the number.
double Hanging_Indent() {
    const int D = g_head.deepest;
    if (D <= 0) return 0.35;
    double sum = 0.0;
    for (int i = 0; i < D && i < kZOZ_Heading_Levels; ++i) sum += g_head.indent[i];
    const double allowance = D == 3 ? 0.30 : (D == 4 ? 0.20 : 0.35);
    return sum + allowance;
}

// Counts level n and clears the deeper levels; returns n (level at most 6).
int Advance_Counters(int level) {
    const int n = level > kZOZ_Heading_Levels ? kZOZ_Heading_Levels : level;
    if (g_head.deepest < 1) g_head.deepest = 1;
    if (g_head.deepest < n) g_head.deepest = n;
    ++g_head.counter[n - 1];
    for (int i = n; i < kZOZ_Heading_Levels; ++i) g_head.counter[i] = 0;
    return n;
}

// "1.2.3." of the counters of levels 1 ... n.
void Number_Text(int n, char* out, size_t size) {
    size_t used = 0;
    out[0] = '\0';
    for (int i = 0; i < n && used < size; ++i) {
        const int k = Format_Text_Printf(out + used, size - used, "%d.", g_head.counter[i]);
        if (k < 0) break;
        used += static_cast<size_t>(k);
    }
}

void Set_Margins(FILE* file, float left) {
    g_head.left_margin = left;
    ZOZ_setMarginsCM(file, 1, left, g_head.right_margin);
}

// The unnumbered heading of level 0.
void Level0_Heading(FILE* file, const char* text) {
    if (!g_head.cursor_calls) return;
    ZOZ_setYPositionCM(file, 1, 0.114f);
    const int old_style = ZOZ_Para_Get_Style();
    if (old_style != 4) ZOZ_Para_Set_Style(4);
    ZOZ_Para_Printf(file, "╬H%s╬r\n", text);
    ZOZ_Para_End(file);
    if (old_style != 4) ZOZ_Para_Set_Style(old_style);
}

// Steps shared by the heading variants once the text is formatted.
void Write_Heading(FILE* file, int level, const char* text, int bookmark, int code) {
    if (level == 0) {
        Level0_Heading(file, text);
        return;
    }
    if (Printout_Output_Style() <= 334)
        ZOZ_Heading_Grafic_Style(file, level, text, bookmark, code);
    else
        ZOZ_Heading_Para_Style(file, level, text, bookmark, code);
    if (level == 1 && g_head.cursor_calls) ZOZ_setYPositionCM(file, 1, -0.19f);
}

void Format_Heading(char* text, const char* format, va_list ap) {
    // Longer texts are cut at 254 characters.
    if (Format_Printed_Text(text, kMaxHeadingText + 1, format, ap) < 0) text[0] = '\0';
}

// Write_Heading of the formatted text.
void Write_Heading_Format(FILE* file, int level, int bookmark, int code, const char* format,
                          va_list ap) {
    char text[kMaxHeadingText + 1];
    Format_Heading(text, format, ap);
    Write_Heading(file, level, text, bookmark, code);
}

void Heading_With_Nodes(FILE* file, int level, const char* text) {
    if (!file || level < 0) return;
    const int L = g_head.bookmark_depth - 1 < g_head.bookmark_limit ? g_head.bookmark_depth - 1
                                                                    : g_head.bookmark_limit;
    int       code = kZOZ_Bookmark_Entry;
    if (level >= 1 && level <= L) {
        int closes = 0;
        if (g_head.last_node_level == level)
            closes = 1;
        else if (g_head.last_node_level > level)
            closes = g_head.last_node_level - level + 1;
        for (int i = 0; i < closes; ++i) ZOZ_setBookmark(file, kZOZ_Bookmark_Close, nullptr);
        g_head.last_node_level = level;
        code = kZOZ_Bookmark_Open;
    }
    Write_Heading(file, level, text, 1, code);
}

} // namespace

void ZOZ_Reset_Headings(int deepest, int indent_mode, int switches) {
    for (int& c : g_head.counter) c = 0;
    g_head.deepest = deepest > kZOZ_Heading_Levels ? kZOZ_Heading_Levels : deepest;
    for (int i = 0; i < kZOZ_Heading_Levels; ++i) {
        g_head.indent_mode[i] = indent_mode;
        g_head.indent[i] = Indent_Of_Mode(indent_mode);
    }
    g_head.no_indent = switches & 1;
    g_head.unnumbered = (switches >> 1) & 1;
    g_head.last_node_level = -1;
}

void ZOZ_Set_Bookmark_Depth(int level) {
    g_head.bookmark_depth = level;
}

void ZOZ_Set_Bookmark_Limit(int level) {
    g_head.bookmark_limit = level;
}

void ZOZ_Heading_Printf(FILE* file, int level, const char* format, ...) {
    if (!file || level < 0 || !format) return;
    char    text[kMaxHeadingText + 1];
    va_list ap;
    va_start(ap, format);
    Format_Heading(text, format, ap);
    va_end(ap);
    Heading_With_Nodes(file, level, text);
}

void ZOZ_Heading(FILE* file, int level, int code, const char* format, ...) {
    if (!file || level < 0 || !format) return;
    va_list ap;
    va_start(ap, format);
    Write_Heading_Format(file, level, 1, code, format, ap);
    va_end(ap);
}

void ZOZ_Heading_No_Bookmark(FILE* file, int level, const char* format, ...) {
    if (!file || level < 0 || !format) return;
    va_list ap;
    va_start(ap, format);
    Write_Heading_Format(file, level, 0, kZOZ_Bookmark_Entry, format, ap);
    va_end(ap);
}

void ZOZ_Heading_Bookmark_Only(FILE* file, int level, const char* format, ...) {
    if (!format) return;
    char    text[kMaxHeadingText + 1];
    va_list ap;
    va_start(ap, format);
    Format_Heading(text, format, ap);
    va_end(ap);
    g_head.cursor_calls = 0;
    ZOZ_Heading_Printf(file, level, "%s", text);
    g_head.cursor_calls = 1;
}

void ZOZ_Close_Bookmarks(FILE* file) {
    for (int i = 0; i < g_head.last_node_level; ++i)
        ZOZ_setBookmark(file, kZOZ_Bookmark_Close, nullptr);
}

void ZOZ_Heading_Para_Style(FILE* file, int level, const char* text, int bookmark, int code) {
    if (level < 1 || !text) return;
    const int   n = Advance_Counters(level);
    const int   style = n == 1 ? 5 : 4;
    const bool  spaced = n == 1;
    const char* written = text;
    if (!file) return;

    if (g_head.cursor_calls) {
        if (!g_head.no_indent) Set_Margins(file, 0.0f);
        ZOZ_setYPositionCM(file, 1, 0.254f);
        ZOZ_reserveSpaceCM(file, kHeadingReserve);
    }

    char written_text[400];
    char bookmark_text[400];
    if (!g_head.unnumbered) {
        char number[96];
        Number_Text(n, number, sizeof number);
        Bounded_Copy(g_head.last_number, number, sizeof g_head.last_number);
        Format_Text_Printf(written_text, sizeof written_text, "╬@%s%s%s", number,
                           g_head.no_indent ? " " : "╬t", text);
        Format_Text_Printf(bookmark_text, sizeof bookmark_text, "╬@%s %s", number, text);
        written = written_text;
    } else {
        Bounded_Copy(bookmark_text, text, sizeof bookmark_text);
    }
    const bool   indented = !g_head.unnumbered && !g_head.no_indent;
    const double hanging = indented ? Hanging_Indent() : 0.0;

    if (bookmark && n <= g_head.bookmark_depth) ZOZ_setBookmark(file, code, bookmark_text);
    if (!g_head.cursor_calls) return;

    ZOZ_Para_Set_Style(style);
    if (indented) ZOZ_Para_Set_Tabs(17, nullptr, &hanging, 1);
    if (n == 1)
        ZOZ_Para_Printf(file, "%s\n", written);
    else
        ZOZ_Para_Printf(file, "╬H%s╬r\n", written);
    if (spaced) {
        ZOZ_Para_Add_Space(0.1);
        ZOZ_Para_End(file);
        ZOZ_setYPositionCM(file, 1, 0.1f);
    } else {
        ZOZ_Para_End(file);
    }
    if (!g_head.no_indent) Set_Margins(file, static_cast<float>(hanging));
}

void ZOZ_Heading_Grafic_Style(FILE* file, int level, const char* text, int bookmark, int code) {
    if (level < 1 || !text) return;
    const int n = Advance_Counters(level);
    // Text size, the two text baselines, box height, double-struck.
    const int    size = n == 1 ? 5 : 4;
    const double y1 = n == 1 ? 0.2 : 0.1;
    const double y2 = n == 1 ? 0.21 : 0.11;
    const double height = n == 1 ? 0.8 : 0.7;
    const bool   bold = n == 2 || n == 3;
    if (!file) return;

    Set_Margins(file, 0.0f);
    ZOZ_reserveSpaceCM(file, kHeadingReserve);
    Fprintf_If_File(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_File(file, "%d\n", -1);
    Fprintf_If_File(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Fprintf_If_File(file, " 7 %d\n", size);

    const auto put_text = [&](double x, const char* t) {
        Fprintf_If_File(file, " 2 %lf %lf «%s»\n", x, y1, t);
        if (!bold) return;
        Fprintf_If_File(file, " 2 %lf %lf «%s»\n", x + 0.01, y1, t);
        Fprintf_If_File(file, " 2 %lf %lf «%s»\n", x, y2, t);
        Fprintf_If_File(file, " 2 %lf %lf «%s»\n", x + 0.01, y2, t);
    };

    char   bookmark_text[400];
    double text_x = 0.0;
    if (g_head.unnumbered) {
        put_text(0.0, text);
        Bounded_Copy(bookmark_text, text, sizeof bookmark_text);
    } else if (g_head.no_indent) {
        char number[96];
        Number_Text(n, number, sizeof number);
        Bounded_Copy(g_head.last_number, number, sizeof g_head.last_number);
        Format_Text_Printf(bookmark_text, sizeof bookmark_text, "%s %s", number, text);
        put_text(0.0, bookmark_text);
    } else {
        for (int i = 0; i < n; ++i) {
            char part[16];
            Format_Text_Printf(part, sizeof part, "%d.", g_head.counter[i]);
            put_text(i * g_head.indent[i], part);
        }
        text_x = Hanging_Indent();
        put_text(text_x, text);
        Bounded_Copy(bookmark_text, text, sizeof bookmark_text);
    }
    Fprintf_If_File(file, " -1\n");

    if (bookmark && n <= g_head.bookmark_depth) {
        ZOZ_setBookmark(file, code, bookmark_text);
        ZOZ_setBookmark(file, kZOZ_Bookmark_Grafic, "");
    }
    ZOZ_setYPositionCM(file, 1, -0.6f);
    Set_Margins(file, g_head.no_indent ? 0.0f : static_cast<float>(text_x));
}

int ZOZ_Get_Heading_Counter(int level) {
    return g_head.counter[Clamp_Level(level) - 1];
}

void ZOZ_Set_Heading_Counter(int level, int value) {
    g_head.counter[Clamp_Level(level) - 1] = value;
}

int ZOZ_Increment_Heading_Counter(int level) {
    return ++g_head.counter[Clamp_Level(level) - 1];
}

void ZOZ_Set_Heading_Indent_Modes(const int* modes) {
    if (modes)
        for (int i = 0; i < g_head.deepest && i < kZOZ_Heading_Levels; ++i)
            g_head.indent_mode[i] = modes[i];
    for (int i = 0; i < kZOZ_Heading_Levels; ++i)
        g_head.indent[i] = Indent_Of_Mode(g_head.indent_mode[i]);
}

const char* ZOZ_Last_Heading_Number() {
    return g_head.unnumbered ? nullptr : g_head.last_number;
}

void ZOZ_Headings_Unnumbered_On() {
    g_head.unnumbered = 1;
}

void ZOZ_Headings_Unnumbered_Off() {
    g_head.unnumbered = 0;
}

int ZOZ_Push_Y_Position(FILE* file) {
    if (!file) return -1;
    for (int slot = 0; slot < kZOZ_Y_Slots; ++slot) {
        if (g_head.y_slot_used[slot]) continue;
        g_head.y_slot_used[slot] = 1;
        ZOZ_storeYPosition(file, slot);
        return slot;
    }
    Debug_Printf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    fflush(nullptr);
    return -1;
}

void ZOZ_Pop_Y_Position(FILE* file, int slot) {
    if (!file || slot < 0 || slot >= kZOZ_Y_Slots) return;
    if (g_head.y_slot_used[slot]) ZOZ_restoreYPosition(file, slot);
    g_head.y_slot_used[slot] = 0;
}

void ZOZ_Restore_Y_Position(FILE* file, int slot) {
    if (!file || slot < 0 || slot >= kZOZ_Y_Slots || !g_head.y_slot_used[slot]) return;
    ZOZ_restoreYPosition(file, slot);
}

void ZOZ_Free_Y_Slot(int slot) {
    if (slot >= 0 && slot < kZOZ_Y_Slots) g_head.y_slot_used[slot] = 0;
}

void ZOZ_Clear_Y_Slots() {
    for (int& used : g_head.y_slot_used) used = 0;
}

void ZOZ_Set_Left_Margin(FILE* file, double cm) {
    if (!file) return;
    Set_Margins(file, static_cast<float>(cm));
}

void ZOZ_Set_Right_Margin(FILE* file, double cm) {
    if (!file) return;
    g_head.right_margin = static_cast<float>(cm);
    ZOZ_setMarginsCM(file, 1, g_head.left_margin, g_head.right_margin);
}

double ZOZ_Get_Left_Margin() {
    return g_head.left_margin;
}

double ZOZ_Get_Right_Margin() {
    return g_head.right_margin;
}

void ZOZ_Move_Y(FILE* file, double cm) {
    if (file) ZOZ_setYPositionCM(file, 1, static_cast<float>(cm));
}

void ZOZ_Move_Y_Lines(FILE* file, double n) {
    if (file) ZOZ_setYPositionCM(file, 1, static_cast<float>(n * kLineHeight));
}

void ZOZ_Reserve_Lines(FILE* file, double n) {
    if (file) ZOZ_reserveSpaceCM(file, static_cast<float>(n * kLineHeight));
}

void ZOZ_Reserve_Small_Lines(FILE* file, double n) {
    if (file) ZOZ_reserveSpaceCM(file, static_cast<float>(n * kSmallLine));
}

void ZOZ_Set_Y_Mode4(FILE* file) {
    if (file) ZOZ_setYPositionCM(file, 4, 0.0f);
}

double ZOZ_Get_Page_Width() {
    return g_head.page_width;
}

void ZOZ_Set_Page_Width(double cm) {
    g_head.page_width = cm;
}

void ZOZ_Set_Font_Index(int index) {
    g_head.font_index = index;
}

int ZOZ_Get_Font_Index() {
    return g_head.font_index;
}

int ZOZ_Chars_Per_Line(int font_index) {
    static const int kChars[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    const int        c = font_index >= 0 && font_index <= 10 ? kChars[font_index] : 96;
    if (g_head.page_width <= 0.0) return c;
    const double fit = c * (g_head.page_width - g_head.left_margin) / g_head.page_width;
    return static_cast<int>(std::lround(fit)); // halves away from zero
}

int ZOZ_Chars_Per_Line_Current() {
    return ZOZ_Chars_Per_Line(g_head.font_index);
}

void ZOZ_Heading_State_Reset() {
    g_head = Initial_State();
}
