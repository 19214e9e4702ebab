// Parameter objects and lists of the host's export objects, in their text forms.

#include "base/kws_param.h"

#include "base/free_text.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Stream {
    FILE* f;
    explicit Stream(const std::string& bytes) : f(Stream_Of(bytes)) {}
    ~Stream() {
        if (f) fclose(f);
    }
};

struct List {
    KWS_Param_List l{};
    ~List() { Free_KWS_Param_List(&l); }
};

std::string Written(const KWS_Param_List& list) {
    FILE* f = tmpfile();
    EXPECT_EQ(Write_KWS_Param_List(f, &list), 1);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

} // namespace

TEST(KwsParamHeader, LineWithoutCommentRoundTrips) {
    KWS_Param_Header h{};
    ASSERT_EQ(Set_KWS_Param_Header(3, 0, 7, "Kante 1", &h), 1);
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KWS_Param_Header(f, &h), 1);
    EXPECT_EQ(Stream_Bytes(f), "0x3 0 \xAE"
                               "Kante 1\xAF 7 0\n");
    rewind(f);
    KWS_Param_Header back{};
    ASSERT_EQ(Read_KWS_Param_Header(f, &back), 1);
    EXPECT_EQ(back.type, 3);
    EXPECT_EQ(back.number, 0);
    EXPECT_EQ(back.id, 7);
    EXPECT_STREQ(back.name, "Kante 1");
    EXPECT_EQ(back.comment, nullptr);
    fclose(f);
    Free_KWS_Param_Header(&h);
    Free_KWS_Param_Header(&back);
}

TEST(KwsParamHeader, CommentBlockRoundTripsAndReadingGoesOnAfterEoc) {
    KWS_Param_Header h{};
    ASSERT_EQ(Set_KWS_Param_Header(0x10, 1, 2, nullptr, &h), 1);
    Set_KWS_Param_Comment(Text_Alloc_Copy("Zeile 1\nZeile 2", 15), &h);
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KWS_Param_Header(f, &h), 1);
    fputs("0x2 4 \xAE\xAF 5 0\n", f);
    rewind(f);
    KWS_Param_Header a{}, b{};
    ASSERT_EQ(Read_KWS_Param_Header(f, &a), 1);
    EXPECT_EQ(a.type, 16);
    EXPECT_STREQ(a.comment, "Zeile 1\nZeile 2");
    ASSERT_EQ(Read_KWS_Param_Header(f, &b), 1);
    EXPECT_EQ(b.type, 2);
    EXPECT_EQ(b.id, 5);
    fclose(f);
    Free_KWS_Param_Header(&h);
    Free_KWS_Param_Header(&a);
    Free_KWS_Param_Header(&b);
}

TEST(KwsParamHeader, NameWithoutGuillemetIsEmptyAndItsFirstCharacterConsumed) {
    Stream           s("3 0 x7 9\n");
    KWS_Param_Header h{};
    ASSERT_EQ(Read_KWS_Param_Header(s.f, &h), 1);
    EXPECT_STREQ(h.name, "");
    EXPECT_EQ(h.id, 7);
    EXPECT_EQ(h.comment, nullptr); // 9 has bit 0 set, but no block follows
    Free_KWS_Param_Header(&h);
    Stream t("3\n");
    EXPECT_EQ(Read_KWS_Param_Header(t.f, &h), 0);
}

TEST(KwsParamList, WrittenForms) {
    List empty;
    EXPECT_EQ(Written(empty.l), "0 0 0\n");
    List         l;
    const int    ints[] = {1, 5};
    const double reals[] = {2.5};
    const char*  texts[] = {nullptr};
    ASSERT_EQ(Put_KWS_Param_Arrays(&l.l, ints, nullptr, 2, nullptr, reals, nullptr, 1, nullptr,
                                   texts, nullptr, 1, nullptr),
              1);
    EXPECT_EQ(Written(l.l), "2 1 1\n 1 5\n 2.500000e+00\n\xAE\xAF\n");
}

