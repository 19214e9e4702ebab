#include "printout/paragraph.h"

#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "host/services/stdio_table.h"
#include "printout/fixed_numbers.h"

namespace {

enum Para_Mode : int {
    kUninitialised = 0,
    kClosed = 1,    // no paragraph open
    kLineStart = 2, // open, at the start of a line
    kMidLine = 3,   // open, in the middle of a line
};

// The one paragraph state of the program.
struct ZOZ_Para_State {
    int                 mode;
    ZOZ_Para_Attributes current;
    ZOZ_Para_Attributes written; // the attributes last written into the stream
    int                 changes;
    int                 written_changes;
    int                 tab_count; // 0 none, 1 ... 100 a list, -1 a single stop
    double              tab_position[kZOZ_Max_Tabs];
    int32_t             tab_kind[kZOZ_Max_Tabs];
};

ZOZ_Para_State g_para = {};

// Change detection looks at the stored values themselves: a field changed
// when its bits did, however small the difference.
bool Same_Bits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool Same_Attributes(const ZOZ_Para_Attributes& a, const ZOZ_Para_Attributes& b) {
    return a.flags == b.flags && a.record1 == b.record1 && a.record2 == b.record2 &&
           a.style == b.style && Same_Bits(a.space_before, b.space_before) &&
           Same_Bits(a.distance2, b.distance2) && a.space_unit == b.space_unit &&
           a.distance2_unit == b.distance2_unit && Same_Bits(a.left_indent, b.left_indent) &&
           Same_Bits(a.right_indent, b.right_indent) && a.left_indent_unit == b.left_indent_unit &&
           a.right_indent_unit == b.right_indent_unit && Same_Bits(a.factor, b.factor) &&
           a.integer_a == b.integer_a && a.integer_b == b.integer_b &&
           a.tab_writer == b.tab_writer && a.user_value == b.user_value;
}

// The code written before a length: 2 for unit bit 1, else 1 for bit 0, else 4.
int Unit_Code(uint32_t unit) {
    if (unit & 0x2) return 2;
    if (unit & 0x1) return 1;
    return 4;
}

void Ensure_Initialised() {
    if (g_para.mode != kUninitialised) return;
    g_para.current = ZOZ_Para_Default_Attributes();
    g_para.written = g_para.current;
    g_para.mode = kClosed;
    g_para.changes = 0;
    g_para.written_changes = 0;
    g_para.tab_count = 0;
}

// Trailer of the part that ends, with the space pending in it.
ZOZ_Para_Trailer Build_Trailer(double pending_space) {
    ZOZ_Para_Trailer t = {0, 0.0, 2};
    if ((g_para.current.flags & 0x80) && (g_para.written.flags & 0x80))
        t.flags |= kZOZ_Trailer_Options;
    if (!Reals_Equal(pending_space, 0.0)) {
        t.flags |= kZOZ_Trailer_Space;
        t.space = pending_space;
    }
    if (g_para.written.flags & kZOZ_Trailer_Marked) t.flags |= kZOZ_Trailer_Marked;
    return t;
}

bool Put(FILE* file, const char* text) {
    return KWS_STDIO_FCT->fprintf_fn(file, "%s", text) >= 0;
}

// Lines of a record, and texts, gathered and handed to the fprintf slot in
// one piece; each line is formatted here (Format_Text gives the C library's
// bytes). Whoever writes into the file directly flushes this first.
class Slot_Text {
public:
    explicit Slot_Text(FILE* file) : file_(file) {}
    Slot_Text(const Slot_Text&) = delete;
    Slot_Text& operator=(const Slot_Text&) = delete;

    // Appends the formatted text; false once a write failed.
    bool Printf(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (!ok_) return false;
        if (kSize - used_ < kRoom && !Flush()) return false;
        va_list ap;
        va_start(ap, format);
        const int n = Format_Text(text_ + used_, kSize - used_, format, ap);
        va_end(ap);
        if (n < 0) return ok_ = false;
        if (static_cast<size_t>(n) < kSize - used_) {
            used_ += static_cast<size_t>(n);
            return true;
        }
        // Longer than the room left: written on its own.
        if (!Flush()) return false;
        std::string whole(static_cast<size_t>(n), '\0');
        va_start(ap, format);
        Format_Text(whole.data(), whole.size() + 1, format, ap);
        va_end(ap);
        return ok_ = Put(file_, whole.c_str());
    }

