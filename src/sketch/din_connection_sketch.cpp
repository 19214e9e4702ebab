// The frame of the DIN route's connection sketch: weld values, profile
// look-up, extents, scale, block header, end plate and the outline handed to
// the weld-group computation.
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/ui/prop_sheet.h"
#include "sketch/din_profile_table.h"
#include "sketch/din_sketch_data.h"
#include "sketch/din_sketch_frame.h"

#include <cmath>

namespace {

bool               g_colours_pending = true;
Din_Sketch_Colours g_colours{};

void Look_Up_Colours() {
    if (!g_colours_pending) return;
    g_colours = {Nearest_Color_Index(235, 245, 225), Nearest_Color_Index(166, 202, 240),
                 Nearest_Color_Index(0, 0, 192),     Nearest_Color_Index(224, 224, 224),
                 Nearest_Color_Index(95, 136, 175),  Nearest_Color_Index(192, 199, 160),
                 Nearest_Color_Index(255, 0, 0)};
    g_colours_pending = false;
}

} // namespace

bool Din_Frame_Weld_Present(const Din_Sketch_Frame& f, int weld) {
    return weld >= 1 && weld <= kDin_Welds && f.l[weld] > 0.001 && f.a[weld] > 0.001;
}

void Din_Write_Polygon(FILE* file, int n, const double* x, const double* y) {
    if (!file) return;
    fprintf(file, "18 %d\n", n);
    for (int i = 0; i < n; ++i) fprintf(file, " %.2f %.2f\n", x[i], y[i]);
}

void Din_Write_Label(FILE* file, const char* angle, double x, double y, const char* text) {
    if (!file) return;
    fprintf(file, "49 %lf %lf 1.2 0.2 %s 0 1 «%s»\n", x, y, angle, text);
}

void Din_Set_First(Din_Sketch_Data* data, int weld, int begin, int end) {
    data->vz_from[weld] = begin, data->vz_to[weld] = end;
}

void Din_Set_Second(Din_Sketch_Data* data, int weld, int begin, int end) {
    data->vy_from[weld] = begin, data->vy_to[weld] = end;
}

void Din_Set_Weld_Line(Din_Sketch_Data* data, int weld, double x1, double y1, double x2,
                       double y2) {
    const int i = weld - 1;
    data->line_start_y[i] = -x1, data->line_start_z[i] = y1;
    data->line_end_y[i] = -x2, data->line_end_z[i] = y2;
}

int Draw_Weld_Connection_Sketch(Din_Weld_Dims* state, double l, double t, double r, double b,
                                int mode, double ox, double oy, int shape, int from_table,
                                char* name) {
    Din_Sketch_Data& k = Din_Sketch;
    const bool       screen = k.target == DIN_SKETCH_SCREEN;
    FILE*            file = k.target == DIN_SKETCH_FILE ? k.sk_stream : nullptr;
    // 1.-2. Every call starts from no geometry; a failure leaves none.
    Din_Clear_Sketch_Geometry(&k);
    k.error_count = k.errors_present = 0;
    if (!state) return 0;
    // 3.-4. The screen's background.
    if (screen) {
        Look_Up_Colours();
        if (k.error_icon >= 0) Change_Activity_PS(k.error_icon, -1);
        // The background keeps the unshifted top in mode 1.
        pxFgc(mode == 2 ? g_colours.background_2 : g_colours.background);
        pxRect(static_cast<int>(l + ox + 2), static_cast<int>(t + oy + 2), static_cast<int>(r - 2),
               static_cast<int>(b - 2));
    }
    // 5. Profile look-up.
    Din_Sketch_Frame frame{};
    frame.file = file, frame.screen = screen, frame.data = &k, frame.dims = state;
    frame.from_table = from_table, frame.all_round = k.sk_all_round == 1 ? 1 : 0;
    if (shape < 7 && from_table == 1 &&
        !DIN_Read_Profile_Table(name, &frame.clear_a, &frame.clear_b, &frame.t_class, &frame.half,
                                &frame.narrow))
        return 0;
    // 6.-7. Weld values; the all-round weld lies on every weld position.
    DIN_Profile_Outline(state, &k, shape, from_table, name);
    for (int i = 1; i <= kDin_Welds; ++i) {
        frame.l[i] = k.sk_all_round == 1 ? state->girder_l[i] : k.sk_l[i];
        frame.a[i] = k.sk_all_round == 1 ? 3.0 : k.sk_a[i];
    }
    // 8. Extents.
    const double h = state->h, bw = state->b;
    double       x_l = 0, x_r = bw;
    switch (shape) {
    case 1:
    case 2:
    case 4: x_l = -bw / 2, x_r = bw / 2; break;
    case 6:
    case 8: x_l = -h / 2, x_r = h / 2; break;
    case 7: x_l = -state->t_f / 2, x_r = state->t_f / 2; break;
    default: break;
    }
    const double width = x_r - x_l;
    // Without a height and a width there is no scale: nothing is drawn.
    if (!(h > 0) || !(width > 0) || !std::isfinite(h) || !std::isfinite(width)) return 0;
    const double c = 0.0375 * (x_r + h); // margin of the end plate
    frame.x_l = x_l, frame.x_r = x_r, frame.h = h, frame.c = c;
    frame.count = kDin_Max_Points;
    // 9. Scale and block header: 10 cm high or 17 cm wide.
    if (file) {
        const bool   height_governs = h / width > 10.0 / 17.0;
        const double s = height_governs ? 10 / h : 17 / width;
        const double W = height_governs ? width * s : 17, H = height_governs ? 10 : h * s;
        const double u = 2 / s;
        fputs("#SETFLAGS\n", file);
        fprintf(file, " %d\n\n", 4807);
        fputs("\n#SHOWGRAFIC\n", file);
        fputs("1 0 0\n", file);
        fputs(" Maßstäbliche Darstellung Kehlnahtanschluss\n", file);
        fputs("0 0 0\n", file);
        fprintf(file, "%d\n", static_cast<int>(1710 * W * H));
        fprintf(file, "%f %f %f %f\n", x_l - 2 * u, x_r + 4 * u, h + 1.1 * u, -1.1 * u);
        // 10. End plate.
        fputs(" 21 1\n", file);
        fputs("20 58\n", file);
        fprintf(file, "18 %d\n", 4);
        fprintf(file, " %.2f %.2f\n", x_l - c, -c);
        fprintf(file, " %.2f %.2f\n", x_l - c, h + c);
        fprintf(file, " %.2f %.2f\n", x_r + c, h + c);
        fprintf(file, " %.2f %.2f\n", x_r + c, -c);
    }
    // 11. The section.
    if (shape >= 1 && shape <= 3)
        Din_Sketch_I_Hollow_Channel(frame, shape);
    else
        Din_Sketch_T_Angle_Round(frame, shape);
    if (screen)
        Din_Sketch_Screen(frame, g_colours, static_cast<int>(l + ox),
                          static_cast<int>(t + oy) + (mode == 1 ? 5 : 0), static_cast<int>(r),
                          static_cast<int>(b), mode, name);
    // 12.
    if (file) fputs("-1\n\n", file);
    // 13. Outline export, x mirrored, cm.
    if (frame.count < 1) return 0;
    k.poly_count = frame.count;
    for (int i = 0; i < frame.count; ++i)
        k.poly_y[i] = -0.1 * frame.x[i], k.poly_z[i] = 0.1 * frame.y[i];
    return frame.count;
}
