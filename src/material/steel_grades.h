// Steel grade catalogue: the three built-in grade tables (family 0 with the
// DIN 18800 values, family 1 with the Eurocode values in two variants) and the
// grades the user defines. No lookup fails: an unknown id answers the fallback
// grade of its family, named "?????".
#pragma once

#include <cstdint>

// Bit 0x8000 set: a user grade, its number in the low 15 bits. Otherwise the
// high 16 bits (signed) choose the family (1: Eurocode, else DIN 18800) and the
// low 16 bits (unsigned) the row 0 .. 52.
using Steel_Grade_Id = int32_t;

struct Steel_Grade {
    int32_t     id;      // row 0 .. 52, or number | 0x8000 for a user grade
    const char* name;    // owned copy for user grades, "?????" when none was given
    double      E;       // N/mm²
    double      G;       // N/mm²
    double      nu;      // Poisson's ratio
    double      alpha_T; // 1/K
    double      f_y1;    // yield strength for t <= t1, N/mm²
    double      f_y2;    // yield strength for t > t1, N/mm²
    double      t1;      // thickness limit between f_y1 and f_y2, mm
    double      t_max;   // upper thickness limit of the second range, mm
    double      f_u;     // ultimate tensile strength, N/mm²
    double      alpha_w; // weld strength factor of the DIN 18800 weld route
};

inline constexpr int32_t kUserSteelGradeBit = 0x8000;
inline constexpr int     kSteelGradeRows = 53;

// Sets the option word (bit 0 set: family 1 resolves to variant A); returns the previous word.
int32_t Set_Steel_Grade_Option(int32_t option);
// The option word; 0 at start.
int32_t Get_Steel_Grade_Option();

// Stores a copy of the grade as user grade (number & 0x7fff) | 0x8000, replacing
// one of the same number; returns that id, 0 for a null record or when memory runs out.
Steel_Grade_Id Put_User_Steel_Grade(const Steel_Grade* grade);
// Removes the user grade of the id's number; 1 when removed, 0 when there was none.
int Delete_User_Steel_Grade(Steel_Grade_Id id);
// Removes all user grades; the array keeps its capacity.
void Clear_User_Steel_Grades();
// Number of user grades.
int User_Steel_Grade_Count();
// The user grade at index, the variant B fallback grade outside 0 .. count-1.
const Steel_Grade* User_Steel_Grade_At(int index);
// Releases the user grades and their array and sets the option word to 0 (tests, end of run).
void Reset_Steel_Grades();

// The fallback grade of the family's current table (family 1, else family 0).
const Steel_Grade* Default_Steel_Grade(int family);
// The grade of the id, or its family's fallback grade; never null.
const Steel_Grade* Find_Steel_Grade(Steel_Grade_Id id);
// f_y for thickness t (mm): f_y2 when t > t1, else f_y1.
double Steel_Yield_Strength(Steel_Grade_Id id, double t);
// E of the grade; G is stored through g when given.
double Steel_Grade_Moduli(Steel_Grade_Id id, double* g);
// The grade's name, "?????" for an unknown id.
const char* Steel_Grade_Name(Steel_Grade_Id id);
// out[0], out[1], out[3] = f_y / gamma, out[2] = f_y / (gamma sqrt 3), all 0 when gamma
// is 0. Returns 0 for a null out, and 0 with four zeros for a built-in id with a row
// above 52; else 1 (an unknown user grade answers its family's fallback grade).
int Steel_Design_Strengths(Steel_Grade_Id id, double t, double gamma, double* out);
// The id at position pos of ids, or 5 (grade "S235") outside 0 .. count-1.
Steel_Grade_Id Steel_Grade_Id_At(int pos, const Steel_Grade_Id* ids, int count);
