#include "printout/text_collector.h"

#include <cstdarg>
#include <cstring>

#include "base/tools.h"
#include "host/layout/string_length.h"
#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"

namespace {

struct Text_Column_Slot {
    int  open = 0;
    char lines[kText_Column_Lines][kText_Column_Line_Size] = {};
    int  line_count = 0;  // lines that are not blank
    int  blank_count = 0; // blank lines
    int  widest = 0;      // display length of the widest line
};

Text_Column_Slot g_slots[kText_Column_Slots];

constexpr double kLine_Height_Cm = 0.38;
constexpr double kCm_Per_Character = 0.18;
constexpr int    kBlank_Test_Chars = 99;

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

// The slot as a plain list (list type 0): a continuation line ("+") is
// written without its "+", a blank line as a single blank; then closed.
void Write_List(FILE* file, Text_Column_Slot& s) {
    Fprintf_If_File(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    const int n = s.line_count + s.blank_count;
    for (int i = 0; i < n; ++i) {
        const char* line = s.lines[i];
        const char* text = line[0] == '+' ? line + 1 : line;
        if (Is_Blank(text))
            Fprintf_If_File(file, " \n");
        else
            Fprintf_If_File(file, " %s\n", text);
    }
    Fprintf_If_File(file, "#END_OF_TEXT\n");
    s.open = 0;
}

} // namespace

void ZOZ_Text_Column_Init(int slot) {
    if (slot < 0 || slot >= kText_Column_Slots) return;
    Text_Column_Slot& s = g_slots[slot];
    s.open = 1;
    s.line_count = s.blank_count = s.widest = 0;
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
    if (length > s->widest) s->widest = length;
}

// (n + 0.8) h + b 0.38 high, framed, the list 0.3 cm inside the left margin.
void ZOZ_Text_Column_Flush(FILE* file, int slot, double width_cm) {
    Text_Column_Slot* s = Open_Slot(slot);
    if (!file || !s) return;
    const double height =
        (s->line_count + 0.8) * kLine_Height_Cm + s->blank_count * kLine_Height_Cm;
    const double width = width_cm < 0.0 ? s->widest * kCm_Per_Character : width_cm;
    ZOZ_reserveSpaceCM(file, static_cast<float>(height + 0.5));
    const int y_slot = ZOZ_Push_Y_Position(file);
    Plot_Begin_Grafic_Isotropic(file, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
    Plot_Rectangle_Outline(0.0, 0.0, width, height);
    Fprintf_If_File(file, " -1\n");
    if (y_slot >= 0) ZOZ_Pop_Y_Position(file, y_slot);
    ZOZ_setYPositionCM(file, 1, 0.19f);
    const double margin = ZOZ_Get_Left_Margin();
    ZOZ_Set_Left_Margin(file, margin + 0.3);
    Write_List(file, *s);
    ZOZ_Set_Left_Margin(file, margin);
}

void ZOZ_Text_Column_Reset() {
    for (Text_Column_Slot& s : g_slots) {
        s.open = 0;
        s.line_count = s.blank_count = s.widest = 0;
    }
}
