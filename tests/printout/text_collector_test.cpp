// The text collector: lines gathered in a slot and written as a framed list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/viewer/zoz_render.h"
#include "printout/headings.h"
#include "printout/text_collector.h"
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

} // namespace
