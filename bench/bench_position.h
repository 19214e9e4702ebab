// The position the benchmarks run: the demo connection (IPE 300 welded all
// round to a plate) with its load combinations multiplied, written by the
// program's own input file writer into a scratch installation (under the
// system's temp folder, or under a folder the benchmark names), one input
// file per case (key BENCH, file id n), and the refresh road that computes it
// and writes its printout BENCH_nn.ZOZ.
#pragma once

#include <sys/resource.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/run_mode.h"
#include "base/tools.h"
#include "model/load_cases.h"
#include "model/weld_component.h"
#include "nad/nad_host.h"
#include "position/position_files.h"

namespace bench {

namespace fs = std::filesystem;

// One input file: its load combinations and print level.
struct Position_Case {
    int file_id;
    int load_cases;
    int level;        // 0 minimal, 1 standard
    int section = -1; // the section check: -1 off, 0 elastic, 1 plastic
};

// DATA (shipped and generated tables), EXEC, the private folder, and the
// position folder as the working directory.
class Installation {
public:
    Installation() : Installation(fs::temp_directory_path()) {}
    // The installation in a folder of its own under parent.
    explicit Installation(const fs::path& parent) {
        root_ = parent / ("ec3_bench_" + std::to_string(getpid()));
        fs::remove_all(root_);
        for (const char* d : {"data", "exec/EC3WELD", "private", "dram", "temp", "pos"})
            fs::create_directories(root_ / d);
        const auto opts = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(fs::path(EC3_SOURCE_DIR) / "data", root_ / "data", opts);
        fs::copy(fs::path(EC3_GENERATED_DATA_DIR), root_ / "data", opts);
        fs::copy(fs::path(EC3_SOURCE_DIR) / "data/nad/APP150.DEF", root_ / "exec/EC3WELD", opts);
        Enter();
        Frame_Set_Refresh_Mode(1);
        NAD_Set_Refresh_Mode(1);
        fs::copy_file(fs::path(EC3_SOURCE_DIR) / "examples/demo/DEMO_01.INP",
                      root_ / "pos/BENCH_01.INP", fs::copy_options::overwrite_existing);
    }
    ~Installation() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(root_, ec);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // Makes this installation the one the program runs in (its environment
    // and its position folder as the working directory): a process may hold
    // more than one.
    void Enter() const {
        setenv("DATA", (root_ / "data").c_str(), 1);
        setenv("EXEC", (root_ / "exec").c_str(), 1);
        setenv("DRAM", (root_ / "dram").c_str(), 1);
        setenv("TEMP", (root_ / "temp").c_str(), 1);
        setenv("EC3_PRIVAT_DATAPATH", (root_ / "private").c_str(), 1);
        fs::current_path(root_ / "pos");
    }

    // Writes the input file of the case from the demo's (file id 1, read
    // again each time).
    void Write(const Position_Case& c) {
        Enter();
        Set_Position_Files("BENCH", 1, 1);
        Read_Input_File();
        Multiply_Load_Cases(&Current_Component, c.load_cases);
        Set_Position_Files("BENCH", c.file_id, 1);
        Current_Component.print_control.result_level = c.level;
        if (c.section >= 0) {
            Current_Component.section_check = 1;
            Current_Component.section_method = c.section;
        }
        if (Save_Input_File(0) != 0) std::abort();
    }

    // The refresh road of one input file: read, design run with printout,
    // clean-up.
    void Refresh(int file_id) const {
        Enter();
        Set_Position_Files("BENCH", file_id, 1);
        Read_Input_File();
        if (Compute_And_Write_Printout() != 0) std::abort();
        Remove_Temp_Files();
    }

    // The position folder.
    fs::path Position_Folder() const { return root_ / "pos"; }

    fs::path Printout(int file_id) const {
        char name[32];
        std::snprintf(name, sizeof name, "BENCH_%02d.ZOZ", file_id);
        return root_ / "pos" / name;
    }

private:
    // n combinations that vary around the demo's first one, every tenth of
    // them beyond the weld's resistance.
    static void Multiply_Load_Cases(Weld_Component* r, int n) {
        const Weld_Load_Case base = r->load_cases[0];
        Alloc_Load_Cases(r, n);
        for (int i = 0; i < n; ++i) {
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

    fs::path root_;
};

// What holds the folder: "tmpfs" for a file system in memory (tmpfs, ramfs),
// else "disk"; "unknown" when it cannot be asked.
inline const char* Folder_Medium(const fs::path& folder) {
    constexpr long kTmpfs = 0x01021994, kRamfs = 0x858458f6;
    struct statfs  st {};
    if (statfs(folder.c_str(), &st) != 0) return "unknown";
    const long type = static_cast<long>(st.f_type);
    return type == kTmpfs || type == kRamfs ? "tmpfs" : "disk";
}

// The peak resident memory of this process so far, MB.
inline double Peak_Memory_MB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // ru_maxrss is in KB on Linux
}

} // namespace bench
