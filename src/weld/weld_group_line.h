// The line cross-section of a weld group: each weld as a line with its
// place, throat and evaluation points, kept per slot. The weld group design
// builds it; the sketch of the calculation section draws it.
#pragma once

inline constexpr int kWeld_Line_Points = 8;

// An evaluation point: y about the profile's centroid, z_p from the top face
// of the profile; z_p = -1 marks an empty point.
struct Weld_Group_Point {
    double y = 0;
    double z_p = -1;
};

inline bool Weld_Point_Used(const Weld_Group_Point& p) {
    return p.z_p > -0.001;
}

// One weld (or line) of the line cross-section, kept per slot.
struct Weld_Group_Line {
    int    number = 0;     // position number; 0: no line
    int    shown = 0;      // the number the printout shows (a second half: its base number)
    int    position = 0;   // the position of the type's table that fixes its place
    int    horizontal = 0; // 1 parallel to y, 0 parallel to z
    int    circle = 0;     // the weld round a round bar or tube
    int    tip = 0;        // the end face of a flange or leg tip
    int    half = 0;       // a half of a split outer flange weld
    int    full_pen = 0;   // full_pen_at of its slot: a full-penetration butt weld
    int    limits = 0;     // its constructive limits are checked
    double t2 = 0;         // thickness of the profile plate at the weld, mm
    double a = 0;          // throat, mm
    double l = 0;          // effective length, mm; 0: no line
    double y = 0, z = 0;   // centre for the section values, about the profile's centroid
    double A = 0;          // a l
    double I_y_own = 0, I_z_own = 0, I_yz_own = 0; // about its own centre
    // Outward normal of the profile face the weld lies on (centroid axes); the
    // shear flow of torsion runs along (-n_z, n_y) round the weld ring.
    double           n_y = 0, n_z = 0;
    Weld_Group_Point points[kWeld_Line_Points];
};
