// The user's settings: the settings file of the private data folder and
// nothing else.

#include "host/services/user_settings.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct UserSettings : ::testing::Test {
    Scratch_Dir  folder;
    Env_Override datapath{"EC3_PRIVAT_DATAPATH", folder.path().c_str()};
    void         Settings(const std::string& text) {
                ASSERT_TRUE(Write_File(folder / "settings.ini", text));
    }
};

} // namespace

TEST_F(UserSettings, ValuesByNameAsTheSheetsReadThem) {
    Settings("# short keys of the sheets\r\n"
             "UseSheetBreakShortKey=1\r\n"
             "  useSheetOkShortKey =  0  \n"
             "; not a setting\n"
             "UseSheetHelpShortKey\n"
             "UseSheetJumpShortKey=12345678901234567890\n"
             "Kommentar=Größe 1\n"
             "UseSheetBreakShortKey=7\n");
    struct Case {
        const char* name;
        int         found;
        const char* value;
    };
    const Case cases[] = {
        {"UseSheetBreakShortKey", 1, "1"}, // the first of two entries counts
        {"UseSheetOkShortKey", 1, "0"},    // names without regard to case, blanks trimmed
        {"UseSheetHelpShortKey", 0, ""},   // a line without '=' sets nothing
        {"UseSheetJumpShortKey", 1, "12345678901234567890"}, // 20 characters fit 21 bytes
        {"Kommentar", 1, "Größe 1"},                         // bytes as written
        {"Fehlt", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[21] = "xyz";
        EXPECT_EQ(KWSGetUserString(c.name, buffer, 21), c.found);
        EXPECT_STREQ(buffer, c.value);
    }
}

TEST_F(UserSettings, ValueTooLongIsNotCut) {
    Settings("UseSheetOkShortKey=123456789012345678901\n");
    char buffer[21] = "xyz";
    EXPECT_EQ(KWSGetUserString("UseSheetOkShortKey", buffer, 21), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(UserSettings, NoFileNoFolderNoSettings) {
    char buffer[21] = "xyz";
    EXPECT_EQ(KWSGetUserString("UseSheetOkShortKey", buffer, 21), 0);
    EXPECT_STREQ(buffer, "");
    Settings("UseSheetOkShortKey=1\n");
    {
        Env_Override no_folder("EC3_PRIVAT_DATAPATH", nullptr);
        EXPECT_EQ(KWSGetUserString("UseSheetOkShortKey", buffer, 21), 0);
    }
    EXPECT_EQ(KWSGetUserString("UseSheetOkShortKey", buffer, 21), 1);
    EXPECT_EQ(KWSGetUserString(nullptr, buffer, 21), 0);
    EXPECT_EQ(KWSGetUserString("UseSheetOkShortKey", nullptr, 21), 0);
    EXPECT_EQ(KWSGetUserString("UseSheetOkShortKey", buffer, 0), 0);
}
