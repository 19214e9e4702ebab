#include "nad/nad_file.h"

#include <cstring>

#include "nad/nad_host.h"

namespace {

// The name field holds 27 characters; a longer name is cut.
void Copy_Name(char (&target)[28], const char* source) {
    size_t n = source ? strnlen(source, sizeof target - 1) : 0;
    if (n) memcpy(target, source, n);
    target[n] = '\0';
}

} // namespace

std::string NAD_User_File_Path(int n) {
    const char* dram = NAD_Env("DRAM");
    if (!dram) return std::string();
    return std::string(dram) + "/NADS/" + std::to_string(n) + ".NAD";
}

std::string NAD_Builtin_File_Path(const char* name) {
    const char* data = NAD_Env("DATA");
    // Only a plain name: the path never leaves the NAD folder.
    if (!data || !name || !*name || name[0] == '.' || strpbrk(name, "/\\:")) return std::string();
    return std::string(data) + "/NAD/" + name + ".NAD";
}

int NAD_File_Write(FILE* f, const NAD_Set* set) {
    if (!f || !set) return -1;
    fprintf(f, "NAD/Version 1\n\n");
    fprintf(f, " %d «%s» %d\n", set->flag_index, set->name, set->variant);
    fprintf(f, "\n\n#EC0\n");
    NAD_Raw_Part_Write(f, &set->ec0);
    fprintf(f, "\n\n#EC2\n");
    NAD_Raw_Part_Write(f, &set->ec2);
    fprintf(f, "\n\n#EC3\n");
    NAD_EC3_Write(f, &set->ec3);
    fprintf(f, "\n\n#EC5\n");
    NAD_Raw_Part_Write(f, &set->ec5);
    fprintf(f, "\n\n#EC6\n");
    NAD_Raw_Part_Write(f, &set->ec6);
    fprintf(f, "\n\n#EC9\n");
    NAD_Raw_Part_Write(f, &set->ec9);
    return ferror(f) ? -1 : 0;
}

int NAD_File_Read(FILE* f, NAD_Set* set) {
    if (!f || !set) return 0;
    int version;
    if (fscanf(f, "NAD/Version %d", &version) != 1) return 0;
    int value;
    if (fscanf(f, " %d", &value) == 1) set->flag_index = value;
    char name[100];
    NAD_Read_Guillemet(f, name);
    Copy_Name(set->name, name);
    if (fscanf(f, "%d", &value) == 1) set->variant = value;

    if (NAD_Find_Keyword_Line("#EC0", f, nullptr)) NAD_Raw_Part_Read_Section(f, &set->ec0);
    if (NAD_Find_Keyword_Line("#EC2", f, nullptr)) NAD_Raw_Part_Read_Section(f, &set->ec2);
    if (NAD_Find_Keyword_Line("#EC3", f, nullptr)) NAD_EC3_Read(f, &set->ec3, 1);
    if (NAD_Find_Keyword_Line("#EC5", f, nullptr)) NAD_Raw_Part_Read_Section(f, &set->ec5);
    if (NAD_Find_Keyword_Line("#EC6", f, nullptr)) NAD_Raw_Part_Read_Section(f, &set->ec6);
    if (NAD_Find_Keyword_Line("#EC9", f, nullptr)) NAD_Raw_Part_Read_Section(f, &set->ec9);
    return 1;
}

int NAD_File_Load(int file_number, const char* file_name, NAD_Set* set) {
    if (!set) return 0;
    std::string path =
        file_number != 0 ? NAD_User_File_Path(file_number) : NAD_Builtin_File_Path(file_name);
    if (path.empty()) return 0;
    FILE* f = NAD_Open_File(path, "rb");
    if (!f) return 0;
    if (!NAD_File_Read(f, set)) {
        fclose(f);
        return 0;
    }
    set->from_user_file = file_number > 0 ? 1 : 0;
    // The variant reaches the parts that branch on it.
    NAD_EC3_Set_Variant(&set->ec3, set->variant);
    fclose(f);
    return 1;
}
