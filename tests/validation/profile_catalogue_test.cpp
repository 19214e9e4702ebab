// Source: section tables of a public open-source structural-analysis
// repository, compiled from the manufacturers' published tables
// (ArcelorMittal sections catalogue: IPE 300, HE 200 B) and from the
// EN 10210-2 formulae (hot-finished RHS 200 x 100 x 8). Values copied as
// published there: SI units (m, m², m³, m⁴), the strong axis named z.
//
// The generated profile table PROFIL and the profile manager's database must
// hold these values after unit conversion. The PROFIL records are decoded
// here byte by byte, apart from the program's reader.

#include "profiles/profile_manager.h"
#include "profiles/profile_search.h"
#include "profiles/profile_table.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Catalogue_Section {
    const char* table_name;
    const char* manager_name;
    double      h, b, tw, tf, r;        // m; r of the hollow section is its wall t
    double      A;                      // m²
    double      P;                      // kg/m
    double      Iz, Iy;                 // m⁴, strong and weak axis
    double      Wzel, Wyel, Wzpl, Wypl; // m³
    double      iz, iy;                 // m
    double      It;                     // m⁴
    double      d;                      // m, straight web depth (0: none)
    double      Av_strong, Av_weak;     // m², published shear areas (0: none)
};

const Catalogue_Section kSections[] = {
    {"IPE300",  "IPE 300", 0.3,       0.15,      0.0071,    0.0107,   0.015,
     0.005381,  42.2,      8.356e-05, 6.038e-06, 0.0005571, 8.05e-05, 0.0006284,
     0.0001252, 0.1246,    0.0335,    2.012e-07, 0.2486,    0.002568, 0},
    {"HE200B",  "HE 200 B", 0.2,       0.2,       0.009,     0.015,     0.018,
     0.00781,   61.3,       5.696e-05, 2.003e-05, 0.0005696, 0.0002003, 0.0006425,
     0.0003058, 0.0854,     0.0507,    5.928e-07, 0.134,     0.002483,  0},
    {"MSH200X100X8",
     "MSH 200 X 100 X 8",
     0.2,
     0.1,
     0.008,
     0.008,
     0.008,
     0.004475327412287184,
     35.131320186454396,
     2.2336015113913767e-05,
     7.390094311239264e-06,
     0.00022336015113913767,
     0.00014780188622478526,
     0.00028195039333392467,
     0.00017178402271956537,
     0.07064646582762758,
     0.040636152702306944,
     1.8044557076631903e-05,
     0,
     0.0029835516081914556,
     0.0014917758040957278},
};

const std::string kGenerated = EC3_GENERATED_DATA_DIR;

float Float_At(const std::string& bytes, size_t offset) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = u << 8 | static_cast<unsigned char>(bytes[offset + i]);
    float f;
    memcpy(&f, &u, sizeof f);
    return f;
}

// The 160 bytes of the named record of the generated table, empty when absent.
std::string Table_Record(const std::string& name) {
    const std::string bytes = Read_File(kGenerated + "/PROFIL");
    for (size_t i = 0; i + 160 <= bytes.size(); i += 160) {
        std::string padded = name;
        padded.resize(16, ' ');
        if (bytes.compare(i, 16, padded) == 0) return bytes.substr(i, 160);
    }
    return {};
}

// Single-precision storage: 32-bit floats hold about seven digits.
void Expect_Value(double stored, double expected, const char* what) {
    EXPECT_NEAR(stored, expected, 1e-6 * std::fabs(expected) + 1e-9) << what;
}

} // namespace

