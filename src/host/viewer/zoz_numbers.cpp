/*
 * Splits lines into words at blanks and tabs and reads words as numbers. The single-word readers
 * accept a word only when all of it is a number in range, and leave the caller's value untouched
 * otherwise. They rest on std::from_chars, so the locale's decimal sign plays no part.
 */
#include "host/viewer/zoz_numbers.h"

#include <charconv>
#include <climits>
#include <cmath>

// The tolerance itself still counts as near; a NaN is near nothing.
bool Viewer_Near(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}

// The words are views into line, whose bytes must outlive them.
std::vector<std::string_view> Zoz_Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t                        i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

bool Zoz_Real(std::string_view word, double& value) {
    if (word.empty()) return false;
    // Keeps out "inf" and "nan", which from_chars would read.
    for (char c : word)
        if (!(c == '-' || c == '.' || c == 'e' || c == 'E' || (c >= '0' && c <= '9'))) return false;
    // from_chars takes no sign '+' and no bare ".5"; the writers never write
    // '+', but a hand-made ".5" is harmless: read as "0.5". A word is read
    // where it stands; only that form is copied, with its 0 put in.
    const bool  bare = word[0] == '.';
    const bool  negative_bare = word.size() > 1 && word[0] == '-' && word[1] == '.';
    std::string with_zero;
    if (bare || negative_bare) {
        // "-.5" becomes "-0" followed by ".5".
        with_zero = negative_bare ? "-0" : "0";
        with_zero.append(word.substr(negative_bare ? 1 : 0));
    }
    const std::string_view text = with_zero.empty() ? word : std::string_view(with_zero);
    double                 v = 0;
    const char*            end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // p != end refuses words read only in part, such as "1.2.3"; "1e999" fails as out of range.
    if (ec != std::errc() || p != end || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool Zoz_Int(std::string_view word, int& value) {
    if (word.empty()) return false;
    long        v = 0;
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, v);
    // long may be wider than int, so the range is checked before the cast.
    if (ec != std::errc() || p != end || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

bool Zoz_Hex(std::string_view word, unsigned& value) {
    if (word.size() < 3 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X')) return false;
    unsigned long v = 0;
    const char*   end = word.data() + word.size();
    // from_chars takes no "0x" prefix even in base 16, so reading starts after it: "0x1F" gives
    // 31.
    auto [p, ec] = std::from_chars(word.data() + 2, end, v, 16);
    if (ec != std::errc() || p != end || v > 0xFFFFFFFFul) return false;
    value = static_cast<unsigned>(v);
    return true;
}

// On false, values keeps the numbers before the bad word: "1 2 x" leaves 1 and 2. A blank line
// gives true and no values.
bool Zoz_Reals(std::string_view line, std::vector<double>& values) {
    values.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) {
            double v;
            if (!Zoz_Real(line.substr(i, j - i), v)) return false;
            values.push_back(v);
        }
        i = j;
    }
    return true;
}
