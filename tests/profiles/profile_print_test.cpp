#include "profiles/profile_print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/alloc.h"
#include "printout/paragraph.h"
#include "profile_fixture.h"
#include "profiles/profile_copy.h"
#include "profiles/profile_values.h"
#include "profiles/standard_values.h"
#include "support/scratch.h"

namespace pf = profile_fixture;

namespace {

// The captured text of one printout of a copy of the profile.
std::string Printed(const Profil& src, int long_form, int values, int flags) {
    Profil p;
    Copy_Profil(&src, &p);
    pf::g_printout.clear();
    Print_Profil(&p, pf::Printout_Handle(), long_form, values, flags);
    Release_Profil(&p);
    return pf::g_printout;
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The whole printout file of one printout through the real writers.
std::string Printed_To_File(Profil* p, int long_form, int values, int flags) {
    FILE* f = tmpfile();
    ZOZ_Para_State_Reset();
    Print_Profil(p, f, long_form, values, flags);
    ZOZ_Para_End(f);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

Profil I_Shape() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_I;
    p.h = 300;
    p.t_w = 8;
    p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 12;
    return p;
}

Profil Flat_40x10() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_FLAT;
    p.h = 40;
    p.t_w = 10;
    return p;
}

const char* Grade_Stand_In_Text = "<GRADE>\n";
void        Grade_Stand_In(const Profil_Material*, FILE*, int, int, const char*) {
           pf::g_printout += Grade_Stand_In_Text;
}

void Install_Grade_Line() {
    Profil_Shell_Services s = Profil_Get_Shell_Services();
    s.print_steel_grade = Grade_Stand_In;
    Profil_Set_Shell_Services(&s);
}

} // namespace

TEST(ProfilePrint, EqualFlangesPrintTheirWidthAndThicknessOnce) {
    pf::Install_All();
    EXPECT_EQ(Printed(I_Shape(), 0, 0, 0),
              "Profilparameter (I-Profil):\n"
              "h = 300.0 mm, t╬\\w╬r = 8.0 mm, b╬\\f╬r = 200.0 mm, t╬\\f╬r = 12.0 mm\n");
    EXPECT_EQ(Printed(I_Shape(), 1, 0, 0),
              "Profilparameter (I-Profil):\n"
              "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\n"
              "Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 12.0 mm\n");
}

TEST(ProfilePrint, FlangesTwoThousandthsApartPrintAllFour) {
    pf::Install_All();
    Profil p = I_Shape();
    p.t_fu = 12.002;
    EXPECT_EQ(Printed(p, 0, 0, 0), "Profilparameter (I-Profil):\n"
                                   "h = 300.0 mm, t╬\\w╬r = 8.0 mm, b╬\\fo╬r = 200.0 mm, "
                                   "t╬\\fo╬r = 12.0 mm, b╬\\fu╬r = 200.0 mm, t╬\\fu╬r = 12.0 mm\n");
    EXPECT_TRUE(Holds(Printed(p, 1, 0, 0),
                      "Flanschbreite oben b╬\\fo╬r = 200.0 mm, Flanschdicke oben t╬\\fo╬r = "
                      "12.0 mm\nFlanschbreite unten b╬\\fu╬r = 200.0 mm, Flanschdicke unten "
                      "t╬\\fu╬r = 12.0 mm\n"));
    // Less than 0.001 mm apart still counts as equal.
    p.t_fu = 12.0009;
    EXPECT_TRUE(Holds(Printed(p, 0, 0, 0), "b╬\\f╬r = 200.0 mm, t╬\\f╬r = 12.0 mm\n"));
}

TEST(ProfilePrint, RolledIWithOnlyTheToeRadiusHasNoMit) {
    pf::Install_All();
    Profil p = I_Shape();
    p.rolled = 1;
    p.r_2o = 5;
    const std::string text = Printed(p, 0, 0, 0);
    EXPECT_TRUE(Holds(text, "t╬\\f╬r = 12.0 mm, gewalzt r╬\\2o╬r = 5.0 mm, r╬\\2u╬r = 0.0 mm\n"));
    EXPECT_FALSE(Holds(text, " mit"));
    p.r_o = p.r_u = 20;
    EXPECT_TRUE(Holds(Printed(p, 0, 0, 0), ", gewalzt mit r╬\\o╬r = 20.0 mm, r╬\\u╬r = 20.0 mm, "
                                           "r╬\\2o╬r = 5.0 mm, r╬\\2u╬r = 0.0 mm\n"));
    // The long form adds the execution line.
    EXPECT_TRUE(Holds(Printed(p, 1, 0, 0),
                      "gewalztes Profil, Ausrundungsradien r = 20.0 mm, r╬\\2╬r = 5.0 mm\n"));
}

