#include "base/export_blocks.h"

#include <cmath>
#include <cstring>

#include "base/alloc.h"
#include "base/free_text.h"
#include "base/line_reader.h"
#include "host/services/current_object.h"

namespace {

constexpr const char* kObject_EOC = "#KXP_OBJECT_EOC";
constexpr const char* kObject_EOD = "#KXP_OBJECT_EOD";
constexpr const char* kRecord_Tag = "<KXP";

const KWS_Export_Ops kList_Ops = {1, New_KWSExport_List_Body, Free_KWSExport_List_Body,
                                  Read_KWSExport_List_Body, Write_KWSExport_List_Body};

// Components of kinds 0 and 2, and of kinds 1 and 3; units given as one byte
// are texts of that byte (0x89 the per-mille sign).
const KXP_Component kDisplacement_Forces[] = {
    {"ul", "mm", 0},    {"um", "mm", 1},   {"un", "mm", 2},       {"vl", "\x89", 3},
    {"vm", "\x89", 4},  {"vn", "\x89", 5}, {"N", "kN", 6},        {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8}, {"T", "kN/m", 9},  {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};
const KXP_Component kSupport_Forces[] = {
    {"ur", "mm", 12},   {"us", "mm", 13},    {"ut", "mm", 14},    {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};
const KXP_Component_List kTable_0_2 = {13, kDisplacement_Forces};
const KXP_Component_List kTable_1_3 = {13, kSupport_Forces};

KWS_Export_Object* New_Empty_Object() {
    auto* object = static_cast<KWS_Export_Object*>(MEM_CALLOC(1, sizeof(KWS_Export_Object)));
    if (!object) return nullptr;
    Init_KWS_Param_Header(&object->header);
    Init_KWS_Param_List(&object->list);
    return object;
}

// The list body of the object, or null when its kind has none.
const KWS_Export_List_Body* List_Body(const KWS_Export_Object* object) {
    if (!object || object->ops != &kList_Ops || !object->body) return nullptr;
    return static_cast<const KWS_Export_List_Body*>(object->body);
}

KWS_Export_List_Body* List_Body(KWS_Export_Object* object) {
    return const_cast<KWS_Export_List_Body*>(
        List_Body(const_cast<const KWS_Export_Object*>(object)));
}

bool Puts_Ok(FILE* file, const char* text) {
    return fputs(text, file) >= 0;
}

} // namespace

// ---- Export objects ----

KWS_Export_Object* New_KWSExport_Obj(int type, int number, int id, const char* name, int kind,
                                     void* body) {
    KWS_Export_Object* object = New_Empty_Object();
    if (!object) return nullptr;
    if (!Set_KWS_Param_Header(type, number, id, name, &object->header)) {
        Free_KWSExport_Obj(object);
        return nullptr;
    }
    if (kind == 1) {
        object->ops = &kList_Ops;
        object->body = body ? body : kList_Ops.new_body(object);
        if (!object->body) {
            Free_KWSExport_Obj(object);
            return nullptr;
        }
    } else {
        object->body = body;
    }
    return object;
}

void Free_KWSExport_Obj(KWS_Export_Object* object) {
    if (!object) return;
    if (object->ops && object->ops->free_body && object->body)
        object->ops->free_body(object->body, object->ops);
    Free_KWS_Param_Header(&object->header);
    Free_KWS_Param_List(&object->list);
    Text_Free(object->comment);
    MEM_FREE(object);
}

KWS_Export_Object* Read_KWSExport_Obj(FILE* file) {
    if (!file) return nullptr;
    KWS_Export_Object* object = New_Empty_Object();
    if (!object) return nullptr;
    int kind = 0;
    if (!Read_KWS_Param_Header(file, &object->header) || fscanf(file, " %d", &kind) != 1 ||
        !Read_KWS_Param_List(file, 0, 0, 0, &object->list, 1)) {
        Free_KWSExport_Obj(object);
        return nullptr;
    }
    if (kind & kKWS_Export_Comment_Bit) {
        kind &= ~kKWS_Export_Comment_Bit;
        object->comment = Read_Text_Block(file);
        Find_Line_With_Keyword(file, kObject_EOC, 0);
    }
    if (kind == 1) {
        object->ops = &kList_Ops;
        object->body = kList_Ops.read_body(file, object);
    }
    // The end line also passes over the body of a kind without operations.
    if (kind != 0) Find_Line_With_Keyword(file, kObject_EOD, 0);
    return object;
}

int Write_KWSExport_Obj(FILE* file, const KWS_Export_Object* object) {
    if (!file || !object) return 0;
    const int kind = object->ops ? object->ops->kind : 0;
    if (!Puts_Ok(file, "\n") || !Write_KWS_Param_Header(file, &object->header)) return 0;
    if (fprintf(file, "%d\n", kind | (object->comment ? kKWS_Export_Comment_Bit : 0)) < 0) return 0;
    if (!Write_KWS_Param_List(file, &object->list)) return 0;
    if (object->comment) {
        if (Write_Text_Block(file, object->comment) != 0) return 0;
        if (!Puts_Ok(file, "#KXP_OBJECT_EOC\n")) return 0;
    }
    if (object->ops && object->ops->write_body && object->body &&
        !object->ops->write_body(file, object->body, object->ops))
        return 0;
    if (kind != 0 && !Puts_Ok(file, "\n#KXP_OBJECT_EOD\n")) return 0;
    return ferror(file) ? 0 : 1;
}

int Set_KWSExport_Comment(KWS_Export_Object* object, const char* text) {
    if (!object) return 0;
    Text_Free(object->comment);
    object->comment = nullptr;
    if (!text) return 1;
    object->comment = Text_Alloc_Copy(text, static_cast<int>(strnlen(text, 0x7FFFFFFE)));
    return object->comment ? 1 : 0;
}

const char* KWSExport_Comment(const KWS_Export_Object* object) {
    return object ? object->comment : nullptr;
}

KWS_Export_Object* New_KWSExport_Header() {
    KWS_Export_Object* header = New_KWSExport_Obj(2, 1, 0, "KWSExportObject_Header", 0, nullptr);
    if (!header) return nullptr;
    if (!Resize_KWS_Param_List(&header->list, 3, 0, 6)) {
        Free_KWSExport_Obj(header);
        return nullptr;
    }
    header->list.ints[0] = 1;
    header->list.ints[1] = CurOb_Application_Number();
    header->list.ints[2] = CurOb_Object_Id();
    const char* texts[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    for (int i = 0; i < 6; ++i) {
        if (!texts[i]) continue;
        header->list.strings[i] = MEM_STRDUP(texts[i]);
        if (!header->list.strings[i]) {
            Free_KWSExport_Obj(header);
            return nullptr;
        }
    }
    return header;
}

int Write_KWSExport_Header(FILE* file, const KWS_Export_Object* header) {
    if (!file) return 0;
    if (header) return Write_KWSExport_Obj(file, header);
    KWS_Export_Object* made = New_KWSExport_Header();
    if (!made) return 0;
    const int ok = Write_KWSExport_Obj(file, made);
    Free_KWSExport_Obj(made);
    return ok;
}

KWS_Export_Object* Read_KWSExport_Header(FILE* file) {
    KWS_Export_Object* object = Read_KWSExport_Obj(file);
    if (!object) return nullptr;
    if (object->header.type != 2 || !Resize_KWS_Param_List(&object->list, 3, 0, 6)) {
        Free_KWSExport_Obj(object);
        return nullptr;
    }
    return object;
}

int Write_KWSExport_End(FILE* file, int number) {
    // Made on first use and kept for the run; a failed making is tried again.
    static KWS_Export_Object* end_marker = nullptr;
    if (!file) return 0;
    if (!end_marker) end_marker = New_KWSExport_Obj(1, 0, -1, "End_Of_KWSExportBlock", 0, nullptr);
    if (!end_marker) return 0;
    end_marker->header.number = number;
    return Write_KWSExport_Obj(file, end_marker);
}

const char* Export_Section_Tag(int index) {
    static const char* const kTags[5] = {"#KXP_??????", "#KXP_HEADER", "#KXP_EINWNCHW",
                                         "#KXP_OBJECTS", "#KXP_PARAM"};
    return index >= 0 && index < 5 ? kTags[index] : kTags[0];
}

int Write_Export_Section_Tag(FILE* file, int index) {
    if (!file) return 0;
    return fprintf(file, "\n%s\n", Export_Section_Tag(index)) < 0 ? 0 : 1;
}

int Find_Export_Section(FILE* file, int index, int rewind_first) {
    return Find_Line_With_Keyword(file, Export_Section_Tag(index), rewind_first);
}

KWS_Export_Object* Find_KWSExportParam_Obj(int id, int type, const KWS_Export_Block* block) {
    if (!block) return nullptr;
    KWS_Export_Object* found = Find_KWSExport_Obj(type, id, block);
    if (!found) printf("Find_KWSExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", type, id);
    return found;
}

KWS_Export_Object* Find_KWSExport_Obj(int type, int id, const KWS_Export_Block* block) {
    if (!block) return nullptr;
    for (int i = 0; i < PtrArray_Count(&block->objects); ++i) {
        auto* object = static_cast<KWS_Export_Object*>(PtrArray_Get(&block->objects, i));
        if (object && object->header.type == type && object->header.id == id) return object;
    }
    return nullptr;
}

// ---- The kind-1 body ----

void* New_KWSExport_List_Body(KWS_Export_Object* object) {
    if (!object) return nullptr;
    auto* body = static_cast<KWS_Export_List_Body*>(MEM_CALLOC(1, sizeof(KWS_Export_List_Body)));
    if (!body) return nullptr;
    Init_KWS_Param_List(&body->list);
    return body;
}

void* Read_KWSExport_List_Body(FILE* file, KWS_Export_Object* object) {
    if (!file) return nullptr;
    auto* body = static_cast<KWS_Export_List_Body*>(New_KWSExport_List_Body(object));
    if (!body) return nullptr;
    int flags = 0;
    if (fscanf(file, " %d", &flags) != 1 ||
        ((flags & 1) && !Read_KWS_Param_List(file, 0, 0, 0, &body->list, 1))) {
        Free_KWSExport_List_Body(body, &kList_Ops);
        return nullptr;
    }
    body->flags = static_cast<unsigned>(flags);
    return body;
}

int Write_KWSExport_List_Body(FILE* file, const void* body, const KWS_Export_Ops*) {
    if (!file || !body) return 0;
    const auto* b = static_cast<const KWS_Export_List_Body*>(body);
    if (fprintf(file, "%d\n", static_cast<int>(b->flags)) < 0) return 0;
    if ((b->flags & 1u) && !Write_KWS_Param_List(file, &b->list)) return 0;
    return 1;
}

void Free_KWSExport_List_Body(void* body, const KWS_Export_Ops*) {
    if (!body) return;
    auto* b = static_cast<KWS_Export_List_Body*>(body);
    Free_KWS_Param_List(&b->list);
    MEM_FREE(b);
}

// ---- Object values ----

int KWSExport_Int(const KWS_Export_Object* object, int type, int i) {
    if (!object || !object->body || object->header.type != type) return 0;
    return KWS_Param_Int(&object->list, i);
}

double KWSExport_Double(const KWS_Export_Object* object, int type, int i) {
    if (!object || !object->body || object->header.type != type) return 0.0;
    return KWS_Param_Double(&object->list, i);
}

const char* KWSExport_String(const KWS_Export_Object* object, int type, int i) {
    if (!object || !object->body || object->header.type != type) return "";
    const char* text = KWS_Param_String(&object->list, i);
    return text ? text : "";
}

int KWSExport_Int2(const KWS_Export_Object* object) {
    if (!object || (object->header.type != 3 && object->header.type != 4)) return 0;
    return KWS_Param_Int(&object->list, 2);
}

int KWSExport_Frame(const KWS_Export_Object* object, double frame[12], int mode, int transpose) {
    if (!frame) return 0;
    static const double kIdentity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    memcpy(frame, kIdentity, sizeof kIdentity);
    if (!object) return 0;
    const KWS_Param_List* list = &object->list;
    auto                  real = [list](int i) { return KWS_Param_Double(list, i); };
    if (object->header.type == 3) {
        for (int k = 0; k < 3; ++k) frame[k] = real(1 + k);
        const double theta = real(13);
        const bool   turned = std::fabs(theta) > 1e-10;
        const double c = std::cos(theta), s = std::sin(theta);
        if (mode == 2) {
            if (turned) {
                frame[6] = 0.0;
                frame[7] = c;
                frame[8] = s;
                frame[9] = 0.0;
                frame[10] = -s;
                frame[11] = c;
            }
        } else {
            for (int k = 0; k < 9; ++k) frame[3 + k] = real(4 + k);
            if (mode == 1 && turned) {
                // Each axis (a, b, c) turned about the global x axis.
                for (int axis = 0; axis < 3; ++axis) {
                    double*      v = frame + 3 + 3 * axis;
                    const double b = v[1], cc = v[2];
                    v[1] = c * b - s * cc;
                    v[2] = s * b + c * cc;
                }
            }
        }
    } else if (object->header.type == 4) {
        for (int k = 0; k < 12; ++k) frame[k] = real(k);
    }
    if (transpose == 1) {
        double* m = frame + 3;
        for (int r = 0; r < 3; ++r)
            for (int q = r + 1; q < 3; ++q) {
                const double t = m[3 * r + q];
                m[3 * r + q] = m[3 * q + r];
                m[3 * q + r] = t;
            }
    }
    return 1;
}

int Get_KWSExport_Cut(const KWS_Export_Object* object, KWS_Export_Cut_Data* cut) {
    if (!cut) return 0;
    *cut = KWS_Export_Cut_Data{};
    cut->text = "";
    const KWS_Export_List_Body* body = List_Body(object);
    if (!body) return 0;
    if (object->header.type == 3 && (body->flags & 1u)) {
        Get_KWS_Param_Arrays(&body->list, cut->ints, nullptr, 5, cut->reals, nullptr, 8, &cut->text,
                             nullptr, 1);
        if (!cut->text) cut->text = "";
    }
    return 1;
}

int Set_KWSExport_Cut(KWS_Export_Object* object, const KWS_Export_Cut_Data* cut) {
    KWS_Export_List_Body* body = List_Body(object);
    if (!body || object->header.type != 3) return 0;
    if (cut) {
        body->flags |= 1u;
        const char* const text[1] = {cut->text};
        return Put_KWS_Param_Arrays(&body->list, cut->ints, nullptr, 5, nullptr, cut->reals,
                                    nullptr, 8, nullptr, text, nullptr, 1, nullptr);
    }
    body->flags &= ~1u;
    const int         ints[5] = {0, 0, 0, 0, 0};
    const double      reals[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const char* const text[1] = {nullptr};
    return Put_KWS_Param_Arrays(&body->list, ints, nullptr, 5, nullptr, reals, nullptr, 8, nullptr,
                                text, nullptr, 1, nullptr);
}

// ---- Result records ----

KXP_Record* New_KXP_Record() {
    auto* record = static_cast<KXP_Record*>(MEM_CALLOC(1, sizeof(KXP_Record)));
    if (!record) return nullptr;
    Reset_KXP_Record(record);
    return record;
}

int Init_KXP_Record(KXP_Record* record) {
    if (!record) return 0;
    for (int& k : record->key) k = -1;
    Init_KWS_Param_List(&record->list);
    return 1;
}

int Reset_KXP_Record(KXP_Record* record) {
    if (!Init_KXP_Record(record)) return 0;
    for (int& r : record->reserved) r = 0;
    record->table = nullptr;
    return 1;
}

int Resize_KXP_Record_List(KXP_Record* record, int n_int, int n_double, int n_string) {
    if (!record) return 0;
    return Resize_KWS_Param_List(&record->list, n_int, n_double, n_string);
}

void Free_KXP_Record_List(KXP_Record* record) {
    if (record) Free_KWS_Param_List(&record->list);
}

void Delete_KXP_Record(KXP_Record* record) {
    if (!record) return;
    Free_KWS_Param_List(&record->list);
    MEM_FREE(record);
}

int Read_KXP_Key(FILE* file, int key[kKXP_Key_Fields]) {
    if (!key) return 0;
    for (int i = 0; i < kKXP_Key_Fields; ++i) key[i] = -1;
    if (!file) return 0;
    for (int i = 0; i < kKXP_Key_Fields; ++i) {
        int  value = 0;
        char after = 0;
        if (fscanf(file, "%d%c", &value, &after) != 2) return 0;
        key[i] = value;
        // A CR before the LF is the line end of a file written on the older system.
        if (after == '\r') {
            const int next = fgetc(file);
            if (next == '\n') return 1;
            return 0;
        }
        if (after == '\n') return 1;
        if (after != '|') return 0;
        if (i == kKXP_Key_Fields - 1) {
            Skip_Rest_Of_Line(file);
            return 1;
        }
    }
    return 1;
}

int Write_KXP_Key(FILE* file, const int key[kKXP_Key_Fields]) {
    if (!file || !key) return 0;
    return fprintf(file, "%d|%d|%d|%d|%d|%d|%d\n", key[0], key[1], key[2], key[3], key[4], key[5],
                   key[6]) < 0
               ? 0
               : 1;
}

int KXP_Key_Field(const int* key, int i) {
    if (!key || i < 0 || i >= kKXP_Key_Fields) return 0;
    return key[i];
}

int KXP_Key_Matches(const int* key, const int* filter) {
    if (!key) return 0;
    if (!filter) return 1;
    for (int i = 0; i < kKXP_Key_Fields; ++i)
        if (filter[i] != -1 && filter[i] != key[i]) return 0;
    return 1;
}

int Write_KXP_Record_Tag(FILE* file) {
    if (!file) return 0;
    return fputs("\n<KXP\n", file) < 0 ? 0 : 1;
}

int Find_KXP_Record_Tag(FILE* file, int rewind_first) {
    return Find_Line_With_Keyword(file, kRecord_Tag, rewind_first);
}

int Read_KXP_Record(FILE* file, const int* filter, KXP_Record* record) {
    if (!file || !record) return 0;
    while (Find_KXP_Record_Tag(file, 0)) {
        if (!Read_KXP_Key(file, record->key)) return 0;
        if (!KXP_Key_Matches(record->key, filter)) continue;
        Free_KWS_Param_List(&record->list);
        if (Read_KWS_Param_List(file, 0, 0, 0, &record->list, 1)) return 1;
        Free_KWS_Param_List(&record->list);
        return 0;
    }
    return 0;
}

int Write_KXP_Record(FILE* file, const KXP_Record* record) {
    if (!file || !record) return 0;
    return Write_KXP_Record_Tag(file) && Write_KXP_Key(file, record->key) &&
                   Write_KWS_Param_List(file, &record->list)
               ? 1
               : 0;
}

int KXP_Record_Int(const KXP_Record* record, int i) {
    return record ? KWS_Param_Int(&record->list, i) : 0;
}

double KXP_Record_Double(const KXP_Record* record, int i) {
    return record ? KWS_Param_Double(&record->list, i) : 0.0;
}

const char* KXP_Record_String(const KXP_Record* record, int i) {
    return record ? KWS_Param_String(&record->list, i) : "";
}

const KXP_Component_List* KXP_Table_For_Kind(int kind) {
    if (kind == 0 || kind == 2) return &kTable_0_2;
    if (kind == 1 || kind == 3) return &kTable_1_3;
    return nullptr;
}

const KXP_Component_List* KXP_Record_Table(const KXP_Record* record) {
    return record ? KXP_Table_For_Kind(record->key[6]) : nullptr;
}

int KXP_Component_Index(const KXP_Component_List* table, int id) {
    if (!table) return -1;
    for (int j = 0; j < table->count; ++j)
        if (table->entries[j].id == id) return j;
    return -1;
}

const KXP_Component* KXP_Component_Entry(const KXP_Component_List* table, int id) {
    const int j = KXP_Component_Index(table, id);
    return j < 0 ? nullptr : &table->entries[j];
}

int KXP_Record_Values(const KXP_Record* record, const int* ids, int n, double* values) {
    auto zero = [&] {
        if (values)
            for (int i = 0; i < n; ++i) values[i] = 0.0;
    };
    if (!record) {
        zero();
        return 0;
    }
    if (!values) return 0;
    const KXP_Component_List* table = record->table ? record->table : KXP_Record_Table(record);
    if (ids && !table) {
        zero();
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        const int j = ids ? KXP_Component_Index(table, ids[i]) : i;
        values[i] = j < 0 ? 0.0 : KWS_Param_Double(&record->list, j);
    }
    return 1;
}

double KXP_Record_Kmod(const KXP_Record* record) {
    if (!record || (record->key[6] != 2 && record->key[6] != 3)) return 0.0;
    return KWS_Param_Double(&record->list, 12);
}

int KXP_Record_First_Int(const KXP_Record* record) {
    if (!record || (record->key[6] != 2 && record->key[6] != 3)) return 0;
    return KWS_Param_Int(&record->list, 0);
}
