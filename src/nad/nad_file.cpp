#include "nad/nad_file.h"

#include <cstring>

#include "base/line_reader.h"
#include "base/quoted_text.h"
#include "base/run_mode.h"
#include "base/safe_file.h"
#include "base/value_ranges.h"
#include "host/services/environment.h"
#include "nad/nad_host.h"

namespace {

// The name field holds 27 characters; a longer name is cut.
void Copy_Name(char (&target)[28], const char* source) {
    size_t n = source ? strnlen(source, sizeof target - 1) : 0;
    if (n) memcpy(target, source, n);
    target[n] = '\0';
}

int Folder_Error(int code) {
    printf("Safeguard_Proper_Version: ERROR %d\n", code);
    return -1;
}

// Tells on standard error that a section did not read, with the value that
// made it so when one did: the part keeps its defaults and its text is
// written back unchanged.
void Note_Unread(const char* set_name, const char* section, const std::string& refused) {
    char              text[1024];
    const std::string why = refused.empty() ? "" : " (" + refused + ")";
    snprintf(text, sizeof text,
             "NAD «%s»: Abschnitt %s nicht lesbar%s, es werden die Standardwerte (EC-Standard) "
             "verwendet; der Abschnitt bleibt unverändert erhalten",
             set_name, section, why.c_str());
    Frame_Error_Line(text);
}

// Runs a part's reader and answers the value it refused (empty for none),
// leaving the refusal a caller noted before as it was.
template <class Reader> std::string Refused_By(Reader read) {
    const std::string before = Refused_Value_Text();
    Clear_Refused_Value();
    read();
    const std::string refused = Refused_Value_Text();
    Clear_Refused_Value();
    if (!before.empty()) Note_Refused_Value(before);
    return refused;
}

// Takes the result of a part's reader: a block that did not read keeps its
// text for writing and marks the part unread.
void Take_Result(int result, NAD_Set* set, int bit, const char* section, NAD_Raw_Part* kept,
                 const std::string& text, const std::string& refused = std::string()) {
    NAD_Raw_Part_Clear(kept);
    if (result >= 0) return;
    kept->text = text;
    set->unread_parts |= bit;
    Note_Unread(set->name, section, refused);
}

// The EN 1990 block of a legacy set: the block behind " Lastfaktoren" up to
// the next set.
void Read_Legacy_EC0(FILE* f, NAD_Set* rec) {
    std::string block;
    const int   r = NAD_EC0_Read(f, &rec->ec0, 0, &block);
    Take_Result(r, rec, kNadPart_EC0, "EC0", &rec->ec0_kept, block);
}

// The EN 1992 block of a legacy set: the rest of the name's line up to the
// next block header.
void Read_Legacy_EC2(FILE* f, NAD_Set* rec) {
    NAD_Raw_Part block;
    NAD_Raw_Read_Legacy_EC2(f, &block);
    const int r = NAD_EC2_Read_Text(block.text, &rec->ec2);
    Take_Result(r, rec, kNadPart_EC2, "EC2", &rec->ec2_kept, block.text);
}

// The EN 1995 block of a legacy set: the lines behind " EC5 Parameter" up
// to the load factors; a set without one keeps the defaults.
void Read_Legacy_EC5(FILE* f, NAD_Set* rec) {
    NAD_Raw_Part block;
    NAD_Raw_Read_Legacy_EC5(f, &block);
    const int r = NAD_Ec5_Read_Text(block.text, &rec->ec5);
    Take_Result(r, rec, kNadPart_EC5, "EC5", &rec->ec5_kept, block.text);
}

// Writes a part: its kept text when its section did not read, else the record.
template <class Part>
void Write_Part(FILE* f, const NAD_Raw_Part& kept, const Part* part,
                int (*write)(FILE*, const Part*)) {
    if (!kept.text.empty())
        NAD_Raw_Part_Write(f, &kept);
    else
        write(f, part);
}

// Reads one set of the legacy annex list, the file standing behind its "#NAD"
// line, into a record at the defaults.
void Read_Legacy_Set(FILE* f, NAD_Set* rec) {
    NAD_Set_Reset_Defaults(rec);
    int id = 0;
    if (fscanf(f, " %d", &id) != 1) id = 0;
    char name[kGuillemet_Buffer_Size];
    Read_Guillemet_String(f, name);
    Read_Legacy_EC2(f, rec);
    NAD_EC3_Read(f, &rec->ec3, 0);
    Read_Legacy_EC5(f, rec);
    Copy_Name(rec->name, name);
    Read_Legacy_EC0(f, rec);
    rec->flag_index = id;
    rec->variant = 0;
    Copy_Name(rec->name, name);
}

} // namespace

