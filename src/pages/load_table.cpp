/*
 * Holds the load combinations in an input table while the forces page is shown, converting from
 * stored to display units on the way in and back on the way out. Build_Load_Page writes a table
 * still open into the record before filling a new one, Activate_Load_Table then lets it receive
 * presses, and Store_Load_Table writes it back and releases it. Button requests wait as flags in
 * the shared state g until Import_Internal_Forces takes up one per call, ahead of the table's own
 * mouse handling. The rows carry no unit of their own: g.units has to name the one they were
 * filled in.
 */
#include "pages/load_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "base/alloc.h"
#include "base/keyword_table.h"
#include "base/run_mode.h"
#include "base/text_utils.h"
#include "host/gfx/colour.h"
#include "pages/dialogs.h"
#include "sketch/screen_palette.h"
#include "views/input_table.h"
#include "views/view_area.h"
#include "views/view_items.h"

const Import_Limits Load_Import_Limits = {1, 6, 10000};

namespace {

constexpr int kText = 0x1000;
constexpr int kBold = 0x11000;

// The units belong to the rows now in the table, not to the record's latest choice. The place is
// remembered so that Clear_Table can register a new table where the old one stood.
struct Load_Table_State {
    int             table = -1;
    int             active = -1;
    int             units = 0;
    int             area = -1, x = 0, y = 0;
    Load_Page_Flags flags;
};
Load_Table_State     g;
Load_Import_Services g_import;

// A row with zero forces and a blank, padded name. Since its values are zero, Row_Is_Empty holds
// for it and a host import may fill it.
Load_Table_Row Template_Row() {
    Load_Table_Row r{};
    snprintf(r.name, sizeof r.name, " ");
    Pad_To_Width(r.name, 41);
    return r;
}

// Registers a new empty table with the remembered place and its tools.
int Register_Table(int area, int x, int top) {
    // The row size given here must fit Load_Table_Row, because the painter and both imports cast
    // the table's raw row pointers to that type.
    const int t =
        Input_Table_Register(area, top, x + 5, x + 875, 22, sizeof(Load_Table_Row), Paint_Load_Row);
    // A negative id goes back to the caller before a tool or template is set on it.
    if (t < 0) return t;
    const Load_Table_Row tmpl = Template_Row();
    Table_Set_Template_Row(t, &tmpl);
    Input_Table_Set_Row_Tool(t, TABLE_TOOL_NUMBERS, -3, 10);
    Input_Table_Set_Row_Tool(t, TABLE_TOOL_DELETE, 0, -2);
    Input_Table_Set_Row_Tool(t, TABLE_TOOL_DUPLICATE, 19, -2);
    Input_Table_Set_Row_Tool(t, TABLE_TOOL_APPEND, 3, -2);
    Input_Table_Set_Row_Limit(t, Load_Import_Limits.combinations);
    return t;
}

// Sends the question to the installed query_dialog service if there is one, else to Query_Dialog
// with a null help topic. Both imports go on only when the answer is 1.
int Ask(int kind, int width, int height, void* data,
        void (*content)(int area, int x, int* y, void* data)) {
    if (g_import.query_dialog) return g_import.query_dialog(kind, width, height, data, content);
    return Query_Dialog(kind, width, height, nullptr, data, content);
}

// Looks at the forces alone, in display units: 0.005 still counts as empty, 0.02 does not. The
// name plays no part, so a named row without forces is empty too.
bool Row_Is_Empty(const Load_Table_Row& r) {
    for (double v : r.values)
        if (std::fabs(v) > 0.01) return false;
    return true;
}

// Asks first, fetches the combinations, converts them all into a local vector, logs the import and
// only then touches the table. A cancelled dialog or an empty result therefore leaves the rows as
// they were.
void Host_Import() {
    g.flags.host_import = 0;
    FILE*      info = Open_Export_Info_File(0, 0);
    const auto close_info = [&]() {
        if (info) fclose(info);
        info = nullptr;
    };
    // A copy, since the dialog takes its data as a non-const pointer and the shared limits are
    // const.
    Import_Limits limits = Load_Import_Limits;
    const int     ok = Ask(1, 330, 140, &limits, [](int a, int x, int* y, void* d) {
        Help_Import_Export_Block(a, x, y, static_cast<const Import_Limits*>(d));
    });
    char          name[40] = "", action[40] = "";
    const int     n =
        ok == 1 && g_import.import_beam_cuts
                ? g_import.import_beam_cuts(Load_Import_Limits.combinations, 4159, 1, 58, name, action)
                : 0;
    // Covers a dialog not answered with 1, an empty service slot and a selection that brought
    // nothing; the tool's data and the info file are released here as well.
    if (n < 1) {
        if (g_import.free_beam_cuts) g_import.free_beam_cuts();
        close_info();
        return;
    }
    if (info) {
        fprintf(info, "KWS-Export-Bauteil: %s", name);
        fprintf(info, " (letzte Aktion: %s)", action);
        fprintf(info, "\n");
        const char* point = g_import.beam_cut_info ? g_import.beam_cut_info(0) : nullptr;
        if (point && *point) fprintf(info, "Kontrollpunkt: %s\n", point);
    }
    std::vector<Load_Table_Row> rows(static_cast<size_t>(n), Template_Row());
    // The tool delivers kN and kNm, so unit choice 0 needs no factor. A moment of 2.5 kNm becomes
    // 250 for kNcm (choice 1) and 2500 for Nm (choice 2), where forces are multiplied by 1000 too.
    double                      f = 1, m = 1;
    switch (g.units) {
    case 1: m = 100; break;
    case 2: f = m = 1000; break;
    default: break;
    }
    for (int i = 0; i < n; ++i) {
        // Starts at zero so that without the beam_cut_values service the row holds zeros rather
        // than leftovers from the stack.
        float v[6] = {0, 0, 0, 0, 0, 0};
        if (g_import.beam_cut_values) g_import.beam_cut_values(i, v, 6);
        Load_Table_Row& r = rows[static_cast<size_t>(i)];
        snprintf(r.name, sizeof r.name, "Import Lk %d", i + 1);
        Pad_To_Width(r.name, 41);
        // The tool's order N, Vy, Vz, Mx, My, Mz into the table's N, My, Vz, Mz, Vy, Mx.
        r.values[0] = v[0] * f;
        r.values[1] = v[4] * m;
        r.values[2] = v[2] * f;
        r.values[3] = v[5] * m;
        r.values[4] = v[1] * f;
        r.values[5] = v[3] * m;
    }
    if (info) {
        const time_t now = time(nullptr);
        struct tm    lt {};
        localtime_r(&now, &lt);
        // tm_mon counts from 0 and tm_year from 1900, hence the additions; a tm_year of 124 is
        // printed as 24.
        fprintf(info, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", lt.tm_mday,
                lt.tm_mon + 1, lt.tm_year + 1900 - 2000, lt.tm_hour, lt.tm_min);
        fprintf(info, "----------------------\n");
    }
    // Comes after the last use of beam_cut_info and beam_cut_values, which read the tool's data by
    // index.
    if (g_import.free_beam_cuts) g_import.free_beam_cuts();
    close_info();
    const Load_Table_Row tmpl = Template_Row();
    Table_Set_Template_Row(g.table, &tmpl);
    // Empty rows from the first on take the combinations; from the first row
    // that holds a value on, the rest are appended.
    size_t k = 0;
    // With three combinations and a table of one empty row followed by a filled one, the first
    // combination overwrites the empty row, the loop stops at the filled one with k at 1, and the
    // other two are appended at the end.
    for (void* row = Table_First_Row(g.table); row && k < rows.size();
         row = Table_Next_Row(g.table)) {
        Load_Table_Row* r = static_cast<Load_Table_Row*>(row);
        if (!Row_Is_Empty(*r)) break;
        *r = rows[k++];
    }
    for (; k < rows.size(); ++k) Table_Append_Row(g.table, &rows[k]);
}

// Appends the file's combinations behind the existing rows and replaces none, not even empty ones.
// No unit factor is applied: the numbers are taken to be in the display units now chosen.
void Text_Import() {
    g.flags.text_import = 0;
    // The reader's capacity is set here, while the dialog text quotes Load_Import_Limits; a change
    // to one needs the other to follow.
    constexpr int       kRows = 10000, kWidth = 41;
    // Flat arrays: the six values of row i start at i * 6, its name at i * 41.
    std::vector<double> values(static_cast<size_t>(kRows) * 6);
    std::vector<char>   names(static_cast<size_t>(kRows) * kWidth);
    Import_Limits       limits = Load_Import_Limits;
    int                 rows = 0;
    if (Ask(1, 390, 210, &limits, [](int a, int x, int* y, void* d) {
            Help_Import_Ascii_File(a, x, y, static_cast<const Import_Limits*>(d));
        }) != 1)
        return;
    // A failed read and a file without rows get the same message, and the table stays untouched.
    if (!Read_Keyword_Table(values.data(), &rows, 6, 6, kRows, names.data(), kWidth, 'S') ||
        rows < 1) {
        Frame_Print_Message("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte "
                            "überprüfen Sie das Dateiformat.");
        return;
    }
    const Load_Table_Row tmpl = Template_Row();
    Table_Set_Template_Row(g.table, &tmpl);
    for (int i = 0; i < rows && i < kRows - 1; ++i) {
        Load_Table_Row r{};
        snprintf(r.name, kWidth, "%s", &names[static_cast<size_t>(i) * kWidth]);
        // Trimmed first and padded afterwards, so blanks around the name in the file do not use up
        // its 40 characters.
        Trim_Text(r.name);
        Pad_To_Width(r.name, 41);
        for (int j = 0; j < 6; ++j) r.values[j] = values[static_cast<size_t>(i) * 6 + j];
        Table_Append_Row(g.table, &r);
    }
}

// Releases the load table; the area's items go first, since the row fields
// are bound to the rows (the page is built again at the next turn).
void Release_Load_Table() {
    if (g.area >= 0) View_Area_Clear(g.area);
    Input_Table_Release(g.table);
}

// Drops all rows by releasing the table and registering an empty one at the remembered place. The
// record is not written here; it keeps its combinations until the table is next stored. Releasing
// also cleared the view area, so the new table's items have to be built again.
void Clear_Table() {
    Release_Load_Table();
    if (g.active == g.table) g.active = -1;
    g.table = Register_Table(g.area, g.x, g.y);
    g.active = g.table;
    Input_Table_Build_Items(g.table);
}

} // namespace

