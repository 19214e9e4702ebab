/*
 * Checks, compares, stores and prints a plate with its thickness t, width b, length l and
 * material, and computes resistances to shear, tension and torsion. A bit mask tells the check and
 * the printout which sizes matter; for a circular plate the diameter is kept in b. The resistance
 * functions take plain numbers in N and mm instead of the record, treat safety factors up to 0.01
 * as absent, and return the same result with or without a printout. Findings of the check go to
 * the printout, to a message box or to both, as the caller asks. The label mode of the sheet is
 * the only state kept here between calls.
 */
#include "model/plate_data.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/line_reader.h"
#include "base/numeric.h"
#include "base/run_mode.h"
#include "base/value_ranges.h"
#include "material/material_print.h"
#include "model/design_settings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "profiles/profil.h"
#include "profiles/profile_services.h"
#include "profiles/profile_values.h"

namespace {

// Every size of a plate is at least 0.1 mm.
constexpr double kMinSize = 0.1;
// Plates compare equal within 0.01 mm.
constexpr double kSizeTolerance = 0.01;
// A factor or a result counts when it exceeds 0.01.
constexpr double kCounts = 0.01;

// The raised multiplication dot of the printout formulas.
const char kTimesSign[] = "╬/.╬r";

// Has to stay within 0 to 2, since it indexes the width table in Plate_Sheet_Label_Width.
int g_sheet_mode = 0;

// The host's message box; in refresh mode none is shown.
void Message_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Message_Box(const char* format, ...) {
    if (Frame_Refresh_Mode()) return;
    // vsnprintf cuts a longer message at 511 bytes.
    char    text[512];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Frame_Print_Message(text);
}

bool Within(double a, double b, double tol) {
    // A NaN on either side makes this false, so a plate with such a size equals no other, not even
    // itself.
    return std::fabs(a - b) <= tol;
}

// A size below the limit with one decimal, or as many more as it takes for
// the text to lie below the limit too (0.05 is not "0.1", 0.09999 not "0.1");
// up to 17 significant digits, and 1e-300 reads "0.0".
std::string Size_Below_Limit_Text(double value) {
    // 400 bytes hold the largest double written out in full: 309 digits before the point, a sign
    // and up to 17 decimals.
    char text[400];
    snprintf(text, sizeof text, "%.1lf", value);
    // Adds decimals until the text itself reads back below 0.1: 0.09999 passes through 0.10, 0.100
    // and 0.1000 and stops at 0.09999, while 0.04 is accepted at once as 0.0. Callers pass only
    // values below the limit; a larger one would run on to 17 decimals.
    for (int decimals = 2; decimals <= 17 && !(std::strtod(text, nullptr) < kMinSize); ++decimals)
        snprintf(text, sizeof text, "%.*lf", decimals, value);
    return text;
}

std::string Decimal(double value) {
    char text[400];
    snprintf(text, sizeof text, "%.1lf", value);
    return text;
}

// A size below the limit: its printout line and its message box, the limit
// as the check takes it.
void Report_Size(FILE* p, int box, const char* prefix, const char* what, double value) {
    const std::string shown = Size_Below_Limit_Text(value);
    if (p)
        ZOZ_Para_Printf(p, "%s%s%s = %s mm < %.1lf mm  %s\n", Line_Prefix, prefix, what,
                        shown.c_str(), kMinSize, Markup_Not_OK());
    if (box) Message_Box("%s%s = %s mm < %.1lf mm", prefix, what, shown.c_str(), kMinSize);
}

// A size that is no number or beyond every member: its printout line and
// its message box.
void Report_Size_Outside(FILE* p, int box, const char* prefix, const char* what, double value) {
    const std::string text = Range_Refusal_Text(what, value, kDimension_Range);
    if (p) ZOZ_Para_Printf(p, "%s%s%s  %s\n", Line_Prefix, prefix, text.c_str(), Markup_Not_OK());
    if (box) Message_Box("%s%s", prefix, text.c_str());
}

// 1 with the findings when a size is below the limit, no number or beyond
// the range of a member's sizes.
int Check_Size(FILE* p, int box, const char* prefix, const char* what, double value) {
    // Zero and negative sizes end here as too small. A NaN compares false and falls through, so
    // the range test has to follow to catch it.
    if (value < kMinSize) {
        Report_Size(p, box, prefix, what, value);
        return 1;
    }
    if (!Dimension_In_Range(value)) {
        Report_Size_Outside(p, box, prefix, what, value);
        return 1;
    }
    return 0;
}

const char* Length_Symbol(const char* symbol) {
    // strlen counts bytes, so a letter encoded in several bytes falls back to "h", as do an empty
    // string and null.
    return symbol && strlen(symbol) == 1 ? symbol : "h";
}

} // namespace

