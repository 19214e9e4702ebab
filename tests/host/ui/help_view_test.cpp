// The help viewer and the program's help file.

#include "host/ui/help_view.h"

#include "host/ui/scripted_screen.h"

#include <sys/stat.h>

#include <set>
#include <string>

namespace {

const std::string kHelp_Dir = EC3_SOURCE_DIR "/data/help";
const std::string kHelp_File = kHelp_Dir + "/WLDH_733.HLP";

const char* const kTopics[] = {"wn412_register1", "wn412_register4", "wn412_register5",
                               "wn418_ausdruck", "USER_COMMENT"};

using HelpView = ScriptedScreen;

Help_Topic Topic_Of(const std::vector<std::string>& lines) {
    return Help_Topic{"t", "Titel", lines};
}

} // namespace

TEST(HelpFile, HoldsTheTopicsTheProgramAsksFor) {
    std::vector<Help_Topic> topics;
    std::string             why;
    ASSERT_EQ(Read_Help_File(kHelp_File.c_str(), topics, &why), 0) << why;
    std::set<std::string> names;
    for (const Help_Topic& t : topics) {
        names.insert(t.name);
        EXPECT_NE(t.title, t.name) << t.name << " has a title of its own";
        int words = 0;
        for (const std::string& l : t.lines) words += l.empty() ? 0 : 1;
        EXPECT_GE(words, 5) << t.name << " has a real text";
    }
    for (const char* name : kTopics) EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(names.count("NAD_SELECTION_SHEET"), 1u);
}

TEST(HelpFile, IsCodePage850) {
    const std::string bytes = Read_File(kHelp_File);
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.find("Schwei\xE1n\x84hte"), std::string::npos); // "Schweißnähte" in CP850
    EXPECT_EQ(bytes.find("\xC3\xA4"), std::string::npos);           // no UTF-8 "ä"
    EXPECT_EQ(bytes.find("\xC3\x9F"), std::string::npos);           // no UTF-8 "ß"
}

TEST(HelpFile, ReaderRules) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "h.hlp", "Kopf der Datei\r\n"
                                          "@topic Eins\r\n"
                                          "@title Erstes Thema\r\n"
                                          "@rem nicht gezeigt\r\n"
                                          "Text\r\n"
                                          "@@topic ist Text\r\n"
                                          "\r\n"
                                          "@topic zwei\n"
                                          "@title\n"
                                          "x\n"));
    std::vector<Help_Topic> topics;
    ASSERT_EQ(Read_Help_File((dir / "h.hlp").c_str(), topics, nullptr), 0);
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].name, "Eins");
    EXPECT_EQ(topics[0].title, "Erstes Thema");
    EXPECT_EQ(topics[0].lines, (std::vector<std::string>{"Text", "@topic ist Text"}));
    EXPECT_EQ(topics[1].title, "");
    ASSERT_TRUE(Write_File(dir / "bad.hlp", "@topic a\nText\n@topic\nmehr\n"));
    std::string why;
    EXPECT_EQ(Read_Help_File((dir / "bad.hlp").c_str(), topics, &why), -1);
    EXPECT_EQ(why, "line 3: a topic without a name");
    EXPECT_EQ(Read_Help_File((dir / "missing.hlp").c_str(), topics, &why), -1);
}

TEST(HelpFile, LayoutOfParagraphsItemsAndFixedLines) {
    const Help_Topic t = Topic_Of({"Ein Absatz", "  über zwei Zeilen. ", "", "- Punkt eins",
                                   "  fest   gesetzt", "@head Teil 2", "Rest", "", ""});
    const std::vector<Help_Line> l = Layout_Help_Topic(t, 2000);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0].text, "Titel");
    EXPECT_TRUE(l[0].bold);
    EXPECT_EQ(l[1].text, "");
    // A line that begins with two blanks is kept as it stands.
    EXPECT_EQ(l[2].text, "Ein Absatz");
    EXPECT_EQ(l[3].text, "über zwei Zeilen. ");
    EXPECT_EQ(l[3].indent, 14);
    EXPECT_EQ(l[4].text, "");
    EXPECT_EQ(l[5].text, "- Punkt eins");
    EXPECT_EQ(l[6].text, "fest   gesetzt");
    EXPECT_EQ(l[6].indent, 14);
    EXPECT_EQ(l[7].text, "Teil 2"); // a heading on its own line
    EXPECT_TRUE(l[7].bold);
    EXPECT_EQ(l[8].text, "Rest");
}

