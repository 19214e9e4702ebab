// The plate record: minimum sizes, the thickness limit, the input-file block,
// the printout line and the plate resistances.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "model/design_settings.h"
#include "model/plate_data.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "support/printout_lines.h"
#include "support/scratch.h"

namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> g_material_lines;
std::vector<std::string> g_material_boxes;

const Material_Message_Sink kRecordingSink = {
    [](FILE*, const char* line) { g_material_lines.push_back(line); },
    [](const char* text) { g_material_boxes.push_back(text); }};

class PlateData : public ::testing::Test {
protected:
    void SetUp() override {
        ZOZ_Para_State_Reset();
        Frame_Set_Refresh_Mode(0);
        Set_Markup_Off(0);
        Code_Edition_Flag = 0;
        g_material_lines.clear();
        g_material_boxes.clear();
        Set_Material_Message_Sink(&kRecordingSink);
    }
    void TearDown() override {
        Set_Material_Message_Sink(nullptr);
        Code_Edition_Flag = 0;
        ZOZ_Para_State_Reset();
    }
};

// The plate of the connection's defaults: 35 mm of S235.
Plate_Data Default_Plate() {
    Plate_Data pl;
    Plate_Init(&pl);
    Material_Reset(&pl.material);
    pl.t = 35.0;
    return pl;
}

} // namespace

// The limit is printed as the check takes it, and the size with as many
// decimals as it takes for the printed relation to hold.
TEST_F(PlateData, ThinPlateFailsWithTheDigitsTheRelationNeeds) {
    Plate_Data pl = Default_Plate();
    pl.t = 0.05;
    Zoz_Capture doc;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plate_Check(&pl, doc.file(), 1, kPlateThickness, "Kopfplatte: "), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Kopfplatte: Blechdicke t = 0.05 mm < 0.1 mm\n");
    EXPECT_EQ(Printed_Lines(doc), Lines{"Kopfplatte: Blechdicke t = 0.05 mm < 0.1 mm  " +
                                        std::string(Markup_Not_OK())});
    // Without printout and box only the result tells; in refresh mode no box.
    EXPECT_EQ(Plate_Check(&pl, nullptr, 0, kPlateThickness, nullptr), 1);
    Frame_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plate_Check(&pl, nullptr, 1, kPlateThickness, nullptr), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    pl.t = 0.1;
    EXPECT_EQ(Plate_Check(&pl, nullptr, 0, kPlateThickness, nullptr), 0);
    EXPECT_EQ(Plate_Check(nullptr, nullptr, 0, kPlateThickness, nullptr), 1);
}

TEST_F(PlateData, LengthThenWidthOfARectangularPlate) {
    Plate_Data pl = Default_Plate();
    pl.b = 0.0;
    pl.l = 0.04;
    Zoz_Capture doc;
    EXPECT_EQ(Plate_Check(&pl, doc.file(), 0, 0x70, ""), 1);
    const std::string nok = Markup_Not_OK();
    EXPECT_EQ(Printed_Lines(doc), (Lines{"Blechlänge l = 0.0 mm < 0.1 mm  " + nok,
                                         "Blechbreite b = 0.0 mm < 0.1 mm  " + nok}));
    EXPECT_EQ(Plate_Check(&pl, nullptr, 0, kPlateThickness, ""), 0);
}

TEST_F(PlateData, CircularPlateTakesItsDiameterAsLength) {
    Plate_Data pl = Default_Plate();
    pl.b = 200.0;
    pl.l = 5.0;
    EXPECT_EQ(Plate_Check(&pl, nullptr, 0, 0x130, ""), 0);
    EXPECT_DOUBLE_EQ(pl.l, 200.0);
    pl.b = 0.05;
    Zoz_Capture doc;
    EXPECT_EQ(Plate_Check(&pl, doc.file(), 0, 0x130, ""), 1);
    EXPECT_DOUBLE_EQ(pl.l, 0.05);
    const Lines l = Printed_Lines(doc);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Blechdurchmesser î = 0.05 mm < 0.1 mm  " + std::string(Markup_Not_OK()));
    EXPECT_EQ(static_cast<unsigned char>(l[0][17]), 0x8C); // the diameter sign of the fonts
    // Without a size bit the circle changes nothing.
    pl.l = 3.0;
    Plate_Check(&pl, nullptr, 0, 0x140, "");
    EXPECT_DOUBLE_EQ(pl.l, 3.0);
}

