// Showing and printing a printout: the PDF beside it, the viewer program and
// lp started with argument vectors (stand-ins from tests/fixtures/viewer).

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "host/viewer/quick_zoz.h"
#include "support/scratch.h"

namespace {

const std::string kFixtures = std::string(EC3_FIXTURES_DIR) + "/viewer";

const char kPrintout[] = "\n#CONTENTS\n POS. 3: Träger\n"
                         "\n#SHOWPARA\n0x0\n4\n-1\n \xCC \xF3 f╬\\y╬r\n#END_OF_TEXT\n0x0\n-1\n";

std::vector<std::string> g_messages;
void                     Collect(const char* text) {
                        g_messages.push_back(text);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t                   start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Waits for a file that a program started without waiting writes.
bool Wait_For(const std::string& name) {
    for (int i = 0; i < 1000 && !File_Exists(name); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return File_Exists(name);
}

class QuickZoz : public ::testing::Test {
protected:
    void SetUp() override {
        g_messages.clear();
        Viewer_Set_Message_Sink(Collect);
        ASSERT_TRUE(Write_File(printout, kPrintout));
    }
    void TearDown() override { Viewer_Set_Message_Sink(nullptr); }

    Scratch_Dir       dir;
    const std::string printout = dir / "B0003_01.ZOZ";
    const std::string pdf = dir / "B0003_01.pdf";
    const std::string record = dir / "record.txt";
    Env_Override      display{"DISPLAY", nullptr};
    Env_Override      wayland{"WAYLAND_DISPLAY", nullptr};
    Env_Override      viewer{"EC3_PDF_VIEWER", nullptr};
    Env_Override      printer{"EC3_PRINTER", nullptr};
    Env_Override      recorder{"EC3_TEST_RECORD", record.c_str()};
};

} // namespace

TEST(QuickZozName, PdfBesideThePrintout) {
    EXPECT_EQ(Quick_ZOZ_Pdf_Name("/pos/B0001_01.ZOZ"), "/pos/B0001_01.pdf");
    EXPECT_EQ(Quick_ZOZ_Pdf_Name("B0001_01.ZOZ"), "B0001_01.pdf");
    EXPECT_EQ(Quick_ZOZ_Pdf_Name("/pos/B0001.TMP"), "/pos/B0001.pdf");
    EXPECT_EQ(Quick_ZOZ_Pdf_Name("/pos.d/B0001"), "/pos.d/B0001.pdf");
    EXPECT_EQ(Quick_ZOZ_Pdf_Name("/pos/.ZOZ"), "/pos/.ZOZ.pdf");
    EXPECT_EQ(Quick_ZOZ_Pdf_Name(""), "");
    EXPECT_EQ(Quick_ZOZ_Pdf_Name(nullptr), "");
}

TEST_F(QuickZoz, WithoutADisplayThePdfsPathIsPrinted) {
    testing::internal::CaptureStdout();
    const int         result = Quick_ZOZ_View("B0003", printout.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_NE(out.find(pdf), std::string::npos);
    EXPECT_EQ(Read_File(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(QuickZoz, TheViewerProgramGetsThePdf) {
    Env_Override d("DISPLAY", ":99");
    Env_Override v("EC3_PDF_VIEWER", (kFixtures + "/bin/pdf-viewer").c_str());
    EXPECT_EQ(Quick_ZOZ_View("B0003", printout.c_str()), 0);
    ASSERT_TRUE(Wait_For(record));
    EXPECT_EQ(Lines(Read_File(record)), (std::vector<std::string>{pdf}));
    EXPECT_TRUE(File_Exists(pdf));
}

TEST_F(QuickZoz, ViewerNamedAlongThePath) {
    Env_Override w("WAYLAND_DISPLAY", "wayland-0");
    Env_Override path("PATH", (kFixtures + "/bin:/usr/bin:/bin").c_str());
    Env_Override v("EC3_PDF_VIEWER", "pdf-viewer");
    EXPECT_EQ(Quick_ZOZ_View("B0003", printout.c_str()), 0);
    ASSERT_TRUE(Wait_For(record));
}

TEST_F(QuickZoz, MissingViewerIsAFailureWithAMessage) {
    Env_Override d("DISPLAY", ":99");
    Env_Override v("EC3_PDF_VIEWER", (dir / "no-such-viewer").c_str());
    EXPECT_EQ(Quick_ZOZ_View("B0003", printout.c_str()), kQuick_ZOZ_Failure);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("no-such-viewer"), std::string::npos);
    EXPECT_EQ(g_messages[0].rfind("Vorschau: Das PDF-Anzeigeprogramm", 0), 0u) << g_messages[0];
    EXPECT_NE(g_messages[0].find(pdf), std::string::npos); // the PDF is there all the same
    EXPECT_TRUE(File_Exists(pdf));
}

TEST_F(QuickZoz, UnreadablePrintoutIsAFailureAndWritesNoPdf) {
    ASSERT_TRUE(Write_File(printout, "\n#SHOWPARA\n0x0\n4\n-1\n offen\n"));
    EXPECT_EQ(Quick_ZOZ_View("B0003", printout.c_str()), kQuick_ZOZ_Failure);
    EXPECT_EQ(Quick_ZOZ_Print("B0003", printout.c_str()), kQuick_ZOZ_Failure);
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_NE(g_messages[0].find(printout + ":2:"), std::string::npos) << g_messages[0];
    EXPECT_FALSE(File_Exists(pdf));
    EXPECT_EQ(Quick_ZOZ_View("B0003", (dir / "missing.ZOZ").c_str()), kQuick_ZOZ_Failure);
    EXPECT_EQ(Quick_ZOZ_View("B0003", nullptr), kQuick_ZOZ_Failure);
}

TEST_F(QuickZoz, PrintHandsThePdfToLp) {
    Env_Override path("PATH", (kFixtures + "/bin").c_str());
    EXPECT_EQ(Quick_ZOZ_Print("B0003", printout.c_str()), 0);
    EXPECT_EQ(Lines(Read_File(record)), (std::vector<std::string>{"-t", "B0003", pdf}));
    Env_Override p("EC3_PRINTER", "Plotter 2");
    EXPECT_EQ(Quick_ZOZ_Print("B0003", printout.c_str()), 0);
    EXPECT_EQ(Lines(Read_File(record)),
              (std::vector<std::string>{"-t", "B0003", "-d", "Plotter 2", pdf}));
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(QuickZoz, PrintWithoutLpIsAFailureWithAMessage) {
    Env_Override path("PATH", dir.path().c_str()); // no lp there
    EXPECT_EQ(Quick_ZOZ_Print("B0003", printout.c_str()), kQuick_ZOZ_Failure);
    ASSERT_EQ(g_messages.size(), 1u);
    // In German, as the whole interface (UTF-8 for the message box).
    EXPECT_EQ(g_messages[0],
              std::string(reinterpret_cast<const char*>(
                  u8"Drucken: Das Druckprogramm lp wurde nicht gefunden (der "
                  u8"CUPS-Client ist nicht installiert); die Druckliste steht in ")) +
                  pdf);
    EXPECT_TRUE(File_Exists(pdf));
}

TEST_F(QuickZoz, LpThatRefusesIsAFailure) {
    Env_Override path("PATH", (kFixtures + "/bin-lp-fails").c_str());
    EXPECT_EQ(Quick_ZOZ_Print("B0003", printout.c_str()), kQuick_ZOZ_Failure);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find(reinterpret_cast<const char*>(u8"(Rückgabewert 1)")),
              std::string::npos)
        << g_messages[0];
}

TEST_F(QuickZoz, WarningsOfOneRenderingComeAsOneMessage) {
    // Two drawing commands with numbers that are not finite: each is left
    // out with a warning naming its line.
    ASSERT_TRUE(Write_File(printout, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1  nan 0 1 1\n"
                                     " 1  0 inf 1 1\n 4 1\n -1\n"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_ZOZ_View("B0003", printout.c_str()), 0);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(g_messages.size(), 1u);
    const std::vector<std::string> lines = Lines(g_messages[0]);
    ASSERT_EQ(lines.size(), 2u) << g_messages[0];
    EXPECT_EQ(lines[0].rfind(printout + ":6: Hinweis: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(printout + ":7: Hinweis: ", 0), 0u) << lines[1];
}
