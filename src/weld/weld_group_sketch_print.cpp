#include "weld/weld_group_sketch_print.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "profiles/profil.h"
#include "profiles/profile_services.h"
#include "profiles/profile_values.h"
#include "sketch/profile_outline.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_text_places.h"
#include "weld/weld_group.h"
#include "weld/weld_group_line.h"
#include "weld/weld_seam.h"

namespace {

constexpr double kMin_Scale = 0.001; // mm per cm below which nothing is drawn
constexpr double kMargin = 0.4;      // cm round the section, as the profile sketch leaves it
constexpr double kDot = 0.1;         // cm, radius of a point's dot
constexpr int    kFill_Pattern = 64;
constexpr double kSide = 0.001; // mm: a point this close to the centroid's vertical is centred

// The texts of the blocks as the viewer sets them (cm of paper): digits and
// capitals 0.25 cm high on their baseline and 0.22 cm a character ("M"
// 0.30); the baseline lies on the point of a text aligned at its bottom,
// 0.12 cm below the point of one aligned at its middle and 0.32 cm (the
// font's ascent) below that of one aligned at its top; small letters reach
// 0.08 cm below the baseline.
constexpr double kInk_Height = 0.25;
constexpr double kChar_Width = 0.22;
constexpr double kWide_Char_Width = 0.30;
constexpr double kMiddle_Baseline = 0.12;
constexpr double kTop_Baseline = 0.32;
constexpr double kDescent = 0.08;

constexpr double kBottom_Clear = 0.1;     // cm between the lowest text and what follows the block
constexpr double kLine_Half_Width = 0.03; // cm, half the widest weld line
// The marks of the profile sketch: the axis cross's arrows of 0.5 cm with
// heads 0.05 cm to either side, the dots of 0.05 cm radius.
constexpr double kArrow = 0.5;
constexpr double kArrow_Half_Width = 0.05;
constexpr double kMark_Dot = 0.05;

// Distances (cm) of a label's near edge from the middle of its line or from
// the centre of its point, the closest first.
constexpr double kGaps[] = {0.12, 0.14, 0.17, 0.22, 0.3, 0.4, 0.55, 0.75};
// Places of a line's label along the line, as fractions of its length.
constexpr double kAlong[] = {0.5, 0.375, 0.625, 0.25, 0.75, 0.125, 0.875};
// Shifts (cm) of a point's label across its side.
constexpr double kAcross[] = {0, -0.15, 0.15, -0.3, 0.3, -0.45, 0.45, -0.6, 0.6};

bool Round(const Profil& p) {
    return p.type == PROFIL_ROUND || p.type == PROFIL_TUBE;
}

bool Active(const Weld_Group_Line& L) {
    return L.number != 0 && L.l > 0.001;
}

// The drawing direction of a direction (dy, dz) of the centroid axes.
void Direction(const Profil& p, double dy, double dz, double* dx, double* dd) {
    if (p.type == PROFIL_ANGLE) {
        *dx = -dz; // x = h - z_p
        *dd = dy;  // y = b_fo + y + y_s
    } else {
        *dx = -dy; // x = y_p = -(y + y_s)
        *dd = dz;  // y = z_p
    }
}

void Dot(double x, double y, double radius, int fill_pen, int line_pen) {
    Sketch_Circle(x, y, radius, fill_pen, kFill_Pattern, 1, line_pen);
}

// A rectangle of the paper, cm, y downward as the block runs.
using Box = Sketch_Box;

// The ink of a text at (x, y) with the side codes of Plot_Printf_Aligned
// (vertical 0 bottom, 4 middle, else top; horizontal 1 right, 4 centre,
// else left).
Box Ink(double x, double y, int vertical, int horizontal, const char* text) {
    double w = 0;
    bool   small = false;
    for (const char* c = text; *c; ++c) {
        w += *c == 'M' ? kWide_Char_Width : kChar_Width;
        if (*c >= 'a' && *c <= 'z') small = true;
    }
    Box b;
    b.x0 = horizontal == 1 ? x - w : horizontal == 4 ? x - w / 2 : x;
    b.x1 = b.x0 + w;
    const double base = vertical == 0   ? y
                        : vertical == 4 ? y + kMiddle_Baseline
                                        : y + kTop_Baseline;
    b.y0 = base - kInk_Height;
    b.y1 = base + (small ? kDescent : 0.0);
    return b;
}

// A label as it is drawn: its point (cm) and side codes.
struct Label {
    double x = 0, y = 0;
    int    vertical = 4, horizontal = 4;
};

// A place a label may take, and how far it strays from the place it would
// have alone: four times the added distance from its line or point (cm),
// plus the shift along the line as a fraction of the line's length, or the
// shift across the point's side (cm). So a label rather slides along its
// line than stands off it, where it could be taken for another's.
constexpr double kGap_Cost = 4;
struct Candidate {
    double x = 0, y = 0;
    double cost = 0;
};

// The labels' places: each label takes the cheapest of its candidate places
// whose ink stays below the block's top edge and clear of everything drawn
// and set before it, at first also right of the block's left edge.
class Label_Places {
public:
    Label_Places(double top, double left) : top_(top), left_(left) {}

