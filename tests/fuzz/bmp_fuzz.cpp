// libFuzzer target of the BMP reader: any bytes as a picture file (a button
// strip, a flag picture, a picture of a printout).

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_file.h"
#include "host/gfx/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Host_Image  image;
    std::string why;
    if (Read_Bmp(Fuzz_File(data, size, "picture.bmp"), image, &why) == 0 &&
        image.pixels.size() != static_cast<size_t>(image.w) * image.h)
        __builtin_trap();
    return 0;
}
