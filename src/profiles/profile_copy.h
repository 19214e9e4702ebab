// Copy and comparison of the member's profile: a deep copy that shares the
// imported section (one more use), the equality test that tells whether the
// user changed the profile, and the net area with bolt holes.
#pragma once

#include "profiles/profil.h"

// Initialises dst as Init_Profil does, then copies every field of src (none
// when src is null): node and line arrays anew, the import reference shared
// with its use count raised by 1. The manager flag is the host's, not
// src's. dst's former arrays and reference are not released. Nothing for a
// null dst.
void Copy_Profil(const Profil* src, Profil* dst);

// 1 when both profiles are the same for the design (reals within 0.01), else
// 0; 0 when either is null.
int Profil_Equal(const Profil* a, const Profil* b);

// A - holes d t, mm²; for an angle connected by its shorter leg (leg_flag
// nonzero: the second leg b_fo, t_fo; zero: the first leg h, t_w) the area of
// the equal-legged angle of that leg. 0 for null.
double Profil_Net_Area(const Profil* p, int leg_flag, int holes, double diameter, double thickness);
