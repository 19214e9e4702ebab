// Geometry of one plate line: the straight or circular centre line with its
// linearly varying half thickness, and the point, tangent and inverse at line
// coordinates s (-1 at A, +1 at E) and u (-1 right face, +1 left face).
#pragma once

struct DWQB_Line_Geometry {
    double y_a, z_a, y_e, z_e;
    double rise;        // apex distance from the chord, positive to the left
    double half_t;      // (t_A + t_E) / 4: half thickness at the middle
    double half_slope;  // (t_E - t_A) / 4: half thickness at s is half_t + s half_slope
    double length;      // chord length (straight) or arc length
    double half_length; // chord / 2, straight lines only
    double y_m, z_m;    // chord midpoint (straight) or arc centre
    double radius;      // arc radius, negative for a negative rise
    double angle;       // chord angle atan2(z_E - z_A, y_E - y_A)
    double theta;       // half opening angle of the arc, negative for a negative rise
    double cos_a, sin_a;
    double tolerance; // 0.001
    int    steps;     // chords that approximate the arc; 0 for a straight line
};

// Line geometry tolerance (absolute, in the model's length unit).
constexpr double kDWQB_Geometry_Tolerance = 0.001;

// Fills g from the end points, the rise and the end thicknesses; a rise not
// above tolerance x chord gives a straight line.
void DWQB_Geometry_Set(double y_a, double z_a, double y_e, double z_e, double rise, double t_a,
                       double t_e, double tolerance, DWQB_Line_Geometry* g);

// Point at (s, u); (0, 0) without a geometry. Both outputs are optional.
void DWQB_Geometry_Point(double s, double u, const DWQB_Line_Geometry* g, double* y, double* z);

// d/ds of the point at (s, u); (0, 0) without a geometry.
void DWQB_Geometry_Tangent(double s, double u, const DWQB_Line_Geometry* g, double* dy, double* dz);
// The tangent at (s, 0) scaled to the line's length: (dy, dz) L / |(dy, dz)|;
// (0, 0) where the tangent vanishes.
void DWQB_Geometry_Length_Tangent(double s, const DWQB_Line_Geometry* g, double* dy, double* dz);

// The (s, u) of a point; (0, 0) without a geometry.
void DWQB_Geometry_Locate(double y, double z, const DWQB_Line_Geometry* g, double* s, double* u);
