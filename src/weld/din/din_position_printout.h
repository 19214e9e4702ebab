// The older DIN weld module's standalone printout of a whole position: a new
// printout with its contents entry, the header with the input part and a
// scaled sketch of the connection, the chapter of the combination, the annex
// parameters under EC 3 and the connection sketch. No flow of this program
// calls it. The printout's frame (opening with the contents entry, the header
// block, the error table, the citation) belongs to other parts of the program
// and is handed in as services (Install_Din_Position_Services of position);
// without them no printout can be opened.
#pragma once

#include <cstdio>

#include "weld/din/din_weld_state.h"

using Din_Input_Writer = void (*)(FILE* printout, const Din_Weld_State* state);
// Graphic lines of a drawing in the page head's frame, width x height cm.
using Din_Head_Sketch_Writer = void (*)(FILE* printout, const Din_Weld_State* state, double width,
                                        double height);

// What the header block shows of the position.
struct Din_Position_Header {
    const char* title;
    double      values[3]; // 27, 7.65, 4.8
    const char* citation;
    // The grades the checks take: under DIN 18800 the names of its list
    // ("benutzerdef." for user values), under EC 3 the profile's grade of the
    // annex's material list with its f_y at the profile's thickness.
    const char*            profile_grade;
    const char*            weld_grade;
    double                 gamma_m;                // 0 under EC 3
    double                 f_y_profile, f_y_plate; // N/mm²; f_y_plate 0 under EC 3
    double                 alpha_w;                // 0 under EC 3 (the welds take beta_w there)
    double                 factor;                 // 1.5
    int                    shape_code;             // shape + 1
    int                    rolled; // 1 a rolled profile of the table, else welded plates
    Din_Head_Sketch_Writer sketch; // the connection to scale in the frame
};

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
// gamma_M, alpha_w and f_y of the plate 0 under EC 3, where the profile's
// grade line is that of the Eurocode check (its name and f_y in buffers that
// stay valid until the next call).
Din_Position_Header Din_Position_Header_Of(const Din_Weld_State& state, const char* citation);

// The connection as the page head shows it, to scale in the frame of width x
// height cm: the section of the sketch record (Din_Sketch, as the connection
// sketch of this state left it), hollow sections open, and the welds the
// state has (throat of at least 0.1 mm and a length) as thick red lines on
// their faces, centred and as long as the weld; the all-round weld and the
// ring all round. Nothing when the sketch record holds no section.
void Din_Page_Head_Sketch(FILE* printout, const Din_Weld_State* state, double width, double height);

// Designs the run's state (Din_Weld_Design on the run's sketch record and
// flags) and writes the position into a new printout. 0; 1 when no printout
// could be opened (also without the services that open it and write its
// header) or when it could not be written (the old printout then stays).
int Din_Print_Position(Din_Weld_State* state);
int Din_Print_Position_Entry(Din_Weld_State* state);
