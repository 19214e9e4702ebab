#include "host/viewer/pdf_join.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// How much of an object is read to find the end of its dictionary (the
// keyword "stream"), first and at most: a page tree of 100,000 pages fits.
constexpr size_t kFirst_Head = 1u << 16;
constexpr size_t kMax_Head = 4u << 20;

bool Read_At(FILE* f, long long at, size_t n, std::string& out) {
    out.assign(n, '\0');
    if (fseeko(f, static_cast<off_t>(at), SEEK_SET) != 0) return false;
    return fread(out.data(), 1, n, f) == n;
}

bool Space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}
bool Delimiter(char c) {
    return strchr("()<>[]{}/%", c) != nullptr;
}

// Where the regular characters from i on end (a name's after its slash).
size_t Word_End(const std::string& s, size_t i) {
    while (i < s.size() && !Space(s[i]) && !Delimiter(s[i])) ++i;
    return i;
}

bool Unsigned(const std::string& s, long long& v) {
    if (s.empty() || s.size() > 12) return false;
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    return true;
}

// The bytes of an object's dictionary part, scanned a token at a time: each
// reference "n 0 R" and the "n 0 obj" at its start renumbered by map_ref,
// comments, strings and names copied as they are; scanning ends after the
// keyword "stream" and its end of line, or at the end of the bytes;
// map_ref(n) is the new number, or -1 when n must not be referred to; used
// tells how many bytes of in were scanned.
template <class Map>
bool Renumber(const std::string& in, Map map_ref, std::string& out, size_t& used, bool& stream) {
    out.clear();
    stream = false;
    struct Token {
        size_t    at, length;
        long long value;
        bool      number;
    };
    Token  last[2] = {{0, 0, 0, false}, {0, 0, 0, false}};
    int    seen = 0; // regular tokens so far, up to 2 remembered
    size_t i = 0;
    while (i < in.size()) {
        const char c = in[i];
        if (Space(c)) {
            out += c;
            ++i;
            continue;
        }
        if (c == '%') { // a comment, to the end of its line
            while (i < in.size() && in[i] != '\n' && in[i] != '\r') out += in[i++];
            continue;
        }
        if (c == '(') { // a literal string: balanced brackets, backslash escapes
            int depth = 0;
            do {
                if (in[i] == '\\' && i + 1 < in.size()) {
                    out += in[i++];
                } else if (in[i] == '(') {
                    ++depth;
                } else if (in[i] == ')') {
                    --depth;
                }
                out += in[i++];
            } while (i < in.size() && depth > 0);
            if (depth > 0) return false;
            seen = 0;
            continue;
        }
        if (c == '<' && (i + 1 >= in.size() || in[i + 1] != '<')) { // a hex string
            const size_t end = in.find('>', i);
            if (end == std::string::npos) return false;
            out.append(in, i, end + 1 - i);
            i = end + 1;
            seen = 0;
            continue;
        }
        if (Delimiter(c) && c != '/') {
            const size_t n = (c == '<' || c == '>') && i + 1 < in.size() && in[i + 1] == c ? 2 : 1;
            out.append(in, i, n);
            i += n;
            seen = 0;
            continue;
        }
        // A name (after its slash) or a regular token.
        const size_t begin = i;
        i = Word_End(in, c == '/' ? i + 1 : i);
        const std::string word = in.substr(begin, i - begin);
        if (c == '/') {
            out += word;
            seen = 0;
            continue;
        }
        if ((word == "R" || word == "obj") && seen >= 2 && last[0].number && last[1].number &&
            last[1].value == 0) {
            const long long n = map_ref(last[0].value);
            if (n < 0) return false;
            const std::string number = std::to_string(n);
            out.replace(last[0].at, last[0].length, number);
            out += word;
            seen = 0;
            continue;
        }
        out += word;
        if (word == "stream") {
            if (i < in.size() && in[i] == '\r') out += in[i++];
            if (i >= in.size() || in[i] != '\n') return false;
            out += in[i++];
            stream = true;
            break;
        }
        Token t{out.size() - word.size(), word.size(), 0, false};
        t.number = Unsigned(word, t.value);
        last[0] = last[1];
        last[1] = t;
        seen = std::min(seen + 1, 2);
    }
    used = i;
    return true;
}

// The object numbers of the references in bytes, in their order.
std::vector<long long> References(const std::string& bytes) {
    std::vector<long long> refs;
    std::string            unused;
    size_t                 used = 0;
    bool                   stream = false;
    Renumber(
        bytes,
        [&refs](long long n) {
            refs.push_back(n);
            return n;
        },
        unused, used, stream);
    return refs;
}

