// The program's texts are CP850 bytes; the sources are UTF-8. These checks
// fail when the build loses the charset conversion.

#include <gtest/gtest.h>

#include <cstring>

TEST(Charset, LiteralsAreCodePage850) {
    const char* text = "Speicherkapazität";
    ASSERT_EQ(strlen(text), 17u);
    EXPECT_EQ(static_cast<unsigned char>(text[15]), 0x84);
    EXPECT_EQ(static_cast<unsigned char>("«"[0]), 0xAE);
    EXPECT_EQ(static_cast<unsigned char>("»"[0]), 0xAF);
    EXPECT_EQ(static_cast<unsigned char>("╬"[0]), 0xCE);
    EXPECT_EQ(strlen("╬"), 1u);
}
