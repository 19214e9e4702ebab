#include "profiles/profile_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "base/base_path.h"
#include "base/run_mode.h"
#include "material/steel_grades.h"
#include "profile_fixture.h"
#include "profiles/imported_file.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_block.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_table.h"
#include "profiles/profile_values.h"
#include "profiles/section_forces.h"
#include "profiles/section_setup.h"
#include "support/restore_state.h"
#include "support/scratch.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace pf = profile_fixture;

namespace {

const std::string kFixtures = EC3_FIXTURES_DIR "/import";
const std::string kExec = EC3_FIXTURES_DIR "/exec";
const char        kHead[] = "\nOBJECT\n1 0 1\n«abcdefghijklmnopqrstuvwx»\n";
const char        kPoly_Head[] = "\nOBJECT\n2 0 1\n«abcdefghijklmnopqrstuvwx»\n";

const char kNot_Plates[] =
    "ZT-SECT: Linien, die nicht vom Typ 'Blech' sind, werden nicht importiert\n";
const char kGeneral[] = "ZT-SECT - allgemeiner Fehler: Querschnitt kann nicht importiert werden\n";

const char* File_Id_01() {
    return "_01";
}

// A position ABCD0001 with file id 01 in a scratch folder; the real profile
// services with the message box captured.
class ProfileImport : public ::testing::Test {
protected:
    // The reset empties the section services; the program's go back at the end.
    Restore_State<Profil_Section_Services> sections_{
        Profil_Get_Section_Services(),
        [](const Profil_Section_Services& s) { Profil_Set_Section_Services(&s); }};
    void SetUp() override {
        Profil_Reset_Services();
        Reset_Profile_Library_State();
        Reset_Profil_Block_State();
        Reset_Profil_Import_State();
        Reset_Imported_Sections();
        Reset_Imported_Sections_File();
        Reset_Base_Path_State();
        Frame_Set_Refresh_Mode(0);
        ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
        Profil_Section_Services s;
        s.file_id_suffix = File_Id_01;
        Profil_Set_Section_Services(&s);
        Profil_Shell_Services shell = Profil_Get_Shell_Services();
        shell.message_box = pf::Capture_Message;
        Profil_Set_Shell_Services(&shell);
        pf::g_messages.clear();
    }
    void TearDown() override {
        Reset_Profil_Import_State();
        Reset_Imported_Sections();
        Reset_Imported_Sections_File();
        Reset_Base_Path_State();
        Profil_Reset_Services();
    }

    // A profile referring to a new section read from the bytes (one use).
    Profil Imported_From(const std::string& bytes) {
        EXPECT_TRUE(Write_File(dir / "ABCDXPRT.TMP", bytes));
        Imported_Section* s = New_Imported_Section();
        Read_Exchange_File(s);
        Import_Section_Add_Ref(s, 1);
        Profil p;
        Init_Profil(&p);
        p.source = PROFIL_IMPORTED;
        p.import = s;
        return p;
    }
    Profil Imported_Fixture(const char* name) {
        return Imported_From(Read_File(kFixtures + "/" + name));
    }

    Scratch_Dir  dir;
    Env_Override exec{"EXEC", kExec.c_str()};
};

} // namespace

TEST_F(ProfileImport, PlateModelWithALineOfAnotherTypeKeepsItsPlates) {
    Profil p = Imported_Fixture("thin.xpr");
    ASSERT_EQ(Import_ZTSECT_Section(&p, 1), 0);
    EXPECT_EQ(pf::g_messages, kNot_Plates);
    EXPECT_EQ(p.import_kind, 0);
    EXPECT_EQ(p.object_no_1, 1000);
    EXPECT_EQ(p.object_no_2, 1001);
    ASSERT_EQ(p.node_count, 4);
    ASSERT_EQ(p.line_count, 3);
    // Lines in mm: number, nodes, thicknesses, sagitta and the radii.
    EXPECT_EQ(p.lines[0].number, 1);
    EXPECT_EQ(p.lines[0].p_a, 1);
    EXPECT_EQ(p.lines[0].p_e, 2);
    EXPECT_DOUBLE_EQ(p.lines[0].d_a, 10.0);
    EXPECT_DOUBLE_EQ(p.lines[0].r_ar, 5.0);
    EXPECT_DOUBLE_EQ(p.lines[1].d_e, 8.0);
    EXPECT_DOUBLE_EQ(p.lines[1].r_al, 5.0);
    EXPECT_DOUBLE_EQ(p.lines[1].r_el, 5.0);
    EXPECT_DOUBLE_EQ(p.lines[2].s, 2.5);
    EXPECT_DOUBLE_EQ(p.lines[2].r_er, 5.0);
    // Shifted by the largest y (50 mm) and the smallest z (0): the node at
    // the extreme right lands on y = 0, the top on z = 0.
    EXPECT_DOUBLE_EQ(p.shift_y, 50.0);
    EXPECT_DOUBLE_EQ(p.shift_z, 0.0);
    const double y[4] = {0, -50, -50, 0}, z[4] = {0, 0, 100, 100};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.nodes[i].number, i + 1);
        EXPECT_NEAR(p.nodes[i].y, y[i], 1e-9);
        EXPECT_NEAR(p.nodes[i].z, z[i], 1e-9);
        EXPECT_EQ(p.nodes[i].polygon, 0);
    }
    // Stored values in mm: A 18 cm², centroid (1.38889, 5) cm, shear centre
    // (-1.2, 5) cm, both shifted since I_T > 0.
    EXPECT_NEAR(p.A_imp, 1800.0, 1e-9);
    EXPECT_NEAR(p.U_imp, 600.0, 1e-9);
    EXPECT_NEAR(p.e_y_imp, 13.8889 - 50.0, 1e-9);
    EXPECT_NEAR(p.e_z_imp, 50.0, 1e-9);
    EXPECT_NEAR(p.y_M_imp, -12.0 - 50.0, 1e-9);
    EXPECT_NEAR(p.z_M_imp, 50.0, 1e-9);
    EXPECT_NEAR(p.I_1_imp, 3.105e6, 1e-3);
    EXPECT_NEAR(p.I_2_imp, 4.525e5, 1e-3);
    EXPECT_NEAR(p.I_T_imp, 3.5e4, 1e-6);
    EXPECT_NEAR(p.C_M_imp, 1.2025e8, 1e-3);
    EXPECT_NEAR(p.width_imp, 50.0, 1e-9);
    EXPECT_NEAR(p.height_imp, 100.0, 1e-9);
    EXPECT_NE(p.import, nullptr);
    Release_Profil(&p);
}

