#include "profiles/section_setup.h"

#include "base/numeric.h"
#include "base/quoted_text.h"
#include "base/value_ranges.h"
#include "profiles/imported_file.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_table.h"
#include "profiles/shape_properties.h"
#include "thinwall/analysis_run.h"
#include "thinwall/check_points.h"
#include "thinwall/section_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

constexpr double kHalf_Pi = 1.5707963267948966;
constexpr int    kCache_Values = kSection_Cache_Values;
constexpr int    kInvalid_Kind = 99999;
constexpr int    kKind_Values_Given = -1;

static_assert(kSection_Cache_Name_Size == kSection_Name_Size,
              "the remembered name holds the key's trimmed name");

// The thin-walled solver's steps on the one model.
Section_Setup_Services Solver_Services() {
    Section_Setup_Services s;
    s.build_model = DWQB_Build_Model;
    s.analyse = DWQB_Analyse;
    s.build_check_points = DWQB_Build_Check_Points;
    s.build_plate_list = DWQB_Build_Plate_List;
    return s;
}

struct Setup_State {
    Section_Cache_Key      remembered{};
    int32_t                preset_word = 0x1E;
    Section_Setup_Services services = Solver_Services();
    Section_Setup_Record*  target = nullptr;
    Setup_State() {
        remembered.fixed.kind = kInvalid_Kind;
        // Every analysis outside the set-up makes the next set-up compute again.
        DWQB_Set_Section_Invalidator(Invalidate_Cached_Section);
    }
};

Setup_State          g;
Section_Setup_Record g_own_record{};

bool Is_Zero(double v) {
    return std::fabs(v) <= 1e-12;
}

double Reciprocal(double v) {
    return std::fabs(v) > 1e-300 ? 1.0 / v : 0.0;
}

void Message(FILE* messages, const char* text) {
    if (messages) fprintf(messages, " %s\n", text);
}

// The thin-walled model and the record emptied, as the solver's reset of the
// computing section leaves them.
void Reset_Section(Section_Setup_Record& rec) {
    DWQB_Reset_Section();
    std::memset(rec.name, 0, sizeof rec.name);
    rec.name[0] = ' ';
    rec.kind = -1;
    rec.flags = 0;
    rec.further[0] = rec.further[1] = -1;
    Clear_Section_Line_Model(&rec.line_model);
    std::fill(std::begin(rec.values), std::end(rec.values), 0.0);
}

// The set-up works on its own records; with the module's own ones in use
// they stand for the computing section, which the solver reads and writes.
bool Bound_To_Section(const Section_Setup_Record& rec, const Section_Stress_Data& sd) {
    return &rec == &g_own_record && &sd == Section_Stress_Own();
}

// The identity, the line model and the values block into the computing section.
void Publish_To_Section(const Section_Setup_Record& rec) {
    Computing_Section& cs = *Get_Computing_Section();
    std::memcpy(cs.name, rec.name, sizeof cs.name);
    cs.name[sizeof cs.name - 1] = '\0';
    cs.kind = rec.kind;
    cs.flags = rec.flags;
    cs.selector_1 = rec.further[0];
    cs.selector_2 = rec.further[1];
    const Section_Line_Model& lm = rec.line_model;
    cs.n_nodes = std::clamp(lm.n_nodes, 0, kComputing_Section_Max_Nodes);
    cs.n_lines = std::clamp(lm.n_lines, 0, kComputing_Section_Max_Lines);
    for (int i = 0; i < cs.n_nodes; ++i)
        cs.node[i] = {lm.node[i].number, static_cast<float>(lm.node[i].y),
                      static_cast<float>(lm.node[i].z)};
    for (int i = 0; i < cs.n_lines; ++i)
        cs.line[i] = {lm.line[i].number, lm.line[i].node_a, lm.line[i].node_e,
                      static_cast<float>(Section_Model_Line_Thickness(lm.line[i]))};
    std::copy(std::begin(rec.values), std::end(rec.values), cs.values);
}

// The solver's values block and flags back into the record.
void Fetch_Values(Section_Setup_Record& rec) {
    const Computing_Section& cs = *Get_Computing_Section();
    std::copy(std::begin(cs.values), std::end(cs.values), rec.values);
    rec.flags = cs.flags;
}

// The solver's check points into the stress data.
void Fetch_Check_Points(Section_Stress_Data& sd) {
    const Computing_Section& cs = *Get_Computing_Section();
    sd.n_points = std::clamp(cs.check.n_points, 0, kSection_Max_Check_Points);
    for (int i = 0; i < sd.n_points; ++i) {
        const Computing_Section_Point& c = cs.check.point[i];
        sd.point[i] = {c.y,          c.z,       c.c_n,      c.c_m_eta, c.c_m_zeta,
                       c.c_bimoment, c.c_v_eta, c.c_v_zeta, c.c_m_t,   c.c_m_w};
    }
}

// The solver's plate list into the stress data.
void Fetch_Plates(Section_Stress_Data& sd) {
    const Computing_Section& cs = *Get_Computing_Section();
    sd.n_plates = std::clamp(cs.n_plates, 0, kSection_Max_Plates);
    for (int i = 0; i < sd.n_plates; ++i) {
        const Computing_Section_Plate& p = cs.plate[i];
        sd.plate[i] = {p.support, {p.point[0], p.point[1]}, p.c_t, {p.end[0], p.end[1]}};
    }
}

