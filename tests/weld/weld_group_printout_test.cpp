// The chapter of the weld group design in the printout: the print levels,
// the result lines byte for byte, the half model, torsion, split halves, the
// sketch's seam and the layout directives, and a whole chapter written into
// a document through the paragraph writer and read back.

#include "weld/weld_group_design.h"

#include <gtest/gtest.h>

#include "host/viewer/zoz_render.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "host/layout/zoz_layout.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "weld/weld_group_sketch.h"
#include "weld/weld_group_work.h"
#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;
using weld_test::Printout;
using weld_test::Take;
using weld_test::Z;

class WeldGroupPrintout : public weld_group_test::Captured_Fixture {
protected:
    // The hand-checked connection of the design tests: IPE 300 all round, a = 5.
    void IPE300() {
        // All_Round initialises the whole record, so the forces must be set after it. They are in
        // N and Nmm: 50e6 is 50 kNm.
        All_Round(g, Table_I_Section("IPE300", PROFIL_I), 5);
        g.N = 200e3;
        g.My = 50e6;
        g.Vz = 100e3;
    }
    Weld_Group g;
};

TEST_F(WeldGroupPrintout, LevelZeroOnlyClosesTheParagraphAndGivesTheSameResults) {
    IPE300();
    // The copy is taken before either run, because the design writes its results into the record
    // it is given.
    Weld_Group silent = g;
    ASSERT_EQ(Weld_Group_Design(&silent, nullptr, 0, 0, 0, 0), 0);
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 0, 1, 1, 1), 0);
    EXPECT_EQ(Take(), "{end}");
    // Exact equality is meant: both runs must do the same arithmetic, whether or not a printout is
    // attached.
    EXPECT_EQ(g.U_max, silent.U_max);
    EXPECT_EQ(g.sigma_w_x, silent.sigma_w_x);
    EXPECT_EQ(g.f_1_d, silent.f_1_d);
}

TEST_F(WeldGroupPrintout, LevelOnePrintsCompactRowsAndTheResult) {
    IPE300();
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 1, 1, 1), 0);
    const std::string out = Take();
    // headings without spacing or chapter indents
    EXPECT_EQ(out.find("{indent 0.30}"), std::string::npos);
    EXPECT_PRINTS(out, u8"╬HNachweise in den Endpunkten der Nähte:\n");
    // The row shows the larger of the two utilisations: 198.49 / 360 = 0.551 against 99.25 / 259.2
    // = 0.383.
    EXPECT_PRINTS(out, u8"Naht 8, ╬tPkt. 0: ╬tσ╬\\w,x╬r = 140.35 N/mm² ╬tτ╬\\w,y╬r = 0.00 N/mm² "
                       u8"╬tτ╬\\w,z╬r = 0.00 N/mm² ╬t⇒  U╬\\w╬r = 0.551  <  1  ");
    const std::string result =
        Z(u8"╬HErgebnis:\nNaht 8, ╬tPkt. 0: ╬tσ╬\\w,x╬r = 140.35 N/mm²\n"
          u8"Max:  ╬tσ╬\\1,w,Ed╬r = 198.49 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²,\n"
          u8" ╬tσ╬\\2,w,Ed╬r = 99.25 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ⇒  "
          u8"U╬\\w╬r = 0.551  <  1  ") +
        Markup_OK() + "\n{space 0.30}{end}";
    // The result must be the very end of the chapter. This check has to stop the test first: with
    // a shorter output the unsigned difference below would wrap around and substr would throw.
    ASSERT_GE(out.size(), result.size());
    EXPECT_EQ(out.substr(out.size() - result.size()), result);
    // no detailed check at level 1
    EXPECT_EQ(out.find(Z(u8"Nachweis für")), std::string::npos);
}

