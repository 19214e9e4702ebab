#include "profiles/profile_polygons.h"

#include "profiles/profile_line_models.h"
#include "thinwall/analysis_run.h"
#include "thinwall/computing_section.h"
#include "thinwall/resistance_plugin.h"
#include "thinwall/section_data.h"
#include "thinwall/section_link.h"
#include "thinwall/thin_walled_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The arc division's own factors, pi cut short (not kTwoPi and
// kDegrees_Per_Radian): the number of pieces of an arc depends on them.
constexpr double kTwo_Pi = 6.283185307178;
constexpr double kArc_Degrees_Per_Radian = 57.295779516178975;

Profile_Polygon_Store g_store;

double Dist2(const Polygon_Point& a, const Polygon_Point& b) {
    const double dy = b.y - a.y, dz = b.z - a.z;
    return dy * dy + dz * dz;
}

// ½ Σ (y_i z_i+1 - y_i+1 z_i) plus the arc segments; the list repeats its first point.
double Ring_Area(const std::vector<Polygon_Point>& p) {
    double a = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        a += 0.5 * (p[i].y * p[i + 1].z - p[i + 1].y * p[i].z);
        if (p[i].s != 0) a += Arc_Segment_Area(p[i].y, p[i].z, p[i + 1].y, p[i + 1].z, p[i].s);
    }
    return a;
}

void Grow_Box(bool& any, const Polygon_Point& p) {
    if (!any) {
        g_store.y_min = g_store.y_max = p.y;
        g_store.z_min = g_store.z_max = p.z;
        any = true;
    }
    g_store.y_min = std::min(g_store.y_min, p.y), g_store.y_max = std::max(g_store.y_max, p.y);
    g_store.z_min = std::min(g_store.z_min, p.z), g_store.z_max = std::max(g_store.z_max, p.z);
}

// Every ring with positive area becomes an area; every hole goes to the first
// area whose outer ring holds its first point. Rings that take no part
// (entered and never closed) are skipped.
int Build_Areas(bool entered) {
    g_store.areas.clear();
    g_store.total_area = 0;
    for (size_t r = 0; r < g_store.rings.size(); ++r) {
        const Polygon_Ring& ring = g_store.rings[r];
        if ((entered && !ring.closed) || !(ring.area > 0)) continue;
        Polygon_Area a;
        a.net_area = ring.area;
        a.rings.push_back(static_cast<int>(r));
        g_store.areas.push_back(std::move(a));
        g_store.total_area += ring.area;
    }
    std::vector<bool> attached(g_store.rings.size(), false);
    for (Polygon_Area& a : g_store.areas) {
        const Polygon_Ring& outer = g_store.rings[static_cast<size_t>(a.rings[0])];
        for (size_t r = 0; r < g_store.rings.size(); ++r) {
            const Polygon_Ring& ring = g_store.rings[r];
            if (attached[r] || (entered && !ring.closed) || !(ring.area < 0) || ring.points.empty())
                continue;
            if (!Point_In_Polygon(outer.points, ring.points[0].y, ring.points[0].z)) continue;
            attached[r] = true;
            a.rings.push_back(static_cast<int>(r));
            ++a.hole_count;
            a.net_area += ring.area;
            g_store.total_area += ring.area;
        }
    }
    return static_cast<int>(g_store.areas.size());
}

const Polygon_Ring* Ring_At(int i, int j) {
    if (i < 0 || i >= static_cast<int>(g_store.areas.size())) return nullptr;
    const Polygon_Area& a = g_store.areas[static_cast<size_t>(i)];
    if (j < 0 || j >= static_cast<int>(a.rings.size())) return nullptr;
    return &g_store.rings[static_cast<size_t>(a.rings[static_cast<size_t>(j)])];
}

