#include "profiles/profile_line_models.h"

#include "base/numeric.h"
#include "profiles/profile_manager.h"
#include "thinwall/plate_outlines.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/winged_edge.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The outlines come from the solver's topology and plate outline steps.
int Outline_Analysis() {
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return DWQB_Get_Model()->status;
}

Line_Model_Analysis_Fn g_analysis = nullptr;

// One line of a model with its optional values.
struct Line_Spec {
    int    from, to;
    double t_a, t_e;
    double angle_a = 0, angle_e = 0;
    double r_a1 = 0, r_e1 = 0, r_a2 = 0, r_e2 = 0;
    double sagitta = 0;
};

struct Point_Spec {
    double y, z;
};

Profile_Line_Model* Make_Model(std::initializer_list<Point_Spec> points,
                               std::initializer_list<Line_Spec>  lines) {
    Profile_Line_Model* m =
        New_Profile_Line_Model(static_cast<int>(points.size()), static_cast<int>(lines.size()));
    if (!m) return nullptr;
    int i = 0;
    for (const Point_Spec& p : points) Set_Line_Model_Point(m, i++, p.y, p.z);
    i = 0;
    for (const Line_Spec& l : lines)
        Set_Line_Model_Line(m, i++, l.from, l.to, l.sagitta, l.t_a, l.t_e, l.angle_a, l.angle_e,
                            l.r_a1, l.r_e1, l.r_a2, l.r_e2);
    return m;
}

// A line of constant thickness.
Line_Spec Plate(int from, int to, double t) {
    Line_Spec l{from, to, t, t};
    return l;
}

// A sloped flange: the mid-line runs from z_tip at the tip to z_web at the web
// axis; the thickness t_f is measured at the fraction f of its length L from
// the tip; the flange faces slope by 2 theta with tan(2 theta) = slope / 100.
struct Flange {
    double z_tip, z_web, t_tip, t_web, theta; // theta in degrees
};

Flange Sloped_Flange(double t_f, double slope, double L, double f) {
    if (slope <= 0) return {t_f / 2, t_f / 2, t_f, t_f, 0.0};
    const double theta = std::atan2(slope, 100.0) / 2;
    Flange       s;
    s.z_tip = t_f / 2 - f * std::tan(theta) * L;
    s.z_web = t_f / 2 + (1 - f) * std::tan(theta) * L;
    s.t_tip = 2 * s.z_tip / std::cos(theta);
    s.t_web = 2 * s.z_web / std::cos(theta);
    s.theta = theta / kRadians_Per_Degree;
    return s;
}

// A half of a sloped flange from its tip to the web point, its start turned by
// +theta and rounded on side 2, or by -theta and rounded on side 1: r_tip at
// the tip, r_web at the web.
Line_Spec Flange_Half(int tip, int web, const Flange& f, bool plus, double r_tip, double r_web) {
    Line_Spec l{tip, web, f.t_tip, f.t_web, plus ? f.theta : -f.theta};
    if (plus)
        l.r_a2 = r_tip, l.r_e2 = r_web;
    else
        l.r_a1 = r_tip, l.r_e1 = r_web;
    return l;
}

// The tangency residual of the two arcs at c; o is the ellipse's point there.
double Transition_Residual(double A, double B, double c, double* o) {
    *o = std::sqrt(std::max(B * B - c * c, 0.0)) * A / B;
    const double bc = B - c, ao = A - *o;
    const double r1 = (bc * bc + *o * *o) / (2 * bc);
    const double r2 = (c * c + ao * ao) / (2 * ao);
    return (r1 - bc) * (r2 - ao) - c * *o;
}

Profile_Line_Model* Ellipse_Model(double h, double b, double t) {
    const double A = (h - t) / 2, B = (b - t) / 2;
    double       c = 0, o = 0;
    Ellipse_Arc_Transition(A, B, &c, &o, nullptr, nullptr);
    const double yc = b / 2, zc = h / 2;
    Line_Spec    l0 = Plate(0, 1, t), l1 = Plate(1, 2, t), l2 = Plate(2, 3, t), l3 = Plate(3, 0, t);
    l0.sagitta = l2.sagitta = -(A - o);
    l1.sagitta = l3.sagitta = -(B - c);
    return Make_Model({{yc + c, zc + o}, {yc - c, zc + o}, {yc - c, zc - o}, {yc + c, zc - o}},
                      {l0, l1, l2, l3});
}

