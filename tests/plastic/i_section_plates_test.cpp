#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "plastic/i_section_plates.h"
#include "plastic/plastic_limit_outline.h"
#include "printout/zoz_capture.h"
#include "profiles/profile_table.h"
#include "profiles/section_descriptor.h"
#include "profiles/section_method_record.h"
#include "support/printout_lines.h"
#include "support/profile_library_fixture.h"
#include "support/scratch.h"
#include "thinwall/section_link.h"

namespace {

constexpr double kF_y = 23.5; // S235, kN/cm²

// IPE 300: h 30, b 15, t_w 0.71, t_f 1.07 cm; its plates W_pl,y = b t_f (h - t_f)
// + t_w (h - t_f)² / 4 and, of the flanges alone, W_pl,z = 2 t_f b² / 4.
constexpr double kH = 30, kB = 15, kT_w = 0.71, kT_f = 1.07;
constexpr double kW_pl_y = kB * kT_f * (kH - kT_f) + kT_w * (kH - kT_f) * (kH - kT_f) / 4;
constexpr double kW_pl_z = 2 * kT_f * kB * kB / 4;

// The computing section set up from the installation's profile table with
// the real thin-walled solver, as the program runs it.
class ISectionPlates : public Profile_Library_Test {
protected:
    // The key of a rolled profile by name, turned by 90 degrees or not.
    static Computing_Section_Key Rolled(const char* name, bool turned = false) {
        Section_Descriptor d{};
        Init_Section_Descriptor(&d);
        Set_Section_Descriptor_Profile(&d, 5, 110, name);
        d.rotated = turned ? 1 : 0;
        Computing_Section_Key key{};
        EXPECT_EQ(Descriptor_To_Section_Key(&d, 0.5, &key), 1);
        return key;
    }
    // The key of a parametric shape; the form holds the same dimensions.
    static Computing_Section_Key Shape(int kind, std::initializer_list<float> dims,
                                       Section_Key_Data* data) {
        Computing_Section_Key key{};
        key.kind = kind;
        key.grade = 5;
        int i = 0;
        for (float v : dims) key.dims[i] = data->dims[i] = v, ++i;
        return key;
    }
    // The smaller elastic modulus of the computing section about one axis.
    static double W_el(int positive, int negative) {
        const double* v = Get_Computing_Section()->values;
        return std::fmin(std::fabs(v[positive]), std::fabs(v[negative]));
    }
};

} // namespace

TEST_F(ISectionPlates, RolledIWithItsShapeFactors) {
    const Computing_Section_Key key = Rolled("IPE300");
    Section_Key_Data            data{};
    ASSERT_EQ(TSV_I_Prepare(7, &key, &data, key.name, 0), kTSV_I_Applies);
    EXPECT_EQ(TSV_I_Get_Method_Word(&key, &data), kTSV_I_I | 7 << 4 | 0x1000000);
    const float* m = TSV_I_Method_Data(&key, &data);
    // The web reaches from flange centre to flange centre: h - t_f.
    EXPECT_NEAR(m[kTSV_I_Hw], kH - kT_f, 1e-5);
    EXPECT_NEAR(m[kTSV_I_Tw], kT_w, 1e-6);
    EXPECT_NEAR(m[kTSV_I_Z1], -(kH - kT_f) / 2, 1e-5);
    EXPECT_NEAR(m[kTSV_I_Z2], (kH - kT_f) / 2, 1e-5);
    EXPECT_NEAR(m[kTSV_I_B1], kB, 1e-6);
    EXPECT_NEAR(m[kTSV_I_T2], kT_f, 1e-6);
    // alpha_pl = M_pl / M_el of the plates, the load increase stopping within
    // u in [0.995, 1].
    const double a_y = kW_pl_y / W_el(kDWQB_V_W_Eta_Pos, kDWQB_V_W_Eta_Neg);
    const double a_z = kW_pl_z / W_el(kDWQB_V_W_Zeta_Pos, kDWQB_V_W_Zeta_Neg);
    EXPECT_GE(m[kTSV_I_Alpha_Pl_Y], 0.995 * a_y - 1e-5);
    EXPECT_LE(m[kTSV_I_Alpha_Pl_Y], a_y + 1e-5);
    EXPECT_GE(m[kTSV_I_Alpha_Pl_Z], 0.995 * a_z - 1e-5);
    EXPECT_LE(m[kTSV_I_Alpha_Pl_Z], a_z + 1e-5);
    EXPECT_NEAR(a_y, 1.11, 0.02); // 612.9 / 557.1 of the catalogue, less the fillets

    // The check of the form at the computing section: M_y alone.
    Internal_Forces f{};
    f.M_y = 10000;
    const TSV_Strength s{kF_y, kF_y};
    TSV_I_Result       r{};
    ASSERT_EQ(TSV_I_Check_Forces(&f, &s, &key, &data, key.name, &r), 1);
    EXPECT_GE(r.U, 10000 / (kW_pl_y * kF_y) - 1e-6);
    EXPECT_LE(r.U, 10000 / (0.995 * kW_pl_y * kF_y) + 1e-6);
}

