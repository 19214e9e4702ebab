// The readable form of the section engine's objects, for diagnosis: each
// object with its header (class, id, internal number, references) and its
// values, a section with all its lists. Written to the caller's stream; a
// missing stream or object writes nothing.
#pragma once

#include <cstdio>

#include "plastic/engine/section_objects.h"

// " <class> <id> (<number>, R<references>)\n"
void Section_Object_Dump_Header(FILE* f, const Section_Object* o);
void Dump_Querschnitt(FILE* f, const Querschnitt* q);
void Dump_Querschnittsknoten(FILE* f, const Querschnittsknoten* n);
void Dump_Querschnittskante(FILE* f, const Querschnittskante* e);
void Dump_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l);
void Dump_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g);
