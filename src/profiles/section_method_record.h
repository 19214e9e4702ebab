// The method record of a section's form (Section_Key_Data): the word and the
// data block of the plastic method prepared for the section, which the
// plastic engine reads and writes through the accessors here; and the grade
// word that the engine hands to the grade functions. The key itself is not
// read: the record belongs to the form. A null form is ignored (the getter
// then answers 0, the data accessor none).
#pragma once

#include "thinwall/computing_section.h"

#include <cstdint>

// Bit 24 of a method word: a method is prepared for the form.
constexpr int32_t kMethod_Word_Prepared = 0x1000000;

// Stores the word of the I-section partial internal forces method.
void TSV_I_Set_Method_Word(const Computing_Section_Key* key, Section_Key_Data* data, int32_t word);
// The stored method word; 0 for a null form.
int32_t TSV_I_Get_Method_Word(const Computing_Section_Key* key, const Section_Key_Data* data);
// The 16 values of the method data block (the I-section method's plates and
// shape factors); none for a null form.
float* TSV_I_Method_Data(const Computing_Section_Key* key, Section_Key_Data* data);

// The same for the line-model partial internal forces method; its data block
// holds two factors.
void TSV_EX_Set_Method_Word(const Computing_Section_Key* key, Section_Key_Data* data, int32_t word);
int32_t TSV_EX_Get_Method_Word(const Computing_Section_Key* key, const Section_Key_Data* data);
float*  TSV_EX_Method_Data(const Computing_Section_Key* key, Section_Key_Data* data);

// The same for the plastic limit stresses method; its data block holds six
// values: 1, 1, tolerance, limit strain, hardening ratio, strain ratio.
void    PLO_Set_Method_Word(const Computing_Section_Key* key, Section_Key_Data* data, int32_t word);
int32_t PLO_Get_Method_Word(const Computing_Section_Key* key, const Section_Key_Data* data);
float*  PLO_Method_Data(const Computing_Section_Key* key, Section_Key_Data* data);

// Material kinds of a grade word: steel to EN 1993, aluminium to EN 1999;
// other codes are the DIN route's.
constexpr int16_t kMethod_Material_Steel = 1;
constexpr int16_t kMethod_Material_Aluminium = 2;
// Bit 16 of a grade word: the grade is read from the Eurocode steel tables.
constexpr int32_t kGrade_Word_Eurocode = 0x10000;

// The grade word of a check: the grade id (low 16 bits), with bit 16 for no
// kind (null) and for steel; aluminium and the other kinds the id alone.
int32_t Method_Word_For_Form(const int16_t* material_kind, int grade);
