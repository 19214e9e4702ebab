// A stand-in for the profile block of the input file (version 11) while the
// profiles' own block is not in the build: the same text, field by field, so
// that files written with it are files of the real format.
//
//   " %d\n"                                      version 11
//   " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n"
//                                                source, type, h, t_w, b_fo, t_fo,
//                                                b_fu, t_fu, rolled, r_o, a_o, a_u
//   " %s\n"                                      name padded to 39, blanks as '~'
//   material block                               the grade record
//   " %lf %d\n"                                  r_2o, profile-manager flag
//   " %lf %lf %d %d\n"                           b_uo, b_uu, through-welded flags
//   imported part (source 2)                     counts, nodes, lines, 14 values, U
//   " %d"                                        hot-finished flag
//   " %lf %lf\n"                                 r_u, r_2u
#pragma once

#include <cstdio>
#include <cstring>

#include "base/alloc.h"
#include "profiles/profil.h"
#include "shell/input_file.h"
#include "shell/material_data.h"
#include "shell/text_markup.h"

namespace profile_block_stand_in {

inline void To_Material(const Profil_Material& g, Material_Data* m) {
    Material_Init(m);
    m->grade = g.grade;
    memcpy(m->label, g.label, sizeof m->label);
    m->user_values = g.user_values;
    m->f_y_1 = g.f_y_1;
    m->f_u_1 = g.f_u_1;
    m->f_y_2 = g.f_y_2;
    m->f_u_2 = g.f_u_2;
    m->f_y_3 = g.f_y_3;
    m->f_u_3 = g.f_u_3;
    m->E = g.E;
    m->beta_w = g.beta_w;
    m->buckling_class = g.buckling_class;
    m->ref_grade = g.ref_grade;
    m->kind = g.kind;
    m->f_y = g.f_y;
    m->f_u = g.f_u;
    m->G = g.G;
    m->nu = g.nu;
    m->alpha_T = g.alpha_T;
}

inline void From_Material(const Material_Data& m, Profil_Material* g) {
    g->grade = m.grade;
    memcpy(g->label, m.label, sizeof g->label);
    g->user_values = m.user_values;
    g->f_y_1 = m.f_y_1;
    g->f_u_1 = m.f_u_1;
    g->f_y_2 = m.f_y_2;
    g->f_u_2 = m.f_u_2;
    g->f_y_3 = m.f_y_3;
    g->f_u_3 = m.f_u_3;
    g->E = m.E;
    g->beta_w = m.beta_w;
    g->buckling_class = m.buckling_class;
    g->ref_grade = m.ref_grade;
    g->kind = m.kind;
    g->f_y = m.f_y;
    g->f_u = m.f_u;
    g->G = m.G;
    g->nu = m.nu;
    g->alpha_T = m.alpha_T;
}

inline int Write(FILE* f, const Profil* p) {
    if (!f || !p) return 1;
    if (p->source == PROFIL_IMPORTED) return 1; // not needed by the tests
    if (fprintf(f, " %d\n", 11) < 0) return 1;
    if (fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->source, p->type, p->h,
                p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, p->rolled, p->r_o, p->a_o, p->a_u) < 0)
        return 1;
    char name[kProfil_Record_Name_Size];
    memcpy(name, p->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Pad_To_Width(name, kProfil_Record_Name_Size);
    Blank_To_Tilde(name);
    if (fprintf(f, " %s\n", name) < 0) return 1;
    Material_Data m;
    To_Material(p->grade, &m);
    if (Material_Write(f, &m)) return 1;
    if (fprintf(f, " %lf %d\n", p->r_2o, p->manager_present) < 0) return 1;
    if (fprintf(f, " %lf %lf %d %d\n", p->b_uo, p->b_uu, p->welded_through_o, p->welded_through_u) <
        0)
        return 1;
    if (fprintf(f, " %d", p->hot_finished) < 0) return 1;
    if (fprintf(f, " %lf %lf\n", p->r_u, p->r_2u) < 0) return 1;
    return 0;
}

inline int Read(FILE* f, Profil* p) {
    if (!f || !p) return 1;
    Release_Profil(p);
    Init_Profil(p);
    int v = 0;
    if (fscanf(f, "%d", &v) != 1 || !Check_Data_Version(v, 11)) return 1;
    if (fscanf(f, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &p->source, &p->type, &p->h, &p->t_w,
               &p->b_fo, &p->t_fo, &p->b_fu, &p->t_fu, &p->rolled, &p->r_o, &p->a_o, &p->a_u) != 12)
        return 1;
    if (v >= 1) {
        char name[kProfil_Record_Name_Size];
        if (fscanf(f, "%39s", name) != 1) return 1;
        for (int c; (c = fgetc(f)) != EOF && c != ' ' && c != '\n' && c != '\t' && c != '\r';) {
        }
        Tilde_To_Blank(name);
        Pad_To_Width(name, kProfil_Record_Name_Size);
        memcpy(p->name, name, sizeof p->name);
    }
    Material_Data m;
    Material_Init(&m);
    if (Material_Read(f, &m)) return 1;
    From_Material(m, &p->grade);
    if (v >= 3 && fscanf(f, "%lf", &p->r_2o) != 1) return 1;
    if (v >= 4 && fscanf(f, "%d", &p->manager_present) != 1) return 1;
    if (v >= 5 && fscanf(f, "%lf%lf", &p->b_uo, &p->b_uu) != 2) return 1;
    if (v >= 6 && fscanf(f, "%d%d", &p->welded_through_o, &p->welded_through_u) != 2) return 1;
    if (v >= 7 && p->source == PROFIL_IMPORTED) {
        int kind = 0, nodes = 0, lines = 0, o1 = 0, o2 = 0;
        if (fscanf(f, "%d%d%d%d%d", &kind, &nodes, &lines, &o1, &o2) != 5) return 1;
        if (nodes < 0 || lines < 0 || nodes > 10000 || lines > 10000) return 1;
        for (int i = 0; i < nodes; ++i) {
            int    n = 0, poly = 0;
            double y = 0, z = 0, s = 0;
            if (fscanf(f, "%d%d%lf%lf", &n, &poly, &y, &z) != 4) return 1;
            if (v >= 8 && fscanf(f, "%lf", &s) != 1) return 1;
        }
        for (int i = 0; i < lines; ++i) {
            int    n = 0, a = 0, e = 0;
            double d[7] = {};
            if (fscanf(f, "%d%d%d", &n, &a, &e) != 3) return 1;
            if (v >= 8 && fscanf(f, "%lf", &d[6]) != 1) return 1;
            if (fscanf(f, "%lf%lf%lf%lf%lf%lf", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]) != 6)
                return 1;
        }
        for (int i = 0; i < 14; ++i) {
            double x = 0;
            if (fscanf(f, "%lf", &x) != 1) return 1;
        }
        if (v >= 9 && fscanf(f, "%lf", &p->U_imp) != 1) return 1;
    }
    if (v >= 10 && fscanf(f, "%d", &p->hot_finished) != 1) return 1;
    if (v >= 11) {
        if (fscanf(f, "%lf%lf", &p->r_u, &p->r_2u) != 2) return 1;
    } else {
        p->r_u = p->r_o;
        p->r_2u = p->r_2o;
    }
    return 0;
}

// Installs the stand-in as the input file's profile block.
inline void Install() {
    Set_Profil_Block(Write, Read);
}

} // namespace profile_block_stand_in