// The mode, the force angle and the plates into the computing section.
void Publish_Stress_Data(const Section_Stress_Data& sd) {
    Computing_Section& cs = *Get_Computing_Section();
    cs.mode = sd.mode;
    cs.force_angle = sd.force_angle;
    cs.force_cos = sd.force_cos;
    cs.force_sin = sd.force_sin;
    cs.n_plates = std::clamp(sd.n_plates, 0, kComputing_Section_Max_Lines);
    for (int i = 0; i < cs.n_plates; ++i) {
        const Section_Plate& p = sd.plate[i];
        cs.plate[i] = {p.support, p.c_t, {p.point[0], p.point[1]}, {p.end[0], p.end[1]}};
    }
}

// The check points of a section given by its values into the computing
// section: it has no lines, stations or warping.
void Publish_Check_Points(const Section_Stress_Data& sd, const double* values) {
    Computing_Section_Check_Points& c = Get_Computing_Section()->check;
    c.n_lines = c.n_stations = 0;
    c.n_points = std::clamp(sd.n_points, 0, kComputing_Section_Max_Points);
    c.alpha = values[kDWQB_V_Alpha];
    c.y_s = values[kDWQB_V_Y_S], c.z_s = values[kDWQB_V_Z_S];
    c.y_m = values[kDWQB_V_Y_M], c.z_m = values[kDWQB_V_Z_M];
    c.cos_alpha = std::cos(c.alpha), c.sin_alpha = std::sin(c.alpha);
    for (int i = 0; i < c.n_points; ++i) {
        const Section_Check_Point& p = sd.point[i];
        Computing_Section_Point&   q = c.point[i];
        q = Computing_Section_Point{};
        q.y = p.y, q.z = p.z;
        q.c_n = p.c_n, q.c_m_eta = p.c_m_y, q.c_m_zeta = p.c_m_z, q.c_bimoment = p.c_8;
        q.c_v_eta = p.c_v_y, q.c_v_zeta = p.c_v_z, q.c_m_t = p.c_m_x, q.c_m_w = p.c_7;
    }
}

// y' = cos (dy + y) - sin (dz + z), z' = sin (dy + y) + cos (dz + z)
void Move_Point(const Section_Cache_Key::Fixed& k, double* y, double* z) {
    const double c = std::cos(k.angle), s = std::sin(k.angle);
    const double a = k.shift_y + *y, b = k.shift_z + *z;
    *y = c * a - s * b;
    *z = s * a + c * b;
}

// The 17 closed-form values of a rectangle or a ring in the slots of a
// section given by its values: q0 A, q1 I_y, q2 W_y+, q3 W_y-, q4 A_vz, q5 I_z,
// q6 W_z+, q7 W_z-, q8 A_vy, q9 W_T, q10 I_T, q11 y_S, q12 z_S, q13 y_min,
// q14 y_max, q15 z_min, q16 z_max (centroid at the origin).
void Values_Of_Simple_Shape(int type, float d0, float d1, float* q) {
    const float d[2] = {d0, d1};
    double      s[kSimple_Shape_Values] = {};
    Simple_Shape_Properties(type, d, s, kSimple_Shape_Values);
    const double v[17] = {s[SIMPLE_A],
                          s[SIMPLE_I_Y],
                          s[SIMPLE_W_Y_LOWER],
                          s[SIMPLE_W_Y_UPPER],
                          s[SIMPLE_A_VZ],
                          s[SIMPLE_I_Z],
                          s[SIMPLE_W_Z_RIGHT],
                          s[SIMPLE_W_Z_LEFT],
                          s[SIMPLE_A_VY],
                          s[SIMPLE_W_T],
                          s[SIMPLE_I_T],
                          0.0,
                          0.0,
                          s[SIMPLE_Y_LEFT],
                          s[SIMPLE_Y_RIGHT],
                          s[SIMPLE_Z_TOP],
                          s[SIMPLE_Z_TOP] + s[SIMPLE_HEIGHT]};
    for (int i = 0; i < 17; ++i) q[i] = static_cast<float>(v[i]);
}

