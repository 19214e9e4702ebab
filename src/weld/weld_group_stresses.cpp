// The internal forces of the load combination distributed over the lines of
// the line cross-section, checked for equilibrium and turned into the weld
// stresses sigma_w,x, tau_w,y and tau_w,z at the end points of every line,
// with the share of compression carried by contact and the torsion stress.

#include <algorithm>
#include <cmath>

#include "printout/markup.h"
#include "weld/weld_group_work.h"
#include "weld/weld_printout.h"

namespace {

// Splits 0 and 2 (s = 1) and the stiffness split (s = 0): the line's
// second moments with s times its Steiner part about the line section's centroid.
struct Line_I {
    double I_y, I_z, I_yz;
};

Line_I Line_Moments(const Weld_Group_Work& w, const Weld_Group_Line& L, double s) {
    const double dz = L.z - w.z_w, dy = L.y - w.y_w;
    return {L.I_y_own + s * L.A * dz * dz, L.I_z_own + s * L.A * dy * dy,
            L.I_yz_own + s * L.A * dz * dy};
}

bool Line_Active(const Weld_Group_Line& L) {
    return L.number != 0 && L.l > 0.001;
}

// sigma at point k = F/A + (z_p,k - (z_i + z_S)) M_y,i / I_y,own - (y_k - y_i) M_z,i / I_z,own
void Point_Stresses(Weld_Group_Work& w, int slot) {
    const Weld_Group_Line&        L = w.line[slot];
    const Weld_Group_Line_Forces& q = w.force[slot];
    for (int k = 0; k < kWeld_Line_Points; ++k) {
        const Weld_Group_Point& pt = L.points[k];
        if (!Weld_Point_Used(pt)) continue;
        Weld_Group_Point_Stress& s = w.stress[slot][k];
        if (!(L.A > 0.001)) {
            s = Weld_Group_Point_Stress{};
            continue;
        }
        double sigma = q.F / L.A;
        if (L.I_y_own > 0.001) sigma += (pt.z_p - (L.z + w.z_S)) * q.M_y / L.I_y_own;
        if (L.I_z_own > 0.001) sigma -= (pt.y - L.y) * q.M_z / L.I_z_own;
        s.sigma = sigma;
        s.tau_y = s.tau_y_V = q.V_y / L.A;
        s.tau_z = s.tau_z_V = q.V_z / L.A;
    }
}

// Step 3: the distribution over the lines (all types but the round ones).
// 1 when the forces do not add up to the applied ones.
int Distribute(Weld_Group_Work& w, bool* shear_failed) {
    const Weld_Group& r = *w.rec;
    const int         split = r.shear_split;
    // The conventional split leaves the shear forces to step 4.
    const double Vy = split == WELD_SPLIT_CONVENTIONAL ? 0.0 : w.Vy;
    const double Vz = split == WELD_SPLIT_CONVENTIONAL ? 0.0 : w.Vz;
    const double s = split == WELD_SPLIT_STIFFNESS ? 0.0 : 1.0;

    double sum_Iy = 0, sum_Iz = 0, sum_Iyz = 0;
    for (const Weld_Group_Line& L : w.line) {
        if (!Line_Active(L)) continue;
        const Line_I I = Line_Moments(w, L, s);
        sum_Iy += I.I_y;
        sum_Iz += I.I_z;
        sum_Iyz += I.I_yz;
    }
    const double I_y = w.I_y, I_z = w.I_z, I_yz = w.I_yz;
    const double det = I_y * I_z - I_yz * I_yz;
    const double D = sum_Iz * sum_Iy - sum_Iyz * sum_Iyz;
    const bool   bending = std::fabs(det) > 0.001;

    double sum_F = 0, sum_My = 0, sum_Mz = 0, sum_Vy = 0, sum_Vz = 0;
    for (int k = 0; k < w.order_count; ++k) {
        const int              i = w.order[k];
        const Weld_Group_Line& L = w.line[i];
        if (!Line_Active(L)) continue;
        if (!bending && split != WELD_SPLIT_STIFFNESS) continue;
        Weld_Group_Line_Forces& q = w.force[i];
        q = Weld_Group_Line_Forces{};
        const double dz = L.z - w.z_w, dy = w.y_w - L.y;
        const double Iy0 = L.I_y_own, Iz0 = L.I_z_own, Iyz0 = L.I_yz_own;
        if (bending) {
            // F_i = A_i (1e6 (M_y (dz I_z + dy I_yz) + M_z (dz I_yz + dy I_y)) / det
            //            + 1000 N / sum A)
            q.F =
                L.A * (1e6 * (w.My * (dz * I_z + dy * I_yz) + w.Mz * (dz * I_yz + dy * I_y)) / det +
                       1000.0 * w.N / w.sum_A);
            q.M_y =
                1e6 / det * ((I_yz * Iy0 - Iyz0 * I_y) * w.Mz + (I_z * Iy0 - I_yz * Iyz0) * w.My);
            q.M_z =
                1e6 / det * ((I_yz * Iz0 - Iyz0 * I_z) * w.My + (I_y * Iz0 - I_yz * Iyz0) * w.Mz);
        }
        if (split != WELD_SPLIT_STIFFNESS) {
            if (bending) {
                const double c = L.A * 1000.0 / det *
                                 ((dz * I_z + dy * I_yz) * Vz - (dz * I_yz + dy * I_y) * Vy);
                q.V_y = 1000.0 / det *
                            (Vy * (I_y * Iz0 - I_yz * Iyz0) + Vz * (I_z * Iyz0 - I_yz * Iz0)) +
                        c * (L.y - w.y_w);
                q.V_z = 1000.0 / det *
                            (Vy * (I_y * Iyz0 - I_yz * Iy0) + Vz * (I_z * Iy0 - I_yz * Iyz0)) +
                        c * dz;
            }
        } else {
            const Line_I Ii = Line_Moments(w, L, 0.0);
            if (std::fabs(D) > 0.001) {
                q.V_y = 1000.0 / D *
                        ((Ii.I_yz * sum_Iz - sum_Iyz * Ii.I_z) * Vz +
                         (sum_Iy * Ii.I_z - Ii.I_yz * sum_Iyz) * Vy);
                q.V_z = 1000.0 / D *
                        ((Ii.I_yz * sum_Iy - sum_Iyz * Ii.I_y) * Vy +
                         (sum_Iz * Ii.I_y - Ii.I_yz * sum_Iyz) * Vz);
            } else {
                const double m = std::max(sum_Iy, sum_Iz);
                if (m > 0.001) {
                    const double g_z = Ii.I_z / m, g_y = Ii.I_y / m;
                    if (g_z > 0.001) {
                        q.V_y = g_z * 1000.0 * Vy;
                        q.V_z = (g_y > 0.001 ? g_y : g_z) * 1000.0 * Vz;
                    } else if (g_y > 0.001) {
                        q.V_y = g_y * 1000.0 * Vy;
                        q.V_z = g_y * 1000.0 * Vz;
                    }
                }
            }
        }
        sum_F += q.F;
        sum_My += dz * q.F + q.M_y;
        sum_Mz += dy * q.F + q.M_z;
        sum_Vy += q.V_y;
        sum_Vz += q.V_z;
        Point_Stresses(w, i);
    }

    const bool nm_failed = std::fabs(sum_My * 1e-6 - w.My) > 0.001 ||
                           std::fabs(sum_F * 0.001 - w.N) > 0.001 ||
                           std::fabs(sum_Mz * 1e-6 - w.Mz) > 0.001;
    *shear_failed = split != WELD_SPLIT_CONVENTIONAL && (std::fabs(sum_Vy * 0.001 - Vy) > 0.001 ||
                                                         std::fabs(sum_Vz * 0.001 - Vz) > 0.001);
    return nm_failed ? 1 : 0;
}

// The end of a design whose forces the line section cannot carry.
int Not_Carried(Weld_Group_Work& w) {
    w.rec->U_max = -1;
    if (w.f) Weld_Add_Space(0.3);
    return 1;
}

// Step 5: the circle of the round types under the section formula.
void Round_Stresses(Weld_Group_Work& w) {
    Weld_Group_Line& L = w.line[kWeld_Slot_Circle];
    if (!Line_Active(L)) return;
    Weld_Group_Round_Points(w);
    for (int k = 0; k < kWeld_Line_Points; ++k) {
        const Weld_Group_Point& pt = L.points[k];
        if (!Weld_Point_Used(pt)) continue;
        Weld_Group_Point_Stress& s = w.stress[kWeld_Slot_Circle][k];
        double                   sigma = w.sum_A > 0.001 ? 1000.0 * w.N / w.sum_A : 0.0;
        if (std::fabs(w.M_wy) > 0.001 && w.I_y > 0.001)
            sigma += (pt.z_p - (w.z_w + w.z_S)) * 1e6 * w.M_wy / w.I_y;
        if (std::fabs(w.M_wz) > 0.001 && w.I_z > 0.001)
            sigma -= (pt.y - w.y_w) * 1e6 * w.M_wz / w.I_z;
        s.sigma = sigma;
        // tau_w,t = 2 ((z_S - z_p) 1000 V_y / A_w,y + 1000 V_z / A_w,z y) / h
        double t = 0;
        if (w.A_wy > 0.001) t += (w.z_S - pt.z_p) * 1000.0 * w.Vy / w.A_wy;
        if (w.A_wz > 0.001) t += 1000.0 * w.Vz / w.A_wz * pt.y;
        s.tau_t = s.tau_t_V = w.h > 0.001 ? 2 * t / w.h : 0.0;
    }
}

// Step 7: tau_w,T into the stresses along the weld ring.
void Torsion_At_Points(Weld_Group_Work& w) {
    if (!(std::fabs(w.tau_T) > 0)) return;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        const Weld_Group_Line& L = w.line[i];
        if (!Line_Active(L)) continue;
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            if (!Weld_Point_Used(L.points[k])) continue;
            Weld_Group_Point_Stress& s = w.stress[i][k];
            if (L.circle) {
                s.tau_T = w.tau_T;
                s.tau_t += w.tau_T;
                continue;
            }
            // The shear flow runs along (-n_z, n_y): the face's outward
            // normal turned a quarter round the ring. A line without a face
            // direction takes the unfavourable sense (|tau_par| grows).
            double&      par = L.horizontal ? s.tau_y : s.tau_z;
            const double sense = L.horizontal ? -L.n_z : L.n_y;
            double       t = sense * w.tau_T;
            if (!(std::fabs(sense) > 0)) t = par < 0 ? -std::fabs(w.tau_T) : std::fabs(w.tau_T);
            s.tau_T = t;
            par += t;
        }
    }
}

} // namespace

