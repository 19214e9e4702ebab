// The input sub-sheet "Platte" of a plate: rows for thickness, width and
// length (or the diameter of a circular plate) as the shape mask of
// plate_data.h names them, and below them, with mask bit 0x1, the steel-grade
// sub-sheet of the plate's material. The items go into a scrollable view area
// of the page that owns it; the page lays the area out, handles its events and
// checks the plate afterwards.
#pragma once

#include "model/plate_data.h"

// The steel-grade sub-sheet of a material (Steel_Grade_Sheet): adds its rows
// at (x, *y) of the view area and advances *y. Arguments as the plate sheet
// passes them on: row height, gap, an unused value, editable, colour, mask.
using Plate_Grade_Sheet_Fn = void (*)(Material_Data* m, int area, int x, int* y, int row, int gap,
                                      int unused, int editable, int colour, int mask);

// Installs the steel-grade sub-sheet that the plate sheet places for mask bit
// 0x1; null removes it. Until one is installed the plate sheet shows no
// material rows (the material is then edited nowhere on the plate sheet).
void Set_Plate_Grade_Sheet(Plate_Grade_Sheet_Fn sheet);

// Adds the plate's rows to the view area from (x, *y) on, one row height each,
// and leaves in *y the position below the last row (below the material's rows
// with bit 0x1). Each row: its label at x (none in label mode 2), the symbol at
// x + W - 30 with the suffix as its subscript, a number field "%6.1f" at x + W
// that no edit leaves below 0, and "mm" at x + W + 65, W the label column width
// of Plate_Sheet_Mode. Rows by mask: 0x40 thickness t; without 0x100, 0x20 width
// b and 0x10 length l; with 0x100 and a bit of 0x30 the diameter, bound to b,
// after which l := b. With editable nonzero labels and fields take colour and
// the units grey (160, 160, 160); otherwise everything is light grey (192, 192,
// 192) and locked. The rows share one new cell of the field-state pool; one more
// cell with the same value is taken at the end. Nothing for mask 0, a null
// plate or a null y. gap and unused go to the steel-grade sub-sheet.
void Plate_Sheet(Plate_Data* pl, int area, int x, int* y, int row, int gap, int unused,
                 int editable, int colour, int mask, const char* suffix);
