#include "profiles/import_models.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "profiles/imported_sections.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_polygons.h"

namespace {

constexpr double kHalf_Sqrt_2 = 0.7071067811865475;
constexpr int    kMax_Polygons = 100;

bool Count_Allowed(int n) {
    return n >= 0 && n <= kImport_Count_Limit;
}

int Find_Node(const std::vector<Import_Node>& nodes, int number) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].number == number) return static_cast<int>(i);
    return -1;
}

// A cache belongs to one section as it was: the same record with the same text.
struct Cache_Key {
    const Imported_Section* section = nullptr;
    std::string             text;

    bool Holds(const Imported_Section* s) const { return s && s == section && s->text == text; }
    void Take(const Imported_Section* s) {
        section = s;
        text = s ? s->text : std::string();
    }
};

struct Plate_Cache {
    Cache_Key                 key;
    std::vector<Import_Node>  nodes; // shifted by the centroid
    std::vector<Import_Plate> plates;
} g_plates;

struct Cached_Polygon {
    std::vector<double> y, z, arc;
};

struct Polygon_Cache {
    Cache_Key                   key;
    std::vector<Cached_Polygon> polygons;
} g_polygons;

const Import_Plate* Cached_Plate(const Imported_Section* s, int plate, const Import_Node** a,
                                 const Import_Node** e, double* length) {
    if (!g_plates.key.Holds(s) || plate < 0 || plate >= static_cast<int>(g_plates.plates.size()))
        return nullptr;
    const Import_Plate& p = g_plates.plates[static_cast<size_t>(plate)];
    *a = &g_plates.nodes[static_cast<size_t>(p.a)];
    *e = &g_plates.nodes[static_cast<size_t>(p.e)];
    *length = std::hypot((*e)->y - (*a)->y, (*e)->z - (*a)->z);
    return *length > 0 ? &p : nullptr;
}

// The side normals of a plate from A to E of length L.
void Plate_Normal(const Import_Node& a, const Import_Node& e, double L, int side, double v[2]) {
    switch (side) {
    case 1: v[0] = (e.y - a.y) / L, v[1] = (e.z - a.z) / L; break;
    case 2: v[0] = (a.z - e.z) / L, v[1] = (e.y - a.y) / L; break;
    case 3: v[0] = (a.y - e.y) / L, v[1] = (a.z - e.z) / L; break;
    default: v[0] = (e.z - a.z) / L, v[1] = (a.y - e.y) / L; break; // 0 and 4
    }
}

const Cached_Polygon* Cached_Polygon_At(const Imported_Section* s, int polygon) {
    if (!g_polygons.key.Holds(s) || polygon < 0 ||
        polygon >= static_cast<int>(g_polygons.polygons.size()))
        return nullptr;
    return &g_polygons.polygons[static_cast<size_t>(polygon)];
}

// Appends a point with its arc value; an arc of sagitta v times the chord to
// the next point is replaced by n = max(3, int(5 φ)) points at steps φ/(n + 1).
void Add_Arc_Points(Cached_Polygon& out, double y1, double z1, double y2, double z2, double v) {
    out.y.push_back(y1), out.z.push_back(z1), out.arc.push_back(v);
    const double dy = y2 - y1, dz = z2 - z1, c = std::hypot(dy, dz);
    const double s = v * c;
    if (v == 0 || !(c > 0)) return;
    const double phi = 4 * std::atan(2 * std::fabs(s) / c);
    const int    n = std::max(3, static_cast<int>(5 * phi));
    const double R = (c * c / 4 + s * s) / (2 * s); // signed, as the sagitta
    const double ny = -dz / c, nz = dy / c;
    const double cy = (y1 + y2) / 2 + (s - R) * ny, cz = (z1 + z2) / 2 + (s - R) * nz;
    const double start = std::atan2(z1 - cz, y1 - cy), sweep = s > 0 ? -phi : phi;
    for (int k = 1; k <= n; ++k) {
        const double t = start + sweep * k / (n + 1);
        out.y.push_back(cy + std::fabs(R) * std::cos(t));
        out.z.push_back(cz + std::fabs(R) * std::sin(t));
        out.arc.push_back(0);
    }
}

