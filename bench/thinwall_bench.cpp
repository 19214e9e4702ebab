// Time of one outline-route analysis of a rolled profile built with its
// fillets: filling the thin-walled model, the analysis into the computing
// section, the check points and the plate list. The aim is well under a
// millisecond per profile.

#include <benchmark/benchmark.h>

#include "thinwall/analysis_run.h"
#include "thinwall/check_points.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

#include "bench_sections.h"

namespace {

// RHS 200 x 100 x 8 (cm), corner radii 1.5 t outside and t inside, walls anticlockwise.
void RHS_200x100x8() {
    const double t = 0.8, a = (10 - t) / 2, c = (20 - t) / 2;
    DWQB_Add_Node(1, a, -c);
    DWQB_Add_Node(2, a, c);
    DWQB_Add_Node(3, -a, c);
    DWQB_Add_Node(4, -a, -c);
    for (int k = 0; k < 4; ++k) {
        DWQB_Line_Data d{};
        d.t_a = d.t_e = t;
        d.r_al = d.r_el = t;
        d.r_ar = d.r_er = 1.5 * t;
        DWQB_Add_Line(k + 1, 0, k + 1, (k + 1) % 4 + 1, &d);
    }
}

void Analyse(benchmark::State& state, void (*build)()) {
    Get_Computing_Section()->outline_switch = 1;
    for (auto _ : state) {
        DWQB_Reset_Section();
        build();
        int r = DWQB_Analyse();
        r += DWQB_Build_Check_Points();
        r += DWQB_Build_Plate_List();
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(Get_Computing_Section()->values[0]);
    }
}

void BM_Outline_Analysis_IPE_300(benchmark::State& state) {
    Analyse(state, IPE_300);
}
void BM_Outline_Analysis_RHS_200x100x8(benchmark::State& state) {
    Analyse(state, RHS_200x100x8);
}

} // namespace

BENCHMARK(BM_Outline_Analysis_IPE_300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Outline_Analysis_RHS_200x100x8)->Unit(benchmark::kMicrosecond);
