#include "weld/weld_group_input.h"

#include <initializer_list>

#include "weld/weld_seam.h"

namespace {

bool In(int slot, std::initializer_list<int> slots) {
    for (int s : slots)
        if (s == slot) return true;
    return false;
}

// The all-round throat of a slot by the face it lies on.
double All_Round_Throat(const Weld_Group_Connection& c, int type, int slot) {
    if (Is_I_Family(type)) {
        if (In(slot, {0, 1, 5, 8, 10})) return c.a_top;
        if (In(slot, {3, 4, 7, 9, 11})) return c.a_bottom;
        return c.a_web;
    }
    switch (type) {
    case PROFIL_T:
    case PROFIL_HALF_I: return In(slot, {0, 1, 5, 8, 10}) ? c.a_top : c.a_web;
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return c.flange_throat_cuz && In(slot, {0, 1, 3, 4, 8, 9}) ? c.a_top : c.a_web;
    case PROFIL_RHS: return In(slot, {0, 3}) ? c.a_top : c.a_web;
    default: return c.a_web;
    }
}

} // namespace

int Fill_Weld_Group(const Weld_Group_Connection* c, Weld_Group* rec, int* count) {
    if (!rec) return 1;
    Init_Weld_Group(rec);
    if (!c || !c->profil) return 1;
    rec->gamma_M2 = c->gamma_M2;
    rec->gamma_M0 = c->gamma_M0;
    rec->plate = c->plate;
    rec->kind = c->kind;
    rec->crater_deduction = c->fully_executed ? 0 : 1;
    rec->full_penetration = c->kind == WELD_BUTT && c->welded_through ? 1 : 0;
    rec->neglect_short = c->neglect_short;
    rec->all_round = c->all_round;
    rec->no_length_check = c->no_length_check;
    rec->no_throat_check = c->no_throat_check;
    rec->shear_split = c->shear_split;
    rec->f_u_FM = c->design_code == 0 && c->filler_on ? c->f_u_FM : 0;
    rec->contact_share = c->contact_share;
    rec->method = c->method;
    rec->profil = *c->profil;
    rec->N = c->N;
    rec->My = c->My;
    rec->Mz = c->Mz;
    rec->Vy = c->Vy;
    rec->Vz = c->Vz;
    rec->Mx = c->Mx;

    double    face[kWeld_Group_Slots];
    const int n = Weld_Positions_Of_Profil(&rec->profil, face, rec->number);
    if (count) *count = n;
    const int  type = rec->profil.type;
    const bool through = rec->kind == WELD_BUTT && rec->full_penetration;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        if (rec->number[i] == 0) continue;
        if (rec->all_round) {
            rec->a[i] = through ? 0 : All_Round_Throat(*c, type, i);
            rec->l[i] = 0;
        } else {
            rec->a[i] = c->a[i];
            rec->l[i] = c->l[i];
        }
    }
    if (rec->shear_split == WELD_SPLIT_NM) {
        if (Is_I_Family(type)) {
            Weld_Group_Split_Slot(rec, kWeld_Slot_Top_Outer, kWeld_Slot_Top_Half);
            Weld_Group_Split_Slot(rec, kWeld_Slot_Bottom_Outer, kWeld_Slot_Bottom_Half);
        } else if (type == PROFIL_T || type == PROFIL_HALF_I) {
            Weld_Group_Split_Slot(rec, kWeld_Slot_Top_Outer, kWeld_Slot_Top_Half);
        }
    }
    rec->no_symmetry = 1;
    rec->mode = 1;
    return 0;
}
