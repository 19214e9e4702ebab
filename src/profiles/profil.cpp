#include "profiles/profil.h"

#include <cctype>
#include <cstring>

#include "base/alloc.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"

const char Profil_Type_Names[kProfil_Type_Count][12] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    "};

void Profil_Trim(char* text) {
    if (!text) return;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    text[n] = 0;
    size_t lead = 0;
    while (text[lead] == ' ') ++lead;
    if (lead) std::memmove(text, text + lead, n - lead + 1);
}

void Profil_Pad(char* text, int size) {
    if (!text || size < 1) return;
    size_t n = std::strlen(text);
    if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
    while (n < static_cast<size_t>(size - 1)) text[n++] = ' ';
    text[n] = 0;
}

void Profil_Upper(char* text) {
    if (!text) return;
    for (; *text; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

void Profil_Copy_Name(char* target, const char* source) {
    if (!target) return;
    int n = 0;
    if (source)
        for (; n < kProfil_Record_Name_Size - 1 && source[n]; ++n) target[n] = source[n];
    target[n] = 0;
}

int Profil_Length_Without_Blanks(const char* text) {
    int n = 0;
    if (text)
        for (; *text; ++text)
            if (*text != ' ') ++n;
    return n;
}

void Init_Profil(Profil* p) {
    if (!p) return;
    *p = Profil{};
    Profil_Material_Init(&p->grade);
    p->manager_present = Init_Profile_Library(nullptr);
    Profil_Pad(p->name, kProfil_Record_Name_Size);
}

void Release_Profil(Profil* p) {
    if (!p) return;
    Release_Profil_Geometry(p);
    Profil_Import_Add_Ref(p->import, -1);
    p->import = nullptr;
}

void Release_Profil_Geometry(Profil* p) {
    Mem_Free(__FILE__, __LINE__, "Profil_Node", p->nodes);
    Mem_Free(__FILE__, __LINE__, "Profil_Line", p->lines);
    p->nodes = nullptr;
    p->lines = nullptr;
    p->node_count = p->line_count = 0;
}

int Init_Profil_By_Name(Profil* p, const char* name) {
    if (!p) return 1;
    Profil_Material kept;
    Profil_Material_Init_From(&p->grade, &kept);
    Init_Profil(p);
    p->source = PROFIL_LIBRARY;
    Profil_Name_Record record;
    Parse_Profile_Name(&record, name);
    Fill_Profil_From_Library(&record, p);
    p->type = PROFIL_DEFAULT;
    if (!Profil_Type_Of_Library_Family(p->name, &p->type)) return 1;
    Profil_Material_Init_From(&kept, &p->grade);
    // Without the newer profile manager the table holds the channels' radii
    // the other way round.
    if (!p->manager_present && p->type == PROFIL_C && p->r_2o > p->r_o) {
        const double r = p->r_o;
        p->r_o = p->r_2o;
        p->r_2o = r;
    }
    Calc_Profil_Values(p, nullptr, 0, "");
    return 0;
}

namespace {

// The common form of the default profiles: source and type, the name
// resolved through the library, the name trimmed, the steel defaults, the
// values computed.
void Default_Profil(Profil* p, int source, int type, const char* name) {
    if (!p) return;
    Init_Profil(p);
    p->source = source;
    p->type = type;
    if (name) {
        Profil_Name_Record record;
        Init_Profile_Library(&record);
        Parse_Profile_Name(&record, name);
        Fill_Profil_From_Library(&record, p);
    }
    Profil_Trim(p->name);
    Profil_Material_Reset(&p->grade);
    Calc_Profil_Values(p, nullptr, 0, "");
}

const char* By_Manager(const char* with_manager, const char* without) {
    return Init_Profile_Library(nullptr) ? with_manager : without;
}

} // namespace

void Init_Default_Profil_HE280A(Profil* p) {
    Default_Profil(p, PROFIL_LIBRARY, PROFIL_H, "HE280A");
}

void Init_Default_Profil_IPE200(Profil* p) {
    Default_Profil(p, PROFIL_LIBRARY, PROFIL_I, "IPE200");
}

void Init_Default_Profil_L150x100x10(Profil* p) {
    Default_Profil(p, PROFIL_LIBRARY, PROFIL_ANGLE, By_Manager("L 150 X 100 X 10", "L150X100X10"));
}

void Init_Default_Profil_L120x10(Profil* p) {
    Default_Profil(p, PROFIL_LIBRARY, PROFIL_ANGLE, By_Manager("L 120 X 10", "L120X10"));
}

void Init_Default_Profil_L100x10(Profil* p) {
    Default_Profil(p, PROFIL_LIBRARY, PROFIL_ANGLE, By_Manager("L 100 X 10", "L100X10"));
}

void Init_Default_Profil_Flat100x10(Profil* p) {
    if (!p) return;
    Init_Profil(p);
    p->source = PROFIL_PARAMETRISED;
    p->type = PROFIL_FLAT;
    p->h = 100.0;
    p->t_w = 10.0;
    Profil_Trim(p->name);
    Profil_Material_Reset(&p->grade);
    Calc_Profil_Values(p, nullptr, 0, "");
}

void Init_Default_Profil_Half_IPE200(Profil* p) {
    Default_Profil(p, PROFIL_LIBRARY, PROFIL_HALF_I, "½ IPE200");
}

void Init_Default_Profil_Tube(Profil* p) {
    Default_Profil(p, PROFIL_LIBRARY, PROFIL_TUBE, "R 88.9 x 5.0(w)");
}
