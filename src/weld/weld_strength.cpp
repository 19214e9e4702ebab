#include "weld/weld_strength.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "material/filler_metals.h"
#include "material/steel_grade_lists.h"
#include "printout/markup.h"
#include "weld/weld_printout.h"

namespace {

// The plate's f_u; above 40 mm under the German annex its value of that range.
int Plate_Fu_By_Thickness(const Weld_Plate& p, double* f_u) {
    *f_u = Weld_Plate_F_u(p);
    if (Weld_Plate_T(p) > 40.001) {
        const int variant = Weld_Annex_Variant();
        if (variant < 0) return WELD_STRENGTH_ANNEX;
        if (variant) *f_u = Weld_Plate_F_u_Above_40(p);
    }
    return WELD_STRENGTH_OK;
}

// The shear strength without the error line; the derivation into f.
int Shear_Strength_Core(Weld_Seam* s, FILE* f, Weld_Strength_Basis* b) {
    s->f_vw_d = 0;
    int st = Weld_Governing_Strength(*s, b);
    if (st) return st;
    double gamma_M2 = 0;
    st = Weld_Seam_Gamma_M2(s, 1, &gamma_M2);
    if (st) return st;
    if (b->beta_w < 0.01) return WELD_STRENGTH_BETA_W;
    const double f_u = b->modified ? b->f_u_mod : b->f_u;
    s->f_vw_d = f_u * kInv_Sqrt3 / (b->beta_w * gamma_M2);
    if (f) {
        Weld_Printf(f, "%sScherfestigkeit", Line_Prefix);
        Weld_Printf(f,
                    ":  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (" WP_BETA "╬\\w╬r%s" WP_GAMMA
                    "╬\\M2╬r) = %.1lf N/mm²",
                    b->modified ? ",mod" : "", WELD_DOT, s->f_vw_d);
        Weld_Printf(f, ",  " WP_BETA "╬\\w╬r = %.2lf", b->beta_w);
        if (b->modified) {
            Weld_Printf(f, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²",
                        Line_Prefix, WELD_DOT, WELD_DOT, b->f_u_mod);
            Weld_Printf(f, ",  f╬\\u,FM╬r = %.1lf N/mm²", b->f_u_FM);
        }
        Weld_Printf(f, ",  f╬\\u╬r = %.1lf N/mm²", b->f_u);
        if (!b->modified) Weld_Printf(f, " (Blech %d)", b->plate);
        Weld_Print_Text(f, "\n");
    }
    return WELD_STRENGTH_OK;
}

// Governing plate of the two-plate operations: plate 1's f_u by the
// thickness rule against plate 2's plain f_u; the filler rule when asked.
int Plates_Basis(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM, bool filler,
                 Weld_Strength_Basis* b) {
    *b = Weld_Strength_Basis{};
    double f_u1 = 0;
    int    st = Plate_Fu_By_Thickness(p1, &f_u1);
    if (st) return st;
    if (f_u1 > Weld_Plate_F_u(p2)) {
        b->plate = 2;
        st = Plate_Fu_By_Thickness(p2, &b->f_u);
        if (st) return st;
        b->f_y = Weld_Plate_F_y(p2);
        b->beta_w = Weld_Plate_Beta_w(p2);
    } else {
        b->plate = 1;
        b->f_u = f_u1;
        b->f_y = Weld_Plate_F_y(p1);
        b->beta_w = Weld_Plate_Beta_w(p1);
    }
    if (filler && Is_High_Strength_Steel(b->f_y) && f_u_FM > 0.01 &&
        std::fabs(b->f_u - f_u_FM) > 0.01) {
        b->modified = 1;
        b->f_u_FM = f_u_FM;
        b->f_u_mod = 0.25 * b->f_u + 0.75 * f_u_FM;
        b->beta_w = Filler_Beta_By_Strength(f_u_FM);
    }
    return WELD_STRENGTH_OK;
}

// gamma_M0 of the seam's partial factors as stored.
int Seam_Gamma_M0(const Weld_Seam& s, double* gamma_M0) {
    *gamma_M0 = 0;
    if (!s.partial_factors) return WELD_STRENGTH_NO_FACTORS;
    *gamma_M0 = s.partial_factors->gamma_M0;
    if (!(*gamma_M0 >= 0.01)) return WELD_STRENGTH_GAMMA_M0;
    return WELD_STRENGTH_OK;
}

// The plate's f_y, not above the value of the thickness range of its t where
// the material gives one (EN 1993-1-1 Table 3.1).
double F_y_At_Thickness(const Weld_Plate& p) {
    const Material_Data& m = p.material;
    const double         t = Weld_Plate_T(p);
    const double         range = t < 40.001 ? m.f_y_1 : t < 80.001 ? m.f_y_2 : m.f_y_3;
    return range > 0 ? std::min(Weld_Plate_F_y(p), range) : Weld_Plate_F_y(p);
}

} // namespace

