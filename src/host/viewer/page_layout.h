// Lays a read ZOZ document out on A4 pages: paragraphs with their styles,
// indents, tab stops and markup, tables in the fixed-pitch face, graphic
// blocks to scale, the page handling of the single directives (page breaks,
// reserved space, y positions and their slots, margins), the outline from the
// contents entry and the bookmarks, and on every page the position's header
// line with the page number. A heading does not stay alone at the foot of a
// page: it moves to the next page with what follows it.
#pragma once

#include <string>
#include <vector>

#include "host/viewer/render_context.h"
#include "host/viewer/zoz_document.h"
#include "host/viewer/zoz_stream.h"

// The pages a layout draws, [first, last) of all. With stop the drawing
// pass ends after the last of them; without, it reads on to the document's
// end drawing nothing more, so that its outline and warnings are whole.
struct Viewer_Page_Range {
    int  first = 0;
    int  last = 0;
    bool stop = false;
};

// Receives the finished pages of a layout in their order.
class Viewer_Page_Sink {
public:
    virtual ~Viewer_Page_Sink() = default;
    // After the placing pass, before the first page: the pages the sink
    // takes of all pages (another process may draw the others).
    virtual Viewer_Page_Range Pages_To_Draw(int pages) { return {0, pages, false}; }
    // Before the first page: how many there are and the header of the first.
    virtual bool Begin(int pages, const std::string& first_header) = 0;
    // Page index, finished, on its recording surface (points); the surface
    // is freed when the call returns. false stops the layout.
    virtual bool Page(int index, cairo_surface_t* surface) = 0;
    // true when the sink shows a drawing painted onto the pages from a
    // recording surface of its own as it shows the same drawing drawn on
    // them (a PDF: the recording becomes one form that every page refers to).
    // The layout then draws a graphic block that comes again at the same
    // place once.
    virtual bool Shares_Drawings() const { return false; }
    // true when the sink, as cairo's PDF output does, writes the surfaces
    // painted with one unique id (CAIRO_MIME_TYPE_UNIQUE_ID) once, as the
    // first of them it was handed, so that every later one shows that
    // first. With Shares_Drawings, a drawing that comes again is then
    // painted as a stand-in that cairo need not analyse anew.
    virtual bool Writes_Marked_Surfaces_Once() const { return false; }
    // true when the sink takes a page faster when its first operation covers
    // it (Viewer_Cover_Page): cairo's PDF output checks where each drawing
    // operation of a page lies, in a union of rectangles that grows with
    // every operation unless the first one holds them all.
    virtual bool Covers_Pages() const { return false; }
    // The pages go into a PDF: they are made for it (see Viewer_Make_Page),
    // and small type in a line is shown in the size of the line's body type
    // (see Viewer_Glyph_Line::Show).
    virtual bool Writes_Pdf() const { return false; }
};

// Lays the blocks of the stream out into pages (at least one page, also for
// an empty document), in two passes over it: the first places the blocks
// without drawing and keeps only the page breaks, the pages' headers and the
// bookmarks; the second draws, handing each page to the sink as soon as
// nothing more can go on it, so that a document of any length takes the
// memory of a few pages. Returns 0, or -1 with error: the document cannot be
// read (nothing handed over then), cairo cannot make a page, or the sink
// stopped. The reader's warnings, then the layout's, are added to warnings;
// outline receives the PDF outline. Pictures are looked for in folder.
int Viewer_Lay_Out(Zoz_Block_Stream& stream, const std::string& folder, const Viewer_Text& text,
                   Viewer_Page_Sink& sink, std::vector<Viewer_Outline_Entry>& outline,
                   std::vector<Zoz_Message>& warnings, Zoz_Message& error);

// Layout values the tests and the documentation refer to (cm).
constexpr double kBody_Line = 0.38;         // line pitch of body text (styles 4 and 7)
constexpr double kGrafic_Space_After = 0.5; // space the viewer adds below a graphic block
// Space the viewer adds below a table: the writers take 0.4 cm of it back
// after their tables (and 0.19 cm more to set a note close under it).
constexpr double kTable_Space_After = 0.6;
// How far a line may reach beyond the text area's right edge unwrapped.
constexpr double kRight_Overflow = 1.0;
// The column of the paragraph tab stops of code 2 (the writers' kinds 2 and
// 50): 1/12 inch, the pitch of a fixed font at 12 characters to the inch, so
// that 80 columns fill the 17 cm line.
constexpr double kTab_Column = 2.54 / 12;
// A heading stays at the foot of a page only with at least this many lines
// of what follows it (a graphic block counts for as many).
constexpr int kKeep_With_Next = 2;
