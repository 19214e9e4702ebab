#include "profiles/section_line_models.h"

#include "base/numeric.h"
#include "profiles/profile_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

// a / b, 0 for a vanishing divisor (a thickness of 0 fails the analysis later).
double Ratio(double a, double b) {
    return std::fabs(b) > 1e-12 ? a / b : 0.0;
}

// Line model kinds, as the profile kinds of the names.
enum Shape_Kind {
    SHAPE_NONE = 0,
    SHAPE_I = 1,
    SHAPE_T = 2,
    SHAPE_CHANNEL = 3,
    SHAPE_RECT_HOLLOW = 4,
    SHAPE_ANGLE = 5,
    SHAPE_Z = 6,
    SHAPE_ROUND_TUBE = 7,
    SHAPE_Q31 = 8,
    SHAPE_Q23 = 9,
    SHAPE_Q24 = 10,
    SHAPE_Q22 = 13
};

bool Starts_With(const char* name, const char* prefix) {
    for (; *prefix; ++name, ++prefix)
        if (std::toupper(static_cast<unsigned char>(*name)) != *prefix) return false;
    return true;
}

// The shape of a name without a table record, by its letters.
int Shape_Of_Letters(const char* name) {
    if (!name || !*name) return SHAPE_NONE;
    struct Prefix {
        const char* text;
        int         shape;
    };
    static const Prefix kPrefixes[] = {
        {"Q22", SHAPE_Q22},         {"Q23", SHAPE_Q23},
        {"Q24", SHAPE_Q24},         {"Q31", SHAPE_Q31},
        {"QR", SHAPE_RECT_HOLLOW},  {"RR", SHAPE_RECT_HOLLOW},
        {"MSH", SHAPE_RECT_HOLLOW}, {"DIL", SHAPE_I},
        {"1/2I", SHAPE_T},          {"TB", SHAPE_T},
    };
    for (const Prefix& p : kPrefixes)
        if (Starts_With(name, p.text)) return p.shape;
    if (name[0] == "½"[0]) return SHAPE_T;
    switch (std::toupper(static_cast<unsigned char>(name[0]))) {
    case 'H':
    case 'I':
    case 'S':
    case 'W': return SHAPE_I;
    case 'C':
    case 'U': return SHAPE_CHANNEL;
    case 'L': return SHAPE_ANGLE;
    case 'Z': return SHAPE_Z;
    case 'T': return SHAPE_T;
    case 'M': return SHAPE_RECT_HOLLOW;
    case 'R': return SHAPE_ROUND_TUBE;
    default: return SHAPE_NONE;
    }
}

// Builds one shape: nodes and lines numbered from 1 in the order given, each
// line with the plate of its support kind and c/t.
class Shape_Builder {
public:
    explicit Shape_Builder(Section_Line_Model* m) : m_(m) {}
    void Node(double y, double z) { Add_Section_Model_Node(m_, m_->n_nodes + 1, y, z); }
    // Line between the 1-based node numbers a and e of thickness t, with its plate.
    void Line(int a, int e, double t, int support, double c_t) {
        DWQB_Line_Data d{};
        d.t_a = d.t_e = t;
        if (Add_Section_Model_Line(m_, m_->n_lines + 1, 0, a - 1, e - 1, d) < 0) return;
        m_->plate[m_->n_plates++] = {support, c_t};
    }

private:
    Section_Line_Model* m_;
};

void Build_I(Shape_Builder& s, double h, double b, double w, double t, double r) {
    const double m = std::min(w, t);
    const double c_f = r > 0.01 ? Ratio(b / 2 - w / 2 - r, t) : Ratio(b / 2 - (w / 2 + m), t);
    const double c_w = r > 0.01 ? Ratio(h - 2 * t - 2 * r, w) : Ratio(h - 2 * t - 2 * m, w);
    s.Node(0, t / 2 - h), s.Node(-b / 2, t / 2 - h), s.Node(-b, t / 2 - h);
    s.Node(0, -t / 2), s.Node(-b / 2, -t / 2), s.Node(-b, -t / 2);
    s.Line(1, 2, t, kPlate_Outstand_First, c_f);
    s.Line(3, 2, t, kPlate_Outstand_First, c_f);
    s.Line(2, 5, w, kPlate_Internal, c_w);
    s.Line(4, 5, t, kPlate_Outstand_First, c_f);
    s.Line(6, 5, t, kPlate_Outstand_First, c_f);
}

