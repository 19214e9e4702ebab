// The screen sketch of the member's profile on the settings page: a
// parametrised or library section of the types 1 to 17 to scale in a
// rectangle of the screen, filled and edged, with its root fillets or the
// fabrication welds of a welded section, optional stiffeners and web plates,
// the axes "y" and "z" from the centroid "S" and the shear centre "M". A
// second call with the weld colour and no fill traces the outer contour of an
// all-round weld.
//
// A section point (y, z) lies at the pixel (X - s y, Y + s z) from the type's
// reference point (X, Y), s in pixels per mm: y points left, z down.
#pragma once

struct Profil;
struct Plate_Data;

// One record per call, owned by the caller; the sketch only reads it.
struct Screen_Sketch_Params {
    int               x0, y0;        // top left of the rectangle; with a scale the reference point
    int               x1, y1;        // bottom right of the rectangle; unused with a scale
    double            scale;         // pixels per mm; below 0.001 the sketch fits itself
    int               fill_colour;   // fill of the section; negative: no fill
    int               line_width;    // pixels
    int               line_colour;   // outline and weld outlines; negative: no outline
    int               cavity_colour; // holes of hollow sections; negative: the sketch background
    int               flip_vertical; // angles, T and half-I mirrored top to bottom
    int               flip_horizontal;  // flat bars, angles and Z mirrored left to right
    int               show_axes;        // the axes, "S" and "M"
    Profil*           profil;           // the section; none draws nothing
    int               web_plate_count;  // I family: 0 none, 1 left, 2 or more both sides
    const Plate_Data* web_plate;        // thickness t across the web, width b along it
    double            web_plate_weld;   // throat of the web plates' welds, mm
    int               stiffeners;       // above 0: a stiffener pair between the flanges (I family)
    const Plate_Data* stiffener;        // t >= 0.1 switches them on; b the outstand, l the height
    double            stiffener_corner; // corner cut, mm (below 0.1: 1.5 root; below -0.001 none)
    int    stiffener_at_top; // a short stiffener sits at the top flange, else at the bottom
    double angle;            // rotation of the picture, degrees
};

// Option bits of Screen_Profil_Sketch.
inline constexpr int kScreen_Sketch_Leg_Numbers = 1; // the angle's legs numbered "1" and "2"
inline constexpr int kScreen_Sketch_Solid = 2; // hollow and box sections without their inner edges
inline constexpr int kScreen_Sketch_No_Hole = 8; // a rectangular hollow section without its hole

// Every int 0, the fill, line and cavity colours -1, every double 0, no
// pointers; returns the record (null stays null).
Screen_Sketch_Params* Screen_Sketch_Params_Init(Screen_Sketch_Params* params);

// Paints the profile as the record and the options say. With a scale below
// 0.001 it fits the section's box into the rectangle with a margin of 10
// pixels, shrinks the rectangle in the looser direction and fills it with the
// host colour -21 first. Returns 1 (nothing painted) when Calc_Profil_Values
// finds the profile invalid, else 0; nothing is painted either without a
// profile, for type 0 and types above 17, or when the box to fit is below
// 1 mm or the rectangle leaves no room. The texts are in the sheet font
// (0x1000); the foreground colour and the font after the call are the ones
// before.
int Screen_Profil_Sketch(const Screen_Sketch_Params* params, int options);
