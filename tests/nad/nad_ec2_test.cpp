// The concrete part of an annex set: its block in every version, the check of
// its choices, comparison, copy, the defaults of the older codes, the values
// of the shipped German set, and the source of the grade library's factors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/concrete_grades.h"
#include "host/gfx/charset.h"
#include "nad/nad_citation.h"
#include "nad/nad_ec2.h"
#include "nad/nad_file.h"
#include "nad/nad_host.h"
#include "nad/nad_legacy_list.h"
#include "nad/nad_set.h"
#include "nad_test_support.h"

namespace {

using nadtest::Env;
using nadtest::Scratch;

// Every value off its default; the fields a German set always holds at 1.0
// (k_hsc, k_m, gamma_M_fi) stay there.
NAD_EC2_Part Fixture() {
    NAD_EC2_Part r;
    NAD_EC2_Init(&r);
    int k = 0;
    NAD_EC2_For_Each_Real(&r, [&](double& v) { v += 0.125 + 0.001 * ++k; });
    r.k_hsc = r.k_m = r.gamma_M_fi = 1.0;
    NAD_EC2_For_Each_Choice_1_2(&r, [](int& c) { c = 1; });
    r.lambda_c_mode = 2;
    r.steel_class_fire = 1;
    r.hsc_class = 3;
    r.variant = 1;
    r.spare_int = 4;
    r.spare_1 = 0.5;
    r.spare_2 = 0.25;
    return r;
}

std::vector<double> Reals(NAD_EC2_Part r) {
    std::vector<double> v;
    NAD_EC2_For_Each_Real(&r, [&](double& x) { v.push_back(x); });
    return v;
}

void Expect_Same_Fields(const NAD_EC2_Part& a, const NAD_EC2_Part& b) {
    const std::vector<double> x = Reals(a), y = Reals(b);
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], y[i], 1e-6) << "real " << i;
    NAD_EC2_Part     c = a, d = b;
    std::vector<int> ca, cb;
    NAD_EC2_For_Each_Choice_1_2(&c, [&](int& v) { ca.push_back(v); });
    NAD_EC2_For_Each_Choice_1_2(&d, [&](int& v) { cb.push_back(v); });
    EXPECT_EQ(ca, cb);
    EXPECT_EQ(a.variant, b.variant);
    EXPECT_EQ(a.spare_int, b.spare_int);
    EXPECT_EQ(a.lambda_c_mode, b.lambda_c_mode);
    EXPECT_EQ(a.steel_class_fire, b.steel_class_fire);
    EXPECT_EQ(a.hsc_class, b.hsc_class);
}

// A block in the layout of version v: lines 1 to 7, the version, and the
// lines the version has. The numbers are those of the defaults but v_min
// 0.035 and nu_torsion 0.9 (a version up to 6 replaces both); spare_2 and,
// for version 12, the spare words stand where given.
std::string Block(int v, int variant, const std::string& spare_2 = "0",
                  const std::string& spare_12 = "0") {
    struct Line {
        int         from;
        std::string text;
    };
    const std::string       sls = v == 12 ? spare_12 + " " + spare_12 : std::string("1.0 1.0");
    const std::vector<Line> later = {
        {1, " 2 0.5 " + spare_12},
        {2, " 2 0.1 2 0.002"},
        {3, std::string(" 1 0.5 0") + (v == 19 ? " 1.4" : "")},
        {4, " 1.0 1.3 1.5 1.2 0.4"},
        {5, " 0.9 0.8 0.8"},
        {6, " 1.5"},
        {7, " 0.15 0.5 1.0 0.25 " + sls + " 0.002 0.0013"},
        {7, " 1.5 1.15 1.5 1.15 1.5 1.15 1.3 1.0"},
        {7, " 0 " + std::to_string(variant)},
        {7, " 0.6 0.6 0.6 0.6"},
        {7, " 0.85 0.85"},
        {8, " 1 1.1"},
        {9, " 1.2"},
        {10, " 0.95"},
        {11, " 2 10.78"},
        {12, " 0.7"},
        {15, " 0.85 1.0 0.18 0.0525 0.15 1.0 2.5 1.0 0.6 0.85 0.1 0.002"},
        {15, " 2 2 2"},
        {16, " 0.6  0.45  0.8  1.0 0.65"},
        {17, " 1.5 1.15 1.5 1.15 1.5 1.15 1.2 1.0"},
        {17, " 1.05 0.95 1.10 0.90"},
        {18, " 200"},
        {20, " 1.4"},
    };
    std::string t = " 2 2 2 2 2 2 2 2 2 1.0 0 0 1.0 1.0\n"
                    " 0.26 0.08 1.0 1.2 0.44 1.25 0.54 1.25\n"
                    " 0.7 0.8 0.9 0.18 0.035 0.15 0.6 0.15 0.042 0.15\n"
                    " 0.5 1.0 2.5 " +
                    spare_2 +
                    " 0.6 1.0 0.4 0.85 3.4 0.425\n"
                    " 0.5 0.9 0.4 0.7 0.2 0.6 0.05 0.5\n"
                    " 0 1.0 1.5 2.5 2.5 3.0 3.5 4.0 4.5 3.5 4.0 4.5\n"
                    " 0 0 0 0 0 0 0 0 0 0 0 0\n"
                    " " +
                    std::to_string(v) + "\n";
    const int known = v > 20 ? 20 : v;
    for (const Line& l : later)
        if (known >= l.from) t += l.text + "\n";
    if (v > 20) t += " 9.9\n";
    return t;
}