TEST_F(ProfileImport, PolygonsAreNumberedOuterNegativeAndCutOutsFromOne) {
    Profil p = Imported_Fixture("poly.xpr");
    ASSERT_EQ(Import_ZTSECT_Section(&p, 1), 0);
    EXPECT_EQ(pf::g_messages, "");
    EXPECT_EQ(p.import_kind, 1);
    ASSERT_EQ(p.node_count, 10);
    EXPECT_EQ(p.line_count, 0);
    const int polygon[10] = {-1, -1, -1, -1, 1, 1, 1, 2, 2, 2};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(p.nodes[i].polygon, polygon[i]) << i;
        EXPECT_EQ(p.nodes[i].number, i + 1);
    }
    EXPECT_DOUBLE_EQ(p.nodes[2].s_p, 0.125);
    EXPECT_NEAR(p.nodes[1].y, 0.0, 1e-9); // (200, 0) mm less the shift of 200
    EXPECT_NEAR(p.nodes[0].y, -200.0, 1e-9);
    EXPECT_NEAR(p.nodes[9].z, 60.0, 1e-9);
    EXPECT_NEAR(p.A_imp, 19800.0, 1e-9);
    // Without a torsion constant the shear centre is not shifted.
    EXPECT_NEAR(p.y_M_imp, 0.0, 1e-12);
    Release_Profil(&p);
}

TEST_F(ProfileImport, WithoutTheExtentKeysThereIsNoShift) {
    Profil p = Imported_From(std::string(kHead) + "NODES 2\n1 5 1\n2 5 4\nLINES 1\n1 1 2 1\n"
                                                  "NEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
                                                  " -1\nVALUES\n.EY_ 5\n.YMN 0\n");
    ASSERT_EQ(Import_ZTSECT_Section(&p, 0), 0);
    EXPECT_DOUBLE_EQ(p.shift_y, 0.0);
    EXPECT_DOUBLE_EQ(p.shift_z, 0.0);
    EXPECT_DOUBLE_EQ(p.nodes[0].y, 50.0);
    EXPECT_DOUBLE_EQ(p.nodes[1].z, 40.0);
    EXPECT_DOUBLE_EQ(p.e_y_imp, 50.0);
    // .YMN without .YMX: the width runs from y_min to 0.
    EXPECT_DOUBLE_EQ(p.width_imp, 0.0);
    EXPECT_DOUBLE_EQ(p.height_imp, 0.0);
    Release_Profil(&p);
}

TEST_F(ProfileImport, NodesZeroIsAcceptedAndLinesZeroFailsSilently) {
    Profil            p = Imported_From(std::string(kHead) + "NODES 0\nLINES 0\n");
    Imported_Section* s = p.import;
    EXPECT_EQ(Import_ZTSECT_Section(&p, 1), 0);
    EXPECT_EQ(p.node_count, 0);
    EXPECT_EQ(p.import, s);
    EXPECT_EQ(s->use_count, 1);

    Profil            q = Imported_From(std::string(kHead) + "NODES 1\n1 0 0\nLINES 0\n");
    Imported_Section* t = q.import;
    EXPECT_EQ(Import_ZTSECT_Section(&q, 1), 1);
    EXPECT_EQ(pf::g_messages, "");
    EXPECT_EQ(q.import, nullptr);
    EXPECT_EQ(q.node_count, 0);
    EXPECT_EQ(q.nodes, nullptr);
    // The failed import gave its use back: the dead section goes with the
    // next clean-up.
    EXPECT_EQ(t->use_count, 0);
    Drop_Unused_Imports();
    EXPECT_EQ(Import_Count(), 1);
    EXPECT_EQ(Import_At(1), s);
    Release_Profil(&p);
    Release_Profil(&q);
}

struct FailCase {
    const char* what;
    const char* head;
    const char* body;
    std::string message; // with the message flag
};
const FailCase kFails[] = {
    {"no OBJECT line", "\nOBJECTS\n", "", ""},
    {"no NODES", kHead, "LINES 1\n", kGeneral},
    {"too many nodes", kHead, "NODES 10001\n",
     "ZT-SECT: Querschnitte mit mehr als 10000 Knoten können nicht importiert werden\n"},
    {"negative nodes", kHead, "NODES -1\n", kGeneral},
    {"a node line that does not read", kHead, "NODES 2\n1 0 0\n2 0\n", kGeneral},
    {"a node line beyond the text", kHead, "NODES 2\n1 0 0\n", kGeneral},
    {"too many lines", kHead, "NODES 1\n1 0 0\nLINES 10001\n",
     "ZT-SECT: Querschnitte mit mehr als 10000 Linien können nicht importiert werden\n"},
    {"no NEWLINES", kHead, "NODES 1\n1 0 0\nLINES 1\n1 1 1 1\n", kGeneral},
    {"a NEWLINES line that does not read", kHead,
     "NODES 1\n1 0 0\nLINES 1\n1 1 1 1\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0\n -1\n", kGeneral},
    {"no NEWPOLYS", kPoly_Head, "POLYS 0\n", kGeneral},
    {"a negative point count", kPoly_Head, "NEWPOLYS\n1 -4\n-1 0\n", kGeneral},
    {"too many points", kPoly_Head, "NEWPOLYS\n1 2\n1 0 0 0 0\n2 1 0 0 0\n0 9999\n-1 0\n",
     "ZT-SECT: Querschnitte mit mehr als 10000 Knoten können nicht importiert werden\n"},
    {"a point line beyond the text", kPoly_Head, "NEWPOLYS\n1 3\n1 0 0 0 0\n", kGeneral},
    {"a point line that does not read", kPoly_Head, "NEWPOLYS\n1 2\n1 0 0 0 0\n2 x 0 0 0\n-1 0\n",
     kGeneral},
};

TEST_F(ProfileImport, FailuresClearTheProfileAndGiveTheUseBack) {
    for (const FailCase& c : kFails) {
        SCOPED_TRACE(c.what);
        for (int flag : {1, 0}) {
            pf::g_messages.clear();
            Profil            p = Imported_From(std::string(c.head) + c.body + "VALUES\n.A__ 5\n");
            Imported_Section* s = p.import;
            EXPECT_EQ(Import_ZTSECT_Section(&p, flag), 1);
            EXPECT_EQ(pf::g_messages, flag ? c.message : "");
            EXPECT_EQ(p.import, nullptr);
            EXPECT_EQ(p.node_count, 0);
            EXPECT_EQ(p.nodes, nullptr);
            EXPECT_EQ(p.lines, nullptr);
            EXPECT_EQ(p.import_kind, 0);
            EXPECT_EQ(p.object_no_1, 0);
            EXPECT_DOUBLE_EQ(p.A_imp, 0.0);
            EXPECT_EQ(s->use_count, 0);
            Release_Profil(&p);
        }
    }
}

