// The section steps of the DIN connection sketch: the outline of every
// variant with its weld ranges and lines, as the weld-group computation
// reads them, and the commands of the graphic block. Expected points are
// the section's corners written out from its dimensions; the rolled
// variants take p, q and k of a small profile table written by the record
// codec (T and half-I rows are not in the installation's table).
#include "sketch/din_profile_table.h"
#include "sketch/din_sketch_data.h"
#include "sketch/din_table_fixture.h"

#include "base/run_mode.h"
#include "printout/zoz_capture.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The dimensions and table values a case's expected points are written in.
struct V {
    // Millimetres. A table row fills these five by position, in the order h, b, t_f, t_w, r, so a
    // new member put before or between them would shift the numbers of every variant.
    double h, b, tf, tw, r;
    // The three results of the profile look-up, in the order it returns them. They stay 0 for a
    // section given by its dimensions. For UPN300 the row holds 1.6, 0.8 and 4.0, which gives p =
    // 10 min(1.6, 0.8) = 8 and q = 10 max(4.0, 0.8 + 1.6) = 40.
    double p = 0, q = 0, k = 0;
};
using Fn = double (*)(const V&);

// One expected corner. The index counts from 0 in the exported outline, and the position is
// written in section coordinates: millimetres, x to the right, y from the face at 0 towards h. The
// test does the mirroring and scaling, not the table.
struct Point_Check {
    int index;
    // Functions rather than numbers, because p, q and k are known only after the look-up has run
    // inside the test. A lambda used here must not capture, or it no longer converts to a plain
    // function pointer.
    Fn  x, y;
};
struct Range_Check {
    int weld, first_begin, first_end, second_begin, second_end;
};
struct Line_Check {
    // Counts from 1 as the weld labels do. The range arrays are read at this number, the line
    // arrays at this number less one.
    int weld;
    Fn  x1, y1, x2, y2;
};

struct Variant {
    const char* what;
    int         shape;
    // A name that is not empty has two effects: the test reads p, q and k for it, and the sketch
    // is told to take the section from the table. It therefore needs a row in the table that SetUp
    // writes.
    const char* name; // "" for a section by dimensions
    // The dimensions are given here for rolled sections too and do not follow from the name. Two
    // variants use UPN300 with h 301 and h 320, so one table row reaches both flange slopes.
    V           dims; // h, b, t_f, t_w, r (p, q, k from the table)
    // The first is both the return value of the draw call and the stored point count, the second
    // the number of weld lines. Fillets and sloped flanges add points: 12 for the plain I, 20 for
    // the rolled one, 42 for the narrow-flange one.
    int         count, weld_count;
    // Each variant has to fill all three. The test loops over the whole array, and an entry left
    // out would hold null functions that it then calls.
    Point_Check points[3];
    Range_Check range;
    Line_Check  line;
};

