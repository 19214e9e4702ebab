// The plastic cuts of an outline model and the table through which the
// outline masks reach the section engine.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/numeric.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/resultants.h"
#include "plastic/engine/section_update.h"
#include "plastic/engine/ultimate_search.h"
#include "thinwall/outline_masks.h"
#include "thinwall/outline_model.h"

namespace {
constexpr int32_t kOption_Fields = 0x2000;
constexpr double  kNo_Factor = 1.0;

// Places of a cut record.
enum Cut_Place {
    kCut_Y_R = 0,
    kCut_Z_R = 1,
    kCut_Angle = 2,
    kCut_Modulus = kDWQB_Cut_Modulus,
    kCut_Y = 4,
    kCut_Z = 5,
    kCut_Zero_Angle = 6,
    kCut_R3 = 7,
    kCut_Bimoment = 8,
    kCut_Kappa = 9,
    kCut_E3 = 10
};

void Set_Fields(Querschnitt* q, const Querschnitt_Options* options, bool on) {
    Querschnitt_Options o = *options;
    o.flags = on ? (o.flags | kOption_Fields) : (o.flags & ~kOption_Fields);
    Querschnitt_Set_Options(q, &o);
}

// ---- the table ----

// {E, beta_z, eps_z, eps_u, slope} of the bilinear law and back.
void To_Mask_Law(const Law_Params& p, DWQB_Bilinear_Law* out) {
    *out = DWQB_Bilinear_Law{p.epsZ != 0.0 ? p.betaZ / p.epsZ : 0.0, p.betaZ, p.epsZ, p.epsu,
                             p.steigung};
}
Law_Params From_Mask_Law(const DWQB_Bilinear_Law& l) {
    Law_Params p{};
    p.betaD = p.betaZ = l.beta_z;
    p.epsD = -l.eps_z;
    p.epsZ = l.eps_z;
    p.epsu = l.eps_u;
    p.exponent = 1.0;
    p.steigung = l.slope;
    return p;
}

int Engine_Law(double e, double f, double eps_u, double slope, DWQB_Bilinear_Law* out) {
    Law_Params p;
    if (!out || !Bilinear_Law_Params(e, f, eps_u, slope, &p)) return 0;
    To_Mask_Law(p, out);
    return 1;
}
void* Engine_Build(const DWQB_Bilinear_Law* law) {
    if (!law) return DWQB_Build_Section_Model(nullptr);
    const Law_Params p = From_Mask_Law(*law);
    return DWQB_Build_Section_Model(&p);
}
int Engine_Default_Law(DWQB_Bilinear_Law* out) {
    Law_Params p;
    if (!out || !DWQB_Default_Law(&p)) return 0;
    To_Mask_Law(p, out);
    return 1;
}
int Engine_Get_Options(void* model, double* value, int* flags) {
    Querschnitt_Options o;
    if (!value || !flags || !Querschnitt_Get_Options(static_cast<Querschnitt*>(model), &o))
        return 0;
    *value = o.value;
    *flags = o.flags;
    return 1;
}
int Engine_Set_Options(void* model, double value, int flags) {
    auto*               q = static_cast<Querschnitt*>(model);
    Querschnitt_Options o;
    if (!Querschnitt_Get_Options(q, &o)) return 0;
    o.value = value;
    o.flags = flags;
    return Querschnitt_Set_Options(q, &o);
}
void* Engine_Find_Group(void* model, int number) {
    return Querschnitt_Find_Group(static_cast<Querschnitt*>(model), number);
}
void Engine_Free(void* model) {
    Free_Querschnitt(static_cast<Querschnitt*>(model));
}
void Engine_Cut_Pair(void* model, DWQB_Mask_Cut* cut0, DWQB_Mask_Cut* cut1, double sigma,
                     double y_r, double z_r, double c) {
    DWQB_Mask_Cut_Pair(static_cast<Querschnitt*>(model), cut0, cut1, sigma, y_r, z_r, c);
}

const DWQB_Mask_Engine kEngine{Engine_Law,         Engine_Build,       Engine_Default_Law,
                               Engine_Get_Options, Engine_Set_Options, Engine_Find_Group,
                               Engine_Free,        Engine_Cut_Pair};

} // namespace

