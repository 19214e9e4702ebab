/*
 * Turns a line of document bytes into UTF-8 text with style spans and frames. Zoz_Read_Markup
 * walks the bytes: text goes through a byte table into the last span or a new one, while a markup
 * byte and its letter change the caller's Zoz_Markup_State, from which Run_Style works out the
 * look of what follows. Bracketed sequences go to Bracket, which sets the colour or adds a frame
 * and appends no text. Since the state outlives the call, the lines of a block must be read in
 * order with the same state.
 */
#include "host/viewer/zoz_markup.h"

#include <algorithm>

#include "host/gfx/charset.h"
#include "host/viewer/zoz_numbers.h"

namespace {

constexpr unsigned char kMarkup = 0xCE;

// Folds the switches into one look. The three small types share a single factor, so two of them
// together still give 0.8, but emphasis multiplies on top: small with emphasis is 0.8 * 1.15 =
// 0.92.
Zoz_Run_Style Run_Style(const Zoz_Markup_State& s) {
    Zoz_Run_Style r;
    r.bold = s.bold || s.heading || s.emphasis;
    r.italic = s.italic_small;
    r.underline = s.underline;
    r.script = s.subscript ? -1 : (s.superscript ? 1 : 0);
    if (s.small || s.small_line || s.italic_small) r.size *= 0.8;
    if (s.emphasis) r.size *= 1.15;
    r.coloured = s.coloured;
    r.r = s.r;
    r.g = s.g;
    r.b = s.b;
    return r;
}

// Sizes are products of factors, hence the tolerance. The colour bytes count even when coloured is
// false, so uncoloured runs that remember different colours stay separate spans.
bool Same_Style(const Zoz_Run_Style& a, const Zoz_Run_Style& b) {
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.script == b.script && Viewer_Near(a.size, b.size) && a.coloured == b.coloured &&
           a.r == b.r && a.g == b.g && a.b == b.b;
}

// A raw tab or line feed byte becomes a blank here; a '\t' in the text comes only from the markup
// letter t.
char32_t Shown(unsigned char byte) {
    if (byte < 0x20 || byte == 0x7F) return ' ';
    return System_Font_Unicode(byte);
}

// The UTF-8 text of each byte as Shown, made once: a printout has millions.
struct Shown_Table {
    // Entries have no closing zero, so they must be read together with length.
    char    utf8[256][4];
    uint8_t length[256];
    bool    itself[256]; // shown as the one byte it is
};

const Shown_Table& Shown_Utf8() {
    static const Shown_Table table = [] {
        Shown_Table t{};
        for (int b = 0; b < 256; ++b) {
            std::string s;
            Append_Utf8(s, Shown(static_cast<unsigned char>(b)));
            t.length[b] = static_cast<uint8_t>(std::min<size_t>(s.size(), 4));
            std::copy_n(s.data(), t.length[b], t.utf8[b]);
            // The markup byte is left out so that the bulk scan in Zoz_Read_Markup stops at it.
            t.itself[b] = s.size() == 1 && static_cast<unsigned char>(s[0]) == b && b != kMarkup;
        }
        return t;
    }();
    return table;
}

// Appends text in style to t: the last span grows when it has the style
// (same: style is the one it was last appended in).
void Append(Zoz_Styled_Text& t, const Zoz_Run_Style& style, bool same, const char* text, size_t n) {
    const size_t begin = t.utf8.size();
    t.utf8.append(text, n);
    if (!t.spans.empty() && t.spans.back().end == begin &&
        (same || Same_Style(t.spans.back().style, style)))
        t.spans.back().end = t.utf8.size();
    else
        t.spans.push_back({begin, t.utf8.size(), style});
}

// Stops at the first word that is no number and keeps those before it, so callers must check the
// count before indexing.
std::vector<double> Numbers_After(const std::string& body, size_t from) {
    std::vector<double> values;
    for (std::string_view w : Zoz_Words(std::string_view(body).substr(from))) {
        double v;
        if (!Zoz_Real(w, v)) break;
        values.push_back(v);
    }
    return values;
}

// The inside of a bracketed sequence "╬{...}".
void Bracket(const std::string& body, Zoz_Markup_State& state, Zoz_Styled_Text& t) {
    size_t i = 0;
    while (i < body.size() && body[i] == ' ') ++i;
    if (i >= body.size()) return;
    const unsigned char c = static_cast<unsigned char>(body[i]);
    if (c == 'C') {
        const std::vector<double> n = Numbers_After(body, i + 1);
        // 768 as the first number switches the colour off. Otherwise numbers two to four are red,
        // green and blue, and with fewer than four numbers the colour stays as it was.
        if (n.size() >= 1 && Viewer_Near(n[0], 768)) {
            state.coloured = false;
        } else if (n.size() >= 4) {
            auto channel = [](double v) {
                // Clamped first, then rounded by the added half: 300 gives 255, 127.5 gives 128,
                // -4 gives 0.
                return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
            };
            state.coloured = true;
            state.r = channel(n[1]);
            state.g = channel(n[2]);
            state.b = channel(n[3]);
        }
        return;
    }
    if (c != kMarkup || i + 1 >= body.size()) return;
    const char                kind = body[i + 1];
    const std::vector<double> n = Numbers_After(body, i + 2);
    // Both kinds index up to n[4]; a shorter sequence is dropped without a frame.
    if (n.size() < 5) return;
    Zoz_Frame f;
    if (kind == 'L') {
        // A rule across the whole line keeps the default a = 0 and b = 1; only its vertical
        // fractions are read.
        if (Viewer_Near(n[1], -1) && Viewer_Near(n[2], -1)) {
            f.whole = true;
            f.c = n[3];
            f.d = n[4];
        } else {
            f.a = n[1];
            f.b = n[2];
            f.c = n[3];
            f.d = n[4];
        }
    } else if (kind == 'R') {
        f.region = true;
        // Clamped before the cast, because converting a double outside int's range is undefined.
        // 3840 and up means framed, with the pattern in the rest: 3845 gives a framed pattern 5,
        // while 3000 is unframed and ends as 64.
        int pattern = static_cast<int>(std::clamp(n[0], 0.0, 3840.0 + 64.0));
        if (pattern >= 3840) {
            f.framed = true;
            pattern -= 3840;
        }
        f.pattern = std::clamp(pattern, 0, 64);
        // Unlike a rule, a region is whole only when all four fractions are -1; they are then
        // replaced by the full width and height.
        if (Viewer_Near(n[1], -1) && Viewer_Near(n[2], -1) && Viewer_Near(n[3], -1) &&
            Viewer_Near(n[4], -1)) {
            f.whole = true;
            f.a = 0;
            f.b = 1;
            f.c = 0;
            f.d = 1;
        } else {
            f.a = n[1];
            f.b = n[2];
            f.c = n[3];
            f.d = n[4];
        }
    } else {
        return;
    }
    t.frames.push_back(f);
}

// Starts from a fresh state and puts only the colour back, so a switch added to Zoz_Markup_State
// is cleared here without further code.
void Reset_Styles(Zoz_Markup_State& s) {
    const bool    coloured = s.coloured;
    const uint8_t r = s.r, g = s.g, b = s.b;
    s = Zoz_Markup_State();
    s.coloured = coloured;
    s.r = r;
    s.g = g;
    s.b = b;
}

} // namespace

