#include "host/ui/prop_sheet.h"

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/help_view.h"
#include "host/ui/menu.h"
#include "host/ui/sheet_internal.h"
#include "host/ui/short_edit.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const KWS_Raster kOk = {32, 22, KWS_RASTER_OK, nullptr};
const KWS_Raster kBreak = {32, 22, KWS_RASTER_BREAK, nullptr};
const KWS_Raster kMore = {32, 22, KWS_RASTER_MORE, nullptr};

constexpr int kTitle_Bottom = 24; // last row of the title bar below the sheet's top
constexpr int kSlider_Gap = 3;    // a slider begins this far outside its area
constexpr int kSlider_Size = 15;  // its width (the callers reserve 17 pixels)
constexpr int kArrow = 15;        // the arrow boxes at its ends
constexpr int kHelp_W = 24, kHelp_H = 22;
constexpr int kField_H = 20;

enum Kind { ESCAPE, BUTTON, HELP, REGISTER, MEMBER, AREA, VSLIDER, HSLIDER, FLOAT, LIST };

struct Element {
    int  handle = 0;
    Kind kind = ESCAPE;
    int  x1 = 0, y1 = 0, x2 = 0, y2 = 0; // where it lies while the sheet is not displaced
    int  code = 0;
    int  activity = 1;
    bool move_events = false;
    // buttons
    KWS_Raster  raster{0, 0, KWS_RASTER_EMPTY, nullptr};
    bool        framed = true;
    bool        press_look = true;
    std::string label, comment, topic;
    Ui_Pixels   snap;
    bool        snapped = false;
    // register and its tabs
    int       tab_height = 0;
    bool      has_selection = false;
    int       selected_code = 0;
    int       reg = 0;
    Ui_Pixels under;
    bool      under_saved = false;
    // scrollable area
    PS_Paint_Fn paint = nullptr;
    void*       data = nullptr;
    int         extent_w = 0, extent_h = 0, scroll_x = 0, scroll_y = 0;
    int         vslider = 0, hslider = 0;
    int         frame_flag = 1;
    // slider
    int    area = 0;
    double speed = 0.1;
    // fields
    std::string                              format;
    double*                                  value = nullptr;
    bool                                     stepped = false;
    double                                   vmin = 0, vstep = 0, vmax = 0;
    bool                                     ranged = false; // typed values kept in rmin .. rmax
    double                                   rmin = 0, rmax = 0;
    std::string                              zero_text; // shown for the value 0 when set
    std::vector<std::pair<std::string, int>> entries;
    int*                                     selection = nullptr;
};

struct Sheet {
    int                              id = 0;
    int                              x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int                              dx = 0, dy = 0;
    int*                             pdx = nullptr;
    int*                             pdy = nullptr;
    bool                             framed = false, bare = false, invisible = false;
    std::string                      title;
    bool                             has_break = false, has_ok = false, has_outside = false;
    int                              break_code = 0, ok_code = 0, outside_code = 0;
    bool                             float_auto = false;
    bool                             activated = false;
    Ui_Pixels                        under;
    std::vector<Element>             elements;
    std::vector<std::pair<int, int>> keys;
    int (*key_handler)(int, void*) = nullptr;
    void* key_data = nullptr;
    int (*press_handler)(int, int, void*) = nullptr;
    void* press_data = nullptr;
    int   tooltip_of = 0; // the button whose tooltip is shown
};

