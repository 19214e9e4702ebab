#include "profiles/profile_services.h"

#include <cstdarg>

#include "base/message.h"
#include "printout/paragraph.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_search.h"
#include "profiles/profile_table.h"
#include "shell/material_print.h"
#include "shell/text_markup.h"

namespace {

// ---- The pieces that are there ----

void Paragraph_Text(FILE* printout, const char* text) {
    ZOZ_Para_Printf(printout, "%s", text);
}

double Table_Entry_Value(const Profile_Table_Entry* entry, int i) {
    return entry && i >= 0 && i < kEntry_Values ? entry->values[i] : 0.0;
}

double Manager_Record_Value(const Profile_Manager_Record* record, int i) {
    return record && i >= 0 && i < kManager_Values ? record->values[i] : 0.0;
}

// The use count of a section of the import list; a reference to anything
// else (a section no longer listed) is left alone.
void Import_Use(Imported_Section* section, int delta) {
    if (Import_Index(section) > 0) Import_Section_Add_Ref(section, delta);
}

// The wired tables, constant so that they stand before any start-up code
// runs. PrintMessage belongs to a piece that is not in the build yet.
constexpr Profil_Material_Services kWired_Material = {Material_Check, Material_Default_Table_Row};
constexpr Profil_Shell_Services   kWired_Shell = {Paragraph_Text, Markup_Alarm, nullptr, Import_Use,
                                                  Material_Print_Steel_Grade};
constexpr Profil_Library_Services kWired_Library = {
    Find_Profile_Table_Record, Find_Profile_Manager_Record,
    Table_Entry_Value,         Manager_Record_Value,
    Get_Profile_Kind_Index,    Enable_Catalox,
    Catalox_Available,         Enable_Section_Modeller_And_Outlines};

Profil_Material_Services g_material = kWired_Material;
Profil_Shell_Services    g_shell = kWired_Shell;
Profil_Library_Services  g_library = kWired_Library;
Profil_Solver_Services   g_solver;

} // namespace

Profil_Material_Services Profil_Wired_Material_Services() {
    return kWired_Material;
}

Profil_Shell_Services Profil_Wired_Shell_Services() {
    return kWired_Shell;
}

Profil_Library_Services Profil_Wired_Library_Services() {
    return kWired_Library;
}

void Profil_Material_Init(Profil_Material* m) {
    Material_Init(m);
}

void Profil_Material_Init_From(const Profil_Material* src, Profil_Material* dst) {
    Material_Init_From(src, dst);
}

void Profil_Material_Reset(Profil_Material* m) {
    Material_Reset(m);
}

int Profil_Material_Check(Profil_Material* m, double t, FILE* printout, int message_flag,
                          const char* prefix) {
    if (!m) return 0;
    if (!g_material.check) return 1; // the grade cannot be verified
    return g_material.check(m, t, printout, message_flag, prefix ? prefix : "");
}

int Profil_Material_Equal(const Profil_Material* a, const Profil_Material* b) {
    return Material_Equal(a, b);
}

int Profil_Material_Type_Index(const Profil_Material* m) {
    return m && g_material.type_index ? g_material.type_index(m) : -1;
}

void Profil_Printout(FILE* printout, const char* format, ...) {
    if (!printout || !format || !g_shell.printout_text) return;
    char    text[1001];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    g_shell.printout_text(printout, text);
}

const char* Profil_Markup_Alarm() {
    return g_shell.markup_alarm ? g_shell.markup_alarm() : "!!";
}

void Profil_Message_Box(const char* format, ...) {
    if (!format) return;
    char    text[1001];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (g_shell.message_box)
        g_shell.message_box(text);
    else
        Msg_Printf_In_Mode(MSG_MODE_HOST, "%s", text);
}

void Profil_Import_Add_Ref(Imported_Section* section, int delta) {
    if (section && g_shell.import_add_ref) g_shell.import_add_ref(section, delta);
}

int Profil_Print_Steel_Grade(const Profil_Material* m, FILE* printout, int flags, int values,
                             const char* text) {
    if (!m || !printout || !g_shell.print_steel_grade) return 0;
    g_shell.print_steel_grade(m, printout, flags, values, text ? text : "");
    return 1;
}

const Profil_Material_Services& Profil_Get_Material_Services() {
    return g_material;
}
const Profil_Shell_Services& Profil_Get_Shell_Services() {
    return g_shell;
}
const Profil_Library_Services& Profil_Get_Library_Services() {
    return g_library;
}
const Profil_Solver_Services& Profil_Get_Solver_Services() {
    return g_solver;
}

void Profil_Set_Material_Services(const Profil_Material_Services* s) {
    g_material = s ? *s : Profil_Wired_Material_Services();
}
void Profil_Set_Shell_Services(const Profil_Shell_Services* s) {
    g_shell = s ? *s : Profil_Wired_Shell_Services();
}
void Profil_Set_Library_Services(const Profil_Library_Services* s) {
    g_library = s ? *s : Profil_Wired_Library_Services();
}
void Profil_Set_Solver_Services(const Profil_Solver_Services* s) {
    g_solver = s ? *s : Profil_Solver_Services{};
}

void Profil_Reset_Services() {
    Profil_Set_Material_Services(nullptr);
    Profil_Set_Shell_Services(nullptr);
    Profil_Set_Library_Services(nullptr);
    Profil_Set_Solver_Services(nullptr);
}
