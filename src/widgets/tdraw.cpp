#include "widgets/tdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "base/colour_hls.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "views/screen_utils.h"

namespace {

Tdraw_State g_tdraw;

const Tdraw_Px_Calls  kHost_Px = {pxLine, pxTkLn, pxSLn, pxFill, pxRect, pxDot, pxText, pxGBTt};
const Tdraw_Px_Calls* g_px = &kHost_Px;

bool Finite(double v) {
    return std::isfinite(v);
}

// The world point as a pixel; false when either coordinate has none.
bool To_Pixel(double x, double y, int* px, int* py) {
    Tdraw_Transform_Point(&x, &y);
    int X, Y;
    if (!Tdraw_Pixel(x, &X)) return false;
    if (!Tdraw_Pixel(y, &Y)) return false;
    *px = X;
    *py = Y;
    return true;
}

// The thick-line rule on two pixel points.
void Pixel_Line(int x1, int y1, int x2, int y2) {
    const int t = g_tdraw.thickness;
    if (t <= 0) return;
    if (t == 1) {
        g_px->line(x1, y1, x2, y2);
        return;
    }
    if (t > 3 || g_tdraw.style == 0) {
        g_px->thick_line(x1, y1, x2, y2, t);
        return;
    }
    static const int kOffsets2[] = {1, 0};
    static const int kOffsets3[] = {1, 0, -1};
    const int*       offsets = t == 2 ? kOffsets2 : kOffsets3;
    const bool       along_y = (x2 - x1) > (y2 - y1);
    for (int i = 0; i < t; ++i) {
        const int k = offsets[i];
        g_px->line_style(g_tdraw.style);
        if (along_y)
            g_px->line(x1, y1 + k, x2, y2 + k);
        else
            g_px->line(x1 + k, y1, x2 + k, y2);
    }
}

void World_Lines(int n, const double* x, const double* y, bool closed) {
    for (int i = 0; i + 1 < n; ++i) Tdraw_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (closed && n > 1) Tdraw_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

// Fills the world polygon; nothing when a point has no pixel.
void World_Fill(int n, const double* x, const double* y) {
    if (n < 3) return;
    std::vector<int> xs(n), ys(n);
    for (int i = 0; i < n; ++i)
        if (!To_Pixel(x[i], y[i], &xs[i], &ys[i])) return;
    g_px->fill(n, xs.data(), ys.data());
}

void Circle_Points(double cx, double cy, double r, double* x, double* y) {
    for (int k = 0; k < 72; ++k) {
        const double a = k * 5.0 * kPi / 180.0;
        x[k] = cx + r * std::cos(a);
        y[k] = cy + r * std::sin(a);
    }
}

void Pixel_Rect(double x1, double y1, double x2, double y2) {
    int X1, Y1, X2, Y2;
    if (!To_Pixel(x1, y1, &X1, &Y1) || !To_Pixel(x2, y2, &X2, &Y2)) return;
    g_px->rect(X1, Y1, X2, Y2);
}

int Text_Len(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// Text extent of pxQGTX: the width in box[2] - box[0].
double Graphic_Text_Width(const char* text) {
    int box[4] = {0, 0, 0, 0};
    pxOrnt(0.0, 0);
    pxQGTX(text, Text_Len(text), box);
    return box[2] - box[0];
}

} // namespace

Tdraw_State& Tdraw_Current_State() {
    return g_tdraw;
}

void Tdraw_Reset() {
    g_tdraw = Tdraw_State{};
    g_px = &kHost_Px;
}

void Tdraw_Set_Px_Calls(const Tdraw_Px_Calls* calls) {
    g_px = calls ? calls : &kHost_Px;
}

bool Tdraw_Pixel(double value, int* pixel) {
    if (!Finite(value)) return false;
    const double r = value >= 0.0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return false;
    *pixel = static_cast<int>(r);
    return true;
}

int Tdraw_Set_Transform(double x0, double y0, double angle, double scale_x, double scale_y) {
    if (!Finite(x0) || !Finite(y0) || !Finite(angle) || !Finite(scale_x) || !Finite(scale_y))
        return -1;
    if (scale_x == 0.0 || scale_y == 0.0) return -1;
    g_tdraw.x0 = x0;
    g_tdraw.y0 = y0;
    g_tdraw.angle = angle;
    g_tdraw.scale_x = scale_x;
    g_tdraw.scale_y = scale_y;
    return 0;
}

void Tdraw_Transform_Point(double* x, double* y) {
    const double c = std::cos(g_tdraw.angle), s = std::sin(g_tdraw.angle);
    const double dx = *x - g_tdraw.x0, dy = *y - g_tdraw.y0;
    *x = (dx * c + dy * s) * g_tdraw.scale_x;
    *y = (-dx * s + dy * c) * g_tdraw.scale_y;
}

void Tdraw_Transform_Point_Or_Axis(double* x, double* y) {
    if (x && y)
        Tdraw_Transform_Point(x, y);
    else if (x)
        *x *= g_tdraw.scale_x;
    else if (y)
        *y *= g_tdraw.scale_y;
}

void Tdraw_Inverse_Transform(double* x, double* y) {
    const double c = std::cos(g_tdraw.angle), s = std::sin(g_tdraw.angle);
    const double u = *x / g_tdraw.scale_x, v = *y / g_tdraw.scale_y;
    *x = g_tdraw.x0 + u * c - v * s;
    *y = g_tdraw.y0 + u * s + v * c;
}

double Tdraw_Scale_X() {
    return g_tdraw.scale_x;
}

double Tdraw_Scale_Y() {
    return g_tdraw.scale_y;
}

double Tdraw_Screen_Distance(double x1, double y1, double x2, double y2) {
    Tdraw_Transform_Point(&x1, &y1);
    Tdraw_Transform_Point(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Tdraw_Set_Line_Thickness(int thickness) {
    g_tdraw.thickness = thickness;
}

void Tdraw_Set_Line_Style(int style) {
    g_tdraw.style = style;
    g_px->line_style(style);
}

int Tdraw_Line_Style() {
    return g_tdraw.style;
}

void Tdraw_Line(double x1, double y1, double x2, double y2) {
    int X1, Y1, X2, Y2;
    if (!To_Pixel(x1, y1, &X1, &Y1) || !To_Pixel(x2, y2, &X2, &Y2)) return;
    Pixel_Line(X1, Y1, X2, Y2);
}

void Tdraw_Dot(double x, double y) {
    int r;
    if (!Tdraw_Pixel(g_tdraw.thickness / 2.0, &r)) return;
    int X, Y;
    if (!To_Pixel(x, y, &X, &Y)) return;
    if (r <= 1) {
        g_px->dot(X, Y);
        return;
    }
    int xs[72], ys[72];
    for (int k = 0; k < 72; ++k) {
        const double a = k * 5.0 * kPi / 180.0;
        if (!Tdraw_Pixel(X + r * std::cos(a), &xs[k]) || !Tdraw_Pixel(Y + r * std::sin(a), &ys[k]))
            return;
    }
    g_px->fill(72, xs, ys);
}

void Tdraw_Rectangle(double x1, double y1, double x2, double y2) {
    const double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
    World_Lines(4, x, y, true);
}

void Tdraw_Centered_Rectangle(double cx, double cy, double w, double h) {
    Tdraw_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Tdraw_Fill_Rectangle(double x1, double y1, double x2, double y2) {
    Pixel_Rect(x1, y1, x2, y2);
}

void Tdraw_Fill_Centered_Rectangle(double cx, double cy, double w, double h) {
    Pixel_Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Tdraw_Erase_Rectangle(double x1, double y1, double x2, double y2) {
    const int colour = pxQFgc(nullptr);
    pxFgc(-1);
    Pixel_Rect(x1, y1, x2, y2);
    pxFgc(colour);
}

void Tdraw_Circle(double cx, double cy, double r) {
    double x[72], y[72];
    Circle_Points(cx, cy, r, x, y);
    World_Lines(72, x, y, true);
}

void Tdraw_Fill_Circle(double cx, double cy, double r) {
    double x[72], y[72];
    Circle_Points(cx, cy, r, x, y);
    World_Fill(72, x, y);
}

void Tdraw_Polygon(int n, const double* x, const double* y) {
    if (n < 2 || !x || !y) return;
    World_Lines(n, x, y, true);
}

void Tdraw_Fill_Polygon(int n, const double* x, const double* y) {
    if (!x || !y) return;
    World_Fill(n, x, y);
}

void Tdraw_Fill_Band(double x1, double y1, double x2, double y2, double width,
                     const unsigned int* pattern) {
    const double dx = x2 - x1;
    double       c = 6.123233995736766e-17, s = 1.0;
    if (std::fabs(dx) >= 1e-5) {
        const double a = std::atan((y2 - y1) / dx);
        c = std::cos(a);
        s = std::sin(a);
    }
    const double h = width / 2;
    const double x[4] = {x1 - s * h, x2 - s * h, x2 + s * h, x1 + s * h};
    const double y[4] = {y1 + c * h, y2 + c * h, y2 - c * h, y1 - c * h};
    if (pattern) pxSUFA(pattern);
    World_Fill(4, x, y);
    if (pattern) pxSFA(0);
}

void Tdraw_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                 int filled) {
    const double d = std::hypot(x2 - x1, y2 - y1);
    const double L = std::min(head_length, d);
    const double W = std::min(head_width, L);
    const double phi = Line_Direction_Angle(x1, y1, x2, y2);
    // Turned so that the shaft lies along x, the barbs sit L back from the tip.
    double tx[1] = {x2}, ty[1] = {y2};
    Rotate_Point_Arrays(tx, ty, 1, 0.0, 0.0, phi, 1.0);
    double bx[2] = {tx[0] - L, tx[0] - L}, by[2] = {ty[0] + W / 2, ty[0] - W / 2};
    Unrotate_Point_Arrays(bx, by, 2, 0.0, 0.0, phi, 1.0);
    Tdraw_Line(x1, y1, x2, y2);
    if (filled == 1) {
        const double x[3] = {x2, bx[0], bx[1]}, y[3] = {y2, by[0], by[1]};
        World_Fill(3, x, y);
    } else {
        Tdraw_Line(bx[0], by[0], x2, y2);
        Tdraw_Line(bx[1], by[1], x2, y2);
    }
}

void Tdraw_Axis_Cross(double x0, double y0, const char* label_x, const char* label_y,
                      double length_x, double length_y, double angle, double scale) {
    if (!Finite(scale) || scale == 0.0) return;
    const double k = 1.0 / scale;
    const double head = 10.0 * k, head_width = 0.8 * head;
    double       px[1] = {length_x * k}, py[1] = {length_y * k};
    Unrotate_Point_Arrays(px, py, 1, 0.0, 0.0, angle, 1.0);
    const double p1x = x0 + px[0], p1y = y0 + py[0];
    Tdraw_Arrow(x0, y0, p1x, y0, head, head_width, 1);
    Tdraw_Arrow(x0, y0, x0, p1y, head, head_width, 1);
    Pop_RFont(4096);
    int X, Y;
    if (label_y && To_Pixel(x0 + 0.6 * head, p1y, &X, &Y))
        g_px->text(X, Y, label_y, Text_Len(label_y));
    if (label_x && To_Pixel(p1x, y0 - 0.6 * head, &X, &Y))
        g_px->text(X, Y, label_x, Text_Len(label_x));
    Push_RFont();
}

void Tdraw_Axis_Cross_2(double x0, double y0, const char* label_x, const char* label_y, int, int,
                        double length_x, double length_y, double angle, double scale) {
    Tdraw_Axis_Cross(x0, y0, label_x, label_y, length_x, length_y, angle, scale);
}

void Tdraw_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text1,
                     const char* text2, double offset) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12);
    double     tw = 0.0;
    const bool show1 = text1 && text1[0];
    const bool show2 = text2 && text2[0];
    if (text1) tw += Graphic_Text_Width(text1);
    pxChH(8.4);
    if (text2) tw += Graphic_Text_Width(text2);
    // Modes 0 and 1 measure along a screen axis: the other coordinate is carried along.
    if (mode == 0) {
        double aux = 0.0;
        Tdraw_Inverse_Transform(&aux, &y1);
        Tdraw_Inverse_Transform(&aux, &y2);
    } else if (mode == 1) {
        double aux = 0.0;
        Tdraw_Inverse_Transform(&x1, &aux);
        Tdraw_Inverse_Transform(&x2, &aux);
    }
    const double phi = Line_Direction_Angle(x1, y1, x2, y2);
    double       px[2] = {x1, x2}, py[2] = {y1, y2};
    Rotate_Point_Arrays(px, py, 2, 0.0, 0.0, phi, 1.0);
    const double a = px[0], b = px[1], ya = py[0], yb = py[1];
    const double sx = std::fabs(g_tdraw.scale_x), sy = std::fabs(g_tdraw.scale_y);
    const double e = 5.0 / sx, o = offset / sy, g = (b - a >= 0.0) ? 1.0 : -1.0, es = g * e;
    double       qx[10] = {a, b, a, a - es, a, b, b + es, b, (a + b) / 2, 0.0};
    double       qy[10] = {ya, yb, ya - e, ya, ya + o, yb - e, yb, yb + o, ya + 10.0 / sy, 0.0};
    qx[9] = qx[8] - g * (tw / 2) / sx;
    qy[9] = qy[8] + g * o / 2;
    Unrotate_Point_Arrays(qx, qy, 10, 0.0, 0.0, phi, 1.0);
    int X[10], Y[10];
    for (int i = 0; i < 10; ++i)
        if (!To_Pixel(qx[i], qy[i], &X[i], &Y[i])) return;
    Pixel_Line(X[3], Y[3], X[6], Y[6]);
    Pixel_Line(X[2], Y[2], X[4], Y[4]);
    Pixel_Line(X[5], Y[5], X[7], Y[7]);
    pxOrnt(kPi - phi, 0);
    pxChH(12);
    if (show1) g_px->graphic_text(X[8], Y[8], text1, Text_Len(text1), 210);
    pxChH(8.4);
    if (show2) g_px->graphic_text(X[9], Y[9], text2, Text_Len(text2), 210);
    pxOrnt(0.0, 0);
}

bool Tdraw_Length_Texts(double length, char text1[32], char text2[4]) {
    text1[0] = text2[0] = '\0';
    if (!Finite(length)) return false;
    const double l = Round_Decimals(length, 3);
    if (l < 0.01 || l > 1e12) return false;
    const double m = 100.0 * l;
    const long   o = static_cast<long>(m + 0.0001);
    const double f = Round_Decimals(m - static_cast<double>(o), 2);
    const bool   half = f >= 0.25 && f < 0.74999;
    if (l < 1.0) {
        if (half)
            std::snprintf(text1, 32, "%ld", o);
        else
            std::snprintf(text1, 32, "%.0f", m);
    } else {
        const double t = Round_Decimals(m - 0.75 - static_cast<double>(o), 2);
        std::snprintf(text1, 32, "%.2f", (t >= 0.0 ? o + 1 : o) * 0.01);
    }
    if (half) std::snprintf(text2, 4, "5");
    return true;
}

void Tdraw_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double offset) {
    char t1[32], t2[4];
    if (!Tdraw_Length_Texts(std::hypot(x2 - x1, y2 - y1), t1, t2)) return;
    Tdraw_Dimension(mode, x1, y1, x2, y2, t1, t2, offset);
}

void Tdraw_Text(double x, double y, const char* text, int font, int double_strike) {
    if (!text) return;
    int X, Y;
    if (!To_Pixel(x, y, &X, &Y)) return;
    Pop_RFont(font);
    g_px->text(X, Y, text, Text_Len(text));
    if (double_strike) g_px->text(X + 1, Y, text, Text_Len(text));
    Push_RFont();
}

void Tdraw_Text_Plain(double x, double y, const char* text, int font) {
    Tdraw_Text(x, y, text, font, 0);
}

void Tdraw_Text_Bold(double x, double y, const char* text, int font) {
    Tdraw_Text(x, y, text, font, 1);
}

void Tdraw_Text_Right(double x, double y, const char* text, int font) {
    if (!text) return;
    int X, Y;
    if (!To_Pixel(x, y, &X, &Y)) return;
    const int s = (font & 0x10000) ? 2 : 0;
    const int w = Text_Width_In_Font(text, font & ~0x10000);
    Pop_RFont(font);
    g_px->text(X - (w + s - 2), Y, text, Text_Len(text));
    Push_RFont();
}

void Tdraw_Text_Aligned(double x, double y, const char* text, int font, int vertical,
                        int horizontal) {
    if (!text) return;
    int X, Y;
    if (!To_Pixel(x, y, &X, &Y)) return;
    const int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
    const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
    Pop_RFont(font);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, Text_Len(text), 200 + v + h);
    Push_RFont();
}

