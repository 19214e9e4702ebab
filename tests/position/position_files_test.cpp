// The files of a position and the commands on them: names by file id,
// reading with the backup of the cross-section file, saving in place, the
// computation with printout, the governing load combination's printout, the
// restore and clean-up, the long-printout question and the close request.

#include "position/position_files.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include "base/run_mode.h"
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "base/base_path.h"
#include "design/design_drivers.h"
#include "nad/nad_input_name.h"
#include "nad/nad_set.h"
#include "position/input_file.h"
#include "support/component_fixture.h"
#include "support/restore_state.h"
#include "support/scratch.h"

using component_test::g_boxes;

namespace {

// What the design-run stand-in saw.
struct Seen_Run {
    int      runs = 0;
    bool     printout = false;
    ZozProps print{};
};
Seen_Run g_run;

void Recording_Run(Weld_Component* r, FILE* p) {
    ++g_run.runs;
    g_run.printout = p != nullptr;
    g_run.print = r->print_control;
    g_run.print.remarks = nullptr;
    if (p) ZOZ_Para_Printf(p, "Bemessung\n");
}

std::vector<std::string> g_viewed;
int                      View(const char* file, const char* key) {
                         g_viewed.push_back(std::string(file) + "|" + key);
                         return 7;
}

int g_questions = 0;
int g_answer = 1;
int Ask(const char* text) {
    ++g_questions;
    g_boxes.push_back(std::string("?|") + text);
    return g_answer;
}
int Query(int kind, int width, int height, void (*content)(int, int, int*)) {
    ++g_questions;
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(width, 390);
    EXPECT_EQ(height, 115);
    EXPECT_EQ(content, Many_Load_Cases_Notice);
    return g_answer;
}

// What Run_Unprivileged reports when the rights cannot be dropped (a user
// namespace that maps no other user).
const std::string kNo_Unprivileged_User = "no unprivileged user";

// Runs body in a child process that has no superuser rights, so that the
// permissions of files and folders hold for it as for any user: as the
// superuser the child drops to the unprivileged user and group 65534 first.
// What body returned, or kNo_Unprivileged_User.
std::string Run_Unprivileged(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(channel[0]);
        const bool dropped = geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 &&
                                                setuid(65534) == 0 && geteuid() != 0);
        const std::string report = dropped ? body() : kNo_Unprivileged_User;
        const bool        sent =
            write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    std::string report;
    char        buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? report : "child failed";
}

// The result of a save and the messages it gave, one a line.
std::string Save_Report(int confirm) {
    std::string report = std::to_string(Save_Input_File(confirm));
    for (const std::string& box : g_boxes) report += "\n" + box;
    return report;
}

// The working folder changed until the end of scope.
class Working_Folder {
public:
    explicit Working_Folder(const std::string& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~Working_Folder() { std::filesystem::current_path(old_); }
    Working_Folder(const Working_Folder&) = delete;
    Working_Folder& operator=(const Working_Folder&) = delete;

private:
    std::filesystem::path old_;
};

class PositionFiles : public component_test::Component_Test {
protected:
    Scratch_Dir dir;
    std::string key;
    void        SetUp() override {
        Component_Test::SetUp();
        Reset_Position_Files_State();
        g_run = Seen_Run{};
        g_viewed.clear();
        g_questions = 0;
        g_answer = 1;
        key = dir / "B0001";
        ASSERT_EQ(Set_Position_Files(key.c_str(), 1, 1), 0);
    }
    void TearDown() override {
        Reset_Position_Files_State();
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
    std::string Input() const { return key + "_01.INP"; }
    std::string Section() const { return key + "_01.XPR"; }
    std::string Backup() const { return key + "_01_TMP.XPR"; }
    // Writes the input file of a connection.
    void Write_Input(Weld_Component* c) const {
        FILE* f = fopen(Input().c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Weld_Component(f, c), 0);
        NAD_Write_Active_Name_Cb(f, 0);
        fclose(f);
    }
    void Write_Full_Input() const {
        Weld_Component c{};
        component_test::Full_Connection(&c);
        Write_Input(&c);
        Release_Weld_Component(&c);
    }
    int Files_In_Folder() const {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path())) n += e.exists() ? 1 : 0;
        return n;
    }
};

} // namespace

// File id 7 gives "_07" and the names of the position's files.
TEST_F(PositionFiles, NamesByFileId) {
    ASSERT_EQ(Set_Position_Files("B0001", 7, 12), 0);
    EXPECT_STREQ(File_Id_Suffix(), "_07");
    EXPECT_STREQ(Position_File_Names.input, "_07.INP");
    EXPECT_STREQ(Position_File_Names.printout, "_07.ZOZ");
    EXPECT_STREQ(Position_File_Names.text, "_07.TXT");
    EXPECT_STREQ(Position_File_Names.plot, "B00010012.SPF");
    EXPECT_STREQ(Section_File_Suffix(), "_07.XPR");
    EXPECT_STREQ(Section_Backup_Suffix(), "_07_TMP.XPR");
    EXPECT_STREQ(Imported_Sections_Suffix(), "_07.QIN");
    EXPECT_STREQ(Base_Path_With(Section_Backup_Suffix()), "B0001_07_TMP.XPR");
    EXPECT_STREQ(Position_Text_File_Name(), "B000_07.TXT");
    ASSERT_EQ(Set_Position_Files("projekt\\B0001", 1, 1), 0);
    EXPECT_STREQ(Position_Text_File_Name(), "projekt/B000_01.TXT");
    EXPECT_STREQ(File_Id_Suffix(), "_01");
}

