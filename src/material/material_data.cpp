#include "material/material_data.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <string>

#include "base/concrete_grades.h"
#include "base/editions.h"
#include "base/line_reader.h"
#include "base/message.h"
#include "base/tools.h"
#include "base/value_ranges.h"
#include "material/alu_grades.h"
#include "material/steel_grade_lists.h"
#include "material/steel_grades.h"
#include "nad/nad_set.h"
#include "printout/fixed_numbers.h"
#include "printout/paragraph.h"

namespace {

// The line prefix of the printout's standard lines (an empty text).
const char kLinePrefix[] = "";

// The red "nicht ok !!" status markup that ends a failed check line.
const char kMarkupNotOk[] = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}";

int Active_Annex_Variant() {
    const NAD_EC3_Part* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->variant : 0;
}

Annex_Variant_Source g_annex_variant = Active_Annex_Variant;

void Printout_Line(FILE* p, const char* line) {
    ZOZ_Para_Printf(p, "%s", line);
}

void Box_To_Message_Channel(const char* text) {
    Msg_Printf("%s", text);
}

const Material_Message_Sink kDefaultSink = {Printout_Line, Box_To_Message_Channel};
Material_Message_Sink       g_sink = kDefaultSink;

// |a - b| <= tol: the records count values that differ by at most the
// tolerance as equal, a difference Reals_Equal (strictly below) would refuse.
bool Within(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}

