// The descriptor's work on the import list: the list saved to and loaded from
// the section store with the imported-sections file rewritten, and an imported
// descriptor's section edited through the stand-in cross-section program.

#include "profiles/descriptor_imports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/base_path.h"
#include "host/ui/spawn.h"
#include "profiles/imported_file.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_services.h"
#include "support/scratch.h"

namespace {

const std::string kFixtures = EC3_FIXTURES_DIR "/import";
const std::string kExec = EC3_FIXTURES_DIR "/exec";

void No_Message(const char* const*, int) {}

// A position ABCD0001 in a scratch folder, TEMP there, the stand-in program in
// EXEC, the imported-sections file ABCD0001_01.QIN.
class DescriptorImports : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Imported_Sections();
        Reset_Imported_Sections_File();
        Reset_Base_Path_State();
        Profil_Reset_Services();
        ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
        Set_Imported_Sections_File_Name("_01.QIN");
        Import_Host_Services host;
        host.message = No_Message;
        Set_Import_Host_Services(&host);
    }
    void TearDown() override {
        Reset_Imported_Sections();
        Reset_Imported_Sections_File();
        Reset_Base_Path_State();
        KWS_Reset_Spawn_State();
    }

    Imported_Section* Section_Of(const std::string& bytes) {
        EXPECT_TRUE(Write_File(dir / "ABCDXPRT.TMP", bytes));
        Imported_Section* s = New_Imported_Section();
        Read_Exchange_File(s);
        return s;
    }
    std::string Fixture(const char* name) { return Read_File(kFixtures + "/" + name); }
    // The thin-walled fixture under another name of 24 characters.
    std::string Renamed_Thin() {
        std::string  text = Fixture("thin.xpr");
        const size_t at = text.find("U-Profil 100x50         ");
        EXPECT_NE(at, std::string::npos);
        return text.replace(at, 24, "U-Profil geaendert      ");
    }
    // An imported descriptor on the section, holding one reference.
    Section_Descriptor Imported(Imported_Section* s) {
        Section_Descriptor d;
        Init_Section_Descriptor(&d);
        EXPECT_EQ(Set_Section_Descriptor_Import(&d, 5, 100, s), 1);
        return d;
    }
    std::string Sections_File() { return Read_File(dir / "ABCD0001_01.QIN"); }
    std::string Handed_Mode() {
        const std::string args = Read_File(dir / "S.EXE.args");
        const size_t      nl = args.find('\n');
        return args.substr(nl + 1, args.find('\n', nl + 1) - nl - 1);
    }

    Scratch_Dir  dir;
    Env_Override temp{"TEMP", dir.path().c_str()};
    Env_Override exec{"EXEC", kExec.c_str()};
    Env_Override answer{"EC3_ZTSECT_ANSWER", nullptr};
};

} // namespace

TEST_F(DescriptorImports, EditedSectionReplacesTheDescriptorsImport) {
    Imported_Section*  old = Section_Of(Fixture("thin.xpr"));
    Section_Descriptor d = Imported(old);
    const std::string  old_text = old->text;
    ASSERT_TRUE(Write_File(dir / "answer.xpr", Renamed_Thin()));
    Env_Override with_answer("EC3_ZTSECT_ANSWER", (dir / "answer.xpr").c_str());

    EXPECT_EQ(Edit_Imported_Section_Descriptor(&d), 1);
    // The program opened the section as it was, in its thin-walled mode.
    EXPECT_EQ(Read_File(dir / "S.EXE.given"), old_text);
    EXPECT_EQ(Handed_Mode(), "1");
    // The old section, now used by nothing, is gone; the answer is the one left.
    ASSERT_EQ(Import_Count(), 1);
    ASSERT_EQ(d.import, Import_At(1));
    EXPECT_STREQ(d.import->name, "U-Profil geaendert      ");
    EXPECT_EQ(d.import->use_count, 1);
    const std::string file = Sections_File();
    EXPECT_EQ(file.rfind("\n#Q000001\n", 0), 0u);
    EXPECT_NE(file.find(" 'U-Profil geaendert      ' /\n"), std::string::npos);
    EXPECT_EQ(file.find("#Q000002"), std::string::npos);
}

TEST_F(DescriptorImports, CancelledEditKeepsTheImportAndLeavesNoCopy) {
    Imported_Section*  old = Section_Of(Fixture("thin.xpr"));
    Section_Descriptor d = Imported(old);
    EXPECT_EQ(Edit_Imported_Section_Descriptor(&d), 1);
    EXPECT_EQ(d.import, old);
    EXPECT_EQ(old->use_count, 1);
    EXPECT_EQ(Import_Count(), 1);
    EXPECT_NE(Sections_File().find(" 'U-Profil 100x50         ' /\n"), std::string::npos);
}

