#include "sketch/imported_outline.h"

#include <cmath>

#include "base/material_geometry.h"
#include "base/numeric.h"
#include "profiles/profil.h"
#include "sketch/sketch_numbers.h"

namespace {

constexpr double kTiny = 0.001;

// Appends points while there is room; false once the limit is reached.
class Outline_Sink {
public:
    Outline_Sink(double* x, double* y, int* kind, int* id) : x_(x), y_(y), kind_(kind), id_(id) {}
    bool Full() const { return n_ >= kSketch_Outline_Points; }
    int  Count() const { return n_; }
    void Add(double px, double py, int k, const int* node_id) {
        if (Full()) return;
        if (x_) x_[n_] = px;
        if (y_) y_[n_] = py;
        if (kind_) kind_[n_] = k;
        if (id_ && node_id) id_[n_] = *node_id;
        ++n_;
    }

private:
    double *x_, *y_;
    int *   kind_, *id_;
    int     n_ = 0;
};

} // namespace

int Collect_Outline_Points(const Profil* p, double* x, double* y, int* kind, int* id) {
    if (!p || !p->nodes || p->node_count < 1) return 0;
    const Profil_Node* nodes = p->nodes;
    const int          n = p->node_count;
    const bool         kinds = kind != nullptr;
    const bool         own_contours = kinds && p->import_kind == 0;
    Outline_Sink       out(x, y, kind, id);
    int                first = 0; // the current contour's first node

    for (int i = 0; i < n && !out.Full(); ++i) {
        const Profil_Node& node = nodes[i];
        if (own_contours || (kinds && node.polygon != nodes[first].polygon)) first = i;
        const int    node_kind = p->import_kind != 0 ? node.polygon : 0;
        const double px = -node.y, py = node.z;
        out.Add(px, py, node_kind, &node.number);
        if (out.Full()) break;

        const double bulge = node.s_p;
        if (std::fabs(bulge) <= kTiny) continue;
        // The arc's end: the next node of the contour, or its first node.
        int next = first;
        if (i + 1 < n && !own_contours && (!kinds || nodes[i + 1].polygon == nodes[first].polygon))
            next = i + 1;
        const double qx = -nodes[next].y, qy = nodes[next].z;
        const double L = std::hypot(qx - px, qy - py);
        if (L <= kTiny) continue;
        const double alpha = 4.0 * std::atan(2.0 * std::fabs(bulge));
        if (alpha <= kTiny) continue;
        const double R = (L / 2.0) / std::sin(alpha / 2.0);
        double       cx = 0, cy = 0;
        if (Circle_Intersection(px, py, R, qx, qy, R, bulge > 0 ? 1 : 0, &cx, &cy) != 0) {
            // A half circle's two circles only touch, and rounding can part
            // them by a hair: their touching point, the chord's middle, is the centre.
            if (std::fabs(R - L / 2.0) > 1e-9 * L) continue;
            cx = (px + qx) / 2.0;
            cy = (py + qy) / 2.0;
        }
        const int count = Round_Pixel(alpha * 15.0 / kPi);
        if (count < 1) continue;
        const double step = (bulge < 0 ? -alpha : alpha) / (count + 1);
        const double start = std::atan2(py - cy, px - cx);
        for (int k = 1; k <= count && !out.Full(); ++k)
            out.Add(cx + R * std::cos(start + k * step), cy + R * std::sin(start + k * step),
                    node_kind, nullptr);
    }
    return out.Count();
}

int Get_Profil_Outline(const Profil* p, double* x, double* y, int* kind, int* id) {
    if (!p) return 0;
    return Collect_Outline_Points(p, x, y, kind, id);
}
