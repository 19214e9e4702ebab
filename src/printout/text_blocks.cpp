#include "printout/text_blocks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/alloc.h"
#include "base/numeric.h"
#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "printout/fixed_numbers.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/printout_seams.h"

namespace {

constexpr int  kMaxText = 254;
constexpr char kSquare = '\xFD';
constexpr char kCube = '\xFA';
constexpr char kGoverning = '\x88'; // introduces the governing value
constexpr int  kMaxRowTabs = 100;

// The styles that Markup_Replace reopens after a replacement, in this order.
const char* const kReopened[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};

struct Text_Block_State {
    int    zero_trim;
    char*  work;      // the text block being prepared
    int    work_size; // bytes allocated for it
    int    row_style;
    int    row_mode;    // a tab-row table is being written
    int    row_pending; // a new layout was set while a table was being written
    int    first_at_margin;
    int    row_columns;
    int    current_column;
    double row_position[3];
    // The layout last set, applied again when its table starts a paragraph.
    int    layout_kind_count;
    double layout_position[kMaxRowTabs];
};

Text_Block_State Initial_State() {
    Text_Block_State s = {};
    s.row_style = 7;
    s.current_column = -1;
    return s;
}

Text_Block_State g_text = Initial_State();

bool Old_Output_Style() {
    return Printout_Output_Style() <= 334;
}

// Formats at most 254 characters; longer texts are cut.
void Format_Cut(char* text, const char* format, va_list ap) {
    if (!format || Format_Printed_Text(text, kMaxText + 1, format, ap) < 0) text[0] = '\0';
}

bool Ends_With_Line_Break(const char* text) {
    const size_t n = strlen(text);
    return n > 0 && text[n - 1] == '\n';
}

// Copies text into out, cutting trailing zeros of the decimal parts of numbers.
void Copy_Trimming_Zeros(const char* text, char* out) {
    const int n = static_cast<int>(strlen(text));
    int       o = 0;
    for (int i = 0; i < n;) {
        const bool after_digit = i > 0 && isdigit(static_cast<unsigned char>(text[i - 1]));
        if (text[i] == '.' && i > 0 && i < n - 1 && after_digit) {
            int j = i + 1;
            while (j < n && isdigit(static_cast<unsigned char>(text[j]))) ++j;
            int k = j;
            while (k > i + 1 && text[k - 1] == '0') --k;
            if (k > i + 1) {
                memcpy(out + o, text + i, static_cast<size_t>(k - i));
                o += k - i;
            }
            i = j;
            continue;
        }
        out[o++] = text[i++];
    }
    out[o] = '\0';
}

void Grow_Work(int size) {
    if (size <= g_text.work_size) return;
    g_text.work = static_cast<char*>(Counted_Realloc(g_text.work, size, 0));
    g_text.work_size = size;
}

void Para_Text(FILE* file, int style, const char* text) {
    ZOZ_Para_Set_Style(style);
    ZOZ_Para_Printf(file, "%s", text);
    if (!*text || !Ends_With_Line_Break(text)) ZOZ_Para_Printf(file, "\n");
    ZOZ_Para_End(file);
}

// A note (style 3) or title (style 5), or the older table block form.
void Note_Or_Title(FILE* file, const char* text, bool title) {
    if (!file) return;
    if (!Old_Output_Style()) {
        Para_Text(file, title ? 5 : 3, text);
        return;
    }
    Fprintf_If_File(file, title ? "#SHOWTABLE\n 1 0 0\n" : "#SHOWTABLE\n 0 0 1\n");
    Fprintf_If_File(file, Ends_With_Line_Break(text) ? " %s" : " %s\n", text);
    Fprintf_If_File(file, " 0 0 0 0\n");
    ZOZ_setYPositionCM(file, 1, title ? -0.9f : -0.85f);
}

// Note_Or_Title of the formatted text, cut like Format_Cut.
void Note_Or_Title_Format(FILE* file, bool title, const char* format, va_list ap) {
    char text[kMaxText + 1];
    Format_Cut(text, format, ap);
    Note_Or_Title(file, text, title);
}

void Apply_Row_Tabs() {
    if (g_text.layout_kind_count > 0)
        ZOZ_Para_Set_Tabs(2, nullptr, g_text.layout_position, g_text.layout_kind_count);
}

// The "!!" mark at the right page edge on the line of the row just written.
void Row_Alarm_Mark(FILE* file) {
    const double indent = ZOZ_Para_Get_Indent();
    ZOZ_Para_Add_Space(-0.38);
    ZOZ_Para_Set_Indent(ZOZ_Get_Page_Width());
    ZOZ_Para_Printf(file, "╬b!!\n");
    ZOZ_Para_Set_Indent(indent);
}

void Write_Row_Cell(FILE* file, const char* cell) {
    if (!file || !g_text.row_mode) return;
    if (g_text.row_pending) {
        ZOZ_Para_End(file);
        g_text.row_pending = 0;
    }
    if (!ZOZ_Para_Is_Open()) Apply_Row_Tabs();
    ZOZ_Para_Set_Style(g_text.row_style);
    const bool last = g_text.current_column >= g_text.row_columns - 1;
    const bool no_tab = g_text.current_column == 0 && g_text.first_at_margin;
    ZOZ_Para_Printf(file, "%s%s%s", no_tab ? "" : "╬t", cell, last ? "\n" : "");
    g_text.current_column = last ? 0 : g_text.current_column + 1;
}

// The relation of b to d ("<=", "=<", ">=", "=>", "<", ">") fails at n
// decimals; any other relation text never fails.
bool Relation_Fails(double b, const char* relation, double d, int n) {
    if (!relation) return false;
    const double diff = Round_Decimals(b - d, n);
    if (!strcmp(relation, "<=") || !strcmp(relation, "=<")) return diff > 0.0;
    if (!strcmp(relation, ">=") || !strcmp(relation, "=>")) return diff < 0.0;
    if (!strcmp(relation, "<")) return diff >= 0.0;
    if (!strcmp(relation, ">")) return diff <= 0.0;
    return false;
}

} // namespace

