#include "material/steel_grades.h"

#include <array>
#include <cmath>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "material/user_grade_list.h"

namespace {

const char kUnknownName[] = "?????";

// One row of a built-in table; E, G, nu and alpha_T are the same in every row.
struct Grade_Row {
    int         id;
    const char* name;
    double      f_y1, f_y2, t1, t_max, f_u, alpha_w;
};

constexpr double kE = 210000.0;
constexpr double kG = 81000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT = 1.2e-5;

// Family 1, the Eurocode values (variants A and B have these same rows).
// clang-format off
constexpr Grade_Row kFamily1[kSteelGradeRows] = {
//    id  name                   f_y1 f_y2  t1 t_max   f_u  alpha_w
    { 0, "S235JR (St37-2)",     235, 215, 40, 100,  360, 0.95},
    { 1, "S235JRG1 (USt37-2)",  235, 215, 40, 100,  360, 0.95},
    { 2, "S235JRG2 (RSt37-2)",  235, 215, 40, 100,  360, 0.95},
    { 3, "S235J0 (St37-3)",     235, 215, 40, 100,  360, 0.95},
    { 4, "S355J0 (St52-3)",     355, 335, 40,  80,  490, 0.8 },
    { 5, "S235",                235, 215, 40, 100,  360, 0.95},
    { 6, "S275",                275, 255, 40,  80,  430, 0.95},
    { 7, "S355",                355, 335, 40,  80,  490, 0.8 },
    { 8, "S275 N/NL",           275, 255, 40,  80,  390, 0.95},
    { 9, "S275 M/ML",           275, 255, 40,  80,  370, 0.95},
    {10, "S355 N/NL",           355, 335, 40,  80,  490, 0.8 },
    {11, "S355 M/ML",           355, 335, 40,  80,  470, 0.8 },
    {12, "S460 N/NL",           460, 430, 40,  80,  540, 0.6 },
    {13, "S460 M/ML",           460, 430, 40,  80,  540, 0.6 },
    {14, "S 240 GP",            240, 215, 40,  80,  340, 0.95},
    {15, "S 270 GP",            270, 250, 40,  80,  410, 0.95},
    {16, "S 320 GP",            320, 295, 40,  80,  440, 0.95},
    {17, "S 355 GP",            355, 330, 40,  80,  480, 0.8 },
    {18, "S 390 GP",            390, 365, 40,  80,  490, 0.8 },
    {19, "S 430 GP",            430, 400, 40,  80,  510, 0.6 },
    {20, "St Sp 460",           460, 430, 40,  80,  550, 0.6 },
    {21, "St Sp 500",           500, 460, 40,  80,  590, 0.6 },
    {22, "FK 3.6",              180, 180, 80,  80,  300, 0.6 },
    {23, "FK 4.6",              240, 240, 80,  80,  400, 0.6 },
    {24, "FK 4.8",              320, 320, 80,  80,  400, 0.6 },
    {25, "FK 5.6",              300, 300, 80,  80,  500, 0.6 },
    {26, "FK 5.8",              400, 400, 80,  80,  500, 0.6 },
    {27, "FK 8.8",              640, 640, 80,  80,  800, 0.6 },
    {28, "FK 10.9",             900, 900, 80,  80, 1000, 0.6 },
    {29, "S235 (1052)",         240, 215, 40, 100,  360, 0.95},
    {30, "S275 (1052)",         275, 255, 40,  80,  430, 0.95},
    {31, "S355 (1052)",         360, 335, 40,  80,  510, 0.8 },
    {32, "S450",                440, 410, 40,  80,  550, 0.6 },
    {33, "S420 N/NL",           420, 390, 40,  80,  520, 0.6 },
    {34, "S420 M/ML",           420, 390, 40,  80,  520, 0.6 },
    {35, "S220GD",              220, 220, 40, 100,  300, 0.6 },
    {36, "S250GD",              250, 250, 40, 100,  330, 0.6 },
    {37, "S280GD",              280, 280, 40, 100,  360, 0.6 },
    {38, "S320GD",              320, 320, 40, 100,  390, 0.6 },
    {39, "S350GD",              350, 350, 40, 100,  420, 0.6 },
    {40, "S390GD",              390, 390, 40, 100,  460, 0.6 },
    {41, "S420GD",              420, 420, 40, 100,  480, 0.6 },
    {42, "S450GD",              450, 450, 40, 100,  510, 0.6 },
    {43, "S550GD",              550, 550, 40, 100,  560, 0.6 },
    {44, "S420",                420, 390, 40,  80,  490, 0.6 },
    {45, "S460",                460, 410, 40,  80,  510, 0.6 },
    {46, "S500",                500, 450, 40,  80,  580, 0.6 },
    {47, "S550",                550, 500, 40,  80,  600, 0.6 },
    {48, "S600",                600, 550, 40,  80,  650, 0.6 },
    {49, "S620",                620, 560, 40,  80,  700, 0.6 },
    {50, "S650",                650, 560, 40,  80,  700, 0.6 },
    {51, "S690",                690, 630, 40,  80,  770, 0.6 },
    {52, "S700",                700, 630, 40,  80,  750, 0.6 },
};
// clang-format on

// Family 0, the DIN 18800 values: family 1 but for these rows.
struct Family0_Change {
    int         id;
    const char* name; // null: the name of family 1
    double      f_y1, f_u;
};
// clang-format off
constexpr Family0_Change kFamily0Changes[] = {
    { 0, nullptr,             240, 360},
    { 1, nullptr,             240, 360},
    { 2, nullptr,             240, 360},
    { 3, nullptr,             240, 360},
    { 4, "S355J0 (St52-3)",   360, 490},
    { 5, "S235 (St37)",       240, 360},
    { 6, "S275 (St44)",       275, 410},
    { 7, "S355 (St52)",       360, 490},
    { 8, "S275 N/NL",         275, 370},
    {10, "S355 N/NL",         360, 470},
    {11, "S355 M/ML",         360, 450},
    {12, "S460 N/NL",         460, 550},
    {13, "S460 M/ML",         460, 530},
};
// clang-format on

constexpr Steel_Grade Make_Grade(const Grade_Row& r) {
    return Steel_Grade{r.id,   r.name, kE,   kG,      kNu,   kAlphaT,
                       r.f_y1, r.f_y2, r.t1, r.t_max, r.f_u, r.alpha_w};
}

using Grade_Table = std::array<Steel_Grade, kSteelGradeRows>;

constexpr Grade_Table Build_Family1() {
    Grade_Table t{};
    for (int i = 0; i < kSteelGradeRows; ++i) t[i] = Make_Grade(kFamily1[i]);
    return t;
}

constexpr Grade_Table Build_Family0() {
    Grade_Table t = Build_Family1();
    for (const auto& c : kFamily0Changes) {
        if (c.name) t[c.id].name = c.name;
        t[c.id].f_y1 = c.f_y1;
        t[c.id].f_u = c.f_u;
    }
    return t;
}

constexpr Grade_Table kTableFamily0 = Build_Family0();
constexpr Grade_Table kTableFamily1 = Build_Family1();

// Fallback grades, one per table: id 53, "?????", f_y2 215, t1 40, f_u 360, alpha_w 0.95.
constexpr Steel_Grade Make_Fallback(double f_y1, double t_max) {
    return Steel_Grade{kSteelGradeRows, kUnknownName, kE,    kG,    kNu, kAlphaT, f_y1,
                       215.0,           40.0,         t_max, 360.0, 0.95};
}
constexpr Steel_Grade kFallbackFamily0 = Make_Fallback(240.0, 100.0);
constexpr Steel_Grade kFallbackVariantA = Make_Fallback(235.0, 80.0);
constexpr Steel_Grade kFallbackVariantB = Make_Fallback(235.0, 100.0);

// The catalogue's state: the option word and the user grades.
struct Steel_Grade_State {
    int32_t                      option = 0;
    User_Grade_List<Steel_Grade> grades;
};
Steel_Grade_State g_state;

bool Variant_A() {
    return (g_state.option & 1) != 0;
}

int Family_Of(Steel_Grade_Id id) {
    return static_cast<int16_t>(static_cast<uint32_t>(id) >> 16);
}

const Steel_Grade& Fallback_Of_Family(int family) {
    if (family != 1) return kFallbackFamily0;
    return Variant_A() ? kFallbackVariantA : kFallbackVariantB;
}

// Index of the user grade with stored id number | 0x8000, the remembered hit first; -1 when absent.
int Find_User_Index(Steel_Grade_Id id) {
    return g_state.grades.Find((id & 0x7fff) | kUserSteelGradeBit);
}

void Release_Name(const char* name) {
    if (name && name != kUnknownName) MEM_FREE(const_cast<char*>(name));
}

void Release_Grade_Name(Steel_Grade& g) {
    Release_Name(g.name);
}

bool Is_Built_In_Row_Beyond_Table(Steel_Grade_Id id) {
    return (id & kUserSteelGradeBit) == 0 &&
           (static_cast<uint32_t>(id) & 0xffffu) >= kSteelGradeRows;
}

} // namespace

