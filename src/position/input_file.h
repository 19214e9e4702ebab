// The position's input file (key + "_NN.INP"): the connection block with its
// sub-blocks, written with printf formats and read back with scanf formats
// from every older version, and the exchange of a position's data with
// another position through the TEMP folder ("ZT-EC3WN#export.dat" and
// "ZT-EC3WN#export.XPR").
//
// The file, in this order: the outer version 7 with the first values of the
// connection, the partial factors, the inner version 7 with uniform_grade,
// the material, the profile, the plate, the weld layout and weld options, the
// load combinations, print control; then the caller writes the annex name
// ("ACTIV_NADNAME").
//
// Files written here are written beside their final name and put in place
// only when every write and the close succeeded, so a failed write never
// destroys the old file; files of the shared TEMP folder are opened without
// following symbolic links and read as untrusted input.
#pragma once

#include <cstdio>
#include <string>

#include "model/weld_component.h"

inline constexpr int kConnectionBlockVersion = 7;

// The exchange files of the TEMP folder; other positions read them by name.
inline constexpr const char* kExportDataName = "ZT-EC3WN#export.dat";
inline constexpr const char* kExportSectionName = "ZT-EC3WN#export.XPR";

// Writes the connection block with every sub-block (the annex name is the
// caller's). The load-combination names in the record are trimmed. 0, or 1
// for a null argument or at the first write that fails.
int Write_Weld_Component(FILE* file, Weld_Component* r);
// Initialises the record and reads a connection block of any version up to 7.
// 0 when read; 2 when the first value is negative (the record then holds the
// defaults of Default_Weld_Component); 1 on a read error (also a number that
// is not finite, "nan" or "inf", in any block), a value outside its range
// (base/value_ranges.h: sizes, shares, strengths, partial factors) or a code
// that names no entry (design code, edition, methods, switches, weld type,
// steel grade, profile source and type, ...), a newer version (after the
// version warning), a weld count outside -1 .. 20 or a failed sub-block (the
// record holds what was read, the file stands where reading stopped, behind
// a refused value on its line). A refused value is noted with its field
// (Refused_Value_Text).
int Read_Weld_Component(FILE* file, Weld_Component* r);

// The line added to a read-error message of the input or exchange file: the
// line of the file where the reading stopped ("Fehler in Zeile 12").
std::string Read_Error_Line_Text(int line);

// The exchange command "Export": the page into the record, the position's
// cross-section file and the connection block into the TEMP folder, the
// record back to the page; each outcome in a host message box. 0 when the
// data were exported, 1 otherwise.
int Export_Data();
// The exchange command "Import": the exchange files of the TEMP folder into
// the position (the cross-section file) and into Current_Component, which
// holds the defaults when the data cannot be read; the annex set named in the
// file becomes active. 0 when the data were imported, 1 otherwise.
int Import_Data();

// The annex selection of an input or exchange file: a legacy embedded annex
// makes the set of that entry active, otherwise the set named after
// "ACTIV_NADNAME" ("Deutschland" without one).
void Read_Annex_Selection(FILE* file);

// ---- Services of other pieces ----

// The profile block of the input file (Write_Profil, Read_Profil of the
// profiles): 0 on success, nonzero on failure.
using Profil_Block_Writer = int (*)(FILE* file, const Profil* profil);
using Profil_Block_Reader = int (*)(FILE* file, Profil* profil);
// Installs the profile block (for tests); the default is Write_Profil and
// Read_Profil, and null for either restores that one's default.
void Set_Profil_Block(Profil_Block_Writer writer, Profil_Block_Reader reader);

// The copies between the input pages and Current_Component (Page_To_Model,
// Model_To_Page) and the refresh of the derived data (Update_Derived_Data) of
// the edit-state pages. Until the pages are built there is nothing to copy,
// and an empty slot does nothing.
struct Page_Services {
    void (*page_to_model)() = nullptr;
    void (*model_to_page)() = nullptr;
    void (*update_derived_data)() = nullptr;
};
// Installs the services; null empties every slot.
void Set_Page_Services(const Page_Services* services);
void Pages_To_Record();
void Record_To_Pages();
void Refresh_Derived_Data();