NAD_Set Load_Set(const Scratch& s, const std::string& ec2, std::string* err) {
    s.write("x.NAD", "NAD/Version 1\n\n 4 «Probe» 0\n\n\n#EC2\n" + ec2);
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    FILE* f = fopen(s.path("x.NAD").c_str(), "rb");
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_File_Read(f, &set), 1);
    *err = testing::internal::GetCapturedStderr();
    fclose(f);
    return set;
}

} // namespace

TEST(NadEc2, RecordRoundTripsThroughBlockAndSetFile) {
    Scratch            s;
    const NAD_EC2_Part out = Fixture();
    FILE*              f = fopen(s.path("b.txt").c_str(), "wb");
    EXPECT_GE(NAD_EC2_Write(f, &out), 0);
    fclose(f);
    NAD_EC2_Part in;
    NAD_EC2_Init(&in);
    f = fopen(s.path("b.txt").c_str(), "rb");
    EXPECT_EQ(NAD_EC2_Read(f, &in), 1);
    fclose(f);
    EXPECT_EQ(in.version, 20);
    EXPECT_EQ(NAD_EC2_Compare(&in, &out), 0);
    Expect_Same_Fields(in, out);
    EXPECT_DOUBLE_EQ(in.spare_2, 0.25);
    EXPECT_STREQ(in.situation[3], "außergewöhnlich");

    Env dram("DRAM", s.path("dram"));
    s.mkdir("dram/NADS");
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    set.variant = 1;
    set.ec2 = out;
    ASSERT_EQ(NAD_User_File_Write(2, &set), 0);
    NAD_Set back;
    NAD_Set_Reset_Defaults(&back);
    ASSERT_EQ(NAD_File_Load(2, nullptr, &back), 1);
    EXPECT_EQ(back.unread_parts, 0);
    EXPECT_EQ(NAD_EC2_Compare(&back.ec2, &out), 0);
    Expect_Same_Fields(back.ec2, out);
}

