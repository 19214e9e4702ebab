// The event script of the headless screen: its lines and its errors.

#include "host/gfx/events_script.h"

#include <gtest/gtest.h>

#include "support/fifo.h"
#include "support/scratch.h"

TEST(EventScript, EveryCommandBecomesItsItems) {
    const char*              text = "# a comment\r\n"
                                    "move 10 20   # a trailing comment\r\n"
                                    "click 30 40\n"
                                    "down\n"
                                    "up right\n"
                                    "wheel -3\n"
                                    "key 13\n"
                                    "key F1\n"
                                    "key ctrl+home\n"
                                    "key Ctrl+C\n"
                                    "tick 2\n"
                                    "wait 250\n"
                                    "shot out/a.png\n"
                                    "shot /tmp/b.png\n"
                                    "close\n"
                                    "\n";
    std::vector<Script_Item> items;
    std::string              why;
    ASSERT_EQ(Parse_Event_Script(text, "/work/run", items, &why), 0) << why;
    using K = Script_Item;
    const K::Kind kinds[] = {K::Move,  K::Move, K::Down, K::Up,   K::Down, K::Up,
                             K::Wheel, K::Key,  K::Key,  K::Key,  K::Key,  K::Tick,
                             K::Tick,  K::Wait, K::Shot, K::Shot, K::Close};
    ASSERT_EQ(items.size(), sizeof kinds / sizeof kinds[0]);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].kind, kinds[i]) << i;
    EXPECT_EQ(items[0].x, 10);
    EXPECT_EQ(items[0].y, 20);
    EXPECT_EQ(items[1].x, 30);
    EXPECT_EQ(items[2].button, 1);
    EXPECT_EQ(items[5].button, 2);
    EXPECT_EQ(items[6].amount, -3);
    EXPECT_EQ(items[7].key, 13);
    EXPECT_EQ(items[8].key, 315); // F1 = 256 + 59
    EXPECT_EQ(items[9].key, 375); // Ctrl+Home = 256 + 119
    EXPECT_EQ(items[10].key, 3);  // Ctrl+C
    EXPECT_EQ(items[13].ms, 250);
    EXPECT_EQ(items[14].path, "/work/run/out/a.png");
    EXPECT_EQ(items[15].path, "/tmp/b.png");
    EXPECT_EQ(items[1].line, 3);
}

TEST(EventScript, TextIsTypedAsCodePage850Bytes) {
    std::vector<Script_Item> items;
    // Script files are UTF-8.
    const char* script = reinterpret_cast<const char*>(u8"text  Größe # 1\n");
    ASSERT_EQ(Parse_Event_Script(script, "", items, nullptr), 0);
    // The rest of the line after one blank, comment sign included.
    const std::string typed = std::string(" Größe # 1");
    ASSERT_EQ(items.size(), typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(items[i].kind, Script_Item::Key);
        EXPECT_EQ(items[i].key, static_cast<unsigned char>(typed[i]));
    }
}

TEST(EventScript, KeyNamesAndCodes) {
    struct Case {
        const char* word;
        int         code;
    };
    const Case cases[] = {{"Enter", 13},     {"esc", 27},   {"Backspace", 8}, {"Home", 327},
                          {"Up", 328},       {"PgUp", 329}, {"Left", 331},    {"Right", 333},
                          {"End", 335},      {"Down", 336}, {"PgDn", 337},    {"Del", 339},
                          {"Ctrl+End", 373}, {"Ctrl+A", 1}, {"Ctrl+V", 22},   {"Ctrl+X", 24},
                          {"65", 65},        {"0", -1},     {"512", -1},      {"Jump", -1}};
    for (const Case& c : cases) EXPECT_EQ(Script_Key_Code(c.word), c.code) << c.word;
}

TEST(EventScript, BadLinesAreRefusedWithTheirNumber) {
    const char* bad[] = {"move 1\n",  "jump\n", "down middle\n", "wheel x\n",   "key Hyper\n",
                         "wait -5\n", "shot\n", "tick 0\n",      "close now\n", "click 1 2 3\n"};
    for (const char* text : bad) {
        std::vector<Script_Item> items;
        std::string              why;
        std::string              script = std::string("move 0 0\n") + text;
        EXPECT_EQ(Parse_Event_Script(script, "", items, &why), -1) << text;
        EXPECT_EQ(why.rfind("line 2:", 0), 0u) << why;
    }
}

TEST(EventScript, AFifoIsRefusedWithoutBlocking) {
    Scratch_Dir dir;
    ASSERT_TRUE(Make_Fifo(dir / "session.txt"));
    std::vector<Script_Item> items;
    std::string              error;
    int                      result = 0;
    EXPECT_TRUE(Returns_Without_Blocking(
        [&] { result = Read_Event_Script((dir / "session.txt").c_str(), items, &error); },
        {dir / "session.txt"}));
    EXPECT_EQ(result, -1);
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}
