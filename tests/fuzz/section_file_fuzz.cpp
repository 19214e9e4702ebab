// libFuzzer target of the section engine's text file: any bytes read as a
// section, which, when it reads, is written out again, dumped and freed.
// AddressSanitizer and LeakSanitizer watch every object a failing read must
// free and every reference the section's objects hold on each other.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "plastic/engine/section_dump.h"
#include "plastic/engine/section_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FILE* sink = fopen("/dev/null", "w");
    FILE*        f = size ? fmemopen(const_cast<uint8_t*>(data), size, "r") : tmpfile();
    if (!f) return 0;
    Querschnitt* q = Read_Querschnitt(f);
    fclose(f);
    if (q && sink) {
        Write_Querschnitt(sink, q);
        Dump_Querschnitt(sink, q);
    }
    Free_Querschnitt(q);
    return 0;
}
