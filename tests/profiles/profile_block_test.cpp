#include "profiles/profile_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/alloc.h"
#include "base/run_mode.h"
#include "material/material_data.h"
#include "profile_fixture.h"
#include "profiles/profile_copy.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_search.h"
#include "profiles/profile_values.h"
#include "support/scratch.h"

namespace pf = profile_fixture;

namespace {

const char kVersionMessage[] = "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die "
                               "Programmversion\nBitte aktualisieren Sie das Programm.";
const char kManagerMissing[] = "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\n"
                               "Die betroffenen Profile werden parametrisiert angezeigt.";
const char kManagerPresent[] = "!! Der neue Profilmanager ist verfügbar !!\n"
                               "Bitte kontrollieren Sie die gewählten Profile.";

std::string Blanks(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

// The real services, the message boxes captured; no profile manager found yet.
void Install_Real_With_Capture() {
    Profil_Reset_Services();
    Reset_Profile_Manager_State();
    Reset_Profile_Library_State();
    Reset_Profil_Block_State();
    Frame_Set_Refresh_Mode(0);
    pf::g_messages.clear();
    Profil_Shell_Services s = Profil_Get_Shell_Services();
    s.message_box = pf::Capture_Message;
    Profil_Set_Shell_Services(&s);
}

int With_Manager() {
    return 1;
}

// Init_Profile_Library answers that the newer profile manager is there.
void Host_Has_Manager() {
    Profil_Library_Services lib = Profil_Get_Library_Services();
    lib.catalox_available = With_Manager;
    Profil_Set_Library_Services(&lib);
    Reset_Profile_Library_State();
}

std::string Written(const Profil& p) {
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Profil(f, &p), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

// Reads the text into q; the read's result.
int Read_Text(const std::string& text, Profil* q) {
    FILE*     f = Stream_Of(text);
    const int r = Read_Profil(f, q);
    fclose(f);
    return r;
}

// The steel grade's block as the material record writes it.
std::string Material_Text(const Profil_Material& m) {
    FILE* f = tmpfile();
    EXPECT_EQ(Material_Write(f, &m), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

std::string Default_Grade_Text() {
    Profil_Material m;
    Profil_Material_Init(&m);
    return Material_Text(m);
}

std::string Padded_Name(const char* name) {
    std::string s = name;
    s.resize(39, ' ');
    return s;
}

std::string Tilde_Name(const char* name) {
    std::string s = Padded_Name(name);
    for (char& c : s)
        if (c == ' ') c = '~';
    return s;
}

Profil Welded_I() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_I;
    p.h = 400;
    p.t_w = 10;
    p.b_fo = 200;
    p.t_fo = 15;
    p.b_fu = 250.25;
    p.t_fu = 20;
    p.a_o = 5;
    p.a_u = 6;
    p.welded_through_u = 1;
    std::strcpy(p.name, "Träger 1");
    Profil_Pad(p.name, 40);
    return p;
}

Profil Rolled_I() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_H;
    p.rolled = 1;
    p.h = 300;
    p.t_w = 11;
    p.b_fo = p.b_fu = 300;
    p.t_fo = p.t_fu = 19;
    p.r_o = 27;
    p.r_u = 20; // the bottom radii are the record's own since version 11
    p.r_2o = 3;
    p.r_2u = 1;
    return p;
}

Profil Box() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_BOX;
    p.h = 500;
    p.t_w = 12;
    p.b_fo = 300;
    p.b_fu = 300;
    p.t_fo = 20;
    p.t_fu = 25;
    p.b_uo = 40;
    p.b_uu = 30;
    return p;
}

Profil Hollow() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_RHS;
    p.rolled = 1;
    p.hot_finished = 1;
    p.h = 200;
    p.b_fo = 100;
    p.t_w = p.t_fo = 8;
    p.r_o = 12;
    p.r_2o = 8;
    return p;
}

Profil With_User_Grade(Profil p) {
    p.grade.user_values = 1;
    p.grade.f_y_1 = 320;
    p.grade.f_u_1 = 470;
    p.grade.f_y_2 = 300;
    p.grade.f_u_2 = 450;
    p.grade.f_y_3 = 280;
    p.grade.f_u_3 = 430;
    return p;
}

} // namespace

