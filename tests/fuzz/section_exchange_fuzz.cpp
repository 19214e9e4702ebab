// libFuzzer target of the section-outline exchange's reader: any bytes (up to
// 4 KiB) as an exchange file, read and meshed by Import_Section_Object_File
// in refresh mode under small node and element limits, with no EXEC so that
// it stops before the section tool. Every run must answer one of the
// exchange's codes, never 0 (no tool ran), and leave neither Profil.net nor
// Profil.ref in TEMP nor a result file.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/run_mode.h"
#include "fuzz_file.h"
#include "meshtools/mesh_records.h"
#include "meshtools/section_exchange.h"
#include "profiles/profile_polygons.h"

namespace {
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}
bool Known(int rc) {
    switch (rc) {
    case 1:
    case 2:
    case 3:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 20:
    case 21:
    case 22:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 40:
    case 41: return true;
    default: return false;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    Frame_Set_Refresh_Mode(1);
    setenv("TEMP", Fuzz_Folder().c_str(), 1);
    setenv("DATA", Fuzz_Folder().c_str(), 1);
    unsetenv("EXEC");
    const char* path = Fuzz_File(data, size, "section.XPR");
    Reset_Section_Exchange_State();
    Mesh_Reset();
    Mesh_State().max_nodes = 2000;
    Mesh_State().max_elements = 10000;
    const int rc = Import_Section_Object_File(path);
    if (!Known(rc)) abort();
    if (Exists(Fuzz_Folder() + "/Profil.net") || Exists(Fuzz_Folder() + "/Profil.ref")) abort();
    if (Exists(Fuzz_Folder() + "/section.res")) abort();
    Free_Profile_Polygons();
    Mesh_Reset();
    return 0;
}
