#include "host/gfx/bitmap.h"

#include "host/gfx/raster.h"
#include "host/gfx/screen.h"
#include "host/services/file_ops.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace {

uint32_t U16(const std::vector<unsigned char>& d, size_t at) {
    return d[at] | (d[at + 1] << 8);
}
uint32_t U32(const std::vector<unsigned char>& d, size_t at) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// Scales a masked channel to 8 bits.
uint32_t Channel(uint32_t v, uint32_t mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    uint32_t max = mask >> shift;
    return ((v & mask) >> shift) * 255u / max;
}

bool Is_Dir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool Is_File(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Finds the relative path (components split at '/') under dir, each
// component matched case-blind; empty when there is none.
std::string Find_Case_Blind(const std::string& dir, const std::vector<std::string>& parts) {
    std::string at = dir.empty() ? "/" : dir;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string        base = at.back() == '/' ? at : at + "/";
        std::string        exact = base + part;
        bool               last = i + 1 == parts.size();
        if (last ? Is_File(exact) : Is_Dir(exact)) {
            at = exact;
            continue;
        }
        DIR* d = opendir(at.c_str());
        if (!d) return std::string();
        std::string found;
        while (dirent* e = readdir(d)) {
            if (strcasecmp(e->d_name, part.c_str()) == 0) {
                std::string cand = base + e->d_name;
                if (last ? Is_File(cand) : Is_Dir(cand)) {
                    found = cand;
                    break;
                }
            }
        }
        closedir(d);
        if (found.empty()) return std::string();
        at = found;
    }
    return at;
}

struct Picture_Cache {
    std::map<std::string, Host_Image> images; // by resolved path
    std::set<std::string>             told;   // names already reported
    std::set<int>                     modes_told;
};

Picture_Cache& Cache() {
    static Picture_Cache c;
    return c;
}

const Host_Image* Picture(const char* name) {
    Picture_Cache& c = Cache();
    std::string    path = Resolve_Picture_Path(name);
    std::string    key = name ? name : "";
    if (path.empty()) {
        if (c.told.insert(key).second)
            fprintf(stderr, "picture %s: not found (private folder, DATA, EXEC/bitmaps)\n",
                    key.c_str());
        return nullptr;
    }
    auto it = c.images.find(path);
    if (it != c.images.end()) return it->second.w > 0 ? &it->second : nullptr;
    Host_Image  img;
    std::string why;
    if (Read_Bmp(path.c_str(), img, &why) != 0) {
        if (c.told.insert(key).second)
            fprintf(stderr, "picture %s: %s\n", path.c_str(), why.c_str());
        img = Host_Image();
    }
    Host_Image& kept = c.images[path] = std::move(img);
    return kept.w > 0 ? &kept : nullptr;
}

} // namespace

int Read_Bmp(const char* path, Host_Image& image, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return -1;
    };
    FILE* f = Host_Open_Regular_File(path);
    if (!f) return fail("cannot be opened");
    std::vector<unsigned char> d;
    unsigned char              buf[65536];
    size_t                     n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        d.insert(d.end(), buf, buf + n);
        if (d.size() > (size_t(1) << 30)) break;
    }
    fclose(f);
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return fail("not a BMP file");
    uint32_t off = U32(d, 10), hs = U32(d, 14);
    long     w = 0, h = 0;
    uint32_t bpp = 0, comp = 0, used = 0;
    size_t   pal_entry = 4;
    if (hs == 12) {
        w = static_cast<int16_t>(U16(d, 18));
        h = static_cast<int16_t>(U16(d, 20));
        bpp = U16(d, 24);
        pal_entry = 3;
    } else if (hs >= 40 && hs <= d.size() - 14) { // 14 + hs would wrap in 32 bits
        w = static_cast<int32_t>(U32(d, 18));
        h = static_cast<int32_t>(U32(d, 22));
        bpp = U16(d, 28);
        comp = U32(d, 30);
        used = U32(d, 46);
    } else {
        return fail("unknown BMP header");
    }
    bool top_down = h < 0;
    if (top_down) h = -h;
    if (w <= 0 || h <= 0 || w > 32768 || h > 32768 || w * h > 64L * 1024 * 1024)
        return fail("unsupported picture size");
    uint32_t masks[3] = {0, 0, 0};
    if (comp == 3 || comp == 6) {
        if (bpp != 16 && bpp != 32) return fail("bit fields need 16 or 32 bits a pixel");
        // Right after a 40-byte header, or at the same place inside a larger one.
        size_t at = 54;
        if (d.size() < at + 12) return fail("truncated BMP file");
        masks[0] = U32(d, at);
        masks[1] = U32(d, at + 4);
        masks[2] = U32(d, at + 8);
    } else if (comp != 0) {
        return fail("compressed BMP files are not supported");
    } else if (bpp == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    } else if (bpp == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0x00FF00;
        masks[2] = 0x0000FF;
    }
    std::vector<uint32_t> palette;
    if (bpp <= 8) {
        if (bpp != 1 && bpp != 4 && bpp != 8) return fail("unsupported bits per pixel");
        size_t count = used ? used : (size_t(1) << bpp);
        if (count > 256) return fail("palette too large");
        size_t at = 14 + static_cast<size_t>(hs);
        if (d.size() < at + count * pal_entry) return fail("truncated palette");
        for (size_t i = 0; i < count; ++i) {
            const unsigned char* p = &d[at + i * pal_entry];
            palette.push_back((static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0]);
        }
    } else if (bpp != 16 && bpp != 24 && bpp != 32) {
        return fail("unsupported bits per pixel");
    }
    size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    if (off > d.size() || d.size() - off < stride * static_cast<size_t>(h))
        return fail("truncated pixel data");
    image.w = static_cast<int>(w);
    image.h = static_cast<int>(h);
    image.pixels.assign(static_cast<size_t>(w) * h, 0);
    for (long y = 0; y < h; ++y) {
        const unsigned char* row = &d[off + stride * static_cast<size_t>(top_down ? y : h - 1 - y)];
        uint32_t*            out = &image.pixels[static_cast<size_t>(y) * w];
        for (long x = 0; x < w; ++x) {
            uint32_t c = 0;
            switch (bpp) {
            case 1:
            case 4:
            case 8: {
                size_t   bit = static_cast<size_t>(x) * bpp;
                uint32_t v = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                c = v < palette.size() ? palette[v] : 0;
                break;
            }
            case 16:
            case 32: {
                uint32_t v = bpp == 16
                                 ? (row[2 * x] | (row[2 * x + 1] << 8))
                                 : (row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16) |
                                    (static_cast<uint32_t>(row[4 * x + 3]) << 24));
                c = (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) |
                    Channel(v, masks[2]);
                break;
            }
            default: // 24
                c = (static_cast<uint32_t>(row[3 * x + 2]) << 16) | (row[3 * x + 1] << 8) |
                    row[3 * x];
            }
            out[x] = c;
        }
    }
    return 0;
}

