#include "printout/plot_texts.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "host/layout/string_length.h"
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
    if (!format || vsnprintf(buffer, sizeof buffer, format, ap) < 0) buffer[0] = '\0';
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

// The label of one arrow, placed beyond its tip in its direction.
void Axis_Arrow_Label(const Axis_Label& label, double sx, double sy, double tx, double ty, double L,
                      double u) {
    double dx = tx - sx, dy = ty - sy;
    if (Round_Decimals(std::fabs(dx), 2) > 0.0) dx /= L;
    if (Round_Decimals(std::fabs(dy), 2) > 0.0) dy /= L;
    const double W = label.Width();
    const double ax = tx + (u / 2) * W * dx + u * dy, ay = ty + u * dx + u * dy;
    Plot_Command(" 7 %d\n", 0);
    if (!label.subscript) {
        Plot_Printf_Aligned(ax, ay, 4, 4, "%s", label.main);
        return;
    }
    Plot_Printf_Aligned(ax - u / 4, ay, 4, 1, "%s", label.main);
    Plot_Command(" 7 %d\n", 3);
    Plot_Printf_Aligned(ax, ay - u / 4, 4, 3, "%s", label.subscript);
}

// One arrow given in its own frame (shaft, then the head), turned by the angle
// and moved to (x, y).
void Axis_Arrow(double x, double y, double angle, double* px, double* py) {
    Unrotate_Point_Arrays(px, py, 5, x, y, angle, 1.0);
    Plot_Line(px[0], py[0], px[1], py[1]);
    if (S().hatch_mode) Plot_Triangle(px + 2, py + 2);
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

void Plot_Axis_Arrows(double x, double y, const char* first_label, const char* second_label,
                      double length, double angle) {
    if (!S().axis_arrows) return;
    const Axis_Label first(first_label), second(second_label);
    Plot_Open_Group();
    Plot_Command(" 4 %d\n", 4);
    Plot_Set_Dash_Pattern(0);
    Plot_Set_Fill_Pattern(55);
    const double u = 0.18 / S().largest_scale, L = length / S().largest_scale;
    const double e = 0.2 * L, f = 0.1 * L;

    // Shaft from the start, then the head triangle with the tip first.
    double ax[5] = {0, L - f, L, L - e, L - e}, ay[5] = {0, 0, 0, f, -f};
    Axis_Arrow(x, y, angle, ax, ay);
    Axis_Arrow_Label(first, ax[0], ay[0], ax[2], ay[2], L, u);

    double bx[5] = {0, 0, 0, -f, f}, by[5] = {0, L - f, L, L - e, L - e};
    Axis_Arrow(x, y, angle, bx, by);
    Axis_Arrow_Label(second, bx[0], by[0], bx[2], by[2], L, u);
    Plot_Close_Group();
}
