// The sketch of the settings page: the plate behind the profile, the profile
// to the page's scale and its welds, all-round or single with their numbers.

#include <cstdio>

#include "host/gfx/colour.h"
#include "host/gfx/draw_trace.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "pages/settings_page.h"
#include "profiles/profile_import.h"
#include "profiles/profile_values.h"
#include "sketch/imported_screen_sketch.h"
#include "sketch/profile_screen_sketch.h"
#include "sketch/screen_palette.h"
#include "sketch/sketch_numbers.h"

namespace {

int R(double v) {
    return Round_Pixel(v);
}

// Where a weld's number goes.
enum Label_Side { ABOVE, BELOW, LEFT, RIGHT, RIGHT_L };

struct Weld_Pen {
    const Weld_Component* c;
    double                s;
    int                   colour;
};

void Label(int n, Label_Side side, int x, int y) {
    if (n <= 0) return;
    char t[2] = {static_cast<char>(n < 10 ? '0' + n : 'A' + n - 10), 0};
    int  lx = x, ly = y;
    switch (side) {
    case ABOVE: lx = x - 3, ly = y - 2; break;
    case BELOW: lx = x - 3, ly = y + 10; break;
    case LEFT: lx = x - 8, ly = y + 4; break;
    case RIGHT: lx = x + 2, ly = y + 4; break;
    case RIGHT_L: lx = x + 6, ly = y + 2; break;
    }
    pxText(lx, ly, t, 1);
}

bool Drawn(const Weld_Component* c, int i) {
    return c->weld_throat[i] > 0.1 && c->weld_length[i] > 0.1;
}

// A horizontal weld of slot (1-based) centred at cx on y.
void H_Weld(const Weld_Pen& w, int slot, int cx, int y, Label_Side side) {
    const int i = slot - 1;
    const int len = R(w.s * w.c->weld_length[i]);
    const int x1 = cx - R(w.s * w.c->weld_length[i] / 2);
    if (Drawn(w.c, i)) pxTkLn(x1, y, x1 + len, y, 2);
    Label(w.c->weld_number[i], side, cx, y);
}
// A horizontal weld running from x to the right (dir 1) or to the left (-1).
void H_Weld_From(const Weld_Pen& w, int slot, int x, int y, int dir, Label_Side side) {
    const int i = slot - 1;
    const int len = R(w.s * w.c->weld_length[i]);
    if (Drawn(w.c, i)) pxTkLn(x, y, x + dir * len, y, 2);
    Label(w.c->weld_number[i], side, x + dir * len / 2, y);
}
// A vertical weld of slot centred at cy on x.
void V_Weld(const Weld_Pen& w, int slot, int x, int cy, Label_Side side) {
    const int i = slot - 1;
    const int len = R(w.s * w.c->weld_length[i]);
    const int y1 = cy - R(w.s * w.c->weld_length[i] / 2);
    if (Drawn(w.c, i)) pxTkLn(x, y1, x, y1 + len, 2);
    Label(w.c->weld_number[i], side, x, cy);
}
// A vertical weld from y1 to y2.
void V_Weld_Span(const Weld_Pen& w, int slot, int x, int y1, int y2, Label_Side side) {
    const int i = slot - 1;
    if (Drawn(w.c, i)) pxTkLn(x, y1, x, y2, 2);
    Label(w.c->weld_number[i], side, x, (y1 + y2) / 2);
}
// A vertical weld running from y upwards.
void V_Weld_Up(const Weld_Pen& w, int slot, int x, int y, Label_Side side) {
    const int i = slot - 1;
    const int len = R(w.s * w.c->weld_length[i]);
    if (Drawn(w.c, i)) pxTkLn(x, y, x, y - len, 2);
    Label(w.c->weld_number[i], side, x, y - len / 2);
}

void Single_Welds(const Weld_Component* c, double s, int X0, int Y0, int colour) {
    const Profil& p = c->profil;
    double        k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    Profil_Weld_Legs(&p, &k1, &k2, &k3, &k4);
    const Weld_Pen w{c, s, colour};
    pxFgc(colour);
    const double cw = p.d_w, cfo = p.c_o, cfu = p.c_u;
    auto         i_top = [&]() {
        H_Weld(w, 1, X0, Y0, ABOVE);
        const int yu = Y0 + R(s * p.t_fo);
        H_Weld(w, 2, X0 - R(s * p.b_fo / 2) + R(s * k3) + R(s * cfo / 2), yu, BELOW);
        H_Weld(w, 6, X0 + R(s * p.b_fo / 2) - R(s * k3) - R(s * cfo / 2), yu, BELOW);
    };
    switch (p.type) {
    case PROFIL_FLAT:
        H_Weld(w, 1, X0 + R(s * p.t_w / 2), Y0, ABOVE);
        H_Weld(w, 4, X0 + R(s * p.t_w / 2), Y0 + R(s * p.h), BELOW);
        V_Weld(w, 2, X0, Y0 + R(s * p.h / 2), LEFT);
        V_Weld(w, 3, X0 + 1 + R(s * p.t_w), Y0 + R(s * p.h / 2), RIGHT);
        break;
    case PROFIL_ANGLE:
        V_Weld(w, 1, X0, Y0 - R(s * p.b_fo / 2), LEFT);
        V_Weld(w, 2, X0 + R(s * p.t_fo), Y0 - R(s * p.b_fo) + R(s * k4) + R(s * cfo / 2), RIGHT_L);
        H_Weld(w, 3, X0 + R(s * p.h / 2), Y0, BELOW);
        H_Weld(w, 7, X0 + R(s * p.h) - R(s * k3) - R(s * cw / 2), Y0 - R(s * p.t_w), ABOVE);
        H_Weld_From(w, 9, X0, Y0 - R(s * p.b_fo), 1, ABOVE);
        V_Weld_Up(w, 10, X0 + R(s * p.h), Y0, RIGHT_L);
        break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: {
        i_top();
        const int yb = Y0 + R(s * p.h);
        H_Weld(w, 4, X0, yb, BELOW);
        const int yo = yb - R(s * p.t_fu);
        H_Weld(w, 5, X0 - R(s * p.b_fu / 2) + R(s * k4) + R(s * cfu / 2), yo, ABOVE);
        H_Weld(w, 8, X0 + R(s * p.b_fu / 2) - R(s * k4) - R(s * cfu / 2), yo, ABOVE);
        for (int slot : {3, 7}) {
            const double l = c->weld_length[slot - 1];
            const int    top = Y0 + R(s * p.t_fo) + R(s * k1) + R(s * cw / 2) - R(s * l / 2);
            const int    bottom =
                Y0 + R(s * p.h) - R(s * p.t_fu) - R(s * k2) - R(s * cw / 2) + R(s * l / 2);
            const int xw = slot == 3 ? X0 - R(s * p.t_w / 2) : X0 + 1 + R(s * p.t_w / 2);
            V_Weld_Span(w, slot, xw, top, bottom, slot == 3 ? LEFT : RIGHT);
        }
        break;
    }
    case PROFIL_C:
    case PROFIL_U: {
        V_Weld(w, 3, X0, Y0, LEFT);
        V_Weld(w, 7, X0 + 1 + R(s * p.t_w), Y0, RIGHT);
        H_Weld(w, 1, X0 + R(s * p.b_fo / 2), Y0 - R(s * p.h / 2), ABOVE);
        H_Weld(w, 4, X0 + R(s * p.b_fo / 2), Y0 + 1 + R(s * p.h / 2), BELOW);
        const int cx = X0 + R(s * p.b_fo) - R(s * k3) - R(s * cfo / 2);
        H_Weld(w, 2, cx, Y0 - R(s * p.h / 2) + R(s * p.t_fo), BELOW);
        H_Weld(w, 5, cx, Y0 + R(s * p.h / 2) - R(s * p.t_fo) + 1, ABOVE);
        break;
    }
    case PROFIL_RHS:
        H_Weld(w, 1, X0, Y0, ABOVE);
        H_Weld(w, 4, X0, Y0 + R(s * p.h), BELOW);
        V_Weld(w, 2, X0 - R(s * p.b_fo / 2), Y0 + R(s * p.h / 2), LEFT);
        V_Weld(w, 3, X0 + 1 + R(s * p.b_fo / 2), Y0 + R(s * p.h / 2), RIGHT);
        break;
    case PROFIL_T:
    case PROFIL_HALF_I: {
        i_top();
        const int cy = Y0 + R(s * p.t_fo) + R(s * k1) + R(s * cw / 2);
        V_Weld(w, 3, X0 - R(s * p.t_w / 2), cy, LEFT);
        V_Weld(w, 7, X0 + 1 + R(s * p.t_w / 2), cy, RIGHT);
        break;
    }
    case PROFIL_Z: {
        const double d1 = p.h - k1 - p.t_fo;
        const double d2 = (p.b_fo + p.t_w) / 2;
        H_Weld(w, 1, X0 + R(s * p.t_w / 2) - R(s * d2 / 2), Y0, ABOVE);
        H_Weld(w, 4, X0 - R(s * p.t_w / 2) + R(s * d2 / 2), Y0 + R(s * p.h), BELOW);
        H_Weld_From(w, 2, X0 + R(s * p.t_w / 2) - R(s * d2) + R(s * k3), Y0 + R(s * p.t_fo), 1,
                    BELOW);
        H_Weld_From(w, 5, X0 - R(s * p.t_w / 2) + R(s * d2) - R(s * k3),
                    Y0 + R(s * p.h) - R(s * p.t_fo), -1, ABOVE);
        V_Weld(w, 3, X0 - R(s * p.t_w / 2), Y0 + R(s * p.h) - R(s * d1 / 2), LEFT);
        V_Weld(w, 7, X0 + 1 + R(s * p.t_w / 2), Y0 + R(s * d1 / 2), RIGHT);
        break;
    }
    default: break;
    }
}

} // namespace

