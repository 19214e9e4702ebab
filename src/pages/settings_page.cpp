#include "pages/settings_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "model/design_settings.h"
#include "pages/dialogs.h"
#include "pages/partial_factor_sheet.h"
#include "pages/plate_sheet.h"
#include "pages/profile_sub_sheet.h"
#include "pages/steel_grade_sheet.h"
#include "pages/widgets.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_copy.h"
#include "profiles/profile_import.h"
#include "profiles/profile_values.h"
#include "sketch/field_states.h"
#include "sketch/imported_screen_sketch.h"
#include "sketch/profile_screen_sketch.h"
#include "sketch/screen_palette.h"
#include "sketch/sketch_numbers.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "weld/weld_strength.h"

namespace {

Weld_Page_State        g_state;
Settings_Page_Services g_services;

constexpr int kText = 0x1000;
constexpr int kSmall = 0x1002;
constexpr int kBold = 0x11000;

// The choice lists, built at the first page build.
Choice_Entry g_code_list[2];
Choice_Entry g_edition_list[2];
Choice_Entry g_filler_list[4];
char         g_filler_names[4][4];
Choice_Entry g_kind_list[2];
Choice_Entry g_split_list[3];

void Build_Lists() {
    const int black = Screen_Colours().black;
    g_code_list[0] = {black, "Eurocode 3"};
    g_code_list[1] = {black, "DIN 18800 "};
    g_edition_list[0] = {black, "Ausgabe 2010"};
    g_edition_list[1] = {black, "Ausgabe 2025"};
    for (unsigned i = 0; i < 4; ++i) {
        snprintf(g_filler_names[i], sizeof g_filler_names[i], "%s", Weld_Filler_Metal_Name(i));
        g_filler_list[i] = {black, g_filler_names[i]};
    }
    g_kind_list[0] = {black, "Kehlnaht"};
    g_kind_list[1] = {black, "Stumpfnaht"};
    g_split_list[0] = {black, "konventionell"};
    g_split_list[1] = {black, "Steifigkeiten"};
    g_split_list[2] = {black, "N/M-konform"};
    g_state.lists_built = 1;
}

bool Parametric_Or_Library(const Profil& p) {
    return p.source == PROFIL_PARAMETRISED || p.source == PROFIL_LIBRARY;
}

// The profile's extent in mm for the sketch box; false for none.
bool Profile_Extent(const Profil& p, double* w, double* h) {
    *w = *h = 0;
    if (p.source == PROFIL_IMPORTED) {
        *w = p.width_imp;
        *h = p.height_imp;
    } else {
        switch (p.type) {
        case PROFIL_FLAT: *w = p.t_w, *h = p.h; break;
        case PROFIL_ROUND:
        case PROFIL_TUBE: *w = p.h, *h = p.h; break;
        case PROFIL_ANGLE: *w = p.h, *h = p.b_fo; break;
        case PROFIL_I:
        case PROFIL_H:
        case PROFIL_DIL:
        case PROFIL_S:
        case PROFIL_W: *w = std::max(p.b_fo, p.b_fu), *h = p.h; break;
        case PROFIL_C:
        case PROFIL_RHS:
        case PROFIL_T:
        case PROFIL_U:
        case PROFIL_Z:
        case PROFIL_HALF_I: *w = p.b_fo, *h = p.h; break;
        default: return false;
        }
    }
    return *w >= 1 && *h >= 1;
}

// Scales the profile into the box W x H and shrinks the box to it.
void Fit_Box(const Profil& p) {
    g_state.scale = 0;
    double w = 0, h = 0;
    if (!Profile_Extent(p, &w, &h)) return;
    g_state.scale = std::min(g_state.box_w / w, g_state.box_h / h);
    g_state.box_w = Round_Pixel(w * g_state.scale);
    g_state.box_h = Round_Pixel(h * g_state.scale);
}

// A single weld's throat as the user typed it: kept for the fillet welds
// while the welds are butt welds.
void Single_Throat_Typed(double* value) {
    Clamp_Non_Negative(value);
    if (!value || !g_state.throats_kept || !g_state.throat_fields) return;
    const std::ptrdiff_t i = value - g_state.throat_fields;
    if (i >= 0 && i < kWeldSlots) g_state.typed_throats[i] = *value;
}

void Sketch_Painter(int x1, int y1, int x2, int y2, void* data) {
    Draw_Weld_Settings_Sketch(x1, y1, x2, y2, static_cast<Weld_Component*>(data));
}

// One throat field of the all-round weld: "a", its index, the field, "mm",
// each after the one before by its measured width, the field no further left
// than 30 pixels right of a.
void Throat_Field(int area, int a, int y, const char* index, double* value, int* cell, int label,
                  int unit) {
    View_Area_Add_Text(area, a, y, "a", kText, label, 0);
    View_Area_Add_Text(area, View_Area_Last_Right(area) + 1, y, index, kSmall, label, 0);
    View_Area_Add_Number(area, Next_Field_X(area, a + 30), y, value, "%6.1f", kText, label, cell);
    View_Area_Set_Value_Callback(area, Clamp_Non_Negative_Cb);
    Refuse_Negative(area);
    View_Area_Add_Text(area, Next_Text_X(area, 0), y, "mm", kText, unit, 0);
}

// The throat fields of the all-round weld on the row y from x a on.
void Throat_Fields(Weld_Component* c, int area, int a, int y, int* cell, int label, int unit) {
    const Profil& p = c->profil;
    const bool    lib = Parametric_Or_Library(p);
    if (c->design_code == 0 && lib && p.type != PROFIL_FLAT && p.type != PROFIL_ROUND &&
        p.type != PROFIL_TUBE) {
        const bool angle = p.type == PROFIL_ANGLE;
        Throat_Field(area, a, y, angle ? "2" : "fo", &c->a_w2, cell, label, unit);
        const bool fu = Is_I_Family(p.type);
        if (fu)
            Throat_Field(area, Next_Text_X(area, a + 125) + 4, y, "fu", &c->a_wfu, cell, label,
                         unit);
        Throat_Field(area, Next_Text_X(area, a + (fu ? 250 : 125)) + 4, y, angle ? "1" : "w",
                     &c->a_w1, cell, label, unit);
    } else {
        Throat_Field(area, a, y, "w", &c->a_w1, cell, label, unit);
    }
}

} // namespace

