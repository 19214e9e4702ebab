#include "weld/weld_group_sketch_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../host/viewer/viewer_test_support.h"
#include "../weld/weld_group_fixture.h"
#include "base/numeric.h"
#include "host/viewer/render_context.h"
#include "host/viewer/zoz_document.h"
#include "host/viewer/zoz_render.h"
#include "printout/plot_state.h"
#include "sketch/sketch_pens.h"
#include "support/grafic_text_boxes.h"
#include "weld/weld_group_design.h"
#include "weld/weld_group_line.h"

namespace {

using namespace weld_group_test;

// Everything written into a printout file.
std::string Read_All(FILE* f) {
    fflush(f);
    rewind(f);
    std::string s;
    char        buf[4096];
    size_t      n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

class WeldGroupSketchPrint : public weld_group_test::Fixture {
protected:
    void SetUp() override { Restart(); }
    // Services, capture and drawing state as new, and an empty printout.
    void Restart() {
        Reset();
        weld_test::Install_Services();
        Install_Capture();
        Plot_Reset_State();
        Weld_Group_Sketch_Service svc = Weld_Default_Group_Sketch_Service();
        Weld_Set_Group_Sketch_Service(&svc);
        if (file_) fclose(file_);
        file_ = tmpfile();
    }
    void TearDown() override {
        if (file_) fclose(file_);
        Reset();
        Plot_Reset_State();
        Sketch_Pens_Reset();
    }
    std::string Design(Weld_Group& g) {
        EXPECT_EQ(Weld_Group_Design(&g, file_, 1, 0, 1, 0), 0);
        return Read_All(file_);
    }
    FILE* file_ = nullptr;
};

// The weld block: the second graphic block of the printout, with its scale
// (mm per cm) from the box, which is the section's width plus 0.4 cm on
// either side.
struct Drawn_Line {
    int    width = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // mm of the section
};
struct Weld_Block {
    bool                     found = false;
    double                   k = 0;
    std::vector<Drawn_Line>  lines; // lines drawn with a width code of 2 and more
    std::vector<std::string> texts;
};

Weld_Block Read_Weld_Block(const std::string& doc, double section_width) {
    Weld_Block b{};
    size_t     at = doc.find("#SHOWGRAFIC");
    if (at == std::string::npos) return b;
    at = doc.find("#SHOWGRAFIC", at + 1);
    if (at == std::string::npos) return b;
    std::istringstream in(doc.substr(at));
    std::string        line;
    for (int i = 0; i < 5 && std::getline(in, line); ++i) {
    }
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (sscanf(line.c_str(), "%lf %lf %lf %lf", &x1, &x2, &y1, &y2) != 4) return b;
    b.k = section_width / (x2 - x1 - 0.8);
    int width = 0;
    while (std::getline(in, line)) {
        if (line == " -1") break;
        int    c = 0;
        double a = 0, bb = 0, cc = 0, d = 0;
        if (sscanf(line.c_str(), " 4 %d", &c) == 1 && line.rfind(" 4 ", 0) == 0) {
            width = c;
        } else if (line.rfind(" 1  ", 0) == 0 &&
                   sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &a, &bb, &cc, &d) == 4) {
            if (width >= 2) b.lines.push_back({width, a * b.k, bb * b.k, cc * b.k, d * b.k});
        } else if (line.find('\xAE') != std::string::npos) {
            const size_t o = line.find('\xAE'), e = line.find('\xAF', o);
            b.texts.push_back(line.substr(o + 1, e - o - 1));
        }
    }
    b.found = true;
    return b;
}

bool Near(double a, double b) {
    return std::fabs(a - b) < 0.05;
}

// A line between the two points, in either direction.
int Count_Lines(const Weld_Block& b, double x1, double y1, double x2, double y2) {
    int n = 0;
    for (const Drawn_Line& l : b.lines)
        if ((Near(l.x1, x1) && Near(l.y1, y1) && Near(l.x2, x2) && Near(l.y2, y2)) ||
            (Near(l.x1, x2) && Near(l.y1, y2) && Near(l.x2, x1) && Near(l.y2, y1)))
            ++n;
    return n;
}

TEST_F(WeldGroupSketchPrint, IPE300AllRoundLinesEndWhereTheFacesEnd) {
    // IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15; the web axis at 75 mm,
    // the drawing's x across from the left flange tip, y down from the top.
    Weld_Group g;
    All_Round(g, Table_I_Section("IPE300", PROFIL_I), 5);
    g.N = 200e3;
    const Weld_Block b = Read_Weld_Block(Design(g), 150);
    ASSERT_TRUE(b.found);
    ASSERT_GT(b.k, 1);
    const double web_l = 75 - 3.55, web_r = 75 + 3.55;     // faces of the web
    const double root_l = web_l - 15, root_r = web_r + 15; // where the root radii end
    struct Seg {
        int    number;
        double x1, y1, x2, y2;
    };
    const Seg want[] = {
        {1, 0, 0, 150, 0},
        {2, root_l, 10.7, 0, 10.7},
        {3, root_r, 10.7, 150, 10.7},
        {4, web_l, 25.7, web_l, 274.3},
        {5, web_r, 25.7, web_r, 274.3},
        {6, root_l, 289.3, 0, 289.3},
        {7, root_r, 289.3, 150, 289.3},
        {8, 0, 300, 150, 300},
        {9, 0, 0, 0, 10.7},
        {10, 150, 0, 150, 10.7},
        {11, 0, 289.3, 0, 300},
        {12, 150, 289.3, 150, 300},
    };
    EXPECT_EQ(b.lines.size(), 12u);
    for (const Seg& s : want) EXPECT_EQ(Count_Lines(b, s.x1, s.y1, s.x2, s.y2), 1) << s.number;
    // a = 5 mm: width code 3 for every weld
    for (const Drawn_Line& l : b.lines) EXPECT_EQ(l.width, 3);
    // the position numbers 1 to 12
    for (int n = 1; n <= 12; ++n)
        EXPECT_NE(std::find(b.texts.begin(), b.texts.end(), std::to_string(n)), b.texts.end()) << n;
    // 150 mm wide at k mm/cm: w = 150/k + 1.2 < 13, so the list stands beside
    // the sketch with tab stops at w + 1.5 and w + 4.
    char tabs[60];
    snprintf(tabs, sizeof tabs, "{tabs 1: %.2f %.2f}", 150 / b.k + 2.7, 150 / b.k + 5.2);
    const std::string out = weld_test::Take();
    EXPECT_NE(out.find(std::string("{store 1 0.00}{restore 1 0.00}") + tabs + "{sety 1 0.20}"),
              std::string::npos)
        << out.substr(0, 300);
}

// ---- What a reader sees: the labels of the sketch and what they must keep clear of ----
//
// Both blocks read back in cm of paper (y downward from the block's top, as
// the blocks run). A text's ink is taken as the viewer sets the blocks'
// texts: digits and capitals 0.25 cm high on their baseline, 0.22 cm a
// character ("M" 0.30); the baseline lies on the point of a text aligned at
// its bottom, 0.12 cm below it for one aligned at its middle and 0.32 cm (the
// font's ascent) for one aligned at its top; small letters reach 0.08 cm
// below the baseline.
struct Ink {
    double      x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;
};
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double half = 0; // half its drawn width, cm
};
struct Disc {
    double x = 0, y = 0, r = 0;
};
struct Block_Box {
    double left = 0, right = 0, top = 0, bottom = 0;
};
struct Sketch_View {
    bool                 found = false;
    Block_Box            profile, welds;
    std::vector<Ink>     profile_texts; // "S", "M", the axis labels
    std::vector<Ink>     profile_ink;   // the same, their ink measured with the viewer's fonts
    std::vector<Ink>     labels;        // the weld block's numbers
    std::vector<Segment> arrows;        // shafts and heads of the axis cross
    std::vector<Segment> weld_lines;    // drawn with a width code of 2 and more
    std::vector<Disc>    dots;          // the end and evaluation points
};

