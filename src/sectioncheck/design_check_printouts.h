// The printouts of the design check library with which the member programs
// of the suite describe a section check in their output: the material line,
// the section lines with their section values, the method-data lines, the
// lines of the check method with its limitation factors and part limit
// forces, buckling, the material of a bar and the elastic method line. They
// write with Print_Section_Check to the design-check printout stream, each
// line beginning with one blank and the line prefix of two blanks; without a
// stream they write nothing. This program sets no stream.
//
// An element is a member program's check record with its check-data object.
// The section of an element comes from the member program's check-data
// function: Call_Check_Data_Callback(element, &key, &form, &name) answers
// nonzero after it pointed key (const Computing_Section_Key*) and form
// (const Section_Key_Data*) at the element's section and name (const char*,
// may stay none: the key's own name text) at its name text. For a bar the key
// carries its grade and the form's first dimension value its diameter (cm).
// Without a registered function, or when it answers 0, an element has no
// section, and the printouts that need it write nothing.
#pragma once

#include <cstdio>

#include "plastic/check_data.h"
#include "thinwall/computing_section.h"

// The design-check printout stream (none at start); returns the previous one.
FILE* Set_Design_Check_Stream(FILE* stream);
FILE* Design_Check_Stream();

// The section lines: the profile, the shape with its geometry, or the given
// values, then the section values (the principal axes and torsion in a
// spatial problem). The symbol set of the check word's material kind stays in
// force. 0 when written; the set-up's status (nothing written) when the
// computing section cannot be set up for the key; 1 without key or form.
int Print_Section_Description(const int* check_word, int unused, const Computing_Section_Key* key,
                              const Section_Key_Data* form, const char* name, int spatial);

// The material line with t_max and f_y,k (or the fire case), the section
// lines and the lines of the method data (standard interaction, or the
// section of the partial internal forces method with its shape factors).
// Without a check word: steel of EN 1993, f_y,k 235. 1 when written, 0 when
// the element has no section.
int Print_Section_Material(const int* check_word, const Check_Data_Slot* element, int spatial);

// The fire line, the method block with the limit-value line (left out with
// bit 17 of the check word) and the buckling lines (left out with bit 18).
// The check word is the object's; the partial factor is the first real of the
// object (for kind 214 its third when above 0). Writes nothing, and gives 0,
// without an object, without a partial factor in it or when the element has
// no section; else 1.
int Print_Check_Method(const Check_Data_Slot* element, const Check_Data* object, int, int, int,
                       int spatial);

// One material line of a bar with its diameter. Without a check word: steel
// of EN 1993, grade "?????", f_y,k 235. 1 when written, 0 when the element has
// no section.
int Print_Bar_Material(const int* check_word, const Check_Data_Slot* element);

// The elastic method line with the partial factor of the object and the
// stresses the section's elastic-check word checks. 0 (nothing written)
// without an object, a partial factor or a section; else 1.
int Print_Elastic_Check_Method(const Check_Data_Slot* element, const Check_Data* object);
