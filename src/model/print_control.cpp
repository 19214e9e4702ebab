#include "model/print_control.h"

#include <cstring>
#include <string>

#include "base/alloc.h"
#include "base/free_text.h"
#include "base/line_reader.h"
#include "base/text_utils.h"
#include "base/value_ranges.h"
#include "host/services/current_object.h"
#include "model/user_comment.h"
#include "printout/markup.h"
#include "printout/paragraph.h"

Print_Dialog_State Print_Dialog = {0, 0, 1, 1.0, -1, -1};

namespace {

// Remarks of fewer characters are dropped after editing.
constexpr size_t kMinRemarksLength = 5;
// Space after the remarks block, cm.
constexpr double kRemarksSpace = 0.3;

// A heap copy of the text; the run ends when the heap is exhausted.
char* Duplicate(const char* text, size_t n) {
    char* copy = static_cast<char*>(Check_Allocation(MEM_CALLOC(1, n + 1)));
    memcpy(copy, text, n);
    return copy;
}

void Set_Remarks(ZozProps* z, char* remarks) {
    if (z->remarks) MEM_FREE(z->remarks);
    z->remarks = remarks;
}

// The next byte of the remarks text; a CR before a LF is the line end of a CR LF
// file and does not count.
int Next_Remarks_Byte(FILE* file) {
    int c = fgetc(file);
    if (c != '\r') return c;
    const int next = fgetc(file);
    if (next == '\n') return next;
    if (next != EOF) ungetc(next, file);
    return c;
}

// Exactly length bytes of remarks after their separating character; null when
// the file ends first or the heap is exhausted.
char* Read_Remarks(FILE* file, int length) {
    if (fgetc(file) == EOF) return nullptr;
    std::string text;
    text.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        const int c = Next_Remarks_Byte(file);
        if (c == EOF) return nullptr;
        text.push_back(static_cast<char>(c));
    }
    char* remarks = static_cast<char*>(MEM_CALLOC(1, text.size() + 1));
    if (!remarks) return nullptr;
    memcpy(remarks, text.data(), text.size());
    Tilde_To_Blank(remarks);
    return remarks;
}

} // namespace

void ZozProps_Set_Defaults(ZozProps* z) {
    if (!z) return;
    Set_Remarks(z, nullptr);
    const int edition = CurOb_Application_Number();
    z->graphics = 1;
    z->additional_info = 0;
    z->safety_factors = 1;
    z->input_parameters = 1;
    z->annex_parameters = 0;
    z->regulations = 1;
    z->design_quantities = 1;
    z->intermediate_results = 1;
    z->explanatory_sketches = 1;
    z->result_level = edition == 150 || edition == 152 || edition == 162 ? 1 : 3;
    z->detail = 1;
    z->no_section_numbers = 0;
    z->extra_switch = edition == 157 || edition == 170 ? 1 : 0;
    z->scale = 0.0;
    z->tolerance_percent = 0.0;
}

void ZozProps_Copy(const ZozProps* src, ZozProps* dst) {
    if (!src || !dst || src == dst) return;
    ZozProps_Set_Defaults(dst);
    char* remarks =
        src->remarks && *src->remarks ? Duplicate(src->remarks, strlen(src->remarks)) : nullptr;
    *dst = *src;
    dst->remarks = remarks;
}

void ZozProps_Free(ZozProps* z) {
    if (z) Set_Remarks(z, nullptr);
}

int ZozProps_Write(FILE* file, const ZozProps* z) {
    if (!file || !z) return 1;
    bool ok = fprintf(file, " %d\n", kZozPropsBlockVersion) >= 0;
    ok = ok && fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", z->graphics,
                       z->additional_info, z->safety_factors, z->input_parameters, z->result_level,
                       z->scale, z->annex_parameters, z->regulations, z->design_quantities,
                       z->intermediate_results, z->explanatory_sketches, z->detail,
                       z->no_section_numbers, z->extra_switch, z->tolerance_percent) >= 0;
    // No more remarks than a reader takes, so that the block always reads back.
    size_t length = z->remarks ? strlen(z->remarks) : 0;
    if (length > static_cast<size_t>(kMaxRemarksLength)) length = kMaxRemarksLength;
    ok = ok && fprintf(file, " %d", static_cast<int>(length)) >= 0;
    if (ok && length > 0) {
        std::string text(z->remarks, length);
        for (char& c : text)
            if (c == ' ') c = '~';
        ok = fprintf(file, " %s", text.c_str()) >= 0;
    }
    ok = ok && fprintf(file, "\n") >= 0;
    return ok && !ferror(file) ? 0 : 1;
}

