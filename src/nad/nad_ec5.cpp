#include "nad/nad_ec5.h"

#include <array>
#include <initializer_list>

#include "nad/nad_block_words.h"
#include "nad/nad_raw_part.h"

namespace {

// Reads the block's items in order; the first that does not convert (or a
// value the record cannot hold) makes the block bad.
class Items {
public:
    explicit Items(NAD_Block_Words& w) : w_(w) {}
    bool Ints(std::initializer_list<int*> v) {
        for (int* p : v)
            if (w_.Integer(p) != kNadWord_Ok) return false;
        return true;
    }
    bool Reals(std::initializer_list<double*> v) {
        for (double* p : v)
            if (w_.Real(p) != kNadWord_Ok) return false;
        return true;
    }
    // Partial factors divide resistances: above 0.
    bool Factors(std::initializer_list<double*> v) {
        for (double* p : v)
            if (w_.Real(p) != kNadWord_Ok || !(*p > 0.0)) return false;
        return true;
    }
    bool Skip_Reals(int n) {
        double ignored;
        for (int i = 0; i < n; ++i)
            if (w_.Real(&ignored) != kNadWord_Ok) return false;
        return true;
    }

private:
    NAD_Block_Words& w_;
};

// Steps 5 to 11 of a block of version v >= 1; false for a bad block.
bool Parse_Fields(Items& in, int v, NAD_EC5_Part* r) {
    int ignored = 0;
    if (!in.Ints({&r->use_table_na1, &ignored}) || !in.Skip_Reals(3)) return false;
    if (v >= 2 && !in.Ints({&r->use_na11})) return false;
    if (v >= 3) {
        if (!in.Skip_Reals(2) ||
            !in.Factors({&r->gamma_M_lvl, &r->gamma_M_particleboard, &r->gamma_M_hard_fibreboard,
                         &r->gamma_M_medium_fibreboard, &r->gamma_M_mdf,
                         &r->gamma_M_soft_fibreboard, &r->gamma_M_connections,
                         &r->gamma_M_punched_plates}) ||
            !in.Skip_Reals(1) ||
            !in.Factors({&r->gamma_M_steel_in_connections, &r->gamma_M_plasterboard}) ||
            !in.Ints({&r->use_table_na4}))
            return false;
    }
    if (v >= 4 && !in.Ints({&r->use_table_na15})) return false;
    if (v >= 5 && !in.Ints({&r->threaded_rods_na})) return false;
    if (v >= 6 && !in.Ints({&r->ltb_na, &r->fasteners_simplified_na})) return false;
    if (v >= 7) {
        if (!in.Ints({&r->na1_index_b}) ||
            !in.Factors({&r->gamma_M_solid, &r->gamma_M_glulam, &r->gamma_M_accidental}))
            return false;
        for (int sc = 0; sc < 3; ++sc)
            for (int d = 0; d < 5; ++d)
                if (!in.Reals({&r->k_mod[d][sc]})) return false;
        if (!in.Reals({&r->k_def[0], &r->k_def[1], &r->k_def[2]})) return false;
        for (int span = 0; span < 2; ++span)
            for (int w = 0; w < 3; ++w) {
                // A divisor n of l/n below 1 would allow more than the span.
                if (!in.Reals({&r->deflection_limits[w][span]}) ||
                    !(r->deflection_limits[w][span] >= 1.0))
                    return false;
            }
    }
    if (v >= 8 && (!in.Ints({&r->k_cr_method}) || !in.Reals({&r->k_cr_solid, &r->k_cr_other})))
        return false;
    if (v >= 9 && !in.Ints({&r->wnet_method})) return false;
    if (v >= 10 && (!in.Ints({&r->fire_option}) || !in.Factors({&r->gamma_M_fire}))) return false;
    if (v >= 11 && !in.Ints({&r->na21})) return false;
    if (v >= 12 && !in.Ints({&r->na20})) return false;
    if (v >= 13 && !in.Ints({&r->na816})) return false;
    if (v >= 14 && !in.Ints({&r->na7})) return false;
    if (v >= 15 && !in.Reals({&r->k_shape_factor, &r->k_shape_max})) return false;
    if (v >= 16 && !in.Reals({&r->ltb_factor})) return false;
    if (v >= 17 && !in.Factors({&r->gamma_M_clt})) return false;
    return true;
}

// What a block of version v does not hold follows the variant.
void Derive_From_Variant(int v, NAD_EC5_Part* r) {
    const int german = r->variant != 0 ? 1 : 0;
    if (v <= 10) r->na21 = german;
    if (v <= 11) r->na20 = german;
    if (v <= 12) r->na816 = german;
    if (v <= 13) r->na7 = german;
    if (v <= 14) {
        r->k_shape_factor = german ? 0.05 : 0.15;
        r->k_shape_max = german ? 1.3 : 2.0;
    }
}

bool Parse(NAD_Block_Words& w, NAD_EC5_Part* r) {
    Items in(w);
    int   v = 0;
    if (!in.Ints({&v, &r->variant})) return false;
    r->version = v;
    if (v == 0 && !in.Skip_Reals(1)) return false;
    if (v >= 1 && !Parse_Fields(in, v > kNadEC5Version ? kNadEC5Version : v, r)) return false;
    Derive_From_Variant(v, r);
    return true;
}

} // namespace

