// Set files (.NAD): writing and reading back, section order, short and newer
// files, user set files, and the one-time conversion of the legacy annex list.

#include "nad/nad_file.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "nad/nad_host.h"
#include "nad/nad_test_support.h"
#include "support/component_fixture.h"
#include "support/small_file_system.h"

using nadtest::Env;
using nadtest::Open_Text;
using nadtest::Scratch;

namespace {

// Lets kept text be compared by its words, whatever blanks and line ends stand between them.
std::vector<std::string> Words(const std::string& t) {
    std::vector<std::string> w;
    std::istringstream       in(t);
    std::string              s;
    while (in >> s) w.push_back(s);
    return w;
}

NAD_Set Sample_Set() {
    NAD_Set s;
    NAD_Set_Reset_Defaults(&s);
    s.flag_index = 7;
    s.variant = 1;
    // The name has blanks in it, so it reads back whole only if the reader goes by the « » marks
    // and not by words.
    snprintf(s.name, sizeof s.name, "%s", "Mein Set mit Blanks");
    s.ec3.ec3_1.gamma_M1 = 1.1;
    s.ec3.ec3_8.gamma_M5 = 1.05;
    s.ec2.alpha_cc = 0.85;
    s.ec2.variant = 1;
    s.ec2.k_hsc = s.ec2.k_m = 1.0; // a German set holds them at 1.0
    s.ec2.gamma_c[3] = 1.3;
    NAD_Ec5_Init(&s.ec5);
    s.ec5.variant = 1;
    s.ec5.k_cr_solid = 0.5;
    s.ec5.gamma_M_clt = 1.25;
    // Every EN 1990, EN 1996 and EN 1999 value off its default (two decimals,
    // as the EN 1990 block keeps them); the variants follow the header.
    NAD_EC0_For_Each_Real(&s.ec0, [](double& v) { v += 0.01; });
    // Both lists fill the records by position. A field added or moved in either struct shifts the
    // values behind it, so these lines have to change with the struct.
    s.ec6 = {1, 1.45, 1.25, 1.15, 1.05};
    s.ec9 = {1, 5, 1.11, 1.12, 1.26, 1.27, 1.28, 1.13, 1.29, 3.1, 1.01, 1.21};
    return s;
}

// Three entries of decreasing content. The first has all headings, but its EN 1995 and load factor
// blocks end early. The second has its EN 1993 values under the EC3-8 heading alone and load
// factors of header version 0. The third is a header without any values.
const char* const kThreeSets =
    "Alte Liste\n"
    "#NAD\n"
    " 18 «Deutschland alt»\n"
    " 1 2 3 4 5\n"
    " 6 7\n"
    " EC3 Parameter\n"
    " 1\n"
    " EC3-1 Parameter\n"
    " 5 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n"
    " 0.4 0.75 0 1.0 1 1.0\n"
    " 600 550 350 250 150 600 550 350 250 150\n"
    " EC3-8 Parameter\n"
    " 5 1.25 1.0 1.0 1.0 1.1 1.1\n"
    " 3 1.2\n"
    " 1.0 1.15 1.15 1.35\n"
    " 1.0 1.1\n"
    " EC5 Parameter\n"
    " 17\n"
    " 1\n"
    " Lastfaktoren 1\n"
    " 1.40 1.00\n 1.50 0\n 1.35 0\n 1.00 0\n 1.00 1.00\n 0 0\n 0 0\n"
    " 1.00 1.00\n 1.00 0\n 1.00 0\n 1.00 0\n 1.00 1.00\n 1.00 1.00\n 0 0\n"
    " 1.00 1.00\n 1.00 0\n 1.00 0\n 1.00 0\n 1.00 1.00\n 0 0\n 1.00 1.00\n"
    " 1.00 1.00\n 1.00 0\n 1.00 0\n 1.00 0\n 1.00 1.00\n 0 0\n 0 0\n"
    " 0.7 0.5 0.3\n 0.7 0.7 0.6\n 1.0 0.9 0.8\n 0.7 0.7 0.6\n 0.7 0.5 0.3\n 0 0 0\n"
    " 0.5 0.2 0\n 0.7 0.5 0.2\n 0.6 0.2 0\n 0.6 0.5 0\n 1.0 1.0 1.0\n 0.8 0.7 0.5\n"
    " 5\n"
    "#NAD\n"
    " 3 «Kurz»\n"
    " 9 9\n"
    " EC3-8 Parameter\n"
    " 0\n"
    " 0 1.05 1.15 1.3\n"
    " 1.3 1.0 1.0 1.0 1.1 1.2\n"
    " Lastfaktoren 0\n"
    " 1.45 1.00\n 1.50 0\n 1.35 0\n 1.00 0\n 1.00 1.00\n 0 0\n 0 0\n"
    " 0.7 0.5 0.3\n 0.7 0.7 0.6\n 1.0 0.9 0.8\n 0.7 0.7 0.6\n 0.7 0.5 0.3\n 0 0 0\n"
    " 0.5 0.2 0\n 0.7 0.5 0.2\n 0.6 0.2 0\n 0.6 0.5 0\n 1.0 1.0 1.0\n 0.8 0.7 0.5\n"
    "#NAD\n"
    " 4 «Leer»\n";

// Reads one written set file without the loader's completion.
NAD_Set Read_Back(const Scratch& s, const std::string& rel) {
    // Starts from the defaults, so sections missing from the file show default values in the
    // result.
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    FILE* f = fopen(s.path(rel).c_str(), "rb");
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns a set. The if below therefore has to guard the null file.
    EXPECT_NE(f, nullptr) << rel;
    if (f) {
        EXPECT_EQ(NAD_File_Read(f, &set), 1);
        fclose(f);
    }
    return set;
}

} // namespace

