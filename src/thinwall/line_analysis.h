// The line route of the analysis: classical thin-walled theory on the centre
// lines of the plates, each carrying its mean thickness along its chord. Its
// values go straight into the computing section and into the lines' eleven
// station arrays.
#pragma once

// Connectivity, cells, area and centroid, basic values, unit shear flows,
// torsion constant with Bredt's cells, shear deformation factors, flow
// extremes, shear centre, warping values, unit warping shear flows and the
// plastic axes. 0, or the status that stopped it: 4 not connected, 21 when a
// cell table or matrix could not be had, 23 without a positive area (the
// status word is set). Status 5 of the basic values does not stop it.
int DWQB_Line_Analysis();

// Simpson's rule over the eleven stations of a line, as a mean:
// (f0 + 4 (f1 + f3 + f5 + f7 + f9) + 2 (f2 + f4 + f6 + f8) + f10) / 30.
double DWQB_Station_Simpson(const double f[11]);