// The bytes of the value after key in a dictionary's bytes: a name, an
// array up to its bracket, or what stands before the next key or the end of
// the dictionary; empty when the key is missing.
std::string Value_Of(const std::string& dict, const std::string& key) {
    size_t at = 0;
    while ((at = dict.find(key, at)) != std::string::npos) {
        size_t v = at + key.size();
        if (v < dict.size() && !Space(dict[v]) && !Delimiter(dict[v])) {
            at = v;
            continue;
        }
        while (v < dict.size() && Space(dict[v])) ++v;
        if (v >= dict.size()) return {};
        size_t stop = std::string::npos;
        if (dict[v] == '/') {
            stop = Word_End(dict, v + 1);
        } else if (dict[v] == '[') {
            stop = dict.find(']', v);
            if (stop != std::string::npos) ++stop;
        } else {
            stop = std::min({dict.find('/', v), dict.find(">>", v), dict.size()});
        }
        if (stop == std::string::npos) return {};
        return dict.substr(v, stop - v);
    }
    return {};
}

struct Part {
    FILE*                  file = nullptr;
    long long              size = 0, xref = 0;
    std::vector<long long> offset; // by object number; -1 for a free one
    std::vector<long long> end;    // where each object's bytes end
    std::vector<long long> order;  // object numbers in the order of the file
    long long              root = 0, info = 0, pages = 0;
    std::vector<long long> kids;
    std::vector<long long> renumbered; // new number by old, -1 for none
    std::string            header;     // the bytes before the first object
};

// The first bytes of the object, at most limit.
bool Object_Head(const Part& p, long long n, std::string& bytes, size_t limit = kFirst_Head) {
    const long long length = p.end[static_cast<size_t>(n)] - p.offset[static_cast<size_t>(n)];
    return Read_At(p.file, p.offset[static_cast<size_t>(n)],
                   static_cast<size_t>(std::min<long long>(length, static_cast<long long>(limit))),
                   bytes);
}

