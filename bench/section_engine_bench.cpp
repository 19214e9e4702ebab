// Time of one evaluation of the stress resultants with their derivative block
// (Querschnitt_Resultants_Tangent) of a 40-corner area group with a bilinear
// steel law, in an elastic-plastic state: the call that every residual and
// Jacobian of the engine's searches makes. The call must allocate nothing;
// the benchmark counts the heap requests made while it runs and fails when
// there is any.
//
// Time of one ultimate load-factor search (Querschnitt_Ultimate_Factor) with
// the evaluation counts per search: a reinforced concrete rectangle in bending
// and a steel rectangle under N and My together. Aim: well under 10 ms each.
// Each search ends on the ray of its forces: the counter off_ray, the sine of
// the angle between the limit state's resultant and the forces, stays at or
// below 1e-8 (the benchmark fails above); load_factor is the search's result.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>

#include "base/numeric.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/resultants.h"
#include "plastic/engine/section_objects.h"
#include "plastic/engine/section_update.h"
#include "plastic/engine/ultimate_search.h"

#include "heap_requests.h"

namespace {

// A 40-corner polygon close to an ellipse of half-axes 0.15 x 0.25 m.
Querschnitt* Forty_Corners() {
    Querschnitt* q = New_Querschnitt(1, 0);
    Law_Params   p{};
    Bilinear_Law_Params(210000, 235, 150, 1400, &p);
    Spannungsdehnungslinie* law = New_Spannungsdehnungslinie(1, 2, "S235", &p);
    Querschnitt_Add_Law(q, law);
    Querschnittsgruppe* g = New_Querschnittsgruppe_Area(1, law);
    Querschnitt_Add_Group(q, g);
    Querschnittsknoten* first = nullptr;
    Querschnittsknoten* last = nullptr;
    for (int i = 0; i < 40; ++i) {
        const double        a = 2 * kPi * i / 40;
        Querschnittsknoten* n =
            New_Querschnittsknoten(i + 1, 0.15 * std::cos(a), 0.25 * std::sin(a));
        Querschnitt_Add_Node(q, n);
        if (last != nullptr) {
            Querschnittskante* e = New_Querschnittskante(i, last, n, 0.0);
            Querschnitt_Add_Edge(q, e);
            Querschnittsgruppe_Add_Edge(g, e);
        } else {
            first = n;
        }
        last = n;
    }
    Querschnittskante* e = New_Querschnittskante(40, last, first, 0.0);
    Querschnitt_Add_Edge(q, e);
    Querschnittsgruppe_Add_Edge(g, e);
    Querschnitt_Update(q, 0);
    return q;
}

void BM_Resultants_Tangent(benchmark::State& state) {
    Section_Engine_Reset();
    Querschnitt*       q = Forty_Corners();
    const Strain_Plane plane = {1.1, 0.5, 20.0, 0.0}; // yields over most of the depth
    Section_Result     r{};
    Querschnitt_Resultants_Tangent(q, &plane, 1.0, &r);
    const long before = g_heap_requests;
    for (auto _ : state) {
        Querschnitt_Resultants_Tangent(q, &plane, 1.0, &r);
        benchmark::DoNotOptimize(r);
    }
    const long requests = g_heap_requests - before;
    state.counters["heap_requests"] = static_cast<double>(requests);
    if (requests != 0) state.SkipWithError("Querschnitt_Resultants_Tangent allocated");
    Free_Querschnitt(q);
}
BENCHMARK(BM_Resultants_Tangent);

// A b x h rectangle centred at the origin as one area group of law (owned by q).
void Add_Rectangle(Querschnitt* q, Spannungsdehnungslinie* law, double b, double h) {
    Querschnitt_Add_Law(q, law);
    Querschnittsgruppe* g = New_Querschnittsgruppe_Area(Querschnitt_Group_Count(q) + 1, law);
    Querschnitt_Add_Group(q, g);
    const double y[4] = {-b / 2, b / 2, b / 2, -b / 2}, z[4] = {-h / 2, -h / 2, h / 2, h / 2};
    Querschnittsknoten* n[4];
    for (int i = 0; i < 4; ++i) {
        n[i] = New_Querschnittsknoten(0, y[i], z[i]);
        Querschnitt_Add_Node(q, n[i]);
    }
    for (int i = 0; i < 4; ++i) {
        Querschnittskante* e = New_Querschnittskante(0, n[i], n[(i + 1) % 4], 0.0);
        Querschnitt_Add_Edge(q, e);
        Querschnittsgruppe_Add_Edge(g, e);
    }
}

// C25/30, 0.3 x 0.5 m, with 10 cm² of BSt 500 SA 0.05 m above the bottom.
Querschnitt* Reinforced_Rectangle() {
    Querschnitt* q = New_Querschnitt(1, 0);
    Add_Rectangle(q, Spannungsdehnungslinie_Clone(Find_Builtin_Law("C25/30")), 0.3, 0.5);
    Spannungsdehnungslinie* bars = Spannungsdehnungslinie_Clone(Find_Builtin_Law("BSt 500 SA"));
    Querschnitt_Add_Law(q, bars);
    Querschnittsgruppe* g = New_Querschnittsgruppe_Points(100, bars);
    Querschnitt_Add_Group(q, g);
    Querschnittsknoten* n = New_Querschnittsknoten(0, 0.0, -0.20);
    Querschnitt_Add_Node(q, n);
    Querschnittsgruppe_Add_Point(g, n, 0.001);
    return q;
}

// S235 rectangle 0.1 x 0.2 m, ideal elastic-plastic with a 150 mm/m limit.
Querschnitt* Steel_Rectangle() {
    Querschnitt* q = New_Querschnitt(1, 0);
    Law_Params   p{};
    Bilinear_Law_Params(210000, 235, 150, 0, &p);
    Add_Rectangle(q, New_Spannungsdehnungslinie(1, 2, "S235", &p), 0.1, 0.2);
    return q;
}

// sin of the angle between a resultant r and the forces F over N, M_y, M_z.
double Off_The_Ray(const Section_Forces& r, const Section_Forces& F) {
    const double x = r.My * F.Mz - r.Mz * F.My, y = r.Mz * F.N - r.N * F.Mz,
                 z = r.N * F.My - r.My * F.N;
    const double nr = std::sqrt(r.N * r.N + r.My * r.My + r.Mz * r.Mz);
    const double nf = std::sqrt(F.N * F.N + F.My * F.My + F.Mz * F.Mz);
    return nr > 0 && nf > 0 ? std::sqrt(x * x + y * y + z * z) / (nr * nf) : 1.0;
}

void Run_Ultimate_Search(benchmark::State& state, Querschnitt* q, const Section_Forces& F) {
    Section_Engine_Reset();
    Strain_Search_Reset();
    Querschnitt_Update(q, 0);
    const int before = Strain_Search_Set_Counting(1);
    Strain_Search_Reset_Counts();
    long            searches = 0, failures = 0;
    Ultimate_Result last{};
    for (auto _ : state) {
        Ultimate_Result r{};
        if (Querschnitt_Ultimate_Factor(q, &F, 1.0, nullptr, &r, 0) == 0) ++failures;
        benchmark::DoNotOptimize(r);
        ++searches;
        last = r;
    }
    int residuals = 0, jacobians = 0;
    Strain_Search_Get_Counts(&residuals, &jacobians);
    Strain_Search_Set_Counting(before);
    if (searches > 0) {
        state.counters["residuals_per_search"] = static_cast<double>(residuals) / searches;
        state.counters["jacobians_per_search"] = static_cast<double>(jacobians) / searches;
    }
    const double off = Off_The_Ray(last.resultants, F);
    state.counters["off_ray"] = off;
    state.counters["load_factor"] = last.load_factor;
    if (failures != 0) state.SkipWithError("the search found no limit state");
    if (!(off <= 1e-8)) state.SkipWithError("the search ended beside the ray of its forces");
    Free_Querschnitt(q);
}

void BM_Ultimate_Reinforced(benchmark::State& state) {
    Run_Ultimate_Search(state, Reinforced_Rectangle(), {0, -100, 0, 0});
}
BENCHMARK(BM_Ultimate_Reinforced)->Unit(benchmark::kMicrosecond);

void BM_Ultimate_Steel_Combined(benchmark::State& state) {
    Run_Ultimate_Search(state, Steel_Rectangle(), {2350, 117.5, 0, 0});
}
BENCHMARK(BM_Ultimate_Steel_Combined)->Unit(benchmark::kMicrosecond);

} // namespace
