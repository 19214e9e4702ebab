/*
 * Prepares weld group records: it blanks them, builds a default group on a library profile, and
 * halves an outer flange weld for the N/M shear split. The default group starts from the blank
 * record, so whatever it does not set keeps the blank values.
 */
#include "weld/weld_group.h"

#include <algorithm>

#include "base/numeric.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"

void Weld_Group_Split_Slot(Weld_Group* rec, int from, int to) {
    if (!rec || rec->number[from] == 0) return;
    // Halve first, copy after: 300 mm becomes 150 mm in both slots. A second call on the same slot
    // would halve it again.
    rec->l[from] *= 0.5;
    rec->a[to] = rec->a[from];
    rec->l[to] = rec->l[from];
    rec->number[to] = rec->number[from] + kWeld_Split_Offset;
}

int Init_Weld_Group(Weld_Group* rec) {
    if (!rec) return 0;
    *rec = Weld_Group{};
    Init_Profil(&rec->profil);
    Weld_Plate_Init(&rec->plate);
    rec->theta = 90;
    return 0;
}

void Init_Default_Weld_Group_HE400A(Weld_Group* rec) {
    if (!rec) return;
    Init_Weld_Group(rec);
    Weld_Partial_Factors pf{};
    pf.standardised = 1;
    // If the annex gives no factors, both stay 0 from the blank record.
    if (Weld_Refresh_Factors_From_Annex(&pf) == 0) {
        rec->gamma_M2 = pf.gamma_M2;
        rec->gamma_M0 = pf.gamma_M0;
    }
    rec->mode = 1;
    rec->method = 1;
    rec->all_round = 1;
    Init_Profil_By_Name(&rec->profil, "HE400A");
    rec->profil.source = PROFIL_LIBRARY;
    rec->profil.type = PROFIL_H;
    rec->profil.grade.grade = 0;
    Calc_Profil_Values(&rec->profil, nullptr, 0, "");
    rec->plate.material.grade = 0;
    const Weld_Services& svc = Weld_Get_Services();
    if (svc.plate_check) svc.plate_check(&rec->plate, nullptr, 0, 0x41, "");
}
