// The member's profile as one block of the position's input file (inside the
// connection block, after the connection's steel grade): text values with a
// leading blank each, written with printf formats and read back as
// whitespace-separated values, from every block version 0 to 11.
//
// The block, version 11:
//   " %d\n"                 version
//   " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n"
//                           source, type, h, t_w, b_fo, t_fo, b_fu, t_fu,
//                           rolled, r_o, a_o, a_u (mm)
//   " %s\n"                 name padded to 39 characters, blanks as '~'   (since 1)
//   material block          Material_Write / Material_Read
//   " %lf %d\n"             r_2o (since 3), profile-manager flag (since 4)
//   " %lf %lf %d %d\n"      b_uo, b_uu (since 5), through-welded flags (since 6)
//   imported part           source 2 only (since 7):
//     " %d %d %d %d %d\n"   import kind, node count, line count, object numbers
//     per node " %d %d %lf %lf %lf": number, polygon, y, z, s_p (since 8),
//                           a line break after every fourth and the last
//     per line " %d %d %d %lf" and " %lf %lf %lf %lf %lf %lf": number, p_a,
//                           p_e, s (since 8), d_a, d_e, r_al, r_ar, r_el, r_er,
//                           a line break after every second and the last
//     " %lf" x 14           A, e_y, e_z, y_M, z_M, I_1, I_2, alpha, I_T, C_M,
//                           width, height, shift_y, shift_z
//     " %lf\n"              U (since 9)
//   " %d"                   hot-finished flag (since 10)
//   " %lf %lf\n"            r_u, r_2u (since 11)
#pragma once

#include <cstdio>

#include "profiles/profil.h"

inline constexpr int kProfil_Block_Version = 11;
// Most nodes or plate lines of an imported section that a block may hold.
inline constexpr int kProfil_Import_Limit = 10000;

// Writes the block of version 11; the record is unchanged. 0, or 1 for a null
// argument, a failed write or a failed material block (what was written stays).
int Write_Profil(FILE* file, const Profil* p);

// Reads a block of version 0 to 11 (or 9999 and above, read as 11) into the
// record, after releasing its arrays and import reference and initialising it
// as Init_Profil does (the grade keeps its kind, the list its grade number is
// read in). 0 on success; 1 for a null argument, a value that cannot be read,
// a source or type that names none, a size outside 0 .. 10000 mm, a switch
// other than 0 or 1 (each noted with its field, base/value_ranges.h), a newer
// version (refused with the version message), a node or line count below 0
// or above kProfil_Import_Limit, or a failed material block; what was read
// before stays in the record.
//
// Conversions: version 0 and 1 rebuild a library profile from the library by
// its name (keeping the grade read) and raise every other type of 2 or more
// by one; up to version 10 the bottom radii take the top ones. A library
// profile written with the newer profile manager becomes parametrised where
// the manager is absent now. A library profile whose name the profile table
// knows takes its dimensions, radii and values from the table (in the
// table's spelling of the name), whatever the block holds: the table is
// their source, and the pages take them from it too. An imported section (source 2) is read whole,
// then its nodes, lines and stored values are taken afresh from the
// position's section file (key_NN.XPR) through the exchange with the
// cross-section program, and the imported-sections file is rewritten for a
// plate model. Without that file the section keeps its stored values but no
// nodes and lines and is marked import_unavailable; a file that cannot be
// imported is marked the same way and kept: a regular file is renamed to
// key_NN.XPR.refused, anything else (a folder, a link) is left as it is, and
// the message box (standard error in refresh mode) says which.
//
// The notices on the profile manager go to the host's message box at most
// once per run each, and never in refresh mode.
int Read_Profil(FILE* file, Profil* p);

// Forgets that the notices were shown (for tests).
void Reset_Profil_Block_State();