// A section given by its values q0-q16, without a line model. The check
// points lie at the extreme fibres, each with the moduli of its own sides:
// sigma = N/A + M_y / W_y(z side) - M_z / W_z(y side), the signs of
// sigma = N/A + M_y z/I_y - M_z y/I_z as at the thin-walled model's points.
int Section_From_Values(const Section_Cache_Key::Fixed& k, int mode, Section_Setup_Record& rec,
                        Section_Stress_Data& sd) {
    const float* q = k.values;
    const double A = q[0];
    if (!(A > 0)) return kSetup_No_Values;
    double* v = rec.values;
    v[kDWQB_V_A] = A;
    v[kDWQB_V_I_Y0] = v[kDWQB_V_I_Y] = v[kDWQB_V_I_Eta] = q[1];
    v[kDWQB_V_I_Z0] = v[kDWQB_V_I_Z] = v[kDWQB_V_I_Zeta] = q[5];
    v[kDWQB_V_Y_S] = q[11];
    v[kDWQB_V_Z_S] = q[12];
    v[kDWQB_V_Y_Min] = q[13], v[kDWQB_V_Y_Max] = q[14];
    v[kDWQB_V_Z_Min] = q[15], v[kDWQB_V_Z_Max] = q[16];
    v[kDWQB_V_T_Max] = std::min(q[14] - q[13], q[16] - q[15]);
    v[kDWQB_V_W_Eta_Pos] = q[2];
    v[kDWQB_V_W_Eta_Neg] = q[3];

    const bool four = mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7;
    if (four) {
        v[kDWQB_V_I_T] = q[10];
        v[kDWQB_V_W_Zeta_Pos] = q[6];
        v[kDWQB_V_W_Zeta_Neg] = q[7];
        const bool   resultant = mode >= 5;
        const double c_vy = resultant ? 1.5 / A : Reciprocal(q[8]);
        const double c_vz = resultant ? 1.5 / A : Reciprocal(q[4]);
        // (y_max, z_max), (y_min, z_max), (y_max, z_min), (y_min, z_min)
        for (int i = 0; i < 4; ++i) {
            const bool           right = i % 2 == 0, bottom = i < 2;
            Section_Check_Point& p = sd.point[i];
            p = Section_Check_Point{};
            p.y = right ? q[14] : q[13];
            p.z = bottom ? q[16] : q[15];
            p.c_n = 1.0 / A;
            p.c_m_y = Reciprocal(bottom ? q[2] : q[3]);
            p.c_m_z = -Reciprocal(right ? q[6] : q[7]);
            p.c_v_y = c_vy;
            p.c_v_z = c_vz;
            p.c_m_x = Reciprocal(q[9]);
        }
        sd.n_points = 4;
    } else {
        for (int i = 0; i < 2; ++i) {
            Section_Check_Point& p = sd.point[i];
            p = Section_Check_Point{};
            p.y = 0;
            p.z = i == 0 ? q[16] : q[15];
            p.c_n = 1.0 / A;
            p.c_m_y = Reciprocal(i == 0 ? q[2] : q[3]);
            p.c_v_z = Reciprocal(q[4]);
        }
        sd.n_points = 2;
    }
    if (k.transformed) {
        Move_Point(k, &v[kDWQB_V_Y_S], &v[kDWQB_V_Z_S]);
        Move_Point(k, &v[kDWQB_V_Y_M], &v[kDWQB_V_Z_M]);
        for (int i = 0; i < sd.n_points; ++i) Move_Point(k, &sd.point[i].y, &sd.point[i].z);
        v[kDWQB_V_Y_Min] = v[kDWQB_V_Y_Max] = sd.point[0].y;
        v[kDWQB_V_Z_Min] = v[kDWQB_V_Z_Max] = sd.point[0].z;
        for (int i = 1; i < sd.n_points; ++i) {
            v[kDWQB_V_Y_Min] = std::min(v[kDWQB_V_Y_Min], sd.point[i].y);
            v[kDWQB_V_Y_Max] = std::max(v[kDWQB_V_Y_Max], sd.point[i].y);
            v[kDWQB_V_Z_Min] = std::min(v[kDWQB_V_Z_Min], sd.point[i].z);
            v[kDWQB_V_Z_Max] = std::max(v[kDWQB_V_Z_Max], sd.point[i].z);
        }
    }
    return 0;
}

// ---- Line model of a profile manager record ----

struct Manager_Template {
    char letter;
    int  points, lines;
    int  node_point[6]; // point index of node 1, 2, ...
    int  line_of[5];    // record line of line 1, 2, ...
    bool reversed[5];
};

const Manager_Template kTemplates[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {false, false, false, false, false}},
    {'L', 3, 2, {0, 1, 2}, {0, 1}, {false, true}},
    {'R', 4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {true, true, false, false}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, false}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
};

struct Model_Deleter {
    void operator()(Profile_Line_Model* m) const { Free_Profile_Line_Model(m); }
};

// The manager's own line model of the name, when its kind has a template and
// its counts fit; the points are shifted by (-T1, -T0). False otherwise.
bool Manager_Line_Model(const char* name, const float* table, Section_Line_Model& lm) {
    if (Catalox_Available() != 1) return false;
    const Profile_Manager_Record* record = Find_Profile_Manager_Record(name);
    if (!record) return false;
    const Manager_Template* t = nullptr;
    for (const Manager_Template& c : kTemplates)
        if (c.letter == record->kind) t = &c;
    if (!t) return false;
    std::unique_ptr<Profile_Line_Model, Model_Deleter> m(Profile_Line_Model_From_Record(record));
    if (!m || m->point_count != t->points || m->line_count != t->lines) return false;

    Clear_Section_Line_Model(&lm);
    int node_of_point[6] = {};
    for (int k = 0; k < t->points; ++k) {
        const Line_Model_Point& p = m->points[static_cast<size_t>(t->node_point[k])];
        node_of_point[t->node_point[k]] = k;
        Add_Section_Model_Node(&lm, k + 1, p.y - table[1], p.z - table[0]);
    }
    for (int k = 0; k < t->lines; ++k) {
        const Line_Model_Line& l = m->lines[static_cast<size_t>(t->line_of[k])];
        DWQB_Line_Data         d{};
        int                    a = node_of_point[l.from], e = node_of_point[l.to];
        d.t_a = l.t_a, d.t_e = l.t_e, d.rise = l.sagitta;
        d.angle_a = l.angle_a * kRadians_Per_Degree, d.angle_e = l.angle_e * kRadians_Per_Degree;
        d.r_al = l.r_a1, d.r_ar = l.r_a2, d.r_el = l.r_e1, d.r_er = l.r_e2;
        if (t->reversed[k]) {
            // Running E to A puts side 1 where side 2 was and turns the arc over.
            std::swap(a, e);
            std::swap(d.t_a, d.t_e);
            std::swap(d.angle_a, d.angle_e);
            const DWQB_Line_Data o = d;
            d.r_al = o.r_er, d.r_ar = o.r_el, d.r_el = o.r_ar, d.r_er = o.r_al;
            d.rise = -o.rise;
        }
        Add_Section_Model_Line(&lm, k + 1, 0, a, e, d);
    }
    return true;
}

