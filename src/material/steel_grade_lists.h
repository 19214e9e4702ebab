// The grade lists behind the material records: the list of 48 steel grades to
// EN 1993 with f_y and f_u for two thickness ranges and the correlation factor
// of fillet welds (kind 0), its columns of the 2025 edition, the short DIN 18800
// list (kind 1), the mappings between the EN list and the default steel-grade
// table, the grouping of the EN list for the grade sheet, and small predicates.
#pragma once

inline constexpr int kENGradeCount = 48;
inline constexpr int kDINGradeCount = 11;

// How the grade sheet divides the EN list; a group with count 0 is not offered.
struct Grade_Group {
    static constexpr int ordinary_count = 26; // grades 0 .. 25
    static constexpr int stainless_first = 26;
    static constexpr int stainless_count = 0;
    static constexpr int high_strength_first = 31;
    static constexpr int high_strength_count = 4;
    static constexpr int flat_product_first = 35;
    static constexpr int flat_product_count = 0;
};

// The DIN 18800 list: names of rows of the default steel-grade table cut to 15
// characters, "---" at the separators 3 and 7. Filled by Init_DIN_Grade_List.
extern char DIN_Grade_List[kDINGradeCount][16];

// The EN list reads the edition of EN 1993 from Code_Edition_Flag (base/editions.h):
// while it is set, rows 0 to 14 take the 2025 columns.

// f_y of EN grade index for thickness t (mm): the t <= 40 column when t < 40.001,
// else the t > 40 column; def when index is outside 0 .. 47.
double EN_Grade_F_y(int index, double def, double t);
// f_u of EN grade index for thickness t, likewise.
double EN_Grade_F_u(int index, double def, double t);
// Correlation factor beta_w of EN grade index; def outside 0 .. 47.
double EN_Grade_Beta_W(int index, double def);
// The name without trailing blanks, in the next of 10 static buffers used in
// turn; the empty text when flag is nonzero or index is outside 0 .. 47.
const char* EN_Grade_Name(int flag, int index);
// 1 when the EN list gives the values of grade index under the edition in force:
// 0 .. 25 always, 26 .. 47 only with the 2025 edition; else 0.
int EN_Grade_In_Edition(int index);
// The position of an EN grade in the grade sheet's list, -1 when it has none.
int Grade_List_Position(int index);
// The EN grade at a position of the grade sheet's list; -1 for the separator
// before a group and outside the list, so that a separator cannot be chosen.
int EN_Grade_At_List_Position(int position);

// Builds DIN_Grade_List once.
void Init_DIN_Grade_List();
// The row of the default steel-grade table that DIN list position shows: 5, 6,
// 7, 8, 10, 12, 9, 11, 13 for the positions 0, 1, 2, 4, 5, 6, 8, 9, 10; -1 for the
// separators 3 and 7 and outside 0 .. 10.
int DIN_Grade_Row(int position);

// The row of the default steel-grade table of the same strength as EN grade
// index; -1 for none.
int Material_Type_Index(int index);
// The inverse for the rows 5 to 13 and 32 to 34; -1 for every other row.
int Grade_Row_Material_Index(int row);

// 1 when f_y > 460 - 0.001 N/mm² (high-strength steel), else 0.
int Is_High_Strength_Steel(double f_y);
// a / (sqrt(3) b)
double Shear_Stress_Ratio(double a, double b);
// a / b
double Stress_Ratio(double a, double b);
// 120.0 when flag is nonzero, else 150.0; the first two arguments are not used.
double Select_120_150(int, int, int flag);

// Strength classes of the EN list: 1 when index belongs to the class.
int Is_Grade_Class_235(int index);
int Is_Grade_Class_275(int index);
int Is_Grade_Class_355(int index);
int Is_Grade_Class_420(int index);
int Is_Grade_Class_460(int index);
int Is_Weathering_Grade(int index);
int Is_Grade_Class_500(int index);
int Is_Grade_Class_550(int index);
int Is_Grade_Class_620(int index);
int Is_Grade_Class_690(int index);
