#include "thinwall/section_link.h"

namespace {

struct Own_Fields {
    int    flags = 0;
    int    cell_count = 0;
    double values[kDWQB_N_Values] = {};
};
Own_Fields        g_own;
DWQB_Section_Link g_link{&g_own.flags, &g_own.cell_count, g_own.values};

} // namespace

const DWQB_Section_Link& DWQB_Section() {
    return g_link;
}

void DWQB_Bind_Section(int* flags, int* cell_count, double* values) {
    g_link.flags = flags ? flags : &g_own.flags;
    g_link.cell_count = cell_count ? cell_count : &g_own.cell_count;
    g_link.values = values ? values : g_own.values;
}
