// The viewer's text machinery: what it measures scales with the size of the
// type, as the outlines of a font do, and a line drawn from the glyph runs
// taken from Pango is the line Pango draws.

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/viewer/render_context.h"
#include "host/viewer/viewer_test_support.h"

namespace {

double Width_Cm(const Viewer_Text& text, const char* utf8, double size_pt) {
    Zoz_Styled_Text t;
    t.utf8 = utf8;
    PangoLayout* l = text.Layout(t, false, size_pt, false, 0, {});
    int          w = 0, h = 0;
    pango_layout_get_size(l, &w, &h);
    g_object_unref(l);
    return static_cast<double>(w) / PANGO_SCALE / kPt_Per_Cm;
}

} // namespace

// Glyph advances are not rounded to whole points (a device unit at 72 dots
// per inch): a text at 95 % of the size is 95 % as wide, blanks included.
TEST(ViewerText, WidthsScaleWithTheSize) {
    Viewer_Text text;
    ASSERT_TRUE(text.Ok());
    for (const char* s : {"          ", "Naht 10, Pkt. 1:  U = 0.632  <  1"}) {
        SCOPED_TRACE(s);
        const double full = Width_Cm(text, s, 9.0);
        ASSERT_GT(full, 0.5);
        for (double f : {0.95, 0.9, 0.85, 0.8})
            EXPECT_NEAR(Width_Cm(text, s, 9.0 * f) / full, f, 1e-3) << f;
    }
}

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int n) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), n);
    return CAIRO_STATUS_SUCCESS;
}

// Paints the page onto cr, which draws on the PDF surface, and finishes the
// PDF (freeing all three); false on an error of cairo's.
bool Write_Page(cairo_surface_t* surface, cairo_t* cr, Viewer_Page& page) {
    cairo_set_source_surface(cr, page.surface, 0, 0);
    cairo_paint(cr);
    Viewer_Free_Page(page);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

// A styled text of UTF-8 pieces, each in its style.
Zoz_Styled_Text Styled(const std::vector<std::pair<const char8_t*, Zoz_Run_Style>>& pieces) {
    Zoz_Styled_Text t;
    for (const auto& [text, style] : pieces) {
        const size_t begin = t.utf8.size();
        t.utf8 += reinterpret_cast<const char*>(text);
        t.spans.push_back({begin, t.utf8.size(), style});
    }
    return t;
}

// The styles of the printout's lines.
struct Styles {
    Zoz_Run_Style plain, sub, sup, bold, blue, under;
    Styles() {
        sub.script = -1;
        sub.size = 0.8;
        sup.script = 1;
        bold.bold = true;
        blue.coloured = true;
        blue.r = 40;
        blue.g = 140;
        blue.b = 255;
        under.underline = true;
    }
};

// A row of the weld chapter: sub- and superscripts, a glyph from another
// face, tabs, kerning and a coloured verdict.
Zoz_Styled_Text Weld_Point_Row(const Styles& s) {
    return Styled({{u8"Naht 11, Pkt. 0:\tσ", s.plain},
                   {u8"w,x", s.sub},
                   {u8" = -164.43 N/mm", s.plain},
                   {u8"²", s.sup},
                   {u8"\t⇒ U", s.plain},
                   {u8"w", s.sub},
                   {u8" = 0.646 < 1 ", s.plain},
                   {u8"ok", s.blue}});
}

} // namespace

// A line drawn from its glyph runs is the line Pango draws: the PDF of a
// page with the lines drawn one way is the PDF of the other, byte for byte
// (sub- and superscripts, bold, colour, tabs, kerning, a ligature, a glyph
// from another face, the fixed-pitch face, runs alike on both sides of
// tabs); a line under text is Pango's.
TEST(ViewerText, GlyphLinesDrawWhatPangoDraws) {
    Viewer_Text text;
    ASSERT_TRUE(text.Ok());
    const Styles st;
    const auto&  plain = st.plain;
    const auto&  bold = st.bold;
    const auto&  blue = st.blue;
    const auto&  under = st.under;
    struct Line {
        Zoz_Styled_Text     text;
        bool                fixed;
        std::vector<double> tabs; // cm
    };
    const std::vector<Line> lines = {
        {Weld_Point_Row(st), false, {4.0, 9.5}},
        {Styled({{u8"Profil IPE 300, Tragfähigkeit: ", plain}, {u8"AVERY Wolf", bold}}), false, {}},
        {Styled({{u8"  1   150.0   56.5\t-82.07", plain}}), true, {3.2}},
        // Runs of one font and colour across tabs, and others between them.
        {Styled({{u8"a\tb\t\tc\t", plain}, {u8"fett", bold}, {u8"\td", plain}}),
         false,
         {1.0, 2.0, 3.0, 4.0, 6.0}},
        {Styled({{u8"ok", blue}, {u8"\t", plain}, {u8"ok", blue}, {u8"\tschwarz", plain}}),
         false,
         {2.0, 4.0}},
    };
    std::string pdf[2];
    for (int glyph_runs = 0; glyph_runs < 2; ++glyph_runs) {
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
            Append, &pdf[glyph_runs], kPage_Width * kPt_Per_Cm, kPage_Height * kPt_Per_Cm);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                       "2024-01-01T00:00:00");
        cairo_t*    cr = cairo_create(surface);
        Viewer_Page page;
        ASSERT_TRUE(Viewer_Make_Page(page));
        double y = 3;
        for (const Line& l : lines) {
            PangoLayout*      layout = text.Layout(l.text, l.fixed, 9, false, 0, l.tabs);
            PangoLayoutLine*  line = pango_layout_get_line_readonly(layout, 0);
            Viewer_Glyph_Line runs;
            ASSERT_TRUE(runs.Take(line)) << l.text.utf8;
            cairo_set_source_rgb(page.cr, 0, 0, 0);
            if (glyph_runs)
                runs.Show(page.cr, 2.2, y);
            else
                Viewer_Show_Line(page.cr, line, 2.2, y);
            g_object_unref(layout);
            y += 0.7;
        }
        EXPECT_TRUE(Write_Page(surface, cr, page));
    }
    EXPECT_GT(pdf[0].size(), 1000u);
    EXPECT_TRUE(pdf[1] == pdf[0]);

    PangoLayout* layout =
        text.Layout(Styled({{u8"unter", under}, {u8" strichen", plain}}), false, 9, false, 0, {});
    Viewer_Glyph_Line runs;
    EXPECT_FALSE(runs.Take(pango_layout_get_line_readonly(layout, 0)));
    g_object_unref(layout);
}