    // Appends n bytes (no terminator among them).
    bool Append(const char* bytes, size_t n) {
        if (!ok_) return false;
        if (n >= kSize - used_) {
            if (!Flush()) return false;
            if (n >= kSize) return ok_ = Put(file_, std::string(bytes, n).c_str());
        }
        memcpy(text_ + used_, bytes, n);
        used_ += n;
        return true;
    }
    bool Append(const char* text) { return Append(text, strlen(text)); }

    // Room for n bytes (at most half the buffer) to be written in place and
    // then kept with Used; null once a write failed.
    char* Room(size_t n) {
        if (!ok_ || n > kSize / 2) return nullptr;
        if (n >= kSize - used_ && !Flush()) return nullptr;
        return text_ + used_;
    }
    void Used(size_t n) { used_ += n; }

    // Writes what was gathered; false when this or an earlier write failed.
    bool Flush() {
        if (ok_ && used_ > 0) {
            text_[used_] = '\0';
            ok_ = Put(file_, text_);
        }
        used_ = 0;
        return ok_;
    }

private:
    // Room for a whole text of the paragraph writer (999 bytes and a blank
    // before each line) and the records before it.
    static constexpr size_t kSize = 4096 - 1; // the last byte for the terminator
    static constexpr size_t kRoom = 128;      // flushed before a line when less is left
    FILE*                   file_;
    char                    text_[kSize + 1];
    size_t                  used_ = 0;
    bool                    ok_ = true;
};

// The text pieces between line breaks, each line beginning with a blank.
bool Text_Into(Slot_Text& out, const char* text, size_t length, int& mode) {
    // At most one blank more than each byte of the text (less than 1000).
    char* const lines = out.Room(2 * length + 1);
    if (!lines) return false;
    size_t      n = 0;
    const char* p = text;
    const char* end = text + length;
    for (;;) {
        const char*  nl = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
        const size_t len = static_cast<size_t>((nl ? nl : end) - p);
        if (!nl && len == 0) break; // a text ending in a line break ends at line start
        if (mode != kMidLine) {
            lines[n++] = ' ';
            mode = kMidLine;
        }
        memcpy(lines + n, p, len);
        n += len;
        if (!nl) break;
        lines[n++] = '\n';
        mode = kLineStart;
        p = nl + 1;
    }
    out.Used(n);
    return true;
}

bool Tab_List_Into(Slot_Text& out, int default_kind, const int* kinds, const double* positions,
                   int count) {
    const int n = count < 0 ? 0 : count;
    if (!out.Printf("0x%x %d\n", 0u, n)) return false;
    for (int i = 0; i < n; ++i) {
        const int kind = kinds ? kinds[i] : default_kind;
        if (!out.Printf("%d %.6g\n", Unit_Code(static_cast<uint32_t>(kind)), positions[i]))
            return false;
    }
    return true;
}

bool Single_Tab_Into(Slot_Text& out, int kind, double position) {
    return out.Printf("0x%x\n", 0x2u) &&
           out.Printf("%d %.6g\n", Unit_Code(static_cast<uint32_t>(kind)), position);
}

// The current stops, as ZOZ_Para_Tab_Writer writes them.
bool Current_Tabs_Into(Slot_Text& out) {
    if (g_para.tab_count < 0)
        return Single_Tab_Into(out, g_para.tab_kind[0], g_para.tab_position[0]);
    return Tab_List_Into(out, 17, g_para.tab_kind, g_para.tab_position, g_para.tab_count);
}

bool Attributes_Into(Slot_Text& out, FILE* file, const ZOZ_Para_Attributes& a, bool header) {
    uint32_t flags =
        a.flags & ~(kZOZ_Para_Record1 | kZOZ_Para_Record2 | kZOZ_Para_Space | kZOZ_Para_Indents |
                    kZOZ_Para_Tabs | kZOZ_Para_Integers | kZOZ_Para_Factor | kZOZ_Para_Distance2);
    if (a.record1) flags |= kZOZ_Para_Record1;
    if (a.record2) flags |= kZOZ_Para_Record2;
    if (!Reals_Equal(a.space_before, 0.0)) flags |= kZOZ_Para_Space;
    if (!Reals_Equal(a.left_indent, 0.0) || !Reals_Equal(a.right_indent, 0.0))
        flags |= kZOZ_Para_Indents;
    if (a.tab_writer) flags |= kZOZ_Para_Tabs;
    if (a.integer_a != 0 || a.integer_b != 0) flags |= kZOZ_Para_Integers;
    if (!Reals_Equal(a.factor, 1.0)) flags |= kZOZ_Para_Factor;
    if (!Reals_Equal(a.distance2, 0.0)) flags |= kZOZ_Para_Distance2;

    // The record writers write into the file themselves: what is gathered
    // goes first. The writer's own tab stops are gathered with the rest.
    if (header && !out.Append("\n#SHOWPARA\n")) return false;
    if (!out.Printf("0x%x\n", flags)) return false;
    if (a.record1 && (!out.Flush() || !a.record1(file, a.user_value))) return false;
    if (a.record2 && (!out.Flush() || !a.record2(file, a.user_value))) return false;
    if (!out.Printf("%d\n", a.style)) return false;
    if ((flags & kZOZ_Para_Space) &&
        !out.Printf("%d %.6g\n", Unit_Code(a.space_unit), a.space_before))
        return false;
    if ((flags & kZOZ_Para_Indents) &&
        !out.Printf("%d %.6g %d %.6g\n", Unit_Code(a.left_indent_unit), a.left_indent,
                    Unit_Code(a.right_indent_unit), a.right_indent))
        return false;
    if (flags & kZOZ_Para_Tabs) {
        if (a.tab_writer == ZOZ_Para_Tab_Writer) {
            if (!Current_Tabs_Into(out)) return false;
        } else if (!out.Flush() || !a.tab_writer(file, a.user_value)) {
            return false;
        }
    }
    if ((flags & kZOZ_Para_Factor) && !out.Printf("%.6g\n", a.factor)) return false;
    if ((flags & kZOZ_Para_Distance2) &&
        !out.Printf("%d %.6g\n", Unit_Code(a.distance2_unit), a.distance2))
        return false;
    if ((flags & kZOZ_Para_Integers) && !out.Printf("%d %d\n", a.integer_a, a.integer_b))
        return false;
    return true;
}

bool Trailer_Into(Slot_Text& out, const ZOZ_Para_Trailer& t, bool final) {
    uint32_t flags = t.flags & ~(kZOZ_Trailer_Continuation | kZOZ_Trailer_Space);
    if (!final) flags |= kZOZ_Trailer_Continuation;
    if (!Reals_Equal(t.space, 0.0)) flags |= kZOZ_Trailer_Space;
    if (!out.Printf("0x%x\n", flags)) return false;
    if ((flags & kZOZ_Trailer_Space) && !out.Printf("%d %.6g\n", Unit_Code(t.unit), t.space))
        return false;
    return !final || out.Append("-1\n");
}

// The text of ZOZ_Para_Printf once formatted (length bytes, less than 1000):
// a paragraph opened or a continuation started as needed, then the text, all
// handed over in one piece. The paragraph's state changes only when that
// piece was written.
int Write_Paragraph_Text(FILE* file, const char* text, size_t length) {
    Ensure_Initialised();
    Slot_Text out(file);
    int       mode = g_para.mode;
    enum { kSame, kOpened, kContinued } step = kSame;
    switch (mode) {
    case kClosed:
        if (!Attributes_Into(out, file, g_para.current, true) || !out.Append("-1\n")) return -1;
        step = kOpened;
        mode = kLineStart;
        break;
    case kLineStart:
    case kMidLine: {
        if (Same_Attributes(g_para.current, g_para.written) &&
            g_para.changes == g_para.written_changes)
            break;
        if (mode == kMidLine) {
            if (!out.Append("\n")) return -1;
            mode = kLineStart;
        }
        // The space pending goes into the trailer of the part that ends.
        ZOZ_Para_Attributes next = g_para.current;
        next.space_before = 0.0;
        if (!out.Append("#END_OF_TEXT\n") ||
            !Trailer_Into(out, Build_Trailer(g_para.current.space_before), false) ||
            !Attributes_Into(out, file, next, false) || !out.Append("-1\n"))
            return -1;
        step = kContinued;
        break;
    }
    default: return -1;
    }
    if (length > 0 && !Text_Into(out, text, length, mode)) return -1;
    if (!out.Flush()) return -1;
    if (step != kSame) {
        g_para.current.space_before = 0.0;
        g_para.written = g_para.current;
        if (step == kOpened) g_para.changes = 0;
        g_para.written_changes = g_para.changes;
    }
    g_para.mode = mode;
    return 0;
}

void Install_Tab_Writer() {
    g_para.current.tab_writer = ZOZ_Para_Tab_Writer;
    ++g_para.changes;
}

} // namespace

