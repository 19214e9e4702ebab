// Time of one outline-route analysis of a rolled profile built with its
// fillets: filling the thin-walled model, the analysis into the computing
// section, the check points and the plate list, with the heap requests of one
// analysis. The aim: at most 75 us for the IPE 300.
//
// Time per profile of the set-up of every profile of the installation's table
// as the program sets the computing section up, and of its I and H sections
// alone. With EC3_THINWALL_TABLE_RECORD
// naming a file, that run first writes the record of every profile in every
// set-up variant there (tests/thinwall/table_record.h): the record of a build
// before a change that is to leave the results alone, to compare with the
// record after it.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_table.h"
#include "profiles/section_forces.h"
#include "profiles/section_setup.h"
#include "thinwall/analysis_run.h"
#include "thinwall/check_points.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

#include "../tests/thinwall/table_record.h"
#include "bench_sections.h"

#include "heap_requests.h"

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
    const long before = g_heap_requests;
    for (auto _ : state) {
        DWQB_Reset_Section();
        build();
        int r = DWQB_Analyse();
        r += DWQB_Build_Check_Points();
        r += DWQB_Build_Plate_List();
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(Get_Computing_Section()->values[0]);
    }
    state.counters["heap_requests"] = benchmark::Counter(
        static_cast<double>(g_heap_requests - before), benchmark::Counter::kAvgIterations);
}

void BM_Outline_Analysis_IPE_300(benchmark::State& state) {
    Analyse(state, IPE_300);
}
void BM_Outline_Analysis_RHS_200x100x8(benchmark::State& state) {
    Analyse(state, RHS_200x100x8);
}

// The profile library of the generated tables, without a profile manager, as
// the program's first use of it leaves it: every analysis on the outline route.
void Open_Profile_Library() {
    setenv("DATA", EC3_GENERATED_DATA_DIR, 1);
    unsetenv("EXEC");
    Reset_Profile_Table_State();
    Reset_Profile_Manager_State();
    Reset_Profile_Library_State();
    Reset_Section_Setup_State();
    Init_Profile_Library(nullptr);
    Set_Section_Setup_Target(nullptr);
    Set_Section_Stress_Target(nullptr);
    DWQB_Reset_Section();
}

// Writes every profile's record in every variant; false when the file cannot be written.
bool Write_Table_Record(const char* path, const std::vector<std::string>& names) {
    FILE* f = std::fopen(path, "w");
    if (!f) return false;
    for (const std::string& n : names)
        for (const table_record::Variant& v : table_record::kVariants)
            std::fputs(table_record::Set_Up(n, v).c_str(), f);
    return std::fclose(f) == 0;
}

void Setup_Profiles(benchmark::State& state, char kind) {
    Open_Profile_Library();
    const std::vector<std::string> names = table_record::Table_Names(kind);
    if (names.empty()) {
        state.SkipWithError("the profile table's source cannot be read");
        return;
    }
    const char* path = std::getenv("EC3_THINWALL_TABLE_RECORD");
    if (path && kind == 0) {
        if (!Write_Table_Record(path, names)) {
            state.SkipWithError("the table record cannot be written");
            return;
        }
    }
    const table_record::Variant& program = table_record::kVariants[0];
    for (auto _ : state) {
        for (const std::string& n : names) {
            Invalidate_Cached_Section();
            Set_Section_Preset_Word(program.preset_word);
            Section_Descriptor d{};
            Init_Section_Descriptor(&d);
            Set_Section_Descriptor_Profile(&d, 5, 110, n.c_str());
            Computing_Section_Key key{};
            Descriptor_To_Section_Key(&d, 0.5, &key);
            benchmark::DoNotOptimize(
                Setup_Computing_Section_Plain(&key, nullptr, nullptr, 2, nullptr, nullptr));
        }
    }
    state.counters["profiles"] = static_cast<double>(names.size());
    state.counters["per_profile"] = benchmark::Counter(
        static_cast<double>(names.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Reset_Section_Setup_State();
    DWQB_Reset_Section();
}

void BM_Setup_Profile_Table(benchmark::State& state) {
    Setup_Profiles(state, 0);
}
void BM_Setup_I_And_H_Sections(benchmark::State& state) {
    Setup_Profiles(state, 'D');
}

} // namespace

BENCHMARK(BM_Outline_Analysis_IPE_300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Outline_Analysis_RHS_200x100x8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Setup_Profile_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Setup_I_And_H_Sections)->Unit(benchmark::kMillisecond);