Profile_Line_Model* Circle_Model(double d, double t) {
    Line_Spec l0 = Plate(0, 1, t), l1 = Plate(1, 0, t);
    l0.sagitta = l1.sagitta = -(d - t) / 2;
    return Make_Model({{d - t / 2, d / 2}, {t / 2, d / 2}}, {l0, l1});
}

} // namespace

Profile_Line_Model* New_Profile_Line_Model(int point_count, int line_count) {
    if (point_count < 0 || line_count < 0) return nullptr;
    try {
        Profile_Line_Model* m = new Profile_Line_Model;
        m->point_count = point_count;
        m->line_count = line_count;
        try {
            m->points.resize(static_cast<size_t>(point_count));
            m->lines.resize(static_cast<size_t>(line_count));
        } catch (...) {
            delete m;
            return nullptr;
        }
        return m;
    } catch (...) {
        return nullptr;
    }
}

int Set_Line_Model_Point(Profile_Line_Model* m, int index, double y, double z) {
    if (!m || index < 0 || index >= m->point_count) return 0;
    m->points[static_cast<size_t>(index)].y = y;
    m->points[static_cast<size_t>(index)].z = z;
    return 1;
}

int Set_Line_Model_Line(Profile_Line_Model* m, int index, int from, int to, double sagitta,
                        double t_a, double t_e, double angle_a, double angle_e, double r_a1,
                        double r_e1, double r_a2, double r_e2) {
    if (!m || index < 0 || index >= m->line_count) return 0;
    if (from < 0 || from >= m->point_count || to < 0 || to >= m->point_count) return 0;
    Line_Model_Line& l = m->lines[static_cast<size_t>(index)];
    l.from = from, l.to = to;
    l.sagitta = sagitta;
    l.t_a = t_a, l.t_e = t_e;
    l.angle_a = angle_a, l.angle_e = angle_e;
    l.r_a1 = r_a1, l.r_e1 = r_e1, l.r_a2 = r_a2, l.r_e2 = r_e2;
    ++m->points[static_cast<size_t>(from)].line_count;
    ++m->points[static_cast<size_t>(to)].line_count;
    return 1;
}

void Free_Profile_Line_Model(Profile_Line_Model* m) {
    delete m;
}

