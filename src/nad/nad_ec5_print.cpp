#include "nad/nad_ec5_print.h"

#include <cstring>

#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_ec5.h"
#include "nad/nad_set.h"
#include "printout/paragraph.h"

namespace {

constexpr int kRules = 9;
int           g_rule[kRules] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// Slot of the position the right column goes back to.
constexpr int kColumn_Slot = 4;

void Put(FILE* f, const char* text) {
    Fprintf_If_File(f, "%s", text);
}

const char* Choice(int on, const char* yes, const char* no) {
    return on ? yes : no;
}

// The crack-factor lines of EN 1995-1-1 6.1.7(2): the set's two values, or
// the rule of the German annex. lead stands before the set's value lines.
void Crack_Factor_Table(FILE* f, const NAD_EC5_Part& r, bool annex_rule, const char* lead = "") {
    Put(f, "#SHOWTABLE\n0 1 2\n");
    Put(f, " Rissfaktor\n");
    Put(f, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    Put(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    Put(f, "0 0 -1 -1 0\n");
    if (!annex_rule) {
        Fprintf_If_File(f, "%sk╬\\cr╬r = %.2f   für Voll- und Brettschichtholz\n", lead,
                        r.k_cr_solid);
        Fprintf_If_File(f, "%sk╬\\cr╬r = %.2f   sonst                         \n", lead,
                        r.k_cr_other);
    } else {
        Put(f, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
        Put(f, " k╬\\cr╬r = 0.67       für Laubholz\n");
        Put(f, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
        Put(f, " k╬\\cr╬r = 1.0        sonst\n");
    }
    Put(f, "#END_OF_TEXT\n");
}

void Head(FILE* f) {
    Put(f, "#SHOWTABLE\n1 3 0\n");
    Put(f, " Ausgewählte Nachweisparameter des nationalen Anhangs\n");
    const char* name = NAD_Active_Name();
    Fprintf_If_File(f, " %.*s\n", static_cast<int>(strcspn(name, "\r\n")), name);
    Put(f, " \n");
    Put(f, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    Put(f, "0 0 0 0 0\n");
}

void Material_Factors(FILE* f, const NAD_EC5_Part& r) {
    Put(f, "#SHOWTABLE\n0 1 0\n");
    Put(f, " Materialsicherheitsbeiwerte\n");
    Put(f, "1 0 -1 -1 2\n 27 45\n");
    Put(f, " Bemessungssituation         Holzart            Wert\n");
    Fprintf_If_File(f, " ständig und vorübergehend   Vollholz           %.2f\n", r.gamma_M_solid);
    Fprintf_If_File(f, "                             Brettschichtholz   %.2f\n", r.gamma_M_glulam);
    Fprintf_If_File(f, " außergewöhnlich             alle Arten         %.2f\n",
                    r.gamma_M_accidental);
    Fprintf_If_File(f, " Brandschutz                 alle Arten         %.2f\n", r.gamma_M_fire);
    Put(f, "#END_OF_TEXT\n");
}

// The head of the k_mod and k_def tables.
void Service_Class_Head(FILE* f, const char* title) {
    Put(f, "#SHOWTABLE\n0 1 0\n");
    Fprintf_If_File(f, " %s\n", title);
    Put(f, "2 0 -1 -1 1\n 10\n");
    Put(f, "            Nutzungsklasse\n");
    Put(f, " KLED        1     2     3\n");
}

void Modification_Factors(FILE* f, const NAD_EC5_Part& r) {
    Service_Class_Head(f, "Modifikationsbeiwerte");
    static const char* const kDuration[5] = {" ständig   ", " lange     ", " mittel    ",
                                             " kurz      ", " sehr kurz "};
    for (int d = 0; d < 5; ++d)
        Fprintf_If_File(f, "%s %.2f  %.2f  %.2f\n", kDuration[d], r.k_mod[d][0], r.k_mod[d][1],
                        r.k_mod[d][2]);
    Put(f, "#END_OF_TEXT\n");
}

void Deformation_Factors(FILE* f, const NAD_EC5_Part& r) {
    Service_Class_Head(f, "Verformungsbeiwerte");
    Fprintf_If_File(f, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", r.k_def[0], r.k_def[1], r.k_def[2]);
    Put(f, "#END_OF_TEXT\n");
}

void Deflection_Limits(FILE* f, const NAD_EC5_Part& r) {
    Put(f, "#SHOWTABLE\n0 1 1\n");
    Put(f, " Verformungsgrenzwerte\n");
    Put(f, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
    Put(f, "1 0 -1 -1 1\n 10\n");
    Put(f, " Nachweis     normal    Kragarm\n");
    static const char* const kRow[3] = {" w╬\\inst╬r         ", " w╬\\fin╬r          ",
                                        " w╬\\net,fin╬r      "};
    for (int i = 0; i < 3; ++i)
        Fprintf_If_File(f, "%sl/%3.0f    l/%3.0f\n", kRow[i], r.deflection_limits[i][0],
                        r.deflection_limits[i][1]);
    Put(f, "#END_OF_TEXT\n");
}

void Torsion(FILE* f, const NAD_EC5_Part& r) {
    Put(f, "#SHOWTABLE\n0 2 0\n");
    Put(f, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    Fprintf_If_File(f, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", r.k_shape_factor,
                    r.k_shape_max);
    Put(f, "0 0 0 0 0\n");
}

void Net_Deflection(FILE* f, const NAD_EC5_Part& r) {
    Put(f, "#SHOWTABLE\n0 3 1\n");
    Put(f, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Put(f, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
    if (r.wnet_method == 1) {
        Put(f, " charakteristischer Kombination\n");
        Put(f, " gemäß EC5 (7.2) (2.2)...(2.5)\n");
    } else {
        Put(f, " quasiständiger Kombination\n");
        Put(f, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
    }
    Put(f, "0 0 0 0 0\n");
}

void Buckling_Factor(FILE* f, const NAD_EC5_Part& r) {
    Put(f, "#SHOWTABLE\n0 2 0\n");
    Put(f, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
           "Brettschichtholz):\n");
    Fprintf_If_File(f, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", r.ltb_factor);
    Put(f, "0 0 0 0 0\n");
}

void Factor_Line(FILE* f, const char* lead, double value, const char* material) {
    Fprintf_If_File(f, "%s└╬\\M╬r = %.2lf                     %s\n", lead, value, material);
}

// The annex table of EN 1995-1-1: the clauses of the set, with the German
// annex's switches for a set of nonzero variant.
void Annex_Table(FILE* f, const NAD_EC5_Part& r) {
    Put(f, "#SHOWTABLE\n0 0 0\n");
    Put(f, "1 0 -1 -1 2\n 12 42\n");
    Put(f, " Kapitel      Wert                          Bedeutung\n");
    Fprintf_If_File(
        f,
        " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der "
        "Lasteinwirkungsdauer\n",
        Choice(r.use_table_na1, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  "));
    Put(f, "\n");
    Put(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    constexpr const char* kLead = "              ";
    Factor_Line(f, " Tab. 2.3     ", r.gamma_M_solid, "Vollholz");
    const struct {
        double      value;
        const char* material;
    } rows[] = {{r.gamma_M_glulam, "Brettschichtholz"},
                {r.gamma_M_clt, "Brettsperrholz"},
                {r.gamma_M_lvl, "LVL, Sperrholz, OSB"},
                {r.gamma_M_particleboard, "Spanplatten"},
                {r.gamma_M_hard_fibreboard, "Harte Faserplatten"},
                {r.gamma_M_medium_fibreboard, "Mittelharte Faserplatten"},
                {r.gamma_M_mdf, "MDF-Faserplatten"},
                {r.gamma_M_soft_fibreboard, "Weiche Faserplatten"},
                {r.gamma_M_connections, "Verbindungen"},
                {r.gamma_M_punched_plates, "Nagelplatten"}};
    for (const auto& row : rows) Factor_Line(f, kLead, row.value, row.material);
    if (r.variant == 0) {
        Put(f, "\n\n#END_OF_TEXT\n");
        Crack_Factor_Table(f, r, false, " ");
        return;
    }
    Factor_Line(f, kLead, r.gamma_M_steel_in_connections, "Stahl in Verbindungen");
    Factor_Line(f, kLead, r.gamma_M_plasterboard, "Gipskarton, etc.");
    Put(f, "\n");
    const struct {
        const char* form;
        int         on;
        const char* yes;
        const char* no;
    } switches[] = {
        {" 3.1.3        %s Modifikationsbeiwerte\n", r.use_table_na4,
         "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  "},
        {" 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n", r.use_table_na15,
         "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden "},
        {" 8.3.1.2      %s Einschlagtiefen > 4 d\n", r.use_na11, "NA.11 anwenden               ",
         "NA.11 nicht anwenden         "},
        {" 8.5.3 (2)    %s Gewindestangen zulassen\n", r.threaded_rods_na,
         "Gewindestangen nach NAD      ", "keine Gewindestangen         "},
        {" 6.3.3 (7)    %s Biegedrillknicknachweis\n", r.ltb_na, "Biegedrillknicken nach NAD   ",
         "Biegedrillknicken nach EC 5  "},
        {" 8.2.4 (1)    %s Verbindungsmittel\n", r.fasteners_simplified_na,
         "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          "},
    };
    for (const auto& s : switches) {
        Fprintf_If_File(f, s.form, Choice(s.on, s.yes, s.no));
        Put(f, "\n");
    }
    const struct {
        const char* chapter;
        int         on;
        const char* yes;
        const char* no;
        const char* rule;
    } rules[] = {
        {" 9.2.4.2      ", r.na20, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
         "Keine Abminderung der Tragf.", " (NA.20)  \n"},
        {" 9.2.4.2      ", r.na21, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
         "Keine Erhöhung der char. Tragf.", " (NA.21)  \n"},
        {" 6.1          ", r.na816,
         "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
         "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.",
         " (NA.8.1.6)  \n"},
        {" 8.6          ", r.na7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
         "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", " (NA.7)  \n"},
    };
    for (const auto& n : rules) {
        Fprintf_If_File(f, "%s%s\n", n.chapter, Choice(n.on, n.yes, n.no));
        Put(f, n.rule);
    }
    Put(f, "\n#END_OF_TEXT\n");
    if (!g_rule[5]) Crack_Factor_Table(f, r, true);
}

} // namespace

void NAD_Ec5_Rule_Flags() {
    NAD_App_Scan_Masks();
    for (int& rule : g_rule) rule = 1;
    if (NAD_Application_Has_Masks() == 1) {
        for (int i = 0; i < kRules; ++i) g_rule[i] = NAD_App_Rule_Relevant(5, i) == 1 ? 1 : 0;
        return;
    }
    const int app = NAD_Find_Current_Application();
    if (app >= 73 && app <= 76) {
        for (int& rule : g_rule) rule = 0;
        g_rule[7] = 1;
    } else if (app == 220) {
        g_rule[7] = g_rule[8] = 0;
    } else if (app == 242) {
        g_rule[7] = 0;
    }
}

int NAD_Ec5_Rule(int i) {
    return i >= 0 && i < kRules ? g_rule[i] : 0;
}

void NAD_Ec5_Print(FILE* printout) {
    const NAD_EC5_Part* p = NAD_Ec5_Params();
    if (!printout || !p) return;
    const NAD_EC5_Part& r = *p;
    NAD_Ec5_Rule_Flags();
    if (ZOZ_Para_Is_Open()) ZOZ_Para_End(printout);
    ZOZ_setFlags(printout, kZOZ_Flags_Default);
    ZOZ_setMarginsCM(printout, 1, 0.0f, 0.0f);
    ZOZ_reserveSpaceCM(printout, 6.0f);
    bool any = false;
    for (int i = 0; i < 8; ++i) any = any || g_rule[i];
    // Rule 0 puts the material factors left and the following tables right;
    // the position is stored only when the right column goes back to it.
    const bool columns = g_rule[0] && g_rule[1];
    if (any) {
        Head(printout);
        ZOZ_setYPositionCM(printout, 1, -0.5f);
        if (columns) ZOZ_storeYPosition(printout, kColumn_Slot);
    }
    if (g_rule[1]) {
        Material_Factors(printout, r);
        if (columns) {
            ZOZ_restoreYPosition(printout, kColumn_Slot);
            ZOZ_setMarginsCM(printout, 1, 11.0f, 0.0f);
        }
    }
    if (g_rule[2]) Modification_Factors(printout, r);
    if (g_rule[3]) Deformation_Factors(printout, r);
    if (g_rule[4]) {
        Deflection_Limits(printout, r);
        if (g_rule[0]) {
            ZOZ_setMarginsCM(printout, 1, 0.0f, 0.0f);
            ZOZ_setYPositionCM(printout, 1, -6.2f);
        }
    }
    if (g_rule[5]) Crack_Factor_Table(printout, r, r.k_cr_method != 1);
    if (g_rule[8]) Torsion(printout, r);
    if (g_rule[6]) Net_Deflection(printout, r);
    if (g_rule[0]) Buckling_Factor(printout, r);
    if (g_rule[7]) Annex_Table(printout, r);
    // What follows stands below everything written here, at the left margin.
    ZOZ_setYPositionCM(printout, 4, 0.0f);
    ZOZ_setMarginsCM(printout, 1, 0.0f, 0.0f);
    ZOZ_resetMaxMargin(printout);
}
