#include "widgets/view_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/sheet_frames.h"
#include "views/view_items.h"
#include "widgets/sheet_texts.h"
#include "widgets/tdraw.h"

namespace {

View_Transform g_view;

// The filled polygon of an owner-drawn item: its pixel points and colour.
struct Polygon_Item {
    std::vector<int> x, y;
    int              min_x = 0, min_y = 0;
    int              colour = 0;
};

void Free_Polygon(void* data) {
    delete static_cast<Polygon_Item*>(data);
}

// The view point as a pixel; false when it has none.
bool To_Pixel(double x, double y, int* px, int* py) {
    View_To_Screen(&x, &y);
    return Tdraw_Pixel(x, px) && Tdraw_Pixel(y, py);
}

void Add_Line_Pixels(double x1, double y1, double x2, double y2) {
    int X1, Y1, X2, Y2;
    if (!To_Pixel(x1, y1, &X1, &Y1) || !To_Pixel(x2, y2, &X2, &Y2)) return;
    View_Area_Add_Line(Sheet_Current_Area(), X1, Y1, X2, Y2, Sheet_Text_Colour());
}

// Width of a text here: w + 3 (+2 with a style bit), an empty text s.
int Text_Width_Here(const char* text) {
    return Sheet_Text_Width(text, Sheet_Font_Flags());
}

int Add_State_Text(int x, int y, const char* text, const int* state) {
    const int colour = (state && *state == 0) ? Sheet_Disabled_Colour() : Sheet_Text_Colour();
    View_Area_Add_Text(Sheet_Current_Area(), x, y, text ? text : "", Sheet_Font_Flags(), colour, 0);
    return Text_Width_Here(text);
}

int Style_Extra() {
    return (Sheet_Font_Flags() & kSheet_Style_Bits) ? 2 : 0;
}

// w of the width rule (the text alone, without the 3 pixels and the style).
int Bare_Width(const char* text) {
    const int w = Text_Width_Here(text) - Style_Extra();
    return w > 0 ? w - 3 : 0;
}

} // namespace

View_Transform& View_Current_Transform() {
    return g_view;
}

void View_Draw_Reset() {
    g_view = View_Transform{};
}

int View_Set_Transform(double offset_x, double offset_y, double angle, double scale) {
    if (!std::isfinite(offset_x) || !std::isfinite(offset_y) || !std::isfinite(angle) ||
        !std::isfinite(scale) || scale == 0.0)
        return -1;
    g_view.offset_x = offset_x;
    g_view.offset_y = offset_y;
    g_view.angle = angle;
    g_view.scale = scale;
    return 0;
}

double View_Scale() {
    return g_view.scale;
}

void View_To_Screen(double* x, double* y) {
    const double X = g_view.scale * *x - g_view.offset_x, Y = g_view.scale * *y - g_view.offset_y;
    const double c = std::cos(g_view.angle), s = std::sin(g_view.angle);
    *x = X * c + Y * s;
    *y = Y * c - X * s;
}

void Screen_To_View(double* x, double* y) {
    const double c = std::cos(g_view.angle), s = std::sin(g_view.angle);
    const double sx = *x, sy = *y;
    *x = (c * sx - s * sy + g_view.offset_x) / g_view.scale;
    *y = (s * sx + c * sy + g_view.offset_y) / g_view.scale;
}

double View_Screen_Distance(double x1, double y1, double x2, double y2) {
    View_To_Screen(&x1, &y1);
    View_To_Screen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void View_Set_Drawing(int flag) {
    g_view.drawing = flag;
}

void Sheet_Line(double x1, double y1, double x2, double y2) {
    if (g_view.drawing != 1 || Sheet_Current_Area() < 0) return;
    Add_Line_Pixels(x1, y1, x2, y2);
}

void Sheet_Rectangle(double x1, double y1, double x2, double y2) {
    Sheet_Line(x1, y1, x2, y1);
    Sheet_Line(x2, y1, x2, y2);
    Sheet_Line(x2, y2, x1, y2);
    Sheet_Line(x1, y2, x1, y1);
}

void Sheet_Fill_Rectangle(double x1, double y1, double x2, double y2) {
    if (Sheet_Current_Area() < 0) return;
    int X1, Y1, X2, Y2;
    if (!To_Pixel(x1, y1, &X1, &Y1) || !To_Pixel(x2, y2, &X2, &Y2)) return;
    View_Area_Add_Box(Sheet_Current_Area(), X1, Y1, X2, Y2, Sheet_Fill_Colour());
}

void Sheet_Circle(double cx, double cy, double r) {
    double x[72], y[72];
    for (int k = 0; k < 72; ++k) {
        const double a = k * 5.0 * kPi / 180.0;
        x[k] = cx + r * std::cos(a);
        y[k] = cy + r * std::sin(a);
    }
    Sheet_Polygon(72, x, y);
}

void Sheet_Arc(double cx, double cy, double r, double start_deg, double end_deg) {
    double px = 0.0, py = 0.0;
    for (int k = 0; k < 73; ++k) {
        const double a = start_deg + 5.0 * k;
        if (!(a < end_deg)) break;
        const double x = cx + r * std::cos(a * kPi / 180.0), y = cy + r * std::sin(a * kPi / 180.0);
        if (k > 0) Sheet_Line(px, py, x, y);
        px = x;
        py = y;
    }
}

void Sheet_Polygon(int n, const double* x, const double* y) {
    if (n < 1 || !x || !y || g_view.drawing != 1) return;
    for (int i = 0; i < n; ++i) Sheet_Line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
}

void Sheet_Fill_Circle(double cx, double cy, double r) {
    const double step = r < 10.0 ? kPi / 32 : r >= 100.0 ? kPi / 128 : kPi / 64;
    const int    count = static_cast<int>(std::lround((kPi / 2) / step));
    for (int k = 0; k < count; ++k) {
        const double phi = k * step, s = r * std::sin(phi), c = r * std::cos(phi);
        Sheet_Fill_Rectangle(cx + s, cy + c, cx - s, cy - c);
    }
}

void Sheet_Fill_Polygon(int n, const double* x, const double* y) {
    const int area = Sheet_Current_Area();
    if (area < 0 || n < 3 || !x || !y) return;
    auto* p = new Polygon_Item;
    p->x.resize(n);
    p->y.resize(n);
    for (int i = 0; i < n; ++i) {
        if (!To_Pixel(x[i], y[i], &p->x[i], &p->y[i])) {
            delete p;
            return;
        }
    }
    p->min_x = *std::min_element(p->x.begin(), p->x.end());
    p->min_y = *std::min_element(p->y.begin(), p->y.end());
    const int max_x = *std::max_element(p->x.begin(), p->x.end());
    const int max_y = *std::max_element(p->y.begin(), p->y.end());
    p->colour = Sheet_Fill_Colour();
    View_Area_Add_Owned_Draw(area, p->min_x, p->min_y, max_x, max_y, p, Sheet_Paint_Polygon_Line,
                             Free_Polygon);
}

void Sheet_Paint_Polygon_Line(int x1, int y1, int, int, void* data) {
    const auto* p = static_cast<const Polygon_Item*>(data);
    if (!p || p->x.size() < 3) return;
    const int        n = static_cast<int>(p->x.size());
    std::vector<int> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = p->x[i] - p->min_x + x1;
        ys[i] = p->y[i] - p->min_y + y1;
    }
    const int colour = pxQFgc(nullptr);
    pxFgc(p->colour);
    pxFill(n, xs.data(), ys.data());
    pxFgc(colour);
}