// Thickness ranges: 1 for t < 40.001 mm, 2 for t < 80.001 mm, else 3.
int Thickness_Range(double t) {
    if (t < 40.001) return 1;
    if (t < 80.001) return 2;
    return 3;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    va_list again;
    va_copy(again, ap);
    const int n = Format_Printed_Text(nullptr, 0, format, ap);
    va_end(ap);
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) Format_Printed_Text(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

// One finding of the check, in its printout and its message-box form.
void Report(FILE* p, int box, const std::string& printout_line, const std::string& box_text) {
    if (p && g_sink.printout_line) g_sink.printout_line(p, printout_line.c_str());
    if (box && g_sink.message_box) g_sink.message_box(box_text.c_str());
}

// The EN grade 0 .. 25 whose yield strength lies nearest to f_y, the lower one on
// equal distances.
int Nearest_Ordinary_Grade(double f_y, bool thin) {
    const double t = thin ? 1.0 : 41.0;
    int          best = 0;
    double       dist = std::fabs(EN_Grade_F_y(0, 0.0, t) - f_y);
    for (int i = 1; i < Grade_Group::ordinary_count; ++i) {
        const double d = std::fabs(EN_Grade_F_y(i, 0.0, t) - f_y);
        if (d < dist) {
            dist = d;
            best = i;
        }
    }
    return best;
}

// The high-strength grade 31 .. 34 whose nominal f_y lies nearest to f_y.
int Nearest_High_Strength_Grade(double f_y, bool thin) {
    static constexpr double kThin[4] = {500, 550, 620, 690};
    static constexpr double kThick[4] = {450, 500, 560, 630};
    const double*           values = thin ? kThin : kThick;
    int                     best = 0;
    for (int i = 1; i < 4; ++i)
        if (std::fabs(values[i] - f_y) < std::fabs(values[best] - f_y)) best = i;
    return Grade_Group::high_strength_first + best;
}

bool Is_High_Strength_Index(int grade) {
    return grade >= 31 && grade <= 34;
}

// The user's values: plausibility checks, the pair for the thickness, the reference grade.
bool Check_User_Values(Material_Data* m, double t, FILE* p, int box, const char* prefix) {
    bool error = false;
    if (m->kind == 2) {
        m->f_y = m->f_y_1;
        m->f_u = m->f_u_1;
        if (m->f_y < 1.0) {
            Report(
                p, box,
                Format("%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n",
                       kLinePrefix, prefix, m->f_y, 1.0, kMarkupNotOk),
                Format("%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²", prefix, m->f_y, 1.0));
            error = true;
        } else if (m->f_u < m->f_y - 1.0) {
            Report(p, box,
                   Format("%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n",
                          kLinePrefix, prefix, m->f_u, m->f_y, kMarkupNotOk),
                   Format("%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²", prefix, m->f_u,
                          m->f_y));
            error = true;
        } else if (m->f_y > m->f_u) {
            m->f_u = m->f_y;
        }
        m->ref_grade = 0;
    } else {
        const bool thin = t < 40.001; // t <= 80 here, so range 3 never applies
        if (m->grade <= 25 || Is_High_Strength_Index(m->grade)) {
            m->f_y = thin ? m->f_y_1 : m->f_y_2;
            m->f_u = thin ? m->f_u_1 : m->f_u_2;
        }
        if (m->f_y < 1.0) {
            Report(p, box,
                   Format("%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n", kLinePrefix,
                          prefix, m->f_y, 1.0, kMarkupNotOk),
                   Format("%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²", prefix, m->f_y, 1.0));
            error = true;
        }
        if (m->f_y - 0.001 > m->f_u) {
            Report(p, box,
                   Format("%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = "
                          "%.1lf N/mm²  %s\n",
                          kLinePrefix, prefix, m->f_u, m->f_y, kMarkupNotOk),
                   Format("%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²",
                          prefix, m->f_u, m->f_y));
            error = true;
        } else if (m->f_y > m->f_u) {
            m->f_u = m->f_y;
        }
        if (m->grade <= 25)
            m->ref_grade = Nearest_Ordinary_Grade(m->f_y, thin);
        else if (Is_High_Strength_Index(m->grade))
            m->ref_grade = Nearest_High_Strength_Grade(m->f_y, thin);
    }
    if (m->E < 1.0) {
        Report(p, box,
               Format("%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n", kLinePrefix, prefix, m->E,
                      1.0, kMarkupNotOk),
               Format("%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²", prefix, m->E, 1.0));
        error = true;
    }
    return error;
}

// DIN 18800 steel: the values of the default-table row that the DIN list position shows.
bool Fill_DIN_Values(Material_Data* m, double t) {
    bool error = false;
    // A grade outside the list becomes the first one; a separator the grade before it.
    if (m->grade > 11 || m->grade < 0) {
        m->grade = 0;
        error = true;
    }
    if (m->grade == 3 || m->grade == 7 || m->grade == 11) --m->grade;
    const int row = DIN_Grade_Row(m->grade);
    m->f_y = Steel_Yield_Strength(row, t);
    m->f_y_1 = Steel_Yield_Strength(row, 1.0);
    m->f_y_2 = Steel_Yield_Strength(row, 41.0);
    m->f_y_3 = Steel_Yield_Strength(row, 81.0);
    const Steel_Grade* g = Find_Steel_Grade(row);
    m->f_u = m->f_u_1 = m->f_u_2 = m->f_u_3 = g->f_u;
    m->beta_w = g->alpha_w;
    m->E = 210000.0;
    m->alpha_T = 1.2;
    m->ref_grade = m->grade;
    return error;
}

void Fill_Alu_Values(Material_Data* m) {
    m->f_y = m->f_y_1 = m->f_y_2 = m->f_y_3 = Alu_Grade_F0(m->grade);
    m->f_u = m->f_u_1 = m->f_u_2 = m->f_u_3 = Alu_Grade_Fu(m->grade);
    m->buckling_class = Alu_Grade_Is_Class_B(m->grade);
    m->E = 70000.0;
    m->alpha_T = 2.3;
    m->ref_grade = m->grade;
}

bool Fill_EN_Values(Material_Data* m, double t) {
    bool error = false;
    // The grades after the ordinary ones belong to the 2025 edition.
    if (m->grade < 0 || (m->grade >= Grade_Group::ordinary_count && !Code_Edition_Flag)) {
        m->grade = 0;
        error = true;
    }
    const int g = m->grade;
    m->f_y = EN_Grade_F_y(g, m->f_y, t);
    m->f_u = EN_Grade_F_u(g, m->f_u, t);
    m->f_y_1 = EN_Grade_F_y(g, m->f_y_1, 1.0);
    m->f_u_1 = EN_Grade_F_u(g, m->f_u_1, 1.0);
    m->f_y_2 = EN_Grade_F_y(g, m->f_y_2, 41.0);
    m->f_u_2 = EN_Grade_F_u(g, m->f_u_2, 41.0);
    m->f_y_3 = EN_Grade_F_y(g, m->f_y_3, 81.0);
    m->f_u_3 = EN_Grade_F_u(g, m->f_u_3, 81.0);
    if (g >= 0 && g < kENGradeCount) {
        m->beta_w = EN_Grade_Beta_W(g, m->beta_w);
        m->E = 210000.0;
    }
    m->alpha_T = 1.2;
    if (g_annex_variant() != 0) {
        if (Is_Grade_Class_420(g)) m->beta_w = 0.88;
        if (Is_Grade_Class_460(g)) m->beta_w = 0.85;
    }
    m->ref_grade = g;
    return error;
}

// A grade number of the list of the record's kind: the EN list, the DIN
// 18800 list with the separator after its last position (read as the grade
// before it); the numbers of other kinds are not checked here.
bool Grade_Listed(const Material_Data& m) {
    if (m.kind == 0) return m.grade >= 0 && m.grade < kENGradeCount;
    if (m.kind == 1) return m.grade >= 0 && m.grade <= kDINGradeCount;
    return true;
}

// Block input: the rest of a token after its first width characters stays unread by
// a bounded conversion; skip it so that the next value is read from its own place.
void Skip_Rest_Of_Token(FILE* file) {
    int c;
    while ((c = fgetc(file)) != EOF && !isspace(static_cast<unsigned char>(c))) {
    }
    if (c != EOF) ungetc(c, file);
}

} // namespace

