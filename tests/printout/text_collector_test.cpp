// The text collector: lines gathered in a slot and written as a framed list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/viewer/zoz_render.h"
#include "printout/headings.h"
#include "printout/text_collector.h"
#include "support/plot_lines.h"
#include "zoz_capture.h"

namespace {

class TextCollector : public ::testing::Test {
protected:
    void SetUp() override {
        ZOZ_Text_Column_Reset();
        ZOZ_Clear_Y_Slots();
    }
    void        TearDown() override { ZOZ_Text_Column_Reset(); }
    Zoz_Capture doc;
};

// The list between the table header and its end.
std::string List_Of(const std::string& zoz) {
    const std::string head = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
    const size_t      a = zoz.find(head);
    const size_t      b = zoz.find("#END_OF_TEXT\n", a);
    if (a == std::string::npos || b == std::string::npos) return "?";
    return zoz.substr(a + head.size(), b - a - head.size());
}

TEST_F(TextCollector, ThreeLinesReserveTheirFrameAndListAsWritten) {
    ZOZ_Text_Column_Init(4);
    ZOZ_Text_Column_Printf(4, "%s", "Erste Zeile");
    ZOZ_Text_Column_Printf(4, "%s", "+Fortsetzung");
    ZOZ_Text_Column_Printf(4, "Dritte %d%%", 3);
    ZOZ_Text_Column_Flush(doc.file(), 4, -1.0);
    const std::string zoz = doc.text();
    // (3 + 0.8) x 0.38 + 0.5 = 1.944 cm
    EXPECT_NE(zoz.find("#RESERVESPACE\n1.944\n"), std::string::npos) << zoz;
    EXPECT_EQ(List_Of(zoz), " Erste Zeile\n Fortsetzung\n Dritte 3%\n");
    // The frame is 0.18 cm per character of the widest line (12 characters).
    EXPECT_NE(zoz.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(zoz.find("2.16"), std::string::npos) << zoz;
    // Written once: the slot is closed afterwards.
    doc.clear();
    ZOZ_Text_Column_Flush(doc.file(), 4, -1.0);
    EXPECT_EQ(doc.text().find("#SHOWTABLE"), std::string::npos);
}

TEST_F(TextCollector, BlankFormatsAndMarkupCount) {
    ZOZ_Text_Column_Init(0);
    ZOZ_Text_Column_Printf(0, "   ");
    ZOZ_Text_Column_Printf(0, "%s", "╬bfett╬B");
    ZOZ_Text_Column_Flush(doc.file(), 0, -1.0);
    const std::string zoz = doc.text();
    // One line and one blank: (1 + 0.8) x 0.38 + 0.38 + 0.5 = 1.564 cm.
    EXPECT_NE(zoz.find("#RESERVESPACE\n1.564\n"), std::string::npos) << zoz;
    EXPECT_EQ(List_Of(zoz), " \n ╬bfett╬B\n");
}

TEST_F(TextCollector, TheHundredFirstLineIsDropped) {
    ZOZ_Text_Column_Init(10);
    for (int i = 1; i <= 101; ++i) ZOZ_Text_Column_Printf(10, "Zeile %d", i);
    ZOZ_Text_Column_Flush(doc.file(), 10, 5.0);
    const std::string list = List_Of(doc.text());
    EXPECT_NE(list.find(" Zeile 100\n"), std::string::npos);
    EXPECT_EQ(list.find("Zeile 101"), std::string::npos);
}

TEST_F(TextCollector, ClosedSlotsAndBadSlotsTakeNothing) {
    ZOZ_Text_Column_Printf(3, "nie geoeffnet");
    ZOZ_Text_Column_Init(11);
    ZOZ_Text_Column_Printf(11, "ausserhalb");
    ZOZ_Text_Column_Init(-1);
    ZOZ_Text_Column_Flush(doc.file(), 3, -1.0);
    ZOZ_Text_Column_Flush(doc.file(), 11, -1.0);
    EXPECT_EQ(doc.text(), "");
    // Without a document nothing is written and the slot stays open.
    ZOZ_Text_Column_Init(2);
    ZOZ_Text_Column_Printf(2, "spaeter");
    ZOZ_Text_Column_Flush(nullptr, 2, -1.0);
    ZOZ_Text_Column_Flush(doc.file(), 2, -1.0);
    EXPECT_EQ(List_Of(doc.text()), " spaeter\n");
}

TEST_F(TextCollector, TheViewerRendersTheFramedList) {
    ZOZ_Text_Column_Init(4);
    ZOZ_Text_Column_Printf(4, "%s", "╬bHINWEIS: Rohdichte darf den Wert 2400 nicht überschreiten.");
    ZOZ_Text_Column_Printf(4, "%s", "╬bzweite Zeile");
    ZOZ_Text_Column_Flush(doc.file(), 4, -1.0);
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    ASSERT_EQ(Zoz_Render_PNG_Bytes(doc.text(), 50, pngs, report), 0)
        << report.error.line << ": " << report.error.text;
    EXPECT_TRUE(report.warnings.empty())
        << report.warnings[0].line << ": " << report.warnings[0].text;
    EXPECT_EQ(pngs.size(), 1u);
}

TEST_F(TextCollector, BulletListWritesRaisedBulletsAndContinuations) {
    ZOZ_Text_Column_Init(1);
    ZOZ_Text_Column_Printf(1, "%s", "Erste Zeile");
    ZOZ_Text_Column_Printf(1, "%s", "+Fortsetzung");
    ZOZ_Text_Column_Printf(1, "%s", "");
    EXPECT_EQ(ZOZ_Text_Column_Count(1), 3);
    ZOZ_Text_Column_Write(1, kText_List_Bullets, doc.file());
    EXPECT_EQ(doc.text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬/o╬r Erste Zeile\n   Fortsetzung\n "
                          "\n#END_OF_TEXT\n");
    EXPECT_FALSE(ZOZ_Text_Column_Is_Open(1));
}

// Each list type on the same three lines: text, continuation, blank.
struct ListCase {
    int         type;
    const char* body;
};
const ListCase kLists[] = {
    {kText_List_Plain, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n b\n \n#END_OF_TEXT\n"},
    {kText_List_Numbered, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  0 a\n    b\n \n#END_OF_TEXT\n"},
    {kText_List_Warnings, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n >>> a !\n     b !\n \n#END_OF_TEXT\n"},
};
TEST_F(TextCollector, ListTypesFormTheirLines) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.type);
        doc.clear();
        ZOZ_Text_Column_Init(5);
        ZOZ_Text_Column_Printf(5, "a");
        ZOZ_Text_Column_Printf(5, "+b");
        ZOZ_Text_Column_Printf(5, " ");
        ZOZ_Text_Column_Write(5, c.type, doc.file());
        EXPECT_EQ(doc.text(), c.body);
    }
    // Notes: the text as a note paragraph, the continuation left out.
    doc.clear();
    ZOZ_Text_Column_Init(5);
    ZOZ_Text_Column_Printf(5, "Hinweis");
    ZOZ_Text_Column_Printf(5, "+weg");
    ZOZ_Text_Column_Write(5, kText_List_Notes, doc.file());
    const std::string notes = doc.text();
    EXPECT_NE(notes.find("Hinweis"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("weg"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("#SHOWTABLE"), std::string::npos) << notes;
}

TEST_F(TextCollector, LinesReadBackWithinTheCollectedOnes) {
    ZOZ_Text_Column_Init(7);
    ZOZ_Text_Column_Printf(7, "eins");
    ZOZ_Text_Column_Printf(7, "zwei");
    EXPECT_STREQ(ZOZ_Text_Column_Line(7, 1), "zwei");
    for (int index : {-1, 2, 100, 5000}) EXPECT_STREQ(ZOZ_Text_Column_Line(7, index), "?????");
    for (int slot : {-1, 11, 3}) EXPECT_STREQ(ZOZ_Text_Column_Line(slot, 0), "?????");
    EXPECT_EQ(ZOZ_Text_Column_Count(11), 0);
    ZOZ_Text_Column_Drop(7, -5);
    EXPECT_EQ(ZOZ_Text_Column_Count(7), 2);
    ZOZ_Text_Column_Drop(7, 1);
    EXPECT_EQ(ZOZ_Text_Column_Count(7), 1);
    ZOZ_Text_Column_Drop(7, 10);
    EXPECT_EQ(ZOZ_Text_Column_Count(7), 0);
}

TEST_F(TextCollector, TabColumnsWriteRowsAndReturnToAList) {
    ZOZ_Text_Column_Init_2(6, 0.0, 4.0);
    ZOZ_Text_Column_Printf(6, "f_y");
    ZOZ_Text_Column_Printf(6, "235 N/mm²");
    ZOZ_Text_Column_Printf(6, " ");
    ZOZ_Text_Column_Printf(6, "f_u");
    ZOZ_Text_Column_Printf(6, "360 N/mm²");
    ZOZ_Text_Column_Flush(doc.file(), 6, 8.0);
    const std::string zoz = doc.text();
    // (4 x 0.5 + 0.8) x 0.38 + 0.19 + 0.5 = 1.754 cm
    EXPECT_NE(zoz.find("#RESERVESPACE\n1.754\n"), std::string::npos) << zoz;
    EXPECT_NE(zoz.find("f_y"), std::string::npos);
    EXPECT_NE(zoz.find("360 N/mm"), std::string::npos);
    EXPECT_EQ(zoz.find("#SHOWTABLE"), std::string::npos) << zoz;
    // The slot is a list again.
    doc.clear();
    ZOZ_Text_Column_Init(6);
    ZOZ_Text_Column_Printf(6, "x");
    ZOZ_Text_Column_Write(6, kText_List_Plain, doc.file());
    EXPECT_EQ(List_Of(doc.text()), " x\n");
}

TEST_F(TextCollector, NotesBoxUsesTheSmallLineHeight) {
    ZOZ_Text_Column_Init(0);
    ZOZ_Text_Column_Printf(0, "a");
    ZOZ_Text_Column_Printf(0, "b");
    ZOZ_Text_Column_Flush_Notes(doc.file(), 0, 3.0);
    // (2 + 0.8) x 0.286 + 0.5 = 1.3008 cm
    EXPECT_NE(doc.text().find("#RESERVESPACE\n1.3008\n"), std::string::npos) << doc.text();
}

TEST_F(TextCollector, FramedBoxOfThreeLines) {
    ZOZ_Text_Column_Init(2);
    for (const char* line : {"eins", "zwei", "drei"}) ZOZ_Text_Column_Printf(2, "%s", line);
    ZOZ_Text_Column_Box(doc.file(), 2, 0, 5.0);
    const std::string zoz = doc.text();
    EXPECT_EQ(zoz.rfind("\n#RESERVESPACE\n1.944\n", 0), 0u) << zoz;
    // The box 0 .. 5 by 0 .. (3 + 0.8) x 0.38 = 1.444 and its four outline lines.
    EXPECT_NE(zoz.find("0.000000 5.000000 0.000000 1.444000\n"), std::string::npos) << zoz;
    EXPECT_EQ(Count_Of(zoz, "\n 1  "), 4) << zoz;
}

// Each with all ten position slots taken: the frame is still drawn.
TEST_F(TextCollector, AFullPositionStackStillDrawsTheFrame) {
    for (int i = 0; i < 10; ++i) ZOZ_Push_Y_Position(doc.file());
    doc.clear();
    ZOZ_Text_Column_Init(2);
    ZOZ_Text_Column_Printf(2, "x");
    ZOZ_Text_Column_Flush(doc.file(), 2, 2.0);
    const std::string zoz = doc.text();
    EXPECT_NE(zoz.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(zoz.find("#RESTOREYPOS"), std::string::npos);
    EXPECT_EQ(List_Of(zoz), " x\n");
}

struct FrameCase {
    const char* what;
    void (*write)(FILE*);
    const char* text;
};
const FrameCase kFrames[] = {
    {"line", [](FILE* f) { ZOZ_Frame_Line(f, -1, 0.5, 2, 0.25); },
     " ╬{╬L 0 0.000000 0.500000 1.000000 0.250000 } "},
    {"level", [](FILE* f) { ZOZ_Frame_Line_Level(f, 1.5); }, " ╬{╬L 0 -1 -1 1.000000 1.000000 }"},
    {"double", [](FILE* f) { ZOZ_Frame_Double_Line(f, 0.5); },
     " ╬{╬L 0 -1 -1 0.400000 0.400000 }  ╬{╬L 0 -1 -1 0.600000 0.600000 } "},
    {"region colour 70", [](FILE* f) { ZOZ_Frame_Region(f, 0, 70, 0, 1, 0.8, 0.2); },
     " ╬{╬R 0 0.000000 1.000000 0.200000 0.800000 } "},
    {"region framed 5", [](FILE* f) { ZOZ_Frame_Region(f, 1, 5, 0.1, 0.9, 0, 1); },
     " ╬{╬R 3845 0.100000 0.900000 0.000000 1.000000 } "},
    {"region negative colour", [](FILE* f) { ZOZ_Frame_Region_Default(f, 0, -3); },
     " ╬{╬R 0 -1 -1 -1 -1} "},
    {"whole line framed", [](FILE* f) { ZOZ_Frame_Region_Default(f, 1, 70); },
     " ╬{╬R 3840 -1 -1 -1 -1} "},
};
TEST_F(TextCollector, FrameMarkupsKeepTheirFractionsWithinTheLine) {
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.what);
        doc.clear();
        c.write(doc.file());
        EXPECT_EQ(doc.text(), c.text);
    }
    ZOZ_Frame_Line(nullptr, 0, 1, 0, 1); // no file: nothing, no crash
}

} // namespace
