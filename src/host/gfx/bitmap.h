// Pictures of the host screen: BMP files drawn 1:1 (never scaled), cut to
// the source and destination rectangles and the viewport, with one RGB drawn
// transparent. Rectangles are inclusive corners. Names are the system's own
// ("Buttons.bmp", "NAD\EuroFlags.bmp"): '\' is a folder separator, a drive
// ("C:") is dropped, letter case does not matter, and a relative name is
// looked for in the private data folder (EC3_PRIVAT_DATAPATH), in DATA and
// in EXEC/bitmaps, in that order. Decoded pictures are kept for the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded picture, 0x00RRGGBB, the top row first.
struct Host_Image {
    int                   w = 0, h = 0;
    std::vector<uint32_t> pixels;
    uint32_t              At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

// Decodes a BMP file of 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed or
// with bit fields, bottom-up or top-down; 0, or -1 with the reason in error.
int Read_Bmp(const char* path, Host_Image& image, std::string* error);

// The file a picture name stands for, empty when there is none.
std::string Resolve_Picture_Path(const char* name);

// Copies the source rectangle (sx1, sy1)-(sx2, sy2) of the picture to
// (dx1, dy1), cut to the destination rectangle (dx1, dy1)-(dx2, dy2). A
// negative source corner means the picture's edge (0 for the first corner,
// the last pixel for the second). When r, g and b are all 0 or more, pixels
// of that colour are not drawn. mode 201 is the normal case (0 and 210 draw
// the same); p is not used. Returns 0, or -1 when the picture cannot be read
// (said once per name on standard error).
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1,
                                int dy1, int dx2, int dy2, int mode, int p, int r, int g, int b);

// The whole picture at (x1, y1), cut to the rectangle, with r, g, b
// transparent as above.
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int p, int r,
                         int g, int b);

// The whole picture at (x1, y1), cut to the rectangle, opaque.
int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);

// Ours: forgets the decoded pictures (tests that rewrite a file).
void Picture_Cache_Clear();
