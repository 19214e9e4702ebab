#include "plastic/engine/reinforced_section.h"

#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "base/ptr_array.h"
#include "plastic/engine/design_search.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/limit_strains.h"
#include "plastic/engine/resultants.h"
#include "plastic/engine/section_objects.h"
#include "plastic/engine/section_update.h"
#include "plastic/engine/section_values.h"
#include "plastic/engine/stress_strain.h"
#include "plastic/engine/ultimate_search.h"

namespace {
constexpr int           kCircle_Points = 32;
constexpr int           kFibres_Two_Sided = 32;   // second fibre: greatest two-sided strain
constexpr int           kFibres_Compression = 16; // second fibre: greatest compression-only strain
constexpr double        kMax_Strain_Ratio = 1.2;
constexpr double        kUltimate_Ratio = 0.995;
constexpr double        kLeast_Design_Input = 0.0001;
constexpr Solve_Options kPlane_Options = {1e-6, 100};

struct Current_Section {
    Querschnitt* q = nullptr;
    int          set = 0;
    int          at_origin = 0;
};

Current_Section g_current;

bool Finite(const double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// Twice the signed area of the polygon.
double Twice_Area(int n, const double* y, const double* z) {
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        a += y[i] * z[j] - y[j] * z[i];
    }
    return a;
}

// Whether twice the area is nothing against the polygon's extent.
bool Without_Area(int n, const double* y, const double* z, double twice_area) {
    double y0 = y[0], y1 = y[0], z0 = z[0], z1 = z[0];
    for (int i = 1; i < n; ++i) {
        y0 = std::fmin(y0, y[i]), y1 = std::fmax(y1, y[i]);
        z0 = std::fmin(z0, z[i]), z1 = std::fmax(z1, z[i]);
    }
    const double span = (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0);
    return !(std::fabs(twice_area) > 1e-12 * span);
}

Spannungsdehnungslinie* Add_Law_Clone(Querschnitt* q, const Spannungsdehnungslinie* law) {
    Spannungsdehnungslinie* own = Spannungsdehnungslinie_Clone(law);
    if (own == nullptr) return nullptr;
    if (Querschnitt_Add_Law(q, own) == 0) {
        Free_Spannungsdehnungslinie(own);
        return nullptr;
    }
    return own;
}

bool Add_Outline(Querschnitt* q, Spannungsdehnungslinie* concrete, int n, const double* y,
                 const double* z, bool clockwise) {
    Querschnittsgruppe* g = New_Querschnittsgruppe_Area(1, concrete);
    if (g == nullptr) return false;
    if (Querschnitt_Add_Group(q, g) == 0) {
        Free_Querschnittsgruppe(g);
        return false;
    }
    std::vector<Querschnittsknoten*> nodes;
    for (int i = 0; i < n; ++i) {
        Querschnittsknoten* node = New_Querschnittsknoten(i + 1, y[i], z[i]);
        if (node == nullptr) return false;
        if (Querschnitt_Add_Node(q, node) == 0) {
            Free_Querschnittsknoten(node);
            return false;
        }
        nodes.push_back(node);
    }
    // Edges counterclockwise: a clockwise outline is walked backwards.
    for (int k = 0; k < n; ++k) {
        const int          i = clockwise ? (n - k) % n : k;
        const int          j = clockwise ? (n - k - 1 + n) % n : (k + 1) % n;
        Querschnittskante* e = New_Querschnittskante(k + 1, nodes[i], nodes[j], 0.0);
        if (e == nullptr) return false;
        if (Querschnitt_Add_Edge(q, e) == 0) {
            Free_Querschnittskante(e);
            return false;
        }
        if (Querschnittsgruppe_Add_Edge(g, e) == 0) return false;
    }
    return true;
}

bool Add_Bar(Querschnitt* q, Spannungsdehnungslinie* steel, int i, double y, double z,
             double area) {
    Querschnittsknoten* node = New_Querschnittsknoten(i + 1, y, z);
    if (node == nullptr) return false;
    if (Querschnitt_Add_Node(q, node) == 0) {
        Free_Querschnittsknoten(node);
        return false;
    }
    Querschnittsgruppe* g = New_Querschnittsgruppe_Points(i + 2, steel);
    if (g == nullptr) return false;
    if (Querschnitt_Add_Group(q, g) == 0) {
        Free_Querschnittsgruppe(g);
        return false;
    }
    // The bars are what the design factor of mode 4 scales.
    const Group_Options flagged = {1, 0, 1.0};
    Group_Options       old{};
    Querschnittsgruppe_Exchange_Options(&old, g, &flagged);
    return Querschnittsgruppe_Add_Point(g, node, area) != 0;
}

// Forces about the origin -> about the reference point of the result.
Section_Forces To_Reference(const Section_Forces& f, const Section_Mode_Result& r) {
    if (g_current.at_origin) return f;
    Section_Forces out{};
    Section_Forces_To_Frame(&f, r.y_s, r.z_s, 0.0, &out, 0);
    return out;
}

// What every mode reports of its plane: resultants, angles, zero line,
// strain, strain range and the output points.
int Fill_Plane(Querschnitt* q, const Strain_Plane& plane, const Section_Forces& forces,
               Section_Mode_Result* out) {
    const Section_Forces f = To_Reference(forces, *out);
    out->N = f.N;
    out->M_y = f.My;
    out->M_z = f.Mz;
    out->plane_angle = plane.theta / kRadians_Per_Degree;
    double zero[3] = {0, 0, 0};
    Strain_Plane_Zero_Line(q, &plane, zero);
    out->zero_line_angle = zero[0] / kRadians_Per_Degree;
    out->zero_line_y = zero[1];
    out->zero_line_z = zero[2];
    out->strain = plane.eps0;
    Strain_Range range{};
    if (Querschnitt_Strain_Range(q, &plane, &range) == 0) return 0;
    out->strain_range[0] = range.c1_least;
    out->strain_range[1] = range.c1_greatest;
    out->strain_range[2] = range.c2_least;
    out->strain_range[3] = range.c2_greatest;
    return Section_Mode_Fill_Points(q, &plane, out);
}

bool Plane_Of_Fibres(Querschnitt* q, const Section_Mode_Input* in, Strain_Plane* plane) {
    const double fibres[3] = {in->first * kRadians_Per_Degree, in->second, in->third};
    if (!Finite(fibres, 3)) return false;
    const int flags = in->switch_value != 1.0 ? kFibres_Two_Sided : kFibres_Compression;
    return Querschnitt_Plane_Through_Fibres(q, fibres, flags, plane) != 0;
}

bool Point_State(Querschnitt* q, const Querschnittsgruppe* g, const Strain_Plane* plane, double y,
                 double z, Section_Mode_Result* out) {
    double strain = 0, stress = 0;
    Querschnittsgruppe_Point_State(q, g, plane, y, z, &strain, &stress);
    if (out->point_count < kSection_Mode_Points) {
        out->point_strain[out->point_count] = strain;
        out->point_stress[out->point_count] = stress;
    }
    ++out->point_count;
    return true;
}

} // namespace

