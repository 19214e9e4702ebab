// The general section check of a welded I 300 x 150 x 7.1 x 10.7 mm in
// S235 (gamma_M0 1.0) on the real thin-walled model, against beam theory
// worked by hand, and its printout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/base_path.h"
#include "model/design_settings.h"
#include "plastic/i_section_method.h"
#include "plastic/line_model_method.h"
#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "profiles/section_descriptor.h"
#include "sectioncheck/design_check_settings.h"
#include "sectioncheck/section_design_check.h"
#include "sectioncheck/section_general_check.h"
#include "support/printout_lines.h"
#include "support/profile_library_fixture.h"
#include "support/ratio_check.h"
#include "support/scratch.h"
#include "thinwall/resistance_plugin.h"

namespace {

// h 30, b 15, t_w 0.71, t_f 1.07 cm: three plates,
// I_y = t_w (h - 2 t_f)³ / 12 + 2 [b t_f³ / 12 + b t_f ((h - t_f) / 2)²] = 7999 cm⁴.
constexpr double kH = 30, kB = 15, kT_w = 0.71, kT_f = 1.07;
constexpr double kH_w = kH - 2 * kT_f;
constexpr double kI_y =
    kT_w * kH_w * kH_w * kH_w / 12 +
    2 * (kB * kT_f * kT_f * kT_f / 12 + kB * kT_f * (kH - kT_f) / 2 * (kH - kT_f) / 2);

class GeneralCheck : public Profile_Library_Test {
protected:
    void SetUp() override {
        Profile_Library_Test::SetUp();
        Reset_Design_Check_Settings();
        Reset_Section_General_Check_State();
        Reset_Section_Design_Check_State();
        Init_Section_Descriptor(&d);
        Section_Generic_Dims g{};
        g.g[0] = kH, g.g[1] = kB, g.g[2] = kT_w, g.g[3] = kT_f, g.g[4] = kB, g.g[5] = kB;
        g.g[8] = kT_f, g.g[9] = kT_f;
        Set_Section_Descriptor_Shape(&d, 5, 110, kSection_Type_I, 0, &g, &g);
    }
    void TearDown() override {
        Release_Section_Descriptor(&d);
        Reset_Section_Design_Check_State();
        Reset_Section_General_Check_State();
        Reset_Design_Check_Settings();
        Profile_Library_Test::TearDown();
    }
    struct Result {
        int    word = 0;
        double U_total = -1, U = -1, U_ct = -1, s_max = 0, s_min = 0, tau = 0, s_v = 0, M_pl = 0;
    };
    // The member check's call: options {method, 0, 0, 1, 0, 0, 0, 0, 1, 0}.
    Result Run(int method, double N, double M_y, double V_z, FILE* doc = nullptr, int level = 2,
               double M_z = 0, double V_y = 0, double T_t = 0, double T_w = 0, double B = 0) {
        Section_General_Options o;
        o.method = method;
        o.unused[0] = 1;
        o.unused[5] = 1;
        o.check_ct = check_ct;
        Result                  r;
        Section_General_Outputs out{&r.U_total, &r.U,   &r.U_ct, &r.s_max,
                                    &r.s_min,   &r.tau, &r.s_v,  &r.M_pl};
        if (!ask_ct) out.U_ct = nullptr;
        r.word = Check_Section_General(&d, &o, kGeneral_Check, 1.0, tube, N, M_y, M_z, V_y, V_z,
                                       T_t, T_w, B, &out, doc, level);
        return r;
    }
    int                check_ct = 0;
    bool               ask_ct = true;
    int                tube = 0;
    Section_Descriptor d{};
};

// The text's lines without their line ends.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    size_t                   at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

} // namespace

