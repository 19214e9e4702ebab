// Closed-form section properties of simple shapes and of the parametric
// profile shapes, for a computing section given by its dimensions: the
// torsion of a solid rectangle by its series, four simple shapes and given
// values, and the plate shapes I, T, channel, angle, Z, hollow rectangle,
// tube and I with unequal flanges with optional torsion constants.
#pragma once

inline constexpr int kSimple_Shape_Values = 17;

// Slots of the simple-shape output.
enum Simple_Shape_Slot {
    SIMPLE_A = 0,
    SIMPLE_W_T = 1,
    SIMPLE_W_Y_LOWER = 2, // I_y / z_max
    SIMPLE_W_Y_UPPER = 3, // I_y / z_min, negative
    SIMPLE_W_Z_RIGHT = 4, // I_z / y_max
    SIMPLE_W_Z_LEFT = 5,  // I_z / y_min, negative
    SIMPLE_A_VZ = 6,
    SIMPLE_A_VY = 7,
    SIMPLE_I_Y = 8,
    SIMPLE_I_Z = 9,
    SIMPLE_I_T = 10,
    SIMPLE_I_YZ = 11,    // 0
    SIMPLE_Z_TOP = 12,   // z of the upper edge (z positive downwards)
    SIMPLE_Y_LEFT = 13,  // -width/2
    SIMPLE_Y_RIGHT = 14, // width/2
    SIMPLE_ZERO = 15,
    SIMPLE_HEIGHT = 16
};

// Status bits and request flags of Profile_Shape_Properties.
inline constexpr int kShape_Values = 2;  // section values
inline constexpr int kShape_Torsion = 4; // torsion constant

struct Shape_Properties {
    int    status = 0; // kShape_Values, kShape_Torsion as filled
    double b = 0, h = 0;
    double A = 0;
    double y_s = 0, z_s = 0; // centroid from the middle of the bounding box
    double I_T = 0;
    double I_1 = 0, I_2 = 0; // principal values (I_y, I_z for symmetric shapes)
    double W_1_pos = 0, W_1_neg = 0, W_2_pos = 0, W_2_neg = 0; // the neg values negative
    double alpha = 0; // principal angle, rad: eta = y cos alpha + z sin alpha
    double further[3] = {};
};

// W_T of a solid rectangle a x b, I_T through the pointer, by the series of
// the elastic torsion of rectangles; both 0 when a side is not positive.
double Rectangle_Torsion(double a, double b, double* I_T);

// Values of a simple shape (1 rectangle, 2 T, 3 three stacked plates, 4
// circle or ring, 99 given values, other given moduli) into the first count
// places of out; places beyond the 17 values are zeroed. Returns 0.
int Simple_Shape_Properties(int type, const float* d, double* out, int count);

// Values of a parametric shape (1 I, 2 T, 3 channel, 4 hollow rectangle, 5
// angle, 6 Z, 7 tube, 13 I with unequal flanges): flags kShape_Values and
// kShape_Torsion ask for the groups. 1 when computed, 0 for another type,
// missing dimensions or a missing output (out is zeroed first).
int Profile_Shape_Properties(int type, const float* d, int flags, Shape_Properties* out);