// Written and read back, and both computed as the program does after every
// change, the profiles are equal, the name's trailing blanks included.
TEST(ProfileBlock, WriteAndReadBackGiveAnEqualProfile) {
    Install_Real_With_Capture();
    const Profil cases[] = {Welded_I(), Rolled_I(), Box(), Hollow(), With_User_Grade(Rolled_I())};
    int          n = 0;
    for (Profil p : cases) {
        SCOPED_TRACE(n++);
        Calc_Profil_Values(&p, nullptr, 0, "");
        Profil q;
        ASSERT_EQ(Read_Text(Written(p), &q), 0);
        EXPECT_STREQ(q.name, p.name);
        Calc_Profil_Values(&q, nullptr, 0, "");
        EXPECT_EQ(Profil_Equal(&p, &q), 1);
        EXPECT_NEAR(q.r_u, p.r_u, 1e-6);
        EXPECT_NEAR(q.r_2u, p.r_2u, 1e-6);
        Release_Profil(&q);
    }
    EXPECT_EQ(pf::g_messages, "");
}

TEST(ProfileBlock, LibraryProfileReadsBackEqual) {
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Env_Override exec("EXEC", nullptr);
    Install_Real_With_Capture();
    Reset_Profile_Manager_State();
    Reset_Profile_Search_State();
    Profil p;
    Init_Profil(&p);
    ASSERT_EQ(Init_Profil_By_Name(&p, "IPE300"), 0);
    Profil q;
    ASSERT_EQ(Read_Text(Written(p), &q), 0);
    EXPECT_EQ(std::string(q.name), "IPE300" + Blanks(33));
    EXPECT_EQ(q.source, PROFIL_LIBRARY);
    Calc_Profil_Values(&q, nullptr, 0, "");
    EXPECT_EQ(Profil_Equal(&p, &q), 1);
    Reset_Profile_Manager_State();
}

// The table is the source of a library profile's dimensions: a block whose
// stored ones differ (written with an older table, or edited by hand) reads
// as the table's IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm), in the
// table's spelling. A name the table does not know keeps what is stored,
// and so does a parametrised profile.
TEST(ProfileBlock, LibraryProfileTakesTheTablesDimensions) {
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Env_Override exec("EXEC", nullptr);
    Install_Real_With_Capture();
    Reset_Profile_Manager_State();
    Reset_Profile_Search_State();
    Profil p;
    Init_Profil(&p);
    ASSERT_EQ(Init_Profil_By_Name(&p, "IPE300"), 0);
    Profil table;
    Copy_Profil(&p, &table);
    std::strcpy(p.name, "IPE 300");
    Profil_Pad(p.name, 40);
    p.h = 310;
    p.t_w = 9;
    p.b_fo = p.b_fu = 160;
    p.t_fo = p.t_fu = 12;
    p.r_o = p.r_u = 18;
    p.A = 1;
    Profil q;
    ASSERT_EQ(Read_Text(Written(p), &q), 0);
    EXPECT_EQ(std::string(q.name), "IPE300" + Blanks(33));
    for (double Profil::*f : {&Profil::h, &Profil::t_w, &Profil::b_fo, &Profil::t_fo, &Profil::b_fu,
                              &Profil::t_fu, &Profil::r_o, &Profil::r_u, &Profil::r_2o})
        EXPECT_EQ(q.*f, table.*f);
    EXPECT_NEAR(q.h, 300, 1e-4);
    EXPECT_NEAR(q.t_w, 7.1, 1e-4);
    EXPECT_NEAR(q.b_fo, 150, 1e-4);
    EXPECT_NEAR(q.t_fo, 10.7, 1e-4);
    EXPECT_NEAR(q.r_o, 15, 1e-4);
    Calc_Profil_Values(&q, nullptr, 0, "");
    EXPECT_EQ(Profil_Equal(&table, &q), 1);
    Release_Profil(&q);

    std::strcpy(p.name, "IPE301");
    Profil_Pad(p.name, 40);
    ASSERT_EQ(Read_Text(Written(p), &q), 0);
    EXPECT_EQ(q.h, 310);
    EXPECT_EQ(q.t_w, 9);
    Release_Profil(&q);
    p.source = PROFIL_PARAMETRISED;
    std::strcpy(p.name, "IPE300");
    Profil_Pad(p.name, 40);
    ASSERT_EQ(Read_Text(Written(p), &q), 0);
    EXPECT_EQ(q.h, 310);
    Release_Profil(&q);
    Release_Profil(&table);
    Release_Profil(&p);
    Reset_Profile_Manager_State();
}

