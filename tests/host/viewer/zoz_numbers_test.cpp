// The number words of the printout reader: reals in the C number format,
// and the non-finite words a graphic command line is left out for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/viewer/grafic_commands.h"
#include "host/viewer/zoz_numbers.h"

namespace {

struct No_More_Lines : Zoz_Line_Source {
    bool Peek(std::string&) override { return false; }
    void Take() override {}
    int  Next_Line_Number() const override { return 2; }
};

} // namespace

TEST(ZozNumbers, RealWords) {
    struct Case {
        const char* word;
        bool        ok;
        double      value;
    };
    const Case cases[] = {
        {"1", true, 1},    {"-0.25", true, -0.25}, {"1.000000", true, 1}, {"45.", true, 45},
        {".5", true, 0.5}, {"-.5", true, -0.5},    {"1e3", true, 1000},   {"-0", true, 0},
        {"+1", false, 0},  {"", false, 0},         {"-", false, 0},       {".", true, 0}, // as "0."
        {"1x", false, 0},  {"1-", false, 0},       {"1e999", false, 0},   {"nan", false, 0},
        {"inf", false, 0}, {"0x10", false, 0},     {"1,5", false, 0},     {"--1", false, 0},
    };
    for (const Case& c : cases) {
        double v = -7;
        EXPECT_EQ(Zoz_Real(c.word, v), c.ok) << c.word;
        EXPECT_EQ(v, c.ok ? c.value : -7) << c.word;
    }
    std::vector<double> values;
    EXPECT_TRUE(Zoz_Reals("  1 \t-.5  2e1 ", values));
    EXPECT_EQ(values, (std::vector<double>{1, -0.5, 20}));
    EXPECT_TRUE(Zoz_Reals("   ", values));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(Zoz_Reals("1 x 2", values));
}

// A command line with a NaN or an infinity, in any case and sign, is left
// out with a warning; a word that only begins like one is an error.
TEST(ZozNumbers, NonFiniteWordsLeaveTheCommandOut) {
    struct Case {
        const char*     line;
        Zoz_Grafic_Read result;
    };
    const Case cases[] = {
        {" 1 NaN 2 3 4", Zoz_Grafic_Read::Skipped},
        {" 1 -INF 2 3 4", Zoz_Grafic_Read::Skipped},
        {" 1 1 Infinity 3 4", Zoz_Grafic_Read::Skipped},
        {" 1 1 2 -nan(0x8) 4", Zoz_Grafic_Read::Skipped},
        {" 1 1 2 3 4", Zoz_Grafic_Read::Command},
        {" 1 1 2 3 nanx", Zoz_Grafic_Read::Error},
        {" 1 1 2 3 infinit", Zoz_Grafic_Read::Error},
        {" 1 1 2 3 na", Zoz_Grafic_Read::Error},
    };
    for (const Case& c : cases) {
        No_More_Lines      more;
        Zoz_Grafic_Command command;
        Zoz_Message        message;
        EXPECT_EQ(Zoz_Read_Grafic_Command(c.line, 1, more, command, message), c.result) << c.line;
    }
}
