// The text file of a general section: round trips of every object kind, the
// built-in laws by name, the law line without a count, secondary laws in
// either order, a table of bad files, and the readable dump.

#include "plastic/engine/section_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/ptr_array.h"
#include "plastic/engine/resultants.h"
#include "plastic/engine/section_dump.h"
#include "section_fixtures.h"
#include "support/scratch.h"

using namespace engine_test;

namespace {

struct Section_Deleter {
    void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};
using Section_Ptr = std::unique_ptr<Querschnitt, Section_Deleter>;

std::string Written(const Querschnitt* q) {
    char*  text = nullptr;
    size_t size = 0;
    FILE*  f = open_memstream(&text, &size);
    EXPECT_EQ(Write_Querschnitt(f, q), 1);
    fclose(f);
    std::string s(text, size);
    free(text);
    return s;
}

// A stream over the text (kept alive by the caller).
FILE* Stream(const std::string& text) {
    return text.empty() ? tmpfile() : fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

Querschnitt* Read_Text(const std::string& text) {
    FILE*        f = Stream(text);
    Querschnitt* q = Read_Querschnitt(f);
    fclose(f);
    return q;
}

// The reinforced rectangle of the search tests with a circle of steel, a line
// group and a law of its own (14 parameters) whose secondary law is the
// rectangle's concrete.
Querschnitt* New_Mixed_Section() {
    Querschnitt*            q = New_Reinforced_Rectangle();
    Spannungsdehnungslinie* steel = Querschnitt_Law(q, 1);
    Querschnittsknoten*     centre = New_Querschnittsknoten(40, 0.1, 0.15);
    EXPECT_EQ(Querschnitt_Add_Node(q, centre), 1);
    Querschnittsgruppe* circle = New_Querschnittsgruppe_Circle(200, steel, centre, 0.0125);
    EXPECT_EQ(Querschnitt_Add_Group(q, circle), 1);

    Law_Params p{};
    Bilinear_Law_Params(210000, 235, 25, 0, &p);
    p.epsV = 0.125;
    p.further[1] = 7.5;
    Spannungsdehnungslinie* own = New_Spannungsdehnungslinie(77, 2, "S 235 eigen", &p);
    EXPECT_EQ(Querschnitt_Add_Law(q, own), 1);
    EXPECT_EQ(Spannungsdehnungslinie_Set_Secondary(own, Querschnitt_Law(q, 0), 0.5), 1);

    Querschnittsknoten* a = New_Querschnittsknoten(41, -0.1, 0.26);
    Querschnittsknoten* b = New_Querschnittsknoten(42, 0.1, 0.26);
    EXPECT_EQ(Querschnitt_Add_Node(q, a), 1);
    EXPECT_EQ(Querschnitt_Add_Node(q, b), 1);
    Querschnittskante* e = New_Querschnittskante(43, a, b, 0.0);
    EXPECT_EQ(Querschnitt_Add_Edge(q, e), 1);
    Querschnittsgruppe* lines = New_Querschnittsgruppe_Lines(300, own);
    EXPECT_EQ(Querschnitt_Add_Group(q, lines), 1);
    EXPECT_EQ(Querschnittsgruppe_Add_Line(lines, e, 0.01), 1);
    return q;
}

void Expect_Same_Ids(const PtrArray* a, const PtrArray* b) {
    ASSERT_EQ(PtrArray_Count(a), PtrArray_Count(b));
    for (int i = 0; i < PtrArray_Count(a); ++i) {
        const auto* x = static_cast<const Section_Object*>(PtrArray_Get(a, i));
        const auto* y = static_cast<const Section_Object*>(PtrArray_Get(b, i));
        EXPECT_EQ(x->id, y->id) << i;
        EXPECT_EQ(x->number, y->number) << i;
        EXPECT_EQ(x->cls, y->cls) << i;
    }
}

} // namespace

TEST_F(Engine, SectionFileRoundTripsEveryObjectKind) {
    Section_Ptr       q(New_Mixed_Section());
    const std::string text = Written(q.get());
    Section_Ptr       back(Read_Text(text));
    ASSERT_NE(back, nullptr) << Section_File_Last_Error();
    EXPECT_STREQ(Section_File_Last_Error(), "");
    EXPECT_EQ(back->id, q->id);
    EXPECT_EQ(back->number, q->number);
    EXPECT_EQ(back->largest_number, q->largest_number);
    Expect_Same_Ids(q->nodes, back->nodes);
    Expect_Same_Ids(q->edges, back->edges);
    Expect_Same_Ids(q->laws, back->laws);
    Expect_Same_Ids(q->groups, back->groups);
    // Written again, the text is the same.
    EXPECT_EQ(Written(back.get()), text);

    const Spannungsdehnungslinie* own = Querschnitt_Law(back.get(), 2);
    ASSERT_NE(own->secondary, nullptr);
    EXPECT_EQ(own->secondary, Querschnitt_Law(back.get(), 0));
    EXPECT_DOUBLE_EQ(own->secondary_factor, 0.5);
    EXPECT_STREQ(own->name, "S 235 eigen");
    EXPECT_DOUBLE_EQ(own->params.epsV, 0.125);
    EXPECT_DOUBLE_EQ(own->params.further[1], 7.5);
    EXPECT_NEAR(own->params.betaD, Querschnitt_Law(q.get(), 2)->params.betaD, 1e-6 * 235000);

    // A limit plane: -3.5 at the top, 25 at the bottom of the rectangle.
    const Strain_Plane plane = {1.5 * 3.141592653589793, 11.25, 57.0, 0.0};
    Section_Forces     a{}, b{};
    ASSERT_EQ(Querschnitt_Resultants(q.get(), &plane, 1.0, &a), 1);
    ASSERT_EQ(Querschnitt_Resultants(back.get(), &plane, 1.0, &b), 1);
    EXPECT_NEAR(b.N, a.N, 1e-5 * std::fabs(a.N));
    EXPECT_NEAR(b.My, a.My, 1e-5 * std::fabs(a.My));
    EXPECT_NEAR(b.Mz, a.Mz, 1e-5 * std::fabs(a.My));
}

TEST_F(Engine, BuiltInLawIsWrittenByNameAndTypeWordOnly) {
    Section_Ptr             q(New_Querschnitt(1, 0));
    Spannungsdehnungslinie* b25 = Spannungsdehnungslinie_Clone(Find_Builtin_Law("B25"));
    ASSERT_EQ(Querschnitt_Add_Law(q.get(), b25), 1);
    const std::string text = Written(q.get());
    const std::string law_lines = "M -25 1\n" + std::to_string((0x8000 | 1) | 0x400000) +
                                  " \xAE"
                                  "B25\xAF\n0\n";
    EXPECT_NE(text.find(law_lines), std::string::npos) << text;
    Section_Ptr back(Read_Text(text));
    ASSERT_NE(back, nullptr) << Section_File_Last_Error();
    const Spannungsdehnungslinie* l = Querschnitt_Law(back.get(), 0);
    EXPECT_DOUBLE_EQ(l->params.betaD, 17500.0);
    EXPECT_DOUBLE_EQ(l->params.epsu, -3.5);
    EXPECT_EQ(l->type, 0x8000u | 1u);
}

TEST(SectionFile, LawLineWithoutCountReadsTenValues) {
    const std::string       text = "M 5 7\n2 \xAE"
                                   "X\xAF\n 1 2 3 4 5 6 7 8 9 10 11\n";
    FILE*                   f = Stream(text);
    Spannungsdehnungslinie* l = Read_Spannungsdehnungslinie(f, nullptr);
    ASSERT_NE(l, nullptr) << Section_File_Last_Error();
    const double* v = &l->params.betaD;
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(v[i], i + 1.0);
    EXPECT_DOUBLE_EQ(v[10], 0.0);
    int next = 0;
    EXPECT_EQ(fscanf(f, " %d", &next), 1);
    EXPECT_EQ(next, 11); // left for the next reader
    fclose(f);
    EXPECT_EQ(l->id, 5);
    EXPECT_EQ(l->number, 7);
    Free_Spannungsdehnungslinie(l);
}

TEST(SectionFile, SecondaryLawMayFollowInTheSectionButNotAlone) {
    // Law 3 names law 4, written after it.
    const std::string laws = "M 1 3\n" + std::to_string(2 | 0x400000 | 0x800000) +
                             " \xAE"
                             "A\xAF\n 2 1 2\n 0.250000 4\n"
                             "M 2 4\n" +
                             std::to_string(2 | 0x400000) +
                             " \xAE"
                             "B\xAF\n 0\n";
    Section_Ptr q(Read_Text("Q 1 0\n0\n0\n2\n" + laws + "0\n"));
    ASSERT_NE(q, nullptr) << Section_File_Last_Error();
    EXPECT_EQ(Querschnitt_Law(q.get(), 0)->secondary, Querschnitt_Law(q.get(), 1));
    EXPECT_EQ(Querschnitt_Law(q.get(), 1)->references, 1);

    // Read one by one into a section, law 3 finds no law 4 yet.
    Section_Ptr section(New_Querschnitt(2, 0));
    FILE*       f = Stream(laws);
    EXPECT_EQ(Read_Spannungsdehnungslinie(f, section.get()), nullptr);
    EXPECT_NE(std::string(Section_File_Last_Error()).find("secondary law 4"), std::string::npos);
    fclose(f);
    EXPECT_EQ(Querschnitt_Law_Count(section.get()), 0);

    // A law that names itself would never end an evaluation.
    const std::string self = "Q 1 0\n0\n0\n1\nM 1 3\n" + std::to_string(2 | 0x400000 | 0x800000) +
                             " \xAE"
                             "A\xAF\n 0\n 1.0 3\n0\n";
    EXPECT_EQ(Read_Text(self), nullptr);
}

TEST(SectionFile, BadFilesGiveNullAndSayWhy) {
    Section_Ptr       good(New_Mixed_Section());
    const std::string text = Written(good.get());
    struct Case {
        std::string what, text, error;
    };
    std::vector<Case> cases = {
        {"wrong key letter", "E 1 0\n0\n0\n0\n0\n", "key letter Q"},
        {"100-byte name",
         "Q 1 0\n0\n0\n1\nM 1 1\n" + std::to_string(2 | 0x400000) + " \xAE" +
             std::string(100, 'x') + "\xAF\n 0\n0\n",
         "at most 99"},
        {"node count -1", "Q 1 0\n-1\n0\n0\n0\n", "node count"},
        {"node count 2147483647", "Q 1 0\n2147483647\nN 1 1\n0 0\n", "object key"},
        {"unknown node number", "Q 1 0\n1\nN 1 1\n0 0\n1\nE 1 2\n0 1 9 0\n0\n0\n", "node number 9"},
        {"nan", "Q 1 0\n1\nN 1 1\nnan 0\n0\n0\n0\n", "finite"},
        {"header word too long", "Q" + std::string(20, 'Q') + " 1 0\n0\n0\n0\n0\n", "too long"},
        {"empty input", "", "object key"},
    };
    // The good file cut after each of its lines but the last.
    for (size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1))
        cases.push_back(
            {"cut after byte " + std::to_string(end), text.substr(0, end + 1), "line "});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Querschnitt* q = Read_Text(c.text);
        EXPECT_EQ(q, nullptr);
        Free_Querschnitt(q);
        EXPECT_NE(std::string(Section_File_Last_Error()).find(c.error), std::string::npos)
            << Section_File_Last_Error();
        EXPECT_EQ(std::string(Section_File_Last_Error()).rfind("line ", 0), 0u);
    }
}

