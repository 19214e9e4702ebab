// The printouts of imported sections, the outline polygons of a box and the
// construction symbols in one document, rendered by the viewer: it reads
// every block without a warning. With EC3_IMPORT_PRINTOUT_DIR set, the
// printout and its PNG pages are kept there for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/viewer/zoz_render.h"
#include "printout/paragraph.h"
#include "printout/plot_construction_symbols.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "profiles/import_printout.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_polygons.h"
#include "support/render_check.h"
#include "support/scratch.h"
#include "thinwall/thin_walled_model.h"

namespace {

// A channel in cm: flanges 10 cm wide and 1.2 thick, web 20 cm high and 0.8 thick.
const std::string kChannel = "\nOBJECT\n1 1000 1001\n«U 200 importiert      »\n"
                             "NODES 4\n1 -5 -10\n2 0 -10\n3 0 10\n4 -5 10\n"
                             "LINES 3\n1 1 2 1.2\n2 2 3 0.8\n3 3 4 1.2\n"
                             "NEWLINES\n"
                             "1 1 2 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
                             "2 2 3 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n"
                             "3 3 4 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n -1\n"
                             "VALUES\n.EY_ -1.6\n.EZ_ 0\n.ALF 0\n.A__ 28\n.I11 1900\n.I22 270\n"
                             ".W1+ 190\n.W1- -190\n.IT_ 9.2\n.YMN -5.4\n.YMX 0.4\n.ZMN -10.6\n"
                             ".ZMX 10.6\n";

} // namespace

TEST(ImportPrintoutRender, OneDocumentRendersWithoutWarnings) {
    Reset_Imported_Sections();
    Set_Line_Model_Analysis(nullptr);
    Imported_Section* thin = New_Imported_Section();
    thin->kind = IMPORT_THIN_WALLED;
    thin->text = kChannel;
    thin->text_size = static_cast<int>(kChannel.size()) + 1;
    std::snprintf(thin->name, sizeof thin->name, "%-24.24s", "U 200 importiert");

    ZOZ_Para_State_Reset();
    Zoz_Capture cap;
    FILE*       f = cap.file();
    ZOZ_Para_Printf(f, "Dünnwandiger Querschnitt\n");
    ZOZ_Para_End(f);
    ASSERT_EQ(Print_Thin_Walled_Import(f, thin, 0), 1);
    ZOZ_Para_Printf(f, "Kennwerte\n");
    ZOZ_Para_End(f);
    ASSERT_EQ(Print_Thin_Walled_Import_Values(f, thin, 2 | 8), 1);
    thin->kind = IMPORT_THICK_WALLED;
    ASSERT_EQ(Print_Thick_Walled_Import_Values(f, thin), 1);

    // The rings of a box section, and the symbols.
    Profile_Line_Model* box = Line_Model_Box(20, 10, 1, 1);
    ASSERT_EQ(Build_Profile_Polygons(box, POLYGON_ARCS_KEPT), 1);
    std::fprintf(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 6\n");
    Print_Profile_Polygons(f, 0, 0, 4, 6);
    std::fprintf(f, " -1\n");
    Free_Profile_Line_Model(box);
    Plot_Reset_State();
    Plot_Begin_Grafic(f, 0, 0, 12, 4, 1, 1, 0, nullptr);
    Plot_Direction_Marker(1, 1, 1, 0, "x");
    Plot_Level_Mark(4, 1, 2, "+0.00", "OK Fundament", 64, 1);
    Plot_Ground_Level_Mark(8, 1, "-1.20", 1);
    Plot_Support_Symbol(10, 2, 0, 64, 1, 1, 1);
    Plot_Fixed_Support_Hatch(11.5, 2, 0, 1);
    std::fprintf(f, " -1\n");
    Plot_Reset_State();
    const std::string zoz = cap.text();
    ZOZ_Para_State_Reset();
    Free_Profile_Polygons();
    DWQB_Reset_Model();
    Reset_Imported_Sections();

    std::vector<std::string> pngs;
    Expect_Renders_Without_Warnings(zoz, "IMPORTS", "EC3_IMPORT_PRINTOUT_DIR", nullptr, &pngs);
    EXPECT_FALSE(pngs.empty());
}
