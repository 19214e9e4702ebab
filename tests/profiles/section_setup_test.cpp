// Set-up of the computing section: the remembered key, failures that stick,
// the line models by kind, centring and turning, presets from the profile
// table and closed forms, imported sections, and sections given by values.
// The thin-walled analysis is a counting stand-in that computes nothing.

#include "profiles/section_setup.h"

#include "profiles/profile_manager.h"
#include "profiles/profile_table.h"
#include "support/scratch.h"
#include "thinwall/section_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;

int g_builds = 0, g_analyses = 0, g_check_points = 0, g_plate_lists = 0;
int g_analysis_status = 0;

// The extents of the model's nodes.
int Build_Model(double* y_min, double* z_min, double* y_max, double* z_max) {
    ++g_builds;
    int       numbers[100];
    double    y[100], z[100];
    const int n = DWQB_Get_Nodes(numbers, y, z, 100);
    *y_min = *y_max = n > 0 ? y[0] : 0;
    *z_min = *z_max = n > 0 ? z[0] : 0;
    for (int i = 1; i < n; ++i) {
        *y_min = std::min(*y_min, y[i]), *y_max = std::max(*y_max, y[i]);
        *z_min = std::min(*z_min, z[i]), *z_max = std::max(*z_max, z[i]);
    }
    return 1;
}
int Analyse() {
    ++g_analyses;
    return g_analysis_status;
}
int Check_Points() {
    ++g_check_points;
    return 0;
}
int Plate_List() {
    ++g_plate_lists;
    return 0;
}

int Model_Nodes() {
    int    numbers[200];
    double y[200], z[200];
    return DWQB_Get_Nodes(numbers, y, z, 200);
}

Computing_Section_Key Rolled_Key(const char* name, bool rotated = false) {
    Section_Descriptor d;
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Profile(&d, 5, 110, name);
    d.rotated = rotated ? 1 : 0;
    Computing_Section_Key key;
    Descriptor_To_Section_Key(&d, 0.0, &key);
    return key;
}

Computing_Section_Key Shape_Key(int type, double h, double b, double t_w, double t_f) {
    Section_Descriptor d;
    Init_Section_Descriptor(&d);
    Section_Generic_Dims g = Default_Generic_Dims();
    g.g[0] = h, g.g[1] = b, g.g[2] = t_w, g.g[3] = t_f;
    Set_Section_Descriptor_Shape(&d, 5, 100, type, 0, &g, &g);
    Computing_Section_Key key;
    Descriptor_To_Section_Key(&d, 0.0, &key);
    return key;
}

Computing_Section_Key Import_Key(int position) {
    Computing_Section_Key key{};
    key.grade = 5;
    key.kind = kSection_Kind_Imported;
    snprintf(key.name, sizeof key.name, "    #Q%06d", position);
    return key;
}

struct Section_Setup : ::testing::Test {
    Scratch_Dir                           exec_dir;
    Env_Override                          data{"DATA", EC3_GENERATED_DATA_DIR};
    Env_Override                          exec{"EXEC", exec_dir.path().c_str()};
    std::unique_ptr<Section_Setup_Record> rec = std::make_unique<Section_Setup_Record>();
    std::unique_ptr<Section_Stress_Data>  sd = std::make_unique<Section_Stress_Data>();
    void                                  SetUp() override {
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
        Reset_Section_Setup_State();
        DWQB_Reset_Model();
        Set_Section_Setup_Target(rec.get());
        Set_Section_Stress_Target(sd.get());
        Install_Solver();
        g_builds = g_analyses = g_check_points = g_plate_lists = 0;
        g_analysis_status = 0;
    }
    void TearDown() override {
        Set_Section_Setup_Services(nullptr);
        Reset_Section_Setup_State();
        Set_Section_Stress_Target(nullptr);
        DWQB_Reset_Model();
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
    }
    static void Install_Solver() {
        Section_Setup_Services s;
        s.build_model = Build_Model;
        s.analyse = Analyse;
        s.build_check_points = Check_Points;
        s.build_plate_list = Plate_List;
        Set_Section_Setup_Services(&s);
    }
    static int Setup(const Computing_Section_Key& key, int mode, FILE* file = nullptr,
                     FILE* messages = nullptr, const double* transform = nullptr) {
        return Setup_Computing_Section(transform, &key, nullptr, nullptr, mode, file, messages);
    }
};

} // namespace

