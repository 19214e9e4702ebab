#include "weld/din/din_position_printout.h"

#include <cmath>
#include <initializer_list>

#include "material/steel_grades.h"
#include "sketch/din_sketch_data.h"
#include "weld/din/din_printout.h"
#include "weld/din/din_weld_route.h"

namespace {

Din_Position_Services g_services;

const char* Grade_Name(int grade) {
    return grade >= kDin_User_Grade ? "benutzerdef." : Steel_Grade_Name(grade);
}

// A ratio that came out as no number is no result: the design counts as
// failed, as in the route.
bool Ratios_Finite(const Din_Weld_State& s) {
    for (double u : {s.u_sigma, s.u_tau, s.u_v, s.u_w_sigma, s.u_w_tau, s.u_w_v})
        if (!std::isfinite(u)) return false;
    return true;
}

// 0, or 1 when the printout could not be put in place.
int Close_Both(FILE* printout, FILE* table) {
    if (g_services.close_error_table) g_services.close_error_table(table);
    if (!g_services.close_printout) return 0;
    return g_services.close_printout(printout) != 0 ? 1 : 0;
}

} // namespace

void Set_Din_Position_Services(const Din_Position_Services* services) {
    g_services = services ? *services : Din_Position_Services{};
}

Din_Position_Header Din_Position_Header_Of(const Din_Weld_State& s, const char* citation,
                                           int all_round) {
    static const char* const kTitles[8] = {
        "Geschweißter Anschluss I-Profil/Stirnplatte",
        "Geschweißter Anschluss MSH-Profil/Stirnplatte",
        "Geschweißter Anschluss U-Profil/Stirnplatte",
        "Geschweißter Anschluss T-Profil/Stirnplatte",
        "Geschweißter Anschluss Winkel/Stirnplatte",
        "Geschweißter Anschluss Rundrohr/Stirnplatte",
        "Geschweißter Anschluss Flachstahl/Stirnplatte",
        "Geschweißter Anschluss Rundstahl/Stirnplatte",
    };
    const bool          ec3 = s.code_switch == 1;
    Din_Position_Header h{};
    h.title = s.shape >= DIN_SHAPE_I && s.shape <= DIN_SHAPE_ROUND ? kTitles[s.shape]
                                                                   : "Geschweißter Anschluss";
    h.values[0] = 27, h.values[1] = 7.65, h.values[2] = 4.8;
    h.citation = citation ? citation : "";
    h.profile_grade = Grade_Name(s.profile_grade);
    h.weld_grade = Grade_Name(s.weld_grade);
    h.gamma_m = ec3 ? 0 : s.gamma_m;
    h.f_y_profile = s.f_y_profile;
    h.f_y_plate = ec3 ? 0 : s.f_y_plate;
    h.alpha_w = s.alpha_w;
    h.factor = 1.5;
    h.shape_code = s.shape + 1;
    h.all_round = all_round;
    return h;
}

int Din_Print_Position(Din_Weld_State* state) {
    if (!state || !g_services.open_printout || !g_services.header) return 1;
    FILE* const p = g_services.open_printout();
    if (!p) return 1;
    FILE* const table = g_services.begin_error_table ? g_services.begin_error_table() : nullptr;
    Din_Sketch_Data& k = Din_Sketch;
    Din_Check_Flags& f = Din_Flags;
    // The design integrates the weld geometry of this state's sketch.
    Din_Sketch_Weld_Geometry(state, &k);
    int rc = Din_Weld_Design(state, &k, &f);
    if (rc == 0 && !Ratios_Finite(*state)) rc = 1;
    const char* const citation =
        g_services.citation ? g_services.citation(state->code_switch) : nullptr;
    const Din_Position_Header h = Din_Position_Header_Of(*state, citation, k.sk_all_round);
    f.exceeded_count = 0;
    if (g_services.header(p, &h, Din_Print_Input, state)) {
        if (rc != 0) {
            // The failed text ends the block the header left open; a second
            // end would make the document unreadable.
            if (g_services.copy_failed_text)
                g_services.copy_failed_text(p, table);
            else
                fputs("#END_OF_TEXT\n", p);
            return Close_Both(p, table);
        }
        // The profile part whatever the section switch; under EC 3 the
        // Eurocode variants.
        if (state->code_switch == 1) {
            Din_Section_Check_EC3(p, state, &f, 1);
            Din_Weld_Check_EC3(p, state, &f);
        } else {
            Din_Print_Results(p, state, &f, 1, 1);
        }
        fputs("#END_OF_TEXT\n", p);
    } else {
        fputs("#END_OF_TEXT\n", p);
        if (rc != 0) return Close_Both(p, table);
    }
    if (state->code_switch == 1 && state->print_citation && g_services.print_annex_ec3)
        g_services.print_annex_ec3(p);
    if (state->print_sketch) {
        k.target = DIN_SKETCH_FILE;
        k.sk_stream = p;
        Draw_Weld_Connection_Sketch(state, 0, 0, 100, 100, 2, 0, 0, state->shape + 1,
                                    state->from_table, state->sketch_name);
        // The stream is closed below: the record keeps no reference to it.
        k.target = DIN_SKETCH_NONE;
        k.sk_stream = nullptr;
    }
    return Close_Both(p, table);
}

int Din_Print_Position_Entry(Din_Weld_State* state) {
    return Din_Print_Position(state);
}
