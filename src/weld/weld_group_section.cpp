// The weld group as a line cross-section: each weld checked against its
// constructive limits and its effective length, placed as a straight line of
// throat a and length l on its face of the profile, and the lines summed to
// the section values of a thin-walled line section.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "model/design_settings.h"
#include "printout/markup.h"
#include "profiles/profile_values.h"
#include "weld/weld_group_design.h"
#include "weld/weld_group_work.h"
#include "weld/weld_limits.h"
#include "weld/weld_printout.h"
#include "weld/weld_seam.h"

namespace {

// Where a position lies. A line parallel to y (horizontal) has its fixed
// coordinate in z_p, one parallel to z in y_p (profile coordinates).
struct Place {
    bool   ok = false;
    bool   horizontal = false;
    double fixed = 0;
    bool   centred = true; // centred at `centre`, else from `start` in direction `dir`
    double centre = 0;     // centre of the face's straight part (the section values')
    double start = 0;
    int    dir = 1;
    double t2 = 0;
    double n_y = 0, n_z = 0; // outward normal in centroid axes (y = -(y_S + y_p))
    bool   tip = false;
};

// A centred face at the fixed coordinate, its outward normal across it.
Place Face(bool horizontal, double fixed, double centre, double t2, double normal) {
    Place p;
    p.ok = true;
    p.horizontal = horizontal;
    p.fixed = fixed;
    p.centre = centre;
    p.t2 = t2;
    (horizontal ? p.n_z : p.n_y) = normal;
    return p;
}

Place H(double z_p, double centre, double t2, double n_z) {
    return Face(true, z_p, centre, t2, n_z);
}

Place V(double y_p, double centre, double t2, double n_y) {
    return Face(false, y_p, centre, t2, n_y);
}

Place From(Place p, double start, int dir) {
    p.centred = false;
    p.start = start;
    p.dir = dir;
    return p;
}

Place Tip(Place p) {
    p.tip = true;
    return p;
}

// Outward normals: toward smaller y_p is +y, toward larger y_p is -y; a face
// looking up is -z, looking down +z.
constexpr double kUp = -1, kDown = 1, kSmallY = 1, kLargeY = -1;

// The place of position `pos` (half: 0 none, -1 the half toward smaller y_p,
// +1 toward larger y_p).
Place Place_Of(const Weld_Group_Work& w, int pos, int half) {
    const Profil& p = w.rec->profil;
    const double  h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu, t_fu = p.t_fu,
                 d_w = p.d_w, c_fo = p.c_o, c_fu = p.c_u;
    const double e_o = w.e_o, e_u = w.e_u, r_2o = w.r_2o, r_2u = w.r_2u;
    const int    t = w.type;
    if (t == PROFIL_FLAT) {
        const double t2 = std::min(h, t_w);
        switch (pos) {
        case 1: return H(0, t_w / 2, t2, kUp);
        case 4: return H(h, t_w / 2, t2, kDown);
        case 2: return V(0, h / 2, t2, kSmallY);
        case 3: return V(t_w, h / 2, t2, kLargeY);
        default: return {};
        }
    }
    if (t == PROFIL_ANGLE) {
        switch (pos) {
        case 4: return H(h, b_fo / 2, t_fo, kDown);
        case 3: return H(h - t_fo, b_fo - r_2o - c_fo / 2, t_fo, kUp);
        case 5: return Tip(From(V(b_fo, h - (t_fo - r_2o) / 2, t_fo, kLargeY), h, -1));
        case 1: return V(0, h / 2, t_w, kSmallY);
        case 2: return V(t_w, r_2o + d_w / 2, t_w, kLargeY);
        case 6: return Tip(From(H(0, (t_w - r_2o) / 2, t_w, kUp), 0, 1));
        default: return {};
        }
    }
    if (Is_I_Family(t) || t == PROFIL_T || t == PROFIL_HALF_I) {
        const bool   i = Is_I_Family(t);
        const double m = i ? std::max(b_fo, b_fu) / 2 : b_fo / 2; // the web axis
        const double x_o = t_w / 2 + e_o, x_u = t_w / 2 + e_u;
        switch (pos) {
        case 1:
            if (half) return From(H(0, m + half * b_fo / 4, t_fo, kUp), m, half);
            return H(0, m, t_fo, kUp);
        case 2: return From(H(t_fo, m - x_o - c_fo / 2, t_fo, kDown), m - x_o, -1);
        case 3: return From(H(t_fo, m + x_o + c_fo / 2, t_fo, kDown), m + x_o, 1);
        case 4: return V(m - t_w / 2, t_fo + e_o + d_w / 2, t_w, kSmallY);
        case 5: return V(m + t_w / 2, t_fo + e_o + d_w / 2, t_w, kLargeY);
        default: break;
        }
        if (i) {
            switch (pos) {
            case 9: return Tip(From(V(m - b_fo / 2, (t_fo - r_2o) / 2, t_fo, kSmallY), 0, 1));
            case 10: return Tip(From(V(m + b_fo / 2, (t_fo - r_2o) / 2, t_fo, kLargeY), 0, 1));
            case 8:
                if (half) return From(H(h, m + half * b_fu / 4, t_fu, kDown), m, half);
                return H(h, m, t_fu, kDown);
            case 6: return From(H(h - t_fu, m - x_u - c_fu / 2, t_fu, kUp), m - x_u, -1);
            case 7: return From(H(h - t_fu, m + x_u + c_fu / 2, t_fu, kUp), m + x_u, 1);
            case 11: return Tip(From(V(m - b_fu / 2, h - (t_fu - r_2u) / 2, t_fu, kSmallY), h, -1));
            case 12: return Tip(From(V(m + b_fu / 2, h - (t_fu - r_2u) / 2, t_fu, kLargeY), h, -1));
            default: return {};
            }
        }
        switch (pos) {
        case 6: return Tip(From(V(m - b_fo / 2, (t_fo - r_2o) / 2, t_fo, kSmallY), 0, 1));
        case 7: return Tip(From(V(m + b_fo / 2, (t_fo - r_2o) / 2, t_fo, kLargeY), 0, 1));
        case 8: return Tip(From(H(h, m, t_w, kDown), m - t_w / 2, 1));
        default: return {};
        }
    }
    if (t == PROFIL_C || t == PROFIL_U) {
        const double inner = b_fo - r_2o - c_fo / 2;
        switch (pos) {
        case 1: return H(0, b_fo / 2, t_fo, kUp);
        case 2: return H(t_fo, inner, t_fo, kDown);
        case 7: return Tip(From(V(b_fo, (t_fo - r_2o) / 2, t_fo, kLargeY), 0, 1));
        case 3: return V(0, h / 2, t_w, kSmallY);
        case 4: return V(t_w, t_fo + e_o + d_w / 2, t_w, kLargeY);
        case 6: return H(h, b_fo / 2, t_fo, kDown);
        case 5: return H(h - t_fo, inner, t_fo, kUp);
        case 8: return Tip(From(V(b_fo, h - (t_fo - r_2o) / 2, t_fo, kLargeY), h, -1));
        default: return {};
        }
    }
    if (t == PROFIL_RHS) {
        switch (pos) {
        case 1: return H(0, b_fo / 2, t_fo, kUp);
        case 4: return H(h, b_fo / 2, t_fo, kDown);
        case 2: return V(0, h / 2, t_w, kSmallY);
        case 3: return V(b_fo, h / 2, t_w, kLargeY);
        default: return {};
        }
    }
    if (t == PROFIL_Z) {
        const double web_l = (b_fo - t_w) / 2, web_r = (b_fo + t_w) / 2;
        switch (pos) {
        case 1: return H(0, (b_fo + t_w) / 4, t_fo, kUp);
        case 2: return H(t_fo, r_2o + c_fo / 2, t_fo, kDown);
        case 7: return Tip(From(V(0, (t_fo - r_2o) / 2, t_fo, kSmallY), 0, 1));
        case 3: return From(V(web_l, (t_fo + e_o + h) / 2, t_w, kSmallY), t_fo + e_o, 1);
        case 4: return From(V(web_r, (h - e_o - t_fo) / 2, t_w, kLargeY), 0, 1);
        case 6: return H(h, (3 * b_fo - t_w) / 4, t_fo, kDown);
        case 5: return H(h - t_fo, b_fo - r_2o - c_fo / 2, t_fo, kUp);
        case 8: return Tip(From(V(b_fo, h - (t_fo - r_2o) / 2, t_fo, kLargeY), h, -1));
        default: return {};
        }
    }
    return {};
}

// The order in which the type's table lists its positions.
const int* Table_Order(int type, int* n) {
    static const int kFlat[] = {1, 4, 2, 3};
    static const int kAngle[] = {4, 3, 5, 1, 2, 6};
    static const int kI[] = {1, 2, 3, 9, 10, 4, 5, 8, 6, 7, 11, 12};
    static const int kCU[] = {1, 2, 7, 3, 4, 6, 5, 8};
    static const int kRHS[] = {1, 4, 2, 3};
    static const int kT[] = {1, 2, 3, 6, 7, 4, 5, 8};
    static const int kZ[] = {1, 2, 7, 3, 4, 6, 5, 8};
    static const int kRound[] = {1};
    const int*       order = nullptr;
    switch (type) {
    case PROFIL_FLAT: order = kFlat, *n = 4; break;
    case PROFIL_ROUND:
    case PROFIL_TUBE: order = kRound, *n = 1; break;
    case PROFIL_ANGLE: order = kAngle, *n = 6; break;
    case PROFIL_C:
    case PROFIL_U: order = kCU, *n = 8; break;
    case PROFIL_RHS: order = kRHS, *n = 4; break;
    case PROFIL_T:
    case PROFIL_HALF_I: order = kT, *n = 8; break;
    case PROFIL_Z: order = kZ, *n = 8; break;
    default:
        if (Is_I_Family(type))
            order = kI, *n = 12;
        else
            *n = 0;
        break;
    }
    return order;
}

// Positions whose limits are checked with an all-round weld.
bool All_Round_Checked(int type, int pos) {
    auto in = [pos](std::initializer_list<int> l) {
        return std::find(l.begin(), l.end(), pos) != l.end();
    };
    switch (type) {
    case PROFIL_FLAT:
    case PROFIL_RHS: return pos == 1;
    case PROFIL_ANGLE: return in({4, 1});
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return in({1, 3, 4, 6});
    case PROFIL_T:
    case PROFIL_HALF_I: return in({1, 4});
    case PROFIL_ROUND:
    case PROFIL_TUBE: return true;
    default: return Is_I_Family(type) && in({1, 4, 8});
    }
}

// Effective welds of a type that make the welds a closed ring.
int Full_Count(int type) {
    switch (type) {
    case PROFIL_FLAT:
    case PROFIL_ANGLE:
    case PROFIL_RHS: return 4;
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return 6;
    case PROFIL_T:
    case PROFIL_HALF_I: return 5;
    default: return Is_I_Family(type) ? 8 : 0;
    }
}

// The slot of a type's position (the canonical binding of the positions).
int Slot_Of_Position(const Profil& p, int pos) {
    double l[kWeld_Group_Slots];
    int    number[kWeld_Group_Slots];
    if (Weld_Positions_Of_Profil(&p, l, number) <= 0) return -1;
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (number[i] == pos) return i;
    return -1;
}

// The constructive-limit switches of the type: one-sided, hollow section.
void Limit_Switches(int type, int* one_sided, int* hollow) {
    *one_sided = 1;
    *hollow = 0;
    if (type == PROFIL_RHS || type == PROFIL_TUBE) {
        *one_sided = 0;
        *hollow = 1;
    } else if (type == PROFIL_ROUND) {
        *one_sided = 0;
    }
}

// The label block of the limits chapter: the label on the line of the first
// result line, the results indented by 1.3 cm.
struct Label_Block {
    Weld_Group_Work& w;
    bool             open = false;
    Label_Block(Weld_Group_Work& work, bool chapter, const char* label) : w(work) {
        if (!chapter || !w.f) return;
        Weld_Group_Close(w);
        Weld_Layout(w.f, WELD_STORE_Y, 1, 0);
        Weld_Printf(w.f, "%s%s\n", Line_Prefix, label);
        Weld_Group_Close(w);
        Weld_Layout(w.f, WELD_RESTORE_Y, 1, 0);
        Weld_Shift_Indent(1.3);
        open = true;
    }
    ~Label_Block() {
        if (open) Weld_Shift_Indent(-1.3);
    }
    Label_Block(const Label_Block&) = delete;
    Label_Block& operator=(const Label_Block&) = delete;
};

void Set_Points(const Weld_Group_Work& w, const Place& pl, Weld_Group_Line& L) {
    double a0 = 0, a1 = 0;
    if (pl.centred) {
        a0 = pl.centre - L.l / 2;
        a1 = pl.centre + L.l / 2;
    } else {
        a0 = pl.start;
        a1 = pl.start + pl.dir * L.l;
    }
    for (auto& pt : L.points) pt = Weld_Group_Point{};
    if (pl.horizontal) {
        L.points[0] = {-(w.y_S + a0), pl.fixed};
        L.points[1] = {-(w.y_S + a1), pl.fixed};
        L.y = -(w.y_S + pl.centre);
        L.z = pl.fixed - w.z_S;
    } else {
        L.points[0] = {-(w.y_S + pl.fixed), a0};
        L.points[1] = {-(w.y_S + pl.fixed), a1};
        L.y = -(w.y_S + pl.fixed);
        L.z = pl.centre - w.z_S;
    }
}

// The circle of a round bar or tube: l = 2 pi r, I_own = pi a r³, centre 0.
void Circle(Weld_Group_Work& w, Weld_Group_Line& L) {
    const double r = w.h / 2;
    L.circle = 1;
    L.l = 2 * kPi * r;
    L.A = L.a * L.l;
    L.I_y_own = L.I_z_own = kPi * L.a * r * r * r;
    L.y = L.z = 0;
}

} // namespace

