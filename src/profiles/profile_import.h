// Where a profile meets the thin-walled world. Inwards: a section made in the
// cross-section program arrives as the text of an Imported_Section and is read
// into the profile's nodes, plate lines and stored section values (mm, with
// the profile's axes). Outwards: the profile becomes the one thin-walled model
// of the computing section whenever a check needs stresses along its plates
// (a library profile by its name, a standard shape by its descriptor shape,
// every other parametrised profile through a centre-line plate model passed
// through the exchange with the cross-section program, an imported section by
// its import); the same centre-line model gives the position's section file
// key_NN.XPR that the program opens when the user edits the profile there.
// Beside it: the stresses of the model for given internal forces, and all
// plate thicknesses replaced by one weld throat.
#pragma once

#include "profiles/imported_sections.h"
#include "profiles/profil.h"
#include "profiles/section_descriptor.h"

// Most nodes, and most plate lines, an imported section may bring.
inline constexpr int kProfil_Import_Max = 10000;
// Slots of the conversion's node and line tables.
inline constexpr int kQImport_Slots = 100;

// ---- Import ----

// Reads the profile's import into its nodes, lines and stored values. 0 on
// success, also without an import and for a plate model whose NODES count is
// 0 (nothing is imported then); 1 on failure: the profile then has no import
// (its use count lowered), no nodes, lines or stored values. With the message
// flag, the notices and the failure messages go to the host's message box.
int Import_ZTSECT_Section(Profil* p, int message_flag);

// Index of the first imported node with that number; -1 when none (also for
// null or without nodes).
int Find_Profil_Node(const Profil* p, int number);

// ---- The conversion's tables (cm) ----

// Fills slot max(number, 1) - 1 of the line table (slots from 100 on are
// ignored): with data {number, A, E, 0, t_A = t_E = scale data.t_a, s =
// scale data.rise, end angles 0, the four radii times the scale}, without
// data all zero.
void Set_Polygon_Line(int number, int node_a, int node_e, const Profil_Line_Data* data);
// The exchange model's callbacks over the tables: record index (0 to 99)
// into out and 1; 0 for an index outside 0 to 99 or a null out.
int QImport_Get_Node(int index, Exchange_Node* out, void* user = nullptr);
int QImport_Get_Line(int index, Exchange_Line* out, void* user = nullptr);
// The factor of the line values: 1.0 at start, 0.1 (mm to cm) from the first
// conversion on.
double QImport_Scale();

// The position's section file: base path, file-id suffix and ".XPR"; empty
// while the file id is not known.
std::string Profil_Section_File_Path();

// Converts a parametrised profile into its centre-line plate model, writes it
// through the exchange and moves the exchange file to the position's section
// file, with a VALUES block of the profile's centroid and principal values
// when the file has none. With a descriptor, the descriptor is referred to the
// new import and the imports are saved; without one, the import is dropped and
// only the file remains. 0 when converted; 1 for a null profile, one that is
// not parametrised, a model the exchange refuses (type 0), an unknown file
// id, or a descriptor that cannot be referred (the file is then written all
// the same).
int Convert_Profil_By_QImport(Section_Descriptor* descriptor, int grade_id, int owner, Profil* p);

// Sets the computing section up from the profile (at the member's middle,
// mode 2) and returns the profile's descriptor; none for a polygon import, a
// parametrised section that could not be described (Profil_Section_Described),
// a profile whose model cannot be had, or while the section pieces are not
// there. Either exchange flag makes every parametrised type take the
// centre-line model.
Section_Descriptor* Build_Profil_DWQB_Model(Profil* p, int exchange_flag, int second_flag);

// sigma_max, sigma_min, tau_max (N/mm²) of the check points and the principal
// angle (rad) for N, V (kN), M_y, M_z, M_x,p, M_x,s (kNm) and B (kNm²); every
// output may be null and first becomes 0. 0 when computed or when all eight
// forces are below 0.001 (nothing is built then); 1 when the model or the
// stresses cannot be had.
int Profil_DWQB_Stresses(Profil* p, double N, double M_y, double M_z, double V_y, double V_z,
                         double M_x_p, double M_x_s, double B, double* s_max, double* s_min,
                         double* t_max, double* alpha);

