#include "base/alloc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/message.h"

namespace {

struct Counted_Alloc_State {
    int live_blocks = 0;
    int spare_bytes = 0;
};
Counted_Alloc_State g_alloc;

[[noreturn]] void Allocation_Failure() {
    // The message channel allocates its own buffer through the counted
    // allocators; should that fail too, end without a second message.
    static bool failing = false;
    if (!failing) {
        failing = true;
        Msg_Printf("Speicher nicht aussreichend!");
    }
    exit(0);
}

size_t Total_Bytes(size_t size) {
    return size + static_cast<size_t>(g_alloc.spare_bytes);
}

} // namespace

void* Mem_Malloc(const char*, int, const char*, size_t size) {
    return malloc(size);
}
void* Mem_Calloc(const char*, int, const char*, size_t count, size_t size) {
    return calloc(count, size);
}
void* Mem_Realloc(const char*, int, const char*, void* block, size_t size) {
    return realloc(block, size);
}
void Mem_Free(const char*, int, const char*, void* block) {
    free(block);
}
char* Mem_Strdup(const char*, int, const char*, const char* text) {
    return text ? strdup(text) : nullptr;
}

void Reset_Block_Count() {
    g_alloc.live_blocks = 0;
}
int Block_Count() {
    return g_alloc.live_blocks;
}

void* Check_Allocation(void* block) {
    if (!block) Allocation_Failure();
    return block;
}

int Set_Spare_Bytes(int n) {
    g_alloc.spare_bytes = n < 0 ? 0 : n;
    return g_alloc.spare_bytes;
}

void* Counted_Realloc(void* block, int size, int zero) {
    const size_t total = Total_Bytes(size < 0 ? 0 : static_cast<size_t>(size));
    if (total == 0) {
        if (!block) ++g_alloc.live_blocks;
        return nullptr;
    }
    void* p = Check_Allocation(MEM_REALLOC(block, total));
    if (zero) memset(p, 0, total);
    if (!block) ++g_alloc.live_blocks;
    return p;
}

void* Counted_Calloc(int size) {
    const size_t total = Total_Bytes(size < 0 ? 0 : static_cast<size_t>(size));
    // calloc(0) may give null legitimately; ask for one byte so a null means failure.
    void* p = Check_Allocation(MEM_CALLOC(total ? total : 1, 1));
    ++g_alloc.live_blocks;
    return p;
}

double** Counted_Alloc_Matrix(double** block, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return nullptr;
    // A size that size_t cannot hold (or no heap can give) is a failed request,
    // never a wrapped-around small block.
    size_t table = 0, cells = 0, data = 0, bytes = 0, total = 0;
    if (__builtin_mul_overflow(static_cast<size_t>(rows), sizeof(double*), &table) ||
        __builtin_mul_overflow(static_cast<size_t>(rows), static_cast<size_t>(cols), &cells) ||
        __builtin_mul_overflow(cells, sizeof(double), &data) ||
        __builtin_add_overflow(table, data, &bytes) ||
        __builtin_add_overflow(bytes, static_cast<size_t>(g_alloc.spare_bytes), &total) ||
        total > static_cast<size_t>(PTRDIFF_MAX))
        Allocation_Failure();
    void* p = Check_Allocation(MEM_REALLOC(block, total));
    if (!block) ++g_alloc.live_blocks;
    double** rowp = static_cast<double**>(p);
    double*  first = reinterpret_cast<double*>(static_cast<char*>(p) + table);
    for (int i = 0; i < rows; ++i) rowp[i] = first + static_cast<size_t>(i) * cols;
    return rowp;
}

double* Counted_Copy_Doubles(int n, double** p, const double* src) {
    if (!p) return nullptr;
    const size_t total = Total_Bytes(sizeof(double) * static_cast<size_t>(n < 0 ? 0 : n));
    const bool   fresh = *p == nullptr;
    if (total == 0) {
        if (fresh) ++g_alloc.live_blocks;
        return *p;
    }
    double* block = static_cast<double*>(Check_Allocation(MEM_REALLOC(*p, total)));
    if (fresh) ++g_alloc.live_blocks;
    if (n > 0 && src) memcpy(block, src, sizeof(double) * static_cast<size_t>(n));
    *p = block;
    return block;
}

char* Counted_Strdup(const char* text) {
    if (!text) return nullptr;
    char* copy = static_cast<char*>(Check_Allocation(MEM_STRDUP(text)));
    ++g_alloc.live_blocks;
    return copy;
}

void Counted_Free_And_Null(void** p) {
    if (!p || !*p) return;
    MEM_FREE(*p);
    --g_alloc.live_blocks;
    *p = nullptr;
}