namespace {

// Factors of a unit choice: shown = stored x display, stored = shown x storage.
struct Unit_Factors {
    double display_force, display_moment, storage_force, storage_moment;
};
// The stored units follow from the factors: N and Nmm. Each storage factor is the reciprocal of
// its display factor, so a value survives the round trip: 250000 N shows as 250 kN and is stored
// as 250000 again, and 10000000 Nmm shows as 1000 kNcm. Change the two only together.
Unit_Factors Factors_Of(int units) {
    switch (units) {
    case 0: return {0.001, 0.000001, 1000, 1000000}; // kN, kNm
    case 1: return {0.001, 0.0001, 1000, 10000};     // kN, kNcm
    case 2: return {1, 0.001, 1, 1000};              // N, Nm
    default: return {1, 1, 1, 1};                    // as stored
    }
}

} // namespace

// Either pointer may be null when the caller needs just one factor.
void Load_Display_Factors(int units, double* force, double* moment) {
    const Unit_Factors f = Factors_Of(units);
    if (force) *force = f.display_force;
    if (moment) *moment = f.display_moment;
}

void Load_Storage_Factors(int units, double* force, double* moment) {
    const Unit_Factors f = Factors_Of(units);
    if (force) *force = f.storage_force;
    if (moment) *moment = f.storage_moment;
}