ZOZ_Para_Attributes ZOZ_Para_Default_Attributes() {
    ZOZ_Para_Attributes a = {};
    a.style = 4;
    a.space_unit = 2;
    a.distance2_unit = 2;
    a.left_indent_unit = 2;
    a.right_indent_unit = 2;
    a.factor = 1.0;
    return a;
}

int ZOZ_Para_Printf(FILE* file, const char* format, ...) {
    if (!file || !format) return -1;
    char        buffer[1000];
    const char* text = buffer;
    size_t      length = 0;
    va_list     ap;
    va_start(ap, format);
    // The writers hand most texts over ready made, as "%s": no copy for those.
    const char* whole = strcmp(format, "%s") == 0 ? va_arg(ap, const char*) : nullptr;
    if (whole) {
        text = whole;
        length = strnlen(whole, sizeof buffer);
    } else {
        va_end(ap);
        va_start(ap, format);
        const int n = Format_Printed_Text(buffer, sizeof buffer, format, ap);
        // A text is what a reader of it sees: up to its first terminator.
        length = n < 0 ? sizeof buffer : strnlen(buffer, static_cast<size_t>(n));
        if (n >= static_cast<int>(sizeof buffer)) length = sizeof buffer;
    }
    va_end(ap);
    if (length >= sizeof buffer) return -1;
    return Write_Paragraph_Text(file, text, length);
}

