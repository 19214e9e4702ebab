// The load-combination table of the forces page: the units between table and
// record, the host import into empty rows and behind the first row with a
// value, the text-file import, and a cleared or empty table.

#include "pages/load_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/base_path.h"
#include "base/keyword_table.h"
#include "host/gfx/png_file.h"
#include "page_fixture.h"
#include "pages/dialogs.h"
#include "position/position_files.h"
#include "support/layout_faults.h"
#include "views/screen_utils.h"

namespace {

using page_test::Page_Test;

// The stand-in force-selection tool: four combinations, combination i with
// N = 12.5 (i + 1) kN, Vy 1, Vz 2, Mx 0.5, My 3, Mz 4 (kN, kNm).
int g_imports = 0;
int Four_Combinations(int max, int a, int b, int c, char* name, char* action) {
    ++g_imports;
    EXPECT_EQ(max, 10000);
    EXPECT_EQ(a, 4159);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 58);
    snprintf(name, 40, "Riegel");
    snprintf(action, 40, "berechnet");
    return 4;
}
int Values(int i, float* v, int n) {
    const float row[6] = {12.5f * static_cast<float>(i + 1), 1, 2, 0.5f, 3, 4};
    for (int k = 0; k < n && k < 6; ++k) v[k] = row[k];
    return 1;
}
const char* Point(int) {
    return "x = 2.50 m";
}
int Ok(int, int, int, void*, void (*)(int, int, int*, void*)) {
    return 1;
}

class LoadTable : public Page_Test {
protected:
    void SetUp() override {
        Page_Test::SetUp();
        Open();
        Init_Weld_Component(&c_);
        g_imports = 0;
        Load_Import_Services s{};
        s.import_beam_cuts = Four_Combinations;
        s.beam_cut_values = Values;
        s.beam_cut_info = Point;
        s.query_dialog = Ok;
        Set_Load_Import_Services(&s);
    }
    void TearDown() override {
        Set_Load_Import_Services(nullptr);
        Set_Ask_File_Name_Hook(nullptr);
        Release_Weld_Component(&c_);
        Page_Test::TearDown();
    }
    // The screen opened anew on the script.
    void Reopen(const std::string& script) {
        View_Area_Close_All();
        View_Area_Reset_All();
        Input_Table_Reset_All();
        Reset_Edit_State_Pages();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Init_Prop_Sheets();
        Open(script);
    }
    int Count_Shot_Pixels(const std::string& shot, uint32_t rgb) const {
        std::vector<uint32_t> px;
        int                   w = 0, h = 0;
        if (Read_Png_Rgb((dir_ / shot).c_str(), px, w, h) != 0) return 0;
        return static_cast<int>(std::count(px.begin(), px.end(), rgb));
    }
    void Build() {
        int y = 100;
        Build_Load_Page(&c_, area_, 10, &y);
        Activate_Load_Table();
    }
    const Load_Table_Row* Row(int n) const {
        void* r = Table_First_Row(Load_Table_Id());
        for (int i = 1; i < n && r; ++i) r = Table_Next_Row(Load_Table_Id());
        return static_cast<const Load_Table_Row*>(r);
    }
    Weld_Component c_{};
};

// kN / kNcm: a stored My of 2500000 Nmm shows as 250.00, typing 300 stores
// 3000000 Nmm, a Vz of 12000 N shows as 12.00.
TEST_F(LoadTable, UnitsBetweenTableAndRecord) {
    c_.force_units = 1;
    c_.load_cases[0].My = 2500000;
    c_.load_cases[0].Vz = 12000;
    Build();
    EXPECT_NEAR(Row(1)->values[1], 250.0, 1e-9);
    EXPECT_NEAR(Row(1)->values[2], 12.0, 1e-9);
    const_cast<Load_Table_Row*>(Row(1))->values[1] = 300;
    Store_Load_Table(&c_);
    EXPECT_NEAR(c_.load_cases[0].My, 3000000, 1e-6);
    EXPECT_NEAR(c_.load_cases[0].Vz, 12000, 1e-9);
    EXPECT_EQ(Load_Table_Id(), -1);
    EXPECT_EQ(Active_Table_Id(), -1);
    // No field of the area is left bound to a released row.
    EXPECT_TRUE(Items().empty());
}