// The direction in which a line of the model leaves point `at`: the chord,
// or for an arc its tangent there; its angle atan2(dz, dy).
double Leaving_Angle(const Profile_Line_Model& m, const Line_Model_Line& l, int at) {
    const Line_Model_Point& a = m.points[static_cast<size_t>(l.from)];
    const Line_Model_Point& e = m.points[static_cast<size_t>(l.to)];
    double                  dy = e.y - a.y, dz = e.z - a.z;
    const double            c = std::hypot(dy, dz);
    // The tangent turns from the chord by half the central angle toward the
    // arc's middle: +n at A, and, leaving E backwards, to the other side.
    double turn = c > 0 && l.sagitta != 0 ? 2 * std::atan(2 * l.sagitta / c) : 0.0;
    if (at != l.from) {
        dy = -dy, dz = -dz;
        turn = -turn;
    }
    return std::atan2(dz, dy) + turn;
}

// The piece that follows piece p at its end node: the line after p's line in
// the anticlockwise order of the lines that leave that node.
int Next_Piece(const Profile_Line_Model& m, int p) {
    const int              line = p / 2;
    const Line_Model_Line& cur = m.lines[static_cast<size_t>(line)];
    const int              node = p % 2 == 0 ? cur.to : cur.from;
    struct Leaving {
        double angle;
        int    line;
        bool   begins;
    };
    std::vector<Leaving> at;
    for (int i = 0; i < m.line_count; ++i) {
        const Line_Model_Line& l = m.lines[static_cast<size_t>(i)];
        if (l.from == node) at.push_back({Leaving_Angle(m, l, node), i, true});
        if (l.to == node && l.from != node) at.push_back({Leaving_Angle(m, l, node), i, false});
    }
    std::stable_sort(at.begin(), at.end(),
                     [](const Leaving& a, const Leaving& b) { return a.angle < b.angle; });
    // The current line as it leaves the node: it arrived here along p.
    const bool arrived_begins = p % 2 == 1;
    size_t     k = 0;
    for (; k < at.size(); ++k)
        if (at[k].line == line && at[k].begins == arrived_begins) break;
    if (k == at.size()) return -1;
    const Leaving& next = at[(k + 1) % at.size()];
    return 2 * next.line + (next.begins ? 0 : 1);
}

// Turns a marked middle point M between P and Q into P's sagitta.
void Fold_Arc_Middles(std::vector<Polygon_Point>& p) {
    std::vector<Polygon_Point> out;
    out.reserve(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i].s == 1 && !out.empty() && i + 1 < p.size()) {
            Polygon_Point&       P = out.back();
            const Polygon_Point& M = p[i];
            const Polygon_Point& Q = p[i + 1];
            const double         dy = Q.y - P.y, dz = Q.z - P.z, c = std::hypot(dy, dz);
            P.s = c > 0 ? ((M.z - P.z) * dy - (M.y - P.y) * dz) / c : 0.0;
            continue;
        }
        Polygon_Point q = p[i];
        if (q.s == 1) q.s = 0;
        out.push_back(q);
    }
    p = std::move(out);
}

// Cuts every arc of a closed ring into chords: n points in n + 1 equal steps
// of the central angle, n = angle/15° (mode 0) or angle/6° (mode 1), plus 1.
void Cut_Arcs(std::vector<Polygon_Point>& p, int arc_mode) {
    std::vector<Polygon_Point> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        Polygon_Point        a = p[i];
        const Polygon_Point& b = p[i + 1];
        const double         dy = b.y - a.y, dz = b.z - a.z, c = std::hypot(dy, dz);
        const double         s = a.s;
        a.s = 0;
        out.push_back(a);
        if (s == 0 || !(c > 0)) continue;
        const double R = (4 * s * s + c * c) / (8 * s); // signed
        double       angle = 2 * std::asin(std::min(1.0, c / (2 * std::fabs(R))));
        if (2 * std::fabs(s) > c) angle = kTwo_Pi - angle; // the major arc
        const double per = arc_mode == POLYGON_ARCS_FINE ? 1.0 / 6 : 1.0 / 15;
        const int    n = std::max(1, static_cast<int>(angle * kArc_Degrees_Per_Radian * per) + 1);
        // The centre lies at the chord's middle plus (s - R) n.
        const double ny = -dz / c, nz = dy / c;
        const double cy = (a.y + b.y) / 2 + (s - R) * ny, cz = (a.z + b.z) / 2 + (s - R) * nz;
        const double r = std::fabs(R), start = std::atan2(a.z - cz, a.y - cy);
        const double sweep = s > 0 ? -angle : angle; // s > 0 bulges left: clockwise
        for (int k = 1; k <= n; ++k) {
            const double t = start + sweep * k / (n + 1);
            out.push_back({cy + r * std::cos(t), cz + r * std::sin(t), 0.0});
        }
    }
    if (!p.empty()) {
        Polygon_Point last = p.back();
        last.s = 0;
        out.push_back(last);
    }
    p = std::move(out);
}