TEST(NadFile, WrittenSetLoadsBackTheSame) {
    Scratch s;
    Env     dram("DRAM", s.path("dram"));
    s.mkdir("dram/NADS");
    NAD_Set out = Sample_Set();
    ASSERT_EQ(NAD_User_File_Write(3, &out), 0);
    std::string text = s.read("dram/NADS/3.NAD");
    // The magic line has 13 characters; two line ends and the blank before the flag index make 16.
    EXPECT_EQ(text.substr(0, 16), "NAD/Version 1\n\n ");
    EXPECT_NE(text.find(" 7 «Mein Set mit Blanks» 1\n"), std::string::npos);

    NAD_Set in;
    NAD_Set_Reset_Defaults(&in);
    // A number above 0 picks the user file of that number below DRAM, so no name is needed.
    ASSERT_EQ(NAD_File_Load(3, nullptr, &in), 1);
    EXPECT_EQ(in.flag_index, 7);
    EXPECT_EQ(in.variant, 1);
    EXPECT_EQ(in.from_user_file, 1);
    EXPECT_STREQ(in.name, "Mein Set mit Blanks");
    EXPECT_EQ(in.ec3.variant, 1); // handed on by the loader
    // Sample_Set leaves the EN 1993 variant alone, while the loader sets it from the header.
    // Without this line the comparison would set a loaded record against one that was never
    // completed.
    out.ec3.variant = 1;
    EXPECT_EQ(NAD_EC3_Compare(&in.ec3, &out.ec3), 0);
    EXPECT_DOUBLE_EQ(in.ec3.ec3_8.gamma_M5, 1.05);
    EXPECT_EQ(NAD_EC2_Compare(&in.ec2, &out.ec2), 0);
    EXPECT_DOUBLE_EQ(in.ec2.gamma_c[3], 1.3);
    EXPECT_EQ(NAD_Ec5_Compare(&in.ec5, &out.ec5), 0);
    EXPECT_DOUBLE_EQ(in.ec5.k_cr_solid, 0.5);
    NAD_EC0_Part ec0_default;
    NAD_EC0_Init(&ec0_default);
    // Makes sure that the sample differs from the defaults. Otherwise the next check would also
    // pass if the EN 1990 section had not been read at all.
    EXPECT_EQ(NAD_EC0_Compare(&out.ec0, &ec0_default), 1);
    EXPECT_EQ(NAD_EC0_Compare(&in.ec0, &out.ec0), 0);
    // The EN 1996 and EN 1999 comparisons answer 1 for equal, the reverse of the EN 1990, EN 1992,
    // EN 1993 and EN 1995 ones, which answer 0.
    EXPECT_EQ(NAD_Ec6_Compare(&in.ec6, &out.ec6), 1);
    EXPECT_EQ(NAD_EC9_Compare(&in.ec9, &out.ec9), 1);
    EXPECT_EQ(in.unread_parts, 0);
    EXPECT_EQ(in.newer_parts, 0);
}

