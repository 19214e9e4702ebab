// Joining PDF files that cairo wrote into one: the pages in their order, a
// sound cross-reference table, and the outline cairo itself writes for the
// same pages; parts that are not such files are refused.

#include "host/viewer/pdf_join.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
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

// A PDF of one page per name, each showing its name, into a new unnamed
// file; outline entries are added as cairo adds them.
File Cairo_Pdf(const std::vector<std::string>&          names,
               const std::vector<Viewer_Outline_Entry>& outline = {}) {
    File             f(tmpfile());
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(
        To_File, f.get(), kPage_Width * kPt_Per_Cm, kPage_Height * kPt_Per_Cm);
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, "Stuetze 12");
    cairo_t* cr = cairo_create(s);
    for (const std::string& name : names) {
        cairo_move_to(cr, 72, 144);
        cairo_set_font_size(cr, 24);
        cairo_show_text(cr, name.c_str());
        cairo_rectangle(cr, 72, 200, 144, 72);
        cairo_set_source_rgb(cr, 0.2, 0.4, 1);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_show_page(cr);
    }
    std::vector<int> ids;
    for (const Viewer_Outline_Entry& e : outline) {
        char link[64];
        snprintf(link, sizeof link, "page=%d pos=[0 %d]", e.page + 1,
                 static_cast<int>(std::lround(e.y * kPt_Per_Cm)));
        ids.push_back(cairo_pdf_surface_add_outline(
            s, e.parent >= 0 ? ids[static_cast<size_t>(e.parent)] : CAIRO_PDF_OUTLINE_ROOT,
            e.title.c_str(), link,
            e.open ? CAIRO_PDF_OUTLINE_FLAG_OPEN : static_cast<cairo_pdf_outline_flags_t>(0)));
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

// The outline's objects with their references left out, in the file's order.
std::vector<std::string> Outline_Objects(const std::string& pdf) {
    std::vector<std::string> out;
    const std::regex         object(R"(\d+ 0 obj\n(<< /(Title|Type /Outlines)[^]*?)endobj)");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), object);
         it != std::sregex_iterator(); ++it)
        out.push_back(std::regex_replace((*it)[1].str(), std::regex(R"(\d+ 0 R)"), "R"));
    return out;
}

// Every entry of the cross-reference table points at its object.
void Expect_Sound_Table(const std::string& pdf) {
    const size_t at = pdf.rfind("startxref\n");
    ASSERT_NE(at, std::string::npos);
    const size_t xref = std::stoul(pdf.substr(at + 10));
    ASSERT_EQ(pdf.compare(xref, 7, "xref\n0 "), 0);
    const size_t size = std::stoul(pdf.substr(xref + 7));
    const size_t first = pdf.find('\n', xref + 5) + 1;
    for (size_t k = 1; k < size; ++k) {
        const size_t offset = std::stoul(pdf.substr(first + 20 * k, 10));
        EXPECT_EQ(pdf.compare(offset, std::to_string(k).size() + 6, std::to_string(k) + " 0 obj"),
                  0)
            << "object " << k;
    }
    EXPECT_NE(pdf.find("/Size " + std::to_string(size) + "\n"), std::string::npos);
}

} // namespace

