#include "position/force_import.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/export_blocks.h"
#include "base/line_reader.h"
#include "base/safe_file.h"
#include "base/text_utils.h"
#include "host/services/environment.h"
#include "host/ui/message_box.h"
#include "host/ui/spawn.h"
#include "position/plan_editing.h"

namespace {

// The window title in code page 1252 ("KWS - Schnittgrößenauswahl", 26 bytes).
constexpr const char* kPick_Window = "KWS - Schnittgrößenauswahl";
constexpr int         kPick_Window_Length = 26;

struct Loaded_Combination {
    int                number = 0;
    float              factor = 0.0f;
    std::vector<float> values;
    std::string        text[2];
    std::string        info[5];
};

struct Loaded_Results {
    int                             valid = 0;
    int                             m = 0;
    std::vector<Loaded_Combination> combinations;
    bool                            has_last = false;
    Selected_Component              last{};
    // The several-cut import: the description of each cut and its combinations.
    std::vector<KWS_Export_Object*> cuts;
    std::vector<int>                per_cut;
};

Loaded_Results g;

// A «text» into text (empty «» stays empty); false when no « follows.
bool Read_Text(FILE* file, std::string& text) {
    char      buffer[256];
    const int n = Read_Quoted_String(file, buffer);
    if (n < 0) return false;
    text.assign(buffer, static_cast<size_t>(n));
    return true;
}

bool Read_Finite_Float(FILE* file, float* value) {
    return fscanf(file, "%f", value) == 1 && std::isfinite(*value);
}

const Loaded_Combination* Combination(int index) {
    if (!g.valid || index < 0 || index >= static_cast<int>(g.combinations.size())) return nullptr;
    return &g.combinations[static_cast<size_t>(index)];
}

const char* Or_Null(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The component of this import: the given one, the last one again when the
// user says so, else a new selection; null when none was chosen.
const Selected_Component* Choose_Component(const Selected_Component* component) {
    if (!component && g.has_last) {
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        const std::string name = std::string("(") + g.last.text1 + ")";
        Fill_Message(name.c_str());
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1)) return &g.last;
    }
    if (!component) component = Select_Component(3);
    if (!component) return nullptr;
    if (component != &g.last) g.last = *component;
    g.has_last = true;
    return &g.last;
}

// The m values, number, factor and two texts of every combination of the table.
bool Read_Combinations(FILE* file, int m) {
    for (Loaded_Combination& c : g.combinations) {
        c.values.resize(static_cast<size_t>(m));
        for (float& v : c.values)
            if (!Read_Finite_Float(file, &v)) return false;
        if (fscanf(file, "%d", &c.number) != 1 || !Read_Finite_Float(file, &c.factor)) return false;
        if (!Read_Text(file, c.text[0]) || !Read_Text(file, c.text[1])) return false;
    }
    return true;
}

// Reads lines from the current position until one begins with the keyword;
// the rest of that line (at most size - 1 characters) into rest. False at the end.
bool Find_Line_From_Here(FILE* file, const char* keyword, char* rest, int size) {
    char         line[512];
    const size_t k = strlen(keyword);
    for (;;) {
        if (feof(file)) return false;
        const int got = Read_Text_Line(file, line, sizeof line);
        if (got <= 0) return false;
        if (strncmp(line, keyword, k) == 0) {
            snprintf(rest, static_cast<size_t>(size), "%s", line + k);
            return true;
        }
        if (feof(file)) return false;
    }
}

// Reads n integers, first from the text, then from the file; false when one is missing.
bool Read_Counts(const char* text, FILE* file, int n, std::vector<int>& counts) {
    counts.clear();
    const char* at = text;
    while (static_cast<int>(counts.size()) < n) {
        char*      end = nullptr;
        const long v = strtol(at, &end, 10);
        if (end == at) break;
        if (v < INT_MIN || v > INT_MAX) return false;
        counts.push_back(static_cast<int>(v));
        at = end;
    }
    while (static_cast<int>(counts.size()) < n) {
        int v = 0;
        if (fscanf(file, "%d", &v) != 1) return false;
        counts.push_back(v);
    }
    return true;
}

