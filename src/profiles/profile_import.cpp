#include "profiles/profile_import.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/alloc.h"
#include "base/base_path.h"
#include "base/line_reader.h"
#include "base/numeric.h"
#include "base/position_names.h"
#include "base/safe_file.h"
#include "host/services/file_ops.h"
#include "material/steel_grades.h"
#include "profiles/descriptor_imports.h"
#include "profiles/imported_file.h"
#include "profiles/profile_values.h"
#include "profiles/section_forces.h"
#include "profiles/section_setup.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPresence = 0.001; // a dimension below it is missing
constexpr int    kModel_Capacity = 100;

const char kToo_Many_Nodes[] =
    "ZT-SECT: Querschnitte mit mehr als %d Knoten können nicht importiert werden";
const char kToo_Many_Lines[] =
    "ZT-SECT: Querschnitte mit mehr als %d Linien können nicht importiert werden";
const char kNot_Plates[] =
    "ZT-SECT: Linien, die nicht vom Typ 'Blech' sind, werden nicht importiert";
const char kGeneral[] = "ZT-SECT - allgemeiner Fehler: Querschnitt kann nicht importiert werden";

struct Import_Tables {
    Exchange_Node nodes[kQImport_Slots] = {};
    Exchange_Line lines[kQImport_Slots] = {};
    double        scale = 1.0;
};

Import_Tables           g_tables;
Profil_Section_Services g_section = Profil_Program_Section_Services();
int                     g_descriptor_ready = 0; // the profile's descriptor was initialised

// The descriptor's import services are the program's from the start; the
// descriptor's own table is constant-initialised empty before this runs.
const bool g_imports_bound = [] {
    const Section_Import_Services s = Section_Import_Program_Services();
    Set_Section_Import_Services(&s);
    return true;
}();

// ---- Import ----

void Clear_Imported_Data(Profil* p) {
    Release_Profil_Geometry(p);
    p->object_no_1 = p->object_no_2 = 0;
    p->A_imp = p->U_imp = 0;
    p->e_y_imp = p->e_z_imp = 0;
    p->y_M_imp = p->z_M_imp = 0;
    p->I_1_imp = p->I_2_imp = 0;
    p->alpha_imp = 0;
    p->I_T_imp = p->C_M_imp = 0;
    p->width_imp = p->height_imp = 0;
    p->shift_y = p->shift_z = 0;
}

// The outcome of reading one part of the import.
enum class Step { ok, general, quiet };

template <class T> T* New_Array(int count, const char* tag) {
    return static_cast<T*>(Check_Allocation(
        Mem_Calloc(__FILE__, __LINE__, tag, static_cast<size_t>(count), sizeof(T))));
}

// The count after the keyword into count; general without one, quiet (with
// the message too_many) for more than kProfil_Import_Max.
Step Import_Count(const Imported_Section* s, const char* keyword, const char* too_many,
                  int message_flag, int* count) {
    *count = -1;
    if (!Find_Import_Keyword(s, keyword, count) || *count < 0) return Step::general;
    if (*count > kProfil_Import_Max) {
        if (message_flag) Profil_Message_Box(too_many, kProfil_Import_Max);
        return Step::quiet;
    }
    return Step::ok;
}

Step Read_Plate_Model(Profil* p, const Imported_Section* s, int message_flag) {
    int n = -1;
    if (const Step st = Import_Count(s, "NODES", kToo_Many_Nodes, message_flag, &n); st != Step::ok)
        return st;
    if (n == 0) return Step::ok;
    p->nodes = New_Array<Profil_Node>(n, "Profil_Node");
    p->node_count = n;
    for (int i = 0; i < n; ++i) {
        Import_Fields in(Next_Import_Line());
        Profil_Node&  node = p->nodes[i];
        if (!in.Int(&node.number) || !in.Real(&node.y) || !in.Real(&node.z)) return Step::general;
        node.y *= 10.0;
        node.z *= 10.0;
    }

    int m = -1;
    if (const Step st = Import_Count(s, "LINES", kToo_Many_Lines, message_flag, &m); st != Step::ok)
        return st;
    if (m == 0) return Step::quiet;
    p->lines = New_Array<Profil_Line>(m, "Profil_Line");

    if (!Find_Import_Keyword(s, "NEWLINES", nullptr)) return Step::general;
    int stored = 0;
    // To the first line whose number is negative (or the end of the text).
    for (const char* line; (line = Next_Import_Line()) != nullptr;) {
        Import_Fields in(line);
        int           number = 0;
        if (!in.Int(&number)) return Step::general;
        if (number < 0) break;
        int    a, e, skip, flag;
        double t_a, t_e, sag, w[4], a_a, a_e;
        if (!in.Int(&a) || !in.Int(&e) || !in.Int(&skip) || !in.Int(&skip) || !in.Real(&t_a) ||
            !in.Real(&t_e) || !in.Real(&sag) || !in.Int(&flag) || !in.Real(&w[0]) ||
            !in.Real(&w[1]) || !in.Real(&w[2]) || !in.Real(&w[3]) || !in.Int(&skip) ||
            !in.Real(&a_a) || !in.Real(&a_e))
            return Step::general;
        if (flag != 0 || stored >= m) continue; // only plates ("Blech"), at most m
        Profil_Line& l = p->lines[stored++];
        l.number = number;
        l.p_a = a;
        l.p_e = e;
        l.d_a = 10.0 * t_a;
        l.d_e = 10.0 * t_e;
        l.s = 10.0 * sag;
        l.r_al = 10.0 * w[0];
        l.r_ar = 10.0 * w[1];
        l.r_el = 10.0 * w[2];
        l.r_er = 10.0 * w[3];
    }
    p->line_count = stored;
    if (stored < m && message_flag) Profil_Message_Box("%s", kNot_Plates);
    return Step::ok;
}

