// Design-code citations and the literature list of the printouts: the codes of
// the suite under one numbering (design-code types), in a long form ("EN
// 1993-1-8 (EC 3, Anschlüsse)"), a short form ("EC 3-1-8") and either with its
// edition; and the edition switches.
#pragma once

// Room of the literature table a caller passes.
constexpr int kNadLiteratureLines = 10;

// The citation of type; empty for a type without one. Static text, overwritten
// by the next call.
const char* Code_Citation_Label(unsigned type, int with_edition, int short_form);

// Points lines[0 ..] at the literature lines of type and returns their number
// (0 leaves the table untouched; a type above 35 gives one empty line). The
// national-annex lines are added for the set "Deutschland" only. The lines are
// static, overwritten by the next call.
int Literature_Entry(unsigned type, const char* lines[kNadLiteratureLines]);
// The same, copied into a table of 220-character lines (cut to 219).
int Literature_Entry(unsigned type, char lines[kNadLiteratureLines][220]);

// Nonzero selects the 2025 editions of EN 1993-1-1, -1-8 and -1-5.
void Set_Code_Edition_Flag(int flag);
int  Get_Code_Edition_Flag();

// Null selects the 2008/2009 editions of DIN 1045-1 and the DIN-Fachberichte,
// non-null (the start value) the 2001/2003 editions.
void        Set_Code_Variant_Ptr(const void* selector);
const void* Get_Code_Variant_Ptr();
