// The plate model of the I-section method: a section's shape as at most three
// plates (flange o, web s, flange u) or as a closed round or rectangular form,
// stored with the method word in the section's form, with the plastic shape
// factors found by running the method on the elastic limit moments; and the
// printout of the method's results.
//
// A library profile (key record positive) takes its kind from the name behind
// the four-character prefix (its first character '-' when the profile is
// turned by 90 degrees) and h, b, t_w, t_f from the profile table; the
// parametric shapes take d0 to d7 of the form (Section_Key_Data::dims).
#pragma once

#include "plastic/i_section_method.h"
#include "thinwall/computing_section.h"

#include <cstdio>

// Option flags of TSV_I_Prepare.
constexpr int kTSV_I_Turned_Use = 0x1;        // the section is used about its weak axis
constexpr int kTSV_I_Equivalent_Plates = 0x2; // equivalent plates of rolled I-sections

// Results of TSV_I_Prepare.
constexpr int kTSV_I_Applies = 3;
constexpr int kTSV_I_Not_Applicable = 2;

// Clears the method data and word of the form, then stores the plates, the
// reference point and the method word (kind | (option & 0xFFFFF) << 4 |
// 0x1000000), sets the computing section up for the key (mode 1) and stores
// the shape factors alpha_pl,y and alpha_pl,z (0 when they cannot be found).
// kTSV_I_Applies; kTSV_I_Not_Applicable for a missing argument, an imported
// section, a library profile that the table does not hold under the key's
// record, and every shape or option the method does not handle.
int TSV_I_Prepare(int option, const Computing_Section_Key* key, Section_Key_Data* data,
                  const char* name, int flags);
// TSV_I_Prepare with option flags 0.
int TSV_I_Prepare_Plain(int option, const Computing_Section_Key* key, Section_Key_Data* data,
                        const char* name);

// 1 when the method applies to the shape with bit 0 of the option word
// (turned use) as given, else 0 (also for missing arguments and imports).
int TSV_I_Applicable(const Computing_Section_Key* key, const Section_Key_Data* data,
                     const char* name, int option_word);
// 1 for the shapes the method handles without further options, else 0.
int TSV_I_Shape_Supported(const Computing_Section_Key* key, const Section_Key_Data* data,
                          const char* name);

// Writes the result lines (the line prefix before each, "" for null) into
// the printout's paragraph stream; 0 when the printout or the result is null,
// else 1. Nothing is written for an evaluation that did not start. The second
// argument is not read.
int TSV_I_Print_Results(FILE* printout, int unused, const char* prefix, const TSV_I_Result* result);