struct Rect {
    int  x1, y1, x2, y2;
    bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct State {
    std::vector<std::unique_ptr<Sheet>> sheets;
    int                                 next_handle = 1;
    int                                 next_sheet = 1;
    bool                                no_frame_next = false;
    bool                                have_base = false;
    Rect                                base{0, 0, 0, 0};
};

State& G() {
    static State s;
    return s;
}

Sheet* Top() {
    State& g = G();
    return g.sheets.empty() ? nullptr : g.sheets.back().get();
}

Element* Find(int handle, Sheet** owner = nullptr) {
    if (handle <= 0) return nullptr;
    for (auto& s : G().sheets)
        for (Element& e : s->elements)
            if (e.handle == handle) {
                if (owner) *owner = s.get();
                return &e;
            }
    return nullptr;
}

Element* Find_In(Sheet& s, int handle) {
    for (Element& e : s.elements)
        if (e.handle == handle) return &e;
    return nullptr;
}

Rect Screen_Rect(const Sheet& s) {
    return {s.x1 + s.dx, s.y1 + s.dy, s.x2 + s.dx, s.y2 + s.dy};
}

Rect Screen_Rect(const Sheet& s, const Element& e) {
    return {e.x1 + s.dx, e.y1 + s.dy, e.x2 + s.dx, e.y2 + s.dy};
}

bool Drawable(const Sheet& s) {
    return s.activated && !s.invisible && Screen_Is_Open();
}

Element& Add(Sheet& s, Kind kind) {
    Element e;
    e.handle = G().next_handle++;
    e.kind = kind;
    s.elements.push_back(std::move(e));
    return s.elements.back();
}

// An element of the kind over the rectangle (corners in either order) on the
// top sheet; nullptr when no sheet is open.
Element* Add_Rect(Kind kind, int x1, int y1, int x2, int y2) {
    Sheet* s = Top();
    if (!s) return nullptr;
    Element& e = Add(*s, kind);
    e.x1 = std::min(x1, x2);
    e.y1 = std::min(y1, y2);
    e.x2 = std::max(x1, x2);
    e.y2 = std::max(y1, y2);
    return &e;
}

// ---- Scrolling ----

int Visible_W(const Element& a) {
    return a.x2 - a.x1;
}
int Visible_H(const Element& a) {
    return a.y2 - a.y1;
}

void Clamp_Scroll(Element& a) {
    a.scroll_x = std::clamp(a.scroll_x, 0, std::max(0, a.extent_w - Visible_W(a)));
    a.scroll_y = std::clamp(a.scroll_y, 0, std::max(0, a.extent_h - Visible_H(a)));
}

bool Slider_Rect(const Sheet& s, const Element& slider, Rect& r) {
    const Element* a = nullptr;
    for (const Element& e : s.elements)
        if (e.handle == slider.area) a = &e;
    if (!a) return false;
    const Rect ar = Screen_Rect(s, *a);
    if (slider.kind == VSLIDER)
        r = {ar.x2 + kSlider_Gap, ar.y1 - 2, ar.x2 + kSlider_Gap + kSlider_Size - 1, ar.y2 + 2};
    else
        r = {ar.x1 - 2, ar.y2 + kSlider_Gap, ar.x2 + 2, ar.y2 + kSlider_Gap + kSlider_Size - 1};
    return true;
}

struct Thumb {
    int track1, track2; // first and last pixel of the track along the slider
    int top, len;       // the thumb along the track
    int range;          // scroll positions: 0 .. range
};

Thumb Thumb_Of(const Element& slider, const Element& a, const Rect& r) {
    const bool vertical = slider.kind == VSLIDER;
    const int  lo = vertical ? r.y1 : r.x1, hi = vertical ? r.y2 : r.x2;
    Thumb      t;
    t.track1 = lo + kArrow;
    t.track2 = hi - kArrow;
    const int track = std::max(1, t.track2 - t.track1 + 1);
    const int vis = vertical ? Visible_H(a) : Visible_W(a);
    const int ext = vertical ? a.extent_h : a.extent_w;
    const int pos = vertical ? a.scroll_y : a.scroll_x;
    t.range = std::max(0, ext - vis);
    t.len = t.range == 0 ? track : std::clamp(track * vis / std::max(ext, 1), 10, track);
    t.top = t.track1 + (t.range == 0 ? 0 : (track - t.len) * pos / t.range);
    return t;
}

void Draw_Slider(Sheet& s, Element& slider) {
    if (!Drawable(s)) return;
    Rect r;
    if (!Slider_Rect(s, slider, r)) return;
    Element* a = Find_In(s, slider.area);
    if (!a) return;
    Ui_Drawing keep;
    if (slider.activity != 1 || a->activity != 1) {
        Ui_Fill(r.x1, r.y1, r.x2, r.y2, Ui_Sheet_Colour());
        return;
    }
    const bool v = slider.kind == VSLIDER;
    Ui_Fill(r.x1, r.y1, r.x2, r.y2, Nearest_RGB_Color(236, 233, 227));
    // Arrow boxes at both ends.
    Rect first =
        v ? Rect{r.x1, r.y1, r.x2, r.y1 + kArrow - 1} : Rect{r.x1, r.y1, r.x1 + kArrow - 1, r.y2};
    Rect last =
        v ? Rect{r.x1, r.y2 - kArrow + 1, r.x2, r.y2} : Rect{r.x2 - kArrow + 1, r.y1, r.x2, r.y2};
    for (const Rect& b : {first, last}) {
        Ui_Fill(b.x1, b.y1, b.x2, b.y2, BUTTON_CI);
        Ui_Bevel(b.x1, b.y1, b.x2, b.y2, true, 1);
    }
    Ui_Draw_Symbol(v ? UI_SYMBOL_ARROW_UP : UI_SYMBOL_ARROW_LEFT, first.x1, first.y1, first.x2,
                   first.y2, false);
    Ui_Draw_Symbol(v ? UI_SYMBOL_ARROW_DOWN : UI_SYMBOL_ARROW_RIGHT, last.x1, last.y1, last.x2,
                   last.y2, false);
    const Thumb t = Thumb_Of(slider, *a, r);
    const Rect  th =
        v ? Rect{r.x1, t.top, r.x2, t.top + t.len - 1} : Rect{t.top, r.y1, t.top + t.len - 1, r.y2};
    Ui_Fill(th.x1, th.y1, th.x2, th.y2, BUTTON_CI);
    Ui_Bevel(th.x1, th.y1, th.x2, th.y2, true, 1);
}

void Paint_Area(Sheet& s, Element& a) {
    if (!Drawable(s) || a.activity != 1) return;
    {
        Ui_Drawing keep;
        const Rect sr = Screen_Rect(s);
        pxView(sr.x1, sr.y1, sr.x2, sr.y2);
        const Rect r = Screen_Rect(s, a);
        if (a.paint) a.paint(0, a.scroll_x, a.scroll_y, r.x1, r.y1, r.x2, r.y2, a.data);
    }
    for (int h : {a.vslider, a.hslider})
        if (Element* sl = Find_In(s, h)) Draw_Slider(s, *sl);
}

// Scrolls by (dx, dy) and repaints when the position changed.
void Scroll_By(Sheet& s, Element& a, int dx, int dy) {
    const int ox = a.scroll_x, oy = a.scroll_y;
    a.scroll_x += dx;
    a.scroll_y += dy;
    Clamp_Scroll(a);
    if (a.scroll_x != ox || a.scroll_y != oy) Paint_Area(s, a);
}

int Step_Of(const Element& slider, const Element& a) {
    const int vis = slider.kind == VSLIDER ? Visible_H(a) : Visible_W(a);
    return std::max(1, static_cast<int>(std::lround(slider.speed * vis)));
}

void Slider_Press(Sheet& s, Element& slider, const Rect& r) {
    Element* a = Find_In(s, slider.area);
    if (!a) return;
    const bool  v = slider.kind == VSLIDER;
    const int   at = v ? M_YPOS : M_XPOS;
    const int   lo = v ? r.y1 : r.x1, hi = v ? r.y2 : r.x2;
    const int   step = Step_Of(slider, *a);
    const int   page = std::max(1, v ? Visible_H(*a) : Visible_W(*a));
    const int   sign_x = v ? 0 : 1, sign_y = v ? 1 : 0;
    const Thumb t = Thumb_Of(slider, *a, r);
    if (at < lo + kArrow) {
        Scroll_By(s, *a, -step * sign_x, -step * sign_y);
    } else if (at > hi - kArrow) {
        Scroll_By(s, *a, step * sign_x, step * sign_y);
    } else if (at < t.top) {
        Scroll_By(s, *a, -page * sign_x, -page * sign_y);
    } else if (at >= t.top + t.len) {
        Scroll_By(s, *a, page * sign_x, page * sign_y);
    } else {
        // The thumb follows the pointer.
        const int from = at;
        const int start = v ? a->scroll_y : a->scroll_x;
        const int free_run = std::max(1, (t.track2 - t.track1 + 1) - t.len);
        while (M_LEFT) {
            KWSMessage m;
            InitKWSMessage(&m);
            if (GetKWSMessage(KWS_MSG_LEFT_UP | KWS_MSG_MOVE, &m) == 0) return;
            const int moved = (v ? M_YPOS : M_XPOS) - from;
            const int want =
                start + static_cast<int>(static_cast<long long>(moved) * t.range / free_run);
            const int now = v ? a->scroll_y : a->scroll_x;
            Scroll_By(s, *a, (want - now) * sign_x, (want - now) * sign_y);
        }
        return;
    }
    Ui_Track_Release(r.x1, r.y1, r.x2, r.y2, nullptr, nullptr);
}

// The area (with its sliders) under the pointer takes the wheel: the
// vertical slider first, else the horizontal one.
void Wheel(Sheet& s, int amount) {
    if (amount == 0) return;
    for (Element& a : s.elements) {
        if (a.kind != AREA || a.activity != 1) continue;
        Rect r = Screen_Rect(s, a);
        Rect hit{r.x1 - 2, r.y1 - 2, r.x2 + kSlider_Gap + kSlider_Size,
                 r.y2 + kSlider_Gap + kSlider_Size};
        if (!hit.Holds(M_XPOS, M_YPOS)) continue;
        for (int h : {a.vslider, a.hslider}) {
            Element* sl = Find_In(s, h);
            if (!sl || sl->activity != 1) continue;
            const int step = Step_Of(*sl, a) * amount;
            if (sl->kind == VSLIDER)
                Scroll_By(s, a, 0, -step);
            else
                Scroll_By(s, a, -step, 0);
            return;
        }
        return;
    }
}

// ---- Drawing ----

void Draw_Face(Sheet& s) {
    if (s.invisible || !Screen_Is_Open()) return;
    Ui_Drawing keep;
    const Rect r = Screen_Rect(s);
    Ui_Fill(r.x1, r.y1, r.x2, r.y2, Ui_Sheet_Colour());
    if (!s.bare) Ui_Bevel(r.x1, r.y1, r.x2, r.y2, true, 2);
    if (!s.framed) return;
    Ui_Fill(r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y1 + kTitle_Bottom, Ui_Title_Colour());
    pxView(r.x1 + 3, r.y1 + 3, r.x2 - 26, r.y1 + kTitle_Bottom);
    Ui_Text(r.x1 + 9, r.y1 + 18, kUi_Bold, Ui_Field_Colour(), s.title.c_str());
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const Rect c{r.x2 - 22, r.y1 + 6, r.x2 - 7, r.y1 + 21};
    Ui_Fill(c.x1, c.y1, c.x2, c.y2, BUTTON_CI);
    Ui_Bevel(c.x1, c.y1, c.x2, c.y2, true, 1);
    Ui_Draw_Symbol(UI_SYMBOL_CLOSE, c.x1, c.y1, c.x2, c.y2, !s.has_break);
}

// The close box alone, when the break code arrives after the face.
void Draw_Face_Close_Box(Sheet& s) {
    if (s.invisible || !Screen_Is_Open()) return;
    Ui_Drawing keep;
    const Rect r = Screen_Rect(s);
    const Rect c{r.x2 - 22, r.y1 + 6, r.x2 - 7, r.y1 + 21};
    Ui_Fill(c.x1, c.y1, c.x2, c.y2, BUTTON_CI);
    Ui_Bevel(c.x1, c.y1, c.x2, c.y2, true, 1);
    Ui_Draw_Symbol(UI_SYMBOL_CLOSE, c.x1, c.y1, c.x2, c.y2, !s.has_break);
}

Rect Close_Box(const Sheet& s) {
    const Rect r = Screen_Rect(s);
    return {r.x2 - 22, r.y1 + 6, r.x2 - 7, r.y1 + 21};
}

Rect Title_Bar(const Sheet& s) {
    const Rect r = Screen_Rect(s);
    return {r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y1 + kTitle_Bottom};
}

void Draw_Button(Sheet& s, Element& e, bool pressed) {
    if (!Drawable(s)) return;
    Ui_Drawing keep;
    const Rect r = Screen_Rect(s, e);
    const bool grey = e.activity != 1;
    const bool down = pressed && e.press_look;
    const int  shift = down ? 1 : 0;
    if (e.snapped) {
        Ui_Write_Pixels_At(e.snap, r.x1, r.y1);
        if (down) Ui_Bevel(r.x1, r.y1, r.x2, r.y2, false, 1);
        return;
    }
    if (e.framed) {
        Ui_Fill(r.x1, r.y1, r.x2, r.y2, BUTTON_CI);
        Ui_Bevel(r.x1, r.y1, r.x2, r.y2, !down, 1);
    }
    if (e.kind == HELP) {
        Ui_Draw_Symbol(UI_SYMBOL_HELP, r.x1 + shift, r.y1 + shift, r.x2 + shift, r.y2 + shift,
                       grey);
        return;
    }
    if (!e.label.empty()) {
        const int w = Ui_Text_Width(kUi_Font, e.label.c_str());
        Ui_Text((r.x1 + r.x2 + 1 - w) / 2 + shift, (r.y1 + r.y2) / 2 + 5 + shift, kUi_Font,
                grey ? Ui_Grey_Text_Colour() : BLACK_CI, e.label.c_str());
        return;
    }
    switch (e.raster.kind) {
    case KWS_RASTER_OK:
        Ui_Draw_Symbol(UI_SYMBOL_OK, r.x1 + shift, r.y1 + shift, r.x2 + shift, r.y2 + shift, grey);
        break;
    case KWS_RASTER_BREAK:
        Ui_Draw_Symbol(UI_SYMBOL_BREAK, r.x1 + shift, r.y1 + shift, r.x2 + shift, r.y2 + shift,
                       grey);
        break;
    case KWS_RASTER_MORE:
        Ui_Draw_Symbol(UI_SYMBOL_MORE, r.x1 + shift, r.y1 + shift, r.x2 + shift, r.y2 + shift,
                       grey);
        break;
    case KWS_RASTER_BITS:
        if (e.raster.bits) {
            pxFgc(grey ? Ui_Grey_Text_Colour() : BLACK_CI);
            pxMask(r.x1 + shift, r.y1 + shift, r.x1 + shift + e.raster.width - 1,
                   r.y1 + shift + e.raster.height - 1, e.raster.bits, 0);
        }
        break;
    default: break;
    }
}

void Draw_Member(Sheet& s, const Element& reg, Element& m) {
    if (!Drawable(s) || m.x2 <= m.x1) return;
    Ui_Drawing keep;
    const Rect r{m.x1 + s.dx, reg.y1 + s.dy, m.x2 + s.dx, reg.y1 + reg.tab_height - 1 + s.dy};
    if (!m.under_saved) {
        m.under = Ui_Read_Pixels(r.x1, r.y1, r.x2, r.y2);
        m.under_saved = true;
    } else {
        Ui_Write_Pixels_At(m.under, r.x1, r.y1);
    }
    const bool selected = reg.has_selection && reg.selected_code == m.code;
    const int  light = GetKWSColor(-2), dark = GetKWSColor(-3), shadow = GetKWSColor(-15);
    Ui_Fill(r.x1 + 2, r.y1, r.x2 - 2, r.y1, light);
    Ui_Fill(r.x1, r.y1 + 2, r.x1, r.y2, light);
    Ui_Fill(r.x1 + 1, r.y1 + 1, r.x1 + 1, r.y1 + 1, light);
    Ui_Fill(r.x2, r.y1 + 2, r.x2, r.y2, shadow);
    Ui_Fill(r.x2 - 1, r.y1 + 1, r.x2 - 1, r.y1 + 1, shadow);
    Ui_Fill(r.x2 - 1, r.y1 + 2, r.x2 - 1, r.y2, dark);
    if (selected)
        Ui_Fill(r.x1 + 2, r.y1 + 1, r.x2 - 2, r.y1 + 3, Ui_Title_Colour());
    else
        Ui_Fill(r.x1, r.y2, r.x2, r.y2, dark);
    if (!m.label.empty()) {
        pxView(r.x1 + 2, r.y1, r.x2 - 2, r.y2);
        const int w = Ui_Text_Width(selected ? kUi_Bold : kUi_Font, m.label.c_str());
        Ui_Text((r.x1 + r.x2 + 1 - w) / 2, r.y2 - 7, selected ? kUi_Bold : kUi_Font, BLACK_CI,
                m.label.c_str());
    }
}

void Draw_Register(Sheet& s, Element& reg) {
    for (Element& m : s.elements)
        if (m.kind == MEMBER && m.reg == reg.handle) Draw_Member(s, reg, m);
}

std::string Format_Value(const Element& e) {
    if (!e.value) return "";
    if (!e.zero_text.empty() && *e.value == 0.0) return e.zero_text;
    return Field_Number_Text(e.format.c_str(), *e.value);
}

void Draw_Field(Sheet& s, Element& e) {
    if (!Drawable(s)) return;
    Ui_Drawing keep;
    const Rect r = Screen_Rect(s, e);
    const bool grey = e.activity != 1;
    Ui_Fill(r.x1, r.y1, r.x2, r.y2, grey ? Ui_Sheet_Colour() : Ui_Field_Colour());
    Ui_Bevel(r.x1, r.y1, r.x2, r.y2, false, 1);
    Draw_Trace_Field(DRAWN_FIELD, r.x1, r.y1, r.x2, r.y2);
    const int ink = grey ? Ui_Grey_Text_Colour() : BLACK_CI;
    if (e.kind == FLOAT) {
        pxView(r.x1 + 1, r.y1 + 1, e.stepped ? r.x2 - 12 : r.x2 - 1, r.y2 - 1);
        Ui_Text(r.x1 + 6, r.y1 + 14, kUi_Fixed_Font, ink, Format_Value(e).c_str());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        if (e.stepped) {
            const int mid = (r.y1 + r.y2) / 2;
            Ui_Fill(r.x2 - 11, r.y1 + 1, r.x2 - 1, r.y2 - 1, BUTTON_CI);
            Ui_Bevel(r.x2 - 11, r.y1 + 1, r.x2 - 1, mid, true, 1);
            Ui_Bevel(r.x2 - 11, mid + 1, r.x2 - 1, r.y2 - 1, true, 1);
            Ui_Draw_Symbol(UI_SYMBOL_ARROW_UP, r.x2 - 11, r.y1 + 1, r.x2 - 1, mid, grey);
            Ui_Draw_Symbol(UI_SYMBOL_ARROW_DOWN, r.x2 - 11, mid + 1, r.x2 - 1, r.y2 - 1, grey);
        }
        return;
    }
    // A list: the chosen entry and the drop-down arrow.
    const int sel = e.selection ? *e.selection : -1;
    if (sel >= 0 && sel < static_cast<int>(e.entries.size())) {
        pxView(r.x1 + 1, r.y1 + 1, r.x2 - 18, r.y2 - 1);
        Ui_Text(r.x1 + 6, r.y1 + 14, kUi_Font, grey ? ink : e.entries[sel].second,
                e.entries[sel].first.c_str());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    Ui_Fill(r.x2 - 16, r.y1 + 2, r.x2 - 2, r.y2 - 2, BUTTON_CI);
    Ui_Bevel(r.x2 - 16, r.y1 + 2, r.x2 - 2, r.y2 - 2, true, 1);
    Ui_Draw_Symbol(UI_SYMBOL_ARROW_DOWN, r.x2 - 16, r.y1 + 2, r.x2 - 2, r.y2 - 2, grey);
}

void Draw_Element(Sheet& s, Element& e) {
    switch (e.kind) {
    case BUTTON:
    case HELP: Draw_Button(s, e, false); break;
    case REGISTER: Draw_Register(s, e); break;
    case MEMBER:
        for (Element& reg : s.elements)
            if (reg.handle == e.reg) Draw_Member(s, reg, e);
        break;
    case AREA: Paint_Area(s, e); break;
    case VSLIDER:
    case HSLIDER: Draw_Slider(s, e); break;
    case FLOAT:
    case LIST: Draw_Field(s, e); break;
    default: break;
    }
}

// ---- Moving a sheet ----

void Move_To(Sheet& s, int dx, int dy) {
    if (dx == s.dx && dy == s.dy) return;
    if (!s.invisible && Screen_Is_Open()) {
        const Rect      r = Screen_Rect(s);
        const Ui_Pixels face = Ui_Read_Pixels(r.x1, r.y1, r.x2, r.y2);
        Ui_Write_Pixels(s.under);
        s.dx = dx;
        s.dy = dy;
        const Rect n = Screen_Rect(s);
        s.under = Ui_Read_Pixels(n.x1, n.y1, n.x2, n.y2);
        Ui_Write_Pixels_At(face, n.x1, n.y1);
    } else {
        s.dx = dx;
        s.dy = dy;
    }
    if (s.pdx) *s.pdx = s.dx;
    if (s.pdy) *s.pdy = s.dy;
}

// Keeps the sheet on the screen where it fits.
int Clamp_Displacement(int lo, int hi, int d, int screen) {
    if (hi - lo + 1 > screen) return d;
    return std::clamp(d, -lo, screen - 1 - hi);
}

void Drag(Sheet& s) {
    Ui_Hide_Tooltip();
    s.tooltip_of = 0;
    const int mx = M_XPOS, my = M_YPOS, dx0 = s.dx, dy0 = s.dy;
    while (M_LEFT) {
        KWSMessage m;
        InitKWSMessage(&m);
        if (GetKWSMessage(KWS_MSG_LEFT_UP | KWS_MSG_MOVE, &m) == 0) return;
        const int dx = Clamp_Displacement(s.x1, s.x2, dx0 + M_XPOS - mx, NPIXEL_X);
        const int dy = Clamp_Displacement(s.y1, s.y2, dy0 + M_YPOS - my, NPIXEL_Y);
        Move_To(s, dx, dy);
    }
}

// ---- Events ----

struct Press_Look {
    Sheet*   s;
    Element* e;
};
void Show_Pressed(bool inside, void* data) {
    auto* p = static_cast<Press_Look*>(data);
    Draw_Button(*p->s, *p->e, inside);
}

void Close_Box_Pressed(bool inside, void* data) {
    Sheet& s = *static_cast<Sheet*>(data);
    if (!Drawable(s) && !(Screen_Is_Open() && !s.invisible)) return;
    Ui_Drawing keep;
    const Rect c = Close_Box(s);
    Ui_Fill(c.x1, c.y1, c.x2, c.y2, BUTTON_CI);
    Ui_Bevel(c.x1, c.y1, c.x2, c.y2, !inside, 1);
    Ui_Draw_Symbol(UI_SYMBOL_CLOSE, c.x1 + (inside ? 1 : 0), c.y1 + (inside ? 1 : 0),
                   c.x2 + (inside ? 1 : 0), c.y2 + (inside ? 1 : 0), !s.has_break);
}

// The number editor on a field; its result (nonzero: on to the next field).
int Edit_Float(Sheet& s, Element& e) {
    const Rect r = Screen_Rect(s, e);
    double     lo = -HUGE_VAL, hi = HUGE_VAL;
    if (e.stepped) {
        lo = e.vmin;
        hi = e.vmax;
    } else if (e.ranged) {
        lo = e.rmin;
        hi = e.rmax;
    }
    const int result = Short_Edit_Number(r.x1 - 2, r.y1, e.format.c_str(), e.value, lo, hi);
    if (e.stepped) *e.value = std::clamp(*e.value, e.vmin, e.vmax);
    Draw_Field(s, e);
    return result;
}

// The active number field after (or, going up, before) the element, in the
// order the fields were added; null at the end.
Element* Neighbour_Float(Sheet& s, const Element& from, bool up) {
    const auto at = static_cast<size_t>(&from - s.elements.data());
    if (up) {
        for (size_t i = at; i-- > 0;)
            if (s.elements[i].kind == FLOAT && s.elements[i].activity == 1 && s.elements[i].value)
                return &s.elements[i];
        return nullptr;
    }
    for (size_t i = at + 1; i < s.elements.size(); ++i)
        if (s.elements[i].kind == FLOAT && s.elements[i].activity == 1 && s.elements[i].value)
            return &s.elements[i];
    return nullptr;
}

void Edit_Field(Sheet& s, Element& e) {
    const Rect r = Screen_Rect(s, e);
    if (e.kind == FLOAT && e.value) {
        if (e.stepped && M_XPOS >= r.x2 - 11) {
            const bool up = M_YPOS <= (r.y1 + r.y2) / 2;
            *e.value = std::clamp(*e.value + (up ? e.vstep : -e.vstep), e.vmin, e.vmax);
            Ui_Track_Release(r.x1, r.y1, r.x2, r.y2, nullptr, nullptr);
        } else {
            Ui_Track_Release(r.x1, r.y1, r.x2, r.y2, nullptr, nullptr);
            // Tab and Down go on to the next field, Up to the one before;
            // Enter ends the edit, so that a second Enter answers the sheet.
            for (Element* f = &e; f && Edit_Float(s, *f) != 0;) {
                const int key = LAST_SHEET_EDIT_KEY;
                f = key == 9 || key == 328 || key == 336 ? Neighbour_Float(s, *f, key == 328)
                                                         : nullptr;
            }
            return;
        }
    } else if (e.kind == LIST && !e.entries.empty()) {
        Ui_Track_Release(r.x1, r.y1, r.x2, r.y2, nullptr, nullptr);
        std::vector<const char*> texts;
        std::vector<int>         colours;
        for (const auto& en : e.entries) {
            texts.push_back(en.first.c_str());
            colours.push_back(en.second);
        }
        const int now = e.selection ? *e.selection : -1;
        const int chosen = Ui_Popup_List(r.x1, r.y2 + 1, r.x2 - r.x1 + 1, texts.data(),
                                         colours.data(), static_cast<int>(texts.size()), now);
        if (chosen >= 0 && e.selection) *e.selection = chosen;
    }
    Draw_Field(s, e);
}

bool Hit(const Sheet& s, const Element& e) {
    return Screen_Rect(s, e).Holds(M_XPOS, M_YPOS);
}

// A press of the left button; true with the code when an element fired.
bool Press(Sheet& s, int& code) {
    Ui_Hide_Tooltip();
    s.tooltip_of = 0;
    const Rect r = Screen_Rect(s);
    if (!r.Holds(M_XPOS, M_YPOS)) {
        if (!s.has_outside) return false;
        code = s.outside_code;
        return true;
    }
    if (s.framed && !s.invisible) {
        const Rect c = Close_Box(s);
        if (c.Holds(M_XPOS, M_YPOS)) {
            const bool inside = Ui_Track_Release(c.x1, c.y1, c.x2, c.y2, Close_Box_Pressed, &s);
            if (!inside || !s.has_break) return false;
            code = s.break_code;
            return true;
        }
        if (Title_Bar(s).Holds(M_XPOS, M_YPOS)) {
            Drag(s);
            return false;
        }
    }
    for (Element& e : s.elements) {
        switch (e.kind) {
        case BUTTON:
        case HELP: {
            if (e.activity != 1 || !Hit(s, e)) break;
            const Rect b = Screen_Rect(s, e);
            Press_Look look{&s, &e};
            const bool inside = Ui_Track_Release(b.x1, b.y1, b.x2, b.y2, Show_Pressed, &look);
            if (!inside) return false;
            if (e.kind == HELP) {
                const std::string topic = e.topic;
                Helpview(topic.c_str());
                return false;
            }
            code = e.code;
            return true;
        }
        case MEMBER: {
            Element* reg = Find_In(s, e.reg);
            if (!reg || e.x2 <= e.x1 || e.activity != 1) break;
            const Rect t{e.x1 + s.dx, reg->y1 + s.dy, e.x2 + s.dx,
                         reg->y1 + reg->tab_height - 1 + s.dy};
            if (!t.Holds(M_XPOS, M_YPOS)) break;
            reg->has_selection = true;
            reg->selected_code = e.code;
            Draw_Register(s, *reg);
            code = e.code;
            return true;
        }
        case VSLIDER:
        case HSLIDER: {
            Element* a = Find_In(s, e.area);
            Rect     sr;
            if (e.activity != 1 || !a || a->activity != 1 || !Slider_Rect(s, e, sr)) break;
            if (!sr.Holds(M_XPOS, M_YPOS)) break;
            Slider_Press(s, e, sr);
            return false;
        }
        case FLOAT:
        case LIST: {
            if (e.activity != 1 || !Hit(s, e)) break;
            const int before = e.selection ? *e.selection : -1;
            Edit_Field(s, e);
            // A press outside that ended a number edit goes where it was made.
            if (e.kind == FLOAT && M_LEFT && !Hit(s, e)) return Press(s, code);
            // A list with a code answers a new choice with it.
            if (e.kind == LIST && e.code != 0 && e.selection && *e.selection != before) {
                code = e.code;
                return true;
            }
            return false;
        }
        default: break;
        }
    }
    for (Element& e : s.elements) {
        if (e.kind != ESCAPE || e.activity != 1 || !Hit(s, e)) continue;
        code = e.code;
        return true;
    }
    if (s.press_handler) {
        const int c = s.press_handler(M_XPOS, M_YPOS, s.press_data);
        if (c) {
            code = c;
            return true;
        }
    }
    return false;
}

bool Right_Press(Sheet& s, int& code) {
    for (Element& e : s.elements) {
        if (e.kind != ESCAPE || e.activity != 1 || !Hit(s, e)) continue;
        code = e.code;
        return true;
    }
    return false;
}

bool Move(Sheet& s, int& code) {
    for (Element& e : s.elements) {
        if (e.kind != ESCAPE || !e.move_events || e.activity != 1 || !Hit(s, e)) continue;
        code = e.code;
        return true;
    }
    // The tooltip of the button under the pointer.
    int over = 0;
    for (Element& e : s.elements)
        if ((e.kind == BUTTON || e.kind == HELP) && !e.comment.empty() && Hit(s, e)) {
            over = e.handle;
            if (over != s.tooltip_of) Ui_Show_Tooltip(e.comment.c_str(), M_XPOS, M_YPOS);
            break;
        }
    if (!over && s.tooltip_of) Ui_Hide_Tooltip();
    s.tooltip_of = over;
    return false;
}

bool Take_Keys(Sheet& s, int& code) {
    for (int key = hitkey(); key >= 0; key = hitkey()) {
        getkey();
        for (const auto& k : s.keys)
            if (k.first == key) {
                code = k.second;
                return true;
            }
        if (s.has_break && key == 27) {
            code = s.break_code;
            return true;
        }
        if (s.has_ok && key == 13) {
            code = s.ok_code;
            return true;
        }
        if (s.key_handler) {
            const int c = s.key_handler(key, s.key_data);
            if (c) {
                code = c;
                return true;
            }
        }
    }
    return false;
}

[[noreturn]] void No_Screen_To_Wait_In() {
    fprintf(stderr, "prop sheets: no screen is open to wait for the user in; the run ends\n");
    fflush(nullptr);
    std::exit(kScriptEndExitCode);
}

} // namespace

const KWS_Raster* const SYMBOLIC_OK_RASTER = &kOk;
const KWS_Raster* const SYMBOLIC_BREAK_RASTER = &kBreak;
const KWS_Raster* const SYMBOLIC_MORE_RASTER = &kMore;

void Init_Prop_Sheets() {
    Exit_Prop_Sheets();
    State& g = G();
    g.no_frame_next = false;
    g.have_base = false;
}

void Exit_Prop_Sheets() {
    while (!G().sheets.empty()) Undefine_Prop_Sheet();
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    State& g = G();
    g.base = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    g.have_base = true;
}

int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (!x1 || !y1 || !x2 || !y2) return 0;
    State&     g = G();
    const Rect b = g.have_base ? g.base : Rect{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    int        changed = 0;
    auto       fit = [&changed](int* lo, int* hi, int blo, int bhi) {
        if (*lo > *hi) std::swap(*lo, *hi);
        const int size = *hi - *lo;
        int       nlo = *lo, nhi = *hi;
        if (size > bhi - blo) {
            nlo = blo;
            nhi = bhi;
        } else if (*lo < blo) {
            nlo = blo;
            nhi = blo + size;
        } else if (*hi > bhi) {
            nhi = bhi;
            nlo = bhi - size;
        }
        if (nlo != *lo || nhi != *hi) changed = 1;
        *lo = nlo;
        *hi = nhi;
    };
    fit(x1, x2, b.x1, b.x2);
    fit(y1, y2, b.y1, b.y2);
    return changed;
}

void Set_NoFrameFlag_to_Next_PropSheet() {
    G().no_frame_next = true;
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int flag, const char* title,
                      int capacity, int kind) {
    (void)flag;
    State& g = G();
    auto   s = std::make_unique<Sheet>();
    s->id = g.next_sheet++;
    s->x1 = std::min(x1, x2);
    s->y1 = std::min(y1, y2);
    s->x2 = std::max(x1, x2);
    s->y2 = std::max(y1, y2);
    s->bare = g.no_frame_next;
    s->framed = framed != 0 && !g.no_frame_next;
    s->invisible = kind == -2;
    s->title = title ? title : "";
    g.no_frame_next = false;
    if (capacity > 0) s->elements.reserve(static_cast<size_t>(std::min(capacity, 1000)));
    if (!s->invisible && Screen_Is_Open()) s->under = Ui_Read_Pixels(s->x1, s->y1, s->x2, s->y2);
    Ui_Hide_Tooltip();
    if (Sheet* below = Top()) below->tooltip_of = 0;
    Draw_Face(*s);
    g.sheets.push_back(std::move(s));
    return g.sheets.back()->id;
}

int Activate_Prop_Sheet() {
    Sheet* s = Top();
    if (!s) return -1;
    s->activated = true;
    for (Element& e : s->elements)
        if (e.kind != AREA && e.kind != VSLIDER && e.kind != HSLIDER && e.kind != MEMBER)
            Draw_Element(*s, e);
    for (Element& e : s->elements)
        if (e.kind == AREA) Paint_Area(*s, e);
    Screen_Mark_Changed();
    return 0;
}

int Edit_Prop_Sheet() {
    Sheet* s = Top();
    if (!s) return 0;
    if (!Screen_Is_Open()) No_Screen_To_Wait_In();
    if (M_SCROLL) {
        Wheel(*s, M_SCROLL);
        M_SCROLL = 0;
    }
    for (;;) {
        int  code = 0;
        bool fired = Take_Keys(*s, code);
        if (!fired) {
            KWSMessage m;
            InitKWSMessage(&m);
            const int kind = GetKWSMessage(KWS_MSG_LEFT_DOWN | KWS_MSG_RIGHT_DOWN | KWS_MSG_MOVE |
                                               KWS_MSG_WHEEL | KWS_MSG_KEY,
                                           &m);
            s = Top();
            if (kind == 0 || !s) return 0;
            switch (kind) {
            case KWS_MSG_WHEEL:
                Wheel(*s, M_SCROLL);
                M_SCROLL = 0;
                break;
            case KWS_MSG_MOVE: fired = Move(*s, code); break;
            case KWS_MSG_LEFT_DOWN: fired = Press(*s, code); break;
            case KWS_MSG_RIGHT_DOWN: fired = Right_Press(*s, code); break;
            default: break;
            }
        }
        if (fired) {
            Ui_Hide_Tooltip();
            s->tooltip_of = 0;
            return code;
        }
    }
}

void Undefine_Prop_Sheet() {
    State& g = G();
    if (g.sheets.empty()) return;
    Ui_Hide_Tooltip();
    Sheet& s = *g.sheets.back();
    if (!s.invisible && Screen_Is_Open()) Ui_Write_Pixels(s.under);
    g.sheets.pop_back();
}

int Prop_Sheet_Count() {
    return static_cast<int>(G().sheets.size());
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
    Sheet* s = Top();
    if (!s) return;
    s->pdx = dx;
    s->pdy = dy;
    if (dx) *dx = s->dx;
    if (dy) *dy = s->dy;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    Sheet* s = Top();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

void Set_Windows_Break_Button(int code) {
    Sheet* s = Top();
    if (!s) return;
    s->has_break = true;
    s->break_code = code;
    if (s->framed) Draw_Face_Close_Box(*s);
}

void Set_Windows_OK_Button(int code) {
    if (Sheet* s = Top()) {
        s->has_ok = true;
        s->ok_code = code;
    }
}

void Set_ClickOutsideEvent_to_PS(int code) {
    if (Sheet* s = Top()) {
        s->has_outside = true;
        s->outside_code = code;
    }
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
    if (Sheet* s = Top()) s->float_auto = true;
}

int Prop_Sheet_Edit_Float_Auto_Mode() {
    Sheet* s = Top();
    return s && s->float_auto ? 1 : 0;
}

// ---- Elements ----

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int kind, int code) {
    (void)kind;
    Element* e = Add_Rect(ESCAPE, x1, y1, x2, y2);
    if (!e) return 0;
    e->code = code;
    return e->handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    Element* e = Find(area);
    if (e && e->kind == ESCAPE) e->move_events = on != 0;
}

void Change_Activity_PS(int handle, int activity) {
    Sheet*   s = nullptr;
    Element* e = Find(handle, &s);
    if (!e) return;
    e->activity = activity;
    if (!Drawable(*s)) return;
    switch (e->kind) {
    case AREA:
        if (activity == 1) Paint_Area(*s, *e);
        break;
    case ESCAPE:
    case REGISTER:
    case MEMBER: break;
    default: Draw_Element(*s, *e); break;
    }
}

int ActivState_of_Button_PS(int handle) {
    Element* e = Find(handle);
    return e && e->activity == 1 ? 1 : 0;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height) {
    Element* e = Add_Rect(REGISTER, x1, y1, x2, y2);
    if (!e) return 0;
    e->tab_height = std::max(1, tab_height);
    return e->handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int flag, int code) {
    (void)flag;
    Sheet*   s = nullptr;
    Element* r = Find(reg, &s);
    if (!r || r->kind != REGISTER) return 0;
    const int y1 = r->y1, y2 = r->y1 + r->tab_height - 1;
    Element&  e = Add(*s, MEMBER);
    e.reg = reg;
    e.x1 = x1;
    e.x2 = x2;
    e.y1 = y1;
    e.y2 = y2;
    e.code = code;
    if (Drawable(*s)) Draw_Element(*s, e);
    return e.handle;
}

void Set_Selected_Register_Member(int reg, int code) {
    Sheet*   s = nullptr;
    Element* r = Find(reg, &s);
    if (!r || r->kind != REGISTER) return;
    r->has_selection = true;
    r->selected_code = code;
    if (Drawable(*s)) Draw_Register(*s, *r);
}

void Set_Register_Member_Label(int member, const char* label) {
    Sheet*   s = nullptr;
    Element* e = Find(member, &s);
    if (!e || e->kind != MEMBER) return;
    e->label = label ? label : "";
    if (Drawable(*s)) Draw_Element(*s, *e);
}

namespace {

Element* Add_Button(int x, int y, int w, int h, Kind kind) {
    Sheet* s = Top();
    if (!s) return nullptr;
    Element& e = Add(*s, kind);
    e.x1 = s->x1 + x;
    e.y1 = s->y1 + y;
    e.x2 = e.x1 + std::max(1, w) - 1;
    e.y2 = e.y1 + std::max(1, h) - 1;
    return &e;
}

void Redraw(int handle) {
    Sheet*   s = nullptr;
    Element* e = Find(handle, &s);
    if (e && Drawable(*s)) Draw_Element(*s, *e);
}

} // namespace

int Add_Single_Button_to_PS(int x, int y, int framed, const KWS_Raster* raster, int code) {
    const KWS_Raster r = raster ? *raster : KWS_Raster{32, 22, KWS_RASTER_EMPTY, nullptr};
    Element*         e = Add_Button(x, y, r.width, r.height, BUTTON);
    if (!e) return 0;
    e->raster = r;
    e->framed = framed != 0;
    e->code = code;
    const int handle = e->handle;
    Redraw(handle);
    return handle;
}

int Add_Text_Button_to_PS(int x, int y, int w, int h, const char* label, int code) {
    Element* e = Add_Button(x, y, w, h, BUTTON);
    if (!e) return 0;
    e->label = label ? label : "";
    e->code = code;
    const int handle = e->handle;
    Redraw(handle);
    return handle;
}

int Add_Help_to_PS(int x, int y, const char* topic) {
    Element* e = Add_Button(x, y, kHelp_W, kHelp_H, HELP);
    if (!e) return 0;
    e->topic = topic ? topic : "";
    const int handle = e->handle;
    Redraw(handle);
    return handle;
}

void Move_Mouse_Cursor_to_Button_of_PS(int button) {
    Sheet*   s = nullptr;
    Element* e = Find(button, &s);
    if (!e) return;
    const Rect r = Screen_Rect(*s, *e);
    msStCu((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
}

void Set_Comment_to_Button_PS(int button, const char* text) {
    Element* e = Find(button);
    if (e && (e->kind == BUTTON || e->kind == HELP)) e->comment = text ? text : "";
}

void Reset_Button_Frame(int button) {
    Element* e = Find(button);
    if (!e || (e->kind != BUTTON && e->kind != HELP)) return;
    e->framed = false;
    Redraw(button);
}

void Change_Action_State_PS(int button, int on) {
    Element* e = Find(button);
    if (e && (e->kind == BUTTON || e->kind == HELP)) e->press_look = on != 0;
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    Sheet*   s = nullptr;
    Element* e = Find(button, &s);
    if (!e || (e->kind != BUTTON && e->kind != HELP) || !Screen_Is_Open()) return;
    const Rect r = Screen_Rect(*s, *e);
    e->snap = Ui_Read_Pixels(r.x1, r.y1, r.x2, r.y2);
    e->snapped = true;
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b, int c, int d,
                              PS_Paint_Fn paint, void* data, int e) {
    (void)a, (void)b, (void)c, (void)d, (void)e;
    Element* el = Add_Rect(AREA, x1, y1, x2, y2);
    if (!el) return 0;
    el->paint = paint;
    el->data = data;
    return el->handle;
}

namespace {

int Add_Slider(int area, Kind kind) {
    Sheet*   s = nullptr;
    Element* a = Find(area, &s);
    if (!a || a->kind != AREA) return 0;
    Element& e = Add(*s, kind);
    e.area = area;
    // The area may have moved in the vector.
    a = Find_In(*s, area);
    (kind == VSLIDER ? a->vslider : a->hslider) = e.handle;
    const int handle = e.handle;
    Redraw(handle);
    return handle;
}

void Set_Speed(int slider, double step) {
    Element* e = Find(slider);
    if (e && (e->kind == VSLIDER || e->kind == HSLIDER) && step > 0 && std::isfinite(step))
        e->speed = step;
}

Element* Area(int handle) {
    Element* e = Find(handle);
    return e && e->kind == AREA ? e : nullptr;
}

} // namespace

int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d) {
    (void)a, (void)b, (void)c, (void)d;
    return Add_Slider(area, VSLIDER);
}

int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d) {
    (void)a, (void)b, (void)c, (void)d;
    return Add_Slider(area, HSLIDER);
}

void Set_VSlider_Speed(int slider, double step, double unused) {
    (void)unused;
    Set_Speed(slider, step);
}

void Set_HSlider_Speed(int slider, double step, double unused) {
    (void)unused;
    Set_Speed(slider, step);
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    Element* a = Area(area);
    if (!a) return;
    a->extent_w = std::max(0, width);
    a->extent_h = std::max(0, height);
    Clamp_Scroll(*a);
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y) {
    Element* a = Area(area);
    if (!a) return;
    a->scroll_x = scroll_x;
    a->scroll_y = scroll_y;
    Clamp_Scroll(*a);
}

void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y) {
    Element* a = Area(area);
    if (scroll_x) *scroll_x = a ? a->scroll_x : 0;
    if (scroll_y) *scroll_y = a ? a->scroll_y : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c,
                                int d) {
    (void)a, (void)b, (void)c, (void)d;
    Sheet*   s = nullptr;
    Element* e = Find(area, &s);
    if (!e || e->kind != AREA) return;
    e->x1 = std::min(x1, x2) - s->dx;
    e->y1 = std::min(y1, y2) - s->dy;
    e->x2 = std::max(x1, x2) - s->dx;
    e->y2 = std::max(y1, y2) - s->dy;
    Clamp_Scroll(*e);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    if (Element* a = Area(area)) a->frame_flag = flag;
}

