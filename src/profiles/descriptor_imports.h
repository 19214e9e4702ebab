// The section descriptor's work on the list of imported sections: the list
// saved to and loaded from the project's section store, each time with the
// imported-sections file rewritten, and an imported descriptor's section
// edited in the cross-section program.
#pragma once

#include "profiles/section_descriptor.h"

// Drops the imports nothing uses, saves the others to the section store and
// rewrites the imported-sections file; 1.
int Save_Imported_Sections();
// Replaces the import list by the sections of the section store (the list
// stays as it is while one of its sections is in use) and rewrites the
// imported-sections file; 1.
int Load_Imported_Sections();
// Lets the user edit an imported descriptor's section in the cross-section
// program: the program works on a copy of the import (thick-walled sections
// in its thick-walled mode, all others thin-walled); an answer equal to a
// section of the list becomes that section, and when the answer is another
// section than the descriptor's, the descriptor refers to it instead. Then
// the imports nothing uses are dropped and the imported-sections file is
// rewritten. 1 for an imported descriptor (also when its import cannot be
// copied; nothing changes then), 0 for any other descriptor or null.
int Edit_Imported_Section_Descriptor(Section_Descriptor* d);