std::string Resolve_Picture_Path(const char* name) {
    if (!name || !*name) return std::string();
    std::string n(name);
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n.size() >= 2 && n[1] == ':' && isalpha(static_cast<unsigned char>(n[0]))) n.erase(0, 2);
    std::vector<std::string> parts;
    size_t                   at = 0;
    while (at <= n.size()) {
        size_t next = n.find('/', at);
        if (next == std::string::npos) next = n.size();
        std::string part = n.substr(at, next - at);
        if (!part.empty() && part != ".") parts.push_back(part);
        at = next + 1;
    }
    if (parts.empty()) return std::string();
    if (n[0] == '/') {
        std::string p = Find_Case_Blind("/", parts);
        if (!p.empty()) return p;
    }
    const char* folders[3] = {getenv("EC3_PRIVAT_DATAPATH"), getenv("DATA"), getenv("EXEC")};
    for (int i = 0; i < 3; ++i) {
        if (!folders[i] || !*folders[i]) continue;
        std::string dir = folders[i];
        std::replace(dir.begin(), dir.end(), '\\', '/');
        if (i == 2) dir += "/bitmaps";
        std::string p = Find_Case_Blind(dir, parts);
        if (!p.empty()) return p;
    }
    return std::string();
}

int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1,
                                int dy1, int dx2, int dy2, int mode, int, int r, int g, int b) {
    const Host_Image* img = Picture(file);
    if (!img) return -1;
    if (mode != 201 && mode != 0 && mode != 210 && Cache().modes_told.insert(mode).second)
        fprintf(stderr, "picture %s: drawing mode %d is drawn as 201\n", file, mode);
    if (sx1 < 0) sx1 = 0;
    if (sy1 < 0) sy1 = 0;
    if (sx2 < 0 || sx2 >= img->w) sx2 = img->w - 1;
    if (sy2 < 0 || sy2 >= img->h) sy2 = img->h - 1;
    if (dx2 < dx1) std::swap(dx1, dx2);
    if (dy2 < dy1) std::swap(dy1, dy2);
    if (sx2 < sx1 || sy2 < sy1 || !Screen_Pixels()) return 0;
    long     cw = std::min<long>(sx2 - sx1 + 1, static_cast<long>(dx2) - dx1 + 1);
    long     ch = std::min<long>(sy2 - sy1 + 1, static_cast<long>(dy2) - dy1 + 1);
    bool     keyed = r >= 0 && g >= 0 && b >= 0;
    uint32_t key = (static_cast<uint32_t>(std::min(r, 255)) << 16) |
                   (static_cast<uint32_t>(std::min(g, 255)) << 8) | std::min(b, 255);
    for (long j = 0; j < ch; ++j) {
        for (long i = 0; i < cw; ++i) {
            uint32_t c = img->At(sx1 + static_cast<int>(i), sy1 + static_cast<int>(j));
            if (keyed && c == key) continue;
            Raster_Copy(dx1 + static_cast<int>(i), dy1 + static_cast<int>(j), c);
        }
    }
    return 0;
}

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int p, int r,
                         int g, int b) {
    return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x1, y1, x2, y2, mode, p, r, g, b);
}

int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
    return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, -1, -1, -1);
}

void Picture_Cache_Clear() {
    Picture_Cache& c = Cache();
    c.images.clear();
    c.told.clear();
}
