#include "sectioncheck/check_materials.h"

#include "material/alu_grades.h"
#include "material/steel_grades.h"
#include "profiles/section_method_record.h"

namespace {

bool Is_Aluminium(const int16_t* kind) {
    return *kind == kMethod_Material_Aluminium;
}

} // namespace

double Check_Yield_Strength(const int16_t* material_kind, int32_t grade_word, double t) {
    if (!material_kind) return 235.0;
    if (Is_Aluminium(material_kind)) return Alu_Grade_F0(grade_word);
    return Steel_Yield_Strength(grade_word, t);
}

double Check_Elastic_Moduli(const int16_t* material_kind, int32_t grade_word, double* g) {
    if (g) *g = 81000.0;
    if (!material_kind) return 210000.0;
    if (Is_Aluminium(material_kind)) return Alu_Grade_Moduli(grade_word, g);
    return Steel_Grade_Moduli(grade_word, g);
}

const char* Check_Grade_Name(const int16_t* material_kind, int32_t grade_word) {
    if (!material_kind) return "?????";
    if (Is_Aluminium(material_kind)) return Alu_Grade_Designation(grade_word);
    return Steel_Grade_Name(grade_word);
}