TEST_F(PlateData, MaterialIsCheckedSilentlyWithoutItsBit) {
    Plate_Data pl = Default_Plate();
    pl.material.user_values = 1;
    pl.material.f_y_1 = 0.5;
    pl.material.f_u_1 = 360.0;
    Zoz_Capture doc;
    EXPECT_EQ(Plate_Check(&pl, doc.file(), 1, 64, "Platte: "), 0);
    EXPECT_TRUE(g_material_lines.empty());
    EXPECT_TRUE(g_material_boxes.empty());
    EXPECT_DOUBLE_EQ(pl.material.f_y, 0.5); // the check ran
    EXPECT_EQ(Plate_Check(&pl, doc.file(), 1, 65, "Platte: "), 1);
    ASSERT_EQ(g_material_lines.size(), 1u);
    EXPECT_NE(g_material_lines[0].find("Platte: Streckgrenze"), std::string::npos);
    ASSERT_EQ(g_material_boxes.size(), 1u);
    EXPECT_EQ(g_material_boxes[0], "Platte: Streckgrenze fy = 0.5 N/mm² < 1 N/mm²");
}

TEST_F(PlateData, ThicknessLimitOfTheTableValues) {
    struct Case {
        double t;
        int    user_before;
        int    result;
        double t_after;
        int    user_after;
        bool   box;
    };
    const Case kCases[] = {
        {80.05, 0, 0, 80.0, 0, false}, {80.1, 0, 0, 80.0, 0, false}, {81.0, 0, 1, 81.0, 1, true},
        {81.0, 1, 0, 81.0, 1, false},  {80.0, 0, 0, 80.0, 0, false}, {12.0, 0, 0, 12.0, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.t);
        Plate_Data pl = Default_Plate();
        pl.t = c.t;
        pl.material.user_values = c.user_before;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Plate_Thickness_Limit_Check(&pl, "Platte: ", 1), c.result);
        const std::string box = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(pl.t, c.t_after);
        EXPECT_EQ(pl.material.user_values, c.user_after);
        EXPECT_EQ(box, c.box ? "Platte: Blechdicke t = 81.0 mm > 80 mm -> Vorgabe der "
                               "Stahlparameter notwendig\n"
                             : "");
    }
    EXPECT_EQ(Plate_Thickness_Limit_Check(nullptr, "", 1), 0);
}

TEST_F(PlateData, BlockRoundTripAndNewerVersionRefused) {
    Plate_Data pl = Default_Plate();
    pl.b = 300.0;
    pl.l = 450.5;
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Plate_Write(f, &pl), 0);
    const std::string bytes = Stream_Bytes(f);
    EXPECT_EQ(bytes.rfind(" 0\n 35.000000 300.000000 450.500000\n 3\n", 0), 0u) << bytes;
    rewind(f);
    Plate_Data back;
    Plate_Init(&back);
    EXPECT_EQ(Plate_Read(f, &back), 0);
    fclose(f);
    Material_Check(&back.material, back.t, nullptr, 0, "");
    EXPECT_EQ(Plate_Equal(&pl, &back), 1);

    // A version-1 block is refused after the warning.
    const std::string newer = " 1" + bytes.substr(2);
    FILE*             g = Stream_Of(newer);
    Plate_Data        other = Default_Plate();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plate_Read(g, &other), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("!! ACHTUNG !!"), std::string::npos);
    fclose(g);
    EXPECT_DOUBLE_EQ(other.b, 0.0);

    FILE* h = Stream_Of(" 0\n 35.0 x\n");
    EXPECT_EQ(Plate_Read(h, &other), 1);
    fclose(h);
    EXPECT_EQ(Plate_Write(nullptr, &pl), 1);
    EXPECT_EQ(Plate_Read(nullptr, &pl), 1);
}

