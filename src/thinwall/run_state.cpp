#include "thinwall/run_state.h"

namespace {
DWQB_Run_State g_run;
size_t         g_limit = 0;
} // namespace

DWQB_Run_State* DWQB_Run() {
    return &g_run;
}

size_t DWQB_Set_Buffer_Limit(size_t bytes) {
    size_t old = g_limit;
    g_limit = bytes;
    return old;
}

bool DWQB_Buffer_Allowed(size_t bytes) {
    return g_limit == 0 || bytes <= g_limit;
}
