// The standalone printout of a position on the printout frame's services:
// the flat bar 100 x 10 of the route's chapter test (all-round a = 4, S235,
// gamma_M 1.1, N = 100 kN, V_z = 50 kN; ratios 0.55, 0.30 and 0.63 by hand).
#include "weld/din/din_position_printout.h"

#include "printout/zoz_capture.h"
#include "weld/din/din_fixture.h"
#include "weld/din/din_weld_route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Fake_Frame {
    Zoz_Capture*        printout = nullptr;
    int                 header_result = 1;
    int                 closed_printout = 0, closed_table = 0;
    Din_Position_Header header{};
    std::string         title, profile_grade;
};
Fake_Frame* g_frame = nullptr;

Din_Position_Services Fake_Services() {
    Din_Position_Services s;
    s.open_printout = [] { return g_frame->printout->file(); };
    s.close_printout = [](FILE*) {
        ++g_frame->closed_printout;
        return 0;
    };
    s.begin_error_table = []() -> FILE* { return nullptr; };
    s.close_error_table = [](FILE*) { ++g_frame->closed_table; };
    s.citation = [](int) { return "DIN 18800"; };
    s.header = [](FILE* p, const Din_Position_Header* h, Din_Input_Writer input,
                  const Din_Weld_State* state) {
        g_frame->header = *h;
        g_frame->title = h->title, g_frame->profile_grade = h->profile_grade;
        input(p, state);
        return g_frame->header_result;
    };
    return s;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using Din_Position_Printout = Din_Route;

TEST_F(Din_Position_Printout, FlatBarPosition) {
    Flat_Bar();
    w.section_check = 0; // the position shows the profile part all the same
    row.N = 100e3, row.Vz = 50e3;
    ASSERT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
    Din_Weld_State state = Din_State;
    state.print_sketch = 1;
    // No frame to open a printout in.
    Set_Din_Position_Services(nullptr);
    EXPECT_EQ(Din_Print_Position_Entry(&state), 1);

    for (int header_result : {1, 0}) {
        SCOPED_TRACE(header_result);
        Zoz_Capture printout;
        Fake_Frame  frame;
        frame.printout = &printout, frame.header_result = header_result;
        g_frame = &frame;
        const Din_Position_Services services = Fake_Services();
        Set_Din_Position_Services(&services);
        EXPECT_EQ(Din_Print_Position_Entry(&state), 0);
        Set_Din_Position_Services(nullptr);
        const std::string t = printout.text();
        EXPECT_EQ(frame.title, "Geschweißter Anschluss Flachstahl/Stirnplatte");
        EXPECT_EQ(frame.profile_grade, "S235 (St37)");
        EXPECT_DOUBLE_EQ(frame.header.gamma_m, 1.1);
        EXPECT_EQ(frame.header.shape_code, 7);
        EXPECT_EQ(frame.header.rolled, 0);
        EXPECT_EQ(frame.header.sketch, &Din_Page_Head_Sketch);
        EXPECT_TRUE(Has(t, "   ╬bProfil ╬r Flachstahl 100.0 x 10.0\n")) << t;
        EXPECT_EQ(Has(t, " ╬b╬uStahlprofil\n"), header_result == 1);
        EXPECT_EQ(Has(t, "           ╠╬\\w,v╬r/╠╬\\w,R,d╬r =  0.63  <  1╬r\n"), header_result == 1);
        EXPECT_EQ(Has(t, "Alle erforderlichen Spannungsnachweise wurden erfolgreich geführt!"),
                  header_result == 1);
        EXPECT_TRUE(Has(t, "#END_OF_TEXT\n"));
        EXPECT_TRUE(Has(t, "#SHOWGRAFIC")) << t; // the sketch
        EXPECT_EQ(frame.closed_printout, 1);
        EXPECT_EQ(frame.closed_table, 1);
        g_frame = nullptr;
    }
    // The sketch record keeps no reference to the closed printout.
    EXPECT_EQ(Din_Sketch.sk_stream, nullptr);
}

// The page head's drawing of the connection: the section to one scale in
// the frame, hollow sections open, and a thick line for each weld there is.
struct Head_Drawing {
    int                 polygons = 0, welds = 0;
    std::vector<double> xs, zs;      // every point drawn, cm
    std::vector<double> weld_length; // cm of the frame
};
Head_Drawing Draw_Head(Din_Weld_State& s) {
    snprintf(s.sketch_name, sizeof s.sketch_name, "X");
    Din_Sketch_Weld_Geometry(&s, &Din_Sketch);
    Zoz_Capture printout;
    Din_Page_Head_Sketch(printout.file(), &s, 7.15, 4.8);
    Head_Drawing       d;
    std::istringstream in(printout.text());
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        int                code = 0;
        words >> code;
        if (line.rfind("18 ", 0) == 0) {
            ++d.polygons;
            int n = 0;
            std::istringstream(line.substr(3)) >> n;
            for (int i = 0; i < n && std::getline(in, line); ++i) {
                double x = 0, z = 0;
                std::istringstream(line) >> x >> z;
                d.xs.push_back(x), d.zs.push_back(z);
            }
        } else if (code == 1) {
            double x1, z1, x2, z2;
            words >> x1 >> z1 >> x2 >> z2;
            ++d.welds;
            d.xs.insert(d.xs.end(), {x1, x2}), d.zs.insert(d.zs.end(), {z1, z2});
            d.weld_length.push_back(std::hypot(x2 - x1, z2 - z1));
        }
    }
    return d;
}

