#include "material/material_print.h"

#include <cstring>

#include "base/text_utils.h"
#include "host/layout/format_number.h"
#include "material/alu_grades.h"
#include "material/steel_grade_lists.h"
#include "printout/markup.h"
#include "printout/paragraph.h"

namespace {

// The raised multiplication dot of the printout formulas.
const char kTimesSign[] = "╬/.╬r";

// The indent of the value lines beyond the paragraph's own, cm.
constexpr double kValueIndent = 0.3;

// The record's label without leading and trailing blanks.
struct Trimmed_Label {
    explicit Trimmed_Label(const Material_Data* m) {
        const size_t n = strnlen(m->label, sizeof m->label);
        memcpy(text, m->label, n);
        text[n] = '\0';
        Trim_Text(text);
    }
    bool shown() const { return strlen(text) > 1; }
    char text[sizeof Material_Data::label + 1];
};

bool Is_High_Strength_Grade(const Material_Data* m) {
    return m->kind == 0 && m->grade >= 31 && m->grade <= 34;
}

// The name of a steel grade as its list shows it: the EN list for kind 0, the
// DIN 18800 list for kind 1 (its positions are not EN indexes: position 6 shows
// "S460 N/NL", EN index 6 is S420 N/NL); empty outside the list.
const char* Steel_Grade_Name(const Material_Data* m) {
    if (m->kind != 1) return EN_Grade_Name(0, m->grade);
    static char name[sizeof DIN_Grade_List[0]];
    name[0] = '\0';
    if (m->grade >= 0 && m->grade < kDINGradeCount) {
        Init_DIN_Grade_List();
        memcpy(name, DIN_Grade_List[m->grade], sizeof name);
        name[sizeof name - 1] = '\0';
        Trim_Text(name);
    }
    return name;
}

// The value lines of a steel record, 0.3 cm further in than the paragraph.
void Steel_Value_Lines(const Material_Data* m, FILE* p, int flags, const char* suffix,
                       bool thermal) {
    const double indent = ZOZ_Para_Get_Indent();
    ZOZ_Para_Set_Indent(indent + kValueIndent);
    ZOZ_Para_Printf(p, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", Line_Prefix, suffix,
                    m->f_y);
    ZOZ_Para_Printf(p, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Line_Prefix, suffix,
                    m->f_u);
    if (flags & kMaterialPrintBetaW)
        ZOZ_Para_Printf(p, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n", Line_Prefix,
                        suffix, m->beta_w);
    if (flags & kMaterialPrintE)
        ZOZ_Para_Printf(p, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", Line_Prefix, suffix,
                        m->E);
    if (thermal && (flags & kMaterialPrintAlphaT))
        ZOZ_Para_Printf(p, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n",
                        Line_Prefix, suffix, m->alpha_T, kTimesSign);
    ZOZ_Para_Set_Indent(indent);
}

// The steel printout; design_run selects the form of Material_Print.
void Print_Steel(const Material_Data* m, FILE* p, int flags, int values, const char* suffix,
                 bool design_run) {
    const Trimmed_Label label(m);
    if (m->user_values) {
        ZOZ_Para_Printf(p, "%s", Line_Prefix);
        if (design_run)
            ZOZ_Para_Printf(p, "%s, ", label.text);
        else if (label.shown())
            ZOZ_Para_Printf(p, "%s, ", label.text);
        ZOZ_Para_Printf(p, "Stahlparameter:\n");
    } else {
        ZOZ_Para_Printf(p, "%sStahlgüte %s", Line_Prefix, Steel_Grade_Name(m));
        if (label.shown()) ZOZ_Para_Printf(p, "  (%s)", label.text);
        if (Is_High_Strength_Grade(m))
            ZOZ_Para_Printf(p, "%s", design_run ? ", hochfester Stahl" : " (hochfest)");
        if (values == 0) {
            ZOZ_Para_Printf(p, "\n");
            return;
        }
        ZOZ_Para_Printf(p, ", Rechenparameter:");
        ZOZ_Para_Printf(p, "\n");
    }
    Steel_Value_Lines(m, p, flags, suffix, !design_run);
}

void Print_Aluminium(const Material_Data* m, FILE* p, int flags, int values, const char* suffix) {
    const Trimmed_Label label(m);
    if (m->user_values) {
        ZOZ_Para_Printf(p, "%s", Line_Prefix);
        if (label.shown()) ZOZ_Para_Printf(p, "%s, ", label.text);
        ZOZ_Para_Printf(p, "Parameter:\n");
    } else {
        ZOZ_Para_Printf(p, "%sLegierung %s, %s", Line_Prefix, Alu_Grade_Alloy(m->grade),
                        Alu_Grade_Temper(m->grade));
        if (label.shown()) ZOZ_Para_Printf(p, "  (%s)", label.text);
        if (values == 0) {
            ZOZ_Para_Printf(p, "\n");
            return;
        }
        ZOZ_Para_Printf(p, ", Rechenparameter:");
        ZOZ_Para_Printf(p, "\n");
    }
    const double indent = ZOZ_Para_Get_Indent();
    ZOZ_Para_Set_Indent(indent + kValueIndent);
    ZOZ_Para_Printf(p, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n", Line_Prefix,
                    m->f_y);
    ZOZ_Para_Printf(p, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Line_Prefix, suffix,
                    m->f_u);
    if (flags & kMaterialPrintE)
        ZOZ_Para_Printf(p, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", Line_Prefix, suffix,
                        m->E);
    // A class read from a file may be any number: only A and B are letters of it.
    const int  cls = m->buckling_class;
    const char letter = cls == 0 || cls == 1 ? static_cast<char>('A' + cls) : '?';
    ZOZ_Para_Printf(p, "%sBeulklasse %c\n", Line_Prefix, letter);
    ZOZ_Para_Set_Indent(indent);
}

} // namespace

