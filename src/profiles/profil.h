// The member's profile: one record for a parametrised steel shape of 17
// types, a rolled profile taken from the profile library by name, or a section
// imported from the cross-section program, with its computed section values
// and its steel grade.
//
// Units: mm, mm², mm⁴, mm⁶, degrees. z runs down from the top edge, y from the
// reference edge (the back of the web for angles, channels and U sections, the
// outer edge of the widest plate otherwise) with the section on the negative
// side, so y_s <= 0; y_M and z_M are measured from the centroid.
#pragma once

#include "profiles/profile_services.h"

// Source kinds (Profil_Source).
enum Profil_Source : int { PROFIL_PARAMETRISED = 0, PROFIL_LIBRARY = 1, PROFIL_IMPORTED = 2 };

// Profile types (Profil_Type).
enum Profil_Type : int {
    PROFIL_DEFAULT = 0,
    PROFIL_FLAT = 1,  // flat bar h x t_w
    PROFIL_ROUND = 2, // round bar of diameter h
    PROFIL_ANGLE = 3, // legs h x t_w (reference edge) and b_fo x t_fo (bottom)
    PROFIL_I = 4,     // I family: 4, 5, 7, 10, 13
    PROFIL_H = 5,
    PROFIL_C = 6, // channel, flanges b_fo x t_fo measured from the back
    PROFIL_DIL = 7,
    PROFIL_RHS = 8,  // rectangular hollow section h x b_fo, walls t_w and t_fo
    PROFIL_TUBE = 9, // tube of diameter h and wall t_w
    PROFIL_S = 10,
    PROFIL_T = 11, // flange b_fo x t_fo on top of the web t_w
    PROFIL_U = 12,
    PROFIL_W = 13,
    PROFIL_Z = 14, // web t_w, flanges t_fo, b_fo from tip to tip
    PROFIL_HALF_I = 15,
    PROFIL_BOX = 16,   // two webs t_w, flanges with the overhangs b_uo, b_uu
    PROFIL_TRAPEZ = 17 // trough open at the bottom: top plate t_fo, walls t_w
};

inline constexpr int kProfil_Type_Count = 18;

// True for the types of the I family: I, H, DIL, S and W.
inline bool Is_I_Family(int type) {
    return type == PROFIL_I || type == PROFIL_H || type == PROFIL_DIL || type == PROFIL_S ||
           type == PROFIL_W;
}

inline constexpr int kProfil_Record_Name_Size = 40; // 39 characters and the terminator

// The type names shown by the input page and the printout: 18 entries of 12
// bytes, each padded with blanks to 10 characters.
extern const char Profil_Type_Names[kProfil_Type_Count][12];

// One node of an imported section.
struct Profil_Node {
    int    number = 0;
    double y = 0, z = 0; // mm, shifted into the profile's convention
    double s_p = 0;      // relative bulge of the arc to the next polygon point
    int    polygon = 0;  // cut-out number, minus the outer boundary's number, 0 for plate models
};

// One plate line of an imported section.
struct Profil_Line {
    int    number = 0;
    int    p_a = 0, p_e = 0;                       // numbers of the start and end node
    double d_a = 0, d_e = 0;                       // thickness at the start and the end, mm
    double s = 0;                                  // signed sagitta, 0 straight
    double r_al = 0, r_ar = 0, r_el = 0, r_er = 0; // fillet radii, mm
};