// Reads *y but leaves it unchanged; the top of the rows is the return value. The new table does
// not receive presses until Activate_Load_Table is called.
int Build_Load_Page(Weld_Component* c, int area, int x, int* y) {
    if (!c || !y) return 0;
    const int   y0 = *y;
    const char* heading = c->force_units == 0   ? "EC3_schweisslasten_1.bmp"
                          : c->force_units == 1 ? "EC3_schweisslasten_2.bmp"
                          : c->force_units == 2 ? "EC3_schweisslasten_3.bmp"
                                                : "EC3_schweisslasten.bmp";
    View_Area_Add_Picture(area, heading, x, y0, x + 890, y0 + 65, WHITE_CI);
    View_Area_Add_Picture(area, "EC3_schweisslasten_pic.bmp", 570, 260, 940, 630, WHITE_CI);
    // Must run while g.units still holds the old choice. If the user goes from kN to N, a shown 10
    // is stored as 10000 with the old factor and then shown as 10000; with the new units set first
    // it would be stored as 10.
    if (g.table >= 0) {
        Load_Table_To_Cases(g.table, &c->lk_count, &c->load_cases);
        Input_Table_Release(g.table);
        if (g.active == g.table) g.active = -1;
        // Forgotten at once, so that a failed registration below does not leave the id of a
        // released table behind.
        g.table = -1;
    }
    g.units = c->force_units;
    const int t = Register_Table(area, x, y0 + 70);
    if (t < 0) return y0 + 70;
    double f = 1, m = 1;
    Load_Display_Factors(g.units, &f, &m);
    // A null load_cases gives an empty table whatever lk_count says.
    for (int i = 0; i < c->lk_count && c->load_cases; ++i) {
        const Weld_Load_Case& lc = c->load_cases[i];
        Load_Table_Row        r{};
        snprintf(r.name, sizeof r.name, "%s", lc.name);
        Pad_To_Width(r.name, 41);
        r.values[0] = lc.N * f;
        r.values[1] = lc.My * m;
        r.values[2] = lc.Vz * f;
        r.values[3] = lc.Mz * m;
        r.values[4] = lc.Vy * f;
        r.values[5] = lc.Mx * m;
        Table_Append_Row(t, &r);
    }
    // The place is remembered only now that the table is complete; g.y is the top of the rows, not
    // of the page.
    g.table = t;
    g.area = area;
    g.x = x;
    g.y = y0 + 70;
    return y0 + 70;
}

