#include "widgets/rebar_bars.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/numeric.h"
#include "host/gfx/screen.h"
#include "host/gfx/sheet_frames.h"
#include "host/services/periodic_callback.h"
#include "host/ui/prop_sheet.h"
#include "widgets/tdraw.h"

const double Rebar_Diameters[kRebarDiameterCount] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                                     0.020, 0.025, 0.028, 0.032, 0.018, 0.022};

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kFourByPi = 1.2732395447351628;
constexpr int    kWalked = 10; // diameters walked by index

// A real that stands for a count: its int, 0 when it is no number or beyond an int.
int Count_Of(double v) {
    if (!std::isfinite(v) || v > static_cast<double>(INT_MAX) || v < static_cast<double>(INT_MIN))
        return 0;
    return static_cast<int>(v);
}

double Round6(double x) {
    return Round_Decimals(x, 6);
}

// A(n, d) = n pi/4 d²
double Bars_Area(double n, double d) {
    return n * kQuarterPi * d * d;
}

// The dialog's rows: 6 .. 28 mm, the first nine diameters.
constexpr int kRows = 9;
const char*   kLabels[kRows] = {
      "î  6 =", "î  8 =", "î 10 =", "î 12 =", "î 14 =", "î 16 =", "î 20 =", "î 25 =", "î 28 ="};
struct Dialog_State {
    double counts[kRows] = {};
    int    centre_x = 0, centre_y = 0;
    bool   centre_set = false;
    // While the dialog is open: its defined corner, displacement, the counts
    // last shown and the periodic callback it replaced.
    bool                 open = false;
    int                  left = 0, top = 0, dx = 0, dy = 0;
    double               shown[kRows] = {};
    KWS_CallSometimes_Fn outer = nullptr;
};
Dialog_State g_dialog;

// Shows the area of each row and the total; returns the total in m².
double Show_Areas() {
    Dialog_State& s = g_dialog;
    const int     x = s.left + s.dx, y = s.top + s.dy;
    char          text[32];
    double        total = 0.0;
    for (int i = 0; i < kRows; ++i) {
        const int    n = Count_Of(s.counts[i]);
        const double a = Round6(Bars_Area(n, Rebar_Diameters[i]));
        std::snprintf(text, sizeof text, "%6.2f cm²", a * 10000.0);
        Erase_Text_Field(x + 123, y + 54 + 25 * i, 11);
        Draw_State_Text(x + 123, y + 54 + 25 * i, text, 0, 1);
        total += a;
        s.shown[i] = s.counts[i];
    }
    std::snprintf(text, sizeof text, "%6.2f cm²", total * 10000.0);
    Erase_Text_Field(x + 123, y + 283, 11);
    Draw_State_Text(x + 123, y + 283, text, 0, 1);
    return total;
}

// The number fields change their counts without ending the wait: the areas
// follow them from the periodic callback.
void Follow_Counts() {
    Dialog_State& s = g_dialog;
    if (s.outer) s.outer();
    if (!s.open) return;
    for (int i = 0; i < kRows; ++i)
        if (s.shown[i] != s.counts[i]) {
            Show_Areas();
            return;
        }
}

} // namespace

double Rebar_Next_Smaller_Diameter(double d) {
    if (!(d > 0.006)) return -1.0;
    if (d > 0.032) return 0.032;
    double best = -1.0;
    for (int i = 0; i < kWalked; ++i)
        if (Rebar_Diameters[i] < d && Rebar_Diameters[i] > best) best = Rebar_Diameters[i];
    return best;
}

double Rebar_Centroid_Distance(double cover, double stirrup, unsigned layers, double d) {
    return layers < 2 ? cover + stirrup + d / 2.0 : cover + stirrup + d;
}

int Rebar_Bar_Count(double area, double d) {
    if (!(d > 0.0)) return 0;
    return Count_Of(std::ceil(area * kFourByPi / (d * d)));
}

int Rebar_Bar_Count_Legs(double area, double d, int legs, double existing) {
    if (!(d > 0.0) || legs == 0) return 0;
    return Count_Of(std::ceil((area - existing) * kFourByPi / (d * d * std::abs(legs))));
}

double Rebar_Spacing(double area, double d) {
    if (std::fabs(area) < 1e-8) return 0.0;
    const double s = kQuarterPi * d * d / area * 100.0;
    const double whole = std::floor(s);
    return (s - whole > 0.4999 ? whole + 0.5 : whole) * 0.01;
}

double Rebar_Spacing_Exact(double area, double d) {
    if (std::fabs(area) < 1e-8) return 0.0;
    return Round6(kQuarterPi * d * d / area);
}

int Rebar_Diameter_Index_For_Area(double area, int bars, int groups) {
    for (int i = 0; i < kWalked; ++i)
        if (Round6(Round6(Bars_Area(bars, Rebar_Diameters[i])) * groups - area) >= 0.0) return i;
    return -1;
}

