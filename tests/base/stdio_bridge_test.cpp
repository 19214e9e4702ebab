// Stdio bridge: after registration the host's table in use is the program's,
// and the slots, read by position as the host reads them, are the stream
// functions in their fixed order.

#include "base/stdio_bridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The slot at a position, the way the host and the paragraph writer read it.
template <class F> F Slot(const KWS_Stdio_Table* table, int position) {
    F f;
    memcpy(&f, reinterpret_cast<const char*>(table) + position * sizeof(void*), sizeof f);
    return f;
}

using Fprintf_Fn = int (*)(FILE*, const char*, ...);
using Fscanf_Fn = int (*)(FILE*, const char*, ...);
using Sscanf_Fn = int (*)(const char*, const char*, ...);
using Sprintf_Fn = int (*)(char*, const char*, ...);

class StdioBridge : public ::testing::Test {
protected:
    void SetUp() override {
        KWSSetStdioFctPtr(nullptr);
        Set_MouseWheel_Activity(0);
    }
    void TearDown() override { KWSSetStdioFctPtr(nullptr); }
};

TEST_F(StdioBridge, InitRegistersTheTableAndSwitchesTheWheelOn) {
    EXPECT_NE(KWS_STDIO_FCT, &Program_Stdio_Table());
    Init_KWS_Bridge();
    EXPECT_EQ(KWS_STDIO_FCT, &Program_Stdio_Table());
    EXPECT_EQ(KWS_STDIO_FCT->count, 18);
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
}

TEST_F(StdioBridge, SlotSevenWritesIntoTheFile) {
    Register_KWS_Stdio_Table();
    const Fprintf_Fn print = Slot<Fprintf_Fn>(KWS_STDIO_FCT, 7);
    FILE*            f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(print(f, "%s %d%%\n", "eta =", 87), 10);
    rewind(f);
    char line[32] = {};
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "eta = 87%\n");
    fclose(f);

    // A stream that cannot be written gives a negative result.
    const std::string path = ::testing::TempDir() + "stdio_bridge_ro.txt";
    FILE*             w = fopen(path.c_str(), "w");
    ASSERT_NE(w, nullptr);
    fclose(w);
    FILE* r = fopen(path.c_str(), "r");
    ASSERT_NE(r, nullptr);
    EXPECT_LT(print(r, "%d", 1), 0);
    fclose(r);
    remove(path.c_str());
}

template <class F> uintptr_t Address_Of(F* f) {
    return reinterpret_cast<uintptr_t>(f);
}

TEST_F(StdioBridge, SlotsAreInTheirFixedOrder) {
    Register_KWS_Stdio_Table();
    const KWS_Stdio_Table* t = KWS_STDIO_FCT;
    struct Expected {
        int       position;
        uintptr_t address;
    };
    const Expected plain[] = {
        {1, Address_Of(fopen)},  {2, Address_Of(fclose)},   {3, Address_Of(fread)},
        {4, Address_Of(fwrite)}, {5, Address_Of(ferror)},   {8, Address_Of(fseek)},
        {9, Address_Of(ftell)},  {10, Address_Of(fsetpos)}, {11, Address_Of(fgetpos)},
        {12, Address_Of(fgets)}, {13, Address_Of(fgetc)},   {14, Address_Of(fputs)},
        {15, Address_Of(fputc)}, {16, Address_Of(ungetc)},
    };
    for (const auto& e : plain) {
        SCOPED_TRACE(e.position);
        EXPECT_EQ(Slot<uintptr_t>(t, e.position), e.address);
    }

    // The formatted slots forward to the runtime: each one by what it does.
    char text[32] = {};
    EXPECT_EQ(Slot<Sprintf_Fn>(t, 18)(text, "%d %s", 41, "mm"), 5);
    EXPECT_STREQ(text, "41 mm");
    int value = 0;
    EXPECT_EQ(Slot<Sscanf_Fn>(t, 17)(text, "%d", &value), 1);
    EXPECT_EQ(value, 41);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    fputs("  -12 Naht", f);
    rewind(f);
    char word[8] = {};
    EXPECT_EQ(Slot<Fscanf_Fn>(t, 6)(f, "%d %7s", &value, word), 2);
    EXPECT_EQ(value, -12);
    EXPECT_STREQ(word, "Naht");
    fclose(f);
}

} // namespace
