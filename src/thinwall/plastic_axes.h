// Equal-area axes and plastic section moduli: the axes y = y_pl and z = z_pl
// that halve the area, and W_pl,z = int |y - y_pl| dA, W_pl,y = int |z - z_pl| dA.
// The line route measures on the plate centre lines with their mean
// thicknesses; the outline route on the true plate outlines.
#pragma once

// Results of the two searches.
constexpr int kDWQB_Axes_Done = 1;
constexpr int kDWQB_Axes_No_Area = 0;    // the area is not positive: nothing written
constexpr int kDWQB_Axes_No_Memory = -1; // the outline could not be gathered: nothing written

// Centre-line axes and moduli from the area A and the start values y0, z0 into
// slots 30, 31, 34 and 35 of the section values. The side areas of a trial axis
// count a line lying along it as a strip of its thickness; the search is a
// bracketed mix of false position and bisection, at most 50 trials per axis.
int DWQB_Calc_Plastic_Axes(double A, double y0, double z0);

// The same from the outlines of the result tree's plate lines (lines of type 1
// carry no area): each outline is cut at the trial axis, the axis found to a
// relative 1e-12 of the section's extent starting with y0, z0, and the moduli
// integrated over the cut outlines.
int DWQB_Calc_Outline_Plastic_Axes(double y0, double z0);

// One measure of a trial axis of the centre-line search: the areas below and
// above y = c (axis 0) or z = c (axis 1).
void DWQB_Plastic_Sides(int axis, double c, double* lower, double* upper);