// One pass over the NEWPOLYS block: each polygon head "kind count" up to a
// negative kind, then its point lines. With nodes, the points of the outer
// boundaries (kind 1) and cut-outs (kind 0) are stored there.
Step Polygon_Pass(const Imported_Section* s, int* total, Profil* p, int capacity) {
    if (!Find_Import_Keyword(s, "NEWPOLYS", nullptr)) return Step::general;
    int outer = 0, cut_out = 0, stored = 0;
    *total = 0;
    for (const char* line; (line = Next_Import_Line()) != nullptr;) {
        Import_Fields head(line);
        int           kind = 0, count = 0;
        if (!head.Int(&kind)) return Step::general;
        if (kind < 0) break;
        if (!head.Int(&count) || count < 0) return Step::general;
        if (count > kProfil_Import_Max - *total) return Step::quiet; // the points' sum is bounded
        *total += count;
        const bool keep = p && (kind == 0 || kind == 1);
        const int  polygon = kind == 1 ? -(++outer) : kind == 0 ? ++cut_out : 0;
        for (int i = 0; i < count; ++i) {
            const char* point = Next_Import_Line();
            if (!point) return Step::general;
            if (!keep) continue;
            Import_Fields in(point);
            if (stored >= capacity) return Step::general;
            Profil_Node& node = p->nodes[stored];
            if (!in.Int(&node.number) || !in.Real(&node.y) || !in.Real(&node.z) ||
                !in.Real(&node.s_p))
                return Step::general;
            node.y *= 10.0;
            node.z *= 10.0;
            node.polygon = polygon;
            p->node_count = ++stored;
        }
    }
    return Step::ok;
}

Step Read_Polygons(Profil* p, const Imported_Section* s, int message_flag) {
    int        total = 0;
    const Step counted = Polygon_Pass(s, &total, nullptr, 0);
    if (counted == Step::quiet && message_flag)
        Profil_Message_Box(kToo_Many_Nodes, kProfil_Import_Max);
    if (counted != Step::ok) return counted;
    if (total == 0) return Step::ok;
    p->nodes = New_Array<Profil_Node>(total, "Profil_Node");
    p->node_count = 0;
    return Polygon_Pass(s, &total, p, total);
}

double Value(const Imported_Section* s, const char* key, bool* found = nullptr) {
    double     v = 0;
    const bool ok = Find_Import_Value(s, key, &v) == 1;
    if (found) *found = ok;
    return ok ? v : 0.0;
}

void Read_Stored_Values(Profil* p, const Imported_Section* s) {
    p->A_imp = 100.0 * Value(s, ".A__");
    p->U_imp = 10.0 * Value(s, ".U__");
    p->e_y_imp = 10.0 * Value(s, ".EY_");
    p->e_z_imp = 10.0 * Value(s, ".EZ_");
    p->I_1_imp = 1e4 * Value(s, ".I11");
    p->I_2_imp = 1e4 * Value(s, ".I22");
    p->alpha_imp = Value(s, ".ALF") * 180.0 / kPi;
    p->I_T_imp = 1e4 * Value(s, ".IT_");
    p->C_M_imp = 1e6 * Value(s, ".CM_");
    p->y_M_imp = 10.0 * Value(s, ".YM_");
    p->z_M_imp = 10.0 * Value(s, ".ZM_");
    bool         y_min = false, z_min = false;
    const double y_lo = 10.0 * Value(s, ".YMN", &y_min);
    const double z_lo = 10.0 * Value(s, ".ZMN", &z_min);
    const double y_hi = 10.0 * Value(s, ".YMX");
    const double z_hi = 10.0 * Value(s, ".ZMX");
    p->width_imp = y_min ? y_hi - y_lo : 0.0;
    p->height_imp = z_min ? z_hi - z_lo : 0.0;

    // The section lies on the negative-y side of its largest y, with z
    // measured down from its smallest z.
    p->shift_y = y_hi;
    p->shift_z = z_lo;
    for (int i = 0; i < p->node_count; ++i) {
        p->nodes[i].y -= p->shift_y;
        p->nodes[i].z -= p->shift_z;
    }
    p->e_y_imp -= p->shift_y;
    p->e_z_imp -= p->shift_z;
    if (p->I_T_imp > 0.001) {
        p->y_M_imp -= p->shift_y;
        p->z_M_imp -= p->shift_z;
    }
}

