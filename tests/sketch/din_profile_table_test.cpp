// The DIN route's profile-table look-ups and the eight weld-position
// lengths, on a small table written by the record codec.
#include "sketch/din_profile_table.h"
#include "sketch/din_table_fixture.h"

#include "base/run_mode.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Din_Table : ::testing::Test {
    Scratch_Dir  data;
    Env_Override data_env{"DATA", data.path().c_str()};
    Env_Override exec_env{"EXEC", nullptr};
    void         SetUp() override {
        Frame_Set_Refresh_Mode(1);
        Din_Reset_Profile_Messages();
        // Sorted by name, as the table is.
        ASSERT_TRUE(
                    Write_File(data / "PROFIL", Din_Table_Bytes({{"1/2I400", 20, 1.0, 1.1, 0.5, 2.0},
                                                                 {"1/2IPE400", 20, 1.0, 1.1, 0.5, 2.0},
                                                                 {"IPE300", 30, 1.07, 1.5, 0.0, 2.57},
                                                                 {"T50", 5, 0.6, 0.6, 0.3, 1.0},
                                                                 {"T60", 6, 0.7, 0.7, 0.35, 1.1},
                                                                 {"UPN300", 30, 1.6, 1.6, 0.8, 4.0}})));
    }
    void TearDown() override { Frame_Set_Refresh_Mode(0); }
};

