#include "profiles/profile_line_model_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/ui/lineal.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_manager.h"
#include "profiles/section_setup.h"

namespace {

struct Print_Options {
    int fill[3] = {79, 133, 162};
    int line[3] = {0, 0, 0};
    int pen = 2;
    int fill_value = 0;
};
Print_Options g_print;

struct Screen_State {
    bool  colours_set = false;
    int   fill = 0, line = 0, ruler_1 = 0, ruler_2 = 0;
    int   rulers_on = 1;
    float y_max = 0, z_min = 0, s = 1;
    int   x1 = 0, y1 = 0;
};
Screen_State g_screen;

void Default_Colours() {
    if (g_screen.colours_set) return;
    Set_Line_Model_Colors(kLine_Model_Default_Colour, kLine_Model_Default_Colour, 1,
                          kLine_Model_Default_Colour, kLine_Model_Default_Colour);
}

// Model point to paper: y mirrored, z up, scaled from the upper left corner.
struct Paper_Transform {
    double x1, y1, s, y_max, z_max;
    double X(double y) const { return x1 + s * (y_max - y); }
    double Y(double z) const { return y1 + s * (z_max - z); }
};

// The scale into the rectangle; false for an empty box or rectangle.
bool Fit(double y_min, double y_max, double z_min, double z_max, double x1, double y1, double x2,
         double y2, Paper_Transform* t) {
    const double dy = y_max - y_min, dz = z_max - z_min;
    if (!(dy > 0.0) || !(dz > 0.0)) return false;
    const double s = std::min((x2 - x1) / dy, (y2 - y1) / dz);
    if (!(s > 0.0)) return false;
    *t = {x1, y1, s, y_max, z_max};
    return true;
}

bool Is_Junction_End(const Profile_Line_Model& m, const Line_Model_Line& l, double y, double z) {
    for (int end : {l.from, l.to}) {
        if (end < 0 || end >= m.point_count) continue;
        const Line_Model_Point& p = m.points[static_cast<size_t>(end)];
        if (p.line_count > 1 && p.y == y && p.z == z) return true;
    }
    return false;
}

// One filled polygon with the given colours and its edges where drawn[j] is set.
void Print_Polygon(FILE* f, const Paper_Transform& t, const std::vector<double>& ys,
                   const std::vector<double>& zs, const int fill[3], const int line[3],
                   const std::vector<bool>& drawn) {
    const size_t n = ys.size();
    std::fprintf(f, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n 18 %d\n", fill[0], fill[1], fill[2],
                 static_cast<int>(n));
    for (size_t j = 0; j < n; ++j) std::fprintf(f, " %f %f\n", t.X(ys[j]), t.Y(zs[j]));
    std::fprintf(f, " 61\n 50 %d %d %d\n 60\n", line[0], line[1], line[2]);
    for (size_t j = 0; j < n; ++j) {
        if (!drawn[j]) continue;
        const size_t k = (j + 1) % n;
        std::fprintf(f, "1 %f %f", t.X(ys[j]), t.Y(zs[j]));
        std::fprintf(f, " %f %f\n", t.X(ys[k]), t.Y(zs[k]));
    }
}

// A closed polygon of fixed colours (round bar, flat bar without model).
void Print_Fixed_Polygon(FILE* f, const std::vector<double>& ys, const std::vector<double>& zs,
                         double y_min, double y_max, double z_min, double z_max, double x1,
                         double y1, double x2, double y2) {
    Paper_Transform t;
    if (!Fit(y_min, y_max, z_min, z_max, x1, y1, x2, y2, &t)) return;
    static const int kFill[3] = {79, 133, 162}, kLine[3] = {0, 0, 0};
    std::fprintf(f, " 4 2\n");
    Print_Polygon(f, t, ys, zs, kFill, kLine, std::vector<bool>(ys.size(), true));
}

// The scale into the pixel rectangle, stored for the rulers; false for an
// empty box or rectangle.
bool Fit_Screen(double y_min, double y_max, double z_min, double z_max, int x1, int y1, int x2,
                int y2) {
    const double dy = y_max - y_min, dz = z_max - z_min;
    if (!(dy > 0.0) || !(dz > 0.0)) return false;
    const double s = std::min((x2 - x1) / dy, (y2 - y1) / dz);
    if (!(s > 0.0)) return false;
    g_screen.y_max = static_cast<float>(y_max);
    g_screen.z_min = static_cast<float>(z_min);
    g_screen.s = static_cast<float>(s);
    g_screen.x1 = x1;
    g_screen.y1 = y1;
    Default_Colours();
    if (g_screen.rulers_on) {
        Set_Lineal_Type(15);
        Set_Lineal_Color(g_screen.ruler_1, g_screen.ruler_2, 4);
        Set_Lineal_Viewport(17, x1 - 20, y1 - 20, static_cast<int>(s * dy + x1) + 20,
                            static_cast<int>(s * dz + y1) + 20);
        Set_Lineal_Transform(Ruler_Y_To_Pixel, Ruler_Z_To_Pixel, Ruler_Pixel_To_Y,
                             Ruler_Pixel_To_Z);
        Draw_Lineal();
    }
    return true;
}

int Pixel_X(double y) {
    return static_cast<int>(g_screen.x1 + g_screen.s * (g_screen.y_max - y));
}
int Pixel_Y(double z) {
    return static_cast<int>(g_screen.y1 + g_screen.s * (z - g_screen.z_min));
}

// A filled polygon with the edges where drawn[j] is set.
void Draw_Polygon(const std::vector<double>& ys, const std::vector<double>& zs,
                  const std::vector<bool>& drawn) {
    const size_t     n = ys.size();
    std::vector<int> xs(n), ps(n);
    for (size_t j = 0; j < n; ++j) xs[j] = Pixel_X(ys[j]), ps[j] = Pixel_Y(zs[j]);
    pxFgc(g_screen.fill);
    pxFill(static_cast<int>(n), xs.data(), ps.data());
    pxFgc(g_screen.line);
    for (size_t j = 0; j < n; ++j)
        if (drawn[j]) pxLine(xs[j], ps[j], xs[(j + 1) % n], ps[(j + 1) % n]);
}

// The round bar's 60-gon of radius r about the origin.
void Round_Bar(double r, std::vector<double>& ys, std::vector<double>& zs) {
    for (int i = 0; i < 60; ++i) {
        const double a = i * 6.0 * kPi / 180.0;
        ys.push_back(r * std::cos(a));
        zs.push_back(r * std::sin(a));
    }
}

// Which edges of a plate's outline are drawn: none that ends on a junction.
std::vector<bool> Drawn_Edges(const Profile_Line_Model& m, const Line_Model_Line& l, int n) {
    std::vector<bool> drawn(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        const int k = (j + 1) % n;
        drawn[static_cast<size_t>(j)] = !Is_Junction_End(m, l, l.outline_y[j], l.outline_z[j]) &&
                                        !Is_Junction_End(m, l, l.outline_y[k], l.outline_z[k]);
    }
    return drawn;
}

} // namespace

