// The position's profile exchange file key_NN.XPR: the member's profile
// written in the exchange format (a library profile by its name, a
// parametrised one as its centre-line plate model, an imported section as
// the cross-section program left it) and read by the section-outline
// exchange, which leaves the section tool's result in key_NN.res beside it.
#pragma once

#include "profiles/profil.h"

// Writes the position's profile exchange file and has the section-outline
// exchange read it, when the source kind changed since the last call, the
// profile differs from the one written last, or force is set; otherwise
// nothing is done. 0 when the file was written and read (or nothing was to
// do); 1 when the file cannot be named or written, an imported section has
// no import or no file, or the parametrised conversion fails; else the
// exchange's code. On any failure the exchange file and its ".res" are
// removed. The source kind and a copy of the profile are remembered in every
// case. A library profile's imported nodes and lines are released.
int Write_Profile_XPR(Profil* profile, int force);

// Forgets the last written source kind and profile (tests).
void Reset_Profile_XPR_State();