bool Read_Polygon(Cached_Polygon& out, double ey, double ez) {
    Import_Fields head(Next_Import_Line());
    int           m = -1;
    if (!head.Int(&m) || !Count_Allowed(m)) return false;
    std::vector<double> y(static_cast<size_t>(m)), z(static_cast<size_t>(m)),
        v(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        Import_Fields in(Next_Import_Line());
        int           number;
        if (!in.Int(&number) || !in.Real(&y[static_cast<size_t>(i)]) ||
            !in.Real(&z[static_cast<size_t>(i)]) || !in.Real(&v[static_cast<size_t>(i)]))
            return false;
        y[static_cast<size_t>(i)] -= ey, z[static_cast<size_t>(i)] -= ez;
    }
    for (int i = 0; i < m; ++i) {
        const size_t a = static_cast<size_t>(i), b = static_cast<size_t>((i + 1) % m);
        Add_Arc_Points(out, y[a], z[a], y[b], z[b], v[a]);
    }
    return true;
}

// One ring of the NEWPOLYS block.
struct Solid_Ring {
    int                 id = 0;
    std::vector<double> y, z, v;
};

// The rings of NEWPOLYS (headers "id count" up to a negative id); false when
// the block is missing or does not read.
bool Read_New_Polygons(const Imported_Section* s, std::vector<Solid_Ring>& rings) {
    if (!Find_Import_Keyword(s, "NEWPOLYS", nullptr)) return false;
    int total = 0;
    for (const char* line; (line = Next_Import_Line()) != nullptr;) {
        Import_Fields head(line);
        Solid_Ring    r;
        int           count = 0;
        if (!head.Int(&r.id)) return false;
        if (r.id < 0) return true;
        if (!head.Int(&count) || !Count_Allowed(count) || count > kImport_Count_Limit - total ||
            static_cast<int>(rings.size()) >= kImport_Count_Limit)
            return false;
        total += count;
        for (int i = 0; i < count; ++i) {
            Import_Fields in(Next_Import_Line());
            int           number;
            double        y, z, v;
            if (!in.Int(&number) || !in.Real(&y) || !in.Real(&z) || !in.Real(&v)) return false;
            r.y.push_back(y), r.z.push_back(z), r.v.push_back(v);
        }
        rings.push_back(std::move(r));
    }
    return true; // the text ends without the negative id
}

} // namespace

int Read_Import_Nodes(const Imported_Section* section, std::vector<Import_Node>& nodes) {
    nodes.clear();
    int n = -1;
    if (!Find_Import_Keyword(section, "NODES", &n) || !Count_Allowed(n)) return 0;
    for (int i = 0; i < n; ++i) {
        Import_Fields in(Next_Import_Line());
        Import_Node   node;
        if (!in.Int(&node.number) || !in.Real(&node.y) || !in.Real(&node.z)) {
            nodes.clear();
            return 0;
        }
        nodes.push_back(node);
    }
    return 1;
}

int Read_Import_Plates(const Imported_Section* section, const std::vector<Import_Node>& nodes,
                       std::vector<Import_Plate>& plates) {
    plates.clear();
    int m = -1;
    if (!Find_Import_Keyword(section, "LINES", &m) || !Count_Allowed(m)) return 0;
    for (int i = 0; i < m; ++i) {
        Import_Fields in(Next_Import_Line());
        Import_Plate  p;
        int           a = 0, e = 0;
        if (!in.Int(&p.number) || !in.Int(&a) || !in.Int(&e) || !in.Real(&p.t)) {
            plates.clear();
            return 0;
        }
        p.a = Find_Node(nodes, a);
        p.e = Find_Node(nodes, e);
        if (p.a < 0 || p.e < 0) {
            plates.clear();
            return 0;
        }
        plates.push_back(p);
    }
    return 1;
}