void Material_Init(Material_Data* m) {
    if (!m) return;
    *m = Material_Data{};
    Copy_Pad_Blanks(m->label, "", kMaterialLabelWidth);
    m->kind = 0;
    m->E = 210000.0;
    m->beta_w = 0.8;
    m->nu = 0.3;
    m->G = m->E / 2.6;
    m->alpha_T = 1.2;
}

void Material_Reset(Material_Data* m) {
    if (!m) return;
    Material_Init(m);
    m->grade = 0;
    Material_Check(m, 0.0, nullptr, 0, "");
}

void Material_Init_From(const Material_Data* src, Material_Data* dst) {
    if (!dst) return;
    Material_Init(dst);
    if (!src) return;
    char label[sizeof dst->label];
    Bounded_Copy(label, src->label, sizeof label);
    *dst = *src;
    Bounded_Copy(dst->label, label, sizeof dst->label);
}

void Copy_Material(const Material_Data* src, Material_Data* dst, double t) {
    if (!dst) return;
    Material_Init_From(src, dst);
    switch (Thickness_Range(t)) {
    case 1:
        dst->f_y = dst->f_y_1;
        dst->f_u = dst->f_u_1;
        break;
    case 2:
        dst->f_y = dst->f_y_2;
        dst->f_u = dst->f_u_2;
        break;
    default:
        dst->f_y = dst->f_y_3;
        dst->f_u = dst->f_u_3;
        break;
    }
}

int Material_Check(Material_Data* m, double t, FILE* p, int box, const char* prefix) {
    if (!m) return 0;
    const double t_used = t > 80.0 ? 80.0 : t;
    if (!prefix) prefix = "";
    bool error = false;
    if (m->user_values != 0) {
        error = Check_User_Values(m, t_used, p, box, prefix);
    } else {
        switch (m->kind) {
        case 0: error = Fill_EN_Values(m, t_used); break;
        case 1: error = Fill_DIN_Values(m, t_used); break;
        case 2: Fill_Alu_Values(m); break;
        default:
            m->ref_grade = m->grade;
            Copy_Pad_Blanks(m->label, m->label, kMaterialLabelWidth);
            return 0;
        }
    }
    if (m->kind >= 0 && m->kind <= 2) {
        m->nu = 0.3;
        m->G = m->E * 0.3846153846153846; // E / 2.6
    }
    Copy_Pad_Blanks(m->label, m->label, kMaterialLabelWidth);
    return error ? 1 : 0;
}

int Material_Equal(const Material_Data* a, const Material_Data* b) {
    if (!a || !b) return 0;
    constexpr double tol = 0.01;
    if (a->user_values != b->user_values || a->grade != b->grade ||
        a->buckling_class != b->buckling_class || a->kind != b->kind)
        return 0;
    if (!Within(a->f_y, b->f_y, tol) || !Within(a->f_u, b->f_u, tol) ||
        !Within(a->nu, b->nu, tol) || !Within(a->G, b->G, tol) ||
        !Within(a->alpha_T, b->alpha_T, tol))
        return 0;
    if (a->user_values) {
        const double pa[] = {a->f_y_1, a->f_u_1, a->f_y_2, a->f_u_2,
                             a->f_y_3, a->f_u_3, a->E,     a->beta_w};
        const double pb[] = {b->f_y_1, b->f_u_1, b->f_y_2, b->f_u_2,
                             b->f_y_3, b->f_u_3, b->E,     b->beta_w};
        for (size_t i = 0; i < sizeof pa / sizeof pa[0]; ++i)
            if (!Within(pa[i], pb[i], tol)) return 0;
    }
    return 1;
}

int Material_Write(FILE* file, const Material_Data* m) {
    if (!file || !m) return 1;
    // The label with every blank as '~', padded so that an empty one is 25 '~'.
    char label[sizeof m->label];
    Copy_Pad_Blanks(label, m->label, kMaterialLabelWidth);
    for (char* c = label; *c; ++c)
        if (*c == ' ') *c = '~';
    bool ok = fprintf(file, " %d\n", kMaterialBlockVersion) >= 0;
    ok = ok &&
         fprintf(file, " %d %d %lf %lf %lf", m->grade, m->user_values, 0.0, 0.0, m->beta_w) >= 0;
    ok = ok && fprintf(file, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) >= 0;
    ok = ok && fprintf(file, " %lf %lf %lf %lf %lf %lf\n", m->f_y_1, m->f_u_1, m->f_y_2, m->f_u_2,
                       m->f_y_3, m->f_u_3) >= 0;
    ok = ok && fprintf(file, " %s\n", label) >= 0;
    ok = ok && fprintf(file, " %d\n", m->buckling_class) >= 0;
    return ok && !ferror(file) ? 0 : 1;
}

