#include "nad/nad_ec6.h"

#include "base/numeric.h"
#include "nad/nad_block_words.h"
#include "nad/nad_host.h"
#include "nad/nad_raw_part.h"

void NAD_Ec6_Init(NAD_EC6_Part* r) {
    if (!r) return;
    r->variant = 0;
    r->gamma_M_persistent = 1.5;
    r->gamma_M_accidental = 1.5;
    r->gamma_M_seismic = 1.5;
    r->gamma_M_service = 1.0;
}

NAD_EC6_Part* NAD_Ec6_Defaults(NAD_EC6_Part* r) {
    if (!r) return nullptr;
    r->variant = 1;
    r->gamma_M_persistent = 1.5;
    r->gamma_M_accidental = 1.3;
    r->gamma_M_seismic = 1.2;
    r->gamma_M_service = 1.0;
    return r;
}

void NAD_Ec6_Set_Variant(NAD_EC6_Part* r, int variant) {
    if (r) r->variant = variant;
}

int NAD_Ec6_Write(FILE* f, const NAD_EC6_Part* r) {
    if (!f || !r) return 0;
    int n = fprintf(f, " %d\n", kNadEC6Version);
    if (n >= 0) n = fprintf(f, " %d\n", r->variant);
    for (double v : {r->gamma_M_persistent, r->gamma_M_accidental, r->gamma_M_seismic})
        if (n >= 0) n = fprintf(f, " %lf", v);
    if (n >= 0) n = fprintf(f, " %lf\n", r->gamma_M_service);
    return n;
}

int NAD_Ec6_Read_Text(const std::string& text, NAD_EC6_Part* r, int* version) {
    if (!r) return -1;
    NAD_Block_Words w(text);
    if (w.At_End()) return 0;
    NAD_EC6_Part copy;
    NAD_Ec6_Init(&copy);
    int v;
    if (w.Integer(&v) != kNadWord_Ok || w.Integer(&copy.variant) != kNadWord_Ok) return -1;
    if (v > 0) {
        // gamma_M divides the masonry resistances: only values above 0.
        for (double* g : {&copy.gamma_M_persistent, &copy.gamma_M_accidental, &copy.gamma_M_seismic,
                          &copy.gamma_M_service}) {
            double x;
            if (w.Real(&x) != kNadWord_Ok || !(x > 0.0)) return -1;
            *g = x;
        }
    }
    *r = copy;
    if (version) *version = v;
    return 1;
}

int NAD_Ec6_Read(FILE* f, NAD_EC6_Part* r, std::string* block, int* version) {
    if (block) block->clear();
    if (!f || !r) return -1;
    NAD_Raw_Part section;
    NAD_Raw_Part_Read_Section(f, &section);
    if (block) *block = section.text;
    return NAD_Ec6_Read_Text(section.text, r, version);
}

int NAD_Ec6_Compare(const NAD_EC6_Part* a, const NAD_EC6_Part* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    return NAD_Equal(a->gamma_M_persistent, b->gamma_M_persistent, kAnnex_Value_Tolerance) &&
                   NAD_Equal(a->gamma_M_accidental, b->gamma_M_accidental,
                             kAnnex_Value_Tolerance) &&
                   NAD_Equal(a->gamma_M_seismic, b->gamma_M_seismic, kAnnex_Value_Tolerance) &&
                   NAD_Equal(a->gamma_M_service, b->gamma_M_service, kAnnex_Value_Tolerance)
               ? 1
               : 0;
}

void NAD_Ec6_Copy(NAD_EC6_Part* target, const NAD_EC6_Part* source) {
    if (target && source) *target = *source;
}
