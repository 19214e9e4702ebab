#include "profiles/imported_sections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/base_path.h"
#include "host/gfx/headless_screen.h"
#include "host/ui/spawn.h"
#include "support/fifo.h"
#include "support/scratch.h"

namespace {

const std::string kFixtures = EC3_FIXTURES_DIR "/import";
const std::string kExec = EC3_FIXTURES_DIR "/exec";

std::vector<std::string> g_messages;
int                      g_wait_opened = 0, g_wait_closed = 0;

void Capture_Message(const char* const* lines, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(lines[i]) + "|";
    g_messages.push_back(text);
}
void Capture_Wait_Open(const char* const*, int) {
    ++g_wait_opened;
}
void Capture_Wait_Close() {
    ++g_wait_closed;
}

// A position in a scratch folder (key ABCD0001), TEMP there, the stand-in
// cross-section program in EXEC, the host boxes captured.
class ImportedSections : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Imported_Sections();
        Reset_Base_Path_State();
        ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
        Import_Host_Services host;
        host.message = Capture_Message;
        host.wait_open = Capture_Wait_Open;
        host.wait_close = Capture_Wait_Close;
        Set_Import_Host_Services(&host);
        g_messages.clear();
        g_wait_opened = g_wait_closed = 0;
    }
    void TearDown() override {
        Reset_Imported_Sections();
        Reset_Base_Path_State();
        KWS_Reset_Spawn_State();
    }

    std::string Exchange() const { return dir / "ABCDXPRT.TMP"; }
    // Makes the exchange file from bytes and reads it into a new section.
    Imported_Section* Section_Of(const std::string& bytes) {
        EXPECT_TRUE(Write_File(Exchange(), bytes));
        Imported_Section* s = New_Imported_Section();
        Read_Exchange_File(s);
        return s;
    }
    Imported_Section* Section_Of_Fixture(const std::string& name) {
        return Section_Of(Read_File(kFixtures + "/" + name));
    }

    Scratch_Dir  dir;
    Env_Override temp{"TEMP", dir.path().c_str()};
    Env_Override exec{"EXEC", kExec.c_str()};
    Env_Override answer{"EC3_ZTSECT_ANSWER", nullptr};
};

// A model of two nodes and one line with its FEM values.
struct Model_Data {
    Exchange_Node nodes[2] = {{1, 0.0, 0.0}, {2, 0.0, 12.5}};
    Exchange_Line line{};
    Exchange_FEM  fem{};
    int           fail_line_at = -1;
};

int Node_Of(int i, Exchange_Node* n, void* user) {
    *n = static_cast<Model_Data*>(user)->nodes[i];
    return 1;
}
int Line_Of(int i, Exchange_Line* l, void* user) {
    Model_Data* d = static_cast<Model_Data*>(user);
    if (i == d->fail_line_at) return 0;
    *l = d->line;
    return 1;
}
int FEM_Of(Exchange_FEM* f, void* user) {
    *f = static_cast<Model_Data*>(user)->fem;
    return 1;
}

Exchange_Model Model(Model_Data& d, const char* name, int object_id, bool fem) {
    d.line = {7, 1, 2, 0, 1.0, 0.5, 0.25, 30.0, -45.0, 0.1, 0.2, 0.3, 0.4};
    Exchange_Model m;
    m.name = name;
    m.object_id = object_id;
    m.node_count = 2;
    m.line_count = 1;
    m.node = Node_Of;
    m.line = Line_Of;
    m.fem = fem ? FEM_Of : nullptr;
    m.user = &d;
    return m;
}

} // namespace