int Add_Float_to_PS(int x, int y, int width, const char* format, int a, int b, double* value) {
    (void)a, (void)b;
    const int w = std::max(1, width) * kUi_Fixed_Width + 12;
    Element*  e = Add_Button(x, y, w, kField_H, FLOAT);
    if (!e) return 0;
    e->format = format && *format ? format : "%g";
    e->value = value;
    const int handle = e->handle;
    Redraw(handle);
    return handle;
}

void Set_Float_Range_PS(int field, double minimum, double maximum) {
    Element* e = Find(field);
    if (!e || e->kind != FLOAT || !(minimum <= maximum)) return;
    e->ranged = true;
    e->rmin = minimum;
    e->rmax = maximum;
}

void Set_Float_Zero_Text_PS(int field, const char* text) {
    Element* e = Find(field);
    if (!e || e->kind != FLOAT) return;
    e->zero_text = text ? text : "";
    Redraw(field);
}

void Add_SingleStep_to_Float(int field, double min, double step, double max) {
    Sheet*   s = nullptr;
    Element* e = Find(field, &s);
    if (!e || e->kind != FLOAT || !(min <= max)) return;
    if (!e->stepped) e->x2 += 12; // room for the arrows
    e->stepped = true;
    e->vmin = min;
    e->vstep = std::fabs(step);
    e->vmax = max;
    if (e->value) *e->value = std::clamp(*e->value, min, max);
    Redraw(field);
}