int Plate_Init(Plate_Data* pl) {
    if (!pl) return 0;
    Material_Init(&pl->material);
    pl->t = pl->b = pl->l = 0.0;
    return 1;
}

// Without a source, dst still ends up with zero sizes and an initialised material.
void Plate_Init_From(const Plate_Data* src, Plate_Data* dst) {
    if (!dst) return;
    Plate_Init(dst);
    if (!src) return;
    Material_Init_From(&src->material, &dst->material);
    dst->t = src->t;
    dst->b = src->b;
    dst->l = src->l;
}

// Runs every requested check instead of stopping at the first finding, so one call reports them
// all, and returns 1 if any failed or pl is null. The record is not read-only here: a circular
// plate gets its l rewritten.
int Plate_Check(Plate_Data* pl, FILE* p, int box, int mask, const char* prefix) {
    if (!pl) return 1;
    if (!prefix) prefix = "";
    int  failed = 0;
    auto size = [&](const char* what, double value) {
        if (Check_Size(p, box, prefix, what, value)) failed = 1;
    };
    if (mask & kPlateThickness) size("Blechdicke t", pl->t);
    if (!(mask & kPlateCircular)) {
        if (mask & kPlateLength) size("Blechlänge l", pl->l);
        if (mask & kPlateWidth) size("Blechbreite b", pl->b);
    } else if (mask & (kPlateLength | kPlateWidth)) {
        // l has to follow b because Plate_Equal compares it and Plate_Write stores it. Checking
        // the common diameter once gives one finding instead of two.
        pl->l = pl->b; // a circular plate: its diameter in both
        size("Blechdurchmesser î", pl->l);
    }
    if (mask & kPlateMaterial) {
        if (Material_Check(&pl->material, pl->t, p, box, prefix)) failed = 1;
    } else {
        // Without the material bit the material still goes through its check, but nothing is shown
        // and the result does not count towards the return value.
        Material_Check(&pl->material, pl->t, nullptr, 0, nullptr);
    }
    return failed;
}

int Plate_Equal(const Plate_Data* a, const Plate_Data* b) {
    if (!a || !b) return 0;
    if (!Within(a->b, b->b, kSizeTolerance) || !Within(a->t, b->t, kSizeTolerance) ||
        !Within(a->l, b->l, kSizeTolerance))
        return 0;
    return Material_Equal(&a->material, &b->material) ? 1 : 0;
}

int Plate_Write(FILE* file, const Plate_Data* pl) {
    if (!file || !pl) return 1;
    bool ok = fprintf(file, " %d\n", kPlateBlockVersion) >= 0;
    // Plate_Read expects the same order t, b, l, followed directly by the material's own block.
    ok = ok && fprintf(file, " %lf %lf %lf\n", pl->t, pl->b, pl->l) >= 0;
    ok = ok && !ferror(file);
    if (!ok) return 1;
    return Material_Write(file, &pl->material) == 0 ? 0 : 1;
}

// Reads straight into pl, so a failure part-way can leave a mixture of new and old values.
int Plate_Read(FILE* file, Plate_Data* pl) {
    if (!file || !pl) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_Data_Version(version, kPlateBlockVersion)) return 1;
    if (!Read_Value(file, &pl->t, kDimension_Range, "Blechdicke t") ||
        !Read_Value(file, &pl->b, kDimension_Range, "Blechbreite b") ||
        !Read_Value(file, &pl->l, kDimension_Range, "Blechlänge l"))
        return 1;
    return Material_Read(file, &pl->material) == 0 ? 0 : 1;
}