TEST_F(PlateData, EqualWithinAHundredthOfAMillimetre) {
    const Plate_Data a = Default_Plate();
    Plate_Data       b = a;
    b.t += 0.01;
    b.l -= 0.01;
    EXPECT_EQ(Plate_Equal(&a, &b), 1);
    b.t += 0.002;
    EXPECT_EQ(Plate_Equal(&a, &b), 0);
    b = a;
    b.material.grade = 2;
    EXPECT_EQ(Plate_Equal(&a, &b), 0);
    EXPECT_EQ(Plate_Equal(&a, nullptr), 0);
}

TEST_F(PlateData, InitAndCopy) {
    Plate_Data src = Default_Plate();
    src.b = 120.0;
    Plate_Data dst;
    EXPECT_EQ(Plate_Init(&dst), 1);
    EXPECT_EQ(Plate_Init(nullptr), 0);
    EXPECT_DOUBLE_EQ(dst.material.E, 210000.0);
    EXPECT_DOUBLE_EQ(dst.t, 0.0);
    Plate_Init_From(&src, &dst);
    EXPECT_EQ(Plate_Equal(&src, &dst), 1);
    Plate_Init_From(nullptr, &dst);
    EXPECT_DOUBLE_EQ(dst.b, 0.0);
    Plate_Init_From(&src, nullptr);
}

TEST_F(PlateData, PrintoutLine) {
    const Plate_Data pl = Default_Plate();
    struct Case {
        int   mask;
        int   values;
        Lines lines;
    };
    const Case kCases[] = {
        {65, 0, {"Dicke t╬\\p╬r = 35.0 mm,  Stahlgüte S235"}},
        {64, 1, {"Dicke t╬\\p╬r = 35.0 mm"}},
        {67,
         1,
         {"Dicke t╬\\p╬r = 35.0 mm", "Stahlgüte S235, Rechenparameter:",
          "char. Streckgrenze f╬\\yp╬r = 235.0 N/mm²", "char. Zugfestigkeit f╬\\up╬r = 360.0 N/mm²",
          "Korrelationsbeiwert für Kehlnähte ╗╬\\wp╬r = 0.80"}},
        {0x70, 0, {"Dicke t╬\\p╬r = 35.0 mm,  Breite b╬\\p╬r = 0.0 mm,  Länge l╬\\p╬r = 0.0 mm"}},
        {0x1, 0, {"Stahlgüte S235"}},
        {0, 1, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mask);
        ZOZ_Para_State_Reset();
        Zoz_Capture doc;
        Plate_Print(&pl, doc.file(), c.mask, c.values, "p");
        EXPECT_EQ(Printed_Lines(doc), c.lines);
    }
    Plate_Data round = pl;
    round.b = 200.0;
    Zoz_Capture doc;
    Plate_Print(&round, doc.file(), 0x170, 0, nullptr);
    EXPECT_EQ(Printed_Lines(doc), Lines{"Dicke t╬\\╬r = 35.0 mm,  Durchmesser î╬\\╬r = 200.0 mm"});
    Plate_Print(nullptr, doc.file(), 65, 0, "p");
    Plate_Print(&pl, nullptr, 65, 0, "p");
}

