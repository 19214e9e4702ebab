#include "thinwall/computing_section.h"

namespace {
Computing_Section g_section;
}

Computing_Section* Get_Computing_Section() {
    return &g_section;
}