// A key holding ".." is refused: no file of the position can be written.
TEST_F(PositionFiles, KeyWithParentFolderIsRefused) {
    EXPECT_EQ(Set_Position_Files("../B0001", 1, 1), 1);
    EXPECT_EQ(Set_Position_Files((dir / "x/../B0001").c_str(), 1, 1), 1);
    EXPECT_EQ(Set_Position_Files("", 1, 1), 1);
    Init_Weld_Component(&Current_Component);
    EXPECT_EQ(Save_Input_File(0), 1);
    EXPECT_EQ(Compute_And_Write_Printout(), 1);
    EXPECT_EQ(g_boxes, (std::vector<std::string>{"|Schreibfehler !!!", "|Schreibfehler !!!"}));
}

// On the refresh road a missing input file leaves the record cleared, not at
// the defaults.
TEST_F(PositionFiles, MissingInputFileGivesTheClearedRecord) {
    Default_Weld_Component(&Current_Component);
    Frame_Set_Refresh_Mode(1);
    Read_Input_File();
    Frame_Set_Refresh_Mode(0);
    EXPECT_EQ(Current_Component.lk_count, 1);
    EXPECT_NEAR(Current_Component.plate.t, 0, 1e-12);
    EXPECT_NEAR(Current_Component.a_w1, 0, 1e-12);
    EXPECT_EQ(Current_Component.profil.type, PROFIL_DEFAULT);
    EXPECT_TRUE(g_boxes.empty());
}

// On the interactive road a missing input file is a new position: the
// defaults of a new connection (HE280A, plate 35 mm, throats 5 mm).
TEST_F(PositionFiles, MissingInputFileOnTheInteractiveRoadGivesTheDefaults) {
    Init_Weld_Component(&Current_Component);
    Read_Input_File();
    EXPECT_EQ(Current_Component.profil.source, PROFIL_LIBRARY);
    EXPECT_EQ(std::string(Current_Component.profil.name).substr(0, 6), "HE280A");
    EXPECT_NEAR(Current_Component.plate.t, 35, 1e-12);
    EXPECT_NEAR(Current_Component.a_w1, 5, 1e-12);
    EXPECT_NEAR(Current_Component.partial_factors.gamma_M2, 1.25, 1e-12);
    EXPECT_TRUE(g_boxes.empty());
}

// An input file that holds no connection: missing, not a regular file (a
// link is not followed, even to a complete input file), or asking for the
// defaults. The interactive road opens a new position on the defaults, the
// refresh road keeps the cleared record; both say so to the caller.
TEST_F(PositionFiles, InputFileWithoutAConnection) {
    const std::string real = dir / "echt.INP";
    struct Case {
        const char* what;
        void (*make)(const std::string& input, const std::string& real);
    };
    const Case kCases[] = {
        {"missing", [](const std::string&, const std::string&) {}},
        {"FIFO",
         [](const std::string& in, const std::string&) { ASSERT_EQ(mkfifo(in.c_str(), 0600), 0); }},
        {"folder",
         [](const std::string& in, const std::string&) { ASSERT_EQ(mkdir(in.c_str(), 0755), 0); }},
        {"link", [](const std::string& in,
                    const std::string& to) { ASSERT_EQ(symlink(to.c_str(), in.c_str()), 0); }},
        {"defaults",
         [](const std::string& in, const std::string&) { ASSERT_TRUE(Write_File(in, " -1\n")); }},
    };
    {
        Weld_Component c{};
        component_test::Full_Connection(&c);
        FILE* f = fopen(real.c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Weld_Component(f, &c), 0);
        fclose(f);
        Release_Weld_Component(&c);
    }
    for (const Case& c : kCases) {
        for (int refresh : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (refresh ? " refresh" : ""));
            std::filesystem::remove_all(Input());
            c.make(Input(), real);
            Frame_Set_Refresh_Mode(refresh);
            Init_Weld_Component(&Current_Component);
            EXPECT_EQ(Read_Input_File(), 2);
            Frame_Set_Refresh_Mode(0);
            EXPECT_NE(Current_Component.lk_count, 3); // not the linked file's
            if (!refresh) {
                EXPECT_STREQ(Current_Component.profil.name, "HE280A");
            }
            EXPECT_TRUE(g_boxes.empty());
        }
    }
}