TEST(HelpFile, LongParagraphsWrapAtBlanks) {
    const Help_Topic t = Topic_Of({"aaa bbb ccc ddd eee", "- fff ggg hhh"});
    // About the width of "aaa bbb" in the sheet font.
    const std::vector<Help_Line> l = Layout_Help_Topic(t, 60);
    std::vector<std::string>     texts;
    for (size_t i = 2; i < l.size(); ++i) texts.push_back(l[i].text);
    ASSERT_GE(texts.size(), 4u);
    for (const std::string& s : texts) EXPECT_NE(s.front(), ' ') << s;
    std::string joined;
    for (const std::string& s : texts) joined += (joined.empty() ? "" : " ") + s;
    EXPECT_EQ(joined, "aaa bbb ccc ddd eee - fff ggg hhh");
    EXPECT_EQ(l.back().indent, 14); // the item's continuation hangs
}

TEST_F(HelpView, OpensEachTopicOfTheProgram) {
    std::string script;
    for (int i = 0; i < 5; ++i) script += "shot help" + std::to_string(i) + ".png\nkey Esc\n";
    Open(script);
    Init_Helpview(kHelp_Dir.c_str(), "wldh_733.hlp"); // the name's case does not matter
    const std::vector<uint32_t> before = Snapshot();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kTopics[i]);
        EXPECT_EQ(Helpview(kTopics[i]), 0);
        EXPECT_STREQ(Helpview_Last_Topic(), kTopics[i]);
        EXPECT_EQ(Snapshot(), before);
        const std::vector<uint32_t> px = Shot("help" + std::to_string(i) + ".png");
        // The sheet (640 x 520, centred) with its title bar and a page of text.
        EXPECT_GT(Count_In(px, 0x005493, 100, 44, 600, 60), 5000);
        EXPECT_LT(Count_In(px, 0xFFFFFF, 92, 76, 690, 470), 599 * 395 - 3000);
    }
    EXPECT_STREQ(Helpview_File(), (kHelp_Dir + "/WLDH_733.HLP").c_str());
}

TEST_F(HelpView, ScrollsWithTheKeys) {
    Open("shot top.png\nkey PgDn\nkey PgDn\nshot down.png\nkey Enter\n");
    Init_Helpview(kHelp_Dir.c_str(), "WLDH_733.HLP");
    EXPECT_EQ(Helpview("wn412_register1"), 0);
    EXPECT_NE(Shot("top.png"), Shot("down.png"));
}

TEST_F(HelpView, UnknownTopicOrFileShowsANotice) {
    Open("key Esc\nkey Esc\n");
    Init_Helpview(kHelp_Dir.c_str(), "WLDH_733.HLP");
    EXPECT_EQ(Helpview("BELASTUNG"), 1);
    EXPECT_STREQ(Helpview_Last_Topic(), "");
    Init_Helpview(dir_.path().c_str(), "WLDH_733.HLP");
    Env_Override no_data("DATA", nullptr);
    EXPECT_EQ(Helpview("wn412_register1"), -1);
}

TEST(HelpViewWithoutScreen, NamesTheTopicOnStandardError) {
    Init_Helpview(kHelp_Dir.c_str(), "WLDH_733.HLP");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("wn412_register1"), 0);
    EXPECT_EQ(Helpview("MAT027"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              reinterpret_cast<const char*>(
                  u8"help: topic \"wn412_register1\": Eingabe: System und Schweißnähte\n"
                  u8"help: topic \"MAT027\": unknown\n"));
}

TEST(HelpViewWithoutScreen, FileFromTheInstallationsDataFolder) {
    Scratch_Dir private_folder, data;
    ASSERT_EQ(mkdir((data / "help").c_str(), 0700), 0);
    ASSERT_TRUE(Write_File(data / "help/WLDH_733.HLP", "@topic X\n@title Y\nText\n"));
    Env_Override env("DATA", data.path().c_str());
    Init_Helpview(private_folder.path().c_str(), "WLDH_733.HLP");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("x"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "help: topic \"x\": Y\n");
    EXPECT_EQ(std::string(Helpview_File()), data / "help/WLDH_733.HLP");
    // The private folder comes first.
    ASSERT_TRUE(Write_File(private_folder / "wldh_733.HLP", "@topic X\n@title Z\nText\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("X"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "help: topic \"X\": Z\n");
}

TEST_F(HelpView, HelpButtonOpensTheHelpAndTheSheetGoesOn) {
    // The help button at (10, 40) from the sheet's top left: (110, 140).
    Open("click 120 150\nkey Esc\nkey Esc\n");
    Init_Helpview(kHelp_Dir.c_str(), "WLDH_733.HLP");
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Ausdrucksteuerung", 4, 1);
    Add_Help_to_PS(10, 40, "wn418_ausdruck");
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_STREQ(Helpview_Last_Topic(), "wn418_ausdruck");
}
