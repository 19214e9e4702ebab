// Test support of the weld checks: a printout sink that collects every text
// the checks write (with the indent and space calls as "{indent x}" and
// "{space x}"), the active national-annex set with a chosen variant, and
// stand-ins for the services that are not built yet.
#pragma once

#include <cstdio>
#include <string>

#include "base/run_mode.h"
#include "model/design_settings.h"
#include "nad/nad_set.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/stream_text.h"
#include "weld/weld_inputs.h"
#include "weld/weld_printout.h"

namespace weld_test {

// A printout text written as the documents write it (UTF-8, Greek letters and
// signs as such) turned into the printout's bytes: the Greek letters and signs
// are single bytes of the printout font, the other characters code page 850.
inline std::string Z(const char8_t* text) {
    struct Map {
        char32_t      cp;
        unsigned char byte;
    };
    static const Map kMap[] = {
        {U'γ', 0xC0}, {U'β', 0xBB}, {U'σ', 0xCC}, {U'τ', 0xD6}, {U'θ', 0xDA}, {U'α', 0xBA},
        {U'π', 0xC9}, {U'Δ', 0xA3}, {U'Σ', 0xB2}, {U'⇒', 0x88}, {U'≤', 0xF3}, {U'≥', 0xF2},
        {U'²', 0xFD}, {U'°', 0xF8}, {U'╬', 0xCE}, {U'ä', 0x84}, {U'ö', 0x94}, {U'ü', 0x81},
        {U'ß', 0xE1}, {U'Ä', 0x8E}, {U'Ö', 0x99}, {U'Ü', 0x9A}, {U'«', 0xAE}, {U'»', 0xAF},
    };
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s) {
        char32_t cp = *s;
        int      extra = 0;
        if (cp >= 0xF0) {
            cp &= 0x07;
            extra = 3;
        } else if (cp >= 0xE0) {
            cp &= 0x0F;
            extra = 2;
        } else if (cp >= 0xC0) {
            cp &= 0x1F;
            extra = 1;
        }
        ++s;
        for (int i = 0; i < extra && *s; ++i, ++s) cp = (cp << 6) | (*s & 0x3F);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        bool found = false;
        for (const auto& m : kMap) {
            if (m.cp == cp) {
                out += static_cast<char>(m.byte);
                found = true;
                break;
            }
        }
        if (!found) out += '?';
    }
    return out;
}

inline std::string& Captured() {
    static std::string text;
    return text;
}
inline double& Indent() {
    static double indent = 0;
    return indent;
}

inline void Capture_Text(FILE*, const char* text) {
    Captured() += text;
}
inline double Capture_Get_Indent() {
    return Indent();
}
inline void Capture_Set_Indent(double cm) {
    Indent() = cm;
    char buf[40];
    snprintf(buf, sizeof buf, "{indent %.2f}", cm);
    Captured() += buf;
}
inline void Capture_Add_Space(double cm) {
    char buf[40];
    snprintf(buf, sizeof buf, "{space %.2f}", cm);
    Captured() += buf;
}

// Installs the collecting sink and empties what was collected.
inline void Install_Capture() {
    Weld_Printout_Sink sink;
    sink.text = Capture_Text;
    sink.get_indent = Capture_Get_Indent;
    sink.set_indent = Capture_Set_Indent;
    sink.add_space = Capture_Add_Space;
    Weld_Set_Printout_Sink(&sink);
    Captured().clear();
    Indent() = 0;
}

// Takes what was collected and empties it.
inline std::string Take() {
    std::string s = Captured();
    Captured().clear();
    return s;
}

// A printout handle for the checks; the sink never writes into it.
inline FILE* Printout() {
    static FILE* f = tmpfile();
    return f;
}

// The annex variants the tests choose: 0 (recommended rules) or nonzero
// (German annex).
inline int Annex_Variant_0() {
    return 0;
}
inline int Annex_Variant_DE() {
    return 1;
}

// A plate check that passes every plate.
inline int Plate_Check_Passes(Weld_Plate*, FILE*, int, int, const char*) {
    return 0;
}

// Makes a built-in-defaults annex set active, with the variant that the given
// function answers, read by the weld checks through the program's own annex
// service; installs a passing plate check.
inline void Install_Services(int (*variant)() = Annex_Variant_0) {
    NAD_Reset_State();
    NAD_Set_Active_Name("EC-Standardparameter");
    NAD_Get_EC3()->variant = variant();
    Weld_Services svc = Weld_Program_Services();
    svc.plate_check = Plate_Check_Passes;
    Weld_Set_Services(&svc);
}

// The weld services and printout, the design settings, the refresh mode,
// the annex and the paragraph writer back at their start values.
inline void Reset_All() {
    Weld_Printout_Reset();
    Weld_Inputs_Reset();
    EC3_Condition_Note_Pending = 0;
    Set_Check_Context(0);
    Frame_Set_Refresh_Mode(0);
    NAD_Reset_State();
    ZOZ_Para_State_Reset();
}

} // namespace weld_test

// Assertions on printed texts written as u8 literals. They keep the literal
// out of the gtest macros, which would quote it as an ordinary (code page 850)
// string.
#define EXPECT_PRINTED(got, want)                                                                  \
    do {                                                                                           \
        const std::string w_ = weld_test::Z(want);                                                 \
        EXPECT_EQ(got, w_);                                                                        \
    } while (0)
#define EXPECT_PRINTS(got, want)                                                                   \
    do {                                                                                           \
        const std::string w_ = weld_test::Z(want);                                                 \
        const std::string g_ = (got);                                                              \
        EXPECT_NE(g_.find(w_), std::string::npos) << "missing: " << w_ << "\nin: " << g_;          \
    } while (0)
#define EXPECT_PRINTS_FIRST(got, want)                                                             \
    do {                                                                                           \
        const std::string w_ = weld_test::Z(want);                                                 \
        const std::string g_ = (got);                                                              \
        EXPECT_EQ(g_.substr(0, w_.size()), w_);                                                    \
    } while (0)
