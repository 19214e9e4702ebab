#include "shell/error_list.h"

#include <cstring>

#include "base/base_path.h"
#include "shell/frame_seams.h"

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