TEST(ProfileBlock, WrittenLinesOfVersionEleven) {
    Install_Real_With_Capture();
    Profil p = Rolled_I();
    std::strcpy(p.name, "HE 300 B");
    Profil_Pad(p.name, 40);
    const std::string text = Written(p);
    const std::string head = " 11\n 0 5 300.000000 11.000000 300.000000 19.000000 300.000000 "
                             "19.000000 1 27.000000 0.000000 0.000000\n " +
                             Tilde_Name("HE 300 B") + "\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    const std::string tail = " 3.000000 0\n 0.000000 0.000000 0 0\n 0 20.000000 1.000000\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.substr(head.size(), text.size() - head.size() - tail.size()),
              Material_Text(p.grade));
    EXPECT_EQ(std::string(p.name), "HE 300 B" + Blanks(31)); // the record is unchanged
}

TEST(ProfileBlock, WriteRefusesNullAndReportsAFailedWrite) {
    Profil p;
    Init_Profil(&p);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Profil(nullptr, &p), 1);
    EXPECT_EQ(Write_Profil(f, nullptr), 1);
    fclose(f);
    FILE* full = fopen("/dev/full", "w");
    if (full) {
        setvbuf(full, nullptr, _IONBF, 0);
        EXPECT_EQ(Write_Profil(full, &p), 1);
        fclose(full);
    }
}

TEST(ProfileBlock, NewerVersionIsRefusedWithTheVersionMessage) {
    Install_Real_With_Capture();
    const std::string rest = " 0 1 100 10 0 0 0 0 1 0 0 0\n " + Tilde_Name("") + "\n" +
                             Default_Grade_Text() + " 0 0\n 0 0 0 0\n 0 0 0\n";
    Profil q;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Text(" 12\n" + rest, &q), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(kVersionMessage) + "\n");
    // In refresh mode the block is refused without a word.
    Frame_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Text(" 12\n" + rest, &q), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    Frame_Set_Refresh_Mode(0);
    // 9999 and above are read as version 11.
    ASSERT_EQ(Read_Text(" 10000\n" + rest, &q), 0);
    EXPECT_EQ(q.type, PROFIL_FLAT);
    EXPECT_NEAR(q.h, 100, 1e-12);
}

// Version 1: the round bar came as type 2 with version 2, so the older
// types from 2 on move up by one.
struct OldTypeCase {
    int written, read;
};
const OldTypeCase kOldTypes[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {16, 17}};

TEST(ProfileBlock, VersionOneTypesFromTwoOnMoveUpByOne) {
    Install_Real_With_Capture();
    for (const OldTypeCase& c : kOldTypes) {
        SCOPED_TRACE(c.written);
        const std::string text = " 1\n 0 " + std::to_string(c.written) +
                                 " 100 10 80 10 0 0 1 12 0 0\n " + Tilde_Name("L 100") + "\n" +
                                 Default_Grade_Text();
        Profil q;
        ASSERT_EQ(Read_Text(text, &q), 0);
        EXPECT_EQ(q.type, c.read);
        EXPECT_EQ(std::string(q.name), Padded_Name("L 100"));
        // Before version 3 there is no toe radius; the bottom radii take the top ones.
        EXPECT_NEAR(q.r_u, 12, 1e-12);
        EXPECT_EQ(q.r_2o, 0.0);
    }
}

TEST(ProfileBlock, VersionZeroHasNoName) {
    Install_Real_With_Capture();
    Profil q;
    ASSERT_EQ(Read_Text(" 0\n 0 1 100 10 0 0 0 0 1 0 0 0\n" + Default_Grade_Text(), &q), 0);
    EXPECT_EQ(std::string(q.name), Blanks(39));
    EXPECT_EQ(q.type, PROFIL_FLAT);
}

