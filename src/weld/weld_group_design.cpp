/*
 * Takes one load combination through a weld group: forces become stresses at the points of each
 * weld line, and each loaded point goes through the single-weld check while the worst utilisation
 * is kept. Weld_Group_Design runs the steps in a fixed order on one shared Weld_Group_Work, which
 * points back to the record; the section is built before the stresses, and the stresses before the
 * checks. The work holds the forces in kN and kNm, the record in N and Nmm. The sign of mode picks
 * the ending: extremes per weld below 0, stresses alone at 0, strength checks above 0.
 */
#include "weld/weld_group_design.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "model/design_settings.h"
#include "printout/markup.h"
#include "profiles/profile_values.h"
#include "weld/weld_check.h"
#include "weld/weld_group_work.h"
#include "weld/weld_printout.h"
#include "weld/weld_seam.h"

namespace {

// Runs ahead of the return for imported profiles and of the input checks, so a design that stops
// there leaves no governing stresses of an earlier combination in the record.
void Clear_Results(Weld_Group& r) {
    r.U_max = 0;
    r.not_verified = 0;
    r.sigma_perp = r.tau_perp = r.tau_par = 0;
    r.sigma_1_Ed = r.f_1_d = r.sigma_2_Ed = r.f_2_d = 0;
    r.sigma_w_x = r.tau_w_y = r.tau_w_z = 0;
    r.F_w_Ed = r.F_w_Rd = 0;
}

// The profile's grade as the material of plate 2 of the single-weld checks.
void Material_From_Profil(const Profil_Material& g, Material_Data* m) {
    Material_Init(m);
    m->grade = g.grade;
    // The size is that of the target, so the label in Profil_Material must be at least as long as
    // the one in Material_Data.
    std::memcpy(m->label, g.label, sizeof m->label);
    m->user_values = g.user_values;
    m->f_y_1 = g.f_y_1;
    m->f_u_1 = g.f_u_1;
    m->f_y_2 = g.f_y_2;
    m->f_u_2 = g.f_u_2;
    m->f_y_3 = g.f_y_3;
    m->f_u_3 = g.f_u_3;
    m->E = g.E;
    m->beta_w = g.beta_w;
    m->buckling_class = g.buckling_class;
    m->ref_grade = g.ref_grade;
    m->kind = g.kind;
    m->f_y = g.f_y;
    m->f_u = g.f_u;
    m->G = g.G;
    m->nu = g.nu;
    m->alpha_T = g.alpha_T;
}

// Half model of a symmetric I-section: no lateral forces, no torsion, and
// the mirrored welds 2/3, 4/5, 6/7 alike.
bool Symmetric(const Weld_Group_Work& w) {
    const Weld_Group& r = *w.rec;
    // The pairs below do not cover the second halves in slots 12 and 13, but a group with the N/M
    // split never gets that far.
    if (!Is_I_Family(w.type) || r.no_symmetry || r.shear_split == WELD_SPLIT_NM) return false;
    // The forces are already in kN and kNm, so 0.01 means 10 N or 10 000 Nmm. The negated form
    // also turns down a force that is not a number, which matters because this runs before
    // Undefined_Input.
    if (!(std::fabs(w.Mz) < 0.01 && std::fabs(w.Vy) < 0.01 && std::fabs(w.Mx) < 0.01)) return false;
    static const int kPairs[3][2] = {{1, 5}, {2, 6}, {4, 7}}; // slots of 2/3, 4/5, 6/7
    for (const auto& pr : kPairs)
        if (!Reals_Within(r.a[pr[0]], r.a[pr[1]], 0.01) ||
            !Reals_Within(r.l[pr[0]], r.l[pr[1]], 0.01))
            return false;
    return true;
}

// The slots in the order of their numbers, a second half after its base.
void Order_Slots(Weld_Group_Work& w) {
    const Weld_Group& r = *w.rec;
    w.order_count = 0;
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (r.number[i] != 0) w.order[w.order_count++] = i;
    // Number 1 in slot 0 gives 1000, its second half 21 in slot 12 gives 1112, and number 2 in
    // slot 1 gives 2001, so the half sorts between them. The slot makes every key distinct. A base
    // number must not exceed 20, or it would be read as a second half.
    auto key = [&r](int slot) {
        const int n = r.number[slot];
        const int base = n > kWeld_Split_Offset ? n - kWeld_Split_Offset : n;
        return base * 1000 + (n > kWeld_Split_Offset ? 100 : 0) + slot;
    };
    std::sort(w.order, w.order + w.order_count, [&](int a, int b) { return key(a) < key(b); });
}

// The record's own switches, put back on every return.
struct Saved_Switches {
    // The record must outlive this object, because the destructor writes through the reference.
    Weld_Group& r;
    int         neglect_short, no_throat_check;
    explicit Saved_Switches(Weld_Group& rec)
        : r(rec), neglect_short(rec.neglect_short), no_throat_check(rec.no_throat_check) {}
    ~Saved_Switches() {
        r.neglect_short = neglect_short;
        r.no_throat_check = no_throat_check;
    }
    // A copy would write the switches back a second time, at its own end of life.
    Saved_Switches(const Saved_Switches&) = delete;
    Saved_Switches& operator=(const Saved_Switches&) = delete;
};

// The first input of the group that cannot be meant, or null: a value that
// is no finite number (it would pass every comparison unseen), a negative
// throat, an end plate thinner than 0.1 mm.
const char* Undefined_Input(const Weld_Group& r) {
    if (!Weld_All_Finite({r.N, r.My, r.Mz, r.Vy, r.Vz, r.Mx})) return "Schnittgrößen";
    // Empty slots are passed over, so leftover values in them do not stop the design. Of the signs
    // only the throat's is tested, since a length of 0.1 or less is a valid input.
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (r.number[i] != 0 && (!Weld_All_Finite({r.a[i], r.l[i]}) || r.a[i] < 0))
            return "Nahtdicke oder Nahtlänge";
    const Material_Data& m = r.plate.material;
    if (!Weld_All_Finite({r.plate.t}) || r.plate.t < 0.1) return "Blechdicke t der Stirnplatte";
    if (!Weld_All_Finite({m.f_y, m.f_u, m.f_u_1, m.f_u_2, m.beta_w}))
        return "Stahlgüte der Stirnplatte";
    const Profil_Material& g = r.profil.grade;
    if (!Weld_All_Finite({g.f_y, g.f_u, g.f_u_1, g.f_u_2, g.beta_w}))
        return "Stahlgüte des Profils";
    if (!Weld_All_Finite({r.gamma_M2, r.theta, r.contact_share, r.f_u_FM}))
        return "Bemessungsparameter";
    return nullptr;
}

int Finish(Weld_Group_Work& w, int code) {
    // At level 0 with a printout w.f is null, so the paragraph is closed without the extra space.
    if (w.f) Weld_Add_Space(0.3);
    if (w.printout) Weld_End_Paragraph(w.printout);
    return code;
}

int Not_Computable(Weld_Group_Work& w) {
    w.rec->U_max = -1;
    if (w.printout) Weld_End_Paragraph(w.printout);
    return 1;
}

} // namespace

