#include "widgets/sheet_runner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/frame.h"
#include "host/ui/prop_sheet.h"
#include "views/view_area.h"
#include "widgets/hover.h"
#include "widgets/sheet_texts.h"
#include "widgets/tdraw.h"
#include "widgets/view_draw.h"

namespace {

constexpr int kNo_Area = -1;
constexpr int kSlider = 17;

// One open sheet of the stack.
struct Sheet_Level {
    Sheet_Description* d = nullptr; // null for the fixed sheet
    Sheet_Page*        pages = nullptr;
    int                n = 0;
    int                current = 0;
    int                reg = 0; // tab register, 0 for none
    std::vector<int>   member, area, escape, table, relayout;
    std::vector<char>  hover; // the page area has a hover entry
};

struct Centre {
    bool set = false;
    int  x = 0, y = 0;
};

struct Scaled_Entry {
    double* value;
    double  factor;
    int     level;
};

struct Runner_State {
    Sheet_Level  level[kSheet_Levels];
    int          depth = 0;
    Centre       sheet_centre, fixed_centre;
    int          origin_x = 0, origin_y = 0;
    int          cancel_request = 0, confirm_request = 0, redraw_request = 0;
    int          default_button_mouse = 1;
    Scaled_Entry scaled[kSheet_Scaled_Registry];
    int          scaled_count = 0;
};

Runner_State g;

Sheet_Level* Innermost() {
    return g.depth > 0 ? &g.level[g.depth - 1] : nullptr;
}

void Ready_Centre(Centre& c) {
    if (c.set) return;
    c.x = NPIXEL_X / 2;
    c.y = NPIXEL_Y / 2;
    c.set = true;
}

// Divides the level's scaled values by their factors and drops them.
void Scaled_End_Level(int level) {
    int kept = 0;
    for (int i = 0; i < g.scaled_count; ++i) {
        Scaled_Entry& e = g.scaled[i];
        if (e.level == level)
            *e.value /= e.factor;
        else
            g.scaled[kept++] = e;
    }
    g.scaled_count = kept;
}

// Ends the level's registrations as a runner does on return.
void End_Level_Registrations(int level, bool write_shadows) {
    Scaled_End_Level(level);
    const bool keep = write_shadows && Sheet_Drop_Shadows() == 0;
    Sheet_Shadows_End_Level(level, write_shadows, !keep);
    Sheet_Clamps_Drop_Level(level);
}

Sheet_Level& Push_Level(Sheet_Description* d, int n, Sheet_Page* pages) {
    Sheet_Level& l = g.level[g.depth++];
    l = Sheet_Level{};
    l.d = d;
    l.pages = pages;
    l.n = n;
    l.member.assign(n, 0);
    l.area.assign(n, kNo_Area);
    l.escape.assign(n, 0);
    l.table.assign(n, -1);
    l.relayout.assign(n, 0);
    l.hover.assign(n, 0);
    return l;
}

// The page rectangle narrowed by area_x / area_width and area_y /
// area_height, never beyond its edges.
void Narrow(const Sheet_Page& p, int* x1, int* y1, int* x2, int* y2) {
    if (p.area_x >= 0 && p.area_width > 0) {
        const int right = *x2;
        *x1 = std::min(*x1 + p.area_x, right);
        *x2 = std::min(*x1 + p.area_width, right);
    }
    if (p.area_y >= 0 && p.area_height > 0) {
        const int bottom = *y2;
        *y1 = std::min(*y1 + p.area_y, bottom);
        *y2 = std::min(*y1 + p.area_height, bottom);
    }
}

// Escape area, view area, hover entry and input-table registration of page i.
void Open_Page_Area(Sheet_Level& l, int i, int x1, int y1, int x2, int y2, bool hover, int* dx,
                    int* dy) {
    Sheet_Page& p = l.pages[i];
    Narrow(p, &x1, &y1, &x2, &y2);
    const int vx2 = p.vertical_slider ? x2 - kSlider : x2;
    const int vy2 = p.horizontal_slider ? y2 - kSlider : y2;
    l.escape[i] = Add_Escape_Area_to_PS(x1, y1, vx2, vy2, 0, kSheet_Code_Page + i);
    Set_Escape_Area_to_MouseMoveEvent(l.escape[i], 1);
    l.area[i] =
        View_Area_Open(x1, y1, x2, y2, p.horizontal_slider ? 1 : 0, p.vertical_slider ? 1 : 0);
    if (l.area[i] < 0) return;
    View_Area_Set_Activity(l.area[i], 0);
    if (hover) {
        const int before = Hover_State_Tables().entries;
        Hover_Table_Add(l.escape[i], l.area[i], x1, y1, vx2, vy2, dx, dy);
        l.hover[i] = Hover_State_Tables().entries > before;
    }
    const int tx2 = p.table_width > 0 ? p.table_x + p.table_width : vx2 - x1 - 10;
    l.table[i] = Input_Table_Register(l.area[i], p.table_y, p.table_x, tx2, 20, p.table_row_size,
                                      p.table_painter);
}

// Scroll positions saved (pixels), tables released, areas closed, hover
// entries removed.
void Close_Page_Areas(Sheet_Level& l) {
    for (int i = l.n - 1; i >= 0; --i) {
        if (l.area[i] < 0) continue;
        View_Area_Inquire_Scroll(l.area[i], &l.pages[i].scroll_x, &l.pages[i].scroll_y);
        Input_Table_Release_Area_Tables(l.area[i]);
        View_Area_Close(l.area[i]);
        if (l.hover[i]) Hover_Table_Remove();
        // The draw state must not keep an area that is gone, nor the
        // displacement of a runner whose frame is about to end.
        Sheet_Draw_State& s = Sheet_State();
        if (s.area == l.area[i]) {
            s.area = -1;
            s.displacement_x = s.displacement_y = nullptr;
        }
        l.area[i] = kNo_Area;
    }
}

void Draw_Page_Once(Sheet_Level& l, int i) {
    Sheet_Page& p = l.pages[i];
    const int   area = l.area[i];
    View_Area_Clear(area);
    Sheet_Select_Area(area);
    if (p.draw) p.draw(area, l.table[i]);
    if (l.relayout[i] && l.table[i] >= 0) Input_Table_Build_Items(l.table[i]);
    View_Area_Set_Activity(area, 1);
    // The page keeps pixels; a direction below 0 stays where it is. Set after
    // the activity (whose paint reads the host's position) and applied by
    // the layout.
    if (p.scroll_x > 0 || p.scroll_y > 0) {
        if (Scrollable_View_Area* a = View_Area_Slot(area)) {
            if (p.scroll_x >= 0) a->scroll_x = p.scroll_x;
            if (p.scroll_y >= 0) a->scroll_y = p.scroll_y;
        }
        p.scroll_x = p.scroll_y = -1;
    }
    View_Area_Layout(area);
    Change_Activity_PS(l.escape[i], 1);
}

void Draw_Page(Sheet_Level& l, int i) {
    if (i < 0 || i >= l.n || l.area[i] < 0) return;
    const int buffered = pxBuff(-1);
    g.redraw_request = 0;
    Draw_Page_Once(l, i);
    if (g.redraw_request) {
        g.redraw_request = 0;
        Draw_Page_Once(l, i);
    }
    pxBuff(buffered);
}

void Hide_Page(Sheet_Level& l, int i) {
    if (i < 0 || i >= l.n || l.area[i] < 0) return;
    View_Area_Set_Activity(l.area[i], 0);
    Change_Activity_PS(l.escape[i], 0);
}

// A page code (2000 + i) to the page's input tables, else to its area.
void Page_Event(Sheet_Level& l, int code) {
    const int i = code - kSheet_Code_Page;
    if (i < 0 || i >= l.n || l.area[i] < 0) return;
    // The page area also reports mouse moves (for the hover feedback): only
    // a press goes on, as a move would wait for the next event and take it.
    if (!M_LEFT) return;
    if (l.table[i] >= 0 && Input_Table_Mouse(l.table[i]) != 0) return;
    View_Area_Handle_Event(l.area[i]);
}

int Host_Colour(int code) {
    return code < 0 ? GetKWSColor(code) : code;
}

bool Shown(const Sheet_Page& p) {
    return p.state != -2;
}

bool Choosable(const Sheet_Page& p) {
    return p.state != -2 && p.state != 0;
}

// The status box of the button row, moved by the sheet's displacement.
void Draw_Status(void (*status_text)(char*), int x1, int y1, int x2, int y2) {
    if (!status_text) return;
    char text[200];
    memset(text, 0, sizeof text);
    status_text(text);
    text[sizeof text - 1] = '\0';
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Draw_Labelled_Box(x1 + dx, y1 + dy, x2 + dx, y2 + dy, text, 0xd1, 1, kSheet_Font, BLACK_CI,
                      BUTTON_CI);
}

// Geometry of a Run_Sheet sheet.
struct Sheet_Layout {
    int margin = 0, strip = 0, tab_row = 0, top_space = 33, button_row = 27;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the sheet on the screen
    int page_left = 0, strip_top = 0, strip_bottom = 0;
    int tab_width = 0;
};

// Tab texts of the visible pages (or the tab picture); with only_disabled
// just the disabled pages that are not current, in their disabled colour.
void Draw_Tabs(const Sheet_Level& l, const Sheet_Layout& s, bool only_disabled) {
    const Sheet_Description& d = *l.d;
    if (!only_disabled) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxFgc(GetKWSColor(-1));
        pxRect(s.page_left + dx, s.strip_top + dy, s.x2 - d.right + dx, s.strip_bottom - 1 + dy);
        if (d.tab_bitmap[0]) {
            // White is the picture's transparent colour.
            pxDrawTransparentDIB(d.tab_bitmap, s.page_left + dx, s.strip_top + dy,
                                 s.x2 - d.right + dx, s.strip_bottom - 1 + dy, 201, 0, 255, 255,
                                 255);
            return;
        }
    } else if (d.tab_bitmap[0]) {
        return;
    }
    int k = 0;
    for (int i = 0; i < l.n; ++i) {
        const Sheet_Page& p = l.pages[i];
        if (!Shown(p)) continue;
        const int x = s.page_left - s.x1 + 8 + (s.tab_width + 1) * k++;
        const int bottom = s.strip_bottom - s.y1;
        if (only_disabled && (p.state != 0 || i == l.current)) continue;
        const int colour =
            Host_Colour(p.state == 0 ? p.tab_text_colour_disabled : p.tab_text_colour);
        if (p.subtitle[0]) {
            Prop_Sheet_Draw_Text(x, bottom - 18, 0x1002, colour, p.subtitle, -1);
            Prop_Sheet_Draw_Text(x, bottom - 6, kSheet_Font, colour, p.title, -1);
        } else {
            Prop_Sheet_Draw_Text(x, bottom - 10, kSheet_Font, colour, p.title, -1);
        }
    }
}