int Fail_Import(Profil* p, Step why, int message_flag) {
    if (why == Step::general && message_flag) Profil_Message_Box("%s", kGeneral);
    Clear_Imported_Data(p);
    p->import_kind = 0;
    // The profile gives its use back, so that a dead section does not stay
    // in the list, the imported-sections file and the store.
    Profil_Import_Add_Ref(p->import, -1);
    p->import = nullptr;
    return 1;
}

// ---- The centre-line model of the conversion (mm before the scale) ----

// Radii at the two ends of a line, on the side of its normal (n) and on the other (o).
struct Ends {
    double an = 0, ao = 0, en = 0, eo = 0;
};

class Centre_Line_Model {
public:
    int Node(double y, double z) {
        if (nodes_ >= kQImport_Slots) return 0;
        y_[nodes_] = y;
        z_[nodes_] = z;
        g_tables.nodes[nodes_] = {nodes_ + 1, y * g_tables.scale, z * g_tables.scale};
        return ++nodes_;
    }
    void Line(int a, int e, double t, const Ends& r = {}) {
        if (a < 1 || e < 1 || lines_ >= kQImport_Slots) return;
        Profil_Line_Data d;
        d.t_a = d.t_e = t;
        d.r_al = r.an;
        d.r_ar = r.ao;
        d.r_el = r.en;
        d.r_er = r.eo;
        Set_Polygon_Line(++lines_, a, e, &d);
    }
    // True when (y, z) lies on the side of the normal (-dz, dy) of a -> e.
    bool Normal_Side(int a, int e, double y, double z) const {
        const double dy = y_[e - 1] - y_[a - 1], dz = z_[e - 1] - z_[a - 1];
        return -dz * (y - y_[a - 1]) + dy * (z - z_[a - 1]) > 0;
    }
    // Radii r_a at a and r_e at e on the side of the point (y, z).
    Ends Toward(int a, int e, double y, double z, double r_a, double r_e) const {
        Ends r;
        if (Normal_Side(a, e, y, z)) {
            r.an = r_a;
            r.en = r_e;
        } else {
            r.ao = r_a;
            r.eo = r_e;
        }
        return r;
    }
    int nodes() const { return nodes_; }
    int lines() const { return lines_; }

private:
    int    nodes_ = 0, lines_ = 0;
    double y_[kQImport_Slots] = {}, z_[kQImport_Slots] = {};
};

Ends Both_Sides(double r_a, double r_e) {
    return Ends{r_a, r_a, r_e, r_e};
}

