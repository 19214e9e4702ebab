// The printout seam of the weld design: every text of the weld checks leaves
// through Weld_Print_Text (the open printout and the exact bytes), and the
// paragraph indent and space through the three calls beside it. A sink
// installed here takes them: the paragraph writer of the printout, or a test.
// Without a sink the text is written to the file as it stands.
//
// Also here: the status markups and verdict texts of the printout, the
// comparison signs, and the shared strings of the weld formulas, with the
// bytes the printout defines for them.
#pragma once

#include <cstdio>

// The single bytes of the printout font that the weld texts use (the other
// characters are code page 850 as written).
#define WP_GAMMA "\xC0"
#define WP_BETA "\xBB"
#define WP_SIGMA "\xCC"
#define WP_TAU "\xD6"
#define WP_THETA "\xDA"
#define WP_ALPHA "\xBA"
#define WP_PI "\xC9"
#define WP_DELTA "\xA3"
#define WP_IMPLIES "\x88"
#define WP_LE "\xF3"
#define WP_GE "\xF2"

// Shared strings of the formulas: the (empty) line prefix, the raised
// multiplication dot, the subscripts perpendicular and parallel to the weld axis.
inline constexpr const char* WELD_P = "";
inline constexpr const char* WELD_DOT = "╬/.╬r";
inline constexpr const char* WELD_S = "s";
inline constexpr const char* WELD_PAR = "p";

struct Weld_Printout_Sink {
    // One formatted text of the paragraph stream (ZOZ_Para_Printf with "%s").
    void (*text)(FILE* printout, const char* text) = nullptr;
    double (*get_indent)() = nullptr;        // left indent of the paragraphs, cm
    void (*set_indent)(double cm) = nullptr; // sets the left indent
    void (*add_space)(double cm) = nullptr;  // vertical space before the next paragraph
};

// Installs a sink; null goes back to writing into the file.
void Weld_Set_Printout_Sink(const Weld_Printout_Sink* sink);

// Writes the text into the printout; a null printout or text does nothing.
void Weld_Print_Text(FILE* printout, const char* text);
// Formats at most 1000 characters and hands them to Weld_Print_Text.
void Weld_Printf(FILE* printout, const char* format, ...) __attribute__((format(printf, 2, 3)));

double Weld_Get_Indent();
void   Weld_Set_Indent(double cm);
// Moves the left indent by delta cm.
void Weld_Shift_Indent(double delta);
void Weld_Add_Space(double cm);

// ---- Status markups; each text lives in a buffer of its own ----

const char* Weld_Markup_OK();                 // blue "ok"
const char* Weld_Markup_Not_OK();             // red "nicht ok !!"
const char* Weld_Markup_Alarm();              // red "!!"
const char* Weld_Markup_Warning();            // violet "!!"
const char* Weld_Markup_OK_Violet();          // violet "ok"
const char* Weld_Markup_EC3_Condition();      // violet "EC 3-Bedingung !!"
const char* Weld_Text_Proof_OK();             // blue "Nachweis erbracht"
const char* Weld_Text_Capacity_Not_Ensured(); // red "Tragfähigkeit nicht gewährleistet !!"

// "<" when a < b, ">" when a > b, else the printout's ≤ (≥) glyph; the two
// values compared in single precision.
const char* Weld_Sign_LE(float a, float b);
const char* Weld_Sign_GE(float a, float b);

// With a printout and a pending recommended rule: the violet line
// "Bedingung nach EC 3-1-8 sollte eingehalten werden", then the rule is cleared.
void Weld_Print_EC3_Rule_Should_Hold(FILE* printout);

// Back to no sink and indent 0 (for tests).
void Weld_Printout_Reset();
