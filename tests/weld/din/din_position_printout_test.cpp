// The standalone printout of a position on the printout frame's services:
// the flat bar 100 x 10 of the route's chapter test (all-round a = 4, S235,
// gamma_M 1.1, N = 100 kN, V_z = 50 kN; ratios 0.55, 0.30 and 0.63 by hand).
#include "weld/din/din_position_printout.h"

#include "printout/zoz_capture.h"
#include "weld/din/din_fixture.h"
#include "weld/din/din_weld_route.h"

#include <gtest/gtest.h>

#include <string>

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
        EXPECT_EQ(frame.header.all_round, 1);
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

} // namespace
