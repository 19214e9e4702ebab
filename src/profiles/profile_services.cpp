#include "profiles/profile_services.h"

#include <cstdarg>

#include "base/message.h"
#include "material/material_print.h"
#include "printout/fixed_numbers.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_import.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_search.h"
#include "profiles/profile_table.h"
#include "thinwall/analysis_run.h"
#include "thinwall/computing_section.h"
#include "thinwall/outline_masks.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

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

// ---- The thin-walled solver ----

void Solver_Add_Node(int number, double y, double z) {
    DWQB_Add_Node(number, y, z);
}

// The profile's line data in the solver's record: the two further values are
// the end cut angles.
void Solver_Add_Line(int number, int type, int node_a, int node_e, const Profil_Line_Data* data) {
    DWQB_Line_Data d{};
    if (data) {
        d.t_a = data->t_a;
        d.t_e = data->t_e;
        d.rise = data->rise;
        d.angle_a = data->further_1;
        d.angle_e = data->further_2;
        d.r_al = data->r_al;
        d.r_ar = data->r_ar;
        d.r_el = data->r_el;
        d.r_er = data->r_er;
    }
    DWQB_Add_Line(number, type, node_a, node_e, &d);
}

// The values block after the analysis; none while no positive area is there
// (a reset section, or an analysis that stopped before its area).
int Solver_Section_Values(Profil_Outline_Values* out) {
    if (!out) return 0;
    const double* v = DWQB_Section().values;
    if (!(v[kDWQB_V_A] > 0.0)) return 0;
    out->A = v[kDWQB_V_A];
    out->y_s = v[kDWQB_V_Y_S];
    out->z_s = v[kDWQB_V_Z_S];
    out->I_y = v[kDWQB_V_I_Y];
    out->I_z = v[kDWQB_V_I_Z];
    out->I_yz = v[kDWQB_V_I_YZ];
    out->I_T = v[kDWQB_V_I_T];
    out->I_w = v[kDWQB_V_I_Omega]; // about the shear centre
    out->alpha = v[kDWQB_V_Alpha]; // rad
    out->y_M = v[kDWQB_V_Y_M];
    out->z_M = v[kDWQB_V_Z_M];
    return 1;
}

// Plastic moduli of the cuts at 0° and 90° through the centroid. With no
// normal force the plastic neutral axis of a cut halves the area, so the
// modulus is W_pl,y = int |z - z_pl| dA and W_pl,z = int |y - y_pl| dA, which
// the outline route of the analysis integrates over the true plate outlines
// (root fillets included). Only the outline route gives them, as the cuts do;
// the centre-line values of the line route are not taken.
int Solver_Plastic_Moduli(double* w_pl_0, double* w_pl_90) {
    const Computing_Section* cs = Get_Computing_Section();
    const bool outline = cs->outline_switch || (*DWQB_Section().flags & kDWQB_Flag_Outline_Route);
    const double* v = DWQB_Section().values;
    if (!outline || cs->status != 0 || !(v[kDWQB_V_A] > 0.0)) return 0;
    if (w_pl_0) *w_pl_0 = v[kDWQB_V_W_Pl_Y];
    if (w_pl_90) *w_pl_90 = v[kDWQB_V_W_Pl_Z];
    return 1;
}

// The outline work and the basic values over the plate rectangles, for every
// later analysis; the outline masks reach the section engine from now on.
void Solver_Global_Options_On() {
    Computing_Section* cs = Get_Computing_Section();
    cs->outline_switch = 1;
    cs->second_switch = 1;
    DWQB_Set_Mask_Engine(DWQB_Outline_Mask_Engine());
}

// An imported section's model (mode 1, no material); the build reads the
// profile of an import and writes nothing into it.
int Solver_Build_Imported_Model(const Profil* profile) {
    return Build_Profil_DWQB_Model(const_cast<Profil*>(profile), 1, 0) ? 1 : 0;
}

// The wired tables, constant so that they stand before any start-up code
// runs. The message box slot stays empty: this folder does not reach the
// host's boxes, and Profil_Message_Box then goes through the message
// channel's host output, which shows the text in the same box.
constexpr Profil_Material_Services kWired_Material = {Material_Check, Material_Default_Table_Row};
constexpr Profil_Shell_Services   kWired_Shell = {Paragraph_Text, Markup_Alarm, nullptr, Import_Use,
                                                  Material_Print_Steel_Grade};
constexpr Profil_Library_Services kWired_Library = {
    Find_Profile_Table_Record, Find_Profile_Manager_Record,
    Table_Entry_Value,         Manager_Record_Value,
    Get_Profile_Kind_Index,    Enable_Catalox,
    Catalox_Available,         Enable_Section_Modeller_And_Outlines,
    Profile_Library_Present};

Profil_Material_Services         g_material = kWired_Material;
Profil_Shell_Services            g_shell = kWired_Shell;
Profil_Library_Services          g_library = kWired_Library;
constexpr Profil_Solver_Services kWired_Solver = {
    DWQB_Reset_Section,       Solver_Add_Node,
    Solver_Add_Line,          DWQB_Calc_Section,
    Solver_Section_Values,    Solver_Plastic_Moduli,
    Solver_Global_Options_On, Solver_Build_Imported_Model};

Profil_Solver_Services g_solver = kWired_Solver;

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

Profil_Solver_Services Profil_Wired_Solver_Services() {
    return kWired_Solver;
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
    Format_Printed_Text(text, sizeof text, format, ap);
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
    g_solver = s ? *s : Profil_Wired_Solver_Services();
}

void Profil_Reset_Services() {
    Profil_Set_Material_Services(nullptr);
    Profil_Set_Shell_Services(nullptr);
    Profil_Set_Library_Services(nullptr);
    Profil_Set_Solver_Services(nullptr);
}