int Add_Stringlist_to_PS(int x, int y, int width, int* selection) {
    const int w = std::max(1, width) * kUi_Fixed_Width + 28;
    Element*  e = Add_Button(x, y, w, kField_H, LIST);
    if (!e) return 0;
    e->selection = selection;
    const int handle = e->handle;
    Redraw(handle);
    return handle;
}

int Fill_Stringlist_of_PS(int list, const char* text, int colour) {
    Element* e = Find(list);
    if (!e || e->kind != LIST) return -1;
    e->entries.emplace_back(text ? text : "", colour);
    if (e->selection && (*e->selection < 0 || *e->selection >= static_cast<int>(e->entries.size())))
        *e->selection = 0;
    Redraw(list);
    return static_cast<int>(e->entries.size()) - 1;
}

void Set_Stringlist_Code_PS(int list, int code) {
    Element* e = Find(list);
    if (e && e->kind == LIST) e->code = code;
}

const char* Inquire_Stringlist_Entry_PS(int list, int index, int* colour) {
    const Element* e = Find(list);
    if (!e || e->kind != LIST || index < 0 || index >= static_cast<int>(e->entries.size()))
        return nullptr;
    const auto& entry = e->entries[static_cast<size_t>(index)];
    if (colour) *colour = entry.second;
    return entry.first.c_str();
}

