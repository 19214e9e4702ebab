#include "base/kws_param.h"

#include "base/alloc.h"
#include "base/free_text.h"
#include "base/line_reader.h"
#include "base/quoted_text.h"

#include <cstring>

namespace {

constexpr int kName_Buffer_Size = 200;

// Resizes one array of plain values to n slots, the new ones zeroed; n of 0
// releases it. False, with array and count unchanged, when memory runs out.
template <class T> bool Resize_Values(T*& array, int& count, int n) {
    if (n == count) return true;
    if (n <= 0) {
        MEM_FREE(array);
        array = nullptr;
        count = 0;
        return true;
    }
    auto* grown = static_cast<T*>(MEM_REALLOC(array, static_cast<size_t>(n) * sizeof(T)));
    if (!grown) return false;
    for (int i = count; i < n; ++i) grown[i] = T{};
    array = grown;
    count = n;
    return true;
}

int Read_Count(FILE* file, int* count) {
    if (fscanf(file, " %d", count) != 1) return 0;
    return *count >= 0 && *count <= kMax_KWS_Param_Count;
}

int Max_Index_Plus_One(const int* target_index, int n) {
    if (!target_index) return n;
    int needed = 0;
    for (int i = 0; i < n; ++i)
        if (target_index[i] + 1 > needed) needed = target_index[i] + 1;
    return needed;
}

int Max(int a, int b) {
    return a > b ? a : b;
}

} // namespace

int Init_KWS_Param_Header(KWS_Param_Header* header) {
    if (!header) return 0;
    *header = KWS_Param_Header{};
    return 1;
}

int Set_KWS_Param_Header(int type, int number, int id, const char* name, KWS_Param_Header* header) {
    if (!header) return 0;
    header->type = type;
    header->number = number;
    header->id = id;
    MEM_FREE(header->name);
    header->name = nullptr;
    if (name) {
        header->name = MEM_STRDUP(name);
        if (!header->name) return 0;
    }
    return 1;
}

int Set_KWS_Param_Comment(char* comment, KWS_Param_Header* header) {
    if (!header) return 0;
    Text_Free(header->comment);
    header->comment = comment;
    return 1;
}

void Free_KWS_Param_Header(KWS_Param_Header* header) {
    if (!header) return;
    MEM_FREE(header->name);
    Text_Free(header->comment);
}

int Read_KWS_Param_Header(FILE* file, KWS_Param_Header* header) {
    if (!file || !Init_KWS_Param_Header(header)) return 0;
    int type = 0, number = 0;
    if (fscanf(file, " %i%d", &type, &number) != 2) return 0;
    char name[kName_Buffer_Size];
    Read_Delimited_String(file, name, kName_Buffer_Size, 0xAE, 0xAF);
    int rest[2] = {0, 0};
    Read_Line_Ints(file, rest, 2);
    if (!Set_KWS_Param_Header(type, number, rest[0], name, header)) return 0;
    if (rest[1] & 1) {
        header->comment = Read_Text_Block(file);
        Find_Line_With_Keyword(file, "#EOC", 0);
    }
    return 1;
}

int Write_KWS_Param_Header(FILE* file, const KWS_Param_Header* header) {
    if (!file || !header) return 0;
    const int has_comment = header->comment ? 1 : 0;
    if (fprintf(file, "0x%x %d \xAE%s\xAF %d %d\n", static_cast<unsigned>(header->type),
                header->number, header->name ? header->name : "", header->id, has_comment) < 0)
        return 0;
    if (has_comment) {
        if (Write_Text_Block(file, header->comment) != 0) return 0;
        if (fputs("#EOC\n", file) < 0) return 0;
    }
    return 1;
}

int Init_KWS_Param_List(KWS_Param_List* list) {
    if (!list) return 0;
    *list = KWS_Param_List{};
    return 1;
}