// Lines in body type: the sub- and superscripts of a line are shown in the
// size of its body type, through a face of their glyphs at their own size.
// The PDF holds the same text in the order of each line (a reader that
// takes text in the order it is written gets "σw,x = ..." where the runs of
// a line follow each other), and every word stands where the line drawn as
// Pango draws it puts it.
TEST(ViewerText, LinesInBodyTypeKeepTheirTextAndPlaces) {
    Viewer_Text text;
    ASSERT_TRUE(text.Ok());
    const Styles                       st;
    const auto&                        plain = st.plain;
    const auto&                        sub = st.sub;
    const auto&                        sup = st.sup;
    const std::vector<Zoz_Styled_Text> lines = {
        Weld_Point_Row(st),
        Styled({{u8"M", plain},
                {u8"y,Ed", sub},
                {u8" = 12.00 kNm, V", plain},
                {u8"z,Ed", sub},
                {u8" = 16.00 kN", plain}}),
        Styled({{u8"I", plain}, {u8"w,y", sub}, {u8" = 7294.07 cm", plain}, {u8"4", sup}}),
    };
    const std::string dir = testing::TempDir();
    std::string       path[2];
    for (int body_type = 0; body_type < 2; ++body_type) {
        path[body_type] = dir + "/body_type_" + std::to_string(body_type) + ".pdf";
        cairo_surface_t* surface = cairo_pdf_surface_create(
            path[body_type].c_str(), kPage_Width * kPt_Per_Cm, kPage_Height * kPt_Per_Cm);
        cairo_t*    cr = cairo_create(surface);
        Viewer_Page page;
        ASSERT_TRUE(Viewer_Make_Page(page));
        double y = 3;
        for (const Zoz_Styled_Text& l : lines) {
            PangoLayout*      layout = text.Layout(l, false, 9, false, 0, {4.0, 9.5});
            Viewer_Glyph_Line runs;
            ASSERT_TRUE(runs.Take(pango_layout_get_line_readonly(layout, 0))) << l.utf8;
            g_object_unref(layout);
            cairo_set_source_rgb(page.cr, 0, 0, 0);
            runs.Show(page.cr, 2.2, y, body_type != 0);
            y += 0.7;
        }
        EXPECT_TRUE(Write_Page(surface, cr, page));
    }
    // The small type is in a face of the body size (a Type 3 font of cairo's).
    EXPECT_EQ(Read_File(path[0]).find("/Type3"), std::string::npos);
    EXPECT_NE(Read_File(path[1]).find("/Type3"), std::string::npos);
    const std::string raw = Pdf_Raw_Text(path[1]);
    for (const char8_t* in_order :
         {u8"σw,x = -164.43 N/mm²", u8"⇒ Uw = 0.646 < 1 ok",
          u8"My,Ed = 12.00 kNm, Vz,Ed = 16.00 kN", u8"Iw,y = 7294.07 cm4"})
        EXPECT_NE(raw.find(reinterpret_cast<const char*>(in_order)), std::string::npos)
            << reinterpret_cast<const char*>(in_order) << "\n"
            << raw;
    // Every word of the line drawn as Pango draws it starts where it did.
    const std::vector<Pdf_Word> as_pango = Pdf_Words(path[0]);
    const std::vector<Pdf_Word> in_body = Pdf_Words(path[1]);
    ASSERT_GT(as_pango.size(), 20u);
    for (const Pdf_Word& w : as_pango) {
        const bool found = std::any_of(in_body.begin(), in_body.end(), [&](const Pdf_Word& v) {
            return std::abs(v.x_min - w.x_min) < 0.01 &&
                   std::abs((v.y_min + v.y_max) - (w.y_min + w.y_max)) < 3 &&
                   v.text.compare(0, w.text.size(), w.text) == 0;
        });
        EXPECT_TRUE(found) << w.text << " at " << w.x_min;
    }
}
