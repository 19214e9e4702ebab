// One printout with every service of the document writer that is not a
// paragraph or a table of its own: a framed box of collected lines, rows with
// an inline rule and region, the factor table, the legend, the literature
// list, a symbol picture, a record block with an embedded PNG, a force
// diagram and both value distributions. The viewer reads it without a
// warning. With EC3_PLOT_PRINTOUT_DIR set, the printout and its PNG pages are
// kept there for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tools.h"
#include "host/gfx/png_file.h"
#include "printout/factor_table.h"
#include "printout/force_diagram.h"
#include "printout/headings.h"
#include "printout/legend.h"
#include "printout/paragraph.h"
#include "printout/picture_records.h"
#include "printout/plot_state.h"
#include "printout/text_blocks.h"
#include "printout/text_collector.h"
#include "printout/value_distribution.h"
#include "support/render_check.h"
#include "support/scratch.h"
#include "zoz_capture.h"

namespace {

class PrintoutServicesRender : public ::testing::Test {
protected:
    void        SetUp() override { Reset(); }
    void        TearDown() override { Reset(); }
    static void Reset() {
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
        ZOZ_Text_Blocks_Reset();
        ZOZ_Text_Column_Reset();
        ZOZ_Clear_Y_Slots();
        Legend_Reset();
    }
    void Title(const char* text) {
        ZOZ_Para_Printf(doc.file(), "%s\n", text);
        ZOZ_Para_End(doc.file());
    }
    Zoz_Capture doc;
};

TEST_F(PrintoutServicesRender, EveryServiceRendersWithoutWarnings) {
    FILE* f = doc.file();
    Title("Gesammelte Hinweise");
    ZOZ_Text_Column_Init(3);
    ZOZ_Text_Column_Printf(3, "Die Naht a = %d mm ist kleiner als 3 mm.", 2);
    ZOZ_Text_Column_Printf(3, "+Sie wird mit 3 mm gerechnet.");
    ZOZ_Text_Column_Printf(3, " ");
    ZOZ_Text_Column_Printf(3, "Die Blechdicke ist größer als 40 mm.");
    ZOZ_Text_Column_Flush(f, 3, -1.0);

    Title("Zeilen mit Linie und Fläche");
    Fprintf_If_File(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile mit Linie darunter");
    ZOZ_Frame_Line_Level(f, 1.0);
    Fprintf_If_File(f, "\n Zeile mit Doppellinie");
    ZOZ_Frame_Double_Line(f, 0.5);
    Fprintf_If_File(f, "\n Zeile mit Fläche");
    ZOZ_Frame_Region(f, 1, 40, 0.0, 0.6, 0.0, 1.0);
    Fprintf_If_File(f, "\n Ganze Zeile hinterlegt");
    ZOZ_Frame_Region_Default(f, 0, 36);
    Fprintf_If_File(f, "\n#END_OF_TEXT\n");

    Title("Lastkombinationen");
    Factor_Table table;
    Factor_Table_Init(3, 2, table);
    table.without_names = 0;
    table.combinations[0].name = "ständig + Schnee";
    table.combinations[0].factor_a = {1.35, 1.35, 1.5};
    table.combinations[1].factor_a = {1.0, 0.0, 1.5};
    table.combinations[1].factor_b = {1.0, 1.0, 0.6};
    EXPECT_EQ(ZOZ_Factor_Table(f, table), 0);
    Factor_Table_Free(table);

    Title("Legende");
    Legend_Add("f_y", "Streckgrenze");
    Legend_Add("f_u", "Zugfestigkeit");
    Legend_Add_Reference("\xBB╬\\w╬r", "Korrelationsbeiwert nach [%d]", "EN 1993-1-8:2005");
    Legend_Add_Reference("\xC0╬\\M2╬r", "Teilsicherheitsbeiwert nach [%d]", "EN 1993-1-1:2005");
    ZOZ_Legend(f);
    ZOZ_Legend_List(f);
    ZOZ_Literature_List(f);

    Title("Symbol");
    ZOZ_Symbol_Picture(f, 3, 1.5, "Kehlnaht.ocm");
    ZOZ_Symbol_Picture_Framed(f, 3, 1.5, "Naht.OCM");

    Title("Bild");
    Scratch_Dir           dir;
    std::vector<uint32_t> pixels(40 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            pixels[static_cast<size_t>(y * 40 + x)] =
                x < 20 ? 0x2060C0u : (y < 10 ? 0xE0A000u : 0x20A040u);
    ASSERT_EQ(Write_Png_Rgb((dir / "bild.png").c_str(), pixels.data(), 40, 20), 0);
    ZOZ_Grafic_Record record;
    record.box[1] = 6, record.box[3] = 3;
    ASSERT_EQ(ZOZ_Write_Grafic_Record(f, &record), 0);
    ZOZ_Picture_Options picture;
    picture.flags = kPicture_Embedded | 0x2;
    picture.second_pair[0] = 4, picture.second_pair[1] = 2;
    ASSERT_EQ(ZOZ_Write_Picture_Line(f, 1, 2.5, (dir / "bild.png").c_str(), &picture), 0);
    ASSERT_EQ(ZOZ_Write_Grafic_End(f), 0);

    Title("Momentenlinie");
    Plot_Begin_Grafic(f, -50, -300, 650, 300, 0.02, 0.02, 0, nullptr);
    Force_Diagram d;
    Force_Diagram_Init(d, 5);
    d.end_x = 600;
    const double stations[] = {0, 150, 300, 450, 600}, moments[] = {-80, 40, 95, 40, -60};
    for (int i = 0; i < 5; ++i) d.stations[i] = stations[i], d.values[i] = moments[i];
    d.value_factor = 2;
    d.decimals = 1;
    Plot_Force_Diagram(d);
    Force_Diagram_Free(d);
    Plot_Command(" -1\n");

    Title("Spannungsverteilungen");
    Plot_Begin_Grafic(f, 0, 0, 16, 8, 1, 1, 0, nullptr);
    const double heights[] = {0, 2, 4, 6};
    double       sigma[] = {-120, -40, 40, 120};
    EXPECT_EQ(Plot_Value_Distribution(0.5, 0.5, 7, 7, heights, sigma, 4, "\xCC [N/mm²]",
                                      "Normalspannung", 0.35),
              1);
    double tau[] = {0, 30, 45, 30, 0};
    EXPECT_EQ(Plot_Value_Distribution_Even(9, 0.5, 15.5, 7, 0, 200, tau, 5, "tau [N/mm²]",
                                           "Schubspannung", 0.35),
              1);
    Plot_Command(" -1\n");

    Expect_Renders_Without_Warnings(doc.text(), "SERVICES");
}

} // namespace
