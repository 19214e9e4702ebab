#include "nad/nad_ec2_print.h"

#include <cstring>

#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "nad/nad_citation.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_rules.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_set.h"
#include "printout/paragraph.h"

namespace {

// Design-code types of the cited codes.
constexpr unsigned kEN1992_1_1 = 4;
constexpr unsigned kEN1992_1_2 = 10;
constexpr unsigned kEN1992_2 = 21;

bool Rule(int k) {
    return NAD_EC2_Rule(k) != 0;
}

int P(FILE* f, const char* text) {
    return Fprintf_If_File(f, "%s", text);
}

// The title block of the EN 1992-1-2 and EN 1992-2 tables: the citation
// without the set's name.
void Head_Block(FILE* f, unsigned type) {
    if (ZOZ_Para_Is_Open()) ZOZ_Para_End(f);
    P(f, "#SHOWTABLE\n0 0 1\n");
    Fprintf_If_File(f, " %s\n", Code_Citation_Label(type, 0, 0));
    P(f, "0 0 -1 -1\n#END_OF_TEXT\n");
}

// The head of the value block of the EN 1992-1-2 and EN 1992-2 tables: as
// the other annex tables', with the margins reset in between.
void Value_Head_With_Margins(FILE* f) {
    ZOZ_setYPositionCM(f, 1, -0.5f);
    ZOZ_setMarginsCM(f, 1, 0.0f, 0.0f);
    P(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    P(f, " Kapitel      Wert                          Bedeutung\n");
}

// 2.4.2.4(1): the partial factors of the design situations (the first, or
// with rule 1 all four).
void Situation_Rows(FILE* f, const double* gamma_c, const double* gamma_s) {
    P(f, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und "
         "Betonstahl\n");
    static const char* const kSituations[4] = {
        "ständige und vorübergehende Bemessungssituation", "Bemessungssituation für Ermüdung",
        "Bemessungssituation für Erdbeben", "außergewöhnliche Bemessungssituation"};
    for (int i = 0; i < (Rule(1) ? 4 : 1); ++i)
        Fprintf_If_File(f, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s\n",
                        gamma_c[i], gamma_s[i], kSituations[i]);
}

// The nu rows: the value alone (choice 1) or the factor of (1 - f_ck/250).
void Nu_Row(FILE* f, const char* lead, int mode, double value, const char* meaning) {
    if (mode == 1)
        Fprintf_If_File(f, "%s = %-5.3lf                    %s", lead, value, meaning);
    else
        Fprintf_If_File(f, "%s = %-5.3lf(1 - f╬\\ck╬r/250)       %s", lead, value, meaning);
}

// 6.2.2(1) / (101): C_Rd,c, v_min and k1.
void Shear_Rows(FILE* f, const char* lead, double c_rd_c, int v_min_mode, double v_min, double k1) {
    Fprintf_If_File(f,
                    "%s C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des "
                    "Querkraftwiderstandes\n",
                    lead, c_rd_c);
    if (v_min_mode == 1)
        Fprintf_If_File(f, "              Ã╬\\min╬r = %-5.3lf                  \n", v_min);
    else
        Fprintf_If_File(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n",
                        v_min);
    Fprintf_If_File(f, "              k╬\\1╬r = %-5.2lf                    \n", k1);
}

// 6.2.3(2) and (3) / (103): the strut angles, alpha_cw and nu1.
void Strut_Rows(FILE* f, const char* p3, double cot_min, double cot_max, double alpha_cw,
                int nu1_mode, double nu1) {
    Fprintf_If_File(f,
                    " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der "
                    "Druckstrebenneigung\n",
                    cot_min);
    Fprintf_If_File(f,
                    "              max cot ░ = %-5.2lf             obere Grenze der "
                    "Druckstrebenneigung\n",
                    cot_max);
    Fprintf_If_File(f,
                    " %-12s Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung "
                    "des Spannungszustands im Druckgurt\n",
                    p3, alpha_cw);
    Nu_Row(f, "              Ã╬\\1╬r", nu1_mode, nu1,
           "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
}

void Fatigue_Concrete_Row(FILE* f, const char* lead, double k1) {
    Fprintf_If_File(f,
                    "%s k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung "
                    "der Bemessungsfestigkeit des\n",
                    lead, k1);
    P(f, "                                                      Betons\n");
}

// 9.5.2(2): the value or the factor of N_Ed/f_yd, and the lower limit when
// it is given.
void Column_Row(FILE* f, int mode, double value, double floor) {
    if (mode == 1)
        Fprintf_If_File(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", value);
    else
        Fprintf_If_File(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", value);
    if (floor > 0.0001) Fprintf_If_File(f, "\n                     ‗ %-5.3lf A╬\\c╬r     ", floor);
    P(f, "        Mindestbewehrung für Stützen [cm²]\n");
}

void Covers(FILE* f, const NAD_EC2_Part* r) {
    P(f, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in "
         "Abhängigkeit von der\n");
    for (int i = 0; i < 12; ++i) {
        const char* lead = i == 1 ? " 4.4.1.2(6)   " : "              ";
        const char* meaning = i == 0   ? "Expositionsklasse C╬\\min,dur╬r [cm]"
                              : i == 1 ? "Mindestbetondeckung: additives Sicherheitselement "
                                         "úc╬\\dur,└╬r [cm]"
                                       : "";
        Fprintf_If_File(f, "%s%5s      %-5.2lf     %-5.2lf    %s\n", lead, r->exposure_class[i],
                        r->c_min_dur[i], r->delta_c_dur_gamma[i], meaning);
    }
    Fprintf_If_File(f,
                    " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: "
                    "Verwendung von rostfreiem Stahl [cm]\n",
                    r->delta_c_dur_st);
    Fprintf_If_File(f,
                    " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: "
                    "Beton mit zusätzlichem Schutz [cm]\n",
                    r->delta_c_dur_add);
    Fprintf_If_File(f,
                    " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die "
                    "Betondeckung [cm]\n",
                    r->delta_c_dev);
}

void Redistribution(FILE* f, const NAD_EC2_Part* r) {
    Fprintf_If_File(f,
                    " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte "
                    "zur Ermittlung des erlaubten\n",
                    r->k1);
    const auto k_formula = [f](const char* index, int mode, double value) {
        if (mode == 1)
            Fprintf_If_File(f, "              k╬\\%s╬r = %-5.2lf                    ", index,
                            value);
        else
            Fprintf_If_File(f, "              k╬\\%s╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", index,
                            value);
    };
    k_formula("2", r->k2_mode, r->k2);
    P(f, "            Umlagerungsverhältnisses\n");
    Fprintf_If_File(f, "              k╬\\3╬r = %-5.2lf                                \n", r->k3);
    k_formula("4", r->k4_mode, r->k4);
    P(f, "            \n");
    Fprintf_If_File(f, "              k╬\\5╬r = %-5.2lf                                \n", r->k5);
    Fprintf_If_File(f, "              k╬\\6╬r = %-5.2lf                                \n", r->k6);
}

void Light_Concrete(FILE* f, const NAD_EC2_Part* r) {
    const auto eta_row = [f](const char* lead, int mode, double value, const char* meaning) {
        if (mode == 1)
            Fprintf_If_File(f, "%s = %-5.3lf ┴╬\\1╬r                 %s", lead, value, meaning);
        else
            Fprintf_If_File(f, "%s = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  %s", lead, value, meaning);
    };
    if (Rule(14)) {
        Fprintf_If_File(f,
                        " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: "
                        "Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                        r->c_lrd_c);
        if (r->v_l_min_mode == 1)
            Fprintf_If_File(f, "              Ã╬\\l,min╬r = %-5.3lf                ", r->v_l_min);
        else
            Fprintf_If_File(f, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ",
                            r->v_l_min);
        P(f, "             \n");
        Fprintf_If_File(f, "              k╬\\l1╬r = %4.2lf                                 \n",
                        r->k_l1);
        eta_row(" 11.6.1(2)    Ã╬\\l╬r", r->nu_l_mode, r->nu_l_shear,
                "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    if (Rule(12))
        eta_row("              Ã╬\\l╬r", r->nu_l_mode, r->nu_l_torsion,
                "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
    if (Rule(14)) {
        if (r->nu1_l_mode == 1)
            Fprintf_If_File(f, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ",
                            r->nu1_l);
        else
            Fprintf_If_File(f, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ",
                            r->nu1_l);
        P(f, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        P(f, "                                                         Querkrafttragfähigkeit\n");
    }
}

// A minimum-reinforcement row: the value (choice 1), "s. NA-DE" for the
// German variant, else the formula.
void Minimum_Row(FILE* f, int mode, int variant, const char* value_text, const char* na_de_text,
                 const char* formula_text, double value) {
    if (mode == 1)
        Fprintf_If_File(f, value_text, value);
    else if (variant != 0)
        P(f, na_de_text);
    else
        Fprintf_If_File(f, formula_text, value);
}

} // namespace

void NAD_Print_EN1992_1_1(FILE* f) {
    const NAD_EC2_Part* r = NAD_Get_EC2();
    if (!f || !r) return;
    NAD_EC2_Row_Selection();
    NAD_Print_Table_Begin(f, kEN1992_1_1);
    if (Rule(0) && Rule(30)) {
        Situation_Rows(f, r->gamma_c, r->gamma_s);
        Fprintf_If_File(f,
                        " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand "
                        "der Gebrauchstauglichkeit\n",
                        r->gamma_c_sls, r->gamma_s_sls);
    }
    if (Rule(2) && Rule(30))
        Fprintf_If_File(f,
                        " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert "
                        "für die Betondruckfestigkeit\n",
                        r->alpha_cc);
    if (Rule(3) && Rule(30))
        Fprintf_If_File(f,
                        " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert "
                        "für die Betonzugfestigkeit\n",
                        r->alpha_ct);
    if (Rule(6)) Covers(f, r);
    if (Rule(32))
        Fprintf_If_File(f,
                        " 5.2(5)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: "
                        "Grundwert der Schiefstellung\n",
                        r->theta0_inv);
    if (Rule(7)) Redistribution(f, r);
    if (Rule(8)) {
        if (r->lambda_lim_mode == 1)
            Fprintf_If_File(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ",
                            r->lambda_lim);
        else if (r->variant != 0)
            P(f, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ");
        else
            Fprintf_If_File(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ",
                            r->lambda_lim);
        P(f, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    if (Rule(9)) {
        Fprintf_If_File(f,
                        " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert "
                        "für den E-Modul beim Nachweis\n",
                        r->gamma_cE);
        P(f, "                                            der Knicksicherheit (Th. II. O. im Zust. "
             "2)\n");
    }
    if (Rule(10) && Rule(30))
        Shear_Rows(f, " 6.2.2(1)    ", r->c_rd_c, r->v_min_mode, r->v_min, r->k1_shear);
    if (Rule(10))
        Nu_Row(f, " 6.2.2(6)     Ã╬\\V╬r", r->nu_mode, r->nu_shear,
               "Festigkeitsabminderungsbeiwert für Querkraft\n");
    if (Rule(11))
        Nu_Row(f, " 6.3.2(4)     Ã╬\\T╬r", r->nu_mode, r->nu_torsion,
               "Festigkeitsabminderungsbeiwert für Torsion\n");
    if (Rule(10) && Rule(30))
        Strut_Rows(f, "6.2.3(3)", r->cot_theta_min, r->cot_theta_max, r->alpha_cw, r->nu1_mode,
                   r->nu1);
    if (Rule(10) && Rule(15)) {
        Fprintf_If_File(f,
                        " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: "
                        "Druckstrebenneigung für Zuggurte\n",
                        r->cot_theta_f_tension);
        Fprintf_If_File(f,
                        "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: "
                        "Druckstrebenneigung für Druckgurte\n",
                        r->cot_theta_f_compression);
        Fprintf_If_File(f,
                        " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für "
                        "die aufnehmbare Zugspannung ohne\n",
                        r->k_flange);
        P(f, "                                                        Anschlussbewehrung\n");
    }
    if (Rule(10) && Rule(16))
        for (int i = 0; i < 4; ++i)
            Fprintf_If_File(f,
                            i == 0 ? " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: "
                                     "Rauhigkeitsbeiwerte für %se Fugen\n"
                                   : "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         "
                                     "%se Fugen\n",
                            r->joint_c[i], r->joint_mu[i], r->joint_nu[i], r->joint_surface[i]);
    if (Rule(17)) {
        Fprintf_If_File(f,
                        " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: "
                        "Sicherheitsbeiwert für die Einwirkungen\n",
                        r->gamma_F_fat);
        if (Rule(30)) Fatigue_Concrete_Row(f, " 6.8.7(1)    ", r->k1_fatigue);
    }
    if (Rule(18)) {
        Fprintf_If_File(f,
                        " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur "
                        "Ermittlung des maximalen Rissabstands bei\n",
                        r->k3_crack);
        P(f, "                                                   abgeschlossenem Rissbild\n");
        Fprintf_If_File(f,
                        "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur "
                        "Ermittlung des maximalen Rissabstands bei\n",
                        r->k4_crack);
        P(f, "                                                   abgeschlossenem Rissbild\n");
    }
    if (Rule(19)) {
        static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                                "Kragträger"};
        Fprintf_If_File(f,
                        " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne "
                        "direkte Berechnung (Biegeschlankheit):\n",
                        kSystems[0], r->K_system[0]);
        Fprintf_If_File(f,
                        "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur "
                        "Berücksichtigung des statischen Systems\n",
                        kSystems[1], r->K_system[1]);
        for (int i = 2; i < 5; ++i)
            Fprintf_If_File(f, "              K╬\\%-11.11s╬r = %-5.2lf\n", kSystems[i],
                            r->K_system[i]);
    }
    if (Rule(20)) {
        Fprintf_If_File(f,
                        " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert "
                        "für den lichten Abstand zwischen\n",
                        r->k1_bar_spacing);
        P(f, "                                                          parallelen Betonstählen "
             "oder Stahllagen\n");
    }
    if (Rule(21)) {
        if (r->as_min_beam_mode == 1)
            Fprintf_If_File(f, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
                            r->as_min_beam);
        else if (r->variant != 0)
            P(f, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
        else {
            Fprintf_If_File(f, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n",
                            r->as_min_beam);
            // The set's lower limit, not a constant.
            Fprintf_If_File(f, "                     ‗ %.4lf b╬\\t╬r d          ",
                            r->as_min_beam_floor);
        }
        P(f, "Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (Rule(22)) {
        Fprintf_If_File(f,
                        " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente "
                        "an gelenkigen Endauflagern:\n",
                        r->beta1);
        P(f, "                                            Anteil des größten Feldmoments am "
             "Stützmoment\n");
    }
    if (Rule(23)) {
        Fprintf_If_File(f,
                        " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der "
                        "unteren Bewehrung an Endauflagern:\n",
                        r->beta2);
        P(f, "                                            Mindestanteil der größten Feldbewehrung "
             "an der unteren Bew.\n");
    }
    if (Rule(24)) {
        Minimum_Row(
            f, r->rho_w_min_mode, r->variant, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
            " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ",
            " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ", r->rho_w_min);
        P(f, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (Rule(25) && Rule(30))
        Column_Row(f, r->as_min_column_mode, r->as_min_column, r->as_min_column_floor);
    if (Rule(26)) {
        Minimum_Row(f, r->as_vmin_wall_mode, r->variant,
                    " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
                    " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ",
                    " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ", r->as_vmin_wall);
        P(f, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
    if (Rule(4)) {
        Fprintf_If_File(f,
                        " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: "
                        "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                        r->alpha_lcc);
        Fprintf_If_File(f,
                        " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: "
                        "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                        r->alpha_lct);
    }
    Light_Concrete(f, r);
    if (Rule(5)) {
        Fprintf_If_File(f,
                        " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: "
                        "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                        r->alpha_cc_pl);
        Fprintf_If_File(f,
                        "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: "
                        "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                        r->alpha_ct_pl);
    }
    if (Rule(13)) {
        if (r->variant != 0)
            P(f, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur "
                 "Ermittlung der Bemessungsspannung\n");
        else
            Fprintf_If_File(f,
                            " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: "
                            "Beiwert zur Ermittlung der Bemessungsspannung\n",
                            r->k_p);
        P(f, "                                                         bei der "
             "Querkraftbemessung\n");
    }
    P(f, "#END_OF_TEXT\n");
}

void NAD_Print_EN1992_1_2(FILE* f) {
    const NAD_EC2_Part* r = NAD_Get_EC2();
    if (!f || !r) return;
    NAD_EC2_Row_Selection();
    if (!Rule(27)) return;
    ZOZ_reserveSpaceCM(f, 4.0f);
    Head_Block(f, kEN1992_1_2);
    Value_Head_With_Margins(f);
    Fprintf_If_File(f,
                    " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 "
                    "Materialsicherheitsbeiwert\n",
                    r->gamma_M_fi);
    Fprintf_If_File(f,
                    " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der "
                    "Spannungs-Dehnungs-\n",
                    r->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    P(f, "                                            beziehung bei erhöhten Temperaturen\n");
    if (r->lambda_c_mode == 1) {
        P(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
        P(f, "thermische Leitfähigkeit des Betons\n");
        P(f, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r "
             "unterer Grenzwert n. 3.3.3(2)\n");
    } else {
        Fprintf_If_File(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ",
                        r->lambda_c_x);
        P(f, "thermische Leitfähigkeit des Betons\n");
        P(f, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r "
             "unterer Grenzwert n. 3.3.3(2)\n");
    }
    Fprintf_If_File(f,
                    " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: "
                    "Beton-Klasse zur Beschreibung der\n",
                    r->hsc_class);
    P(f, "                                                              Festigkeitsreduktion\n");
    if (Rule(28))
        Fprintf_If_File(f,
                        " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: "
                        "Beiwert für die Querschnittsreduktion\n",
                        r->k_hsc);
    if (Rule(29)) {
        Fprintf_If_File(f,
                        " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: "
                        "Beiwert für die Momententragfähigkeit\n",
                        r->k_m);
        P(f, "                                                              bei "
             "Brandbeanspruchung in der Zugzone\n");
    }
    P(f, "#END_OF_TEXT\n");
}

void NAD_Print_EN1992_2(FILE* f) {
    const NAD_EC2_Part* r = NAD_Get_EC2();
    if (!f || !r) return;
    NAD_EC2_Row_Selection();
    if (!Rule(31)) return;
    ZOZ_reserveSpaceCM(f, 4.0f);
    Head_Block(f, kEN1992_2);
    Value_Head_With_Margins(f);
    if (Rule(0)) {
        Situation_Rows(f, r->gamma_c_bridge, r->gamma_s_bridge);
        P(f, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        Fprintf_If_File(f,
                        "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger "
                        "oder ohne Verbund\n",
                        r->r_sup[0], r->r_inf[0]);
        Fprintf_If_File(f,
                        "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    "
                        "Nachträglicher Verbund\n",
                        r->r_sup[1], r->r_inf[1]);
    }
    if (Rule(2))
        Fprintf_If_File(f,
                        " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert "
                        "für die Betondruckfestigkeit\n",
                        r->alpha_cc_bridge);
    if (Rule(3))
        Fprintf_If_File(f,
                        " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert "
                        "für die Betonzugfestigkeit\n",
                        r->alpha_ct_bridge);
    if (Rule(10)) {
        Shear_Rows(f, " 6.2.2(101)  ", r->c_rd_c_bridge, r->v_min_bridge_mode, r->v_min_bridge,
                   r->k1_shear_bridge);
        Strut_Rows(f, "6.2.3(103)", r->cot_theta_min_bridge, r->cot_theta_max_bridge,
                   r->alpha_cw_bridge, r->nu1_bridge_mode, r->nu1_bridge);
    }
    if (Rule(17)) Fatigue_Concrete_Row(f, " 6.8.7(101)  ", r->k1_fatigue_bridge);
    if (Rule(2)) {
        Fprintf_If_File(f,
                        " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur "
                        "Ermittlung der zul. Betondruckspannung\n",
                        r->k_stress[0]);
        Fprintf_If_File(f,
                        " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur "
                        "Ermittlung der Betondruckspannung für\n",
                        r->k_stress[1]);
        P(f, "                                                        lineares Kriechen\n");
        Fprintf_If_File(f,
                        " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur "
                        "Ermittlung der Stahlspannung\n",
                        r->k_stress[2]);
        Fprintf_If_File(f,
                        " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur "
                        "Ermittlung der Stahlspannung für\n",
                        r->k_stress[3]);
        P(f, "                                                        indirekte Einwirkungen\n");
        Fprintf_If_File(f,
                        " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur "
                        "Ermittlung der Spannstahlspannung\n",
                        r->k_stress[4]);
    }
    if (Rule(25))
        Column_Row(f, r->as_min_column_bridge_mode, r->as_min_column_bridge,
                   r->as_min_column_floor_bridge);
    P(f, "#END_OF_TEXT\n");
}

void NAD_Print_Selected_EC2(FILE* f) {
    if (!f) return;
    if (ZOZ_Para_Is_Open()) ZOZ_Para_End(f);
    ZOZ_setFlags(f, kZOZ_Flags_Default);
    ZOZ_reserveSpaceCM(f, 6.0f);
    P(f, "#SHOWTABLE\n1 1 0\n");
    P(f, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    const char* name = NAD_Active_Name();
    Fprintf_If_File(f, " %.*s\n", NAD_Print_Name_Length(name), name);
    P(f, "0 0 -1 -1\n#END_OF_TEXT\n");
    ZOZ_setYPositionCM(f, 1, -0.5f);
    NAD_Print_EN1992_1_1(f);
    if (NAD_EC2_Rule(27)) NAD_Print_EN1992_1_2(f);
    if (NAD_EC2_Rule(31)) NAD_Print_EN1992_2(f);
}
