// Internal forces on the computing section: taken to its axes by the mode of
// its set-up, the normal, shear and comparison stresses at its check points
// with their extremes, and its plates for the c/t classification with their
// end stresses. Forces kN, moments kNcm, stresses kN/cm² (the plates hand
// theirs out in N/mm²). The eight actions are always N, V_y, V_z, M_x, M_y,
// M_z, a seventh action that enters the shear stresses and an eighth that
// enters the normal stresses.
#pragma once

constexpr int kSection_Max_Plates = 100;
constexpr int kSection_Max_Check_Points = 3300; // 33 per plate line

// One check point with the stresses of unit actions there.
struct Section_Check_Point {
    double y, z;
    double c_n, c_m_y, c_m_z, c_8;   // normal stress per unit N, M_y, M_z, eighth action
    double c_v_y, c_v_z, c_m_x, c_7; // shear stress per unit V_y, V_z, M_x, seventh action
};

// One plate of the classification.
struct Section_Plate {
    int    support;  // kPlate_* of section_line_models.h
    int    point[2]; // check points at the plate's first and second end
    double c_t;
    double end[2]; // relative positions of the plate's ends between those points
};

// Stresses of the last evaluation: sigma, tau and the comparison stress per
// point; the smallest and largest of each with its point, and the larger of
// their magnitudes with its point.
constexpr int kStress_Sigma = 0;
constexpr int kStress_Tau = 1;
constexpr int kStress_Comparison = 2;

struct Section_Point_Stresses {
    double value[3][kSection_Max_Check_Points];
    double minimum[3], maximum[3], largest[3];
    int    min_point[3], max_point[3], largest_point[3];
};

// What the force transforms, the point stresses and the plate look-up use of
// the computing section.
struct Section_Stress_Data {
    int                 mode; // force-axis mode of the set-up, 0 when it failed
    double              force_angle, force_cos, force_sin; // force axes to principal axes
    const double*       values; // the section values block (solver slots): I_y, I_yz; may be null
    int                 n_points;
    Section_Check_Point point[kSection_Max_Check_Points];
    int                 n_plates;
    Section_Plate       plate[kSection_Max_Plates];
    Section_Point_Stresses stress;
};

// The record the functions below work on: the installed one, else the
// module's own (zeroed at start).
Section_Stress_Data* Section_Stress_Target();
// Installs a record (null: the module's own).
void Set_Section_Stress_Target(Section_Stress_Data* data);
// The module's own record; the stresses computed on it are also those of the
// computing section.
Section_Stress_Data* Section_Stress_Own();

// Takes the eight actions to the section's axes, in place, by the mode:
//   0, negative or above 7  all eight 0
//   1, 3, 4                 unchanged
//   2                       (V_y, V_z) and (M_y, M_z) turned by the angle:
//                           V_y' = V_y cos + V_z sin, V_z' = V_z cos - V_y sin
//   5                       V_y' = 0, V_z' = sqrt(V_y² + V_z²), M_x' = |M_x|
//   6                       5, and the moments turned as in 2
//   7                       5, and M_y' = sqrt(M_y² + M_z²), M_z' = 0
void Transform_Section_Forces(double* n, double* v_y, double* v_z, double* m_x, double* m_y,
                              double* m_z, double* a_7, double* a_8, double angle, int mode);

// sigma_i = N c_N + M_y c_My + M_z c_Mz + a_8 c_8,
// tau_i = V_y c_Vy + V_z c_Vz + M_x c_Mx + a_7 c_7,
// sigma_v,i = sqrt(sigma_i² + 3 tau_i²)
// at every check point after the forces are taken to the axes by the
// section's mode (mode 4 takes M_y and V_z alone onto the principal axes when
// the force angle exceeds 0.001 rad); every result 0 without check points. 0.
int Calc_Section_Point_Stresses(double n, double v_y, double v_z, double m_x, double m_y,
                                double m_z, double a_7, double a_8);
// The same with the seventh action 0.
int Calc_Section_Point_Stresses_7(double n, double v_y, double v_z, double m_x, double m_y,
                                  double m_z, double a_8);

// The plate's support kind with its c/t (at least 1) and the normal stresses
// at its two ends in N/mm², each end moved towards the other by the plate's
// end position: s_1 (1 - g) + s_2 g and s_2 (1 - h) + s_1 h. -2 for an index
// outside the plate list or a place without a plate (outputs 0). Outputs may
// be null.
int Get_Section_Plate(int index, double* c_t, double* sigma_1, double* sigma_2);

// Makes every plate of the list a wall of a circular hollow section with that
// c/t (d/t): the chords of a tube's plate model are one round wall, which
// EN 1993-1-1 Table 5.2 (sheet 3) classifies by d/t. With the module's own
// record the computing section's plate table follows. The number of plates.
int Set_Section_Plates_Round_Wall(double c_t);

// Moves the actions from the reference point (y_1, z_1) to (y_2, z_2),
// M_y += N (z_1 - z_2), M_z -= N (y_1 - y_2),
// M_x += V_z (y_1 - y_2) - V_y (z_1 - z_2),
// then turns them by the angle as mode 2 does.
void Shift_Rotate_Section_Forces(double y_1, double z_1, double y_2, double z_2, double angle,
                                 double* n, double* v_y, double* v_z, double* m_x, double* m_y,
                                 double* m_z, double* a_7, double* a_8);
// The same with the turn first, the shift in the turned axes.
void Rotate_Shift_Section_Forces(double y_1, double z_1, double y_2, double z_2, double angle,
                                 double* n, double* v_y, double* v_z, double* m_x, double* m_y,
                                 double* m_z, double* a_7, double* a_8);