int ZozProps_Read(FILE* file, ZozProps* z) {
    if (!file || !z) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_Data_Version(version, kZozPropsBlockVersion)) return 1;
    if (!Read_Switch(file, &z->graphics, "Grafik") ||
        !Read_Switch(file, &z->additional_info, "zusätzliche Informationen") ||
        !Read_Switch(file, &z->safety_factors, "Materialsicherheitsbeiwerte") ||
        !Read_Switch(file, &z->input_parameters, "Eingabeparameter") ||
        !Read_Code(file, &z->result_level, 0, 5, "Umfang der Ergebnisse") ||
        !Read_Value(file, &z->scale, kScale_Range, "Maßstab") ||
        !Read_Switch(file, &z->annex_parameters, "Parameter des nationalen Anhangs") ||
        !Read_Switch(file, &z->regulations, "Vorschriften") ||
        fscanf(file, "%d", &z->design_quantities) != 1)
        return 1;
    if (version >= 1 && !Read_Switch(file, &z->intermediate_results, "Zwischenergebnisse"))
        return 1;
    if (version >= 2 && !Read_Switch(file, &z->explanatory_sketches, "Erläuterungsskizzen"))
        return 1;
    if (version >= 3 && fscanf(file, "%d", &z->detail) != 1) return 1;
    if (version >= 4 && !Read_Switch(file, &z->no_section_numbers, "ohne Kapitelnummern")) return 1;
    if (version >= 6 && fscanf(file, "%d", &z->extra_switch) != 1) return 1;
    if (version >= 7 &&
        !Read_Value(file, &z->tolerance_percent, kTolerance_Range, "Toleranz im Endergebnis"))
        return 1;
    if (version >= 5) {
        int length = 0;
        if (fscanf(file, "%d", &length) != 1) return 1;
        if (length < 0 || length > kMaxRemarksLength) return 1;
        if (length == 0) {
            Set_Remarks(z, nullptr);
        } else {
            char* remarks = Read_Remarks(file, length);
            if (!remarks) return 1;
            Set_Remarks(z, remarks);
        }
    }
    return 0;
}

void Print_Remarks_Block(FILE* file, const char* text) {
    if (!file || !text || !*text) return;
    ZOZ_Para_Printf(file, "╬HVorbemerkungen\n");
    Print_User_Comment(file, text);
    ZOZ_Para_Add_Space(kRemarksSpace);
}

void Clamp_Tolerance(double* value) {
    if (!value) return;
    if (*value < 0.0) *value = 0.0;
    if (*value > 10.0) *value = 10.0;
}

void Reset_Print_Dialog_State() {
    Print_Dialog = Print_Dialog_State{0, 0, 1, 1.0, -1, -1};
}

void Print_Dialog_Choice_From_Detail(const ZozProps* z) {
    if (!z) return;
    if (z->detail < 0) {
        Print_Dialog.detail_choice = 2;
        Print_Dialog.detail_number = -z->detail;
    } else {
        Print_Dialog.detail_choice = z->detail != 0 ? 1 : 0;
    }
    if (Print_Dialog.detail_number < 0.1) Print_Dialog.detail_number = 1.0;
}

void Print_Dialog_Store_Detail(ZozProps* z) {
    if (!z) return;
    switch (Print_Dialog.detail_choice) {
    case 1: z->detail = 1; break;
    case 0: z->detail = 0; break;
    default: z->detail = -static_cast<int>(Print_Dialog.detail_number + 0.1); break;
    }
}

int ZozProps_Apply_Dialog(ZozProps* z) {
    if (!z) return 0;
    int ran = 0;
    if (Print_Dialog.remarks_button) {
        Print_Dialog_Store_Detail(z);
        char* copy = nullptr;
        if (z->remarks) copy = Text_Alloc_Copy(z->remarks, static_cast<int>(strlen(z->remarks)));
        // Without a copy to hand over the remarks are kept and not edited.
        if (!z->remarks || copy) {
            Set_Remarks(z, nullptr);
            char* back = Edit_User_Comment(copy, "Vorbemerkungen");
            if (back && strlen(back) >= kMinRemarksLength)
                Set_Remarks(z, Duplicate(back, strlen(back)));
            Text_Free(back);
        }
        Print_Dialog_Choice_From_Detail(z);
        Print_Dialog.remarks_button = 0;
        ran = 1;
    }
    Print_Dialog.remarks_lines = Remarks_Wrap_And_Count(z->remarks);
    return ran;
}

int Remarks_Wrap_And_Count(char* text) {
    if (!text) return 0;
    size_t start = 0;
    for (;;) {
        const char* nl = strchr(text + start, '\n');
        if (!nl) break; // a last line without a line feed is never broken
        const size_t end = static_cast<size_t>(nl - text);
        if (end - start > static_cast<size_t>(kRemarksLineWidth)) {
            size_t j = start + kRemarksLineWidth; // one past the line's 110th character
            while (j > start && text[j - 1] != ' ') --j;
            if (j > start) {
                text[j - 1] = '\n';
                start = j;
                continue;
            }
        }
        start = end + 1;
    }
    int count = 0;
    for (const char* c = text; *c; ++c)
        if (*c == '\n') ++count;
    return count;
}