int Rebar_Bars_For_Area(double area, int first_count, int first_index, int last_index, int groups,
                        int* count, int* index) {
    if (count) *count = 0;
    if (index) *index = -1;
    if (!count || !index || !std::isfinite(area) || groups < 1 || first_count < 0 ||
        first_index < 0 || last_index >= kRebarDiameterCount || first_index > last_index)
        return 1;
    for (int n = first_count; n <= kRebarMaxBars; ++n)
        for (int i = first_index; i <= last_index; ++i)
            if (area <= groups * Round6(Bars_Area(n, Rebar_Diameters[i]))) {
                *count = n;
                *index = i;
                return 0;
            }
    return 1;
}

double Rebar_Area(double n, double d) {
    return Round6(Bars_Area(n, d));
}

double Rebar_Bundle_Area(double n, double bars, double d) {
    if (bars < 0.0) return 0.0;
    const double a = n * kQuarterPi * (d * std::sqrt(bars)) * (d * std::sqrt(bars));
    return a < 0.0 ? 0.0 : a;
}

int Rebar_Count_Over_Length(double length, double spacing) {
    if (!(spacing > 0.0)) return 0;
    const int n = Count_Of(std::floor(length / spacing + 1.0));
    return n < 2 ? 2 : n;
}

int Rebar_Gaps_In_Width(double width, double cover, double clear, double d) {
    const double room = width - d - 2.0 * cover;
    const double step = d + clear;
    if (!(step > 0.0) || step > room) return 0;
    return Count_Of(std::floor(room / step));
}

double Rebar_Circle_Spacing(int n, double radius) {
    if (n < 1) return 1e100;
    return 2.0 * radius * std::sin(std::numbers::pi / n);
}

int Rebar_Count_On_Circle(double spacing, double radius) {
    if (!(spacing > 0.0) || !(radius > 0.0) || spacing > 2.0 * radius) return 0;
    return Count_Of(std::floor(std::numbers::pi / std::asin(spacing / (2.0 * radius))));
}

double Rebar_Spacing_Of_Count(int n, double length) {
    if (n < 2) return 1e100;
    return length / (n - 1);
}

// ---- The dialog ----

double* Rebar_Area_Dialog_Counts() {
    return g_dialog.counts;
}

void Rebar_Area_Dialog_Reset() {
    g_dialog = Dialog_State{};
}

double Rebar_Area_Dialog() {
    Dialog_State& s = g_dialog;
    if (!s.centre_set) {
        s.centre_x = NPIXEL_X / 2;
        s.centre_y = NPIXEL_Y / 2;
        s.centre_set = true;
    }
    const int buffered = pxBuff(-1);
    int       left = s.centre_x - 109, top = s.centre_y - 165;
    int       right = s.centre_x + 108, bottom = s.centre_y + 164;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    s.centre_x = left + 109;
    s.centre_y = top + 165;
    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Bew.fläche Stabstahl", 29, 1);
    for (int i = 0; i < kRows; ++i)
        Draw_Funny_Text_to_PS(left + 68, top + 54 + 25 * i, kLabels[i], 0, 2);
    Draw_Funny_Line_to_PS(4, left + 80, top + 264, left + 203, top + 264);
    Draw_Funny_Text_to_PS(left + 91, top + 283, "▓ =", 0, 2);
    for (int i = 0; i < kRows; ++i) {
        const int field = Add_Float_to_PS(13, 42 + 25 * i, 2, "%2.0f", 1, 10, &s.counts[i]);
        Add_SingleStep_to_Float(field, 0, 1, 99);
    }
    const int cancel = Add_Single_Button_to_PS(12, 301, 1, SYMBOLIC_BREAK_RASTER, 1);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int ok = Add_Single_Button_to_PS(179, 302, 1, SYMBOLIC_OK_RASTER, 2);
    Set_Comment_to_Button_PS(ok, "übernehmen");
    Set_Windows_Break_Button(1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffered);
    s.left = left;
    s.top = top;
    s.dx = s.dy = 0;
    Prop_Sheet_Displacement(&s.dx, &s.dy);
    s.outer = Get_CallSometimesFunc_of_PS();
    s.open = true;
    Set_CallSometimesFunc_to_PS(Follow_Counts);

    double result = -1.0;
    for (;;) {
        Show_Areas();
        const int code = Edit_Prop_Sheet();
        // 0: no sheet or no more input; taken as a cancel, never as a total.
        if (code == 1 || code == 0) break;
        if (code == 2) {
            // The counts as they are now, whatever was shown last.
            result = Show_Areas();
            break;
        }
    }
    s.open = false;
    Set_CallSometimesFunc_to_PS(s.outer);
    s.outer = nullptr;
    s.centre_x += s.dx;
    s.centre_y += s.dy;
    Undefine_Prop_Sheet();
    return result;
}
