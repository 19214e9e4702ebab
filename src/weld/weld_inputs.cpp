#include "weld/weld_inputs.h"

#include <cstdarg>

namespace {

Weld_Services g_services;
int           g_code_edition_flag = 0;
int           g_ec3_rule_pending = 0;

} // namespace

void Weld_Plate_Init(Weld_Plate* p) {
    if (!p) return;
    *p = Weld_Plate{};
}

void Weld_Plate_Init_From(const Weld_Plate* src, Weld_Plate* dst) {
    if (!dst) return;
    Weld_Plate_Init(dst);
    if (src) *dst = *src;
}

int Weld_Is_High_Strength_Steel(double f_y) {
    return f_y > 460.0 - 0.001 ? 1 : 0;
}

int Weld_Refresh_Factors_From_Annex(Weld_Partial_Factors* pf) {
    if (!pf) return -1;
    if (!g_services.factors_from_annex) return -1;
    g_services.factors_from_annex(pf->annex_part, &pf->gamma_M0);
    return 0;
}

const Weld_Services& Weld_Get_Services() {
    return g_services;
}

void Weld_Set_Services(const Weld_Services* services) {
    g_services = services ? *services : Weld_Services{};
}

int Weld_Annex_Variant() {
    if (!g_services.annex_variant) return -1;
    return g_services.annex_variant();
}

void Weld_Message_Box(const char* format, ...) {
    if (!g_services.message_box || !format) return;
    char    text[1001];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    g_services.message_box(text);
}

int Weld_Check_Data_Version(int found, int supported) {
    if (g_services.check_data_version) return g_services.check_data_version(found, supported);
    return (found <= supported || found > 9998) ? 1 : 0;
}

int Weld_Code_Edition_Flag() {
    return g_code_edition_flag;
}
void Weld_Set_Code_Edition_Flag(int flag) {
    g_code_edition_flag = flag;
}

void Weld_Raise_EC3_Rule_Pending() {
    g_ec3_rule_pending = 1;
}
int Weld_EC3_Rule_Pending() {
    return g_ec3_rule_pending;
}
void Weld_Clear_EC3_Rule_Pending() {
    g_ec3_rule_pending = 0;
}

void Weld_Inputs_Reset() {
    g_services = Weld_Services{};
    g_code_edition_flag = 0;
    g_ec3_rule_pending = 0;
}
