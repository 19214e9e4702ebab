// Connection blocks of the input file built block by block: the sub-blocks of
// a record as their writers put them, and connection blocks of any outer and
// inner version around them, for the readers' tests and the fuzz corpus.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

#include "position/input_file.h"
#include "profiles/profile_block.h"
#include "support/component_fixture.h"
#include "support/scratch.h"

namespace input_file_blocks {

// The sub-blocks of the full connection, each as its writer puts it.
struct Blocks {
    std::string factors, material, profile, plate, loads, print;
};
inline Blocks Blocks_Of(Weld_Component* c) {
    Blocks b;
    FILE*  f = tmpfile();
    auto   take = [&](auto write) {
        rewind(f);
        if (ftruncate(fileno(f), 0) != 0) ADD_FAILURE();
        write();
        return Stream_Bytes(f);
    };
    b.factors = take([&] { Partial_Factors_Write(f, &c->partial_factors); });
    b.material = take([&] { Material_Write(f, &c->material); });
    b.profile = take([&] { Write_Profil(f, &c->profil); });
    b.plate = take([&] { Plate_Write(f, &c->plate); });
    b.loads = take([&] { Write_Load_Cases(f, c); });
    b.print = take([&] { ZozProps_Write(f, &c->print_control); });
    fclose(f);
    return b;
}

// A connection block of outer version vo and inner version vi with n weld
// triples (weld i: throat 1 + i, length 10 + i, number i + 1), and a U
// section instead of the record's profile when profile_type_u is set. The
// weld count stored may differ from n (stored above -1000 replaces it).
inline std::string Block(const Blocks& b, int vo, int vi, int n, int profile_type_u = 0,
                         int stored = -1000) {
    std::string s = " " + std::to_string(vo) + "\n";
    if (vo >= 7) s += " 1";
    s += " 0 1 0 1 1.100000\n" + b.factors;
    s += " " + std::to_string(vi) + " 1\n" + b.material;
    if (profile_type_u) {
        Weld_Component u{};
        Init_Weld_Component(&u);
        component_test::Parametric_I(&u.profil);
        u.profil.type = PROFIL_U;
        s += Blocks_Of(&u).profile;
        Release_Weld_Component(&u);
    } else {
        s += b.profile;
    }
    s += b.plate + " 0 " + std::to_string(stored > -1000 ? stored : n) + "\n";
    for (int i = 0; i < n; ++i)
        s += " " + std::to_string(1 + i) + " " + std::to_string(10 + i) + " " +
             std::to_string(i + 1) + "\n";
    s += " 6.0 0 0 0 0.0";        // a_w1, type, full, no length check, contact
    if (vi >= 1) s += " 0 2";     // no throat check, shear split
    if (vi >= 2) s += " 7.0 8.0"; // a_w2, a_wfu
    if (vi >= 5) s += " 1";
    if (vi >= 6) s += " 1";
    if (vi >= 7) s += " 1 3 0 0.0";
    return s + "\n" + b.loads + b.print;
}

} // namespace input_file_blocks