void Activate_Load_Table() {
    Input_Table_Build_Items(g.table);
    g.active = g.table;
}

// Does nothing unless a table is both present and activated. The rows are copied before the
// release, which also clears the view area, and the table id is then reset so that a second call
// has no effect.
void Store_Load_Table(Weld_Component* c) {
    if (!c || g.active < 0 || g.table < 0) return;
    Load_Table_To_Cases(g.table, &c->lk_count, &c->load_cases);
    Release_Load_Table();
    if (g.active == g.table) g.active = -1;
    g.table = -1;
}

// Builds a complete new array, then frees the old one and hands the new one to the caller, so
// pointers into the old array become invalid. *load_cases has to come from the Mem_ allocator. The
// values are converted with g.units, which must still be the units of the rows.
void Load_Table_To_Cases(int table, int* lk_count, Weld_Load_Case** load_cases) {
    if (!lk_count || !load_cases) return;
    double f = 1, m = 1;
    Load_Storage_Factors(g.units, &f, &m);
    // An empty table still yields one combination, with zero forces and a blank name.
    const int n = std::max(Table_Row_Count(table), 1);
    auto*     cases = static_cast<Weld_Load_Case*>(Mem_Calloc(
            __FILE__, __LINE__, "Weld_Load_Case", static_cast<size_t>(n), sizeof(Weld_Load_Case)));
    if (!cases) Fatal_Out_Of_Memory();
    // Gives the one combination of an empty table its padded name; for the others the row's name
    // overwrites it below.
    for (int i = 0; i < n; ++i) {
        cases[i].name[0] = '\0';
        Pad_To_Width(cases[i].name, 41);
    }
    int i = 0;
    for (void* row = Table_First_Row(table); row && i < n; row = Table_Next_Row(table), ++i) {
        const Load_Table_Row& r = *static_cast<const Load_Table_Row*>(row);
        memcpy(cases[i].name, r.name, sizeof cases[i].name);
        // Ends the name at 40 characters, whatever the row held beyond them.
        cases[i].name[40] = '\0';
        cases[i].N = r.values[0] * f;
        cases[i].My = r.values[1] * m;
        cases[i].Vz = r.values[2] * f;
        cases[i].Mz = r.values[3] * m;
        cases[i].Vy = r.values[4] * f;
        cases[i].Mx = r.values[5] * m;
    }
    Mem_Free(__FILE__, __LINE__, "Weld_Load_Case", *load_cases);
    *lk_count = n;
    *load_cases = cases;
}