Weld_Page_State& Weld_Settings_State() {
    return g_state;
}

void Reset_Weld_Settings_State() {
    Release_Profil(&g_state.last_profile);
    g_state = Weld_Page_State{};
}

void Set_Settings_Page_Services(const Settings_Page_Services* services) {
    g_services = services ? *services : Settings_Page_Services{};
}

void Clamp_Percent(double* value) {
    if (!value) return;
    if (*value < 0) *value = 0;
    if (*value > 100) *value = 100;
}

void Weld_Settings_Take_Profile(const Weld_Component* c) {
    if (!c) return;
    Release_Profil(&g_state.last_profile);
    Copy_Profil(&c->profil, &g_state.last_profile);
}

int Weld_Settings_To_Page(Weld_Component* c) {
    if (!c) return g_state.layout;
    g_state.not_din = c->design_code != 1;
    g_state.weld_kind = c->weld_type != 0 ? 1 : 0;
    g_state.length_check = !c->no_length_check;
    g_state.throat_check = !c->no_throat_check;
    g_state.contact_percent = 100.0 * c->contact_share;
    if (!g_state.first_call) {
        Calc_Profil_Values(&c->profil, nullptr, 0, "");
        Weld_Settings_Take_Profile(c);
        g_state.first_call = 1;
    }
    g_state.layout = c->all_round ? 1 : 0;
    if (c->weld_type == WELD_TYPE_BUTT) g_state.layout = c->all_round ? 2 : 0;
    return g_state.layout;
}

