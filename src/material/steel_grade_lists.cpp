#include "material/steel_grade_lists.h"

#include <cstdio>
#include <initializer_list>

#include "base/editions.h"
#include "base/quoted_text.h"
#include "material/steel_grades.h"

char DIN_Grade_List[kDINGradeCount][16];

namespace {

// Strengths in N/mm²; 0 where the list holds no value.
struct Strengths {
    double f_y_40, f_u_40; // t < 40.001 mm
    double f_y_80, f_u_80; // thicker
    double beta_w;
};

struct EN_Grade_Row {
    char      name[16]; // blank-padded to 15 characters
    Strengths values;
};

// The EN list: the nominal values of EN 1993-1-1 Table 3.1 and the correlation factors of
// EN 1993-1-8 Table 4.1, then the stainless, high-strength and flat-product grades.
// clang-format off
constexpr EN_Grade_Row kENList[kENGradeCount] = {
//   name                f_y,40 f_u,40 f_y,80 f_u,80 beta_w
    {"S235           ", {  235, 360, 215, 360, 0.8 }}, // 0
    {"S275           ", {  275, 430, 255, 410, 0.85}}, // 1
    {"S355           ", {  355, 490, 335, 470, 0.9 }}, // 2
    {"S450           ", {  440, 550, 410, 550, 1   }}, // 3
    {"S275 N/NL      ", {  275, 390, 255, 370, 0.85}}, // 4
    {"S355 N/NL      ", {  355, 490, 335, 470, 0.9 }}, // 5
    {"S420 N/NL      ", {  420, 520, 390, 520, 1   }}, // 6
    {"S460 N/NL      ", {  460, 540, 430, 540, 1   }}, // 7
    {"S275 M/ML      ", {  275, 370, 255, 360, 0.85}}, // 8
    {"S355 M/ML      ", {  355, 470, 335, 450, 0.9 }}, // 9
    {"S420 M/ML      ", {  420, 520, 390, 500, 1   }}, // 10
    {"S460 M/ML      ", {  460, 540, 430, 530, 1   }}, // 11
    {"S235 W         ", {  235, 360, 215, 340, 0.8 }}, // 12
    {"S355 W         ", {  355, 490, 335, 490, 0.9 }}, // 13
    {"S460 Q/QL/QL1  ", {  460, 570, 440, 550, 1   }}, // 14
    {"S235 H         ", {  235, 360, 215, 340, 0.8 }}, // 15
    {"S275 H         ", {  275, 430, 255, 410, 0.85}}, // 16
    {"S355 H         ", {  355, 510, 335, 490, 0.9 }}, // 17
    {"S275 NH/NLH    ", {  275, 390, 255, 370, 0.85}}, // 18
    {"S355 NH/NLH    ", {  355, 490, 335, 470, 0.9 }}, // 19
    {"S420 NH/NLH    ", {  420, 540, 390, 520, 1   }}, // 20
    {"S460 NH/NLH    ", {  460, 560, 430, 550, 1   }}, // 21
    {"S275 MH/MLH    ", {  275, 360,   0,   0, 0.85}}, // 22
    {"S355 MH/MLH    ", {  355, 470,   0,   0, 0.9 }}, // 23
    {"S420 MH/MLH    ", {  420, 500,   0,   0, 1   }}, // 24
    {"S460 MH/MLH    ", {  460, 530,   0,   0, 1   }}, // 25
    {"1.4301         ", {  210, 520,   0,   0, 1   }}, // 26
    {"1.4401         ", {  220, 520,   0,   0, 1   }}, // 27
    {"1.4571         ", {  200, 500,   0,   0, 1   }}, // 28
    {"1.4003         ", {  240, 450,   0,   0, 1   }}, // 29
    {"1.4462         ", {  450, 650,   0,   0, 1   }}, // 30
    {"S500 Q/QL/QL1  ", {  500, 580, 450, 580, 0.9 }}, // 31
    {"S550 Q/QL/QL1  ", {  550, 600, 500, 600, 0.95}}, // 32
    {"S620 Q/QL/QL1  ", {  620, 700, 560, 660, 1.05}}, // 33
    {"S690 Q/QL/QL1  ", {  690, 770, 630, 710, 1.1 }}, // 34
    {"S315 MC        ", {  315, 390, 315, 390, 0   }}, // 35
    {"S350 MC        ", {  355, 430, 355, 430, 0   }}, // 36
    {"S420 MC        ", {  420, 480, 420, 480, 0   }}, // 37
    {"S460 MC        ", {  460, 520, 460, 520, 0   }}, // 38
    {"S500 MC        ", {  500, 550, 500, 550, 0.9 }}, // 39
    {"S550 MC        ", {  550, 600, 550, 600, 0.95}}, // 40
    {"S600 MC        ", {  600, 650, 600, 650, 1.05}}, // 41
    {"S650 MC        ", {  650, 700, 630, 700, 1.1 }}, // 42
    {"S700 MC        ", {  700, 750, 680, 750, 1.1 }}, // 43
    {"S260 NC        ", {  260, 370, 260, 370, 0   }}, // 44
    {"S315 NC        ", {  315, 430, 315, 430, 0   }}, // 45
    {"S355 NC        ", {  355, 470, 355, 470, 0   }}, // 46
    {"S420 NC        ", {  420, 530, 420, 530, 0   }}, // 47
};

// The columns of the 2025 edition for the rows 0 to 14.
constexpr int kEN2025Rows = 15;
constexpr Strengths kEN2025[kEN2025Rows] = {
//  f_y,40 f_u,40 f_y,80 f_u,80 beta_w
    {235, 360, 215, 360, 0.8 }, // 0
    {275, 390, 245, 370, 0.85}, // 1
    {355, 490, 325, 470, 0.9 }, // 2
    {440, 550, 410, 550, 1.05}, // 3
    {275, 390, 245, 370, 0.85}, // 4
    {355, 490, 325, 470, 0.9 }, // 5
    {420, 510, 390, 490, 0.88}, // 6
    {460, 540, 410, 510, 0.85}, // 7
    {275, 390, 245, 370, 0.85}, // 8
    {355, 490, 325, 470, 0.9 }, // 9
    {420, 510, 390, 490, 0.88}, // 10
    {460, 540, 410, 510, 0.85}, // 11
    {235, 360, 215, 360, 0.8 }, // 12
    {355, 490, 325, 470, 0.9 }, // 13
    {460, 540, 410, 510, 0.85}, // 14
};
// clang-format on

// The index test is unsigned, so a negative index is outside the list.
bool In_EN_List(int index) {
    return static_cast<unsigned>(index) < static_cast<unsigned>(kENGradeCount);
}

const Strengths& Values_Of(int index) {
    if (index < kEN2025Rows && Code_Edition_Flag) return kEN2025[index];
    return kENList[index].values;
}

bool Thin(double t) {
    return t < 40.0 + 0.001;
}

bool Listed(int index, std::initializer_list<int> indexes) {
    for (int i : indexes)
        if (i == index) return true;
    return false;
}

} // namespace