int Ruler_Y_To_Pixel(float y) {
    return static_cast<int>((g_screen.y_max - y) * g_screen.s + g_screen.x1);
}
int Ruler_Z_To_Pixel(float z) {
    return static_cast<int>((z - g_screen.z_min) * g_screen.s + g_screen.y1);
}
float Ruler_Pixel_To_Y(int x) {
    return g_screen.y_max - (x - g_screen.x1) / g_screen.s;
}
float Ruler_Pixel_To_Z(int y) {
    return (y - g_screen.y1) / g_screen.s + g_screen.z_min;
}

void Set_Line_Model_Colors(int fill, int line, int rulers_on, int ruler_1, int ruler_2) {
    auto pick = [](int c, int r, int g, int b) {
        return c == kLine_Model_Default_Colour ? Nearest_RGB_Color(r, g, b) : c;
    };
    g_screen.fill = pick(fill, 129, 157, 186);
    g_screen.line = pick(line, 0, 0, 0);
    g_screen.rulers_on = rulers_on;
    g_screen.ruler_1 = pick(ruler_1, 237, 228, 203);
    g_screen.ruler_2 = pick(ruler_2, 168, 137, 57);
    g_screen.colours_set = true;
}

void Draw_Profile_Line_Model_With_Rulers(Profile_Line_Model* m, int x1, int y1, int x2, int y2) {
    if (!m) return;
    Compute_Line_Model_Outlines(m);
    Invalidate_Cached_Section();
    if (!Fit_Screen(m->y_min, m->y_max, m->z_min, m->z_max, x1, y1, x2, y2)) return;
    for (int i = 0; i < m->line_count; ++i) {
        const Line_Model_Line& l = m->lines[static_cast<size_t>(i)];
        const int n = std::min<int>(l.outline_count, static_cast<int>(l.outline_y.size()));
        if (n < 2) continue;
        Draw_Polygon(std::vector<double>(l.outline_y.begin(), l.outline_y.begin() + n),
                     std::vector<double>(l.outline_z.begin(), l.outline_z.begin() + n),
                     Drawn_Edges(*m, l, n));
    }
}

