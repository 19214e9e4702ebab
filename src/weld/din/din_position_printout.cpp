#include "weld/din/din_position_printout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "material/steel_grade_lists.h"
#include "material/steel_grades.h"
#include "profiles/profil.h"
#include "sketch/din_sketch_data.h"
#include "weld/din/din_printout.h"
#include "weld/din/din_section_values.h"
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

Din_Position_Header Din_Position_Header_Of(const Din_Weld_State& s, const char* citation) {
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
    h.alpha_w = ec3 ? 0 : s.alpha_w;
    h.factor = 1.5;
    h.shape_code = s.shape + 1;
    h.rolled = s.from_table == 1 ? 1 : 0;
    h.sketch = Din_Page_Head_Sketch;
    if (ec3) {
        // The Eurocode check's grade: the profile's grade of the annex's
        // material list, f_y at the profile's thickness.
        static char name[40];
        Profil      p;
        if (Din_EC3_Profil(&s, &p, nullptr) == DIN_EC3_PROFILE_OK) {
            snprintf(name, sizeof name, "%s", EN_Grade_Name(0, p.grade.grade));
            h.profile_grade = name;
            h.f_y_profile = p.grade.f_y;
        }
        Release_Profil(&p);
    }
    return h;
}

namespace {

// A point of the page-head drawing, cm: x to the right, z down.
struct Head_Point {
    double x, z;
};
struct Head_Line {
    Head_Point a, b;
};

// The section outline of the sketch record, x to the right (the record
// keeps y mirrored); the flat bar's four corners.
std::vector<Head_Point> Head_Outline(const Din_Sketch_Data& k, int shape) {
    int n = std::clamp(k.poly_count, 0, kDin_Max_Points);
    if (shape == DIN_SHAPE_FLAT) n = std::min(n, 4);
    std::vector<Head_Point> out;
    for (int i = 0; i < n; ++i) out.push_back({-k.poly_y[i], k.poly_z[i]});
    return out;
}

// The opening of a hollow section: the tube's inner circle, the inner
// rectangle of the rectangular hollow section; none for the others.
std::vector<Head_Point> Head_Opening(const Din_Weld_State& s, const std::vector<Head_Point>& o) {
    std::vector<Head_Point> in;
    if (o.empty()) return in;
    double x0 = o[0].x, x1 = o[0].x, z0 = o[0].z, z1 = o[0].z;
    for (const Head_Point& p : o)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), z0 = std::min(z0, p.z),
        z1 = std::max(z1, p.z);
    const double tw = s.t_w / 10, tf = s.t_f / 10;
    if (s.shape == DIN_SHAPE_RHS && x1 - x0 > 2 * tw && z1 - z0 > 2 * tf) {
        in = {{x0 + tw, z0 + tf}, {x0 + tw, z1 - tf}, {x1 - tw, z1 - tf}, {x1 - tw, z0 + tf}};
    } else if (s.shape == DIN_SHAPE_TUBE) {
        const double cx = (x0 + x1) / 2, cz = (z0 + z1) / 2, R = (x1 - x0) / 2;
        if (R > tw && tw > 0)
            for (const Head_Point& p : o)
                in.push_back({cx + (p.x - cx) * (R - tw) / R, cz + (p.z - cz) * (R - tw) / R});
    }
    return in;
}

// A weld that is there: a throat and a length.
bool Head_Weld_Present(const Din_Weld_State& s, int weld) {
    return s.a[weld] >= kDin_Least_Throat && s.l[weld] > 0;
}

// The piece of length l (cm) in the middle of the face from a to b.
Head_Line Centred(Head_Point a, Head_Point b, double l) {
    const double L = std::hypot(b.x - a.x, b.z - a.z);
    if (!(L > 0) || l >= L) return {a, b};
    const double f = (1 - l / L) / 2;
    return {{a.x + f * (b.x - a.x), a.z + f * (b.z - a.z)},
            {b.x - f * (b.x - a.x), b.z - f * (b.z - a.z)}};
}