TEST(KwsParamList, ReadBackFromTheFilesCounts) {
    Stream s("2 1 2\n 1 5\n 2.500000e+00\n\xAE"
             "eins\xAF\n\xAE\xAF\n");
    List   l;
    ASSERT_EQ(Read_KWS_Param_List(s.f, 0, 0, 0, &l.l, 1), 1);
    EXPECT_EQ(KWS_Param_Int(&l.l, 1), 5);
    EXPECT_DOUBLE_EQ(KWS_Param_Double(&l.l, 0), 2.5);
    EXPECT_STREQ(KWS_Param_String(&l.l, 0), "eins");
    EXPECT_STREQ(KWS_Param_String(&l.l, 1), "");
    EXPECT_STREQ(KWS_Param_String(&l.l, 2), ""); // beyond the count: the empty text, not null
    EXPECT_EQ(KWS_Param_Int(&l.l, -1), 0);
}

struct BadList {
    const char* what;
    const char* bytes;
    int         ok;
    bool        refused_before_allocating;
};
const BadList kBadLists[] = {
    {"3 reals announced, 2 present", "0 3 0\n 1.0 2.0\n", 0, false},
    {"2 texts announced, 1 present",
     "0 0 2\n\xAE"
     "a\xAF\n",
     1, false},
    {"negative count", "-1 0 0\n", 0, true},
    {"count of 10^9", "0 1000000000 0\n", 0, true},
    {"count one above the limit", "60001 0 0\n", 0, true},
    {"real that is no number", "0 1 0\n nan\n", 0, false},
    {"count missing", "1 2\n", 0, true},
};

TEST(KwsParamList, AnnouncedCountsAgainstTheFile) {
    for (const BadList& c : kBadLists) {
        SCOPED_TRACE(c.what);
        Stream s(c.bytes);
        List   l;
        EXPECT_EQ(Read_KWS_Param_List(s.f, 0, 0, 0, &l.l, 1), c.ok);
        if (c.ok) {
            EXPECT_EQ(l.l.n_string, 2);
            EXPECT_STREQ(KWS_Param_String(&l.l, 1), "");
        }
        if (c.refused_before_allocating) {
            EXPECT_EQ(l.l.ints, nullptr);
            EXPECT_EQ(l.l.doubles, nullptr);
        }
    }
}

TEST(KwsParamList, ResizeKeepsLeadingValuesAndCopyIsIndependent) {
    List        l;
    const char* texts[] = {"a", "b", "c", "d", "e"};
    ASSERT_EQ(Put_KWS_Param_Arrays(&l.l, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                   texts, nullptr, 5, nullptr),
              1);
    List c;
    ASSERT_EQ(Copy_KWS_Param_List(&c.l, &l.l), 1);
    ASSERT_EQ(Resize_KWS_Param_List(&l.l, 0, 0, 2), 1);
    EXPECT_EQ(l.l.n_string, 2);
    EXPECT_STREQ(KWS_Param_String(&l.l, 1), "b");
    EXPECT_STREQ(KWS_Param_String(&c.l, 4), "e");
    EXPECT_EQ(KWS_Param_List_Is_Set(&c.l), 1);
    Clear_KWS_Param_List(&c.l);
    EXPECT_EQ(c.l.n_string, 5);
    EXPECT_EQ(KWS_Param_List_Is_Set(&c.l), 0);
}

TEST(KwsParamList, PutScattersByIndexAndGetFillsFromDefaults) {
    List      l;
    const int values[] = {10, 20, 30};
    const int source[] = {2, -1, 0};
    const int target[] = {4, 0, 1};
    ASSERT_EQ(Put_KWS_Param_Arrays(&l.l, values, source, 3, target, nullptr, nullptr, 0, nullptr,
                                   nullptr, nullptr, 0, nullptr),
              1);
    EXPECT_EQ(l.l.n_int, 5);
    int       out[7] = {};
    const int defaults[7] = {-1, -2, -3, -4, -5, -6, -7};
    double    reals[2] = {9, 9};
    ASSERT_EQ(Get_KWS_Param_Arrays(&l.l, out, defaults, 7, reals, nullptr, 2, nullptr, nullptr, 0),
              1);
    const int expected[7] = {0, 10, 0, 0, 30, -6, -7};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(reals[0], 0.0);
}