// clang-format off
const Variant kVariants[] = {
    {"plain I", 1, "", {300, 150, 10.7, 7.1, 15}, 12, 8,
     {{0, [](const V& v) { return -v.b / 2; }, [](const V&) { return 0.0; }},
      {3, [](const V& v) { return -v.tw / 2; }, [](const V& v) { return v.h - v.tf; }},
      {10, [](const V& v) { return v.b / 2; }, [](const V& v) { return v.tf; }}},
     {4, 2, 3, 0, 0},
     {1, [](const V& v) { return v.b / 2; }, [](const V&) { return 0.0; },
      [](const V& v) { return -v.b / 2; }, [](const V&) { return 0.0; }}},
    {"narrow-flange I", 1, "IPN300", {300, 125, 16.2, 10.8, 10.8}, 42, 8,
     {{4, [](const V& v) { return -v.b / 2 + v.p; }, [](const V& v) { return v.tf - 0.03 * v.b + 0.12 * v.p; }},
      {23, [](const V& v) { return v.b / 2 - 0.13397 * v.p; }, [](const V& v) { return v.h - v.tf + 0.03 * v.b + 0.38 * v.p; }},
      {32, [](const V& v) { return v.tw / 2; }, [](const V& v) { return v.q; }}},
     {2, 0, 0, 4, 6},
     {7, [](const V& v) { return v.b / 2 - v.p; }, [](const V& v) { return v.h - v.tf + 0.03 * v.b - 0.12 * v.p; },
      [](const V& v) { return v.tw / 2 + v.r; }, [](const V& v) { return v.h - v.q + v.r; }}},
    {"rolled I", 1, "IPE300", {300, 150, 10.7, 7.1, 15}, 20, 8,
     {{3, [](const V& v) { return -v.tw / 2 - 0.293 * v.r; }, [](const V& v) { return v.tf + 0.293 * v.r; }},
      {12, [](const V& v) { return v.tw / 2 + v.r; }, [](const V& v) { return v.h - v.tf; }},
      {19, [](const V& v) { return v.b / 2; }, [](const V&) { return 0.0; }}},
     {5, 14, 15, 0, 0},
     {4, [](const V& v) { return -v.tw / 2; }, [](const V& v) { return v.tf + v.r; },
      [](const V& v) { return -v.tw / 2; }, [](const V& v) { return v.h - v.tf - v.r; }}},
    {"rectangle", 2, "", {200, 100, 8, 8, 0}, 4, 4,
     {{0, [](const V& v) { return -v.b / 2; }, [](const V&) { return 0.0; }},
      {2, [](const V& v) { return v.b / 2; }, [](const V& v) { return v.h; }},
      {3, [](const V& v) { return v.b / 2; }, [](const V&) { return 0.0; }}},
     {2, 0, 1, 0, 0},
     {3, [](const V& v) { return v.b / 2; }, [](const V&) { return 0.0; },
      [](const V& v) { return v.b / 2; }, [](const V& v) { return v.h; }}},
    {"rolled hollow section", 2, "QRO200X10", {200, 100, 10, 10, 0}, 16, 4,
     {{0, [](const V& v) { return -v.b / 2 + 15; }, [](const V&) { return 0.0; }},
      {5, [](const V& v) { return -v.b / 2 + 0.20085 * v.tw; }, [](const V& v) { return v.h - 0.75 * v.tf; }},
      {15, [](const V& v) { return v.b / 2 - 1.5 * v.tw; }, [](const V&) { return 0.0; }}},
     {4, 0, 0, 7, 8},
     {2, [](const V& v) { return -v.b / 2; }, [](const V& v) { return 1.5 * v.tf; },
      [](const V& v) { return -v.b / 2; }, [](const V& v) { return v.h - 1.5 * v.tf; }}},
    {"plain channel", 3, "", {300, 100, 16, 10, 0}, 8, 6,
     {{2, [](const V& v) { return v.b; }, [](const V& v) { return v.h; }},
      {5, [](const V& v) { return v.tw; }, [](const V& v) { return v.tf; }},
      {7, [](const V& v) { return v.b; }, [](const V&) { return 0.0; }}},
     {3, 0, 1, 0, 0},
     {5, [](const V& v) { return v.b; }, [](const V& v) { return v.h - v.tf; },
      [](const V& v) { return v.tw; }, [](const V& v) { return v.h - v.tf; }}},
    {"rolled channel, 301 mm: 8 % through (b/2, t_f)", 3, "UPN300", {301, 100, 16, 10, 16}, 20, 6,
     {{15, [](const V& v) { return v.b / 2; }, [](const V& v) { return v.tf; }},
      {16, [](const V& v) { return v.b - v.p; }, [](const V& v) { return v.tf - 0.04 * v.b + 0.08 * v.p; }},
      {3, [](const V& v) { return v.b; }, [](const V& v) { return v.h - v.tf + 0.04 * v.b + 0.92 * v.p; }}},
     {2, 0, 0, 14, 16},
     {2, [](const V& v) { return v.b - v.p; }, [](const V& v) { return v.tf - 0.04 * v.b + 0.08 * v.p; },
      [](const V& v) { return v.tw + v.r; }, [](const V& v) { return v.q - v.r; }}},
    {"rolled channel, 320 mm: 5 % through ((b + t_w)/2, t_f)", 3, "UPN300", {320, 100, 16, 10, 16}, 20, 6,
     {{15, [](const V& v) { return (v.b + v.tw) / 2; }, [](const V& v) { return v.tf; }},
      {6, [](const V& v) { return (v.b + v.tw) / 2; }, [](const V& v) { return v.h - v.tf; }},
      {16, [](const V& v) { return v.b - v.p; }, [](const V& v) { return v.tf + 0.05 * ((v.b + v.tw) / 2 - v.b + v.p); }}},
     {5, 0, 0, 5, 7},
     {4, [](const V& v) { return v.tw; }, [](const V& v) { return v.q; },
      [](const V& v) { return v.tw; }, [](const V& v) { return v.h - v.q; }}},
    {"plain T", 4, "", {150, 150, 10, 8, 0}, 10, 5,
     {{2, [](const V& v) { return -v.tw / 2 - 0.001; }, [](const V& v) { return v.tf + 0.001; }},
      {3, [](const V& v) { return -v.tw / 2; }, [](const V& v) { return v.h / 2; }},
      {9, [](const V& v) { return v.b / 2; }, [](const V&) { return 0.0; }}},
     {4, 2, 4, 0, 0},
     {5, [](const V& v) { return v.tw / 2 + 0.001; }, [](const V& v) { return v.tf + 0.001; },
      [](const V& v) { return v.tw / 2; }, [](const V& v) { return v.h; }}},
    {"half of a narrow-flange I", 4, "1/2I400", {200, 155, 21.6, 14.4, 14.4}, 22, 5,
     {{10, [](const V& v) { return -v.tw / 2; }, [](const V& v) { return v.h; }},
      {19, [](const V& v) { return v.b / 2 - 0.13397 * v.p; }, [](const V& v) { return v.tf - 0.03 * v.b - 0.38 * v.p; }},
      {12, [](const V& v) { return v.tw / 2; }, [](const V& v) { return v.q; }}},
     {3, 0, 0, 15, 17},
     {4, [](const V& v) { return -v.tw / 2; }, [](const V& v) { return v.q; },
      [](const V& v) { return -v.tw / 2; }, [](const V& v) { return v.h; }}},
    {"half I", 4, "1/2IPE400", {200, 180, 13.5, 8.6, 21}, 12, 5,
     {{3, [](const V& v) { return -v.tw / 2 - 0.293 * v.r; }, [](const V& v) { return v.tf + 0.293 * v.r; }},
      {6, [](const V& v) { return v.tw / 2; }, [](const V& v) { return v.h; }},
      {9, [](const V& v) { return v.tw / 2 + v.r; }, [](const V& v) { return v.tf; }}},
     {5, 6, 7, 0, 0},
     {3, [](const V& v) { return v.b / 2; }, [](const V& v) { return v.tf; },
      [](const V& v) { return v.tw / 2 + v.r; }, [](const V& v) { return v.tf; }}},
    {"rolled T", 4, "T100", {100, 100, 11, 11, 11}, 30, 5,
     {{4, [](const V& v) { return -v.b / 2 + v.p; }, [](const V& v) { return v.tf + 0.02 * (v.p - v.b / 4); }},
      {9, [](const V& v) { return -v.tw / 2 + 0.02 * (v.q - v.h / 2); }, [](const V& v) { return v.q; }},
      {15, [](const V& v) { return -(-v.tw / 2 + 0.02 * (v.h / 2 - v.k) + v.k); }, [](const V& v) { return v.h; }}},
     {5, 18, 20, 0, 0},
     {4, [](const V& v) { return -v.tw / 2 + 0.02 * (v.q - v.h / 2); }, [](const V& v) { return v.q; },
      [](const V& v) { return -v.tw / 2 + 0.02 * (v.h / 2 - v.k); }, [](const V& v) { return v.h - v.k; }}},
    {"plain angle", 5, "", {100, 80, 8, 10, 0}, 6, 4,
     {{3, [](const V& v) { return v.b; }, [](const V& v) { return v.h - v.tf; }},
      {4, [](const V& v) { return v.tw; }, [](const V& v) { return v.h - v.tf; }},
      {5, [](const V& v) { return v.tw; }, [](const V&) { return 0.0; }}},
     {2, 4, 5, 0, 0},
     {3, [](const V& v) { return v.b; }, [](const V& v) { return v.h - v.tf; },
      [](const V& v) { return v.tw; }, [](const V& v) { return v.h - v.tf; }}},
    {"rolled angle", 5, "L100X10", {100, 100, 12, 10, 12}, 15, 4,
     {{6, [](const V& v) { return v.b - v.p; }, [](const V& v) { return v.h - v.tw; }},
      {10, [](const V& v) { return v.tw; }, [](const V& v) { return v.h - v.tw - v.r; }},
      {14, [](const V& v) { return v.tw - v.p; }, [](const V&) { return 0.0; }}},
     {3, 0, 0, 6, 7},
     {2, [](const V& v) { return v.tw; }, [](const V& v) { return v.p; },
      [](const V& v) { return v.tw; }, [](const V& v) { return v.h - v.tw - v.r; }}},
};
// clang-format on