void Sheet_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double e) {
    if (Sheet_Current_Area() < 0) return;
    // Modes 0 and 1 measure along screen y and x: the second end is moved onto
    // the screen vertical (horizontal) through the first.
    if (mode == 0 || mode == 1) {
        double sx1 = x1, sy1 = y1, sx2 = x2, sy2 = y2;
        View_To_Screen(&sx1, &sy1);
        View_To_Screen(&sx2, &sy2);
        if (mode == 0)
            sx2 = sx1;
        else
            sy2 = sy1;
        Screen_To_View(&sx2, &sy2);
        x2 = sx2;
        y2 = sy2;
    }
    const double d = 5.0 / g_view.scale;
    const double phi = Line_Direction_Angle(x1, y1, x2, y2);
    double       px[2] = {x1, x2}, py[2] = {y1, y2};
    Rotate_Point_Arrays(px, py, 2, 0.0, 0.0, phi, 1.0);
    const double s = px[1] >= px[0] ? d : -d;
    double       qx[6] = {px[0] - s, px[1] + s, px[0], px[0], px[1], px[1]};
    double       qy[6] = {
              py[0], py[1], py[0] - d, py[0] + e / g_view.scale, py[1] - d, py[1] + e / g_view.scale};
    Unrotate_Point_Arrays(qx, qy, 6, 0.0, 0.0, phi, 1.0);
    for (int i = 0; i < 6; i += 2) Add_Line_Pixels(qx[i], qy[i], qx[i + 1], qy[i + 1]);
}

int Sheet_Underlined_Text(int x, int y, const char* text, const int* state) {
    if (Sheet_Current_Area() < 0) return 0;
    const int w = Bare_Width(text);
    const int width = Text_Width_Here(text);
    View_Area_Add_Line(Sheet_Current_Area(), x - 2, y + 3, x + 2 + width, y + 3,
                       Sheet_Text_Colour());
    Add_State_Text(x, y, text, state);
    const bool empty = !text || !text[0];
    return (empty ? 4 : w + 7) + Style_Extra();
}

int Sheet_Highlighted_Text(int x, int y, const char* text, const int* state) {
    if (Sheet_Current_Area() < 0) return 0;
    const int w = Bare_Width(text);
    const int width = Text_Width_Here(text);
    View_Area_Add_Box(Sheet_Current_Area(), x - 3, y + 5, x + 3 + width, y - 12,
                      Sheet_Fill_Colour());
    Add_State_Text(x, y, text, state);
    const bool empty = !text || !text[0];
    return (empty ? 6 : w + 9) + Style_Extra();
}

int Sheet_Highlighted_Bold_Text(int x, int y, const char* text, const int* state) {
    if (Sheet_Current_Area() < 0) return 0;
    const int width = Text_Width_Here(text);
    View_Area_Add_Box(Sheet_Current_Area(), x - 3, y + 5, x + 3 + width, y - 12,
                      Sheet_Fill_Colour());
    return Sheet_Draw_Bold_Text(x, y, text, state) + 6;
}

void Draw_Labelled_Box(int x1, int y1, int x2, int y2, const char* text, int text_flags,
                       int frame_style, int font, int text_colour, int fill_colour) {
    const int colour = pxQFgc(nullptr);
    int       vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    int inset = 0;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
        inset = frame_style <= 2 ? 1 : 2;
        pxView(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (fill_colour != -10000) {
        pxFgc(fill_colour);
        pxRect(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (text && text_colour != -10000) {
        if (font >= 0) Pop_RFont(font);
        pxFgc(text_colour);
        const int left = frame_style > 0 ? x1 + inset + 3 : x1;
        const int right = frame_style > 0 ? x2 - inset - 1 : x2;
        pxBTxt(left, y1 + inset, right, y2 - inset, text, static_cast<int>(strlen(text)),
               text_flags);
        if (font >= 0) Push_RFont();
    }
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}
