#include "printout/picture_records.h"

#include <cstring>
#include <string>

#include "base/base_path.h"
#include "base/quoted_text.h"
#include "host/services/environment.h"
#include "host/services/file_ops.h"
#include "host/services/stdio_table.h"
#include "host/ui/spawn.h"

namespace {

constexpr char kPicture_Info_Word[] = "ZOZ_GRAPHIC_Picture_Info";
constexpr int  kOpen_Name = 0xAE;  // «
constexpr int  kClose_Name = 0xAF; // »
constexpr int  kHex_Bytes_Per_Line = 64;
constexpr int  kMax_Program_Path = 260;

// One formatted write through the stream slot; false on failure.
template <class... Args> bool Put(FILE* file, const char* format, Args... args) {
    return KWS_STDIO_FCT->fprintf_fn(file, format, args...) >= 0;
}

bool Put_Box(FILE* file, const double* box) {
    return Put(file, "%.6g %.6g %.6g %.6g\n", box[0], box[1], box[2], box[3]);
}

bool Put_Captions(FILE* file, ZOZ_Record_Writer writer, int32_t user_value) {
    if (!writer) return Put(file, "0 0 0\n");
    return writer(file, user_value) != 0;
}

// The whole picture, read before anything is written: a regular file of at
// most kMax_Embedded_Picture_Bytes.
bool Read_Picture(const char* path, std::string& bytes) {
    FILE* f = Host_Open_Regular_File(path);
    if (!f) return false;
    bool ok = false;
    if (fseek(f, 0, SEEK_END) == 0) {
        const long size = ftell(f);
        if (size >= 0 && size <= kMax_Embedded_Picture_Bytes && fseek(f, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<size_t>(size));
            ok = fread(bytes.data(), 1, bytes.size(), f) == bytes.size() && !ferror(f) &&
                 fgetc(f) == EOF;
        }
    }
    fclose(f);
    return ok;
}

// "{", two lowercase hexadecimal digits a byte, a line break after every 64
// bytes, then "}" and a line break.
bool Put_Hex_Bytes(FILE* file, const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string       line = "{";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        line += kDigits[b >> 4];
        line += kDigits[b & 15];
        if ((i + 1) % kHex_Bytes_Per_Line == 0) {
            line += '\n';
            if (!Put(file, "%s", line.c_str())) return false;
            line.clear();
        }
    }
    line += "}\n";
    return Put(file, "%s", line.c_str());
}

// The name stands between « and » on the command line: a line break, another
// control character or a closing » in it would break the document.
bool Safe_Picture_Name(const char* name) {
    for (const char* p = name; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F || c == kClose_Name) return false;
    }
    return true;
}

} // namespace

int ZOZ_Write_Grafic_Record(FILE* file, const ZOZ_Grafic_Record* record) {
    if (!file) return -1;
    const ZOZ_Grafic_Record  defaults;
    const ZOZ_Grafic_Record& r = record ? *record : defaults;
    if (!Put(file, "\n\n#SHOWGRAFIC\n")) return -1;
    if (!Put_Captions(file, r.first_captions, r.user_value)) return -1;
    if (!Put_Captions(file, r.second_captions, r.user_value)) return -1;
    if (r.flags != 0 && !Put(file, "-999 %d ", static_cast<int>(r.flags))) return -1;
    if (!Put(file, "%d\n", r.mode)) return -1;
    if ((r.flags & kGrafic_Second_Box) && !Put_Box(file, r.second_box)) return -1;
    if (!Put_Box(file, r.box)) return -1;
    if (r.mode == 3 && !Put(file, "%.6g\n", r.extra_value)) return -1;
    return 0;
}

int ZOZ_Write_Grafic_End(FILE* file) {
    if (!file) return -1;
    return Put(file, "0\n\n") ? 0 : -1;
}

int ZOZ_Write_Picture_Line(FILE* file, double x, double y, const char* path,
                           const ZOZ_Picture_Options* options) {
    if (!file || !path) return -1;
    const ZOZ_Picture_Options  defaults;
    const ZOZ_Picture_Options& o = options ? *options : defaults;
    const uint32_t             f = o.flags;
    const bool                 embedded = (f & kPicture_Embedded) != 0;
    // An embedded picture is named by its extension only.
    const char* name = path;
    if (embedded) {
        const char* dot = strrchr(path, '.');
        name = dot ? dot : "";
    }
    if (!Safe_Picture_Name(name)) return -1;
    std::string bytes;
    if (embedded && !Read_Picture(path, bytes)) return -1;

    if (!Put(file, "75 %d %.6g %.6g", static_cast<int>(f), x, y)) return -1;
    if ((f & 0x30) && !Put(file, " %d", o.resolution)) return -1;
    if ((f & 0x1) && !Put(file, " %.6g %.6g", o.first_pair[0], o.first_pair[1])) return -1;
    if ((f & 0xE) && !Put(file, " %.6g %.6g", o.second_pair[0], o.second_pair[1])) return -1;
    if (!Put(file, " ")) return -1;
    // The name goes through the same stream as the rest of the line.
    if (!Put(file, "%c%s%c\n", kOpen_Name, name, kClose_Name)) return -1;
    if (embedded && !Put_Hex_Bytes(file, bytes)) return -1;
    return 0;
}

int ZOZ_Write_Picture_Info(FILE* file, const ZOZ_Picture_Info* record) {
    if (!file) return 0;
    const ZOZ_Picture_Info  defaults;
    const ZOZ_Picture_Info& r = record ? *record : defaults;
    if (fprintf(file, "%s\n", kPicture_Info_Word) < 0) return 0;
    if (Write_Delimited_String(file, r.file_name, kOpen_Name, kClose_Name) != 0) return 0;
    if (fprintf(file, "\n%d %d\n%d\n%.4f %.4f\n", r.first, r.second, r.third, r.first_real,
                r.second_real) < 0)
        return 0;
    return 1;
}

int ZOZ_Read_Picture_Info(FILE* file, ZOZ_Picture_Info* record) {
    if (!record) return 0;
    *record = ZOZ_Picture_Info();
    if (!file) return 0;
    char word[100];
    if (fscanf(file, " %99s", word) != 1 || strcmp(word, kPicture_Info_Word) != 0) return 0;
    if (Read_Delimited_String(file, record->file_name, kPicture_Info_Name_Size, kOpen_Name,
                              kClose_Name) <= 0)
        return 0;
    if (fscanf(file, " %d%d", &record->first, &record->second) != 2) return 0;
    if (fscanf(file, " %d", &record->third) != 1) return 0;
    if (fscanf(file, " %lf%lf", &record->first_real, &record->second_real) != 2) return 0;
    return 1;
}

int ZOZ_Probe_Picture_Info(const char* path, ZOZ_Picture_Info* record) {
    if (!record) return 0;
    *record = ZOZ_Picture_Info();
    if (!path) return 0;
    char temp[kTemp_Name_Size + 1];
    if (!Make_Temp_File_Name(temp)) return 0;
    int         result = 0;
    const char* exec = KWSGetEnv("EXEC");
    char        program[kMax_Program_Path + 1];
    if (exec && *exec) {
        const int n = snprintf(program, sizeof program, "%s\\picprobe.exe", exec);
        if (n > 0 && n <= kMax_Program_Path) {
            const char* const argv[] = {program, path, temp, nullptr};
            KWSSpawnv(KWS_SPAWN_WAIT, program, argv);
            if (FILE* f = fopen(temp, "r")) {
                result = ZOZ_Read_Picture_Info(f, record);
                fclose(f);
            }
        }
    }
    KWSRemoveFile(temp, 0);
    return result;
}
