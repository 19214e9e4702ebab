#include "model/load_cases.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "base/alloc.h"
#include "base/line_reader.h"
#include "base/text_utils.h"
#include "base/tools.h"
#include "base/value_ranges.h"
#include "host/layout/zoz_layout.h"
#include "model/weld_component.h"
#include "printout/fixed_numbers.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/printout_frame.h"

namespace {

// n zeroed rows of size bytes; ends the run when the heap is exhausted.
void* Rows(const char* tag, int n, size_t size) {
    void* block = Mem_Calloc(__FILE__, __LINE__, tag, static_cast<size_t>(n), size);
    if (!block) Fatal_Out_Of_Memory();
    return block;
}

// The six forces of a row in the file's order N, My, Vz, Mz, Vy, Mx.
struct Column {
    double Weld_Load_Case::*value;
    bool                    moment;
    const char*             table_title;
    const char*             list_format;
};
const Column kColumns[6] = {
    {&Weld_Load_Case::N, false, "      N╬\\Ed╬r  ", "%sN╬\\Ed╬r = %.2lf %s"},
    {&Weld_Load_Case::My, true, "     M╬\\y,Ed╬r ", "%sM╬\\y,Ed╬r = %.2lf %s"},
    {&Weld_Load_Case::Vz, false, "     V╬\\z,Ed╬r ", "%sV╬\\z,Ed╬r = %.2lf %s"},
    {&Weld_Load_Case::Mz, true, "     M╬\\z,Ed╬r ", "%sM╬\\z,Ed╬r = %.2lf %s"},
    {&Weld_Load_Case::Vy, false, "     V╬\\y,Ed╬r ", "%sV╬\\y,Ed╬r = %.2lf %s"},
    {&Weld_Load_Case::Mx, true, "     M╬\\x,Ed╬r ", "%sM╬\\x,Ed╬r = %.2lf %s"},
};

// Reads one blank-separated token and keeps its first keep characters (the
// rest of the token is skipped); 1 when a token was there, 0 at the end of the
// file.
int Read_Name_Token(FILE* f, char* out, int keep) {
    int c;
    do c = fgetc(f);
    while (c != EOF && isspace(static_cast<unsigned char>(c)));
    if (c == EOF) return 0;
    int n = 0;
    for (; c != EOF && !isspace(static_cast<unsigned char>(c)); c = fgetc(f))
        if (n < keep) out[n++] = static_cast<char>(c);
    if (c != EOF) ungetc(c, f);
    out[n] = '\0';
    return 1;
}

// Reads a name as the load block stores it: '~' for blanks, trimmed.
int Read_Name(FILE* f, char* name) {
    if (!Read_Name_Token(f, name, kLoadCaseNameWidth)) return 0;
    for (char* c = name; *c; ++c)
        if (*c == '~') *c = ' ';
    Trim_Text(name);
    return 1;
}

// Any finite force: the forces have no range of their own, but one that is
// no number is refused with its name.
constexpr Value_Range kAny_Force = {-std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::max(), ""};

int Read_Forces(FILE* f, Weld_Load_Case* lc) {
    return Read_Value(f, &lc->N, kAny_Force, "Normalkraft NEd") &&
           Read_Value(f, &lc->My, kAny_Force, "Moment My,Ed") &&
           Read_Value(f, &lc->Vz, kAny_Force, "Querkraft Vz,Ed") &&
           Read_Value(f, &lc->Mz, kAny_Force, "Moment Mz,Ed") &&
           Read_Value(f, &lc->Vy, kAny_Force, "Querkraft Vy,Ed") &&
           Read_Value(f, &lc->Mx, kAny_Force, "Torsionsmoment Mx,Ed");
}

// A trimmed copy of a name; empty for a name of blanks.
std::string Trimmed(const char* name) {
    char copy[sizeof(Weld_Load_Case::name)];
    snprintf(copy, sizeof copy, "%s", name);
    Trim_Text(copy);
    return copy;
}

} // namespace

void Alloc_Load_Cases(Weld_Component* r, int n) {
    if (!r) return;
    Mem_Free(__FILE__, __LINE__, "Weld_Load_Case", r->load_cases);
    r->load_cases = nullptr;
    r->force_units = 0;
    r->lk_count = n < 1 ? 1 : n;
    r->load_cases =
        static_cast<Weld_Load_Case*>(Rows("Weld_Load_Case", r->lk_count, sizeof(Weld_Load_Case)));
    for (int i = 0; i < r->lk_count; ++i) strcpy(r->load_cases[i].name, " ");
}