TEST_F(Engine, SaveAndLoadThroughAFile) {
    Scratch_Dir       dir;
    const std::string path = dir.path() + "/section.txt";
    Section_Ptr       q(New_Mixed_Section());
    ASSERT_EQ(Save_Querschnitt(path.c_str(), q.get()), 1);
    Section_Ptr back(Load_Querschnitt(path.c_str()));
    ASSERT_NE(back, nullptr) << Section_File_Last_Error();
    EXPECT_EQ(Querschnitt_Group_Count(back.get()), 4);
    // A folder that does not exist keeps nothing and writes nothing.
    EXPECT_EQ(Save_Querschnitt((dir.path() + "/none/section.txt").c_str(), q.get()), 0);
    EXPECT_EQ(Load_Querschnitt((dir.path() + "/none/section.txt").c_str()), nullptr);
    EXPECT_EQ(Write_Querschnitt(nullptr, q.get()), 0);
    EXPECT_EQ(Write_Querschnittsgruppe(stdout, nullptr), 0);
}

TEST_F(Engine, DumpShowsEveryObject) {
    Section_Ptr q(New_Mixed_Section());
    char*       text = nullptr;
    size_t      size = 0;
    FILE*       f = open_memstream(&text, &size);
    Dump_Querschnitt(f, q.get());
    fclose(f);
    const std::string dump(text, size);
    free(text);
    const char* lines[] = {
        " *** 8 Querschnittsknoten ***\n",
        " *** 5 Querschnittskanten ***\n",
        " *** 3 Spannungsdehnungslinien ***\n",
        " *** 4 Querschnittsgruppen ***\n",
        "     y = 0, z = -0.2\n",
        "     name = BSt 500 SA\n",
        "     typ = 2, fkt = 0 (extern)\n",
        "     betaD = 500000 (Druckfestigkeit in kN/m2)\n",
        " Querschnittspunktgruppe mit 1 Punkten:\n Flaeche 0.001 bei ",
        " Querschnittsflaeche mit 4 Kanten:\n",
        " Querschnittskreis mit Radius 0.0125 und ",
        " Querschnittsliniengruppe mit 1 Linien:\n Dicke 0.01 bei ",
        "     type = 0, anf = 41, end = 42, stich = 0\n",
    };
    for (const char* line : lines) EXPECT_NE(dump.find(line), std::string::npos) << line;
    EXPECT_EQ(dump.rfind(" Querschnitt 1 (0, R0)\n Groesste interne Elementnummer: ", 0), 0u)
        << dump.substr(0, 120);
}

