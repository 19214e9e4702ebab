// The installation's built-in sets in data/: they are set files in the format
// the program writes, and they carry the published partial factors.
//   EN 1993-1-1 6.1(1) NOTE 2B recommends gamma_M0 1.00, gamma_M1 1.00, gamma_M2 1.25;
//   DIN EN 1993-1-1/NA, NDP to 6.1(1), sets gamma_M0 1.00, gamma_M1 1.10, gamma_M2 1.25;
//   EN 1993-1-8 table 2.1 NOTE recommends gamma_M3 1.25, gamma_M3,ser 1.1, gamma_M4 1.0,
//   gamma_M5 1.0, gamma_M6,ser 1.0, gamma_M7 1.1, which the German annex keeps.

#include <gtest/gtest.h>

#include <string>

#include "nad/nad_file.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"

namespace {

const std::string kData = std::string(EC3_SOURCE_DIR) + "/data";

struct Builtin_Case {
    const char* entry;
    const char* file;
    int         flag, variant;
    double      g0, g1, g2;
};
const Builtin_Case kBuiltins[] = {
    {"EC-Standardparameter", "Standard", 19, 0, 1.00, 1.00, 1.25},
    {"Deutschland", "Deutschland", 18, 1, 1.00, 1.10, 1.25},
};

} // namespace

TEST(NadBuiltinSets, ActivationReadsThePublishedFactors) {
    nadtest::Scratch s;
    nadtest::Env     data("DATA", kData);
    nadtest::Env     dram("DRAM", s.path("dram"));
    s.mkdir("dram/NADS");
    for (const auto& c : kBuiltins) {
        SCOPED_TRACE(c.entry);
        NAD_Reset_State();
        testing::internal::CaptureStderr();
        EXPECT_EQ(NAD_Set_Active_By_Name(c.entry), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_STREQ(Active_NAD_Set.name, c.entry);
        EXPECT_EQ(Active_NAD_Set.flag_index, c.flag);
        const NAD_EC3_Part* p = NAD_Get_EC3();
        EXPECT_EQ(p->variant, c.variant);
        EXPECT_NEAR(p->ec3_1.gamma_M0, c.g0, 1e-12);
        EXPECT_NEAR(p->ec3_1.gamma_M1, c.g1, 1e-12);
        EXPECT_NEAR(p->ec3_1.gamma_M2, c.g2, 1e-12);
        EXPECT_NEAR(p->ec3_1.gamma_M_fi, 1.0, 1e-12);
        EXPECT_NEAR(p->ec3_8.gamma_M3, 1.25, 1e-12);
        EXPECT_NEAR(p->ec3_8.gamma_M3_ser, 1.1, 1e-12);
        EXPECT_NEAR(p->ec3_8.gamma_M4, 1.0, 1e-12);
        EXPECT_NEAR(p->ec3_8.gamma_M5, 1.0, 1e-12);
        EXPECT_NEAR(p->ec3_8.gamma_M6_ser, 1.0, 1e-12);
        EXPECT_NEAR(p->ec3_8.gamma_M7, 1.1, 1e-12);
        EXPECT_EQ(p->ec3_1.version, 5);
        EXPECT_EQ(p->ec3_8.version, 5);
    }
}

TEST(NadBuiltinSets, FilesAreExactlyWhatTheWriterWrites) {
    nadtest::Scratch s;
    nadtest::Env     data("DATA", kData);
    for (const auto& c : kBuiltins) {
        SCOPED_TRACE(c.file);
        std::string path = NAD_Builtin_File_Path(c.file);
        FILE*       f = NAD_Open_File(path, "rb");
        ASSERT_NE(f, nullptr) << path;
        std::string original;
        for (int ch; (ch = fgetc(f)) != EOF;) original.push_back(static_cast<char>(ch));
        rewind(f);
        NAD_Set set;
        NAD_Set_Reset_Defaults(&set);
        ASSERT_EQ(NAD_File_Read(f, &set), 1);
        fclose(f);
        std::string rewritten =
            nadtest::Written_Text(s, "w.NAD", [&](FILE* w) { NAD_File_Write(w, &set); });
        EXPECT_EQ(rewritten, original);
    }
}
