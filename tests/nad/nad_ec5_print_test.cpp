// The EN 1995 printout of the active set: the set's crack factors, the tables
// the program's rules show, the two-column layout closed so that the text
// after the printout starts at the left margin, and a document the viewer
// renders.

#include "nad/nad_ec5_print.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../host/viewer/viewer_test_support.h"
#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "host/viewer/zoz_render.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_ec5.h"
#include "nad/nad_host.h"
#include "nad/nad_print.h"
#include "nad/nad_print_fixture.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_frame.h"
#include "printout/zoz_capture.h"

namespace {

class NadEc5Print : public nadtest::Print_Fixture {
protected:
    void SetUp() override {
        Print_Fixture::SetUp();
        Program("150", "");
    }
    // A program with masks whose EN 1995 mask is ec5.
    void Ec5_Mask(const char* ec5) {
        Program("150", std::string("#NADS -1\n0 0 0 0 0 ") + ec5 + " 0 0 0 0\n");
    }
    std::string Print() {
        Zoz_Capture zoz;
        NAD_Ec5_Print(zoz.file());
        return zoz.text();
    }
    // Writes the printout and a line after it into a document, renders it
    // and gives the PDF's words.
    std::vector<Pdf_Word> Rendered(const char* after) {
        Frame_Set_Printout_Name(s_.path("B0001").c_str(), 1);
        FILE* f = Open_Printout("1", "Anhang", 0, 16.0, 0);
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        NAD_Ec5_Print(f);
        Fprintf_If_File(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %s\n#END_OF_TEXT\n", after);
        EXPECT_EQ(ZOZ_Layout_Check_Document(f), 0);
        EXPECT_EQ(Close_Printout(f), 0);
        Zoz_Render_Report report;
        EXPECT_EQ(
            Zoz_Render_PDF(s_.path("B0001_01.ZOZ").c_str(), s_.path("out.pdf").c_str(), report), 0)
            << report.error.text;
        EXPECT_TRUE(report.warnings.empty()) << report.warnings.front().text;
        return Pdf_Words(s_.path("out.pdf"));
    }
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const Pdf_Word* Word(const std::vector<Pdf_Word>& words, const std::string& text) {
    for (const Pdf_Word& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

} // namespace

TEST_F(NadEc5Print, CrackFactorsAreTheSetsValues) {
    Activate("EC-Standardparameter");
    NAD_EC5_Part* r = NAD_Ec5_Params();
    ASSERT_NE(r, nullptr);
    // The defaults (EN 1995-1-1 6.1.7(2): 0.67 solid timber and glulam).
    std::string t = Print();
    EXPECT_TRUE(Has(t, "0 0 -1 -1 0\nk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"
                       "k╬\\cr╬r = 1.00   sonst                         \n"));
    EXPECT_TRUE(Has(t, "#END_OF_TEXT\n#SHOWTABLE\n0 1 2\n Rissfaktor\n"));
    r->k_cr_solid = 0.50;
    r->k_cr_other = 0.90;
    t = Print();
    EXPECT_TRUE(Has(t, "k╬\\cr╬r = 0.50   für Voll- und Brettschichtholz\n"));
    EXPECT_TRUE(Has(t, "k╬\\cr╬r = 0.90   sonst"));
    // Variant 0 ends its annex table with the set's crack factors too.
    EXPECT_TRUE(Has(t, " k╬\\cr╬r = 0.50   für Voll- und Brettschichtholz\n"));
    EXPECT_FALSE(Has(t, "0.67   für"));
    // By the German annex rule: its four lines.
    r->k_cr_method = 2;
    t = Print();
    EXPECT_TRUE(Has(t, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n k╬\\cr╬r = 0.67       für "
                       "Laubholz\n"));
}

TEST_F(NadEc5Print, TablesFollowTheRules) {
    struct Case {
        const char* mask; // rules 0 to 8
        bool        head, factors, kmod, annex, torsion, german, store;
    };
    const Case cases[] = {
        {"111111111", true, true, true, true, true, true, true},
        {"110000000", true, true, false, false, false, false, true},
        {"010000000", true, true, false, false, false, false, false},
        {"100000000", true, false, false, false, false, false, false},
        {"000000010", true, false, false, true, false, true, false},
        {"000000001", false, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        NAD_Reset_State();
        Ec5_Mask(c.mask);
        Activate("Deutschland");
        const std::string t = Print();
        EXPECT_EQ(Has(t, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n"), c.head);
        EXPECT_EQ(Has(t, "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n"), c.factors);
        EXPECT_EQ(Has(t, "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n"), c.kmod);
        EXPECT_EQ(Has(t, " Kapitel      Wert"), c.annex);
        EXPECT_EQ(Has(t, " k╬\\shape╬r = 1 + "), c.torsion);
        EXPECT_EQ(Has(t, " 8.6          "), c.german);
        EXPECT_EQ(Has(t, "#STOREYPOS"), c.store);
        EXPECT_EQ(Has(t, "#RESTOREYPOS"), c.store);
        // Every printout ends below what it wrote, at the left margin, with
        // the group closed.
        const std::string end = "#SETYPOS\n4 0\n\n#SETMARGINS\n1 0 0\n\n#RESETMAXMARGIN\n";
        EXPECT_EQ(t.rfind(end), t.size() - end.size())
            << t.substr(t.size() > 200 ? t.size() - 200 : 0);
    }
}

TEST_F(NadEc5Print, Program220HasNoAnnexTableAndNoTorsion) {
    Program("220", "#NADS 1\n");
    Activate("Deutschland");
    const std::string t = Print();
    EXPECT_TRUE(Has(t, " Materialsicherheitsbeiwerte\n"));
    EXPECT_TRUE(Has(t, " Faktor gemäß NCI Zu 6.3.3(2) = "));
    EXPECT_FALSE(Has(t, " Kapitel      Wert"));
    EXPECT_FALSE(Has(t, "k╬\\shape╬r"));
}

TEST_F(NadEc5Print, NothingWithoutAPrintout) {
    Activate("EC-Standardparameter");
    NAD_Ec5_Print(nullptr);
    Zoz_Capture zoz;
    NAD_Print_All_Parts(zoz.file());
    EXPECT_TRUE(Has(zoz.text(), " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"));
}

TEST_F(NadEc5Print, TextAfterTheTwoColumnsStartsAtTheLeftMarginBelowThem) {
    Ec5_Mask("110000000");
    Activate("EC-Standardparameter");
    const std::vector<Pdf_Word> words = Rendered("Nachlauftext");
    const Pdf_Word*             title = Word(words, "Materialsicherheitsbeiwerte");
    const Pdf_Word*             fire = Word(words, "Brandschutz");
    const Pdf_Word*             after = Word(words, "Nachlauftext");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_NEAR(after->x_min, title->x_min, 1.0); // both at the left margin
    EXPECT_GT(after->y_min, fire->y_max);         // below the factor table
}

TEST_F(NadEc5Print, TheDocumentRenders) {
    Program("222", ""); // not in the application table: every rule
    Activate("Deutschland");
    const std::vector<Pdf_Word> words = Rendered("Ende");
    const std::string           text = Pdf_Text(s_.path("out.pdf"));
    EXPECT_TRUE(Has(text, "Materialsicherheitsbeiwerte")) << text;
    EXPECT_TRUE(Has(text, "1.30")) << text;
    EXPECT_TRUE(Has(text, "Bohrlochdurchmesser")) << text;
}
