// The connection sketch of the input protocol: read back from the graphic
// block it writes, coordinates checked against positions worked out by hand
// for an IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15) and a Z section, and
// the plot file read back from disk.

#include "design/connection_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/viewer/zoz_render.h"
#include "model/weld_component.h"
#include "position/position_files.h"
#include "printout/paragraph.h"
#include "printout/plot_file.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "sketch/sketch_pens.h"
#include "support/render_check.h"
#include "support/scratch.h"

namespace {

// The IPE 300's clear widths by hand: d_w = h - 2 t_f - 2 r = 248.6 mm,
// c = (b - t_w)/2 - r = 56.45 mm.
constexpr double kIPE_d_w = 248.6;
constexpr double kIPE_c = 56.45;

// The weld pen (pen 6, 30 30 255) and the label pen (pen 10, 30 150 30) in
// the graphic commands.
const char* const kWeld_Colour = "50 30 30 255";
const char* const kLabel_Colour = "50 30 150 30";

struct Drawn_Line {
    double x1, y1, x2, y2; // sheet cm
    int    width;          // the " 4" code in force
};

struct Drawn_Text {
    double      x, y; // sheet cm
    int         align;
    std::string text;
};

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> out;
    size_t                   a = 0;
    for (size_t b = text.find('\n'); b != std::string::npos; a = b + 1, b = text.find('\n', a))
        out.push_back(text.substr(a, b - a));
    return out;
}

std::vector<double> Numbers_After_Code(const std::string& line) {
    std::vector<double> v;
    const char*         p = line.c_str();
    char*               end = nullptr;
    strtod(p, &end); // the code
    for (p = end;; p = end) {
        const double x = strtod(p, &end);
        if (end == p) break;
        v.push_back(x);
    }
    return v;
}

bool Starts(const std::string& s, const char* prefix) {
    return s.compare(0, strlen(prefix), prefix) == 0;
}

// The straight lines drawn in the colour, with their width codes.
std::vector<Drawn_Line> Lines_In_Colour(const std::string& zoz, const std::string& colour) {
    std::vector<Drawn_Line> out;
    std::string             current;
    int                     width = -1;
    for (const std::string& l : Lines_Of(zoz)) {
        if (Starts(l, "50 "))
            current = l;
        else if (Starts(l, " 4 "))
            width = atoi(l.c_str() + 3);
        else if (Starts(l, " 1 ") && current == colour) {
            const std::vector<double> v = Numbers_After_Code(l);
            if (v.size() == 4) out.push_back({v[0], v[1], v[2], v[3], width});
        }
    }
    return out;
}

// The texts of code 10 (turned) or 9 (not turned) written in the colour.
std::vector<Drawn_Text> Texts(const std::string& zoz, const char* code, const std::string& colour) {
    std::vector<Drawn_Text> out;
    std::string             current;
    for (const std::string& l : Lines_Of(zoz)) {
        if (Starts(l, "50 ")) current = l;
        if (!Starts(l, code) || current != colour) continue;
        const size_t open = l.find("«"), close = l.rfind("»");
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::vector<double> v = Numbers_After_Code(l.substr(0, open));
        if (v.size() < 5) continue;
        out.push_back({v[0], v[1], static_cast<int>(v[4]), l.substr(open + 1, close - open - 1)});
    }
    return out;
}

// The rolled IPE 300 with its clear widths.
void IPE_300(Profil* p) {
    Release_Profil(p);
    Init_Profil(p);
    p->source = PROFIL_PARAMETRISED;
    p->type = PROFIL_I;
    p->rolled = 1;
    p->h = 300, p->t_w = 7.1, p->b_fo = p->b_fu = 150, p->t_fo = p->t_fu = 10.7;
    p->r_o = p->r_u = 15;
    p->d_w = kIPE_d_w;
    p->c_o = p->c_u = kIPE_c;
}