// What earlier runs of the position left when they were ended: their
// temporary files go, a pair caught between its renames is finished. Files of
// other positions, of other names and of a running writer stay.
TEST_F(PositionFiles, StaleTemporaryFilesOfThePositionAreRemoved) {
    ASSERT_EQ(Set_Position_Files(key.c_str(), 7, 12), 0);
    const std::vector<std::string> own = {
        "_07.INP.a1B2c3",     "_07.ZOZ.a1B2c3", "0012.SPF.Zz9Zz9",         "_07.XPR.qwerty",
        "_07_TMP.XPR.QWERTY", "_07.QIN.abcdef", "_07.ZOZ.replacing.uvwxyz"};
    const std::vector<std::string> others = {"_08.ZOZ.a1B2c3", "0013.SPF.Zz9Zz9",
                                             "_07.ZOZ.a1B2",   "_07.XPR.refused",
                                             "_07.ZOZ",        "_07.ZOZ.running"};
    for (const std::string& name : own) ASSERT_TRUE(Write_File(key + name, "halb"));
    for (const std::string& name : others) ASSERT_TRUE(Write_File(key + name, "x"));
    const int held = open((key + "_07.ZOZ.running").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // The plot file new, the printout still under its temporary name.
    ASSERT_TRUE(Write_File(key + "_07.ZOZ.Abcdef", "neuer Ausdruck"));
    ASSERT_TRUE(Write_File(key + "0012.SPF", "neue Zeichnung"));
    ASSERT_TRUE(Write_File(key + "_07.ZOZ.replacing", key + "_07.ZOZ.Abcdef\n" + key + "_07.ZOZ\n" +
                                                          key + "0012.SPF.Ghijkl\n" + key +
                                                          "0012.SPF\n"));
    // Six temporary files, and the pair (with its note's temporary file).
    EXPECT_EQ(Remove_Stale_Temp_Files(), 7);
    close(held);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {"B00010012.SPF"};
    for (const std::string& name : others) expected.push_back("B0001" + name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(Read_File(key + "_07.ZOZ"), "neuer Ausdruck");
    EXPECT_EQ(Read_File(key + "0012.SPF"), "neue Zeichnung");
}

TEST_F(PositionFiles, ReadingBacksUpTheSectionFile) {
    Write_Full_Input();
    ASSERT_TRUE(Write_File(Section(), "QUERSCHNITT"));
    NAD_Set_Active_Name("Deutschland");
    Read_Input_File();
    EXPECT_EQ(Current_Component.lk_count, 3);
    EXPECT_EQ(Current_Component.weld_type, WELD_TYPE_BUTT);
    EXPECT_EQ(Read_File(Backup()), "QUERSCHNITT");
    EXPECT_STREQ(NAD_Active_Name(), "EC-Standardparameter"); // the file's set
    EXPECT_TRUE(g_boxes.empty());
}

// A file asking for the defaults makes no backup.
TEST_F(PositionFiles, DefaultsRequestMakesNoBackup) {
    ASSERT_TRUE(Write_File(Input(), " -1\n"));
    ASSERT_TRUE(Write_File(Section(), "QUERSCHNITT"));
    Read_Input_File();
    EXPECT_STREQ(Current_Component.profil.name, "HE280A");
    EXPECT_FALSE(File_Exists(Backup()));
}

TEST_F(PositionFiles, UnreadableInputFileGivesTheDefaults) {
    ASSERT_TRUE(Write_File(Input(), " 7\n 0 0 1 0 kaputt\n"));
    Read_Input_File();
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Lesefehler|Die Eingabedaten können nicht gelesen werden!\n"
                          "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n"
                          "Fehler in Zeile 2");
    EXPECT_STREQ(Current_Component.profil.name, "HE280A");
    EXPECT_NEAR(Current_Component.plate.t, 35, 1e-12);
}

TEST_F(PositionFiles, UnreadableInputFileIsRefusedOnTheRefreshRoad) {
    ASSERT_TRUE(Write_File(Input(), " 7\n 0 0 1 0 kaputt\n"));
    Frame_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Input_File(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              key + "_01.INP: Zeile 2: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden!\n");
    EXPECT_TRUE(g_boxes.empty());
}

// The input file bytes with field `field` (from 0) of line `line` (from 1)
// replaced by text.
std::string With_Field(std::string bytes, int line, int field, const std::string& text) {
    size_t start = 0;
    for (int l = 1; l < line; ++l) start = bytes.find('\n', start) + 1;
    // The fields of the line are separated by blanks.
    size_t at = bytes.find_first_not_of(' ', start);
    for (int k = 0; k < field; ++k) at = bytes.find_first_not_of(' ', bytes.find(' ', at));
    const size_t end = bytes.find_first_of(" \n", at);
    EXPECT_LE(end, bytes.find('\n', start)) << "line " << line << " has no field " << field;
    // Only numbers are replaced, and the written file holds no non-finite one.
    EXPECT_TRUE(std::isfinite(std::stod(bytes.substr(at, end - at))));
    return bytes.replace(at, end - at, text);
}

// The input file of the defaults with one field replaced: the smallest
// complete file for each value.
std::string Defaults_With(int line, int field, const std::string& text) {
    Weld_Component c{};
    Default_Weld_Component(&c);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Weld_Component(f, &c), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    Release_Weld_Component(&c);
    return With_Field(bytes, line, field, text);
}

// Every number "%lf" reads of the input file: a non-finite one is a read
// error naming its line, whatever the block; finite spellings of any form
// are read as before.
struct Number_Case {
    const char* what;
    int         line, field;
    const char* text;
    bool        refused;
    const char* named; // the field the message names; null for none
};
const Number_Case kNumbers[] = {
    {"N of Lk 1", 45, 0, "nan", true, "Normalkraft NEd ist keine Zahl"},
    {"M_y of Lk 1", 45, 1, "inf", true, "Moment My,Ed ist keine Zahl"},
    {"M_x of Lk 1", 45, 5, "-inf", true, "Torsionsmoment Mx,Ed ist keine Zahl"},
    {"V_z of Lk 1 as -NAN", 45, 2, "-NAN", true, "Querkraft Vz,Ed ist keine Zahl"},
    {"profile height", 12, 2, "-inf", true, "Profilhöhe h ist keine Zahl"},
    {"plate thickness", 22, 0, "inf", true, "Blechdicke t ist keine Zahl"},
    {"throat of slot 1", 28, 0, "nan", true, "Nahtdicke a ist keine Zahl"},
    {"length of slot 12", 39, 1, "INFINITY", true, "Nahtlänge l ist keine Zahl"},
    {"all-round throat a_w1", 40, 0, "nan", true, "Nahtdicke aw,1 ist keine Zahl"},
    {"f_y of the uniform grade", 8, 9, "-inf", true, "Streckgrenze fy (t <= 40 mm) ist keine Zahl"},
    {"f_u,FM of the filler metal", 41, 3, "nan", true, "Zugfestigkeit fu,FM ist keine Zahl"},
    {"gamma_M2", 5, 2, "nan", true, nullptr},
    {"gamma_M of the DIN route", 2, 5, "inf", true,
     "Materialsicherheitsbeiwert gamma M ist keine Zahl"},
    {"tolerance of the final result", 48, 14, "nan", true,
     "Toleranz im Endergebnis ist keine Zahl"},
    {"scale", 48, 5, "1e999", true, "Maßstab ist keine Zahl"},
    {"N of Lk 1 with an exponent", 45, 0, "1.5e5", false, nullptr},
    {"M_y of Lk 1 in hex", 45, 1, "0x1p20", false, nullptr},
    {"plate thickness with a sign", 22, 0, "+20", false, nullptr},
};
TEST_F(PositionFiles, NonFiniteNumberIsAReadErrorNamingItsLine) {
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Write_File(Input(), Defaults_With(c.line, c.field, c.text)));
        g_boxes.clear();
        Init_Weld_Component(&Current_Component);
        EXPECT_EQ(Read_Input_File(), c.refused ? 1 : 0);
        if (!c.refused) {
            EXPECT_TRUE(g_boxes.empty());
            continue;
        }
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0], "Lesefehler|Die Eingabedaten können nicht gelesen werden!\n"
                              "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n"
                              "Fehler in Zeile " +
                                  std::to_string(c.line) +
                                  (c.named ? std::string("\n") + c.named : ""));
        // The record holds the defaults, every force finite.
        EXPECT_STREQ(Current_Component.profil.name, "HE280A");
        EXPECT_NEAR(Current_Component.load_cases[0].N, 0, 1e-12);
        EXPECT_NEAR(Current_Component.partial_factors.gamma_M2, 1.25, 1e-12);
    }
}

