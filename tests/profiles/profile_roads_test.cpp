// One file, one printout: a position's profile through the pages' preview
// and through the refresh road of the built program, for each profile source
// (table profiles, parametrised, imported with and without its section
// file), with the table profiles' stored dimensions equal to the table's and
// different from them (a hand-edited file, or one written with an older
// table): the table is the source of a rolled profile's dimensions on both
// roads.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/program_session.h"

namespace {

using namespace program_session;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char kMain[] = " 1 5 200.000000 9.000000 200.000000 15.000000 200.000000 15.000000 1 "
                     "18.000000 0.000000 0.000000\n";
const char kTail[] = " 0.000000 0\n 0.000000 0.000000 0 0\n 0 18.000000 0.000000\n";

// The profile block's lines of the example HE 200 B position (checked
// elastically, or plastically, under N + M_y + V_z) replaced: source, type, h, t_w, b, t_f,
// the root and toe radii (mm) and the name; an import adds its stored part.
struct Block {
    int         source, type;
    double      h, t_w, b, t_f, r, r_2;
    const char* name;
    bool        imported = false;
    bool        plastic = false; // the section checked plastically (the second example)
};

std::string Stored_Name(const char* name) {
    std::string stored = name;
    for (char& c : stored)
        if (c == ' ') c = '~';
    stored.resize(39, '~');
    return " " + stored + "\n";
}

std::string Position_With(const Block& b) {
    std::string text = Read_File(b.plastic ? EC3_SOURCE_DIR "/examples/section-check/SECT_02.INP"
                                           : EC3_SOURCE_DIR "/examples/section-check/SECT_01.INP");
    const std::string name = Stored_Name("HE200B");
    for (const std::string& old : {std::string(kMain), name, std::string(kTail)})
        if (text.find(old) == std::string::npos) return "";
    char main[256], tail[512];
    std::snprintf(main, sizeof main, " %d %d %lf %lf %lf %lf %lf %lf %d %lf 0.000000 0.000000\n",
                  b.source, b.type, b.h, b.t_w, b.b, b.t_f, b.b, b.t_f, b.imported ? 0 : 1, b.r);
    // The stored values of the import: A, e_y, e_z, y_M, z_M, I_1, I_2,
    // alpha, I_T, C_M, width, height, shift y and z, U (mm).
    const char* imported = b.imported ? " 0 0 0 1000 1001\n 1800.000000 13.888900 50.000000 "
                                        "-12.000000 50.000000 3105000.000000 452500.000000 "
                                        "0.000000 35000.000000 12025000000.000000 50.000000 "
                                        "100.000000 0.000000 0.000000 600.000000\n"
                                      : "";
    std::snprintf(tail, sizeof tail, " %lf 0\n 0.000000 0.000000 0 0\n%s 0 %lf %lf\n", b.r_2,
                  imported, b.r, b.r_2);
    text.replace(text.find(kMain), std::string(kMain).size(), main);
    text.replace(text.find(name), name.size(), Stored_Name(b.name));
    text.replace(text.find(kTail), std::string(kTail).size(), tail);
    return text;
}

struct Case {
    const char* what;
    Block       block;
    const char* same_as;         // the case whose printout this one must equal, or none
    const char* section_file;    // a fixture copied beside the input file as NAME_01.XPR
    bool        box;             // the preview shows a message box (closed with Enter)
    bool        refused = false; // the section cannot be described: no verdict
};

const Case kCases[] = {
    {"HE 200 B as in the table", {1, 5, 200, 9, 200, 15, 18, 0, "HE200B"}, nullptr, nullptr, false},
    {"HE 200 B, web 12 stored",
     {1, 5, 200, 12, 200, 15, 18, 0, "HE200B"},
     "HE 200 B as in the table",
     nullptr,
     false},
    {"HE 200 B, an older table's radius and the type I",
     {1, 4, 200, 9, 200, 15, 21, 0, "HE 200 B"},
     "HE 200 B as in the table",
     nullptr,
     false},
    {"HE 200 B as in the table, plastic",
     {1, 5, 200, 9, 200, 15, 18, 0, "HE200B", false, true},
     nullptr,
     nullptr,
     false},
    {"HE 200 B, web 12 stored, plastic",
     {1, 5, 200, 12, 200, 15, 18, 0, "HE200B", false, true},
     "HE 200 B as in the table, plastic",
     nullptr,
     false},
    {"IPE 300 as in the table",
     {1, 4, 300, 7.1, 150, 10.7, 15, 0, "IPE300"},
     nullptr,
     nullptr,
     false},
    {"IPE 300, height 310 stored",
     {1, 4, 310, 7.1, 150, 10.7, 15, 0, "IPE300"},
     "IPE 300 as in the table",
     nullptr,
     false},
    {"UPN 200 as in the table",
     {1, 12, 200, 8.5, 75, 11.5, 11.5, 6, "UPN200"},
     nullptr,
     nullptr,
     false},
    {"UPN 200, flange 10 stored",
     {1, 12, 200, 8.5, 75, 10, 11.5, 6, "UPN200"},
     "UPN 200 as in the table",
     nullptr,
     false},
    {"L 100 x 10, leg 90 stored",
     {1, 3, 90, 10, 100, 10, 12, 6, "L100X10"},
     nullptr,
     nullptr,
     false},
    {"MSH 200 x 100 x 8, wall 6 stored",
     {1, 8, 200, 6, 100, 6, 12, 8, "MSH200X100X8"},
     nullptr,
     nullptr,
     false},
    {"R 219.1 x 8, wall 10 stored",
     {1, 9, 219.1, 10, 0, 0, 0, 0, "R219.1X8"},
     nullptr,
     nullptr,
     false},
    {"parametrised H 200 x 200", {0, 5, 200, 9, 200, 15, 18, 0, ""}, nullptr, nullptr, false},
    {"parametrised H 200 x 200, plastic",
     {0, 5, 200, 9, 200, 15, 18, 0, "", false, true},
     nullptr,
     nullptr,
     false},
    {"parametrised H, web 0", {0, 5, 200, 0, 200, 15, 18, 0, ""}, nullptr, nullptr, true, true},
    {"imported with its section file",
     {2, 0, 0, 0, 0, 0, 0, 0, "U-Profil 100x50", true},
     nullptr,
     "import/thin.xpr",
     false},
    {"imported without its section file",
     {2, 0, 0, 0, 0, 0, 0, 0, "U-Profil 100x50", true},
     nullptr,
     nullptr,
     false,
     true},
};

class ProfileRoads : public Program_Session {
protected:
    // The case's file through the preview and through the refresh road; the
    // refresh road's printout, empty when a road failed.
    std::string Both_Roads(const Case& c) {
        const std::string file = Position_With(c.block);
        EXPECT_FALSE(file.empty());
        for (const char* folder : {"pos", "ref"}) {
            const std::string at = std::string(folder) + "/NAME_01.";
            EXPECT_TRUE(Write_File(dir_ / (at + "INP"), file));
            fs::remove(dir_ / (at + "ZOZ"));
            fs::remove(dir_ / (at + "XPR"));
            if (c.section_file)
                fs::copy_file(std::string(EC3_FIXTURES_DIR) + "/" + c.section_file,
                              dir_ / (at + "XPR"));
        }
        const std::string box = c.box ? "key Enter\nwait 100\n" : "";
        EXPECT_EQ(Run("NAME", "pos",
                      "wait 100\n" + Click(kPreview) + "wait 300\n" + box + End_Without_Saving()),
                  0);
        EXPECT_EQ(Run("NAME", "ref", ""), 1);
        const std::string preview = Read_File(dir_ / "pos/NAME_01.ZOZ");
        const std::string refresh = Read_File(dir_ / "ref/NAME_01.ZOZ");
        EXPECT_FALSE(refresh.empty());
        EXPECT_TRUE(preview == refresh) << "the preview and the refresh road differ";
        return refresh;
    }
};

} // namespace