void Build_Centre_Lines(const Profil* p, Centre_Line_Model& m) {
    double k_o = 0, k_u = 0, rho_o = 0, rho_u = 0;
    if (p->rolled) Profil_Weld_Legs(p, &k_o, &k_u, &rho_o, &rho_u); // welded: no radii
    const double h = p->h, t_w = p->t_w, b_o = p->b_fo, t_o = p->t_fo, b_u = p->b_fu, t_u = p->t_fu;
    const bool   top = b_o > kPresence && t_o > kPresence;
    const bool   bottom = b_u > kPresence && t_u > kPresence;
    switch (p->type) {
    case PROFIL_FLAT: {
        const int a = m.Node(0, 0), e = m.Node(0, h);
        m.Line(a, e, t_w);
        break;
    }
    case PROFIL_ROUND:
    case PROFIL_TUBE: {
        const double r = p->type == PROFIL_TUBE ? (h - t_w) / 2.0 : h / 4.0;
        const double t = p->type == PROFIL_TUBE ? t_w : h / 2.0;
        int          first = 0;
        for (int i = 0; i < 32; ++i) {
            const double theta = i * kPi / 16.0;
            const int    n = m.Node(r * std::sin(theta), r * std::cos(theta));
            if (i == 0) first = n;
        }
        for (int i = 0; i < 32; ++i) m.Line(first + i, first + (i + 1) % 32, t);
        break;
    }
    case PROFIL_ANGLE: {
        // The re-entrant side lies towards the far corner (-b_fo/2, 0).
        const double y_leg = (b_o - t_w) / 2.0, z_leg = h - t_o / 2.0;
        const double y_in = -b_o / 2.0, z_in = 0.0;
        const int    a = m.Node(y_leg, 0), corner = m.Node(y_leg, z_leg);
        m.Line(a, corner, t_w, m.Toward(a, corner, y_in, z_in, rho_o, top ? k_o : 0.0));
        if (top) {
            const int tip = m.Node(-b_o / 2.0, z_leg);
            m.Line(tip, corner, t_o, m.Toward(tip, corner, y_in, z_in, rho_u, k_o));
        }
        break;
    }
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: {
        const double z_t = t_o / 2.0, z_b = h - t_u / 2.0;
        const int    web_t = m.Node(0, z_t), web_b = m.Node(0, z_b);
        for (const double side : {1.0, -1.0}) {
            if (!top) break;
            const int tip = m.Node(side * b_o / 2.0, z_t);
            m.Line(tip, web_t, t_o, m.Toward(tip, web_t, 0, h / 2.0, rho_o, k_o));
        }
        for (const double side : {1.0, -1.0}) {
            if (!bottom) break;
            const int tip = m.Node(side * b_u / 2.0, z_b);
            m.Line(tip, web_b, t_u, m.Toward(tip, web_b, 0, h / 2.0, rho_u, k_u));
        }
        m.Line(web_t, web_b, t_w, Both_Sides(top ? k_o : 0.0, bottom ? k_u : 0.0));
        break;
    }
    case PROFIL_C:
    case PROFIL_U: {
        const double y_web = (b_o - t_w) / 2.0, z_t = t_o / 2.0, z_b = h - t_o / 2.0;
        const int    web_t = m.Node(y_web, z_t), web_b = m.Node(y_web, z_b);
        if (top) {
            // The inside of the channel: between the flanges, on the tips' side.
            const int tip_t = m.Node(-b_o / 2.0, z_t), tip_b = m.Node(-b_o / 2.0, z_b);
            m.Line(tip_t, web_t, t_o, m.Toward(tip_t, web_t, -b_o / 2.0, h / 2.0, rho_o, k_o));
            m.Line(tip_b, web_b, t_o, m.Toward(tip_b, web_b, -b_o / 2.0, h / 2.0, rho_o, k_o));
            m.Line(web_t, web_b, t_w, m.Toward(web_t, web_b, -b_o / 2.0, h / 2.0, k_o, k_o));
        } else {
            m.Line(web_t, web_b, t_w);
        }
        break;
    }
    case PROFIL_RHS: {
        const double y = (b_o - t_w) / 2.0, z_t = t_o / 2.0, z_b = h - t_o / 2.0;
        const int    c[4] = {m.Node(y, z_t), m.Node(-y, z_t), m.Node(-y, z_b), m.Node(y, z_b)};
        for (int i = 0; i < 4; ++i) {
            const int a = c[i], e = c[(i + 1) % 4];
            // Inner radius towards the middle, outer radius on the other side.
            const bool inner_n = m.Normal_Side(a, e, 0, h / 2.0);
            const Ends r = inner_n ? Ends{rho_o, k_o, rho_o, k_o} : Ends{k_o, rho_o, k_o, rho_o};
            m.Line(a, e, i % 2 == 0 ? t_o : t_w, r);
        }
        break;
    }
    case PROFIL_T:
    case PROFIL_HALF_I: {
        const double z_t = t_o / 2.0;
        const int    web_t = m.Node(0, z_t);
        if (top) {
            const int right = m.Node(b_o / 2.0, z_t);
            m.Line(right, web_t, t_o, m.Toward(right, web_t, 0, h, rho_o, k_o));
            const int left = m.Node(-b_o / 2.0, z_t);
            m.Line(web_t, left, t_o, m.Toward(web_t, left, 0, h, k_o, rho_o));
        }
        m.Line(web_t, m.Node(0, h), t_w, Both_Sides(top ? k_o : 0.0, 0.0));
        break;
    }
    case PROFIL_Z: {
        const double z_t = t_o / 2.0, z_b = h - t_o / 2.0;
        const int    web_t = m.Node(0, z_t), web_b = m.Node(0, z_b);
        Ends         web;
        if (top) {
            const int tip_t = m.Node(b_o / 2.0, z_t), tip_b = m.Node(-b_o / 2.0, z_b);
            m.Line(tip_t, web_t, t_o, m.Toward(tip_t, web_t, 0, h / 2.0, rho_o, k_o));
            m.Line(tip_b, web_b, t_o, m.Toward(tip_b, web_b, 0, h / 2.0, rho_o, k_o));
            // Each end of the web carries its root on the side of its flange.
            const Ends at_a = m.Toward(web_t, web_b, b_o / 2.0, z_t, k_o, 0.0);
            const Ends at_e = m.Toward(web_t, web_b, -b_o / 2.0, z_b, 0.0, k_o);
            web = Ends{at_a.an, at_a.ao, at_e.en, at_e.eo};
        }
        m.Line(web_t, web_b, t_w, web);
        break;
    }
    case PROFIL_BOX: {
        const double y_t = (b_o - t_w) / 2.0, y_b = (b_u - t_w) / 2.0;
        const double z_t = t_o / 2.0, z_b = h - t_u / 2.0;
        const int    rt = m.Node(y_t, z_t), lt = m.Node(-y_t, z_t);
        const int    rb = m.Node(y_b, z_b), lb = m.Node(-y_b, z_b);
        m.Line(lt, rt, t_o);
        if (p->b_uo > kPresence) {
            m.Line(rt, m.Node(b_o / 2.0 + p->b_uo, z_t), t_o);
            m.Line(lt, m.Node(-(b_o / 2.0 + p->b_uo), z_t), t_o);
        }
        m.Line(lb, rb, t_u);
        if (p->b_uu > kPresence) {
            m.Line(rb, m.Node(b_u / 2.0 + p->b_uu, z_b), t_u);
            m.Line(lb, m.Node(-(b_u / 2.0 + p->b_uu), z_b), t_u);
        }
        m.Line(rt, rb, t_w);
        m.Line(lt, lb, t_w);
        break;
    }
    case PROFIL_TRAPEZ: {
        const double phi = Profil_Flank_Angle(p);
        const double w = t_w / std::cos(phi);
        const double y_b = (b_u - w) / 2.0, z_t = t_o / 2.0;
        const double y_t = y_b - (h - z_t) * std::tan(phi);
        // The walls rise from the free bottom ends to the top plate's centre line.
        const int rb = m.Node(y_b, h), lb = m.Node(-y_b, h);
        const int rt = m.Node(y_t, z_t), lt = m.Node(-y_t, z_t);
        m.Line(rb, rt, t_w);
        m.Line(lb, lt, t_w);
        m.Line(lt, rt, t_o);
        break;
    }
    default: break; // no model: the exchange refuses it
    }
}