void Draw_Profile_By_Name(const char* name, int x1, int y1, int x2, int y2) {
    const Profile_Manager_Record* r = name ? Find_Profile_Manager_Record(name) : nullptr;
    if (!r) return;
    std::vector<double> ys, zs;
    if (r->kind == 'O') {
        const double radius = r->values[kM_Height] / 2;
        Round_Bar(radius, ys, zs);
        if (Fit_Screen(-radius, radius, -radius, radius, x1, y1, x2, y2))
            Draw_Polygon(ys, zs, std::vector<bool>(ys.size(), true));
        return;
    }
    Profile_Line_Model* m = Profile_Line_Model_From_Record(r);
    if (m) {
        Draw_Profile_Line_Model_With_Rulers(m, x1, y1, x2, y2);
        Free_Profile_Line_Model(m);
        return;
    }
    if (r->kind == 'F') {
        const double h = r->values[kM_Height], b = r->values[kM_Width];
        ys = {0, 0, b, b};
        zs = {0, h, h, 0};
        if (Fit_Screen(0, b, 0, h, x1, y1, x2, y2))
            Draw_Polygon(ys, zs, std::vector<bool>(4, true));
    }
}

void Set_Line_Model_Draw_Options(int fill_r, int fill_g, int fill_b, int line_r, int line_g,
                                 int line_b, int pen, int fill) {
    g_print = {{fill_r, fill_g, fill_b}, {line_r, line_g, line_b}, pen, fill};
}

void Print_Profile_Line_Model(FILE* file, Profile_Line_Model* m, double x1, double y1, double x2,
                              double y2) {
    if (!file || !m) return;
    Compute_Line_Model_Outlines(m);
    // The outlines were made on the one thin-walled model: the computing
    // section must not be taken for what is there now.
    Invalidate_Cached_Section();
    Paper_Transform t;
    if (!Fit(m->y_min, m->y_max, m->z_min, m->z_max, x1, y1, x2, y2, &t)) return;
    std::fprintf(file, "  4 %d\n 20 %d\n", g_print.pen, g_print.fill_value);
    for (int i = 0; i < m->line_count; ++i) {
        const Line_Model_Line& l = m->lines[static_cast<size_t>(i)];
        const int n = std::min<int>(l.outline_count, static_cast<int>(l.outline_y.size()));
        if (n < 2) continue;
        const std::vector<bool>   drawn = Drawn_Edges(*m, l, n);
        const std::vector<double> ys(l.outline_y.begin(), l.outline_y.begin() + n);
        const std::vector<double> zs(l.outline_z.begin(), l.outline_z.begin() + n);
        Print_Polygon(file, t, ys, zs, g_print.fill, g_print.line, drawn);
    }
}

int Print_Profile_By_Name(FILE* file, const char* name, double x1, double y1, double x2,
                          double y2) {
    if (!file || !name) return 0;
    const Profile_Manager_Record* r = Find_Profile_Manager_Record(name);
    if (!r) return 0;
    std::vector<double> ys, zs;
    if (r->kind == 'O') {
        const double radius = r->values[kM_Height] / 2;
        Round_Bar(radius, ys, zs);
        Print_Fixed_Polygon(file, ys, zs, -radius, radius, -radius, radius, x1, y1, x2, y2);
        return 1;
    }
    Profile_Line_Model* m = Profile_Line_Model_From_Record(r);
    if (m) {
        Print_Profile_Line_Model(file, m, x1, y1, x2, y2);
        Free_Profile_Line_Model(m);
        return 1;
    }
    if (r->kind == 'F') {
        const double h = r->values[kM_Height], b = r->values[kM_Width];
        ys = {0, 0, b, b};
        zs = {0, h, h, 0};
        Print_Fixed_Polygon(file, ys, zs, 0, b, 0, h, x1, y1, x2, y2);
        return 1;
    }
    return 0;
}
