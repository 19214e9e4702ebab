#include "weld/weld_point_check.h"

#include "model/design_settings.h"
#include "weld/weld_check.h"
#include "weld/weld_seam.h"

int Check_Weld_At_Point(Weld_Group* rec, double a, double t2, double sigma_w,
                        const Material_Data* material2, FILE* printout, int level) {
    if (!rec || sigma_w < 0.001 || a < 0.001) return 0;
    if (t2 < 0.001) return 1;
    Weld_Partial_Factors pf{};
    pf.gamma_M2 = rec->gamma_M2;
    pf.gamma_M0 = rec->gamma_M0;
    Weld_Seam s;
    Init_Weld_Seam(&s);
    Weld_Geometry& g = s.geometry;
    g.kind = rec->kind;
    g.full_penetration = rec->full_penetration;
    g.theta = rec->theta;
    g.no_crater_deduction = rec->crater_deduction ? 0 : 1;
    g.a = a;
    if (Code_Edition_Flag && rec->f_u_FM > 0.01) {
        g.filler_on = 1;
        g.filler_user_value = 1;
        g.f_u_FM = rec->f_u_FM;
    }
    Weld_Plate_Init(&s.plate2);
    Material_Init_From(material2, &s.plate2.material);
    s.plate2.t = t2;
    Weld_Plate_Init_From(&rec->plate, &s.plate1);
    s.check = 1;
    s.skip_geometry_checks = rec->no_throat_check;
    s.partial_factors = &pf;
    // The simplified path for both methods: sigma_w,Ed = sigma_w.
    s.options = 0;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = sigma_w;
    const int rc = Check_Weld_Seam(&s, printout, level, 0, "w");
    if (s.status & WELD_STATUS_NOT_VERIFIED) rec->not_verified = 1;
    if (s.U > rec->U_max) rec->U_max = s.U;
    return rc ? 1 : 0;
}
