// The profile sub-sheet on a headless page: a single allowed type without the
// type list, the manager's shape filter, a library name of the wrong family,
// the slots of several sub-sheets, the DIN layout's equal flanges and the
// flattened arcs of an imported section.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../host/ui/scripted_screen.h"
#include "../profiles/profile_fixture.h"
#include "pages/profile_sub_sheet.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int kX = 20, kY = 30, kStep = 22, kHalf = 8;
const int     kAngleOnly[] = {3, -1};
const int     kIFamily[] = {4, 5, 7, 10, 13, -1};
const int     kAny[] = {0, -1};

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class ProfileSubSheet : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        profile_fixture::Install_All();
        View_Area_Reset_All();
        Screen_Colours_Init();
        Reset_Sheet_Field_States();
        Reset_Profil_Sheet_State();
        Init_Profil(&p_);
        Open("");
        Events_Set_Script_End_Function([] {});
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 700, 500, 1, 100);
        Activate_Prop_Sheet();
        area_ = View_Area_Open(100, 100, 700, 500, 0, 0);
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        Reset_Profil_Sheet_State();
        Reset_Profile_Library_State();
        Screen_Colours_Reset();
        ScriptedScreen::TearDown();
    }
    // One build of the page, as the settings page draws it (counter reset).
    int Build(const int* allowed, int eurocode = 1, bool clear = true) {
        if (clear) {
            View_Area_Clear(area_);
            Reset_Sheet_Field_States();
            Set_Profil_Sheet_Counter(0);
        }
        int y = kY;
        Profil_Sheet(&p_, area_, kX, &y, kStep, kHalf, 0, 1, allowed, 0, 0, eurocode, 0, 1,
                     nullptr);
        return y;
    }
    int Items(int kind) const {
        int n = 0;
        for (const View_Item* it = View_Area_Slot(area_)->first; it != nullptr; it = it->next)
            if (it->kind == kind) ++n;
        return n;
    }
    bool Has_Text(const char* text) const {
        for (const View_Item* it = View_Area_Slot(area_)->first; it != nullptr; it = it->next)
            if (it->kind == VI_TEXT && std::string(it->text) == text) return true;
        return false;
    }
    bool Button_Bound_To(const int* flag) const {
        for (const View_Item* it = View_Area_Slot(area_)->first; it != nullptr; it = it->next)
            if (it->kind == VI_BUTTON && it->bound_int == flag) return true;
        return false;
    }
    Profil p_{};
    int    area_ = -1;
};

TEST_F(ProfileSubSheet, SingleAllowedAngleHasNoTypeListButItsCaption) {
    p_.type = PROFIL_I;
    Build(kAngleOnly);
    EXPECT_EQ(p_.type, PROFIL_ANGLE);
    EXPECT_EQ(Items(VI_CHOICE), 0);
    EXPECT_TRUE(Has_Text("L-Profil"));
    EXPECT_TRUE(Has_Text("Schenkellänge 1"));
}

TEST_F(ProfileSubSheet, ManagerFilterHasEachKindLetterOnce) {
    struct Case {
        const int*  allowed;
        int         count;
        const char* filter;
    };
    const int  mixed[] = {6, 3, 12, 9, 4, 5};
    const Case cases[] = {{kAngleOnly, 1, "L"},
                          {kAny, 1, "ZKULTDR"},
                          {kIFamily, 5, "D"},
                          {mixed, 6, "ULKD"},
                          {mixed, 0, "ZKULTDR"}};
    for (const Case& c : cases) {
        char out[16];
        Profile_Manager_Filter(c.count, c.allowed, out);
        EXPECT_STREQ(out, c.filter);
    }
}

TEST_F(ProfileSubSheet, AngleNameWhereOnlyIProfilesAreAllowedIsRefusedOnce) {
    p_.source = PROFIL_LIBRARY;
    std::snprintf(p_.name, sizeof p_.name, "%-39s", "L150X100X10");
    testing::internal::CaptureStderr();
    Build(kIFamily);
    EXPECT_EQ(std::string(p_.name), std::string(39, ' '));
    std::snprintf(p_.name, sizeof p_.name, "%-39s", "L150X100X10");
    Build(kIFamily);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(err, " 'I'  'H'  'D'  'S'  'W' "), 1) << err;
    EXPECT_EQ(Occurrences(err, "Bibliothek nicht vorhanden"), 1);
    EXPECT_EQ(Occurrences(err, "'L'"), 0);
}

