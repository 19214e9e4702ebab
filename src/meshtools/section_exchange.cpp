#include "meshtools/section_exchange.h"

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "base/line_reader.h"
#include "base/safe_file.h"
#include "base/text_utils.h"
#include "host/services/environment.h"
#include "host/services/file_ops.h"
#include "host/ui/events.h"
#include "host/ui/spawn.h"
#include "meshtools/mesh_driver.h"
#include "meshtools/mesh_input_writer.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_polygons.h"

namespace {

constexpr double kTwo_Pi = 6.283185307178;
// The exchange turns its arcs' angles into degrees with a factor of its own,
// 180 / 3.14159265342, not kDegrees_Per_Radian: the arc division of the
// files it writes depends on it.
constexpr double kExchange_Degrees_Per_Radian = 57.29577951617897;
// Coordinates beyond this (mm) are refused: the hole test works on them
// times 1000 as integers, and the mesh generator in single precision.
constexpr double kMax_Coordinate = 1e9;
constexpr int    kName_Max = 99;
// Values of a profile manager record, counted from 0: tan alpha, I_1, I_2.
constexpr int kM_Tan_Alpha = 8;
constexpr int kM_I1 = 14;
constexpr int kM_I2 = 19;

struct Exchange_State {
    Outline_Section_Values values;
    Outline_Net_Hook       net_hook = nullptr;
};
Exchange_State g;

// ---- Bounded reading ----

// One "%d": false for no number or one outside int.
bool Read_Int(FILE* f, int* v) {
    long long x = 0;
    if (fscanf(f, "%lld", &x) != 1 || x < INT_MIN || x > INT_MAX) return false;
    *v = static_cast<int>(x);
    return true;
}

bool Read_Coordinate(FILE* f, double* v) {
    return Read_Finite_Double(f, v) && std::fabs(*v) <= kMax_Coordinate;
}

// The bytes of the file after its current position; 0 when unknown.
long long Bytes_Left(FILE* f) {
    struct stat st {};
    const long  at = ftell(f);
    if (at < 0 || fstat(fileno(f), &st) != 0 || st.st_size < at) return 0;
    return static_cast<long long>(st.st_size) - at;
}

// True when the rest of the file can hold count records of fields numbers
// each: every number one character at least, numbers apart by one at least.
bool Count_Fits(FILE* f, int count, int fields) {
    if (count < 0) return false;
    if (count == 0) return true;
    const long long numbers = static_cast<long long>(count) * fields;
    return 2 * numbers - 1 <= Bytes_Left(f);
}

// One whole line without its end (CR LF as LF); false at the end of the file.
bool Read_Line(FILE* f, std::string* line) {
    line->clear();
    int c = fgetc(f);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = fgetc(f)) line->push_back(static_cast<char>(c));
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

std::string Temp_File(const char* name) {
    const char* temp = KWSGetEnv("TEMP");
    return temp ? std::string(temp) + "/" + name : std::string();
}

void Remove_Temp_Files() {
    for (const char* name : {"Profil.net", "Profil.ref"}) {
        const std::string path = Temp_File(name);
        if (!path.empty()) KWSRemoveFile(path.c_str(), 0);
    }
}

// Mesh density of the readers: the stored one within 2 .. 6, else 2.
double Reader_Density() {
    const double d = g.values.density;
    if (d > 0.01) return d < 2.0 ? 2.0 : (d > 6.0 ? 6.0 : d);
    return 2.0;
}

int Show_Mesh() {
    return getkeymask() == 2 ? 1 : 0;
}

// Runs the section tool on Profil.net and waits: 0, or 3 when it is missing,
// cannot start or ends with another code than 0.
int Run_Section_Tool(const std::string& net) {
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return SX_TOOL_FAILED;
    const std::string tool = std::string(exec) + "\\ZT-XB704\\Meshrun.EXE";
    const char*       argv[] = {tool.c_str(), net.c_str(), nullptr};
    return KWSSpawnv(KWS_SPAWN_WAIT, tool.c_str(), argv) == 0 ? SX_OK : SX_TOOL_FAILED;
}

// The polygon store meshed into Profil.ref (size 2) and Profil.net (the
// density), then the tool: 0, mesh_failed, or 3. The store is freed.
int Mesh_Store_And_Run(double density, int mesh_failed) {
    const std::string ref = Temp_File("Profil.ref");
    const std::string net = Temp_File("Profil.net");
    const bool        meshed = !ref.empty() && Write_Mesh_Input(ref.c_str(), 2.0, 0) == 1 &&
                        Write_Mesh_Input(net.c_str(), density, Show_Mesh()) == 1;
    Free_Profile_Polygons();
    if (!meshed) return mesh_failed;
    return Run_Section_Tool(net);
}

// ---- Polygons ----

void Free_Vertex(Outline_Vertex* v) {
    delete v->arc;
    delete v;
}

void Free_Polygon(Outline_Polygon* p) {
    Outline_Vertex* v = p->first;
    for (int i = 0; i < p->count && v; ++i) {
        Outline_Vertex* next = v->next;
        Free_Vertex(v);
        v = next;
    }
    delete p;
}

// Appends a vertex to the end of the polygon's ring.
void Append_Vertex(Outline_Polygon* p, Outline_Vertex* v) {
    v->polygon = p;
    if (!p->first) {
        p->first = v->prev = v->next = v;
    } else {
        Outline_Vertex* last = p->first->prev;
        v->prev = last;
        v->next = p->first;
        last->next = v;
        p->first->prev = v;
    }
    ++p->count;
}

void Append_Polygon(Outline_Polygon_List* list, Outline_Polygon* p) {
    p->prev = list->tail;
    if (list->tail)
        list->tail->next = p;
    else
        list->head = p;
    list->tail = p;
    ++list->count;
}

// The ring's points from first over n vertices, each arc's points but its last.
void Ring_Points(int n, Outline_Vertex* first, std::vector<double>* xs, std::vector<double>* ys) {
    xs->clear();
    ys->clear();
    Outline_Vertex* v = first;
    for (int i = 0; i < n && v; ++i, v = v->next) {
        if (v->arc && v->arc->count >= 2) {
            xs->insert(xs->end(), v->arc->xs.begin(), v->arc->xs.end() - 1);
            ys->insert(ys->end(), v->arc->ys.begin(), v->arc->ys.end() - 1);
        } else {
            xs->push_back(v->x);
            ys->push_back(v->y);
        }
    }
}

// The polygon's name between « and », at most 99 characters; false when the
// » does not follow within them.
bool Read_Name(FILE* f, char* name) {
    int n = 0;
    for (int c = fgetc(f); c != 0xAF; c = fgetc(f)) {
        if (c == EOF || n >= kName_Max) return false;
        name[n++] = static_cast<char>(c);
    }
    name[n] = '\0';
    return true;
}

// One polygon record after its kind: 0, or 20.
int Read_Polygon(FILE* f, int kind, Outline_Polygon_List* list) {
    int count = 0;
    if (!Read_Int(f, &count) || count < 2 || !Count_Fits(f, count, 5)) return SX_POLYS_BAD;
    auto* p = new Outline_Polygon;
    p->kind = kind;
    Append_Polygon(list, p);
    // The name in « » and one further number; files without a name go on
    // with the vertices at once.
    const int c = Skip_White_Space(f);
    if (c == 0xAE) {
        int ignored = 0;
        if (!Read_Name(f, p->name) || !Read_Int(f, &ignored)) return SX_POLYS_BAD;
    } else if (c == EOF || ungetc(c, f) == EOF) {
        return SX_POLYS_BAD;
    }
    for (int i = 0; i < count; ++i) {
        auto* v = new Outline_Vertex;
        int   ignored = 0;
        if (!Read_Int(f, &v->number) || !Read_Coordinate(f, &v->x) || !Read_Coordinate(f, &v->y) ||
            !Read_Finite_Double(f, &v->arc_value) || !Read_Int(f, &ignored)) {
            delete v;
            return SX_POLYS_BAD;
        }
        Append_Vertex(p, v);
    }
    return SX_OK;
}

// 1 when (px, py) lies inside the ring of integer points: on a corner (within
// 1) it does not; else by the parity of the edges crossed by the ray to the
// left at py + 0.5.
bool Inside(long long px, long long py, const std::vector<long long>& xs,
            const std::vector<long long>& ys) {
    const size_t n = xs.size();
    for (size_t i = 0; i < n; ++i)
        if (std::llabs(px - xs[i]) <= 1 && std::llabs(py - ys[i]) <= 1) return false;
    const double y = static_cast<double>(py) + 0.5;
    int          crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const double xa = static_cast<double>(xs[i]), ya = static_cast<double>(ys[i]);
        const double xb = static_cast<double>(xs[(i + 1) % n]);
        const double yb = static_cast<double>(ys[(i + 1) % n]);
        if (!((ya < y && y < yb) || (yb < y && y < ya))) continue;
        if (static_cast<double>(px) > xa + (y - ya) / (yb - ya) * (xb - xa)) ++crossings;
    }
    return crossings % 2 == 1;
}

