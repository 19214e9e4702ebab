// The normalisation of the connection record after every handled event of
// the pages: what the design code and the profile imply for the material,
// the partial factors, the weld layout and the weld slots.

#include "model/design_settings.h"
#include "model/partial_factors.h"
#include "pages/settings_page.h"
#include "profiles/profile_copy.h"
#include "profiles/profile_names.h"
#include "weld/weld_group.h"

void Normalise_Weld_Component(Weld_Component* c) {
    if (!c) return;
    Weld_Page_State& st = Weld_Settings_State();
    Profil&          p = c->profil;
    // 1. - 3. The kinds follow the design code; the material values, under
    // the edition the record holds now, so that a grade of the other edition
    // is not kept or reset one event late.
    c->material.kind = c->design_code;
    p.grade.kind = c->design_code;
    c->plate.material.kind = c->design_code;
    Set_Check_Context(c->design_code == 0 && c->edition_flag ? 1 : 0);
    Derive_Material_Values(c);
    // 4.
    Partial_Factors_Update(&c->partial_factors);
    // 5.
    st.not_din = c->design_code != 1;
    if (c->design_code == 1) Equalise_Profil_Dims(&p);
    const bool lib = p.source == PROFIL_PARAMETRISED || p.source == PROFIL_LIBRARY;
    // 6. A profile the user changed gets the weld slots of its type.
    if (lib && !Profil_Equal(&p, &st.last_profile)) {
        c->weld_count = Get_Weld_Positions_Source()(&p, c->weld_length, c->weld_number);
        Weld_Settings_Take_Profile(c);
    }
    // 7. Single welds turned from fillet into butt welds keep the throats as
    // typed, which the butt welds' plates limit (step 9 of the check); turned
    // back they get them again.
    const bool single = st.layout == LAYOUT_SINGLE && !c->all_round;
    const bool was_butt = c->weld_type == WELD_TYPE_BUTT;
    const bool now_butt = st.weld_kind == 1;
    if (single && !was_butt && now_butt) {
        for (int i = 0; i < kWeldSlots; ++i) st.typed_throats[i] = c->weld_throat[i];
        st.throats_kept = true;
    } else if (single && was_butt && !now_butt && st.throats_kept) {
        for (int i = 0; i < kWeldSlots; ++i) c->weld_throat[i] = st.typed_throats[i];
        st.throats_kept = false;
    } else if (!single) {
        st.throats_kept = false;
    }
    Page_To_Weld_Settings(c);
    // 8.
    if (c->design_code == 1) {
        c->weld_type = WELD_TYPE_FILLET;
        c->contact_share = 0;
        c->weld_adapt = 0;
        c->section_method = 0;
        c->weld_method = 0;
        if (p.source == PROFIL_PARAMETRISED) {
            p.r_o = p.r_u = p.r_2o = p.r_2u = 0;
            p.a_o = p.a_u = 0;
        }
    } else if (p.source == PROFIL_IMPORTED) {
        c->all_round = 1;
        c->weld_method = 0;
    }
    // 9., 10.
    Check_Weld_Profil_Source(c, nullptr, 0);
    Weld_Settings_To_Page(c);
    // 11. Lengths within the profile's faces; the throat preset.
    if (lib) {
        Weld_Limit_Lengths_To_Profil(&p, c->weld_length);
        if (st.preset_flag == 1) {
            for (int i = 0; i < kWeldSlots; ++i)
                if (c->weld_number[i] > 0 && c->weld_length[i] > 0.01) {
                    c->weld_throat[i] = c->a_w1;
                    if (st.throats_kept) st.typed_throats[i] = c->a_w1;
                }
            c->a_w2 = c->a_w1;
            c->a_wfu = c->a_w1;
        }
    }
    // 12.
    st.preset_flag = 0;
}
