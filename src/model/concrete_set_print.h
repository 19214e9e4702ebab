// Printout of a concrete material set: the concrete table and, beside it,
// the reinforcement table, each with its legend, and the notes on the
// glass-fibre bar and the lattice girder.
#pragma once

#include <cstdio>

#include "nad/concrete_material_set.h"

// Writes the tables of the set into the printout p: the concrete table when
// the first concrete's grade is not negative, the reinforcement table beside
// it when the first steel's is not; ref_grade (0 .. 12) a further steel row,
// bending the rows of the bottom and top reinforcement, nonlinear the head
// of the nonlinear law, notes the legends. Nothing for a null printout or set.
void Print_Concrete_Steel_Tables(FILE* p, const Concrete_Material_Set* set, int ref_grade,
                                 int bending, int nonlinear, int notes, float margin, int columns);
