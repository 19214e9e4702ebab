// Material values of the section check for a grade word (Method_Word_For_Form):
// the material kind selects the aluminium table (kind 2) or the steel tables
// (any other kind); without a kind the defaults of structural steel S235.
#pragma once

#include <cstdint>

// f_y in N/mm² for the thickness t (mm): 235 without kind, f_0 for aluminium,
// else the steel grade's yield strength for t.
double Check_Yield_Strength(const int16_t* material_kind, int32_t grade_word, double t);
// E in N/mm², G through g when given (81000 written first): 210000 without
// kind, else the moduli of the aluminium or steel grade.
double Check_Elastic_Moduli(const int16_t* material_kind, int32_t grade_word, double* g);
// The grade's name: "?????" without kind, the aluminium designation or the
// steel grade's name.
const char* Check_Grade_Name(const int16_t* material_kind, int32_t grade_word);
