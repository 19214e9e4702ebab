#include "meshtools/steel_printout_blocks.h"

#include "base/base_path.h"
#include "host/gfx/screen.h"
#include "host/layout/zoz_layout.h"
#include "host/ui/table_view.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_seams.h"
#include "printout/stream_text.h"
#include "views/error_list.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kAlpha = "║"; // the printout font's alpha of the weld factor
const char* const kGamma = "└"; // its gamma of the partial factor
const char* const kCheck = "ê"; // its check mark
const char* const kEta = "ı";   // its eta of a ratio

constexpr float kPrintedAbove = 0.1f;

// The weld symbol picture of a welded connection.
void Weld_Picture_Line(FILE* f, const Steel_Tools_Header_Info& info) {
    const int n = info.weld_picture;
    if (n >= 1 && n <= 5)
        std::fprintf(f, "27 0 %.1f %%FONT%%\\SCHWEIS%d_%s.OCM\n", info.sketch_height, n,
                     info.section_kind == 1 ? "Profil" : "Blechtrager");
    else if (n == 6 || n == 7)
        std::fprintf(f, "27 0 %.1f %%FONT%%\\SCHWEIS%d.OCM\n", info.sketch_height, n);
    else
        std::fprintf(f, "27 0 %.1f %%FONT%%\\SCHWEIS8.OCM\n", info.sketch_height);
}

const char* Fastener_Word(int kind) {
    if (kind == 4) return "Ankerschrauben";
    if (kind == 6 || kind == 106) return "Anker";
    return "Schraube";
}

// The sheet of the result tables, set once.
ZOZ_Table_Sheet g_sheet;
bool            g_sheet_set = false;

} // namespace

FILE* Steel_Tools_ZOZ_Open_Contents(const char* pos_number, const char* pos_title) {
    FILE* f = Frame_Open_Printout_File();
    if (!f) return nullptr;
    ZOZ_setFlags(f, kZOZ_Flags_Default);
    ZOZ_setLayout(f, 4115);
    std::fputs("#CONTENTS\n", f);
    std::fprintf(f, " POS. %s: %s\n", pos_number ? pos_number : "", pos_title ? pos_title : "");
    return f;
}

