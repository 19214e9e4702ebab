// libFuzzer target of the viewer's reader of ZOZ documents: any bytes as a
// printout.

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/viewer/zoz_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Zoz_Document doc;
    Zoz_Message  error;
    Zoz_Read_Document(std::string(reinterpret_cast<const char*>(data), size), doc, error);
    return 0;
}
