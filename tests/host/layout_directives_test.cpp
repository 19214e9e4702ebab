// The layout calls write the directive lines of docs/zoz-format.md, byte for
// byte, through the printout's stream.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/layout/zoz_layout.h"
#include "printout/zoz_capture.h"

namespace {

struct DirectiveCase {
    const char*               name;
    std::function<int(FILE*)> call;
    const char*               bytes;
};

const DirectiveCase kDirectives[] = {
    {"reserve", [](FILE* f) { return ZOZ_reserveSpaceCM(f, 3.0f); }, "\n#RESERVESPACE\n3\n"},
    {"reserve fraction", [](FILE* f) { return ZOZ_reserveSpaceCM(f, 0.76f); },
     "\n#RESERVESPACE\n0.76\n"},
    {"ypos", [](FILE* f) { return ZOZ_setYPositionCM(f, 1, 0.254f); }, "\n#SETYPOS\n1 0.254\n"},
    {"ypos up", [](FILE* f) { return ZOZ_setYPositionCM(f, 1, -0.6011333f); },
     "\n#SETYPOS\n1 -0.601133\n"},
    {"ypos mode 4", [](FILE* f) { return ZOZ_setYPositionCM(f, 4, 0.0f); }, "\n#SETYPOS\n4 0\n"},
    {"store", [](FILE* f) { return ZOZ_storeYPosition(f, 1); }, "\n#STOREYPOS\n1\n"},
    {"restore", [](FILE* f) { return ZOZ_restoreYPosition(f, 9); }, "\n#RESTOREYPOS\n9\n"},
    {"margins", [](FILE* f) { return ZOZ_setMarginsCM(f, 1, 12.0f, 0.0f); },
     "\n#SETMARGINS\n1 12 0\n"},
    {"margins keep max", [](FILE* f) { return ZOZ_setMarginsCM(f, 0x10001, 9.5f, 0.0f); },
     "\n#SETMARGINS\n65537 9.5 0\n"},
    {"margins char", [](FILE* f) { return ZOZ_setMarginsChar(f, 0x80001, 1.5f, 7, 0, 7); },
     "\n#SETMARGINSCHAR\n524289 1.5 7 0 7\n"},
    {"reset max", [](FILE* f) { return ZOZ_resetMaxMargin(f); }, "\n#RESETMAXMARGIN\n"},
    {"push margins", [](FILE* f) { return ZOZ_pushMargins(f); }, "\n#PUSHMARGINS\n"},
    {"pop margins", [](FILE* f) { return ZOZ_popMargins(f, 0x100000); },
     "\n#POPMARGINS\n1048576\n"},
    {"flags 640", [](FILE* f) { return ZOZ_setFlags(f, 640); }, "\n#SETFLAGS\n 640\n\n"},
    {"flags 896", [](FILE* f) { return ZOZ_setFlags(f, 896); }, "\n#SETFLAGS\n 896\n\n"},
    {"layout", [](FILE* f) { return ZOZ_setLayout(f, 4115); }, "\n#SETLAYOUT\n4115\n"},
    {"bookmark", [](FILE* f) { return ZOZ_setBookmark(f, 16, "╬@1. Eingabe"); },
     "\n#BOOKMARK\n16\n\xAE\xCE@1. Eingabe\xAF\n"},
    {"bookmark close", [](FILE* f) { return ZOZ_setBookmark(f, 17, nullptr); },
     "\n#BOOKMARK\n17\n\xAE\xAF\n"},
    {"bookmark line break", [](FILE* f) { return ZOZ_setBookmark(f, 0, "a\nb"); },
     "\n#BOOKMARK\n0\n\xAE"
     "a b\xAF\n"},
    {"conversion", [](FILE* f) { return ZOZ_setConvertionFlags(f, 1); }, "\n#SETCONVFLAGS\n1\n"},
};

} // namespace

TEST(LayoutDirectives, WriteTheirLinesByteForByte) {
    for (const auto& c : kDirectives) {
        SCOPED_TRACE(c.name);
        Zoz_Capture doc;
        EXPECT_EQ(c.call(doc.file()), 0);
        EXPECT_EQ(doc.text(), c.bytes);
        ZOZ_Layout_Check_Document(doc.file());
    }
}

TEST(LayoutDirectives, NullFileWritesNothing) {
    for (const auto& c : kDirectives) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(nullptr), -1);
    }
}

TEST(LayoutDirectives, FailedWriteReturnsMinusOne) {
    FILE* f = fopen("/dev/null", "r"); // writing to a read-only stream fails
    ASSERT_NE(f, nullptr);
    ZOZ_Layout_Forget_Document(f); // a new document, whatever stream had the address before
    EXPECT_EQ(ZOZ_setFlags(f, 640), -1);
    EXPECT_EQ(ZOZ_storeYPosition(f, 2), -1);
    EXPECT_EQ(ZOZ_Layout_Check_Document(f), 0); // a store that was not written does not count
    fclose(f);
}

TEST(LayoutDirectives, SlotOutsideTheTenIsRefused) {
    Zoz_Capture doc;
    EXPECT_EQ(ZOZ_storeYPosition(doc.file(), 10), -1);
    EXPECT_EQ(ZOZ_restoreYPosition(doc.file(), -1), -1);
    EXPECT_EQ(doc.text(), "");
}

TEST(LayoutDirectives, EveryStoreNeedsItsRestore) {
    {
        Zoz_Capture doc;
        ZOZ_storeYPosition(doc.file(), 1);
        ZOZ_restoreYPosition(doc.file(), 1);
        ZOZ_restoreYPosition(doc.file(), 1); // restore, then pop: both after the store
        EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 0);
    }
    {
        Zoz_Capture doc;
        ZOZ_storeYPosition(doc.file(), 3);
        EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 1 << 3);
    }
    {
        Zoz_Capture doc;
        ZOZ_restoreYPosition(doc.file(), 4);
        EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 1 << 4);
    }
    {
        Zoz_Capture doc;
        ZOZ_storeYPosition(doc.file(), 0);
        ZOZ_storeYPosition(doc.file(), 0); // the first store lost its pair
        ZOZ_restoreYPosition(doc.file(), 0);
        EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 1);
    }
}

TEST(LayoutDirectives, CheckForgetsTheDocument) {
    Zoz_Capture doc;
    ZOZ_storeYPosition(doc.file(), 5);
    EXPECT_NE(ZOZ_Layout_Check_Document(doc.file()), 0);
    EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 0);
}