void Plate_Print(const Plate_Data* pl, FILE* p, int mask, int values, const char* suffix) {
    if (!pl || !p || mask == 0) return;
    if (!suffix) suffix = "";
    // Empty until the first item is printed, then a comma, so any choice of mask bits gives a line
    // without a leading comma.
    const char* separator = "";
    ZOZ_Para_Printf(p, "%s", Line_Prefix);
    if (mask & kPlateThickness) {
        // A thickness below the limit as the plate check prints it.
        const std::string t = pl->t < kMinSize ? Size_Below_Limit_Text(pl->t) : Decimal(pl->t);
        ZOZ_Para_Printf(p, "%sDicke t╬\\%s╬r = %s mm", separator, suffix, t.c_str());
        separator = ",  ";
    }
    if (mask & kPlateCircular) {
        if (mask & (kPlateLength | kPlateWidth)) {
            ZOZ_Para_Printf(p, "%sDurchmesser î╬\\%s╬r = %.1lf mm", separator, suffix, pl->b);
            separator = ",  ";
        }
    } else {
        if (mask & kPlateWidth) {
            ZOZ_Para_Printf(p, "%sBreite b╬\\%s╬r = %.1lf mm", separator, suffix, pl->b);
            separator = ",  ";
        }
        if (mask & kPlateLength) {
            ZOZ_Para_Printf(p, "%sLänge l╬\\%s╬r = %.1lf mm", separator, suffix, pl->l);
            separator = ",  ";
        }
    }
    // Requested values or a user-defined material take more room, so the material or concrete text
    // then starts on a new line instead of following the sizes.
    const bool own_line = values != 0 || pl->material.user_values != 0;
    if (mask & kPlateMaterial) {
        ZOZ_Para_Printf(p, "%s", own_line ? "\n" : separator);
        Material_Print_Values(&pl->material, p, mask & (kPlateBetaW | kPlateE), values, suffix);
        return;
    }
    // Reached only without the material bit, which therefore takes precedence over the concrete
    // bit. With neither, the line of sizes still has to be ended.
    if (!(mask & kPlateConcrete)) {
        ZOZ_Para_Printf(p, "\n");
        return;
    }
    if (own_line)
        ZOZ_Para_Printf(p, "\n%s", Line_Prefix);
    else
        ZOZ_Para_Printf(p, "%s", separator);
    ZOZ_Para_Printf(p, "Betongüte ");
    Concrete_Print(&pl->material, p, values);
}

