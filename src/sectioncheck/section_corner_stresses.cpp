#include "sectioncheck/section_corner_stresses.h"

#include <cmath>

#include "sectioncheck/section_design_check.h"
#include "thinwall/section_link.h"

namespace {

// 0.001 M / |W|, nothing when the modulus is 0.
double Term(double M, double W) {
    return W != 0 ? 0.001 * M / std::fabs(W) : 0;
}

} // namespace

int Section_Corner_Stresses(int, double N, double M_y, double M_z, const Computing_Section_Key* key,
                            const char* name, const Section_Key_Data* form, double corner[4],
                            int spatial) {
    if (!corner) return 0;
    for (int i = 0; i < 4; ++i) corner[i] = 0;
    if (!key || !form) return 0;
    // A force that is not a number has no stresses (never a NaN that reads
    // as a pass).
    if (!std::isfinite(N) || !std::isfinite(M_y) || !std::isfinite(M_z)) return 0;

    if (key->kind < 0) {
        const double A = form->dims[0], W_o = form->dims[2], W_u = form->dims[3];
        const double s_N = A != 0 ? 0.001 * N / A : 0;
        corner[0] = corner[1] = s_N + Term(M_y, W_u);
        corner[2] = corner[3] = s_N - Term(M_y, W_o);
        return 1;
    }

    if (Setup_Design_Check_Section(key, name, spatial) > 0) return 0;
    const double* v = Get_Computing_Section()->values;
    const double  A = v[kDWQB_V_A];
    const double  s_N = A != 0 ? 0.001 * N / std::fabs(A) : 0;
    const double  u = Term(M_y, v[kDWQB_V_W_Eta_Neg]), w = Term(M_y, v[kDWQB_V_W_Eta_Pos]);
    const double  c = Term(M_z, v[kDWQB_V_W_Zeta_Pos]), t = Term(M_z, v[kDWQB_V_W_Zeta_Neg]);
    corner[0] = s_N + (u - c);
    corner[1] = s_N + (u + t);
    corner[2] = s_N + (t - w);
    corner[3] = s_N - (w + c);
    return 1;
}
