// Rendering printouts to PDF and PNG pages: documents of the program's own
// writers, the graphic fixture measured on the page, page handling, named
// pictures, and malformed documents that write nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "host/viewer/grafic_draw.h"
#include "host/viewer/render_context.h"
#include "host/viewer/viewer_test_support.h"
#include "host/viewer/writer_documents.h"
#include "host/viewer/zoz_render.h"
#include "support/fifo.h"

// Fontconfig keeps what it allocates while parsing its configuration for the
// life of the process; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

const std::string kFixtures = std::string(EC3_FIXTURES_DIR) + "/viewer";

int Threads() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

std::string U8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A paragraph of one line in body type.
std::string Para(const std::string& text) {
    return "\n#SHOWPARA\n0x0\n4\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// Renders bytes to a PDF in dir; its text.
std::string Render_Text(const Scratch_Dir& dir, const std::string& zoz, Zoz_Render_Report& report,
                        bool layout = false) {
    std::string pdf;
    EXPECT_EQ(Zoz_Render_PDF_Bytes(zoz, pdf, report), 0) << report.error.text;
    EXPECT_TRUE(Write_File(dir / "out.pdf", pdf));
    return Pdf_Text(dir / "out.pdf", layout);
}

} // namespace

TEST(ZozRender, WriterPrintoutRendersWithItsSignsAndWithoutWarnings) {
    Scratch_Dir       dir;
    const std::string zoz = Write_Position_Printout(dir.path());
    ASSERT_FALSE(zoz.empty());
    Zoz_Render_Report report;
    ASSERT_EQ(Zoz_Render_PDF(zoz.c_str(), (dir / "B0001_01.pdf").c_str(), report), 0)
        << report.error.line << ": " << report.error.text;
    EXPECT_TRUE(report.warnings.empty())
        << report.warnings[0].line << ": " << report.warnings[0].text;
    EXPECT_GE(report.pages, 2); // the long table breaks

    const std::string text = Pdf_Text(dir / "B0001_01.pdf");
    for (const char8_t* sign :
         {u8"≤", u8"≥", u8"γ", u8"σ", u8"τ", u8"²", u8"³", u8"≈", u8"β", u8"η", u8"Σ"}) {
        SCOPED_TRACE(U8(sign));
        EXPECT_TRUE(Contains(text, U8(sign)));
    }
    for (const char8_t* part :
         {u8"POS. 12: Stütze", u8"Seite 1 von", u8"1. Eingabe", u8"1.1. Lasten",
          u8"Querschnitt HEA 200, S 235", u8"Widerstandsmomente in cm³", u8"nicht erfüllt", u8"!!",
          u8"Lastfälle", u8"Naht 1;", u8"Naht 3", u8"ZT-EC3SA Version", u8"[WLDH_001.ocm]",
          u8"n.e.", u8"∞"}) {
        SCOPED_TRACE(U8(part));
        EXPECT_TRUE(Contains(text, U8(part)));
    }
}

TEST(ZozRender, FixturePrintoutsRenderWithoutWarnings) {
    // demo_printout.ZOZ stands in for the demo position's printout until the
    // design run writes one.
    for (const char* name : {"demo_printout.ZOZ", "grafic_scale.ZOZ"}) {
        SCOPED_TRACE(name);
        Scratch_Dir       dir;
        Zoz_Render_Report report;
        EXPECT_EQ(
            Zoz_Render_PDF((kFixtures + "/" + name).c_str(), (dir / "out.pdf").c_str(), report), 0)
            << report.error.line << ": " << report.error.text;
        EXPECT_TRUE(report.warnings.empty());
    }
}

TEST(ZozRender, HeadingsAndTheContentsEntryFormTheOutline) {
    Scratch_Dir       dir;
    const std::string zoz = Write_Position_Printout(dir.path());
    Zoz_Render_Report report;
    ASSERT_EQ(Zoz_Render_PDF(zoz.c_str(), (dir / "out.pdf").c_str(), report), 0);
    const std::vector<std::string> titles = Pdf_Outline_Titles(Read_File(dir / "out.pdf"));
    for (const char8_t* t : {u8"POS. 12: Stütze", u8"1. Eingabe", u8"1.1. Lasten", u8"1.2. Skizze",
                             u8"2. Nachweise", u8"3. Ergebnis"}) {
        SCOPED_TRACE(U8(t));
        EXPECT_NE(std::find(titles.begin(), titles.end(), U8(t)), titles.end());
    }
}

