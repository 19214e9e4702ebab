#include "profiles/profile_block.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/alloc.h"
#include "base/line_reader.h"
#include "base/run_mode.h"
#include "base/text_utils.h"
#include "base/value_ranges.h"
#include "material/material_data.h"
#include "printout/markup.h"
#include "profiles/imported_file.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_import.h"
#include "profiles/profile_names.h"

namespace {

const char kManager_Missing[] = "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\n"
                                "Die betroffenen Profile werden parametrisiert angezeigt.";
const char kManager_Present[] = "!! Der neue Profilmanager ist verfügbar !!\n"
                                "Bitte kontrollieren Sie die gewählten Profile.";

// Whether each notice was shown in this run.
struct Block_State {
    int missing_shown = 0;
    int present_shown = 0;
};
Block_State g_block;

// A notice at most once per run, never in refresh mode.
void Notice_Once(int& shown, const char* text) {
    if (shown || Frame_Refresh_Mode()) return;
    shown = 1;
    Profil_Message_Box("%s", text);
}

bool Read_Int(FILE* f, int* v) {
    return std::fscanf(f, "%d", v) == 1;
}

bool Read_Real(FILE* f, double* v) {
    return Read_Finite_Double(f, v);
}

// A size of the section: 0 (not given) to the largest a member can have.
bool Read_Size(FILE* f, double* v, const char* field) {
    return Read_Value(f, v, kDimension_Range, field);
}

// A token longer than the name's 39 characters is read to its end, so that
// the next value is read from its own place.
void Skip_Rest_Of_Token(FILE* f) {
    int c;
    while ((c = std::fgetc(f)) != EOF && !std::isspace(static_cast<unsigned char>(c))) {
    }
    if (c != EOF) std::ungetc(c, f);
}

bool Count_Allowed(int n) {
    return n >= 0 && n <= kProfil_Import_Limit;
}

template <class T> T* New_Array(int count, const char* tag) {
    if (count < 1) return nullptr;
    return static_cast<T*>(Check_Allocation(
        Mem_Calloc(__FILE__, __LINE__, tag, static_cast<size_t>(count), sizeof(T))));
}

bool Write_Imported_Part(FILE* f, const Profil* p) {
    // The arrays count only as far as they are there.
    const int nodes = p->nodes ? p->node_count : 0;
    const int lines = p->lines ? p->line_count : 0;
    if (std::fprintf(f, " %d %d %d %d %d\n", p->import_kind, nodes, lines, p->object_no_1,
                     p->object_no_2) < 0)
        return false;
    for (int i = 0; i < nodes; ++i) {
        const Profil_Node& n = p->nodes[i];
        if (std::fprintf(f, " %d %d %lf %lf %lf", n.number, n.polygon, n.y, n.z, n.s_p) < 0)
            return false;
        if ((i % 4 == 3 || i == nodes - 1) && std::fprintf(f, "\n") < 0) return false;
    }
    for (int i = 0; i < lines; ++i) {
        const Profil_Line& l = p->lines[i];
        if (std::fprintf(f, " %d %d %d %lf", l.number, l.p_a, l.p_e, l.s) < 0) return false;
        if (std::fprintf(f, " %lf %lf %lf %lf %lf %lf", l.d_a, l.d_e, l.r_al, l.r_ar, l.r_el,
                         l.r_er) < 0)
            return false;
        if ((i % 2 == 1 || i == lines - 1) && std::fprintf(f, "\n") < 0) return false;
    }
    const double values[14] = {p->A_imp,     p->e_y_imp,    p->e_z_imp,   p->y_M_imp, p->z_M_imp,
                               p->I_1_imp,   p->I_2_imp,    p->alpha_imp, p->I_T_imp, p->C_M_imp,
                               p->width_imp, p->height_imp, p->shift_y,   p->shift_z};
    for (double v : values)
        if (std::fprintf(f, " %lf", v) < 0) return false;
    return std::fprintf(f, " %lf\n", p->U_imp) >= 0;
}

bool Read_Imported_Part(FILE* f, Profil* p, int v) {
    int node_count = 0, line_count = 0;
    if (!Read_Int(f, &p->import_kind) || !Read_Int(f, &node_count) || !Read_Int(f, &line_count) ||
        !Read_Int(f, &p->object_no_1) || !Read_Int(f, &p->object_no_2))
        return false;
    // The counts drive the allocations: a count outside the import limit is
    // no block this program wrote.
    if (!Count_Allowed(node_count) || !Count_Allowed(line_count)) return false;
    p->nodes = New_Array<Profil_Node>(node_count, "Profil_Node");
    p->node_count = node_count;
    for (int i = 0; i < node_count; ++i) {
        Profil_Node& n = p->nodes[i];
        if (!Read_Int(f, &n.number) || !Read_Int(f, &n.polygon) || !Read_Real(f, &n.y) ||
            !Read_Real(f, &n.z))
            return false;
        if (v >= 8 && !Read_Real(f, &n.s_p)) return false;
    }
    p->lines = New_Array<Profil_Line>(line_count, "Profil_Line");
    p->line_count = line_count;
    for (int i = 0; i < line_count; ++i) {
        Profil_Line& l = p->lines[i];
        if (!Read_Int(f, &l.number) || !Read_Int(f, &l.p_a) || !Read_Int(f, &l.p_e)) return false;
        if (v >= 8 && !Read_Real(f, &l.s)) return false;
        if (!Read_Real(f, &l.d_a) || !Read_Real(f, &l.d_e) || !Read_Real(f, &l.r_al) ||
            !Read_Real(f, &l.r_ar) || !Read_Real(f, &l.r_el) || !Read_Real(f, &l.r_er))
            return false;
    }
    double* values[14] = {&p->A_imp,     &p->e_y_imp,    &p->e_z_imp,   &p->y_M_imp, &p->z_M_imp,
                          &p->I_1_imp,   &p->I_2_imp,    &p->alpha_imp, &p->I_T_imp, &p->C_M_imp,
                          &p->width_imp, &p->height_imp, &p->shift_y,   &p->shift_z};
    for (double* x : values)
        if (!Read_Real(f, x)) return false;
    return v < 9 || Read_Real(f, &p->U_imp);
}

// The section is kept without its geometry (its stored values stay); the
// printout says so.
void Drop_Geometry(Profil* p) {
    Release_Profil_Geometry(p);
    p->import_unavailable = 1;
}

// A section file that cannot be imported is still the user's: a regular
// file is moved aside to its name + ".refused" (an older refused file of
// that name is replaced), anything else (a folder, a link, a device) stays
// where it is, and the message says which. rename works on the entry itself,
// so no link is followed and nothing is removed.
void Refuse_Section_File(const std::string& path) {
    const std::string refused = path + ".refused";
    struct stat       st;
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        rename(path.c_str(), refused.c_str()) == 0)
        Profil_Message_Box("Die Querschnittsdatei %s kann nicht importiert werden; "
                           "sie wurde in %s umbenannt.",
                           path.c_str(), refused.c_str());
    else
        Profil_Message_Box("Die Querschnittsdatei %s kann nicht importiert werden.", path.c_str());
}

