#include "nad/nad_set.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/line_reader.h"
#include "base/quoted_text.h"
#include "host/services/environment.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_file.h"
#include "nad/nad_host.h"

NAD_Set Active_NAD_Set;

namespace {

const char* const kStandardName = "EC-Standardparameter";
const char* const kGermanName = "Deutschland";
const char* const kLocalName = "lokale Definitionen";

struct NAD_State {
    std::vector<NAD_Catalogue_Entry> catalogue;
    bool                             has_active = false;
    std::string                      active_name;
    int                              active_flag = 0;
    bool                             ec1_defs_read = false;
    bool                             not_loaded = false; // the last activation found no set
};

NAD_State g;

void Set_Active(const char* name) {
    g.has_active = name != nullptr;
    g.active_name = name ? name : "";
}

void Trace_Preparing(const char* name) {
    if (NAD_Verbose()) printf("\nSET: Preparing %s ...\n", name);
}

void Warn_Not_Loaded(const std::string& name) {
    char text[200];
    snprintf(text, sizeof text,
             "Das NAD «%.99s» kann nicht geladen werden.\n"
             "Es werden die Standardwerte (EC-Standard) verwendet.",
             name.c_str());
    NAD_Warn_User(text);
}

// Every accessor runs this first. Activates "Deutschland" when no set was
// chosen; stops there when only the name is asked for.
void First_Use(bool name_only) {
    NAD_App_Scan_Masks();
    if (!g.has_active) {
        NAD_Scan_Catalogue();
        Set_Active(kGermanName);
        Trace_Preparing(kGermanName);
        NAD_Activate();
    }
    if (name_only) return;
    if (Active_NAD_Set.flag_index < 0) NAD_Set_Reset_Defaults(&Active_NAD_Set);
}

} // namespace

int NAD_Catalogue_Count() {
    return static_cast<int>(g.catalogue.size());
}

const NAD_Catalogue_Entry* NAD_Catalogue_Get(int i) {
    if (i < 0 || i >= NAD_Catalogue_Count()) return nullptr;
    return &g.catalogue[static_cast<size_t>(i)];
}

const char* NAD_Scan_Catalogue() {
    Safeguard_Proper_Version();
    if (g.catalogue.empty()) {
        g.catalogue.push_back({kStandardName, 19, 0});
        g.catalogue.push_back({kGermanName, 18, 0});
    } else {
        g.catalogue.resize(2);
    }
    if (!KWSGetEnv("DRAM")) return nullptr;
    for (int n = 1; NAD_Catalogue_Count() < kNadCatalogueRoom; ++n) {
        FILE* f = NAD_Open_File(NAD_User_File_Path(n), "rb");
        if (!f) break;        // a gap ends the list
        Skip_Rest_Of_Line(f); // the format line
        int flag = 0;
        if (fscanf(f, " %d", &flag) != 1) flag = 0;
        char name[kGuillemet_Buffer_Size];
        Read_Guillemet_String(f, name);
        fclose(f);
        g.catalogue.push_back({name, flag, n});
    }
    if (!g.has_active) Set_Active(kGermanName);
    return g.active_name.c_str();
}

void NAD_Set_Reset_Defaults(NAD_Set* set) {
    if (!set) return;
    set->flag_index = 19;
    set->from_user_file = 0;
    set->variant = 0;
    snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
    NAD_EC0_Init(&set->ec0);
    NAD_EC2_Init(&set->ec2);
    NAD_EC3_Init(&set->ec3);
    NAD_Ec5_Init(&set->ec5);
    NAD_Ec6_Init(&set->ec6);
    NAD_EC9_Init(&set->ec9);
    NAD_Raw_Part_Clear(&set->ec0_kept);
    NAD_Raw_Part_Clear(&set->ec2_kept);
    NAD_Raw_Part_Clear(&set->ec5_kept);
    NAD_Raw_Part_Clear(&set->ec6_kept);
    NAD_Raw_Part_Clear(&set->ec9_kept);
    set->unread_parts = 0;
    set->newer_parts = 0;
    set->ec3_refused.clear();
    set->ec9_refused.clear();
    // The wind and snow tables take their shapes from the installation, once
    // per run, and keep them; only the active set holds them.
    if (set == &Active_NAD_Set) {
        if (!g.ec1_defs_read) {
            NAD_Ec1_Read_Table_Defs(&set->ec1);
            g.ec1_defs_read = true;
        }
    } else {
        set->ec1 = NAD_EC1_Part();
    }
    NAD_Ec1_Load_Standard(&set->ec1);
}

int NAD_Activate() {
    if (!g.has_active) Set_Active(kGermanName);
    int index = -1;
    for (int i = 0; i < NAD_Catalogue_Count(); ++i)
        if (g.catalogue[static_cast<size_t>(i)].name == g.active_name) {
            index = i;
            break;
        }
    int         file_number = 0;
    const char* file_name = kGermanName;
    if (index >= 0) {
        const NAD_Catalogue_Entry& e = g.catalogue[static_cast<size_t>(index)];
        g.active_flag = e.flag_index;
        file_number = e.file_number;
        file_name = index == 0 ? "Standard" : kGermanName;
    } else {
        if (NAD_Verbose())
            printf("Can't find %s, taking Deutschland instead\n", g.active_name.c_str());
        Set_Active(kGermanName);
        const NAD_Catalogue_Entry* german = NAD_Catalogue_Get(1);
        g.active_flag = german ? german->flag_index : 18;
        file_number = german ? german->file_number : 0;
    }
    NAD_Set_Reset_Defaults(&Active_NAD_Set);
    int loaded = NAD_File_Load(file_number, file_name, &Active_NAD_Set);
    g.not_loaded = !loaded;
    if (!loaded) Warn_Not_Loaded(g.active_name);
    return loaded;
}