// A name the table does not know, or none: no profile is chosen (nothing of
// the one before stays), the field is marked and the page says why.
TEST_F(ProfileSubSheet, UnknownOrEmptyNameChoosesNoProfileAndSaysSo) {
    p_.source = PROFIL_LIBRARY;
    std::snprintf(p_.name, sizeof p_.name, "%-39s", "HE280A");
    Build(kIFamily);
    ASSERT_DOUBLE_EQ(p_.h, 270.0);
    struct Case {
        const char* typed;
        const char* said;
    };
    const Case cases[] = {{"IPE301", "unbekannte Profilbezeichnung"},
                          {"", "Bitte einen Profilnamen eingeben."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::snprintf(p_.name, sizeof p_.name, "%-39s", c.typed);
        testing::internal::CaptureStderr();
        Build(kIFamily);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(p_.name).substr(0, strlen(c.typed)), c.typed);
        EXPECT_DOUBLE_EQ(p_.h, 0.0);
        EXPECT_DOUBLE_EQ(p_.b_fo, 0.0);
        // No area of the profile before, and no section to check.
        EXPECT_TRUE(p_.A == 0.0 || !Profil_Value_Known(p_.A)) << p_.A;
        EXPECT_EQ(Profil_Section_Described(&p_), 0);
        EXPECT_TRUE(Has_Text(c.said));
        EXPECT_EQ(err.find("Bibliothek"), std::string::npos) << err; // no type message
        int marked = 0;
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            marked += it->kind == VI_STRING && it->marked;
        EXPECT_EQ(marked, 1);
    }
    // A known name again: the profile, without the mark.
    std::snprintf(p_.name, sizeof p_.name, "%-39s", "HE280A");
    Build(kIFamily);
    EXPECT_DOUBLE_EQ(p_.h, 270.0);
    EXPECT_FALSE(Has_Text("unbekannte Profilbezeichnung"));
}

TEST_F(ProfileSubSheet, LibraryNameOfAnAllowedFamilySetsTheType) {
    p_.source = PROFIL_LIBRARY;
    std::snprintf(p_.name, sizeof p_.name, "%-39s", "HE280A");
    Build(kIFamily);
    EXPECT_EQ(p_.type, PROFIL_I);  // the first allowed type that the HE family fits
    EXPECT_DOUBLE_EQ(p_.h, 270.0); // HE 280 A: h = 270 mm, b = 280 mm (rolled-section tables)
    EXPECT_DOUBLE_EQ(p_.b_fo, 280.0);
    EXPECT_EQ(Profil_Sheet_Message_Shown(), 0);
}

TEST_F(ProfileSubSheet, EachSubSheetOfAPageHasItsSlotUntilTheCounterIsReset) {
    p_.source = PROFIL_LIBRARY;
    Build(kAny);
    Build(kAny, 1, false);
    EXPECT_TRUE(Button_Bound_To(Profil_Sheet_Manager_Flag(0)));
    EXPECT_TRUE(Button_Bound_To(Profil_Sheet_Manager_Flag(1)));
    EXPECT_FALSE(Button_Bound_To(Profil_Sheet_Manager_Flag(2)));
    // Without a reset the eleventh build has no slot and builds nothing.
    for (int i = 2; i < kProfil_Sheet_Slots; ++i) Build(kAny, 1, false);
    const int before = Items(VI_BUTTON);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Build(kAny, 1, false), kY);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("outside 0 .. 9"), std::string::npos);
    EXPECT_EQ(Items(VI_BUTTON), before);
    Build(kAny); // the page resets the counter: slot 0 again
    EXPECT_TRUE(Button_Bound_To(Profil_Sheet_Manager_Flag(0)));
    EXPECT_FALSE(Button_Bound_To(Profil_Sheet_Manager_Flag(1)));
}

TEST_F(ProfileSubSheet, DinLayoutGivesTheBottomFlangeTheTopFlangesSizes) {
    p_.type = PROFIL_I;
    p_.h = 400;
    p_.t_w = 10;
    p_.b_fo = 200;
    p_.t_fo = 15;
    Build(kAny, 0);
    EXPECT_DOUBLE_EQ(p_.b_fu, 200.0);
    EXPECT_DOUBLE_EQ(p_.t_fu, 15.0);
    EXPECT_TRUE(Has_Text("Flanschbreite"));
    EXPECT_FALSE(Has_Text("Flanschbreite unten"));
    EXPECT_FALSE(Has_Text("I-Profil")); // any type allowed: the list, no caption
}

TEST_F(ProfileSubSheet, TypeOutsideTheAllowedListBecomesTheFirstAllowedOne) {
    p_.type = PROFIL_Z;
    testing::internal::CaptureStderr();
    Build(kIFamily);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p_.type, PROFIL_I);
    EXPECT_EQ(Occurrences(err, "kann nicht berechnet werden"), 1);
    EXPECT_EQ(Items(VI_CHOICE), 1);
}

TEST_F(ProfileSubSheet, ImportedArcsAreFlattenedWithEachNoticeOnce) {
    Profil_Line lines[3];
    lines[0].s = 0.05;
    lines[1].s = 0.2;
    lines[2].s = 0.3;
    p_.source = PROFIL_IMPORTED;
    p_.import_kind = 0;
    p_.lines = lines;
    p_.line_count = 3;
    testing::internal::CaptureStderr();
    Flatten_Imported_Arcs(&p_);
    const std::string err = testing::internal::GetCapturedStderr();
    p_.lines = nullptr;
    p_.line_count = 0;
    for (const Profil_Line& l : lines) EXPECT_EQ(l.s, 0.0);
    EXPECT_EQ(Occurrences(err, "Es k"), 1) << err;
    EXPECT_EQ(Occurrences(err, "Manuelle Kontrolle"), 1);
}

} // namespace