void Build_T(Shape_Builder& s, double h, double b, double w, double t) {
    const double m = std::min(w, t);
    const double c_f = Ratio((b - w) / 2 - m, t), c_w = Ratio(h - t - m, w);
    s.Node(0, t / 2 - h), s.Node(-b / 2, t / 2 - h), s.Node(-b, t / 2 - h), s.Node(-b / 2, 0);
    s.Line(1, 2, t, kPlate_Outstand_First, c_f);
    s.Line(3, 2, t, kPlate_Outstand_First, c_f);
    s.Line(4, 2, w, kPlate_Outstand_First, c_w);
}

void Build_Channel(Shape_Builder& s, double h, double b, double w, double t) {
    const double m = std::min(w, t);
    const double c_f = Ratio(b - (m + w / 2), t), c_w = Ratio(h - 2 * t - 2 * m, w);
    s.Node(-b, t / 2 - h), s.Node(-w / 2, t / 2 - h), s.Node(-w / 2, -t / 2), s.Node(-b, -t / 2);
    s.Line(1, 2, t, kPlate_Outstand_First, c_f);
    s.Line(2, 3, w, kPlate_Internal, c_w);
    s.Line(3, 4, t, kPlate_Outstand_Second, c_f);
}

void Build_Angle(Shape_Builder& s, double h, double b, double w, double t) {
    const bool   no_t = std::fabs(t) < 0.01;
    const double t2 = no_t ? w : t, u = no_t ? w : std::min(w, t);
    s.Node(-w / 2, -h), s.Node(-w / 2, -t2 / 2), s.Node(-b, -t2 / 2);
    s.Line(1, 2, w, kPlate_Outstand_First, Ratio(h - u - t2 / 2, w));
    s.Line(3, 2, t2, kPlate_Outstand_First, Ratio(b - w / 2 - u, t2));
}

void Build_Z(Shape_Builder& s, double h, double b, double w, double t) {
    const double m = std::min(w, t);
    const double c_f = Ratio((b - w) / 2 - m, t), c_w = Ratio(h - 2 * t - 2 * m, w);
    s.Node(0, t / 2 - h), s.Node(-b / 2, t / 2 - h), s.Node(-b / 2, -t / 2), s.Node(-b, -t / 2);
    s.Line(1, 2, t, kPlate_Outstand_First, c_f);
    s.Line(2, 3, w, kPlate_Internal, c_w);
    s.Line(4, 3, t, kPlate_Outstand_First, c_f);
}

void Build_Rect_Hollow(Shape_Builder& s, double h, double b, double w, double t) {
    const double m = std::min(w, t);
    const double c_b = Ratio(b - 2 * w - 2 * m, t), c_h = Ratio(h - 2 * t - 2 * m, w);
    s.Node(-w / 2, -t / 2), s.Node(w / 2 - b, -t / 2), s.Node(-w / 2, t / 2 - h);
    s.Node(w / 2 - b, t / 2 - h);
    s.Line(1, 2, t, kPlate_Internal, c_b);
    s.Line(2, 4, w, kPlate_Internal, c_h);
    s.Line(4, 3, t, kPlate_Internal, c_b);
    s.Line(3, 1, w, kPlate_Internal, c_h);
}

// Sixteen nodes on the wall's middle line of radius (D - s)/2.
void Build_Round_Tube(Shape_Builder& s, double d, double w) {
    const double u = (d - w) / 2, v = d / 2, c_t = Ratio(d, w);
    for (int k = 0; k < 16; ++k) {
        const double phi = k * 22.5 * kPi / 180.0;
        s.Node(-v - u * std::sin(phi), -v - u * std::cos(phi));
    }
    for (int k = 9; k >= 2; --k) s.Line(k, k - 1, w, kPlate_Tube, c_t);
    for (int k = 9; k <= 15; ++k) s.Line(k, k + 1, w, kPlate_Tube, c_t);
    s.Line(16, 1, w, kPlate_Tube, c_t);
}

// I-section with unequal flanges: h, t_o, t_u, s, b_o, b_u.
void Build_Q22(Shape_Builder& s, const float* v) {
    const double h = v[0], t_o = v[1], t_u = v[2], w = v[3], b_o = v[4], b_u = v[5];
    const double c_o = Ratio(b_o / 2 - (w / 2 + std::min(t_o, w)), t_o);
    const double c_u = Ratio(b_u / 2 - (w / 2 + std::min(w, t_u)), t_u);
    const double c_w = Ratio(h - 2 * std::min(std::min(t_o, w), t_u) - (t_o + t_u), w);
    s.Node(b_o / 2, t_o / 2 - h), s.Node(0, t_o / 2 - h), s.Node(-b_o / 2, t_o / 2 - h);
    s.Node(b_u / 2, -t_u / 2), s.Node(0, -t_u / 2), s.Node(-b_u / 2, -t_u / 2);
    s.Line(1, 2, t_o, kPlate_Outstand_First, c_o);
    s.Line(3, 2, t_o, kPlate_Outstand_First, c_o);
    s.Line(2, 5, w, kPlate_Internal, c_w);
    s.Line(4, 5, t_u, kPlate_Outstand_First, c_u);
    s.Line(6, 5, t_u, kPlate_Outstand_First, c_u);
}