TEST_F(ImportedSections, ExchangeFileAsWrittenAndReadBack) {
    Model_Data        d;
    Exchange_Model    m = Model(d, "Querschnitt", 14, false);
    Imported_Section* s = Write_Exchange_File(&m);
    ASSERT_NE(s, nullptr);
    const std::string expected = "\nOBJECT\n1 13 14\n«Querschnitt             »\n"
                                 "\nNODES 2\n1 0 0\n2 0 12.5\n"
                                 "\nLINES 1\n7 1 2 0.75\n"
                                 "\nNEWLINES\n7 1 2 0 0 1 0.5 0.25 0 0.1 0.2 0.3 0.4 1 30 -45 0\n"
                                 " -1\n";
    EXPECT_EQ(Read_File(Exchange()), expected);
    EXPECT_EQ(s->kind, IMPORT_THIN_WALLED);
    EXPECT_STREQ(s->name, "Querschnitt             ");
    EXPECT_EQ(s->text, expected);
    EXPECT_EQ(s->text_size, static_cast<int>(expected.size()) + 1);
    EXPECT_EQ(s->use_count, 0);
    EXPECT_EQ(Import_Count(), 1);
}

TEST_F(ImportedSections, LongNamesAreCutAndObjectIdZeroMeans1001) {
    Model_Data        d;
    Exchange_Model    m = Model(d, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 0, false);
    Imported_Section* s = Write_Exchange_File(&m);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->text.find("\nOBJECT\n1 1000 1001\n«ABCDEFGHIJKLMNOPQRSTUVWX»\n"),
              std::string::npos);
    EXPECT_STREQ(s->name, "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(ImportedSections, ModelWithoutNameTakesTheObjectNameOrQImport) {
    Model_Data d;
    {
        Env_Override   none("EC3_BASICNAME", nullptr);
        Exchange_Model m = Model(d, nullptr, 1, false);
        ASSERT_NE(Write_Exchange_File(&m), nullptr);
        EXPECT_NE(Read_File(Exchange()).find("«QImport                 »"), std::string::npos);
    }
    Env_Override   named("EC3_BASICNAME", "Stuetze");
    Exchange_Model m = Model(d, nullptr, 1, false);
    ASSERT_NE(Write_Exchange_File(&m), nullptr);
    EXPECT_NE(Read_File(Exchange()).find("«Stuetze                 »"), std::string::npos);
}

struct FemCase {
    int         count;
    const char* last_line;
};
const FemCase kFem[] = {
    {12, "12 1 2 3 4 5 6 7 8 9 10\n"},
    {3, "3 1 2 3\n"},
    {0, "0\n"},
    {-2, "-2\n"},
};

TEST_F(ImportedSections, FemLineCarriesAtMostTenValues) {
    for (const FemCase& c : kFem) {
        SCOPED_TRACE(c.count);
        Model_Data d;
        d.fem.count = c.count;
        for (int i = 0; i < 10; ++i) d.fem.values[i] = i + 1;
        Exchange_Model m = Model(d, "F", 1, true);
        ASSERT_NE(Write_Exchange_File(&m), nullptr);
        const std::string text = Read_File(Exchange());
        EXPECT_EQ(text.substr(text.find(" -1\n") + 4), c.last_line);
    }
}

TEST_F(ImportedSections, RefusedModelsAndFailingCallbacksGiveNoSection) {
    Model_Data     d;
    Exchange_Model m = Model(d, "F", 1, false);
    m.node_count = 0;
    EXPECT_EQ(Write_Exchange_File(&m), nullptr);
    EXPECT_FALSE(File_Exists(Exchange()));
    m = Model(d, "F", 1, false);
    m.line = nullptr;
    EXPECT_EQ(Write_Exchange_File(&m), nullptr);
    // A failing line callback: the part written stays.
    m = Model(d, "F", 1, false);
    d.fail_line_at = 0;
    EXPECT_EQ(Write_Exchange_File(&m), nullptr);
    EXPECT_NE(Read_File(Exchange()).find("\nNODES 2\n"), std::string::npos);
    EXPECT_EQ(Import_Count(), 0);
}