// Values that cannot be meant: a code that names no entry, a size no member
// has, a share above 100 %. Each is refused while the file is read, the
// message names the line and the field, and the record holds the defaults.
struct Range_Case {
    const char* what;
    int         line, field;
    const char* text;
    const char* named; // null: the value is read
};
const Range_Case kRanges[] = {
    {"edition 99", 2, 0, "99", "Ausgabe der EN 1993 = 99 liegt nicht im Bereich 0 bis 1"},
    {"design code 99", 2, 1, "99", "Bemessungsnorm = 99 liegt nicht im Bereich 0 bis 1"},
    {"section method 2", 2, 3, "2",
     "Verfahren des Querschnittsnachweises = 2 liegt nicht im Bereich 0 bis 1"},
    {"weld method 99", 2, 4, "99",
     "Verfahren des Schweißnahtnachweises = 99 liegt nicht im Bereich 0 bis 1"},
    {"gamma_M of the DIN route 0", 2, 5, "0",
     "Materialsicherheitsbeiwert gamma M = 0 liegt nicht im Bereich 1 bis 2"},
    {"standardised 2", 4, 0, "2",
     "genormte Sicherheitsbeiwerte = 2 liegt nicht im Bereich 0 bis 1"},
    {"steel grade 99", 8, 0, "99", "Stahlgüte = 99 ist keine Stahlgüte der Liste"},
    {"steel grade -1", 8, 0, "-1", "Stahlgüte = -1 ist keine Stahlgüte der Liste"},
    {"steel grade 48", 8, 0, "48", "Stahlgüte = 48 ist keine Stahlgüte der Liste"},
    {"steel grade 27 of the 2025 edition", 8, 0, "27",
     "Stahlgüte = 27 gibt es erst in der Ausgabe 2025 der EN 1993"},
    {"f_y of the grade -235", 8, 9, "-235",
     "Streckgrenze fy (t <= 40 mm) = -235 N/mm² liegt nicht im Bereich 0 bis 2000 N/mm²"},
    {"E of the grade -1", 8, 5, "-1",
     "E-Modul E = -1 N/mm² liegt nicht im Bereich 0 bis 1000000 N/mm²"},
    {"profile source 99", 12, 0, "99", "Profilquelle = 99 liegt nicht im Bereich 0 bis 2"},
    {"profile type 18", 12, 1, "18", "Profiltyp = 18 liegt nicht im Bereich 0 bis 17"},
    {"web height 2.1e9", 12, 2, "2.1e9",
     "Profilhöhe h = 2.1e+09 mm liegt nicht im Bereich 0 bis 10000 mm"},
    {"flange thickness -1", 12, 5, "-1",
     "Dicke des oberen Flanschs = -1 mm liegt nicht im Bereich 0 bis 10000 mm"},
    {"plate 1e308", 22, 0, "1e308",
     "Blechdicke t = 1e+308 mm liegt nicht im Bereich 0 bis 10000 mm"},
    {"plate -5", 22, 0, "-5", "Blechdicke t = -5 mm liegt nicht im Bereich 0 bis 10000 mm"},
    {"plate a hair above the range", 22, 0, "10000.0001",
     "Blechdicke t = 10000.0001 mm liegt nicht im Bereich 0 bis 10000 mm"},
    {"plate width 1e308", 22, 1, "1e308",
     "Blechbreite b = 1e+308 mm liegt nicht im Bereich 0 bis 10000 mm"},
    {"weld count 21", 27, 1, "21", "Anzahl der Nähte = 21 liegt nicht im Bereich -1 bis 20"},
    {"throat of slot 1 -1", 28, 0, "-1",
     "Nahtdicke a = -1 mm liegt nicht im Bereich 0 bis 10000 mm"},
    {"weld number 21", 28, 2, "21", "Nahtnummer = 21 liegt nicht im Bereich 0 bis 20"},
    {"weld type 9", 40, 1, "9", "Nahtart = 9 liegt nicht im Bereich 0 bis 4"},
    {"contact share 1e308", 40, 4, "1e308",
     "Abtrag über Druckkontakt = 1e+308 liegt nicht im Bereich 0 bis 1"},
    {"contact share 1.5", 40, 4, "1.5",
     "Abtrag über Druckkontakt = 1.5 liegt nicht im Bereich 0 bis 1"},
    {"shear split 3", 40, 6, "3", "Querkraftaufteilung = 3 liegt nicht im Bereich 0 bis 2"},
    {"filler class 7", 41, 1, "7",
     "Klasse des Schweißzusatzwerkstoffs = 7 liegt nicht im Bereich 0 bis 3"},
    {"force units 5", 46, 0, "5", "Einheiten der Schnittgrößen = 5 liegt nicht im Bereich 0 bis 2"},
    {"result level 9", 48, 4, "9", "Umfang der Ergebnisse = 9 liegt nicht im Bereich 0 bis 5"},
    {"tolerance 50 %", 48, 14, "50",
     "Toleranz im Endergebnis = 50 % liegt nicht im Bereich 0 bis 10 %"},
    // The ends of the ranges are values that can be meant.
    {"contact share 100 %", 40, 4, "1", nullptr},
    {"plate 10 m", 22, 0, "10000", nullptr},
    {"plate 0", 22, 0, "0", nullptr},
    {"steel grade S460 MH/MLH", 8, 0, "25", nullptr},
    {"tolerance 10 %", 48, 14, "10", nullptr},
};
TEST_F(PositionFiles, ValueThatCannotBeMeantIsAReadErrorNamingItsField) {
    for (const auto& c : kRanges) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Write_File(Input(), Defaults_With(c.line, c.field, c.text)));
        g_boxes.clear();
        Init_Weld_Component(&Current_Component);
        EXPECT_EQ(Read_Input_File(), c.named ? 1 : 0);
        if (!c.named) {
            EXPECT_TRUE(g_boxes.empty());
            continue;
        }
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0], "Lesefehler|Die Eingabedaten können nicht gelesen werden!\n"
                              "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n"
                              "Fehler in Zeile " +
                                  std::to_string(c.line) + "\n" + c.named);
        EXPECT_STREQ(Current_Component.profil.name, "HE280A");
    }
}