// The geometry is taken afresh from the position's section file, which the
// exchange with the cross-section program keeps beside the input file: the
// file becomes the exchange file, its text the profile's import, and the
// import fills nodes, lines and stored values. A missing file leaves the
// section without geometry; one that cannot be imported is refused.
void Take_Section_File(Profil* p) {
    const std::string path = Profil_Section_File_Path();
    if (path.empty() || access(path.c_str(), F_OK) != 0) return Drop_Geometry(p);
    // The exchange name is relative to the project prefix of the base path.
    const std::string prefix = Import_Project_Prefix();
    if (path.compare(0, prefix.size(), prefix) != 0) return Drop_Geometry(p);
    Set_Exchange_File_Name(path.c_str() + prefix.size());
    if (Exchange_File_Path() != path) return Drop_Geometry(p);

    const int         kind = p->import_kind;
    Imported_Section* s = New_Imported_Section();
    Profil_Import_Add_Ref(s, 1); // the profile's use
    p->import = s;
    Read_Exchange_File(s);
    if (Import_ZTSECT_Section(p, 0) != 0) {
        Refuse_Section_File(path);
        // The failed import gave the profile's use back: nothing holds it.
        if (s->use_count <= 0) Delete_Imported_Section(s);
        Drop_Geometry(p);
    }
    if (kind == 0) Write_Imported_Sections_File();
}

// The table is the source of a library profile's dimensions: the block's
// are what the table held when the file was written, or what a hand made of
// them since. A name the table knows takes the table's dimensions, radii and
// values in its spelling, as the pages take them; without the table, or for
// a name it does not know, the block's stay (the profile check then says
// what it makes of them).
void Take_Table_Dimensions(Profil* p) {
    if (p->source != PROFIL_LIBRARY) return;
    const auto& lib = Profil_Get_Library_Services();
    if (!lib.library_present || !lib.library_present()) return;
    Profil_Name_Record record;
    if (!Parse_Profile_Name(&record, p->name)) return;
    Fill_Profil_From_Library(&record, p);
}

} // namespace