    // What the labels keep clear of.
    Sketch_Text_Places& Avoided() { return avoided_; }

    // A text already set: avoided, and counted for the depth.
    void Avoid_Text(const Box& b) {
        avoided_.Avoid_Box(b);
        bottom_ = std::max(bottom_, b.y1);
    }

    // Places the text with its side codes at the first clear one of the
    // candidate points, the cheapest first; with none clear, at the first.
    Label Take(int vertical, int horizontal, const char* text, std::vector<Candidate> at) {
        std::stable_sort(at.begin(), at.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        for (int pass = 0; pass < 2; ++pass) {
            for (const Candidate& c : at) {
                const Box b = Ink(c.x, c.y, vertical, horizontal, text);
                if (Clear(b, pass == 0)) return Keep({c.x, c.y, vertical, horizontal}, b);
            }
        }
        const Candidate c = at.empty() ? Candidate{} : at.front();
        return Keep({c.x, c.y, vertical, horizontal}, Ink(c.x, c.y, vertical, horizontal, text));
    }

    // The depth (cm below the drawing's origin) of the lowest text.
    double Bottom() const { return bottom_; }

private:
    bool Clear(const Box& b, bool inside_left) const {
        if (b.y0 < top_ - 1e-9) return false;
        if (inside_left && b.x0 < left_ - 1e-9) return false;
        return avoided_.Clear(b);
    }

    Label Keep(const Label& L, const Box& b) {
        Avoid_Text(b);
        return L;
    }

    double             top_, left_;
    double             bottom_ = -1e9;
    Sketch_Text_Places avoided_;
};

class Weld_Lines {
public:
    Weld_Lines(const Weld_Group& r, const Weld_Group_Line* lines, double k,
               const Profil_Sketch_Marks& marks)
        : r_(r), p_(r.profil), lines_(lines), k_(k), marks_(marks), pens_(Sketch_Pens()),
          places_(-kMargin, -kMargin) {}

    // Places the numbers clear of each other and of the profile sketch's
    // marks, from the first slot to the last.
    void Plan() {
        Profile_Marks();
        for (int i = 0; i < kWeld_Group_Slots; ++i) {
            const Weld_Group_Line& L = lines_[i];
            if (!Active(L)) continue;
            if (L.circle || Round(p_)) {
                Avoid_Circle(L);
            } else {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (!Ends(L, &x1, &y1, &x2, &y2)) continue;
                places_.Avoided().Avoid_Segment(x1, y1, x2, y2, kLine_Half_Width);
                places_.Avoided().Avoid_Disc(x1, y1, kDot);
                places_.Avoided().Avoid_Disc(x2, y2, kDot);
            }
        }
        for (int i = 0; i < kWeld_Group_Slots; ++i) {
            const Weld_Group_Line& L = lines_[i];
            if (!Active(L)) continue;
            if (L.circle || Round(p_))
                Place_Point_Numbers(i, L);
            else
                Place_Line_Number(i, L);
        }
    }

    // The depth (cm below the drawing's origin) of the lowest text of both
    // blocks, once planned.
    double Bottom() const { return places_.Bottom(); }

    void Draw() const {
        for (int i = 0; i < kWeld_Group_Slots; ++i) {
            const Weld_Group_Line& L = lines_[i];
            if (!Active(L)) continue;
            if (L.circle || Round(p_))
                Circle(i, L);
            else
                Line(i, L);
        }
    }

private:
    int Pen(const Weld_Group_Line& L) const {
        const bool fillet = r_.kind == WELD_FILLET && !r_.full_penetration && !L.full_pen;
        return fillet ? pens_.weld_pen : pens_.weld_other_pen;
    }