TEST(ProfilePrint, WeldedChannelIsThroughWeldedWhateverItsThroats) {
    pf::Install_All();
    for (double a : {0.0, 5.0}) {
        SCOPED_TRACE(a);
        Profil p;
        Init_Profil(&p);
        p.type = PROFIL_C;
        p.h = 200;
        p.t_w = 8;
        p.b_fo = 75;
        p.t_fo = 11;
        p.a_o = a;
        EXPECT_EQ(Printed(p, 0, 0, 0), "Profilparameter (C-Profil):\n"
                                       "h = 200.0 mm, t╬\\w╬r = 8.0 mm, l = 75.0 mm, t╬\\f╬r = "
                                       "11.0 mm, durchgeschweißt\n");
    }
}

struct WeldCase {
    double      a_o, a_u;
    int         through_o, through_u;
    const char* short_text;
    const char* long_text;
};
const WeldCase kWelds[] = {
    {5, 5, 0, 0, "\nKehlnaht a = 5.0 mm\n", "geschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n"},
    {4, 4, 1, 1, "\ndurchgeschweißt\n", "geschweißtes Profil, durchgeschweißt\n"},
    {5, 4, 0, 1, "\noben Kehlnaht a╬\\o╬r = 5.0 mm, unten durchgeschweißt\n",
     "geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 5.0 mm, unten durchgeschweißt\n"},
};

TEST(ProfilePrint, WeldedIPrintsItsFilletWelds) {
    pf::Install_All();
    for (const WeldCase& c : kWelds) {
        SCOPED_TRACE(c.short_text);
        Profil p = I_Shape();
        p.a_o = c.a_o;
        p.a_u = c.a_u;
        p.welded_through_o = c.through_o;
        p.welded_through_u = c.through_u;
        EXPECT_TRUE(Holds(Printed(p, 0, 0, 0), std::string("t╬\\f╬r = 12.0 mm") + c.short_text));
        EXPECT_TRUE(Holds(Printed(p, 1, 0, 0), c.long_text));
    }
    // Unequal flanges take the weld text on the same line.
    Profil p = I_Shape();
    p.b_fu = 180;
    p.a_o = p.a_u = 5;
    EXPECT_TRUE(Holds(Printed(p, 0, 0, 0), "t╬\\fu╬r = 12.0 mm, Kehlnaht a = 5.0 mm\n"));
}

TEST(ProfilePrint, HollowSectionWithBothRadiiPutsTheFinishOnANewLine) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_RHS;
    p.rolled = 1;
    p.hot_finished = 1;
    p.h = 200;
    p.b_fo = 100;
    p.t_w = p.t_fo = 8;
    p.r_o = 12;
    p.r_2o = 8;
    EXPECT_TRUE(Holds(Printed(p, 0, 0, 0), "t╬\\f╬r = 8.0 mm, gewalzt mit r = 12.0 mm, r╬\\2╬r = "
                                           "8.0 mm\nwarmgefertigt\n"));
    p.r_2o = 0;
    p.hot_finished = 0;
    EXPECT_TRUE(Holds(Printed(p, 0, 0, 0), ", gewalzt mit r = 12.0 mm, kaltgefertigt\n"));
}

TEST(ProfilePrint, LibraryProfileWithoutValuesPrintsItsNameOnly) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    ASSERT_EQ(Init_Profil_By_Name(&p, "HE280A"), 0);
    EXPECT_EQ(Printed(p, 0, 0, 0), "Profil  HE280A\n");
    Install_Grade_Line();
    EXPECT_EQ(Printed(p, 0, 0, 1), "Profil  HE280A, <GRADE>\n");
    // With values the dimensions follow, and the grade line at the end.
    const std::string text = Printed(p, 0, 1, 1);
    EXPECT_EQ(text.substr(0, 15), "Profil  HE280A\n");
    EXPECT_TRUE(Holds(text,
                      "h = 270.0 mm, t╬\\w╬r = 8.0 mm, b╬\\f╬r = 280.0 mm, t╬\\f╬r = 13.0 mm, "
                      "gewalzt mit r╬\\o╬r = 24.0 mm, r╬\\u╬r = 24.0 mm\n"));
    EXPECT_EQ(text.substr(text.size() - 8), "<GRADE>\n");
}

