// The sub-sheet "Platte" on a headless page: the rows of each plate kind
// bound to the record, the label modes, typed sizes kept at 0 or above, the
// circular plate's length following its diameter, the locked form and the
// material's grade sheet below the rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../host/ui/scripted_screen.h"
#include "pages/plate_sheet.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// The sheet is built at content (20, 30) with rows of 22 pixels; the label
// column of mode 0 is 110 pixels wide. The view area lies at (100, 100)-(700,
// 500) on the screen: content (cx, cy) is the screen point (100 + cx, 100 + cy).
constexpr int kX = 20, kY = 30, kRow = 22, kW = 110;

std::string Type_Into(int cx, int cy, const std::string& value) {
    std::string s =
        "click " + std::to_string(100 + cx + 10) + " " + std::to_string(100 + cy - 4) + "\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    return s + "text " + value + "\nkey Enter\nkey Esc\n";
}

// What the grade sheet of the material was handed.
struct Grade_Call {
    int            calls = 0;
    Material_Data* m = nullptr;
    int            x = 0, y = 0, row = 0, gap = 0, editable = 0, colour = 0, mask = 0;
};
Grade_Call g_grade;

void Recording_Grade_Sheet(Material_Data* m, int area, int x, int* y, int row, int gap, int,
                           int editable, int colour, int mask) {
    g_grade = {g_grade.calls + 1, m, x, *y, row, gap, editable, colour, mask};
    View_Area_Add_Text(area, x, *y, "Stahlsorte", 0x1000, colour, 0);
    *y += 2 * row;
}

class PlateSheet : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Screen_Colours_Init();
        Reset_Sheet_Field_States();
        Plate_Sheet_Mode(0);
        Set_Plate_Grade_Sheet(nullptr);
        g_grade = Grade_Call{};
        Plate_Init(&pl_);
    }
    void TearDown() override {
        Set_Plate_Grade_Sheet(nullptr);
        Plate_Sheet_Mode(0);
        View_Area_Close_All();
        View_Area_Reset_All();
        Screen_Colours_Reset();
        ScriptedScreen::TearDown();
    }
    int Page(const std::string& script) {
        Open(script);
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 700, 500, 1, 100);
        Activate_Prop_Sheet();
        return View_Area_Open(100, 100, 700, 500, 0, 0);
    }
    // Builds the sheet anew, as a page does at every turn; returns *y.
    int Build(int a, int editable, int mask, int colour = 0) {
        View_Area_Clear(a);
        Reset_Sheet_Field_States();
        int y = kY;
        Plate_Sheet(&pl_, a, kX, &y, kRow, 18, 0, editable,
                    colour != 0 ? colour : Screen_Colours().black, mask, "p");
        View_Area_Layout(a);
        return y;
    }
    static std::vector<const View_Item*> Items(int a, int kind) {
        std::vector<const View_Item*> v;
        for (const View_Item* it = View_Area_Slot(a)->first; it != nullptr; it = it->next)
            if (it->kind == kind) v.push_back(it);
        return v;
    }
    static const View_Item* Text(int a, const char* text) {
        for (const View_Item* it : Items(a, VI_TEXT))
            if (std::string(it->text) == text) return it;
        return nullptr;
    }
    Plate_Data pl_{};
};

} // namespace

