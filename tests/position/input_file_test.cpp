// The input file: the connection block written and read back with every
// sub-block, the older outer and inner versions, the refusals, the bounds of
// untrusted files, and the exchange with another position through TEMP.

#include "position/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/base_path.h"
#include "nad/nad_input_name.h"
#include "position/position_files.h"
#include "support/component_fixture.h"
#include "support/input_file_blocks.h"
#include "support/scratch.h"

using component_test::g_boxes;

namespace {

class InputFile : public component_test::Component_Test {
protected:
    Weld_Component r{};
    void           TearDown() override {
        Release_Weld_Component(&r);
        Set_Profil_Block(nullptr, nullptr);
        Reset_Position_Files_State();
        Component_Test::TearDown();
    }
    // The block of a record as the writer puts it.
    static std::string Written(Weld_Component* c) {
        FILE* f = tmpfile();
        EXPECT_EQ(Write_Weld_Component(f, c), 0);
        const std::string s = Stream_Bytes(f);
        fclose(f);
        return s;
    }
    int Read(const std::string& text) {
        FILE*     f = Stream_Of(text);
        const int rc = Read_Weld_Component(f, &r);
        fclose(f);
        return rc;
    }
};

} // namespace

// A file holding only " -1" asks for the defaults.
TEST_F(InputFile, NegativeFirstValueGivesTheDefaults) {
    ASSERT_EQ(Read(" -1"), 2);
    EXPECT_STREQ(r.profil.name, "HE280A");
    EXPECT_NEAR(r.plate.t, 35, 1e-12);
    EXPECT_NEAR(r.a_w1, 5, 1e-12);
    EXPECT_EQ(r.partial_factors.standardised, 1);
    EXPECT_NEAR(r.print_control.scale, 5, 1e-12);
}

// A connection with every block away from its defaults comes back equal.
TEST_F(InputFile, FullRoundTripGivesAnEqualRecord) {
    Weld_Component c{};
    component_test::Full_Connection(&c);
    const std::string text = Written(&c);
    ASSERT_EQ(text.substr(0, 3), " 7\n");
    ASSERT_EQ(Read(text), 0);
    component_test::Expect_Same_Connection(c, r);
    EXPECT_EQ(Code_Edition_Flag, 1); // design code 0 with the 2025 edition
    // Written again, the record gives the same bytes.
    EXPECT_EQ(Written(&r), text);
    Release_Weld_Component(&c);
}

TEST_F(InputFile, LayoutOfTheConnectionBlock) {
    Weld_Component c{};
    component_test::Full_Connection(&c);
    const input_file_blocks::Blocks b = input_file_blocks::Blocks_Of(&c);
    const std::string               text = Written(&c);
    std::string want = " 7\n 1 0 1 1 0 1.150000\n" + b.factors + " 7 0\n" + b.material + b.profile +
                       b.plate + " 0 12\n";
    for (int i = 0; i < 12; ++i) {
        char line[80];
        snprintf(line, sizeof line, " %lf %lf %d\n", 3 + 0.5 * i, 50.0 + 10 * i, i + 1);
        want += line;
    }
    want += " 4.000000 2 1 1 0.250000 1 2 4.500000 3.500000 1 0\n 1 2 1 640.000000\n";
    want += b.loads + b.print;
    EXPECT_EQ(text, want);
    Release_Weld_Component(&c);
}

// The older versions, built block by block.
class InputFileVersions : public InputFile {
protected:
    Weld_Component            c{};
    input_file_blocks::Blocks b;
    void                      SetUp() override {
        InputFile::SetUp();
        component_test::Full_Connection(&c);
        b = input_file_blocks::Blocks_Of(&c);
    }
    void TearDown() override {
        Release_Weld_Component(&c);
        InputFile::TearDown();
    }
    std::string Block(int vo, int vi, int n, int profile_type_u = 0, int stored = -1000) {
        return input_file_blocks::Block(b, vo, vi, n, profile_type_u, stored);
    }
};

