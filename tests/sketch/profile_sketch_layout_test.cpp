// The texts of the printout sketches stand clear of each other and of the
// section's outline, and no dimension line runs through the section: the
// input protocol's sketch with its dimensions, axis cross, marks and scale
// caption, and the weld design's sketch in its own block, for every profile
// type, welded and rolled, at the scale the input protocol chooses and at
// 1:5, read back as the viewer draws it (the texts' ink measured with the
// viewer's fonts).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/material_geometry.h"
#include "base/tools.h"
#include "host/viewer/zoz_document.h"
#include "printout/paragraph.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "printout/zoz_capture.h"
#include "profiles/profil.h"
#include "sketch/profile_fixtures.h"
#include "sketch/profile_outline.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "support/grafic_text_boxes.h"

namespace {

// Texts closer than this to each other touch on the paper (cm); an edge
// stands as wide as an all-round weld of 5 mm draws it (0.6 mm).
constexpr double kGap = 0.02;
constexpr double kEdge_Gap = kGap + 0.03;

void Set_Centroid(Profil& p) {
    double X = 0, Y = 0;
    Profil_Outline_Reference(p, 0, 0, &X, &Y);
    Profil_Outline o;
    Build_Profil_Outline(p, Profil_Outline_Legs(p), X, Y, 0, 0, Outline_Corners::Sketch, &o);
    double cx = p.h / 2, cy = p.h / 2;
    if (!o.x.empty())
        Polygon_Properties(static_cast<int>(o.x.size()), o.x.data(), o.y.data(), &cx, &cy, nullptr,
                           nullptr);
    if (p.type == PROFIL_ANGLE) {
        p.z_s = p.h - cx;
        p.y_s = cy - p.b_fo;
    } else {
        p.y_s = -cx;
        p.z_s = cy;
    }
}

struct Case {
    std::string name;
    Profil      p;
};

std::vector<Case> Cases() {
    std::vector<Case> v;
    for (int type = PROFIL_FLAT; type <= PROFIL_TRAPEZ; ++type) {
        Case c{std::string(Profil_Type_Names[type]) + " geschweißt", Sketch_Profil(type)};
        c.p.rolled = 0;
        c.p.r_o = c.p.r_u = c.p.r_2o = c.p.r_2u = 0;
        c.p.a_o = c.p.a_u = 4;
        v.push_back(c);
    }
    for (int type : {PROFIL_I, PROFIL_RHS, PROFIL_TUBE})
        v.push_back({std::string(Profil_Type_Names[type]) + " gewalzt", Sketch_Profil(type)});
    Case wi{"I geschweißt, Untergurt 150", Welded_I(300, 400, 10, 15, 5)};
    wi.p.b_fu = 150;
    v.push_back(wi);
    for (Case& c : v) Set_Centroid(c.p);
    return v;
}

struct Drawn {
    std::vector<Grafic_Text>    texts;
    std::vector<Grafic_Segment> outline;
    std::vector<Grafic_Segment> dimension_lines; // between their end points
};

Drawn Read_Drawn(const std::string& bytes) {
    Zoz_Document doc;
    Zoz_Message  error;
    Drawn        out;
    EXPECT_EQ(Zoz_Read_Document(bytes, doc, error), 0) << error.text;
    for (const Zoz_Block& b : doc.blocks)
        if (const auto* g = std::get_if<Zoz_Grafic>(&b.item)) {
            Grafic_Reader r(*g);
            out.texts = r.Texts();
            out.outline = r.Polygon_Edges(0);
            // A dimension is the group of a turned value (code 10 after a
            // " 13" height); its first line is the dimension line, drawn
            // 0.1 cm beyond either end point.
            for (const Grafic_Segment& l : r.Dimension_Lines()) {
                const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
                if (len < 0.3) continue;
                const double c = (l.x2 - l.x1) / len, n = (l.y2 - l.y1) / len, e = 0.1 + 0.05;
                out.dimension_lines.push_back(
                    {l.x1 + e * c, l.y1 + e * n, l.x2 - e * c, l.y2 - e * n});
            }
        }
    return out;
}

Print_Sketch_Params Params(const Profil& p) {
    Print_Sketch_Params prm;
    Print_Sketch_Params_Clear(&prm);
    prm.fill_pen = Sketch_Pens().plate_fill_pen;
    prm.line_pen = Sketch_Pens().outline_pen;
    prm.profil = &p;
    return prm;
}

// The input protocol's sketch: a block with margins of 0.9 cm and the scale
// caption in its top margin, the section at the scale given (paper cm per
// mm), filled, with its dimensions, and an all-round weld of 5 mm.
Drawn Input_Sketch(const Profil& p, double f) {
    Plot_Reset_State();
    Sketch_Pens_Init();
    Zoz_Capture cap;
    FILE*       file = cap.file();
    double      w = 0, h = 0, X = 0, Y = 0;
    Profil_Outline_Extent(p, &w, &h);
    Profil_Outline_Reference(p, 0, 0, &X, &Y);
    const double d = 1 / f, m = 0.9 * d;
    Plot_Begin_Grafic(file, -m, h + m, w + m, -m, f, f, 0, nullptr);
    Print_Sketch_Params prm = Params(p);
    prm.x_ref = X, prm.y_ref = Y, prm.scale = d;
    prm.line_width = 2;
    Print_Profil_Sketch(&prm, file, kSketch_L_Leg_Numbers, 1, 1);
    Print_Profil_Sketch_Weld_Pass(&prm, file, 5, 0);
    Plot_Printf_Aligned(-d / 2, -d / 2 - 0.4 * d, 2, 3, "Maßstab 1:%.1lf", 0.1 / f);
    Fprintf_If_File(file, " -1\n");
    const std::string bytes = cap.text();
    Plot_Reset_State();
    Sketch_Pens_Reset();
    return Read_Drawn(bytes);
}

// The weld design's sketch: its own block at the scale it chooses.
Drawn Weld_Design_Sketch(const Profil& p) {
    Plot_Reset_State();
    Sketch_Pens_Init();
    Zoz_Capture         cap;
    Print_Sketch_Params prm = Params(p);
    prm.line_width = 1;
    EXPECT_GT(Print_Profil_Sketch(&prm, cap.file(), 0, 1, 0), 0.0);
    const std::string bytes = cap.text();
    Plot_Reset_State();
    Sketch_Pens_Reset();
    return Read_Drawn(bytes);
}

std::string Box_Text(const Grafic_Text& t) {
    char buf[160];
    snprintf(buf, sizeof buf, "\"%s\" [%.2f %.2f .. %.2f %.2f]", t.text.c_str(), t.ink.x0, t.ink.y0,
             t.ink.x1, t.ink.y1);
    return buf;
}

bool Segments_Cross(const Grafic_Segment& a, const Grafic_Segment& b) {
    const auto side = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const double d1 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1);
    const double d2 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double d3 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1);
    const double d4 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

