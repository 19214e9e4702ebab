#include "base/tools.h"

#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/alloc.h"
#include "base/editions.h"
#include "base/safe_file.h"

namespace {

constexpr int kTimeSlots = 100;

struct Tools_State {
    int       debug_output = 1;
    int       measuring = 0;
    bool      slots_cleared = false;
    long long slot_start_ms[kTimeSlots] = {};
    int       cross_section_present = -1; // -1 not yet tested

    KWS_CallSometimes_Fn* callbacks = nullptr;
    int                   callback_depth = 0;
    int                   callback_capacity = 0;

    char* list_text = nullptr; // Number_List_Text's buffer, grown on demand
    int   list_capacity = 0;

    int last_version = 0;
};
Tools_State g_tools;

// Milliseconds on a monotonic clock since the first time the program asked.
long long Elapsed_Ms() {
    using clock = std::chrono::steady_clock;
    static const clock::time_point origin = clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - origin).count();
}

// ---- number words ----

// A text of bounded length built by appending; number words stay far below its size.
struct Word_Builder {
    char   text[256] = {};
    size_t length = 0;
    void   Add(const char* s) {
          const size_t n = strlen(s);
          if (length + n >= sizeof text) return;
        memcpy(text + length, s, n + 1);
          length += n;
    }
};

const char* const kUnits[20] = {"",         "ein",       "zwei",     "drei",     "vier",
                                "fünf",     "sechs",     "sieben",   "acht",     "neun",
                                "zehn",     "elf",       "zwölf",    "dreizehn", "vierzehn",
                                "fünfzehn", "sechszehn", "siebzehn", "achtzehn", "neunzehn"};
const char* const kTens[10] = {"",        "",        "zwanzig", "dreissig", "vierzig",
                               "fünfzig", "sechzig", "siebzig", "achtzig",  "neunzig"};

void Words_Below_20(Word_Builder& b, int n, bool ending) {
    b.Add(n == 1 && ending ? "eins" : kUnits[n]);
}

void Words_Below_100(Word_Builder& b, int n, bool ending) {
    if (n < 20) {
        Words_Below_20(b, n, ending);
        return;
    }
    if (n % 10 != 0) {
        b.Add(kUnits[n % 10]);
        b.Add("und");
    }
    b.Add(kTens[n / 10]);
}

void Words_Below_1000(Word_Builder& b, int n, bool ending) {
    if (n >= 100) {
        b.Add(kUnits[n / 100]);
        b.Add("hundert");
        n %= 100;
    }
    if (n > 0) Words_Below_100(b, n, ending);
}

void Words_Below_Million(Word_Builder& b, int n) {
    if (n >= 1000) {
        Words_Below_1000(b, n / 1000, false);
        b.Add("tausend");
        n %= 1000;
    }
    if (n > 0) Words_Below_1000(b, n, true);
}

void Words_Below_Milliard(Word_Builder& b, int n) {
    const int millions = n / 1000000;
    if (millions == 1) {
        b.Add("einemillion");
    } else if (millions > 1) {
        Words_Below_1000(b, millions, false);
        b.Add("millionen");
    }
    n %= 1000000;
    if (n > 0) Words_Below_Million(b, n);
}

void Words_Long(Word_Builder& b, unsigned n) {
    const unsigned milliards = n / 1000000000u;
    if (milliards == 1) {
        b.Add("einemilliarde");
    } else if (milliards > 1) {
        Words_Below_100(b, static_cast<int>(milliards), false);
        b.Add("milliarden");
    }
    n %= 1000000000u;
    if (n > 0) Words_Below_Milliard(b, static_cast<int>(n));
}

// Copies the built word into the operation's own buffer.
const char* Keep(char (&buffer)[256], const Word_Builder& b) {
    memcpy(buffer, b.text, b.length + 1);
    return buffer;
}

const char kWordError[] = "-Fehler-";

// ---- number list ----

// Makes room for `more` further characters and the terminator in the list buffer.
void List_Reserve(int length, int more) {
    const int needed = length + more + 1;
    if (needed <= g_tools.list_capacity) return;
    const int capacity = needed > 2 * g_tools.list_capacity ? needed : 2 * g_tools.list_capacity;
    g_tools.list_text = static_cast<char*>(Counted_Realloc(g_tools.list_text, capacity, 0));
    g_tools.list_capacity = capacity;
}

