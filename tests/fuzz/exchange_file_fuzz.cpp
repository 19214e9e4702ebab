// libFuzzer target of the exchange file of the cross-section program: any
// bytes as the file the program leaves, read into an imported section and
// converted into a profile's nodes, lines and stored values.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/base_path.h"
#include "fuzz_file.h"
#include "profiles/imported_sections.h"
#include "profiles/profil.h"
#include "profiles/profile_import.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The exchange file is the first four characters of the key's name
    // followed by "XPRT.TMP", beside the key.
    Set_Base_Path((Fuzz_Folder() + "/KEYA_01").c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_File(data, size, "KEYAXPRT.TMP");
    Imported_Section* s = New_Imported_Section();
    Read_Exchange_File(s);
    Import_Section_Add_Ref(s, 1);
    double value = 0;
    Find_Import_Value(s, "A   ", &value);
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    p.import = s;
    Import_ZTSECT_Section(&p, 0);
    Release_Profil(&p);
    Reset_Imported_Sections();
    return 0;
}