TEST_F(ImportedSections, SimpleAndTablesWriters) {
    const Exchange_Node nodes[2] = {{1, 0, 0}, {2, 10, 0}};
    Exchange_Line       line{};
    line.number = 1;
    line.node_a = 1;
    line.node_e = 2;
    line.t_a = line.t_e = 0.8;
    Exchange_FEM    fem{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    Exchange_Tables t;
    t.name = "T";
    t.object_id = 5;
    t.node_count = 2;
    t.line_count = 1;
    t.nodes = nodes;
    t.lines = &line;
    t.fem = &fem;
    Imported_Section* s = Write_Exchange_File_Of_Tables(&t);
    ASSERT_NE(s, nullptr);
    // The tables writer caps the count itself.
    EXPECT_NE(s->text.find(" -1\n10 1 2 3 4 5 6 7 8 9 10\n"), std::string::npos);
    fem.count = 0; // no FEM line at all
    s = Write_Exchange_File_Of_Tables(&t);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text.substr(s->text.size() - 4), " -1\n");

    Simple_Exchange_Model simple;
    simple.name = "S";
    simple.object_id = 2;
    simple.node_count = 2;
    simple.line_count = 1;
    simple.node = [](int i, Exchange_Node* n, void*) {
        *n = {i + 1, 2.5 * i, 0};
        return 1;
    };
    simple.line = [](int, Simple_Exchange_Line* l, void*) {
        *l = {1, 1, 2, 0.6};
        return 1;
    };
    s = Write_Simple_Exchange_File(&simple);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text, "\nOBJECT\n1 1 2\n«S                       »\n\nNODES 2\n1 0 0\n2 2.5 0\n"
                       "\nLINES 1\n1 1 2 0.6\n");
}

TEST_F(ImportedSections, KeywordsStartALineAfterTheFirst) {
    Imported_Section* s = Section_Of("LINES 9\nOBJECT\n1 0 1\n«abcdefghijklmnopqrstuvwx»\n"
                                     "NEWLINES\n1 2 3\nLINES 2\n4 5\r\n6 7\nNODES\n");
    ASSERT_EQ(s->kind, 1);
    int count = 0;
    ASSERT_EQ(Find_Import_Keyword(s, "LINES", &count), 1);
    EXPECT_EQ(count, 2); // not the first line's, not NEWLINES
    EXPECT_EQ(Import_Line_Text(Next_Import_Line()), "4 5");
    EXPECT_EQ(Import_Line_Text(Next_Import_Line()), "6 7");
    EXPECT_EQ(Import_Line_Text(Next_Import_Line()), "NODES");
    EXPECT_EQ(Next_Import_Line(), nullptr);
    // A keyword without its count.
    EXPECT_EQ(Find_Import_Keyword(s, "NODES", &count), 1);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(Next_Import_Line(), nullptr);
    EXPECT_EQ(Find_Import_Keyword(s, "POLYS", &count), 0);
    EXPECT_EQ(Next_Import_Line(), nullptr);
    EXPECT_EQ(Find_Import_Keyword(nullptr, "LINES", nullptr), 0);
}

TEST_F(ImportedSections, ValuesAreFoundBehindTheirKeysInTheValuesBlock) {
    Imported_Section* s = Section_Of_Fixture("thin.xpr");
    ASSERT_EQ(s->kind, 1);
    double v = -7;
    EXPECT_EQ(Find_Import_Value(s, ".A__", &v), 1);
    EXPECT_DOUBLE_EQ(v, 18.0);
    EXPECT_EQ(Find_Import_Value(s, ".YM_", &v), 1);
    EXPECT_DOUBLE_EQ(v, -1.2);
    v = -7;
    EXPECT_EQ(Find_Import_Value(s, ".W1+", &v), 0);
    EXPECT_EQ(v, -7);
    // A key before the VALUES block does not count; a value that is no
    // finite number is not read.
    Imported_Section* t = Section_Of("\nOBJECT\n1 0 1\n«abcdefghijklmnopqrstuvwx»\n.A__ 5\n"
                                     "VALUES\n.EY_ nan\n.EZ_ 2.5\n");
    EXPECT_EQ(Find_Import_Value(t, ".A__", &v), 0);
    EXPECT_EQ(Find_Import_Value(t, ".EY_", &v), 0);
    EXPECT_EQ(Find_Import_Value(t, ".EZ_", &v), 1);
    EXPECT_DOUBLE_EQ(v, 2.5);
}

