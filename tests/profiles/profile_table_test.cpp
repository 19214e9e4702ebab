// Rolled-profile table: look-up by name, its cache, profile kinds, round-tube
// lists, rolled-name lists and the registry.

#include "profiles/profile_table.h"

#include "host/ui/prop_sheet.h"
#include "profiles/profile_manager.h"
#include "support/fifo.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string kGenerated = EC3_GENERATED_DATA_DIR;

// A table of the given names (already in byte order); record i has T0 = i + 1
// and the tag "%03dD" of i + 1.
std::string Table_Bytes(const std::vector<std::string>& names) {
    std::string bytes;
    for (size_t i = 0; i < names.size(); ++i) {
        Profil_Table_Record r;
        snprintf(r.name, sizeof r.name, "%s", names[i].c_str());
        r.values[0] = static_cast<float>(i + 1);
        r.values[34] = -1.0f;
        snprintf(r.tag, sizeof r.tag, "%03dD", static_cast<int>(i % 1000));
        unsigned char rec[kProfil_Record_Size];
        EXPECT_TRUE(Encode_Profil_Record(r, rec));
        bytes.append(reinterpret_cast<const char*>(rec), sizeof rec);
    }
    return bytes;
}

// The names of a table file, in file order.
std::vector<std::string> Names_Of(const std::string& path) {
    const std::string        bytes = Read_File(path);
    std::vector<std::string> names;
    for (size_t i = 0; i + kProfil_Record_Size <= bytes.size(); i += kProfil_Record_Size) {
        std::string n = bytes.substr(i, 16);
        names.push_back(n.substr(0, n.find(' ')));
    }
    return names;
}

struct Profile_Table : ::testing::Test {
    Scratch_Dir  data;
    Env_Override data_env{"DATA", data.path().c_str()};
    Env_Override exec_env{"EXEC", nullptr};
    void         SetUp() override {
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
        ASSERT_TRUE(
                    Write_File(data / "PROFIL", Table_Bytes({"HE200A", "HE200AA", "IPE300", "L100X10",
                                                             "R21.3X2.6", "RR200X100X8", "UPN300"})));
    }
    void TearDown() override {
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
    }
};

} // namespace

TEST_F(Profile_Table, NameIsFoundWithoutCaseAndUpToItsFirstBlank) {
    float values[35];
    char  tag[5];
    EXPECT_EQ(Lookup_Profile("ipe300", values, tag), 3);
    EXPECT_FLOAT_EQ(values[0], 3.0f);
    EXPECT_STREQ(tag, "002D");
    Reset_Profile_Table_State();
    EXPECT_EQ(Lookup_Profile("  IPE300 x", values, tag), 3);
    EXPECT_EQ(Lookup_Profile("HE200A", values, tag), 1);
    EXPECT_EQ(Lookup_Profile("UPN300", values, tag), 7);
    // HE200A is a prefix of HE200AA, but a name is found whole.
    EXPECT_EQ(Lookup_Profile("HE200AA", values, tag), 2);
}

TEST_F(Profile_Table, SecondLookupReadsNoFile) {
    float values[35];
    char  tag[5];
    ASSERT_EQ(Lookup_Profile("L100X10", values, tag), 4);
    ASSERT_EQ(remove((data / "PROFIL").c_str()), 0);
    float again[35] = {};
    char  tag2[5] = {};
    EXPECT_EQ(Lookup_Profile(" L100X10 ", again, tag2), 4);
    EXPECT_FLOAT_EQ(again[0], 4.0f);
    EXPECT_STREQ(tag2, "003D");
    // Another name needs the file, which is gone: 0, values and tag untouched.
    again[0] = 42.0f;
    EXPECT_EQ(Lookup_Profile("IPE300", again, tag2), 0);
    EXPECT_FLOAT_EQ(again[0], 42.0f);
    EXPECT_STREQ(tag2, "003D");
    // That failure emptied the cache.
    EXPECT_EQ(Lookup_Profile("L100X10", again, tag2), 0);
}