Ink Text_Ink(double x, double y, int align, const std::string& text) {
    double w = 0;
    bool   small = false;
    for (char c : text) {
        w += c == 'M' ? 0.30 : 0.22;
        if (c >= 'a' && c <= 'z') small = true;
    }
    Ink i;
    i.text = text;
    i.x0 = (align & 4) ? x - w : (align & 2) ? x - w / 2 : x;
    i.x1 = i.x0 + w;
    const double base = (align & 8) ? y : (align & 16) ? y + 0.12 : y + 0.32;
    i.y0 = base - 0.25;
    i.y1 = base + (small ? 0.08 : 0.0);
    return i;
}

// The box line of a block: x1 x2 y1 y2 with y1 the bottom (the larger y).
bool Read_Box(std::istringstream& in, Block_Box& b) {
    std::string line;
    for (int i = 0; i < 4 && std::getline(in, line); ++i) {
    }
    if (!std::getline(in, line)) return false;
    return sscanf(line.c_str(), "%lf %lf %lf %lf", &b.left, &b.right, &b.bottom, &b.top) == 4;
}

bool Read_Text(const std::string& line, double* x, double* y, int* align, std::string* text) {
    double x2 = 0, y2 = 0;
    if (line.rfind(" 9 ", 0) != 0 ||
        sscanf(line.c_str(), " 9 %lf %lf %lf %lf %d", x, y, &x2, &y2, align) != 5)
        return false;
    const size_t o = line.find('\xAE'), e = line.find('\xAF', o);
    if (o == std::string::npos || e == std::string::npos) return false;
    *text = line.substr(o + 1, e - o - 1);
    return true;
}

