// libFuzzer target of the PNG reader: any bytes as a PNG file. The checksum
// of every whole chunk is put right before the file is written, so that a
// mutated header or palette reaches the reader instead of the CRC check.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_file.h"
#include "host/gfx/png_file.h"

namespace {

uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

uint32_t Get_BE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// After the 8-byte signature: length, type, data, CRC over type and data.
void Fix_Chunk_Crcs(std::vector<uint8_t>& d) {
    size_t at = 8;
    while (at + 12 <= d.size()) {
        const uint32_t length = Get_BE32(&d[at]);
        if (length > d.size() - at - 12) break;
        const uint32_t crc = Crc32(&d[at + 4], 4 + static_cast<size_t>(length));
        uint8_t*       out = &d[at + 8 + length];
        for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + static_cast<size_t>(length);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    Fix_Chunk_Crcs(bytes);
    std::vector<uint32_t> pixels;
    int                   w = 0, h = 0;
    if (Read_Png_Rgb(Fuzz_File(bytes.data(), bytes.size(), "picture.png"), pixels, w, h) == 0 &&
        pixels.size() != static_cast<size_t>(w) * h)
        __builtin_trap();
    return 0;
}
