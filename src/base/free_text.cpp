#include "base/free_text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/alloc.h"

namespace {

constexpr int kOpenQuote = 0xAE;  // «
constexpr int kCloseQuote = 0xAF; // »
constexpr int kLineFeedByte = 0x01;
// Longest chunk a reader takes; the rest of a longer one stays unread.
constexpr int kMaxChunk = 255;
// A block holds at most this many chunks.
constexpr int kMaxChunks = 100000;
// Room reserved ahead for a block's text; a larger announced length grows the
// text only as its chunks arrive, so a broken header cannot claim the heap.
constexpr size_t kReserveLimit = 65536;

// One «» chunk after blanks, tabs and line ends (CR LF counts as LF): its bytes
// up to », the end of the file or 255 bytes; -1 when another byte comes first
// (that byte is consumed).
int Read_Chunk(FILE* file, char (&buffer)[kMaxChunk + 1]) {
    int c;
    do c = fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != kOpenQuote) return -1;
    int n = 0;
    while (n < kMaxChunk && (c = fgetc(file)) != EOF && c != kCloseQuote)
        buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return n;
}

} // namespace

char* Text_Alloc_Copy(const char* source, int n) {
    if (n < 0) n = 0;
    // A null source stands for an empty line: a line feed and its terminator.
    const size_t size = static_cast<size_t>(source ? n : std::max(n, 1)) + 1;
    char*        text = static_cast<char*>(MEM_CALLOC(1, size));
    if (!text) return nullptr;
    if (source)
        strncpy(text, source, static_cast<size_t>(n));
    else
        text[0] = '\n';
    return text;
}

int Text_Storage_Size(const char* text) {
    return text ? static_cast<int>(strlen(text)) + 1 : 0;
}

void Text_Free(char* text) {
    if (text) MEM_FREE(text);
}

int Write_Text_Block(FILE* file, const char* text) {
    if (!file) return 1;
    const size_t length = text ? strlen(text) : 0;
    bool         ok = fprintf(file, "TXB%d\n", static_cast<int>(length)) >= 0;
    for (size_t start = 0; ok && start < length; start += kTextBlockChunk) {
        const size_t end = std::min(length, start + kTextBlockChunk);
        ok = fputc(kOpenQuote, file) != EOF;
        for (size_t i = start; ok && i < end; ++i)
            ok = fputc(text[i] == '\n' ? kLineFeedByte : static_cast<unsigned char>(text[i]),
                       file) != EOF;
        ok = ok && fputc(kCloseQuote, file) != EOF && fputc('\n', file) != EOF;
    }
    return ok && !ferror(file) ? 0 : 1;
}

char* Read_Text_Block(FILE* file) {
    if (!file) return nullptr;
    int c;
    do c = fgetc(file);
    while (c == ' ' || c == '\n' || c == '\r');
    if (c != 'T') return nullptr;
    int length = 0;
    if (fscanf(file, "XB%d", &length) != 1 || length <= 0) return nullptr;

    std::string text;
    text.reserve(std::min(static_cast<size_t>(length), kReserveLimit));
    size_t remaining = static_cast<size_t>(length);
    char   chunk[kMaxChunk + 1];
    for (int i = 0; i < kMaxChunks && remaining > 0; ++i) {
        const int n = Read_Chunk(file, chunk);
        if (n < 0) break;
        // A chunk beyond the announced length gives only what the block still holds.
        const size_t take = std::min(static_cast<size_t>(n), remaining);
        for (size_t k = 0; k < take; ++k)
            text.push_back(chunk[k] == kLineFeedByte ? '\n' : chunk[k]);
        remaining -= take;
    }
    char* result = static_cast<char*>(MEM_CALLOC(1, text.size() + 1));
    if (!result) return nullptr;
    memcpy(result, text.data(), text.size());
    return result;
}
