#include "printout/table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "base/message.h"
#include "base/numeric.h"
#include "base/tools.h"
#include "host/layout/format_number.h"
#include "host/layout/string_length.h"
#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/text_blocks.h"

namespace {

struct Footnote {
    int32_t id;
    char    mark[10];
    char    text[200];
    int     uses;
};

struct Table_Writer_State {
    int                   allocated_columns = 0;
    int                   row_limit = 100;
    const int32_t*        half_frame_rows = nullptr; // for one ZozTabelle_With_Options call
    int                   reference_column = -1;     // for one ZozTabelle_With_Options call
    std::vector<Footnote> footnotes;
};

Table_Writer_State g_table;

constexpr int    kMaxHeaderLine = 399;
constexpr int    kMaxPosition = 256;
constexpr double kScriptShare = 0.19999999999999996; // display share of a script character

enum class Kind { Text, Char, Bars, Row_Number, Numeric };

Kind Kind_Of(const char* type) {
    if (!strncmp(type, "TXT", 3)) return Kind::Text;
    if (!strncmp(type, "CHAR", 4)) return Kind::Char;
    if (!strncmp(type, "GEW", 3)) return Kind::Bars;
    if (!strncmp(type, "ZZ", 2)) return Kind::Row_Number;
    return Kind::Numeric;
}

bool Is_Numeric(Kind k) {
    return k == Kind::Numeric;
}

// Rounded to 2 decimals, the difference is 0.
bool Is_Value(double v, double special, int decimals = 2) {
    return std::fabs(Round_Decimals(v - special, decimals)) <= 0.0;
}

// The text of a special value, or null for an ordinary value.
const char* Special_Text(double v) {
    if (Is_Value(v, kTable_Minus_Infinity)) return "-\xEC  ";
    if (Is_Value(v, kTable_Infinity)) return " \xEC  ";
    if (Is_Value(v, kTable_Not_Determined)) return "n.e. ";
    if (Is_Value(v, kTable_Auto)) return "auto";
    if (Is_Value(v, kTable_Dashes)) return "---";
    if (Is_Value(v, kTable_Blank)) return "    ";
    return nullptr;
}

bool Is_Special(double v) {
    return Special_Text(v) != nullptr;
}

// Characters inside super- and subscript markup.
int Script_Characters(const char* text) {
    int                  n = 0;
    bool                 in_script = false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p != 0xCE) {
            if (in_script) ++n;
            ++p;
            continue;
        }
        ++p;
        if (!*p) break;
        if (*p == '/' || *p == '\\')
            in_script = true;
        else if (*p == 'r')
            in_script = false;
        else if (*p == '{') {
            while (*p && *p != '}' && *p != '\n') ++p;
            if (!*p) break;
        }
        ++p;
    }
    return n;
}

int Script_Allowance(const char* text) {
    return static_cast<int>(kScriptShare * Script_Characters(text));
}

std::string Blanks(int n) {
    return std::string(n > 0 ? static_cast<size_t>(n) : 0u, ' ');
}

// Pads text on the left to a display width of w.
std::string Right_Aligned(const std::string& text, int w) {
    return Blanks(w - MT_String_Length(text.c_str())) + text;
}

int Half_Away(int k) {
    return k >= 0 ? (k + 1) / 2 : -((-k + 1) / 2);
}

int32_t Int32_At(const unsigned char* record, int offset) {
    return static_cast<int32_t>(static_cast<uint32_t>(record[offset]) |
                                static_cast<uint32_t>(record[offset + 1]) << 8 |
                                static_cast<uint32_t>(record[offset + 2]) << 16 |
                                static_cast<uint32_t>(record[offset + 3]) << 24);
}

std::string Number_Text(double value, int mode, int w, int d) {
    char out[kFormat_Number_Size];
    formatNumber(value, mode, w, 0, d, out);
    return out;
}

int Widest_Footnote_Mark() {
    int widest = 0;
    for (const auto& f : g_table.footnotes) widest = std::max(widest, MT_String_Length(f.mark));
    return widest;
}