bool File_Exists(const std::string& path) {
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

// Appends the VALUES block when the section file has none: the centroid at
// the origin and the principal values of the profile (cm⁴, rad), each only
// where the profile has it.
void Append_Values(const Profil* p, const std::string& path) {
    if (FILE* r = Open_Regular_For_Reading(path.c_str())) {
        const int has = Find_Line_With_Keyword(r, "VALUES", 1);
        std::fclose(r);
        if (has) return;
    }
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return;
    std::fprintf(f, "\nVALUES\n");
    std::fprintf(f, ".EY_ %lf\n", 0.0);
    std::fprintf(f, ".EZ_ %lf\n", 0.0);
    if (Profil_Value_Known(p->I_y) && Profil_Value_Known(p->I_z) && Profil_Value_Known(p->I_yz) &&
        Profil_Value_Known(p->alpha)) {
        const double alpha = p->alpha * kPi / 180.0;
        double       I_1 = p->I_y, I_2 = p->I_z, phi = alpha;
        if (std::fabs(alpha) > 0.001) {
            // tan 2 phi = -2 I_yz / (I_y - I_z)
            const double d = p->I_y - p->I_z;
            phi = Profil_Within(d, 0.0, 0.0) ? (p->I_yz > 0 ? -kPi / 4.0 : kPi / 4.0)
                                             : 0.5 * std::atan(-2.0 * p->I_yz / d);
            const double m = (p->I_y + p->I_z) / 2.0, c = std::cos(2 * phi), s = std::sin(2 * phi);
            I_1 = m + d / 2.0 * c - p->I_yz * s;
            I_2 = m - d / 2.0 * c + p->I_yz * s;
        }
        std::fprintf(f, ".I11 %lf\n", I_1 * 1e-4);
        std::fprintf(f, ".I22 %lf\n", I_2 * 1e-4);
        std::fprintf(f, ".ALF %lf\n", phi);
    }
    std::fprintf(f, "\n");
    std::fclose(f);
}

// ---- The profile's thin-walled model ----

// Own material values of the record become a user steel grade, so that the
// computing section uses them.
void Store_User_Grade(const Profil_Material& m) {
    const bool own = m.user_values || (m.grade == 48 && (m.kind == 0 || m.kind == 1));
    if (!own || m.kind < 0 || m.kind > 2) return;
    const int slot_kind = m.kind == 1 ? 1 : 0; // aluminium takes the steel slot
    int       slot = Profil_User_Grade_Slot(slot_kind);
    if (slot < 0) {
        slot = slot_kind == 0 ? 101 : 100;
        Profil_Set_User_Grade_Slot(slot_kind, slot);
    }
    const Steel_Grade_Id id = slot | kUserSteelGradeBit;
    const Steel_Grade*   found = Find_Steel_Grade(id);
    Steel_Grade          g{};
    if (found && found->id == id) {
        g = *found;
    } else {
        g.id = id;
        g.name = "frei";
        g.t1 = 40.0;
        g.t_max = 80.0;
    }
    g.E = m.E;
    g.G = m.G;
    g.nu = m.nu;
    g.alpha_T = m.alpha_T * 1e-5;
    g.f_y1 = m.f_y_1;
    g.f_y2 = m.f_y_2;
    g.f_u = m.f_u_1;
    g.alpha_w = m.beta_w;
    Put_User_Steel_Grade(&g);
}

// The descriptor shape of a standard parametrised type with its ten generic
// dimensions (cm); -1 when the type takes the centre-line model.
int Descriptor_Shape(const Profil* p, double g[10]) {
    for (int i = 0; i < 10; ++i) g[i] = 0;
    const double cm = 0.1;
    switch (p->type) {
    case PROFIL_ANGLE:
        g[0] = p->h * cm, g[1] = p->b_fo * cm, g[2] = p->t_w * cm, g[3] = p->t_fo * cm;
        return 4;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
        if (Profil_Within(p->b_fo, p->b_fu, 0.0) && Profil_Within(p->t_fo, p->t_fu, 0.0)) {
            g[0] = p->h * cm, g[1] = p->b_fo * cm, g[2] = p->t_w * cm, g[3] = p->t_fo * cm;
            return 0;
        }
        g[0] = p->h * cm, g[2] = p->t_w * cm, g[4] = p->b_fo * cm, g[5] = p->b_fu * cm;
        g[8] = p->t_fo * cm, g[9] = p->t_fu * cm;
        return 12;
    case PROFIL_C:
    case PROFIL_U:
        g[0] = p->h * cm, g[1] = p->b_fo * cm, g[2] = p->t_w * cm, g[3] = p->t_fo * cm;
        return 2;
    case PROFIL_T:
    case PROFIL_HALF_I:
        g[0] = p->h * cm, g[1] = p->b_fo * cm, g[2] = p->t_w * cm, g[3] = p->t_fo * cm;
        return 3;
    case PROFIL_Z:
        g[0] = p->h * cm, g[1] = (p->b_fo + p->t_w) / 2.0 * cm, g[2] = p->t_w * cm;
        g[3] = p->t_fo * cm;
        return 5;
    default: return -1;
    }
}

} // namespace