// ---- Imported sections ----

// Reads one line (without its end) into buf; the rest of a longer line is
// dropped. False at the end of the file.
bool Read_Line(FILE* f, char* buf, int size) {
    int n = 0, c;
    while ((c = fgetc(f)) != EOF && c != '\n')
        if (n < size - 1) buf[n++] = static_cast<char>(c);
    buf[n] = '\0';
    if (n > 0 && buf[n - 1] == '\r') buf[--n] = '\0';
    return c != EOF || n > 0;
}

int Node_Index(const Section_Line_Model& lm, int number) {
    for (int i = lm.n_nodes - 1; i >= 0; --i)
        if (lm.node[i].number == number) return i;
    return -1;
}

// True when every value is a finite number.
bool All_Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The block "#Q%06d" of the imported-sections file into the line model and the
// record; 0, or kSetup_Bad_Import (also for a coordinate, a line record or a
// given section value that is no number, and a thickness outside 0 .. 10000).
int Read_Import_Block(FILE* f, const char* block, Section_Setup_Record& rec, Section_Line_Model& lm,
                      FILE* messages) {
    std::memset(rec.name, 0, sizeof rec.name);
    std::strcpy(rec.name, " ???");
    rec.kind = 1;
    rec.further[0] = rec.further[1] = -1;
    Clear_Section_Line_Model(&lm);
    if (!f) return kSetup_Bad_Import;

    rewind(f);
    char line[256];
    bool found = false;
    while (!found && Read_Line(f, line, sizeof line)) {
        char trimmed[sizeof line];
        Copy_Trim_Pad(line, trimmed, sizeof trimmed, Trim_Leading | Trim_Trailing);
        found = std::strcmp(trimmed, block) == 0;
    }
    if (!found) return kSetup_Bad_Import;

    int kind = 0, modeller = 0;
    if (!Read_Line(f, line, 101)) return kSetup_Bad_Import;
    const int fields = sscanf(line, " %i %i", &kind, &modeller);
    if (fields < 1) return kSetup_Bad_Import;
    if (fields == 1) modeller = 0;
    // Only thin-walled sections (kind 1) have a line model.
    if (kind != 1) return kSetup_Bad_Import;
    rec.kind = kind;
    rec.further[0] = rec.further[1] = 0;
    // The program's own plate models carry their plate lines with or without
    // the modeller: the fillet radii of a parametrised profile are part of
    // its section values.
    const bool with_modeller =
        modeller == kImport_Own_Plate_Lines || (modeller >= 1 && Modeller_Available() == 1);

    if (!Read_Line(f, line, 101)) return kSetup_Bad_Import;
    if (const char* open = std::strchr(line, '\'')) {
        const char*  close = std::strchr(open + 1, '\'');
        const size_t n = close ? static_cast<size_t>(close - open - 1) : std::strlen(open + 1);
        std::memset(rec.name, 0, sizeof rec.name);
        std::memcpy(rec.name, open + 1, std::min<size_t>(n, 27));
    }

    int count = 0;
    if (!Read_Line(f, line, 101) || sscanf(line, " %d", &count) != 1) return kSetup_Bad_Import;
    if (count > kSection_Model_Max_Nodes) {
        Message(messages, "Es sind zuviele Knoten im ZT-SECT-Profil vorhanden.");
        return kSetup_Bad_Import;
    }
    if (count < 0) return 0; // the file says the section has no nodes: nothing follows
    for (int i = 0; i < count; ++i) {
        int   number = 0;
        float y = 0, z = 0;
        if (!Read_Line(f, line, 101) || sscanf(line, " %d%f%f", &number, &y, &z) != 3 ||
            !All_Finite({y, z}))
            return kSetup_Bad_Import;
        Add_Section_Model_Node(&lm, number, y, z);
    }

    if (!Read_Line(f, line, 101) || sscanf(line, " %d", &count) != 1) return kSetup_Bad_Import;
    if (count > kSection_Model_Max_Lines) {
        Message(messages, "Es sind zuviele Kanten im ZT-SECT-Profil vorhanden.");
        return kSetup_Bad_Import;
    }
    if (count < 0) return 0; // no lines
    for (int i = 0; i < count; ++i) {
        int   number = 0, a = 0, e = 0;
        float t = 0;
        // A plate line's thickness is a size: no number, or one below 0, is
        // no section.
        if (!Read_Line(f, line, 101) || sscanf(line, " %d%d%d%f", &number, &a, &e, &t) != 4 ||
            !Dimension_In_Range(t))
            return kSetup_Bad_Import;
        const int ia = Node_Index(lm, a), ie = Node_Index(lm, e);
        if (ia < 0 || ie < 0) return kSetup_Bad_Import;
        DWQB_Line_Data d{};
        d.t_a = d.t_e = t;
        Add_Section_Model_Line(&lm, number, 0, ia, ie, d);
    }

    if (!with_modeller) return 0;
    int records = 0;
    if (!Read_Line(f, line, 101) || sscanf(line, " %d", &records) != 1) return kSetup_Bad_Import;
    if (records > lm.n_lines) return kSetup_Bad_Import;
    for (int i = 0; i < records; ++i) {
        int    type = 0, skip[3];
        double r[9];
        if (!Read_Line(f, line, 201) ||
            sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &type, &skip[0],
                   &skip[1], &skip[2], &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                   &r[8]) != 13 ||
            !All_Finite({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]}))
            return kSetup_Bad_Import;
        Section_Model_Line& l = lm.line[i];
        l.type = type;
        l.data = {r[0], r[1], r[2], r[7], r[8], r[3], r[4], r[5], r[6]};
    }
    int    flag = 0;
    double x[8] = {};
    if (!Read_Line(f, line, 101)) return kSetup_Bad_Import;
    const int c = sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flag, &x[0], &x[1], &x[2],
                         &x[3], &x[4], &x[5], &x[6], &x[7]);
    if (c < 1) return kSetup_Bad_Import;
    // The given section values: each one read must be a number.
    for (int i = 0; i + 1 < c && i < 8; ++i)
        if (!std::isfinite(x[i])) return kSetup_Bad_Import;
    double* v = rec.values;
    if ((flag & 4) && c >= 2) v[kDWQB_V_I_T] = x[0], rec.flags |= kPreset_IT;
    if ((flag & 8) && c >= 3) v[kDWQB_V_I_Omega] = x[1], rec.flags |= kPreset_Iw;
    if ((flag & 0x20) && c == 9) {
        // The shear centre and its companions in the order of the values block.
        v[kDWQB_V_Y_M] = x[2], v[kDWQB_V_Z_M] = x[3], v[kDWQB_V_R_Omega] = x[4];
        v[kDWQB_V_Z_Omega] = x[5], v[kDWQB_V_Y_Omega] = x[6], v[kDWQB_V_I_Omega_S] = x[7];
        rec.flags |= kPreset_Shear;
    }
    return 0;
}

