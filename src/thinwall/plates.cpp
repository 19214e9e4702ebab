#include "thinwall/plates.h"

#include <cmath>

#include "base/numeric.h"
#include "thinwall/result_tree.h"
#include "thinwall/thin_walled_model.h"

namespace {

// atan2(dy, dz) of A -> E moved into (0, pi].
double Direction(const DWQB_Line* l) {
    double a = std::atan2(l->node_e->y - l->node_a->y, l->node_e->z - l->node_a->z);
    if (a <= 0.0) a += kPi;
    return a;
}

bool Joins_Same_Nodes(const DWQB_Line* a, const DWQB_Line* b) {
    return (a->node_a == b->node_a && a->node_e == b->node_e) ||
           (a->node_a == b->node_e && a->node_e == b->node_a);
}

bool Is_Weld_Record(const DWQB_Line* l) {
    return l->result && l->result->kind == kDWQB_Record_Weld;
}

int List_Position(const DWQB_Line* line) {
    int i = 0;
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next, ++i)
        if (l == line) return i;
    return -1;
}

// One plate end: the last line reached on that side and its node there.
struct Plate_End {
    DWQB_Line*       line;
    const DWQB_Node* node;
};

// Walks outward from node through two-line nodes while a line continues
// straight on; joined lines take the plate number and add to the sums.
Plate_End Walk(DWQB_Line* start, const DWQB_Node* node, int plate, bool outline, double* sum_l,
               double* sum_a) {
    DWQB_Line* current = start;
    while (node && node->line_count == 2) {
        DWQB_Line* next = DWQB_Next_Collinear_Line(current, current, node);
        // A line of another plate, or a weld line on the outline route, ends the walk.
        if (!next || next->mark != 0 || (outline && Is_Weld_Record(next))) break;
        next->mark = plate;
        *sum_l += next->length;
        *sum_a += next->t_mean * next->length;
        node = next->node_a == node ? next->node_e : next->node_a;
        current = next;
    }
    return Plate_End{current, node};
}

// Fraction of the end line cut off at the plate end, from its two face edges:
// the largest of 0 and the face fractions (extension 0) or the smallest (1).
double End_Fraction(const DWQB_Line* e, bool at_a, int extension) {
    double d = 0.0;
    auto   take = [&](double f) { d = extension == 0 ? std::fmax(d, f) : std::fmin(d, f); };
    const DWQB_Outline_Edge& right = e->edge[2];
    const DWQB_Outline_Edge& left = e->edge[7];
    if (DWQB_Edge_Valid(right)) take(at_a ? (right.s_from + 1.0) / 2.0 : (1.0 - right.s_to) / 2.0);
    if (DWQB_Edge_Valid(left)) take(at_a ? (left.s_to + 1.0) / 2.0 : (1.0 - left.s_from) / 2.0);
    return d;
}

} // namespace

DWQB_Line* DWQB_Next_Collinear_Line(const DWQB_Line* line, const DWQB_Line* skip,
                                    const DWQB_Node* node) {
    if (!line || !line->node_a || !line->node_e || !node) return nullptr;
    const double d = Direction(line);
    for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
        if (l == skip || !l->node_a || !l->node_e) continue;
        if (l->node_a != node && l->node_e != node) continue;
        if (Joins_Same_Nodes(l, line)) continue;
        const double diff = std::fabs(Direction(l) - d);
        if (diff < 0.1 || std::fabs(diff - kPi) < 0.1) return l;
    }
    return nullptr;
}

int DWQB_Build_Plates(int outline_mode, int extension_mode) {
    DWQB_Model* m = DWQB_Get_Model();
    const bool  outline = outline_mode != 0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) l->mark = 0;
    int counter = 1;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (l->mark != 0) continue;
        if ((outline && Is_Weld_Record(l)) || !l->node_a || !l->node_e) {
            l->plate_support = kDWQB_Support_None;
            l->mark = kDWQB_Plate_Left_Out;
            continue;
        }

        // 3. The chain of collinear lines through two-line nodes.
        const int plate = counter;
        l->mark = plate;
        double          sum_l = l->length, sum_a = l->t_mean * l->length;
        const Plate_End a = Walk(l, l->node_a, plate, outline, &sum_l, &sum_a);
        const Plate_End e = Walk(l, l->node_e, plate, outline, &sum_l, &sum_a);

        // 4. Support kind, end lines and orientation.
        const bool a_supported = a.node->line_count > 1, e_supported = e.node->line_count > 1;
        const int  support = (a_supported ? 1 : 0) + (e_supported ? 2 : 0);
        const int  end_line[2] = {List_Position(a.line), List_Position(e.line)};
        const int  end_flag[2] = {a.node == a.line->node_e ? 1 : 0,
                                 e.node == e.line->node_e ? 1 : 0};

        // 5. Length and thickness, less the cut corner zones.
        double length = sum_l, area = sum_a, reduction[2] = {0.0, 0.0};
        if (outline && support != 0) {
            const Plate_End ends[2] = {a, e};
            const bool      supported[2] = {a_supported, e_supported};
            for (int k = 0; k < 2; ++k) {
                if (!supported[k]) continue;
                const DWQB_Line* el = ends[k].line;
                const bool       at_a = ends[k].node == el->node_a;
                const double     d = End_Fraction(el, at_a, extension_mode);
                const double t_end = at_a ? el->t_a : el->t_e, t_other = at_a ? el->t_e : el->t_a;
                const double cut = d * el->length;
                area -= cut * ((2.0 - d) * t_end + d * t_other) / 2.0;
                length -= cut;
                reduction[k] = sum_l > 0.0 ? cut / sum_l : 0.0;
            }
        }
        double thickness;
        if (length <= 0.0) {
            length = 0.0;
            thickness = 1e-6;
        } else {
            thickness = std::fmax(area / length, 1e-6);
        }

        // 6. The first line of the plate and, with the negated kind, the others.
        for (DWQB_Line* p = l; p; p = p->next) {
            if (p->mark != plate) continue;
            p->plate_support = p == l ? support : -support;
            p->plate_end_line[0] = end_line[0];
            p->plate_end_line[1] = end_line[1];
            p->plate_end_flag[0] = end_flag[0];
            p->plate_end_flag[1] = end_flag[1];
            p->plate_c = length;
            p->plate_t = thickness;
            p->end_reduction[0] = reduction[0];
            p->end_reduction[1] = reduction[1];
        }
        ++counter;
    }
    return counter - 1;
}
