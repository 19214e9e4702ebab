#include "design/connection_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/material_geometry.h"
#include "base/position_names.h"
#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "model/weld_component.h"
#include "printout/paragraph.h"
#include "printout/plot_dimensions.h"
#include "printout/plot_file.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "printout/printout_file.h"
#include "profiles/profil.h"
#include "profiles/profile_values.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_seams.h"

namespace {

constexpr double kAuto_Scale_Limit = 0.001; // a print-control scale up to this is automatic
constexpr double kSheet_Width = 14.2;       // cm of paper for the section, margins taken off
constexpr double kSheet_Height = 22.0;      // cm
constexpr double kSheet_Height_Flat = 16.0; // cm, flat bars
constexpr double kSheet_Margins = 1.8;      // cm, the two margins of 0.9 cm
constexpr double kSmallest_Extent = 1.0;    // mm
constexpr double kSmallest_Weld = 0.01;     // mm, throats and lengths up to this draw no weld
constexpr double kLargest_Width_Code = 1e6; // keeps the truncation inside int

// Side codes of the drawing writer's texts.
constexpr int kSide_Bottom = 0;
constexpr int kSide_Right = 1;
constexpr int kSide_Top = 2;
constexpr int kSide_Left = 3;
constexpr int kSide_Centre = 4;

// The side codes place a text on the paper: "bottom" puts the text above its
// point, "top" below it. The sketch's block runs its y axis downward (y = 0
// is the top edge of the section), so "the smaller-y side" is above on the
// paper and "the larger-y side" below.
int Text_Above(bool above) {
    return above ? kSide_Bottom : kSide_Top;
}

// The extents W x H of the section's box in mm; false for types without a
// sketch.
bool Section_Extents(const Profil& p, double* W, double* H) {
    if (p.source == PROFIL_IMPORTED) {
        *W = p.width_imp;
        *H = p.height_imp;
        return true;
    }
    switch (p.type) {
    case PROFIL_FLAT: *W = p.t_w, *H = p.h; return true;
    case PROFIL_ROUND:
    case PROFIL_TUBE: *W = *H = p.h; return true;
    case PROFIL_ANGLE: *W = p.h, *H = p.b_fo; return true;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: *W = std::max(p.b_fo, p.b_fu), *H = p.h; return true;
    case PROFIL_C:
    case PROFIL_RHS:
    case PROFIL_T:
    case PROFIL_U:
    case PROFIL_Z:
    case PROFIL_HALF_I: *W = p.b_fo, *H = p.h; return true;
    default: return false;
    }
}

// The reference point at which the profile sketch puts the section's box at
// 0 .. W by 0 .. H.
void Reference_Point(const Profil& p, double W, double* x, double* y) {
    *x = W / 2;
    *y = 0;
    if (p.source == PROFIL_IMPORTED) {
        *x = 0;
    } else if (p.type == PROFIL_FLAT) {
        *x = 0;
    } else if (p.type == PROFIL_ANGLE) {
        *x = 0;
        *y = p.b_fo;
    } else if (p.type == PROFIL_C || p.type == PROFIL_U) {
        *x = 0;
        *y = p.h / 2;
    }
}

// A weld line of the sketch: along x at y = at (from a to b in x), or along
// y at x = at (from a to b in y), with the side of the line the steel lies on.
struct Weld_Line {
    bool   along_x = true;
    double at = 0, a = 0, b = 0;
    bool   steel_on_larger_side = true; // larger y for a line along x, larger x along y
};

Weld_Line Along_X(double y, double x1, double x2, bool steel_below) {
    return Weld_Line{true, y, x1, x2, steel_below};
}
Weld_Line Along_Y(double x, double y1, double y2, bool steel_right) {
    return Weld_Line{false, x, y1, y2, steel_right};
}
Weld_Line Along_X_Centred(double y, double x, double l, bool steel_below) {
    return Along_X(y, x - l / 2, x + l / 2, steel_below);
}
Weld_Line Along_Y_Centred(double x, double y, double l, bool steel_right) {
    return Along_Y(x, y - l / 2, y + l / 2, steel_right);
}

// Where the single weld of the slot (1-based) of length l lies on the
// section; false for a slot the type has no place for.
bool Place_Weld(const Profil& p, double W, int slot, double l, Weld_Line* out) {
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    Profil_Weld_Legs(&p, &r1, &r2, &r3, &r4);
    const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu, t_fu = p.t_fu;
    const double w = p.d_w, c_o = p.c_o, c_u = p.c_u, x_m = W / 2;
    const bool   below = true, above = false, right = true, left = false;
    switch (p.type) {
    case PROFIL_FLAT:
    case PROFIL_RHS: {
        // The bar fills 0 .. t_w, the box 0 .. b_fo, by 0 .. h.
        const double b = p.type == PROFIL_FLAT ? t_w : b_fo;
        switch (slot) {
        case 1: *out = Along_X_Centred(0, b / 2, l, below); return true;
        case 4: *out = Along_X_Centred(h, b / 2, l, above); return true;
        case 2: *out = Along_Y_Centred(0, h / 2, l, right); return true;
        case 3: *out = Along_Y_Centred(b, h / 2, l, left); return true;
        default: return false;
        }
    }
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
    case PROFIL_T:
    case PROFIL_HALF_I: {
        // Web axis at x_m, top flange from y = 0, a bottom flange up to y = h.
        const bool   bottom_flange = p.type != PROFIL_T && p.type != PROFIL_HALF_I;
        const double y_web = t_fo + r1 + w / 2;
        switch (slot) {
        case 1: *out = Along_X_Centred(0, x_m, l, below); return true;
        case 2: *out = Along_X_Centred(t_fo, x_m - b_fo / 2 + r3 + c_o / 2, l, above); return true;
        case 6: *out = Along_X_Centred(t_fo, x_m + b_fo / 2 - r3 - c_o / 2, l, above); return true;
        case 3: *out = Along_Y_Centred(x_m - t_w / 2, y_web, l, right); return true;
        case 7: *out = Along_Y_Centred(x_m + t_w / 2, y_web, l, left); return true;
        default: break;
        }
        if (!bottom_flange) return false;
        switch (slot) {
        case 4: *out = Along_X_Centred(h, x_m, l, above); return true;
        case 5:
            *out = Along_X_Centred(h - t_fu, x_m - b_fu / 2 + r4 + c_u / 2, l, below);
            return true;
        case 8:
            *out = Along_X_Centred(h - t_fu, x_m + b_fu / 2 - r4 - c_u / 2, l, below);
            return true;
        default: return false;
        }
    }
    case PROFIL_C:
    case PROFIL_U:
        // Web from x = 0 to t_w, flanges from y = 0 and up to y = h.
        switch (slot) {
        case 3: *out = Along_Y_Centred(0, h / 2, l, right); return true;
        case 7: *out = Along_Y_Centred(t_w, h / 2, l, left); return true;
        case 1: *out = Along_X_Centred(0, b_fo / 2, l, below); return true;
        case 4: *out = Along_X_Centred(h, b_fo / 2, l, above); return true;
        case 2: *out = Along_X_Centred(t_fo, b_fo - r3 - c_o / 2, l, above); return true;
        case 5: *out = Along_X_Centred(h - t_fo, b_fo - r3 - c_o / 2, l, below); return true;
        default: return false;
        }
    case PROFIL_Z: {
        // Web axis at x_m; the top flange reaches left, the bottom one right.
        // The welds under and over the flanges start at the flange tips.
        const double k = h - t_fo - r1;
        switch (slot) {
        case 3: *out = Along_Y_Centred(x_m - t_w / 2, h - k / 2, l, right); return true;
        case 7: *out = Along_Y_Centred(x_m + t_w / 2, k / 2, l, left); return true;
        case 1: *out = Along_X_Centred(0, (b_fo + t_w) / 4, l, below); return true;
        case 4: *out = Along_X_Centred(h, (3 * b_fo - t_w) / 4, l, above); return true;
        case 2: *out = Along_X(t_fo, r3, r3 + l, above); return true;
        case 5: *out = Along_X(h - t_fo, b_fo - r3 - l, b_fo - r3, below); return true;
        default: return false;
        }
    }
    case PROFIL_ANGLE:
        // Heel at (0, b_fo): the leg h along x between y = b_fo - t_w and
        // b_fo, the leg b_fo along y between x = 0 and t_fo.
        switch (slot) {
        case 1: *out = Along_Y_Centred(0, b_fo / 2, l, right); return true;
        case 2: *out = Along_Y_Centred(t_fo, r4 + c_o / 2, l, left); return true;
        case 3: *out = Along_X_Centred(b_fo, h / 2, l, above); return true;
        case 7: *out = Along_X_Centred(b_fo - t_w, h - r3 - w / 2, l, below); return true;
        case 9: *out = Along_X(0, 0, l, below); return true;
        case 10: *out = Along_Y(h, b_fo - l, b_fo, left); return true;
        default: return false;
        }
    default: return false;
    }
}

// Line-width code of a weld: trunc(a + 0.01).
int Weld_Width_Code(double throat) {
    return static_cast<int>(std::trunc(std::min(throat + 0.01, kLargest_Width_Code)));
}

bool Finite_Above(double v, double limit) {
    return std::isfinite(v) && v > limit;
}

// The single welds: each a line of its throat's width code with its position
// number outside the steel.
void Single_Welds(const Weld_Component& r, double W, double d, int pen) {
    for (int i = 0; i < kWeldSlots; ++i) {
        const double a = r.weld_throat[i], l = r.weld_length[i];
        if (r.weld_number[i] <= 0 || !Finite_Above(a, kSmallest_Weld) ||
            !Finite_Above(l, kSmallest_Weld))
            continue;
        Weld_Line line{};
        if (!Place_Weld(r.profil, W, i + 1, l, &line)) continue;
        const int    code = Weld_Width_Code(a);
        const double mid = (line.a + line.b) / 2;
        if (line.along_x) {
            Sketch_Line(line.a, line.at, line.b, line.at, pen, code);
            Plot_Printf_Rotated_Aligned(mid, line.at, Text_Above(line.steel_on_larger_side),
                                        kSide_Centre, "%d", r.weld_number[i]);
        } else {
            Sketch_Line(line.at, line.a, line.at, line.b, pen, code);
            // Steel on the larger-x side: the number right-aligned on the smaller-x side.
            if (line.steel_on_larger_side)
                Plot_Printf_Rotated_Aligned(line.at - 0.1 * d, mid, kSide_Centre, kSide_Right, "%d",
                                            r.weld_number[i]);
            else
                Plot_Printf_Rotated_Aligned(line.at + 0.1 * d, mid, kSide_Centre, kSide_Left, "%d",
                                            r.weld_number[i]);
        }
    }
}

} // namespace

