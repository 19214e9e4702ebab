#include "host/ui/frame.h"

#include "host/gfx/backend.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/ui_draw.h"

namespace {

int (*g_close_fn)() = nullptr;

// A request that arrives while a message box waits is dropped: the box's
// question comes first.
int Close_Request() {
    if (Ui_Modal_Depth() > 0) return 0;
    return g_close_fn ? g_close_fn() : 0x8000;
}

} // namespace

void KWSSetCloseFct(int (*fn)()) {
    g_close_fn = fn;
    Events_Set_Close_Function(fn ? Close_Request : nullptr);
}

void KWSSetMinMaxSize(int min_w, int min_h, int max_w, int max_h) {
    if (Screen_Backend* b = Screen_Backend_In_Use()) b->Set_Size_Limits(min_w, min_h, max_w, max_h);
}
