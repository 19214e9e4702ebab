// Time of the partial internal forces method of line models on an IPE 300:
// building the problem (line groups, elements, the lp_solve model) and one
// solve for a set of internal forces, at linearisation levels 3 and 10.

#include <benchmark/benchmark.h>

#include "plastic/line_model_method.h"
#include "thinwall/analysis_run.h"
#include "thinwall/computing_section.h"
#include "thinwall/resistance_plugin.h"
#include "thinwall/section_store.h"

#include "bench_sections.h"

namespace {

void BM_Line_Model_LP_IPE_300(benchmark::State& state) {
    Get_Computing_Section()->outline_switch = 1;
    DWQB_Reset_Section();
    IPE_300();
    DWQB_Analyse();
    TSV_Register_Method(0, static_cast<int>(state.range(0)));
    Internal_Forces f;
    f.N = 500;
    f.M_y = 10000;
    f.M_z = 1000;
    const double strength[2] = {23.5, 23.5};
    TSV_Options  o{};
    o.c = 100.0;
    o.word = kTSV_Warping_Negligible;
    TSV_Result     result{};
    TSV_Line_List* lines = nullptr;
    for (auto _ : state) {
        TSV_Problem* p = TSV_Create_Problem();
        const int    ok = TSV_Solve_Problem(p, &o, &f, strength, &result, &lines);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(result.f_pl);
        TSV_Destroy_Problem(p);
    }
    TSV_Line_List_Free(lines);
    DWQB_Set_Callbacks(nullptr);
}

} // namespace

BENCHMARK(BM_Line_Model_LP_IPE_300)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);
