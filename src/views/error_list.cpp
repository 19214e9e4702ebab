#include "views/error_list.h"

#include <cstring>
#include <string>

#include <unistd.h>

#include "base/base_path.h"
#include "base/run_mode.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/sheet_frames.h"
#include "host/layout/zoz_layout.h"
#include "host/services/current_object.h"
#include "host/ui/table_view.h"
#include "printout/printout_file.h"

int Message_Read_Error() {
    Frame_Print_Message("Lesefehler !!!");
    return 101;
}

int Message_Write_Error() {
    Frame_Print_Message("Schreibfehler !!!");
    return 102;
}

int Message_Data_Error() {
    Frame_Print_Message("Datenfehler !!!");
    return 103;
}

void Message_One_Line(const char* text) {
    Frame_Print_Message(text != nullptr ? text : "");
}

FILE* Begin_Error_Table(const char* suffix) {
    if (suffix == nullptr) return nullptr;
    FILE* f = Fopen_Base_Path(suffix, "w+");
    if (f != nullptr) fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    return f;
}

namespace {

bool            g_table_colours_set = false;
bool            g_sheet_ready = false;
ZOZ_Table_Sheet g_sheet{};

} // namespace

void Set_Error_Table_Colours() {
    if (g_table_colours_set) return;
    g_table_colours_set = true;
    ZOZ_Table_Colours colours{};
    if (!getZOZTableColours(&colours)) return;
    colours.background[0] = colours.background[1] = Nearest_RGB_Color(240, 240, 240);
    colours.button = BUTTON_CI;
    setZOZTableColours(&colours);
}

void Show_Error_List(FILE* file) {
    if (file == nullptr) return;
    fseek(file, 0, SEEK_END);
    fputs("#END_OF_TEXT\n", file);
    rewind(file);
    Set_Error_Table_Colours();
    if (!g_sheet_ready) {
        g_sheet = {
            512,         5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2,
            {0, 0, 0, 0}};
        g_sheet_ready = true;
    }
    ZOZ_Table* table = readZOZTableFromFILE(file);
    if (table == nullptr) return;
    ZOZTablePropSheet(table, "Fehlermeldungen", &g_sheet);
    deleteZOZTable(table);
}

FILE* Print_Contents_Entry(const char* number, const char* title, int no_page_break) {
    FILE* f = Frame_Open_Printout_File();
    if (f == nullptr) return nullptr;
    if (!no_page_break) fputs("#NEWPAGE\n", f);
    ZOZ_setFlags(f, kZOZ_Flags_Default);
    ZOZ_setLayout(f, 4115);
    fprintf(f, "#CONTENTS\n POS. %s: %s\n", number != nullptr ? number : "",
            title != nullptr ? title : "");
    return f;
}

void Show_Page_Picture(const char* name, int a, int b) {
    if (name == nullptr) return;
    const int colour = pxQFgc(nullptr);
    pxFgc(Nearest_RGB_Color(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    const char* folder = CurOb_Privat_Datapath();
    std::string bmp = std::string(folder != nullptr ? folder : "") + "/" + name + ".BMP";
    if (folder != nullptr && *folder != '\0' && access(bmp.c_str(), R_OK) == 0)
        pxDrawTransparentDIB(bmp.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((std::string(name) + ".RPC").c_str(), a, b);
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
    pxFgc(colour);
}

int Add_Error_Line(FILE* file, int code, const char* text) {
    if (file != nullptr) fprintf(file, " %s\n", text != nullptr ? text : "");
    return code;
}

namespace {

void Copy_Lines(FILE* destination, FILE* source) {
    rewind(source);
    char line[200];
    while (fgets(line, sizeof line, source) != nullptr) fputs(line, destination);
}

} // namespace

int Copy_Text_Block(FILE* destination, FILE* source) {
    if (destination == nullptr || source == nullptr) return 1;
    Copy_Lines(destination, source);
    fputs("#END_OF_TEXT\n", destination);
    return 0;
}

int Copy_Check_Failed_Text(FILE* destination, FILE* source) {
    if (destination == nullptr) return 1;
    fputs(" \xCE"
          "bDer Nachweis kann nicht geführt werden ==>\xCE"
          "r\n",
          destination);
    fputs("#END_OF_TEXT\n", destination);
    if (source != nullptr) {
        Copy_Lines(destination, source);
        fputs("#END_OF_TEXT\n", destination);
    }
    return 0;
}

int Read_Quoted_Value(FILE* file, char* buffer) {
    if (file == nullptr || buffer == nullptr) return 1;
    return fscanf(file, " \xAE%100[^\xAF]\xAF", buffer) == 1 ? 0 : 1;
}

int Write_Quoted_Value(FILE* file, const char* text) {
    if (file == nullptr || text == nullptr) return 1;
    return fprintf(file, "\xAE%s\xAF\n", text) < 0 ? 1 : 0;
}