int Weld_Governing_Strength(const Weld_Seam& s, Weld_Strength_Basis* b) {
    *b = Weld_Strength_Basis{};
    // The weaker plate by the strengths up to 40 mm; plate 1 on equal values.
    const Weld_Plate& p =
        Weld_Plate_F_u_Up_To_40(s.plate1) > Weld_Plate_F_u_Up_To_40(s.plate2) ? s.plate2 : s.plate1;
    b->plate = &p == &s.plate2 ? 2 : 1;
    const int st = Plate_Fu_By_Thickness(p, &b->f_u);
    if (st) return st;
    b->f_y = Weld_Plate_F_y(p);
    b->beta_w = Weld_Plate_Beta_w(p);

    const Weld_Geometry& g = s.geometry;
    if (Is_High_Strength_Steel(b->f_y) && g.filler_on && std::fabs(b->f_u - g.f_u_FM) > 0.01) {
        b->modified = 1;
        b->f_u_FM = g.f_u_FM;
        b->f_u_mod = 0.25 * b->f_u + 0.75 * g.f_u_FM;
        const unsigned cls = static_cast<unsigned>(g.filler_class);
        b->beta_w = g.filler_user_value ? Filler_Beta_By_Strength(g.f_u_FM)
                                        : Filler_Metal_Beta_W(cls, g.f_u_FM);
    }
    return WELD_STRENGTH_OK;
}

int Weld_Seam_Gamma_M2(Weld_Seam* s, int refresh, double* gamma_M2) {
    *gamma_M2 = 0;
    Weld_Partial_Factors* pf = s->partial_factors;
    if (!pf) return WELD_STRENGTH_NO_FACTORS;
    if (refresh && Weld_Factors_From_Annex_Mode(*pf) && Weld_Refresh_Factors_From_Annex(pf) < 0)
        return WELD_STRENGTH_FACTORS_ANNEX;
    *gamma_M2 = Weld_Gamma_M2(*pf);
    if (!(*gamma_M2 >= 0.01)) return WELD_STRENGTH_GAMMA_M2;
    return WELD_STRENGTH_OK;
}

void Weld_Print_Strength_Error(FILE* f, int status, int plate) {
    if (!f || status == WELD_STRENGTH_OK) return;
    char reason[200];
    switch (status) {
    case WELD_STRENGTH_NO_FACTORS:
        snprintf(reason, sizeof reason, "keine Teilsicherheitsbeiwerte");
        break;
    case WELD_STRENGTH_FACTORS_ANNEX:
        snprintf(reason, sizeof reason,
                 "Teilsicherheitsbeiwerte des nationalen Anhangs nicht verfügbar");
        break;
    case WELD_STRENGTH_GAMMA_M2: snprintf(reason, sizeof reason, WP_GAMMA "╬\\M2╬r < 0.01"); break;
    case WELD_STRENGTH_GAMMA_M0: snprintf(reason, sizeof reason, WP_GAMMA "╬\\M0╬r < 0.01"); break;
    case WELD_STRENGTH_BETA_W:
        snprintf(reason, sizeof reason, "kein Korrelationsbeiwert " WP_BETA "╬\\w╬r (Blech %d)",
                 plate);
        break;
    default:
        snprintf(reason, sizeof reason, "nationaler Anhang nicht verfügbar (Blech %d, t > 40 mm)",
                 plate);
        break;
    }
    Weld_Printf(f, "%s╬HFehler╬r: %s  " WP_IMPLIES "  Tragfähigkeit nicht ermittelbar %s\n",
                Line_Prefix, reason, Markup_Alarm());
}

int Weld_Shear_Strength(Weld_Seam* s, FILE* f) {
    return Weld_Shear_Strength_Into(s, f, f);
}

int Weld_Shear_Strength_Into(Weld_Seam* s, FILE* derivation, FILE* errors) {
    if (!s) return WELD_STRENGTH_NO_FACTORS;
    Weld_Strength_Basis b;
    const int           st = Shear_Strength_Core(s, derivation, &b);
    Weld_Print_Strength_Error(errors, st, b.plate);
    return st;
}

