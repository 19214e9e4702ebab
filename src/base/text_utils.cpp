#include "base/text_utils.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/run_mode.h"
#include "host/ui/message_box.h"

namespace {

constexpr int kTextMax = 511;
char          g_text[kTextMax + 1];
// Html_Umlauts may write one entity of 7 characters past its limit of 503.
char g_html[520];

// The next character with CR LF read as LF.
int Getc_Lf(FILE* file) {
    int c = fgetc(file);
    if (c == '\r') {
        int n = fgetc(file);
        if (n == '\n') return '\n';
        if (n != EOF) ungetc(n, file);
    }
    return c;
}

// Reads one line of at most max characters into buffer (max + 1 bytes)
// without its line end; the rest of a longer line is skipped. false at the
// end of the file.
bool Read_Bounded_Line(FILE* file, char* buffer, int max) {
    int c = Getc_Lf(file);
    if (c == EOF) return false;
    int n = 0;
    while (c != EOF && c != '\n') {
        if (n < max) buffer[n++] = static_cast<char>(c);
        c = Getc_Lf(file);
    }
    buffer[n] = '\0';
    return true;
}

const char* Copy_Mapped(const char* text, const unsigned char* from, const unsigned char* to,
                        int n) {
    int len = 0;
    if (text != nullptr) {
        for (; text[len] != '\0' && len < kTextMax; ++len) {
            unsigned char c = static_cast<unsigned char>(text[len]);
            for (int i = 0; i < n; ++i) {
                if (c == from[i]) {
                    c = to[i];
                    break;
                }
            }
            g_text[len] = static_cast<char>(c);
        }
    }
    g_text[len] = '\0';
    return g_text;
}

const unsigned char kLatin1[7] = {196, 214, 220, 223, 228, 246, 252};
const unsigned char kCp850[7] = {142, 153, 154, 225, 132, 148, 129};

bool Blank(char c) {
    return c == ' ';
}

// Replaces every from in the text by to; the text's length, 0 for null.
int Replace_Char(char* text, char from, char to) {
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == from) text[n] = to;
    return n;
}

} // namespace

int Find_Keyword_Line(const char* keyword, FILE* file, int* result) {
    if (keyword == nullptr || file == nullptr) return 0;
    rewind(file);
    size_t len = strlen(keyword);
    char   line[511];
    while (Read_Bounded_Line(file, line, 510)) {
        if (strncmp(line, keyword, len) != 0) continue;
        int value = 0;
        if (result != nullptr && sscanf(line + len, "%d", &value) == 1) *result = value;
        return 1;
    }
    return 0;
}

int Skip_White_Space(FILE* file) {
    if (file == nullptr) return EOF;
    int c = fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = fgetc(file);
    return c;
}

