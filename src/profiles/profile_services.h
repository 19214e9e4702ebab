// What the profile takes from pieces of the program that stand beside it: the
// steel-grade record and its operations, the printout and message texts, the
// imported-section reference count, the profile library (profile table and
// the host's profile manager) and the thin-walled section solver.
//
// Each service is a slot of a table of functions. The installed tables start
// wired to the pieces that are there: the grade check and row of the
// connection model's material record, the paragraph writer and the alarm
// markup of the printout, the profile table, its search and the profile
// manager bridge, the steel-grade printout line, the imported sections' use
// count, the section exchange's modeller switch and the thin-walled solver
// (model, analysis, values block of the computing section and the plastic
// moduli of its outline). The one slot whose piece is not wired yet starts
// empty: the host's message box (PrintMessage). An empty slot means the
// service is not there: the profile then says so (a value it cannot get is
// kProfil_Not_Computed, a status it cannot get is kProfil_Service_Missing)
// and never makes a value up. A table built by its default constructor is
// empty in every slot; tests install such tables, or the installed one with
// single slots changed.
#pragma once

#include <cstdio>

#include "material/material_data.h"

struct Profile_Table_Entry;    // the answer of the profile-table search
struct Profile_Manager_Record; // a record of the host's profile manager
struct Imported_Section;       // a section imported from the cross-section program
struct Profil;

// The one comparison of reals in the profile: |a - b| <= tol, so that a
// difference of exactly the tolerance still counts as equal (1e-9 absorbs the
// rounding of the subtraction: 20.01 - 20 is 0.0100000000000016).
inline bool Profil_Within(double a, double b, double tol) {
    const double d = a > b ? a - b : b - a;
    return d <= tol + 1e-9;
}

// A section value that could not be computed (the program's "not computed").
inline constexpr double kProfil_Not_Computed = 2e100;

// True when v is a computed value (not kProfil_Not_Computed).
inline bool Profil_Value_Known(double v) {
    return v < 1e99 && v > -1e99;
}

// Status of an operation whose service is not there yet.
inline constexpr int kProfil_Service_Missing = 7;

// ---- Steel grade of the profile ----

// The member's grade record is the connection model's material record.
using Profil_Material = Material_Data;

struct Profil_Material_Services {
    // Material_Check: fills the grade's values for thickness t (mm) and checks
    // them, reporting into the printout and message boxes; 0 sound, 1 error.
    int (*check)(Profil_Material* m, double t, FILE* printout, int message_flag,
                 const char* prefix) = nullptr;
    // The row of the default steel-grade table that the record's grade stands
    // for (Material_Type_Index of an EN grade, the DIN list's row of a kind-1
    // grade), -1 when none.
    int (*type_index)(const Profil_Material* m) = nullptr;
};

// Material_Init of the connection model.
void Profil_Material_Init(Profil_Material* m);
// Material_Init_From of the connection model.
void Profil_Material_Init_From(const Profil_Material* src, Profil_Material* dst);
// Material_Reset of the connection model: the kind's default grade, checked.
void Profil_Material_Reset(Profil_Material* m);
// The check slot; without the service the grade cannot be verified: 1.
int Profil_Material_Check(Profil_Material* m, double t, FILE* printout, int message_flag,
                          const char* prefix);
// Material_Equal of the connection model (reals within 0.01); 0 for null.
int Profil_Material_Equal(const Profil_Material* a, const Profil_Material* b);
// The type_index slot; -1 without the service or for null.
int Profil_Material_Type_Index(const Profil_Material* m);

// ---- Texts, messages and the imported-section count ----

struct Profil_Shell_Services {
    // ZOZ_Para_Printf with "%s": one finished text into the open printout.
    void (*printout_text)(FILE* printout, const char* text) = nullptr;
    // Markup_Alarm: the red "!!" markup text; also marks the check as failed.
    const char* (*markup_alarm)() = nullptr;
    // PrintMessage: a host message box with one finished text.
    void (*message_box)(const char* text) = nullptr;
    // Import_Section_Add_Ref: changes the use count of an imported section.
    void (*import_add_ref)(Imported_Section* section, int delta) = nullptr;
    // Material_Print_Steel_Grade: the steel-grade line of the record (flags
    // bits 1 and 2 select its optional parts, values its value lines, text
    // the subscript suffix).
    void (*print_steel_grade)(const Profil_Material* m, FILE* printout, int flags, int values,
                              const char* text) = nullptr;
};

