#include "sectioncheck/section_plastic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "material/steel_grade_lists.h"
#include "model/design_settings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/stream_text.h"
#include "profiles/profil.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"
#include "profiles/standard_values.h"
#include "sectioncheck/bending_checks.h"
#include "sectioncheck/method_conditions.h"
#include "sectioncheck/plastic_values.h"
#include "sectioncheck/section_class.h"

namespace {

constexpr const char* kDot = "╬/.╬r";
constexpr double      kForce = 10;      // N: a force counts from this
constexpr double      kMoment = 100;    // Nmm
constexpr double      kBimoment = 1000; // Nmm²
constexpr double      kkN = 1e-3;
constexpr double      kkNm = 1e-6;
constexpr double      kcm2 = 0.01;
constexpr double      kcm3 = 0.001;

// Items of one line with the separator scheme of the heading: ", " between
// items, and a line break before the item given as break_at.
class Item_Line {
public:
    Item_Line(FILE* doc, int break_at) : doc_(doc), break_at_(break_at) {}
    // The separator of the next item, the line break written first when due.
    const char* next() {
        ++count_;
        if (count_ == break_at_) {
            ZOZ_Para_Printf(doc_, "\n%s  ", Line_Prefix);
            return "";
        }
        return count_ == 1 ? "" : ", ";
    }

private:
    FILE* doc_;
    int   break_at_;
    int   count_ = 0;
};

bool Known_All(std::initializer_list<double> values) {
    for (double v : values)
        if (!Profil_Value_Known(v)) return false;
    return true;
}

// The section values the shape's formulas use are all computed.
bool Values_Usable(const Profil& p, Plastic_Shape shape) {
    if (!Known_All({p.A, p.A_vy, p.A_vz, p.W_pl_y}) || !(p.A > 0)) return false;
    switch (shape) {
    case PLASTIC_I_SHAPE: return Known_All({p.I_T, p.W_pl_z, p.z_s});
    case PLASTIC_RHS: return Known_All({p.W_pl_z, p.z_s});
    case PLASTIC_FLAT: return Known_All({p.W_pl_z});
    case PLASTIC_CHS: return true;
    }
    return false;
}

// The torsion modulus W_t of step 14 (mm³).
double Torsion_Modulus(const Profil& p, Plastic_Shape shape) {
    switch (shape) {
    case PLASTIC_I_SHAPE: return p.I_T / std::max({p.t_fo, p.t_fu, p.t_w});
    case PLASTIC_RHS: {
        const double h_m = p.h - p.t_fo, b_m = p.b_fo - p.t_w;
        double       A_m = h_m * b_m;
        if (p.rolled) {
            double r_o = 0, r_2o = 0;
            Profil_Weld_Legs(&p, &r_o, nullptr, &r_2o, nullptr);
            const double r = (r_o + r_2o) / 2;
            A_m = (h_m - 2 * r) * b_m + (b_m - 2 * r) * 2 * r + kPi * r * r;
        }
        return 2 * A_m * std::min(p.t_fo, p.t_w);
    }
    case PLASTIC_CHS: return kTwoPi * std::pow((p.h - p.t_w) / 2, 2) * p.t_w;
    case PLASTIC_FLAT: {
        double W_T = 0;
        Torsion_Rectangle(p.t_w, p.h, &W_T);
        return W_T;
    }
    }
    return 0;
}

struct Check {
    Profil&        p;
    Plastic_Values w;
    const char*    gamma_sub = "0"; // "0", or ",fi"

    bool  P() const { return w.P(); }
    FILE* doc() const { return w.doc; }