int Read_Quoted_String(FILE* file, char* buffer) {
    if (file == nullptr || buffer == nullptr) return -1;
    int c = Skip_White_Space(file);
    if (c != 0xAE) return -1;
    int n = 0;
    while (n < 255) {
        c = fgetc(file);
        if (c == EOF || c == 0xAF) break;
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n;
}

char* Read_Text_Line(char* buffer, int size, FILE* file) {
    if (buffer == nullptr || file == nullptr || size <= 0) return nullptr;
    if (fgets(buffer, size, file) == nullptr) return nullptr;
    size_t n = strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') buffer[--n] = '\0';
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
    return buffer;
}

const char* Trim_Blanks(const char* text) {
    g_text[0] = '\0';
    if (text == nullptr) return g_text;
    while (*text == ' ') ++text;
    int n = 0;
    while (text[n] != '\0' && n < kTextMax) {
        g_text[n] = text[n];
        ++n;
    }
    while (n > 0 && g_text[n - 1] == ' ') --n;
    g_text[n] = '\0';
    return g_text;
}

int Trimmed_Length(const char* text) {
    if (text == nullptr) return 0;
    int n = static_cast<int>(strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

const char* Padded_Copy(const char* text, int width) {
    if (width < 0) width = 0;
    if (width > kTextMax) width = kTextMax;
    int n = 0;
    if (text != nullptr)
        for (; n < width && text[n] != '\0'; ++n) g_text[n] = text[n];
    for (; n < width; ++n) g_text[n] = ' ';
    g_text[width] = '\0';
    return g_text;
}

int Blanks_To_Question_Marks(char* text) {
    return Replace_Char(text, ' ', '?');
}

int Question_Marks_To_Blanks(char* text) {
    return Replace_Char(text, '?', ' ');
}

const char* Latin1_To_Cp850(const char* text) {
    return Copy_Mapped(text, kLatin1, kCp850, 7);
}

const char* Cp850_To_Latin1(const char* text) {
    return Copy_Mapped(text, kCp850, kLatin1, 7);
}

const char* Html_Umlauts(const char* text) {
    struct Entity {
        unsigned char c;
        const char*   html;
    };
    static const Entity kEntities[] = {{129, "&uuml;"}, {132, "&auml;"}, {142, "&Auml;"},
                                       {148, "&ouml;"}, {153, "&Ouml;"}, {154, "&Uuml;"},
                                       {225, "&szlig;"}};
    size_t              n = 0;
    if (text != nullptr) {
        for (; *text != '\0' && n <= 503; ++text) {
            unsigned char c = static_cast<unsigned char>(*text);
            const char*   entity = nullptr;
            for (const Entity& e : kEntities)
                if (e.c == c) entity = e.html;
            if (entity != nullptr) {
                size_t len = strlen(entity);
                memcpy(g_html + n, entity, len);
                n += len;
            } else {
                g_html[n++] = static_cast<char>(c);
            }
        }
    }
    g_html[n] = '\0';
    return g_html;
}

const char* Replace_Apostrophes(const char* text) {
    static const unsigned char from[1] = {'\''};
    static const unsigned char to[1] = {0xB4};
    return Copy_Mapped(text, from, to, 1);
}

int Check_File_Name(const char* name, int show) {
    if (name == nullptr) return 0;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        if (show) Frame_Print_Message("Eine Datei darf weder '.' noch '..' heißen!");
        return 0;
    }
    if (strpbrk(name, "\\/:*?\"<>|") != nullptr) {
        if (show) Frame_Print_Message("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        return 0;
    }
    return 1;
}

int Sign_Of(double x) {
    return x >= 0.0 ? 1 : -1;
}

void Fatal_Out_Of_Memory() {
    static const char* const kLines[3] = {"Die Aktion erfordert eine Speicherkapazität, die",
                                          "vom Rechner zur Zeit nicht zur Verfügung gestellt",
                                          "wird. Die Sitzung muß leider abgebrochen werden."};
    if (Frame_Refresh_Mode()) {
        for (const char* line : kLines) Frame_Error_Line(line);
    } else {
        Init_Message();
        for (const char* line : kLines) Fill_Message(line);
        Draw_Message();
    }
    fflush(nullptr);
    exit(0);
}

int Tilde_To_Blank(char* text) {
    if (!text || !*text) return 0;
    bool only_tildes = true;
    for (char* p = text; *p; ++p) {
        if (*p == '~')
            *p = ' ';
        else
            only_tildes = false;
    }
    return only_tildes ? 0 : 1;
}

int Blank_To_Tilde(char* text) {
    if (text)
        for (char* p = text; *p; ++p)
            if (*p == ' ') *p = '~';
    return 1;
}

int Trim_Text(char* text) {
    if (!text || !*text) return 0;
    size_t n = strlen(text);
    while (n > 0 && Blank(text[n - 1])) text[--n] = '\0';
    size_t first = 0;
    while (first < n && Blank(text[first])) ++first;
    memmove(text, text + first, n - first + 1);
    return 1;
}

int Remove_Blanks(char* text) {
    Trim_Text(text);
    if (!text || !*text) return 0;
    char* out = text;
    for (const char* p = text; *p; ++p)
        if (!Blank(*p)) *out++ = *p;
    *out = '\0';
    return 1;
}

void Pad_To_Width(char* text, int size) {
    if (!text || size < 1) return;
    const size_t n = strnlen(text, static_cast<size_t>(size));
    const size_t want = static_cast<size_t>(size - 1);
    for (size_t i = n; i < want; ++i) text[i] = ' ';
    text[want] = '\0';
}

void To_Upper(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
}

void Copy_Bounded(char* destination, const char* source, int size) {
    if (!destination || !source || !*destination || !*source || size < 1) return;
    const size_t n = strnlen(source, static_cast<size_t>(size - 1));
    memcpy(destination, source, n);
    destination[n] = '\0';
}

void Get_Default_Pair(int /*ignored*/, double* first, double* second) {
    if (first) *first = 18.0;
    if (second) *second = 24.0;
}

std::string Trimmed_Copy(const char* text) {
    std::string s = text ? text : "";
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t start = 0;
    while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
    return s.substr(start);
}