void List_Append(int& length, const char* s) {
    const int n = static_cast<int>(strlen(s));
    List_Reserve(length, n);
    memcpy(g_tools.list_text + length, s, static_cast<size_t>(n) + 1);
    length += n;
}

void List_Append_Number(int& length, int v) {
    char digits[16];
    snprintf(digits, sizeof digits, "%d", v);
    List_Append(length, digits);
}

// ---- version texts ----

void Parse_Version(const char* text, int& first, int& second, char (&tag)[4]) {
    first = 0;
    second = 0;
    memcpy(tag, "???", 4);
    if (!text) return;
    const long length = static_cast<long>(strlen(text));
    long       blank = -1;
    for (long i = length - 2; i >= 1; --i) {
        if (text[i] == ' ') {
            blank = i;
            break;
        }
    }
    if (blank < 0) return;
    char word[5] = "???";
    char sep1 = 0, sep2 = 0;
    sscanf(text + blank + 1, "%d%c%d%c%4s", &first, &sep1, &second, &sep2, word);
    memset(tag, 0, sizeof tag);
    memcpy(tag, word, strnlen(word, 3));
}

void Hand_Top_To_Host() {
    Set_CallSometimesFunc_to_PS(
        g_tools.callback_depth > 0 ? g_tools.callbacks[g_tools.callback_depth - 1] : nullptr);
}

} // namespace

int Fprintf_If_File(FILE* file, const char* format, ...) {
    if (!file || !format) return 0;
    va_list ap;
    va_start(ap, format);
    const int n = vfprintf(file, format, ap);
    va_end(ap);
    return n;
}

void Set_Debug_Output(int on) {
    g_tools.debug_output = on;
}

int Debug_Printf(const char* format, ...) {
    if (!g_tools.debug_output || !format) return 0;
    va_list ap;
    va_start(ap, format);
    const int n = vprintf(format, ap);
    va_end(ap);
    fflush(stdout);
    return n;
}

