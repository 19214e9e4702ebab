// The zozview command line.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/viewer/zozview_cli.h"
#include "support/scratch.h"

namespace {

const std::string kFixtures = std::string(EC3_FIXTURES_DIR) + "/viewer";

struct Run_Result {
    int         status;
    std::string out, err;
};

Run_Result Zozview(std::vector<std::string> args) {
    args.insert(args.begin(), "zozview");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    FILE*      out = tmpfile();
    FILE*      err = tmpfile();
    Run_Result r;
    r.status = Zozview_Main(static_cast<int>(args.size()), argv.data(), out, err);
    r.out = Stream_Bytes(out);
    r.err = Stream_Bytes(err);
    fclose(out);
    fclose(err);
    return r;
}

const char kDocument[] = "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";

} // namespace

TEST(Zozview, WritesThePdfAndThePngPages) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "P_01.ZOZ", kDocument));
    const Run_Result r =
        Zozview({dir / "P_01.ZOZ", "-o", dir / "out.pdf", "--png", dir / "png", "--dpi", "72"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Read_File(dir / "out.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(Read_File(dir / "png/P_01-001.png").substr(1, 3), "PNG");
}

TEST(Zozview, WithoutOutputsThePdfGoesBesideTheDocument) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "P_01.ZOZ", kDocument));
    EXPECT_EQ(Zozview({dir / "P_01.ZOZ"}).status, 0);
    EXPECT_TRUE(File_Exists(dir / "P_01.pdf"));
}

TEST(Zozview, UnreadableDocumentNamesTheLineAndWritesNothing) {
    Scratch_Dir       dir;
    const std::string zoz = kFixtures + "/unterminated_grafic.ZOZ";
    const Run_Result  r = Zozview({zoz, "-o", dir / "out.pdf", "--png", dir / "png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("zozview: " + zoz + ":2: "), std::string::npos) << r.err;
    EXPECT_FALSE(File_Exists(dir / "out.pdf"));
    EXPECT_FALSE(File_Exists(dir / "png"));
    EXPECT_EQ(Zozview({dir / "none.ZOZ", "-o", dir / "out.pdf"}).status, 1);
}

TEST(Zozview, WarningsAreReported) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "W.ZOZ", "\n#SETYPOS\n7 1\n"));
    const Run_Result r = Zozview({dir / "W.ZOZ", "-o", dir / "w.pdf"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find(":2: warning: #SETYPOS mode 7"), std::string::npos) << r.err;
}

TEST(Zozview, UsageErrors) {
    EXPECT_EQ(Zozview({}).status, 2);
    EXPECT_EQ(Zozview({"a.ZOZ", "b.ZOZ"}).status, 2);
    EXPECT_EQ(Zozview({"a.ZOZ", "--frobnicate"}).status, 2);
    EXPECT_EQ(Zozview({"a.ZOZ", "--dpi", "5"}).status, 2);
    EXPECT_EQ(Zozview({"a.ZOZ", "-o"}).status, 2); // -o without its file
    const Run_Result help = Zozview({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: zozview"), std::string::npos);
}
