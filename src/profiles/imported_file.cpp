#include "profiles/imported_file.h"

#include <cstring>
#include <string>

#include "base/base_path.h"
#include "base/numeric.h"
#include "profiles/imported_sections.h"

namespace {

std::string g_name = "SECT.EIN";

bool Count_Allowed(int n) {
    return n >= 0 && n <= kImport_Count_Limit;
}

// Writes the block's end marker for a text that lacks what the block needs.
void End_Block(FILE* f) {
    std::fprintf(f, " -1\n");
}

// The node lines of a NODES block: false (block ended) when a line is
// missing or does not read.
bool Write_Nodes(FILE* f, int n) {
    for (int i = 0; i < n; ++i) {
        Import_Fields in(Next_Import_Line());
        int           number;
        double        y, z;
        if (!in.Int(&number) || !in.Real(&y) || !in.Real(&z)) return false;
        std::fprintf(f, " %d %f %f /\n", number, y, z);
    }
    return true;
}

bool Write_Lines(FILE* f, int n) {
    for (int i = 0; i < n; ++i) {
        Import_Fields in(Next_Import_Line());
        int           number, a, e;
        double        t;
        if (!in.Int(&number) || !in.Int(&a) || !in.Int(&e) || !in.Real(&t)) return false;
        std::fprintf(f, " %d %d %d %f /\n", number, a, e, t);
    }
    return true;
}

// The plate lines from NEWLINES, as many as the LINES count.
bool Write_Plates(FILE* f, int n) {
    for (int i = 0; i < n; ++i) {
        Import_Fields in(Next_Import_Line());
        int           number, a, e, skip, flag;
        double        t_a, t_e, s, w[4], a_a, a_e;
        if (!in.Int(&number) || !in.Int(&a) || !in.Int(&e) || !in.Int(&skip) || !in.Int(&skip) ||
            !in.Real(&t_a) || !in.Real(&t_e) || !in.Real(&s) || !in.Int(&flag) || !in.Real(&w[0]) ||
            !in.Real(&w[1]) || !in.Real(&w[2]) || !in.Real(&w[3]) || !in.Int(&skip) ||
            !in.Real(&a_a) || !in.Real(&a_e))
            return false;
        std::fprintf(f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", flag, number, a, e, t_a, t_e,
                     s, w[0], w[1], w[2], w[3], a_a * kRadians_Per_Degree,
                     a_e * kRadians_Per_Degree);
    }
    return true;
}

// The FEM line from FEMVALUES: n and up to ten values, c the items read.
void Write_FEM(FILE* f, const Imported_Section* s) {
    int    n = 0, c = 0;
    double x[10] = {};
    if (Find_Import_Keyword(s, "FEMVALUES", nullptr)) {
        Import_Fields in(Next_Import_Line());
        if (in.Int(&n))
            for (double& v : x)
                if (!in.Real(&v)) break;
        c = in.Delivered();
    }
    int    flags = 0;
    double place[8] = {};
    if (c >= 2 && n >= 1) {
        flags |= 4;
        place[0] = x[0];
    }
    if (c >= 3 && n >= 2) {
        flags |= 8;
        place[1] = x[1];
    }
    if (c == 11 && n >= 10) {
        flags |= 32;
        for (int i = 0; i < 6; ++i) place[2 + i] = x[4 + i];
    }
    std::fprintf(f, " %d %f %f %f %f %f %f %f %f /\n", flags, place[0], place[1], place[2],
                 place[3], place[4], place[5], place[6], place[7]);
}

void Write_Thin_Walled(FILE* f, const Imported_Section* s, int modeller) {
    int n = -1;
    if (!Find_Import_Keyword(s, "NODES", &n) || !Count_Allowed(n)) return End_Block(f);
    std::fprintf(f, " %d /\n", n);
    if (!Write_Nodes(f, n)) return End_Block(f);
    int m = -1;
    if (!Find_Import_Keyword(s, "LINES", &m) || !Count_Allowed(m)) return End_Block(f);
    std::fprintf(f, " %d /\n", m);
    if (!Write_Lines(f, m)) return End_Block(f);
    if (!modeller) return;
    if (Find_Import_Keyword(s, "NEWLINES", nullptr)) {
        std::fprintf(f, " %d /\n", m);
        if (!Write_Plates(f, m)) return End_Block(f);
    } else {
        End_Block(f);
    }
    Write_FEM(f, s);
}

void Write_Thick_Walled(FILE* f, const Imported_Section* s) {
    int p = -1;
    if (!Find_Import_Keyword(s, "POLYS", &p)) return End_Block(f);
    if (p > kImport_Count_Limit) return End_Block(f);
    std::fprintf(f, " %d /\n", p);
    for (int poly = 0; poly <= p; ++poly) {
        Import_Fields head(Next_Import_Line());
        int           m = -1;
        if (!head.Int(&m) || !Count_Allowed(m)) return End_Block(f);
        std::fprintf(f, " %d /\n", m);
        for (int i = 0; i < m; ++i) {
            Import_Fields in(Next_Import_Line());
            int           number;
            double        y, z, v;
            if (!in.Int(&number) || !in.Real(&y) || !in.Real(&z) || !in.Real(&v))
                return End_Block(f);
            std::fprintf(f, " %d %f %f %f /\n", number, y, z, v);
        }
    }
}

} // namespace

const char* Set_Imported_Sections_File_Name(const char* name) {
    if (!name) return nullptr;
    g_name.assign(name, strnlen(name, kImport_Setting_Length));
    return g_name.c_str();
}

FILE* Open_Imported_Sections_File(const char* mode) {
    if (!mode) return nullptr;
    return Fopen_Base_Path(g_name.c_str(), mode);
}

int Write_Imported_Sections_File() {
    FILE* f = Open_Imported_Sections_File("w");
    if (!f) {
        const char* lines[] = {"Dateieröffnungsfehler:", "", "Die Querschnittsdatei kann",
                               "nicht erzeugt werden!"};
        Show_Import_Message(lines, 4);
        return -1;
    }
    const int modeller = Has_Section_Modeller();
    const int count = Import_Count();
    for (int k = 1; k <= count; ++k) {
        const Imported_Section* s = Import_At(k);
        const int               kind = Import_Kind(s);
        const int               flag = modeller                                     ? modeller
                                       : kind == IMPORT_THIN_WALLED && s->own_model ? kImport_Own_Plate_Lines
                                                                                    : 0;
        std::fprintf(f, "\n#Q%06d\n", k);
        std::fprintf(f, " %d %d /\n", kind, flag);
        std::fprintf(f, " '%s' /\n", Import_Name(s));
        if (kind == IMPORT_THIN_WALLED)
            Write_Thin_Walled(f, s, flag);
        else if (kind == IMPORT_THICK_WALLED)
            Write_Thick_Walled(f, s);
    }
    return std::fclose(f);
}

void Reset_Imported_Sections_File() {
    g_name = "SECT.EIN";
}
