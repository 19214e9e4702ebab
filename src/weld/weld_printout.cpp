#include "weld/weld_printout.h"

#include <cstdarg>

#include "weld/weld_inputs.h"

namespace {

Weld_Printout_Sink g_sink;
double             g_indent = 0; // the indent kept while no sink holds one

// Colour brackets of the printout markup.
constexpr const char* kBlue = "╬{C 1 40 140 255}";
constexpr const char* kViolet = "╬{C 1 165 75 165}";
constexpr const char* kRed = "╬{C 1 230 0 0}";
constexpr const char* kColourEnd = "╬{C 768}";

// colour start, the bytes, colour end, into the caller's buffer
const char* Compose(char* buffer, size_t size, const char* colour, const char* text) {
    snprintf(buffer, size, "%s%s%s", colour, text, kColourEnd);
    return buffer;
}

} // namespace

void Weld_Set_Printout_Sink(const Weld_Printout_Sink* sink) {
    g_sink = sink ? *sink : Weld_Printout_Sink{};
}

void Weld_Print_Text(FILE* printout, const char* text) {
    if (!printout || !text) return;
    if (g_sink.text) {
        g_sink.text(printout, text);
        return;
    }
    fputs(text, printout);
}

void Weld_Printf(FILE* printout, const char* format, ...) {
    if (!printout || !format) return;
    char    text[1001];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Weld_Print_Text(printout, text);
}

double Weld_Get_Indent() {
    return g_sink.get_indent ? g_sink.get_indent() : g_indent;
}

void Weld_Set_Indent(double cm) {
    if (g_sink.set_indent) {
        g_sink.set_indent(cm);
        return;
    }
    g_indent = cm;
}

void Weld_Shift_Indent(double delta) {
    Weld_Set_Indent(Weld_Get_Indent() + delta);
}

void Weld_Add_Space(double cm) {
    if (g_sink.add_space) g_sink.add_space(cm);
}

const char* Weld_Markup_OK() {
    static char buffer[64];
    return Compose(buffer, sizeof buffer, kBlue, "╬Hok");
}
const char* Weld_Markup_Not_OK() {
    static char buffer[64];
    return Compose(buffer, sizeof buffer, kRed, "╬Hnicht ok !!");
}
const char* Weld_Markup_Alarm() {
    static char buffer[64];
    return Compose(buffer, sizeof buffer, kRed, "╬H!!");
}
const char* Weld_Markup_Warning() {
    static char buffer[64];
    return Compose(buffer, sizeof buffer, kViolet, "╬H!!");
}
const char* Weld_Markup_OK_Violet() {
    static char buffer[64];
    return Compose(buffer, sizeof buffer, kViolet, "ok");
}
const char* Weld_Markup_EC3_Condition() {
    static char buffer[64];
    return Compose(buffer, sizeof buffer, kViolet, "EC 3-Bedingung !!");
}
const char* Weld_Text_Proof_OK() {
    static char buffer[256];
    return Compose(buffer, sizeof buffer, kBlue, "Nachweis erbracht");
}
const char* Weld_Text_Capacity_Not_Ensured() {
    static char buffer[256];
    return Compose(buffer, sizeof buffer, kRed, "Tragfähigkeit nicht gewährleistet !!");
}

const char* Weld_Sign_LE(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return WP_LE;
}

const char* Weld_Sign_GE(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return WP_GE;
}

void Weld_Print_EC3_Rule_Should_Hold(FILE* printout) {
    if (!printout || !Weld_EC3_Rule_Pending()) return;
    Weld_Printf(printout, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n", WELD_P,
                kViolet, kColourEnd);
    Weld_Clear_EC3_Rule_Pending();
}

void Weld_Printout_Reset() {
    g_sink = Weld_Printout_Sink{};
    g_indent = 0;
}