// ---- Presets ----

// Table values T of a rolled profile by the bits 0x2, 0x4, 0x8, 0x10 of the
// word; turned for a profile with the rotation mark.
void Preset_Rolled(const Section_Cache_Key::Fixed& k, double c_y, double c_z,
                   Section_Setup_Record& rec) {
    const float* T = k.values;
    double*      v = rec.values;
    const int    word = g.preset_word;
    if (word & 0x2) {
        v[kDWQB_V_A] = T[4];
        v[kDWQB_V_Y_S] = -c_y - T[7];
        v[kDWQB_V_Z_S] = -c_z - T[6];
        v[kDWQB_V_Alpha] = std::atan(T[8]);
        v[kDWQB_V_I_Eta] = T[13];
        v[kDWQB_V_I_Zeta] = T[18];
        v[kDWQB_V_W_Eta_Pos] = std::fabs(T[15]);
        v[kDWQB_V_W_Eta_Neg] = -std::fabs(T[14]);
        v[kDWQB_V_W_Zeta_Pos] = std::fabs(T[20]);
        v[kDWQB_V_W_Zeta_Neg] = -std::fabs(T[19]);
        rec.flags |= kPreset_Basic;
    }
    if ((word & 0x10) && T[17] > 0 && T[22] > 0) {
        v[kDWQB_V_W_Pl_Y] = T[17];
        v[kDWQB_V_W_Pl_Z] = T[22];
        rec.flags |= kPreset_Wpl;
    }
    if ((word & 0x4) && T[23] > 0) v[kDWQB_V_I_T] = T[23], rec.flags |= kPreset_IT;
    if ((word & 0x8) && T[24] > 0) v[kDWQB_V_I_Omega] = T[24], rec.flags |= kPreset_Iw;

    if (k.rotation_mark == '-') {
        // The section turned by +90 degrees: y' = -z, z' = y. The fibres at
        // z'_max are those at y_max, those at y'_max those at z_min.
        const double y_s = v[kDWQB_V_Y_S], z_s = v[kDWQB_V_Z_S];
        v[kDWQB_V_Y_S] = -z_s;
        v[kDWQB_V_Z_S] = y_s;
        std::swap(v[kDWQB_V_I_Eta], v[kDWQB_V_I_Zeta]);
        const double wy_p = v[kDWQB_V_W_Eta_Pos], wy_n = v[kDWQB_V_W_Eta_Neg];
        v[kDWQB_V_W_Eta_Pos] = v[kDWQB_V_W_Zeta_Pos];
        v[kDWQB_V_W_Eta_Neg] = v[kDWQB_V_W_Zeta_Neg];
        v[kDWQB_V_W_Zeta_Pos] = -wy_n;
        v[kDWQB_V_W_Zeta_Neg] = -wy_p;
        if (!(k.transformed && !Is_Zero(k.angle))) std::swap(v[kDWQB_V_W_Pl_Y], v[kDWQB_V_W_Pl_Z]);
    }
}