Zoz_Styled_Text Zoz_Read_Markup(const std::string& bytes, Zoz_Markup_State& state, bool verbatim) {
    Zoz_Styled_Text    t;
    const Shown_Table& shown = Shown_Utf8();
    const size_t       n = bytes.size();
    t.utf8.reserve(n + n / 4);
    // The style of the state; same while it is the one last appended in.
    Zoz_Run_Style style = Run_Style(state);
    bool          same = false;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c != kMarkup || verbatim) {
            // The bytes from here on that show as themselves go on at once.
            size_t end = i;
            while (end < n && shown.itself[static_cast<unsigned char>(bytes[end])]) ++end;
            const char*  text = end > i ? bytes.data() + i : shown.utf8[c];
            const size_t length = end > i ? end - i : shown.length[c];
            // Stops one short, as the loop's own ++i steps to the first byte not yet taken.
            if (end > i) i = end - 1;
            if (same) {
                // The last span is this style's and ends at the text's end.
                t.utf8.append(text, length);
                t.spans.back().end = t.utf8.size();
            } else {
                Append(t, style, same, text, length);
                same = true;
            }
            continue;
        }
        // Also keeps the read of the letter below within the bytes.
        if (i + 1 >= n) break; // a markup byte at the very end shows nothing
        const unsigned char s = static_cast<unsigned char>(bytes[++i]);
        // A case that breaks goes on to work out the style again; one that continues leaves style
        // and same as they are.
        switch (s) {
        case 'r': Reset_Styles(state); break;
        case '\\':
            state.subscript = true;
            state.superscript = false;
            break;
        case '/':
            state.superscript = true;
            state.subscript = false;
            break;
        case '_':
        case 'u': state.underline = true; break;
        case 'b': state.bold = true; break;
        case 's': state.small = true; break;
        case 'S': state.small_line = true; break;
        case 'H': state.heading = true; break;
        case 'B': state.emphasis = true; break;
        case 'T': state.italic_small = true; break;
        case 't':
            Append(t, style, same, "\t", 1);
            same = true;
            continue;
        case '{': {
            // Without a closing brace the rest of the line is taken as the sequence, and i = n
            // then ends the loop.
            const size_t close = bytes.find('}', i + 1);
            const size_t end = close == std::string::npos ? n : close;
            Bracket(bytes.substr(i + 1, end - i - 1), state, t);
            i = close == std::string::npos ? n : close;
            break;
        }
        // The letter is swallowed with its markup byte, and the current span goes on unbroken.
        default: continue; // '@' and every other letter show nothing
        }
        style = Run_Style(state);
        // Makes the next Append compare styles once, so a switch that changes nothing, such as
        // bold set twice, opens no new span.
        same = false;
    }
    // Bold, underline and the raised or lowered type left open end with the
    // line too: the writers close them on the line they open them, and one
    // left open ("╬u╬b%s╬r╬u", a unit "cm╬/3" at the line's end) must not
    // run on over the lines below.
    state.small_line = false;
    state.heading = false;
    state.emphasis = false;
    state.bold = false;
    state.underline = false;
    state.subscript = false;
    state.superscript = false;
    return t;
}

// Works on a state of its own, so no style or colour carries over between calls. Tabs become
// blanks before trimming, so they are trimmed at the ends too; a text of blanks alone gives an
// empty string.
std::string Zoz_Plain_Utf8(const std::string& bytes) {
    Zoz_Markup_State      state;
    const Zoz_Styled_Text t = Zoz_Read_Markup(bytes, state);
    std::string           s = t.utf8;
    std::replace(s.begin(), s.end(), '\t', ' ');
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

std::string Zoz_Bytes_Utf8(const std::string& bytes) {
    const Shown_Table& shown = Shown_Utf8();
    std::string        out;
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        out.append(shown.utf8[c], shown.length[c]);
    }
    return out;
}
