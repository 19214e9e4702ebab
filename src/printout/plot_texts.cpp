#include "printout/plot_texts.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "host/layout/string_length.h"
#include "printout/fixed_numbers.h"
#include "printout/plot_file.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"

namespace {
constexpr int           kText_Size = 256; // 255 characters and the terminator
constexpr int           kAlign_Centred = 210;
constexpr unsigned char kMarkup = 0xCE;

Plot_Writer_State& S() {
    return Plot_State();
}

const char* Or_Empty(const char* text) {
    return text ? text : "";
}

// Formats into buffer, cutting what is longer than 255 characters.
void Format(char (&buffer)[kText_Size], const char* format, va_list ap) {
    if (!format || Format_Printed_Text(buffer, sizeof buffer, format, ap) < 0) buffer[0] = '\0';
}

double Plot_Angle_Deg() {
    return (S().drawing_angle + S().text_angle) * kDegrees_Per_Radian;
}

// " 14 angle 0" ahead of a turned text.
void Write_Turn() {
    Plot_Command(" 14 %lf 0\n", (S().text_angle - S().drawing_angle) * kDegrees_Per_Radian);
}

// A text at a point turned by the drawing angle, as code 3 (align < 0) or 10.
void Turned_Text(double x, double y, int align, int keypad, const char* text) {
    double tx, ty;
    Plot_Turn(x, y, &tx, &ty);
    Write_Turn();
    const double sx = tx * S().x_scale, sy = ty * S().y_scale;
    if (align < 0)
        Plot_Command(" 3 %lf %lf «%s»\n", sx, sy, text);
    else
        Plot_Command(" 10 %lf %lf %lf %lf %d «%s»\n", sx, sy, sx, sy, align, text);
    Plot_File_Text_Entity(text, keypad, tx, Plot_File_Y(ty), Plot_Angle_Deg(), kPlot_Angle_Value);
}

// A text at a point as given, as code 9 with the alignment.
void Plain_Text(double x, double y, int align, int keypad, Plot_Text_Angle_Form form,
                const char* text) {
    const double sx = x * S().x_scale, sy = y * S().y_scale;
    Plot_Command(" 9 %lf %lf %lf %lf %d «%s»\n", sx, sy, sx, sy, align, text);
    Plot_File_Text_Entity(text, keypad, x, Plot_File_Y(y), Plot_Angle_Deg(), form);
}

int Length(const char* text) {
    return static_cast<int>(strlen(Or_Empty(text)));
}

// A label cut at its first markup byte; what follows a backslash there (two
// characters or more) is its subscript, anything else is dropped.
struct Axis_Label {
    char* main = nullptr;
    char* subscript = nullptr;
    explicit Axis_Label(const char* text) : main(Counted_Strdup(Or_Empty(text))) {
        char* m = strchr(main, static_cast<char>(kMarkup));
        if (!m) return;
        *m = '\0';
        if (m[1] == '\\' && strlen(m + 2) >= 2) subscript = Counted_Strdup(m + 2);
    }
    ~Axis_Label() {
        Counted_Free_And_Null(&main);
        Counted_Free_And_Null(&subscript);
    }
    Axis_Label(const Axis_Label&) = delete;
    Axis_Label& operator=(const Axis_Label&) = delete;
    double      Width() const {
             return MT_String_Length(main) + 0.8 * (subscript ? MT_String_Length(subscript) : 0);
    }
};

// The point a label of an arrow from (sx, sy) to its tip (tx, ty) is
// centred on: beyond the tip in its direction.
void Axis_Label_Point(const Axis_Label& label, double sx, double sy, double tx, double ty, double L,
                      double u, double* ax, double* ay) {
    double dx = tx - sx, dy = ty - sy;
    if (Round_Decimals(std::fabs(dx), 2) > 0.0) dx /= L;
    if (Round_Decimals(std::fabs(dy), 2) > 0.0) dy /= L;
    const double W = label.Width();
    *ax = tx + (u / 2) * W * dx + u * dy;
    *ay = ty + u * dx + u * dy;
}

// The label of one arrow centred on (ax, ay).
void Axis_Arrow_Label(const Axis_Label& label, double ax, double ay, double u) {
    Plot_Command(" 7 %d\n", 0);
    if (!label.subscript) {
        Plot_Printf_Aligned(ax, ay, 4, 4, "%s", label.main);
        return;
    }
    Plot_Printf_Aligned(ax - u / 4, ay, 4, 1, "%s", label.main);
    Plot_Command(" 7 %d\n", 3);
    Plot_Printf_Aligned(ax, ay - u / 4, 4, 3, "%s", label.subscript);
}

} // namespace

