/*
 * Writes the EN 1993 values of the active annex set as fixed-width text tables into a ZOZ
 * document. Each table printer fetches the set through Part_To_Print, which also refreshes the
 * shared flags in g_show, and then tests those flags to choose its tables and rows.
 * NAD_Print_Table_Begin writes a finished title block and leaves a value block open; the rows go
 * into it, and Table_End closes it. The flags must therefore be refreshed before Shown is asked,
 * and rows belong only between the begin and end calls.
 */
#include "nad/nad_ec3_print.h"

#include <cstring>

#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_citation.h"
#include "nad/nad_set.h"
#include "printout/paragraph.h"

namespace {

// One flag per rule, nonzero for shown. They are all zero until the first selection, and each
// selection rewrites the whole array.
int g_show[kNadEC3Rules];

// Design-code types of the cited codes.
constexpr unsigned kEN1993_1_1 = 12;
// The numbers are keys for Code_Citation_Label, not part numbers, and do not follow the order of
// the parts.
constexpr unsigned kEN1993_1_8 = 13;
constexpr unsigned kEN1993_1_5 = 24;
constexpr unsigned kEN1993_1_9 = 26;
constexpr unsigned kEN1993_6 = 27;
constexpr unsigned kEN1993_1_2 = 31;

// Goes through the range-checked accessor, so a rule outside the array counts as hidden. The
// answer is only as fresh as the last selection.
bool Shown(int rule) {
    return NAD_EC3_Show_Flag(rule) != 0;
}

// A table block never stands inside a paragraph.
void Close_Paragraph(FILE* printout) {
    // The test lets callers use this without knowing the paragraph state.
    if (ZOZ_Para_Is_Open()) ZOZ_Para_End(printout);
}

// Ends the value block that NAD_Print_Value_Head left open. A printer that returns after beginning
// a table must pass through here first.
void Table_End(FILE* printout) {
    Fprintf_If_File(printout, "#END_OF_TEXT\n");
}

// 5.3.2(3)b): bow imperfections e0/L per buckling curve.
void Bow_Imperfection_Rows(FILE* printout, const NAD_EC3_1& r) {
    // Same order as e0_elastic and e0_plastic: index 0 is curve a0, index 4 is curve d.
    static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                           "Knicklinie c", "Knicklinie d"};
    Fprintf_If_File(printout, " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung "
                              "von Bauteilen\n");
    // The record holds denominators: 250.0 prints as 1/250. The format rounds to a whole number
    // and pads to three characters, so values up to 999 keep the columns aligned.
    for (int i = 0; i < 5; ++i)
        Fprintf_If_File(printout,
                        "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n",
                        r.e0_elastic[i], r.e0_plastic[i], kCurves[i]);
}

// 6.1(1): the partial factors of the persistent and transient situation and,
// with rule 4, of the accidental one.
void Partial_Factor_Rows(FILE* printout, const NAD_EC3_1& r) {
    // Rule 2 drops the situation from the heading here and extends the M2 meaning below.
    if (Shown(2))
        Fprintf_If_File(printout, " 6.1(1)                                     "
                                  "Teilsicherheitsbeiwerte für Baustahl\n");
    else
        Fprintf_If_File(printout, " 6.1(1)       ständige/vorüberg. Situation  "
                                  "Teilsicherheitsbeiwerte für Baustahl\n");
    NAD_Print_Factor_Row(printout, "M0", r.gamma_M0, "Querschnittsversagen");
    NAD_Print_Factor_Row(printout, "M1", r.gamma_M1, "Stabilitätsversagen");
    // The rule 2 lines continue the meaning of the M2 row, so they are nested here and cannot
    // appear without it.
    if (Shown(1)) {
        NAD_Print_Factor_Row(printout, "M2", r.gamma_M2, "Bruchversagen infolge Zug");
        if (Shown(2)) {
            Fprintf_If_File(printout, "                                            "
                                      "bzw. Beanspruchbarkeit von Schrauben,\n");
            Fprintf_If_File(printout, "                                            "
                                      "Schweißnähten, Blechen auf Lochleibung\n");
        }
    }
    // Returning here is fine for the layout because the caller closes the table.
    if (!Shown(4)) return;
    Fprintf_If_File(printout, "              außergewöhnliche Situation    "
                              "Teilsicherheitsbeiwerte für Baustahl\n");
    NAD_Print_Factor_Row(printout, "M0", r.gamma_M0_acc, "Querschnittsversagen");
    NAD_Print_Factor_Row(printout, "M1", r.gamma_M1_acc, "Stabilitätsversagen");
    // The accidental M2 needs rule 1 as well as rule 4.
    if (Shown(1)) NAD_Print_Factor_Row(printout, "M2", r.gamma_M2_acc, "Bruchversagen infolge Zug");
}