// ---- Import ----

int Import_ZTSECT_Section(Profil* p, int message_flag) {
    if (!p) return 0;
    Clear_Imported_Data(p);
    if (!p->import) return 0;
    const Imported_Section* s = p->import;

    int head[3] = {};
    if (!Find_Import_Keyword(s, "OBJECT", nullptr)) return Fail_Import(p, Step::quiet, 0);
    Import_Fields object(Next_Import_Line());
    if (!object.Int(&head[0]) || !object.Int(&head[1]) || !object.Int(&head[2]))
        return Fail_Import(p, Step::quiet, 0);
    p->import_kind = head[0] - 1;
    p->object_no_1 = head[1];
    p->object_no_2 = head[2];

    if (p->import_kind == 0) {
        const Step step = Read_Plate_Model(p, s, message_flag);
        if (step != Step::ok) return Fail_Import(p, step, message_flag);
        if (p->node_count == 0) return 0; // NODES 0: nothing to import
    } else {
        const Step step = Read_Polygons(p, s, message_flag);
        if (step != Step::ok) return Fail_Import(p, step, message_flag);
        if (p->node_count == 0) return 0;
    }
    Read_Stored_Values(p, s);
    return 0;
}

int Find_Profil_Node(const Profil* p, int number) {
    if (!p || !p->nodes) return -1;
    for (int i = 0; i < p->node_count; ++i)
        if (p->nodes[i].number == number) return i;
    return -1;
}

// ---- The conversion's tables ----

void Set_Polygon_Line(int number, int node_a, int node_e, const Profil_Line_Data* data) {
    const int slot = (number > 1 ? number : 1) - 1;
    if (slot >= kQImport_Slots) return;
    Exchange_Line& l = g_tables.lines[slot];
    l = Exchange_Line{};
    if (!data) return;
    const double k = g_tables.scale;
    l.number = number;
    l.node_a = node_a;
    l.node_e = node_e;
    l.flag = 0;
    l.t_a = l.t_e = k * data->t_a;
    l.s = k * data->rise;
    l.a_a = l.a_e = 0;
    l.w_an = k * data->r_al;
    l.w_ao = k * data->r_ar;
    l.w_en = k * data->r_el;
    l.w_eo = k * data->r_er;
}

int QImport_Get_Node(int index, Exchange_Node* out, void*) {
    if (!out || index < 0 || index >= kQImport_Slots) return 0;
    *out = g_tables.nodes[index];
    return 1;
}

int QImport_Get_Line(int index, Exchange_Line* out, void*) {
    if (!out || index < 0 || index >= kQImport_Slots) return 0;
    *out = g_tables.lines[index];
    return 1;
}

double QImport_Scale() {
    return g_tables.scale;
}

std::string Profil_Section_File_Path() {
    const char* suffix = g_section.file_id_suffix ? g_section.file_id_suffix() : nullptr;
    if (!suffix) return std::string();
    const char* path = Base_Path_With((std::string(suffix) + ".XPR").c_str());
    return path ? std::string(path) : std::string();
}

int Convert_Profil_By_QImport(Section_Descriptor* descriptor, int grade_id, int owner, Profil* p) {
    if (!p || p->source != PROFIL_PARAMETRISED) return 1;
    const std::string section_file = Profil_Section_File_Path();
    if (section_file.empty()) return 1;
    KWSRemoveFile(section_file.c_str(), 0); // never a folder of that name

    g_tables.scale = 0.1;
    for (int i = 0; i < kQImport_Slots; ++i) {
        g_tables.nodes[i] = Exchange_Node{};
        g_tables.lines[i] = Exchange_Line{};
    }
    Centre_Line_Model model;
    Build_Centre_Lines(p, model);

    Exchange_Model m;
    m.name = "DWQB_QImport";
    m.object_id = 14;
    m.node_count = model.nodes();
    m.line_count = model.lines();
    m.node = QImport_Get_Node;
    m.line = QImport_Get_Line;
    Imported_Section* s = Write_Exchange_File(&m);
    if (!s) return 1;

    int result = 0;
    if (descriptor && g_section.set_descriptor_import) {
        g_section.set_descriptor_import(descriptor, grade_id, owner, s);
        if (g_section.save_imported_sections) g_section.save_imported_sections();
    } else {
        // Nothing holds the import: only the file remains.
        Drop_Unused_Imports();
        if (descriptor) result = 1; // the descriptor cannot be referred to it
    }

    const std::string exchange = Exchange_File_Path();
    if (exchange != section_file && File_Exists(exchange))
        std::rename(exchange.c_str(), section_file.c_str());
    Append_Values(p, section_file);
    return result;
}