TEST_F(GeneralCheck, BendingAgainstBeamTheory) {
    // sigma = M (h / 2) / I_y = 10000 kNcm 15 cm / 7999 cm⁴ = 187.5 N/mm², U = 187.5 / 235.
    ASSERT_NEAR(kI_y, 7999, 1);
    const double sigma = 10000 * (kH / 2) / kI_y * 10;
    const Result r = Run(kGeneral_Elastic, 0, 100, 0);
    EXPECT_EQ(r.word & (kSR_Ran | kSR_Utilisation | kSR_Elastic_Only),
              kSR_Ran | kSR_Utilisation | kSR_Elastic_Only);
    EXPECT_NEAR(r.s_max, sigma, 0.005 * sigma);
    EXPECT_NEAR(r.s_min, -sigma, 0.005 * sigma);
    EXPECT_NEAR(r.U, sigma / 235, 0.005 * sigma / 235);
    EXPECT_NEAR(r.U, 0.798, 0.005 * 0.798);
    EXPECT_NEAR(r.U_total, r.U, 1e-12);
}

TEST_F(GeneralCheck, ShearAgainstBeamTheory) {
    // tau = V S / (I t_w) at the centroid, S = b t_f (h - t_f) / 2 + t_w (h_w / 2)² / 2.
    const double S = kB * kT_f * (kH - kT_f) / 2 + kT_w * (kH_w / 2) * (kH_w / 2) / 2;
    const double tau = 200 * S / (kI_y * kT_w) * 10;
    ASSERT_NEAR(tau, 106.0, 0.5);
    const Result r = Run(kGeneral_Elastic, 0, 0, 200);
    EXPECT_NEAR(r.tau, tau, 0.03 * tau);
    EXPECT_NEAR(r.U, std::sqrt(3.0) * r.tau / 235, 1e-9);
}

TEST_F(GeneralCheck, ElasticPrintout) {
    Zoz_Capture doc;
    Run(kGeneral_Elastic, 0, 100, 50, doc.file(), 2);
    const auto lines = Printed_Lines(doc);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "elastischer Spannungsnachweis für  M╬\\y╬r = 100.00 kNm, V╬\\z╬r = 50.00 kN");
    EXPECT_TRUE(Contains(lines, "max ╠╬\\x╬r ╬tbei y = "));
    EXPECT_TRUE(Contains(lines, "max Í ╬tbei y = "));
    EXPECT_TRUE(Contains(lines, "max ╠╬\\v╬r ╬tbei y = "));
    EXPECT_TRUE(Contains(lines, "Nachweis: ╬t╠╬\\v╬r = "));
}

TEST_F(GeneralCheck, HeadingBreaksAfterTheFourthForce) {
    Zoz_Capture doc;
    Run(kGeneral_Elastic, -10, 10, 20, doc.file(), 1, 5, 6, 1, 0.5, 0.2);
    const auto lines = Printed_Lines(doc);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "elastischer Spannungsnachweis für  N = -10.00 kN, M╬\\y╬r = 10.00 kNm, "
                        "V╬\\z╬r = 20.00 kN, M╬\\z╬r = 5.00 kNm");
    EXPECT_EQ(lines[1],
              "╬tV╬\\y╬r = 6.00 kN, T╬\\t╬r = 1.00 kNm, T╬\\ð╬r = 0.50 kNm, B = 0.20 kNm²");
}

TEST_F(GeneralCheck, LevelZeroWritesTheSummaryLine) {
    Zoz_Capture  doc;
    const Result r = Run(kGeneral_Elastic, 0, 100, 0, doc.file(), 0);
    const auto   lines = Printed_Lines(doc);
    char         expected[80];
    std::snprintf(expected, sizeof expected, "U╬\\╠╬r = %.3f  ", r.U);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(expected, 0), 0u) << lines[0];
}

TEST_F(GeneralCheck, LineModelGivesThePlasticUtilisation) {
    const Result r = Run(kGeneral_Line_Model, 0, 100, 0);
    EXPECT_NE(r.word & kSR_Plastic_Valid, 0);
    // W_pl = b t_f (h - t_f) + t_w h_w² / 4 over the plates; M_pl = W_pl f_y.
    const double W_pl = kB * kT_f * (kH - kT_f) + kT_w * kH_w * kH_w / 4;
    const double M_pl = W_pl * 23.5 / 100;
    EXPECT_NEAR(r.U, 100 / M_pl, 0.03 * 100 / M_pl);
    EXPECT_NEAR(r.M_pl, M_pl, 0.03 * M_pl);
}