std::vector<long long> Scaled(const std::vector<double>& v) {
    std::vector<long long> out(v.size());
    for (size_t i = 0; i < v.size(); ++i) out[i] = static_cast<long long>(v[i] * 1000.0);
    return out;
}

// Every polygon that is not outer goes to the last outer polygon that holds
// all its points.
void Assign_Holes(Outline_Polygon_List* list) {
    std::vector<double> xs, ys;
    for (Outline_Polygon* a = list->head; a; a = a->next) a->holes.clear();
    for (Outline_Polygon* h = list->head; h; h = h->next) {
        if (h->kind == 1) continue;
        Outline_Polygon_Points(h, &xs, &ys);
        const std::vector<long long> hx = Scaled(xs), hy = Scaled(ys);
        Outline_Polygon*             owner = nullptr;
        for (Outline_Polygon* a = list->head; a; a = a->next) {
            if (a->kind != 1) continue;
            Outline_Polygon_Points(a, &xs, &ys);
            const std::vector<long long> ax = Scaled(xs), ay = Scaled(ys);
            bool                         all = !hx.empty();
            for (size_t k = 0; k < hx.size() && all; ++k) all = Inside(hx[k], hy[k], ax, ay);
            if (all) owner = a;
        }
        if (owner) owner->holes.push_back(h);
    }
}

