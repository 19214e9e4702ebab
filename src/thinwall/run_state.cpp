#include "thinwall/run_state.h"

namespace {
DWQB_Run_State g_run;
}

DWQB_Run_State* DWQB_Run() {
    return &g_run;
}
