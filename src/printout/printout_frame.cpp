#include "printout/printout_frame.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/editions.h"
#include "base/numeric.h"
#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_seams.h"

namespace {

constexpr int kMaxNumber = 6; // characters of a position number
constexpr int kMaxTitle = 50; // characters of a position title
constexpr int kMaxPath = 260;

// The version header beside the first lines: the program's version text with
// its 7th and 8th characters replaced by the edition code.
void Version_Header(FILE* file) {
    const char* version = Printout_Program_Version(Program_Folder());
    if (!version) return;
    std::string text(version);
    // A shorter text is filled with blanks so that the code still shows.
    if (text.size() < 8) text.resize(8, ' ');
    char code[2];
    Current_Edition_Code(code);
    text[6] = code[0];
    text[7] = code[1];
    ZOZ_storeYPosition(file, 1);
    ZOZ_setMarginsCM(file, 1, 12.0f, 0.0f);
    Fprintf_If_File(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", text.c_str());
    ZOZ_restoreYPosition(file, 1);
    ZOZ_setMarginsCM(file, 1, 0.0f, 0.0f);
}

void Underlined_Value(FILE* file, const char* format, double value, bool underline) {
    if (underline) Fprintf_If_File(file, "╬u");
    Fprintf_If_File(file, format, value);
    if (underline) Fprintf_If_File(file, "╬r");
}

} // namespace

FILE* Open_Printout(const char* number, const char* title, int keep_page, double reserve_cm,
                    int unnumbered) {
    FILE* file = Frame_Open_Printout_File();
    if (!file) return nullptr;

    ZOZ_Reset_Headings(0, 0, unnumbered ? 3 : 1);
    ZOZ_Set_Bookmark_Depth(6);
    ZOZ_Set_Bookmark_Limit(1);
    if (!keep_page) ZOZ_Para_Printf(file, "#NEWPAGE\n");
    ZOZ_Para_End(file);
    ZOZ_Para_Reset();
    ZOZ_reserveSpaceCM(file, static_cast<float>(reserve_cm));

    const std::string no = number ? std::string(number).substr(0, kMaxNumber) : "";
    const std::string ti = title ? std::string(title).substr(0, kMaxTitle) : "";
    std::string       contents;
    if (!no.empty())
        contents = " POS. " + no + (ti.empty() ? "" : ": " + ti);
    else if (!ti.empty())
        contents = " " + ti;
    Fprintf_If_File(file, "#CONTENTS\n%s\n", contents.c_str());

    Version_Header(file);
    return file;
}

int Close_Printout(FILE* file) {
    if (!file) return 1;
    ZOZ_Para_End(file);
    if (const int slots = ZOZ_Layout_Check_Document(file))
        Debug_Printf("Close_Printout: Y-Position ohne Gegenstück (Slots 0x%x).\n", slots);
    return Frame_Close_Printout_File(file);
}

void Print_Picture_Block(FILE* file, const char* name, double width_cm, double height_cm) {
    if (!file || !name || !*name || width_cm < 1.0 || height_cm < 0.5) return;
    Fprintf_If_File(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    Fprintf_If_File(file, "-1\n");
    Fprintf_If_File(file, "0 %lf 0 %lf\n", width_cm, height_cm);
    Fprintf_If_File(file, "27 0 %lf %%FONT%%\\%s.ocm\n", height_cm, name);
    Fprintf_If_File(file, "-1\n");
}

void Print_List_Item(FILE* file, int index, int per_line, const char* text) {
    if (!file || !text || !*text) return;
    const int n = per_line <= 0 ? 3 : per_line;
    if (index > 0) ZOZ_Para_Printf(file, "%s", index % n ? ";  " : "\n");
    ZOZ_Para_Printf(file, "%s", text);
}

const char* Path_Folder(const char* path) {
    static char folder[kMaxPath + 1];
    folder[0] = '\0';
    if (!path) return folder;
    std::string full(path);
    if (full.empty() || full[0] != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return folder;
        full = std::string(cwd) + "/" + full;
    }
    // Normalise "." and ".." and repeated separators, as a full path has none.
    std::vector<std::string> parts;
    size_t                   start = 0;
    while (start <= full.size()) {
        const size_t      end = full.find('/', start);
        const std::string part =
            full.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const bool ends_in_folder = full.back() == '/';
    if (!ends_in_folder && !parts.empty()) parts.pop_back(); // the name itself
    std::string result = "/";
    for (const auto& p : parts) result += p + "/";
    if (result.size() > kMaxPath) return folder;
    memcpy(folder, result.c_str(), result.size() + 1);
    return folder;
}

void Print_Number_Cell(FILE* file, double reference, double value) {
    if (!file) return;
    if (reference < -1.1) {
        Fprintf_If_File(file, " %7.3lf", value);
    } else if (value > 0.0001) {
        const bool over = value > 1.001;
        Fprintf_If_File(file, " ");
        if (over) Fprintf_If_File(file, "%s", Markup_Red());
        Underlined_Value(file, "%7.3lf", value, Reals_Equal(reference, value, 0.0001));
        if (over) Fprintf_If_File(file, "%s", Markup_Colour_End());
    } else if (value > -0.0001) {
        Fprintf_If_File(file, "   ---  ");
    } else {
        Fprintf_If_File(file, "%s  Fehler%s", Markup_Red(), Markup_Colour_End());
    }
}

void Print_Number_Cell_2(FILE* file, double reference, double value) {
    if (!file) return;
    if (reference < -1.1) {
        Fprintf_If_File(file, " %7.2lf", value);
    } else if (value > 0.0001) {
        Fprintf_If_File(file, " ");
        Underlined_Value(file, "%7.2lf", value, Reals_Equal(reference, value, 0.0001));
    } else if (value > -0.0001) {
        Fprintf_If_File(file, "    --- ");
    } else {
        Fprintf_If_File(file, "%s  Fehler%s", Markup_Red(), Markup_Colour_End());
    }
}

void Print_Marked_Cell_8_2(FILE* file, double a, double b, double value) {
    if (!file) return;
    Fprintf_If_File(file, " ");
    Underlined_Value(file, "%8.2lf", value,
                     Reals_Equal(value, a, 0.001) || Reals_Equal(value, b, 0.001));
}

void Print_Marked_Cell_8_3(FILE* file, double a, double b, double value) {
    if (!file) return;
    Fprintf_If_File(file, " ");
    Underlined_Value(file, "%8.3lf", value,
                     Reals_Equal(value, a, 0.0001) || Reals_Equal(value, b, 0.0001));
}

void Print_Cell_8_1(FILE* file, double value) {
    Fprintf_If_File(file, " %8.1lf", value);
}
void Print_Cell_7_1(FILE* file, double value) {
    Fprintf_If_File(file, " %7.1lf", value);
}
void Print_Cell_6_1(FILE* file, double value) {
    Fprintf_If_File(file, " %6.1lf", value);
}
void Print_Cell_4_1(FILE* file, double value) {
    Fprintf_If_File(file, " %4.1lf", value);
}
void Print_Cell_9_2(FILE* file, double value) {
    Fprintf_If_File(file, " %9.2lf", value);
}
