#include "pages/edit_state_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/editions.h"
#include "host/gfx/colour.h"
#include "model/partial_factors.h"
#include "pages/forces_page.h"
#include "pages/load_table.h"
#include "pages/profile_sub_sheet.h"
#include "pages/settings_page.h"
#include "pages/steel_grade_sheet.h"
#include "pages/widgets.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "weld/all_round_throats.h"

namespace {

constexpr int kText = 0x1000;
constexpr int kSmall = 0x1002;
constexpr int kBold = 0x11000;
constexpr int kRight = 1;

Edit_Page_Services g_services;
int                g_show = 0;

bool Not_Computable(double u) {
    return u <= -0.1;
}

// "%.0lf%%" of u x 100.
void Percent(char* out, size_t n, double u) {
    snprintf(out, n, "%.0lf%%", u * 100);
}

} // namespace

void Model_To_Page(Weld_Component* c) {
    if (!c) return;
    Weld_Settings_To_Page(c);
    // A record read or imported keeps its weld slots: only a profile the user
    // changes afterwards refills them. Its throats are its own.
    Weld_Settings_Take_Profile(c);
    Weld_Settings_State().throats_kept = false;
}

void Page_To_Model(Weld_Component* c) {
    if (!c) return;
    Page_To_Weld_Settings(c);
    Store_Load_Table(c);
}

void Update_Derived_Data(Weld_Component* c) {
    if (!c) return;
    Partial_Factors_Update(&c->partial_factors);
    Normalise_Weld_Component(c);
}

void Draw_System_Page(int area, int x1, int y1, int x2, int y2) {
    (void)y2;
    Set_Profil_Sheet_Counter(0);
    Set_Grade_Sheet_Instance(0);
    Reset_Sheet_Field_States();
    char code[3] = {0, 0, 0};
    Edition_Code(code);
    char title[16];
    snprintf(title, sizeof title, "ZT-EC3%s", code);
    View_Area_Add_Text(area, x2 - 95, y1 + 10, title, kSmall, Nearest_RGB_Color(130, 130, 130), 0);
    int y = y1 + 20;
    Build_Weld_Settings_Page(&Current_Component, area, x1 + 20, &y, 22, 18, x2 - x1 - 40, 1);
}

void Draw_Empty_Page_2(int, int, int, int, int) {}
void Draw_Empty_Page_3(int, int, int, int, int) {}

void Draw_Forces_Page(int area, int x1, int y1, int x2, int y2) {
    (void)x2;
    (void)y2;
    Draw_Forces_Page_With(area, x1, y1, g_services.loadpick_available);
}

