// Text block of one weld: a round trip of every input with option 0x20 set
// afterwards, the upgrades of the older block versions (the side flag stored
// the other way round up to version 5, the weld length of version 0, the
// forces per length at the root doubled up to version 4), the upgrade
// messages outside refresh mode, and the refusals.

#include "weld/weld_seam_block.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "weld_capture.h"

namespace {

std::string g_box;
int         g_boxes = 0;
void        Record_Box(const char* text) {
           g_box = text;
           ++g_boxes;
}

class WeldSeamBlock : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        weld_test::Install_Services();
        // The plates go through the shell's own plate block.
        Weld_Services svc = Weld_Get_Services();
        svc.message_box = Record_Box;
        Weld_Set_Services(&svc);
        g_box.clear();
        g_boxes = 0;
    }
    void TearDown() override { weld_test::Reset_All(); }

    // A block of the given version: a fillet-weld geometry (its own version 3),
    // three plates of 10, 12 and 0 mm, and the loading line as given.
    static std::string Block(int version, const std::string& loading) {
        std::string text = " " + std::to_string(version) + "\n";
        text += " 3\n 0 5.0 0 0 0 0 90.0 120.0 1 0.0\n 0 0 0 500.0\n";
        for (double t : {10.0, 12.0, 0.0}) {
            Weld_Plate p;
            Weld_Plate_Init(&p);
            p.t = t;
            FILE* f = tmpfile();
            Plate_Write(f, &p);
            text += Contents(f);
            fclose(f);
        }
        return text + loading;
    }
    static std::string Contents(FILE* f) {
        rewind(f);
        std::string s;
        for (int c; (c = fgetc(f)) != EOF;) s += static_cast<char>(c);
        return s;
    }
    static FILE* File_With(const std::string& text) {
        FILE* f = tmpfile();
        fputs(text.c_str(), f);
        rewind(f);
        return f;
    }
    // Reads the text into a fresh seam; the result of the reader.
    static int Read(const std::string& text, Weld_Seam* s) {
        FILE*     f = File_With(text);
        const int rc = Read_Weld_Seam(f, s);
        fclose(f);
        return rc;
    }
};

TEST_F(WeldSeamBlock, RoundTripKeepsEveryInputAndSetsTheEccentricity) {
    Weld_Seam s;
    Init_Weld_Seam(&s);
    s.geometry.kind = WELD_FILLET;
    s.geometry.a = 6;
    s.geometry.l = 180;
    s.geometry.theta = 75;
    s.geometry.e = 1.5;
    s.side = 2;
    s.plate1.t = 12;
    s.plate1.b = 150;
    s.plate1.l = 300;
    s.plate1.material.grade = 3;
    s.plate2.t = 20;
    s.packing_plates = 1;
    s.t_p = 4;
    s.options = WELD_OPT_DIRECTIONAL;
    s.load_mode = WELD_LOAD_PER_LENGTH;
    s.N_Ed = 1.5;
    s.M_p_Ed = 2.5;
    s.M_s_Ed = 3.5;
    s.V_p_Ed = 4.5;
    s.V_s_Ed = 5.5;
    s.F_sigma_perp = 6.5;
    s.F_tau_perp = 7.5;
    s.F_tau_par = 8.5;
    s.sigma_perp = 9.5;
    s.tau_perp = 10.5;
    s.tau_par = 11.5;
    s.F_w_Ed_given = 12.5;
    s.sigma_w_Ed = 13.5;
    s.spare_int = 7;
    s.spare_real = 14.5;

    FILE* f = tmpfile();
    ASSERT_EQ(Write_Weld_Seam(f, &s), 0);
    const std::string text = Contents(f);
    fclose(f);
    // the version first, the loading line last
    EXPECT_EQ(text.substr(0, 4), " 7\n ");
    const std::string last =
        " 8 1 1.500000 4.500000 3.500000 5.500000 6.500000 7.500000 8.500000"
        " 9.500000 10.500000 11.500000 12.500000 13.500000 2 1 2.500000 7 14.500000\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);

    Weld_Seam back;
    Init_Weld_Seam(&back);
    ASSERT_EQ(Read(text, &back), 0);
    EXPECT_EQ(Weld_Geometry_Equal(&s.geometry, &back.geometry), 1);
    EXPECT_EQ(back.side, 2);
    EXPECT_NEAR(back.plate1.t, 12, 1e-12);
    EXPECT_NEAR(back.plate1.b, 150, 1e-12);
    EXPECT_NEAR(back.plate1.l, 300, 1e-12);
    EXPECT_EQ(back.plate1.material.grade, 3);
    EXPECT_NEAR(back.plate2.t, 20, 1e-12);
    EXPECT_EQ(back.packing_plates, 1);
    EXPECT_NEAR(back.t_p, 4, 1e-12);
    EXPECT_EQ(back.options, WELD_OPT_DIRECTIONAL | WELD_OPT_ECCENTRICITY);
    EXPECT_EQ(back.load_mode, WELD_LOAD_PER_LENGTH);
    const double Weld_Seam::*fields[] = {
        &Weld_Seam::N_Ed,       &Weld_Seam::M_p_Ed,     &Weld_Seam::M_s_Ed,
        &Weld_Seam::V_p_Ed,     &Weld_Seam::V_s_Ed,     &Weld_Seam::F_sigma_perp,
        &Weld_Seam::F_tau_perp, &Weld_Seam::F_tau_par,  &Weld_Seam::sigma_perp,
        &Weld_Seam::tau_perp,   &Weld_Seam::tau_par,    &Weld_Seam::F_w_Ed_given,
        &Weld_Seam::sigma_w_Ed, &Weld_Seam::spare_real,
    };
    for (auto field : fields) EXPECT_NEAR(back.*field, s.*field, 1e-12);
    EXPECT_EQ(back.spare_int, 7);
    EXPECT_EQ(g_boxes, 0); // a current block needs no upgrade
}

