#include "profiles/profile_names.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "profiles/profile_search.h"

#include <string>

namespace {

struct Library_State {
    int set_up = 0;
    int manager_present = 0;
};
Library_State g_library_state;

void Copy_Name(char* buffer, const char* text) {
    Profil_Copy_Name(buffer, text);
}

double Table_Value(const Profile_Table_Entry* e, int i) {
    const auto& lib = Profil_Get_Library_Services();
    return lib.table_value ? lib.table_value(e, i) : 0.0;
}

} // namespace

int Init_Profile_Library(Profil_Name_Record* record) {
    if (!g_library_state.set_up) {
        g_library_state.set_up = 1;
        const auto& lib = Profil_Get_Library_Services();
        if (lib.enable_catalox) lib.enable_catalox();
        g_library_state.manager_present = lib.catalox_available ? lib.catalox_available() : 0;
        const auto& solver = Profil_Get_Solver_Services();
        if (solver.global_options_on) solver.global_options_on();
        if (lib.enable_modeller_and_outlines) lib.enable_modeller_and_outlines();
    }
    if (record) {
        record->name[0] = 0;
        record->table_entry = nullptr;
        record->manager_record = nullptr;
    }
    return g_library_state.manager_present ? 1 : 0;
}

void Reset_Profile_Library_State() {
    g_library_state = Library_State{};
}

int Parse_Profile_Name(Profil_Name_Record* record, const char* name) {
    if (!record || !name) return 0;
    char text[kProfil_Record_Name_Size];
    Copy_Name(text, name);
    Profil_Trim(text);
    const auto& lib = Profil_Get_Library_Services();
    // Without the profile manager the name in the table's spelling first
    // ("HEA 300" is HE300A), then as it was given; the one found becomes the
    // record's name. The manager is asked for the name as it was given.
    const bool        manager = lib.catalox_available && lib.catalox_available();
    const std::string spelled = manager ? std::string() : Profile_Table_Name(text);
    record->table_entry = nullptr;
    record->manager_record = nullptr;
    for (const char* n : {spelled.c_str(), static_cast<const char*>(text)}) {
        if (!*n) continue;
        record->table_entry = lib.find_table_record ? lib.find_table_record(n) : nullptr;
        record->manager_record = lib.find_manager_record ? lib.find_manager_record(n) : nullptr;
        if (!record->table_entry) continue;
        Copy_Name(record->name, n);
        break;
    }
    Profil_Pad(record->name, kProfil_Record_Name_Size);
    return record->table_entry ? 1 : 0;
}

void Fill_Profil_From_Library(Profil_Name_Record* record, Profil* p) {
    if (!record || !p) return;
    if (!record->table_entry) {
        char own[kProfil_Record_Name_Size];
        Copy_Name(own, record->name);
        Parse_Profile_Name(record, own);
    }
    const Profile_Table_Entry* e = record->table_entry;
    if (!e) {
        p->rolled = 0;
        p->h = p->t_w = p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        p->r_o = p->r_u = p->r_2o = p->r_2u = 0;
        p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0;
        p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0;
        p->W_pl_y = p->W_pl_z = 0;
        Copy_Name(p->name, "???");
        Profil_Pad(p->name, kProfil_Record_Name_Size);
        return;
    }
    auto v = [e](int i) { return Table_Value(e, i); };
    // Table values are in cm units. Slots 9 and 10 hold the second moments
    // about y and z, slots 13 and 18 those about the principal axes 1 and 2
    // (the same for sections symmetric about y or z; an angle's differ), at
    // the angle atan(slot 8) from y.
    p->h = 10.0 * v(0);
    p->b_fo = p->b_fu = 10.0 * v(1);
    p->t_w = 10.0 * v(2);
    p->t_fo = p->t_fu = 10.0 * v(3);
    p->rolled = 1;
    if (v(25) < 0.001)
        p->r_o = p->r_u = p->t_fo;
    else
        p->r_o = p->r_u = 10.0 * v(25);
    p->r_2o = p->r_2u = v(26) < 0 ? 0.0 : 10.0 * v(26);
    Copy_Name(p->name, record->name);
    p->A = 100.0 * v(4);
    p->y_s = -10.0 * v(7);
    p->z_s = 10.0 * (v(0) - v(6));
    p->I_y = 1e4 * v(9);
    p->I_z = 1e4 * v(10);
    p->alpha = std::atan(v(8)) * 180.0 / kPi;
    // I_yz = -(I_1 - I_2)/2 sin(2 alpha)
    if (std::fabs(p->alpha) > 0.01)
        p->I_yz = -std::sin(2.0 * p->alpha * kPi / 180.0) * (v(13) - v(18)) * 5000.0;
    else
        p->I_yz = 0;
    p->I_T = 1e4 * v(23);
    p->I_w = 1e6 * v(24);
    p->W_pl_y = 1e3 * v(16);
    p->W_pl_z = 1e3 * v(21);
    const auto& lib = Profil_Get_Library_Services();
    if (record->manager_record && lib.manager_value)
        p->y_M = 10.0 * lib.manager_value(record->manager_record, 9);
    else
        p->y_M = 0;
    p->z_M = 0;
    Profil_Pad(p->name, kProfil_Record_Name_Size);
}

