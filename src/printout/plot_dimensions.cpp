#include "printout/plot_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/alloc.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/sorting.h"
#include "printout/plot_file.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"

namespace {

Plot_Writer_State& S() {
    return Plot_State();
}

int Length(const char* text) {
    return text ? static_cast<int>(strlen(text)) : 0;
}

// Whole units of v: the integer part of v + 0.0001.
double Whole(double v) {
    return std::trunc(v + 0.0001);
}

// The value side and width passed on for a text t wide (user units) against
// w whole units: -2 and 2 move a wide text before or after the line.
void Side_Rule(int side, double t, double w, double width_passed, int* out_side, double* width) {
    if ((side == -2 || side == 2) && t > w) {
        *out_side = side / 2;
        *width = 0.0;
    } else if (side == -2 || side == 2) {
        *out_side = 0;
        *width = 0.0;
    } else if (side == -1 || side == 1) {
        *out_side = side;
        *width = width_passed;
    } else {
        *out_side = 0;
        *width = width_passed;
    }
}

double Chain_Dimension(const char* unit_text, double x1, double y1, double x2, double y2, double s,
                       double unit, int side) {
    if (unit_text && strcmp(unit_text, "cm") == 0)
        return Plot_Dimension_Units_Guarded(x1, y1, x2, y2, s, unit, side);
    if (unit_text && strcmp(unit_text, "mm") == 0)
        return Plot_Dimension_Text(x1, y1, x2, y2, s, side);
    return Plot_Dimension_Metres(x1, y1, x2, y2, s);
}

Plot_Point_Record* Point_At(const PtrArray* list, int i) {
    return static_cast<Plot_Point_Record*>(PtrArray_Get(list, i));
}

// Frees every record and empties the list.
void Consume(PtrArray* list) {
    for (int i = 0; i < PtrArray_Count(list); ++i) {
        void* p = PtrArray_Get(list, i);
        if (p) MEM_FREE(p);
    }
    PtrArray_Clear(list);
}

// Dimensions every pair of neighbours of the list; the largest result.
double Chain_Neighbours(PtrArray* list, const char* unit_text, double s, double unit, int side) {
    double best = 0.0;
    for (int i = 0; i + 1 < PtrArray_Count(list); ++i) {
        const Plot_Point_Record* a = Point_At(list, i);
        const Plot_Point_Record* b = Point_At(list, i + 1);
        if (!a || !b) continue;
        best = std::max(best, Chain_Dimension(unit_text, a->x, a->y, b->x, b->y, s, unit, side));
    }
    return best;
}

// Projects the records onto the line through (x0, y0) in the direction of the angle.
void Project_Records(PtrArray* list, double x0, double y0, double angle) {
    Rotate_Point_Arrays(&x0, &y0, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < PtrArray_Count(list); ++i) {
        Plot_Point_Record* p = Point_At(list, i);
        if (!p) continue;
        Rotate_Point_Arrays(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        p->y = y0;
        Unrotate_Point_Arrays(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
    }
}

int Compare(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

const Plot_Point_Record* Record(const void* p) {
    return static_cast<const Plot_Point_Record*>(p);
}

} // namespace

void Plot_Set_Dimension_Mode(int bits) {
    S().dimension_mode = bits;
}

void Plot_Dimension_Stagger_Off() {
    S().stagger_switch = 0;
}

void Plot_Dimension_Stagger_On() {
    S().stagger_switch = 1;
}

double Plot_Dimension_Annotated(double x1, double y1, double x2, double y2, double s,
                                const char* value, const char* raised, double text_width,
                                int side) {
    Plot_Turn(x1, y1, &x1, &y1);
    Plot_Turn(x2, y2, &x2, &y2);
    const double L = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
    if (L < 0.01) return 0.0;

    Plot_Open_Group();
    S().drawing_angle = 0.0; // the points are turned already
    const bool plot = S().plot_file != nullptr;
    Plot_Command(" 4 %d\n", 1);
    if (plot) Plot_File_Set_Pen(1);
    Plot_Set_Dash_Pattern(0);
    if (plot) Plot_File_Set_Linetype(0);

    const double theta = Line_Direction_Angle(x1, y1, x2, y2);
    const double c = std::cos(theta), n = std::sin(theta);
    const double sx = S().x_scale, sy = S().y_scale;
    const int    mode = S().dimension_mode;

    // The line runs s beyond both ends.
    Plot_Line(x1 - s * c / sx, y1 - s * n / sy, x2 + s * c / sx, y2 + s * n / sy);

    const auto extension = [&](double px, double py) {
        Plot_Line(px - 4 * s * n / sx, py + 4 * s * c / sy, px + 2 * s * n / sx,
                  py - 2 * s * c / sy);
    };
    if (!(mode & kPlot_Dim_No_First)) extension(x1, y1);
    if (!(mode & kPlot_Dim_No_Second)) extension(x2, y2);

    const auto end_mark = [&](double px, double py) {
        if (mode & kPlot_Dim_Dots) {
            Plot_Set_Fill_Pattern(0);
            Plot_Filled_Circle(px, py, 0.075 / sx);
            Plot_Arc(px, py, 0.075 / sx, 0, 360);
            return;
        }
        // An oblique tick at theta + 45 degrees, leaning the other way when y runs downward.
        const double u = 0.6 * s * (c - n);
        double       v = 0.6 * s * (n + c);
        if (S().y_downward) v = -v;
        Plot_Line(px - u / sx, py - v / sy, px + u / sx, py + v / sy);
    };
    if (!(mode & kPlot_Dim_No_First)) end_mark(x1, y1);
    if (!(mode & kPlot_Dim_No_Second)) end_mark(x2, y2);

    Plot_Set_Text_Angle(theta + (S().y_downward ? kPi : 0.0));
    if (plot) Plot_File_Set_Font(2);
    const double H = 2.1 * s;
    Plot_Command(" 13 %lf\n", H);
    Plot_Command(" 8 %d\n", 6);

    const bool fits = !(text_width > L && side == 0);
    double     f, result;
    if (fits) {
        f = 0.8;
        result = 0.0;
        S().stagger_state = 0;
    } else if (!S().stagger_switch || S().stagger_state == 0) {
        f = 2.8;
        result = 2.0;
        S().stagger_state = 1;
    } else {
        f = 4.0;
        result = 3.2;
        S().stagger_state = 0;
    }
    const double k = f * 2 * s / sy;
    const int    len = Length(value);
    double       tx = (x1 + x2) / 2 - k * n, ty = (y1 + y2) / 2 + k * c;
    if (fits && side == -1) {
        tx = x1 - k * n - len * s * c / sx;
        ty = y1 + k * c - len * s * n / sy;
    } else if (fits && side == 1) {
        tx = x2 - k * n + len * s * c / sx;
        ty = y2 + k * c + len * s * n / sy;
    }
    Plot_Text_Rotated_Centred(tx, ty, value);

    if (raised && raised[0]) {
        Plot_Command(" 13 %lf\n", 0.75 * H);
        const double up = H / 4 / sy, along = 0.4 * len * H * S().orientation_sign / sx;
        Plot_Text_At_Angle(tx - up * n + along * c, ty + up * c + along * n, raised);
    }
    Plot_Close_Group();
    return result;
}

double Plot_Dimension_Text(double x1, double y1, double x2, double y2, double s, int side) {
    const double v = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
    const double w = Whole(v);
    char         value[32], raised[32];
    if (v - w < 0.05)
        snprintf(raised, sizeof raised, " ");
    else
        snprintf(raised, sizeof raised, "%.0lf", (v - w) * 10);
    snprintf(value, sizeof value, "%.0f", w);
    const double t = Length(value) * 2 * s / S().largest_scale;
    int          out_side;
    double       width;
    Side_Rule(side, t, w, t, &out_side, &width);
    return Plot_Dimension_Annotated(x1, y1, x2, y2, s, value, raised, width, out_side);
}

double Plot_Dimension_Text_Offset(double x1, double y1, double x2, double y2, double offset,
                                  double s, int side) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double ox = -offset * std::sin(a), oy = offset * std::cos(a);
    return Plot_Dimension_Text(x1 + ox, y1 + oy, x2 + ox, y2 + oy, s, side);
}

double Plot_Dimension_Units(int side, double x1, double y1, double x2, double y2, double s,
                            double unit) {
    const double size = std::fabs(unit);
    const double v = Round_Decimals(std::hypot(x2 - x1, y2 - y1) / size, 1);
    double       w = Whole(v);
    const double d = v - w;
    char         value[32], raised[32] = "";
    if (unit < 0.0) {
        snprintf(raised, sizeof raised, "%.0lf", d * 10);
    } else if (d >= 0.74999) {
        w = Round_Decimals(v, 0);
    } else if (d >= 0.25) {
        snprintf(raised, sizeof raised, "5");
    }
    if (w < 100 || (S().dimension_mode & kPlot_Dim_Whole_Units))
        snprintf(value, sizeof value, "%.0f", w);
    else
        snprintf(value, sizeof value, "%.2f", w * 0.01);
    const double t = Length(value) * 2 * s / (size * S().largest_scale);
    int          out_side;
    double       width;
    Side_Rule(side, t, w, size * t, &out_side, &width);
    return Plot_Dimension_Annotated(x1, y1, x2, y2, s, value, raised, width, out_side);
}

double Plot_Dimension_Units_Guarded(double x1, double y1, double x2, double y2, double s,
                                    double unit, int side) {
    if (std::fabs(unit) < 1e-5) return 0.0;
    return Plot_Dimension_Units(side, x1, y1, x2, y2, s, unit);
}

double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double s) {
    const double g = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    if (g < 0.01) return 0.0;
    const double h = 100 * g; // centimetres
    double       w = Whole(h);
    const double d = Round_Decimals(h - w, 2);
    const bool   half = d >= 0.25 && d < 0.74999;
    char         value[32], raised[32] = "";
    if (g < 1 && !(S().dimension_mode & kPlot_Dim_Whole_Units)) {
        if (half) {
            snprintf(raised, sizeof raised, "5");
            snprintf(value, sizeof value, "%d", static_cast<int>(w));
        } else {
            snprintf(value, sizeof value, "%.0f", h);
        }
    } else {
        // Metres with two decimals; a half centimetre stays raised.
        if (Round_Decimals(h - 0.75 - w, 2) >= 0.0) w += 1;
        snprintf(value, sizeof value, "%.2f", w * 0.01);
        if (half) snprintf(raised, sizeof raised, "5");
    }
    const double width = 1.68 * s * Length(value) / S().x_scale;
    return Plot_Dimension_Annotated(x1, y1, x2, y2, s, value, raised, width, 0);
}

int Plot_Point_List_Add(PtrArray* list, double x, double y) {
    if (!list) return 0;
    auto* p = static_cast<Plot_Point_Record*>(MEM_MALLOC(sizeof(Plot_Point_Record)));
    if (!p) return 0;
    p->x = x;
    p->y = y;
    if (!PtrArray_Insert(list, PtrArray_Count(list), p)) {
        MEM_FREE(p);
        return 0;
    }
    return 1;
}

int Plot_Point_Cmp_X_Desc(const void* a, const void* b) {
    return Compare(Record(b)->x, Record(a)->x);
}

int Plot_Point_Cmp_X_Asc(const void* a, const void* b) {
    return Compare(Record(a)->x, Record(b)->x);
}

int Plot_Point_Cmp_Y_Desc(const void* a, const void* b) {
    return Compare(Record(b)->y, Record(a)->y);
}

int Plot_Point_Cmp_Y_Asc(const void* a, const void* b) {
    return Compare(Record(a)->y, Record(b)->y);
}

void Plot_Dimension_Chain_On_Line(int n, const double* xs, const double* ys, double x1, double y1,
                                  double x2, double y2, double s) {
    if (n < 2 || !xs || !ys) return;
    std::vector<double> px(xs, xs + n), py(ys, ys + n);
    Project_Points_On_Line(n, px.data(), py.data(), x1, y1, x2, y2);
    std::vector<int> index(n);
    if (Round_Decimals(std::fabs(x2 - x1), 5) <= 0.0)
        Sort_Index_By_Key_Dir(n, py.data(), index.data(), y1 < y2 ? 1 : 0);
    else
        Sort_Index_By_Key_Dir(n, px.data(), index.data(), x1 < x2 ? 1 : 0);
    for (int i = 0; i + 1 < n; ++i) {
        const int a = index[i], b = index[i + 1];
        Plot_Dimension_Metres(px[a], py[a], px[b], py[b], s);
    }
}

double Plot_Dimension_Chain_Rotated(PtrArray* list, const char* unit_text, double x0, double y0,
                                    double angle, double s, double unit, int side) {
    return Plot_Dimension_Chain_Sorted(list, unit_text, x0, y0, angle, s, unit, side, 2);
}

double Plot_Dimension_Chain_Sorted(PtrArray* list, const char* unit_text, double x0, double y0,
                                   double angle, double s, double unit, int side, int sort_type) {
    if (PtrArray_Count(list) < 2) return 0.0;
    Project_Records(list, x0, y0, angle);
    switch (sort_type) {
    case 1: PtrArray_Sort(list, Plot_Point_Cmp_X_Desc); break;
    case 2: PtrArray_Sort(list, Plot_Point_Cmp_X_Asc); break;
    case 3: PtrArray_Sort(list, Plot_Point_Cmp_Y_Desc); break;
    case 4: PtrArray_Sort(list, Plot_Point_Cmp_Y_Asc); break;
    default: break;
    }
    const double best = Chain_Neighbours(list, unit_text, s, unit, side);
    Consume(list);
    return best;
}

double Plot_Dimension_Chain_Axis(PtrArray* list, const char* unit_text, int type, double level,
                                 double s, double unit, int side) {
    if (PtrArray_Count(list) < 2 || type < 0 || type > 3) return 0.0;
    const bool along_x = type == 0 || type == 2;
    PtrArray_Sort(list, type == 0   ? Plot_Point_Cmp_X_Desc
                        : type == 2 ? Plot_Point_Cmp_X_Asc
                        : type == 1 ? Plot_Point_Cmp_Y_Desc
                                    : Plot_Point_Cmp_Y_Asc);
    double best = 0.0;
    for (int i = 0; i + 1 < PtrArray_Count(list); ++i) {
        const Plot_Point_Record* a = Point_At(list, i);
        const Plot_Point_Record* b = Point_At(list, i + 1);
        if (!a || !b) continue;
        double r;
        if (along_x) {
            if (Reals_Equal(a->x, b->x)) continue;
            r = Chain_Dimension(unit_text, a->x, level, b->x, level, s, unit, side);
        } else {
            if (Reals_Equal(a->y, b->y)) continue;
            r = Chain_Dimension(unit_text, level, a->y, level, b->y, s, unit, side);
        }
        best = std::max(best, r);
    }
    Consume(list);
    return best;
}