void Weld_Group_Round_Points(Weld_Group_Work& w) {
    Weld_Group_Line& L = w.line[kWeld_Slot_Circle];
    if (!w.round || !Line_Active(L)) return;
    const double r = w.h / 2;
    // M_w,y = M_y - N z_w, M_w,z = M_z - N y_w (kNm, z_w and y_w in mm)
    w.M_wy = w.My - (std::fabs(w.z_w) > 0.001 ? w.N * w.z_w / 1000.0 : 0.0);
    w.M_wz = w.Mz - (std::fabs(w.y_w) > 0.001 ? w.N * w.y_w / 1000.0 : 0.0);
    const double M = std::hypot(w.M_wy, w.M_wz), V = std::hypot(w.Vy, w.Vz);
    for (auto& pt : L.points) pt = Weld_Group_Point{};
    if (M > 0.001) {
        L.points[0] = {-r * w.M_wz / M, w.z_S + r * w.M_wy / M};
        L.points[1] = {r * w.M_wz / M, w.z_S - r * w.M_wy / M};
    }
    if (V > 0.001) {
        L.points[2] = {r * w.Vz / V, w.z_S - r * w.Vy / V};
        L.points[3] = {-r * w.Vz / V, w.z_S + r * w.Vy / V};
    }
    if (!(M > 0.001) && !(V > 0.001))
        for (int k = 0; k < 4; ++k) L.points[k] = {0, w.z_S};
}