// The user's own partial factors are read in the range of the annexes.
TEST_F(PositionFiles, UsersPartialFactorOutsideTheRangeIsRefused) {
    for (const char* gamma : {"0", "-1", "99", "1e308", "0.99"}) {
        SCOPED_TRACE(gamma);
        const std::string own = Defaults_With(4, 0, "0");
        ASSERT_TRUE(Write_File(Input(), With_Field(own, 5, 2, gamma)));
        g_boxes.clear();
        EXPECT_EQ(Read_Input_File(), 1);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_NE(g_boxes[0].find("Fehler in Zeile 5\nTeilsicherheitsbeiwert gamma M2 = "),
                  std::string::npos);
    }
    // From the annex the factors are taken afresh: the stored ones are not read as the user's.
    ASSERT_TRUE(Write_File(Input(), Defaults_With(5, 2, "0")));
    EXPECT_EQ(Read_Input_File(), 0);
}

// In refresh mode a refused input file is left before the printout is
// opened: the old printout stays byte for byte, and standard error names the
// file, the line and the field, in UTF-8.
TEST_F(PositionFiles, NonFiniteForceIsRefusedOnTheRefreshRoadBeforeThePrintout) {
    ASSERT_TRUE(Write_File(Input(), Defaults_With(45, 0, "nan")));
    const std::string printout = key + "_01.ZOZ";
    ASSERT_TRUE(Write_File(printout, "#ALTER AUSDRUCK\n"));
    Frame_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Input_File(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              key + "_01.INP: Zeile 45: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! "
                    "Normalkraft NEd ist keine Zahl\n");
    EXPECT_EQ(Read_File(printout), "#ALTER AUSDRUCK\n");
}

TEST_F(PositionFiles, SavedFileReadsBack) {
    component_test::Full_Connection(&Current_Component);
    ASSERT_EQ(Save_Input_File(1), 0);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|Der aktuelle Datenzustand wurde gesichert."});
    Weld_Component sent{};
    Copy_Weld_Component(&Current_Component, &sent);
    Init_Weld_Component(&Current_Component);
    Read_Input_File();
    component_test::Expect_Same_Connection(sent, Current_Component);
    EXPECT_NE(Read_File(Input()).find("ACTIV_NADNAME"), std::string::npos);
    EXPECT_EQ(Files_In_Folder(), 1); // no temporary file left
    Release_Weld_Component(&sent);
}

// A save that cannot write keeps the old input file byte for byte, reports
// the failure and does not count as saved.
TEST_F(PositionFiles, FailedSaveKeepsTheOldFile) {
    const std::string old = " -1\n alte Eingabe\n";
    ASSERT_TRUE(Write_File(Input(), old));
    component_test::Full_Connection(&Current_Component);
    {
        component_test::File_Size_Limit limit(200);
        EXPECT_EQ(Save_Input_File(1), 1);
    }
    EXPECT_EQ(Read_File(Input()), old);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|Schreibfehler !!!"});
    EXPECT_EQ(Files_In_Folder(), 1);
}

