// What the single-weld checks take from outside the weld design: the values of
// the two joined plates and their material, the partial factor gamma_M2 and its
// refresh from the national annex, the annex variant, the plate check, message
// boxes and the data-version check.
//
// The plates are the model's Plate_Data and the partial factors its
// Partial_Factors; every read goes through the accessors here. The services
// are a table of functions: the program's own table holds the model's plate
// check, plate block and printout, material printout, the factors of the
// active national-annex set, the annex variant, the host's message box and the
// data-version check. A test may empty a slot: a check that needs it then
// reports that the service is not available and counts as not computable.
#pragma once

#include <cstdio>

#include "material/material_data.h"
#include "model/partial_factors.h"
#include "model/plate_data.h"

// ---- Plate ----

// A plate joined by the weld: material (f_y, f_u for the thickness in use;
// f_u_1 up to 40 mm, f_u_2 above), t, b (width or diameter), l, in mm.
using Weld_Plate = Plate_Data;

inline double Weld_Plate_T(const Weld_Plate& p) {
    return p.t;
}
inline double Weld_Plate_F_y(const Weld_Plate& p) {
    return p.material.f_y;
}
inline double Weld_Plate_F_u(const Weld_Plate& p) {
    return p.material.f_u;
}
inline double Weld_Plate_F_u_Up_To_40(const Weld_Plate& p) {
    return p.material.f_u_1;
}
inline double Weld_Plate_F_u_Above_40(const Weld_Plate& p) {
    return p.material.f_u_2;
}
inline double Weld_Plate_Beta_w(const Weld_Plate& p) {
    return p.material.beta_w;
}

// Plate_Init: the steel defaults of the material record (E 210000, beta_w
// 0.8), sizes 0; a null plate is ignored.
inline void Weld_Plate_Init(Weld_Plate* p) {
    Plate_Init(p);
}
// Plate_Init_From: the target as a copy of the template (null template: cleared).
inline void Weld_Plate_Init_From(const Weld_Plate* src, Weld_Plate* dst) {
    Plate_Init_From(src, dst);
}

// ---- Partial factors ----

// The partial factors of a connection (standardised: refresh from the active
// annex set before use; annex_part 0 EN 1993, 2 EN 1999).
using Weld_Partial_Factors = Partial_Factors;

inline double Weld_Gamma_M2(const Weld_Partial_Factors& pf) {
    return pf.gamma_M2;
}
inline int Weld_Factors_From_Annex_Mode(const Weld_Partial_Factors& pf) {
    return pf.standardised;
}

// Refreshes the first nine factors gamma_M0 .. gamma_M3_ser from the active
// annex set (the factors service with the record's annex part). 0 on success
// (also when the set has no such part: the factors then stay), -1 when the
// annex service is not available.
int Weld_Refresh_Factors_From_Annex(Weld_Partial_Factors* pf);

// ---- Services of other subsystems ----

struct Weld_Services {
    // First int of the active annex set's EC3 part (the variant: nonzero
    // selects the German annex rules); 0 when the set has no EC3 part.
    int (*annex_variant)() = nullptr;
    // Fills the nine doubles gamma_M0 .. gamma_M3_ser from the active set's
    // part (0 EN 1993, 2 EN 1999); nonzero when the set has that part.
    int (*factors_from_annex)(int annex_part, double* out9) = nullptr;
    // Minimum-size and material checks of a plate, with printed lines and
    // message boxes under the message flag; 1 when a check fails.
    int (*plate_check)(Weld_Plate* plate, FILE* printout, int message_flag, int flags,
                       const char* label) = nullptr;
    // Shows a host message box with the text (the program goes on).
    void (*message_box)(const char* text) = nullptr;
    // Plate_Write: the plate's block of the input file (" %d\n" with 0, thickness,
    // width and length, the material block); 0 on success.
    int (*plate_write)(FILE* file, const Weld_Plate* plate) = nullptr;
    // Plate_Read: reads that block (version checked against 0); 0 on success.
    int (*plate_read)(FILE* file, Weld_Plate* plate) = nullptr;
    // Plate_Print: the plate's dimensions and material (flags 64 or 67).
    void (*plate_print)(const Weld_Plate* plate, FILE* printout, int flags, int level,
                        const char* label) = nullptr;
    // Material_Print: the material parameters (mode 2).
    void (*material_print)(const Material_Data* material, FILE* printout, int mode, int level,
                           const char* label) = nullptr;
    // 1 when a block version is not newer than the reader's, or above 9998;
    // otherwise 0 after the program's warning.
    int (*check_data_version)(int found, int supported) = nullptr;
};

// The program's own services: the annex variant of the active national-annex
// set (NAD_Get_EC3), its factors (Partial_Factors_From_Annex), Plate_Check,
// Plate_Write, Plate_Read, Plate_Print, Material_Print, the host's message box
// (Frame_Print_Message) and the printout's Check_Data_Version.
Weld_Services Weld_Program_Services();

// The installed services (the program's own at start).
const Weld_Services& Weld_Get_Services();
// Installs a table of services; null empties every slot.
void Weld_Set_Services(const Weld_Services* services);

// Annex variant: 0 or the set's variant when the annex service is there,
// -1 when it is not available.
int Weld_Annex_Variant();

// Formats a host message box text and shows it when the service is there;
// in refresh mode nothing is shown.
void Weld_Message_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The data-version check of a block reader; without the service the rule
// alone (found <= supported or found > 9998), without a warning.
int Weld_Check_Data_Version(int found, int supported);

// Back to the program's own services (for tests).
void Weld_Inputs_Reset();