// A polygon's points "n x y x y ..." after its code.
std::vector<double> Polygon(const std::string& line, int code) {
    std::istringstream in(line);
    int                c = 0, n = 0;
    in >> c >> n;
    std::vector<double> v;
    double              a = 0;
    while (c == code && static_cast<int>(v.size()) < 2 * n && in >> a) v.push_back(a);
    return v;
}

Sketch_View Read_Sketch(const std::string& doc) {
    Sketch_View  v;
    const size_t first = doc.find("#SHOWGRAFIC");
    if (first == std::string::npos) return v;
    const size_t second = doc.find("#SHOWGRAFIC", first + 1);
    if (second == std::string::npos) return v;
    // The profile's block: its box, its texts, the arrows of its axis cross
    // (the group that sets the line width 4).
    {
        std::istringstream in(doc.substr(first, second - first));
        if (!Read_Box(in, v.profile)) return v;
        std::string line;
        bool        arrows = false;
        while (std::getline(in, line) && line != " -1") {
            double      x = 0, y = 0;
            int         align = 0;
            std::string text;
            if (line == " 4 4") arrows = true;
            if (line == " 31") arrows = false;
            if (Read_Text(line, &x, &y, &align, &text)) {
                v.profile_texts.push_back(Text_Ink(x, y, align, text));
            } else if (arrows && line.rfind(" 1  ", 0) == 0) {
                Segment s;
                if (sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4) {
                    s.half = 0.0175;
                    v.arrows.push_back(s);
                }
            } else if (arrows && line.rfind(" 18 3 ", 0) == 0) {
                const std::vector<double> p = Polygon(line, 18);
                for (size_t i = 0; p.size() == 6 && i < 3; ++i)
                    v.arrows.push_back(
                        {p[2 * i], p[2 * i + 1], p[(2 * i + 2) % 6], p[(2 * i + 3) % 6], 0.0175});
            }
        }
    }
    {
        Zoz_Document d;
        Zoz_Message  error;
        Zoz_Read_Document(doc.substr(first, second - first), d, error);
        for (const Zoz_Block& b : d.blocks)
            if (const auto* g = std::get_if<Zoz_Grafic>(&b.item)) {
                Grafic_Reader r(*g);
                for (const Grafic_Text& t : r.Texts()) {
                    if (t.ink.Empty()) continue;
                    // Back from the box's top left corner to the block's own coordinates.
                    Ink i;
                    i.text = t.text;
                    i.x0 = t.ink.x0 + g->x1, i.x1 = t.ink.x1 + g->x1;
                    i.y0 = t.ink.y0 + g->y2, i.y1 = t.ink.y1 + g->y2;
                    v.profile_ink.push_back(i);
                }
                break;
            }
    }
    std::istringstream in(doc.substr(second));
    if (!Read_Box(in, v.welds)) return v;
    std::string line;
    int         width = 0;
    while (std::getline(in, line) && line != " -1") {
        double      x = 0, y = 0;
        int         align = 0, c = 0;
        std::string text;
        Segment     s;
        if (line.rfind(" 4 ", 0) == 0 && sscanf(line.c_str(), " 4 %d", &c) == 1) {
            width = c;
        } else if (Read_Text(line, &x, &y, &align, &text)) {
            v.labels.push_back(Text_Ink(x, y, align, text));
        } else if (line.rfind(" 1  ", 0) == 0 &&
                   sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4) {
            // the viewer's widths: class 2 0.25 mm, 3 0.5 mm, 4 0.35 mm, 5 0.6 mm
            s.half = width == 2 ? 0.0125 : width == 3 ? 0.025 : width == 4 ? 0.0175 : 0.03;
            if (width >= 2) v.weld_lines.push_back(s);
        } else if (line.rfind(" 18 32 ", 0) == 0) {
            const std::vector<double> p = Polygon(line, 18);
            double                    x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
            for (size_t i = 0; i + 1 < p.size(); i += 2) {
                x0 = std::min(x0, p[i]);
                x1 = std::max(x1, p[i]);
                y0 = std::min(y0, p[i + 1]);
                y1 = std::max(y1, p[i + 1]);
            }
            v.dots.push_back({(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2});
        }
    }
    v.found = true;
    return v;
}

// Distance between two boxes; 0 when they overlap.
double Apart(const Ink& a, const Ink& b) {
    const double dx = std::max({a.x0 - b.x1, b.x0 - a.x1, 0.0});
    const double dy = std::max({a.y0 - b.y1, b.y0 - a.y1, 0.0});
    return std::hypot(dx, dy);
}
double Apart(const Ink& a, double x, double y) {
    return std::hypot(std::max({a.x0 - x, x - a.x1, 0.0}), std::max({a.y0 - y, y - a.y1, 0.0}));
}
// Distance of a segment's drawn line from a box, by points every 0.002 cm.
double Apart(const Ink& a, const Segment& s) {
    const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    const int    n = std::max(1, static_cast<int>(len / 0.002));
    double       d = 1e9;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        d = std::min(d, Apart(a, s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1)));
    }
    return std::max(0.0, d - s.half);
}

