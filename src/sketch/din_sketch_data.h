// The DIN 18800 route's connection sketch and the record it shares with the
// route: the parameters the route sets before the sketch (working dimensions,
// throats and lengths, the all-round flag, the target) and the weld geometry
// the sketch leaves for the weld-group computation (weld lines in mm, the
// all-round outline in cm, which outline segments carry V_z and V_y). Weld
// numbers run 1 to 8: index 0 of the per-weld arrays is not used.
#pragma once

#include <cstdio>

inline constexpr int kDin_Welds = 8;       // weld positions 1 to 8
inline constexpr int kDin_Max_Lines = 20;  // single weld lines of the sketch
inline constexpr int kDin_Max_Points = 49; // points of the all-round outline
inline constexpr int kDin_Max_Errors = 30; // numbers of the error list

// The profile part of the route's working record that the sketch reads and
// DIN_Profile_Outline fills; the route's record (weld/din) extends it.
struct Din_Weld_Dims {
    double h, b, t_f, t_w, r;        // working dimensions, mm
    double girder_l[kDin_Welds + 1]; // E1 .. E8 of the weld positions, mm
};

// Where the sketch draws.
enum Din_Sketch_Target : int {
    DIN_SKETCH_NONE = 0,   // computes the geometry only
    DIN_SKETCH_FILE = 1,   // a graphic block into sk_stream
    DIN_SKETCH_SCREEN = 2, // the screen
};

struct Din_Sketch_Data {
    double sk_r, sk_t_w, sk_t_f, sk_b, sk_h; // working dimensions, mm
    int    sk_design_mode;                   // copy of the route's design_mode
    int    sk_all_round;                     // 1 one all-round weld
    int    sk_from_table;                    // 1 a rolled profile taken by name
    double sk_a[kDin_Welds + 1];             // throats of welds 1 .. 8, mm
    double sk_l[kDin_Welds + 1];             // lengths of welds 1 .. 8, mm
    char   sk_initial;                       // first letter of the profile name
    int    target;                           // Din_Sketch_Target
    FILE*  sk_stream;                        // the file of DIN_SKETCH_FILE, else none
    int    error_icon;                       // element id of the error icon, -1 none
    // The error and warning list: numbers in the order noted; errors_present
    // 1 once a number below 1000 (an error, not a warning) was noted.
    int error_count, errors_present;
    int error_numbers[kDin_Max_Errors];
    // Colour slots of the screen weld marks (DIN_Sketch_Colours_Init) and
    // the fill and hatch colours of Draw_Round_Section_Weld.
    int    colours_ready, colour_black, colour_grey, colour_cream, colour_red;
    int    round_fill, round_hatch;
    double S[kDin_Welds]; // E8, E7, .., E1: S[k] = E(8 - k), mm
    // Single weld lines 1 .. line_count at index 0 .. line_count - 1 (mm, y mirrored).
    int    line_count;
    double line_start_y[kDin_Max_Lines], line_start_z[kDin_Max_Lines];
    double line_end_y[kDin_Max_Lines], line_end_z[kDin_Max_Lines];
    // The all-round weld's outline, cm; the sketch zeroes the points after poly_count.
    int    poly_count;
    double poly_y[kDin_Max_Points], poly_z[kDin_Max_Points];
    // Per weld number the outline segments [from, to) along z (V_z) and along y
    // (V_y), named by their first point: from 0 with to > 0 segments 0 .. to - 1,
    // from > 0 with to 0 segments from .. last, both 0 none.
    int vz_from[kDin_Welds + 1], vz_to[kDin_Welds + 1];
    int vy_from[kDin_Welds + 1], vy_to[kDin_Welds + 1];
};

// The one record of the run.
extern Din_Sketch_Data Din_Sketch;

// Every field 0, no stream, the error icon -1.
void Din_Reset_Sketch_Data(Din_Sketch_Data* data);
// Clears the weld geometry: no lines, no outline points, no segment ranges.
void Din_Clear_Sketch_Geometry(Din_Sketch_Data* data);

// True when segment i of an outline of n points lies in the range [from, to).
bool Din_Segment_In_Range(int i, int n, int from, int to);

// The connection sketch of the DIN route for shape 1-8 (the route's shape
// + 1), from_table 1 for a rolled profile (name, at least 16 characters, is
// looked up and becomes its key): to the record's target, none drawing
// nothing, the file a "#SHOWGRAFIC" block into sk_stream, the screen into
// the box (l + ox, t + oy, r, b). Every call first clears the weld geometry,
// then exports the outline of the shape's section step. The number of
// outline points; 0 when the look-up failed, h or the width is not above 0,
// or the section step left no outline (nothing more is written then, and
// the geometry stays cleared).
int Draw_Weld_Connection_Sketch(Din_Weld_Dims* state, double l, double t, double r, double b,
                                int mode, double ox, double oy, int shape, int from_table,
                                char* name);
