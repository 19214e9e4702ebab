#include "nad/nad_ec2_sheet.h"

#include <initializer_list>

#include "host/gfx/colour.h"
#include "nad/nad_ec2_rules.h"
#include "nad/nad_sheet_fields.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

int g_row_colour = -1, g_title_colour = -1, g_line_colour = -1; // fixed on the first call
int g_edit = 0;                                                 // the fields accept input
int g_locked = 0;                                               // shown, never edited
int g_buildings_open = 1, g_fire_open = 0, g_bridges_open = 1;
int g_always = 1; // the section check boxes are always enabled

constexpr int kHeadFont = 0x11000, kSymbolFont = 0x1000, kSmallFont = 0x1002;

bool Rule(int k) {
    return NAD_EC2_Rule(k) != 0;
}

void Text(int a, int x, int y, const char* text, int font) {
    View_Area_Add_Text(a, x, y, text, font, BLACK_CI, 0);
}

// Explanation lines at x 206: one at y, two at y - 5 and y + 6, three at
// y - 5, y + 6 and y + 16.
void Explain(int a, int y, std::initializer_list<const char*> lines) {
    static const int kOne[] = {0}, kTwo[] = {-5, 6}, kThree[] = {-5, 6, 16};
    const int*       at = lines.size() == 1 ? kOne : lines.size() == 2 ? kTwo : kThree;
    int              i = 0;
    for (const char* line : lines) Text(a, 206, y + at[i++], line, kSmallFont);
}

// A row with the paragraph or chapter number and the symbol letter in the
// symbol font, the subscript (after its blanks) at (67, y + 2) and the
// explanation lines. y + h.
int Row(int a, int y, int h, const char* chapter, const char* symbol, const char* sub,
        std::initializer_list<const char*> explanation = {}) {
    NAD_EC2_Sheet_Row(a, y, h, chapter, symbol, nullptr, kSymbolFont);
    if (sub) Text(a, 67, y + 2, sub, kSmallFont);
    if (explanation.size()) Explain(a, y, explanation);
    return y + h;
}

void Empty_Row(int a, int y, int h) {
    NAD_EC2_Sheet_Row(a, y, h, nullptr, nullptr, nullptr, kSymbolFont);
}

// Partial factors divide resistances; every other value is a cover or a
// coefficient.
void Factor(int a, int x, int y, double* v, const char* format = "%5.2f") {
    NAD_Sheet_Number(a, x, y, v, format, &g_edit, NAD_Positive());
}

void Value(int a, int x, int y, double* v, const char* format = "%5.2f", int* on = &g_edit) {
    NAD_Sheet_Number(a, x, y, v, format, on, NAD_Non_Negative());
}

// A choice group: value 1 makes the field the clause's parameter, value 2
// the coefficient x of its formula (shown in the group's picture).
struct Group {
    int*        mode;
    double*     value;
    int         h;
    const char* sub; // subscript of the label
    const char* letter = "   Ã     ";
    int         sub_x = 75;
    const char* function = "= Funktion von x";
    int         function_x = 87;
    int         x_x = 136; // the number field of x, at y + 18
    const char* x_format = "%5.3f";
    const char* x_tail = nullptr; // "/└" at (178, y + 18), "c" at (193, y + 20)
    const char* value_format = "%5.3f";
    int         value_x = 136;
    bool        value_tail = false; // " ┴" at (171, y), "1" at (183, y + 2)
    const char* x_line = "   x    ";
    const char* picture = nullptr;
    int         picture_y1 = 0, picture_y2 = 0;
    bool        locked = false;
    int         na_de = 0; // 1: the German look of the minimum reinforcement groups;
                           // 2: as 1, and choice 1 leaves out the x line
};

void Choice_Group(int a, int y, const Group& g, const NAD_EC2_Part* r, const char* chapter) {
    int* on = g.locked ? &g_locked : &g_edit;
    Row(a, y, g.h, chapter, nullptr, nullptr);
    View_Area_Add_Radio(a, 55, y, "    ", kSymbolFont, BLACK_CI, 1, g.mode, on);
    View_Area_Add_Radio(a, 55, y + 18, "    ", kSymbolFont, BLACK_CI, 2, g.mode, on);
    Text(a, 55, y, g.letter, kSymbolFont);
    if (g.sub) Text(a, g.sub_x, y + 2, g.sub, kSmallFont);
    const bool german = g.na_de && r->variant != 0;
    if (*g.mode == 1) {
        NAD_Sheet_Number(a, g.value_x, y, g.value, g.value_format, on, NAD_Non_Negative());
        if (g.value_tail) {
            Text(a, 171, y, " ┴", kSymbolFont);
            Text(a, 183, y + 2, "1", kSmallFont);
        }
        if (!(german && g.na_de == 2)) Text(a, 55, y + 18, g.x_line, kSymbolFont);
        Text(a, 82, y + 18, "(Funktion wird ignoriert)", kSmallFont);
    } else if (german) {
        Text(a, 105, y, "(Fkt. wird ignoriert)", kSmallFont);
        Text(a, 55, y + 18, g.letter, kSymbolFont);
        if (g.sub) Text(a, 76, y + 20, g.sub, kSmallFont);
        Text(a, 105, y + 18, "s. NA-DE", kSymbolFont);
    } else {
        Text(a, g.function_x, y, g.function, kSymbolFont);
        Text(a, 55, y + 18, "   mit x =", kSymbolFont);
        NAD_Sheet_Number(a, g.x_x, y + 18, g.value, g.x_format, on, NAD_Non_Negative());
        if (g.x_tail) {
            Text(a, 178, y + 18, g.x_tail, kSymbolFont);
            Text(a, 193, y + 20, "c", kSmallFont);
        }
    }
    if (g.picture)
        View_Area_Add_Picture(a, g.picture, 206, y + g.picture_y1, 382, y + g.picture_y2, WHITE_CI);
}

