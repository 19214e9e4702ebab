#include "printout/plot_state.h"

#include "printout/plot_dash.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "base/colour_hls.h"
#include "base/message.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/tools.h"
#include "printout/fixed_numbers.h"
#include "printout/printout_seams.h"

namespace {

Plot_Writer_State g_plot;

// The turned corners' extent along one axis, keeping the box's orientation:
// lo and hi as the caller gave them (hi > lo: rising) become the smallest and
// largest turned value, or the other way round. Ties go to the first corner.
void Extent_Keeping_Order(const double* values, double* lo, double* hi) {
    const double smallest = values[Index_Of_Min_Max(4, values, 0)];
    const double largest = values[Index_Of_Min_Max(4, values, 1)];
    if (*hi > *lo) {
        *lo = smallest;
        *hi = largest;
    } else {
        *lo = largest;
        *hi = smallest;
    }
}

void Write_Caption_Group(FILE* file, const Plot_Captions& c, int first) {
    int present[3];
    for (int i = 0; i < 3; ++i) present[i] = c.text[first + i][0] != '\0' ? 1 : 0;
    Fprintf_If_File(file, " %d %d %d\n", present[0], present[1], present[2]);
    for (int i = 0; i < 3; ++i)
        if (present[i]) Fprintf_If_File(file, " %.79s\n", c.text[first + i]);
}

// Writes the colour command (50 fill, 51 line) of rgb at the lightness, in
// colour mode only.
void Write_Colour(int command, const int32_t* rgb, double lightness) {
    if (!g_plot.colour_mode) return;
    int r, g, b;
    Plot_Change_Lightness(rgb[0], rgb[1], rgb[2], lightness, &r, &g, &b);
    Plot_Command("%d %d %d %d\n", command, r, g, b);
}

void Write_Fill_Colour() {
    Write_Colour(50, g_plot.fill_rgb, g_plot.fill_lightness);
}

void Write_Line_Colour() {
    Write_Colour(51, g_plot.line_rgb, g_plot.line_lightness);
}

void Store_RGB(int32_t* rgb, int r, int g, int b) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

int Colour_Index(int32_t packed, double factor_percent) {
    int r, g, b, lr, lg, lb;
    Plot_Unpack_RGB(packed, &r, &g, &b);
    Plot_Change_Lightness(r, g, b, factor_percent, &lr, &lg, &lb);
    return Printout_Nearest_Screen_Colour(lr, lg, lb);
}

} // namespace

Plot_Writer_State& Plot_State() {
    return g_plot;
}

void Plot_Reset_State() {
    g_plot = Plot_Writer_State{};
}