TEST_F(GeneralCheck, FailuresAreReportedAsFailures) {
    // A descriptor without a key.
    d.type = 77;
    Zoz_Capture doc;
    EXPECT_EQ(Run(kGeneral_Elastic, 0, 100, 0, doc.file(), 2).word, 0);
    EXPECT_TRUE(Contains(Printed_Lines(doc), "Nachweis wurde nicht geführt"));
}

TEST_F(GeneralCheck, ForceThatIsNotANumberIsNoCheck) {
    Zoz_Capture  doc;
    const Result r = Run(kGeneral_Elastic, NAN, 100, 0, doc.file(), 0);
    EXPECT_EQ(r.word, 0);
    EXPECT_TRUE(Contains(Printed_Lines(doc), "Nachweis wurde nicht geführt"));
}

TEST_F(GeneralCheck, LineModelNeedsTheOutlineRoute) {
    Get_Computing_Section()->outline_switch = 0;
    Zoz_Capture doc;
    EXPECT_EQ(Run(kGeneral_Line_Model, 0, 100, 0, doc.file(), 2).word, 0);
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].rfind("Der Querschnitt kann mit diesem Verfahren nicht nachgewiesen werden", 0),
        0u);
}

// M_y alone: the limit state of the plates is fully plastic,
// M_pl = W_pl f_y with W_pl = b t_f (h - t_f) + t_w h_w² / 4 = 602.1 cm³.
TEST_F(GeneralCheck, LimitStressesReachThePlasticMoment) {
    const double W_pl = kB * kT_f * (kH - kT_f) + kT_w * kH_w * kH_w / 4;
    const double M_pl = W_pl * 23.5 / 100;
    Zoz_Capture  doc;
    const Result r = Run(kGeneral_Limit_Stresses, 0, 100, 0, doc.file(), 2);
    EXPECT_NE(r.word & kSR_Plastic_Valid, 0);
    EXPECT_NEAR(r.U, 100 / M_pl, 0.01 * 100 / M_pl);
    EXPECT_NEAR(r.M_pl, M_pl, 0.01 * M_pl);
    const auto lines = Printed_Lines(doc);
    // Strains in per mille up to the limit strain of 150.
    EXPECT_TRUE(
        Contains(lines, "Grenzdehnungen des Querschnitts (plast.):  ¥╬\\min╬r = -150.00 ë"));
    char expected[80];
    std::snprintf(expected, sizeof expected, "Nachweis: U╬\\pl╬r = %.3f  ", r.U);
    EXPECT_TRUE(Contains(lines, expected));
}

TEST_F(GeneralCheck, FailedSolveFallsBackToTheElasticCheck) {
    Run(kGeneral_Line_Model, 0, 100, 0); // registers the method
    Resistance_Method_Ops* ops = DWQB_Set_Callbacks(nullptr);
    Zoz_Capture            doc;
    Section_Check_Result   driver;
    const Result           r = Run(kGeneral_Line_Model, 0, 100, 0, doc.file(), 2);
    DWQB_Set_Callbacks(ops);
    EXPECT_EQ(r.word & kSR_Plastic_Failed, kSR_Plastic_Failed);
    EXPECT_NE(r.word & kSR_Plastic_Valid, 0);
    EXPECT_NEAR(r.U, 0.798, 0.005 * 0.798); // the elastic utilisation
    const auto lines = Printed_Lines(doc);
    EXPECT_TRUE(Contains(lines, "Der Querschnitt kann plastisch nicht nachgewiesen werden "));
    EXPECT_TRUE(Contains(lines, "Nachweis: ╬t╠╬\\v╬r = "));
}

