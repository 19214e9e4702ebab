// The imported-sections file: the list of imported sections written flat for
// the section computation, which does not read exchange texts itself. One
// block per section, named by its position in the list:
//
//   "\n#Q%06d\n"      the position k from 1
//   " %d %d /\n"      kind (1 thin-walled, 2 thick-walled), modeller flag
//                     (1 when the section modeller is installed; else 2 for
//                     a thin-walled plate model of the program's own, whose
//                     plate lines count without the modeller; else 0)
//   " '%s' /\n"       the 24-character name
// kind 1:
//   " %d /\n"         node count, then per node " %d %f %f /\n" (number, y, z)
//   " %d /\n"         line count, then per line " %d %d %d %f /\n" (number,
//                     node A, node E, thickness)
//   modeller flag 1, 2: " %d /\n" the line count again, then per plate line
//                     " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n": flag,
//                     number, node A, node E, t_A, t_E, sagitta, fillet radii
//                     w_A,n, w_A,o, w_E,n, w_E,o, end angles a_A, a_E (rad);
//                     then the FEM line " %d %f %f %f %f %f %f %f %f /\n":
//                     bits 4 (I_T first), 8 (I_w second), 32 (the values
//                     x5 to x10 third to eighth), unset places 0
// kind 2:
//   " %d /\n"         polygon count P, then P + 1 polygons: " %d /\n" the
//                     point count, per point " %d %f %f %f /\n"
//
// A block ends with " -1\n" where the text lacks a block it needs: kind 1
// without NODES or LINES (nothing follows in the block), kind 1 with the
// modeller but without NEWLINES (in place of the plate lines; the FEM line
// follows), kind 2 without POLYS. A text line that does not read as its block
// needs (or a count outside 0 to 10000) also ends the block with " -1\n",
// which the section computation refuses. An empty section is its three header
// lines alone.
#pragma once

#include <cstdio>

// The modeller flag of a block whose plate lines and fillet radii come from a
// plate model of the program's own (its section values need them).
inline constexpr int kImport_Own_Plate_Lines = 2;

// Stores at most 100 characters ("SECT.EIN" at start); null is ignored.
// Returns the stored name, or null for null.
const char* Set_Imported_Sections_File_Name(const char* name);
// Opens the base path followed by the name with the C runtime's mode; null
// when it cannot.
FILE* Open_Imported_Sections_File(const char* mode);
// Writes the whole file from the import list (an empty list leaves an empty
// file). Returns the result of closing it (0 when written), or -1 after the
// message when it cannot be opened.
int Write_Imported_Sections_File();

// The name back to "SECT.EIN" (for tests).
void Reset_Imported_Sections_File();
