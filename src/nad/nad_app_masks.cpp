#include "nad/nad_app_masks.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "base/line_reader.h"
#include "base/quoted_text.h"
#include "host/services/current_object.h"
#include "host/services/environment.h"
#include "host/services/file_search.h"
#include "nad/nad_host.h"

namespace {

struct App_State {
    std::vector<AppRuleMasks> table;
    int                       scanned = 0;
    int                       current = 0;     // index into the table
    int                       found = 0;       // the running program is in the table
    int                       determined = -1; // application number; -1 not yet determined
};

App_State g;

// An open search of the host's file search, closed when it goes.
struct Search_Closer {
    void operator()(DOS_Find_Search* search) const { DOSFindClose(search); }
};
using Search = std::unique_ptr<DOS_Find_Search, Search_Closer>;

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return s;
}

// The «text» on a line after the keyword; empty when the keyword has none.
bool Keyword_Text(FILE* f, const char* keyword, bool skip_line, std::string* text) {
    if (!Find_Line_With_Keyword(f, keyword, 1)) return false;
    if (skip_line) Skip_Rest_Of_Line(f);
    char buf[kGuillemet_Buffer_Size];
    Read_Guillemet_String(f, buf);
    *text = buf;
    return true;
}

// Finds the "#NADS" line: its number, and the mask words that stand on the
// same line behind it. False without the keyword.
bool Nads_Line(FILE* f, int* nads, std::vector<std::string>* words) {
    rewind(f);
    std::string line;
    while (NAD_Read_Line(f, line, 510)) {
        if (line.compare(0, 5, "#NADS") != 0) continue;
        int n = 0, used = 0;
        if (sscanf(line.c_str() + 5, "%d%n", &n, &used) != 1) return true;
        *nads = n;
        std::istringstream rest(line.substr(5 + static_cast<size_t>(used)));
        std::string        w;
        while (words->size() < 10 && rest >> w) words->push_back(w);
        return true;
    }
    return false;
}

void Read_App_File(FILE* f, const std::string& folder, int number) {
    int                      nads = 0;
    std::vector<std::string> words;
    if (!Nads_Line(f, &nads, &words) || nads == 0) return;
    AppRuleMasks e;
    e.application_number = number;
    e.has_masks = nads < 0 ? 1 : 0;
    for (int i = 0; i < 10; ++i) e.has_part_mask[i] = false;
    if (nads < 0) {
        // The ten words, one per Eurocode part, follow the number.
        char word[256];
        while (words.size() < 10 && fscanf(f, "%255s", word) == 1) words.push_back(word);
        for (size_t i = 0; i < words.size(); ++i) {
            // A single character other than "1" means: no mask for the part.
            if (words[i].size() >= 2 || words[i] == "1") {
                e.masks[i] = words[i];
                e.has_part_mask[i] = true;
            }
        }
    }
    std::string name;
    e.name = Upper(Keyword_Text(f, "#NAME", false, &name) ? name : folder);
    e.service = "Bauteil";
    std::string text;
    if (Keyword_Text(f, "#SERVICE", false, &text)) e.service = text;
    if (Keyword_Text(f, "#GROUP", true, &text)) e.service = text;
    if (static_cast<int>(g.table.size()) < kNadAppTableRoom) g.table.push_back(e);
}

} // namespace

void NAD_App_Scan_Masks() {
    if (g.scanned) return;
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return;
    const std::string root(exec);
    DOS_Find_Data     folder;
    Search            folders(DOSFindFirstDirectory((root + "/*.*").c_str(), &folder));
    // No folder listed: no table, and the scan is tried again at the next call.
    if (!folders) return;
    do {
        const std::string dir = root + "/" + folder.name;
        DOS_Find_Data     file;
        Search            files(DOSFindFirstFile((dir + "/APP*.DEF").c_str(), &file));
        if (!files) continue;
        do {
            int number = 0;
            if (sscanf(file.name + 3, "%4d", &number) != 1 || number <= 0) continue;
            FILE* f = NAD_Open_File(dir + "/" + file.name, "rb");
            if (!f) continue;
            Read_App_File(f, folder.name, number);
            fclose(f);
        } while (DOSFindNext(files.get(), &file));
    } while (DOSFindNext(folders.get(), &folder));
    g.determined = -1;
    NAD_Find_Current_Application();
    g.scanned = 1;
}

int NAD_Find_Current_Application() {
    if (g.determined >= 0) return g.determined;
    int number = CurOb_Application_Number();
    if (number != 0)
        for (size_t i = 0; i < g.table.size(); ++i)
            if (g.table[i].application_number == number) {
                g.current = static_cast<int>(i);
                g.found = 1;
                g.determined = number;
                return number;
            }
    g.current = 0;
    g.found = 0;
    g.determined = 0;
    return 0;
}

int NAD_App_Rule_Relevant(int i, int j) {
    if (!g.found || i < 0 || i > 9) return 1;
    const AppRuleMasks& e = g.table[static_cast<size_t>(g.current)];
    if (!e.has_part_mask[i]) return 1;
    const std::string& m = e.masks[i];
    return (j >= 0 && j < static_cast<int>(m.size()) && m[static_cast<size_t>(j)] != '0') ? 1 : 0;
}

int NAD_Application_Has_Masks() {
    if (!g.found) return 1;
    return g.table[static_cast<size_t>(g.current)].has_masks;
}

int Return_One() {
    return 1;
}

namespace {

int Count_Rules(int n) {
    int count = 0;
    for (int j = 0; j < n; ++j) count += Return_One();
    return count;
}

} // namespace

int NAD_Rule_Count_EC0() {
    return Count_Rules(4);
}
int NAD_Rule_Count_EC2() {
    return Count_Rules(16);
}
int NAD_Rule_Count_EC3() {
    return Count_Rules(4);
}
int NAD_Rule_Count_EC5() {
    return Count_Rules(4);
}
int NAD_Rule_Count_EC6() {
    return Count_Rules(0);
}
int NAD_Rule_Count_EC9() {
    return Count_Rules(2);
}

int NAD_App_Count() {
    return static_cast<int>(g.table.size());
}

const AppRuleMasks* NAD_App_Get(int i) {
    if (i < 0 || i >= NAD_App_Count()) return nullptr;
    return &g.table[static_cast<size_t>(i)];
}

int NAD_App_Current_Index() {
    return g.current;
}

int NAD_App_Found() {
    return g.found;
}

void NAD_App_Choose(int found, int index) {
    if (found && index >= 0 && index < NAD_App_Count()) {
        g.current = index;
        g.found = 1;
        g.determined = g.table[static_cast<size_t>(index)].application_number;
        return;
    }
    g.found = 0;
    g.determined = 0;
}

void NAD_App_Reset() {
    g = App_State();
}
