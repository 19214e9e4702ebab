// The EN 1990, EN 1996 and EN 1999 blocks of set files: every older version,
// blocks that do not read (kept as text, the part at its defaults), blocks of
// a newer program (read as the newest layout, never saved over their file),
// comparison and copy.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/gfx/charset.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"
#include "nad/nad_file.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"

using nadtest::Env;
using nadtest::Open_Text;
using nadtest::Scratch;

namespace {

// n numbers starting at first, each step larger, written " %.2f".
std::string Numbers(int n, double first, double step) {
    std::string t;
    char        b[32];
    for (int i = 0; i < n; ++i) {
        snprintf(b, sizeof b, " %.2f", first + step * i);
        t += b;
        if (i % 6 == 5) t += "\n";
    }
    return t + "\n";
}

std::string EC3_Block(int version) {
    return " EC3-1 Parameter\n " + std::to_string(version) +
           " 1.05 1.1 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n"
           " 350 300 250 200 150 300 250 200 150 100 77\n"
           " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
}

std::string Set_Text(const std::string& ec0, const std::string& ec6, const std::string& ec9) {
    return "NAD/Version 1\n\n 4 «Probe» 0\n\n\n#EC0\n" + ec0 + "\n\n#EC2\n\n\n#EC3\n" +
           EC3_Block(5) + "\n\n#EC5\n\n\n#EC6\n" + ec6 + "\n\n#EC9\n" + ec9;
}

NAD_Set Read_Set(const Scratch& s, const std::string& text, std::string* err = nullptr) {
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    FILE* f = Open_Text(s, "x.NAD", text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_File_Read(f, &set), 1);
    const std::string e = testing::internal::GetCapturedStderr();
    if (err) *err = e;
    fclose(f);
    return set;
}

// The building part of a block: 28 pairs and 12 triples, values 1.00, 1.01, ...
const std::string kBuildings = Numbers(56, 1.0, 0.01) + Numbers(36, 0.10, 0.01);

} // namespace

