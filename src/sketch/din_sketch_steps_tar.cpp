// Section steps of the DIN connection sketch for the T-section (plain, half
// of an I, half of a narrow-flange I, rolled with 2 % tapers), the angle
// (plain, rolled), the tube, the flat bar and the round bar. Circles are 49
// chords at 6.28/49 rad steps, the last point just short of a full turn.
#include "sketch/din_sketch_frame.h"
#include "sketch/din_sketch_polygons.h"
#include "sketch/polygon_offset.h"

#include <cmath>

namespace {

// Round uses the angles 1 to 49 steps, so its first point lies at about 0.128 rad and its last at
// 6.28, close to the positive x axis.
constexpr double kCircle_Step = 0.12816326530612246; // 6.28 / 49 rad

// " 21 0", "20 58", "20 44" and the polygon moved by d (polyverg_d's sign).
void Band(const Din_Sketch_Frame& f, int n, const double* x, const double* y, double d) {
    // The buffers hold kDin_Max_Points corners, so n must not exceed that. Nothing here puts the
    // 20 and 21 records back; the callers write 21 1 and 20 42 themselves before the outline that
    // follows the band.
    double bx[kDin_Max_Points], by[kDin_Max_Points];
    polyverg_d(n, x, y, d, bx, by);
    fputs(" 21 0\n20 58\n20 44\n", f.file);
    Din_Write_Polygon(f.file, n, bx, by);
}

// Slot 0 is a filler so that the weld numbers 1 to 5 index directly; lx, ly and kAngle in
// T_Section are laid out the same way.
const char* const kText[6] = {"", "aw1", "aw2", "aw3", "aw4", "aw5"};

// ---- T-section ----

void T_Section(Din_Sketch_Frame& f) {
    // Works in two stages: first the outline, the point ranges and the weld lines go into f and
    // f.data for the variant that applies, then, if a file is open, the same coordinates are
    // written as polygon, weld bands and labels. The flange's outer face lies on y = 0, the web
    // ends at y = h, and x = 0 is the axis of symmetry.
    const double     h = f.h, b = f.dims->b, tf = f.dims->t_f, tw = f.dims->t_w, r = f.dims->r;
    const double     p = f.clear_a, q = f.clear_b, kk = f.t_class;
    Din_Sketch_Data* k = f.data;
    k->line_count = 5;
    // Flange thickness decides before height: tf = 50 gives 5, tf = 20 with h = 200 gives 4, and
    // tf = 20 with h = 100 gives 1.5. The value also sets the label distance further down.
    f.w_T = tf >= 40 ? 0.1 * tf : h > 150 ? 4 : 1.5;
    const double wT = f.w_T;
    // Rolled T: flange underside and web faces taper by 2 %.
    const double y_f = tf + 0.02 * (p - b / 4), x9 = -tw / 2 + 0.02 * (q - h / 2);
    // The tapers are zero at x = -b/4 and y = h/2 and grow by 0.02 per unit from there. With b =
    // 100, p = 5, tf = 10 the flange is 9.6 thick at -b/2 + p; with h = 100, tw = 10, q = 20, kk =
    // 5 the half web is 5.6 at y = q and 4.1 at y = h - kk.
    const double x11 = -tw / 2 + 0.02 * (h / 2 - kk), x6 = x9 - r;
    // Mean of q - r and of tf plus 4 % of the distance from x6 to -b/4. Where q - r equals tf,
    // this leaves tf plus a 2 % taper.
    const double y6 = 0.5 * (q - r + tf + std::fabs(0.04 * (x6 + b / 4)));
    // A 12 % slope over the quarter width b/4 takes 0.03 b off the flange at its edge, and
    // stepping in by p wins 0.12 p back. With b = 200, p = 10 that is tf - 4.8. It must stay equal
    // to the height of point 4 in the narrow outline, yt + 0.12 p.
    const double y4 = tf - 0.03 * b + 0.12 * p; // narrow flange at its toe
    // Shared by the four variants, as the outer flange face is flat over its full width in each of
    // them.
    Din_Set_Weld_Line(k, 1, b / 2, 0, -b / 2, 0);
    // The order of the tests matters: a narrow flange also has half == 1, so it must be caught
    // before the ordinary half section, and from_table == 0 overrides both flags.
    if (f.from_table == 0) {
        f.variant = DIN_VARIANT_T_PLAIN;
        f.count = 10;
        const double pts[10][2] = {{-b / 2, 0},
                                   {-b / 2, tf},
                                   {-tw / 2 - 0.001, tf + 0.001},
                                   {-tw / 2, h / 2},
                                   {-tw / 2, h},
                                   {tw / 2, h},
                                   {tw / 2, h / 2},
                                   {tw / 2 + 0.001, tf + 0.001},
                                   {b / 2, tf},
                                   {b / 2, 0}};
        for (int i = 0; i < 10; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        // The numbers are indices into the outline just stored: 9 to 0 is the outer flange face, 1
        // to 2 the left underside, 2 to 4 the left web face. Din_Set_Second takes the runs along
        // x, Din_Set_First those along y. Adding or dropping an outline point means renumbering
        // these calls.
        Din_Set_Second(k, 1, 9, 0), Din_Set_Second(k, 2, 1, 2), Din_Set_Second(k, 3, 7, 8);
        Din_Set_First(k, 4, 2, 4), Din_Set_First(k, 5, 5, 7);
        Din_Set_Weld_Line(k, 2, -tw / 2 - 0.001, tf + 0.001, -b / 2, tf);
        Din_Set_Weld_Line(k, 3, b / 2, tf, tw / 2 + 0.001, tf + 0.001);
        Din_Set_Weld_Line(k, 4, -tw / 2 - 0.001, tf + 0.001, -tw / 2, h);
        Din_Set_Weld_Line(k, 5, tw / 2 + 0.001, tf + 0.001, tw / 2, h);
    } else if (f.half == 1 && f.narrow == 1) {
        f.variant = DIN_VARIANT_T_HALF_NARROW;
        f.count = 22;
        const double yt = tf - 0.03 * b;
        // Left half only, from the flange edge to the web end. Arcs are drawn with points 30
        // degrees apart, hence 0.86602 (cos 30) and 0.13397 (1 - cos 30). The toe heights are
        // measured down from yt + 0.12 p by p, p/2 and 0.13397 p, which gives -0.88, -0.38 and
        // -0.01397.
        const double pts[11][2] = {{-b / 2, 0},
                                   {-b / 2, yt - 0.88 * p},
                                   {-b / 2 + 0.13398 * p, yt - 0.38 * p},
                                   {-b / 2 + p / 2, yt - 0.01397 * p},
                                   {-b / 2 + p, yt + 0.12 * p},
                                   {-b / 4, tf},
                                   {-tw / 2 - r, q - r},
                                   {-tw / 2 - r / 2, q - 0.86602 * r},
                                   {-tw / 2 - 0.13397 * r, q - r / 2},
                                   {-tw / 2, q},
                                   {-tw / 2, h}};
        for (int i = 0; i < 11; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Frame_Mirror(f, 22);
        // Point 19 is the partner of point 2, which uses the factor 0.13398; the right side takes
        // 0.13397. This has to follow the mirroring, which would otherwise overwrite it.
        f.x[19] = b / 2 - 0.13397 * p;
        // In the mirrored outline point i pairs with 21 - i, so the left underside 4 to 6 becomes
        // 15 to 17 on the right and the web face 9 to 10 becomes 11 to 12.
        Din_Set_Second(k, 1, 21, 0), Din_Set_Second(k, 2, 4, 6), Din_Set_Second(k, 3, 15, 17);
        Din_Set_First(k, 4, 9, 10), Din_Set_First(k, 5, 11, 12);
        Din_Set_Weld_Line(k, 2, -tw / 2 - r, q - r, -b / 2 + p, y4);
        Din_Set_Weld_Line(k, 3, b / 2 - p, y4, tw / 2 + r, q - r);
        Din_Set_Weld_Line(k, 4, -tw / 2, q, -tw / 2, h);
        Din_Set_Weld_Line(k, 5, tw / 2, q, tw / 2, h);
    } else if (f.half == 1) {
        f.variant = DIN_VARIANT_T_HALF;
        f.count = 12;
        // The root fillet gets a single middle point at 45 degrees; 0.293 is 1 - cos 45. With r =
        // 10 it sits 2.93 outside the web face and 2.93 beyond the flange underside.
        const double c = 0.293 * r;
        const double pts[6][2] = {{-b / 2, 0},           {-b / 2, tf},      {-tw / 2 - r, tf},
                                  {-tw / 2 - c, tf + c}, {-tw / 2, tf + r}, {-tw / 2, h}};
        for (int i = 0; i < 6; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Frame_Mirror(f, 12);
        // Twelve points, so i pairs with 11 - i: 1 to 2 on the left answers to 9 to 10 on the
        // right.
        Din_Set_Second(k, 1, 11, 0), Din_Set_Second(k, 2, 1, 2), Din_Set_Second(k, 3, 9, 10);
        Din_Set_First(k, 4, 4, 5), Din_Set_First(k, 5, 6, 7);
        Din_Set_Weld_Line(k, 2, -tw / 2 - r, tf, -b / 2, tf);
        Din_Set_Weld_Line(k, 3, b / 2, tf, tw / 2 + r, tf);
        Din_Set_Weld_Line(k, 4, -tw / 2, tf + r, -tw / 2, h);
        Din_Set_Weld_Line(k, 5, tw / 2, tf + r, tw / 2, h);
    } else {
        f.variant = DIN_VARIANT_T_ROLLED;
        f.count = 30;
        // Left half with three arcs in 30 degree steps: the flange toe with radius p, the root
        // with r and the web end with kk. Points 5 and 10 are the places where the tapered faces
        // have their nominal distance, tf and tw / 2.
        const double pts[15][2] = {{-b / 2, 0},
                                   {-b / 2, y_f - p},
                                   {-b / 2 + 0.13398 * p, y_f - p / 2},
                                   {-b / 2 + p / 2, y_f - 0.13397 * p},
                                   {-b / 2 + p, y_f},
                                   {-b / 4, tf},
                                   {x6, y6},
                                   {x9 - r / 2, q - 0.86602 * r},
                                   {x9 - 0.13397 * r, q - r / 2},
                                   {x9, q},
                                   {-tw / 2, h / 2},
                                   {x11, h - kk},
                                   {x11 + 0.13397 * kk, h - kk / 2},
                                   {x11 + kk / 2, h - 0.13398 * kk},
                                   {x11 + kk, h}};
        for (int i = 0; i < 15; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Frame_Mirror(f, 30);
        // Thirty points, so i pairs with 29 - i: 4 to 6 becomes 23 to 25, and the web face 9 to 11
        // becomes 18 to 20.
        Din_Set_Second(k, 1, 29, 0), Din_Set_Second(k, 2, 4, 6), Din_Set_Second(k, 3, 23, 25);
        Din_Set_First(k, 4, 9, 11), Din_Set_First(k, 5, 18, 20);
        // Weld lines span the straight stretch between the arcs, not the whole face. x6, x9 and
        // x11 are negative, so the right-hand lines use them with the sign turned.
        Din_Set_Weld_Line(k, 2, x6, y6, -b / 2 + p, y_f);
        Din_Set_Weld_Line(k, 3, b / 2 - p, y_f, -x6, y6);
        Din_Set_Weld_Line(k, 4, x9, q, x11, h - kk);
        Din_Set_Weld_Line(k, 5, -x9, q, -x11, h - kk);
    }
    f.points = f.count;
    // Without a file the step still leaves a complete outline, variant and weld lines behind; from
    // here on there is only output.
    if (!f.file) return;
    FILE* out = f.file;
    fputs("20 42\n", out);
    const bool half = f.variant == DIN_VARIANT_T_HALF || f.variant == DIN_VARIANT_T_HALF_NARROW;
    // A weld all round replaces the single welds: the band comes first, the outline is written
    // after it, one common label goes below the flange, and the numbered bands and labels are
    // skipped.
    if (f.all_round == 1) {
        Band(f, f.points, f.x, f.y, half ? -5 : -2);
        fputs(" 21 1\n20 42\n", out);
        Din_Write_Polygon(out, f.points, f.x, f.y);
        fputs("20 0\n7 1\n", out);
        fprintf(out, "49 %lf %lf 1.2 0.2 180 0 1 «aw»\n", 0.0, -wT);
        return;
    }
    const double* l = f.l;
    // Middles of the straight faces, about which the weld lengths l[1] to l[5] are laid off by
    // half to each side. With b = 100, tw = 10, r = 12, m2 is -33.5, halfway between -50 and -17;
    // -m2 serves the right side.
    const double  m2 = -b / 4 - tw / 4 - r / 2, m4 = (h + tf + r) / 2, m5 = (q + h) / 2;
    if (f.variant == DIN_VARIANT_T_HALF) {
        Plot_T_Section_Outline(out, -b / 2, -tw / 2 - r, -tw / 2, tw / 2, tw / 2 + r, b / 2, 0, tf,
                               tf + r, h - tf - r, h - tf, h, 0.707 * r, 0, 1);
        fputs("7 1\n", out);
        Plot_Weld_Band_Axis(out, 1, -l[1] / 2, 0, l[1] / 2, 0, wT, wT / 2, 1);
        Plot_Weld_Band_Axis(out, 2, m2 - l[2] / 2, tf, m2 + l[2] / 2, tf, -wT, -wT / 2, 1);
        Plot_Weld_Band_Axis(out, 3, -m2 - l[3] / 2, tf, -m2 + l[3] / 2, tf, -wT, -wT / 2, 1);
        Plot_Weld_Band_Axis(out, 4, -tw / 2, m4 - l[4] / 2, -tw / 2, m4 + l[4] / 2, wT, 0.75 * wT,
                            2);
        Plot_Weld_Band_Axis(out, 5, tw / 2, m4 - l[5] / 2, tw / 2, m4 + l[5] / 2, -wT, -0.75 * wT,
                            2);
    } else {
        fputs(" 21 1\n20 42\n", out);
        Din_Write_Polygon(out, f.points, f.x, f.y);
        fputs("20 0\n7 1\n", out);
        if (f.variant == DIN_VARIANT_T_PLAIN) {
            Plot_T_Section_Welds(out, -b / 2, -tw / 2 - r, -tw / 2, tw / 2, tw / 2 + r, b / 2, 0,
                                 tf, tf + r, h - tf - r, h - tf, h, wT, wT);
        } else if (f.variant == DIN_VARIANT_T_HALF_NARROW) {
            Plot_Weld_Band_Axis(out, 1, -l[1] / 2, 0, l[1] / 2, 0, wT, wT / 2, 1);
            // Mind the argument order: Plot_Weld_Band takes both x values and then both y values,
            // Plot_Weld_Band_Axis takes point by point. In these steps the mode is 0 for faces
            // along x, 1 along y, -1 for underside slopes and -2 for tapered web faces.
            Plot_Weld_Band(out, l[2], -1, -b / 2 + p, -tw / 2 - r, y4, q - r, wT, wT);
            Plot_Weld_Band(out, l[3], -1, tw / 2 + r, b / 2 - p, q - r, y4, wT, wT);
            Plot_Weld_Band_Axis(out, 4, -tw / 2, m5 - l[4] / 2, -tw / 2, m5 + l[4] / 2, wT,
                                0.75 * wT, 2);
            Plot_Weld_Band_Axis(out, 5, tw / 2, m5 - l[5] / 2, tw / 2, m5 + l[5] / 2, -wT,
                                -0.75 * wT, 2);
        } else {
            Plot_Weld_Band_Axis(out, 1, -l[1] / 2, 0, l[1] / 2, 0, wT, 0.75 * wT, 1);
            Plot_Weld_Band(out, l[2], -1, -b / 2 + p, x6, y_f, y6, wT, wT / 2);
            Plot_Weld_Band(out, l[3], -1, -x6, b / 2 - p, y6, y_f, wT, wT / 2);
            Plot_Weld_Band(out, l[4], -2, x9, x11, q, h - kk, -wT, -1.5 * wT);
            Plot_Weld_Band(out, l[5], -2, -x9, -x11, q, h - kk, wT, wT / 2);
        }
    }
    // Label positions start with the values for the plain section, the middles of its faces; the
    // switch replaces them where fillets or radii shorten the straight part.
    double x2 = -b / 4 - tw / 4 - r / 2, x3 = b / 4 + tw / 4 + r / 2, y45 = (h + tf + 0.001) / 2;
    switch (f.variant) {
    case DIN_VARIANT_T_HALF: x2 = m2, x3 = -m2, y45 = m4; break;
    case DIN_VARIANT_T_HALF_NARROW:
        x2 = (p - b / 2 - tw / 2 - r) / 2, x3 = (b / 2 - p + tw / 2 + r) / 2, y45 = m5;
        break;
    case DIN_VARIANT_T_ROLLED:
        x2 = (x6 - b / 2 + p) / 2, x3 = (b / 2 - p - x6) / 2, y45 = (q + h - kk) / 2;
        break;
    default: break;
    }
    // Each label stands wT off its face, on the outside of the steel: below the flange for weld 1,
    // above its underside for 2 and 3, beside the web for 4 and 5.
    const double             lx[6] = {0, 0, x2, x3, -tw / 2 - wT, tw / 2 + wT};
    const double             ly[6] = {0, -wT, tf + wT, tf + wT, y45, y45};
    static const char* const kAngle[6] = {"", "180", "0", "0", "-90", "90"};
    for (int i = 1; i <= 5; ++i)
        if (Din_Frame_Weld_Present(f, i)) Din_Write_Label(out, kAngle[i], lx[i], ly[i], kText[i]);
}

// ---- Angle ----

void Angle(Din_Sketch_Frame& f) {
    // The standing leg runs along x = 0 and the lying leg sits at the top, its outer face on y =
    // h. Weld 1 is the outer and 2 the inner face of the standing leg, 3 the inner and 4 the outer
    // face of the lying one.
    const double     h = f.h, b = f.dims->b, tf = f.dims->t_f, tw = f.dims->t_w, r = f.dims->r;
    const double     p = f.clear_a;
    Din_Sketch_Data* k = f.data;
    k->line_count = 4;
    const bool rolled = f.from_table == 1;
    if (!rolled) {
        f.variant = DIN_VARIANT_ANGLE_PLAIN;
        f.count = 6;
        const double pts[6][2] = {{0, 0}, {0, h}, {b, h}, {b, h - tf}, {tw, h - tf}, {tw, 0}};
        for (int i = 0; i < 6; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Set_First(k, 1, 0, 1), Din_Set_First(k, 2, 4, 5), Din_Set_Second(k, 3, 3, 4);
        Din_Set_Second(k, 4, 1, 2);
        Din_Set_Weld_Line(k, 2, tw, 0, tw, h - tf);
        Din_Set_Weld_Line(k, 3, b, h - tf, tw, h - tf);
    } else {
        // Both legs t_w thick.
        f.variant = DIN_VARIANT_ANGLE_ROLLED;
        f.count = 15;
        const double pts[15][2] = {{0, 0},
                                   {0, h},
                                   {b, h},
                                   {b, h - tw + p},
                                   {b - 0.13397 * p, h - tw + p / 2},
                                   {b - p / 2, h - tw + 0.13397 * p},
                                   {b - p, h - tw},
                                   {tw + r, h - tw},
                                   {tw + r / 2, h - tw - 0.13398 * r},
                                   {tw + 0.13397 * r, h - tw - r / 2},
                                   {tw, h - tw - r},
                                   {tw, p},
                                   {tw - 0.13398 * p, p / 2},
                                   {tw - p / 2, 0.13397 * p},
                                   {tw - p, 0}};
        for (int i = 0; i < 15; ++i) Din_Frame_Put(f, i, pts[i][0], pts[i][1]);
        Din_Set_First(k, 1, 0, 1), Din_Set_First(k, 2, 10, 11), Din_Set_Second(k, 3, 6, 7);
        Din_Set_Second(k, 4, 1, 2);
        Din_Set_Weld_Line(k, 2, tw, p, tw, h - tw - r);
        Din_Set_Weld_Line(k, 3, b - p, h - tw, tw + r, h - tw);
    }
    Din_Set_Weld_Line(k, 1, 0, 0, 0, h);
    Din_Set_Weld_Line(k, 4, b, h, 0, h);
    f.points = f.count;
    if (!f.file) return;
    FILE*        out = f.file;
    // Label distance from the face, 1.25 % of the two leg lengths together: 2.5 for b = h = 100.
    const double c3 = 0.0125 * (b + h);
    if (f.all_round == 1) Band(f, f.points, f.x, f.y, -2);
    fputs(" 21 1\n20 42\n", out);
    Din_Write_Polygon(out, f.points, f.x, f.y);
    fputs("20 0\n", out);
    if (f.all_round == 1) {
        fprintf(out, "49 %lf %lf 1.2 0.2 150 0 1 «aw»\n", tw + c3, h / 2);
        return;
    }
    const double* l = f.l;
    // The lying leg's height is t_f in both variants.
    const double m2 = rolled ? (p + h - tw - r) / 2 : (h - tf) / 2;
    // Middle of the flat part. With b = 100, tw = 10, r = 12, p = 6 the rolled angle gives 58,
    // halfway between 94 and 22; the plain one gives 55.
    const double m3 = rolled ? (b - p + tw + r) / 2 : (b + tw) / 2;
    if (Din_Frame_Weld_Present(f, 1)) {
        // The last argument is negative where the label lies on the side of the smaller coordinate
        // (welds 1 and 3) and positive on the other side (2 and 4). Flat_Bar keeps the same
        // pairing.
        Plot_Weld_Band(out, l[1], 1, 0, 0, h / 2 - l[1] / 2, h / 2 + l[1] / 2, tf / 4, -tf / 8);
        Din_Write_Label(out, "-90", -c3, h / 2, "aw1");
    }
    if (Din_Frame_Weld_Present(f, 2)) {
        Plot_Weld_Band(out, l[2], 1, tw, tw, m2 - l[2] / 2, m2 + l[2] / 2, tf / 4, tf / 8);
        Din_Write_Label(out, "90", tw + c3, m2, "aw2");
    }
    if (Din_Frame_Weld_Present(f, 3)) {
        Plot_Weld_Band(out, l[3], 0, m3 - l[3] / 2, m3 + l[3] / 2, h - tf, h - tf, tf / 4, -tf / 8);
        Din_Write_Label(out, "135", m3, h - tf - c3, "aw3");
    }
    if (Din_Frame_Weld_Present(f, 4)) {
        Plot_Weld_Band(out, l[4], 0, b / 2 - l[4] / 2, b / 2 + l[4] / 2, h, h, tf / 4, tf / 8);
        Din_Write_Label(out, "45", b / 2, h + c3, "aw4");
    }
}

// ---- Tube and round bar ----

void Round(Din_Sketch_Frame& f, bool tube) {
    // h is the outer diameter. The inner circle is computed for the round bar as well, but
    // f.opening = 0 marks it as not in use.
    const double h = f.h, R = h / 2, tw = f.dims->t_w;
    f.variant = tube ? DIN_VARIANT_TUBE : DIN_VARIANT_ROUND;
    // The exported circle is centred on the circle's centre, the drawn one
    // hangs from y = 0.
    double dx[kDin_Max_Points], dy[kDin_Max_Points];
    for (int j = 0; j < kDin_Max_Points; ++j) {
        const double t = (j + 1) * kCircle_Step;
        // Stored before dx and dy are formed, since those read f.x and f.y back. The inner circle
        // in f.ox and f.oy is already raised by h / 2, unlike the outer one in f.x and f.y.
        Din_Frame_Put(f, j, R * std::cos(t), R * std::sin(t));
        dx[j] = f.x[j], dy[j] = h / 2 + f.y[j];
        f.ox[j] = (R - tw) * std::cos(t), f.oy[j] = h / 2 + (R - tw) * std::sin(t);
    }
    f.points = kDin_Max_Points;
    f.opening = tube ? kDin_Max_Points : 0;
    if (!f.file) return;
    FILE*        out = f.file;
    // Band distance for a round bar: h = 20 gives 1.0 because 30 passes the limit, h = 16 gives
    // 0.45. The circle runs counter-clockwise with y up, against the sense of the bar and angle
    // outlines, and d has the opposite sign too.
    const double d = tube ? tw / 4 : 1.5 * h >= 26.666666666666668 ? 1.0 : 0.028125 * h;
    // The band is written whether or not all_round is set; that flag only adds the label.
    Band(f, kDin_Max_Points, dx, dy, d);
    fputs(" 21 1\n20 42\n", out);
    Din_Write_Polygon(out, kDin_Max_Points, dx, dy);
    fputs("20 0\n", out);
    if (tube) Din_Write_Polygon(out, kDin_Max_Points, f.ox, f.oy);
    if (f.all_round == 1) fprintf(out, "49 %lf %lf 1.2 0.2 150 0 1 «aw»\n", 0.0, -0.01875 * h);
}

// ---- Flat bar ----

void Flat_Bar(Din_Sketch_Frame& f) {
    // The bar stands upright, h high and t_f wide, centred on x = 0. Welds 1 and 4 lie on the
    // short ends, 2 and 3 on the long sides. Like Round, this step sets no weld lines.
    const double h = f.h, tf = f.dims->t_f;
    f.variant = DIN_VARIANT_FLAT;
    // Four corners handed on among 49 points.
    Din_Frame_Put(f, 0, -tf / 2, 0), Din_Frame_Put(f, 1, -tf / 2, h),
        Din_Frame_Put(f, 2, tf / 2, h), Din_Frame_Put(f, 3, tf / 2, 0);
    f.points = 4;
    if (!f.file) return;
    FILE* out = f.file;
    // The sum is compared, not h alone: tf = 10, h = 5 gives 10 and so -0.3, while tf = 4, h = 5
    // gives 7 and falls back to half of f.c.
    Band(f, 4, f.x, f.y, tf / 2 + h >= 8.0 ? -0.3 : -f.c / 2);
    fputs(" 21 1\n20 42\n", out);
    Din_Write_Polygon(out, 4, f.x, f.y);
    fputs("20 0\n", out);
    // Same as 0.0125 (h + tf / 2); h = 100, tf = 20 gives 1.375.
    const double c3 = 0.0125 * h + 0.00625 * tf;
    if (f.all_round == 1) {
        fprintf(out, "49 %lf %lf 1.2 0.2 150 0 1 «aw»\n", 0.0, -c3);
        return;
    }
    const double* l = f.l;
    if (Din_Frame_Weld_Present(f, 1)) {
        Plot_Weld_Band(out, l[1], 0, -l[1] / 2, l[1] / 2, 0, 0, 0.02 * h, -0.01 * h);
        Din_Write_Label(out, "135", 0, -c3, "aw1");
    }
    if (Din_Frame_Weld_Present(f, 2)) {
        Plot_Weld_Band(out, l[2], 1, -tf / 2, -tf / 2, h / 2 - l[2] / 2, h / 2 + l[2] / 2, 0.02 * h,
                       -0.01 * h);
        Din_Write_Label(out, "-90", -tf / 2 - c3, h / 2, "aw2");
    }
    if (Din_Frame_Weld_Present(f, 3)) {
        Plot_Weld_Band(out, l[3], 1, tf / 2, tf / 2, h / 2 - l[3] / 2, h / 2 + l[3] / 2, 0.02 * h,
                       0.01 * h);
        Din_Write_Label(out, "90", tf / 2 + c3, h / 2, "aw3");
    }
    if (Din_Frame_Weld_Present(f, 4)) {
        Plot_Weld_Band(out, l[4], 0, -l[4] / 2, l[4] / 2, h, h, 0.02 * h, 0.01 * h);
        Din_Write_Label(out, "45.", 0, h + c3, "aw4");
    }
}

} // namespace

// f.dims, f.h and the clearances must be filled in before the call, and f.data too for shapes 4
// and 5. Other shape numbers leave the frame untouched.
void Din_Sketch_T_Angle_Round(Din_Sketch_Frame& f, int shape) {
    switch (shape) {
    case 4: T_Section(f); break;
    case 5: Angle(f); break;
    case 6: Round(f, true); break;
    case 7: Flat_Bar(f); break;
    case 8: Round(f, false); break;
    default: break;
    }
}
