// Profile-table search by a typed name in its usual spellings, and shear
// areas by type number.

#include "profiles/profile_search.h"

#include "profiles/profile_table.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

const std::string kExec = EC3_FIXTURES_DIR "/exec";

// One raw PROFIL record: the name bytes as given (padded with blanks), T0 =
// marker, T26 = 26, the tag "001" and the kind letter.
std::string Raw_Record(const std::string& name, float marker, char kind = 'D') {
    unsigned char rec[kProfil_Record_Size];
    memset(rec, ' ', 16);
    memcpy(rec, name.data(), std::min<size_t>(name.size(), 16));
    for (int i = 0; i < kProfil_Values; ++i)
        Put_Float_LE(rec + kProfil_Values_Offset + 4 * i, i == 0 ? marker : static_cast<float>(i));
    memcpy(rec + kProfil_Tag_Offset, "001", 3);
    rec[kProfil_Tag_Offset + 3] = static_cast<unsigned char>(kind);
    return std::string(reinterpret_cast<const char*>(rec), sizeof rec);
}

std::string Manager_Database(const std::vector<Profile_Manager_Record>& records) {
    std::string bytes;
    for (const Profile_Manager_Record& r : records) {
        unsigned char rec[kManager_Record_Size];
        EXPECT_TRUE(Encode_Profile_Manager_Record(r, 7, rec));
        bytes.append(reinterpret_cast<const char*>(rec), sizeof rec);
    }
    return bytes;
}

struct Search : ::testing::Test {
    Scratch_Dir  data;
    Env_Override data_env{"DATA", data.path().c_str()};
    Env_Override exec_env{"EXEC", kExec.c_str()};
    void         SetUp() override {
        Reset_Profile_Search_State();
        Reset_Profile_Manager_State();
        // In file order, which this search keeps (it does not rely on sorting).
        ASSERT_TRUE(Write_File(data / "PROFIL", Raw_Record("HE200A", 1) + Raw_Record("IPE300", 2) +
                                                            Raw_Record("IPE3", 3) +
                                                            Raw_Record("ipe400", 4) +
                                                            Raw_Record("\x8E"
                                                                               "B",
                                                                       5) +
                                                            Raw_Record("ABCDEFGHIJKLMNOP", 6) +
                                                            Raw_Record("L100X10", 7, 'L')));
    }
    void TearDown() override {
        Reset_Profile_Search_State();
        Reset_Profile_Manager_State();
    }
};

float Marker(const char* key) {
    const Profile_Table_Entry* e = Find_Profile_Table_Record(key);
    return e ? e->values[0] : 0.0f;
}

} // namespace

TEST_F(Search, TheNameIsFoundWholeInAnyOfItsSpellings) {
    struct Name_Case {
        const char* key;
        float       marker; // 0: not found
    };
    const Name_Case cases[] = {
        {"IPE300", 2},
        {"  ipe300  ", 2},
        {"IPE 300", 2}, // blanks as engineers write the name
        {"i p e 3 0 0", 2},
        {"IPE3", 3},
        {" ipe 3", 3},
        {"IPE", 0}, // a name's beginning is no name
        {"IPE30", 0},
        {"IPE301", 0},
        {"IPE4", 0},
        {"ipe400", 4}, // the table's names compare in capitals
        {"H", 0},
        {"HE200A", 1},
        {"HEA 200", 1}, // the HE series with the letter in front
        {"HE 200 A", 1},
        {"hea200", 1},
        {"HEB 200", 0},
        {"L100X10", 7},
        {"L 100 x 10", 7},
        {"L 100*10", 7},
        {"L 100x100x10", 7}, // an equal angle with both legs
        {"L100X100", 0},
        {"L100X90X10", 0},
        {"ABCDEFGHIJKLMNO", 6}, // the 15 characters of a name that count
        {"abcdefghijklmnoXYZ", 0},
        {"\x84"
         "B",
         0}, // ä is not Ä in the C locale
        {"\x8E"
         "B",
         5},
        {"", 0},
        {"    ", 0},
    };
    for (const Name_Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(Marker(c.key), c.marker);
    }
    EXPECT_EQ(Find_Profile_Table_Record(nullptr), nullptr);
}

TEST_F(Search, TableSpellingOfTypedNames) {
    struct Spelling {
        const char* typed;
        const char* table;
    };
    const Spelling cases[] = {
        {"HEA 300", "HE300A"},
        {"HE 300 A", "HE300A"},
        {"heaa300", "HE300AA"},
        {"HEM 1000", "HE1000M"},
        {"IPE 300", "IPE300"},
        {"R 219,1 x 10", "R219.1X10"},
        {"L 100x100x10", "L100X10"},
        {"L 120x80x10", "L120X80X10"},
        {"MSH 200x100x8", "MSH200X100X8"},
        {"  ", ""},
    };
    for (const Spelling& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Profile_Table_Name(c.typed), c.table);
    }
}