// The pairs of a loop: in ring order with switch 0, or from the first vertex
// backwards with switch 1.
void Write_Loop(FILE* f, const Outline_Polygon* p, bool reversed) {
    Outline_Vertex* v = p->first;
    for (int i = 0; i < p->count; ++i) {
        fprintf(f, "  %d %d\n", v->index, reversed ? 1 : 0);
        v = reversed ? v->prev : v->next;
    }
}

} // namespace

Outline_Polygon_List::~Outline_Polygon_List() {
    while (head) {
        Outline_Polygon* next = head->next;
        Free_Polygon(head);
        head = next;
    }
    tail = nullptr;
    count = 0;
}

// ---- Arcs and areas ----

void Outline_Arc_Points(Outline_Vertex* v) {
    if (!v || !v->next) return;
    const double x1 = v->x, y1 = v->y, x2 = v->next->x, y2 = v->next->y;
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (!(L > 0.0) || v->arc_value == 0.0) {
        // A chord of 0 has no circle through its ends: the segment is straight.
        if (!(L > 0.0)) v->arc_value = 0.0;
        delete v->arc;
        v->arc = nullptr;
        return;
    }
    if (!v->arc) v->arc = new Outline_Arc;
    Outline_Arc& a = *v->arc;
    a.start_x = x1;
    a.start_y = y1;
    a.end_x = x2;
    a.end_y = y2;
    a.mid_x = (x1 + x2) / 2.0;
    a.mid_y = (y1 + y2) / 2.0;
    a.chord = L;
    a.normal_x = (y1 - y2) / L;
    a.normal_y = (x2 - x1) / L;
    // R = (L^2 + 4 E^2) / (8 E),  C = M + n (E - R),  theta = 2 atan2(L/2, R - E)
    const double E = v->arc_value * L;
    const double R = (L * L + 4.0 * E * E) / (8.0 * E);
    a.sagitta = E;
    a.centre_x = a.mid_x + a.normal_x * (E - R);
    a.centre_y = a.mid_y + a.normal_y * (E - R);
    double theta = 2.0 * std::atan2(L / 2.0, R - E);
    if (E < 0.0) theta = kTwo_Pi - theta;
    a.positive = E > 0.0 ? 1 : 0;
    a.radius = std::fabs(R);
    a.angle = theta;
    a.angle_degrees = theta * kExchange_Degrees_Per_Radian;
    a.arc_value = E / L;
    int m = static_cast<int>(a.angle_degrees * 0.2 + 1.0);
    if (m < 1) m = 1;
    a.count = m + 2;
    double delta = theta / (m + 1);
    if (E > 0.0) delta = -delta;
    // The intermediate points lie on k r so that the polygon keeps the arc's area.
    const double k = 1.0 + (delta / std::sin(delta) - 1.0) / 2.0;
    a.xs.assign(static_cast<size_t>(a.count), 0.0);
    a.ys.assign(static_cast<size_t>(a.count), 0.0);
    a.xs[0] = x1;
    a.ys[0] = y1;
    double       vx = k * (x1 - a.centre_x), vy = k * (y1 - a.centre_y);
    const double c = std::cos(delta), s = std::sin(delta);
    for (int i = 1; i <= m; ++i) {
        const double rx = vx * c - vy * s;
        vy = vx * s + vy * c;
        vx = rx;
        a.xs[static_cast<size_t>(i)] = a.centre_x + vx;
        a.ys[static_cast<size_t>(i)] = a.centre_y + vy;
    }
    a.xs[static_cast<size_t>(m + 1)] = x2;
    a.ys[static_cast<size_t>(m + 1)] = y2;
}