int Weld_Simplified_Resistance(Weld_Seam* s, FILE* f, int level) {
    if (!s) return WELD_RESISTANCE_UNDETERMINED;
    if (Weld_Shear_Strength_Into(s, level >= 2 ? f : nullptr, f)) {
        s->F_w_Rd = 0;
        return WELD_RESISTANCE_UNDETERMINED;
    }
    s->F_w_Rd = 1000.0 * s->f_vw_d * s->geometry.a;
    if (f && level >= 1) {
        Weld_Printf(f, "%sTragfähigkeit der Schweißnaht", Line_Prefix);
        Weld_Printf(f, ":  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa", WELD_DOT);
        Weld_Printf(f, " = %.2lf kN/m", s->F_w_Rd * 0.001);
        if (level == 1)
            Weld_Printf(f, ",  f╬\\vw,d╬r = %.1lf N/mm²", s->f_vw_d);
        else
            Weld_Printf(f, ",  a = %.1lf mm", s->geometry.a);
        Weld_Print_Text(f, "\n");
    }
    return s->F_w_Rd < -0.001 ? WELD_RESISTANCE_NEGATIVE : 0;
}

int Weld_Butt_Resistance(Weld_Seam* s, FILE* f, int level) {
    if (!s) return WELD_RESISTANCE_UNDETERMINED;
    // the weaker plate by the plain strengths, plate 1 on equal values
    const bool        second = Weld_Plate_F_u(s->plate1) > Weld_Plate_F_u(s->plate2);
    const Weld_Plate& p = second ? s->plate2 : s->plate1;
    const int         plate = second ? 2 : 1;
    const double      f_u = Weld_Plate_F_u(p);
    const double      f_u_FM = s->geometry.f_u_FM;
    const bool modified = Is_High_Strength_Steel(Weld_Plate_F_y(p)) && s->geometry.filler_on &&
                          std::fabs(f_u - f_u_FM) > 0.01;
    double gamma_M2 = 0, gamma_M0 = 0;
    int    st = Weld_Seam_Gamma_M2(s, modified ? 1 : 0, &gamma_M2);
    if (!st) st = Seam_Gamma_M0(*s, &gamma_M0);
    if (st) {
        s->F_w_Rd = 0;
        Weld_Print_Strength_Error(f, st, plate);
        return WELD_RESISTANCE_UNDETERMINED;
    }
    // the yielding part: the lower f_y of the two plates at their thicknesses,
    // plate 1 on equal values
    const double f_y1 = F_y_At_Thickness(s->plate1), f_y2 = F_y_At_Thickness(s->plate2);
    const int    yielding = f_y1 > f_y2 ? 2 : 1;
    const double f_y = yielding == 2 ? f_y2 : f_y1;

    // F_w,Rd = t min(f_y / gamma_M0, 0.9 f_u / gamma_M2 [, f_u,mod / gamma_M2])
    const double a = s->geometry.a;
    const double f_u_mod = 0.765 * f_u + 0.15 * f_u_FM; // 0.85 (0.9 f_u) + 0.15 f_u,FM
    const double F_u = 1000.0 * a * 0.9 * f_u / gamma_M2;
    const double F_mod = 1000.0 * a * f_u_mod / gamma_M2;
    const double F_y = 1000.0 * a * f_y / gamma_M0;
    enum { kRupture, kFiller, kYield } by = modified ? kFiller : kRupture;
    s->F_w_Rd = modified ? F_mod : F_u;
    if (modified && F_u < s->F_w_Rd) {
        by = kRupture;
        s->F_w_Rd = F_u;
    }
    if (F_y < s->F_w_Rd) {
        by = kYield;
        s->F_w_Rd = F_y;
    }
    if (!(f && level >= 1)) return s->F_w_Rd < -0.001 ? WELD_RESISTANCE_NEGATIVE : 0;

    Weld_Printf(f, "%sTragfähigkeit der Schweißnaht", Line_Prefix);
    switch (by) {
    case kFiller:
        Weld_Printf(f, ":  F╬\\w,Rd╬r = f╬\\u,mod╬r%st/" WP_GAMMA "╬\\M2╬r", WELD_DOT);
        Weld_Printf(f, " = %.2lf kN/m", s->F_w_Rd * 0.001);
        if (level >= 2) {
            Weld_Printf(f,
                        "\n%s  f╬\\u,mod╬r = 0.85%s(0.9%sf╬\\u╬r)+0.15%sf╬\\u,FM╬r = %.1lf "
                        "N/mm²",
                        Line_Prefix, WELD_DOT, WELD_DOT, WELD_DOT, f_u_mod);
            Weld_Printf(f, " (Blech %d)", plate);
        }
        break;
    case kRupture:
        Weld_Printf(f, ":  F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%st/" WP_GAMMA "╬\\M2╬r", WELD_DOT, WELD_DOT);
        Weld_Printf(f, " = %.2lf kN/m", s->F_w_Rd * 0.001);
        if (level >= 2) {
            Weld_Printf(f, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
            Weld_Printf(f, " (Blech %d)", plate);
        }
        break;
    case kYield:
        Weld_Printf(f, ":  F╬\\w,Rd╬r = f╬\\y╬r%st/" WP_GAMMA "╬\\M0╬r", WELD_DOT);
        Weld_Printf(f, " = %.2lf kN/m", s->F_w_Rd * 0.001);
        if (level >= 2) {
            Weld_Printf(f, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
            Weld_Printf(f, " (Blech %d)", yielding);
        }
        break;
    }
    Weld_Print_Text(f, "\n");
    return s->F_w_Rd < -0.001 ? WELD_RESISTANCE_NEGATIVE : 0;
}

namespace {

// The basis of the two plates with gamma_M2 and, for the fillet-weld
// strengths (filler set), beta_w checked; false after printing the reason.
bool Checked_Plates_Basis(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM, bool filler,
                          double gamma_M2, FILE* f, Weld_Strength_Basis* b) {
    int st = Plates_Basis(p1, p2, f_u_FM, filler, b);
    if (!st && !(gamma_M2 >= 0.01)) st = WELD_STRENGTH_GAMMA_M2;
    if (!st && filler && b->beta_w < 0.01) st = WELD_STRENGTH_BETA_W;
    if (st) Weld_Print_Strength_Error(f, st, b->plate);
    return st == 0;
}

} // namespace

double Weld_Strength_1_Of_Plates(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM,
                                 double gamma_M2, FILE* f, int level) {
    Weld_Strength_Basis b;
    if (!Checked_Plates_Basis(p1, p2, f_u_FM, true, gamma_M2, f, &b)) return 0;
    const double f_u = b.modified ? b.f_u_mod : b.f_u;
    const double f_1w_d = f_u / (b.beta_w * gamma_M2);
    if (f && level >= 1) {
        Weld_Printf(f, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", Line_Prefix);
        Weld_Printf(f,
                    "f╬\\1w,d╬r = f╬\\u╬r / (" WP_BETA "╬\\w╬r%s" WP_GAMMA "╬\\M2╬r) = %.1lf N/mm²",
                    WELD_DOT, f_1w_d);
        if (level >= 2)
            Weld_Printf(f, ",  f╬\\u╬r = %.1lf N/mm²,  " WP_BETA "╬\\w╬r = %.2lf", f_u, b.beta_w);
        Weld_Print_Text(f, "\n");
    }
    return f_1w_d;
}

double Weld_Shear_Strength_Of_Plates(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM,
                                     double gamma_M2, FILE* f, int level) {
    Weld_Strength_Basis b;
    if (!Checked_Plates_Basis(p1, p2, f_u_FM, true, gamma_M2, f, &b)) return 0;
    const double f_u = b.modified ? b.f_u_mod : b.f_u;
    const double f_vw_d = f_u * kInv_Sqrt3 / (b.beta_w * gamma_M2);
    if (f && level >= 1) {
        Weld_Printf(f,
                    "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (" WP_BETA
                    "╬\\w╬r%s" WP_GAMMA "╬\\M2╬r) = %.1lf N/mm²",
                    Line_Prefix, WELD_DOT, f_vw_d);
        if (level >= 2)
            Weld_Printf(f, ",  f╬\\u╬r = %.1lf N/mm²,  " WP_BETA "╬\\w╬r = %.2lf", f_u, b.beta_w);
        Weld_Print_Text(f, "\n");
    }
    return f_vw_d;
}

double Butt_Weld_Strength_Of_Plates(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM,
                                    double gamma_M2, FILE* f, int level) {
    Weld_Strength_Basis b;
    if (!Checked_Plates_Basis(p1, p2, f_u_FM, false, gamma_M2, f, &b)) return 0;
    const double f_sw_Rd = 0.9 * b.f_u / gamma_M2;
    if (f && level >= 1) {
        Weld_Printf(
            f, "%sFestigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = ", Line_Prefix);
        Weld_Printf(f, "0.9%sf╬\\u╬r", WELD_DOT);
        Weld_Printf(f, "/" WP_GAMMA "╬\\M2╬r = %.2lf N/mm²", f_sw_Rd);
        if (level >= 2) Weld_Printf(f, ",  f╬\\u╬r = %.1lf N/mm²", b.f_u);
        Weld_Print_Text(f, "\n");
    }
    return f_sw_Rd;
}