int Distinct_Count(const std::vector<Polygon_Point>& p) {
    return p.empty() ? 0 : static_cast<int>(p.size()) - 1;
}

void Write_Ring(FILE* f, const Polygon_Ring& ring, bool hole, double x1, double y1, double k) {
    const auto X = [&](double y) { return x1 + k * (g_store.y_max - y); };
    const auto Y = [&](double z) { return y1 + k * (g_store.z_max - z); };
    const int  n = ring.point_count;
    if (n <= 0) {
        std::fprintf(f, " 18 %d\n 61\n 50 0 0 0\n 60\n", 0);
        return;
    }
    std::fprintf(f, " 61\n%s 59\n%s 60\n 18 %d\n", hole ? " 50 255 255 255\n" : " 50 104 156 104\n",
                 hole ? " 20  0\n" : " 20 33\n", n);
    for (int i = 0; i < n; ++i) {
        const Polygon_Point& p = ring.points[static_cast<size_t>(i)];
        std::fprintf(f, " %f %f\n", X(p.y), Y(p.z));
    }
    std::fprintf(f, " 61\n 50 0 0 0\n 60\n");
    for (int i = 0; i < n; ++i) {
        const Polygon_Point& a = ring.points[static_cast<size_t>(i)];
        const Polygon_Point& b = ring.points[static_cast<size_t>(i + 1)];
        std::fprintf(f, "1 %f %f", X(a.y), Y(a.z));
        std::fprintf(f, " %f %f\n", X(b.y), Y(b.z));
    }
}

} // namespace

Profile_Polygon_Store& Profile_Polygons() {
    return g_store;
}

void Free_Profile_Polygons() {
    g_store = Profile_Polygon_Store{};
}

int Line_Model_To_Polygon_Pieces(Profile_Line_Model* m, int arc_mode) {
    if (!m) return 0;
    // The centroid comes with the analysed outlines, which only the outline
    // route traces: take it for this analysis whatever the section's switch.
    Load_Line_Model_Into_Solver(m);
    Computing_Section* cs = DWQB_Section().record;
    const int          outline_switch = cs->outline_switch;
    cs->outline_switch = 1;
    const int status = DWQB_Calc_Section();
    cs->outline_switch = outline_switch;
    // A failed analysis may leave the data of an earlier section behind.
    DWQB_Section_Data data;
    if (status != 0 || !DWQB_Get_Outline_Data(&data)) return 0;
    const double y_s = data.v[kDWQB_SD_Y_S], z_s = data.v[kDWQB_SD_Z_S];

    g_store.arc_mode = arc_mode;
    g_store.pieces.assign(2 * static_cast<size_t>(m->line_count), {});
    for (int line = 0; line < m->line_count; ++line) {
        const DWQB_Outline_Edge* edges = DWQB_Get_Line_Result(line);
        if (!edges) continue;
        for (int half = 0; half < 2; ++half) {
            std::vector<Polygon_Point>& piece =
                g_store.pieces[2 * static_cast<size_t>(line) + half];
            for (int seg = 1 + 5 * half; seg <= 4 + 5 * half; ++seg) {
                const DWQB_Outline_Edge& e = edges[seg];
                if (!DWQB_Edge_Valid(e)) continue;
                const int k = e.steps;
                int       count = 1;
                double    step = 2;
                if ((e.flags & kDWQB_Edge_Arc) && k > 1) {
                    const bool face = seg == 2 || seg == 7;
                    if (face && arc_mode == POLYGON_ARCS_FINE)
                        count = 2 * k, step = 2.0 / (2 * k);
                    else if (face && arc_mode == POLYGON_ARCS_KEPT)
                        count = 6, step = 1.0 / 3;
                    else if (face)
                        count = k, step = 2.0 / k;
                    else if (arc_mode == POLYGON_ARCS_COARSE || arc_mode == POLYGON_ARCS_KEPT)
                        count = 2, step = 1;
                    else
                        count = k, step = 2.0 / k;
                }
                for (int j = 0; j < count; ++j) {
                    double y = 0, z = 0;
                    DWQB_Line_Point(-1 + j * step, &e, &y, &z);
                    const double s = arc_mode == POLYGON_ARCS_KEPT && j % 2 == 1 ? 1.0 : 0.0;
                    piece.push_back({y - y_s, z - z_s, s});
                }
            }
        }
    }
    return static_cast<int>(g_store.pieces.size());
}