int Outline_Polygon_Points(Outline_Polygon* p, std::vector<double>* xs, std::vector<double>* ys) {
    if (!p || !xs || !ys) return 0;
    Outline_Vertex* v = p->first;
    for (int i = 0; i < p->count && v; ++i, v = v->next)
        if (v->arc_value != 0.0) Outline_Arc_Points(v);
    Ring_Points(p->count, p->first, xs, ys);
    return static_cast<int>(xs->size());
}

double Outline_Polygon_Area2(int n, Outline_Vertex* first) {
    std::vector<double> xs, ys;
    Ring_Points(n, first, &xs, &ys);
    double       sum = 0.0;
    const size_t m = xs.size();
    for (size_t i = 0; i < m; ++i) {
        const size_t j = (i + 1) % m;
        sum += xs[i] * ys[j] - xs[j] * ys[i];
    }
    return sum;
}

// ---- Polygon files ----

int Outline_Read_Polygons(FILE* file, Outline_Polygon_List* list) {
    if (!file || !list || !Find_Keyword_Line("NEWPOLYS", file, nullptr)) return SX_POLYS_BAD;
    for (;;) {
        int kind = 0;
        if (!Read_Int(file, &kind) || kind < 0) return SX_OK;
        const int rc = Read_Polygon(file, kind, list);
        if (rc != SX_OK) return rc;
    }
}

int Outline_Prepare_Polygons(Outline_Polygon_List* list) {
    for (Outline_Polygon* p = list->head; p; p = p->next) {
        // Near-duplicate vertices: of two closer than 0.01 the first goes.
        Outline_Vertex* v = p->first;
        for (int i = 0; i < p->count && v;) {
            Outline_Vertex* next = v->next;
            const double    dx = next->x - v->x, dy = next->y - v->y;
            if (dx * dx + dy * dy < 1e-4) {
                if (next == v) {
                    p->first = nullptr;
                } else {
                    v->prev->next = next;
                    next->prev = v->prev;
                    if (v == p->first) p->first = next;
                }
                Free_Vertex(v);
                --p->count;
            }
            v = p->count > 0 ? next : nullptr;
            ++i;
        }
        if (p->count < 2) return SX_POLYS_BAD;
        v = p->first;
        for (int i = 0; i < p->count; ++i, v = v->next) {
            if (v->arc_value == 0.0) continue;
            Outline_Arc_Points(v);
            if (v->arc) {
                const Outline_Arc& a = *v->arc;
                if (!std::isfinite(a.centre_x) || !std::isfinite(a.centre_y) ||
                    !std::isfinite(a.angle))
                    return SX_POLYS_BAD;
            }
        }
    }
    return SX_OK;
}