TEST(ProfileBlock, VersionOneLibraryProfileIsRebuiltFromTheLibraryKeepingItsGrade) {
    pf::Install_All();
    Reset_Profil_Block_State();
    Profil_Material grade;
    Profil_Material_Init(&grade);
    grade.grade = 7;
    const std::string text =
        " 1\n 1 0 1 1 1 1 1 1 0 0 0 0\n " + Tilde_Name("IPE200") + "\n" + Material_Text(grade);
    Profil q;
    ASSERT_EQ(Read_Text(text, &q), 0);
    EXPECT_EQ(q.source, PROFIL_LIBRARY);
    EXPECT_EQ(q.type, PROFIL_I);
    EXPECT_NEAR(q.h, 200, 1e-9); // the library's, not the block's
    EXPECT_NEAR(q.t_fo, 8.5, 1e-9);
    EXPECT_EQ(q.grade.grade, 7);
}

TEST(ProfileBlock, VersionTenTakesTheTopRadiiForTheBottomOnes) {
    Install_Real_With_Capture();
    const std::string v10 = " 10\n 0 5 300 11 300 19 300 19 1 27 0 0\n " + Tilde_Name("") + "\n" +
                            Default_Grade_Text() + " 3 0\n 0 0 0 0\n 1\n";
    Profil q;
    ASSERT_EQ(Read_Text(v10, &q), 0);
    EXPECT_NEAR(q.r_u, 27, 1e-12);
    EXPECT_NEAR(q.r_2u, 3, 1e-12);
    EXPECT_EQ(q.hot_finished, 1);
    const std::string v11 = " 11\n 0 5 300 11 300 19 300 19 1 27 0 0\n " + Tilde_Name("") + "\n" +
                            Default_Grade_Text() + " 3 0\n 0 0 0 0\n 1 20 1\n";
    ASSERT_EQ(Read_Text(v11, &q), 0);
    EXPECT_NEAR(q.r_u, 20, 1e-12);
    EXPECT_NEAR(q.r_2u, 1, 1e-12);
    // Version 11 succeeds only with both bottom radii.
    EXPECT_EQ(Read_Text(v11.substr(0, v11.size() - 3), &q), 1);
}

namespace {

// A library profile's block of the given version, with the profile-manager
// flag from version 4 on.
std::string Library_Block(int version, int manager_flag) {
    std::string text = " " + std::to_string(version) + "\n 1 5 270 8 280 13 280 13 1 24 0 0\n " +
                       Tilde_Name("HE280A") + "\n" + Default_Grade_Text() + " 0";
    text += version >= 4 ? " " + std::to_string(manager_flag) + "\n" : "\n";
    return text + " 0 0 0 0\n 0 24 0\n";
}

} // namespace

TEST(ProfileBlock, ManagerPresentNoticeAppearsOncePerRun) {
    Install_Real_With_Capture();
    Host_Has_Manager();
    for (int i = 0; i < 3; ++i) {
        Profil q;
        ASSERT_EQ(Read_Text(Library_Block(3, 0), &q), 0);
        EXPECT_EQ(q.source, PROFIL_LIBRARY);
        EXPECT_EQ(q.manager_present, 1);
    }
    EXPECT_EQ(pf::g_messages, std::string(kManagerPresent) + "\n");
}

TEST(ProfileBlock, ProfileOfAnAbsentManagerBecomesParametrisedWithOneNotice) {
    Install_Real_With_Capture();
    for (int version : {4, 7, 11}) {
        SCOPED_TRACE(version);
        Profil q;
        ASSERT_EQ(Read_Text(Library_Block(version, 1), &q), 0);
        EXPECT_EQ(q.source, PROFIL_PARAMETRISED);
        EXPECT_EQ(q.type, PROFIL_H);
        EXPECT_NEAR(q.h, 270, 1e-12); // the dimensions are kept
        EXPECT_NEAR(q.b_fo, 280, 1e-12);
        EXPECT_EQ(q.manager_present, 0);
    }
    EXPECT_EQ(pf::g_messages, std::string(kManagerMissing) + "\n");
    // Written without the manager, the profile stays a library profile.
    Profil q;
    ASSERT_EQ(Read_Text(Library_Block(11, 0), &q), 0);
    EXPECT_EQ(q.source, PROFIL_LIBRARY);
}

