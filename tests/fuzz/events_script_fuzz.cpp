// libFuzzer target of the event-script reader of the headless screen: any
// bytes as a script file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_file.h"
#include "host/gfx/events_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Script_Item> items;
    std::string              why;
    Read_Event_Script(Fuzz_File(data, size, "script.txt"), items, &why);
    return 0;
}