TEST(NadFile, SectionsMayStandInAnyOrder) {
    Scratch s;
    FILE*   f = Open_Text(s, "x.NAD",
                          "NAD/Version 1\n\n 5 «Umgestellt» 0\n\n\n#EC9\n 3\n 0\n"
                            " 1.2 1.25 1.25 1.25 1.1 1.25 3 1 1.3\n\n\n#EC3\n"
                            " EC3-1 Parameter\n 0 1.05 1.1 1.3\n EC3-8 Parameter\n 0 1 1 1 1 1 1\n"
                            "\n\n#EC0\n 1.35 1.0\n");
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    EXPECT_EQ(NAD_File_Read(f, &set), 1);
    // The reader leaves the file open; closing it is up to the caller.
    fclose(f);
    EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.2); // version 3: gamma_M1 is gamma_M0
    EXPECT_DOUBLE_EQ(set.ec9.C, 1.3);
    // The EN 1990 block is cut short: its text is kept for writing.
    EXPECT_EQ(set.ec0_kept.text, " 1.35 1.0");
    // The sections for EN 1992, EN 1995 and EN 1996 are absent too but set no flag. Here the flag
    // stands for a block that is present and cannot be read.
    EXPECT_EQ(set.unread_parts, kNadPart_EC0);
    // The EN 1993 section stands between the other two and reads in full, so the damaged block
    // behind it does not spoil it.
    EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M0, 1.05);
    EXPECT_EQ(set.ec2_kept.text, "");
}

TEST(NadFile, MagicLineAndHeaderAloneAreAFile) {
    Scratch s;
    FILE*   f = Open_Text(s, "x.NAD", "NAD/Version 2\n\n 4 «Nur Kopf» 3\n");
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    // Values off the defaults are put in before the read. They must still be there afterwards,
    // which shows that the reader does not reset parts the file has no section for.
    NAD_EC3_Init_Variant1(&set.ec3);
    set.ec6.gamma_M_service = 1.7;
    EXPECT_EQ(NAD_File_Read(f, &set), 1);
    fclose(f);
    EXPECT_EQ(set.flag_index, 4);
    EXPECT_EQ(set.variant, 3);
    EXPECT_STREQ(set.name, "Nur Kopf");
    EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, 1.1); // untouched
    EXPECT_DOUBLE_EQ(set.ec6.gamma_M_service, 1.7);
}

// The magic word lacks one letter. The read then gives 0 and must not take the header either:
// index 19 and the name "EC-Standard" are the defaults set before.
TEST(NadFile, FileWithoutMagicLineIsNotRead) {
    Scratch s;
    FILE*   f = Open_Text(s, "x.NAD", "NAD/Versio 1\n 4 «X» 3\n");
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    EXPECT_EQ(NAD_File_Read(f, &set), 0);
    fclose(f);
    EXPECT_EQ(set.flag_index, 19);
    EXPECT_STREQ(set.name, "EC-Standard");
}