TEST_F(GeneralCheck, FailedSetUpIsNotAVerifiedSection) {
    Set_Section_Setup_Services(nullptr); // no thin-walled solver
    Invalidate_Cached_Section();
    Computing_Section_Key key{};
    ASSERT_EQ(Descriptor_To_Section_Key(&d, 0.5, &key), 1);
    Section_Key_Data       form{};
    Section_Design_Outputs o;
    const int              steel[2] = {kCheck_Material_Steel, 0};
    EXPECT_EQ(Run_Section_Design_Check(steel, 0, 0, 0, 0, 100, 0, 0, 0, &key, &form, 0, 1.0, &o, 0,
                                       1, nullptr),
              kSR_Setup_Failed);
    Invalidate_Cached_Section();
    Zoz_Capture doc;
    EXPECT_EQ(Run(kGeneral_Elastic, 0, 100, 0, doc.file(), 2).word, 0);
    EXPECT_TRUE(Contains(Printed_Lines(doc), "Nachweis wurde nicht geführt"));
}

// The unrounded utilisation decides and is printed with the digits that keep
// the relation true: a hair above 1 is above 1.
TEST_F(GeneralCheck, UtilisationAHairAboveOneIsAboveOne) {
    const double U_100 = Run(kGeneral_Elastic, 0, 100, 0).U;
    for (double U : {0.9995, 0.99999, 1.0, 1.0001, 1.0005, 1.0009, 1.001}) {
        SCOPED_TRACE(U);
        Zoz_Capture  doc;
        const Result r = Run(kGeneral_Elastic, 0, 100 * U / U_100, 0, doc.file(), 0);
        EXPECT_NEAR(r.U, U, 1e-9);
        const auto lines = Printed_Lines(doc);
        ASSERT_EQ(lines.size(), 1u);
        Expect_True_Relation(lines[0], "U╬\\╠╬r = ", r.U);
        EXPECT_EQ(lines[0].find("nicht ok") != std::string::npos, U > 1 + 1e-9) << lines[0];
    }
}