int32_t Set_Steel_Grade_Option(int32_t option) {
    const int32_t previous = g_state.option;
    g_state.option = option;
    return previous;
}

int32_t Get_Steel_Grade_Option() {
    return g_state.option;
}

Steel_Grade_Id Put_User_Steel_Grade(const Steel_Grade* grade) {
    if (!grade) return 0;
    // The record may be one of the stored grades: work from a copy.
    const Steel_Grade source = *grade;
    const int32_t     id = (source.id & 0x7fff) | kUserSteelGradeBit;
    int               slot = Find_User_Index(source.id);
    if (slot < 0) {
        Steel_Grade blank{};
        blank.name = kUnknownName;
        slot = g_state.grades.Append(blank);
        if (slot < 0) return 0;
    }
    // Copy the new name before the old one goes: the two may be the same text.
    const char* name = kUnknownName;
    if (source.name) {
        char* copy = MEM_STRDUP(source.name);
        if (copy) name = copy;
    }
    Release_Name(g_state.grades.user[slot].name);
    g_state.grades.user[slot] = source;
    g_state.grades.user[slot].name = name;
    g_state.grades.user[slot].id = id;
    return id;
}

int Delete_User_Steel_Grade(Steel_Grade_Id id) {
    const int slot = Find_User_Index(id);
    if (slot < 0) return 0;
    g_state.grades.Remove(slot, Release_Grade_Name);
    return 1;
}