void Import_Centroid(const Imported_Section* section, double* y, double* z) {
    double ey = 0, ez = 0;
    Find_Import_Value(section, ".EY_", &ey);
    Find_Import_Value(section, ".EZ_", &ez);
    if (y) *y = ey;
    if (z) *z = ez;
}

void Mark_Import_For_Printout(Imported_Section* section) {
    if (section) section->print_mark = 1;
}

void Clear_Import_Print_Marks() {
    for (int i = 1; i <= Import_Count(); ++i)
        if (Imported_Section* s = Import_At(i)) s->print_mark = 0;
}

Profile_Line_Model* Line_Model_Of_Import(const Imported_Section* section) {
    std::vector<Import_Node> nodes;
    if (!Read_Import_Nodes(section, nodes)) return nullptr;
    struct Plate_Line {
        int    a, e;
        double t_a, t_e, s, w_an, w_ao, w_en, w_eo, a_a, a_e;
    };
    std::vector<Plate_Line> lines;
    if (!Find_Import_Keyword(section, "NEWLINES", nullptr)) return nullptr;
    for (const char* line; (line = Next_Import_Line()) != nullptr;) {
        Import_Fields in(line);
        int           number = 0, a, e, skip, flag;
        Plate_Line    l;
        if (!in.Int(&number)) return nullptr;
        if (number < 0) break;
        if (!in.Int(&a) || !in.Int(&e) || !in.Int(&skip) || !in.Int(&skip) || !in.Real(&l.t_a) ||
            !in.Real(&l.t_e) || !in.Real(&l.s) || !in.Int(&flag) || !in.Real(&l.w_an) ||
            !in.Real(&l.w_ao) || !in.Real(&l.w_en) || !in.Real(&l.w_eo) || !in.Int(&skip) ||
            !in.Real(&l.a_a) || !in.Real(&l.a_e))
            return nullptr;
        if (flag != 0) continue;
        l.a = Find_Node(nodes, a);
        l.e = Find_Node(nodes, e);
        if (l.a < 0 || l.e < 0 || static_cast<int>(lines.size()) >= kImport_Count_Limit)
            return nullptr;
        lines.push_back(l);
    }
    double ey, ez;
    Import_Centroid(section, &ey, &ez);
    Profile_Line_Model* m =
        New_Profile_Line_Model(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
    if (!m) return nullptr;
    for (size_t i = 0; i < nodes.size(); ++i)
        Set_Line_Model_Point(m, static_cast<int>(i), nodes[i].y - ey, nodes[i].z - ez);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Plate_Line& l = lines[i];
        Set_Line_Model_Line(m, static_cast<int>(i), l.a, l.e, l.s, l.t_a, l.t_e, l.a_a, l.a_e,
                            l.w_an, l.w_en, l.w_ao, l.w_eo);
    }
    return m;
}

int Prepare_Import_Plates(const Imported_Section* section) {
    if (g_plates.key.Holds(section)) return static_cast<int>(g_plates.plates.size());
    g_plates = Plate_Cache{};
    std::vector<Import_Node>  nodes;
    std::vector<Import_Plate> plates;
    if (!Read_Import_Nodes(section, nodes) || !Read_Import_Plates(section, nodes, plates)) return 0;
    double ey, ez;
    Import_Centroid(section, &ey, &ez);
    for (Import_Node& n : nodes) n.y -= ey, n.z -= ez;
    g_plates.key.Take(section);
    g_plates.nodes = std::move(nodes);
    g_plates.plates = std::move(plates);
    return static_cast<int>(g_plates.plates.size());
}

int Import_Plate_Side_Count(const Imported_Section* section, int plate) {
    return g_plates.key.Holds(section) && plate >= 0 &&
                   plate < static_cast<int>(g_plates.plates.size())
               ? 4
               : 0;
}