Profile_Line_Model* Profile_Line_Model_From_Record(const Profile_Manager_Record* record) {
    if (!record) return nullptr;
    const float* v = record->values;
    const double h = v[kM_Height], b = v[kM_Width], t_w = v[kM_Web], t_f = v[kM_Flange];
    const double r1 = std::max<double>(v[kM_Radius_1], 0.0);
    const double r2 = std::max<double>(v[kM_Radius_2], 0.0);
    const double r3 = std::max<double>(v[kM_Radius_3], 0.0);
    const double slope = v[kM_Slope], taper = v[kM_Taper];
    const int    type = record->type_number;

    switch (record->kind) {
    case 'D': {
        const Flange    f = Sloped_Flange(t_f, slope, b / 2, 0.5);
        const Line_Spec l0 = Flange_Half(0, 1, f, true, r2, r1);
        const Line_Spec l1 = Flange_Half(2, 1, f, false, r2, r1);
        Line_Spec       l2 = Plate(1, 4, t_w);
        l2.r_a1 = l2.r_e1 = l2.r_a2 = l2.r_e2 = r1;
        const Line_Spec l3 = Flange_Half(3, 4, f, false, r2, r1);
        const Line_Spec l4 = Flange_Half(5, 4, f, true, r2, r1);
        return Make_Model({{b, f.z_tip},
                           {b / 2, f.z_web},
                           {0, f.z_tip},
                           {b, h - f.z_tip},
                           {b / 2, h - f.z_web},
                           {0, h - f.z_tip}},
                          {l0, l1, l2, l3, l4});
    }
    case 'T': {
        const Flange    f = Sloped_Flange(t_f, slope, b / 2, 0.5);
        const Line_Spec l0 = Flange_Half(0, 1, f, true, r2, r1);
        const Line_Spec l1 = Flange_Half(2, 1, f, false, r2, r1);
        const double    delta = taper > 0 ? (h - f.z_web) * 0.01 * taper : 0.0;
        Line_Spec       l2{1, 3, t_w + delta, t_w - delta};
        l2.r_a1 = l2.r_a2 = r1;
        l2.r_e1 = l2.r_e2 = r3;
        return Make_Model({{b, f.z_tip}, {b / 2, f.z_web}, {0, f.z_tip}, {b / 2, h}}, {l0, l1, l2});
    }
    case 'U': {
        const double L = b - t_w / 2;
        double       frac = std::fabs(L) > 1e-12 ? (b / 2) / L : 0.5;
        // Channels of types 15 and 54 deeper than 300 mm (the record is in cm).
        if (type == 16 || ((type == 15 || type == 54) && h > 30.0)) frac = 0.5;
        const Flange    f = Sloped_Flange(t_f, slope, L, frac);
        const Line_Spec l0 = Flange_Half(0, 1, f, false, r2, r1);
        Line_Spec       l1 = Plate(1, 2, t_w);
        l1.r_a1 = l1.r_e1 = r1;
        Line_Spec l2{2, 3, f.t_web, f.t_tip, 0.0, +f.theta};
        l2.r_a1 = r1, l2.r_e1 = r2;
        return Make_Model({{0, f.z_tip}, {L, f.z_web}, {L, h - f.z_web}, {0, h - f.z_tip}},
                          {l0, l1, l2});
    }
    case 'Z': {
        Line_Spec l0 = Plate(0, 1, t_f);
        l0.r_a2 = r2, l0.r_e2 = r1;
        Line_Spec l1 = Plate(1, 2, t_w);
        l1.r_e1 = r1, l1.r_a2 = r1;
        Line_Spec l2 = Plate(2, 3, t_f);
        l2.r_a1 = r1, l2.r_e1 = r2;
        return Make_Model({{b, t_f / 2}, {b / 2, t_f / 2}, {b / 2, h - t_f / 2}, {0, h - t_f / 2}},
                          {l0, l1, l2});
    }
    case 'L': {
        const double t = t_w;
        Line_Spec    l0 = Plate(0, 1, t), l1 = Plate(1, 2, t);
        l0.r_a1 = r2, l0.r_e1 = r1;
        l1.r_a1 = r1, l1.r_e1 = r2;
        if (type == 60) {
            l0.r_a2 = r2, l0.r_e2 = r3;
            l1.r_a2 = r3, l1.r_e2 = r2;
        }
        return Make_Model({{b - t / 2, 0}, {b - t / 2, h - t / 2}, {0, h - t / 2}}, {l0, l1});
    }
    case 'R': {
        const double t = t_w;
        Line_Spec    l0 = Plate(1, 0, t), l1 = Plate(0, 2, t), l2 = Plate(1, 3, t),
                  l3 = Plate(3, 2, t);
        for (Line_Spec* l : {&l0, &l1}) {
            l->r_a1 = l->r_e1 = r2; // inside
            l->r_a2 = l->r_e2 = r1; // outside
        }
        for (Line_Spec* l : {&l2, &l3}) {
            l->r_a1 = l->r_e1 = r1;
            l->r_a2 = l->r_e2 = r2;
        }
        return Make_Model(
            {{b - t / 2, t / 2}, {t / 2, t / 2}, {b - t / 2, h - t / 2}, {t / 2, h - t / 2}},
            {l0, l1, l2, l3});
    }
    case 'K': return Circle_Model(h, t_w);
    case 'E': return Ellipse_Model(h, b, t_f);
    case 'F': return Make_Model({{0, h / 2}, {b, h / 2}}, {Plate(0, 1, h)});
    default: return nullptr;
    }
}

void Set_Line_Model_Analysis(Line_Model_Analysis_Fn fn) {
    g_analysis = fn;
}

