#include "nad/nad_raw_part.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "nad/nad_ec3.h"
#include "nad/nad_host.h"

namespace {

// Longest line kept of a block; the rest of a longer line is dropped.
constexpr size_t kMaxLine = 4096;

bool Begins_With_Any(const std::string& line, const char* const* stops, int n) {
    for (int i = 0; i < n; ++i)
        if (stops[i] && line.compare(0, strlen(stops[i]), stops[i]) == 0) return true;
    return false;
}

void Trim_Trailing_Blank_Lines(std::string& t) {
    while (!t.empty() &&
           (t.back() == '\n' || t.back() == '\r' || t.back() == ' ' || t.back() == '\t'))
        t.pop_back();
}

std::vector<std::string> Words(const std::string& t) {
    std::vector<std::string> w;
    std::istringstream       in(t);
    std::string              s;
    while (in >> s) w.push_back(s);
    return w;
}

bool Number(const std::string& s, double* v) {
    char* end = nullptr;
    *v = strtod(s.c_str(), &end);
    return end != s.c_str() && *end == '\0';
}

} // namespace

void NAD_Raw_Part_Clear(NAD_Raw_Part* part) {
    if (part) part->text.clear();
}

void NAD_Raw_Part_Read_Until(FILE* f, NAD_Raw_Part* part, const char* const* stops, int n,
                             bool mid_line) {
    if (!f || !part) return;
    part->text.clear();
    std::string line;
    if (mid_line && NAD_Read_Line(f, line, kMaxLine)) part->text = line;
    for (;;) {
        long at = ftell(f);
        if (!NAD_Read_Line(f, line, kMaxLine)) break;
        if (Begins_With_Any(line, stops, n)) {
            fseek(f, at, SEEK_SET);
            break;
        }
        if (!part->text.empty() || mid_line) part->text += '\n';
        part->text += line;
    }
    Trim_Trailing_Blank_Lines(part->text);
}

void NAD_Raw_Part_Read_Section(FILE* f, NAD_Raw_Part* part) {
    static const char* const kNextSection[] = {"#EC"};
    NAD_Raw_Part_Read_Until(f, part, kNextSection, 1, false);
}

void NAD_Raw_Read_Legacy_EC2(FILE* f, NAD_Raw_Part* part) {
    static const char* const kNextBlock[] = {" EC3", " EC5 Parameter", " Lastfaktoren", "#NAD"};
    NAD_Raw_Part_Read_Until(f, part, kNextBlock, 4, true);
}

void NAD_Raw_Read_Legacy_EC5(FILE* f, NAD_Raw_Part* part) {
    static const char* const kNextBlock[] = {" Lastfaktoren", "#NAD"};
    if (!f || !part) return;
    part->text.clear();
    if (Find_Block_Header(f, " EC5 Parameter", "#NAD", nullptr) != 1) return;
    NAD_Raw_Part_Read_Until(f, part, kNextBlock, 2, false);
}

void NAD_Raw_Part_Write(FILE* f, const NAD_Raw_Part* part) {
    if (!f || !part || part->text.empty()) return;
    fprintf(f, "%s\n", part->text.c_str());
}

int NAD_Raw_Part_Compare(const NAD_Raw_Part* a, const NAD_Raw_Part* b) {
    if (!a || !b) return 1;
    std::vector<std::string> wa = Words(a->text), wb = Words(b->text);
    if (wa.size() != wb.size()) return 1;
    for (size_t i = 0; i < wa.size(); ++i) {
        double x, y;
        if (Number(wa[i], &x) && Number(wb[i], &y)) {
            if (!NAD_Equal(x, y, 0.0001)) return 1;
        } else if (wa[i] != wb[i]) {
            return 1;
        }
    }
    return 0;
}
