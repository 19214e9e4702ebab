// Free texts and their TXB blocks in the text files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/free_text.h"
#include "support/scratch.h"

namespace {

const std::string kOpen = "\xAE";
const std::string kClose = "\xAF";

std::string Block_Of(const char* text) {
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Text_Block(f, text), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
}

// Reads one block from bytes; the empty optional text for null.
std::string Read_Back(const std::string& bytes, bool* was_null = nullptr) {
    FILE* f = Stream_Of(bytes);
    char* text = Read_Text_Block(f);
    fclose(f);
    if (was_null) *was_null = text == nullptr;
    std::string s = text ? text : "";
    Text_Free(text);
    return s;
}

} // namespace

TEST(FreeText, ShortTextsAndLineFeeds) {
    EXPECT_EQ(Block_Of("abc"), "TXB3\n" + kOpen + "abc" + kClose + "\n");
    EXPECT_EQ(Block_Of("a\nb"), "TXB3\n" + kOpen +
                                    "a\x01"
                                    "b" +
                                    kClose + "\n");
    EXPECT_EQ(Read_Back(Block_Of("a\nb")), "a\nb");
}

TEST(FreeText, LongTextInChunksOfAHundred) {
    std::string text;
    for (int i = 0; i < 250; ++i)
        text.push_back(i % 37 == 36 ? '\n' : static_cast<char>('a' + i % 26));
    const std::string block = Block_Of(text.c_str());
    // Header, then chunks of 100, 100 and 50 bytes, one per line.
    const size_t c1 = block.find(kOpen), c2 = block.find(kOpen, c1 + 1),
                 c3 = block.find(kOpen, c2 + 1);
    EXPECT_EQ(block.substr(0, c1), "TXB250\n");
    EXPECT_EQ(block.find(kClose, c1) - c1 - 1, 100u);
    EXPECT_EQ(block.find(kClose, c2) - c2 - 1, 100u);
    EXPECT_EQ(block.find(kClose, c3) - c3 - 1, 50u);
    EXPECT_EQ(block.find(kOpen, c3 + 1), std::string::npos);
    EXPECT_EQ(block.find('\n', c1), c2 - 1); // no line break inside a chunk
    EXPECT_EQ(Read_Back(block), text);
}

TEST(FreeText, NoTextIsAnEmptyBlockAndReadsAsNull) {
    EXPECT_EQ(Block_Of(nullptr), "TXB0\n");
    EXPECT_EQ(Block_Of(""), "TXB0\n");
    bool is_null = false;
    Read_Back("TXB0\n", &is_null);
    EXPECT_TRUE(is_null);
    EXPECT_EQ(Write_Text_Block(nullptr, "abc"), 1);
}

TEST(FreeText, ReaderForms) {
    struct Case {
        std::string bytes;
        const char* text; // null: no text
    };
    const Case kCases[] = {
        {"\n\n  TXB3\n" + kOpen + "abc" + kClose + "\n", "abc"},
        // CR LF lines read as LF lines.
        {"TXB3\r\n" + kOpen +
             "a\x01"
             "b" +
             kClose + "\r\n",
         "a\nb"},
        {"TXB5\r\n" + kOpen + "ab" + kClose + "\r\n" + kOpen + "cde" + kClose + "\r\n", "abcde"},
        // A chunk beyond the announced length fills only the block.
        {"TXB3\n" + kOpen + "abcdef" + kClose + "\n", "abc"},
        {"TXB4\n" + kOpen + "ab" + kClose + "\n" + kOpen + "cdef" + kClose + "\n", "abcd"},
        // Fewer bytes than announced give the shorter text.
        {"TXB10\n" + kOpen + "abc" + kClose + "\nXYZ", "abc"},
        {"TXB10\n" + kOpen + "abc", "abc"},
        // A broken header claims no heap beyond what the chunks hold.
        {"TXB2000000000\n" + kOpen + "ab" + kClose + "\n", "ab"},
        {"XYZ", nullptr},
        {"\tTXB3\n" + kOpen + "abc" + kClose, nullptr},
        {"TXA3\n" + kOpen + "abc" + kClose, nullptr},
        {"TXB-5\n", nullptr},
        {"TXB\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bytes);
        bool              is_null = false;
        const std::string text = Read_Back(c.bytes, &is_null);
        EXPECT_EQ(is_null, c.text == nullptr);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
    }
    EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

TEST(FreeText, BlocksFollowEachOther) {
    FILE* f = tmpfile();
    Write_Text_Block(f, "erste\nZeile");
    Write_Text_Block(f, nullptr);
    Write_Text_Block(f, "zweite");
    rewind(f);
    char* a = Read_Text_Block(f);
    char* b = Read_Text_Block(f);
    char* c = Read_Text_Block(f);
    fclose(f);
    EXPECT_STREQ(a, "erste\nZeile");
    EXPECT_EQ(b, nullptr);
    EXPECT_STREQ(c, "zweite");
    Text_Free(a);
    Text_Free(c);
}

TEST(FreeText, AllocCopySizeAndFree) {
    char* a = Text_Alloc_Copy(nullptr, 10);
    EXPECT_STREQ(a, "\n");
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(a[i], '\0'); // the whole block is zeroed
    Text_Free(a);
    char* b = Text_Alloc_Copy("abcdef", 3);
    EXPECT_STREQ(b, "abc");
    EXPECT_EQ(Text_Storage_Size(b), 4);
    Text_Free(b);
    char* c = Text_Alloc_Copy("ab", 10);
    EXPECT_STREQ(c, "ab");
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(c[i], '\0');
    Text_Free(c);
    // A null source with no room still holds its line feed and terminator.
    char* d = Text_Alloc_Copy(nullptr, 0);
    EXPECT_STREQ(d, "\n");
    Text_Free(d);
    char* e = Text_Alloc_Copy("abc", -4);
    EXPECT_STREQ(e, "");
    Text_Free(e);
    EXPECT_EQ(Text_Storage_Size(nullptr), 0);
    EXPECT_EQ(Text_Storage_Size(""), 1);
    Text_Free(nullptr);
}