int Tdraw_Text_Width(const char* text, int font) {
    return Text_Width_In_Font(text, font & ~0x10000) + 3 + ((font & 0x10000) ? 2 : 0);
}

void Fill_Text_Field(int x, int y, double characters, int colour) {
    const int colour_before = pxQFgc(nullptr);
    pxFgc(colour);
    int right;
    if (Tdraw_Pixel(std::trunc(8.0 * characters), &right))
        g_px->rect(x - 1, y + 3, x + right, y - 10);
    pxFgc(colour_before);
}

void Erase_Text_Field(int x, int y, double characters) {
    Fill_Text_Field(x, y, characters, GetKWSColor(-1));
}

void Draw_Coloured_Text(int x, int y, const char* text, int font, int colour) {
    if (!text) return;
    const int colour_before = pxQFgc(nullptr);
    Pop_RFont(font);
    pxFgc(colour);
    g_px->text(x, y, text, Text_Len(text));
    pxFgc(colour_before);
    Push_RFont();
}

void Draw_State_Text(int x, int y, const char* text, int font, int state) {
    Draw_Coloured_Text(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

void Set_Fill_Pattern_Dots() {
    unsigned int rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = (i % 2 == 0) ? 0x5555 : 0x0000;
    pxSUFA(rows);
}

void Set_Fill_Pattern_Curls() {
    static const unsigned int kCurl[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    unsigned int              rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = kCurl[i % 4];
    pxSUFA(rows);
}

void Set_Fill_Pattern_Stripes() {
    unsigned int rows[16];
    for (auto& r : rows) r = 0x1111;
    pxSUFA(rows);
}

int Lighten_Colour(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