// --- The groups --------------------------------------------------------------

// The k2 and k4 groups share one picture (Redistribution draws it).
Group K_Group(NAD_EC2_Part* r, bool k2) {
    Group g{k2 ? &r->k2_mode : &r->k4_mode, k2 ? &r->k2 : &r->k4, k2 ? 40 : 50, k2 ? "2" : "4"};
    g.letter = "   k";
    g.x_format = g.value_format = "%5.2f";
    g.x_line = "   x";
    return g;
}

Group Lambda_Lim_Group(NAD_EC2_Part* r) {
    Group g{&r->lambda_lim_mode, &r->lambda_lim, 50, "lim"};
    g.letter = "   ┼";
    g.x_format = g.value_format = "%5.2f";
    g.x_line = "   x";
    g.picture = "NAD\\NAD_Func8.bmp";
    g.picture_y1 = -10;
    g.picture_y2 = 5;
    return g;
}

Group V_Min_Group(int* mode, double* value, const char* sub, const char* picture) {
    Group g{mode, value, 41, sub};
    g.function = "= Funkt. von x";
    g.function_x = 99;
    g.x_x = 121;
    g.x_format = "%6.4f";
    g.x_tail = "/└";
    g.picture = picture;
    g.picture_y1 = -10;
    g.picture_y2 = 10;
    return g;
}

Group Nu_Group(int* mode, double* value, const char* sub, const char* picture, bool locked,
               bool tail, int y1, int y2) {
    Group g{mode, value, 50, sub};
    g.picture = picture;
    g.picture_y1 = y1;
    g.picture_y2 = y2;
    g.locked = locked;
    if (tail) {
        g.value_x = 121;
        g.value_tail = true;
    }
    return g;
}

// The minimum reinforcement groups (9.2.1.1, 9.2.2, 9.5.2, 9.6.2).
Group Min_Group(int* mode, double* value, int h, const char* letter, const char* sub,
                const char* x_format, const char* value_format, const char* picture, int y1, int y2,
                int na_de) {
    Group g{mode, value, h, sub};
    g.letter = letter;
    g.function = "= Funkt. von x";
    g.function_x = 99;
    g.x_format = x_format;
    g.value_format = value_format;
    g.picture = picture;
    g.picture_y1 = y1;
    g.picture_y2 = y2;
    g.na_de = na_de;
    return g;
}

Group As_Min_Column_Group(int* mode, double* value, bool picture) {
    return Min_Group(mode, value, 60, "   A     ", "s,min", "%5.3f", "%5.2f",
                     picture ? "NAD\\NAD_Func3a.bmp" : nullptr, -10, 40, 0);
}

// --- Blocks shared by EN 1992-1-1 and EN 1992-2 -------------------------------

// 2.4.2.4: the partial factors of the design situations; the buildings'
// block has the serviceability row (2). Returns the advance.
int Partial_Factors(int a, int b, double* gamma_c, double* gamma_s, const char* table,
                    NAD_EC2_Part* r, bool sls) {
    Row(a, b, 23, "2.4.2.4", nullptr, nullptr, {"Teilsicherheitsbeiwerte für", table});
    const int y1 = b + 23;
    Row(a, y1, 24, "(1)", nullptr, nullptr,
        {"im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"});
    Text(a, 97, y1, "└", kSymbolFont);
    Text(a, 105, y1 + 2, "c", kSmallFont);
    Text(a, 156, y1, "└", kSymbolFont);
    Text(a, 164, y1 + 2, "s", kSmallFont);
    View_Area_Add_Line(a, 67, y1 + 7, 186, y1 + 7, g_line_colour);
    static const char* const kSituations[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                               "außergewöhnlich"};
    int                      y = b + 47;
    for (int i = 0; i < (Rule(1) ? 4 : 1); ++i) {
        Row(a, y, 18, nullptr, nullptr, nullptr, {kSituations[i]});
        Factor(a, 76, y, &gamma_c[i]);
        Factor(a, 136, y, &gamma_s[i]);
        y += 18;
    }
    Empty_Row(a, y, 7);
    y += 7;
    if (!sls) return y - b;
    Row(a, y, 24, "(2)", nullptr, nullptr, {"im Grenzzustand der", "Gebrauchstauglichkeit"});
    Factor(a, 76, y, &r->gamma_c_sls);
    Factor(a, 136, y, &r->gamma_s_sls);
    Empty_Row(a, y + 18, 7);
    return y + 25 - b;
}

