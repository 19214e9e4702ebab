// Rows and number fields of the annex parameter sheets. The number fields
// take back an edit the record cannot hold: each field remembers its last
// accepted value and its limits, and its value callback restores that value
// when the typed one is not finite or lies outside the limits.
#pragma once

struct NAD_Field_Limits {
    double lower = 0.0;          // the value must be above lower ...
    bool   lower_closed = false; // ... or, when set, at least lower
    double upper = 0.0;
    bool   has_upper = false; // and at most upper
};

// Limits of a partial factor that divides a resistance: above 0.
inline NAD_Field_Limits NAD_Positive() {
    return {};
}

// Limits of a cover or a coefficient: 0 or more.
inline NAD_Field_Limits NAD_Non_Negative() {
    NAD_Field_Limits l;
    l.lower_closed = true;
    return l;
}

// Adds a number field bound to value (View_Area_Add_Number with font 0 and
// black), active while *on is nonzero, that takes back unusable edits.
void NAD_Sheet_Number(int area, int x, int y, double* value, const char* format, int* on,
                      const NAD_Field_Limits& limits);

// A row of the parameter sheets: with h nonzero two cell boxes (x 4 to 56 and
// 200 to 382, from y - 5 to y + h) in colour; then each non-empty text in
// black at x 10 (chapter), 67 (parameter) and 206 (explanation). y + h.
int NAD_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                  const char* explanation, int font, int colour);

// Forgets every remembered field (start state).
void NAD_Sheet_Fields_Clear();