TEST(ProfilePrint, WithoutTheGradePrintoutTheLineEndsAfterTheName) {
    pf::Install_All();
    Profil p = Flat_40x10();
    EXPECT_EQ(Printed(p, 0, 0, 1), "Profilparameter (Flachstahl):\nh = 40.0 mm, t = 10.0 mm\n");
    Install_Grade_Line();
    EXPECT_EQ(Printed(p, 0, 0, 1),
              "Profilparameter (Flachstahl):\nh = 40.0 mm, t = 10.0 mm, <GRADE>\n");
}

TEST(ProfilePrint, TypeZeroPrintsTheAlarmLine) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    EXPECT_EQ(Printed(p, 0, 1, 0), "Profilparameter (Default):\n╬HProfil nicht möglich <ALARM>\n");
}

// Flat bar 40 x 10: A = 400 mm², I_y = 10 40³/12, I_z = 40 10³/12, I_T =
// 0.281 t³ l (side ratio 4), W_pl,y = t h²/4, W_pl,z = h t²/4, U = 100 mm.
TEST(ProfilePrint, ShortValueListBeginsANewLineAfterFiveItems) {
    pf::Install_All();
    EXPECT_EQ(Printed(Flat_40x10(), 0, 1, 0),
              "Profilparameter (Flachstahl):\n"
              "h = 40.0 mm, t = 10.0 mm\n"
              "A = 4.00 cm², I╬\\y╬r = 5.33 cm╬/4╬r, I╬\\z╬r = 0.33 cm╬/4╬r, I╬\\T╬r = 1.12 "
              "cm╬/4╬r, y╬\\s╬r = -5.0 mm\n"
              "z╬\\s╬r = 20.0 mm\n");
}

TEST(ProfilePrint, LongValuesOfAFlatBar) {
    pf::Install_All();
    EXPECT_EQ(Printed(Flat_40x10(), 1, 1, 0),
              "Profilparameter (Flachstahl):\n"
              "Höhe h = 40.0 mm, Dicke t = 10.0 mm\n"
              "Schwerpunktabstand von oben z╬\\s╬r = 20.0 mm\n"
              "Querschnittsfläche A = 4.00 cm², Umfang U = 10.00 cm\n"
              "Flächenträgheitsmomente I╬\\y╬r = 5.33 cm╬/4╬r, I╬\\z╬r = 0.33 cm╬/4╬r\n"
              "plastische Widerstandsmomente W╬\\pl,y╬r = 4.00 cm\xFA, W╬\\pl,z╬r = 1.00 cm\xFA\n"
              "wirksame Schubflächen A╬\\vy╬r = 4.00 cm², A╬\\vz╬r = 4.00 cm²\n"
              "Torsionsträgheitsmoment I╬\\T╬r = 1.12 cm╬/4╬r\n");
    EXPECT_EQ(Section_Values_Plastic_Moduli(), 0); // switched on for the printout only
}

TEST(ProfilePrint, ValuesTheSolverHasToGiveAreNotComputed) {
    pf::Install_All();
    pf::Install_No_Solver();
    Profil p = I_Shape();
    p.type = PROFIL_H;
    p.h = 270;
    p.b_fo = p.b_fu = 280;
    p.t_w = 8;
    p.t_fo = p.t_fu = 13;
    p.rolled = 1;
    p.r_o = p.r_u = 24;
    const std::string text = Printed(p, 0, 1, 0);
    // A = 2 b t_f + (h - 2 t_f) t_w + 4 (1 - pi/4) r² = 9726.44 mm²; I_y by
    // the plates and the fillets about the centroid = 13672.30 cm⁴.
    EXPECT_TRUE(
        Holds(text, "A = 97.26 cm², I╬\\y╬r = 13672.30 cm╬/4╬r, I╬\\z╬r = nicht berechnet"));
    EXPECT_TRUE(Holds(text, "I╬\\T╬r = nicht berechnet"));
    EXPECT_TRUE(Holds(text, "y╬\\s╬r = nicht berechnet"));
    EXPECT_FALSE(Holds(text, "e+"));
}

TEST(ProfilePrint, IndentIsRaisedForTheDimensionsAndLoweredAfter) {
    pf::Install_All();
    ZOZ_Para_State_Reset();
    ZOZ_Para_Set_Indent(1.0);
    Printed(I_Shape(), 1, 1, 0);
    EXPECT_NEAR(ZOZ_Para_Get_Indent(), 1.0, 1e-12);
}

TEST(ProfilePrint, NothingForNullArguments) {
    pf::Install_All();
    Profil p = I_Shape();
    pf::g_printout.clear();
    Print_Profil(&p, nullptr, 0, 1, 1);
    Print_Profil(nullptr, pf::Printout_Handle(), 0, 1, 1);
    EXPECT_EQ(pf::g_printout, "");
}

