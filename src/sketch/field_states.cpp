#include "sketch/field_states.h"

namespace {

Field_State_Pool g_pool = {{}, -1};

} // namespace

Field_State_Pool& Sheet_Field_States() {
    return g_pool;
}

void Reset_Sheet_Field_States() {
    for (int& c : g_pool.cell) c = 0;
    g_pool.position = -1;
}

int* Take_Sheet_Field_State(int state) {
    int next = g_pool.position + 1;
    if (next < 0 || next >= kField_State_Cells) next = 0;
    g_pool.position = next;
    g_pool.cell[next] = state;
    return &g_pool.cell[next];
}