// Rows (empty, N = 5, any): a host import of four combinations fills row 1
// and appends the other three as rows 4 to 6, and writes its protocol.
TEST_F(LoadTable, HostImportFillsEmptyRowsThenAppends) {
    const std::string key = dir_ / "B0001";
    ASSERT_EQ(Set_Position_Files(key.c_str(), 7, 1), 0);
    Alloc_Load_Cases(&c_, 3);
    c_.force_units = 2; // N / Nm: 12.5 kN shows as 12500.00
    c_.load_cases[1].N = 5;
    c_.load_cases[2].N = 7;
    Build();
    Load_Page_Requests().host_import = 1;
    EXPECT_NE(Import_Internal_Forces(), 0);
    EXPECT_EQ(g_imports, 1);
    EXPECT_EQ(Load_Page_Requests().host_import, 0);
    ASSERT_EQ(Table_Row_Count(Load_Table_Id()), 6);
    EXPECT_EQ(component_test::Name_Of(Row(1)->name), "Import Lk 1");
    EXPECT_NEAR(Row(1)->values[0], 12500.0, 1e-6);
    EXPECT_NEAR(Row(1)->values[1], 3000.0, 1e-6); // My 3 kNm
    EXPECT_NEAR(Row(1)->values[2], 2000.0, 1e-6); // Vz
    EXPECT_NEAR(Row(1)->values[3], 4000.0, 1e-6); // Mz
    EXPECT_NEAR(Row(1)->values[4], 1000.0, 1e-6); // Vy
    EXPECT_NEAR(Row(1)->values[5], 500.0, 1e-6);  // Mx
    EXPECT_NEAR(Row(2)->values[0], 5, 1e-12);
    EXPECT_NEAR(Row(3)->values[0], 7, 1e-12);
    EXPECT_EQ(component_test::Name_Of(Row(4)->name), "Import Lk 2");
    EXPECT_EQ(component_test::Name_Of(Row(6)->name), "Import Lk 4");
    EXPECT_NEAR(Row(6)->values[0], 50000.0, 1e-6);
    // The protocol in the position's export-information file.
    FILE* f = Open_Export_Info_File(0, 1);
    ASSERT_NE(f, nullptr);
    char line[200];
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "KWS-Export-Bauteil: Riegel (letzte Aktion: berechnet)\n");
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "Kontrollpunkt: x = 2.50 m\n");
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(std::string(line).rfind("Import erfolgreich: ", 0), 0u);
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "----------------------\n");
    fclose(f);
    Open_Export_Info_File(1, 0);
    Reset_Position_Files_State();
    Reset_Base_Path_State();
}

// A "#S" line of six numbers and a name appends one row exactly as read.
std::string g_file;
FILE*       Open_File(int) {
          return fopen(g_file.c_str(), "r");
}
TEST_F(LoadTable, TextFileRowIsAppendedAsRead) {
    g_file = dir_ / "forces.txt";
    ASSERT_TRUE(Write_File(g_file, "#S\n1;2;3;4;5;6 LK A\n"));
    Set_Ask_File_Name_Hook(Open_File);
    Build();
    Load_Page_Requests().text_import = 1;
    EXPECT_NE(Import_Internal_Forces(), 0);
    ASSERT_EQ(Table_Row_Count(Load_Table_Id()), 2);
    EXPECT_EQ(component_test::Name_Of(Row(2)->name), "LK A");
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(Row(2)->values[j], j + 1, 1e-12);
}