void Clear_User_Steel_Grades() {
    g_state.grades.Clear(Release_Grade_Name);
}

int User_Steel_Grade_Count() {
    return g_state.grades.count;
}

const Steel_Grade* User_Steel_Grade_At(int index) {
    if (index < 0 || index >= g_state.grades.count) return &kFallbackVariantB;
    return &g_state.grades.user[index];
}

void Reset_Steel_Grades() {
    Clear_User_Steel_Grades();
    g_state.grades.Free();
    g_state = Steel_Grade_State{};
}

const Steel_Grade* Default_Steel_Grade(int family) {
    return &Fallback_Of_Family(family);
}

const Steel_Grade* Find_Steel_Grade(Steel_Grade_Id id) {
    const int family = Family_Of(id);
    if (id & kUserSteelGradeBit) {
        const int slot = Find_User_Index(id);
        return slot >= 0 ? &g_state.grades.user[slot] : &Fallback_Of_Family(family);
    }
    const uint32_t row = static_cast<uint32_t>(id) & 0xffffu;
    if (row >= static_cast<uint32_t>(kSteelGradeRows)) return &Fallback_Of_Family(family);
    return family == 1 ? &kTableFamily1[row] : &kTableFamily0[row];
}

double Steel_Yield_Strength(Steel_Grade_Id id, double t) {
    const Steel_Grade* g = Find_Steel_Grade(id);
    return t > g->t1 ? g->f_y2 : g->f_y1;
}

double Steel_Grade_Moduli(Steel_Grade_Id id, double* g) {
    const Steel_Grade* grade = Find_Steel_Grade(id);
    if (g) *g = grade->G;
    return grade->E;
}

const char* Steel_Grade_Name(Steel_Grade_Id id) {
    const char* name = Find_Steel_Grade(id)->name;
    return name ? name : kUnknownName;
}

int Steel_Design_Strengths(Steel_Grade_Id id, double t, double gamma, double* out) {
    if (!out) return 0;
    // A built-in row beyond the table names no grade: no strengths to design with.
    if (Is_Built_In_Row_Beyond_Table(id)) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
        return 0;
    }
    const double f_y = Steel_Yield_Strength(id, t);
    if (Reals_Equal(gamma, 0.0)) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        // f_yd = f_y / gamma; shear f_y / (gamma sqrt 3)
        out[0] = out[1] = out[3] = f_y / gamma;
        out[2] = f_y / (gamma * std::sqrt(3.0));
    }
    return 1;
}

Steel_Grade_Id Steel_Grade_Id_At(int pos, const Steel_Grade_Id* ids, int count) {
    if (!ids || pos < 0 || pos >= count) return 5;
    return ids[pos];
}
