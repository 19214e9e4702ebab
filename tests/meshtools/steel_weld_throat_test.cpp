// Fillet-weld throat search of the steel-connection library.

#include "meshtools/steel_weld_throat.h"

#include "base/run_mode.h"
#include "host/gfx/charset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kMessage = "Achtung, Probleme bei der Schweißnahtberechnung\n"
                             " erf. Nahtdicke wird zu groß (erf aw > 30 mm)\n";

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct SteelWeldThroat : ::testing::Test {
    void SetUp() override {
        Frame_Set_Refresh_Mode(1);
        testing::internal::CaptureStderr();
    }
    // The message boxes shown so far (refresh mode writes them to stderr).
    int Messages() {
        return Count(testing::internal::GetCapturedStderr(), Cp850_To_Utf8(kMessage.c_str()));
    }
};

TEST_F(SteelWeldThroat, NextTenthAboveTheNeed) {
    // 100 / (2 * 5 * 20.7) = 0.483: aw 0.5 with sigma = 100 / (0.5 * 2 * 5) = 20.
    double aw = 0, sigma = 0;
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 5, 100, 0, 20.7, 0.7), 0);
    EXPECT_DOUBLE_EQ(aw, 0.5);
    EXPECT_DOUBLE_EQ(sigma, 20.0);
    // Above the maximum: 1.
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 5, 100, 0, 20.7, 0.4), 1);
    // Both forces: sqrt(60² + 80²) = 100.
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 5, 60, 80, 20.7, 0.7), 0);
    EXPECT_DOUBLE_EQ(aw, 0.5);
    // No force: the first try.
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 5, 0, 0, 20.7, 0.7), 0);
    EXPECT_DOUBLE_EQ(aw, 0.3);
    EXPECT_EQ(sigma, 0);
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 5, 0, 0, 20.7, 0.2), 1);
    EXPECT_EQ(Messages(), 0);
}

TEST_F(SteelWeldThroat, EndOfTheSearch) {
    // 58 / (2.9 * 2 * 10) = 1 exactly: the 27th try.
    double aw = 0, sigma = 0;
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 10, 58, 0, 1.0, 3.0), 0);
    EXPECT_DOUBLE_EQ(aw, 2.9);
    EXPECT_DOUBLE_EQ(sigma, 1.0);
    EXPECT_EQ(Messages(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 10, 59, 0, 1.0, 3.0), 2);
    EXPECT_DOUBLE_EQ(aw, 3.0);
    EXPECT_DOUBLE_EQ(sigma, 59 / 58.0); // the last try's
    EXPECT_EQ(Messages(), 1);
}

TEST_F(SteelWeldThroat, NoWeldFindsNoThroat) {
    double aw = 9, sigma = 9;
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, 0, 0, 0, 20, 1), 2);
    EXPECT_EQ(aw, 0);
    EXPECT_EQ(sigma, 0);
    aw = sigma = 9;
    EXPECT_EQ(Steel_Tools_Weld_Throat(&aw, &sigma, nullptr, NAN, 1, 0, 20, 1), 2);
    EXPECT_EQ(aw, 0);
    for (int count : {0, -1}) {
        aw = sigma = 9;
        EXPECT_EQ(Steel_Tools_Weld_Throat_From(5, 0.3, 0, 0, 20, 1, count, &aw, &sigma, nullptr),
                  2);
        EXPECT_EQ(aw, 0);
        EXPECT_EQ(sigma, 0);
    }
    EXPECT_EQ(Messages(), 0);
}

TEST_F(SteelWeldThroat, SearchFromAStart) {
    // Three welds of 5 cm: 100 / (aw * 15) <= 20.7 from aw 0.3 on: aw 0.4 (16.67).
    double aw = 0, sigma = 0;
    EXPECT_EQ(Steel_Tools_Weld_Throat_From(5, 0.3, 100, 0, 20.7, 1, 3, &aw, &sigma, nullptr), 0);
    EXPECT_DOUBLE_EQ(aw, 0.4);
    EXPECT_NEAR(sigma, 100 / 6.0, 1e-12);
    EXPECT_EQ(Messages(), 0);
    // Started at 3.0 with too much force: after one try, aw 3.1.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Steel_Tools_Weld_Throat_From(5, 3.0, 1000, 0, 1, 5, 1, &aw, &sigma, nullptr), 2);
    EXPECT_DOUBLE_EQ(aw, 3.1);
    EXPECT_NEAR(sigma, 1000 / 15.0, 1e-9);
    EXPECT_EQ(Messages(), 1);
    // 2.9 itself is still tried, then the search ends.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Steel_Tools_Weld_Throat_From(5, 2.8, 1000, 0, 1, 5, 1, &aw, &sigma, nullptr), 2);
    EXPECT_DOUBLE_EQ(aw, 3.1);
    EXPECT_EQ(Messages(), 1);
}