char Compare_Char(double a, double b, int n, double t) {
    const double d = a - b;
    if (Round_Decimals(std::fabs(d), n) <= 0.0) return kCompare_Equal;
    if (Round_Decimals(d, n) > 0.0) return kCompare_Greater;
    if (Round_Decimals(std::fabs(d) - t, n) <= 0.0) return kCompare_Within;
    return kCompare_Less;
}

char Compare_Char_Exact(double a, double b, int n) {
    const double d = a - b;
    if (Round_Decimals(std::fabs(d), n) <= 0.0) return kCompare_Equal;
    if (Round_Decimals(d, n) > 0.0) return kCompare_Greater;
    return kCompare_Less;
}

const char* Value_Compare_Line(double a, double b, int n, double t, int type, const char* name,
                               const char* unit) {
    static char line[512];
    const char  c = Compare_Char(a, b, n, t);
    // The unit is text, never part of a format.
    if (unit)
        snprintf(line, sizeof line, "%.*f %s %c %.*f %s", n, a, unit, c, n, b, unit);
    else
        snprintf(line, sizeof line, "%.*f %c %.*f", n, a, c, n, b);
    if (!name) return line;

    const double d = Round_Decimals(a - b, n);
    bool         tail = false;
    double       value = a;
    switch (type) {
    case 2: tail = d > 0.0; break;
    case 3:
        tail = d < 0.0;
        value = b;
        break;
    case 4:
        tail = d > 0.0;
        value = b;
        break;
    default: tail = d < 0.0; break;
    }
    if (tail) {
        const size_t used = strlen(line);
        snprintf(line + used, sizeof line - used, "  %c %s = %.*f %s", kGoverning, name, n, value,
                 unit ? unit : "");
    }
    return line;
}

char* Check_Line_Text(const char* name, double b, const char* relation, double d, int n,
                      char* destination) {
    if (!destination) return destination;
    const char c = Compare_Char_Exact(b, d, n);
    snprintf(destination, kCheck_Line_Size, "%.*f %c %.*f", n, b, c, n, d);
    const bool fails = Relation_Fails(b, relation, d, n);
    if (fails) {
        const size_t used = strlen(destination);
        snprintf(destination + used, kCheck_Line_Size - used, "  %c  %s = %.*f", kGoverning,
                 name ? name : "", n, d);
    }
    return destination;
}

