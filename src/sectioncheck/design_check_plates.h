// Parts of the design check library that the member programs of the suite
// share and that this program does not call itself: the check word derived
// from a member program's check-data object, and the elastic check of a
// plate under membrane, bending and transverse shear forces (stresses in
// MN/m², thickness in cm).
#pragma once

#include "plastic/check_data.h"

// ---- Check words ----

// A check-data object of a member program: its kind, its force and factor
// record (first gamma_M0, third a fire partial factor) and a sub-record of
// three switches with their count.
struct Check_Data_Object {
    int           kind = 0;
    int           unused = 0;
    const double* factors = nullptr;
    int           count = 0;
    const int*    sub = nullptr; // three ints, or none
};

// The two ints of a check word: the word (material kind in the low 16 bits,
// the option bits above) and the fire-case word.
struct Check_Words {
    int word = 0;
    int fire = 0;
};

// The grade with bit 16 set for material kind 1, unchanged for the others.
int Grade_Word_Of_Kind(int kind, int grade);
// The check word of the object; 0 for none and for an unknown kind.
int Check_Word_Of_Object(const Check_Data_Object* object);
// Both ints; the fire word is 0x10000 for kind 214 (fire case allowed).
Check_Words Check_Words_Of_Object(const Check_Data_Object* object);

// A check-data object as a member program lays it out: the kind, the count
// of reals, the reals (its force and factor record), the count of extra
// integers and the integers (the sub-record of switches). No object for none.
Check_Data_Object Check_Data_Object_Of(const Check_Data* data);
// Check_Word_Of_Object of the element's check-data object; 0 for none.
int Check_Word_Of_Element(const Check_Data_Slot* element);
// Check_Words_Of_Object of the element's check-data object; 0, 0 for none.
Check_Words Check_Words_Of_Element(const Check_Data_Slot* element);

// ---- Plate check ----

// Plate forces: n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m).
struct Plate_Forces {
    double n_x = 0, n_y = 0, n_xy = 0, q_x = 0, q_y = 0, m_x = 0, m_y = 0, m_xy = 0;
};

// Positions over the thickness: -1 the first face, 1 the second, 0 mid-depth.
struct Plate_Stress_Record {
    double face_1[3] = {};      // sigma_x, sigma_y, tau_xy of the first face
    double principal_1[4] = {}; // larger, smaller principal stress, Mohr radius, angle (deg)
    double face_2[3] = {};
    double principal_2[4] = {};
    double tau_xz = 0, tau_yz = 0; // transverse shear at mid-depth
    // largest and smallest principal stress, largest shear, largest
    // equivalent stress, largest absolute principal stress
    double sigma_1 = 0, sigma_2 = 0, tau_max = 0, sigma_v = 0, sigma_abs = 0;
    double pos_1 = 0, pos_2 = 0, pos_tau = 0, pos_v = 0, pos_abs = 0;
};

// A plate of a member program.
struct Design_Plate {
    int    unused = 0;
    double t = 0;     // cm
    int    flags = 0; // 0x4 normal stresses, 0x100 compression, 0x200 tension, 0x8 shear,
                      // 0x10 equivalent stress
    int    grade = 0; // steel grade id
    double gamma = 1;
};

struct Plate_Utilisation {
    double compression = 0, tension = 0, shear = 0, equivalent = 0, governing = 0, normal = 0;
    double position = 0; // of the governing value
};

// The stresses over the thickness t (cm); a thickness of 0 gives zero
// stresses. Always 1.
int Plate_Stress_State(const Plate_Forces& f, Plate_Stress_Record* r, double t);
// Plate_Stress_State with the plate's thickness; 0 when an argument is missing.
int Plate_Stress_State_Of(const Design_Plate* plate, const Plate_Forces* f, Plate_Stress_Record* r);
// The utilisations of the checks the flags ask for, against the design
// strengths (compression, tension, shear, equivalent; MN/m²). 0 when an
// argument is missing.
int Plate_Utilisations(int flags, const double strengths[4], const Plate_Stress_Record* r,
                       Plate_Utilisation* out);
// The plate check: stresses, design strengths of the plate's grade for its
// thickness, utilisations. 1 when checked; 0 when an argument is missing, the
// plate has no usable thickness (nothing can be checked) or the grade is not
// known (the utilisations then use the fallback grade).
int Check_Plate(const Design_Plate* plate, const Plate_Forces* f, Plate_Stress_Record* r,
                Plate_Utilisation* out);
