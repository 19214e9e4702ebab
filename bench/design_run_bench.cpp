// The refresh road of a position with 10,000 load combinations (the most an
// import brings): reading the input file, the design run with its printout,
// the clean-up. Once at print level 0 (minimal) and once at level 1
// (standard). Reported: the time per load combination and the peak resident
// memory of the process. The aim is well under a second per thousand load
// combinations at level 0.
//
// The position is the demo connection (IPE 300 welded all round to a plate)
// with its load combinations multiplied, written by the program's own input
// file writer into a scratch installation under the system's temp folder.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/run_mode.h"
#include "base/tools.h"
#include "model/load_cases.h"
#include "model/weld_component.h"
#include "nad/nad_citation.h"
#include "nad/nad_host.h"
#include "position/position_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLoadCases = 10000;

// The scratch installation: DATA (shipped and generated tables), EXEC, the
// private folder, and the position folder as the working directory. Two
// input files of the key BENCH: file id 1 at print level 0, file id 2 at 1.
struct Installation {
    fs::path root;
    Installation() {
        root = fs::temp_directory_path() / ("ec3_bench_" + std::to_string(getpid()));
        fs::remove_all(root);
        for (const char* d : {"data", "exec/EC3WELD", "private", "dram", "temp", "pos"})
            fs::create_directories(root / d);
        const auto opts = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(fs::path(EC3_SOURCE_DIR) / "data", root / "data", opts);
        fs::copy(fs::path(EC3_GENERATED_DATA_DIR), root / "data", opts);
        fs::copy(fs::path(EC3_SOURCE_DIR) / "data/nad/APP150.DEF", root / "exec/EC3WELD", opts);
        setenv("DATA", (root / "data").c_str(), 1);
        setenv("EXEC", (root / "exec").c_str(), 1);
        setenv("DRAM", (root / "dram").c_str(), 1);
        setenv("TEMP", (root / "temp").c_str(), 1);
        setenv("EC3_PRIVAT_DATAPATH", (root / "private").c_str(), 1);
        fs::current_path(root / "pos");
        Frame_Set_Refresh_Mode(1);
        NAD_Set_Refresh_Mode(1);
        Set_Program_Version_Reader(Read_Program_Version);

        fs::copy_file(fs::path(EC3_SOURCE_DIR) / "examples/demo/DEMO_01.INP",
                      root / "pos/BENCH_01.INP", fs::copy_options::overwrite_existing);
        Set_Position_Files("BENCH", 1, 1);
        Read_Input_File();
        Multiply_Load_Cases(&Current_Component);
        for (int level = 0; level <= 1; ++level) {
            Set_Position_Files("BENCH", level + 1, 1);
            Current_Component.print_control.result_level = level;
            if (Save_Input_File(0) != 0) std::abort();
        }
    }
    ~Installation() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(root, ec);
    }
    // kLoadCases combinations that vary around the demo's first one, every
    // tenth of them beyond the weld's resistance.
    static void Multiply_Load_Cases(Weld_Component* r) {
        const Weld_Load_Case base = r->load_cases[0];
        Alloc_Load_Cases(r, kLoadCases);
        for (int i = 0; i < kLoadCases; ++i) {
            Weld_Load_Case& c = r->load_cases[i];
            const double    f = (i % 10 == 9) ? 4.0 : 0.2 + 0.08 * (i % 10);
            c = base;
            std::snprintf(c.name, sizeof c.name, "Lk %d", i + 1);
            c.N = base.N * f;
            c.My = base.My * f;
            c.Vz = base.Vz * f;
            c.Mz = 1e6 * (i % 7);
        }
    }
};

Installation& Scratch() {
    static Installation installation;
    return installation;
}

double Peak_Memory_MB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // ru_maxrss is in KB on Linux
}

void BM_RefreshRoad(benchmark::State& state) {
    Scratch();
    const int file_id = static_cast<int>(state.range(0)) + 1;
    for (auto _ : state) {
        Set_Position_Files("BENCH", file_id, 1);
        Read_Input_File();
        benchmark::DoNotOptimize(Compute_And_Write_Printout());
        Remove_Temp_Files();
    }
    state.counters["s_per_lk"] = benchmark::Counter(
        kLoadCases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = Peak_Memory_MB();
    state.counters["max_util"] = Current_Component.max_util;
    state.SetLabel(file_id == 1 ? "print level 0" : "print level 1");
}

} // namespace

BENCHMARK(BM_RefreshRoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
