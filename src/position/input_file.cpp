#include "position/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/base_path.h"
#include "base/line_reader.h"
#include "base/safe_file.h"
#include "base/value_ranges.h"
#include "host/services/environment.h"
#include "model/design_settings.h"
#include "nad/nad_input_name.h"
#include "nad/nad_legacy_list.h"
#include "nad/nad_set.h"
#include "position/position_files.h"
#include "printout/markup.h"
#include "profiles/profile_block.h"

namespace {

Profil_Block_Writer g_profil_writer = Write_Profil;
Profil_Block_Reader g_profil_reader = Read_Profil;
Page_Services       g_pages;

int Write_Profil_Block(FILE* f, const Profil* p) {
    return g_profil_writer(f, p);
}

int Read_Profil_Block(FILE* f, Profil* p) {
    return g_profil_reader(f, p);
}

// One weld slot: throat, length and position number (0: no weld).
bool Read_Slot(FILE* f, double* throat, double* length, int* number) {
    return Read_Value(f, throat, kDimension_Range, "Nahtdicke a") &&
           Read_Value(f, length, kDimension_Range, "Nahtlänge l") &&
           Read_Code(f, number, 0, kWeldSlots, "Nahtnummer");
}

// The TEMP folder followed by "/" and the name; empty without TEMP.
std::string Temp_Name(const char* name) {
    const char* temp = KWSGetEnv("TEMP");
    if (!temp) return "";
    return std::string(temp) + "/" + name;
}

std::string Position_Name(const char* suffix) {
    return Position_File_Name(suffix);
}

bool Exists(const std::string& name) {
    struct stat st;
    return !name.empty() && lstat(name.c_str(), &st) == 0;
}

} // namespace

std::string Read_Error_Line_Text(int line) {
    return "Fehler in Zeile " + std::to_string(line);
}

void Read_Annex_Selection(FILE* f) {
    if (!f) return;
    if (NAD_Legacy_Import_Active(f))
        NAD_Set_Active_By_Name(NAD_Legacy_Active_Name());
    else
        NAD_Read_Active_Name(f);
}

int Write_Weld_Component(FILE* f, Weld_Component* r) {
    if (!f || !r) return 1;
    // A count outside the slots never reaches the file.
    const int count =
        r->weld_count < -1 ? -1 : (r->weld_count > kWeldSlots ? kWeldSlots : r->weld_count);
    if (fprintf(f, " %d\n", kConnectionBlockVersion) < 0) return 1;
    if (fprintf(f, " %d", r->edition_flag) < 0) return 1;
    if (fprintf(f, " %d %d %d %d %lf\n", r->design_code, r->section_check, r->section_method,
                r->weld_method, r->gamma_M) < 0)
        return 1;
    if (Partial_Factors_Write(f, &r->partial_factors)) return 1;
    if (fprintf(f, " %d", kConnectionBlockVersion) < 0) return 1;
    if (fprintf(f, " %d\n", r->uniform_grade) < 0) return 1;
    if (Material_Write(f, &r->material)) return 1;
    if (Write_Profil_Block(f, &r->profil)) return 1;
    if (Plate_Write(f, &r->plate)) return 1;
    if (fprintf(f, " %d %d\n", r->all_round, count) < 0) return 1;
    for (int i = 0; i < count; ++i)
        if (fprintf(f, " %lf %lf %d\n", r->weld_throat[i], r->weld_length[i], r->weld_number[i]) <
            0)
            return 1;
    if (fprintf(f, " %lf %d %d %d %lf %d %d", r->a_w1, r->weld_type, r->fillet_full,
                r->no_length_check, r->contact_share, r->no_throat_check, r->shear_split) < 0)
        return 1;
    if (fprintf(f, " %lf %lf %d %d\n", r->a_w2, r->a_wfu, r->weld_adapt, r->full_penetration) < 0)
        return 1;
    if (fprintf(f, " %d %d %d %lf\n", r->filler_on, r->filler_class, r->filler_user, r->f_u_FM) < 0)
        return 1;
    if (Write_Load_Cases(f, r)) return 1;
    if (ZozProps_Write(f, &r->print_control)) return 1;
    return ferror(f) ? 1 : 0;
}