int Assemble_Profile_Polygons(const Profile_Line_Model* m, int arc_mode) {
    if (!m) return 0;
    std::vector<std::vector<Polygon_Point>>& pieces = g_store.pieces;
    const int                                n_pieces = static_cast<int>(pieces.size());
    // 1. Face tracing. An inconsistent model may never lead back to the start
    // piece: the walk is bounded by the number of pieces and a ring that does
    // not close is dropped.
    for (int p = 0; p + 1 < n_pieces; ++p) {
        if (pieces[static_cast<size_t>(p)].empty()) continue;
        std::vector<Polygon_Point> ring = std::move(pieces[static_cast<size_t>(p)]);
        pieces[static_cast<size_t>(p)].clear();
        std::vector<int> taken{p};
        bool             closed = false;
        int              cur = p;
        for (int steps = 0; steps <= n_pieces && !closed; ++steps) {
            int next = Next_Piece(*m, cur);
            // Empty pieces are passed over from their own end node.
            for (int skip = 0; next >= 0 && next != p && skip <= n_pieces &&
                               pieces[static_cast<size_t>(next)].empty();
                 ++skip)
                next = Next_Piece(*m, next);
            if (next < 0 || next >= n_pieces) break;
            if (next == p) {
                if (Dist2(ring.back(), ring.front()) >= 1e-6) ring.push_back(ring.front());
                closed = true;
                break;
            }
            std::vector<Polygon_Point>& piece = pieces[static_cast<size_t>(next)];
            if (piece.empty()) break;
            size_t from = Dist2(piece.front(), ring.back()) < 1e-6 ? 1 : 0;
            ring.insert(ring.end(), piece.begin() + static_cast<long>(from), piece.end());
            piece.clear();
            taken.push_back(next);
            cur = next;
        }
        if (!closed) continue;
        // 2. Points that repeat their predecessor.
        std::vector<Polygon_Point> clean;
        for (const Polygon_Point& q : ring)
            if (clean.empty() || Dist2(clean.back(), q) >= 1e-10) clean.push_back(q);
        if (clean.size() < 2) continue;
        // The closing point coincides with the first: take it as the copy.
        clean.back() = clean.front();
        Polygon_Ring r;
        r.points = std::move(clean);
        g_store.rings.push_back(std::move(r));
    }
    // 3. The bounding box; 4. the arc middles; 5. the areas of the rings.
    bool any = false;
    for (Polygon_Ring& r : g_store.rings) {
        for (const Polygon_Point& q : r.points) Grow_Box(any, q);
        if (arc_mode == POLYGON_ARCS_KEPT) {
            Fold_Arc_Middles(r.points);
            r.points.back() = r.points.front();
        }
        r.area = Ring_Area(r.points);
        r.point_count = Distinct_Count(r.points);
        r.closed = true;
    }
    // 6. The areas; 7. the pieces are freed.
    const int areas = Build_Areas(false);
    g_store.pieces.clear();
    return areas;
}

int Build_Profile_Polygons(Profile_Line_Model* m, int arc_mode) {
    Free_Profile_Polygons();
    if (!m) return 0;
    if (Line_Model_To_Polygon_Pieces(m, arc_mode) == 0) {
        Free_Profile_Polygons();
        return 0;
    }
    return Assemble_Profile_Polygons(m, arc_mode);
}