// The cell text of a bar record: bar count, bundle size and diameter.
std::string Bar_Text(const unsigned char* record) {
    static const double kDiameter[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
    const int32_t       k = Int32_At(record, 212);
    const int32_t       bundle = Int32_At(record, 216);
    const int32_t       index = Int32_At(record, 232);
    if (k == 0) return "";
    if (k < 0) return "---  ";
    char diameter[16];
    if (index >= 0 && index < 12)
        snprintf(diameter, sizeof diameter, "%.0f", kDiameter[index]);
    else
        strcpy(diameter, "?"); // an unknown diameter is not made up
    char text[64];
    if (bundle > 1)
        snprintf(text, sizeof text, " ╬b%s%d %s %s %der Bnd.╬r", "╬u", k, "\x8C", diameter, bundle);
    else
        snprintf(text, sizeof text, " ╬b%s%d %s %s╬r", "╬u", k, "\x8C", diameter);
    text[29] = '\0'; // at most 29 characters
    return text;
}

// Removes up to n blanks from the front of text.
void Drop_Leading_Blanks(std::string& text, int n) {
    size_t k = 0;
    while (k < text.size() && static_cast<int>(k) < n && text[k] == ' ') ++k;
    text.erase(0, k);
}

// A header line under construction, with the display position of its end.
class Header_Line {
public:
    void Add(const std::string& text) {
        text_ += text;
        pos_ += MT_String_Length(text.c_str());
    }
    void        Pad_To(int position) { Add(Blanks(std::min(position, kMaxPosition) - pos_)); }
    int         Position() const { return pos_; }
    std::string Text() const {
        return text_.size() > kMaxHeaderLine ? text_.substr(0, kMaxHeaderLine) : text_;
    }

private:
    std::string text_;
    int         pos_ = 0;
};

// Blanks before a centred title of display length len in a column of width w;
// a numeric title with d decimals ends no earlier than d characters before
// the column's end.
int Centred_Blanks(int w, int len, int d) {
    int b = Half_Away(w - len);
    if (d >= 1 && b + len < w + 1 - d) b = w + 1 - d - len;
    return b < 0 ? 0 : b;
}

// A column as ZozTabelle works on it.
struct Work_Column {
    Table_Column        c;
    Kind                kind;
    int                 w; // final width
    std::vector<double> numbers;
    std::vector<char>   bytes;
    std::string         unit;
    std::vector<int>    underline_rows;
    std::vector<int>    bold_rows;
    bool                summed = false;
    double              sum = 0.0;
    bool                sum_undetermined = false;
    bool                sum_plus_inf = false, sum_minus_inf = false;

    const double* Values() const { return static_cast<const double*>(c.values); }
    double        Value(int row) const { return Values()[row]; }
};

void Mark_Rows(int mode, int m, const double* v, const int32_t* shown, std::vector<int>& rows) {
    const auto add = [&](int kind) {
        const int r = Extreme_Row_Index(kind, m, v, shown);
        if (r >= 0) rows.push_back(r);
    };
    switch (mode) {
    case 0: break;
    case -1: add(1); break;
    case 2: add(2); break;
    case -2: add(3); break;
    case 3:
        add(3);
        add(2);
        break;
    default: add(0); break;
    }
}

bool Contains(const std::vector<int>& rows, int r) {
    return std::find(rows.begin(), rows.end(), r) != rows.end();
}

// Gathers strided values into consecutive storage owned by the work column.
void Gather(Work_Column& col, int m) {
    if (col.c.stride <= 0 || !col.c.values) return;
    const auto* base = static_cast<const unsigned char*>(col.c.values);
    switch (col.kind) {
    case Kind::Numeric:
        col.numbers.resize(static_cast<size_t>(m));
        for (int i = 0; i < m; ++i)
            memcpy(&col.numbers[static_cast<size_t>(i)],
                   base + static_cast<size_t>(i) * col.c.stride, sizeof(double));
        col.c.values = col.numbers.data();
        break;
    case Kind::Text: {
        const int slot = std::max(col.c.width, col.c.decimals);
        if (slot < 1) return;
        col.bytes.assign(static_cast<size_t>(m) * slot, '\0');
        for (int i = 0; i < m; ++i) {
            const char* src =
                reinterpret_cast<const char*>(base + static_cast<size_t>(i) * col.c.stride);
            strncpy(&col.bytes[static_cast<size_t>(i) * slot], src, static_cast<size_t>(slot - 1));
        }
        // The cells read slots of the larger of width and decimals.
        col.c.values = col.bytes.data();
        break;
    }
    case Kind::Char:
        col.bytes.resize(static_cast<size_t>(m));
        for (int i = 0; i < m; ++i)
            col.bytes[static_cast<size_t>(i)] =
                static_cast<char>(base[static_cast<size_t>(i) * col.c.stride]);
        col.c.values = col.bytes.data();
        break;
    case Kind::Bars:
        col.bytes.resize(static_cast<size_t>(m) * kTable_Bar_Record_Size);
        for (int i = 0; i < m; ++i)
            memcpy(&col.bytes[static_cast<size_t>(i) * kTable_Bar_Record_Size],
                   base + static_cast<size_t>(i) * col.c.stride, kTable_Bar_Record_Size);
        col.c.values = col.bytes.data();
        break;
    case Kind::Row_Number: break;
    }
    col.c.stride = -1;
}

std::string Frame_Line(double a, double b) {
    char text[96];
    snprintf(text, sizeof text, " ╬{╬L 0 -1 -1 %f %f }", a, b);
    return text;
}

} // namespace

