// The plate the member is welded to (and the plates of the DIN 18800 route): a
// material followed by thickness, width and length. Its initialisation,
// minimum-size check, copy and comparison, its block in the input file, its
// printout line, and three plate resistances.
#pragma once

#include <cstdio>

#include "material/material_data.h"

struct Profil;

struct Plate_Data {
    Material_Data material; // the plate's material
    double        t;        // thickness, mm
    double        b;        // width, mm; the diameter of a circular plate
    double        l;        // length, mm; a circular plate keeps its diameter here too
};

inline constexpr int kPlateBlockVersion = 0;

// Shape mask of the plate routines (bits 0x2, 0x4 and 0x80 pass on to the material).
inline constexpr int kPlateMaterial = 0x1;   // include the material
inline constexpr int kPlateBetaW = 0x2;      // material: correlation factor beta_w
inline constexpr int kPlateE = 0x4;          // material: E
inline constexpr int kPlateLength = 0x10;    // length
inline constexpr int kPlateWidth = 0x20;     // width
inline constexpr int kPlateThickness = 0x40; // thickness
inline constexpr int kPlateAlphaT = 0x80;    // material: thermal expansion (sub-sheet)
inline constexpr int kPlateCircular = 0x100; // circular: with 0x30 the diameter
inline constexpr int kPlateConcrete = 0x200; // printout: concrete instead of steel (without 0x1)

// material as Material_Init, t = b = l = 0. 1, or 0 for a null plate.
int Plate_Init(Plate_Data* pl);
// Plate_Init (dst), then with src a copy of its material and sizes. Null dst: nothing.
void Plate_Init_From(const Plate_Data* src, Plate_Data* dst);
// Minimum sizes (0.1 mm, printed so that the relation holds: "0.05 mm < 0.1
// mm") of the sizes the mask names, which also fail when they are no number
// or beyond 10000 mm (base/value_ranges.h), and, with bit 0x1, the material
// (Material_Check with the plate's thickness; without the bit it runs
// silently and does not count). A circular plate takes its diameter as its
// length. Each finding goes into the printout p (with the red markup) when
// given and into a message box when box is nonzero, prefix before the text.
// 0 when sound, 1 when something failed or the plate is null.
int Plate_Check(Plate_Data* pl, FILE* p, int box, int mask, const char* prefix);
// 1 when b, t and l differ by at most 0.01 and the materials agree (Material_Equal).
int Plate_Equal(const Plate_Data* a, const Plate_Data* b);
// The block of the input file: version 0, " t b l", the material block. 0 on
// success, 1 on a failed write or a null argument.
int Plate_Write(FILE* file, const Plate_Data* pl);
// Reads a block of version 0 (a newer one is refused after the version warning).
// 0 on success, 1 on failure, also for a size outside 0 .. 10000 mm (noted with
// its field, base/value_ranges.h).
int Plate_Read(FILE* file, Plate_Data* pl);
// The printout line of the sizes the mask names and, with bit 0x1, the material's
// grade line (Material_Print_Values with mask & 6), or with 0x200 the concrete
// line; suffix goes into the subscripts. Nothing for a null plate or printout or
// mask 0.
void Plate_Print(const Plate_Data* pl, FILE* p, int mask, int values, const char* suffix);
// Plates beyond 80 mm need the user's steel values: t > 80.1 mm sets the
// material's user values and returns 1 (with the message box when box is
// nonzero); 80 < t <= 80.1 becomes 80. 0 otherwise and with user values already
// set (or a null plate).
int Plate_Thickness_Limit_Check(Plate_Data* pl, const char* prefix, int box);
// Label mode of the plate sub-sheet: 0 long labels (column 110 pixels), 1 short
// (80), 2 none (30); any other mode counts as 0. Returns the column width.
int Plate_Sheet_Mode(int mode);
// The label column width of the current mode.
int Plate_Sheet_Label_Width();
// The current label mode (0, 1 or 2).
int Plate_Sheet_Label_Mode();

// Shear resistance of a plate, N, the smaller of
//   V_pl,Rd = A_v f_y / (sqrt(3) gamma_M0), A_v = t l_v     (EN 1993-1-1 6.2.6(2))
//   (further divided by 1.27 in the 2025 edition when gamma_M2 is given), and
//   V_u,Rd = A_v,net f_u / (sqrt(3) gamma_M2), A_v,net = t l_v,net
// where the second counts when gamma_M2 is given and holes reduce the length (or
// no gross length is given). A factor counts when it exceeds 0.01. With p the
// verification lines (kN, cm²; level > 1 adds the areas); symbol names the
// length when it is one character, else "h".
double Plate_Shear_Resistance(double f_y, double f_u, double t, double l_v, double l_v_net,
                              double gamma_M0, double gamma_M2, FILE* p, int level,
                              const char* symbol);
// Tension resistance of a plate, N, the smaller of
//   N_pl,Rd = A f_y / gamma_M0, A = b t                       (EN 1993-1-1 6.2.3(2)a)
// and, with a net width b_net < b, either
//   N_net,Rd = A_net f_y / gamma_M0 (net_yield nonzero)       (EN 1993-1-1 6.2.3(4))
//   N_u,Rd = k A_net f_u / gamma_M2, A_net = b_net t          (EN 1993-1-1 6.2.3(2)b)
// with k = 0.9, or the given k in the 2025 edition. With p the verification
// lines: level 0 the result, 1 the formulas, above that the areas too.
double Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net, double k,
                                int net_yield, double gamma_M0, double gamma_M2, FILE* p,
                                int level);
// Torsion resistance of a plate strip, Nmm:
//   M_Rd = W_t f_y / (sqrt(3) gamma_M0), W_t = t b² / 6
// 0 when gamma_M0 <= 0.01 or the shear strength f_y / (sqrt(3) gamma_M0) <= 0.01.
// With p the verification line and, for level > 1, the line of W_t; symbol names
// b when it is one character, else "h".
double Plate_Torsion_Resistance(double f_y, double t, double b, double gamma_M0, FILE* p, int level,
                                const char* symbol);

// The plate as a parametrised flat bar: Init_Profil, then type 1 with the
// plate's width as its height and the plate's thickness, a copy of the
// plate's material as its grade, and the values computed. Nothing for a null
// argument.
void Init_Profil_From_Plate(const Plate_Data* plate, Profil* p);