// Table profiles: one printout on both roads, and the table's whatever the
// file stores.
TEST_F(ProfileRoads, TableProfileGivesTheTablesPrintoutOnBothRoads) {
    std::vector<std::pair<std::string, std::string>> printouts;
    for (const Case& c : kCases) {
        if (c.block.source != 1) continue;
        SCOPED_TRACE(c.what);
        const std::string refresh = Both_Roads(c);
        // A table profile is checked: the position has its result.
        EXPECT_TRUE(Has(refresh, "Endergebnis"));
        EXPECT_FALSE(Has(refresh, "Fehler in den Eingabedaten"));
        if (c.same_as) {
            bool compared = false;
            for (const auto& [what, printout] : printouts) {
                if (what == c.same_as) {
                    EXPECT_TRUE(printout == refresh) << "differs from " << what;
                    compared = true;
                }
            }
            EXPECT_TRUE(compared) << "no earlier case " << c.same_as;
        }
        printouts.emplace_back(c.what, refresh);
    }
}

// Parametrised and imported sections: one printout on both roads; a section
// that cannot be described gets no verdict on either.
TEST_F(ProfileRoads, OtherSourcesGiveOnePrintoutOnBothRoads) {
    for (const Case& c : kCases) {
        if (c.block.source == 1) continue;
        SCOPED_TRACE(c.what);
        const std::string refresh = Both_Roads(c);
        EXPECT_EQ(Has(refresh, "Fehler in den Eingabedaten"), c.refused);
    }
}
