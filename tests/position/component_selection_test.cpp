// The component selection and the archiver, with stand-ins for both tools.

#include "position/component_selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/ui/spawn.h"
#include "support/scratch.h"

namespace {

const std::string kExec = std::string(EC3_FIXTURES_DIR) + "/exec";

class ComponentSelection : public ::testing::Test {
protected:
    void         TearDown() override { KWS_Reset_Spawn_State(); }
    std::string  Temp(const char* name) const { return temp_ / name; }
    Scratch_Dir  temp_;
    Scratch_Dir  inputs_;
    Env_Override temp_env_{"TEMP", temp_.path().c_str()};
    Env_Override exec_env_{"EXEC", kExec.c_str()};
};

} // namespace

TEST_F(ComponentSelection, AnswerOfTheToolIsReadAndDeleted) {
    struct Case {
        const char* what;
        std::string answer;
        std::string text1;
        int         flag;
        const char* text7;
    };
    const std::string name50(50, 'N');
    const Case        cases[] = {
               {"flag 0 with a text behind it",
                "4 5 \xAET1\xAF\xAEx\xAF\xAE"
                       "angelegt\xAF\xAEPOS1\xAF\xAE\xAF\xAE\xAF 0 \xAE"
                       "A.7z\xAF\n",
                "T1", 0, ""},
               {"flag 1", "4 5 \xAET1\xAF\xAE\xAF\xAE\xAF\xAEPOS1\xAF\xAE\xAF\xAE\xAF 1 \xAE/a/A.7z\xAF\n",
                "T1", 1, "/a/A.7z"},
               {"a 50-character name", "1 2 \xAE" + name50 + "\xAF", std::string(39, 'N'), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = inputs_ / "component.tmp";
        ASSERT_TRUE(Write_File(file, c.answer));
        Env_Override              answer("EC3_STANDIN_COMPONENT", file.c_str());
        const Selected_Component* s = Select_Component(3);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->value1 + s->value2, c.answer[0] == '4' ? 9 : 3);
        EXPECT_EQ(s->text1, c.text1);
        EXPECT_EQ(s->archive_flag, c.flag);
        EXPECT_STREQ(s->text7, c.text7);
        EXPECT_FALSE(File_Exists(Temp("KWOSelct.tmp")));
        EXPECT_EQ(Read_File(Temp("KWOSelct.args")), kExec + "/KWOSelct\n3\n");
    }
}

TEST_F(ComponentSelection, NoAnswerOrAStaleOneSelectsNothing) {
    ASSERT_TRUE(Write_File(Temp("KWOSelct.tmp"), "1 2 \xAET1\xAF 0\n"));
    EXPECT_EQ(Select_Component(3), nullptr);
    const std::string file = inputs_ / "component.tmp";
    ASSERT_TRUE(Write_File(file, "\xAET1\xAF\n"));
    Env_Override answer("EC3_STANDIN_COMPONENT", file.c_str());
    EXPECT_EQ(Select_Component(3), nullptr); // no numbers
    Env_Override no_exec("EXEC", nullptr);
    EXPECT_EQ(Select_Component(3), nullptr);
}

TEST_F(ComponentSelection, ArchiverArgumentsAndCodes) {
    const std::string archive = inputs_ / "Bauteil 1.7z";
    ASSERT_TRUE(Write_File(archive, "export\n"));
    const std::string target = inputs_ / "out";
    std::filesystem::create_directory(target);
    ASSERT_EQ(Extract_With_7za(archive.c_str(), "AAAA.EX2", target.c_str()), 0);
    EXPECT_EQ(Read_File(Temp("7za.args")),
              kExec + "/7za\ne\n" + archive + "\nAAAA.EX2\n-o" + target + "\n-y\n");
    EXPECT_EQ(Read_File(target + "/AAAA.EX2"), "export\n");
    EXPECT_EQ(Read_File(Temp("7zprot.txt")), "7za stand-in: " + archive + "\n");

    const std::string dash = inputs_ / "-x.7z";
    ASSERT_TRUE(Write_File(dash, "export\n"));
    struct Case {
        const char* what;
        std::string archive;
        const char* file;
        std::string target;
        int         code;
    };
    const Case cases[] = {
        {"missing archive", inputs_ / "none.7z", "AAAA.EX2", target, 1},
        {"archive is a folder", target, "AAAA.EX2", target, 1},
        {"archive name begins with '-'", "-x.7z", "AAAA.EX2", target, 1},
        {"file name begins with '-'", archive, "-pgeheim", target, 1},
        {"target is a file", archive, "AAAA.EX2", archive, 2},
        {"target missing", archive, "AAAA.EX2", inputs_ / "none", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Extract_With_7za(c.archive.c_str(), c.file, c.target.c_str()), c.code);
    }
    {
        Env_Override no_exec("EXEC", nullptr);
        EXPECT_EQ(Extract_With_7za(archive.c_str(), "AAAA.EX2", target.c_str()), 3);
    }
    {
        Env_Override no_temp("TEMP", nullptr);
        EXPECT_EQ(Extract_With_7za(archive.c_str(), "AAAA.EX2", target.c_str()), 4);
    }
    Env_Override fail("EC3_STANDIN_7ZA_EXIT", "2");
    EXPECT_EQ(Extract_With_7za(archive.c_str(), "AAAA.EX2", target.c_str()), 5);
}