int Outline_Write_Polygon_Net(Outline_Polygon_List* list, const char* path) {
    if (!list || !path || !*path) return SX_POLYS_NO_NET;
    int outer = 0, total = 0;
    for (Outline_Polygon* p = list->head; p; p = p->next) {
        if (p->kind == 1) ++outer;
        total += p->count;
    }
    Assign_Holes(list);
    Replacing_File rf;
    FILE*          f = Replacing_File_Open(&rf, path);
    if (!f) return SX_POLYS_NO_NET;
    fprintf(f, "\nPOINTS %d\n", total);
    int running = 0;
    for (Outline_Polygon* p = list->head; p; p = p->next) {
        Outline_Vertex* v = p->first;
        for (int i = 0; i < p->count; ++i, v = v->next) {
            v->index = running;
            fprintf(f, " %d %f %f\n", ++running, v->x, v->y);
        }
    }
    fprintf(f, "\nLINES %d\n", total);
    for (Outline_Polygon* p = list->head; p; p = p->next) {
        Outline_Vertex* v = p->first;
        for (int i = 0; i < p->count; ++i, v = v->next)
            fprintf(f, " %d %d %d %f\n", v->index + 1, v->index, v->next->index,
                    v->arc ? v->arc_value : 0.0);
    }
    fprintf(f, "\nAREAS %d\n", outer);
    int area = 0;
    for (Outline_Polygon* p = list->head; p; p = p->next) {
        if (p->kind != 1) continue;
        fprintf(f, " %d %d %d 0 0 0\n", ++area, p->count, static_cast<int>(p->holes.size()));
        Write_Loop(f, p, !(Outline_Polygon_Area2(p->count, p->first) > 0.0));
        for (const Outline_Polygon* h : p->holes) {
            fprintf(f, " %d\n", h->count);
            Write_Loop(f, h, Outline_Polygon_Area2(h->count, h->first) >= 0.0);
        }
    }
    return Replacing_File_Commit(&rf) == 0 ? SX_OK : SX_POLYS_NO_NET;
}

// ---- Section values ----

Outline_Section_Values& Outline_Values() {
    return g.values;
}

void Set_Outline_Mesh_Density(double density) {
    if (!(density > 0.0)) density = 0.0;
    g.values.density = density > 9.0 ? 9.0 : density;
}

void Outline_Read_Values(FILE* file) {
    Outline_Section_Values& s = g.values;
    s.valid = 0;
    if (!file || !Find_Keyword_Line("VALUES", file, nullptr)) return;
    static const char* const kTags[] = {".EY_", ".EZ_", ".I11", ".I22", ".ALF"};
    double* const            slots[] = {&s.EY, &s.EZ, &s.I11, &s.I22, nullptr};
    double                   alpha = 0.0;
    int                      seen[5] = {};
    bool                     sound = true;
    std::string              line;
    while (Read_Line(file, &line)) {
        // Lines are taken as far as 49 characters, as the exchange writes them.
        if (line.size() > 49) line.resize(49);
        if (line.size() < 5) break;
        int tag = -1;
        for (int t = 0; t < 5; ++t)
            if (line.compare(0, 4, kTags[t]) == 0) tag = t;
        if (tag < 0) continue;
        char*        end = nullptr;
        const char*  from = line.c_str() + 5;
        const double x = std::strtod(from, &end);
        if (end == from || !std::isfinite(x)) sound = false;
        ++seen[tag];
        if (tag == 4)
            alpha = x;
        else
            *slots[tag] = x;
    }
    bool all_once = true;
    for (int n : seen) all_once = all_once && n == 1;
    s.sin_a = std::sin(alpha);
    s.cos_a = std::cos(alpha);
    // Without all five values, or with a second moment that is not positive,
    // the stresses of the result cannot be given.
    s.valid = all_once && sound && s.I11 > 0.0 && s.I22 > 0.0 ? 1 : 0;
}