Querschnitt* RC_Section_Build(int id, int n_outline, const double* y, const double* z, int n_bars,
                              const double* bar_y, const double* bar_z, const double* bar_area,
                              const Spannungsdehnungslinie* concrete,
                              const Spannungsdehnungslinie* steel) {
    if (n_outline < 0 || n_bars < 0) return nullptr;
    const bool outline = n_outline > 2;
    if (outline && (y == nullptr || z == nullptr || !Finite(y, n_outline) || !Finite(z, n_outline)))
        return nullptr;
    if (n_bars > 0 &&
        (bar_y == nullptr || bar_z == nullptr || bar_area == nullptr || !Finite(bar_y, n_bars) ||
         !Finite(bar_z, n_bars) || !Finite(bar_area, n_bars)))
        return nullptr;
    double twice_area = 0;
    if (outline) {
        twice_area = Twice_Area(n_outline, y, z);
        if (Without_Area(n_outline, y, z, twice_area)) return nullptr;
    }
    Querschnitt* q = New_Querschnitt(id, 0);
    if (q == nullptr) return nullptr;
    Spannungsdehnungslinie* c =
        Add_Law_Clone(q, concrete != nullptr ? concrete : Find_Builtin_Law("B25"));
    Spannungsdehnungslinie* s =
        Add_Law_Clone(q, steel != nullptr ? steel : Find_Builtin_Law("BSt 500 SA"));
    bool ok = c != nullptr && s != nullptr;
    if (ok && outline) ok = Add_Outline(q, c, n_outline, y, z, twice_area < 0);
    for (int i = 0; ok && i < n_bars; ++i) ok = Add_Bar(q, s, i, bar_y[i], bar_z[i], bar_area[i]);
    if (!ok) {
        Free_Querschnitt(q);
        return nullptr;
    }
    return q;
}

int Querschnitt_Plane_For_Forces(Querschnitt* q, const Section_Forces* forces, Strain_Plane* out) {
    if (q == nullptr || forces == nullptr || out == nullptr) return 0;
    Plane_Solution solution{};
    if (Querschnitt_Strain_Plane_Robust(q, forces, 1.0, &kPlane_Options, &solution, 0) == 0)
        return 0;
    *out = solution.plane;
    return 1;
}

int Set_Current_Querschnitt(Querschnitt* q, int mode, int reset) {
    if (reset != 0) Clear_Current_Querschnitt();
    if (q == nullptr) return 0;
    g_current.q = q;
    g_current.set = 1;
    g_current.at_origin = mode == 1 ? 1 : 0;
    return 1;
}

