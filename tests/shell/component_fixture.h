// Test stand-ins for what the connection record takes from its neighbours:
// the weld slots of the profile types, a small profile library (HE 280 A and
// IPE 200 with their catalogue values), the annex's built-in set, and the
// host's message boxes captured as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nad/nad_set.h"
#include "printout/paragraph.h"
#include "profiles/profile_fixture.h"
#include "shell/frame_seams.h"
#include "shell/text_markup.h"
#include "shell/weld_component.h"

namespace component_test {

// Slots per profile type as the weld design lays them out: 4 flat bar, 1
// round bar and tube, 10 angle, 12 I family, 10 C, U and Z, 4 rectangular
// hollow section, 11 T and half-I; slot i gets the number i + 1 and a length
// of 100 + i mm.
inline int Slots_Of_Type(int type) {
    switch (type) {
    case PROFIL_FLAT:
    case PROFIL_RHS: return 4;
    case PROFIL_ROUND:
    case PROFIL_TUBE: return 1;
    case PROFIL_ANGLE:
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return 10;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: return 12;
    case PROFIL_T:
    case PROFIL_HALF_I: return 11;
    default: return -1;
    }
}

inline int Weld_Positions(const Profil* p, double* length, int* number) {
    for (int i = 0; i < kWeldSlots; ++i) {
        length[i] = 0;
        number[i] = 0;
    }
    const int n = Slots_Of_Type(p->type);
    for (int i = 0; i < n; ++i) {
        length[i] = 100 + i;
        number[i] = i + 1;
    }
    return n;
}

// Message boxes as "title|text" lines.
inline std::vector<std::string> g_boxes;
inline void                     Capture_Box(const char* title, const char* text) {
                        g_boxes.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
}

// A parametric I section: h 300, t_w 8, flanges 150 x 12 (top) and 150 x 10
// (bottom), welded with throats of 4 mm.
inline void Parametric_I(Profil* p) {
    Release_Profil(p);
    Init_Profil(p);
    p->source = PROFIL_PARAMETRISED;
    p->type = PROFIL_I;
    p->h = 300;
    p->t_w = 8;
    p->b_fo = 150;
    p->t_fo = 12;
    p->b_fu = 150;
    p->t_fu = 10;
    p->a_o = p->a_u = 4;
}

// Every neighbour at its test state: the profile library, a grade check that
// passes, the weld slots, the annex's built-in set, message boxes captured,
// not in refresh mode.
class Component_Test : public ::testing::Test {
protected:
    void SetUp() override {
        profile_fixture::Install_All();
        NAD_Reset_State();
        NAD_Set_Active_Name("EC-Standardparameter");
        Set_Weld_Positions_Source(Weld_Positions);
        Set_Component_Message_Box(Capture_Box);
        g_boxes.clear();
        Frame_Set_Refresh_Mode(0);
        Set_Check_Context(0);
        ZOZ_Para_State_Reset();
    }
    void TearDown() override {
        Release_Weld_Component(&Current_Component);
        Release_Weld_Component(&Design_Work_Component);
        Set_Weld_Positions_Source(nullptr);
        Set_Component_Message_Box(nullptr);
        Profil_Reset_Services();
        NAD_Reset_State();
        Frame_Set_Refresh_Mode(0);
        Set_Check_Context(0);
    }
};

} // namespace component_test