int Resize_KWS_Param_List(KWS_Param_List* list, int n_int, int n_double, int n_string) {
    if (!list) return 0;
    if (!Resize_Values(list->ints, list->n_int, Max(n_int, 0))) return 0;
    if (!Resize_Values(list->doubles, list->n_double, Max(n_double, 0))) return 0;
    const int n = Max(n_string, 0);
    for (int i = n; i < list->n_string; ++i) {
        MEM_FREE(list->strings[i]);
        list->strings[i] = nullptr;
    }
    return Resize_Values(list->strings, list->n_string, n) ? 1 : 0;
}

void Free_KWS_Param_List(KWS_Param_List* list) {
    if (!list) return;
    Resize_KWS_Param_List(list, 0, 0, 0);
    Init_KWS_Param_List(list);
}

void Clear_KWS_Param_List(KWS_Param_List* list) {
    if (!list) return;
    for (int i = 0; i < list->n_int; ++i) list->ints[i] = 0;
    for (int i = 0; i < list->n_double; ++i) list->doubles[i] = 0.0;
    for (int i = 0; i < list->n_string; ++i) {
        MEM_FREE(list->strings[i]);
        list->strings[i] = nullptr;
    }
}

int KWS_Param_List_Is_Set(const KWS_Param_List* list) {
    if (!list) return 0;
    for (int i = 0; i < list->n_int; ++i)
        if (list->ints[i] != 0) return 1;
    for (int i = 0; i < list->n_double; ++i)
        if (list->doubles[i] != 0.0) return 1;
    for (int i = 0; i < list->n_string; ++i)
        if (list->strings[i]) return 1;
    return 0;
}

int Copy_KWS_Param_List(KWS_Param_List* target, const KWS_Param_List* source) {
    if (!target) return 0;
    if (target == source) return 1;
    if (!source) {
        Free_KWS_Param_List(target);
        return 1;
    }
    if (!Resize_KWS_Param_List(target, source->n_int, source->n_double, source->n_string)) return 0;
    for (int i = 0; i < source->n_int; ++i) target->ints[i] = source->ints[i];
    for (int i = 0; i < source->n_double; ++i) target->doubles[i] = source->doubles[i];
    int ok = 1;
    for (int i = 0; i < source->n_string; ++i) {
        MEM_FREE(target->strings[i]);
        target->strings[i] = nullptr;
        if (source->strings[i]) {
            target->strings[i] = MEM_STRDUP(source->strings[i]);
            if (!target->strings[i]) ok = 0;
        }
    }
    return ok;
}

int Read_KWS_Param_List(FILE* file, int n_int, int n_double, int n_string, KWS_Param_List* list,
                        int flags) {
    if (!file || !Init_KWS_Param_List(list)) return 0;
    int       in_file[3] = {0, 0, 0};
    const int asked[3] = {n_int, n_double, n_string};
    for (int k = 0; k < 3; ++k)
        if (asked[k] >= 0 && !Read_Count(file, &in_file[k])) return 0;
    const int* size = (flags & 1) ? in_file : asked;
    if (!Resize_KWS_Param_List(list, size[0], size[1], size[2])) return 0;
    for (int i = 0; i < in_file[0]; ++i) {
        int v = 0;
        if (fscanf(file, " %d", &v) != 1) return 0;
        if (i < list->n_int) list->ints[i] = v;
    }
    for (int i = 0; i < in_file[1]; ++i) {
        double v = 0.0;
        if (!Read_Finite_Double(file, &v)) return 0;
        if (i < list->n_double) list->doubles[i] = v;
    }
    for (int i = 0; i < in_file[2]; ++i) {
        char text[kGuillemet_Buffer_Size];
        Read_Guillemet_String(file, text);
        if (i < list->n_string) {
            list->strings[i] = MEM_STRDUP(text);
            if (!list->strings[i]) return 0;
        }
    }
    return 1;
}