struct Buttons {
    int default_button = 0;
    int help_x = 0;
    int right_x = 0; // x of the right button (the status box ends 20 before it)
};

// The buttons of a Run_Sheet type; positions from the sheet's top left.
Buttons Add_Buttons(const Sheet_Description& d, int w, int h) {
    Buttons   b;
    const int y = h - 1 - (d.type == 8 ? 37 : 29);
    const int centre = w / 2;
    const int cancel_x = d.left - 3;
    const int ok_x = w - d.right - 32 + 3;
    b.right_x = ok_x;
    b.help_x = d.status_text ? d.left + 32 : centre - 23;
    const auto help = [&] {
        if (!d.help_topic[0]) return;
        const int hb = Add_Help_to_PS(b.help_x, y, d.help_topic);
        Set_Comment_to_Button_PS(hb, "Hilfe");
    };
    const auto weiter = [&](int code) {
        b.default_button = Add_Text_Button_to_PS(centre - 50, y, 100, 22, "Weiter      ", code);
        Set_Windows_Break_Button(code);
    };
    switch (d.type) {
    case 1: weiter(kSheet_Code_Cancel); break;
    case 2:
    case 4: break;
    case 3:
    case 8: weiter(kSheet_Code_Confirm); break;
    case 6:
        b.default_button =
            Add_Single_Button_to_PS(ok_x, y, 1, SYMBOLIC_OK_RASTER, kSheet_Code_Confirm);
        Set_Windows_Break_Button(kSheet_Code_Confirm);
        break;
    case 9: {
        help();
        b.default_button =
            Add_Single_Button_to_PS(ok_x, y, 1, SYMBOLIC_OK_RASTER, kSheet_Code_Confirm);
        Set_Comment_to_Button_PS(b.default_button, "bestätigen");
        Set_Windows_Break_Button(kSheet_Code_Confirm);
        break;
    }
    default: {
        const int cancel =
            Add_Single_Button_to_PS(cancel_x, y, 1, SYMBOLIC_BREAK_RASTER, kSheet_Code_Cancel);
        Set_Comment_to_Button_PS(cancel, "abbrechen");
        Set_Windows_Break_Button(kSheet_Code_Cancel);
        help();
        int ok = 0;
        if (d.type != 7) {
            ok = Add_Single_Button_to_PS(ok_x, y, 1, SYMBOLIC_OK_RASTER, kSheet_Code_Confirm);
            Set_Comment_to_Button_PS(ok, "bestätigen");
        } else {
            b.right_x = w - d.right;
        }
        b.default_button = d.type == 5 ? ok : cancel;
        break;
    }
    }
    return b;
}