TEST_F(PlateSheet, EachKindShowsItsRowsBoundToThePlate) {
    struct Case {
        int                      mask;
        std::vector<double*>     fields;
        std::vector<const char*> labels;
    };
    const Case kCases[] = {
        {0x40, {&pl_.t}, {"Blechdicke"}},
        {0x70, {&pl_.t, &pl_.b, &pl_.l}, {"Blechdicke", "Blechbreite", "Blechlänge"}},
        {0x30, {&pl_.b, &pl_.l}, {"Blechbreite", "Blechlänge"}},
        {0x130, {&pl_.b}, {"Durchmesser"}},
        {0x160, {&pl_.t, &pl_.b}, {"Blechdicke", "Durchmesser"}},
        {0x140, {&pl_.t}, {"Blechdicke"}}, // circular, but neither width nor length asked for
    };
    const int a = Page("");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mask);
        const int  y = Build(a, 1, c.mask);
        const auto fields = Items(a, VI_NUMBER);
        EXPECT_EQ(y, kY + static_cast<int>(c.fields.size()) * kRow);
        ASSERT_EQ(fields.size(), c.fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i]->bound_double, c.fields[i]);
            EXPECT_EQ(fields[i]->x, kX + kW);
            EXPECT_EQ(fields[i]->y, kY + static_cast<int>(i) * kRow);
            EXPECT_STREQ(fields[i]->text, "%6.1f");
            const View_Item* label = Text(a, c.labels[i]);
            ASSERT_NE(label, nullptr) << c.labels[i];
            EXPECT_EQ(label->x, kX);
            EXPECT_EQ(label->y, fields[i]->y);
        }
    }
}

TEST_F(PlateSheet, SymbolSubscriptAndUnitColumns) {
    const int a = Page("");
    Build(a, 1, 0x70); // thickness, width, length
    struct Case {
        const char* symbol;
        int         row, subscript_dx;
    };
    for (const Case c : {Case{"t", 0, 6}, Case{"b", 1, 8}, Case{"l", 2, 4}}) {
        SCOPED_TRACE(c.symbol);
        const View_Item* s = Text(a, c.symbol);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->x, kX + kW - 30);
        EXPECT_EQ(s->y, kY + c.row * kRow);
        int n = 0;
        for (const View_Item* it : Items(a, VI_TEXT))
            if (std::string(it->text) == "p" && it->y == s->y + 2) {
                EXPECT_EQ(it->x, s->x + c.subscript_dx);
                EXPECT_EQ(it->font, 0x1002);
                ++n;
            }
        EXPECT_EQ(n, 1);
    }
    const auto units = Items(a, VI_TEXT);
    int        mm = 0;
    for (const View_Item* u : units)
        if (std::string(u->text) == "mm") {
            EXPECT_EQ(u->x, kX + kW + 65);
            EXPECT_EQ(u->colour, Screen_Colours().grey_160);
            ++mm;
        }
    EXPECT_EQ(mm, 3);
}

TEST_F(PlateSheet, CircularPlateTakesItsDiameterAsLength) {
    pl_.b = 200.0;
    pl_.l = 35.0;
    const int a = Page(Type_Into(kX + kW, kY, "250"));
    Build(a, 1, 0x130);
    EXPECT_NEAR(pl_.l, 200.0, 1e-12);
    const View_Item* sym = Text(a, "î");
    ASSERT_NE(sym, nullptr);
    EXPECT_EQ(static_cast<unsigned char>(sym->text[0]), 0x8C); // the diameter sign of the fonts
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_NEAR(pl_.b, 250.0, 1e-12);
    Build(a, 1, 0x130); // the page's next turn
    EXPECT_NEAR(pl_.l, 250.0, 1e-12);
}

TEST_F(PlateSheet, LabelModesMoveTheField) {
    struct Case {
        int         mode;
        const char* label; // null: none
        int         field_x;
    };
    const int a = Page("");
    for (const Case c :
         {Case{0, "Blechdicke", kX + 110}, Case{1, "Dicke", kX + 80}, Case{2, nullptr, kX + 30}}) {
        SCOPED_TRACE(c.mode);
        Plate_Sheet_Mode(c.mode);
        Build(a, 1, 0x40);
        EXPECT_EQ(Items(a, VI_NUMBER)[0]->x, c.field_x);
        EXPECT_EQ(Text(a, "t")->x, c.field_x - 30);
        if (c.label != nullptr) {
            EXPECT_NE(Text(a, c.label), nullptr);
        } else {
            EXPECT_EQ(Items(a, VI_TEXT).size(), 3u); // symbol, subscript, unit
        }
    }
    Plate_Sheet_Mode(1);
    Build(a, 1, 0x130);
    EXPECT_NE(Text(a, "Durchmesser"), nullptr); // the same in the short form
}

