#include "model/concrete_set_print.h"

#include <cstring>

#include "base/concrete_grades.h"
#include "host/layout/zoz_layout.h"
#include "material/material_print.h"

namespace {

// Single bytes of the printout fonts.
constexpr const char kEps[] = "\xBE";
constexpr const char kGamma[] = "\xC0";
constexpr const char kBeta[] = "\xBB";
constexpr const char kSigma[] = "\xCC";
constexpr const char kRho[] = "\xCB";
constexpr const char kAlpha[] = "\xBA";
constexpr const char kShear[] = "\xD6╬\\d╬r"; // the ÖNORM shear value

constexpr const char kTableHead[] = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n";
constexpr const char kEnd[] = "#END_OF_TEXT\n";

void Legend_Start(FILE* p, int lines) {
    std::fputs(kEnd, p);
    ZOZ_setYPositionCM(p, 1, -0.5f);
    std::fprintf(p, "#SHOWTABLE\n0 0 %d\n", lines);
}

void Legend_End(FILE* p) {
    std::fputs("0 0 -1 -1\n", p);
}

void Note(FILE* p, const char* text) {
    ZOZ_setYPositionCM(p, 1, -0.6f);
    std::fprintf(p, "#SHOWTABLE\n0 0 1\n%s0 0 -1 -1\n%s", text, kEnd);
}

bool User_Or_Light(const Concrete_Entry& c) {
    return c.lightweight || c.grade == kConcreteUserGrade;
}

const char* Concrete_Name(const Concrete_Entry& c) {
    if (c.lightweight && c.grade >= 5 && c.grade <= 17)
        return Lightweight_Concrete_Grade_Name(c.grade - 5);
    return c.name;
}

void Concrete_Table(FILE* p, const Concrete_Material_Set* s, int nonlinear, int notes) {
    const Concrete_Entry& c = s->concrete[0];
    const bool            austrian = s->austrian != 0;
    const bool            rho = User_Or_Light(c);
    if (!s->code) {
        std::fprintf(p, "%s5.5\n", kTableHead);
        std::fprintf(p, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", kBeta,
                     kBeta, kEps);
        std::fputs("         [N/mm╬/2╬r] [N/mm╬/2╬r]  [\x89]           [N/mm╬/2╬r]\n", p);
        std::fprintf(p, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.name, c.f_ck, c.f_cd, c.eps_c2,
                     c.n, c.E_cm);
        if (!notes) {
            std::fputs(kEnd, p);
            return;
        }
        Legend_Start(p, 3);
        std::fprintf(p, "  Würfeldruckfestigkeit %s╬\\WN╬r, Rechenfestigkeit %s╬\\R╬r\n", kBeta,
                     kBeta);
        std::fprintf(p, "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r\n", kEps);
        std::fprintf(p, "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r)\n",
                     kSigma, kBeta, kEps, kEps);
        Legend_End(p);
        std::fputs(kEnd, p);
        return;
    }
    std::fprintf(p, "%s8.5\n", kTableHead);
    if (nonlinear)
        std::fprintf(p, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ", kEps,
                     kEps);
    else
        std::fprintf(p, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ",
                     austrian ? kShear : kAlpha, kEps, kEps);
    if (rho) std::fprintf(p, "  %s╬\\c╬r ", kRho);
    std::fputs("    E╬\\cm╬r   f╬\\ctm╬r \n", p);
    std::fprintf(p, "         [N/mm╬/2╬r] %s   [\x89]   [\x89]   [-] %s  [N/mm╬/2╬r] [N/mm╬/2╬r]\n",
                 nonlinear ? "[N/mm╬/2╬r]" : "[-]", rho ? "[kg/m╬/3╬r]" : "");
    const double second = nonlinear  ? c.f_cm
                          : austrian ? Concrete_Shear_Value(c.grade, c.f_ck)
                                     : c.alpha_cc;
    if (nonlinear)
        std::fprintf(p, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", Concrete_Name(c), c.f_ck, second,
                     c.eps_c2, c.eps_cu2, Value_Text(c.n));
    else
        std::fprintf(p, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", Concrete_Name(c), c.f_ck, second,
                     c.eps_c2, c.eps_cu2, Value_Text(c.n));
    if (rho) std::fprintf(p, "%5.0lf", c.rho);
    std::fprintf(p, "%9.1lf%6.3lf\n", c.E_cm, c.f_ctm);
    if (!notes) {
        std::fputs(kEnd, p);
        return;
    }
    Legend_Start(p, austrian ? 5 : 4);
    if (nonlinear)
        std::fputs(" Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der "
                   "Zylinderdruckfestigkeit f╬\\cm╬r\n",
                   p);
    else
        std::fprintf(
            p, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
            kAlpha, kGamma);
    if (austrian) std::fprintf(p, "  Rechenwert der Schubspannungen %s\n", kShear);
    std::fprintf(
        p, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n",
        kEps, kEps);
    std::fprintf(p, " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r)\n",
                 kSigma, kEps, kEps);
    std::fputs(" Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r",
               p);
    if (rho) std::fprintf(p, ", Rohdichte %s╬\\c╬r", kRho);
    std::fputs("\n", p);
    Legend_End(p);
    std::fputs(kEnd, p);
}

void Steel_Row(FILE* p, const char* name, const char* suffix, double f_yk, double f_tk,
               double eps_uk, double E_s) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%s", name, suffix);
    std::fprintf(p, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", text, f_yk, f_tk, eps_uk, E_s);
}

void Steel_Table(FILE* p, const Concrete_Material_Set* s, int ref_grade, int bending, int notes) {
    const Rebar_Entry& a = s->steel[0];
    const Rebar_Entry* b = s->n_steel > 1 ? &s->steel[1] : nullptr;
    std::fprintf(p, "%s12.5\n", kTableHead);
    if (!s->code) {
        std::fprintf(p, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", kBeta);
        std::fputs("             [N/mm╬/2╬r]  [N/mm╬/2╬r]\n", p);
        std::fprintf(p, "%-13s %6.1lf%9.1lf\n", a.name, a.f_yd, a.E_s);
        if (b && b->grade != a.grade)
            std::fprintf(p, "%-13s %6.1lf%9.1lf\n", b->name, b->f_yd, b->E_s);
        if (b && ref_grade >= 0 && ref_grade <= 2 && ref_grade != a.grade && ref_grade != b->grade)
            std::fprintf(p, "%-13s %6.1lf%9.1lf\n", Rebar_Grade_Name(ref_grade, 0),
                         Rebar_Yield_Strength(ref_grade), 210000.0);
        if (!notes) {
            std::fputs(kEnd, p);
            return;
        }
        Legend_Start(p, 2);
        std::fprintf(p, " Streckgrenze der Bewehrung %s╬\\S╬r\n", kBeta);
        std::fputs(" Elastizitätsmodul E╬\\s╬r\n", p);
        Legend_End(p);
        std::fputs(kEnd, p);
        return;
    }
    std::fprintf(p, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", kEps);
    std::fputs("             [N/mm╬/2╬r] [N/mm╬/2╬r]  [\x89]  [N/mm╬/2╬r]\n", p);
    const bool user_a = a.grade == kRebarUserGrade;
    Steel_Row(p, a.name, bending && user_a ? " ╬T(unten)╬r" : "", a.f_yk, a.f_tk, a.eps_uk, a.E_s);
    const bool second = bending && b && !(b->grade == a.grade && a.grade != kRebarUserGrade);
    if (second)
        Steel_Row(p, b->name, b->grade == kRebarUserGrade ? " ╬T(oben)╬r " : "", b->f_yk, b->f_tk,
                  b->eps_uk, b->E_s);
    if (ref_grade >= 0 && ref_grade <= 12 && ref_grade != a.grade &&
        (!b || ref_grade != b->grade)) {
        const double f_yk = Rebar_Yield_Strength(ref_grade);
        double       eps_uk = 5.0;
        const double f_tk = Rebar_Tensile_Strength(ref_grade, f_yk, &eps_uk);
        Steel_Row(p, Rebar_Grade_Name(ref_grade, 0), "", f_yk, f_tk, eps_uk,
                  Rebar_Modulus(ref_grade));
    }
    if (!notes) {
        std::fputs(kEnd, p);
        return;
    }
    Legend_Start(p, 3);
    std::fprintf(p, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", kGamma);
    std::fprintf(p, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", kGamma);
    std::fprintf(p, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n", kEps);
    Legend_End(p);
    std::fputs(kEnd, p);
}

} // namespace

void Print_Concrete_Steel_Tables(FILE* p, const Concrete_Material_Set* set, int ref_grade,
                                 int bending, int nonlinear, int notes, float margin, int columns) {
    if (!p || !set) return;
    ZOZ_setMarginsChar(p, 1, margin, columns, 0, columns);
    ZOZ_resetMaxMargin(p);
    ZOZ_reserveSpaceCM(p, 3.5f);
    const bool concrete = set->n_concrete > 0 && set->concrete && set->concrete[0].grade >= 0;
    if (concrete) {
        ZOZ_storeYPosition(p, 8);
        Concrete_Table(p, set, nonlinear, notes);
    }
    if (set->n_steel < 1 || !set->steel || set->steel[0].grade < 0) return;
    if (concrete) {
        ZOZ_restoreYPosition(p, 8);
        ZOZ_setMarginsChar(p, 0x80001, 1.5f, 7, 0, 7);
    }
    Steel_Table(p, set, ref_grade, bending, notes);
    if (concrete) {
        ZOZ_setMarginsChar(p, 1, margin, columns, 0, columns);
        ZOZ_setYPositionCM(p, 4, 0.0f);
    }
    const int a = set->steel[0].grade;
    const int b = set->n_steel > 1 ? set->steel[1].grade : -1;
    if (a == 5 || b == 5)
        Note(p, " GFK-Stab: Bewehrung aus glasfaserverstärktem Kunststoff (Kennwerte nach "
                "bauaufsichtlicher "
                "Zulassung)\n");
    if (a == 6 || b == 6 || ref_grade == 6)
        Note(p, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere "
                "Informationen s. "
                "Handbuch)\n");
}
