#include "host/services/periodic_callback.h"

namespace {
KWS_CallSometimes_Fn g_callback = nullptr;
}

void Set_CallSometimesFunc_to_PS(KWS_CallSometimes_Fn fn) {
    g_callback = fn;
}

KWS_CallSometimes_Fn Get_CallSometimesFunc_of_PS() {
    return g_callback;
}

int Call_CallSometimesFunc_of_PS() {
    if (!g_callback) return 0;
    g_callback();
    return 1;
}