TEST_F(InputFileVersions, OuterVersionSixHasNoEditionFlag) {
    ASSERT_EQ(Read(Block(6, 7, 12)), 0);
    EXPECT_EQ(r.edition_flag, 0);
    EXPECT_EQ(r.section_check, 1);
    EXPECT_NEAR(r.gamma_M, 1.1, 1e-12);
    ASSERT_EQ(Read(Block(7, 7, 12)), 0);
    EXPECT_EQ(r.edition_flag, 1);
}

// Inner version 3 always holds 20 triples: with 8 welds the slots 9 to 20
// keep the values of the file.
TEST_F(InputFileVersions, InnerVersionThreeReadsTwentyTriples) {
    // The stored count is 8, the file still holds all 20 slots.
    ASSERT_EQ(Read(Block(7, 3, 20, 0, 8)), 0);
    EXPECT_EQ(r.weld_count, 8);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(r.weld_throat[i], 1 + i, 1e-12);
        EXPECT_NEAR(r.weld_length[i], 10 + i, 1e-12);
        EXPECT_EQ(r.weld_number[i], i + 1);
    }
    EXPECT_NEAR(r.a_w1, 6, 1e-12);
    EXPECT_NEAR(r.a_w2, 7, 1e-12);
    EXPECT_EQ(r.weld_adapt, 0);
    EXPECT_EQ(r.full_penetration, 0);
    EXPECT_EQ(r.lk_count, 3); // the blocks behind were found
}

// Up to inner version 2 ten more triples follow and are skipped.
TEST_F(InputFileVersions, InnerVersionTwoSkipsTenTriples) {
    ASSERT_EQ(Read(Block(7, 2, 30, 0, 5)), 0);
    EXPECT_EQ(r.weld_count, 5);
    EXPECT_NEAR(r.weld_throat[19], 20, 1e-12);
    EXPECT_NEAR(r.a_w1, 6, 1e-12);
    EXPECT_EQ(r.shear_split, 2);
}

TEST_F(InputFileVersions, InnerVersionZero) {
    ASSERT_EQ(Read(Block(7, 0, 30, 0, 0)), 0);
    EXPECT_EQ(r.shear_split, 1);
    EXPECT_NEAR(r.a_w1, 6, 1e-12);
    EXPECT_NEAR(r.a_w2, 6, 1e-12);
    EXPECT_NEAR(r.a_wfu, 6, 1e-12);
    EXPECT_EQ(r.full_penetration, 0);
    EXPECT_EQ(r.filler_on, 0);
    EXPECT_EQ(r.filler_class, 0);
    EXPECT_NEAR(r.f_u_FM, 0, 1e-12);
}

TEST_F(InputFileVersions, LaterInnerVersions) {
    ASSERT_EQ(Read(Block(7, 5, 12)), 0);
    EXPECT_EQ(r.weld_adapt, 1);
    EXPECT_EQ(r.full_penetration, 0);
    ASSERT_EQ(Read(Block(7, 6, 12)), 0);
    EXPECT_EQ(r.full_penetration, 1);
    EXPECT_EQ(r.filler_on, 0);
    ASSERT_EQ(Read(Block(7, 7, 12)), 0);
    EXPECT_EQ(r.filler_on, 1);
    EXPECT_EQ(r.filler_class, 3);
}

// A U section of inner version 2 or older: its orientation changed since.
TEST_F(InputFileVersions, OldUSectionIsPointedOut) {
    const std::string text = Block(7, 2, 30, 1, 0);
    ASSERT_EQ(Read(text), 0);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "|Die Orientierung des U-Profils hat sich geändert\n"
                          "Bitte überprüfen Sie die Eingabe.");
    g_boxes.clear();
    Frame_Set_Refresh_Mode(1);
    ASSERT_EQ(Read(text), 0);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(InputFileVersions, NewerOuterVersionIsRefused) {
    const std::string text = Block(8, 7, 12);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read(text), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
              "Bitte aktualisieren Sie das Programm.\n");
    Frame_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read(text), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Versions above 9998 are read like the current one.
    Frame_Set_Refresh_Mode(0);
    std::string big = Block(7, 7, 12);
    big.replace(0, 3, " 9999\n");
    EXPECT_EQ(Read(big), 0);
}