struct BadFile {
    const char* what;
    const char* bytes;
};
const BadFile kBadFiles[] = {
    {"no OBJECT", "\nNODES 1\n1 0 0\n"},
    {"two numbers", "\nOBJECT\n1 0\n«abcdefghijklmnopqrstuvwx»\n"},
    {"short name", "\nOBJECT\n1 0 1\n«abcdefghijklmnopqrstuvw»\n"},
    {"long name", "\nOBJECT\n1 0 1\n«abcdefghijklmnopqrstuvwxy»\n"},
    {"no name", "\nOBJECT\n1 0 1\nabcdefghijklmnopqrstuvwx\n"},
};

TEST_F(ImportedSections, MalformedExchangeFilesLeaveTheSectionEmpty) {
    for (const BadFile& c : kBadFiles) {
        SCOPED_TRACE(c.what);
        Imported_Section* s = Section_Of(c.bytes);
        EXPECT_EQ(s->kind, IMPORT_EMPTY);
        EXPECT_EQ(s->text_size, 0);
        EXPECT_TRUE(s->text.empty());
        EXPECT_STREQ(s->name, "");
    }
    // A missing file empties a section that held a text.
    Imported_Section* s = Section_Of_Fixture("thin.xpr");
    ASSERT_EQ(s->kind, 1);
    std::remove(Exchange().c_str());
    Read_Exchange_File(s);
    EXPECT_EQ(s->kind, IMPORT_EMPTY);
    EXPECT_EQ(s->text_size, 0);
}

TEST_F(ImportedSections, AnExchangeFileAboveTheTextLimitIsNotRead) {
    ASSERT_TRUE(Write_File(Exchange(), "\nOBJECT\n1 0 1\n«abcdefghijklmnopqrstuvwx»\n"));
    std::filesystem::resize_file(Exchange(), kImport_Text_Limit + 1);
    Imported_Section* s = New_Imported_Section();
    Read_Exchange_File(s);
    EXPECT_EQ(s->kind, IMPORT_EMPTY);
}

TEST_F(ImportedSections, CrLfLinesReadAsLf) {
    Imported_Section* s = Section_Of("\r\nOBJECT\r\n2 0 1\r\n«abcdefghijklmnopqrstuvwx»\r\n"
                                     "POLYS 0\r\n");
    EXPECT_EQ(s->kind, 2);
    EXPECT_EQ(s->text, "\nOBJECT\n2 0 1\n«abcdefghijklmnopqrstuvwx»\nPOLYS 0\n");
    int n = -5;
    EXPECT_EQ(Find_Import_Keyword(s, "POLYS", &n), 1);
    EXPECT_EQ(n, 0);
}

TEST_F(ImportedSections, MissingProgramShowsTheInstallationError) {
    Env_Override      no_exec("EXEC", nullptr);
    Imported_Section* s = New_Imported_Section();
    EXPECT_EQ(Run_Section_Program(1, s), nullptr);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "INSTALLATIONSFEHLER ?|" + std::string(21, '\xDF') +
                                 "|Das Programm ZT-SECT|ist nicht verfügbar.|");
    Scratch_Dir  empty;
    Env_Override other_exec("EXEC", empty.path().c_str());
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_EQ(g_messages.size(), 2u);
    EXPECT_EQ(g_wait_opened, 0);
}

TEST_F(ImportedSections, ProgramAnswerIsReadIntoANewSection) {
    const std::string answer = kFixtures + "/thin.xpr";
    Env_Override      with_answer("EC3_ZTSECT_ANSWER", answer.c_str());
    Imported_Section* s = Run_Section_Program(1, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, 1);
    EXPECT_STREQ(s->name, "U-Profil 100x50         ");
    EXPECT_EQ(Import_Count(), 1);
    EXPECT_EQ(g_wait_opened, 1);
    EXPECT_EQ(g_wait_closed, 1);
    // Program, mode, the exchange file's full name, the calling program and
    // the modeller flag (the option is off).
    EXPECT_EQ(Read_File(dir / "S.EXE.args"),
              kExec + "/ZT-SECT/S.EXE\n1\n" + Exchange() + "\nZT-RIGO\n0\n");
    EXPECT_FALSE(File_Exists(dir / "S.EXE.given"));
}