TEST(ProfileBlock, NoManagerNoticesInRefreshMode) {
    Install_Real_With_Capture();
    Frame_Set_Refresh_Mode(1);
    Profil q;
    ASSERT_EQ(Read_Text(Library_Block(11, 1), &q), 0);
    EXPECT_EQ(q.source, PROFIL_PARAMETRISED); // converted all the same
    Host_Has_Manager();
    ASSERT_EQ(Read_Text(Library_Block(3, 0), &q), 0);
    EXPECT_EQ(pf::g_messages, "");
    Frame_Set_Refresh_Mode(0);
}

namespace {

// An imported section of n nodes and m lines with its stored values.
Profil Imported(int n, int m) {
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    p.import_kind = 1;
    p.object_no_1 = 4;
    p.object_no_2 = 5;
    p.node_count = n;
    p.nodes = static_cast<Profil_Node*>(
        Mem_Calloc(__FILE__, __LINE__, "t", static_cast<size_t>(n), sizeof(Profil_Node)));
    for (int i = 0; i < n; ++i) p.nodes[i] = {i + 1, 10.0 * i, -5.0 * i, 0.25, i % 2};
    p.line_count = m;
    p.lines = static_cast<Profil_Line*>(
        Mem_Calloc(__FILE__, __LINE__, "t", static_cast<size_t>(m), sizeof(Profil_Line)));
    for (int i = 0; i < m; ++i) p.lines[i] = {i + 1, 1, 2, 8.0, 9.0, 0.1, 1.0, 2.0, 3.0, 4.0};
    p.A_imp = 1234.5;
    p.e_y_imp = -50;
    p.e_z_imp = 60;
    p.y_M_imp = -40;
    p.z_M_imp = 70;
    p.I_1_imp = 2e7;
    p.I_2_imp = 1e7;
    p.alpha_imp = 12.5;
    p.I_T_imp = 3e5;
    p.C_M_imp = 4e9;
    p.width_imp = 100;
    p.height_imp = 120;
    p.shift_y = 1.5;
    p.shift_z = 2.5;
    p.U_imp = 456.7;
    return p;
}

// The text lines of the imported part's nodes in a written block.
int Lines_Holding(const std::string& text, const std::string& needle) {
    int    n = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.substr(start, end - start).find(needle) != std::string::npos) ++n;
        start = end + 1;
    }
    return n;
}

} // namespace

TEST(ProfileBlock, ImportedNodesFourToALineAndLinesTwoToALine) {
    Install_Real_With_Capture();
    Profil eight = Imported(8, 3), nine = Imported(9, 4);
    // Every node group carries its s_p of 0.250000; every line its d_a of 8.
    EXPECT_EQ(Lines_Holding(Written(eight), " 0.250000"), 2);
    EXPECT_EQ(Lines_Holding(Written(nine), " 0.250000"), 3);
    EXPECT_EQ(Lines_Holding(Written(eight), " 8.000000 9.000000"), 2);
    EXPECT_EQ(Lines_Holding(Written(nine), " 8.000000 9.000000"), 2);
    const std::string text = Written(nine);
    EXPECT_NE(text.find(" 1 9 4 4 5\n"), std::string::npos);
    EXPECT_NE(text.find(" 9 0 80.000000 -40.000000 0.250000\n"), std::string::npos);
    Release_Profil(&eight);
    Release_Profil(&nine);
}