TEST_F(ProfileImport, NoImportIsNothingToImport) {
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    p.A_imp = 7;
    EXPECT_EQ(Import_ZTSECT_Section(&p, 1), 0);
    EXPECT_DOUBLE_EQ(p.A_imp, 0.0);
    EXPECT_EQ(Import_ZTSECT_Section(nullptr, 1), 0);
}

TEST_F(ProfileImport, FindProfilNodeGivesTheFirstIndex) {
    Profil p = Imported_From(std::string(kHead) + "NODES 3\n4 0 0\n7 1 0\n4 2 0\nLINES 1\n"
                                                  "1 4 7 1\nNEWLINES\n"
                                                  "1 4 7 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n");
    ASSERT_EQ(Import_ZTSECT_Section(&p, 0), 0);
    EXPECT_EQ(Find_Profil_Node(&p, 4), 0);
    EXPECT_EQ(Find_Profil_Node(&p, 7), 1);
    EXPECT_EQ(Find_Profil_Node(&p, 5), -1);
    Profil none;
    Init_Profil(&none);
    EXPECT_EQ(Find_Profil_Node(&none, 4), -1);
    EXPECT_EQ(Find_Profil_Node(nullptr, 4), -1);
    Release_Profil(&p);
}

TEST_F(ProfileImport, PolygonLineSlots) {
    EXPECT_DOUBLE_EQ(QImport_Scale(), 1.0);
    Profil_Line_Data d;
    d.t_a = 8;
    d.t_e = 99; // not used
    d.rise = 2;
    d.further_1 = 0.5; // end angles are not used
    d.r_al = 1, d.r_ar = 2, d.r_el = 3, d.r_er = 4;
    Set_Polygon_Line(0, 3, 4, &d);
    Exchange_Line l;
    ASSERT_EQ(QImport_Get_Line(0, &l), 1);
    EXPECT_EQ(l.number, 0);
    EXPECT_EQ(l.node_a, 3);
    EXPECT_DOUBLE_EQ(l.t_a, 8);
    EXPECT_DOUBLE_EQ(l.t_e, 8);
    EXPECT_DOUBLE_EQ(l.s, 2);
    EXPECT_DOUBLE_EQ(l.a_a, 0);
    EXPECT_DOUBLE_EQ(l.w_eo, 4);
    Set_Polygon_Line(1, 5, 6, nullptr); // slot 0 again, cleared
    ASSERT_EQ(QImport_Get_Line(0, &l), 1);
    EXPECT_EQ(l.node_a, 0);
    Set_Polygon_Line(101, 1, 2, &d); // ignored
    EXPECT_EQ(QImport_Get_Line(100, &l), 0);
    EXPECT_EQ(QImport_Get_Line(-1, &l), 0);
    Exchange_Node n;
    EXPECT_EQ(QImport_Get_Node(99, &n), 1);
    EXPECT_EQ(QImport_Get_Node(100, &n), 0);
}

namespace {

// HE 280 A as a parametrised profile: h 270, b 280, t_w 8, t_f 13, r 24.
Profil Parametrised_HE(int rolled) {
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_PARAMETRISED;
    p.type = PROFIL_H;
    p.h = 270;
    p.t_w = 8;
    p.b_fo = p.b_fu = 280;
    p.t_fo = p.t_fu = 13;
    p.rolled = rolled;
    p.r_o = p.r_u = 24;
    p.a_o = p.a_u = 5;
    p.I_y = 1e8;
    p.I_z = 4e7;
    p.I_yz = 3e7;
    p.alpha = -22.5;
    return p;
}

std::string Newline_Of(const std::string& text, int number) {
    const std::string key = "\n" + std::to_string(number) + " ";
    const size_t      at = text.find(key, text.find("NEWLINES"));
    return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

} // namespace

TEST_F(ProfileImport, ConversionWritesTheSectionFileWithItsValues) {
    Profil p = Parametrised_HE(1);
    ASSERT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, &p), 0);
    EXPECT_DOUBLE_EQ(QImport_Scale(), 0.1);
    const std::string text = Read_File(dir / "ABCD0001_01.XPR");
    EXPECT_EQ(text.rfind("\nOBJECT\n1 13 14\n«DWQB_QImport            »\n\nNODES 6\n"
                         "1 0 0.65\n2 0 26.35\n3 14 0.65\n4 -14 0.65\n5 14 26.35\n6 -14 26.35\n"
                         "\nLINES 5\n",
                         0),
              0u);
    // Root radii at the web ends, on the web side of each flange line and on
    // both sides of the web; no toe radii (HE has none).
    EXPECT_EQ(Newline_Of(text, 1), "1 3 1 0 0 1.3 1.3 0 0 0 0 0 2.4 1 0 0 0");
    EXPECT_EQ(Newline_Of(text, 2), "2 4 1 0 0 1.3 1.3 0 0 0 0 2.4 0 1 0 0 0");
    EXPECT_EQ(Newline_Of(text, 3), "3 5 2 0 0 1.3 1.3 0 0 0 0 2.4 0 1 0 0 0");
    EXPECT_EQ(Newline_Of(text, 5), "5 1 2 0 0 0.8 0.8 0 0 2.4 2.4 2.4 2.4 1 0 0 0");
    // I_1,2 = (I_y + I_z)/2 ± sqrt(((I_y - I_z)/2)² + I_yz²) = 7e7 ± 4.2426407e7 mm⁴,
    // phi = atan(-2 I_yz / (I_y - I_z)) / 2 = -pi/8.
    const size_t values = text.find("\nVALUES\n");
    ASSERT_NE(values, std::string::npos);
    EXPECT_EQ(text.substr(values), "\nVALUES\n.EY_ 0.000000\n.EZ_ 0.000000\n.I11 11242.640687\n"
                                   ".I22 2757.359313\n.ALF -0.392699\n\n");
    // Without a descriptor only the file remains.
    EXPECT_EQ(Import_Count(), 0);
    EXPECT_FALSE(File_Exists(dir / "ABCDXPRT.TMP"));
}

TEST_F(ProfileImport, WeldedProfilesConvertWithoutRadii) {
    Profil p = Parametrised_HE(0);
    p.alpha = 0; // principal axes: I_1 = I_y, I_2 = I_z
    ASSERT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, &p), 0);
    const std::string text = Read_File(dir / "ABCD0001_01.XPR");
    EXPECT_EQ(Newline_Of(text, 1), "1 3 1 0 0 1.3 1.3 0 0 0 0 0 0 1 0 0 0");
    EXPECT_EQ(Newline_Of(text, 5), "5 1 2 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0");
    EXPECT_NE(text.find(".I11 10000.000000\n.I22 4000.000000\n.ALF 0.000000\n"), std::string::npos);
}