TEST_F(ImportedSections, SectionTextIsHandedOverOnlyWhenItsKindSharesABitWithTheMode) {
    Imported_Section* s = Section_Of_Fixture("thin.xpr");
    const std::string text = s->text;
    const std::string answer = kFixtures + "/poly.xpr";
    Env_Override      with_answer("EC3_ZTSECT_ANSWER", answer.c_str());
    // Mode 2 on a kind-1 section: ZT-SECT starts from an empty exchange file.
    EXPECT_EQ(Run_Section_Program(2, s), s);
    EXPECT_FALSE(File_Exists(dir / "S.EXE.given"));
    EXPECT_EQ(s->kind, 2); // overwritten by the answer
    // Mode 3 on the now kind-2 section hands its text over.
    const std::string poly = s->text;
    EXPECT_EQ(Run_Section_Program(3, s), s);
    EXPECT_EQ(Read_File(dir / "S.EXE.given"), poly);
    EXPECT_EQ(Import_Count(), 1);
    EXPECT_NE(text, poly);
}

TEST_F(ImportedSections, CancelledProgramLeavesTheSectionAsItWas) {
    Imported_Section* s = Section_Of_Fixture("thin.xpr");
    const std::string text = s->text;
    EXPECT_EQ(Run_Section_Program(1, s), s);
    EXPECT_EQ(Read_File(dir / "S.EXE.given"), text);
    EXPECT_EQ(s->text, text);
    EXPECT_FALSE(File_Exists(Exchange()));
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_EQ(Import_Count(), 1);
}

TEST_F(ImportedSections, ModellerFlagNeedsTheOptionAndBothPrograms) {
    EXPECT_EQ(Has_Section_Modeller(), 0); // the fixture has no Shapedit.exe
    Scratch_Dir both;
    std::filesystem::create_directory(both / "ZT-SECT");
    std::filesystem::copy_file(kExec + "/ZT-SECT/S.EXE", both / "ZT-SECT/S.EXE");
    ASSERT_TRUE(Write_File(both / "ZT-SECT/Shapedit.exe", ""));
    Env_Override with_modeller("EXEC", both.path().c_str());
    EXPECT_EQ(Has_Section_Modeller(), 1);
    EXPECT_EQ(Section_Modeller_Enabled(), 0);
    Enable_Section_Modeller_And_Outlines();
    EXPECT_EQ(Section_Modeller_Enabled(), 1);
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_EQ(Read_File(dir / "S.EXE.args").substr(Read_File(dir / "S.EXE.args").size() - 2),
              "1\n");
    // Tested once: the answer stays when the modeller goes.
    std::filesystem::remove(both / "ZT-SECT/Shapedit.exe");
    EXPECT_EQ(Has_Section_Modeller(), 0);
    EXPECT_EQ(Section_Modeller_Enabled(), 1);
}

int  g_outline_calls = 0;
void Count_Outline() {
    ++g_outline_calls;
}

TEST_F(ImportedSections, EnablingTheModellerSwitchesTheOutlineWorkOn) {
    g_outline_calls = 0;
    Set_Import_Outline_Hook(Count_Outline);
    Enable_Section_Modeller_And_Outlines();
    EXPECT_EQ(g_outline_calls, 1);
    Set_Import_Outline_Hook(nullptr);
}