void Table_Cell_Format(const char* type, const void* values, int row, int w, int a, int b, double f,
                       int underline, int bold, char* output, const int32_t* footnote_id) {
    if (!output) return;
    output[0] = '\0';
    if (!type || row < 0) return;
    const Kind kind = Kind_Of(type);

    std::string mark;
    if (footnote_id) {
        for (auto& fn : g_table.footnotes) {
            if (fn.id != *footnote_id) continue;
            ++fn.uses;
            mark = std::string("╬/") + fn.mark + "╬r";
            break;
        }
    }

    std::string cell;
    switch (kind) {
    case Kind::Text: {
        const int   slot = std::max(b > a ? b : a, 1);
        const int   W = b > a ? b : w;
        const int   cut = b > a ? b - w : 0;
        std::string text;
        if (values) {
            const char*  p = static_cast<const char*>(values) + static_cast<size_t>(row) * slot;
            const size_t len = strnlen(p, static_cast<size_t>(slot));
            text = len > 999 ? "?????" : std::string(p, len);
        }
        const int field = std::max(W - 1, 0);
        if (static_cast<int>(text.size()) > field) text.resize(static_cast<size_t>(field));
        cell = "  " + text + Blanks(field - static_cast<int>(text.size()));
        cell += Blanks(static_cast<int>(cell.size()) - MT_String_Length(cell.c_str()));
        if (cut > 0) cell.resize(cell.size() > static_cast<size_t>(cut) ? cell.size() - cut : 0);
        break;
    }
    case Kind::Char: {
        const int   width = std::max(w, 1);
        std::string text = Blanks(width);
        if (values)
            text[static_cast<size_t>(std::min(static_cast<int>(w * 0.5), width - 1))] =
                static_cast<const char*>(values)[row];
        cell = " " + text;
        break;
    }
    case Kind::Bars: {
        const std::string text = values
                                     ? Bar_Text(static_cast<const unsigned char*>(values) +
                                                static_cast<size_t>(row) * kTable_Bar_Record_Size)
                                     : "";
        cell = Right_Aligned(text, w + 1);
        break;
    }
    case Kind::Row_Number:
    case Kind::Numeric: {
        std::string number;
        bool        special = false;
        if (kind == Kind::Row_Number) {
            number = Number_Text(row + (b > 0 ? b : 1), 16, w, 0);
        } else {
            const double v = values ? static_cast<const double*>(values)[row] : 0.0;
            if (const char* s = Special_Text(v)) {
                number = Right_Aligned(s, w);
                special = true;
            } else {
                number = Number_Text(v * f, b == 0 ? 16 : 0, w, b);
                if (strstr(type, "cm╬/2") && v > -1e-8 && v < 1e-8) {
                    const size_t len = number.size();
                    number.assign(len, ' ');
                    if (len > 0) number[static_cast<size_t>(len * 0.5)] = '-';
                }
            }
        }
        // With footnotes the column is wider by the widest mark: the number
        // gives up as many of its leading blanks, the mark takes their place.
        if (footnote_id && !g_table.footnotes.empty())
            Drop_Leading_Blanks(number, Widest_Footnote_Mark());
        if (special)
            cell = bold ? " ╬b" + number + "╬r" : " " + number;
        else if (underline)
            cell = " ╬u" + number + "╬r";
        else if (bold)
            cell = " ╬b" + number + "╬r";
        else
            cell = " " + number;
        break;
    }
    }

    if (footnote_id && !g_table.footnotes.empty()) {
        const int widest = Widest_Footnote_Mark();
        cell += mark + Blanks(widest - MT_String_Length(mark.c_str()));
    }
    Bounded_Copy(output, cell.c_str(), kTable_Cell_Size);
}

