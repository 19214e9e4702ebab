// Printouts written by the program's own printout writers (the paragraph
// writer, headings, text blocks, the table writer and the printout frame),
// for the viewer to render.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_frame.h"
#include "printout/table_writer.h"
#include "printout/text_blocks.h"

inline void Reset_Printout_Writers() {
    ZOZ_Para_State_Reset();
    ZOZ_Heading_State_Reset();
    ZOZ_Text_Blocks_Reset();
    Table_Writer_Reset();
    Footnote_Clear();
}

inline void Numeric_Column(Table_Column& c, const char* title, const char* unit, int width,
                           int decimals, const double* values) {
    strcpy(c.title, title);
    strcpy(c.type, unit);
    c.width = width;
    c.decimals = decimals;
    c.values = values;
}

// A position's printout in dir, as the design run writes one: the frame with
// its version header, numbered headings with bookmarks, text blocks with
// Greek letters and signs, check lines (one failing), notes, tab rows, a
// graphic-style heading, a picture block, list items, result tables (one long
// enough to break across pages) and a raw table with number cells. Returns
// the printout's path.
inline std::string Write_Position_Printout(const std::string& dir) {
    Reset_Printout_Writers();
    setenv("EXEC", (std::string(EC3_FIXTURES_DIR) + "/printout_frame/exec").c_str(), 1);
    Frame_Set_Printout_Name((dir + "/B0001").c_str(), 1);
    FILE* f = Open_Printout("12", "Stütze", 0, 16.0, 0);
    if (!f) return {};

    ZOZ_Heading_Printf(f, 1, "Eingabe");
    ZOZ_Text_Block_Printf(
        f, "Querschnitt HEA 200, S 235: f╬\\y╬r = %.0f N/mm\xFD, \xC0╬\\M0╬r = %.2f", 235.0, 1.0);
    ZOZ_Note_Printf(f, "Spannungen in N/mm\xFD, Widerstandsmomente in cm\xFA");
    ZOZ_Tab_Text(f, 4.5, "Naht a╬tumlaufend");

    ZOZ_Heading_Printf(f, 2, "Lasten");
    const double  n[3] = {120.5, -80.25, 2e100};
    const double  m[3] = {15.0, 1e100, -3e100};
    const double  s[3] = {180.2, 95.0, 0.0};
    Table_Column* c = nullptr;
    Table_Columns_New(4, &c);
    Numeric_Column(c[1], "N", "kN", 8, 2, n);
    Numeric_Column(c[2], "M╬\\y╬r", "kNm", 8, 1, m);
    Numeric_Column(c[3], "\xCC╬\\v╬r", "N/mm\xFD", 8, 1, s);
    c[1].separator = 1;
    c[3].sum = 1;
    const int         counts[3] = {1, 0, 1};
    const char* const captions[2] = {"Lastfälle", "Summe der Spannungen"};
    const char* const notes[1] = {"\xCC╬\\v╬r \xF3 f╬\\y╬r / \xC0╬\\M0╬r"};
    ZozTabelle(f, 4, 3, c, nullptr, nullptr, 1, 0, counts, captions, 1, notes);

    ZOZ_Heading_Grafic_Style(f, 2, "Skizze", 1, 0);
    Print_Picture_Block(f, "WLDH_001", 3.0, 2.0);

    ZOZ_Heading_Printf(f, 1, "Nachweise");
    ZOZ_Check_Line(f, "\xCC =", 180.2, "<=", 235.0, 1, "N/mm\xFD", "erfüllt", "nicht erfüllt");
    ZOZ_Check_Line(f, "\xD6 =", 150.0, "<=", 135.7, 1, "N/mm\xFD", "erfüllt", "nicht erfüllt");
    ZOZ_Text_Block_Printf(f, "\xCC╬\\w╬r = %.1f N/mm\xFD \xF2 0, \xBB╬\\w╬r = 0.80, \xF7 100 %%",
                          95.0);
    ZOZ_Text_Block_Marked(f, "Nachweis nicht erfüllt!", 0);
    const double pos[3] = {0.0, 3.0, 8.0};
    ZOZ_Row_Layout(3, pos);
    ZOZ_Check_Row(f, "\xCC╬\\v╬r", "=", "%.1f", 250.0, '>', "%.1f", 235.0, 0, "nicht erfüllt");
    ZOZ_Value_Row(f, "\xD6", "=", "%.1f", 80.0, '<', "%.1f", 135.7);
    ZOZ_Row_End(f);

    // A table long enough to break across pages.
    std::vector<double> eta(120);
    for (size_t i = 0; i < eta.size(); ++i) eta[i] = 0.005 * static_cast<double>(i);
    Numeric_Column(c[1], "\xD3", "-", 6, 3, eta.data());
    c[1].separator = 1;
    ZozTabelle(f, 2, static_cast<int>(eta.size()), c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    Table_Columns_New(0, &c);

    ZOZ_Heading_Printf(f, 1, "Ergebnis");
    const char* const items[] = {"Naht 1", "Naht 2", "Naht 3", "Naht 4"};
    for (int i = 0; i < 4; ++i) Print_List_Item(f, i, 3, items[i]);
    ZOZ_Para_End(f);
    // A result table of another subsystem, its cells written raw.
    fprintf(f, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 4 13\n Nr  \xD3╬\\w╬r     \xD3╬\\N╬r\n");
    const double etas[2][2] = {{0.5, 1.2}, {0.0, -1.0}};
    for (int i = 0; i < 2; ++i) {
        fprintf(f, "  %d", i + 1);
        Print_Number_Cell(f, -2.0, etas[i][0]);
        Print_Number_Cell(f, -2.0, etas[i][1]);
        fprintf(f, "\n");
    }
    fprintf(f, "#END_OF_TEXT\n");
    ZOZ_Version_Line(f, "zt-ec301");
    Close_Printout(f);
    unsetenv("EXEC");
    Frame_Set_Printout_Name(nullptr, 0);
    Reset_Printout_Writers();
    return dir + "/B0001_01.ZOZ";
}
