#include "weld/weld_inputs.h"

#include <cstdarg>

#include "base/run_mode.h"
#include "material/material_print.h"
#include "nad/nad_set.h"
#include "printout/markup.h"

namespace {

// The variant of the active set's EC3 part; 0 when the set has none.
int Active_Annex_Variant() {
    const NAD_EC3_Part* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->variant : 0;
}

// The nine factors gamma_M0 .. gamma_M3_ser of the active set's part; nonzero
// when the set has that part.
int Active_Annex_Factors(int annex_part, double* out9) {
    return Partial_Factors_From_Annex(annex_part, out9) ? 1 : 0;
}

Weld_Services g_services = Weld_Program_Services();

} // namespace

int Weld_Refresh_Factors_From_Annex(Weld_Partial_Factors* pf) {
    if (!pf) return -1;
    if (!g_services.factors_from_annex) return -1;
    // A part may deliver only some of the nine (EN 1999: gamma_M0, gamma_M1):
    // the others keep their values.
    double nine[9] = {pf->gamma_M0, pf->gamma_M1,     pf->gamma_M2, pf->gamma_M3,    pf->gamma_M4,
                      pf->gamma_M5, pf->gamma_M6_ser, pf->gamma_M7, pf->gamma_M3_ser};
    if (!g_services.factors_from_annex(pf->annex_part, nine)) return 0;
    double* fields[9] = {&pf->gamma_M0,     &pf->gamma_M1, &pf->gamma_M2,
                         &pf->gamma_M3,     &pf->gamma_M4, &pf->gamma_M5,
                         &pf->gamma_M6_ser, &pf->gamma_M7, &pf->gamma_M3_ser};
    for (int i = 0; i < 9; ++i) *fields[i] = nine[i];
    return 0;
}

Weld_Services Weld_Program_Services() {
    Weld_Services svc;
    svc.annex_variant = Active_Annex_Variant;
    svc.factors_from_annex = Active_Annex_Factors;
    svc.plate_check = Plate_Check;
    svc.message_box = Frame_Print_Message;
    svc.plate_write = Plate_Write;
    svc.plate_read = Plate_Read;
    svc.plate_print = Plate_Print;
    svc.material_print = Material_Print;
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