TEST_F(PlateData, PrintoutLineOfAConcretePlate) {
    Plate_Data pl = Default_Plate();
    Concrete_Default(&pl.material);
    Zoz_Capture a;
    Plate_Print(&pl, a.file(), 0x240, 0, "");
    EXPECT_EQ(Printed_Lines(a), Lines{"Dicke t╬\\╬r = 35.0 mm,  Betongüte C20/25"});
    ZOZ_Para_State_Reset();
    Zoz_Capture b;
    Plate_Print(&pl, b.file(), 0x240, 1, "");
    EXPECT_EQ(
        Printed_Lines(b),
        (Lines{"Dicke t╬\\╬r = 35.0 mm",
               "Betongüte C20/25, Rechenparameter: char. Druckfestigkeit f╬\\ck╬r = 20.0 N/mm²"}));
}

TEST_F(PlateData, SheetLabelModes) {
    EXPECT_EQ(Plate_Sheet_Label_Width(), 110);
    EXPECT_EQ(Plate_Sheet_Mode(1), 80);
    EXPECT_EQ(Plate_Sheet_Mode(2), 30);
    EXPECT_EQ(Plate_Sheet_Mode(7), 110);
    EXPECT_EQ(Plate_Sheet_Label_Width(), 110);
}

// Hand calculations: S235 plate, t = 10 mm.
//   V_pl,Rd = 235 * 10 * 200 / (1.7320508 * 1.0) = 271 354.6 N
//   V_u,Rd  = 360 * 10 * 150 / (1.7320508 * 1.25) = 249 415.3 N
//   2025 edition: V_pl,Rd / 1.27 = 213 665.1 N
TEST_F(PlateData, ShearResistance) {
    EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 0, "l"),
                271354.6, 0.1);
    EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, nullptr, 0, "l"),
                249415.3, 0.1);
    // Only the net section when no gamma_M0 is given, nothing without factors.
    EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 1.25, nullptr, 0, "l"),
                249415.3, 0.1);
    EXPECT_EQ(Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 0.0, nullptr, 0, "l"), 0.0);
    Code_Edition_Flag = 1;
    EXPECT_NEAR(Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 0, "l"),
                213665.1, 0.1);
    Code_Edition_Flag = 0;

    Zoz_Capture doc;
    Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, doc.file(), 2, "lang");
    const Lines want = {
        "V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN,  A╬\\v╬r = "
        "h╬/.╬rt = 20.00 cm²,  h = 200.0 mm",
        "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 249.42 kN,  "
        "A╬\\v,net╬r = h╬\\net╬r╬/.╬rt = 15.00 cm²,  h╬\\net╬r = 150.0 mm",
        "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 249.42 kN",
    };
    EXPECT_EQ(Printed_Lines(doc), want);
    ZOZ_Para_State_Reset();
    Zoz_Capture one;
    Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, one.file(), 0, "l");
    EXPECT_EQ(Printed_Lines(one),
              Lines{"Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) "
                    "= 271.35 kN"});
}

