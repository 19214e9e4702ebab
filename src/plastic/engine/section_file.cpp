#include "plastic/engine/section_file.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/ptr_array.h"
#include "base/safe_file.h"

namespace {

constexpr int  kLaw_Param_Count = 14;
constexpr int  kLaw_Default_Count = 10; // values of a law line without a count
constexpr char kName_Open = '\xAE';     // «
constexpr char kName_Close = '\xAF';    // »
constexpr int  kMax_Key_Word = 15;
constexpr int  kMax_Number_Token = 63;

std::string& Last_Error() {
    static std::string text;
    return text;
}

// The items of one read, with the line they stand on; the first failure
// leaves its text.
struct Reader {
    FILE* f;
    int   line = 1;
    bool  failed = false;

    bool Fail(const char* format, ...) {
        if (!failed) {
            char    text[200];
            va_list args;
            va_start(args, format);
            vsnprintf(text, sizeof text, format, args);
            va_end(args);
            Last_Error() = "line " + std::to_string(line) + ": " + text;
        }
        failed = true;
        return false;
    }

    int Get() {
        const int c = getc(f);
        if (c == '\n') ++line;
        return c;
    }

    void Skip_Space() {
        int c;
        while ((c = Get()) != EOF &&
               (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')) {
        }
        if (c != EOF) ungetc(c, f);
    }

    // The next blank-separated word, at most max bytes; false at the end of
    // the input or for a longer word.
    bool Word(std::string* out, int max, const char* what) {
        Skip_Space();
        out->clear();
        int c;
        while ((c = getc(f)) != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' &&
               c != '\v' && c != '\f') {
            if (static_cast<int>(out->size()) >= max) return Fail("%s too long", what);
            out->push_back(static_cast<char>(c));
        }
        if (c != EOF) ungetc(c, f);
        if (out->empty()) return Fail("%s expected", what);
        return true;
    }

    // An integer in the given base (0: decimal, 0x hexadecimal or 0 octal)
    // within [low, high].
    bool Integer(long long* out, int base, long long low, long long high, const char* what) {
        std::string w;
        if (!Word(&w, kMax_Number_Token, what)) return false;
        errno = 0;
        char*           end = nullptr;
        const long long v = strtoll(w.c_str(), &end, base);
        if (errno != 0 || end == w.c_str() || *end != '\0' || v < low || v > high)
            return Fail("%s expected", what);
        *out = v;
        return true;
    }

    bool Int(int* out, const char* what) {
        long long v = 0;
        if (!Integer(&v, 10, INT32_MIN, INT32_MAX, what)) return false;
        *out = static_cast<int>(v);
        return true;
    }

    bool Count(int* out, const char* what) {
        long long v = 0;
        if (!Integer(&v, 10, 0, INT32_MAX, what)) return false;
        *out = static_cast<int>(v);
        return true;
    }

    bool Real(double* out, const char* what) {
        std::string w;
        if (!Word(&w, kMax_Number_Token, what)) return false;
        char*        end = nullptr;
        const double v = strtod(w.c_str(), &end);
        if (end == w.c_str() || *end != '\0' || !std::isfinite(v))
            return Fail("%s (a finite number) expected", what);
        *out = v;
        return true;
    }

    // «name»: at most kSection_File_Max_Name bytes, not empty.
    bool Name(std::string* out) {
        Skip_Space();
        out->clear();
        if (Get() != static_cast<unsigned char>(kName_Open))
            return Fail("law name in \xAE\xAF expected");
        int c;
        while ((c = Get()) != EOF && c != static_cast<unsigned char>(kName_Close)) {
            if (static_cast<int>(out->size()) >= kSection_File_Max_Name)
                return Fail("law name of at most %d bytes expected", kSection_File_Max_Name);
            out->push_back(static_cast<char>(c));
        }
        if (c == EOF) return Fail("end of the law name expected");
        if (out->empty()) return Fail("law name expected");
        return true;
    }

    // Header "<key> <id> <number>" of the class.
    bool Header(const Section_Class* cls, Section_Object* header) {
        std::string key;
        int         id = 0, number = 0;
        if (!Word(&key, kMax_Key_Word, "object key")) return false;
        if (key != cls->key) return Fail("key letter %s expected", cls->key);
        if (!Int(&id, "object id") || !Int(&number, "internal number")) return false;
        Section_Object_Init(header, cls, id, 0);
        header->number = number;
        return true;
    }
};

// --- writing ------------------------------------------------------------------

bool Print(FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = vfprintf(f, format, args);
    va_end(args);
    return n >= 0;
}

int Number_Of(const Section_Object* o) {
    return o != nullptr ? o->number : 0;
}

int Present(const PtrArray* list) {
    int n = 0;
    for (int i = 0; i < PtrArray_Count(list); ++i)
        if (PtrArray_Get(list, i) != nullptr) ++n;
    return n;
}

template <class T> bool Write_List(FILE* f, const PtrArray* list, int (*write)(FILE*, const T*)) {
    if (!Print(f, "%d\n", Present(list))) return false;
    for (int i = 0; i < PtrArray_Count(list); ++i) {
        const T* o = static_cast<const T*>(PtrArray_Get(list, i));
        if (o != nullptr && write(f, o) == 0) return false;
    }
    return true;
}

// --- reading ------------------------------------------------------------------

struct Pending_Secondary {
    Spannungsdehnungslinie* law;
    double                  factor;
    int                     number;
};

// True when following the secondary laws from l comes back to l.
bool Forms_Cycle(const Spannungsdehnungslinie* l, const Spannungsdehnungslinie* secondary) {
    for (int steps = 0; secondary != nullptr && steps < 1000000; ++steps) {
        if (secondary == l) return true;
        secondary = secondary->secondary;
    }
    return secondary != nullptr;
}

bool Resolve_Secondary(Reader& r, Querschnitt* q, Spannungsdehnungslinie* l, double factor,
                       int number) {
    if (number <= 0) return true;
    Spannungsdehnungslinie* s = q != nullptr ? Querschnitt_Find_Law_Number(q, number) : nullptr;
    if (s == nullptr) return r.Fail("secondary law %d not in the section", number);
    if (Forms_Cycle(l, s))
        return r.Fail("secondary law %d refers back to law %d", number, l->number);
    return Spannungsdehnungslinie_Set_Secondary(l, s, factor) != 0;
}

Querschnittsknoten* Read_Node(Reader& r, Querschnitt* q) {
    Section_Object header{};
    double         y = 0, z = 0;
    if (!r.Header(&kClass_Querschnittsknoten, &header) || !r.Real(&y, "node y") ||
        !r.Real(&z, "node z"))
        return nullptr;
    Querschnittsknoten* n = New_Querschnittsknoten(header.id, y, z);
    if (n == nullptr) return r.Fail("memory for a node"), nullptr;
    Section_Object_Copy_Header(n, &header);
    if (q != nullptr && Querschnitt_Add_Node(q, n) == 0) {
        Free_Querschnittsknoten(n);
        return r.Fail("room for a node"), nullptr;
    }
    return n;
}

Querschnittsknoten* Node_By_Number(Reader& r, Querschnitt* q, const char* what) {
    int number = 0;
    if (!r.Int(&number, what)) return nullptr;
    Querschnittsknoten* n = Querschnitt_Find_Node_Number(q, number);
    if (n == nullptr) r.Fail("node number %d not in the section", number);
    return n;
}

Querschnittskante* Edge_By_Number(Reader& r, Querschnitt* q) {
    int number = 0;
    if (!r.Int(&number, "edge number")) return nullptr;
    Querschnittskante* e = Querschnitt_Find_Edge_Number(q, number);
    if (e == nullptr) r.Fail("edge number %d not in the section", number);
    return e;
}

Querschnittskante* Read_Edge(Reader& r, Querschnitt* q) {
    Section_Object header{};
    int            type = 0;
    if (!r.Header(&kClass_Querschnittskante, &header) || !r.Int(&type, "edge type")) return nullptr;
    if (q == nullptr) return r.Fail("a section for the edge"), nullptr;
    Querschnittsknoten* start = Node_By_Number(r, q, "start node number");
    if (start == nullptr) return nullptr;
    Querschnittsknoten* end = Node_By_Number(r, q, "end node number");
    double              sagitta = 0;
    if (end == nullptr || !r.Real(&sagitta, "edge sagitta")) return nullptr;
    // The type follows from the sagitta; the one in the file is not used.
    Querschnittskante* e = New_Querschnittskante(header.id, start, end, sagitta);
    if (e == nullptr) return r.Fail("memory for an edge"), nullptr;
    Section_Object_Copy_Header(e, &header);
    if (Querschnitt_Add_Edge(q, e) == 0) {
        Free_Querschnittskante(e);
        return r.Fail("room for an edge"), nullptr;
    }
    return e;
}

// A law; with pending given, its secondary law is left for the caller to
// resolve after the whole law block.
Spannungsdehnungslinie* Read_Law(Reader& r, Querschnitt* q,
                                 std::vector<Pending_Secondary>* pending) {
    Section_Object header{};
    long long      word = 0;
    std::string    name;
    if (!r.Header(&kClass_Spannungsdehnungslinie, &header) ||
        !r.Integer(&word, 0, INT32_MIN, UINT32_MAX, "law type word") || !r.Name(&name))
        return nullptr;
    const uint32_t type = static_cast<uint32_t>(word);
    Law_Params     params{};
    if (type & kLaw_Builtin) {
        const Spannungsdehnungslinie* builtin = Find_Builtin_Law(name.c_str());
        if (builtin == nullptr) return r.Fail("a built-in law name"), nullptr;
        params = builtin->params;
    } else {
        int count = kLaw_Default_Count;
        if ((type & kLaw_File_Params) && !r.Int(&count, "law parameter count")) return nullptr;
        double* values = &params.betaD;
        for (int i = 0; i < count; ++i) {
            double v = 0;
            if (!r.Real(&v, "law parameter")) return nullptr;
            if (i < kLaw_Param_Count) values[i] = v;
        }
    }
    double factor = -1.0;
    int    number = 0;
    if ((type & kLaw_File_Second) &&
        (!r.Real(&factor, "secondary factor") || !r.Int(&number, "secondary law number")))
        return nullptr;
    Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(
        header.id, type & ~(kLaw_File_Params | kLaw_File_Second), name.c_str(), &params);
    if (l == nullptr) return r.Fail("memory for a law"), nullptr;
    Section_Object_Copy_Header(l, &header);
    if ((type & kLaw_File_Second) && number > 0) {
        if (pending != nullptr) {
            pending->push_back({l, factor, number});
        } else if (!Resolve_Secondary(r, q, l, factor, number)) {
            Free_Spannungsdehnungslinie(l);
            return nullptr;
        }
    }
    if (q != nullptr && Querschnitt_Add_Law(q, l) == 0) {
        if (pending != nullptr) pending->pop_back();
        Free_Spannungsdehnungslinie(l);
        return r.Fail("room for a law"), nullptr;
    }
    return l;
}

bool Read_Group_Items(Reader& r, Querschnitt* q, Querschnittsgruppe* g) {
    int count = 0;
    if (!r.Count(&count, "item count of the group")) return false;
    for (int i = 0; i < count; ++i) {
        switch (g->kind) {
        case kGroup_Points: {
            Querschnittsknoten* n = Node_By_Number(r, q, "point node number");
            double              area = 0;
            if (n == nullptr || !r.Real(&area, "point area")) return false;
            if (Querschnittsgruppe_Add_Point(g, n, area) == 0) return r.Fail("room for a point");
            break;
        }
        case kGroup_Area: {
            Querschnittskante* e = Edge_By_Number(r, q);
            if (e == nullptr) return false;
            if (Querschnittsgruppe_Add_Edge(g, e) == 0) return r.Fail("room for an edge");
            break;
        }
        default: {
            Querschnittskante* e = Edge_By_Number(r, q);
            double             t = 0;
            if (e == nullptr || !r.Real(&t, "line thickness")) return false;
            if (Querschnittsgruppe_Add_Line(g, e, t) == 0) return r.Fail("room for a line");
            break;
        }
        }
    }
    return true;
}

Querschnittsgruppe* Read_Group(Reader& r, Querschnitt* q) {
    Section_Object header{};
    int            kind = 0, law_number = 0;
    if (!r.Header(&kClass_Querschnittsgruppe, &header) || !r.Int(&kind, "group kind") ||
        !r.Int(&law_number, "law number of the group"))
        return nullptr;
    if (q == nullptr) return r.Fail("a section for the group"), nullptr;
    Spannungsdehnungslinie* law = Querschnitt_Find_Law_Number(q, law_number);
    if (law == nullptr) return r.Fail("law number %d not in the section", law_number), nullptr;
    Querschnittsgruppe* g = nullptr;
    switch (kind) {
    case kGroup_Points: g = New_Querschnittsgruppe_Points(header.id, law); break;
    case kGroup_Area: g = New_Querschnittsgruppe_Area(header.id, law); break;
    case kGroup_Lines: g = New_Querschnittsgruppe_Lines(header.id, law); break;
    case kGroup_Circle: {
        Querschnittsknoten* centre = Node_By_Number(r, q, "centre node number");
        double              radius = 0;
        if (centre == nullptr || !r.Real(&radius, "circle radius")) return nullptr;
        g = New_Querschnittsgruppe_Circle(header.id, law, centre, radius);
        break;
    }
    default: return r.Fail("group kind 0 to 3"), nullptr;
    }
    if (g == nullptr) return r.Fail("memory for a group"), nullptr;
    if (kind != kGroup_Circle && !Read_Group_Items(r, q, g)) {
        Free_Querschnittsgruppe(g);
        return nullptr;
    }
    Section_Object_Copy_Header(g, &header);
    if (Querschnitt_Add_Group(q, g) == 0) {
        Free_Querschnittsgruppe(g);
        return r.Fail("room for a group"), nullptr;
    }
    return g;
}

Querschnitt* Read_Section(Reader& r) {
    Section_Object header{};
    if (!r.Header(&kClass_Querschnitt, &header)) return nullptr;
    Querschnitt* q = New_Querschnitt(header.id, 0);
    if (q == nullptr) return r.Fail("memory for a section"), nullptr;
    q->number = header.number;
    std::vector<Pending_Secondary> pending;
    int                            count = 0;
    bool                           ok = r.Count(&count, "node count");
    for (int i = 0; ok && i < count; ++i) ok = Read_Node(r, q) != nullptr;
    ok = ok && r.Count(&count, "edge count");
    for (int i = 0; ok && i < count; ++i) ok = Read_Edge(r, q) != nullptr;
    ok = ok && r.Count(&count, "law count");
    for (int i = 0; ok && i < count; ++i) ok = Read_Law(r, q, &pending) != nullptr;
    for (const Pending_Secondary& p : pending) {
        if (!ok) break;
        ok = Resolve_Secondary(r, q, p.law, p.factor, p.number);
    }
    ok = ok && r.Count(&count, "group count");
    for (int i = 0; ok && i < count; ++i) ok = Read_Group(r, q) != nullptr;
    if (!ok) {
        Free_Querschnitt(q);
        return nullptr;
    }
    return q;
}

// Runs one public read: the error text cleared before, set by a failure.
template <class T, class Fn> T* Run_Read(FILE* f, Fn read) {
    Last_Error().clear();
    if (f == nullptr) {
        Last_Error() = "no stream";
        return nullptr;
    }
    Reader r{f};
    return read(r);
}

} // namespace

int Section_Object_Write_Header(FILE* f, const Section_Object* o) {
    if (f == nullptr || o == nullptr) return 0;
    return Print(f, "%s %d %d\n", o->cls ? o->cls->key : "?", o->id, o->number) ? 1 : 0;
}

int Section_Object_Read_Header(FILE* f, const Section_Class* cls, Section_Object* header) {
    Last_Error().clear();
    if (f == nullptr || cls == nullptr || header == nullptr) {
        Last_Error() = "no stream, class or header";
        return 0;
    }
    Reader r{f};
    return r.Header(cls, header) ? 1 : 0;
}

int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* n) {
    if (f == nullptr || n == nullptr) return 0;
    return Section_Object_Write_Header(f, n) && Print(f, "%.6g %.6g\n", n->y, n->z) ? 1 : 0;
}