Table_Column* Table_Columns_New(int n, Table_Column** columns) {
    if (!columns) return nullptr;
    if (n <= 0) {
        Counted_Free_And_Null(columns);
        g_table.allocated_columns = 0;
        return nullptr;
    }
    *columns = static_cast<Table_Column*>(
        Counted_Realloc(*columns, static_cast<int>(sizeof(Table_Column)) * n, 1));
    for (int i = 0; i < n; ++i) {
        Table_Column& c = (*columns)[i];
        strcpy(c.title, "Nr");
        strcpy(c.type, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
        c.separator = 1;
    }
    g_table.allocated_columns = n;
    return *columns;
}

int Table_Column_Is_Numeric(const Table_Column* column) {
    return column && Is_Numeric(Kind_Of(column->type)) ? 1 : 0;
}

int Extreme_Row_Index(int kind, int m, const double* values, const int32_t* switches) {
    if (!values || m <= 0) return -1;
    int    best_row = -1;
    double best = (kind == 0 || kind == 2) ? -1e100 : 1e100;
    for (int i = 0; i < m; ++i) {
        if (switches && !switches[i]) continue;
        const double v = values[i];
        if (Is_Value(v, kTable_Not_Determined) || Is_Value(v, -kTable_Not_Determined) ||
            Is_Value(v, kTable_Auto) || Is_Value(v, -kTable_Auto))
            continue;
        const double x = (kind == 2 || kind == 3) ? std::fabs(v) : v;
        const bool   better = (kind == 0 || kind == 2) ? x > best : x < best;
        if (better) {
            best = x;
            best_row = i;
        }
    }
    return best_row;
}

int Display_Length_Adjusted(const char* text) {
    if (!text) return 0;
    return MT_String_Length(text) - Script_Allowance(text);
}

int Footnote_Register(int32_t id, const char* mark, const char* text) {
    const char* m = mark ? mark : "";
    for (const auto& f : g_table.footnotes) {
        if (!strcmp(f.mark, m)) return 0;
        if (f.id == id) return strcmp(f.mark, m);
    }
    Footnote f = {};
    f.id = id;
    Bounded_Copy(f.mark, m, sizeof f.mark);
    Bounded_Copy(f.text, text ? text : "", sizeof f.text);
    g_table.footnotes.push_back(f);
    return static_cast<int>(g_table.footnotes.size());
}

int Footnote_Count() {
    return static_cast<int>(g_table.footnotes.size());
}

void Footnote_Clear() {
    g_table.footnotes.clear();
}

void ZozTabelle_Set_Row_Limit(int n) {
    g_table.row_limit = n;
}

void ZozTabelle(FILE* file, int n, int m, const Table_Column* columns, const int32_t* row_switches,
                const int32_t* row_separators, int extreme_mode, uint32_t flags,
                const int* caption_counts, const char* const* captions, int note_count,
                const char* const* note_lines) {
    if (!file) return;
    if (n < 1 || m < 1 || !columns) {
        if (flags & kTable_Page_Break) ZOZ_setFlags(file, kZOZ_Flags_Default);
        return;
    }
    if (n > g_table.allocated_columns) {
        Msg_Set_Mode(0);
        Msg_Printf(
            "Fehler in Funktion 'ZozTabelle': zu wenig Spalten allociert! -> Programmabbruch");
        exit(0);
    }
    if (flags & kTable_Page_Default)
        ZOZ_setFlags(file, kZOZ_Flags_Default);
    else if ((flags & kTable_Page_Break) || m >= g_table.row_limit)
        ZOZ_setFlags(file, kZOZ_Flags_Tables_Break);

    std::vector<Work_Column> cols(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        cols[j].c = columns[j];
        cols[j].kind = Kind_Of(cols[j].c.type);
        Gather(cols[j], m);
    }
    const auto numeric_with_values = [&](int j) {
        return Is_Numeric(cols[j].kind) && cols[j].c.values != nullptr;
    };

    // Rows shown.
    std::vector<int32_t> shown(static_cast<size_t>(m), 1);
    const bool           characteristic = flags & kTable_Characteristic;
    if (characteristic || (flags & kTable_Extremes_Only)) {
        std::fill(shown.begin(), shown.end(), 0);
        for (int j = 0; j < n; ++j) {
            if (!numeric_with_values(j)) continue;
            const double* v = cols[j].Values();
            shown[static_cast<size_t>(std::max_element(v, v + m) - v)] = 1;
            shown[static_cast<size_t>(std::min_element(v, v + m) - v)] = 1;
        }
    }
    if (characteristic) {
        shown.front() = shown.back() = 1;
        const int  ref = g_table.reference_column;
        const bool use_ref = ref >= 0 && ref < n && numeric_with_values(ref);
        for (int j = 0; j < n && m >= 3; ++j) {
            if (!numeric_with_values(j)) continue;
            const int  d = cols[j].c.decimals;
            const auto r = [&](double x) { return Round_Decimals(x, d); };
            for (int k = 1; k <= m - 2; ++k) {
                const double d1 = r(cols[j].Value(k) - cols[j].Value(k - 1));
                const double d2 = r(cols[j].Value(k + 1) - cols[j].Value(k));
                if (std::fabs(d1) > 0.0 && std::fabs(d2) > 0.0 && (d1 > 0.0) != (d2 > 0.0))
                    shown[static_cast<size_t>(k)] = 1;
                const double a = r(cols[j].Value(k - 1)), b = r(cols[j].Value(k));
                if (std::fabs(a) > 0.0 && std::fabs(b) > 0.0 && (a > 0.0) != (b > 0.0))
                    shown[static_cast<size_t>(k - 1)] = shown[static_cast<size_t>(k)] = 1;
                if (use_ref) {
                    const int    rd = cols[ref].c.decimals;
                    const double e =
                        Round_Decimals(cols[ref].Value(k) - cols[ref].Value(k - 1), rd);
                    if (std::fabs(e) <= 0.0 && std::fabs(d1) > 0.0)
                        shown[static_cast<size_t>(k - 1)] = shown[static_cast<size_t>(k)] = 1;
                }
            }
        }
    }
    if (row_switches)
        for (int i = 0; i < m; ++i)
            if (!row_switches[i]) shown[static_cast<size_t>(i)] = 0;

    // Value widths, emphasis rows and sums of the numeric columns.
    std::vector<int> value_width(static_cast<size_t>(n), 0);
    for (int j = 0; j < n; ++j) {
        Work_Column& col = cols[j];
        if (!numeric_with_values(j)) continue;
        const int mode = col.c.decimals == 0 ? 16 : 0;
        if (flags & kTable_Value_Widths) {
            // Special values are written as short texts and take no part.
            bool   found = false;
            double largest = 0.0;
            for (int i = 0; i < m; ++i) {
                const double v = col.Value(i);
                if (Is_Special(v) || (found && std::fabs(v) <= std::fabs(largest))) continue;
                largest = v;
                found = true;
            }
            if (found)
                value_width[j] =
                    static_cast<int>(
                        Number_Text(largest * col.c.factor, mode, 0, col.c.decimals).size()) +
                    1;
        }
        Mark_Rows(col.c.underline_mode, m, col.Values(), shown.data(), col.underline_rows);
        Mark_Rows(col.c.bold_mode, m, col.Values(), shown.data(), col.bold_rows);
        if (col.c.sum) {
            col.summed = true;
            for (int i = 0; i < m; ++i) {
                const double v = col.Value(i);
                if (Is_Value(v, kTable_Dashes, 3) || Is_Value(v, kTable_Blank, 3) ||
                    Is_Value(v, kTable_Auto, 3))
                    continue;
                if (Is_Value(v, kTable_Not_Determined, 3)) {
                    col.sum_undetermined = true;
                    continue;
                }
                // An unbounded value makes the sum unbounded, both signs make it undetermined.
                if (Is_Value(v, kTable_Infinity)) {
                    col.sum_plus_inf = true;
                    continue;
                }
                if (Is_Value(v, kTable_Minus_Infinity)) {
                    col.sum_minus_inf = true;
                    continue;
                }
                col.sum += v * col.c.factor;
            }
            if (col.sum_plus_inf && col.sum_minus_inf) col.sum_undetermined = true;
        }
    }

    // Units and widths.
    const bool footnotes = !g_table.footnotes.empty();
    for (int j = 0; j < n; ++j) {
        Work_Column& col = cols[j];
        const char*  t = col.c.type;
        if (col.kind == Kind::Text || col.kind == Kind::Bars)
            col.unit = strlen(t) > 4 ? t + 4 : "";
        else if (col.kind == Kind::Numeric)
            col.unit = t;
        col.w = col.c.width;
        if (!(flags & kTable_Fixed_Widths)) {
            col.w = std::max(col.w, Display_Length_Adjusted(col.c.title) + (j > 0 ? 1 : 0));
            col.w = std::max(col.w,
                             col.unit.empty() ? 1 : Display_Length_Adjusted(col.unit.c_str()) + 1);
        }
        if (flags & kTable_Value_Widths) col.w = std::max(col.w, value_width[j]);
        if (col.c.footnote_ids && footnotes) col.w += Widest_Footnote_Mark();
    }

    // Groups: a titled column and the "=" columns after it.
    const auto group_start = [&](int j) {
        return cols[j].c.group_title[0] && strcmp(cols[j].c.group_title, "=") != 0;
    };
    const auto group_end = [&](int j) { // one past the group of column j
        int e = j + 1;
        while (e < n && !strcmp(cols[e].c.group_title, "=")) ++e;
        return e;
    };
    bool has_groups = false;
    for (int j = 0; j < n; ++j) {
        if (!group_start(j)) continue;
        has_groups = true;
        const int e = group_end(j);
        const int count = e - j;
        const int need = Display_Length_Adjusted(cols[j].c.group_title) + count;
        for (;;) {
            int sum = 0;
            for (int i = j; i < e; ++i) sum += cols[i].w;
            if (sum >= need) break;
            for (int i = j; i < e; ++i) ++cols[i].w;
        }
    }

    // Header lines; each column's part ends one character after the column.
    Header_Line group_line, title_line, unit_line;
    {
        int pos = 0;
        for (int j = 0; j < n;) {
            if (!group_start(j)) {
                pos += cols[j].w + 1;
                group_line.Pad_To(pos);
                ++j;
                continue;
            }
            const int e = group_end(j);
            int       span = cols[j].w;
            for (int i = j + 1; i < e; ++i) span += cols[i].w + 1;
            const char* title = cols[j].c.group_title;
            const int   len = Display_Length_Adjusted(title);
            const int   start = group_line.Position();
            group_line.Add(Blanks(Half_Away(span - len)) + "╬r" + title);
            group_line.Pad_To(start + span + 1);
            pos += span + 1;
            j = e;
        }
    }
    {
        int pos = 0;
        for (int j = 0; j < n; ++j) {
            const Work_Column& col = cols[j];
            const char*        title = col.c.title;
            const int          d = Is_Numeric(col.kind) ? col.c.decimals : 0;
            if (title[0] == '-') {
                title_line.Add(std::string(" ╬r") + (title + 1));
            } else if (title[0] == '+') {
                const int len = Display_Length_Adjusted(title + 1);
                title_line.Add(Blanks(col.w - len + 1) + "╬r" + (title + 1));
            } else {
                const int len = Display_Length_Adjusted(title);
                title_line.Add(Blanks(Centred_Blanks(col.w, len, d)) + "╬r" + title);
            }
            pos += col.w + 1;
            title_line.Pad_To(pos);
            if (!col.unit.empty()) {
                const int len = Display_Length_Adjusted(col.unit.c_str());
                unit_line.Add(Blanks(Centred_Blanks(col.w, len, d)) + "╬r" + col.unit);
            }
            unit_line.Pad_To(pos);
        }
    }

    // Extreme cells of the whole table.
    int        max_row = -1, max_col = -1, min_row = -1, min_col = -1;
    const bool want_max = extreme_mode > n;
    const bool want_min = extreme_mode < -n || extreme_mode == 9999 || extreme_mode == 999999;
    const bool extreme_bold = extreme_mode == 999 || extreme_mode == 999999 || extreme_mode == -999;
    for (int j = 0; j < n; ++j) {
        if (!numeric_with_values(j)) continue;
        const int hi = Extreme_Row_Index(0, m, cols[j].Values(), shown.data());
        const int lo = Extreme_Row_Index(1, m, cols[j].Values(), shown.data());
        if (want_max && hi >= 0 &&
            (max_col < 0 || cols[j].Value(hi) > cols[max_col].Value(max_row))) {
            max_row = hi;
            max_col = j;
        }
        if (want_min && lo >= 0 &&
            (min_col < 0 || cols[j].Value(lo) < cols[min_col].Value(min_row))) {
            min_row = lo;
            min_col = j;
        }
    }

    // The rows written, in order.
    std::vector<int> rows;
    for (int k = 0; k < m; ++k) {
        const int i = (flags & kTable_Reverse) ? m - 1 - k : k;
        if (!shown[static_cast<size_t>(i)]) continue;
        if (flags & kTable_Skip_Zero_Rows) {
            bool any_numeric = false, all_zero = true;
            for (int j = 0; j < n; ++j) {
                if (!numeric_with_values(j)) continue;
                any_numeric = true;
                if (std::fabs(Round_Decimals(cols[j].Value(i), cols[j].c.decimals)) > 0.0)
                    all_zero = false;
            }
            if (any_numeric && all_zero) continue;
        }
        rows.push_back(i);
    }

    // Output.
    if (!(flags & kTable_No_Moves)) ZOZ_setYPositionCM(file, 1, 0.1f);
    const bool with_captions = caption_counts && captions;
    if (with_captions) {
        const int c0 = std::max(caption_counts[0], 0), c1 = std::max(caption_counts[1], 0),
                  c2 = std::max(caption_counts[2], 0);
        Fprintf_If_File(file, "#SHOWTABLE\n %d %d %d\n", c0, c1, c2);
        for (int i = 0; i < c0 + c1 + c2; ++i)
            Fprintf_If_File(file, " %s\n", captions[i] ? captions[i] : "");
    } else {
        Fprintf_If_File(file, "#SHOWTABLE\n 0 0 0\n");
    }
    int separators = 0;
    for (int j = 0; j < n - 1; ++j)
        if (cols[j].c.separator) ++separators;
    Fprintf_If_File(file, (flags & kTable_No_Unit_Line) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d",
                    has_groups ? 2 : 1, separators);
    if (flags & kTable_Layout_Extension) Fprintf_If_File(file, " 0 0 0 0 0 0 0 %d", 2);
    Fprintf_If_File(file, "\n");
    if (n > 1) {
        int total = 0;
        for (int j = 0; j < n - 1; ++j) {
            total += cols[j].w + 1;
            if (cols[j].c.separator) Fprintf_If_File(file, " %f", static_cast<double>(total));
        }
        Fprintf_If_File(file, "\n");
    }
    if (has_groups) Fprintf_If_File(file, " %s\n", group_line.Text().c_str());
    Fprintf_If_File(file, " %s\n", title_line.Text().c_str());
    if (!(flags & kTable_No_Unit_Line)) Fprintf_If_File(file, " %s\n", unit_line.Text().c_str());

    char cell[kTable_Cell_Size];
    for (size_t k = 0; k < rows.size(); ++k) {
        const int r = rows[k];
        for (int j = 0; j < n; ++j) {
            const Work_Column& col = cols[j];
            int                underline = Contains(col.underline_rows, r);
            int                bold =
                Contains(col.bold_rows, r) || (col.c.emphasis_rows && col.c.emphasis_rows[r]);
            const bool extreme = (r == max_row && j == max_col) || (r == min_row && j == min_col);
            if (extreme) {
                if (extreme_bold)
                    bold = 1;
                else
                    underline = 1;
            }
            Table_Cell_Format(col.c.type, col.c.values, r, col.w, col.c.width, col.c.decimals,
                              col.c.factor, underline, bold, cell,
                              col.c.footnote_ids ? &col.c.footnote_ids[r] : nullptr);
            Fprintf_If_File(file, "%s", cell);
        }
        if (g_table.half_frame_rows && g_table.half_frame_rows[r])
            Fprintf_If_File(file, "\n%s", Frame_Line(0.5, 0.5).c_str());
        if (row_separators && row_separators[r] && k + 1 < rows.size())
            Fprintf_If_File(file, "%s", Frame_Line(1, 1).c_str());
        Fprintf_If_File(file, "\n");
    }

    const bool any_sum =
        std::any_of(cols.begin(), cols.end(), [](const Work_Column& c) { return c.summed; });
    if (any_sum) {
        bool first_blank = true;
        for (int j = 0; j < n; ++j) {
            const Work_Column& col = cols[j];
            std::string        text;
            if (col.summed) {
                if (col.sum_undetermined)
                    text = Right_Aligned("n.e. ", col.w);
                else if (col.sum_plus_inf)
                    text = Right_Aligned(" \xEC  ", col.w);
                else if (col.sum_minus_inf)
                    text = Right_Aligned("-\xEC  ", col.w);
                else
                    text =
                        Number_Text(col.sum, col.c.decimals == 0 ? 16 : 0, col.w, col.c.decimals);
            } else {
                text = Blanks(col.w);
                if (first_blank && !text.empty()) {
                    const size_t at =
                        (col.kind == Kind::Row_Number || text.size() < 2) ? text.size() - 1 : 1;
                    text[at] = '\xB2';
                }
                first_blank = false;
            }
            Fprintf_If_File(file, " %s", text.c_str());
        }
        Fprintf_If_File(file, "%s\n", Frame_Line(0, 0).c_str());
    }

    Fprintf_If_File(file, "#END_OF_TEXT\n");
    if (!(flags & kTable_No_Moves)) ZOZ_setYPositionCM(file, 1, -0.4f);

    if (!g_table.footnotes.empty()) {
        ZOZ_reserveSpaceCM(file, static_cast<float>(Footnote_Count() * 0.286));
        ZOZ_setYPositionCM(file, 1, -0.114f);
        for (const auto& f : g_table.footnotes)
            if (f.uses > 0) ZOZ_Note_Printf(file, "╬/%s╬r %s", f.mark, f.text);
        ZOZ_setYPositionCM(file, 1, 0.228f);
        ZOZ_Set_Left_Margin(file, ZOZ_Get_Left_Margin());
    }
    if (note_count > 0 && note_lines) {
        ZOZ_reserveSpaceCM(file, static_cast<float>(note_count * 0.286));
        ZOZ_setYPositionCM(file, 1, -0.19f);
        for (int i = 0; i < note_count; ++i)
            ZOZ_Note_Printf(file, "%s", note_lines[i] ? note_lines[i] : "");
        ZOZ_setYPositionCM(file, 1, 0.19f);
    }
    if (flags & kTable_Page_Break) ZOZ_setFlags(file, kZOZ_Flags_Default);
}

void ZozTabelle_With_Options(FILE* file, int m, int n, const Table_Column* columns,
                             const Table_Options* options) {
    Table_Options own = {};
    if (!options) {
        Table_Options_Init(&own, m);
        options = &own;
    }
    g_table.half_frame_rows = options->half_frame_rows;
    g_table.reference_column = options->reference_column;
    ZozTabelle(file, n, m, columns, options->row_switches, options->row_separators, 0,
               options->flags, nullptr, nullptr, options->note_count, options->note_lines);
    g_table.half_frame_rows = nullptr;
    g_table.reference_column = -1;
    if (options == &own) Table_Options_Free(&own);
}

void ZOZ_Row_Table(FILE* file, int k, int c, const Row_Table_Record* records) {
    if (!file || k < 1 || c < 1 || !records) return;
    int  N = 0, U = 0, V = 0;
    char cell[kTable_Cell_Size];
    for (int i = 0; i < k; ++i) {
        const Row_Table_Record& r = records[i];
        N = std::max(N, MT_String_Length(r.name));
        U = std::max(U, MT_String_Length(r.type));
        for (int j = 0; j < c; ++j) {
            Table_Cell_Format(r.type, r.values, j, r.width, r.width, r.decimals, r.factor, 0, 0,
                              cell, nullptr);
            V = std::max(V, MT_String_Length(cell));
        }
    }
    ZOZ_setYPositionCM(file, 1, 0.1f);
    Fprintf_If_File(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", c + 1);
    double pos = N + 1;
    Fprintf_If_File(file, " %f", pos);
    pos = N + U + 3;
    Fprintf_If_File(file, " %f", pos);
    for (int j = 0; j < c - 1; ++j) {
        pos += V + 1;
        Fprintf_If_File(file, " %f", pos);
    }
    Fprintf_If_File(file, "\n");
    for (int i = 0; i < k; ++i) {
        const Row_Table_Record& r = records[i];
        const bool              bars = Kind_Of(r.type) == Kind::Bars;
        std::string             name =
            bars ? std::string("╬u╬b") + r.name + "╬r╬u" : std::string("╬b") + r.name + "╬r";
        name += Blanks(N - MT_String_Length(name.c_str()));
        std::string type = bars ? "" : std::string(r.type) + "╬r";
        type += Blanks(U - MT_String_Length(type.c_str()));
        Fprintf_If_File(file, " %s ", name.c_str());
        Fprintf_If_File(file, " %s", type.c_str());
        for (int j = 0; j < c; ++j) {
            Table_Cell_Format(r.type, r.values, j, V, r.width, r.decimals, r.factor, bars ? 1 : 0,
                              0, cell, nullptr);
            Fprintf_If_File(file, "%s", cell);
        }
        if (i + 1 < k) Fprintf_If_File(file, "%s", Frame_Line(1, 1).c_str());
        Fprintf_If_File(file, "\n");
    }
    Fprintf_If_File(file, "#END_OF_TEXT\n");
    ZOZ_setYPositionCM(file, 1, -0.4f);
}

void Table_Options_Init(Table_Options* options, int m) {
    if (!options) return;
    *options = {};
    options->reference_column = -1;
    if (m > 0) {
        options->row_switches = static_cast<int32_t*>(
            Counted_Realloc(nullptr, static_cast<int>(sizeof(int32_t)) * m, 0));
        for (int i = 0; i < m; ++i) options->row_switches[i] = 1;
    }
}

void Table_Options_Free(Table_Options* options) {
    if (!options) return;
    Counted_Free_And_Null(&options->row_switches);
}

void Table_Writer_Reset() {
    g_table = Table_Writer_State();
}