int NAD_Set_Active_By_Name(const char* name) {
    // The name may point into state that the scan replaces.
    bool        given_name = name && *name;
    std::string given = given_name ? name : "";
    NAD_Scan_Catalogue();
    Set_Active(nullptr);
    if (!given_name) {
        Set_Active(kGermanName);
        Trace_Preparing(kGermanName);
        return NAD_Activate();
    }
    bool local = given == kLocalName;
    Set_Active(local ? kGermanName : given.c_str());
    Trace_Preparing(g.active_name.c_str());
    NAD_Activate();
    if (local || g.active_name == given) return 0;
    if (NAD_Missing_Set_Sheet(given.c_str(), g.active_name.c_str()))
        return NAD_Open_Selection_Sheet();
    return 0;
}

int NAD_Run_Selection_Sheet() {
    return NAD_Open_Selection_Sheet();
}

void NAD_Set_Active_Name(const char* name) {
    Set_Active(name);
}

const char* NAD_Active_Name() {
    First_Use(true);
    return g.active_name.c_str();
}

const char* NAD_Display_Name() {
    First_Use(true);
    if (g.active_name == kGermanName || g.active_name == kStandardName)
        return g.active_name.c_str();
    static char text[64];
    // The suffix always shows; a long name gives way to it.
    snprintf(text, sizeof text, "%.43s (benutzerdefiniert)", g.active_name.c_str());
    return text;
}

int NAD_Flag_Index() {
    First_Use(true);
    return g.active_flag;
}

void NAD_Draw_Active_Flag(int x, int y) {
    const char* data = KWSGetEnv("DATA");
    if (!data) return;
    int f = NAD_Flag_Index();
    NAD_Draw_Transparent_DIB({std::string(data) + "/NAD/EuroFlags.bmp", 0, 19 * f, 25, 19 * f + 18,
                              x, y, x + 24, y + 18, 201, -1, 255, 251, 240});
}

NAD_EC3_Part* NAD_Get_EC3() {
    First_Use(false);
    return &Active_NAD_Set.ec3;
}

NAD_EC0_Part* NAD_EC0_Params() {
    First_Use(false);
    return &Active_NAD_Set.ec0;
}

NAD_EC1_Part* NAD_Ec1_Tables() {
    First_Use(false);
    return &Active_NAD_Set.ec1;
}

int NAD_Ec1_Load_DIN_1055() {
    return NAD_Ec1_Load_Values(0, "DIN 1055-(4+5)", NAD_Ec1_Tables());
}

NAD_EC6_Part* NAD_Ec6_Params() {
    First_Use(false);
    return &Active_NAD_Set.ec6;
}

NAD_EC9_Part* NAD_Get_EC9() {
    First_Use(false);
    return &Active_NAD_Set.ec9;
}

NAD_EC5_Part* NAD_Ec5_Params() {
    First_Use(false);
    return &Active_NAD_Set.ec5;
}

NAD_EC2_Part* NAD_Get_EC2() {
    First_Use(false);
    return &Active_NAD_Set.ec2;
}

int NAD_Unread_Parts() {
    First_Use(false);
    return Active_NAD_Set.unread_parts;
}

int NAD_Active_Not_Loaded() {
    First_Use(false);
    return g.not_loaded ? 1 : 0;
}

const char* NAD_Unread_Parts_Note() {
    static char text[400];
    if (NAD_Active_Not_Loaded()) {
        snprintf(text, sizeof text,
                 "NAD «%.43s» kann nicht geladen werden, es werden die Standardwerte "
                 "(EC-Standard) verwendet",
                 g.active_name.c_str());
        return text;
    }
    // The parts whose factors reach the checks: EN 1993, and EN 1999 for
    // aluminium members.
    const int   unread = NAD_Unread_Parts();
    const bool  ec3 = (unread & kNadPart_EC3) != 0, ec9 = (unread & kNadPart_EC9) != 0;
    const char* sections = nullptr;
    if (ec3 && ec9)
        sections = "Abschnitte EC3 und EC9";
    else if (ec3)
        sections = "Abschnitt EC3";
    else if (ec9)
        sections = "Abschnitt EC9";
    if (!sections) return nullptr;
    std::string why;
    for (const std::string* refused :
         {ec3 ? &Active_NAD_Set.ec3_refused : nullptr, ec9 ? &Active_NAD_Set.ec9_refused : nullptr})
        if (refused && !refused->empty()) why += (why.empty() ? "" : "; ") + *refused;
    if (!why.empty()) why = " (" + why.substr(0, 200) + ")";
    snprintf(text, sizeof text,
             "NAD «%.43s»: %s nicht lesbar%s, es werden die Standardwerte (EC-Standard) verwendet",
             g.active_name.c_str(), sections, why.c_str());
    return text;
}

const char* NAD_Printout_Name() {
    const char* name = NAD_Display_Name();
    if (!NAD_Unread_Parts_Note()) return name;
    static char text[96];
    snprintf(text, sizeof text, "EC-Standard (statt «%.60s»)", name);
    return text;
}

int NAD_Header_Int() {
    First_Use(false);
    return Active_NAD_Set.variant;
}

void NAD_Reset_State() {
    g = NAD_State();
    Active_NAD_Set = NAD_Set();
}