TEST(ProfilePrint, ThroughTheParagraphWriter) {
    Profil_Reset_Services();
    Profil            p = I_Shape();
    const std::string text = Printed_To_File(&p, 0, 0, 0);
    EXPECT_TRUE(Holds(text, "#SHOWPARA"));
    EXPECT_TRUE(Holds(text, " Profilparameter (I-Profil):\n"));
    EXPECT_TRUE(Holds(text, " h = 300.0 mm, t╬\\w╬r = 8.0 mm, b╬\\f╬r = 200.0 mm, t╬\\f╬r = "
                            "12.0 mm\n"));
}

namespace {

int g_token = 0;

// An imported polygon section with its stored values.
Profil Imported_Polygon(int nodes) {
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    p.import_kind = 1;
    p.import = reinterpret_cast<Imported_Section*>(&g_token);
    p.node_count = nodes;
    p.nodes = static_cast<Profil_Node*>(
        Mem_Calloc(__FILE__, __LINE__, "t", static_cast<size_t>(nodes), sizeof(Profil_Node)));
    for (int i = 0; i < nodes; ++i) p.nodes[i] = {i + 1, 10.0 * i, 5.0 * i, 0.0, 0};
    p.A_imp = 5000;
    p.U_imp = 1200;
    p.e_y_imp = -60;
    p.e_z_imp = 110;
    p.y_M_imp = -60;
    p.z_M_imp = 110;
    p.I_1_imp = 2e7;
    p.I_2_imp = 1e7;
    p.alpha_imp = 30;
    p.width_imp = 120;
    p.height_imp = 220;
    return p;
}

} // namespace

TEST(ProfilePrint, ImportedPrincipalMomentsComeBackFromTheRotatedOnes) {
    pf::Install_All();
    Profil            p = Imported_Polygon(4);
    const std::string text = Printed(p, 1, 0, 0);
    Release_Profil(&p);
    EXPECT_TRUE(Holds(text, "Profilhöhe, -breite h = 220.0 mm, b = 120.0 mm\n"));
    EXPECT_TRUE(Holds(text, "Schwerpunkt y╬\\s╬r = -60.0 mm, z╬\\s╬r = 110.0 mm\n"));
    EXPECT_TRUE(Holds(text, "Querschnittsfläche A = 50.00 cm², Umfang U = 120.00 cm\n"));
    // I_y, I_z, I_yz are I_1 = 2000, I_2 = 1000 cm⁴ turned by 30°; the
    // principal moments turn them back.
    EXPECT_TRUE(Holds(text, "Flächenträgheitsmomente I╬\\y╬r = 1750.00 cm╬/4╬r, I╬\\z╬r = "
                            "1250.00 cm╬/4╬r, I╬\\yz╬r = -433.01 cm╬/4╬r\n"
                            "Hauptträgheitsmomente I╬\\\xC1╬r = 2000.00 cm╬/4╬r, I╬\\\xD3╬r = "
                            "1000.00 cm╬/4╬r, Hauptachsendrehwinkel \xBA = 30.00°\n"));
    EXPECT_FALSE(Holds(text, "Schubmittelpunkt")); // at the centroid
    EXPECT_FALSE(Holds(text, "plastische"));
    EXPECT_FALSE(Holds(text, "Schubflächen")); // the section carries none
}

TEST(ProfilePrint, ImportedProductMomentOfExactlyOneHundredIsNotPrinted) {
    pf::Install_All();
    Profil p = Imported_Polygon(3);
    // (I_1 - I_2)/2 sin(-2 alpha) with alpha = -45°: I_yz = (I_1 - I_2)/2.
    p.alpha_imp = -45;
    p.I_1_imp = 1e6 + 200;
    p.I_2_imp = 1e6;
    EXPECT_FALSE(Holds(Printed(p, 0, 0, 0), "I╬\\yz"));
    p.I_1_imp = 1e6 + 202;
    EXPECT_TRUE(Holds(Printed(p, 0, 0, 0), ", I╬\\yz╬r = 0.01 cm╬/4╬r, \xBA = -45.00°"));
    Release_Profil(&p);
}