// The first page to show: last_page (limited to n - 1) or 0, never one of
// state -2 (the next shown page after it, else the one before); -1 when no
// page is shown.
int First_Page(const Sheet_Description& d, int n, const Sheet_Page* pages) {
    int first = d.last_page >= 0 ? std::min(d.last_page, n - 1) : 0;
    if (Shown(pages[first])) return first;
    for (int i = first + 1; i < n; ++i)
        if (Shown(pages[i])) return i;
    for (int i = first - 1; i >= 0; --i)
        if (Shown(pages[i])) return i;
    return -1;
}

void Place(Centre& c, int w, int h, int* x1, int* y1, int* x2, int* y2) {
    *x1 = c.x - w / 2;
    *y1 = c.y - h / 2;
    *x2 = *x1 + w - 1;
    *y2 = *y1 + h - 1;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

void Define_Full_Screen(int type) {
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    if (type == 8) {
        KWSSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        pxBgc(MENUE_CI);
        pxCls();
    }
    Set_NoFrameFlag_to_Next_PropSheet();
}

} // namespace

int Sheet_Stack_Level() {
    return g.depth;
}

void Sheet_Description_Init(Sheet_Description* d) {
    if (d) *d = Sheet_Description{};
}

void Sheet_Pages_Init(int n, Sheet_Page* pages) {
    if (!pages) return;
    for (int i = 0; i < n; ++i) pages[i] = Sheet_Page{};
}

