// The analysis run: the one entry that computes all section values of the
// thin-walled model and leaves them in the computing section, by the outline
// route (topology, plate outlines, result tree) or the line route (centre
// lines); and the build that first gives a freshly filled model its outlines
// and extents.
#pragma once

// Analyses the model; 0, or the status that stopped it (1 empty, 2 a line of
// length 0, 3 a thickness of 0 or less, 4 not connected on the line route,
// 6 a missing node, 20 more than 100 nodes or lines, 21 no memory, 22 no
// result tree, 23 no positive area; see analysis_status.h), or the status the
// model had on entry. A status 5 found during a complete run is kept in the
// status word but not returned. After 20 to 23 the values block is cleared;
// after 1 to 4 and 6 it keeps its previous values.
int DWQB_Analyse();

// DWQB_Analyse, then the installed invalidator of the section set-up; the
// analysis' result.
int DWQB_Calc_Section();

// The section's extents: the stored ones and 0 when the values block holds
// valid extents; otherwise, after building topology and outlines on the
// outline route, those of the outlines (or of the plate rectangles on the line
// route) and 1.
int DWQB_Build_Model(double* y_min, double* z_min, double* y_max, double* z_max);