int Prop_Sheet_Draw_Text(int x, int y, int font, int colour, const char* text, int len) {
    Sheet* s = Top();
    if (!s || s->invisible || !Screen_Is_Open() || !text) return -1;
    Ui_Drawing keep;
    const Rect r = Screen_Rect(*s);
    pxView(r.x1, r.y1, r.x2, r.y2);
    return Ui_Text(r.x1 + x, r.y1 + y, font, colour, text, len);
}

bool Prop_Sheet_Screen_Rect(int* x1, int* y1, int* x2, int* y2) {
    Sheet* s = Top();
    if (!s) return false;
    const Rect r = Screen_Rect(*s);
    if (x1) *x1 = r.x1;
    if (y1) *y1 = r.y1;
    if (x2) *x2 = r.x2;
    if (y2) *y2 = r.y2;
    return true;
}

bool Prop_Sheet_Element_Rect(int handle, int* x1, int* y1, int* x2, int* y2) {
    Sheet*   s = nullptr;
    Element* e = Find(handle, &s);
    if (!e) return false;
    Rect r = Screen_Rect(*s, *e);
    if (e->kind == VSLIDER || e->kind == HSLIDER) Slider_Rect(*s, *e, r);
    if (x1) *x1 = r.x1;
    if (y1) *y1 = r.y1;
    if (x2) *x2 = r.x2;
    if (y2) *y2 = r.y2;
    return true;
}

void Sheet_Map_Key(int key, int code) {
    if (Sheet* s = Top()) s->keys.emplace_back(key, code);
}

void Sheet_Set_Key_Handler(int (*fn)(int key, void* data), void* data) {
    if (Sheet* s = Top()) {
        s->key_handler = fn;
        s->key_data = data;
    }
}

void Sheet_Set_Press_Handler(int (*fn)(int x, int y, void* data), void* data) {
    if (Sheet* s = Top()) {
        s->press_handler = fn;
        s->press_data = data;
    }
}

void Sheet_Paint_Area(int area) {
    Sheet*   s = nullptr;
    Element* e = Find(area, &s);
    if (e && e->kind == AREA) Paint_Area(*s, *e);
}