// Versions 2 to 5 stored "two-sided" (1) where version 6 stores the side.
struct SideCase {
    int version;
    int stored;
    int side;
};
const SideCase kSides[] = {{5, 1, 0}, {5, 0, 1}, {2, 1, 0}, {6, 1, 1}, {6, 0, 0}, {7, 2, 2}};

TEST_F(WeldSeamBlock, SideFlagOfTheOlderVersions) {
    for (const auto& c : kSides) {
        SCOPED_TRACE(c.version * 10 + c.stored);
        std::string loading = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 " + std::to_string(c.stored);
        if (c.version >= 3) loading += " 0";
        if (c.version >= 4) loading += " 0";
        if (c.version >= 7) loading += " 0 0";
        Weld_Seam s;
        Init_Weld_Seam(&s);
        ASSERT_EQ(Read(Block(c.version, loading + "\n"), &s), 0);
        EXPECT_EQ(s.side, c.side);
        EXPECT_EQ(s.options & WELD_OPT_ECCENTRICITY, WELD_OPT_ECCENTRICITY);
    }
}

TEST_F(WeldSeamBlock, RootForcesOfVersionThreeAreDoubled) {
    // two-sided (stored 1), forces per length: F(sigma_perp) 10000 N/m at the root of one
    // weld is 20000 N/m on the whole weld; the other forces and F_w,Ed given likewise
    Weld_Seam s;
    Init_Weld_Seam(&s);
    ASSERT_EQ(Read(Block(3, " 0 1 0 0 0 0 10000 3000 500 0 0 0 4000 0 1 0\n"), &s), 0);
    EXPECT_EQ(s.side, 0);
    EXPECT_NEAR(s.F_sigma_perp, 20000, 1e-9);
    EXPECT_NEAR(s.F_tau_perp, 6000, 1e-9);
    EXPECT_NEAR(s.F_tau_par, 1000, 1e-9);
    EXPECT_NEAR(s.F_w_Ed_given, 8000, 1e-9);
    EXPECT_EQ(g_boxes, 1);
    EXPECT_EQ(g_box, "*** Die Bemessungskr\x84"
                     "fte in der Nahtwurzel werden nun auf die gesamte "
                     "Nahtl\x84nge bezogen. ***");

    // a one-sided weld (stored 0) keeps its forces; so does a version-5 block
    Init_Weld_Seam(&s);
    ASSERT_EQ(Read(Block(3, " 0 1 0 0 0 0 10000 0 0 0 0 0 0 0 0 0\n"), &s), 0);
    EXPECT_EQ(s.side, 1);
    EXPECT_NEAR(s.F_sigma_perp, 10000, 1e-9);
    Init_Weld_Seam(&s);
    ASSERT_EQ(Read(Block(5, " 0 1 0 0 0 0 10000 0 0 0 0 0 0 0 1 0 0\n"), &s), 0);
    EXPECT_NEAR(s.F_sigma_perp, 10000, 1e-9);

    // refresh mode doubles without a message box
    g_boxes = 0;
    Frame_Set_Refresh_Mode(1);
    Init_Weld_Seam(&s);
    ASSERT_EQ(Read(Block(4, " 0 1 0 0 0 0 10000 0 0 0 0 0 0 0 1 0 0\n"), &s), 0);
    EXPECT_NEAR(s.F_sigma_perp, 20000, 1e-9);
    EXPECT_EQ(g_boxes, 0);
}

