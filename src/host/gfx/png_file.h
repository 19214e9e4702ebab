// PNG files of the host layer (screenshots of the framebuffer).
#pragma once

#include <cstdint>
#include <vector>

// Writes w x h pixels 0x00RRGGBB as an 8-bit RGB PNG; 0, or -1 when the file
// cannot be written.
int Write_Png_Rgb(const char* path, const uint32_t* pixels, int w, int h);

// Reads an 8-bit RGB or RGBA PNG into 0x00RRGGBB pixels; 0, or -1 (also for a
// picture wider or higher than 32768 pixels or of more than 64 Mi pixels).
int Read_Png_Rgb(const char* path, std::vector<uint32_t>& pixels, int& w, int& h);
