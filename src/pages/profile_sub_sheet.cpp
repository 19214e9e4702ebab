#include "pages/profile_sub_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/base_path.h"
#include "base/editions.h"
#include "base/position_names.h"
#include "host/services/current_object.h"
#include "host/ui/message_box.h"
#include "pages/steel_grade_sheet.h"
#include "pages/widgets.h"
#include "profiles/imported_file.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_import.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_search.h"
#include "profiles/profile_values.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/screen_utils.h"
#include "views/view_items.h"

namespace {

struct Sheet_Slot {
    Profil_Name_Record record;
    int                manager_pressed = 0;
    char               type_text[kProfil_Type_Count][12] = {};
    Choice_Entry       types[kProfil_Type_Count] = {};
};

Sheet_Slot g_slots[kProfil_Sheet_Slots];
bool       g_set_up = false;
int        g_counter = 0;
int        g_section_pressed = 0;
int        g_message_shown = 0;
int        g_import_allowed = 1;

int Allowed_Count(const int* allowed) {
    if (allowed == nullptr) return 0;
    int n = 0;
    while (n < kProfil_Type_Count && allowed[n] >= 0) ++n;
    return n;
}

bool Any_Allowed(int count, const int* allowed) {
    if (count == 0) return true;
    for (int i = 0; i < count; ++i)
        if (allowed[i] == 0) return true;
    return false;
}

bool Type_Allowed(int type, int count, const int* allowed) {
    if (Any_Allowed(count, allowed)) return true;
    for (int i = 0; i < count; ++i)
        if (allowed[i] == type) return true;
    return false;
}

void Blank_Name(char* name) {
    name[0] = 0;
    Profil_Pad(name, kProfil_Record_Name_Size);
}

bool Name_Empty(const char* name) {
    for (const char* c = name; *c; ++c)
        if (*c != ' ') return false;
    return true;
}

// A library profile without a profile: its dimensions and values 0, the
// name as the user typed it.
void No_Library_Profile(Profil* p) {
    p->rolled = 0;
    p->h = p->t_w = p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
    p->r_o = p->r_u = p->r_2o = p->r_2u = 0;
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0;
    p->W_pl_y = p->W_pl_z = 0;
}

// The first allowed type, in list order, that the name's library family fits
// becomes the profile's type and the profile is filled from the library.
bool Match_Library_Type(Sheet_Slot& slot, Profil* p, int count, const int* allowed) {
    const int any_only[] = {0};
    if (count == 0) {
        allowed = any_only;
        count = 1;
    }
    for (int i = 0; i < count; ++i) {
        int type = allowed[i];
        if (Profil_Type_Of_Library_Family(slot.record.name, &type)) {
            p->type = type;
            Fill_Profil_From_Library(&slot.record, p);
            return true;
        }
    }
    return false;
}

// Symbols with their subscript: "t" with "w" is t_w.
struct Row {
    const char* label;
    const char* symbol;
    const char* sub;
    double Profil::*field;
};

struct Layout {
    int                   area, x, step;
    int*                  cell;
    int                   colour, unit_colour;
    const Screen_Palette* pal;
};

void Add_Row(const Layout& l, int* y, const Row& r, Profil* p) {
    const Screen_Palette& pal = *l.pal;
    if (r.label != nullptr)
        View_Area_Add_Text(l.area, l.x, *y, r.label, pal.font_text, l.colour, 0);
    // The symbol's column moves right of a label wider than it leaves room for.
    const int label_end =
        r.label != nullptr ? l.x + Text_Width_In_Font(r.label, pal.font_text) : l.x;
    const int shift = std::max(0, label_end + kRow_Gap - (l.x + 165));
    View_Area_Add_Text(l.area, l.x + 165 + shift, *y, r.symbol, pal.font_text, l.colour, 0);
    if (r.sub != nullptr && *r.sub)
        View_Area_Add_Text(l.area, View_Area_Last_Right(l.area) + 1, *y + 2, r.sub, pal.font_small,
                           l.colour, 0);
    View_Area_Add_Number(l.area, Next_Field_X(l.area, l.x + 200 + shift), *y, &(p->*r.field),
                         "%6.1f", pal.font_text, l.colour, l.cell);
    View_Area_Set_Value_Callback(l.area, Clamp_Non_Negative_Cb);
    Refuse_Negative(l.area);
    View_Area_Add_Text(l.area, Next_Text_X(l.area, l.x + 265 + shift), *y, "mm", pal.font_text,
                       l.unit_colour, 0);
    *y += l.step;
}

void Dimension_Rows(const Layout& l, int* y, Profil* p, int eurocode) {
    using P = Profil;
    const bool ec = eurocode != 0;
    const int  app = CurOb_Application_Number();
    auto       add = [&](const char* label, const char* sym, const char* sub, double P::*f) {
        Add_Row(l, y, Row{label, sym, sub, f}, p);
    };
    switch (p->type) {
    case PROFIL_FLAT:
        add("Höhe", "h", "", &P::h);
        add("Dicke", "t", "", &P::t_w);
        break;
    case PROFIL_ROUND: add("Durchmesser", "d", "", &P::h); break;
    case PROFIL_ANGLE:
        add("Schenkellänge 1", "l", "1", &P::h);
        if (ec) add("Schenkeldicke 1", "t", "1", &P::t_w);
        add("Schenkellänge 2", "l", "2", &P::b_fo);
        if (ec) {
            add("Schenkeldicke 2", "t", "2", &P::t_fo);
        } else {
            add("Schenkeldicke", "t", "", &P::t_w);
            p->t_fo = p->t_w;
        }
        break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
        add("Profilhöhe", "h", "", &P::h);
        add("Stegdicke", "t", "w", &P::t_w);
        if (ec) {
            add("Flanschbreite oben", "b", "fo", &P::b_fo);
            add("Flanschdicke oben", "t", "fo", &P::t_fo);
            add("Flanschbreite unten", "b", "fu", &P::b_fu);
            add("Flanschdicke unten", "t", "fu", &P::t_fu);
        } else {
            add("Flanschbreite", "b", "f", &P::b_fo);
            add("Flanschdicke", "t", "f", &P::t_fo);
            p->b_fu = p->b_fo;
            p->t_fu = p->t_fo;
        }
        break;
    case PROFIL_C:
    case PROFIL_U:
        add("Steghöhe", "h", "", &P::h);
        if (ec) {
            add("Stegdicke", "t", "w", &P::t_w);
            add("Schenkellängen", "l", "", &P::b_fo);
            add("Schenkeldicken", "t", "f", &P::t_fo);
        } else {
            add("Schenkellängen", "l", "", &P::b_fo);
            add("Blechdicke", "t", "", &P::t_fo);
            p->t_w = p->t_fo;
        }
        break;
    case PROFIL_RHS:
        add("Profilhöhe", "h", "", &P::h);
        add("Profilbreite", "b", "", &P::b_fo);
        if (ec) {
            add("Flanschdicke", "t", "f", &P::t_fo);
            add("Stegdicke", "t", "w", &P::t_w);
        } else {
            add("Blechdicke", "t", "", &P::t_fo);
            p->t_w = p->t_fo;
        }
        break;
    case PROFIL_TUBE:
        add("Durchmesser", "d", "", &P::h);
        add("Wanddicke", "t", "", &P::t_w);
        break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        add("Profilhöhe", "h", "", &P::h);
        add("Stegdicke", "t", "w", &P::t_w);
        add("Flanschbreite", "b", "f", &P::b_fo);
        add("Flanschdicke", "t", "f", &P::t_fo);
        break;
    case PROFIL_Z:
        add("Steghöhe", "h", "", &P::h);
        add("Stegdicke", "t", "w", &P::t_w);
        add("Flanschbreite", "b", "", &P::b_fo);
        add("Flanschdicken", "t", "", &P::t_fo);
        break;
    case PROFIL_BOX:
        add("Profilhöhe", "h", "", &P::h);
        add("Stegdicke", "t", "w", &P::t_w);
        if (ec && app == 180) {
            add("Flanschbreite oben", "b", "fo", &P::b_fo);
            add("Überstand oben", "b", "üo", &P::b_uo);
            add("Flanschdicke oben", "t", "fo", &P::t_fo);
            add("Flanschbreite unten", "b", "fu", &P::b_fu);
            add("Überstand unten", "b", "üu", &P::b_uu);
            add("Flanschdicke unten", "t", "fu", &P::t_fu);
        } else {
            add("Flanschbreite oben", "b", "fo", &P::b_fo);
            add("Flanschbreite unten", "b", "fu", &P::b_fu);
            add("Überstand", "b", "ü", &P::b_uo);
            add("Flanschdicke", "t", "f", &P::t_fo);
            p->b_uu = p->b_uo;
            p->t_fu = p->t_fo;
        }
        break;
    case PROFIL_TRAPEZ:
        add("Profilhöhe", "h", "", &P::h);
        add("Flanschbreite", "b", "f", &P::b_fo);
        add("Fußbreite", "b", "", &P::b_fu);
        if (ec) {
            add("Flanschdicke", "t", "f", &P::t_fo);
        } else {
            add("Blechdicke", "t", "", &P::t_fo);
            p->t_w = p->t_fo;
        }
        break;
    default: break;
    }
}

const char* Single_Type_Caption(int type) {
    switch (type) {
    case PROFIL_FLAT: return "Flachstahl";
    case PROFIL_ROUND: return "Rundeisen";
    case PROFIL_ANGLE: return "L-Profil";
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: return "I-Profil";
    case PROFIL_C: return "C-Profil";
    case PROFIL_U: return "U-Profil";
    case PROFIL_RHS: return "Rechteckhohlprofil";
    case PROFIL_TUBE: return "Rohrprofil";
    case PROFIL_T:
    case PROFIL_HALF_I: return "T-Profil";
    case PROFIL_Z: return "Z-Profil";
    case PROFIL_BOX: return "Hohlkasten";
    case PROFIL_TRAPEZ: return "Trapezprofil";
    default: return nullptr;
    }
}

const char* Library_Caption(int type) {
    switch (type) {
    case PROFIL_ANGLE: return "L-Profil";
    case PROFIL_I: return "I-Profil";
    case PROFIL_RHS: return "Rechteckrohr";
    case PROFIL_TUBE: return "Kreisrohr";
    case PROFIL_T: return "T-Profil";
    default: return nullptr;
    }
}

void Rolled_Or_Welded(const Layout& l, int* y, Profil* p, int eurocode) {
    using P = Profil;
    const Screen_Palette& pal = *l.pal;
    const int             t = p->type;
    if (t == 1 || t == 2 || t == 9 || t == 16 || t == 17) return;
    const bool ec = eurocode != 0;
    const bool i_family = Is_I_Family(t);
    auto       add = [&](const char* label, const char* sym, const char* sub, double P::*f) {
        Add_Row(l, y, Row{label, sym, sub, f}, p);
    };
    View_Area_Add_Radio(l.area, l.x + 40, *y, "gewalztes Profil", pal.font_text, l.colour, 1,
                        &p->rolled, l.cell);
    *y += l.step;
    if (p->rolled == 1) {
        if (i_family && ec) {
            add("Ausrundungsradius", "r", "o", &P::r_o);
            add("Ausrundungsradius", "r", "u", &P::r_u);
        } else {
            add("Ausrundungsradius", "r", "", &P::r_o);
            if (!ec) p->r_u = p->r_o;
        }
        const bool second = (t >= 3 && t <= 8) || (t >= 10 && t <= 14);
        if (!second) {
            p->r_2o = p->r_2u = 0;
        } else if (ec && i_family) {
            add("Ausrundungsradius", "r", "2o", &P::r_2o);
            add("Ausrundungsradius", "r", "2u", &P::r_2u);
        } else if (ec && t == PROFIL_ANGLE) {
            add("Ausrundungsradius", "r", "2,1", &P::r_2o);
            add("Ausrundungsradius", "r", "2,2", &P::r_2u);
        } else {
            add("Ausrundungsradius", "r", "2", &P::r_2o);
            p->r_2u = p->r_2o;
        }
    }
    View_Area_Add_Radio(l.area, l.x + 40, *y, "geschweißtes Profil", pal.font_text, l.colour, 0,
                        &p->rolled, l.cell);
    *y += l.step;
    if (p->rolled != 0) return;
    if (t == PROFIL_DEFAULT) {
        add("Schweißnahtdicke", "a", "", &P::a_o);
        return;
    }
    const bool welds = i_family || t == PROFIL_T || t == PROFIL_HALF_I;
    if (!welds) return;
    auto flange = [&](int* through, double P::*throat, const char* sub, const char* throat_text,
                      const char* through_text) {
        View_Area_Add_Radio(l.area, l.x + 60, *y, "Kehlnaht", pal.font_text, l.colour, 0, through,
                            l.cell);
        View_Area_Add_Radio(l.area, l.x + 160, *y, "Stumpfnaht", pal.font_text, l.colour, 2,
                            through, l.cell);
        *y += l.step;
        if (*through == 0)
            add(throat_text, "a", sub, throat);
        else {
            View_Area_Add_Text(l.area, l.x + 60, *y, through_text, pal.font_text, l.colour, 0);
            *y += l.step;
        }
    };
    if (i_family && ec) {
        flange(&p->welded_through_o, &P::a_o, "o", "Kehlnahtdicke oben", " (oben durchgeschweißt)");
        flange(&p->welded_through_u, &P::a_u, "u", "Kehlnahtdicke unten",
               " (unten durchgeschweißt)");
    } else {
        flange(&p->welded_through_o, &P::a_o, "", "Kehlnahtdicke", " (durchgeschweißt)");
        if (i_family) {
            p->welded_through_u = p->welded_through_o;
            p->a_u = p->a_o;
        }
    }
}

// Runs the cross-section program on the profile's section and imports what
// it returns (the "ZT-SECT aufrufen" click of the previous build).
void Run_Section_Import(Profil* p) {
    const int mode = p->import_kind == 0 ? 1 : 2;
    char      code[2];
    Edition_Code(code);
    const std::string caller = std::string("ZT-EC3") + code[0] + code[1];
    Set_Calling_Program_Name(caller.c_str());
    const char* base = Get_Base_Path();
    std::string file = base != nullptr ? base : "";
    const char* suffix = File_Id_Suffix();
    file += suffix != nullptr ? suffix : "";
    file += ".XPR";
    Set_Exchange_File_Name(file.size() > 4 ? file.c_str() + 4 : "");
    Imported_Section* before = p->import;
    Imported_Section* got = Run_Section_Program(mode, p->import);
    if (got != before) {
        Import_Section_Add_Ref(before, -1);
        p->import = Import_Section_Add_Ref(got, 1);
    }
    FILE* f = got != nullptr ? std::fopen(file.c_str(), "rb") : nullptr;
    if (f != nullptr) {
        std::fclose(f);
        if (Import_ZTSECT_Section(p, 1) == 0 && p->import_kind == 0) Write_Imported_Sections_File();
        if (CurOb_Application_Number() == 164) Flatten_Imported_Arcs(p);
    }
}

void Type_List(Sheet_Slot& slot, int count, const int* allowed, const Screen_Palette& pal) {
    for (int i = 0; i < kProfil_Type_Count; ++i) {
        std::snprintf(slot.type_text[i], sizeof slot.type_text[i], "%.11s", Profil_Type_Names[i]);
        slot.types[i].text = slot.type_text[i];
        slot.types[i].colour = Type_Allowed(i, count, allowed) ? pal.black : pal.grey_192;
    }
}

} // namespace

