// The text file of a general section: a Querschnitt with its nodes, edges,
// laws and groups written object by object to a stream the caller owns, and
// read back. Every object starts with its header line "<key> <id> <number>";
// references between objects are written as internal numbers and resolved
// by number when reading.
//
// The readers build nothing from a count in the file (objects are made as
// they arrive), refuse a key word or a law name longer than the file allows
// and numbers that are not finite, and come back whole or not at all: a
// failing read frees what it made, returns null and leaves the reason in
// Section_File_Last_Error. Nothing here prints.
#pragma once

#include <cstdio>

#include "plastic/engine/section_objects.h"

// Longest law name of the file (bytes between « and »).
inline constexpr int kSection_File_Max_Name = 99;

// The header line "<key> <id> <number>\n" of an object: 1, or 0 when a print
// fails or an argument is missing.
int Section_Object_Write_Header(FILE* f, const Section_Object* o);
// Reads a header line " <key> <id> <number>" of the class into header (class,
// id, number; no references): 1, or 0 when the key word is not the class's,
// a number is missing or does not read whole (the reason in
// Section_File_Last_Error).
int Section_Object_Read_Header(FILE* f, const Section_Class* cls, Section_Object* header);

// Writers: 1 when every print succeeded, else 0 (also for a missing
// argument). A group writer stops with 0 at an empty place of its items.
int Write_Querschnitt(FILE* f, const Querschnitt* q);
int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* n);
int Write_Querschnittskante(FILE* f, const Querschnittskante* e);
int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l);
int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g);

// Readers: the new object, added to the section when one is given, or null.
// Edges and groups need the section (their nodes, edges and law are found
// there by number). A law read alone finds its secondary law among the laws
// already in the section; Read_Querschnitt resolves the secondary laws after
// the whole law block, so a law may name one that follows it.
Querschnitt*            Read_Querschnitt(FILE* f);
Querschnittsknoten*     Read_Querschnittsknoten(FILE* f, Querschnitt* q);
Querschnittskante*      Read_Querschnittskante(FILE* f, Querschnitt* q);
Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* q);
Querschnittsgruppe*     Read_Querschnittsgruppe(FILE* f, Querschnitt* q);

// Why the last read failed: "line <n>: <item> expected" or a like text;
// empty after a read that succeeded.
const char* Section_File_Last_Error();

// Writes the section to the path through a temporary file beside it, put in
// place only when every print and the close succeeded (the old file stays
// otherwise); 1, or 0.
int Save_Querschnitt(const char* path, const Querschnitt* q);
// Reads the section of the file at the path (a regular file, no link); the
// new section or null.
Querschnitt* Load_Querschnitt(const char* path);
