#include "profiles/imported_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/base_path.h"
#include "base/line_reader.h"
#include "profiles/imported_sections.h"
#include "support/scratch.h"

namespace {

const std::string kFixtures = EC3_FIXTURES_DIR "/import";
const std::string kExec = EC3_FIXTURES_DIR "/exec";

const char kHead[] = "\nOBJECT\n1 0 1\n«abcdefghijklmnopqrstuvwx»\n";

std::vector<std::string> g_messages;
void                     Capture_Message(const char* const* lines, int count) {
                        std::string text;
                        for (int i = 0; i < count; ++i) text += std::string(lines[i]) + "|";
    g_messages.push_back(text);
}

class ImportedFile : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Imported_Sections();
        Reset_Imported_Sections_File();
        Reset_Base_Path_State();
        ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
        Set_Imported_Sections_File_Name("_01.QIN");
        Import_Host_Services host;
        host.message = Capture_Message;
        Set_Import_Host_Services(&host);
        g_messages.clear();
    }
    void TearDown() override {
        Reset_Imported_Sections();
        Reset_Imported_Sections_File();
        Reset_Base_Path_State();
    }

    Imported_Section* Section_Of(const std::string& bytes) {
        EXPECT_TRUE(Write_File(dir / "ABCDXPRT.TMP", bytes));
        Imported_Section* s = New_Imported_Section();
        Read_Exchange_File(s);
        return s;
    }
    Imported_Section* Fixture(const char* name) {
        return Section_Of(Read_File(kFixtures + "/" + name));
    }
    std::string Written() {
        EXPECT_EQ(Write_Imported_Sections_File(), 0);
        return Read_File(dir / "ABCD0001_01.QIN");
    }
    // An EXEC folder with the cross-section program and its modeller.
    void Install_Modeller() {
        std::filesystem::create_directory(modeller / "ZT-SECT");
        ASSERT_TRUE(Write_File(modeller / "ZT-SECT/S.EXE", ""));
        ASSERT_TRUE(Write_File(modeller / "ZT-SECT/Shapedit.exe", ""));
        with_modeller.emplace("EXEC", modeller.path().c_str());
    }

    Scratch_Dir                 dir;
    Scratch_Dir                 modeller;
    Env_Override                exec{"EXEC", kExec.c_str()};
    std::optional<Env_Override> with_modeller;
};

const char kThin_Block[] = "\n#Q000001\n"
                           " 1 0 /\n"
                           " 'U-Profil 100x50         ' /\n"
                           " 4 /\n"
                           " 1 5.000000 0.000000 /\n"
                           " 2 0.000000 0.000000 /\n"
                           " 3 0.000000 10.000000 /\n"
                           " 4 5.000000 10.000000 /\n"
                           " 4 /\n"
                           " 1 1 2 1.000000 /\n"
                           " 2 2 3 0.800000 /\n"
                           " 3 3 4 1.000000 /\n"
                           " 4 1 4 0.300000 /\n";

} // namespace

TEST_F(ImportedFile, ThinWalledSectionWithoutTheModeller) {
    Fixture("thin.xpr");
    EXPECT_EQ(Written(), kThin_Block);
}

TEST_F(ImportedFile, ThinWalledSectionWithTheModellerCarriesPlatesAndFemValues) {
    Install_Modeller();
    Fixture("thin.xpr");
    std::string expected = kThin_Block;
    expected.replace(expected.find(" 1 0 /"), 6, " 1 1 /");
    expected += " 4 /\n"
                " 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.500000 0.000000 0.000000 "
                "0.000000 0.000000 /\n"
                " 0 2 2 3 0.800000 0.800000 0.000000 0.500000 0.000000 0.500000 0.000000 "
                "0.000000 0.000000 /\n"
                " 0 3 3 4 1.000000 1.000000 0.250000 0.000000 0.000000 0.000000 0.500000 "
                "0.000000 1.570796 /\n"
                " 1 4 1 4 0.300000 0.300000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                "0.000000 0.000000 /\n"
                " 44 3.500000 120.250000 1.500000 5.000000 0.100000 0.200000 0.300000 "
                "0.400000 /\n";
    EXPECT_EQ(Written(), expected);
}

