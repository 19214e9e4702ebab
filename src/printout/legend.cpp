#include "printout/legend.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/tools.h"
#include "host/layout/string_length.h"
#include "host/layout/zoz_layout.h"
#include "printout/fixed_numbers.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/text_blocks.h"

namespace {

struct Legend_Entry {
    std::string symbol;
    std::string description;
    std::string line; // "symbol╬r - description╬r"
};

struct Legend_State {
    std::vector<Legend_Entry> entries; // at most kLegend_Entries
    int                       count = 0;
    int                       mark = 0;
    std::vector<std::string>  references; // at most kLiterature_Entries
    std::string               symbol_font;
};

Legend_State g_legend;

constexpr int    kRow_Chars = 159; // longest legend row
constexpr int    kEntry_Gap = 4;   // a row's entries are counted with 4 characters more
constexpr double kRow_Space_Cm = 0.4;
constexpr double kReference_Line_Cm = 0.286;

std::string Cut(const std::string& text, int chars) {
    return text.size() > static_cast<size_t>(chars) ? text.substr(0, static_cast<size_t>(chars))
                                                    : text;
}

std::string Format(const char* format, va_list ap) {
    char text[kLegend_Description_Chars + 1];
    Format_Printed_Text(text, sizeof text, format ? format : "", ap);
    return text;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = Format(format, ap);
    va_end(ap);
    return text;
}

// The already formatted description is not formatted again.
int Add_Entry(const std::string& symbol_text, const std::string& description) {
    const std::string symbol = Cut(symbol_text, kLegend_Symbol_Chars);
    if (g_legend.count >= kLegend_Entries) return 0;
    for (int i = 0; i < g_legend.count; ++i)
        if (g_legend.entries[static_cast<size_t>(i)].symbol == symbol) return 0;
    Legend_Entry e{symbol, Cut(description, kLegend_Description_Chars), ""};
    e.line = Cut(e.symbol + "╬r - " + e.description + "╬r", kLegend_Line_Chars);
    g_legend.entries.resize(static_cast<size_t>(g_legend.count));
    g_legend.entries.push_back(e);
    ++g_legend.count;
    return static_cast<int>(e.line.size());
}

// Symbol names end up after "%FONT%\" on a command line of their own.
bool Safe_Symbol_Name(const char* name) {
    for (const char* p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F) return false;
    return true;
}

void Rows(FILE* file) {
    const double page = ZOZ_Get_Page_Width();
    const int    width =
        page > 0.0 ? static_cast<int>(std::lround((page - ZOZ_Get_Left_Margin()) * 160.0 / page))
                      : kRow_Chars;
    std::vector<std::string> rows;
    std::string              row;
    int                      total = 0;
    for (int i = 0; i < g_legend.count; ++i) {
        const std::string& line = g_legend.entries[static_cast<size_t>(i)].line;
        total += static_cast<int>(line.size()) + kEntry_Gap;
        if (total > width && !row.empty()) {
            row.resize(row.size() - 3);
            rows.push_back(Cut(row, kRow_Chars));
            row.clear();
            total = static_cast<int>(line.size()) + kEntry_Gap;
        }
        row += line + "     ";
    }
    if (!row.empty()) {
        row.resize(row.size() - 3);
        rows.push_back(Cut(row, kRow_Chars));
    }
    for (const std::string& r : rows) ZOZ_Note_Printf(file, "%s", r.c_str());
    ZOZ_setYPositionCM(file, 1, static_cast<float>(kRow_Space_Cm));
}

void List(FILE* file) {
    int widest = 0;
    for (int i = 0; i < g_legend.count; ++i)
        widest = std::max(
            widest, MT_String_Length(g_legend.entries[static_cast<size_t>(i)].symbol.c_str()));
    const int style = ZOZ_Get_Row_Style();
    ZOZ_Set_Row_Style(3);
    ZOZ_Row_Layout_2(0.0, widest + 1);
    for (int i = 0; i < g_legend.count; ++i) {
        const Legend_Entry& e = g_legend.entries[static_cast<size_t>(i)];
        ZOZ_Row_Cell_Printf(file, "%s", e.symbol.c_str());
        ZOZ_Row_Cell_Printf(file, "%s", e.description.c_str());
    }
    ZOZ_Row_End(file);
    ZOZ_Set_Row_Style(style);
}

void Symbol_Block(FILE* file, double w, double h, const char* name, bool prefixed, bool framed) {
    if (!file || !name || !Safe_Symbol_Name(name)) return;
    Fprintf_If_File(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", w, h);
    if (prefixed)
        Fprintf_If_File(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", h, g_legend.symbol_font.c_str(),
                        name);
    else
        Fprintf_If_File(file, " 27 0 %.1lf %%FONT%%\\%s\n", h, name);
    if (framed) {
        Fprintf_If_File(file, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
        Fprintf_If_File(file, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
        Fprintf_If_File(file, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
        Fprintf_If_File(file, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    }
    Fprintf_If_File(file, "-1\n");
    ZOZ_setYPositionCM(file, 1, -0.3f);
}

} // namespace

void Legend_Clear() {
    g_legend.entries.clear();
    g_legend.count = g_legend.mark = 0;
}

int Legend_Add(const char* symbol, const char* description_format, ...) {
    va_list ap;
    va_start(ap, description_format);
    const std::string description = Format(description_format, ap);
    va_end(ap);
    return Add_Entry(symbol ? symbol : "", description);
}

int Legend_Add_Int(const char* symbol_format, const char* description_format, int value) {
    return Add_Entry(Format(symbol_format ? symbol_format : "", value),
                     Format(description_format ? description_format : "", value));
}

int Legend_Add_Reference(const char* symbol, const char* description_format,
                         const char* reference) {
    const int number = Literature_Add(reference);
    if (number <= 0) return 0;
    return Add_Entry(symbol ? symbol : "",
                     Format(description_format ? description_format : "", number));
}

int Legend_Add_Int_Reference(const char* symbol_format, const char* description_format, int value,
                             const char* reference) {
    const int number = Literature_Add(reference);
    if (number <= 0) return 0;
    return Add_Entry(Format(symbol_format ? symbol_format : "", value),
                     Format(description_format ? description_format : "", number));
}

int Legend_Count() {
    return g_legend.count;
}

void Legend_Mark() {
    g_legend.mark = g_legend.count;
}

void Legend_Restore() {
    g_legend.count = std::min(g_legend.mark, static_cast<int>(g_legend.entries.size()));
}

void Legend_Drop(int n) {
    g_legend.count = std::max(0, g_legend.count - n);
}

void ZOZ_Legend(FILE* file) {
    ZOZ_Legend_Write(file, 0);
}

void ZOZ_Legend_List(FILE* file) {
    ZOZ_Legend_Write(file, 1);
}

void ZOZ_Legend_Write(FILE* file, int mode) {
    if (!file || g_legend.count <= 0) return;
    if (mode == 1)
        List(file);
    else
        Rows(file);
}

void Literature_Clear() {
    g_legend.references.clear();
}

int Literature_Add(const char* text) {
    const std::string reference = Cut(text ? text : "", kLiterature_Chars);
    auto&             refs = g_legend.references;
    for (size_t i = 0; i < refs.size(); ++i)
        if (refs[i] == reference) return static_cast<int>(i) + 1;
    if (refs.size() >= static_cast<size_t>(kLiterature_Entries)) return 0;
    refs.push_back(reference);
    return static_cast<int>(refs.size());
}

int Literature_Count() {
    return static_cast<int>(g_legend.references.size());
}

void ZOZ_Literature_List(FILE* file) {
    const auto& refs = g_legend.references;
    if (!file || refs.empty()) return;
    const int n = static_cast<int>(refs.size());
    ZOZ_reserveSpaceCM(file, static_cast<float>((n + 3) * kReference_Line_Cm));
    Fprintf_If_File(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Fprintf_If_File(file, "0 0 -1 -1\n");
    Fprintf_If_File(file, "#END_OF_TEXT\n");
    ZOZ_setYPositionCM(file, 1, -0.8f);
    ZOZ_setConvertionFlags(file, 1);
    Fprintf_If_File(file, "#SHOWTABLE\n 0 0 %d\n", n);
    for (int i = 0; i < n; ++i)
        Fprintf_If_File(file, "  [%d] %s\n", i + 1, refs[static_cast<size_t>(i)].c_str());
    Fprintf_If_File(file, "0 0 -1 -1\n");
    Fprintf_If_File(file, "#END_OF_TEXT\n");
    ZOZ_setConvertionFlags(file, 0);
}

void ZOZ_Set_Symbol_Font(const char* prefix) {
    g_legend.symbol_font = Cut(prefix ? prefix : "", kSymbol_Font_Chars);
}

void ZOZ_Symbol_Picture(FILE* file, double width, double height, const char* name) {
    Symbol_Block(file, width, height, name, true, false);
}

void ZOZ_Symbol_Picture_Framed(FILE* file, double width, double height, const char* file_name) {
    Symbol_Block(file, width, height, file_name, false, true);
}

void Legend_Reset() {
    g_legend = Legend_State();
}
