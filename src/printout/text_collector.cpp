#include "printout/text_collector.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "base/tools.h"
#include "host/layout/string_length.h"
#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/text_blocks.h"

namespace {

struct Text_Column_Slot {
    int  open = 0;
    int  mode = 1; // 1 a list, 2 two tab columns, 3 three tab columns
    char lines[kText_Column_Lines][kText_Column_Line_Size] = {};
    int  line_count = 0;  // lines that are not blank
    int  blank_count = 0; // blank lines
    int  widest = 0;      // width bookkeeping of the frame
};

Text_Column_Slot g_slots[kText_Column_Slots];
double           g_positions[3] = {0.0, 0.0, 0.0}; // tab positions of modes 2 and 3, cm

constexpr double kLine_Height_Cm = 0.38;
constexpr double kNote_Line_Height_Cm = 0.286;
constexpr double kRow_Blank_Cm = 0.19;
constexpr double kCm_Per_Character = 0.18;
constexpr int    kBlank_Test_Chars = 99;
constexpr char   kMissing_Line[] = "?????";

Text_Column_Slot* Open_Slot(int slot) {
    if (slot < 0 || slot >= kText_Column_Slots || !g_slots[slot].open) return nullptr;
    return &g_slots[slot];
}

// Empty, or blanks only within the first 99 characters.
bool Is_Blank(const char* text) {
    for (int i = 0; i < kBlank_Test_Chars && text[i]; ++i)
        if (text[i] != ' ') return false;
    return true;
}

// A stored line: its text after a leading "+" (a continuation line), and
// whether that text is blank.
struct Stored_Line {
    const char* text;
    bool        continuation;
    bool        blank;
};

Stored_Line Line_Of(const char* line) {
    const bool  continuation = line[0] == '+';
    const char* text = continuation ? line + 1 : line;
    return {text, continuation, Is_Blank(text)};
}

// Modes 2 and 3: each non-blank line one cell of a tab row, each blank line
// some space; the row state is cleared and the slot is a list again.
void Write_Rows(FILE* file, Text_Column_Slot& s) {
    if (s.mode == 2)
        ZOZ_Row_Layout_2(g_positions[0], g_positions[1]);
    else
        ZOZ_Row_Layout_3(g_positions[0], g_positions[1], g_positions[2]);
    const int n = s.line_count + s.blank_count;
    for (int i = 0; i < n; ++i) {
        if (Is_Blank(s.lines[i]))
            ZOZ_Para_Add_Space(kRow_Blank_Cm);
        else
            ZOZ_Row_Cell_Printf(file, "%s", s.lines[i]);
    }
    ZOZ_Row_End(file);
    s.mode = 1;
}

// Mode 1: a table block of the lines (list types 0 to 3) or note paragraphs
// (type 4).
void Write_List(FILE* file, const Text_Column_Slot& s, int type) {
    const bool table = type <= kText_List_Warnings;
    if (table) Fprintf_If_File(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    const int n = s.line_count + s.blank_count;
    for (int i = 0; i < n; ++i) {
        const Stored_Line l = Line_Of(s.lines[i]);
        if (l.blank) {
            Fprintf_If_File(file, " \n");
        } else if (type == kText_List_Bullets) {
            if (l.continuation)
                Fprintf_If_File(file, "   %s\n", l.text);
            else
                Fprintf_If_File(file, " ╬/o╬r %s\n", l.text);
        } else if (l.continuation) {
            if (type == kText_List_Warnings)
                Fprintf_If_File(file, "     %s !\n", l.text);
            else if (type == kText_List_Numbered)
                Fprintf_If_File(file, "    %s\n", l.text);
            else if (type != kText_List_Notes)
                Fprintf_If_File(file, " %s\n", l.text);
        } else if (type == kText_List_Warnings) {
            Fprintf_If_File(file, " >>> %s !\n", l.text);
        } else if (type == kText_List_Notes) {
            ZOZ_Note_Printf(file, "%s", l.text);
        } else if (type == kText_List_Numbered) {
            Fprintf_If_File(file, " %2d %s\n", i, l.text);
        } else {
            Fprintf_If_File(file, " %s\n", l.text);
        }
    }
    if (table) Fprintf_If_File(file, "#END_OF_TEXT\n");
}

double Unit(double x) {
    return std::clamp(x, 0.0, 1.0);
}

} // namespace

void ZOZ_Text_Column_Init(int slot) {
    if (slot < 0 || slot >= kText_Column_Slots) return;
    Text_Column_Slot& s = g_slots[slot];
    s.open = 1;
    s.line_count = s.blank_count = s.widest = 0;
}

void ZOZ_Text_Column_Init_2(int slot, double p1, double p2) {
    if (slot < 0 || slot >= kText_Column_Slots) return;
    g_positions[0] = p1;
    g_positions[1] = p2;
    g_slots[slot].mode = 2;
    ZOZ_Text_Column_Init(slot);
}

void ZOZ_Text_Column_Init_3(int slot, double p1, double p2, double p3) {
    if (slot < 0 || slot >= kText_Column_Slots) return;
    g_positions[0] = p1;
    g_positions[1] = p2;
    g_positions[2] = p3;
    g_slots[slot].mode = 3;
    ZOZ_Text_Column_Init(slot);
}

int ZOZ_Text_Column_Is_Open(int slot) {
    return Open_Slot(slot) ? 1 : 0;
}

void ZOZ_Text_Column_Printf(int slot, const char* format, ...) {
    Text_Column_Slot* s = Open_Slot(slot);
    if (!s || !format || s->line_count + s->blank_count >= kText_Column_Lines) return;
    char*   line = s->lines[s->line_count + s->blank_count];
    va_list ap;
    va_start(ap, format);
    vsnprintf(line, kText_Column_Line_Size, format, ap);
    va_end(ap);
    // The format decides whether the line counts as blank: a "%s" of blanks
    // is still a line of text.
    if (Is_Blank(format)) {
        ++s->blank_count;
        return;
    }
    ++s->line_count;
    const int length = MT_String_Length(line);
    // In the tab modes the last column decides the width: its position plus its text.
    if (s->mode == 1)
        s->widest = std::max(s->widest, length);
    else if (s->mode == 2 && s->line_count % 2 == 0)
        s->widest = std::max(s->widest, static_cast<int>(length + g_positions[1]));
    else if (s->mode == 3 && s->line_count % 3 == 0)
        s->widest = std::max(s->widest, static_cast<int>(length + g_positions[2]));
}

const char* ZOZ_Text_Column_Line(int slot, int index) {
    const Text_Column_Slot* s = Open_Slot(slot);
    if (!s || index < 0 || index >= s->line_count + s->blank_count) return kMissing_Line;
    return s->lines[index];
}

int ZOZ_Text_Column_Count(int slot) {
    if (slot < 0 || slot >= kText_Column_Slots) return 0;
    return g_slots[slot].line_count + g_slots[slot].blank_count;
}

void ZOZ_Text_Column_Drop(int slot, int n) {
    if (slot < 0 || slot >= kText_Column_Slots || n < 0) return;
    Text_Column_Slot& s = g_slots[slot];
    s.line_count = std::max(0, s.line_count - n);
}

void ZOZ_Text_Column_Write(int slot, int list_type, FILE* file) {
    Text_Column_Slot* s = Open_Slot(slot);
    if (!s) return;
    if (file) {
        if (s->mode == 2 || s->mode == 3)
            Write_Rows(file, *s);
        else
            Write_List(file, *s, list_type);
    }
    s->open = 0;
}

// Mode 1: (n + 0.8) h + b 0.38 high; mode 2: (n / 2 + 0.8) h + b 0.19; mode 3:
// (n / 3 + 0.8) h + b 0.19; h is 0.286 for notes, else 0.38. Framed, the
// lines 0.3 cm inside the left margin.
void ZOZ_Text_Column_Box(FILE* file, int slot, int notes, double width_cm) {
    Text_Column_Slot* s = Open_Slot(slot);
    if (!file || !s) return;
    const double h = notes ? kNote_Line_Height_Cm : kLine_Height_Cm;
    const double n = s->line_count, b = s->blank_count;
    double       height = (n + 0.8) * h + b * kLine_Height_Cm;
    if (s->mode == 2)
        height = (n * 0.5 + 0.8) * h + b * kRow_Blank_Cm;
    else if (s->mode == 3)
        height = (n / 3.0 + 0.8) * h + b * kRow_Blank_Cm;
    const double width = width_cm < 0.0 ? s->widest * kCm_Per_Character : width_cm;
    ZOZ_reserveSpaceCM(file, static_cast<float>(height + 0.5));
    // With all ten position slots taken the frame is still drawn, without
    // going back to the top of it.
    const int y_slot = ZOZ_Push_Y_Position(file);
    Plot_Begin_Grafic_Isotropic(file, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
    Plot_Rectangle_Outline(0.0, 0.0, width, height);
    Fprintf_If_File(file, " -1\n");
    if (y_slot >= 0) ZOZ_Pop_Y_Position(file, y_slot);
    ZOZ_setYPositionCM(file, 1, 0.19f);
    const double margin = ZOZ_Get_Left_Margin();
    ZOZ_Set_Left_Margin(file, margin + 0.3);
    ZOZ_Text_Column_Write(slot, notes ? kText_List_Notes : kText_List_Plain, file);
    ZOZ_Set_Left_Margin(file, margin);
}

void ZOZ_Text_Column_Flush(FILE* file, int slot, double width_cm) {
    ZOZ_Text_Column_Box(file, slot, 0, width_cm);
}

void ZOZ_Text_Column_Flush_Notes(FILE* file, int slot, double width_cm) {
    ZOZ_Text_Column_Box(file, slot, 1, width_cm);
}

void ZOZ_Text_Column_Reset() {
    for (Text_Column_Slot& s : g_slots) {
        s.open = 0;
        s.mode = 1;
        s.line_count = s.blank_count = s.widest = 0;
    }
    g_positions[0] = g_positions[1] = g_positions[2] = 0.0;
}

void ZOZ_Frame_Line(FILE* file, double a, double b, double c, double d) {
    Fprintf_If_File(file, " ╬{╬L 0 %f %f %f %f } ", Unit(a), Unit(b), Unit(c), Unit(d));
}

void ZOZ_Frame_Line_Level(FILE* file, double x) {
    Fprintf_If_File(file, " ╬{╬L 0 -1 -1 %f %f }", Unit(x), Unit(x));
}

void ZOZ_Frame_Double_Line(FILE* file, double x) {
    const double y = Unit(x);
    Fprintf_If_File(file, " ╬{╬L 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    Fprintf_If_File(file, " ╬{╬L 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
}

namespace {
// A fill pattern 0 to 64, plus 3840 for a framed region.
int Region_Code(int framed, int colour) {
    const int n = colour < 0 || colour > 64 ? 0 : colour;
    return framed ? n + 3840 : n;
}
} // namespace

void ZOZ_Frame_Region(FILE* file, int framed, int colour, double a, double b, double c, double d) {
    Fprintf_If_File(file, " ╬{╬R %d %f %f %f %f } ", Region_Code(framed, colour), Unit(a), Unit(b),
                    Unit(std::min(c, d)), Unit(std::max(c, d)));
}

void ZOZ_Frame_Region_Default(FILE* file, int framed, int colour) {
    Fprintf_If_File(file, " ╬{╬R %d -1 -1 -1 -1} ", Region_Code(framed, colour));
}