int EN_Grade_In_Edition(int index) {
    if (!In_EN_List(index)) return 0;
    return index < Grade_Group::ordinary_count || Code_Edition_Flag ? 1 : 0;
}

double EN_Grade_F_y(int index, double def, double t) {
    if (!In_EN_List(index)) return def;
    const Strengths& s = Values_Of(index);
    return Thin(t) ? s.f_y_40 : s.f_y_80;
}

double EN_Grade_F_u(int index, double def, double t) {
    if (!In_EN_List(index)) return def;
    const Strengths& s = Values_Of(index);
    return Thin(t) ? s.f_u_40 : s.f_u_80;
}

double EN_Grade_Beta_W(int index, double def) {
    if (!In_EN_List(index)) return def;
    return Values_Of(index).beta_w;
}

const char* EN_Grade_Name(int flag, int index) {
    static char buffers[10][20];
    static int  next = 0;
    char*       out = buffers[next];
    next = (next + 1) % 10;
    out[0] = '\0';
    if (flag != 0 || !In_EN_List(index)) return out;
    Copy_Trim_Pad(kENList[index].name, out, sizeof buffers[0], Trim_Trailing);
    return out;
}

// Each group that is offered is preceded by one separator position: the ordinary
// grades, then the high-strength, flat-product and stainless groups.
int Grade_List_Position(int index) {
    using G = Grade_Group;
    const int h = G::high_strength_count;
    const int f = G::flat_product_count;
    const int s = G::stainless_count;
    if (index >= 0 && index < G::ordinary_count) return index;
    if (index >= G::high_strength_first && index < G::high_strength_first + h)
        return G::ordinary_count + 1 + (index - G::high_strength_first);
    if (index >= G::flat_product_first && index < G::flat_product_first + f)
        return G::ordinary_count + h + (h > 0 ? 1 : 0) + 1 + (index - G::flat_product_first);
    if (index >= G::stainless_first && index < G::stainless_first + s)
        return G::ordinary_count + h + f + (h > 0 ? 1 : 0) + (f > 0 ? 1 : 0) + 1 +
               (index - G::stainless_first);
    return -1;
}

