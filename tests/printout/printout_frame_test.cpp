// Opening and closing the position's printout, the edition tables, and the
// frame's small writers.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "base/editions.h"
#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_frame.h"
#include "printout/zoz_capture.h"
#include "support/component_fixture.h"
#include "support/scratch.h"

namespace {

const std::string kExec = std::string(EC3_FIXTURES_DIR) + "/printout_frame/exec";

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/ec3-frame-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        setenv("EXEC", kExec.c_str(), 1);
        unsetenv("EC3_APPLICATION_NUMBER");
        Frame_Set_Printout_Name((dir + "/B0001").c_str(), 1);
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
    }
    void TearDown() override {
        Frame_Set_Printout_Name(nullptr, 0);
        unsetenv("EXEC");
        unsetenv("EC3_APPLICATION_NUMBER");
        std::string cmd = "rm -rf '" + dir + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
    }
    std::string Printout() { return Read_File(dir + "/B0001_01.ZOZ"); }
    std::string dir;
};

} // namespace

TEST_F(Frame, ContentsLineAndVersionHeader) {
    FILE* f = Open_Printout("12", "Stütze", 1, 16.0, 0);
    ASSERT_NE(f, nullptr);
    Close_Printout(f);
    EXPECT_EQ(Printout(), "\n#RESERVESPACE\n16\n"
                          "#CONTENTS\n POS. 12: Stütze\n"
                          "\n#STOREYPOS\n1\n"
                          "\n#SETMARGINS\n1 12 0\n"
                          "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SZT-EC3SA Version 2.1.b4\n#END_OF_TEXT\n"
                          "\n#RESTOREYPOS\n1\n"
                          "\n#SETMARGINS\n1 0 0\n");
}

// The installation that make demo lays out carries the version file of the
// standard edition, so its printouts show the version header.
TEST_F(Frame, ShippedInstallationShowsTheVersionHeader) {
    setenv("EXEC", (std::string(EC3_SOURCE_DIR) + "/data/exec").c_str(), 1);
    FILE* f = Open_Printout("1", "Demo", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    Close_Printout(f);
    EXPECT_NE(Printout().find(" ╬SZT-EC3SA Version 1.00\n"), std::string::npos);
}

TEST_F(Frame, ContentsLineForms) {
    struct Case {
        const char* number;
        const char* title;
        const char* line;
    };
    const Case cases[] = {{"12", "", "#CONTENTS\n POS. 12\n"},
                          {"", "Stütze", "#CONTENTS\n Stütze\n"},
                          {"", "", "#CONTENTS\n\n"},
                          {"1234567", "T", "#CONTENTS\n POS. 123456: T\n"}};
    unsetenv("EXEC"); // no version header
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        FILE* f = Open_Printout(c.number, c.title, 1, 6.0, 0);
        ASSERT_NE(f, nullptr);
        Close_Printout(f);
        EXPECT_EQ(Printout(), std::string("\n#RESERVESPACE\n6\n") + c.line);
    }
}

TEST_F(Frame, PageBreakUnlessTheCallerKeepsThePage) {
    unsetenv("EXEC");
    FILE* f = Open_Printout("1", "A", 0, 6.0, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ZOZ_Last_Heading_Number(), nullptr); // unnumbered headings
    Close_Printout(f);
    EXPECT_EQ(Printout(), "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n"
                          "\n#RESERVESPACE\n6\n#CONTENTS\n POS. 1: A\n");
}

