// What the section steps of the DIN connection sketch share with its frame:
// the weld values and profile values of one call, the outline of the shape
// (drawn and handed to the weld-group computation), and the small writers of
// the "#SHOWGRAFIC" block. Sketch coordinates are mm, x to the right, y down
// from the outer face of the upper flange.
#pragma once

#include "sketch/din_sketch_data.h"

#include <cstdio>

// The outline variant a section step chose; the screen drawing marks welds
// by it.
enum Din_Sketch_Variant : int {
    DIN_VARIANT_NONE = 0,
    DIN_VARIANT_I_PLAIN,
    DIN_VARIANT_I_NARROW,
    DIN_VARIANT_I_ROLLED,
    DIN_VARIANT_RHS_PLAIN,
    DIN_VARIANT_RHS_ROLLED,
    DIN_VARIANT_CHANNEL_PLAIN,
    DIN_VARIANT_CHANNEL_ROLLED,
    DIN_VARIANT_T_PLAIN,
    DIN_VARIANT_T_HALF_NARROW,
    DIN_VARIANT_T_HALF,
    DIN_VARIANT_T_ROLLED,
    DIN_VARIANT_ANGLE_PLAIN,
    DIN_VARIANT_ANGLE_ROLLED,
    DIN_VARIANT_TUBE,
    DIN_VARIANT_FLAT,
    DIN_VARIANT_ROUND,
};

struct Din_Sketch_Frame {
    FILE*                file;   // the file target, else none
    bool                 screen; // the screen target
    Din_Sketch_Data*     data;   // where the weld geometry goes
    const Din_Weld_Dims* dims;
    double               l[kDin_Welds + 1], a[kDin_Welds + 1]; // weld values of the sketch, mm
    double               clear_a, clear_b, t_class;            // p, q, k of the table, mm
    int                  half, narrow, from_table, all_round;
    double               x_l, x_r, h, c; // extents and end-plate margin, mm
    int                  variant;        // Din_Sketch_Variant
    int                  count;          // outline points handed on
    double               x[kDin_Max_Points], y[kDin_Max_Points];
    int                  points;  // outline points drawn (the flat bar draws 4 of its 49)
    int                  opening; // points of the opening of a hollow section or tube
    double               ox[kDin_Max_Points], oy[kDin_Max_Points];
    double               w_T; // band width and label distance of a T, mm
};

// The screen colours of the sketch, looked up once per run.
struct Din_Sketch_Colours {
    int background_2, section_fill, section_hatch, plate_lines, plate_fill, background, weld;
};

// Outline point i := (x, y); points n - 1 - j := (-x_j, y_j) for j < n/2,
// the right half mirroring the left.
inline void Din_Frame_Put(Din_Sketch_Frame& f, int i, double x, double y) {
    f.x[i] = x, f.y[i] = y;
}
inline void Din_Frame_Mirror(Din_Sketch_Frame& f, int n) {
    for (int j = 0; j < n / 2; ++j) Din_Frame_Put(f, n - 1 - j, -f.x[j], f.y[j]);
}

// True when weld i has l_i > 0.001 and a_i > 0.001 in the sketch's values.
bool Din_Frame_Weld_Present(const Din_Sketch_Frame& f, int weld);

// The section steps: shapes 1 to 3 (I, hollow section, channel) and 4 to 8
// (T, angle, tube, flat and round bar). Each sets the outline, the ranges,
// the weld lines and the weld count in frame.data and writes its commands
// to the file target.
void Din_Sketch_I_Hollow_Channel(Din_Sketch_Frame& f, int shape);
void Din_Sketch_T_Angle_Round(Din_Sketch_Frame& f, int shape);

// Writers of the block: a closed polygon ("18 n" and the points), a label
// (command 49 with the angle text as written), the weld range and line of a
// weld (x mirrored on storing).
void Din_Write_Polygon(FILE* file, int n, const double* x, const double* y);
void Din_Write_Label(FILE* file, const char* angle, double x, double y, const char* text);
void Din_Set_First(Din_Sketch_Data* data, int weld, int begin, int end);
void Din_Set_Second(Din_Sketch_Data* data, int weld, int begin, int end);
void Din_Set_Weld_Line(Din_Sketch_Data* data, int weld, double x1, double y1, double x2, double y2);

// The screen drawing of the frame's section into the rectangle (left, top)
// to (right, bottom), top already moved for mode 1: end plate, section,
// weld marks, the name text of mode 1 and the labels. A rectangle smaller
// than its margins leaves the background alone.
void Din_Sketch_Screen(const Din_Sketch_Frame& f, const Din_Sketch_Colours& colours, int left,
                       int top, int right, int bottom, int mode, const char* name);
