// Sections the benchmarks share, filled into the one thin-walled model: the
// rolled I-sections of the thin-walled tests' fixture.
#pragma once

#include "../tests/thinwall/rolled_i_fixture.h"

// IPE 300: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 cm.
inline void IPE_300() {
    Rolled_I_Model(30, 15, 0.71, 1.07, 1.5);
}

// IPE 200: h 20, b 10, t_w 0.56, t_f 0.85, r 1.2 cm.
inline void IPE_200() {
    Rolled_I_Model(20, 10, 0.56, 0.85, 1.2);
}