void Expect_Texts_Clear(const Drawn& d) {
    ASSERT_FALSE(d.outline.empty());
    for (size_t i = 0; i < d.texts.size(); ++i) {
        const Grafic_Text& a = d.texts[i];
        if (a.ink.Empty()) continue;
        for (const Grafic_Segment& s : d.outline)
            if (Grafic_Segment_Hits_Box(s, a.ink, kEdge_Gap)) {
                ADD_FAILURE() << Box_Text(a) << " on the outline";
                break;
            }
        for (size_t j = i + 1; j < d.texts.size(); ++j) {
            const Grafic_Text& b = d.texts[j];
            if (b.ink.Empty() || (b.companion && j == i + 1)) continue;
            if (Grafic_Boxes_Overlap(a.ink, b.ink, kGap / 2))
                ADD_FAILURE() << Box_Text(a) << " on " << Box_Text(b);
        }
    }
    for (const Grafic_Segment& l : d.dimension_lines)
        for (const Grafic_Segment& s : d.outline)
            if (Segments_Cross(l, s)) {
                ADD_FAILURE() << "a dimension line through the section at " << l.x1 << " " << l.y1;
                break;
            }
}

TEST(ProfileSketchLayout, TextsStandClearOfEachOtherAndTheSection) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("weld design");
            Expect_Texts_Clear(Weld_Design_Sketch(c.p));
        }
        double w = 0, h = 0;
        Profil_Outline_Extent(c.p, &w, &h);
        const double chosen =
            Choose_Drawing_Scale(w, h, 14.2, (c.p.type == PROFIL_FLAT ? 16.0 : 22.0) - 1.8, 1);
        for (double f : {chosen, 0.1 / 5}) {
            SCOPED_TRACE(f == chosen ? "input protocol, chosen scale" : "input protocol, 1:5");
            Expect_Texts_Clear(Input_Sketch(c.p, f));
        }
    }
}

} // namespace
