#include "host/services/heap_settings.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void Host_Keep_Heap_For_Reuse() {
#if defined(M_TRIM_THRESHOLD) && defined(M_TOP_PAD) && defined(M_MMAP_THRESHOLD)
    // Freed memory above 64 MB at the heap's top goes back to the system;
    // the heap grows 16 MB beyond each request; blocks below 32 MB come from
    // the heap. With the defaults (128 KB each, the last one moving) a long
    // rendering gives back and faults in the same pages over and over.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}