    // The line's two ends in cm of paper; false when one is unused.
    bool Ends(const Weld_Group_Line& L, double* x1, double* y1, double* x2, double* y2) const {
        const Weld_Group_Point& a = L.points[0];
        const Weld_Group_Point& b = L.points[1];
        if (!Weld_Point_Used(a) || !Weld_Point_Used(b)) return false;
        Weld_Group_Sketch_Point(p_, a.y, a.z_p, x1, y1);
        Weld_Group_Sketch_Point(p_, b.y, b.z_p, x2, y2);
        *x1 /= k_;
        *y1 /= k_;
        *x2 /= k_;
        *y2 /= k_;
        return true;
    }

    // The profile sketch's axis cross (axis mode 1: at the centroid, the
    // first arrow downward, the second to the left), its dots and the texts
    // where the sketch placed them.
    void Profile_Marks() {
        if (!marks_.centroid) return;
        const double cx = marks_.cx / k_, cy = marks_.cy / k_;
        places_.Avoided().Avoid_Segment(cx, cy, cx, cy + kArrow, kArrow_Half_Width);
        places_.Avoided().Avoid_Segment(cx, cy, cx - kArrow, cy, kArrow_Half_Width);
        places_.Avoided().Avoid_Disc(cx, cy, kMark_Dot);
        if (marks_.shear_centre)
            places_.Avoided().Avoid_Disc(marks_.mx / k_, marks_.my / k_, kMark_Dot);
        for (int i = 0; i < marks_.count; ++i) {
            const Profil_Sketch_Text& t = marks_.text[i];
            places_.Avoid_Text(Ink(t.x / k_, t.y / k_, t.vertical, t.horizontal, t.text));
        }
    }

    // The number beside the line on the side away from the profile: left-
    // or right-aligned beside a line that runs across that side, centred
    // below (top-aligned) or above (bottom-aligned) one that runs along it;
    // at the line's middle unless that is taken, else farther along it, then
    // farther from it.
    void Place_Line_Number(int slot, const Weld_Group_Line& L) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Ends(L, &x1, &y1, &x2, &y2);
        double dx = 0, dy = 0;
        Direction(p_, L.n_y, L.n_z, &dx, &dy);
        const double n = std::hypot(dx, dy);
        int          vertical = 4, horizontal = 4; // centred
        if (n > 1e-9) {
            dx /= n;
            dy /= n;
            if (std::fabs(dx) >= std::fabs(dy))
                horizontal = dx > 0 ? 3 : 1;
            else
                vertical = dy > 0 ? 2 : 0; // y runs downward
        }
        // A text hanging from its top has its ink below the leading.
        const double           lead = vertical == 2 ? kTop_Baseline - kInk_Height : 0.0;
        std::vector<Candidate> at;
        for (double g : kGaps) {
            for (double t : kAlong) {
                const double gap = n > 1e-9 ? g : 0.0;
                at.push_back({x1 + (x2 - x1) * t + dx * gap, y1 + (y2 - y1) * t + dy * gap - lead,
                              kGap_Cost * (gap - kGaps[0]) + std::fabs(t - 0.5)});
            }
        }
        char text[16];
        snprintf(text, sizeof text, "%d", L.shown);
        labels_[slot][0] = places_.Take(vertical, horizontal, text, std::move(at));
    }

    void Avoid_Circle(const Weld_Group_Line& L) {
        double cx = 0, cy = 0;
        Weld_Group_Sketch_Point(p_, 0, p_.z_s, &cx, &cy);
        places_.Avoided().Avoid_Ring(cx / k_, cy / k_, p_.h / 2 / k_, kLine_Half_Width);
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            const Weld_Group_Point& pt = L.points[k];
            if (!Weld_Point_Used(pt)) continue;
            double x = 0, y = 0;
            Weld_Group_Sketch_Point(p_, pt.y, pt.z_p, &x, &y);
            places_.Avoided().Avoid_Disc(x / k_, y / k_, kDot);
        }
    }