int Plot_Side_Alignment(int vertical, int horizontal) {
    const int v = vertical == 0 ? 8 : vertical == 4 ? 16 : 32;
    const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
    return 0xC0 + v + h;
}

int Plot_Side_Keypad(int vertical, int horizontal) {
    const int row = vertical == 2 ? 7 : vertical == 4 ? 4 : vertical == 0 ? 1 : -1;
    const int col = horizontal == 3 ? 0 : horizontal == 4 ? 1 : horizontal == 1 ? 2 : -1;
    return (row < 0 || col < 0) ? 5 : row + col;
}

void Plot_Text_At_Angle(double x, double y, const char* text) {
    Turned_Text(x, y, -1, 7, Or_Empty(text));
}

void Plot_Text_Rotated_Centred(double x, double y, const char* text) {
    Turned_Text(x, y, kAlign_Centred, 5, Or_Empty(text));
}

void Plot_Printf_Rotated_Aligned(double x, double y, int vertical, int horizontal,
                                 const char* format, ...) {
    char    text[kText_Size];
    va_list ap;
    va_start(ap, format);
    Format(text, format, ap);
    va_end(ap);
    Turned_Text(x, y, Plot_Side_Alignment(vertical, horizontal),
                Plot_Side_Keypad(vertical, horizontal), text);
}

void Plot_Text(double x, double y, const char* text) {
    text = Or_Empty(text);
    Plot_Command(" 2 %lf %lf «%s»\n", x * S().x_scale, y * S().y_scale, text);
    Plot_File_Text_Entity(text, 7, x, Plot_File_Y(y), 0.0, kPlot_Angle_Zero);
}

void Plot_Text_Right(double x, double y, const char* text) {
    Plain_Text(x, y, 212, 6, kPlot_Angle_Zero, Or_Empty(text));
}

void Plot_Text_Centred(double x, double y, const char* text) {
    Plain_Text(x, y, kAlign_Centred, 5, kPlot_Angle_Zero, Or_Empty(text));
}

void Plot_Text_Vertical(double x, double y, const char* text) {
    Plain_Text(x, y, 466, 5, kPlot_Angle_Ninety, Or_Empty(text));
}

void Plot_Text_Top_Centred(double x, double y, const char* text) {
    Plain_Text(x, y, 226, 8, kPlot_Angle_Zero, Or_Empty(text));
}

void Plot_Text_Bottom_Centred(double x, double y, const char* text) {
    Plain_Text(x, y, 202, 2, kPlot_Angle_Zero, Or_Empty(text));
}

void Plot_Printf_Aligned(double x, double y, int vertical, int horizontal, const char* format,
                         ...) {
    char    text[kText_Size];
    va_list ap;
    va_start(ap, format);
    Format(text, format, ap);
    va_end(ap);
    Plain_Text(x, y, Plot_Side_Alignment(vertical, horizontal),
               Plot_Side_Keypad(vertical, horizontal), kPlot_Angle_Value, text);
}

void Plot_Boxed_Label(const char* text, double x, double y, double height, double scale) {
    const int    len = Length(text);
    const double e = 0.8 * height / scale;
    const double half_width = len < 2 ? e * len : e * 0.8 * len;
    Plot_Open_Group();
    Plot_Set_Fill_Pattern(0);
    Plot_Rectangle(x - half_width, y - e, x + half_width, y + e);
    Plot_Rectangle_Outline(x - half_width, y - e, x + half_width, y + e);
    Plot_Text_Rotated_Centred(x, y, text);
    Plot_Close_Group();
}

void Plot_Boxed_Label_Wide(double x, double y, double height, double scale, const char* text) {
    Plot_Command(" 4 %d\n", 2);
    Plot_Boxed_Label(text, x, y, height, scale);
}

void Plot_Printf_Boxed_Label(double x, double y, double height, double scale, const char* format,
                             ...) {
    char    text[kText_Size];
    va_list ap;
    va_start(ap, format);
    Format(text, format, ap);
    va_end(ap);
    Plot_Boxed_Label_Wide(x, y, height, scale, text);
}

void Plot_Boxed_Label_Sized(double x, double y, double height, const char* text) {
    Plot_Command(" 13 %lf\n", height);
    Plot_Boxed_Label(text, x, y, height, S().y_scale);
}

void Plot_Boxed_Number(double x, double y, double height, int number) {
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Plot_Boxed_Label_Sized(x, y, height, text);
}

