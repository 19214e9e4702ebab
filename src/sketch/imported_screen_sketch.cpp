#include "sketch/imported_screen_sketch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/numeric.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "profiles/profil.h"
#include "profiles/profile_import.h"
#include "profiles/profile_line_model_print.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_services.h"
#include "profiles/section_setup.h"
#include "sketch/imported_outline.h"
#include "sketch/pixel_primitives.h"
#include "sketch/screen_palette.h"
#include "sketch/screen_shapes.h"
#include "sketch/sketch_numbers.h"
#include "sketch/sketch_rotation.h"

namespace {

constexpr double kMin_Scale = 0.001;   // pixels per mm: below it the sketch fits itself
constexpr double kMin_Extent = 1.0;    // mm
constexpr int    kMargin = 10;         // pixels on each side when fitting
constexpr int    kAxis_Length = 30;    // pixels
constexpr double kShear_Offset = 0.1;  // mm
constexpr double kTurn_Min_Deg = 0.01; // a smaller turn of the picture is none
constexpr double kPrincipal_Thin_Deg = 0.1;
constexpr double kPrincipal_Polygon_Rad = 0.001;

const char          kPrincipal_1[] = "\xC1";
const char          kPrincipal_2[] = "\xD3";
const unsigned char kDot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

struct Model_Deleter {
    void operator()(Profile_Line_Model* m) const { Free_Profile_Line_Model(m); }
};

// The contour points of the polygon path, reused by every call.
struct Contour_Store {
    std::vector<double> x, y;
    std::vector<int>    kind;
    std::vector<int>    px, py; // one contour in pixels
};
Contour_Store& Store() {
    static Contour_Store s;
    if (s.x.empty()) {
        s.x.assign(kSketch_Outline_Points, 0.0);
        s.y.assign(kSketch_Outline_Points, 0.0);
        s.kind.assign(kSketch_Outline_Points, 0);
        s.px.reserve(kSketch_Outline_Points);
        s.py.reserve(kSketch_Outline_Points);
    }
    return s;
}

void Mark_M(int u, int v) {
    pxText(u + 4, v, "M", 1);
    pxMask(u - 2, v - 2, u + 2, v + 2, kDot, 1);
}

bool Shear_Centre_Shown(const Profil& p) {
    return Profil_Value_Known(p.y_M) && Profil_Value_Known(p.z_M) &&
           (std::fabs(p.y_M) > kShear_Offset || std::fabs(p.z_M) > kShear_Offset);
}

// A section point turned by -angle about the origin, as the plates are.
void Turned(double angle_deg, double* y, double* z) {
    if (std::fabs(angle_deg) > kTurn_Min_Deg)
        Sketch_Rotate_Points(0.0, 0.0, y, z, 1, -angle_deg * kPi / 180.0);
}

void Thin_Walled(const Profil& p, int x0, int y0, int x1, int y1, double s, int show_axes,
                 double angle_deg) {
    const Screen_Palette&                              pal = Screen_Colours();
    std::unique_ptr<Profile_Line_Model, Model_Deleter> model(
        New_Profile_Line_Model(p.node_count, p.line_count));
    int X = x0, Y = y0; // the section's origin
    if (model) {
        for (int i = 0; i < p.node_count; ++i) {
            double y = p.nodes[i].y, z = p.nodes[i].z;
            Turned(angle_deg, &y, &z);
            Set_Line_Model_Point(model.get(), i, y, z);
        }
        for (int j = 0; j < p.line_count; ++j) {
            const Profil_Line& l = p.lines[j];
            const int          a = Find_Profil_Node(&p, l.p_a), e = Find_Profil_Node(&p, l.p_e);
            if (a < 0 || e < 0) continue;
            // Unmirrored (y left, z down): side 1 is the left side of the line.
            Set_Line_Model_Line(model.get(), j, a, e, l.s, l.d_a, l.d_e, 0.0, 0.0, l.r_al, l.r_el,
                                l.r_ar, l.r_er);
        }
        const int prepared = Compute_Line_Model_Outlines(model.get());
        Invalidate_Cached_Section();
        const Profile_Line_Model& b = *model;
        const double              dy = b.y_max - b.y_min, dz = b.z_max - b.z_min;
        bool                      draw = prepared == 0 && dy > 0.0 && dz > 0.0;
        if (draw && !(s >= kMin_Scale)) {
            // Fitted like the polygon path, to the box of the plates.
            const double sx = ((x1 - kMargin) - (x0 + kMargin)) / dy;
            const double sy = ((y1 - kMargin) - (y0 + kMargin)) / dz;
            s = std::min(sx, sy);
            draw = s > 0.0 && std::isfinite(s);
            if (draw) {
                if (sy <= sx)
                    x1 = x0 + 2 * kMargin + Round_Pixel(dy * s);
                else
                    y1 = y0 + 2 * kMargin + Round_Pixel(dz * s);
                pxFgc(pal.sketch_background);
                pxRect(x0, y0, x1, y1);
                X = x0 + kMargin + Round_Pixel(s * b.y_max);
                Y = y0 + kMargin - Round_Pixel(s * b.z_min);
            }
        }
        if (draw) {
            const int w = Round_Pixel(dy * s), h = Round_Pixel(s * dz);
            const int xo = Round_Pixel(s * b.y_max), yo = Round_Pixel(s * b.z_min);
            Set_Line_Model_Colors(pal.pale_blue, pal.black, 0, kLine_Model_Default_Colour,
                                  kLine_Model_Default_Colour);
            Draw_Profile_Line_Model_With_Rulers(model.get(), X - xo, Y + yo, X - xo + w,
                                                Y + yo + h);
        }
    }
    if (!show_axes || !(s >= kMin_Scale) || !Profil_Value_Known(p.y_s) ||
        !Profil_Value_Known(p.z_s))
        return;
    double ys = p.y_s, zs = p.z_s;
    Turned(angle_deg, &ys, &zs);
    const int    u = X - Round_Pixel(s * ys), v = Y + Round_Pixel(s * zs);
    const double turn = angle_deg * kPi / 180.0, q = kPi / 2;
    if (Profil_Value_Known(p.alpha) && std::fabs(p.alpha) > kPrincipal_Thin_Deg) {
        pxFgc(pal.brown_hint);
        const double a = p.alpha * kPi / 180.0 + turn;
        Screen_Arrow(u, v, kAxis_Length, kPrincipal_1, a);
        Screen_Arrow(u, v, kAxis_Length, kPrincipal_2, a + q);
    }
    pxFgc(pal.green);
    Screen_Arrow(u, v, kAxis_Length, "y", turn);
    Screen_Arrow(u, v, kAxis_Length, "z", turn + q);
    pxText(u + 4, v, "S", 1);
    if (!Shear_Centre_Shown(p)) return;
    double ym = p.y_s + p.y_M, zm = p.z_s + p.z_M;
    Turned(angle_deg, &ym, &zm);
    Mark_M(X - Round_Pixel(s * ym), Y + Round_Pixel(s * zm));
}

// Paints the contours of one walk: outer contours (sign -1: kinds below the
// current one begin a contour) or holes (sign 1: kinds above it).
void Contours(const Contour_Store& c, int n, int sign, int x0, int y0, double s, int fill) {
    const Screen_Palette& pal = Screen_Colours();
    std::vector<int>      px, py;
    const auto            paint = [&] {
        if (!px.empty())
            Draw_Filled_Polygon(static_cast<int>(px.size()), px.data(), py.data(), fill, 1,
                                           pal.black);
        px.clear();
        py.clear();
    };
    int current = 0;
    for (int i = 0; i < n; ++i) {
        const int k = c.kind[static_cast<size_t>(i)];
        if (sign * k > sign * current) {
            paint();
            current = k;
        } else if (k != current || sign * current <= 0) {
            continue;
        }
        px.push_back(x0 + Round_Pixel(s * c.x[static_cast<size_t>(i)]));
        py.push_back(y0 + Round_Pixel(s * c.y[static_cast<size_t>(i)]));
    }
    paint();
}

void Polygons(const Profil& p, int x0, int y0, int x1, int y1, double s, int show_axes) {
    const Screen_Palette& pal = Screen_Colours();
    Contour_Store&        c = Store();
    std::fill(c.x.begin(), c.x.end(), 0.0);
    std::fill(c.y.begin(), c.y.end(), 0.0);
    std::fill(c.kind.begin(), c.kind.end(), 0);
    const int n = Get_Profil_Outline(&p, c.x.data(), c.y.data(), c.kind.data(), nullptr);
    if (!(s >= kMin_Scale)) {
        if (n < 1) return;
        double x_max = 0, y_max = 0;
        for (int i = 0; i < n; ++i) {
            x_max = std::max(x_max, c.x[static_cast<size_t>(i)]);
            y_max = std::max(y_max, c.y[static_cast<size_t>(i)]);
        }
        if (!(x_max >= kMin_Extent) || !(y_max >= kMin_Extent)) return;
        const double sx = ((x1 - kMargin) - (x0 + kMargin)) / x_max;
        const double sy = ((y1 - kMargin) - (y0 + kMargin)) / y_max;
        if (sy <= sx) {
            s = sy;
            x1 = x0 + 2 * kMargin + Round_Pixel(x_max * s);
        } else {
            s = sx;
            y1 = y0 + 2 * kMargin + Round_Pixel(sx * y_max);
        }
        if (!(s > 0.0) || !std::isfinite(s)) return;
        pxFgc(pal.sketch_background);
        pxRect(x0, y0, x1, y1);
        x0 += kMargin;
        y0 += kMargin;
    }
    if (n > 0) {
        Contours(c, n, -1, x0, y0, s, pal.pale_blue);
        Contours(c, n, 1, x0, y0, s, pal.sketch_background);
    }
    if (!show_axes || !Profil_Value_Known(p.y_s) || !Profil_Value_Known(p.z_s)) return;
    const int u = x0 - Round_Pixel(s * p.y_s), v = y0 + Round_Pixel(s * p.z_s);
    pxFgc(pal.green);
    const double a = Profil_Value_Known(p.alpha) ? p.alpha * kPi / 180.0 : 0.0;
    if (std::fabs(a) >= kPrincipal_Polygon_Rad) {
        Screen_Arrow(u, v, kAxis_Length, kPrincipal_1, a);
        Screen_Arrow(u, v, kAxis_Length, kPrincipal_2, a + kPi / 2);
    } else {
        Screen_Arrow(u, v, kAxis_Length, "y", 0.0);
        Screen_Arrow(u, v, kAxis_Length, "z", kPi / 2);
    }
    pxText(u + 4, v, "S", 1);
    if (Shear_Centre_Shown(p))
        Mark_M(static_cast<int>(u - p.y_M * s), static_cast<int>(v + p.z_M * s));
}

} // namespace

void Screen_Imported_Profil_Sketch(int x0, int y0, int x1, int y1, double scale,
                                   const Profil* profil, int show_axes, double angle) {
    Screen_Colour_Keeper keep;
    pxFgc(Screen_Colours().sketch_background);
    pxRect(x0, y0, x1, y1);
    if (!profil) return;
    const Profil& p = *profil;
    if (p.source != PROFIL_IMPORTED || p.node_count < 1 || !p.nodes) return;
    if (p.import_kind == 0) {
        if (p.line_count < 1 || !p.lines) return;
    } else if (p.line_count != 0) {
        return;
    }
    if (!std::isfinite(scale)) scale = 0.0;
    if (!std::isfinite(angle)) angle = 0.0;
    if (p.import_kind == 0)
        Thin_Walled(p, x0, y0, x1, y1, scale, show_axes, angle);
    else
        Polygons(p, x0, y0, x1, y1, scale, show_axes);
}