// A folder where the section file belongs is the user's, not a stale file:
// the conversion leaves it and everything in it.
TEST_F(ProfileImport, ConversionRemovesNoFolderOfTheSectionFilesName) {
    ASSERT_EQ(mkdir((dir / "ABCD0001_01.XPR").c_str(), 0755), 0);
    ASSERT_TRUE(Write_File(dir / "ABCD0001_01.XPR/inhalt", "x"));
    Profil p = Parametrised_HE(1);
    Convert_Profil_By_QImport(nullptr, 0, 100, &p);
    EXPECT_EQ(Read_File(dir / "ABCD0001_01.XPR/inhalt"), "x");
    // An empty folder stays too.
    ASSERT_EQ(remove((dir / "ABCD0001_01.XPR/inhalt").c_str()), 0);
    Convert_Profil_By_QImport(nullptr, 0, 100, &p);
    struct stat st {};
    ASSERT_EQ(stat((dir / "ABCD0001_01.XPR").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(ProfileImport, ConversionWithoutKnownValuesWritesOnlyTheCentroid) {
    Profil p = Parametrised_HE(1);
    p.I_yz = kProfil_Not_Computed;
    ASSERT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, &p), 0);
    const std::string text = Read_File(dir / "ABCD0001_01.XPR");
    EXPECT_EQ(text.substr(text.find("\nVALUES\n")), "\nVALUES\n.EY_ 0.000000\n.EZ_ 0.000000\n\n");
}

struct ShapeCase {
    const char* what;
    int         type;
    double      h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu;
    int         nodes, lines;
    const char* first_node; // the node lines of NODES, up to the first two
};
const ShapeCase kShapes[] = {
    {"flat bar", PROFIL_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 2, 1, "1 0 0\n2 0 10\n"},
    {"round bar", PROFIL_ROUND, 40, 0, 0, 0, 0, 0, 0, 0, 32, 32, "1 0 1\n2 0.19509 0.980785\n"},
    {"tube", PROFIL_TUBE, 100, 10, 0, 0, 0, 0, 0, 0, 32, 32, "1 0 4.5\n"},
    {"angle", PROFIL_ANGLE, 150, 10, 100, 10, 0, 0, 0, 0, 3, 2, "1 4.5 0\n2 4.5 14.5\n3 -5 14.5\n"},
    {"angle without its second leg", PROFIL_ANGLE, 150, 10, 0, 0, 0, 0, 0, 0, 2, 1, "1 -0.5 0\n"},
    {"I without its bottom flange", PROFIL_I, 200, 6, 100, 8, 0, 0, 0, 0, 4, 3,
     "1 0 0.4\n2 0 20\n"},
    {"channel", PROFIL_U, 200, 8, 75, 11, 75, 11, 0, 0, 4, 3,
     "1 3.35 0.55\n2 3.35 19.45\n3 -3.75 0.55\n"},
    {"hollow section", PROFIL_RHS, 200, 10, 100, 10, 0, 0, 0, 0, 4, 4, "1 4.5 0.5\n2 -4.5 0.5\n"},
    {"T", PROFIL_T, 100, 8, 100, 10, 0, 0, 0, 0, 4, 3, "1 0 0.5\n2 5 0.5\n3 -5 0.5\n4 0 10\n"},
    {"Z", PROFIL_Z, 200, 8, 150, 10, 0, 0, 0, 0, 4, 3, "1 0 0.5\n2 0 19.5\n3 7.5 0.5\n"},
    {"box with overhangs", PROFIL_BOX, 300, 10, 200, 20, 200, 20, 30, 0, 6, 6,
     "1 9.5 1\n2 -9.5 1\n3 9.5 29\n4 -9.5 29\n5 13 1\n6 -13 1\n"},
    {"trapezoid", PROFIL_TRAPEZ, 100, 10, 100, 10, 100, 0, 0, 0, 4, 3,
     "1 4.5 10\n2 -4.5 10\n3 4.5 0.5\n"},
};

TEST_F(ProfileImport, CentreLineModelsOfTheTypes) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.what);
        Profil p;
        Init_Profil(&p);
        p.type = c.type;
        p.h = c.h, p.t_w = c.t_w, p.b_fo = c.b_fo, p.t_fo = c.t_fo, p.b_fu = c.b_fu;
        p.t_fu = c.t_fu, p.b_uo = c.b_uo, p.b_uu = c.b_uu;
        ASSERT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, &p), 0);
        const std::string text = Read_File(dir / "ABCD0001_01.XPR");
        const std::string nodes = "\nNODES " + std::to_string(c.nodes) + "\n";
        EXPECT_NE(text.find(nodes + c.first_node), std::string::npos) << text;
        EXPECT_NE(text.find("\nLINES " + std::to_string(c.lines) + "\n"), std::string::npos);
    }
}

TEST_F(ProfileImport, ConversionsThatAreRefused) {
    Profil p = Parametrised_HE(1);
    ASSERT_TRUE(Write_File(dir / "ABCD0001_01.XPR", "old"));
    p.type = PROFIL_DEFAULT; // no model: the exchange refuses it
    EXPECT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, &p), 1);
    EXPECT_FALSE(File_Exists(dir / "ABCD0001_01.XPR"));
    p.type = PROFIL_H;
    p.source = PROFIL_LIBRARY;
    EXPECT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, &p), 1);
    EXPECT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, nullptr), 1);
    p.source = PROFIL_PARAMETRISED;
    Profil_Set_Section_Services(nullptr); // the file id is not known
    EXPECT_EQ(Convert_Profil_By_QImport(nullptr, 0, 100, &p), 1);
}

