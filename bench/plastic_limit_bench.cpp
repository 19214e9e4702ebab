// Time of one plastic limit state of the outline (PLO_Limit_State) of IPE 200
// with its root fillets under N, V_z and M_y together: the laws of every line
// weakened for the shear and the fixed point of the shear load factor, each
// step an ultimate search of the section engine. The outline model is built
// once and cached, as in a check of several load combinations. Aim: well
// under 0.1 s per call.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_sections.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/plastic_limit_outline.h"
#include "thinwall/analysis_run.h"
#include "thinwall/computing_section.h"
#include "thinwall/outline_masks.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace {

void BM_PLO_Limit_State_IPE_200(benchmark::State& state) {
    DWQB_Reset_Section();
    Section_Engine_Reset();
    DWQB_Set_Mask_Engine(DWQB_Outline_Mask_Engine());
    Get_Computing_Section()->outline_switch = 1;
    IPE_200();
    if (DWQB_Analyse() != 0) {
        state.SkipWithError("IPE 200 not analysed");
        return;
    }
    const PLO_Material material{23.5, 23.5, 21000.0, 150.0, 0.001, 0.0, 1.0};
    Internal_Forces    f;
    f.N = -200.0;
    f.V_z = 100.0;
    f.M_y = 3000.0;
    PLO_Result     result;
    PLO_Line_List* lines = nullptr;
    for (auto _ : state) {
        const int ok = PLO_Limit_State(&f, &material, nullptr, &result, &lines);
        if (!ok) {
            state.SkipWithError("no limit state");
            break;
        }
        benchmark::DoNotOptimize(ok);
        benchmark::ClobberMemory();
    }
    state.counters["U"] = result.U;
    Free_PLO_Line_List(lines);
    DWQB_Set_Mask_Engine(nullptr);
    DWQB_Reset_Section();
    Get_Computing_Section()->outline_switch = 0;
}
BENCHMARK(BM_PLO_Limit_State_IPE_200)->Unit(benchmark::kMillisecond);

} // namespace