TEST_F(Profile_Table, AbsentNameGivesZeroAndErr) {
    for (const char* name : {"IPE301", "HE200", "A", "ZZZ", "IPE300X", "", "   "}) {
        SCOPED_TRACE(name);
        float values[35];
        std::fill(values, values + 35, 9.0f);
        char tag[5] = "xxxx";
        EXPECT_EQ(Lookup_Profile(name, values, tag), 0);
        EXPECT_STREQ(tag, "ERR");
        for (float v : values) EXPECT_EQ(v, 0.0f);
    }
    // A failed look-up is not cached: the same name is searched again.
    ASSERT_TRUE(Write_File(data / "PROFIL", Table_Bytes({"IPE301"})));
    EXPECT_EQ(Lookup_Profile("IPE301", nullptr, nullptr), 1);
}

TEST_F(Profile_Table, WithoutDataOrTableValuesStayAsTheyWere) {
    float values[35] = {5.0f};
    char  tag[5] = "keep";
    {
        Env_Override no_data("DATA", nullptr);
        EXPECT_EQ(Lookup_Profile("IPE300", values, tag), 0);
    }
    ASSERT_EQ(remove((data / "PROFIL").c_str()), 0);
    EXPECT_EQ(Lookup_Profile("IPE300", values, tag), 0);
    EXPECT_FLOAT_EQ(values[0], 5.0f);
    EXPECT_STREQ(tag, "keep");
}

TEST_F(Profile_Table, SearchCountsTheRecordsOfTheFile) {
    // Tables of 1, 2, 3 and 5000 records: every name is found, names between
    // records are not, and no search reads beyond the last record.
    for (int n : {1, 2, 3, 5000}) {
        SCOPED_TRACE(n);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            char name[16];
            snprintf(name, sizeof name, "P%05d", 2 * i + 10);
            names.push_back(name);
        }
        ASSERT_TRUE(Write_File(data / "T", Table_Bytes(names)));
        FILE* f = fopen((data / "T").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        const int count = Profile_Table_Record_Count(f);
        EXPECT_EQ(count, n);
        for (int i = 0; i < n; i += (n > 100 ? 97 : 1)) {
            char name[16], below[16];
            snprintf(name, sizeof name, "%s", names[static_cast<size_t>(i)].c_str());
            snprintf(below, sizeof below, "P%05d", 2 * i + 9);
            float values[35];
            char  tag[5];
            EXPECT_EQ(Search_Profile_File(name, f, count, values, tag), i + 1);
            EXPECT_FLOAT_EQ(values[0], static_cast<float>(i + 1));
            EXPECT_EQ(Profile_Not_In_File(below, f, count, values, tag), 1);
            EXPECT_STREQ(tag, "ERR");
        }
        char last[16], above[] = "P99999", first_below[] = "P";
        snprintf(last, sizeof last, "%s", names.back().c_str());
        EXPECT_EQ(Search_Profile_File(last, f, count, nullptr, nullptr), n);
        EXPECT_EQ(Search_Profile_File(above, f, count, nullptr, nullptr), 0);
        EXPECT_EQ(Search_Profile_File(first_below, f, count, nullptr, nullptr), 0);
        // A count larger than the file: records that cannot be read count as absent.
        EXPECT_EQ(Search_Profile_File(above, f, count + 10, nullptr, nullptr), 0);
        fclose(f);
    }
}

// A table of 2^31 + 1 records (a sparse file of 320 GiB and nothing in it)
// has more records than an int counts: the count stops at the largest int
// instead of wrapping to a negative one, and a search over it stays in the file.
TEST_F(Profile_Table, RecordCountOfATableTooLargeToCountStopsAtTheLargestInt) {
    const std::string path = data / "HUGE";
    ASSERT_TRUE(Write_File(path, ""));
    ASSERT_EQ(truncate(path.c_str(), (2147483648LL + 1) * kProfil_Record_Size), 0);
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    const int count = Profile_Table_Record_Count(f);
    EXPECT_EQ(count, INT_MAX);
    char name[] = "IPE300";
    EXPECT_EQ(Search_Profile_File(name, f, count, nullptr, nullptr), 0);
    fclose(f);
}