class ConnectionSketch : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
        Sketch_Pens_Reset();
        Reset_Position_Files_State();
        Init_Weld_Component(&c_);
        IPE_300(&c_.profil);
        c_.print_control.graphics = 0;
        c_.print_control.scale = 10;
        c_.all_round = 0;
        c_.weld_type = WELD_TYPE_FILLET;
    }
    void TearDown() override {
        Release_Weld_Component(&c_);
        Plot_File_Close();
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
        Sketch_Pens_Reset();
        Reset_Position_Files_State();
    }
    void Weld(int slot, int number, double throat, double length) {
        c_.weld_number[slot - 1] = number;
        c_.weld_throat[slot - 1] = throat;
        c_.weld_length[slot - 1] = length;
    }
    // The eight welds of the I with the lengths of its faces.
    void Eight_Welds() {
        const double b = 150;
        const double length[8] = {b, kIPE_c, kIPE_d_w, b, kIPE_c, kIPE_c, kIPE_d_w, kIPE_c};
        for (int slot = 1; slot <= 8; ++slot) Weld(slot, 10 + slot, 5, length[slot - 1]);
    }
    std::string Draw() {
        Zoz_Capture cap;
        Draw_Connection_Sketch(&c_, cap.file());
        return cap.text();
    }

    Weld_Component c_{};
};

// The box line of the graphic block: x1 x2 y1 y2 in sheet cm.
std::vector<double> Box_Of(const std::string& zoz) {
    const std::vector<std::string> lines = Lines_Of(zoz);
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "-1") return Numbers_After_Code("0 " + lines[i + 1]);
    return {};
}

TEST_F(ConnectionSketch, AutomaticScaleUpToOneThousandthWritesNoLabel) {
    // 300 mm into 22 - 1.8 = 20.2 cm: k = trunc(300 / 20.2 * 100 + 0.999) = 1486
    // (the width asks for 1056 only), f = 100 / 1486 cm per mm; the block
    // reaches the margin 0.9 cm beyond the section.
    const double f = 100.0 / 1486.0;
    for (double s : {0.0, 0.001, -5.0}) {
        SCOPED_TRACE(s);
        c_.print_control.scale = s;
        const std::string zoz = Draw();
        EXPECT_EQ(zoz.find("Maßstab"), std::string::npos);
        EXPECT_EQ(zoz.find("#SHOWGRAFIC"), zoz.rfind("#SHOWGRAFIC"));
        const std::vector<double> box = Box_Of(zoz);
        ASSERT_EQ(box.size(), 4u);
        EXPECT_NEAR(box[0], -0.9, 1e-6);
        EXPECT_NEAR(box[1], 150 * f + 0.9, 1e-6);
        EXPECT_NEAR(box[2], 300 * f + 0.9, 1e-6);
        EXPECT_NEAR(box[3], -0.9, 1e-6);
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
    }
}

TEST_F(ConnectionSketch, FixedScaleTenWritesItsLabelAndDrawsAtOneHundredthCmPerMm) {
    const std::string zoz = Draw();
    ASSERT_EQ(zoz.rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"), zoz.find("#SHOWGRAFIC"));
    // f = 0.1 / 10 = 0.01 cm per mm, d = 100 mm, margin m = 90 mm.
    const std::vector<double> box = Box_Of(zoz);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_NEAR(box[0], -0.9, 1e-6);
    EXPECT_NEAR(box[1], 2.4, 1e-6);
    EXPECT_NEAR(box[2], 3.9, 1e-6);
    EXPECT_NEAR(box[3], -0.9, 1e-6);

    // The label at (-d/2, -d/2 - 0.4 d) = (-50, -90) mm, hanging from the
    // block's top edge into the margin above the plate: top left, 0xC0 + 32 + 1.
    std::vector<Drawn_Text> labels;
    for (const Drawn_Text& t : Texts(zoz, " 9 ", kLabel_Colour))
        if (t.text.rfind("Maßstab", 0) == 0) labels.push_back(t);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Maßstab 1:10.0");
    EXPECT_NEAR(labels[0].x, -0.5, 1e-6);
    EXPECT_NEAR(labels[0].y, -0.9, 1e-6);
    EXPECT_EQ(labels[0].align, 0xC0 + 32 + 1);

    // The plate from (-50, -50) to (200, 350) mm, in the frame pen 72 69 126
    // with pattern 43.
    const size_t plate = zoz.find("\n 24 ");
    ASSERT_NE(plate, std::string::npos);
    const std::vector<double> r =
        Numbers_After_Code(zoz.substr(plate + 1, zoz.find('\n', plate + 1) - plate - 1));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(std::min(r[0], r[2]), -0.5, 1e-6);
    EXPECT_NEAR(std::max(r[0], r[2]), 2.0, 1e-6);
    EXPECT_NEAR(std::min(r[1], r[3]), -0.5, 1e-6);
    EXPECT_NEAR(std::max(r[1], r[3]), 3.5, 1e-6);
    const std::string before = zoz.substr(0, plate);
    EXPECT_NE(before.rfind("50 72 69 126"), std::string::npos);
    EXPECT_NE(before.rfind(" 20  43"), std::string::npos);

    // The block ends, and the printout moves back up by 0.5 cm.
    EXPECT_NE(zoz.find(" -1\n"), std::string::npos);
    EXPECT_NE(zoz.find("#SETYPOS"), std::string::npos);
}

TEST_F(ConnectionSketch, LineWidthCodeIsTheThroatPlusOneHundredthTruncated) {
    struct Case {
        double throat;
        int    code;
    };
    const Case cases[] = {{5.995, 6}, {5.98, 5}, {3.0, 3}, {0.5, 0}, {12.0, 12}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.throat);
        Weld(1, 1, k.throat, 150);
        const std::vector<Drawn_Line> welds = Lines_In_Colour(Draw(), kWeld_Colour);
        ASSERT_EQ(welds.size(), 1u);
        EXPECT_EQ(welds[0].width, k.code);
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
    }
}