void Load_Line_Model_Into_Solver(const Profile_Line_Model* m) {
    DWQB_Reset_Model();
    if (!m) return;
    for (int i = 0; i < m->point_count; ++i) {
        const Line_Model_Point& p = m->points[static_cast<size_t>(i)];
        if (p.line_count != 0) DWQB_Add_Node(i, p.y, p.z);
    }
    for (int i = 0; i < m->line_count; ++i) {
        const Line_Model_Line& l = m->lines[static_cast<size_t>(i)];
        DWQB_Line_Data         d{};
        d.t_a = l.t_a, d.t_e = l.t_e, d.rise = l.sagitta;
        d.angle_a = l.angle_a * kRadians_Per_Degree, d.angle_e = l.angle_e * kRadians_Per_Degree;
        d.r_al = l.r_a1, d.r_ar = l.r_a2, d.r_el = l.r_e1, d.r_er = l.r_e2;
        DWQB_Add_Line(i, 0, l.from, l.to, &d);
    }
}

int Compute_Line_Model_Outlines(Profile_Line_Model* m) {
    if (!m) return -1;
    Load_Line_Model_Into_Solver(m);
    const int status = g_analysis ? g_analysis() : Outline_Analysis();

    bool any = false;
    m->y_min = m->y_max = m->z_min = m->z_max = 0;
    for (int i = 0; i < m->line_count; ++i) {
        Line_Model_Line& l = m->lines[static_cast<size_t>(i)];
        l.outline_y.clear(), l.outline_z.clear();
        l.outline_count = 0;
        const DWQB_Outline_Edge* edges = DWQB_Get_Line_Result(i);
        if (!edges) continue;
        auto add = [&](const DWQB_Outline_Edge& e, double s) {
            double y = 0, z = 0;
            DWQB_Line_Point(s, &e, &y, &z);
            l.outline_y.push_back(y);
            l.outline_z.push_back(z);
            if (!any) {
                m->y_min = m->y_max = y, m->z_min = m->z_max = z;
                any = true;
            }
            m->y_min = std::min(m->y_min, y), m->y_max = std::max(m->y_max, y);
            m->z_min = std::min(m->z_min, z), m->z_max = std::max(m->z_max, z);
        };
        for (int k = 0; k < 10; ++k) {
            const DWQB_Outline_Edge& e = edges[k];
            if (!DWQB_Edge_Valid(e)) continue;
            int n = (e.flags & kDWQB_Edge_Arc) && e.steps > 1 ? e.steps : 1;
            if (n > 1 && (k == 2 || k == 7)) n *= 2;
            for (int j = 0; j < n; ++j) add(e, -1.0 + j * 2.0 / n);
        }
        l.outline_count = static_cast<int>(l.outline_y.size());
    }
    return status;
}

int Ellipse_Arc_Transition(double A, double B, double* c_out, double* o_out, double* b_minus_c,
                           double* a_minus_o) {
    constexpr int kMax_Steps = 100;
    double        c = 0, o = 0;
    int           converged = 0;
    if (A > 0 && B > 0) {
        // Keep c inside (0, B), where both circles exist.
        const double lo = 1e-9 * B, hi = (1 - 1e-9) * B, tol = 1e-12 * A * B;
        double       c_a = 0.8 * B, o_a, g_a = Transition_Residual(A, B, c_a, &o_a);
        double       c_b = 0.7 * B, o_b, g_b = Transition_Residual(A, B, c_b, &o_b);
        c = c_b, o = o_b;
        if (std::fabs(g_a) <= tol) {
            c = c_a, o = o_a, converged = 1;
        } else if (std::fabs(g_b) <= tol || g_b == g_a) {
            converged = 1;
        }
        for (int step = 0; !converged && step < kMax_Steps; ++step) {
            const double denominator = g_a - g_b;
            if (std::fabs(denominator) <= 1e-300) break; // flat secant: no new point
            const double next = std::clamp((c_b * g_a - c_a * g_b) / denominator, lo, hi);
            double       o_n, g = Transition_Residual(A, B, next, &o_n);
            c = next, o = o_n;
            double other;
            if (std::fabs(g_b - g) <= std::fabs(g_a - g)) {
                other = g_b;
                c_a = next, g_a = g;
            } else {
                other = g_a;
                c_b = next, g_b = g;
            }
            if (std::fabs(g) <= tol || g == other) converged = 1;
        }
    }
    if (c_out) *c_out = c;
    if (o_out) *o_out = o;
    if (b_minus_c) *b_minus_c = B - c;
    if (a_minus_o) *a_minus_o = A - o;
    return converged;
}

Profile_Line_Model* Line_Model_Flat(double h, double t) {
    return Make_Model({{t / 2, 0}, {t / 2, h}}, {Plate(0, 1, t)});
}