// Above 80.1 mm the material is switched to user values and 1 is returned, with or without a box;
// a second call then returns 0 at the first test. Between 80 and 80.1 the thickness is pulled
// back, so 80.05 becomes 80.0 and 81 is left as it is.
int Plate_Thickness_Limit_Check(Plate_Data* pl, const char* prefix, int box) {
    if (!pl || pl->material.user_values) return 0;
    if (pl->t > 80.1) {
        if (box)
            Message_Box("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                        prefix ? prefix : "", pl->t);
        pl->material.user_values = 1;
        return 1;
    }
    if (pl->t > 80.0) pl->t = 80.0;
    return 0;
}

int Plate_Sheet_Mode(int mode) {
    // Any mode other than 1 or 2 becomes 0, which keeps the table index valid.
    g_sheet_mode = mode == 1 || mode == 2 ? mode : 0;
    return Plate_Sheet_Label_Width();
}

int Plate_Sheet_Label_Width() {
    static constexpr int kWidth[3] = {110, 80, 30};
    return kWidth[g_sheet_mode];
}

int Plate_Sheet_Label_Mode() {
    return g_sheet_mode;
}

double Plate_Shear_Resistance(double f_y, double f_u, double t, double l_v, double l_v_net,
                              double gamma_M0, double gamma_M2, FILE* p, int level,
                              const char* symbol) {
    const bool reduced = Code_Edition_Flag && gamma_M2 > kCounts;
    double     V_pl = 0.0;
    if (gamma_M0 > kCounts) {
        V_pl = f_y * t * l_v / (kSqrt3 * gamma_M0);
        if (reduced) V_pl /= 1.27;
    }
    double V_u = 0.0;
    // The net section counts only if it is more than 0.01 mm shorter than the gross one, or if no
    // gross length is given; otherwise V_u stays 0.
    if (gamma_M2 > kCounts && (l_v < kCounts || l_v_net < l_v - kCounts))
        V_u = f_u * t * l_v_net / (kSqrt3 * gamma_M2);
    // A value of 0 means not computed, so the minimum is taken only when both exist; otherwise it
    // would wrongly yield 0.
    const bool both = V_pl > kCounts && V_u > kCounts;
    double     V_Rd = 0.0;
    if (both)
        V_Rd = std::fmin(V_pl, V_u);
    else
        V_Rd = V_pl > kCounts ? V_pl : V_u;
    if (!p) return V_Rd;

    const char* s = Length_Symbol(symbol);
    if (V_pl > kCounts) {
        // A value that stands alone is already the result and is labelled V_Rd; with two, each
        // gets its own symbol and a closing line gives the minimum.
        ZOZ_Para_Printf(p, both ? "%sV╬\\pl,Rd╬r" : "%sSchubtragfähigkeit V╬\\Rd╬r", Line_Prefix);
        ZOZ_Para_Printf(p, " = (A╬\\v╬r%sf╬\\y╬r) / (", kTimesSign);
        if (reduced) ZOZ_Para_Printf(p, "1.27%s", kTimesSign);
        ZOZ_Para_Printf(p, "3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN", kTimesSign, V_pl * 0.001);
        if (level > 1)
            ZOZ_Para_Printf(p, ",  A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm", s, kTimesSign,
                            t * l_v * 0.01, s, l_v);
        ZOZ_Para_Printf(p, "\n");
    }
    if (V_u > kCounts) {
        ZOZ_Para_Printf(p, both ? "%sV╬\\u,Rd╬r" : "%sSchubtragfähigkeit V╬\\Rd╬r", Line_Prefix);
        ZOZ_Para_Printf(p, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN",
                        kTimesSign, kTimesSign, V_u * 0.001);
        if (level > 1)
            ZOZ_Para_Printf(p, ",  A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm",
                            s, kTimesSign, t * l_v_net * 0.01, s, l_v_net);
        ZOZ_Para_Printf(p, "\n");
    }
    if (both) {
        ZOZ_Para_Printf(p, "%sSchubtragfähigkeit V╬\\Rd╬r", Line_Prefix);
        if (level > 0) ZOZ_Para_Printf(p, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
        ZOZ_Para_Printf(p, " = %.2lf kN\n", V_Rd * 0.001);
    }
    return V_Rd;
}

// Compares yielding of the gross section with the net section, which uses f_u and gamma_M2, or f_y
// and gamma_M0 when net_yield is set. With f_y 235, f_u 360, t 10, b 200, b_net 156, k 0.9,
// gamma_M0 1.0 and gamma_M2 1.25, N_pl is 470 kN and the net value 404.35 kN; with net_yield it is
// 366.60 kN.
double Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net, double k,
                                int net_yield, double gamma_M0, double gamma_M2, FILE* p,
                                int level) {
    // The caller's k has an effect only with Code_Edition_Flag set; the printout shows the k
    // actually used.
    const double k_used = Code_Edition_Flag ? k : 0.9;
    const double N_pl = gamma_M0 > kCounts ? b * t * f_y / gamma_M0 : 0.0;
    // A b_net of 0, or one within 0.01 mm of b, means no holes to deduct, and the gross section
    // decides alone.
    const bool   net = b_net > kCounts && b_net < b - kCounts;
    double       N_net = 0.0;
    if (net) {
        if (net_yield)
            N_net = gamma_M0 > kCounts ? b_net * t * f_y / gamma_M0 : 0.0;
        else
            N_net = gamma_M2 > kCounts ? k_used * b_net * t * f_u / gamma_M2 : 0.0;
    }
    const bool both = N_pl > kCounts && N_net > kCounts;
    double     N_Rd = 0.0;
    if (both)
        N_Rd = std::fmin(N_pl, N_net);
    else if (N_pl > kCounts)
        N_Rd = N_pl;
    else if (N_net > kCounts)
        N_Rd = N_net;
    if (!p) return N_Rd;

    // The gross-area line, the net-area line.
    auto gross_area = [&] {
        ZOZ_Para_Printf(p, ",  A = b%st = %.2lf cm²,  b = %.1lf mm", kTimesSign, b * t * 0.01, b);
    };
    auto net_area = [&] {
        if (!net_yield) ZOZ_Para_Printf(p, ",  k = %.2lf", k_used);
        ZOZ_Para_Printf(p, ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm",
                        kTimesSign, b_net * t * 0.01, b_net);
    };
    if (both) {
        if (level > 0) {
            ZOZ_Para_Printf(p, "%sN╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", Line_Prefix,
                            kTimesSign, N_pl * 0.001);
            if (level > 1) gross_area();
            ZOZ_Para_Printf(p, "\n");
            if (net_yield)
                ZOZ_Para_Printf(p, "%sN╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN",
                                Line_Prefix, kTimesSign, N_net * 0.001);
            else
                ZOZ_Para_Printf(p, "%sN╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
                                Line_Prefix, kTimesSign, kTimesSign, N_net * 0.001);
            if (level > 1) net_area();
            ZOZ_Para_Printf(p, "\n");
        }
        ZOZ_Para_Printf(p, "%sZugtragfähigkeit N╬\\t,Rd╬r", Line_Prefix);
        if (level > 0) ZOZ_Para_Printf(p, " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)");
        ZOZ_Para_Printf(p, " = %.2lf kN\n", N_Rd * 0.001);
        return N_Rd;
    }
    // With neither value available no line is printed at all.
    if (N_Rd <= kCounts) return N_Rd;
    ZOZ_Para_Printf(p, "%sZugtragfähigkeit N╬\\t,Rd╬r", Line_Prefix);
    // Only one of the two values exists from here on, so the missing gross value tells that the
    // formula and area shown are those of the net section.
    const bool net_alone = N_pl <= kCounts;
    if (level > 0) {
        if (!net_alone)
            ZOZ_Para_Printf(p, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r", kTimesSign);
        else if (net_yield)
            ZOZ_Para_Printf(p, " = N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r", kTimesSign);
        else
            ZOZ_Para_Printf(p, " = N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r", kTimesSign,
                            kTimesSign);
    }
    ZOZ_Para_Printf(p, " = %.2lf kN", N_Rd * 0.001);
    if (level > 1) {
        if (!net_alone) {
            gross_area();
        } else {
            net_area();
            if (!net_yield) ZOZ_Para_Printf(p, ",  └╬\\Mu╬r = %.2lf", gamma_M2);
        }
    }
    ZOZ_Para_Printf(p, "\n");
    return N_Rd;
}

double Plate_Torsion_Resistance(double f_y, double t, double b, double gamma_M0, FILE* p, int level,
                                const char* symbol) {
    // Returns before the division, so a missing gamma_M0 gives a resistance of 0 and no printout
    // line.
    if (gamma_M0 <= kCounts) return 0.0;
    const double tau_Rd = f_y / (kSqrt3 * gamma_M0);
    if (tau_Rd <= kCounts) return 0.0;
    const double W_t = t * b * b / 6.0;
    const double M_Rd = W_t * tau_Rd;
    if (!p) return M_Rd;
    const char* s = Length_Symbol(symbol);
    ZOZ_Para_Printf(p, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r", Line_Prefix);
    ZOZ_Para_Printf(p, " = W╬\\t╬r%sf╬\\y╬r / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kNm\n", kTimesSign,
                    kTimesSign, M_Rd * 1e-6);
    if (level > 1)
        ZOZ_Para_Printf(p, "%sW╬\\t╬r = t%s%s╬/2╬r / 6 = %.2lf cm³,  %s = %.1lf mm\n", Line_Prefix,
                        kTimesSign, s, W_t * 0.001, s, b);
    return M_Rd;
}

// Turns the plate into a flat profile: its width becomes the height h and its thickness the web
// t_w, while the length is not carried over. Calc_Profil_Values comes last because sizes and
// material have to be in place before the values are computed from them.
void Init_Profil_From_Plate(const Plate_Data* plate, Profil* p) {
    if (!plate || !p) return;
    Init_Profil(p);
    p->source = PROFIL_PARAMETRISED;
    p->type = PROFIL_FLAT;
    p->h = plate->b;
    p->t_w = plate->t;
    Profil_Material_Init_From(&plate->material, &p->grade);
    Calc_Profil_Values(p, nullptr, 0, "");
}