TEST(ZozRender, LongTableRepeatsItsHeaderOnTheNextPage) {
    Scratch_Dir       dir;
    const std::string zoz = Write_Position_Printout(dir.path());
    Zoz_Render_Report report;
    ASSERT_EQ(Zoz_Render_PDF(zoz.c_str(), (dir / "out.pdf").c_str(), report), 0);
    ASSERT_GE(report.pages, 2);
    // The last page holds the end of the table, under its title and unit lines.
    const std::string last = std::to_string(report.pages);
    ASSERT_EQ(Run_Tool({"pdftotext", "-enc", "UTF-8", "-f", last, "-l", last, dir / "out.pdf",
                        dir / "last.txt"}),
              0);
    const std::string text = Read_File(dir / "last.txt");
    const std::string eta = U8(u8"η");
    EXPECT_TRUE(Contains(text, eta)) << text;
    EXPECT_TRUE(Contains(text, "0.595")) << text; // the last row
    EXPECT_TRUE(Contains(text, "Nr")) << text;
}

TEST(ZozRender, GraficFixtureIsDrawnToScale) {
    const std::string zoz = Read_File(kFixtures + "/grafic_scale.ZOZ");
    ASSERT_FALSE(zoz.empty());
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(zoz, kZoz_Png_Dpi, pngs, report), 0) << report.error.text;
    EXPECT_TRUE(report.warnings.empty());
    ASSERT_EQ(pngs.size(), 1u);
    Png_Page page(pngs[0]);
    ASSERT_TRUE(page.Ok());
    const double px = kZoz_Png_Dpi / 2.54; // pixels per cm
    EXPECT_EQ(page.Width(), static_cast<int>(std::lround(21.0 * px)));

    // The block's box (0 15 0 20, y upwards) stands at the text area's top
    // left corner: x cm of the block are kArea_Left + x on the paper, y cm
    // are kArea_Top + (20 - y) from the top.
    auto col = [&](double x) { return (kArea_Left + x) * px; };
    auto row = [&](double y) { return (kArea_Top + 20.0 - y) * px; };

    // The horizontal line from (2, 19) to (12, 19), 1 mm thick: 10 cm.
    const int    r = static_cast<int>(row(19.0));
    const double horizontal = page.Run_Length(true, r);
    EXPECT_NEAR(horizontal, 10.0 * px, 1.0);
    EXPECT_GT(page.Dark(static_cast<int>(col(2.0) + 2), r), 0.9);
    EXPECT_LT(page.Dark(static_cast<int>(col(2.0) - 2), r), 0.1);
    // The vertical line from (13, 11) to (13, 1): 10 cm.
    const int c = static_cast<int>(col(13.0));
    EXPECT_NEAR(page.Run_Length(false, c), 10.0 * px, 1.0);
    EXPECT_GT(page.Dark(c, static_cast<int>(row(1.0) - 2)), 0.9);

    // The circle of diameter 4 cm about (9, 15.5): its shade spans 4 cm on
    // the row through its centre (plus its outline, 0.25 mm).
    const int circle = page.Run_Pixels(true, static_cast<int>(row(15.5)), 0.2);
    EXPECT_NEAR(circle, 4.0 * px + 0.025 * px, 2.0);
    // The hatched rectangle from x 1 to 5 is drawn, the blank one is white inside.
    EXPECT_GT(page.Dark(static_cast<int>(col(1.0)), static_cast<int>(row(15.5))), 0.5);
    // The centred text "Mitte" in the box from x 1 to 7: its ink centred on x = 4.
    int left = page.Width(), right = 0;
    for (int y = static_cast<int>(row(11.4)); y < static_cast<int>(row(10.6)); ++y)
        for (int x = static_cast<int>(col(1.2)); x < static_cast<int>(col(6.8)); ++x)
            if (page.Dark(x, y) > 0.5) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2.0, col(4.0), 3.0);
    // The filled triangle (pattern 55, a dark shade).
    EXPECT_GT(page.Dark(static_cast<int>(col(10.5)), static_cast<int>(row(7.0))), 0.5);
}

// A mode line of 1000 or more is the block's paper size: 1710 × width ×
// height. The drawing of an imported section writes its box in mm (here 70 ×
// 35 mm, mirrored in x, y downward) on 7 × 3.5 cm of paper: its coordinates
// are scaled to the paper, its line widths stay paper centimetres.
TEST(ZozRender, SizeValueOnTheModeLineScalesTheBoxToThePaper) {
    const std::string        zoz = "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n41895\n70.0 0.0 35.0 0.0\n"
                                   " 6 0.1\n 1 60.0 10.0 10.0 10.0\n -1\n";
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(zoz, kZoz_Png_Dpi, pngs, report), 0) << report.error.text;
    EXPECT_TRUE(report.warnings.empty());
    ASSERT_EQ(pngs.size(), 1u);
    Png_Page page(pngs[0]);
    ASSERT_TRUE(page.Ok());
    const double px = kZoz_Png_Dpi / 2.54;
    // From x = 60 mm to 10 mm: 1 cm to 6 cm from the left edge of the box,
    // 1 cm below its top.
    const int row = static_cast<int>((kArea_Top + 1.0) * px);
    EXPECT_NEAR(page.Run_Length(true, row), 5.0 * px, 1.5);
    EXPECT_GT(page.Dark(static_cast<int>((kArea_Left + 1.2) * px), row), 0.9);
    EXPECT_LT(page.Dark(static_cast<int>((kArea_Left + 0.8) * px), row), 0.1);
    // 1 mm thick on the paper, not a tenth of it.
    EXPECT_NEAR(page.Run_Length(false, static_cast<int>((kArea_Left + 3.5) * px)), 0.1 * px, 1.0);
}