void Profile_Manager_Filter(int count, const int* allowed, char* out) {
    out[0] = 0;
    if (allowed == nullptr) count = 0;
    if (Any_Allowed(count, allowed)) {
        std::strcpy(out, "ZKULTDR");
        return;
    }
    for (int i = 0; i < count; ++i) {
        const char* letter = nullptr;
        switch (allowed[i]) {
        case 3: letter = "L"; break;
        case 4:
        case 5:
        case 7:
        case 10:
        case 13: letter = "D"; break;
        case 6:
        case 12: letter = "U"; break;
        case 8: letter = "R"; break;
        case 9: letter = "K"; break;
        case 11:
        case 15: letter = "T"; break;
        case 14: letter = "Z"; break;
        default: break;
        }
        if (letter != nullptr && std::strchr(out, letter[0]) == nullptr) std::strcat(out, letter);
    }
}

void Show_Allowed_Profile_Types(int count, const int* allowed, int source_kind, const char* note) {
    if (allowed == nullptr) count = 0;
    Init_Message();
    if (note != nullptr) Fill_Message(note);
    Fill_Message(source_kind != 0 ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                                  : "Gewählter Profiltyp kann nicht berechnet werden");
    Fill_Message("Bitte wählen Sie ein Profil des Typs");
    struct Named {
        int         type;
        const char* text;
    };
    static const Named kList[] = {{4, " 'I' "},    {5, " 'H' "},         {7, " 'D' "},
                                  {10, " 'S' "},   {13, " 'W' "},        {3, " 'L' "},
                                  {12, " 'U' "},   {6, " 'C' "},         {11, " 'T' "},
                                  {15, " 'I/2' "}, {9, " 'Kreisrohr' "}, {8, " 'Rechteckrohr' "},
                                  {14, " 'Z' "}};
    static const Named kOwn[] = {{1, " 'Flachstahl' "},
                                 {2, " 'Rundstahl' "},
                                 {16, " 'Hohlkasten' "},
                                 {17, " 'Trapezprofil' "}};
    std::string        line;
    for (int i = 0; i < count; ++i) {
        const int t = allowed[i];
        for (const Named& n : kList)
            if (t == 0 || t == n.type) line += n.text;
        if (source_kind == 0)
            for (const Named& n : kOwn)
                if (t == 0 || t == n.type) Fill_Message(n.text);
    }
    Fill_Message(line.c_str());
    Draw_Message();
    g_message_shown = 1;
}