TEST_F(Din_Table, LookUpGivesTheKeyAndTheFlangeValues) {
    struct Case {
        const char* name;
        int         found;
        const char* key;
        double      clear_a, clear_b, t_class;
        int         half, not_ipe;
    };
    // clear_a = 10 value 27, clear_b = 10 value 28; "C" names take the
    // smaller of values 26 and 27; half narrow-flange sizes their fixed pair.
    const Case cases[] = {
        {"ipe300", 1, "IPE300         ", 0.0, 25.7, 0.0, 0, 0},
        {"1/2I400", 1, "1/2I400        ", 8.6, 38.5, 0.0, 1, 1},
        {"1/2IPE400", 1, "1/2IPE400      ", 5.0, 20.0, 0.0, 1, 0},
        {"T50", 1, "T50            ", 3.0, 10.0, 1.5, 0, 0}, // value 1 = 5.0: not above 5
        {"T60", 1, "T60            ", 3.5, 11.0, 2.0, 0, 0}, // value 1 above 5: class 2
        {"IPN400", 0, "IPN400", 0, 0, 0.0, 0, 1},            // absent, classified before reading
        {"1/2IPN400", 0, "1/2IPN400", 0, 0, 0.0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char   name[40];
        double a = 0, b = 0, t = -1;
        int    half = -1, not_ipe = -1;
        snprintf(name, sizeof name, "%s", c.name);
        EXPECT_EQ(DIN_Read_Profile_Table(name, &a, &b, &t, &half, &not_ipe), c.found);
        EXPECT_STREQ(name, c.key);
        EXPECT_NEAR(a, c.clear_a, 1e-5);
        EXPECT_NEAR(b, c.clear_b, 1e-5);
        EXPECT_EQ(t, c.t_class);
        EXPECT_EQ(half, c.half);
        EXPECT_EQ(not_ipe, c.not_ipe);
    }
}

TEST_F(Din_Table, RecordIsMatchedOnFifteenCharactersWithoutCase) {
    char                key[kDin_Key_Size];
    Profil_Table_Record r;
    Din_Profile_Key("upn300xxxxxxxxxxxxxx", key); // longer than 15: cut
    EXPECT_STREQ(key, "UPN300XXXXXXXXX");
    EXPECT_EQ(Din_Find_Profile_Record(key, &r), 0);
    Din_Profile_Key("upn300", key);
    EXPECT_EQ(Din_Find_Profile_Record(key, &r), 1);
    EXPECT_FLOAT_EQ(r.values[0], 30.0f);
    Env_Override no_data{"DATA", nullptr};
    EXPECT_EQ(Din_Find_Profile_Record(key, &r), -1);
}

TEST_F(Din_Table, WeldPositionLengthsByShape) {
    struct Case {
        int    shape, from_table;
        double e[8];
    };
    // h 300, b 150, t_f 10, t_w 10, r 15: c = (b - t_w)/2 - r = 55.
    const Case cases[] = {
        {1, 0, {150, 55, 55, 250, 250, 55, 55, 150}},
        {2, 0, {120, 270, 270, 120, 0, 0, 0, 0}},     // b - 3 t_w, h - 3 t_f
        {3, 0, {150, 125, 300, 300, 125, 150, 0, 0}}, // by dimensions: E3 = E4 = h
        {5, 0, {300, 275, 125, 150, 0, 0, 0, 0}},
        {7, 0, {10, 300, 300, 10, 0, 0, 0, 0}},
        {4, 0, {150, 55, 55, 275, 275, 55, 55, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Din_Weld_Dims   state{};
        Din_Sketch_Data data{};
        data.sk_h = 300, data.sk_b = 150, data.sk_t_f = 10, data.sk_t_w = 10, data.sk_r = 15;
        char name[40] = "X";
        EXPECT_EQ(DIN_Profile_Outline(&state, &data, c.shape, c.from_table, name), 0);
        for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(state.girder_l[k], c.e[k - 1]) << k;
        for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(data.S[k], c.e[7 - k]) << k;
    }
}

TEST_F(Din_Table, OutlineFallsBackOnTheStateAndStoresZerosWhenTheLookUpFails) {
    Din_Weld_Dims   state{};
    Din_Sketch_Data data{};
    state.h = 300, state.b = 150, state.t_f = 10, state.t_w = 10; // the record's b is 0
    char name[40] = "UPN300";
    // The channel by name: clear_a = 10 min(1.6, 0.8) = 8, clear_b = 10 max(4.0, 0.8 + 1.6) = 40.
    EXPECT_EQ(DIN_Profile_Outline(&state, &data, 3, 1, name), 1);
    EXPECT_NEAR(state.girder_l[2], 150 - 10 - 8, 1e-5); // float table values
    EXPECT_NEAR(state.girder_l[4], 300 - 80, 1e-5);
    char missing[40] = "UPN999";
    EXPECT_EQ(DIN_Profile_Outline(&state, &data, 3, 1, missing), 0);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(state.girder_l[k], 0.0) << k;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(data.S[k], 0.0) << k;
}

} // namespace

// A record whose values are no numbers cannot be read: the look-up finds no
// such profile rather than passing NaN or infinity on to the checks.
TEST(Din_Table_Values, RecordWithAValueThatIsNoNumberIsNotFound) {
    for (float bad : {NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(bad);
        Scratch_Dir  data;
        Env_Override data_env{"DATA", data.path().c_str()};
        Env_Override exec_env{"EXEC", nullptr};
        Frame_Set_Refresh_Mode(1);
        ASSERT_TRUE(
            Write_File(data / "PROFIL", Din_Table_Bytes({{"HEA200", 20, 1.0, 1.1, bad, 2.0},
                                                         {"IPE300", 30, 1.07, 1.5, 0.0, 2.57}})));
        Profil_Table_Record r;
        EXPECT_EQ(Din_Find_Profile_Record("HEA200         ", &r), 0);
        EXPECT_EQ(Din_Find_Profile_Record("IPE300         ", &r), 1);
        char   name[40] = "HEA200";
        double a = -1, b = -1, t = -1;
        int    half = -1, not_ipe = -1;
        EXPECT_EQ(DIN_Read_Profile_Table(name, &a, &b, &t, &half, &not_ipe), 0);
        EXPECT_EQ(a, -1); // untouched, as for a name that is not there
        float values[kProfil_Values];
        EXPECT_EQ(Lookup_Profile("HEA200", values, nullptr), 0);
        EXPECT_EQ(values[26], 0.0f);
        Frame_Set_Refresh_Mode(0);
    }
}