TEST(NadEc2, EveryBlockVersionReads) {
    struct Case {
        const char*                              name;
        std::string                              text;
        int                                      result;
        std::function<void(const NAD_EC2_Part&)> check;
    };
    const Case cases[] = {
        {"v5", Block(5, 0), 1,
         [](const NAD_EC2_Part& r) {
             EXPECT_EQ(r.version, 5);
             EXPECT_NEAR(r.v_min, 0.0525, 1e-12); // 0.035 x 1.5
             EXPECT_DOUBLE_EQ(r.nu_torsion, r.nu_shear);
             EXPECT_DOUBLE_EQ(r.nu_l_torsion, r.nu_l_shear);
             EXPECT_DOUBLE_EQ(r.gamma_c_sls, 1.0);
             EXPECT_DOUBLE_EQ(r.gamma_s_sls, 1.0);
             EXPECT_EQ(r.variant, 0);
             for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(r.r_sup[i] * r.r_inf[i], 1.0);
             EXPECT_DOUBLE_EQ(r.alpha_cc_pl, 0.8);
         }},
        {"v12 with words", Block(12, 0, "abc", "xyz"), 1,
         [](const NAD_EC2_Part& r) {
             EXPECT_EQ(r.version, 12);
             EXPECT_DOUBLE_EQ(r.spare_1, 0);
             EXPECT_DOUBLE_EQ(r.spare_2, 0);
             EXPECT_DOUBLE_EQ(r.gamma_c_sls, 1.0);
             EXPECT_DOUBLE_EQ(r.extra_factor, 0.7);
             EXPECT_DOUBLE_EQ(r.lambda_lim, 10.78);
         }},
        {"v14 German", Block(14, 1), 1,
         [](const NAD_EC2_Part& r) {
             EXPECT_EQ(r.variant, 1);
             EXPECT_DOUBLE_EQ(r.c_rd_c_bridge, 0.15);
             EXPECT_DOUBLE_EQ(r.cot_theta_max_bridge, 1.75);
             EXPECT_DOUBLE_EQ(r.nu1_bridge, 0.75);
             EXPECT_EQ(r.nu1_bridge_mode, 1);
             EXPECT_DOUBLE_EQ(r.gamma_c_bridge[3], 1.3);
             EXPECT_DOUBLE_EQ(r.r_sup[1], 1.10);
             EXPECT_DOUBLE_EQ(r.k_hsc, 1.0);
             EXPECT_DOUBLE_EQ(r.k_m, 1.0);
         }},
        {"v14 recommended", Block(14, 0), 1,
         [](const NAD_EC2_Part& r) {
             EXPECT_DOUBLE_EQ(r.c_rd_c_bridge, 0.18);
             EXPECT_DOUBLE_EQ(r.cot_theta_max_bridge, 2.5);
             for (int i = 0; i < 2; ++i) {
                 EXPECT_DOUBLE_EQ(r.r_sup[i], 1.0);
                 EXPECT_DOUBLE_EQ(r.r_inf[i], 1.0);
             }
             EXPECT_DOUBLE_EQ(r.k_hsc, 1.1);
         }},
        {"v19", Block(19, 0), 1,
         [](const NAD_EC2_Part& r) {
             EXPECT_EQ(r.version, 19);
             EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
             EXPECT_DOUBLE_EQ(r.theta0_inv, 200);
         }},
        {"v20", Block(20, 0), 1,
         [](const NAD_EC2_Part& r) {
             EXPECT_EQ(r.version, 20);
             EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
             EXPECT_DOUBLE_EQ(r.gamma_c[3], 1.3);
         }},
        {"v21", Block(21, 0), 1, [](const NAD_EC2_Part& r) { EXPECT_EQ(r.version, 21); }},
        {"v12 without words", Block(12, 0, "0.5", "0.5"), 1,
         [](const NAD_EC2_Part& r) { EXPECT_DOUBLE_EQ(r.spare_1, 0); }},
        {"v20 word for spare_2", Block(20, 0, "abc"), -1, nullptr},
        {"v20 600 characters for spare_2", Block(20, 0, std::string(600, '7')), -1, nullptr},
        {"v12 600 characters for spare_2", Block(12, 0, std::string(600, 'a')), -1, nullptr},
        {"cut after line 3", Block(20, 0).substr(0, Block(20, 0).find("\n 0.5 1.0 2.5")), -1,
         nullptr},
        {"nan", Block(20, 0, "nan"), -1, nullptr},
        {"gamma_c 0",
         [] {
             std::string t = Block(20, 0);
             t.replace(t.find(" 1.5 1.15 1.5 1.15 1.5 1.15 1.3 1.0"), 4, " 0.0");
             return t;
         }(),
         -1, nullptr},
    };
    NAD_EC2_Part defaults;
    NAD_EC2_Init(&defaults);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_EC2_Part r = Fixture();
        EXPECT_EQ(NAD_EC2_Read_Text(c.text, &r), c.result);
        if (c.result < 0) {
            EXPECT_EQ(r.version, 20);
            Expect_Same_Fields(r, defaults);
            // In a set file the section keeps its text and is named.
            Scratch     s;
            std::string err;
            NAD_Set     set = Load_Set(s, c.text, &err);
            EXPECT_EQ(set.unread_parts & kNadPart_EC2, kNadPart_EC2);
            EXPECT_NE(err.find(Cp850_To_Utf8("NAD «Probe»: Abschnitt EC2 nicht lesbar")),
                      std::string::npos);
            std::string out = nadtest::Written_Text(
                s, "out.NAD", [&](FILE* f) { EXPECT_EQ(NAD_File_Write(f, &set), 0); });
            std::string expected = c.text;
            while (!expected.empty() && expected.back() == '\n') expected.pop_back();
            EXPECT_NE(out.find("\n\n#EC2\n" + expected + "\n"), std::string::npos);
        } else {
            c.check(r);
        }
    }
}

