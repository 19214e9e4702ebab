// The load combinations ("Lastkombination", short "Lk") of a connection, each a
// named set of six internal forces about the axes of the member's
// cross-section, and the result rows of the last design run: the operations
// on both arrays of the connection record, the force test, the load block of
// the input file, the display units and the forces of the input protocol.
#pragma once

#include <cstdio>

struct Weld_Component;

// One load combination. Forces in N, moments in Nmm.
struct Weld_Load_Case {
    char   name[48]; // at most 40 characters in the file; a fresh row holds a single blank
    double N;        // normal force
    double My;       // bending moment about y
    double Mz;       // bending moment about z
    double Vy;       // shear force in y
    double Vz;       // shear force in z
    double Mx;       // torsional moment
};

// The result of one load combination; a utilisation of -1 is not computable.
struct Weld_Lk_Result {
    double N, My, Mz, Vy, Vz, Mx; // the forces as checked, N and Nmm
    double U_section;             // cross-section check
    double U_ct;                  // c/t ratio (classification)
    double U_weld;                // largest weld utilisation
    int    weld_not_verified;     // 1: a weld under load got no strength check
};

inline constexpr int kLoadBlockVersion = 2;
// Characters of a name in the file; a longer name is cut when it is read.
inline constexpr int kLoadCaseNameWidth = 40;
// Most load combinations a record holds; a load block announcing more is a
// read error (the force import reads at most 9999 rows at a time).
inline constexpr int kMaxLoadCases = 100000;
// A force or moment above this magnitude (N, Nmm) counts as a load.
inline constexpr double kForceThreshold = 0.001;

// A value the printout shows: its magnitude above limit, or no finite number
// (such a value is shown as it is, never hidden as a zero).
inline bool Value_Shown(double value, double limit) {
    return !(value >= -limit && value <= limit);
}

// Frees the old rows, sets force_units to 0 and lk_count to n (at least 1) and
// allocates that many zeroed rows named " ". Nothing for a null record. A
// failed allocation ends the run (Fatal_Out_Of_Memory).
void Alloc_Load_Cases(Weld_Component* r, int n);
// Alloc_Load_Cases on dst with src's count, then force_units, every name and
// the six forces. Nothing when either is null or both are the same record.
void Copy_Load_Cases(const Weld_Component* src, Weld_Component* dst);
// Frees the results and allocates n (at least 1) zeroed rows; results_count
// holds their number. Nothing for a null record.
void Alloc_Lk_Results(Weld_Component* r, int n);

// 1 when any of the six forces of row index (0-based) exceeds 0.001 in
// magnitude or is no finite number, else 0 (also for a null record or an
// index outside the rows).
int Lk_Has_Forces(const Weld_Component* r, int index);
// Deletes every row without forces; the rows behind move up. When none is
// left, lk_count becomes 1 and the first row stays.
void Remove_Empty_Load_Cases(Weld_Component* r);

// The load block (version 2): the version, lk_count, per row the name padded
// to 40 characters with every blank (and any other white space) as '~', then
// N My Vz and Mz Vy Mx, and force_units. The names in the record are trimmed
// afterwards. 0 on success, 1 for a null file or record or a failed write.
int Write_Load_Cases(FILE* file, Weld_Component* r);
// Reads a block of version 0 to 2 (force_units only from version 2). Names
// are cut to 40 characters, '~' read as blanks and trimmed. 0 on success; 1 for
// a null argument, a newer block (after Check_Data_Version), a count above
// kMaxLoadCases, force_units outside 0 .. 2 (both noted with their field,
// base/value_ranges.h) or a value that cannot be read (the rows read so far
// stay).
int Read_Load_Cases(FILE* file, Weld_Component* r);

// Display units of force_units: 0 kN / kNm, 1 kN / kNcm, 2 N / Nm, any other
// value the stored N / Nmm without a unit. The factors turn N and Nmm into
// the shown unit.
double Force_Unit_Factor(int units);
double Moment_Unit_Factor(int units);
// The unit texts in list form ("kN") or, with table nonzero, the four
// characters of the table head (" kN ").
const char* Force_Unit_Text(int units, int table);
const char* Moment_Unit_Text(int units, int table);

// The forces of all load combinations in the input protocol: an explanatory
// picture (with print control's explanatory sketches), the heading line, and
// a table for more than 4 load combinations, else a list. Only the columns
// that some load combination uses are shown. Nothing for a null printout or
// record, or when no load combination has forces.
void Print_Load_Cases(const Weld_Component* r, FILE* printout);
