#include "host/viewer/page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "host/layout/zoz_layout.h"
#include "host/viewer/grafic_draw.h"
#include "host/viewer/zoz_markup.h"
#include "host/viewer/zoz_numbers.h"

namespace {

struct Style_Font {
    double size_pt;
    double pitch; // cm
    bool   bold;
};

// Ours: 3 the small type, 4 and 7 the body type, 5 a bold type one size
// larger; any other style number is body text.
Style_Font Font_Of_Style(int style) {
    switch (style) {
    case 3: return {7.5, 0.32, false};
    case 5: return {10.5, 0.45, true};
    default: return {9.0, kBody_Line, false};
    }
}

constexpr double kTable_Size = 7.5;     // pt, shrunk for tables wider than the text area
constexpr double kTable_Min_Size = 4.5; // pt
constexpr double kTable_Pitch = 1.2;    // row pitch as a multiple of the size
constexpr double kMin_Width = 1.0;      // cm, narrowest text column
constexpr double kFull_Rule = 0.02;     // cm
constexpr double kThin_Rule = 0.01;     // cm
constexpr double kEps = 1e-9;
// How far two text boxes may reach into each other and not overlap, cm:
// rounding of the writers' lengths (0.38 cm lines set at 0.3800001).
constexpr double kOverlap_Eps = 1e-4;
// The smallest a paragraph's lines with tabs are set to fit, as a factor on
// their size, and the steps down to it.
constexpr double kTab_Min_Factor = 0.8;
constexpr double kTab_Shrink_Step = 0.025;
// Layout passes that move headings to the next page, at most.
constexpr int    kMax_Passes = 200;
constexpr double kHeader_Baseline = 1.7; // cm from the page top
constexpr double kHeader_Rule = 1.9;
constexpr double kHeader_Size = 8.0; // pt

struct Slot {
    bool   set = false;
    int    page = 0;
    double y = 0;
};

// The box of the text line placed last (cm, y from the text area's top).
struct Line_Box {
    bool   set = false;
    int    page = 0;
    double top = 0, bottom = 0;
    double left = 0, right = 0;
};

// What keeping headings with what follows needs of the lines (and graphic
// blocks) placed on one page: the last run of headings on it (the first of
// them and where it stands) and the lines placed after the last heading.
struct Keep_Notes {
    bool   heading = false;      // a heading was placed on the page
    bool   last_heading = false; // the last thing placed on it is a heading
    int    run_id = 0;           // line of the first heading of the last run
    double run_top = 0;
    long   lines = 0; // weight placed after the last heading
};

// A page as the layout knows it, drawn or not.
struct Page_Record {
    bool       used = false; // something was drawn on it
    int        header = 0;   // index of its header text (the contents entry in force)
    Keep_Notes keep;
};

// What an undo of the placing pass restores: a page's record or an outline
// entry's place.
struct Undo {
    bool        page; // else an outline entry
    int         index;
    Page_Record record;
    int         entry_page;
    double      entry_y;
    bool        entry_placed;
};

// A text line in heading type: one that begins with a heading number (╬@) or
// the heading markup (╬H) and, but for a number's column, holds no tab (a row
// that begins in heading type and goes on in columns, such as the final
// result's, is none).
bool Heading_Line(const std::string& b) {
    size_t i = 0;
    while (i < b.size() && b[i] == ' ') ++i;
    auto markup = [&](size_t k, char c) {
        return k + 1 < b.size() && static_cast<unsigned char>(b[k]) == 0xCE && b[k + 1] == c;
    };
    if (markup(i, '@')) return true;
    if (!markup(i, 'H')) return false;
    return markup(i + 2, '@') || b.find("\xCEt", i + 2) == std::string::npos;
}

// One laid-out line of a layout and where it went.
struct Placed_Line {
    int                 page;
    double              top; // cm from the text area's top
    double              height;
    Viewer_Line_Metrics m;
    PangoLayoutLine*    line;
};

// Values measured before, by everything they depend on, up to a bound of
// bytes. At the bound it takes no more: the drawing pass reads the document
// from its beginning again, so what was measured first is what it needs
// first.
template <class Value> class Measured_Memory {
public:
    const Value* Find(const std::string& key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    // bytes: what the value holds besides the key.
    void Add(const std::string& key, const Value& value, size_t bytes) {
        bytes += key.size() + 64;
        if (bytes_ + bytes > kBound) return;
        bytes_ += bytes;
        values_.emplace(key, value);
    }

private:
    static constexpr size_t                kBound = 64u << 20;
    std::unordered_map<std::string, Value> values_;
    size_t                                 bytes_ = 0;
};

// The tab stops of paragraph parts as Fit_Tabs found them: both passes, and
// parts that repeat (the same lines in every load combination's chapter),
// measure a part once.
struct Tab_Fit {
    double              size;
    std::vector<double> stops;
};
using Tab_Fits = Measured_Memory<Tab_Fit>;

// What the layout needs of a text set on one line (no wrap width): its
// width, its line's sizes and where each tab in it begins, by everything
// the layout depends on (text, styles, face, size, weight, tab stops). The
// placing pass, Fit_Tabs and the drawing pass measure a line once.
struct Line_Measure {
    int                 width = 0; // Pango units
    Viewer_Line_Metrics m;
    std::vector<int>    tab_x; // Pango units, of each tab character in the text
};
using Line_Measures = Measured_Memory<Line_Measure>;

// The key of a one-line layout of st; it begins with 'f' or 's'.
std::string Line_Key(const Zoz_Styled_Text& st, bool fixed, double size, bool bold,
                     const std::vector<double>& tabs) {
    std::string key;
    auto add = [&key](const void* p, size_t n) { key.append(static_cast<const char*>(p), n); };
    key += fixed ? 'f' : 's';
    key += bold ? 'b' : 'r';
    add(&size, sizeof size);
    const size_t n_tabs = tabs.size();
    add(&n_tabs, sizeof n_tabs);
    for (double v : tabs) add(&v, sizeof v);
    const size_t n_spans = st.spans.size();
    add(&n_spans, sizeof n_spans);
    for (const Zoz_Span& s : st.spans) {
        const Zoz_Run_Style& y = s.style;
        add(&s.begin, sizeof s.begin);
        add(&s.end, sizeof s.end);
        const char flags[8] = {y.bold,
                               y.italic,
                               y.underline,
                               y.coloured,
                               static_cast<char>(y.r),
                               static_cast<char>(y.g),
                               static_cast<char>(y.b),
                               static_cast<char>(y.script)};
        add(flags, sizeof flags);
        add(&y.size, sizeof y.size);
    }
    key += st.utf8;
    return key;
}

// The layouts of the lines drawn last, by the key of their measure: a line
// that comes again (the same lines in every load combination's chapter) is
// drawn from the layout already made. Holds at most kCount of them.
class Held_Layouts {
public:
    Held_Layouts() = default;
    ~Held_Layouts() {
        for (auto& [key, layout] : order_) g_object_unref(layout);
    }
    Held_Layouts(const Held_Layouts&) = delete;
    Held_Layouts& operator=(const Held_Layouts&) = delete;

    // The layout of key with a reference for the caller, or null.
    PangoLayout* Get(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return static_cast<PangoLayout*>(g_object_ref(it->second->second));
    }
    // Keeps a reference to layout under key.
    void Put(const std::string& key, PangoLayout* layout) {
        if (index_.count(key)) return;
        order_.emplace_front(key, static_cast<PangoLayout*>(g_object_ref(layout)));
        index_.emplace(key, order_.begin());
        if (order_.size() > kCount) {
            g_object_unref(order_.back().second);
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

private:
    static constexpr size_t                                   kCount = 1024;
    std::list<std::pair<std::string, PangoLayout*>>           order_; // the last used first
    std::unordered_map<std::string, decltype(order_.begin())> index_;
};

// The one-line layouts the placing pass made to measure lines, by the key of
// their measure, for the drawing pass to draw them with: a line is shaped
// once. The drawing pass reads the document from its beginning again, so
// the store keeps the first ones up to its bound (a layout's size is
// estimated from its text); lines after it are shaped anew.
class Measured_Layouts {
public:
    Measured_Layouts() = default;
    ~Measured_Layouts() {
        for (auto& [key, layout] : layouts_) g_object_unref(layout);
    }
    Measured_Layouts(const Measured_Layouts&) = delete;
    Measured_Layouts& operator=(const Measured_Layouts&) = delete;

    // The layout of key with a reference for the caller, or null.
    PangoLayout* Get(const std::string& key) const {
        const auto it = layouts_.find(key);
        return it == layouts_.end() ? nullptr : static_cast<PangoLayout*>(g_object_ref(it->second));
    }
    // Keeps a reference to layout, made for a text of text_bytes, while there is room.
    void Add(const std::string& key, PangoLayout* layout, size_t text_bytes) {
        const size_t bytes = kLayout_Bytes + kText_Byte_Bytes * text_bytes + 2 * key.size();
        if (bytes_ + bytes > kBound || layouts_.count(key)) return;
        bytes_ += bytes;
        layouts_.emplace(key, static_cast<PangoLayout*>(g_object_ref(layout)));
    }

private:
    // What a one-line layout holds besides its text: the layout, its line
    // and runs; and per byte of text its attributes, glyphs and clusters.
    static constexpr size_t                       kLayout_Bytes = 1024;
    static constexpr size_t                       kText_Byte_Bytes = 64;
    static constexpr size_t                       kBound = 64u << 20;
    std::unordered_map<std::string, PangoLayout*> layouts_;
    size_t                                        bytes_ = 0;
};

// The glyph runs of one-line layouts (see Viewer_Glyph_Line) by the key of
// their measure: both passes keep them as they measure lines, the drawing
// pass draws the lines with them, a line being laid out once. The drawing
// pass reads the document from its beginning again, so the first ones are
// kept, up to the bound; a line after it, or one that only Pango's renderer
// draws, is drawn from its layout.
class Glyph_Lines {
public:
    // The runs of key, or null.
    const Viewer_Glyph_Line* Find(const std::string& key) const {
        const auto it = lines_.find(key);
        return it == lines_.end() ? nullptr : it->second.get();
    }
    // The runs of key, taken from the one-line layout when they are not
    // kept yet (and kept while there is room); null for a line that only
    // Pango's renderer draws and one after the bound.
    const Viewer_Glyph_Line* Take(const std::string& key, PangoLayout* layout) {
        if (const Viewer_Glyph_Line* g = Find(key)) return g;
        if (bytes_ >= kBound) return nullptr;
        auto line = std::make_unique<Viewer_Glyph_Line>();
        if (!line->Take(pango_layout_get_line_readonly(layout, 0))) return nullptr;
        bytes_ += line->Bytes() + 2 * key.size() + 64;
        return lines_.emplace(key, std::move(line)).first->second.get();
    }

private:
    static constexpr size_t                                             kBound = 64u << 20;
    std::unordered_map<std::string, std::unique_ptr<Viewer_Glyph_Line>> lines_;
    size_t                                                              bytes_ = 0;
};

// The part of a drawing's key that its commands make.
std::string Commands_Key(const Zoz_Grafic_Commands& commands) {
    std::string key;
    // A sketch's commands run to some hundred kilobytes: made in one piece.
    size_t bytes = 0;
    for (const Zoz_Grafic_Command& c : commands)
        bytes += sizeof c.code + 3 * sizeof(size_t) + c.values.size() * sizeof(double) +
                 c.text.size() + c.data.size();
    key.reserve(bytes);
    auto add = [&key](const void* p, size_t n) { key.append(static_cast<const char*>(p), n); };
    auto add_text = [&](const std::string& t) {
        const size_t n = t.size();
        add(&n, sizeof n);
        key += t;
    };
    for (const Zoz_Grafic_Command& c : commands) {
        add(&c.code, sizeof c.code);
        const size_t n = c.values.size();
        add(&n, sizeof n);
        add(c.values.data(), n * sizeof(double));
        add_text(c.text);
        add_text(c.data);
    }
    return key;
}

// The key of the drawing of graphic block g at place: everything the
// drawing depends on (the block's box and commands, where and how large it
// stands, the markup mode of its texts), not the lines it came from; the
// commands' part, made before, is commands.
std::string Drawing_Key(const Zoz_Grafic& g, const Viewer_Grafic_Place& place, bool verbatim,
                        const std::string& commands) {
    std::string key;
    key.reserve(1 + 7 * sizeof(double) + sizeof g.mode + sizeof g.record_flags + sizeof(size_t) +
                place.folder.size() + commands.size());
    auto add = [&key](const void* p, size_t n) { key.append(static_cast<const char*>(p), n); };
    key += verbatim ? 'v' : 'm';
    for (double v : {place.left, place.top, place.scale, g.x1, g.x2, g.y1, g.y2}) add(&v, sizeof v);
    add(&g.mode, sizeof g.mode);
    add(&g.record_flags, sizeof g.record_flags);
    const size_t n = place.folder.size();
    add(&n, sizeof n);
    key += place.folder;
    key += commands;
    return key;
}

// Drawing_Key with the commands' part of the lists keyed last: a block read
// again shares its command list with the one read first, and a list held
// here stays as it is (a list held twice is copied before it changes), so
// the same list has the same part.
class Drawing_Keys {
public:
    std::string Key(const Zoz_Grafic& g, const Viewer_Grafic_Place& place, bool verbatim) {
        const void* list = g.commands.Shared_List();
        if (!list) return Drawing_Key(g, place, verbatim, std::string());
        for (size_t k = 0; k < kept_.size(); ++k) {
            if (kept_[k].commands.Shared_List() != list) continue;
            std::rotate(kept_.begin(), kept_.begin() + static_cast<long>(k),
                        kept_.begin() + static_cast<long>(k) + 1);
            return Drawing_Key(g, place, verbatim, kept_.front().key);
        }
        kept_.insert(kept_.begin(), Kept{g.commands, Commands_Key(g.commands)});
        if (kept_.size() > kCount) kept_.pop_back();
        return Drawing_Key(g, place, verbatim, kept_.front().key);
    }

private:
    struct Kept {
        Zoz_Grafic_Commands commands; // holds the list
        std::string         key;      // its part of the key
    };
    static constexpr size_t kCount = 8;
    std::vector<Kept>       kept_; // the last used first
};

// Graphic blocks drawn before, each on a recording surface of the page's
// size at its place on the page, by Drawing_Key: a block that comes again
// at the same place (the weld group's sketch in every load combination's
// chapter lands on a few places of its page) is drawn once, and the PDF
// holds that drawing once, every page that shows it referring to it. Keeps
// the first kCount drawings, up to kBound bytes of keys; what comes after
// is drawn anew.
//
// Each drawing has a stand-in: a recording that holds only the page's
// cover, marked as the same drawing (cairo's unique id of a surface), so
// that cairo's PDF output, which writes a marked surface once, refers to
// the drawing wherever the stand-in is painted. cairo analyses every
// recording painted on a page operation by operation; the stand-in spares
// it the drawing's hundreds of strokes on every page after the first. The
// stand-in shows the drawing only once the PDF has the drawing itself, so
// only on the page the drawing was first painted on and after it.
class Held_Drawings {
public:
    struct Held {
        cairo_surface_t* drawing = nullptr;
        cairo_surface_t* stand_in = nullptr;
        int first_page = std::numeric_limits<int>::max(); // earliest the drawing is painted on
    };

    Held_Drawings() = default;
    ~Held_Drawings() {
        for (auto& [key, held] : drawings_) {
            cairo_surface_destroy(held.drawing);
            if (held.stand_in) cairo_surface_destroy(held.stand_in);
        }
    }
    Held_Drawings(const Held_Drawings&) = delete;
    Held_Drawings& operator=(const Held_Drawings&) = delete;

    Held* Find(const std::string& key) {
        const auto it = drawings_.find(key);
        return it == drawings_.end() ? nullptr : &it->second;
    }
    bool Room_For(const std::string& key) const {
        return drawings_.size() < kCount && bytes_ + key.size() <= kBound;
    }
    // Keeps references to drawing and stand_in (marked as one by Mark, or
    // null for none) under key; Room_For(key) must hold.
    Held* Add(const std::string& key, cairo_surface_t* drawing, cairo_surface_t* stand_in) {
        bytes_ += key.size();
        Held h;
        h.drawing = cairo_surface_reference(drawing);
        h.stand_in = stand_in ? cairo_surface_reference(stand_in) : nullptr;
        return &drawings_.emplace(key, h).first->second;
    }
    // Marks drawing and stand_in as one surface of the PDF; false when cairo
    // cannot (the stand-in must then not be painted).
    bool Mark(cairo_surface_t* drawing, cairo_surface_t* stand_in) {
        const std::string id = "zozview drawing " + std::to_string(++marked_);
        for (cairo_surface_t* s : {drawing, stand_in}) {
            unsigned char* data = static_cast<unsigned char*>(malloc(id.size()));
            if (!data) return false;
            memcpy(data, id.data(), id.size());
            if (cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_UNIQUE_ID, data, id.size(), free,
                                            data) != CAIRO_STATUS_SUCCESS) {
                free(data);
                return false;
            }
        }
        return true;
    }

private:
    static constexpr size_t               kCount = 128;
    static constexpr size_t               kBound = 16u << 20;
    std::unordered_map<std::string, Held> drawings_;
    size_t                                bytes_ = 0;
    long                                  marked_ = 0;
};

// Where the layout stands and what is in force there: all that a block
// changes besides the pages and the outline.
struct Flow {
    int                                    page = 0;
    double                                 y = 0;
    int                                    max_page = 0;
    double                                 max_y = 0;
    double                                 left = 0, right = 0;
    std::vector<std::pair<double, double>> margin_stack;
    Slot                                   slots[10];
    bool                                   tables_break = false;
    bool                                   verbatim = false;
    int                                    header = 0; // index of the contents entry in force
    std::vector<int>                       outline_stack;
    int                                    contents_entry = -1;
    bool                                   collapsed = false;
    std::vector<int>                       unplaced;          // outline entries waiting for a place
    int                                    pending_page = -1; // the page a break of the flow left
    Line_Box                               last_line;
    bool moved = false; // a "#SETYPOS" came since the last line or graphic block
};

// Blocks kept to come back to when a heading left at the foot of a page is
// found: the heading's block lies among the last few in practice; one
// further back makes the pass start again from the document's beginning.
constexpr size_t kKept_Blocks = 256;

class Engine {
public:
    // breaks: the lines of headings that start a new page (the placing pass
    // adds those it finds). Placing (draw false): nothing drawn, the
    // headings left at the foot of a page found, at most kMax_Passes of
    // them, and each one's block placed again with the break. Drawing: the
    // pages in the placing pass's order (last_use, total) handed to sink.
    Engine(const Viewer_Text& text, const std::string& folder, std::vector<Zoz_Message>& warnings,
           std::set<int>& breaks, bool draw, Tab_Fits& fits, Line_Measures& measures,
           Measured_Layouts& measured_layouts, Glyph_Lines& glyph_lines)
        : text_(text), folder_(folder), warnings_(warnings), breaks_(breaks), draw_(draw),
          fits_(fits), measures_(measures), measured_layouts_(measured_layouts),
          glyph_lines_(glyph_lines),
          stop_(!draw && breaks.size() < static_cast<size_t>(kMax_Passes)) {}
    ~Engine() {
        for (auto& [i, p] : live_) Viewer_Free_Page(p);
        Viewer_Free_Page(scratch_);
        if (clear_) cairo_surface_destroy(clear_);
        if (header_layout_) g_object_unref(header_layout_);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // For the drawing pass: what the placing pass found.
    void Drawing_Plan(const Engine& placed, Viewer_Page_Sink* sink) {
        last_use_ = placed.last_use_;
        total_ = placed.Count();
        sink_ = sink;
        range_ = sink ? sink->Pages_To_Draw(total_) : Viewer_Page_Range{0, total_, false};
        range_.first = std::clamp(range_.first, 0, total_);
        range_.last = std::clamp(range_.last, range_.first, total_);
    }

    // -1: the stream could not be read (read_error), else 0, or 1 when
    // cairo failed or the sink stopped.
    int Run(Zoz_Block_Stream& stream, Zoz_Message& read_error,
            std::vector<Zoz_Message>* reader_warnings) {
        stream_ = &stream;
        stream.Seek({});
        if (!Ensure(0)) return 1;
        for (;;) {
            if (stop_) Keep_Block(stream.Where());
            Zoz_Block b;
            const int r = stream.Next(b, read_error);
            if (r < 0) return -1;
            std::vector<Zoz_Message> w = stream.Take_Warnings();
            if (reader_warnings)
                reader_warnings->insert(reader_warnings->end(), w.begin(), w.end());
            if (r == 0) break;
            if (stop_) kept_.back().first_line = b.line;
            line_ = b.line;
            if (const auto* p = std::get_if<Zoz_Paragraph>(&b.item))
                Paragraph(*p);
            else if (const auto* t = std::get_if<Zoz_Table>(&b.item))
                Table(*t);
            else if (const auto* g = std::get_if<Zoz_Grafic>(&b.item))
                Grafic(*g);
            else if (const auto* d = std::get_if<Zoz_Directive>(&b.item))
                Directive(*d);
            if (failed_) return 1;
            if (draw_ && !Hand_Over(block_)) return 1;
            if (range_done_) return failed_ ? 1 : 0;
            if (stop_ && orphan_ >= 0) {
                Again_With_Break();
                continue;
            }
            ++block_;
        }
        Touch(f_.page, f_.y);
        if (draw_ && !Hand_Over(-1)) return 1;
        return failed_ ? 1 : 0;
    }

    int                Count() const { return static_cast<int>(records_.size()); }
    const std::string& First_Header() const {
        return headers_[static_cast<size_t>(records_.empty() ? 0 : records_[0].header)];
    }
    std::vector<Viewer_Outline_Entry>& Outline() { return outline_; }
    bool                               Sink_Stopped() const { return sink_stopped_; }

private:
    // ---- Position -------------------------------------------------------

    // The page of index page, made (with all before it) when missing.
    bool Ensure(int page) {
        while (Count() <= page) {
            Page_Record r;
            r.header = f_.header;
            records_.push_back(r);
        }
        Use(page);
        return !failed_;
    }

    // The placing pass notes the last block that does something to each page.
    void Use(int page) {
        if (draw_) return;
        if (static_cast<int>(last_use_.size()) <= page)
            last_use_.resize(static_cast<size_t>(page) + 1, -1);
        last_use_[static_cast<size_t>(page)] =
            std::max(last_use_[static_cast<size_t>(page)], block_);
    }

    Page_Record& Change(int page) {
        if (stop_) {
            Undo u{};
            u.page = true;
            u.index = page;
            u.record = records_[static_cast<size_t>(page)];
            journal_.push_back(u);
        }
        Use(page);
        return records_[static_cast<size_t>(page)];
    }

    // true when the drawing pass draws the page here.
    bool Drawn(int page) const { return draw_ && page >= range_.first && page < range_.last; }

    // true when the pages go into a PDF.
    bool For_Pdf() const { return sink_ && sink_->Writes_Pdf(); }

    cairo_t* Cr(int page) {
        if (!Ensure(page)) return nullptr;
        if (!records_[static_cast<size_t>(page)].used) Change(page).used = true;
        if (!Drawn(page) || page < emitted_) {
            // Nothing drawn while placing or on a page another sink takes;
            // and a page once handed over takes no more (the placing pass
            // said it was finished).
            if (!scratch_.cr && !Make_Scratch()) return nullptr;
            return scratch_.cr;
        }
        auto it = live_.find(page);
        if (it == live_.end()) {
            Viewer_Page p;
            if (!Viewer_Make_Page(p, For_Pdf())) {
                failed_ = true;
                return nullptr;
            }
            Cover(p);
            it = live_.emplace(page, p).first;
        }
        return it->second.cr;
    }

    // A new page of the drawing pass, or a drawing held for it, begins with
    // an operation that covers the page and changes no pixel, when the sink
    // asks for it (see Viewer_Page_Sink::Covers_Pages).
    void Cover(Viewer_Page& p) {
        if (!sink_ || !sink_->Covers_Pages()) return;
        if (!clear_) clear_ = Viewer_Clear_Image();
        Viewer_Cover_Page(p.cr, clear_); // one image, one object in the PDF
    }

    // A 1 x 1 picture that takes what the placing pass draws.
    bool Make_Scratch() {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A1, 1, 1);
        scratch_.surface = s;
        scratch_.cr = cairo_create(s);
        if (cairo_status(scratch_.cr) != CAIRO_STATUS_SUCCESS) {
            Viewer_Free_Page(scratch_);
            failed_ = true;
            return false;
        }
        cairo_scale(scratch_.cr, kPt_Per_Cm, kPt_Per_Cm);
        cairo_set_line_cap(scratch_.cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(scratch_.cr, CAIRO_LINE_JOIN_ROUND);
        return true;
    }

    // ---- Handing pages over and placing again -----------------------------

    // Hands over every page that the placing pass used last in a block up
    // to done (-1: all), each with its header line.
    bool Hand_Over(long done) {
        while (emitted_ < Count() && emitted_ < total_) {
            const size_t i = static_cast<size_t>(emitted_);
            if (done >= 0 && (i >= last_use_.size() || last_use_[i] > done)) break;
            if (Drawn(emitted_) && !Hand_Over_Page()) return false; // else another process draws it
            ++emitted_;
            if (range_.stop && emitted_ >= range_.last) {
                range_done_ = true;
                return true;
            }
        }
        return true;
    }

    // Hands the page emitted_ over with its header line; false when cairo
    // cannot make it or the sink stops.
    bool Hand_Over_Page() {
        Viewer_Page p;
        auto        it = live_.find(emitted_);
        if (it != live_.end()) {
            p = it->second;
            live_.erase(it);
        } else if (!Viewer_Make_Page(p, For_Pdf())) {
            failed_ = true;
            return false;
        } else {
            Cover(p);
        }
        if (!begun_) {
            begun_ = true;
            if (!sink_->Begin(total_, First_Header())) {
                sink_stopped_ = true;
                Viewer_Free_Page(p);
                return false;
            }
        }
        Header(p.cr, emitted_);
        const bool ok = sink_->Page(emitted_, p.surface);
        Viewer_Free_Page(p);
        if (!ok) sink_stopped_ = true;
        return ok;
    }

    // The engine's state before a block, to place it again from there.
    struct Kept {
        Zoz_Line_Feed::Mark at;
        long                block;
        int                 first_line;
        size_t              journal, records, outline, headers;
        Flow                flow;
    };

    void Keep_Block(const Zoz_Line_Feed::Mark& at) {
        kept_.push_back({at, block_, 0, journal_base_ + journal_.size(), records_.size(),
                         outline_.size(), headers_.size(), f_});
        if (kept_.size() > kKept_Blocks) kept_.pop_front();
        while (journal_base_ < kept_.front().journal && !journal_.empty()) {
            journal_.pop_front();
            ++journal_base_;
        }
    }

    // The heading found at the foot of a page gets its break: back to its
    // block (or to the beginning) and on from there.
    void Again_With_Break() {
        breaks_.insert(orphan_);
        const int orphan = orphan_;
        orphan_ = -1;
        size_t k = kept_.size();
        while (k > 0 && kept_[k - 1].first_line > orphan) --k;
        if (k == 0) {
            Start_Again();
        } else {
            const Kept s = kept_[k - 1];
            kept_.erase(kept_.begin() + static_cast<long>(k - 1), kept_.end());
            while (journal_base_ + journal_.size() > s.journal) {
                const Undo& u = journal_.back();
                if (u.page) {
                    if (u.index < static_cast<int>(records_.size()))
                        records_[static_cast<size_t>(u.index)] = u.record;
                } else if (u.index < static_cast<int>(outline_.size())) {
                    Viewer_Outline_Entry& e = outline_[static_cast<size_t>(u.index)];
                    e.page = u.entry_page;
                    e.y = u.entry_y;
                    e.placed = u.entry_placed;
                }
                journal_.pop_back();
            }
            records_.resize(s.records);
            outline_.resize(s.outline);
            headers_.resize(s.headers);
            block_ = s.block;
            f_ = s.flow;
            stream_->Seek(s.at);
        }
        if (breaks_.size() >= static_cast<size_t>(kMax_Passes)) {
            // As many as may be moved: the rest of the document is placed as it falls.
            stop_ = false;
            kept_.clear();
            journal_.clear();
        }
    }

    void Start_Again() {
        kept_.clear();
        journal_.clear();
        journal_base_ = 0;
        records_.clear();
        outline_.clear();
        headers_.assign(1, std::string());
        block_ = 0;
        f_ = Flow();
        stream_->Seek({});
        Ensure(0);
    }

    void Track_Max() {
        if (f_.page > f_.max_page || (f_.page == f_.max_page && f_.y > f_.max_y)) {
            f_.max_page = f_.page;
            f_.max_y = f_.y;
        }
    }

    // A page break of the flow (flow false: one that keeps a heading with
    // what follows it).
    void Break_Page(bool flow = true) {
        if (flow) f_.pending_page = f_.page;
        ++f_.page;
        f_.y = 0;
        Ensure(f_.page);
        Track_Max();
    }

    // Content begins at (page, y): bookmarks waiting for a place get it.
    void Touch(int page, double y) {
        for (int id : f_.unplaced) {
            Viewer_Outline_Entry& e = outline_[static_cast<size_t>(id)];
            if (stop_) {
                Undo u{};
                u.page = false;
                u.index = id;
                u.entry_page = e.page;
                u.entry_y = e.y;
                u.entry_placed = e.placed;
                journal_.push_back(u);
            }
            e.page = page;
            e.y = kArea_Top + y;
            e.placed = true;
        }
        f_.unplaced.clear();
    }

    double Text_Left() const { return kArea_Left + f_.left; }
    double Text_Width() const { return std::max(kMin_Width, kArea_Width - f_.left - f_.right); }
    // The widest a line may be before it wraps: a line that ends at most
    // kRight_Overflow beyond the text area's right edge stands unwrapped,
    // for the writers place texts such as the version line and the "!!"
    // marks by their own character widths, up to the right page margin.
    // natural: the width of the line set unwrapped, Pango units.
    static double Wrap_Width(int natural_units, double width, double x) {
        const double room = kArea_Left + kArea_Width + kRight_Overflow - x;
        if (room <= width) return width;
        const double natural = static_cast<double>(natural_units) / PANGO_SCALE / kPt_Per_Cm;
        return natural > width && natural <= room ? room : width;
    }

    // ---- Measuring lines ------------------------------------------------

    // The measure of st set on one line, from the memory of lines measured
    // before or from a layout built for it; the drawing pass holds that
    // layout to draw the line with.
    Line_Measure Measured(const std::string& key, const Zoz_Styled_Text& st, bool fixed,
                          double size, bool bold, const std::vector<double>& tabs) {
        if (const Line_Measure* m = measures_.Find(key)) return *m;
        PangoLayout* l = text_.Layout(st, fixed, size, bold, 0, tabs);
        Line_Measure m;
        int          h = 0;
        pango_layout_get_size(l, &m.width, &h);
        m.m = Viewer_Metrics(pango_layout_get_line_readonly(l, 0));
        if (!fixed) // where the tabs begin: for the paragraph stops (Push_Stops)
            for (size_t i = 0; i < st.utf8.size(); ++i)
                if (st.utf8[i] == '\t') {
                    PangoRectangle r;
                    pango_layout_index_to_pos(l, static_cast<int>(i), &r);
                    m.tab_x.push_back(r.x);
                }
        measures_.Add(key, m, m.tab_x.size() * sizeof(int) + sizeof m);
        if (!glyph_lines_.Take(key, l)) {
            if (draw_)
                held_.Put(key, l);
            else
                measured_layouts_.Add(key, l, st.utf8.size());
        }
        g_object_unref(l);
        return m;
    }

    Line_Measure Measured(const Zoz_Styled_Text& st, bool fixed, double size, bool bold,
                          const std::vector<double>& tabs) {
        return Measured(Line_Key(st, fixed, size, bold, tabs), st, fixed, size, bold, tabs);
    }

    // The one-line layout of key, held from before or new (and then held).
    PangoLayout* One_Line_Layout(const std::string& key, const Zoz_Styled_Text& st, bool fixed,
                                 double size, bool bold, const std::vector<double>& tabs) {
        if (PangoLayout* l = measured_layouts_.Get(key)) return l;
        if (PangoLayout* l = held_.Get(key)) return l;
        PangoLayout* l = text_.Layout(st, fixed, size, bold, 0, tabs);
        held_.Put(key, l);
        return l;
    }

    void Warn(const std::string& text) { warnings_.push_back({line_, text}); }

    // ---- Keeping headings with what follows ------------------------------

    // A line (weight 1) or a graphic block was placed at (page, top).
    void Note(int page, double top, bool heading, int weight) {
        if (f_.pending_page >= 0) Check_Keep(page, heading);
        if (draw_) return; // the drawing pass has its breaks
        Keep_Notes& k = Change(page).keep;
        if (heading) {
            if (!(k.heading && k.last_heading)) {
                k.run_id = line_;
                k.run_top = top;
            }
            k.heading = k.last_heading = true;
            k.lines = 0;
        } else {
            k.lines += weight;
            k.last_heading = false;
        }
    }

    // The first line after a page break of the flow has been placed on
    // next_page. The headings at the foot of the page left are orphans when
    // fewer than kKeep_With_Next lines follow them there and what follows
    // goes on on the next page (no heading starts there), or when nothing
    // follows them at all.
    void Check_Keep(int next_page, bool next_heading) {
        const int page = f_.pending_page;
        f_.pending_page = -1;
        if (draw_ || next_page <= page) return; // back on an earlier page: beside a block
        const Keep_Notes& k = records_[static_cast<size_t>(page)].keep;
        if (!k.heading || k.lines >= kKeep_With_Next || (k.lines > 0 && next_heading)) return;
        // Headings at the top of their page stay: a new page would not help.
        if (k.run_top <= kEps || breaks_.count(k.run_id) || orphan_ >= 0) return;
        orphan_ = k.run_id;
    }

    // A paragraph's tab stop in cm from the left edge of its text.
    static double Tab_Cm(const Zoz_Tab_Stop& s) {
        return s.code == 2 ? s.position * kTab_Column : s.position;
    }

    // Moves the stops for one line so that its k-th tab goes to the k-th
    // stop: a stop that the text before it has reached moves to one blank
    // past that text (Pango would take the next stop to the right instead,
    // and every column after an overlong cell would move one stop on). Tabs
    // beyond the stops are Pango's. true when a stop moved.
    bool Push_Stops(const Zoz_Styled_Text& st, double size, bool bold, std::vector<double>& stops) {
        std::vector<int> at;
        for (size_t i = 0; i < st.utf8.size() && at.size() < stops.size(); ++i)
            if (st.utf8[i] == '\t') at.push_back(static_cast<int>(i));
        const double blank = Blank_Width(size, bold);
        bool         moved = false;
        for (size_t k = 0; k < at.size();) {
            const Line_Measure l = Measured(st, false, size, bold, stops);
            size_t             overrun = at.size();
            double             pen = 0;
            for (size_t j = k; j < at.size(); ++j) {
                pen = static_cast<double>(l.tab_x[j]) / PANGO_SCALE / kPt_Per_Cm;
                if (pen > stops[j] - kEps) {
                    overrun = j;
                    break;
                }
            }
            if (overrun == at.size()) break;
            stops[overrun] = pen + blank;
            moved = true;
            k = overrun + 1;
        }
        return moved;
    }

    struct Part_Tabs {
        double              size;  // pt, of the lines with tabs
        std::vector<double> stops; // cm from the left edge of the text
    };

    // The stops the lines of a paragraph part share, so that their columns
    // line up as a table's do: each stop as far right as the widest text
    // before it needs. When the widest of the lines with tabs does not fit
    // in the room up to kRight_Overflow, those lines are set smaller, down to
    // kTab_Min_Factor of the size; a part that does not fit even so keeps
    // its size and its lines wrap.
    Part_Tabs Fit_Tabs(const std::vector<Zoz_Styled_Text>& lines, double size, bool bold,
                       const std::vector<double>& stops, double x) {
        std::vector<const Zoz_Styled_Text*> tabbed;
        for (const Zoz_Styled_Text& st : lines)
            if (st.utf8.find('\t') != std::string::npos) tabbed.push_back(&st);
        if (stops.empty() || tabbed.empty()) return {size, stops};
        const double room = kArea_Left + kArea_Width + kRight_Overflow - x;
        auto         fit = [&](double f, double& widest) {
            Part_Tabs t{size * f, stops};
            // A moved stop may push the stops after it in lines already
            // seen; the stops only grow, so this ends.
            for (size_t pass = 0; pass <= t.stops.size(); ++pass) {
                bool moved = false;
                for (const Zoz_Styled_Text* st : tabbed)
                    moved = Push_Stops(*st, t.size, bold, t.stops) || moved;
                if (!moved) break;
            }
            widest = 0;
            for (const Zoz_Styled_Text* st : tabbed) {
                const int w = Measured(*st, false, t.size, bold, t.stops).width;
                widest = std::max(widest, static_cast<double>(w) / PANGO_SCALE / kPt_Per_Cm);
            }
            return t;
        };
        double          widest = 0;
        const Part_Tabs full = fit(1.0, widest);
        if (widest <= room + kEps) return full;
        for (double f = 1.0 - kTab_Shrink_Step; f > kTab_Min_Factor - kEps; f -= kTab_Shrink_Step) {
            const Part_Tabs t = fit(f, widest);
            if (widest <= room + kEps) return t;
        }
        return full;
    }

    // Fit_Tabs through the memory of parts measured before.
    Part_Tabs Fitted_Tabs(const Zoz_Para_Part& part, const std::vector<Zoz_Styled_Text>& texts,
                          double size, bool bold, const std::vector<double>& stops, double x) {
        std::string key;
        auto add = [&key](const void* p, size_t n) { key.append(static_cast<const char*>(p), n); };
        add(&size, sizeof size);
        add(&x, sizeof x);
        key += bold ? 'b' : 'r';
        key += f_.verbatim ? 'v' : 'm';
        for (double v : stops) add(&v, sizeof v);
        key += '|';
        for (const Zoz_Text_Line& line : part.lines) {
            key += line.bytes;
            key += '\n';
        }
        if (const Tab_Fit* f = fits_.Find(key)) return {f->size, f->stops};
        const Part_Tabs t = Fit_Tabs(texts, size, bold, stops, x);
        fits_.Add(key, {t.size, t.stops}, t.stops.size() * sizeof(double));
        return t;
    }

    double Blank_Width(double size, bool bold) {
        Zoz_Styled_Text t;
        t.utf8 = "          ";
        const int w = Measured(t, false, size, bold, {}).width;
        return static_cast<double>(w) / PANGO_SCALE / kPt_Per_Cm / 10;
    }

    // Viewer_Text::Fixed_Advance through the memory of measured lines.
    double Fixed_Advance(double size) {
        Zoz_Styled_Text t;
        t.utf8 = std::string(100, '0');
        const int w = Measured(t, true, size, false, {}).width;
        return static_cast<double>(w) / PANGO_SCALE / kPt_Per_Cm / 100.0;
    }

    // A layout wrapped at width_cm; the drawing pass holds it for a line that
    // comes again.
    PangoLayout* Wrapped_Layout(const std::string& key, const Zoz_Styled_Text& st, bool fixed,
                                double size, bool bold, double width_cm,
                                const std::vector<double>& tabs) {
        if (!draw_) return text_.Layout(st, fixed, size, bold, width_cm, tabs);
        // Keys of one-line layouts begin with 'f' or 's'.
        std::string wrapped = "w";
        wrapped.append(reinterpret_cast<const char*>(&width_cm), sizeof width_cm);
        wrapped += key;
        if (PangoLayout* l = held_.Get(wrapped)) return l;
        PangoLayout* l = text_.Layout(st, fixed, size, bold, width_cm, tabs);
        held_.Put(wrapped, l);
        return l;
    }

    // ---- Lines ----------------------------------------------------------

    // Places the lines of one text line of the stream from the current
    // position on, breaking pages between them; draws regions behind, the
    // text, then the rules. frame_width is the width the frame fractions
    // refer to.
    void Place(const Zoz_Styled_Text& st, bool fixed, double size_pt, bool bold, double x,
               double wrap_width, const std::vector<double>& tabs, double pitch, double extra,
               double frame_width) {
        Place(Line_Key(st, fixed, size_pt, bold, tabs), st, fixed, size_pt, bold, x, wrap_width,
              tabs, pitch, extra, frame_width);
    }

    // A line moved up by a "#SETYPOS" onto the line placed last stands
    // below it instead; one moved beside it (the "!!" at the right page
    // edge on the line of its check) stays. left and width: the new line's
    // extent across, cm.
    void Keep_Below_Last_Line(double left, double width) {
        if (!f_.moved) return;
        f_.moved = false;
        const Line_Box& b = f_.last_line;
        if (!b.set || b.page != f_.page || f_.y >= b.bottom - kOverlap_Eps) return;
        if (left >= b.right - kOverlap_Eps || left + width <= b.left + kOverlap_Eps) return;
        f_.y = b.bottom;
    }

    // Place with the key of the line's measure (Line_Key) made before.
    void Place(const std::string& key, const Zoz_Styled_Text& st, bool fixed, double size_pt,
               bool bold, double x, double wrap_width, const std::vector<double>& tabs,
               double pitch, double extra, double frame_width) {
        // A line narrower than the wrap width is the line set unwrapped: its
        // measure serves, and the drawing pass draws that layout.
        const Line_Measure one = Measured(key, st, fixed, size_pt, bold, tabs);
        const bool         one_line =
            wrap_width <= 0 || one.width < Viewer_Pango_Units(wrap_width * kPt_Per_Cm);
        PangoLayout*             layout = nullptr;
        const Viewer_Glyph_Line* glyphs = nullptr;
        if (!one_line) {
            layout = Wrapped_Layout(key, st, fixed, size_pt, bold, wrap_width, tabs);
        } else if (draw_) {
            glyphs = glyph_lines_.Find(key);
            if (!glyphs) {
                layout = One_Line_Layout(key, st, fixed, size_pt, bold, tabs);
                glyphs = glyph_lines_.Take(key, layout);
            }
        }
        std::vector<Placed_Line> placed;
        const int                n = one_line ? 1 : pango_layout_get_line_count(layout);
        for (int k = 0; k < n; ++k) {
            PangoLayoutLine* line = layout ? pango_layout_get_line_readonly(layout, k) : nullptr;
            const Viewer_Line_Metrics m = one_line ? one.m : Viewer_Metrics(line);
            const double              h = std::max(pitch, m.ascent + m.descent);
            if (k == 0) Keep_Below_Last_Line(x, m.width);
            if (f_.y + h > kArea_Height + kEps && f_.y > kEps) Break_Page();
            Note(f_.page, f_.y, heading_, 1);
            placed.push_back({f_.page, f_.y, h, m, line});
            f_.last_line = {true, f_.page, f_.y, f_.y + h, x, x + m.width};
            f_.y += h + extra;
            Track_Max();
        }
        if (failed_ || placed.empty()) {
            if (layout) g_object_unref(layout);
            return;
        }
        // The frame sequences refer to the line's box on each page it covers.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Zoz_Frame& f : st.frames) {
                if (f.region != (pass == 0)) continue;
                for (size_t i = 0; i < placed.size();) {
                    size_t j = i;
                    while (j + 1 < placed.size() && placed[j + 1].page == placed[i].page) ++j;
                    const double top = kArea_Top + placed[i].top;
                    const double bottom = kArea_Top + placed[j].top + placed[j].height;
                    Frame(Cr(placed[i].page), f, x, top, frame_width, bottom - top);
                    i = j + 1;
                }
            }
            if (pass == 0) {
                for (const Placed_Line& p : placed) {
                    cairo_t* cr = Cr(p.page);
                    if (!cr) break;
                    Touch(p.page, p.top);
                    const double baseline =
                        kArea_Top + p.top + (p.height - p.m.ascent - p.m.descent) / 2 + p.m.ascent;
                    if (!Drawn(p.page)) continue; // placing: where, not what
                    cairo_set_source_rgb(cr, 0, 0, 0);
                    if (glyphs)
                        glyphs->Show(cr, x, baseline, For_Pdf());
                    else
                        Viewer_Show_Line(cr, p.line, x, baseline);
                }
            }
        }
        if (layout) g_object_unref(layout);
    }

    void Frame(cairo_t* cr, const Zoz_Frame& f, double x, double top, double width, double height) {
        if (!cr) return;
        cairo_save(cr);
        cairo_new_path(cr);
        const double a = f.whole ? 0.0 : f.a, b = f.whole ? 1.0 : f.b;
        if (f.region) {
            const double x0 = x + std::min(a, b) * width, x1 = x + std::max(a, b) * width;
            const double y0 = top + std::min(f.c, f.d) * height,
                         y1 = top + std::max(f.c, f.d) * height;
            cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
            Viewer_Fill_Pattern(cr, f.pattern, {0, 0, 0});
            if (f.framed) {
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_set_line_width(cr, kThin_Rule);
                cairo_stroke(cr);
            }
        } else {
            const bool thin = Viewer_Near(f.c, 0.5, 1e-6) && Viewer_Near(f.d, 0.5, 1e-6);
            cairo_move_to(cr, x + a * width, top + f.c * height);
            cairo_line_to(cr, x + b * width, top + f.d * height);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, thin ? kThin_Rule : kFull_Rule);
            cairo_set_line_join(cr, kSegment_Join);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_restore(cr);
    }

    // A caption or note line in the body type between the margins.
    void Body_Line(const std::string& bytes, Zoz_Markup_State& state) {
        const Style_Font      font = Font_Of_Style(4);
        const Zoz_Styled_Text st = Zoz_Read_Markup(bytes, state, f_.verbatim);
        const double wrap = Wrap_Width(Measured(st, false, font.size_pt, font.bold, {}).width,
                                       Text_Width(), Text_Left());
        Place(st, false, font.size_pt, font.bold, Text_Left(), wrap, {}, font.pitch, 0,
              Text_Width());
    }

    // ---- Blocks ---------------------------------------------------------

    void Paragraph(const Zoz_Paragraph& p) {
        for (const Zoz_Para_Part& part : p.parts) {
            // Styles carry from line to line within a part; a part with
            // attributes of its own starts from regular text.
            Zoz_Markup_State           state;
            const Zoz_Para_Attributes& a = part.attributes;
            const Style_Font           font = Font_Of_Style(a.style);
            const double               size = font.size_pt * a.factor;
            const double               pitch = font.pitch * a.factor;
            f_.y = std::max(0.0, f_.y + a.space_before);
            const double        x = Text_Left() + a.left_indent;
            const double        width = std::max(kMin_Width, kArea_Width - f_.left - f_.right -
                                                                 a.left_indent - a.right_indent);
            std::vector<double> stops;
            for (const Zoz_Tab_Stop& s : a.tabs) stops.push_back(Tab_Cm(s));
            std::sort(stops.begin(), stops.end());
            std::vector<Zoz_Styled_Text> texts(part.lines.size());
            for (size_t i = 0; i < part.lines.size(); ++i)
                if (part.lines[i].bytes != "#NEWPAGE")
                    texts[i] = Zoz_Read_Markup(part.lines[i].bytes, state, f_.verbatim);
            const Part_Tabs tabs = Fitted_Tabs(part, texts, size, font.bold, stops, x);
            for (size_t i = 0; i < part.lines.size(); ++i) {
                const Zoz_Text_Line& line = part.lines[i];
                line_ = line.line;
                if (line.bytes == "#NEWPAGE") {
                    New_Page();
                    continue;
                }
                const Zoz_Styled_Text& st = texts[i];
                heading_ = a.style == 5 || Heading_Line(line.bytes);
                if (heading_ && breaks_.count(line.line) && f_.y > kEps) Break_Page(false);
                const double line_size = st.utf8.find('\t') != std::string::npos ? tabs.size : size;
                const std::string key = Line_Key(st, false, line_size, font.bold, tabs.stops);
                const double      wrap = Wrap_Width(
                         Measured(key, st, false, line_size, font.bold, tabs.stops).width, width, x);
                Place(key, st, false, line_size, font.bold, x, wrap, tabs.stops, pitch,
                      std::max(0.0, a.distance2), width);
                heading_ = false;
                if (failed_) return;
            }
            f_.y = std::max(0.0, f_.y + part.space_after);
            Track_Max();
        }
    }

    void Table(const Zoz_Table& t) {
        Zoz_Markup_State caption_state;
        const int        above = t.captions[0] + t.captions[1];
        const int        n_captions = static_cast<int>(t.caption_lines.size());
        const double     body_pitch = Font_Of_Style(4).pitch;

        // Rows in the fixed-pitch face, shrunk when wider than the text area.
        Zoz_Markup_State             state;
        std::vector<Zoz_Styled_Text> rows;
        for (const Zoz_Text_Line& r : t.rows)
            rows.push_back(Zoz_Read_Markup(r.bytes, state, f_.verbatim));
        double size = kTable_Size;
        double advance = Fixed_Advance(size);
        auto   tabs_at = [&](double adv) {
            std::vector<double> tabs;
            for (double s : t.stop_positions) tabs.push_back(s * adv);
            std::sort(tabs.begin(), tabs.end());
            return tabs;
        };
        auto widest = [&](double sz, double adv) {
            double                    w = 0;
            const std::vector<double> tabs = tabs_at(adv);
            for (const Zoz_Styled_Text& r : rows) {
                const int lw = Measured(r, true, sz, false, tabs).width;
                w = std::max(w, static_cast<double>(lw) / PANGO_SCALE / kPt_Per_Cm);
            }
            for (double s : t.stop_positions) w = std::max(w, s * adv);
            return w;
        };
        double width = widest(size, advance);
        if (width > Text_Width() + kEps) {
            size = std::max(kTable_Min_Size, size * Text_Width() / width);
            advance = Fixed_Advance(size);
            width = widest(size, advance);
        }
        const double              pitch = size * kTable_Pitch / kPt_Per_Cm;
        const std::vector<double> tabs = tabs_at(advance);
        const double              x = Text_Left();

        const double height = (n_captions)*body_pitch + static_cast<double>(rows.size()) * pitch;
        if (!f_.tables_break && height <= kArea_Height && f_.y + height > kArea_Height + kEps &&
            f_.y > kEps)
            Break_Page();
        for (int i = 0; i < std::min(above, n_captions); ++i)
            Body_Line(t.caption_lines[static_cast<size_t>(i)], caption_state);

        const size_t header =
            std::min(static_cast<size_t>(t.title_lines + t.unit_lines), rows.size());
        const bool rules = (t.title_lines >= 1 || t.unit_lines >= 1) && !t.stop_positions.empty();
        double     segment_top = -1;
        auto       close_segment = [&]() {
            if (!rules || segment_top < 0) return;
            cairo_t* cr = Cr(f_.page);
            if (!cr) return;
            cairo_save(cr);
            cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
            cairo_set_line_width(cr, kThin_Rule);
            cairo_set_line_join(cr, kSegment_Join);
            for (double s : tabs) {
                cairo_move_to(cr, x + s, kArea_Top + segment_top);
                cairo_line_to(cr, x + s, kArea_Top + f_.y);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            segment_top = -1;
        };
        auto place_row = [&](size_t i) {
            line_ = t.rows[i].line;
            if (segment_top < 0) segment_top = f_.y;
            Place(rows[i], true, size, false, x, 0, tabs, pitch, 0, width);
        };
        for (size_t i = 0; i < rows.size() && !failed_; ++i) {
            if (f_.y + pitch > kArea_Height + kEps && f_.y > kEps) {
                close_segment();
                Break_Page();
                // A table that breaks repeats its header lines on the new page.
                if (i >= header)
                    for (size_t h = 0; h < header; ++h) place_row(h);
            }
            place_row(i);
        }
        close_segment();
        for (int i = above; i < n_captions; ++i)
            Body_Line(t.caption_lines[static_cast<size_t>(i)], caption_state);
        if (!t.older_form) {
            f_.y += kTable_Space_After;
            Track_Max();
        }
    }

    void Grafic(const Zoz_Grafic& g) {
        Zoz_Markup_State state;
        const double     pitch = Font_Of_Style(4).pitch;
        int              n_above = 0, n_below = 0;
        for (int i = 0; i < 6; ++i)
            if (g.caption_present[i]) ++(i < 3 ? n_above : n_below);
        const double h = std::fabs(g.y2 - g.y1) * Viewer_Grafic_Unit(g);
        const double captions = (n_above + n_below) * pitch;
        double       scale = 1;
        if (h + captions > kArea_Height && h > 0)
            scale = std::max(0.05, (kArea_Height - captions) / h); // taller than a page: shrunk
        if (f_.y + h * scale + captions > kArea_Height + kEps && f_.y > kEps) Break_Page();
        for (int i = 0; i < 3; ++i)
            if (g.caption_present[i]) Body_Line(g.captions[i], state);
        cairo_t* cr = Cr(f_.page);
        if (!cr) return;
        f_.moved = false;
        Touch(f_.page, f_.y);
        Note(f_.page, f_.y, false, kKeep_With_Next);
        Viewer_Grafic_Place place;
        place.left = Text_Left();
        place.top = kArea_Top + f_.y;
        place.scale = scale;
        place.folder = folder_;
        if (Drawn(f_.page)) Draw_Grafic(cr, g, place);
        f_.y += h * scale;
        Track_Max();
        for (int i = 3; i < 6; ++i)
            if (g.caption_present[i]) Body_Line(g.captions[i], state);
        f_.y += kGrafic_Space_After;
        Track_Max();
    }

    // A recording of a page that begins with the cover (see Cover) and
    // holds what draw draws on it; null when cairo cannot make one.
    template <class Draw> cairo_surface_t* Held_Page(Draw draw) {
        Viewer_Page p;
        if (!Viewer_Make_Page(p, For_Pdf())) {
            failed_ = true;
            return nullptr;
        }
        Cover(p);
        draw(p.cr);
        cairo_surface_t* surface = cairo_surface_reference(p.surface);
        Viewer_Free_Page(p);
        return surface;
    }

    // Draws g at place on cr: through a drawing held from before when the
    // sink shares drawings. A block with pictures (read from files) or
    // whose drawing warns is drawn anew each time.
    void Draw_Grafic(cairo_t* cr, const Zoz_Grafic& g, const Viewer_Grafic_Place& place) {
        const bool pictures = std::any_of(g.commands.begin(), g.commands.end(),
                                          [](const Zoz_Grafic_Command& c) { return c.code == 75; });
        if (!sink_ || !sink_->Shares_Drawings() || pictures) {
            Viewer_Draw_Grafic(cr, text_, g, place, f_.verbatim, warnings_);
            return;
        }
        const std::string    key = drawing_keys_.Key(g, place, f_.verbatim);
        Held_Drawings::Held* held = drawings_.Find(key);
        if (!held) {
            if (!drawings_.Room_For(key)) {
                Viewer_Draw_Grafic(cr, text_, g, place, f_.verbatim, warnings_);
                return;
            }
            std::vector<Zoz_Message> warnings;
            cairo_surface_t*         drawn = Held_Page([&](cairo_t* on) {
                Viewer_Draw_Grafic(on, text_, g, place, f_.verbatim, warnings);
            });
            if (!drawn) return;
            cairo_surface_t* stand_in = nullptr;
            if (warnings.empty() && sink_->Writes_Marked_Surfaces_Once()) {
                stand_in = Held_Page([](cairo_t*) {});
                if (!stand_in) {
                    cairo_surface_destroy(drawn);
                    return;
                }
                if (!drawings_.Mark(drawn, stand_in)) {
                    cairo_surface_destroy(stand_in);
                    stand_in = nullptr;
                }
            }
            if (warnings.empty()) held = drawings_.Add(key, drawn, stand_in);
            cairo_surface_destroy(drawn);
            if (stand_in) cairo_surface_destroy(stand_in);
            if (!held) {
                Viewer_Draw_Grafic(cr, text_, g, place, f_.verbatim, warnings_);
                return;
            }
        }
        // The pages go to the PDF in their order, and a page's operations
        // in theirs: the drawing comes before its stand-in.
        cairo_surface_t* source = held->drawing;
        if (held->stand_in && f_.page >= held->first_page)
            source = held->stand_in;
        else
            held->first_page = std::min(held->first_page, f_.page);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    void New_Page() {
        if (!records_[static_cast<size_t>(f_.page)].used) {
            f_.y = 0; // the page is still empty: it is the new page
            return;
        }
        f_.page = Count();
        f_.y = 0;
        Ensure(f_.page);
        Track_Max();
    }

    // Margins in the text area; the left one may reach its right edge (the
    // writers set 17 cm to put a mark at the right page edge).
    void Set_Margins(double left, double right) {
        f_.left = std::clamp(left, 0.0, kArea_Width);
        f_.right = std::clamp(right, 0.0, std::max(0.0, kArea_Width - f_.left));
    }

    int Add_Entry(const std::string& title, int parent, bool open) {
        Viewer_Outline_Entry e;
        e.parent = parent;
        e.title = title;
        e.open = open;
        outline_.push_back(e);
        const int id = static_cast<int>(outline_.size()) - 1;
        f_.unplaced.push_back(id);
        return id;
    }

    void Bookmark(int code, const std::string& bytes) {
        const std::string title = Zoz_Plain_Utf8(bytes);
        const int parent = f_.outline_stack.empty() ? f_.contents_entry : f_.outline_stack.back();
        switch (code) {
        case 0: Add_Entry(title, parent, true); break;
        case 16: f_.outline_stack.push_back(Add_Entry(title, parent, !f_.collapsed)); break;
        case 17:
            if (!f_.outline_stack.empty()) f_.outline_stack.pop_back();
            break;
        case 15: break; // follows each bookmark of a graphic heading
        case 19: f_.collapsed = true; break;
        case 20: f_.collapsed = false; break;
        default: Warn("bookmark code " + std::to_string(code) + " is not known; left out"); break;
        }
    }

    void Directive(const Zoz_Directive& d) {
        const std::vector<double>& v = d.values;
        const int                  first = v.empty() ? 0 : static_cast<int>(v[0]);
        switch (d.kind) {
        case Zoz_Directive_Kind::Contents: {
            const std::string title = Zoz_Plain_Utf8(d.text);
            if (title != headers_[static_cast<size_t>(f_.header)]) {
                headers_.push_back(title);
                f_.header = static_cast<int>(headers_.size()) - 1;
            }
            if (!records_[static_cast<size_t>(f_.page)].used) Change(f_.page).header = f_.header;
            f_.outline_stack.clear();
            f_.contents_entry = title.empty() ? -1 : Add_Entry(title, -1, true);
            break;
        }
        case Zoz_Directive_Kind::New_Page: New_Page(); break;
        case Zoz_Directive_Kind::Set_Flags:
            // Only these two words carry a meaning for the viewer.
            if (first == kZOZ_Flags_Tables_Break) f_.tables_break = true;
            if (first == kZOZ_Flags_Default) f_.tables_break = false;
            break;
        case Zoz_Directive_Kind::Set_Y_Pos:
            f_.moved = true;
            if (first == 1 || first == 256 || first == 768 || first == 1024) {
                f_.y = std::max(0.0, f_.y + v[1]);
                Track_Max();
            } else if (first == 4) {
                f_.page = f_.max_page;
                f_.y = std::max(0.0, f_.max_y + v[1]);
                Track_Max();
            } else {
                Warn("#SETYPOS mode " + std::to_string(first) + " is not known; ignored");
            }
            break;
        case Zoz_Directive_Kind::Set_Margins:
            if (first & 1)
                Set_Margins(v[1], v[2]);
            else
                Warn("#SETMARGINS mode " + std::to_string(first) + " is not known; ignored");
            break;
        case Zoz_Directive_Kind::Reserve_Space:
            if (f_.y > kEps && kArea_Height - f_.y < v[0] - kEps) Break_Page();
            break;
        case Zoz_Directive_Kind::Store_Y_Pos:
            f_.slots[first] = {true, f_.page, f_.y};
            f_.max_page = f_.page;
            f_.max_y = f_.y;
            break;
        case Zoz_Directive_Kind::Restore_Y_Pos:
            if (f_.slots[first].set) {
                f_.page = f_.slots[first].page;
                f_.y = f_.slots[first].y;
            }
            break;
        case Zoz_Directive_Kind::Bookmark: Bookmark(first, d.text); break;
        case Zoz_Directive_Kind::Set_Margins_Char: {
            const double width = v[2] * Fixed_Advance(kTable_Size);
            Set_Margins(v[1], kArea_Width - v[1] - width);
            break;
        }
        case Zoz_Directive_Kind::Reset_Max_Margin:
            f_.max_page = f_.page;
            f_.max_y = f_.y;
            break;
        case Zoz_Directive_Kind::Push_Margins:
            f_.margin_stack.push_back({f_.left, f_.right});
            break;
        case Zoz_Directive_Kind::Pop_Margins:
            if (!f_.margin_stack.empty()) {
                Set_Margins(f_.margin_stack.back().first, f_.margin_stack.back().second);
                f_.margin_stack.pop_back();
            }
            break;
        case Zoz_Directive_Kind::Set_Conv_Flags: f_.verbatim = (first & 1) != 0; break;
        case Zoz_Directive_Kind::Set_Layout: break; // a page layout of the host
        }
    }

    // The position's header line and the page number on page i.
    void Header(cairo_t* cr, int i) {
        Zoz_Styled_Text left, right;
        left.utf8 = headers_[static_cast<size_t>(records_[static_cast<size_t>(i)].header)];
        right.utf8 = "Seite " + std::to_string(i + 1) + " von " + std::to_string(total_);
        cairo_save(cr);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        // The position's header is the same on page after page: laid out once.
        if (!header_layout_ || header_text_ != left.utf8) {
            if (header_layout_) g_object_unref(header_layout_);
            header_layout_ = text_.Layout(left, false, kHeader_Size, false, kArea_Width * 0.75, {});
            header_text_ = left.utf8;
        }
        Viewer_Show_Line(cr, pango_layout_get_line_readonly(header_layout_, 0), kArea_Left,
                         kHeader_Baseline);
        PangoLayout*              r = text_.Layout(right, false, kHeader_Size, false, 0, {});
        PangoLayoutLine*          rl = pango_layout_get_line_readonly(r, 0);
        const Viewer_Line_Metrics m = Viewer_Metrics(rl);
        Viewer_Show_Line(cr, rl, kArea_Left + kArea_Width - m.width, kHeader_Baseline);
        g_object_unref(r);
        cairo_set_line_width(cr, kThin_Rule);
        cairo_set_line_join(cr, kSegment_Join);
        cairo_move_to(cr, kArea_Left, kHeader_Rule);
        cairo_line_to(cr, kArea_Left + kArea_Width, kHeader_Rule);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    const Viewer_Text&        text_;
    const std::string&        folder_;
    std::vector<Zoz_Message>& warnings_;
    std::set<int>&            breaks_;
    const bool                draw_;
    Tab_Fits&                 fits_;
    Line_Measures&            measures_;
    Measured_Layouts&         measured_layouts_;        // of the placing pass, for drawing
    Glyph_Lines&              glyph_lines_;             // of both passes, for drawing
    Held_Layouts              held_;                    // drawing: layouts of the lines drawn last
    Held_Drawings             drawings_;                // drawing: graphic blocks drawn before
    Drawing_Keys              drawing_keys_;            // their keys
    PangoLayout*              header_layout_ = nullptr; // of the header's left part
    std::string               header_text_;             // that part's text
    cairo_surface_t*          clear_ = nullptr;         // drawing: the image Cover paints
    bool                      stop_;
    bool                      failed_ = false;
    int                       line_ = 0;
    Zoz_Block_Stream*         stream_ = nullptr;
    long                      block_ = 0; // index of the block being placed

    bool heading_ = false; // the line being placed is a heading's
    int  orphan_ = -1;

    std::vector<Page_Record>          records_;
    std::vector<std::string>          headers_ = {std::string()};
    std::vector<Viewer_Outline_Entry> outline_;
    std::vector<long>                 last_use_; // per page, of the placing pass
    int                               total_ = 0;
    std::deque<Kept>                  kept_;
    std::deque<Undo>                  journal_;
    size_t                            journal_base_ = 0; // entries dropped before journal_
    Viewer_Page                       scratch_;
    std::map<int, Viewer_Page>        live_;
    Flow                              f_;
    int                               emitted_ = 0;
    bool                              begun_ = false;
    bool                              sink_stopped_ = false;
    Viewer_Page_Sink*                 sink_ = nullptr;
    Viewer_Page_Range                 range_;              // the pages drawn here
    bool                              range_done_ = false; // past them, and stop
};

} // namespace

int Viewer_Lay_Out(Zoz_Block_Stream& stream, const std::string& folder, const Viewer_Text& text,
                   Viewer_Page_Sink& sink, std::vector<Viewer_Outline_Entry>& outline,
                   std::vector<Zoz_Message>& warnings, Zoz_Message& error) {
    outline.clear();
    if (!text.Ok()) {
        error = {0, "the text layout (Pango) cannot be set up"};
        return -1;
    }
    // A heading left at the foot of a page starts a page: the placing pass
    // finds them all, the drawing pass draws with them.
    std::set<int>            breaks;
    std::vector<Zoz_Message> unused, reader_warnings, found;
    Tab_Fits                 fits;
    Line_Measures            measures;
    Measured_Layouts         layouts;
    Glyph_Lines              glyph_lines;
    Engine placing(text, folder, unused, breaks, false, fits, measures, layouts, glyph_lines);
    int    r = placing.Run(stream, error, nullptr);
    if (r == 0) {
        Engine drawing(text, folder, found, breaks, true, fits, measures, layouts, glyph_lines);
        drawing.Drawing_Plan(placing, &sink);
        r = drawing.Run(stream, error, &reader_warnings);
        if (r > 0)
            error = {0, drawing.Sink_Stopped() ? "the pages cannot be written"
                                               : "cairo cannot make a page"};
        if (r == 0) outline.swap(drawing.Outline());
    } else if (r > 0) {
        error = {0, "cairo cannot make a page"};
    }
    if (r != 0) return -1;
    warnings.insert(warnings.end(), reader_warnings.begin(), reader_warnings.end());
    warnings.insert(warnings.end(), found.begin(), found.end());
    return 0;
}
