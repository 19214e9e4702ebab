// The viewer's text machinery: what it measures scales with the size of the
// type, as the outlines of a font do.

#include <gtest/gtest.h>

#include "host/viewer/render_context.h"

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
