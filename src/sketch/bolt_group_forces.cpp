#include "sketch/bolt_group_forces.h"

#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/symbol_font.h"

#include <cmath>
#include <string>

Bolt_Group_Result Bolt_Group_Last{};

void Bolt_Group_Properties(int n, const double* y, const double* z, const double* f, double* y_s,
                           double* z_s, double* area, double* sum_zz, double* sum_yy, double* i_p,
                           int reference_mode, double y_r, double z_r) {
    double a = 0, sy = 0, sz = 0, syy = 0, szz = 0;
    if (n > 0 && y && z) {
        for (int i = 0; i < n; ++i) {
            const double w = f ? f[i] : 1.0;
            a += w, sy += w * y[i], sz += w * z[i];
        }
        if (a > 0.001) sy /= a, sz /= a;
        if (reference_mode == 0) y_r = sy, z_r = sz;
        if (reference_mode == 1) y_r = z_r = 0;
        for (int i = 0; i < n; ++i) {
            const double w = f ? f[i] : 1.0;
            syy += w * (y[i] - y_r) * (y[i] - y_r), szz += w * (z[i] - z_r) * (z[i] - z_r);
        }
    }
    if (y_s) *y_s = sy;
    if (z_s) *z_s = sz;
    if (area) *area = a;
    if (sum_zz) *sum_zz = szz;
    if (sum_yy) *sum_yy = syy;
    if (i_p) *i_p = syy + szz;
}

double Bolt_Group_Forces(int n, const double* y, const double* z, const double* f, double v_y,
                         double v_z, double m_x, double y_p, double z_p, int bolt, int mode,
                         double* t_y, double* t_z, double* unresisted, FILE* file,
                         int print_level) {
    if (t_y && t_z)
        *t_y = *t_z = 0;
    else
        bolt = -1;
    if (unresisted) *unresisted = 0;
    if ((std::fabs(v_y) < 0.001 && std::fabs(v_z) < 0.001 && std::fabs(m_x) < 0.001) || n < 1 ||
        !y || !z)
        return 0;
    Bolt_Group_Result& g = Bolt_Group_Last;
    double             i_p = 0;
    Bolt_Group_Properties(n, y, z, f, &g.y_s, &g.z_s, &g.area, &g.sum_zz, &g.sum_yy, &i_p, 0, 0, 0);
    g.i_used = mode == 1 ? g.sum_yy : mode == 2 ? g.sum_zz : i_p;
    const double I = g.i_used, A = g.area;
    // M' = (z_s - z_P) V_y + (y_P - y_s) V_z + M_x
    const double m = (g.z_s - z_p) * v_y + (y_p - g.y_s) * v_z + m_x;
    const char*  P = Line_Prefix;
    if (file && print_level > 0 && mode <= 0) {
        ZOZ_Para_Printf(file,
                        "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n", P,
                        g.y_s, g.z_s);
        ZOZ_Para_Printf(file,
                        "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares "
                        "Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                        P, WELD_DOT, A, I * 0.01);
        ZOZ_Para_Printf(file,
                        "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf "
                        "kN,  M╬\\x╬r' = %.2lf kNm\n",
                        P, v_y * 0.001, v_z * 0.001, m * 1e-6);
        if (!f)
            ZOZ_Para_Printf(file,
                            "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - "
                            "M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  T╬\\z,i╬r╬r = V╬\\z╬r'/A' + "
                            "M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + "
                            "T╬\\z,i╬r²)╬/1/2╬r\n",
                            P, WELD_DOT, WELD_DOT);
        else
            ZOZ_Para_Printf(file,
                            "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - "
                            "M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  T╬\\z,i╬r╬r = f╬\\vt,i╬r %s "
                            "(V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = "
                            "(T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                            P, WELD_DOT, WELD_DOT, WELD_DOT, WELD_DOT);
    }
    double largest = 0, result = 0, left = 0;
    int    largest_bolt = 0;
    bool   not_taken = false;
    for (int i = 0; i < n; ++i) {
        const double w = f ? f[i] : 1.0;
        const double dy = A > 0.001 ? v_y * w / A : 0, dz = A > 0.001 ? v_z * w / A : 0;
        double       ty = dy, tz = dz;
        if (I > 0.001) {
            if (mode != 1) ty = dy - w * (z[i] - g.z_s) * m / I;
            if (mode != 2) tz = dz + w * (y[i] - g.y_s) * m / I;
        } else if (std::fabs(m) > 0.001) {
            // The group takes no moment about its centroid: all of M' is left.
            not_taken = true;
            if (std::fabs(m) > std::fabs(left)) left = m;
        }
        const double t = std::sqrt(ty * ty + tz * tz);
        if (t > largest || i == 0) largest = t, largest_bolt = i;
        if (i == bolt) {
            *t_y = ty, *t_z = tz;
            result = t;
            if (file) {
                ZOZ_Para_Printf(file, "%s%s %d: ╬ty╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t",
                                P, "Punkt", i + 1, i + 1, y[i] - g.y_s, i + 1, z[i] - g.z_s);
                if (std::fabs(v_y) >= 0.001 && std::fabs(v_z) < 0.001 && std::fabs(m) < 0.001)
                    ZOZ_Para_Printf(file, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", i + 1, i + 1,
                                    t * 0.001);
                else if (std::fabs(v_y) < 0.001 && std::fabs(m) < 0.001)
                    ZOZ_Para_Printf(file, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", i + 1, i + 1,
                                    t * 0.001);
                else
                    ZOZ_Para_Printf(file,
                                    "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = "
                                    "%.2lf kN\n",
                                    i + 1, ty * 0.001, i + 1, tz * 0.001, i + 1, t * 0.001);
            }
            break;
        }
    }
    if (bolt < 0) {
        result = largest;
        if (file) {
            if (largest > 0.001)
                ZOZ_Para_Printf(file,
                                "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei "
                                "%d Schrauben\n",
                                P, largest_bolt + 1, largest * 0.001, n);
            else
                ZOZ_Para_Printf(file, "%sMaximale Beanspruchung nicht ermittelbar %s\n", P,
                                Markup_Alarm());
        }
    }
    if (not_taken) {
        char text[300];
        snprintf(text, sizeof text,
                 "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen "
                 "werden (n╬\\x╬r%sn╬\\z╬r < 2)",
                 left * 1e-6, WELD_DOT);
        Print_Notice(file, text);
    }
    if (unresisted) *unresisted = left;
    return result;
}