std::string NAD_User_File_Path(int n) {
    const char* dram = KWSGetEnv("DRAM");
    if (!dram) return std::string();
    return std::string(dram) + "/NADS/" + std::to_string(n) + ".NAD";
}

std::string NAD_Builtin_File_Path(const char* name) {
    const char* data = KWSGetEnv("DATA");
    // Only a plain name: the path never leaves the NAD folder.
    if (!data || !name || !*name || name[0] == '.' || strpbrk(name, "/\\:")) return std::string();
    return std::string(data) + "/NAD/" + name + ".NAD";
}

int NAD_File_Write(FILE* f, const NAD_Set* set) {
    if (!f || !set) return -1;
    fprintf(f, "NAD/Version 1\n\n");
    fprintf(f, " %d «%s» %d\n", set->flag_index, set->name, set->variant);
    fprintf(f, "\n\n#EC0\n");
    Write_Part(f, set->ec0_kept, &set->ec0, NAD_EC0_Write);
    // The block ends without a line break.
    if (set->ec0_kept.text.empty()) fprintf(f, "\n");
    fprintf(f, "\n\n#EC2\n");
    Write_Part(f, set->ec2_kept, &set->ec2, NAD_EC2_Write);
    fprintf(f, "\n\n#EC3\n");
    NAD_EC3_Write(f, &set->ec3);
    fprintf(f, "\n\n#EC5\n");
    Write_Part(f, set->ec5_kept, &set->ec5, NAD_Ec5_Write);
    fprintf(f, "\n\n#EC6\n");
    Write_Part(f, set->ec6_kept, &set->ec6, NAD_Ec6_Write);
    fprintf(f, "\n\n#EC9\n");
    Write_Part(f, set->ec9_kept, &set->ec9, NAD_EC9_Write);
    return ferror(f) ? -1 : 0;
}