// The welds of the state on their faces (cm).
std::vector<Head_Line> Head_Welds(const Din_Weld_State& s, const Din_Sketch_Data& k,
                                  const std::vector<Head_Point>& outline) {
    std::vector<Head_Line> welds;
    const bool             ring = s.shape == DIN_SHAPE_TUBE || s.shape == DIN_SHAPE_ROUND;
    const bool             all_round =
        s.weld_layout == 2 ? s.a_w >= kDin_Least_Throat : ring && s.a[1] >= kDin_Least_Throat;
    if (all_round) {
        for (size_t i = 0; i < outline.size(); ++i)
            welds.push_back({outline[i], outline[(i + 1) % outline.size()]});
        return welds;
    }
    if (s.weld_layout == 2 || ring) return welds;
    if (s.shape == DIN_SHAPE_FLAT) {
        // Welds 1 (top) and 4 (bottom) across the thickness, 2 and 3 along
        // the height on the sides.
        const double    t = s.t_f / 10, h = s.h / 10;
        const Head_Line faces[5] = {{},
                                    {{-t / 2, 0}, {t / 2, 0}},
                                    {{-t / 2, 0}, {-t / 2, h}},
                                    {{t / 2, 0}, {t / 2, h}},
                                    {{-t / 2, h}, {t / 2, h}}};
        for (int w = 1; w <= 4; ++w)
            if (Head_Weld_Present(s, w))
                welds.push_back(Centred(faces[w].a, faces[w].b, s.l[w] / 10));
        return welds;
    }
    const int m = std::clamp(k.line_count, 0, kDin_Welds);
    for (int w = 1; w <= m; ++w) {
        if (!Head_Weld_Present(s, w)) continue;
        const int i = w - 1;
        welds.push_back(Centred({-k.line_start_y[i] / 10, k.line_start_z[i] / 10},
                                {-k.line_end_y[i] / 10, k.line_end_z[i] / 10}, s.l[w] / 10));
    }
    return welds;
}

} // namespace

void Din_Page_Head_Sketch(FILE* f, const Din_Weld_State* state, double width, double height) {
    if (!f || !state) return;
    const Din_Weld_State&         s = *state;
    const std::vector<Head_Point> outline = Head_Outline(Din_Sketch, s.shape);
    if (outline.size() < 3) return;
    const std::vector<Head_Point> opening = Head_Opening(s, outline);
    const std::vector<Head_Line>  welds = Head_Welds(s, Din_Sketch, outline);
    double                        x0 = outline[0].x, x1 = x0, z0 = outline[0].z, z1 = z0;
    for (const Head_Point& p : outline)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), z0 = std::min(z0, p.z),
        z1 = std::max(z1, p.z);
    // One scale for both directions, the drawing in the middle of the frame.
    const double margin = 0.3, w = width - 2 * margin, h = height - 2 * margin;
    const double scale = std::min(w / (x1 - x0), h / (z1 - z0));
    if (!(scale > 0) || !std::isfinite(scale)) return;
    const double left = margin + (w - (x1 - x0) * scale) / 2;
    const double top = height - margin - (h - (z1 - z0) * scale) / 2;
    auto         X = [&](const Head_Point& p) { return left + (p.x - x0) * scale; };
    auto         Y = [&](const Head_Point& p) { return top - (p.z - z0) * scale; };
    auto         polygon = [&](const std::vector<Head_Point>& pts) {
        fprintf(f, "18 %d\n", static_cast<int>(pts.size()));
        for (const Head_Point& p : pts) fprintf(f, " %.3f %.3f\n", X(p), Y(p));
    };
    fputs("30\n", f);
    // The section light grey with a thin black edge, an opening white.
    fputs("50 215 215 215\n51 0 0 0\n6 0.02\n20 64\n", f);
    polygon(outline);
    if (!opening.empty()) {
        fputs("20 0\n", f);
        polygon(opening);
    }
    fputs("20 0\n", f);
    // The welds in red, thick.
    fputs("51 200 0 0\n6 0.08\n", f);
    for (const Head_Line& l : welds)
        fprintf(f, "1 %.3f %.3f %.3f %.3f\n", X(l.a), Y(l.a), X(l.b), Y(l.b));
    fputs("31\n", f);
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
    const Din_Position_Header h = Din_Position_Header_Of(*state, citation);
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