TEST(NadPartBlocks, EveryOlderVersionReads) {
    struct Case {
        const char*                         name;
        std::string                         ec0, ec6, ec9;
        std::function<void(const NAD_Set&)> check;
    };
    const Case cases[] = {
        {"EC0 v3: 14 pairs per bridge situation",
         kBuildings + " 3\n" + Numbers(112, 2.0, 0.01) + Numbers(3 * 53, 0.2, 0.01), "", "",
         [](const NAD_Set& s) {
             EXPECT_EQ(s.ec0.version, 3);
             EXPECT_DOUBLE_EQ(s.ec0.building_gamma[3][6][1], 1.55);
             for (int k = 0; k < 4; ++k) {
                 // Pair 7 of a situation is its road traffic pair; pair 8
                 // is the 8th pair of the situation in the block.
                 EXPECT_DOUBLE_EQ(s.ec0.bridge_gamma[k][7][0], s.ec0.bridge_gamma[k][6][0]);
                 EXPECT_DOUBLE_EQ(s.ec0.bridge_gamma[k][7][1], s.ec0.bridge_gamma[k][6][1]);
                 EXPECT_NEAR(s.ec0.bridge_gamma[k][8][0], 2.0 + 0.01 * (28 * k + 14), 1e-9);
             }
             EXPECT_NEAR(s.ec0.track_factor[2], 0.2 + 0.01 * 158, 1e-9);
             EXPECT_DOUBLE_EQ(s.ec0.building_psi[0][3], 0.30); // psi_2,E: default
         }},
        {"EC0 v4: 15 pairs, no psi_2,E",
         kBuildings + " 4\n" + Numbers(120, 2.0, 0.01) + Numbers(3 * 53, 0.2, 0.01), "", "",
         [](const NAD_Set& s) {
             EXPECT_EQ(s.ec0.version, 4);
             EXPECT_NEAR(s.ec0.bridge_gamma[0][7][0], 2.14, 1e-9);
             EXPECT_DOUBLE_EQ(s.ec0.building_psi[0][3], 0.30);
             EXPECT_DOUBLE_EQ(s.ec0.building_psi[6][3], 0.50);
             EXPECT_EQ(s.unread_parts, 0);
         }},
        {"EC0 without bridges: an old block", kBuildings, "", "",
         [](const NAD_Set& s) {
             EXPECT_EQ(s.ec0.version, 2);
             EXPECT_DOUBLE_EQ(s.ec0.building_psi[11][2], 0.45);
             EXPECT_DOUBLE_EQ(s.ec0.bridge_gamma[0][0][0], 1.35);
         }},
        {"EC9 v4: gamma_M1 second", "", "",
         " 4\n 0\n 1.1 1.15 1.25 1.25 1.25 1.1 1.25 3.0 1.0 1.2\n",
         [](const NAD_Set& s) {
             EXPECT_DOUBLE_EQ(s.ec9.gamma_M0, 1.1);
             EXPECT_DOUBLE_EQ(s.ec9.gamma_M1, 1.15);
             EXPECT_DOUBLE_EQ(s.ec9.gamma_M2, 1.25);
             EXPECT_DOUBLE_EQ(s.ec9.C, 1.2);
         }},
        {"EC9 v3: gamma_M1 is gamma_M0", "", "",
         " 3\n 0\n 1.05 1.3 1.25 1.25 1.1 1.25 3.0 1.0 1.4\n",
         [](const NAD_Set& s) {
             EXPECT_DOUBLE_EQ(s.ec9.gamma_M1, 1.05);
             EXPECT_DOUBLE_EQ(s.ec9.gamma_M2, 1.3);
             EXPECT_DOUBLE_EQ(s.ec9.C, 1.4);
         }},
        {"EC9 v1: three reals", "", "", " 1\n 0\n 1.05 1.3 1.35\n",
         [](const NAD_Set& s) {
             EXPECT_DOUBLE_EQ(s.ec9.gamma_Mp, 1.35);
             EXPECT_DOUBLE_EQ(s.ec9.gamma_Mw, 1.25); // default
         }},
        {"EC9 v0: defaults", "", "", " 0\n 0\n",
         [](const NAD_Set& s) {
             EXPECT_EQ(s.ec9.version, 0);
             EXPECT_DOUBLE_EQ(s.ec9.gamma_M1, 1.1);
         }},
        {"empty EC6: defaults", "", "", "",
         [](const NAD_Set& s) {
             EXPECT_DOUBLE_EQ(s.ec6.gamma_M_persistent, 1.5);
             EXPECT_DOUBLE_EQ(s.ec6.gamma_M_accidental, 1.5);
             EXPECT_DOUBLE_EQ(s.ec6.gamma_M_seismic, 1.5);
             EXPECT_DOUBLE_EQ(s.ec6.gamma_M_service, 1.0);
             EXPECT_EQ(s.unread_parts, 0);
         }},
        {"EC6 v0: defaults", "", " 0\n 3\n", "",
         [](const NAD_Set& s) {
             EXPECT_EQ(s.ec6.variant, 3);
             EXPECT_DOUBLE_EQ(s.ec6.gamma_M_persistent, 1.5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch     s;
        std::string err;
        NAD_Set     set = Read_Set(s, Set_Text(c.ec0, c.ec6, c.ec9), &err);
        EXPECT_EQ(err, "");
        EXPECT_EQ(set.newer_parts, 0);
        c.check(set);
    }
}

TEST(NadPartBlocks, LegacyBlockWithHeaderVersionZeroHoldsSevenPairs) {
    Scratch      s;
    FILE*        f = Open_Text(s, "legacy.DEF",
                               " EC5 Parameter\n 1\n Lastfaktoren 0\n" + Numbers(14, 1.2, 0.01) +
                                   Numbers(36, 0.1, 0.01) + "#NAD\n 5 «Nächster»\n");
    NAD_EC0_Part r;
    NAD_EC0_Init(&r);
    EXPECT_EQ(NAD_EC0_Read(f, &r, 0), 1);
    fclose(f);
    EXPECT_DOUBLE_EQ(r.building_gamma[0][6][1], 1.33);
    EXPECT_DOUBLE_EQ(r.building_gamma[1][0][0], 1.00); // accidental: default
    EXPECT_DOUBLE_EQ(r.building_psi[0][0], 0.10);
    EXPECT_DOUBLE_EQ(r.building_psi[11][2], 0.45);
}

// A block that does not read: the part keeps its defaults, its text goes back
// into the set file unchanged, and standard error names set and section.
TEST(NadPartBlocks, BlockThatDoesNotReadIsKeptAsText) {
    struct Case {
        const char* section;
        std::string ec0, ec6, ec9;
        int         bit;
    };
    const Case cases[] = {
        {"EC9", "", "", " 5\n 0\n 1.1 1.25 1.25\n", kNadPart_EC9}, // cut short
        {"EC9", "", "", " 5\n 0\n nan 1.25 1.25 1.25 1.1 1.25 3 1 1.2 1.1\n", kNadPart_EC9},
        {"EC9", "", "", " 5\n 0\n 1.1 1.25 1.25 1.25 1.1 1.25 3 1 0 1.1\n", kNadPart_EC9}, // C 0
        {"EC9", "", "", " 4\n 0\n 1.1 -1.15 1.25 1.25 1.25 1.1 1.25 3 1 1.2\n", kNadPart_EC9},
        {"EC9", "", "", " 7\n 0\n 1.1 x 1.25\n", kNadPart_EC9}, // a newer block that does not read
        {"EC6", "", " 1\n 0\n 1.5\n", "", kNadPart_EC6},
        {"EC6", "", " 1\n 0\n 1.5 0 1.5 1.0\n", "", kNadPart_EC6},
        {"EC6", "", " 1\n", "", kNadPart_EC6},
        {"EC0", " 1.35 1.00\n 1.50 abc\n", "", "", kNadPart_EC0},
        {"EC0", kBuildings + " 5\n" + Numbers(120, 2.0, 0.01), "", "", kNadPart_EC0},
        {"EC0", kBuildings + " inf\n", "", "", kNadPart_EC0},
    };
    NAD_Set defaults;
    NAD_Set_Reset_Defaults(&defaults);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ec0 + c.ec6 + c.ec9);
        Scratch     s;
        std::string err;
        NAD_Set     set = Read_Set(s, Set_Text(c.ec0, c.ec6, c.ec9), &err);
        EXPECT_NE(
            err.find(Cp850_To_Utf8(
                ("NAD «Probe»: Abschnitt " + std::string(c.section) + " nicht lesbar").c_str())),
            std::string::npos);
        EXPECT_EQ(set.unread_parts, c.bit);
        EXPECT_EQ(NAD_EC0_Compare(&set.ec0, &defaults.ec0), 0);
        EXPECT_EQ(NAD_Ec6_Compare(&set.ec6, &defaults.ec6), 1);
        EXPECT_EQ(NAD_EC9_Compare(&set.ec9, &defaults.ec9), 1);
        // Written again, the section holds the same lines.
        const std::string block = c.ec0 + c.ec6 + c.ec9;
        std::string       out = nadtest::Written_Text(
                  s, "out.NAD", [&](FILE* f) { EXPECT_EQ(NAD_File_Write(f, &set), 0); });
        const std::string head = std::string("\n\n#") + c.section + "\n";
        ASSERT_NE(out.find(head), std::string::npos);
        std::string section = out.substr(out.find(head) + head.size());
        section = section.substr(0, section.find("\n\n#"));
        std::string expected = block;
        while (!expected.empty() && expected.back() == '\n') expected.pop_back();
        while (!section.empty() && section.back() == '\n') section.pop_back();
        EXPECT_EQ(section, expected);
    }
}

// A block of a newer program is read as the newest layout; the set is not
// saved over its file, so that no field of the newer program is lost.
TEST(NadPartBlocks, NewerBlockReadsButIsNotSavedOverItsFile) {
    struct Case {
        const char* name;
        std::string text;
        int         bit;
    };
    const Case cases[] = {
        {"EC9 v7", Set_Text("", "", " 7\n 0\n 1.1 1.25 1.25 1.25 1.1 1.25 3 1 1.2 1.15 9.9\n"),
         kNadPart_EC9},
        {"EC6 v2", Set_Text("", " 2\n 0\n 1.4 1.3 1.2 1.1 5\n", ""), kNadPart_EC6},
        {"EC3 v6", "NAD/Version 1\n\n 4 «Probe» 0\n\n\n#EC3\n" + EC3_Block(6), kNadPart_EC3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch s;
        Env     dram("DRAM", s.path("dram"));
        s.write("dram/NADS/1.NAD", c.text);
        NAD_Set set;
        NAD_Set_Reset_Defaults(&set);
        testing::internal::CaptureStderr();
        ASSERT_EQ(NAD_File_Load(1, nullptr, &set), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(set.newer_parts, c.bit);
        EXPECT_EQ(set.unread_parts, 0);
        if (c.bit == kNadPart_EC9) {
            EXPECT_EQ(set.ec9.version, 7);
            EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.15);
        } else if (c.bit == kNadPart_EC6) {
            EXPECT_DOUBLE_EQ(set.ec6.gamma_M_service, 1.1);
        } else {
            EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M0, 1.05);
        }
        static std::vector<std::string> told;
        told.clear();
        NAD_Host_Hooks hooks{};
        hooks.message_box = [](const char* text) { told.push_back(text); };
        NAD_Set_Host_Hooks(&hooks);
        NAD_Set_Refresh_Mode(0);
        EXPECT_EQ(NAD_User_Set_Save(1, &set), -2);
        NAD_Set_Host_Hooks(nullptr);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                           "Bitte aktualisieren Sie das Programm.");
        EXPECT_EQ(s.read("dram/NADS/1.NAD"), c.text);
        // A set of this program's versions is saved.
        set.newer_parts = 0;
        EXPECT_EQ(NAD_User_Set_Save(1, &set), 0);
    }
}

