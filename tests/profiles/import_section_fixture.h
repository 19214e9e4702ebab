// A section of the list made from an exchange text, for the tests of the
// imported-section printouts and models.
#pragma once

#include <cstdio>
#include <string>

#include "profiles/imported_sections.h"

inline Imported_Section* Section_Of_Text(const std::string& text, int kind,
                                         const char* name = "T-Profil") {
    Imported_Section* s = New_Imported_Section();
    s->kind = kind;
    s->text = text;
    s->text_size = static_cast<int>(text.size()) + 1;
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    return s;
}
