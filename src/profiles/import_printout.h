// Printouts of imported sections, written straight into the open printout:
// the drawing of a thin-walled section with its tables of points and plate
// lines, the values of a thin-walled section beside a small drawing of its
// line model, the values of a thick-walled section, and the printout of the
// sections marked for it.
//
// The section's lengths are cm; the drawing and the tables show mm. The
// drawing's graphic block carries its box in mm and its paper size on the
// mode line: the print scale factor times the paper width times the paper
// height in cm (docs/zoz-format.md 4.1). A section whose text does not read
// (a count or number through Import_Fields, a plate naming a missing node)
// prints nothing.
#pragma once

#include <cstdio>

struct Imported_Section;

// Factor of the drawing's size value (1710 at start).
void Set_Import_Print_Scale(int factor);
int  Import_Print_Scale();

// An arrow from P toward Q over half the smallest distance from P to the
// sides of the box (y min, y max, z min, z max), its head and its label;
// coordinates are written times the scale k, the head and the label's
// distance are sized by m (output units per paper cm).
void Print_Axis_Arrow(FILE* file, double py, double pz, double qy, double qz, const char* label,
                      const double box[4], double k, double m);

// The drawing and the tables of points and plates of a thin-walled section;
// flag 4 leaves out the title lines. 1 when written, 0 when nothing was.
int Print_Thin_Walled_Import(FILE* file, const Imported_Section* section, int flags);

// The section values beside a small drawing of the line model; flags 2 the
// shear centre and warping values, 4 no title lines, 8 dimensions in mm
// instead of cm. Without a line model the drawing printout instead. 1 when
// written, 0 when nothing was.
int Print_Thin_Walled_Import_Values(FILE* file, const Imported_Section* section, int flags);

// The values table of a thick-walled section; 1, or 0 without file or section.
int Print_Thick_Walled_Import_Values(FILE* file, const Imported_Section* section);

// The drawing printout with flags 0.
int Print_Import(FILE* file, const Imported_Section* section);
// Flag 1: the values printout, else the drawing printout.
int Print_Import_With_Flags(FILE* file, const Imported_Section* section, int flags);
// Every marked section in list order: a thin-walled one as
// Print_Import_With_Flags, a thick-walled one by its values; an empty
// section is not printed.
void Print_Marked_Imports(FILE* file, int flags);
void Print_Marked_Imports_Default(FILE* file);

// One line of a values table: the name padded to column 28, the symbol
// (markup counts nothing) padded to column 32, "= %12.2f" and the unit.
void Print_Import_Value_Line(FILE* file, const char* indent, const char* name, const char* symbol,
                             double value, const char* unit);
