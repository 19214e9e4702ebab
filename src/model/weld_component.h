// The welded end connection of a position: which code and method verify it,
// the member's profile, the plate it is welded to, the welds with their throats
// and lengths, the weld options, the load combinations, print control and the
// results of the last design run. Its initialisation, defaults, deep copy and
// the preparation of the weld layout for the current profile.
//
// Units: lengths and throats in mm, forces in N, moments in Nmm, strengths in
// N/mm².
#pragma once

#include <cstdio>
#include <string>

#include "material/material_data.h"
#include "model/load_cases.h"
#include "model/partial_factors.h"
#include "model/plate_data.h"
#include "model/print_control.h"
#include "profiles/profil.h"

// Weld slots of a connection.
inline constexpr int kWeldSlots = 20;

// Weld types (weld_type).
enum Weld_Type : int {
    WELD_TYPE_FILLET = 0,
    WELD_TYPE_SLOT = 1,
    WELD_TYPE_BUTT = 2,
    WELD_TYPE_PLUG = 3,
    WELD_TYPE_OTHER = 4
};
inline constexpr int kWeldTypeCount = 5;
// "Kehlnaht", "Schlitznaht", "Stumpfnaht", "Lochschweißung", "sonstige Naht",
// each blank-padded to 14 characters.
extern const char Weld_Type_Names[kWeldTypeCount][16];
// The name of a weld type; the empty text for a type outside 0 .. 4.
const char* Weld_Type_Name(int type);

// A record starts zero-initialised (Weld_Component c{}), so that it owns
// nothing; Init_Weld_Component then gives it its arrays, and
// Release_Weld_Component frees them.
struct Weld_Component {
    int             design_code;  // 0 EN 1993-1-8 with the active annex, 1 DIN 18800
    int             edition_flag; // nonzero: 2025 edition of EN 1993 (design code 0 only)
    double          gamma_M;      // partial factor of the DIN 18800 route
    Partial_Factors partial_factors;
    int             section_check;    // 1: also verify the member's cross-section
    int             section_method;   // 0 elastic, 1 plastic (design code 0 only)
    int             weld_method;      // 1 directional, otherwise simplified
    int             uniform_grade;    // 1: one steel grade (material) for profile and plate
    Material_Data   material;         // the uniform steel grade
    Profil          profil;           // the connected member's cross-section
    Plate_Data      plate;            // the plate the member is welded to
    int             weld_type;        // Weld_Type
    int             fillet_full;      // fillet welds "voll ausgeführt"
    int             all_round;        // 1 one all-round weld (a_w1, a_w2, a_wfu), 0 single welds
    int             full_penetration; // butt welds "durchgeschweißt"
    double          a_w1;             // throat of the all-round weld
    double          a_w2;             // second throat of the all-round weld
    double          a_wfu;            // throat at the bottom flange
    double          contact_share;    // share 0..1 carried by compression contact
    int             weld_count;       // slots in use, at most 20 (-1: none)
    int             weld_number[kWeldSlots]; // position number per slot; 0 no weld
    double          weld_throat[kWeldSlots]; // throat a of the single weld per slot
    double          weld_length[kWeldSlots]; // length l of the single weld per slot
    int             no_length_check;         // the weld lengths are not checked
    int             no_throat_check;         // the throats are not checked
    int             shear_split;  // 0 conventional, 1 by stiffness, 2 consistent with N and M
    int             weld_adapt;   // short pieces neglected / throat proportional to the plate
    int             filler_on;    // filler metal of welds between high-strength plates
    int             filler_class; // 0 "G42", 1 "G46", 2 "G69", 3 "G89"
    int             filler_user;  // 1: f_u_FM is the user's value
    double          f_u_FM;       // tensile strength of the filler metal
    int             lk_count;     // load combinations, at least 1
    int             force_units;  // display units: 0 kN/kNm, 1 kN/kNcm, 2 N/Nm
    Weld_Load_Case* load_cases;   // lk_count rows, owned
    ZozProps        print_control;
    Weld_Lk_Result* results;        // results_count rows, owned
    int             results_count;  // rows of results
    double          max_util;       // largest utilisation; negative: not computable
    double          max_ct_util;    // largest c/t utilisation
    int             max_lk;         // governing load combination (1-based), -1 none
    int             failed;         // the input was refused or a check was not possible
    int             lk_with_forces; // load combinations with forces (working copy)
};