TEST(NadEc2, NewerBlockIsNotSavedOverItsFile) {
    Scratch           s;
    Env               dram("DRAM", s.path("dram"));
    const std::string text = "NAD/Version 1\n\n 4 «Probe» 0\n\n\n#EC2\n" + Block(21, 0);
    s.write("dram/NADS/1.NAD", text);
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    ASSERT_EQ(NAD_File_Load(1, nullptr, &set), 1);
    EXPECT_EQ(set.newer_parts, kNadPart_EC2);
    static std::vector<std::string> told;
    told.clear();
    NAD_Host_Hooks hooks{};
    hooks.message_box = [](const char* t) { told.push_back(t); };
    NAD_Set_Host_Hooks(&hooks);
    NAD_Set_Refresh_Mode(0);
    EXPECT_EQ(NAD_User_Set_Save(1, &set), -2);
    NAD_Set_Host_Hooks(nullptr);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].compare(0, 13, "!! ACHTUNG !!"), 0);
    EXPECT_EQ(s.read("dram/NADS/1.NAD"), text);
}

TEST(NadEc2, ComparisonAndChoiceCheck) {
    NAD_EC2_Part a, b;
    NAD_EC2_Init(&a);
    NAD_EC2_Init(&b);
    b.delta_c_dur_st = 1e-4;
    EXPECT_EQ(NAD_EC2_Compare(&a, &b), 0);
    b.delta_c_dur_st = 2e-4;
    EXPECT_EQ(NAD_EC2_Compare(&a, &b), 1);
    a.version = 0;
    EXPECT_EQ(NAD_EC2_Compare(&a, &b), 0);
    a.version = 20;
    b = a;
    b.spare_1 = b.spare_2 = 7;
    b.version = 5;
    EXPECT_EQ(NAD_EC2_Compare(&a, &b), 0);
    b.spare_int = 1;
    EXPECT_EQ(NAD_EC2_Compare(&a, &b), 1);
    EXPECT_EQ(NAD_EC2_Compare(&a, nullptr), 1);

    NAD_EC2_Part r;
    NAD_EC2_Init(&r);
    r.k2_mode = 7;
    r.steel_class_fire = 2;
    r.hsc_class = 4;
    r.gamma_M_fi = 1.3;
    NAD_EC2_Part kept = r;
    EXPECT_GT(NAD_EC2_Check_Options(&kept, 0), 0);
    EXPECT_EQ(kept.k2_mode, 7);
    EXPECT_DOUBLE_EQ(kept.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(kept.k_hsc, 1.1); // variant 0 keeps it
    EXPECT_GT(NAD_EC2_Check_Options(&r, 1), 0);
    EXPECT_EQ(r.k2_mode, 2);
    EXPECT_EQ(r.steel_class_fire, 0);
    EXPECT_EQ(r.hsc_class, 1);
    EXPECT_EQ(NAD_EC2_Check_Options(&r, 1), 0);
    EXPECT_EQ(NAD_EC2_Check_Options(nullptr, 1), 0);

    // The copy leaves version and the spare reals of the target.
    NAD_EC2_Part target;
    NAD_EC2_Init(&target);
    target.version = 9;
    NAD_EC2_Part source = Fixture();
    NAD_EC2_To_Concrete_Checked(&target, &source);
    EXPECT_EQ(target.version, 9);
    EXPECT_DOUBLE_EQ(target.spare_1, 0);
    EXPECT_DOUBLE_EQ(target.alpha_cc, source.alpha_cc);
    NAD_EC2_Part untouched = target;
    NAD_EC2_To_Concrete_Checked(&target, nullptr);
    EXPECT_EQ(NAD_EC2_Compare(&target, &untouched), 0);
}

TEST(NadEc2, DefaultsOfTheDesignCodes) {
    NAD_EC2_Part init, r;
    NAD_EC2_Init(&init);
    r = Fixture();
    NAD_EC2_Defaults_For_Code(4, &r);
    EXPECT_EQ(NAD_EC2_Compare(&r, &init), 0);
    Expect_Same_Fields(r, init);

    r = Fixture();
    const NAD_EC2_Part before = r;
    NAD_EC2_Defaults_For_Code(1, &r);
    EXPECT_DOUBLE_EQ(r.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(r.alpha_lcc, 0.75);
    EXPECT_EQ(r.k2_mode, 1);
    EXPECT_EQ(r.variant, 0);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(r.k_stress[i], before.k_stress[i]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(r.r_sup[i], before.r_sup[i]);
        EXPECT_DOUBLE_EQ(r.r_inf[i], before.r_inf[i]);
    }
    // The joint factors of the 2001 edition; the 2008 edition's without the selector.
    EXPECT_DOUBLE_EQ(r.joint_c[0], 2.4);
    const void* selector = Get_Code_Variant_Ptr();
    Set_Code_Variant_Ptr(nullptr);
    NAD_EC2_Defaults_For_Code(1, &r);
    Set_Code_Variant_Ptr(selector);
    EXPECT_DOUBLE_EQ(r.joint_c[0], 0.5);
    EXPECT_DOUBLE_EQ(r.joint_nu[0], 0.7);
}

// The shipped German set's values are checked in the validation tests.
TEST(NadEc2, ConcreteDefaultsWithoutTheGermanSetAreTheRecommendedValues) {
    Scratch s;
    Env     data("DATA", s.path("data"));
    NAD_Concrete_Defaults_Reset();
    NAD_EC2_Part r = Fixture();
    NAD_Concrete_Defaults(&r);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_c[0], 1.5);
    EXPECT_EQ(r.variant, 0);
    NAD_Concrete_Defaults_Reset();
}

TEST(NadEc2, GradeLibraryReadsTheActiveSetsFactors) {
    Concrete_Annex_Factors f = {};
    Concrete_Set_Annex_Source(nullptr);
    EXPECT_EQ(Concrete_Annex_Factors_Fill(&f), 0);
    NAD_EC2_Install_Concrete_Annex();
    NAD_EC2_Part* r = NAD_Get_EC2();
    ASSERT_NE(r, nullptr);
    const double accidental = r->gamma_c[3];
    r->gamma_c[3] = 1.3;
    ASSERT_EQ(Concrete_Annex_Factors_Fill(&f), 1);
    EXPECT_DOUBLE_EQ(f.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(f.gamma_s[0], r->gamma_s[0]);
    EXPECT_DOUBLE_EQ(f.gamma_c_further, r->gamma_c_sls);
    r->gamma_c[3] = accidental;
    Concrete_Set_Annex_Source(nullptr);
}

TEST(NadEc2, LegacyListBlocksAreRecords) {
    // The EN 1992 block follows the set's name on its line.
    std::string v5 = Block(5, 0);
    v5.pop_back();
    const std::string ec3 = " EC3 Parameter\n 1\n EC3-1 Parameter\n"
                            " 5 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
                            " 600 550 350 250 150 600 550 350 250 150\n"
                            " EC3-8 Parameter\n 5 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n"
                            " 1.0 1.15 1.15 1.35\n 1.0 1.1\n EC5 Parameter\n 17\n 1\n"
                            " Lastfaktoren 0\n 1.45 1.00\n 1.50 0\n 1.35 0\n 1.00 0\n 1.00 1.00\n"
                            " 0 0\n 0 0\n 0.7 0.5 0.3\n 0.7 0.7 0.6\n 1.0 0.9 0.8\n 0.7 0.7 0.6\n"
                            " 0.7 0.5 0.3\n 0 0 0\n 0.5 0.2 0\n 0.7 0.5 0.2\n 0.6 0.2 0\n"
                            " 0.6 0.5 0\n 1.0 1.0 1.0\n 0.8 0.7 0.5\n";
    const std::string list =
        "Liste\n#NAD\n 18 «Alt» " + v5 + "\n" + ec3 + "#NAD\n 3 «Anders» " + Block(20, 0) + ec3;
    Scratch s;
    Env     dram("DRAM", s.path("dram"));
    s.write("dram/NADs-EC2.DEF", list);
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    const std::string text = s.read("dram/NADS/1.NAD");
    const size_t      at = text.find("\n\n#EC2\n");
    ASSERT_NE(at, std::string::npos);
    const std::string section = text.substr(at + 7, text.find("\n\n#EC3") - at - 7);
    NAD_EC2_Part      r;
    ASSERT_EQ(NAD_EC2_Read_Text(section, &r), 1);
    EXPECT_EQ(r.version, 20); // written anew
    EXPECT_NEAR(r.v_min, 0.0525, 1e-6);
    EXPECT_DOUBLE_EQ(r.nu_torsion, r.nu_shear);

    // The list matches sets by their values: the second set is not the first.
    NAD_Legacy_Reset();
    NAD_Legacy_Load_List();
    const NAD_Legacy_List* l = NAD_Legacy_Get_List();
    ASSERT_EQ(l->count, 3);
    const NAD_Legacy_Node* alt = l->head->next;
    const NAD_Legacy_Node* other = alt->next;
    EXPECT_EQ(alt->ec2_read, 1);
    EXPECT_EQ(alt->ec2.version, 5);
    EXPECT_EQ(NAD_EC2_Compare(&alt->ec2, &other->ec2), 1); // gamma_c,acc 1.3 against 1.2
    NAD_Legacy_Reset();
}
