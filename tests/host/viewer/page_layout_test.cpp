// The page layout of paragraphs: tab stops in centimetres and in columns, a
// line's tabs to their own stops, the stops the lines of a part share,
// headings kept with what follows them; and the weld chapter of the demo
// position (weld_chapter.ZOZ, the demo's printout of combination 3 without
// its sketch, and the final result) read back from the PDF and against a
// golden page.

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/viewer/page_layout.h"
#include "host/viewer/render_context.h"
#include "host/viewer/viewer_test_support.h"
#include "host/viewer/zoz_render.h"
#include "host/viewer/zoz_stream.h"

namespace {

const std::string kFixtures = std::string(EC3_FIXTURES_DIR) + "/viewer";

constexpr double kPt = 72.0 / 2.54;        // points per cm
constexpr double kLeft = kArea_Left * kPt; // the text area's left edge, pt
constexpr double kColumn = 6.0;            // a column of code-2 stops, 1/12 inch, pt
constexpr double kRight = (kArea_Left + kArea_Width + kRight_Overflow) * kPt;
// cairo writes the glyph advances of a run in whole thousandths of the text
// size and pdftotext adds them up again: up to half a thousandth per glyph
// (0.005 pt at 9 pt), some 0.4 pt at the end of a row of 80 glyphs.
constexpr double kPos_Tol = 0.5;

// A paragraph of one part: its attribute record (without the "-1" that ends
// it) and its text lines.
std::string Para(const std::string& record, const std::vector<std::string>& lines) {
    std::string zoz = "\n#SHOWPARA\n" + record + "-1\n";
    for (const std::string& l : lines) zoz += " " + l + "\n";
    return zoz + "#END_OF_TEXT\n0x0\n-1\n";
}

// n lines of body text, 0.38 cm each.
std::string Fill(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("Zeile " + std::to_string(i));
    return Para("0x0\n4\n", lines);
}

// The words of the document's PDF; pages gives the page count.
std::vector<Pdf_Word> Words_Of(const std::string& zoz, int* pages = nullptr,
                               std::string* text = nullptr) {
    Scratch_Dir       dir;
    std::string       pdf;
    Zoz_Render_Report report;
    EXPECT_EQ(Zoz_Render_PDF_Bytes(zoz, pdf, report), 0) << report.error.text;
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_TRUE(Write_File(dir / "out.pdf", pdf));
    if (pages) *pages = report.pages;
    if (text) *text = Pdf_Text(dir / "out.pdf", true);
    return Pdf_Words(dir / "out.pdf");
}

const Pdf_Word* Find(const std::vector<Pdf_Word>& words, const std::string& text) {
    for (const Pdf_Word& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

std::string U8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

// The lines of a text with every run of blanks made one blank.
std::vector<std::string> Squeezed_Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != ' ' || (!lines.back().empty() && lines.back().back() != ' ')) {
            lines.back() += c;
        }
    }
    for (std::string& l : lines)
        while (!l.empty() && l.back() == ' ') l.pop_back();
    return lines;
}

} // namespace