std::string Where(const Ink& a) {
    char buf[80];
    snprintf(buf, sizeof buf, "\"%s\" [%.3f %.3f]-[%.3f %.3f]", a.text.c_str(), a.x0, a.y0, a.x1,
             a.y1);
    return buf;
}

// The ink model measured on the viewer's page: every text's dark pixels lie
// inside its modelled ink (to 0.01 cm: the overshoot of round glyphs and a
// pixel), which is at most 0.1 cm larger on any side (side bearings, the
// small letters' x-height).
TEST(WeldGroupSketchInk, ModelHoldsWhatTheViewerDraws) {
    const struct {
        int         align;
        const char* text;
    } cases[] = {{201, "8"}, {209, "8"}, {226, "8"}, {228, "12"}, {212, "11"},
                 {210, "y"}, {210, "z"}, {209, "S"}, {209, "M"}};
    const int n = static_cast<int>(std::size(cases));
    // One block as the sketches write it, y downward, in the size class the
    // weld block sets; the texts 2 cm apart.
    const auto at = [](int i, double* x, double* y) {
        *x = 2.0 + 2.0 * (i % 4);
        *y = 2.0 + 2.0 * (i / 4);
    };
    std::string zoz = "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 10.000000 0.000000\n"
                      " 7 10\n";
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        at(i, &x, &y);
        char line[100];
        snprintf(line, sizeof line, " 9 %f %f %f %f %d \xAE%s\xAF\n", x, y, x, y, cases[i].align,
                 cases[i].text);
        zoz += line;
    }
    zoz += " -1\n";
    constexpr double         kDpi = 400;
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(zoz, kDpi, pngs, report), 0) << report.error.text;
    ASSERT_EQ(pngs.size(), 1u);
    Png_Page page(pngs[0]);
    ASSERT_TRUE(page.Ok());
    const double px = kDpi / 2.54; // pixels per cm
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(std::string(cases[i].text) + " " + std::to_string(cases[i].align));
        double ax = 0, ay = 0;
        at(i, &ax, &ay);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (int y = static_cast<int>((kArea_Top + ay - 0.9) * px); y < (kArea_Top + ay + 0.9) * px;
             ++y)
            for (int x = static_cast<int>((kArea_Left + ax - 0.9) * px);
                 x < (kArea_Left + ax + 0.9) * px; ++x)
                if (page.Dark(x, y) > 0.5) {
                    x0 = std::min(x0, x / px - kArea_Left);
                    x1 = std::max(x1, (x + 1) / px - kArea_Left);
                    y0 = std::min(y0, y / px - kArea_Top);
                    y1 = std::max(y1, (y + 1) / px - kArea_Top);
                }
        ASSERT_LT(x0, x1);
        const Ink m = Text_Ink(ax, ay, cases[i].align, cases[i].text);
        EXPECT_GE(x0, m.x0 - 0.01);
        EXPECT_LE(x1, m.x1 + 0.01);
        EXPECT_GE(y0, m.y0 - 0.01);
        EXPECT_LE(y1, m.y1 + 0.01);
        EXPECT_LT(std::max({x0 - m.x0, m.x1 - x1, y0 - m.y0, m.y1 - y1}), 0.1);
    }
}