// The weld count of an untrusted file never reaches beyond the 20 slots.
TEST_F(InputFileVersions, WeldCountOutsideTheSlotsIsAReadError) {
    for (int n : {21, 1000000, -2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Read(Block(7, 7, 21, 0, n)), 1);
    }
    // -1 is the count of a profile type without weld slots.
    ASSERT_EQ(Read(Block(7, 7, 0, 0, -1)), 0);
    EXPECT_EQ(r.weld_count, -1);
    Weld_Component back{};
    FILE*          f = Stream_Of(Written(&r));
    EXPECT_EQ(Read_Weld_Component(f, &back), 0);
    fclose(f);
    EXPECT_EQ(back.weld_count, -1);
    Release_Weld_Component(&back);
}

TEST_F(InputFileVersions, TruncatedFilesAreReadErrors) {
    const std::string text = Block(7, 7, 12);
    // Cut anywhere before the last value, the block does not read.
    for (size_t n = 0; n + 2 < text.size(); n += 7) {
        ASSERT_EQ(Read(text.substr(0, n)), 1) << n;
        EXPECT_GE(r.lk_count, 1);
    }
    EXPECT_EQ(Read_Weld_Component(nullptr, &r), 1);
    EXPECT_EQ(Read_Weld_Component(nullptr, nullptr), 1);
    EXPECT_EQ(Write_Weld_Component(nullptr, &r), 1);
}

int Failing_Profil_Writer(FILE*, const Profil*) {
    return 1;
}
int Failing_Profil_Reader(FILE*, Profil*) {
    return 1;
}

// A profile block that fails fails the connection block; a null setter
// restores the profiles' own block.
TEST_F(InputFile, AFailingProfileBlockFailsTheConnectionBlock) {
    Weld_Component c{};
    component_test::Full_Connection(&c);
    const std::string text = Written(&c);
    Set_Profil_Block(Failing_Profil_Writer, Failing_Profil_Reader);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Weld_Component(f, &c), 1);
    fclose(f);
    EXPECT_EQ(Read(text), 1);
    Set_Profil_Block(nullptr, nullptr);
    EXPECT_EQ(Written(&c), text);
    EXPECT_EQ(Read(text), 0);
    Release_Weld_Component(&c);
}

TEST_F(InputFile, CrLfLineEndsRead) {
    Weld_Component c{};
    component_test::Full_Connection(&c);
    std::string text = Written(&c);
    std::string crlf;
    for (char ch : text) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    ASSERT_EQ(Read(crlf), 0);
    EXPECT_EQ(r.lk_count, 3);
    EXPECT_STREQ(r.load_cases[2].name, "Schnee");
    Release_Weld_Component(&c);
}

// ---- Exchange through TEMP ----

class Exchange : public InputFile {
protected:
    Scratch_Dir                   dir;
    Scratch_Dir                   temp;
    std::unique_ptr<Env_Override> env;
    void                          SetUp() override {
        InputFile::SetUp();
        env = std::make_unique<Env_Override>("TEMP", temp.path().c_str());
        ASSERT_EQ(Set_Position_Files((dir / "B0001").c_str(), 1, 1), 0);
        component_test::Full_Connection(&Current_Component);
    }
    void TearDown() override {
        env.reset();
        InputFile::TearDown();
    }
    std::string Exported() const { return temp / kExportDataName; }
    std::string Section() const { return dir / "B0001_01.XPR"; }
};

TEST_F(Exchange, ExportWithoutSectionFileWritesOnlyTheData) {
    // A section file left by an earlier export must not travel with these data.
    ASSERT_TRUE(Write_File(temp / kExportSectionName, "alt"));
    EXPECT_EQ(Export_Data(), 0);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|Die Daten wurden erfolgreich exportiert."});
    EXPECT_FALSE(File_Exists(temp / kExportSectionName));
    const std::string data = Read_File(Exported());
    EXPECT_EQ(data.substr(0, 3), " 7\n");
    EXPECT_NE(data.find("\n\nACTIV_NADNAME\n«EC-Standardparameter»\n"), std::string::npos);
    // Nothing but the data file is left in TEMP.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(temp.path())) files += e.exists();
    EXPECT_EQ(files, 1);
}

