// Time of one outline-route analysis of a rolled profile built with its
// fillets: filling the thin-walled model, the analysis into the computing
// section, the check points and the plate list. The aim is well under a
// millisecond per profile.

#include <benchmark/benchmark.h>

#include "profiles/computing_section.h"
#include "thinwall/analysis_run.h"
#include "thinwall/check_points.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace {

// IPE 300: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 cm; flange halves and the web.
void IPE_300() {
    const double h = 30, b = 15, tw = 0.71, tf = 1.07, r = 1.5, z = (h - tf) / 2;
    DWQB_Add_Node(1, -b / 2, z);
    DWQB_Add_Node(2, 0, z);
    DWQB_Add_Node(3, b / 2, z);
    DWQB_Add_Node(4, -b / 2, -z);
    DWQB_Add_Node(5, 0, -z);
    DWQB_Add_Node(6, b / 2, -z);
    DWQB_Line_Data f{};
    f.t_a = f.t_e = tf;
    DWQB_Line_Data f1 = f, f2 = f, f3 = f, f4 = f;
    f1.r_er = r;
    f2.r_ar = r;
    f3.r_el = r;
    f4.r_al = r;
    DWQB_Add_Line(1, 0, 1, 2, &f1);
    DWQB_Add_Line(2, 0, 2, 3, &f2);
    DWQB_Add_Line(3, 0, 4, 5, &f3);
    DWQB_Add_Line(4, 0, 5, 6, &f4);
    DWQB_Line_Data w{};
    w.t_a = w.t_e = tw;
    w.r_al = w.r_ar = w.r_el = w.r_er = r;
    DWQB_Add_Line(5, 0, 2, 5, &w);
}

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