// A butt weld not declared as welded through still counts as such when its throat matches t2
// within 0.001 mm: a = 10 on a 10 mm part does, a = 9.9 does not.
bool Weld_Group_Penetrated(const Weld_Group& r, const Weld_Group_Line& L) {
    if (L.full_pen) return true;
    return r.kind == WELD_BUTT && (r.full_penetration || std::fabs(L.a - L.t2) <= 0.001);
}

// Uses the normal component across the weld, z for a horizontal line and y otherwise. If it is 0,
// the face gives no outward side, and the sign is chosen so that the shear gets the sign of sigma.
// That is the less favourable case: with sigma 100, shear 30 and alpha 45 degrees,
// sqrt(sigma_perp² + 3 tau_perp²) is about 167, against 126 for opposite signs.
double Weld_Group_Shear_Sense(const Weld_Group_Line& L, double sigma, double tau_w) {
    const double n = L.horizontal ? L.n_z : L.n_y;
    if (n > 0) return 1;
    if (n < 0) return -1;
    return (sigma < 0) == (tau_w < 0) ? 1 : -1;
}

int Weld_Group_Check_Points(Weld_Group_Work& w) {
    Weld_Group& r = *w.rec;
    if (w.f) Weld_Group_Print_Checks_Heading(w);

    Weld_Partial_Factors pf{};
    pf.gamma_M2 = r.gamma_M2;
    pf.gamma_M0 = r.gamma_M0;
    // One seam serves all points. What is set up to the loop holds for the whole group; the loop
    // changes only the kind, penetration, throat, thickness of plate 2 and stresses.
    Weld_Seam s;
    Init_Weld_Seam(&s);
    Weld_Geometry& g = s.geometry;
    g.kind = r.kind;
    g.full_penetration = r.full_penetration;
    // The two flags have opposite senses: the group asks for the deduction, the seam asks to leave
    // it out.
    g.no_crater_deduction = r.crater_deduction ? 0 : 1;
    g.theta = r.theta;
    g.l = 0;
    if (Code_Edition_Flag && r.f_u_FM > 0.01) {
        g.filler_on = 1;
        g.filler_user_value = 1;
        g.f_u_FM = r.f_u_FM;
    }
    s.side = 1;
    Weld_Plate_Init_From(&r.plate, &s.plate1);
    Weld_Plate_Init(&s.plate2);
    Material_From_Profil(r.profil.grade, &s.plate2.material);
    // The seam keeps just the address, so pf has to live until the last Check_Weld_Seam call.
    s.partial_factors = &pf;
    // The method chosen here must match the stresses filled in below: three throat components for
    // the directional method, the single sigma_w_Ed for the simplified one.
    s.options = WELD_OPT_NO_LIMITS | (r.method ? WELD_OPT_DIRECTIONAL : 0);
    s.load_mode = WELD_LOAD_STRESSES;
    s.check = 1;

    // Half of theta in radians: 90 degrees gives pi/4, a throat plane at 45 degrees. With alpha 0
    // the components stay unrotated, sigma_perp = sigma and tau_perp = tau_n.
    const double alpha_all = r.kind == WELD_BUTT && r.full_penetration ? 0.0 : r.theta * kPi / 360;
    const bool   detail = w.f && w.level >= 2 && !w.symmetric;
    int          failed = 0;
    for (int n = 0; n < w.order_count; ++n) {
        const int              i = w.order[n];
        const Weld_Group_Line& L = w.line[i];
        // The negated comparison also skips a length that is not a number.
        if (L.number == 0 || !(L.l > 0.001)) continue;
        // A weld flagged in full_pen_at is checked as a full-penetration butt weld.
        g.kind = L.full_pen ? WELD_BUTT : r.kind;
        g.full_penetration = L.full_pen ? 1 : r.full_penetration;
        const double alpha = L.full_pen ? 0.0 : alpha_all;
        g.a = L.a;
        s.plate2.t = L.t2;
        bool first = true;
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            const Weld_Group_Point_Stress& st = w.stress[i][k];
            // Points skipped here leave the results alone, so a group without a loaded point keeps
            // its U_max and returns 0.
            if (!Weld_Point_Used(L.points[k]) || !Weld_Group_Point_Loaded(st)) continue;
            // tau_w across the weld, tau_par along it.
            double tau_w = 0, tau_par = 0;
            // On a round profile the shear runs round the circumference, hence along the weld, and
            // nothing acts across it.
            if (L.circle) {
                tau_w = 0;
                tau_par = st.tau_t;
            } else if (L.horizontal) {
                tau_w = st.tau_z;
                tau_par = st.tau_y;
            } else {
                tau_w = st.tau_y;
                tau_par = st.tau_z;
            }
            if (r.method) {
                // tau_n: tau_w along the outward normal of the face, away from
                // the profile into the weld; the throat plane leans outward
                // from the root, so the same shear presses on the throat of a
                // weld on one face and pulls on the one of the opposite face.
                //   sigma_perp = sigma_w,x cos(alpha) - tau_n sin(alpha)
                //   tau_perp   = tau_n cos(alpha) + sigma_w,x sin(alpha)
                const double tau_n = Weld_Group_Shear_Sense(L, st.sigma, tau_w) * tau_w;
                // With sigma 100, tau_n 30 and alpha 45 degrees, sigma_perp is 49.5 and tau_perp
                // 91.9; with tau_n -30 the two values change places.
                s.sigma_perp = st.sigma * std::cos(alpha) - tau_n * std::sin(alpha);
                s.tau_perp = tau_n * std::cos(alpha) + st.sigma * std::sin(alpha);
                s.tau_par = tau_par;
                s.sigma_w_Ed = 0;
            } else {
                // sigma_w,Ed = sqrt(sigma_w,x² + tau_w,y² + tau_w,z²); a fully
                // penetrated butt weld carries the joined part's combined
                // stress, sqrt(sigma_w,x² + 3 (tau_w,y² + tau_w,z²))
                const double k = Weld_Group_Penetrated(r, L) ? 3.0 : 1.0;
                s.sigma_perp = s.tau_perp = s.tau_par = 0;
                // The k here is the shear factor and hides the point index until the branch ends.
                // With sigma 100, tau_w 30 and tau_par 40 the result is 111.8 for k = 1 and 132.3
                // for k = 3.
                s.sigma_w_Ed =
                    std::sqrt(st.sigma * st.sigma + k * (tau_w * tau_w + tau_par * tau_par));
            }
            Weld_Group_Print_Point_Detail(w, i, k, alpha, s.sigma_perp, s.tau_perp, s.tau_par,
                                          s.sigma_w_Ed);
            const int rc = Check_Weld_Seam(&s, detail ? w.f : nullptr, w.level >= 2 ? 1 : 0, 0, "");
            double    U = s.U;
            if (rc) {
                failed = 1;
                // A check that reports an error but still yields a utilisation keeps it. Without
                // one the value becomes -1, so that it cannot pass for a weld with almost no load.
                if (U < 0.001) U = -1;
            }
            Weld_Group_Print_Point_Row(w, i, k, first, U, rc && U < 0);
            first = false;

            // A slot that has reached -1 stays there: from 0, the points 0.6, -1, 0.9 leave -1,
            // not 0.9.
            if (r.U_weld[i] > -0.001 && (U > r.U_weld[i] || U < -0.5)) r.U_weld[i] = U;
            // The same rule holds for the group. The tolerance of 1e-9 lets the first of several
            // equal points govern, so rounding between like welds does not move the governing
            // point.
            if (r.U_max > -0.001 && (U < -0.5 || (U > r.U_max && !Reals_Equal(U, r.U_max, 1e-9)))) {
                r.U_max = U;
                // Copied at once, because the next point overwrites the seam.
                r.sigma_perp = s.sigma_perp;
                r.tau_perp = s.tau_perp;
                r.tau_par = s.tau_par;
                r.sigma_1_Ed = s.sigma_1_w_Ed;
                r.f_1_d = s.f_1w_d;
                r.sigma_2_Ed = s.sigma_2_w_Ed;
                r.f_2_d = s.f_2w_d;
                r.F_w_Ed = s.F_w_Ed;
                r.F_w_Rd = s.F_w_Rd;
                r.sigma_w_x = st.sigma;
                r.tau_w_y = L.circle ? 0.0 : st.tau_y;
                r.tau_w_z = L.circle ? st.tau_t : st.tau_z;
                w.gov_slot = i;
                w.gov_point = k;
            }
        }
    }
    Weld_Group_End_Checks(w);
    return failed;
}

