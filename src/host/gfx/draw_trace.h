// The layout trace of the screen: where the texts stand that the screen shows,
// and where the input fields and check marks are, so that layout tests can
// look for texts that lie on each other or under a field. A text's record is
// the box of its drawn pixels, cut to the viewport; fields and marks are
// reported by the widgets that draw them. A fill in the copy operation hides
// every record lying wholly under it. Pixels are saved where a sheet, a box or
// a tooltip is drawn over them: the records under the rectangle go with them
// (one reaching out of it keeps its part outside) and come back when the
// pixels are put back.
//
// The trace is off unless EC3_LAYOUT_TRACE is set when the screen opens (or a
// test switches it on); with it on, every shot of the headless event script
// also writes the records beside the picture ("page.png" -> "page.boxes"),
// one a line: the kind ("text", "field", "mark" or "picture"), x1 y1 x2 y2 (inclusive
// screen pixels) and, for texts, the font id (decimal, -1 for scalable text)
// and the text in UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

enum Drawn_Kind { DRAWN_TEXT = 0, DRAWN_FIELD = 1, DRAWN_MARK = 2, DRAWN_PICTURE = 3 };

struct Drawn_Box {
    int         kind = DRAWN_TEXT;
    int         x1 = 0, y1 = 0, x2 = -1, y2 = -1; // inclusive screen pixels
    int         font = 0;                         // texts: the raster font id, -1 scalable
    std::string text;                             // CP850; empty for fields and marks
};

// Switches the trace on or off; either way the records are dropped.
void Draw_Trace_Enable(bool on);
bool Draw_Trace_On();
// The records, oldest first.
const std::vector<Drawn_Box>& Draw_Trace_Boxes();

// A text drawn with its pixels in the box. A text drawn again over itself,
// or one pixel beside itself (bold and shadowed styles), widens its record.
void Draw_Trace_Text(int x1, int y1, int x2, int y2, int font, const char* text, size_t n);
// An input field, a check mark or a picture (a sketch) drawn over the box,
// cut to the viewport.
void Draw_Trace_Field(int kind, int x1, int y1, int x2, int y2);
// An opaque fill of the box: the records wholly inside it are gone.
void Draw_Trace_Cover(int x1, int y1, int x2, int y2);

// The records under a screen rectangle whose pixels are saved, to be put
// back with them: they leave the trace (one reaching out of the rectangle
// keeps its largest part outside). Null while the trace is off.
using Draw_Trace_Saved = std::shared_ptr<const std::vector<Drawn_Box>>;
Draw_Trace_Saved Draw_Trace_Save(int x1, int y1, int x2, int y2);
// The saved pixels of (x1, y1)-(x2, y2) are written back moved by (dx, dy):
// what lay there is covered and the saved records return, moved alike (put
// back in place, the records that reached out return whole).
void Draw_Trace_Put_Back(const Draw_Trace_Saved& saved, int x1, int y1, int x2, int y2, int dx,
                         int dy);

// Writes the records to the file; 0, or -1 when it cannot be written.
int Draw_Trace_Write(const char* path);
// The file of the records of a shot: its name with ".png" replaced by
// ".boxes" (or ".boxes" appended).
std::string Draw_Trace_File_Of_Shot(const std::string& shot);