// The same for a folder that cannot be written. The superuser writes into a
// read-only folder all the same, so the save runs in a child process without
// those rights; only where they cannot be dropped is the test skipped.
TEST_F(PositionFiles, SaveIntoReadOnlyFolderKeepsTheOldFile) {
    const std::string old = " -1\n";
    ASSERT_TRUE(Write_File(Input(), old));
    ASSERT_EQ(chmod(Input().c_str(), 0666), 0); // only the folder stands in the way
    component_test::Full_Connection(&Current_Component);
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    const std::string report = Run_Unprivileged([] { return Save_Report(1); });
    chmod(dir.path().c_str(), 0755);
    if (report == kNo_Unprivileged_User) GTEST_SKIP() << "no user without superuser rights";
    EXPECT_EQ(report, "1\n|Schreibfehler !!!"); // and no confirmation
    EXPECT_EQ(Read_File(Input()), old);
    EXPECT_EQ(Files_In_Folder(), 1);
}

// A folder that cannot take the temporary file beside the old one, for any
// user: the input file's name has 255 characters, the most a folder entry
// holds, so its temporary sibling's name is too long. The old file stays, the
// failure is reported and nothing is confirmed.
TEST_F(PositionFiles, SaveWithoutRoomForTheTemporaryNameKeepsTheOldFile) {
    Working_Folder    here(dir.path());
    const std::string long_key(255 - strlen("_01.INP"), 'B');
    ASSERT_EQ(Set_Position_Files(long_key.c_str(), 1, 1), 0);
    const std::string input = long_key + "_01.INP";
    ASSERT_EQ(Position_File_Name(Position_File_Names.input), input);
    const std::string old = " -1\n alte Eingabe\n";
    ASSERT_TRUE(Write_File(input, old));
    component_test::Full_Connection(&Current_Component);
    EXPECT_EQ(Save_Report(1), "1\n|Schreibfehler !!!");
    EXPECT_EQ(Read_File(input), old);
    EXPECT_EQ(Files_In_Folder(), 1);
}

TEST_F(PositionFiles, SaveIntoMissingFolderIsReported) {
    ASSERT_EQ(Set_Position_Files((dir / "fehlt/B0001").c_str(), 1, 1), 0);
    Init_Weld_Component(&Current_Component);
    EXPECT_EQ(Save_Input_File(1), 1);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|Schreibfehler !!!"});
}

// Leaving without saving after an import puts the section file back exactly.
TEST_F(PositionFiles, LeavingAfterAnImportRestoresTheSectionFile) {
    Scratch_Dir       temp;
    Env_Override      env("TEMP", temp.path().c_str());
    const std::string original = "QUERSCHNITT A\n\x01\xAE binär \xAF\n";
    Write_Full_Input();
    ASSERT_TRUE(Write_File(Section(), original));
    Read_Input_File();
    // Another position's data and section arrive through TEMP.
    ASSERT_TRUE(Write_File(temp / kExportSectionName, "QUERSCHNITT B\n"));
    {
        FILE* f = fopen((temp / kExportDataName).c_str(), "w");
        Write_Weld_Component(f, &Current_Component);
        fclose(f);
    }
    ASSERT_EQ(Import_Data(), 0);
    EXPECT_EQ(Read_File(Section()), "QUERSCHNITT B\n");
    EXPECT_EQ(Restore_XPR_Backup(), 0);
    EXPECT_EQ(Read_File(Section()), original);
    EXPECT_FALSE(File_Exists(Backup()));
    EXPECT_EQ(Remove_Temp_Files(), 1); // nothing left to remove
}

// Without a backup an existing section file stays: it was there before the
// run and cannot be restored otherwise.
TEST_F(PositionFiles, RestoreWithoutBackupKeepsAnExistingSectionFile) {
    ASSERT_TRUE(Write_File(Section(), "QUERSCHNITT"));
    Read_Input_File(); // no input file: no backup
    EXPECT_EQ(Restore_XPR_Backup(), 1);
    EXPECT_EQ(Read_File(Section()), "QUERSCHNITT");
    // A section file made during the run goes again.
    std::remove(Section().c_str());
    Reset_Position_Files_State();
    ASSERT_EQ(Set_Position_Files(key.c_str(), 1, 1), 0);
    Read_Input_File();
    ASSERT_TRUE(Write_File(Section(), "NEU"));
    EXPECT_EQ(Restore_XPR_Backup(), 1);
    EXPECT_FALSE(File_Exists(Section()));
}

TEST_F(PositionFiles, TemporaryFilesAreRemoved) {
    ASSERT_TRUE(Write_File(Backup(), "b"));
    ASSERT_TRUE(Write_File(key + "_01.QIN", "q"));
    EXPECT_EQ(Remove_Temp_Files(), 0);
    EXPECT_FALSE(File_Exists(Backup()));
    EXPECT_FALSE(File_Exists(key + "_01.QIN"));
}