void Copy_Load_Cases(const Weld_Component* src, Weld_Component* dst) {
    if (!src || !dst || src == dst) return;
    Alloc_Load_Cases(dst, src->lk_count);
    dst->force_units = src->force_units;
    if (!src->load_cases) return;
    for (int i = 0; i < dst->lk_count; ++i) dst->load_cases[i] = src->load_cases[i];
}

void Alloc_Lk_Results(Weld_Component* r, int n) {
    if (!r) return;
    Mem_Free(__FILE__, __LINE__, "Weld_Lk_Result", r->results);
    r->results = nullptr;
    r->results_count = n < 1 ? 1 : n;
    r->results = static_cast<Weld_Lk_Result*>(
        Rows("Weld_Lk_Result", r->results_count, sizeof(Weld_Lk_Result)));
}

int Lk_Has_Forces(const Weld_Component* r, int index) {
    if (!r || !r->load_cases || index < 0 || index >= r->lk_count) return 0;
    const Weld_Load_Case& lc = r->load_cases[index];
    for (double v : {lc.N, lc.My, lc.Vz, lc.Mz, lc.Vy, lc.Mx})
        if (Value_Shown(v, kForceThreshold)) return 1;
    return 0;
}

void Remove_Empty_Load_Cases(Weld_Component* r) {
    if (!r || !r->load_cases) return;
    int kept = 0;
    for (int i = 0; i < r->lk_count; ++i) {
        if (!Lk_Has_Forces(r, i)) continue;
        if (kept != i) r->load_cases[kept] = r->load_cases[i];
        ++kept;
    }
    // With no forces at all the first row stays.
    r->lk_count = kept > 0 ? kept : 1;
}

int Write_Load_Cases(FILE* file, Weld_Component* r) {
    if (!file || !r || !r->load_cases) return 1;
    if (fprintf(file, " %d\n", kLoadBlockVersion) < 0) return 1;
    if (fprintf(file, " %d\n", r->lk_count) < 0) return 1;
    for (int i = 0; i < r->lk_count; ++i) {
        Weld_Load_Case& lc = r->load_cases[i];
        lc.name[sizeof lc.name - 1] = '\0';
        // Exactly 40 characters: a shorter name padded, a longer one cut.
        char padded[sizeof lc.name];
        memcpy(padded, lc.name, sizeof padded);
        Pad_To_Width(padded, kLoadCaseNameWidth + 1);
        // Any white space would split the name in the file.
        for (char* c = padded; *c; ++c)
            if (isspace(static_cast<unsigned char>(*c))) *c = '~';
        Trim_Text(lc.name);
        if (fprintf(file, " %s\n", padded) < 0) return 1;
        if (fprintf(file, " %lf %lf %lf", lc.N, lc.My, lc.Vz) < 0) return 1;
        if (fprintf(file, " %lf %lf %lf", lc.Mz, lc.Vy, lc.Mx) < 0) return 1;
        if (fprintf(file, "\n") < 0) return 1;
    }
    if (fprintf(file, " %d\n", r->force_units) < 0) return 1;
    return ferror(file) ? 1 : 0;
}

int Read_Load_Cases(FILE* file, Weld_Component* r) {
    if (!file || !r) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_Data_Version(version, kLoadBlockVersion)) return 1;
    int ignored = 0;
    if (version <= 0 && fscanf(file, "%d", &ignored) != 1) return 1;
    int n = 0;
    if (fscanf(file, "%d", &n) != 1) return 1;
    if (!Check_Code(n, n < 1 ? n : 1, kMaxLoadCases, "Anzahl der Lastkollektive")) return 1;
    Alloc_Load_Cases(r, n);
    if (version <= 0) {
        // An older block held a second table first.
        for (int i = 0; i < r->lk_count; ++i) {
            Weld_Load_Case skipped{};
            if (!Read_Name(file, skipped.name) || !Read_Forces(file, &skipped)) return 1;
        }
    }
    for (int i = 0; i < r->lk_count; ++i) {
        Weld_Load_Case& lc = r->load_cases[i];
        if (!Read_Name(file, lc.name) || !Read_Forces(file, &lc)) return 1;
    }
    if (version >= 2 && !Read_Code(file, &r->force_units, 0, 2, "Einheiten der Schnittgrößen"))
        return 1;
    return 0;
}

double Force_Unit_Factor(int units) {
    return units == 0 || units == 1 ? 0.001 : 1.0;
}

double Moment_Unit_Factor(int units) {
    switch (units) {
    case 0: return 0.000001;
    case 1: return 0.0001;
    case 2: return 0.001;
    default: return 1.0;
    }
}

const char* Force_Unit_Text(int units, int table) {
    switch (units) {
    case 0:
    case 1: return table ? " kN " : "kN";
    case 2: return table ? " N  " : "N";
    default: return table ? "    " : "";
    }
}

