#include "meshtools/steel_bolts.h"

#include "base/numeric.h"
#include "views/error_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct Bolt_Size_Row {
    const char* name;
    float       d;       // mm
    float       d_hole;  // mm
    double      A_s;     // stress area, cm² (EN ISO 898-1)
    float       preload; // kN
};

const Bolt_Size_Row kSizes[kSteel_Tools_Bolt_Sizes] = {
    {"M12", 12, 13, 0.843, 50}, {"M16", 16, 17, 1.57, 100}, {"M20", 20, 21, 2.45, 160},
    {"M22", 22, 23, 3.03, 190}, {"M24", 24, 25, 3.53, 220}, {"M27", 27, 28, 4.59, 290},
    {"M30", 30, 31, 5.61, 350}, {"M36", 36, 37, 8.17, 510},
};

struct Bolt_Class_Row {
    const char* name;
    float       fyb; // N/mm²
    float       fub; // N/mm²
};

const Bolt_Class_Row kClasses[kSteel_Tools_Bolt_Classes] = {
    {"4.6", 240, 400}, {"5.6", 300, 500}, {"8.8", 640, 800}, {"10.9", 900, 1000}};

constexpr int kClass_8_8 = 2;
constexpr int kClass_10_9 = 3;

struct Grade_Row {
    const char* name;
    float       fy, fu, fy_40, E, G; // N/mm²
};

// DIN 18800-1 Table 1.
const Grade_Row kGrades[kSteel_Tools_Grades] = {
    {" S235JR  (St37-2)  ", 240, 360, 215, 210000, 81000},
    {" S235JRG1 (USt37-2)", 240, 360, 215, 210000, 81000},
    {" S235JRG2 (RSt37-2)", 240, 360, 215, 210000, 81000},
    {" S235J0  (St37-3)  ", 240, 360, 215, 210000, 81000},
    {" S355J0  (St52-3)  ", 360, 510, 325, 210000, 81000},
};

// Index ranges are tested as unsigned values: a negative index is out of range.
bool In_Range(int index, int count) {
    return static_cast<unsigned>(index) < static_cast<unsigned>(count);
}

bool Choice_Invalid(int size, int strength_class, int mode, float clearance) {
    return !In_Range(size, kSteel_Tools_Bolt_Sizes) ||
           !In_Range(strength_class, kSteel_Tools_Bolt_Classes) || mode < -1 || mode > 2 ||
           !std::isfinite(clearance) || clearance < 0;
}

// A fitted bolt: clearance at most 0.3 mm (0.03 cm).
bool Fitted(const Steel_Tools_Bolt& bolt) {
    const double c = bolt.clearance * 0.1;
    return c <= 0.03 || Reals_Equal(c, 0.03);
}

// The hole diameter d_L and the bearing diameter, cm.
void Hole_Diameters(const Steel_Tools_Bolt& bolt, double& d_L, double& d_bearing) {
    if (Fitted(bolt)) {
        d_L = d_bearing = bolt.d_hole * 0.1;
    } else {
        d_L = (bolt.d + bolt.clearance) * 0.1;
        d_bearing = bolt.d * 0.1;
    }
}

bool Positive(double x) {
    return std::isfinite(x) && x > 0;
}

// A valid choice whose values have been derived.
bool Usable(const Steel_Tools_Bolt* bolt) {
    return !Steel_Tools_Bolt_Invalid(bolt) && Positive(bolt->d) && Positive(bolt->d_hole) &&
           Positive(bolt->fub) && Positive(bolt->preload);
}

// Bearing steps shared by both forms: the status from the distances, alpha
// from the formula and the raise of the preloaded kinds. False when the raise
// is refused (status 1, out unchanged).
struct Bearing_Input {
    double e_formula; // the distance the formula takes (spacing or edge)
    bool   edge;      // edge formula
    double e2, e3;
    bool   clamp_negative;
};

