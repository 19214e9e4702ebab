#include "profiles/profile_services.h"

#include <cstdarg>
#include <cstring>

#include "base/message.h"

namespace {

Profil_Material_Services g_material;
Profil_Shell_Services    g_shell;
Profil_Library_Services  g_library;
Profil_Solver_Services   g_solver;

bool Within(double a, double b, double tol) {
    return Profil_Within(a, b, tol);
}

void Pad_Label(char* label) {
    size_t n = std::strlen(label);
    while (n < 25) label[n++] = ' ';
    label[25] = 0;
}

} // namespace

void Profil_Material_Init(Profil_Material* m) {
    if (!m) return;
    if (g_material.init) {
        g_material.init(m);
        return;
    }
    *m = Profil_Material{};
    Pad_Label(m->label);
    m->kind = 0;
    m->E = 210000.0;
    m->beta_w = 0.8;
    m->nu = 0.3;
    m->G = m->E / 2.6;
    m->alpha_T = 1.2;
}

void Profil_Material_Init_From(const Profil_Material* src, Profil_Material* dst) {
    if (!dst) return;
    if (g_material.init_from) {
        g_material.init_from(src, dst);
        return;
    }
    Profil_Material_Init(dst);
    if (src) *dst = *src;
}

void Profil_Material_Reset(Profil_Material* m) {
    if (!m) return;
    if (g_material.reset) {
        g_material.reset(m);
        return;
    }
    Profil_Material_Init(m);
    m->grade = 0;
    Profil_Material_Check(m, 0.0, nullptr, 0, "");
}

int Profil_Material_Check(Profil_Material* m, double t, FILE* printout, int message_flag,
                          const char* prefix) {
    if (!m) return 0;
    if (!g_material.check) return 1; // the grade cannot be verified yet
    return g_material.check(m, t, printout, message_flag, prefix ? prefix : "");
}

int Profil_Material_Equal(const Profil_Material* a, const Profil_Material* b) {
    if (!a || !b) return 0;
    if (g_material.equal) return g_material.equal(a, b);
    int eq = a->user_values == b->user_values && a->grade == b->grade &&
             a->buckling_class == b->buckling_class && a->kind == b->kind;
    eq = eq && Within(a->f_y, b->f_y, 0.01) && Within(a->f_u, b->f_u, 0.01) &&
         Within(a->nu, b->nu, 0.01) && Within(a->G, b->G, 0.01) &&
         Within(a->alpha_T, b->alpha_T, 0.01);
    if (eq && a->user_values) {
        eq = Within(a->f_y_1, b->f_y_1, 0.01) && Within(a->f_u_1, b->f_u_1, 0.01) &&
             Within(a->f_y_2, b->f_y_2, 0.01) && Within(a->f_u_2, b->f_u_2, 0.01) &&
             Within(a->f_y_3, b->f_y_3, 0.01) && Within(a->f_u_3, b->f_u_3, 0.01) &&
             Within(a->E, b->E, 0.01) && Within(a->beta_w, b->beta_w, 0.01);
    }
    return eq ? 1 : 0;
}

int Profil_Material_Type_Index(int grade) {
    return g_material.type_index ? g_material.type_index(grade) : -1;
}

void Profil_Printout(FILE* printout, const char* format, ...) {
    if (!printout || !format || !g_shell.printout_text) return;
    char    text[1001];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    g_shell.printout_text(printout, text);
}

const char* Profil_Markup_Alarm() {
    return g_shell.markup_alarm ? g_shell.markup_alarm() : "!!";
}

void Profil_Message_Box(const char* format, ...) {
    if (!format) return;
    char    text[1001];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (g_shell.message_box)
        g_shell.message_box(text);
    else
        Msg_Printf_In_Mode(MSG_MODE_HOST, "%s", text);
}

void Profil_Import_Add_Ref(Imported_Section* section, int delta) {
    if (section && g_shell.import_add_ref) g_shell.import_add_ref(section, delta);
}

const Profil_Material_Services& Profil_Get_Material_Services() {
    return g_material;
}
const Profil_Shell_Services& Profil_Get_Shell_Services() {
    return g_shell;
}
const Profil_Library_Services& Profil_Get_Library_Services() {
    return g_library;
}
const Profil_Solver_Services& Profil_Get_Solver_Services() {
    return g_solver;
}

void Profil_Set_Material_Services(const Profil_Material_Services* s) {
    g_material = s ? *s : Profil_Material_Services{};
}
void Profil_Set_Shell_Services(const Profil_Shell_Services* s) {
    g_shell = s ? *s : Profil_Shell_Services{};
}
void Profil_Set_Library_Services(const Profil_Library_Services* s) {
    g_library = s ? *s : Profil_Library_Services{};
}
void Profil_Set_Solver_Services(const Profil_Solver_Services* s) {
    g_solver = s ? *s : Profil_Solver_Services{};
}

void Profil_Reset_Services() {
    Profil_Set_Material_Services(nullptr);
    Profil_Set_Shell_Services(nullptr);
    Profil_Set_Library_Services(nullptr);
    Profil_Set_Solver_Services(nullptr);
}
