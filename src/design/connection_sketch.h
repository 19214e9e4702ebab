// The scaled sketch of the connection at the head of the input protocol: the
// plate as a filled rectangle, the member's cross-section on it and the
// welds, each single weld a line of its throat's width with its number. The
// same drawing goes into the position's plot file for the plan editor.
#pragma once

#include <cstdio>

struct Weld_Component;

// Draws the sketch of the design run's working copy as one graphic block of
// the open printout, in the scale of print control (1:scale; up to 0.001 the
// scale that fits the section on the page, without a scale label), and, with
// graphics on, into the position's plot file, written beside the old one
// and put in place when complete (a plot file that cannot be written keeps
// the old one and makes the printout's close fail, Frame_Close_Printout_File). Afterwards the
// printout's writing position moves up by 0.5 cm. Profile types without a
// sketch (0, 16, 17) and sections below 1 mm in either direction draw
// nothing and move nothing; so does a null record. A null printout draws the
// plot file only.
void Draw_Connection_Sketch(const Weld_Component* r, FILE* printout);
