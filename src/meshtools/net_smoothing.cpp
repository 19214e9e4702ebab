#include "meshtools/net_smoothing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/linked_list.h"
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/sheet_frames.h"
#include "host/ui/events.h"
#include "meshtools/advancing_front.h"

namespace {

bool Is_Free(const NODE* n) {
    return n != nullptr && n->point == nullptr && n->line == nullptr;
}

// Index of the node among the element's corners, -1 when it is none of them.
int Corner_Index(const ELEMENT* e, const NODE* n) {
    for (int i = 0; i < 3; ++i)
        if (e->corner[i] == n) return i;
    return -1;
}

// The corners that follow and precede the node in the element's order.
const NODE* Successor(const ELEMENT* e, int i) {
    return e->corner[(i + 1) % 3];
}
const NODE* Predecessor(const ELEMENT* e, int i) {
    return e->corner[(i + 2) % 3];
}

// Walks the area's interior nodes (they follow each other in the node list);
// the visitor may free the node it is given.
template <class F> void For_Interior_Nodes(const AREA* area, F&& visit) {
    for (NODE* n = area->first_node; n != nullptr && n->area == area;) {
        NODE* next = n->next;
        visit(n);
        n = next;
    }
}
template <class F> void For_Area_Elements(const AREA* area, F&& visit) {
    for (ELEMENT* e = area->first_element; e != nullptr && e->area == area; e = e->next) visit(e);
}

void Free_Element(ELEMENT* e) {
    Mesh_Generator_State& s = Mesh_State();
    List_Unlink(e, s.element_head, s.element_tail);
    --s.element_count;
    Mesh_Drop(e);
}

int Degree(const NODE* n) {
    return static_cast<int>(n->patch.size());
}

float Quality_F(const ELEMENT* e) {
    const NODE* a = e->corner[0];
    const NODE* b = e->corner[1];
    const NODE* c = e->corner[2];
    return static_cast<float>(Triangle_Quality(a->x, a->y, b->x, b->y, c->x, c->y));
}

// The element of c's patch other than `not_this` that holds d followed by c.
ELEMENT* Neighbour_Across(const NODE* c, const NODE* d, const ELEMENT* not_this) {
    for (ELEMENT* e : c->patch) {
        if (e == not_this) continue;
        const int i = Corner_Index(e, d);
        if (i >= 0 && Successor(e, i) == c) return e;
    }
    return nullptr;
}

// The drawing of the current area.
struct Mesh_Drawing {
    double scale = 1.0;
    double xc = 0.0, yc = 0.0;
    double ox = 0.0, oy = 0.0;
};
Mesh_Drawing& Drawing() {
    static Mesh_Drawing d;
    return d;
}

} // namespace

bool Node_Patch_Is_Sound(const NODE* node) {
    const int count = Degree(node);
    if (count < 2) return false;
    std::vector<const NODE*> succ(static_cast<size_t>(count)), pred(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const ELEMENT* e = node->patch[static_cast<size_t>(k)];
        const int      i = e != nullptr ? Corner_Index(e, node) : -1;
        if (i < 0) return false;
        succ[static_cast<size_t>(k)] = Successor(e, i);
        pred[static_cast<size_t>(k)] = Predecessor(e, i);
    }
    std::vector<bool> used(static_cast<size_t>(count), false);
    used[0] = true;
    int         n_used = 1;
    const NODE* start = succ[0];
    const NODE* current = pred[0];
    for (int round = 0; round < count - 1 && current != start; ++round) {
        int found = -1;
        for (int k = 0; k < count && found < 0; ++k)
            if (!used[static_cast<size_t>(k)] && succ[static_cast<size_t>(k)] == current) found = k;
        if (found < 0) break;
        used[static_cast<size_t>(found)] = true;
        ++n_used;
        current = pred[static_cast<size_t>(found)];
    }
    return current == start && n_used == count;
}