TEST_F(WeldGroupPrintout, LevelTwoPrintsEachPointInDetail) {
    IPE300();
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 2, 1, 1, 1), 0);
    const std::string out = Take();
    // The formulas hold no shear term because weld 8 lies on the outer flange face, which carries
    // none here. The detail prints one decimal, 140.35 / sqrt 2 = 99.2, where the compact rows
    // print two.
    EXPECT_PRINTS(out, u8"╬HNachweis für Naht 8, Pkt. 0:\n{indent 0.60}Spannungen auf der "
                       u8"wirksamen Nahtfläche (α = 45°,  σ╬\\w╬r = σ╬\\w,x╬r):\n"
                       u8"σ╬\\s╬r = σ╬\\w╬r╬/.╬rcos(α) = 99.2 N/mm²\n"
                       u8"τ╬\\s╬r = σ╬\\w╬r╬/.╬rsin(α) = 99.2 N/mm²\n");
    EXPECT_PRINTS(out, u8"τ╬\\p╬r = τ╬\\w,z╬r = 40.2 N/mm²\n"); // the web
    EXPECT_PRINTS(out, u8"╬HSpannungen in den Endpunkten der Nähte:\n");
    // The extremes lie at the outer flange faces, z = +-150: 37.53 + 102.82 = 140.4 and 37.53 -
    // 102.82 = -65.3. The shear is that of the web, 100000 / 2486 = 40.2.
    EXPECT_PRINTS(out, u8"Extremale Spannungen  σ╬\\w,x,max╬r = 140.4 N/mm²  σ╬\\w,x,min╬r = "
                       u8"-65.3 N/mm²  τ╬\\w,z,max╬r = 40.2 N/mm²\n");
    // The sums are converted to cm: 5329 mm² gives 53.29 cm². A_w,y holds the horizontal flange
    // welds, 2 * 750 + 4 * 282.25 = 2629 mm², and the length is 5329 / 5 = 1065.8 mm.
    EXPECT_PRINTS(out, u8"ΣA╬\\w╬r = 53.29 cm²,  A╬\\w,y╬r = 26.29 cm²,  A╬\\w,z╬r = 24.86 cm²,  "
                       u8"Σl╬\\w╬r = 106.6 cm\n");
}

TEST_F(WeldGroupPrintout, UtilisationOfOneShowsTheLessOrEqualSignAndOk) {
    // Flat bar 100 x 20 all round, a = 5 (sum A 1200): sigma_w,x = 360 / sqrt 2
    // gives sqrt 2 * sigma_w,x / 360 = 1.
    All_Round(g, Flat_Bar(100, 20), 5);
    g.N = 360 / std::sqrt(2.0) * 1200;
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 0, 0), 0);
    EXPECT_NEAR(g.U_max, 1.0, 1e-12);
    const std::string out = Take();
    // In floating point the utilisation may miss 1 by a last digit; the row must still read as
    // fulfilled. Markup_OK is appended outside Z because it already returns the bytes of the
    // printout.
    const std::string one = Z(u8"U╬\\w╬r = 1.000  ≤  1  ") + Markup_OK() + "\n";
    EXPECT_NE(out.find(one), std::string::npos);
    // Five characters of the number and two blanks lead to the sign, which Z has turned from a
    // UTF-8 sequence into the single byte F3.
    EXPECT_EQ(one[one.find("1.000") + 7], '\xF3');
}

TEST_F(WeldGroupPrintout, UtilisationJustAboveOneFailsWithTheDigitsThatShowIt) {
    // sigma_w,x = 254.6: sqrt 2 * 254.6 / 360 = 1.00016, printed as 1.0002 > 1.
    All_Round(g, Flat_Bar(100, 20), 5);
    g.N = 254.6 * 1200;
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 0, 0), 0);
    EXPECT_NEAR(g.U_max, std::sqrt(2.0) * 254.6 / 360, 1e-12);
    const std::string out = Take();
    // Three decimals would give 1.000 > 1, which contradicts itself, so a fourth is printed to
    // show the excess.
    EXPECT_PRINTS(out, u8"U╬\\w╬r = 1.0002  >  1  ");
    EXPECT_EQ(out.find(Markup_OK()), std::string::npos);
}

