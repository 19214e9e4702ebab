// The numbers of a verdict: the unrounded ratio decides, and the text has the
// digits that keep the printed relation true.

#include "printout/ratio_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The ratios about 1 with their texts at three decimals (the Eurocode
// checks) and at two (the DIN 18800 chapter), worked out by hand: 0.9995 is
// the double 0.99950000000000006, which "%.3f" rounds to 1.000; 1.0005 is
// 1.00049999999999994, which it rounds to 1.000 too.
struct Ratio_Case {
    double      u;
    const char* three;
    const char* two;
    const char* sign;
    bool        exceeded;
};
const Ratio_Case kRatios[] = {
    {0.9995, "0.9995", "0.9995", "<", false},      {0.99999, "0.99999", "0.99999", "<", false},
    {1.0, "1.000", "1.00", "\xF3", false},         {1.0001, "1.0001", "1.0001", ">", true},
    {1.0005, "1.0005", "1.0005", ">", true},       {1.0009, "1.001", "1.001", ">", true},
    {1.001, "1.001", "1.001", ">", true},          {0.5, "0.500", "0.50", "<", false},
    {1.0 + 5e-10, "1.000", "1.00", "\xF3", false},
};

TEST(RatioText, TheTextLiesOnTheSideOfOneOfTheRatio) {
    for (const Ratio_Case& c : kRatios) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(Ratio_Text(c.u, 3), c.three);
        EXPECT_EQ(Ratio_Text(c.u, 2), c.two);
        EXPECT_STREQ(Ratio_Sign(c.u), c.sign);
        EXPECT_EQ(Ratio_Exceeded(c.u), c.exceeded);
    }
    // No number is never below 1.
    EXPECT_TRUE(Ratio_Exceeded(NAN));
    EXPECT_STREQ(Ratio_Sign(NAN), ">");
}

// Two values of a relation: the digits that let the printed values compare
// as the values do.
TEST(RatioText, RelationValuesCompareAsTheValuesDo) {
    struct Pair_Case {
        double      a, b;
        const char *ta, *tb, *sign;
    };
    const Pair_Case kPairs[] = {
        {360.004, 360.0, "360.004", "360.000", ">"},
        {359.996, 360.0, "359.996", "360.000", "<"},
        {254.6, 360.0, "254.60", "360.00", "<"},
        {360.0, 360.0, "360.00", "360.00", "\xF3"},
    };
    for (const Pair_Case& c : kPairs) {
        SCOPED_TRACE(c.ta);
        const Relation_Texts r = Relation_Of(c.a, c.b, 2);
        EXPECT_EQ(r.a, c.ta);
        EXPECT_EQ(r.b, c.tb);
        EXPECT_STREQ(r.sign, c.sign);
    }
}