// ---- The three forms ----

int Outline_From_Line_Model(FILE* file) {
    int nl = 0, nn = 0;
    if (!file || !Find_Keyword_Line("LINES", file, &nl) || !Find_Keyword_Line("NODES", file, &nn))
        return SX_LINES_BAD;
    if (nl <= 0 || nn <= 1) return SX_LINES_BAD;
    if (!Count_Fits(file, nn, 3)) return SX_LINES_BAD;
    struct Node {
        int    number;
        double y, z;
    };
    std::vector<Node> nodes;
    try {
        nodes.resize(static_cast<size_t>(nn));
    } catch (const std::bad_alloc&) {
        return SX_LINES_NO_TABLE;
    }
    for (Node& n : nodes)
        if (!Read_Int(file, &n.number) || !Read_Coordinate(file, &n.y) ||
            !Read_Coordinate(file, &n.z))
            return SX_LINES_BAD;
    if (!Find_Keyword_Line("NEWLINES", file, nullptr) || !Count_Fits(file, nl, 14))
        return SX_LINES_BAD;
    Profile_Line_Model* model = New_Profile_Line_Model(nn, nl);
    if (!model) return SX_LINES_NO_MODEL;
    struct Model_Owner {
        Profile_Line_Model* m;
        ~Model_Owner() { Free_Profile_Line_Model(m); }
    } owner{model};
    for (int i = 0; i < nn; ++i)
        Set_Line_Model_Point(model, i, nodes[static_cast<size_t>(i)].y,
                             nodes[static_cast<size_t>(i)].z);
    auto find = [&](int number) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].number == number) return static_cast<int>(i);
        return -1;
    };
    double S = 0.0;
    for (int i = 0; i < nl; ++i) {
        // Values 1 .. 17 of the record, counted from 1.
        int    iv[18] = {};
        double dv[18] = {};
        bool   ok = Read_Int(file, &iv[1]) && Read_Int(file, &iv[2]) && Read_Int(file, &iv[3]) &&
                  Read_Int(file, &iv[4]) && Read_Int(file, &iv[5]);
        for (int k = 6; ok && k <= 8; ++k) ok = Read_Finite_Double(file, &dv[k]);
        ok = ok && Read_Int(file, &iv[9]);
        for (int k = 10; ok && k <= 13; ++k) ok = Read_Finite_Double(file, &dv[k]);
        ok = ok && Read_Int(file, &iv[14]);
        if (ok && iv[14] != 0)
            ok = Read_Finite_Double(file, &dv[15]) && Read_Finite_Double(file, &dv[16]) &&
                 Read_Int(file, &iv[17]);
        if (!ok) return SX_LINES_BAD;
        const int a = find(iv[2]), e = find(iv[3]);
        if (a < 0 || e < 0) return SX_LINES_NO_NODE;
        Set_Line_Model_Line(model, i, a, e, dv[8], dv[6], dv[7], dv[15], dv[16], dv[10], dv[12],
                            dv[11], dv[13]);
        const double t = (dv[6] + dv[7]) / 2.0;
        if (t > 0.0) {
            const Node& na = nodes[static_cast<size_t>(a)];
            const Node& ne = nodes[static_cast<size_t>(e)];
            S += std::hypot(ne.y - na.y, ne.z - na.z) / t;
        }
    }
    double density = g.values.density > 0.01 ? g.values.density : 10.0 - 0.02 * S;
    if (!(density >= 2.0)) density = 2.0;
    if (density > 6.0) density = 6.0;
    if (Build_Profile_Polygons(model, POLYGON_ARCS_KEPT) <= 0) {
        Free_Profile_Polygons();
        return SX_LINES_NO_OUTLINE;
    }
    // The polygons have the centroid as origin.
    Outline_Read_Values(file);
    g.values.EY = g.values.EZ = 0.0;
    return Mesh_Store_And_Run(density, SX_LINES_NO_MESH);
}

