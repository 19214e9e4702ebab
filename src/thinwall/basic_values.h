// Elastic section values of the centre-line model: second moments about the
// origin and the centroid, principal axes and moments, extreme fibres and
// elastic moduli, third-moment ratios; and small tools the other steps share
// (plate rectangle moments, regularised 2 x 2 tensors, extents of points).
#pragma once

// Second moments, principal values and moduli from the lines' areas and the
// run's A, y_S and z_S into the computing section's values; the run keeps
// the centroidal centre-line moments. Sets the model status to 5 when a
// principal second moment is below 0.0001 in magnitude.
void DWQB_Calc_Basic_Values();

// 12 x (I_y0, I_z0, I_yz0) of the rectangle of thickness t around the segment
// (y_a, z_a) -> (y_e, z_e), about the origin; all 0 for a segment of length 0.
void DWQB_Plate_Rect_Moments(double y_a, double y_e, double z_a, double z_e, double t,
                             double* i_yy12, double* i_zz12, double* i_yz12);

// Regularises [[I_a, I_ab], [I_ab, I_b]] so that neither eigenvalue is below
// 1e-6 of the other, and gives 1 / (lambda1 lambda2) (the product itself when
// not positive). Returns 1 when the tensor was left as it was, 0 when rebuilt.
int DWQB_Principal_Values(double* i_a, double* i_b, double* i_ab, double* inverse_det);

// The extents of a set of points in two coordinates; all 0 while none is added.
struct DWQB_Extents {
    bool   set = false;
    double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
    // Widens the extents to the point (y, z).
    void Add(double y, double z);
};
