// The viewer on long printouts: zozview renders the printout of the demo
// connection with 1,000 and with 10,000 load combinations at print level 1
// to PDF, as a program of its own. On a machine with more than one
// processor it draws such a printout in two processes; the variant "one
// processor" runs it on one (as on a single-processor machine, one
// process). Reported: the wall time of the run (the aim), its CPU time
// (user and system of both processes, the measure on a loaded machine) and
// the peak resident memory of the larger process (the child's maxrss; the
// two share what the first pass built). The aims: 1,000 combinations within
// 5 s on one processor and 300 MB; 10,000 within the same memory. The runs
// of one processor are three, so that the time reported (the mean) sits
// beside a median of the runs (median_s).

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_position.h"

namespace {

const bench::Position_Case kCases[] = {
    {5, 1000, 1},
    {6, 10000, 1},
};

// The printouts, written once by the refresh road; copied into the folder
// ZOZVIEW_BENCH_KEEP names, when set, to profile the viewer on them.
bench::Installation& Scratch() {
    static bench::Installation installation;
    static bool                written = false;
    if (!written) {
        const char* keep = std::getenv("ZOZVIEW_BENCH_KEEP");
        for (const bench::Position_Case& c : kCases) {
            installation.Write(c);
            installation.Refresh(c.file_id);
            if (keep && *keep)
                std::filesystem::copy_file(installation.Printout(c.file_id),
                                           std::filesystem::path(keep) /
                                               installation.Printout(c.file_id).filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        }
        written = true;
    }
    return installation;
}

// Runs zozview on the printout, on one processor when asked; false when it
// does not end with 0. The child's peak resident memory in MB and its CPU
// time in s.
bool Run_Zozview(const std::string& zoz, const std::string& pdf, bool one_processor,
                 double* peak_mb, double* cpu_s) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (one_processor) {
            cpu_set_t set;
            CPU_ZERO(&set);
            if (sched_getaffinity(0, sizeof set, &set) == 0)
                for (int k = 0; k < CPU_SETSIZE; ++k)
                    if (CPU_ISSET(k, &set)) {
                        CPU_ZERO(&set);
                        CPU_SET(k, &set);
                        sched_setaffinity(0, sizeof set, &set);
                        break;
                    }
        }
        execl(EC3_ZOZVIEW, EC3_ZOZVIEW, zoz.c_str(), "-o", pdf.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int    status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid) return false;
    *peak_mb = static_cast<double>(u.ru_maxrss) / 1024.0;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    *cpu_s = seconds(u.ru_utime) + seconds(u.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_Zozview(benchmark::State& state) {
    bench::Installation&        scratch = Scratch();
    const bench::Position_Case& c = kCases[state.range(0)];
    const std::string           zoz = scratch.Printout(c.file_id).string();
    const std::string           pdf = zoz + ".pdf";
    double                      peak = 0, cpu = 0, cpu_sum = 0, peak_max = 0;
    std::vector<double>         times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Run_Zozview(zoz, pdf, state.range(1) == 1, &peak, &cpu)) {
            state.SkipWithError("zozview failed");
            break;
        }
        const double t =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(t);
        times.push_back(t);
        cpu_sum += cpu;
        peak_max = std::max(peak_max, peak);
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        state.counters["median_s"] = times[times.size() / 2];
    }
    peak = peak_max;
    state.counters["printout_MB"] = static_cast<double>(std::filesystem::file_size(zoz)) / 1e6;
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1e6;
    state.counters["peak_MB"] = peak;
    state.counters["cpu_s"] =
        benchmark::Counter(cpu_sum, benchmark::Counter::kAvgIterations); // per run
    state.SetLabel(std::to_string(c.load_cases) + " combinations, print level 1" +
                   (state.range(1) == 1 ? ", one processor" : ""));
}

} // namespace

BENCHMARK(BM_Zozview)->Args({0, 0})->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_Zozview)->Args({0, 1})->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_Zozview)->Args({1, 0})->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