    // Each point's number right of its dot for a point right of the
    // centroid, left of it for one left of it, else centred below or above
    // it; shifted across that side where the place is taken, then farther out.
    void Place_Point_Numbers(int slot, const Weld_Group_Line& L) {
        double cx = 0, cy = 0;
        Weld_Group_Sketch_Point(p_, 0, p_.z_s, &cx, &cy);
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            const Weld_Group_Point& pt = L.points[k];
            if (!Weld_Point_Used(pt)) continue;
            double x = 0, y = 0;
            Weld_Group_Sketch_Point(p_, pt.y, pt.z_p, &x, &y);
            const double side = x - cx;
            double       dx = 0, dy = 0;
            int          vertical = 4, horizontal = 4;
            if (side > kSide) {
                dx = 1;
                horizontal = 3;
            } else if (side < -kSide) {
                dx = -1;
                horizontal = 1;
            } else if (y > cy) {
                dy = 1;
                vertical = 2;
            } else {
                dy = -1;
                vertical = 0;
            }
            const double           lead = vertical == 2 ? kTop_Baseline - kInk_Height : 0.0;
            const double           px = x / k_, py = y / k_;
            std::vector<Candidate> at;
            for (double g : kGaps)
                for (double a : kAcross)
                    at.push_back({px + dx * g + dy * a, py + dy * g + dx * a - lead,
                                  kGap_Cost * (g - kGaps[0]) + std::fabs(a)});
            char text[16];
            snprintf(text, sizeof text, "%d", k);
            labels_[slot][k] = places_.Take(vertical, horizontal, text, std::move(at));
        }
    }

    void Number(const Label& at, int number) const {
        Sketch_Set_Pen(static_cast<unsigned>(pens_.weld_number_pen));
        Plot_Printf_Aligned(at.x * k_, at.y * k_, at.vertical, at.horizontal, "%d", number);
    }

    void Line(int slot, const Weld_Group_Line& L) const {
        const Weld_Group_Point& a = L.points[0];
        const Weld_Group_Point& b = L.points[1];
        if (!Weld_Point_Used(a) || !Weld_Point_Used(b)) return;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Weld_Group_Sketch_Point(p_, a.y, a.z_p, &x1, &y1);
        Weld_Group_Sketch_Point(p_, b.y, b.z_p, &x2, &y2);
        const int pen = Pen(L);
        Sketch_Line(x1, y1, x2, y2, pen, Weld_Group_Sketch_Width_Code(L.a));
        Dot(x1, y1, kDot * k_, pen, pens_.outline_pen);
        Dot(x2, y2, kDot * k_, pen, pens_.outline_pen);
        Number(labels_[slot][0], L.shown);
    }

    void Circle(int slot, const Weld_Group_Line& L) const {
        double cx = 0, cy = 0;
        Weld_Group_Sketch_Point(p_, 0, p_.z_s, &cx, &cy);
        const int pen = Pen(L);
        Sketch_Circle(cx, cy, p_.h / 2, -1, 0, 2, pen);
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            const Weld_Group_Point& pt = L.points[k];
            if (!Weld_Point_Used(pt)) continue;
            double x = 0, y = 0;
            Weld_Group_Sketch_Point(p_, pt.y, pt.z_p, &x, &y);
            Dot(x, y, kDot * k_, pen, pens_.outline_pen);
            Number(labels_[slot][k], k);
        }
    }

    const Weld_Group&          r_;
    const Profil&              p_;
    const Weld_Group_Line*     lines_;
    double                     k_;
    const Profil_Sketch_Marks& marks_;
    const Sketch_Pen_Table&    pens_;
    Label_Places               places_;
    Label                      labels_[kWeld_Group_Slots][kWeld_Line_Points];
};