int Write_Querschnittskante(FILE* f, const Querschnittskante* e) {
    if (f == nullptr || e == nullptr) return 0;
    return Section_Object_Write_Header(f, e) &&
                   Print(f, "%d %d %d %.6g\n", e->type, Number_Of(e->start), Number_Of(e->end),
                         e->stich)
               ? 1
               : 0;
}

int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l) {
    if (f == nullptr || l == nullptr) return 0;
    uint32_t word = l->type | kLaw_File_Params;
    if (l->secondary != nullptr) word |= kLaw_File_Second;
    if (!Section_Object_Write_Header(f, l) ||
        !Print(f, "%d \xAE%s\xAF\n", static_cast<int32_t>(word), l->name ? l->name : "???"))
        return 0;
    if (!(l->type & kLaw_Builtin)) {
        const double* values = &l->params.betaD;
        if (!Print(f, " %d", kLaw_Param_Count)) return 0;
        for (int i = 0; i < kLaw_Param_Count; ++i)
            if (!Print(f, " %.6g", values[i])) return 0;
        if (!Print(f, "\n")) return 0;
    }
    if (l->secondary != nullptr &&
        !Print(f, " %lf %d\n", l->secondary_factor, Number_Of(l->secondary)))
        return 0;
    return 1;
}

int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g) {
    if (f == nullptr || g == nullptr) return 0;
    if (!Section_Object_Write_Header(f, g) || !Print(f, "%d %d\n", g->kind, Number_Of(g->law)))
        return 0;
    const int n = PtrArray_Count(g->items);
    switch (g->kind) {
    case kGroup_Points:
        if (!Print(f, "%d\n", n)) return 0;
        for (int i = 0; i < n; ++i) {
            const Group_Point* p = Querschnittsgruppe_Point(g, i);
            if (p == nullptr || !Print(f, "%d %.6g\n", Number_Of(p->node), p->area)) return 0;
        }
        return 1;
    case kGroup_Area:
        if (!Print(f, "%d\n", n)) return 0;
        for (int i = 0; i < n; ++i) {
            const Querschnittskante* e = Querschnittsgruppe_Edge(g, i);
            if (e == nullptr || !Print(f, "%d\n", Number_Of(e))) return 0;
        }
        return 1;
    case kGroup_Circle: return Print(f, "%d %.6g\n", Number_Of(g->centre), g->radius) ? 1 : 0;
    case kGroup_Lines:
        if (!Print(f, "%d\n", n)) return 0;
        for (int i = 0; i < n; ++i) {
            const Group_Line* line = Querschnittsgruppe_Line(g, i);
            if (line == nullptr || !Print(f, "%d %.6g\n", Number_Of(line->edge), line->thickness))
                return 0;
        }
        return 1;
    default: return 0;
    }
}

