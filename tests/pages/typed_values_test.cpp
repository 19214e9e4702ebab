// What the engineer types is what is checked, in the built program: the
// profile name of the demo position in another spelling, empty, or unknown,
// through the pages' preview and through the refresh road; the pages' fields
// typed into, refused and saved.

#include <gtest/gtest.h>

#include <string>

#include "support/program_session.h"

namespace {

using namespace program_session;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The demo position with its profile name (IPE300) replaced, as the input
// file writes names: blanks as '~', 39 characters.
std::string Demo_With_Name(const std::string& name) {
    std::string text = Read_File(EC3_SOURCE_DIR "/examples/demo/DEMO_01.INP");
    std::string stored = name;
    for (char& c : stored)
        if (c == ' ') c = '~';
    stored.resize(39, '~');
    const std::string old = " IPE300" + std::string(33, '~') + "\n";
    const size_t      at = text.find(old);
    if (at == std::string::npos) return "";
    return text.replace(at, old.size(), " " + stored + "\n");
}

using TypedValues = Program_Session;

} // namespace

// One file, one result: the preview of the pages and the refresh road write
// the same printout, whatever the profile name. "IPE 300" is the demo's
// IPE300 and is checked as the demo is; an empty or unknown name chooses no
// profile, so nothing is verified on either road.
TEST_F(TypedValues, ProfileNameGivesOneResultOnBothRoads) {
    ASSERT_TRUE(Write_File(dir_ / "ref/DEMO_01.INP",
                           Read_File(EC3_SOURCE_DIR "/examples/demo/DEMO_01.INP")));
    ASSERT_EQ(Run("DEMO", "ref", ""), 1);
    const std::string demo = Read_File(dir_ / "ref/DEMO_01.ZOZ");
    ASSERT_TRUE(Has(demo, "Nachweis der Schweißnähte"));
    struct Case {
        const char* name;
        bool        checked;
    };
    const Case cases[] = {{"IPE 300", true}, {"ipe300", true}, {"", false}, {"IPE301", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Demo_With_Name(c.name);
        ASSERT_FALSE(file.empty());
        for (const char* folder : {"pos", "ref"}) {
            const std::string at = std::string(folder) + "/NAME_01.";
            ASSERT_TRUE(Write_File(dir_ / (at + "INP"), file));
            fs::remove(dir_ / (at + "ZOZ"));
        }
        // The preview (without a profile it says "Fehler bei der
        // Profilauswahl" in a box, which Enter closes), then the end without
        // saving (the run saved nothing: 0).
        const std::string box = c.checked ? "" : "key Enter\nwait 100\n";
        ASSERT_EQ(Run("NAME", "pos",
                      "wait 100\n" + Click(kPreview) + "wait 300\n" + box + End_Without_Saving()),
                  0);
        ASSERT_EQ(Run("NAME", "ref", ""), 1);
        const std::string preview = Read_File(dir_ / "pos/NAME_01.ZOZ");
        const std::string refresh = Read_File(dir_ / "ref/NAME_01.ZOZ");
        ASSERT_FALSE(preview.empty());
        EXPECT_EQ(preview, refresh);
        if (c.checked) {
            EXPECT_EQ(refresh, demo); // the table's spelling is printed
        } else {
            EXPECT_TRUE(Has(refresh, "Fehler bei der Profilauswahl"));
            EXPECT_TRUE(Has(refresh, "Fehler in den Eingabedaten"));
            EXPECT_FALSE(Has(refresh, "Nachweis der Schweißnähte"));
        }
    }
}