int Steel_Tools_ZOZ_Header(FILE* file, const Steel_Tools_Header_Info* info_in) {
    if (!file || !info_in) return 0;
    const Steel_Tools_Header_Info& info = *info_in;
    const char*                    version = Printout_Program_Version("ZT-METAL");

    ZOZ_storeYPosition(file, 0);
    ZOZ_Para_Reset();
    ZOZ_Para_Set_Style(5);
    ZOZ_Para_Printf(file, "Geometrie, Belastung und Materialkennwerte\n");
    ZOZ_Para_Set_Style(4);
    ZOZ_Para_Printf(file, "%s", info.title ? info.title : "");
    if (version) ZOZ_Para_Printf(file, "  ╬S(%s)╬r", version);
    ZOZ_Para_Printf(file, "\n");
    ZOZ_Para_Set_Style(3);
    ZOZ_Para_Printf(file, info.sketch_writer ? "maßstäbliche Skizze:" : "Prinzipskizze:");
    std::fputs("\n", file);
    ZOZ_Para_Set_Style(4);
    ZOZ_Para_End(file);

    ZOZ_storeYPosition(file, 1);
    ZOZ_Para_Add_Space(info.sketch_height);
    const double tab = 12.0;
    ZOZ_Para_Set_Tabs(2, nullptr, &tab, 1);
    if (info.code_text) ZOZ_Para_Printf(file, "Vorschrift: ╬t%s\n", info.code_text);
    const char* grade = info.grade_name ? info.grade_name : "";
    if (info.program_kind == 27) {
        ZOZ_Para_Printf(file, "Stahlsorte:╬t%s,  f╬\\y,k╬r = %.1f N/mm╬/2╬r\n", grade, info.fyk);
        if (info.weld_fyk > kPrintedAbove)
            ZOZ_Para_Printf(file, "Schweißnähte:╬t%s,  f╬\\y,k╬r = %.1f N/mm╬/2╬r\n",
                            info.weld_grade_name ? info.weld_grade_name : "", info.weld_fyk);
        // A weld factor and a partial factor only where the design rules have
        // them (none under EC 3, whose welds take beta_w).
        const bool alpha = info.alpha_w > kPrintedAbove, gamma = info.gamma_m > kPrintedAbove;
        if (alpha) ZOZ_Para_Printf(file, "╬t%s╬\\w╬r = %.2f", kAlpha, info.alpha_w);
        if (gamma)
            ZOZ_Para_Printf(file, alpha ? "        %s╬\\M╬r = %.2f" : "╬t%s╬\\M╬r = %.2f", kGamma,
                            info.gamma_m);
        if (alpha || gamma) ZOZ_Para_Printf(file, "\n");
    } else {
        ZOZ_Para_Printf(file, "Stahlsorte %s,  %s╬\\M╬r = %.2f", grade, kGamma, info.gamma_m);
        if (info.bolt_text && info.bolt_class_text && info.program_kind != 5)
            ZOZ_Para_Printf(file, "  %s %s,  FK %s", Fastener_Word(info.program_kind),
                            info.bolt_text, info.bolt_class_text);
        ZOZ_Para_Printf(file, "\n");
    }
    ZOZ_Para_End(file);
    ZOZ_restoreYPosition(file, 1);

    std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n", file);
    std::fputs("-1\n", file);
    std::fprintf(file, "0 %.1f 0 %.1f\n", info.sketch_width - 0.5, info.sketch_height);
    if (info.sketch_writer)
        info.sketch_writer(file, info.user_value, &info);
    else if (info.program_kind == 27)
        Weld_Picture_Line(file, info);
    else
        std::fprintf(file, "27 0 %.1f %%FONT%%\\WLDH_%03d.OCM\n", info.sketch_height,
                     info.program_kind);
    std::fputs("-1\n", file);

    ZOZ_restoreYPosition(file, 0);
    ZOZ_setYPositionCM(file, 1, info.table_y);
    ZOZ_setMarginsCM(file, 1, info.sketch_width, 0);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    if (info.table_writer) info.table_writer(file, info.user_value);
    std::fputs("#END_OF_TEXT\n", file);
    ZOZ_setYPositionCM(file, 4, 0);
    ZOZ_setMarginsCM(file, 1, 0, 0);

    if (!info.open_checks_table) return 0;
    std::fputs("#SHOWTABLE\n 1 0 0\n Nachweise", file);
    if (info.checks_caption) std::fprintf(file, " %s", info.checks_caption);
    std::fputs("\n0 0 -1 -1\n", file);
    return 1;
}

void Steel_Tools_Symbol_Table_Block(FILE* file, const char* picture_name, float width, float height,
                                    float y_top, float y_after,
                                    Steel_Tools_Table_Writer table_writer, intptr_t user_value) {
    if (!file) return;
    std::fputs("#END_OF_TEXT\n", file);
    ZOZ_setYPositionCM(file, 1, y_top);
    ZOZ_storeYPosition(file, 0);
    std::fputs("\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n", file);
    std::fprintf(file, "0 %.1f 0 %.1f\n", width - 0.5, height);
    std::fprintf(file, "27 0 %.1f %%FONT%%\\%s\n", height, picture_name ? picture_name : "");
    std::fputs("-1\n", file);
    ZOZ_restoreYPosition(file, 0);
    ZOZ_setMarginsCM(file, 1, width, 0);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    if (table_writer) table_writer(file, user_value);
    std::fputs("#END_OF_TEXT\n", file);
    ZOZ_setYPositionCM(file, 4, y_after);
    ZOZ_setMarginsCM(file, 1, 0, 0);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
}

