#include "nad/nad_ec9.h"

#include "base/numeric.h"
#include "base/value_ranges.h"
#include "nad/nad_block_words.h"
#include "nad/nad_host.h"
#include "nad/nad_raw_part.h"

namespace {

// The ten reals in the order Compare and Copy walk them.
double* Reals(NAD_EC9_Part* r, int i) {
    double* const all[10] = {
        &r->gamma_M0,     &r->gamma_M1,     &r->gamma_M2, &r->gamma_Mp,     &r->gamma_Mw,
        &r->gamma_Ms_ser, &r->gamma_Ms_ult, &r->gamma_Ma, &r->gamma_Mp_ser, &r->C};
    return all[i];
}

// The adhesive bonded joints' gamma_Ma (3.0 recommended by EN 1999-1-1
// 8.1.1(2)) and the constant C of (6.15) (1.2 recommended); every other factor
// in the range of the partial factors (base/value_ranges.h).
constexpr Value_Range kAdhesive_Range = {1.0, 5.0, ""};
constexpr Value_Range kC_Range = {0.5, 2.0, ""};

// One factor of the block: a finite number in its range, since the aluminium
// checks divide by it; a refused one is noted with its name.
bool Factor(NAD_Block_Words& w, double* value, const char* name,
            const Value_Range& range = kPartial_Factor_Range) {
    double v;
    if (w.Real(&v) != kNadWord_Ok) return false;
    if (!Check_Value(v, range, name)) return false;
    *value = v;
    return true;
}

// The block's fields into r (at its defaults); false when it does not read
// through.
bool Parse(NAD_Block_Words& w, NAD_EC9_Part* r) {
    int v;
    if (w.Integer(&v) != kNadWord_Ok || w.Integer(&r->variant) != kNadWord_Ok) return false;
    r->version = v;
    if (v <= 0) return true;
    if (!Factor(w, &r->gamma_M0, "gamma M0")) return false;
    if (v == 4) {
        if (!Factor(w, &r->gamma_M1, "gamma M1")) return false;
    } else {
        r->gamma_M1 = r->gamma_M0;
    }
    if (!Factor(w, &r->gamma_M2, "gamma M2") || !Factor(w, &r->gamma_Mp, "gamma Mp")) return false;
    if (v == 1) return true;
    if (!Factor(w, &r->gamma_Mw, "gamma Mw") || !Factor(w, &r->gamma_Ms_ser, "gamma Ms,ser") ||
        !Factor(w, &r->gamma_Ms_ult, "gamma Ms,ult") ||
        !Factor(w, &r->gamma_Ma, "gamma Ma", kAdhesive_Range) ||
        !Factor(w, &r->gamma_Mp_ser, "gamma Mp,ser"))
        return false;
    if (v == 2) return true;
    if (!Factor(w, &r->C, "C", kC_Range)) return false;
    if (v == 3 || v == 4) return true;
    return Factor(w, &r->gamma_M1, "gamma M1");
}

} // namespace

void NAD_EC9_Init(NAD_EC9_Part* r) {
    if (!r) return;
    r->variant = 0;
    r->version = kNadEC9Version;
    r->gamma_M0 = 1.1;
    r->gamma_M1 = 1.1;
    r->gamma_M2 = 1.25;
    r->gamma_Mp = 1.25;
    r->gamma_Mw = 1.25;
    r->gamma_Ms_ser = 1.1;
    r->gamma_Ms_ult = 1.25;
    r->gamma_Ma = 3.0;
    r->gamma_Mp_ser = 1.0;
    r->C = 1.2;
}

NAD_EC9_Part* NAD_EC9_Defaults(NAD_EC9_Part* r) {
    if (!r) return nullptr;
    NAD_EC9_Init(r);
    r->variant = 1;
    return r;
}

void NAD_EC9_Set_Variant(NAD_EC9_Part* r, int variant) {
    if (r) r->variant = variant;
}

int NAD_EC9_Write(FILE* f, const NAD_EC9_Part* r) {
    if (!f || !r) return 0;
    int n = fprintf(f, " %d\n", kNadEC9Version);
    if (n >= 0) n = fprintf(f, " %d\n", r->variant);
    if (n >= 0) n = fprintf(f, " %lf %lf", r->gamma_M0, r->gamma_M2);
    for (double v : {r->gamma_Mp, r->gamma_Mw, r->gamma_Ms_ser, r->gamma_Ms_ult, r->gamma_Ma,
                     r->gamma_Mp_ser, r->C})
        if (n >= 0) n = fprintf(f, " %lf", v);
    if (n >= 0) n = fprintf(f, " %lf\n", r->gamma_M1);
    return n;
}

int NAD_EC9_Read_Text(const std::string& text, NAD_EC9_Part* r) {
    if (!r) return -1;
    NAD_Block_Words w(text);
    if (w.At_End()) return 0;
    NAD_EC9_Part copy;
    NAD_EC9_Init(&copy);
    if (!Parse(w, &copy)) return -1;
    *r = copy;
    return 1;
}

int NAD_EC9_Read(FILE* f, NAD_EC9_Part* r, std::string* block) {
    if (block) block->clear();
    if (!f || !r) return -1;
    NAD_Raw_Part section;
    NAD_Raw_Part_Read_Section(f, &section);
    if (block) *block = section.text;
    return NAD_EC9_Read_Text(section.text, r);
}

int NAD_EC9_Compare(const NAD_EC9_Part* a, const NAD_EC9_Part* b) {
    if (!a || !b) return 0;
    if (a->variant != b->variant) return 0;
    NAD_EC9_Part x = *a, y = *b;
    for (int i = 0; i < 10; ++i)
        if (!NAD_Equal(*Reals(&x, i), *Reals(&y, i), kAnnex_Value_Tolerance)) return 0;
    return 1;
}

void NAD_EC9_Copy(NAD_EC9_Part* target, const NAD_EC9_Part* source) {
    if (!target || !source) return;
    const int version = target->version;
    *target = *source;
    target->version = version;
}