    void Print_Resistances();
    int  Torsion();
    void Shear_With_Torsion();
    int  Shear();
    void Reduction_Factors();
    int  Normal_Force_With_Shear();
};

void Check::Print_Resistances() {
    if (!P()) return;
    const bool chs = w.shape == PLASTIC_CHS;
    ZOZ_Para_Printf(doc(), "%splastische Kenngrößen: ", Line_Prefix);
    Item_Line line(doc(), 3);
    if (std::fabs(w.N) > 0)
        ZOZ_Para_Printf(doc(), "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN", line.next(), kDot,
                        gamma_sub, w.N_Rd * kkN);
    if (chs) {
        if (std::fabs(w.M_y) > 0)
            ZOZ_Para_Printf(doc(), "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm",
                            line.next(), kDot, gamma_sub, w.M_y_Rd * kkNm);
        if (std::fabs(w.V_z) > 0)
            ZOZ_Para_Printf(doc(),
                            "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                            line.next(), kDot, kDot, gamma_sub, w.V_y_Rd * kkN);
    } else {
        if (std::fabs(w.M_y) > 0)
            ZOZ_Para_Printf(doc(), "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm",
                            line.next(), kDot, gamma_sub, w.M_y_Rd * kkNm);
        if (std::fabs(w.V_z) > 0)
            ZOZ_Para_Printf(doc(),
                            "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                            line.next(), kDot, kDot, gamma_sub, w.V_z_Rd * kkN);
        if (std::fabs(w.M_z) > 0)
            ZOZ_Para_Printf(doc(), "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm",
                            line.next(), kDot, gamma_sub, w.M_z_Rd * kkNm);
        if (std::fabs(w.V_y) > 0)
            ZOZ_Para_Printf(doc(),
                            "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                            line.next(), kDot, kDot, gamma_sub, w.V_y_Rd * kkN);
    }
    ZOZ_Para_Printf(doc(), "\n");
}

// Step 14: the shear stress of St. Venant torsion against tau_Rd.
int Check::Torsion() {
    if (P()) ZOZ_Para_Printf(doc(), "%s╬_Torsion╬r\n", Line_Prefix);
    const double W_t = Torsion_Modulus(p, w.shape);
    w.tau_t = W_t > 0.001 ? std::fabs(w.T_t) / W_t : 0;
    if (std::fabs(w.tau_t - w.tau_Rd) < 0.01) w.tau_t = w.tau_Rd;
    const bool chs = w.shape == PLASTIC_CHS;
    if (P()) {
        ZOZ_Para_Printf(doc(), "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/%sW╬\\t╬r = %.2lf N/mm²", Line_Prefix,
                        chs ? "" : "min ", w.tau_t);
        if (w.level >= 2)
            ZOZ_Para_Printf(doc(), ",  %sW╬\\t╬r = %.2lf cm·", chs ? "" : "min ", W_t * kcm3);
        ZOZ_Para_Printf(doc(), "\n");
    }
    return Plastic_Check_Line(w, w.tau_t, w.tau_Rd, "Í╬\\t,Ed╬r/Í╬\\Rd╬r");
}

// Step 15: V_pl,T,Rd, EN 1993-1-1 6.2.7(9).
void Check::Shear_With_Torsion() {
    if (P()) ZOZ_Para_Printf(doc(), "%s╬_Querkraft und Torsion╬r\n", Line_Prefix);
    const double T = std::fabs(w.T_t);
    auto         root = [](double v) { return v > 0 ? std::sqrt(v) : 0.0; };
    for (char axis : {'z', 'y'}) {
        const double V = axis == 'z' ? w.V_z : w.V_y;
        if (std::fabs(V) <= kForce) continue;
        if (axis == 'y' && w.shape == PLASTIC_CHS) continue;
        double W_t = 0, tau = 0, f = 0;
        switch (w.shape) {
        case PLASTIC_I_SHAPE:
            W_t = axis == 'z' ? p.I_T / p.t_w : p.I_T / std::max(p.t_fo, p.t_fu);
            tau = W_t > 0 ? T / W_t : 0;
            f = root(1 - (axis == 'z' ? 0.8 : 1.0) * tau / w.tau_Rd);
            break;
        case PLASTIC_FLAT:
            Torsion_Rectangle(p.t_w, p.h, &W_t);
            tau = W_t > 0 ? T / W_t : 0;
            f = root(1 - tau / w.tau_Rd);
            break;
        case PLASTIC_RHS:
        case PLASTIC_CHS:
            W_t = Torsion_Modulus(p, w.shape);
            tau = w.tau_t;
            f = std::max(1 - tau / w.tau_Rd, 0.0);
            break;
        }
        if (!std::isfinite(f)) f = 0;
        double&      V_Rd = axis == 'z' ? w.V_z_Rd : w.V_y_Rd;
        std::string& sub = axis == 'z' ? w.vz_sub : w.vy_sub;
        V_Rd *= f;
        sub += "T,";
        if (!P()) continue;
        const char* pre = Line_Prefix;
        if (w.shape == PLASTIC_CHS) {
            ZOZ_Para_Printf(doc(), "%sAbminderung:  ", pre);
            if (w.level >= 2)
                ZOZ_Para_Printf(
                    doc(),
                    "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²,  W╬\\t╬r = %.2lf "
                    "cm·\n%s  ",
                    pre, tau, W_t * kcm3, pre);
            ZOZ_Para_Printf(doc(),
                            "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf  ê  V╬\\%sRd╬r = "
                            "V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n",
                            f, sub.c_str(), kDot, V_Rd * kkN);
            continue;
        }
        ZOZ_Para_Printf(doc(), "%sAbminderung V╬\\%c╬r:  ", pre, axis);
        if (w.level >= 2)
            ZOZ_Para_Printf(
                doc(),
                "%sÍ╬\\t,%c,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,%c╬r = %.2lf N/mm²,  W╬\\t,%c╬r = "
                "%.2lf cm·\n%s  ",
                pre, axis, axis, tau, axis, W_t * kcm3, pre);
        if (w.shape == PLASTIC_RHS) {
            ZOZ_Para_Printf(doc(), "f╬\\T,%c╬r = 1 - Í╬\\t,%c,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", axis, axis,
                            f);
        } else {
            ZOZ_Para_Printf(doc(), "f╬\\T,%c╬r = ", axis);
            if (f > 0.001) {
                const std::string limit = w.shape == PLASTIC_I_SHAPE && axis == 'z'
                                              ? std::string("(1.25") + kDot + "Í╬\\Rd╬r)"
                                              : std::string("Í╬\\Rd╬r");
                ZOZ_Para_Printf(doc(), "(1 - Í╬\\t,%c,Ed╬r/%s)╬/1/2╬r", axis, limit.c_str());
            }
            ZOZ_Para_Printf(doc(), " = %.3lf", f);
        }
        ZOZ_Para_Printf(doc(), "  ê  V╬\\%s%c,Rd╬r = V╬\\pl,%c,Rd╬r%sf╬\\T,%c╬r = %.2lf kN\n",
                        sub.c_str(), axis, axis, kDot, axis, V_Rd * kkN);
    }
}

// Step 16: the shear checks; 1 when they stop.
int Check::Shear() {
    if (P()) ZOZ_Para_Printf(doc(), "%s╬_Querkraft╬r\n", Line_Prefix);
    if (w.shape == PLASTIC_CHS) {
        const std::string text = "V╬\\Ed╬r/V╬\\" + w.vz_sub + "Rd╬r";
        return Plastic_Check_Line(w, w.V_z, w.V_z_Rd, text.c_str());
    }
    if (std::fabs(w.V_z) > kForce) {
        const std::string text = "|V╬\\z,Ed╬r|/V╬\\" + w.vz_sub + "z,Rd╬r";
        if (Plastic_Check_Line(w, w.V_z, w.V_z_Rd, text.c_str())) return 1;
    }
    if (std::fabs(w.V_y) > kForce) {
        const std::string text = "|V╬\\y,Ed╬r|/V╬\\" + w.vy_sub + "y,Rd╬r";
        if (Plastic_Check_Line(w, w.V_y, w.V_y_Rd, text.c_str())) return 1;
    }
    return 0;
}

// rho = (|V| / (0.5 V_Rd) - 1)², EN 1993-1-1 6.2.8(3); the value before the cap.
double Rho(double V, double V_Rd, double* uncapped) {
    *uncapped = 0;
    if (std::fabs(V) <= 0.5 * V_Rd + 0.001) return 0;
    if (0.5 * V_Rd < 0.001) return *uncapped = 1;
    *uncapped = std::pow(std::fabs(V) / (0.5 * V_Rd) - 1, 2);
    return std::min(*uncapped, 1.0);
}

// Step 17.
void Check::Reduction_Factors() {
    const char* pre = Line_Prefix;
    const bool  chs = w.shape == PLASTIC_CHS;
    const bool  shear = std::fabs(w.V_y) > kForce || std::fabs(w.V_z) > kForce;
    if (shear) {
        if (P())
            ZOZ_Para_Printf(doc(), chs ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n",
                            pre);
        for (char axis : {'z', 'y'}) {
            const double V = axis == 'z' ? w.V_z : w.V_y;
            if (std::fabs(V) <= kForce || (chs && axis == 'y')) continue;
            const double       V_Rd = axis == 'z' ? w.V_z_Rd : w.V_y_Rd;
            const std::string& sub = axis == 'z' ? w.vz_sub : w.vy_sub;
            double             uncapped = 0;
            const double       rho = Rho(V, V_Rd, &uncapped);
            (axis == 'z' ? w.rho_z : w.rho_y) = rho;
            if (!P()) continue;
            const char* sign = Compare_Sign_LE(float(0.5 * V_Rd), float(std::fabs(V)));
            if (chs) {
                ZOZ_Para_Printf(doc(), "%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN", 0.5,
                                kDot, sub.c_str(), 0.5 * V_Rd * kkN, sign, std::fabs(V) * kkN);
                if (rho == 0)
                    ZOZ_Para_Printf(doc(), ":  ╦ = %.0lf  (keine Abminderung)", 0.0);
                else
                    ZOZ_Para_Printf(doc(), ":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf%s",
                                    0.5, kDot, sub.c_str(), uncapped,
                                    uncapped > 1.001 ? " > 1  ê  ╦ = 1" : "");
            } else {
                const char* label = axis == 'z'
                                        ? (w.shape == PLASTIC_I_SHAPE ? "Steg:  " : "z-Ri:  ")
                                        : (w.shape == PLASTIC_I_SHAPE ? "Flansche:  " : "y-Ri:  ");
                ZOZ_Para_Printf(doc(),
                                "%s%s%.1lf%sV╬\\%s%c,Rd╬r = %.2lf kN  %s  |V╬\\%c,Ed╬r| = %.2lf kN",
                                pre, label, 0.5, kDot, sub.c_str(), axis, 0.5 * V_Rd * kkN, sign,
                                axis, std::fabs(V) * kkN);
                if (rho == 0)
                    ZOZ_Para_Printf(doc(), ":  ╦╬\\%c╬r = %.0lf  (keine Abminderung)", axis, 0.0);
                else
                    ZOZ_Para_Printf(
                        doc(), ":  ╦╬\\%c╬r = (|V╬\\%c,Ed╬r|/(%.1lf%sV╬\\%s%c,Rd╬r) - 1)² = %.3lf",
                        axis, axis, 0.5, kDot, sub.c_str(), axis, uncapped);
                if (rho != 0 && uncapped > 1.001)
                    ZOZ_Para_Printf(doc(), " > 1  ê  ╦╬\\%c╬r = 1", axis);
            }
            ZOZ_Para_Printf(doc(), "\n");
        }
        return;
    }
    if (std::fabs(w.T_t) <= kMoment) return;
    // Torsion alone: rho = 1 - (1 - (tau_t / tau_Rd)²)^½.
    const double q = w.tau_Rd > 0 ? w.tau_t / w.tau_Rd : 1;
    double       rho = 1 - std::sqrt(std::max(1 - q * q, 0.0));
    const double uncapped = rho;
    rho = std::min(rho, 1.0);
    w.rho_y = w.rho_z = rho;
    if (!P()) return;
    ZOZ_Para_Printf(
        doc(),
        chs ? "%sAbminderungsfaktor:  ╦ = " : "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = ", pre);
    if (rho <= 0.001) {
        ZOZ_Para_Printf(doc(), "%.0lf  (keine Abminderung)", rho);
    } else {
        ZOZ_Para_Printf(doc(), "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", uncapped);
        if (uncapped > 1.001) ZOZ_Para_Printf(doc(), " > 1  ê  ╦╬\\y╬r = ╦╬\\z╬r = 1");
    }
    ZOZ_Para_Printf(doc(), "\n");
}

// Step 18: N_V,Rd; 1 when the reduced resistance vanished.
int Check::Normal_Force_With_Shear() {
    const char* pre = Line_Prefix;
    if (P())
        ZOZ_Para_Printf(doc(), "%s╬_Normalkraft und Querkraft%s╬r\n", pre,
                        std::fabs(w.T_t) > kMoment ? "/Torsion" : "");
    if (w.shape == PLASTIC_CHS) {
        w.N_Rd = p.A * (1 - w.rho_z) * w.F;
        if (P())
            ZOZ_Para_Printf(doc(), "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n",
                            pre, w.n_sub.c_str(), w.a_sub.c_str(), kDot, kDot, w.N_Rd * kkN);
    } else {
        // EN 1993-1-1 6.2.10(3): (1 - rho) f_y over the shear area of each
        // direction; where the two shear areas overlap both reductions count.
        const double A_vz = p.A_vz, A_vy = p.A_vy;
        const double dA_z = w.rho_z * A_vz, dA_y = w.rho_y * A_vy;
        w.A_red = std::max(p.A - dA_z - dA_y, 0.0);
        w.N_Rd = w.A_red * w.F;
        w.n_sub += "V,";
        w.a_sub = "red";
        if (P()) {
            const bool I = w.shape == PLASTIC_I_SHAPE;
            if (w.level >= 2 && w.rho_z > 0.001)
                ZOZ_Para_Printf(
                    doc(), "%s%súA╬\\vz╬r = ╦╬\\z╬r%sA╬\\vz╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²\n",
                    pre, I ? "Steg:  " : "z-Ri:  ", kDot, dA_z * kcm2, A_vz * kcm2);
            if (w.level >= 2 && w.rho_y > 0.001)
                ZOZ_Para_Printf(
                    doc(), "%s%súA╬\\vy╬r = ╦╬\\y╬r%sA╬\\vy╬r = %.2lf cm²,  A╬\\vy╬r = %.2lf cm²\n",
                    pre, I ? "Flansche:  " : "y-Ri:  ", kDot, dA_y * kcm2, A_vy * kcm2);
            ZOZ_Para_Printf(doc(), "%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", pre,
                            w.n_sub.c_str(), w.a_sub.c_str(), kDot, w.N_Rd * kkN);
            if (w.level >= 2) {
                ZOZ_Para_Printf(doc(), ",  A╬\\%s╬r = A%s%s = %.2lf cm²\n", w.a_sub.c_str(),
                                dA_z > 0.001 ? " - úA╬\\vz╬r" : "",
                                dA_y > 0.001 ? " - úA╬\\vy╬r" : "", w.A_red * kcm2);
            }
            ZOZ_Para_Printf(doc(), "\n");
        }
    }
    if (!(w.N_Rd > 0.001)) {
        Plastic_Not_Computable(w);
        return 1;
    }
    return 0;
}

Plastic_Shape Shape_Of(int type, bool* known) {
    *known = true;
    if (Profil_Type_Matches(4, type)) return PLASTIC_I_SHAPE;
    if (type == PROFIL_RHS) return PLASTIC_RHS;
    if (type == PROFIL_TUBE) return PLASTIC_CHS;
    if (type == PROFIL_FLAT) return PLASTIC_FLAT;
    *known = false;
    return PLASTIC_I_SHAPE;
}

void Clear(double& v, double limit) {
    if (std::fabs(v) < limit) v = 0;
}

} // namespace

int Check_Section_Plastic(Profil* p, double gamma, int class_option_1, int class_option_2,
                          int verify, double N, double M_y, double M_z, double V_y, double V_z,
                          double T_t, double T_w, double B, double* u_max, double* u, double* u_ct,
                          FILE* doc, int level) {
    for (double* slot : {u_max, u, u_ct})
        if (slot) *slot = 0;
    const bool  P = doc && level > 0;
    const char* pre = Line_Prefix;
    auto        not_computable = [&](const char* what) {
        if (u) *u = -1;
        if (u_max) *u_max = -1;
        Print_Calculation_Error(doc, what);
        return 0;
    };
    if (!p) return not_computable("");
    if (!Profil_Section_Described(p)) return not_computable("Querschnittswerte");
    for (double f : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (!std::isfinite(f)) return not_computable("Schnittgrößen");

    for (double* f : {&N, &V_y, &V_z}) Clear(*f, kForce);
    for (double* f : {&M_y, &M_z, &T_t, &T_w}) Clear(*f, kMoment);
    Clear(B, kBimoment);
    bool loaded = false;
    for (double f : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (std::fabs(f) >= 0.001) loaded = true;
    if (verify && !loaded) {
        if (P)
            ZOZ_Para_Printf(doc, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", pre,
                            Markup_Warning());
        return 0;
    }

    const bool  e25 = Code_Edition_Flag != 0;
    const char* clause = e25 ? "8.2" : "6.2";
    const char* clause_7 = e25 ? "8.2.7(7)" : "6.2.7(7)";
    if (p->source == PROFIL_IMPORTED) {
        if (P)
            ZOZ_Para_Printf(doc, "%sZT-SECT-Profil: Berechnung nicht möglich %s\n", pre,
                            Markup_Alarm());
        return 2;
    }
    bool                known = false;
    const Plastic_Shape shape = Shape_Of(p->type, &known);
    if (!known) {
        if (P)
            ZOZ_Para_Printf(doc,
                            "%sBerechnung nach EC 3-1-1, %s für dieses Profil nicht möglich %s\n",
                            pre, clause, Markup_Alarm());
        return 2;
    }
    if (shape == PLASTIC_I_SHAPE &&
        (std::fabs(p->b_fo - p->b_fu) > 0.1 * std::max(p->b_fo, p->b_fu) ||
         std::fabs(p->t_fo - p->t_fu) > 0.1 * std::max(p->t_fo, p->t_fu))) {
        if (P)
            ZOZ_Para_Printf(
                doc,
                "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, %s nicht "
                "möglich %s\n",
                pre, clause, Markup_Alarm());
        return 2;
    }

    Check c{*p, {}};
    c.gamma_sub = class_option_2 ? ",fi" : "0";
    Plastic_Values& w = c.w;
    w.profil = p;
    w.shape = shape;
    w.doc = doc;
    w.level = level;
    w.u_slot = u;

    if (verify) {
        if (u_ct && shape != PLASTIC_FLAT) {
            *u_ct = Classify_Profil_Short(p, 1, -N, -M_y, -M_z, gamma, class_option_1,
                                          class_option_2, doc, level);
            if (u_max && *u_ct > *u_max) *u_max = *u_ct;
            if (doc && level >= 2 && *u_ct > 0.001) ZOZ_Para_Add_Space(0.3);
        }
        if (shape == PLASTIC_CHS) {
            const bool both_v = std::fabs(V_y) > 0 && std::fabs(V_z) > 0;
            const bool both_m = std::fabs(M_y) > 0 && std::fabs(M_z) > 0;
            V_z = std::hypot(V_y, V_z);
            V_y = 0;
            M_y = std::hypot(M_y, M_z);
            M_z = 0;
            if (P && (both_v || both_m)) {
                ZOZ_Para_Printf(doc, "%sKreis-Hohlprofil:  ", pre);
                if (both_v)
                    ZOZ_Para_Printf(doc, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN", V_z * kkN);
                if (both_m)
                    ZOZ_Para_Printf(doc, "%sM = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm",
                                    both_v ? ",  " : "", M_y * kkNm);
                ZOZ_Para_Printf(doc, "\n");
            }
        }
        if (P) {
            ZOZ_Para_Printf(doc, "%splastischer Spannungsnachweis für  ", pre);
            Item_Line line(doc, 5);
            if (std::fabs(N) > 0.001)
                ZOZ_Para_Printf(doc, "%sN╬\\Ed╬r = %.2lf kN", line.next(), N * kkN);
            if (shape == PLASTIC_CHS) {
                if (std::fabs(M_y) > 0.001)
                    ZOZ_Para_Printf(doc, "%sM╬\\Ed╬r = %.2lf kNm", line.next(), M_y * kkNm);
                if (std::fabs(V_z) > 0.001)
                    ZOZ_Para_Printf(doc, "%sV╬\\Ed╬r = %.2lf kN", line.next(), V_z * kkN);
            } else {
                if (std::fabs(M_y) > 0.001)
                    ZOZ_Para_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", line.next(), "y", M_y * kkNm);
                if (std::fabs(V_z) > 0.001)
                    ZOZ_Para_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", line.next(), "z", V_z * kkN);
                if (std::fabs(M_z) > 0.001)
                    ZOZ_Para_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", line.next(), "z", M_z * kkNm);
                if (std::fabs(V_y) > 0.001)
                    ZOZ_Para_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", line.next(), "y", V_y * kkN);
            }
            if (std::fabs(T_t) > 0.001)
                ZOZ_Para_Printf(doc, "%sT╬\\t,Ed╬r = %.2lf kNm", line.next(), T_t * kkNm);
            if (std::fabs(T_w) > 0.001)
                ZOZ_Para_Printf(doc, "%sM╬\\ð,Ed╬r = %.2lf kNm", line.next(), T_w * kkNm);
            if (std::fabs(B) > 0.001)
                ZOZ_Para_Printf(doc, "%sB╬\\Ed╬r = %.2lf kNm²", line.next(), B * 1e-9);
            ZOZ_Para_Printf(doc, "\n");
        }
        if (shape == PLASTIC_I_SHAPE) {
            FILE* condition_doc = level > 0 ? doc : nullptr;
            if (std::fabs(N) > kForce || std::fabs(M_y) > kForce || std::fabs(M_z) > kForce) {
                if (Check_Class_For_Method(p, 1, -N, -M_y, -M_z, gamma, class_option_1, 0,
                                           condition_doc, 1)) {
                    if (P)
                        ZOZ_Para_Printf(doc, "%sNachweis nicht möglich %s\n", pre, Markup_Alarm());
                    return 2;
                }
            }
            if (std::fabs(V_y) > kForce || std::fabs(V_z) > kForce) {
                if (Check_Shear_Buckling(p->h - p->t_fo - p->t_fu, p->t_w, p->grade.f_y, p->grade.E,
                                         condition_doc, 1))
                    return 2;
            }
        }
        const bool warping = std::fabs(T_w) > kMoment || std::fabs(B) > kBimoment;
        if (shape == PLASTIC_CHS && warping) {
            if (P)
                ZOZ_Para_Printf(doc,
                                "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht "
                                "berücksichtigt.\n",
                                pre, clause_7);
        } else if (shape == PLASTIC_FLAT && warping) {
            if (P)
                ZOZ_Para_Printf(doc,
                                "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht "
                                "berücksichtigt.\n",
                                pre, clause_7);
        } else if ((shape == PLASTIC_I_SHAPE || shape == PLASTIC_RHS) &&
                   (std::fabs(T_w) > 0.001 || std::fabs(B) > 0.001)) {
            if (P)
                ZOZ_Para_Printf(doc,
                                "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, %s nicht möglich %s\n",
                                pre, clause, Markup_Alarm());
            return 2;
        }
    }

    // Resistances (step 11).
    Set_Section_Values_Plastic_Moduli(1);
    Calc_Profil_Values(p, nullptr, 0, "");
    Set_Section_Values_Plastic_Moduli(0);
    const double f_y = p->grade.f_y;
    if (!(f_y >= 0.001) || !(gamma > 0)) return not_computable("f╬\\y╬r/└╬\\M0╬r");
    if (!Values_Usable(*p, shape)) return not_computable("Querschnittswerte");
    w.N = N;
    w.M_y = M_y;
    w.M_z = M_z;
    w.V_y = V_y;
    w.V_z = V_z;
    w.T_t = T_t;
    w.F = f_y / gamma;
    w.N_Rd = p->A * w.F;
    w.M_y_Rd = p->W_pl_y * w.F;
    w.M_z_Rd = p->W_pl_z * w.F;
    w.V_y_Rd = p->A_vy * w.F * kInv_Sqrt3;
    w.V_z_Rd = p->A_vz * w.F * kInv_Sqrt3;
    w.tau_Rd = Shear_Stress_Ratio(f_y, gamma);
    w.A_red = p->A;
    w.u = 0;
    c.Print_Resistances();
    if (!verify) return 0;

    auto finish = [&]() {
        if (u_max && u && *u > *u_max) *u_max = *u;
        if (u_max && u && *u < 0) *u_max = *u;
        return 0;
    };
    const bool torsion = std::fabs(T_t) > kMoment;
    const bool shear = std::fabs(V_y) > kForce || std::fabs(V_z) > kForce;
    if (torsion && c.Torsion()) return finish();
    if (torsion && shear) c.Shear_With_Torsion();
    if (shear && c.Shear()) return finish();
    if (N == 0 && M_y == 0 && M_z == 0) return finish();
    c.Reduction_Factors();
    if (std::fabs(N) > kForce && (w.rho_y > 0.001 || w.rho_z > 0.001) &&
        c.Normal_Force_With_Shear())
        return finish();
    if (std::fabs(N) > kForce) {
        if (P) ZOZ_Para_Printf(doc, "%s╬_Normalkraft╬r\n", pre);
        const std::string text = "|N╬\\Ed╬r|/N╬\\" + w.n_sub + "Rd╬r";
        if (Plastic_Check_Line(w, N, w.N_Rd, text.c_str())) return finish();
    }
    Plastic_Bending_Checks(w);
    return finish();
}