TEST(ZozRender, GraficUnitOfModesAndSizeValues) {
    Zoz_Grafic g;
    g.x1 = 70, g.x2 = 0, g.y1 = 35, g.y2 = 0;
    const struct {
        int    mode;
        double unit;
    } cases[] = {{-1, 1}, {1, 1}, {3, 1}, {999, 1}, {41895, 0.1}, {4 * 41895, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        g.mode = c.mode;
        EXPECT_NEAR(Viewer_Grafic_Unit(g), c.unit, 1e-12);
    }
    g.mode = 41895;
    g.y1 = g.y2; // a box without height keeps its own unit
    EXPECT_EQ(Viewer_Grafic_Unit(g), 1);
}

// Colour 50 is the current colour of lines as well (the sketches colour their
// weld lines with it), and line classes above 4 are drawn 0.12 mm per class:
// class 10 is 1.2 mm wide.
TEST(ZozRender, CurrentColourAndWeldClassesColourAndWidenLines) {
    const std::string zoz =
        "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 0.000000 20.000000\n"
        " 50 255 0 0\n 4 10\n 1  2.000000 19.000000 12.000000 19.000000\n -1\n";
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(zoz, kZoz_Png_Dpi, pngs, report), 0) << report.error.text;
    ASSERT_EQ(pngs.size(), 1u);
    Png_Page page(pngs[0]);
    ASSERT_TRUE(page.Ok());
    const double px = kZoz_Png_Dpi / 2.54;
    const int    x = static_cast<int>((kArea_Left + 7.0) * px);
    const int    y = static_cast<int>((kArea_Top + 1.0) * px);
    // Red (255, 0, 0) has the darkness 2/3 in the mean of its channels.
    EXPECT_NEAR(page.Dark(x, y), 2.0 / 3.0, 0.05);
    // The run sums darkness: divided by the red's darkness it is the width.
    EXPECT_NEAR(page.Run_Length(false, x, 0.3) / (2.0 / 3.0) / px * 10.0, 1.2, 0.1);
}

TEST(ZozRender, PdfPageIsToScaleAsWell) {
    Scratch_Dir       dir;
    Zoz_Render_Report report;
    ASSERT_EQ(
        Zoz_Render_PDF((kFixtures + "/grafic_scale.ZOZ").c_str(), (dir / "g.pdf").c_str(), report),
        0);
    ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "150", "-png", "-singlefile", dir / "g.pdf", dir / "g"}),
              0);
    Png_Page page(Read_File(dir / "g.png"));
    ASSERT_TRUE(page.Ok());
    const double px = 150 / 2.54;
    EXPECT_NEAR(page.Run_Length(true, static_cast<int>((kArea_Top + 1.0) * px)), 10.0 * px, 1.0);
}

// A dashed line 1 mm wide from x 2 to 12 cm with dashes and gaps of 0.5 cm:
// ten dashes of 0.5 cm, 1 mm high, on a PNG page and in the PDF alike.
TEST(ZozRender, DashedLinesKeepTheirDashesAndWidthInBothOutputs) {
    const std::string zoz =
        "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 0.000000 20.000000\n"
        " 6 0.1\n 38 2 0.5 0.5 0\n 1  2.000000 19.000000 12.000000 19.000000\n -1\n";
    Scratch_Dir              dir;
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(zoz, 150, pngs, report), 0) << report.error.text;
    ASSERT_EQ(pngs.size(), 1u);
    ASSERT_TRUE(Write_File(dir / "d.ZOZ", zoz));
    ASSERT_EQ(Zoz_Render_PDF((dir / "d.ZOZ").c_str(), (dir / "d.pdf").c_str(), report), 0)
        << report.error.text;
    ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "150", "-png", "-singlefile", dir / "d.pdf", dir / "d"}),
              0);
    const double px = 150 / 2.54;
    const int    row = static_cast<int>((kArea_Top + 1.0) * px);
    for (const std::string& bytes : {pngs[0], Read_File(dir / "d.png")}) {
        Png_Page page(bytes);
        ASSERT_TRUE(page.Ok());
        int dashes = 0;
        for (int x = 1; x < page.Width(); ++x)
            if (page.Dark(x, row) > 0.5 && page.Dark(x - 1, row) <= 0.5) {
                ++dashes;
                // 1 mm across, at the middle of the dash.
                EXPECT_NEAR(page.Run_Length(false, x + static_cast<int>(0.25 * px)) / px * 10.0,
                            1.0, 0.1);
            }
        EXPECT_EQ(dashes, 10);
        EXPECT_NEAR(page.Run_Length(true, row) / px, 0.5, 0.03);
    }
}

