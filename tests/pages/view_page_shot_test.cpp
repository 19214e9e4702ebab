// A test page with one item of each drawn kind, compared with the picture
// kept in tests/fixtures/views/ (checked by eye once). Set
// EC3_WRITE_VIEWS_FIXTURE to write the picture anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../host/gfx/bmp_writer.h"
#include "../host/ui/scripted_screen.h"
#include "host/gfx/sheet_frames.h"
#include "views/text_editor_item.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

const std::string kFixture = std::string(EC3_FIXTURES_DIR) + "/views/item_page.png";
const std::string kFixtureMore = std::string(EC3_FIXTURES_DIR) + "/views/item_page_more.png";

class ViewPageShot : public ScriptedScreen {
protected:
    // The screen against the kept picture (written anew when
    // EC3_WRITE_VIEWS_FIXTURE is set).
    void Compare_With(const std::string& fixture) {
        const std::string shot = dir_ / "page.png";
        ASSERT_EQ(Screen_Write_Png(shot.c_str()), 0);
        if (getenv("EC3_WRITE_VIEWS_FIXTURE") != nullptr) {
            ASSERT_EQ(Screen_Write_Png(fixture.c_str()), 0);
            GTEST_SKIP() << "fixture written: " << fixture;
        }
        std::vector<uint32_t> want, got;
        int                   w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        ASSERT_EQ(Read_Png_Rgb(fixture.c_str(), want, w1, h1), 0);
        ASSERT_EQ(Read_Png_Rgb(shot.c_str(), got, w2, h2), 0);
        ASSERT_EQ(w1, w2);
        ASSERT_EQ(h1, h2);
        // Font rasterisers may differ in a few edge pixels: allow 1 % of the area.
        int differ = 0;
        for (size_t i = 0; i < want.size(); ++i) {
            const uint32_t p = want[i], q = got[i];
            for (int s = 0; s < 24; s += 8) {
                const int d = static_cast<int>((p >> s) & 0xFF) - static_cast<int>((q >> s) & 0xFF);
                if (d > 24 || d < -24) {
                    ++differ;
                    break;
                }
            }
        }
        EXPECT_LE(differ, 350 * 350 / 100);
    }
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
};

void Owner_Paint(int x1, int y1, int x2, int y2, void*) {
    pxFgc(BLUE_CI);
    pxLine(x1, y1, x2, y2);
    pxLine(x1, y2, x2, y1);
}

TEST_F(ViewPageShot, OneItemOfEveryKind) {
    Open("");
    Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Items", 10, 1);
    Activate_Prop_Sheet();
    const int          a = View_Area_Open(100, 100, 450, 450, 1, 1);
    int                on = 1, off = 0, radio = 2, flag = 4, disabled = 0;
    double             value = 12.5;
    char               name[] = "HEB 300      ";
    const Choice_Entry entries[3] = {{BLACK_CI, "S 235"}, {RED_CI, "S 355"}, {BLACK_CI, "S 460"}};
    int                sel = 1;
    View_Area_Add_Text(a, 30, 30, "Normaler Text", 4096, BLACK_CI, 0);
    View_Area_Add_Text(a, 30, 50, "Fetter Text", 4096 | 0x10000, BLACK_CI, 0);
    View_Area_Add_Text(a, 300, 70, "rechtsbündig", 4096 | 0x20000, BLUE_CI, 1);
    View_Area_Add_Line(a, 20, 80, 320, 80, RED_CI);
    View_Area_Add_Box(a, 250, 20, 310, 45, Nearest_RGB_Color(200, 220, 255));
    View_Area_Add_Owner_Draw(a, 250, 90, 310, 120, nullptr, Owner_Paint);
    View_Area_Add_Check(a, 50, 110, "Kehlnaht ringsum", 4096, BLACK_CI, &on, nullptr);
    View_Area_Add_Check(a, 50, 130, nullptr, 4096, BLACK_CI, &off, nullptr);
    View_Area_Add_Radio(a, 50, 155, "Richtungsbezogen", 4096, BLACK_CI, 2, &radio, nullptr);
    View_Area_Add_Radio(a, 50, 175, "Vereinfacht", 4096, BLACK_CI, 3, &radio, &disabled);
    View_Area_Add_Select_Text(a, 200, 155, "Wahl", 4096, BLACK_CI, 0,
                              Nearest_RGB_Color(255, 230, 150), 4, &flag);
    View_Area_Add_Number(a, 50, 210, &value, "%8.2f", 4096, BLACK_CI, nullptr);
    View_Area_Add_Number(a, 200, 210, &value, "%8.2f", 4096, BLACK_CI, &disabled);
    View_Area_Set_Inactive_Text(a, "---");
    View_Area_Add_String(a, 50, 245, name, 4096, BLACK_CI, nullptr);
    View_Area_Add_Choice_List(a, 50, 280, entries, 4096, 8, 3, &sel, nullptr);
    View_Area_Add_Click_Area(a, 0, 0, 10, 10, 1, &flag);
    View_Area_Layout(a);

    Compare_With(kFixture);
}

