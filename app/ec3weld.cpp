// The welded end-connection design module: started by the host with the
// component key, icon id, file id and position id, optionally "-refresh".

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "host/services/heap_settings.h"
#include "position/input_pages.h"
#include "position/startup.h"

int main(int argc, char** argv) {
#if defined(__SSE__)
    // Denormals flush to zero (FTZ, bit 15) and read as zero (DAZ, bit 6).
    _mm_setcsr(_mm_getcsr() | 0x8040);
#endif
    Host_Keep_Heap_For_Reuse();
    Install_Input_Pages();
    return Ec3weld_Main(argc, argv);
}