int ZOZ_Para_Text(FILE* file, const char* text) {
    if (!file || !text) return -1;
    const size_t length = strnlen(text, 1000);
    if (length >= 1000) return -1;
    return Write_Paragraph_Text(file, text, length);
}

int ZOZ_Para_End(FILE* file) {
    if (g_para.mode == kUninitialised) {
        Ensure_Initialised();
        g_para.changes = 1;
        return -1;
    }
    int result = -1;
    if (file && (g_para.mode == kLineStart || g_para.mode == kMidLine)) {
        Slot_Text out(file);
        bool      ok = g_para.mode != kMidLine || out.Append("\n");
        ok = ok && out.Append("#END_OF_TEXT\n") &&
             Trailer_Into(out, Build_Trailer(g_para.current.space_before), true);
        result = ok && out.Flush() ? 0 : -1;
    }
    ++g_para.changes;
    g_para.current = ZOZ_Para_Default_Attributes();
    g_para.mode = kClosed;
    g_para.tab_count = 0;
    return result;
}

void ZOZ_Para_Reset() {
    Ensure_Initialised();
    g_para.current = ZOZ_Para_Default_Attributes();
    g_para.tab_count = 0;
    ++g_para.changes;
}

void ZOZ_Para_Set_Style(int32_t style) {
    Ensure_Initialised();
    g_para.current.style = style;
}
int32_t ZOZ_Para_Get_Style() {
    Ensure_Initialised();
    return g_para.current.style;
}

void ZOZ_Para_Add_Space(double cm) {
    Ensure_Initialised();
    g_para.current.space_before += cm;
}

void ZOZ_Para_Set_Indent(double cm) {
    Ensure_Initialised();
    g_para.current.left_indent = cm;
}
double ZOZ_Para_Get_Indent() {
    Ensure_Initialised();
    return g_para.current.left_indent;
}
void ZOZ_Para_Set_Right_Indent(double cm) {
    Ensure_Initialised();
    g_para.current.right_indent = cm;
}
double ZOZ_Para_Get_Right_Indent() {
    Ensure_Initialised();
    return g_para.current.right_indent;
}
void ZOZ_Para_Set_Distance2(double cm) {
    Ensure_Initialised();
    g_para.current.distance2 = cm;
}
double ZOZ_Para_Get_Distance2() {
    Ensure_Initialised();
    return g_para.current.distance2;
}
void ZOZ_Para_Set_Factor(double factor) {
    Ensure_Initialised();
    g_para.current.factor = factor;
}
double ZOZ_Para_Get_Factor() {
    Ensure_Initialised();
    return g_para.current.factor;
}