// Closed forms of a parametric shape by the bits 0x2000-0x10000 of the word.
void Preset_Parametric(const Section_Cache_Key::Fixed& k, Section_Setup_Record& rec) {
    const int word = g.preset_word;
    int       request = 0;
    if (word & 0x2000) request |= kPreset_Basic;
    if (word & 0x4000) request |= kPreset_IT;
    if (word & 0x8000) request |= kPreset_Iw;
    if (word & 0x10000) request |= kPreset_Wpl;
    if (!request) return;
    Shape_Properties s;
    if (!Profile_Shape_Properties(k.kind, k.values, request, &s)) return;
    double* v = rec.values;
    if ((request & kPreset_Basic) && (s.status & kShape_Values)) {
        v[kDWQB_V_A] = s.A;
        v[kDWQB_V_Y_S] = s.y_s;
        v[kDWQB_V_Z_S] = s.z_s;
        v[kDWQB_V_Alpha] = s.alpha;
        v[kDWQB_V_I_Eta] = s.I_1;
        v[kDWQB_V_I_Zeta] = s.I_2;
        v[kDWQB_V_W_Eta_Pos] = s.W_1_pos;
        v[kDWQB_V_W_Eta_Neg] = s.W_1_neg;
        v[kDWQB_V_W_Zeta_Pos] = s.W_2_pos;
        v[kDWQB_V_W_Zeta_Neg] = s.W_2_neg;
        rec.flags |= kPreset_Basic;
    }
    if ((request & kPreset_IT) && (s.status & kShape_Torsion)) {
        v[kDWQB_V_I_T] = s.I_T;
        rec.flags |= kPreset_IT;
    }
}

// The values of the cache key by the section's kind (step by step as the
// set-up documents them); may change kind, record and mode.
void Values_By_Kind(const Computing_Section_Key& key, const float* dims, Section_Cache_Key& nk,
                    int* mode, FILE* messages) {
    Section_Cache_Key::Fixed& k = nk.fixed;
    auto                      simple = [&](int type, float d0, float d1) {
        Values_Of_Simple_Shape(type, d0, d1, k.values);
        k.kind = kKind_Values_Given;
        k.record = 0;
        if (*mode == 1) *mode = 5;
        if (*mode == 2) *mode = 6;
    };
    auto lookup = [&](float* T) {
        char tag[5] = {};
        Lookup_Profile(k.name, T, tag);
        if (tag[0] == 'E') Message(messages, "Profil nicht bekannt.");
    };
    if (k.kind < 0) {
        k.values[0] = static_cast<float>(dims[0] * 1e4);
        k.values[1] = static_cast<float>(dims[1] * 1e8);
        k.values[2] = static_cast<float>(std::fabs(dims[3]) * 1e6);
        k.values[3] = static_cast<float>(-std::fabs(dims[2]) * 1e6);
    } else if (k.kind == kSection_Kind_Imported) {
        // the import's values come with its block
    } else if (k.record >= 1) {
        const int name_kind = Profile_Kind_Of_Name(k.name);
        if (name_kind == kKind_Flat_Bar || name_kind == kKind_Round_Bar) {
            float T[kProfil_Values] = {};
            lookup(T);
            if (name_kind == kKind_Round_Bar)
                simple(4, T[0], 0.0f);
            else if (k.rotation_mark == '-')
                simple(1, T[0], T[1]);
            else
                simple(1, T[1], T[0]);
        } else {
            const Section_Cache_Key::Fixed& last = g.remembered.fixed;
            if (last.record == k.record && std::strcmp(last.name, k.name) == 0)
                std::copy_n(last.values, kProfil_Values, k.values);
            else
                lookup(k.values);
        }
    } else if (key.kind == kKind_Flat_Bar) {
        simple(1, dims[1], dims[0]);
    } else if (key.kind == kKind_Round_Bar) {
        simple(4, dims[0], dims[1]);
    } else {
        Get_Section_Kind_Name(k.kind, k.values, dims, k.name);
        if (k.kind == 14) k.rotation_mark = '-';
    }
}

} // namespace

Section_Setup_Record* Section_Setup_Target() {
    return g.target ? g.target : &g_own_record;
}

void Set_Section_Setup_Target(Section_Setup_Record* record) {
    g.target = record;
}

void Set_Section_Setup_Services(const Section_Setup_Services* s) {
    g.services = s ? *s : Section_Setup_Services{};
}

int32_t Section_Preset_Word() {
    return g.preset_word;
}

int32_t Set_Section_Preset_Word(int32_t word) {
    const int32_t old = g.preset_word;
    g.preset_word = word;
    return old;
}

int Clear_Computing_Section() {
    Computing_Section& cs = *Get_Computing_Section();
    cs.mode = 0;
    cs.n_plates = 0;
    std::memset(cs.plate, 0, sizeof cs.plate);
    std::memset(&cs.check, 0, sizeof cs.check);
    std::memset(&cs.stress, 0, sizeof cs.stress);
    cs.force_angle = 0;
    cs.force_cos = 1.0;
    cs.force_sin = 0;

    Section_Stress_Data& sd = *Section_Stress_Target();
    sd.mode = 0;
    sd.n_points = 0;
    sd.n_plates = 0;
    std::memset(sd.point, 0, sizeof sd.point);
    std::memset(sd.plate, 0, sizeof sd.plate);
    std::memset(&sd.stress, 0, sizeof sd.stress);
    sd.force_angle = 0;
    sd.force_cos = 1.0;
    sd.force_sin = 0;
    return 0;
}