TEST_F(WeldSeamBlock, VersionZeroHeldTheWeldLength) {
    // options, load mode, N, V_p, M_s, then the weld length where V_s stands now
    Weld_Seam s;
    Init_Weld_Seam(&s);
    s.M_p_Ed = 99; // not in the block: no moment is taken over
    s.side = 2;
    ASSERT_EQ(Read(Block(0, " 0 0 1000 0 0 150 0 0 0 0 0 0 0 0\n"), &s), 0);
    EXPECT_NEAR(s.geometry.l, 150, 1e-12);
    EXPECT_NEAR(s.V_s_Ed, 0, 1e-12);
    EXPECT_NEAR(s.N_Ed, 1000, 1e-12);
    EXPECT_NEAR(s.M_p_Ed, 0, 1e-12);
    EXPECT_EQ(s.side, 0);
    EXPECT_EQ(s.packing_plates, 0); // the packing plate of the block is 0 mm thick
}

TEST_F(WeldSeamBlock, OneSidedWeldUnderForcesIsAnnounced) {
    Weld_Seam s;
    Init_Weld_Seam(&s);
    s.check = 1;
    ASSERT_EQ(Read(Block(6, " 0 0 1000 0 0 0 0 0 0 0 0 0 0 0 1 0 0\n"), &s), 0);
    EXPECT_EQ(s.side, 1);
    EXPECT_EQ(g_boxes, 1);
    EXPECT_EQ(g_box, "Einseitige Schwei\xE1naht:\nZusatzspannungen aus Lastexzentrizit\x84t werden "
                     "jetzt immer ber\x81"
                     "cksichtigt");
    EXPECT_EQ(s.options, WELD_OPT_ECCENTRICITY);

    // with the eccentricity already set, or in refresh mode: no message
    g_boxes = 0;
    Init_Weld_Seam(&s);
    s.check = 1;
    ASSERT_EQ(Read(Block(6, " 32 0 1000 0 0 0 0 0 0 0 0 0 0 0 1 0 0\n"), &s), 0);
    Frame_Set_Refresh_Mode(1);
    Init_Weld_Seam(&s);
    s.check = 1;
    ASSERT_EQ(Read(Block(6, " 0 0 1000 0 0 0 0 0 0 0 0 0 0 0 1 0 0\n"), &s), 0);
    EXPECT_EQ(g_boxes, 0);
}

TEST_F(WeldSeamBlock, RefusedBlocks) {
    Frame_Set_Refresh_Mode(1); // the version warning without a box
    Weld_Seam s;
    Init_Weld_Seam(&s);
    s.geometry.a = 3;
    EXPECT_EQ(Read(Block(8, " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0\n"), &s), 1);
    EXPECT_NEAR(s.geometry.a, 3, 1e-12); // refused before any field
    // a cut block
    EXPECT_EQ(Read(Block(7, " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0\n"), &s), 1);
    EXPECT_EQ(Read(Block(7, " 0 0 0"), &s), 1);
    EXPECT_EQ(Read_Weld_Seam(nullptr, &s), 1);
    EXPECT_EQ(Write_Weld_Seam(nullptr, &s), 1);
    FILE* f = tmpfile();
    EXPECT_EQ(Read_Weld_Seam(f, nullptr), 1);
    EXPECT_EQ(Write_Weld_Seam(f, nullptr), 1);
    fclose(f);
}

// A real of the block that is no finite number ("%lf" takes nan and inf) is
// a read error: the forces, stresses and M_p,Ed of the loading, and the
// throat of the geometry.
TEST_F(WeldSeamBlock, NonFiniteRealsAreRefused) {
    const std::string loading = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0\n";
    Weld_Seam         s;
    Init_Weld_Seam(&s);
    ASSERT_EQ(Read(Block(7, loading), &s), 0);
    // The reals of the loading line: N_Ed .. sigma_w,Ed, M_p,Ed, the spare real.
    const int         reals[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 18};
    const char* const bad[] = {"nan", "inf", "-inf"};
    for (int k : reals) {
        SCOPED_TRACE(k);
        std::string  line = loading;
        const size_t at = 1 + 2 * static_cast<size_t>(k);
        line.replace(at, 1, bad[k % 3]);
        Init_Weld_Seam(&s);
        EXPECT_EQ(Read(Block(7, line), &s), 1);
    }
    std::string text = Block(7, loading);
    text.replace(text.find(" 5.0 "), 5, " nan ");
    EXPECT_EQ(Read(text, &s), 1);
}

// Without the shell's plate block nothing can be stored or read.
TEST_F(WeldSeamBlock, PlateBlockNotAvailable) {
    Weld_Services svc = Weld_Get_Services();
    svc.plate_write = nullptr;
    svc.plate_read = nullptr;
    Weld_Set_Services(&svc);
    Weld_Seam s;
    Init_Weld_Seam(&s);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Weld_Seam(f, &s), 1);
    EXPECT_EQ(Contents(f), "");
    fclose(f);
    EXPECT_EQ(Read(Block(7, " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0\n"), &s), 1);
}

} // namespace
