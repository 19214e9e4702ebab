// Dimensions in the printout sketches: a dimension line between two points
// with extension lines, end marks (oblique ticks or dots) and its value beside
// the line, in one group; and chains of dimensions over point lists.
//
// Every dimension takes a size s in sheet centimetres: the dimension line runs
// s beyond each end, extension lines reach 4s to the left of the direction and
// 2s to the right, ticks are 1.2 sqrt(2) s long, the value is 2.1 s high.
// Dimensions shorter than 0.01 (rounded to 2 decimals) draw nothing.
//
// Side code of the value: 0 centred beside the line, -1 before the first
// point, 1 after the second; -2 and 2 the same as -1 and 1 only when the text
// is wider than the length, else centred.
#pragma once

#include "base/ptr_array.h"

// Bits of the dimension mode.
constexpr int kPlot_Dim_No_First = 1;     // no extension line and end mark at the first point
constexpr int kPlot_Dim_No_Second = 2;    // none at the second point
constexpr int kPlot_Dim_Dots = 8;         // dots instead of oblique ticks
constexpr int kPlot_Dim_Whole_Units = 16; // no conversion of values of 100 and more

void Plot_Set_Dimension_Mode(int bits);
// Texts that do not fit between the end points alternate between two
// distances from the line while the stagger is on (the start value).
void Plot_Dimension_Stagger_Off();
void Plot_Dimension_Stagger_On();

// One dimension with the value text and a raised text (the smaller digit)
// beside it; text_width (user units) decides whether the value fits between
// the points. Returns the stagger factor used: 0 for a fitting text, else 2.0
// or 3.2 (0 when nothing was drawn).
double Plot_Dimension_Annotated(double x1, double y1, double x2, double y2, double s,
                                const char* value, const char* raised, double text_width, int side);
// The length in whole user units with its tenths raised ("12" and "3" for 12.34).
double Plot_Dimension_Text(double x1, double y1, double x2, double y2, double s, int side);
// The same for the two points moved by offset to the left of P1 -> P2.
double Plot_Dimension_Text_Offset(double x1, double y1, double x2, double y2, double offset,
                                  double s, int side);
// The length in units of |unit| user units with halves as a raised "5"
// ("12" and "5" for 125 with unit 10; "1.25" for 1250, hundreds); a negative
// unit raises the tenths instead.
double Plot_Dimension_Units(int side, double x1, double y1, double x2, double y2, double s,
                            double unit);
// 0 without drawing when |unit| < 1e-5, else Plot_Dimension_Units.
double Plot_Dimension_Units_Guarded(double x1, double y1, double x2, double y2, double s,
                                    double unit, int side);
// The length taken as metres: whole centimetres below 1 m ("45" and "5" for
// 0.455), metres with two decimals from 1 m on ("2.37"), half centimetres
// raised; nothing below 0.01.
double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double s);

// A point of a point list (a PtrArray of these records).
struct Plot_Point_Record {
    double x, y;
};
// Appends a new record; 1, or 0 when no memory is left (the list unchanged).
int Plot_Point_List_Add(PtrArray* list, double x, double y);

// Orders two point records by x or y, larger first (Desc) or smaller first (Asc).
int Plot_Point_Cmp_X_Desc(const void* a, const void* b);
int Plot_Point_Cmp_X_Asc(const void* a, const void* b);
int Plot_Point_Cmp_Y_Desc(const void* a, const void* b);
int Plot_Point_Cmp_Y_Asc(const void* a, const void* b);

// Metre dimensions between neighbours of the n points projected onto the line
// P1P2, in the order along it.
void Plot_Dimension_Chain_On_Line(int n, const double* xs, const double* ys, double x1, double y1,
                                  double x2, double y2, double s);

// Chains over a point list, which they consume: every record is freed and the
// list emptied. The unit text "cm" dimensions in |unit| (Plot_Dimension_Units),
// "mm" in whole units (Plot_Dimension_Text), any other or none in metres. Each
// returns the largest result of its dimensions; 0 and the list untouched for
// fewer than 2 points.
//
// Projected onto the line through (x0, y0) at the angle, in ascending x.
double Plot_Dimension_Chain_Rotated(PtrArray* list, const char* unit_text, double x0, double y0,
                                    double angle, double s, double unit, int side);
// The same, sorted by type 1 x descending, 2 x ascending, 3 y descending,
// 4 y ascending, any other in the list's order.
double Plot_Dimension_Chain_Sorted(PtrArray* list, const char* unit_text, double x0, double y0,
                                   double angle, double s, double unit, int side, int sort_type);
// Along a horizontal (type 0 x descending, 2 ascending) or vertical (1 y
// descending, 3 ascending) line at the level; pairs closer than 1e-5 are
// skipped. Any other type: 0 and the list untouched.
double Plot_Dimension_Chain_Axis(PtrArray* list, const char* unit_text, int type, double level,
                                 double s, double unit, int side);
