// The clipboard without a desktop: the program's own copy, CP850 bytes as
// they were put.

#include "host/ui/clipboard.h"

#include <gtest/gtest.h>

#include <string>

TEST(Clipboard, KeepsTheBytesAndCutsToTheBuffer) {
    ASSERT_EQ(KWSSetClipboardText("Größe\r\nx"), 1);
    char buffer[100];
    EXPECT_EQ(KWSGetClipboardText(buffer, sizeof buffer), 8);
    EXPECT_STREQ(buffer, "Größe\r\nx");
    char small[4];
    EXPECT_EQ(KWSGetClipboardText(small, sizeof small), 3);
    EXPECT_STREQ(small, "Grö");
    EXPECT_EQ(KWSGetClipboardText(nullptr, 10), 0);
    EXPECT_EQ(KWSGetClipboardText(buffer, 0), 0);
    ASSERT_EQ(KWSSetClipboardText(nullptr), 1);
    EXPECT_EQ(KWSGetClipboardText(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}
