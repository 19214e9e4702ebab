#include "weld/weld_seam_block.h"

#include "base/line_reader.h"
#include "weld/weld_inputs.h"

int Write_Weld_Seam(FILE* f, const Weld_Seam* s) {
    if (!f || !s) return 1;
    const Weld_Services& svc = Weld_Get_Services();
    if (!svc.plate_write) return 1;
    if (fprintf(f, " %d\n", kWeldSeamBlockVersion) < 0) return 1;
    if (Write_Weld_Geometry(f, &s->geometry)) return 1;
    if (svc.plate_write(f, &s->plate1)) return 1;
    if (svc.plate_write(f, &s->plate2)) return 1;
    Weld_Plate packing;
    Weld_Plate_Init(&packing);
    packing.t = s->t_p;
    if (svc.plate_write(f, &packing)) return 1;
    if (fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf %lf", s->options, s->load_mode, s->N_Ed,
                s->V_p_Ed, s->M_s_Ed, s->V_s_Ed, s->F_sigma_perp, s->F_tau_perp, s->F_tau_par) < 0)
        return 1;
    if (fprintf(f, " %lf %lf %lf %lf %lf %d %d", s->sigma_perp, s->tau_perp, s->tau_par,
                s->F_w_Ed_given, s->sigma_w_Ed, s->side, s->packing_plates) < 0)
        return 1;
    if (fprintf(f, " %lf %d %lf\n", s->M_p_Ed, s->spare_int, s->spare_real) < 0) return 1;
    return ferror(f) ? 1 : 0;
}

int Read_Weld_Seam(FILE* f, Weld_Seam* s) {
    if (!f || !s) return 1;
    const Weld_Services& svc = Weld_Get_Services();
    if (!svc.plate_read) return 1;
    int version = 0;
    if (fscanf(f, "%d", &version) != 1) return 1;
    if (!Weld_Check_Data_Version(version, kWeldSeamBlockVersion)) return 1;

    // 1. geometry and plates; t_p is the packing plate's thickness
    if (Read_Weld_Geometry(f, &s->geometry)) return 1;
    if (svc.plate_read(f, &s->plate1)) return 1;
    if (svc.plate_read(f, &s->plate2)) return 1;
    Weld_Plate packing;
    Weld_Plate_Init(&packing);
    if (svc.plate_read(f, &packing)) return 1;
    s->t_p = Weld_Plate_T(packing);

    // 2. version 0 held the weld length where V_s,Ed stands
    double sixth = 0;
    if (fscanf(f, "%d%d", &s->options, &s->load_mode) != 2 ||
        !Read_Finite_Doubles(f, {&s->N_Ed, &s->V_p_Ed, &s->M_s_Ed, &sixth}))
        return 1;
    if (version == 0) {
        s->geometry.l = sixth;
        s->V_s_Ed = 0;
    } else {
        s->V_s_Ed = sixth;
    }

    // 3. forces per length and stresses
    if (!Read_Finite_Doubles(f, {&s->F_sigma_perp, &s->F_tau_perp, &s->F_tau_par, &s->sigma_perp,
                                 &s->tau_perp, &s->tau_par, &s->F_w_Ed_given, &s->sigma_w_Ed}))
        return 1;

    // 4. side, packing plates, M_p,Ed and the spare fields of the later versions
    if (version >= 2) {
        int side = 0;
        if (fscanf(f, "%d", &side) != 1) return 1;
        // versions 2 to 5 stored "two-sided" instead of the side
        if (version <= 5)
            s->side = side == 0 ? 1 : 0;
        else
            s->side = side;
    } else {
        s->side = 0;
    }
    if (version >= 3) {
        if (fscanf(f, "%d", &s->packing_plates) != 1) return 1;
    } else {
        s->packing_plates = s->t_p > 0.1 ? 1 : 0;
    }
    if (version >= 4) {
        if (!Read_Finite_Double(f, &s->M_p_Ed)) return 1;
    } else {
        // the older blocks carried no such moment: none is taken over from the record
        s->M_p_Ed = 0;
    }
    if (version >= 7 &&
        (fscanf(f, "%d", &s->spare_int) != 1 || !Read_Finite_Double(f, &s->spare_real)))
        return 1;

    // 5. forces per length at the root of a two-sided weld now refer to the whole weld
    if (version <= 4 && s->side == 0 && s->load_mode == WELD_LOAD_PER_LENGTH) {
        s->F_sigma_perp *= 2;
        s->F_tau_perp *= 2;
        s->F_tau_par *= 2;
        s->F_w_Ed_given *= 2;
        Weld_Message_Box("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte "
                         "Nahtlänge bezogen. ***");
    }

    // 6., 7. the eccentricity of a one-sided weld is always taken into account
    if (s->check && s->load_mode == WELD_LOAD_FORCES && (s->side == 1 || s->side == 2) &&
        !(s->options & WELD_OPT_ECCENTRICITY))
        Weld_Message_Box("Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden "
                         "jetzt immer berücksichtigt");
    s->options |= WELD_OPT_ECCENTRICITY;
    return 0;
}