int Outline_From_Profile_Name(FILE* file) {
    if (!file || !Find_Keyword_Line("PROFILNAME", file, nullptr)) return SX_NAME_BAD;
    std::string line;
    if (!Read_Line(file, &line) || line.size() > 75) return SX_NAME_BAD;
    const std::string             name = Trimmed_Copy(line.c_str());
    const Profile_Manager_Record* record = Find_Profile_Manager_Record(name.c_str());
    if (!record) return SX_NAME_UNKNOWN;
    Profile_Line_Model* model = Profile_Line_Model_From_Record(record);
    if (!model) return SX_NAME_NO_MODEL;
    const int areas = Build_Profile_Polygons(model, POLYGON_ARCS_KEPT);
    Free_Profile_Line_Model(model);
    if (areas < 1) {
        Free_Profile_Polygons();
        return SX_NAME_NO_OUTLINE;
    }
    Outline_Section_Values& s = g.values;
    s.EY = s.EZ = 0.0;
    s.I11 = record->values[kM_I1];
    s.I22 = record->values[kM_I2];
    const double alpha = std::atan(record->values[kM_Tan_Alpha]);
    s.sin_a = std::sin(alpha);
    s.cos_a = std::cos(alpha);
    s.valid = std::isfinite(alpha) && s.I11 > 0.0 && s.I22 > 0.0 ? 1 : 0;
    return Mesh_Store_And_Run(Reader_Density(), SX_NAME_NO_MESH);
}

int Outline_Write_Net_From_Polygons(FILE* file) {
    if (!file) return SX_POLYS_BAD;
    Outline_Read_Values(file);
    Outline_Polygon_List list;
    int                  rc = Outline_Read_Polygons(file, &list);
    if (rc == SX_OK) rc = Outline_Prepare_Polygons(&list);
    if (rc != SX_OK) return rc;
    const std::string net = Temp_File("Profil.net");
    const std::string ref = Temp_File("Profil.ref");
    if (net.empty()) return SX_POLYS_NO_NET;
    rc = Outline_Write_Polygon_Net(&list, net.c_str());
    if (rc != SX_OK) return rc;
    if (g.net_hook) g.net_hook(net.c_str());
    if (Copy_File(net.c_str(), ref.c_str()) != 0) return SX_POLYS_NO_NET;
    if (Generate_Mesh(ref.c_str(), 2.0, 0) != 1 ||
        Generate_Mesh(net.c_str(), Reader_Density(), Show_Mesh()) != 1)
        return SX_POLYS_NO_MESH;
    return Run_Section_Tool(net);
}

// ---- The answer ----

namespace {

// Copies count whole lines from in to out; false when the file ends first.
bool Copy_Lines(FILE* in, FILE* out, int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (!Read_Line(in, &line)) return false;
        fprintf(out, "%s\n", line.c_str());
    }
    return true;
}

// A section "KEY n" of the answer: false when it is absent (nothing to do),
// with *bad set when its count is missing, negative or more than the rest of
// the file can hold.
bool Find_Section(FILE* in, const char* key, int fields, int* count, bool* bad) {
    *count = -1;
    if (!Find_Keyword_Line(key, in, count)) return false;
    if (*count < 0 || !Count_Fits(in, *count, fields)) *bad = true;
    return true;
}

