// Messages of the interactive program stand in its window, not only on
// standard error: the profile manager that cannot be started, an unusable
// library profile and a plate without thickness, each met as an engineer
// meets it (the built program on an event script; the message box's texts
// read from the layout of a shot).

#include <gtest/gtest.h>

#include <string>

#include "support/component_fixture.h"
#include "support/program_run.h"

namespace {

using layout_test::Has_Text;
using program_test::Click;

class WindowMessages : public program_test::Program_Session {
protected:
    void TearDown() override { Release_Weld_Component(&c_); }
    // The demo's connection: IPE 300 from the library, plate 20 mm, the
    // all-round fillet weld of 5 mm, one load combination.
    void Connection() {
        Default_Weld_Component(&c_);
        c_.profil.source = PROFIL_LIBRARY;
        snprintf(c_.profil.name, sizeof c_.profil.name, "%s", "IPE300");
        c_.plate.t = 20;
        c_.all_round = 1;
        c_.a_w1 = c_.a_w2 = c_.a_wfu = 5;
        Alloc_Load_Cases(&c_, 1);
        snprintf(c_.load_cases[0].name, sizeof c_.load_cases[0].name, "%s", "Lk 1");
        c_.load_cases[0].N = 1e5;
        c_.load_cases[0].My = 2e7;
    }
    Weld_Component c_{};
};

// The button "..." beside the manager's picture, without the tool installed:
// a box names the program that cannot be started.
TEST_F(WindowMessages, ProfileManagerThatCannotBeStartedIsToldInTheWindow) {
    Connection();
    Write_Position(c_);
    Run("wait 100\n" + Click(114, 389) + "shot box.png\nkey Enter\nwait 100\nshot after.png\n");
    const auto box = Layout("box");
    EXPECT_TRUE(Has_Text(box, "Der KWS-Profilmanager"));
    EXPECT_TRUE(Has_Text(box, "kann nicht gestartet werden."));
    EXPECT_FALSE(Has_Text(Layout("after"), "kann nicht gestartet werden."));
}

// A library profile without a usable name, and a plate of thickness 0: the
// design run behind the results tab tells it in the window.
TEST_F(WindowMessages, ChecksBehindTheResultsTabAreToldInTheWindow) {
    struct Case {
        const char* what;
        void (*set)(Weld_Component*);
        const char* shown;
    };
    const Case kCases[] = {
        {"no profile name", [](Weld_Component* c) { c->profil.name[0] = '\0'; },
         "Fehler bei der Profilauswahl"},
        {"no plate thickness", [](Weld_Component* c) { c->plate.t = 0; }, "Blechdicke t ="},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.what);
        Connection();
        k.set(&c_);
        Write_Position(c_);
        Run("wait 100\n" + program_test::kTab_Results + "shot box.png\n");
        bool shown = false;
        for (const auto& b : Layout("box")) shown |= b.text.rfind(Cp850_To_Utf8(k.shown), 0) == 0;
        EXPECT_TRUE(shown);
        Release_Weld_Component(&c_);
    }
}

// The web's throat of the all-round weld typed as 0: the weld check cannot be
// made, and the results page and the printout say that the throat a_w is 0
// and which welds take it (the web's welds 4 and 5 of the I section, as the
// input file numbers its slots).
TEST_F(WindowMessages, ThroatOfZeroIsNamedOnTheResultsPageAndInThePrintout) {
    Connection();
    c_.a_w1 = 0;
    c_.load_cases[0].Vz = 5e4; // a shear force that only the web's welds take
    Write_Position(c_);
    Run("wait 100\n" + program_test::kTab_Results + "shot results.png\n");
    const auto                     page = Layout("results");
    const layout_test::Layout_Box* before = nullptr;
    for (const auto& b : page)
        if (b.text == "Nahtdicke a") before = &b;
    ASSERT_NE(before, nullptr);
    bool index = false, after = false;
    for (const auto& b : page) {
        index |= b.text == "w" && b.y1 > before->y1 && b.x1 > before->x2;
        after |= b.text == Cp850_To_Utf8(" = 0 mm (Nähte 4, 5): die Schweißnaht hat keine Dicke");
    }
    EXPECT_TRUE(index);
    EXPECT_TRUE(after);
    for (const std::string& f : layout_test::Layout_Faults(page)) ADD_FAILURE() << f;
    // The refresh road: each combination's weld chapter names it before the
    // calculation error.
    ASSERT_EQ(Run(""), 1);
    const std::string zoz = Read_File(dir_ / "pos/K_01.ZOZ");
    const size_t      named =
        zoz.find("Nahtdicke a╬\\w╬r = 0 mm (Nähte 4, 5): die Schweißnaht hat keine Dicke");
    ASSERT_NE(named, std::string::npos);
    EXPECT_LT(named, zoz.find("Fehler bei der Berechnung des Schweißnahtnachweises"));
}

} // namespace