// Every label of the weld block clear of the other labels, the marks and
// texts of the profile sketch, the axis arrows, the dots and the weld lines,
// and the profile sketch's texts clear of the weld lines;
// the weld block over the profile's (same left and top edge), its height
// holding every text of both blocks, below the text above it.
void Expect_Labels_Clear(const Sketch_View& v) {
    ASSERT_TRUE(v.found);
    constexpr double kApart = 0.02; // cm: visibly apart
    EXPECT_NEAR(v.welds.left, v.profile.left, 1e-6);
    EXPECT_NEAR(v.welds.top, v.profile.top, 1e-6);
    EXPECT_GE(v.welds.bottom, v.profile.bottom - 1e-6);
    std::vector<Ink> all = v.labels;
    all.insert(all.end(), v.profile_texts.begin(), v.profile_texts.end());
    for (const Ink& a : all) {
        EXPECT_GE(a.y0, v.welds.top - 1e-6) << Where(a) << " above the block";
        EXPECT_LE(a.y1, v.welds.bottom - 0.05) << Where(a) << " below the block";
    }
    for (size_t i = 0; i < v.labels.size(); ++i) {
        const Ink& a = v.labels[i];
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GT(Apart(a, all[j]), kApart) << Where(a) << " on " << Where(all[j]);
        for (const Segment& s : v.arrows)
            EXPECT_GT(Apart(a, s), kApart) << Where(a) << " on an arrow";
        for (const Disc& d : v.dots)
            EXPECT_GT(Apart(a, d.x, d.y) - d.r, kApart) << Where(a) << " on a dot";
        for (const Segment& s : v.weld_lines)
            EXPECT_GT(Apart(a, s), kApart) << Where(a) << " on a weld line";
    }
    // The profile sketch's own texts, their ink as the viewer draws it ("S"
    // of a flat bar beside its weld lines, not on them).
    for (const Ink& a : v.profile_ink)
        for (const Segment& s : v.weld_lines)
            EXPECT_GT(Apart(a, s), kApart) << Where(a) << " on a weld line";
}

// A rolled channel (type 12) of the profile table; its centroid from the
// section values or, where those are not computed, e_y (mm) from the back.
Profil Table_Channel(const char* name, double e_y) {
    double d[5] = {};
    if (!Table_Dimensions(name, d)) return Profil{};
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_U;
    p.rolled = 1;
    p.h = d[0];
    p.b_fo = p.b_fu = d[1];
    p.t_w = d[2];
    p.t_fo = p.t_fu = d[3];
    p.r_o = p.r_u = d[4];
    S235(p.grade);
    Compute(p);
    if (!Profil_Value_Known(p.y_s)) p.y_s = -e_y;
    if (!Profil_Value_Known(p.z_s)) p.z_s = p.h / 2;
    return p;
}

Profil Round_Bar(double d) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ROUND;
    p.h = d;
    S235(p.grade);
    Compute(p);
    return p;
}

struct Label_Case {
    const char* name;
    Profil (*profil)();
    double N, My, Mz, Vy, Vz; // N, Nmm
    size_t welds;             // numbers in the sketch
};
const Label_Case kLabel_Cases[] = {
    {"IPE 300 all round", [] { return Table_I_Section("IPE300", PROFIL_I); }, -200e3, 60e6, 0, 0,
     80e3, 12},
    {"HE 200 B all round", [] { return Table_I_Section("HE200B", PROFIL_H); }, 100e3, 20e6, 5e6,
     10e3, 40e3, 12},
    // UPN 200: the catalogue's centroid lies 20.1 mm from the back of the web.
    {"UPN 200", [] { return Table_Channel("UPN200", 20.1); }, 100e3, 10e6, 0, 0, 30e3, 8},
    {"L 100 x 50 x 8", [] { return Angle(100, 50, 8, 8, 4); }, 50e3, 0, 0, 0, 0, 6},
    {"L 80 x 80 x 8", [] { return Angle(80, 80, 8, 10, 5); }, 50e3, 2e6, 0, 0, 10e3, 6},
    {"flat bar 200 x 20", [] { return Flat_Bar(200, 20); }, 50e3, 5e6, 0, 0, 20e3, 4},
};

TEST_F(WeldGroupSketchPrint, LabelsStandClearOfEachOtherTheArrowsAndTheTextAround) {
    for (const Label_Case& c : kLabel_Cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Weld_Group g;
        All_Round(g, c.profil(), 5);
        g.N = c.N;
        g.My = c.My;
        g.Mz = c.Mz;
        g.Vy = c.Vy;
        g.Vz = c.Vz;
        const Sketch_View v = Read_Sketch(Design(g));
        EXPECT_EQ(v.labels.size(), c.welds);
        EXPECT_FALSE(v.profile_texts.empty()); // "S", "y", "z"
        Expect_Labels_Clear(v);
    }
}

