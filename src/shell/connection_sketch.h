// The scaled sketch of the connection at the head of the input protocol: the
// plate as a filled rectangle, the member's cross-section on it and the
// welds, each single weld a line of its throat's width with its number. The
// same drawing goes into the position's plot file for the plan editor.
#pragma once

#include <cstdio>

struct Weld_Component;

// Draws the sketch of the design run's working copy into the open printout
// (and the plot file when it can be opened). Profile types without a sketch
// and sections below 1 mm in either direction draw nothing.
void Draw_Connection_Sketch(const Weld_Component* r, FILE* printout);
