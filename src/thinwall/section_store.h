// What the solver writes into the computing section: the node and line tables
// of the model, the section values at the end of an outline-route analysis
// (with the presets the set-up gave), the clearing of the section together
// with the model, and the cache of the last section key.
#pragma once

struct Section_Cache_Key;
struct DWQB_Section_Data;

// Copies the node and line tables (nodes get their table index in their
// scratch int); 1 when the model had more than 100 nodes (the tables then hold
// the first 100 nodes and no line) or more than 100 lines (the first 100), else 0.
int DWQB_Copy_To_Section();

// The store at the end of the outline route: tables, the values block from the
// section data record with the presets kept, the station extremes and the
// plastic axes. 0, or the status that stopped it with the values block
// cleared: 22 without a result tree or shear-centre record, 23 without a
// positive area, 21 when the outline could not be gathered.
int DWQB_Store_Section_Values();

// The section data record of the last store.
const DWQB_Section_Data* DWQB_Last_Section_Data();

// Empties the model and clears the section: name " ", values 0, kind -1, both
// selectors -1, flags 0, line, node and cell counts 0; 0.
int DWQB_Reset_Section();

// 0 when both keys are equal (fixed part and blob), else the order of the
// first difference; a missing key sorts first.
int Compare_Section_Key(const Section_Cache_Key* a, const Section_Cache_Key* b);

// Copies the key into the cache, growing the cache's blob when needed; 1, or
// 0 when an argument is missing or the blob cannot be stored (the cache's
// length is then 0).
int Copy_Section_Key(Section_Cache_Key* cache, const Section_Cache_Key* key);

// Frees the key's blob; a missing key or blob is ignored.
void Free_Section_Key_Blob(Section_Cache_Key* key);