TEST_F(ISectionPlates, TurnedRolledIInTurnedUseIsOneFlangeAndAWeb) {
    const Computing_Section_Key key = Rolled("IPE300", true);
    Section_Key_Data            data{};
    ASSERT_EQ(TSV_I_Prepare(0, &key, &data, key.name, kTSV_I_Turned_Use), kTSV_I_Applies);
    const float* m = data.method_data;
    EXPECT_EQ(data.method_word & 0xF, kTSV_I_T);
    EXPECT_NEAR(m[kTSV_I_B2], kH - kT_f, 1e-5);
    EXPECT_NEAR(m[kTSV_I_T2], kT_w, 1e-6);
    EXPECT_NEAR(m[kTSV_I_Hw], kB, 1e-6);
    EXPECT_NEAR(m[kTSV_I_Tw], 2 * kT_f, 1e-6);
    EXPECT_EQ(m[kTSV_I_B1], 0.0f);
    // Turned without the turned-use option: the two-flange plates.
    ASSERT_EQ(TSV_I_Prepare(0, &key, &data, key.name, 0), kTSV_I_Applies);
    EXPECT_EQ(data.method_word & 0xF, kTSV_I_I);
}

TEST_F(ISectionPlates, ParametricIWebBetweenTheFlanges) {
    Section_Key_Data            data{};
    const Computing_Section_Key key = Shape(1, {30, 15, 0.71, 1.07}, &data);
    ASSERT_EQ(TSV_I_Prepare_Plain(0, &key, &data, key.name), kTSV_I_Applies);
    EXPECT_NEAR(data.method_data[kTSV_I_Hw], 30 - 2 * 1.07, 1e-5);
    EXPECT_NEAR(data.method_data[kTSV_I_Z1], -(30 - 1.07) / 2, 1e-5);
}

TEST_F(ISectionPlates, ShapeFactorsOfRectangleAndTube) {
    // Rectangle: W_pl / W_el = 1.5 about both axes, in closed form.
    Section_Key_Data            bar{};
    const Computing_Section_Key flat = Shape(11, {10, 2}, &bar);
    ASSERT_EQ(TSV_I_Prepare(0, &flat, &bar, flat.name, 0), kTSV_I_Applies);
    EXPECT_EQ(bar.method_word & 0xF, kTSV_I_Rectangle);
    EXPECT_NEAR(bar.method_data[kTSV_I_Alpha_Pl_Y], 1.5, 1e-4);
    EXPECT_NEAR(bar.method_data[kTSV_I_Alpha_Pl_Z], 1.5, 1e-4);
    // CHS 219.1 x 8: W_pl / W_el = 356.68 / 270.16 = 1.320 (profile table), the
    // search stopping at u >= 0.995.
    const Computing_Section_Key tube = Rolled("R219.1X8");
    Section_Key_Data            data{};
    ASSERT_EQ(TSV_I_Prepare(0, &tube, &data, tube.name, 0), kTSV_I_Applies);
    EXPECT_EQ(data.method_word & 0xF, kTSV_I_Tube);
    EXPECT_GE(data.method_data[kTSV_I_Alpha_Pl_Y], 1.314);
    EXPECT_LE(data.method_data[kTSV_I_Alpha_Pl_Y], 1.3205);
}