// The top flange of the boxes: nodes 1-4 at y = k4/2, k4/2 - a, a - k4/2, -k4/2.
void Box_Top_Nodes(Shape_Builder& s, const float* k, double a) {
    const double z = k[5] / 2.0 - k[7];
    s.Node(k[4] / 2.0, z), s.Node(k[4] / 2.0 - a, z), s.Node(a - k[4] / 2.0, z);
    s.Node(-k[4] / 2.0, z);
}

// Box of two webs between a full bottom flange and the top flange.
void Build_Q31(Shape_Builder& s, const float* k) {
    const double w = k[6] / 2.0, a = std::max({static_cast<double>(k[2]), 0.001, w / 2});
    const double c1 = Ratio(a - w / 2, k[1]), c2 = Ratio(std::fabs(2 * a - k[4]) - w, k[1]);
    const double c3 = Ratio(k[7] - k[1] - k[5], w), c4 = Ratio(a - w / 2, k[5]);
    const double c5 = Ratio(std::fabs(2 * a - k[4]) - w, k[5]);
    Box_Top_Nodes(s, k, a);
    const double z = -k[1] / 2.0;
    s.Node(k[4] / 2.0, z), s.Node(k[4] / 2.0 - a, z), s.Node(a - k[4] / 2.0, z);
    s.Node(-k[4] / 2.0, z);
    s.Line(5, 6, k[1], kPlate_Outstand_First, c1);
    s.Line(6, 7, k[1], kPlate_Internal, c2);
    s.Line(6, 2, w, kPlate_Internal, c3);
    s.Line(1, 2, k[5], kPlate_Outstand_First, c4);
    s.Line(2, 3, k[5], kPlate_Internal, c5);
    s.Line(8, 7, k[1], kPlate_Outstand_First, c1);
    s.Line(7, 3, w, kPlate_Internal, c3);
    s.Line(4, 3, k[5], kPlate_Outstand_First, c4);
}

// Box whose bottom plate lies between the webs, which run on below it.
void Build_Q24(Shape_Builder& s, const float* k) {
    const double w = k[6] / 2.0, a = std::max({static_cast<double>(k[2]), 0.001, w / 2});
    const double f = std::max({static_cast<double>(k[3]), 0.001, k[1] / 2.0});
    const double c1 = Ratio(f - k[1] / 2.0, w), c2 = Ratio(k[0] - w, k[1]);
    const double c3 = Ratio(k[7] - k[5] - (k[1] / 2.0 + f), w), c4 = Ratio(a - w / 2, k[5]);
    const double c5 = Ratio(k[0] - w, k[5]);
    Box_Top_Nodes(s, k, a);
    s.Node(k[4] / 2.0 - a, -f), s.Node(a - k[4] / 2.0, -f);
    s.Node(k[4] / 2.0 - a, 0), s.Node(a - k[4] / 2.0, 0);
    s.Line(7, 5, w, kPlate_Outstand_First, c1);
    s.Line(6, 5, k[1], kPlate_Internal, c2);
    s.Line(5, 2, w, kPlate_Internal, c3);
    s.Line(1, 2, k[5], kPlate_Outstand_First, c4);
    s.Line(2, 3, k[5], kPlate_Internal, c5);
    s.Line(8, 6, w, kPlate_Outstand_First, c1);
    s.Line(6, 3, w, kPlate_Internal, c3);
    s.Line(4, 3, k[5], kPlate_Outstand_First, c4);
}

// Box whose bottom flange is split into one piece under each web. Each plate's
// c/t is its own outstand or inner width over its own thickness, the webs are
// internal plates.
void Build_Q23(Shape_Builder& s, const float* k) {
    const double w = k[6] / 2.0;
    const double a = std::max(w / 2, std::max(static_cast<double>(k[2]), 0.001));
    const double f = std::max(w / 2, std::max(static_cast<double>(k[3]), 0.001));
    double       e = k[0];
    if (std::max(w / 2, k[0] - f) < 0.001)
        e = f + 0.001;
    else if (w / 2 > k[0] - f)
        e = w / 2 + f;
    Box_Top_Nodes(s, k, a);
    const double z = -k[1] / 2.0, y6 = k[4] / 2.0 - a;
    for (double y : {f + y6, y6, f + y6 - e, e - f - y6, -y6, -y6 - f}) s.Node(y, z);
    const double c_out = Ratio(f - w / 2, k[1]), c_in = Ratio(e - f - w / 2, k[1]);
    const double c_web = Ratio(k[7] - (k[5] + k[1]), w), c_top = Ratio(a - w / 2, k[5]);
    const double c_mid = Ratio(std::fabs(2 * (a - k[4] / 2.0)) - w, k[5]);
    s.Line(5, 6, k[1], kPlate_Outstand_First, c_out);
    s.Line(7, 6, k[1], kPlate_Outstand_First, c_in);
    s.Line(6, 2, w, kPlate_Internal, c_web);
    s.Line(1, 2, k[5], kPlate_Outstand_First, c_top);
    s.Line(2, 3, k[5], kPlate_Internal, c_mid);
    s.Line(10, 9, k[1], kPlate_Outstand_First, c_out);
    s.Line(8, 9, k[1], kPlate_Outstand_First, c_in);
    s.Line(9, 3, w, kPlate_Internal, c_web);
    s.Line(4, 3, k[5], kPlate_Outstand_First, c_top);
}

} // namespace

