// Printouts of imported sections: the drawing block's header, size and
// margin, the rows of the point and plate tables, the value lines of both
// values printouts, marked sections only, nothing for a text that does not read.

#include "profiles/import_printout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "import_section_fixture.h"
#include "printout/zoz_capture.h"
#include "profiles/import_models.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_line_models.h"
#include "thinwall/thin_walled_model.h"

namespace {

// A thin-walled T in cm: flange 1 - 2 of 1.2, stem 3 - 4 of 0.8.
const std::string kT = "\nOBJECT\n1 1000 1001\n«T-Profil                »\n"
                       "NODES 3\n1 -5 2.5\n2 5 2.5\n3 0 12.5\n"
                       "LINES 2\n1 1 2 1.2\n2 3 0 0.8\n"
                       "NEWLINES\n"
                       "1 1 2 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
                       "2 3 0 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n -1\n"
                       "VALUES\n.EY_ 0\n.EZ_ 4\n.ALF 0.5\n.A__ 20\n.IT_ 1.5\n.W1- -12.5\n";

std::string With_Node_3(std::string text) {
    // "2 3 0" names node 0, which is not there; node 3 is meant.
    for (size_t at; (at = text.find("2 3 0 ")) != std::string::npos;) text.replace(at, 6, "2 3 1 ");
    return text;
}

Imported_Section* Section(const std::string& text, int kind = IMPORT_THIN_WALLED) {
    return Section_Of_Text(text, kind);
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct ImportPrintout : ::testing::Test {
    void SetUp() override {
        Reset_Imported_Sections();
        Set_Import_Print_Scale(1710);
        Set_Line_Model_Analysis(nullptr);
    }
    void TearDown() override {
        Reset_Imported_Sections();
        DWQB_Reset_Model();
    }
};

// The box grown as the drawing grows it: e0 and g0 after the thickness, then
// v = sqrt(s²/4 + e g/2) - s/2 on both.
double Ratio(double e0, double g0) {
    const double s = e0 + g0, v = std::sqrt(s * s / 4 + e0 * g0 / 2) - s / 2;
    return (e0 + v) / (g0 + v);
}

// Two plates of thickness t from (0, 0) to (w, 0) and to (0, 9 - t).
std::string L_Section(double w, double t) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "\nOBJECT\nNODES 3\n1 0 0\n2 %.12f 0\n3 0 %.12f\nLINES 2\n1 1 2 %g\n2 1 3 %g\n",
                  w - t, 9 - t, t, t);
    return text;
}

