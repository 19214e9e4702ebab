// The throat fields of the all-round weld per weld slot, and the welds
// without throat that a failed check names.

#include "weld/all_round_throats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_fixture.h"

namespace {

// The slots of the component fixture's positions: slot i carries weld i + 1.
class ZeroThroats : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        Default_Weld_Component(&c_);
        c_.all_round = 1;
        c_.weld_type = WELD_TYPE_FILLET;
        c_.a_w1 = c_.a_w2 = c_.a_wfu = 5;
    }
    void TearDown() override {
        Release_Weld_Component(&c_);
        Component_Test::TearDown();
    }
    void Type(int type) {
        c_.profil.source = PROFIL_PARAMETRISED;
        c_.profil.type = type;
        double lengths[kWeldSlots];
        component_test::Weld_Positions(&c_.profil, lengths, c_.weld_number);
        for (int i = 0; i < kWeldSlots; ++i) {
            c_.weld_length[i] = lengths[i];
            c_.weld_throat[i] = lengths[i] > 0 ? 5 : 0;
        }
    }
    Weld_Component c_{};
};

// Which field a slot takes: of the I family's twelve slots the bottom flange
// (slots 3, 4, 7, 9, 11) a_fu, the top flange (0, 1, 5, 8, 10) a_fo, the web
// (2, 6) a_w; an angle's first leg (0, 1, 8) a_2.
TEST_F(ZeroThroats, EachAllRoundFieldNamesItsWelds) {
    struct Case {
        int    type;
        double Weld_Component::*zero;
        const char*             index;
        std::vector<int>        numbers;
    };
    const Case kCases[] = {
        {PROFIL_I, &Weld_Component::a_w1, "w", {3, 7}},
        {PROFIL_I, &Weld_Component::a_wfu, "fu", {4, 5, 8, 10, 12}},
        {PROFIL_I, &Weld_Component::a_w2, "fo", {1, 2, 6, 9, 11}},
        {PROFIL_ANGLE, &Weld_Component::a_w2, "2", {1, 2, 9}},
        {PROFIL_FLAT, &Weld_Component::a_w1, "w", {1, 2, 3, 4}},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(std::string(k.index) + " of type " + std::to_string(k.type));
        Type(k.type);
        c_.a_w1 = c_.a_w2 = c_.a_wfu = 5;
        c_.*k.zero = 0;
        const std::vector<Zero_Throat> z = Zero_Throats(&c_);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_STREQ(All_Round_Field_Index(k.type, z[0].field), k.index);
        EXPECT_EQ(z[0].numbers, k.numbers);
    }
    // Every throat typed: nothing to name.
    Type(PROFIL_I);
    c_.a_w1 = c_.a_w2 = c_.a_wfu = 5;
    EXPECT_TRUE(Zero_Throats(&c_).empty());
}

// The printout's line and the page's pieces.
TEST_F(ZeroThroats, TextsNameTheFieldAndTheWelds) {
    Type(PROFIL_I);
    c_.a_w1 = 0;
    const Zero_Throat z = Zero_Throats(&c_).at(0);
    EXPECT_EQ(Zero_Throat_Printout_Text(PROFIL_I, z),
              "Nahtdicke a╬\\w╬r = 0 mm (Nähte 3, 7): die Schweißnaht hat keine Dicke");
    const Zero_Throat_Page_Text t = Zero_Throat_Page_Text_Of(PROFIL_I, z);
    EXPECT_EQ(t.before + "_" + t.index + t.after,
              "Nahtdicke a_w = 0 mm (Nähte 3, 7): die Schweißnaht hat keine Dicke");
}

// Single welds: one without throat is left out on purpose; none with a throat
// is named. A butt weld through the plate takes its throats from the plates;
// an imported section has one throat.
TEST_F(ZeroThroats, SingleThroughAndImportedWelds) {
    Type(PROFIL_FLAT);
    c_.all_round = 0;
    c_.weld_throat[0] = 0;
    EXPECT_TRUE(Zero_Throats(&c_).empty());
    for (double& a : c_.weld_throat) a = 0;
    const std::vector<Zero_Throat> single = Zero_Throats(&c_);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].field, -1);
    EXPECT_EQ(single[0].numbers, (std::vector<int>{1, 2, 3, 4}));
    c_.weld_type = WELD_TYPE_BUTT;
    c_.full_penetration = 1;
    EXPECT_TRUE(Zero_Throats(&c_).empty());
    c_.weld_type = WELD_TYPE_FILLET;
    c_.full_penetration = 0;
    c_.profil.source = PROFIL_IMPORTED;
    c_.a_w1 = 0;
    const std::vector<Zero_Throat> imported = Zero_Throats(&c_);
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_TRUE(imported[0].numbers.empty());
    EXPECT_EQ(Zero_Throat_Printout_Text(PROFIL_FLAT, imported[0]),
              "Nahtdicke a╬\\w╬r = 0 mm: die Schweißnaht hat keine Dicke");
}

} // namespace
