// Rolled-profile names of the steel-connection library: building and parsing
// names, the built-in table, the profile manager's choice and the names of
// the profile table file.

#include "meshtools/steel_profile_names.h"

#include "host/ui/spawn.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_table.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

struct Parse_Case {
    const char* name;
    int         family, index;
    const char* suffix; // null: no family
};
const Parse_Case kParse[] = {
    {"HE300AA ", 6, 10, "AA"},   {"IPE80", 3, 0, "E"},    {"L150x75x9", 10, 0, ""},
    {"L90x9", 9, 0, ""},         {"IPE85", 3, 18, "E"},   {"HEA300", 1, 10, "A"},
    {"he300a", 1, 10, "A"},      {"l90X9", 9, 0, ""},     {"HEB 300", 7, 10, "B"},
    {" HE1000M", 8, 23, "M"},    {"IPEA140", 2, 0, "EA"}, {"IPEO600", 4, 12, "EO"},
    {"IPEV550", 5, 3, "EV"},     {"L100x12", 9, 2, ""},   {"L200x100x10", 10, 4, ""},
    {"HE300C", -1, -1, nullptr}, {"X", -1, -1, nullptr},  {"HD300A", -1, -1, nullptr},
    {"IPN300", -1, -1, nullptr}, {"L", -1, -1, nullptr},  {"", -1, -1, nullptr},
};

TEST(SteelProfileNames, Parse) {
    for (const auto& c : kParse) {
        SCOPED_TRACE(c.name);
        int         index = 99, family = 99;
        const char* suffix = Steel_Tools_Parse_Profile_Name(&index, &family, c.name);
        EXPECT_EQ(family, c.family);
        EXPECT_EQ(index, c.index);
        if (c.suffix)
            EXPECT_STREQ(suffix, c.suffix);
        else
            EXPECT_EQ(suffix, nullptr);
    }
}

TEST(SteelProfileNames, BuildAndParseBack) {
    char name[kSteel_Tools_Name_Size] = "keep";
    ASSERT_EQ(Steel_Tools_Profile_Name(23, 1, name), 0);
    EXPECT_STREQ(name, "HE1000A");
    ASSERT_EQ(Steel_Tools_Profile_Name(0, 10, name), 0);
    EXPECT_STREQ(name, "L150x75x9");
    strcpy(name, "keep");
    EXPECT_EQ(Steel_Tools_Profile_Name(0, 11, name), 1);
    EXPECT_STREQ(name, "keep");
    EXPECT_EQ(Steel_Tools_Profile_Name(24, 1, name), 1);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Steel_Tools_Profile_Name(-1, 2, name), 1);
    int total = 0;
    for (int family = 1; family <= kSteel_Tools_Families; ++family)
        for (int i = 0; i < Steel_Tools_Family_Size_Count(family); ++i, ++total) {
            ASSERT_EQ(Steel_Tools_Profile_Name(i, family, name), 0);
            SCOPED_TRACE(name);
            int index = -1, parsed = -1;
            EXPECT_NE(Steel_Tools_Parse_Profile_Name(&index, &parsed, name), nullptr);
            EXPECT_EQ(parsed, family);
            EXPECT_EQ(index, i);
        }
    EXPECT_EQ(total, 4 * 24 + 15 + 18 + 13 + 5 + 4 + 4);
}

TEST(SteelProfileNames, BuiltInTable) {
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(0), "HE100A");
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(23), "HE1000A");
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(24), "HE100AA");
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(96), "IPE80");
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(114), "IPEA120");
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(115), "IPEA140");
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(130), "IPEO180");
    EXPECT_STREQ(Steel_Tools_Profile_Row_Name(146), "IPEV550");
    EXPECT_EQ(Steel_Tools_Profile_Row_Name(147), nullptr);

    struct Case {
        const char* name;
        int         column, type;
        double      first, second;
    };
    const Case kCases[] = {
        {"HE200A", 2, 0, 5.0, 2.5},   {"HE2", 1, 1, 4.0, 2.5},    {"HE120A", 1, 2, 3.5, 2.0},
        {"HE300A", 2, 3, 5.5, 2.5},   {"IPE300", 5, 0, 7.0, 4.5}, {"HE200A  ", 4, 0, 6.0, 3.0},
        {"HE100B", 0, 0, -0.1, -0.1}, {"HE200A", 2, 7, 5.0, 99},  {"X", 2, 0, -1, 99},
        {"HE200A", 9, 0, -1, 99},     {"", 0, 0, -1, 99},         {"HE1000AA ", 0, 0, -1, 99},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.name << "\" " << c.column << " " << c.type);
        double first = 99, second = 99;
        Steel_Tools_Profile_Value(c.name, c.column, c.type, &first, &second);
        EXPECT_NEAR(first, c.first, 1e-12);
        EXPECT_NEAR(second, c.second, 1e-12);
    }
}