// The evaluation points of a round section laid out as the stresses lay
// them, two at +-r across the bending moment's axis and two at +-r along the
// shear force (angles of those directions in degrees, y to z), or all four
// at the centre.
struct Round_Case {
    const char* name;
    bool        tube;
    double      bending, shear; // degrees; below -360: none
    bool        eight;          // eight points at 45 degree steps instead
};
const Round_Case kRound_Cases[] = {
    {"tube, bending and shear across", true, 90, 0, false},
    {"tube, the pairs together", true, 90, 90, false},
    {"tube, skew", true, 30, 120, false},
    {"tube, all four at the centre", true, -999, -999, false},
    {"tube, eight points", true, 0, 0, true},
    {"round bar, bending and shear across", false, 90, 0, false},
    {"round bar, skew", false, 60, 150, false},
};

TEST_F(WeldGroupSketchPrint, RoundPointNumbersStandClear) {
    for (const Round_Case& c : kRound_Cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Weld_Group g;
        All_Round(g, c.tube ? Tube(200, 8) : Round_Bar(60), 4);
        const double    r = g.profil.h / 2;
        Weld_Group_Line lines[kWeld_Group_Slots]{};
        lines[0].number = lines[0].shown = 1;
        lines[0].circle = 1;
        lines[0].a = 4;
        lines[0].l = 3.14159 * g.profil.h;
        const auto at = [&](int k, double deg) {
            const double t = deg * 3.141592653589793 / 180;
            lines[0].points[k] = {r * std::cos(t), g.profil.z_s + r * std::sin(t)};
        };
        if (c.eight) {
            for (int k = 0; k < 8; ++k) at(k, 45.0 * k);
        } else if (c.bending < -360) {
            for (int k = 0; k < 4; ++k) lines[0].points[k] = {0, g.profil.z_s};
        } else {
            at(0, c.bending);
            at(1, c.bending + 180);
            at(2, c.shear);
            at(3, c.shear + 180);
        }
        ASSERT_GT(Print_Weld_Group_Sketch(&g, lines, file_), 1);
        const Sketch_View v = Read_Sketch(Read_All(file_));
        EXPECT_EQ(v.labels.size(), c.eight ? 8u : 4u);
        Expect_Labels_Clear(v);
    }
}

TEST(WeldGroupSketchWidth, GrowsWithTheThroatFromTwoToFive) {
    const struct {
        double a;
        int    code;
    } cases[] = {{0, 2}, {2, 2}, {3, 2}, {3.5, 3}, {6, 3}, {7, 4}, {9, 4}, {9.5, 5}, {30, 5}};
    for (const auto& c : cases) EXPECT_EQ(Weld_Group_Sketch_Width_Code(c.a), c.code) << c.a;
}

