// The material factor epsilon of a steel section, with its derivation for the
// printout on request.
#pragma once

#include <cstdio>

// epsilon = sqrt(235 / f_y * E / 210000)   (EN 1993-1-1 Table 5.2, with E)
// f_y and E in N/mm². 0 when f_y < 0.001 (nothing written); an E below 0.001
// counts as 210000. With a printout the derivation goes into the open
// paragraph without a line break: the epsilon byte 0xBE, " = (235/f_y",
// the times sign and "E/210000" when E is not 210000, ")" raised to 0.5, and
// " = %.3lf".
double Steel_Epsilon(double f_y, double E, FILE* printout);