// Stops of code 1 are centimetres, those of code 2 columns of 1/12 inch
// (6 pt), both from the left edge of the text, the indent included.
TEST(PageLayout, TabStopsInColumnsAndCentimetres) {
    struct Case {
        const char*                                 what;
        std::string                                 record;
        std::string                                 line;
        std::vector<std::pair<const char*, double>> at; // word, pt right of the text area's edge
    };
    const Case cases[] = {
        {"columns", "0x40\n4\n0x0 2\n2 7\n2 21\n", "a\xCEtb\xCEtc", {{"b", 42}, {"c", 126}}},
        {"centimetres", "0x40\n4\n0x0 1\n1 4.8\n", "a\xCEtb", {{"b", 4.8 * kPt}}},
        {"both, in the order of their places",
         "0x40\n4\n0x0 3\n1 12\n2 7\n2 21\n",
         "a\xCEtb\xCEtc\xCEtd",
         {{"b", 42}, {"c", 126}, {"d", 12 * kPt}}},
        {"a single stop", "0x40\n4\n0x2\n2 5\n", "Lk\xCEtb", {{"b", 30}}},
        {"from the indent", "0x60\n4\n2 1 2 0\n0x0 1\n2 7\n", "a\xCEtb", {{"b", kPt + 42}}},
        {"a heading's number column",
         "0x40\n5\n0x0 1\n1 1.2\n",
         "\xCE@1.\xCEtEingabe",
         {{"Eingabe", 1.2 * kPt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Pdf_Word> words = Words_Of(Para(c.record, {c.line}));
        for (const auto& [word, x] : c.at) {
            SCOPED_TRACE(word);
            const Pdf_Word* w = Find(words, word);
            ASSERT_NE(w, nullptr);
            EXPECT_NEAR(w->x_min, kLeft + x, kPos_Tol);
        }
    }
}

// The k-th tab of a line goes to the k-th stop; a text that reaches past its
// stop pushes only that stop, to a blank after it.
TEST(PageLayout, EachTabGoesToItsOwnStop) {
    const std::vector<Pdf_Word> words =
        Words_Of(Para("0x40\n4\n0x0 3\n2 5\n2 10\n2 40\n", {"x\xCEtWWWWWWWWWWWW\xCEty\xCEtz"}));
    const Pdf_Word *wide = Find(words, "WWWWWWWWWWWW"), *y = Find(words, "y"),
                   *z = Find(words, "z");
    ASSERT_TRUE(wide && y && z);
    EXPECT_NEAR(wide->x_min, kLeft + 5 * kColumn, kPos_Tol);
    ASSERT_GT(wide->x_max, kLeft + 10 * kColumn); // it reaches past the second stop
    EXPECT_GT(y->x_min, wide->x_max);
    EXPECT_LT(y->x_min, wide->x_max + 4); // a blank of 9 pt type is 2.6 pt
    EXPECT_NEAR(z->x_min, kLeft + 40 * kColumn, kPos_Tol);
}

// The lines of a part keep their columns aligned: the stop a wide cell of one
// line pushes is pushed for every line.
TEST(PageLayout, LinesOfAPartShareTheirStops) {
    const std::vector<Pdf_Word> words = Words_Of(
        Para("0x40\n4\n0x0 2\n2 5\n2 10\n", {"a\xCEtx\xCEtc", "a\xCEtWWWWWWWWWWWW\xCEtb"}));
    const Pdf_Word *wide = Find(words, "WWWWWWWWWWWW"), *b = Find(words, "b"),
                   *c = Find(words, "c");
    ASSERT_TRUE(wide && b && c);
    EXPECT_GT(b->x_min, wide->x_max);
    EXPECT_NEAR(c->x_min, b->x_min, kPos_Tol);
}

// A part whose widest line with tabs does not fit is set smaller, lines
// without tabs keep their size.
TEST(PageLayout, TabbedLinesTooWideAreSetSmaller) {
    std::string row = "a\xCEt";
    for (int i = 0; i < 22; ++i) row += "Wert ";
    const std::vector<Pdf_Word>  words = Words_Of(Para("0x40\n4\n0x0 1\n2 10\n", {"Wert", row}));
    std::vector<const Pdf_Word*> cells;
    for (const Pdf_Word& w : words)
        if (w.text == "Wert") cells.push_back(&w);
    ASSERT_EQ(cells.size(), 23u);
    const Pdf_Word* a = Find(words, "a");
    ASSERT_NE(a, nullptr);
    for (size_t i = 1; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cells[i]->y_max, a->y_max, 0.01); // one line
        EXPECT_LT(cells[i]->y_max - cells[i]->y_min, cells[0]->y_max - cells[0]->y_min);
    }
    EXPECT_LE(cells.back()->x_max, kRight + kPos_Tol);
}

// A heading at the foot of a page moves to the next page when fewer than
// kKeep_With_Next lines of what follows it stay with it. Body lines are
// 0.38 cm, the text area 25 cm high: 63 lines fill 23.94 cm.
TEST(PageLayout, HeadingsKeepWithWhatFollows) {
    ASSERT_EQ(kKeep_With_Next, 2);
    const std::string reserve = "\n#RESERVESPACE\n3\n";
    const std::string tall_grafic =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 24.9\n 1  0 0 10 24.9\n -1\n";
    struct Case {
        const char* what;
        std::string zoz;
        const char* heading;
        int         page; // where the heading stands
        int         pages;
    };
    const Case cases[] = {
        {"nothing after it on its page",
         Fill(63) + Para("0x0\n4\n", {"\xCEHKopf"}) + reserve + Para("0x0\n4\n", {"Text"}), "Kopf",
         2, 2},
        {"one line after it, the rest on the next page",
         Fill(63) + Para("0x0\n4\n", {"\xCEHKopf", "Eins", "Zwei"}), "Kopf", 2, 2},
        {"two lines after it", Fill(62) + Para("0x0\n4\n", {"\xCEHKopf", "Eins", "Zwei", "Drei"}),
         "Kopf", 1, 2},
        {"its one line complete before the next heading",
         Fill(63) + Para("0x0\n4\n", {"\xCEHKopf", "Eins"}) + reserve +
             Para("0x0\n4\n", {"\xCEHNeu"}),
         "Kopf", 1, 2},
        {"a run of headings moves together",
         Fill(62) + Para("0x0\n5\n", {"Kapitel"}) +
             Para("0x0\n4\n", {"\xCEH\xCE@1.1 Abschnitt\xCEr"}) + reserve +
             Para("0x0\n4\n", {"Text"}),
         "Kapitel", 2, 2},
        {"a heading at the top of a page stays", Para("0x0\n5\n", {"Kopf"}) + tall_grafic, "Kopf",
         1, 2},
        {"a row in heading type with columns is no heading",
         Fill(63) + Para("0x40\n4\n0x2\n2 20\n", {"\xCEHKopf:\xCEr \xCEtWert"}) + reserve +
             Para("0x0\n4\n", {"Text"}),
         "Kopf:", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int                         pages = 0;
        const std::vector<Pdf_Word> words = Words_Of(c.zoz, &pages);
        const Pdf_Word*             h = Find(words, c.heading);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, c.page);
        EXPECT_EQ(pages, c.pages);
    }
    // "Abschnitt" went along with "Kapitel".
    const std::vector<Pdf_Word> words = Words_Of(cases[4].zoz);
    ASSERT_NE(Find(words, "Abschnitt"), nullptr);
    EXPECT_EQ(Find(words, "Abschnitt")->page, 2);
}

// The weld chapter's rows: each on one line, in the columns the writers set
// (points at column 7, stresses from column 21 on, the final result at
// columns 23 and 34), the later columns aligned from row to row, nothing
// beyond the right edge the lines may reach.
TEST(PageLayout, WeldChapterRowsStandOnOneLine) {
    const std::string zoz = Read_File(kFixtures + "/weld_chapter.ZOZ");
    ASSERT_FALSE(zoz.empty());
    int                         pages = 0;
    std::string                 text;
    const std::vector<Pdf_Word> words = Words_Of(zoz, &pages, &text);
    EXPECT_EQ(pages, 1);

    const std::vector<std::string> lines = Squeezed_Lines(text);
    for (const char8_t* row :
         {u8"Naht 1, Pkt. 0: σw,x = -187.90 N/mm² τw,y = 7.61 N/mm² τw,z = 0.00 N/mm² ⇒ Uw = "
          u8"0.739 < 1 ok",
          u8"Pkt. 1: σw,x = 525.67 N/mm² τw,y = 7.61 N/mm² τw,z = 0.00 N/mm² ⇒ Uw = 2.065 > 1 "
          u8"nicht ok !!",
          u8"Naht 4: Nw = 203.45 kN My,w = 10.53 kNm",
          u8"Maximale Ausnutzung [Lk 3]: Tragfähigkeit max U = 2.065 > 1 nicht ok !!"}) {
        SCOPED_TRACE(U8(row));
        EXPECT_NE(std::find(lines.begin(), lines.end(), U8(row)), lines.end()) << text;
    }

    // Columns of the rows (the lines with "Pkt."), by the order of their
    // words: the point, sigma, the two taus, the arrow.
    const std::vector<std::string>   kinds = {"Pkt.", U8(u8"σ"), U8(u8"τ"), U8(u8"⇒")};
    std::vector<std::vector<double>> column(5);
    int                              rows = 0;
    for (const Pdf_Word& p : words) {
        if (p.text != "Pkt.") continue;
        ++rows;
        int taus = 0;
        for (const Pdf_Word& w : words) {
            if (w.y_max != p.y_max) continue;
            const auto k = std::find(kinds.begin(), kinds.end(), w.text) - kinds.begin();
            if (k == 2) ++taus;
            if (k < 4)
                column[static_cast<size_t>(k == 3 ? 4 : k == 2 ? 1 + taus : k)].push_back(w.x_min);
        }
    }
    EXPECT_EQ(rows, 25); // 24 end points and the governing one
    for (size_t k = 0; k < column.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_GE(column[k].size(), 24u);
        const auto [lo, hi] = std::minmax_element(column[k].begin(), column[k].end());
        EXPECT_LT(*hi - *lo, kPos_Tol);
    }
    EXPECT_NEAR(column[0][0], kLeft + 7 * kColumn, kPos_Tol);
    EXPECT_NEAR(column[1][0], kLeft + 21 * kColumn, kPos_Tol);

    const Pdf_Word* result = Find(words, "Maximale");
    ASSERT_NE(result, nullptr);
    for (const auto& [word, x] :
         {std::pair{U8(u8"Tragfähigkeit"), 23 * kColumn}, {std::string("max"), 34 * kColumn}}) {
        SCOPED_TRACE(word);
        const auto w = std::find_if(words.begin(), words.end(), [&](const Pdf_Word& w) {
            return w.text == word && w.y_max == result->y_max;
        });
        ASSERT_NE(w, words.end());
        EXPECT_NEAR(w->x_min, kLeft + x, kPos_Tol);
    }
    for (const Pdf_Word& w : words) EXPECT_LE(w.x_max, kRight + kPos_Tol) << w.text;
}

// The weld chapter's page against weld_chapter.png (50 dots per inch; with
// EC3_UPDATE_GOLDEN=1 the test writes it instead). Compared in blocks of
// 4 x 4 pixels (2 mm) by their mean darkness, so that anti-aliasing and
// hinting of another build of the same fonts do not count, while a line or a
// column moved by a character does.
TEST(PageLayout, WeldChapterPageMatchesItsGolden) {
    const std::string        zoz = Read_File(kFixtures + "/weld_chapter.ZOZ");
    const std::string        golden_path = kFixtures + "/weld_chapter.png";
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(zoz, 50, pngs, report), 0) << report.error.text;
    ASSERT_EQ(pngs.size(), 1u);
    const char* update = getenv("EC3_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(Write_File(golden_path, pngs[0]));
    }

    Png_Page page(pngs[0]), golden(Read_File(golden_path));
    ASSERT_TRUE(page.Ok());
    ASSERT_TRUE(golden.Ok()) << golden_path;
    ASSERT_EQ(page.Width(), golden.Width());
    ASSERT_EQ(page.Height(), golden.Height());
    constexpr int kBlock = 4;
    int           blocks = 0, differing = 0;
    double        inked = 0;
    for (int by = 0; by + kBlock <= page.Height(); by += kBlock)
        for (int bx = 0; bx + kBlock <= page.Width(); bx += kBlock) {
            double a = 0, b = 0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) {
                    a += page.Dark(x, y);
                    b += golden.Dark(x, y);
                }
            a /= kBlock * kBlock;
            b /= kBlock * kBlock;
            ++blocks;
            if (b > 0.05) ++inked;
            if (std::fabs(a - b) > 0.1) ++differing;
        }
    ASSERT_GT(inked, 500); // the golden holds the chapter, not an empty page
    EXPECT_LE(differing, blocks / 500) << differing << " of " << blocks << " blocks differ";
}

