#include "host/services/user_settings.h"

#include "host/services/current_object.h"
#include "host/services/file_ops.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

} // namespace

int KWSGetUserString(const char* name, char* buffer, int size) {
    if (!buffer || size < 1) return 0;
    buffer[0] = '\0';
    if (!name || !*name) return 0;
    const char* folder = CurOb_Privat_Datapath();
    if (!folder) return 0;
    const std::string path = std::string(folder) + "/" + kUser_Settings_File;
    FILE*             f = Host_Open_Regular_File(path.c_str());
    if (!f) return 0;
    std::string line;
    int         found = 0;
    for (int c = 0; !found && c != EOF;) {
        line.clear();
        while ((c = fgetc(f)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#' || text[0] == ';') continue;
        const size_t eq = text.find('=');
        if (eq == std::string::npos) continue;
        if (strcasecmp(Trim(text.substr(0, eq)).c_str(), name) != 0) continue;
        const std::string value = Trim(text.substr(eq + 1));
        if (value.size() + 1 > static_cast<size_t>(size)) break; // the first entry of a name counts
        memcpy(buffer, value.c_str(), value.size() + 1);
        found = 1;
    }
    fclose(f);
    return found;
}