TEST(NadPartBlocks, ComparisonToleranceAndCopy) {
    NAD_EC9_Part a, b;
    NAD_EC9_Init(&a);
    NAD_EC9_Init(&b);
    b.gamma_Ma += 0.00005;
    EXPECT_EQ(NAD_EC9_Compare(&a, &b), 1);
    b.gamma_Ma += 0.00015;
    EXPECT_EQ(NAD_EC9_Compare(&a, &b), 0);
    b = a;
    b.variant = 1;
    EXPECT_EQ(NAD_EC9_Compare(&a, &b), 0);
    b.version = 2;
    NAD_EC9_Copy(&b, &a);
    EXPECT_EQ(b.version, 2);
    EXPECT_EQ(NAD_EC9_Compare(&a, &b), 1);
    EXPECT_EQ(NAD_EC9_Compare(&a, nullptr), 0);

    NAD_EC6_Part c, d;
    NAD_Ec6_Init(&c);
    d = c;
    d.gamma_M_service += 0.00005;
    EXPECT_EQ(NAD_Ec6_Compare(&c, &d), 1);
    d.gamma_M_service += 0.00015;
    EXPECT_EQ(NAD_Ec6_Compare(&c, &d), 0);

    NAD_EC0_Part e, g;
    NAD_EC0_Init(&e);
    g = e;
    g.version = 3;
    EXPECT_EQ(NAD_EC0_Compare(&e, &g), 0);
    g.building_psi[7][3] += 0.0002;
    EXPECT_EQ(NAD_EC0_Compare(&e, &g), 1);
    NAD_EC0_Copy(&g, &e);
    EXPECT_EQ(g.version, 3);
    EXPECT_EQ(NAD_EC0_Compare(&e, &g), 0);
}