void Round_Profile_Polygon(double d, int arc_mode) {
    Free_Profile_Polygons();
    g_store.arc_mode = arc_mode;
    const double r = d / 2;
    const int    n = arc_mode == POLYGON_ARCS_FINE ? 60 : arc_mode == POLYGON_ARCS_KEPT ? 2 : 24;
    Polygon_Ring ring;
    for (int j = 0; j < n; ++j) {
        const double t = j * 6.283185307 / n;
        ring.points.push_back(
            {r * std::cos(t), r * std::sin(t), arc_mode == POLYGON_ARCS_KEPT ? -r : 0.0});
    }
    ring.points.push_back({r, 0.0, arc_mode == POLYGON_ARCS_KEPT ? -r : 0.0});
    ring.point_count = n;
    ring.area = d * d * 0.785398;
    ring.closed = true;
    g_store.rings.push_back(std::move(ring));
    Polygon_Area a;
    a.net_area = d * d * 0.785398;
    a.rings.push_back(0);
    g_store.areas.push_back(std::move(a));
    g_store.total_area = d * d * 0.785398;
    g_store.y_min = g_store.z_min = -r;
    g_store.y_max = g_store.z_max = r;
}

int Begin_Polygon_Input(int n, int arc_mode) {
    Free_Profile_Polygons();
    if (n < 0) return 0;
    try {
        g_store.pieces.resize(static_cast<size_t>(n));
        g_store.rings.resize(static_cast<size_t>(n));
    } catch (...) {
        Free_Profile_Polygons();
        return 0;
    }
    g_store.arc_mode = arc_mode;
    g_store.input_index = 0;
    return 1;
}

void Next_Polygon_Input() {
    g_store.input_index = std::abs(g_store.input_index) + 1;
}

void Add_Polygon_Point(double y, double z, double s) {
    const int i = g_store.input_index;
    if (i < 1 || i > static_cast<int>(g_store.rings.size())) return;
    Polygon_Ring& r = g_store.rings[static_cast<size_t>(i - 1)];
    if (r.closed) return;
    try {
        r.points.push_back({y, z, s});
    } catch (...) {
        // The point is left out.
    }
}

void Close_Polygon_Input(int orientation) {
    const int i = g_store.input_index;
    if (i < 1 || i > static_cast<int>(g_store.rings.size())) return;
    Polygon_Ring& r = g_store.rings[static_cast<size_t>(i - 1)];
    if (r.closed || r.points.empty()) return;
    std::vector<Polygon_Point>& p = r.points;
    p.push_back(p.front());
    r.area = Ring_Area(p);
    if ((orientation > 0 && r.area < 0) || (orientation < 0 && r.area > 0)) {
        // Reversed, each arc's sagitta moves to its segment's new start point
        // with its sign changed.
        const size_t               m = p.size() - 1;
        std::vector<Polygon_Point> q(m + 1);
        for (size_t k = 0; k < m; ++k) {
            q[k] = p[(m - k) % m];
            q[k].s = -p[(2 * m - k - 1) % m].s;
        }
        q[m] = q[0];
        p = std::move(q);
        r.area = -r.area;
    }
    if (g_store.arc_mode < POLYGON_ARCS_KEPT) Cut_Arcs(p, g_store.arc_mode);
    r.point_count = Distinct_Count(p);
    r.closed = true;
    g_store.input_index = -i;
}

int Finish_Polygon_Input() {
    bool any = false;
    for (const Polygon_Ring& r : g_store.rings)
        if (r.closed)
            for (const Polygon_Point& q : r.points) Grow_Box(any, q);
    const int areas = Build_Areas(true);
    g_store.pieces.clear();
    return areas;
}

int Profile_Polygon_Count() {
    return static_cast<int>(g_store.areas.size());
}

int Profile_Area_Hole_Count(int i) {
    if (i < 0 || i >= Profile_Polygon_Count()) return 0;
    return g_store.areas[static_cast<size_t>(i)].hole_count;
}

int Profile_Ring_Point_Count(int i, int j) {
    const Polygon_Ring* r = Ring_At(i, j);
    return r ? r->point_count : 0;
}