// The weld block over the profile, drawn into out.
void Draw_Weld_Block(const Weld_Group& group, const Weld_Group_Line* lines, double k, double w,
                     double hh, const Profil_Sketch_Marks& marks, FILE* out) {
    Weld_Lines welds(group, lines, k, marks);
    welds.Plan();
    const double bottom = std::max(hh + kMargin * k, (welds.Bottom() + kBottom_Clear) * k);
    const double s = 1.0 / k;
    Plot_Begin_Grafic(out, -kMargin * k, bottom, w + kMargin * k, -kMargin * k, s, s, 0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Open_Group();
    Plot_Set_Fill_Pattern(kFill_Pattern);
    Fprintf_If_File(out, " 7 %d\n", 10);
    welds.Draw();
    Plot_Close_Group();
    Fprintf_If_File(out, " -1\n");
}

// Every combination's chapter draws the same profile and weld block: the
// bytes of each are made once and written again while nothing the drawing
// depends on has changed, and the drawing state it left is set again.
struct Kept_Block {
    std::string       key;               // what the block was drawn from; empty: none held
    std::string       bytes;             // the block as drawn
    Plot_Writer_State after;             // the drawing state after it
    bool              retargets = false; // the drawing made its file the writer's target
    double            value = 0;         // what the drawing returned
};

Kept_Block& Kept_Profile() {
    static Kept_Block kept;
    return kept;
}

Kept_Block& Kept_Welds() {
    static Kept_Block kept;
    return kept;
}

// The key of the block being asked for, its memory kept between blocks.
std::string& Key_Scratch() {
    static std::string key;
    return key;
}

template <class T> void Add(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The pens and the drawing state but its files, as bytes.
void Add_Drawing_State(std::string& key, const Plot_Writer_State& st,
                       const Sketch_Pen_Table& pens) {
    for (const auto& rgb : pens.rgb)
        for (int v : rgb) Add(key, v);
    for (int v :
         {pens.outline_pen, pens.aux_pen, pens.plate_fill_pen, pens.weld_pen, pens.weld_other_pen,
          pens.weld_number_pen, pens.label_pen, pens.frame_pen, pens.grey_fill_pen,
          pens.light_fill_pen, pens.import_pen, pens.import_fill_pattern, pens.plate_fill_pattern,
          pens.frame_fill_pattern, pens.disc_fill_pattern})
        Add(key, v);
    for (double v :
         {st.x_scale, st.y_scale, st.largest_scale, st.drawing_angle, st.text_angle,
          st.saved_drawing_angle, st.saved_text_angle, st.orientation_sign, st.mirror_sum, st.xmin,
          st.ymin, st.xmax, st.ymax, st.fill_lightness, st.line_lightness, st.plot_scale})
        Add(key, v);
    for (int32_t v :
         {st.x_direction,    st.mirror_mode,    st.y_downward,    st.hatch_mode,
          st.colour_mode,    st.fill_rgb[0],    st.fill_rgb[1],   st.fill_rgb[2],
          st.line_rgb[0],    st.line_rgb[1],    st.line_rgb[2],   st.colour_bracket_value,
          st.dimension_mode, st.stagger_switch, st.stagger_state, st.axis_arrows,
          st.output_style,   st.colour_count,   st.pen,           st.line_type,
          st.filling,        st.font,           st.saved_pen,     st.saved_line_type,
          st.saved_filling,  st.saved_font,     st.next_point_id, st.next_line_id})
        Add(key, v);
}

// Everything the profile's block reads: the shape and section values of a
// parametrised profile (the parameters of its drawing come from the pens),
// the sketch height, the pens and the drawing state.
// Made in key, which keeps its memory from one call to the next.
std::string& Profile_Key(std::string& key, const Profil& p, const Plot_Writer_State& st,
                         const Sketch_Pen_Table& pens) {
    key.clear();
    Profil_Append_Shape_Key(p, &key);
    Add(key, Sketch_Height());
    Add_Drawing_State(key, st, pens);
    return key;
}

// Everything the weld block reads, as bytes: the group's weld kind, the
// profile values of the drawing, the profile sketch's marks, the lines, the
// scale and extent, the pens and the drawing state but its files.
// Made in key, which keeps its memory from one call to the next.
std::string& Block_Key(std::string& key, const Weld_Group& r, const Weld_Group_Line* lines,
                       double k, double w, double hh, const Profil_Sketch_Marks& marks,
                       const Plot_Writer_State& st, const Sketch_Pen_Table& pens) {
    key.clear();
    Add(key, r.kind);
    Add(key, r.full_penetration);
    const Profil& p = r.profil;
    for (double v : {p.h, p.b_fo, p.y_s, p.z_s, p.y_M, p.z_M, k, w, hh}) Add(key, v);
    Add(key, p.type);
    for (double v : {marks.cx, marks.cy, marks.mx, marks.my}) Add(key, v);
    for (int v : {int(marks.centroid), int(marks.shear_centre), marks.count}) Add(key, v);
    for (int i = 0; i < marks.count; ++i) {
        const Profil_Sketch_Text& t = marks.text[i];
        for (double v : {t.x, t.y}) Add(key, v);
        for (int v : {t.vertical, t.horizontal}) Add(key, v);
        key.append(t.text, sizeof t.text);
    }
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        const Weld_Group_Line& L = lines[i];
        for (int v : {L.number, L.shown, L.position, L.horizontal, L.circle, L.tip, L.half,
                      L.full_pen, L.limits})
            Add(key, v);
        for (double v :
             {L.t2, L.a, L.l, L.y, L.z, L.A, L.I_y_own, L.I_z_own, L.I_yz_own, L.n_y, L.n_z})
            Add(key, v);
        for (const Weld_Group_Point& pt : L.points) {
            Add(key, pt.y);
            Add(key, pt.z_p);
        }
    }
    Add_Drawing_State(key, st, pens);
    return key;
}

// The block that draw(file) writes, into the printout: the kept bytes and
// state when key is the one held, else drawn into memory, kept and written
// (drawn straight into the printout when there is no memory for it). The
// caller keeps a plot file's drawing out of it. What the drawing returned;
// key may come back with other contents.
template <class Draw>
double Draw_Kept(Kept_Block& kept, std::string& key, FILE* printout, const Draw& draw) {
    Plot_Writer_State& state = Plot_State();
    FILE* const        target = state.target;
    FILE* const        remembered = state.remembered_target;
    if (key != kept.key) {
        kept.key.clear();
        const Plot_Writer_State before = state;
        char*                   buffer = nullptr;
        size_t                  size = 0;
        FILE*                   block = open_memstream(&buffer, &size);
        bool                    made = false;
        double                  value = 0;
        if (block) {
            value = draw(block);
            made = fflush(block) == 0 && !ferror(block);
            if (made) kept.bytes.assign(buffer, size);
            kept.retargets = state.target == block;
            fclose(block);
        }
        free(buffer);
        if (!made) {
            state = before;
            return draw(printout);
        }
        kept.after = state;
        kept.value = value;
        kept.key.swap(key);
    } else {
        state = kept.after;
        state.plot_file = nullptr;
    }
    state.target = kept.retargets ? printout : target;
    state.remembered_target = remembered;
    fwrite(kept.bytes.data(), 1, kept.bytes.size(), printout);
    return kept.value;
}

} // namespace

