#include "base/editions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/line_reader.h"
#include "base/safe_file.h"
#include "host/services/current_object.h"
#include "host/services/environment.h"

int Code_Edition_Flag = 0;

namespace {

constexpr int kFirst = 150;
constexpr int kLast = 181;

char g_version[256];

// Codes of the editions 150 ... 181: "SA" ... "SZ", then "TA" ... "TF".
const char* const kCodes[kLast - kFirst + 1] = {
    "SA", "SB", "SC", "SD", "SE", "SF", "SG", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SP",
    "SQ", "SR", "SS", "ST", "SU", "SV", "SW", "SX", "SY", "SZ", "TA", "TB", "TC", "TD", "TE", "TF",
};
// Letters of the sibling series 125 ... 128.
const char kSeries[4] = {'A', 'B', 'C', 'D'};

void Put(char out[2], const char* two) {
    out[0] = two[0];
    out[1] = two[1];
}

bool Sibling(int n) {
    return n >= 125 && n <= 128;
}

} // namespace

void Edition_Code(char out[2]) {
    const int n = CurOb_Application_Number();
    Put(out, n >= kFirst && n <= kLast ? kCodes[n - kFirst] : "??");
}

void Edition_Number(char out[2]) {
    const int n = CurOb_Application_Number();
    if (n < kFirst || n > kLast) {
        Put(out, "??");
        return;
    }
    char text[8];
    snprintf(text, sizeof text, "%02d", n - kFirst + 1);
    Put(out, text);
}

void Edition_Code_EC2(char out[2]) {
    const int n = CurOb_Application_Number();
    if (!Sibling(n)) {
        Put(out, "??");
        return;
    }
    out[0] = kSeries[n - 125];
    out[1] = 'B';
}

void Edition_Number_EC2(char out[2]) {
    const int n = CurOb_Application_Number();
    if (!Sibling(n)) {
        Put(out, "??");
        return;
    }
    out[0] = '0';
    out[1] = static_cast<char>('0' + (n - 124));
}

void Current_Edition_Code(char out[2]) {
    if (Sibling(CurOb_Application_Number()))
        Edition_Code_EC2(out);
    else
        Edition_Code(out);
}

const char* Program_Folder() {
    static char folder[16];
    char        number[2];
    const bool  sibling = Sibling(CurOb_Application_Number());
    if (sibling)
        Edition_Number_EC2(number);
    else
        Edition_Number(number);
    snprintf(folder, sizeof folder, "%s%c%c", sibling ? "ZT-EC2" : "ZT-EC3", number[0], number[1]);
    return folder;
}

const char* Read_Program_Version(const char* folder) {
    const char* exec = KWSGetEnv("EXEC");
    if (!exec || !folder) return nullptr;
    FILE* f = Open_File_Any_Case(std::string(exec) + "/" + folder + "/VERSION", "rb");
    if (!f) return nullptr;
    Read_Text_Line(f, g_version, sizeof g_version);
    size_t      len = strlen(g_version);
    std::string line;
    // The last "<" of the later lines sets the text's last two characters.
    while (Read_Line_Text(f, line)) {
        for (size_t p = line.find('<'); p != std::string::npos; p = line.find('<', p + 1)) {
            if (p + 2 >= line.size() || len < 2) continue;
            g_version[len - 2] = line[p + 1];
            g_version[len - 1] = line[p + 2];
        }
    }
    fclose(f);
    return g_version;
}
