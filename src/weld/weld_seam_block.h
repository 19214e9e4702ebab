// The text block of one weld in a data file (block version 7): its geometry,
// the two joined plates, the packing plate and the loading; read back from
// every older block version with the upgrades those versions need.
//
// The plates go through the model's plate block (the plate_write and
// plate_read services of weld_inputs.h); while those are not available
// neither operation can be carried out and both fail at once.
#pragma once

#include <cstdio>

#include "weld/weld_seam.h"

inline constexpr int kWeldSeamBlockVersion = 7;

// Writes the block: " 7", the geometry (Write_Weld_Geometry), plate 1, plate 2,
// the packing plate (a fresh plate of thickness t_p), and the line of options,
// load mode, N_Ed, V_p,Ed, M_s,Ed, V_s,Ed, the three forces per length, the
// three stresses, F_w,Ed given, sigma_w,Ed, side, packing plates, M_p,Ed and
// the two spare fields. 0 on success; 1 for a null file or seam, a failed
// write, or a plate block that is not available.
int Write_Weld_Seam(FILE* file, const Weld_Seam* seam);

// Reads a block of versions 0 to 7 into the seam and sets option 0x20 (the
// load eccentricity of a one-sided weld is always taken into account). Older
// blocks: version 0 held the weld length where V_s,Ed stands now; versions 2
// to 5 stored the opposite of the side flag; versions 0 to 4 held the forces
// per length of a two-sided weld at its root, which are doubled. 0 on
// success; 1 for a null file or seam, a newer block (Check_Data_Version), a
// value that cannot be read or a failed sub-block (the seam is then partly
// filled), or a plate block that is not available.
int Read_Weld_Seam(FILE* file, Weld_Seam* seam);
