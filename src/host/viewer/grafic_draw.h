// Drawing the commands of a graphic block to scale in its box on a page.
#pragma once

#include <string>
#include <vector>

#include "host/viewer/render_context.h"
#include "host/viewer/zoz_document.h"

// Where the block's box stands on the page (cm from the page's top left) and
// the scale (1 but for a block taller than a page).
struct Viewer_Grafic_Place {
    double      left = 0, top = 0;
    double      scale = 1;
    std::string folder; // the document's folder, where named pictures are looked for first
};

// Draws every command of g; texts follow markup unless verbatim. Commands
// that cannot be shown are drawn as placeholders and reported in warnings.
void Viewer_Draw_Grafic(cairo_t* cr, const Viewer_Text& text, const Zoz_Grafic& g,
                        const Viewer_Grafic_Place& place, bool verbatim,
                        std::vector<Zoz_Message>& warnings);

// A mode line of kGrafic_Size_Mode_Min or more is a size value: the block
// stands on kGrafic_Size_Factor × width × height cm² of paper, its sides in
// the ratio of the box's, whatever unit the box is written in (the drawing of
// an imported section writes mm). Smaller modes (-1, the record form's 0 to
// 3) leave the box in paper cm.
constexpr int    kGrafic_Size_Mode_Min = 1000;
constexpr double kGrafic_Size_Factor = 1710;
// Paper cm per unit of the block's box: 1, or from its size value.
double Viewer_Grafic_Unit(const Zoz_Grafic& g);

// The default text height of graphic texts (size class 0), cm.
constexpr double kGrafic_Text_Height = 0.25;