TEST(NadFile, LongNameIsCutTo27Characters) {
    // 150 characters are more than the «» reader keeps: the rest of the name is
    // passed over and the variant behind it still reads.
    const struct {
        // Counts the letters between the « » marks.
        size_t length;
        int    variant;
    } kCases[] = {{40, 0}, {150, 3}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.length);
        Scratch s;
        FILE*   f = Open_Text(s, "x.NAD",
                              "NAD/Version 1\n\n 4 «" + std::string(c.length, 'L') + "» " +
                                  std::to_string(c.variant) + "\n");
        NAD_Set set;
        NAD_Set_Reset_Defaults(&set);
        EXPECT_EQ(NAD_File_Read(f, &set), 1);
        fclose(f);
        // Both lengths end in the same 27 letters, whether the name is cut when stored or already
        // by the reader.
        EXPECT_EQ(std::string(set.name), std::string(27, 'L'));
        // The variant stands behind the closing mark. With 150 letters it reads as 3 only if the
        // reader has moved past the whole name.
        EXPECT_EQ(set.variant, c.variant);
    }
}

TEST(NadFile, BuiltInPathsTakePlainNamesOnly) {
    Env data("DATA", "/inst/data");
    // The path is put together from the value of DATA, the folder NAD and the ending. The file
    // need not exist for that.
    EXPECT_EQ(NAD_Builtin_File_Path("Standard"), "/inst/data/NAD/Standard.NAD");
    // A name that leads out of the folder, has a separator or is empty gives an empty path, so it
    // never becomes part of a file name.
    EXPECT_EQ(NAD_Builtin_File_Path("../x"), "");
    EXPECT_EQ(NAD_Builtin_File_Path("a/b"), "");
    EXPECT_EQ(NAD_Builtin_File_Path(""), "");
}

TEST(NadFile, LoadWithoutFolderValueOrFile) {
    Scratch s;
    // nullptr stands for a variable without a value, while DATA names a folder that has no set
    // file. The two loads below thus fail for different reasons.
    Env     dram("DRAM", nullptr);
    Env     data("DATA", s.path("data"));
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    EXPECT_EQ(NAD_File_Load(1, nullptr, &set), 0);
    // Number 0 with a name asks for a built-in set, which is looked for below DATA and not below
    // DRAM.
    EXPECT_EQ(NAD_File_Load(0, "Deutschland", &set), 0);
    // A load that finds nothing leaves the set as it was.
    EXPECT_EQ(set.flag_index, 19);
}

TEST(NadFile, UserFileWriteWithoutSetDeletesIt) {
    Scratch s;
    Env     dram("DRAM", s.path("dram"));
    s.mkdir("dram/NADS");
    NAD_Set set = Sample_Set();
    ASSERT_EQ(NAD_User_File_Write(1, &set), 0);
    ASSERT_TRUE(s.exists("dram/NADS/1.NAD"));
    // Deleting is done through the write function: a null set means that the numbered file is to
    // go, and 0 reports success.
    EXPECT_EQ(NAD_User_File_Write(1, nullptr), 0);
    EXPECT_FALSE(s.exists("dram/NADS/1.NAD"));
    Env no_dram("DRAM", nullptr);
    // Without the folder variable there is no place for the file, so even a valid set gives -1.
    EXPECT_EQ(NAD_User_File_Write(1, &set), -1);
}

