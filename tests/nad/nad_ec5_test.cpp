// The EN 1995 record of a set: defaults, its block written and read back in
// every version, the comparison the legacy list matches with, a block of a
// newer program and a legacy list entry converted into a set file.
#include "nad/nad_ec5.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "nad/nad_file.h"
#include "nad/nad_host.h"
#include "nad/nad_legacy_list.h"
#include "nad/nad_set.h"
#include "nad_test_support.h"

namespace {

// Returns the text NAD_Ec5_Write produces for r, by way of a scratch file. The blocks of the
// version tests are cut from this text, so they follow the writer's own order of items and need no
// second copy of the layout here.
std::string Written(const NAD_EC5_Part& r) {
    nadtest::Scratch s;
    return nadtest::Written_Text(s, "b.txt", [&](FILE* f) { NAD_Ec5_Write(f, &r); });
}

// Splits at any whitespace, so the line ends of the written block are lost. Block joins the words
// again on one line, which works because the reader takes word after word.
std::vector<std::string> Words(const std::string& t) {
    std::vector<std::string> v;
    std::istringstream       in(t);
    for (std::string w; in >> w;) v.push_back(w);
    return v;
}

// Words of each version's block: the count up to the last item it holds.
int Word_Count(int v) {
    // Indexed by the version without a range check, so v must lie in 0 .. 17. The counts include
    // the version word itself. Version 6 ends after 26 words, before the k_mod table; version 10
    // has 60 words and version 17 all 68.
    static const int kCount[18] = {3,  7,  8,  22, 23, 24, 26, 54, 57,
                                   58, 60, 61, 62, 63, 64, 66, 67, 68};
    return kCount[v];
}

// A block of version v (0 .. 17) holding r's values: the written block cut to
// the items of that version.
std::string Block(int v, const NAD_EC5_Part& r) {
    std::vector<std::string> w = Words(Written(r));
    // Newer items stand behind the older ones, so dropping the tail gives an older block. For v =
    // 10 the first 60 words stay and the leading 17 becomes 10.
    w.resize(static_cast<size_t>(Word_Count(v)));
    w[0] = std::to_string(v);
    std::string t;
    // Every word gets a blank in front, so a version 17 block begins with the three characters "
    // 17". The version 18 texts below replace exactly these three.
    for (const std::string& x : w) t += " " + x;
    return t + "\n";
}

// A record off its defaults wherever a field has one.
NAD_EC5_Part Off_Defaults() {
    NAD_EC5_Part r;
    NAD_Ec5_Init(&r);
    r.variant = 1;
    r.use_table_na1 = r.use_na11 = r.use_table_na4 = r.use_table_na15 = 1;
    r.threaded_rods_na = r.ltb_na = r.fasteners_simplified_na = r.na1_index_b = 1;
    // Literals, so that the values read back from the text are the same doubles.
    const double g[11] = {1.12, 1.13, 1.14, 1.15, 1.16, 1.17, 1.18, 1.19, 1.21, 1.22, 1.23};
    int          i = 0;
    // The pointers stand in the order of g: gamma_M_lvl gets 1.12 and gamma_M_clt, the last, 1.23.
    // Both lists need 11 entries, since i runs along g without a check.
    for (double* p : {&r.gamma_M_lvl, &r.gamma_M_particleboard, &r.gamma_M_hard_fibreboard,
                      &r.gamma_M_medium_fibreboard, &r.gamma_M_mdf, &r.gamma_M_soft_fibreboard,
                      &r.gamma_M_connections, &r.gamma_M_punched_plates,
                      &r.gamma_M_steel_in_connections, &r.gamma_M_plasterboard, &r.gamma_M_clt})
        *p = g[i++];
    r.gamma_M_solid = 1.234; // line 13 keeps two decimals
    r.gamma_M_glulam = 1.35;
    r.gamma_M_accidental = 1.05;
    r.gamma_M_fire = 1.1;
    r.fire_option = 2;
    // Columns 0 and 2 lie 0.05 above the defaults that the version 6 case expects (0.65 against
    // 0.60), so a default can be told from a value taken from this record.
    const double k_mod[5][3] = {{0.65, 0.66, 0.55},
                                {0.75, 0.76, 0.6},
                                {0.85, 0.86, 0.7},
                                {0.95, 0.96, 0.75},
                                {1.15, 1.16, 0.95}};
    for (int d = 0; d < 5; ++d)
        for (int sc = 0; sc < 3; ++sc) r.k_mod[d][sc] = k_mod[d][sc];
    r.k_def[2] = 2.5;
    r.deflection_limits[1][0] = 250.4; // whole numbers
    r.deflection_limits[2][1] = 175;
    r.k_cr_method = 2;
    r.wnet_method = 2;
    r.k_cr_solid = 0.5;
    r.k_cr_other = 0.9;
    r.na20 = r.na21 = r.na816 = r.na7 = 1;
    r.k_shape_factor = 0.05;
    r.k_shape_max = 1.3;
    r.ltb_factor = 1.1;
    return r;
}

} // namespace