TEST_F(WeldGroupPrintout, LimitsLabelStandsOnTheLineOfItsFirstResult) {
    IPE300();
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 1, 0, 0), 0);
    // The label is a paragraph of its own. Storing the height before it and restoring it
    // afterwards puts the first result on the same line, and the indent of 1.30 keeps the result
    // clear of the label.
    EXPECT_PRINTS_FIRST(Take(),
                        u8"╬HKonstruktive Grenzwerte der Schweißnähte:\n{end}{store 1 0.00}"
                        u8"Naht 1: \n{end}{restore 1 0.00}{indent 1.30}Blechdicke t╬\\1╬r = "
                        u8"20.0 mm > 4.0 mm  ");
}

TEST_F(WeldGroupPrintout, WithoutTheSketchTheWeldsAreListedBelowItsStatement) {
    IPE300();
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 1, 0), 0);
    // Reset has removed the sketch service, so a statement stands in place of the drawing. The
    // list still follows, with the same tab stops as below a wide sketch.
    EXPECT_PRINTS(Take(),
                  u8"{end}{reserve 0 6.00}╬HBerechnungsquerschnitt:\n{end}Skizze des "
                  u8"Berechnungsquerschnitts noch nicht verfügbar\n{tabs 1: 1.90 4.40}╬tNaht 1: "
                  u8"╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 150.0 mm\n");
}

double g_scale = 0;
// How many lines with a length the last sketch call was handed.
int    g_sketch_lines = 0;
double Stand_In_Sketch(const Weld_Group*, const Weld_Group_Line* lines, FILE*) {
    g_sketch_lines = 0;
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (lines[i].number && lines[i].l > 0.001) ++g_sketch_lines;
    // The marker goes into the same capture as the text, so the tests can check where in the
    // chapter the sketch is drawn.
    weld_test::Captured() += "{sketch}";
    return g_scale;
}

TEST_F(WeldGroupPrintout, NarrowSketchHasTheListBesideIt) {
    // 150 mm at 50 mm/cm: w = 3 + 1.2 = 4.2 cm < 13: tab stops at w + 1.5, w + 4.
    Weld_Group_Sketch_Service svc;
    svc.draw = Stand_In_Sketch;
    Weld_Set_Group_Sketch_Service(&svc);
    g_scale = 50;
    IPE300();
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 1, 0), 0);
    const std::string out = Take();
    EXPECT_EQ(g_sketch_lines, 12);
    // Store and restore enclose the sketch, which brings the list back up to its top edge. The tab
    // stops are 4.2 + 1.5 = 5.70 and 4.2 + 4 = 8.20.
    EXPECT_PRINTS(out, u8"╬HBerechnungsquerschnitt:\n{end}{store 1 0.00}{sketch}"
                       u8"{restore 1 0.00}{tabs 1: 5.70 8.20}{sety 1 0.20}╬tNaht 1: ");
    EXPECT_PRINTS(out, u8"╬tNaht 12: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 10.7 mm\n{end}{sety 4 0.00}"
                       u8"{sety 1 -0.50}");
}

TEST_F(WeldGroupPrintout, WideSketchHasTheListBelowIt) {
    // 150 mm at 10 mm/cm: w = 16.2 cm: below, 0.5 cm for single welds.
    Weld_Group_Sketch_Service svc;
    svc.draw = Stand_In_Sketch;
    Weld_Set_Group_Sketch_Service(&svc);
    g_scale = 10;
    IPE300();
    g.all_round = 0;
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 1, 0), 0);
    const std::string out = Take();
    // With the list below there is no height to return to, so no store or restore appears, and the
    // tab stops no longer depend on the width of the sketch.
    EXPECT_PRINTS(out, u8"{sketch}{sety 1 -0.70}{tabs 1: 1.90 4.40}{sety 1 0.50}");
    EXPECT_PRINTS(out, u8"mm\n{end}{sety 1 0.20}");
}

TEST_F(WeldGroupPrintout, HalfModelPrintsSeeItsPartnerAndNoPointChecks) {
    // The older route's half model: single welds alike on both sides, no
    // lateral forces; the mirrored welds read "siehe" with their partner.
    IPE300();
    g.all_round = 0;
    // All_Round has set both flags for the full model; clearing them selects the half model. The
    // forces from IPE300 suit it, since N, M_y and V_z are symmetric about the web.
    g.no_symmetry = 0;
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 2, 1, 0, 1), 0);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"Naht 3: ╬tsiehe Naht 2\n");
    EXPECT_PRINTS(out, u8"Naht 5: ╬tsiehe Naht 4\n");
    EXPECT_EQ(out.find(Z(u8"Nachweis für")), std::string::npos);
    const std::string offset_y = Z(u8"Δy╬\\w╬r");
    EXPECT_EQ(out.find(offset_y), std::string::npos);
    EXPECT_PRINTS(out, u8"╬HErgebnis:\n");
    // The utilisation is still formed, although no check of a single point is printed even at
    // level 2.
    EXPECT_GT(g.U_max, 0.4);
}