void Draw_Connection_Sketch(const Weld_Component* r, FILE* printout) {
    if (!r) return;
    const Profil& p = r->profil;
    const bool    imported = p.source == PROFIL_IMPORTED;

    double W = 0, H = 0;
    if (!Section_Extents(p, &W, &H)) return;
    // Also refuses extents that are not numbers.
    if (!(W >= kSmallest_Extent) || !(H >= kSmallest_Extent) || !std::isfinite(W) ||
        !std::isfinite(H))
        return;

    ZOZ_Para_End(printout);
    Sketch_Pens_Init();
    const Sketch_Pen_Table& pens = Sketch_Pens();
    const int               area_pen = pens.plate_fill_pen;
    const int               plate_pen = pens.frame_pen;
    const int               plate_pattern = pens.frame_fill_pattern;

    // f: paper cm per mm of the section; a fixed scale 1:s gives f = 0.1 / s.
    const double s = r->print_control.scale;
    const bool   fixed_scale = std::isfinite(s) && s > kAuto_Scale_Limit;
    double       f = 0;
    if (fixed_scale) {
        f = 0.1 / s;
    } else {
        const double sheet_h =
            p.type == PROFIL_FLAT && !imported ? kSheet_Height_Flat : kSheet_Height;
        f = Choose_Drawing_Scale(W, H, kSheet_Width, sheet_h - kSheet_Margins, 1);
    }
    const double d = 1.0 / f; // mm of the section per cm of paper
    const double m = 0.9 * d; // margin of the block

    Plot_Begin_Grafic(printout, -m, H + m, W + m, -m, f, f, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Open_Group();

    FILE* plot = nullptr;
    if (r->print_control.graphics && Position_File_Names.plot[0] != '\0')
        plot = Frame_Open_Plot_File(Position_File_Names.plot);
    if (plot)
        Plot_File_Open(plot, -m, H + m, W + m, -m, f, 0.0, "%s: %s", Position_Header.number,
                       Position_Header.title);
    Sketch_Block_Start_State(printout);
    Sketch_Set_Pen(static_cast<unsigned>(pens.outline_pen));
    if (plot) {
        Plot_File_Set_Font(0);
        Plot_File_Set_Layer(0);
        Plot_File_Set_Linetype(0);
        Plot_File_Set_Pen(0);
        Plot_File_Set_Filling(-1);
    }

    if (fixed_scale) {
        // In the margin above the plate, hanging from the block's top edge.
        Sketch_Set_Pen(static_cast<unsigned>(pens.label_pen));
        Plot_Printf_Aligned(-d / 2, -d / 2 - 0.4 * d, Text_Above(false), kSide_Left,
                            "Maßstab 1:%.1lf", s);
    }

    // The plate, half a paper centimetre beyond the section on every side.
    Sketch_Set_Pen(static_cast<unsigned>(plate_pen));
    Plot_Set_Fill_Pattern(plate_pattern);
    Plot_Rectangle(-d / 2, -d / 2, W + d / 2, H + d / 2);
    if (plot) Plot_File_Set_Pen(1);
    Sketch_Set_Import_Style(plate_pen, plate_pattern);

    Print_Sketch_Params prm;
    Print_Sketch_Params_Clear(&prm);
    Reference_Point(p, W, &prm.x_ref, &prm.y_ref);
    prm.scale = d;
    prm.line_width = 2;
    prm.line_pen = pens.outline_pen;
    prm.fill_pen = area_pen;
    prm.profil = &p;
    if (imported) {
        Sketch_Imported_Profil(&prm, printout, 0, 1, 1);
    } else {
        Print_Profil_Sketch(&prm, printout, kSketch_L_Leg_Numbers, 1, 1);
        if (r->all_round) {
            // An all-round weld without a throat is no weld to draw.
            if (Finite_Above(r->a_w1, kSmallest_Weld))
                Print_Profil_Sketch_Weld_Pass(&prm, printout, r->a_w1, r->weld_type);
        } else {
            Single_Welds(*r, W, d,
                         r->weld_type == WELD_TYPE_FILLET ? pens.weld_pen : pens.weld_other_pen);
        }
    }

    Plot_Close_Group();
    Fprintf_If_File(printout, " -1\n");
    // A plot file not written keeps the old one; the printout's close reports it.
    Plot_File_Close();
    ZOZ_setYPositionCM(printout, 1, -0.5f);
}
