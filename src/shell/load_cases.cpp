#include "shell/load_cases.h"

#include <cstring>

#include "base/alloc.h"
#include "shell/weld_component.h"

namespace {

// n zeroed rows of size bytes; ends the run when the heap is exhausted.
void* Rows(const char* tag, int n, size_t size) {
    void* block = Mem_Calloc(__FILE__, __LINE__, tag, static_cast<size_t>(n), size);
    if (!block) Fatal_Out_Of_Memory();
    return block;
}

} // namespace

void Alloc_Load_Cases(Weld_Component* r, int n) {
    if (!r) return;
    Mem_Free(__FILE__, __LINE__, "Weld_Load_Case", r->load_cases);
    r->load_cases = nullptr;
    r->force_units = 0;
    r->lk_count = n < 1 ? 1 : n;
    r->load_cases =
        static_cast<Weld_Load_Case*>(Rows("Weld_Load_Case", r->lk_count, sizeof(Weld_Load_Case)));
    for (int i = 0; i < r->lk_count; ++i) strcpy(r->load_cases[i].name, " ");
}

void Copy_Load_Cases(const Weld_Component* src, Weld_Component* dst) {
    if (!src || !dst || src == dst) return;
    Alloc_Load_Cases(dst, src->lk_count);
    dst->force_units = src->force_units;
    if (!src->load_cases) return;
    for (int i = 0; i < dst->lk_count; ++i) dst->load_cases[i] = src->load_cases[i];
}

void Alloc_Lk_Results(Weld_Component* r, int n) {
    if (!r) return;
    Mem_Free(__FILE__, __LINE__, "Weld_Lk_Result", r->results);
    r->results = nullptr;
    r->results_count = n < 1 ? 1 : n;
    r->results = static_cast<Weld_Lk_Result*>(
        Rows("Weld_Lk_Result", r->results_count, sizeof(Weld_Lk_Result)));
}