TEST_F(WeldGroupPrintout, TorsionOfSingleWeldsIsNotedAndPrintedAtThePoints) {
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.all_round = 0; // single welds on every face: still a closed ring
    g.crater_deduction = 0;
    g.Mx = 3e6;
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 2, 0, 0, 0), 0);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"M╬\\x,Ed╬r = 3.00 kNm\n");
    // Only the literal text goes through Z; the colour codes around it are joined as they are.
    EXPECT_NE(out.find(std::string(Markup_Violet()) +
                       Z(u8"Das Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes "
                         u8"Hohlprofil ermittelt !") +
                       Markup_Colour_End()),
              std::string::npos);
    // position 1 with the torsion share along it: tau_w,T = 3e6 / (2 A 5)
    char want[120];
    // This is the thin-walled tube formula T / (2 A t) with the profile's area and the throat as
    // wall thickness. For 2 * 150 * 12 + 276 * 10 = 6360 mm² it gives 47.17 N/mm². The value is
    // taken from the profile, so it follows a change of the section.
    snprintf(want, sizeof want, "%.2lf N/mm", 3e6 / (2 * g.profil.A * 5));
    EXPECT_PRINTS(out, u8"Naht 1, ╬tPkt. 0: ╬tτ╬\\w,T╬r = ");
    EXPECT_NE(out.find(want), std::string::npos);
}

TEST_F(WeldGroupPrintout, SplitHalvesArePrintedUnderTheirBaseNumber) {
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.shear_split = WELD_SPLIT_NM;
    // Set by hand here, as Fill_Weld_Group does for this split: 21 and 28 are the second halves of
    // positions 1 and 8.
    g.number[12] = 21;
    g.number[13] = 28;
    g.a[12] = g.a[13] = 5;
    g.N = 100e3;
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 0, 1), 0);
    const std::string out = Take();
    EXPECT_EQ(out.find("Naht 21"), std::string::npos);
    EXPECT_EQ(out.find("Naht 28"), std::string::npos);
    // No length was given, so the design halves the face itself: 150 / 2 = 75. Both halves print
    // this same row, hence the second search beginning one character after the first match.
    const std::string row = Z(u8"Naht 1: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 75.0 mm\n");
    const size_t      first = out.find(row);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find(row, first + 1), std::string::npos);
}

TEST_F(WeldGroupPrintout, PointThatCannotBeVerifiedIsMarkedInRed) {
    All_Round(g, Flat_Bar(100, 20), 5);
    g.gamma_M2 = 0; // no strength can be formed
    g.N = 100e3;
    EXPECT_NE(Weld_Group_Design(&g, Printout(), 1, 0, 0, 0), 0);
    EXPECT_EQ(g.U_max, -1);
    const std::string out = Take();
    EXPECT_NE(out.find(std::string(Z(u8"╬t")) + Markup_Red() + "nicht ok !!" + Markup_Colour_End()),
              std::string::npos);
    // Without a utilisation there is nothing to sum up, so the result heading must be missing too.
    EXPECT_EQ(out.find(Z(u8"Ergebnis")), std::string::npos);
}

// ---- The chapter in a document ----