Section_Descriptor* Build_Profil_DWQB_Model(Profil* p, int exchange_flag, int second_flag) {
    if (!p) return nullptr;
    // No model of dimensions that do not describe their shape (a library
    // profile's model comes from its name, an import's from its geometry).
    if (p->source == PROFIL_PARAMETRISED && !Profil_Section_Described(p)) return nullptr;
    if (p->source == PROFIL_IMPORTED && p->import_kind != 0) return nullptr;
    const Profil_Section_Services& s = g_section;
    if (!s.profile_descriptor || !s.init_descriptor || !s.setup_from_descriptor) return nullptr;
    Section_Descriptor* d = s.profile_descriptor();
    if (!d) return nullptr;

    Store_User_Grade(p->grade);
    if (s.set_section_preset_word) s.set_section_preset_word(0x1E01E);
    if (!g_descriptor_ready) {
        s.init_descriptor(d);
        g_descriptor_ready = 1;
    } else if (s.invalidate_cached_section) {
        s.invalidate_cached_section();
    }
    const int grade = Material_Grade_Id(&p->grade);
    const int owner = 100;

    switch (p->source) {
    case PROFIL_LIBRARY: {
        if (!s.set_descriptor_profile) return nullptr;
        char name[kProfil_Record_Name_Size];
        Profil_Copy_Name(name, p->name);
        Profil_Trim(name);
        s.set_descriptor_profile(d, grade, owner, name);
        break;
    }
    case PROFIL_PARAMETRISED: {
        double    dims[10];
        const int shape = exchange_flag || second_flag ? -1 : Descriptor_Shape(p, dims);
        if (shape >= 0) {
            if (!s.set_descriptor_shape) return nullptr;
            s.set_descriptor_shape(d, grade, owner, shape, 0, dims, dims);
        } else if (Convert_Profil_By_QImport(d, grade, owner, p) != 0) {
            return nullptr;
        }
        break;
    }
    case PROFIL_IMPORTED:
        if (!s.set_descriptor_import) return nullptr;
        s.set_descriptor_import(d, grade, owner, p->import);
        break;
    default: break;
    }
    if (s.setup_from_descriptor(d, 0.5, 2) != 1) return nullptr;
    // The chords of a parametrised tube are one round wall: classified by d/t.
    if (p->source == PROFIL_PARAMETRISED && p->type == PROFIL_TUBE && p->t_w > 0)
        Set_Section_Plates_Round_Wall(p->h / p->t_w);
    return d;
}

int Profil_DWQB_Stresses(Profil* p, double N, double M_y, double M_z, double V_y, double V_z,
                         double M_x_p, double M_x_s, double B, double* s_max, double* s_min,
                         double* t_max, double* alpha) {
    for (double* out : {s_max, s_min, t_max, alpha})
        if (out) *out = 0;
    bool loaded = false;
    for (double f : {N, M_y, M_z, V_y, V_z, M_x_p, M_x_s, B})
        if (std::fabs(f) >= 0.001) loaded = true;
    if (!loaded) return 0;
    if (!Build_Profil_DWQB_Model(p, 0, 0)) return 1;
    if (!g_section.point_stresses) return 1;
    // kN and kNcm
    const double actions[8] = {N,           V_y,         V_z,           100.0 * M_x_p,
                               100.0 * M_y, 100.0 * M_z, 100.0 * M_x_s, 1e4 * B};
    double       hi = 0, lo = 0, tau = 0;
    if (g_section.point_stresses(actions, &hi, &lo, &tau) != 0) return 1;
    if (s_max) *s_max = 10.0 * hi;
    if (s_min) *s_min = 10.0 * lo;
    if (t_max) *t_max = 10.0 * tau;
    if (alpha && g_section.principal_angle) *alpha = g_section.principal_angle();
    return 0;
}

