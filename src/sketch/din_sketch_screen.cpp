// The DIN connection sketch on the screen: the frame's outline to scale in
// the rectangle, end plate and section filled and edged, red weld marks
// beside the faces (or rings around the section for an all-round weld) and
// the weld labels in boxes. Pixels truncate toward zero.
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/sheet_frames.h"
#include "sketch/din_sketch_frame.h"
#include "sketch/din_weld_marks.h"
#include "sketch/polygon_offset.h"

#include <cmath>
#include <initializer_list>

namespace {

struct Pixel_Map {
    double s, cx, cy, ox, oy;
    int    X(double x) const { return static_cast<int>(cx + s * (x + ox)); }
    int    Y(double y) const { return static_cast<int>(cy + s * (y + oy)); }
};

// Weld i's line in sketch coordinates (the record holds x mirrored).
struct Line {
    double x1, y1, x2, y2;
};
Line Weld_Line(const Din_Sketch_Frame& f, int weld) {
    const Din_Sketch_Data& k = *f.data;
    const int              i = weld - 1;
    return {-k.line_start_y[i], k.line_start_z[i], -k.line_end_y[i], k.line_end_z[i]};
}

// Outward direction of the face of each weld: up, down, left, right.
enum Side { UP, DOWN, LEFT, RIGHT };

Side Face_Side(int shape, int weld) {
    static const Side kI[9] = {UP, UP, DOWN, DOWN, LEFT, RIGHT, UP, UP, DOWN};
    static const Side kHollow[9] = {UP, UP, LEFT, RIGHT, DOWN, UP, UP, UP, UP};
    static const Side kChannel[9] = {UP, UP, DOWN, LEFT, RIGHT, UP, DOWN, UP, UP};
    static const Side kAngle[9] = {UP, LEFT, RIGHT, UP, DOWN, UP, UP, UP, UP};
    switch (shape) {
    case 1:
    case 4: return kI[weld];
    case 2:
    case 7: return kHollow[weld];
    case 3: return kChannel[weld];
    case 5: return kAngle[weld];
    default: return UP;
    }
}

// The pixel outline: the frame's points, the rolled I with its flange
// tips cut by one-pixel steps (24 points).
int Pixel_Outline(const Din_Sketch_Frame& f, const Pixel_Map& m, int* xs, int* ys) {
    if (f.variant != DIN_VARIANT_I_ROLLED) {
        for (int i = 0; i < f.points; ++i) xs[i] = m.X(f.x[i]), ys[i] = m.Y(f.y[i]);
        return f.points;
    }
    const double tf = f.dims->t_f, h = f.h;
    const int    top = m.Y(tf), bottom = m.Y(h - tf);
    int          n = 0;
    for (int i = 0; i < 20; ++i) {
        const int x = m.X(f.x[i]);
        switch (i) {
        case 1: xs[n] = x, ys[n++] = top - 1, xs[n] = x + 1, ys[n++] = top; break;
        case 8: xs[n] = x + 1, ys[n++] = bottom, xs[n] = x, ys[n++] = bottom + 1; break;
        case 11: xs[n] = x, ys[n++] = bottom + 1, xs[n] = x - 1, ys[n++] = bottom; break;
        case 18: xs[n] = x - 1, ys[n++] = top, xs[n] = x, ys[n++] = top - 1; break;
        default:
            xs[n] = x;
            ys[n++] = i == 2 || i == 17 ? top : i == 7 || i == 12 ? bottom : m.Y(f.y[i]);
            break;
        }
    }
    return n;
}

// Three lines beside the face of weld i, 2, 3 and 4 pixels outside,
// centred on the middle of its weld line, span pixels long.
void Straight_Mark(const Din_Sketch_Frame& f, const Pixel_Map& m, int shape, int weld,
                   double span) {
    Line l = Weld_Line(f, weld);
    if (shape == 7) {
        // The flat bar hands on no weld lines: the middles of its faces.
        const double t = f.dims->t_f / 2, h = f.h;
        const Line   face[5] = {{}, {-t, 0, t, 0}, {-t, 0, -t, h}, {t, 0, t, h}, {-t, h, t, h}};
        l = face[weld];
    }
    const int  mx = m.X((l.x1 + l.x2) / 2), my = m.Y((l.y1 + l.y2) / 2);
    const int  half = static_cast<int>(span / 2);
    const Side side = Face_Side(shape, weld);
    for (int k = 2; k <= 4; ++k) {
        switch (side) {
        case UP: pxLine(mx - half, my - k, mx + half, my - k); break;
        case DOWN: pxLine(mx - half, my + k, mx + half, my + k); break;
        case LEFT: pxLine(mx - k, my - half, mx - k, my + half); break;
        case RIGHT: pxLine(mx + k, my - half, mx + k, my + half); break;
        }
    }
}

// Draw_Weld_Hatch along the ends of the straight mark of weld i.
void Axis_Hatch(const Din_Sketch_Frame& f, const Pixel_Map& m, int weld, int mode, int sign) {
    const Line   l = Weld_Line(f, weld);
    const int    mx = m.X((l.x1 + l.x2) / 2), my = m.Y((l.y1 + l.y2) / 2);
    const double span = f.l[weld] * m.s;
    const int    half = static_cast<int>(span / 2);
    if (mode == 0)
        Draw_Weld_Hatch(0, mx - half, my, span, mx + half, my, sign);
    else
        Draw_Weld_Hatch(1, mx, my - half, span, mx, my + half, sign);
}

struct Sloped {
    int weld, mode, from, to, sign;
};

void Single_Marks(const Din_Sketch_Frame& f, const Pixel_Map& m, int shape, const int* xs,
                  const int* ys) {
    auto straight = [&](int weld, double frac) {
        if (Din_Frame_Weld_Present(f, weld) && frac * f.l[weld] > 0.001)
            Straight_Mark(f, m, shape, weld, frac * f.l[weld] * m.s);
    };
    auto sloped = [&](const Sloped& c) {
        if (f.l[c.weld] * m.s > 0.001 && f.a[c.weld] > 0.001)
            Draw_Weld_Hatch(c.mode, xs[c.from], ys[c.from], f.l[c.weld] * m.s, xs[c.to], ys[c.to],
                            c.sign);
    };
    auto axis = [&](int weld, int mode, int sign) {
        if (f.l[weld] * m.s > 0.001 && f.a[weld] > 0.001) Axis_Hatch(f, m, weld, mode, sign);
    };
    switch (f.variant) {
    case DIN_VARIANT_I_PLAIN:
        straight(1, 1), straight(8, 1);
        for (int i = 2; i <= 7; ++i) straight(i, 0.96);
        break;
    case DIN_VARIANT_I_ROLLED:
        for (int i = 1; i <= 8; ++i) straight(i, 1);
        break;
    case DIN_VARIANT_I_NARROW:
        for (int i : {1, 4, 5, 8}) straight(i, 1);
        for (const Sloped& c : {Sloped{2, -1, 4, 6, 1}, Sloped{3, -1, 35, 37, 1},
                                Sloped{6, -1, 16, 14, -1}, Sloped{7, -1, 27, 25, -1}})
            sloped(c);
        break;
    case DIN_VARIANT_CHANNEL_PLAIN:
        for (int i : {1, 3, 6}) straight(i, 1);
        for (int i : {2, 4, 5}) straight(i, 0.96);
        break;
    case DIN_VARIANT_CHANNEL_ROLLED:
        for (int i : {1, 3, 4, 6}) straight(i, 1);
        sloped({2, -1, 14, 16, 1}), sloped({5, -1, 7, 5, -1});
        break;
    case DIN_VARIANT_T_PLAIN:
        straight(1, 0.99);
        for (int i = 2; i <= 5; ++i) straight(i, 0.96);
        break;
    case DIN_VARIANT_T_HALF:
        straight(1, 1);
        axis(2, 0, 1), axis(3, 0, 1), axis(4, 1, -1), axis(5, 1, 1);
        break;
    case DIN_VARIANT_T_HALF_NARROW:
        straight(1, 1);
        sloped({2, -1, 4, 6, 1}), sloped({3, -1, 15, 17, 1});
        axis(4, 1, -1), axis(5, 1, 1);
        break;
    case DIN_VARIANT_T_ROLLED:
        straight(1, 1);
        for (const Sloped& c : {Sloped{2, -1, 4, 6, 1}, Sloped{3, -1, 23, 25, 1},
                                Sloped{4, -2, 9, 11, -1}, Sloped{5, -2, 20, 18, 1}})
            sloped(c);
        break;
    default: // hollow sections, angles, flat bar
        for (int i = 1; i <= 4; ++i) straight(i, 1);
        break;
    }
}

// Rings of the all-round weld: the pixel outline offset once per distance.
void Rings(int shape, const int* xs, const int* ys, int n) {
    int  rx[kDin_Max_Points + 8], ry[kDin_Max_Points + 8];
    auto ring = [&](double d) {
        Polyverg_Int(n, xs, ys, d, rx, ry);
        Din_Draw_Closed_Polygon(rx, ry, n);
    };
    if (shape == 1) {
        for (double d : {-2.0, -2.5, -3.0, -3.5, -4.0}) ring(d);
    } else if (shape == 4) {
        for (int i = 0; i <= 40; ++i) ring(-2.0 - 0.05 * i);
    } else {
        for (double d : {-2.0, -3.0, -4.0}) ring(d);
    }
}

const char* Name_Text(int shape, int from_table, const char* name) {
    if (shape == 7) return "Flachstahl      ";
    if (shape == 8) return "Rundstahl      ";
    if (from_table == 1 && name) return name;
    return shape == 6 ? "Rohrprofil    " : "Blechträger      ";
}

void Label(const Pixel_Map& m, double x, double y, double angle, const char* text) {
    Draw_Line_Box_Text(m.X(x), m.Y(y), 10, 3, angle, text, BLACK_CI, WHITE_CI, 1);
}

void Labels(const Din_Sketch_Frame& f, const Pixel_Map& m, int shape, int r_px) {
    static const char* const kText[9] = {"",    "aw1", "aw2", "aw3", "aw4",
                                         "aw5", "aw6", "aw7", "aw8"};
    const double h = f.h, b = f.dims->b, tf = f.dims->t_f, tw = f.dims->t_w, r = f.dims->r;
    const double q = f.clear_b;
    if (shape == 6 || shape == 8) {
        Draw_Line_Box_Text(static_cast<int>(m.cx + 0.707 * r_px),
                           static_cast<int>(m.cy - 0.707 * r_px), 10, 3, 135, "aw", BLACK_CI,
                           WHITE_CI, 1);
        return;
    }
    // I and T label present welds, the others welds above 0.01 in the record.
    const Din_Sketch_Data& k = *f.data;
    auto                   labelled = [&](int i) {
        if (shape == 1 || shape == 4) return Din_Frame_Weld_Present(f, i);
        return k.sk_l[i] > 0.01 && k.sk_a[i] > 0.01;
    };
    auto mid = [&](int weld, double* x, double* y) {
        const Line l = Weld_Line(f, weld);
        *x = (l.x1 + l.x2) / 2, *y = (l.y1 + l.y2) / 2;
    };
    struct Place {
        double angle, x, y;
    };
    Place  p[9] = {};
    double ax = 0, ay = 0; // the all-round label
    switch (shape) {
    case 1: {
        const double xm = -b / 4 - tw / 4 - r / 2;
        p[1] = {135, 0, -0.01 * h}, p[2] = {0, xm, tf + 0.01 * h}, p[3] = {0, -xm, tf + 0.01 * h};
        p[4] = {-90, -tw / 2 - 0.01 * h, h / 2}, p[5] = {90, tw / 2 + 0.01 * h, h / 2};
        p[6] = {180, xm, h - tf - 0.01 * h}, p[7] = {180, -xm, h - tf - 0.01 * h};
        p[8] = {45, 0, 1.01 * h};
        if (f.variant == DIN_VARIANT_I_NARROW)
            for (int i : {2, 3, 6, 7}) mid(i, &p[i].x, &p[i].y);
        ax = 0, ay = -0.01 * h;
        break;
    }
    case 2:
    case 7: {
        const double half = shape == 2 ? b / 2 : tf / 2;
        p[1] = {135, 0, 0}, p[2] = {-90, -half, h / 2}, p[3] = {90, half, h / 2}, p[4] = {0, 0, h};
        break;
    }
    case 3:
        p[1] = {135, b / 2, 0}, p[3] = {-90, 0, h / 2}, p[4] = {90, tw, h / 2};
        p[6] = {45, b / 2, h};
        p[2].angle = 0, p[5].angle = 180;
        mid(2, &p[2].x, &p[2].y), mid(5, &p[5].x, &p[5].y);
        ax = b / 2, ay = 0;
        break;
    case 4: {
        double y45 = (h + tf + 0.001) / 2, x45 = -tw / 2 - 0.015 * h;
        if (f.variant == DIN_VARIANT_T_HALF) y45 = (h + tf + r) / 2, x45 = -tw / 2;
        if (f.variant == DIN_VARIANT_T_HALF_NARROW) y45 = (q + h) / 2, x45 = -tw / 2;
        double x2 = 0, x3 = 0, dummy = 0;
        mid(2, &x2, &dummy), mid(3, &x3, &dummy);
        p[1] = {135, 0, -0.015 * h}, p[2] = {0, x2, tf + 0.015 * h}, p[3] = {0, x3, tf + 0.015 * h};
        p[4] = {-90, x45, y45}, p[5] = {90, -x45, y45};
        if (f.variant == DIN_VARIANT_T_ROLLED) mid(4, &p[4].x, &p[4].y), mid(5, &p[5].x, &p[5].y);
        ax = 0, ay = -0.015 * h;
        break;
    }
    case 5: {
        double y2 = 0, x3 = 0, dummy = 0;
        mid(2, &dummy, &y2), mid(3, &x3, &dummy);
        const double leg = f.variant == DIN_VARIANT_ANGLE_ROLLED ? h - tw : h - tf;
        p[1] = {-90, 0, h / 2}, p[2] = {90, tw, y2}, p[3] = {180, x3, leg}, p[4] = {45, b / 2, h};
        ax = tw, ay = h / 2;
        break;
    }
    default: return;
    }
    if (f.all_round == 1) {
        Label(m, ax, ay, 135, "aw");
        return;
    }
    const int welds = shape == 1 ? 8 : shape == 3 ? 6 : shape == 4 ? 5 : 4;
    for (int i = 1; i <= welds; ++i) {
        if (!labelled(i)) continue;
        if (f.variant == DIN_VARIANT_CHANNEL_ROLLED && (i == 2 || i == 5)) {
            // The middle in pixels between the two ends on the screen outline.
            const Line l = Weld_Line(f, i);
            Draw_Line_Box_Text((m.X(l.x1) + m.X(l.x2)) / 2, (m.Y(l.y1) + m.Y(l.y2)) / 2, 10, 3,
                               p[i].angle, kText[i], BLACK_CI, WHITE_CI, 1);
            continue;
        }
        Label(m, p[i].x, p[i].y, p[i].angle, kText[i]);
    }
}

} // namespace