TEST(ProfilePrint, PolygonSectionWithoutArcsAndCutOutsHasATwoColumnPointTable) {
    Profil_Reset_Services();
    Profil            p = Imported_Polygon(4);
    const std::string text = Printed_To_File(&p, 1, 1, 0);
    EXPECT_TRUE(Holds(text, "y╬\\p╬r,z╬\\p╬r: Koordinaten der Querschnittspunkte (aus ZT-SECT)"));
    EXPECT_FALSE(Holds(text, "bezogener Stich"));
    EXPECT_FALSE(Holds(text, "Aussparung"));
    EXPECT_TRUE(Holds(text, "\n#SETFLAGS\n 640\n\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 20.5\n"
                            "          y╬\\p╬r      z╬\\p╬r \n"
                            "          mm      mm \n"
                            " 1        0.0     0.0\n"
                            " 2       10.0     5.0\n"));
    EXPECT_TRUE(Holds(text, " 4       30.0    15.0\n#END_OF_TEXT\n"));
    EXPECT_TRUE(Holds(text, "#SETYPOS\n1 -0.5\n"));
    EXPECT_TRUE(Holds(text, "#SETFLAGS\n 896\n"));
    // The values follow the table.
    EXPECT_LT(text.find("#END_OF_TEXT"), text.find("Profilhöhe, -breite"));
    Release_Profil(&p);
}

TEST(ProfilePrint, PolygonWithArcsAndCutOutsHasTheirColumns) {
    Profil_Reset_Services();
    Profil p = Imported_Polygon(22);
    p.nodes[3].s_p = 0.125;
    p.nodes[5].polygon = 1;
    const std::string text = Printed_To_File(&p, 1, 1, 0);
    EXPECT_TRUE(Holds(text, "bezogener Stich (bei Kreisbögen)"));
    EXPECT_TRUE(Holds(text, "Nummer einer Aussparung"));
    // More than 20 points: the table may break across pages.
    EXPECT_TRUE(Holds(text, "1 1 -1 -1 4 0 0 0 0 0 0 0 2\n4.4 4.6 28.5 32.5\n"));
    EXPECT_TRUE(Holds(text, " 4       30.0    15.0   0.125    \n"));
    EXPECT_TRUE(Holds(text, " 6       50.0    25.0   0.000   1\n"));
    Release_Profil(&p);
}

TEST(ProfilePrint, ImportedSectionThatCannotBeComputedPrintsTheDataCheckError) {
    Profil_Reset_Services();
    Profil p = Imported_Polygon(3);
    p.import = nullptr; // no section to compute it from
    std::string text = Printed_To_File(&p, 0, 1, 0);
    EXPECT_TRUE(Holds(text, "Fehler beim Datencheck des Profils"));
    EXPECT_FALSE(Holds(text, "ohne Geometrie"));
    // An imported section read without its geometry says why.
    p.import_unavailable = 1;
    text = Printed_To_File(&p, 0, 1, 0);
    EXPECT_TRUE(Holds(text, "╬HImportierter Querschnitt ohne Geometrie: die Querschnittsdatei "
                            "fehlt oder ist nicht lesbar"));
    EXPECT_TRUE(Holds(text, "Fehler beim Datencheck des Profils"));
    Release_Profil(&p);
}

TEST(ProfilePrint, PointTableOfAThinWalledSection) {
    Profil_Reset_Services();
    Profil_Node nodes[2] = {{1, 0.0, 0.0, 0.0, 0}, {2, 0.0, 100.0, 0.0, 0}};
    Profil_Line lines[2] = {{1, 1, 2, 10.0, 10.0, 0.0, 0, 0, 0, 0},
                            {2, 2, 1, 10.0, 12.0, 0.2, 5.0, 0, 0, 0}};
    FILE*       f = tmpfile();
    ZOZ_Para_State_Reset();
    Print_Profil_Point_Table(nodes, 2, lines, 2, f);
    const std::string text = Stream_Bytes(f);
    fclose(f);
    EXPECT_TRUE(Holds(text, "Koordinaten der Knotenpunkte (aus ZT-SECT)"));
    EXPECT_TRUE(Holds(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.4 4.6\n"));
    EXPECT_TRUE(Holds(text, " 2        0.0   100.0\n#END_OF_TEXT\n"));
    EXPECT_TRUE(Holds(text, "Blechdicke am Anfang,Ende"));
    EXPECT_TRUE(Holds(text, "Ausrundungsradien am Anfang,Ende links,rechts"));
    EXPECT_TRUE(Holds(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 14.5\n"));
    EXPECT_TRUE(
        Holds(text, "    2    1   10.00   12.00   0.200    5.00    0.00    0.00    0.00\n"));
    // Nothing without nodes or lines.
    f = tmpfile();
    Print_Profil_Point_Table(nodes, 2, lines, 0, f);
    Print_Profil_Point_Table(nullptr, 2, lines, 2, f);
    EXPECT_EQ(Stream_Bytes(f), "");
    fclose(f);
}
