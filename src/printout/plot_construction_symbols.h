// Construction symbols of structural drawings, each in a group of its own: a
// direction marker (an arrow with its label and a cross stroke), level marks
// (a triangle on a line with its labels), the ground level mark, a support
// triangle with optional hinge and base line, and the hatched base of a
// fixed support.
//
// (x, y) is the reference point in user coordinates and s the symbol size in
// sheet centimetres; offsets (a, b) in sheet centimetres become a/sx and b/sy.
// The level marks and the support look the same on the sheet whatever the
// directions of the block's axes: their offsets run along dx = +s (x to the
// right, else -s) and dy = +s (mirror mode 0, else -s).
#pragma once

// An arrow of sheet length s from (x, y) at the angle (rad), its head filled
// while hatching is on and its label beyond the head, with a cross stroke at
// the foot. The length comes from sx at 0 and π, from sy at π/2 and 3π/2
// (at 4 decimals), else from the larger scale.
void Plot_Direction_Marker(double x, double y, double s, double angle, const char* text);

// A level triangle with its tip at (x, y) on a line running `length` sheet
// centimetres on, the label above the triangle and the second label beside it.
void Plot_Level_Mark(double x, double y, double length, const char* label, const char* label_2,
                     int fill_pattern, double s);

// The level triangle with its label, filled (pattern 64) or blank (0).
void Plot_Level_Triangle(double x, double y, const char* label, int filled, double s);

// The filled level triangle with two strokes below its tip.
void Plot_Ground_Level_Mark(double x, double y, const char* label, double s);

// A support triangle with its tip at (x, y), turned clockwise by the angle
// (degrees), with a base line below it and a hinge circle at the tip.
void Plot_Support_Symbol(double x, double y, double angle_deg, int fill_pattern, int hinge,
                         int base, double s);

// The base line of a fixed support at (x, y) with six hatch strokes, turned
// clockwise by the angle (degrees).
void Plot_Fixed_Support_Hatch(double x, double y, double angle_deg, double s);