// "Tabelle löschen" asks first: only "Ja" clears the table; "Nein", Escape
// and Enter keep every row.
TEST_F(LoadTable, ClearingAsksFirstAndOnlyYesClears) {
    struct Case {
        const char* answer;
        int         rows;
    };
    for (const Case k :
         {Case{"text j\n", 0}, Case{"text n\n", 3}, Case{"key Esc\n", 3}, Case{"key Enter\n", 3}}) {
        SCOPED_TRACE(k.answer);
        Env_Override trace("EC3_LAYOUT_TRACE", "1");
        Reopen(std::string("shot box.png\n") + k.answer);
        Release_Weld_Component(&c_);
        Init_Weld_Component(&c_);
        Alloc_Load_Cases(&c_, 3);
        c_.load_cases[0].N = 1000;
        Build();
        ASSERT_EQ(Table_Row_Count(Load_Table_Id()), 3);
        Load_Page_Requests().clear_table = 1;
        EXPECT_NE(Import_Internal_Forces(), 0);
        EXPECT_EQ(Table_Row_Count(Load_Table_Id()), k.rows);
        EXPECT_GT(Count_Shot_Pixels("box.png", 0x005493), 1000); // the box's title bar
        const auto box = layout_test::Read_Layout_File(dir_ / "box.boxes");
        EXPECT_TRUE(layout_test::Has_Text(box, "Tabelle löschen?"));
        for (const std::string& f : layout_test::Layout_Faults(box)) ADD_FAILURE() << f;
    }
}

// A cleared table, and so an empty one, becomes one blank combination.
TEST_F(LoadTable, ClearedTableBecomesOneBlankCombination) {
    Reopen("text j\n"); // "Ja" in the question's box
    Alloc_Load_Cases(&c_, 3);
    c_.load_cases[0].N = 1000;
    Build();
    Load_Page_Requests().clear_table = 1;
    EXPECT_NE(Import_Internal_Forces(), 0);
    EXPECT_EQ(Table_Row_Count(Load_Table_Id()), 0);
    EXPECT_EQ(c_.lk_count, 3); // until the table is written back
    Store_Load_Table(&c_);
    ASSERT_EQ(c_.lk_count, 1);
    EXPECT_EQ(component_test::Name_Of(c_.load_cases[0].name), "");
    EXPECT_NEAR(c_.load_cases[0].N, 0, 1e-12);
}

// The help of the host import for one cut: the last line 100 pixels below the
// first, naming 10000 combinations.
TEST_F(LoadTable, HostImportHelpText) {
    int y = 20;
    Help_Import_Export_Block(area_, 20, &y, &Load_Import_Limits);
    EXPECT_EQ(y, 120);
    EXPECT_NE(Text("Es können maximal 10000 Lastkombinationen"), nullptr);
    EXPECT_NE(Text("mit je 6 Werten in die Tabelle übernommen werden."), nullptr);
    const Import_Limits none{0, 6, 10000};
    y = 20;
    Help_Import_Ascii_File(area_, 20, &y, &none);
    EXPECT_EQ(y, 20);
}

} // namespace

// Every value the table holds is shown in full within its field's width of
// eight characters (64 pixels; the fields stand 82 pixels apart): with more
// decimals than "%8.2f" where it has them, without its zero decimals or
// with an exponent where it is longer, in the small font where even that
// does not fit.
TEST_F(LoadTable, EveryValueIsShownInFullWithinItsField) {
    Build();
    const double values[6] = {1e12, -123456789, 1234.5678, -0.005, 0, 12.5};
    struct Shown {
        const char* text;
        int         font; // 0 the field's, 2 the small fixed font
    };
    const Shown     expected[6] = {{"   1e+12", 0}, {"-123456789", 2}, {" 1234.5678", 2},
                                   {"  -0.005", 0}, {"    0.00", 0},   {"   12.50", 0}};
    Load_Table_Row* row = const_cast<Load_Table_Row*>(Row(1));
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 6; ++i) row->values[i] = values[i];
    const std::vector<const View_Item*> fields = Items(VI_NUMBER);
    ASSERT_EQ(fields.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].text);
        int               font = -1;
        const std::string text = View_Item_Number_Text(fields[static_cast<size_t>(i)], &font);
        EXPECT_EQ(text, expected[i].text);
        EXPECT_EQ(font, expected[i].font);
        EXPECT_NEAR(strtod(text.c_str(), nullptr), values[i], 1e-9 * std::fabs(values[i]));
        EXPECT_LE(Text_Width_In_Font(text.c_str(), font), 64);
    }
}
