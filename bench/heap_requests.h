// Heap requests of the whole program, counted in front of the C library.
// Included by exactly one source file of a benchmark program: it replaces
// the program's malloc, calloc and realloc.
#pragma once

#include <cstddef>

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);

namespace {
long g_heap_requests = 0;
}

extern "C" void* malloc(size_t size) {
    ++g_heap_requests;
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    ++g_heap_requests;
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) {
    ++g_heap_requests;
    return __libc_realloc(block, size);
}
