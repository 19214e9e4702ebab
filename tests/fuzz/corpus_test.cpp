// The seed corpus of the input-file fuzz target: valid input files of the
// current and the older versions, each read back by the reader. With
// EC3_UPDATE_FUZZ_CORPUS=1 the test writes them anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "nad/nad_input_name.h"
#include "nad/nad_set.h"
#include "position/input_file.h"
#include "support/component_fixture.h"
#include "support/input_file_blocks.h"
#include "support/scratch.h"

namespace {

const std::string kCorpus = std::string(EC3_SOURCE_DIR) + "/tests/fuzz/corpus/input_file/";

class FuzzCorpus : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        Frame_Set_Refresh_Mode(1);
    }
    void TearDown() override {
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
};

std::string Input_File_Of(Weld_Component* r) {
    FILE* f = tmpfile();
    Write_Weld_Component(f, r);
    NAD_Write_Active_Name_Cb(f, 0);
    const std::string s = Stream_Bytes(f);
    fclose(f);
    return s;
}

// The seeds: name and content.
std::vector<std::pair<std::string, std::string>> Seeds() {
    std::vector<std::pair<std::string, std::string>> seeds;
    Weld_Component                                   r{};
    component_test::Full_Connection(&r);
    seeds.push_back({"full.inp", Input_File_Of(&r)});
    const input_file_blocks::Blocks b = input_file_blocks::Blocks_Of(&r);
    seeds.push_back({"outer6.inp", input_file_blocks::Block(b, 6, 7, 12)});
    seeds.push_back({"inner3.inp", input_file_blocks::Block(b, 7, 3, 20, 0, 8)});
    seeds.push_back({"inner0_u.inp", input_file_blocks::Block(b, 7, 0, 30, 1, 0)});
    // Many load combinations in N / Nm, remarks of several lines.
    Alloc_Load_Cases(&r, 12);
    r.force_units = 2;
    for (int i = 0; i < 12; ++i) {
        snprintf(r.load_cases[i].name, sizeof r.load_cases[i].name, "LK %d", i + 1);
        r.load_cases[i].N = 1000.0 * i;
        r.load_cases[i].Mx = 2e5 * (i % 3);
    }
    seeds.push_back({"many_loads.inp", Input_File_Of(&r)});
    Default_Weld_Component(&r);
    r.all_round = 1;
    seeds.push_back({"defaults_all_round.inp", Input_File_Of(&r)});
    Release_Weld_Component(&r);
    seeds.push_back({"defaults_asked.inp", " -1\n"});
    return seeds;
}

} // namespace

TEST_F(FuzzCorpus, SeedsAreValidInputFiles) {
    NAD_Set_Active_Name("Deutschland");
    const auto  seeds = Seeds();
    const char* update = getenv("EC3_UPDATE_FUZZ_CORPUS");
    for (const auto& [name, text] : seeds) {
        SCOPED_TRACE(name);
        if (update && std::string(update) == "1") {
            ASSERT_TRUE(Write_File(kCorpus + name, text));
        }
        EXPECT_EQ(Read_File(kCorpus + name), text);
        FILE*          f = Stream_Of(text);
        Weld_Component r{};
        const int      rc = Read_Weld_Component(f, &r);
        fclose(f);
        EXPECT_TRUE(rc == 0 || rc == 2) << rc;
        Release_Weld_Component(&r);
    }
}
