/*
 * Writes the German text that describes a section into a printout document: its name or type,
 * dimensions, notes on rolled or welded execution, computed section values and steel grade.
 * Print_Profil branches on the source of the section, prints the dimensions in a short or long
 * form, then has the values computed and prints those. The text goes through Out, while table
 * blocks are written straight to the document. Dimensions are held in mm and scaled to cm units at
 * printing, and a value that could not be computed appears as "nicht berechnet". The remark
 * helpers continue a line that their caller has begun and later ends, so the order of the calls
 * shapes the layout. A separate entry prints the nodes and plates of a line model as two tables.
 */
#include "profiles/profile_print.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "printout/fixed_numbers.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/printout_frame.h"
#include "profiles/profile_values.h"
#include "profiles/standard_values.h"

namespace {

constexpr double kGiven = 0.1;      // a radius or throat above it is given, mm
constexpr double kIndent = 0.3;     // cm of indent of the profile's dimensions
constexpr int    kItemsPerLine = 5; // items of the short value list on one line

// Two dimensions count as equal when they differ by less than 0.001 mm.
bool Same(double a, double b) {
    return std::fabs(a - b) < 0.001;
}

// Zero, negative numbers and anything up to 0.1 mm count as not given, and the phrase for that
// radius or throat is then left out.
bool Given(double v) {
    return v > kGiven;
}

// A known value in its printout unit: "12.34 cm²", or "nicht berechnet" for a
// value that could not be computed.
std::string Num(double v, double factor, int decimals, const char* unit) {
    // The test has to come before the scaling, because a marker for an unknown value multiplied by
    // the factor would print as an ordinary number. For a known area of 1234 mm² and the factor
    // 0.01 the text is "12.34 cm²".
    if (!Profil_Value_Known(v)) return "nicht berechnet";
    char text[64];
    Format_Printed_Text_Printf(text, sizeof text, "%.*lf %s", decimals, v * factor, unit);
    return text;
}

// A value's threshold: an unknown value is printed, since it may be anything.
bool Above(double v, double limit) {
    // The absolute value is compared, so negative distances and a negative I_yz pass as well. The
    // unknown test stands first, which makes the result independent of the number that marks an
    // unknown value.
    return !Profil_Value_Known(v) || std::fabs(v) > limit;
}

// Strips blanks from the end of a name, so that the text following it on the line joins directly.
// A null pointer gives an empty string, and a name of blanks alone ends up empty too.
std::string Without_Trailing_Blanks(const char* text) {
    std::string s = text ? text : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Type_Name(int type) {
    // A type outside the table falls back to entry 0, which keeps the lookup inside the array even
    // for a type that Print_Profil rejects afterwards.
    return Without_Trailing_Blanks(
        Profil_Type_Names[type >= 0 && type < kProfil_Type_Count ? type : 0]);
}

void Out(FILE* doc, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Formats into a local buffer of 1001 bytes and passes the result on as an argument of "%s". A
// percent sign in the finished text, from a profile name for instance, is therefore not taken for
// a conversion a second time. The format attribute on the declaration lets the compiler check the
// arguments of the calls.
void Out(FILE* doc, const char* format, ...) {
    char    text[1001];
    va_list ap;
    va_start(ap, format);
    Format_Printed_Text(text, sizeof text, format, ap);
    va_end(ap);
    Profil_Printout(doc, "%s", text);
}

// The steel-grade line after ", " on the current line; without the grade
// printout the line ends.
void Grade_On_Line(const Profil* p, FILE* doc, int flags, int values) {
    // Both branches end the line, so the caller must not add a line break of its own. Bit 1 of the
    // flags is not tested here but left to the caller; the mask 6 passes on the two bits above it.
    if (Profil_Get_Shell_Services().print_steel_grade) {
        Out(doc, ", ");
        Profil_Print_Steel_Grade(&p->grade, doc, flags & 6, values, "");
    } else {
        Out(doc, "\n");
    }
}

// The grade on a line of its own, printed when bit 1 of the flags is set. Print_Profil and
// Print_Imported call it last, after the dimensions and values.
void Grade_Line(const Profil* p, FILE* doc, int flags, int values) {
    if (flags & 1) Profil_Print_Steel_Grade(&p->grade, doc, flags & 6, values, "");
}

// Decides whether one pair of flange dimensions describes both flanges. Width and thickness must
// both agree within the tolerance of Same; 200 x 15 above and 200 x 12 below are printed
// separately.
bool Equal_Flanges(const Profil* p) {
    return Same(p->b_fo, p->b_fu) && Same(p->t_fo, p->t_fu);
}

// Returns the first half of a German compound; the callers append "gefertigt" directly after it,
// without a blank.
const char* Finish(const Profil* p) {
    return p->hot_finished ? "warm" : "kalt";
}

// ---- Remarks on rolled or welded execution (both forms) ----

// The welds of the two flanges of a welded I, each through-welded or with
// its fillet throat.
void Out_Flange_Welds(const Profil* p, FILE* doc) {
    if (p->welded_through_o)
        Out(doc, "oben durchgeschweißt");
    else
        Out(doc, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
    Out(doc, ", ");
    if (p->welded_through_u)
        Out(doc, "unten durchgeschweißt");
    else
        Out(doc, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
}

// A: the I family.
void Remark_I(const Profil* p, FILE* doc) {
    if (p->rolled) {
        Out(doc, ", gewalzt");
        // The outer and the inner radii are printed as pairs as soon as one of the two is given,
        // so the other may appear as 0.0 mm. The flag also decides whether the second pair needs a
        // comma in front.
        const bool first = Given(p->r_o) || Given(p->r_u);
        if (first) Out(doc, " mit r╬\\o╬r = %.1lf mm, r╬\\u╬r = %.1lf mm", p->r_o, p->r_u);
        if (Given(p->r_2o) || Given(p->r_2u)) {
            if (first) Out(doc, ",");
            Out(doc, " r╬\\2o╬r = %.1lf mm, r╬\\2u╬r = %.1lf mm", p->r_2o, p->r_2u);
        }
        return;
    }
    // The through-weld flags are looked at only past this point. Without a throat above 0.1 mm on
    // either flange nothing is added, and the caller's line break follows the dimensions.
    if (!Given(p->a_o) && !Given(p->a_u)) return;
    Out(doc, "%s", Equal_Flanges(p) ? "\n" : ", ");
    // One statement covers both flanges when the kind of weld and the throat agree. With fillets
    // of 4.0 mm above and below it reads "Kehlnaht a = 4.0 mm"; with 4.0 and 5.0 mm the two
    // flanges are listed one by one.
    if (p->welded_through_o == p->welded_through_u && Same(p->a_o, p->a_u)) {
        if (p->welded_through_o)
            Out(doc, "durchgeschweißt");
        else
            Out(doc, "Kehlnaht a = %.1lf mm", p->a_o);
        return;
    }
    Out_Flange_Welds(p, doc);
}

// B: channels.
void Remark_C(const Profil* p, FILE* doc) {
    if (!p->rolled) {
        Out(doc, ", durchgeschweißt");
        return;
    }
    Out(doc, ", gewalzt");
    // The second radius is nested under the first: without r_o the remark stops at "gewalzt", even
    // if r_2o is given. Rolled_Radii differs here and can print either radius alone.
    if (!Given(p->r_o)) return;
    Out(doc, " mit r = %.1lf mm", p->r_o);
    if (Given(p->r_2o)) Out(doc, ", r╬\\2╬r = %.1lf mm", p->r_2o);
}

// The rolled part of C, D and E; true when both radii were printed.
bool Rolled_Radii(const Profil* p, FILE* doc) {
    Out(doc, ", gewalzt");
    // The two radii are independent, and the comma depends on the first having been printed. With
    // r_o = 10 and r_2o = 5 the text is " mit r = 10.0 mm, r2 = 5.0 mm"; with r_2o alone it runs
    // from "mit" straight to the second radius.
    const bool r1 = Given(p->r_o), r2 = Given(p->r_2o);
    if (r1 || r2) Out(doc, " mit");
    if (r1) Out(doc, " r = %.1lf mm", p->r_o);
    if (r2) {
        if (r1) Out(doc, ",");
        Out(doc, " r╬\\2╬r = %.1lf mm", p->r_2o);
    }
    return r1 && r2;
}

// C: rectangular hollow sections.
void Remark_RHS(const Profil* p, FILE* doc) {
    bool both = false;
    if (p->rolled)
        both = Rolled_Radii(p, doc);
    else
        Out(doc, ", durchgeschweißt");
    // With two radii on the line the note on hot or cold finishing moves to a new line; otherwise
    // it follows after a comma. A welded section leaves the flag false and stays on the same line.
    Out(doc, "%s", both ? "\n" : ", ");
    Out(doc, "%sgefertigt", Finish(p));
}

// D: T and half I.
void Remark_T(const Profil* p, FILE* doc) {
    // The result of Rolled_Radii is not needed here, since no further text follows the radii. For
    // a welded section the flag and throat of the upper weld stand for the whole section.
    if (p->rolled)
        Rolled_Radii(p, doc);
    else if (p->welded_through_o)
        Out(doc, ", durchgeschweißt");
    else
        Out(doc, ", Kehlnaht a = %.1lf mm", p->a_o);
}

// E: Z sections.
void Remark_Z(const Profil* p, FILE* doc) {
    if (p->rolled)
        Rolled_Radii(p, doc);
    else
        Out(doc, ", durchgeschweißt");
}

// ---- Dimensions ----

// The short form; false when the steel-grade line already ended the line.
bool Short_Dimensions(const Profil* p, FILE* doc, int values, int flags) {
    Out(doc, "%s", "");
    switch (p->type) {
    case PROFIL_FLAT:
        Out(doc, "h = %.1lf mm, t = %.1lf mm", p->h, p->t_w);
        // The flat bar is the one type whose grade can share the dimension line. This happens when
        // no section values follow; Grade_On_Line then ends the line, and false tells Print_Profil
        // not to print the grade again.
        if (!values && flags > 0) {
            Grade_On_Line(p, doc, flags, values);
            return false;
        }
        break;
    case PROFIL_ROUND: Out(doc, "d = %.1lf mm", p->h); break;
    case PROFIL_ANGLE:
        // With equal thicknesses one t serves both legs; otherwise each length is followed by its
        // own thickness. The same choice on t_w and t_fo recurs for channels, Z and trapezoidal
        // sections.
        if (Same(p->t_w, p->t_fo))
            Out(doc, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm", p->h, p->b_fo, p->t_w);
        else
            Out(doc,
                "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm",
                p->h, p->t_w, p->b_fo, p->t_fo);
        break;
    case PROFIL_C:
    case PROFIL_U:
        Out(doc, "h = %.1lf mm, ", p->h);
        if (Same(p->t_w, p->t_fo))
            Out(doc, "l = %.1lf mm, t = %.1lf mm", p->b_fo, p->t_w);
        else
            Out(doc, "t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm", p->t_w, p->b_fo,
                p->t_fo);
        Remark_C(p, doc);
        break;
    case PROFIL_RHS:
        Out(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm", p->h, p->t_w,
            p->b_fo, p->t_fo);
        Remark_RHS(p, doc);
        break;
    case PROFIL_TUBE:
        Out(doc, "d = %.1lf mm, t = %.1lf mm, %sgefertigt", p->h, p->t_w, Finish(p));
        break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        Out(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->h,
            p->t_w, p->b_fo, p->t_fo);
        Remark_T(p, doc);
        break;
    case PROFIL_Z: {
        // The overall width b of a Z counts both flanges, which share the web thickness, so b = 2
        // b_f - t_w. For b = 110 mm and a web of 10 mm each flange is (110 + 10) / 2 = 60 mm wide.
        const double b_f = (p->b_fo + p->t_w) / 2.0;
        Out(doc, "h = %.1lf mm, ", p->h);
        if (Same(p->t_w, p->t_fo))
            Out(doc, "b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm", p->b_fo, b_f, p->t_w);
        else
            Out(doc, "t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm",
                p->t_w, p->b_fo, b_f, p->t_fo);
        Remark_Z(p, doc);
        break;
    }
    case PROFIL_BOX:
        Out(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), ", p->h, p->t_w);
        if (Same(p->b_fo, p->b_fu))
            Out(doc, "b╬\\f╬r = %.1lf mm", p->b_fo);
        else
            Out(doc, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        // The compact wording requires that flange thickness and overhang both agree above and
        // below. If one of them differs, all four numbers go on a second line, upper flange first.
        if (Same(p->t_fo, p->t_fu) && Same(p->b_uo, p->b_uu)) {
            Out(doc, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->b_uo, p->t_fo);
        } else {
            Out(doc, "\n%s", "");
            Out(doc, "b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, ", p->b_uo, p->t_fo);
            Out(doc, "b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm", p->b_uu, p->t_fu);
        }
        break;
    case PROFIL_TRAPEZ:
        Out(doc, "h = %.1lf mm, ", p->h);
        if (Same(p->t_w, p->t_fo))
            Out(doc, "b╬\\f╬r = %.1lf mm, t = %.1lf mm", p->b_fo, p->t_w);
        else
            Out(doc, "t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->t_w, p->b_fo,
                p->t_fo);
        Out(doc, ", b = %.1lf mm\n", p->b_fu);
        // This case has already written its line break, so it returns directly; a break out of the
        // switch would add an empty line.
        return true;
    default: // the I family
        Out(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, ", p->h, p->t_w);
        if (Equal_Flanges(p))
            Out(doc, "b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->b_fo, p->t_fo);
        else
            Out(doc,
                "b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf "
                "mm",
                p->b_fo, p->t_fo, p->b_fu, p->t_fu);
        Remark_I(p, doc);
        break;
    }
    Out(doc, "\n");
    return true;
}

// The long form with the dimensions written out in words, spread over one or more lines. Flat,
// round and trapezoidal sections end their last line themselves and return; the other cases leave
// it open, partly for a remark, and share the line break at the end.
void Long_Dimensions(const Profil* p, FILE* doc) {
    switch (p->type) {
    case PROFIL_FLAT:
        Out(doc, "%sHöhe h = %.1lf mm, Dicke t = %.1lf mm\n", "", p->h, p->t_w);
        return;
    case PROFIL_ROUND: Out(doc, "%sDurchmesser d = %.1lf mm\n", "", p->h); return;
    case PROFIL_ANGLE:
        if (Same(p->t_w, p->t_fo)) {
            Out(doc, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, ", "", p->h,
                p->b_fo);
            Out(doc, "Schenkeldicke t = %.1lf mm", p->t_w);
        } else {
            Out(doc, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, ", "", p->h);
            Out(doc, "Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n", p->t_w);
            Out(doc, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, ", "", p->b_fo);
            Out(doc, "Schenkeldicke 2 t╬\\2╬r = %.1lf mm", p->t_fo);
        }
        break;
    case PROFIL_C:
    case PROFIL_U:
        Out(doc, "%sProfilhöhe h = %.1lf mm, ", "", p->h);
        if (Same(p->t_w, p->t_fo)) {
            Out(doc, "Schenkellängen l = %.1lf mm, ", p->b_fo);
            Out(doc, "Profildicke t = %.1lf mm", p->t_w);
        } else {
            Out(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Out(doc, "%sSchenkellängen l = %.1lf mm, ", "", p->b_fo);
            Out(doc, "Schenkeldicken t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        Remark_C(p, doc);
        break;
    case PROFIL_RHS:
        Out(doc, "%sGesamthöhe h = %.1lf mm, ", "", p->h);
        Out(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Out(doc, "%sGesamtbreite b = %.1lf mm, ", "", p->b_fo);
        Out(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        Remark_RHS(p, doc);
        break;
    case PROFIL_TUBE:
        Out(doc, "%sDurchmesser d = %.1lf mm, ", "", p->h);
        Out(doc, "Wanddicke t = %.1lf mm, %sgefertigt", p->t_w, Finish(p));
        break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        Out(doc, "%sGesamthöhe h = %.1lf mm, ", "", p->h);
        Out(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Out(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", "", p->b_fo);
        Out(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        Remark_T(p, doc);
        break;
    case PROFIL_Z: {
        // The same relation as in the short form, b_f = (b + t_w) / 2, so both forms give the same
        // flange width.
        const double b_f = (p->b_fo + p->t_w) / 2.0;
        Out(doc, "%sProfilhöhe h = %.1lf mm, ", "", p->h);
        if (Same(p->t_w, p->t_fo)) {
            Out(doc, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), ", p->b_fo,
                b_f);
            Out(doc, "Flansch-, Stegdicke t = %.1lf mm", p->t_w);
        } else {
            Out(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Out(doc, "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), ", "",
                p->b_fo, b_f);
            Out(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        Remark_Z(p, doc);
        break;
    }
    case PROFIL_BOX:
        Out(doc, "%sGesamthöhe h = %.1lf mm, ", "", p->h);
        Out(doc, "Stegdicke t╬\\w╬r = %.1lf mm, ", p->t_w);
        if (Same(p->b_fo, p->b_fu))
            Out(doc, "Flanschbreite b╬\\f╬r = %.1lf mm", p->b_fo);
        else
            Out(doc, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        // In the long form the line break comes before the comparison, so overhang and flange
        // thickness stand on the second line in either case.
        Out(doc, "\n%s", "");
        if (Same(p->t_fo, p->t_fu) && Same(p->b_uo, p->b_uu)) {
            Out(doc, "Überstand b╬\\ü╬r = %.1lf mm, ", p->b_uo);
            Out(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        } else {
            Out(doc, "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, ", p->t_fo, p->t_fu);
            Out(doc, "Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm", p->b_uo, p->b_uu);
        }
        break;
    case PROFIL_TRAPEZ:
        Out(doc, "%sProfilhöhe h = %.1lf mm, ", "", p->h);
        if (Same(p->t_w, p->t_fo)) {
            Out(doc, "Flanschbreite b╬\\f╬r = %.1lf mm, ", p->b_fo);
            Out(doc, "Profildicke t = %.1lf mm", p->t_w);
        } else {
            Out(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Out(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", "", p->b_fo);
            Out(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        Out(doc, ", Fußbreite b = %.1lf mm\n", p->b_fu);
        return;
    default: // the I family
        Out(doc, "%sGesamthöhe h = %.1lf mm, ", "", p->h);
        Out(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        if (Equal_Flanges(p)) {
            Out(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", "", p->b_fo);
            Out(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        } else {
            Out(doc, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, ", "", p->b_fo);
            Out(doc, "Flanschdicke oben t╬\\fo╬r = %.1lf mm\n", p->t_fo);
            Out(doc, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, ", "", p->b_fu);
            Out(doc, "Flanschdicke unten t╬\\fu╬r = %.1lf mm", p->t_fu);
        }
        Remark_I(p, doc);
        break;
    }
    Out(doc, "\n");
}

// The long form's line on the execution, for the types 0, 3 to 7 and 10 to 16.
void Execution_Line(const Profil* p, FILE* doc) {
    const int t = p->type;
    // The types left out here get no execution line. The ranges rely on the numeric order of the
    // type constants, so inserting or moving a constant changes which types pass.
    if (!(t == PROFIL_DEFAULT || (t >= PROFIL_ANGLE && t <= PROFIL_DIL) ||
          (t >= PROFIL_S && t <= PROFIL_BOX)))
        return;
    if (p->rolled) {
        const bool r1 = Given(p->r_o);
        // A rolled section without r_o and r_2o gets no line at all, because the sentence consists
        // of little more than the radii.
        if (!r1 && !Given(p->r_2o)) return;
        // Picks the ending of the German noun: "Ausrundungsradien" when r_o is joined by a second
        // radius, "Ausrundungsradius" otherwise. With r_o = 12 alone the line ends in
        // "Ausrundungsradius r = 12.0 mm".
        const bool plural = r1 && (Given(p->r_2o) || Given(p->r_2u));
        Out(doc, "%sgewalztes Profil, Ausrundungsradi%s", "", plural ? "en" : "us");
        if (r1) Out(doc, " r = %.1lf mm", p->r_o);
        // An angle has two separate toe radii, printed as a pair once one of them is given. The
        // other types show r_2o alone.
        if (t == PROFIL_ANGLE) {
            if (Given(p->r_2o) || Given(p->r_2u)) {
                if (r1) Out(doc, ",");
                Out(doc, " r╬\\2,1╬r = %.1lf mm, r╬\\2,2╬r = %.1lf mm", p->r_2o, p->r_2u);
            }
        } else if (Given(p->r_2o)) {
            if (r1) Out(doc, ",");
            Out(doc, " r╬\\2╬r = %.1lf mm", p->r_2o);
        }
        Out(doc, "\n");
        return;
    }
    if (!Given(p->a_o) && !Given(p->a_u)) return;
    Out(doc, "%sgeschweißtes Profil", "");
    if (Is_I_Family(t)) {
        if (p->welded_through_o == p->welded_through_u && Same(p->a_o, p->a_u)) {
            if (p->welded_through_o)
                Out(doc, ", durchgeschweißt");
            else
                Out(doc, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
        } else {
            Out(doc, ": ");
            Out_Flange_Welds(p, doc);
        }
    } else if (t == PROFIL_ANGLE || t == PROFIL_C || t == PROFIL_U || t == PROFIL_BOX) {
        Out(doc, " (durchgeschweißt)");
    } else if (p->welded_through_o) {
        Out(doc, ", durchgeschweißt");
    } else {
        Out(doc, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
    }
    Out(doc, "\n");
}

// ---- Section values ----

// The short value list: items after ", ", a new line after five on one line.
class Value_List {
public:
    // The second argument is the number of values the caller has already put on the current line,
    // so that they count towards the five.
    Value_List(FILE* doc, int items) : doc_(doc), items_(items) {}
    void Add(const std::string& item) {
        // The break is made before an item and replaces its comma, so a list that ends exactly at
        // five items leaves no empty line behind. Starting from 3, two more items fit and the
        // third opens a new line.
        if (items_ >= kItemsPerLine) {
            Out(doc_, "\n%s", "");
            items_ = 0;
        } else {
            Out(doc_, ", ");
        }
        Out(doc_, "%s", item.c_str());
        ++items_;
    }

private:
    FILE* doc_;
    int   items_;
};

// The principal second moments: (I_y + I_z)/2 ± the rotated part at the
// angle phi of tan 2 phi = -2 I_yz / (I_y - I_z).
void Principal_Moments(const Profil* p, double* I_xi, double* I_eta) {
    // All three inputs are needed, so one unknown value makes both results unknown, and the
    // callers' formatting then prints "nicht berechnet" for them.
    if (!Profil_Value_Known(p->I_y) || !Profil_Value_Known(p->I_z) ||
        !Profil_Value_Known(p->I_yz)) {
        *I_xi = *I_eta = kProfil_Not_Computed;
        return;
    }
    const double m = (p->I_y + p->I_z) / 2.0, d = (p->I_y - p->I_z) / 2.0;
    // atan2 copes with I_y = I_z, where the quotient would divide by zero, and it picks the
    // quadrant that makes r non-negative. I_xi is therefore the larger moment. Example: I_y = 10,
    // I_z = 4, I_yz = 4 gives m = 7 and d = 3, cos = 0.6 and sin = -0.8, r = 1.8 + 3.2 = 5, hence
    // 12 and 2.
    const double two_phi = std::atan2(-2.0 * p->I_yz, p->I_y - p->I_z);
    const double r = d * std::cos(two_phi) - p->I_yz * std::sin(two_phi);
    *I_xi = m + r;
    *I_eta = m - r;
}

std::string Cm2(double v) {
    return Num(v, 0.01, 2, "cm²");
}
std::string Cm4(double v) {
    return Num(v, 0.0001, 2, "cm╬/4╬r");
}
std::string Cm6(double v) {
    return Num(v, 0.000001, 2, "cm╬/6╬r");
}
std::string Cm3(double v) {
    return Num(v, 0.001, 2, "cm\xFA");
}
std::string Mm(double v) {
    return Num(v, 1.0, 1, "mm");
}
// The angle is printed as it is held, without a factor, so it has to be in degrees already.
std::string Degrees(double v) {
    if (!Profil_Value_Known(v)) return "nicht berechnet";
    char text[64];
    Format_Printed_Text_Printf(text, sizeof text, "%.2lf°", v);
    return text;
}

void Short_Values(const Profil* p, FILE* doc) {
    Out(doc, "%sA = %s, I╬\\y╬r = %s, I╬\\z╬r = %s", "", Cm2(p->A).c_str(), Cm4(p->I_y).c_str(),
        Cm4(p->I_z).c_str());
    // A, I_y and I_z are on the line already, hence the 3. The items that follow appear only when
    // they exceed their limit or are unknown, which keeps the zeros of a symmetric section out of
    // the list.
    Value_List list(doc, 3);
    if (Above(p->I_yz, 0.01)) list.Add("I╬\\yz╬r = " + Cm4(p->I_yz));
    if (Above(p->alpha, 0.01)) list.Add("\xBA = " + Degrees(p->alpha));
    if (Above(p->I_T, 10.0)) list.Add("I╬\\T╬r = " + Cm4(p->I_T)); // 0.001 cm⁴
    if (Above(p->y_s, 0.01)) list.Add("y╬\\s╬r = " + Mm(p->y_s));
    if (Above(p->z_s, 0.01)) list.Add("z╬\\s╬r = " + Mm(p->z_s));
    // The two coordinates of the shear centre belong together and count as a single item. One
    // above the limit prints both, the other possibly as 0.0 mm.
    if (Above(p->y_M, 0.01) || Above(p->z_M, 0.01))
        list.Add("y╬\\M╬r = " + Mm(p->y_M) + ", z╬\\M╬r = " + Mm(p->z_M));
    Out(doc, "\n");
}

void Clear_Dimensions(const Profil* p, FILE* doc) {
    // One width stands for both flanges when the upper and the lower clear width agree. The
    // trapezoidal case does not use it and prints c_o alone.
    const bool one = Same(p->c_o, p->c_u);
    switch (p->type) {
    case PROFIL_FLAT:
    case PROFIL_ROUND:
    // Solid flats and rounds and the tube get no clear dimensions, so the long values begin with
    // the centroid line for them.
    case PROFIL_TUBE: return;
    case PROFIL_TRAPEZ:
        Out(doc, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm", "", p->d_w);
        Out(doc, ", lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", p->c_o);
        return;
    case PROFIL_BOX:
        Out(doc, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, ", "", p->d_w);
        if (one)
            Out(doc, "lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", p->c_o);
        else
            Out(doc, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n", p->c_o,
                p->c_u);
        return;
    case PROFIL_RHS:
        Out(doc, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", "", p->d_w);
        if (one)
            Out(doc, "%sFlanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", "",
                p->c_o);
        else
            Out(doc,
                "%sFlanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = "
                "%.1lf mm\n",
                "", p->c_o, p->c_u);
        return;
    default:
        Out(doc, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", "", p->d_w);
        if (one)
            Out(doc, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n",
                "", p->c_o);
        else
            Out(doc,
                "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, "
                "c╬\\fu╬r = %.1lf mm\n",
                "", p->c_o, p->c_u);
        return;
    }
}

// The line of the second moments; with a principal-axis angle the principal
// moments on a line of their own.
void Moments_Line(const Profil* p, FILE* doc, double I_yz_limit) {
    // The limit for I_yz comes from the caller: 0.01 mm⁴ for sections given by dimensions, 100 mm⁴
    // for imported ones. The latter is 0.01 cm⁴, the last decimal that is printed.
    Out(doc, "%sFlächenträgheitsmomente I╬\\y╬r = %s, I╬\\z╬r = %s", "", Cm4(p->I_y).c_str(),
        Cm4(p->I_z).c_str());
    if (Above(p->I_yz, I_yz_limit)) Out(doc, ", I╬\\yz╬r = %s", Cm4(p->I_yz).c_str());
    // Without a rotation the principal moments equal I_y and I_z and would repeat the line above.
    // An unknown angle passes the test as well, and the line then shows what is missing.
    if (Above(p->alpha, 0.01)) {
        double I_xi = 0, I_eta = 0;
        Principal_Moments(p, &I_xi, &I_eta);
        Out(doc, "\n%s", "");
        Out(doc, "Hauptträgheitsmomente I╬\\\xC1╬r = %s, I╬\\\xD3╬r = %s", Cm4(I_xi).c_str(),
            Cm4(I_eta).c_str());
        Out(doc, ", Hauptachsendrehwinkel \xBA = %s", Degrees(p->alpha).c_str());
    }
    Out(doc, "\n");
}

void Shear_Centre_Line(const Profil* p, FILE* doc, double limit) {
    // Both distances are printed when one exceeds the limit or is unknown; otherwise the line is
    // dropped, since the shear centre coincides with the centroid to that accuracy.
    if (Above(p->y_M, limit) || Above(p->z_M, limit))
        Out(doc, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %s, z╬\\M╬r = %s\n", "",
            Mm(p->y_M).c_str(), Mm(p->z_M).c_str());
}

void Area_Line(const Profil* p, FILE* doc) {
    Out(doc, "%sQuerschnittsfläche A = %s", "", Cm2(p->A).c_str());
    // The perimeter is scaled from mm to cm, so 1234.5 mm becomes "123.45 cm". Up to 0.1 mm it
    // counts as absent, and the line holds the area alone.
    if (Above(p->U, kGiven)) Out(doc, ", Umfang U = %s", Num(p->U, 0.1, 2, "cm").c_str());
    Out(doc, "\n");
}

void Torsion_Lines(const Profil* p, FILE* doc) {
    if (Above(p->I_T, 10.0)) // 0.001 cm⁴
        Out(doc, "%sTorsionsträgheitsmoment I╬\\T╬r = %s\n", "", Cm4(p->I_T).c_str());
    if (Above(p->I_w, 1000.0)) // 0.001 cm⁶
        Out(doc, "%sWölbträgheitsmoment I╬\\\xD0╬r = %s\n", "", Cm6(p->I_w).c_str());
}

// Prints the computed values as full lines, from the clear dimensions to torsion. The plastic
// moduli are read from the section here, so Compute_With_Plastic_Moduli has to run first, as
// Print_Profil does.
void Long_Values(const Profil* p, FILE* doc) {
    Clear_Dimensions(p, doc);
    // Angles and channels are not symmetric about the vertical axis, so their centroid needs a
    // horizontal distance too, measured from the top left corner. For the other types the distance
    // from the top is printed alone.
    if (p->type == PROFIL_ANGLE || p->type == PROFIL_C || p->type == PROFIL_U)
        Out(doc, "%sSchwerpunktabstand von links oben y╬\\s╬r = %s, z╬\\s╬r = %s\n", "",
            Mm(p->y_s).c_str(), Mm(p->z_s).c_str());
    else
        Out(doc, "%sSchwerpunktabstand von oben z╬\\s╬r = %s\n", "", Mm(p->z_s).c_str());
    Shear_Centre_Line(p, doc, 0.01);
    Area_Line(p, doc);
    Moments_Line(p, doc, 0.01);
    if (Above(p->W_pl_y, 1.0) || Above(p->W_pl_z, 1.0)) // 0.001 cm³
        Out(doc, "%splastische Widerstandsmomente W╬\\pl,y╬r = %s, W╬\\pl,z╬r = %s\n", "",
            Cm3(p->W_pl_y).c_str(), Cm3(p->W_pl_z).c_str());
    if (Above(p->A_vy, 0.1) || Above(p->A_vz, 0.1)) // 0.001 cm²
        Out(doc, "%swirksame Schubflächen A╬\\vy╬r = %s, A╬\\vz╬r = %s\n", "", Cm2(p->A_vy).c_str(),
            Cm2(p->A_vz).c_str());
    Torsion_Lines(p, doc);
}

// The section values are computed with the plastic moduli for this once.
void Compute_With_Plastic_Moduli(Profil* p) {
    // The switch for the plastic moduli is a program-wide setting. It is read first and put back
    // after the computation, so that later computations elsewhere run with the setting they had.
    const int before = Section_Values_Plastic_Moduli();
    Set_Section_Values_Plastic_Moduli(1);
    Calc_Profil_Values(p, nullptr, 0, "");
    Set_Section_Values_Plastic_Moduli(before);
}

// ---- Imported sections ----

// The table block's layout lines: count of layout numbers, the page-break
// option for long tables, the column positions.
void Table_Head(FILE* doc, int count, bool long_table, const std::string& positions) {
    // The count has to agree with the column positions: two are fixed in the last line and the
    // rest come from the caller. The callers pass 2 with no further position, 3 with one and 4
    // with two.
    Fprintf_If_File(doc, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", count);
    if (long_table) Fprintf_If_File(doc, " 0 0 0 0 0 0 0 %d", 2);
    // The extra positions are appended directly to the fixed ones, so a non-empty string must
    // begin with a blank.
    Fprintf_If_File(doc, "\n4.4 4.6%s\n", positions.c_str());
}

// The legend items as one inline list in a paragraph of style 3.
void Legend(FILE* doc, const char* const* items, int n) {
    // The paragraph is closed before and after the list, so that style 3 applies to the legend
    // alone. Style 4 is set afterwards whatever was in force before; the previous style is not
    // saved.
    ZOZ_Para_End(doc);
    ZOZ_Para_Set_Style(3);
    Out(doc, "%s", "");
    for (int i = 0; i < n; ++i) Print_List_Item(doc, i, 3, items[i]);
    Out(doc, "\n");
    ZOZ_Para_Set_Style(4);
    ZOZ_Para_End(doc);
}

// The point table of a polygon section.
void Polygon_Point_Table(const Profil* p, FILE* doc) {
    if (!p->nodes || p->node_count < 1) return;
    // A first pass finds out which optional columns are needed. Legend, column positions, heading,
    // unit line and rows all follow these two flags, so a new column has to be added in each of
    // them.
    bool arcs = false, cut_outs = false;
    for (int i = 0; i < p->node_count; ++i) {
        if (std::fabs(p->nodes[i].s_p) > 0.001) arcs = true;
        if (p->nodes[i].polygon > 0) cut_outs = true;
    }
    // Room for the coordinate entry and the two optional ones; a further legend entry needs a
    // larger array.
    const char* items[3];
    int         n = 0;
    items[n++] = "y╬\\p╬r,z╬\\p╬r: Koordinaten der Querschnittspunkte (aus ZT-SECT)";
    if (arcs) items[n++] = "s╬\\p╬r: bezogener Stich (bei Kreisbögen)";
    if (cut_outs) items[n++] = "Nr: Nummer einer Aussparung";
    Legend(doc, items, n);

    ZOZ_setFlags(doc, kZOZ_Flags_Tables_Break);
    // The position after the numeric columns, at 8 per column plus 4.5: 20.5 with y and z, 28.5
    // when the arc column is added. The cut-out number then takes another 4.
    const double w = 8.0 * (arcs ? 3 : 2) + 4.5;
    char         positions[64];
    if (cut_outs)
        std::snprintf(positions, sizeof positions, " %.1lf %.1lf", w, w + 4.0);
    else
        std::snprintf(positions, sizeof positions, " %.1lf", w);
    Table_Head(doc, cut_outs ? 4 : 3, p->node_count > 20, positions);
    Fprintf_If_File(doc, "     "
                         "     y╬\\p╬r "
                         "     z╬\\p╬r ");
    if (arcs) Fprintf_If_File(doc, "     s╬\\p╬r ");
    if (cut_outs) Fprintf_If_File(doc, "  Nr");
    Fprintf_If_File(doc, "\n     "
                         "     mm "
                         "     mm ");
    if (arcs) Fprintf_If_File(doc, "        ");
    if (cut_outs) Fprintf_If_File(doc, "        ");
    Fprintf_If_File(doc, "\n");
    for (int i = 0; i < p->node_count; ++i) {
        const Profil_Node& node = p->nodes[i];
        Fprintf_Printed(doc, " %-4d %7.1lf %7.1lf", node.number, node.y, node.z);
        if (arcs) Fprintf_Printed(doc, " %7.3lf", node.s_p);
        if (cut_outs) {
            if (node.polygon > 0)
                Fprintf_If_File(doc, "  %2d", node.polygon);
            else
                Fprintf_If_File(doc, "    ");
        }
        Fprintf_If_File(doc, "\n");
    }
    Fprintf_If_File(doc, "#END_OF_TEXT\n");
    ZOZ_setYPositionCM(doc, 1, -0.5f);
    ZOZ_setFlags(doc, kZOZ_Flags_Default);
}

// The short form for an imported section takes height and width from the import, since it has no
// web and flange dimensions to list. Its limits are coarser than in Short_Values for I_yz and the
// shear centre.
void Imported_Short(const Profil* p, FILE* doc) {
    Out(doc, "%sh = %.1lf mm, b = %.1lf mm, A = %s, y╬\\s╬r = %s, z╬\\s╬r = %s", "", p->height_imp,
        p->width_imp, Cm2(p->A).c_str(), Mm(p->y_s).c_str(), Mm(p->z_s).c_str());
    if (Above(p->y_M, 0.1) || Above(p->z_M, 0.1))
        Out(doc, ", y╬\\M╬r = %s, z╬\\M╬r = %s", Mm(p->y_M).c_str(), Mm(p->z_M).c_str());
    Out(doc, "\n");
    Out(doc, "%sI╬\\y╬r = %s, I╬\\z╬r = %s", "", Cm4(p->I_y).c_str(), Cm4(p->I_z).c_str());
    if (Above(p->I_yz, 100.0)) Out(doc, ", I╬\\yz╬r = %s", Cm4(p->I_yz).c_str());
    if (Above(p->alpha, 0.01)) Out(doc, ", \xBA = %s", Degrees(p->alpha).c_str());
    if (Above(p->A_vy, 0.1) || Above(p->A_vz, 0.1))
        Out(doc, ", A╬\\v\xC1╬r = %s, A╬\\v\xD3╬r = %s", Cm2(p->A_vy).c_str(),
            Cm2(p->A_vz).c_str());
    if (Above(p->I_T, 10.0)) Out(doc, ", I╬\\T╬r = %s", Cm4(p->I_T).c_str());
    if (Above(p->I_w, 1000.0)) Out(doc, ", I╬\\\xD0╬r = %s", Cm6(p->I_w).c_str());
    Out(doc, "\n");
}

void Imported_Long(const Profil* p, FILE* doc, int values) {
    // The point table comes first and needs both a polygon import and the request for values. The
    // lines below are printed regardless of that request.
    if (p->import_kind == 1 && values) Polygon_Point_Table(p, doc);
    Out(doc, "%sProfilhöhe, -breite h = %.1lf mm, b = %.1lf mm\n", "", p->height_imp, p->width_imp);
    Out(doc, "%sSchwerpunkt y╬\\s╬r = %s, z╬\\s╬r = %s\n", "", Mm(p->y_s).c_str(),
        Mm(p->z_s).c_str());
    Shear_Centre_Line(p, doc, 0.1);
    Area_Line(p, doc);
    Moments_Line(p, doc, 100.0);
    // The shear areas only where one is given: an imported section need not
    // carry them, and 0.00 would read as a value.
    if (Above(p->A_vy, 0.1) || Above(p->A_vz, 0.1)) {
        // With rotated principal axes the shear areas carry the same axis subscripts as the
        // principal moments in Moments_Line; without a rotation they are labelled y and z.
        if (Above(p->alpha, 0.01))
            Out(doc, "%swirksame Schubflächen A╬\\v\xC1╬r = %s, A╬\\v\xD3╬r = %s\n", "",
                Cm2(p->A_vy).c_str(), Cm2(p->A_vz).c_str());
        else
            Out(doc, "%swirksame Schubflächen A╬\\vy╬r = %s, A╬\\vz╬r = %s\n", "",
                Cm2(p->A_vy).c_str(), Cm2(p->A_vz).c_str());
    }
    Torsion_Lines(p, doc);
}

void Print_Imported(Profil* p, FILE* doc, int long_form, int values, int flags) {
    // The alarm does not end the output: the values are still computed and printed below it, or
    // the error message if the computation fails.
    if (p->import_unavailable)
        Out(doc,
            "%s╬HImportierter Querschnitt ohne Geometrie: die Querschnittsdatei fehlt oder ist "
            "nicht lesbar %s\n",
            "", Profil_Markup_Alarm());
    // A result other than 0 means the values cannot be used, so an error text replaces both forms.
    // The grade line follows in either case. Plastic moduli are not requested here, as the
    // imported forms do not print them.
    if (Calc_Profil_Values(p, nullptr, 0, "") != 0) {
        Print_Data_Check_Error(doc, "des Profils");
    } else if (long_form) {
        Imported_Long(p, doc, values);
    } else {
        Imported_Short(p, doc);
    }
    Grade_Line(p, doc, flags, values);
}

} // namespace

// Entry point for one section. The section is not const because its values are computed on the
// way. Without a section or a document nothing is written.
void Print_Profil(Profil* p, FILE* doc, int long_form, int values, int flags) {
    if (!p || !doc) return;
    if (p->source == PROFIL_IMPORTED) {
        Print_Imported(p, doc, long_form, values, flags);
        return;
    }
    if (p->source == PROFIL_LIBRARY) {
        Out(doc, "%sProfil  %s", "", Without_Trailing_Blanks(p->name).c_str());
        // A library profile is identified by its name, so without values the dimensions are
        // skipped and the grade may follow on the same line. With values the name becomes a
        // heading and the dimensions are printed below it.
        if (!values) {
            if (flags & 1)
                Grade_On_Line(p, doc, flags, values);
            else
                Out(doc, "\n");
            return;
        }
        Out(doc, "\n");
    } else {
        Out(doc, "%sProfilparameter (%s):\n", "", Type_Name(p->type).c_str());
    }

    // The indent is kept and restored at the end, so the heading and whatever is printed next stay
    // at the caller's indent. A return added in between would have to restore it too.
    const double indent = ZOZ_Para_Get_Indent();
    ZOZ_Para_Set_Indent(indent + kIndent);
    bool grade_due = (flags & 1) != 0;
    if (p->type <= PROFIL_DEFAULT || p->type >= kProfil_Type_Count) {
        Out(doc, "%s╬HProfil nicht möglich %s\n", "", Profil_Markup_Alarm());
    } else {
        if (long_form) {
            Long_Dimensions(p, doc);
            Execution_Line(p, doc);
        } else if (!Short_Dimensions(p, doc, values, flags)) {
            grade_due = false; // printed on the dimension line
        }
        // The computation comes after the dimensions and before either value form, both of which
        // read the fields it fills in.
        if (values) {
            Compute_With_Plastic_Moduli(p);
            if (long_form)
                Long_Values(p, doc);
            else
                Short_Values(p, doc);
        }
    }
    if (grade_due) Grade_Line(p, doc, flags, values);
    ZOZ_Para_Set_Indent(indent);
}

// Prints the nodes and then the plates of a line model as two tables, each with its legend. If one
// of the lists is missing or empty nothing is printed, not even the table for the other.
void Print_Profil_Point_Table(const Profil_Node* nodes, int node_count, const Profil_Line* lines,
                              int line_count, FILE* doc) {
    if (!doc || !nodes || node_count < 1 || line_count < 1 || !lines) return;
    // One list of more than 20 entries turns the page-break option on for both tables.
    const bool long_table = node_count > 20 || line_count > 20;

    const char* node_legend[] = {"y╬\\p╬r,z╬\\p╬r: Koordinaten der Knotenpunkte (aus ZT-SECT)"};
    Legend(doc, node_legend, 1);
    Table_Head(doc, 2, long_table, "");
    Fprintf_If_File(doc, "     "
                         "     y╬\\p╬r "
                         "     z╬\\p╬r \n"
                         "     "
                         "     mm "
                         "     mm \n");
    for (int i = 0; i < node_count; ++i)
        Fprintf_Printed(doc, " %-4d %7.1lf %7.1lf\n", nodes[i].number, nodes[i].y, nodes[i].z);
    Fprintf_If_File(doc, "#END_OF_TEXT\n");
    ZOZ_setYPositionCM(doc, 1, -0.5f);

    // As in the polygon table, a pass over the data selects the optional columns. A single plate
    // with different end thicknesses, an arc or a fillet radius is enough to give all rows that
    // column.
    bool ends = false, arcs = false, radii = false;
    for (int i = 0; i < line_count; ++i) {
        const Profil_Line& l = lines[i];
        if (std::fabs(l.d_a - l.d_e) > 0.001) ends = true;
        if (std::fabs(l.s) > 0.001) arcs = true;
        for (double r : {l.r_al, l.r_ar, l.r_el, l.r_er})
            if (std::fabs(r) > 0.001) radii = true;
    }
    // Two entries are always present and two are optional, which fills the array exactly.
    const char* line_legend[4];
    int         n = 0;
    line_legend[n++] = "p╬\\a╬r,p╬\\e╬r: Punktnummern am Anfang,Ende";
    line_legend[n++] = ends ? "d╬\\a╬r,d╬\\e╬r: Blechdicke am Anfang,Ende" : "d: Blechdicke";
    if (arcs) line_legend[n++] = "s: bezogener Stich (bei Kreisbögen)";
    if (radii)
        line_legend[n++] =
            "r╬\\al╬r,r╬\\ar╬r,r╬\\el╬r,r╬\\er╬r: Ausrundungsradien am Anfang,Ende links,rechts";
    Legend(doc, line_legend, n);
    Table_Head(doc, 3, long_table, " 14.5");
    // Heading and unit line grow side by side, and both must gain the same columns in the same
    // order as the rows below: thickness, arc, radii.
    std::string head = "   p╬\\a╬r   p╬\\e╬r";
    std::string unit = "          ";
    head += ends ? "     d╬\\a╬r      d╬\\e╬r " : "     d  ";
    unit += ends ? "     mm      mm " : "     mm ";
    if (arcs) {
        head += "     s  ";
        unit += "        ";
    }
    if (radii) {
        head += "    r╬\\al╬r     r╬\\ar╬r     r╬\\el╬r     r╬\\er╬r ";
        unit += "     mm      mm      mm      mm ";
    }
    Fprintf_If_File(doc, "%s\n%s\n", head.c_str(), unit.c_str());
    for (int i = 0; i < line_count; ++i) {
        const Profil_Line& l = lines[i];
        Fprintf_Printed(doc, " %4d %4d %7.2lf", l.p_a, l.p_e, l.d_a);
        // Without the second thickness column the start thickness stands for the whole plate,
        // since no plate differs by more than 0.001 mm between its ends.
        if (ends) Fprintf_Printed(doc, " %7.2lf", l.d_e);
        if (arcs) Fprintf_Printed(doc, " %7.3lf", l.s);
        if (radii)
            Fprintf_Printed(doc, " %7.2lf %7.2lf %7.2lf %7.2lf", l.r_al, l.r_ar, l.r_el, l.r_er);
        Fprintf_If_File(doc, "\n");
    }
    Fprintf_If_File(doc, "#END_OF_TEXT\n");
}