void Steel_Tools_Symbol_Block(FILE* file, const char* picture_name, float width, float height,
                              float left, float y_top, float y_after) {
    if (!file) return;
    std::fputs("#END_OF_TEXT\n", file);
    ZOZ_storeYPosition(file, 0);
    ZOZ_setMarginsCM(file, 1, left, width + left);
    ZOZ_setYPositionCM(file, 1, y_top);
    std::fputs("\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n", file);
    std::fprintf(file, "0 %.1f 0 %.1f\n", width, height);
    std::fprintf(file, "27 0 %.1f %%FONT%%\\%s\n", height, picture_name ? picture_name : "");
    std::fputs("-1\n", file);
    ZOZ_restoreYPosition(file, 0);
    ZOZ_setMarginsCM(file, 1, 0, 0);
    ZOZ_setYPositionCM(file, 1, y_after);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
}

int Steel_Tools_Max_Utilisation_Line(FILE* file, float u) {
    if (!file) return 1;
    // A utilisation that is not a number is no pass: shown as exceeding.
    const bool  met = u <= 1.0f;
    const char* sign = std::isnan(u) ? ">" : Compare_Sign_LE(u, 1.0f);
    std::fprintf(file, " \n ╬bMaximale Ausnutzung  %.3f  %s  1   %s  Nachweis ", u, sign, kCheck);
    std::fputs(met ? "erfüllt.\n" : "╬_nicht erfüllt╬r╬B !\n", file);
    return 0;
}

void Steel_Tools_Ratio_Line(FILE* file, const char* subscript, char letter, float value) {
    if (!file) return;
    std::fprintf(file, " ==> %s╬\\%s╬r(%c)= %5.3f", kEta, subscript ? subscript : "", letter,
                 value);
}

void Steel_Tools_Utilisation_Line(FILE* file, float* max_u, float acting, float resisting) {
    const float u = acting / resisting;
    const char* sign = std::isnan(u) ? ">" : Compare_Sign_LE(u, 1.0f);
    if (file) std::fprintf(file, " ╬b==> ╬bAusnutzung = %.3f %s 1╬r\n", u, sign);
    // Not computable (NaN) counts as the largest utilisation, never as none.
    if (max_u && (u > *max_u || std::isnan(u))) *max_u = u;
}

int Steel_Tools_Read_Name(FILE* file, char* buffer) {
    if (!file || !buffer) return 1;
    return std::fscanf(file, " «%16[^»]»", buffer) == 1 ? 0 : 1;
}

int Steel_Tools_Write_Name(FILE* file, const char* text) {
    if (!file || !text) return 1;
    return std::fprintf(file, "«%s»\n", text) < 0 ? 1 : 0;
}

int Steel_Tools_Pad_To_Width(char* dest, const char* source, int width) {
    if (!dest || width < 0) return 0;
    const size_t len = source ? std::strlen(source) : 0;
    const size_t n = len < static_cast<size_t>(width) ? len : static_cast<size_t>(width);
    if (n) std::memcpy(dest, source, n);
    std::memset(dest + n, ' ', static_cast<size_t>(width) - n);
    dest[width] = '\0';
    return 0;
}

int Steel_Tools_Name16(char* dest, const char* source) {
    return Steel_Tools_Pad_To_Width(dest, source, 16);
}

FILE* Steel_Tools_Open_Table_File(const char* name) {
    FILE* f = Fopen_Base_Path(name ? name : "", "w+");
    if (!f) return nullptr;
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    return f;
}

void Steel_Tools_Show_Table_File(FILE* file) {
    if (!file) return;
    std::fseek(file, 0, SEEK_END);
    std::fputs("#END_OF_TEXT\n", file);
    std::rewind(file);
    if (!g_sheet_set) {
        Set_Error_Table_Colours();
        g_sheet = ZOZ_Table_Sheet{
            768,         5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2,
            {0, 0, 0, 0}};
        g_sheet_set = true;
    }
    ZOZ_Table* table = readZOZTableFromFILE(file);
    ZOZTablePropSheet(table, "Ergebnisse", &g_sheet);
    deleteZOZTable(table);
}