TEST(ZozRender, MalformedDocumentsWriteNothing) {
    struct Case {
        const char* file;
        int         line;
        const char* says;
    };
    const Case cases[] = {
        {"truncated_record.ZOZ", 17, "indent line of its attribute record"},
        {"unknown_directive.ZOZ", 7, "#SETSPACE"},
        {"unterminated_grafic.ZOZ", 2, "graphic block"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Scratch_Dir       dir;
        const std::string zoz = kFixtures + "/" + c.file;
        Zoz_Render_Report report;
        EXPECT_EQ(Zoz_Render_PDF(zoz.c_str(), (dir / "out.pdf").c_str(), report), -1);
        EXPECT_EQ(report.error.line, c.line);
        EXPECT_TRUE(Contains(report.error.text, c.says)) << report.error.text;
        EXPECT_EQ(Zoz_Render_PNG(zoz.c_str(), (dir / "png").c_str(), 72, report), -1);
        EXPECT_EQ(report.error.line, c.line);
        EXPECT_FALSE(File_Exists(dir / "out.pdf"));
        EXPECT_FALSE(File_Exists(dir / "png"));
        // An earlier PDF of the printout stays as it was.
        ASSERT_TRUE(Write_File(dir / "old.pdf", "earlier"));
        EXPECT_EQ(Zoz_Render_PDF(zoz.c_str(), (dir / "old.pdf").c_str(), report), -1);
        EXPECT_EQ(Read_File(dir / "old.pdf"), "earlier");
    }
}

TEST(ZozRender, EveryByteSequenceOfAUserTextRenders) {
    // User texts are not escaped: every byte but the line feed may stand in them.
    std::string text;
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r') text += static_cast<char>(b);
    const std::string zoz = Para(text) + Para("\xCE") + Para("\xCE{") +
                            "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 3\n " + text + "\n#END_OF_TEXT\n" +
                            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 2 1 1 \xAE" + text +
                            "\xAF\n -1\n";
    std::string       pdf;
    Zoz_Render_Report report;
    EXPECT_EQ(Zoz_Render_PDF_Bytes(zoz, pdf, report), 0) << report.error.line << report.error.text;
    EXPECT_GT(pdf.size(), 1000u);
}

TEST(ZozRender, AbsurdNumbersRender) {
    const std::string zoz =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1e300 0 -1e300\n 1  1e30 0 -1e30 1\n"
        " 2 1e30 1e30 \xAEX\xAF\n 14 1e300 0\n 3 1 1 \xAEY\xAF\n 6 1e300\n 1 0 0 1 1\n"
        " 13 1e300\n 2 1 1 \xAEZ\xAF\n 20 5\n 18 3 1e308 0 0 1e308 -1e308 0\n"
        " 9 0 0 1e300 1e300 466 \xAE"
        "W\xAF\n -1\n" +
        Para("\xCE{\xCER 1e300 -1e300 1e300 0 1}x\xCE{C 1 1e300 -1e300 5}y") +
        "#SHOWPARA\n0x460\n4\n2 1e300 2 -1e300\n0x0 1\n2 1e300\n1e300\n-1\n x\xCEty\n"
        "#END_OF_TEXT\n0x0\n-1\n\n#SETYPOS\n1 1e300\n" +
        Para("z") + "\n#SETMARGINS\n1 -1e300 1e300\n" + Para("w");
    std::string       pdf;
    Zoz_Render_Report report;
    EXPECT_EQ(Zoz_Render_PDF_Bytes(zoz, pdf, report), 0) << report.error.line << report.error.text;
}

TEST(ZozRender, PageBreaksAndReservedSpace) {
    Scratch_Dir       dir;
    Zoz_Render_Report report;
    // A leading page break on an empty page makes no empty page.
    Render_Text(dir, "#NEWPAGE\n" + Para("eins") + "#NEWPAGE\n" + Para("zwei"), report);
    EXPECT_EQ(report.pages, 2);
    // A paragraph's only text "#NEWPAGE" breaks as well.
    Render_Text(dir, Para("eins") + Para("#NEWPAGE") + Para("zwei"), report);
    EXPECT_EQ(report.pages, 2);
    // 24 cm down, then 3 cm reserved: less is left, the next text starts a page.
    Render_Text(dir, Para("oben") + "\n#SETYPOS\n1 24\n\n#RESERVESPACE\n3\n" + Para("unten"),
                report);
    EXPECT_EQ(report.pages, 2);
    Render_Text(dir, Para("oben") + "\n#SETYPOS\n1 20\n\n#RESERVESPACE\n3\n" + Para("unten"),
                report);
    EXPECT_EQ(report.pages, 1);
    // Running text flows onto further pages: 25 cm take 65 body lines of 0.38 cm.
    std::string many;
    for (int i = 0; i < 70; ++i) many += " Zeile " + std::to_string(i) + "\n";
    Render_Text(dir, "#SHOWPARA\n0x0\n4\n-1\n" + many + "#END_OF_TEXT\n0x0\n-1\n", report);
    EXPECT_EQ(report.pages, 2);
}

TEST(ZozRender, RestoredPositionPutsTextBesideTheEarlierBlock) {
    Scratch_Dir       dir;
    Zoz_Render_Report report;
    const std::string text =
        Render_Text(dir,
                    "\n#STOREYPOS\n1\n\n#SETMARGINS\n1 0 10\n" + Para("links") +
                        "\n#RESTOREYPOS\n1\n\n#SETMARGINS\n1 10 0\n" + Para("rechts") +
                        "\n#SETMARGINS\n1 0 0\n\n#SETYPOS\n4 0\n" + Para("darunter"),
                    report, true);
    EXPECT_TRUE(Contains(text, "links")) << text;
    const size_t line_start = text.rfind('\n', text.find("links")) + 1;
    const size_t line_end = text.find('\n', line_start);
    EXPECT_TRUE(Contains(text.substr(line_start, line_end - line_start), "rechts")) << text;
    EXPECT_GT(text.find("darunter"), line_end);
}

// A paragraph of lines in body type.
std::string Para_Lines(const std::vector<std::string>& lines) {
    std::string zoz = "\n#SHOWPARA\n0x0\n4\n-1\n";
    for (const std::string& l : lines) zoz += " " + l + "\n";
    return zoz + "#END_OF_TEXT\n0x0\n-1\n";
}

// A table block of rows.
std::string Table_Rows(const std::vector<std::string>& rows) {
    std::string zoz = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    for (const std::string& r : rows) zoz += " " + r + "\n";
    return zoz + "#END_OF_TEXT\n";
}

TEST(ZozRender, StylesLeftOpenAtTheLineEndEndThere) {
    // The line after one that leaves a style open looks as it looks after
    // the same line with the style closed.
    struct Case {
        const char* open;
        const char* closed;
    };
    const Case cases[] = {
        {"╬bfett", "╬bfett╬r"},
        {"╬ulinie", "╬ulinie╬r"},
        {"╬u╬bGEW╬r╬u", "╬u╬bGEW╬r"},
        {"╬b╬uStahlprofil", "╬b╬uStahlprofil╬r"},
        {"W = 80.5 cm╬/3", "W = 80.5 cm╬/3╬r"},
    };
    Zoz_Render_Report report;
    auto              png = [&](const std::string& zoz) {
        std::vector<std::string> pages;
        EXPECT_EQ(Zoz_Render_PNG_Bytes(zoz, 72, pages, report), 0) << report.error.text;
        return pages.empty() ? std::string() : pages[0];
    };
    const char* next = "h = 300.0 mm  A = 53.8";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        EXPECT_EQ(png(Para_Lines({c.open, next})), png(Para_Lines({c.closed, next})));
        EXPECT_EQ(png(Table_Rows({c.open, next})), png(Table_Rows({c.closed, next})));
    }
    // The pictures tell the styles apart.
    EXPECT_NE(png(Para_Lines({"╬bfett", next})),
              png(Para_Lines({"╬bfett", std::string("╬b╬u") + next})));
}

