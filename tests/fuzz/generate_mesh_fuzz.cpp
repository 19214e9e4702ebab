// libFuzzer target of the mesh driver: any bytes (up to 2 KiB) as the mesh
// input file, meshed by Generate_Mesh in refresh mode under small node and
// element limits. A run that gives 0 must leave the file byte for byte as it
// was; one that gives 1 must have replaced it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run_mode.h"
#include "fuzz_file.h"
#include "meshtools/mesh_driver.h"
#include "meshtools/mesh_records.h"

namespace {
std::string Bytes_Of(const char* path) {
    std::string s;
    FILE*       f = fopen(path, "rb");
    if (!f) abort();
    char   buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    fclose(f);
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    Frame_Set_Refresh_Mode(1);
    const char* path = Fuzz_File(data, size, "mesh.dat");
    Mesh_Reset();
    Mesh_State().max_nodes = 2000;
    Mesh_State().max_elements = 10000;
    const int         rc = Generate_Mesh(path, 1.0, 0);
    const std::string after = Bytes_Of(path);
    const std::string before(reinterpret_cast<const char*>(data), size);
    if (rc == 0 && after != before) abort();
    if (rc == 1 && after.rfind("NODES ", 0) != 0) abort();
    Mesh_Reset();
    return 0;
}
