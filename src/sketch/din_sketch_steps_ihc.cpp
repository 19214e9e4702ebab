// Section steps of the DIN connection sketch for the I-section, the
// rectangular hollow section and the channel: plain sections with square
// corners, rolled ones with root fillets as chords (30° or through the 45°
// point), sloped flanges of the narrow-flange I (12 %) and of the rolled
// channel (8 % up to 301 mm height, then 5 %).
#include "sketch/din_sketch_frame.h"
#include "sketch/din_sketch_polygons.h"
#include "sketch/polygon_offset.h"

namespace {

// The polygon of the frame's outline.
void Outline_Polygon(const Din_Sketch_Frame& f) {
    Din_Write_Polygon(f.file, f.points, f.x, f.y);
}

// " 21 0", "20 58", "20 44" and the outline moved outward by 2 mm.
void All_Round_Band(const Din_Sketch_Frame& f) {
    if (!f.file) return;
    double bx[kDin_Max_Points], by[kDin_Max_Points];
    polyverg_d(f.points, f.x, f.y, -2, bx, by);
    fputs(" 21 0\n20 58\n20 44\n", f.file);
    Din_Write_Polygon(f.file, f.points, bx, by);
}

// ---- I-section ----

void I_Section(Din_Sketch_Frame& f) {
    const double     h = f.h, b = f.dims->b, tf = f.dims->t_f, tw = f.dims->t_w, r = f.dims->r;
    const double     p = f.clear_a, q = f.clear_b;
    Din_Sketch_Data* k = f.data;
    k->line_count = 8;
    double y2n = 0, x2n = 0, x3n = 0; // label places of the narrow-flange I
    if (f.from_table == 0) {
        f.variant = DIN_VARIANT_I_PLAIN;
        f.count = 12;
        const double pts[12][2] = {{-b / 2, 0},      {-b / 2, tf}, {-tw / 2, tf}, {-tw / 2, h - tf},
                                   {-b / 2, h - tf}, {-b / 2, h},  {b / 2, h},    {b / 2, h - tf},
                                   {tw / 2, h - tf}, {tw / 2, tf}, {b / 2, tf},   {b / 2, 0}};
        for (int i = 0; i < 12; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Set_Second(k, 1, 11, 0), Din_Set_Second(k, 2, 1, 2), Din_Set_Second(k, 3, 9, 10);
        Din_Set_First(k, 4, 2, 3), Din_Set_First(k, 5, 8, 9), Din_Set_Second(k, 6, 3, 4);
        Din_Set_Second(k, 7, 7, 8), Din_Set_Second(k, 8, 5, 6);
        Din_Set_Weld_Line(k, 2, -tw / 2, tf, -b / 2, tf);
        Din_Set_Weld_Line(k, 3, b / 2, tf, tw / 2, tf);
        Din_Set_Weld_Line(k, 4, -tw / 2, tf, -tw / 2, h - tf);
        Din_Set_Weld_Line(k, 5, tw / 2, tf, tw / 2, h - tf);
        Din_Set_Weld_Line(k, 6, -tw / 2, h - tf, -b / 2, h - tf);
        Din_Set_Weld_Line(k, 7, b / 2, h - tf, tw / 2, h - tf);
    } else if (f.narrow == 1) {
        f.variant = DIN_VARIANT_I_NARROW;
        f.count = 42;
        const double yt = tf - 0.03 * b, yb = h - tf + 0.03 * b;
        const double pts[21][2] = {{-b / 2, 0},
                                   {-b / 2, yt - 0.88 * p},
                                   {-b / 2 + 0.13398 * p, yt - 0.38 * p},
                                   {-b / 2 + p / 2, yt - 0.01397 * p},
                                   {-b / 2 + p, yt + 0.12 * p},
                                   {-b / 4, tf},
                                   {-tw / 2 - r, q - r},
                                   {-tw / 2 - r / 2, q - 0.86602 * r},
                                   {-tw / 2 - 0.13397 * r, q - r / 2},
                                   {-tw / 2, q},
                                   {-tw / 2, h / 2},
                                   {-tw / 2, h - q},
                                   {-tw / 2 - 0.13397 * r, h - q + r / 2},
                                   {-tw / 2 - r / 2, h - q + 0.86602 * r},
                                   {-tw / 2 - r, h - q + r},
                                   {-b / 4, h - tf},
                                   {-b / 2 + p, yb - 0.12 * p},
                                   {-b / 2 + p / 2, yb + 0.01397 * p},
                                   {-b / 2 + 0.13398 * p, yb + 0.38 * p},
                                   {-b / 2, yb + 0.88 * p},
                                   {-b / 2, h}};
        for (int i = 0; i < 21; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Frame_Mirror(f, 42);
        f.x[39] = b / 2 - 0.13397 * p, f.x[23] = b / 2 - 0.13397 * p;
        Din_Set_Second(k, 1, 41, 0), Din_Set_Second(k, 2, 4, 6), Din_Set_Second(k, 3, 35, 37);
        Din_Set_First(k, 4, 9, 11), Din_Set_First(k, 5, 30, 32), Din_Set_Second(k, 6, 14, 16);
        Din_Set_Second(k, 7, 25, 27), Din_Set_Second(k, 8, 20, 21);
        Din_Set_Weld_Line(k, 2, -tw / 2 - r, q - r, -b / 2 + p, yt + 0.12 * p);
        Din_Set_Weld_Line(k, 3, b / 2 - p, yt + 0.12 * p, tw / 2 + r, q - r);
        Din_Set_Weld_Line(k, 4, -tw / 2, q, -tw / 2, h - q);
        Din_Set_Weld_Line(k, 5, tw / 2, q, tw / 2, h - q);
        Din_Set_Weld_Line(k, 6, -tw / 2 - r, h - q + r, -b / 2 + p, yb - 0.12 * p);
        Din_Set_Weld_Line(k, 7, b / 2 - p, yb - 0.12 * p, tw / 2 + r, h - q + r);
        y2n = q / 2 - r / 2 + 0.833333 * tf - 0.015 * b + 0.06 * p;
        x2n = -b / 4 - tw / 4 - r / 2 + p / 2, x3n = b / 4 + tw / 4 + r / 2 - p / 2;
    } else {
        f.variant = DIN_VARIANT_I_ROLLED;
        f.count = 20;
        const double c = 0.293 * r;
        const double pts[10][2] = {{-b / 2, 0},
                                   {-b / 2, tf},
                                   {-tw / 2 - r, tf},
                                   {-tw / 2 - c, tf + c},
                                   {-tw / 2, tf + r},
                                   {-tw / 2, h - tf - r},
                                   {-tw / 2 - c, h - tf - c},
                                   {-tw / 2 - r, h - tf},
                                   {-b / 2, h - tf},
                                   {-b / 2, h}};
        for (int i = 0; i < 10; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Frame_Mirror(f, 20);
        Din_Set_Second(k, 1, 19, 0), Din_Set_Second(k, 2, 1, 2), Din_Set_Second(k, 3, 17, 18);
        Din_Set_First(k, 4, 4, 5), Din_Set_First(k, 5, 14, 15), Din_Set_Second(k, 6, 7, 8);
        Din_Set_Second(k, 7, 11, 12), Din_Set_Second(k, 8, 9, 10);
        Din_Set_Weld_Line(k, 2, -tw / 2 - r, tf, -b / 2, tf);
        Din_Set_Weld_Line(k, 3, b / 2, tf, tw / 2 + r, tf);
        Din_Set_Weld_Line(k, 4, -tw / 2, tf + r, -tw / 2, h - tf - r);
        Din_Set_Weld_Line(k, 5, tw / 2, tf + r, tw / 2, h - tf - r);
        Din_Set_Weld_Line(k, 6, -tw / 2 - r, h - tf, -b / 2, h - tf);
        Din_Set_Weld_Line(k, 7, b / 2, h - tf, tw / 2 + r, h - tf);
    }
    Din_Set_Weld_Line(k, 1, b / 2, 0, -b / 2, 0);
    Din_Set_Weld_Line(k, 8, b / 2, h, -b / 2, h);
    f.points = f.count;
    if (!f.file) return;
    FILE* out = f.file;
    fputs("20 42\n", out);
    if (f.all_round == 1) {
        All_Round_Band(f);
        fputs(" 21 1\n20 42\n", out);
        Outline_Polygon(f);
        fputs("20 0\n7 1\n", out);
        fprintf(out, "49 %lf %lf 1.2 0.2 180 0 1 «aw»\n", 0.0, -tf / 3);
        return;
    }
    if (f.variant == DIN_VARIANT_I_NARROW) {
        fputs(" 21 1\n20 42\n", out);
        Outline_Polygon(f);
        fputs("20 0\n7 1\n", out);
        const double  yt = tf - 0.03 * b + 0.12 * p, yb = h - tf + 0.03 * b - 0.12 * p;
        const double* l = f.l;
        Plot_Weld_Band(out, 1.11 * l[1], -1, -b / 2, b / 2, 0, 0, -tf / 3, -tf / 2);
        Plot_Weld_Band(out, l[2], -1, -b / 2 + p, -tw / 2 - r, yt, q - r, tf / 3, tf / 12);
        Plot_Weld_Band(out, l[3], -1, tw / 2 + r, b / 2 - p, q - r, yt, tf / 3, tf / 12);
        Plot_Weld_Band(out, 1.11 * l[4], -2, -tw / 2, -tw / 2, q, h - q, -tf / 3, -tf / 2);
        Plot_Weld_Band(out, 1.11 * l[5], -2, tw / 2, tw / 2, q, h - q, tf / 3, tf / 6);
        Plot_Weld_Band(out, l[6], -1, -b / 2 + p, -tw / 2 - r, yb, h - q + r, -tf / 3,
                       -0.366667 * tf);
        Plot_Weld_Band(out, l[7], -1, tw / 2 + r, b / 2 - p, h - q + r, yb, -tf / 3,
                       -0.366667 * tf);
        Plot_Weld_Band(out, 1.11 * l[8], -1, -b / 2, b / 2, h, h, tf / 3, tf / 6);
    } else {
        // The plain I is drawn with root fillets too; only its export is square.
        Plot_I_Section_Outline(out, -b / 2, -tw / 2 - r, -tw / 2, tw / 2, tw / 2 + r, b / 2, 0, tf,
                               tf + r, h - tf - r, h - tf, h, 0.707 * r, 0, 1);
        fputs("7 1\n", out);
        Plot_I_Section_Welds(out, -b / 2, -tw / 2 - r, -tw / 2, tw / 2, tw / 2 + r, b / 2, 0, tf,
                             tf + r, h - tf - r, h - tf, h, tf / 3, tf / 3);
    }
    const double rr = f.variant == DIN_VARIANT_I_ROLLED ? r / 2 : 0;
    double       lx[9], ly[9];
    lx[1] = 0, ly[1] = -tf / 3;
    lx[2] = -b / 4 - tw / 4 - rr, ly[2] = 4 * tf / 3;
    lx[3] = b / 4 + tw / 4 + rr, ly[3] = 4 * tf / 3;
    lx[4] = -tw / 2 - tf / 3, ly[4] = h / 2;
    lx[5] = tw / 2 + tf / 3, ly[5] = h / 2;
    lx[6] = lx[2], ly[6] = h - 4 * tf / 3;
    lx[7] = lx[3], ly[7] = h - 4 * tf / 3;
    lx[8] = 0, ly[8] = h + tf / 3;
    if (f.variant == DIN_VARIANT_I_NARROW) {
        lx[2] = lx[6] = x2n, lx[3] = lx[7] = x3n;
        ly[2] = ly[3] = y2n, ly[6] = ly[7] = h - y2n;
    }
    static const char* const kAngle[9] = {"", "180", "-45", "45", "-90", "90", "225", "135", "0"};
    static const char* const kText[9] = {"",    "aw1", "aw2", "aw3", "aw4",
                                         "aw5", "aw6", "aw7", "aw8"};
    for (int i = 1; i <= 8; ++i)
        if (Din_Frame_Weld_Present(f, i)) Din_Write_Label(out, kAngle[i], lx[i], ly[i], kText[i]);
}

// ---- Rectangular hollow section ----

void Hollow_Section(Din_Sketch_Frame& f) {
    const double     h = f.h, b = f.dims->b, tf = f.dims->t_f, tw = f.dims->t_w;
    Din_Sketch_Data* k = f.data;
    k->line_count = 4;
    if (f.from_table == 0) {
        f.variant = DIN_VARIANT_RHS_PLAIN;
        f.count = 4;
        Din_Frame_Put(f, 0, -b / 2, 0), Din_Frame_Put(f, 1, -b / 2, h),
            Din_Frame_Put(f, 2, b / 2, h), Din_Frame_Put(f, 3, b / 2, 0);
        f.opening = 4;
        const double o[4][2] = {
            {-b / 2 + tw, tf}, {-b / 2 + tw, h - tf}, {b / 2 - tw, h - tf}, {b / 2 - tw, tf}};
        for (int i = 0; i < 4; ++i) f.ox[i] = o[i][0], f.oy[i] = o[i][1];
        Din_Set_Second(k, 1, 3, 0), Din_Set_First(k, 2, 0, 1), Din_Set_First(k, 3, 2, 3);
        Din_Set_Second(k, 4, 1, 2);
        Din_Set_Weld_Line(k, 1, b / 2, 0, -b / 2, 0);
        Din_Set_Weld_Line(k, 2, -b / 2, 0, -b / 2, h);
        Din_Set_Weld_Line(k, 3, b / 2, 0, b / 2, h);
        Din_Set_Weld_Line(k, 4, b / 2, h, -b / 2, h);
    } else {
        f.variant = DIN_VARIANT_RHS_ROLLED;
        f.count = 16;
        const double pts[8][2] = {{-b / 2 + 1.5 * tw, 0},
                                  {-b / 2 + 0.75 * tw, 0.20085 * tf},
                                  {-b / 2 + 0.20085 * tw, 0.75 * tf},
                                  {-b / 2, 1.5 * tf},
                                  {-b / 2, h - 1.5 * tf},
                                  {-b / 2 + 0.20085 * tw, h - 0.75 * tf},
                                  {-b / 2 + 0.75 * tw, h - 0.20085 * tf},
                                  {-b / 2 + 1.5 * tw, h}};
        for (int i = 0; i < 8; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Frame_Mirror(f, 16);
        f.opening = 16;
        const double o[8][2] = {{-b / 2 + 2 * tw, tf},
                                {-b / 2 + 1.5 * tw, 1.1339 * tf},
                                {-b / 2 + 1.1339 * tw, 1.5 * tf},
                                {-b / 2 + tw, 2 * tf},
                                {-b / 2 + tw, h - 2 * tf},
                                {-b / 2 + 1.1339 * tw, h - 1.5 * tf},
                                {-b / 2 + 1.5 * tw, h - 1.1339 * tf},
                                {-b / 2 + 2 * tw, h - tf}};
        for (int j = 0; j < 8; ++j) {
            f.ox[j] = o[j][0], f.oy[j] = o[j][1];
            f.ox[15 - j] = -o[j][0], f.oy[15 - j] = o[j][1];
        }
        Din_Set_Second(k, 1, 15, 0), Din_Set_First(k, 2, 3, 4), Din_Set_First(k, 3, 11, 12);
        Din_Set_Second(k, 4, 7, 8);
        Din_Set_Weld_Line(k, 1, b / 2 - 1.5 * tw, 0, -b / 2 + 1.5 * tw, 0);
        Din_Set_Weld_Line(k, 2, -b / 2, 1.5 * tf, -b / 2, h - 1.5 * tf);
        Din_Set_Weld_Line(k, 3, b / 2, 1.5 * tf, b / 2, h - 1.5 * tf);
        Din_Set_Weld_Line(k, 4, b / 2 - 1.5 * tw, h, -b / 2 + 1.5 * tw, h);
    }
    f.points = f.count;
    if (!f.file) return;
    FILE*        out = f.file;
    const double c3 = 0.0125 * h + 0.00625 * b;
    if (f.all_round == 1) All_Round_Band(f);
    fputs(" 21 1\n20 42\n", out);
    Outline_Polygon(f);
    fputs("20 0\n", out);
    Din_Write_Polygon(out, f.opening, f.ox, f.oy);
    if (f.all_round == 1) {
        fprintf(out, "49 %lf %lf 1.2 0.2 150 0 1 «aw»\n", 0.0, -c3);
        return;
    }
    const double* l = f.l;
    if (Din_Frame_Weld_Present(f, 1)) {
        Plot_Weld_Band(out, l[1], 0, -l[1] / 2, l[1] / 2, 0, 0, tf / 4, -tf / 12);
        Din_Write_Label(out, "135", 0, -c3, "aw1");
    }
    if (Din_Frame_Weld_Present(f, 2)) {
        Plot_Weld_Band(out, l[2], 1, -b / 2, -b / 2, h / 2 - l[2] / 2, h / 2 + l[2] / 2, tf / 4,
                       -tf / 12);
        Din_Write_Label(out, "-90", -b / 2 - c3, h / 2, "aw2");
    }
    if (Din_Frame_Weld_Present(f, 3)) {
        Plot_Weld_Band(out, l[3], 1, b / 2, b / 2, h / 2 - l[3] / 2, h / 2 + l[3] / 2, tf / 4,
                       tf / 12);
        Din_Write_Label(out, "90", b / 2 + c3, h / 2, "aw3");
    }
    if (Din_Frame_Weld_Present(f, 4)) {
        Plot_Weld_Band(out, l[4], 0, -l[4] / 2, l[4] / 2, h, h, tf / 4, tf / 12);
        Din_Write_Label(out, "45.", 0, h + c3, "aw4");
    }
}

// ---- Channel ----

void Channel(Din_Sketch_Frame& f) {
    const double     h = f.h, b = f.dims->b, tf = f.dims->t_f, tw = f.dims->t_w, r = f.dims->r;
    const double     p = f.clear_a, q = f.clear_b;
    Din_Sketch_Data* k = f.data;
    k->line_count = 6;
    double y_u = tf, y_l = h - tf;
    if (f.from_table == 0) {
        f.variant = DIN_VARIANT_CHANNEL_PLAIN;
        f.count = 8;
        const double pts[8][2] = {{0, 0},       {0, h},   {b, h},  {b, h - tf},
                                  {tw, h - tf}, {tw, tf}, {b, tf}, {b, 0}};
        for (int i = 0; i < 8; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Set_Second(k, 1, 7, 0), Din_Set_Second(k, 2, 5, 6), Din_Set_First(k, 3, 0, 1);
        Din_Set_First(k, 4, 4, 5), Din_Set_Second(k, 5, 3, 4), Din_Set_Second(k, 6, 1, 2);
        Din_Set_Weld_Line(k, 2, b, tf, tw, tf);
        Din_Set_Weld_Line(k, 4, tw, tf, tw, h - tf);
        Din_Set_Weld_Line(k, 5, b, h - tf, tw, h - tf);
    } else {
        f.variant = DIN_VARIANT_CHANNEL_ROLLED;
        f.count = 20;
        const double sigma = h <= 301 ? 0.08 : 0.05, x_s = h <= 301 ? b / 2 : (b + tw) / 2;
        y_u = tf + sigma * (x_s - b + p), y_l = h - y_u;
        const double pts[20][2] = {{0, 0},
                                   {0, h},
                                   {b, h},
                                   {b, y_l + p},
                                   {b - p / 2, y_l + 0.293 * p},
                                   {b - p, y_l},
                                   {x_s, h - tf},
                                   {tw + r, h - q + r},
                                   {tw + r / 2, h - q + 0.8661 * r},
                                   {tw + 0.1339 * r, h - q + r / 2},
                                   {tw, h - q},
                                   {tw, q},
                                   {tw + 0.1339 * r, q - r / 2},
                                   {tw + r / 2, q - 0.8661 * r},
                                   {tw + r, q - r},
                                   {x_s, tf},
                                   {b - p, y_u},
                                   {b - p / 2, y_u - 0.293 * p},
                                   {b, y_u - p},
                                   {b, 0}};
        for (int i = 0; i < 20; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Set_Second(k, 1, 19, 0), Din_Set_Second(k, 2, 14, 16), Din_Set_First(k, 3, 0, 1);
        Din_Set_First(k, 4, 10, 11), Din_Set_Second(k, 5, 5, 7), Din_Set_Second(k, 6, 1, 2);
        Din_Set_Weld_Line(k, 2, b - p, y_u, tw + r, q - r);
        Din_Set_Weld_Line(k, 4, tw, q, tw, h - q);
        Din_Set_Weld_Line(k, 5, b - p, y_l, tw + r, h - q + r);
    }
    Din_Set_Weld_Line(k, 1, b, 0, 0, 0);
    Din_Set_Weld_Line(k, 3, 0, 0, 0, h);
    Din_Set_Weld_Line(k, 6, b, h, 0, h);
    f.points = f.count;
    if (!f.file) return;
    FILE*        out = f.file;
    const double c3 = 0.0125 * (b + h);
    if (f.all_round == 1) All_Round_Band(f);
    fputs(" 21 1\n20 42\n", out);
    Outline_Polygon(f);
    fputs("20 0\n", out);
    if (f.all_round == 1) {
        fprintf(out, "49 %lf %lf 1.2 0.2 150 0 1 «aw»\n", b / 2, -c3);
        return;
    }
    const bool    rolled = f.variant == DIN_VARIANT_CHANNEL_ROLLED;
    const double* l = f.l;
    const double  m = b / 2 + tw / 2;
    if (Din_Frame_Weld_Present(f, 1)) {
        Plot_Weld_Band(out, l[1], 0, b / 2 - l[1] / 2, b / 2 + l[1] / 2, 0, 0, tf / 4, -tf / 8);
        Din_Write_Label(out, "135", b / 2, -c3, "aw1");
    }
    if (Din_Frame_Weld_Present(f, 2)) {
        if (rolled) {
            Plot_Weld_Band(out, l[2], -1, tw + r, b - p, q - r, y_u, tf / 4, tf / 8);
            Din_Write_Label(out, "45", (b - p + tw + r) / 2, (y_u + q - r) / 2 + c3, "aw2");
        } else {
            Plot_Weld_Band(out, l[2], -1, m - l[2] / 2, m + l[2] / 2, tf, tf, tf / 4, tf / 8);
            Din_Write_Label(out, "45", m, tf + c3, "aw2");
        }
    }
    if (Din_Frame_Weld_Present(f, 3)) {
        Plot_Weld_Band(out, l[3], 1, 0, 0, h / 2 - l[3] / 2, h / 2 + l[3] / 2, tf / 4, -tf / 16);
        Din_Write_Label(out, "-90", -c3, h / 2, "aw3");
    }
    if (Din_Frame_Weld_Present(f, 4)) {
        Plot_Weld_Band(out, l[4], 1, tw, tw, h / 2 - l[4] / 2, h / 2 + l[4] / 2, tf / 4, tf / 8);
        Din_Write_Label(out, "90", tw + c3, h / 2, "aw4");
    }
    if (Din_Frame_Weld_Present(f, 5)) {
        if (rolled) {
            Plot_Weld_Band(out, l[5], -1, tw + r, b - p, h - q + r, y_l, tf / 4, -tf / 8);
            Din_Write_Label(out, "135", (b - p + tw + r) / 2, (y_l + h - q + r) / 2 - c3, "aw5");
        } else {
            Plot_Weld_Band(out, l[5], -1, m - l[5] / 2, m + l[5] / 2, h - tf, h - tf, tf / 4,
                           -tf / 8);
            Din_Write_Label(out, "135", m, h - tf - c3, "aw5");
        }
    }
    if (Din_Frame_Weld_Present(f, 6)) {
        Plot_Weld_Band(out, l[6], 0, b / 2 - l[6] / 2, b / 2 + l[6] / 2, h, h, tf / 4, tf / 8);
        Din_Write_Label(out, "45", b / 2, h + c3, "aw6");
    }
}

} // namespace

void Din_Sketch_I_Hollow_Channel(Din_Sketch_Frame& f, int shape) {
    switch (shape) {
    case 1: I_Section(f); break;
    case 2: Hollow_Section(f); break;
    case 3: Channel(f); break;
    default: break;
    }
}