TEST_F(Section_Setup, SameKeyTwiceIsAnalysedOnce) {
    const Computing_Section_Key key = Rolled_Key("IPE300");
    ASSERT_GE(key.record, 1);
    EXPECT_LE(Setup(key, 2), 0);
    EXPECT_EQ(g_analyses, 1);
    EXPECT_EQ(sd->mode, 2);
    EXPECT_EQ(Model_Nodes(), 6);
    EXPECT_STREQ(rec->name, "IPE300");

    // The second set-up leaves the model alone and takes the new mode.
    DWQB_Add_Node(99, 0, 0);
    EXPECT_LE(Setup(key, 4), 0);
    EXPECT_EQ(g_analyses, 1);
    EXPECT_EQ(g_builds, 1);
    EXPECT_EQ(Model_Nodes(), 7);
    EXPECT_EQ(sd->mode, 4);

    Invalidate_Cached_Section();
    EXPECT_LE(Setup(key, 4), 0);
    EXPECT_EQ(g_analyses, 2);
    EXPECT_EQ(Model_Nodes(), 6);

    // Another section is computed; going back computes again.
    EXPECT_LE(Setup(Rolled_Key("HE200A"), 4), 0);
    EXPECT_LE(Setup(key, 4), 0);
    EXPECT_EQ(g_analyses, 4);
}

TEST_F(Section_Setup, FailedKeyFailsAgainUntilItChanges) {
    const Computing_Section_Key key = Rolled_Key("IPE300");
    g_analysis_status = 3;
    EXPECT_EQ(Setup(key, 2), 3);
    EXPECT_EQ(sd->mode, 0);
    g_analysis_status = 0;
    EXPECT_EQ(Setup(key, 2), kSetup_Failed_Before);
    EXPECT_EQ(Setup(key, 1), kSetup_Failed_Before);
    EXPECT_EQ(g_analyses, 1);
    // A transform makes it another key.
    const double shift[3] = {1, 0, 0};
    EXPECT_LE(Setup(key, 2, nullptr, nullptr, shift), 0);
    EXPECT_EQ(g_analyses, 2);
    // Invalidating gives the failed key another try.
    g_analysis_status = 2;
    Invalidate_Cached_Section();
    EXPECT_EQ(Setup(key, 2), 2);
    Invalidate_Cached_Section();
    g_analysis_status = 0;
    EXPECT_LE(Setup(key, 2), 0);
}

TEST_F(Section_Setup, WithoutTheSolverTheSectionIsNotComputable) {
    Set_Section_Setup_Services(nullptr);
    EXPECT_EQ(Setup(Rolled_Key("IPE300"), 2), kSetup_No_Solver);
    EXPECT_EQ(sd->mode, 0);
    EXPECT_EQ(Setup(Rolled_Key("IPE300"), 2), kSetup_Failed_Before);
}

TEST_F(Section_Setup, RolledProfileTakesTheTableValues) {
    // IPE 300 (catalogue): A 53.81 cm², I_y 8356 cm⁴, I_z 603.8 cm⁴, W_el,y 557.1,
    // W_el,z 80.5, W_pl,y 628.4, W_pl,z 125.2 cm³, I_T 20.12 cm⁴.
    ASSERT_LE(Setup(Rolled_Key("IPE300"), 2), 0);
    const double* v = rec->values;
    EXPECT_NEAR(v[kDWQB_V_A], 53.81, 1e-4);
    EXPECT_NEAR(v[kDWQB_V_I_Eta], 8356, 1e-2);
    EXPECT_NEAR(v[kDWQB_V_I_Zeta], 603.8, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Pos], 557.1, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Neg], -557.1, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Zeta_Pos], 80.5, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Pl_Y], 628.4, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Pl_Z], 125.2, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_I_T], 20.12, 1e-4);
    // The doubly symmetric section is centred on its centroid.
    EXPECT_NEAR(v[kDWQB_V_Y_S], 0, 1e-5);
    EXPECT_NEAR(v[kDWQB_V_Z_S], 0, 1e-5);
    EXPECT_EQ(rec->flags, kPreset_Basic | kPreset_IT | kPreset_Wpl); // no I_w in the table
    // Its own plates: five, with the check points at their ends.
    ASSERT_EQ(sd->n_plates, 5);
    EXPECT_EQ(g_plate_lists, 0);
    EXPECT_EQ(sd->plate[2].support, 2);
    EXPECT_EQ(sd->plate[2].point[0], 66);
    EXPECT_EQ(sd->plate[2].point[1], 96);
    EXPECT_EQ(sd->values, rec->values);
}

