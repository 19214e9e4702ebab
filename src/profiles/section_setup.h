// The set-up of the computing section from a key: values by the section's
// kind, the key of the last set-up so that an unchanged section is not
// computed twice, the line model of the standard shapes, of the profile
// manager's records or of an imported section, centring, turning and the
// caller's transform, the presets from the profile table or closed forms, the
// thin-walled analysis, and sections given by their values. cm, kN, kNcm.
#pragma once

#include "profiles/section_descriptor.h"
#include "profiles/section_forces.h"
#include "profiles/section_line_models.h"
#include "thinwall/section_link.h"

#include <cstdint>
#include <cstdio>

// Results of the set-up besides the thin-walled solver's statuses.
constexpr int kSetup_Failed_Before = 1; // the key's last set-up failed, or the key was not kept
constexpr int kSetup_No_Solver = 7;     // a step of the thin-walled solver is not installed
constexpr int kSetup_Bad_Import = 12;   // the imported section cannot be read
constexpr int kSetup_No_Values = 13;    // a section given by values has no area

// Preset flags of the computing section (the solver's section flags).
constexpr int kPreset_Basic = kDWQB_Flag_Basic_Preset; // A, centroid, alpha, I, moduli
constexpr int kPreset_IT = kDWQB_Flag_IT_Preset;       // I_T
constexpr int kPreset_Iw = kDWQB_Flag_Iw_Preset;       // I_w
constexpr int kPreset_Wpl = kDWQB_Flag_Wpl_Preset;     // W_pl,y and W_pl,z
constexpr int kPreset_Shear = kDWQB_Flag_Shear_Preset; // shear centre and its companions

// The computing section's fields that the set-up writes besides the stress
// data of section_forces.h.
struct Section_Setup_Record {
    char               name[28];
    int                kind;       // 0 rolled and parametric; an import's kind; -1 cleared
    int                flags;      // kPreset_* of the values preset before the analysis
    int                further[2]; // -1 while an import is read, 0 afterwards
    Section_Line_Model line_model; // nodes and plate lines as the section holds them
    double             values[kDWQB_N_Values]; // section values in the solver's slots
};

// The record the set-up writes: the installed one, else the module's own.
Section_Setup_Record* Section_Setup_Target();
// Installs a record (null: the module's own).
void Set_Section_Setup_Target(Section_Setup_Record* record);

// The steps of the thin-walled solver that the set-up runs on the one model.
struct Section_Setup_Services {
    // DWQB_Build_Model: topology and outlines of the freshly filled model;
    // writes the outline's extents.
    int (*build_model)(double* y_min, double* z_min, double* y_max, double* z_max) = nullptr;
    // DWQB_Analyse: the section values into the values block; 0 or a status.
    int (*analyse)() = nullptr;
    // DWQB_Build_Check_Points: check points and unit stresses; 0 or a status.
    int (*build_check_points)() = nullptr;
    // DWQB_Build_Plate_List: the plates for the classification; 0 or a status.
    int (*build_plate_list)() = nullptr;
};

// Installs the solver's steps (copied); null installs the empty table, with
// which every set-up that needs the solver fails with kSetup_No_Solver.
void Set_Section_Setup_Services(const Section_Setup_Services* s);

// Which values are preset before the analysis: bits 0x2, 0x4, 0x8, 0x10 for
// rolled profiles from their table values (basic values, I_T, I_w, plastic
// moduli), 0x2000, 0x4000, 0x8000, 0x10000 the same for parametric shapes
// from closed forms. 0x1E at start.
int32_t Section_Preset_Word();
// Sets the word; returns the former one.
int32_t Set_Section_Preset_Word(int32_t word);

// Sets the computing section up (transform: shift y, shift z, angle in rad,
// or none; key name and dims may be null: the key's own). The imported-
// sections file is read for kind 99; messages go to the stream as " %s\n".
// 0 or less when the section is ready; otherwise a positive status: the
// solver's, kSetup_Failed_Before for a key whose last set-up failed,
// kSetup_Bad_Import, kSetup_No_Values or kSetup_No_Solver.
int Setup_Computing_Section(const double* transform, const Computing_Section_Key* key,
                            const char* key_name, const float* key_dims, int mode,
                            FILE* import_file, FILE* messages);
// Setup_Computing_Section without a transform.
int Setup_Computing_Section_Plain(const Computing_Section_Key* key, const char* key_name,
                                  const float* key_dims, int mode, FILE* import_file,
                                  FILE* messages);

// The computing section and the stress data the set-up works on: mode 0, no
// check points, no plates, the plate, check-point and stress block zeroed,
// force angle 0 with cosine 1.0; 0.
int Clear_Computing_Section();
// The next set-up computes again, whatever its key.
void Invalidate_Cached_Section();

// The name of a parametric kind ("I-Querschnitt  ", ..., "Q22"; unchanged for
// other kinds, name at least 16 bytes) and its values from the key's dims (the
// Z-section's width 2 k1 - k2); the number of values, 4, 6 or 8.
int Get_Section_Kind_Name(int kind, float* values, const float* key_dims, char* name);

// ---- The solver's steps on the one model outside a set-up ----
// For code that rebuilds the thin-walled model itself (other plate
// thicknesses for the weld check): with the module's own records in use,
// what the solver wrote into the computing section comes back into them.

// The analysis of the model (DWQB_Calc_Section, which makes the next set-up
// compute again) and the values into the set-up's record; the solver's
// status, kSetup_No_Solver without the solver's analysis.
int Section_Calc_Values();
// The check points and unit stresses (DWQB_Build_Check_Points) into the stress
// data; the solver's status, kSetup_No_Solver without that step.
int Section_Build_Check_Points();
// The force-axis mode of the stress data and of the computing section.
void Set_Computing_Section_Mode(int mode);

// Back to the start: no remembered key, preset word 0x1E, the thin-walled
// solver's steps, the module's own records zeroed. For tests.
void Reset_Section_Setup_State();