TEST_F(ConnectionSketch, SlotsWithoutNumberThroatOrLengthDrawNothing) {
    Weld(1, 1, 0.0, 150);   // a number but no throat
    Weld(2, 2, 5.0, 0.0);   // no length
    Weld(3, 0, 5.0, 248.6); // no position number
    Weld(4, 4, 0.01, 150);  // a throat of 0.01 mm is not above 0.01
    Weld(5, 5, NAN, 50);
    Weld(6, 6, 5.0, INFINITY);
    const std::string zoz = Draw();
    EXPECT_TRUE(Lines_In_Colour(zoz, kWeld_Colour).empty());
    EXPECT_TRUE(Texts(zoz, " 10 ", kWeld_Colour).empty());
}

// The section of the IPE 300 as three rectangles (mm, y downward).
bool In_IPE_Steel(double x, double y) {
    const auto in = [&](double x1, double y1, double x2, double y2) {
        return x > x1 && x < x2 && y > y1 && y < y2;
    };
    return in(0, 0, 150, 10.7) || in(0, 289.3, 150, 300) || in(71.45, 0, 78.55, 300);
}

TEST_F(ConnectionSketch, IWithEightSlotsDrawsEightLinesWithNumbersOutsideTheSteel) {
    Eight_Welds();
    const std::string             zoz = Draw();
    const std::vector<Drawn_Line> welds = Lines_In_Colour(zoz, kWeld_Colour);
    ASSERT_EQ(welds.size(), 8u);
    // By hand, in mm (f = 0.01): outer faces centred on the web axis x = 75;
    // under the top flange from its tip to the root radius, 0 .. 56.45 and
    // 93.55 .. 150; the web faces x = 75 -+ 3.55 from 10.7 + 15 = 25.7 to
    // 274.3; over the bottom flange at y = 300 - 10.7 = 289.3.
    struct Expected {
        double x1, y1, x2, y2;
    };
    const Expected expected[8] = {{0, 0, 150, 0},
                                  {0, 10.7, 56.45, 10.7},
                                  {71.45, 25.7, 71.45, 274.3},
                                  {0, 300, 150, 300},
                                  {0, 289.3, 56.45, 289.3},
                                  {93.55, 10.7, 150, 10.7},
                                  {78.55, 25.7, 78.55, 274.3},
                                  {93.55, 289.3, 150, 289.3}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(welds[i].x1, expected[i].x1 * 0.01, 1e-6);
        EXPECT_NEAR(welds[i].y1, expected[i].y1 * 0.01, 1e-6);
        EXPECT_NEAR(welds[i].x2, expected[i].x2 * 0.01, 1e-6);
        EXPECT_NEAR(welds[i].y2, expected[i].y2 * 0.01, 1e-6);
        EXPECT_EQ(welds[i].width, 5);
    }

    // Every number is written once, and the text it starts lies off the steel:
    // a text aligned at its bottom runs up the paper (to smaller y), at its
    // top down, at its right end to the left, at its left end to the right.
    const std::vector<Drawn_Text> labels = Texts(zoz, " 10 ", kWeld_Colour);
    ASSERT_EQ(labels.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const Drawn_Text& t = labels[i];
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.text, std::to_string(11 + i));
        const double x = t.x / 0.01, y = t.y / 0.01;
        const int    v = t.align & (8 | 16 | 32), h = t.align & 7;
        double       px = x, py = y;
        if (v == 8) py -= 1;
        if (v == 32) py += 1;
        if (h == 4) px -= 1;
        if (h == 1) px += 1;
        EXPECT_FALSE(In_IPE_Steel(px, py)) << px << " " << py;
    }
    // The web numbers stand 0.1 d = 10 mm beside the middle of their lines.
    EXPECT_NEAR(labels[2].x, (71.45 - 10) * 0.01, 1e-6);
    EXPECT_NEAR(labels[2].y, 1.5, 1e-6);
    EXPECT_EQ(labels[2].align, 0xC0 + 16 + 4);
    EXPECT_NEAR(labels[6].x, (78.55 + 10) * 0.01, 1e-6);
    EXPECT_EQ(labels[6].align, 0xC0 + 16 + 1);
    // Flange numbers at the middle of their lines.
    EXPECT_NEAR(labels[0].x, 0.75, 1e-6);
    EXPECT_NEAR(labels[0].y, 0.0, 1e-6);
    EXPECT_EQ(labels[0].align, 0xC0 + 8 + 2);
    EXPECT_NEAR(labels[1].x, 56.45 / 2 * 0.01, 1e-6);
    EXPECT_EQ(labels[1].align, 0xC0 + 32 + 2);
}