int Check_Net(AREA* area) {
    if (area == nullptr) return 0;
    Mesh_Generator_State& s = Mesh_State();
    int                   faulty = 0;
    // Every free node, whatever its number of elements.
    For_Interior_Nodes(area, [&faulty](NODE* n) {
        if (!Is_Free(n)) return;
        if (!Node_Patch_Is_Sound(n)) ++faulty;
    });
    if (faulty > 0) {
        s.error = 1;
        if (s.log_level != 0) Mesh_Message("Check_Net: %d Fehler-Patches gefunden\n", faulty);
    } else if (s.log_level != 0) {
        Mesh_Message("Check_Net: alles ok\n");
    }
    return faulty;
}

int Smooth_Net_by_Node_Connectivity(AREA* area) {
    if (area == nullptr) return 0;
    int swapped = 0;
    // A degree d losing an edge is not worse only for 7 or more, gaining one
    // only for 5 or less.
    auto may_lose = [](int d) { return std::abs(d - 6) >= std::abs(d - 7); };
    auto may_gain = [](int d) { return std::abs(d - 6) >= std::abs(d - 5); };
    For_Area_Elements(area, [&](ELEMENT* e) {
        if (!Is_Free(e->corner[0]) || !Is_Free(e->corner[1]) || !Is_Free(e->corner[2])) return;
        for (int k = 0; k < 3; ++k) {
            NODE*    c = e->corner[k];
            NODE*    d = e->corner[(k + 1) % 3];
            NODE*    f = e->corner[(k + 2) % 3];
            ELEMENT* nb = Neighbour_Across(c, d, e);
            if (nb == nullptr) continue;
            const int i = Corner_Index(nb, c);
            NODE*     g = nb->corner[(i + 1) % 3];
            if (!Is_Free(g)) continue;
            const int  dc = Degree(c), dd = Degree(d), df = Degree(f), dg = Degree(g);
            const bool swap =
                dc > 8 || dd > 8 || (may_lose(dc) && may_lose(dd) && may_gain(df) && may_gain(dg));
            if (!swap) continue;
            // (c, d, f) becomes (g, f, c), (d, c, g) becomes (f, g, d).
            e->corner[0] = g;
            e->corner[1] = f;
            e->corner[2] = c;
            nb->corner[0] = f;
            nb->corner[1] = g;
            nb->corner[2] = d;
            Node_Patch_Add(f, nb);
            Node_Patch_Add(g, e);
            Erase_Element_from_NodePatch(c, nb);
            Erase_Element_from_NodePatch(d, e);
            ++swapped;
            break;
        }
    });
    if (Mesh_State().log_level != 0)
        Mesh_Message("Smooth_Net_by_Node_Connectivity: %d Kanten geswitcht\n", swapped);
    return swapped;
}

int Smooth_Net_by_Improve_3Patches(AREA* area) {
    if (area == nullptr) return 0;
    int repaired = 0;
    For_Interior_Nodes(area, [&](NODE* n) {
        if (!Is_Free(n) || Degree(n) != 3 || n == area->first_node) return;
        ELEMENT* e0 = n->patch[0];
        ELEMENT* e1 = n->patch[1];
        ELEMENT* e2 = n->patch[2];
        if (e0 == area->first_element || e1 == area->first_element || e2 == area->first_element)
            return;
        const int i0 = Corner_Index(e0, n);
        if (i0 < 0) return;
        NODE* a = e0->corner[(i0 + 1) % 3];
        NODE* b = e0->corner[(i0 + 2) % 3];
        // The third neighbour, and a fan of exactly the three of them.
        NODE* c = nullptr;
        for (NODE* x : e1->corner)
            if (x != n && x != a && x != b) c = x;
        if (c == nullptr || a == b || c == a || c == b) return;
        for (const ELEMENT* e : {e1, e2}) {
            if (Corner_Index(e, n) < 0 || Corner_Index(e, c) < 0) return;
            if (Corner_Index(e, a) < 0 && Corner_Index(e, b) < 0) return;
        }
        Erase_Element_from_NodePatch(a, e0);
        Erase_Element_from_NodePatch(b, e0);
        for (ELEMENT* e : {e1, e2})
            for (NODE* x : e->corner)
                if (x != n) Erase_Element_from_NodePatch(x, e);
        Free_Element(e1);
        Free_Element(e2);
        e0->corner[0] = a;
        e0->corner[1] = b;
        e0->corner[2] = c;
        Node_Patch_Add(a, e0);
        Node_Patch_Add(b, e0);
        Node_Patch_Add(c, e0);
        Mesh_Free_Node(n);
        ++repaired;
    });
    if (Mesh_State().log_level != 0)
        Mesh_Message("Smooth_Net_by_Improve_3Patches: %d 3er Patches korrigiert\n", repaired);
    return repaired;
}