TEST_F(SteelWeldThroat, TraceLines) {
    FILE* f = tmpfile();
    Steel_Tools_Weld_Trace = 1;
    double aw = 0, sigma = 0;
    Steel_Tools_Weld_Throat(&aw, &sigma, f, 5, 100, 0, 20.7, 0.7);
    Steel_Tools_Weld_Trace = 0;
    Steel_Tools_Weld_Throat(&aw, &sigma, f, 5, 100, 0, 20.7, 0.7);
    rewind(f);
    std::string text;
    for (int c; (c = fgetc(f)) != EOF;) text += static_cast<char>(c);
    fclose(f);
    EXPECT_EQ(text, " F_sig =   100.00  F_tau =     0.00  l =     5.00\n"
                    " fykgs =    20.70  grenz =     0.70\n"
                    " Schweissnaht : aw_1 =  0.5 sigw =20.00\n");
    Messages();
}

TEST_F(SteelWeldThroat, PairDesign) {
    // p = q = 10, shortening 1: l = 9; V = X = 50.
    // Weld 1: sqrt(50² + 50²) / (18 aw) <= 20 -> 0.3; weld 2: sqrt(100² + 50²) / (18 aw) -> 0.4.
    double aw[3], s[3], f[3];
    EXPECT_EQ(Steel_Tools_Weld_Pair_Design(10, 10, 1, 1, 100, 20, 1, &aw[0], &aw[1], &aw[2], &s[0],
                                           &s[1], &s[2], &f[0], &f[1], &f[2], nullptr),
              0);
    EXPECT_DOUBLE_EQ(aw[0], 0.3);
    EXPECT_DOUBLE_EQ(aw[1], 0.4);
    EXPECT_EQ(aw[2], 0);
    EXPECT_NEAR(s[0], std::sqrt(5000.0) / 5.4, 1e-12);
    EXPECT_NEAR(s[1], std::sqrt(12500.0) / 7.2, 1e-12);
    EXPECT_EQ(f[0], 50);
    EXPECT_EQ(f[1], 50);
    EXPECT_EQ(f[2], 50);
    EXPECT_EQ(Messages(), 0);
    // The worst result, all outputs 0: the second weld too short (q 1.1 -> 0.1 cm)
    // fails while the third passes; a thin plate only exceeds the maximum.
    struct Case {
        double q, t;
        int    code, messages;
    };
    const Case kCases[] = {{1.1, 1, 2, 1}, {10, 0.1, 1, 0}};
    for (const auto& c : kCases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Steel_Tools_Weld_Pair_Design(10, c.q, c.t, 1, 100, 20, 0, &aw[0], &aw[1], &aw[2],
                                               &s[0], &s[1], &s[2], &f[0], &f[1], &f[2], nullptr),
                  c.code);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(aw[i] + s[i] + f[i], 0);
        EXPECT_EQ(Messages(), c.messages);
    }
    // Sides shorter than the shortening: 2 at once, no message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Steel_Tools_Weld_Pair_Design(0.5, 10, 1, 1, 100, 20, 0, &aw[0], &aw[1], &aw[2], &s[0],
                                           &s[1], &s[2], &f[0], &f[1], &f[2], nullptr),
              2);
    EXPECT_EQ(aw[0] + aw[1] + aw[2], 0);
    EXPECT_EQ(Messages(), 0);
}

TEST_F(SteelWeldThroat, EnvelopeKeepsTheWorstResult) {
    // Weld 1 (0.1 cm) cannot be sized, weld 2 (100 cm) passes last: 2.
    double aw[3], s[3], f[3];
    EXPECT_EQ(Steel_Tools_Weld_Pair_Envelope(1, 1, 0, 1.1, 101, 1, 1, 20, 20, 10, 1, &aw[0], &aw[1],
                                             &aw[2], &s[0], &s[1], &s[2], &f[0], &f[1], &f[2],
                                             nullptr),
              2);
    EXPECT_DOUBLE_EQ(aw[0], 3.0);
    EXPECT_DOUBLE_EQ(aw[1], 0.3);
    EXPECT_EQ(Messages(), 2);
}

TEST_F(SteelWeldThroat, EnvelopeOfTwoForces) {
    // p 10, q 10, e 0, l 10, shortening 1: V = F / 2, Y = V. Weld 2 carries V on
    // 9 cm: V / (18 aw) <= 10. F = 100: aw 0.3 (9.26); F = 200: aw 0.6 (9.26).
    double aw[3], s[3], f[3];
    EXPECT_EQ(Steel_Tools_Weld_Pair_Envelope(10, 10, 0, 10, 10, 1, 1, 200, 100, 10, 0, &aw[0],
                                             &aw[1], &aw[2], &s[0], &s[1], &s[2], &f[0], &f[1],
                                             &f[2], nullptr),
              0);
    EXPECT_DOUBLE_EQ(aw[1], 0.6);
    EXPECT_NEAR(s[1], 100 / 10.8, 1e-12);
    EXPECT_EQ(f[1], 100);
    EXPECT_EQ(Messages(), 0);
}

} // namespace