int Material_Read(FILE* file, Material_Data* m) {
    if (!file || !m) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    // A newer block is refused; versions above 9998 always pass.
    if (version > kMaterialBlockVersion && version <= 9998) return 1;
    double a = 0, b = 0;
    if (fscanf(file, "%d", &m->grade) != 1) return 1;
    if (!Grade_Listed(*m)) {
        Note_Refused_Value("Stahlgüte = " + std::to_string(m->grade) +
                           " ist keine Stahlgüte der Liste");
        return 1;
    }
    if (!Read_Switch(file, &m->user_values, "Vorgabe der Stahlparameter")) return 1;
    // A steel grade whose values the EN list gives only under the 2025 edition is
    // refused under the older one, rather than taken as S235 by the next check.
    if (m->kind == 0 && m->user_values == 0 && !EN_Grade_In_Edition(m->grade)) {
        Note_Refused_Value("Stahlgüte = " + std::to_string(m->grade) +
                           " gibt es erst in der Ausgabe 2025 der EN 1993");
        return 1;
    }
    if (!Read_Value(file, &a, kStrength_Range, "Streckgrenze fy") ||
        !Read_Value(file, &b, kStrength_Range, "Zugfestigkeit fu") ||
        !Read_Value(file, &m->beta_w, kCorrelation_Range, "Korrelationsbeiwert beta w") ||
        !Read_Value(file, &m->E, kModulus_Range, "E-Modul E") ||
        !Read_Finite_Doubles(file, {&m->nu, &m->G, &m->alpha_T}))
        return 1;
    if (version == 0) {
        m->f_y_1 = m->f_y_2 = m->f_y_3 = a;
        m->f_u_1 = m->f_u_2 = m->f_u_3 = b;
        return 0;
    }
    const char* const names[6] = {"Streckgrenze fy (t <= 40 mm)", "Zugfestigkeit fu (t <= 40 mm)",
                                  "Streckgrenze fy (t <= 80 mm)", "Zugfestigkeit fu (t <= 80 mm)",
                                  "Streckgrenze fy (t > 80 mm)",  "Zugfestigkeit fu (t > 80 mm)"};
    double* const values[6] = {&m->f_y_1, &m->f_u_1, &m->f_y_2, &m->f_u_2, &m->f_y_3, &m->f_u_3};
    for (int i = 0; i < 6; ++i)
        if (!Read_Value(file, values[i], kStrength_Range, names[i])) return 1;
    if (version == 1) return 0;
    char label[kMaterialLabelWidth + 1];
    if (fscanf(file, "%25s", label) != 1) return 1;
    Skip_Rest_Of_Token(file);
    for (char* c = label; *c; ++c)
        if (*c == '~') *c = ' ';
    Bounded_Copy(m->label, label, sizeof m->label);
    if (version == 2) return 0;
    if (!Read_Switch(file, &m->buckling_class, "Knickklasse")) return 1;
    return 0;
}

int Material_Default_Table_Row(const Material_Data* m) {
    if (!m) return -1;
    if (m->kind == 0) return Material_Type_Index(m->grade);
    if (m->kind == 1) {
        const int g = m->grade == 3 || m->grade == 7 || m->grade == 11 ? m->grade - 1 : m->grade;
        return DIN_Grade_Row(g);
    }
    return -1;
}

void Concrete_Grade_Set(Material_Data* m) {
    if (!m) return;
    if (m->user_values) {
        Bounded_Copy(m->label, " ", sizeof m->label);
        return;
    }
    m->f_y = Concrete_Strength_Of_Grade(4, m->grade);
    m->E = Concrete_Elastic_Modulus(4, m->grade, m->f_y, 2200.0, nullptr);
    Bounded_Copy(m->label, Concrete_Grade_Name(m->grade), sizeof m->label);
}

void Concrete_Default(Material_Data* m) {
    if (!m) return;
    m->user_values = 0;
    m->grade = 7;
    Concrete_Grade_Set(m);
}

void Set_Material_Annex_Variant_Source(Annex_Variant_Source source) {
    g_annex_variant = source ? source : Active_Annex_Variant;
}

void Set_Material_Message_Sink(const Material_Message_Sink* sink) {
    g_sink = sink ? *sink : kDefaultSink;
}