// The same heading moved however far back its block lies when the page
// break shows it stranded: right before, or behind 300 directives that place
// nothing (the layout then starts its placing pass again); and two such
// headings in one document.
TEST(PageLayout, StrandedHeadingsMoveFromNearAndFar) {
    const std::string reserve = "\n#RESERVESPACE\n3\n";
    std::string       nothing;
    for (int i = 0; i < 300; ++i) nothing += "\n#SETLAYOUT\n0\n";
    auto chapter = [&](const std::string& name, const std::string& between) {
        return Fill(63) + Para("0x0\n4\n", {"\xCEH" + name}) + between + reserve +
               Para("0x0\n4\n", {"Text"});
    };
    struct Case {
        const char* what;
        std::string zoz;
    };
    const Case cases[] = {
        {"near", chapter("Kopf", "") + "\n#NEWPAGE\n" + chapter("Zweiter", "")},
        {"far", chapter("Kopf", nothing) + "\n#NEWPAGE\n" + chapter("Zweiter", nothing)},
        {"near, then far", chapter("Kopf", "") + "\n#NEWPAGE\n" + chapter("Zweiter", nothing)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int                         pages = 0;
        const std::vector<Pdf_Word> words = Words_Of(c.zoz, &pages);
        ASSERT_NE(Find(words, "Kopf"), nullptr);
        ASSERT_NE(Find(words, "Zweiter"), nullptr);
        EXPECT_EQ(Find(words, "Kopf")->page, 2);
        EXPECT_EQ(Find(words, "Zweiter")->page, 4);
        EXPECT_EQ(pages, 4);
    }
}

// The layout streams: every page handed over once, in order, after the
// count of all of them, and the first long before the drawing pass has read
// the document to its end; "Seite n von m" counts them all.
TEST(PageLayout, PagesGoOutWhileTheDocumentIsRead) {
    std::string zoz;
    for (int i = 0; i < 40; ++i) zoz += Fill(60);
    struct Sink : Viewer_Page_Sink {
        Zoz_Block_Stream* stream = nullptr;
        int               total = -1;
        std::vector<int>  order;
        std::vector<int>  read_up_to; // lines read when each page went out
        bool              Begin(int n, const std::string&) override {
            total = n;
            return true;
        }
        bool Page(int index, cairo_surface_t* surface) override {
            EXPECT_NE(surface, nullptr);
            order.push_back(index);
            read_up_to.push_back(stream->Where().index);
            return true;
        }
    } sink;
    Zoz_Block_Stream stream(zoz);
    sink.stream = &stream;
    Viewer_Text                       text;
    std::vector<Viewer_Outline_Entry> outline;
    std::vector<Zoz_Message>          warnings;
    Zoz_Message                       error;
    ASSERT_EQ(Viewer_Lay_Out(stream, "", text, sink, outline, warnings, error), 0) << error.text;
    const int lines = static_cast<int>(std::count(zoz.begin(), zoz.end(), '\n'));
    ASSERT_GE(sink.total, 30);
    ASSERT_EQ(static_cast<int>(sink.order.size()), sink.total);
    for (int i = 0; i < sink.total; ++i) EXPECT_EQ(sink.order[static_cast<size_t>(i)], i);
    EXPECT_LT(sink.read_up_to[0], lines / 10);

    std::string text_out;
    Words_Of(zoz, nullptr, &text_out);
    const std::string last =
        "Seite " + std::to_string(sink.total) + " von " + std::to_string(sink.total);
    EXPECT_NE(text_out.find("Seite 1 von " + std::to_string(sink.total)), std::string::npos);
    EXPECT_NE(text_out.find(last), std::string::npos);
}

// A sink that stops: the layout ends with an error and hands over no more.
TEST(PageLayout, StoppedSinkEndsTheLayout) {
    std::string zoz;
    for (int i = 0; i < 5; ++i) zoz += Fill(60);
    struct Sink : Viewer_Page_Sink {
        int  pages = 0;
        bool Begin(int, const std::string&) override { return true; }
        bool Page(int, cairo_surface_t*) override { return ++pages < 2; }
    } sink;
    Zoz_Block_Stream                  stream(zoz);
    Viewer_Text                       text;
    std::vector<Viewer_Outline_Entry> outline;
    std::vector<Zoz_Message>          warnings;
    Zoz_Message                       error;
    EXPECT_EQ(Viewer_Lay_Out(stream, "", text, sink, outline, warnings, error), -1);
    EXPECT_EQ(sink.pages, 2);
    EXPECT_FALSE(error.text.empty());
}

// A sink that shares drawings gets each repeated graphic block painted from
// one recording; its pages show the same pixels as the pages of a sink that
// has every block drawn on the page.
TEST(PageLayout, SharedDrawingsShowWhatIsDrawnOnThePage) {
    const std::string block = Read_File(kFixtures + "/grafic_scale.ZOZ");
    ASSERT_FALSE(block.empty());
    std::string zoz;
    for (int i = 0; i < 3; ++i) zoz += Fill(10) + block + "\n#NEWPAGE\n";
    struct Sink : Viewer_Page_Sink {
        explicit Sink(bool share) : share(share) {}
        bool                     share;
        std::vector<std::string> pixels; // of each page at 50 dots per inch
        bool                     Begin(int, const std::string&) override { return true; }
        bool                     Page(int, cairo_surface_t* page) override {
            const double     f = 50 / 72.0;
            cairo_surface_t* image = cairo_image_surface_create(
                                    CAIRO_FORMAT_RGB24, static_cast<int>(kPage_Width / 2.54 * 50),
                                    static_cast<int>(kPage_Height / 2.54 * 50));
            cairo_t* cr = cairo_create(image);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_scale(cr, f, f);
            cairo_set_source_surface(cr, page, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_flush(image);
            pixels.emplace_back(reinterpret_cast<const char*>(cairo_image_surface_get_data(image)),
                                                    static_cast<size_t>(cairo_image_surface_get_stride(image)) *
                                                        static_cast<size_t>(cairo_image_surface_get_height(image)));
            cairo_surface_destroy(image);
            return true;
        }
        bool Shares_Drawings() const override { return share; }
    };
    Sink drawn(false), shared(true);
    for (Sink* sink : {&drawn, &shared}) {
        Zoz_Block_Stream                  stream(zoz);
        Viewer_Text                       text;
        std::vector<Viewer_Outline_Entry> outline;
        std::vector<Zoz_Message>          warnings;
        Zoz_Message                       error;
        ASSERT_EQ(Viewer_Lay_Out(stream, "", text, *sink, outline, warnings, error), 0)
            << error.text;
        EXPECT_TRUE(warnings.empty());
    }
    ASSERT_GE(drawn.pixels.size(), 3u);
    ASSERT_EQ(shared.pixels.size(), drawn.pixels.size());
    for (size_t i = 0; i < drawn.pixels.size(); ++i)
        EXPECT_TRUE(shared.pixels[i] == drawn.pixels[i]) << "page " << i + 1;
}

namespace {

// Pages into a PDF as the viewer's own sink puts them there, covered or
// not, with the drawings that come again shared or drawn on each page, and
// stand-ins for them when marked.
struct Pdf_Test_Sink : Viewer_Page_Sink {
    Pdf_Test_Sink(std::string* pdf, bool cover, bool share, bool marked)
        : cover(cover), share(share), marked(marked),
          surface(cairo_pdf_surface_create_for_stream(Append, pdf, kPage_Width * kPt_Per_Cm,
                                                      kPage_Height * kPt_Per_Cm)),
          cr(cairo_create(surface)) {}
    ~Pdf_Test_Sink() override {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int n) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
    }
    bool Begin(int, const std::string&) override { return true; }
    bool Page(int, cairo_surface_t* page) override {
        cairo_set_source_surface(cr, page, 0, 0);
        cairo_paint(cr);
        cairo_show_page(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        return true;
    }
    bool             Shares_Drawings() const override { return share; }
    bool             Writes_Marked_Surfaces_Once() const override { return marked; }
    bool             Covers_Pages() const override { return cover; }
    bool             cover, share, marked;
    cairo_surface_t* surface;
    cairo_t*         cr;
};

// Lays zoz out into a PDF through sink; false when the layout fails.
bool Lay_Out_Pdf(const std::string& zoz, Pdf_Test_Sink& sink) {
    Zoz_Block_Stream                  stream(zoz);
    Viewer_Text                       text;
    std::vector<Viewer_Outline_Entry> outline;
    std::vector<Zoz_Message>          warnings;
    Zoz_Message                       error;
    const bool ok = Viewer_Lay_Out(stream, "", text, sink, outline, warnings, error) == 0;
    EXPECT_TRUE(ok) << error.text;
    EXPECT_TRUE(warnings.empty());
    cairo_surface_finish(sink.surface);
    return ok;
}

} // namespace

// Pages that begin with the cover (for cairo's PDF output) and drawings held
// with it show the pixels of pages without it, in the PDF as a viewer
// renders it: the weld chapter and a graphic block that comes again.
TEST(PageLayout, CoveredPagesShowTheSamePixelsInThePdf) {
    const std::string block = Read_File(kFixtures + "/grafic_scale.ZOZ");
    const std::string chapter = Read_File(kFixtures + "/weld_chapter.ZOZ");
    ASSERT_FALSE(block.empty());
    ASSERT_FALSE(chapter.empty());
    const std::string zoz = chapter + Fill(30) + block + Fill(5) + block;
    Scratch_Dir       dir;
    int               pages[2] = {};
    for (int cover = 0; cover < 2; ++cover) {
        std::string pdf;
        {
            Pdf_Test_Sink sink(&pdf, cover == 1, true, false);
            ASSERT_TRUE(Lay_Out_Pdf(zoz, sink));
        }
        const std::string name = cover ? "covered" : "plain";
        ASSERT_TRUE(Write_File(dir / (name + ".pdf"), pdf));
        ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "50", "-png", dir / (name + ".pdf"), dir / name}), 0);
        while (Read_File(dir / (name + "-" + std::to_string(pages[cover] + 1) + ".png")).size())
            ++pages[cover];
    }
    ASSERT_GE(pages[0], 2);
    ASSERT_EQ(pages[1], pages[0]);
    for (int k = 1; k <= pages[0]; ++k) {
        const std::string n = "-" + std::to_string(k) + ".png";
        EXPECT_TRUE(Read_File(dir / ("covered" + n)) == Read_File(dir / ("plain" + n)))
            << "page " << k;
    }
}