void Flatten_Imported_Arcs(Profil* p) {
    if (p == nullptr || p->source != PROFIL_IMPORTED || p->import_kind != 0 ||
        p->lines == nullptr || p->line_count <= 0)
        return;
    bool told = false;
    for (int i = 0; i < p->line_count; ++i) {
        if (p->lines[i].s > 0.1 && !told) {
            PrintMessage("ZT-SECT-Querschnitt: Es können keine Kreisbögen importiert werden, der "
                         "Stich wird ignoriert.");
            told = true;
        }
        p->lines[i].s = 0;
    }
    PrintMessage("ZT-SECT-Querschnitt: Manuelle Kontrolle der Elementierung (Gridwise) und "
                 "Rand-/Schraubenabstände erforderlich !");
}

void Profil_Sheet(Profil* p, int area, int x, int* y, int step, int half_step, int grade_arg,
                  int enabled, const int* allowed, int options, int, int eurocode, int name_length,
                  int layout, const char* note) {
    if (p == nullptr || y == nullptr) return;
    if (g_counter < 0 || g_counter >= kProfil_Sheet_Slots) {
        std::fprintf(stderr, "Profil_Sheet: running number %d outside 0 .. %d, nothing built\n",
                     g_counter, kProfil_Sheet_Slots - 1);
        return;
    }
    if (!g_set_up) {
        g_set_up = true;
        for (Sheet_Slot& s : g_slots) {
            p->manager_present = Init_Profile_Library(&s.record);
            s.manager_pressed = 0;
        }
    }
    Sheet_Slot&           slot = g_slots[g_counter];
    const int             count = Allowed_Count(allowed);
    const bool            any = Any_Allowed(count, allowed);
    const Screen_Palette& pal = Screen_Colours();
    const int             app = CurOb_Application_Number();
    const int             colour = enabled ? pal.black : pal.grey_192;
    int*                  cell = Take_Sheet_Field_State(enabled ? pal.state_on : pal.state_off);
    const Layout l{area, x, step, cell, colour, enabled ? pal.grey_160 : pal.grey_192, &pal};

    Type_List(slot, count, allowed, pal);
    const int list_count = (app == 160 || app == 162 || app == 163 || app == 180) ? 18 : 16;

    View_Area_Add_Radio(area, x + 20, *y, "Profil aus Profilmanager", pal.font_text, colour, 1,
                        &p->source, cell);
    *y += step;
    View_Area_Add_Radio(area, x + 20, *y, "parametrisiertes Stahlprofil", pal.font_text, colour, 0,
                        &p->source, cell);
    *y += step;
    if (Section_Import_Available()) {
        View_Area_Add_Radio(area, x + 20, *y, "Profil aus ZT-SECT", pal.font_text, colour, 2,
                            &p->source, cell);
        View_Area_Add_Picture(area, "DorZT.bmp", x + 200, *y - 12, x + 248, *y + 12, pal.white);
        *y += step;
    }
    *y += half_step;

    if (p->source == PROFIL_IMPORTED) {
        View_Area_Add_Box(area, x, *y - 14, x + 300, *y + 2 * step, pal.grey_130);
        Add_Picture_Button(area, x + 40, *y, &g_section_pressed, "ZT-SECT aufrufen", 0);
        *y += step;
        if (app == 180) {
            View_Area_Add_Text(area, x + 40, *y, "Typ:", pal.font_text, colour, 0);
            View_Area_Add_Radio(area, x + 80, *y, "dünnwandig", pal.font_text, colour, 0,
                                &p->import_kind, cell);
            View_Area_Add_Radio(area, x + 180, *y, "dickwandig", pal.font_text, colour, 1,
                                &p->import_kind, cell);
            *y += step;
        } else {
            p->import_kind = 0;
        }
        if (g_section_pressed) {
            Run_Section_Import(p);
            g_section_pressed = 0;
        }
        *y += step;
    } else if (p->source == PROFIL_LIBRARY) {
        const char* problem = nullptr; // why no profile is chosen
        if (count == 1 && Library_Caption(allowed[0]) != nullptr) {
            View_Area_Add_Text(area, x, *y, Library_Caption(allowed[0]), pal.font_heading, colour,
                               0);
            *y += step;
        }
        const int top = *y - 12;
        View_Area_Add_Picture(area, "bmp_t\\Prof_ManagerS.bmp", x, top, x + 48, top + 48,
                              pal.white);
        View_Area_Add_Button(area, x + 60, top + 12, 50, 24, "bmp_t\\but_options.bmp", 0, 1, 1,
                             "Profilmanager aufrufen", 1, &slot.manager_pressed, cell);
        if (slot.manager_pressed) {
            g_message_shown = 0;
            char filter[16] = "";
            if (p->manager_present) {
                char name[kProfil_Record_Name_Size];
                std::snprintf(name, sizeof name, "%s", slot.record.name);
                Profil_Trim(name);
                Catalox_Set_Default(name);
                Profile_Manager_Filter(count, allowed, filter);
            }
            Catalox_Set_Filter(filter);
            if (const char* chosen = Run_Profile_Manager(1); chosen != nullptr) {
                std::snprintf(slot.record.name, sizeof slot.record.name, "%s", chosen);
                Profil_Pad(slot.record.name, kProfil_Record_Name_Size);
                slot.record.table_entry = Find_Profile_Table_Record(chosen);
            }
            slot.manager_pressed = 0;
            if (!Match_Library_Type(slot, p, count, allowed)) {
                if (!g_message_shown) Show_Allowed_Profile_Types(count, allowed, 1, note);
                Blank_Name(slot.record.name);
            }
        } else if (!Name_Empty(p->name)) {
            Parse_Profile_Name(&slot.record, p->name);
            if (slot.record.table_entry == nullptr) {
                // A name the table does not know: no profile is chosen, and
                // nothing of the one before stays.
                Blank_Name(slot.record.name);
                No_Library_Profile(p);
                problem = "unbekannte Profilbezeichnung";
            } else if (!Match_Library_Type(slot, p, count, allowed)) {
                if (!g_message_shown) Show_Allowed_Profile_Types(count, allowed, 1, note);
                Blank_Name(slot.record.name);
                // The rejected name is not kept on the record.
                Blank_Name(p->name);
            }
        }
        if (Name_Empty(p->name)) {
            Blank_Name(slot.record.name);
            No_Library_Profile(p);
            problem = "Bitte einen Profilnamen eingeben.";
        }
        int name_y = top + 60;
        int name_x = x;
        if (layout == 1) {
            name_x = name_length == 26 ? x + 165 : x + 200;
            name_y = top + 24;
        } else {
            View_Area_Add_Text(area, x, name_y, "Profilname", pal.font_text, colour, 0);
            name_x = x + 100;
        }
        int* name_cell = p->manager_present ? Take_Sheet_Field_State(pal.state_off) : cell;
        View_Area_Add_String(area, name_x, name_y, p->name, pal.font_text, colour, name_cell);
        if (name_length >= 1 && name_length <= 39) View_Area_Set_String_Length(area, name_length);
        *y = (layout == 1 ? top + 48 : name_y) + step;
        if (problem != nullptr && enabled) {
            // Said below the field, which stays marked until a profile is chosen.
            View_Area_Mark_Last_Field(area);
            View_Area_Add_Text(area, name_x - 6, name_y + 20, problem, pal.font_text, pal.red, 0);
            if (layout != 1) *y += 20;
        }
    } else {
        const bool single = count == 1 && allowed[0] != 0;
        if (single) {
            p->type = allowed[0];
        } else {
            View_Area_Add_Text(area, x, *y, "Profilklasse", pal.font_text, colour, 0);
            View_Area_Add_Choice_List(area, x + 200, *y, slot.types, pal.font_text, 10, list_count,
                                      &p->type, cell);
            *y += step;
        }
        if (!any && !Type_Allowed(p->type, count, allowed)) {
            g_message_shown = 0;
            Show_Allowed_Profile_Types(count, allowed, 0, note);
            p->type = allowed[0];
        }
        Blank_Name(p->name);
        if (single && Single_Type_Caption(p->type) != nullptr) {
            View_Area_Add_Text(area, x, *y, Single_Type_Caption(p->type), pal.font_heading, colour,
                               0);
            *y += step;
        }
        Dimension_Rows(l, y, p, eurocode);
        *y += half_step;
        Rolled_Or_Welded(l, y, p, eurocode);
        if (p->type == PROFIL_TUBE) {
            View_Area_Add_Radio(area, x + 40, *y, "kaltgefertigt", pal.font_text, colour, 0,
                                &p->hot_finished, cell);
            View_Area_Add_Radio(area, x + 160, *y, "warmgefertigt", pal.font_text, colour, 1,
                                &p->hot_finished, cell);
            *y += step;
        }
    }
    if (options & 1)
        Steel_Grade_Sheet(&p->grade, area, x, y, step, half_step, grade_arg, enabled, pal.black,
                          (options & 6) | 0x40);
    Calc_Profil_Values(p, nullptr, 0, "");
    ++g_counter;
}

void Set_Profil_Sheet_Counter(int number) {
    g_counter = number;
}

int Section_Import_Available() {
    return Modeller_Available() && g_import_allowed ? 1 : 0;
}

void Set_Section_Import_Allowed(int value) {
    g_import_allowed = value;
}

int* Profil_Sheet_Manager_Flag(int slot) {
    if (slot < 0 || slot >= kProfil_Sheet_Slots) return nullptr;
    return &g_slots[slot].manager_pressed;
}

int Profil_Sheet_Message_Shown() {
    return g_message_shown;
}

void Reset_Profil_Sheet_State() {
    for (Sheet_Slot& s : g_slots) s = Sheet_Slot{};
    g_set_up = false;
    g_counter = 0;
    g_section_pressed = 0;
    g_message_shown = 0;
    g_import_allowed = 1;
}