TEST_F(Section_Setup, RotatedRolledIHasItsAxesExchanged) {
    ASSERT_LE(Setup(Rolled_Key("IPE300", true), 2), 0);
    const double* v = rec->values;
    EXPECT_NEAR(v[kDWQB_V_I_Eta], 603.8, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_I_Zeta], 8356, 1e-2);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Pos], 80.5, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Zeta_Pos], 557.1, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Pl_Y], 125.2, 1e-3);
    EXPECT_NEAR(v[kDWQB_V_W_Pl_Z], 628.4, 1e-3);
    // The nodes are turned: the height now runs along y.
    const Section_Line_Model& m = rec->line_model;
    double                    y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    for (int i = 0; i < m.n_nodes; ++i) {
        y_min = std::min(y_min, m.node[i].y), y_max = std::max(y_max, m.node[i].y);
        z_min = std::min(z_min, m.node[i].z), z_max = std::max(z_max, m.node[i].z);
    }
    EXPECT_NEAR(y_max - y_min, 30 - 1.07, 1e-5);
    EXPECT_NEAR(z_max - z_min, 15, 1e-5);
    EXPECT_NEAR(y_max + y_min, 0, 1e-5);
    // The same turn for the thin-walled model.
    int    numbers[10];
    double y[10], z[10];
    ASSERT_EQ(DWQB_Get_Nodes(numbers, y, z, 10), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(y[i], m.node[i].y, 1e-9);
        EXPECT_NEAR(z[i], m.node[i].z, 1e-9);
    }
}

TEST_F(Section_Setup, RotatedChannelKeepsEachModulusAtItsFibre) {
    // UPN 300 (catalogue): W_el,z 67.8 cm³ at the flange tips, 183.3 cm³ at the
    // back of the web, the web on the positive-y side. Turned by +90 degrees
    // (y' = -z, z' = y) the web lies at the bottom, where W_y+ belongs.
    ASSERT_LE(Setup(Rolled_Key("UPN300"), 2), 0);
    EXPECT_NEAR(rec->values[kDWQB_V_W_Zeta_Pos], 183.33, 0.01);
    EXPECT_NEAR(rec->values[kDWQB_V_W_Zeta_Neg], -67.8, 0.01);
    const double y_s = rec->values[kDWQB_V_Y_S];
    EXPECT_GT(y_s, 0.0); // the centroid lies towards the web
    ASSERT_LE(Setup(Rolled_Key("UPN300", true), 2), 0);
    EXPECT_NEAR(rec->values[kDWQB_V_W_Eta_Pos], 183.33, 0.01);
    EXPECT_NEAR(rec->values[kDWQB_V_W_Eta_Neg], -67.8, 0.01);
    EXPECT_NEAR(rec->values[kDWQB_V_Z_S], y_s, 1e-5);
    EXPECT_NEAR(rec->values[kDWQB_V_W_Zeta_Pos], 535, 0.01);
}

TEST_F(Section_Setup, TransformMovesNodesAndPresetCentroid) {
    const double t[3] = {10, 5, kPi / 2};
    ASSERT_LE(Setup(Rolled_Key("IPE300"), 2, nullptr, nullptr, t), 0);
    // The centroid at the origin goes to (10, 5), then turned: (-5, 10).
    EXPECT_NEAR(rec->values[kDWQB_V_Y_S], -5, 1e-5);
    EXPECT_NEAR(rec->values[kDWQB_V_Z_S], 10, 1e-5);
    EXPECT_NEAR(rec->values[kDWQB_V_Alpha], kPi / 2, 1e-12);
    // With a turning transform the plastic moduli keep their axes.
    EXPECT_NEAR(rec->values[kDWQB_V_W_Pl_Y], 628.4, 1e-3);
}

TEST_F(Section_Setup, ParametricShapePresetsFromClosedForms) {
    const Computing_Section_Key key = Shape_Key(0, 30, 15, 0.7, 1.1);
    ASSERT_LE(Setup(key, 2), 0);
    EXPECT_EQ(rec->flags, 0); // the word starts without the parametric bits
    EXPECT_EQ(rec->values[kDWQB_V_A], 0.0);
    EXPECT_EQ(Model_Nodes(), 6);
    EXPECT_STREQ(rec->name, "I-Querschnitt");

    EXPECT_EQ(Set_Section_Preset_Word(0x1E01E), 0x1E);
    Invalidate_Cached_Section();
    ASSERT_LE(Setup(key, 2), 0);
    EXPECT_TRUE(rec->flags & kPreset_Basic);
    EXPECT_TRUE(rec->flags & kPreset_IT);
    EXPECT_NEAR(rec->values[kDWQB_V_A], 2 * 15 * 1.1 + (30 - 2.2) * 0.7, 1e-5);
    const double I_y = (15 * 30.0 * 30 * 30 - (15 - 0.7) * 27.8 * 27.8 * 27.8) / 12;
    EXPECT_NEAR(rec->values[kDWQB_V_I_Eta], I_y, 1e-2);
}