void Plot_Circled_Label(double x, double y, double height, double scale, const char* text) {
    const int len = Length(text);
    double    d = len * (height / scale) * 1.52;
    if (len <= 1) d *= 1.5;
    Plot_Open_Group();
    Plot_Set_Dash_Pattern(0);
    Plot_Set_Fill_Pattern(0);
    Plot_Command(" 4 %d\n", 2);
    Plot_Filled_Circle(x, y, d);
    Plot_Arc(x, y, d, 0, 360);
    Plot_Text_Rotated_Centred(x, y, text);
    Plot_Close_Group();
}

void Plot_Printf_Circled_Label(double x, double y, double height, double scale, const char* format,
                               ...) {
    char    text[kText_Size];
    va_list ap;
    va_start(ap, format);
    Format(text, format, ap);
    va_end(ap);
    Plot_Circled_Label(x, y, height, scale, text);
}

void Plot_Circled_Number(double x, double y, double height, double scale, int number) {
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    Plot_Circled_Label(x, y, height, scale, text);
}

void Plot_Enable_Axis_Arrows(int flag) {
    S().axis_arrows = flag;
}

namespace {

// The two arrows in their own frames (shaft, then the head with the tip
// first), turned by the angle and moved to (x, y).
struct Axis_Arrow_Shapes {
    double ax[5], ay[5], bx[5], by[5];
    double L, u;
};

Axis_Arrow_Shapes Arrow_Shapes(double x, double y, double length, double angle, double scale) {
    Axis_Arrow_Shapes a;
    a.u = 0.18 / scale;
    a.L = length / scale;
    const double L = a.L, e = 0.2 * L, f = 0.1 * L;
    const double ax[5] = {0, L - f, L, L - e, L - e}, ay[5] = {0, 0, 0, f, -f};
    const double bx[5] = {0, 0, 0, -f, f}, by[5] = {0, L - f, L, L - e, L - e};
    for (int i = 0; i < 5; ++i) {
        a.ax[i] = ax[i], a.ay[i] = ay[i], a.bx[i] = bx[i], a.by[i] = by[i];
    }
    Unrotate_Point_Arrays(a.ax, a.ay, 5, x, y, angle, 1.0);
    Unrotate_Point_Arrays(a.bx, a.by, 5, x, y, angle, 1.0);
    return a;
}

void Draw_Arrow(const double* px, const double* py) {
    Plot_Line(px[0], py[0], px[1], py[1]);
    if (S().hatch_mode) Plot_Triangle(px + 2, py + 2);
}

} // namespace

Plot_Axis_Points Plot_Axis_Arrow_Points(double x, double y, const char* first_label,
                                        const char* second_label, double length, double angle,
                                        double scale) {
    const Axis_Label        first(first_label), second(second_label);
    const Axis_Arrow_Shapes a = Arrow_Shapes(x, y, length, angle, scale);
    Plot_Axis_Points        p;
    p.tip[0][0] = a.ax[2], p.tip[0][1] = a.ay[2];
    p.tip[1][0] = a.bx[2], p.tip[1][1] = a.by[2];
    Axis_Label_Point(first, a.ax[0], a.ay[0], a.ax[2], a.ay[2], a.L, a.u, &p.label[0][0],
                     &p.label[0][1]);
    Axis_Label_Point(second, a.bx[0], a.by[0], a.bx[2], a.by[2], a.L, a.u, &p.label[1][0],
                     &p.label[1][1]);
    return p;
}

void Plot_Axis_Arrows_Labels_At(double x, double y, const char* first_label,
                                const char* second_label, double length, double angle,
                                const double first_at[2], const double second_at[2]) {
    if (!S().axis_arrows) return;
    const Axis_Label first(first_label), second(second_label);
    Plot_Open_Group();
    Plot_Command(" 4 %d\n", 4);
    Plot_Set_Dash_Pattern(0);
    Plot_Set_Fill_Pattern(55);
    const Axis_Arrow_Shapes a = Arrow_Shapes(x, y, length, angle, S().largest_scale);
    Draw_Arrow(a.ax, a.ay);
    Axis_Arrow_Label(first, first_at[0], first_at[1], a.u);
    Draw_Arrow(a.bx, a.by);
    Axis_Arrow_Label(second, second_at[0], second_at[1], a.u);
    Plot_Close_Group();
}

void Plot_Axis_Arrows(double x, double y, const char* first_label, const char* second_label,
                      double length, double angle) {
    const Plot_Axis_Points p =
        Plot_Axis_Arrow_Points(x, y, first_label, second_label, length, angle, S().largest_scale);
    Plot_Axis_Arrows_Labels_At(x, y, first_label, second_label, length, angle, p.label[0],
                               p.label[1]);
}
