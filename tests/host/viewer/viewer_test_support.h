// Helpers of the viewer tests: running the poppler tools on a PDF, reading
// the PDF's outline, and looking at PNG pages pixel by pixel.
#pragma once

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// qpdf's headers without its old smart pointer, which nothing here uses.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <algorithm>
#include <cstring>
#include <map>
#include <ostream>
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

// The text of a PDF as pdftotext gives it (UTF-8), with option (or none).
inline std::string Pdf_Text_With(const std::string& pdf_path, const char* option) {
    const std::string        out = pdf_path + ".txt";
    std::vector<std::string> args = {"pdftotext", "-enc", "UTF-8"};
    if (option) args.push_back(option);
    args.push_back(pdf_path);
    args.push_back(out);
    if (Run_Tool(args) != 0) return "(pdftotext failed)";
    return Read_File(out);
}

// The text of a PDF as pdftotext gives it, laid out in columns when asked.
inline std::string Pdf_Text(const std::string& pdf_path, bool layout = false) {
    return Pdf_Text_With(pdf_path, layout ? "-layout" : nullptr);
}

// The text of a PDF in the order it is written in (pdftotext -raw).
inline std::string Pdf_Raw_Text(const std::string& pdf_path) {
    return Pdf_Text_With(pdf_path, "-raw");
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

// An entry of a PDF's outline as qpdf reads it.
struct Pdf_Bookmark {
    int         depth = 0; // 0 for a top-level entry
    std::string title;     // UTF-8
    int         page = 0;  // of its destination, from 1; 0 for none
    double      y = 0;     // of its destination, points up from the page's foot
    int         count = 0; // entries shown below it, negative when it is closed
    bool        operator==(const Pdf_Bookmark&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Pdf_Bookmark& b) {
    return o << b.depth << " \"" << b.title << "\" page " << b.page << " y " << b.y << " count "
             << b.count;
}

// The entries of a PDF's outline, each before those below it; none for a
// file that cannot be read.
inline std::vector<Pdf_Bookmark> Pdf_Outline(const std::string& pdf) {
    std::vector<Pdf_Bookmark> out;
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("PDF", pdf.data(), pdf.size());
        std::map<QPDFObjGen, int> number;
        for (QPDFObjectHandle page : q.getAllPages())
            number.emplace(page.getObjGen(), static_cast<int>(number.size()) + 1);
        QPDFOutlineDocumentHelper outline(q);
        auto walk = [&](auto& self, std::vector<QPDFOutlineObjectHelper> items, int depth) -> void {
            for (QPDFOutlineObjectHelper& item : items) {
                Pdf_Bookmark     b{depth, item.getTitle(), 0, 0, item.getCount()};
                QPDFObjectHandle dest = item.getDest();
                if (dest.isArray() && dest.getArrayNItems() >= 4) {
                    const auto page = number.find(dest.getArrayItem(0).getObjGen());
                    if (page != number.end()) b.page = page->second;
                    if (dest.getArrayItem(3).isNumber())
                        b.y = dest.getArrayItem(3).getNumericValue();
                }
                out.push_back(b);
                self(self, item.getKids(), depth + 1);
            }
        };
        walk(walk, outline.getTopLevelOutlines(), 0);
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

// The titles of a PDF's outline entries, each before those below it.
inline std::vector<std::string> Pdf_Outline_Titles(const std::string& pdf) {
    std::vector<std::string> titles;
    for (const Pdf_Bookmark& b : Pdf_Outline(pdf)) titles.push_back(b.title);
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
