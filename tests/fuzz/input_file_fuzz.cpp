// libFuzzer target of the input-file reader: any bytes as the position's
// input file (or as an exchange file from another position), read into a
// connection record with the annex selection behind it, the record written
// out again and released. AddressSanitizer and LeakSanitizer watch every
// read, every write and every block the record owns.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/run_mode.h"
#include "model/weld_component.h"
#include "nad/nad_legacy_list.h"
#include "nad/nad_set.h"
#include "position/input_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The literals must be the CP850 bytes of the program's own build.
    if (strcmp(Weld_Type_Name(WELD_TYPE_PLUG), "Lochschwei\xE1ung") != 0) {
        fprintf(stderr, "input_file_fuzz: the literals are not CP850\n");
        abort();
    }
    // No message boxes: the refresh road's reader.
    Frame_Set_Refresh_Mode(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FILE* sink = fopen("/dev/null", "w");
    FILE*        f = size ? fmemopen(const_cast<uint8_t*>(data), size, "r") : tmpfile();
    if (!f) return 0;
    Weld_Component r{};
    Read_Weld_Component(f, &r);
    Read_Annex_Selection(f);
    fclose(f);
    if (sink) Write_Weld_Component(sink, &r);
    Release_Weld_Component(&r);
    // Every input starts from the annex state of the program's start.
    NAD_Legacy_Reset();
    NAD_Reset_State();
    return 0;
}
