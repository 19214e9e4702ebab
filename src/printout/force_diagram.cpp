#include "printout/force_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/alloc.h"
#include "base/plane_geometry.h"
#include "printout/plot_dash.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"

namespace {

double* Zeros(int n) {
    return static_cast<double*>(Counted_Calloc(n * static_cast<int>(sizeof(double))));
}

bool Finite_Input(const Force_Diagram& d) {
    const double scalars[] = {d.start_x, d.start_y,      d.end_x,
                              d.end_y,   d.value_factor, d.text_offset};
    for (double s : scalars)
        if (!std::isfinite(s)) return false;
    for (int i = 0; i < d.count; ++i)
        if (!std::isfinite(d.stations[i]) || !std::isfinite(d.values[i])) return false;
    return true;
}

} // namespace

void Force_Diagram_Init(Force_Diagram& d, int n) {
    std::memset(d.name, 0, sizeof d.name);
    d.fill_pattern = 11;
    d.start_x = d.start_y = d.end_x = d.end_y = 0.0;
    d.dashed_companion = 1;
    d.spare_setting = 2;
    d.count = n;
    d.stations = n >= 1 ? Zeros(n) : nullptr;
    d.values = n >= 1 ? Zeros(n) : nullptr;
    d.value_factor = 1.0;
    d.text_offset = 0.3;
    d.decimals = 2;
    d.flip = 1;
}

void Force_Diagram_Copy(Force_Diagram& target, const Force_Diagram& source) {
    if (&target == &source) return;
    std::memcpy(target.name, source.name, sizeof target.name);
    target.name[sizeof target.name - 1] = '\0';
    target.fill_pattern = source.fill_pattern;
    target.start_x = source.start_x;
    target.start_y = source.start_y;
    target.end_x = source.end_x;
    target.end_y = source.end_y;
    target.dashed_companion = source.dashed_companion;
    target.spare_setting = source.spare_setting;
    target.count = source.count;
    target.value_factor = source.value_factor;
    target.text_offset = source.text_offset;
    target.decimals = source.decimals;
    target.flip = source.flip;
    if (source.count >= 1) {
        const int bytes = source.count * static_cast<int>(sizeof(double));
        target.stations = static_cast<double*>(Counted_Realloc(target.stations, bytes, 1));
        target.values = static_cast<double*>(Counted_Realloc(target.values, bytes, 1));
        if (source.stations)
            std::memcpy(target.stations, source.stations, static_cast<size_t>(bytes));
        if (source.values) std::memcpy(target.values, source.values, static_cast<size_t>(bytes));
    } else {
        Force_Diagram_Free(target);
    }
}

void Force_Diagram_Free(Force_Diagram& d) {
    Counted_Free_And_Null(&d.stations);
    Counted_Free_And_Null(&d.values);
}

void Plot_Force_Diagram(const Force_Diagram& d) {
    const int    n = d.count;
    const double sy = Plot_State().y_scale;
    if (n <= 0 || !d.stations || !d.values || !Finite_Input(d)) return;
    const double L = std::hypot(d.end_x - d.start_x, d.end_y - d.start_y);
    if (!(L * sy >= 0.1)) return;

    // The area outline X, Y (n stations, then the end and the start point),
    // the ordinate feet A, B and the text anchors C, D.
    std::vector<double> X(static_cast<size_t>(n) + 2), Y(X.size());
    std::vector<double> A(static_cast<size_t>(n)), B(A.size()), C(A.size()), D(A.size());
    const double        t = d.text_offset / sy;
    X[n + 1] = d.start_x, Y[n + 1] = d.start_y;
    X[n] = d.end_x, Y[n] = d.end_y;
    // Into the member frame: the base line runs along the local x axis.
    const double a = Line_Direction_Angle(d.start_x, d.start_y, d.end_x, d.end_y);
    Rotate_Point_Arrays(&X[n], &Y[n], 2, 0.0, 0.0, a, 1.0);
    const double p1x = X[n + 1], p1y = Y[n + 1];
    const double s = d.flip ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
        A[i] = p1x + std::min(d.stations[i], L);
        B[i] = p1y;
        X[i] = A[i];
        Y[i] = B[i] + d.value_factor * s * d.values[i];
        C[i] = A[i];
        D[i] = d.values[i] > 0 ? Y[i] + s * t : Y[i] - s * t;
    }
    Rotate_Point_Arrays(X.data(), Y.data(), n + 2, 0.0, 0.0, -a, 1.0);
    Rotate_Point_Arrays(A.data(), B.data(), n, 0.0, 0.0, -a, 1.0);
    Rotate_Point_Arrays(C.data(), D.data(), n, 0.0, 0.0, -a, 1.0);

    const bool hatching = Plot_State().hatch_mode != 0;
    Plot_Set_Dash_Lengths(0, " ");
    Plot_Command(" 4 %d\n", 1);
    if (d.fill_pattern >= 0) Plot_Set_Fill_Pattern(d.fill_pattern);
    if (hatching) Plot_Polygon(n + 2, X.data(), Y.data());
    Plot_Polyline(n + 2, X.data(), Y.data());

    char format[16];
    snprintf(format, sizeof format, "%%.%df", std::clamp(d.decimals, 0, 15));
    const double r = 0.25 / sy;
    double       before = 0.0; // the slope before the first station counts as 0
    for (int i = 0; i < n; ++i) {
        const double slope = i < n - 1 ? d.values[i + 1] - d.values[i] : before;
        Plot_Line(A[i], B[i], X[i], Y[i]);
        const bool turn = (before < 0 && slope >= 0) || (before >= 0 && slope < 0);
        if (i == 0 || i == n - 1 || turn)
            Plot_Printf_Aligned(C[i], D[i], 4, 4, format, d.values[i]);
        if (turn) {
            const double mx = (A[i] + X[i]) / 2, my = (B[i] + Y[i]) / 2;
            Plot_Command(" 20  %d\n", 0);
            Plot_Filled_Circle(mx, my, r);
            Plot_Command(" 4 %d\n", 1);
            Plot_Arc(mx, my, r, 0.0, 360.0);
            Plot_Printf_Aligned(mx, my, 4, 4, "%c", d.values[i] >= 0 ? '+' : '-');
        }
        before = slope;
    }

    Plot_Set_Dash_Lengths(0, " ");
    Plot_Command(" 4 %d\n", 3);
    Plot_Line(d.start_x, d.start_y, d.end_x, d.end_y);
    if (d.dashed_companion) {
        // 0.1 sheet cm to the right of start -> end.
        double cx[2] = {d.start_x, d.end_x}, cy[2] = {d.start_y, d.end_y};
        Rotate_Point_Arrays(cx, cy, 2, 0.0, 0.0, a, 1.0);
        cy[0] -= 0.1 / sy;
        cy[1] -= 0.1 / sy;
        Rotate_Point_Arrays(cx, cy, 2, 0.0, 0.0, -a, 1.0);
        Plot_Command(" 4 %d\n", 1);
        Plot_Set_Dash_Lengths(2, "0.1 0.1");
        Plot_Line(cx[0], cy[0], cx[1], cy[1]);
    }
}