TEST_F(Frame, HeadingsStartAfreshWithBookmarkNodes) {
    unsetenv("EXEC");
    FILE* f = Open_Printout("1", "A", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    ZOZ_Heading_Printf(f, 1, "Eingabe");
    Close_Printout(f);
    EXPECT_NE(Printout().find("\n#BOOKMARK\n16\n«╬@1. Eingabe»\n"), std::string::npos);
    EXPECT_STREQ(ZOZ_Last_Heading_Number(), "1.");
}

TEST_F(Frame, NoPrintoutWithoutAName) {
    Frame_Set_Printout_Name(nullptr, 0);
    EXPECT_EQ(Open_Printout("1", "A", 1, 6.0, 0), nullptr);
    Frame_Set_Printout_Name("/nonexistent-folder/B0001", 1);
    EXPECT_EQ(Open_Printout("1", "A", 1, 6.0, 0), nullptr);
    Close_Printout(nullptr);
}

TEST_F(Frame, SiblingSeriesVersionHeader) {
    setenv("EC3_APPLICATION_NUMBER", "126", 1);
    FILE* f = Open_Printout("1", "", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    Close_Printout(f);
    // "EC2" is shorter than 8 characters: blanks up to the code.
    EXPECT_NE(Printout().find(" ╬SEC2   BB\n"), std::string::npos);
}

namespace {

// The names in the printout's folder.
std::vector<std::string> Names_In(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// The printout goes to a temporary name and replaces the old one only when
// every byte was written: a write that fails (here beyond a file size limit,
// which holds for the superuser too) or a rename that cannot be done (a
// folder in the printout's place) keeps the old entry and leaves no
// temporary file.
TEST_F(Frame, PrintoutNotWrittenKeepsTheOldOne) {
    unsetenv("EXEC");
    const std::string printout = dir + "/B0001_01.ZOZ";
    const std::string old = "#CONTENTS\n POS. 1: alt\n";
    const std::string text(8192, 'x');
    {
        ASSERT_EQ(Write_File(printout, old), true);
        FILE* f = Open_Printout("1", "A", 1, 6.0, 0);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Read_File(printout), old); // nothing replaced while it is written
        component_test::File_Size_Limit limit(4096);
        fputs(text.c_str(), f);
        EXPECT_EQ(Close_Printout(f), 1);
    }
    EXPECT_EQ(Read_File(printout), old);
    EXPECT_EQ(Names_In(dir), std::vector<std::string>{"B0001_01.ZOZ"});

    ASSERT_EQ(std::remove(printout.c_str()), 0);
    ASSERT_EQ(mkdir(printout.c_str(), 0755), 0);
    FILE* f = Open_Printout("1", "A", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Close_Printout(f), 1);
    EXPECT_TRUE(std::filesystem::is_directory(printout));
    EXPECT_EQ(Names_In(dir), std::vector<std::string>{"B0001_01.ZOZ"});
    ASSERT_EQ(rmdir(printout.c_str()), 0);

    // Written in full, it takes the old one's place.
    f = Open_Printout("1", "A", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    fputs(text.c_str(), f);
    EXPECT_EQ(Close_Printout(f), 0);
    EXPECT_NE(Printout().find(text), std::string::npos);
    EXPECT_EQ(Names_In(dir), std::vector<std::string>{"B0001_01.ZOZ"});
}

// The layout check knows a document by its stream. A printout committed
// without the check (as the steel tools' printouts are) leaves its record
// behind; the next printout, which usually gets the same stream address,
// starts without it.
TEST_F(Frame, NextPrintoutStartsWithoutAnEarlierStreamsLayoutRecord) {
    unsetenv("EXEC");
    FILE* f = Frame_Open_Printout_File();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ZOZ_storeYPosition(f, 8), 0);
    EXPECT_EQ(Frame_Close_Printout_File(f), 0);
    FILE* g = Frame_Open_Printout_File();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ZOZ_Layout_Check_Document(g), 0);
    EXPECT_EQ(Frame_Close_Printout_File(g), 0);
    ZOZ_Layout_Forget_Document(f);
}

// A plot file written while the printout is open goes in place with the
// printout, when both are complete: one that cannot be written, cannot be
// made or is left open keeps both old files and makes the printout's close
// fail. Without an open printout a plot file goes in place at once.
TEST_F(Frame, PrintoutAndPlotFileGoInPlaceTogether) {
    unsetenv("EXEC");
    const std::string plot = dir + "/B00010001.SPF";
    FILE*             f = Open_Printout("1", "A", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    FILE* p = Frame_Open_Plot_File(plot.c_str());
    ASSERT_NE(p, nullptr);
    fputs("*EOI\n", p);
    EXPECT_EQ(Frame_Close_Plot_File(p), 0);
    EXPECT_FALSE(File_Exists(plot)); // not before the printout is complete
    EXPECT_EQ(Close_Printout(f), 0);
    EXPECT_EQ(Read_File(plot), "*EOI\n");
    const std::string first = Printout();
    EXPECT_NE(first.find("POS. 1: A"), std::string::npos);
    const std::vector<std::string> names = {"B00010001.SPF", "B0001_01.ZOZ"};
    EXPECT_EQ(Names_In(dir), names);

    struct Case {
        const char* what;
        bool        make; // else the plot file's folder is missing
        bool        fill; // beyond the file size limit
        bool        close;
    };
    const Case kCases[] = {{"not written", true, true, true},
                           {"not made", false, false, false},
                           {"left open", true, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        f = Open_Printout("1", "B", 1, 6.0, 0);
        ASSERT_NE(f, nullptr);
        p = Frame_Open_Plot_File(c.make ? plot.c_str() : (dir + "/fehlt/B00010001.SPF").c_str());
        EXPECT_EQ(p != nullptr, c.make);
        if (p) fputs("neu\n", p);
        if (c.fill) {
            component_test::File_Size_Limit limit(4096);
            fputs(std::string(8192, 'x').c_str(), p);
            EXPECT_EQ(Frame_Close_Plot_File(p), 1);
        } else if (c.close) {
            EXPECT_EQ(Frame_Close_Plot_File(p), 0);
        }
        EXPECT_EQ(Close_Printout(f), 1);
        EXPECT_EQ(Read_File(plot), "*EOI\n");
        EXPECT_EQ(Printout(), first);
        EXPECT_EQ(Names_In(dir), names);
    }

    // The next printout starts clean; a plot file alone goes in place at once.
    f = Open_Printout("1", "D", 1, 6.0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Close_Printout(f), 0);
    EXPECT_NE(Printout().find("POS. 1: D"), std::string::npos);
    p = Frame_Open_Plot_File(plot.c_str());
    ASSERT_NE(p, nullptr);
    fputs("allein\n", p);
    EXPECT_EQ(Frame_Close_Plot_File(p), 0);
    EXPECT_EQ(Read_File(plot), "allein\n");
    EXPECT_EQ(Names_In(dir), names);
}

TEST(Editions, CodesAndFolders) {
    struct Case {
        const char* number;
        const char* code;
        const char* folder_number;
        const char* folder;
    };
    const Case cases[] = {
        {"150", "SA", "01", "ZT-EC301"}, {"175", "SZ", "26", "ZT-EC326"},
        {"181", "TF", "32", "ZT-EC332"}, {"182", "??", "??", "ZT-EC3??"},
        {"149", "??", "??", "ZT-EC3??"}, {"x", "SA", "01", "ZT-EC301"}, // not a number: 150
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        setenv("EC3_APPLICATION_NUMBER", c.number, 1);
        char two[2];
        Edition_Code(two);
        EXPECT_EQ(std::string(two, 2), c.code);
        Edition_Number(two);
        EXPECT_EQ(std::string(two, 2), c.folder_number);
        EXPECT_STREQ(Program_Folder(), c.folder);
    }
    setenv("EC3_APPLICATION_NUMBER", "128", 1);
    char two[2];
    Edition_Code_EC2(two);
    EXPECT_EQ(std::string(two, 2), "DB");
    Edition_Number_EC2(two);
    EXPECT_EQ(std::string(two, 2), "04");
    Edition_Code(two);
    EXPECT_EQ(std::string(two, 2), "??");
    Current_Edition_Code(two);
    EXPECT_EQ(std::string(two, 2), "DB");
    EXPECT_STREQ(Program_Folder(), "ZT-EC204");
    setenv("EC3_APPLICATION_NUMBER", "150", 1);
    Edition_Code_EC2(two);
    EXPECT_EQ(std::string(two, 2), "??");
    unsetenv("EC3_APPLICATION_NUMBER");
}

TEST(FrameWriters, ListItems) {
    ZOZ_Para_State_Reset();
    Zoz_Capture       doc;
    const char* const items[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i) Print_List_Item(doc.file(), i, 4, items[i]);
    Print_List_Item(doc.file(), 6, 4, "");
    Print_List_Item(doc.file(), 6, 4, "100 %"); // a text, never a format
    ZOZ_Para_End(doc.file());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a;  b;  c;  d\n e;  f;  100 %\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
    ZOZ_Para_State_Reset();
}

TEST(FrameWriters, PictureBlock) {
    Zoz_Capture doc;
    Print_Picture_Block(doc.file(), "WLDH_001", 0.9, 2.0);
    Print_Picture_Block(doc.file(), "WLDH_001", 3.0, 0.4);
    Print_Picture_Block(doc.file(), "", 3.0, 2.0);
    EXPECT_EQ(doc.text(), "");
    Print_Picture_Block(doc.file(), "WLDH_001", 3.0, 2.0);
    EXPECT_EQ(doc.text(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.000000\n"
                          "27 0 2.000000 %FONT%\\WLDH_001.ocm\n-1\n");
}

TEST(FrameWriters, NumberCells) {
    const std::string red = "╬{C 1 230 0 0}", end = "╬{C 768}";
    struct Case {
        double      reference, value;
        std::string text;
    };
    const Case cases[] = {
        {-1.0, 0.5, "   0.500"},
        {-1.0, 1.2, " " + red + "  1.200" + end},
        {-1.0, 0.0, "   ---  "},
        {-1.0, -1.0, red + "  Fehler" + end},
        {-2.0, 0.5, "   0.500"},
        {0.5, 0.5, " ╬u  0.500╬r"},
        {1.2, 1.2, " " + red + "╬u  1.200╬r" + end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Zoz_Capture doc;
        Print_Number_Cell(doc.file(), c.reference, c.value);
        EXPECT_EQ(doc.text(), c.text);
    }
    Zoz_Capture doc;
    Print_Number_Cell_2(doc.file(), -1.0, 1.2);
    Print_Number_Cell_2(doc.file(), -1.0, 0.0);
    Print_Marked_Cell_8_2(doc.file(), 3.0005, 9.0, 3.0);
    Print_Marked_Cell_8_3(doc.file(), 3.0005, 9.0, 3.0);
    Print_Cell_8_1(doc.file(), 2.25);
    Print_Cell_4_1(doc.file(), 2.25);
    Print_Cell_9_2(doc.file(), -2.5);
    EXPECT_EQ(doc.text(), "    1.20    ---  ╬u    3.00╬r    3.000      2.2  2.2     -2.50");
    Print_Number_Cell(nullptr, -1.0, 0.5);
}

TEST(FrameFiles, PathFolder) {
    EXPECT_STREQ(Path_Folder(nullptr), "");
    EXPECT_STREQ(Path_Folder("/a/b/c.txt"), "/a/b/");
    EXPECT_STREQ(Path_Folder("/a/./x/../b/c.txt"), "/a/b/");
    EXPECT_STREQ(Path_Folder("/a/b/"), "/a/b/");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::string(Path_Folder("x/y.zoz")), std::string(cwd) + "/x/");
    EXPECT_STREQ(Path_Folder(("/" + std::string(300, 'a') + "/b").c_str()), "");
}