TEST_F(Section_Setup, KindNamesAndValues) {
    const float k[8] = {30, 15, 0.7f, 1.1f, 5, 6, 7, 8};
    float       v[8] = {};
    char        name[40] = "unchanged";
    EXPECT_EQ(Get_Section_Kind_Name(6, v, k, name), 4);
    EXPECT_STREQ(name, "Z-Querschnitt  ");
    EXPECT_FLOAT_EQ(v[1], 2 * 15 - 0.7f);
    EXPECT_EQ(Get_Section_Kind_Name(13, v, k, name), 6);
    EXPECT_STREQ(name, "Q22");
    EXPECT_EQ(Get_Section_Kind_Name(9, v, k, name), 8);
    EXPECT_FLOAT_EQ(v[7], 8);
    std::strcpy(name, "unchanged");
    EXPECT_EQ(Get_Section_Kind_Name(42, v, k, name), 4);
    EXPECT_STREQ(name, "unchanged");
}

TEST_F(Section_Setup, FlatBarIsARectangleOfValues) {
    Set_Section_Setup_Services(nullptr); // no thin-walled model is needed
    const double                h = 20, t = 2, A = h * t, W_y = t * h * h / 6, W_z = h * t * t / 6;
    const Computing_Section_Key key = Shape_Key(kSection_Type_Flat_Bar, h, 0, t, 0);
    ASSERT_EQ(key.kind, kKind_Flat_Bar);
    ASSERT_LE(Setup(key, 1), 0);
    EXPECT_EQ(sd->mode, 5); // sections without preferred axes take the resultant shear
    EXPECT_NEAR(rec->values[kDWQB_V_A], A, 1e-5);
    EXPECT_NEAR(rec->values[kDWQB_V_T_Max], t, 1e-6);
    ASSERT_EQ(sd->n_points, 4);

    const double N = 50, M_y = 400, M_z = 30;
    Calc_Section_Point_Stresses(N, 0, 6, 0, M_y, M_z, 0, 0);
    // Corners (t/2, h/2), (-t/2, h/2), (t/2, -h/2), (-t/2, -h/2):
    // sigma = N/A + M_y z/I_y - M_z y/I_z.
    const double expected[4] = {N / A + M_y / W_y - M_z / W_z, N / A + M_y / W_y + M_z / W_z,
                                N / A - M_y / W_y - M_z / W_z, N / A - M_y / W_y + M_z / W_z};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sd->point[i].y, i % 2 == 0 ? t / 2 : -t / 2, 1e-6);
        EXPECT_NEAR(sd->point[i].z, i < 2 ? h / 2 : -h / 2, 1e-6);
        EXPECT_NEAR(sd->stress.value[kStress_Sigma][i], expected[i], 1e-4) << i;
        EXPECT_NEAR(sd->stress.value[kStress_Tau][i], 1.5 * 6 / A, 1e-6);
    }
    EXPECT_EQ(Setup(key, 1), 0); // remembered
}

TEST_F(Section_Setup, ValuesGivenDirectly) {
    Set_Section_Setup_Services(nullptr);
    Computing_Section_Key key{};
    key.kind = -1;
    // A 0.004 m², I 2e-5 m⁴, W_u 3e-4 m³, W_o 2.5e-4 m³
    key.dims[0] = 0.004f, key.dims[1] = 2e-5f, key.dims[2] = 2.5e-4f, key.dims[3] = 3e-4f;
    ASSERT_LE(Setup(key, 3), 0);
    EXPECT_NEAR(rec->values[kDWQB_V_A], 40, 1e-4);
    EXPECT_NEAR(rec->values[kDWQB_V_I_Eta], 2000, 1e-2);
    ASSERT_EQ(sd->n_points, 2);
    Calc_Section_Point_Stresses(80, 0, 0, 0, 600, 0, 0, 0);
    EXPECT_NEAR(sd->stress.value[kStress_Sigma][0], 80 / 40.0 + 600 / 300.0, 1e-5);
    EXPECT_NEAR(sd->stress.value[kStress_Sigma][1], 80 / 40.0 - 600 / 250.0, 1e-5);

    // Without an area there is nothing to check against.
    key.dims[0] = 0;
    EXPECT_EQ(Setup(key, 3), kSetup_No_Values);
    EXPECT_EQ(sd->mode, 0);
}

TEST_F(Section_Setup, FlatBarWithATransform) {
    Set_Section_Setup_Services(nullptr);
    const double t[3] = {3, 4, 0};
    ASSERT_LE(Setup(Shape_Key(kSection_Type_Flat_Bar, 20, 0, 2, 0), 1, nullptr, nullptr, t), 0);
    EXPECT_NEAR(rec->values[kDWQB_V_Y_S], 3, 1e-6);
    EXPECT_NEAR(rec->values[kDWQB_V_Z_S], 4, 1e-6);
    EXPECT_NEAR(sd->point[0].y, 4, 1e-6);
    EXPECT_NEAR(sd->point[0].z, 14, 1e-6);
    EXPECT_NEAR(rec->values[kDWQB_V_Z_Min], -6, 1e-6);
    EXPECT_NEAR(rec->values[kDWQB_V_Y_Max], 4, 1e-6);
}