TEST_F(ImportedSections, ListPositionsCopiesAndCounts) {
    Imported_Section* a = Section_Of_Fixture("thin.xpr");
    Imported_Section* b = Section_Of_Fixture("poly.xpr");
    Imported_Section* c = Copy_Imported_Section(a);
    EXPECT_EQ(Import_Count(), 3);
    EXPECT_EQ(Import_Index(a), 1);
    EXPECT_EQ(Import_Index(c), 3);
    EXPECT_EQ(Import_At(2), b);
    EXPECT_EQ(Import_At(0), nullptr);
    EXPECT_EQ(Import_At(4), nullptr);
    EXPECT_EQ(Import_Index(nullptr), 0);
    EXPECT_EQ(Compare_Imported_Sections(a, c), 0);
    EXPECT_EQ(Compare_Imported_Sections(a, b), 1);
    EXPECT_EQ(Import_Kind(b), 2);
    EXPECT_EQ(Import_Kind(nullptr), 0);
    EXPECT_EQ(Import_Name(nullptr), nullptr);
    EXPECT_EQ(Copy_Imported_Section(nullptr), nullptr);
    EXPECT_EQ(Import_Section_Add_Ref(nullptr, 1), nullptr);
    Import_Section_Add_Ref(a, 2);
    Import_Section_Add_Ref(c, 3);
    Import_Section_Add_Ref(b, 1);
    Import_Section_Add_Ref(b, -1);
    // Equal sections merge into one that carries both counts.
    EXPECT_EQ(Merge_Duplicate_Import(c), a);
    EXPECT_EQ(a->use_count, 5);
    EXPECT_EQ(Import_Count(), 2);
    EXPECT_EQ(Merge_Duplicate_Import(b), b);
    Drop_Unused_Imports();
    EXPECT_EQ(Import_Count(), 1);
    EXPECT_EQ(Import_At(1), a);
    Delete_Imported_Section(a);
    EXPECT_EQ(Import_Count(), 0);
}

TEST_F(ImportedSections, StoreOfAnEmptyListIsDeletedAndNotWritten) {
    ASSERT_TRUE(Write_File(dir / "ABCD.MVX", "old"));
    ASSERT_TRUE(Write_File(dir / "ABCD3.MVX", "old"));
    EXPECT_EQ(Save_Import_Store(-1), 0);
    EXPECT_FALSE(File_Exists(dir / "ABCD.MVX"));
    EXPECT_EQ(Save_Import_Store(3), 0);
    EXPECT_FALSE(File_Exists(dir / "ABCD3.MVX"));
}

TEST_F(ImportedSections, StoreSavesAndLoadsEverySection) {
    Imported_Section* a = Section_Of_Fixture("thin.xpr");
    Section_Of_Fixture("poly.xpr");
    New_Imported_Section(); // empty: no text
    const std::string thin = a->text;
    ASSERT_EQ(Save_Import_Store(2), 0);
    const std::string store = Read_File(dir / "ABCD2.MVX");
    EXPECT_EQ(store.rfind("MORVA-SECT-ConversionFile V.1\n\n@SYNC1@\n1 " +
                              std::to_string(thin.size() + 1) + " «U-Profil 100x50         »" +
                              thin + "\n\n@SYNC2@\n",
                          0),
              0u);
    EXPECT_NE(store.find("\n@SYNC3@\n0 0 «»\n"), std::string::npos);

    Reset_Imported_Sections();
    ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
    // The empty section's name is not 24 characters: loading stops there.
    EXPECT_EQ(Load_Import_Store(2), 2);
    ASSERT_EQ(Import_Count(), 2);
    EXPECT_EQ(Import_At(1)->text, thin);
    EXPECT_EQ(Import_At(1)->text_size, static_cast<int>(thin.size()) + 1);
    EXPECT_EQ(Import_At(1)->kind, 1);
    EXPECT_EQ(Import_At(1)->use_count, 0);
    EXPECT_STREQ(Import_At(2)->name, "Blech mit Loechern      ");
    EXPECT_EQ(Import_At(2)->kind, 2);
}

