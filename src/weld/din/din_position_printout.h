// The older DIN weld module's standalone printout of a whole position: a new
// printout with its contents entry, the header with the input part, the
// chapter of the combination, the annex parameters under EC 3 and the
// connection sketch. No flow of this program calls it. The printout's frame
// (opening with the contents entry, the header block, the error table, the
// citation) belongs to other parts of the program and is handed in as
// services, which the start-up installs; without them no printout can be
// opened.
#pragma once

#include <cstdio>

#include "weld/din/din_weld_state.h"

// What the header block shows of the position.
struct Din_Position_Header {
    const char* title;
    double      values[3]; // 27, 7.65, 4.8
    const char* citation;
    const char* profile_grade; // grade names, "benutzerdef." for user values
    const char* weld_grade;
    double      gamma_m;                // 0 under EC 3
    double      f_y_profile, f_y_plate; // N/mm²; f_y_plate 0 under EC 3
    double      alpha_w;
    double      factor;     // 1.5
    int         shape_code; // shape + 1
    int         all_round;  // the sketch record's sk_all_round
};

using Din_Input_Writer = void (*)(FILE* printout, const Din_Weld_State* state);

struct Din_Position_Services {
    // A new printout with its contents entry; null when none could be opened.
    FILE* (*open_printout)() = nullptr;
    // Closes the printout and puts it in place: 0; nonzero when it could not
    // be written (the old printout then stays).
    int (*close_printout)(FILE* printout) = nullptr;
    // The run's error table (may be null) and its closing.
    FILE* (*begin_error_table)() = nullptr;
    void (*close_error_table)(FILE* table) = nullptr;
    // The citation of the design rules: code_switch 1 EC 3 with its annex.
    const char* (*citation)(int code_switch) = nullptr;
    // The header block with the input part written by input; nonzero when
    // the chapter is to follow.
    int (*header)(FILE* printout, const Din_Position_Header* header, Din_Input_Writer input,
                  const Din_Weld_State* state) = nullptr;
    // The error text of a failed design into the printout, with the lines
    // of the error table (may be null); it ends the block that the header
    // left open.
    void (*copy_failed_text)(FILE* printout, FILE* table) = nullptr;
    // The selected EC 3 parameters of the active annex.
    void (*print_annex_ec3)(FILE* printout) = nullptr;
};

// Installs the services (null: none, the default).
void Set_Din_Position_Services(const Din_Position_Services* services);

// The header block's values of the state: title by shape, grade names,
// gamma_M and f_y of the plate 0 under EC 3.
Din_Position_Header Din_Position_Header_Of(const Din_Weld_State& state, const char* citation,
                                           int all_round);

// Designs the run's state (Din_Weld_Design on the run's sketch record and
// flags) and writes the position into a new printout. 0; 1 when no printout
// could be opened (also without the services that open it and write its
// header) or when it could not be written (the old printout then stays).
int Din_Print_Position(Din_Weld_State* state);
int Din_Print_Position_Entry(Din_Weld_State* state);