// The header line of any object, written and read on its own.
TEST(SectionFile, HeaderLineOfAnObject) {
    Querschnittsknoten* n = New_Querschnittsknoten(17, 0.5, -0.25);
    n->number = 4;
    char*  text = nullptr;
    size_t size = 0;
    FILE*  out = open_memstream(&text, &size);
    EXPECT_EQ(Section_Object_Write_Header(out, n), 1);
    EXPECT_EQ(Section_Object_Write_Header(out, nullptr), 0);
    fclose(out);
    EXPECT_EQ(std::string(text, size), "N 17 4\n");
    free(text);
    Free_Querschnittsknoten(n);

    struct Case {
        const char* what;
        std::string text;
        int         result, id, number;
        const char* error;
    };
    const Case cases[] = {
        {"as written", "N 17 4\n", 1, 17, 4, ""},
        {"blanks and line ends before each item", "\n  N\n-3\t 0", 1, -3, 0, ""},
        {"another class", "E 17 4\n", 0, 0, 0, "key letter N"},
        {"no number", "N 17\n", 0, 0, 0, "internal number"},
        {"a number that does not read whole", "N 17x 4\n", 0, 0, 0, "object id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE*          f = Stream(c.text);
        Section_Object h{};
        h.references = 9;
        EXPECT_EQ(Section_Object_Read_Header(f, &kClass_Querschnittsknoten, &h), c.result);
        fclose(f);
        EXPECT_NE(std::string(Section_File_Last_Error()).find(c.error), std::string::npos)
            << Section_File_Last_Error();
        if (c.result != 1) continue;
        EXPECT_EQ(h.cls, &kClass_Querschnittsknoten);
        EXPECT_EQ(h.id, c.id);
        EXPECT_EQ(h.number, c.number);
        EXPECT_EQ(h.references, 0);
    }
    EXPECT_EQ(Section_Object_Read_Header(nullptr, &kClass_Querschnittsknoten, nullptr), 0);
}
