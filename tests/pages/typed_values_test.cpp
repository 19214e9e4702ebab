// What the engineer types is what is checked, in the built program: the
// profile name of the demo position in another spelling, empty, or unknown,
// through the pages' preview and through the refresh road; the pages' fields
// typed into, refused and saved.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "host/gfx/png_file.h"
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

namespace {

// The settings page (a new position: HE280A, plate 35 mm, single fillet
// welds of 5 mm) and the forces page with its one row of loads.
constexpr Point kPlate_t{160, 262};
constexpr Point kThroat_w1{130, 629}, kThroat_w4{130, 651};
constexpr Point kWeld_Kind{200, 585}, kKind_Fillet{190, 605}, kKind_Butt{190, 616};
constexpr Point kTab_Forces{110, 30};
constexpr Point kRow_N{102, 183}, kRow_My{184, 183};

// A click into the field, the text typed and the edit ended (Enter goes on
// to the next field, Esc leaves that one as it is).
std::string Type(Point p, const std::string& text) {
    return Click(p) + "text " + text + "\nkey Enter\nkey Esc\nwait 50\n";
}

// The throat, length and number lines of the single welds: the throat of
// the weld numbered n.
double Throat_Of(const std::string& file, int n) {
    const size_t at = file.find("\n 1 12\n") != std::string::npos ? file.find("\n 1 12\n")
                                                                  : file.find("\n 0 12\n");
    if (at == std::string::npos) return -1;
    std::istringstream in(file.substr(at + 7));
    for (int i = 0; i < 12; ++i) {
        double a = 0, l = 0;
        int    number = 0;
        in >> a >> l >> number;
        if (number == n) return a;
    }
    return -1;
}

int Red_Pixels(const std::vector<uint32_t>& px, int w, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const uint32_t p = px[static_cast<size_t>(y) * w + x];
            n += (p >> 16 & 0xFF) > 180 && (p >> 8 & 0xFF) < 60 && (p & 0xFF) < 60;
        }
    return n;
}

} // namespace

// The first key typed replaces the field's value, which the file then
// holds: the plate's "35.0" typed 20 is 20 mm (not 35.02), a load "0.00"
// typed 80 is 80 kNm (not 0.008), and -200 kN is taken as it was typed. A
// click into the selected text places the cursor; Ctrl+A selects it again.
TEST_F(TypedValues, FirstKeyReplacesTheValueAndTheFileHoldsIt) {
    std::string s = "wait 100\n" + Type(kPlate_t, "20");
    s += Click(kTab_Forces) + "wait 100\n";
    s += Type(kRow_My, "80") + Type(kRow_N, "-200");
    // The cursor behind "-200.00" and one more digit, then all replaced.
    s += Click(kRow_N) + "wait 600\n" + Click({kRow_N.x + 30, kRow_N.y}) + "key End\ntext 5\n";
    s += "key Ctrl+A\ntext -250\nkey Enter\nkey Esc\nwait 50\n";
    ASSERT_EQ(Run("NEW", "pos", s + Save_And_End()), 1);
    const std::string file = Read_File(dir_ / "pos/NEW_01.INP");
    EXPECT_TRUE(Has(file, "\n 20.000000 0.000000 0.000000\n")) << file; // the plate
    // The load in N and Nmm: N -250 kN, My 80 kNm.
    EXPECT_TRUE(
        Has(file, "\n -250000.000000 80000000.000000 0.000000 0.000000 0.000000 0.000000\n"))
        << file;
}

// A text that is no number, a negative size or throat, or a load beyond the
// range, is refused with a message in the window and the field stays marked until it is corrected or
// the edit given up: the old value stays.
TEST_F(TypedValues, TextThatIsNoNumberIsRefusedInTheWindow) {
    std::string s = "wait 100\nshot before.png\n" + Click(kPlate_t) + "text 2O\nkey Enter\n";
    s += "shot refused.png\nkey Esc\nwait 50\n";
    s += Click(kThroat_w1) + "text -2\nkey Enter\nshot negative.png\ntext 4\nkey Enter\nkey Esc\n";
    // A load beyond 1e12 kN: refused, the row keeps 0.
    s += Click(kTab_Forces) + "wait 100\n" + Click(kRow_N) + "text 1e15\nkey Enter\n";
    s += "shot load.png\nkey Esc\nwait 50\n";
    ASSERT_EQ(Run("NEW", "pos", s + Save_And_End()), 1);
    const std::string file = Read_File(dir_ / "pos/NEW_01.INP");
    EXPECT_TRUE(Has(file, "\n 35.000000 0.000000 0.000000\n")) << file;
    EXPECT_NEAR(Throat_Of(file, 1), 4.0, 1e-9);
    std::vector<uint32_t> px;
    int                   w = 0, h = 0;
    ASSERT_EQ(Read_Png_Rgb((dir_ / "before.png").c_str(), px, w, h), 0);
    EXPECT_EQ(Red_Pixels(px, w, 100, 240, 500, 300), 0);
    ASSERT_EQ(Read_Png_Rgb((dir_ / "refused.png").c_str(), px, w, h), 0);
    // The red frame of the field and the red message below it.
    EXPECT_GT(Red_Pixels(px, w, 100, 240, 500, 300), 150);
    ASSERT_EQ(Read_Png_Rgb((dir_ / "negative.png").c_str(), px, w, h), 0);
    EXPECT_GT(Red_Pixels(px, w, 90, 610, 500, 670), 150);
    ASSERT_EQ(Read_Png_Rgb((dir_ / "load.png").c_str(), px, w, h), 0);
    EXPECT_GT(Red_Pixels(px, w, 60, 165, 400, 215), 150);
    EXPECT_TRUE(Has(file, "\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n")) << file;
}

// Single welds turned into butt welds show the throats their plates allow
// (HE280A: flanges t_f 13 - 3 = 10 mm halved, 5 mm; the web t_w 8 - 3 = 5 mm
// halved, 2.5 mm), which the file then holds; turned back into fillet welds
// they get the throats as typed, 6 and 3 mm.
TEST_F(TypedValues, ButtWeldsLimitTheThroatsAndFilletWeldsGetThemBack) {
    std::string s = "wait 100\n" + Type(kThroat_w1, "6") + Type(kThroat_w4, "3");
    s += Click(kWeld_Kind) + "wait 50\n" + Click(kKind_Butt) + "wait 100\n";
    ASSERT_EQ(Run("NEW", "pos", s + Save_And_End()), 1);
    std::string file = Read_File(dir_ / "pos/NEW_01.INP");
    EXPECT_NEAR(Throat_Of(file, 1), 5.0, 1e-9);
    EXPECT_NEAR(Throat_Of(file, 4), 2.5, 1e-9);
    // The same in one run: butt, then fillet again.
    fs::remove(dir_ / "pos/NEW_01.INP");
    s += Click(kWeld_Kind) + "wait 50\n" + Click(kKind_Fillet) + "wait 100\n";
    ASSERT_EQ(Run("NEW", "pos", s + Save_And_End()), 1);
    file = Read_File(dir_ / "pos/NEW_01.INP");
    EXPECT_NEAR(Throat_Of(file, 1), 6.0, 1e-9);
    EXPECT_NEAR(Throat_Of(file, 4), 3.0, 1e-9);
    EXPECT_NEAR(Throat_Of(file, 2), 5.0, 1e-9);
}