TEST(Din_Page_Head, ConnectionToScaleInTheFrame) {
    Din_Weld_State  s;
    Din_Sketch_Data k;
    Din_Check_Flags f;
    // A welded I 300 x 150 (t_f 12, t_w 8): flange welds 1 and 8 (a 5) over
    // the whole width, web welds 4 and 5 (a 4) of 138 mm, half the web's
    // 276 mm; the inner flange welds 2, 3, 6, 7 are left out (a = 0).
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_I, s.h = 300, s.b = 150, s.t_f = 12, s.t_w = 8;
    s.a[1] = s.a[8] = 5, s.l[1] = s.l[8] = 150;
    s.a[4] = s.a[5] = 4, s.l[4] = s.l[5] = 138;
    for (int w : {2, 3, 6, 7}) s.l[w] = 71;
    Head_Drawing d = Draw_Head(s);
    EXPECT_EQ(d.polygons, 1);
    ASSERT_EQ(d.welds, 4);
    // The height 300 mm governs: 4.2 cm of the frame's 4.8, so 1 mm is
    // 0.014 cm; the flange welds 150 mm wide, the web welds 138 mm.
    const double        mm = 4.2 / 300;
    std::vector<double> lengths = d.weld_length;
    std::sort(lengths.begin(), lengths.end());
    EXPECT_NEAR(lengths[0], 138 * mm, 0.002);
    EXPECT_NEAR(lengths[1], 138 * mm, 0.002);
    EXPECT_NEAR(lengths[3], 150 * mm, 0.002);
    EXPECT_NEAR(*std::max_element(d.zs.begin(), d.zs.end()) -
                    *std::min_element(d.zs.begin(), d.zs.end()),
                300 * mm, 0.002);
    for (double x : d.xs) EXPECT_TRUE(x >= 0 && x <= 7.15) << x;
    for (double z : d.zs) EXPECT_TRUE(z >= 0 && z <= 4.8) << z;
    // All round: one weld per outline edge, the 12 of the I.
    s.weld_layout = 2, s.a_w = 4;
    d = Draw_Head(s);
    EXPECT_EQ(d.welds, 12);
    // The tube D 200, t 8 all round: its ring and its opening.
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_TUBE, s.h = 200, s.t_w = 8, s.weld_layout = 2, s.a_w = 4;
    d = Draw_Head(s);
    EXPECT_EQ(d.polygons, 2);
    EXPECT_EQ(d.welds, kDin_Max_Points);
    // A flat bar 100 x 10 with side welds 2 and 3 only.
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_FLAT, s.h = 100, s.t_f = s.t_w = s.b = 10;
    s.a[2] = s.a[3] = 4, s.l[2] = s.l[3] = 100;
    d = Draw_Head(s);
    EXPECT_EQ(d.polygons, 1);
    EXPECT_EQ(d.welds, 2);
    // Without a section nothing is drawn.
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_I;
    d = Draw_Head(s);
    EXPECT_EQ(d.polygons + d.welds, 0);
}

} // namespace