int Weld_Group_Build_Section(Weld_Group_Work& w) {
    Weld_Group&   r = *w.rec;
    const Profil& p = r.profil;
    const bool    chapter = Weld_Group_Limits_Chapter(w);
    const bool    through = r.kind == WELD_BUTT && r.full_penetration;
    int           one_sided = 0, hollow = 0;
    Limit_Switches(w.type, &one_sided, &hollow);
    double face[kWeld_Group_Slots];
    int    canonical[kWeld_Group_Slots];
    Weld_Positions_Of_Profil(&p, face, canonical);
    if (r.all_round && w.type == PROFIL_RHS) {
        face[0] = face[3] = p.b_fo - kPi / 4 * w.e_o;
        face[1] = face[2] = p.h - kPi / 4 * w.e_o;
    }
    const bool split_o = r.number[kWeld_Slot_Top_Half] != 0,
               split_u = Is_I_Family(w.type) && r.number[kWeld_Slot_Bottom_Half] != 0;

    int        n_order = 0;
    const int* order = Table_Order(w.type, &n_order);
    // The slots in the table's order, each second half after its base.
    int walk[kWeld_Group_Slots], n_walk = 0;
    for (int k = 0; k < n_order; ++k) {
        const int slot = Slot_Of_Position(p, order[k]);
        if (slot < 0) continue;
        walk[n_walk++] = slot;
        if (slot == kWeld_Slot_Top_Outer && split_o) walk[n_walk++] = kWeld_Slot_Top_Half;
        if (slot == kWeld_Slot_Bottom_Outer && split_u) walk[n_walk++] = kWeld_Slot_Bottom_Half;
    }

    for (int k = 0; k < n_walk; ++k) {
        const int        i = walk[k];
        Weld_Group_Line& L = w.line[i];
        L = Weld_Group_Line{};
        if (r.number[i] == 0) continue;
        const int pos = i == kWeld_Slot_Top_Half      ? 1
                        : i == kWeld_Slot_Bottom_Half ? 8
                                                      : canonical[i];
        int       half = 0;
        if (i == kWeld_Slot_Top_Half || i == kWeld_Slot_Bottom_Half)
            half = 1;
        else if ((i == kWeld_Slot_Top_Outer && split_o) ||
                 (i == kWeld_Slot_Bottom_Outer && split_u))
            half = -1;

        // The throat: all round, the flat bar takes slot 0's for all faces, the
        // hollow section slot 0's for top and bottom and slot 1's for its sides.
        double a = r.a[i];
        if (r.all_round && w.type == PROFIL_FLAT) a = r.a[0];
        if (r.all_round && w.type == PROFIL_RHS) a = (pos == 1 || pos == 4) ? r.a[0] : r.a[1];

        Place pl;
        if (w.round) {
            pl.ok = true;
            pl.t2 = w.type == PROFIL_ROUND ? Weld_Plate_T(r.plate) : p.t_w;
        } else {
            pl = Place_Of(w, pos, half);
        }
        if (!pl.ok) continue;
        // A fully penetrated butt weld has the plate's thickness as throat.
        const bool present = through ? (r.all_round || a > 0.1) : a > 0.1;
        if (!present) continue;
        if (through) a = pl.t2;
        if (pl.tip && r.neglect_short) continue;
        if (w.type == PROFIL_FLAT && r.neglect_short) {
            const double t = p.t_w;
            if ((pos == 1 || pos == 4) && t < p.h - 0.001) continue;
            if ((pos == 2 || pos == 3) && p.h - 0.001 < t) continue;
        }

        L.number = r.number[i];
        L.shown = L.number > kWeld_Split_Offset ? L.number - kWeld_Split_Offset : L.number;
        L.position = pos;
        L.horizontal = pl.horizontal ? 1 : 0;
        L.tip = pl.tip ? 1 : 0;
        L.half = half != 0 ? 1 : 0;
        L.full_pen = r.full_pen_at[i] ? 1 : 0;
        L.t2 = pl.t2;
        L.a = a;
        L.n_y = pl.n_y;
        L.n_z = pl.n_z;

        Weld_Geometry g;
        Init_Weld_Geometry(&g);
        g.kind = r.kind;
        g.full_penetration = r.full_penetration;
        g.theta = r.theta;
        g.no_crater_deduction = r.crater_deduction ? 0 : 1;
        g.a = a;

        const bool mirrored = w.symmetric && (pos == 3 || pos == 5 || pos == 7);
        FILE*      out = mirrored ? nullptr : w.f;
        // Only a weld that prints its lines needs its label.
        char label[40] = "";
        if (out) Weld_Group_Label(w, i, label, sizeof label);
        L.limits =
            !r.no_throat_check && !pl.tip && (!r.all_round || All_Round_Checked(w.type, pos));
        const bool  length_check = !r.all_round && !pl.tip && !w.round && !r.no_length_check;
        Label_Block block(w, chapter && out && (L.limits || length_check), label);
        const char* inline_label = block.open ? "" : label;

        if (L.limits &&
            Weld_Check_Constructive_Limits(&g, Weld_Plate_T(r.plate), L.t2, one_sided, hollow, out,
                                           0, inline_label, w.print_limits)) {
            // the weld is dropped; the others are still designed (a dropped
            // circle leaves a group without weld, which ends the design)
            if (!w.round) w.fail = 1;
            w.limits_failed = 1;
            L.l = 0;
            continue;
        }

        if (w.round) {
            Circle(w, L);
            continue;
        }

        // Length.
        const int split_from =
            i == kWeld_Slot_Top_Half ? kWeld_Slot_Top_Outer : kWeld_Slot_Bottom_Outer;
        const double full = half ? face[half > 0 ? split_from : i] / 2 : face[i];
        double       l = 0;
        if (r.all_round) {
            l = full;
        } else if (pl.tip) {
            l = r.l[i];
        } else {
            l = r.l[i] > 0.1 ? r.l[i] : full;
            if (r.kind == WELD_FILLET && r.crater_deduction) l -= (half ? 1 : 2) * a;
            if (length_check && Weld_Check_Effective_Length(r.kind, r.full_penetration, a, l, out,
                                                            inline_label, w.print_limits))
                l = 0;
        }
        if (!(l > 0.001)) {
            L.l = 0;
            continue;
        }
        L.l = l;

        // Mid-plane placing of the I family.
        const bool mid = (w.line_mode && through) || L.full_pen;
        if (mid && Is_I_Family(w.type)) {
            if (pos == 1) pl.fixed = p.t_fo / 2;
            if (pos == 8) pl.fixed = p.h - p.t_fu / 2;
            if (pos == 4) pl.fixed = (std::max(p.b_fo, p.b_fu)) / 2;
        }
        Set_Points(w, pl, L);
        L.A = a * l;
        const double own_long = a * l * l * l / 12, own_across = l * a * a * a / 12;
        if (L.horizontal) {
            L.I_z_own = own_long;
            L.I_y_own = w.line_mode ? own_across : 0;
        } else {
            L.I_y_own = own_long;
            L.I_z_own = w.line_mode ? own_across : 0;
        }
    }

    // Section values about the profile's centroid.
    w.sum_A = w.A_wy = w.A_wz = w.S_y = w.S_z = w.I_y = w.I_z = w.I_yz = w.sum_l = 0;
    w.a_min = 0;
    w.effective = 0;
    bool first = true;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        const Weld_Group_Line& L = w.line[i];
        if (L.number == 0 || !(L.l > 0.001)) continue;
        w.sum_A += L.A;
        if (L.circle) {
            w.A_wy += L.A / 2;
            w.A_wz += L.A / 2;
        } else if (!L.tip) {
            // The tip faces carry no shear of the conventional split: they
            // are no part of the shear areas.
            if (L.horizontal)
                w.A_wy += L.A;
            else
                w.A_wz += L.A;
        }
        w.S_y += L.A * L.z;
        w.S_z += L.A * L.y;
        w.I_y += L.A * L.z * L.z + L.I_y_own;
        w.I_z += L.A * L.y * L.y + L.I_z_own;
        w.I_yz += L.A * L.y * L.z + L.I_yz_own;
        w.sum_l += L.l;
        if (first || L.a < w.a_min) w.a_min = L.a;
        first = false;
        if (!L.tip && L.number <= 12) ++w.effective;
    }
    if (w.sum_A > 0.001) {
        w.z_w = w.S_y / w.sum_A;
        w.y_w = w.S_z / w.sum_A;
        w.I_y -= w.z_w * w.z_w * w.sum_A;
        w.I_z -= w.y_w * w.y_w * w.sum_A;
        w.I_yz -= w.z_w * w.y_w * w.sum_A;
    } else {
        w.z_w = w.y_w = 0;
        w.sum_l = 0;
    }

    // Torsion modulus.
    w.W_wt = 0;
    if (w.type == PROFIL_RHS) {
        const int    s3 = Slot_Of_Position(p, 3);
        const double a3 =
            r.all_round ? r.a[1] : (s3 >= 0 && w.line[s3].number != 0 ? w.line[s3].a : 0);
        w.W_wt = 2 * p.b_fo * p.h * a3;
    } else if (w.round) {
        const Weld_Group_Line& L = w.line[kWeld_Slot_Circle];
        if (L.number != 0 && L.l > 0.001) w.W_wt = 2 * kPi * (w.h / 2) * (w.h / 2) * L.a;
    }
    // A closed ring round the whole profile (Bredt): only when every face of
    // the ring carries an effective weld. An all-round weld whose faces were
    // left out (the short faces of a flat bar) or refused is no closed ring.
    if (w.W_wt < 0.001 && Full_Count(w.type) > 0 && w.effective == Full_Count(w.type))
        w.W_wt = 2 * p.A * w.a_min;

    if (w.sum_A < 0.001 && w.A_wy < 0.001 && w.A_wz < 0.001 && w.I_y < 0.001 && w.I_z < 0.001 &&
        w.W_wt < 0.001)
        return 1;

    // Point clean-up: points beyond the profile's height are dropped or
    // moved onto its faces.
    if (!w.limits_failed) {
        for (auto& L : w.line) {
            if (L.number == 0 || L.circle) continue;
            for (auto& pt : L.points) {
                if (pt.z_p < -0.1)
                    pt.z_p = -1;
                else if (pt.z_p < 0 && pt.z_p >= -0.1)
                    pt.z_p = 0;
                else if (pt.z_p > w.h + 0.1)
                    pt.z_p = -1;
                else if (pt.z_p > w.h)
                    pt.z_p = w.h;
            }
        }
    }
    return 0;
}