// The width whose box has the ratio r (bisection on the growing ratio).
double Width_For(double r) {
    double lo = 0.1, hi = 100;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (Ratio(mid, 9) < r ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

TEST_F(ImportPrintout, DrawingHeaderAndTables) {
    Zoz_Capture out;
    ASSERT_EQ(Print_Thin_Walled_Import(out.file(), Section(With_Node_3(kT)), 0), 1);
    const std::string text = out.text();
    EXPECT_EQ(text.rfind("#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n"
                         " Sonderquerschnitt: T-Profil                \n"
                         " importiert aus dem Programm ╬H╬_ZT-SECT╬r,  Typ: dünnwandig\n0 0 0\n",
                         0),
              0u);
    EXPECT_TRUE(Has(text, " ╬b   1╬r    -50.0    25.0\n"));
    EXPECT_TRUE(Has(text, " ╬b   1╬r     1    2   12.0\n"));
    EXPECT_TRUE(Has(text, " ╬b   2╬r     3    1    8.0\n"));
    EXPECT_TRUE(Has(text, "18 4\n"));
    EXPECT_TRUE(Has(text, "«m»\n"));
    EXPECT_TRUE(Has(text, "«S»\n"));
    EXPECT_TRUE(Has(text, "-1\n\n#SETMARGINS\n257 "));
    EXPECT_TRUE(Has(text, "#SETYPOS\n256 1.0\n"));
    const std::string tail = "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Flag 4: no title lines, no third position.
    Zoz_Capture bare;
    ASSERT_EQ(Print_Thin_Walled_Import(bare.file(), Section(With_Node_3(kT)), 4), 1);
    EXPECT_TRUE(Has(bare.text(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n"));
    EXPECT_FALSE(Has(bare.text(), "#SETYPOS\n256 1.0\n"));
}

TEST_F(ImportPrintout, PaperSizeAndMarginByTheRatioOfTheBox) {
    const double t = 0.1;
    struct Case {
        double ratio;
        double width, height; // cm of paper
        double margin;
    };
    const double r = 7.0 / 9.0;
    const Case   cases[] = {{r + 1e-6, 7, 7 / (r + 1e-6), 8.5},
                            {r - 1e-6, 9 * (r - 1e-6), 9, 9 * (r - 1e-6) + 1.5},
                            {2, 7, 3.5, 8.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        Zoz_Capture out;
        ASSERT_EQ(
            Print_Thin_Walled_Import(out.file(), Section(L_Section(Width_For(c.ratio), t)), 4), 1);
        const std::string text = out.text();
        char              margin[64];
        std::snprintf(margin, sizeof margin, "#SETMARGINS\n257 %f 0\n", c.margin);
        EXPECT_TRUE(Has(text, margin)) << text.substr(text.find("#SETMARGINS"), 40);
        // The mode line holds 1710 times the paper width times its height.
        const size_t mode = text.find("0 0 0\n0 0 0\n") + 12;
        EXPECT_NEAR(std::stod(text.substr(mode)), 1710 * c.width * c.height, 1.0);
    }
}

TEST_F(ImportPrintout, NothingForATextThatDoesNotRead) {
    const std::string bad[] = {
        kT,                                                    // a plate names node 0
        "\nOBJECT\nNODES 100000\n1 0 0\nLINES 0\n",            // a count beyond the limit
        "\nOBJECT\nNODES 2\n1 0 0\n2 1 zwei\nLINES 0\n",       // a number that does not read
        "\nOBJECT\nNODES 1\n1 3 3\nLINES 0\n",                 // an extent of 0 both ways
        "\nOBJECT\nNODES 1\n1 3 3\n",                          // no LINES
        "\nOBJECT\nNODES 2\n1 -1e308 0\n2 1e308 0\nLINES 0\n", // an extent past the reals
    };
    for (const std::string& text : bad) {
        Zoz_Capture out;
        EXPECT_EQ(Print_Thin_Walled_Import(out.file(), Section(text), 0), 0);
        EXPECT_EQ(out.text(), "");
    }
}

TEST_F(ImportPrintout, ValueLinesInTheQuotedForm) {
    Zoz_Capture out;
    Print_Import_Value_Line(out.file(), "", "Querschnittsfläche", "A", 20, "cm╬/2╬r");
    Print_Import_Value_Line(out.file(), "", "Torsionsträgheitsmoment", "I╬\\T╬r", 1.5, "cm╬/4╬r");
    Print_Import_Value_Line(out.file(), "", "Querschnittsstrecke", "i╬\\M╬r", 3, "cm");
    EXPECT_EQ(out.text(), " Querschnittsfläche         A   =        20.00 cm╬/2╬r\n"
                          " Torsionsträgheitsmoment    I╬\\T╬r  =         1.50 cm╬/4╬r\n"
                          " Querschnittsstrecke        i╬\\M╬r  =         3.00 cm\n");
}

TEST_F(ImportPrintout, AngleInDegreesInBothValuesPrintouts) {
    Zoz_Capture thin;
    ASSERT_EQ(Print_Thin_Walled_Import_Values(thin.file(), Section(With_Node_3(kT)), 0), 1);
    EXPECT_TRUE(Has(thin.text(), "\xBA = 28.65 °\n"));
    EXPECT_TRUE(Has(thin.text(), " Querschnittsfläche         A   =        20.00 cm╬/2╬r\n"));
    EXPECT_TRUE(Has(thin.text(), "=        12.50 cm╬/3╬r\n")); // |W|
    EXPECT_TRUE(Has(thin.text(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"));
    EXPECT_TRUE(Has(thin.text(), " 18 ")); // the line model's plates
    EXPECT_TRUE(Has(thin.text(), "e╬\\y╬r = 0.00 cm, e╬\\z╬r = 4.00 cm"));
    Zoz_Capture mm;
    ASSERT_EQ(Print_Thin_Walled_Import_Values(mm.file(), Section(With_Node_3(kT)), 8), 1);
    EXPECT_TRUE(Has(mm.text(), "e╬\\y╬r = 0.0 mm, e╬\\z╬r = 40.0 mm"));

    Zoz_Capture thick;
    ASSERT_EQ(Print_Thick_Walled_Import_Values(thick.file(), Section(kT, IMPORT_THICK_WALLED)), 1);
    EXPECT_TRUE(Has(thick.text(), "      Hauptachsenwinkel          \xBA   =        28.65 °\n"));
    EXPECT_TRUE(Has(thick.text(), "Typ: dickwandig (ohne Abbildung)\n 1 0 -1 -1 0\n Kennwerte\n"));
}

TEST_F(ImportPrintout, ValuesPrintoutFallsBackToTheDrawing) {
    // Without NEWLINES there is no line model.
    std::string text = With_Node_3(kT);
    text.erase(text.find("NEWLINES"), text.find("VALUES") - text.find("NEWLINES"));
    Zoz_Capture out;
    ASSERT_EQ(Print_Thin_Walled_Import_Values(out.file(), Section(text), 0), 1);
    EXPECT_EQ(out.text().rfind("#SETFLAGS\n 4295\n", 0), 0u);
}

TEST_F(ImportPrintout, OnlyMarkedSectionsArePrinted) {
    Imported_Section* a = Section(With_Node_3(kT));
    Section(With_Node_3(kT)); // unmarked
    Imported_Section* thick = Section(kT, IMPORT_THICK_WALLED);
    Imported_Section* empty = Section("", IMPORT_EMPTY);
    Mark_Import_For_Printout(a);
    Mark_Import_For_Printout(thick);
    Mark_Import_For_Printout(empty);
    Zoz_Capture out;
    Print_Marked_Imports_Default(out.file());
    const std::string text = out.text();
    size_t            drawings = 0, thicks = 0;
    for (size_t at = 0; (at = text.find("#SETFLAGS\n 4295", at)) != std::string::npos; ++at)
        ++drawings;
    for (size_t at = 0; (at = text.find("dickwandig", at)) != std::string::npos; ++at) ++thicks;
    EXPECT_EQ(drawings, 1u);
    EXPECT_EQ(thicks, 1u);
}
