// libFuzzer target of the annex files: any bytes as a set file (.NAD) read
// over the built-in defaults, and as the legacy annex list converted into
// user sets (the writer counts them and keeps nothing).

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "nad/nad_file.h"
#include "nad/nad_set.h"

namespace {
int Count_Set(int, const NAD_Set*) {
    return 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int pass = 0; pass < 2; ++pass) {
        FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "r") : tmpfile();
        if (!f) return 0;
        if (pass == 0) {
            NAD_Set set;
            NAD_Set_Reset_Defaults(&set);
            NAD_File_Read(f, &set);
        } else {
            NAD_Convert_Legacy_List(f, Count_Set);
        }
        fclose(f);
    }
    NAD_Reset_State();
    return 0;
}
