// Writes small BMP files for the picture tests, byte by byte as the format
// lays them out (independent of the reader under test).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// pixels: w x h, 0x00RRGGBB, top row first. bpp 24 or 32 (32: top-down when
// top_down), or 8 with a palette built from the colours (at most 256).
inline bool Write_Test_Bmp(const std::string& path, int w, int h, const std::vector<uint32_t>& px,
                           int bpp = 24, bool top_down = false) {
    std::vector<uint32_t> palette;
    if (bpp == 8) {
        for (uint32_t c : px) {
            bool known = false;
            for (uint32_t p : palette) known = known || p == c;
            if (!known) palette.push_back(c);
        }
        if (palette.size() > 256) return false;
    }
    size_t                     stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    size_t                     pal_bytes = palette.size() * 4;
    size_t                     off = 14 + 40 + pal_bytes;
    size_t                     size = off + stride * h;
    std::vector<unsigned char> d(size, 0);
    auto                       put16 = [&](size_t at, uint32_t v) {
        d[at] = v & 0xFF;
        d[at + 1] = (v >> 8) & 0xFF;
    };
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) d[at + i] = (v >> (8 * i)) & 0xFF;
    };
    d[0] = 'B';
    d[1] = 'M';
    put32(2, static_cast<uint32_t>(size));
    put32(10, static_cast<uint32_t>(off));
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(top_down ? -h : h));
    put16(26, 1);
    put16(28, static_cast<uint32_t>(bpp));
    put32(46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) put32(54 + 4 * i, palette[i]);
    for (int y = 0; y < h; ++y) {
        int    src_row = top_down ? y : h - 1 - y;
        size_t at = off + stride * y;
        for (int x = 0; x < w; ++x) {
            uint32_t c = px[static_cast<size_t>(src_row) * w + x];
            if (bpp == 8) {
                size_t k = 0;
                while (palette[k] != c) ++k;
                d[at + x] = static_cast<unsigned char>(k);
            } else {
                size_t p = at + static_cast<size_t>(x) * (bpp / 8);
                d[p] = c & 0xFF;
                d[p + 1] = (c >> 8) & 0xFF;
                d[p + 2] = (c >> 16) & 0xFF;
            }
        }
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(d.data(), 1, d.size(), f) == d.size();
    fclose(f);
    return ok;
}