// Gives every plate of the current thin-walled model the thickness t (cm), or
// with the proportional flag scales them so that the thickest mean thickness
// becomes t (t_max: that thickness), all fillet radii 0, and rebuilds the
// model and the computing section. 0, also for t below 0.01 (nothing
// changes); 1 when the model exceeds 100 nodes or lines, or its analysis or
// check points report a failure or cannot be had.
int Set_DWQB_Line_Thickness(double t, int proportional, double* t_max);

// ---- What the conversion and the model need of other pieces ----

// Slots of the start-up (the file id), the section descriptor and the
// computing section with its thin-walled analysis. An empty slot means the
// piece is not there: what needs it is then not computable.
struct Profil_Section_Services {
    // File_Id_Suffix: "_%02d" of the position's file id.
    const char* (*file_id_suffix)() = nullptr;
    // The profile's one descriptor (its storage lives with its owner).
    Section_Descriptor* (*profile_descriptor)() = nullptr;
    // Init_Section_Descriptor; Set_Section_Descriptor_Profile (name trimmed);
    // Set_Section_Descriptor_Shape (dims: the ten generic values g0 to g9 in
    // cm, the same for both ends); Set_Section_Descriptor_Import.
    int (*init_descriptor)(Section_Descriptor* d) = nullptr;
    int (*set_descriptor_profile)(Section_Descriptor* d, int grade, int owner,
                                  const char* name) = nullptr;
    int (*set_descriptor_shape)(Section_Descriptor* d, int grade, int owner, int shape, int haunch,
                                const double* dims_1, const double* dims_2) = nullptr;
    int (*set_descriptor_import)(Section_Descriptor* d, int grade, int owner,
                                 Imported_Section* s) = nullptr;
    // Save_Imported_Sections.
    int (*save_imported_sections)() = nullptr;
    // Setup_Section_From_Descriptor at x, no transform, the mode: 1 when set up.
    int (*setup_from_descriptor)(Section_Descriptor* d, double x, int mode) = nullptr;
    // Invalidate_Cached_Section; the Section_Preset_Word.
    void (*invalidate_cached_section)() = nullptr;
    void (*set_section_preset_word)(int word) = nullptr;
    // Calc_Section_Point_Stresses for the actions N, V_y, V_z, M_x,p, M_y,
    // M_z, M_x,s (kN, kNcm) and B (kNcm²): the extreme stresses of the check
    // points in kN/cm²; 0 when computed.
    int (*point_stresses)(const double actions[8], double* s_max, double* s_min,
                          double* t_max) = nullptr;
    // The computing section's principal-axis angle, rad.
    double (*principal_angle)() = nullptr;
    // Clear_Computing_Section, DWQB_Copy_To_Section, DWQB_Calc_Section
    // (status), the computing section's force mode, DWQB_Build_Check_Points
    // (status).
    void (*clear_computing_section)() = nullptr;
    int (*copy_to_section)() = nullptr;
    int (*calc_section)() = nullptr;
    void (*set_section_mode)(int mode) = nullptr;
    int (*build_check_points)() = nullptr;
};

// The program's table: the start-up's file id, the profile's one descriptor
// with the descriptor's operations, the imported sections saved to the
// section store and the imported-sections file, and the computing section's
// set-up, stresses and solver steps. Installed at start.
Profil_Section_Services Profil_Program_Section_Services();
// The program's table of the descriptor's import services (section_descriptor.h):
// positions in the list of imported sections and the imported-sections file.
// Installed at start.
Section_Import_Services Section_Import_Program_Services();

// Installs a table (copied); null installs the empty one.
void                           Profil_Set_Section_Services(const Profil_Section_Services* s);
const Profil_Section_Services& Profil_Get_Section_Services();

// Tables, scale and descriptor use back to their start, services empty (tests).
void Reset_Profil_Import_State();