int Import_Plate_Side_Normal(const Imported_Section* section, int plate, int side, double v[2]) {
    const Import_Node *a = nullptr, *e = nullptr;
    double             L = 0;
    if (!v || side < 0 || side > 4 || !Cached_Plate(section, plate, &a, &e, &L)) return 0;
    Plate_Normal(*a, *e, L, side, v);
    return 1;
}

int Import_Plate_Corner(const Imported_Section* section, int plate, int corner, int* count,
                        double point[2], double direction[2]) {
    const Import_Node *a = nullptr, *e = nullptr;
    double             L = 0;
    if (corner < 0 || corner > 4) return 0;
    const Import_Plate* p = Cached_Plate(section, plate, &a, &e, &L);
    if (!p) return 0;
    if (corner == 4) corner = 0;
    double n0[2], n_before[2], n_after[2];
    Plate_Normal(*a, *e, L, 0, n0);
    // The two sides that meet at the corner: 3 and 0, 0 and 1, 1 and 2, 2 and 3.
    Plate_Normal(*a, *e, L, (corner + 3) % 4, n_before);
    Plate_Normal(*a, *e, L, corner, n_after);
    const Import_Node& at = corner == 1 || corner == 2 ? *e : *a;
    const double       off = (corner <= 1 ? 0.5 : -0.5) * p->t;
    if (point) point[0] = at.y + off * n0[0], point[1] = at.z + off * n0[1];
    if (direction)
        direction[0] = kHalf_Sqrt_2 * (n_before[0] + n_after[0]),
        direction[1] = kHalf_Sqrt_2 * (n_before[1] + n_after[1]);
    if (count) *count = 1;
    return 1;
}

int Prepare_Import_Polygons(const Imported_Section* section) {
    if (g_polygons.key.Holds(section)) return static_cast<int>(g_polygons.polygons.size());
    g_polygons = Polygon_Cache{};
    int p = -1;
    if (!Find_Import_Keyword(section, "POLYS", &p) || p < 0) return 0;
    p = std::min(p, kMax_Polygons - 1);
    double ey, ez;
    Import_Centroid(section, &ey, &ez);
    std::vector<Cached_Polygon> polygons(static_cast<size_t>(p + 1));
    for (Cached_Polygon& poly : polygons)
        if (!Read_Polygon(poly, ey, ez)) return 0;
    g_polygons.key.Take(section);
    g_polygons.polygons = std::move(polygons);
    return static_cast<int>(g_polygons.polygons.size());
}

int Import_Polygon_Point_Count(const Imported_Section* section, int polygon) {
    const Cached_Polygon* p = Cached_Polygon_At(section, polygon);
    return p ? static_cast<int>(p->y.size()) : 0;
}

int Import_Polygon_Side_Normal(const Imported_Section* section, int polygon, int side,
                               double v[2]) {
    const Cached_Polygon* p = Cached_Polygon_At(section, polygon);
    if (!p || !v || side < 0 || side >= static_cast<int>(p->y.size())) return 0;
    const size_t a = static_cast<size_t>(side), b = (a + 1) % p->y.size();
    const double dy = p->y[b] - p->y[a], dz = p->z[b] - p->z[a], L = std::hypot(dy, dz);
    if (!(L > 0)) return 0;
    v[0] = dz / L, v[1] = -dy / L;
    return 1;
}

