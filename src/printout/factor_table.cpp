#include "printout/factor_table.h"

#include <algorithm>
#include <cstring>

#include "host/layout/format_number.h"
#include "host/layout/string_length.h"
#include "host/layout/zoz_layout.h"
#include "printout/table_writer.h"

namespace {

constexpr int  kMax_Slot = 75;     // bytes of a stored factorised text
constexpr int  kMin_Slot = 10;     // the smallest slot and column
constexpr int  kName_Slot = 30;    // names and situation texts
constexpr int  kPaged_Tables = 10; // more combinations: the table may break across pages
constexpr char kRaised_Dot[] = "╬/.╬r";
constexpr char kUnknown[] = "???";

// The texts of the last table, one slot each.
std::vector<std::string> g_texts;

// factor A and factor B of load case v in combination c; 0 when missing.
double Factor(const std::vector<double>& f, int v) {
    return v < static_cast<int>(f.size()) ? f[static_cast<size_t>(v)] : 0.0;
}

bool Takes_Part(const Factor_Table& t, const Factor_Combination& c, int v) {
    const int number = v < static_cast<int>(t.load_case_numbers.size())
                           ? t.load_case_numbers[static_cast<size_t>(v)]
                           : v + 1;
    return number != -1 && Factor(c.factor_a, v) != 0.0 && Factor(c.factor_b, v) != 0.0;
}

std::string Load_Case_Name(const Factor_Table& t, int v) {
    if (t.load_case_name) {
        const char* name = t.load_case_name(v);
        if (name) return name;
    }
    const int number = v < static_cast<int>(t.load_case_numbers.size())
                           ? t.load_case_numbers[static_cast<size_t>(v)]
                           : v + 1;
    char      text[32];
    snprintf(text, sizeof text, "Lf%d", number);
    return text;
}

// The factor with its raised dot, nothing for a factor of 1.
std::string Factor_Text(double f) {
    if (f == 1.0) return "";
    char number[kFormat_Number_Size];
    formatNumber(f, 882, 20, 5, 2, number);
    return std::string(number) + kRaised_Dot;
}

// Load cases with equal factors A and B (compared exactly) share one term:
// "A·B·(Lf1+Lf2)"; the terms joined by "+".
std::string Factorised_Text(const Factor_Table& t, const Factor_Combination& c) {
    const int         n = t.load_case_count;
    std::vector<char> written(static_cast<size_t>(std::max(n, 0)), 0);
    std::string       text;
    for (int v = 0; v < n; ++v) {
        if (written[static_cast<size_t>(v)] || !Takes_Part(t, c, v)) continue;
        const double     a = Factor(c.factor_a, v), b = Factor(c.factor_b, v);
        std::vector<int> term{v};
        for (int w = v + 1; w < n; ++w)
            if (!written[static_cast<size_t>(w)] && Takes_Part(t, c, w) &&
                Factor(c.factor_a, w) == a && Factor(c.factor_b, w) == b)
                term.push_back(w);
        const std::string factors = Factor_Text(a) + Factor_Text(b);
        const bool        bracket = term.size() > 1 && !factors.empty();
        text += factors;
        if (bracket) text += "(";
        for (size_t i = 0; i < term.size(); ++i) {
            written[static_cast<size_t>(term[i])] = 1;
            if (i > 0) text += "+";
            text += Load_Case_Name(t, term[i]);
        }
        if (bracket) text += ")";
        text += "+";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

// The first size - 1 bytes of text; a raised dot the cut would split goes
// whole, so no raised style stays open over the row.
std::string Cut_To_Slot(const std::string& text, int size) {
    size_t keep = static_cast<size_t>(size - 1);
    if (text.size() <= keep) return text;
    const size_t dot = sizeof kRaised_Dot - 1;
    for (size_t p = text.find(kRaised_Dot); p != std::string::npos && p < keep;
         p = text.find(kRaised_Dot, p + 1))
        if (p + dot > keep) keep = p;
    return text.substr(0, keep);
}

// Texts in consecutive slots of size bytes, each cut to fit.
std::vector<char> Slots(const std::vector<std::string>& texts, int size) {
    std::vector<char> bytes(texts.size() * static_cast<size_t>(size), '\0');
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string cut = Cut_To_Slot(texts[i], size);
        memcpy(&bytes[i * static_cast<size_t>(size)], cut.data(), cut.size());
    }
    return bytes;
}

int Widest(const std::vector<std::string>& texts) {
    int w = 0;
    for (const std::string& s : texts) w = std::max(w, MT_String_Length(s.c_str()));
    return w;
}

void Text_Column(Table_Column& c, const char* title, int width, int slot, const char* values) {
    strcpy(c.title, title);
    strcpy(c.type, "TXT");
    c.width = width;
    c.decimals = slot;
    c.values = values;
}

} // namespace

void Factor_Table_Init(int n, int k, Factor_Table& table) {
    n = std::max(n, 0);
    k = std::max(k, 0);
    table = Factor_Table();
    table.load_case_count = n;
    for (int v = 0; v < n; ++v) table.load_case_numbers.push_back(v + 1);
    table.combination_count = k;
    table.combinations.resize(static_cast<size_t>(k));
    for (Factor_Combination& c : table.combinations) {
        c.factor_a.assign(static_cast<size_t>(n), 1.0);
        c.factor_b.assign(static_cast<size_t>(n), 1.0);
    }
}

void Factor_Table_Free(Factor_Table& table) {
    table.load_case_numbers.clear();
    table.combinations.clear();
    table.load_case_count = table.combination_count = 0;
    table.load_case_name = nullptr;
    table.situation_name = nullptr;
}

int ZOZ_Factor_Table(FILE* file, const Factor_Table& table) {
    const int m =
        std::clamp(table.combination_count, 0, static_cast<int>(table.combinations.size()));
    std::vector<std::string> texts;
    for (int i = 0; i < m; ++i)
        texts.push_back(Factorised_Text(table, table.combinations[static_cast<size_t>(i)]));

    size_t longest = 0;
    for (const std::string& s : texts) longest = std::max(longest, s.size());
    const int slot = std::clamp(static_cast<int>(longest) + 1, kMin_Slot, kMax_Slot);
    const int width = std::clamp(Widest(texts) + 1, kMin_Slot, kMax_Slot);
    g_texts.clear();
    for (const std::string& s : texts) g_texts.push_back(Cut_To_Slot(s, slot));

    if (file) {
        std::vector<std::string> names, situations;
        for (int i = 0; i < m; ++i) {
            const Factor_Combination& c = table.combinations[static_cast<size_t>(i)];
            names.push_back(c.name.empty() ? kUnknown : c.name);
            const char* s = table.situation_name ? table.situation_name(c.situation) : nullptr;
            situations.push_back(s ? s : kUnknown);
        }
        const std::vector<char> name_slots = Slots(names, kName_Slot);
        const std::vector<char> situation_slots = Slots(situations, kName_Slot);
        const std::vector<char> text_slots = Slots(texts, slot);

        if (m > kPaged_Tables) ZOZ_setFlags(file, kZOZ_Flags_Tables_Break);
        Table_Column* columns = nullptr;
        Table_Columns_New(7, &columns);
        int n = 0;
        strcpy(columns[n].title, "LK");
        strcpy(columns[n].type, "ZZ");
        columns[n].width = 3;
        columns[n].decimals = 1;
        ++n;
        if (!table.without_names)
            Text_Column(columns[n++], "Bezeichnung", Widest(names) + 1, kName_Slot,
                        name_slots.data());
        if (!table.without_situations)
            Text_Column(columns[n++], "Bemessungssit.", Widest(situations) + 1, kName_Slot,
                        situation_slots.data());
        Text_Column(columns[n++], "Faktorisierung", width, slot, text_slots.data());
        ZozTabelle(file, n, m, columns, nullptr, nullptr, 0,
                   table.compact ? kTable_No_Unit_Line | kTable_Layout_Extension
                                 : kTable_No_Unit_Line,
                   nullptr, nullptr, 0, nullptr);
        Table_Columns_New(0, &columns);
    }
    return ZOZ_setFlags(file, kZOZ_Flags_Default);
}

const char* Factor_Table_Text(int index) {
    if (index < 0 || index >= static_cast<int>(g_texts.size())) return kUnknown;
    return g_texts[static_cast<size_t>(index)].c_str();
}
