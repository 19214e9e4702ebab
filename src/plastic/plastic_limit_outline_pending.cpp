// The plastic limit stresses of the outline are not built yet: the method
// never applies, no limit state is found and nothing is printed, so a check
// that asks for it is reported as not made.
#include <cstdio>
#include <cstdlib>

#include "plastic/plastic_limit_outline.h"

namespace {

void Zero(double* values, int count) {
    if (values == nullptr) return;
    for (int i = 0; i < count; ++i) values[i] = 0.0;
}

} // namespace

int PLO_Enable(const PLO_Options*, const Computing_Section_Key*, Section_Key_Data*, const char*) {
    std::fprintf(stderr, "Die plastischen Grenzspannungen sind in dieser Programmversion noch "
                         "nicht verf\x81gbar.\n");
    return kPLO_Not_Applicable;
}

int PLO_Applicable(const Computing_Section_Key*, const Section_Key_Data*, const char*) {
    return 0;
}

int PLO_Limit_State(const Internal_Forces*, const PLO_Material*, const PLO_Limit_Options*,
                    PLO_Result* result, PLO_Line_List**) {
    if (result != nullptr) *result = PLO_Result{};
    return 0;
}

void Free_PLO_Line_List(PLO_Line_List* list) {
    if (list == nullptr) return;
    std::free(list->items);
    std::free(list);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node*, const PLO_Result*,
                                                    const PLO_Line_List*, double* strain,
                                                    double* stresses) {
    Zero(strain, 1);
    Zero(stresses, 3);
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation*,
                                                           const PLO_Result*, const PLO_Line_List*,
                                                           double* strain_min, double* strain_max,
                                                           double* stress_min, double* stress_max) {
    Zero(strain_min, 1);
    Zero(strain_max, 1);
    Zero(stress_min, 3);
    Zero(stress_max, 3);
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* tri, int, const PLO_Result* result, const PLO_Line_List* lines,
    double* strain_min, double* strain_max, double* stress_min, double* stress_max) {
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(
        tri, result, lines, strain_min, strain_max, stress_min, stress_max);
}

int PLO_Print_Results(FILE*, int, const char*, const Internal_Forces*, const PLO_Result*,
                      const PLO_Line_List*) {
    return 0;
}