void Invalidate_Cached_Section() {
    g.remembered.fixed.kind = kInvalid_Kind;
}

int Get_Section_Kind_Name(int kind, float* values, const float* key_dims, char* name) {
    struct Kind_Name {
        int         kind;
        const char* name;
        int         count;
    };
    static const Kind_Name kNames[] = {
        {1, "I-Querschnitt  ", 4},
        {14, "I-Querschnitt  ", 4},
        {2, "T-Querschnitt  ", 4},
        {3, "U-Querschnitt  ", 4},
        {4, "M-Querschnitt  ", 4},
        {5, "L-Querschnitt  ", 4},
        {6, "Z-Querschnitt  ", 4},
        {7, "R-Querschnitt  ", 4},
        {8, "Q31", 8},
        {9, "Q23", 8},
        {10, "Q24", 8},
        {13, "Q22", 6},
    };
    int count = 4;
    for (const Kind_Name& k : kNames)
        if (k.kind == kind) {
            if (name) std::strcpy(name, k.name);
            count = k.count;
        }
    if (values && key_dims) {
        for (int i = 0; i < count; ++i) values[i] = key_dims[i];
        if (kind == 6) values[1] = 2 * key_dims[1] - key_dims[2];
    }
    return count;
}

namespace {

int Setup_Steps(const double* transform, const Computing_Section_Key* key, const char* key_name,
                const float* key_dims, int mode, FILE* import_file, FILE* messages) {
    if (!key) return kSetup_Failed_Before;
    const char*  kname = key_name ? key_name : key->name;
    const float* dims = key_dims ? key_dims : key->dims;

    // 1-2: the new cache key.
    Section_Cache_Key nk;
    std::memset(&nk.fixed, 0, sizeof nk.fixed);
    Section_Cache_Key::Fixed& k = nk.fixed;
    k.kind = key->kind;
    k.record = key->record;
    if (strnlen(kname, kSection_Key_Name_Size) >= 4) {
        // Trimming may leave bytes behind the terminator; only the text is kept.
        char trimmed[kSection_Name_Size] = {};
        Copy_Trim_Pad(kname + 4, trimmed, sizeof trimmed, Trim_Leading | Trim_Trailing);
        std::memcpy(k.name, trimmed, std::strlen(trimmed));
    }
    k.rotation_mark = kname[0];
    if (transform && !(Is_Zero(transform[0]) && Is_Zero(transform[1]) && Is_Zero(transform[2]))) {
        k.transformed = 1;
        k.shift_y = transform[0], k.shift_z = transform[1], k.angle = transform[2];
    }
    // 3: values by kind.
    Values_By_Kind(*key, dims, nk, &mode, messages);

    // 4: the same key as last time is not computed again.
    Section_Stress_Data&  sd = *Section_Stress_Target();
    Section_Setup_Record& rec = *Section_Setup_Target();
    if (Compare_Section_Key(&nk, &g.remembered) == 0) {
        if (sd.mode == 0) return kSetup_Failed_Before;
        sd.mode = mode;
        if (Bound_To_Section(rec, sd)) Get_Computing_Section()->mode = mode;
        return 0;
    }
    if (!Copy_Section_Key(&g.remembered, &nk)) {
        Invalidate_Cached_Section();
        return kSetup_Failed_Before;
    }
    Reset_Section(rec);
    Clear_Computing_Section();
    sd.values = rec.values;
    char section_name[kSection_Name_Size] = {};
    Copy_Trim_Pad(k.name, section_name, sizeof section_name, Trim_Leading | Trim_Trailing);
    std::memset(rec.name, 0, sizeof rec.name);
    std::memcpy(rec.name, section_name, std::min(std::strlen(section_name), sizeof rec.name - 1));

    // 5: a section given by its values.
    if (k.kind < 0) {
        const int status = Section_From_Values(k, mode, rec, sd);
        if (status == 0) sd.mode = mode;
        if (Bound_To_Section(rec, sd)) {
            // No solver runs: the set-up itself fills the computing section.
            Publish_To_Section(rec);
            Publish_Check_Points(sd, rec.values);
            Publish_Stress_Data(sd);
        }
        return status;
    }

    auto lm = std::make_unique<Section_Line_Model>();
    Clear_Section_Line_Model(lm.get());
    if (k.kind == kSection_Kind_Imported) {
        // 6: the imported section's block, named by the key.
        if (const int status = Read_Import_Block(import_file, k.name, rec, *lm, messages)) {
            // What was read of it says which section failed.
            if (Bound_To_Section(rec, sd)) Publish_To_Section(rec);
            return status;
        }
        Section_Line_Model_To_Solver(*lm);
        rec.line_model = *lm;
    } else {
        // 7: the line model of the standard shape.
        rec.kind = 0;
        rec.further[0] = rec.further[1] = 0;
        if (!(k.record >= 1 && Manager_Line_Model(k.name, k.values, *lm)))
            Build_Profile_Line_Model_Of_Kind(k.record, k.name, k.values, nullptr, lm.get());
        Section_Line_Model_To_Solver(*lm);

        // 8: centred on the outline's extents, turned for the rotation mark.
        if (!g.services.build_model) return kSetup_No_Solver;
        double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
        g.services.build_model(&y_min, &z_min, &y_max, &z_max);
        const double   c_y = (y_min + y_max) / 2, c_z = (z_min + z_max) / 2;
        const bool     turn = k.rotation_mark == '-';
        DWQB_Transform centre{-c_y, -c_z, turn ? kHalf_Pi : 0.0};
        DWQB_Move_Model(&centre);
        for (int i = 0; i < lm->n_nodes; ++i) {
            Section_Model_Node& n = lm->node[i];
            const double        y = n.y, z = n.z;
            n.y = turn ? c_z - z : y - c_y;
            n.z = turn ? y - c_y : z - c_z;
        }
        // 9: the caller's shift and rotation.
        if (k.transformed) {
            DWQB_Transform t{k.shift_y, k.shift_z, k.angle};
            DWQB_Move_Model(&t);
            for (int i = 0; i < lm->n_nodes; ++i) Move_Point(k, &lm->node[i].y, &lm->node[i].z);
        }
        // 10: presets.
        if (k.kind >= 1 && k.kind <= 13)
            Preset_Parametric(k, rec);
        else if (k.kind == 0 && k.record >= 1)
            Preset_Rolled(k, c_y, c_z, rec);
        if (k.transformed) {
            Move_Point(k, &rec.values[kDWQB_V_Y_S], &rec.values[kDWQB_V_Z_S]);
            if (rec.flags & kPreset_Shear)
                Move_Point(k, &rec.values[kDWQB_V_Y_M], &rec.values[kDWQB_V_Z_M]);
            rec.values[kDWQB_V_Alpha] += k.angle;
        }
        rec.line_model = *lm;
    }

    // 11: the analysis, the check points and the plates.
    if (!g.services.analyse || !g.services.build_check_points) return kSetup_No_Solver;
    const bool bound = Bound_To_Section(rec, sd);
    if (bound) Publish_To_Section(rec);
    int status = g.services.analyse();
    if (bound) Fetch_Values(rec);
    if (status >= 1) return status;
    status = g.services.build_check_points();
    if (bound) Fetch_Check_Points(sd);
    if (status >= 1) return status;
    if (lm->n_plates > 0) {
        sd.n_plates = std::min(lm->n_plates, kSection_Max_Plates);
        for (int l = 0; l < sd.n_plates; ++l)
            sd.plate[l] = {lm->plate[l].support, {33 * l, 33 * l + 30}, lm->plate[l].c_t, {0, 0}};
    } else {
        if (!g.services.build_plate_list) return kSetup_No_Solver;
        status = g.services.build_plate_list();
        if (bound) Fetch_Plates(sd);
    }
    // 12: the mode says that the section is ready.
    sd.mode = status >= 1 ? 0 : mode;
    if (bound) Publish_Stress_Data(sd);
    return status;
}

} // namespace