TEST_F(Profile_Table, SearchCutsTheNameInPlace) {
    FILE* f = fopen((data / "PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char name[] = "upn300 links";
    EXPECT_EQ(Search_Profile_File(name, f, Profile_Table_Record_Count(f), nullptr, nullptr), 7);
    EXPECT_STREQ(name, "upn300");
    EXPECT_EQ(Search_Profile_File(name, nullptr, 7, nullptr, nullptr), 0);
    fclose(f);
}

TEST_F(Profile_Table, KindsOfNamesByTheirLetters) {
    struct Kind_Case {
        const char* name;
        int         kind;
        int         shape; // descriptor shape type, -1 none
    };
    const Kind_Case cases[] = {
        {"RR200X100X8", 4, 1},
        {"rr200x100x8", 4, 1},
        {"R1", 7, 6},
        {"R21.3X2.6", 7, 6},
        {"1/2IPE300", 2, 3},
        {"QX", 0, -1},
        {"QR100X5", 4, 1},
        {"IPE300", 1, 0},
        {"hea200", 1, 0},
        {"DIL100", 1, 0},
        {"S100X70X11.5", 1, 0},
        {"W130X130X23.8", 1, 0},
        {"T20", 2, 3},
        {"\xAB"
         "IPE300",
         2, 3},
        {"C150X51X12.2", 3, 2},
        {"UPN300", 3, 2},
        {"F100X10", 11, 10},
        {"L100X10", 5, 4},
        {"MSH200X100X8", 4, 1},
        {"M100X100X19.3", 4, 1},
        {"Z160", 6, 5},
        {"X1", 0, -1},
        {"", 0, -1},
    };
    for (const Kind_Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Profile_Kind_Of_Name(c.name), c.kind);
        EXPECT_EQ(Get_Profile_Kind_Index(c.name), c.shape);
    }
    EXPECT_EQ(Profile_Kind_Of_Name(nullptr), 0);
    EXPECT_EQ(Get_Profile_Kind_Index(nullptr), -1);
}

TEST_F(Profile_Table, RoundTubeIndexes) {
    int d = 60, t = 40, pos = -5;
    Clamp_Round_Tube_Indexes(&d, &t, &pos);
    EXPECT_EQ(d, 54);
    EXPECT_EQ(t, 32);
    EXPECT_EQ(pos, 20); // 1016.0 takes the thicknesses 12 to 32
    d = -3, t = 0;
    Clamp_Round_Tube_Indexes(&d, &t, &pos);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(t, 0);
    d = 13, t = 0; // 42.4 begins at index 1
    Clamp_Round_Tube_Indexes(&d, &t, nullptr);
    EXPECT_EQ(t, 1);

    EXPECT_STREQ(Tube_Diameter_Text(0), "  10.2");
    EXPECT_STREQ(Tube_Diameter_Text(54), "1016.0");
    EXPECT_STREQ(Tube_Thickness_Text(0), " 1.0");
    EXPECT_STREQ(Tube_Thickness_Text(37), "65.0");
    EXPECT_EQ(Tube_Diameter_Text(55), nullptr);
    EXPECT_EQ(Tube_Thickness_Text(-1), nullptr);

    // 219.1 is index 37 of the diameters, with the thicknesses 9 (3.2) to 37.
    int di, tp, ti;
    EXPECT_EQ(Parse_Round_Tube_Name("R219.1X10", &di, &tp, &ti), 1);
    EXPECT_EQ(di, 37);
    EXPECT_EQ(ti, 19);
    EXPECT_EQ(tp, 10);
    EXPECT_EQ(Parse_Round_Tube_Name("R219.1X1.0", &di, &tp, &ti), 0); // below its range
    EXPECT_EQ(di, 37);
    EXPECT_EQ(ti, -1);
    EXPECT_EQ(tp, -1);
    EXPECT_EQ(Parse_Round_Tube_Name("R220X10", &di, &tp, &ti), 0);
    EXPECT_EQ(di, -1);
    EXPECT_EQ(Parse_Round_Tube_Name("IPE300", &di, &tp, &ti), 0);
    EXPECT_EQ(Parse_Round_Tube_Name("R219.1", &di, &tp, &ti), 0);
    EXPECT_EQ(Parse_Round_Tube_Name(nullptr, &di, &tp, &ti), 0);
}

namespace {

// A sheet (no screen needed: the sheets keep their state) with one string list.
struct Tube_Lists : ::testing::Test {
    int  selection = -1;
    int  list = 0;
    void SetUp() override {
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 300, 200, 1, 0, "Rohr", 4, 1);
        list = Add_Stringlist_to_PS(10, 40, 8, &selection);
        ASSERT_NE(list, 0);
    }
    void TearDown() override { Exit_Prop_Sheets(); }
    int  Count() const {
         int n = 0;
         while (Inquire_Stringlist_Entry_PS(list, n, nullptr)) ++n;
        return n;
    }
};

struct Thickness_Case {
    int         diameter;
    const char* diameter_text;
    int         count;
    const char *first, *last;
};
// From the lists of diameters and their wall-thickness ranges.
const Thickness_Case kThickness_Cases[] = {
    {0, "  10.2", 8, " 1.0", " 2.6"},   // thicknesses 0-7
    {25, "  88.9", 25, " 1.6", "25.0"}, // 3-27
    {49, " 711.0", 19, " 4.5", "32.0"}, // 12-30
    {54, "1016.0", 21, " 4.5", "40.0"}, // 12-32
};

} // namespace

