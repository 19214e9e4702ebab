#include "nad/nad_ec1.h"

#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "host/services/environment.h"
#include "nad/nad_ec3.h"
#include "nad/nad_host.h"

namespace {

constexpr size_t kDefLine = 198;
constexpr size_t kValueLine = 298;

const char* const kStandardSet = "EC-Standardparameter";

bool Begins(const std::string& line, const char* head) {
    return line.compare(0, strlen(head), head) == 0;
}

// The name line of a values block names set when it equals it, blanks at its
// end aside.
bool Names(const std::string& line, const char* set) {
    std::string t = line;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.pop_back();
    return t == set;
}

std::string Folder_File(const char* env, const char* rel) {
    const char* base = KWSGetEnv(env);
    return base ? std::string(base) + rel : std::string();
}

// Reads one definition behind its "#TAB" line into t; false when it is not
// complete (the reading then ends).
bool Read_Definition(FILE* f, NAD_EC1_Table& t, int n) {
    if (!NAD_Read_Line(f, t.title, kDefLine)) return false;
    if (!NAD_Read_Line(f, t.subtitle, kDefLine)) return false;
    int x2, y2;
    if (fscanf(f, "%d%d%d%d", &t.x, &t.y, &t.extra_1, &t.extra_2) != 4) return false;
    if (fscanf(f, "%d%d%d%d", &x2, &y2, &t.extra_3, &t.extra_4) != 4) return false;
    t.width = x2 - t.x;
    t.height = y2 - t.y;
    int  cols, rows;
    char tag[kNadEC1TagLength + 1];
    if (fscanf(f, "%d%d%63s", &cols, &rows, tag) != 3) return false;
    t.tag = tag;
    if (cols <= 0 || rows <= 0 || cols > kNadEC1MaxCount || rows > kNadEC1MaxCount) {
        fprintf(stderr, "WUSL-Tabs.def: Tabelle %d mit %d x %d Werten abgelehnt\n", n, cols, rows);
        return false;
    }
    t.cols = cols;
    t.rows = rows;
    t.values.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0.0);
    return true;
}

// The values of a table: rows x cols reals in row order, whatever the line
// breaks. A value that is missing or no finite number ends the reading; the
// values not read stay as they were.
void Read_Table_Values(FILE* f, NAD_EC1_Table& t) {
    for (double& v : t.values) {
        double x;
        if (fscanf(f, "%lf", &x) != 1 || !std::isfinite(x)) return;
        v = x;
    }
}

bool Same_Shape(const NAD_EC1_Table& a, const NAD_EC1_Table& b) {
    return a.rows == b.rows && a.cols == b.cols && a.values.size() == b.values.size();
}

} // namespace

int NAD_Ec1_Read_Table_Defs(NAD_EC1_Part* part) {
    if (!part) return 0;
    const std::string path = Folder_File("DATA", "/NAD/WUSL-Tabs.def");
    if (path.empty()) return 0;
    FILE* f = NAD_Open_File(path, "rb");
    if (!f) return 0;
    for (auto& t : part->tables) t.reset();
    for (int& i : part->table_ints) i = 0;
    int         count = 0;
    std::string line;
    while (NAD_Read_Line(f, line, kDefLine)) {
        int n;
        if (!Begins(line, "#TAB") || sscanf(line.c_str() + 4, "%d", &n) != 1 || n < 1 || n > 10)
            continue;
        NAD_EC1_Table& t = part->tables[n - 1].emplace();
        if (!Read_Definition(f, t, n)) break;
        ++count;
    }
    fclose(f);
    return count;
}

void NAD_Ec1_Load_Standard(NAD_EC1_Part* part) {
    if (!part) return;
    part->data_a = 2;
    part->data_b = 2;
    NAD_Ec1_Load_Values(0, kStandardSet, part);
}

int NAD_Ec1_Load_Values(int user_set, const char* name, NAD_EC1_Part* part) {
    const std::string path = user_set ? Folder_File("DRAM", "/WUSL-NADs.def")
                                      : Folder_File("DATA", "/NAD/WUSL-Tabs.val");
    if (path.empty()) return 0;
    return NAD_Ec1_Read_Values(path, name, part);
}

void NAD_Ec1_Read_Block(FILE* f, NAD_EC1_Part* part, bool* next_block) {
    if (next_block) *next_block = false;
    if (!f || !part) return;
    if (NAD_Verbose()) printf(" EC1: reading ... ");
    std::string line;
    while (NAD_Read_Line(f, line, kValueLine)) {
        if (Begins(line, "#NAD")) {
            if (next_block) *next_block = true;
            break;
        }
        if (Begins(line, "~DATA")) {
            int unused;
            if (fscanf(f, "%d%d%d", &unused, &part->data_a, &part->data_b) != 3) continue;
            continue;
        }
        int n;
        if (!Begins(line, "~TAB") || sscanf(line.c_str() + 4, "%d", &n) != 1) continue;
        if (n == 99) {
            int c, unused;
            if (fscanf(f, "%d%d", &c, &unused) != 2) continue;
            if (c > 10) c = 10;
            for (int i = 0; i < c; ++i)
                if (fscanf(f, "%d", &part->table_ints[i]) != 1) break;
            if (NAD_Verbose()) printf("99");
            continue;
        }
        if (n < 1 || n > 10 || !part->tables[n - 1]) continue;
        NAD_EC1_Table& t = *part->tables[n - 1];
        // A table without dimensions takes no values; its lines are passed
        // over as ordinary lines.
        if (t.values.empty()) continue;
        std::string name;
        if (!NAD_Read_Line(f, name, kValueLine)) break;
        t.name = name;
        t.has_name = true;
        Read_Table_Values(f, t);
        t.loaded = 1;
        if (NAD_Verbose()) printf("%d.", n);
    }
    if (NAD_Verbose()) printf("\n");
}