void Draw_Results_Page(int area, int, int, int, int) {
    const Weld_Component& c = Current_Component;
    const Screen_Palette& pal = Screen_Colours();
    const int             black = pal.black;
    const double          umax = c.max_util, ucmax = c.max_ct_util;
    char                  t[64];
    // 1. The header.
    View_Area_Add_Text(area, 620, 50, "maximale Ausnutzung:", kBold, black, 0);
    // The value follows the label by its measured width.
    const int    value_x = Next_Text_X(area, 755);
    const double shown = Not_Computable(umax) || Not_Computable(ucmax) ? std::min(umax, ucmax)
                                                                       : std::max(umax, ucmax);
    if (shown < -0.001 || c.failed || !std::isfinite(shown)) {
        View_Area_Add_Text(area, value_x, 50, "XXXXXX", kBold, pal.red, 0);
    } else {
        Percent(t, sizeof t, shown);
        View_Area_Add_Text(area, value_x, 50, t, kBold, shown > 1.0 ? pal.red : pal.green, 0);
    }
    // 2.
    View_Area_Add_Text(area, 370, 50, "Ausnutzung", kBold, black, 0);
    View_Area_Add_Line(area, 120, 60, 570, 60, black);
    View_Area_Add_Line(area, 347, 35, 347, 60, black);
    // 3. The load combinations.
    static int show_button_flag = 0;
    bool       button = false;
    int        y = 80;
    auto       show_button = [&](int yb, const char* label) {
        if (button) return;
        button = true;
        View_Area_Add_Box(area, 525, yb - 16, 680, yb + 7, pal.pale_yellow);
        Add_Picture_Button(area, 555, yb, &show_button_flag, label, 0);
    };
    const int n = c.results ? std::min(c.lk_count, c.results_count) : 0;
    for (int i = 0; i < n; ++i) {
        const Weld_Lk_Result& r = c.results[i];
        const double          us = r.U_section, uc = r.U_ct, uw = r.U_weld;
        snprintf(t, sizeof t, "Lastkombination %d", i + 1);
        View_Area_Add_Text(area, 120, y, t, kBold, black, 0);
        View_Area_Add_Line(area, 347, y - 20, 347, y, black);
        const bool nc = Not_Computable(us) || Not_Computable(uw) || Not_Computable(uc) ||
                        !std::isfinite(us) || !std::isfinite(uw) || !std::isfinite(uc);
        double u = 0;
        if (!nc) {
            u = std::max({us, uw, uc});
            Percent(t, sizeof t, u);
            View_Area_Add_Text(area, 392, y, t, 0x10000, black, kRight);
            Draw_Utilisation_Bar(area, 400, y, u);
            if (std::fabs(std::max(uw, us) - umax) <= 0.0001) show_button(y, "maßgeb. Lk anzeigen");
            if (u < -0.01) show_button(y, "maßgeb. Lk anzeigen");
        } else {
            Draw_Utilisation_Bar(area, 400, y, -1);
            show_button(y, "nicht ok, Lk anzeigen");
        }
        if (std::fabs(u) > 0.01 || nc) {
            struct Detail {
                const char* text;
                double      v;
                bool        shown;
            };
            const Detail rows[3] = {{"Tragfähigkeit Träger", us, std::fabs(us) > 0.01},
                                    {"c/t-Verhältnis Träger", uc, std::fabs(uc) > 0.01},
                                    {"Schweißnähte", uw, true}};
            for (const Detail& d : rows) {
                if (!d.shown) continue;
                View_Area_Add_Line(area, 347, y, 347, y + 17, black);
                y += 17;
                View_Area_Add_Text(area, 130, y, d.text, kText, black, 0);
                if (!Not_Computable(d.v) && std::isfinite(d.v)) {
                    Percent(t, sizeof t, d.v);
                    View_Area_Add_Text(area, 392, y, t, 0, black, kRight);
                }
                Draw_Utilisation_Bar(area, 400, y, d.v);
            }
        }
        y += 20;
    }
    if (show_button_flag) {
        g_show = 1;
        show_button_flag = 0;
    }
    // 4. Totals.
    if (n == 0) y = 80;
    View_Area_Add_Line(area, 120, y, 570, y, black);
    y += 20;
    View_Area_Add_Text(area, n == 0 ? 100 : 120, y, "Gesamt", kBold, black, 0);
    if (ucmax > 0.001) View_Area_Add_Text(area, 180, y, "Tragfähigkeit", kText, black, 0);
    if (!Not_Computable(umax) && std::isfinite(umax)) {
        Percent(t, sizeof t, umax);
        View_Area_Add_Text(area, 392, y, t, 0x10000, black, kRight);
        Draw_Utilisation_Bar(area, 400, y, umax);
    }
    View_Area_Add_Line(area, 347, y - 20, 347, y, black);
    // The c/t row only where a c/t check was made: with the section check
    // off, a 0 % would read as a check that passed.
    const bool ct_checked = c.section_check != 0 || ucmax > 0.001;
    if (ct_checked && !Not_Computable(ucmax) && std::isfinite(ucmax)) {
        View_Area_Add_Line(area, 347, y, 347, y + 17, black);
        y += 17;
        View_Area_Add_Text(area, 180, y, "c/t-Verhältnis", kText, black, 0);
        Percent(t, sizeof t, ucmax);
        View_Area_Add_Text(area, 392, y, t, 0, black, kRight);
        Draw_Utilisation_Bar(area, 400, y, ucmax);
    }
    // 5. The warning, and the welds without throat that make a check
    // impossible.
    if (Not_Computable(umax) || !std::isfinite(umax) ||
        umax > 1 + c.print_control.tolerance_percent / 100 || c.failed) {
        View_Area_Add_Text(area, 120, y + 30,
                           "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!", kBold, pal.red,
                           0);
        int yz = y + 30;
        for (const Zero_Throat& z : Zero_Throats(&c)) {
            const Zero_Throat_Page_Text text = Zero_Throat_Page_Text_Of(c.profil.type, z);
            yz += 20;
            View_Area_Add_Text(area, 120, yz, text.before.c_str(), kText, pal.red, 0);
            if (!text.index.empty())
                View_Area_Add_Text(area, View_Area_Last_Right(area) + 1, yz + 2, text.index.c_str(),
                                   kSmall, pal.red, 0);
            View_Area_Add_Text(area, View_Area_Last_Right(area) + 1, yz, text.after.c_str(), kText,
                               pal.red, 0);
        }
    }
    // 6. The governing load combination.
    if (g_show) {
        g_show = 0;
        if (g_services.preview_governing) g_services.preview_governing();
    }
}

int& Results_Show_Flag() {
    return g_show;
}

void Reset_Edit_State_Pages() {
    g_show = 0;
    Reset_Forces_Page();
    Reset_Weld_Settings_State();
}

void Set_Edit_Page_Services(const Edit_Page_Services* services) {
    g_services = services ? *services : Edit_Page_Services{};
}