int Clear_Current_Querschnitt() {
    const int was_set = g_current.set;
    g_current = Current_Section{};
    return was_set;
}

int Section_Mode_Fill_Points(Querschnitt* q, const Strain_Plane* plane, Section_Mode_Result* out) {
    if (q == nullptr || plane == nullptr || out == nullptr) return 0;
    Querschnitt_Update(q, 0);
    out->point_count = 0;
    for (int i = 0; i < Querschnitt_Group_Count(q); ++i) {
        const Querschnittsgruppe* g = Querschnitt_Group(q, i);
        if (g == nullptr) return 0;
        const int n = PtrArray_Count(g->items);
        switch (g->kind) {
        case kGroup_Points:
            for (int k = 0; k < n; ++k) {
                const Group_Point* p = Querschnittsgruppe_Point(g, k);
                if (p == nullptr || p->node == nullptr) return 0;
                Point_State(q, g, plane, p->node->y, p->node->z, out);
            }
            break;
        case kGroup_Area:
            for (int k = 0; k < n; ++k) {
                const Querschnittskante* e = Querschnittsgruppe_Edge(g, k);
                if (e == nullptr || e->start == nullptr) return 0;
                Point_State(q, g, plane, e->start->y, e->start->z, out);
            }
            break;
        case kGroup_Circle:
            if (g->centre == nullptr) return 0;
            for (int k = 0; k < kCircle_Points; ++k) {
                const double a = k * 2.0 * kPi / kCircle_Points;
                Point_State(q, g, plane, g->centre->y + g->radius * std::cos(a),
                            g->centre->z + g->radius * std::sin(a), out);
            }
            break;
        case kGroup_Lines:
            for (int k = 0; k < n; ++k) {
                const Group_Line* line = Querschnittsgruppe_Line(g, k);
                if (line == nullptr || line->edge == nullptr || line->edge->start == nullptr ||
                    line->edge->end == nullptr)
                    return 0;
                Point_State(q, g, plane, line->edge->start->y, line->edge->start->z, out);
                Point_State(q, g, plane, line->edge->end->y, line->edge->end->z, out);
            }
            break;
        default: return 0;
        }
    }
    return 1;
}

int Section_Mode_Plane(Querschnitt* q, const Section_Mode_Input* in, Section_Mode_Result* out) {
    Strain_Plane plane{};
    if (!Plane_Of_Fibres(q, in, &plane)) return 0;
    Section_Forces forces{};
    if (Querschnitt_Resultants(q, &plane, 1.0, &forces) == 0) return 0;
    return Fill_Plane(q, plane, forces, out);
}

int Section_Mode_Forces(Querschnitt* q, const Section_Forces* f, Section_Mode_Result* out) {
    Strain_Plane plane{};
    if (Querschnitt_Plane_For_Forces(q, f, &plane) == 0) return 0;
    Strain_Utilisation u{};
    if (Querschnitt_Strain_Utilisation(q, &plane, &u) == 0) return 0;
    out->load_factor = 1.0;
    if (u.utilisation > 1.0) {
        // Beyond the limit strains: the ultimate state of the forces instead.
        if (u.utilisation >= kMax_Strain_Ratio) return 0;
        Ultimate_Result ur{};
        if (Querschnitt_Ultimate_Factor(q, f, 1.0, &kPlane_Options, &ur, 0) == 0 ||
            !(ur.strain_utilisation > kUltimate_Ratio))
            return 0;
        plane = ur.plane;
        out->load_factor = ur.load_factor;
    }
    Section_Forces forces{};
    if (Querschnitt_Resultants(q, &plane, 1.0, &forces) == 0) return 0;
    return Fill_Plane(q, plane, forces, out);
}

int Section_Mode_Load_Factor(Querschnitt* q, const Section_Forces* f, Section_Mode_Result* out) {
    Ultimate_Result ur{};
    if (Querschnitt_Ultimate_Factor(q, f, 1.0, nullptr, &ur, 0) == 0) return 0;
    const double lambda = ur.load_factor;
    if (!(lambda > 0.0) || !std::isfinite(lambda)) return 0;
    out->load_factor = lambda;
    // The carried forces: the resultants of the limit state over the factor.
    const Section_Forces carried = {ur.resultants.N / lambda, ur.resultants.My / lambda,
                                    ur.resultants.Mz / lambda, ur.resultants.R3 / lambda};
    return Fill_Plane(q, ur.plane, carried, out);
}

int Section_Mode_Design(Querschnitt* q, const Section_Forces* f, const Section_Mode_Input* in,
                        Section_Mode_Result* out) {
    if (in == nullptr) return 0;
    return Section_Mode_Design_Given(q, f, in->switch_value, in->further[0], in->further[1], out);
}

