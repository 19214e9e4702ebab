// The printout of the design run byte for byte: the demo connection with its
// load combinations multiplied, at every print level, and changed
// connections (another throat, another profile) after them in the same
// process, against the length and the FNV-1a checksum of the bytes the
// program wrote before its number output, sketch and section building were
// made faster (the rows of another profile: before the profile's block of
// the sketch and the weld group's section were kept; the sketches with their
// texts moved clear of each other). A printout that differs in a single byte
// fails here.
//
// Should a change of the printout be intended, EC3_PRINT_CHECKSUMS=1 prints
// the new table.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "design/design_drivers.h"
#include "design/design_run.h"
#include "host/viewer/zoz_document.h"
#include "nad/nad_host.h"
#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "printout/headings.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "profiles/profil.h"
#include "profiles/profile_values.h"
#include "support/component_fixture.h"
#include "support/scratch.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/DEMO_01.INP";

// 64-bit FNV-1a (offset basis 14695981039346656037, prime 1099511628211).
uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct Bytes_Case {
    const char* what;
    int         load_cases; // 0: the demo's own three
    int         level;      // print level
    double      throat;     // mm, 0: the demo's 5 mm
    size_t      size;
    uint64_t    fnv;
    // 1: a parametrised I of 200 x 200 (web 9, flanges 15, roots 18 mm)
    // instead of the demo's IPE 300.
    int other_profile = 0;
};

// In this order: the runs share the process, as the combinations of one
// refresh and the positions of one session do.
const Bytes_Case kCases[] = {
    {"demo", 0, 1, 0, 207977, 0xda58bec3bbee6669ull},
    {"20 combinations, detailed", 20, 2, 0, 1628244, 0xc9bb5f96bf493fb7ull},
    {"300 combinations, standard", 300, 1, 0, 18629493, 0x73dec322db8954e7ull},
    {"1000 combinations, minimal", 1000, 0, 0, 650694, 0x6b4069932fe51dd0ull},
    {"20 combinations, tabular", 20, 3, 0, 85544, 0xbb232b7ba014334full},
    {"20 combinations, governing", 20, 4, 0, 84963, 0x455a4bee6fa2aa60ull},
    // With the German set loaded its rules on the throats print (before, the
    // set was not found and the run took the standard values).
    {"throat 7 mm, standard", 12, 1, 7, 767708, 0x55190e551e8433f0ull},
    {"throat 7 mm, minimal", 12, 0, 7, 29012, 0xce4c32d51ddcd570ull},
    {"another profile, standard", 12, 1, 0, 766556, 0x38bc44a97c8942a6ull, 1},
    {"another profile, minimal", 12, 0, 0, 29204, 0xe881b321ae2ce160ull, 1},
    {"demo again", 0, 1, 0, 207977, 0xda58bec3bbee6669ull},
};

class PrintoutBytes : public component_test::Component_Test {
protected:
    // The shipped annex sets: the printout is that of the loaded set.
    Env_Override data_{"DATA", EC3_SOURCE_DIR "/data"};
    void         SetUp() override {
        Component_Test::SetUp();
        NAD_Set_Active_Name("Deutschland");
        Profil_Reset_Services();
        Set_Weld_Positions_Source(nullptr);
        Set_Section_Check_Services(nullptr);
        Set_Din_Weld_Route(nullptr);
    }
    void TearDown() override {
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
};

// The demo connection with n combinations that vary around its first one,
// every tenth beyond the weld's resistance (as the refresh benchmark builds
// them).
void Build(Weld_Component* r, const Bytes_Case& c) {
    FILE* in = fopen(kDemo.c_str(), "r");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Read_Weld_Component(in, r), 0);
    Read_Annex_Selection(in);
    fclose(in);
    if (c.load_cases > 0) {
        const Weld_Load_Case base = r->load_cases[0];
        Alloc_Load_Cases(r, c.load_cases);
        for (int i = 0; i < c.load_cases; ++i) {
            Weld_Load_Case& lc = r->load_cases[i];
            const double    f = (i % 10 == 9) ? 4.0 : 0.2 + 0.08 * (i % 10);
            lc = base;
            std::snprintf(lc.name, sizeof lc.name, "Lk %d", i + 1);
            lc.N = base.N * f;
            lc.My = base.My * f;
            lc.Vz = base.Vz * f;
            lc.Mz = 1e6 * (i % 7);
        }
    }
    if (c.other_profile) {
        Profil& p = r->profil;
        p.source = PROFIL_PARAMETRISED;
        p.h = p.b_fo = p.b_fu = 200;
        p.t_w = 9;
        p.t_fo = p.t_fu = 15;
        p.r_o = p.r_u = 18;
        ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    }
    if (c.throat > 0) {
        r->a_w1 = r->a_w2 = r->a_wfu = c.throat;
        for (int i = 0; i < r->weld_count; ++i) r->weld_throat[i] = c.throat;
    }
    r->print_control.result_level = c.level;
}

} // namespace

