// libFuzzer target of the conversion of the section tool's answer: any bytes
// (up to 16 KiB) as TEMP/Profil.ref, turned into the result file by
// Profil_Ref_To_Res with valid section values. It must answer 0 with a
// result file, or 40 without one; Profil.ref is gone afterwards.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_file.h"
#include "meshtools/section_exchange.h"

namespace {
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setenv("TEMP", Fuzz_Folder().c_str(), 1);
    Fuzz_File(data, size, "Profil.ref");
    const std::string result = Fuzz_Folder() + "/answer.res";
    remove(result.c_str());
    Reset_Section_Exchange_State();
    Outline_Section_Values& v = Outline_Values();
    v.valid = 1;
    v.I11 = 2.5e3;
    v.I22 = 1.5e3;
    v.EY = 10;
    v.EZ = -5;
    v.sin_a = 0.6;
    v.cos_a = 0.8;
    const int rc = Profil_Ref_To_Res((Fuzz_Folder() + "/answer.XPR").c_str());
    if (rc == 0 && !Exists(result)) abort();
    if (rc == 40 && Exists(result)) abort();
    if (rc != 0 && rc != 40) abort();
    if (Exists(Fuzz_Folder() + "/Profil.ref")) abort();
    remove(result.c_str());
    return 0;
}
