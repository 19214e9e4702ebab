/*
 * Runs the design of one welded connection and writes its printout, from the input protocol
 * through the checks of the load combinations to the verdict and the closing chapters.
 * Weld_Design_Run prepares the caller's record, copies it into Design_Work_Component and checks
 * the copy; the drivers read the forces from a result row and put the utilisations back into it.
 * Maxima condenses the rows, Final_Result turns the maxima into a verdict, and then maxima,
 * failure flag and utilisations go back to the caller's record. The detail chapter checks one
 * combination again on the copy, so it has to come after that hand-back. Without a printout the
 * same checks run and only the text is left out.
 */
#include "design/design_run.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/numeric.h"
#include "base/run_mode.h"
#include "base/text_utils.h"
#include "design/connection_sketch.h"
#include "design/design_drivers.h"
#include "host/layout/zoz_layout.h"
#include "material/material_print.h"
#include "material/steel_grade_lists.h"
#include "model/design_settings.h"
#include "nad/nad_citation.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_set.h"
#include "printout/headings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "printout/write_behind.h"
#include "profiles/profile_print.h"
#include "sketch/din_profile_table.h"
#include "weld/all_round_throats.h"
#include "weld/din/din_weld_route.h"
#include "weld/weld_group_design.h"
#include "weld/weld_strength.h"

// Heading depth shared by the whole run: 1 while a level 1 heading is written, 2 inside its
// chapter. Whoever closes a chapter counts it down again, so an opening without its closing shifts
// the depth for what follows.
int Chapter_Level = 0;