int Smooth_Net_by_Improve_8Patches(AREA* area) {
    if (area == nullptr) return 0;
    Mesh_Generator_State& s = Mesh_State();
    int                   repaired = 0;
    For_Interior_Nodes(area, [&](NODE* C) {
        if (!Is_Free(C) || Degree(C) != 8) return;
        // The ring of neighbours counter-clockwise: u follows C, w follows u.
        NODE* u[8];
        NODE* w[8];
        for (int k = 0; k < 8; ++k) {
            const ELEMENT* e = C->patch[static_cast<size_t>(k)];
            const int      i = Corner_Index(e, C);
            if (i < 0) return;
            u[k] = e->corner[(i + 1) % 3];
            w[k] = e->corner[(i + 2) % 3];
        }
        NODE* R[8];
        R[0] = u[0];
        R[1] = w[0];
        for (int m = 2; m < 8; ++m) {
            int found = -1;
            for (int k = 0; k < 8 && found < 0; ++k)
                if (u[k] == R[m - 1]) found = k;
            if (found < 0) return;
            R[m] = w[found];
        }
        int  S[4], M[4];
        bool admissible[4];
        for (int a = 0; a < 4; ++a) {
            const int d1 = Degree(R[a]), d2 = Degree(R[a + 4]);
            S[a] = d1 + d2;
            M[a] = std::max(d1, d2);
            admissible[a] = M[a] <= 6;
        }
        int choice = admissible[1] && S[1] < S[0] ? 1 : 0;
        if (admissible[2] && S[2] < S[choice])
            choice = admissible[3] && S[3] < S[2] ? 3 : 2;
        else if (admissible[3] && S[3] < S[choice])
            choice = 3;
        if (!admissible[choice]) return;
        NODE* r[8];
        for (int m = 0; m < 8; ++m) r[m] = R[(m + choice) % 8];
        // The elements (C, R4, R5) .. (C, R7, R0) before the patch changes.
        ELEMENT* moved[4] = {};
        for (int m = 0; m < 4; ++m) {
            for (ELEMENT* e : C->patch) {
                const int i = Corner_Index(e, C);
                if (e->corner[(i + 1) % 3] == r[4 + m]) moved[m] = e;
            }
            if (moved[m] == nullptr) return;
        }
        NODE* C2 = Mesh_New_Node();
        C2->number = s.next_node_number++;
        C2->x = C->x;
        C2->y = C->y;
        C2->area = area;
        ELEMENT* ea = Mesh_New_Element_Record();
        ea->number = s.next_element_number++;
        ea->corner[0] = r[0];
        ea->corner[1] = C;
        ea->corner[2] = C2;
        ea->area = area;
        ELEMENT* eb = Mesh_New_Element_Record();
        eb->number = s.next_element_number++;
        eb->corner[0] = r[4];
        eb->corner[1] = C2;
        eb->corner[2] = C;
        eb->area = area;
        for (ELEMENT* e : moved) {
            Erase_Element_from_NodePatch(C, e);
            e->corner[Corner_Index(e, C)] = C2;
        }
        Node_Patch_Add(C, ea);
        Node_Patch_Add(C, eb);
        Node_Patch_Add(C2, ea);
        Node_Patch_Add(C2, eb);
        for (ELEMENT* e : moved) Node_Patch_Add(C2, e);
        Node_Patch_Add(r[0], ea);
        Node_Patch_Add(r[4], eb);
        ++repaired;
    });
    if (s.log_level != 0)
        Mesh_Message("Smooth_Net_by_Improve_8Patches: %d 8er Patches korrigiert\n", repaired);
    return repaired;
}