TEST_F(GeneralCheck, CtLinesOnlyWhenAskedFor) {
    check_ct = 1;
    struct Case {
        const char* what;
        bool        ask;
        int         tube;
        bool        lines, support_words;
    };
    const Case cases[] = {{"asked", true, 0, true, true},
                          {"not asked", false, 0, false, false},
                          {"tube", true, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ask_ct = c.ask;
        tube = c.tube;
        Zoz_Capture  doc;
        const Result r = Run(kGeneral_Elastic, -300, 100, 0, doc.file(), 2);
        EXPECT_NE(r.word & kSR_Classified, 0);
        const auto lines = Printed_Lines(doc);
        EXPECT_EQ(Contains(lines, "c/t-Verhältnis"), c.lines);
        EXPECT_EQ(Contains(lines, "Ausnutzung U╬\\c/t╬r = "), c.lines);
        EXPECT_EQ(Contains(lines, "einseitig gestützt: "), c.support_words);
        EXPECT_EQ(Contains(lines, "beidseitig gestützt: "), c.support_words);
        EXPECT_EQ(Contains(lines, "gesamt: "), c.support_words);
        if (c.ask) {
            EXPECT_GT(r.U_ct, 0.01);
        }
    }
}

TEST_F(GeneralCheck, LineModelPrintsItsLines) {
    Zoz_Capture  doc;
    const Result r = Run(kGeneral_Line_Model, 0, 100, 0, doc.file(), 2);
    ASSERT_NE(r.word & kSR_Plastic_Valid, 0);
    const auto lines = Printed_Lines(doc);
    EXPECT_TRUE(Contains(lines, "Linien des Querschnitts:"));
    // The web from flange centre to flange centre: z = -+(h - t_f) / 2 = 144.65 mm
    // (the last digit left to the rounding of the float coordinates).
    EXPECT_TRUE(Contains(lines, "y╬\\a╬r = 0.0 mm,  z╬\\a╬r = -144."));
    EXPECT_TRUE(Contains(lines, "y╬\\e╬r = 0.0 mm,  z╬\\e╬r = 144."));
    char expected[80];
    std::snprintf(expected, sizeof expected, "Nachweis: U╬\\pl╬r = %.3f  ", r.U);
    EXPECT_TRUE(Contains(lines, expected));
}

// Flexural buckling about y-y (EN 1993-1-1 6.3.1.2) of the welded I, L_cr = 5 m:
// A = 2 b t_f + h_w t_w = 51.88 cm², i = sqrt(I_y / A) = 12.42 cm,
// lambda_1 = pi sqrt(210000 / 235) = 93.91, lambda = 500 / (i lambda_1) = 0.429;
// curve b (welded I, t_f <= 40 mm): chi = 0.914, U = N / (chi A f_y).
TEST_F(GeneralCheck, FlexuralBucklingInThePlane) {
    Computing_Section_Key key{};
    ASSERT_EQ(Descriptor_To_Section_Key(&d, 0.5, &key), 1);
    Section_Key_Data form{};
    const auto       both = [](int v) { return static_cast<float>(v * 65537.0 + 0.1); };
    form.options[0] = both(2), form.options[2] = both(4), form.options[3] = both(0x100);
    form.buckling_beta[0] = 1.0f, form.member_length[0] = 5.0f;
    const double A = 2 * kB * kT_f + kH_w * kT_w;
    const double lambda = 500 / (std::sqrt(kI_y / A) * M_PI * std::sqrt(210000.0 / 235));
    const double phi = 0.5 * (1 + 0.34 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
    ASSERT_NEAR(chi, 0.914, 0.001);
    const int              steel[2] = {kCheck_Material_Steel, 0};
    Section_Design_Outputs o;
    Section_Check_Result   r;
    const int word = Run_Section_Design_Check(steel, -500, 0, 0, 0, 0, 0, 0, 0, &key, &form, 0, 1.0,
                                              &o, 0, 1, &r);
    EXPECT_NE(word & kSR_Buckling_In, 0);
    EXPECT_EQ(word & kSR_Buckling_Out, 0);
    const double U = 500 / (chi * A * 23.5);
    EXPECT_NEAR(r.U_buckling, U, 0.005 * U);
    EXPECT_NEAR(r.U_total, std::max(r.U, r.U_buckling), 1e-12);
    // Tension needs no buckling check.
    Run_Section_Design_Check(steel, 500, 0, 0, 0, 0, 0, 0, 0, &key, &form, 0, 1.0, &o, 0, 1, &r);
    EXPECT_EQ(r.U_buckling, 0.0);
}

// The module's switch of the plastic methods: set, the limit stresses and the
// line model leave the warping equilibrium aside, which can only raise the
// capacity; taken back, the check is the one of the start.
TEST_F(GeneralCheck, PlasticOptionFlagLeavesTheWarpingEquilibriumAside) {
    static const int on = 1;
    for (int method : {kGeneral_Limit_Stresses, kGeneral_Line_Model}) {
        SCOPED_TRACE(method);
        Zoz_Capture  plain;
        const Result r = Run(method, -300, 50, 50, plain.file(), 2, 5);
        EXPECT_FALSE(Contains(Printed_Lines(plain), "ohne Verwölbungsgleichgewicht"));
        EXPECT_EQ(Set_Plastic_Option_Flag(&on), &on);
        Zoz_Capture  free;
        const Result f = Run(method, -300, 50, 50, free.file(), 2, 5);
        EXPECT_TRUE(Contains(Printed_Lines(free), "ohne Verwölbungsgleichgewicht"));
        EXPECT_LT(f.U, r.U);
        EXPECT_EQ(Set_Plastic_Option_Flag(nullptr), nullptr);
        EXPECT_NEAR(Run(method, -300, 50, 50, nullptr, 2, 5).U, r.U, 1e-9);
    }
}

// The limit strain of the plastic limit stresses: 150 mm/m at the start; at
// 2 mm/m on the outer fibres under M_y alone the curvature is 0.002 / 15 cm,
// the web yields beyond z_y = (235 / 210000) / (0.002 / 15) = 8.39 cm and
// M = f_y [b t_f (h - t_f) + t_w (h_w² / 4 - z_y²) + 2 t_w z_y² / 3]
// = 137.6 kNm (at 150 mm/m the plastic moment 141.5 kNm).
TEST_F(GeneralCheck, PlasticLimitValueIsTheLimitStrain) {
    Zoz_Capture  plastic;
    const Result r = Run(kGeneral_Limit_Stresses, 0, 100, 0, plastic.file(), 2);
    EXPECT_TRUE(Contains(Printed_Lines(plastic), "¥╬\\min╬r = -150.00 ë"));
    Set_Plastic_Limit_Value(2.0);
    Zoz_Capture  limited;
    const Result l = Run(kGeneral_Limit_Stresses, 0, 100, 0, limited.file(), 2);
    EXPECT_TRUE(Contains(Printed_Lines(limited), "¥╬\\min╬r = -2.00 ë"));
    const double z_y = (235.0 / 210000) / (0.002 / (kH / 2));
    const double M = 23.5 *
                     (kB * kT_f * (kH - kT_f) + kT_w * (kH_w * kH_w / 4 - z_y * z_y) +
                      2 * kT_w * z_y * z_y / 3) /
                     100;
    ASSERT_NEAR(M, 137.6, 0.05);
    EXPECT_NEAR(l.U, 100 / M, 0.01 * 100 / M);
    EXPECT_GT(l.U, r.U);
    Set_Plastic_Limit_Value(150.0);
    EXPECT_NEAR(Run(kGeneral_Limit_Stresses, 0, 100, 0).U, r.U, 1e-9);
}

// The diagnostic files: off at the start; with the flag the elastic check
// writes "e.res" (every node's unit stresses: per unit N 1 / A) and the
// plastic limit stresses "p.res" (the limit strains within 150 mm/m and the
// limit stresses within f_y), named by the base path, the file id and the
// number.
TEST_F(GeneralCheck, ResultFilesOfTheTriangulation) {
    Scratch_Dir dir;
    Reset_Base_Path_State();
    ASSERT_NE(Set_Base_Path((dir.path() + "/ABCD0001").c_str()), nullptr);
    EXPECT_EQ(Set_Result_File_Number(7), 7);
    EXPECT_STREQ(Result_File_Suffix(), "_7");
    auto written = [&](const char* ending) {
        std::vector<std::string> lines;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            const std::string end = std::string("_7") + ending;
            if (name.rfind("ABCD0001", 0) == 0 && name.size() > end.size() &&
                name.compare(name.size() - end.size(), end.size(), end) == 0)
                lines = Lines_Of(Read_File(e.path().string()));
        }
        return lines;
    };
    Run(kGeneral_Elastic, 0, 100, 0);
    EXPECT_TRUE(written("e.res").empty());

    static const int on = 1;
    EXPECT_EQ(Set_Result_File_Flag(&on), &on);
    Run(kGeneral_Elastic, 0, 100, 0);
    const auto e = written("e.res");
    ASSERT_GE(e.size(), 5u);
    EXPECT_EQ(e[0], "PARAMS 0");
    EXPECT_EQ(e[1], "");
    int nodes = 0, elements = 0;
    ASSERT_EQ(std::sscanf(e[2].c_str(), "NODES %d", &nodes), 1);
    ASSERT_GT(nodes, 3);
    ASSERT_GE(e.size(), static_cast<size_t>(nodes) + 6);
    const double A = 2 * kB * kT_f + kH_w * kT_w;
    for (int i = 0; i < nodes; ++i) {
        int       number = 0;
        double    v[11] = {};
        const int read =
            std::sscanf(e[3 + i].c_str(), " %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &number,
                        &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
        ASSERT_EQ(read, 11) << e[3 + i];
        EXPECT_EQ(number, i + 1);
        EXPECT_NEAR(v[3], 1 / A, 1e-3 / A) << e[3 + i]; // sigma per unit N
    }
    EXPECT_EQ(e[3 + nodes], "");
    ASSERT_EQ(std::sscanf(e[4 + nodes].c_str(), "ELEMENTS %d", &elements), 1);
    ASSERT_GT(elements, 0);
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(std::sscanf(e[5 + nodes].c_str(), " %d %d %d", &a, &b, &c), 3);
    for (int k : {a, b, c}) EXPECT_TRUE(k >= 1 && k <= nodes) << k;

    Run(kGeneral_Limit_Stresses, 0, 100, 0);
    const auto p = written("p.res");
    ASSERT_GE(p.size(), 5u);
    ASSERT_EQ(std::sscanf(p[2].c_str(), "NODES %d", &nodes), 1);
    ASSERT_GE(p.size(), static_cast<size_t>(nodes) + 3);
    int formed = 0;
    for (int i = 0; i < nodes; ++i) {
        int    number = 0;
        double v[11] = {};
        if (std::sscanf(p[3 + i].c_str(), " %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &number,
                        &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]) != 11)
            continue;
        ++formed;
        EXPECT_EQ(number, i + 1);
        EXPECT_LE(std::fabs(v[3]), 150.0 + 1e-6);         // limit strain, mm/m
        EXPECT_LE(std::fabs(v[4]), 235.0 * 1.001 + 1e-6); // sigma, N/mm²
        EXPECT_LE(v[6], 235.0 * 1.001 + 1e-6);            // sigma_v
        EXPECT_EQ(v[7], 0.0);
    }
    EXPECT_GT(formed, nodes / 2);
    Set_Result_File_Flag(nullptr);
    Reset_Base_Path_State();
}

// The lines of the partial internal forces method of I-sections on the
// welded I under M_y = 50 kNm alone: every plate at f_y (eta 1), the flanges
// N_pl,o = b t_f f_y, the web h_w t_w f_y, the main bending against
// +-W_pl f_y (W_pl = b t_f (h - t_f) + t_w h_w² / 4), U = 50 / (W_pl f_y).
// The lines of the method stand in place of its result table.
TEST_F(GeneralCheck, ISectionMethodLines) {
    const double N_o = kB * kT_f * 23.5, N_s = kH_w * kT_w * 23.5;
    const double M_pl = (kB * kT_f * (kH - kT_f) + kT_w * kH_w * kH_w / 4) * 23.5 / 100;
    char         flange[200], web[200], main_1[200], main_2[200];
    std::snprintf(flange, sizeof flange,
                  " ╬tGrenznormalkräfte N╬\\max,O╬r = %.2lf kN, N╬\\min,O╬r = %.2lf kN", N_o, -N_o);
    std::snprintf(web, sizeof web,
                  " ╬tGrenznormalkräfte N╬\\max,S╬r = %.2lf kN, N╬\\min,S╬r = %.2lf kN", N_s, -N_s);
    std::snprintf(main_1, sizeof main_1,
                  "Hauptbieg.: ╬tN = 0.00 kN, Grenznormalkräfte N╬\\max╬r = %.2lf kN, "
                  "N╬\\min╬r = %.2lf kN",
                  2 * N_o + N_s, -(2 * N_o + N_s));
    std::snprintf(main_2, sizeof main_2,
                  " ╬tM╬\\y╬r = 50.00 kNm, Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = "
                  "%.2lf kNm  ê  U╬\\My╬r = %.3lf",
                  M_pl, -M_pl, 50 / M_pl);
    for (int level : {2, 1}) {
        SCOPED_TRACE(level);
        Zoz_Capture doc;
        Run(kGeneral_I_Section, 0, 50, 0, doc.file(), level);
        const auto lines = Printed_Lines(doc);
        EXPECT_EQ(Contains(lines, "zul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = 235.0 N/mm²,  "
                                  "Í╬\\Rd╬r = 135.7 N/mm²"),
                  level == 2);
        const std::vector<std::string> expected = {
            "Obergurt: ╬tQuerkraft V╬\\O╬r = 0.00 kN, Torsion T╬\\pO╬r = 0.00 kNm, Gurtbiegung "
            "M╬\\╠,O╬r = 0.00 kNm",
            flange,
            "Untergurt: ╬tQuerkraft V╬\\U╬r = 0.00 kN, Torsion T╬\\pU╬r = 0.00 kNm, Gurtbiegung "
            "M╬\\╠,U╬r = 0.00 kNm",
            "Steg: ╬tQuerkraft V╬\\S╬r = 0.00 kN, Torsion T╬\\pS╬r = 0.00 kNm",
            web,
            main_1,
            main_2,
        };
        for (const std::string& text : expected) EXPECT_TRUE(Contains(lines, text)) << text;
        // The load increase stops within [0.995, 1] of the full use.
        ASSERT_FALSE(lines.empty());
        double U = 0;
        ASSERT_EQ(
            std::sscanf(lines.back().c_str(), "Gesamt (ggf. aus Laststeigerung): max U = %lf", &U),
            1)
            << lines.back();
        EXPECT_NEAR(U, 50 / M_pl, 0.006 * 50 / M_pl);
        EXPECT_FALSE(Contains(lines, "Teilschnittgrößen"));
    }
}

// The items that depend on the block's values, on a block written by hand:
// the shear stress tau = U_tau f_y / sqrt 3, the flange bending stress U_MS
// eta f_y, a flange that shear has left without capacity and main bending
// without limit moments ("keine weitere Lastaufnahme möglich").
TEST(GeneralCheckLines, ISectionItemsByTheirValues) {
    TSV_I_Result b{};
    b.f_y = 23.5, b.tau_R = 23.5 / std::sqrt(3.0);
    b.V_o = 12.5, b.M_xp_o = 40, b.U_tau_o = 0.5, b.M_Sa_o = 300, b.U_MS_o = 0.25, b.eta_o = 0.8;
    b.N_o_max = 200, b.N_o_min = -150;
    b.V_u = 30, b.U_tau_u = 1, b.eta_u = 0; // exhausted by shear: no limits
    b.N = -100, b.M_y_s = 2500, b.N_max = 500, b.N_min = -400, b.U_N = 0.25;
    b.U = 1.2;
    Zoz_Capture doc;
    Print_I_Section_Method_Lines(doc.file(), &b, 2);
    const auto                     lines = Printed_Lines(doc);
    const std::vector<std::string> expected = {
        "zul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = 235.0 N/mm²,  Í╬\\Rd╬r = 135.7 N/mm²",
        "Obergurt: ╬tQuerkraft V╬\\O╬r = 12.50 kN, Torsion T╬\\pO╬r = 0.40 kNm, Schubspg. "
        "Í╬\\O╬r = 67.84 N/mm²  ê  U╬\\Í,O╬r = 0.500, Gurtbiegung M╬\\╠,O╬r = 3.00 kNm, "
        "Biegespannung ╠╬\\O╬r = 47.00 N/mm²  ê  U╬\\╠,O╬r = 0.250",
        " ╬tGrenznormalkräfte N╬\\max,O╬r = 200.00 kN, N╬\\min,O╬r = -150.00 kN",
        std::string("Untergurt: ╬tQuerkraft V╬\\U╬r = 30.00 kN, Torsion T╬\\pU╬r = 0.00 kNm, "
                    "Schubspg. Í╬\\U╬r = 135.68 N/mm²  ê  U╬\\Í,U╬r = 1.000, Gurtbiegung "
                    "M╬\\╠,U╬r = 0.00 kNm, keine weitere Lastaufnahme möglich ") +
            Markup_Alarm(),
        " ╬tGrenznormalkräfte N╬\\max,U╬r = 0.00 kN, N╬\\min,U╬r = 0.00 kN",
        "Hauptbieg.: ╬tN = -100.00 kN, Grenznormalkräfte N╬\\max╬r = 500.00 kN, N╬\\min╬r = "
        "-400.00 kN  ê  U╬\\N╬r = 0.250",
        std::string(" ╬tM╬\\y╬r = 25.00 kNm, keine weitere Lastaufnahme möglich ") + Markup_Alarm(),
        std::string("Gesamt (ggf. aus Laststeigerung): max U = 1.200  >  1  ") + Markup_Not_OK(),
    };
    ASSERT_EQ(lines, expected);
    // The web has nothing: no row; level 1 leaves the strengths out.
    Zoz_Capture short_doc;
    Print_I_Section_Method_Lines(short_doc.file(), &b, 1);
    const auto short_lines = Printed_Lines(short_doc);
    ASSERT_EQ(short_lines.size(), expected.size() - 1);
    EXPECT_EQ(short_lines[0], expected[1]);
}