TEST_F(Tube_Lists, DiameterListHoldsTheFiftyFiveDiametersInOrder) {
    EXPECT_EQ(Fill_Tube_Diameter_Stringlist(list, 17), 55);
    ASSERT_EQ(Count(), 55);
    for (const Thickness_Case& c : kThickness_Cases) {
        int colour = -1;
        EXPECT_STREQ(Inquire_Stringlist_Entry_PS(list, c.diameter, &colour), c.diameter_text);
        EXPECT_EQ(colour, 17);
    }
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(Fill_Tube_Diameter_Stringlist(list + 1000, 17), 0);
}

TEST_F(Tube_Lists, ThicknessListHoldsTheRangeOfItsDiameter) {
    for (const Thickness_Case& c : kThickness_Cases) {
        SCOPED_TRACE(c.diameter_text);
        Undefine_Prop_Sheet();
        SetUp();
        EXPECT_EQ(Fill_Tube_Thickness_Stringlist(c.diameter, list, 5), c.count);
        ASSERT_EQ(Count(), c.count);
        int colour = -1;
        EXPECT_STREQ(Inquire_Stringlist_Entry_PS(list, 0, &colour), c.first);
        EXPECT_EQ(colour, 5);
        EXPECT_STREQ(Inquire_Stringlist_Entry_PS(list, c.count - 1, nullptr), c.last);
    }
    // Every tube of the lists once: the 1237 round tubes of the table.
    Undefine_Prop_Sheet();
    SetUp();
    int total = 0;
    for (int d = 0; d < kTube_Diameters; ++d) total += Fill_Tube_Thickness_Stringlist(d, list, 0);
    EXPECT_EQ(total, 1237);
    EXPECT_EQ(Count(), 1237);
    // Outside the diameters nothing is added.
    EXPECT_EQ(Fill_Tube_Thickness_Stringlist(55, list, 0), 0);
    EXPECT_EQ(Fill_Tube_Thickness_Stringlist(-1, list, 0), 0);
    EXPECT_EQ(Count(), 1237);
}

