// The demo position of examples/demo/: its input file is exactly what the
// writer puts out for the demo connection (a rolled HE 280 A welded all round
// with fillet welds of 5 mm, three load combinations), and it reads back.
// With EC3_UPDATE_DEMO=1 the test writes the files instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "nad/nad_input_name.h"
#include "shell/component_fixture.h"
#include "shell/input_file.h"
#include "shell/profile_block_stand_in.h"
#include "support/scratch.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/";

// The demo connection: the defaults of a new connection (HE 280 A, plate
// 35 mm, S235), welded all round with fillet welds of a = 5 mm. The weld
// slots of an all-round weld are refilled from the profile by every run; they
// are stored as the program has them now, without the weld design's slots.
void Demo_Connection(Weld_Component* r) {
    Set_Weld_Positions_Source(nullptr);
    Default_Weld_Component(r);
    r->all_round = 1;
    r->weld_type = WELD_TYPE_FILLET;
    r->a_w1 = r->a_w2 = r->a_wfu = 5;
    Check_Weld_Profil_Source(r, nullptr, 0);
    Alloc_Load_Cases(r, 3);
    struct Row {
        const char* name;
        double      N, My, Vz, Mz, Vy, Mx; // kN, kNm
    };
    const Row kRows[3] = {{"Eigengewicht + Schnee", -250, 40, 60, 0, 0, 0},
                          {"Wind links", 80, -95, 35, 12, 20, 0},
                          {"Anprall", -120, 20, 15, 45, 90, 3.5}};
    for (int i = 0; i < 3; ++i) {
        Weld_Load_Case& lc = r->load_cases[i];
        snprintf(lc.name, sizeof lc.name, "%s", kRows[i].name);
        lc.N = kRows[i].N * 1e3;
        lc.Vz = kRows[i].Vz * 1e3;
        lc.Vy = kRows[i].Vy * 1e3;
        lc.My = kRows[i].My * 1e6;
        lc.Mz = kRows[i].Mz * 1e6;
        lc.Mx = kRows[i].Mx * 1e6;
    }
    r->print_control.graphics = 1;
}

// The position text file: three lines, the second the number, the third the
// title (CP850).
const std::string kPositionText = "B0001\n1\nStützenanschluss HE 280 A, umlaufende Kehlnaht\n";

class DemoPosition : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        profile_block_stand_in::Install();
        NAD_Set_Active_Name("Deutschland");
    }
    void TearDown() override {
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
};

} // namespace

TEST_F(DemoPosition, InputFileIsTheWritersAndReadsBack) {
    Weld_Component demo{};
    Demo_Connection(&demo);
    FILE* f = tmpfile();
    ASSERT_EQ(Write_Weld_Component(f, &demo), 0);
    ASSERT_GE(NAD_Write_Active_Name_Cb(f, 0), 0);
    const std::string written = Stream_Bytes(f);
    fclose(f);

    const char* update = getenv("EC3_UPDATE_DEMO");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(Write_File(kDemo + "B0001_01.INP", written));
        ASSERT_TRUE(Write_File(kDemo + "B000_01.TXT", kPositionText));
    }
    EXPECT_EQ(Read_File(kDemo + "B0001_01.INP"), written);
    EXPECT_EQ(Read_File(kDemo + "B000_01.TXT"), kPositionText);

    FILE* in = fopen((kDemo + "B0001_01.INP").c_str(), "r");
    ASSERT_NE(in, nullptr);
    Weld_Component back{};
    ASSERT_EQ(Read_Weld_Component(in, &back), 0);
    Read_Annex_Selection(in);
    fclose(in);
    component_test::Expect_Same_Connection(demo, back);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    EXPECT_EQ(back.profil.source, PROFIL_LIBRARY);
    EXPECT_EQ(component_test::Name_Of(back.profil.name), "HE280A");
    EXPECT_NEAR(back.profil.h, 270, 1e-9);
    EXPECT_EQ(back.all_round, 1);
    EXPECT_EQ(back.weld_type, WELD_TYPE_FILLET);
    EXPECT_NEAR(back.a_w1, 5, 1e-12);
    ASSERT_EQ(back.lk_count, 3);
    EXPECT_STREQ(back.load_cases[1].name, "Wind links");
    EXPECT_NEAR(back.load_cases[1].My, -95e6, 1e-6);
    Release_Weld_Component(&demo);
    Release_Weld_Component(&back);
}
