#include "plastic/check_data.h"

#include <algorithm>

#include "base/alloc.h"

namespace {

struct Check_Data_Registry {
    Check_Data_Function function;
    const void*         tables[3];
};
Check_Data_Registry g_registry{};

} // namespace

Check_Data* New_Check_Data(int32_t kind, int n_reals, int n_extra, Check_Data_Descriptor_Fn fn) {
    auto* d = static_cast<Check_Data*>(MEM_CALLOC(1, sizeof(Check_Data)));
    if (!d) return nullptr;
    d->kind = kind;
    d->descriptor = fn ? fn(kind) : nullptr;
    const int own = d->descriptor ? std::max(d->descriptor[2], 0) : 0;
    d->n_reals = std::max(n_reals, 0);
    d->n_extra = std::max(n_extra, 0);
    const size_t bytes = sizeof(double) * static_cast<size_t>(d->n_reals) +
                         sizeof(int32_t) * static_cast<size_t>(d->n_extra + own);
    void* block = MEM_CALLOC(1, bytes > 0 ? bytes : 1);
    if (!block) {
        MEM_FREE(d);
        return nullptr;
    }
    d->reals = static_cast<double*>(block);
    d->integers = reinterpret_cast<int32_t*>(d->reals + d->n_reals);
    d->descriptor_integers = d->integers + d->n_extra;
    return d;
}

void Free_Check_Data(Check_Data* d) {
    if (!d) return;
    MEM_FREE(d->reals);
    MEM_FREE(d);
}

Check_Data* Check_Data_Sub_Record(const Check_Data_Slot* r) {
    return r ? r->data : nullptr;
}

const int32_t* Check_Data_Descriptor(const Check_Data_Slot* r) {
    const Check_Data* d = Check_Data_Sub_Record(r);
    return d ? d->descriptor : nullptr;
}

int32_t Check_Data_Kind(const Check_Data_Slot* r) {
    const Check_Data* d = Check_Data_Sub_Record(r);
    return d ? d->kind : 0;
}

int Call_Check_Data_Callback(void* a, void* b, void* c, void* d) {
    return g_registry.function ? g_registry.function(a, b, c, d) : 0;
}

Check_Data_Function Register_Check_Data_Function(Check_Data_Function function) {
    const Check_Data_Function previous = g_registry.function;
    g_registry.function = function;
    return previous;
}

void Clear_Check_Data_Registry() {
    g_registry = Check_Data_Registry{};
}