int Sheet_Register_Scaled(double* value, double factor) {
    if (!value || factor == 1.0 || factor == 0.0 || !std::isfinite(factor)) return 0;
    if (Sheet_Is_Scaled(value) || g.scaled_count >= kSheet_Scaled_Registry) return 0;
    g.scaled[g.scaled_count++] = {value, factor, g.depth};
    *value *= factor;
    return 1;
}

int Sheet_Is_Scaled(const double* value) {
    for (int i = 0; i < g.scaled_count; ++i)
        if (g.scaled[i].value == value && g.scaled[i].level == g.depth) return 1;
    return 0;
}

int Sheet_Scaled_Count(int level) {
    int n = 0;
    for (int i = 0; i < g.scaled_count; ++i) n += g.scaled[i].level == level;
    return n;
}

int Sheet_Confirm_Check(int level) {
    Scaled_End_Level(g.depth);
    Sheet_Shadows_End_Level(g.depth, true, Sheet_Drop_Shadows() != 0);
    if (level < 1 || level > g.depth) return 0;
    Sheet_Level& l = g.level[level - 1];
    for (int i = 0; i < l.n; ++i)
        if (l.pages[i].close)
            if (const int r = l.pages[i].close(l.table[i])) return r;
    return 0;
}

int Run_Sheet(Sheet_Description* d, int n, Sheet_Page* pages) {
    Sheet_Hover_Feedback();
    Ready_Centre(g.sheet_centre);
    if (!d || !pages || n < 1 || g.depth >= kSheet_Levels) return 0;
    const int buffered = pxBuff(-1);

    const bool full = d->type == 4 || d->type == 8;
    int        visible = 0;
    for (int i = 0; i < n; ++i) visible += Shown(pages[i]);
    Sheet_Layout s;
    const bool   tabs = n > 1 && visible > 0;
    if (n > 1) {
        s.margin = 10;
        s.strip = d->tab_height > 0 ? d->tab_height : 30;
        s.tab_row = s.strip + 10;
    }
    s.top_space = full ? 0 : 33;
    s.button_row = (d->type == 2 || full) ? 0 : 27;
    const int W = std::min(d->max_width, NPIXEL_X - 2 * s.margin - d->left - d->right - 15);
    s.tab_width = d->tab_width > 0 ? d->tab_width
                  : visible > 0    ? (W + 2 * s.margin - (visible - 1)) / visible
                                   : 0;

    if (full) {
        Define_Full_Screen(d->type);
        s.x1 = 0;
        s.y1 = 0;
        s.x2 = NPIXEL_X - 1;
        s.y2 = NPIXEL_Y - 1;
        Define_Prop_Sheet(s.x1, s.y1, s.x2, s.y2, 1, 0, "", 40, 1);
    } else {
        const int H = std::min(d->max_height, NPIXEL_Y - 2 * s.margin - s.strip - 33 - d->top -
                                                  d->bottom - s.button_row - 30);
        const int w = d->left + W + 2 * s.margin + d->right;
        const int h = H + s.tab_row + s.margin + 33 + d->top + d->bottom + s.button_row;
        Place(g.sheet_centre, w, h, &s.x1, &s.y1, &s.x2, &s.y2);
        Define_Prop_Sheet(s.x1, s.y1, s.x2, s.y2, 1, 0, d->title, 40, 1);
    }
    const int base_x = g.sheet_centre.x, base_y = g.sheet_centre.y;

    Sheet_Level& l = Push_Level(d, n, pages);
    const int    level = g.depth;
    s.page_left = s.x1 + d->left;
    s.strip_top = s.y1 + s.top_space + d->top;
    s.strip_bottom = s.strip_top + (n > 1 ? s.strip : 0);
    l.current = First_Page(*d, n, pages);
    if (tabs) {
        Draw_Tabs(l, s, false);
        l.reg = Add_Register_to_PS(s.page_left, s.strip_top, s.x2 - d->right,
                                   s.y2 - d->bottom - s.button_row, s.strip);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            int a = s.page_left, b = a; // a page of state -2: a member without width
            if (Shown(pages[i])) {
                a = s.page_left + (s.tab_width + 1) * k++;
                b = a + s.tab_width - 1;
            }
            l.member[i] = Add_Member_to_Register(l.reg, a, b, 0, kSheet_Code_Tab + i);
        }
        if (!full && l.current >= 0)
            Set_Selected_Register_Member(l.reg, kSheet_Code_Tab + l.current);
    }

    int        dx = 0, dy = 0;
    const int  px1 = s.page_left + s.margin, px2 = s.x2 - d->right - s.margin;
    const int  py1 = s.strip_bottom + s.margin, py2 = s.y2 - d->bottom - s.button_row - s.margin;
    const bool hover = d->type != 1 && d->type != 3;
    for (int i = 0; i < n; ++i)
        if (Shown(pages[i]) && pages[i].draw)
            Open_Page_Area(l, i, px1, py1, px2, py2, hover, &dx, &dy);

    const Buttons b = Add_Buttons(*d, s.x2 - s.x1 + 1, s.y2 - s.y1 + 1);
    if (d->extra_elements) d->extra_elements(s.x1, s.y1, s.x2, s.y2, 0, 0);
    for (int i = 0; i < n; ++i)
        if (pages[i].init) pages[i].init(l.table[i]);
    if (g.default_button_mouse && b.default_button)
        Move_Mouse_Cursor_to_Button_of_PS(b.default_button);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    Prop_Sheet_Displacement(&dx, &dy);

    int shown = l.current;
    int result = 0;
    for (;;) {
        g.cancel_request = g.confirm_request = 0;
        Draw_Status(d->status_text, s.x1 + b.help_x + 30, s.y2 - 26, s.x1 + b.right_x - 20,
                    s.y2 - 9);
        if (b.default_button) Change_Activity_PS(b.default_button, 1);
        if (d->turn) d->turn(l.current);

        if (tabs) {
            // A disabled tab cannot be chosen; a shown page that became
            // disabled gives way to the first choosable page.
            if (l.current >= 0 && l.current < n && !Choosable(pages[l.current])) {
                if (l.current != shown && shown >= 0 && Choosable(pages[shown])) {
                    l.current = shown;
                } else {
                    for (int i = 0; i < n; ++i)
                        if (Choosable(pages[i])) {
                            l.current = i;
                            break;
                        }
                }
            }
        }
        if (l.current != shown) {
            Hide_Page(l, shown);
            if (d->page_changed && d->page_changed(shown, l.current)) l.current = shown;
        }
        if (tabs) {
            if (l.current >= 0 && !full)
                Set_Selected_Register_Member(l.reg, kSheet_Code_Tab + l.current);
            Draw_Tabs(l, s, true);
        }
        Draw_Page(l, l.current);
        shown = l.current;

        int code = 0;
        if (d->queued_code >= 0) {
            code = d->queued_code;
            d->queued_code = -1;
        } else {
            code = Edit_Prop_Sheet();
        }
        g.origin_x = s.x1 + dx;
        g.origin_y = s.y1 + dy;
        // Nothing more can come (no sheet, the script ended): the sheet is
        // left as cancelled rather than waited on for ever.
        if (code == 0) {
            result = 0;
            break;
        }
        if (code != kSheet_Code_Cancel && code != kSheet_Code_Confirm) {
            bool handled = false;
            if (d->event) {
                Activate_Call_Allways_Function(0);
                handled = d->event(code) != 0;
                if (Hover_State_Tables().entries > 0) Hover_Activate(1);
            }
            if (!handled) {
                if (code >= kSheet_Code_Tab && code < kSheet_Code_Tab + 1000 && n > 1) {
                    const int i = code - kSheet_Code_Tab;
                    if (i < n && Shown(pages[i])) l.current = i;
                } else if (code >= kSheet_Code_Page && code < kSheet_Code_Page + 1000) {
                    Page_Event(l, code);
                }
            }
        }
        if (code == kSheet_Code_Cancel || g.cancel_request) {
            g.sheet_centre.x = base_x + dx;
            g.sheet_centre.y = base_y + dy;
            if (d->cancel && d->cancel()) continue;
            result = 0;
            break;
        }
        if (code == kSheet_Code_Confirm || g.confirm_request) {
            g.sheet_centre.x = base_x + dx;
            g.sheet_centre.y = base_y + dy;
            if (Sheet_Confirm_Check(level)) continue;
            if (d->confirm && d->confirm()) continue;
            result = 1;
            break;
        }
    }

    End_Level_Registrations(level, true);
    Close_Page_Areas(l);
    if (d->end) d->end();
    d->last_page = shown;
    Undefine_Prop_Sheet();
    l = Sheet_Level{};
    --g.depth;
    g.cancel_request = g.confirm_request = g.redraw_request = 0;
    return result;
}