namespace {

// A recording stand-in for the descriptor and the computing section.
struct Section_Record {
    int               inits = 0, invalidations = 0, setups = 0, saves = 0;
    int               preset = 0;
    int               shape = -1, grade = 0, owner = 0;
    double            dims[10] = {};
    std::string       name;
    Imported_Section* import = nullptr;
    int               set_kind = 0; // 1 profile, 2 shape, 3 import
    int               setup_result = 1;
    double            setup_x = 0;
    int               setup_mode = 0;
    double            actions[8] = {};
    int               stresses = 0;
    int               calc_status = 0, points_status = 0, mode = 0, copies = 0, clears = 0;
} g_rec;
int g_descriptor_storage = 0;

Section_Descriptor* Descriptor() {
    return reinterpret_cast<Section_Descriptor*>(&g_descriptor_storage);
}

Profil_Section_Services Recording_Services() {
    Profil_Section_Services s;
    s.file_id_suffix = File_Id_01;
    s.profile_descriptor = Descriptor;
    s.init_descriptor = [](Section_Descriptor*) { return ++g_rec.inits, 1; };
    s.set_descriptor_profile = [](Section_Descriptor*, int grade, int owner, const char* name) {
        g_rec.set_kind = 1, g_rec.grade = grade, g_rec.owner = owner, g_rec.name = name;
        return 1;
    };
    s.set_descriptor_shape = [](Section_Descriptor*, int grade, int owner, int shape, int,
                                const double* d1, const double* d2) {
        g_rec.set_kind = 2, g_rec.grade = grade, g_rec.owner = owner, g_rec.shape = shape;
        for (int i = 0; i < 10; ++i) g_rec.dims[i] = d1[i] == d2[i] ? d1[i] : -1;
        return 1;
    };
    s.set_descriptor_import = [](Section_Descriptor*, int grade, int owner, Imported_Section* i) {
        g_rec.set_kind = 3, g_rec.grade = grade, g_rec.owner = owner, g_rec.import = i;
        Import_Section_Add_Ref(i, 1);
        return 1;
    };
    s.save_imported_sections = []() { return ++g_rec.saves, 1; };
    s.setup_from_descriptor = [](Section_Descriptor*, double x, int mode) {
        ++g_rec.setups, g_rec.setup_x = x, g_rec.setup_mode = mode;
        return g_rec.setup_result;
    };
    s.invalidate_cached_section = []() { ++g_rec.invalidations; };
    s.set_section_preset_word = [](int w) { g_rec.preset = w; };
    s.point_stresses = [](const double a[8], double* hi, double* lo, double* tau) {
        for (int i = 0; i < 8; ++i) g_rec.actions[i] = a[i];
        ++g_rec.stresses;
        *hi = 12.5, *lo = -3.25, *tau = 4.0;
        return 0;
    };
    s.principal_angle = []() { return 0.25; };
    s.clear_computing_section = []() { ++g_rec.clears; };
    s.copy_to_section = []() { return ++g_rec.copies, 0; };
    s.calc_section = []() { return g_rec.calc_status; };
    s.set_section_mode = [](int m) { g_rec.mode = m; };
    s.build_check_points = []() { return g_rec.points_status; };
    return s;
}

} // namespace

TEST_F(ProfileImport, ConversionWithADescriptorRefersItToTheImport) {
    g_rec = Section_Record{};
    const Profil_Section_Services s = Recording_Services();
    Profil_Set_Section_Services(&s);
    Profil p = Parametrised_HE(1);
    ASSERT_EQ(Convert_Profil_By_QImport(Descriptor(), 77, 100, &p), 0);
    EXPECT_EQ(g_rec.set_kind, 3);
    EXPECT_EQ(g_rec.grade, 77);
    EXPECT_EQ(g_rec.saves, 1);
    ASSERT_EQ(Import_Count(), 1);
    EXPECT_EQ(Import_At(1), g_rec.import);
    EXPECT_STREQ(g_rec.import->name, "DWQB_QImport            ");
    EXPECT_TRUE(File_Exists(dir / "ABCD0001_01.XPR"));
}