void Normalise_HE_Name(char* name) {
    if (!name) return;
    // Work on an upper-case copy without the blanks at both ends.
    const size_t original = std::strlen(name);
    size_t       lead = 0;
    while (lead < original && name[lead] == ' ') ++lead;
    char   copy[256];
    size_t k0 = 0;
    for (; k0 < sizeof copy - 1 && name[k0]; ++k0) copy[k0] = name[k0];
    copy[k0] = 0;
    Profil_Trim(copy);
    Profil_Upper(copy);
    const size_t n = std::strlen(copy);
    if (n < 3 || copy[0] != 'H' || copy[1] != 'E') return;
    if (copy[2] != 'A' && copy[2] != 'B' && copy[2] != 'M') return;
    if (static_cast<unsigned char>(copy[n - 1]) >= 'A') return;
    // "HE", then the characters below 'A' in their order, then the others.
    char   built[256];
    size_t k = 0;
    built[k++] = 'H';
    built[k++] = 'E';
    for (size_t i = 2; i < n; ++i)
        if (static_cast<unsigned char>(copy[i]) < 'A') built[k++] = copy[i];
    for (size_t i = 2; i < n; ++i)
        if (static_cast<unsigned char>(copy[i]) >= 'A') built[k++] = copy[i];
    if (k != n) return;
    // The normalised text goes to the start of the name; where leading blanks
    // were stripped, the characters it leaves behind become blanks, so that
    // no digit of the old text remains after it.
    std::memcpy(name, built, n);
    for (size_t i = n; i < n + lead && i < original; ++i) name[i] = ' ';
}

int Profil_Type_Of_Library_Family(const char* name, int* type) {
    if (!name || !type) return 0;
    const auto& lib = Profil_Get_Library_Services();
    const int   family = lib.kind_index ? lib.kind_index(name) : -1;
    const char* s = name;
    while (*s == ' ') ++s;
    const int first = std::toupper(static_cast<unsigned char>(*s));
    int       chosen = 0;
    int       fits = 0;
    switch (family) {
    case 0:
        chosen = first == 'H'   ? PROFIL_H
                 : first == 'D' ? PROFIL_DIL
                 : first == 'S' ? PROFIL_S
                 : first == 'W' ? PROFIL_W
                                : PROFIL_I;
        fits = Is_I_Family(*type);
        break;
    case 1:
        chosen = PROFIL_RHS;
        fits = *type == PROFIL_RHS;
        break;
    case 2:
        chosen = first == 'C' ? PROFIL_C : PROFIL_U;
        fits = *type == PROFIL_C || *type == PROFIL_U;
        break;
    case 3:
        chosen = first == 'T' ? PROFIL_T : PROFIL_HALF_I;
        fits = *type == PROFIL_T || *type == PROFIL_HALF_I;
        break;
    case 4:
        chosen = PROFIL_ANGLE;
        fits = *type == PROFIL_ANGLE;
        break;
    case 5:
        chosen = PROFIL_Z;
        fits = *type == PROFIL_Z;
        break;
    case 6:
        chosen = PROFIL_TUBE;
        fits = *type == PROFIL_TUBE;
        break;
    default: return 0;
    }
    if (*type == PROFIL_DEFAULT) {
        *type = chosen;
        return 1;
    }
    return fits ? 1 : 0;
}

int Profil_Type_Matches(int group, int type) {
    int representative = type;
    switch (type) {
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: representative = PROFIL_I; break;
    case PROFIL_C:
    case PROFIL_U: representative = PROFIL_U; break;
    case PROFIL_RHS:
    case PROFIL_TUBE: representative = PROFIL_TUBE; break;
    case PROFIL_T:
    case PROFIL_HALF_I: representative = PROFIL_T; break;
    default: break;
    }
    return representative == group ? 1 : 0;
}

void Equalise_Profil_Dims(Profil* p) {
    if (!p || p->source != PROFIL_PARAMETRISED || p->type < PROFIL_DEFAULT ||
        p->type > PROFIL_TRAPEZ)
        return;
    const bool i_family = Is_I_Family(p->type);
    if (i_family || p->type == PROFIL_BOX) {
        p->b_fu = p->b_fo;
        p->t_fu = p->t_fo;
    }
    if (i_family) {
        if (p->rolled) {
            p->r_u = p->r_o;
            p->r_2u = p->r_2o;
        } else {
            p->a_u = p->a_o;
        }
    }
    if (p->type == PROFIL_ANGLE || p->type == PROFIL_TRAPEZ) {
        p->t_fo = p->t_w;
        p->t_fu = p->t_w;
        if (p->type == PROFIL_ANGLE && p->rolled) p->r_2u = p->r_2o;
    }
}