struct StoreCase {
    const char* what;
    const char* entry2;
    int         loaded;
};
const StoreCase kStoreCases[] = {
    {"negative size", "\n@SYNC2@\n1 -5 «abcdefghijklmnopqrstuvwx»\n", 1},
    {"size above the limit", "\n@SYNC2@\n1 2000000000 «abcdefghijklmnopqrstuvwx»xyz\n", 1},
    {"size not a number", "\n@SYNC2@\n1 x «abcdefghijklmnopqrstuvwx»\n", 1},
    {"text cut off by the end", "\n@SYNC2@\n2 100 «abcdefghijklmnopqrstuvwx»short", 2},
};

TEST_F(ImportedSections, StoreEntriesWithImplausibleSizesEndTheLoad) {
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Write_File(dir / "ABCD.MVX",
                               std::string("MORVA-SECT-ConversionFile V.1\n\n@SYNC1@\n1 4 "
                                           "«abcdefghijklmnopqrstuvwx»abc\n") +
                                   c.entry2));
        EXPECT_EQ(Load_Import_Store(-1), c.loaded);
        ASSERT_EQ(Import_Count(), c.loaded);
        EXPECT_EQ(Import_At(1)->text, "abc");
        if (c.loaded == 2) {
            EXPECT_EQ(Import_At(2)->text, "short");
            EXPECT_EQ(Import_At(2)->text_size, 6);
        }
    }
}

TEST_F(ImportedSections, LoadingKeepsAListThatIsInUse) {
    Imported_Section* a = Section_Of_Fixture("thin.xpr");
    ASSERT_EQ(Save_Import_Store(-1), 0);
    Import_Section_Add_Ref(a, 1);
    EXPECT_EQ(Load_Import_Store(-1), -1);
    EXPECT_EQ(Import_At(1), a);
    Import_Section_Add_Ref(a, -1);
    EXPECT_EQ(Load_Import_Store(-1), 1);
    EXPECT_NE(Import_At(1), nullptr);
    EXPECT_EQ(Load_Import_Store(7), 0); // no such store: the list is empty
    EXPECT_EQ(Import_Count(), 0);
}

TEST_F(ImportedSections, StoreThatCannotBeWrittenSaysSo) {
    Section_Of_Fixture("thin.xpr");
    std::filesystem::create_directory(dir / "ABCD.MVX"); // in the way
    std::filesystem::create_directory(dir / "ABCD.MVX/x");
    EXPECT_EQ(Save_Import_Store(-1), 1);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "Dateieröffnungsfehler:|Die aus ZT-SECT importierten|"
                             "Querschnitte können nicht|gesichert werden!|");
    EXPECT_EQ(Import_Count(), 1);
}

TEST_F(ImportedSections, NumberedStoresAreMatchedLiterally) {
    Set_Import_Store_Extension(".M*X");
    const char* names[] = {"ABCD0001.M*X",  "ABCD00013.M*X",  "ABCD0001_alt.M*X", "ABCD00012.MAX",
                           "ABCD0001.M*Xa", "XABCD00014.M*X", "ABCD0002.M*X"};
    for (const char* n : names) ASSERT_TRUE(Write_File(dir / n, "x"));
    EXPECT_EQ(Remove_Numbered_Stores(), 2);
    EXPECT_TRUE(File_Exists(dir / "ABCD0001.M*X"));
    EXPECT_FALSE(File_Exists(dir / "ABCD00013.M*X"));
    EXPECT_FALSE(File_Exists(dir / "ABCD0001_alt.M*X"));
    EXPECT_TRUE(File_Exists(dir / "ABCD00012.MAX"));
    EXPECT_TRUE(File_Exists(dir / "ABCD0001.M*Xa"));
    EXPECT_TRUE(File_Exists(dir / "XABCD00014.M*X"));
    EXPECT_TRUE(File_Exists(dir / "ABCD0002.M*X"));
}

TEST_F(ImportedSections, PromotingANumberedStore) {
    EXPECT_EQ(Promote_Numbered_Store(4), -1);
    ASSERT_TRUE(Write_File(dir / "ABCD0001.MVX", "old"));
    ASSERT_TRUE(Write_File(dir / "ABCD00014.MVX", "new"));
    EXPECT_EQ(Promote_Numbered_Store(4), 0);
    EXPECT_EQ(Read_File(dir / "ABCD0001.MVX"), "new");
    EXPECT_FALSE(File_Exists(dir / "ABCD00014.MVX"));
}