TEST_F(ProfileImport, ModelsByTheProfileSource) {
    g_rec = Section_Record{};
    const Profil_Section_Services s = Recording_Services();
    Profil_Set_Section_Services(&s);

    Profil lib;
    Init_Profil(&lib);
    lib.source = PROFIL_LIBRARY;
    Profil_Copy_Name(lib.name, "  HE280A   ");
    EXPECT_EQ(Build_Profil_DWQB_Model(&lib, 0, 0), Descriptor());
    EXPECT_EQ(g_rec.inits, 1);
    EXPECT_EQ(g_rec.invalidations, 0);
    EXPECT_EQ(g_rec.preset, 0x1E01E);
    EXPECT_EQ(g_rec.set_kind, 1);
    EXPECT_EQ(g_rec.name, "HE280A");
    EXPECT_EQ(g_rec.owner, 100);
    EXPECT_EQ(g_rec.setup_x, 0.5);
    EXPECT_EQ(g_rec.setup_mode, 2);

    // Equal flanges: shape 0 with h, b, t_w, t_f in cm; the second call
    // invalidates the cached section instead of initialising again.
    Profil he = Parametrised_HE(1);
    EXPECT_EQ(Build_Profil_DWQB_Model(&he, 0, 0), Descriptor());
    EXPECT_EQ(g_rec.inits, 1);
    EXPECT_EQ(g_rec.invalidations, 1);
    EXPECT_EQ(g_rec.shape, 0);
    const double equal[10] = {27.0, 28.0, 0.8, 1.3, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(g_rec.dims[i], equal[i], 1e-12) << i;
    // Unequal flanges: shape 12.
    he.b_fu = 200;
    Build_Profil_DWQB_Model(&he, 0, 0);
    EXPECT_EQ(g_rec.shape, 12);
    const double unequal[10] = {27.0, 0, 0.8, 0, 28.0, 20.0, 0, 0, 1.3, 1.3};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(g_rec.dims[i], unequal[i], 1e-12) << i;
    // Z: b = (b_fo + t_w) / 2.
    Profil z = he;
    z.type = PROFIL_Z;
    Build_Profil_DWQB_Model(&z, 0, 0);
    EXPECT_EQ(g_rec.shape, 5);
    EXPECT_NEAR(g_rec.dims[1], 14.4, 1e-12);
    // An exchange flag takes the centre-line model through the exchange.
    EXPECT_EQ(Build_Profil_DWQB_Model(&he, 1, 0), Descriptor());
    EXPECT_EQ(g_rec.set_kind, 3);
    EXPECT_TRUE(File_Exists(dir / "ABCD0001_01.XPR"));
    // A polygon import has no plate model.
    Profil poly = Imported_Fixture("poly.xpr");
    ASSERT_EQ(Import_ZTSECT_Section(&poly, 0), 0);
    const int setups = g_rec.setups;
    EXPECT_EQ(Build_Profil_DWQB_Model(&poly, 1, 0), nullptr);
    EXPECT_EQ(g_rec.setups, setups);
    // A plate import refers the descriptor to its import; a failed set-up gives none.
    Profil thin = Imported_Fixture("thin.xpr");
    ASSERT_EQ(Import_ZTSECT_Section(&thin, 0), 0);
    g_rec.setup_result = 0;
    EXPECT_EQ(Build_Profil_DWQB_Model(&thin, 1, 0), nullptr);
    EXPECT_EQ(g_rec.import, thin.import);
    Release_Profil(&poly);
    Release_Profil(&thin);
}

TEST_F(ProfileImport, OwnMaterialValuesBecomeAUserGrade) {
    Reset_Steel_Grades();
    Profil_Set_User_Grade_Slot(0, -1);
    g_rec = Section_Record{};
    const Profil_Section_Services s = Recording_Services();
    Profil_Set_Section_Services(&s);
    Profil he = Parametrised_HE(1);
    Profil_Material_Init(&he.grade);
    he.grade.user_values = 1;
    he.grade.f_y_1 = 300, he.grade.f_y_2 = 280, he.grade.f_u_1 = 450;
    he.grade.E = 205000, he.grade.G = 79000, he.grade.nu = 0.3, he.grade.alpha_T = 1.2;
    he.grade.beta_w = 0.85;
    ASSERT_NE(Build_Profil_DWQB_Model(&he, 0, 0), nullptr);
    EXPECT_EQ(Profil_User_Grade_Slot(0), 101);
    const Steel_Grade* g = Find_Steel_Grade(101 | kUserSteelGradeBit);
    ASSERT_EQ(g->id, 101 | kUserSteelGradeBit);
    EXPECT_STREQ(g->name, "frei");
    EXPECT_DOUBLE_EQ(g->t1, 40.0);
    EXPECT_DOUBLE_EQ(g->t_max, 80.0);
    EXPECT_DOUBLE_EQ(g->f_y1, 300);
    EXPECT_DOUBLE_EQ(g->f_y2, 280);
    EXPECT_DOUBLE_EQ(g->f_u, 450);
    EXPECT_DOUBLE_EQ(g->alpha_T, 1.2e-5);
    EXPECT_DOUBLE_EQ(g->alpha_w, 0.85);
    EXPECT_EQ(g_rec.grade, (101 & 0xFFFF) | 0x18000);
    // Later models overwrite the slot's grade.
    he.grade.f_y_1 = 310;
    Build_Profil_DWQB_Model(&he, 0, 0);
    EXPECT_DOUBLE_EQ(Find_Steel_Grade(101 | kUserSteelGradeBit)->f_y1, 310);
    EXPECT_EQ(User_Steel_Grade_Count(), 1);
    Reset_Steel_Grades();
    Profil_Set_User_Grade_Slot(0, -1);
}

TEST_F(ProfileImport, WithoutTheSectionPiecesThereIsNoModel) {
    Profil he = Parametrised_HE(1);
    EXPECT_EQ(Build_Profil_DWQB_Model(&he, 0, 0), nullptr);
    double s_max = 9, s_min = 9, t_max = 9, alpha = 9;
    EXPECT_EQ(Profil_DWQB_Stresses(&he, 10, 0, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &t_max, &alpha),
              1);
    EXPECT_EQ(s_max, 0);
    EXPECT_EQ(alpha, 0);
}

TEST_F(ProfileImport, StressesOfTinyForcesAreZeroAndBuildNoModel) {
    g_rec = Section_Record{};
    const Profil_Section_Services s = Recording_Services();
    Profil_Set_Section_Services(&s);
    Profil he = Parametrised_HE(1);
    double s_max = 9, s_min = 9, t_max = 9, alpha = 9;
    EXPECT_EQ(Profil_DWQB_Stresses(&he, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005,
                                   0.0005, &s_max, &s_min, &t_max, &alpha),
              0);
    EXPECT_EQ(s_max, 0);
    EXPECT_EQ(s_min, 0);
    EXPECT_EQ(t_max, 0);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(g_rec.setups, 0);
    EXPECT_EQ(g_rec.stresses, 0);
    // Forces in kN, moments in kNm, B in kNm²: the actions in kN and kNcm,
    // the stresses from kN/cm² to N/mm².
    EXPECT_EQ(Profil_DWQB_Stresses(&he, 1, 2, 3, 4, 5, 6, 7, 8, &s_max, &s_min, &t_max, &alpha), 0);
    const double actions[8] = {1, 4, 5, 600, 200, 300, 700, 80000};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(g_rec.actions[i], actions[i]) << i;
    EXPECT_DOUBLE_EQ(s_max, 125.0);
    EXPECT_DOUBLE_EQ(s_min, -32.5);
    EXPECT_DOUBLE_EQ(t_max, 40.0);
    EXPECT_DOUBLE_EQ(alpha, 0.25);
    EXPECT_EQ(Profil_DWQB_Stresses(&he, 0, 0, 0, 0, 0, 0, 0, 1, nullptr, nullptr, nullptr, nullptr),
              0);
}

namespace {

// Plates of 1.0 and 2.0 cm with fillet radii.
void Two_Plate_Model() {
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 10);
    DWQB_Line_Data a{1.0, 1.0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5};
    DWQB_Line_Data b{2.0, 2.0, 0, 0, 0, 0.3, 0, 0, 0.3};
    DWQB_Add_Line(1, 0, 1, 2, &a);
    DWQB_Add_Line(2, 0, 2, 3, &b);
}

struct Lines {
    int            n = 0;
    int            numbers[100], types[100], a[100], e[100];
    DWQB_Line_Data data[100];
    Lines() { n = DWQB_Get_Lines(numbers, types, a, e, data, 100); }
};

} // namespace

TEST_F(ProfileImport, ProportionalThicknessScalesToTheThickestPlate) {
    Two_Plate_Model();
    double t_max = -1;
    // Without the computing section the rebuilt model cannot be analysed.
    EXPECT_EQ(Set_DWQB_Line_Thickness(0.5, 1, &t_max), 1);
    EXPECT_DOUBLE_EQ(t_max, 2.0);
    Lines l;
    ASSERT_EQ(l.n, 2);
    EXPECT_DOUBLE_EQ(l.data[0].t_a, 0.25);
    EXPECT_DOUBLE_EQ(l.data[0].t_e, 0.25);
    EXPECT_DOUBLE_EQ(l.data[1].t_a, 0.5);
    EXPECT_DOUBLE_EQ(l.data[0].r_al, 0.0);
    EXPECT_DOUBLE_EQ(l.data[1].r_er, 0.0);
    EXPECT_EQ(l.numbers[1], 2);
    EXPECT_EQ(l.e[1], 3);
    DWQB_Reset_Model();
}

TEST_F(ProfileImport, OneThicknessForAllPlatesAndTheRebuiltSection) {
    g_rec = Section_Record{};
    const Profil_Section_Services s = Recording_Services();
    Profil_Set_Section_Services(&s);
    Two_Plate_Model();
    double t_max = -1;
    EXPECT_EQ(Set_DWQB_Line_Thickness(0.005, 0, &t_max), 0); // below 0.01: nothing changes
    EXPECT_EQ(t_max, 0);
    EXPECT_EQ(g_rec.copies, 0);
    EXPECT_DOUBLE_EQ(Lines().data[1].t_a, 2.0);
    EXPECT_EQ(Set_DWQB_Line_Thickness(0.4, 0, &t_max), 0);
    EXPECT_EQ(t_max, 0);
    Lines l;
    EXPECT_DOUBLE_EQ(l.data[0].t_a, 0.4);
    EXPECT_DOUBLE_EQ(l.data[1].t_e, 0.4);
    EXPECT_EQ(g_rec.copies, 1);
    EXPECT_EQ(g_rec.clears, 1);
    EXPECT_EQ(g_rec.mode, 2);
    g_rec.calc_status = 3;
    EXPECT_EQ(Set_DWQB_Line_Thickness(0.4, 0, nullptr), 1);
    g_rec.calc_status = 0;
    g_rec.points_status = 1;
    EXPECT_EQ(Set_DWQB_Line_Thickness(0.4, 0, nullptr), 1);
    DWQB_Reset_Model();
}