// 3.1.6: alpha_cc (rule 2) and alpha_ct (rule 3) with their paragraphs.
int Strength_Factors(int a, int b, double* cc, double* ct, const char* p1, const char* p2) {
    int y = Row(a, b, 23, "3.1.6", nullptr, nullptr,
                {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (Rule(2)) {
        Row(a, y, 34, p1, "Ó", "   cc", {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
        Value(a, 136, y, cc);
        y += 34;
    }
    if (Rule(3)) {
        Row(a, y, 50, p2, "Ó", "   ct", {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});
        Value(a, 136, y, ct);
        y += 50;
    }
    return y - b;
}

// "/└c" behind a C_Rd,c field at (121, y).
void Per_Gamma_C(int a, int y) {
    Text(a, 171, y, "/└", kSymbolFont);
    Text(a, 186, y + 2, "c", kSmallFont);
}

// 6.2.2(1): C_Rd,c, v_min and k1 from b + 23. Returns the end.
int Shear_Without_Links(int a, int b, const char* paragraph, double* c_rd_c, const Group& v_min,
                        double* k1, const NAD_EC2_Part* r) {
    Row(a, b + 23, 23, paragraph, "C", "   Rd,c",
        {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    Value(a, 121, b + 23, c_rd_c);
    Per_Gamma_C(a, b + 23);
    Choice_Group(a, b + 46, v_min, r, nullptr);
    Row(a, b + 87, 24, nullptr, "k", "   1");
    Value(a, 136, b + 87, k1);
    return b + 111;
}

// 6.2.3: the strut angles, alpha_cw and nu1 (advance 215).
void Shear_With_Links(int a, int b, const char* p3, double* cot_min, double* cot_max,
                      double* alpha_cw, const Group& nu1, const NAD_EC2_Part* r) {
    Row(a, b, 23, "6.2.3", nullptr, nullptr,
        {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Row(a, b + 23, 20, "(2)", nullptr, nullptr);
    Text(a, 206, b + 18, "Grenzen für die Druckstrebenneigung", kSmallFont);
    Row(a, b + 43, 21, nullptr, nullptr, nullptr, {"untere Grenze"});
    Text(a, 63, b + 43, "min  cot ░", kSymbolFont);
    Value(a, 142, b + 43, cot_min);
    Row(a, b + 64, 30, nullptr, nullptr, nullptr, {"obere Grenze"});
    Text(a, 63, b + 64, "max cot ░", kSymbolFont);
    Value(a, 142, b + 64, cot_max);
    Row(a, b + 94, 25, p3, nullptr, nullptr,
        {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"});
    Row(a, b + 119, 25, nullptr, "Ó", "   cw",
        {"Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
    Value(a, 136, b + 119, alpha_cw);
    Row(a, b + 139, 21, nullptr, nullptr, nullptr);
    Text(a, 206, b + 139, "Festigkeitsabminderungsbeiwert für", kSmallFont);
    Text(a, 206, b + 150, "unter Querkraft gerissenem Beton", kSmallFont);
    Choice_Group(a, b + 165, nu1, r, nullptr);
}

// 6.8.7 (advance 66).
void Fatigue_Concrete(int a, int b, const char* paragraph, double* k1) {
    Row(a, b, 36, "6.8.7", nullptr, nullptr,
        {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
    Row(a, b + 36, 30, paragraph, "k", "   1",
        {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    Value(a, 136, b + 36, k1);
}

// 9.5.2 (advance 88).
void Column_Reinforcement(int a, int b, int* mode, double* value, double* floor, bool picture,
                          const NAD_EC2_Part* r) {
    Row(a, b + 5, 23, "9.5.2", nullptr, nullptr, {"Mindestbewehrung für Stützen [cm²]"});
    const int y = b + 28;
    Choice_Group(a, y, As_Min_Column_Group(mode, value, picture), r, "(2)");
    Text(a, 10, y, "(2)", kSymbolFont);
    Text(a, 55, y + 38, "   min A", kSymbolFont);
    Text(a, 99, y + 40, "s,min", kSmallFont);
    Value(a, 136, y + 38, floor, "%5.3f");
    Text(a, 188, y + 38, "A", kSymbolFont);
    Text(a, 196, y + 40, "c", kSmallFont);
}

// --- EN 1992-1-1 ---------------------------------------------------------------

int Covers(int a, int b, NAD_EC2_Part* r, bool editable) {
    Row(a, b, 24, "4.4.1.2", nullptr, nullptr, {"Mindestbetondeckung"});
    const int y5 = b + 24;
    Row(a, y5, 24, "(5)", nullptr, nullptr,
        {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]"});
    Text(a, 59, y5, "Exp.", kSymbolFont);
    Text(a, 94, y5, "C", kSymbolFont);
    Text(a, 102, y5 + 2, "min,dur", kSmallFont);
    Text(a, 150, y5, "úc", kSymbolFont);
    Text(a, 165, y5 + 2, "dur,└", kSmallFont);
    View_Area_Add_Line(a, 59, y5 + 7, 197, y5 + 7, g_line_colour);
    if (!editable) {
        Text(a, 206, b + 40, "für die Anforderungsklasse S4", kSmallFont);
        Text(a, 206, b + 51, "(vgl. Tabelle 4.4N)", kSmallFont);
    }
    for (int i = 0; i < 12; ++i) {
        const int y = b + 48 + 18 * i;
        Row(a, y, 18, nullptr, nullptr, nullptr);
        View_Area_Add_Text(a, 59, y, r->exposure_class[i], 0, BLACK_CI, 0);
        Value(a, 94, y, &r->c_min_dur[i]);
        Value(a, 150, y, &r->delta_c_dur_gamma[i]);
    }
    Text(a, 10, b + 78, "(6)", kSymbolFont);
    Text(a, 206, b + 73, "Mindestbetondeckung: additives", kSmallFont);
    Text(a, 206, b + 84, "Sicherheitselement [cm]", kSmallFont);
    Empty_Row(a, b + 264, 7);
    Row(a, b + 271, 30, "(7)", "úc", "     dur,st",
        {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
    Value(a, 136, b + 271, &r->delta_c_dur_st);
    Row(a, b + 301, 30, "(8)", "úc", "     dur,add",
        {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
    Value(a, 136, b + 301, &r->delta_c_dur_add);
    Row(a, b + 331, 24, "4.4.1.3", nullptr, nullptr, {"Vorhaltemaß"});
    Row(a, b + 355, 30, "(1)P", "úc", "     dev", {"Vorhaltemaß für die", "Betondeckung [cm]"});
    Value(a, 136, b + 355, &r->delta_c_dev);
    return 385;
}

int Redistribution(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 24, "5.5", nullptr, nullptr,
        {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    Row(a, b + 24, 22, "(4)", "k", "   1",
        {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte"});
    Value(a, 136, b + 24, &r->k1);
    Row(a, b + 46, 22, nullptr, "k", "   3",
        {"zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"});
    Value(a, 136, b + 46, &r->k3);
    Row(a, b + 68, 22, nullptr, "k", "   5");
    Value(a, 136, b + 68, &r->k5);
    Row(a, b + 90, 24, nullptr, "k", "   6");
    Value(a, 136, b + 90, &r->k6);
    Choice_Group(a, b + 114, K_Group(r, true), r, nullptr);
    Choice_Group(a, b + 154, K_Group(r, false), r, nullptr);
    // Over both groups, after the k4 row's boxes.
    View_Area_Add_Picture(a, "NAD\\NAD_Func1.bmp", 206, b + 109, 382, b + 179, WHITE_CI);
    return 204;
}

int Slenderness(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "5.8.3.1", nullptr, nullptr,
        {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"});
    const int y = b + 23;
    if (r->variant != 0) {
        Row(a, y, 50, "(1)", nullptr, nullptr);
        Text(a, 55, y, "   ┼", kSymbolFont);
        Text(a, 75, y + 2, "lim", kSmallFont);
        Text(a, 97, y, "s. NA-DE", kSymbolFont);
    } else {
        Choice_Group(a, y, Lambda_Lim_Group(r), r, "(1)");
    }
    return 73;
}

int Shear(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "6.2.2", nullptr, nullptr,
        {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    int f = b + 23;
    if (Rule(30))
        f = Shear_Without_Links(
            a, b, "(1)", &r->c_rd_c,
            V_Min_Group(&r->v_min_mode, &r->v_min, "min", "NAD\\NAD_Func2a.bmp"), &r->k1_shear, r);
    Row(a, f, 23, "(6)", nullptr, nullptr, {"Festigkeitsabminderungsbeiwert", "für Querkraft"});
    Choice_Group(
        a, f + 23,
        Nu_Group(&r->nu_mode, &r->nu_shear, nullptr, "NAD\\NAD_Func2b.bmp", false, false, -16, 16),
        r, nullptr);
    return f - b + 73;
}

int Torsion(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "6.3.2(4)", nullptr, nullptr, {"Festigkeitsabminderungsbeiwert", "für Torsion"});
    Choice_Group(
        a, b + 23,
        Nu_Group(&r->nu_mode, &r->nu_torsion, nullptr, "NAD\\NAD_Func2b.bmp", true, false, -16, 16),
        r, nullptr);
    return 73;
}

int Light_Shear(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "11.6.1", nullptr, nullptr,
        {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    Row(a, b + 23, 23, "(1)", "C", "   lRd,c",
        {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
    Value(a, 121, b + 23, &r->c_lrd_c);
    Per_Gamma_C(a, b + 23);
    Choice_Group(a, b + 46,
                 V_Min_Group(&r->v_l_min_mode, &r->v_l_min, "l,min", "NAD\\NAD_Func2c.bmp"), r,
                 nullptr);
    Row(a, b + 87, 24, nullptr, "k", "   l1");
    Value(a, 136, b + 87, &r->k_l1);
    Row(a, b + 111, 23, "(2)", nullptr, nullptr,
        {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"});
    Choice_Group(
        a, b + 134,
        Nu_Group(&r->nu_l_mode, &r->nu_l_shear, "l", "NAD\\NAD_Func2d.bmp", false, true, -16, 16),
        r, nullptr);
    return 184;
}

int Light_Torsion(int a, int b, NAD_EC2_Part* r) {
    Row(a, b - 5, 23, nullptr, nullptr, nullptr, {"Festigkeitsabminderungsbeiwert"});
    Text(a, 206, b + 6, "bei Leichtbeton für Torsion", kSmallFont);
    Choice_Group(
        a, b + 23,
        Nu_Group(&r->nu_l_mode, &r->nu_l_torsion, "l", "NAD\\NAD_Func2d.bmp", true, true, -16, 16),
        r, nullptr);
    return 73;
}

int Plain_Concrete_Shear(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "12.6.3", nullptr, nullptr,
        {"Querkraftbemessung, Bauteile aus", "unbewehrtem Beton"});
    Row(a, b + 23, 30, "(2)", "k", "   p", {"Beiwert für die Bemessungs-", "spannung"});
    if (r->variant != 0)
        Text(a, 87, b + 23, "s. NA-DE", kSymbolFont);
    else
        Value(a, 121, b + 23, &r->k_p);
    return 53;
}

int Light_Shear_Links(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "11.6.2", nullptr, nullptr,
        {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Row(a, b + 23, 21, "(1)", nullptr, nullptr,
        {"Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"});
    Group g = Nu_Group(&r->nu1_l_mode, &r->nu1_l, "1l", "NAD\\NAD_Func7b.bmp", false, true, 0, 30);
    Choice_Group(a, b + 44, g, r, nullptr);
    return 94;
}

int Flanges(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "6.2.4", nullptr, nullptr,
        {"Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
    Row(a, b + 20, 21, "(4)", "cot ░", nullptr, {"Druckstrebenneigung für Zuggurte"});
    Text(a, 99, b + 22, "fz", kSmallFont);
    Value(a, 136, b + 20, &r->cot_theta_f_tension);
    Row(a, b + 41, 21, nullptr, "cot ░", nullptr, {"Druckstrebenneigung für Druckgurte"});
    Text(a, 99, b + 43, "fd", kSmallFont);
    Value(a, 136, b + 41, &r->cot_theta_f_compression);
    Row(a, b + 62, 30, "(6)", "k", nullptr,
        {"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
    Value(a, 136, b + 62, &r->k_flange);
    return 92;
}

int Joints(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 24, "6.2.5", nullptr, nullptr, {"Schubkraftübertragung in Fugen"});
    const int y = b + 24;
    NAD_EC2_Sheet_Row(a, y, 117, "(1)", nullptr, nullptr, kSymbolFont);
    Text(a, 206, y, "Rauhigkeitsbeiwerte c, ã und Ã", kSmallFont);
    Text(a, 206, y + 11, "in Abhängigkeit von der", kSmallFont);
    Text(a, 206, y + 22, "Oberflächenkategorie", kSmallFont);
    Text(a, 67, b + 42, "c", kSymbolFont);
    Text(a, 115, b + 42, "ã", kSymbolFont);
    Text(a, 163, b + 42, "Ã", kSymbolFont);
    View_Area_Add_Line(a, 62, b + 49, 197, b + 49, g_line_colour);
    for (int i = 0; i < 4; ++i) {
        const int yi = b + 64 + 18 * i;
        Value(a, 62, yi, &r->joint_c[i], "%4.2f");
        Value(a, 110, yi, &r->joint_mu[i], "%4.2f");
        Value(a, 158, yi, &r->joint_nu[i], "%4.2f");
        Text(a, 206, yi, r->joint_surface[i], kSmallFont);
    }
    return 141;
}

int Fatigue(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 25, "6.8.4", nullptr, nullptr,
        {"Nachweis gegen Ermüdung für", "Beton- und Spannstahl"});
    Row(a, b + 25, 30, "(1)", "└", "   F,fat", {"Sicherheitsbeiwert für die", "Einwirkungen"});
    Factor(a, 136, b + 25, &r->gamma_F_fat);
    if (!Rule(30)) return 55;
    Fatigue_Concrete(a, b + 55, "(1)", &r->k1_fatigue);
    return 121;
}

int Cracks(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 21, "7.3.4", nullptr, nullptr, {"Berechnung der Rissbreite"});
    Row(a, b + 21, 51, "(3)", "k", "   3",
        {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"});
    Value(a, 136, b + 21, &r->k3_crack);
    Text(a, 67, b + 42, "k", kSymbolFont);
    Text(a, 67, b + 44, "   4", kSmallFont);
    Value(a, 136, b + 42, &r->k4_crack, "%5.3f");
    return 72;
}

int Deflections(int a, int b, NAD_EC2_Part* r, bool editable) {
    Row(a, b, 24, "7.4.2", nullptr, nullptr,
        {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
    Row(a, b + 24, 95, "(2)", nullptr, nullptr,
        {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems"});
    if (!editable) Text(a, 301, b + 40, "(vgl. Tabelle 7.4N)", kSmallFont);
    static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                            "Kragträger"};
    for (int i = 0; i < 5; ++i) {
        const int y = b + 24 + 18 * i;
        Text(a, 67, y, "K", kSymbolFont);
        Text(a, 76, y + 2, kSystems[i], kSmallFont);
        Value(a, 141, y, &r->K_system[i]);
    }
    return 119;
}

int Bar_Spacing(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 21, "8.2", nullptr, nullptr, {"Stababstände von Betonstählen"});
    // The row ends where the block does (51), so that it stays clear of the
    // next block's rows.
    Row(a, b + 21, 30, "(2)", "k", "   1",
        {"Beiwert für den lichten Abstand zw.", "parallelen Einzelstählen od. Stahllagen"});
    Value(a, 136, b + 21, &r->k1_bar_spacing);
    return 51;
}

int Beam_Reinforcement(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "9.2.1.1", nullptr, nullptr, {"Mindestbewehrung für Balken [cm²]"});
    Group g = Min_Group(&r->as_min_beam_mode, &r->as_min_beam, 50, "   A     ", "s,min", "%5.2f",
                        "%5.2f", "NAD\\NAD_Func5.bmp", -18, 30, 2);
    g.sub_x = 76;
    Choice_Group(a, b + 23, g, r, "(1)");
    return 73;
}

int Beta_Block(int a, int b, const char* chapter, std::initializer_list<const char*> head,
               const char* sub, std::initializer_list<const char*> explanation, double* beta) {
    Row(a, b, 23, chapter, nullptr, nullptr, head);
    Row(a, b + 23, 30, "(1)", "╗", sub, explanation);
    Value(a, 136, b + 23, beta, "%5.3f");
    return 53;
}

int Shear_Reinforcement(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 20, "9.2.2", nullptr, nullptr, {"Querkraftbewehrung"});
    Row(a, b + 20, 20, "(5)", nullptr, nullptr,
        {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
    Choice_Group(a, b + 40,
                 Min_Group(&r->rho_w_min_mode, &r->rho_w_min, 50, "   ╦     ", "w,min", "%5.3f",
                           "%5.3f", "NAD\\NAD_Func6.bmp", -13, 27, 2),
                 r, nullptr);
    return 90;
}

int Wall_Reinforcement(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "9.6.2", nullptr, nullptr, {"Vertikale Mindestbewehrung", "für Wände [cm²]"});
    Choice_Group(a, b + 23,
                 Min_Group(&r->as_vmin_wall_mode, &r->as_vmin_wall, 30, "   A     ", "s,vmin",
                           "%5.3f", "%5.2f", "NAD\\NAD_Func3b.bmp", -10, 10, 1),
                 r, "(1)");
    return 53;
}

int Alpha_Pair(int a, int b, const char* chapter, const char* p1, const char* s1, double* v1,
               const char* p2, const char* s2, double* v2, const char* third) {
    Row(a, b, 23, chapter, nullptr, nullptr,
        {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    Row(a, b + 23, 34, p1, "Ó", s1,
        {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", third});
    Value(a, 136, b + 23, v1);
    Row(a, b + 57, 38, p2, "Ó", s2,
        {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", third});
    Value(a, 136, b + 57, v2);
    return 95;
}

int Imperfections(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 24, "5.2", nullptr, nullptr, {"Imperfektionen"});
    Row(a, b + 24, 23, "(5)", "░", "   0", {"Grundwert der Schiefstellung"});
    Text(a, 121, b + 24, "1/", kSymbolFont);
    // theta_0 = 1 / value: the value divides.
    Factor(a, 141, b + 24, &r->theta0_inv, "%5.0f");
    return 54;
}

int Stiffness(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 23, "5.8.6", nullptr, nullptr,
        {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
    Row(a, b + 23, 40, "(3)", "└", nullptr,
        {"Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"});
    Text(a, 67, b + 23, "   cE", kSmallFont);
    Factor(a, 136, b + 23, &r->gamma_cE);
    return 63;
}

int Buildings(int a, int b, NAD_EC2_Part* r, bool editable) {
    if (Rule(0))
        b += Partial_Factors(a, b, r->gamma_c, r->gamma_s, "Beton und Betonstahl", r, true);
    if (Rule(30) && (Rule(2) || Rule(3)))
        b += Strength_Factors(a, b, &r->alpha_cc, &r->alpha_ct, "(1)P", "(2)P");
    if (Rule(4))
        b += Alpha_Pair(a, b, "11.3.5", "(1)", "   lcc", &r->alpha_lcc, "(2)", "   lct",
                        &r->alpha_lct, "Leichtbeton");
    if (Rule(5))
        b += Alpha_Pair(a, b, "12.3.1", "(1)", "   cc,pl", &r->alpha_cc_pl, nullptr, "   ct,pl",
                        &r->alpha_ct_pl, "unbewehrtem Beton");
    if (Rule(6)) b += Covers(a, b, r, editable);
    if (Rule(32)) b += Imperfections(a, b, r);
    if (Rule(7)) b += Redistribution(a, b, r);
    if (Rule(8)) b += Slenderness(a, b, r);
    if (Rule(9)) b += Stiffness(a, b, r);
    if (Rule(10)) {
        b += Shear(a, b, r);
        if (Rule(11)) b += Torsion(a, b, r);
        if (Rule(14)) b += Light_Shear(a, b, r);
        if (Rule(12)) b += Light_Torsion(a, b, r);
        if (Rule(13)) b += Plain_Concrete_Shear(a, b, r);
        if (Rule(30)) {
            Shear_With_Links(
                a, b, "(3)", &r->cot_theta_min, &r->cot_theta_max, &r->alpha_cw,
                Nu_Group(&r->nu1_mode, &r->nu1, "1", "NAD\\NAD_Func7a.bmp", false, false, 0, 30),
                r);
            b += 215;
        }
        if (Rule(14)) b += Light_Shear_Links(a, b, r);
        if (Rule(15)) b += Flanges(a, b, r);
        if (Rule(16)) b += Joints(a, b, r);
    }
    if (Rule(17)) b += Fatigue(a, b, r);
    if (Rule(18)) b += Cracks(a, b, r);
    if (Rule(19)) b += Deflections(a, b, r, editable);
    if (Rule(20)) b += Bar_Spacing(a, b, r);
    if (Rule(21)) b += Beam_Reinforcement(a, b, r);
    if (Rule(22))
        b += Beta_Block(a, b, "9.2.1.2", {"Mindeststützmomente", "an gelenkigen Endauflagern"},
                        "   1", {"Anteil des größten Feldmoments", "am Stützmoment"}, &r->beta1);
    if (Rule(23))
        b += Beta_Block(a, b, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"},
                        "   2", {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"},
                        &r->beta2);
    if (Rule(24)) b += Shear_Reinforcement(a, b, r);
    if (Rule(25) && Rule(30)) {
        Column_Reinforcement(a, b, &r->as_min_column_mode, &r->as_min_column,
                             &r->as_min_column_floor, true, r);
        b += 88;
    }
    if (Rule(26)) b += Wall_Reinforcement(a, b, r);
    return b;
}

// --- EN 1992-1-2 ----------------------------------------------------------------

int Fire(int a, int b, NAD_EC2_Part* r) {
    Row(a, b, 21, "2.3", nullptr, nullptr, {"Bemessungswerte der", "Materialeigenschaften"});
    Row(a, b + 21, 30, "(2)", nullptr, nullptr, {"Materialsicherheitsbeiwert"});
    Text(a, 55, b + 21, "   └     ", kSymbolFont);
    Text(a, 75, b + 23, "M,fi", kSmallFont);
    NAD_Sheet_Number(a, 136, b + 21, &r->gamma_M_fi, "%5.2f", &g_locked, NAD_Positive());
    b += 51;

    Row(a, b, 21, "3.2.3", nullptr, nullptr, {"Betonstahl"});
    Row(a, b + 21, 30, "(5)", nullptr, nullptr, {"Betonstahl-Klasse"});
    Text(a, 67, b + 21, "Klasse", kSymbolFont);
    View_Area_Add_Radio(a, 132, b + 21, "N", kSymbolFont, BLACK_CI, 0, &r->steel_class_fire,
                        &g_edit);
    View_Area_Add_Radio(a, 182, b + 21, "X", kSymbolFont, BLACK_CI, 1, &r->steel_class_fire,
                        &g_edit);
    b += 51;

    Row(a, b, 23, "3.3.3", nullptr, nullptr, {"thermische Leitfähigkeit des Betons"});
    const int y = b + 23;
    Row(a, y, 50, "(1)", nullptr, nullptr);
    View_Area_Add_Radio(a, 55, y, "    ", kSymbolFont, BLACK_CI, 1, &r->lambda_c_mode, &g_edit);
    View_Area_Add_Radio(a, 55, y + 18, "    ", kSymbolFont, BLACK_CI, 2, &r->lambda_c_mode,
                        &g_edit);
    Text(a, 55, y, "   ┼     ", kSymbolFont);
    Text(a, 75, y + 2, "c", kSmallFont);
    if (r->lambda_c_mode == 1) {
        Text(a, 87, y, "=  Grenzwert", kSymbolFont);
        Text(a, 55, y + 18, "   x    ", kSymbolFont);
        Text(a, 82, y + 18, "(Funktion wird ignoriert)", kSmallFont);
    } else {
        Text(a, 99, y, "= Funkt. von x", kSymbolFont);
        Text(a, 55, y + 18, "   mit x =", kSymbolFont);
        Value(a, 136, y + 18, &r->lambda_c_x, "%5.3f");
    }
    View_Area_Add_Picture(a, "NAD\\NAD_Func4.bmp", 206, b - 5, 382, b + 50, WHITE_CI);
    b += 73;

    Row(a, b, 21, "6.1", nullptr, nullptr, {"Hochfester Beton"});
    Row(a, b + 21, 30, "(5)", nullptr, nullptr, {"Beton-Klasse für hochfesten Beton"});
    Text(a, 62, b + 21, "Klasse", kSymbolFont);
    static const char* const kClass[3] = {"1", "2", "3"};
    for (int c = 0; c < 3; ++c)
        View_Area_Add_Radio(a, 127 + 30 * c, b + 21, kClass[c], kSymbolFont, BLACK_CI, c + 1,
                            &r->hsc_class, &g_edit);
    b += 51;

    int* german_lock = r->variant != 0 ? &g_locked : &g_edit;
    if (Rule(28)) {
        Row(a, b, 21, "6.4.2.1", nullptr, nullptr, {"Stützen und Wände"});
        Row(a, b + 21, 30, "(3)", nullptr, nullptr,
            {"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"});
        Text(a, 55, b + 21, "   k     ", kSymbolFont);
        Text(a, 85, b + 23, "", kSmallFont);
        Value(a, 136, b + 21, &r->k_hsc, "%5.3f", german_lock);
        b += 51;
    }
    if (Rule(29)) {
        Row(a, b, 21, "6.4.2.2", nullptr, nullptr, {"Balken und Platten"});
        Row(a, b + 21, 30, "(2)", nullptr, nullptr,
            {"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"});
        Text(a, 55, b + 21, "   k     ", kSymbolFont);
        Text(a, 75, b + 23, "m", kSmallFont);
        Value(a, 136, b + 21, &r->k_m, "%5.3f", german_lock);
        b += 51;
    }
    return b;
}

// --- EN 1992-2 --------------------------------------------------------------------

void Bridges(int a, int b, NAD_EC2_Part* r) {
    if (Rule(0)) {
        b += Partial_Factors(a, b, r->gamma_c_bridge, r->gamma_s_bridge,
                             "Beton und Betonstahl nach Tab. 2.1DE", r, false);
        Row(a, b, 23, "5.10.9", nullptr, nullptr,
            {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
        const int y1 = b + 23;
        Row(a, y1, 24, "(1)P", nullptr, nullptr);
        Text(a, 206, y1 - 5, "und der Ermüdung", kSmallFont);
        Text(a, 97, y1, "r", kSymbolFont);
        Text(a, 105, y1 + 2, "sup", kSmallFont);
        Text(a, 156, y1, "r", kSymbolFont);
        Text(a, 164, y1 + 2, "inf", kSmallFont);
        View_Area_Add_Line(a, 67, y1 + 7, 186, y1 + 7, g_line_colour);
        static const char* const kKinds[2] = {"sofortiger oder ohne Verbund",
                                              "Nachträglicher Verbund"};
        int                      y = b + 47;
        for (int i = 0; i < (Rule(1) ? 2 : 1); ++i) {
            Row(a, y, 18, nullptr, nullptr, nullptr, {kKinds[i]});
            Value(a, 76, y, &r->r_sup[i]);
            Value(a, 136, y, &r->r_inf[i]);
            y += 18;
        }
        Empty_Row(a, y, 7);
        b = y + 7;
    }
    if (Rule(2) || Rule(3))
        b += Strength_Factors(a, b, &r->alpha_cc_bridge, &r->alpha_ct_bridge, "(101)P", "(102)P");
    if (Rule(10)) {
        Row(a, b, 23, "6.2.2", nullptr, nullptr,
            {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        Shear_Without_Links(
            a, b, "(101)", &r->c_rd_c_bridge,
            V_Min_Group(&r->v_min_bridge_mode, &r->v_min_bridge, "min", "NAD\\NAD_Func2a.bmp"),
            &r->k1_shear_bridge, r);
        Shear_With_Links(
            a, b + 111, "(103)", &r->cot_theta_min_bridge, &r->cot_theta_max_bridge,
            &r->alpha_cw_bridge,
            Nu_Group(&r->nu1_bridge_mode, &r->nu1_bridge, "1", nullptr, false, false, 0, 0), r);
        b += 326;
    }
    if (Rule(17)) {
        Fatigue_Concrete(a, b, "(101)", &r->k1_fatigue_bridge);
        b += 66;
    }
    if (Rule(2)) {
        Row(a, b, 23, "7.2", nullptr, nullptr);
        Text(a, 206, b - 5, "Begrenzung der Spannungen", kSmallFont);
        struct Stress {
            const char* paragraph;
            const char* sub;
            const char* line1;
            const char* line2;
        };
        static const Stress kStress[5] = {
            {"(102)", "   1", "Faktor für zulässige", "Betondruckspannung"},
            {"(3)", "   2", "Faktor für Betondruckspannung", "(lineares Kriechen)"},
            {"(5)", "   3", "Faktor für Stahlspannung", nullptr},
            {"(5)", "   4", "Faktor für Stahlspannung", "(infolge indirekter Einwirkung)"},
            {"(5)", "   5", "Faktor für Spannstahlspannung", nullptr}};
        for (int i = 0; i < 5; ++i) {
            const int    y = b + 23 + 23 * i;
            const Stress s = kStress[i];
            if (s.line2)
                Row(a, y, 34, s.paragraph, "k", s.sub, {s.line1, s.line2});
            else
                Row(a, y, 34, s.paragraph, "k", s.sub, {s.line1});
            Value(a, 136, y, &r->k_stress[i]);
        }
        b += 149;
    }
    if (Rule(25))
        Column_Reinforcement(a, b, &r->as_min_column_bridge_mode, &r->as_min_column_bridge,
                             &r->as_min_column_floor_bridge, true, r);
}

// The title bar of a section and its check box.
void Title(int a, int y, const char* text, int* open) {
    View_Area_Add_Box(a, 4, y - 13, 382, y + 6, g_title_colour);
    View_Area_Add_Check(a, 26, y, text, kHeadFont, BLACK_CI, open, &g_always);
}

// The column heads below a title bar at y.
void Heads(int a, int y) {
    NAD_EC2_Sheet_Row(a, y + 19, 11, nullptr, nullptr, nullptr, kHeadFont);
    NAD_EC2_Sheet_Row(a, y + 30, 30, "Kapitel", "Parameter", "Erläuterung", kHeadFont);
    View_Area_Add_Line(a, 4, y + 36, 382, y + 36, BLACK_CI);
}

} // namespace

int NAD_EC2_Sheet_Row(int area, int y, int h, const char* chapter, const char* symbol,
                      const char* explanation, int font) {
    return NAD_Sheet_Row(area, y, h, chapter, symbol, explanation, font, g_row_colour);
}

int NAD_EC2_Sheet(int area, NAD_EC2_Part* r, int editable) {
    if (!r || !View_Area_Slot(area)) return -1;
    if (g_row_colour < 0) {
        g_row_colour = Nearest_RGB_Color(234, 255, 251);
        g_title_colour = Nearest_RGB_Color(205, 254, 244);
        g_line_colour = Nearest_RGB_Color(130, 130, 130);
    }
    g_edit = editable ? 1 : 0;
    g_locked = 0;
    NAD_EC2_Row_Selection();
    View_Area_Clear(area);

    Title(area, 20, "EN 1992-1-1 (Eurocode 2, Hochbau)", &g_buildings_open);
    int b = 20;
    if (g_buildings_open) {
        Heads(area, 20);
        b = Buildings(area, 80, r, editable != 0);
    }
    int d = b;
    if (Rule(27)) {
        Title(area, b + 30, "EN 1992-1-2 (Eurocode 2, Brandfall)", &g_fire_open);
        if (g_fire_open) {
            Heads(area, b + 30);
            Fire(area, b + 90, r);
            d = b + 316 + 51 * Rule(28) + 51 * Rule(29);
        } else {
            d = b + 30;
        }
    }
    if (Rule(31)) {
        Title(area, d + 30, "EN 1992-2 (Eurocode 2, Betonbrücken)", &g_bridges_open);
        if (g_bridges_open) {
            Heads(area, d + 30);
            Bridges(area, d + 90, r);
        }
    }
    if (r->variant != 0) r->k_hsc = r->k_m = 1.0;
    View_Area_Layout(area);
    return 0;
}

int NAD_EC2_Section_Open(int section) {
    switch (section) {
    case 0: return g_buildings_open;
    case 1: return g_fire_open;
    case 2: return g_bridges_open;
    default: return 0;
    }
}

void NAD_EC2_Sheet_Reset() {
    g_buildings_open = 1;
    g_fire_open = 0;
    g_bridges_open = 1;
    g_always = 1;
}