int NAD_File_Read(FILE* f, NAD_Set* set) {
    if (!f || !set) return 0;
    int version;
    if (fscanf(f, "NAD/Version %d", &version) != 1) return 0;
    int value;
    if (fscanf(f, " %d", &value) == 1) set->flag_index = value;
    char name[kGuillemet_Buffer_Size];
    Read_Guillemet_String(f, name);
    Copy_Name(set->name, name);
    if (fscanf(f, "%d", &value) == 1) set->variant = value;

    set->unread_parts = 0;
    set->newer_parts = 0;
    std::string text;
    if (Find_Line_With_Keyword(f, "#EC0", 1)) {
        const int r = NAD_EC0_Read(f, &set->ec0, 1, &text);
        Take_Result(r, set, kNadPart_EC0, "EC0", &set->ec0_kept, text);
        if (r > 0 && set->ec0.version > kNadEC0Version) set->newer_parts |= kNadPart_EC0;
    }
    if (Find_Line_With_Keyword(f, "#EC2", 1)) {
        const int r = NAD_EC2_Read(f, &set->ec2, &text);
        Take_Result(r, set, kNadPart_EC2, "EC2", &set->ec2_kept, text);
        if (r > 0 && set->ec2.version > kNadEC2Version) set->newer_parts |= kNadPart_EC2;
    }
    int ec3_read = 0;
    set->ec3_refused.clear();
    set->ec9_refused.clear();
    if (Find_Line_With_Keyword(f, "#EC3", 1)) {
        set->ec3_refused = Refused_By([&] { NAD_EC3_Read(f, &set->ec3, 1, &ec3_read); });
        // A damaged section leaves no value of its own: the part runs on the
        // standard values, as the note says.
        if (!ec3_read) {
            NAD_EC3_1_Defaults(&set->ec3.ec3_1);
            NAD_EC3_8_Defaults(&set->ec3.ec3_8);
        }
    }
    if (!ec3_read) set->unread_parts |= kNadPart_EC3;
    if (ec3_read &&
        (set->ec3.ec3_1.version > kNadEC3Version || set->ec3.ec3_8.version > kNadEC3Version))
        set->newer_parts |= kNadPart_EC3;
    if (Find_Line_With_Keyword(f, "#EC5", 1)) {
        const int r = NAD_Ec5_Read(f, &set->ec5, &text);
        Take_Result(r, set, kNadPart_EC5, "EC5", &set->ec5_kept, text);
        if (r > 0 && set->ec5.version > kNadEC5Version) set->newer_parts |= kNadPart_EC5;
    }
    if (Find_Line_With_Keyword(f, "#EC6", 1)) {
        int       v = 0;
        const int r = NAD_Ec6_Read(f, &set->ec6, &text, &v);
        Take_Result(r, set, kNadPart_EC6, "EC6", &set->ec6_kept, text);
        if (r > 0 && v > kNadEC6Version) set->newer_parts |= kNadPart_EC6;
    }
    if (Find_Line_With_Keyword(f, "#EC9", 1)) {
        int r = 0;
        set->ec9_refused = Refused_By([&] { r = NAD_EC9_Read(f, &set->ec9, &text); });
        Take_Result(r, set, kNadPart_EC9, "EC9", &set->ec9_kept, text, set->ec9_refused);
        if (r > 0 && set->ec9.version > kNadEC9Version) set->newer_parts |= kNadPart_EC9;
    }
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
    NAD_Ec6_Set_Variant(&set->ec6, set->variant);
    NAD_EC9_Set_Variant(&set->ec9, set->variant);
    NAD_EC2_Set_Variant(&set->ec2, set->variant);
    NAD_Ec5_Set_Variant(&set->ec5, set->variant);
    NAD_Ec1_Load_Values(file_number > 0 ? 1 : 0, set->name, &set->ec1);
    NAD_Ec1_Set_Variant(&set->ec1, set->variant);
    fclose(f);
    return 1;
}

int NAD_User_File_Write(int n, const NAD_Set* set) {
    std::string path = NAD_User_File_Path(n);
    if (path.empty()) return -1;
    if (!set) return NAD_Remove_File(path);
    // Written beside the old set and put in its place when complete.
    Replacing_File out;
    if (!Replacing_File_Open(&out, path.c_str())) return -1;
    if (NAD_File_Write(out.file, set) != 0) {
        Replacing_File_Abort(&out);
        return -1;
    }
    return Replacing_File_Commit(&out) == 0 ? 0 : -1;
}

int NAD_User_Set_Save(int n, const NAD_Set* set) {
    if (set && set->newer_parts) {
        NAD_Warn_User("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                      "Bitte aktualisieren Sie das Programm.");
        return -2;
    }
    return NAD_User_File_Write(n, set);
}

int Safeguard_Proper_Version() {
    const char* dram = KWSGetEnv("DRAM");
    if (!dram) return Folder_Error(1);
    std::string folder = std::string(dram) + "/NADS";
    if (NAD_Folder_Exists(folder)) return 0;
    if (NAD_Make_Folder(folder) != 0) return Folder_Error(2);
    if (!NAD_Folder_Exists(folder)) return Folder_Error(3);

    // The folder is new: convert the legacy annex list, once.
    FILE* f = NAD_Open_File(std::string(dram) + "/NADs-EC2.DEF", "rb");
    if (!f) return 0;
    NAD_Convert_Legacy_List(f, NAD_User_File_Write);
    return fclose(f);
}

int NAD_Convert_Legacy_List(FILE* f, int (*write)(int n, const NAD_Set* set)) {
    if (!f || !write) return 0;
    int         k = 1;
    std::string line;
    while (NAD_Read_Line(f, line, 299)) {
        if (line.compare(0, 4, "#NAD") != 0) continue;
        NAD_Set rec;
        Read_Legacy_Set(f, &rec);
        // A set that cannot be written leaves its number to the next one, so
        // the numbering has no gap (the catalogue ends at the first gap).
        if (write(k, &rec) == 0) ++k;
    }
    return k - 1;
}