TEST(WeldGroupSketchPoint, AngleIsTurnedByAQuarter) {
    // L 100 x 50: the 100 mm leg (y_p 0 .. t_w) lies along the bottom, the
    // 50 mm leg (z_p h - t .. h) stands upright at the left.
    Profil p = Angle(100, 50, 8, 8, 4);
    p.y_s = -12; // any centroid: y = -(y_s + y_p)
    const struct {
        double y_p, z_p, x, y;
    } cases[] = {{0, 0, 100, 50}, {0, 100, 0, 50}, {50, 100, 0, 0}, {8, 40, 60, 42}};
    for (const auto& c : cases) {
        double x = 0, y = 0;
        Weld_Group_Sketch_Point(p, -(p.y_s + c.y_p), c.z_p, &x, &y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    // not turned: (y_p, z_p)
    Profil i = Plain(PROFIL_I, 300, 150, 7.1, 10.7);
    double x = 0, y = 0;
    Weld_Group_Sketch_Point(i, -(i.y_s + 20), 30, &x, &y);
    EXPECT_NEAR(x, 20, 1e-9);
    EXPECT_NEAR(y, 30, 1e-9);
}

TEST_F(WeldGroupSketchPrint, AngleWeldsLieOnTheTurnedLegs) {
    Weld_Group g;
    All_Round(g, Angle(100, 50, 8, 8, 4), 4);
    g.N = 50e3;
    const Weld_Block b = Read_Weld_Block(Design(g), 100);
    ASSERT_TRUE(b.found);
    // position 1, the back of the long leg (y_p 0, z_p 0 .. 100): the bottom edge
    EXPECT_EQ(Count_Lines(b, 0, 50, 100, 50), 1);
    // position 4, the bottom face of the short leg (z_p 100, y_p 0 .. 50): the left edge
    EXPECT_EQ(Count_Lines(b, 0, 0, 0, 50), 1);
}

TEST_F(WeldGroupSketchPrint, TubeIsACircleWithItsNumberedPoints) {
    Weld_Group g;
    All_Round(g, Tube(200, 8), 4);
    g.N = 100e3;
    g.My = 20e6;
    g.Vz = 50e3;
    const std::string doc = Design(g);
    const Weld_Block  b = Read_Weld_Block(doc, 200);
    ASSERT_TRUE(b.found);
    // the circle (width code 2) of radius h/2 = 100 about the centre (100, 100)
    int on_circle = 0;
    for (const Drawn_Line& l : b.lines) {
        EXPECT_EQ(l.width, 2);
        if (std::fabs(std::hypot(l.x1 - 100, l.y1 - 100) - 100) < 0.05) ++on_circle;
    }
    EXPECT_GE(on_circle, 32);
    // The evaluation points the stresses are checked at, numbered: M_y alone
    // puts 0 and 1 at +-r along z (the bottom and the top of the circle),
    // V_z alone 2 and 3 at +-r along y; x = -(y + y_s) = 100 - y.
    std::string numbers;
    for (const std::string& t : b.texts) numbers += t;
    EXPECT_EQ(numbers, "0123");
    const Sketch_View v = Read_Sketch(doc);
    const double      want[4][2] = {{100, 200}, {100, 0}, {0, 100}, {200, 100}};
    ASSERT_EQ(v.dots.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(v.dots[k].x * b.k, want[k][0], 0.05) << k;
        EXPECT_NEAR(v.dots[k].y * b.k, want[k][1], 0.05) << k;
    }
}

TEST_F(WeldGroupSketchPrint, TubePointsAreNumberedBesideTheirDots) {
    // Eight points round the circle of a 200 mm tube at 45 degree steps; the
    // centroid at (100, 100) of the drawing.
    Weld_Group g;
    All_Round(g, Tube(200, 8), 4);
    Weld_Group_Line lines[kWeld_Group_Slots]{};
    lines[0].number = lines[0].shown = 1;
    lines[0].circle = 1;
    lines[0].a = 4;
    lines[0].l = 628.3;
    for (int k = 0; k < 8; ++k) {
        const double t = k * 3.141592653589793 / 4;
        lines[0].points[k] = {100 * std::cos(t), g.profil.z_s + 100 * std::sin(t)};
    }
    ASSERT_GT(Print_Weld_Group_Sketch(&g, lines, file_), 1);
    const std::string doc = Read_All(file_);
    const Weld_Block  b = Read_Weld_Block(doc, 200);
    ASSERT_TRUE(b.found);
    std::string numbers;
    for (const std::string& t : b.texts) numbers += t;
    EXPECT_EQ(numbers, "01234567");
    // 0 has y = +100, so x = y_p = -(y + y_s) = 0, left of the centroid: the
    // number right-aligned left of its dot (operand 212); 4 right of it,
    // left-aligned (209); 2 below, centred under it (226); 6 above (202).
    const std::string block = doc.substr(doc.find("#SHOWGRAFIC", doc.find("#SHOWGRAFIC") + 1));
    const auto        operand = [&block](char number) {
        const std::string label = std::string(" \xAE") + number + "\xAF";
        const size_t      at = block.find(label);
        return at == std::string::npos || at < 3 ? std::string() : block.substr(at - 3, 3);
    };
    EXPECT_EQ(operand('0'), "212");
    EXPECT_EQ(operand('4'), "209");
    EXPECT_EQ(operand('2'), "226");
    EXPECT_EQ(operand('6'), "202");
}

TEST_F(WeldGroupSketchPrint, WideSectionHasTheListBelowTheSketch) {
    // 1000 mm wide, 100 mm high: the sketch fills the sheet's width, w >= 13.
    Weld_Group g;
    All_Round(g, Plain(PROFIL_I, 100, 1000, 10, 10), 4);
    g.all_round = 0;
    g.N = 100e3;
    const Weld_Block b = Read_Weld_Block(Design(g), 1000);
    ASSERT_TRUE(b.found);
    EXPECT_GE(1000 / b.k + 1.2, 13);
    const std::string out = weld_test::Take();
    EXPECT_NE(out.find("{store 1 0.00}{sety 1 -0.70}{tabs 1: 1.90 4.40}{sety 1 0.50}"),
              std::string::npos)
        << out.substr(0, 300);
}

} // namespace

// The weld block is drawn once and written again while nothing it reads
// changes: the same sketch twice gives the same bytes and leaves the same
// drawing state; a point moved draws anew, and the first sketch after it is
// again what it was. With a plot file open every drawing is made anew.
TEST_F(WeldGroupSketchPrint, SameSketchAgainSameBytesAndState) {
    Weld_Group g;
    All_Round(g, Tube(200, 8), 4);
    Weld_Group_Line lines[kWeld_Group_Slots]{};
    lines[0].number = lines[0].shown = 1;
    lines[0].circle = 1;
    lines[0].a = 4;
    lines[0].l = 3.14159 * g.profil.h;
    for (int k = 0; k < 4; ++k) lines[0].points[k] = {100.0 * (k % 2 ? 1 : -1), g.profil.z_s};
    auto draw = [&](Plot_Writer_State* after) {
        Restart();
        EXPECT_GT(Print_Weld_Group_Sketch(&g, lines, file_), 1);
        if (after) *after = Plot_State();
        return Read_All(file_);
    };
    Plot_Writer_State s1, s2;
    const std::string first = draw(&s1);
    const std::string again = draw(&s2);
    EXPECT_TRUE(again == first);
    EXPECT_EQ(s2.colour_mode, s1.colour_mode);
    EXPECT_EQ(s2.fill_rgb[0], s1.fill_rgb[0]);
    EXPECT_EQ(s2.fill_rgb[1], s1.fill_rgb[1]);
    EXPECT_EQ(s2.fill_rgb[2], s1.fill_rgb[2]);
    EXPECT_EQ(s2.x_scale, s1.x_scale);
    EXPECT_EQ(s2.xmax, s1.xmax);
    EXPECT_EQ(s2.target, file_);

    lines[0].points[0].y = 50; // a point moved
    const std::string other = draw(nullptr);
    EXPECT_TRUE(other != first);
    EXPECT_NE(other.find("#SHOWGRAFIC"), std::string::npos);
    lines[0].points[0].y = -100;
    EXPECT_TRUE(draw(nullptr) == first);

    // Into a plot file as well: ids run on, the printout's bytes stay.
    Restart();
    FILE* plot = tmpfile();
    ASSERT_NE(plot, nullptr);
    Plot_State().plot_file = plot;
    EXPECT_GT(Print_Weld_Group_Sketch(&g, lines, file_), 1);
    EXPECT_TRUE(Read_All(file_) == first);
    EXPECT_GT(Plot_State().next_point_id, 1);
    Plot_State().plot_file = nullptr;
    fclose(plot);
}

TEST_F(WeldGroupSketchPrint, EveryProfileInTurnGetsItsOwnSketch) {
    // With a plot file open the chapter's sketch is drawn anew; without one
    // the blocks of the chapter before are written again while nothing they
    // were drawn from changed. Both give the same bytes for each profile in
    // turn, also when the profile differs from the one before in a single
    // dimension or in its centroid.
    const Profil ipe = Table_I_Section("IPE300", PROFIL_I);
    Profil       thin_web = ipe;
    thin_web.t_w = 6;
    Profil moved_centroid = ipe;
    moved_centroid.z_s += 20;
    const struct {
        const char* what;
        Profil      p;
    } cases[] = {
        {"IPE 300", ipe},
        {"HE 200 A", Table_I_Section("HE200A", PROFIL_H)},
        {"IPE 300 again", ipe},
        {"thinner web", thin_web},
        {"centroid moved", moved_centroid},
        {"tube", Tube(200, 8)},
        {"flat bar", Flat_Bar(100, 20)},
        {"IPE 300 at last", ipe},
    };
    auto chapter = [&](const Profil& p, bool plot_file) {
        Restart();
        FILE* plot = plot_file ? tmpfile() : nullptr;
        Plot_State().plot_file = plot;
        Weld_Group g;
        All_Round(g, p, 5);
        g.N = 200e3;
        const std::string doc = Design(g);
        Plot_State().plot_file = nullptr;
        if (plot) fclose(plot);
        return doc;
    };
    std::string before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string anew = chapter(c.p, true);
        ASSERT_NE(anew.find("#SHOWGRAFIC"), std::string::npos);
        EXPECT_TRUE(chapter(c.p, false) == anew);
        EXPECT_TRUE(chapter(c.p, false) == anew);
        EXPECT_TRUE(anew != before);
        before = anew;
    }
}
