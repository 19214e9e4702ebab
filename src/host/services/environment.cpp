#include "host/services/environment.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Host_Value {
    const char* name;
    std::string value; // last value handed out, kept so that its pointer stays valid
};

Host_Value g_values[] = {{"EXEC", {}}, {"DATA", {}}, {"DRAM", {}}, {"TEMP", {}}};

} // namespace

const char* KWSGetEnv(const char* name) {
    if (!name) return nullptr;
    for (Host_Value& v : g_values) {
        if (strcmp(v.name, name) != 0) continue;
        const char* raw = getenv(name);
        if (!raw || !*raw) return nullptr;
        std::string folder(raw);
        // Callers append "/name": a trailing separator would double it.
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        if (folder != v.value) v.value = folder;
        return v.value.c_str();
    }
    return nullptr;
}