int Section_Mode_Design_Given(Querschnitt* q, const Section_Forces* f, double safety,
                              double least_factor, double greatest_factor,
                              Section_Mode_Result* out) {
    if (q == nullptr || f == nullptr || out == nullptr) return 0;
    const double bounds_in[3] = {safety, least_factor, greatest_factor};
    if (!Finite(bounds_in, 3) || greatest_factor < kLeast_Design_Input) return 0;
    const Design_Bounds bounds = {least_factor, greatest_factor, 0.0, safety};
    Ultimate_Result     ur{};
    if (Querschnitt_Design_Factor_Search(q, f, &bounds, &kPlane_Options, &ur) == 0) return 0;
    if (ur.design_outcome != kDesign_Found) return 0;
    double gamma = 0;
    Querschnitt_Safety_Factor(q, &ur.plane, safety, &gamma, nullptr);
    out->load_factor = gamma;
    out->force_factor = ur.design_factor;
    Section_Forces forces{};
    if (Querschnitt_Resultants(q, &ur.plane, ur.design_factor, &forces) == 0) return 0;
    return Fill_Plane(q, ur.plane, forces, out);
}

int Section_Mode_Extents(const Querschnitt* q, const Strain_Plane* plane, double* least,
                         double* greatest) {
    if (q == nullptr || plane == nullptr || least == nullptr || greatest == nullptr) return 0;
    *least = 1e10;
    *greatest = -1e10;
    if (!(plane->kappa > 0.0)) return 0;
    // Distance along the gradient from the zero line eps = 0.
    const double c = std::cos(plane->theta), s = std::sin(plane->theta);
    const double offset = -plane->eps0 / plane->kappa;
    for (int i = 0; i < Querschnitt_Node_Count(q); ++i) {
        const Querschnittsknoten* n = Querschnitt_Node(q, i);
        if (n == nullptr) continue;
        const double d = n->y * c + n->z * s - offset;
        *least = std::fmin(*least, d);
        *greatest = std::fmax(*greatest, d);
    }
    return 1;
}

int Section_Mode_Lever_Arm(Querschnitt* q, const Section_Mode_Input* in, Section_Mode_Result* out) {
    Strain_Plane plane{};
    if (!Plane_Of_Fibres(q, in, &plane)) return 0;
    double sides[6] = {0, 0, 0, 0, 0, 0};
    if (Querschnitt_Resultant_Points(q, &plane, 1.0, sides) == 0) return 0;
    out->N_t = sides[0], out->y_t = sides[1], out->z_t = sides[2];
    out->N_c = sides[3], out->y_c = sides[4], out->z_c = sides[5];
    if (sides[0] != 0.0 && sides[3] != 0.0)
        out->lever_arm = std::hypot(sides[1] - sides[4], sides[2] - sides[5]);
    Section_Mode_Extents(q, &plane, &out->extent_least, &out->extent_greatest);
    Section_Forces forces{};
    if (Querschnitt_Resultants(q, &plane, 1.0, &forces) == 0) return 0;
    return Fill_Plane(q, plane, forces, out);
}

int Section_Mode_Compute(int mode, const Section_Mode_Input* input, Section_Mode_Result* result) {
    if (result == nullptr) return 1;
    *result = Section_Mode_Result{};
    Querschnitt* q = g_current.set ? g_current.q : nullptr;
    if (q == nullptr || input == nullptr || mode < 1 || mode > 5) return 1;
    Querschnitt_Invalidate(q, kQS_Validity_Mask);

    Section_Values values{};
    if (Querschnitt_Section_Values(q, kSelect_All, 1, &values) == 0) return 1;
    result->y_s = values.y_c;
    result->z_s = values.z_c;

    // Forces given at the centroid are moved to the origin, where the engine
    // takes them: M_y + N z_s, M_z - N y_s.
    const double         values_in[3] = {input->first, input->second, input->third};
    const bool           finite = Finite(values_in, 3);
    const Section_Forces given = {input->first, input->second, input->third, 0.0};
    Section_Forces       forces = given;
    if (!g_current.at_origin)
        Section_Forces_From_Frame(&given, values.y_c, values.z_c, 0.0, &forces, 0);

    int ok = 0;
    switch (mode) {
    case 1: ok = Section_Mode_Plane(q, input, result); break;
    case 2: ok = finite && Section_Mode_Forces(q, &forces, result); break;
    case 3: ok = finite && Section_Mode_Load_Factor(q, &forces, result); break;
    case 4: ok = finite && Section_Mode_Design(q, &forces, input, result); break;
    default: ok = Section_Mode_Lever_Arm(q, input, result); break;
    }
    if (!ok) *result = Section_Mode_Result{};
    return 1;
}