void Smooth_Net_by_Area_Centroids(AREA* area) {
    if (area == nullptr) return;
    For_Interior_Nodes(area, [](NODE* n) {
        if (!Is_Free(n) || n->patch.empty()) return;
        const float px = static_cast<float>(n->x), py = static_cast<float>(n->y);
        float       qmin = 1.0f;
        for (const ELEMENT* e : n->patch) qmin = std::min(qmin, Quality_F(e));
        float sum_a = 0.0f, sum_x = 0.0f, sum_y = 0.0f;
        for (const ELEMENT* e : n->patch) {
            const float a = std::fabs(static_cast<float>(Element_Signed_Area(e)));
            float       gx = 0.0f, gy = 0.0f;
            for (const NODE* c : e->corner) {
                gx += static_cast<float>(c->x);
                gy += static_cast<float>(c->y);
            }
            sum_a += a;
            sum_x += a * gx / 3.0f;
            sum_y += a * gy / 3.0f;
        }
        if (!(sum_a > 0.0f)) return;
        n->x = sum_x / sum_a;
        n->y = sum_y / sum_a;
        for (const ELEMENT* e : n->patch) {
            if (Quality_F(e) < qmin) {
                n->x = px;
                n->y = py;
                return;
            }
        }
    });
}

void Element_Equilateral_Targets(ELEMENT* element) {
    if (element == nullptr) return;
    NODE* P[3] = {element->corner[0], element->corner[1], element->corner[2]};
    if (P[0] == nullptr || P[1] == nullptr || P[2] == nullptr) return;
    const double gx = (P[0]->x + P[1]->x + P[2]->x) / 3.0;
    const double gy = (P[0]->y + P[1]->y + P[2]->y) / 3.0;
    const double rho = 1.1547 * std::sqrt(0.57735 * std::fabs(Element_Signed_Area(element)));
    // rho times the unit vector of (x, y); zero stays zero.
    auto scaled_unit = [rho](double x, double y, double* ux, double* uy) {
        const double l = std::hypot(x, y);
        *ux = l > 0.0 ? rho * x / l : 0.0;
        *uy = l > 0.0 ? rho * y / l : 0.0;
    };
    double ux[3], uy[3];
    for (int i = 0; i < 3; ++i) scaled_unit(P[i]->x - gx, P[i]->y - gy, &ux[i], &uy[i]);
    double b12x, b12y, b13x, b13y, b23x, b23y;
    scaled_unit(ux[0] + ux[1], uy[0] + uy[1], &b12x, &b12y);
    scaled_unit(ux[0] + ux[2], uy[0] + uy[2], &b13x, &b13y);
    scaled_unit(ux[1] + ux[2], uy[1] + uy[2], &b23x, &b23y);
    const double sx[3] = {b12x + b13x, b12x + b23x, b13x + b23x};
    const double sy[3] = {b12y + b13y, b12y + b23y, b13y + b23y};
    for (int i = 0; i < 3; ++i) {
        double tx, ty;
        scaled_unit(sx[i], sy[i], &tx, &ty);
        P[i]->sx += gx + tx - P[i]->x;
        P[i]->sy += gy + ty - P[i]->y;
    }
}

