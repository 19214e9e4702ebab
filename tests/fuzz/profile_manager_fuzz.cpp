// libFuzzer target of the profile manager's database DATA/ProfilData.bin
// (200-byte records): the first byte of an input gives the length (0-39) of
// the profile name that follows it, the rest is the database, searched for
// that name.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_file.h"
#include "profiles/profile_manager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("DATA", Fuzz_Folder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t n = size ? std::min<size_t>(data[0] % 40, size - 1) : 0;
    std::string  name(reinterpret_cast<const char*>(data) + (size ? 1 : 0), n);
    const size_t at = size ? 1 + n : 0;
    Fuzz_File(data + at, size - at, "ProfilData.bin");
    Reset_Profile_Manager_State();
    Load_Profile_Manager_Record(name.c_str());
    Find_Profile_Manager_Record(name.c_str());
    Reset_Profile_Manager_State();
    return 0;
}