TEST_F(Search, EntryOfATableRecord) {
    const Profile_Table_Entry* e = Find_Profile_Table_Record(" l100x10 ");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type_code, 'L');
    EXPECT_STREQ(e->name, "L100X10        ");
    EXPECT_FLOAT_EQ(e->values[0], 7.0f);
    EXPECT_FLOAT_EQ(e->values[26], 26.0f);
    // The name in the table's spelling.
    e = Find_Profile_Table_Record("hea 200");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "HE200A         ");
}

TEST_F(Search, LibraryIsPresentWithATableToRead) {
    EXPECT_EQ(Profile_Library_Present(), 1);
    ASSERT_EQ(remove((data / "PROFIL").c_str()), 0);
    EXPECT_EQ(Profile_Library_Present(), 0);
    Env_Override no_data("DATA", nullptr);
    EXPECT_EQ(Profile_Library_Present(), 0);
}

TEST_F(Search, FailuresLeaveTheEntryAsItWas) {
    const Profile_Table_Entry* e = Find_Profile_Table_Record("IPE300");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Find_Profile_Table_Record("XYZ"), nullptr);
    {
        Env_Override no_data("DATA", nullptr);
        EXPECT_EQ(Find_Profile_Table_Record("IPE300"), nullptr);
    }
    ASSERT_EQ(remove((data / "PROFIL").c_str()), 0);
    EXPECT_EQ(Find_Profile_Table_Record("IPE300"), nullptr);
    EXPECT_FLOAT_EQ(e->values[0], 2.0f);
    EXPECT_STREQ(e->name, "IPE300         ");
}

TEST_F(Search, WithTheManagerTheTableIsNotSearched) {
    Profile_Manager_Record he;
    he.name = "HE 200 A";
    he.alias = "HE200A-LONG-ALIAS-X1";
    he.kind = 'D';
    he.type_number = 5;
    for (int i = 0; i < kManager_Values; ++i) he.values[i] = static_cast<float>(100 + i);
    Profile_Manager_Record l = he;
    l.name = "L 100 X 10";
    l.alias = "";
    l.kind = 'L';
    ASSERT_TRUE(Write_File(data / "ProfilData.bin", Manager_Database({he, l})));
    Enable_Catalox();

    EXPECT_EQ(Find_Profile_Table_Record("IPE300"), nullptr); // only the table knows it
    const Profile_Table_Entry* e = Find_Profile_Table_Record("he 200 a");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type_code, 'D');
    EXPECT_STREQ(e->name, "HE200A-LONG-ALIAS-");
    for (int i = 0; i <= 8; ++i) EXPECT_FLOAT_EQ(e->values[i], static_cast<float>(100 + i));
    for (int i = 9; i < kEntry_Values; ++i)
        EXPECT_NEAR(e->values[i], static_cast<float>(101 + i), 1e-4) << i;
    // The name goes to the manager as it is, then trimmed, then in the
    // table's spelling.
    EXPECT_NE(Find_Profile_Table_Record(" HE 200 A"), nullptr);
    EXPECT_EQ(Find_Profile_Table_Record("HE 300 A"), nullptr);
    e = Find_Profile_Table_Record("L 100 X 10");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "neues Profil   ");
    EXPECT_EQ(e->type_code, 'L');

    Profile_Table_Entry untouched{};
    untouched.type_code = 'x';
    EXPECT_EQ(Table_Entry_From_Manager_Record("IPE 300", &untouched), 0);
    EXPECT_EQ(untouched.type_code, 'x');
    EXPECT_EQ(Table_Entry_From_Manager_Record("L 100 X 10", nullptr), 0);
}

namespace {

// A record of h 30, b 15, t_w 0.7, t_f 1.1, A 50, r 1.5 (cm).
Profile_Manager_Record Shear_Record(int type_number) {
    Profile_Manager_Record r;
    r.kind = 'D';
    r.type_number = type_number;
    r.values[kM_Height] = 30;
    r.values[kM_Width] = 15;
    r.values[kM_Web] = 0.7f;
    r.values[kM_Flange] = 1.1f;
    r.values[kM_Area] = 50;
    r.values[kM_Radius_1] = 1.5f;
    return r;
}

struct Shear_Case {
    std::vector<int> types;
    double           web, a_vy, a_vz;
};

} // namespace