void Draw_Weld_Settings_Sketch(int x1, int y1, int x2, int y2, Weld_Component* c) {
    if (!c) return;
    const Screen_Palette&  pal = Screen_Colours();
    const Weld_Page_State& st = Weld_Settings_State();
    const double           s = st.scale;
    const int              m = st.margin;
    const int              before = pxQFgc(nullptr);
    // 1., 2. The plate behind the profile.
    if (c->plate.t > 0.01) {
        pxFgc(pal.grey_224);
        pxRect(x1 - m, y1 - m, x2 + m, y2 + m);
        Draw_Trace_Field(DRAWN_PICTURE, x1 - m, y1 - m, x2 + m, y2 + m);
        pxFgc(pal.grey_130);
        pxLine(x1 - m, y1 - m, x2 + m, y1 - m);
        pxLine(x2 + m, y1 - m, x2 + m, y2 + m);
        pxLine(x2 + m, y2 + m, x1 - m, y2 + m);
        pxLine(x1 - m, y2 + m, x1 - m, y1 - m);
    }
    Set_Sketch_Background(pal.grey_224);
    const int     weld = Weld_Settings_State().weld_kind == 1 ? pal.brown_remark : pal.blue;
    const Profil& p = c->profil;
    // 3. Imported section.
    if (p.source == PROFIL_IMPORTED) {
        Screen_Imported_Profil_Sketch(x1, y1, x2, y2, s, &p, 1, 0);
        pxFgc(weld);
        for (int i = 0; i < p.line_count && p.lines && p.nodes; ++i) {
            const int a = Find_Profil_Node(&p, p.lines[i].p_a);
            const int b = Find_Profil_Node(&p, p.lines[i].p_e);
            if (a < 0 || b < 0) continue;
            pxLine(x1 - R(p.nodes[a].y * s), y1 + R(p.nodes[a].z * s), x1 - R(p.nodes[b].y * s),
                   y1 + R(p.nodes[b].z * s));
        }
        pxFgc(pal.black);
        return;
    }
    // 4. Origin.
    int X0 = x1, Y0 = y1, X2 = x2, Y2 = y2;
    if (s > 0.001) {
        X2 = Y2 = 0;
        X0 = (x1 + x2) / 2;
        Y0 = y1;
        switch (p.type) {
        case PROFIL_FLAT: X0 -= R(s * p.t_w / 2); break;
        case PROFIL_ANGLE:
            X0 -= R(s * p.h / 2);
            Y0 = y1 + R(s * p.b_fo);
            break;
        case PROFIL_C:
        case PROFIL_U:
            X0 -= R(s * p.b_fo / 2);
            Y0 = y1 + R(s * p.h / 2);
            break;
        default: break;
        }
    }
    // 5. The profile.
    Screen_Sketch_Params sp;
    Screen_Sketch_Params_Init(&sp);
    sp.x0 = X0;
    sp.y0 = Y0;
    sp.x1 = X2;
    sp.y1 = Y2;
    sp.scale = s;
    sp.fill_colour = pal.pale_blue;
    sp.line_width = 1;
    sp.line_colour = pal.black;
    sp.profil = const_cast<Profil*>(&p);
    Screen_Profil_Sketch(&sp, 1);
    // 6. The all-round weld traces the outline.
    if (c->all_round) {
        sp.fill_colour = -1;
        sp.line_width = 2;
        sp.line_colour = weld;
        Screen_Profil_Sketch(&sp, 2);
        pxFgc(before);
        return;
    }
    // 7. Single welds, only where the sketch has a scale of its own.
    if (s > 0.001) Single_Welds(c, s, X0, Y0, weld);
    pxFgc(before);
}