struct Din_Section_Steps : ::testing::Test {
    // Declared before the environment override, whose initialiser reads this path; members are
    // built in the order they are declared.
    Scratch_Dir   data;
    Env_Override  data_env{"DATA", data.path().c_str()};
    Din_Weld_Dims dims{};
    Zoz_Capture   out;
    // Has to be a writable buffer, since the profile look-up puts the padded table key in place of
    // the name it is given.
    char          name[40] = "";
    void          SetUp() override {
        Frame_Set_Refresh_Mode(1);
        Din_Reset_Profile_Messages();
        // The sketch data is one global object shared by the tests. Without the reset here and in
        // TearDown, welds, the all-round flag or the stream of one test would still be set in the
        // next.
        Din_Reset_Sketch_Data(&Din_Sketch);
        // Sorted by name, as the table is.
        ASSERT_TRUE(
                     Write_File(data / "PROFIL", Din_Table_Bytes({{"1/2I400", 20, 1.0, 1.1, 0.5, 2.0},
                                                                  {"1/2IPE400", 20, 1.0, 1.1, 0.5, 2.0},
                                                                  {"IPE300", 30, 1.07, 1.5, 0.0, 2.57},
                                                                  {"IPN300", 30, 1.6, 1.0, 0.65, 3.0},
                                                                  {"L100X10", 10, 1.0, 1.2, 0.6, 0.0},
                                                                  {"QRO200X10", 20, 1.0, 1.5, 1.0, 0.0},
                                                                  {"T100", 10, 1.1, 1.1, 0.55, 1.6},
                                                                  {"UPN300", 30, 1.6, 1.6, 0.8, 4.0}})));
    }
    void TearDown() override {
        Din_Reset_Sketch_Data(&Din_Sketch);
        Frame_Set_Refresh_Mode(0);
    }
    // Copies the five dimensions only. Other members of the state keep their values, and p, q and
    // k are not passed on: the sketch has to find them by itself through the name.
    void Set(const V& v) {
        dims.h = v.h, dims.b = v.b, dims.t_f = v.tf, dims.t_w = v.tw, dims.r = v.r;
    }
    // Draws at a fixed place and size and returns the number of outline points. Weld lengths and
    // throats must be set before the call, as it reads them from the global sketch data.
    int Draw(int shape, const char* profile, int target) {
        // Filled afresh on each call, because an earlier draw may have left a table key in the
        // buffer.
        snprintf(name, sizeof name, "%s", profile);
        Din_Sketch.target = target;
        // Only the file target gets the capture's stream. With the others the pointer is null, so
        // an earlier file draw leaves no stream behind.
        Din_Sketch.sk_stream = target == DIN_SKETCH_FILE ? out.file() : nullptr;
        return Draw_Weld_Connection_Sketch(&dims, 0, 0, 100, 100, 2, 0, 0, shape,
                                           profile[0] ? 1 : 0, name);
    }
    // Gives all welds the same length and throat, from index 1 on. A test that wants a single weld
    // calls this with zeros first and then sets that one; the all-round flag is not touched.
    void Welds(double l, double a) {
        for (int i = 1; i <= kDin_Welds; ++i) Din_Sketch.sk_l[i] = l, Din_Sketch.sk_a[i] = a;
    }
};

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Moves on by one character after a hit, so overlapping hits count separately.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Compares with == and no tolerance, since both sides should come from the same arithmetic. The
// loops run over the full arrays and not just up to the counts, so a value left over behind the
// last point or line fails as well.
void Expect_Same_Geometry(const Din_Sketch_Data& a, const Din_Sketch_Data& b) {
    EXPECT_EQ(a.poly_count, b.poly_count);
    EXPECT_EQ(a.line_count, b.line_count);
    for (int i = 0; i < kDin_Max_Points; ++i)
        EXPECT_TRUE(a.poly_y[i] == b.poly_y[i] && a.poly_z[i] == b.poly_z[i]) << i;
    for (int i = 0; i < kDin_Max_Lines; ++i)
        EXPECT_TRUE(a.line_start_y[i] == b.line_start_y[i] &&
                    a.line_start_z[i] == b.line_start_z[i] && a.line_end_y[i] == b.line_end_y[i] &&
                    a.line_end_z[i] == b.line_end_z[i])
            << i;
    for (int w = 0; w <= kDin_Welds; ++w)
        EXPECT_TRUE(a.vz_from[w] == b.vz_from[w] && a.vz_to[w] == b.vz_to[w] &&
                    a.vy_from[w] == b.vy_from[w] && a.vy_to[w] == b.vy_to[w])
            << w;
}