void Weld_Group_Sketch_Point(const Profil& p, double y, double z_p, double* x, double* y_draw) {
    const double y_p = -(y + p.y_s);
    if (p.type == PROFIL_ANGLE) {
        *x = p.h - z_p;
        *y_draw = p.b_fo - y_p;
    } else {
        *x = y_p;
        *y_draw = z_p;
    }
}

int Weld_Group_Sketch_Width_Code(double a) {
    if (!(a > 3.0)) return 2;
    if (a <= 6.0) return 3;
    if (a <= 9.0) return 4;
    return 5;
}

double Print_Weld_Group_Sketch(const Weld_Group* group, const Weld_Group_Line* lines,
                               FILE* printout) {
    if (!group || !lines || !printout) return 0;
    const Profil&           p = group->profil;
    const Sketch_Pen_Table& pens = Sketch_Pens();
    Sketch_Pens_Init();
    Print_Sketch_Params prm{};
    Print_Sketch_Params_Clear(&prm);
    prm.profil = &p;
    prm.fill_pen = pens.plate_fill_pen;
    prm.line_pen = pens.outline_pen;
    prm.line_width = 1;
    prm.scale = 0;
    prm.rotation = 0;
    const auto         profile = [&](FILE* out) { return Print_Profil_Sketch(&prm, out, 0, 1, 0); };
    Plot_Writer_State& state = Plot_State();
    // Entities of a plot file take running ids: that drawing is made anew,
    // and so is an imported section, whose outline is no value of the record.
    const bool   anew = state.plot_file || p.source == PROFIL_IMPORTED;
    const double k = anew ? profile(printout)
                          : Draw_Kept(Kept_Profile(), Profile_Key(Key_Scratch(), p, state, pens),
                                      printout, profile);
    if (!(k > kMin_Scale)) return 0;

    // The lines go over the profile: back to where its block began, and a
    // block of the same box and scale, as deep as its lowest text needs.
    ZOZ_restoreYPosition(printout, 1);
    double w = 0, hh = 0;
    Profil_Outline_Extent(p, &w, &hh);
    const Profil_Sketch_Marks marks = Profil_Sketch_Mark_Places(&prm, 0, 1, 0);
    const auto                welds = [&](FILE* out) {
        Draw_Weld_Block(*group, lines, k, w, hh, marks, out);
        return 0.0;
    };
    if (state.plot_file)
        welds(printout);
    else
        Draw_Kept(Kept_Welds(),
                  Block_Key(Key_Scratch(), *group, lines, k, w, hh, marks, state, pens), printout,
                  welds);
    return k;
}