void Material_Print_Values(const Material_Data* m, FILE* p, int flags, int values,
                           const char* suffix) {
    if (!m || !p) return;
    if (!suffix) suffix = "";
    if (m->kind == 0 || m->kind == 1)
        Print_Steel(m, p, flags, values, suffix, false);
    else if (m->kind == 2)
        Print_Aluminium(m, p, flags, values, suffix);
}

void Material_Print(const Material_Data* m, FILE* p, int flags, int values, const char* suffix) {
    if (!m || !p) return;
    if (!suffix) suffix = "";
    if (m->kind == 2)
        Print_Aluminium(m, p, flags, values, suffix);
    else if (m->kind == 0 || m->kind == 1)
        Print_Steel(m, p, flags, values, suffix, true);
}

void Material_Print_Steel_Grade(const Material_Data* m, FILE* p, int flags, int values,
                                const char* suffix) {
    if (m && p) Material_Print_Values(m, p, flags, values, suffix);
}

void Concrete_Print(const Material_Data* m, FILE* p, int values) {
    if (!m || !p) return;
    const Trimmed_Label label(m);
    if (label.shown()) {
        ZOZ_Para_Printf(p, "%s", label.text);
        if (m->user_values) {
            ZOZ_Para_Printf(p, ", ");
            ZOZ_Para_Printf(p, "Betonparameter:");
        } else if (values == 0) {
            return;
        } else {
            ZOZ_Para_Printf(p, ", Rechenparameter:");
        }
    } else if (m->user_values) {
        ZOZ_Para_Printf(p, "Betonparameter:");
    } else if (values == 0) {
        return;
    } else {
        ZOZ_Para_Printf(p, ", Rechenparameter:");
    }
    ZOZ_Para_Printf(p, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²", m->f_y);
    ZOZ_Para_Printf(p, "\n");
}

void Concrete_Print_Checked(const Material_Data* m, FILE* p, int values) {
    if (m && p) Concrete_Print(m, p, values);
}

const char* Value_Text(double x) {
    static char text[kFormat_Number_Size];
    if (x < 0.0)
        strcpy(text, "  --- ");
    else if (x >= 100.0)
        strcpy(text, " Block");
    else
        formatNumber(x, 0, 6, 2, 2, text);
    return text;
}
