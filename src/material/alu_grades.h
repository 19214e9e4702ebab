// Aluminium grade catalogue: the characteristic values of wrought aluminium
// alloys to EN 1999-1-1 (97 built-in grades) and the grades the user defines.
// No lookup fails: an unknown id answers fixed fallback values and "?????".
#pragma once

#include <cstdint>

struct Alu_Grade {
    int32_t     id;             // row 0 .. 96, or number | 0x8000 for a user grade
    const char* designation;    // e.g. "3004 H14"; owned copy for user grades, "?????" when missing
    const char* alloy;          // e.g. "3004"; as above
    const char* temper;         // e.g. "H14"; as above
    double      t_from;         // lower thickness limit, mm
    double      t_to;           // upper thickness limit, mm
    double      E;              // N/mm²
    double      G;              // N/mm²
    double      nu;             // Poisson's ratio
    double      alpha_T;        // 1/K
    double      f0;             // 0.2 % proof strength, N/mm²
    double      fu;             // ultimate tensile strength, N/mm²
    double      A50;            // elongation, %
    double      f0_haz;         // 0.2 % proof strength in the heat-affected zone, N/mm²
    double      fu_haz;         // ultimate strength in the heat-affected zone, N/mm²
    double      rho0_haz;       // f0_haz / f0
    double      rhou_haz;       // fu_haz / fu
    const char* buckling_class; // "A" or "B"
    double      n_p;            // exponent of the stress-strain law
};

inline constexpr int32_t kUserAluGradeBit = 0x8000;
inline constexpr int     kAluGradeRows = 97;

// Stores a copy of the grade as user grade (number & 0x7fff) | 0x8000, replacing
// one of the same number; returns that id, 0 for a null record or when memory runs out.
int32_t Alu_Grade_Set_User(const Alu_Grade* grade);
// Removes the user grade of the id's number; 1 when removed, else 0.
int Alu_Grade_Delete_User(int32_t id);
// Removes all user grades.
void Alu_Grade_Clear_User();
// Number of user grades.
int Alu_Grade_User_Count();
// The user grade at index, the fallback record outside 0 .. count-1.
const Alu_Grade* Alu_User_Grade_At(int index);
// Releases the user grades and their array (tests, end of run).
void Alu_Grade_Reset();

// The fallback record (id 97, "?????").
const Alu_Grade* Alu_Grade_Fallback();
// The record of the id (only its low 16 bits count), the fallback record when unknown.
const Alu_Grade* Alu_Grade_Record(int32_t id);
// t_from in mm; 0 when unknown.
double Alu_Grade_Thickness_From(int32_t id);
// t_to in mm; 10 when unknown.
double Alu_Grade_Thickness_To(int32_t id);
// f0 in N/mm²; 180 when unknown.
double Alu_Grade_F0(int32_t id);
// fu in N/mm²; 220 when unknown.
double Alu_Grade_Fu(int32_t id);
// E, and G through g when given; the fallback's values when unknown.
double Alu_Grade_Moduli(int32_t id, double* g);
// Alloy and temper ("3004 H14"); "?????" when unknown.
const char* Alu_Grade_Designation(int32_t id);
// The alloy alone ("3004"); "?????" when unknown.
const char* Alu_Grade_Alloy(int32_t id);
// The temper alone ("H14"); "?????" when unknown.
const char* Alu_Grade_Temper(int32_t id);
// 1 when the buckling class letter is B or b, else 0 (also when unknown).
int Alu_Grade_Is_Class_B(int32_t id);