struct Profil {
    int    source = PROFIL_PARAMETRISED;
    int    type = PROFIL_DEFAULT;
    double h = 0;            // height; diameter of round bar and tube; first leg of an angle
    double t_w = 0;          // web thickness (see the type list)
    double b_fo = 0;         // top flange width
    double t_fo = 0;         // top flange thickness
    double b_fu = 0;         // bottom flange width
    double t_fu = 0;         // bottom flange thickness
    double b_uo = 0;         // overhang of the top flange of a box beyond each web
    double b_uu = 0;         // overhang of the bottom flange of a box beyond each web
    int    rolled = 0;       // 1 rolled (root radii), 0 welded (fillet welds)
    double r_o = 0;          // top root radius; outer corner radius of a hollow section
    double r_u = 0;          // bottom root radius
    double r_2o = 0;         // top toe radius; inner corner radius of a hollow section
    double r_2u = 0;         // bottom toe radius
    double a_o = 0, a_u = 0; // throats of the flange-web fillet welds
    int    welded_through_o = 0;
    int    welded_through_u = 0;
    int    hot_finished = 0; // hollow sections and tubes: 1 hot-finished, 0 cold-formed
    // Imported section.
    int               import_kind = 0; // 0 plate lines, 1 polygons
    int               node_count = 0;
    Profil_Node*      nodes = nullptr; // owned by the record
    int               line_count = 0;
    Profil_Line*      lines = nullptr; // owned by the record
    int               object_no_1 = 0, object_no_2 = 0;
    double            A_imp = 0, U_imp = 0;
    double            e_y_imp = 0, e_z_imp = 0;
    double            y_M_imp = 0, z_M_imp = 0;
    double            I_1_imp = 0, I_2_imp = 0;
    double            alpha_imp = 0; // degrees
    double            I_T_imp = 0, C_M_imp = 0;
    double            width_imp = 0, height_imp = 0;
    double            shift_y = 0, shift_z = 0;
    Imported_Section* import = nullptr; // a counted reference
    // 1: an imported section read from the input file without its geometry
    // (its section file is missing or could not be imported); the stored
    // values are kept, nodes and lines are not.
    int import_unavailable = 0;
    // Computed values.
    double d_w = 0;          // straight depth of the web
    double c_o = 0, c_u = 0; // free widths of the flange outstands
    double A_vy = 0, A_vz = 0;
    // The section-value block, in this order.
    double          A = 0;
    double          U = 0;
    double          y_s = 0, z_s = 0;
    double          y_M = 0, z_M = 0;
    double          I_y = 0, I_z = 0, I_yz = 0;
    double          I_T = 0;
    double          I_w = 0;
    double          alpha = 0; // degrees
    double          W_pl_y = 0, W_pl_z = 0;
    int             symmetric = 0;       // 1 when top and bottom flange agree
    int             manager_present = 0; // the host's newer profile manager is there
    Profil_Material grade{};
    char            name[kProfil_Record_Name_Size] = {}; // blank-padded to 39 characters
};

// Clears the record (all numbers 0, no arrays, no import), the grade as steel,
// manager_present from the library set-up, the name 39 blanks. Nothing for
// null. Releases nothing.
void Init_Profil(Profil* p);

// The library profile of that name: 0 when the name belongs to a library
// family, 1 otherwise (or for null). Keeps the record's grade on success.
int Init_Profil_By_Name(Profil* p, const char* name);

// Default profiles of the connection; Init_Default_Profil_HE280A is the
// shell's default, the others have no caller.
void Init_Default_Profil_HE280A(Profil* p);
void Init_Default_Profil_IPE200(Profil* p);
void Init_Default_Profil_L150x100x10(Profil* p);
void Init_Default_Profil_L120x10(Profil* p);
void Init_Default_Profil_L100x10(Profil* p);
void Init_Default_Profil_Flat100x10(Profil* p);
void Init_Default_Profil_Half_IPE200(Profil* p);
void Init_Default_Profil_Tube(Profil* p);

// The owner's clear: frees the node and line arrays and gives the import
// reference back (use count - 1); the record is then as Init_Profil leaves it
// in those fields. Nothing for null.
void Release_Profil(Profil* p);
// Frees the node and line arrays and sets their counts to 0; the import
// reference stays.
void Release_Profil_Geometry(Profil* p);

// Text helpers of the profile names (C locale, in place).
void Profil_Trim(char* text);          // leading and trailing blanks removed
void Profil_Pad(char* text, int size); // padded with blanks to size - 1 characters
void Profil_Upper(char* text);         // upper case
void Profil_Copy_Name(char* target, const char* source); // at most 39 characters, terminated
int  Profil_Length_Without_Blanks(const char* text);