int Write_Querschnitt(FILE* f, const Querschnitt* q) {
    if (f == nullptr || q == nullptr) return 0;
    return Section_Object_Write_Header(f, q) && Write_List(f, q->nodes, Write_Querschnittsknoten) &&
                   Write_List(f, q->edges, Write_Querschnittskante) &&
                   Write_List(f, q->laws, Write_Spannungsdehnungslinie) &&
                   Write_List(f, q->groups, Write_Querschnittsgruppe)
               ? 1
               : 0;
}

Querschnitt* Read_Querschnitt(FILE* f) {
    return Run_Read<Querschnitt>(f, [](Reader& r) { return Read_Section(r); });
}

Querschnittsknoten* Read_Querschnittsknoten(FILE* f, Querschnitt* q) {
    return Run_Read<Querschnittsknoten>(f, [q](Reader& r) { return Read_Node(r, q); });
}

Querschnittskante* Read_Querschnittskante(FILE* f, Querschnitt* q) {
    return Run_Read<Querschnittskante>(f, [q](Reader& r) { return Read_Edge(r, q); });
}

Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* q) {
    return Run_Read<Spannungsdehnungslinie>(f, [q](Reader& r) { return Read_Law(r, q, nullptr); });
}

Querschnittsgruppe* Read_Querschnittsgruppe(FILE* f, Querschnitt* q) {
    return Run_Read<Querschnittsgruppe>(f, [q](Reader& r) { return Read_Group(r, q); });
}

const char* Section_File_Last_Error() {
    return Last_Error().c_str();
}

int Save_Querschnitt(const char* path, const Querschnitt* q) {
    if (path == nullptr || q == nullptr) return 0;
    Replacing_File rf;
    FILE*          f = Replacing_File_Open(&rf, path);
    if (f == nullptr) return 0;
    if (Write_Querschnitt(f, q) == 0) {
        Replacing_File_Abort(&rf);
        return 0;
    }
    return Replacing_File_Commit(&rf) == 0 ? 1 : 0;
}

Querschnitt* Load_Querschnitt(const char* path) {
    FILE* f = path != nullptr ? Open_Untrusted_For_Reading(path) : nullptr;
    if (f == nullptr) {
        Last_Error() = "the file cannot be opened";
        return nullptr;
    }
    Querschnitt* q = Read_Querschnitt(f);
    fclose(f);
    return q;
}