TEST_F(ConnectionSketch, SlotsBeyondTheTypesTableAreNotDrawn) {
    // An I has no place for slots 9 .. 12 (the flange tips); a T none for 4, 5, 8.
    for (int slot = 9; slot <= 12; ++slot) Weld(slot, slot, 5, 10);
    EXPECT_TRUE(Lines_In_Colour(Draw(), kWeld_Colour).empty());
    Plot_Reset_State();
    ZOZ_Para_State_Reset();
    c_.profil.type = PROFIL_T;
    for (int slot : {4, 5, 8}) Weld(slot, slot, 5, 50);
    EXPECT_TRUE(Lines_In_Colour(Draw(), kWeld_Colour).empty());
}

TEST_F(ConnectionSketch, ZWeldsUnderAndOverTheFlangesStartAtTheFlangeTips) {
    Profil& p = c_.profil;
    Release_Profil(&p);
    Init_Profil(&p);
    p.type = PROFIL_Z;
    p.rolled = 1;
    p.h = 160, p.t_w = 7, p.b_fo = 130, p.t_fo = 10, p.r_o = 8, p.r_2o = 4;
    p.d_w = 160 - 2 * 8 - 2 * 10;
    p.c_o = p.c_u = (130 - 7) / 2.0 - (4 + 8);
    Weld(2, 2, 4, 40);
    Weld(5, 5, 4, 40);
    Weld(7, 7, 4, 142);
    const std::vector<Drawn_Line> welds = Lines_In_Colour(Draw(), kWeld_Colour);
    ASSERT_EQ(welds.size(), 3u);
    // Under the top flange (y = t_fo = 10) from the toe radius 4 mm inwards;
    // over the bottom flange (y = 150) from b - 4 = 126 mm inwards.
    EXPECT_NEAR(welds[0].x1, 0.04, 1e-6);
    EXPECT_NEAR(welds[0].x2, 0.44, 1e-6);
    EXPECT_NEAR(welds[0].y1, 0.10, 1e-6);
    EXPECT_NEAR(welds[1].x1, 0.86, 1e-6);
    EXPECT_NEAR(welds[1].x2, 1.26, 1e-6);
    EXPECT_NEAR(welds[1].y1, 1.50, 1e-6);
    // The right web face x = 65 + 3.5 from the top edge down by
    // k = h - t_fo - r = 142 mm.
    EXPECT_NEAR(welds[2].x1, 0.685, 1e-6);
    EXPECT_NEAR(welds[2].y1, 0.0, 1e-6);
    EXPECT_NEAR(welds[2].y2, 1.42, 1e-6);
}