// The fields are bound to the row itself, so an edit changes the row directly; that is why the
// items must go before the rows are released. The six fields are 82 pixels apart, from x + 47 to x
// + 457, and the name takes the next step at x + 539.
int Paint_Load_Row(int, int area, int x, int y, void* row) {
    if (!row) return 1;
    Load_Table_Row* r = static_cast<Load_Table_Row*>(row);
    const int       blue = Screen_Colours().blue;
    for (int i = 0; i < 6; ++i)
        View_Area_Add_Number(area, x + 47 + 82 * i, y + 10, &r->values[i], "%8.2f", kText, blue,
                             nullptr);
    View_Area_Add_String(area, x + 539, y + 10, r->name, kText, blue, nullptr);
    // Matches the 40 characters that Load_Table_To_Cases keeps.
    View_Area_Set_String_Length(area, 40);
    return 1;
}

// Takes the requests in a fixed order, one per call, so a second flag waits for the next call. The
// button actions return -1, and a 1 from the table's mouse handling is turned into the same value.
int Import_Internal_Forces() {
    // Without an active table the pending flags stay set.
    if (g.active < 0) return 0;
    if (g.flags.host_import) {
        if (g.table >= 0) Host_Import();
        // Cleared here as well, because without a table Host_Import is not entered and the request
        // would come back at every call.
        g.flags.host_import = 0;
        return -1;
    }
    if (g.flags.show_export_info) {
        g.flags.show_export_info = 0;
        const int lines = Count_Export_Info_Lines();
        // 18 pixels a line, at least 500, plus 44: 40 lines give a height of 764, 10 lines give
        // 544.
        Query_Dialog(-1, 700, std::max(500, 18 * lines) + 44, nullptr, nullptr, Draw_Export_Info);
        return -1;
    }
    if (g.flags.text_import) {
        if (g.table >= 0) Text_Import();
        g.flags.text_import = 0;
        return -1;
    }
    if (g.flags.clear_table) {
        g.flags.clear_table = 0;
        static const char* const kLines[] = {"Alle Zeilen der Tabelle der Schnittgrößen werden",
                                             "gelöscht."};
        // The order of the tests matters: a table without rows is cleared without asking, and
        // otherwise a refusal leaves it alone.
        if (g.active == g.table &&
            (Table_Row_Count(g.table) == 0 ||
             Confirm_Replace("Tabelle löschen", kLines, 2, "Tabelle löschen?")))
            Clear_Table();
        return -1;
    }
    if (g.active == g.table) {
        const int r = Input_Table_Mouse(g.table);
        return r == 1 ? -1 : r;
    }
    return 0;
}