TEST(Profile_Catalogue, TableHoldsTheCatalogueValuesInCentimetres) {
    for (const Catalogue_Section& s : kSections) {
        SCOPED_TRACE(s.table_name);
        const std::string rec = Table_Record(s.table_name);
        ASSERT_EQ(rec.size(), 160u);
        auto       T = [&](int i) { return static_cast<double>(Float_At(rec, 16 + 4 * i)); };
        const bool hollow = s.d == 0;
        // m -> cm: 100; m² -> cm²: 1e4; m³ -> cm³: 1e6; m⁴ -> cm⁴: 1e8.
        Expect_Value(T(0), s.h * 100, "h");
        Expect_Value(T(1), s.b * 100, "b");
        Expect_Value(T(2), s.tw * 100, "t_w");
        Expect_Value(T(3), s.tf * 100, "t_f");
        Expect_Value(T(4), s.A * 1e4, "A");
        Expect_Value(T(5), s.P, "mass");
        Expect_Value(T(6), s.h * 50, "centroid from the bottom edge");
        Expect_Value(T(7), s.b * 50, "centroid from the reference edge");
        EXPECT_EQ(T(8), 0.0);
        Expect_Value(T(9), s.Iz * 1e8, "I_y");
        Expect_Value(T(10), s.Iy * 1e8, "I_z");
        Expect_Value(T(11), s.iz * 100, "i_y");
        Expect_Value(T(12), s.iy * 100, "i_z");
        Expect_Value(T(13), s.Iz * 1e8, "I_1");
        Expect_Value(T(14), -s.Wzel * 1e6, "W_y-");
        Expect_Value(T(15), s.Wzel * 1e6, "W_y+");
        Expect_Value(T(16), s.Wzpl * 1e6, "W_pl,y");
        Expect_Value(T(17), s.Wzpl * 1e6, "W_pl,y");
        Expect_Value(T(18), s.Iy * 1e8, "I_2");
        Expect_Value(T(19), -s.Wyel * 1e6, "W_z-");
        Expect_Value(T(20), s.Wyel * 1e6, "W_z+");
        Expect_Value(T(21), s.Wypl * 1e6, "W_pl,z");
        Expect_Value(T(22), s.Wypl * 1e6, "W_pl,z");
        Expect_Value(T(23), s.It * 1e8, "I_T");
        EXPECT_EQ(T(24), 0.0); // the catalogue gives no warping constant
        // Hollow sections: EN 10210-2 corner radii 1.5 t outside, t inside.
        Expect_Value(T(25), hollow ? 1.5 * s.r * 100 : s.r * 100, "root radius");
        Expect_Value(T(26), hollow ? s.r * 100 : 0, "toe radius");
        Expect_Value(T(27), hollow ? 0 : (s.h - s.d) * 50, "fillet depth");
        for (int i = 28; i < 35; ++i) EXPECT_EQ(T(i), 0.0) << i;
        EXPECT_EQ(rec.substr(156, 4), hollow ? "026R" : s.table_name[0] == 'I' ? "001D" : "006D");
    }
}

// The catalogue's channel warping constants, published in 10³ cm⁶ (UPN 80
// 0.18, UPN 100 0.41, UPN 200 9.07, UPN 300 69.1, UPN 400 221); the source's
// own I_w carries a factor 1e-7 against m⁶, rescaled in the readable table.
TEST(Profile_Catalogue, ChannelsCarryThePublishedWarpingConstants) {
    struct Channel {
        const char* name;
        double      I_w; // cm⁶
    };
    const Channel kChannels[] = {{"UPN80", 0.18e3},
                                 {"UPN100", 0.41e3},
                                 {"UPN200", 9.07e3},
                                 {"UPN300", 69.1e3},
                                 {"UPN400", 221e3}};
    for (const Channel& c : kChannels) {
        SCOPED_TRACE(c.name);
        const std::string rec = Table_Record(c.name);
        ASSERT_EQ(rec.size(), 160u);
        Expect_Value(Float_At(rec, 16 + 4 * 24), c.I_w, "I_w");
    }
}

TEST(Profile_Catalogue, LookupsAndTheManagerDatabaseAgree) {
    Env_Override data("DATA", kGenerated.c_str());
    Env_Override exec("EXEC", nullptr);
    for (const Catalogue_Section& s : kSections) {
        SCOPED_TRACE(s.table_name);
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
        float t[35];
        char  tag[5];
        ASSERT_GT(Lookup_Profile(s.table_name, t, tag), 0);
        Expect_Value(t[kT_I1], s.Iz * 1e8, "I_1");
        Expect_Value(t[kT_Wpl_Y], s.Wzpl * 1e6, "W_pl,y");

        const Profile_Manager_Record* m = Find_Profile_Manager_Record(s.manager_name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->alias, s.table_name);
        Expect_Value(m->values[kM_Height], s.h * 100, "h");
        Expect_Value(m->values[kM_Area], s.A * 1e4, "A");
        Expect_Value(m->values[12], s.iz * 100, "i_y");
        Expect_Value(m->values[14], s.Iz * 1e8, "I_1");
        Expect_Value(m->values[19], s.Iy * 1e8, "I_2");
        Expect_Value(m->values[24], s.It * 1e8, "I_T");
        EXPECT_EQ(m->values[kM_Shear_Centre_Y], 0.0f); // doubly symmetric

        // Shear areas (EN 1993-1-1 6.2.6(3)) against the published ones. The
        // catalogue's A is rounded to three or four digits: 0.1 %.
        double web, a_vy, a_vz;
        ASSERT_EQ(Profile_Shear_Areas(m, &web, &a_vy, &a_vz), 1);
        EXPECT_NEAR(a_vz, s.Av_strong * 1e4, 1e-3 * s.Av_strong * 1e4);
        if (s.Av_weak > 0) {
            EXPECT_NEAR(a_vy, s.Av_weak * 1e4, 1e-6 * s.Av_weak * 1e4);
        }
    }
    Reset_Profile_Table_State();
    Reset_Profile_Manager_State();
}