// Formats (at most 1000 characters) into the printout; nothing for a null
// printout or without the service.
void Profil_Printout(FILE* printout, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The alarm markup; "!!" without the service.
const char* Profil_Markup_Alarm();
// Formats and shows a host message box; without the service the text goes to
// the message channel's host output.
void Profil_Message_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Changes the use count of an imported section; nothing for null or without the service.
void Profil_Import_Add_Ref(Imported_Section* section, int delta);
// The steel-grade line; nothing for a null record or printout. Without the
// service 0 and nothing is written, else 1.
int Profil_Print_Steel_Grade(const Profil_Material* m, FILE* printout, int flags, int values,
                             const char* text);

// ---- Profile library ----

struct Profil_Library_Services {
    // Find_Profile_Table_Record: the entry of a name, none when unknown.
    const Profile_Table_Entry* (*find_table_record)(const char* name) = nullptr;
    // Find_Profile_Manager_Record: the manager's record of a name or alias, none when unknown.
    const Profile_Manager_Record* (*find_manager_record)(const char* name) = nullptr;
    // Value i (0 to 26) of a table entry, in the table's cm units.
    double (*table_value)(const Profile_Table_Entry* entry, int i) = nullptr;
    // Value i (0 to 38) of a manager record, in its cm units.
    double (*manager_value)(const Profile_Manager_Record* record, int i) = nullptr;
    // Get_Profile_Kind_Index: the family of a name (0 I and H, 1 rectangular
    // hollow, 2 channels, 3 T, 4 angles, 5 Z, 6 tubes, others), -1 when none.
    int (*kind_index)(const char* name) = nullptr;
    // Enable_Catalox: switches the use of the profile manager on.
    void (*enable_catalox)() = nullptr;
    // Catalox_Available: 1 when the host's newer profile manager is installed.
    int (*catalox_available)() = nullptr;
    // Enable_Section_Modeller_And_Outlines of the section exchange.
    void (*enable_modeller_and_outlines)() = nullptr;
    // Profile_Library_Present: 1 when names can be looked up at all (none:
    // an unknown name is not told from a missing library).
    int (*library_present)() = nullptr;
};

// ---- Thin-walled section solver ----

// Nine reals of a plate line in the solver's order and units (cm): t_A, t_E,
// arc rise, two further values, fillet radii at A left and right, at E left
// and right (left: the side of (-dz, dy) of the line's direction).
struct Profil_Line_Data {
    double t_a = 0, t_e = 0;
    double rise = 0;
    double further_1 = 0, further_2 = 0;
    double r_al = 0, r_ar = 0;
    double r_el = 0, r_er = 0;
};

// The computing section's values after an analysis, in cm units.
struct Profil_Outline_Values {
    double A = 0;
    double y_s = 0, z_s = 0;           // centroid in the model's coordinates
    double I_y = 0, I_z = 0, I_yz = 0; // about axes through the centroid
    double I_T = 0, I_w = 0;           // cm⁴, cm⁶
    double alpha = 0;                  // principal-axis angle, rad
    double y_M = 0, z_M = 0;           // shear centre in the model's coordinates
};

struct Profil_Solver_Services {
    // DWQB_Reset_Section: empties the model and the computing section.
    int (*reset_section)() = nullptr;
    // DWQB_Add_Node, coordinates in cm.
    void (*add_node)(int number, double y, double z) = nullptr;
    // DWQB_Add_Line with its line data (cm).
    void (*add_line)(int number, int type, int node_a, int node_e,
                     const Profil_Line_Data* data) = nullptr;
    // DWQB_Calc_Section: analyses the model; 0, or the solver's status 1 to 6.
    int (*calc_section)() = nullptr;
    // The computing section's values after DWQB_Calc_Section; 0 when there are none.
    int (*section_values)(Profil_Outline_Values* out) = nullptr;
    // The plastic moduli (cm³) of the cuts at 0° and 90° of the analysed
    // outline (W_pl,y and W_pl,z); 1 when filled, 0 when not (no analysed
    // section, or the analysis did not take the outline route).
    int (*plastic_moduli)(double* w_pl_0, double* w_pl_90) = nullptr;
    // Switches on the solver's outline work and its second global option,
    // which every later analysis uses.
    void (*global_options_on)() = nullptr;
    // Build_Profil_DWQB_Model (profile, 1, no material) for an imported
    // section; 1 when the model was built.
    int (*build_imported_model)(const Profil* profile) = nullptr;
};

// ---- Installing the services ----

// The tables wired to the pieces that are there (see the top of this file).
Profil_Material_Services Profil_Wired_Material_Services();
Profil_Shell_Services    Profil_Wired_Shell_Services();
Profil_Library_Services  Profil_Wired_Library_Services();
Profil_Solver_Services   Profil_Wired_Solver_Services();

const Profil_Material_Services& Profil_Get_Material_Services();
const Profil_Shell_Services&    Profil_Get_Shell_Services();
const Profil_Library_Services&  Profil_Get_Library_Services();
const Profil_Solver_Services&   Profil_Get_Solver_Services();

// Each installs a table (copied); null installs the wired one.
void Profil_Set_Material_Services(const Profil_Material_Services* s);
void Profil_Set_Shell_Services(const Profil_Shell_Services* s);
void Profil_Set_Library_Services(const Profil_Library_Services* s);
void Profil_Set_Solver_Services(const Profil_Solver_Services* s);

// Every table back to its start, the wired ones (for tests).
void Profil_Reset_Services();