// Hand calculations: b = 100 mm, t = 10 mm, b_net = 80 mm, S235.
//   N_pl,Rd  = 100 * 10 * 235 / 1.0 = 235 000 N
//   N_u,Rd   = 0.9 * 80 * 10 * 360 / 1.25 = 207 360 N
//   N_net,Rd = 80 * 10 * 235 / 1.0 = 188 000 N
TEST_F(PlateData, TensionResistance) {
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 0, 0.8, 0, 1.0, 1.25, nullptr, 0),
                235000.0, 1e-6);
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 80, 0.8, 0, 1.0, 1.25, nullptr, 0),
                207360.0, 1e-6);
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 80, 0.8, 1, 1.0, 1.25, nullptr, 0),
                188000.0, 1e-6);
    // The given k counts in the 2025 edition: 0.8 * 80 * 10 * 360 / 1.25 = 184 320 N.
    Code_Edition_Flag = 1;
    EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 100, 80, 0.8, 0, 1.0, 1.25, nullptr, 0),
                184320.0, 1e-6);
    Code_Edition_Flag = 0;
    EXPECT_EQ(Plate_Tension_Resistance(235, 360, 10, 100, 0, 0.9, 0, 0.0, 1.25, nullptr, 0), 0.0);

    Zoz_Capture doc;
    Plate_Tension_Resistance(235, 360, 10, 100, 80, 0.9, 0, 1.0, 1.25, doc.file(), 2);
    const Lines want = {
        "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 235.00 kN,  A = b╬/.╬rt = 10.00 cm²,  b = "
        "100.0 mm",
        "N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 207.36 kN,  k = 0.90,  "
        "A╬\\net╬r = b╬\\net╬r╬/.╬rt = 8.00 cm²,  b╬\\net╬r = 80.0 mm",
        "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 207.36 kN",
    };
    EXPECT_EQ(Printed_Lines(doc), want);
    ZOZ_Para_State_Reset();
    Zoz_Capture gross;
    Plate_Tension_Resistance(235, 360, 10, 100, 0, 0.9, 0, 1.0, 1.25, gross.file(), 1);
    EXPECT_EQ(
        Printed_Lines(gross),
        Lines{
            "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 235.00 kN"});
    ZOZ_Para_State_Reset();
    Zoz_Capture result;
    Plate_Tension_Resistance(235, 360, 10, 100, 80, 0.9, 1, 1.0, 1.25, result.file(), 0);
    EXPECT_EQ(Printed_Lines(result), Lines{"Zugtragfähigkeit N╬\\t,Rd╬r = 188.00 kN"});
}

// Hand calculation: W_t = 10 * 100² / 6 = 16 666.7 mm³, f_y / sqrt(3) = 135.677 N/mm²,
// M_Rd = 2 261 288.6 Nmm.
TEST_F(PlateData, TorsionResistance) {
    EXPECT_NEAR(Plate_Torsion_Resistance(235, 10, 100, 1.0, nullptr, 0, "b"), 2261288.6, 0.1);
    EXPECT_EQ(Plate_Torsion_Resistance(235, 10, 100, 0.01, nullptr, 0, "b"), 0.0);
    EXPECT_EQ(Plate_Torsion_Resistance(0.01, 10, 100, 1.0, nullptr, 0, "b"), 0.0);
    Zoz_Capture doc;
    Plate_Torsion_Resistance(235, 10, 100, 1.0, doc.file(), 2, "b");
    const Lines want = {
        "Schubtragfähigkeit infolge Torsion M╬\\Rd╬r = W╬\\t╬r╬/.╬rf╬\\y╬r / "
        "(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 2.26 kNm",
        "W╬\\t╬r = t╬/.╬rb╬/2╬r / 6 = 16.67 cm³,  b = 100.0 mm",
    };
    EXPECT_EQ(Printed_Lines(doc), want);
}

// Sizes that are no number or beyond every member fail the check too.
TEST_F(PlateData, SizeThatIsNoNumberOrBeyondEveryMemberFails) {
    const std::string nok = Markup_Not_OK();
    struct Size_Case {
        double      t;
        const char* line;
    };
    const Size_Case kSizes[] = {
        {NAN, "Blechdicke t ist keine Zahl  "},
        {INFINITY, "Blechdicke t ist keine Zahl  "},
        {1e308, "Blechdicke t = 1e+308 mm liegt nicht im Bereich 0 bis 10000 mm  "},
        {10000.5, "Blechdicke t = 10000.5 mm liegt nicht im Bereich 0 bis 10000 mm  "},
    };
    for (const Size_Case& c : kSizes) {
        SCOPED_TRACE(c.t);
        Plate_Data pl = Default_Plate();
        pl.t = c.t;
        Zoz_Capture doc;
        EXPECT_EQ(Plate_Check(&pl, doc.file(), 0, kPlateThickness, ""), 1);
        EXPECT_EQ(Printed_Lines(doc), Lines{c.line + nok});
    }
    Plate_Data pl = Default_Plate();
    pl.t = 10000;
    EXPECT_EQ(Plate_Check(&pl, nullptr, 0, kPlateThickness, ""), 0);
}
