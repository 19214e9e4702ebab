#include "thinwall/outline_masks.h"

#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "thinwall/result_buffer.h"
#include "thinwall/section_link.h"
#include "thinwall/section_values.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kValue_Tolerance = 1e-8;
constexpr int    kDefault = 0, kDescribed = 1;
constexpr int    kOption_Value_Positive = 0x1;

const DWQB_Mask_Engine* g_engine = nullptr;

DWQB_Outline_Masks& Masks() {
    return DWQB_Get_Model()->masks;
}

void Release(int slot) {
    DWQB_Outline_Masks& m = Masks();
    if (m.mask[slot] && m.release) m.release(m.mask[slot]);
    m.mask[slot] = nullptr;
}

// Builds a slot's model; false (failure flag set) when nothing could be had.
bool Build(int slot, const DWQB_Bilinear_Law* law) {
    DWQB_Outline_Masks& m = Masks();
    Release(slot);
    m.failed[slot] = 0;
    void* model =
        g_engine && g_engine->build_outline_model ? g_engine->build_outline_model(law) : nullptr;
    m.mask[slot] = model;
    m.failed[slot] = model ? 0 : 1;
    return model != nullptr;
}

} // namespace

const DWQB_Mask_Engine* DWQB_Set_Mask_Engine(const DWQB_Mask_Engine* engine) {
    const DWQB_Mask_Engine* old = g_engine;
    DWQB_Outline_Masks&     m = Masks();
    if (engine != old) {
        // A model belongs to the engine that made it.
        for (int slot = 0; slot < 2; ++slot) {
            Release(slot);
            m.failed[slot] = 0;
        }
    }
    g_engine = engine;
    m.release = engine ? engine->free_model : nullptr;
    return old;
}

void* DWQB_Build_Section_Mask(const double values[5]) {
    if (!values || !DWQB_Outline_Route_On()) return nullptr;
    DWQB_Outline_Masks& m = Masks();
    bool                changed = false;
    for (int i = 0; i < 5; ++i)
        changed = changed || std::fabs(values[i] - m.values[i]) > kValue_Tolerance;
    if (changed) {
        Release(kDescribed);
        m.failed[kDescribed] = 0;
        std::memcpy(m.values, values, sizeof m.values);
    } else {
        if (m.failed[kDescribed]) return nullptr;
        if (m.mask[kDescribed]) return m.mask[kDescribed];
    }

    // f and E in kN/cm^2 go to the law in MN/m^2.
    const double      f = values[0] * 10.0, e = values[1] * 10.0;
    const double      eps_u = values[2] > 0.0 ? values[2] : 150.0;
    const double      slope = values[3] * (f * 1000.0 / eps_u);
    DWQB_Bilinear_Law law{};
    if (!g_engine || !g_engine->bilinear_law || !g_engine->bilinear_law(e, f, eps_u, slope, &law)) {
        Release(kDescribed);
        m.failed[kDescribed] = 1;
        return nullptr;
    }
    if (!Build(kDescribed, &law)) return nullptr;

    void*  mask = m.mask[kDescribed];
    double value = 0.0;
    int    flags = 0;
    if (g_engine->get_options && g_engine->get_options(mask, &value, &flags)) {
        value = values[4];
        flags = value > 0.0 ? (flags | kOption_Value_Positive) : (flags & ~kOption_Value_Positive);
        if (g_engine->set_options) g_engine->set_options(mask, value, flags);
    }
    return mask;
}

void* DWQB_Get_Outline_Mask() {
    const DWQB_Outline_Masks& m = Masks();
    if (!DWQB_Outline_Route_On() || m.failed[kDescribed]) return nullptr;
    return m.mask[kDescribed];
}

void* DWQB_Mask_Query(void* mask, int n) {
    if (!mask || !g_engine || !g_engine->find_group) return nullptr;
    return g_engine->find_group(mask, n);
}

int DWQB_Fill_Mask_Cuts(DWQB_Mask_Cuts* record) {
    if (!record) return 0;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    for (auto& row : record->row)
        for (DWQB_Mask_Cut& c : row) c.v[kDWQB_Cut_Modulus] = -1.0;
    if (!DWQB_Outline_Route_On()) return 0;

    DWQB_Outline_Masks& m = Masks();
    if (m.failed[kDefault]) return 0;
    if (!m.mask[kDefault] && !Build(kDefault, nullptr)) return 0;

    // The plastic stress level: the default law's stress at its limit strain.
    DWQB_Bilinear_Law law{};
    if (!g_engine->default_law || !g_engine->default_law(&law) || !g_engine->cut_pair) return 0;
    const double sigma_u = law.beta_z + (law.eps_u - law.eps_z) * law.slope;

    const DWQB_Section_Values* b = DWQB_Base_Values();
    const double               y_s = b ? b->v[kDWQB_SV_Y_C] : 0.0;
    const double               z_s = b ? b->v[kDWQB_SV_Z_C] : 0.0;
    const double               alpha = b ? b->v[kDWQB_SV_Alpha] : 0.0;
    const double               angles[4] = {0.0, kPi / 2.0, alpha, alpha + kPi / 2.0};
    for (int k = 0; k < 4; ++k)
        g_engine->cut_pair(m.mask[kDefault], &record->row[0][k], &record->row[1][k], sigma_u, y_s,
                           z_s, angles[k]);
    return 1;
}
