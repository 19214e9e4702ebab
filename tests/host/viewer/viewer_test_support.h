// Helpers of the viewer tests: running the poppler tools on a PDF, reading
// the PDF's outline titles, and looking at PNG pages pixel by pixel.
#pragma once

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/scratch.h"

extern char** environ;

// Runs a program found along PATH with its standard output into out_file
// (none: discarded); its exit status, or -1 when it cannot be started.
inline int Run_Tool(std::vector<std::string> args, const std::string& out_file = "/dev/null") {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t     pid = 0;
    const int e = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (e != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The text of a PDF as pdftotext gives it (UTF-8).
inline std::string Pdf_Text(const std::string& pdf_path, bool layout = false) {
    const std::string        out = pdf_path + ".txt";
    std::vector<std::string> args = {"pdftotext", "-enc", "UTF-8"};
    if (layout) args.push_back("-layout");
    args.push_back(pdf_path);
    args.push_back(out);
    if (Run_Tool(args) != 0) return "(pdftotext failed)";
    return Read_File(out);
}

// A word of a PDF page and its box in points from the page's top left corner,
// as pdftotext -bbox gives it.
struct Pdf_Word {
    int         page; // from 1
    double      x_min, y_min, x_max, y_max;
    std::string text; // UTF-8
};

// The words of a PDF, page by page in reading order.
inline std::vector<Pdf_Word> Pdf_Words(const std::string& pdf_path) {
    std::vector<Pdf_Word> words;
    const std::string     out = pdf_path + ".html";
    if (Run_Tool({"pdftotext", "-bbox", "-enc", "UTF-8", pdf_path, out}) != 0) return words;
    const std::string html = Read_File(out);
    auto              attribute = [&](size_t at, const char* name) {
        const size_t a = html.find(std::string(name) + "=\"", at) + strlen(name) + 2;
        return std::stod(html.substr(a, html.find('"', a) - a));
    };
    int page = 0;
    for (size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
        if (html.compare(at, 6, "<page ") == 0) ++page;
        if (html.compare(at, 6, "<word ") != 0) continue;
        const size_t begin = html.find('>', at) + 1;
        std::string  text = html.substr(begin, html.find("</word>", begin) - begin);
        for (auto [entity, c] : {std::pair{"&lt;", "<"},
                                 {"&gt;", ">"},
                                 {"&quot;", "\""},
                                 {"&apos;", "'"},
                                 {"&amp;", "&"}})
            for (size_t e; (e = text.find(entity)) != std::string::npos;)
                text.replace(e, strlen(entity), c);
        words.push_back({page, attribute(at, "xMin"), attribute(at, "yMin"), attribute(at, "xMax"),
                         attribute(at, "yMax"), text});
    }
    return words;
}

// The titles of the outline entries of a PDF written by cairo, in the order
// of the file, as UTF-8.
inline std::vector<std::string> Pdf_Outline_Titles(const std::string& pdf) {
    std::vector<std::string> titles;
    size_t                   at = 0;
    while ((at = pdf.find("/Title ", at)) != std::string::npos) {
        at += 7;
        std::string title;
        if (pdf[at] == '<') {
            const size_t          end = pdf.find('>', at);
            std::string           hex = pdf.substr(at + 1, end - at - 1);
            std::vector<unsigned> units;
            for (size_t i = 0; i + 3 < hex.size(); i += 4)
                units.push_back(static_cast<unsigned>(std::stoul(hex.substr(i, 4), nullptr, 16)));
            size_t i = units.size() > 0 && units[0] == 0xFEFF ? 1 : 0;
            for (; i < units.size(); ++i) {
                char32_t c = units[i];
                if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size())
                    c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
                if (c < 0x80) {
                    title += static_cast<char>(c);
                } else if (c < 0x800) {
                    title += static_cast<char>(0xC0 | (c >> 6));
                    title += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    title += static_cast<char>(0xE0 | (c >> 12));
                    title += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    title += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
        } else if (pdf[at] == '(') {
            const size_t end = pdf.find(')', at);
            title = pdf.substr(at + 1, end - at - 1);
        }
        // Outline entries name their parent; the information dictionary's title does not.
        const size_t end = pdf.find(">>", at);
        if (pdf.find("/Parent", at) > end) continue;
        titles.push_back(title);
    }
    return titles;
}

// A PNG page held in memory.
class Png_Page {
public:
    explicit Png_Page(const std::string& bytes) {
        struct Reader {
            const std::string* data;
            size_t             at;
        } reader{&bytes, 0};
        image_ = cairo_image_surface_create_from_png_stream(
            [](void* closure, unsigned char* out, unsigned int n) {
                auto* r = static_cast<Reader*>(closure);
                if (r->data->size() - r->at < n) return CAIRO_STATUS_READ_ERROR;
                memcpy(out, r->data->data() + r->at, n);
                r->at += n;
                return CAIRO_STATUS_SUCCESS;
            },
            &reader);
        cairo_surface_flush(image_);
    }
    ~Png_Page() { cairo_surface_destroy(image_); }
    Png_Page(const Png_Page&) = delete;
    Png_Page& operator=(const Png_Page&) = delete;

    bool Ok() const { return cairo_surface_status(image_) == CAIRO_STATUS_SUCCESS; }
    int  Width() const { return cairo_image_surface_get_width(image_); }
    int  Height() const { return cairo_image_surface_get_height(image_); }
    // Darkness 0 (white) to 1 (black) of a pixel: the mean of its channels.
    double Dark(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(image_) +
                                   static_cast<size_t>(y) * cairo_image_surface_get_stride(image_);
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        const double   r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return 1.0 - (r + g + b) / (3 * 255.0);
    }
    // The dark length along a row (y fixed) or a column (x fixed), in pixels
    // with the partly covered end pixels counted by their darkness: the
    // longest run of pixels darker than the threshold, plus the fractions of
    // its two neighbours.
    double Run_Length(bool along_row, int fixed, double threshold = 0.5) const {
        const int n = along_row ? Width() : Height();
        int       best_start = 0, best_len = 0;
        for (int i = 0; i < n;) {
            if (Dark_At(along_row, fixed, i) <= threshold) {
                ++i;
                continue;
            }
            int j = i;
            while (j < n && Dark_At(along_row, fixed, j) > threshold) ++j;
            if (j - i > best_len) {
                best_len = j - i;
                best_start = i;
            }
            i = j;
        }
        if (best_len == 0) return 0;
        double len = 0;
        for (int i = best_start; i < best_start + best_len; ++i)
            len += Dark_At(along_row, fixed, i);
        if (best_start > 0) len += Dark_At(along_row, fixed, best_start - 1);
        if (best_start + best_len < n) len += Dark_At(along_row, fixed, best_start + best_len);
        return len;
    }
    // The number of pixels of that longest run (for shaded areas).
    int Run_Pixels(bool along_row, int fixed, double threshold) const {
        const int n = along_row ? Width() : Height();
        int       best = 0;
        for (int i = 0; i < n;) {
            int j = i;
            while (j < n && Dark_At(along_row, fixed, j) > threshold) ++j;
            best = std::max(best, j - i);
            i = j + 1;
        }
        return best;
    }
    double Dark_At(bool along_row, int fixed, int i) const {
        return along_row ? Dark(i, fixed) : Dark(fixed, i);
    }

private:
    cairo_surface_t* image_;
};