TEST(NadPartBlocks, WrittenBlocksReadBackWithinTheirPrecision) {
    Scratch      s;
    NAD_EC9_Part a;
    NAD_EC9_Init(&a);
    a.gamma_M1 = 1.1234567;
    a.C = 1.0000004;
    const std::string t9 = nadtest::Written_Text(s, "ec9", [&](FILE* f) { NAD_EC9_Write(f, &a); });
    EXPECT_EQ(t9, " 5\n 0\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 "
                  "1.000000 1.000000 1.123457\n");
    NAD_EC9_Part b;
    NAD_EC9_Init(&b);
    ASSERT_EQ(NAD_EC9_Read_Text(t9, &b), 1);
    EXPECT_NEAR(b.gamma_M1, 1.123457, 1e-12);

    NAD_EC0_Part e;
    NAD_EC0_Init(&e);
    e.road_bridge_psi[3][1] = 0.756;
    const std::string t0 = nadtest::Written_Text(s, "ec0", [&](FILE* f) { NAD_EC0_Write(f, &e); });
    NAD_EC0_Part      g;
    NAD_EC0_Init(&g);
    ASSERT_EQ(NAD_EC0_Read_Text(t0, 1, &g), 1);
    EXPECT_EQ(g.version, 5);
    EXPECT_DOUBLE_EQ(g.road_bridge_psi[3][1], 0.76);
    g.road_bridge_psi[3][1] = 0.756;
    EXPECT_EQ(NAD_EC0_Compare(&e, &g), 0);
}

// The EN 1999 factors reach the checks of aluminium members: a section that
// does not read is named in the printout's note, like the EN 1993 one.
TEST(NadPartBlocks, UnreadAluminiumSectionIsNamedInTheNote) {
    Scratch s;
    Env     dram("DRAM", s.path("dram"));
    Env     data("DATA", s.path("data"));
    s.write("dram/NADS/1.NAD", Set_Text("", "", " 5\n 0\n 1.1 -1\n"));
    NAD_Reset_State();
    testing::internal::CaptureStderr();
    NAD_Set_Active_By_Name("Probe");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(NAD_Unread_Parts(), kNadPart_EC9);
    EXPECT_STREQ(NAD_Unread_Parts_Note(),
                 "NAD «Probe»: Abschnitt EC9 nicht lesbar (gamma M2 = -1 liegt nicht im Bereich 1 "
                 "bis 2), es werden die Standardwerte (EC-Standard) verwendet");
    EXPECT_NEAR(NAD_Get_EC9()->gamma_M1, 1.1, 1e-12);
    NAD_Reset_State();
}