TEST(NadEc5, RoundTripAndBlockVersions) {
    const NAD_EC5_Part off = Off_Defaults();
    NAD_EC5_Part       back;
    // Starting from the defaults, a value off its default in back can only have come from the
    // text.
    NAD_Ec5_Init(&back);
    ASSERT_EQ(NAD_Ec5_Read_Text(Written(off), &back), 1);
    EXPECT_EQ(back.version, 17);
    EXPECT_DOUBLE_EQ(back.gamma_M_solid, 1.23);
    EXPECT_DOUBLE_EQ(back.deflection_limits[1][0], 250);
    EXPECT_DOUBLE_EQ(back.gamma_M_lvl, off.gamma_M_lvl);
    EXPECT_DOUBLE_EQ(back.gamma_M_fire, 1.1);
    EXPECT_EQ(back.fire_option, 2);
    // The record as the block can hold it: 1.234 comes back as 1.23 and 250.4 as 250. The
    // comparison is exact, so back equals this copy but differs from off.
    NAD_EC5_Part rounded = off;
    rounded.gamma_M_solid = 1.23;
    rounded.deflection_limits[1][0] = 250;
    EXPECT_EQ(NAD_Ec5_Compare(&back, &rounded), 0);
    EXPECT_EQ(NAD_Ec5_Compare(&back, &off), 1);

    // Both keep the four na flags at 1 and the shape values 0.05 and 1.3, and differ only in the
    // variant. Whatever a version 10 block gives differently for them therefore comes from the
    // variant.
    NAD_EC5_Part german = off, plain = off;
    plain.variant = 0;
    struct Case {
        const char* name;
        // An empty text marks the version 12 case, whose block the loop builds itself.
        std::string text;
        // Return value of the read: 1 for a block read, 0 for a text without words, -1 for a block
        // that is refused.
        int         result;
        // Null where the return value and the untouched record say enough.
        void (*check)(const NAD_EC5_Part&);
    };
    const Case cases[] = {
        {"v10 German", Block(10, german), 1,
         [](const NAD_EC5_Part& r) {
             // The record keeps the version of its block; reading does not raise it to 17.
             EXPECT_EQ(r.version, 10);
             EXPECT_EQ(r.na20 + r.na21 + r.na816 + r.na7, 4);
             EXPECT_DOUBLE_EQ(r.k_shape_factor, 0.05);
             EXPECT_DOUBLE_EQ(r.k_shape_max, 1.3);
             EXPECT_DOUBLE_EQ(r.ltb_factor, 1.0);   // not in the block: its default
             EXPECT_DOUBLE_EQ(r.gamma_M_fire, 1.1); // in the block
         }},
        {"v10 plain", Block(10, plain), 1,
         [](const NAD_EC5_Part& r) {
             // The record behind this block has all four flags at 1, yet they come back 0: at
             // version 10 they follow the variant and are not read.
             EXPECT_EQ(r.na20 + r.na21 + r.na816 + r.na7, 0);
             EXPECT_DOUBLE_EQ(r.k_shape_factor, 0.15);
             EXPECT_DOUBLE_EQ(r.k_shape_max, 2.0);
         }},
        {"v12 reads na21 and na20", "", 1, nullptr},
        {"v6 keeps the tables", Block(6, german), 1,
         [](const NAD_EC5_Part& r) {
             // EN 1995-1-1 Table 3.1 (solid timber), service classes 1 and 3.
             const double sc1[5] = {0.60, 0.70, 0.80, 0.90, 1.10};
             const double sc3[5] = {0.50, 0.55, 0.65, 0.70, 0.90};
             for (int d = 0; d < 5; ++d) {
                 // The record behind the block has 0.65 in the first cell. Getting 0.60 shows that
                 // the table was neither read nor cleared.
                 EXPECT_DOUBLE_EQ(r.k_mod[d][0], sc1[d]);
                 EXPECT_DOUBLE_EQ(r.k_mod[d][2], sc3[d]);
             }
             // Table 3.2, solid timber.
             EXPECT_DOUBLE_EQ(r.k_def[0], 0.6);
             EXPECT_DOUBLE_EQ(r.k_def[1], 0.8);
             EXPECT_DOUBLE_EQ(r.k_def[2], 2.0);
             EXPECT_DOUBLE_EQ(r.deflection_limits[0][0], 300);
             // The written record has method 2, so 1 is the default left standing.
             EXPECT_EQ(r.k_cr_method, 1);
             EXPECT_EQ(r.fasteners_simplified_na, 1); // in the block
         }},
        {"v18 as 17", Block(17, off).replace(0, 3, " 18") + " 99 99\n", 1,
         [](const NAD_EC5_Part& r) {
             // A newer block is read by the version 17 layout and the two extra words are passed
             // over, but its own number stays in the record.
             EXPECT_EQ(r.version, 18);
             EXPECT_DOUBLE_EQ(r.gamma_M_clt, Off_Defaults().gamma_M_clt);
         }},
        {"cut short", Block(17, off).substr(0, 40), -1, nullptr},
        {"not a number", " 17 1 0 0 0.67 0.67 nan", -1, nullptr},
        {"gamma_M of 0",
         [&] {
             // One factor of 0 refuses the whole block; the values before it are not taken over
             // either.
             NAD_EC5_Part z = off;
             z.gamma_M_clt = 0;
             return Written(z);
         }(),
         -1, nullptr},
        {"divisor below 1",
         [&] {
             NAD_EC5_Part z = off;
             // Limits are written as whole numbers, so 0.4 reaches the text as 0, which the read
             // refuses as a divisor.
             z.deflection_limits[0][1] = 0.4;
             return Written(z);
         }(),
         -1, nullptr},
        {"empty", "  \n", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_EC5_Part r;
        NAD_Ec5_Init(&r);
        r.gamma_M_clt = 1.7; // a read that fails leaves the record as it was
        std::string text = c.text;
        // The case named "empty" has blanks and a line end, so it does not enter here and reaches
        // the reader as it is.
        if (text.empty()) {
            NAD_EC5_Part v12 = german;
            // A German version 10 block gives 1 for both flags. Setting them to 0 with the variant
            // still 1 shows that version 12 takes them from the block.
            v12.na21 = 0;
            v12.na20 = 0;
            text = Block(12, v12);
        }
        EXPECT_EQ(NAD_Ec5_Read_Text(text, &r), c.result);
        if (c.result <= 0) {
            EXPECT_DOUBLE_EQ(r.gamma_M_clt, 1.7);
        }
        if (c.check) c.check(r);
        // Asks c.text and not text, which has been filled by now.
        if (c.text.empty()) {
            EXPECT_EQ(r.na21, 0);
            EXPECT_EQ(r.na20, 0);
            EXPECT_EQ(r.na816, 1);
            EXPECT_EQ(r.na7, 1);
        }
    }
}

TEST(NadEc5, ComparisonAsTheLegacyListMatches) {
    NAD_EC5_Part a, b;
    NAD_Ec5_Init(&a);
    NAD_Ec5_Init(&b);
    // Compare answers 0 for equal and 1 for different. The changes to b and a add up from here on,
    // so the order of these checks matters.
    b.gamma_M_fire = 1.2;
    b.fire_option = 0;
    EXPECT_EQ(NAD_Ec5_Compare(&a, &b), 0); // fire values are not compared
    b.k_cr_other = 1.0 + 1e-9;
    EXPECT_EQ(NAD_Ec5_Compare(&a, &b), 1); // exact
    // k_cr_other still differs at this point; the low version alone makes the two records equal.
    a.version = 9;
    EXPECT_EQ(NAD_Ec5_Compare(&a, &b), 0); // version 9 or less equals any
    // A missing record counts as different, even though a has version 9 here.
    EXPECT_EQ(NAD_Ec5_Compare(&a, nullptr), 1);
    NAD_EC5_Part c;
    NAD_Ec5_Init(&c);
    c.version = 12;
    // The target comes first. Copy takes over the values but leaves the target its own version,
    // here 12.
    NAD_Ec5_Copy(&c, &b);
    EXPECT_EQ(c.version, 12);
    EXPECT_DOUBLE_EQ(c.k_cr_other, b.k_cr_other);
}

TEST(NadEc5, NewerBlockIsNotSavedOverItsFile) {
    nadtest::Scratch s;
    nadtest::Env     dram("DRAM", s.path("dram"));
    NAD_EC5_Part     r;
    NAD_Ec5_Init(&r);
    // A header and one EN 1995 section whose version is one above the newest known. The section
    // itself reads without trouble; what counts is that saving would lose whatever a newer program
    // put there.
    const std::string text =
        "NAD/Version 1\n\n 4 «Probe» 0\n\n\n#EC5\n" + Block(17, r).replace(0, 3, " 18");
    s.write("dram/NADS/1.NAD", text);
    NAD_Set set;
    NAD_Set_Reset_Defaults(&set);
    ASSERT_EQ(NAD_File_Load(1, nullptr, &set), 1);
    EXPECT_EQ(set.newer_parts, kNadPart_EC5);
    NAD_Host_Hooks hooks{};
    // An empty message box, so that a message raised while saving needs no host program.
    hooks.message_box = [](const char*) {};
    NAD_Set_Host_Hooks(&hooks);
    NAD_Set_Refresh_Mode(0);
    // -2 is the refusal because of a newer part; a file that cannot be written gives -1.
    EXPECT_EQ(NAD_User_Set_Save(1, &set), -2);
    // The hooks are local to this test and are taken out before it ends.
    NAD_Set_Host_Hooks(nullptr);
    EXPECT_EQ(s.read("dram/NADS/1.NAD"), text);
}

TEST(NadEc5, LegacyListBlocksAreRecords) {
    NAD_EC5_Part german;
    NAD_Ec5_Init(&german);
    german.variant = 1;
    // Differs from german in one factor that a version 10 block holds, so the two list entries
    // differ in this value and in their headers.
    NAD_EC5_Part other = german;
    other.gamma_M_lvl = 1.3;
    // Builds one entry of the legacy list around an EN 1995 block. The EN 1993 values and load
    // factors are the same for each entry, which leaves the block as the only difference in
    // values.
    const auto set = [](const char* head, const std::string& ec5) {
        return std::string(head) +
               " EC3 Parameter\n 1\n EC3-1 Parameter\n"
               " 5 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
               " 600 550 350 250 150 600 550 350 250 150\n"
               " EC3-8 Parameter\n 5 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n"
               " 1.0 1.15 1.15 1.35\n 1.0 1.1\n EC5 Parameter\n" +
               ec5 +
               " Lastfaktoren 0\n 1.45 1.00\n 1.50 0\n 1.35 0\n 1.00 0\n 1.00 1.00\n"
               " 0 0\n 0 0\n 0.7 0.5 0.3\n 0.7 0.7 0.6\n 1.0 0.9 0.8\n 0.7 0.7 0.6\n"
               " 0.7 0.5 0.3\n 0 0 0\n 0.5 0.2 0\n 0.7 0.5 0.2\n 0.6 0.2 0\n"
               " 0.6 0.5 0\n 1.0 1.0 1.0\n 0.8 0.7 0.5\n";
    };
    nadtest::Scratch s;
    nadtest::Env     dram("DRAM", s.path("dram"));
    s.write("dram/NADs-EC2.DEF", "Liste\n" + set("#NAD\n 18 «Alt»\n", Block(10, german)) +
                                     set("#NAD\n 3 «Anders»\n", Block(10, other)));
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    const std::string text = s.read("dram/NADS/1.NAD");
    const size_t      at = text.find("\n\n#EC5\n");
    ASSERT_NE(at, std::string::npos);
    NAD_EC5_Part r;
    NAD_Ec5_Init(&r);
    // The section mark with its line ends is 7 characters long, hence at + 7. The text ends before
    // the EN 1996 mark, so the reader gets the block alone.
    ASSERT_EQ(NAD_Ec5_Read_Text(text.substr(at + 7, text.find("\n\n#EC6") - at - 7), &r), 1);
    EXPECT_EQ(r.version, 17); // written anew
    // The list entry is of version 10 and has no such flags. They were derived from variant 1 on
    // reading and then written out in the version 17 block.
    EXPECT_EQ(r.na20 + r.na21 + r.na816 + r.na7, 4);
    EXPECT_DOUBLE_EQ(r.k_shape_max, 1.3);

    // The list matches sets by their values: the second set is not the first.
    NAD_Legacy_Reset();
    NAD_Legacy_Load_List();
    const NAD_Legacy_List* l = NAD_Legacy_Get_List();
    // The file has two entries; the third node is the head, which stands before them. So
    // head->next is the entry "Alt".
    ASSERT_EQ(l->count, 3);
    const NAD_Legacy_Node* alt = l->head->next;
    EXPECT_EQ(alt->ec5_read, 1);
    EXPECT_EQ(alt->ec5.version, 10);
    // Version 10 is the lowest at which values count. With 9 or less the two entries would compare
    // equal whatever they hold.
    EXPECT_EQ(NAD_Ec5_Compare(&alt->ec5, &alt->next->ec5), 1);
    NAD_Legacy_Reset();
}

TEST(NadEc5, ReturnZeroAnswersZero) {
    EXPECT_EQ(NAD_Ec5_Return_Zero(), 0);
}