int Convert_Answer(FILE* in, FILE* out) {
    const Outline_Section_Values& s = g.values;
    bool                          bad = false;
    int                           n = 0;
    if (Find_Section(in, "PARAMS", 1, &n, &bad)) {
        if (bad) return SX_RESULT_NO_ANSWER;
        fprintf(out, "PARAMS %d\n", n);
        if (!Copy_Lines(in, out, n)) return SX_RESULT_NO_ANSWER;
    }
    if (Find_Section(in, "NODES", 19, &n, &bad)) {
        if (bad) return SX_RESULT_NO_ANSWER;
        fprintf(out, "\nNODES %d\n", n);
        for (int i = 0; i < n; ++i) {
            int    number = 0;
            double x = 0, y = 0, v[16];
            bool   ok =
                Read_Int(in, &number) && Read_Finite_Double(in, &x) && Read_Finite_Double(in, &y);
            for (int k = 0; ok && k < 16; ++k) ok = Read_Finite_Double(in, &v[k]);
            if (!ok) return SX_RESULT_NO_ANSWER;
            double r[4] = {0, 0, 0, 0};
            if (s.valid) {
                // eta = (x - EY) cos a + (y - EZ) sin a,  zeta = -(x - EY) sin a + (y - EZ) cos a
                const double eta = (x - s.EY) * s.cos_a + (y - s.EZ) * s.sin_a;
                const double zeta = -(x - s.EY) * s.sin_a + (y - s.EZ) * s.cos_a;
                r[0] = eta * s.sin_a / s.I22 + zeta * s.cos_a / s.I11;
                r[1] = zeta * s.sin_a / s.I11 - eta * s.cos_a / s.I22;
                r[2] = zeta / s.I11;
                r[3] = -eta / s.I22;
            }
            fprintf(out, " %d %f %f  ", number, x, y);
            for (double value : r) fprintf(out, " %.7g", value);
            for (double value : v) fprintf(out, " %.7g", value);
            fprintf(out, "\n");
        }
    }
    if (Find_Section(in, "ELEMENTS", 5, &n, &bad)) {
        if (bad) return SX_RESULT_NO_ANSWER;
        fprintf(out, "\nELEMENTS %d\n", n);
        if (!Copy_Lines(in, out, n)) return SX_RESULT_NO_ANSWER;
    }
    return SX_OK;
}

// The result file's name: the path with its last three characters replaced
// by "res"; empty for a path that does not end in a dot and three characters.
std::string Result_Name(const char* path) {
    const size_t n = path ? std::strlen(path) : 0;
    if (n < 4 || path[n - 4] != '.' || path[n - 4 + 1] == '/' || path[n - 4 + 2] == '/' ||
        path[n - 4 + 3] == '/')
        return std::string();
    return std::string(path, n - 3) + "res";
}

} // namespace

int Profil_Ref_To_Res(const char* path) {
    const std::string result = Result_Name(path);
    if (result.empty()) return SX_RESULT_NO_FILE;
    const std::string ref = Temp_File("Profil.ref");
    FILE*             in = ref.empty() ? nullptr : Open_Untrusted_For_Reading(ref.c_str());
    if (!in) {
        Remove_Temp_Files();
        return SX_RESULT_NO_ANSWER;
    }
    Replacing_File rf;
    FILE*          out = Replacing_File_Open(&rf, result.c_str());
    int            rc = SX_RESULT_NO_FILE;
    if (out) {
        rc = Convert_Answer(in, out);
        if (rc == SX_OK)
            rc = Replacing_File_Commit(&rf) == 0 ? SX_OK : SX_RESULT_NO_FILE;
        else
            Replacing_File_Abort(&rf);
    }
    fclose(in);
    Remove_Temp_Files();
    return rc;
}

int Import_Section_Object_File(const char* path) {
    if (!path) return SX_NO_FILE;
    // The result's name is made before anything is computed for it.
    if (Result_Name(path).empty()) return SX_RESULT_NO_FILE;
    FILE* f = Open_Regular_For_Reading(path);
    if (!f) return SX_NO_FILE;
    int type = 0;
    int rc = SX_NO_OBJECT;
    if (Find_Keyword_Line("OBJECT", f, nullptr) && Read_Int(f, &type)) {
        switch (type) {
        case 1: rc = Outline_From_Line_Model(f); break;
        case 2: rc = Outline_Write_Net_From_Polygons(f); break;
        case 3: rc = Outline_From_Profile_Name(f); break;
        default: break;
        }
    }
    fclose(f);
    if (rc != SX_OK) {
        if (rc != SX_NO_OBJECT) Remove_Temp_Files();
        return rc;
    }
    return Profil_Ref_To_Res(path);
}

// ---- Tests ----

void Outline_Set_Net_Hook(Outline_Net_Hook hook) {
    g.net_hook = hook;
}

void Reset_Section_Exchange_State() {
    g = Exchange_State{};
}
