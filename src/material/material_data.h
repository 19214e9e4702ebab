// Material of one part of the welded connection (the connection's steel grade,
// the profile's grade record, the plate): a grade of its kind's list or the
// user's values, f_y and f_u for three thickness ranges, the elastic constants
// and the correlation factor of fillet welds; its check, copy, comparison and
// block in the input file. A record can also carry a concrete grade.
#pragma once

#include <cstdint>
#include <cstdio>

struct Material_Data {
    int32_t grade;        // EN list 0..47 (kind 0), DIN list 0..10 (kind 1), aluminium id (kind 2)
    char    label[28];    // "Kennung", blank-padded to 25 characters
    int32_t user_values;  // 0: values of the grade; 1: the user's ("Vorgabe")
    double  f_y_1, f_u_1; // t < 40.001 mm, N/mm² (aluminium: f_o instead of f_y)
    double  f_y_2, f_u_2; // t < 80.001 mm
    double  f_y_3, f_u_3; // thicker
    double  E;            // N/mm²
    double  beta_w;       // correlation factor of fillet welds
    int32_t buckling_class; // aluminium: 0 = A, 1 = B
    int32_t ref_grade;      // the grade, or for user values the nearest standard grade
    int32_t kind;           // 0 steel to EN 1993, 1 steel to DIN 18800, 2 aluminium
    double  f_y, f_u;       // for the thickness in use; a concrete record keeps f_ck in f_y
    double  G;              // N/mm²
    double  nu;             // Poisson's ratio
    double  alpha_T;        // 1e-5 per K
};

inline constexpr int kMaterialLabelWidth = 25;
inline constexpr int kMaterialBlockVersion = 3;

// Clears the record: numbers 0, blank label, kind 0, steel defaults (E 210000,
// beta_w 0.8, nu 0.3, G = E / 2.6, alpha_T 1.2). Null: nothing.
void Material_Init(Material_Data* m);
// Material_Init, grade 0 and its check: the values of S235 for range 1.
void Material_Reset(Material_Data* m);
// dst := a copy of src (Material_Init when src is null); dst null: nothing.
void Material_Init_From(const Material_Data* src, Material_Data* dst);
// Material_Init_From, then f_y, f_u of dst := the pair of the thickness range of t (mm).
void Copy_Material(const Material_Data* src, Material_Data* dst, double t);
// Fills in and checks the record for thickness t (mm); reports each finding into the
// printout p when given and to the message box when box is nonzero, prefix before
// the text. 0 when sound, 1 on an error.
int Material_Check(Material_Data* m, double t, FILE* p, int box, const char* prefix);
// 1 when both are given, user_values, grade, buckling_class and kind are equal and
// f_y, f_u, nu, G, alpha_T differ by at most 0.01, with user values also the six range
// values, E and beta_w; else 0. The label and ref_grade are not compared.
int Material_Equal(const Material_Data* a, const Material_Data* b);
// Writes the record's block of the input file; 0 on success, 1 when a write fails
// or an argument is null.
int Material_Write(FILE* file, const Material_Data* m);
// Reads a block of versions 0 to 3 into m, whose kind names the list the grade
// number belongs to; 0 on success, 1 on failure: also a grade outside the list
// of the kind (kind 0: the EN list 0 .. 47, kind 1: the DIN 18800 list 0 ..
// 11), an EN grade (kind 0, no user values) that
// EN_Grade_In_Edition refuses under the edition in force, a switch other than
// 0 or 1, a strength, modulus or correlation factor outside its range
// (base/value_ranges.h), each noted with its field.
int Material_Read(FILE* file, Material_Data* m);

// The row of the default steel-grade table that a steel record's grade stands for:
// Material_Type_Index of the EN grade (kind 0), the row the DIN list shows (kind 1,
// the separators taken as the grade before them); -1 for other kinds and for none.
int Material_Default_Table_Row(const Material_Data* m);

// Concrete: with user values the label becomes " " and nothing else changes;
// otherwise f_ck (in f_y), E and the label come from the concrete grade `grade`.
void Concrete_Grade_Set(Material_Data* m);
// user_values 0, grade 7 (C20/25), then Concrete_Grade_Set.
void Concrete_Default(Material_Data* m);

// Where Material_Check reads the set variant of the active national-annex set
// (the first int of its EN 1993 part; nonzero sets beta_w 0.88 for S420 and 0.85
// for S460). The default source is the active set's EN 1993 part (0 when the
// set has none); tests may install another.
using Annex_Variant_Source = int (*)();
// Installs the source; null restores the default.
void Set_Material_Annex_Variant_Source(Annex_Variant_Source source);

// Where Material_Check sends its findings: the printout form (already formatted,
// with its markup) to the open printout, the box form to the host's message box.
// The default printout form goes to the paragraph writer (ZOZ_Para_Printf), the
// default box form to the message channel (Msg_Printf).
struct Material_Message_Sink {
    void (*printout_line)(FILE* p, const char* line);
    void (*message_box)(const char* text);
};
// Installs the sink; null restores the default.
void Set_Material_Message_Sink(const Material_Message_Sink* sink);