int Read_Weld_Component(FILE* f, Weld_Component* r) {
    Clear_Refused_Value();
    if (!r) return 1;
    Init_Weld_Component(r);
    if (!f) return 1;
    int vo = 0;
    if (fscanf(f, "%d", &vo) != 1) return 1;
    // A file holding only a negative number asks for the defaults.
    if (vo < 0) {
        Default_Weld_Component(r);
        return 2;
    }
    if (!Check_Data_Version(vo, kConnectionBlockVersion)) return 1;
    if (vo >= 7 && !Read_Switch(f, &r->edition_flag, "Ausgabe der EN 1993")) return 1;
    if (!Read_Switch(f, &r->design_code, "Bemessungsnorm") ||
        !Read_Switch(f, &r->section_check, "Querschnittsnachweis") ||
        !Read_Switch(f, &r->section_method, "Verfahren des Querschnittsnachweises") ||
        !Read_Switch(f, &r->weld_method, "Verfahren des Schweißnahtnachweises") ||
        !Read_Value(f, &r->gamma_M, kPartial_Factor_Range, "Materialsicherheitsbeiwert gamma M"))
        return 1;
    Set_Check_Context(r->design_code == 0 && r->edition_flag ? 1 : 0);
    if (Partial_Factors_Read(f, &r->partial_factors)) return 1;

    // uniform_grade, the materials, profile, plate and weld layout are at
    // their initial values from Init_Weld_Component. The file keeps no
    // material kind: the grade numbers are those of the design code's list
    // (EN 1993 or DIN 18800), as the pages take them, and are read so.
    int vi = 0;
    if (fscanf(f, "%d", &vi) != 1 || !Read_Switch(f, &r->uniform_grade, "einheitliche Stahlgüte"))
        return 1;
    r->material.kind = r->profil.grade.kind = r->plate.material.kind = r->design_code;
    if (Material_Read(f, &r->material)) return 1;
    if (Read_Profil_Block(f, &r->profil)) return 1;
    if (Plate_Read(f, &r->plate)) return 1;
    r->material.kind = r->profil.grade.kind = r->plate.material.kind = r->design_code;

    int count = 0;
    if (!Read_Switch(f, &r->all_round, "umlaufende Naht") ||
        !Read_Code(f, &count, -1, kWeldSlots, "Anzahl der Nähte"))
        return 1;
    r->weld_count = count;
    const int given = count < 0 ? 0 : count;
    for (int i = 0; i < given; ++i)
        if (!Read_Slot(f, &r->weld_throat[i], &r->weld_length[i], &r->weld_number[i])) return 1;
    if (vi <= 3) {
        // Such files always hold all 20 slots, and up to version 2 ten more.
        for (int i = given; i < kWeldSlots; ++i)
            if (!Read_Slot(f, &r->weld_throat[i], &r->weld_length[i], &r->weld_number[i])) return 1;
        if (vi <= 2) {
            for (int i = 0; i < 10; ++i) {
                double throat = 0, length = 0;
                int    number = 0;
                if (!Read_Finite_Doubles(f, {&throat, &length}) || fscanf(f, "%d", &number) != 1)
                    return 1;
            }
        }
    }
    if (!Read_Value(f, &r->a_w1, kDimension_Range, "Nahtdicke aw,1") ||
        !Read_Code(f, &r->weld_type, 0, kWeldTypeCount - 1, "Nahtart") ||
        !Read_Switch(f, &r->fillet_full, "Kehlnaht voll ausgeführt") ||
        !Read_Switch(f, &r->no_length_check, "Länge der Schweißnähte nicht überprüfen") ||
        !Read_Value(f, &r->contact_share, kContact_Share_Range, "Abtrag über Druckkontakt"))
        return 1;
    if (vi >= 1) {
        if (!Read_Switch(f, &r->no_throat_check, "Dicke der Schweißnähte nicht überprüfen") ||
            !Read_Code(f, &r->shear_split, 0, 2, "Querkraftaufteilung"))
            return 1;
    } else {
        r->shear_split = 1;
    }
    if (vi >= 2) {
        if (!Read_Value(f, &r->a_w2, kDimension_Range, "Nahtdicke aw,2") ||
            !Read_Value(f, &r->a_wfu, kDimension_Range, "Nahtdicke aw,fu"))
            return 1;
    } else {
        r->a_w2 = r->a_wfu = r->a_w1;
    }
    if (vi <= 2 && r->profil.type == PROFIL_U)
        Component_Message(nullptr, "Die Orientierung des U-Profils hat sich geändert\n"
                                   "Bitte überprüfen Sie die Eingabe.");
    if (vi >= 5 && !Read_Switch(f, &r->weld_adapt, "Nahtdicke angepasst")) return 1;
    if (vi >= 6 && !Read_Switch(f, &r->full_penetration, "durchgeschweißt")) return 1;
    if (vi >= 7 &&
        (!Read_Switch(f, &r->filler_on, "Schweißzusatzwerkstoff") ||
         !Read_Code(f, &r->filler_class, 0, 3, "Klasse des Schweißzusatzwerkstoffs") ||
         !Read_Switch(f, &r->filler_user, "Zugfestigkeit des Schweißzusatzes vorgegeben") ||
         !Read_Value(f, &r->f_u_FM, kStrength_Range, "Zugfestigkeit fu,FM")))
        return 1;
    if (Read_Load_Cases(f, r)) return 1;
    if (ZozProps_Read(f, &r->print_control)) return 1;
    return 0;
}

