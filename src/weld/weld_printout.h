// The printout path of the weld design: every text of the weld checks leaves
// through Weld_Print_Text (the open printout and the exact bytes), and the
// paragraph indent and space through the calls beside it. They reach the
// paragraph writer of the printout (ZOZ_Para_Printf, ZOZ_Para_Get_Indent,
// ZOZ_Para_Set_Indent, ZOZ_Para_Add_Space); a sink installed here takes them
// instead, so that a test can read the texts as written.
//
// The status markups, verdict texts and comparison signs are the printout markups'
// (text_markup.h) and the printout's (stream_text.h), the single bytes of
// the symbol font (WP_SIGMA, WP_TAU, ...) the printout's (symbol_font.h);
// here are the shared strings of the weld formulas.
#pragma once

#include "printout/symbol_font.h"

#include <cstddef>
#include <cstdio>
#include <initializer_list>

// Shared strings of the formulas: the subscripts perpendicular and parallel
// to the weld axis (the raised multiplication dot WELD_DOT is the printout's,
// symbol_font.h). The line prefix is the markups' Line_Prefix.
inline constexpr const char* WELD_S = "s";
inline constexpr const char* WELD_PAR = "p";

struct Weld_Printout_Sink {
    // One formatted text of the paragraph stream (ZOZ_Para_Printf with "%s").
    void (*text)(FILE* printout, const char* text) = nullptr;
    double (*get_indent)() = nullptr;        // left indent of the paragraphs, cm
    void (*set_indent)(double cm) = nullptr; // sets the left indent
    void (*add_space)(double cm) = nullptr;  // vertical space before the next paragraph
    // ZOZ_Para_End: closes the open paragraph.
    void (*end_paragraph)(FILE* printout) = nullptr;
    // ZOZ_Para_Set_Tabs with one kind for every stop.
    void (*set_tabs)(int kind, const double* positions, int count) = nullptr;
    // A layout directive of the printout-layout calls (Weld_Layout_Op) with
    // its integer argument (slot or mode) and length in cm.
    void (*layout)(FILE* printout, int op, int arg, double cm) = nullptr;
};

// The layout directives the weld printout writes (ZOZ_reserveSpaceCM,
// ZOZ_setYPositionCM, ZOZ_storeYPosition, ZOZ_restoreYPosition).
enum Weld_Layout_Op { WELD_RESERVE_SPACE, WELD_SET_Y, WELD_STORE_Y, WELD_RESTORE_Y };

// Installs a sink (its empty slots stay with the paragraph writer); null goes
// back to the paragraph writer.
void Weld_Set_Printout_Sink(const Weld_Printout_Sink* sink);

// Writes the text into the printout; a null printout or text does nothing.
void Weld_Print_Text(FILE* printout, const char* text);
// Formats at most 999 characters (the paragraph writer's limit) and hands
// them to Weld_Print_Text.
void Weld_Printf(FILE* printout, const char* format, ...) __attribute__((format(printf, 2, 3)));

// One line of the printout made of several texts and handed to
// Weld_Print_Text whole, with the bytes of its texts one by one (each as
// Weld_Printf or Weld_Print_Text makes it); one call of the paragraph writer
// where there were many. Nothing may change the paragraph between the texts
// of a line. What is not handed over yet goes at the end of the line object.
class Weld_Line {
public:
    explicit Weld_Line(FILE* printout) : printout_(printout) {}
    ~Weld_Line() { End(); }
    Weld_Line(const Weld_Line&) = delete;
    Weld_Line& operator=(const Weld_Line&) = delete;

    Weld_Line& Text(const char* text);
    void       Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The texts of "%.<decimals>lf" (decimals 0 to 9) and "%d", without a
    // format to read.
    Weld_Line& Fixed(double value, int decimals);
    Weld_Line& Number(int value);
    // Hands over what was made so far.
    void End();

private:
    // The paragraph writer's limit: a text of 1000 bytes or more is refused.
    static constexpr size_t kMax = 999;
    void                    Append(const char* text, size_t n);

    FILE*  printout_;
    size_t used_ = 0;
    bool   pending_ = false; // a text was given since the last hand-over
    char   text_[2 * (kMax + 1)];
};

// ---- Utilisations against 1 ----
// EN 1993-1-8 4.5.3 asks for U <= 1: any excess fails; only the rounding of
// the arithmetic (1e-9 of 1) counts as 1.
bool Weld_Utilisation_Exceeded(double U);
// "<", ">" or WP_LE: U against 1, read as Weld_Utilisation_Exceeded reads it.
const char* Weld_Utilisation_Sign(double U);
// The ok or not-ok markup of the relation U <= 1.
const char* Weld_Utilisation_Markup(double U);
// The decimals U is printed with: 3, or as many more (at most 9) as it takes
// for the printed number to stand on the same side of 1 as U itself.
int Weld_Utilisation_Decimals(double U);

double Weld_Get_Indent();
void   Weld_Set_Indent(double cm);
// Moves the left indent by delta cm.
void Weld_Shift_Indent(double delta);
void Weld_Add_Space(double cm);
// Closes the open paragraph; nothing for a null printout.
void Weld_End_Paragraph(FILE* printout);
// count tab stops of one kind (none: the stops are cleared).
void Weld_Set_Tabs(int kind, const double* positions, int count);
// One layout directive into the printout; nothing for a null printout.
void Weld_Layout(FILE* printout, Weld_Layout_Op op, int arg, double cm);

// With a printout and EC3_Condition_Note_Pending set: the violet line
// "Bedingung nach EC 3-1-8 sollte eingehalten werden" of the printout markups'
// Print_EC3_Rule_Should_Hold, written through Weld_Print_Text; then the flag
// is cleared.
void Weld_Print_EC3_Rule_Should_Hold(FILE* printout);
// "Ungültige Eingabe: <what>  ⇒  Nachweis nicht möglich" with the red "!!":
// a value the check needs is no number or none that can be meant; nothing
// for a null file.
void Weld_Print_Invalid_Input(FILE* printout, const char* what);
// True when every value is a finite number.
bool Weld_All_Finite(std::initializer_list<double> values);

// After 0.3 cm of space, "Nachweis wird nicht geführt" with the violet "!!":
// the close of a weld that got no strength check; nothing for a null file.
void Weld_Print_Not_Verified(FILE* printout);

// Back to the paragraph writer (for tests).
void Weld_Printout_Reset();
