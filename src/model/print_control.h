// Print control of a component: which chapters the printout holds, how detailed
// its results are, the scaled sketch and its scale, the tolerance of the final
// result and the remarks printed at the head of the printout. The record, its
// defaults by edition, copy, its block in the input file, the remarks block of
// the printout, and the state and remarks editing of the dialog
// "Ausdrucksteuerung".
#pragma once

#include <cstdio>

struct ZozProps {
    int    graphics;          // scaled sketch in the printout ("Grafik")
    int    additional_info;   // "zusätzliche Informationen"
    int    safety_factors;    // "Materialsicherheitsbeiwerte"
    int    input_parameters;  // "Eingabeparameter"
    int    annex_parameters;  // "Parameter des nationalen Anhangs"
    int    regulations;       // "Vorschriften"
    int    design_quantities; // "Bemessungskräfte" / "Bemessungsgrößen" / FEM table, by edition
    int    intermediate_results; // "Zwischenergebnisse"
    int    explanatory_sketches; // "Erläuterungsskizzen"
    int    result_level; // 0 minimal, 1 standard, 2 detailed, 3 tabular, 4 governing combination
    int    detail; // tabular level: 1 governing combination in detail, 0 none, -n combination n
    int    no_section_numbers; // headings unnumbered
    int    extra_switch;       // no control in the dialog; kept in the block
    double scale;              // drawing scale 1 : scale
    double tolerance_percent;  // "Toleranz im Endergebnis", %
    char*  remarks; // "Vorbemerkungen", lines separated by line feeds; owned heap text or null
};
// A record starts zero-initialised (ZozProps z{}), so that it owns no remarks.

inline constexpr int kZozPropsBlockVersion = 7;
// Longest remarks text of a block, bytes; a longer stated length is a read error,
// and the writer never writes more.
inline constexpr int kMaxRemarksLength = 65536;
// Remarks lines of more than this many characters are broken at a blank.
inline constexpr int kRemarksLineWidth = 110;

// Frees the remarks and sets the defaults; editions other than 150, 152 and 162
// get result level 3 (tabular), editions 157 and 170 the extra switch.
void ZozProps_Set_Defaults(ZozProps* z);
// dst := the defaults, then every field of src; non-empty remarks are duplicated,
// empty or missing ones leave dst without remarks. Nothing for a null record or
// src == dst.
void ZozProps_Copy(const ZozProps* src, ZozProps* dst);
// Releases the remarks (the record then owns nothing); null: nothing.
void ZozProps_Free(ZozProps* z);
// The block of the input file (version 7): the switches and numbers on one line,
// then the remarks' length and the remarks with every blank as '~' (line feeds as
// they are). 1 for a null file or record or a failed write, else 0.
int ZozProps_Write(FILE* file, const ZozProps* z);
// Reads a block of version 0 to 7; fields an older block does not hold keep their
// values. 1 for a newer block (after the version warning), a value that cannot be
// read, a switch other than 0 or 1, a result level outside 0 .. 5, a scale or
// tolerance outside its range (noted with the field, base/value_ranges.h), or a
// remarks length below 0, above 64 KB or beyond the end of the file (the remarks
// then stay as they were); else 0.
int ZozProps_Read(FILE* file, ZozProps* z);

// The remarks block at the head of the printout: the emphasised title
// "Vorbemerkungen", the text wrapped to the paragraph width, 0.3 cm of space.
// Nothing without a file or for an empty text.
void Print_Remarks_Block(FILE* file, const char* text);
// Value callback of the tolerance field: the value limited to 0 .. 10 %.
void Clamp_Tolerance(double* value);

// State of the dialog "Ausdrucksteuerung" for the whole run.
struct Print_Dialog_State {
    int    remarks_button; // the remarks button was pressed
    int    remarks_lines;  // line count of the remarks, shown as "(%d Zeilen)"
    int    detail_choice;  // 0 no detailed output, 1 governing combination, 2 by number
    double detail_number;  // the combination number of choice 2, at least 1
    int    centre_x;       // the dialog's centre on the screen; -1 before the first opening
    int    centre_y;
};
extern Print_Dialog_State Print_Dialog;
// Back to the start of the run (for tests).
void Reset_Print_Dialog_State();

// The dialog's detail choice from the record's detail: a negative detail gives
// choice 2 with its number, otherwise choice 1 for nonzero and 0 for zero; a
// number below 0.1 becomes 1.
void Print_Dialog_Choice_From_Detail(const ZozProps* z);
// The record's detail from the dialog's choice: 1, 0, or the negated integer part
// of the number + 0.1 for choice 2 (3 gives -3).
void Print_Dialog_Store_Detail(ZozProps* z);
// After the remarks button: the remarks editor (Edit_User_Comment, title
// "Vorbemerkungen") on a copy of the remarks; a returned text of at least 5
// characters becomes the remarks, a shorter one leaves none. Recounts the
// remarks' lines in any case. 1 when the editor ran, else 0.
int ZozProps_Apply_Dialog(ZozProps* z);
// Breaks every remarks line of more than 110 characters that ends with a line
// feed at its last blank up to its 110th character (the blank becomes a line
// feed; a line without such a blank stays), and returns the number of line
// feeds. 0 for null.
int Remarks_Wrap_And_Count(char* text);