// The names that the installation's profile table holds are spelled there as
// this library builds them.
TEST(SteelProfileNames, SpelledAsTheProfileTableSource) {
    std::ifstream                      csv(EC3_SOURCE_DIR "/data/profiles/profiles.csv");
    std::map<std::string, std::string> by_capitals;
    std::string                        line;
    ASSERT_TRUE(std::getline(csv, line)); // header
    while (std::getline(csv, line)) {
        const std::string name = line.substr(0, line.find(','));
        std::string       key;
        for (char c : name)
            if (c != ' ') key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        by_capitals[key] = name;
    }
    ASSERT_GT(by_capitals.size(), 1000u);
    auto check = [&](const std::string& built, int& found) {
        std::string key;
        for (char c : built) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto it = by_capitals.find(key);
        if (it == by_capitals.end()) return;
        ++found;
        EXPECT_EQ(it->second, built);
    };
    int  found = 0;
    char name[kSteel_Tools_Name_Size];
    for (int family = 1; family <= 8; ++family)
        for (int i = 0; i < Steel_Tools_Family_Size_Count(family); ++i) {
            Steel_Tools_Profile_Name(i, family, name);
            check(name, found);
        }
    for (int row = 0; row < kSteel_Tools_Profile_Rows; ++row)
        check(Steel_Tools_Profile_Row_Name(row), found);
    EXPECT_GT(found, 200);
}

std::string Table_Bytes(const std::vector<std::string>& names) {
    std::string bytes;
    for (const std::string& n : names) {
        Profil_Table_Record r;
        snprintf(r.name, sizeof r.name, "%s", n.c_str());
        memcpy(r.tag, "001D", 5);
        unsigned char out[kProfil_Record_Size];
        EXPECT_TRUE(Encode_Profil_Record(r, out));
        bytes.append(reinterpret_cast<const char*>(out), sizeof out);
    }
    return bytes;
}

TEST(SteelProfileNames, NamesOfTheProfileTableFile) {
    Scratch_Dir dir;
    // Three records and a cut fourth.
    ASSERT_TRUE(Write_File(dir / "PROFIL",
                           Table_Bytes({"HE200A", "IPE300", "L100X10"}) + std::string(50, 'Z')));
    FILE* f = fopen((dir / "PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    const char* kNames[] = {"HE200A", "IPE300", "L100X10"};
    char        buffer[kSteel_Tools_Name_Size];
    for (int number : {3, 1, 2}) {
        ASSERT_EQ(Steel_Tools_Read_Profile_Name(f, number, buffer), 0);
        EXPECT_STREQ(buffer, kNames[number - 1]);
    }
    for (int number : {0, 4, -1}) {
        strcpy(buffer, "keep");
        EXPECT_EQ(Steel_Tools_Read_Profile_Name(f, number, buffer), 1);
        EXPECT_STREQ(buffer, "");
    }
    fclose(f);
    strcpy(buffer, "keep");
    EXPECT_EQ(Steel_Tools_Read_Profile_Name(nullptr, 1, buffer), 1);
    EXPECT_STREQ(buffer, "");
}

struct SteelProfilePick : ::testing::Test {
    Scratch_Dir  temp, data;
    Env_Override temp_env{"TEMP", temp.path().c_str()};
    Env_Override data_env{"DATA", data.path().c_str()};
    Env_Override exec_env{"EXEC", EC3_FIXTURES_DIR "/exec"};
    Env_Override answer{"EC3_STANDIN_ANSWER", nullptr};
    void         SetUp() override { Reset_Profile_Manager_State(); }
    void         TearDown() override {
        KWS_Reset_Spawn_State();
        Reset_Profile_Manager_State();
    }
};

TEST_F(SteelProfilePick, ChosenNamePaddedToSixteen) {
    char dest[kSteel_Tools_Name_Size + 1] = "keep";
    EXPECT_EQ(Steel_Tools_Pick_Profile_Name(dest), 1); // nothing chosen
    setenv("EC3_STANDIN_ANSWER", "IPE300", 1);
    ASSERT_EQ(Steel_Tools_Pick_Profile_Name(dest), 0);
    EXPECT_STREQ(dest, "IPE300          ");
}

} // namespace