// The printout: contents line of the position, no page break, 16 cm kept
// free with graphics; without an installed service the design run itself
// computes. Without the cross-section checks installed (start-up installs
// them) each combination with forces is not computable, the empty one is
// dropped.
TEST_F(PositionFiles, PrintoutRunsTheDesign) {
    const Restore_State<Section_Check_Services> checks{
        Get_Section_Check_Services(),
        [](const Section_Check_Services& s) { Set_Section_Check_Services(&s); }};
    Set_Section_Check_Services(nullptr);
    snprintf(Position_Header.number, sizeof Position_Header.number, "12a");
    snprintf(Position_Header.title, sizeof Position_Header.title, "Stütze Achse B");
    component_test::Full_Connection(&Current_Component);
    Current_Component.print_control.graphics = 1;
    ASSERT_EQ(Compute_And_Write_Printout(), 0);
    const std::string doc = Read_File(key + "_01.ZOZ");
    EXPECT_NE(doc.find("#CONTENTS\n POS. 12a: Stütze Achse B\n"), std::string::npos);
    EXPECT_NE(doc.find("#RESERVESPACE\n16\n"), std::string::npos);
    EXPECT_EQ(doc.find("#NEWPAGE"), std::string::npos);
    EXPECT_NE(doc.find("Schweißnahtanschluss"), std::string::npos);
    EXPECT_NE(
        doc.find("Der Querschnittsnachweis ist in dieser Programmversion noch nicht verfügbar"),
        std::string::npos);
    EXPECT_NE(doc.find("Endergebnis"), std::string::npos);
    const Weld_Component& r = Current_Component;
    ASSERT_EQ(r.lk_count, 2);
    ASSERT_EQ(r.results_count, 2);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(r.results[i].U_section, -1, 1e-12);
    EXPECT_LT(r.max_util, 0);
    EXPECT_EQ(r.max_lk, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_TRUE(g_boxes.empty());
    // Without graphics 6 cm.
    Current_Component.print_control.graphics = 0;
    ASSERT_EQ(Compute_And_Write_Printout(), 0);
    EXPECT_NE(Read_File(key + "_01.ZOZ").find("#RESERVESPACE\n6\n"), std::string::npos);
}

// A printout that cannot be opened: the write-error message, and the caller
// gets the failure.
TEST_F(PositionFiles, PrintoutThatCannotBeOpened) {
    Position_Services svc;
    svc.design_run = Recording_Run;
    Set_Position_Services(&svc);
    ASSERT_EQ(Set_Position_Files((dir / "fehlt/B0001").c_str(), 1, 1), 0);
    Init_Weld_Component(&Current_Component);
    EXPECT_EQ(Compute_And_Write_Printout(), 1);
    EXPECT_EQ(g_run.runs, 0);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|Schreibfehler !!!"});
    // In refresh mode no box: the line goes to standard error.
    Frame_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Compute_And_Write_Printout(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Schreibfehler !!!\n");
    EXPECT_EQ(g_boxes.size(), 1u);
    // Nor is the viewer started on an old printout.
    Frame_Set_Refresh_Mode(0);
    svc.zoz_view = View;
    Set_Position_Services(&svc);
    EXPECT_EQ(Preview_Governing_Load_Case(), -1);
    EXPECT_TRUE(g_viewed.empty());
}

// A printout or plot file that cannot be written keeps both old files byte
// for byte, leaves no temporary file, gives the write-error message once and
// fails the command: a full disk (a file size limit, which holds for the
// superuser too), a folder in the printout's place, a folder in the plot
// file's place.
TEST_F(PositionFiles, PrintoutNotWrittenKeepsTheOldFiles) {
    const std::string printout = key + "_01.ZOZ", plot = key + "0001.SPF";
    component_test::Full_Connection(&Current_Component);
    Current_Component.print_control.graphics = 1;
    ASSERT_EQ(Compute_And_Write_Printout(), 0);
    const std::string old_printout = Read_File(printout), old_plot = Read_File(plot);
    ASSERT_NE(old_plot.find("*EOI"), std::string::npos);
    ASSERT_EQ(Files_In_Folder(), 2);
    snprintf(Position_Header.title, sizeof Position_Header.title, "neu");

    {
        component_test::File_Size_Limit limit(old_plot.size() / 2);
        EXPECT_EQ(Compute_And_Write_Printout(), 1);
    }
    EXPECT_EQ(Read_File(printout), old_printout);
    EXPECT_EQ(Read_File(plot), old_plot);
    EXPECT_EQ(Files_In_Folder(), 2);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"|Schreibfehler !!!"});

    for (const std::string& folder : {printout, plot}) {
        SCOPED_TRACE(folder);
        g_boxes.clear();
        ASSERT_EQ(std::remove(folder.c_str()), 0);
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        EXPECT_EQ(Compute_And_Write_Printout(), 1);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(Files_In_Folder(), 2);
        EXPECT_EQ(g_boxes, std::vector<std::string>{"|Schreibfehler !!!"});
        // The other file of the pair is not replaced either.
        if (folder == printout)
            EXPECT_EQ(Read_File(plot), old_plot);
        else
            EXPECT_EQ(Read_File(printout), old_printout);
        ASSERT_EQ(rmdir(folder.c_str()), 0);
        ASSERT_TRUE(Write_File(folder, folder == printout ? old_printout : old_plot));
    }
    ASSERT_EQ(Compute_And_Write_Printout(), 0);
    EXPECT_NE(Read_File(printout).find("#CONTENTS\n neu\n"), std::string::npos);
    EXPECT_NE(Read_File(plot), old_plot);
}