// Reads a document the way the format describes it: blank lines and single
// directives between paragraph blocks, each block with its attribute record,
// text lines beginning with a blank and its trailers. Returns "" when the
// document reads, else what broke.
std::string Read_Document(const std::string& doc) {
    std::istringstream in(doc);
    std::string        line;
    // Returns false at the end of the document; each caller turns that into its own message, so a
    // truncated document names the place where it stops.
    auto next = [&](std::string& l) { return static_cast<bool>(std::getline(in, l)); };
    // Reads one attribute record: flags, style, the optional lines the flags announce, and the
    // closing -1. It is used for the first paragraph of a block and for those that follow inside
    // it.
    auto record = [&]() -> std::string {
        std::string flags;
        if (!next(flags) || flags.rfind("0x", 0) != 0) return "record without flags";
        const unsigned long f = std::strtoul(flags.c_str() + 2, nullptr, 16);
        std::string         l;
        if (!next(l)) return "record without style";
        // The call to next stands behind the flag test, so a line is consumed only when its bit is
        // set. The order of these tests is the order of the lines, not of the bits: 0x200 comes
        // last.
        if (f & 0x10 && !next(l)) return "space";
        if (f & 0x20 && !next(l)) return "indents";
        if (f & 0x40) {
            if (!next(l)) return "tabs";
            // Two forms of tab block are accepted: "0x0 n" followed by n stop lines, or "0x2"
            // followed by one line.
            if (l.rfind("0x0 ", 0) == 0) {
                const int n = std::atoi(l.c_str() + 4);
                for (int i = 0; i < n; ++i)
                    if (!next(l)) return "tab stop";
            } else if (l == "0x2") {
                if (!next(l)) return "single tab";
            } else {
                return "tab block " + l;
            }
        }
        if (f & 0x400 && !next(l)) return "factor";
        if (f & 0x800 && !next(l)) return "distance";
        if (f & 0x200 && !next(l)) return "integers";
        // This also catches flags that do not match the lines written: one line too many or too
        // few shifts the rest, and the -1 is not found here. Flags 0x30, for example, need style,
        // space, indents, then -1.
        if (!next(l) || l != "-1") return "record end " + l;
        return "";
    };
    while (next(line)) {
        if (line.empty()) continue;
        // Each directive is followed by one value line, which is skipped without looking at its
        // content.
        if (line == "#STOREYPOS" || line == "#RESTOREYPOS" || line == "#SETYPOS" ||
            line == "#RESERVESPACE") {
            if (!next(line)) return "directive without value";
            continue;
        }
        if (line != "#SHOWPARA") return "stray line: " + line;
        std::string e = record();
        if (!e.empty()) return e;
        // One block can hold several paragraphs, so the loop goes on until a trailer without the
        // continuation bit.
        for (;;) {
            if (!next(line)) return "paragraph not closed";
            if (line.empty() || line[0] == ' ') continue;
            if (line != "#END_OF_TEXT") return "text line without blank: " + line;
            std::string t;
            if (!next(t) || t.rfind("0x", 0) != 0) return "trailer";
            const unsigned long f = std::strtoul(t.c_str() + 2, nullptr, 16);
            if (f & 0x1000 && !next(t)) return "trailer space";
            // Bit 0x4 announces another paragraph in the same block: its record follows directly,
            // without a new #SHOWPARA. Otherwise -1 must close the block.
            if (f & 0x4) {
                e = record();
                if (!e.empty()) return e;
                continue;
            }
            if (!next(t) || t != "-1") return "final trailer";
            break;
        }
    }
    // Reached only when the document ends between blocks; an end inside one has already returned a
    // message.
    return "";
}

TEST_F(WeldGroupPrintout, WholeChapterReadsAsADocument) {
    // SetUp has installed the capture, which would keep the text out of the document; the reset
    // must come before the design.
    Weld_Printout_Reset(); // the paragraph writer itself
    ZOZ_Para_State_Reset();
    Weld_Group_Sketch_Service svc;
    svc.draw = [](const Weld_Group*, const Weld_Group_Line*, FILE* f) {
        // a graphic stands between paragraphs like a directive
        ZOZ_reserveSpaceCM(f, 5);
        return 50.0;
    };
    // The returned scale of 50 makes the sketch narrow, so this chapter also takes the route with
    // store, restore and the list beside it.
    Weld_Set_Group_Sketch_Service(&svc);
    IPE300();
    Zoz_Capture doc;
    ASSERT_EQ(Weld_Group_Design(&g, doc.file(), 2, 1, 1, 1), 0);
    const std::string text = doc.text();
    EXPECT_EQ(Read_Document(text), "");
    EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 0);
    // The leading blank belongs to the document form, where each text line begins with one; the
    // captured text of the other tests has none.
    EXPECT_NE(text.find(Z(u8" ╬HErgebnis:\n")), std::string::npos);
    EXPECT_NE(text.find(Z(u8"U╬\\w╬r = 0.551  <  1")), std::string::npos);
    EXPECT_NEAR(g.U_max, 0.5514, 1e-4);
    // The printout viewer reads and renders the chapter without a warning.
    std::string       pdf;
    Zoz_Render_Report report;
    EXPECT_EQ(Zoz_Render_PDF_Bytes(text, pdf, report), 0) << report.error.text;
    // A return of 0 alone is not enough, since the renderer reports warnings separately.
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_GT(report.pages, 0);
    ZOZ_Para_State_Reset();
}

} // namespace

