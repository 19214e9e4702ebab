#include "model/weld_positions.h"

#include <algorithm>

#include "base/numeric.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"

namespace {

struct Position {
    int    slot;
    int    number;
    double length;
};

// The positions of the profile's type; the count of positions, -1 for a type
// without weld positions.
int Positions(const Profil& p, Position out[kWeld_Group_Slots]) {
    double e_o = 0, e_u = 0, r_2o = 0, r_2u = 0;
    Profil_Weld_Legs(&p, &e_o, &e_u, &r_2o, &r_2u);
    const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu, t_fu = p.t_fu,
                 d_w = p.d_w, c_fo = p.c_o, c_fu = p.c_u;
    // The end face of a flange or leg tip beside its toe rounding.
    const double tip_o = std::max(0.0, t_fo - r_2o), tip_u = std::max(0.0, t_fu - r_2u);
    int          n = 0;
    auto put = [&](int slot, int number, double length) { out[n++] = {slot, number, length}; };
    switch (p.type) {
    case PROFIL_FLAT:
        put(0, 1, t_w);
        put(1, 2, h);
        put(2, 3, h);
        put(3, 4, t_w);
        break;
    case PROFIL_ROUND:
    case PROFIL_TUBE: put(0, 1, kPi * h); break;
    case PROFIL_ANGLE:
        put(0, 4, b_fo);
        put(1, 3, c_fo);
        put(2, 1, h);
        put(6, 2, d_w);
        put(8, 5, tip_o);
        put(9, 6, std::max(0.0, t_w - r_2o));
        break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
        put(0, 1, b_fo);
        put(1, 2, c_fo);
        put(5, 3, c_fo);
        put(2, 4, d_w);
        put(6, 5, d_w);
        put(4, 6, c_fu);
        put(7, 7, c_fu);
        put(3, 8, b_fu);
        put(8, 9, tip_o);
        put(10, 10, tip_o);
        put(9, 11, tip_u);
        put(11, 12, tip_u);
        break;
    case PROFIL_C:
    case PROFIL_U:
        put(0, 1, b_fo);
        put(1, 2, c_fo);
        put(2, 3, h);
        put(6, 4, d_w);
        put(4, 5, c_fo);
        put(3, 6, b_fo);
        put(8, 7, tip_o);
        put(9, 8, tip_o);
        break;
    case PROFIL_RHS:
        put(0, 1, b_fo - 2 * e_o);
        put(1, 2, h - 2 * e_o);
        put(2, 3, h - 2 * e_o);
        put(3, 4, b_fo - 2 * e_o);
        break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        put(0, 1, b_fo);
        put(1, 2, c_fo);
        put(5, 3, c_fo);
        put(2, 4, d_w);
        put(6, 5, d_w);
        put(8, 6, tip_o);
        put(10, 7, tip_o);
        put(9, 8, t_w);
        break;
    case PROFIL_Z:
        put(0, 1, (b_fo + t_w) / 2);
        put(1, 2, c_fo);
        put(2, 3, h - e_o - t_fo);
        put(6, 4, h - e_o - t_fo);
        put(4, 5, c_fo);
        put(3, 6, (b_fo + t_w) / 2);
        put(8, 7, tip_o);
        put(9, 8, tip_o);
        break;
    default: return -1;
    }
    return n;
}

} // namespace

int Weld_Positions_Of_Profil(const Profil* p, double* l, int* number) {
    if (!p || !l || !number) return 0;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        l[i] = 0;
        number[i] = 0;
    }
    if (p->type <= PROFIL_DEFAULT || p->type > PROFIL_HALF_I) return -1;
    Position  pos[kWeld_Group_Slots];
    const int n = Positions(*p, pos);
    if (n < 0) return -1;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        l[pos[i].slot] = pos[i].length;
        number[pos[i].slot] = pos[i].number;
        count = std::max(count, pos[i].slot + 1);
    }
    return count;
}

double Weld_Face_Length(const Profil* p, int slot) {
    double l[kWeld_Group_Slots];
    int    number[kWeld_Group_Slots];
    if (slot < 0 || slot >= kWeld_Group_Slots) return 0;
    if (Weld_Positions_Of_Profil(p, l, number) <= 0) return 0;
    return l[slot];
}

int Weld_Limit_Lengths_To_Profil(const Profil* p, double* l) {
    if (!p || !l) return 0;
    const int type = p->type;
    if (type <= PROFIL_DEFAULT || type == PROFIL_ROUND || type == PROFIL_TUBE ||
        type > PROFIL_HALF_I)
        return type;
    double face[kWeld_Group_Slots];
    int    number[kWeld_Group_Slots];
    if (Weld_Positions_Of_Profil(p, face, number) <= 0) return type;
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (number[i] != 0 && l[i] > face[i]) l[i] = face[i];
    return type;
}
