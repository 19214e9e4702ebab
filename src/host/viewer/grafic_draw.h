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

// The default text height of graphic texts (size class 0), cm.
constexpr double kGrafic_Text_Height = 0.25;