TEST_F(Profile_Table, RoundTubeNamesFromTheTable) {
    char name[16];
    EXPECT_EQ(Round_Tube_Name(6, 7, name), 1); // 21.3 x 2.6
    EXPECT_STREQ(name, "R21.3X2.6");
    EXPECT_EQ(Round_Tube_Name(6, 8, name), 0); // 21.3 x 2.9: not in this table
    EXPECT_STREQ(name, " ??? ");
    EXPECT_EQ(Round_Tube_Name(6, 14, name), 0); // beyond the diameter's range
    EXPECT_STREQ(name, " ??? ");
    EXPECT_EQ(Round_Tube_Name(55, 0, name), 0);
    EXPECT_STREQ(name, " ??? ");
}

TEST_F(Profile_Table, EveryListedTubeIsInTheGeneratedTable) {
    Env_Override generated("DATA", kGenerated.c_str());
    int          named = 0;
    for (int d = 0; d < kTube_Diameters; ++d) {
        int first, last;
        ASSERT_EQ(Tube_Thickness_Range(d, &first, &last), 1);
        for (int t = first; t <= last; ++t) {
            char name[16];
            SCOPED_TRACE(std::string(Tube_Diameter_Text(d)) + " x " + Tube_Thickness_Text(t));
            ASSERT_EQ(Round_Tube_Name(d, t, name), 1);
            int di, tp, ti;
            EXPECT_EQ(Parse_Round_Tube_Name(name, &di, &tp, &ti), 1);
            EXPECT_EQ(di, d);
            EXPECT_EQ(ti, t);
            EXPECT_EQ(tp, t - first);
            EXPECT_EQ(Lookup_Profile(name, nullptr, nullptr) > 0, true);
            ++named;
        }
    }
    EXPECT_EQ(named, 1237);
}

TEST_F(Profile_Table, EveryNameOfTheGeneratedTableIsFound) {
    Env_Override                   generated("DATA", kGenerated.c_str());
    const std::vector<std::string> names = Names_Of(kGenerated + "/PROFIL");
    ASSERT_GT(names.size(), 1000u);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        if (i > 0) {
            EXPECT_LT(names[i - 1], names[i]); // sorted by bytes, no name twice
        }
        float values[35];
        char  tag[5];
        EXPECT_EQ(Lookup_Profile(names[i].c_str(), values, tag), static_cast<int>(i + 1));
        EXPECT_NE(tag[0], 'E');
        EXPECT_GT(values[kT_Area], 0.0f);
    }
}

TEST_F(Profile_Table, RolledNameListsOfTheGeneratedTable) {
    Env_Override generated("DATA", kGenerated.c_str());
    EXPECT_EQ(Rolled_Name_Family("IPE300"), 5);
    EXPECT_EQ(Rolled_Name_Family("HE200A"), 4);
    EXPECT_EQ(Rolled_Name_Family("MSH200X100X8"), 8);
    EXPECT_EQ(Rolled_Name_Family("M100X100X19.3"), 7);
    EXPECT_EQ(Rolled_Name_Family("1/2IPE300"), 1);
    EXPECT_EQ(Rolled_Name_Family("DIL100"), 3);
    EXPECT_EQ(Rolled_Name_Family("R21.3X2.6"), 0);

    const int pos = Rolled_Name_Position("IPE300");
    ASSERT_GE(pos, 0);
    EXPECT_STREQ(Rolled_Name(5, pos), "IPE300");
    EXPECT_EQ(Rolled_Name_Count(5), 17 + 17 + 13 + 3 + 21); // IPE, IPE A, IPE O, IPE 750, IPN
    EXPECT_EQ(Rolled_Name_Count(4), 96 + 16 + 28);          // HE, HE x, HL
    EXPECT_EQ(Rolled_Name_Count(6), 80);
    EXPECT_EQ(Rolled_Name_Count(8), 211 + 75);
    EXPECT_EQ(Rolled_Name_Count(11), 16);
    EXPECT_EQ(Rolled_Name_Count(3), 0);
    EXPECT_EQ(Rolled_Name_Count(0), 0);
    EXPECT_EQ(Rolled_Name_Count(14), 0);
    EXPECT_EQ(Rolled_Name(5, Rolled_Name_Count(5)), nullptr);
    EXPECT_EQ(Rolled_Name(5, -1), nullptr);
    EXPECT_EQ(Rolled_Name_Position("IPE301"), -1);
    // Lists come in table order.
    for (int i = 1; i < Rolled_Name_Count(4); ++i) {
        EXPECT_LT(std::string(Rolled_Name(4, i - 1)), std::string(Rolled_Name(4, i)));
    }
}