int Run_Single_Page_Sheet(Sheet_Description* d, Sheet_Page* page) {
    return Run_Sheet(d, 1, page);
}

int Run_Fixed_Sheet(int max_height, int max_width, const char* title, int n, Sheet_Page* pages,
                    void (*status_text)(char* buffer), const char* help_topic) {
    Sheet_Hover_Feedback();
    Ready_Centre(g.fixed_centre);
    if (!pages || n < 1 || g.depth >= kSheet_Levels) return 0;
    const int  buffered = pxBuff(-1);
    const bool several = n > 1;
    const int  top = several ? 40 : 35, tab_row = several ? 30 : 0, margin = several ? 10 : 7;
    const int  button_row = several ? 35 : 30, extra = several ? 40 : 7, side = several ? 20 : 14;
    const int  W = std::min(max_width, NPIXEL_X - side - 30);
    const int  H = std::min(max_height, NPIXEL_Y - top - button_row - tab_row - 45);
    const int  w = W + 4 * margin, h = H + extra + margin + top + button_row;
    int        x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Place(g.fixed_centre, w, h, &x1, &y1, &x2, &y2);
    g.fixed_centre.x = x1 + w / 2;
    g.fixed_centre.y = y1 + h / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 40, 1);

    Sheet_Level& l = Push_Level(nullptr, n, pages);
    const int    level = g.depth;
    const int    strip_top = y1 + top, strip_bottom = strip_top + tab_row;
    const int    tab_w = (W + 2 * margin - (n - 1)) / n;
    if (several) {
        pxFgc(GetKWSColor(-1));
        pxRect(x1 + side, strip_top, x2 - side, strip_bottom - 1);
        l.reg = Add_Register_to_PS(x1 + side, strip_top, x2 - side, y2 - button_row, tab_row);
        for (int i = 0; i < n; ++i) {
            const int a = x1 + side + (tab_w + 1) * i;
            const int b = i == n - 1 ? x2 - side : a + tab_w - 1;
            l.member[i] = Add_Member_to_Register(l.reg, a, b, 0, kSheet_Code_Tab + i);
            Prop_Sheet_Draw_Text(a - x1 + 8, strip_bottom - y1 - 10, kSheet_Font,
                                 Host_Colour(pages[i].tab_text_colour), pages[i].title, -1);
        }
    }
    l.current = 0;
    int dx = 0, dy = 0;
    for (int i = 0; i < n; ++i)
        if (pages[i].draw)
            Open_Page_Area(l, i, x1 + side, strip_bottom + margin, x2 - side,
                           y2 - button_row - margin, true, &dx, &dy);

    const int by = h - 1 - 29;
    const int help_x = status_text ? side + 30 : w / 2 - 12;
    const int cancel =
        Add_Single_Button_to_PS(side - 3, by, 1, SYMBOLIC_BREAK_RASTER, kFixed_Code_Cancel);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    Set_Windows_Break_Button(kFixed_Code_Cancel);
    if (help_topic && help_topic[0])
        Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, by, help_topic), "Hilfe");
    const int ok =
        Add_Single_Button_to_PS(w - 20 - 32, by, 1, SYMBOLIC_OK_RASTER, kFixed_Code_Confirm);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    for (int i = 0; i < n; ++i)
        if (pages[i].init) pages[i].init(l.table[i]);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    Prop_Sheet_Displacement(&dx, &dy);

    int result = 0;
    int shown = -1;
    for (;;) {
        Draw_Status(status_text, x1 + help_x + 30, y2 - 26, x2 - margin - 40, y2 - 9);
        if (several) {
            for (int i = 0; i < n; ++i)
                Change_Activity_PS(l.member[i], pages[i].state != 0 ? 1 : 0);
            if (pages[l.current].state == 0) l.current = l.current > 0 ? l.current - 1 : 1;
            Set_Selected_Register_Member(l.reg, kSheet_Code_Tab + l.current);
        }
        if (l.current != shown) Hide_Page(l, shown);
        Draw_Page(l, l.current);
        shown = l.current;
        const int code = Edit_Prop_Sheet();
        g.origin_x = x1 + dx;
        g.origin_y = y1 + dy;
        if (code == 0 || code == kFixed_Code_Cancel) {
            result = 0;
            break;
        }
        if (code == kFixed_Code_Confirm) {
            if (Sheet_Confirm_Check(level)) continue;
            result = 1;
            break;
        }
        if (code >= kSheet_Code_Tab && code < kSheet_Code_Tab + 1000) {
            const int i = code - kSheet_Code_Tab;
            if (i < n && pages[i].state != 0) l.current = i;
        } else if (code >= kSheet_Code_Page && code < kSheet_Code_Page + 1000) {
            Page_Event(l, code);
        }
    }
    g.fixed_centre.x = x1 + w / 2 + dx;
    g.fixed_centre.y = y1 + h / 2 + dy;
    // Every registration of the level goes; the shadows are not written back.
    End_Level_Registrations(level, false);
    Close_Page_Areas(l);
    Undefine_Prop_Sheet();
    l = Sheet_Level{};
    --g.depth;
    g.cancel_request = g.confirm_request = g.redraw_request = 0;
    return result;
}