// A negative size or a text that is no number is refused (the editor stays
// open until Esc) and the size stays.
TEST_F(PlateSheet, TypedSizesLandInThePlateAndNegativesAreRefused) {
    struct Case {
        const char* typed;
        double      kept;
    };
    for (const Case c :
         {Case{"-5", 35.0}, Case{"12.5", 12.5}, Case{"0,05", 0.05}, Case{"dick", 35.0}}) {
        SCOPED_TRACE(c.typed);
        pl_.t = 35.0;
        const int a = Page(Type_Into(kX + kW, kY, c.typed));
        Build(a, 1, 0x40);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_NEAR(pl_.t, c.kept, 1e-12);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(PlateSheet, LockedSheetIsGreyAndTakesNoClick) {
    const Screen_Palette& pal = Screen_Colours();
    pl_.t = 35.0;
    const int a = Page(Type_Into(kX + kW, kY, "10"));
    Build(a, 0, 0x40, pal.blue);
    for (const View_Item* it : Items(a, VI_TEXT)) EXPECT_EQ(it->colour, pal.grey_192) << it->text;
    const View_Item* field = Items(a, VI_NUMBER)[0];
    EXPECT_EQ(field->colour, pal.grey_192);
    EXPECT_EQ(*field->enabled, 0);
    EXPECT_EQ(Sheet_Field_States().position, 1); // the rows' cell and the closing one
    EXPECT_EQ(Sheet_Field_States().cell[1], 0);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_NEAR(pl_.t, 35.0, 1e-12);
}

TEST_F(PlateSheet, EditableSheetTakesTheCallersColour) {
    const Screen_Palette& pal = Screen_Colours();
    const int             a = Page("");
    Build(a, 1, 0x40, pal.blue);
    EXPECT_EQ(Text(a, "Blechdicke")->colour, pal.blue);
    EXPECT_EQ(Items(a, VI_NUMBER)[0]->colour, pal.blue);
    EXPECT_EQ(*Items(a, VI_NUMBER)[0]->enabled, 1);
    EXPECT_EQ(Text(a, "mm")->colour, pal.grey_160);
}

TEST_F(PlateSheet, MaskZeroAddsNothing) {
    const int a = Page("");
    EXPECT_EQ(Build(a, 1, 0), kY);
    EXPECT_EQ(View_Area_Slot(a)->first, nullptr);
    EXPECT_EQ(Sheet_Field_States().position, -1);
}

TEST_F(PlateSheet, MaterialBitPlacesTheGradeSheetBelowTheRows) {
    const int a = Page("");
    // Without a grade sheet the material shows no rows.
    EXPECT_EQ(Build(a, 1, 67), kY + kRow);
    EXPECT_EQ(Text(a, "Stahlsorte"), nullptr);
    Set_Plate_Grade_Sheet(Recording_Grade_Sheet);
    EXPECT_EQ(Build(a, 1, 67), kY + 3 * kRow);
    EXPECT_EQ(g_grade.calls, 1);
    EXPECT_EQ(g_grade.m, &pl_.material);
    EXPECT_EQ(g_grade.x, kX);
    EXPECT_EQ(g_grade.y, kY + kRow);
    EXPECT_EQ(g_grade.row, kRow);
    EXPECT_EQ(g_grade.gap, 18);
    EXPECT_EQ(g_grade.editable, 1);
    EXPECT_EQ(g_grade.colour, Screen_Colours().black);
    EXPECT_EQ(g_grade.mask, 67);
    // Thickness only (one uniform steel grade): no grade sheet.
    EXPECT_EQ(Build(a, 1, 64), kY + kRow);
    EXPECT_EQ(g_grade.calls, 1);
}