TEST_F(Din_Section_Steps, OutlinesRangesAndWeldLinesOfEveryVariant) {
    for (const Variant& c : kVariants) {
        SCOPED_TRACE(c.what);
        // A copy, so that the look-up below can fill in p, q and k while the table stays constant.
        V v = c.dims;
        Set(v);
        if (c.name[0]) {
            char key[40];
            snprintf(key, sizeof key, "%s", c.name);
            int half = 0, narrow = 0;
            // The test makes this look-up itself to get the numbers for the expected points. It is
            // an ASSERT because with p, q and k missing all the point checks after it would fail
            // for the wrong reason.
            ASSERT_EQ(DIN_Read_Profile_Table(key, &v.p, &v.q, &v.k, &half, &narrow), 1);
        }
        Welds(50, 4);
        out.clear();
        ASSERT_EQ(Draw(c.shape, c.name, DIN_SKETCH_FILE), c.count);
        // Kept by value, because the second draw further down overwrites the global object.
        const Din_Sketch_Data file = Din_Sketch;
        EXPECT_EQ(file.poly_count, c.count);
        EXPECT_EQ(file.line_count, c.weld_count);
        for (const Point_Check& p : c.points) {
            SCOPED_TRACE(p.index);
            // Points are stored in centimetres with the horizontal axis mirrored. Point 16 of the
            // 301 mm channel lies at x = 100 - 8 = 92 and y = 16 - 4 + 0.64 = 12.64, so -9.2 and
            // 1.264 are expected.
            EXPECT_NEAR(file.poly_y[p.index], -p.x(v) / 10, 1e-9);
            EXPECT_NEAR(file.poly_z[p.index], p.y(v) / 10, 1e-9);
        }
        for (int i = c.count; i < kDin_Max_Points; ++i) EXPECT_EQ(file.poly_y[i], 0.0);
        const Range_Check& r = c.range;
        EXPECT_EQ(file.vz_from[r.weld], r.first_begin);
        EXPECT_EQ(file.vz_to[r.weld], r.first_end);
        EXPECT_EQ(file.vy_from[r.weld], r.second_begin);
        EXPECT_EQ(file.vy_to[r.weld], r.second_end);
        const Line_Check& l = c.line;
        // Weld lines are mirrored like the points but stay in millimetres. Weld 1 of the plain I,
        // 150 wide, starts at -75 and ends at 75.
        EXPECT_NEAR(file.line_start_y[l.weld - 1], -l.x1(v), 1e-9);
        EXPECT_NEAR(file.line_start_z[l.weld - 1], l.y1(v), 1e-9);
        EXPECT_NEAR(file.line_end_y[l.weld - 1], -l.x2(v), 1e-9);
        EXPECT_NEAR(file.line_end_z[l.weld - 1], l.y2(v), 1e-9);
        // Weld 1 runs from the right end of its face to the left: x1 stored negative.
        if (c.shape != 5) {
            EXPECT_LT(file.line_start_y[0], 0.0);
        }
        // Without a target the same geometry.
        const std::string text = out.text();
        out.clear();
        ASSERT_EQ(Draw(c.shape, c.name, DIN_SKETCH_NONE), c.count);
        EXPECT_EQ(out.text(), "");
        Expect_Same_Geometry(file, Din_Sketch);
        EXPECT_EQ(text.substr(text.size() - 4), "-1\n\n");
    }
}