// Pictures for the list and the button: four pictures of 24 x 12 in two
// columns (enabled, disabled), and a strip of four 30 x 16 button frames.
void Write_Pictures(const Scratch_Dir& dir) {
    const uint32_t        colours[4] = {0xD04040, 0x40A040, 0x4040D0, 0xC0A020};
    std::vector<uint32_t> list(48 * 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool frame = x % 24 == 0 || x % 24 == 23 || y % 12 == 0 || y % 12 == 11;
            list[static_cast<size_t>(y) * 48 + x] =
                frame ? 0xFFFFFF : (x < 24 ? colours[y / 12] : 0xB0B0B0);
        }
    Write_Test_Bmp(dir / "list.bmp", 48, 48, list);
    const uint32_t        faces[4] = {0xB0B0B0, 0x60A0E0, 0xF0D060, 0xE06060};
    std::vector<uint32_t> strip(120 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 120; ++x)
            strip[static_cast<size_t>(y) * 120 + x] =
                (x % 30 == 0 || x % 30 == 29 || y == 0 || y == 15) ? 0x000000 : faces[x / 30];
    Write_Test_Bmp(dir / "strip.bmp", 120, 16, strip);
}

TEST_F(ViewPageShot, MasksImagesPictureListsButtonsAndTheEditor) {
    Open("");
    Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Items", 10, 1);
    Activate_Prop_Sheet();
    Write_Pictures(dir_);
    const int                  a = View_Area_Open(100, 100, 450, 450, 1, 1);
    static const unsigned char bits[] = {0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x7E, 0x3C, 0x18};
    static const View_Mask     mask{8, 8, 0, bits};
    int                        on = 1, off = 0, radio = 1, disabled = 0, sel = 2, sel2 = 1;
    int                        flag = 0;
    char                       text[200] = "Geben Sie hier ihre Anmerkungen ein, sie werden "
                                           "umbrochen.\nZweite Zeile\n";
    const std::string          list = dir_ / "list.bmp", strip = dir_ / "strip.bmp";
    View_Area_Add_Mask(a, 20, 20, &mask, RED_CI);
    View_Area_Add_Tree_Image(a, TREE_IMAGE_DELETE, 40, 16, 54, 32, -1);
    View_Area_Add_Tree_Image(a, TREE_IMAGE_DUPLICATE, 60, 16, 78, 32, -1);
    View_Area_Add_Tree_Image(a, TREE_IMAGE_APPEND, 84, 16, 119, 32, -1);
    View_Area_Add_Check(a, 50, 60, "Bild an", 4096, BLACK_CI, &on, nullptr);
    View_Area_Set_Check_Images(a, TREE_IMAGE_CHECK_ON, TREE_IMAGE_CHECK_OFF);
    View_Area_Add_Check(a, 150, 60, "Bild aus", 4096, BLACK_CI, &off, nullptr);
    View_Area_Set_Check_Images(a, TREE_IMAGE_CHECK_ON, TREE_IMAGE_CHECK_OFF);
    View_Area_Add_Radio(a, 50, 80, "Eins", 4096, BLACK_CI, 1, &radio, nullptr);
    View_Area_Set_Check_Images(a, TREE_IMAGE_RADIO_ON, TREE_IMAGE_RADIO_OFF);
    View_Area_Add_Radio(a, 150, 80, "Zwei", 4096, BLACK_CI, 2, &radio, nullptr);
    View_Area_Set_Check_Images(a, TREE_IMAGE_RADIO_ON, TREE_IMAGE_RADIO_OFF);
    View_Area_Add_Picture_List(a, 30, 100, list.c_str(), 24, 12, 4, 0, &sel, nullptr);
    View_Area_Add_Picture_List(a, 120, 100, list.c_str(), 24, 12, 4, 0, &sel2, &disabled);
    View_Area_Add_Button(a, 220, 100, 30, 16, strip.c_str(), 0, WHITE_CI, 18, "Knopf", 1, &flag,
                         nullptr);
    View_Area_Add_Button(a, 260, 100, 30, 16, strip.c_str(), 0, WHITE_CI, 18, "Knopf", 1, &flag,
                         &disabled);
    View_Area_Add_Text_Editor(a, 20, 140, 300, 230, text, 199, BLACK_CI, WHITE_CI, 1, nullptr);
    View_Area_Add_Text_Editor(a, 20, 240, 300, 300, text, 199, BLACK_CI,
                              Nearest_RGB_Color(240, 240, 240), 1, &disabled);
    View_Area_Set_Editor_Font(a, 0);
    View_Area_Layout(a);
    Compare_With(kFixtureMore);
}

} // namespace