void Set_Compute_Time_Measurement(int on) {
    if (on) {
        Debug_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else if (g_tools.measuring) {
        Debug_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    }
    g_tools.measuring = on;
}

void Compute_Time_Start(int slot) {
    if (!g_tools.measuring || slot < 0 || slot >= kTimeSlots) return;
    if (!g_tools.slots_cleared) {
        const long long now = Elapsed_Ms();
        for (long long& s : g_tools.slot_start_ms) s = now;
        g_tools.slots_cleared = true;
    }
    g_tools.slot_start_ms[slot] = Elapsed_Ms();
}

void Compute_Time_Report(int slot, const char* label) {
    if (!g_tools.measuring || slot < 0 || slot >= kTimeSlots) return;
    const double seconds = static_cast<double>(Elapsed_Ms() - g_tools.slot_start_ms[slot]) * 0.001;
    if (label) {
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
    } else {
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
    }
}

void Trim_Trailing_Blanks(char* text) {
    if (!text) return;
    for (long i = static_cast<long>(strlen(text)) - 1; i >= 0; --i) {
        if (text[i] == '\n' || text[i] == '\0') continue;
        if (text[i] != ' ') break;
        text[i] = '\0';
    }
}

char* Bounded_Copy(char* target, const char* source, int size) {
    if (!target || !source || size < 1) return target;
    const size_t n = strnlen(source, static_cast<size_t>(size) - 1);
    memmove(target, source, n);
    memset(target + n, 0, static_cast<size_t>(size) - n);
    return target;
}

char* Copy_Pad_Blanks(char* target, const char* source, int width) {
    if (!target || width < 1) return target;
    const size_t n = source ? strnlen(source, static_cast<size_t>(width)) : 0;
    if (n) memmove(target, source, n);
    memset(target + n, ' ', static_cast<size_t>(width) - n);
    target[width] = '\0';
    return target;
}

const char* Number_List_Text(int n, const int* numbers) {
    int length = 0;
    List_Reserve(0, 0);
    g_tools.list_text[0] = '\0';
    if (n <= 0 || !numbers) return g_tools.list_text;
    auto follows = [&](int i) {
        return static_cast<long long>(numbers[i]) == numbers[i - 1] + 1LL;
    };
    for (int i = 0; i < n; ++i) {
        List_Append_Number(length, numbers[i]);
        // A run rising by 1 becomes "a bis b"; the last number never joins a run.
        if (i + 1 < n - 1 && follows(i + 1)) {
            List_Append(length, " bis ");
            int j = i + 1;
            while (j + 1 < n - 1 && follows(j + 1)) ++j;
            List_Append_Number(length, numbers[j]);
            i = j;
        }
        List_Append(length, ", ");
    }
    length -= 2;
    g_tools.list_text[length] = '\0';
    char* comma = strrchr(g_tools.list_text, ',');
    if (comma) {
        // ", 10" becomes " und 10".
        const int at = static_cast<int>(comma - g_tools.list_text);
        List_Reserve(length, 3);
        char* text = g_tools.list_text;
        memmove(text + at + 4, text + at + 1, static_cast<size_t>(length - at));
        memcpy(text + at, " und", 4);
    }
    return g_tools.list_text;
}

const char* Number_Word(int n) {
    static const char* const kWords[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                           "fünf",   "sechs", "sieben", "acht", "neun"};
    static char              buffer[16];
    if (n >= 0 && n <= 9) {
        snprintf(buffer, sizeof buffer, "%s", kWords[n]);
    } else {
        snprintf(buffer, sizeof buffer, "%d", n);
    }
    return buffer;
}

const char* Number_In_Words(unsigned n) {
    static char buffer[256];
    if (n == 0) return strcpy(buffer, "Null");
    if (n >= 4294967286u) return strcpy(buffer, "Zahl zu gross");
    Word_Builder b;
    Words_Long(b, n);
    b.text[0] = static_cast<char>(toupper(static_cast<unsigned char>(b.text[0])));
    return Keep(buffer, b);
}

const char* Number_Word_Below_20(int n, int ending) {
    static char buffer[256];
    if (n < 1 || n > 19) return kWordError;
    Word_Builder b;
    Words_Below_20(b, n, ending != 0);
    return Keep(buffer, b);
}

const char* Tens_Word(int n) {
    if (n < 20 || n > 99) return kWordError;
    return kTens[n / 10];
}

const char* Number_Word_Below_100(int n, int ending) {
    static char buffer[256];
    if (n < 1 || n > 99) return kWordError;
    Word_Builder b;
    Words_Below_100(b, n, ending != 0);
    return Keep(buffer, b);
}

const char* Number_Word_Below_1000(int n, int ending) {
    static char buffer[256];
    if (n < 1 || n > 999) return kWordError;
    Word_Builder b;
    Words_Below_1000(b, n, ending != 0);
    return Keep(buffer, b);
}

const char* Number_Word_Below_Million(int n) {
    static char buffer[256];
    if (n < 1 || n > 999999) return kWordError;
    Word_Builder b;
    Words_Below_Million(b, n);
    return Keep(buffer, b);
}

const char* Number_Word_Below_Milliard(int n) {
    static char buffer[256];
    if (n < 1 || n > 999999999) return kWordError;
    Word_Builder b;
    Words_Below_Milliard(b, n);
    return Keep(buffer, b);
}

const char* Number_Word_Long(unsigned n) {
    static char buffer[256];
    if (n < 1) return kWordError;
    Word_Builder b;
    Words_Long(b, n);
    return Keep(buffer, b);
}

void Parse_Version_Token(const char* text, int* first, int* second, char* tag) {
    int  f = 0, s = 0;
    char t[4];
    Parse_Version(text, f, s, t);
    if (first) *first = f;
    if (second) *second = s;
    if (tag) memcpy(tag, t, 4);
}

int Compare_Version_Texts(const char* a, const char* b) {
    int  fa = 0, sa = 0, fb = 0, sb = 0;
    char ta[4], tb[4];
    Parse_Version(a, fa, sa, ta);
    Parse_Version(b, fb, sb, tb);
    if (sa != sb) return sa > sb ? 1 : -1;
    if (fa != fb) return fa > fb ? 1 : -1;
    const int c = strcmp(ta, tb);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

int Program_Version_Number(const char* folder) {
    if (!folder) return g_tools.last_version;
    char*       name = Counted_Strdup(folder);
    const char* text = Read_Program_Version(name);
    if (text) {
        int second = 0;
        Parse_Version_Token(text, nullptr, &second, nullptr);
        g_tools.last_version = second;
    }
    Counted_Free_And_Null(&name);
    return g_tools.last_version;
}

int Replace_In_File(const char* path, const char* pattern, const char* replacement) {
    if (!path || !pattern || !replacement || !*pattern) return -1;
    FILE* in = Open_Regular_For_Reading(path);
    if (!in) return -1;
    struct stat st;
    if (fstat(fileno(in), &st) != 0) {
        fclose(in);
        return -1;
    }
    // The work file is created exclusively beside the file, so the rename
    // below stays on one file system and replaces the file in one step.
    const int path_length = static_cast<int>(strlen(path));
    char*     work = static_cast<char*>(Counted_Realloc(nullptr, path_length + 11, 0));
    memcpy(work, path, static_cast<size_t>(path_length));
    memcpy(work + path_length, ".tmpXXXXXX", 11);
    const int fd = mkstemp(work);
    FILE*     out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        if (fd >= 0) {
            close(fd);
            unlink(work);
        }
        fclose(in);
        Counted_Free_And_Null(&work);
        return -1;
    }
    fchmod(fd, st.st_mode & 07777);

    const size_t pattern_length = strlen(pattern);
    const size_t replacement_length = strlen(replacement);
    int          count = 0;
    char*        line = nullptr;
    size_t       line_capacity = 0;
    ssize_t      got;
    // Whole lines, however long; bytes are copied unchanged.
    while ((got = getline(&line, &line_capacity, in)) > 0) {
        const char* p = line;
        const char* end = line + got;
        while (const char* hit = static_cast<const char*>(
                   memmem(p, static_cast<size_t>(end - p), pattern, pattern_length))) {
            fwrite(p, 1, static_cast<size_t>(hit - p), out);
            fwrite(replacement, 1, replacement_length, out);
            ++count;
            p = hit + pattern_length;
        }
        fwrite(p, 1, static_cast<size_t>(end - p), out);
    }
    free(line);
    bool ok = !ferror(in);
    fclose(in);
    ok = fflush(out) == 0 && !ferror(out) && ok;
    ok = fsync(fd) == 0 && ok;
    ok = fclose(out) == 0 && ok;
    // The original stays in place until the complete work file replaces it.
    if (!ok || rename(work, path) != 0) {
        unlink(work);
        Counted_Free_And_Null(&work);
        return -1;
    }
    Counted_Free_And_Null(&work);
    return count;
}

void Push_CallSometimes_Func(KWS_CallSometimes_Fn fn) {
    if (g_tools.callback_depth == g_tools.callback_capacity) {
        const int capacity = g_tools.callback_capacity + 10;
        g_tools.callbacks = static_cast<KWS_CallSometimes_Fn*>(Counted_Realloc(
            g_tools.callbacks, capacity * static_cast<int>(sizeof(KWS_CallSometimes_Fn)), 0));
        g_tools.callback_capacity = capacity;
    }
    g_tools.callbacks[g_tools.callback_depth++] = fn;
    Set_CallSometimesFunc_to_PS(fn);
}

void Pop_CallSometimes_Func() {
    if (g_tools.callback_depth > 0) --g_tools.callback_depth;
    Hand_Top_To_Host();
}

void Suspend_CallSometimes_Func() {
    Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_CallSometimes_Func() {
    Hand_Top_To_Host();
}

void Clear_CallSometimes_Funcs() {
    g_tools.callback_depth = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

int CallSometimes_Depth() {
    return g_tools.callback_depth;
}

long long File_Modification_Time(const char* path) {
    struct stat st;
    if (!path || stat(path, &st) != 0) return -1;
    return static_cast<long long>(st.st_mtime);
}

int Check_File_Status(const char* path) {
    struct stat st;
    if (path) stat(path, &st);
    return 1;
}

int Cross_Section_Program_Present() {
    if (g_tools.cross_section_present < 0) {
        g_tools.cross_section_present = 0;
        const char* exec = getenv("EXEC");
        if (exec && *exec) {
            size_t length = strlen(exec);
            while (length > 1 && (exec[length - 1] == '/' || exec[length - 1] == '\\')) --length;
            char      path[4096];
            const int n =
                snprintf(path, sizeof path, "%.*s/ZT-SECT/S.EXE", static_cast<int>(length), exec);
            if (n > 0 && static_cast<size_t>(n) < sizeof path && access(path, F_OK) == 0) {
                g_tools.cross_section_present = 1;
            }
        }
    }
    return g_tools.cross_section_present;
}

void Reset_Tools_State() {
    Clear_CallSometimes_Funcs();
    Counted_Free_And_Null(&g_tools.callbacks);
    Counted_Free_And_Null(&g_tools.list_text);
    g_tools = Tools_State{};
}
