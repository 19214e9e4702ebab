// Joining PDF files that cairo wrote into one: the parts' pages take the
// places of the whole file's stand-ins, so that the joined file shows the
// pages, the text and the outline of the file cairo writes in one go; files
// that are not such parts are refused.

#include "host/viewer/pdf_join.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/viewer/viewer_test_support.h"

namespace {

// UTF-8 text: the sources' plain strings are in the program's code page.
std::string U8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

cairo_status_t To_File(void* closure, const unsigned char* data, unsigned int n) {
    return fwrite(data, 1, n, static_cast<FILE*>(closure)) == n ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

struct File_Closer {
    void operator()(FILE* f) const { fclose(f); }
};
using File = std::unique_ptr<FILE, File_Closer>;

struct Bookmark {
    int         parent; // index of an earlier entry, -1 for a top-level one
    std::string title;  // UTF-8
    int         page;   // from 1
    int         y;      // points from the page's top
    bool        open;
};

// A PDF of one page per name, each showing its name and a coloured box (an
// empty name: a blank page), and the outline, into a new unnamed file.
File Cairo_Pdf(const std::vector<std::string>& names, const std::vector<Bookmark>& outline = {}) {
    File             f(tmpfile());
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(To_File, f.get(), 595.28, 841.89);
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, "Stuetze 12");
    cairo_t* cr = cairo_create(s);
    for (size_t k = 0; k < names.size(); ++k) {
        if (!names[k].empty()) {
            cairo_move_to(cr, 72, 144);
            cairo_set_font_size(cr, 24);
            cairo_show_text(cr, names[k].c_str());
            cairo_rectangle(cr, 72, 200, 144, 72);
            cairo_set_source_rgb(cr, 0.2, 0.4, 1);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
        }
        cairo_show_page(cr);
    }
    std::vector<int> ids;
    for (const Bookmark& b : outline) {
        const std::string link =
            "page=" + std::to_string(b.page) + " pos=[0 " + std::to_string(b.y) + "]";
        ids.push_back(cairo_pdf_surface_add_outline(
            s, b.parent >= 0 ? ids[static_cast<size_t>(b.parent)] : CAIRO_PDF_OUTLINE_ROOT,
            b.title.c_str(), link.c_str(),
            b.open ? CAIRO_PDF_OUTLINE_FLAG_OPEN : static_cast<cairo_pdf_outline_flags_t>(0)));
    }
    cairo_destroy(cr);
    cairo_surface_finish(s);
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    fflush(f.get());
    return f;
}

std::string Bytes(FILE* f) {
    std::string s;
    rewind(f);
    char   buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) s.append(buffer, n);
    return s;
}

File File_Of(const std::string& s) {
    File f(tmpfile());
    fwrite(s.data(), 1, s.size(), f.get());
    fflush(f.get());
    return f;
}

// Joins into path; the join's result.
int Join(FILE* whole, const std::vector<FILE*>& parts, const std::string& path,
         std::string& error) {
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) return -2;
    const int r = Viewer_Join_Pdf_Parts(whole, parts, out, error);
    return fclose(out) == 0 ? r : -2;
}

} // namespace