// The steps shared by both imports: the previous result freed, the component
// chosen, an archived export unpacked, the tool run with the n strings; the
// answer file opened for reading, or null.
FILE* Run_Tool_For_Answer(const Selected_Component* component, int a, int b, int c, int d, int n,
                          const char* const* strings) {
    const char* temp = KWSGetEnv("TEMP");
    if (!temp) return nullptr;
    const Selected_Component* chosen = Choose_Component(component);
    if (!chosen) return nullptr;
    std::string export_file = std::string(chosen->text4) + ".EX2";
    std::string unpacked;
    if (chosen->archive_flag) {
        unpacked = std::string(temp) + "/AAAA.EX2";
        // The archiver overwrites what it finds; a link there is removed, not followed.
        remove(unpacked.c_str());
        if (Extract_With_7za(chosen->text7, "AAAA.EX2", temp) != 0) return nullptr;
        export_file = unpacked;
    }
    const std::string answer = std::string(temp) + "/LoadPick.res";
    // A tool that writes nothing imports nothing.
    remove(answer.c_str());
    const int ran = Run_LoadPick(export_file.c_str(), a, b, c, d, n, strings);
    if (!unpacked.empty()) remove(unpacked.c_str());
    if (!ran) return nullptr;
    return Open_Untrusted_For_Reading(answer.c_str());
}

} // namespace

int LoadPick_Available() {
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return 0;
    return *KWS_Resolve_Tool_Path((std::string(exec) + "/LoadPick.exe").c_str()) ? 1 : 0;
}

int Run_LoadPick(const char* export_file, int a, int b, int c, int d, int n,
                 const char* const* strings) {
    if (FindKWSWindow(kPick_Window, kPick_Window_Length)) {
        Init_Message();
        Fill_Message("Das KWS-Werkzeug zur Auswahl von Schnittgrößen-");
        Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        return 0;
    }
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return 0;
    const std::string        program = std::string(exec) + "/LoadPick.exe";
    std::vector<std::string> args = {program,           export_file ? export_file : "",
                                     std::to_string(a), std::to_string(b),
                                     std::to_string(c), std::to_string(d)};
    if (n > 0 && strings) {
        args.push_back(std::to_string(n));
        for (int i = 0; i < n; ++i) args.emplace_back(strings[i] ? strings[i] : "");
    }
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    fflush(nullptr);
    if (KWSSpawnv(KWS_SPAWN_NOWAIT, program.c_str(), argv.data()) < 0) return 0;
    Wait_For_Tool_Window("Bitte wählen Sie Schnittgrößen aus", -110, kPick_Window,
                         kPick_Window_Length);
    return 1;
}

int Read_Loaded_Results(FILE* file) {
    Free_Loaded_Results();
    if (!file) return 0;
    int version = 0, n = 0, m = 0;
    if (fscanf(file, " V:%d", &version) != 1) return 0;
    // The counts are checked before anything is allocated.
    if (fscanf(file, "%d%d", &n, &m) != 2 || n < 1 || n > kMax_Loaded_Combinations || m < 1 ||
        m > kMax_Loaded_Values)
        return 0;
    g.m = m;
    g.combinations.resize(static_cast<size_t>(n));
    if (!Read_Combinations(file, m)) return 0;
    g.valid = 1;
    int  info_count = 0;
    char word[5] = "";
    if (fscanf(file, "%d %4s", &info_count, word) == 2 && info_count == n &&
        strcmp(word, "Info") == 0) {
        for (Loaded_Combination& c : g.combinations)
            for (std::string& info : c.info)
                if (!Read_Text(file, info)) return n;
    }
    return n;
}

int Import_Beam_Cut_Results(const Selected_Component* component, int a, int b, int c, int d) {
    Free_Loaded_Results();
    FILE* f = Run_Tool_For_Answer(component, a, b, c, d, 0, nullptr);
    if (!f) return 0;
    const int n = Read_Loaded_Results(f);
    fclose(f);
    return n;
}

int Import_Beam_Cut_Results_Again(int a, int b, int c, int d) {
    return Import_Beam_Cut_Results(nullptr, a, b, c, d);
}