TEST(ProfileBlock, ImportedSectionIsReadWholeAndMarkedWithoutGeometry) {
    Install_Real_With_Capture();
    Profil p = Imported(9, 3);
    Profil q;
    // A value after the block shows that the reader stopped at its end.
    FILE* f = Stream_Of(Written(p) + " 4711\n");
    ASSERT_EQ(Read_Profil(f, &q), 0);
    int next = 0;
    EXPECT_EQ(fscanf(f, "%d", &next), 1);
    EXPECT_EQ(next, 4711);
    fclose(f);
    EXPECT_EQ(q.source, PROFIL_IMPORTED);
    EXPECT_EQ(q.import_unavailable, 1);
    EXPECT_EQ(q.node_count, 0);
    EXPECT_EQ(q.nodes, nullptr);
    EXPECT_EQ(q.line_count, 0);
    EXPECT_EQ(q.lines, nullptr);
    EXPECT_EQ(q.import_kind, 1);
    EXPECT_EQ(q.object_no_1, 4);
    EXPECT_EQ(q.object_no_2, 5);
    EXPECT_NEAR(q.A_imp, 1234.5, 1e-9);
    EXPECT_NEAR(q.I_1_imp, 2e7, 1e-3);
    EXPECT_NEAR(q.alpha_imp, 12.5, 1e-9);
    EXPECT_NEAR(q.shift_z, 2.5, 1e-9);
    EXPECT_NEAR(q.U_imp, 456.7, 1e-9);
    // Without geometry and import the section cannot be computed.
    EXPECT_EQ(Calc_Profil_Values(&q, nullptr, 0, ""), 1);
    Release_Profil(&p);
}

struct CountCase {
    const char* counts;
    int         result;
};
const CountCase kCounts[] = {
    {" 0 -1 0 0 0", 1},    {" 0 0 -1 0 0", 1}, {" 0 10001 0 0 0", 1},
    {" 0 0 10001 0 0", 1}, {" 0 0 0 0 0", 0},
};

TEST(ProfileBlock, CountsOutsideTheImportLimitFailTheRead) {
    Install_Real_With_Capture();
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.counts);
        const std::string text = " 11\n 2 0 0 0 0 0 0 0 0 0 0 0\n " + Tilde_Name("") + "\n" +
                                 Default_Grade_Text() + " 0 0\n 0 0 0 0\n" + c.counts +
                                 " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n 0 0 0\n";
        Profil q;
        EXPECT_EQ(Read_Text(text, &q), c.result);
        EXPECT_EQ(q.nodes, nullptr);
        Release_Profil(&q);
    }
}

TEST(ProfileBlock, ShortImportedPartFailsAndKeepsWhatWasRead) {
    Install_Real_With_Capture();
    const std::string text = " 11\n 2 0 0 0 0 0 0 0 0 0 0 0\n " + Tilde_Name("") + "\n" +
                             Default_Grade_Text() + " 0 0\n 0 0 0 0\n 1 2 0 0 0\n 7 0 1.5 2.5";
    Profil q;
    EXPECT_EQ(Read_Text(text, &q), 1);
    ASSERT_EQ(q.node_count, 2);
    ASSERT_NE(q.nodes, nullptr);
    EXPECT_EQ(q.nodes[0].number, 7);
    EXPECT_NEAR(q.nodes[0].z, 2.5, 1e-12);
    Release_Profil(&q); // the record owns them
}

TEST(ProfileBlock, ReadReleasesWhatTheRecordHeldAndRefusesNull) {
    Install_Real_With_Capture();
    Profil q = Imported(3, 2);
    ASSERT_EQ(Read_Text(Written(Rolled_I()), &q), 0);
    EXPECT_EQ(q.nodes, nullptr);
    EXPECT_EQ(q.source, PROFIL_PARAMETRISED);
    EXPECT_EQ(Read_Profil(nullptr, &q), 1);
    FILE* f = Stream_Of(" 11\n");
    EXPECT_EQ(Read_Profil(f, nullptr), 1);
    EXPECT_EQ(Read_Profil(f, &q), 1); // the values end after the version
    fclose(f);
}

TEST(ProfileBlock, OverlongNameIsCutAndTheValuesAfterItAreRead) {
    Install_Real_With_Capture();
    const std::string name(60, 'X');
    Profil            q;
    ASSERT_EQ(Read_Text(" 11\n 0 1 100 10 0 0 0 0 1 0 0 0\n " + name + "\n" + Default_Grade_Text() +
                            " 0 0\n 0 0 0 0\n 0 0 0\n",
                        &q),
              0);
    EXPECT_EQ(std::string(q.name), std::string(39, 'X'));
    EXPECT_EQ(q.type, PROFIL_FLAT);
}