int NAD_Ec1_Read_Values(const std::string& path, const char* name, NAD_EC1_Part* part) {
    if (!part || !name) return 0;
    FILE* f = NAD_Open_File(path, "rb");
    if (!f) return 0;
    if (NAD_Verbose()) printf(" EC1: searching %s\n", name);
    std::string line;
    bool        at_block = false; // the last line read was a "#NAD" line
    for (;;) {
        if (!at_block) {
            if (!NAD_Read_Line(f, line, kValueLine)) break;
            if (!Begins(line, "#NAD")) continue;
        }
        at_block = false;
        if (!NAD_Read_Line(f, line, kValueLine)) break;
        if (Begins(line, "#NAD")) {
            at_block = true;
            continue;
        }
        if (!Names(line, name)) continue;
        int kind;
        if (fscanf(f, "%d", &kind) == 1) part->kind = kind;
        NAD_Ec1_Read_Block(f, part, &at_block);
    }
    return fclose(f);
}

void NAD_Ec1_Set_Variant(NAD_EC1_Part* part, int variant) {
    if (!part) return;
    part->kind = variant ? 2 : 1;
    std::optional<NAD_EC1_Table>& t = part->tables[variant ? 8 : 7];
    if (!t) return;
    t->has_name = false;
    t->name.clear();
    t->loaded = 0;
}

void NAD_Ec1_Write_Block(FILE* f, const NAD_EC1_Part* part) {
    if (!f || !part) return;
    fprintf(f, "%d\n\n", part->kind);
    fprintf(f, "~DATA\n");
    fprintf(f, "%d %d %d\n\n", 1, part->data_a, part->data_b);
    for (int i = 0; i < 10; ++i) {
        const std::optional<NAD_EC1_Table>& t = part->tables[i];
        if (!t || !t->loaded) continue;
        fprintf(f, "~TAB%d\n", i + 1);
        fprintf(f, "%s\n", t->name.c_str());
        for (int r = 0; r < t->rows; ++r) {
            for (int c = 0; c < t->cols; ++c)
                fprintf(f, " %6.3f", t->values[static_cast<size_t>(r) * t->cols + c]);
            fprintf(f, "\n");
        }
        fprintf(f, "\n");
    }
    fprintf(f, "~TAB99\n %d 0", 10);
    for (int v : part->table_ints) fprintf(f, " %d", v);
    fprintf(f, "\n\n");
}

int NAD_Ec1_Write_Values(int append, const char* name, const NAD_EC1_Part* part) {
    if (!name || !part) return -1;
    const std::string path = Folder_File("DRAM", "/WUSL-NADs.def");
    if (path.empty()) return -1;
    FILE* f = fopen(path.c_str(), append ? "ab" : "wb");
    if (!f) return -1;
    fprintf(f, "#NAD\n");
    fprintf(f, "%s\n", name);
    NAD_Ec1_Write_Block(f, part);
    return fclose(f);
}

int NAD_Ec1_Compare(const NAD_EC1_Part* a, const NAD_EC1_Part* b) {
    if (!a || !b) return 1;
    for (int i = 0; i < 10; ++i) {
        if (!a->tables[i] || !b->tables[i]) continue;
        const NAD_EC1_Table &x = *a->tables[i], &y = *b->tables[i];
        if ((x.loaded != 0) != (y.loaded != 0)) return 1;
        if (!x.loaded) continue;
        if (!Same_Shape(x, y)) return 1;
        for (size_t k = 0; k < x.values.size(); ++k)
            if (!NAD_Equal(x.values[k], y.values[k], kAnnex_Value_Tolerance)) return 1;
    }
    if (memcmp(a->table_ints, b->table_ints, sizeof a->table_ints) != 0) return 1;
    return a->data_a == b->data_a && a->data_b == b->data_b ? 0 : 1;
}

void NAD_Ec1_Copy(NAD_EC1_Part* target, const NAD_EC1_Part* source) {
    if (!target || !source) return;
    for (int i = 0; i < 10; ++i) {
        if (!target->tables[i]) continue;
        NAD_EC1_Table&                      t = *target->tables[i];
        const std::optional<NAD_EC1_Table>& s = source->tables[i];
        if (s && s->loaded && Same_Shape(t, *s)) {
            t.values = s->values;
            t.name = "benutzerdefiniert, editierbar";
            t.has_name = true;
            t.loaded = 1;
        } else {
            t.loaded = 0;
        }
    }
    memcpy(target->table_ints, source->table_ints, sizeof target->table_ints);
    target->data_a = source->data_a;
    target->data_b = source->data_b;
}

void NAD_Ec1_Free_Tables(NAD_EC1_Part* part) {
    if (!part) return;
    for (auto& t : part->tables) t.reset();
}

int NAD_Ec1_Return_Zero() {
    return 0;
}
