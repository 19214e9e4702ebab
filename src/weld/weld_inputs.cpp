#include "weld/weld_inputs.h"

#include <cstdarg>

#include "nad/nad_set.h"
#include "shell/frame_seams.h"
#include "shell/text_markup.h"

namespace {

// The variant of the active set's EC3 part; 0 when the set has none.
int Active_Annex_Variant() {
    const NAD_EC3_Part* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->variant : 0;
}

Weld_Services g_services = Weld_Program_Services();

} // namespace

void Weld_Plate_Init(Weld_Plate* p) {
    if (!p) return;
    *p = Weld_Plate{};
    Material_Init(&p->material);
}

void Weld_Plate_Init_From(const Weld_Plate* src, Weld_Plate* dst) {
    if (!dst) return;
    Weld_Plate_Init(dst);
    if (src) *dst = *src;
}

int Weld_Refresh_Factors_From_Annex(Weld_Partial_Factors* pf) {
    if (!pf) return -1;
    if (!g_services.factors_from_annex) return -1;
    g_services.factors_from_annex(pf->annex_part, &pf->gamma_M0);
    return 0;
}

Weld_Services Weld_Program_Services() {
    Weld_Services svc;
    svc.annex_variant = Active_Annex_Variant;
    svc.check_data_version = Check_Data_Version;
    return svc;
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
    if (!g_services.message_box || !format || Frame_Refresh_Mode()) return;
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

void Weld_Inputs_Reset() {
    g_services = Weld_Program_Services();
}
