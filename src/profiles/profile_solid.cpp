#include "profiles/profile_solid.h"

#include "profiles/profile_polygons.h"

#include <cmath>

namespace {

struct Vec {
    double x, y, z;
};

Vec Scaled(double k, const Vec& a) {
    return {k * a.x, k * a.y, k * a.z};
}
Vec Sum(const Vec& a, const Vec& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

class Solid_Writer {
public:
    Solid_Writer(FILE* f, int face, const Solid_Axes& ax) : f_(f), face_(face), ax_(ax) {}

    bool ok() const { return ok_; }
    // a U + b V, unscaled.
    Vec In_Plane(double a, double b) const {
        return {a * ax_.u[0] + b * ax_.v[0], a * ax_.u[1] + b * ax_.v[1],
                a * ax_.u[2] + b * ax_.v[2]};
    }
    Vec Axis() const { return {ax_.w[0], ax_.w[1], ax_.w[2]}; }
    Vec At(const double o[3], const Polygon_Point& p) const {
        return Sum({o[0], o[1], o[2]}, Scaled(0.01, In_Plane(p.y, p.z)));
    }
    void Header(int count, int side) { Check(std::fprintf(f_, "%d %d %d\n", count, face_, side)); }
    // A zero of either sign is written "0.00000".
    void Normal(const Vec& n) {
        Check(std::fprintf(f_, "%.5f %.5f %.5f\n", n.x + 0.0, n.y + 0.0, n.z + 0.0));
    }
    void Vertex(int flag, const Vec& p, const Vec& n) {
        Check(std::fprintf(f_, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, p.x + 0.0, p.y + 0.0,
                           p.z + 0.0, n.x + 0.0, n.y + 0.0, n.z + 0.0));
    }

private:
    void Check(int written) {
        if (written < 0) ok_ = false;
    }
    FILE*             f_;
    int               face_;
    const Solid_Axes& ax_;
    bool              ok_ = true;
};

// The 2D normal (dz, -dy)/L of the edge from a to b; the raw differences for L = 0.
void Edge_Normal(const Polygon_Point& a, const Polygon_Point& b, double* ny, double* nz) {
    const double dy = b.y - a.y, dz = b.z - a.z, L = std::hypot(dy, dz);
    *ny = L > 0 ? dz / L : dz;
    *nz = L > 0 ? -dy / L : -dy;
}

const Polygon_Ring& Ring(const Polygon_Area& a, size_t j) {
    return Profile_Polygons().rings[static_cast<size_t>(a.rings[j])];
}

const Polygon_Point& Point(const Polygon_Ring& r, int k) {
    return r.points[static_cast<size_t>(k % r.point_count)];
}

// One quadrilateral per ring edge: k and k + 1 at A, k + 1 and k at B.
void Side_Faces(Solid_Writer& w, const Polygon_Area& a, const double oa[3], const double ob[3]) {
    const Vec zero{0, 0, 0};
    for (size_t j = 0; j < a.rings.size(); ++j) {
        const Polygon_Ring& r = Ring(a, j);
        for (int k = 0; k < r.point_count; ++k) {
            const Polygon_Point &p = Point(r, k), &q = Point(r, k + 1);
            double               ny, nz;
            Edge_Normal(p, q, &ny, &nz);
            w.Header(4, 1);
            w.Normal(Scaled(0.01, w.In_Plane(ny, nz)));
            w.Vertex(0, w.At(oa, p), zero);
            w.Vertex(0, w.At(oa, q), zero);
            w.Vertex(0, w.At(ob, q), zero);
            w.Vertex(0, w.At(ob, p), zero);
        }
    }
}

// The end face at origin o: the normal sign · 0.01 W and the vertex normals
// 0.01 c (sign · W + n_k), c = 1/sqrt(1 + |n_k|²). With holes the outer ring
// is closed by a record at its first point, and each hole (first point 999)
// by one at its own first point and one (999) back at the outer ring's.
void End_Face(Solid_Writer& w, const Polygon_Area& a, const double o[3], double sign) {
    int count = 0;
    for (size_t j = 0; j < a.rings.size(); ++j) count += Ring(a, j).point_count;
    if (a.hole_count > 0) count += 1 + 2 * a.hole_count;
    const Vec W = Scaled(sign, w.Axis()), zero{0, 0, 0};
    w.Header(count, 0);
    w.Normal(Scaled(0.01, W));
    const Polygon_Ring& outer = Ring(a, 0);
    for (size_t j = 0; j < a.rings.size(); ++j) {
        const Polygon_Ring& r = Ring(a, j);
        for (int k = 0; k < r.point_count; ++k) {
            const Polygon_Point &p = Point(r, k), &q = Point(r, k + 1);
            double               ny, nz;
            Edge_Normal(p, q, &ny, &nz);
            const double c = 1 / std::sqrt(1 + ny * ny + nz * nz);
            w.Vertex(j > 0 && k == 0 ? 999 : 1, w.At(o, p),
                     Scaled(0.01 * c, Sum(W, w.In_Plane(ny, nz))));
        }
        if (a.hole_count == 0 || r.point_count == 0) continue;
        w.Vertex(0, w.At(o, r.points[0]), zero);
        if (j > 0) w.Vertex(999, w.At(o, outer.points[0]), zero);
    }
}

} // namespace

int Write_Profile_Solid(Profile_Line_Model* m, FILE* file, int face_value, int arc_mode,
                        const double origin_a[3], const double origin_b[3],
                        const Solid_Axes& axes) {
    if (m) {
        Free_Profile_Polygons();
        if (Line_Model_To_Polygon_Pieces(m, arc_mode) == 0) {
            Free_Profile_Polygons();
            return 0;
        }
        Assemble_Profile_Polygons(m, arc_mode);
    }
    const Profile_Polygon_Store& store = Profile_Polygons();
    if (!file || !origin_a || !origin_b || store.areas.empty()) {
        Free_Profile_Polygons();
        return 0;
    }
    Solid_Writer w(file, face_value, axes);
    for (const Polygon_Area& a : store.areas) Side_Faces(w, a, origin_a, origin_b);
    for (const Polygon_Area& a : store.areas) End_Face(w, a, origin_a, -1);
    for (const Polygon_Area& a : store.areas) End_Face(w, a, origin_b, +1);
    Free_Profile_Polygons();
    return w.ok() && std::fflush(file) == 0 ? 1 : 0;
}
