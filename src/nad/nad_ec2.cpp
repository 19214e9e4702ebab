#include "nad/nad_ec2.h"

#include <cstdarg>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/concrete_grades.h"
#include "base/numeric.h"
#include "nad/nad_block_words.h"
#include "nad/nad_citation.h"
#include "nad/nad_file.h"
#include "nad/nad_host.h"
#include "nad/nad_raw_part.h"
#include "nad/nad_set.h"

namespace {

// The reader's word buffer held 511 characters and its terminator.
constexpr size_t kMaxWord = 511;

const char* const kExposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                   "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
const char* const kJoint[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
const char* const kSituation[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben",
                                   "außergewöhnlich"};

template <size_t N> void Set(double (&a)[N], std::initializer_list<double> v) {
    size_t i = 0;
    for (double x : v)
        if (i < N) a[i++] = x;
}

void Set_Fixed_Texts(NAD_EC2_Part* r) {
    for (int i = 0; i < 12; ++i) snprintf(r->exposure_class[i], 5, "%s", kExposure[i]);
    for (int i = 0; i < 4; ++i) snprintf(r->joint_surface[i], 11, "%s", kJoint[i]);
    for (int i = 0; i < 4; ++i) snprintf(r->situation[i], 21, "%s", kSituation[i]);
}

// Reads the block's words in the order of the table of lines; false when the
// block does not read through.
class Block_Parser {
public:
    explicit Block_Parser(const std::string& text) : w_(text) {}
    bool At_End() const { return w_.At_End(); }

    bool Reals(std::initializer_list<double*> v) {
        for (double* x : v)
            if (w_.Real(x) != kNadWord_Ok) return false;
        return true;
    }
    template <size_t N> bool Array(double (&a)[N]) {
        for (auto& x : a)
            if (w_.Real(&x) != kNadWord_Ok) return false;
        return true;
    }
    bool Ints(std::initializer_list<int*> v) {
        for (int* x : v)
            if (w_.Integer(x) != kNadWord_Ok) return false;
        return true;
    }
    bool Word(std::string* s) { return w_.Word(s, kMaxWord) == kNadWord_Ok; }
    bool Skip() { return w_.Word(nullptr, kMaxWord) == kNadWord_Ok; }

private:
    NAD_Block_Words w_;
};

// A real of a word read on its own; false for anything but a finite number.
bool Real_Of_Word(const std::string& word, double* v) {
    NAD_Block_Words w(word);
    return w.Real(v) == kNadWord_Ok && w.At_End();
}

// The fields of the block into r (at its defaults); *v gets its version.
bool Parse(Block_Parser& p, NAD_EC2_Part* r, int* version) {
    std::string spare_2;
    if (!p.Ints({&r->k2_mode, &r->k4_mode, &r->as_min_beam_mode, &r->v_min_mode, &r->nu_mode,
                 &r->v_l_min_mode, &r->nu_l_mode, &r->nu1_mode, &r->rho_w_min_mode}) ||
        !p.Reals({&r->delta_c_dev, &r->delta_c_dur_st, &r->delta_c_dur_add, &r->gamma_F_fat,
                  &r->alpha_ct}) ||
        !p.Reals({&r->as_min_beam, &r->rho_w_min, &r->cot_theta_f_tension,
                  &r->cot_theta_f_compression, &r->k1, &r->k2, &r->k3, &r->k4}) ||
        !p.Reals({&r->k5, &r->k6, &r->nu_torsion, &r->c_rd_c, &r->v_min, &r->k1_shear, &r->nu_shear,
                  &r->c_lrd_c, &r->v_l_min, &r->k_l1}) ||
        !p.Reals({&r->nu_l_shear, &r->cot_theta_min, &r->cot_theta_max}) || !p.Word(&spare_2) ||
        !p.Reals({&r->nu1, &r->alpha_cw, &r->k_flange, &r->k1_fatigue, &r->k3_crack, &r->k4_crack}))
        return false;
    for (int i = 0; i < 4; ++i)
        if (!p.Reals({&r->joint_c[i], &r->joint_mu[i]})) return false;
    int v;
    if (!p.Array(r->c_min_dur) || !p.Array(r->delta_c_dur_gamma) || !p.Ints({&v})) return false;
    *version = v;
    // A newer block is read as the newest this program knows.
    if (v > kNadEC2Version) v = kNadEC2Version;
    // Version 12 wrote words there that are not numbers.
    if (v != 12 && !Real_Of_Word(spare_2, &r->spare_2)) return false;
    if (v < 1) return true;
    if (!p.Ints({&r->nu1_l_mode}) || !p.Reals({&r->nu1_l})) return false;
    if (v == 12 ? !p.Skip() : !p.Reals({&r->spare_1})) return false;
    if (v < 2) return true;
    if (!p.Ints({&r->as_min_column_mode}) || !p.Reals({&r->as_min_column}) ||
        !p.Ints({&r->as_vmin_wall_mode}) || !p.Reals({&r->as_vmin_wall}))
        return false;
    if (v < 3) return true;
    if (!p.Ints({&r->lambda_c_mode}) || !p.Reals({&r->lambda_c_x}) ||
        !p.Ints({&r->steel_class_fire}))
        return false;
    if (v == 19 && !p.Reals({&r->gamma_M_fi})) return false;
    if (v < 4) return true;
    if (!p.Array(r->K_system)) return false;
    if (v < 5) return true;
    if (!p.Reals({&r->alpha_cc, &r->alpha_cc_pl, &r->alpha_ct_pl})) return false;
    if (v < 6) return true;
    if (!p.Reals({&r->k_p})) return false;
    if (v < 7) return true;
    if (!p.Reals({&r->beta1, &r->nu_l_torsion, &r->k1_bar_spacing, &r->beta2})) return false;
    if (v == 12 ? !(p.Skip() && p.Skip()) : !p.Reals({&r->gamma_c_sls, &r->gamma_s_sls}))
        return false;
    if (!p.Reals({&r->as_min_column_floor, &r->as_min_beam_floor})) return false;
    for (int i = 0; i < 4; ++i)
        if (!p.Reals({&r->gamma_c[i], &r->gamma_s[i]})) return false;
    if (!p.Ints({&r->spare_int, &r->variant}) || !p.Array(r->joint_nu) ||
        !p.Reals({&r->alpha_lcc, &r->alpha_lct}))
        return false;
    if (v < 8) return true;
    if (!p.Ints({&r->hsc_class}) || !p.Reals({&r->k_hsc})) return false;
    if (v < 9) return true;
    if (!p.Reals({&r->gamma_cE})) return false;
    if (v < 10) return true;
    if (!p.Reals({&r->k_m})) return false;
    if (v < 11) return true;
    if (!p.Ints({&r->lambda_lim_mode}) || !p.Reals({&r->lambda_lim})) return false;
    if (v < 12) return true;
    if (!p.Reals({&r->extra_factor})) return false;
    if (v < 15) return true;
    if (!p.Reals({&r->alpha_cc_bridge, &r->alpha_ct_bridge, &r->c_rd_c_bridge, &r->v_min_bridge,
                  &r->k1_shear_bridge, &r->cot_theta_min_bridge, &r->cot_theta_max_bridge,
                  &r->alpha_cw_bridge, &r->nu1_bridge, &r->k1_fatigue_bridge,
                  &r->as_min_column_bridge, &r->as_min_column_floor_bridge}) ||
        !p.Ints({&r->as_min_column_bridge_mode, &r->v_min_bridge_mode, &r->nu1_bridge_mode}))
        return false;
    if (v < 16) return true;
    if (!p.Array(r->k_stress)) return false;
    if (v < 17) return true;
    for (int i = 0; i < 4; ++i)
        if (!p.Reals({&r->gamma_c_bridge[i], &r->gamma_s_bridge[i]})) return false;
    if (!p.Reals({&r->r_sup[0], &r->r_inf[0], &r->r_sup[1], &r->r_inf[1]})) return false;
    if (v < 18) return true;
    if (!p.Reals({&r->theta0_inv})) return false;
    if (v < 20) return true;
    return p.Reals({&r->gamma_M_fi});
}

// What older block versions lack.
void Adjust(NAD_EC2_Part* r, int v) {
    if (v <= 6) {
        r->v_min *= 1.5;
        r->nu_torsion = r->nu_shear;
        r->nu_l_torsion = r->nu_l_shear;
    }
    if (v >= 7 && v <= 13) r->gamma_c_sls = r->gamma_s_sls = 1.0;
    if (v <= 16 && r->variant == 0) Set(r->r_sup, {1.0, 1.0}), Set(r->r_inf, {1.0, 1.0});
    if (v <= 14 && r->variant != 0) {
        r->alpha_cc_bridge = 0.85;
        r->alpha_ct_bridge = 1.0;
        r->c_rd_c_bridge = 0.15;
        r->v_min_bridge = 0.0525;
        r->k1_shear_bridge = 0.12;
        r->cot_theta_min_bridge = 1.0;
        r->cot_theta_max_bridge = 1.75;
        r->alpha_cw_bridge = 1.0;
        r->nu1_bridge = 0.75;
        r->k1_fatigue_bridge = 1.0;
        r->as_min_column_bridge = 0.15;
        r->as_min_column_floor_bridge = 0.003;
        r->as_min_column_bridge_mode = 2;
        r->v_min_bridge_mode = 2;
        r->nu1_bridge_mode = 1;
        Set(r->k_stress, {0.6, 0.45, 0.8, 1.0, 0.65});
    }
    if (v <= 16 && r->variant != 0) {
        Set(r->gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
        Set(r->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
        Set(r->r_sup, {1.05, 1.10});
        Set(r->r_inf, {0.95, 0.90});
    }
}

// The resistances divide by the partial factors.
bool Factors_Usable(const NAD_EC2_Part& r) {
    for (int i = 0; i < 4; ++i)
        if (!(r.gamma_c[i] > 0.0) || !(r.gamma_s[i] > 0.0) || !(r.gamma_c_bridge[i] > 0.0) ||
            !(r.gamma_s_bridge[i] > 0.0))
            return false;
    return r.gamma_c_sls > 0.0 && r.gamma_s_sls > 0.0;
}

// Writes with printf and keeps the first negative result.

} // namespace

void NAD_EC2_Init(NAD_EC2_Part* r) {
    if (!r) return;
    *r = NAD_EC2_Part{};
    r->variant = 0;
    r->version = kNadEC2Version;
    Set_Fixed_Texts(r);
    Set(r->c_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    Set(r->gamma_c, {1.5, 1.5, 1.5, 1.2});
    Set(r->gamma_s, {1.15, 1.15, 1.15, 1.0});
    r->gamma_c_sls = r->gamma_s_sls = 1.0;
    r->delta_c_dev = 1.0;
    r->alpha_cc = r->alpha_ct = 1.0;
    r->alpha_cc_pl = r->alpha_ct_pl = 0.8;
    r->alpha_lcc = r->alpha_lct = 0.85;
    r->gamma_cE = 1.2;
    r->as_min_beam = 0.26;
    r->as_min_column = 0.1;
    r->as_vmin_wall = 0.002;
    r->as_min_beam_floor = 0.0013;
    r->as_min_column_floor = 0.002;
    r->k1 = 0.44;
    r->k2 = 1.25;
    r->k3 = 0.54;
    r->k4 = 1.25;
    r->k5 = 0.7;
    r->k6 = 0.8;
    r->extra_factor = 0.7;
    r->c_rd_c = 0.18;
    r->v_min = 0.0525;
    r->k1_shear = 0.15;
    r->nu_shear = r->nu_torsion = 0.6;
    r->c_lrd_c = 0.15;
    r->v_l_min = 0.042;
    r->k_l1 = 0.15;
    r->nu_l_shear = r->nu_l_torsion = 0.5;
    r->cot_theta_min = 1.0;
    r->cot_theta_max = 2.5;
    r->nu1 = 0.6;
    r->nu1_l = 0.5;
    r->alpha_cw = 1.0;
    r->k_flange = 0.4;
    Set(r->joint_c, {0.5, 0.4, 0.2, 0.05});
    Set(r->joint_mu, {0.9, 0.7, 0.6, 0.5});
    Set(r->joint_nu, {0.6, 0.6, 0.6, 0.6});
    r->rho_w_min = 0.08;
    r->cot_theta_f_tension = 1.0;
    r->cot_theta_f_compression = 1.2;
    r->k_p = 1.5;
    r->k3_crack = 3.4;
    r->k4_crack = 0.425;
    r->k1_fatigue = 0.85;
    r->gamma_F_fat = 1.0;
    Set(r->K_system, {1.0, 1.3, 1.5, 1.2, 0.4});
    r->k1_bar_spacing = 1.0;
    r->beta1 = 0.15;
    r->beta2 = 0.25;
    r->theta0_inv = 200;
    r->gamma_M_fi = 1.0;
    r->lambda_c_x = 0.5;
    r->k_hsc = 1.1;
    r->k_m = 0.95;
    r->lambda_lim = 10.78;
    Set(r->gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
    Set(r->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    r->alpha_cc_bridge = 0.85;
    r->alpha_ct_bridge = 1.0;
    r->c_rd_c_bridge = 0.18;
    r->v_min_bridge = 0.0525;
    r->k1_shear_bridge = 0.15;
    r->cot_theta_min_bridge = 1.0;
    r->cot_theta_max_bridge = 2.5;
    r->alpha_cw_bridge = 1.0;
    r->nu1_bridge = 0.6;
    r->k1_fatigue_bridge = 0.85;
    Set(r->k_stress, {0.6, 0.45, 0.8, 1.0, 0.65});
    r->as_min_column_bridge = 0.1;
    r->as_min_column_floor_bridge = 0.002;
    Set(r->r_sup, {1.05, 1.10});
    Set(r->r_inf, {0.95, 0.90});
    NAD_EC2_For_Each_Choice_1_2(r, [](int& c) { c = 2; });
    r->lambda_c_mode = 1;
    r->steel_class_fire = 0;
    r->hsc_class = 1;
}

void NAD_EC2_Set_Variant(NAD_EC2_Part* r, int variant) {
    if (r) r->variant = variant;
}

int NAD_EC2_Write(FILE* f, const NAD_EC2_Part* r) {
    if (!f || !r) return 0;
    NAD_Block_Writer p(f);
    p(" %d %d %d %d %d %d %d %d %d %lf %lf %lf %lf %lf\n", r->k2_mode, r->k4_mode,
      r->as_min_beam_mode, r->v_min_mode, r->nu_mode, r->v_l_min_mode, r->nu_l_mode, r->nu1_mode,
      r->rho_w_min_mode, r->delta_c_dev, r->delta_c_dur_st, r->delta_c_dur_add, r->gamma_F_fat,
      r->alpha_ct);
    p(" %lf %lf %lf %lf %lf %lf %lf %lf\n", r->as_min_beam, r->rho_w_min, r->cot_theta_f_tension,
      r->cot_theta_f_compression, r->k1, r->k2, r->k3, r->k4);
    p(" %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->k5, r->k6, r->nu_torsion, r->c_rd_c,
      r->v_min, r->k1_shear, r->nu_shear, r->c_lrd_c, r->v_l_min, r->k_l1);
    p(" %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->nu_l_shear, r->cot_theta_min,
      r->cot_theta_max, r->spare_2, r->nu1, r->alpha_cw, r->k_flange, r->k1_fatigue, r->k3_crack,
      r->k4_crack);
    for (int i = 0; i < 4; ++i) p(" %lf %lf", r->joint_c[i], r->joint_mu[i]);
    p("\n");
    for (double v : r->c_min_dur) p(" %lf", v);
    p("\n");
    for (double v : r->delta_c_dur_gamma) p(" %lf", v);
    p("\n");
    p(" %d\n", kNadEC2Version);
    p(" %d %lf %lf\n", r->nu1_l_mode, r->nu1_l, r->spare_1);
    p(" %d %lf %d %lf\n", r->as_min_column_mode, r->as_min_column, r->as_vmin_wall_mode,
      r->as_vmin_wall);
    p(" %d %lf %d\n", r->lambda_c_mode, r->lambda_c_x, r->steel_class_fire);
    for (double v : r->K_system) p(" %lf", v);
    p("\n");
    p(" %lf %lf %lf\n", r->alpha_cc, r->alpha_cc_pl, r->alpha_ct_pl);
    p(" %lf\n", r->k_p);
    p(" %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta1, r->nu_l_torsion, r->k1_bar_spacing, r->beta2,
      r->gamma_c_sls, r->gamma_s_sls, r->as_min_column_floor, r->as_min_beam_floor);
    for (int i = 0; i < 4; ++i) p(" %lf %lf", r->gamma_c[i], r->gamma_s[i]);
    p("\n");
    p(" %d %d\n", r->spare_int, r->variant);
    for (double v : r->joint_nu) p(" %lf", v);
    p("\n");
    p(" %lf %lf\n", r->alpha_lcc, r->alpha_lct);
    p(" %d %lf\n", r->hsc_class, r->k_hsc);
    p(" %lf\n", r->gamma_cE);
    p(" %lf\n", r->k_m);
    p(" %d %lf\n", r->lambda_lim_mode, r->lambda_lim);
    p(" %lf\n", r->extra_factor);
    p(" %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->alpha_cc_bridge, r->alpha_ct_bridge,
      r->c_rd_c_bridge, r->v_min_bridge, r->k1_shear_bridge, r->cot_theta_min_bridge,
      r->cot_theta_max_bridge, r->alpha_cw_bridge, r->nu1_bridge, r->k1_fatigue_bridge,
      r->as_min_column_bridge, r->as_min_column_floor_bridge);
    p(" %d %d %d\n", r->as_min_column_bridge_mode, r->v_min_bridge_mode, r->nu1_bridge_mode);
    p(" %lf  %lf  %lf  %lf %lf\n", r->k_stress[0], r->k_stress[1], r->k_stress[2], r->k_stress[3],
      r->k_stress[4]);
    for (int i = 0; i < 4; ++i) p(" %lf %lf", r->gamma_c_bridge[i], r->gamma_s_bridge[i]);
    p("\n");
    p(" %lf %lf %lf %lf\n", r->r_sup[0], r->r_inf[0], r->r_sup[1], r->r_inf[1]);
    p(" %lf %lf\n", r->theta0_inv, r->gamma_M_fi);
    return p.Result();
}

int NAD_EC2_Read_Text(const std::string& text, NAD_EC2_Part* r) {
    if (!r) return -1;
    NAD_EC2_Part copy;
    NAD_EC2_Init(&copy);
    Block_Parser p(text);
    if (p.At_End()) {
        *r = copy;
        return 0;
    }
    int v = 0;
    if (!Parse(p, &copy, &v)) {
        NAD_EC2_Init(r);
        return -1;
    }
    Adjust(&copy, v);
    if (!Factors_Usable(copy)) {
        NAD_EC2_Init(r);
        return -1;
    }
    copy.version = v;
    NAD_EC2_Check_Options(&copy, 0);
    *r = copy;
    return 1;
}

int NAD_EC2_Read(FILE* f, NAD_EC2_Part* r, std::string* block) {
    if (block) block->clear();
    if (!f || !r) return -1;
    NAD_Raw_Part section;
    NAD_Raw_Part_Read_Section(f, &section);
    if (block) *block = section.text;
    return NAD_EC2_Read_Text(section.text, r);
}

int NAD_EC2_Check_Options(NAD_EC2_Part* r, int repair) {
    if (!r) return 0;
    if (r->variant != 0) r->k_hsc = r->k_m = 1.0;
    r->gamma_M_fi = 1.0;
    int invalid = 0;
    NAD_EC2_For_Each_Choice_1_2(r, [&](int& c) {
        if (c == 1 || c == 2) return;
        ++invalid;
        if (repair) c = 2;
    });
    if (r->steel_class_fire != 0 && r->steel_class_fire != 1) {
        ++invalid;
        if (repair) r->steel_class_fire = 0;
    }
    if (r->hsc_class < 1 || r->hsc_class > 3) {
        ++invalid;
        if (repair) r->hsc_class = 1;
    }
    return invalid;
}

int NAD_EC2_Compare(const NAD_EC2_Part* a, const NAD_EC2_Part* b) {
    if (!a || !b) return 1;
    if (a->version < 1 || b->version < 1) return 0;
    if (a->variant != b->variant || a->spare_int != b->spare_int ||
        a->lambda_c_mode != b->lambda_c_mode || a->steel_class_fire != b->steel_class_fire ||
        a->hsc_class != b->hsc_class)
        return 1;
    NAD_EC2_Part        x = *a, y = *b;
    std::vector<int>    cx, cy;
    std::vector<double> rx, ry;
    NAD_EC2_For_Each_Choice_1_2(&x, [&](int& c) { cx.push_back(c); });
    NAD_EC2_For_Each_Choice_1_2(&y, [&](int& c) { cy.push_back(c); });
    if (cx != cy) return 1;
    NAD_EC2_For_Each_Real(&x, [&](double& v) { rx.push_back(v); });
    NAD_EC2_For_Each_Real(&y, [&](double& v) { ry.push_back(v); });
    for (size_t i = 0; i < rx.size(); ++i)
        if (!NAD_Equal(rx[i], ry[i], kAnnex_Value_Tolerance)) return 1;
    return 0;
}

void NAD_EC2_To_Material(NAD_EC2_Part* target, const NAD_EC2_Part* source) {
    if (!target || !source || target == source) return;
    const int    version = target->version;
    const double spare_1 = target->spare_1, spare_2 = target->spare_2;
    *target = *source;
    target->version = version;
    target->spare_1 = spare_1;
    target->spare_2 = spare_2;
}

void NAD_EC2_To_Concrete_Checked(NAD_EC2_Part* target, const NAD_EC2_Part* source) {
    if (target && source) NAD_EC2_To_Material(target, source);
}

void NAD_EC2_Defaults_For_Code(int type, NAD_EC2_Part* r) {
    if (!r) return;
    NAD_EC2_Part d;
    NAD_EC2_Init(&d);
    if (type == 4 || type == 21) {
        *r = d;
        return;
    }
    // The older codes keep the record's prestressing values.
    memcpy(d.k_stress, r->k_stress, sizeof d.k_stress);
    memcpy(d.r_sup, r->r_sup, sizeof d.r_sup);
    memcpy(d.r_inf, r->r_inf, sizeof d.r_inf);
    Set(d.c_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    Set(d.delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
    Set(d.gamma_c, {1.5, 1.5, 1.5, 1.3});
    Set(d.gamma_s, {1.15, 1.15, 1.15, 1.0});
    d.delta_c_dev = 1.5;
    d.alpha_cc = 0.85;
    d.alpha_ct = 1.0;
    d.alpha_cc_pl = 0.85;
    d.alpha_ct_pl = 1.0;
    d.alpha_lcc = 0.75;
    d.alpha_lct = 1.0;
    d.gamma_cE = 1.5;
    d.as_min_beam = 1.0;
    d.as_min_column = 0.15;
    d.as_vmin_wall = 0.0015;
    d.as_min_beam_floor = d.as_min_column_floor = 0;
    d.k1 = 0.64;
    d.k2 = 0.8;
    d.k3 = 0.72;
    d.k4 = 0.8;
    d.k5 = 0.7;
    d.k6 = 0.85;
    d.k2_mode = d.k4_mode = 1;
    d.extra_factor = 0.8;
    d.c_rd_c = 0.15;
    d.v_min = 0;
    d.k1_shear = 0.12;
    d.nu_shear = d.nu_torsion = 0.75;
    d.v_l_min = 0;
    d.k_l1 = 0.12;
    d.nu_l_shear = d.nu_l_torsion = 0.75;
    d.cot_theta_min = 0.5773503;
    d.cot_theta_max = 3.0;
    d.nu1 = d.nu1_l = 0.75;
    d.k_flange = 0;
    // The 2001/2003 editions of DIN 1045-1 (the selector's start value).
    if (Get_Code_Variant_Ptr() != nullptr) {
        Set(d.joint_c, {2.4, 2.0, 1.4, 0});
        Set(d.joint_mu, {1.0, 0.7, 0.6, 0.5});
        Set(d.joint_nu, {d.nu_shear, d.nu_shear, d.nu_shear, d.nu_shear});
    } else {
        Set(d.joint_c, {0.5, 0.4, 0.2, 0});
        Set(d.joint_mu, {0.9, 0.7, 0.6, 0.5});
        Set(d.joint_nu, {0.7, 0.5, 0.2, 0});
    }
    d.rho_w_min = 0.16;
    d.k_p = 1.0;
    d.k3_crack = 0;
    d.k4_crack = 1.0 / 3.6;
    d.k1_fatigue = 1.0;
    Set(d.K_system, {1.0, 0.8, 0.6, 0.7, 2.4});
    d.beta1 = 0.25;
    d.lambda_c_x = 0;
    d.k_hsc = d.k_m = 1.0;
    d.lambda_lim = 16.0;
    Set(d.gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
    Set(d.gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    d.alpha_cc_bridge = d.alpha_cc;
    d.alpha_ct_bridge = d.alpha_ct;
    d.c_rd_c_bridge = d.c_rd_c;
    d.v_min_bridge = d.v_min;
    d.k1_shear_bridge = d.k1_shear;
    d.cot_theta_min_bridge = d.cot_theta_min;
    d.cot_theta_max_bridge = d.cot_theta_max;
    d.alpha_cw_bridge = d.alpha_cw;
    d.nu1_bridge = d.nu1;
    d.k1_fatigue_bridge = 1.0;
    d.as_min_column_bridge = d.as_min_column;
    d.as_min_column_floor_bridge = d.as_min_column_floor;
    d.as_min_column_bridge_mode = d.as_min_column_mode;
    d.v_min_bridge_mode = d.v_min_mode;
    d.nu1_bridge_mode = d.nu1_mode;
    *r = d;
}

namespace {

struct Concrete_Defaults_State {
    bool    loaded = false;
    NAD_Set set;
};

Concrete_Defaults_State& Defaults_State() {
    static Concrete_Defaults_State s;
    return s;
}

// The active set's partial factors for the grade library.
int Active_Concrete_Annex(Concrete_Annex_Factors* out) {
    if (!out) return 0;
    const NAD_EC2_Part* r = NAD_Get_EC2();
    for (int i = 0; i < 4; ++i) {
        out->gamma_c[i] = r->gamma_c[i];
        out->gamma_s[i] = r->gamma_s[i];
    }
    out->gamma_c_further = r->gamma_c_sls;
    out->gamma_s_further = r->gamma_s_sls;
    return 1;
}

} // namespace

void NAD_Concrete_Defaults(NAD_EC2_Part* r) {
    if (!r) return;
    Concrete_Defaults_State& s = Defaults_State();
    if (!s.loaded) {
        NAD_EC2_Init(r);
        NAD_Set_Reset_Defaults(&s.set);
        NAD_File_Load(0, "Deutschland", &s.set);
        s.loaded = true;
    }
    NAD_EC2_To_Material(r, &s.set.ec2);
}

void NAD_Concrete_Defaults_Reset() {
    Defaults_State() = Concrete_Defaults_State{};
}

void NAD_EC2_Install_Concrete_Annex() {
    Concrete_Set_Annex_Source(Active_Concrete_Annex);
}