int Bearing(const Steel_Tools_Bolt* bolt, const Steel_Tools_Grade* grade, double gamma, double t,
            const Bearing_Input& in, double sigma, double n, double v, double* out) {
    if (!out || !Usable(bolt) || Steel_Tools_Grade_Invalid(grade) || !Positive(gamma) ||
        !Positive(grade->fy) || !std::isfinite(t))
        return 1;
    double d_L = 0, d_b = 0;
    Hole_Diameters(*bolt, d_L, d_b);
    const double r2 = in.e2 / d_L, r3 = in.e3 / d_L, re = in.e_formula / d_L;
    int          status = 0;
    if (r3 < 2.4)
        status = 3;
    else if (r2 < 1.2)
        status = 2;
    if (in.edge) {
        if (re < 1.2) status = 1;
    } else if (re < 2.2) {
        status = 4;
    }
    const double a_max = in.edge ? 1.1 * re - 0.3 : 1.08 * re - 0.77;
    const double a_min = in.edge ? 0.73 * re - 0.2 : 0.72 * re - 0.51;
    // Linear between e2 = 1.2 d_L (alpha_min) and 1.5 d_L (alpha_max).
    double alpha = a_min + (a_max - a_min) * (std::min(r2, 1.5) - 1.2) * 3.3333333333333335;
    alpha = std::min(alpha, 3.0);
    if (in.clamp_negative && alpha < 0) alpha = 0.001;
    if ((bolt->mode == 1 || bolt->mode == 2) && sigma >= 0.999 * grade->fy * 0.1 / gamma) {
        if (bolt->mode == 1) {
            // The raise needs the preload to hold: 1.15 v gamma / ((1 - n / F_v) F_v / 2) <= 1.
            const double F_v = bolt->preload;
            const double spare = 1.0 - n / F_v;
            if (!(spare > 0)) return 1;
            const double ratio = 1.15 * v * gamma / (spare * F_v * 0.5);
            if (!(ratio <= 1)) return 1;
        }
        alpha = alpha > 2.5 ? 3.0 : alpha + 0.5;
    }
    *out = alpha * d_b * t * grade->fy * 0.1 / gamma;
    return status;
}

} // namespace

int Steel_Tools_Bolt_Invalid(const Steel_Tools_Bolt* bolt) {
    if (!bolt) return 1;
    return Choice_Invalid(bolt->size, bolt->strength_class, bolt->mode, bolt->clearance) ? 1 : 0;
}

int Steel_Tools_Bolt_Derive(Steel_Tools_Bolt* bolt) {
    if (Steel_Tools_Bolt_Invalid(bolt)) return 1;
    const Bolt_Size_Row&  s = kSizes[bolt->size];
    const Bolt_Class_Row& c = kClasses[bolt->strength_class];
    bolt->fyb = c.fyb;
    bolt->fub = c.fub;
    bolt->d = s.d;
    bolt->d_hole = s.d_hole;
    bolt->d_stress = static_cast<float>(std::sqrt(s.A_s * 4 / kPi));
    bolt->preload = bolt->strength_class == kClass_8_8 ? s.preload * 0.7f : s.preload;
    snprintf(bolt->size_name, sizeof bolt->size_name, "%s", s.name);
    const char* suffix = "";
    if (bolt->mode >= 0) {
        if (bolt->mode < 2 || bolt->strength_class < kClass_8_8)
            suffix = bolt->mode == 1 ? "SLV" : "SL";
        else
            suffix = "GV";
    }
    // A fitted bolt: the clearance as printed with one decimal is at most 0.3 mm.
    char printed[64];
    snprintf(printed, sizeof printed, "%.1f", static_cast<double>(bolt->clearance));
    const char* fitted = std::strtod(printed, nullptr) <= 0.30001 ? "P" : "";
    snprintf(bolt->class_name, sizeof bolt->class_name, "%s%s%s", c.name, suffix, fitted);
    return 0;
}

int Steel_Tools_Bolt_Set(Steel_Tools_Bolt* bolt, int size, int strength_class, int mode,
                         float clearance) {
    if (!bolt) return 1;
    bolt->size = size;
    bolt->strength_class = strength_class;
    bolt->mode = mode;
    bolt->clearance = clearance;
    return Steel_Tools_Bolt_Derive(bolt);
}