TEST_F(DescriptorImports, AnswerEqualToAnotherImportIsShared) {
    Imported_Section* other = Section_Of(Renamed_Thin());
    Import_Section_Add_Ref(other, 1); // held by another profile
    Imported_Section*  old = Section_Of(Fixture("thin.xpr"));
    Section_Descriptor d = Imported(old);
    ASSERT_TRUE(Write_File(dir / "answer.xpr", Renamed_Thin()));
    Env_Override with_answer("EC3_ZTSECT_ANSWER", (dir / "answer.xpr").c_str());

    EXPECT_EQ(Edit_Imported_Section_Descriptor(&d), 1);
    EXPECT_EQ(d.import, other);
    EXPECT_EQ(other->use_count, 2);
    EXPECT_EQ(Import_Count(), 1);
}

TEST_F(DescriptorImports, ThickWalledSectionIsEditedInTheThickWalledMode) {
    Section_Descriptor d = Imported(Section_Of(Fixture("poly.xpr")));
    EXPECT_EQ(Edit_Imported_Section_Descriptor(&d), 1);
    EXPECT_EQ(Handed_Mode(), "2");
}

TEST_F(DescriptorImports, WithoutTheProgramNothingChanges) {
    Imported_Section*  old = Section_Of(Fixture("thin.xpr"));
    Section_Descriptor d = Imported(old);
    Env_Override       no_exec("EXEC", nullptr);
    EXPECT_EQ(Edit_Imported_Section_Descriptor(&d), 1);
    EXPECT_EQ(d.import, old);
    EXPECT_EQ(Import_Count(), 1); // the copy handed to the program is dropped
}

TEST_F(DescriptorImports, OnlyImportedDescriptorsAreEdited) {
    Section_Descriptor rolled;
    Init_Section_Descriptor(&rolled);
    EXPECT_EQ(Edit_Imported_Section_Descriptor(&rolled), 0);
    EXPECT_EQ(Edit_Imported_Section_Descriptor(nullptr), 0);
    // Imported, but without a section to copy: nothing runs.
    Section_Descriptor empty = Imported(nullptr);
    EXPECT_EQ(Edit_Imported_Section_Descriptor(&empty), 1);
    EXPECT_FALSE(File_Exists(dir / "S.EXE.args"));
    EXPECT_EQ(Import_Count(), 0);
}

TEST_F(DescriptorImports, SavedSectionsComeBackFromTheStore) {
    Imported_Section* thin = Section_Of(Fixture("thin.xpr"));
    Imported_Section* poly = Section_Of(Fixture("poly.xpr"));
    Section_Of(Fixture("thin.xpr")); // used by nothing: not saved
    Import_Section_Add_Ref(thin, 1);
    Import_Section_Add_Ref(poly, 1);
    const std::string thin_text = thin->text, poly_text = poly->text;
    EXPECT_EQ(Save_Imported_Sections(), 1);
    EXPECT_EQ(Import_Count(), 2);
    EXPECT_TRUE(File_Exists(dir / "ABCD.MVX"));

    // While a section is in use the list stays; the file is written all the same.
    std::remove((dir / "ABCD0001_01.QIN").c_str());
    EXPECT_EQ(Load_Imported_Sections(), 1);
    EXPECT_EQ(Import_At(1), thin);
    EXPECT_TRUE(File_Exists(dir / "ABCD0001_01.QIN"));

    Import_Section_Add_Ref(thin, -1);
    Import_Section_Add_Ref(poly, -1);
    Drop_Unused_Imports();
    ASSERT_EQ(Import_Count(), 0);
    EXPECT_EQ(Load_Imported_Sections(), 1);
    ASSERT_EQ(Import_Count(), 2);
    EXPECT_EQ(Import_At(1)->text, thin_text);
    EXPECT_EQ(Import_At(2)->text, poly_text);
    EXPECT_EQ(Import_At(1)->use_count, 0);
    const std::string file = Sections_File();
    EXPECT_NE(file.find("\n#Q000001\n 1 0 /\n 'U-Profil 100x50         ' /\n"), std::string::npos);
    EXPECT_NE(file.find("\n#Q000002\n 2 0 /\n"), std::string::npos);
}
