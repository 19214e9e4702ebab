// The refresh road of the demo connection with many load combinations (an
// import brings up to 10,000): reading the input file, the design run with
// its printout written, flushed to the disk and put in place, the clean-up.
// At print level 0 (minimal) with 1,000 and 10,000 combinations and at level
// 1 (standard) with 1,000 and 10,000. Reported: the time per load
// combination, the printout's size and the peak resident memory of the
// process. Two runs with the member's cross-section checked as well (1,000
// combinations at level 1, elastic and plastic) give the time the section
// check adds per combination.
//
// These run in the system's temp folder, which may be a file system in
// memory. The figure that counts is BM_RefreshRoadOnDisk: level 1 with
// 10,000 combinations (620 MB of printout) with the position folder on a
// disk (the build folder, or the folder EC3_BENCH_DISK_DIR names), the wall
// time of the whole refresh as the median of five runs. The aims: that one
// within 1.5 s, level 0 within a quarter of a second. Its label names the
// medium the folder is on; "tmpfs" there means the figure is not the one on
// disk.

#include <benchmark/benchmark.h>

#include <cstdlib>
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

// The figure that counts, on disk.
const bench::Position_Case kOn_Disk = {8, 10000, 1};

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

// The position folder on disk: under EC3_BENCH_DISK_DIR when set, else
// under the build folder.
bench::Installation& On_Disk() {
    static bench::Installation installation([] {
        const char* dir = std::getenv("EC3_BENCH_DISK_DIR");
        return std::filesystem::path(dir && *dir ? dir : EC3_BENCH_BUILD_DIR);
    }());
    static bool                written = false;
    if (!written) {
        installation.Write(kOn_Disk);
        // A printout there already, as in a position refreshed before: each
        // run's printout replaces the one before.
        installation.Refresh(kOn_Disk.file_id);
        written = true;
    }
    return installation;
}

void BM_RefreshRoadOnDisk(benchmark::State& state) {
    bench::Installation& disk = On_Disk();
    for (auto _ : state) disk.Refresh(kOn_Disk.file_id);
    state.counters["printout_MB"] =
        static_cast<double>(std::filesystem::file_size(disk.Printout(kOn_Disk.file_id))) / 1e6;
    state.counters["peak_MB"] = bench::Peak_Memory_MB();
    state.SetLabel("print level 1, 10000 combinations, position folder on " +
                   std::string(bench::Folder_Medium(disk.Position_Folder())) + " (" +
                   disk.Position_Folder().string() + ")");
}

} // namespace

BENCHMARK(BM_RefreshRoad)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RefreshRoadOnDisk)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