void Clear_Section_Line_Model(Section_Line_Model* m) {
    if (!m) return;
    m->n_nodes = m->n_lines = m->n_plates = 0;
}

int Add_Section_Model_Node(Section_Line_Model* m, int number, double y, double z) {
    if (!m || m->n_nodes >= kSection_Model_Max_Nodes) return -1;
    m->node[m->n_nodes] = {number, y, z};
    return m->n_nodes++;
}

int Add_Section_Model_Line(Section_Line_Model* m, int number, int type, int node_a, int node_e,
                           const DWQB_Line_Data& data) {
    if (!m || m->n_lines >= kSection_Model_Max_Lines) return -1;
    if (node_a < 0 || node_a >= m->n_nodes || node_e < 0 || node_e >= m->n_nodes) return -1;
    m->line[m->n_lines] = {number, type, node_a, node_e, data};
    return m->n_lines++;
}

double Section_Model_Line_Thickness(const Section_Model_Line& line) {
    return (line.data.t_a + line.data.t_e) / 2;
}

int Build_Profile_Line_Model_Of_Kind(int record, const char* name, const float* values,
                                     int* shape_chosen, Section_Line_Model* m) {
    if (shape_chosen) *shape_chosen = 0;
    if (!m) return 0;
    Clear_Section_Line_Model(m);
    if (!values) return 0;
    const int     shape = record >= 1 ? Profile_Kind_Of_Name(name) : Shape_Of_Letters(name);
    const double  h = values[0], b = values[1], w = values[2], t = values[3];
    Shape_Builder s(m);
    switch (shape) {
    case SHAPE_I: Build_I(s, h, b, w, t, record >= 1 ? values[kT_Root_Radius] : 0.0); break;
    case SHAPE_T: Build_T(s, h, b, w, t); break;
    case SHAPE_CHANNEL: Build_Channel(s, h, b, w, t); break;
    case SHAPE_RECT_HOLLOW: Build_Rect_Hollow(s, h, b, w, t); break;
    case SHAPE_ANGLE: Build_Angle(s, h, b, w, t); break;
    case SHAPE_Z: Build_Z(s, h, b, w, t); break;
    case SHAPE_ROUND_TUBE: Build_Round_Tube(s, h, w); break;
    case SHAPE_Q31: Build_Q31(s, values); break;
    case SHAPE_Q23: Build_Q23(s, values); break;
    case SHAPE_Q24: Build_Q24(s, values); break;
    case SHAPE_Q22: Build_Q22(s, values); break;
    default: return 0;
    }
    if (shape_chosen) *shape_chosen = 1;
    return 0;
}

namespace {

// A straight plate of one thickness without cut ends or fillets.
bool Plain_Plate(const Section_Model_Line& l) {
    const DWQB_Line_Data& d = l.data;
    return l.type == 0 && d.t_a == d.t_e && d.rise == 0 && d.angle_a == 0 && d.angle_e == 0 &&
           d.r_al == 0 && d.r_ar == 0 && d.r_el == 0 && d.r_er == 0;
}

} // namespace

int Section_Line_Model_To_Solver(const Section_Line_Model& m) {
    for (int i = 0; i < m.n_nodes; ++i) DWQB_Add_Node(m.node[i].number, m.node[i].y, m.node[i].z);
    for (int i = 0; i < m.n_lines; ++i) {
        const Section_Model_Line& l = m.line[i];
        const int                 a = m.node[l.node_a].number, e = m.node[l.node_e].number;
        if (Plain_Plate(l))
            DWQB_Add_Line_Constant_T(l.number, a, e, l.data.t_a);
        else
            DWQB_Add_Line(l.number, l.type, a, e, &l.data);
    }
    return DWQB_Get_Model()->status;
}
