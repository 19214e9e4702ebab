// The mesh window with the show flag on the headless screen: every meshed
// area is drawn into the window (grey elements, black edges) and the run
// waits for a key from the event script before it goes on. The shots are
// kept in the scratch folder; EC3_MESH_SHOTS names a folder to copy them to.

#include <filesystem>
#include <string>
#include <vector>

#include "host/gfx/colour.h"
#include "host/ui/scripted_screen.h"
#include "meshtools/mesh_driver.h"
#include "meshtools/mesh_input_writer.h"
#include "meshtools/mesh_records.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_polygons.h"
#include "thinwall/thin_walled_model.h"
#include "views/screen_utils.h"

namespace {

class MeshWindow : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Mesh_Reset();
        Progress_Box_Reset();
    }
    void TearDown() override {
        Mesh_Reset();
        Progress_Box_Reset();
        Free_Profile_Polygons();
        ScriptedScreen::TearDown();
    }
    // The shot's pixels of the mesh (grey) and of its edges (black) inside
    // the drawing box of the 600 x 450 window at (100, 75).
    void Expect_Mesh_Drawn(const std::string& shot) {
        const std::vector<uint32_t> px = Shot(shot);
        ASSERT_FALSE(px.empty());
        const int grey = Count_In(px, 0x828282, 104, 105, 696, 521);
        const int black = Count_In(px, 0x000000, 104, 105, 696, 521);
        EXPECT_GT(grey, 1000) << shot;
        EXPECT_GT(black, 1000) << shot;
        EXPECT_GT(grey + black, 5000) << shot;
        if (const char* keep = getenv("EC3_MESH_SHOTS")) {
            std::error_code ec;
            std::filesystem::copy_file(dir_ / shot, std::string(keep) + "/" + shot,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
};

// A square 100 x 100 with a circular hole of radius 25 about its middle.
const std::string kSquareWithRoundHole = "POINTS 6\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n"
                                         "5 75 50\n6 25 50\n"
                                         "LINES 6\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
                                         "5 4 5 -0.5\n6 5 4 -0.5\n"
                                         "AREAS 1\n1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n2 4 1 5 1\n";

} // namespace

TEST_F(MeshWindow, EveryAreaIsDrawnAndWaitsForAKey) {
    struct Case {
        const char* shot;
        std::string text;
        double      factor;
    };
    const Case cases[] = {
        {"square.png",
         "POINTS 4\n1 0 0\n2 100 0\n3 100 100\n4 0 100\nLINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n"
         "4 3 0 0\nAREAS 1\n1 4 0 0 0 0\n0 0 1 0 2 0 3 0\n",
         2.0},
        {"round_hole.png", kSquareWithRoundHole, 2.0},
    };
    std::string script;
    for (const Case& c : cases) script += std::string("shot ") + c.shot + "\nkey Space\n";
    Open(script);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const std::string path = dir_ / "mesh.dat";
        ASSERT_TRUE(Write_File(path, c.text));
        ASSERT_EQ(Generate_Mesh(path.c_str(), c.factor, 1), 1);
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        Expect_Mesh_Drawn(c.shot);
    }
}

TEST_F(MeshWindow, AnISectionFromThePolygonStore) {
    Open("shot i_section.png\nkey Space\n");
    Set_Line_Model_Analysis(nullptr);
    Profile_Line_Model* m = Line_Model_I_Unequal(200, 100, 100, 10, 10, 6);
    ASSERT_EQ(Build_Profile_Polygons(m, POLYGON_ARCS_KEPT), 1);
    Free_Profile_Line_Model(m);
    const std::string path = dir_ / "Profil.net";
    ASSERT_EQ(Write_Mesh_Input(path.c_str(), 2.0, 1), 1);
    Expect_Mesh_Drawn("i_section.png");
    DWQB_Reset_Model();
}