// A drawing that comes again at its place is painted as a stand-in once the
// PDF has the drawing; the PDF shows the drawing on every page as one drawn
// on each page does: on the page it is first drawn on, on a page after it,
// and on an earlier page that a restored position goes back to.
TEST(PageLayout, StandInsShowTheDrawingOnEveryPage) {
    const std::string block = Read_File(kFixtures + "/grafic_scale.ZOZ");
    ASSERT_FALSE(block.empty());
    const std::string zoz = Fill(5) + "\n#STOREYPOS\n1\n\n#NEWPAGE\n" + Fill(5) + block +
                            "\n#RESTOREYPOS\n1\n" + block + "\n#NEWPAGE\n" + Fill(5) + block;
    Scratch_Dir dir;
    for (const bool shared : {false, true}) {
        std::string pdf;
        {
            Pdf_Test_Sink sink(&pdf, true, shared, shared);
            ASSERT_TRUE(Lay_Out_Pdf(zoz, sink));
        }
        const std::string name = shared ? "shared" : "drawn";
        ASSERT_TRUE(Write_File(dir / (name + ".pdf"), pdf));
        ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "50", "-png", dir / (name + ".pdf"), dir / name}), 0);
    }
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::string n = "-" + std::to_string(k) + ".png";
        ASSERT_FALSE(Read_File(dir / ("drawn" + n)).empty());
        EXPECT_TRUE(Read_File(dir / ("shared" + n)) == Read_File(dir / ("drawn" + n)));
        const std::string page = std::to_string(k);
        ASSERT_EQ(
            Run_Tool({"pdftotext", "-f", page, "-l", page, dir / "shared.pdf", dir / "page.txt"}),
            0);
        EXPECT_NE(Read_File(dir / "page.txt").find("Mitte"), std::string::npos);
    }
    EXPECT_TRUE(Read_File(dir / "drawn-4.png").empty()); // three pages
}