int EN_Grade_At_List_Position(int position) {
    if (position < 0) return -1;
    for (int index = 0; index < kENGradeCount; ++index)
        if (Grade_List_Position(index) == position) return index;
    return -1;
}

void Init_DIN_Grade_List() {
    static bool done = false;
    if (done) return;
    done = true;
    for (int position = 0; position < kDINGradeCount; ++position) {
        const int row = DIN_Grade_Row(position);
        snprintf(DIN_Grade_List[position], sizeof DIN_Grade_List[position], "%.15s",
                 row < 0 ? "---" : Steel_Grade_Name(row));
    }
}

int DIN_Grade_Row(int position) {
    static constexpr int kRows[kDINGradeCount] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
    if (position < 0 || position >= kDINGradeCount) return -1;
    return kRows[position];
}

int Material_Type_Index(int index) {
    // clang-format off
    static constexpr int kRows[kENGradeCount] = {
    //   0   1   2   3   4   5   6   7   8   9
         5,  6,  7, 32,  8, 10, 33, 12,  9, 11,  //  0
        34, 13,  5,  7, 12,  5,  6,  7,  6,  7,  // 10
        33, 12,  6,  7, 33, 12, -1, -1, -1, -1,  // 20
        -1, -1, -1, -1, -1,  6,  7, 33, 12, -1,  // 30
        -1, -1, -1, -1,  5,  6,  7, 33,          // 40
    };
    // clang-format on
    return In_EN_List(index) ? kRows[index] : -1;
}

int Grade_Row_Material_Index(int row) {
    switch (row) {
    case 5: return 0;
    case 6: return 1;
    case 7: return 2;
    case 8: return 4;
    case 9: return 8;
    case 10: return 5;
    case 11: return 9;
    case 12: return 7;
    case 13: return 11;
    case 32: return 3;
    case 33: return 6;
    case 34: return 10;
    default: return -1;
    }
}

int Is_High_Strength_Steel(double f_y) {
    return f_y > 460.0 - 0.001 ? 1 : 0;
}

double Shear_Stress_Ratio(double a, double b) {
    return a * 0.5773502691896258 / b;
}

double Stress_Ratio(double a, double b) {
    return a / b;
}

double Select_120_150(int, int, int flag) {
    return flag ? 120.0 : 150.0;
}

int Is_Grade_Class_235(int index) {
    return Listed(index, {0, 12, 15, 44});
}
int Is_Grade_Class_275(int index) {
    return Listed(index, {1, 4, 8, 16, 18, 22, 35, 45});
}
int Is_Grade_Class_355(int index) {
    return Listed(index, {2, 5, 9, 13, 17, 19, 23, 36, 46});
}
int Is_Grade_Class_420(int index) {
    return Listed(index, {6, 10, 20, 24, 37, 47});
}
int Is_Grade_Class_460(int index) {
    return Listed(index, {7, 11, 14, 21, 25, 38});
}
int Is_Weathering_Grade(int index) {
    return Listed(index, {12, 13});
}
int Is_Grade_Class_500(int index) {
    return Listed(index, {31, 39});
}
int Is_Grade_Class_550(int index) {
    return Listed(index, {32, 40});
}
int Is_Grade_Class_620(int index) {
    return Listed(index, {33, 41});
}
int Is_Grade_Class_690(int index) {
    return Listed(index, {34, 42, 43});
}
