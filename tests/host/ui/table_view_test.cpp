// The table viewer: a table block read from an open file, and its sheet on
// a headless screen, closed by OK or Enter.

#include <gtest/gtest.h>

#include <cstdio>

#include "host/ui/table_view.h"
#include "scripted_screen.h"

namespace {

FILE* Table_File(const char* text) {
    FILE* f = tmpfile();
    fputs(text, f);
    rewind(f);
    return f;
}

TEST(TableView, ReadsTheRowsOfTheFirstTable) {
    FILE*      f = Table_File("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blech zu dünn\n Naht zu kurz\n"
                                   "#END_OF_TEXT\n");
    ZOZ_Table* t = readZOZTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows.size(), 2u);
    EXPECT_EQ(t->rows[0], "Blech zu dünn");
    EXPECT_EQ(t->rows[1], "Naht zu kurz");
    deleteZOZTable(t);
    fclose(f);
    FILE* none = Table_File("kein Text\n");
    EXPECT_EQ(readZOZTableFromFILE(none), nullptr);
    EXPECT_EQ(readZOZTableFromFILE(nullptr), nullptr);
    fclose(none);
}

TEST(TableView, ColoursRoundTrip) {
    ZOZ_Table_Colours c{};
    ASSERT_EQ(getZOZTableColours(&c), 1);
    const ZOZ_Table_Colours saved = c;
    c.background[1] = RED_CI;
    setZOZTableColours(&c);
    ZOZ_Table_Colours back{};
    getZOZTableColours(&back);
    EXPECT_EQ(back.background[1], RED_CI);
    setZOZTableColours(&saved);
    EXPECT_EQ(getZOZTableColours(nullptr), 0);
}

class TableSheet : public ScriptedScreen {};

TEST_F(TableSheet, ShowsTheRowsUntilClosed) {
    Open("wait 10\nshot table.png\nkey Enter\n");
    ZOZ_Table t;
    t.rows = {"Erste Meldung", "Zweite Meldung"};
    const ZOZ_Table_Sheet       sheet{512, 100, 100, 500, 400, 0, 0, {0, 0, 0, 0}};
    const std::vector<uint32_t> before = Snapshot();
    EXPECT_EQ(ZOZTablePropSheet(&t, "Fehlermeldungen", &sheet), 0);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_EQ(Snapshot(), before); // the screen beneath is back
    // Rows from y 137 on, 16 pixels each: text pixels in both.
    const std::vector<uint32_t> shot = Shot("table.png");
    EXPECT_GT(Count_In(shot, 0x000000, 112, 137, 400, 152), 0);
    EXPECT_GT(Count_In(shot, 0x000000, 112, 153, 400, 168), 0);
    EXPECT_EQ(Count_In(shot, 0x000000, 112, 172, 400, 300), 0);
    EXPECT_EQ(ZOZTablePropSheet(nullptr, "x", &sheet), -1);
}

} // namespace