TEST_F(Profile_Table, RegistryById) {
    EXPECT_EQ(Register_Profile(" IPE300 "), 0x20001);
    EXPECT_EQ(Register_Profile("IPE300"), 0x20001);
    EXPECT_EQ(Register_Profile("L100X10"), 0x20002);
    EXPECT_EQ(Register_Profile("IPE999"), 0);
    EXPECT_EQ(Register_Profile("UPN300"), 0x20003); // a failed name takes no id

    float values[40];
    std::fill(values, values + 40, 7.0f);
    int kind = -1;
    EXPECT_EQ(Find_Registered_Profile("L100X10", values, 40, &kind), 0x20002);
    EXPECT_FLOAT_EQ(values[0], 4.0f);
    EXPECT_FLOAT_EQ(values[34], -1.0f);
    for (int i = 35; i < 40; ++i) EXPECT_EQ(values[i], 0.0f);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(Find_Registered_Profile("HE200A", values, 40, &kind), 0);

    char name[5];
    EXPECT_EQ(Registered_Profile_By_Id(0x20003, name, sizeof name, values, 1, &kind), 0x20003);
    EXPECT_STREQ(name, "UPN3");
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(Registered_Profile_By_Id(0x20004, name, sizeof name, values, 1, &kind), 0);
    EXPECT_EQ(Registered_Profile_By_Id(3, name, sizeof name, values, 1, &kind), 0);

    int id = 0, wanted = 2, out = 0;
    Register_Profile_Counted(&id, "HE200AA and more", 7);
    EXPECT_EQ(id, 0x20004);
    Find_Registered_Profile_Counted(&out, values, &wanted, &kind, "HE200AA", 7);
    EXPECT_EQ(out, 0x20004);
    EXPECT_FLOAT_EQ(values[0], 2.0f);
    char padded[10];
    Registered_Profile_By_Id_Counted(&out, &id, values, &wanted, &kind, padded, 10);
    EXPECT_EQ(std::string(padded, 10), "HE200AA   ");
    int result = 0;
    Lookup_Profile_Counted(&result, values, "IPE300", 6); // no profile manager
    EXPECT_EQ(result, -1);
}

TEST_F(Profile_Table, FifosInPlaceOfTheTableAndTheDatabaseAreNotRead) {
    ASSERT_EQ(remove((data / "PROFIL").c_str()), 0);
    ASSERT_TRUE(Make_Fifo(data / "PROFIL"));
    ASSERT_TRUE(Make_Fifo(data / "ProfilData.bin"));
    int  found = -1;
    bool loaded = true;
    EXPECT_TRUE(Returns_Without_Blocking(
        [&] {
            found = Lookup_Profile("IPE300", nullptr, nullptr);
            loaded = Load_Profile_Manager_Record("P 001") != nullptr;
        },
        {data / "PROFIL", data / "ProfilData.bin"}));
    EXPECT_EQ(found, 0);
    EXPECT_FALSE(loaded);
}