void Weld_Group_Line_Extremes(Weld_Group_Work& w) {
    Weld_Group& r = *w.rec;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        double                 s_max = 0, s_min = 0, ty = 0, tz = 0;
        bool                   any = false;
        const Weld_Group_Line& L = w.line[i];
        if (L.number != 0 && L.l > 0.001) {
            for (int k = 0; k < kWeld_Line_Points; ++k) {
                const Weld_Group_Point_Stress& st = w.stress[i][k];
                if (!Weld_Point_Used(L.points[k]) || !Weld_Group_Point_Loaded(st)) continue;
                // The first loaded point supplies the starting values. Starting from 0 would give
                // a weld wholly in compression a maximum of 0; stresses of -80 and -50 correctly
                // yield -50 and -80.
                if (!any) {
                    s_max = s_min = st.sigma;
                    ty = st.tau_y;
                    tz = st.tau_z;
                    any = true;
                    continue;
                }
                s_max = std::max(s_max, st.sigma);
                s_min = std::min(s_min, st.sigma);
                ty = std::max(ty, st.tau_y);
                tz = std::max(tz, st.tau_z);
            }
        }
        // Written for every slot, so an empty or unloaded one gets 0 in place of values from an
        // earlier combination.
        r.sigma_max[i] = s_max;
        r.sigma_min[i] = s_min;
        r.tau_y_max[i] = ty;
        r.tau_z_max[i] = tz;
    }
}