TEST(PdfJoin, PagesInOrderWithTheOutlineCairoWrites) {
    const std::vector<std::string> a = {"Alpha 1", "Alpha 2", "Alpha 3"}, b = {"Beta 4", "Beta 5"};
    // Entries on pages of both parts, nested, open and closed, titles in
    // brackets and in UTF-16, places near the top and the foot of a page.
    const std::vector<Viewer_Outline_Entry> outline = {
        {-1, "1. Eingabe", 0, 1.2, true, true},
        {-1, "2. Lk 1: Lk 1", 2, 27.9, false, true},
        {1, U8(u8"2.1. Nachweis der Schweißnähte"), 3, 0.0, true, true},
        {2, "(a) \\ b", 3, 29.7, true, true},
        {-1, "3. Endergebnis", 4, 10.5, true, true},
        {4, U8(u8"3.1. σ ≤ f \U0001D70E"), 4, 11.0, false, true},
    };
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    const File  whole = Cairo_Pdf(all, outline);
    const File  first = Cairo_Pdf(a), second = Cairo_Pdf(b);
    Scratch_Dir dir;
    FILE*       out = fopen((dir / "joined.pdf").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::string error;
    ASSERT_EQ(Viewer_Join_Pdf_Parts({first.get(), second.get()}, outline, out, error), 0) << error;
    ASSERT_EQ(fclose(out), 0);

    const std::string joined = Read_File(dir / "joined.pdf");
    Expect_Sound_Table(joined);
    EXPECT_EQ(Outline_Objects(joined), Outline_Objects(Bytes(whole.get())));
    EXPECT_EQ(Outline_Objects(joined).size(), outline.size() + 1);
    ASSERT_TRUE(Write_File(dir / "whole.pdf", Bytes(whole.get())));
    EXPECT_EQ(Pdf_Text(dir / "joined.pdf"), Pdf_Text(dir / "whole.pdf"));
    EXPECT_NE(Pdf_Text(dir / "joined.pdf").find("Alpha 3\n\n\fBeta 4"), std::string::npos);
    // The first part's information dictionary, with its title.
    EXPECT_NE(joined.find("/Title (Stuetze 12)"), std::string::npos);
    // The pages look as those of the whole file.
    ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "30", "-png", dir / "joined.pdf", dir / "j"}), 0);
    ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "30", "-png", dir / "whole.pdf", dir / "w"}), 0);
    for (int k = 1; k <= 5; ++k) {
        const std::string n = "-" + std::to_string(k) + ".png";
        EXPECT_FALSE(Read_File(dir / ("j" + n)).empty()) << "page " << k;
        EXPECT_TRUE(Read_File(dir / ("j" + n)) == Read_File(dir / ("w" + n))) << "page " << k;
    }

    // Without an outline: no outline objects, and a catalog without one.
    FILE* plain = fopen((dir / "plain.pdf").c_str(), "wb");
    ASSERT_EQ(Viewer_Join_Pdf_Parts({first.get(), second.get()}, {}, plain, error), 0) << error;
    fclose(plain);
    const std::string p = Read_File(dir / "plain.pdf");
    Expect_Sound_Table(p);
    EXPECT_TRUE(Outline_Objects(p).empty());
    EXPECT_EQ(p.find("/Outlines"), std::string::npos);
}

TEST(PdfJoin, RefusesPartsAndOutlinesItCannotJoin) {
    const File        good = Cairo_Pdf({"Alpha 1"});
    const std::string bytes = Bytes(good.get());
    auto              file_of = [](const std::string& s) {
        File f(tmpfile());
        fwrite(s.data(), 1, s.size(), f.get());
        fflush(f.get());
        return f;
    };
    const Viewer_Outline_Entry entry{-1, "1. Eingabe", 0, 1.0, true, true};
    struct Case {
        const char*                       what;
        File                              part;
        std::vector<Viewer_Outline_Entry> outline;
    };
    Case cases[] = {
        {"empty", file_of(""), {}},
        {"not a PDF", file_of(std::string(200, 'x')), {}},
        {"cut in half", file_of(bytes.substr(0, bytes.size() / 2)), {}},
        {"cut before its end", file_of(bytes.substr(0, bytes.size() - 40)), {}},
        {"with an outline of its own", Cairo_Pdf({"Alpha 1"}, {entry}), {}},
        {"outline past the last page", Cairo_Pdf({"Alpha 1"}), {{-1, "x", 2, 1.0, true, true}}},
        {"title not UTF-8", Cairo_Pdf({"Alpha 1"}), {{-1, "\xC3(", 0, 1.0, true, true}}},
    };
    for (Case& c : cases) {
        File        out(tmpfile());
        std::string error;
        EXPECT_EQ(Viewer_Join_Pdf_Parts({good.get(), c.part.get()}, c.outline, out.get(), error),
                  -1)
            << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    File        out(tmpfile());
    std::string error;
    EXPECT_EQ(Viewer_Join_Pdf_Parts({}, {}, out.get(), error), -1);
}

TEST(PdfJoin, NumbersAsCairoWritesThem) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12.0, "12"},
        {453.889764, "453.889764"},
        {-0.110236, "-0.110236"},
        {0.05, "0.05"},
        {0.000123456789, "0.000123457"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(Viewer_Pdf_Number(v), text) << v;
}