int Write_Profil(FILE* file, const Profil* p) {
    if (!file || !p) return 1;
    char name[kProfil_Record_Name_Size];
    Profil_Copy_Name(name, p->name);
    Pad_To_Width(name, kProfil_Record_Name_Size);
    Blank_To_Tilde(name);
    bool ok = std::fprintf(file, " %d\n", kProfil_Block_Version) >= 0;
    ok = ok && std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->source,
                            p->type, p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, p->rolled,
                            p->r_o, p->a_o, p->a_u) >= 0;
    ok = ok && std::fprintf(file, " %s\n", name) >= 0;
    ok = ok && Material_Write(file, &p->grade) == 0;
    ok = ok && std::fprintf(file, " %lf %d\n", p->r_2o, p->manager_present) >= 0;
    ok = ok && std::fprintf(file, " %lf %lf %d %d\n", p->b_uo, p->b_uu, p->welded_through_o,
                            p->welded_through_u) >= 0;
    if (ok && p->source == PROFIL_IMPORTED) ok = Write_Imported_Part(file, p);
    ok = ok && std::fprintf(file, " %d", p->hot_finished) >= 0;
    ok = ok && std::fprintf(file, " %lf %lf\n", p->r_u, p->r_2u) >= 0;
    return ok && !std::ferror(file) ? 0 : 1;
}

int Read_Profil(FILE* file, Profil* p) {
    if (!file || !p) return 1;
    // The grade list the caller named stays: the grade is read as one of it.
    const int grade_kind = p->grade.kind;
    Release_Profil(p);
    Init_Profil(p);
    p->grade.kind = grade_kind;
    int v = 0;
    if (!Read_Int(file, &v)) return 1;
    if (!Check_Data_Version(v, kProfil_Block_Version)) return 1;
    if (v > kProfil_Block_Version) v = kProfil_Block_Version; // 9999 and above

    if (!Read_Code(file, &p->source, PROFIL_PARAMETRISED, PROFIL_IMPORTED, "Profilquelle") ||
        !Read_Code(file, &p->type, 0, kProfil_Type_Count - 1, "Profiltyp") ||
        !Read_Size(file, &p->h, "Profilhöhe h") || !Read_Size(file, &p->t_w, "Stegdicke tw") ||
        !Read_Size(file, &p->b_fo, "Breite des oberen Flanschs") ||
        !Read_Size(file, &p->t_fo, "Dicke des oberen Flanschs") ||
        !Read_Size(file, &p->b_fu, "Breite des unteren Flanschs") ||
        !Read_Size(file, &p->t_fu, "Dicke des unteren Flanschs") ||
        !Read_Switch(file, &p->rolled, "gewalzt") || !Read_Size(file, &p->r_o, "Radius r") ||
        !Read_Size(file, &p->a_o, "Halsnaht oben") || !Read_Size(file, &p->a_u, "Halsnaht unten"))
        return 1;
    if (v >= 1) {
        char name[kProfil_Record_Name_Size];
        if (std::fscanf(file, "%39s", name) != 1) return 1;
        Skip_Rest_Of_Token(file);
        Tilde_To_Blank(name);
        Pad_To_Width(name, kProfil_Record_Name_Size);
        Profil_Copy_Name(p->name, name);
    }
    if (Material_Read(file, &p->grade) != 0) return 1;

    if (v <= 1) {
        if (p->source == PROFIL_LIBRARY) {
            char name[kProfil_Record_Name_Size];
            Profil_Copy_Name(name, p->name);
            Init_Profil_By_Name(p, name); // keeps the grade just read
        } else if (p->type >= 2) {
            ++p->type; // the round bar came as type 2 with version 2
        }
    }
    if (v >= 3 && !Read_Size(file, &p->r_2o, "Radius r2")) return 1;

    const int host_manager = Init_Profile_Library(nullptr);
    if (v >= 4) {
        int stored = 0;
        if (!Read_Switch(file, &stored, "Profil des Profilmanagers")) return 1;
        if (!host_manager && stored && p->source == PROFIL_LIBRARY) {
            Notice_Once(g_block.missing_shown, kManager_Missing);
            p->source = PROFIL_PARAMETRISED; // keeps its dimensions
        }
    } else if (host_manager && p->source == PROFIL_LIBRARY) {
        Notice_Once(g_block.present_shown, kManager_Present);
    }
    p->manager_present = host_manager;

    if (v >= 5 && (!Read_Size(file, &p->b_uo, "Überstand des oberen Flanschs") ||
                   !Read_Size(file, &p->b_uu, "Überstand des unteren Flanschs")))
        return 1;
    if (v >= 6 && (!Read_Switch(file, &p->welded_through_o, "oben durchgeschweißt") ||
                   !Read_Switch(file, &p->welded_through_u, "unten durchgeschweißt")))
        return 1;

    if (p->source == PROFIL_IMPORTED) {
        if (v >= 7) {
            if (!Read_Imported_Part(file, p, v)) return 1;
            Take_Section_File(p);
        } else {
            Drop_Geometry(p);
        }
    }

    if (v >= 10 && !Read_Switch(file, &p->hot_finished, "warmgefertigt")) return 1;
    if (v >= 11) {
        if (!Read_Size(file, &p->r_u, "Radius r unten") ||
            !Read_Size(file, &p->r_2u, "Radius r2 unten"))
            return 1;
    } else {
        p->r_u = p->r_o;
        p->r_2u = p->r_2o;
    }
    Take_Table_Dimensions(p);
    return 0;
}

void Reset_Profil_Block_State() {
    g_block = Block_State{};
}