// 6.3.2.2 and 6.3.2.3: lateral-torsional buckling, general case and the
// modified reduction factor.
void Lateral_Torsional_Rows(FILE* printout, const NAD_EC3_1& r) {
    Fprintf_If_File(printout, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    if (r.chi_LT_modified)
        Fprintf_If_File(printout,
                        "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n");
    else
        Fprintf_If_File(printout,
                        "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
    Fprintf_If_File(
        printout,
        " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
        r.lambda_LT0);
    Fprintf_If_File(printout,
                    "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n",
                    r.beta);
    // The first match wins: a given f hides both k_c variants, and the stored k_c prints only if
    // neither switch is set. With f_given and kc_from_table both set, only f appears.
    if (r.f_given)
        Fprintf_If_File(printout,
                        " 6.3.2.3(2)   Faktor f = %-5.2lf              "
                        "Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                        r.f);
    else if (r.kc_from_table)
        Fprintf_If_File(printout, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    "
                                  "Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n");
    else
        Fprintf_If_File(printout,
                        " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            "
                        "Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n",
                        r.kc);
}

// The annex set whose rows a printout shows, the selection of its rows
// refreshed first; null without a printout or a set.
const NAD_EC3_Part* Part_To_Print(FILE* printout) {
    // Tested before the selection, so a call without a printout leaves the flags untouched.
    if (!printout) return nullptr;
    const NAD_EC3_Part* part = NAD_Get_EC3();
    if (!part) return nullptr;
    // Refreshed on each call so that the Shown tests that follow fit the program running now.
    NAD_EC3_Print_Selection();
    return part;
}

} // namespace

void NAD_EC3_Print_Selection() {
    // Cleared first because the cases below only set flags; an unlisted application number thus
    // ends with none shown.
    for (int& flag : g_show) flag = 0;
    // The masks are read once per run; the accessors normally did it already.
    NAD_App_Scan_Masks();
    if (NAD_Application_Has_Masks() == 1) {
        // With masks the application number is not consulted at all.
        for (int j = 0; j < kNadEC3Rules; ++j) g_show[j] = NAD_App_Rule_Relevant(3, j);
        return;
    }
    // A program listed without masks: its rows by application number.
    switch (NAD_Find_Current_Application()) {
    // Rules 0 and 4 without 1 give M0 and M1 for both situations, but no M2 row.
    case 34:
    case 242: g_show[0] = g_show[4] = 1; break;
    // The only case with rule 3, and so the only one here that yields the EN 1993-1-8 table.
    case 150: g_show[0] = g_show[1] = g_show[2] = g_show[3] = 1; break;
    case 151: g_show[0] = g_show[1] = g_show[4] = g_show[5] = 1; break;
    case 152:
    case 153: g_show[0] = g_show[1] = g_show[2] = 1; break;
    // Rule 6 adds the EN 1993-1-5 table.
    case 154: g_show[0] = g_show[1] = g_show[2] = g_show[6] = 1; break;
    default: break;
    }
}

int NAD_EC3_Show_Flag(int rule) {
    if (rule < 0 || rule >= kNadEC3Rules) return 0;
    return g_show[rule];
}

void NAD_Print_EN1993_1_1(FILE* printout) {
    const NAD_EC3_Part* part = Part_To_Print(printout);
    if (!part) return;
    const NAD_EC3_1& r = part->ec3_1;
    NAD_Print_Table_Begin(printout, kEN1993_1_1);
    // The calls follow the chapter order 5.3.2, 6.1, 6.3.2, not the rule numbers.
    if (Shown(10)) Bow_Imperfection_Rows(printout, r);
    if (Shown(0)) Partial_Factor_Rows(printout, r);
    if (Shown(5)) Lateral_Torsional_Rows(printout, r);
    Table_End(printout);
    // The fire factor lies in the same record but gets a table of its own, begun only after the
    // first one is closed.
    if (!Shown(9)) return;
    NAD_Print_Table_Begin(printout, kEN1993_1_2);
    Fprintf_If_File(printout, " 2.3(1)       Brandfall                     "
                              "Teilsicherheitsbeiwert für\n");
    NAD_Print_Factor_Row(printout, "M,fi", r.gamma_M_fi, "mechanisches Versagen");
    Table_End(printout);
}

void NAD_Print_EN1993_1_8(FILE* printout) {
    const NAD_EC3_Part* part = Part_To_Print(printout);
    if (!part) return;
    // Can be tested only after Part_To_Print has refreshed the flags; returning before the table
    // begins leaves nothing to close.
    if (!Shown(0) || !Shown(3)) return;
    const NAD_EC3_8& r = part->ec3_8;
    NAD_Print_Table_Begin(printout, kEN1993_1_8);
    Fprintf_If_File(printout, " 2.2(2)                                     "
                              "Teilsicherheitsbeiwerte für Anschlüsse\n");
    NAD_Print_Factor_Row(printout, "M3", r.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    NAD_Print_Factor_Row(printout, "M3,ser", r.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    NAD_Print_Factor_Row(printout, "M4", r.gamma_M4, "Injektionsschrauben");
    NAD_Print_Factor_Row(printout, "M6,ser", r.gamma_M6_ser, "Bolzen (GZG)");
    NAD_Print_Factor_Row(printout, "M7", r.gamma_M7, "Vorspannung hochfester Schrauben");
    NAD_Print_Factor_Row(printout, "M5", r.gamma_M5, "Hohlprofile in Fachwerken");
    Table_End(printout);
}

void NAD_Print_EN1993_1_5(FILE* printout) {
    const NAD_EC3_Part* part = Part_To_Print(printout);
    if (!part) return;
    if (!Shown(6)) return;
    // This record also carries the values of EN 1993-1-5, EN 1993-1-9 and EN 1993-6.
    const NAD_EC3_8& r = part->ec3_8;
    NAD_Print_Table_Begin(printout, kEN1993_1_5);
    Fprintf_If_File(printout,
                    " 3.1(1)       Anmerkung %d                   "
                    "zur Berücksichtigung der Schubverzerrungen\n",
                    r.shear_lag_note);
    Fprintf_If_File(printout,
                    " 5.1(2)       ┴ = %-5.2lf                     "
                    "Beiwert zur Berechnung des Schubbeulens\n",
                    r.eta);
    Table_End(printout);
}

void NAD_Print_EN1993_1_9(FILE* printout) {
    const NAD_EC3_Part* part = Part_To_Print(printout);
    if (!part) return;
    if (!Shown(7)) return;
    // gamma_Mf: low consequence damage-tolerant, safe-life; high consequence
    // damage-tolerant, safe-life.
    const double* g = part->ec3_8.gamma_Mf;
    NAD_Print_Table_Begin(printout, kEN1993_1_9);
    Fprintf_If_File(printout, " 3(7)         Schadensfolgen                "
                              "Teilsicherheitsbeiwert für Ermüdung\n");
    Fprintf_If_File(printout, "              niedrig        hoch           \n");
    // The array is grouped by consequence but the rows by design concept, so this row pairs
    // elements 0 and 2 and the next one 1 and 3.
    Fprintf_If_File(printout,
                    "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
                    g[0], g[2]);
    Fprintf_If_File(printout,
                    "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    "
                    "Versagen ohne Vorankündigung\n",
                    g[1], g[3]);
    Table_End(printout);
}

void NAD_Print_EN1993_6(FILE* printout) {
    const NAD_EC3_Part* part = Part_To_Print(printout);
    if (!part) return;
    if (!Shown(8)) return;
    NAD_Print_Table_Begin(printout, kEN1993_6);
    Fprintf_If_File(printout,
                    " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               "
                    "Teilsicherheitsbeiwert (GZG)\n",
                    part->ec3_8.gamma_M_ser);
    Table_End(printout);
}

// Leaves the block open for the caller's rows.
void NAD_Print_Value_Head(FILE* printout) {
    ZOZ_setYPositionCM(printout, 1, -0.5f);
    Fprintf_If_File(printout, "#SHOWTABLE\n0 0 0\n");
    Fprintf_If_File(printout, "1 0 -1 -1 2\n 12 42\n");
    // The value column starts after 14 characters, the same indent the rows use; changing one
    // means changing the others.
    Fprintf_If_File(printout, " Kapitel      Wert                          Bedeutung\n");
}

int NAD_Print_Factor_Row(FILE* printout, const char* name, double value, const char* meaning) {
    char symbol[32];
    // snprintf cuts an overlong name to fit the buffer and always terminates it.
    snprintf(symbol, sizeof symbol, "└╬\\%s╬r", name);
    // Two decimals are printed: 1.1 appears as 1.10, and further digits are rounded away.
    return Fprintf_If_File(printout, "              %-11.11s = %-5.2lf               %-40s\n",
                           symbol, value, meaning);
}

void NAD_Print_Selected_EC3(FILE* printout) {
    // Needs its own test because the title is written before any table printer checks the
    // printout.
    if (!printout) return;
    Close_Paragraph(printout);
    ZOZ_setFlags(printout, kZOZ_Flags_Default);
    ZOZ_setMarginsCM(printout, 1, 0.0f, 0.0f);
    ZOZ_reserveSpaceCM(printout, 6.0f);
    Fprintf_If_File(printout, "#SHOWTABLE\n1 1 0\n");
    Fprintf_If_File(printout, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    const char* name = NAD_Active_Name();
    Fprintf_If_File(printout, " %.*s\n", NAD_Print_Name_Length(name), name);
    Fprintf_If_File(printout, "0 0 -1 -1\n");
    Fprintf_If_File(printout, "#END_OF_TEXT\n");
    ZOZ_setYPositionCM(printout, 1, -0.5f);
    // Each printer fetches the set and refreshes the selection itself, so it can also be called
    // alone.
    NAD_Print_EN1993_1_1(printout);
    NAD_Print_EN1993_1_8(printout);
    NAD_Print_EN1993_1_5(printout);
    NAD_Print_EN1993_1_9(printout);
    NAD_Print_EN1993_6(printout);
}

int NAD_Print_Name_Length(const char* name) {
    // Without a line end this is the full length; "ABC\r\n" gives 3. The name must not be null.
    // The cast supplies the int that the %.* precision requires.
    return static_cast<int>(strcspn(name, "\r\n"));
}

void NAD_Print_Table_Begin(FILE* printout, unsigned type) {
    Close_Paragraph(printout);
    Fprintf_If_File(printout, "#SHOWTABLE\n0 0 1\n");
    Fprintf_If_File(printout, " %s", Code_Citation_Label(type, 0, 0));
    const char* name = NAD_Active_Name();
    // Continues the citation's line, which is why the line end is written separately afterwards.
    Fprintf_If_File(printout, ", NA %.*s", NAD_Print_Name_Length(name), name);
    Fprintf_If_File(printout, "\n");
    Fprintf_If_File(printout, "0 0 -1 -1\n");
    // The title block must end before the value head opens the next block.
    Fprintf_If_File(printout, "#END_OF_TEXT\n");
    NAD_Print_Value_Head(printout);
}
