// The member's profile in the printout: the heading line with its type or
// name, the dimensions in a short or a long form with the remark on rolled or
// welded execution, on request its section values and its steel grade, and
// for an imported polygon section the table of its points.
//
// Texts go through the paragraph writer; the point tables are table blocks
// written between paragraphs. Dimensions print in mm with one decimal; section
// values in cm units (A cm², U cm, I cm⁴, I_w cm⁶, W_pl cm³). A value the
// thin-walled solver has to give and could not prints as "nicht berechnet".
#pragma once

#include <cstdio>

#include "profiles/profil.h"

// Writes the profile's paragraph: long_form nonzero the long form with full
// labels, values nonzero the section values (for a library profile also its
// dimensions), flags bit 0 the steel-grade line (flags bits 1 and 2 passed on
// to it). Computes the profile's values first where values are printed.
// Nothing for a null profile or document.
void Print_Profil(Profil* p, FILE* document, int long_form, int values, int flags);

// The node and the line table of an imported thin-walled section; nothing
// for a null document or nodes, or a count below 1.
void Print_Profil_Point_Table(const Profil_Node* nodes, int node_count, const Profil_Line* lines,
                              int line_count, FILE* document);
