// The error table writers and the quoted values.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/run_mode.h"
#include "printout/printout_file.h"
#include "views/error_list.h"

namespace {

std::string Contents(FILE* f) {
    rewind(f);
    std::string s;
    for (int c = fgetc(f); c != EOF; c = fgetc(f)) s += static_cast<char>(c);
    return s;
}

TEST(ErrorList, CheckFailedTextWrapsTheSource) {
    FILE* src = tmpfile();
    FILE* dst = tmpfile();
    Add_Error_Line(src, 0, "Blech zu dünn");
    EXPECT_EQ(Add_Error_Line(nullptr, 7, "x"), 7);
    EXPECT_EQ(Copy_Check_Failed_Text(dst, src), 0);
    EXPECT_EQ(Contents(dst), " \xCE"
                             "bDer Nachweis kann nicht geführt werden ==>\xCE"
                             "r\n#END_OF_TEXT\n Blech zu dünn\n#END_OF_TEXT\n");
    EXPECT_EQ(Copy_Check_Failed_Text(nullptr, src), 1);
    EXPECT_EQ(Copy_Text_Block(dst, nullptr), 1);
    fclose(src);
    fclose(dst);
}

TEST(ErrorList, QuotedValuesRoundTrip) {
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Quoted_Value(f, "S 235"), 0);
    EXPECT_EQ(Write_Quoted_Value(f, nullptr), 1);
    rewind(f);
    char buf[101];
    EXPECT_EQ(Read_Quoted_Value(f, buf), 0);
    EXPECT_STREQ(buf, "S 235");
    EXPECT_EQ(Read_Quoted_Value(f, buf), 1); // end of file
    fclose(f);
}

TEST(ErrorList, MessagesReturnTheirCodes) {
    Frame_Set_Refresh_Mode(1);
    EXPECT_EQ(Message_Read_Error(), 101);
    EXPECT_EQ(Message_Write_Error(), 102);
    EXPECT_EQ(Message_Data_Error(), 103);
    Frame_Set_Refresh_Mode(0);
}

} // namespace

#include "../host/ui/scripted_screen.h"
#include "host/ui/table_view.h"

namespace {

class ErrorListSheet : public ScriptedScreen {};

TEST_F(ErrorListSheet, ShowErrorListEndsTheTableAndShowsItUntilClosed) {
    Open("key Enter\n");
    FILE* f = tmpfile();
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    Add_Error_Line(f, 0, "Blech zu dünn");
    Show_Error_List(f);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_EQ(Contents(f), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blech zu dünn\n#END_OF_TEXT\n");
    ZOZ_Table_Colours c{};
    getZOZTableColours(&c);
    EXPECT_EQ(c.background[0], Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(c.background[1], c.background[0]);
    EXPECT_EQ(c.button, BUTTON_CI);
    Show_Error_List(nullptr);
    fclose(f);
}

} // namespace

#include "host/layout/zoz_layout.h"
#include "support/scratch.h"

namespace {

std::string Read_All(const std::string& path) {
    FILE*       f = fopen(path.c_str(), "rb");
    std::string s;
    if (f == nullptr) return s;
    for (int c = fgetc(f); c != EOF; c = fgetc(f)) s += static_cast<char>(c);
    fclose(f);
    return s;
}

TEST(ErrorList, ContentsEntryStartsThePrintout) {
    Scratch_Dir dir;
    // The layout directives as the layout library writes them.
    FILE* d = tmpfile();
    ZOZ_setFlags(d, 896);
    ZOZ_setLayout(d, 4115);
    const std::string directives = Contents(d);
    fclose(d);
    Frame_Set_Printout_Name((dir / "POS1").c_str(), 3);
    const std::string path = dir / "POS1_03.ZOZ";
    for (int no_break : {0, 1}) {
        SCOPED_TRACE(no_break);
        FILE* f = Print_Contents_Entry("12a", "Stütze Achse B", no_break);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Frame_Close_Printout_File(f), 0);
        EXPECT_EQ(Read_All(path), std::string(no_break ? "" : "#NEWPAGE\n") + directives +
                                      "#CONTENTS\n POS. 12a: Stütze Achse B\n");
    }
    Frame_Set_Printout_Name("", 0);
}

} // namespace

#include "../host/gfx/bmp_writer.h"

namespace {

TEST_F(ErrorListSheet, PagePictureFillsThePageAreaAndDrawsTheBitmap) {
    Open("");
    const std::string folder = dir_ / "private";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Write_Test_Bmp(folder + "/SEITE.BMP", 4, 4, std::vector<uint32_t>(16, 0xFF0000)));
    Env_Override privat("EC3_PRIVAT_DATAPATH", folder.c_str());
    Show_Page_Picture("SEITE", 0, 0);
    uint32_t fill = 0;
    int      r = 0, g = 0, b = 0;
    pxQCR(Nearest_RGB_Color(235, 245, 225), &r, &g, &b);
    fill = static_cast<uint32_t>(r << 16 | g << 8 | b);
    EXPECT_EQ(Screen_Pixel(5, 40), 0xFF0000u); // the picture at (5, 40)
    EXPECT_EQ(Screen_Pixel(8, 43), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(20, 60), fill);     // the page area around it
    EXPECT_EQ(Screen_Pixel(3, 60), 0xFFFFFFu); // outside: as it was
}

} // namespace