int Read_Loaded_Multi_Results(FILE* file, int n) {
    Free_Loaded_Results();
    if (!file || n < 0 || n > kMax_Loaded_Cuts) return 0;
    // The counts are checked before anything is allocated.
    int cuts = -1;
    if (n > 0) {
        if (!Find_Keyword_Line("MULTICUT", file, &cuts)) return 0;
        if (cuts != n) return 0;
    }
    for (int i = 0; i < n; ++i) {
        KWS_Export_Object* cut = Read_KWSExport_Obj(file);
        if (!cut) {
            Free_Loaded_Results();
            return 0;
        }
        g.cuts.push_back(cut);
    }
    char rest[512];
    if (n <= 0 || !Find_Line_From_Here(file, "RESULTS", rest, sizeof rest) ||
        !Read_Counts(rest, file, n, g.per_cut)) {
        Free_Loaded_Results();
        return 0;
    }
    long long total = 0;
    for (int count : g.per_cut) {
        if (count < 0) {
            Free_Loaded_Results();
            return 0;
        }
        total += count;
    }
    if (total < 1 || total > kMax_Loaded_Combinations) {
        Free_Loaded_Results();
        return 0;
    }
    const int m = 6 * n;
    g.m = m;
    g.combinations.resize(static_cast<size_t>(total));
    if (!Read_Combinations(file, m)) {
        Free_Loaded_Results();
        return 0;
    }
    g.valid = 1;
    return static_cast<int>(total);
}

int Import_BeamCutMultiResults0(const Selected_Component* component, int a, int b, int c, int d,
                                int n, const char* const* strings) {
    Free_Loaded_Results();
    if (n > kMax_Loaded_Cuts) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    FILE* f = Run_Tool_For_Answer(component, a, b, c, d, n, strings);
    if (!f) return 0;
    const int combinations = Read_Loaded_Multi_Results(f, n);
    fclose(f);
    return combinations;
}

int Import_BeamCutMultiResults_Again(int a, int b, int c, int d, int n,
                                     const char* const* strings) {
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, strings);
}

const KWS_Export_Object* Loaded_Cut_Object(int cut) {
    if (!g.valid || cut < 0 || cut >= static_cast<int>(g.cuts.size())) return nullptr;
    return g.cuts[static_cast<size_t>(cut)];
}

int Loaded_Cut_Count(int cut) {
    if (!g.valid || cut < 0 || cut >= static_cast<int>(g.per_cut.size())) return 0;
    return g.per_cut[static_cast<size_t>(cut)];
}

int Loaded_Values(int index, float* destination, int size) {
    const Loaded_Combination* c = Combination(index);
    if (!c || !destination || size < 0) return 0;
    for (int i = 0; i < size; ++i)
        destination[i] =
            i < static_cast<int>(c->values.size()) ? c->values[static_cast<size_t>(i)] : 0.0f;
    return 1;
}

int Loaded_Number(int index) {
    const Loaded_Combination* c = Combination(index);
    return c ? c->number : 0;
}

float Loaded_Factor(int index) {
    const Loaded_Combination* c = Combination(index);
    return c ? c->factor : 0.0f;
}

const char* Loaded_Text(int index, int which) {
    const Loaded_Combination* c = Combination(index);
    if (!c || which < 1 || which > 2) return nullptr;
    return Or_Null(c->text[which - 1]);
}

const char* Loaded_Info(int index, int which) {
    const Loaded_Combination* c = Combination(index);
    if (!c || which < 1 || which > 5) return nullptr;
    return Or_Null(c->info[which - 1]);
}

const char* Last_Component_Export_Name() {
    return g.has_last ? g.last.text4 : nullptr;
}

void Free_Loaded_Results() {
    g.valid = 0;
    g.m = 0;
    g.combinations.clear();
    g.combinations.shrink_to_fit();
    for (KWS_Export_Object* cut : g.cuts) Free_KWSExport_Obj(cut);
    g.cuts.clear();
    g.per_cut.clear();
}

void Reset_Force_Import() {
    Free_Loaded_Results();
    g.has_last = false;
    g.last = Selected_Component{};
}
