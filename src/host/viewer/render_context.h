// What the layout of a printout draws into: A4 pages as cairo recording
// surfaces (so a block may still be placed on an earlier page after a
// remembered position is restored), the outline entries, and the Pango text
// machinery with the fonts of the printout. User space on a page is
// centimetres from the page's top left corner.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "host/viewer/zoz_markup.h"

// Page geometry, cm: A4 portrait with a text area 17 cm wide.
constexpr double kPage_Width = 21.0;
constexpr double kPage_Height = 29.7;
constexpr double kArea_Left = 2.0;
constexpr double kArea_Width = 17.0;
constexpr double kArea_Top = 2.5;
constexpr double kArea_Height = 25.0;
constexpr double kPt_Per_Cm = 72.0 / 2.54;

// Points in Pango units (1/1024 point). Sizes and positions come from the
// document: kept within what a page can show, so that no number overflows
// Pango's integers.
int Viewer_Pango_Units(double pt);

struct Viewer_Rgb {
    double r = 0, g = 0, b = 0; // 0 to 1
};

struct Viewer_Page {
    cairo_surface_t* surface = nullptr; // recording surface of the page
    cairo_t*         cr = nullptr;      // draws on it, in cm
};

// A new blank page; false (nothing to free) when cairo cannot make one.
// for_pdf: the page goes into a PDF (its fonts get the options of a PDF's).
bool Viewer_Make_Page(Viewer_Page& page, bool for_pdf = false);
// Frees the page's surface and context.
void Viewer_Free_Page(Viewer_Page& page);
// A 1 x 1 image of no opacity for Viewer_Cover_Page; the caller destroys it.
cairo_surface_t* Viewer_Clear_Image();
// Paints the clear image over the whole page: an operation that covers the
// page and changes none of its pixels.
void Viewer_Cover_Page(cairo_t* cr, cairo_surface_t* clear);

// An entry of the PDF outline; parent -1 for a top-level entry.
struct Viewer_Outline_Entry {
    int         parent = -1;
    std::string title; // UTF-8
    int         page = 0;
    double      y = 0; // cm from the page's top
    bool        open = true;
    bool        placed = false; // its position is known
};

// The Pango side: one context at 72 dots per inch (a Pango unit is 1/1024
// point) with unhinted metrics and unrounded glyph positions, so that what
// is measured is what is drawn.
class Viewer_Text {
public:
    Viewer_Text();
    ~Viewer_Text();
    Viewer_Text(const Viewer_Text&) = delete;
    Viewer_Text& operator=(const Viewer_Text&) = delete;

    bool Ok() const { return context_ != nullptr; }

    // A layout of a styled text: sans serif or fixed pitch, size in points,
    // bold as the base weight; width in cm wraps at blanks (0: one line);
    // tab stops in cm from the layout's left edge. The caller unrefs it.
    PangoLayout* Layout(const Zoz_Styled_Text& text, bool fixed, double size_pt, bool bold,
                        double width_cm, const std::vector<double>& tabs_cm) const;

    // Advance of one character of the fixed-pitch face at a size, cm.
    double Fixed_Advance(double size_pt) const;

private:
    PangoFontMap* font_map_ = nullptr;
    PangoContext* context_ = nullptr;
};

// Sizes of a layout line in cm: ascent above and descent below the baseline,
// and its width.
struct Viewer_Line_Metrics {
    double ascent = 0, descent = 0, width = 0;
};
Viewer_Line_Metrics Viewer_Metrics(PangoLayoutLine* line);

// Draws a layout line with its baseline's left end at (x, y) cm.
void Viewer_Show_Line(cairo_t* cr, PangoLayoutLine* line, double x, double y);

// A layout line as the glyph runs cairo shows for it, taken from Pango once:
// Show draws what Viewer_Show_Line draws for the line, the same cairo calls
// with the same glyphs, places, texts and clusters, without laying the line
// out or going through Pango's renderer again.
class Viewer_Glyph_Line {
public:
    Viewer_Glyph_Line() = default;
    ~Viewer_Glyph_Line();
    Viewer_Glyph_Line(const Viewer_Glyph_Line&) = delete;
    Viewer_Glyph_Line& operator=(const Viewer_Glyph_Line&) = delete;

    // Takes the runs of line; false, taking nothing, for a line with what
    // only Pango's renderer draws (lines under or through text, boxes for
    // missing glyphs, shapes, backgrounds).
    bool Take(PangoLayoutLine* line);
    // Draws the line with its baseline's left end at (x, y) cm. With
    // body_type, runs in a size other than the line's body size (sub- and
    // superscripts) are shown in a face of the body size whose glyphs are
    // the run's font's glyphs at the run's size: the same glyphs at the
    // same places, but all of a line in one size, so that cairo's PDF
    // output moves from run to run by short text moves, not by a whole new
    // text matrix at each change of size.
    void Show(cairo_t* cr, double x, double y, bool body_type = false) const;
    // What the line holds, bytes.
    size_t Bytes() const;

private:
    struct Glyph {
        unsigned long index;
        int           x, y; // Pango units from the run's origin; y 0: on its baseline
    };
    struct Run {
        cairo_scaled_font_t* font = nullptr; // a reference, Pango's
        // The font cairo makes of it for the transformation last shown with
        // (a reference), and that transformation's xx, yx, xy, yy.
        mutable cairo_scaled_font_t* shown = nullptr;
        mutable double               shown_for[4] = {0, 0, 0, 0};
        // In the body size: the face of the font's glyphs at the run's size
        // (a reference; null for a run in the body size or one not drawn so),
        // the font matrix of the body size, and the font made of them as
        // shown last, for the transformation in body_for.
        cairo_font_face_t*                body_face = nullptr;
        cairo_matrix_t                    body_matrix;
        mutable cairo_scaled_font_t*      body_shown = nullptr;
        mutable double                    body_for[4] = {0, 0, 0, 0};
        bool                              coloured = false;
        double                            r = 0, g = 0, b = 0;
        int                               x = 0, y = 0; // Pango units from the line's origin
        std::string                       text;         // the run's UTF-8 text
        std::vector<Glyph>                glyphs;
        std::vector<cairo_text_cluster_t> clusters;
    };
    std::vector<Run> runs_;

    // Lets go of the fonts and faces r holds.
    static void Release(Run& r);
};

// The join of strokes whose every piece is one straight segment: such a
// path has no joins, so the style changes no pixel, but with a round join
// cairo builds a pen each time it measures a stroke (a PDF page measures
// every stroke three times).
constexpr cairo_line_join_t kSegment_Join = CAIRO_LINE_JOIN_BEVEL;

// Fills the current path of cr with fill pattern n (0 blank, 1 to 32
// hatches, 33 to 64 shades of the colour); keeps the path.
void Viewer_Fill_Pattern(cairo_t* cr, int pattern, const Viewer_Rgb& colour);