// ---- The profile block takes the geometry from the position's section file ----

namespace {

Profil Imported_Block_Profil() {
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    p.import_kind = 0;
    p.node_count = 1;
    p.nodes =
        static_cast<Profil_Node*>(Mem_Calloc(__FILE__, __LINE__, "t", 1, sizeof(Profil_Node)));
    p.nodes[0] = {99, 1.0, 2.0, 0.0, 0};
    p.A_imp = 1234.5;
    return p;
}

std::string Block_Of(const Profil& p) {
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Profil(f, &p), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

} // namespace

TEST_F(ProfileImport, BlockReadsTheGeometryFromTheSectionFile) {
    Set_Imported_Sections_File_Name("_01.QIN");
    ASSERT_TRUE(Write_File(dir / "ABCD0001_01.XPR", Read_File(kFixtures + "/thin.xpr")));
    Profil written = Imported_Block_Profil();
    Profil q;
    FILE*  f = Stream_Of(Block_Of(written));
    ASSERT_EQ(Read_Profil(f, &q), 0);
    fclose(f);
    EXPECT_EQ(q.import_unavailable, 0);
    ASSERT_NE(q.import, nullptr);
    EXPECT_EQ(q.import->use_count, 1);
    EXPECT_EQ(Import_Count(), 1);
    EXPECT_EQ(q.node_count, 4); // from the file, not the block's one node
    EXPECT_EQ(q.line_count, 3);
    EXPECT_NEAR(q.A_imp, 1800.0, 1e-9);
    // The section file is the exchange file now, and the imported-sections
    // file holds the section.
    EXPECT_EQ(Exchange_File_Path(), dir / "ABCD0001_01.XPR");
    EXPECT_NE(Read_File(dir / "ABCD0001_01.QIN").find("\n#Q000001\n 1 0 /\n 'U-Profil"),
              std::string::npos);
    EXPECT_EQ(pf::g_messages, ""); // no messages while reading
    EXPECT_EQ(Calc_Profil_Values(&q, nullptr, 0, ""), 0);
    EXPECT_NEAR(q.A, 1800.0, 1e-9);
    Release_Profil(&q);
    EXPECT_EQ(Import_At(1)->use_count, 0);
    Release_Profil(&written);
}

TEST_F(ProfileImport, BlockWithoutItsSectionFileKeepsTheStoredValues) {
    Profil written = Imported_Block_Profil();
    Profil q;
    FILE*  f = Stream_Of(Block_Of(written));
    ASSERT_EQ(Read_Profil(f, &q), 0);
    fclose(f);
    EXPECT_EQ(q.import_unavailable, 1);
    EXPECT_EQ(q.node_count, 0);
    EXPECT_EQ(q.import, nullptr);
    EXPECT_NEAR(q.A_imp, 1234.5, 1e-9);
    EXPECT_EQ(Import_Count(), 0);
    Release_Profil(&written);
}

// A section file that cannot be imported is kept: a regular file is moved
// aside to KEY_NN.XPR.refused with a message that says so; a folder or a
// link of that name stays as it is (the link's target untouched), and the
// message says the file was not imported. The section keeps no geometry and
// is not in the imported-sections file.
TEST_F(ProfileImport, SectionFileThatCannotBeImportedIsKeptAside) {
    struct Case {
        const char* what;
        const char* fixture; // a file of import/refused, or null
        const char* kind;    // "file", "folder" or "link" (to the fixture)
    };
    const Case        cases[] = {{"empty", "empty.xpr", "file"},
                                 {"one node", "one_node.xpr", "file"},
                                 {"a node at nan", "nan_node.xpr", "file"},
                                 {"a folder", nullptr, "folder"},
                                 {"a link to a damaged file", "one_node.xpr", "link"}};
    const std::string section = dir / "ABCD0001_01.XPR";
    const std::string refused = section + ".refused";
    const std::string target = dir / "elsewhere.xpr";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Imported_Sections();
        Reset_Imported_Sections_File();
        Set_Imported_Sections_File_Name("_01.QIN");
        pf::g_messages.clear();
        const std::string bytes =
            c.fixture ? Read_File(kFixtures + "/refused/" + c.fixture) : std::string();
        const std::string kind = c.kind;
        if (kind == "file") {
            ASSERT_TRUE(Write_File(section, bytes));
        } else if (kind == "folder") {
            ASSERT_EQ(mkdir(section.c_str(), 0755), 0);
        } else {
            ASSERT_TRUE(Write_File(target, bytes));
            ASSERT_EQ(symlink(target.c_str(), section.c_str()), 0);
        }
        Profil written = Imported_Block_Profil();
        Profil q;
        FILE*  f = Stream_Of(Block_Of(written));
        ASSERT_EQ(Read_Profil(f, &q), 0);
        fclose(f);
        EXPECT_EQ(q.import_unavailable, 1);
        EXPECT_EQ(q.import, nullptr);
        EXPECT_EQ(Import_Count(), 0);
        EXPECT_EQ(Read_File(dir / "ABCD0001_01.QIN"), "");
        const std::string refused_text = "Die Querschnittsdatei " + section +
                                         " kann nicht importiert werden; sie wurde in " + refused +
                                         " umbenannt.\n";
        const std::string kept_text =
            "Die Querschnittsdatei " + section + " kann nicht importiert werden.\n";
        if (kind == "file") {
            EXPECT_FALSE(File_Exists(section));
            EXPECT_EQ(Read_File(refused), bytes); // byte for byte
            EXPECT_EQ(pf::g_messages, refused_text);
        } else {
            EXPECT_FALSE(File_Exists(refused));
            EXPECT_EQ(pf::g_messages, kept_text);
        }
        if (kind == "folder") {
            EXPECT_TRUE(std::filesystem::is_directory(section));
        }
        if (kind == "link") {
            EXPECT_TRUE(std::filesystem::is_symlink(section));
            EXPECT_EQ(Read_File(target), bytes);
        }
        Release_Profil(&q);
        Release_Profil(&written);
        std::filesystem::remove(section);
        std::filesystem::remove(refused);
        std::filesystem::remove(target);
    }
}