TEST_F(PositionFiles, GoverningLoadCasePrintoutLeavesThePrintControl) {
    Position_Services svc;
    svc.design_run = Recording_Run;
    svc.zoz_view = View;
    Set_Position_Services(&svc);
    component_test::Full_Connection(&Current_Component);
    ZozProps& z = Current_Component.print_control;
    z.graphics = z.input_parameters = z.regulations = 1;
    z.intermediate_results = 0;
    z.result_level = 2;
    EXPECT_EQ(Preview_Governing_Load_Case(), 7);
    ASSERT_EQ(g_run.runs, 1);
    EXPECT_TRUE(g_run.printout);
    EXPECT_EQ(g_run.print.result_level, 4);
    EXPECT_EQ(g_run.print.graphics, 0);
    EXPECT_EQ(g_run.print.input_parameters, 0);
    EXPECT_EQ(g_run.print.regulations, 0);
    EXPECT_EQ(g_run.print.intermediate_results, 1);
    EXPECT_EQ(g_run.print.design_quantities, 1);
    EXPECT_EQ(g_run.print.explanatory_sketches, 1);
    EXPECT_EQ(g_viewed, std::vector<std::string>{key + "_01.ZOZ|" + key});
    // The user's print control afterwards, remarks included: a copy of the
    // saved text that the record owns (the teardown releases it with the
    // record). Its address proves nothing: the heap may hand out the block
    // of the text it had before, freed on the way, for the copy.
    EXPECT_EQ(z.graphics, 1);
    EXPECT_EQ(z.input_parameters, 1);
    EXPECT_EQ(z.intermediate_results, 0);
    EXPECT_EQ(z.result_level, 2);
    ASSERT_NE(z.remarks, nullptr);
    EXPECT_STREQ(z.remarks, "Zeile 1\nZeile 2 mit Leerzeichen");
}

// Print level 3 with 50 load combinations: no question; level 1 with 11:
// the question once per run, also after cancelling.
TEST_F(PositionFiles, LongPrintoutQuestion) {
    Position_Services svc;
    svc.query_dialog = Query;
    Set_Position_Services(&svc);
    Init_Weld_Component(&Current_Component);
    Alloc_Load_Cases(&Current_Component, 50);
    Current_Component.print_control.result_level = 3;
    EXPECT_EQ(Confirm_Long_Printout(), 1);
    EXPECT_EQ(g_questions, 0);
    EXPECT_EQ(Ask_Long_Printout, 1);

    Alloc_Load_Cases(&Current_Component, 10);
    Current_Component.print_control.result_level = 1;
    EXPECT_EQ(Confirm_Long_Printout(), 1); // ten are not more than ten
    EXPECT_EQ(g_questions, 0);

    Alloc_Load_Cases(&Current_Component, 11);
    g_answer = 0;
    EXPECT_EQ(Confirm_Long_Printout(), 0);
    EXPECT_EQ(g_questions, 1);
    EXPECT_EQ(Ask_Long_Printout, 0);
    EXPECT_EQ(Confirm_Long_Printout(), 1);
    EXPECT_EQ(g_questions, 1);
}

struct Text_Item {
    int         x, y, style, colour;
    std::string text;
};
std::vector<Text_Item> g_items;
void                   Add_Text(int, int x, int y, const char* text, int style, int colour, int) {
                      g_items.push_back({x, y, style, colour, text});
}

TEST_F(PositionFiles, ManyLoadCasesNotice) {
    Position_Services svc;
    svc.view_area_add_text = Add_Text;
    svc.text_colour = 3;
    svc.hint_colour = 9;
    Set_Position_Services(&svc);
    g_items.clear();
    int y = 30;
    Many_Load_Cases_Notice(0, 15, &y);
    EXPECT_EQ(y, 114);
    ASSERT_EQ(g_items.size(), 5u);
    const int dy[5] = {0, 22, 44, 62, 84};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g_items[i].x, 15);
        EXPECT_EQ(g_items[i].y, 30 + dy[i]);
    }
    EXPECT_EQ(g_items[0].text, "Es sind mehr als 10 Lastkollektive zu berechnen.");
    EXPECT_EQ(g_items[1].text, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?");
    EXPECT_EQ(g_items[1].style, 0x11000);
    EXPECT_EQ(g_items[3].text, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.");
    EXPECT_EQ(g_items[4].text, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.");
    EXPECT_EQ(g_items[4].colour, 9);
    EXPECT_EQ(g_items[0].colour, 3);
    EXPECT_EQ(g_items[0].style, 0x1000);
}

// The close request answered with no leaves everything as it was; yes
// restores the section file and removes the temporary files.
TEST_F(PositionFiles, HostCloseRequest) {
    Write_Full_Input();
    ASSERT_TRUE(Write_File(Section(), "A"));
    Read_Input_File();
    ASSERT_TRUE(Write_File(Section(), "B"));
    ASSERT_TRUE(Write_File(key + "_01.QIN", "q"));
    Position_Services svc;
    svc.ask_yes_no = Ask;
    Set_Position_Services(&svc);
    g_answer = 0;
    EXPECT_EQ(On_Host_Close(), 0);
    EXPECT_EQ(g_boxes.back(), "?|Aktuelle Bearbeitung abbrechen?");
    EXPECT_EQ(Read_File(Section()), "B");
    EXPECT_TRUE(File_Exists(Backup()));
    EXPECT_TRUE(File_Exists(key + "_01.QIN"));
    g_answer = 1;
    EXPECT_EQ(On_Host_Close(), 0x8000);
    EXPECT_EQ(Read_File(Section()), "A");
    EXPECT_FALSE(File_Exists(Backup()));
    EXPECT_FALSE(File_Exists(key + "_01.QIN"));
    // Without anyone to ask nothing is closed.
    Set_Position_Services(nullptr);
    EXPECT_EQ(On_Host_Close(), 0);
}

TEST_F(PositionFiles, UsageLine) {
    testing::internal::CaptureStdout();
    Print_Usage("ec3weld");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "usage: ec3weld Bauteilkennung Icon-Id File-Id Pos-Id\n");
}