void Weld_Group_Start(Weld_Group_Work& w, Weld_Group* rec, FILE* printout, int level,
                      int print_limits, int print_section, int print_distribution) {
    Weld_Group& r = *rec;
    w.rec = rec;
    w.printout = printout;
    // w.f carries the text and is null at level 0, while w.printout stays set so that the
    // paragraph can still be closed.
    w.f = level >= 1 ? printout : nullptr;
    w.level = level;
    w.print_limits = print_limits;
    w.print_section = print_section;
    w.print_distribution = print_distribution;
    w.line_mode = r.mode < 0;
    w.label = w.line_mode ? "Linie" : "Naht";
    const Profil& p = r.profil;
    w.type = p.type;
    w.round = p.type == PROFIL_ROUND || p.type == PROFIL_TUBE;
    w.h = p.h;
    w.y_S = p.y_s;
    w.z_S = p.z_s;
    Profil_Weld_Legs(&p, &w.e_o, &w.e_u, &w.r_2o, &w.r_2u);
    // 250 000 N becomes 250 kN, and 50 000 000 Nmm becomes 50 kNm.
    w.N = r.N * 0.001;
    w.My = r.My * 1e-6;
    w.Mz = r.Mz * 1e-6;
    w.Vy = r.Vy * 0.001;
    w.Vz = r.Vz * 0.001;
    w.Mx = r.Mx * 1e-6;

    // Needs w.type and the converted forces, so it must follow them.
    w.symmetric = Symmetric(w) ? 1 : 0;
    // Drops the remainders below the 0.01 limit from the work alone; the record keeps its forces.
    if (w.symmetric) w.Mz = w.Vy = w.Mx = 0;
    Order_Slots(w);
}

