#include "nad/concrete_material_set.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "base/alloc.h"
#include "base/concrete_grades.h"
#include "base/tools.h"
#include "nad/nad_citation.h"
#include "nad/nad_set.h"

namespace {

constexpr double kNormalDensity = 2200.0;
constexpr int    kGlassFibreBar = 5;
constexpr int    kLatticeGirder = 6;
constexpr int    kB500B = 4;
// Computing strengths beta_R of the B grades (DIN 1045 (7.88) Table 12), N/mm².
constexpr double kBetaR[5] = {10.5, 17.5, 23.0, 27.0, 30.0};

void* Alloc(int count, size_t size) {
    return Mem_Calloc(__FILE__, __LINE__, "stbmat", static_cast<size_t>(count), size);
}

void Free_Arrays(Concrete_Material_Set* s) {
    if (s->concrete) Mem_Free(__FILE__, __LINE__, "stbmat", s->concrete);
    if (s->steel) Mem_Free(__FILE__, __LINE__, "stbmat", s->steel);
    if (s->annex_ec2) Mem_Free(__FILE__, __LINE__, "stbmat", s->annex_ec2);
    s->concrete = nullptr;
    s->steel = nullptr;
    s->annex_ec2 = nullptr;
    s->n_concrete = 0;
    s->n_steel = 0;
}

bool Newer(const Concrete_Material_Set* s) {
    return s->code != 0;
}

bool En_Setting(const Concrete_Material_Set* s) {
    return s->en || s->en_second;
}

// The code type of the grade library for the set's switches.
int Code_Type(const Concrete_Material_Set* s) {
    if (!Newer(s)) return 0;
    if (En_Setting(s)) return 4;
    return s->austrian ? 3 : 1;
}

void Set_Name(char* name, const char* text) {
    Bounded_Copy(name, text, 24);
}

// rho > 2200 (or no lightweight concrete allowed): normal weight; below 800:
// lightweight with 800; a marked entry keeps its mark with at most 2000.
void Density_Rule(const Concrete_Material_Set* s, Concrete_Entry& c) {
    if (c.rho > 2200.0 || s->variant || s->en_second) {
        c.lightweight = 0;
        c.rho = kNormalDensity;
    } else if (c.rho < 800.0) {
        c.lightweight = 1;
        c.rho = 800.0;
    } else if (c.lightweight) {
        if (c.rho > 2000.0) c.rho = 2000.0;
    } else if (c.rho < 2001.0) {
        c.lightweight = 1;
    } else {
        c.lightweight = 0;
        c.rho = kNormalDensity;
    }
}

void Alpha_Rule(const Concrete_Material_Set* s, Concrete_Entry& c) {
    if (c.alpha_cc >= 0.001) return;
    const NAD_EC2_Part* a = s->annex_ec2;
    if (a && s->en)
        c.alpha_cc = c.lightweight ? a->alpha_lcc : a->alpha_cc;
    else if (a && s->en_second)
        c.alpha_cc = a->alpha_cc_bridge;
    else
        c.alpha_cc = 0.85;
}

void Normal_Weight(Concrete_Entry& c) {
    c.lightweight = 0;
    c.rho = kNormalDensity;
}

// eta_1 of an entry: lightweight concrete only, never under ÖNORM or the variant.
void Eta_Rule(const Concrete_Material_Set* s, Concrete_Entry& c) {
    if (c.lightweight && !s->austrian && !s->variant) {
        c.eta_1 = Concrete_Eta_1(c.rho);
    } else {
        c.eta_1 = 1.0;
        if (s->austrian || s->variant) c.lightweight = 0;
    }
}

void Compute_Concrete_Newer(const Concrete_Material_Set* s, int t, Concrete_Entry& c) {
    const int g = c.grade;
    if (g < 5) {
        Set_Name(c.name, Concrete_Grade_Name(g));
        c.f_ck = Concrete_Strength_Of_Grade(1, g);
        c.f_cd = c.f_ck * c.alpha_cc / s->gamma_c;
        c.eps_c2 = -2.0;
        c.eps_cu2 = -3.5;
        c.n = 2.0;
        c.rho = kNormalDensity;
        c.lightweight = 0;
        c.eta_1 = 1.0;
        c.E_cm = Concrete_Elastic_Modulus(0, g, c.f_ck, c.rho, nullptr);
        c.f_cm = c.f_ck + 8.0;
        c.f_ctm = Concrete_Tensile_Strength(t, g, c.f_ck, c.rho, 0.0);
    } else if (g < kConcreteUserGrade) {
        Set_Name(c.name, Concrete_Grade_Name(g));
        c.f_ck = Concrete_Strength_Of_Grade(1, g);
        c.f_cd = c.f_ck * c.alpha_cc / s->gamma_c;
        c.eps_c2 = Concrete_Strains_C2(t, g, c.f_ck, c.rho, &c.eps_cu2);
        c.n = Concrete_Exponent_N(t, g, c.f_ck);
        Eta_Rule(s, c);
        c.E_cm = Concrete_Elastic_Modulus(t, g, c.f_ck, c.rho, nullptr);
        c.f_cm = Concrete_Mean_Strength(t, c.f_ck, c.rho);
        c.f_ctm = Concrete_Tensile_Strength(t, g, c.f_ck, c.rho, 0.0);
    } else {
        Set_Name(c.name, " frei");
        Eta_Rule(s, c);
        if (c.E_cm < 0.001) c.E_cm = Concrete_Elastic_Modulus(t, g, c.f_ck, c.rho, nullptr);
        if (c.f_ctm < 0.001) c.f_ctm = Concrete_Tensile_Strength(t, g, c.f_ck, c.rho, 0.0);
        if (c.f_cm < 0.001) c.f_cm = Concrete_Mean_Strength(t, c.f_ck, c.rho);
        if (c.n < 0.001) c.n = Concrete_Exponent_N(t, g, c.f_ck);
        if (c.f_cd < 0.001) c.f_cd = c.f_ck * c.alpha_cc / s->gamma_c;
    }
    c.f_ctk = 0.7 * c.f_ctm;
    c.mark = 0;
}

void Compute_Concrete_Din(Concrete_Entry& c) {
    const int g = c.grade;
    Set_Name(c.name, Concrete_Grade_Name(g));
    c.f_ck = Concrete_Strength_Of_Grade(0, g);
    c.f_cd = kBetaR[g];
    c.eps_c2 = -2.0;
    c.eps_cu2 = -3.5;
    c.n = 2.0;
    c.rho = kNormalDensity;
    c.eta_1 = 1.0;
    c.E_cm = Concrete_Elastic_Modulus(0, g, c.f_ck, c.rho, nullptr);
    c.f_cm = c.f_ck + 5.0;
    // 0.25 beta_WN^(2/3)
    c.f_ctm = c.f_ctk = Concrete_Tensile_Strength(0, g, c.f_ck, c.rho, 0.0);
    c.mark = 0;
}

void Compute_Steel(const Concrete_Material_Set* s, Rebar_Entry& r) {
    const int    g = r.grade;
    const double gs = s->gamma_s;
    if (g <= 2) {
        Set_Name(r.name, Rebar_Grade_Name(g, 0));
        r.f_yk = Rebar_Yield_Strength(g);
        r.f_tk = r.f_yk;
        r.f_yd = r.f_td = r.f_yk / gs;
        r.E_s = 210000.0;
        r.eps_uk = 5.0;
        r.f_yk_lower = r.f_yk;
    } else if (g < kRebarUserGrade) {
        Set_Name(r.name, Rebar_Grade_Name(g, 0));
        r.f_yk = Rebar_Yield_Strength(g);
        r.E_s = Rebar_Modulus(g);
        r.f_yd = r.f_yk / gs;
        if (g == kGlassFibreBar) {
            r.f_tk = r.f_yk;
            r.eps_uk = 1000.0 * r.f_yd / r.E_s;
        } else if (g == kLatticeGirder) {
            r.f_tk = r.f_yk;
            r.eps_uk = 25.0;
        } else if (g == 11 || g == 12) {
            r.f_tk = Rebar_Tensile_Strength(g, r.f_yk, &r.eps_uk);
        } else {
            r.f_tk = 1.05 * r.f_yk;
            r.eps_uk = 25.0;
        }
        r.f_td = r.f_tk / gs;
        r.f_yk_lower = r.f_yk;
    } else {
        Set_Name(r.name, " frei");
        if (r.E_s < 0.001) r.E_s = 200000.0;
        if (r.f_yk_lower < 0.001 || r.f_yk_lower > r.f_yk) r.f_yk_lower = r.f_yk;
        if (r.f_tk < 0.001) r.f_tk = r.f_yk;
        if (r.eps_s > r.eps_uk) r.eps_uk = r.eps_s;
        r.f_yd = r.f_yk / gs;
        r.f_td = r.f_tk / gs;
    }
}

// What an override changes, kept for the restore.
struct Saved_Steel {
    int    grade;
    double f_yk, f_yk_lower, f_tk, eps_s, eps_uk, E_s, zero_value;
};
struct Override_Store {
    const Concrete_Material_Set* owner = nullptr; // the set whose values these are
    bool                         filled = false;
    int                          grade = 0, mark = 0;
    double f_ck = 0, alpha_cc = 0, eps_c2 = 0, eps_cu2 = 0, n = 0, E_cm = 0, rho = 0, f_ctm = 0,
           f_cm = 0;
    double                   gamma_c = 0, gamma_s = 0;
    std::vector<Saved_Steel> steel;
};
Override_Store g_store;

bool Save(const Concrete_Material_Set* s) {
    Override_Store st;
    try {
        st.steel.resize(static_cast<size_t>(s->n_steel));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (s->n_concrete > 0) {
        const Concrete_Entry& c = s->concrete[0];
        st.grade = c.grade;
        st.f_ck = c.f_ck;
        st.alpha_cc = c.alpha_cc;
        st.mark = c.mark;
        st.eps_c2 = c.eps_c2;
        st.eps_cu2 = c.eps_cu2;
        st.n = c.n;
        st.E_cm = c.E_cm;
        st.rho = c.rho;
        st.f_ctm = c.f_ctm;
        st.f_cm = c.f_cm;
    }
    st.gamma_c = s->gamma_c;
    st.gamma_s = s->gamma_s;
    for (int i = 0; i < s->n_steel; ++i) {
        const Rebar_Entry& r = s->steel[i];
        st.steel[static_cast<size_t>(i)] = {r.grade, r.f_yk,   r.f_yk_lower, r.f_tk,
                                            r.eps_s, r.eps_uk, r.E_s,        r.zero_value};
    }
    st.owner = s;
    st.filled = true;
    g_store = std::move(st);
    return true;
}

} // namespace

Concrete_Material_Set* Concrete_Set_Init(Concrete_Material_Set* s) {
    if (!s) return s;
    s->n_concrete = 0;
    s->n_steel = 0;
    s->concrete = nullptr;
    s->steel = nullptr;
    s->annex_ec2 = nullptr;
    return Concrete_Set_Reset(s);
}

Concrete_Material_Set* Concrete_Set_Reset(Concrete_Material_Set* s) {
    if (!s) return s;
    s->code = s->variant = s->austrian = s->en = s->en_second = s->gamma_switch = 0;
    s->further_int[0] = s->further_int[1] = 0;
    s->gamma_c = s->gamma_s = 0.0;
    s->law = 0;
    s->modular_ratio = 0.0;
    s->nonlinear = 0;
    s->xi_limit = 0.0;
    for (int i = 0; i < s->n_concrete && s->concrete; ++i) s->concrete[i] = Concrete_Entry{};
    for (int i = 0; i < s->n_steel && s->steel; ++i) s->steel[i] = Rebar_Entry{};
    return s;
}

int Concrete_Set_Alloc(Concrete_Material_Set* s, int n_concrete, int n_steel) {
    if (!s) return 1;
    Free_Arrays(s);
    if (n_concrete < 0 || n_steel < 0) return 1;
    auto* c = static_cast<Concrete_Entry*>(
        Alloc(n_concrete > 0 ? n_concrete : 1, sizeof(Concrete_Entry)));
    auto* r = static_cast<Rebar_Entry*>(Alloc(n_steel > 0 ? n_steel : 1, sizeof(Rebar_Entry)));
    auto* a = static_cast<NAD_EC2_Part*>(Alloc(1, sizeof(NAD_EC2_Part)));
    s->concrete = c;
    s->steel = r;
    s->annex_ec2 = a;
    if (!c || !r || !a) {
        // Nothing half-made: an empty set.
        Free_Arrays(s);
        Concrete_Set_Reset(s);
        return 1;
    }
    s->n_concrete = n_concrete;
    s->n_steel = n_steel;
    NAD_EC2_Defaults_For_Code(1, a);
    Concrete_Set_Reset(s);
    return 0;
}

void Concrete_Set_Free(Concrete_Material_Set* s) {
    if (!s) return;
    if (g_store.owner == s) g_store = Override_Store{};
    Free_Arrays(s);
}

void Rebar_Entry_Copy(const Rebar_Entry* src, Rebar_Entry* dst) {
    if (src && dst && src != dst) *dst = *src;
}

int Concrete_Set_Copy(const Concrete_Material_Set* src, Concrete_Material_Set* dst) {
    if (!src || !dst || src == dst) return 1;
    if (Concrete_Set_Alloc(dst, src->n_concrete, src->n_steel)) return 1;
    dst->code = src->code;
    dst->variant = src->variant;
    dst->austrian = src->austrian;
    dst->en = src->en;
    dst->en_second = src->en_second;
    dst->gamma_switch = src->gamma_switch;
    dst->further_int[0] = src->further_int[0];
    dst->further_int[1] = src->further_int[1];
    dst->gamma_c = src->gamma_c;
    dst->gamma_s = src->gamma_s;
    dst->law = src->law;
    dst->modular_ratio = src->modular_ratio;
    dst->nonlinear = src->nonlinear;
    dst->xi_limit = src->xi_limit;
    for (int i = 0; i < src->n_concrete; ++i) dst->concrete[i] = src->concrete[i];
    for (int i = 0; i < src->n_steel; ++i) Rebar_Entry_Copy(&src->steel[i], &dst->steel[i]);
    NAD_EC2_To_Concrete_Checked(dst->annex_ec2, src->annex_ec2);
    return 0;
}

int Concrete_Set_Normalise(Concrete_Material_Set* s) {
    if (!s) return 0;
    if (Newer(s)) {
        if (s->variant) Set_Code_Variant_Ptr(nullptr);
        s->code = s->code < 0 ? 0 : 1;
    }
    if (Newer(s)) {
        const bool annex = En_Setting(s) && s->annex_ec2;
        if (s->gamma_c < 0.001) s->gamma_c = annex ? s->annex_ec2->gamma_c_sls : 1.0;
        if (s->gamma_s < 0.001) s->gamma_s = annex ? s->annex_ec2->gamma_s_sls : 1.0;
    } else {
        s->variant = s->austrian = s->en = s->en_second = s->gamma_switch = 0;
        s->gamma_c = s->gamma_s = 1.0;
    }
    for (int i = 0; i < s->n_concrete; ++i) {
        Concrete_Entry& c = s->concrete[i];
        if (c.grade < 0) c.grade = 0;
        if (!Newer(s)) {
            if (c.grade > 4) c.grade = 1;
            Normal_Weight(c);
            c.alpha_cc = 1.0;
        } else if (s->austrian) {
            if (c.grade > 30) c.grade = 22;
            if (c.grade >= 14 && c.grade <= 19) c.grade = 29;
            Normal_Weight(c);
            c.alpha_cc = 1.0;
        } else {
            if (c.grade > 30) {
                c.grade = 7;
                Normal_Weight(c);
            } else {
                Density_Rule(s, c);
            }
            Alpha_Rule(s, c);
        }
        if (c.n < 1.0) c.n = 1.0;
    }
    for (int i = 0; i < s->n_steel; ++i) {
        Rebar_Entry& r = s->steel[i];
        if (r.grade < 0) r.grade = 0;
        if (!Newer(s)) {
            if (r.grade > 2) r.grade = 2;
            continue;
        }
        if (s->austrian) {
            if (r.grade > 13) r.grade = 12;
            if (r.grade == 6) r.grade = 11;
        } else if (r.grade > 13) {
            r.grade = 3;
        }
        if (r.grade == kGlassFibreBar && s->gamma_switch <= 1) {
            s->gamma_switch = 2;
            s->gamma_s = 2.0;
        }
    }
    return 0;
}

int Concrete_Set_Compute(Concrete_Material_Set* s, int fetch_annex) {
    if (!s) return 0;
    const int t = Code_Type(s);
    if (t == 4) {
        if (fetch_annex && s->annex_ec2) NAD_EC2_To_Material(s->annex_ec2, NAD_Get_EC2());
    } else if (s->annex_ec2) {
        NAD_EC2_Defaults_For_Code(1, s->annex_ec2);
    }
    Concrete_Set_Normalise(s);
    for (int i = 0; i < s->n_concrete; ++i) {
        if (Newer(s))
            Compute_Concrete_Newer(s, t, s->concrete[i]);
        else
            Compute_Concrete_Din(s->concrete[i]);
    }
    for (int i = 0; i < s->n_steel; ++i) Compute_Steel(s, s->steel[i]);

    int          result = 0;
    const double eps_cu2 = s->n_concrete > 0 ? s->concrete[0].eps_cu2 : 0.0;
    for (int i = 0; i < s->n_steel; ++i) {
        Rebar_Entry& r = s->steel[i];
        r.zero_value = 0.0;
        if (!Newer(s)) {
            r.eps_s = 3.0;
            continue;
        }
        if (s->xi_limit < 0.001 || s->n_concrete < 1)
            r.eps_s = r.E_s > 0.0 ? 1000.0 * r.f_yd / r.E_s : 0.0;
        else if (s->xi_limit > 0.999)
            r.eps_s = 0.0;
        else
            r.eps_s = (1.0 - 1.0 / s->xi_limit) * eps_cu2;
        if (r.eps_s > r.eps_uk) {
            if (r.eps_s - r.eps_uk > 0.001) result = 1;
            r.eps_s = r.eps_uk;
        }
    }
    if (!Newer(s)) {
        s->xi_limit = 0.0;
    } else if (s->n_concrete > 0 && s->n_steel > 0) {
        const Rebar_Entry& r = s->steel[0];
        if (s->xi_limit < 0.001 || r.eps_s == r.eps_uk) {
            const double d = eps_cu2 - r.eps_s;
            s->xi_limit = d != 0.0 ? eps_cu2 / d : 0.0;
        }
        if (s->xi_limit > 0.999) s->xi_limit = 1.0;
    }
    if (s->nonlinear && s->gamma_c > 1.01) {
        const double g = s->gamma_switch ? 1.1 : 1.3;
        const double rc = g / s->gamma_c;
        const double rs = s->gamma_s > 0.0 ? g / s->gamma_s : 1.0;
        s->gamma_c = s->gamma_s = g;
        for (int i = 0; i < s->n_concrete; ++i) {
            Concrete_Entry& c = s->concrete[i];
            c.f_ck *= rc;
            c.f_ctm *= rc;
            c.f_cm *= rc;
            c.E_cm *= rc;
            c.eps_c2 = Concrete_Strains_C1(t, c.grade, c.f_ck, c.rho, &c.eps_cu2);
            c.f_cd = c.f_ck * c.alpha_cc / g;
        }
        for (int i = 0; i < s->n_steel; ++i) {
            Rebar_Entry& r = s->steel[i];
            r.f_yk *= rs;
            r.f_tk *= rs;
            r.f_yd = r.f_yk / g;
            r.f_td = r.f_tk / g;
        }
    }
    return result;
}

int Concrete_Set_Put(Concrete_Material_Set* s, int which, int index, double d1, double d2,
                     double d3, double d4, double d5, double d6, double d7) {
    if (!s) return 1;
    if (which == 0) {
        // alpha_cc = d2 / f_ck: a strength of 0 or less gives none.
        if (s->n_concrete < 1 || !(d1 > 0.0)) return 1;
        Concrete_Entry& c = s->concrete[0];
        c.f_ck = d1;
        c.alpha_cc = d2 / d1;
        c.eps_c2 = d3;
        c.eps_cu2 = d4;
        c.n = d5;
        c.E_cm = d6;
        c.f_ctm = d7;
        c.f_cd = c.f_cm = 0.0;
        return 0;
    }
    if (which == 1) {
        if (index < 0 || index >= s->n_steel) return 1;
        Rebar_Entry& r = s->steel[index];
        r.f_yk_lower = r.f_yk = d1;
        r.f_tk = d2;
        r.eps_uk = d4;
        r.E_s = d5;
        r.f_yd = r.f_td = r.zero_value = 0.0;
        return 0;
    }
    return 1;
}

int Concrete_Set_Override(Concrete_Material_Set* s, double gamma_1, double gamma_2, int mode) {
    if (!s) return 0;
    if (g_store.filled && g_store.owner != s) return 0;
    const int t = Code_Type(s);
    if (mode == 1) {
        if (Newer(s) && En_Setting(s) && s->annex_ec2) {
            gamma_1 = s->annex_ec2->gamma_c_sls;
            gamma_2 = s->annex_ec2->gamma_s_sls;
        } else {
            gamma_1 = gamma_2 = 1.0;
        }
    }
    // The factors divide every value below.
    if (!(gamma_1 > 0.0) || !(gamma_2 > 0.0)) return 0;
    if (!g_store.filled && !Save(s)) return 0;
    if (mode == 1 && s->n_concrete > 0) s->concrete[0].alpha_cc = 1.0;
    if (s->law != 4) {
        for (int i = 0; i < s->n_steel; ++i) {
            Rebar_Entry& r = s->steel[i];
            r.f_yd = r.f_yk / gamma_2;
            if (r.grade == kB500B) {
                r.eps_uk = 50.0;
                r.f_tk = 1.08 * r.f_yk;
            }
            r.f_td = r.f_tk / gamma_2;
            r.eps_s = r.E_s > 0.0 ? 1000.0 * r.f_yd / r.E_s : 0.0;
        }
        if (s->n_concrete > 0) {
            Concrete_Entry& c = s->concrete[0];
            c.f_ctm /= gamma_1;
            if (s->law == 1) {
                c.f_cd = c.f_cm / gamma_1;
                c.E_cm /= gamma_1;
                if (c.grade < kConcreteUserGrade) {
                    c.eps_c2 = Concrete_Strains_C1(t, c.grade, c.f_ck, c.rho, &c.eps_cu2);
                    c.n = Concrete_Plasticity_Number(t, c.f_cm / gamma_1, c.E_cm, c.eps_c2);
                }
                c.mark = 1;
            } else if (s->law == 2 || s->law == 3) {
                c.f_cd = c.alpha_cc * c.f_ck / gamma_1;
                double e = 0.0;
                if (s->law == 2 && c.E_cm > 0.001)
                    e = c.E_cm / gamma_1;
                else if (s->law == 3 && s->modular_ratio > 0.001 && s->n_steel > 0)
                    e = s->steel[0].E_s / (s->modular_ratio * gamma_1);
                if (e > 0.0) {
                    c.eps_c2 = -1000.0 * c.f_cd / e;
                    if (c.eps_c2 < c.eps_cu2) c.eps_c2 = c.eps_cu2;
                } else {
                    c.eps_c2 = Concrete_Strains_C3(t, c.grade, c.f_ck, c.rho, &c.eps_cu2);
                    e = c.eps_c2 != 0.0 ? -1000.0 * c.f_cd / c.eps_c2 : 0.0;
                }
                c.E_cm = e;
                c.n = 1.0;
                c.mark = 0;
            } else {
                c.f_cd = c.alpha_cc * c.f_ck / gamma_1;
                c.E_cm /= gamma_1;
                c.mark = 0;
            }
            c.grade = kConcreteUserGrade;
            if (c.phi > 0.001) {
                c.eps_c2 *= 1.0 + c.phi;
                c.eps_cu2 *= 1.0 + c.phi;
                c.E_cm /= 1.0 + c.phi;
            }
            c.eps_offset = c.eps_given < -0.001 ? -c.eps_given : 0.0;
        }
    }
    s->gamma_c = gamma_1;
    s->gamma_s = gamma_2;
    return 1;
}

int Concrete_Set_Restore(Concrete_Material_Set* s) {
    if (!s || !g_store.filled || g_store.owner != s) return 0;
    const Override_Store& st = g_store;
    if (s->n_concrete > 0) {
        Concrete_Entry& c = s->concrete[0];
        c.grade = st.grade;
        c.f_ck = st.f_ck;
        c.alpha_cc = st.alpha_cc;
        c.mark = st.mark;
        c.eps_c2 = st.eps_c2;
        c.eps_cu2 = st.eps_cu2;
        c.n = st.n;
        c.E_cm = st.E_cm;
        c.rho = st.rho;
        c.f_ctm = st.f_ctm;
        c.f_cm = st.f_cm;
    }
    s->gamma_c = st.gamma_c;
    s->gamma_s = st.gamma_s;
    const int n = std::min(s->n_steel, static_cast<int>(st.steel.size()));
    for (int i = 0; i < n; ++i) {
        Rebar_Entry&       r = s->steel[i];
        const Saved_Steel& v = st.steel[static_cast<size_t>(i)];
        r.grade = v.grade;
        r.f_yk = v.f_yk;
        r.f_yk_lower = v.f_yk_lower;
        r.f_tk = v.f_tk;
        r.eps_s = v.eps_s;
        r.eps_uk = v.eps_uk;
        r.E_s = v.E_s;
        r.zero_value = v.zero_value;
    }
    g_store = Override_Store{};
    Concrete_Set_Compute(s, 0);
    return 1;
}

void Concrete_Set_Override_Reset() {
    g_store = Override_Store{};
}