// Saving a user set writes beside the old file: when the disk is full (a
// file size limit, which holds for the superuser too, and a small file system
// that fills up where one may be mounted) the old set stays byte for byte
// and no other file is left; the set saved in full takes its place.
TEST(NadFile, SaveThatCannotWriteKeepsTheOldSet) {
    Scratch s;
    Env     dram("DRAM", s.path("dram"));
    s.mkdir("dram/NADS");
    NAD_Set set = Sample_Set();
    ASSERT_EQ(NAD_User_File_Write(1, &set), 0);
    const std::string old = s.read("dram/NADS/1.NAD");
    ASSERT_GT(old.size(), 4096u);
    snprintf(set.name, sizeof set.name, "%s", "Neuer Name");
    // Counts the entries of the folder, so that a half-written file left beside the set shows up
    // whatever its name is.
    const auto files = [&] {
        return std::distance(std::filesystem::directory_iterator(s.path("dram/NADS")),
                             std::filesystem::directory_iterator());
    };
    {
        // Half the old size is too little for the new set, which differs from the old one only in
        // its name. The braces end the limit before the checks that follow.
        component_test::File_Size_Limit limit(old.size() / 2);
        EXPECT_EQ(NAD_User_Set_Save(1, &set), -1);
    }
    EXPECT_EQ(s.read("dram/NADS/1.NAD"), old);
    // The one entry is the old set; the partly written file has been removed.
    EXPECT_EQ(files(), 1);

    // The mount covers the folder and hides the file in it, so the old set is written again below.
    // Declared after s, fs is destroyed first, while the scratch folder still exists.
    Small_File_System fs(s.path("dram/NADS"), "3m");
    // The checks with the size limit have run by now, so a machine that allows no mount skips the
    // second half alone.
    if (!fs.mounted()) GTEST_SKIP() << "no tmpfs could be mounted here (" << fs.error() << ")";
    s.write("dram/NADS/1.NAD", old);
    struct statvfs st {};
    ASSERT_EQ(statvfs(s.path("dram/NADS").c_str(), &st), 0);
    // Blocks available times the block size gives the free bytes.
    const size_t free_bytes = static_cast<size_t>(st.f_bavail) * st.f_frsize;
    // Fills the file system up to half a set: with an old set of 6000 bytes about 3000 stay free,
    // too few for the new file beside the old one.
    s.write("dram/NADS/filler", std::string(free_bytes - old.size() / 2, 'f'));
    EXPECT_EQ(NAD_User_Set_Save(1, &set), -1);
    EXPECT_EQ(s.read("dram/NADS/1.NAD"), old);
    // The old set and the filler. A third entry would be a leftover of the failed save.
    EXPECT_EQ(files(), 2);
    std::filesystem::remove(s.path("dram/NADS/filler"));
    // The same call succeeds once there is room, so the failure before was due to the space and
    // not to the set.
    EXPECT_EQ(NAD_User_Set_Save(1, &set), 0);
    EXPECT_NE(s.read("dram/NADS/1.NAD").find("Neuer Name"), std::string::npos);
    EXPECT_EQ(files(), 1);
}

