#include "sketch/sketch_pens.h"

#include "printout/plot_primitives.h"
#include "printout/plot_state.h"

namespace {

Sketch_Pen_Table g_pens{};

bool Pen_Set(unsigned pen) {
    if (pen >= static_cast<unsigned>(kSketch_Pen_Count)) return false;
    const int* c = g_pens.rgb[pen];
    return c[0] >= 0 && c[1] >= 0 && c[2] >= 0;
}

} // namespace

Sketch_Pen_Table& Sketch_Pens() {
    return g_pens;
}

void Sketch_Pens_Init() {
    static const int kDefined[21][3] = {
        {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
        {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
        {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
        {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
        {171, 12, 36}};
    for (int p = 0; p < 21; ++p)
        for (int i = 0; i < 3; ++i) g_pens.rgb[p][i] = kDefined[p][i];
    for (int p = 21; p <= 28; ++p)
        for (int i = 0; i < 3; ++i) g_pens.rgb[p][i] = -1;
    g_pens.outline_pen = 0;
    g_pens.aux_pen = 2;
    g_pens.plate_fill_pen = 5;
    g_pens.weld_pen = 6;
    g_pens.weld_other_pen = 13;
    g_pens.weld_number_pen = 4;
    g_pens.label_pen = 10;
    g_pens.frame_pen = 16;
    g_pens.grey_fill_pen = 15;
    g_pens.light_fill_pen = 17;
    g_pens.import_pen = 1;
    g_pens.import_fill_pattern = 0;
    g_pens.plate_fill_pattern = 34;
    g_pens.frame_fill_pattern = 43;
    g_pens.disc_fill_pattern = 59;
}

void Sketch_Set_Import_Style(int pen, int fill_pattern) {
    g_pens.import_pen = pen;
    g_pens.import_fill_pattern = fill_pattern;
}

int Sketch_Get_Pen_RGB(unsigned pen, int* r, int* g, int* b) {
    if (r) *r = 0;
    if (g) *g = 0;
    if (b) *b = 0;
    if (!Pen_Set(pen)) return 1;
    if (r) *r = g_pens.rgb[pen][0];
    if (g) *g = g_pens.rgb[pen][1];
    if (b) *b = g_pens.rgb[pen][2];
    return 0;
}

void Sketch_Set_Pen_If_Valid(int pen) {
    if (pen >= 0) Sketch_Set_Pen(static_cast<unsigned>(pen));
}

void Sketch_Set_Pen(unsigned pen) {
    if (!Pen_Set(pen)) return;
    Plot_Set_Colour_RGB(g_pens.rgb[pen][0], g_pens.rgb[pen][1], g_pens.rgb[pen][2]);
}

void Sketch_Line(double x1, double y1, double x2, double y2, int pen, int width_code) {
    if (pen < 0 || width_code < 0) return;
    Plot_Open_Group();
    Sketch_Set_Pen_If_Valid(pen);
    Plot_Command(" 4 %d\n", width_code);
    Plot_Line(x1, y1, x2, y2);
    Plot_Close_Group();
}

void Sketch_Circle(double cx, double cy, double radius, int fill_pen, int fill_pattern,
                   int width_code, int line_pen) {
    Plot_Open_Group();
    const double diameter = 2.0 * radius;
    if (fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(fill_pen);
        Plot_Set_Fill_Pattern(fill_pattern);
        Plot_Filled_Circle(cx, cy, diameter);
    }
    if (width_code >= 0) {
        Plot_Command(" 4 %d\n", width_code);
        Sketch_Set_Pen_If_Valid(line_pen);
    }
    Plot_Arc(cx, cy, diameter, 0.0, 360.0);
    Plot_Close_Group();
}

void Sketch_Pens_Reset() {
    g_pens = Sketch_Pen_Table{};
}