bool Weld_Group_Point_Loaded(const Weld_Group_Point_Stress& s) {
    return std::fabs(s.sigma) > 0.001 || std::fabs(s.tau_y) > 0.001 || std::fabs(s.tau_z) > 0.001 ||
           std::fabs(s.tau_t) > 0.001;
}

void Weld_Group_Torsion(Weld_Group_Work& w) {
    w.tau_T = 0;
    w.torsion_uncarried = 0;
    if (std::fabs(w.Mx) < 0.001) {
        w.Mx = 0;
        w.W_wt = 0;
        return;
    }
    if (w.W_wt < 0.001) {
        // The line section has no torsion modulus: the torsion moment cannot
        // be carried, and the welds cannot be verified without it.
        w.torsion_uncarried = 1;
        w.W_wt = 0;
        return;
    }
    w.tau_T = w.Mx * 1e6 / w.W_wt;
}

int Weld_Group_Stresses(Weld_Group_Work& w) {
    Weld_Group& r = *w.rec;
    for (auto& q : w.force) q = Weld_Group_Line_Forces{};
    for (auto& row : w.stress)
        for (auto& s : row) s = Weld_Group_Point_Stress{};
    FILE* f = w.f;

    if (w.torsion_uncarried) {
        Weld_Printf(f,
                    "%sDas Torsionsmoment kann von dem Linienquerschnitt nicht aufgenommen werden, "
                    "%s\n",
                    Line_Prefix, Markup_Not_OK());
        return Not_Carried(w);
    }

    if (!w.round) {
        const int  split = r.shear_split;
        const bool any = std::fabs(w.N) > 0.001 || std::fabs(w.My) > 0.001 ||
                         std::fabs(w.Mz) > 0.001 ||
                         (split != WELD_SPLIT_CONVENTIONAL &&
                          (std::fabs(w.Vy) > 0.001 || std::fabs(w.Vz) > 0.001));
        bool nm_failed = false, shear_failed = false;
        if (any) {
            w.distributed = 1;
            nm_failed = Distribute(w, &shear_failed) != 0;
        }
        const bool printed = Weld_Group_Print_Distribution(w);
        if (nm_failed || shear_failed) {
            if (nm_failed)
                Weld_Printf(f, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n",
                            Line_Prefix, Markup_Not_OK());
            if (shear_failed)
                Weld_Printf(f, "%sQuerkräfte können nicht aufgenommen werden, %s\n", Line_Prefix,
                            Markup_Not_OK());
            Weld_Group_End_Distribution(w, printed);
            return Not_Carried(w);
        }
        if (split == WELD_SPLIT_CONVENTIONAL) Weld_Group_Print_Conventional(w);
        if (split == WELD_SPLIT_CONVENTIONAL) {
            // Step 4: V_y by the lines parallel to y, V_z by those parallel to z.
            if (std::fabs(w.Vy) > 0.001 && w.A_wy < 0.001) {
                Weld_Printf(f,
                            "%sQuerkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann "
                            "nicht aufgenommen werden, %s\n",
                            Line_Prefix, Markup_Not_OK());
                Weld_Group_End_Distribution(w, printed);
                return Not_Carried(w);
            }
            if (std::fabs(w.Vz) > 0.001 && w.A_wz < 0.001) {
                Weld_Printf(f,
                            "%sQuerkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann "
                            "nicht aufgenommen werden, %s\n",
                            Line_Prefix, Markup_Not_OK());
                Weld_Group_End_Distribution(w, printed);
                return Not_Carried(w);
            }
            const double t_y = w.A_wy > 0.001 ? 1000.0 * w.Vy / w.A_wy : 0.0;
            const double t_z = w.A_wz > 0.001 ? 1000.0 * w.Vz / w.A_wz : 0.0;
            for (int i = 0; i < kWeld_Group_Slots; ++i) {
                const Weld_Group_Line& L = w.line[i];
                if (!Line_Active(L) || L.tip) continue;
                for (int k = 0; k < kWeld_Line_Points; ++k) {
                    if (!Weld_Point_Used(L.points[k])) continue;
                    Weld_Group_Point_Stress& s = w.stress[i][k];
                    s.tau_y = s.tau_y_V = L.horizontal ? t_y : 0.0;
                    s.tau_z = s.tau_z_V = L.horizontal ? 0.0 : t_z;
                }
            }
        }
        Weld_Group_End_Distribution(w, printed);
    } else {
        Round_Stresses(w);
    }

    // Step 6: contact carries a share of the compression (at most 0.75).
    if (r.contact_share > 0.75) r.contact_share = 0.75;
    const double c = r.contact_share;
    if (c > 0.001) {
        for (int i = 0; i < kWeld_Group_Slots; ++i) {
            if (!Line_Active(w.line[i])) continue;
            for (int k = 0; k < kWeld_Line_Points; ++k) {
                Weld_Group_Point_Stress& s = w.stress[i][k];
                if (!Weld_Point_Used(w.line[i].points[k]) || !(s.sigma < -0.001)) continue;
                s.sigma *= 1 - c;
                s.contact = 1;
            }
        }
    }

    Torsion_At_Points(w);

    // Step 8: the extreme stresses for the printout (no point: 0).
    double s_max = -1e4, s_min = 1e4, ty = 0, tz = 0, tt = 0;
    bool   any_point = false;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        if (!Line_Active(w.line[i])) continue;
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            const Weld_Group_Point_Stress& s = w.stress[i][k];
            if (!Weld_Point_Used(w.line[i].points[k]) || !Weld_Group_Point_Loaded(s)) continue;
            any_point = true;
            s_max = std::max(s_max, s.sigma);
            s_min = std::min(s_min, s.sigma);
            if (std::fabs(s.tau_y) > std::fabs(ty)) ty = s.tau_y;
            if (std::fabs(s.tau_z) > std::fabs(tz)) tz = s.tau_z;
            if (std::fabs(s.tau_t) > std::fabs(tt)) tt = s.tau_t;
        }
    }
    w.sigma_max = any_point && s_max > -1e4 ? s_max : 0.0;
    w.sigma_min = any_point && s_min < 1e4 ? s_min : 0.0;
    w.tau_y_ext = ty;
    w.tau_z_ext = tz;
    w.tau_t_ext = tt;
    return 0;
}