Profile_Line_Model* Line_Model_Angle(double h, double b, double t_h, double t_v) {
    return Make_Model({{b - t_v / 2, 0}, {b - t_v / 2, h - t_h / 2}, {0, h - t_h / 2}},
                      {Plate(0, 1, t_v), Plate(1, 2, t_h)});
}

Profile_Line_Model* Line_Model_Channel(double h, double b, double t_f, double t_w) {
    return Make_Model(
        {{b - t_w / 2, t_f / 2}, {0, t_f / 2}, {b - t_w / 2, h - t_f / 2}, {0, h - t_f / 2}},
        {Plate(0, 1, t_f), Plate(0, 2, t_w), Plate(2, 3, t_f)});
}

Profile_Line_Model* Line_Model_T(double h, double b, double t_f, double t_w) {
    return Make_Model({{b, t_f / 2}, {b / 2, t_f / 2}, {0, t_f / 2}, {b / 2, h}},
                      {Plate(0, 1, t_f), Plate(1, 2, t_f), Plate(1, 3, t_w)});
}

Profile_Line_Model* Line_Model_Z(double h, double b, double t_f, double t_w) {
    return Make_Model({{b, t_f / 2}, {b / 2, t_f / 2}, {b / 2, h - t_f / 2}, {0, h - t_f / 2}},
                      {Plate(0, 1, t_f), Plate(1, 2, t_w), Plate(2, 3, t_f)});
}

Profile_Line_Model* Line_Model_Box(double h, double b, double t_f, double t_w) {
    return Make_Model({{b - t_w / 2, t_f / 2},
                       {t_w / 2, t_f / 2},
                       {b - t_w / 2, h - t_f / 2},
                       {t_w / 2, h - t_f / 2}},
                      {Plate(0, 1, t_f), Plate(0, 2, t_w), Plate(1, 3, t_w), Plate(2, 3, t_f)});
}

Profile_Line_Model* Line_Model_I_Unequal(double h, double b_top, double b_bot, double t_top,
                                         double t_bot, double t_w) {
    const double y_w = std::max(b_top, b_bot) / 2, z_t = t_top / 2, z_b = h - t_bot / 2;
    return Make_Model({{y_w + b_top / 2, z_t},
                       {y_w, z_t},
                       {y_w - b_top / 2, z_t},
                       {y_w + b_bot / 2, z_b},
                       {y_w, z_b},
                       {y_w - b_bot / 2, z_b}},
                      {Plate(0, 1, t_top), Plate(1, 2, t_top), Plate(1, 4, t_w), Plate(3, 4, t_bot),
                       Plate(4, 5, t_bot)});
}

Profile_Line_Model* Line_Model_Hollow_Round(double h, double b, double t) {
    if (std::fabs(h - b) <= 1e-9 * std::max(std::fabs(h), 1.0)) return Circle_Model(h, t);
    return Ellipse_Model(h, b, t);
}

Profile_Line_Model* Line_Model_Box_Overhang(double h, double b, double t, double t_w, double e) {
    const double z_t = t / 2, z_b = h - t / 2;
    if (e > t_w / 2)
        return Make_Model({{b, z_t},
                           {b - e, z_t},
                           {e, z_t},
                           {0, z_t},
                           {b, z_b},
                           {b - e, z_b},
                           {e, z_b},
                           {0, z_b}},
                          {Plate(0, 1, t), Plate(1, 2, t), Plate(2, 3, t), Plate(4, 5, t),
                           Plate(5, 6, t), Plate(6, 7, t), Plate(1, 5, t_w), Plate(2, 6, t_w)});
    return Make_Model({{b, z_t}, {0, z_t}, {b, z_b}, {0, z_b}},
                      {Plate(0, 1, t), Plate(2, 3, t), Plate(0, 2, t_w), Plate(1, 3, t_w)});
}