int ZOZ_Check_Line(FILE* file, const char* prefix, double b, const char* relation, double d, int n,
                   const char* unit, const char* ok_text, const char* failure_text) {
    char values[kCheck_Line_Size];
    snprintf(values, sizeof values, "%.*f %c %.*f", n, b, Compare_Char_Exact(b, d, n), n, d);
    const bool  holds = !Relation_Fails(b, relation, d, n);
    const char* mark = holds ? "" : "╬b";
    const char* result = holds ? ok_text : failure_text;
    char        line[1024];
    snprintf(line, sizeof line, "%s %s%s╬r %s %s%s", prefix ? prefix : "", mark, values,
             unit ? unit : "", mark, result ? result : "");
    if (file) ZOZ_Text_Block_Marked(file, line, !failure_text || holds);
    return holds ? 1 : 0;
}

int Text_Trimmed_Length(const char* text) {
    if (!text) return 0;
    int n = static_cast<int>(strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

int Markup_Open_At(const char* text, const char* opener, int position) {
    if (!text || !opener || !*opener || position <= 0) return 0;
    const std::string s(text, strnlen(text, static_cast<size_t>(position)));
    const size_t      len = strlen(opener);
    const size_t      last = s.rfind(opener);
    if (last == std::string::npos) return 0;
    return s.find("╬r", last + len) == std::string::npos ? 1 : 0;
}

int Markup_Subscript_Open(const char* text, int position) {
    return Markup_Open_At(text, "╬\\", position);
}
int Markup_Superscript_Open(const char* text, int position) {
    return Markup_Open_At(text, "╬/", position);
}
int Markup_Underscore_Open(const char* text, int position) {
    return Markup_Open_At(text, "╬_", position);
}
int Markup_Bold_Open(const char* text, int position) {
    return Markup_Open_At(text, "╬b", position);
}
int Markup_S_Open(const char* text, int position) {
    return Markup_Open_At(text, "╬s", position);
}

void Markup_Replace(char* text, const char* pattern, const char* replacement, int capacity) {
    if (!text || !pattern || !*pattern || !replacement || capacity < 2) return;
    const size_t plen = strlen(pattern);
    std::string  out;
    const char*  p = text;
    for (const char* hit = strstr(p, pattern); hit; hit = strstr(p, pattern)) {
        out.append(p, static_cast<size_t>(hit - p));
        out += replacement;
        const int at = static_cast<int>(hit - text);
        for (const char* style : kReopened)
            if (Markup_Open_At(text, style, at)) out += style;
        p = hit + plen;
    }
    out += p;
    const size_t keep = std::min(out.size(), static_cast<size_t>(capacity - 2));
    memcpy(text, out.data(), keep);
    text[keep] = '\0';
}

void ZOZ_Set_Zero_Trim(int on) {
    g_text.zero_trim = on;
}

int ZOZ_Get_Zero_Trim() {
    return g_text.zero_trim;
}

void ZOZ_Text_Block_Printf(FILE* file, const char* format, ...) {
    if (!file) return;
    char    text[kMaxText + 1];
    va_list ap;
    va_start(ap, format);
    Format_Cut(text, format, ap);
    va_end(ap);
    const int n = static_cast<int>(strlen(text));

    // Room for the text and every exponent markup with the styles it reopens,
    // so that nothing of the text is cut.
    int signs = 0;
    for (const char* p = text; *p; ++p) signs += (*p == kSquare || *p == kCube);
    const int capacity = n + 20 + signs * 17;
    Grow_Work(capacity);
    if (g_text.zero_trim)
        Copy_Trimming_Zeros(text, g_text.work);
    else
        memcpy(g_text.work, text, static_cast<size_t>(n) + 1);
    Markup_Replace(g_text.work, "\xFD", "╬/2╬r", capacity);
    Markup_Replace(g_text.work, "\xFA", "╬/3╬r", capacity);

    if (!Old_Output_Style()) {
        Para_Text(file, ZOZ_Get_Font_Index(), g_text.work);
        return;
    }
    const bool underscore = strstr(g_text.work, "╬_") != nullptr;
    Fprintf_If_File(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Fprintf_If_File(file, Ends_With_Line_Break(g_text.work) ? " %s" : " %s\n", g_text.work);
    if (underscore) Fprintf_If_File(file, " \n");
    Fprintf_If_File(file, "#END_OF_TEXT\n");
    if (underscore) ZOZ_setYPositionCM(file, 1, -0.38f);
    ZOZ_setYPositionCM(file, 1, -0.6011333f);
}

void ZOZ_Text_Block_Marked(FILE* file, const char* text, int no_mark) {
    if (!file) return;
    ZOZ_reserveSpaceCM(file, 0.76f);
    ZOZ_Text_Block_Printf(file, "%s", text ? text : "");
    if (no_mark) return;
    const double left = ZOZ_Get_Left_Margin();
    ZOZ_setYPositionCM(file, 1, -0.38f);
    ZOZ_Set_Left_Margin(file, ZOZ_Get_Page_Width());
    ZOZ_Text_Block_Printf(file, "╬b!!");
    ZOZ_Set_Left_Margin(file, left);
}

void ZOZ_Tab_Text(FILE* file, double position, const char* text) {
    if (!file) return;
    ZOZ_Para_Set_Style(ZOZ_Get_Font_Index());
    ZOZ_Para_Set_Single_Tab(50, position);
    ZOZ_Para_Printf(file, "%s", text ? text : "");
    ZOZ_Para_Clear_Tabs();
    ZOZ_Para_End(file);
}

void ZOZ_Tab_Text_Printf(FILE* file, double position, const char* format, ...) {
    if (!file) return;
    char    text[kMaxText + 1];
    va_list ap;
    va_start(ap, format);
    Format_Cut(text, format, ap);
    va_end(ap);
    ZOZ_Tab_Text(file, position, text);
}

void ZOZ_Note_Printf(FILE* file, const char* format, ...) {
    if (!file) return;
    va_list ap;
    va_start(ap, format);
    Note_Or_Title_Format(file, false, format, ap);
    va_end(ap);
}

void ZOZ_Note_Printf_Forced(FILE* file, const char* format, ...) {
    if (!file) return;
    va_list ap;
    va_start(ap, format);
    Note_Or_Title_Format(file, false, format, ap);
    va_end(ap);
}

void ZOZ_Title_Printf(FILE* file, const char* format, ...) {
    if (!file) return;
    va_list ap;
    va_start(ap, format);
    Note_Or_Title_Format(file, true, format, ap);
    va_end(ap);
}

void ZOZ_Version_Line(FILE* file, const char* directory) {
    if (!file) return;
    char name[99];
    Bounded_Copy(name, directory ? directory : "", sizeof name);
    char        text[100];
    const char* version = Printout_Program_Version(name);
    if (version) {
        Bounded_Copy(text, version, sizeof text);
    } else {
        for (char* p = name; *p; ++p)
            *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
        char full[sizeof name + 16];
        snprintf(full, sizeof full, "%s Version: ???", name);
        Bounded_Copy(text, full, sizeof text); // at most 99 characters
    }
    if (!*text) return;
    const double left = ZOZ_Get_Left_Margin();
    ZOZ_Set_Left_Margin(file, left - 0.13333 * static_cast<double>(strlen(text)) +
                                  ZOZ_Get_Page_Width() + 1.0);
    ZOZ_Note_Printf_Forced(file, "%s", text);
    ZOZ_Set_Left_Margin(file, left);
}

void ZOZ_Set_Row_Style(int style) {
    g_text.row_style = style;
}

int ZOZ_Get_Row_Style() {
    return g_text.row_style;
}

void ZOZ_Row_Layout(int n, const double* positions) {
    ZOZ_Para_Set_Style(g_text.row_style);
    g_text.layout_kind_count = 0;
    if (n > 0 && positions && std::fabs(Round_Decimals(positions[0], 2)) > 0.0) {
        g_text.layout_kind_count = n > kMaxRowTabs ? kMaxRowTabs : n;
        memcpy(g_text.layout_position, positions,
               sizeof(double) * static_cast<size_t>(g_text.layout_kind_count));
        g_text.first_at_margin = 0;
    } else {
        g_text.row_columns = n;
        if (n <= 0 || !positions) {
            g_text.row_mode = 0;
            return;
        }
        g_text.layout_kind_count = n - 1 > kMaxRowTabs ? kMaxRowTabs : n - 1;
        if (g_text.layout_kind_count > 0)
            memcpy(g_text.layout_position, positions + 1,
                   sizeof(double) * static_cast<size_t>(g_text.layout_kind_count));
        g_text.first_at_margin = 1;
    }
    Apply_Row_Tabs();
    g_text.row_columns = n;
    if (g_text.row_mode) g_text.row_pending = 1;
    g_text.row_mode = 1;
    g_text.current_column = 0;
}

void ZOZ_Row_Layout_2(double p1, double p2) {
    g_text.row_position[0] = p1;
    g_text.row_position[1] = p2;
    ZOZ_Row_Layout(2, g_text.row_position);
}

void ZOZ_Row_Layout_3(double p1, double p2, double p3) {
    g_text.row_position[0] = p1;
    g_text.row_position[1] = p2;
    g_text.row_position[2] = p3;
    ZOZ_Row_Layout(3, g_text.row_position);
}

int ZOZ_Row_Cell_Printf(FILE* file, const char* format, ...) {
    if (!file || !g_text.row_mode) return g_text.current_column;
    char    cell[kMaxText + 1];
    va_list ap;
    va_start(ap, format);
    Format_Cut(cell, format, ap);
    va_end(ap);
    Write_Row_Cell(file, cell);
    return g_text.current_column;
}

void ZOZ_Row_3_Printf(FILE* file, const char* cell1, const char* cell2, const char* format, ...) {
    if (!file || !g_text.row_mode) return;
    char    cell[kMaxText + 1];
    va_list ap;
    va_start(ap, format);
    Format_Cut(cell, format, ap);
    va_end(ap);
    Write_Row_Cell(file, cell1 ? cell1 : "");
    Write_Row_Cell(file, cell2 ? cell2 : "");
    Write_Row_Cell(file, cell);
}

namespace {
// One value with the caller's format, cut at 254 characters.
std::string Format_Value(const char* format, double value) {
    char text[kMaxText + 1];
    if (!format || snprintf(text, sizeof text, format, value) < 0) text[0] = '\0';
    return text;
}
} // namespace

void ZOZ_Value_Row(FILE* file, const char* cell1, const char* cell2, const char* format_a, double a,
                   char sign, const char* format_b, double b) {
    const std::string third =
        Format_Value(format_a, a) + " " + sign + " " + Format_Value(format_b, b);
    ZOZ_Row_3_Printf(file, cell1, cell2, "%s", third.c_str());
}

void ZOZ_Check_Row(FILE* file, const char* cell1, const char* cell2, const char* format_a, double a,
                   char sign, const char* format_b, double b, int ok, const char* failure_text) {
    if (ok) {
        ZOZ_Value_Row(file, cell1, cell2, format_a, a, sign, format_b, b);
        return;
    }
    if (!file || !g_text.row_mode) return;
    const std::string third = "╬b" + Format_Value(format_a, a) + "╬b" + " " + sign + " " + "╬b" +
                              Format_Value(format_b, b) + "╬b" + "  " +
                              (failure_text ? failure_text : "");
    ZOZ_Row_3_Printf(file, cell1, cell2, "%s", third.c_str());
    Row_Alarm_Mark(file);
}

void ZOZ_Row_Space(double n) {
    ZOZ_Para_Add_Space(n * 0.38);
}

void ZOZ_Row_End(FILE* file) {
    ZOZ_Para_End(file);
    g_text.row_columns = 0;
    g_text.current_column = -1;
    g_text.row_mode = 0;
    g_text.row_pending = 0;
    g_text.first_at_margin = 0;
    g_text.layout_kind_count = 0;
}

void ZOZ_Text_Blocks_Reset() {
    Counted_Free_And_Null(&g_text.work);
    g_text = Initial_State();
}
