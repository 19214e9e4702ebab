// The printout sketch of the member's cross-section: a parametrised profile
// of one of the 18 types drawn to scale into a graphic block of the printout
// (and the plot file while one is open), filled and edged, with the plate
// joints and fillet welds of a welded profile, stiffeners and web plates of
// an I-like section on request, dimension lines, the axis cross and the marks
// of the centroid "S" and the shear centre "M". An imported section goes to
// the sketch of imported sections.
//
// Drawing units are millimetres of the section: x to the right, y from the
// top flange downward. The scale k is millimetres of the section per
// centimetre of paper.
#pragma once

#include <cstdio>

struct Profil;
struct Plate_Data;

// The parameters of one printout sketch, owned by the caller.
struct Print_Sketch_Params {
    double            x_ref;            // reference point (mm), used with a given scale
    double            y_ref;            //
    double            spare1, spare2;   // read by no sketch
    double            scale;            // mm per cm of paper; below 1e-8 the sketch chooses it
    int               fill_pen;         // pen of the section's fill; negative: no fill
    int               line_width;       // line-width code of the edges (" 4 %d")
    int               line_pen;         // pen of the edges and of the triangles' outlines
    int               mirror_y;         // mirrored about the horizontal through the reference point
    int               mirror_x;         // mirrored about the vertical through it
    const Profil*     profil;           // the section
    int               web_plates;       // 0 none, 1 on the left, 2 on both sides of the web
    const Plate_Data* web_plate;        // thickness and width (along the web) of the web plates
    int               web_plate_joint;  // 2 butt-joined, other values fillet-welded
    double            web_plate_throat; // throat a of the web plates' fillet welds (mm)
    int               stiffeners;       // 1 or more: a pair of stiffeners in the web panels
    const Plate_Data* stiffener_plate;  // thickness, width and length of the stiffeners
    double            stiffener_snip;   // corner snips; below -0.001 the corners follow the section
    int               stiffener_at_top; // a shortened stiffener hangs from the top flange
    double            rotation;         // degrees
};

// Every field 0; returns params (null stays null).
Print_Sketch_Params* Print_Sketch_Params_Clear(Print_Sketch_Params* params);

// Option bits of Print_Profil_Sketch.
inline constexpr int kSketch_L_Leg_Numbers = 1;  // the L's legs numbered "1" and "2"
inline constexpr int kSketch_Inner_Unedged = 2;  // inner contours are not edged
inline constexpr int kSketch_RHS_Outer_Only = 8; // hollow section solid, height and width only

// Draws the sketch and returns the scale used (mm per cm): the record's
// scale when it is 1e-8 or more, else the chosen one. With a given scale the
// sketch adds one group to the graphic block the drawing writer has open, at
// the record's reference point, turned by the record's rotation (a turned
// sketch has no dimensions and no axes). Otherwise it begins its own block in
// file, sized for the section (16 cm wide, the sketch height high), ends it
// with " -1" and moves the printout's position up by 0.5 cm.
// Axis mode: 0 none; 1 axis cross with 0.5 cm arrows labelled "z" and "y"
// ("y" and "z" for the L); 2 unlabelled 1 cm arrows; 3 a dot at the
// centroid; from 1 on the marks "S" and "M" (M only when the shear centre
// lies more than 0.1 mm from the centroid). Marks of values the profile could
// not compute are left out. dimensions != 0 draws dimension lines and leaves
// margins for them. Nothing is drawn and the record's scale comes back for
// type 0 and types above 17, without a file when the scale must be chosen, or
// for an extent below 1 mm. The record is not changed.
double Print_Profil_Sketch(const Print_Sketch_Params* params, FILE* file, int option_bits,
                           int axis_mode, int dimensions);

// The marks of the centroid and the shear centre and the texts beside them
// (the axis labels, "S" and "M") where Print_Profil_Sketch with the same
// record and arguments puts them, in its drawing units (a sketch in its own
// block: millimetres with the section's box from (0, 0)), so that a drawing
// over the sketch can keep clear of them.
struct Profil_Sketch_Text {
    double x = 0, y = 0;                 // its point
    int    vertical = 4, horizontal = 4; // side codes of Plot_Printf_Aligned
    char   text[4] = "";
};
struct Profil_Sketch_Marks {
    double             k = 0;            // the scale, mm per cm; 0: the sketch draws nothing
    bool               centroid = false; // the centroid's dot at (cx, cy)
    double             cx = 0, cy = 0;
    bool               shear_centre = false; // the shear centre's dot at (mx, my)
    double             mx = 0, my = 0;
    int                count = 0; // used entries of text
    Profil_Sketch_Text text[4];
};
Profil_Sketch_Marks Profil_Sketch_Mark_Places(const Print_Sketch_Params* params, int option_bits,
                                              int axis_mode, int dimensions);

// The second pass of an all-round weld: the section's outer contour drawn
// once more as thick as the weld, with the joint lines and triangles of a
// welded profile: the record with no fill, line width trunc(throat + 0.01)
// and the weld_pen for weld type 0 (fillet weld), the weld_other_pen for
// every other type; option bits 2, no axes, no dimensions.
double Print_Profil_Sketch_Weld_Pass(const Print_Sketch_Params* params, FILE* file, double throat,
                                     int weld_type);

// The state a printout sketch's graphic block starts in: the plot commands
// " 8 6", " 7 9", " 4 1" and the solid dash pattern, dimension mode 8.
void Sketch_Block_Start_State(FILE* file);
// Ends a sketch's own graphic block with " -1" and moves the printout's
// position up by 0.5 cm.
void Sketch_End_Own_Block(FILE* file);