TEST_F(ConnectionSketch, AngleWeldsLieOnItsLegsWithNumbersOffTheSteel) {
    // L 150 x 100 x 10, rolled: root radius 12, toe radii 6. The heel at
    // (0, 100): the leg of 150 along x between y = 90 and 100, the leg of
    // 100 along y between x = 0 and 10. Straight faces by hand: inner face of
    // the long leg from 10 + 12 = 22 to 150 - 6 = 144 (w = 122), of the short
    // leg from 6 to 100 - 10 - 12 = 78 (c = 72).
    Profil& p = c_.profil;
    Release_Profil(&p);
    Init_Profil(&p);
    p.type = PROFIL_ANGLE;
    p.rolled = 1;
    p.h = 150, p.t_w = 10, p.b_fo = 100, p.t_fo = 10, p.r_o = 12, p.r_2o = p.r_2u = 6;
    p.d_w = 122;
    p.c_o = p.c_u = 72;
    struct Case {
        int    slot;
        double length;
        double x1, y1, x2, y2; // mm
        int    align;          // of the number
    };
    const Case cases[] = {
        {1, 100, 0, 0, 0, 100, 0xC0 + 16 + 4},     {2, 72, 10, 6, 10, 78, 0xC0 + 16 + 1},
        {3, 150, 0, 100, 150, 100, 0xC0 + 32 + 2}, {7, 122, 22, 90, 144, 90, 0xC0 + 8 + 2},
        {9, 4, 0, 0, 4, 0, 0xC0 + 8 + 2},          {10, 4, 150, 96, 150, 100, 0xC0 + 16 + 1}};
    for (const Case& k : cases) Weld(k.slot, k.slot, 4, k.length);
    const std::string             zoz = Draw();
    const std::vector<Drawn_Line> welds = Lines_In_Colour(zoz, kWeld_Colour);
    const std::vector<Drawn_Text> labels = Texts(zoz, " 10 ", kWeld_Colour);
    ASSERT_EQ(welds.size(), 6u);
    ASSERT_EQ(labels.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.slot);
        EXPECT_NEAR(welds[i].x1, k.x1 * 0.01, 1e-6);
        EXPECT_NEAR(welds[i].y1, k.y1 * 0.01, 1e-6);
        EXPECT_NEAR(welds[i].x2, k.x2 * 0.01, 1e-6);
        EXPECT_NEAR(welds[i].y2, k.y2 * 0.01, 1e-6);
        EXPECT_EQ(labels[i].align, k.align);
    }
}

TEST_F(ConnectionSketch, ChannelWebAtTheLeftFlangesToTheRight) {
    // UPN 200-like channel: h 200, t_w 8.5, b 75, t_f 11.5, r 11.5, toe 6;
    // c = 75 - 8.5 - (6 + 11.5) = 49, the outstand from 8.5 + 11.5 = 20 to 69.
    Profil& p = c_.profil;
    Release_Profil(&p);
    Init_Profil(&p);
    p.type = PROFIL_U;
    p.rolled = 1;
    p.h = 200, p.t_w = 8.5, p.b_fo = 75, p.t_fo = 11.5, p.r_o = 11.5, p.r_2o = 6;
    p.c_o = p.c_u = 49;
    Weld(2, 2, 4, 49);
    Weld(5, 5, 4, 49);
    Weld(7, 7, 4, 100);
    const std::vector<Drawn_Line> welds = Lines_In_Colour(Draw(), kWeld_Colour);
    ASSERT_EQ(welds.size(), 3u);
    EXPECT_NEAR(welds[0].x1, 0.20, 1e-6);
    EXPECT_NEAR(welds[0].x2, 0.69, 1e-6);
    EXPECT_NEAR(welds[0].y1, 0.115, 1e-6);
    EXPECT_NEAR(welds[1].y1, 1.885, 1e-6);
    EXPECT_NEAR(welds[2].x1, 0.085, 1e-6);
    EXPECT_NEAR(welds[2].y1, 0.50, 1e-6);
    EXPECT_NEAR(welds[2].y2, 1.50, 1e-6);
}

TEST_F(ConnectionSketch, AllRoundWeldIsTheOutlineAgainInTheWeldPen) {
    c_.all_round = 1;
    c_.a_w1 = 5.995;
    Weld(1, 1, 3, 150); // single welds are not drawn with an all-round weld
    const std::string             zoz = Draw();
    const std::vector<Drawn_Line> welds = Lines_In_Colour(zoz, kWeld_Colour);
    ASSERT_FALSE(welds.empty());
    for (const Drawn_Line& l : welds) EXPECT_EQ(l.width, 6);
    EXPECT_TRUE(Texts(zoz, " 10 ", kWeld_Colour).empty());

    // Another weld type draws in the other-weld pen (128 64 0).
    Plot_Reset_State();
    ZOZ_Para_State_Reset();
    c_.weld_type = WELD_TYPE_BUTT;
    const std::string other = Draw();
    EXPECT_TRUE(Lines_In_Colour(other, kWeld_Colour).empty());
    EXPECT_FALSE(Lines_In_Colour(other, "50 128 64 0").empty());

    // No throat, no weld.
    Plot_Reset_State();
    ZOZ_Para_State_Reset();
    c_.a_w1 = 0;
    EXPECT_TRUE(Lines_In_Colour(Draw(), "50 128 64 0").empty());
}

