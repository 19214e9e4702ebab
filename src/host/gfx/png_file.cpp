#include "host/gfx/png_file.h"

#include "host/services/file_ops.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// The largest picture read, as for BMP files.
constexpr png_uint_32 kPng_Max_Side = 32768;
constexpr uint64_t    kPng_Max_Pixels = 64ull * 1024 * 1024;

struct File_Closer {
    void operator()(FILE* f) const {
        if (f) fclose(f);
    }
};

} // namespace

int Write_Png_Rgb(const char* path, const uint32_t* pixels, int w, int h) {
    if (!path || !pixels || w <= 0 || h <= 0) return -1;
    std::unique_ptr<FILE, File_Closer> f(fopen(path, "wb"));
    if (!f) return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return -1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return -1;
    }
    std::vector<png_byte> row(static_cast<size_t>(w) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return -1;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = pixels + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            row[3 * x] = static_cast<png_byte>(src[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return 0;
}

int Read_Png_Rgb(const char* path, std::vector<uint32_t>& pixels, int& w, int& h) {
    std::unique_ptr<FILE, File_Closer> f(Host_Open_Regular_File(path));
    if (!f) return -1;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return -1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return -1;
    }
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return -1;
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // The header's size is the file's word: a picture of more pixels than
    // a screen could show is refused before anything is allocated for it.
    if (width == 0 || height == 0 || width > kPng_Max_Side || height > kPng_Max_Side ||
        static_cast<uint64_t>(width) * height > kPng_Max_Pixels) {
        png_destroy_read_struct(&png, &info, nullptr);
        return -1;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    int channels = png_get_channels(png, info);
    row.resize(png_get_rowbytes(png, info));
    pixels.assign(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < w; ++x) {
            const png_byte* p = &row[static_cast<size_t>(x) * channels];
            pixels[static_cast<size_t>(y) * w + x] =
                (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return 0;
}