TEST_F(ImportedSections, SettingsKeepAtMostAHundredCharacters) {
    EXPECT_EQ(Set_Exchange_File_Name(nullptr), nullptr);
    EXPECT_EQ(Exchange_File_Path(), dir / "ABCDXPRT.TMP");
    const std::string long_name(130, 'n');
    EXPECT_EQ(std::string(Set_Calling_Program_Name(long_name.c_str())), long_name.substr(0, 100));
    EXPECT_STREQ(Set_Exchange_File_Name("0001_02.XPR"), "0001_02.XPR");
    EXPECT_EQ(Exchange_File_Path(), dir / "ABCD0001_02.XPR");
    // A key shorter than four characters is its own prefix.
    ASSERT_NE(Set_Base_Path((dir / "AB").c_str()), nullptr);
    EXPECT_EQ(Import_Project_Prefix(), dir / "AB");
}

class ImportPicture : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        Reset_Imported_Sections();
        Reset_Base_Path_State();
        ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
    }
    void TearDown() override {
        Reset_Imported_Sections();
        Reset_Base_Path_State();
        HeadlessScreen::TearDown();
    }
    Scratch_Dir dir;
};

TEST_F(ImportPicture, PolygonsAreFilledWithTheirHolesLeftLight) {
    ASSERT_TRUE(Write_File(dir / "ABCDXPRT.TMP", Read_File(kFixtures + "/poly.xpr")));
    Imported_Section* s = New_Imported_Section();
    Read_Exchange_File(s);
    ASSERT_EQ(s->kind, 2);
    Draw_Import_Picture(100, 100, 300, 300, 0, 3, s);
    const uint32_t light = Colour_Rgb(Nearest_RGB_Color(255, 251, 240));
    const uint32_t solid = Colour_Rgb(Nearest_RGB_Color(200, 200, 170));
    // Scale 200 about (200, 200): the plate spans x 100 to 300, y 150 to 250;
    // the first hole's triangle has its centroid near (150, 197).
    EXPECT_EQ(Screen_Pixel(200, 200), solid);
    EXPECT_EQ(Screen_Pixel(150, 198), light);
    EXPECT_EQ(Screen_Pixel(250, 198), light);
    EXPECT_EQ(Screen_Pixel(200, 120), light); // the rectangle's background
    EXPECT_EQ(Screen_Pixel(50, 50), 0xFFFFFFu);
    // Another kind filter only clears the rectangle.
    Draw_Import_Picture(100, 100, 300, 300, 0, 1, s);
    EXPECT_EQ(Screen_Pixel(200, 200), light);
}

TEST_F(ImportPicture, PlatesAreDrawnAsWidenedSegments) {
    ASSERT_TRUE(Write_File(dir / "ABCDXPRT.TMP", Read_File(kFixtures + "/thin.xpr")));
    Imported_Section* s = New_Imported_Section();
    Read_Exchange_File(s);
    Draw_Import_Picture(100, 100, 300, 300, 50, 1, s);
    const uint32_t plate = Colour_Rgb(Nearest_RGB_Color(128, 192, 192));
    // Scale 100 about (200, 200): the web from (175, 150) to (175, 250), 8 px wide.
    EXPECT_EQ(Screen_Pixel(175, 200), plate);
    EXPECT_EQ(Screen_Pixel(200, 200), Colour_Rgb(Nearest_RGB_Color(255, 251, 240)));
}

TEST_F(ImportedSections, AFifoAsTheExchangeFileLeavesTheSectionEmpty) {
    ASSERT_TRUE(Make_Fifo(Exchange()));
    Imported_Section* s = New_Imported_Section();
    EXPECT_TRUE(Returns_Without_Blocking([&] { Read_Exchange_File(s); }, {Exchange()}));
    EXPECT_EQ(s->kind, IMPORT_EMPTY);
    EXPECT_TRUE(s->text.empty());
}