int Profile_Polygon_Point(int i, int j, int k, double* y, double* z, double* s) {
    const Polygon_Ring* r = Ring_At(i, j);
    if (!r || k < 0 || k > r->point_count || static_cast<size_t>(k) >= r->points.size()) return 0;
    const Polygon_Point& p = r->points[static_cast<size_t>(k)];
    if (y) *y = p.y;
    if (z) *z = p.z;
    if (s) *s = p.s;
    return 1;
}

int Profile_Ring_First_Point(int i, int j, double* y, double* z, double* s) {
    const Polygon_Ring* r = Ring_At(i, j);
    if (!r || r->point_count < 2) return 0;
    return Profile_Polygon_Point(i, j, 0, y, z, s);
}

int Profile_Polygon_Box(double* y_min, double* y_max, double* z_min, double* z_max) {
    if (g_store.areas.empty()) return 0;
    if (y_min) *y_min = g_store.y_min;
    if (y_max) *y_max = g_store.y_max;
    if (z_min) *z_min = g_store.z_min;
    if (z_max) *z_max = g_store.z_max;
    return 1;
}

void Print_Profile_Polygons(FILE* file, double x1, double y1, double x2, double y2) {
    if (!file || g_store.areas.empty()) return;
    const double w = g_store.y_max - g_store.y_min, h = g_store.z_max - g_store.z_min;
    if (!(w > 0) || !(h > 0)) return;
    const double k = std::min((x2 - x1) / w, (y2 - y1) / h);
    std::fprintf(file, " 4 2\n");
    for (const Polygon_Area& a : g_store.areas)
        for (size_t j = 0; j < a.rings.size(); ++j)
            Write_Ring(file, g_store.rings[static_cast<size_t>(a.rings[j])], j > 0, x1, y1, k);
}

void Dump_Polygon_Pieces() {
    std::printf("---------------------------------------------------------\n");
    for (size_t i = 0; i < g_store.pieces.size(); ++i) {
        const std::vector<Polygon_Point>& piece = g_store.pieces[i];
        if (piece.empty()) continue;
        std::printf("TMP POLY %d:\n", static_cast<int>(i));
        for (size_t k = 0; k < piece.size(); ++k)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", static_cast<int>(k), piece[k].y,
                        piece[k].z, piece[k].s);
    }
}

int Point_In_Polygon(const std::vector<Polygon_Point>& ring, double y, double z) {
    if (ring.empty()) return 0;
    // Integer thousandths, the test point on a ray at the height z + 0.5.
    const auto   T = [](double v) { return static_cast<double>(static_cast<long long>(v * 1000)); };
    const double ty = T(y), tz = T(z);
    size_t       n = ring.size();
    if (n > 1 && ring.front().y == ring.back().y && ring.front().z == ring.back().z) --n;
    for (size_t i = 0; i < n; ++i)
        if (std::fabs(T(ring[i].y) - ty) <= 1 && std::fabs(T(ring[i].z) - tz) <= 1) return 0;
    const double h = tz + 0.5;
    int          crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const double ay = T(ring[i].y), az = T(ring[i].z);
        const double by = T(ring[(i + 1) % n].y), bz = T(ring[(i + 1) % n].z);
        if ((az > h) == (bz > h)) continue;
        const double y_cross = ay + (h - az) * (by - ay) / (bz - az);
        if (y_cross < ty) ++crossings;
    }
    return crossings % 2;
}

double Arc_Segment_Area(double y1, double z1, double y2, double z2, double s) {
    const double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (c2 < 1e-8 || s == 0) return 0;
    const double c = std::sqrt(c2), as = std::fabs(s);
    double       area;
    if (std::fabs(c - 2 * as) / c < 0.0001) {
        area = s * s * 1.570796327;
    } else {
        const double R = (c2 / 4 + s * s) / (2 * as);
        const double h = std::sqrt(std::max(0.0, R * R - c2 / 4));
        const double phi = std::asin(std::min(1.0, c / (2 * R)));
        const double minor = R * R * phi - h * c / 2;
        area = 2 * as >= c ? 3.141592654 * R * R - minor : minor;
    }
    return s < 0 ? area : -area;
}
