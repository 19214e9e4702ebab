// Small calculations on reinforcing bars: the standard diameters, areas of a
// number of bars, the bars or the diameter needed for an area, spacings and
// counts over a length, a width or a circle, and the dialog "Bew.fläche
// Stabstahl" in which the user counts bars per diameter. Lengths in m, areas
// in m² (the dialog shows cm²).
#pragma once

inline constexpr int kRebarDiameterCount = 12;
// The diameters in m; the walks by index use the first ten.
extern const double Rebar_Diameters[kRebarDiameterCount];
// The longest walk of Rebar_Bars_For_Area.
inline constexpr int kRebarMaxBars = 1000;

// The largest standard diameter (0.006 .. 0.032) below d; 0.032 above 0.032;
// -1 for d <= 0.006.
double Rebar_Next_Smaller_Diameter(double d);
// cover + stirrup + d/2 for fewer than 2 layers, else cover + stirrup + d
double Rebar_Centroid_Distance(double cover, double stirrup, unsigned layers, double d);
// ceil(area 4/pi / d²); 0 for d <= 0 or an area that gives no count.
int Rebar_Bar_Count(double area, double d);
// ceil((area - existing) 4/pi / (d² |legs|)); 0 for d <= 0 or no legs.
int Rebar_Bar_Count_Legs(double area, double d, int legs, double existing);
// Spacing in m for an area per metre, cut down to the half centimetre; 0 when
// |area| < 1e-8.
double Rebar_Spacing(double area, double d);
// pi/4 d² / area rounded to 6 decimals; 0 when |area| < 1e-8.
double Rebar_Spacing_Exact(double area, double d);
// The first diameter index 0 .. 9 whose bars in groups cover area; -1 when none.
int Rebar_Diameter_Index_For_Area(double area, int bars, int groups);
// The fewest bars n >= first_count (and for it the first diameter index in
// first_index .. last_index) whose groups cover area; stops after 1000 bars.
// 0 with *count and *index set; 1 when nothing covers it or the arguments
// cannot (count 0, index -1).
int Rebar_Bars_For_Area(double area, int first_count, int first_index, int last_index, int groups,
                        int* count, int* index);
// round6(n pi/4 d²)
double Rebar_Area(double n, double d);
// n pi/4 (d sqrt(bars))², 0 when negative
double Rebar_Bundle_Area(double n, double bars, double d);
// floor(length / spacing + 1), at least 2; 0 for a spacing of 0 or less.
int Rebar_Count_Over_Length(double length, double spacing);
// floor((width - d - 2 cover) / (d + clear)); 0 when d + clear exceeds
// width - d - 2 cover or is 0 or less.
int Rebar_Gaps_In_Width(double width, double cover, double clear, double d);
// 2 radius sin(pi / n); 1e100 for n < 1
double Rebar_Circle_Spacing(int n, double radius);
// floor(pi / asin(spacing / (2 radius))); 0 for a spacing of 0 or less or
// above the circle's diameter.
int Rebar_Count_On_Circle(double spacing, double radius);
// length / (n - 1); 1e100 for n < 2
double Rebar_Spacing_Of_Count(int n, double length);

// The dialog: the total area in m² of the counted bars, -1 when cancelled.
// The counts stay for the next opening.
double Rebar_Area_Dialog();
// The nine counts of the dialog (6 .. 28 mm), for tests and callers.
double* Rebar_Area_Dialog_Counts();
// Forgets the counts and the remembered place.
void Rebar_Area_Dialog_Reset();