void DWQB_Mask_Cut_Pair(Querschnitt* q, DWQB_Mask_Cut* cut0, DWQB_Mask_Cut* cut1, double sigma,
                        double y_r, double z_r, double c) {
    for (DWQB_Mask_Cut* cut : {cut0, cut1}) {
        if (!cut) continue;
        std::memset(cut, 0, sizeof *cut);
        cut->v[kCut_Modulus] = -1.0;
    }
    if (!q) return;
    const Section_Frame frame = q->frame;
    Querschnitt_Set_Frame(q, 0.01 * y_r, 0.01 * z_r, c, 0);
    Querschnitt_Options options;
    Querschnitt_Get_Options(q, &options);
    double        saved[4];
    const double* active = Section_Engine_Get_Factors(saved);
    if (cut0) DWQB_Mask_Cut_Direction(q, cut0, &options, sigma, y_r, z_r, c, active, 0);
    if (cut1) DWQB_Mask_Cut_Direction(q, cut1, &options, sigma, y_r, z_r, c, active, 1);
    Querschnitt_Copy_Frame(q, &frame, 0);
}

void DWQB_Mask_Cut_Direction(Querschnitt* q, DWQB_Mask_Cut* cut, const Querschnitt_Options* options,
                             double sigma, double y_r, double z_r, double c,
                             const double* saved_factors, int direction) {
    if (!q || !cut || !options) return;
    double* v = cut->v;
    v[kCut_Y_R] = y_r;
    v[kCut_Z_R] = z_r;
    v[kCut_Angle] = c;
    const uint32_t flags = Section_Engine_Get_Flags();

    // The warping fields and the fourth resultant stay out of the search; for
    // direction 0 the moment about the frame's second axis is left free too.
    Set_Fields(q, options, false);
    const double cut_factors[2][4] = {{1, 1, 0, 0}, {1, 1, 1, 0}};
    Section_Engine_Set_Factors(cut_factors[direction == 1 ? 1 : 0]);
    Section_Engine_Set_Flags(flags & ~kEngine_Fields);

    const Section_Forces forces{0.0, sigma, 0.0, 0.0};
    const Solve_Options  solve{1e-6, 100};
    Ultimate_Result      result{};
    int                  search = 0;
    if (direction != 1) {
        result.plane = Strain_Plane{kPi / 2.0, 0.0, 0.01, 0.0};
        search = kUltimate_Start_From_Plane;
    }
    if (Querschnitt_Ultimate_Factor(q, &forces, kNo_Factor, &solve, &result, search) &&
        sigma != 0.0) {
        double zero[3];
        Strain_Plane_Zero_Line(q, &result.plane, zero);
        const double theta = zero[0], py = 100.0 * zero[1], pz = 100.0 * zero[2];
        const double Py = y_r + py * std::cos(c) - pz * std::sin(c);
        const double Pz = z_r + py * std::sin(c) + pz * std::cos(c);
        v[kCut_Modulus] = 1e6 * result.load_factor;
        v[kCut_Zero_Angle] = theta;
        v[kCut_Kappa] = result.plane.kappa;
        v[kCut_E3] = result.plane.e3;
        const double psi = c + theta;
        if (std::fabs(std::cos(psi)) > std::fabs(std::sin(psi))) {
            v[kCut_Y] = y_r;
            v[kCut_Z] = Pz + (y_r - Py) * std::tan(psi);
        } else {
            v[kCut_Y] = Py + (z_r - Pz) * std::cos(psi) / std::sin(psi);
            v[kCut_Z] = z_r;
        }
        // The resultants with the fields taking part: the bimoment of the warping.
        Set_Fields(q, options, true);
        const double all[4] = {1, 1, 1, 1};
        Section_Engine_Set_Factors(all);
        Section_Engine_Set_Flags(flags | kEngine_Fields);
        Section_Forces r{};
        Querschnitt_Resultants(q, &result.plane, kNo_Factor, &r);
        v[kCut_R3] = 1e6 * r.Mz / sigma;
        v[kCut_Bimoment] = 1e8 * r.R3 / sigma;
    }
    Section_Engine_Set_Flags(flags);
    Querschnitt_Set_Options(q, options);
    Section_Engine_Set_Factors(saved_factors);
}

const DWQB_Mask_Engine* DWQB_Outline_Mask_Engine() {
    return &kEngine;
}
