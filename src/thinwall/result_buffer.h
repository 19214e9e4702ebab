// The result tree of an outline analysis in its buffer: the section root, the
// record of all lines and one record per part, each part holding one record per
// line and its shear items (the order in which the shear and warping walks
// take its lines); and the line integrals over outline and centre line. The
// three value records that the later steps fill are kept here as well.
#pragma once

struct DWQB_Result_Record;
struct DWQB_Section_Values;
struct DWQB_Centre_Values;
struct DWQB_Shear_Centre;

// Results of DWQB_Init_Result_Buffer.
constexpr int kDWQB_Tree_Built = 1;
constexpr int kDWQB_Tree_No_Memory = 0;  // a buffer could not be grown
constexpr int kDWQB_Tree_Unordered = -1; // a line could not be placed in the shear-item order

// Clears the three value records, builds the tree and the shear-item order of
// every part (after the winged-edge structure). Without a built tree the root
// is none, so that no later step takes cleared blocks for a result.
int DWQB_Init_Result_Buffer();

// Integrates every line of the tree: outline area integrals and extents,
// thicknesses, centre-line values and third moments, torsion terms and the
// outline lengths beside and away from closed cells.
void DWQB_Integrate_Result_Lines();

// Forgets the tree (the model's records are about to be reused).
void DWQB_Forget_Result_Tree();

// The section root and the all-lines record, none without a built tree.
DWQB_Result_Record* DWQB_Result_Root();
DWQB_Result_Record* DWQB_All_Lines_Record();

// The base values record (section values of the root's outline integrals),
// none before the first build. The reference can be pointed at a copy and
// back; the setter returns the previous reference.
DWQB_Section_Values* DWQB_Base_Values();
DWQB_Section_Values* DWQB_Set_Base_Values(DWQB_Section_Values* record);

// The copy of the base values that the store into the computing section keeps,
// with the presets applied; the check points read it.
DWQB_Section_Values* DWQB_Stored_Base_Values();

// The centre-line values record and the shear-centre record, none before the
// first build. The shear-centre reference can be set like the base values'.
DWQB_Centre_Values* DWQB_Centre_Line_Record();
DWQB_Shear_Centre*  DWQB_Shear_Centre_Record();
DWQB_Shear_Centre*  DWQB_Set_Shear_Centre_Record(DWQB_Shear_Centre* record);