int Setup_Computing_Section(const double* transform, const Computing_Section_Key* key,
                            const char* key_name, const float* key_dims, int mode,
                            FILE* import_file, FILE* messages) {
    const int status = Setup_Steps(transform, key, key_name, key_dims, mode, import_file, messages);
    if (status >= 1) {
        // A section that is not ready says so by its mode, here and in the
        // computing section, whichever step stopped it.
        Section_Stress_Data& sd = *Section_Stress_Target();
        sd.mode = 0;
        if (Bound_To_Section(*Section_Setup_Target(), sd)) Get_Computing_Section()->mode = 0;
    }
    return status;
}

int Section_Calc_Values() {
    if (!g.services.analyse) return kSetup_No_Solver;
    Section_Setup_Record& rec = *Section_Setup_Target();
    Section_Stress_Data&  sd = *Section_Stress_Target();
    const bool            bound = Bound_To_Section(rec, sd);
    const int             status = g.services.analyse();
    // The model no longer is the one the remembered key describes.
    Invalidate_Cached_Section();
    if (bound) {
        Fetch_Values(rec);
        sd.values = rec.values;
    }
    return status;
}

int Section_Build_Check_Points() {
    if (!g.services.build_check_points) return kSetup_No_Solver;
    const int            status = g.services.build_check_points();
    Section_Stress_Data& sd = *Section_Stress_Target();
    if (Bound_To_Section(*Section_Setup_Target(), sd)) Fetch_Check_Points(sd);
    return status;
}

void Set_Computing_Section_Mode(int mode) {
    Section_Stress_Data& sd = *Section_Stress_Target();
    sd.mode = mode;
    if (Bound_To_Section(*Section_Setup_Target(), sd)) Get_Computing_Section()->mode = mode;
}

int Setup_Computing_Section_Plain(const Computing_Section_Key* key, const char* key_name,
                                  const float* key_dims, int mode, FILE* import_file,
                                  FILE* messages) {
    return Setup_Computing_Section(nullptr, key, key_name, key_dims, mode, import_file, messages);
}

void Reset_Section_Setup_State() {
    Free_Section_Key_Blob(&g.remembered);
    g.remembered.fixed = {};
    g.remembered.fixed.kind = kInvalid_Kind;
    g.preset_word = 0x1E;
    g.services = Solver_Services();
    g.target = nullptr;
    g_own_record = Section_Setup_Record{};
}