bool Read_Part(Part& p, std::string& error) {
    auto fail = [&error](const std::string& why) {
        error = "a part of the PDF file " + why;
        return false;
    };
    struct stat st;
    if (fstat(fileno(p.file), &st) != 0 || st.st_size < 64) return fail("is missing");
    p.size = st.st_size;
    std::string     tail;
    const long long tail_at = std::max<long long>(0, p.size - 1024);
    if (!Read_At(p.file, tail_at, static_cast<size_t>(p.size - tail_at), tail))
        return fail("cannot be read");
    const size_t sx = tail.rfind("startxref");
    if (sx == std::string::npos) return fail("has no cross-reference table");
    p.xref = std::atoll(tail.c_str() + sx + 9);
    if (p.xref <= 0 || p.xref >= p.size) return fail("has no cross-reference table");
    std::string table;
    if (!Read_At(p.file, p.xref, static_cast<size_t>(p.size - p.xref), table))
        return fail("cannot be read");
    long long first = -1, count = 0;
    size_t    at = 0;
    {
        char word[8] = {};
        int  used = 0;
        if (sscanf(table.c_str(), "%7s %lld %lld%n", word, &first, &count, &used) != 3 ||
            strcmp(word, "xref") != 0 || first != 0 || count < 2 || count > 100000000)
            return fail("has a cross-reference table of another form");
        at = static_cast<size_t>(used);
        while (at < table.size() && Space(table[at])) ++at;
    }
    if (table.size() < at + static_cast<size_t>(count) * 20)
        return fail("has a cross-reference table of another form");
    p.offset.assign(static_cast<size_t>(count), -1);
    for (long long k = 0; k < count; ++k) {
        const char* e = table.c_str() + at + static_cast<size_t>(k) * 20;
        if (e[17] == 'n') p.offset[static_cast<size_t>(k)] = std::atoll(e);
        if (e[17] == 'n' && (k == 0 || p.offset[static_cast<size_t>(k)] <= 0 ||
                             p.offset[static_cast<size_t>(k)] >= p.xref))
            return fail("has a cross-reference table of another form");
    }
    const std::string            trailer = table.substr(at + static_cast<size_t>(count) * 20);
    const std::vector<long long> root = References(Value_Of(trailer, "/Root"));
    const std::vector<long long> info = References(Value_Of(trailer, "/Info"));
    if (root.size() != 1 || info.size() != 1) return fail("has no catalog");
    p.root = root[0];
    p.info = info[0];
    for (long long k = 1; k < count; ++k)
        if (p.offset[static_cast<size_t>(k)] > 0) p.order.push_back(k);
    std::sort(p.order.begin(), p.order.end(), [&p](long long a, long long b) {
        return p.offset[static_cast<size_t>(a)] < p.offset[static_cast<size_t>(b)];
    });
    if (p.order.empty()) return fail("holds no objects");
    p.end.assign(static_cast<size_t>(count), 0);
    for (size_t k = 0; k < p.order.size(); ++k)
        p.end[static_cast<size_t>(p.order[k])] =
            k + 1 < p.order.size() ? p.offset[static_cast<size_t>(p.order[k + 1])] : p.xref;
    if (!Read_At(p.file, 0, static_cast<size_t>(p.offset[static_cast<size_t>(p.order[0])]),
                 p.header) ||
        p.header.compare(0, 5, "%PDF-") != 0)
        return fail("is not a PDF file");
    auto valid = [&p](long long n) {
        return n > 0 && n < static_cast<long long>(p.offset.size()) &&
               p.offset[static_cast<size_t>(n)] > 0;
    };
    if (!valid(p.root) || !valid(p.info)) return fail("has no catalog");
    // The catalog holds the page tree and nothing else.
    std::string catalog;
    if (!Object_Head(p, p.root, catalog, kMax_Head)) return fail("cannot be read");
    const size_t open = catalog.find("<<"), close = catalog.rfind(">>");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return fail("has no catalog");
    const std::string dict = catalog.substr(open + 2, close - open - 2);
    for (size_t k = 0; k < dict.size(); ++k)
        if (dict[k] == '/') {
            const size_t      e = Word_End(dict, k + 1);
            const std::string name = dict.substr(k, e - k);
            if (name != "/Type" && name != "/Catalog" && name != "/Pages")
                return fail("has a catalog with more than its pages (" + name + ")");
            k = e - 1;
        }
    const std::vector<long long> pages = References(Value_Of(dict, "/Pages"));
    if (pages.size() != 1 || !valid(pages[0])) return fail("has no page tree");
    p.pages = pages[0];
    std::string tree;
    if (!Object_Head(p, p.pages, tree, kMax_Head)) return fail("cannot be read");
    p.kids = References(Value_Of(tree, "/Kids"));
    long long   counted = -1;
    std::string kids = Value_Of(tree, "/Count");
    kids.erase(std::remove_if(kids.begin(), kids.end(), Space), kids.end());
    if (p.kids.empty() || !Unsigned(kids, counted) ||
        counted != static_cast<long long>(p.kids.size()))
        return fail("has a page tree of another form");
    for (long long kid : p.kids) {
        std::string page;
        if (!valid(kid) || !Object_Head(p, kid, page))
            return fail("has a page tree of another form");
        if (Value_Of(page, "/Type") != "/Page") return fail("has a page tree of another form");
    }
    return true;
}

bool Put(FILE* out, const std::string& s, long long& written) {
    written += static_cast<long long>(s.size());
    return fwrite(s.data(), 1, s.size(), out) == s.size();
}

// Copies count bytes of in from at to out.
bool Copy(FILE* in, long long at, long long count, FILE* out, long long& written) {
    if (fseeko(in, static_cast<off_t>(at), SEEK_SET) != 0) return false;
    std::vector<char> buffer(1u << 16);
    while (count > 0) {
        const size_t n = static_cast<size_t>(std::min<long long>(count, buffer.size()));
        if (fread(buffer.data(), 1, n, in) != n || fwrite(buffer.data(), 1, n, out) != n)
            return false;
        count -= static_cast<long long>(n);
        written += static_cast<long long>(n);
    }
    return true;
}

// A title as cairo writes one: in brackets when it is printable ASCII without
// brackets and backslashes, else UTF-16BE in hexadecimal with its byte-order
// mark; false for bytes that are not UTF-8.
bool Pdf_Text(const std::string& utf8, std::string& out) {
    bool ascii = true;
    for (unsigned char c : utf8)
        if (c < 32 || c > 126 || c == '(' || c == ')' || c == '\\') ascii = false;
    if (ascii) {
        out = "(" + utf8 + ")";
        return true;
    }
    out = "<FEFF";
    auto unit = [&out](uint32_t u) {
        char hex[8];
        snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(u));
        out += hex;
    };
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int           n = c < 0x80         ? 1
                                : (c >> 5) == 6  ? 2
                                : (c >> 4) == 14 ? 3
                                : (c >> 3) == 30 ? 4
                                                 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > utf8.size()) return false;
        uint32_t u = n == 1 ? c : c & (0x7Fu >> n);
        for (int k = 1; k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((d >> 6) != 2) return false;
            u = (u << 6) | (d & 0x3F);
        }
        static const uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (u < kLeast[n] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
        if (u >= 0x10000) {
            unit(0xD800 + ((u - 0x10000) >> 10));
            unit(0xDC00 + ((u - 0x10000) & 0x3FF));
        } else {
            unit(u);
        }
        i += static_cast<size_t>(n);
    }
    out += ">";
    return true;
}

} // namespace