TEST(ZozRender, TextMovedUpByAPositionStaysBelowTheLineAbove) {
    Scratch_Dir       dir;
    Zoz_Render_Report report;
    // The top of a word's box, pt from the page's top.
    auto top_of = [&](const std::string& zoz, const std::string& word) {
        std::string pdf;
        EXPECT_EQ(Zoz_Render_PDF_Bytes(zoz, pdf, report), 0) << report.error.text;
        EXPECT_TRUE(Write_File(dir / "moved.pdf", pdf));
        for (const Pdf_Word& w : Pdf_Words(dir / "moved.pdf"))
            if (w.text == word) return w.y_min;
        ADD_FAILURE() << "no word " << word;
        return -1.0;
    };
    const double kPt = 72 / 2.54;
    const double first = top_of(Para("erste Zeile") + Para("zweite"), "erste");
    const double next = top_of(Para("erste Zeile") + Para("zweite"), "zweite");
    EXPECT_NEAR(next - first, 0.38 * kPt, 0.01); // body lines 0.38 cm apart
    struct Case {
        const char* name;
        std::string moves;
        double      top; // of "zweite"
    };
    const Case cases[] = {
        {"up a little", "\n#SETYPOS\n1 -0.2\n", next},
        {"up a line", "\n#SETYPOS\n1 -0.38\n", next},
        {"up above the line", "\n#SETYPOS\n1 -2\n", next},
        {"to the lowest place and up", "\n#SETYPOS\n4 0\n\n#SETYPOS\n1 -0.5\n", next},
        {"down", "\n#SETYPOS\n1 0.5\n", next + 0.5 * kPt},
        // Moved up beside the line: it stands on it ("!!" at the right edge).
        {"up beside the line", "\n#SETMARGINS\n1 15 0\n\n#SETYPOS\n1 -0.38\n", first},
        // Not moved: the writers' own overlap stays theirs.
        {"restored", "\n#RESTOREYPOS\n1\n", first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(
            top_of("\n#STOREYPOS\n1\n" + Para("erste Zeile") + c.moves + Para("zweite"), "zweite"),
            c.top, 0.01);
    }
}

TEST(ZozRender, CentredTextsStayUpright) {
    // Half a turn more leaves a text centred on its point as it was.
    auto block = [](const char* angle) {
        return std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 5 0\n 14 ") + angle +
               " 0\n 10 5 2 5 2 210 \xAE"
               "120\xAF\n -1\n";
    };
    std::vector<std::string> upright, turned, quarter, three_quarters;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(block("0"), 72, upright, report), 0);
    ASSERT_EQ(Zoz_Render_PNG_Bytes(block("-180"), 72, turned, report), 0);
    ASSERT_EQ(Zoz_Render_PNG_Bytes(block("90"), 72, quarter, report), 0);
    ASSERT_EQ(Zoz_Render_PNG_Bytes(block("-90"), 72, three_quarters, report), 0);
    EXPECT_EQ(upright[0], turned[0]);
    EXPECT_EQ(quarter[0], three_quarters[0]);
    EXPECT_NE(upright[0], quarter[0]);
}