TEST(PdfJoin, PagesOfThePartsTakeThePlacesOfTheStandIns) {
    const std::vector<std::string> a = {"Alpha 1", "Alpha 2"}, b = {"Beta 3", "Beta 4"},
                                   c = {"Gamma 5"};
    // Entries on pages of every part, nested, open and closed, titles in
    // ASCII and beyond, places near the top and the foot of a page.
    const std::vector<Bookmark> outline = {
        {-1, "1. Eingabe", 1, 34, true},
        {-1, "2. Lk 1: Lk 1", 3, 791, false},
        {1, U8(u8"2.1. Nachweis der Schweißnähte"), 4, 0, true},
        {2, "(a) \\ b", 4, 842, true},
        {-1, "3. Endergebnis", 5, 298, true},
        {4, U8(u8"3.1. σ ≤ f \U0001D70E"), 5, 312, false},
    };
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    std::vector<std::string> stand_ins = a;
    stand_ins.resize(all.size()); // blank pages for those of b and c
    const File  whole = Cairo_Pdf(all, outline);
    const File  first = Cairo_Pdf(stand_ins, outline), second = Cairo_Pdf(b), third = Cairo_Pdf(c);
    Scratch_Dir dir;
    std::string error;
    ASSERT_EQ(Join(first.get(), {second.get(), third.get()}, dir / "joined.pdf", error), 0)
        << error;
    ASSERT_TRUE(Write_File(dir / "whole.pdf", Bytes(whole.get())));

    EXPECT_EQ(Pdf_Text(dir / "joined.pdf"), Pdf_Text(dir / "whole.pdf"));
    EXPECT_NE(Pdf_Text(dir / "joined.pdf").find("Alpha 2\n\n\fBeta 3"), std::string::npos);
    const std::vector<Pdf_Bookmark> bookmarks = Pdf_Outline(Read_File(dir / "whole.pdf"));
    ASSERT_EQ(bookmarks.size(), outline.size());
    EXPECT_EQ(bookmarks[3].page, 4);
    EXPECT_EQ(Pdf_Outline(Read_File(dir / "joined.pdf")), bookmarks);
    // The first part's information dictionary, with its title.
    ASSERT_EQ(Run_Tool({"pdfinfo", dir / "joined.pdf"}, dir / "info.txt"), 0);
    EXPECT_NE(Read_File(dir / "info.txt").find("Stuetze 12"), std::string::npos);
    // The pages look as those of the whole file.
    ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "30", "-png", dir / "joined.pdf", dir / "j"}), 0);
    ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "30", "-png", dir / "whole.pdf", dir / "w"}), 0);
    for (size_t k = 1; k <= all.size(); ++k) {
        const std::string n = "-" + std::to_string(k) + ".png";
        EXPECT_FALSE(Read_File(dir / ("j" + n)).empty()) << "page " << k;
        EXPECT_TRUE(Read_File(dir / ("j" + n)) == Read_File(dir / ("w" + n))) << "page " << k;
    }
}

TEST(PdfJoin, RefusesFilesThatAreNotSuchParts) {
    const File        first = Cairo_Pdf({"Alpha 1", ""}, {{-1, "1. Eingabe", 1, 34, true}});
    const std::string part = Bytes(Cairo_Pdf({"Beta 2"}).get());
    struct Case {
        const char* what;
        File        whole, part;
    };
    auto good = [&first] { return File_Of(Bytes(first.get())); };
    // The cross-reference table puts every object one byte later.
    std::string shifted = part;
    for (size_t at = shifted.find(" 00000 n"); at != std::string::npos;
         at = shifted.find(" 00000 n", at + 1)) {
        char offset[32];
        snprintf(offset, sizeof offset, "%010lld", std::stoll(shifted.substr(at - 10, 10)) + 1);
        shifted.replace(at - 10, 10, offset);
    }
    Case cases[] = {
        {"empty", good(), File_Of("")},
        {"not a PDF", good(), File_Of(std::string(200, 'x'))},
        {"cut in half", good(), File_Of(part.substr(0, part.size() / 2))},
        {"cut before its end", good(), File_Of(part.substr(0, part.size() - 40))},
        {"with an outline of its own", good(), Cairo_Pdf({"Beta 2"}, {{-1, "x", 1, 0, true}})},
        {"more pages than stand-ins", good(), Cairo_Pdf({"Beta 2", "Beta 3", "Beta 4"})},
        {"objects not where the table says", good(), File_Of(shifted)},
        {"whole cut", File_Of(Bytes(first.get()).substr(0, 300)), File_Of(part)},
        {"whole missing", nullptr, File_Of(part)},
    };
    Scratch_Dir dir;
    for (Case& c : cases) {
        std::string error;
        EXPECT_EQ(Join(c.whole.get(), {c.part.get()}, dir / "out.pdf", error), -1) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