NAD_EC5_Part* NAD_Ec5_Init(NAD_EC5_Part* r) {
    if (!r) return nullptr;
    *r = NAD_EC5_Part{};
    r->version = kNadEC5Version;
    r->gamma_M_lvl = 1.2;
    r->gamma_M_particleboard = r->gamma_M_hard_fibreboard = r->gamma_M_medium_fibreboard = 1.3;
    r->gamma_M_mdf = r->gamma_M_soft_fibreboard = r->gamma_M_connections = 1.3;
    r->gamma_M_punched_plates = 1.25;
    r->gamma_M_steel_in_connections = r->gamma_M_plasterboard = 1.3;
    r->fire_option = 1;
    r->gamma_M_solid = r->gamma_M_glulam = 1.3;
    r->gamma_M_accidental = r->gamma_M_fire = 1.0;
    static const double kMod[5][3] = {{0.60, 0.60, 0.50},
                                      {0.70, 0.70, 0.55},
                                      {0.80, 0.80, 0.65},
                                      {0.90, 0.90, 0.70},
                                      {1.10, 1.10, 0.90}};
    for (int d = 0; d < 5; ++d)
        for (int sc = 0; sc < 3; ++sc) r->k_mod[d][sc] = kMod[d][sc];
    r->k_def[0] = 0.6;
    r->k_def[1] = 0.8;
    r->k_def[2] = 2.0;
    static const double kLimits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    for (int w = 0; w < 3; ++w)
        for (int s = 0; s < 2; ++s) r->deflection_limits[w][s] = kLimits[w][s];
    r->k_cr_method = 1;
    r->wnet_method = 1;
    r->k_cr_solid = 0.67;
    r->k_cr_other = 1.0;
    r->k_shape_factor = 0.15;
    r->k_shape_max = 2.0;
    r->ltb_factor = 1.0;
    r->gamma_M_clt = 1.3;
    return r;
}

void NAD_Ec5_Set_Variant(NAD_EC5_Part* r, int variant) {
    if (r) r->variant = variant;
}

int NAD_Ec5_Write(FILE* f, const NAD_EC5_Part* r) {
    if (!f || !r) return 0;
    NAD_Block_Writer p(f);
    p(" %d\n", kNadEC5Version);
    p(" %d\n", r->variant);
    p(" %d\n", r->use_table_na1);
    p(" %d %lf %lf %lf\n", r->k_cr_method == 0 ? 1 : 0, r->k_cr_solid, r->k_cr_solid,
      r->k_cr_other);
    p(" %d\n", r->use_na11);
    p(" %lf %lf %lf %lf %lf %lf\n", r->gamma_M_solid, r->gamma_M_glulam, r->gamma_M_lvl,
      r->gamma_M_particleboard, r->gamma_M_hard_fibreboard, r->gamma_M_medium_fibreboard);
    p(" %lf %lf %lf %lf %lf\n", r->gamma_M_mdf, r->gamma_M_soft_fibreboard, r->gamma_M_connections,
      r->gamma_M_punched_plates, r->gamma_M_accidental);
    p(" %lf %lf\n", r->gamma_M_steel_in_connections, r->gamma_M_plasterboard);
    p(" %d\n", r->use_table_na4);
    p(" %d\n", r->use_table_na15);
    p(" %d\n", r->threaded_rods_na);
    p(" %d %d\n", r->ltb_na, r->fasteners_simplified_na);
    p(" %d %.2f %.2f %.2f\n", r->na1_index_b, r->gamma_M_solid, r->gamma_M_glulam,
      r->gamma_M_accidental);
    for (int sc = 0; sc < 3; ++sc)
        p(" %.2f %.2f %.2f %.2f %.2f\n", r->k_mod[0][sc], r->k_mod[1][sc], r->k_mod[2][sc],
          r->k_mod[3][sc], r->k_mod[4][sc]);
    p(" %.2f %.2f %.2f\n", r->k_def[0], r->k_def[1], r->k_def[2]);
    for (int span = 0; span < 2; ++span)
        p(" %.0f %.0f %.0f", r->deflection_limits[0][span], r->deflection_limits[1][span],
          r->deflection_limits[2][span]);
    p(" %d %.2f %.2f", r->k_cr_method, r->k_cr_solid, r->k_cr_other);
    p(" %d", r->wnet_method);
    p(" %d %.2f\n", r->fire_option, r->gamma_M_fire);
    for (int s : {r->na21, r->na20, r->na816, r->na7}) p(" %d  \n", s);
    p(" %f %f %f\n", r->k_shape_factor, r->k_shape_max, r->ltb_factor);
    p(" %lf \n", r->gamma_M_clt);
    return p.Result();
}