int Steel_Tools_Read_Bolt(FILE* file, Steel_Tools_Bolt* bolt) {
    if (!file || !bolt) return 1;
    int   size = 0, strength_class = 0, mode = 0;
    float clearance = 0;
    if (fscanf(file, " %d %d %d %f", &size, &strength_class, &mode, &clearance) != 4)
        return Message_Read_Error();
    if (Choice_Invalid(size, strength_class, mode, clearance)) return Message_Data_Error();
    return Steel_Tools_Bolt_Set(bolt, size, strength_class, mode, clearance);
}

int Steel_Tools_Write_Bolt(FILE* file, const Steel_Tools_Bolt* bolt) {
    if (!file || !bolt) return 1;
    if (fprintf(file, "%d %d %d %.2f\n", bolt->size, bolt->strength_class, bolt->mode,
                static_cast<double>(bolt->clearance)) < 0 ||
        ferror(file))
        return Message_Write_Error();
    return 0;
}

int Steel_Tools_Bolt_Shear(const Steel_Tools_Bolt* bolt, double gamma, int planes, double* out) {
    if (!out || !Usable(bolt) || !Positive(gamma) || planes < 1) return 1;
    const double diameter = (Fitted(*bolt) ? bolt->d_hole : bolt->d) * 0.1;
    const double alpha = bolt->strength_class == kClass_10_9 ? 0.55 : 0.6;
    *out = bolt->fub * 0.1 * alpha * planes * kPi / 4 * diameter * diameter / gamma;
    return 0;
}

int Steel_Tools_Bolt_Bearing(const Steel_Tools_Bolt* bolt, const Steel_Tools_Grade* grade,
                             double gamma, int spacing_formula, double t, double e, double p1,
                             double p2, double sigma, double n, double v, double* out) {
    const Bearing_Input in{e, spacing_formula == 0, std::min(p1, p2), std::max(p1, p2), false};
    return Bearing(bolt, grade, gamma, t, in, sigma, n, v, out);
}

int Steel_Tools_Bolt_Bearing_E123(const Steel_Tools_Bolt* bolt, const Steel_Tools_Grade* grade,
                                  double gamma, int edge_formula, double t, double e, double e1,
                                  double e2, double e3, double sigma, double n, double v,
                                  double* out) {
    const bool          edge = edge_formula == 1;
    const Bearing_Input in{edge ? e1 : e, edge, e2, e3, true};
    return Bearing(bolt, grade, gamma, t, in, sigma, n, v, out);
}

int Steel_Tools_Grade_Invalid(const Steel_Tools_Grade* grade) {
    return !grade || !In_Range(grade->index, kSteel_Tools_Grades) ? 1 : 0;
}

int Steel_Tools_Grade_Values(Steel_Tools_Grade* grade) {
    if (Steel_Tools_Grade_Invalid(grade)) return 1;
    const Grade_Row& row = kGrades[grade->index];
    grade->fy = row.fy;
    grade->fu = row.fu;
    grade->fy_40 = row.fy_40;
    grade->E = row.E;
    grade->G = row.G;
    snprintf(grade->name, sizeof grade->name, "%s", row.name);
    return 0;
}

int Steel_Tools_Set_Grade(Steel_Tools_Grade* grade, int index) {
    if (!grade) return 1;
    grade->index = index;
    return Steel_Tools_Grade_Values(grade);
}

int Steel_Tools_Read_Grade(FILE* file, Steel_Tools_Grade* grade) {
    if (!file || !grade) return 1;
    int index = 0;
    if (fscanf(file, " %d", &index) != 1) return Message_Read_Error();
    if (!In_Range(index, kSteel_Tools_Grades)) return Message_Data_Error();
    return Steel_Tools_Set_Grade(grade, index);
}

int Steel_Tools_Write_Grade(FILE* file, const Steel_Tools_Grade* grade) {
    if (!file || !grade) return 1;
    if (fprintf(file, "%d\n", grade->index) < 0 || ferror(file)) return Message_Write_Error();
    return 0;
}