int Import_Polygon_Corner(const Imported_Section* section, int polygon, int corner, int* kind,
                          double point[2], double direction[2]) {
    const Cached_Polygon* p = Cached_Polygon_At(section, polygon);
    if (!p || corner < 0 || corner >= static_cast<int>(p->y.size())) return 0;
    const size_t n = p->y.size(), k = static_cast<size_t>(corner);
    const size_t before = (k + n - 1) % n, after = (k + 1) % n;
    const double y = p->y[k], z = p->z[k];
    // The unit vectors from both neighbours toward the corner.
    const double y1 = y - p->y[before], z1 = z - p->z[before], l1 = std::hypot(y1, z1);
    const double y2 = y - p->y[after], z2 = z - p->z[after], l2 = std::hypot(y2, z2);
    double       dy = 0, dz = 0;
    int          turn = 0;
    if (l1 > 0 && l2 > 0) {
        dy = y1 / l1 + y2 / l2, dz = z1 / l1 + z2 / l2;
        const double len = std::hypot(dy, dz);
        if (len > 0.2) {
            dy /= len, dz /= len;
            // (corner - before) x (after - corner): positive for a left turn.
            turn = y1 * (-z2) - z1 * (-y2) > 0 ? 1 : -1;
        } else {
            dy = dz = 0;
        }
    }
    if (point) point[0] = y, point[1] = z;
    if (direction) direction[0] = dy, direction[1] = dz;
    if (kind) *kind = turn;
    return 1;
}

int Write_Import_Solid(FILE* file, int face_value, int arc_mode, const double origin_a[3],
                       const double origin_b[3], const Solid_Axes& axes,
                       const Imported_Section* section) {
    if (!section || !file) return 0;
    if (Import_Kind(section) == IMPORT_THIN_WALLED) {
        Profile_Line_Model* m = Line_Model_Of_Import(section);
        if (!m) return 0;
        const int written =
            Write_Profile_Solid(m, file, face_value, arc_mode, origin_a, origin_b, axes);
        Free_Profile_Line_Model(m);
        return written;
    }
    // Without rings of its own nothing is written: the store may still hold
    // another section's rings.
    std::vector<Solid_Ring> rings;
    if (!Read_New_Polygons(section, rings) || rings.empty()) return 0;
    double ey, ez;
    Import_Centroid(section, &ey, &ez);
    if (!Begin_Polygon_Input(static_cast<int>(rings.size()), arc_mode)) return 0;
    for (const Solid_Ring& r : rings) {
        Next_Polygon_Input();
        const size_t m = r.y.size();
        for (size_t k = 0; k < m; ++k) {
            const size_t next = (k + 1) % m;
            const double chord = std::hypot(r.y[next] - r.y[k], r.z[next] - r.z[k]);
            Add_Polygon_Point(r.y[k] - ey, r.z[k] - ez, chord * r.v[k]);
        }
        Close_Polygon_Input(r.id != 0 ? 1 : -1);
    }
    if (Finish_Polygon_Input() == 0) {
        Free_Profile_Polygons();
        return 0;
    }
    return Write_Profile_Solid(nullptr, file, face_value, arc_mode, origin_a, origin_b, axes);
}

int Rename_Imported_Section(Imported_Section* section, const char* name) {
    if (!section || !name) return 0;
    char padded[kImport_Name_Length + 1];
    std::snprintf(padded, sizeof padded, "%-24.24s", name);
    std::memcpy(section->name, padded, sizeof padded);
    std::string& text = section->text;
    size_t       object = text.find("OBJECT");
    while (object != std::string::npos && object != 0 && text[object - 1] != '\n')
        object = text.find("OBJECT", object + 1);
    if (object == std::string::npos) return 0;
    size_t line = text.find('\n', object);
    while (line != std::string::npos) {
        const size_t start = line + 1, end = text.find('\n', start);
        const size_t open = text.find("«", start);
        if (open == std::string::npos) return 0;
        const size_t line_end = end == std::string::npos ? text.size() : end;
        if (open < line_end) {
            const size_t close = text.find("»", open + 1);
            if (close != std::string::npos && close < line_end) {
                const size_t length = close - open - 1;
                std::string  fill(name, strnlen(name, length));
                fill.resize(length, ' ');
                text.replace(open + 1, length, fill);
                return 1;
            }
        }
        line = end;
    }
    return 0;
}

void Reset_Import_Model_Caches() {
    g_plates = Plate_Cache{};
    g_polygons = Polygon_Cache{};
}