// A plate model of the program's own carries its plate lines (the fillet
// radii of a parametrised profile) without the modeller, under flag 2.
TEST_F(ImportedFile, OwnPlateModelCarriesItsPlateLinesWithoutTheModeller) {
    const Exchange_Node nodes[2] = {{1, 0, 0}, {2, 0, 10}};
    Exchange_Line       line;
    line.number = 1, line.node_a = 1, line.node_e = 2, line.t_a = line.t_e = 0.8;
    line.w_an = line.w_en = 1.2, line.w_ao = line.w_eo = 0.8;
    Exchange_Tables t;
    t.name = "DWQB_QImport";
    t.object_id = 14;
    t.node_count = 2, t.line_count = 1;
    t.nodes = nodes, t.lines = &line;
    ASSERT_NE(Write_Exchange_File_Of_Tables(&t), nullptr);
    const std::string text = Written();
    EXPECT_NE(text.find("\n#Q000001\n 1 2 /\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.find(" 1 1 2 0.800000 /\n")),
              " 1 1 2 0.800000 /\n 1 /\n"
              " 0 1 1 2 0.800000 0.800000 0.000000 1.200000 0.800000 1.200000 0.800000 "
              "0.000000 0.000000 /\n"
              " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n");
}

struct FemCase {
    const char* values;
    const char* line;
};
const FemCase kFem[] = {
    {"FEMVALUES\n1 5.5\n", " 4 5.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                           "0.000000 /\n"},
    {"FEMVALUES\n2 5.5 7.25\n", " 12 5.500000 7.250000 0.000000 0.000000 0.000000 0.000000 "
                                "0.000000 0.000000 /\n"},
    {"FEMVALUES\n2 5.5\n", " 4 5.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                           "0.000000 /\n"},
    {"FEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n", " 44 1.000000 2.000000 5.000000 6.000000 "
                                             "7.000000 8.000000 9.000000 10.000000 /\n"},
    {"FEMVALUES\n10 1 2 3 4 5 6 7 8 9\n", " 12 1.000000 2.000000 0.000000 0.000000 0.000000 "
                                          "0.000000 0.000000 0.000000 /\n"},
    {"FEMVALUES\n0 5.5\n", " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                           "0.000000 /\n"},
    {"", " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
};

TEST_F(ImportedFile, FemFlagsFollowTheValuesRead) {
    Install_Modeller();
    for (const FemCase& c : kFem) {
        SCOPED_TRACE(c.values);
        Reset_Imported_Sections();
        Section_Of(std::string(kHead) + "NODES 2\n1 0 0\n2 0 1\nLINES 1\n1 1 2 0.5\nNEWLINES\n" +
                   "1 1 2 0 0 0.5 0.5 0 0 0 0 0 0 1 0 0 0\n -1\n" + c.values);
        const std::string text = Written();
        EXPECT_EQ(text.substr(text.rfind(" /\n", text.size() - 4) + 3), c.line);
    }
}

TEST_F(ImportedFile, MissingBlocksEndTheSectionWithMinusOne) {
    Install_Modeller();
    // NODES but no LINES: the node lines, then " -1", no plate or FEM lines.
    Section_Of(std::string(kHead) + "NODES 1\n1 2.5 0\n");
    EXPECT_EQ(Written(), "\n#Q000001\n 1 1 /\n 'abcdefghijklmnopqrstuvwx' /\n 1 /\n"
                         " 1 2.500000 0.000000 /\n -1\n");
    // With the modeller and without NEWLINES: " -1" in place of the plates,
    // then the FEM line.
    Reset_Imported_Sections();
    Section_Of(std::string(kHead) + "NODES 1\n1 0 0\nLINES 0\nFEMVALUES\n1 2\n");
    EXPECT_EQ(Written(), "\n#Q000001\n 1 1 /\n 'abcdefghijklmnopqrstuvwx' /\n 1 /\n"
                         " 1 0.000000 0.000000 /\n 0 /\n -1\n"
                         " 4 2.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                         "0.000000 /\n");
    // A thick-walled section without POLYS.
    Reset_Imported_Sections();
    Section_Of("\nOBJECT\n2 0 1\n«abcdefghijklmnopqrstuvwx»\nNEWPOLYS\n");
    EXPECT_EQ(Written(), "\n#Q000001\n 2 1 /\n 'abcdefghijklmnopqrstuvwx' /\n -1\n");
}

struct BadBlock {
    const char* what;
    const char* body;
    const char* tail; // what follows the three header lines
};
const BadBlock kBad[] = {
    {"too many nodes", "NODES 10001\n1 0 0\n", " -1\n"},
    {"negative node count", "NODES -3\n1 0 0\n", " -1\n"},
    {"node count beyond the text", "NODES 3\n1 0 0\n", " 3 /\n 1 0.000000 0.000000 /\n -1\n"},
    {"a node line that does not read", "NODES 2\n1 0 0\n2 x 0\nLINES 0\n",
     " 2 /\n 1 0.000000 0.000000 /\n -1\n"},
    {"a line count without its number", "NODES 0\nLINES\n", " 0 /\n -1\n"},
    {"a line beyond the text", "NODES 0\nLINES 1\n", " 0 /\n 1 /\n -1\n"},
};

TEST_F(ImportedFile, CountsAndLinesThatDoNotReadEndTheBlock) {
    for (const BadBlock& c : kBad) {
        SCOPED_TRACE(c.what);
        Reset_Imported_Sections();
        Section_Of(std::string(kHead) + c.body);
        EXPECT_EQ(Written(),
                  std::string("\n#Q000001\n 1 0 /\n 'abcdefghijklmnopqrstuvwx' /\n") + c.tail);
    }
}

TEST_F(ImportedFile, PolygonCountPlusOnePolygons) {
    Fixture("poly.xpr");
    Section_Of("\nOBJECT\n2 0 1\n«abcdefghijklmnopqrstuvwx»\nPOLYS 0\n2\n1 0 0 0\n2 1 0 0.5\n");
    const std::string text = Written();
    EXPECT_EQ(text.substr(text.find("\n#Q000002\n")),
              "\n#Q000002\n 2 0 /\n 'abcdefghijklmnopqrstuvwx' /\n 0 /\n 2 /\n"
              " 1 0.000000 0.000000 0.000000 /\n 2 1.000000 0.000000 0.500000 /\n");
    // POLYS 2: three polygons of 4, 3 and 3 points.
    const std::string first = text.substr(0, text.find("\n#Q000002\n"));
    EXPECT_NE(first.find(" 2 /\n 4 /\n 1 0.000000 0.000000 0.000000 /\n"), std::string::npos);
    EXPECT_NE(first.find(" 3 /\n 5 4.000000 4.000000 0.000000 /\n"), std::string::npos);
    EXPECT_NE(first.find(" 3 /\n 8 14.000000 4.000000 0.000000 /\n 9 16.000000 4.000000 "
                         "0.000000 /\n 10 15.000000 6.000000 0.000000 /\n"),
              std::string::npos);
    EXPECT_EQ(first.substr(first.size() - 34), " 10 15.000000 6.000000 0.000000 /\n");
}

TEST_F(ImportedFile, EmptySectionsAndAnEmptyList) {
    EXPECT_EQ(Written(), "");
    New_Imported_Section();
    EXPECT_EQ(Written(), "\n#Q000001\n 0 0 /\n '' /\n");
}

TEST_F(ImportedFile, BlockNamesFollowTheListPositions) {
    Imported_Section* a = Fixture("poly.xpr");
    Fixture("thin.xpr");
    EXPECT_NE(Written().find("\n#Q000002\n 1 0 /\n 'U-Profil"), std::string::npos);
    Delete_Imported_Section(a);
    const std::string text = Written();
    EXPECT_EQ(text.rfind("\n#Q000001\n 1 0 /\n 'U-Profil", 0), 0u);
    EXPECT_EQ(text.find("#Q000002"), std::string::npos);
}

TEST_F(ImportedFile, FileThatCannotBeCreatedSaysSo) {
    Set_Imported_Sections_File_Name("/missing/x.QIN");
    EXPECT_EQ(Write_Imported_Sections_File(), -1);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "Dateieröffnungsfehler:||Die Querschnittsdatei kann|nicht erzeugt "
                             "werden!|");
    EXPECT_EQ(Set_Imported_Sections_File_Name(nullptr), nullptr);
}

// The section computation finds a block by the key name of an imported
// section, "    #Q%06d" of its position, and reads the block line by line:
// kind and modeller flag, the name between apostrophes, the nodes and the
// lines.
TEST_F(ImportedFile, WrittenSectionsReadBackByTheirKeyNames) {
    Fixture("poly.xpr");
    Imported_Section* thin = Fixture("thin.xpr");
    ASSERT_EQ(Write_Imported_Sections_File(), 0);

    char key[16];
    std::snprintf(key, sizeof key, "    #Q%06d", Import_Index(thin));
    EXPECT_STREQ(key, "    #Q000002");
    FILE* f = Open_Imported_Sections_File("r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Find_Line_With_Keyword(f, key + 4, 1), 1);
    char line[101];
    int  kind = 0, flag = -1;
    ASSERT_GT(Read_Text_Line(f, line, sizeof line), 0);
    ASSERT_EQ(std::sscanf(line, " %i %i", &kind, &flag), 2);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(flag, 0);
    ASSERT_GT(Read_Text_Line(f, line, sizeof line), 0);
    const char* open = std::strchr(line, '\'');
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(std::string(open + 1, std::strcspn(open + 1, "'")), "U-Profil 100x50         ");
    int n = 0;
    ASSERT_GT(Read_Text_Line(f, line, sizeof line), 0);
    ASSERT_EQ(std::sscanf(line, " %d", &n), 1);
    ASSERT_EQ(n, 4);
    const double y[4] = {5, 0, 0, 5}, z[4] = {0, 0, 10, 10};
    for (int i = 0; i < n; ++i) {
        int   number = 0;
        float yy = 0, zz = 0;
        ASSERT_GT(Read_Text_Line(f, line, sizeof line), 0);
        ASSERT_EQ(std::sscanf(line, " %d%f%f", &number, &yy, &zz), 3);
        EXPECT_EQ(number, i + 1);
        EXPECT_FLOAT_EQ(yy, y[i]);
        EXPECT_FLOAT_EQ(zz, z[i]);
    }
    ASSERT_GT(Read_Text_Line(f, line, sizeof line), 0);
    ASSERT_EQ(std::sscanf(line, " %d", &n), 1);
    ASSERT_EQ(n, 4);
    const double t[4] = {1.0, 0.8, 1.0, 0.3};
    for (int i = 0; i < n; ++i) {
        int   number = 0, a = 0, e = 0;
        float tt = 0;
        ASSERT_GT(Read_Text_Line(f, line, sizeof line), 0);
        ASSERT_EQ(std::sscanf(line, " %d%d%d%f", &number, &a, &e, &tt), 4);
        EXPECT_EQ(number, i + 1);
        EXPECT_FLOAT_EQ(tt, t[i]);
    }
    std::fclose(f);
}
