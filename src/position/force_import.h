// The host's force-selection tool "LoadPick": the user picks load
// combinations at one cut from the exported internal forces of a component
// chosen in the component selection; its answer "LoadPick.res" in TEMP is read
// into the one table of imported combinations of the run.
#pragma once

#include "position/component_selection.h"

struct KWS_Export_Object;

// Combinations an answer may hold, values per combination, and cuts of the
// several-cut import (six values a cut).
inline constexpr int kMax_Loaded_Combinations = 10000;
inline constexpr int kMax_Loaded_Values = 60;
inline constexpr int kMax_Loaded_Cuts = 10;

// 1 when "LoadPick.exe" is in the EXEC folder, else 0.
int LoadPick_Available();
// Starts the tool on the export file with a, b, c, d and, when n > 0, n and
// the n strings, and waits while its window is open: 1 when it ran; 0 when its
// window was open already (after the message box saying so), without EXEC,
// or when it cannot be started.
int Run_LoadPick(const char* export_file, int a, int b, int c, int d, int n,
                 const char* const* strings);
// The import of one cut: frees the previous result, takes the component (or,
// for null, the last one when the user says so, else one from the component
// selection), unpacks an archived export into TEMP, runs the tool and reads
// its answer. The number of combinations read, or 0 on any failure: no TEMP,
// no component, an archive that cannot be unpacked (the tool is then not
// started), the tool not run, no answer (an answer left from before is
// removed before the tool starts), or a malformed one (no "V:", a count
// outside 1..kMax_Loaded_Combinations, values per combination outside
// 1..kMax_Loaded_Values, a value that is no finite number, a short file).
int Import_Beam_Cut_Results(const Selected_Component* component, int a, int b, int c, int d);
// The same with no component given: the last component when the user takes
// it again, else the one chosen in the component selection.
int Import_Beam_Cut_Results_Again(int a, int b, int c, int d);
// Reads an answer file into the table (the previous result freed first); the
// number of combinations, or 0 for a malformed answer as above.
int Read_Loaded_Results(FILE* file);

// The import at several cuts: as Import_Beam_Cut_Results with the n cut
// names handed to the tool. More than kMax_Loaded_Cuts cuts print
// "Import_BeamCutMultiResults0: n=%d ? to much :-(" and import nothing. The
// number of combinations read (6 n values each), or 0 on any failure.
int Import_BeamCutMultiResults0(const Selected_Component* component, int a, int b, int c, int d,
                                int n, const char* const* strings);
// The same with no component given.
int Import_BeamCutMultiResults_Again(int a, int b, int c, int d, int n, const char* const* strings);
// Reads a several-cut answer of n cuts into the table (the previous result
// freed first): "MULTICUT n", n export objects, "RESULTS" and the n counts of
// combinations per cut, then the combinations. The number of combinations,
// or 0 for a malformed answer (a number after MULTICUT other than n, a count
// below 0, a sum outside 1..kMax_Loaded_Combinations, found before the
// combinations are allocated; a cut object or a combination that does not
// read; n outside 1..kMax_Loaded_Cuts), the table then empty.
int Read_Loaded_Multi_Results(FILE* file, int n);
// The export object describing cut index and its number of combinations;
// null and 0 outside 0..cuts-1 or without a valid several-cut result.
const KWS_Export_Object* Loaded_Cut_Object(int cut);
int                      Loaded_Cut_Count(int cut);

// Copies the values of combination index into destination (size floats): at
// most size of them, the rest of destination set to 0. 1, or 0 (nothing
// copied) without a valid result or for an index outside 0..count-1.
int                  Loaded_Values(int index, float* destination, int size);
template <int N> int Loaded_Values(int index, float (&destination)[N]) {
    return Loaded_Values(index, destination, N);
}
// The combination's number and factor; 0 outside the range.
int   Loaded_Number(int index);
float Loaded_Factor(int index);
// Text which (1, 2) and info text which (1..5, the first the cut's control
// point) of a combination; null when it is empty, outside the range or
// without a valid result.
const char* Loaded_Text(int index, int which);
const char* Loaded_Info(int index, int which);
// The export base name of the last component, or null.
const char* Last_Component_Export_Name();
// Frees the combinations and the cut objects; count 0, not valid.
void Free_Loaded_Results();
// Forgets the last component as well (a new run). For tests.
void Reset_Force_Import();
