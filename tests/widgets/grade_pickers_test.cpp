// Grade pickers: the lists of the concrete and steel grades, the search by id,
// the parameter sheet of "frei" with its derived modulus, and the link to the
// free definition whose cancel gives the user's values back, driven through
// real sheets by event scripts.

#include "widgets/grade_pickers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "sheet_area_fixture.h"

namespace {

TEST(PickerGradeLists, ConcreteAndSteel) {
    struct Case {
        int extended, options, count;
    };
    for (const Case c :
         {Case{1, 1 | 2 | 4, 35}, Case{1, 2 | 4, 29}, Case{0, 1, 5}, Case{0, 2, 0}}) {
        SCOPED_TRACE(c.options);
        Grade_List* l = Concrete_Grade_List(c.extended, c.options);
        EXPECT_EQ(l->count, c.count);
        Grade_List_Free(l);
    }
    Grade_List* l = Concrete_Grade_List(1, 1 | 2 | 4 | 8);
    EXPECT_EQ(l->show_alpha, 1);
    const int c12 = Grade_List_Find(l, 5, 0);
    EXPECT_STREQ(l->texts + c12 * l->text_width, "C12/15");
    const int lc12 = Grade_List_Find(l, 5, 2);
    EXPECT_STREQ(l->texts + lc12 * l->text_width, "LC12/13");
    EXPECT_EQ(Grade_List_Find(l, 99, 0), l->count);
    int id = 0, flags = 0;
    Grade_List_Get(l, 5, &id, &flags); // the separator after B55: B55
    EXPECT_EQ(id, 4);
    EXPECT_EQ(flags, 1);
    Grade_List_Get(l, 35, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Grade_List_Get(l, l->count - 1, &id, nullptr);
    EXPECT_EQ(id, kConcreteFreeId);
    Grade_List_Free(l);
    EXPECT_EQ(Grade_List_Free(nullptr), 0);

    Grade_List* s = Steel_Grade_List(2);
    ASSERT_EQ(s->count, 8);
    EXPECT_STREQ(s->texts + 4 * s->text_width, "B500A");
    Grade_List_Free(s);
    s = Steel_Grade_List(1);
    EXPECT_STREQ(s->texts + 5 * s->text_width, "BSt 500 (B)");
    Grade_List_Free(s);
    s = Steel_Grade_List(0);
    EXPECT_EQ(s->count, 3);
    Grade_List_Free(s);
}

class GradePicker : public SheetArea {
protected:
    void SetUp() override {
        SheetArea::SetUp();
        Grade_Pickers_Reset();
        Sheet_Runner_Reset();
        list_ = Concrete_Grade_List(1, 1 | 2 | 4);
        ASSERT_EQ(Concrete_Params_Init(&record_, 3, 0, 2200), 0);
        selection_ = Grade_List_Find(list_, kConcreteFreeId, 0);
    }
    void TearDown() override {
        Grade_List_Free(list_);
        Grade_Pickers_Reset();
        Sheet_Runner_Reset();
        SheetArea::TearDown();
    }
    // A one-page sheet whose page shows the picker.
    static void Draw(int area, int) {
        Concrete_Grade_Picker(area, 10, 40, &self_->record_, self_->list_, &self_->selection_);
    }
    int Run_Picker_Sheet() {
        self_ = this;
        Sheet_Description d;
        Sheet_Page        p;
        Sheet_Description_Init(&d);
        Sheet_Pages_Init(1, &p);
        std::strcpy(d.title, "Material");
        d.max_height = 300;
        d.max_width = 560;
        p.draw = Draw;
        return Run_Single_Page_Sheet(&d, &p);
    }
    void Keep(const char* name) {
        if (const char* keep = getenv("EC3_WIDGET_SHOT_DIR"))
            std::filesystem::copy_file(dir_ / name, std::string(keep) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    static GradePicker* self_;
    Grade_List*         list_ = nullptr;
    Concrete_Params     record_{};
    int                 selection_ = 0;
};
GradePicker* GradePicker::self_ = nullptr;

TEST_F(GradePicker, FreeShowsTheParameterSheetWithAnInactiveModulus) {
    Page("");
    EXPECT_EQ(Concrete_Grade_Picker(area_, 10, 40, &record_, list_, &selection_), 183);
    EXPECT_NEAR(record_.f_ck, 25.0, 1e-12); // shown in MN/m²
    const View_Item* modulus = nullptr;
    for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
        if (it->kind == VI_NUMBER && it->bound_double == &record_.E_cm) modulus = it;
    ASSERT_NE(modulus, nullptr);
    EXPECT_NE(modulus->enabled, &Sheet_State().enabled);
    // Derived from f_ck in the units shown: E_cm of C25/30 after DIN 1045-1, in MN/m²
    EXPECT_NEAR(record_.E_cm, 26662.6, 0.1);
}

TEST_F(GradePicker, ShotOfFree) {
    Open("shot picker.png\nkey Esc\n");
    EXPECT_EQ(Run_Picker_Sheet(), 0);
    Keep("picker.png");
    // The runner put the values back into kN/m².
    EXPECT_NEAR(record_.f_ck, 25000.0, 1e-9);
}

TEST_F(GradePicker, TheLinkOpensTheFreeDefinitionAndItsCancelKeepsTheRecord) {
    int mode = 1;
    Grade_Picker_Set_Link_Mode(&mode);
    record_.f_ck = 31000;
    record_.n = 1.75;
    record_.E_automatic = 0;
    record_.E_cm = 30000000;
    const Concrete_Params before = record_;
    Open("shot link.png\nclick 200 211\nshot free.png\nkey Esc\nkey Esc\n");
    EXPECT_EQ(Run_Picker_Sheet(), 0);
    Keep("link.png");
    Keep("free.png");
    EXPECT_EQ(std::memcmp(&record_, &before, sizeof before), 0);
    // Confirmed, the record holds the starting grade C25/30, back in kN/m².
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Events_Reset();
    Events_Set_Script_End_Function([] {});
    Open("click 200 211\nclick 606 428\nkey Esc\n");
    EXPECT_EQ(Run_Picker_Sheet(), 0);
    EXPECT_STREQ(record_.name, "C25/30");
    EXPECT_NEAR(record_.f_ck, 25000.0, 1e-9);
    EXPECT_NEAR(record_.E_cm, Concrete_Modulus_DIN(25000.0), 1e-6);
    Grade_Picker_Set_Link_Mode(nullptr);
}

} // namespace