// Tube, flat bar and round bar keep 49 points and hand on no weld lines.
TEST_F(Din_Section_Steps, RoundAndFlatSectionsKeepFortyNinePoints) {
    struct Case {
        const char* what;
        int         shape;
        double      h, t_f, t_w;
        double      x24, y24; // point 24, mm
    };
    // Point i lies at i + 1 steps of 6.28/49, so point 24 is at 25 steps, 3.204 rad, just past the
    // half circle. For the tube of radius 50 that is about (-49.90, -3.12) mm, stored as 4.990 and
    // -0.312.
    const double t24 = 25 * 0.12816326530612246;
    const Case   cases[] = {
          {"tube", 6, 100, 5, 5, 50 * std::cos(t24), 50 * std::sin(t24)},
          {"flat bar", 7, 10, 2, 2, 0, 0},
          {"round bar", 8, 40, 0, 0, 20 * std::cos(t24), 20 * std::sin(t24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dims = Din_Weld_Dims{};
        dims.h = c.h, dims.b = c.t_w, dims.t_f = c.t_f, dims.t_w = c.t_w;
        Welds(50, 4);
        EXPECT_EQ(Draw(c.shape, "", DIN_SKETCH_NONE), 49);
        EXPECT_EQ(Din_Sketch.poly_count, 49);
        // Holds although all welds were given a length and a throat above.
        EXPECT_EQ(Din_Sketch.line_count, 0);
        EXPECT_NEAR(Din_Sketch.poly_y[24], -c.x24 / 10, 1e-12);
        EXPECT_NEAR(Din_Sketch.poly_z[24], c.y24 / 10, 1e-12);
    }
    // The flat bar's four corners, then 45 points at (0, 0).
    dims.h = 10, dims.t_f = 2, dims.b = dims.t_w = 2;
    Draw(7, "", DIN_SKETCH_NONE);
    EXPECT_NEAR(Din_Sketch.poly_y[1], 0.1, 1e-12);
    EXPECT_NEAR(Din_Sketch.poly_z[1], 1.0, 1e-12);
    int zeros = 0;
    for (int i = 0; i < 49; ++i) zeros += Din_Sketch.poly_y[i] == 0 && Din_Sketch.poly_z[i] == 0;
    // 49 points less the four corners. The corners lie at x = -1 and x = 1 mm, so none of them is
    // counted as a zero.
    EXPECT_EQ(zeros, 45);
}

// Band widths: round bar 0.028125 h below 1.5 h = 26.67, else 1.0; the flat
// bar 0.3 with t_f/2 + h of 8 or more. A mitred vertex between two chords
// of the circle lies d / cos(step/2) out; points are written with two decimals.
TEST_F(Din_Section_Steps, BandWidthsOfRoundAndFlatBars) {
    const double step = 0.12816326530612246;
    struct Case {
        double h, d;
    };
    // The two heights lie on either side of the limit: 1.5 · 17 = 25.5 is below 26.67 and gives
    // 0.028125 · 17 = 0.478125, while 1.5 · 18 = 27 is above it and gives 1.0.
    for (const Case& c : {Case{17, 0.478125}, Case{18, 1.0}}) {
        SCOPED_TRACE(c.h);
        dims = Din_Weld_Dims{};
        dims.h = c.h;
        out.clear();
        Draw(8, "", DIN_SKETCH_FILE);
        const std::string t = out.text();
        // The band is the first 49-point polygon; its point 24.
        size_t at = t.find("20 44\n18 49\n");
        ASSERT_NE(at, std::string::npos);
        // Skips the two command lines just found, six characters each with their line ends. The
        // loop then passes 24 point lines, which leaves the position at point 24.
        at += 12;
        for (int i = 0; i < 24; ++i) at = t.find('\n', at) + 1;
        double x = 0, y = 0;
        ASSERT_EQ(sscanf(t.c_str() + at, "%lf %lf", &x, &y), 2);
        // In the commands the circle stands on y = 0 with its centre at h/2, unlike the exported
        // outline, which is centred on the origin. Rounding to two decimals moves a point by up to
        // 0.005 each way, 0.0071 in all, hence the tolerance of 0.008.
        EXPECT_NEAR(std::hypot(x, y - c.h / 2) - c.h / 2, c.d / std::cos(step / 2), 0.008);
    }
    dims = Din_Weld_Dims{};
    dims.h = 10, dims.t_f = dims.t_w = dims.b = 2;
    out.clear();
    Draw(7, "", DIN_SKETCH_FILE);
    // Here t_f/2 + h = 11, so the band is 0.3 wide. The bar reaches from -1 to 1 and from 0 to 10,
    // which puts the band's corners at 1.30 on either side, at -0.30 and at 10.30.
    EXPECT_NE(out.text().find(" 21 0\n20 58\n20 44\n18 4\n -1.30 -0.30\n -1.30 10.30\n"
                              " 1.30 10.30\n 1.30 -0.30\n"),
              std::string::npos)
        << out.text();
}

// w_T: 1.5 up to h 150, 4 above, 0.1 t_f from t_f 40 on; weld 1's label at (0, -w_T).
TEST_F(Din_Section_Steps, LabelDistanceOfTheT) {
    struct Case {
        double      h, t_f;
        const char* label;
    };
    // At t_f 40 the rule 0.1 t_f gives 4, the same as the fixed distance. The last case therefore
    // takes 45, where the result of 4.5 can be told from it.
    const Case cases[] = {{150, 10, "49 0.000000 -1.500000 1.2 0.2 180 0 1 «aw1»\n"},
                          {151, 10, "49 0.000000 -4.000000 1.2 0.2 180 0 1 «aw1»\n"},
                          {151, 45, "49 0.000000 -4.500000 1.2 0.2 180 0 1 «aw1»\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        dims = Din_Weld_Dims{};
        dims.h = c.h, dims.b = 150, dims.t_f = c.t_f, dims.t_w = 8;
        Welds(0, 0);
        Din_Sketch.sk_l[1] = 100, Din_Sketch.sk_a[1] = 4;
        out.clear();
        Draw(4, "", DIN_SKETCH_FILE);
        EXPECT_NE(out.text().find(c.label), std::string::npos) << out.text();
    }
}

// Tests the text of the command stream, which the geometry checks do not cover: which bands and
// labels are written when welds are present, absent or replaced by one all-round weld.
TEST_F(Din_Section_Steps, CommandsOfPresentAndAbsentWelds) {
    // A plain I exports square corners but is drawn with its root fillets.
    Set({300, 150, 10.7, 7.1, 15});
    Welds(100, 4);
    out.clear();
    EXPECT_EQ(Draw(1, "", DIN_SKETCH_FILE), 12);
    std::string t = out.text();
    EXPECT_NE(t.find("20 42\n 21 1\n 4 3\n18 20\n"), std::string::npos);
    EXPECT_EQ(Count(t, "«aw"), 8u);
    // For this section the distance of the label from the face equals a third of the flange
    // thickness: 10.7 / 3 = 3.566667.
    EXPECT_NE(t.find("49 0.000000 -3.566667 1.2 0.2 180 0 1 «aw1»\n"), std::string::npos);
    // The narrow-flange I: all eight bands, labels only of present welds.
    Set({300, 125, 16.2, 10.8, 10.8});
    Welds(0, 0);
    Din_Sketch.sk_l[1] = 100, Din_Sketch.sk_a[1] = 4;
    out.clear();
    EXPECT_EQ(Draw(1, "IPN300", DIN_SKETCH_FILE), 42);
    t = out.text();
    // Eight bands are expected although seven of the welds have length 0; the label count after it
    // is where the absent welds show.
    EXPECT_EQ(Count(t, "20 44\n18 5\n"), 8u);
    EXPECT_EQ(Count(t, "«aw"), 1u);
    EXPECT_NE(t.find("«aw1»"), std::string::npos);
    // Hollow section and channel: neither band nor label of an absent weld.
    struct Case {
        int    shape;
        V      dims;
        size_t bands;
    };
    for (const Case& c : {Case{2, {200, 100, 8, 8, 0}, 1}, Case{3, {300, 100, 16, 10, 0}, 1}}) {
        SCOPED_TRACE(c.shape);
        Set(c.dims);
        // The throat stays 4 for all welds and only the length is 0, so it is the length alone
        // that makes weld 3 differ from the others.
        Welds(0, 4);
        Din_Sketch.sk_l[3] = 80;
        out.clear();
        Draw(c.shape, "", DIN_SKETCH_FILE);
        t = out.text();
        EXPECT_EQ(Count(t, "20 44\n"), c.bands);
        EXPECT_EQ(Count(t, "«aw"), 1u);
        EXPECT_NE(t.find("«aw3»"), std::string::npos);
    }
    // All-round: one "aw" label, and the band 2 mm outside the outline.
    Set({200, 100, 8, 8, 0});
    Welds(0, 0);
    Din_Sketch.sk_all_round = 1;
    out.clear();
    Draw(2, "", DIN_SKETCH_FILE);
    t = out.text();
    // The search text has no closing mark, so it matches numbered labels as well. One hit here
    // together with the plain label in the next check rules out a numbered one.
    EXPECT_EQ(Count(t, "«aw"), 1u);
    EXPECT_NE(t.find("«aw»"), std::string::npos);
    // The outline reaches from -50 to 50 and from 0 to 200, so 2 mm outside it gives -52, -2 and
    // 202.
    EXPECT_NE(t.find(" 21 0\n20 58\n20 44\n18 4\n -52.00 -2.00\n -52.00 202.00\n"),
              std::string::npos)
        << t;
}

} // namespace
