// The error table writers and the quoted values.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shell/error_list.h"
#include "shell/frame_seams.h"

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
