// The refresh road of the demo connection with many load combinations (an
// import brings up to 10,000): reading the input file, the design run with
// its printout, the clean-up. At print level 0 (minimal) with 1,000 and
// 10,000 combinations and at level 1 (standard) with 1,000 and 10,000. Reported:
// the time per load combination, the printout's size and the peak resident
// memory of the process. The aims: level 1 with 10,000 combinations within
// 3 s, level 0 within a quarter of a second. Two runs with the member's
// cross-section checked as well (1,000 combinations at level 1, elastic and
// plastic) give the time the section check adds per combination.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_position.h"

namespace {

const bench::Position_Case kCases[] = {
    {2, 10000, 0},
    {3, 1000, 1},
    {4, 10000, 1},
    // With the member's cross-section checked, elastically and plastically.
    {5, 1000, 1, 0},
    {6, 1000, 1, 1},
    {7, 1000, 0},
};

bench::Installation& Scratch() {
    static bench::Installation installation;
    static bool                written = false;
    if (!written) {
        for (const bench::Position_Case& c : kCases) installation.Write(c);
        written = true;
    }
    return installation;
}

void BM_RefreshRoad(benchmark::State& state) {
    bench::Installation&        scratch = Scratch();
    const bench::Position_Case& c = kCases[state.range(0)];
    for (auto _ : state) scratch.Refresh(c.file_id);
    state.counters["s_per_lk"] = benchmark::Counter(
        c.load_cases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["printout_MB"] =
        static_cast<double>(std::filesystem::file_size(scratch.Printout(c.file_id))) / 1e6;
    state.counters["peak_MB"] = bench::Peak_Memory_MB();
    const char* section = c.section < 0    ? ""
                          : c.section == 0 ? ", section elastic"
                                           : ", section plastic";
    state.SetLabel("print level " + std::to_string(c.level) + ", " + std::to_string(c.load_cases) +
                   " combinations" + section);
}

} // namespace

BENCHMARK(BM_RefreshRoad)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);
