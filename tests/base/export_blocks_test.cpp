// Host export blocks: export objects and their kinds in the text form, the
// header object and end marker, frames and cut data, result records.

#include "base/export_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/scratch.h"

namespace {

using Stream = Scratch_Stream;

struct Object {
    KWS_Export_Object* o;
    explicit Object(KWS_Export_Object* object) : o(object) {}
    ~Object() { Free_KWSExport_Obj(o); }
};

std::string Written(const KWS_Export_Object* object) {
    FILE* f = tmpfile();
    EXPECT_EQ(Write_KWSExport_Obj(f, object), 1);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

} // namespace

TEST(ExportBlocks, ObjectsInTheirTextForm) {
    // Kind 0 without comments: the empty line, the parameter object, the kind
    // word and the list, nothing more.
    Object plain(New_KWSExport_Obj(3, 2, 7, "Stab", 0, nullptr));
    ASSERT_NE(plain.o, nullptr);
    ASSERT_EQ(Resize_KWS_Param_List(&plain.o->list, 1, 1, 0), 1);
    plain.o->list.ints[0] = 5;
    plain.o->list.doubles[0] = 2.5;
    EXPECT_EQ(Written(plain.o), "\n0x3 2 \xAEStab\xAF 7 0\n0\n1 1 0\n 5\n 2.500000e+00\n");

    // Kind 1 with a comment: 1 plus bit 28, the comment block, the body and the end line.
    Object listed(New_KWSExport_Obj(4, 0, 9, "Lager", 1, nullptr));
    ASSERT_NE(listed.o, nullptr);
    ASSERT_EQ(Set_KWSExport_Comment(listed.o, "Notiz"), 1);
    const std::string text = Written(listed.o);
    EXPECT_NE(text.find("\n268435457\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#KXP_OBJECT_EOC\n0\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 17), "\n#KXP_OBJECT_EOD\n");

    // Read back: the comment, kind 1 with its body.
    Stream s(text);
    Object back(Read_KWSExport_Obj(s.f));
    ASSERT_NE(back.o, nullptr);
    EXPECT_STREQ(KWSExport_Comment(back.o), "Notiz");
    ASSERT_NE(back.o->ops, nullptr);
    EXPECT_EQ(back.o->ops->kind, 1);
    EXPECT_NE(back.o->body, nullptr);
    EXPECT_EQ(back.o->header.id, 9);
    EXPECT_EQ(Written(back.o), text);

    // A null comment leaves none, an empty one is kept.
    EXPECT_EQ(Set_KWSExport_Comment(listed.o, nullptr), 1);
    EXPECT_EQ(KWSExport_Comment(listed.o), nullptr);
    EXPECT_EQ(Set_KWSExport_Comment(listed.o, ""), 1);
    EXPECT_STREQ(KWSExport_Comment(listed.o), "");
    EXPECT_EQ(Set_KWSExport_Comment(nullptr, "x"), 0);
}

TEST(ExportBlocks, ReadingKinds) {
    struct Case {
        const char* name;
        const char* text;
        bool        read;
        int         id_of_next; // the object after it, -2 for none expected
    };
    const Case kCases[] = {
        {"kind 5 skipped to its end line",
         "\n0x3 0 \xAEX\xAF 1 0\n5\n0 0 0\nwhatever\n1 2 3\n\n#KXP_OBJECT_EOD\n"
         "\n0x3 0 \xAEY\xAF 2 0\n0\n0 0 0\n",
         true, 2},
        {"kind 1 whose body fails", "\n0x3 0 \xAEX\xAF 1 0\n1\n0 0 0\nzz\n#KXP_OBJECT_EOD\n", true,
         -2},
        {"no kind word", "\n0x3 0 \xAEX\xAF 1 0\n", false, -2},
        {"a list count that is negative", "\n0x3 0 \xAEX\xAF 1 0\n0\n-1 0 0\n", false, -2},
        {"a truncated list", "\n0x3 0 \xAEX\xAF 1 0\n0\n3 0 0\n 1 2\n", false, -2},
        {"nothing", "", false, -2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Stream s(c.text);
        Object o(Read_KWSExport_Obj(s.f));
        ASSERT_EQ(o.o != nullptr, c.read);
        if (!o.o) continue;
        if (c.id_of_next == -2) {
            EXPECT_EQ(o.o->body, nullptr);
            continue;
        }
        EXPECT_EQ(o.o->ops, nullptr);
        EXPECT_EQ(o.o->body, nullptr);
        Object next(Read_KWSExport_Obj(s.f));
        ASSERT_NE(next.o, nullptr);
        EXPECT_EQ(next.o->header.id, c.id_of_next);
    }
}

TEST(ExportBlocks, HeaderObjectAndEndMarker) {
    Env_Override app("EC3_APPLICATION_NUMBER", "153");
    Env_Override id("EC3_OBJECT_ID", "42");
    Env_Override basic("EC3_BASICNAME", "TRAEGER");
    Env_Override filer("EC3_FILERNAME", nullptr);
    Object       h(New_KWSExport_Header());
    ASSERT_NE(h.o, nullptr);
    EXPECT_EQ(h.o->header.type, 2);
    EXPECT_STREQ(h.o->header.name, "KWSExportObject_Header");
    ASSERT_EQ(h.o->list.n_int, 3);
    EXPECT_EQ(h.o->list.ints[0], 1);
    EXPECT_EQ(h.o->list.ints[1], 153);
    EXPECT_EQ(h.o->list.ints[2], 42);
    ASSERT_EQ(h.o->list.n_string, 6);
    EXPECT_EQ(h.o->list.strings[0], nullptr);
    EXPECT_STREQ(h.o->list.strings[1], "TRAEGER");

    // A type-3 object is no header; one of 4 integers and 2 texts comes back
    // with exactly 3 integers and 6 texts, the last four null.
    Stream not_header("\n0x3 1 \xAEX\xAF 0 0\n0\n0 0 0\n");
    EXPECT_EQ(Read_KWSExport_Header(not_header.f), nullptr);
    Stream odd("\n0x2 1 \xAEKWSExportObject_Header\xAF 0 0\n0\n4 0 2\n 1 2 3 4\n\xAE"
               "a\xAF\n\xAE"
               "b\xAF\n");
    Object back(Read_KWSExport_Header(odd.f));
    ASSERT_NE(back.o, nullptr);
    EXPECT_EQ(back.o->list.n_int, 3);
    EXPECT_EQ(back.o->list.ints[2], 3);
    ASSERT_EQ(back.o->list.n_string, 6);
    EXPECT_STREQ(back.o->list.strings[1], "b");
    for (int i = 2; i < 6; ++i) EXPECT_EQ(back.o->list.strings[i], nullptr);

    FILE* f = tmpfile();
    EXPECT_EQ(Write_KWSExport_End(f, 17), 1);
    EXPECT_EQ(Write_KWSExport_End(f, 18), 1);
    EXPECT_EQ(Stream_Bytes(f), "\n0x1 17 \xAE"
                               "End_Of_KWSExportBlock\xAF -1 0\n0\n0 0 0\n"
                               "\n0x1 18 \xAE"
                               "End_Of_KWSExportBlock\xAF -1 0\n0\n0 0 0\n");
    fclose(f);
    EXPECT_EQ(Write_KWSExport_End(nullptr, 1), 0);
}

TEST(ExportBlocks, SectionsAndFinding) {
    EXPECT_STREQ(Export_Section_Tag(1), "#KXP_HEADER");
    EXPECT_STREQ(Export_Section_Tag(4), "#KXP_PARAM");
    EXPECT_STREQ(Export_Section_Tag(9), "#KXP_??????");
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Export_Section_Tag(f, 3), 1);
    EXPECT_EQ(Write_Export_Section_Tag(f, 1), 1);
    EXPECT_EQ(Find_Export_Section(f, 3, 1), 1);
    EXPECT_EQ(Find_Export_Section(f, 2, 1), 0);
    fclose(f);

    KWS_Export_Block block{};
    Object           a(New_KWSExport_Obj(3, 0, 5, "a", 0, nullptr));
    Object           b(New_KWSExport_Obj(4, 0, 5, "b", 0, nullptr));
    PtrArray_Set(&block.objects, 0, a.o);
    PtrArray_Set(&block.objects, 1, b.o);
    EXPECT_EQ(Find_KWSExport_Obj(4, 5, &block), b.o);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_KWSExportParam_Obj(5, 3, &block), a.o);
    EXPECT_EQ(Find_KWSExportParam_Obj(6, 3, &block), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_KWSExportParam_Obj: (type=3, ID=6) nicht gefunden\n");
    EXPECT_EQ(Find_KWSExportParam_Obj(6, 3, nullptr), nullptr);
    PtrArray_Clear(&block.objects);
}

TEST(ExportBlocks, FramesOfTypeThreeAndFour) {
    const double kIdentity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    Object       cut(New_KWSExport_Obj(3, 0, 1, "Schnitt", 0, nullptr));
    ASSERT_EQ(Resize_KWS_Param_List(&cut.o->list, 0, 14, 0), 1);
    double* r = cut.o->list.doubles;
    r[1] = 10, r[2] = 20, r[3] = 30;
    const double axes[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    for (int k = 0; k < 9; ++k) r[4 + k] = axes[k];
    double frame[12];
    // Mode 2 below |theta| = 1e-10: the origin and the identity axes.
    for (double theta : {0.0, 1e-11}) {
        SCOPED_TRACE(theta);
        r[13] = theta;
        EXPECT_EQ(KWSExport_Frame(cut.o, frame, 2, 0), 1);
        EXPECT_EQ(frame[0], 10);
        for (int k = 3; k < 12; ++k) EXPECT_EQ(frame[k], kIdentity[k]) << k;
    }
    // Mode 2 at 90 degrees: y (0, 0, 1), z (0, -1, 0).
    r[13] = std::acos(0.0);
    KWSExport_Frame(cut.o, frame, 2, 0);
    EXPECT_NEAR(frame[8], 1, 1e-15);
    EXPECT_NEAR(frame[10], -1, 1e-15);
    // Mode 0: the axes as stored; mode 1 turns them about x back to the identity.
    KWSExport_Frame(cut.o, frame, 0, 0);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(frame[3 + k], axes[k]);
    r[13] = -std::acos(0.0);
    KWSExport_Frame(cut.o, frame, 1, 0);
    for (int k = 3; k < 12; ++k) EXPECT_NEAR(frame[k], kIdentity[k], 1e-15) << k;
    // Transposed.
    KWSExport_Frame(cut.o, frame, 0, 1);
    EXPECT_EQ(frame[3 + 5], -1); // row y, column z of the transposed axes
    // Type 4: origin and axes in reals 0-11.
    Object node(New_KWSExport_Obj(4, 0, 1, "Knoten", 0, nullptr));
    ASSERT_EQ(Resize_KWS_Param_List(&node.o->list, 0, 12, 0), 1);
    for (int k = 0; k < 12; ++k) node.o->list.doubles[k] = k;
    KWSExport_Frame(node.o, frame, 0, 0);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(frame[k], k);
    EXPECT_EQ(KWSExport_Frame(nullptr, frame, 0, 0), 0);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(frame[k], kIdentity[k]);
}

TEST(ExportBlocks, CutDataOfATypeThreeObject) {
    Object              cut(New_KWSExport_Obj(3, 0, 1, "Schnitt", 1, nullptr));
    KWS_Export_Cut_Data data{};
    EXPECT_EQ(Get_KWSExport_Cut(cut.o, &data), 1); // a body, bit 0 clear: all cleared
    EXPECT_STREQ(data.text, "");
    const KWS_Export_Cut_Data in = {{1, 2, 3, 4, 5}, {1.5, 2, 3, 4, 5, 6, 7, 8.5}, "Kante"};
    EXPECT_EQ(Set_KWSExport_Cut(cut.o, &in), 1);
    EXPECT_EQ(Get_KWSExport_Cut(cut.o, &data), 1);
    EXPECT_EQ(data.ints[4], 5);
    EXPECT_EQ(data.reals[7], 8.5);
    EXPECT_STREQ(data.text, "Kante");
    // It travels with the object.
    Stream s(Written(cut.o));
    Object back(Read_KWSExport_Obj(s.f));
    EXPECT_EQ(Get_KWSExport_Cut(back.o, &data), 1);
    EXPECT_EQ(data.reals[0], 1.5);
    EXPECT_STREQ(data.text, "Kante");
    // Without data: bit 0 cleared, integers, reals and the text emptied.
    EXPECT_EQ(Set_KWSExport_Cut(cut.o, nullptr), 1);
    const auto* body = static_cast<const KWS_Export_List_Body*>(cut.o->body);
    EXPECT_EQ(body->flags & 1u, 0u);
    EXPECT_EQ(body->list.ints[0], 0);
    EXPECT_EQ(body->list.doubles[7], 0.0);
    EXPECT_EQ(body->list.strings[0], nullptr);
    Object other(New_KWSExport_Obj(4, 0, 1, "Knoten", 1, nullptr));
    EXPECT_EQ(Set_KWSExport_Cut(other.o, &in), 0);
    Object bare(New_KWSExport_Obj(3, 0, 1, "ohne", 0, nullptr));
    EXPECT_EQ(Set_KWSExport_Cut(bare.o, &in), 0);
    EXPECT_EQ(Get_KWSExport_Cut(bare.o, &data), 0);
    EXPECT_EQ(KWSExport_Int2(other.o), 0);
}

TEST(ExportBlocks, KeyLines) {
    struct Case {
        const char* text;
        int         ok;
        int         key[7];
    };
    const Case kCases[] = {
        {"3|4\n", 1, {3, 4, -1, -1, -1, -1, -1}},
        {"0|12|-1|-1|-1|-1|2\n", 1, {0, 12, -1, -1, -1, -1, 2}},
        {"1|2|3|4|5|6|7|rest\n", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"3|4\r\n", 1, {3, 4, -1, -1, -1, -1, -1}},
        {"3,4\n", 0, {3, -1, -1, -1, -1, -1, -1}},
        {"3|x\n", 0, {3, -1, -1, -1, -1, -1, -1}},
        {"", 0, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Stream s(c.text);
        int    key[7] = {9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(Read_KXP_Key(s.f, key), c.ok);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(key[i], c.key[i]) << i;
    }
    const int key[7] = {0, 12, -1, -1, -1, -1, 2};
    FILE*     f = tmpfile();
    EXPECT_EQ(Write_KXP_Key(f, key), 1);
    EXPECT_EQ(Stream_Bytes(f), "0|12|-1|-1|-1|-1|2\n");
    fclose(f);
    EXPECT_EQ(KXP_Key_Field(key, 1), 12);
    EXPECT_EQ(KXP_Key_Field(key, 7), 0);
    const int filter[7] = {-1, 12, -1, -1, -1, -1, 2};
    const int other[7] = {-1, 13, -1, -1, -1, -1, -1};
    EXPECT_EQ(KXP_Key_Matches(key, filter), 1);
    EXPECT_EQ(KXP_Key_Matches(key, other), 0);
    EXPECT_EQ(KXP_Key_Matches(key, nullptr), 1);
    EXPECT_EQ(KXP_Key_Matches(nullptr, filter), 0);
}

TEST(ExportBlocks, ResultRecordsAndTheirComponents) {
    KXP_Record* rec = New_KXP_Record();
    ASSERT_NE(rec, nullptr);
    for (int k : rec->key) EXPECT_EQ(k, -1);
    const int key2[7] = {1, 1, -1, -1, -1, -1, 2};
    for (int i = 0; i < 7; ++i) rec->key[i] = key2[i];
    ASSERT_EQ(Resize_KXP_Record_List(rec, 1, 13, 0), 1);
    for (int j = 0; j < 13; ++j) rec->list.doubles[j] = j;
    rec->list.ints[0] = 77;
    // Ids 6 (N) and 24 (kmod) of a kind-2 record are its reals 6 and 12.
    const int ids[3] = {6, 24, 99};
    double    v[3] = {-1, -1, -1};
    EXPECT_EQ(KXP_Record_Values(rec, ids, 3, v), 1);
    EXPECT_EQ(v[0], 6);
    EXPECT_EQ(v[1], 12);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(KXP_Record_Values(rec, nullptr, 2, v), 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(KXP_Record_Kmod(rec), 12);
    EXPECT_EQ(KXP_Record_First_Int(rec), 77);
    EXPECT_STREQ(KXP_Record_Table(rec)->entries[7].name, "V\xC1");
    EXPECT_STREQ(KXP_Record_Table(rec)->entries[3].unit, "\x89");
    EXPECT_STREQ(KXP_Component_Entry(KXP_Table_For_Kind(3), 18)->name, "APr");
    EXPECT_EQ(KXP_Component_Index(KXP_Table_For_Kind(1), 24), 12);
    EXPECT_EQ(KXP_Table_For_Kind(4), nullptr);
    EXPECT_EQ(KXP_Component_Index(nullptr, 1), -1);

    // Written twice with different keys; the filter finds the second.
    FILE* f = tmpfile();
    EXPECT_EQ(Write_KXP_Record(f, rec), 1);
    rec->key[1] = 2;
    EXPECT_EQ(Write_KXP_Record(f, rec), 1);
    rewind(f);
    KXP_Record* back = New_KXP_Record();
    const int   filter[7] = {-1, 2, -1, -1, -1, -1, -1};
    EXPECT_EQ(Read_KXP_Record(f, filter, back), 1);
    EXPECT_EQ(back->key[1], 2);
    EXPECT_EQ(KXP_Record_Double(back, 12), 12);
    EXPECT_EQ(Read_KXP_Record(f, nullptr, back), 0);
    fclose(f);
    // Kind 5 has no table: with ids nothing is found.
    rec->key[6] = 5;
    EXPECT_EQ(KXP_Record_Values(rec, ids, 3, v), 0);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(KXP_Record_Kmod(rec), 0);
    EXPECT_EQ(KXP_Record_Values(nullptr, ids, 3, v), 0);
    EXPECT_EQ(KXP_Record_Int(nullptr, 0), 0);
    EXPECT_STREQ(KXP_Record_String(nullptr, 0), "");
    Delete_KXP_Record(back);
    Delete_KXP_Record(rec);
}