TEST_F(ISectionPlates, ShapesAndOptionsTheMethodTakes) {
    struct Case {
        const char* what;
        int         kind; // key kind; 0 a rolled profile by name
        const char* name;
        int         flags;
        int         prepared, applicable;
    };
    const Case cases[] = {
        {"hollow section without turned use", 0, "MSH100X100X5", 0, 2, 0},
        {"angle", 0, "L100X10", 0, 3, 1},
        {"angle in turned use", 0, "L100X10", 1, 2, 0},
        {"key kind 4", 4, "", 0, 2, 0},
        {"key kind 8", 8, "", 0, 2, 0},
        {"key kind 14", 14, "", 0, 2, 0},
        {"key kind 2", 2, "", 0, 3, 1},
        {"key kind 5", 5, "", 0, 3, 1},
        {"key kind 6", 6, "", 0, 3, 1},
        // the predicate keeps its own rule for kinds 2 and 6 in turned use
        {"key kind 2 in turned use", 2, "", 1, 3, 0},
        {"key kind 6 in turned use", 6, "", 1, 2, 1},
        {"imported", 99, "", 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Section_Key_Data      data{};
        Computing_Section_Key key =
            c.kind == 0 ? Rolled(c.name)
                        : Shape(c.kind, {30, 15, 0.71, 1.07, 15, 1.07, 0.71, 30}, &data);
        EXPECT_EQ(TSV_I_Prepare(0, &key, &data, key.name, c.flags), c.prepared);
        EXPECT_EQ(TSV_I_Applicable(&key, &data, key.name, c.flags), c.applicable);
        if (c.prepared == kTSV_I_Not_Applicable) {
            EXPECT_EQ(data.method_word, 0);
        }
    }
    // A table that holds the name under another record, and missing arguments.
    Computing_Section_Key key = Rolled("IPE300");
    Section_Key_Data      data{};
    ++key.record;
    EXPECT_EQ(TSV_I_Prepare(0, &key, &data, key.name, 0), kTSV_I_Not_Applicable);
    EXPECT_EQ(TSV_I_Prepare(0, nullptr, &data, "", 0), kTSV_I_Not_Applicable);
    EXPECT_EQ(TSV_I_Prepare(0, &key, nullptr, key.name, 0), kTSV_I_Not_Applicable);
    EXPECT_EQ(TSV_I_Shape_Supported(&key, &data, key.name), 1);
    // Dimensions that are not numbers give no plates.
    Section_Key_Data            nan_data{};
    const Computing_Section_Key nan_key = Shape(1, {std::nanf(""), 15, 0.71, 1.07}, &nan_data);
    EXPECT_EQ(TSV_I_Prepare(0, &nan_key, &nan_data, nan_key.name, 0), kTSV_I_Not_Applicable);
}

TEST_F(ISectionPlates, TurnedFlatBarExchangesItsSides) {
    // A table of one flat bar 100 x 20 mm (h, b first; cm).
    Scratch_Dir dir;
    std::string record(kProfil_Record_Size, '\0');
    std::memcpy(record.data(), "FL100X20        ", kProfil_Name_Size);
    const float hb[2] = {10, 2};
    std::memcpy(record.data() + kProfil_Values_Offset, hb, sizeof hb);
    std::memcpy(record.data() + kProfil_Tag_Offset, "011F", 4);
    ASSERT_TRUE(Write_File(dir / "PROFIL", record));
    Env_Override data_dir("DATA", dir.path().c_str());
    Reset_Profile_Table_State();
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        const Computing_Section_Key key = Rolled("FL100X20", turned);
        Section_Key_Data            data{};
        ASSERT_EQ(TSV_I_Prepare(0, &key, &data, key.name, 0), kTSV_I_Applies);
        EXPECT_EQ(data.method_word & 0xF, kTSV_I_Rectangle);
        EXPECT_EQ(data.method_data[kTSV_I_Hw], turned ? 2.0f : 10.0f);
        EXPECT_EQ(data.method_data[kTSV_I_Tw], turned ? 10.0f : 2.0f);
    }
}

// ---- Printout ----

namespace {

TSV_I_Input IPE300_Plates() {
    TSV_I_Input in{};
    in.kind = kTSV_I_I;
    in.z1 = -(kH - kT_f) / 2, in.z2 = (kH - kT_f) / 2;
    in.b1 = in.b2 = kB, in.t1 = in.t2 = kT_f;
    in.h_w = kH - kT_f, in.t_w = kT_w;
    return in;
}

std::vector<std::string> Printed(const TSV_I_Result& r) {
    Zoz_Capture capture;
    EXPECT_EQ(TSV_I_Print_Results(capture.file(), 0, "  ", &r), 1);
    return Printed_Lines(capture);
}

TSV_I_Result Checked(const Internal_Forces& f, const TSV_I_Input& in) {
    const TSV_Strength s{kF_y, kF_y};
    TSV_I_Result       r{};
    EXPECT_EQ(TSV_I_Load_Increase(&f, &s, &in, &r), 1);
    return r;
}

} // namespace

