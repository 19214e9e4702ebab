#include "printout/markup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/run_mode.h"
#include "printout/fixed_numbers.h"
#include "printout/paragraph.h"

const char* const Line_Prefix = "";
int               Markup_Off = 0;
int               EC3_Condition_Note_Pending = 0;

void Set_Markup_Off(int value) {
    Markup_Off = value;
}

namespace {

constexpr int    kTextSize = 256;
constexpr int    kMaxWrapped = 200;
constexpr double kSignTolerance = 0.001;

} // namespace

int Check_Data_Version(int found, int supported) {
    if (found <= supported) return 1;
    if (found > 9998) return 1;
    if (Frame_Refresh_Mode()) return 0;
    Frame_Print_Message("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                        "Bitte aktualisieren Sie das Programm.");
    return 0;
}

// The colour markups are fixed texts: "╬{C 1 r g b}" starts a colour,
// "╬{C 768}" ends it.
#define EC3_GREY "╬{C 1 110 110 110}"
#define EC3_VIOLET "╬{C 1 165 75 165}"
#define EC3_BLUE "╬{C 1 40 140 255}"
#define EC3_RED "╬{C 1 230 0 0}"
#define EC3_COLOUR_END "╬{C 768}"

const char* Markup_Grey() {
    return EC3_GREY;
}
const char* Markup_Violet() {
    return EC3_VIOLET;
}
const char* Markup_Blue() {
    return EC3_BLUE;
}
const char* Markup_Red() {
    return EC3_RED;
}
const char* Markup_Colour_End() {
    return EC3_COLOUR_END;
}

const char* Markup_OK() {
    return Markup_Off ? "" : EC3_BLUE "╬Hok" EC3_COLOUR_END;
}
const char* Markup_Not_OK() {
    return Markup_Off ? "" : EC3_RED "╬Hnicht ok !!" EC3_COLOUR_END;
}
const char* Markup_EC3_Condition() {
    return Markup_Off ? "" : EC3_VIOLET "EC 3-Bedingung !!" EC3_COLOUR_END;
}
const char* Markup_Alarm() {
    return Markup_Off ? "" : EC3_RED "╬H!!" EC3_COLOUR_END;
}
const char* Markup_Warning() {
    return Markup_Off ? "" : EC3_VIOLET "╬H!!" EC3_COLOUR_END;
}
const char* Markup_OK_Violet() {
    return Markup_Off ? "" : EC3_VIOLET "ok" EC3_COLOUR_END;
}

const char* Markup_Red_Alarm_Text(const char* text) {
    static char buffer[kTextSize];
    if (!text || strlen(text) > kMaxWrapped) return Markup_Not_OK();
    Format_Text_Printf(buffer, sizeof buffer, "%s╬H%s !!%s", Markup_Red(), text,
                       Markup_Colour_End());
    return buffer;
}
const char* Markup_Violet_Text(const char* text) {
    static char buffer[kTextSize];
    if (!text || strlen(text) > kMaxWrapped) return Markup_Not_OK();
    Format_Text_Printf(buffer, sizeof buffer, "%s%s%s", Markup_Violet(), text, Markup_Colour_End());
    return buffer;
}
const char* Markup_Grey_Text(const char* text) {
    static char buffer[kTextSize];
    if (!text || strlen(text) > kMaxWrapped) return Markup_Not_OK();
    Format_Text_Printf(buffer, sizeof buffer, "%s%s%s", Markup_Grey(), text, Markup_Colour_End());
    return buffer;
}

const char* Markup_Sign_At_Most(double a, double b) {
    static char buffer[kTextSize];
    if (a < b - kSignTolerance) return "<";
    if (a <= b + kSignTolerance) return "=";
    Format_Text_Printf(buffer, sizeof buffer, "%s╬H>╬r%s", Markup_Red(), Markup_Colour_End());
    return buffer;
}
const char* Markup_Sign_At_Least(double a, double b) {
    static char buffer[kTextSize];
    if (a > b + kSignTolerance) return ">";
    if (a >= b - kSignTolerance) return "=";
    Format_Text_Printf(buffer, sizeof buffer, "%s╬H<╬r%s", Markup_Red(), Markup_Colour_End());
    return buffer;
}

const char* Text_Proof_OK() {
    static char buffer[kTextSize];
    Format_Text_Printf(buffer, sizeof buffer, "%sNachweis erbracht%s", Markup_Blue(),
                       Markup_Colour_End());
    return buffer;
}
const char* Text_Capacity_Not_Ensured() {
    static char buffer[kTextSize];
    Format_Text_Printf(buffer, sizeof buffer, "%sTragfähigkeit nicht gewährleistet !!%s",
                       Markup_Red(), Markup_Colour_End());
    return buffer;
}
const char* Text_Capacity_Not_Determinable() {
    static char buffer[kTextSize];
    Format_Text_Printf(buffer, sizeof buffer, "%sTragfähigkeit nicht ermittelbar !!%s",
                       Markup_Red(), Markup_Colour_End());
    return buffer;
}

void Print_Proof_Failed(FILE* file, const char* reference) {
    if (!file) return;
    ZOZ_Para_Printf(file, "%s╬HDer Nachweis konnte nicht erbracht werden", Line_Prefix);
    if (reference && *reference) ZOZ_Para_Printf(file, ", s. %s", reference);
    ZOZ_Para_Printf(file, " %s\n", Markup_Alarm());
}

namespace {
void Print_Error_Line(FILE* file, const char* what, const char* text) {
    if (!file) return;
    ZOZ_Para_Printf(file, "%s╬H%s%s", Line_Prefix, Markup_Red(), what);
    if (text && *text) ZOZ_Para_Printf(file, " %s", text);
    ZOZ_Para_Printf(file, "%s %s\n", Markup_Colour_End(), Markup_Alarm());
}
} // namespace

void Print_Calculation_Error(FILE* file, const char* text) {
    Print_Error_Line(file, "Fehler bei der Berechnung", text);
}

void Print_Data_Check_Error(FILE* file, const char* text) {
    Print_Error_Line(file, "Fehler beim Datencheck", text);
}

void Print_Red_Alarm_Line(FILE* file, const char* text) {
    if (!file) return;
    ZOZ_Para_Printf(file, "%s%s%s%s", Line_Prefix, Markup_Red(), text ? text : "",
                    Markup_Colour_End());
    ZOZ_Para_Printf(file, " %s\n", Markup_Alarm());
}

void Print_OK_Line(FILE* file, const char* text) {
    if (!file) return;
    ZOZ_Para_Printf(file, "%s%s  %s\n", Line_Prefix, text ? text : "", Markup_OK());
}

void Print_EC3_Rule_Should_Hold(FILE* file) {
    if (!file || !EC3_Condition_Note_Pending) return;
    ZOZ_Para_Printf(file, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n", Line_Prefix,
                    Markup_Violet(), Markup_Colour_End());
    EC3_Condition_Note_Pending = 0;
}

void Print_Not_Computed(FILE* file, const char* label) {
    if (!file) return;
    ZOZ_Para_Printf(file, "%s", Line_Prefix);
    if (label && *label) ZOZ_Para_Printf(file, "%s: ", label);
    ZOZ_Para_Printf(file, "Berechnung nicht durchgeführt %s\n", Markup_Warning());
}

void Print_Notice(FILE* file, const char* text) {
    if (!file) return;
    ZOZ_Para_Printf(file, "%s%s%s !%s\n", Line_Prefix, Markup_Violet(), text ? text : "",
                    Markup_Colour_End());
}