namespace {

// The check used for design code 1. It may be null: Check_Load_Case then prints that the check is
// not available and counts the combination as failed.
Din_Weld_Route_Fn g_din_route = Din_Weld_Route;

const char* const P = Line_Prefix;

// Host editions with their own printout rules.
constexpr int kEdition_Note_Cleared = 156;
// Besides dropping the title, this edition ends the run right after the input protocol when no
// load combination has forces.
constexpr int kEdition_No_Title = 167;

// What one run keeps between its steps.
struct Run {
    // Keeps the print level as the user chose it (3, 4 and 5 included), which the working copy
    // loses; the utilisations reach it only at the hand-back.
    Weld_Component* r = nullptr; // the caller's record
    // Points to the shared Design_Work_Component, not to a copy owned by this run; a second run
    // started meanwhile would overwrite it.
    Weld_Component* w = nullptr; // the working copy
    FILE*           p = nullptr;
    int             app = 0;
    // The copy's level after folding: 3 and 4 have become 1, and 5 has become 2.
    int             level = 0; // print level of the checks: 0, 1, 2
    int             sketches = 0;
    int             intermediate = 0;
    bool            refresh = false;
    // The weld group's line cross-section, shared by the combinations that
    // print nothing of it.
    Weld_Group_Section_Store* sections = nullptr;
};

// A numbered chapter of level 1: frame, heading, space.
void Chapter(FILE* p, const char* title, int code) {
    // An open paragraph is ended first so that the heading does not run into it, and 3 cm are
    // reserved so that the heading keeps some room for the text below it.
    ZOZ_Para_End(p);
    ZOZ_reserveSpaceCM(p, 3.0f);
    Chapter_Level = 1;
    ZOZ_Heading(p, 1, code, "%s", title);
    Chapter_Level = 2;
    ZOZ_Para_Add_Space(0.3);
}

// A set that could not be loaded, or whose section could not be read, runs
// on the standard values: the annex line names them, the line under it says
// why, and so does standard error.
void Annex_Defaults_Note(FILE* p) {
    // Null means that there is nothing to report, and then neither the printout nor standard error
    // gets a line.
    const char* note = NAD_Unread_Parts_Note();
    if (!note) return;
    ZOZ_Para_Printf(p, "%s %s\n", Markup_Violet_Text(note), Markup_Warning());
    Frame_Print_Warning(note);
}

// The same note under the final result, for a reader of that page alone.
void Annex_Defaults_Result_Note(FILE* p) {
    const char* note = NAD_Unread_Parts_Note();
    if (note) ZOZ_Para_Printf(p, "%s%s %s\n", P, Markup_Violet_Text(note), Markup_Warning());
}

// The heading of a load-combination chapter with its collapsible group.
void Lk_Chapter_Heading(FILE* p, const std::string& text) {
    // Opens the group only. The callers end the running paragraph beforehand, and Check_Load_Case
    // closes the group and takes the level back at its end, so the two have to be used as a pair.
    Chapter_Level = 1;
    ZOZ_setBookmark(p, 19, nullptr);
    ZOZ_Heading(p, 1, kZOZ_Bookmark_Open, "%s", text.c_str());
    Chapter_Level = 2;
    ZOZ_Para_Add_Space(0.3);
}

// The full_penetration flag counts only together with the butt type; for a fillet weld its value
// is ignored.
bool Butt_Through(const Weld_Component* w) {
    return w->weld_type == WELD_TYPE_BUTT && w->full_penetration;
}

// ---- Input protocol ----

void Protocol_Welds(const Weld_Component* w, FILE* p) {
    // Two layouts: single welds are listed slot by slot and return early; an all-round weld
    // becomes one sentence put together from several prints, with its line end only at the very
    // bottom.
    const std::string name = Trimmed_Copy(Weld_Type_Name(w->weld_type));
    const bool        imported = w->profil.source == PROFIL_IMPORTED;
    const int         type = w->profil.type;
    if (!w->all_round) {
        ZOZ_Para_Printf(p, "%sSchweißnähte als %s", P, name.c_str());
        if (w->weld_type == WELD_TYPE_FILLET) {
            if (w->fillet_full) ZOZ_Para_Printf(p, " (voll ausgeführt)");
        } else {
            ZOZ_Para_Printf(
                p, "%s", w->full_penetration ? " (durchgeschweißt)" : " (nicht durchgeschweißt)");
        }
        ZOZ_Para_Printf(p, ":\n");
        ZOZ_Para_Printf(p, "%s", P);
        int pairs = 0;
        // The outer loop runs over the printed weld numbers, not the slots, so the list is ordered
        // by number even when the slots are not. Slots with a throat of 0.01 mm or less are left
        // out.
        for (int number = 1; number <= kWeldSlots; ++number)
            for (int s = 0; s < kWeldSlots; ++s) {
                if (w->weld_number[s] != number || w->weld_throat[s] <= 0.01) continue;
                // Three welds fit on a line: the break comes before the fourth and the seventh.
                // The test for pairs > 0 avoids an empty first line, since 0 % 3 is 0 as well.
                if (pairs > 0 && pairs % 3 == 0) ZOZ_Para_Printf(p, "\n%s", P);
                ZOZ_Para_Printf(p, "a╬\\w%d╬r = %.1lf mm, ", number, w->weld_throat[s]);
                ZOZ_Para_Printf(p, "l╬\\w%d╬r = %.1lf mm ╬t", number, w->weld_length[s]);
                ++pairs;
            }
        ZOZ_Para_Printf(p, "\n");
        // The share is stored as a fraction: 0.25 prints as 25%. Shares up to 0.001 count as no
        // contact.
        if (w->contact_share > 0.001)
            ZOZ_Para_Printf(p, "%s%.0lf%% Abtrag der Spannungen über Druckkontakt\n", P,
                            w->contact_share * 100);
        return;
    }
    // Full penetration prints just the type of weld, without a throat; partial penetration adds
    // \"umlaufende, nicht\" in front and the throat a_w1 behind.
    if (w->weld_type == WELD_TYPE_BUTT) {
        ZOZ_Para_Printf(p, "%s", P);
        if (!w->full_penetration) ZOZ_Para_Printf(p, "umlaufende, nicht ");
        ZOZ_Para_Printf(p, "durchgeschweißte %s", name.c_str());
        if (!w->full_penetration) ZOZ_Para_Printf(p, ": a╬\\w╬r = %.1lf mm", w->a_w1);
    } else {
        ZOZ_Para_Printf(p, "%sumlaufende %s: ", P, name.c_str());
        // Separate throats are named only under design code 0 and for profiles that are neither
        // imported nor flat, round or tube; otherwise a_w1 stands for the whole outline. a_wfu
        // appears only above 0.1 mm.
        if (w->design_code == 0 && !imported && type != PROFIL_FLAT && type != PROFIL_ROUND &&
            type != PROFIL_TUBE) {
            ZOZ_Para_Printf(p, "a╬\\w,%s╬r = %.1lf mm, ", "2", w->a_w2);
            if (w->a_wfu > 0.1) ZOZ_Para_Printf(p, "a╬\\w,fu╬r = %.1lf mm, ", w->a_wfu);
            ZOZ_Para_Printf(p, "a╬\\w,%s╬r = %.1lf mm", "1", w->a_w1);
        } else {
            ZOZ_Para_Printf(p, "a╬\\w╬r = %.1lf mm", w->a_w1);
        }
    }
    const bool contact = w->contact_share > 0.001;
    if (contact)
        ZOZ_Para_Printf(p, ",  %.0lf%% Abtrag der Spannungen über Druckkontakt",
                        w->contact_share * 100);
    // For an imported section weld_adapt means throats in proportion to the plate thickness.
    // Protocol_Text reads the same flag for other profiles as leaving out short weld pieces.
    if (imported && w->weld_type == WELD_TYPE_FILLET && w->weld_adapt) {
        ZOZ_Para_Printf(p, ",");
        // With the contact share already on the line, the remark moves to a new one.
        if (contact) ZOZ_Para_Printf(p, "\n%s", P);
        ZOZ_Para_Printf(p, "  die Nahtdicke ist proportional an die Blechdicke angepasst");
    }
    ZOZ_Para_Printf(p, "\n");
}

// Expects that Chapter has just set Chapter_Level to 2, because it ends by counting the level
// down.
void Protocol_Text(const Run& run) {
    const Weld_Component* w = run.w;
    FILE*                 p = run.p;
    const ZozProps&       z = w->print_control;
    const bool            fillet = w->weld_type == WELD_TYPE_FILLET;
    // A local copy, since a filler strength entered by the user raises it to 1 below; profile and
    // plate then print with the additional information even if the setting is off.
    int                   info = z.additional_info;

    // One grade for all parts is printed once here; the profile below then gets mode 0 and the
    // plate 0x40. With separate grades both carry the mode 3 (fillet) or 1 themselves, the plate
    // as 0x43 or 0x41.
    if (w->uniform_grade) {
        ZOZ_Para_Printf(p, "%s╬HMaterial\n", P);
        Material_Print(&w->material, p, fillet ? 3 : 1, z.additional_info, "");
    }
    // The filler metal matters only if profile and plate are both of high-strength steel; one
    // ordinary part is enough to drop the block.
    if (w->design_code == 0 && Code_Edition_Flag && w->filler_on &&
        Is_High_Strength_Steel(w->profil.grade.f_y) &&
        Is_High_Strength_Steel(w->plate.material.f_y)) {
        ZOZ_Para_Printf(p, "%s╬HSchweißnähte\n", P);
        ZOZ_Para_Printf(p, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", P);
        if (w->filler_user) {
            ZOZ_Para_Printf(p, ": Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²", w->f_u_FM);
            info = 1;
        } else {
            ZOZ_Para_Printf(p, " %s", Weld_Filler_Metal_Name(w->filler_class));
            if (z.additional_info)
                ZOZ_Para_Printf(p, ": Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²", w->f_u_FM);
        }
        ZOZ_Para_Printf(p, "\n");
    }
    if (z.safety_factors) {
        if (w->design_code == 0) {
            ZOZ_Para_Printf(p, "%s╬HMaterialsicherheitsbeiwerte\n", P);
            Partial_Factors_Print(&w->partial_factors, p, 6);
        } else {
            ZOZ_Para_Printf(p, "%sMaterialsicherheitsbeiwert └╬\\M╬r = %.2lf\n", P, w->gamma_M);
        }
    }
    ZOZ_Para_Printf(p, "%s╬HGeometrie\n", P);
    Print_Profil(&run.w->profil, p, run.level, info, w->uniform_grade ? 0 : fillet ? 3 : 1);
    ZOZ_Para_Printf(p, "%sPlatte: ", P);
    Plate_Print(&w->plate, p, w->uniform_grade ? 0x40 : fillet ? 0x43 : 0x41, info, "p");
    Protocol_Welds(w, p);

    ZOZ_Para_Printf(p, "%s╬HTragfähigkeit\n", P);
    ZOZ_Para_Printf(p, "%s", P);
    // The format adds the ending: \"plastische\" plus \"r\". The plastic wording needs design code
    // 0 and section_method 1; everything else reads as elastic.
    if (w->section_check)
        ZOZ_Para_Printf(p, "%sr Querschnittsnachweis\n",
                        w->design_code == 0 && w->section_method == 1 ? "plastische"
                                                                      : "elastische");
    if (w->design_code == 0) {
        const bool imported = w->profil.source == PROFIL_IMPORTED;
        const int  type = w->profil.type;
        // A butt weld welded through gets no line on the method. The format again supplies the
        // ending, \"richtungsbezogen\" plus \"en\".
        if (!Butt_Through(w))
            ZOZ_Para_Printf(p, "%sSchweißnahtnachweis mit dem %sen Verfahren\n", P,
                            w->weld_method == 1 ? "richtungsbezogen" : "vereinfacht");
        // Imported, round and tube sections get no line on the shear split, and a value other than
        // 0, 1 or 2 prints nothing.
        if (!imported && type != PROFIL_ROUND && type != PROFIL_TUBE) {
            switch (w->shear_split) {
            case 0:
                ZOZ_Para_Printf(p,
                                "%sDie Querkraftaufteilung erfolgt konventionell, indem die "
                                "horizontalen Nähte V╬\\y╬r, die vertikalen V╬\\z╬r übernehmen.\n",
                                P);
                break;
            case 1:
                ZOZ_Para_Printf(
                    p,
                    "%sDie Querkraftaufteilung erfolgt über die Steifigkeiten der Einzelnähte.\n",
                    P);
                break;
            case 2:
                ZOZ_Para_Printf(p,
                                "%sDie Querkraftaufteilung erfolgt einheitlich zur Berechnung der "
                                "Momenten- und Normalkraftverteilung.\n",
                                P);
                break;
            default: break;
            }
        }
        const bool fillet_or_partial =
            fillet || (w->weld_type == WELD_TYPE_BUTT && !w->full_penetration);
        if (fillet_or_partial) {
            if (w->all_round && !imported && type != PROFIL_ROUND && type != PROFIL_RHS &&
                type != PROFIL_TUBE && w->weld_adapt)
                ZOZ_Para_Printf(p,
                                "%sBei umlaufender %s werden kurze Nahtstücke rechnerisch nicht "
                                "berücksichtigt.\n",
                                P, Trimmed_Copy(Weld_Type_Name(w->weld_type)).c_str());
            if (w->no_throat_check)
                ZOZ_Para_Printf(p, "%sDie Dicke der Schweißnähte wird nicht überprüft.\n", P);
        }
        if (!w->all_round && w->no_length_check)
            ZOZ_Para_Printf(p, "%sDie Länge der Schweißnähte wird nicht überprüft.\n", P);
    }
    // Asks the caller's record because the copy's level no longer shows 3. At level 3 the forces
    // appear in the result table, so the list of load cases would only repeat them.
    if (run.r->print_control.result_level != 3) Print_Load_Cases(w, p);
    --Chapter_Level;
}

// ---- Checks ----

bool All_Finite(std::initializer_list<double> values) {
    // std::isfinite rejects NaN and both infinities, so one such value is enough to return false.
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool Material_Finite(const Material_Data& m) {
    return All_Finite({m.f_y_1, m.f_u_1, m.f_y_2, m.f_u_2, m.f_y_3, m.f_u_3, m.E, m.beta_w, m.f_y,
                       m.f_u, m.G, m.nu});
}

// The section's dimensions, and of an imported section its stored values and
// its outline.
bool Profil_Finite(const Profil& p) {
    // The stored values of an imported section are tested whatever the profile's source, so a
    // leftover NaN in them also stops the checks of a library profile.
    if (!All_Finite({p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.r_o, p.r_u, p.r_2o, p.r_2u}) ||
        !All_Finite({p.a_o, p.a_u, p.b_uo, p.b_uu, p.A_imp, p.U_imp, p.e_y_imp, p.e_z_imp}) ||
        !All_Finite({p.y_M_imp, p.z_M_imp, p.I_1_imp, p.I_2_imp, p.alpha_imp, p.I_T_imp}) ||
        !All_Finite({p.C_M_imp, p.width_imp, p.height_imp, p.shift_y, p.shift_z}) ||
        !Material_Finite(p.grade))
        return false;
    // The outline arrays may be null; the pointer is tested in the loop condition, and a missing
    // array then counts as finite.
    for (int i = 0; p.nodes && i < p.node_count; ++i)
        if (!All_Finite({p.nodes[i].y, p.nodes[i].z, p.nodes[i].s_p})) return false;
    for (int i = 0; p.lines && i < p.line_count; ++i) {
        const Profil_Line& l = p.lines[i];
        if (!All_Finite({l.d_a, l.d_e, l.s, l.r_al, l.r_ar, l.r_el, l.r_er})) return false;
    }
    return true;
}

// The values the checks take from the record: its forces, throats, lengths,
// strengths, factors and dimensions. Every comparison with NaN is false, so a
// value that is no finite number would pass a check unseen.
bool Check_Values_Finite(const Weld_Component* w, const Weld_Load_Case& lc) {
    // All weld slots are tested, including those without a weld. A new record value that a check
    // uses should be added here, or a NaN in it would get past this gate.
    const Partial_Factors& f = w->partial_factors;
    const Plate_Data&      pl = w->plate;
    for (int s = 0; s < kWeldSlots; ++s)
        if (!All_Finite({w->weld_throat[s], w->weld_length[s]})) return false;
    return All_Finite({lc.N, lc.My, lc.Vz, lc.Mz, lc.Vy, lc.Mx}) &&
           All_Finite({w->gamma_M, w->a_w1, w->a_w2, w->a_wfu, w->contact_share, w->f_u_FM}) &&
           All_Finite({f.gamma_M0, f.gamma_M1, f.gamma_M2, pl.t, pl.b, pl.l}) &&
           Material_Finite(w->material) && Material_Finite(pl.material) && Profil_Finite(w->profil);
}

// Checks load combination i (0-based) as F.5 to F.9: the forces into its row,
// the drivers, the calculation-error lines, the chapter closed. chapter: the
// printout when the combination has a chapter there, else null.
void Check_Load_Case(const Run& run, int i, FILE* chapter, int level) {
    Weld_Component*       w = run.w;
    Weld_Lk_Result*       row = &w->results[i];
    const Weld_Load_Case& lc = w->load_cases[i];
    // The drivers take the forces from the row and not from the load case, so this copy has to
    // come before any check.
    row->N = lc.N;
    row->My = lc.My;
    row->Mz = lc.Mz;
    row->Vy = lc.Vy;
    row->Vz = lc.Vz;
    row->Mx = lc.Mx;

    // Writes text only. The failure itself is carried by the -1 in the row and by failed, so a run
    // without a chapter loses nothing.
    auto error_lines = [&](const char* what) {
        if (!chapter) return;
        if (level > 0) ZOZ_Para_Add_Space(0.3);
        Print_Calculation_Error(chapter, what);
        ZOZ_Para_Add_Space(0.3);
    };
    // Returns true when the check failed. At level 0 the driver gets neither sketches nor
    // intermediate results, whatever the run has set.
    auto weld_check = [&]() {
        if (Design_Lk_Weld_Check(w, row, chapter, level, level > 0 ? run.sketches : 0,
                                 level > 0 ? run.intermediate : 0, run.sections) == 0)
            return false;
        // A weld without throat is the reason: it is named.
        if (chapter)
            for (const Zero_Throat& z : Zero_Throats(w))
                ZOZ_Para_Printf(chapter, "%s╬H%s%s%s %s\n", P, Markup_Red(),
                                Zero_Throat_Printout_Text(w->profil.type, z).c_str(),
                                Markup_Colour_End(), Markup_Alarm());
        error_lines("des Schweißnahtnachweises");
        return true;
    };

    bool failed = false;
    // Tested before any driver is called, so that no check computes with such values. U_section
    // becomes -1 only if a section check was asked for; U_weld becomes -1 in every case.
    if (!Check_Values_Finite(w, lc)) {
        // Not computable, as a check that fails would say.
        if (w->design_code != 1 && w->section_check) {
            row->U_section = -1;
            error_lines("der Querschnittstragfähigkeit");
        }
        row->U_weld = -1;
        error_lines("des Schweißnahtnachweises");
        failed = true;
    } else if (w->design_code == 1) {
        // Under design code 1 the route takes the place of both drivers; the separate
        // cross-section check is not called even if section_check is set.
        if (g_din_route) {
            failed = g_din_route(w, row, chapter) != 0;
        } else {
            if (chapter)
                ZOZ_Para_Printf(chapter,
                                "%sDer Nachweis nach DIN 18800 ist in dieser Programmversion noch "
                                "nicht verfügbar %s\n",
                                P, Markup_Alarm());
            row->U_weld = -1;
            failed = true;
        }
    } else if (w->section_check) {
        // A failed section check does not end the combination: the weld check below still runs, so
        // that the row and the printout hold both results.
        const int rs = Design_Lk_Section_Check(w, row, chapter, level);
        if (rs != 0) {
            failed = true;
            if (rs == 2)
                Component_Message(nullptr,
                                  "Fehler bei der Profilbezeichnung\nBitte wählen Sie das Profil "
                                  "erneut aus !");
            error_lines("der Querschnittstragfähigkeit");
        }
        if (weld_check()) failed = true;
    } else {
        failed = weld_check();
    }
    // A utilisation that came out as no finite number is no result.
    if (!All_Finite({row->U_section, row->U_ct})) {
        // Both values are given up together: a NaN in U_ct alone also sets U_section to -1, and
        // Maxima then reports the row as not computable.
        row->U_section = row->U_ct = -1;
        error_lines("der Querschnittstragfähigkeit");
        failed = true;
    }
    // Has to happen before Maxima, which compares with std::fmax: that returns the other operand
    // for a NaN, so a section at 0.5 with a NaN weld would pass as 0.5.
    if (!std::isfinite(row->U_weld)) {
        row->U_weld = -1;
        error_lines("des Schweißnahtnachweises");
        failed = true;
    }
    // The flag is only ever set here, never cleared, so one failed combination marks the whole run
    // and later good ones cannot undo it.
    if (failed) w->failed = 1;

    // Counterpart of Lk_Chapter_Heading: closes its group and takes Chapter_Level from 2 back to
    // 1.
    if (chapter) {
        ZOZ_Para_End(chapter);
        ZOZ_setBookmark(chapter, kZOZ_Bookmark_Close, nullptr);
        --Chapter_Level;
        ZOZ_setBookmark(chapter, 20, nullptr);
    }
}

// The index counts from 0, the printed number from 1: i = 1 with the name \"Wind\" gives \"Lk 2:
// Wind\". A name of blanks only leaves \"Lk 2\".
std::string Lk_Heading_Text(const Weld_Component* w, int i) {
    std::string       text = "Lk " + std::to_string(i + 1);
    const std::string name = Trimmed_Copy(w->load_cases[i].name);
    if (!name.empty()) text += std::string(": ") + Markup_Grey_Text(name.c_str());
    return text;
}

void Check_All(const Run& run) {
    // Read from the caller's record, since the copy's level has been folded to 0 to 2. At 3, 4 and
    // 5 the combinations are all checked but get no chapters here; Detail_Chapter may print one of
    // them later.
    const int  L = run.r->print_control.result_level;
    const bool chapters = run.p && L != 3 && L != 4 && L != 5;
    // A long printout goes to the disk while the next chapters are made.
    Printout_Write_Behind early(run.p);
    // Bounded by both counts, so neither the load cases nor the result rows are read past their
    // end.
    for (int i = 0; i < run.w->lk_count && i < run.w->results_count; ++i) {
        FILE* chapter = chapters ? run.p : nullptr;
        if (chapter) {
            ZOZ_Para_End(chapter);
            Lk_Chapter_Heading(chapter, Lk_Heading_Text(run.w, i));
        }
        Check_Load_Case(run, i, chapter, run.level);
        early.Step();
    }
}

// Maxima over the rows; a row that is not computable stops the scan.
void Maxima(Weld_Component* w) {
    // max_lk counts from 1, and -1 means that no row governs. Rows of 0.62, 0.85 and 0.85 give
    // 0.85 and Lk 2. Rows of 0.62, -1 and 0.95 give -1 and Lk 2: the failed row wins and the third
    // is not looked at.
    w->max_util = 0;
    w->max_lk = -1;
    for (int i = 0; i < w->results_count; ++i) {
        const Weld_Lk_Result& row = w->results[i];
        if (row.U_section < -0.001 || row.U_weld < -0.001) {
            w->max_util = row.U_section < -0.001 ? row.U_section : row.U_weld;
            w->max_lk = i + 1;
            break;
        }
        const double u = std::fmax(row.U_section, row.U_weld);
        // Of equal values the earlier row governs.
        if (u > w->max_util && !Reals_Equal(u, w->max_util, 1e-12)) {
            w->max_util = u;
            w->max_lk = i + 1;
        }
    }
    // The c/t utilisation has its own scan, so its maximum may come from another row than
    // max_util; max_lk does not refer to it.
    w->max_ct_util = 0;
    for (int i = 0; i < w->results_count; ++i) {
        const double u = w->results[i].U_ct;
        if (u < -0.001) {
            w->max_ct_util = u;
            break;
        }
        w->max_ct_util = std::fmax(w->max_ct_util, u);
    }
}

// The limit of 1 is decided by Ratio_Exceeded in one place, for the marks behind the ratios and
// for the verdict alike.
bool At_Most_One(double u) {
    return !Ratio_Exceeded(u);
}

void Final_Result(const Run& run) {
    const Weld_Component* w = run.w;
    FILE*                 p = run.p;
    Chapter(p, "Endergebnis", kZOZ_Bookmark_Entry);
    const char* e = run.level > 0 ? "╬H" : "";
    // A maximum that is negative or practically zero gets no ratio line; a negative one leads to
    // the error line below instead.
    if (w->max_util > 0.001) {
        const int    kinds[2] = {2, 2};
        const double stops[2] = {23, 34};
        ZOZ_Para_Set_Tabs(2, kinds, stops, 2);
        ZOZ_Para_Printf(p, "%s%sMaximale Ausnutzung", P, e);
        // The number is left out with a single combination, where it would say nothing.
        if (w->lk_count > 1 && w->max_lk > 0) ZOZ_Para_Printf(p, " [Lk %d]", w->max_lk);
        ZOZ_Para_Printf(p, ":╬r ");
        // The unrounded maxima decide, printed with the digits that show it.
        ZOZ_Para_Printf(p, "╬tTragfähigkeit  ╬tmax U = %s  %s  1  %s\n",
                        Ratio_Text(w->max_util, 3).c_str(), Ratio_Sign(w->max_util),
                        At_Most_One(w->max_util) ? Markup_OK() : Markup_Not_OK());
        if (w->max_ct_util > 0.001)
            ZOZ_Para_Printf(p, "╬tc/t-Verhältnis ╬tmax U = %s  %s  1  %s\n",
                            Ratio_Text(w->max_ct_util, 3).c_str(), Ratio_Sign(w->max_ct_util),
                            At_Most_One(w->max_ct_util) ? Markup_OK() : Markup_Not_OK());
    }
    if (w->max_util < -0.1) Print_Calculation_Error(p, "der maximalen Ausnutzung");
    const double t = w->print_control.tolerance_percent;
    const bool   over = !At_Most_One(w->max_util);
    // A c/t utilisation above 1: the class the method needs is not reached,
    // which no tolerance covers.
    const bool ct_over = !At_Most_One(w->max_ct_util);
    bool       not_verified = false;
    for (int i = 0; i < w->results_count; ++i)
        if (w->results[i].weld_not_verified) not_verified = true;
    // Failures come first, so a missing weld check cannot hide them. With a tolerance of 3, a
    // maximum of 1.02 is below 1.03 and passes with the tolerance named, while 1.04 does not. A
    // failed check, a c/t excess or a negative maximum fails regardless of the tolerance.
    if (w->max_util < -0.001 || over || ct_over || w->failed) {
        ZOZ_Para_Add_Space(0.3);
        if (w->failed || ct_over || !over || w->max_util >= 1 + t / 100)
            ZOZ_Para_Printf(p, "%s╬B%s\n", P, Text_Capacity_Not_Ensured());
        else
            ZOZ_Para_Printf(p, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", P, Text_Proof_OK(), t);
    } else if (not_verified) {
        // A weld that got no strength check is no proof.
        ZOZ_Para_Add_Space(0.3);
        ZOZ_Para_Printf(p, "%s╬BNachweis wird nicht geführt %s\n", P, Markup_Warning());
    } else if (run.level > 0) {
        // At level 0 a passed proof prints no closing sentence; failures and missing weld checks
        // are reported at every level.
        ZOZ_Para_Add_Space(0.3);
        ZOZ_Para_Printf(p, "%s╬B%s\n", P, Text_Proof_OK());
    }
    if (w->design_code != 1) Annex_Defaults_Result_Note(p);
    Print_EC3_Rule_Should_Hold(p);
}

void Regulations(const Weld_Component* w, FILE* p) {
    Chapter(p, "Vorschriften", kZOZ_Bookmark_Entry);
    // Entry numbers for Literature_Entry. The title passes 25 and 13 to Code_Citation_Label as
    // well, so a change of code has to be made in both places.
    const unsigned  din[] = {25};
    const unsigned  en[] = {11, 12, 13};
    const unsigned* types = w->design_code == 1 ? din : en;
    const int       n = w->design_code == 1 ? 1 : 3;
    for (int k = 0; k < n; ++k) {
        char      lines[kNadLiteratureLines][220]{};
        const int count = Literature_Entry(types[k], lines);
        for (int j = 0; j < count; ++j) ZOZ_Para_Printf(p, "%s%s\n", P, lines[j]);
        // An entry without lines leaves no gap.
        if (count > 0) ZOZ_Para_Add_Space(0.3);
    }
    ZOZ_Para_Add_Space(0.3);
}

// One load combination in detail at the end of a tabular or governing printout.
void Detail_Chapter(const Run& run) {
    // The mode comes from the caller's record, the number of the combination from detail: at level
    // 3 a positive value or at level 4 any value picks the governing row, while at 3 or 5 a value
    // of -7 picks Lk 7.
    const int L = run.r->print_control.result_level;
    const int v = run.w->print_control.detail;
    int       number = 0;
    if ((L == 3 && v > 0) || L == 4)
        number = run.w->max_lk;
    else if ((L == 3 || L == 5) && v < 0)
        number = -v;
    // Also catches max_lk = -1, when no row governs, and a number beyond the combinations that are
    // left after the empty ones were removed.
    if (number < 1 || number > run.w->lk_count || number > run.w->results_count) return;
    FILE* p = run.p;
    ZOZ_Para_End(p);
    ZOZ_reserveSpaceCM(p, 3.0f);
    std::string text = "Lk " + std::to_string(number);
    if (v > 0) text += " (maßgebend)";
    Lk_Chapter_Heading(p, text);
    const int level = L == 5 ? 2 : 1;
    // The record's level is kept equal to the argument passed on, so code that reads it from the
    // record sees the same level.
    run.w->print_control.result_level = level;
    // Computes the combination again to get its text. This rewrites the row and possibly failed in
    // the working copy, but the caller already has the results.
    Check_Load_Case(run, number - 1, p, level);
    ZOZ_Para_Add_Space(0.3);
    Print_EC3_Rule_Should_Hold(p);
}

void Reset_Results(Weld_Component* c) {
    // Sizes the rows by lk_count, so the count has to be final by now; in the run the empty load
    // cases are removed just before.
    Alloc_Lk_Results(c, c->lk_count);
    c->max_util = 0;
    c->max_ct_util = 0;
    c->max_lk = -1;
    c->failed = 0;
    c->lk_with_forces = 0;
}

} // namespace

// Replaces the route for all later runs; null switches the check off.
void Set_Din_Weld_Route(Din_Weld_Route_Fn route) {
    g_din_route = route;
}

Din_Weld_Route_Fn Get_Din_Weld_Route() {
    return g_din_route;
}

// A null record is ignored. A null printout is allowed and gives a calculation without text, with
// the results handed back as usual.
void Weld_Design_Run(Weld_Component* r, FILE* p) {
    if (!r) return;
    Run run;
    run.r = r;
    run.w = &Design_Work_Component;
    run.p = p;
    run.refresh = Frame_Refresh_Mode() != 0;
    // Lives on the stack of this call; the pointer in run stays valid for the checks and for the
    // detail chapter, which both happen before the return.
    Weld_Group_Section_Store sections;
    run.sections = &sections;

    // A. Preparation.
    run.app = Frame_Application_Number();
    Set_Check_Context(r->design_code == 0 && r->edition_flag ? 1 : 0);
    // These steps change the caller's record itself and stand before the copy, so that the copy
    // takes over the updated factors and the shortened list of load cases.
    Partial_Factors_Update(&r->partial_factors);
    Check_Weld_Profil_Source(r, nullptr, 0);
    Remove_Empty_Load_Cases(r);
    Reset_Results(r);
    // The DIN route's profile-table boxes show once in each run.
    if (r->design_code == 1) Din_Reset_Profile_Messages();
    Weld_Component* w = run.w;
    Copy_Weld_Component(r, w);
    Reset_Results(w);
    // A file that was never saved through the settings page holds the grades
    // without their values: the copy gets the values the checks use.
    Derive_Material_Values(w);
    // A reference, so the folding is written into the copy: 3 and 4 become 1, 5 becomes 2, and
    // values outside 0 to 5 become 1. The caller's record keeps its value, which later steps still
    // ask for.
    int& level = w->print_control.result_level;
    if (level == 3 || level == 4) level = 1;
    if (level == 5) level = 2;
    if (level < 0 || level > 2) level = 1;
    run.level = level;
    run.sketches = run.level > 0 ? w->print_control.explanatory_sketches : 0;
    run.intermediate = run.level > 0 ? w->print_control.intermediate_results : 0;
    if (run.app == kEdition_Note_Cleared) EC3_Condition_Note_Pending = 0;
    // Counts from the 0 set by Reset_Results; a total of 0 ends the run before any check.
    for (int i = 0; i < w->lk_count; ++i)
        if (Lk_Has_Forces(w, i)) ++w->lk_with_forces;

    // The caller's settings, with the level not folded; the test for the result table below
    // depends on that.
    const ZozProps& z = r->print_control;
    // B. Title.
    if (p) {
        ZOZ_setFlags(p, kZOZ_Flags_Default);
        if (run.app != kEdition_No_Title) {
            ZOZ_Para_Printf(p, "Schweißnahtanschluss");
            if (r->design_code == 1)
                ZOZ_Para_Printf(p, "  ╬S%s", Code_Citation_Label(25, 1, 1));
            else
                ZOZ_Para_Printf(p, "  ╬S%s, NA: %s", Code_Citation_Label(13, 1, 1),
                                NAD_Printout_Name());
            ZOZ_Para_Printf(p, "\n");
            if (r->design_code != 1) Annex_Defaults_Note(p);
        }
        ZOZ_Para_Add_Space(0.3);
        Print_Remarks_Block(p, z.remarks);
    }

    // C to E. Input protocol.
    if (p) {
        // Protocol and sketch are switched separately. With both on, the sketch stands under the
        // chapter heading, ahead of the text.
        if (z.input_parameters) Chapter(p, "Eingabeprotokoll", kZOZ_Bookmark_Entry);
        if (z.graphics) Draw_Connection_Sketch(w, p);
        if (z.input_parameters) Protocol_Text(run);
    }
    // Leaves before the checks and the hand-back, so the caller's maxima stay as Reset_Results set
    // them.
    if (run.app == kEdition_No_Title && w->lk_with_forces == 0) {
        if (p) {
            ZOZ_Para_End(p);
            ZOZ_Para_Reset();
        }
        return;
    }

    // F. Checks.
    bool      refused = false;
    const int source = Check_Weld_Profil_Source(w, p, run.refresh ? 0 : 1);
    // A plate that fails its check: the checks run, the position is not verified.
    if (source == 2) w->failed = 1;
    // A value that cannot be meant gets no verdict: named, and refused.
    const std::string nonsense = source == 1 ? "" : Weld_Component_Refused_Value(w);
    if (!nonsense.empty() && p)
        ZOZ_Para_Printf(p, "%s%s  %s\n", P, nonsense.c_str(), Markup_Not_OK());
    // Refused input skips checks, maxima and detail chapter but not the hand-back: the caller gets
    // failed = 1 with a maximum of 0 and max_lk = -1, and the closing chapters are still printed.
    if (source == 1 || !nonsense.empty()) {
        if (p) {
            ZOZ_Para_Add_Space(0.3);
            ZOZ_Para_Printf(p, "%s╬HFehler in den Eingabedaten %s\n", P, Markup_Alarm());
            ZOZ_Para_Add_Space(0.3);
        }
        w->failed = 1;
        refused = true;
    } else if (w->design_code == 1 && w->profil.type == PROFIL_Z) {
        if (p) {
            ZOZ_Para_Printf(p,
                            "%sProfil nicht implementiert  ê  Nachweise werden nicht geführt %s\n",
                            P, Markup_Warning());
            ZOZ_Para_Add_Space(0.3);
        }
        // No check was made: the connection is not verified.
        w->failed = 1;
        // Set directly in the caller's record because this return passes by the hand-back.
        r->failed = 1;
        if (p) {
            ZOZ_Para_End(p);
            ZOZ_Para_Reset();
        }
        return;
    } else if (w->lk_with_forces == 0) {
        if (p) {
            ZOZ_Para_Printf(p,
                            "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                            P, Markup_Warning());
            ZOZ_Para_Add_Space(0.3);
            ZOZ_Para_End(p);
            ZOZ_Para_Reset();
        }
        return;
    }

    if (!refused) {
        // The order is fixed: the rows have to be complete before Maxima reads them, and
        // Final_Result prints what Maxima has found.
        Check_All(run);
        // G. Maxima.
        Maxima(w);
        // H. Result chapters.
        if (p) {
            if (z.result_level == 3) {
                Chapter(p, "Ergebnistabelle", kZOZ_Bookmark_Entry);
                Print_Design_Summary_Table(w, p);
            }
            if (w->lk_with_forces > 0) Final_Result(run);
        }
    }
    if (p && z.input_parameters) --Chapter_Level;

    // I. Hand-back.
    r->max_util = w->max_util;
    r->max_lk = w->max_lk;
    r->failed = w->failed;
    r->max_ct_util = w->max_ct_util;
    for (int i = 0; i < r->results_count && i < w->results_count; ++i) {
        r->results[i].U_section = w->results[i].U_section;
        r->results[i].U_ct = w->results[i].U_ct;
        r->results[i].U_weld = w->results[i].U_weld;
        r->results[i].weld_not_verified = w->results[i].weld_not_verified;
    }
    if (!p) return;

    // J. Closing chapters.
    if (z.annex_parameters) {
        ZOZ_Para_End(p);
        ZOZ_reserveSpaceCM(p, 3.0f);
        Chapter_Level = 1;
        ZOZ_Heading(p, 1, kZOZ_Bookmark_Entry, "%s",
                    "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        Chapter_Level = 2;
        NAD_Print_EN1993_1_1(p);
    }
    if (z.regulations) Regulations(w, p);
    if (!refused) Detail_Chapter(run);

    // K. End.
    ZOZ_Para_End(p);
    ZOZ_Para_Reset();
}