// Two wordings share one layout. With more than one cut an extra line stands at y0 + 77 and pushes
// the rest down by 18 pixels, so the last line is at y0 + 118 instead of y0 + 100.
void Help_Import_Export_Block(int area, int x, int* y, const Import_Limits* limits) {
    if (!y || !limits || limits->cuts <= 0) return;
    const int  brown = Screen_Colours().brown_remark;
    const int  y0 = *y;
    const bool one = limits->cuts == 1;
    View_Area_Add_Text(area, x, y0, "Es werden die im Träger wirkenden Schnittgrößen", kText, brown,
                       0);
    View_Area_Add_Text(area, x, y0 + 18, "importiert.", kText, brown, 0);
    View_Area_Add_Text(area, x, y0 + 41,
                       one ? "Dazu muss im exportierenden ZT-Programm"
                           : "Dazu müssen im exportierenden ZT-Programm",
                       kText, brown, 0);
    View_Area_Add_Text(area, x, y0 + 59,
                       one ? "ein Schnitt festgelegt sein."
                           : "zwei Schnitte (links und rechts des Knotens)",
                       kBold, brown, 0);
    if (!one) View_Area_Add_Text(area, x, y0 + 77, "festgelegt sein.", kText, brown, 0);
    char t[160];
    snprintf(t, sizeof t, "Es können maximal %d Lastkombinationen", limits->combinations);
    View_Area_Add_Text(area, x, y0 + (one ? 82 : 100), t, kText, brown, 0);
    snprintf(t, sizeof t, "mit je %d Wert%s in die Tabelle übernommen werden.", limits->values,
             limits->values > 1 ? "en" : "");
    View_Area_Add_Text(area, x, y0 + (one ? 100 : 118), t, kBold, brown, 0);
    *y = y0 + (one ? 100 : 118);
}

void Help_Import_Ascii_File(int area, int x, int* y, const Import_Limits* limits) {
    if (!y || !limits || limits->cuts <= 0) return;
    const int brown = Screen_Colours().brown_remark;
    const int y0 = *y;
    View_Area_Add_Text(area, x, y0, "Es werden die im Träger wirkenden Schnittgrößen", kText, brown,
                       0);
    View_Area_Add_Text(area, x, y0 + 18, "importiert.", kText, brown, 0);
    View_Area_Add_Text(area, x, y0 + 41,
                       "Die Schnittgrößen werden von einer Textdatei im Ascii-Format", kText, brown,
                       0);
    View_Area_Add_Text(area, x, y0 + 59, "eingelesen und an die bestehende Tabelle angehängt.",
                       kText, brown, 0);
    // The control word must agree with the 'S' that Text_Import passes to Read_Keyword_Table.
    View_Area_Add_Text(area, x, y0 + 81, "Die Datei muss zunächst das Steuerwort '#S' enthalten,",
                       kBold, brown, 0);
    View_Area_Add_Text(area, x, y0 + 99, "anschließend werden die Einlesewerte erwartet.", kText,
                       brown, 0);
    char t[160];
    snprintf(t, sizeof t, "Es können maximal %d Lastkombinationen", limits->combinations);
    View_Area_Add_Text(area, x, y0 + 122, t, kText, brown, 0);
    snprintf(t, sizeof t, "mit genau %d Wert%s je Kombination eingelesen werden.", limits->values,
             limits->values > 1 ? "en" : "");
    View_Area_Add_Text(area, x, y0 + 140, t, kBold, brown, 0);
    View_Area_Add_Text(area, x, y0 + 162, "Die Trennung erfolgt durch Leerzeichen oder Semikola,",
                       kText, brown, 0);
    View_Area_Add_Text(area, x, y0 + 180,
                       "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", kText, brown,
                       0);
    *y = y0 + 180;
}

// A reference to the live flags: what is written here is acted on by the next
// Import_Internal_Forces that finds an active table.
Load_Page_Flags& Load_Page_Requests() {
    return g.flags;
}

int Load_Table_Id() {
    return g.table;
}

int Active_Table_Id() {
    return g.active;
}

// Releases the table before its id is overwritten. Flags, units and place return to their
// defaults, while the import services stay installed.
void Reset_Load_Table_State() {
    if (g.table >= 0) Input_Table_Release(g.table);
    g = Load_Table_State{};
}

// The slots are copied, so the caller's struct need not outlive the call; null empties them all.
void Set_Load_Import_Services(const Load_Import_Services* services) {
    g_import = services ? *services : Load_Import_Services{};
}
