// libFuzzer target of the PNG reader: any bytes as a PNG file.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_file.h"
#include "host/gfx/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint32_t> pixels;
    int                   w = 0, h = 0;
    if (Read_Png_Rgb(Fuzz_File(data, size, "picture.png"), pixels, w, h) == 0 &&
        pixels.size() != static_cast<size_t>(w) * h)
        __builtin_trap();
    return 0;
}