std::string Viewer_Pdf_Number(double v) {
    if (v == 0.0 || !std::isfinite(v)) v = 0.0; // no sign on zero
    char buffer[512];
    if (std::fabs(v) >= 0.1) {
        snprintf(buffer, sizeof buffer, "%f", v);
    } else {
        snprintf(buffer, sizeof buffer, "%.18f", v);
        const char* p = buffer;
        if (*p == '-') ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') ++p;
        int zeros = 0;
        while (*p++ == '0') ++zeros;
        const int digits = zeros + 6;
        if (digits < 18) snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    }
    std::string s = buffer;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

int Viewer_Join_Pdf_Parts(const std::vector<FILE*>&                files,
                          const std::vector<Viewer_Outline_Entry>& outline, FILE* out,
                          std::string& error) {
    error.clear();
    if (files.empty()) {
        error = "no parts of the PDF file";
        return -1;
    }
    std::vector<Part> parts(files.size());
    for (size_t k = 0; k < files.size(); ++k) {
        parts[k].file = files[k];
        if (!Read_Part(parts[k], error)) return -1;
    }
    // New numbers: 1 the page tree, then the objects of the parts in their
    // order, then the outline, the information dictionary and the catalog.
    long long       next = 2;
    const long long tree = 1;
    for (size_t k = 0; k < parts.size(); ++k) {
        Part& p = parts[k];
        p.renumbered.assign(p.offset.size(), -1);
        p.renumbered[static_cast<size_t>(p.pages)] = tree;
        for (long long n : p.order)
            if (n != p.root && n != p.pages && n != p.info)
                p.renumbered[static_cast<size_t>(n)] = next++;
    }
    std::vector<long long> kids;
    for (const Part& p : parts)
        for (long long kid : p.kids) kids.push_back(p.renumbered[static_cast<size_t>(kid)]);
    const long long outline_root = outline.empty() ? 0 : next;
    if (!outline.empty()) next += 1 + static_cast<long long>(outline.size());
    const long long info = next++;
    parts[0].renumbered[static_cast<size_t>(parts[0].info)] = info;
    const long long catalog = next++;

    std::vector<long long> at(static_cast<size_t>(next), 0);
    long long              written = 0;
    auto                   failed = [&error](const std::string& why) {
        error = why;
        return -1;
    };
    const std::string write_error = std::string("cannot write the PDF file: ") + strerror(EIO);
    if (!Put(out, parts[0].header, written)) return failed(write_error);

    // Each kept object with its references renumbered; a stream's bytes as they are.
    auto copy_object = [&](Part& p, long long n) {
        const long long length = p.end[static_cast<size_t>(n)] - p.offset[static_cast<size_t>(n)];
        auto            map = [&p](long long old) -> long long {
            if (old <= 0 || old >= static_cast<long long>(p.renumbered.size())) return -1;
            return p.renumbered[static_cast<size_t>(old)];
        };
        std::string head, renumbered;
        size_t      used = 0;
        bool        stream = false, ok = false;
        for (size_t limit : {kFirst_Head, kMax_Head}) {
            if (!Object_Head(p, n, head, limit))
                return failed("a part of the PDF file cannot be read");
            ok = Renumber(head, map, renumbered, used, stream) &&
                 (stream || static_cast<long long>(used) == length);
            if (ok || static_cast<long long>(head.size()) == length) break;
        }
        if (!ok) return failed("a part of the PDF file holds an object of another form");
        at[static_cast<size_t>(p.renumbered[static_cast<size_t>(n)])] = written;
        if (!Put(out, renumbered, written) ||
            !Copy(p.file, p.offset[static_cast<size_t>(n)] + static_cast<long long>(used),
                  length - static_cast<long long>(used), out, written))
            return failed(write_error);
        return 0;
    };
    for (Part& p : parts)
        for (long long n : p.order)
            if (n != p.root && n != p.pages && n != p.info && copy_object(p, n) != 0) return -1;

    std::string s = "1 0 obj\n<< /Type /Pages\n   /Kids [ ";
    for (long long kid : kids) s += std::to_string(kid) + " 0 R ";
    s += "]\n   /Count " + std::to_string(kids.size()) + "\n>>\nendobj\n";
    at[static_cast<size_t>(tree)] = written;
    if (!Put(out, s, written)) return failed(write_error);

    if (!outline.empty()) {
        // The tree of the entries; each one's count as cairo keeps it: an
        // open entry counts every entry shown below it, a closed one the
        // negative number of its own entries, and the root counts as closed.
        const size_t                     n = outline.size();
        std::vector<std::vector<size_t>> children(n + 1); // [n]: the root
        std::vector<long long>           count(n + 1, 0);
        std::vector<size_t>              parent(n);
        for (size_t i = 0; i < n; ++i) {
            const int up = outline[i].parent;
            if (up >= static_cast<int>(i))
                return failed("an outline entry comes before its parent");
            parent[i] = up < 0 ? n : static_cast<size_t>(up);
            children[parent[i]].push_back(i);
            for (size_t a = parent[i];;) {
                if (a == n || !outline[a].open) {
                    --count[a];
                    break;
                }
                ++count[a];
                a = parent[a];
            }
        }
        auto id = [&](size_t i) {
            return i == n ? outline_root : outline_root + 1 + static_cast<long long>(i);
        };
        at[static_cast<size_t>(outline_root)] = written;
        s = std::to_string(outline_root) + " 0 obj\n<< /Type /Outlines\n   /First " +
            std::to_string(id(children[n].front())) + " 0 R\n   /Last " +
            std::to_string(id(children[n].back())) + " 0 R\n   /Count " + std::to_string(count[n]) +
            "\n>>\nendobj\n";
        if (!Put(out, s, written)) return failed(write_error);
        for (size_t i = 0; i < n; ++i) {
            const Viewer_Outline_Entry& e = outline[i];
            std::string                 title;
            if (!Pdf_Text(e.title, title)) return failed("an outline title is not UTF-8");
            if (e.page < 0 || e.page >= static_cast<int>(kids.size()))
                return failed("an outline entry points past the last page");
            const std::vector<size_t>& siblings = children[parent[i]];
            const size_t               place = static_cast<size_t>(
                std::find(siblings.begin(), siblings.end(), i) - siblings.begin());
            s = std::to_string(id(i)) + " 0 obj\n<< /Title " + title + "\n   /Parent " +
                std::to_string(id(parent[i])) + " 0 R\n";
            if (place > 0) s += "   /Prev " + std::to_string(id(siblings[place - 1])) + " 0 R\n";
            if (place + 1 < siblings.size())
                s += "   /Next " + std::to_string(id(siblings[place + 1])) + " 0 R\n";
            if (!children[i].empty())
                s += "   /First " + std::to_string(id(children[i].front())) + " 0 R\n   /Last " +
                     std::to_string(id(children[i].back())) + " 0 R\n   /Count " +
                     std::to_string(count[i]) + "\n";
            if (e.open) s += "   /F 0\n";
            const double y = kPage_Height * kPt_Per_Cm -
                             static_cast<double>(static_cast<int>(std::lround(e.y * kPt_Per_Cm)));
            s += "   /Dest [" + std::to_string(kids[static_cast<size_t>(e.page)]) + " 0 R /XYZ 0 " +
                 Viewer_Pdf_Number(y) + " 0]\n>>\nendobj\n";
            at[static_cast<size_t>(id(i))] = written;
            if (!Put(out, s, written)) return failed(write_error);
        }
    }

    if (copy_object(parts[0], parts[0].info) != 0) return -1;
    at[static_cast<size_t>(catalog)] = written;
    s = std::to_string(catalog) + " 0 obj\n<< /Type /Catalog\n   /Pages 1 0 R\n";
    if (!outline.empty()) s += "   /Outlines " + std::to_string(outline_root) + " 0 R\n";
    s += ">>\nendobj\n";
    if (!Put(out, s, written)) return failed(write_error);

    const long long xref = written;
    s = "xref\n0 " + std::to_string(next) + "\n0000000000 65535 f \n";
    for (long long k = 1; k < next; ++k) {
        char entry[32];
        snprintf(entry, sizeof entry, "%010lld 00000 n \n", at[static_cast<size_t>(k)]);
        s += entry;
    }
    s += "trailer\n<< /Size " + std::to_string(next) + "\n   /Root " + std::to_string(catalog) +
         " 0 R\n   /Info " + std::to_string(info) + " 0 R\n>>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
    if (!Put(out, s, written)) return failed(write_error);
    return 0;
}
