#include "material/alu_grades.h"

#include <array>
#include <cctype>

#include "base/alloc.h"
#include "material/user_grade_list.h"

namespace {

const char kUnknown[] = "?????";
const char kClassA[] = "A";
const char kClassB[] = "B";

// One row of the built-in table; E, G, nu and alpha_T are the same in every row.
// "\xF3" is the sign <= of the texts' code page.
struct Alu_Row {
    int         id;
    const char* designation;
    const char* alloy;
    const char* temper;
    double      t_from, t_to, f0, fu, A50, f0_haz, fu_haz, rho0_haz, rhou_haz;
    const char* buckling_class;
    double      n_p;
};

constexpr double kE = 70000.0;
constexpr double kG = 27000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT = 2.3e-5;

// Values of EN 1999-1-1, Tables 3.2a (sheet, strip, plate) and 3.2b (extrusions).
// A range that continues another row's begins 0.001 above that row's upper limit.
// clang-format off
constexpr Alu_Row kAluRows[kAluGradeRows] = {
//    id  designation                 alloy         temper                         t from   t to   f0   fu  A50 f0,haz fu,haz rho0  rhou  class n_p
    { 0, "3004 H14",                  "3004",       "H14",                              0,     6, 180, 220,  1,  75, 155, 0.42,  0.7, "B", 23},
    { 1, "3004 H24/H34",              "3004",       "H24/H34",                          0,     3, 170, 220,  3,  75, 155, 0.44,  0.7, "B", 18},
    { 2, "3004 H16",                  "3004",       "H16",                              0,     4, 200, 240,  1,  75, 155, 0.38, 0.65, "B", 25},
    { 3, "3004 H26/H36",              "3004",       "H26/H36",                          0,     3, 190, 240,  3,  75, 155, 0.39, 0.65, "B", 20},
    { 4, "3005 H14",                  "3005",       "H14",                              0,     6, 150, 170,  1,  56, 115, 0.37, 0.68, "B", 38},
    { 5, "3005 H24",                  "3005",       "H24",                              0,     3, 130, 170,  4,  56, 115, 0.43, 0.68, "B", 18},
    { 6, "3005 H16",                  "3005",       "H16",                              0,     4, 175, 195,  1,  56, 115, 0.32, 0.59, "B", 43},
    { 7, "3005 H26",                  "3005",       "H26",                              0,     3, 160, 195,  3,  56, 115, 0.35, 0.59, "B", 24},
    { 8, "3103 H14",                  "3103",       "H14",                              0,    25, 120, 140,  2,  44,  90, 0.37, 0.64, "B", 31},
    { 9, "3103 H24",                  "3103",       "H24",                              0,  12.5, 110, 140,  4,  44,  90,  0.4, 0.64, "B", 20},
    {10, "3103 H16",                  "3103",       "H16",                              0,     4, 145, 160,  1,  44,  90,  0.3, 0.56, "B", 48},
    {11, "3103 H26",                  "3103",       "H26",                              0,     4, 135, 160,  2,  44,  90, 0.33, 0.56, "B", 28},
    {12, "5005 O/H111",               "5005",       "O/H111",                           0,    50,  35, 100, 15,  35, 100,    1,    1, "B",  5},
    {13, "5005 H12",                  "5005/5005A", "H12",                              0,  12.5,  95, 125,  2,  44, 100, 0.46,  0.8, "B", 18},
    {14, "5005 H22/H32",              "5005/5005A", "H22/H32",                          0,  12.5,  80, 125,  4,  44, 100, 0.55,  0.8, "B", 11},
    {15, "5005 H14",                  "5005/5005A", "H14",                              0,  12.5, 120, 145,  2,  44, 100, 0.37, 0.69, "B", 25},
    {16, "5005 H24/H34",              "5005/5005A", "H24/H34",                          0,  12.5, 110, 145,  3,  44, 100,  0.4, 0.69, "B", 17},
    {17, "5052 H12",                  "5052",       "H12",                              0,    40, 160, 210,  4,  80, 170,  0.5, 0.81, "B", 17},
    {18, "5052 H22/H32",              "5052",       "H22/H32",                          0,    40, 130, 210,  5,  80, 170, 0.62, 0.81, "B", 10},
    {19, "5052 H14",                  "5052",       "H14",                              0,    25, 180, 230,  3,  80, 170, 0.44, 0.74, "B", 19},
    {20, "5052 H24/H34",              "5052",       "H24/H34",                          0,    25, 150, 230,  4,  80, 170, 0.53, 0.74, "B", 11},
    {21, "5049 O/H111",               "5049",       "O/H111",                           0,   100,  80, 190, 12,  80, 190,    1,    1, "B",  6},
    {22, "5049 H14",                  "5049",       "H14",                              0,    25, 190, 240,  3, 100, 190, 0.53, 0.79, "B", 20},
    {23, "5049 H24/H34",              "5049",       "H24/H34",                          0,    25, 160, 240,  6, 100, 190, 0.63, 0.79, "B", 12},
    {24, "5454 O/H111",               "5454",       "O/H111",                           0,    80,  85, 215, 12,  85, 215,    1,    1, "B",  5},
    {25, "5454 H14",                  "5454",       "H14",                              0,    25, 220, 270,  2, 105, 215, 0.48,  0.8, "B", 22},
    {26, "5454 H24/H34",              "5454",       "H24/H34",                          0,    25, 200, 270,  4, 105, 215, 0.53,  0.8, "B", 15},
    {27, "5754 O/H111",               "5754",       "O/H111",                           0,   100,  80, 190, 12,  80, 190,    1,    1, "B",  6},
    {28, "5754 H14",                  "5754",       "H14",                              0,    25, 190, 240,  3, 100, 190, 0.53, 0.79, "B", 20},
    {29, "5754 H24/H34",              "5754",       "H24/H34",                          0,    25, 160, 240,  6, 100, 190, 0.63, 0.79, "B", 12},
    {30, "5083 O/H111 \xF3 50",       "5083",       "O/H111, t \xF3 50 mm",             0,    50, 125, 275, 11, 125, 275,    1,    1, "B",  6},
    {31, "5083 O/H111 > 50",          "5083",       "O/H111, t > 50 mm",           50.001,    80, 115, 270, 14, 115, 270,    1,    1, "B",  6},
    {32, "5083 H12",                  "5083",       "H12",                              0,    40, 250, 305,  3, 155, 275, 0.62,  0.9, "B", 22},
    {33, "5083 H22/H32",              "5083",       "H22/H32",                          0,    40, 215, 305,  5, 155, 275, 0.72,  0.9, "B", 14},
    {34, "5083 H14",                  "5083",       "H14",                              0,    25, 280, 340,  2, 155, 275, 0.55, 0.81, "A", 22},
    {35, "5083 H24/H34",              "5083",       "H24/H34",                          0,    25, 250, 340,  4, 155, 275, 0.62, 0.81, "A", 14},
    {36, "6061 T4/T451",              "6061",       "T4/T451",                          0,  12.5, 110, 205, 12,  95, 150, 0.86, 0.73, "B", 23},
    {37, "6061 T6/T651",              "6061",       "T6/T651",                          0,  12.5, 240, 290,  6, 115, 175, 0.48,  0.6, "A", 23},
    {38, "6061 T651",                 "6061",       "T651",                        12.501,    80, 240, 290,  6, 115, 175, 0.48,  0.6, "A", 23},
    {39, "6082 T4/T451",              "6082",       "T4/T451",                          0,  12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B",  8},
    {40, "6082 T61/T6151",            "6082",       "T61/T6151",                        0,  12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15},
    {41, "6082 T6151",                "6082",       "T6151",                       12.501,   100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14},
    {42, "6082 T6/T651 \xF3 6",       "6082",       "T6/T651, t \xF3 6 mm",             0,     6, 260, 310,  6, 125, 185, 0.48,  0.6, "A", 25},
    {43, "6082 T6/T651 > 6",          "6082",       "T6/T651, t > 6 mm",            6.001,  12.5, 255, 300,  9, 125, 185, 0.49, 0.62, "A", 27},
    {44, "6082 T651",                 "6082",       "T651",                        12.501,   100, 240, 295,  7, 125, 185, 0.52, 0.63, "A", 21},
    {45, "7020 T6",                   "7020",       "T6",                               0,  12.5, 280, 350,  7, 205, 280, 0.73,  0.8, "A", 19},
    {46, "7020 T651",                 "7020",       "T651",                             0,    40, 280, 350,  9, 205, 280, 0.73,  0.8, "A", 19},
    {47, "8011A H14",                 "8011A",      "H14",                              0,  12.5, 110, 125,  2,  37,  85, 0.34, 0.68, "B", 37},
    {48, "8011A H24",                 "8011A",      "H24",                              0,  12.5, 100, 125,  3,  37,  85, 0.37, 0.68, "B", 22},
    {49, "8011A H16",                 "8011A",      "H16",                              0,     4, 130, 145,  1,  37,  85, 0.28, 0.59, "B", 33},
    {50, "8011A H26",                 "8011A",      "H26",                              0,     4, 120, 145,  2,  37,  85, 0.31, 0.59, "B", 33},
    {51, "5083 O/H111/F/H112",        "5083",       "O/H111/F/H112",                    0,   200, 110, 270, 12, 110, 270,    1,    1, "B",  5},
    {52, "5083 H12/22/32",            "5083",       "H12/22/32",                        0,    10, 200, 280,  6, 135, 270, 0.68, 0.96, "B", 14},
    {53, "5083 H14/24/34",            "5083",       "H14/24/34",                        0,     5, 235, 300,  4, 135, 270, 0.57,  0.9, "A", 18},
    {54, "5454 O/H111/F/H112",        "5454",       "O/H111/F/H112",                    0,    25,  85, 200, 16,  85, 200,    1,    1, "B",  5},
    {55, "5754 O/H111/F/H112",        "5754",       "O/H111/F/H112",                    0,    25,  80, 180, 14,  80, 180,    1,    1, "B",  6},
    {56, "5754 H14/24/H34",           "5754",       "H14/24/H34",                       0,    10, 180, 240,  4, 100, 180, 0.56, 0.75, "B", 16},
    {57, "6060 T5 \xF3 5",            "6060",       "T5, t \xF3 5 mm",                  0,     5, 120, 160,  8,  50,  80, 0.42,  0.5, "B", 17},
    {58, "6060 T5 > 5",               "6060",       "T5, t > 5 mm",                 5.001,    25, 100, 140,  8,  50,  80,  0.5, 0.57, "B", 14},
    {59, "6060 T6 \xF3 15",           "6060",       "T6, t \xF3 15 mm",                 0,    15, 140, 170,  8,  60, 100, 0.43, 0.59, "A", 24},
    {60, "6060 T6 \xF3 20",           "6060",       "T6, t \xF3 20 mm",                 0,    20, 160, 215, 12,  60, 100, 0.38, 0.47, "A", 16},
    {61, "6060 T64",                  "6060",       "T64",                              0,    15, 120, 180, 12,  60, 100,  0.5, 0.56, "A", 12},
    {62, "6060 T66 \xF3 3",           "6060",       "T66, t \xF3 3 mm",                 0,     3, 160, 215,  8,  65, 110, 0.41, 0.51, "A", 16},
    {63, "6060 T66 > 3",              "6060",       "T66, t > 3 mm",                3.001,    25, 150, 195,  8,  65, 110, 0.43, 0.56, "A", 18},
    {64, "6061 T4 < 25",              "6061",       "T4, t < 25 mm",                    0,    25, 110, 180, 15,  95, 150, 0.86, 0.83, "B",  8},
    {65, "6061 T4 \xF3 20",           "6061",       "T4, t \xF3 20 mm",                 0,    20, 110, 205, 16,  95, 150, 0.86, 0.73, "B",  8},
    {66, "6061 T6 < 25",              "6061",       "T6, t < 25 mm",                    0,    25, 240, 260,  8, 115, 175, 0.48, 0.67, "A", 55},
    {67, "6061 T6 \xF3 20",           "6061",       "T6, t \xF3 20 mm",                 0,    20, 240, 290, 10, 115, 175, 0.48,  0.6, "A", 23},
    {68, "6063 T5 \xF3 3",            "6063",       "T5, t \xF3 3 mm",                  0,     3, 130, 175,  8,  60, 100, 0.46, 0.57, "B", 16},
    {69, "6063 T5 > 3",               "6063",       "T5, t > 3 mm",                 3.001,    25, 110, 160,  7,  60, 100, 0.55, 0.63, "B", 13},
    {70, "6063 T6 \xF3 25",           "6063",       "T6, t \xF3 25 mm",                 0,    25, 160, 195,  8,  65, 110, 0.41, 0.56, "A", 24},
    {71, "6063 T6 \xF3 20",           "6063",       "T6, t \xF3 20 mm",                 0,    20, 190, 220, 10,  65, 110, 0.34,  0.5, "A", 31},
    {72, "6063 T66 \xF3 10",          "6063",       "T66, t \xF3 10 mm",                0,    10, 200, 245,  8,  75, 130, 0.38, 0.53, "A", 22},
    {73, "6063 T66 > 10",             "6063",       "T66, t > 10 mm",              10.001,    25, 180, 225,  8,  75, 130, 0.42, 0.58, "A", 21},
    {74, "6063 T66 \xF3 20",          "6063",       "T66, t \xF3 20 mm",                0,    20, 195, 230, 10,  75, 130, 0.38, 0.57, "A", 28},
    {75, "6005A T6 \xF3 5",           "6000A",      "T6, t \xF3 5 mm",                  0,     5, 225, 270,  8, 115, 165, 0.51, 0.61, "A", 25},
    {76, "6005A T6 \xF3 10",          "6000A",      "T6, t \xF3 10 mm",             5.001,    10, 215, 260,  8, 115, 165, 0.53, 0.63, "A", 24},
    {77, "6005A T6 > 10",             "6000A",      "T6, t > 10 mm",               10.001,    25, 200, 250,  8, 115, 165, 0.58, 0.66, "A", 20},
    {78, "6005A T6 \xF3 5",           "6000A",      "T6, t \xF3 5 mm",                  0,     5, 215, 255,  8, 115, 165, 0.53, 0.65, "A", 26},
    {79, "6005A T6 > 5",              "6000A",      "T6, t > 5 mm",                 5.001,    10, 200, 250,  8, 115, 165, 0.58, 0.66, "A", 20},
    {80, "6106 T6",                   "6106",       "T6",                               0,    10, 200, 250,  8,  95, 160, 0.48, 0.64, "A", 20},
    {81, "6082 T4",                   "6082",       "T4",                               0,    25, 110, 205, 14, 100, 160, 0.91, 0.78, "B",  8},
    {82, "6082 T5",                   "6082",       "T5",                               0,     5, 230, 270,  8, 125, 185, 0.54, 0.69, "B", 28},
    {83, "6082 T6 \xF3 5 (EP,ET)",    "6082",       "T6, t \xF3 5 mm (EP,ET)",          0,     5, 250, 290,  8, 125, 185,  0.5, 0.64, "A", 32},
    {84, "6082 T6 > 5",               "6082",       "T6, t > 5 mm",                 5.001,    15, 260, 310, 10, 125, 185, 0.48,  0.6, "A", 25},
    {85, "6082 T6 \xF3 20",           "6082",       "T6, t \xF3 20 mm",                 0,    20, 250, 295,  8, 125, 185,  0.5, 0.63, "A", 27},
    {86, "6082 T6 > 20",              "6082",       "T6, t > 20 mm",               20.001,   150, 260, 310,  8, 125, 185, 0.48,  0.6, "A", 25},
    {87, "6082 T6 \xF3 5 (DT)",       "6082",       "T6, t \xF3 5 mm (DT)",             0,     5, 255, 310,  8, 125, 185, 0.49,  0.6, "A", 22},
    {88, "6082 T6 > 5 (DT)",          "6082",       "T6, t > 5 mm (DT)",            5.001,    20, 240, 310, 10, 125, 185, 0.52,  0.6, "A", 17},
    {89, "7020 T6 \xF3 15",           "7020",       "T6, t \xF3 15 mm",                 0,    15, 290, 350, 10, 205, 280, 0.71,  0.8, "A", 23},
    {90, "7020 T6 \xF3 40",           "7020",       "T6, t \xF3 40 mm",            15.001,    40, 275, 350, 10, 205, 280, 0.75,  0.8, "A", 19},
    {91, "7020 T6 \xF3 20",           "7020",       "T6, t \xF3 20 mm",                 0,    20, 280, 350, 10, 205, 280, 0.73,  0.8, "A", 18},
    {92, "5754 H112 (L)",             "5754",       "H112, längs",                      0,   150,  80, 180, 15,  80, 180,    0,    0, "B",  0},
    {93, "5083 H112 (L)",             "5083",       "H112, längs",                      0,   150, 120, 270, 12, 120, 270,    0,    0, "B",  0},
    {94, "5083 H112 (T)",             "5083",       "H112, transversal",                0,   150, 110, 260, 10, 110, 260,    0,    0, "B",  0},
    {95, "6082 T6 (L)",               "6082",       "T6, längs",                        0,   100, 260, 310,  6, 125, 185,    0,    0, "A",  0},
    {96, "6082 T6 (T)",               "6082",       "T6, transversal",                  0,   100, 250, 290,  5, 125, 185,    0,    0, "A",  0},
};
// clang-format on

constexpr Alu_Grade Make_Grade(const Alu_Row& r) {
    return Alu_Grade{
        r.id,       r.designation,    r.alloy, r.temper, r.t_from, r.t_to,   kE,       kG,
        kNu,        kAlphaT,          r.f0,    r.fu,     r.A50,    r.f0_haz, r.fu_haz, r.rho0_haz,
        r.rhou_haz, r.buckling_class, r.n_p};
}

constexpr Alu_Grade kFallback = {
    kAluGradeRows, kUnknown, kUnknown, kUnknown, 0.0,   10.0, kE,  kG,      kNu, kAlphaT,
    180.0,         220.0,    1.0,      75.0,     155.0, 0.42, 0.7, kClassA, 23.0};

User_Grade_List<Alu_Grade> g_state;

constexpr std::array<Alu_Grade, kAluGradeRows> Build_Table() {
    std::array<Alu_Grade, kAluGradeRows> t{};
    for (int i = 0; i < kAluGradeRows; ++i) t[i] = Make_Grade(kAluRows[i]);
    return t;
}
constexpr std::array<Alu_Grade, kAluGradeRows> kTable = Build_Table();

int Find_User_Index(int32_t id) {
    return g_state.Find((id & 0x7fff) | kUserAluGradeBit);
}

// The record of the id, null when unknown.
const Alu_Grade* Resolve(int32_t id) {
    const int32_t low = id & 0xffff;
    if (low & kUserAluGradeBit) {
        const int slot = Find_User_Index(low);
        return slot >= 0 ? &g_state.user[slot] : nullptr;
    }
    return low < kAluGradeRows ? &kTable[low] : nullptr;
}

const Alu_Grade& Record_Or_Fallback(int32_t id) {
    const Alu_Grade* g = Resolve(id);
    return g ? *g : kFallback;
}

const char* Owned_Copy(const char* text) {
    if (!text) return kUnknown;
    char* copy = MEM_STRDUP(text);
    return copy ? copy : kUnknown;
}

void Release_Text(const char* text) {
    if (text && text != kUnknown) MEM_FREE(const_cast<char*>(text));
}

void Release_Texts(Alu_Grade& g) {
    Release_Text(g.designation);
    Release_Text(g.alloy);
    Release_Text(g.temper);
}

bool Is_B(const char* text) {
    return text && std::toupper(static_cast<unsigned char>(text[0])) == 'B';
}

} // namespace

int32_t Alu_Grade_Set_User(const Alu_Grade* grade) {
    if (!grade) return 0;
    const Alu_Grade source = *grade; // the record may be one of the stored grades
    const int32_t   id = (source.id & 0x7fff) | kUserAluGradeBit;
    int             slot = Find_User_Index(source.id);
    if (slot < 0) slot = g_state.Append(kFallback);
    if (slot < 0) return 0;
    // Copy the new texts before the old ones go: they may be the same texts.
    const char* designation = Owned_Copy(source.designation);
    const char* alloy = Owned_Copy(source.alloy);
    const char* temper = Owned_Copy(source.temper);
    Release_Texts(g_state.user[slot]);
    Alu_Grade& g = g_state.user[slot];
    g = source;
    g.designation = designation;
    g.alloy = alloy;
    g.temper = temper;
    g.buckling_class =
        source.buckling_class && Is_B(source.buckling_class) && source.buckling_class[1] == '\0'
            ? kClassB
            : kClassA;
    g.id = id;
    return id;
}

int Alu_Grade_Delete_User(int32_t id) {
    const int slot = Find_User_Index(id);
    if (slot < 0) return 0;
    g_state.Remove(slot, Release_Texts);
    return 1;
}

void Alu_Grade_Clear_User() {
    g_state.Clear(Release_Texts);
}

int Alu_Grade_User_Count() {
    return g_state.count;
}

const Alu_Grade* Alu_User_Grade_At(int index) {
    if (index < 0 || index >= g_state.count) return &kFallback;
    return &g_state.user[index];
}

void Alu_Grade_Reset() {
    Alu_Grade_Clear_User();
    g_state.Free();
}

const Alu_Grade* Alu_Grade_Fallback() {
    return &kFallback;
}

const Alu_Grade* Alu_Grade_Record(int32_t id) {
    return &Record_Or_Fallback(id);
}

double Alu_Grade_Thickness_From(int32_t id) {
    return Record_Or_Fallback(id).t_from;
}

double Alu_Grade_Thickness_To(int32_t id) {
    return Record_Or_Fallback(id).t_to;
}

double Alu_Grade_F0(int32_t id) {
    return Record_Or_Fallback(id).f0;
}

double Alu_Grade_Fu(int32_t id) {
    return Record_Or_Fallback(id).fu;
}

double Alu_Grade_Moduli(int32_t id, double* g) {
    const Alu_Grade& grade = Record_Or_Fallback(id);
    if (g) *g = grade.G;
    return grade.E;
}

const char* Alu_Grade_Designation(int32_t id) {
    const Alu_Grade* g = Resolve(id);
    return g && g->designation ? g->designation : kUnknown;
}

const char* Alu_Grade_Alloy(int32_t id) {
    const Alu_Grade* g = Resolve(id);
    return g && g->alloy ? g->alloy : kUnknown;
}

const char* Alu_Grade_Temper(int32_t id) {
    const Alu_Grade* g = Resolve(id);
    return g && g->temper ? g->temper : kUnknown;
}

int Alu_Grade_Is_Class_B(int32_t id) {
    const Alu_Grade* g = Resolve(id);
    return g && Is_B(g->buckling_class) ? 1 : 0;
}
