// Heap allocation for the whole program: thin diagnostic wrappers over the C
// heap, and counted allocators that never hand a null block to their caller
// (a failed request reports "Speicher nicht aussreichend!" and ends the run).
#pragma once

#include <cstddef>

// The C heap, unchanged; file, line and tag are diagnostic only.
void* Mem_Malloc(const char* file, int line, const char* tag, size_t size);
void* Mem_Calloc(const char* file, int line, const char* tag, size_t count, size_t size);
void* Mem_Realloc(const char* file, int line, const char* tag, void* block, size_t size);
void  Mem_Free(const char* file, int line, const char* tag, void* block);
// Heap copy of text; null when the heap is exhausted or text is null.
char* Mem_Strdup(const char* file, int line, const char* tag, const char* text);

#define MEM_MALLOC(size) Mem_Malloc(__FILE__, __LINE__, "null", (size))
#define MEM_CALLOC(count, size) Mem_Calloc(__FILE__, __LINE__, "null", (count), (size))
#define MEM_REALLOC(block, size) Mem_Realloc(__FILE__, __LINE__, "null", (block), (size))
#define MEM_FREE(block) Mem_Free(__FILE__, __LINE__, "null", (block))
#define MEM_STRDUP(text) Mem_Strdup(__FILE__, __LINE__, "null", (text))

// Live-block count of the counted allocators (a diagnostic figure).
void Reset_Block_Count();
int  Block_Count();

// Returns block when not null; otherwise reports and ends the program.
void* Check_Allocation(void* block);

// Extra bytes added to every counted request; negative n stores 0. Returns the stored value.
int Set_Spare_Bytes(int n);

// Resizes (or, for a null block, allocates) to size + spare bytes; null without
// allocating when that total is 0. zero != 0 clears the whole block.
void* Counted_Realloc(void* block, int size, int zero);
// New zero-filled block of size + spare bytes.
void* Counted_Calloc(int size);
// One block: rows row pointers followed by rows x cols doubles; null when rows
// or cols is 0. The doubles are not cleared.
double** Counted_Alloc_Matrix(double** block, int rows, int cols);
// *p becomes a block holding a copy of the n doubles of src; returns *p. When
// n doubles plus the spare bytes come to 0 bytes, *p is left as it was.
double* Counted_Copy_Doubles(int n, double** p, const double* src);
// Counted heap copy of text (null for null text); ends the program when the
// heap is exhausted.
char* Counted_Strdup(const char* text);
// Releases *p when not null and sets it to null.
void Counted_Free_And_Null(void** p);

template <class T> inline void Counted_Free_And_Null(T** p) {
    void* v = *p;
    Counted_Free_And_Null(&v);
    *p = static_cast<T*>(v);
}
