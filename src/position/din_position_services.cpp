#include "position/din_position_services.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/base_path.h"
#include "base/position_names.h"
#include "meshtools/steel_printout_blocks.h"
#include "nad/nad_citation.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_set.h"
#include "printout/printout_frame.h"
#include "views/error_list.h"
#include "weld/din/din_position_printout.h"

namespace {

// Design-code types of the citations.
constexpr unsigned kEN1993_1_1 = 12;
constexpr unsigned kDIN18800 = 25;

FILE* Open_Position_Printout() {
    return Steel_Tools_ZOZ_Open_Contents(Position_Header.number, Position_Header.title);
}

FILE* Begin_Din_Error_Table() {
    return Begin_Error_Table(Din_Error_Table_Suffix());
}

// The table is a scratch file: what it holds went into the printout.
void Close_Din_Error_Table(FILE* table) {
    if (!table) return;
    fclose(table);
    Remove_Base_Path(Din_Error_Table_Suffix());
}

const char* Citation(int code_switch) {
    if (code_switch != 1) return Code_Citation_Label(kDIN18800, 1, 0);
    static std::string text;
    text = std::string(Code_Citation_Label(kEN1993_1_1, 1, 1)) + ", NA: " + NAD_Active_Name();
    return text.c_str();
}

// The input part goes where the page head puts the table beside the sketch,
// the connection's sketch into the frame.
struct Input_Part {
    Din_Input_Writer       input;
    Din_Head_Sketch_Writer sketch;
    const Din_Weld_State*  state;
};

void Write_Input_Part(FILE* printout, intptr_t user_value) {
    const Input_Part* part = reinterpret_cast<const Input_Part*>(user_value);
    if (part && part->input) part->input(printout, part->state);
}

void Write_Sketch(FILE* printout, intptr_t user_value, const Steel_Tools_Header_Info* info) {
    const Input_Part* part = reinterpret_cast<const Input_Part*>(user_value);
    // The frame's graphic box runs 0.5 cm short of the sketch width.
    if (part && part->sketch && info)
        part->sketch(printout, part->state, info->sketch_width - 0.5, info->sketch_height);
}

// The page head of a welded connection (kind 27): the sketch frame of
// 7.65 x 4.8 cm with the connection drawn to scale (the weld picture of the
// shape when there is no drawing), the input part at 1.5 cm beside it, and
// the checks table opened for the chapter, so that 1 comes back.
int Header(FILE* printout, const Din_Position_Header* h, Din_Input_Writer input,
           const Din_Weld_State* state) {
    if (!printout || !h) return 0;
    Input_Part              part{input, h->sketch, state};
    Steel_Tools_Header_Info info;
    info.title = h->title;
    info.program_kind = static_cast<int32_t>(h->values[0]);
    info.sketch_width = static_cast<float>(h->values[1]);
    info.sketch_height = static_cast<float>(h->values[2]);
    info.code_text = h->citation;
    info.grade_name = h->profile_grade;
    info.weld_grade_name = h->weld_grade;
    info.gamma_m = static_cast<float>(h->gamma_m);
    info.fyk = static_cast<float>(h->f_y_profile);
    info.weld_fyk = static_cast<float>(h->f_y_plate);
    info.alpha_w = static_cast<float>(h->alpha_w);
    info.table_y = static_cast<float>(h->factor);
    info.weld_picture = h->shape_code;
    info.section_kind = h->rolled;
    info.user_value = reinterpret_cast<intptr_t>(&part);
    info.table_writer = Write_Input_Part;
    if (h->sketch) info.sketch_writer = Write_Sketch;
    info.open_checks_table = 1;
    return Steel_Tools_ZOZ_Header(printout, &info);
}

void Copy_Failed_Text(FILE* printout, FILE* table) {
    Copy_Check_Failed_Text(printout, table);
}

} // namespace

const char* Din_Error_Table_Suffix() {
    static char suffix[16];
    snprintf(suffix, sizeof suffix, "%s.ERR", File_Id_Suffix());
    return suffix;
}

void Install_Din_Position_Services() {
    Din_Position_Services s;
    s.open_printout = Open_Position_Printout;
    s.close_printout = Close_Printout;
    s.begin_error_table = Begin_Din_Error_Table;
    s.close_error_table = Close_Din_Error_Table;
    s.citation = Citation;
    s.header = Header;
    s.copy_failed_text = Copy_Failed_Text;
    s.print_annex_ec3 = NAD_Print_Selected_EC3;
    Set_Din_Position_Services(&s);
}