int Weld_Group_Design(Weld_Group* rec, FILE* printout, int level, int print_limits,
                      int print_section, int print_distribution, Weld_Group_Section_Store* store) {
    if (!rec) return 1;
    Weld_Group& r = *rec;
    Clear_Results(r);
    if (r.profil.source == PROFIL_IMPORTED) return 0;
    // Must stand before the overrides below, or it would save the changed switches and put those
    // back.
    Saved_Switches saved(r);
    if (r.kind == WELD_BUTT && r.full_penetration) {
        r.neglect_short = 1;
        r.no_throat_check = 1;
    }

    Weld_Group_Work w;
    Weld_Group_Start(w, rec, printout, level, print_limits, print_section, print_distribution);
    const Profil& p = r.profil;

    if (const char* what = Undefined_Input(r)) {
        Weld_Print_Invalid_Input(w.f, what);
        return Not_Computable(w);
    }
    double l[kWeld_Group_Slots];
    int    numbers[kWeld_Group_Slots];
    // Just the count matters here; the lengths and numbers filled in are not used further.
    if (Weld_Positions_Of_Profil(&p, l, numbers) <= 0) return Not_Computable(w); // no weld
    if (!Profil_Value_Known(p.y_s) || !Profil_Value_Known(p.z_s) || !Profil_Value_Known(p.A)) {
        // The centroid of a profile comes from the section values; without
        // them the welds cannot be placed about it.
        Weld_Printf(w.f,
                    "%sQuerschnittswerte des Profils nicht verfügbar  " WP_IMPLIES
                    "  Nachweis nicht möglich %s\n",
                    Line_Prefix, Markup_Alarm());
        return Not_Computable(w);
    }

    Weld_Group_Print_Limits_Heading(w);
    if (Weld_Group_Build_Section(w, store)) return Not_Computable(w);
    // The calculation section begins with a layout directive, which stands
    // between paragraphs.
    if (w.f && print_section) Weld_Group_Close(w);
    if (w.f && level >= 2) Weld_Add_Space(0.3);
    Weld_Group_Torsion(w);
    // The sketch of the section shows a round type's evaluation points.
    Weld_Group_Round_Points(w);

    Weld_Group_Print_Section(w);
    Weld_Group_Print_Forces(w);
    Weld_Group_Print_Section_Values(w);
    if (Weld_Group_Stresses(w)) {
        if (printout) Weld_End_Paragraph(printout);
        return 1;
    }
    Weld_Group_Print_End_Points(w);
    Weld_Group_Print_Stresses(w);

    // The result of the constructive limits stands for mode 0 and below and for welds of no
    // standard kind. With strength checks it is replaced by their result.
    int code = w.fail;
    if (r.mode < 0) {
        Weld_Group_Line_Extremes(w);
    } else if (r.kind == WELD_OTHER && r.mode > 0) {
        // Welds of no standard kind get no strength check.
        r.not_verified = 1;
        Weld_Print_Not_Verified(w.f);
    } else if (r.mode > 0) {
        code = Weld_Group_Check_Points(w);
        if (!std::isfinite(r.U_max)) {
            // A utilisation that is no number is no verdict.
            Weld_Print_Invalid_Input(w.f, "U");
            r.U_max = -1;
            code = 1;
        }
        // A U_max of 0 or -1 has no governing point worth showing, so no result is printed.
        if (w.f && r.U_max > 0.001) Weld_Group_Print_Result(w);
    }
    return Finish(w, code);
}
