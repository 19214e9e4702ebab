#include "printout/markup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/run_mode.h"
#include "printout/paragraph.h"

const char* const Line_Prefix = "";
int               Markup_Off = 0;
int               EC3_Condition_Note_Pending = 0;

void Set_Markup_Off(int value) {
    Markup_Off = value;
}

namespace {

constexpr int    kMarkupSize = 64;
constexpr int    kTextSize = 256;
constexpr int    kMaxWrapped = 200;
constexpr double kSignTolerance = 0.001;

const char* Colour(char (&buffer)[kMarkupSize], const char* format, int value) {
    snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Colour start, fixed bytes and colour end in the helper's buffer.
const char* Compose(char (&buffer)[kMarkupSize], const char* start, const char* middle) {
    const std::string text = std::string(start) + middle + Markup_Colour_End();
    const size_t      n = std::min(text.size(), sizeof buffer - 1);
    memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return buffer;
}

} // namespace

int Check_Data_Version(int found, int supported) {
    if (found <= supported) return 1;
    if (found > 9998) return 1;
    if (Frame_Refresh_Mode()) return 0;
    Frame_Print_Message("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                        "Bitte aktualisieren Sie das Programm.");
    return 0;
}

const char* Markup_Grey() {
    static char buffer[kMarkupSize];
    return Colour(buffer, "╬{C %d 110 110 110}", 1);
}
const char* Markup_Violet() {
    static char buffer[kMarkupSize];
    return Colour(buffer, "╬{C %d 165 75 165}", 1);
}
const char* Markup_Blue() {
    static char buffer[kMarkupSize];
    return Colour(buffer, "╬{C %d 40 140 255}", 1);
}
const char* Markup_Red() {
    static char buffer[kMarkupSize];
    return Colour(buffer, "╬{C %d 230 0 0}", 1);
}
const char* Markup_Colour_End() {
    static char buffer[kMarkupSize];
    return Colour(buffer, "╬{C %d}", 768);
}

const char* Markup_OK() {
    static char buffer[kMarkupSize];
    if (Markup_Off) return "";
    return Compose(buffer, Markup_Blue(), "╬Hok");
}
const char* Markup_Not_OK() {
    static char buffer[kMarkupSize];
    if (Markup_Off) return "";
    return Compose(buffer, Markup_Red(), "╬Hnicht ok !!");
}
const char* Markup_EC3_Condition() {
    static char buffer[kMarkupSize];
    if (Markup_Off) return "";
    return Compose(buffer, Markup_Violet(), "EC 3-Bedingung !!");
}
const char* Markup_Alarm() {
    static char buffer[kMarkupSize];
    if (Markup_Off) return "";
    return Compose(buffer, Markup_Red(), "╬H!!");
}
const char* Markup_Warning() {
    static char buffer[kMarkupSize];
    if (Markup_Off) return "";
    return Compose(buffer, Markup_Violet(), "╬H!!");
}
const char* Markup_OK_Violet() {
    static char buffer[kMarkupSize];
    if (Markup_Off) return "";
    return Compose(buffer, Markup_Violet(), "ok");
}

const char* Markup_Red_Alarm_Text(const char* text) {
    static char buffer[kTextSize];
    if (!text || strlen(text) > kMaxWrapped) return Markup_Not_OK();
    snprintf(buffer, sizeof buffer, "%s╬H%s !!%s", Markup_Red(), text, Markup_Colour_End());
    return buffer;
}
const char* Markup_Violet_Text(const char* text) {
    static char buffer[kTextSize];
    if (!text || strlen(text) > kMaxWrapped) return Markup_Not_OK();
    snprintf(buffer, sizeof buffer, "%s%s%s", Markup_Violet(), text, Markup_Colour_End());
    return buffer;
}
const char* Markup_Grey_Text(const char* text) {
    static char buffer[kTextSize];
    if (!text || strlen(text) > kMaxWrapped) return Markup_Not_OK();
    snprintf(buffer, sizeof buffer, "%s%s%s", Markup_Grey(), text, Markup_Colour_End());
    return buffer;
}

const char* Markup_Sign_At_Most(double a, double b) {
    static char buffer[kTextSize];
    if (a < b - kSignTolerance) return "<";
    if (a <= b + kSignTolerance) return "=";
    snprintf(buffer, sizeof buffer, "%s╬H>╬r%s", Markup_Red(), Markup_Colour_End());
    return buffer;
}
const char* Markup_Sign_At_Least(double a, double b) {
    static char buffer[kTextSize];
    if (a > b + kSignTolerance) return ">";
    if (a >= b - kSignTolerance) return "=";
    snprintf(buffer, sizeof buffer, "%s╬H<╬r%s", Markup_Red(), Markup_Colour_End());
    return buffer;
}

const char* Text_Proof_OK() {
    static char buffer[kTextSize];
    snprintf(buffer, sizeof buffer, "%sNachweis erbracht%s", Markup_Blue(), Markup_Colour_End());
    return buffer;
}
const char* Text_Capacity_Not_Ensured() {
    static char buffer[kTextSize];
    snprintf(buffer, sizeof buffer, "%sTragfähigkeit nicht gewährleistet !!%s", Markup_Red(),
             Markup_Colour_End());
    return buffer;
}
const char* Text_Capacity_Not_Determinable() {
    static char buffer[kTextSize];
    snprintf(buffer, sizeof buffer, "%sTragfähigkeit nicht ermittelbar !!%s", Markup_Red(),
             Markup_Colour_End());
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