namespace {

// A section type with its builder; the name appears only in the trace of a failure.
struct Type_Case {
    const char* name;
    Profil (*make)();
};

Profil Round_Bar() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ROUND;
    // h is the diameter. Unlike Flat_Bar, no centroid is set by hand; the values stay as
    // Calc_Profil_Values leaves them.
    p.h = 60;
    S235(p.grade);
    Compute(p);
    return p;
}

// Builders are stored instead of finished profiles, so no section is computed during static
// initialisation, before the test has set up its services. The lambdas capture nothing and
// therefore convert to the plain function pointer.
const Type_Case kTypes[] = {
    {"flat", [] { return Flat_Bar(120, 20); }},
    {"round", Round_Bar},
    {"angle", [] { return Angle(120, 80, 10, 12, 6); }},
    {"I", [] { return I_Section(300, 150, 10, 12, 15); }},
    {"C", [] { return Plain(PROFIL_C, 200, 80, 8, 11); }},
    {"U", [] { return Plain(PROFIL_U, 200, 75, 8.5, 11.5); }},
    {"RHS", [] { return Plain(PROFIL_RHS, 200, 100, 8, 8); }},
    {"tube", [] { return Tube(114.3, 6.3); }},
    {"T", [] { return Plain(PROFIL_T, 150, 150, 10, 12); }},
    {"half-I", [] { return Plain(PROFIL_HALF_I, 150, 160, 8, 13); }},
    {"Z", [] { return Plain(PROFIL_Z, 200, 150, 8, 10); }},
};

// Runs eleven types with three splits and three levels, 99 designs in all. No sketch service is
// installed, so the section part takes its route without a drawing.
TEST_F(WeldGroupPrintout, EveryTypeIsDesignedAtEveryLevelIntoAReadableDocument) {
    Weld_Printout_Reset();
    for (const Type_Case& t : kTypes) {
        for (int split : {0, 1, 2}) {
            for (int level : {0, 1, 2}) {
                SCOPED_TRACE(std::string(t.name) + " split " + std::to_string(split) + " level " +
                             std::to_string(level));
                // Each document starts from a fresh paragraph state, so its text does not depend
                // on the combination before it.
                ZOZ_Para_State_Reset();
                // Initialises g again as well, so no result or force is carried over from the
                // previous round.
                All_Round(g, t.make(), 4);
                g.shear_split = split;
                // All six force components are set, so bending about both axes, shear both ways
                // and torsion act together on each shape.
                g.N = 60e3;
                g.My = 6e6;
                g.Mz = 1e6;
                g.Vy = 8e3;
                g.Vz = 20e3;
                g.Mx = 0.4e6;
                g.contact_share = 0.3;
                Zoz_Capture doc;
                const int   rc = Weld_Group_Design(&g, doc.file(), level, 1, 1, 1);
                EXPECT_EQ(rc, 0);
                // These are bounds of plausibility, not checked values: the lower one also catches
                // the -1 of a group that is not computable.
                EXPECT_GT(g.U_max, 0.001);
                EXPECT_LT(g.U_max, 10);
                // At level 0 too, where only a paragraph close is written, the document must stay
                // readable.
                EXPECT_EQ(Read_Document(doc.text()), "");
                EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 0);
            }
        }
    }
    ZOZ_Para_State_Reset();
}

} // namespace