TEST_F(PrintoutBytes, SameBytesAsBefore) {
    const char* print = getenv("EC3_PRINT_CHECKSUMS");
    for (const Bytes_Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each run as a fresh printout: heading numbers and the drawing writer
        // from their start.
        ZOZ_Heading_State_Reset();
        Plot_Reset_State();
        Weld_Component r{};
        Build(&r, c);
        Zoz_Capture cap;
        Weld_Design_Run(&r, cap.file());
        const std::string doc = cap.text();
        if (print && *print == '1')
            printf("    {\"%s\", %d, %d, %g, %zu, 0x%016llxull%s},\n", c.what, c.load_cases,
                   c.level, c.throat, doc.size(), static_cast<unsigned long long>(Fnv1a(doc)),
                   c.other_profile ? ", 1" : "");
        EXPECT_EQ(doc.size(), c.size);
        EXPECT_EQ(Fnv1a(doc), c.fnv);
        Release_Weld_Component(&r);
    }
}

TEST_F(PrintoutBytes, SameUtilisationsAtEveryLevel) {
    // At print level 1 every combination builds the weld group's section for
    // its chapter; at level 0 and without a printout they share one. The
    // utilisations are the same numbers.
    struct Run_Results {
        std::vector<Weld_Lk_Result> rows;
        double                      max_util, max_ct_util;
        int                         max_lk, failed;
    };
    auto run = [](int level, bool printout, int other_profile) {
        ZOZ_Heading_State_Reset();
        Plot_Reset_State();
        Weld_Component r{};
        Bytes_Case     c{"", 60, level, 0, 0, 0, other_profile};
        Build(&r, c);
        Zoz_Capture cap;
        Weld_Design_Run(&r, printout ? cap.file() : nullptr);
        Run_Results out{std::vector<Weld_Lk_Result>(r.results, r.results + r.results_count),
                        r.max_util, r.max_ct_util, r.max_lk, r.failed};
        Release_Weld_Component(&r);
        return out;
    };
    for (int other_profile : {0, 1}) {
        SCOPED_TRACE(other_profile);
        const Run_Results printed = run(1, true, other_profile);
        ASSERT_EQ(printed.rows.size(), 60u);
        EXPECT_GT(printed.max_util, 1); // every tenth is beyond the resistance
        for (const Run_Results& r : {run(0, true, other_profile), run(1, false, other_profile)}) {
            ASSERT_EQ(r.rows.size(), printed.rows.size());
            for (size_t i = 0; i < r.rows.size(); ++i) {
                EXPECT_EQ(r.rows[i].U_weld, printed.rows[i].U_weld) << i;
                EXPECT_EQ(r.rows[i].U_section, printed.rows[i].U_section) << i;
                EXPECT_EQ(r.rows[i].U_ct, printed.rows[i].U_ct) << i;
                EXPECT_EQ(r.rows[i].weld_not_verified, printed.rows[i].weld_not_verified) << i;
            }
            EXPECT_EQ(r.max_util, printed.max_util);
            EXPECT_EQ(r.max_ct_util, printed.max_ct_util);
            EXPECT_EQ(r.max_lk, printed.max_lk);
            EXPECT_EQ(r.failed, printed.failed);
        }
    }
}

namespace {

// Every text a reader of the printout sees: the lines of its paragraphs, the
// captions and rows of its tables, the texts and captions of its drawings.
std::vector<std::string> Visible_Texts(const std::string& bytes) {
    Zoz_Document doc;
    Zoz_Message  error;
    EXPECT_EQ(Zoz_Read_Document(bytes, doc, error), 0) << error.text;
    std::vector<std::string> out;
    for (const Zoz_Block& b : doc.blocks) {
        if (const auto* para = std::get_if<Zoz_Paragraph>(&b.item)) {
            for (const Zoz_Para_Part& part : para->parts)
                for (const Zoz_Text_Line& l : part.lines) out.push_back(l.bytes);
        } else if (const auto* table = std::get_if<Zoz_Table>(&b.item)) {
            out.insert(out.end(), table->caption_lines.begin(), table->caption_lines.end());
            for (const Zoz_Text_Line& l : table->rows) out.push_back(l.bytes);
        } else if (const auto* g = std::get_if<Zoz_Grafic>(&b.item)) {
            for (const std::string& c : g->captions) out.push_back(c);
            for (const Zoz_Grafic_Command& c : g->commands) out.push_back(c.text);
        }
    }
    return out;
}

} // namespace

TEST_F(PrintoutBytes, NoZeroPrintedWithAMinusSign) {
    // A zero with a minus sign: "-0", "-0.0", "-0.00", ... standing alone.
    const std::regex negative_zero("(^|[^0-9.])-0(\\.0+)?($|[^0-9.])");
    for (int other_profile : {0, 1})
        for (int level = 0; level <= 4; ++level) {
            SCOPED_TRACE(testing::Message() << "profile " << other_profile << ", level " << level);
            ZOZ_Heading_State_Reset();
            Plot_Reset_State();
            Weld_Component r{};
            Build(&r, {"", 0, level, 0, 0, 0, other_profile});
            // Forces of -1 N and -1 Nmm beside the real ones: every value
            // they give rounds to a zero whose sign is that of the force.
            Weld_Load_Case* lc = r.load_cases;
            lc[0].N = lc[0].Mz = lc[0].Vy = lc[0].Mx = -1;
            lc[1].My = lc[1].Vz = lc[1].Vy = lc[1].Mx = -1;
            lc[2].Mx = -1;
            Zoz_Capture cap;
            Weld_Design_Run(&r, cap.file());
            const std::vector<std::string> texts = Visible_Texts(cap.text());
            EXPECT_GT(texts.size(), 20u);
            for (const std::string& t : texts)
                EXPECT_FALSE(std::regex_search(t, negative_zero)) << t;
            Release_Weld_Component(&r);
        }
}