int Write_KWS_Param_List(FILE* file, const KWS_Param_List* list) {
    if (!file || !list) return 0;
    const int n_int = list->ints ? list->n_int : 0;
    const int n_double = list->doubles ? list->n_double : 0;
    const int n_string = list->strings ? list->n_string : 0;
    if (fprintf(file, "%d %d %d\n", n_int, n_double, n_string) < 0) return 0;
    if (n_int > 0) {
        for (int i = 0; i < n_int; ++i)
            if (fprintf(file, " %d", list->ints[i]) < 0) return 0;
        if (fputc('\n', file) == EOF) return 0;
    }
    if (n_double > 0) {
        for (int i = 0; i < n_double; ++i)
            if (fprintf(file, " %.6e", list->doubles[i]) < 0) return 0;
        if (fputc('\n', file) == EOF) return 0;
    }
    for (int i = 0; i < n_string; ++i) {
        if (Write_Guillemet_String(file, list->strings[i]) != 0) return 0;
        if (fputc('\n', file) == EOF) return 0;
    }
    return ferror(file) ? 0 : 1;
}

int Get_KWS_Param_Arrays(const KWS_Param_List* list, int* ints, const int* int_defaults, int n_ints,
                         double* doubles, const double* double_defaults, int n_doubles,
                         const char** strings, const char* const* string_defaults, int n_strings) {
    if (!list) return 0;
    if (ints)
        for (int i = 0; i < n_ints; ++i)
            ints[i] = i < list->n_int ? list->ints[i] : int_defaults ? int_defaults[i] : 0;
    if (doubles)
        for (int i = 0; i < n_doubles; ++i)
            doubles[i] = i < list->n_double ? list->doubles[i]
                         : double_defaults  ? double_defaults[i]
                                            : 0.0;
    if (strings)
        for (int i = 0; i < n_strings; ++i)
            strings[i] = i < list->n_string ? list->strings[i]
                         : string_defaults  ? string_defaults[i]
                                            : "";
    return 1;
}

int Put_KWS_Param_Arrays(KWS_Param_List* list, const int* ints, const int* int_source_index,
                         int n_ints, const int* int_target_index, const double* doubles,
                         const int* double_source_index, int n_doubles,
                         const int* double_target_index, const char* const* strings,
                         const int* string_source_index, int n_strings,
                         const int* string_target_index) {
    if (!list) return 0;
    const int need_int = ints ? Max_Index_Plus_One(int_target_index, n_ints) : 0;
    const int need_double = doubles ? Max_Index_Plus_One(double_target_index, n_doubles) : 0;
    const int need_string = strings ? Max_Index_Plus_One(string_target_index, n_strings) : 0;
    if (!Resize_KWS_Param_List(list, Max(list->n_int, need_int), Max(list->n_double, need_double),
                               Max(list->n_string, need_string)))
        return 0;
    auto slots = [](const int* source_index, const int* target_index, int i, int* s, int* t) {
        *s = source_index ? source_index[i] : i;
        *t = target_index ? target_index[i] : i;
        return *s >= 0 && *t >= 0;
    };
    int s = 0, t = 0;
    if (ints)
        for (int i = 0; i < n_ints; ++i)
            if (slots(int_source_index, int_target_index, i, &s, &t)) list->ints[t] = ints[s];
    if (doubles)
        for (int i = 0; i < n_doubles; ++i)
            if (slots(double_source_index, double_target_index, i, &s, &t))
                list->doubles[t] = doubles[s];
    int ok = 1;
    if (strings)
        for (int i = 0; i < n_strings; ++i) {
            if (!slots(string_source_index, string_target_index, i, &s, &t)) continue;
            MEM_FREE(list->strings[t]);
            list->strings[t] = nullptr;
            if (strings[s]) {
                list->strings[t] = MEM_STRDUP(strings[s]);
                if (!list->strings[t]) ok = 0;
            }
        }
    return ok;
}

int KWS_Param_Int(const KWS_Param_List* list, int i) {
    if (!list || !list->ints || i < 0 || i >= list->n_int) return 0;
    return list->ints[i];
}

double KWS_Param_Double(const KWS_Param_List* list, int i) {
    if (!list || !list->doubles || i < 0 || i >= list->n_double) return 0.0;
    return list->doubles[i];
}

const char* KWS_Param_String(const KWS_Param_List* list, int i) {
    if (!list || !list->strings || i < 0 || i >= list->n_string) return "";
    return list->strings[i];
}