void Smooth_Net_by_Equilateral_Targets(AREA* area) {
    if (area == nullptr) return;
    For_Interior_Nodes(area, [](NODE* n) { n->sx = n->sy = 0.0; });
    For_Area_Elements(area, [](ELEMENT* e) { Element_Equilateral_Targets(e); });
    For_Interior_Nodes(area, [](NODE* n) {
        if (!Is_Free(n) || n->patch.empty()) return;
        const double k = static_cast<double>(n->patch.size());
        n->x += n->sx / k;
        n->y += n->sy / k;
    });
}

int Count_Turned_Elements(const AREA* area) {
    if (area == nullptr) return 0;
    int turned = 0;
    For_Area_Elements(area, [&turned](ELEMENT* e) {
        if (!(Element_Signed_Area(e) > 0.0)) ++turned;
    });
    return turned;
}

void Smooth_Net_All(AREA* area) {
    if (area == nullptr) return;
    Mesh_Generator_State& s = Mesh_State();
    Smooth_Net_by_Node_Connectivity(area);
    Smooth_Net_by_Improve_3Patches(area);
    Smooth_Net_by_Improve_8Patches(area);
    for (int pass = 0; pass < 3; ++pass) Smooth_Net_by_Area_Centroids(area);
    for (int pass = 0; pass < 3; ++pass) Smooth_Net_by_Equilateral_Targets(area);
    // The relocations judge by |area| and cannot see an element they turn
    // over; the 8-patch split leaves two degenerate ones until they move.
    const int turned = Count_Turned_Elements(area);
    if (turned > 0) {
        Mesh_Message("Smooth_Net_All: Fläche %d: %d Elemente ohne positiven Flächeninhalt\n",
                     area->number, turned);
        s.error = 1;
    }
    if (s.show) {
        Draw_Mesh_Area(area);
        getkey();
    }
}

void Mesh_Screen_Point(double x, double y, int* px, int* py) {
    const Mesh_Drawing& d = Drawing();
    *px = static_cast<int>(d.scale * (x - d.xc) + d.ox);
    *py = static_cast<int>(d.scale * (y - d.yc) + d.oy);
}

void Draw_Mesh_Area(const AREA* area) {
    if (area == nullptr) return;
    const Mesh_Generator_State& s = Mesh_State();
    const int                   left = s.window_left + 4, right = s.window_right - 4;
    const int                   top = s.window_top + 30, bottom = s.window_bottom - 4;
    pxFgc(Nearest_Color_Index(255, 251, 240));
    pxRect(left, top, right, bottom);
    Draw_Funny_Area_to_PS(4, left, top, right, bottom, 0);
    const double width = (right - left) - 2 * 18;
    const double height = (bottom - top) - 3 * 18;
    double       ex = area->outer.xmax - area->outer.xmin;
    double       ey = area->outer.ymax - area->outer.ymin;
    if (!(ex > 0.0)) ex = 1.0;
    if (!(ey > 0.0)) ey = 1.0;
    Mesh_Drawing& d = Drawing();
    d.scale = std::min(width / ex, height / ey);
    d.xc = (area->outer.xmin + area->outer.xmax) / 2.0;
    d.yc = (area->outer.ymin + area->outer.ymax) / 2.0;
    d.ox = left + 18 + width / 2.0;
    d.oy = top + 18 + height / 2.0;
    const int grey = Nearest_Color_Index(130, 130, 130);
    For_Area_Elements(area, [grey](ELEMENT* e) {
        int xs[3], ys[3];
        for (int i = 0; i < 3; ++i)
            Mesh_Screen_Point(e->corner[i]->x, e->corner[i]->y, &xs[i], &ys[i]);
        pxFgc(grey);
        pxFill(3, xs, ys);
        pxFgc(BLACK_CI);
        pxLine(xs[0], ys[0], xs[1], ys[1]);
        pxLine(xs[1], ys[1], xs[2], ys[2]);
        pxLine(xs[2], ys[2], xs[0], ys[0]);
    });
    pxFlsh();
}