// An older refused file gives way to the newer one.
TEST_F(ProfileImport, NewerRefusedSectionFileReplacesTheOlder) {
    const std::string section = dir / "ABCD0001_01.XPR";
    ASSERT_TRUE(Write_File(section + ".refused", "alt"));
    ASSERT_TRUE(Write_File(section, ""));
    Profil written = Imported_Block_Profil();
    Profil q;
    FILE*  f = Stream_Of(Block_Of(written));
    ASSERT_EQ(Read_Profil(f, &q), 0);
    fclose(f);
    EXPECT_FALSE(File_Exists(section));
    EXPECT_EQ(Read_File(section + ".refused"), "");
    Release_Profil(&q);
    Release_Profil(&written);
}

// ---- The program's services: the profile's model through the real set-up ----

namespace {

// Source: ArcelorMittal sections catalogue as compiled in a public
// structural-analysis repository: IPE 300 A = 53.81 cm², W_el,y = 557.1 cm³.
constexpr double kIPE300_A = 53.81, kIPE300_W_el_y = 557.1;

class ProgramSectionServices : public ::testing::Test {
protected:
    Restore_State<Profil_Section_Services> sections_{
        Profil_Get_Section_Services(),
        [](const Profil_Section_Services& s) { Profil_Set_Section_Services(&s); }};
    void SetUp() override {
        Profil_Reset_Services();
        Reset_Profile_Library_State();
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
        Reset_Profil_Import_State();
        Reset_Section_Setup_State();
        Set_Section_Setup_Target(nullptr);
        Set_Section_Stress_Target(nullptr);
        const Profil_Section_Services s = Profil_Program_Section_Services();
        Profil_Set_Section_Services(&s);
    }
    void TearDown() override {
        Reset_Profil_Import_State();
        Reset_Section_Setup_State();
        Clear_Computing_Section();
        DWQB_Reset_Section();
        Get_Computing_Section()->outline_switch = 0;
        Get_Computing_Section()->second_switch = 0;
        Reset_Profile_Library_State();
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
        Profil_Reset_Services();
    }
    Env_Override data_{"DATA", EC3_GENERATED_DATA_DIR};
    Env_Override exec_{"EXEC", nullptr};
};

} // namespace

TEST_F(ProgramSectionServices, EverySlotIsBound) {
    const Profil_Section_Services s = Profil_Program_Section_Services();
    const void*                   slots[] = {reinterpret_cast<const void*>(s.file_id_suffix),
                                             reinterpret_cast<const void*>(s.profile_descriptor),
                                             reinterpret_cast<const void*>(s.init_descriptor),
                                             reinterpret_cast<const void*>(s.set_descriptor_profile),
                                             reinterpret_cast<const void*>(s.set_descriptor_shape),
                                             reinterpret_cast<const void*>(s.set_descriptor_import),
                                             reinterpret_cast<const void*>(s.save_imported_sections),
                                             reinterpret_cast<const void*>(s.setup_from_descriptor),
                                             reinterpret_cast<const void*>(s.invalidate_cached_section),
                                             reinterpret_cast<const void*>(s.set_section_preset_word),
                                             reinterpret_cast<const void*>(s.point_stresses),
                                             reinterpret_cast<const void*>(s.principal_angle),
                                             reinterpret_cast<const void*>(s.clear_computing_section),
                                             reinterpret_cast<const void*>(s.copy_to_section),
                                             reinterpret_cast<const void*>(s.calc_section),
                                             reinterpret_cast<const void*>(s.set_section_mode),
                                             reinterpret_cast<const void*>(s.build_check_points)};
    for (const void* slot : slots) EXPECT_NE(slot, nullptr);
    const Section_Import_Services i = Section_Import_Program_Services();
    EXPECT_NE(reinterpret_cast<const void*>(i.position_of), nullptr);
    EXPECT_NE(reinterpret_cast<const void*>(i.at_position), nullptr);
    EXPECT_NE(reinterpret_cast<const void*>(i.open_file), nullptr);
    // The descriptor's import services are the program's from the start.
    EXPECT_EQ(Get_Section_Import_Services().open_file, i.open_file);
}

TEST_F(ProgramSectionServices, StressesOfARolledProfileThroughTheSetUp) {
    Profil             p;
    Profil_Name_Record record{};
    Init_Profil(&p);
    Init_Profile_Library(&record);
    Parse_Profile_Name(&record, "IPE300");
    Fill_Profil_From_Library(&record, &p);
    p.source = PROFIL_LIBRARY;
    Profil_Copy_Name(p.name, "IPE300");
    ASSERT_NE(Build_Profil_DWQB_Model(&p, 0, 0), nullptr);
    EXPECT_EQ(Get_Computing_Section()->mode, 2);
    EXPECT_EQ(Section_Stress_Own()->mode, 2);
    // The model presets the table's values: N = 100 kN gives N/A, M_y = 10
    // kNm M/W_el,y at the flanges (N/mm²).
    double s_max = 0, s_min = 0, t_max = 0, alpha = 1;
    ASSERT_EQ(Profil_DWQB_Stresses(&p, 100, 0, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &t_max, &alpha),
              0);
    EXPECT_NEAR(s_max, 1000 / kIPE300_A, 0.005 * 1000 / kIPE300_A);
    EXPECT_NEAR(s_min, 1000 / kIPE300_A, 0.005 * 1000 / kIPE300_A);
    EXPECT_NEAR(t_max, 0.0, 1e-9);
    EXPECT_NEAR(alpha, 0.0, 1e-9);
    ASSERT_EQ(Profil_DWQB_Stresses(&p, 0, 10, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &t_max, nullptr),
              0);
    EXPECT_NEAR(s_max, 1e4 / kIPE300_W_el_y, 0.005 * 1e4 / kIPE300_W_el_y);
    EXPECT_NEAR(s_min, -1e4 / kIPE300_W_el_y, 0.005 * 1e4 / kIPE300_W_el_y);

    // All plates 1 cm thick: the model is rebuilt and analysed again, and the
    // stresses follow the new check points.
    ASSERT_EQ(Set_DWQB_Line_Thickness(1.0, 0, nullptr), 0);
    EXPECT_EQ(Get_Computing_Section()->mode, 2);
    const double A = Get_Computing_Section()->values[kDWQB_V_A];
    EXPECT_GT(A, kIPE300_A);
    ASSERT_GT(Section_Stress_Own()->n_points, 0);
    Calc_Section_Point_Stresses(100, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(Get_Computing_Section()->stress.maximum[kStress_Sigma], 100 / A, 1e-6 * 100 / A);
}