void Plot_Begin_Grafic(FILE* file, double x1, double y1, double x2, double y2, double sx, double sy,
                       double angle, const Plot_Captions* captions) {
    Plot_Writer_State& p = g_plot;
    p.stagger_state = 0;
    p.target = file;
    p.x_scale = sx;
    p.y_scale = sy;
    p.drawing_angle = angle;
    p.largest_scale = std::max(sx, sy);
    p.text_angle = 0.0;

    if (Round_Decimals(std::fabs(angle), 3) > 0.0) {
        double cx[4] = {x1, x2, x2, x1}, cy[4] = {y1, y1, y2, y2};
        Rotate_Point_Arrays(cx, cy, 4, 0.0, 0.0, angle, 1.0);
        Extent_Keeping_Order(cx, &x1, &x2);
        Extent_Keeping_Order(cy, &y1, &y2);
    }

    p.mirror_sum = y1 + y2;
    p.mirror_mode = (y1 >= y2) ? 2 : 0;
    if (x2 > x1) {
        p.x_direction = 1;
        p.orientation_sign = (y2 > y1) ? 1.0 : -1.0;
        p.y_downward = (y2 > y1) ? 0 : 1;
    } else {
        p.x_direction = 3;
        p.orientation_sign = (y2 > y1) ? -1.0 : 1.0;
        p.y_downward = (y2 > y1) ? 0 : 1;
    }

    if (captions) {
        Fprintf_If_File(file, "#SHOWGRAFIC\n");
        Write_Caption_Group(file, *captions, 0);
        Write_Caption_Group(file, *captions, 3);
    } else {
        Fprintf_If_File(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    }
    Fprintf_If_File(file, "%d\n", -1);
    Fprintf_If_File(file, "%lf %lf %lf %lf\n", x1 * sx, x2 * sx, y1 * sy, y2 * sy);
}

void Plot_Begin_Grafic_Isotropic(FILE* file, double x1, double y1, double x2, double y2,
                                 double scale, double angle, const Plot_Captions* captions) {
    Plot_Begin_Grafic(file, x1, y1, x2, y2, scale, scale, angle, captions);
}

void Plot_Redirect(FILE* file) {
    g_plot.remembered_target = g_plot.target;
    g_plot.target = file;
}

void Plot_Restore_Target() {
    g_plot.target = g_plot.remembered_target;
}

void Plot_Reset_Bounds() {
    g_plot.xmin = g_plot.ymin = 1e100;
    g_plot.xmax = g_plot.ymax = -1e100;
}

void Plot_Get_Bounds(double* xmin, double* ymin, double* xmax, double* ymax) {
    if (xmin) *xmin = g_plot.xmin;
    if (ymin) *ymin = g_plot.ymin;
    if (xmax) *xmax = g_plot.xmax;
    if (ymax) *ymax = g_plot.ymax;
}

void Plot_To_User_Units(double length, double* x, double* y) {
    if (x) *x = length / g_plot.x_scale;
    if (y) *y = length / g_plot.y_scale;
}

void Plot_Transform_Point(double x, double y, double* sheet_x, double* sheet_y) {
    double tx, ty;
    Plot_Turn(x, y, &tx, &ty);
    if (sheet_x) *sheet_x = tx * g_plot.x_scale;
    if (sheet_y) *sheet_y = ty * g_plot.y_scale;
}

void Plot_Set_Text_Angle(double angle) {
    double a = angle * g_plot.orientation_sign;
    while (a > kTwoPi) a -= kTwoPi;
    g_plot.text_angle = a;
}

double Plot_Text_Angle() {
    return g_plot.text_angle;
}

int Plot_Check_Scale(double width, double height, double drawing_width, double drawing_height,
                     int n, const double* scales) {
    const double m = std::min(width / drawing_width, height / drawing_height);
    for (int i = 0; scales && i < n; ++i)
        if (m > 1.0 / scales[i]) return i;
    Msg_Set_Mode(MSG_MODE_HOST);
    Msg_Printf("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                     "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}

void ZOZ_Set_Output_Level(int n) {
    g_plot.output_style = n;
}

int ZOZ_Output_Style() {
    return g_plot.output_style;
}

void Plot_Open_Group() {
    Plot_Command(" 30\n");
    if (g_plot.colour_mode) Plot_Command(" 52\n");
    if (g_plot.plot_file) {
        g_plot.saved_pen = g_plot.pen;
        g_plot.saved_filling = g_plot.filling;
        g_plot.saved_line_type = g_plot.line_type;
        g_plot.saved_font = g_plot.font;
    }
    g_plot.saved_text_angle = g_plot.text_angle;
    g_plot.saved_drawing_angle = g_plot.drawing_angle;
}

void Plot_Close_Group() {
    Plot_Command(" 31\n");
    if (g_plot.colour_mode) Plot_Command(" 53\n");
    if (g_plot.plot_file) {
        g_plot.pen = g_plot.saved_pen;
        g_plot.filling = g_plot.saved_filling;
        g_plot.line_type = g_plot.saved_line_type;
        g_plot.font = g_plot.saved_font;
    }
    g_plot.text_angle = g_plot.saved_text_angle;
    g_plot.drawing_angle = g_plot.saved_drawing_angle;
}

void Plot_Set_Hatch_Mode(int flag) {
    g_plot.hatch_mode = flag;
}

void Plot_Set_Fill_Pattern(int n) {
    Plot_Command(" 20  %d\n", g_plot.hatch_mode ? n : 0);
}

void Plot_Set_Colour_Mode(int flag) {
    g_plot.colour_mode = flag;
}

int Plot_Colour_Mode() {
    return g_plot.colour_mode;
}

void Plot_Set_Dash_Pattern(int kind) {
    switch (kind) {
    case 1: Plot_Set_Dash_Lengths(2, "0.1 0.1"); break;
    case 2: Plot_Set_Dash_Lengths(2, "0.03 0.05"); break;
    case 3: Plot_Set_Dash_Lengths(4, "0.28 0.05 0.04 0.05"); break;
    case 4: Plot_Set_Dash_Lengths(2, "0.01 0.28"); break;
    default: Plot_Set_Dash_Lengths(0, " "); break;
    }
}

int32_t Plot_Pack_RGB(int r, int g, int b) {
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    return r | g << 8 | b << 16;
}

void Plot_Unpack_RGB(int32_t packed, int* r, int* g, int* b) {
    if (r) *r = packed & 0xFF;
    if (g) *g = (packed >> 8) & 0xFF;
    if (b) *b = (packed >> 16) & 0xFF;
}

void Plot_Change_Lightness(int r, int g, int b, double percent, int* out_r, int* out_g,
                           int* out_b) {
    Lighten_RGB(&r, &g, &b, percent);
    *out_r = r;
    *out_g = g;
    *out_b = b;
}

void Plot_Set_Colour_RGB(int r, int g, int b) {
    Store_RGB(g_plot.fill_rgb, r, g, b);
    Write_Fill_Colour();
}

void Plot_Set_Fill_Colour_Packed(int32_t packed) {
    int r, g, b;
    Plot_Unpack_RGB(packed, &r, &g, &b);
    Plot_Set_Colour_RGB(r, g, b);
}

void Plot_Set_Fill_Lightness(double percent) {
    g_plot.fill_lightness = percent;
    Write_Fill_Colour();
}

void Plot_Set_Line_Colour_RGB(int r, int g, int b) {
    Store_RGB(g_plot.line_rgb, r, g, b);
    Write_Line_Colour();
}

void Plot_Set_Line_Colour_Packed(int32_t packed) {
    int r, g, b;
    Plot_Unpack_RGB(packed, &r, &g, &b);
    Plot_Set_Line_Colour_RGB(r, g, b);
}

void Plot_Set_Line_Lightness(double percent) {
    g_plot.line_lightness = percent;
    Write_Line_Colour();
}

int Plot_Lighter_Colour_Index(int32_t packed, double percent) {
    return Colour_Index(packed, percent);
}

int Plot_Darker_Colour_Index(int32_t packed, double percent) {
    return Colour_Index(packed, -percent);
}

void Plot_Colour_Bracket_Prefix() {
    if (g_plot.colour_mode) Plot_Command("61\n");
}

void Plot_Colour_Bracket_Open() {
    if (g_plot.colour_mode) Plot_Command("59\n");
}

void Plot_Colour_Bracket_Close() {
    if (g_plot.colour_mode) Plot_Command("60\n");
}

void Plot_Colour_Bracket(int value, int pattern) {
    if (!g_plot.colour_mode) return;
    g_plot.colour_bracket_value = value;
    if (!g_plot.hatch_mode) {
        Plot_Command("20 0\n");
        return;
    }
    Plot_Command("61\n");
    Plot_Command("62 %d\n", value);
    Plot_Command("59\n");
    Plot_Set_Fill_Pattern(pattern);
    Plot_Command("60\n");
}

void Plot_Command(const char* format, ...) {
    if (!g_plot.target || !format) return;
    if (!strchr(format, '%')) {
        fputs(format, g_plot.target); // a fixed command: no formatting
        return;
    }
    va_list ap;
    va_start(ap, format);
    vfprintf(g_plot.target, format, ap);
    va_end(ap);
}

void Plot_Numbers(const double* values, int n) {
    if (g_plot.target) Write_Fixed_List(g_plot.target, values, n);
}

void Plot_Turn(double x, double y, double* tx, double* ty) {
    // Rotate_Point_Arrays about the origin at scale 1, with the sine and
    // cosine of the drawing angle kept while the angle stays (compared
    // bitwise: -0 and NaN angles are angles of their own).
    static uint64_t angle_bits = 0; // +0: sine 0, cosine 1
    static double   s = 0.0, c = 1.0;
    uint64_t        bits;
    std::memcpy(&bits, &g_plot.drawing_angle, sizeof bits);
    if (bits != angle_bits) {
        angle_bits = bits;
        s = std::sin(g_plot.drawing_angle);
        c = std::cos(g_plot.drawing_angle);
    }
    *tx = x * c + y * s;
    *ty = (0.0 - x) * s + y * c;
}

double Plot_File_Y(double turned_y) {
    return g_plot.mirror_mode == 2 ? g_plot.mirror_sum - turned_y : turned_y;
}

void Plot_Grow_Bounds(double x, double y) {
    g_plot.xmin = std::min(g_plot.xmin, x);
    g_plot.ymin = std::min(g_plot.ymin, y);
    g_plot.xmax = std::max(g_plot.xmax, x);
    g_plot.ymax = std::max(g_plot.ymax, y);
}