namespace {

// Points and lines collected one by one for the boxes with raised or split
// bottoms.
struct Model_Collector {
    std::vector<Point_Spec> points;
    std::vector<Line_Spec>  lines;
    int                     Point(double y, double z) {
                            points.push_back({y, z});
                            return static_cast<int>(points.size()) - 1;
    }
    void                Line(int a, int e, double t) { lines.push_back(Plate(a, e, t)); }
    Profile_Line_Model* Model() const {
        Profile_Line_Model* m =
            New_Profile_Line_Model(static_cast<int>(points.size()), static_cast<int>(lines.size()));
        if (!m) return nullptr;
        for (size_t i = 0; i < points.size(); ++i)
            Set_Line_Model_Point(m, static_cast<int>(i), points[i].y, points[i].z);
        for (size_t i = 0; i < lines.size(); ++i)
            Set_Line_Model_Line(m, static_cast<int>(i), lines[i].from, lines[i].to, 0, lines[i].t_a,
                                lines[i].t_e, 0, 0, 0, 0, 0, 0);
        return m;
    }
};

// The top flange and the two web heads of the raised and split boxes; the web
// axes through y_r and y_l. Returns the indexes of the two web heads.
void Box_Top(Model_Collector& c, double b, double t_top, double t_w, double f, double* y_r,
             double* y_l, int* head_r, int* head_l) {
    const double z = t_top / 2;
    if (f > t_w / 2) {
        *y_r = b - f, *y_l = f;
        const int p0 = c.Point(b, z);
        *head_r = c.Point(*y_r, z);
        *head_l = c.Point(*y_l, z);
        const int p3 = c.Point(0, z);
        c.Line(p0, *head_r, t_top);
        c.Line(*head_r, *head_l, t_top);
        c.Line(*head_l, p3, t_top);
    } else {
        *y_r = b - t_w / 2, *y_l = t_w / 2;
        *head_r = c.Point(*y_r, z);
        *head_l = c.Point(*y_l, z);
        c.Line(*head_r, *head_l, t_top);
    }
}

} // namespace

Profile_Line_Model* Line_Model_Box_Raised(double h, double b, double t_top, double t_bot,
                                          double t_w, double f, double g) {
    Model_Collector c;
    double          y_r, y_l;
    int             head_r, head_l;
    Box_Top(c, b, t_top, t_w, f, &y_r, &y_l, &head_r, &head_l);
    const double z_b = g > t_bot / 2 ? h - g : h - t_bot / 2;
    const int    foot_r = c.Point(y_r, z_b), foot_l = c.Point(y_l, z_b);
    c.Line(head_r, foot_r, t_w);
    c.Line(head_l, foot_l, t_w);
    c.Line(foot_r, foot_l, t_bot);
    if (g > t_bot / 2) { // the webs run on below the bottom plate
        c.Line(foot_r, c.Point(y_r, h), t_w);
        c.Line(foot_l, c.Point(y_l, h), t_w);
    }
    return c.Model();
}

Profile_Line_Model* Line_Model_Box_Split_Bottom(double h, double b, double t_top, double t_bot,
                                                double t_w, double f, double g, double w_b) {
    Model_Collector c;
    double          y_r, y_l;
    int             head_r, head_l;
    Box_Top(c, b, t_top, t_w, f, &y_r, &y_l, &head_r, &head_l);
    const double z_f = h - t_bot / 2;
    const bool   outside = g > t_w / 2;
    const bool   pieces = outside || w_b > t_w;
    const double z_foot = pieces ? z_f : h;
    const int    foot_r = c.Point(y_r, z_foot), foot_l = c.Point(y_l, z_foot);
    c.Line(head_r, foot_r, t_w);
    c.Line(head_l, foot_l, t_w);
    if (outside) {
        // Each piece starts g outside its web axis and ends w_b inward from there.
        c.Line(c.Point(y_r + g, z_f), foot_r, t_bot);
        c.Line(c.Point(y_l - g, z_f), foot_l, t_bot);
        if (w_b > g + t_w / 2) {
            c.Line(foot_r, c.Point(y_r + g - w_b, z_f), t_bot);
            c.Line(foot_l, c.Point(y_l - g + w_b, z_f), t_bot);
        }
    } else if (pieces) {
        const double end_r = f > t_w / 2 ? y_r - w_b : b - w_b;
        const double end_l = f > t_w / 2 ? y_l + w_b : w_b;
        c.Line(foot_r, c.Point(end_r, z_f), t_bot);
        c.Line(foot_l, c.Point(end_l, z_f), t_bot);
    }
    return c.Model();
}