// The record that the pages edit, owned by the program for the whole run.
extern Weld_Component Current_Component;
// The design run's working copy, rebuilt by every run.
extern Weld_Component Design_Work_Component;

// Frees what the record owns, then clears every field and embedded record
// (Partial_Factors_Init, Material_Init, Init_Profil, Plate_Init,
// ZozProps_Set_Defaults) and the 20 weld slots; one blank load combination
// (force_units 0) and one zeroed result row; max_lk -1. Null: nothing.
void Init_Weld_Component(Weld_Component* r);
// The same operation.
void Clear_Weld_Component(Weld_Component* r);
// Init_Weld_Component, then the defaults of a new connection: partial factors
// from the active annex set, the steel defaults, the rolled profile HE280A, a
// plate of 35 mm, the weld slots of the profile with throats of 5 mm, the
// weld layout prepared, the drawing scale 1:5.
void Default_Weld_Component(Weld_Component* r);
// Init_Weld_Component on dst, then a deep copy of everything but the results
// (dst keeps one zeroed row and the initial result fields). Nothing for a null
// dst or src == dst; a null src leaves dst initialised.
void Copy_Weld_Component(const Weld_Component* src, Weld_Component* dst);
// The same; nothing when either is null.
void Copy_Weld_Component_Checked(const Weld_Component* src, Weld_Component* dst);
// Frees the load combinations, results, the profile's arrays and the remarks;
// the record is then zeroed and owns nothing. Null: nothing.
void Release_Weld_Component(Weld_Component* r);

// The material values the design uses, derived from the grades as the
// settings page does after every edit: the connection's material filled in
// for thickness 0 and, with one grade for profile and plate, copied into the
// profile's grade record for its largest plate thickness and into the
// plate's material for the plate's thickness. Null: nothing.
void Derive_Material_Values(Weld_Component* r);

// Prepares the weld layout for the current profile: refuses an imported
// section whose material is not steel to EN 1993 (the record unchanged), runs
// the plate and profile checks, sets the filler strength of the class, for an
// imported section the weld all round and the simplified method, and for
// parametric and library profiles refills the weld slots from the profile
// and adjusts the throats of butt welds. The checks report into the printout
// (when given) and, with the message flag, into host message boxes. 1 when the
// connection cannot be verified (also a library profile without a usable
// name, Profil_Selection_Usable, after the layout is prepared, and a section
// that could not be described, Profil_Section_Described, whose weld slots
// are left as they are); 2 when the
// plate fails its check (the layout is prepared, the checks can run, but the
// connection is not verified); else 0.
int Check_Weld_Profil_Source(Weld_Component* r, FILE* printout, int message_flag);

// The first value of the record that cannot be meant, named as the input
// file's reader names it ("Profilhöhe h = 2.1e+09 mm liegt nicht im Bereich 0
// bis 10000 mm"): a size of the profile or the welds, the contact share, the
// filler metal's strength, the DIN route's gamma_M or the user's gamma_M0,
// gamma_M2 outside their ranges
// (base/value_ranges.h); empty when all lie in them or the record is null.
// Values that are no numbers are not named (the checks find them not
// computable), nor the plate's sizes (its check fails them).
std::string Weld_Component_Refused_Value(const Weld_Component* r);

// Penetration depth of a partial-penetration butt weld in a plate of
// thickness t: t - 3 mm up to 15 mm, 0.8 t above; t itself with the throat
// check switched off.
double Butt_Weld_Depth(double t, int no_throat_check);

// ---- Services of other pieces ----

// Weld_Positions_Of_Profil of the weld design: clears both arrays and fills
// the length and position number of every weld slot of the profile's type;
// the number of slots in use, -1 for types without weld slots.
using Weld_Positions_Source = int (*)(const Profil* profil, double* weld_length, int* weld_number);
// Installs the source (for tests); the default is Weld_Positions_Of_Profil,
// and null restores it.
void Set_Weld_Positions_Source(Weld_Positions_Source source);
// The installed source, never null.
Weld_Positions_Source Get_Weld_Positions_Source();

// A host message box (PrintMessage): the title (or null) and the text. Never
// shown in refresh mode. The default goes to Frame_Print_Message.
using Component_Message_Box = void (*)(const char* title, const char* text);
// Installs the box; null restores the default.
void Set_Component_Message_Box(Component_Message_Box box);
// Shows the box unless in refresh mode.
void Component_Message(const char* title, const char* text);
