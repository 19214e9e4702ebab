// The elastic force distribution in a bolt group loaded in its plane: V_y
// and V_z acting at a point and M_x are moved to the group's centroid, the
// moment is shared out in proportion to each bolt's distance, and the
// resultant of each bolt, the largest and its bolt are found. Positions mm,
// forces N, moments Nmm; the printout shows kN, kNm and cm².
#pragma once

#include <cstdio>

// The last call of Bolt_Group_Forces: centroid (mm), A' = sum of the
// weights, sum f (y - y_s)², sum f (z - z_s)² and the second moment I that
// took the torsion (mm²).
struct Bolt_Group_Result {
    double y_s, z_s, area, sum_yy, sum_zz, i_used;
};
extern Bolt_Group_Result Bolt_Group_Last;

// A' = sum f_i (n without weights), the centroid (the plain sums when A'
// is not above 0.001), the sums of squares about the reference point (mode
// 0 the centroid, 1 the origin, else (y_r, z_r)) and I_p their sum; each
// output only when given. n <= 0 gives zeros.
void Bolt_Group_Properties(int n, const double* y, const double* z, const double* f, double* y_s,
                           double* z_s, double* area, double* sum_zz, double* sum_yy, double* i_p,
                           int reference_mode, double y_r, double z_r);

// The largest resultant bolt force (N), or with bolt >= 0 and both outputs
// given the resultant of that bolt with its components in t_y, t_z. Mode 1
// takes the torsion by the y distances only, 2 by the z distances only,
// else polar. When the group cannot take the moment about its centroid M'
// (I not above 0.001), *unresisted (when given) holds M' and a notice is
// written. With a file and print level above 0 the derivation is printed.
// All loads below 0.001 or n < 1: 0 and nothing written.
double Bolt_Group_Forces(int n, const double* y, const double* z, const double* f, double v_y,
                         double v_z, double m_x, double y_p, double z_p, int bolt, int mode,
                         double* t_y, double* t_z, double* unresisted, FILE* file, int print_level);