int Set_DWQB_Line_Thickness(double t, int proportional, double* t_max) {
    if (t_max) *t_max = 0;
    if (t < 0.01) return 0;
    int            numbers[kModel_Capacity], types[kModel_Capacity];
    int            node_a[kModel_Capacity], node_e[kModel_Capacity];
    double         y[kModel_Capacity], z[kModel_Capacity];
    DWQB_Line_Data data[kModel_Capacity];
    int            line_numbers[kModel_Capacity];
    const int      nodes = DWQB_Get_Nodes(numbers, y, z, kModel_Capacity);
    const int lines = DWQB_Get_Lines(line_numbers, types, node_a, node_e, data, kModel_Capacity);
    if (nodes < 0 || lines < 0) return 1;

    double largest = 0;
    if (proportional)
        for (int i = 0; i < lines; ++i)
            largest = std::fmax(largest, (data[i].t_a + data[i].t_e) / 2.0);
    if (t_max) *t_max = largest;
    for (int i = 0; i < lines; ++i) {
        DWQB_Line_Data& d = data[i];
        if (!proportional) {
            d.t_a = d.t_e = t;
        } else if (largest > 0) {
            d.t_a *= t / largest;
            d.t_e *= t / largest;
        }
        d.r_al = d.r_ar = d.r_el = d.r_er = 0;
    }

    const Profil_Section_Services& s = g_section;
    DWQB_Reset_Model();
    if (s.clear_computing_section) s.clear_computing_section();
    for (int i = 0; i < nodes; ++i) DWQB_Add_Node(numbers[i], y[i], z[i]);
    for (int i = 0; i < lines; ++i)
        DWQB_Add_Line(line_numbers[i], types[i], node_a[i], node_e[i], &data[i]);
    // Without the computing section the rebuilt model cannot be analysed.
    if (!s.copy_to_section || !s.calc_section || !s.build_check_points) return 1;
    s.copy_to_section();
    const int status = s.calc_section();
    if (s.set_section_mode) s.set_section_mode(2); // forces onto the principal axes
    const int points = s.build_check_points();
    return status > 0 || points > 0 ? 1 : 0;
}

// ---- The program's services ----

namespace {

Section_Descriptor* Profile_Descriptor() {
    static Section_Descriptor d{};
    return &d;
}

int Set_Shape(Section_Descriptor* d, int grade, int owner, int shape, int haunch,
              const double* dims_1, const double* dims_2) {
    Section_Generic_Dims g1{}, g2{};
    for (int i = 0; i < kSection_Dims; ++i) {
        g1.g[i] = dims_1 ? dims_1[i] : 0.0;
        g2.g[i] = dims_2 ? dims_2[i] : g1.g[i];
    }
    return Set_Section_Descriptor_Shape(d, grade, owner, shape, haunch, &g1, &g2);
}

int Setup_From_Descriptor(Section_Descriptor* d, double x, int mode) {
    return Setup_Section_From_Descriptor(d, x, nullptr, mode);
}

void Preset_Word(int word) {
    Set_Section_Preset_Word(word);
}

// The actions N, V_y, V_z, M_x,p, M_y, M_z, M_x,s, B at the check points: the
// largest and smallest sigma and the largest |tau|; 1 without check points.
int Point_Stress_Extremes(const double a[8], double* s_max, double* s_min, double* t_max) {
    const Section_Stress_Data& sd = *Section_Stress_Target();
    if (sd.mode == 0 || sd.n_points < 1) return 1;
    Calc_Section_Point_Stresses(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    if (s_max) *s_max = sd.stress.maximum[kStress_Sigma];
    if (s_min) *s_min = sd.stress.minimum[kStress_Sigma];
    if (t_max) *t_max = sd.stress.largest[kStress_Tau];
    return 0;
}

double Principal_Angle() {
    return DWQB_Section().values[kDWQB_V_Alpha];
}

} // namespace

Profil_Section_Services Profil_Program_Section_Services() {
    Profil_Section_Services s{};
    s.file_id_suffix = File_Id_Suffix;
    s.profile_descriptor = Profile_Descriptor;
    s.init_descriptor = Init_Section_Descriptor;
    s.set_descriptor_profile = Set_Section_Descriptor_Profile;
    s.set_descriptor_shape = Set_Shape;
    s.set_descriptor_import = Set_Section_Descriptor_Import;
    s.save_imported_sections = Save_Imported_Sections;
    s.setup_from_descriptor = Setup_From_Descriptor;
    s.invalidate_cached_section = Invalidate_Cached_Section;
    s.set_section_preset_word = Preset_Word;
    s.point_stresses = Point_Stress_Extremes;
    s.principal_angle = Principal_Angle;
    s.clear_computing_section = [] { Clear_Computing_Section(); };
    s.copy_to_section = DWQB_Copy_To_Section;
    s.calc_section = Section_Calc_Values;
    s.set_section_mode = Set_Computing_Section_Mode;
    s.build_check_points = Section_Build_Check_Points;
    return s;
}

Section_Import_Services Section_Import_Program_Services() {
    Section_Import_Services s{};
    s.position_of = Import_Index;
    s.at_position = Import_At;
    s.open_file = Open_Imported_Sections_File;
    return s;
}

void Profil_Set_Section_Services(const Profil_Section_Services* s) {
    g_section = s ? *s : Profil_Section_Services{};
}

const Profil_Section_Services& Profil_Get_Section_Services() {
    return g_section;
}

void Reset_Profil_Import_State() {
    g_tables = Import_Tables{};
    g_section = Profil_Section_Services{};
    g_descriptor_ready = 0;
}
