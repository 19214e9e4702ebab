#include "weld/weld_printout.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "host/layout/zoz_layout.h"
#include "model/design_settings.h"
#include "printout/fixed_numbers.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"

namespace {

Weld_Printout_Sink g_sink;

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
    ZOZ_Para_Text(printout, text);
}

void Weld_Printf(FILE* printout, const char* format, ...) {
    if (!printout || !format) return;
    char    text[1000];
    va_list ap;
    va_start(ap, format);
    Format_Printed_Text(text, sizeof text, format, ap);
    va_end(ap);
    Weld_Print_Text(printout, text);
}

void Weld_Line::Append(const char* text, size_t n) {
    // A line longer than the paragraph writer takes goes in parts, as the
    // texts would have gone one by one.
    if (used_ + n > kMax) End();
    memcpy(text_ + used_, text, n);
    used_ += n;
    pending_ = true;
}

Weld_Line& Weld_Line::Text(const char* text) {
    if (!printout_ || !text) return *this;
    const size_t n = strlen(text);
    if (n > kMax) {
        End();
        Weld_Print_Text(printout_, text);
        return *this;
    }
    Append(text, n);
    return *this;
}

Weld_Line& Weld_Line::Fixed(double value, int decimals) {
    if (!printout_) return *this;
    char text[kFixed_Text_Size + 16];
    Append(text, static_cast<size_t>(Printed_Decimals_Text(text, value,
                                                           decimals < 0   ? 0
                                                           : decimals > 9 ? 9
                                                                          : decimals) -
                                     text));
    return *this;
}

Weld_Line& Weld_Line::Number(int value) {
    if (!printout_) return *this;
    char text[16];
    Append(text, static_cast<size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
    return *this;
}

void Weld_Line::Printf(const char* format, ...) {
    if (!printout_ || !format) return;
    // Formatted where it goes, cut at 999 bytes as Weld_Printf cuts: the
    // buffer holds a whole line and one text more.
    char*   at = text_ + used_;
    size_t  length = 0;
    va_list ap;
    va_start(ap, format);
    const int n = Format_Printed_Text(at, kMax + 1, format, ap, &length);
    va_end(ap);
    if (n < 0) return;
    if (used_ > 0 && used_ + length > kMax) {
        // The line so far goes first; this text starts the next part.
        const char first = at[0];
        End();
        at[0] = first;
        memmove(text_, at, length);
    }
    used_ += length;
    pending_ = true;
}

void Weld_Line::End() {
    // An empty text still opens the paragraph: handed over as well.
    if (!printout_ || !pending_) return;
    text_[used_] = '\0';
    used_ = 0;
    pending_ = false;
    Weld_Print_Text(printout_, text_);
}

// The utilisations take the verdict texts of the printout
// (printout/ratio_text.h), which the other checks take too.
bool Weld_Utilisation_Exceeded(double U) {
    return Ratio_Exceeded(U);
}

const char* Weld_Utilisation_Sign(double U) {
    return Ratio_Sign(U);
}

const char* Weld_Utilisation_Markup(double U) {
    return Ratio_Exceeded(U) ? Markup_Not_OK() : Markup_OK();
}

int Weld_Utilisation_Decimals(double U) {
    const std::string text = Ratio_Text(U, 3);
    const size_t      dot = text.find('.');
    return dot == std::string::npos ? 3 : static_cast<int>(text.size() - dot - 1);
}

double Weld_Get_Indent() {
    return g_sink.get_indent ? g_sink.get_indent() : ZOZ_Para_Get_Indent();
}

void Weld_Set_Indent(double cm) {
    if (g_sink.set_indent) {
        g_sink.set_indent(cm);
        return;
    }
    ZOZ_Para_Set_Indent(cm);
}

void Weld_Shift_Indent(double delta) {
    Weld_Set_Indent(Weld_Get_Indent() + delta);
}

void Weld_Add_Space(double cm) {
    if (g_sink.add_space) {
        g_sink.add_space(cm);
        return;
    }
    ZOZ_Para_Add_Space(cm);
}

void Weld_End_Paragraph(FILE* printout) {
    if (!printout) return;
    if (g_sink.end_paragraph) {
        g_sink.end_paragraph(printout);
        return;
    }
    ZOZ_Para_End(printout);
}

void Weld_Set_Tabs(int kind, const double* positions, int count) {
    if (g_sink.set_tabs) {
        g_sink.set_tabs(kind, positions, count);
        return;
    }
    ZOZ_Para_Set_Tabs(kind, nullptr, positions, count);
}

void Weld_Layout(FILE* printout, Weld_Layout_Op op, int arg, double cm) {
    if (!printout) return;
    if (g_sink.layout) {
        g_sink.layout(printout, op, arg, cm);
        return;
    }
    switch (op) {
    case WELD_RESERVE_SPACE: ZOZ_reserveSpaceCM(printout, static_cast<float>(cm)); break;
    case WELD_SET_Y: ZOZ_setYPositionCM(printout, arg, static_cast<float>(cm)); break;
    case WELD_STORE_Y: ZOZ_storeYPosition(printout, arg); break;
    case WELD_RESTORE_Y: ZOZ_restoreYPosition(printout, arg); break;
    }
}

void Weld_Print_Invalid_Input(FILE* printout, const char* what) {
    if (!printout) return;
    Weld_Printf(printout, "%sUngültige Eingabe: %s  " WP_IMPLIES "  Nachweis nicht möglich %s\n",
                Line_Prefix, what ? what : "", Markup_Alarm());
}

bool Weld_All_Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

void Weld_Print_Not_Verified(FILE* printout) {
    if (!printout) return;
    Weld_Add_Space(0.3);
    Weld_Printf(printout, "%sNachweis wird nicht geführt %s\n", Line_Prefix, Markup_Warning());
}

void Weld_Print_EC3_Rule_Should_Hold(FILE* printout) {
    if (!printout || !EC3_Condition_Note_Pending) return;
    Weld_Printf(printout, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n", Line_Prefix,
                Markup_Violet(), Markup_Colour_End());
    EC3_Condition_Note_Pending = 0;
}

void Weld_Printout_Reset() {
    g_sink = Weld_Printout_Sink{};
}