TEST(NadFile, LegacyListBecomesNumberedUserSets) {
    Scratch s;
    Env     dram("DRAM", s.path("dram"));
    s.write("dram/NADs-EC2.DEF", kThreeSets);
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    ASSERT_TRUE(s.exists("dram/NADS/1.NAD"));
    ASSERT_TRUE(s.exists("dram/NADS/2.NAD"));
    ASSERT_TRUE(s.exists("dram/NADS/3.NAD"));
    // Numbers run from 1 without gaps, one for each entry of the list.
    EXPECT_FALSE(s.exists("dram/NADS/4.NAD"));

    // Read with NAD_File_Read itself, so the checks see what the conversion wrote and nothing the
    // loader adds.
    NAD_Set a = Read_Back(s, "dram/NADS/1.NAD");
    EXPECT_EQ(a.flag_index, 18);
    EXPECT_EQ(a.variant, 0);
    EXPECT_STREQ(a.name, "Deutschland alt");
    EXPECT_DOUBLE_EQ(a.ec3.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(a.ec3.ec3_1.e0_elastic[0], 600);
    // The numbers between the header and the first heading are the EN 1992 values of the old list.
    // They are handed on as text, here the seven words of two lines.
    EXPECT_EQ(Words(a.ec2_kept.text),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // Its EN 1995 block ends after the variant: kept as text, the record at
    // its defaults.
    EXPECT_EQ(Words(a.ec5_kept.text), (std::vector<std::string>{"17", "1"}));
    EXPECT_DOUBLE_EQ(a.ec5.gamma_M_clt, 1.3);
    // Its load factors name version 5 but end before the bridges: the block
    // does not read, so its text goes into the set file unchanged and the
    // record keeps its defaults.
    std::vector<std::string> ec0 = Words(a.ec0_kept.text);
    // 28 * 2 + 12 * 3 + 1 = 93. The 1 behind "Lastfaktoren" belongs to the heading and is not
    // among the kept words, so the first one is 1.40.
    ASSERT_EQ(ec0.size(), 93u); // 28 pairs, 12 triples, the block version
    EXPECT_EQ(ec0[0], "1.40");
    EXPECT_EQ(ec0[92], "5");
    NAD_Set defaults;
    NAD_Set_Reset_Defaults(&defaults);
    EXPECT_EQ(NAD_EC0_Compare(&a.ec0, &defaults.ec0), 0);
    // The old list has no EN 1996 or EN 1999 values. The set takes the defaults (1 means equal
    // here), and the sections are written all the same.
    EXPECT_EQ(NAD_Ec6_Compare(&a.ec6, &defaults.ec6), 1);
    EXPECT_EQ(NAD_EC9_Compare(&a.ec9, &defaults.ec9), 1);
    std::string text = s.read("dram/NADS/1.NAD");
    EXPECT_NE(text.find("\n\n#EC6\n"), std::string::npos);
    EXPECT_NE(text.find("\n\n#EC9\n"), std::string::npos);

    NAD_Set b = Read_Back(s, "dram/NADS/2.NAD");
    EXPECT_EQ(b.flag_index, 3);
    // This entry has no EC3-1 heading, yet 1.3 from its line "0 1.05 1.15 1.3" arrives in the
    // EC3-1 record, and the last number of the next line, 1.2, in the EC3-8 one.
    EXPECT_DOUBLE_EQ(b.ec3.ec3_1.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(b.ec3.ec3_8.gamma_M3_ser, 1.2);
    EXPECT_EQ(Words(b.ec2_kept.text), (std::vector<std::string>{"9", "9"}));
    // These load factors could be read, so the values are in the record and no text is kept beside
    // them.
    EXPECT_EQ(b.ec0_kept.text, "");
    EXPECT_DOUBLE_EQ(b.ec0.building_gamma[0][0][0], 1.45);
    // Header version 0 holds the persistent situation only: the accidental
    // situation takes the defaults (1.00 / 1.00 for permanent actions).
    EXPECT_DOUBLE_EQ(b.ec0.building_gamma[1][0][0], 1.00);
    EXPECT_DOUBLE_EQ(b.ec0.building_gamma[1][5][1], 1.00); // accidental actions, gamma_F,inf
    EXPECT_DOUBLE_EQ(b.ec0.building_psi[0][0], 0.70);

    NAD_Set c = Read_Back(s, "dram/NADS/3.NAD");
    EXPECT_EQ(c.flag_index, 4);
    EXPECT_STREQ(c.name, "Leer");
    // An entry with a header alone still becomes a set file, with the defaults in each part.
    EXPECT_DOUBLE_EQ(c.ec3.ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(NAD_EC0_Compare(&c.ec0, &defaults.ec0), 0);
}

TEST(NadFile, ExistingUserFolderIsNotConvertedAgain) {
    Scratch s;
    Env     dram("DRAM", s.path("dram"));
    // The folder itself is the mark that the conversion is done: although it is empty and the old
    // list is there, nothing is converted and the answer is still 0.
    s.mkdir("dram/NADS");
    s.write("dram/NADs-EC2.DEF", kThreeSets);
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_FALSE(s.exists("dram/NADS/1.NAD"));
}

TEST(NadFile, FolderCheckWithoutDram) {
    Env no_dram("DRAM", nullptr);
    // The printed line is part of what is tested, so standard output has to be caught before the
    // call.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Safeguard_Proper_Version(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
}

TEST(NadFile, FailedWriteDoesNotUseUpItsNumber) {
    Scratch                                         s;
    FILE*                                           f = Open_Text(s, "list.DEF", kThreeSets);
    // The writer is a lambda without captures, as needed for a plain function pointer, so it can
    // reach these two only because they are static. They outlive the test, hence the reset below
    // for a repeated run.
    static std::vector<std::pair<int, std::string>> written;
    static int                                      calls;
    written.clear();
    calls = 0;
    auto write = [](int n, const NAD_Set* set) {
        if (++calls == 1) return -1; // the first set cannot be written
        written.emplace_back(n, set->name);
        return 0;
    };
    // Returns the number of sets written, not of entries in the list: 3 entries less 1 failure
    // gives 2.
    EXPECT_EQ(NAD_Convert_Legacy_List(f, write), 2);
    fclose(f);
    ASSERT_EQ(written.size(), 2u);
    // "Kurz" is the second entry but gets number 1, because the failed write did not use it up.
    EXPECT_EQ(written[0], std::make_pair(1, std::string("Kurz")));
    EXPECT_EQ(written[1], std::make_pair(2, std::string("Leer")));
}

// The sections with values that a read could not give are flagged: one cut
// short (the fixture: Deutschland.NAD cut inside its EC3-1 record), one that is
// not there, one without its EC3-8 record. Every read sets the flag anew, so an
// intact file read into the same set clears it.
TEST(NadFile, SectionsThatCannotBeReadAreFlagged) {
    // Reads the bytes unchanged. A file that cannot be opened gives an empty string, which the two
    // ASSERTs below catch before the cases run.
    auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string kIntact = contents(EC3_SOURCE_DIR "/data/nad/Deutschland.NAD");
    const std::string kCut = contents(EC3_FIXTURES_DIR "/nad/Deutschland_EC3_cut.NAD");
    ASSERT_FALSE(kIntact.empty());
    ASSERT_FALSE(kCut.empty());
    struct Unread_Case {
        const char* what;
        std::string text;
        int         unread;
    };
    // The order counts: each intact text follows a damaged one, so a flag left over from the read
    // before would show.
    const Unread_Case kCases[] = {
        {"cut inside EC3", kCut, kNadPart_EC3},
        {"intact", kIntact, 0},
        {"no EC3 section", "NAD/Version 1\n\n 4 «Nur Kopf» 3\n", kNadPart_EC3},
        {"intact again", kIntact, 0},
        {"no EC3-8 record",
         "NAD/Version 1\n\n 4 «X» 0\n\n\n#EC3\n EC3-1 Parameter\n 0 1.05 1.1 1.3\n", kNadPart_EC3},
    };
    Scratch s;
    // One set for all cases, declared outside the loop on purpose. A fresh set for each case would
    // hide a flag that is not cleared.
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    EXPECT_EQ(set.unread_parts, 0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        FILE* f = Open_Text(s, "x.NAD", c.text);
        ASSERT_NE(f, nullptr);
        // A section that cannot be read does not fail the file: the answer stays 1, and the flag
        // is the one sign of the damage.
        EXPECT_EQ(NAD_File_Read(f, &set), 1);
        fclose(f);
        EXPECT_EQ(set.unread_parts, c.unread);
    }
}

// A value that cannot be meant damages its section like a cut: the part runs
// on the standard values (gamma_M1 1.00 where the German set holds 1.10), and
// the set names the value.
TEST(NadFile, ValueThatCannotBeMeantDamagesItsSection) {
    std::ifstream     in(EC3_SOURCE_DIR "/data/nad/Deutschland.NAD", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string kIntact((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // These strings are whole runs of the German file, blanks and six decimals included. They
    // serve as search keys, so they have to change with that file.
    const std::string kEC3_1 =
        " 5 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000";
    const std::string kEC3_8 = " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000";
    const std::string kEta = " 3 1.200000";
    const std::string kEC9 = " 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000";
    // A key that is not found would make the replace in the loop throw, so a changed data file is
    // reported here first.
    ASSERT_NE(kIntact.find(kEC3_1), std::string::npos);
    ASSERT_NE(kIntact.find(kEC3_8), std::string::npos);
    ASSERT_NE(kIntact.find(kEC9), std::string::npos);
    struct Damage_Case {
        const char* what;
        std::string line, damaged;
        int         unread;
        // The message expected in the set, word for word; empty where the value is accepted.
        const char* refused;
    };
    // Swaps the value behind the version. Position 3 is its first character, and the search from
    // there finds the blank after it: with -1 the line becomes " 5 -1 1.100000 ...".
    auto first = [](const std::string& line, const std::string& v) {
        return " 5 " + v + line.substr(line.find(' ', 3));
    };
    // The EC3-1 line with its third value, gamma_M2, replaced; the other numbers are those of
    // kEC3_1.
    auto third = [](const std::string& v) {
        return " 5 1.000000 1.100000 " + v + " 1.000000 1.000000 1.150000 1 1.000000";
    };
    // 1e308 is a finite number and is refused by the range, while nan and inf are refused as no
    // number at all. For EN 1999 the first 9 characters, " 1.100000", are replaced by " 99". The
    // last case shows that the lower end of the range belongs to it.
    const Damage_Case kCases[] = {
        {"gamma_M0 -1", kEC3_1, first(kEC3_1, "-1"), kNadPart_EC3,
         "gamma M0 = -1 liegt nicht im Bereich 1 bis 2"},
        {"gamma_M0 0", kEC3_1, first(kEC3_1, "0"), kNadPart_EC3,
         "gamma M0 = 0 liegt nicht im Bereich 1 bis 2"},
        {"gamma_M0 99", kEC3_1, first(kEC3_1, "99"), kNadPart_EC3,
         "gamma M0 = 99 liegt nicht im Bereich 1 bis 2"},
        {"gamma_M0 1e308", kEC3_1, first(kEC3_1, "1e308"), kNadPart_EC3,
         "gamma M0 = 1e+308 liegt nicht im Bereich 1 bis 2"},
        {"gamma_M2 nan", kEC3_1, third("nan"), kNadPart_EC3, "gamma M2 ist keine Zahl"},
        {"gamma_M2 -1", kEC3_1, third("-1"), kNadPart_EC3,
         "gamma M2 = -1 liegt nicht im Bereich 1 bis 2"},
        {"gamma_M2 0", kEC3_1, third("0"), kNadPart_EC3,
         "gamma M2 = 0 liegt nicht im Bereich 1 bis 2"},
        {"gamma_M3 inf", kEC3_8, first(kEC3_8, "inf"), kNadPart_EC3, "gamma M3 ist keine Zahl"},
        {"eta 0", kEta, " 3 0", kNadPart_EC3, "eta = 0 liegt nicht im Bereich 1 bis 1.5"},
        {"EC9 gamma_M0 99", kEC9, " 99" + kEC9.substr(9), kNadPart_EC9,
         "gamma M0 = 99 liegt nicht im Bereich 1 bis 2"},
        {"gamma_M0 1.0, the end of the range", kEC3_1, first(kEC3_1, "1"), 0, ""},
    };
    Scratch s;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::string text = kIntact;
        text.replace(text.find(c.line), c.line.size(), c.damaged);
        // A new set for each case, so a refusal text cannot carry over.
        NAD_Set set;
        NAD_Set_Reset_Defaults(&set);
        // Keeps what the reader prints about the damage out of the test log; the text caught is
        // not checked.
        testing::internal::CaptureStderr();
        FILE* f = Open_Text(s, "x.NAD", text);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(NAD_File_Read(f, &set), 1);
        fclose(f);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(set.unread_parts, c.unread);
        // The EN 1993 and EN 1999 parts keep separate messages, so the flag expected decides which
        // one to look at.
        EXPECT_EQ(c.unread == kNadPart_EC9 ? set.ec9_refused : set.ec3_refused, c.refused);
        // The EN 1993 part holds the standard values, never the damaged ones.
        EXPECT_NEAR(set.ec3.ec3_1.gamma_M0, 1.0, 1e-12);
        // The value that tells the two sources apart: 1.1 in the German file, 1.0 in the standard.
        // With gamma_M0 damaged it must fall back as well, since the part is replaced as a whole.
        // In the EN 1999 case it stays at 1.1, because the EN 1993 section is intact.
        EXPECT_NEAR(set.ec3.ec3_1.gamma_M1, c.unread == kNadPart_EC3 ? 1.0 : 1.1, 1e-12);
        EXPECT_NEAR(set.ec3.ec3_1.gamma_M2, 1.25, 1e-12);
        EXPECT_NEAR(set.ec3.ec3_8.eta, 1.2, 1e-12);
        // The file and the defaults both have 1.1 here, so the check holds for every case and
        // fails only if the damaged 99 gets through.
        EXPECT_NEAR(set.ec9.gamma_M0, 1.1, 1e-12);
    }
}