uint32_t ZOZ_Para_Set_Option_Flags(uint32_t mask) {
    Ensure_Initialised();
    g_para.current.flags =
        (g_para.current.flags & ~kZOZ_Para_Option_Bits) | (mask & kZOZ_Para_Option_Bits);
    return g_para.current.flags;
}

void ZOZ_Para_Mark_Previous() {
    Ensure_Initialised();
    g_para.written.flags |= kZOZ_Trailer_Marked;
}

void ZOZ_Para_Clear_Tabs() {
    Ensure_Initialised();
    if (g_para.tab_count == 0) return;
    g_para.tab_count = 0;
    Install_Tab_Writer();
}

void ZOZ_Para_Set_Tabs(int default_kind, const int* kinds, const double* positions, int count) {
    Ensure_Initialised();
    if (count <= 0 || !positions) {
        ZOZ_Para_Clear_Tabs();
        return;
    }
    const int n = count > kZOZ_Max_Tabs ? kZOZ_Max_Tabs : count;
    for (int i = 0; i < n; ++i) {
        g_para.tab_position[i] = positions[i];
        g_para.tab_kind[i] = kinds ? kinds[i] : default_kind;
    }
    g_para.tab_count = n;
    Install_Tab_Writer();
}

void ZOZ_Para_Set_Single_Tab(int kind, double position) {
    Ensure_Initialised();
    if (position <= 0.0) {
        ZOZ_Para_Clear_Tabs();
        return;
    }
    g_para.tab_position[0] = position;
    g_para.tab_kind[0] = kind;
    g_para.tab_count = -1;
    Install_Tab_Writer();
}

int ZOZ_Para_Is_Open() {
    return g_para.mode == kLineStart || g_para.mode == kMidLine;
}

int ZOZ_Para_Write_Attributes(FILE* file, const ZOZ_Para_Attributes* attributes, int header) {
    if (!file) return -1;
    const ZOZ_Para_Attributes defaults = ZOZ_Para_Default_Attributes();
    Slot_Text                 out(file);
    if (!Attributes_Into(out, file, attributes ? *attributes : defaults, header != 0)) return -1;
    return out.Flush() ? 0 : -1;
}

int ZOZ_Para_Write_Start(FILE* file, const ZOZ_Para_Attributes* attributes) {
    return ZOZ_Para_Write_Attributes(file, attributes, 1);
}

int ZOZ_Para_Write_Trailer(FILE* file, const ZOZ_Para_Trailer* trailer, int final) {
    if (!file) return -1;
    const ZOZ_Para_Trailer none = {0, 0.0, 2};
    Slot_Text              out(file);
    if (!Trailer_Into(out, trailer ? *trailer : none, final != 0)) return -1;
    return out.Flush() ? 0 : -1;
}

int ZOZ_Para_Write_Continuation(FILE* file, const ZOZ_Para_Trailer* trailer,
                                const ZOZ_Para_Attributes* attributes) {
    if (ZOZ_Para_Write_Trailer(file, trailer, 0) != 0) return -1;
    return ZOZ_Para_Write_Attributes(file, attributes, 0);
}

int ZOZ_Para_Write_End(FILE* file, const ZOZ_Para_Trailer* trailer) {
    return ZOZ_Para_Write_Trailer(file, trailer, 1);
}

int ZOZ_Write_Record_End(FILE* file) {
    if (!file) return -1;
    return Put(file, "-1\n") ? 0 : -1;
}

int ZOZ_Write_End_Of_Text(FILE* file) {
    if (!file) return -1;
    return Put(file, "#END_OF_TEXT\n") ? 0 : -1;
}

int ZOZ_Para_Write_Tab_List(FILE* file, int default_kind, const int* kinds, const double* positions,
                            int count) {
    if (!file) return 0;
    Slot_Text out(file);
    return Tab_List_Into(out, default_kind, kinds, positions, count) && out.Flush() ? 1 : 0;
}

int ZOZ_Para_Tab_Writer(FILE* file, int32_t /*user_value*/) {
    Ensure_Initialised();
    if (!file) return 0;
    Slot_Text out(file);
    return Current_Tabs_Into(out) && out.Flush() ? 1 : 0;
}

int ZOZ_Para_Write_Single_Tab(FILE* file, int kind, double position) {
    if (!file) return 0;
    Slot_Text out(file);
    return Single_Tab_Into(out, kind, position) && out.Flush() ? 1 : 0;
}

void ZOZ_Para_State_Reset() {
    g_para = {};
}