TEST(ISectionPrintout, CompleteCheckOfThePlates) {
    Internal_Forces f{};
    f.N = 400, f.M_y = 10000;
    const auto lines = Printed(Checked(f, IPE300_Plates()));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0],
              "  Teilschnittgrößen Gurt oben:  V╬\\o╬r = 0.00 kN,  M╬\\xp,o╬r = 0.00 kNm,  "
              "M╬\\Sa,o╬r = 0.00 kNm");
    EXPECT_EQ(
        lines[3],
        "  Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 400.00 kN,  M╬\\y,s╬r = 100.00 kNm");
    EXPECT_EQ(
        lines[4],
        "  Ausnutzung aus Schub:  U╬\\\xD6,o╬r = 0.000,  U╬\\\xD6,u╬r = 0.000,  U╬\\\xD6,s╬r = "
        "0.000  \x88  U╬\\\xD6╬r = 0.000");
    EXPECT_EQ(
        lines[5],
        "  Reduktionsfaktoren der Streckgrenzen:   \xC1╬\\y,\xD6,o╬r = 1.000,  \xC1╬\\y,\xD6,u╬r = "
        "1.000,  \xC1╬\\y,\xD6,s╬r = 1.000");
    // N_pl,s = 28.93 x 0.71 x 23.5 = 482.70 kN of the web
    EXPECT_EQ(lines[1].rfind("  Teilschnittgrößen Gurt unten:  V╬\\u╬r = 0.00 kN", 0), 0u);
    EXPECT_EQ(lines[9], "  Grenznormalkräfte Steg:  -482.70 kN \xF3 N╬\\s╬r \xF3 482.70 kN");
    EXPECT_EQ(
        lines[11].rfind(
            "  Ausnutzung y-Moment (Schwerpunkt):  -120.05 kNm \xF3 M╬\\y,s╬r \xF3 120.05 kNm", 0),
        0u);
    EXPECT_EQ(
        lines[12].rfind(
            "  Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\\xCC,pl╬r = 0.88", 0),
        0u);
}

TEST(ISectionPrintout, StoppedByShearShowsForcesAndShear) {
    Internal_Forces f{};
    f.V_z = 1.5 * (kH - kT_f) * kT_w * kF_y / std::sqrt(3.0);
    const auto lines = Printed(Checked(f, IPE300_Plates()));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].rfind("  Ausnutzung aus Schub:", 0), 0u);
    EXPECT_EQ(
        lines[5].rfind(
            "  Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\\xCC,pl╬r = 1.50", 0),
        0u);
}

TEST(ISectionPrintout, ClosedFormsAndNothingToPrint) {
    TSV_I_Input tube{};
    tube.kind = kTSV_I_Tube;
    tube.h_w = 21.91, tube.t_w = 0.8;
    TSV_I_Input bar{};
    bar.kind = kTSV_I_Rectangle;
    bar.h_w = 10, bar.t_w = 2;
    Internal_Forces f{};
    f.N = 235, f.M_y = 881.25;
    const auto tube_lines = Printed(Checked(f, tube));
    ASSERT_EQ(tube_lines.size(), 6u); // shear, eta, N, M, the method's U and the closing line
    EXPECT_EQ(tube_lines[3].rfind("  Ausnutzung Moment:", 0), 0u);
    const auto bar_lines = Printed(Checked(f, bar));
    ASSERT_EQ(bar_lines.size(), 4u); // no closing line for the rectangle
    EXPECT_EQ(bar_lines[3], "  Ausnutzung aus Schub und Biegung:  U╬\\\xCC╬r = 1.000");

    const TSV_I_Result none{};
    Zoz_Capture        capture;
    EXPECT_EQ(TSV_I_Print_Results(capture.file(), 0, nullptr, &none), 1);
    EXPECT_TRUE(Printed_Lines(capture).empty());
    EXPECT_EQ(TSV_I_Print_Results(nullptr, 0, "", &none), 0);
    EXPECT_EQ(TSV_I_Print_Results(capture.file(), 0, "", nullptr), 0);
}

// The three methods share one record: enabling the plastic limit stresses
// after the I-section preparation replaces the word and entries 0 to 5 and
// leaves the I-section's plates and shape factors in entries 6 to 15.
TEST_F(ISectionPlates, PlasticLimitStressesReplaceTheFirstSixEntries) {
    Section_Key_Data            data{};
    const Computing_Section_Key key = Shape(1, {30, 15, 0.71, 1.07}, &data);
    ASSERT_EQ(TSV_I_Prepare_Plain(0, &key, &data, key.name), kTSV_I_Applies);
    float kept[16];
    std::memcpy(kept, data.method_data, sizeof kept);
    Computing_Section* cs = Get_Computing_Section();
    const int          outline = cs->outline_switch;
    cs->outline_switch = 1;
    PLO_Options o;
    o.flags = 0x21;
    ASSERT_EQ(PLO_Enable(&o, &key, &data, key.name), kPLO_Enabled);
    cs->outline_switch = outline;
    EXPECT_EQ(PLO_Get_Method_Word(&key, &data), 0x21 | kMethod_Word_Prepared);
    const float want[6] = {1.0f, 1.0f, 0.001f, 150.0f, 0.001f, 1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(data.method_data[i], want[i]) << i;
    for (int i = 6; i < 16; ++i) EXPECT_EQ(data.method_data[i], kept[i]) << i;
}