struct Weld_Group_Section_Store::Kept {
    bool            held = false;
    std::string     key;        // Section_Key of the group it was built for
    int             result = 0; // what the build returned
    Weld_Group_Work built;      // the work after the build
};

Weld_Group_Section_Store::Weld_Group_Section_Store() : kept_(std::make_unique<Kept>()) {}
Weld_Group_Section_Store::~Weld_Group_Section_Store() = default;

namespace {

template <class T> void Add(std::string& key, const T& v) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    key.append(bytes, sizeof v);
}

// Everything Weld_Group_Build_Section reads of a design that prints nothing:
// the group's welds, switches, plate and profile, what the design's start
// took from the profile, and the code edition of the limits. (The half
// model, which follows the forces, only decides what is printed.)
std::string Section_Key(const Weld_Group_Work& w) {
    const Weld_Group& r = *w.rec;
    std::string       key;
    key.reserve(1024);
    for (int v : {r.kind, r.full_penetration, r.crater_deduction, r.neglect_short, r.all_round,
                  r.no_length_check, r.no_throat_check, r.mode, w.type, w.round, w.line_mode,
                  Code_Edition_Flag})
        Add(key, v);
    for (double v : {r.theta, r.plate.t, w.h, w.y_S, w.z_S, w.e_o, w.e_u, w.r_2o, w.r_2u})
        Add(key, v);
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        Add(key, r.a[i]);
        Add(key, r.l[i]);
        Add(key, r.number[i]);
        Add(key, r.full_pen_at[i]);
    }
    Profil_Append_Shape_Key(r.profil, &key);
    return key;
}