TEST_F(Exchange, ExportAndImportCarryTheConnectionAndTheSection) {
    ASSERT_TRUE(Write_File(Section(), "QUERSCHNITT A\n"));
    ASSERT_EQ(Export_Data(), 0);
    EXPECT_EQ(Read_File(temp / kExportSectionName), "QUERSCHNITT A\n");
    Weld_Component sent{};
    Copy_Weld_Component(&Current_Component, &sent);

    // Another position takes them.
    ASSERT_EQ(Set_Position_Files((dir / "B0002").c_str(), 3, 2), 0);
    Init_Weld_Component(&Current_Component);
    g_boxes.clear();
    EXPECT_EQ(Import_Data(), 0);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|Die Daten wurden erfolgreich importiert."});
    component_test::Expect_Same_Connection(sent, Current_Component);
    EXPECT_EQ(Read_File(dir / "B0002_03.XPR"), "QUERSCHNITT A\n");
    EXPECT_STREQ(NAD_Active_Name(), "EC-Standardparameter");
    Release_Weld_Component(&sent);
}

TEST_F(Exchange, ExportReplacesALinkInsteadOfWritingThroughIt) {
    const std::string victim = dir / "fremd.txt";
    ASSERT_TRUE(Write_File(victim, "nicht überschreiben"));
    ASSERT_EQ(symlink(victim.c_str(), Exported().c_str()), 0);
    EXPECT_EQ(Export_Data(), 0);
    EXPECT_EQ(Read_File(victim), "nicht überschreiben");
    struct stat st;
    ASSERT_EQ(lstat(Exported().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(Exchange, ImportRefusesLinksAndBrokenData) {
    // A link in place of the data file is not followed.
    const std::string elsewhere = dir / "woanders.dat";
    {
        FILE* f = fopen(elsewhere.c_str(), "w");
        Write_Weld_Component(f, &Current_Component);
        fclose(f);
    }
    ASSERT_EQ(symlink(elsewhere.c_str(), Exported().c_str()), 0);
    g_boxes.clear();
    EXPECT_EQ(Import_Data(), 1);
    EXPECT_EQ(g_boxes,
              std::vector<std::string>{
                  "|Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"});
    EXPECT_EQ(Current_Component.lk_count, 3); // unchanged
    unlink(Exported().c_str());

    // Unreadable data: the defaults.
    ASSERT_TRUE(Write_File(Exported(), " 7\n 0 0 1 0 1 xyz\n"));
    g_boxes.clear();
    EXPECT_EQ(Import_Data(), 1);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Lesefehler|Die Daten können nicht gelesen werden!\n"
                          "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n"
                          "Fehler in Zeile 2");
    EXPECT_STREQ(Current_Component.profil.name, "HE280A");
    EXPECT_EQ(Current_Component.lk_count, 1);
}

TEST_F(Exchange, WithoutTempNothingIsExchanged) {
    Env_Override none("TEMP", nullptr);
    EXPECT_EQ(Export_Data(), 1);
    EXPECT_EQ(Import_Data(), 1);
    EXPECT_EQ(g_boxes, (std::vector<std::string>{"|Die Daten können nicht exportiert werden!",
                                                 "|Die Daten können nicht importiert werden!"}));
}

// A write that fails is reported, and the old exchange file stays.
TEST_F(Exchange, FailedExportWriteIsReported) {
    ASSERT_TRUE(Write_File(Exported(), "alte Daten"));
    {
        component_test::File_Size_Limit limit(100);
        EXPECT_EQ(Export_Data(), 1);
    }
    EXPECT_EQ(g_boxes, std::vector<std::string>{
                           "|Schreibfehler !!!\nDie Daten können nicht exportiert werden!"});
    EXPECT_EQ(Read_File(Exported()), "alte Daten");
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(temp.path())) files += e.exists();
    EXPECT_EQ(files, 1); // no temporary file is left
    // A TEMP folder that does not exist cannot take the file.
    Env_Override missing("TEMP", (temp / "fehlt").c_str());
    g_boxes.clear();
    EXPECT_EQ(Export_Data(), 1);
    EXPECT_EQ(g_boxes,
              std::vector<std::string>{
                  "|Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"});
}