namespace {

std::string Block(int position, const std::string& body) {
    char head[32];
    snprintf(head, sizeof head, "\n#Q%06d\n", position);
    return head + body;
}

const char kPlates[] = " 1 0 /\n 'Zwei Bleche' /\n 3 /\n 1 0.000000 0.000000 /\n"
                       " 2 10.000000 0.000000 /\n 3 10.000000 20.000000 /\n 2 /\n"
                       " 1 1 2 1.000000 /\n 2 2 3 0.800000 /\n";

} // namespace

TEST_F(Section_Setup, ImportedSectionIsReadFromItsBlock) {
    FILE* f = Stream_Of(Block(1, " 1 0 /\n 'Anderes' /\n -1\n") + Block(2, kPlates));
    ASSERT_NE(f, nullptr);
    ASSERT_LE(Setup(Import_Key(2), 2, f), 0);
    EXPECT_STREQ(rec->name, "Zwei Bleche");
    EXPECT_EQ(rec->kind, 1);
    EXPECT_EQ(rec->further[0], 0);
    ASSERT_EQ(rec->line_model.n_lines, 2);
    EXPECT_DOUBLE_EQ(rec->line_model.line[1].data.t_a, 0.8f);
    EXPECT_EQ(Model_Nodes(), 3);
    EXPECT_EQ(g_builds, 0); // imports are neither centred nor turned
    EXPECT_EQ(g_plate_lists, 1);
    // The first block has no nodes: the analysis finds the model empty.
    g_analysis_status = 1;
    EXPECT_EQ(Setup(Import_Key(1), 2, f), 1);
    fclose(f);
}

TEST_F(Section_Setup, ImportWithTooManyNodesIsRefused) {
    std::string body = " 1 0 /\n 'Gross' /\n 101 /\n";
    for (int i = 1; i <= 101; ++i) body += " " + std::to_string(i) + " 1.0 2.0 /\n";
    FILE*     f = Stream_Of(Block(1, body));
    FILE*     messages = tmpfile();
    const int result = Setup(Import_Key(1), 2, f, messages);
    EXPECT_GT(result, 0);
    EXPECT_EQ(sd->mode, 0);
    EXPECT_EQ(Stream_Bytes(messages), " Es sind zuviele Knoten im ZT-SECT-Profil vorhanden.\n");
    EXPECT_EQ(g_analyses, 0);
    fclose(messages);
    fclose(f);
}

struct BadImport {
    const char* why;
    std::string text;
};

