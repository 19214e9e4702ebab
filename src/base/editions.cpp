#include "base/editions.h"

#include <cstdio>
#include <cstring>

#include "host/services/current_object.h"

namespace {

constexpr int kFirst = 150;
constexpr int kLast = 181;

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
