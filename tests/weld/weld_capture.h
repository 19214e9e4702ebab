// Test support of the weld checks: a printout sink that collects every text
// the checks write (with the indent and space calls as "{indent x}" and
// "{space x}"), and stand-ins for the services of other subsystems.
#pragma once

#include <cstdio>
#include <string>

#include "weld/weld_inputs.h"
#include "weld/weld_printout.h"

namespace weld_test {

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

// Annex stand-ins: variant 0 (recommended rules) or nonzero (German annex).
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

// Installs the annex with the given variant function and a passing plate check.
inline void Install_Services(int (*variant)() = Annex_Variant_0) {
    Weld_Services svc;
    svc.annex_variant = variant;
    svc.plate_check = Plate_Check_Passes;
    Weld_Set_Services(&svc);
}

} // namespace weld_test