TEST_F(ConnectionSketch, TypesWithoutSketchAndTinySectionsWriteNothing) {
    for (int type : {0, 16, 17}) {
        SCOPED_TRACE(type);
        c_.profil.type = type;
        EXPECT_EQ(Draw(), "");
    }
    c_.profil.type = PROFIL_I;
    c_.profil.b_fo = c_.profil.b_fu = 0.99;
    EXPECT_EQ(Draw(), "");
    c_.profil.b_fo = c_.profil.b_fu = NAN;
    EXPECT_EQ(Draw(), "");
    Zoz_Capture cap;
    Draw_Connection_Sketch(nullptr, cap.file());
    EXPECT_EQ(cap.text(), "");
}

std::string Read_All(const std::string& path) {
    std::string s;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char   buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        fclose(f);
    }
    return s;
}

TEST_F(ConnectionSketch, WritesAndClosesThePlotFileWithGraphicsOn) {
    Scratch_Dir dir;
    ASSERT_EQ(Set_Position_Files((dir / "B0001").c_str(), 1, 12), 0);
    snprintf(Position_Header.number, sizeof Position_Header.number, "%s", "12");
    snprintf(Position_Header.title, sizeof Position_Header.title, "%s", "Stütze");
    c_.print_control.graphics = 1;
    Eight_Welds();
    const std::string zoz = Draw();

    EXPECT_EQ(Plot_State().plot_file, nullptr);
    const std::string plot = Read_All(dir / "B00010012.SPF");
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot.rfind("trez-Drafteye (1.0)A\n12: Stütze\n", 0), 0u);
    ASSERT_GE(plot.size(), 6u);
    EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n");
    // Eight weld lines among the entities, and the numbers as texts.
    int entities = 0;
    for (const std::string& l : Lines_Of(plot)) entities += Starts(l, "-line @");
    EXPECT_GE(entities, 8);
    EXPECT_NE(plot.find("    «11»\n"), std::string::npos);
    EXPECT_NE(plot.find("    «18»\n"), std::string::npos);

    // The printout's four set-up lines right after the block header.
    EXPECT_NE(zoz.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
}

TEST_F(ConnectionSketch, GraphicsOffWritesNoPlotFile) {
    Scratch_Dir dir;
    ASSERT_EQ(Set_Position_Files((dir / "B0001").c_str(), 1, 12), 0);
    const std::string zoz = Draw();
    EXPECT_NE(zoz.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    FILE* f = fopen((dir / "B00010012.SPF").c_str(), "rb");
    EXPECT_EQ(f, nullptr);
    if (f) fclose(f);
}

TEST_F(ConnectionSketch, UnopenablePlotFileStillDrawsThePrintoutSketch) {
    Scratch_Dir dir;
    ASSERT_EQ(Set_Position_Files((dir / "fehlt/B0001").c_str(), 1, 12), 0);
    c_.print_control.graphics = 1;
    Eight_Welds();
    const std::string zoz = Draw();
    EXPECT_EQ(Plot_State().plot_file, nullptr);
    EXPECT_EQ(Lines_In_Colour(zoz, kWeld_Colour).size(), 8u);
    EXPECT_NE(zoz.find("\n 24 "), std::string::npos);
    EXPECT_NE(zoz.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    EXPECT_NE(zoz.find(" -1\n"), std::string::npos);
}

// The sketch in a printout that the viewer renders without a warning. With
// EC3_SKETCH_PRINTOUT_DIR set the printout and its page are kept there.
TEST_F(ConnectionSketch, RendersThroughTheViewer) {
    Eight_Welds();
    c_.profil.y_s = -75; // the centroid mark at the middle of the doubly symmetric I
    c_.profil.z_s = 150;
    Zoz_Capture cap;
    ZOZ_Para_Printf(cap.file(), "IPE 300 auf der Stirnplatte, acht Einzelnähte\n");
    Draw_Connection_Sketch(&c_, cap.file());
    ZOZ_Para_Printf(cap.file(), "Rundumnaht, Maßstab automatisch\n");
    ZOZ_Para_End(cap.file());
    c_.all_round = 1;
    c_.a_w1 = 6;
    c_.print_control.scale = 0;
    Draw_Connection_Sketch(&c_, cap.file());
    const std::string zoz = cap.text();

    Expect_Renders_Without_Warnings(zoz, "CONNECTION", "EC3_SKETCH_PRINTOUT_DIR");
}

} // namespace