int NAD_Ec5_Read_Text(const std::string& text, NAD_EC5_Part* r) {
    if (!r) return -1;
    NAD_Block_Words w(text);
    if (w.At_End()) return 0;
    NAD_EC5_Part copy;
    NAD_Ec5_Init(&copy);
    if (!Parse(w, &copy)) return -1;
    *r = copy;
    return 1;
}

int NAD_Ec5_Read(FILE* f, NAD_EC5_Part* r, std::string* block) {
    if (block) block->clear();
    if (!f || !r) return -1;
    NAD_Raw_Part section;
    NAD_Raw_Part_Read_Section(f, &section);
    if (block) *block = section.text;
    return NAD_Ec5_Read_Text(section.text, r);
}

int NAD_Ec5_Compare(const NAD_EC5_Part* a, const NAD_EC5_Part* b) {
    if (!a || !b) return 1;
    if (a->version <= 9 || b->version <= 9) return 0;
    const auto ints = [](const NAD_EC5_Part* r) {
        return std::array<int, 15>{r->variant,
                                   r->use_table_na1,
                                   r->use_na11,
                                   r->use_table_na4,
                                   r->use_table_na15,
                                   r->threaded_rods_na,
                                   r->ltb_na,
                                   r->fasteners_simplified_na,
                                   r->na1_index_b,
                                   r->k_cr_method,
                                   r->wnet_method,
                                   r->na20,
                                   r->na21,
                                   r->na816,
                                   r->na7};
    };
    if (ints(a) != ints(b)) return 1;
    // Exact: the legacy list matches its entries by these values.
    const auto reals = [](const NAD_EC5_Part* r) {
        return std::array<double, 22>{r->gamma_M_clt,
                                      r->gamma_M_lvl,
                                      r->gamma_M_particleboard,
                                      r->gamma_M_hard_fibreboard,
                                      r->gamma_M_medium_fibreboard,
                                      r->gamma_M_mdf,
                                      r->gamma_M_soft_fibreboard,
                                      r->gamma_M_connections,
                                      r->gamma_M_punched_plates,
                                      r->gamma_M_steel_in_connections,
                                      r->gamma_M_plasterboard,
                                      r->gamma_M_solid,
                                      r->gamma_M_glulam,
                                      r->gamma_M_accidental,
                                      r->k_def[0],
                                      r->k_def[1],
                                      r->k_def[2],
                                      r->k_cr_solid,
                                      r->k_cr_other,
                                      r->k_shape_factor,
                                      r->k_shape_max,
                                      r->ltb_factor};
    };
    if (reals(a) != reals(b)) return 1;
    for (int d = 0; d < 5; ++d)
        for (int sc = 0; sc < 3; ++sc)
            if (a->k_mod[d][sc] != b->k_mod[d][sc]) return 1;
    for (int w = 0; w < 3; ++w)
        for (int s = 0; s < 2; ++s)
            if (a->deflection_limits[w][s] != b->deflection_limits[w][s]) return 1;
    return 0;
}

void NAD_Ec5_Copy(NAD_EC5_Part* target, const NAD_EC5_Part* source) {
    if (!target || !source) return;
    const int version = target->version;
    *target = *source;
    target->version = version;
}

int NAD_Ec5_Return_Zero() {
    return 0;
}