// The build's part of the work: the lines, the section values and the marks
// of refused welds. (A field the build fills goes here too.)
void Take_Section(Weld_Group_Work& to, const Weld_Group_Work& from) {
    std::copy(std::begin(from.line), std::end(from.line), std::begin(to.line));
    to.sum_A = from.sum_A;
    to.A_wy = from.A_wy;
    to.A_wz = from.A_wz;
    to.S_y = from.S_y;
    to.S_z = from.S_z;
    to.I_y = from.I_y;
    to.I_z = from.I_z;
    to.I_yz = from.I_yz;
    to.sum_l = from.sum_l;
    to.a_min = from.a_min;
    to.W_wt = from.W_wt;
    to.y_w = from.y_w;
    to.z_w = from.z_w;
    to.effective = from.effective;
    to.limits_failed = from.limits_failed;
    to.fail = to.fail || from.fail ? 1 : 0;
}

} // namespace

int Weld_Group_Build_Section(Weld_Group_Work& w, Weld_Group_Section_Store* store) {
    if (!store || w.f) return Weld_Group_Build_Section(w);
    Weld_Group_Section_Store::Kept& kept = store->kept();
    std::string                     key = Section_Key(w);
    if (kept.held && key == kept.key) {
        Take_Section(w, kept.built);
        return kept.result;
    }
    kept.held = false;
    const int result = Weld_Group_Build_Section(w);
    kept.built = w;
    kept.result = result;
    kept.key = std::move(key);
    kept.held = true;
    return result;
}