void Page_To_Weld_Settings(Weld_Component* c) {
    if (!c) return;
    if (g_state.layout == LAYOUT_ALL_ROUND_BUTT) {
        c->weld_type = WELD_TYPE_BUTT;
        c->all_round = 1;
    } else if (g_state.layout == LAYOUT_ALL_ROUND_FILLET) {
        c->weld_type = WELD_TYPE_FILLET;
        c->all_round = 1;
        c->full_penetration = 0;
    } else {
        c->all_round = 0;
        c->weld_type = g_state.weld_kind == 1 ? WELD_TYPE_BUTT : WELD_TYPE_FILLET;
    }
    c->no_length_check = !g_state.length_check;
    c->contact_share = g_state.contact_percent * 0.01;
    c->no_throat_check = !g_state.throat_check;
}

void Fit_Sketch_Box(int margin, int max_width, int max_height, const Weld_Component* c) {
    g_state.margin = margin;
    g_state.box_w = max_width;
    g_state.box_h = max_height;
    g_state.scale = 0;
    if (c) Fit_Box(c->profil);
}

void Build_Weld_Settings_Page(Weld_Component* c, int area, int x, int* y, int row, int half,
                              int width, int editable) {
    if (!c || !y) return;
    const Screen_Palette& pal = Screen_Colours();
    const int             y0 = *y + row;
    const int             X2 = x + width / 2;
    Profil&               p = c->profil;
    // 1.
    if (!g_state.lists_built) Build_Lists();
    // 2. The sketch box: the right half less 60 and twice the margin.
    const int right = width - width / 2;
    Fit_Sketch_Box(15, right - 90, std::min(right, 260) - 90, c);
    // 3.
    g_state.throat_fields = c->weld_throat;
    int*       cell = Take_Sheet_Field_State(editable ? pal.state_on : pal.state_off);
    static int always = 1, never = 0;
    always = 1;
    never = 0;
    const int label = editable ? pal.black : pal.grey_192;
    const int unit = editable ? pal.grey_160 : pal.grey_192;
    // 4. Design code and edition.
    View_Area_Add_Text(area, x, y0, "Vorschrift", kBold, BLUE_CI, 0);
    View_Area_Add_Choice_List(area, x + 75, y0, g_code_list, kText, 8, 2, &c->design_code, &always);
    if (c->design_code == 0)
        View_Area_Add_Choice_List(area, x + 180, y0, g_edition_list, kText, 11, 2, &c->edition_flag,
                                  &always);
    // 5. gamma_M or the partial factors.
    int yy = y0 + row + 5;
    if (c->design_code == 1) {
        View_Area_Add_Text(area, x, yy, "Materialsicherheitsbeiwert", kBold, label, 0);
        View_Area_Add_Text(area, x + 170, yy, "└", kText, label, 0);
        View_Area_Add_Text(area, x + 178, yy + 2, "M", kSmall, label, 0);
        View_Area_Add_Number(area, x + 200, yy, &c->gamma_M, "%6.2f", kText, label, cell);
        View_Area_Set_Value_Callback(area, Clamp_Non_Negative_Cb);
        Refuse_Negative(area);
        yy += row;
    } else {
        Partial_Factor_Sheet(&c->partial_factors, area, x, &yy, row, half, width, editable,
                             kPartialFactorsMask, 1);
    }
    // 6. Export and import.
    View_Area_Add_Box(area, x - 5, yy - 4, x + 130, yy + 15, pal.pale_yellow);
    View_Area_Add_Box(area, x + 185, yy - 4, x + 320, yy + 15, pal.pale_yellow);
    Add_Picture_Button(area, x + 20, yy + 10, &g_state.export_flag, "Daten exportieren", 0);
    Add_Picture_Button(area, x + 210, yy + 10, &g_state.import_flag, "Daten importieren", 0);
    const int y_left = yy + 10 + row;
    // 7. Uniform grade.
    View_Area_Add_Check(area, X2 + 20, y0, "einheitliche Stahlsorte", kBold, label,
                        &c->uniform_grade, &always);
    yy = y0 + row;
    if (c->uniform_grade)
        Steel_Grade_Sheet_Ranges(&c->material, area, X2 + 20, &yy, row, half, 0, 1, pal.black, 2);
    // 8. Filler metal.
    if (c->design_code == 0 && Code_Edition_Flag) {
        yy += 5;
        View_Area_Add_Check(area, X2 + 20, yy, "Schweißzusatzwerkstoff", kBold, label,
                            &c->filler_on, cell);
        if (c->filler_on) {
            View_Area_Add_Text(area, Next_Text_X(area, X2 + 165), yy, "bei hochfesten Blechen",
                               kText, label, 0);
            View_Area_Add_Choice_List(area, Next_Field_X(area, X2 + 315), yy, g_filler_list, kText,
                                      3, 4, &c->filler_class, c->filler_user ? &never : cell);
            View_Area_Add_Check(area, Next_Mark_X(area, X2 + 395), yy, "Vorgabe", kText, label,
                                &c->filler_user, cell);
            if (c->filler_user) {
                yy += row;
                View_Area_Add_Text(area, X2 + 20, yy, "Zugfestigkeit des Schweißzusatzwerkstoffs",
                                   kText, label, 0);
                View_Area_Add_Text(area, Next_Text_X(area, X2 + 290), yy, "f", kText, label, 0);
                View_Area_Add_Text(area, View_Area_Last_Right(area) + 1, yy + 2, "u,FM", kSmall,
                                   label, 0);
                View_Area_Add_Number(area, Next_Field_X(area, X2 + 330), yy, &c->f_u_FM, "%6.1f",
                                     kText, label, cell);
                View_Area_Set_Value_Callback(area, Clamp_Non_Negative_Cb);
                Refuse_Negative(area);
                View_Area_Add_Text(area, Next_Text_X(area, X2 + 395), yy, "N/mm²", kText, unit, 0);
            }
        }
        yy += row;
    }
    // 9. Cross-section check.
    yy += 5;
    View_Area_Add_Check(area, X2 + 20, yy, "Querschnittstragfähigkeit", kBold, label,
                        &c->section_check, &always);
    yy += row;
    if (c->section_check) {
        if (c->design_code == 1) {
            c->section_method = 0;
        } else {
            View_Area_Add_Text(area, X2 + 20, yy, "Verfahren", kText, label, 0);
            View_Area_Add_Radio(area, X2 + 110, yy, "elastisch", kText, label, 0,
                                &c->section_method, &always);
            View_Area_Add_Radio(area, X2 + 200, yy, "plastisch", kText, label, 1,
                                &c->section_method, &always);
            yy += row;
        }
    }
    // 10.
    yy = std::max(yy, y_left);
    View_Area_Add_Line(area, X2 - 20, y0, X2 - 20, yy - row, pal.grey_130);
    View_Area_Add_Line(area, x, yy, x + width - 10, yy, pal.grey_130);
    // 11. Plate.
    yy += row;
    View_Area_Add_Text(area, x, yy, "Platte", kBold, label, 0);
    const int y_plate = yy;
    yy += row;
    Plate_Sheet(&c->plate, area, x, &yy, row, half, 0, *cell, pal.black, c->uniform_grade ? 64 : 67,
                "p");
    // 12. Profile.
    yy += 5;
    View_Area_Add_Text(area, x, yy, "Profil", kBold, label, 0);
    yy += row;
    static const int kAllowed[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1};
    // The library name's field ends before the separator of the sketch: as
    // many characters as fit, at least 20.
    const int name_chars =
        std::clamp((X2 - 20 - kRow_Gap - (x + 200) - 2 * kView_Field_Left) / 8, 20, 39);
    Profil_Sheet(&p, area, x, &yy, row, half, width, *cell, kAllowed, c->uniform_grade ? 0 : 3, 0,
                 g_state.not_din, name_chars, 1, nullptr);
    const int y_after_profile = yy;
    // 13. Sketch.
    const int m = g_state.margin;
    View_Area_Add_Owner_Draw(area, X2 + m, y_plate + m, X2 + m + g_state.box_w,
                             y_plate + m + g_state.box_h, c, Sketch_Painter);
    yy = std::max(y_plate + g_state.box_h + 2 * m + row, y_after_profile);
    View_Area_Add_Line(area, X2 - 20, y_plate, X2 - 20, yy - row, pal.grey_130);
    View_Area_Add_Line(area, x, yy, x + width - 10, yy, pal.grey_130);
    // 14. Welds.
    yy += row;
    View_Area_Add_Text(area, x, yy, "Nachweis der Schweißnähte", kBold, label, 0);
    if (Section_Modeller_Enabled())
        View_Area_Add_Text(area, x + 180, yy,
                           "ZT-SECT-Profil: nur umlaufende Naht, vereinfachtes Verfahren", kSmall,
                           pal.brown_hint, 0);
    yy += row;
    // 15. Contact share and shear split.
    const bool lib = Parametric_Or_Library(p);
    if (c->design_code == 0) {
        View_Area_Add_Text(area, x + 520, yy + 10, "Kontaktabtrag", kText, label, 0);
        View_Area_Add_Number(area, Next_Field_X(area, x + 620), yy + 10, &g_state.contact_percent,
                             "%3.0f", kText, label, cell);
        View_Area_Set_Value_Callback(area, Clamp_Percent);
        View_Area_Set_Number_Range(area, 0.0, 100.0);
        View_Area_Add_Text(area, std::max(x + 655, View_Area_Last_Right(area) + 4), yy + 10, "%",
                           kText, label, 0);
        if (lib && p.type != PROFIL_ROUND && p.type != PROFIL_TUBE) {
            View_Area_Add_Text(area, std::max(x + 680, View_Area_Last_Right(area) + 2 * kRow_Gap),
                               yy + 10, "Querkraftaufteilung:", kText, label, 0);
            // Three entries: a stored split 2 ("N/M-konform") survives.
            View_Area_Add_Choice_List(area, Next_Field_X(area, x + 810), yy + 10, g_split_list,
                                      kText, 10, 3, &c->shear_split, cell);
        }
    }
    // 16. Weld method.
    if (c->design_code == 1) {
        c->weld_method = 0;
    } else {
        View_Area_Add_Radio(area, x + 20, yy, "richtungsbezogenes Verfahren", kText, label, 1,
                            &c->weld_method, &always);
        View_Area_Add_Radio(area, x + 20, yy + half, "vereinfachtes Verfahren", kText, label, 0,
                            &c->weld_method, &always);
        yy += half + row;
    }
    // 17. The rows of the three weld layouts. The fields of a layout follow
    // the widest of the three labels, so that they line up whichever is chosen.
    const int  layout = g_state.layout;
    const bool full_butt = layout == LAYOUT_ALL_ROUND_BUTT && c->full_penetration;
    const bool throats = layout == LAYOUT_ALL_ROUND_FILLET ||
                         (layout == LAYOUT_ALL_ROUND_BUTT && !c->full_penetration);
    const int y_fillet = yy;
    const int y_butt = y_fillet + (layout == LAYOUT_ALL_ROUND_BUTT ? row : half);
    const int y_butt_partial = y_butt + half;
    const int y_single = (layout == LAYOUT_ALL_ROUND_BUTT ? y_butt_partial : y_butt) +
                         (layout == LAYOUT_SINGLE ? row : half);
    const char* const kLabels[3] = {"umlaufende Kehlnaht", "umlaufende Stumpfnaht", "Einzelnähte"};
    int               widest = 0;
    for (const char* l : kLabels) widest = std::max(widest, Text_Width_In_Font(l, kText));
    const int fields_x = std::max(x + 150, x + 20 + widest + kRow_Gap);
    // The check boxes of the chosen layout, after the last item of its row.
    auto checks = [&](int yc) {
        if (c->design_code != 0) return;
        if (!full_butt)
            View_Area_Add_Check(area, Next_Mark_X(area, x + 540) + 4, yc,
                                "Überprüfung der Nahtdicke", kText, label, &g_state.throat_check,
                                cell);
        if (layout == LAYOUT_SINGLE) {
            View_Area_Add_Check(area, Next_Mark_X(area, x + 750) + 8, yc,
                                "Überprüfung der Nahtlänge", kText, label, &g_state.length_check,
                                cell);
        } else if (!full_butt) {
            if (p.source == PROFIL_IMPORTED)
                View_Area_Add_Check(area, Next_Mark_X(area, x + 730) + 8, yc,
                                    "Nahtdicke proportional anpassen", kText, label, &c->weld_adapt,
                                    cell);
            else if (lib && p.type != PROFIL_ROUND && p.type != PROFIL_RHS && p.type != PROFIL_TUBE)
                View_Area_Add_Check(area, Next_Mark_X(area, x + 750) + 8, yc,
                                    "kurze Nähte vernachlässigen", kText, label, &c->weld_adapt,
                                    cell);
        }
    };
    // 18. All-round fillet weld and its throats.
    View_Area_Add_Radio(area, x + 20, y_fillet, kLabels[0], kText, label, 1, &g_state.layout, cell);
    if (layout == LAYOUT_ALL_ROUND_FILLET) {
        Throat_Fields(c, area, fields_x, y_fillet, cell, label, unit);
        checks(y_fillet);
    }
    // 19. All-round butt weld; a weld not through the plate gets its throats
    // on the row of its radio button.
    View_Area_Add_Radio(area, x + 20, y_butt, kLabels[1], kText, label, 2, &g_state.layout, cell);
    if (layout == LAYOUT_ALL_ROUND_BUTT) {
        const int rx = std::max(x + 190, fields_x + kView_Mark_Left);
        View_Area_Add_Radio(area, rx, y_butt, "durchgeschweißt", kText, label, 1,
                            &c->full_penetration, cell);
        View_Area_Add_Radio(area, rx, y_butt_partial, "nicht durchgeschweißt", kText, label, 0,
                            &c->full_penetration, cell);
        if (throats) {
            Throat_Fields(c, area, Next_Text_X(area, 0) + 4, y_butt_partial, cell, label, unit);
            checks(y_butt_partial);
        }
    }
    yy = y_single;
    // 20. Single welds: not for a round bar or tube.
    if (lib && (p.type == PROFIL_ROUND || p.type == PROFIL_TUBE))
        cell = Take_Sheet_Field_State(pal.state_off);
    View_Area_Add_Radio(area, x + 20, yy, kLabels[2], kText, label, 0, &g_state.layout, cell);
    // 21.
    if (layout == LAYOUT_SINGLE) {
        if (c->design_code == 1) g_state.weld_kind = 0;
        View_Area_Add_Text(area, Next_Text_X(area, x + 91), yy, "als", kText, label, 0);
        View_Area_Add_Choice_List(area, Next_Field_X(area, x + 125), yy, g_kind_list, kText, 9, 2,
                                  &g_state.weld_kind, c->design_code == 1 ? &never : &always);
        if (g_state.weld_kind == 0)
            View_Area_Add_Check(area, Next_Mark_X(area, x + 255), yy, "voll ausgeführt", kText,
                                label, &c->fillet_full, cell);
        else
            View_Area_Add_Check(area, Next_Mark_X(area, x + 255), yy, "durchgeschweißt", kText,
                                label, &c->full_penetration, cell);
        checks(yy);
        yy += row;
        if (c->weld_count > 0) {
            for (int j = 0; j < std::min(c->weld_count, 3); ++j) {
                View_Area_Add_Text(area, x + 80 + 270 * j, yy, "Dicke", kText, label, 0);
                View_Area_Add_Text(area, x + 210 + 270 * j, yy, "Länge", kText, label, 0);
            }
            yy += row;
        }
        const bool through = g_state.weld_kind == 1 && c->full_penetration;
        int        k = 0;
        int        col = x;
        for (int n = 1; n <= kWeldSlots; ++n) {
            int i = 0;
            while (i < kWeldSlots && c->weld_number[i] != n) ++i;
            if (i == kWeldSlots) continue;
            char sub[8];
            snprintf(sub, sizeof sub, "w%d", n);
            View_Area_Add_Text(area, col + 45, yy, "a", kText, label, 0);
            View_Area_Add_Text(area, View_Area_Last_Right(area) + 1, yy, sub, kSmall, label, 0);
            View_Area_Add_Number(area, col + 80, yy, &c->weld_throat[i], "%6.1f", kText, label,
                                 through ? &never : cell);
            View_Area_Set_Value_Callback(area, Single_Throat_Typed);
            Refuse_Negative(area);
            View_Area_Add_Text(area, col + 145, yy, "mm", kText, unit, 0);
            View_Area_Add_Text(area, col + 175, yy, "l", kText, label, 0);
            View_Area_Add_Text(area, View_Area_Last_Right(area) + 1, yy, sub, kSmall, label, 0);
            View_Area_Add_Number(area, col + 210, yy, &c->weld_length[i], "%6.1f", kText, label,
                                 cell);
            View_Area_Set_Value_Callback(area, Clamp_Non_Negative_Cb);
            Refuse_Negative(area);
            View_Area_Add_Text(area, col + 275, yy, "mm", kText, unit, 0);
            if (k >= 1 && k < c->weld_count - 1 && (k + 1) % 3 == 0) {
                yy += row;
                col = x;
            } else {
                col += 270;
            }
            ++k;
        }
        if (!through) {
            yy += 5;
            const bool active = *cell != 0;
            const int  lc = active ? pal.blue : label;
            const int  uc = active ? pal.blue : unit;
            View_Area_Add_Box(area, x + 605, yy - 16, x + 835, yy + 7, pal.pale_yellow);
            Add_Picture_Button(area, x + 630, yy, &g_state.preset_flag, "Vorbelegung:", 0);
            const int ax =
                std::max(x + 715, x + 630 + Text_Width_In_Font("Vorbelegung:", kText) + kRow_Gap);
            View_Area_Add_Text(area, ax, yy, "a", kText, lc, 0);
            View_Area_Add_Text(area, View_Area_Last_Right(area) + 1, yy + 2, "w", kSmall, lc, 0);
            View_Area_Add_Number(area, Next_Field_X(area, ax + 35), yy, &c->a_w1, "%6.1f", kText,
                                 lc, cell);
            View_Area_Set_Value_Callback(area, Clamp_Non_Negative_Cb);
            Refuse_Negative(area);
            View_Area_Add_Text(area, Next_Text_X(area, 0), yy, "mm", kText, uc, 0);
        }
        yy += 5;
    }
    // 22.
    yy += row;
    View_Area_Add_Text(area, x, yy, " ", kText, label, 0);
    Take_Sheet_Field_State(editable ? pal.state_on : pal.state_off);
    *y = yy;
}

void Draw_Weld_Settings_Sketch_2(int x1, int y1, int x2, int y2, Weld_Component* c) {
    Draw_Weld_Settings_Sketch(x1, y1, x2, y2, c);
}

void Run_Pending_Import_Export() {
    if (g_state.import_flag == 1) {
        static const char* const kLines[] = {"Die Eingaben dieser Position werden durch die",
                                             "exportierten Daten ersetzt."};
        if (g_services.import_data &&
            Confirm_Replace("Daten importieren", kLines, 2, "Daten importieren?"))
            g_services.import_data();
        Clear_Grade_Sheet_Flag();
        g_state.import_flag = 0;
    }
    if (g_state.export_flag == 1) {
        if (g_services.export_data) g_services.export_data();
        g_state.export_flag = 0;
    }
}
