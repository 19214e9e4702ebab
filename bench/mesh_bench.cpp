// Time of one mesh run of Generate_Mesh in refresh mode: a 100 x 100 square
// meshed to about 10,000 triangles, and the same square with a circular hole
// of radius 25, each written as a mesh input file and meshed over it. The
// counters give the triangles and nodes of the last run.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run_mode.h"
#include "meshtools/mesh_driver.h"

namespace {

const char* kSquare = "POINTS 4\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n"
                      "LINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
                      "AREAS 1\n1 4 0 0 0 0\n0 0 1 0 2 0 3 0\n";
const char* kSquareWithHole = "POINTS 6\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 75 50\n6 25 50\n"
                              "LINES 6\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
                              "5 4 5 -0.5\n6 5 4 -0.5\n"
                              "AREAS 1\n1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n2 4 1 5 1\n";

// The counts of the mesh file's two section heads.
void Count_Mesh(const std::string& path, int* nodes, int* elements) {
    FILE* f = fopen(path.c_str(), "r");
    *nodes = *elements = 0;
    if (f == nullptr) return;
    if (fscanf(f, " NODES %d", nodes) == 1) {
        double x, y;
        int    n;
        for (int i = 0; i < *nodes; ++i)
            if (fscanf(f, "%d %lf %lf", &n, &x, &y) != 3) break;
        if (fscanf(f, " ELEMENTS %d", elements) != 1) *elements = 0;
    }
    fclose(f);
}

void Mesh_Run(benchmark::State& state, const char* input, double factor) {
    Frame_Set_Refresh_Mode(1);
    char folder[] = "/tmp/mesh_bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(folder) + "/mesh.dat";
    int               ok = 1;
    for (auto _ : state) {
        state.PauseTiming();
        FILE* f = fopen(path.c_str(), "w");
        fputs(input, f);
        fclose(f);
        state.ResumeTiming();
        ok &= Generate_Mesh(path.c_str(), factor, 0);
    }
    int nodes = 0, elements = 0;
    Count_Mesh(path, &nodes, &elements);
    state.counters["triangles"] = elements;
    state.counters["nodes"] = nodes;
    if (!ok) state.SkipWithError("Generate_Mesh failed");
    remove(path.c_str());
    rmdir(folder);
}

void BM_Square(benchmark::State& state) {
    Mesh_Run(state, kSquare, 4.65);
}
void BM_Square_With_Hole(benchmark::State& state) {
    Mesh_Run(state, kSquareWithHole, 4.65);
}

} // namespace

BENCHMARK(BM_Square)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Square_With_Hole)->Unit(benchmark::kMillisecond);