const char* Moment_Unit_Text(int units, int table) {
    switch (units) {
    case 0: return table ? "kNm " : "kNm";
    case 1: return table ? "kNcm" : "kNcm";
    case 2: return table ? " Nm " : "Nm";
    default: return table ? "    " : "";
    }
}

void Print_Load_Cases(const Weld_Component* r, FILE* p) {
    if (!r || !p || !r->load_cases || r->lk_count < 1) return;
    bool any = false;
    for (int i = 0; i < r->lk_count; ++i) any = any || Lk_Has_Forces(r, i);
    if (!any) return;
    const int    u = r->force_units;
    const double force = Force_Unit_Factor(u), moment = Moment_Unit_Factor(u);
    auto         factor = [&](const Column& c) { return c.moment ? moment : force; };
    // A column is shown when some load combination uses it.
    bool shown[6] = {};
    for (int i = 0; i < r->lk_count; ++i) {
        if (!Lk_Has_Forces(r, i)) continue;
        for (int k = 0; k < 6; ++k)
            if (Value_Shown(r->load_cases[i].*kColumns[k].value * factor(kColumns[k]), 0.01))
                shown[k] = true;
    }
    const char* P = Line_Prefix;

    if (r->print_control.explanatory_sketches) {
        ZOZ_Para_End(p);
        ZOZ_storeYPosition(p, 1);
        ZOZ_setMarginsCM(p, 1, 14.0f, 0.0f);
        Print_Picture_Block(p, shown[5] ? "schweissnaht_0" : "schweissnaht_1", 3.5, 2.5);
        ZOZ_restoreYPosition(p, 1);
        ZOZ_setMarginsCM(p, 1, 0.0f, 0.0f);
    }
    ZOZ_Para_Printf(p, "%s╬HSchnittgrößen╬r bezogen auf die Querschnittsachsen\n", P);

    if (r->lk_count > 4) {
        ZOZ_Para_End(p);
        Fprintf_If_File(p, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n");
        Fprintf_If_File(p, " Lk    ");
        for (int k = 0; k < 6; ++k)
            if (shown[k]) Fprintf_If_File(p, "%s", kColumns[k].table_title);
        Fprintf_If_File(p, "\n       ");
        for (int k = 0; k < 6; ++k)
            if (shown[k])
                Fprintf_If_File(p, "     %4s  ",
                                kColumns[k].moment ? Moment_Unit_Text(u, 1)
                                                   : Force_Unit_Text(u, 1));
        Fprintf_If_File(p, "\n");
        for (int i = 0; i < r->lk_count; ++i) {
            if (!Lk_Has_Forces(r, i)) continue;
            const Weld_Load_Case& lc = r->load_cases[i];
            Fprintf_If_File(p, " %-4d", i + 1);
            for (int k = 0; k < 6; ++k)
                if (shown[k])
                    Fprintf_Printed(p, " %10.2lf", lc.*kColumns[k].value * factor(kColumns[k]));
            const std::string name = Trimmed(lc.name);
            if (!name.empty()) Fprintf_If_File(p, "  %s", name.c_str());
            Fprintf_If_File(p, "\n");
        }
        Fprintf_If_File(p, "#END_OF_TEXT\n");
        return;
    }

    ZOZ_Para_Set_Single_Tab(2, 5.0);
    for (int i = 0; i < r->lk_count; ++i) {
        if (!Lk_Has_Forces(r, i)) continue;
        const Weld_Load_Case& lc = r->load_cases[i];
        ZOZ_Para_Printf(p, "%sLk %d", P, i + 1);
        const std::string name = Trimmed(lc.name);
        if (!name.empty()) {
            // The name ends the line; the values follow on the next, after a tab.
            Fprintf_If_File(p, ": ╬t%s\n", Markup_Grey_Text(name.c_str()));
            Fprintf_If_File(p, "%s", P);
        } else {
            ZOZ_Para_Printf(p, ":");
        }
        ZOZ_Para_Printf(p, " ╬t");
        const char* separator = "";
        int         count = 0;
        for (int k = 0; k < 6; ++k) {
            if (!shown[k]) continue;
            if (++count == 4) {
                ZOZ_Para_Printf(p, "\n%s ╬t", P);
                separator = "";
            }
            const char* unit = kColumns[k].moment ? Moment_Unit_Text(u, 0) : Force_Unit_Text(u, 0);
            ZOZ_Para_Printf(p, kColumns[k].list_format, separator,
                            lc.*kColumns[k].value * factor(kColumns[k]), unit);
            separator = ", ";
        }
        ZOZ_Para_Printf(p, "\n");
    }
}
