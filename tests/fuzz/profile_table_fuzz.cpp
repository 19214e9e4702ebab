// libFuzzer target of the profile table DATA/PROFIL (160-byte records): the
// first byte of an input gives the length (0-15) of the profile name that
// follows it, the rest is the table. The name is looked up, the name lists
// of the rolled families are read and a round tube is named from the table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_file.h"
#include "profiles/profile_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("DATA", Fuzz_Folder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t n = size ? std::min<size_t>(data[0] % 16, size - 1) : 0;
    std::string  name(reinterpret_cast<const char*>(data) + (size ? 1 : 0), n);
    const size_t at = size ? 1 + n : 0;
    Fuzz_File(data + at, size - at, "PROFIL");
    Reset_Profile_Table_State();
    float values[kProfil_Values];
    char  tag[5];
    Lookup_Profile(name.c_str(), values, tag);
    FILE* f = fopen((Fuzz_Folder() + "/PROFIL").c_str(), "rb");
    if (f) {
        Search_Profile_File(name.data(), f, Profile_Table_Record_Count(f), values, tag);
        fclose(f);
    }
    for (int family = 1; family <= 4; ++family) Rolled_Name_Count(family);
    char tube[kProfil_Name_Size + 8];
    Round_Tube_Name(0, 0, tube);
    return 0;
}