void Din_Sketch_Screen(const Din_Sketch_Frame& f, const Din_Sketch_Colours& col, int left, int top,
                       int right, int bottom, int mode, const char* name) {
    if (f.variant == DIN_VARIANT_NONE) return;
    int shape = 1;
    switch (f.variant) {
    case DIN_VARIANT_RHS_PLAIN:
    case DIN_VARIANT_RHS_ROLLED: shape = 2; break;
    case DIN_VARIANT_CHANNEL_PLAIN:
    case DIN_VARIANT_CHANNEL_ROLLED: shape = 3; break;
    case DIN_VARIANT_T_PLAIN:
    case DIN_VARIANT_T_HALF_NARROW:
    case DIN_VARIANT_T_HALF:
    case DIN_VARIANT_T_ROLLED: shape = 4; break;
    case DIN_VARIANT_ANGLE_PLAIN:
    case DIN_VARIANT_ANGLE_ROLLED: shape = 5; break;
    case DIN_VARIANT_TUBE: shape = 6; break;
    case DIN_VARIANT_FLAT: shape = 7; break;
    case DIN_VARIANT_ROUND: shape = 8; break;
    default: break;
    }
    // Layout: margins 40 in a rectangle up to 500 pixels wide, else 80 and 60.
    const bool small = right - left < 501;
    const int  ml = small ? 40 : 80, mt = small ? 40 : 60;
    const int  X0 = left + ml, Y0 = top + mt;
    const int  A_w = right - ml - X0, A_h = bottom - mt - Y0;
    // A rectangle smaller than its margins has no drawing area.
    if (A_w <= 0 || A_h <= 0) return;
    const double width = f.x_r - f.x_l, h = f.h;
    Pixel_Map    m{};
    m.s = h / width < static_cast<double>(A_h) / A_w ? A_w / width : A_h / h;
    if (!(m.s > 0) || !std::isfinite(m.s)) return;
    m.cx = static_cast<int>((left + right) / 2), m.cy = static_cast<int>((top + bottom) / 2);
    m.ox = -(width / 2 + f.x_l), m.oy = -h / 2;
    // End plate.
    const double c = f.c;
    const int    px[4] = {m.X(f.x_l - c), m.X(f.x_l - c), m.X(f.x_r + c), m.X(f.x_r + c)};
    const int    py[4] = {m.Y(-c), m.Y(h + c), m.Y(h + c), m.Y(-c)};
    pxFgc(col.plate_fill);
    pxFill(4, px, py);
    pxFgc(col.plate_lines);
    pxLine(px[0], py[0] + 1, px[3], py[0] + 1);
    pxLine(px[0] + 1, py[0], px[0] + 1, py[1]);
    pxFgc(BLACK_CI);
    Din_Draw_Closed_Polygon(px, py, 4);
    // Section: the outline, or the circle in pixels.
    int       xs[kDin_Max_Points + 8], ys[kDin_Max_Points + 8];
    int       n = 0, r_px = 0;
    int       oxs[kDin_Max_Points], oys[kDin_Max_Points], on = 0;
    const int step_count = kDin_Max_Points;
    if (shape == 6 || shape == 8) {
        r_px = static_cast<int>((m.X(f.x_r) - m.X(f.x_l)) / 2);
        int r_in = r_px;
        if (shape == 6) {
            const int t_px = static_cast<int>(f.dims->t_w * m.s);
            if (t_px > 0 && t_px <= r_px) r_in = r_px - t_px;
        }
        for (int j = 0; j < step_count; ++j) {
            const double t = (j + 1) * 0.12816326530612246;
            xs[j] = static_cast<int>(m.cx + r_px * std::cos(t));
            ys[j] = static_cast<int>(m.cy + r_px * std::sin(t));
            oxs[j] = static_cast<int>(m.cx + r_in * std::cos(t));
            oys[j] = static_cast<int>(m.cy + r_in * std::sin(t));
        }
        n = step_count, on = shape == 6 ? step_count : 0;
    } else {
        n = Pixel_Outline(f, m, xs, ys);
        on = f.opening;
        for (int i = 0; i < on; ++i) oxs[i] = m.X(f.ox[i]), oys[i] = m.Y(f.oy[i]);
    }
    Din_Draw_Hatched_Polygon(n, xs, ys, col.section_fill, col.section_hatch, 1);
    if (on > 0) {
        pxFgc(col.section_fill);
        pxFill(on, oxs, oys);
        pxFgc(BLACK_CI);
        Din_Draw_Closed_Polygon(oxs, oys, on);
    }
    // Weld marks; I, T and round bar before the name text, the others after.
    auto marks = [&]() {
        pxFgc(col.weld);
        if (shape == 6 || shape == 8) {
            int rx[kDin_Max_Points], ry[kDin_Max_Points];
            Draw_Round_Weld(rx, ry, static_cast<int>(m.cx), static_cast<int>(m.cy), r_px);
        } else if (f.all_round == 1) {
            Rings(shape, xs, ys, n);
        } else {
            Single_Marks(f, m, shape, xs, ys);
        }
    };
    const bool marks_first = shape == 1 || shape == 4 || shape == 8;
    // The name text and the labels pick their fonts; the caller's comes back after them.
    Pop_RFont(Current_RFont());
    if (marks_first || mode != 1) marks();
    if (mode == 1) {
        pxFgc(BLACK_CI);
        pxSFnt(2);
        pxRTxt(X0 - 27, Y0 + 200, Name_Text(shape, f.from_table, name), 16, 1);
        if (!marks_first) marks();
    }
    if (mode != 1 && (shape == 1 || shape == 4)) pxSFnt(0);
    Labels(f, m, shape, r_px);
    Push_RFont();
}
