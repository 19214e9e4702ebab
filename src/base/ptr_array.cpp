#include "base/ptr_array.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/alloc.h"

namespace {

// Resizes the storage to exactly n >= 1 slots, clearing the new ones; false
// (array unchanged) when the allocation fails.
bool Resize(PtrArray* a, long long n) {
    if (n < 1 || n > INT_MAX) return false;
    const size_t bytes = static_cast<size_t>(n) * sizeof(void*);
    void**       p = static_cast<void**>(MEM_REALLOC(a->items, bytes));
    if (!p) return false;
    if (n > a->capacity) {
        memset(p + a->capacity, 0, static_cast<size_t>(n - a->capacity) * sizeof(void*));
    }
    a->items = p;
    a->capacity = static_cast<int>(n);
    if (a->count > a->capacity) a->count = a->capacity;
    return true;
}

// Makes room for `needed` slots: capacity = max(needed, capacity + 10).
bool Grow_To(PtrArray* a, long long needed) {
    if (needed <= a->capacity) return true;
    return Resize(a, std::max(needed, static_cast<long long>(a->capacity) + 10));
}

} // namespace

PtrArray* PtrArray_New(int n) {
    PtrArray* a = static_cast<PtrArray*>(MEM_MALLOC(sizeof(PtrArray)));
    if (!a) return nullptr;
    if (!PtrArray_Init(a, n)) {
        MEM_FREE(a);
        return nullptr;
    }
    return a;
}

int PtrArray_Init(PtrArray* a, int n) {
    if (!a) return 0;
    a->items = nullptr;
    a->count = 0;
    a->capacity = 0;
    if (n <= 0) return 1;
    return Resize(a, n) ? 1 : 0;
}

void PtrArray_Clear(PtrArray* a) {
    if (!a) return;
    MEM_FREE(a->items);
    a->items = nullptr;
    a->count = 0;
    a->capacity = 0;
}

void PtrArray_Delete(PtrArray* a) {
    if (!a) return;
    PtrArray_Clear(a);
    MEM_FREE(a);
}

int PtrArray_Reserve(PtrArray* a, int n) {
    if (!a) return 0;
    if (n < 1) {
        PtrArray_Clear(a);
        return 1;
    }
    return Resize(a, n) ? 1 : 0;
}

int PtrArray_Count(const PtrArray* a) {
    return a ? a->count : 0;
}

int PtrArray_Capacity(const PtrArray* a) {
    return a ? a->capacity : 0;
}

void* PtrArray_Get(const PtrArray* a, int index) {
    if (!a || index < 0 || index >= a->count) return nullptr;
    return a->items[index];
}

void* PtrArray_Set(PtrArray* a, int index, void* item) {
    if (!a || index < 0) return nullptr;
    if (!Grow_To(a, static_cast<long long>(index) + 1)) return nullptr;
    void* old = a->items[index];
    a->items[index] = item;
    if (index >= a->count) a->count = index + 1;
    return old;
}

void* PtrArray_Insert(PtrArray* a, int index, void* item) {
    if (!a || index < 0) return nullptr;
    if (index >= a->count) {
        if (!Grow_To(a, static_cast<long long>(index) + 1)) return nullptr;
        a->items[index] = item;
        a->count = index + 1;
        return item;
    }
    if (!Grow_To(a, static_cast<long long>(a->count) + 1)) return nullptr;
    memmove(a->items + index + 1, a->items + index,
            static_cast<size_t>(a->count - index) * sizeof(void*));
    a->items[index] = item;
    ++a->count;
    return item;
}

void* PtrArray_Remove(PtrArray* a, int index) {
    if (!a || index < 0 || index >= a->count) return nullptr;
    void* item = a->items[index];
    memmove(a->items + index, a->items + index + 1,
            static_cast<size_t>(a->count - index - 1) * sizeof(void*));
    --a->count;
    a->items[a->count] = nullptr;
    return item;
}

void PtrArray_Sort(PtrArray* a, PtrArray_Item_Cmp cmp) {
    if (!a || !cmp || a->count < 2) return;
    // A merge sort: it stays inside the range even for a comparator that is not
    // a strict ordering, and it orders equal items the same way everywhere.
    std::stable_sort(a->items, a->items + a->count, [cmp](const void* x, const void* y) {
        if (!x) return false; // null sorts after everything
        if (!y) return true;
        return cmp(x, y) < 0;
    });
}

void* PtrArray_Bsearch(const PtrArray* a, const void* key, PtrArray_Key_Cmp cmp, int* index) {
    int  dummy = 0;
    int& at = index ? *index : dummy;
    at = 0;
    if (!a || !cmp || a->count == 0) return nullptr;
    const int last = a->count - 1;
    int       c = cmp(&a->items[last], &key);
    if (c == 0) {
        at = last;
        return a->items[last];
    }
    if (c < 0) {
        at = a->count;
        return nullptr;
    }
    c = cmp(&a->items[0], &key);
    if (c == 0) return a->items[0];
    if (c > 0) return nullptr;
    int low = 0, high = a->count;
    for (;;) {
        const int middle = (low + high) / 2;
        c = cmp(&a->items[middle], &key);
        if (c == 0) {
            at = middle;
            return a->items[middle];
        }
        if (c > 0) {
            high = middle;
            if (low >= middle) break;
        } else {
            low = middle + 1;
            if (low >= high) break;
        }
    }
    at = low;
    return nullptr;
}

void* PtrArray_Find_Equal(const PtrArray* a, const void* key, PtrArray_Key_Cmp cmp, int* index) {
    const int n = PtrArray_Count(a);
    if (cmp) {
        for (int i = 0; i < n; ++i) {
            if (cmp(&a->items[i], &key) == 0) {
                if (index) *index = i;
                return a->items[i];
            }
        }
    }
    if (index) *index = n;
    return nullptr;
}

void* PtrArray_Find(const PtrArray* a, const void* key, PtrArray_Match match, int* index) {
    const int n = PtrArray_Count(a);
    if (match) {
        for (int i = 0; i < n; ++i) {
            if (match(a->items[i], key)) {
                if (index) *index = i;
                return a->items[i];
            }
        }
    }
    if (index) *index = n;
    return nullptr;
}