void Sheet_Set_Page_State(int page, int state) {
    Sheet_Level* l = Innermost();
    if (l && page >= 0 && page < l->n) l->pages[page].state = state;
}

int Sheet_Page_State(int page) {
    const Sheet_Level* l = Innermost();
    return (l && page >= 0 && page < l->n) ? l->pages[page].state : -3;
}

void Sheet_Select_Page(int page) {
    Sheet_Level* l = Innermost();
    if (!l || page < 0 || page >= l->n || page == l->current) return;
    const int previous = l->current;
    l->current = page;
    if (l->reg) Set_Selected_Register_Member(l->reg, kSheet_Code_Tab + page);
    if (l->d && l->d->page_changed && l->d->page_changed(previous, page)) {
        l->current = previous;
        if (l->reg && previous >= 0)
            Set_Selected_Register_Member(l->reg, kSheet_Code_Tab + previous);
    }
}

int Sheet_Current_Page() {
    const Sheet_Level* l = Innermost();
    return l ? l->current : -1;
}

void Sheet_Set_Page_Tables_Flag(int page, int flag) {
    Sheet_Level* l = Innermost();
    if (l && page >= 0 && page < l->n) l->relayout[page] = flag != 0;
}

void Sheet_Origin(int* x, int* y) {
    if (x) *x = g.origin_x;
    if (y) *y = g.origin_y;
}

void Sheet_Request_Cancel() {
    g.cancel_request = 1;
}

void Sheet_Request_Confirm() {
    g.confirm_request = 1;
}

void Sheet_Request_Redraw() {
    g.redraw_request = 1;
}

void Sheet_Set_Default_Button_Mouse(int flag) {
    g.default_button_mouse = flag;
}

void Sheet_Default_Button_Mouse_On() {
    g.default_button_mouse = 1;
}

void Sheet_Default_Button_Mouse_Off() {
    g.default_button_mouse = 0;
}

int Sheet_Stack_Unwind() {
    Sheet_Set_Drop_Shadows(0);
    int result = 0;
    for (int level = g.depth; level >= 1 && result == 0; --level) {
        Scaled_End_Level(level);
        Sheet_Shadows_End_Level(level, true, false);
        Sheet_Level& l = g.level[level - 1];
        for (int i = 0; i < l.n && result == 0; ++i)
            if (l.pages[i].close) result = l.pages[i].close(l.table[i]);
    }
    Sheet_Set_Drop_Shadows(1);
    return result;
}

void Sheet_Noop() {}

void Sheet_Runner_Reset() {
    g = Runner_State{};
}