TEST_F(Section_Setup, BrokenImportBlocksFail) {
    std::string     lines = " 1 0 /\n 'L' /\n 2 /\n 1 0 0 /\n 2 1 0 /\n 101 /\n";
    const BadImport cases[] = {
        {"too many lines", Block(1, lines)},
        {"unknown node", Block(1, " 1 0 /\n 'L' /\n 2 /\n 1 0 0 /\n 2 1 0 /\n 1 /\n 1 1 7 1 /\n")},
        {"missing node line", Block(1, " 1 0 /\n 'L' /\n 3 /\n 1 0 0 /\n")},
        {"no block", Block(2, kPlates)},
        {"thick-walled", Block(1, " 2 0 /\n 'P' /\n 0 /\n 4 /\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Invalidate_Cached_Section();
        FILE* f = Stream_Of(c.text);
        EXPECT_EQ(Setup(Import_Key(1), 2, f), kSetup_Bad_Import);
        fclose(f);
    }
    Invalidate_Cached_Section();
    EXPECT_EQ(Setup(Import_Key(1), 2, nullptr), kSetup_Bad_Import);
    EXPECT_STREQ(rec->name, " ???");
}

// A number of the block that is no finite value, or a thickness below 0,
// fails the import: "%f" reads "nan" and "inf".
TEST_F(Section_Setup, ValuesThatAreNoNumberFailTheImport) {
    std::filesystem::create_directories(exec_dir / "ZT-SECT");
    ASSERT_TRUE(Write_File(exec_dir / "ZT-SECT/Shapedit.exe", "stand-in"));
    const std::string kHead = " 1 2 /\n 'Modell' /\n 2 /\n";
    const std::string kNodes = " 1 0 0 /\n 2 10 0 /\n";
    const std::string kLine = " 1 /\n 5 1 2 1.0 /\n";
    const std::string kRecord = " 1 /\n 0 5 1 2 1.2 0.8 0.5 0.1 0.2 0.3 0.4 0.05 -0.05 /\n";
    const std::string kValues = " 44 7.5 120.0 1.5 -2.5 0.25 3.0 4.0 99.0 /\n";
    const BadImport   cases[] = {
          {"node y nan", kHead + " 1 nan 0 /\n 2 10 0 /\n" + kLine + kRecord + kValues},
          {"node z inf", kHead + " 1 0 inf /\n 2 10 0 /\n" + kLine + kRecord + kValues},
          {"thickness nan", kHead + kNodes + " 1 /\n 5 1 2 nan /\n" + kRecord + kValues},
          {"thickness -1", kHead + kNodes + " 1 /\n 5 1 2 -1 /\n" + kRecord + kValues},
          {"line record nan", kHead + kNodes + kLine +
                                  " 1 /\n 0 5 1 2 nan 0.8 0.5 0.1 0.2 0.3 0.4 0.05 -0.05 /\n" +
                                  kValues},
          {"I_T nan",
           kHead + kNodes + kLine + kRecord + " 44 nan 120.0 1.5 -2.5 0.25 3.0 4.0 99.0 /\n"},
          {"y_M -inf",
           kHead + kNodes + kLine + kRecord + " 44 7.5 120.0 -inf -2.5 0.25 3.0 4.0 99.0 /\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Invalidate_Cached_Section();
        FILE* f = Stream_Of(Block(1, c.text));
        EXPECT_EQ(Setup(Import_Key(1), 2, f), kSetup_Bad_Import);
        fclose(f);
    }
    // The same block with numbers reads.
    Invalidate_Cached_Section();
    FILE* f = Stream_Of(Block(1, kHead + kNodes + kLine + kRecord + kValues));
    EXPECT_LE(Setup(Import_Key(1), 2, f), 0);
    fclose(f);
}

TEST_F(Section_Setup, ImportWithTheModellersPlateDataAndValues) {
    // The cross-section program's modeller is installed.
    std::filesystem::create_directories(exec_dir / "ZT-SECT");
    ASSERT_TRUE(Write_File(exec_dir / "ZT-SECT/Shapedit.exe", "stand-in"));
    const std::string body =
        std::string(" 1 1 /\n 'Modell' /\n 2 /\n 1 0 0 /\n 2 10 0 /\n 1 /\n 5 1 2 1.0 /\n 1 /\n") +
        " 0 5 1 2 1.2 0.8 0.5 0.1 0.2 0.3 0.4 0.05 -0.05 /\n" +
        " 44 7.5 120.0 1.5 -2.5 0.25 3.0 4.0 99.0 /\n";
    FILE* f = Stream_Of(Block(1, body));
    ASSERT_LE(Setup(Import_Key(1), 2, f), 0);
    fclose(f);
    const DWQB_Line_Data& d = rec->line_model.line[0].data;
    EXPECT_DOUBLE_EQ(d.t_a, 1.2);
    EXPECT_DOUBLE_EQ(d.t_e, 0.8);
    EXPECT_DOUBLE_EQ(d.rise, 0.5);
    EXPECT_DOUBLE_EQ(d.angle_a, 0.05);
    EXPECT_DOUBLE_EQ(d.angle_e, -0.05);
    EXPECT_DOUBLE_EQ(d.r_al, 0.1);
    EXPECT_DOUBLE_EQ(d.r_er, 0.4);
    EXPECT_EQ(rec->flags, kPreset_IT | kPreset_Iw | kPreset_Shear);
    EXPECT_DOUBLE_EQ(rec->values[kDWQB_V_I_T], 7.5);
    EXPECT_DOUBLE_EQ(rec->values[kDWQB_V_I_Omega], 120.0);
    EXPECT_DOUBLE_EQ(rec->values[kDWQB_V_Y_M], 1.5);
    EXPECT_DOUBLE_EQ(rec->values[kDWQB_V_Z_M], -2.5);
    EXPECT_DOUBLE_EQ(rec->values[kDWQB_V_I_Omega_S], 99.0);
}

// The plate lines of a block count with the modeller, and without it for a
// plate model of the program's own (flag 2); flag 1 without the modeller
// leaves them unread.
TEST_F(Section_Setup, OwnPlateModelsKeepTheirPlateLinesWithoutTheModeller) {
    const struct {
        const char* flag;
        double      r_al; // what the line data holds afterwards
    } cases[] = {{" 1 2 /\n", 0.1}, {" 1 1 /\n", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Invalidate_Cached_Section();
        const std::string body =
            std::string(c.flag) + " 'Modell' /\n 2 /\n 1 0 0 /\n 2 10 0 /\n 1 /\n 5 1 2 1.0 /\n" +
            " 1 /\n 0 5 1 2 1.2 0.8 0 0.1 0.2 0.3 0.4 0 0 /\n" + " 0 0 0 0 0 0 0 0 0 /\n";
        FILE* f = Stream_Of(Block(1, body));
        ASSERT_LE(Setup(Import_Key(1), 2, f), 0);
        fclose(f);
        EXPECT_DOUBLE_EQ(rec->line_model.line[0].data.r_al, c.r_al);
    }
}

TEST_F(Section_Setup, UnknownRolledNameIsReported) {
    FILE*                 messages = tmpfile();
    Computing_Section_Key key = Rolled_Key("IPE999");
    key.record = 5; // a record the table no longer has under this name
    Setup(key, 2, nullptr, messages);
    EXPECT_EQ(Stream_Bytes(messages), " Profil nicht bekannt.\n");
    fclose(messages);
}

TEST_F(Section_Setup, SetupFromADescriptor) {
    Section_Descriptor d;
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Profile(&d, 5, 110, "HE200A");
    EXPECT_EQ(Setup_Section_From_Descriptor(&d, 0.5, nullptr, 2), 1);
    EXPECT_STREQ(rec->name, "HE200A");
    g_analysis_status = 4;
    Set_Section_Descriptor_Profile(&d, 5, 110, "IPE300");
    EXPECT_EQ(Setup_Section_From_Descriptor(&d, 0.5, nullptr, 2), 0);
    Set_Section_Descriptor_Shape(&d, 5, 100, 13, 0, nullptr, nullptr);
    EXPECT_EQ(Setup_Section_From_Descriptor(&d, 0.5, nullptr, 2), 0);
}

TEST_F(Section_Setup, ClearingLeavesNoPointsAndAnUnturnedAngle) {
    sd->mode = 3, sd->n_points = 7, sd->n_plates = 2, sd->force_cos = 0.5, sd->force_angle = 1;
    EXPECT_EQ(Clear_Computing_Section(), 0);
    EXPECT_EQ(sd->mode, 0);
    EXPECT_EQ(sd->n_points, 0);
    EXPECT_EQ(sd->n_plates, 0);
    EXPECT_EQ(sd->force_cos, 1.0);
    EXPECT_EQ(sd->force_angle, 0.0);
}

namespace {

std::string g_import_text;
char        g_import_slot;
int         Import_Position_Of(const Imported_Section* s) {
            return s == reinterpret_cast<const Imported_Section*>(&g_import_slot) ? 2 : 0;
}
FILE* Open_Import_Text(const char* mode) {
    return std::strcmp(mode, "r") == 0 ? Stream_Of(g_import_text) : nullptr;
}

} // namespace

TEST_F(Section_Setup, ImportedDescriptorOpensTheImportedSectionsFile) {
    g_import_text = Block(1, " 1 0 /\n 'Erster' /\n -1\n") + Block(2, kPlates);
    const Section_Import_Services saved = Get_Section_Import_Services();
    Section_Import_Services       imports;
    imports.position_of = Import_Position_Of;
    imports.open_file = Open_Import_Text;
    Set_Section_Import_Services(&imports);
    Section_Descriptor d;
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Import(&d, 5, 100, reinterpret_cast<Imported_Section*>(&g_import_slot));
    EXPECT_EQ(Setup_Section_From_Descriptor(&d, 0.0, nullptr, 2), 1);
    EXPECT_STREQ(rec->name, "Zwei Bleche");
    // Without the file the section cannot be set up.
    imports.open_file = nullptr;
    Set_Section_Import_Services(&imports);
    Invalidate_Cached_Section();
    EXPECT_EQ(Setup_Section_From_Descriptor(&d, 0.0, nullptr, 2), 0);
    Set_Section_Import_Services(&saved);
}

// ---- The module's own records: the set-up fills the computing section ----

namespace {

struct Own_Records : Section_Setup {
    void SetUp() override {
        Section_Setup::SetUp();
        Set_Section_Setup_Target(nullptr);
        Set_Section_Stress_Target(nullptr);
        Clear_Computing_Section();
    }
    void TearDown() override {
        Clear_Computing_Section();
        DWQB_Reset_Section();
        Section_Setup::TearDown();
    }
};

} // namespace

TEST_F(Own_Records, ValuesGivenDirectlyReachTheComputingSection) {
    Set_Section_Setup_Services(nullptr); // no solver is needed
    Computing_Section& cs = *Get_Computing_Section();
    cs.mode = 7, cs.check.n_points = 99; // what a former section left
    Computing_Section_Key key{};
    key.kind = -1;
    // A 0.004 m², I 2e-5 m⁴, W_u 3e-4 m³, W_o 2.5e-4 m³
    key.dims[0] = 0.004f, key.dims[1] = 2e-5f, key.dims[2] = 2.5e-4f, key.dims[3] = 3e-4f;
    ASSERT_LE(Setup(key, 3), 0);
    EXPECT_EQ(cs.mode, 3);
    EXPECT_NEAR(cs.values[kDWQB_V_A], 40, 1e-4);
    EXPECT_NEAR(cs.values[kDWQB_V_I_Eta], 2000, 1e-2);
    ASSERT_EQ(cs.check.n_points, 2);
    EXPECT_EQ(cs.check.n_lines, 0);
    EXPECT_NEAR(cs.check.point[0].c_n, 1 / 40.0, 1e-9);
    EXPECT_NEAR(cs.check.point[0].c_m_eta, 1 / 300.0, 1e-9);
    EXPECT_NEAR(cs.check.point[1].c_m_eta, -1 / 250.0, 1e-9);
    // The stresses of the computing section: N/A + M_y/W at each fibre.
    Calc_Section_Point_Stresses(80, 0, 0, 0, 600, 0, 0, 0);
    EXPECT_NEAR(cs.stress.maximum[kStress_Sigma], 2 + 2, 1e-5);
    EXPECT_NEAR(cs.stress.minimum[kStress_Sigma], 2 - 2.4, 1e-5);
    // Without an area the computing section is not usable either.
    key.dims[0] = 0;
    EXPECT_EQ(Setup(key, 3), kSetup_No_Values);
    EXPECT_EQ(cs.mode, 0);
}

TEST_F(Own_Records, AFailedAnalysisLeavesTheComputingSectionUnusable) {
    Computing_Section& cs = *Get_Computing_Section();
    ASSERT_LE(Setup(Rolled_Key("IPE300"), 2), 0);
    EXPECT_EQ(cs.mode, 2);
    // The same key again: the mode follows the call.
    ASSERT_LE(Setup(Rolled_Key("IPE300"), 4), 0);
    EXPECT_EQ(cs.mode, 4);
    // Another section whose analysis fails: mode 0 here and in the stress data.
    g_analysis_status = 3;
    EXPECT_EQ(Setup(Rolled_Key("HE200A"), 2), 3);
    EXPECT_EQ(cs.mode, 0);
    EXPECT_EQ(Section_Stress_Own()->mode, 0);
    EXPECT_EQ(Setup(Rolled_Key("HE200A"), 2), kSetup_Failed_Before);
    EXPECT_EQ(cs.mode, 0);
    // Without the solver's steps likewise.
    g_analysis_status = 0;
    ASSERT_LE(Setup(Rolled_Key("IPE300"), 2), 0);
    EXPECT_EQ(cs.mode, 2);
    Set_Section_Setup_Services(nullptr);
    EXPECT_EQ(Setup(Rolled_Key("HE200A"), 2), kSetup_No_Solver);
    EXPECT_EQ(cs.mode, 0);
}

TEST_F(Own_Records, ClearingEmptiesTheComputingSection) {
    Computing_Section& cs = *Get_Computing_Section();
    cs.mode = 2, cs.n_plates = 3, cs.plate[1].c_t = 9, cs.check.n_points = 33;
    cs.check.point[5].c_n = 1, cs.stress.maximum[0] = 7, cs.stress.value[1][3] = 4;
    cs.force_angle = 0.3, cs.force_cos = 0.5, cs.force_sin = 0.2;
    EXPECT_EQ(Clear_Computing_Section(), 0);
    EXPECT_EQ(cs.mode, 0);
    EXPECT_EQ(cs.n_plates, 0);
    EXPECT_EQ(cs.plate[1].c_t, 0.0);
    EXPECT_EQ(cs.check.n_points, 0);
    EXPECT_EQ(cs.check.point[5].c_n, 0.0);
    EXPECT_EQ(cs.stress.maximum[0], 0.0);
    EXPECT_EQ(cs.stress.value[1][3], 0.0);
    EXPECT_EQ(cs.force_angle, 0.0);
    EXPECT_EQ(cs.force_cos, 1.0);
    EXPECT_EQ(cs.force_sin, 0.0);
    EXPECT_EQ(Section_Stress_Own()->mode, 0);
}

TEST_F(Own_Records, AnUnreadableImportIsNamedAndUnusable) {
    Computing_Section& cs = *Get_Computing_Section();
    ASSERT_LE(Setup(Rolled_Key("IPE300"), 2), 0);
    // Block 2 says it has 3 nodes and brings one.
    FILE* f = Stream_Of(Block(2, " 1 0 /\n 'Kaputt' /\n 3 /\n 1 0.0 0.0 /\n"));
    EXPECT_EQ(Setup(Import_Key(2), 2, f), kSetup_Bad_Import);
    EXPECT_EQ(cs.mode, 0);
    EXPECT_STREQ(cs.name, "Kaputt");
    EXPECT_EQ(cs.kind, 1);
    EXPECT_EQ(cs.n_lines, 0);
    fclose(f);
}