TEST(ZozRender, EmptyDocumentGivesOneEmptyPage) {
    std::string       pdf;
    Zoz_Render_Report report;
    EXPECT_EQ(Zoz_Render_PDF_Bytes("", pdf, report), 0);
    EXPECT_EQ(report.pages, 1);
}

TEST(ZozRender, PngPagesAreNamedAfterTheDocument) {
    Scratch_Dir              dir;
    const std::string        zoz = Write_Position_Printout(dir.path());
    Zoz_Render_Report        report;
    std::vector<std::string> files;
    ASSERT_EQ(Zoz_Render_PNG(zoz.c_str(), (dir / "pages").c_str(), 72, report, &files), 0);
    ASSERT_EQ(static_cast<int>(files.size()), report.pages);
    EXPECT_EQ(files[0], dir / "pages/B0001_01-001.png");
    Png_Page first(Read_File(files[0]));
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.Height(), static_cast<int>(std::lround(29.7 / 2.54 * 72)));
    EXPECT_EQ(Zoz_Render_PNG(zoz.c_str(), (dir / "pages").c_str(), 5, report), -1); // resolution
}

// A named picture is looked for beside the document and in the installation's
// picture folders only: a name that is absolute, climbs out with "..", or is a
// link or a FIFO there is drawn as the frame of a missing picture.
TEST(ZozRender, NamedPicturesComeFromTheDocumentsFolderAndThePictureFolders) {
    Scratch_Dir dir;
    for (const char* folder : {"doc", "doc/Sub", "outside", "exec", "exec/bitmaps"})
        ASSERT_TRUE(std::filesystem::create_directory(dir / folder));
    // A black picture of 10 x 10 pixels.
    cairo_surface_t* black = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
    for (const char* name :
         {"doc/bild.png", "doc/Sub/Bild.png", "outside/bild.png", "exec/bitmaps/logo.png"})
        ASSERT_EQ(cairo_surface_write_to_png(black, (dir / name).c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(black);
    ASSERT_EQ(symlink((dir / "outside/bild.png").c_str(), (dir / "doc/link.png").c_str()), 0);
    ASSERT_TRUE(Make_Fifo(dir / "doc/fifo.png"));
    Env_Override exec("EXEC", (dir / "exec").c_str());
    Env_Override data("DATA", nullptr);
    Env_Override private_folder("EC3_PRIVAT_DATAPATH", nullptr);
    struct Case {
        std::string name;
        bool        shown;
    };
    const Case kCases[] = {
        {"bild.png", true},
        {"sub\\bild.png", true},
        {"./Sub/BILD.PNG", true},
        {"logo.png", true},
        {dir / "outside/bild.png", false},
        {"../outside/bild.png", false},
        {"Sub/../bild.png", false},
        {"C:\\bild.png", false},
        {"link.png", false},
        {"fifo.png", false},
        {"fehlt.png", false},
    };
    const double px = kZoz_Png_Dpi / 2.54;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The picture 4 cm square with its top left corner at (2, 18) of the box.
        const std::string zoz =
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 15 0 20\n 75 2 2 18 4 4 «" + c.name + "»\n -1\n";
        ASSERT_TRUE(Write_File(dir / "doc/P_01.ZOZ", zoz));
        Zoz_Render_Report        report;
        std::vector<std::string> files;
        bool                     rendered = false;
        EXPECT_TRUE(Returns_Without_Blocking(
            [&] {
                rendered = Zoz_Render_PNG((dir / "doc/P_01.ZOZ").c_str(), (dir / "png").c_str(),
                                          kZoz_Png_Dpi, report, &files) == 0;
            },
            {dir / "doc/fifo.png"}));
        ASSERT_TRUE(rendered) << report.error.text;
        EXPECT_EQ(report.warnings.empty(), c.shown);
        ASSERT_EQ(files.size(), 1u);
        Png_Page page(Read_File(files[0]));
        ASSERT_TRUE(page.Ok());
        // The middle of the picture: black when shown, inside the frame when not.
        const double dark = page.Dark(static_cast<int>((kArea_Left + 4.0) * px),
                                      static_cast<int>((kArea_Top + 20.0 - 16.0) * px));
        EXPECT_EQ(dark > 0.9, c.shown) << dark;
    }
}

// A symbol "%FONT%\\name.ocm" (the host's own picture format) shows the
// installation's PNG picture of the name, fitted into the box right of and
// below its top left corner, and its name only where there is none.
TEST(ZozRender, SymbolShowsThePngPictureOfItsName) {
    Scratch_Dir dir;
    for (const char* folder : {"doc", "exec", "exec/bitmaps"})
        ASSERT_TRUE(std::filesystem::create_directory(dir / folder));
    // A black picture of 20 x 10 pixels.
    cairo_surface_t* black = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 10);
    ASSERT_EQ(cairo_surface_write_to_png(black, (dir / "exec/bitmaps/naht.png").c_str()),
              CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(black);
    Env_Override exec("EXEC", (dir / "exec").c_str());
    Env_Override data("DATA", nullptr);
    Env_Override private_folder("EC3_PRIVAT_DATAPATH", nullptr);
    const double px = kZoz_Png_Dpi / 2.54;
    for (const char* name : {"naht", "fehlt"}) {
        SCOPED_TRACE(name);
        // The box of 3.5 x 2.5 cm, the symbol at its top left corner: the
        // picture (2 : 1) fills its width, 3.5 x 1.75 cm.
        const std::string zoz =
            std::string("\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.5 0 2.5\n27 0 2.5 ") + "%FONT%\\" +
            name + ".ocm\n-1\n";
        ASSERT_TRUE(Write_File(dir / "doc/P_01.ZOZ", zoz));
        Zoz_Render_Report        report;
        std::vector<std::string> files;
        ASSERT_EQ(Zoz_Render_PNG((dir / "doc/P_01.ZOZ").c_str(), (dir / "png").c_str(),
                                 kZoz_Png_Dpi, report, &files),
                  0)
            << report.error.text;
        EXPECT_TRUE(report.warnings.empty());
        ASSERT_EQ(files.size(), 1u);
        Png_Page page(Read_File(files[0]));
        ASSERT_TRUE(page.Ok());
        const bool shown = std::string(name) == "naht";
        auto       dark = [&](double x, double y) {
            return page.Dark(static_cast<int>((kArea_Left + x) * px),
                                   static_cast<int>((kArea_Top + 2.5 - y) * px));
        };
        EXPECT_EQ(dark(3.3, 1.0) > 0.9, shown); // near the picture's right bottom corner
        EXPECT_LT(dark(1.75, 0.5), 0.1);        // below the picture
    }
    // Without the picture its name stands in its place.
    const std::string zoz = "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.5 0 2.5\n27 0 2.5 "
                            "%FONT%\\fehlt.ocm\n-1\n";
    std::string       pdf;
    Zoz_Render_Report report;
    ASSERT_EQ(Zoz_Render_PDF_Bytes(zoz, pdf, report), 0);
    ASSERT_TRUE(Write_File(dir / "fehlt.pdf", pdf));
    EXPECT_TRUE(Contains(Pdf_Text(dir / "fehlt.pdf"), "[fehlt.ocm]"));
}

TEST(ZozRender, AFifoAsTheDocumentIsRefusedAtOnce) {
    Scratch_Dir dir;
    ASSERT_TRUE(Make_Fifo(dir / "P_01.ZOZ"));
    Zoz_Render_Report report;
    int               result = 0;
    EXPECT_TRUE(Returns_Without_Blocking(
        [&] {
            result = Zoz_Render_PDF((dir / "P_01.ZOZ").c_str(), (dir / "P_01.pdf").c_str(), report);
        },
        {dir / "P_01.ZOZ"}));
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(File_Exists(dir / "P_01.pdf"));
}

// A graphic block that comes again at the same place (the weld group's
// sketch in every load combination's chapter) is held once in the PDF: the
// five pages that show it again add far less than drawing it once did, and
// each of them shows, below its header, the very pixels of the first.
TEST(ZozRender, AGraficBlockThatComesAgainIsHeldOnceInThePdf) {
    const std::string block = Read_File(kFixtures + "/grafic_scale.ZOZ");
    ASSERT_FALSE(block.empty());
    auto document = [&](int blocks) {
        std::string zoz;
        for (int i = 0; i < 6; ++i)
            zoz += (i > 0 ? "\n#NEWPAGE\n" : "") + Para("Text") + (i < blocks ? block : "");
        return zoz;
    };
    size_t      sizes[3] = {};
    Scratch_Dir dir;
    for (int blocks : {0, 1, 6}) {
        std::string       pdf;
        Zoz_Render_Report report;
        ASSERT_EQ(Zoz_Render_PDF_Bytes(document(blocks), pdf, report), 0) << report.error.text;
        EXPECT_EQ(report.pages, 6);
        EXPECT_TRUE(report.warnings.empty());
        sizes[blocks == 0 ? 0 : blocks == 1 ? 1 : 2] = pdf.size();
        if (blocks == 6) {
            ASSERT_TRUE(Write_File(dir / "six.pdf", pdf));
        }
    }
    const size_t drawing = sizes[1] - sizes[0]; // what the first drawing adds
    ASSERT_GT(sizes[1], sizes[0]);
    EXPECT_LT(sizes[2] - sizes[1], drawing / 2);

    ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "50", "-png", dir / "six.pdf", dir / "p"}), 0);
    Png_Page first(Read_File(dir / "p-1.png"));
    ASSERT_TRUE(first.Ok());
    const int below_header = static_cast<int>(std::ceil((kArea_Top - 0.3) * 50 / 2.54));
    for (int k = 2; k <= 6; ++k) {
        Png_Page page(Read_File(dir / ("p-" + std::to_string(k) + ".png")));
        ASSERT_TRUE(page.Ok());
        ASSERT_EQ(page.Width(), first.Width());
        ASSERT_EQ(page.Height(), first.Height());
        int differing = 0;
        for (int y = below_header; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x)
                if (page.Dark(x, y) != first.Dark(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << "page " << k;
    }
}

// A long document is drawn by two processes: the PDF shows the pages, the
// text and the bookmarks of the PDF one process draws, with its page count
// and warnings; the weld chapters bring bookmarks, a sketch that comes
// again, reserved space and a restored position.
TEST(ZozRender, ALongDocumentDrawnByTwoProcessesIsTheSamePdf) {
    const std::string chapter = Read_File(kFixtures + "/weld_chapter.ZOZ");
    ASSERT_FALSE(chapter.empty());
    std::string zoz;
    for (int k = 0; k < 5; ++k) {
        zoz += chapter;
        for (int i = 0; i < 25 + 9 * k; ++i) zoz += Para("Zeile " + std::to_string(i));
    }
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "long.ZOZ", zoz));
    struct Shared_Pages {
        ~Shared_Pages() { Zoz_Render_Set_Shared_Pages(64); }
    } restore;
    Zoz_Render_Report report[2];
    bool              alone = false; // no other thread when the second rendering began
    for (int shared = 0; shared < 2; ++shared) {
        Zoz_Render_Set_Shared_Pages(shared ? 2 : 0);
        alone = Threads() == 1;
        const std::string pdf = dir / (shared ? "two.pdf" : "one.pdf");
        ASSERT_EQ(Zoz_Render_PDF((dir / "long.ZOZ").c_str(), pdf.c_str(), report[shared]), 0)
            << report[shared].error.text;
        ASSERT_EQ(Run_Tool({"pdftoppm", "-r", "40", "-png", pdf, dir / (shared ? "t" : "o")}), 0);
    }
    EXPECT_EQ(report[0].processes, 1);
    // A process with other threads is not forked (a test run of one process
    // may have started some).
    if (alone) {
        EXPECT_EQ(report[1].processes, 2);
    }
    ASSERT_GE(report[0].pages, 6);
    EXPECT_EQ(report[1].pages, report[0].pages);
    ASSERT_EQ(report[1].warnings.size(), report[0].warnings.size());
    for (size_t k = 0; k < report[0].warnings.size(); ++k)
        EXPECT_EQ(report[1].warnings[k].text, report[0].warnings[k].text);
    const std::string one = Read_File(dir / "one.pdf"), two = Read_File(dir / "two.pdf");
    EXPECT_EQ(Pdf_Text(dir / "two.pdf"), Pdf_Text(dir / "one.pdf"));
    // The outline's entries: titles, nesting, pages, places and counts.
    const std::vector<Pdf_Bookmark> bookmarks = Pdf_Outline(one);
    EXPECT_EQ(Pdf_Outline(two), bookmarks);
    EXPECT_GE(bookmarks.size(), 5u);
    // Entries on the pages of the second half, which the other process drew.
    EXPECT_TRUE(std::any_of(bookmarks.begin(), bookmarks.end(), [&](const Pdf_Bookmark& b) {
        return b.page > report[0].pages / 2 + 1;
    }));
    for (int k = 1; k <= report[0].pages; ++k) {
        std::string n = std::to_string(k);
        n = "-" + std::string(std::to_string(report[0].pages).size() - n.size(), '0') + n + ".png";
        ASSERT_FALSE(Read_File(dir / ("o" + n)).empty()) << "page " << k;
        EXPECT_TRUE(Read_File(dir / ("t" + n)) == Read_File(dir / ("o" + n))) << "page " << k;
    }
}