int Export_Data() {
    Pages_To_Record();
    int         rc = 1;
    const char* temp = KWSGetEnv("TEMP");
    if (!temp) {
        Component_Message(nullptr, "Die Daten können nicht exportiert werden!");
        Record_To_Pages();
        return 1;
    }
    const std::string section = Position_Name(Section_File_Suffix());
    const std::string exported_section = Temp_Name(kExportSectionName);
    bool              written = true;
    if (Exists(section)) {
        written = Copy_File(section.c_str(), exported_section.c_str()) == 0;
    } else if (Exists(exported_section)) {
        // A section file left by an earlier export would be imported with
        // these data.
        written = unlink(exported_section.c_str()) == 0;
    }
    Replacing_File out;
    if (!written) {
        Component_Message(nullptr, "Schreibfehler !!!\nDie Daten können nicht exportiert werden!");
    } else if (!Replacing_File_Open(&out, Temp_Name(kExportDataName).c_str())) {
        Component_Message(nullptr,
                          "Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!");
    } else {
        written = Write_Weld_Component(out.file, &Current_Component) == 0 &&
                  NAD_Write_Active_Name_Cb(out.file, 0) >= 0;
        if (!written) Replacing_File_Abort(&out);
        if (written && Replacing_File_Commit(&out) == 0) {
            Component_Message(nullptr, "Die Daten wurden erfolgreich exportiert.");
            rc = 0;
        } else {
            Component_Message(nullptr,
                              "Schreibfehler !!!\nDie Daten können nicht exportiert werden!");
        }
    }
    Record_To_Pages();
    return rc;
}

int Import_Data() {
    Pages_To_Record();
    const char* temp = KWSGetEnv("TEMP");
    if (!temp) {
        Component_Message(nullptr, "Die Daten können nicht importiert werden!");
        Record_To_Pages();
        return 1;
    }
    const std::string exported_section = Temp_Name(kExportSectionName);
    if (Exists(exported_section)) {
        // A section that cannot be taken over stops the import: the data
        // would not match the position's section.
        const std::string section = Position_Name(Section_File_Suffix());
        if (section.empty() || Copy_File(exported_section.c_str(), section.c_str())) {
            Component_Message(
                nullptr, "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!");
            Record_To_Pages();
            return 1;
        }
    }
    FILE* f = Open_Untrusted_For_Reading(Temp_Name(kExportDataName).c_str());
    if (!f) {
        Component_Message(nullptr,
                          "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!");
        Record_To_Pages();
        return 1;
    }
    const int read = Read_Weld_Component(f, &Current_Component);
    const int line = read == 1 ? Line_At_Position(f) : 0;
    int       rc = 1;
    if (read == 0 || read == 2) {
        Record_To_Pages();
        Refresh_Derived_Data();
        Pages_To_Record();
        Component_Message(nullptr, "Die Daten wurden erfolgreich importiert.");
        rc = 0;
    } else {
        std::string text = "Die Daten können nicht gelesen werden!\n"
                           "Der Datenzustand wird auf\n"
                           "voreingestellte Werte gesetzt!";
        if (line > 0) text += "\n" + Read_Error_Line_Text(line);
        if (*Refused_Value_Text()) text += std::string("\n") + Refused_Value_Text();
        Component_Message("Lesefehler", text.c_str());
        Default_Weld_Component(&Current_Component);
    }
    Read_Annex_Selection(f);
    fclose(f);
    Record_To_Pages();
    return rc;
}

void Set_Profil_Block(Profil_Block_Writer writer, Profil_Block_Reader reader) {
    g_profil_writer = writer ? writer : Write_Profil;
    g_profil_reader = reader ? reader : Read_Profil;
}

void Set_Page_Services(const Page_Services* services) {
    g_pages = services ? *services : Page_Services{};
}

void Pages_To_Record() {
    if (g_pages.page_to_model) g_pages.page_to_model();
}

void Record_To_Pages() {
    if (g_pages.model_to_page) g_pages.model_to_page();
}

void Refresh_Derived_Data() {
    if (g_pages.update_derived_data) g_pages.update_derived_data();
}