TEST(Profile_Shear_Areas, EveryTypeNumberByItsRow) {
    // Hand calculation with the values of Shear_Record.
    const Shear_Case rows[] = {
        // I: t_w (h - 2 t_f), 2 b t_f, A - 2 b t_f + (t_w + 2 r) t_f
        {{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
          14, 35, 36, 37, 38, 39, 40, 45, 46, 47, 53, 58},
         0.7 * 27.8,
         33.0,
         50 - 33.0 + 3.7 * 1.1},
        // channels: A - 2 b t_f + (t_w + r) t_f
        {{15, 16, 17, 18, 34, 54, 55, 59}, 0.7 * 27.8, 33.0, 50 - 33.0 + 2.2 * 1.1},
        // T: t_w (h - t_f), b t_f, A - b t_f + (t_w + 2 r) t_f / 2
        {{19, 20, 21, 22, 23, 48, 49, 50}, 0.7 * 28.9, 16.5, 50 - 16.5 + 3.7 * 1.1 / 2},
        {{24, 25, 41, 44}, 0, 100 / std::numbers::pi, 100 / std::numbers::pi},
        {{26, 27, 28, 29, 31, 42, 43}, 0, 50.0 * 15 / 45, 50.0 * 30 / 45},
        {{32, 33, 51, 52, 60}, 0, 16.5, 33.0},
        {{30, 56, 57}, 0, 0, 0},
    };
    int covered = 0;
    for (const Shear_Case& row : rows)
        for (int type : row.types) {
            SCOPED_TRACE(type);
            const Profile_Manager_Record r = Shear_Record(type);
            double                       web = -1, vy = -1, vz = -1;
            EXPECT_EQ(Profile_Shear_Areas(&r, &web, &vy, &vz), 1);
            EXPECT_NEAR(web, row.web, 1e-5);
            EXPECT_NEAR(vy, row.a_vy, 1e-5);
            EXPECT_NEAR(vz, row.a_vz, 1e-5);
            ++covered;
        }
    EXPECT_EQ(covered, 60);
}

TEST(Profile_Shear_Areas, OtherTypeNumbersGiveZeros) {
    for (int type : {0, 61, -1, 255}) {
        SCOPED_TRACE(type);
        const Profile_Manager_Record r = Shear_Record(type);
        double                       web = -1, vy = -1, vz = -1;
        EXPECT_EQ(Profile_Shear_Areas(&r, &web, &vy, &vz), 0);
        EXPECT_EQ(web, 0.0);
        EXPECT_EQ(vy, 0.0);
        EXPECT_EQ(vz, 0.0);
    }
    double web = -1, vy = -1, vz = -1;
    EXPECT_EQ(Profile_Shear_Areas(nullptr, &web, &vy, &vz), 0);
    EXPECT_EQ(vz, 0.0);
}

// The shipped table: every profile is found by the name the profile manager
// shows ("HE 200 A", "L 150 X 14", "R 219.1 X 10"), and the HE series also
// with the letter in front ("HEA 200"), as the table's own rows pair them.
TEST(ShippedTable, EveryManagerSpellingFindsItsRow) {
    Reset_Profile_Search_State();
    Reset_Profile_Manager_State();
    Env_Override  data("DATA", EC3_GENERATED_DATA_DIR);
    Env_Override  exec("EXEC", nullptr); // no profile manager: the table is searched
    std::ifstream csv(EC3_SOURCE_DIR "/data/profiles/profiles.csv");
    ASSERT_TRUE(csv.good());
    std::string line;
    std::getline(csv, line); // the header
    int rows = 0, checked = 0;
    while (std::getline(csv, line)) {
        // Every 7th row keeps the test short; the rows are sorted by name,
        // so every series is met.
        if (rows++ % 7 != 0) continue;
        const size_t      c1 = line.find(','), c2 = line.find(',', c1 + 1);
        const std::string name = line.substr(0, c1), shown = line.substr(c1 + 1, c2 - c1 - 1);
        std::vector<std::string> spellings = {shown, name};
        // "HE 200 A" also as "HEA 200".
        if (shown.rfind("HE ", 0) == 0) {
            const size_t blank = shown.rfind(' ');
            if (blank > 3 && isalpha(static_cast<unsigned char>(shown[blank + 1])))
                spellings.push_back("HE" + shown.substr(blank + 1) + " " +
                                    shown.substr(3, blank - 3));
        }
        for (const std::string& s : spellings) {
            SCOPED_TRACE(s);
            const Profile_Table_Entry* e = Find_Profile_Table_Record(s.c_str());
            ASSERT_NE(e, nullptr);
            std::string found(e->name);
            found.erase(found.find_last_not_of(' ') + 1);
            EXPECT_EQ(found, name);
            ++checked;
        }
    }
    EXPECT_GT(rows, 1800);
    EXPECT_GT(checked, 520);
    Reset_Profile_Search_State();
}
