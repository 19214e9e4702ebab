#include "host/viewer/picture_file.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "host/gfx/bitmap.h"

namespace {

// The name with '/' separators, or empty when it is absolute, has a drive or
// holds a ".." part.
std::string Relative_Name(const std::string& name) {
    std::string n = name;
    for (char& c : n)
        if (c == '\\') c = '/';
    if (n.empty() || n[0] == '/' || n.find(':') != std::string::npos) return std::string();
    size_t at = 0;
    while (at <= n.size()) {
        size_t next = n.find('/', at);
        if (next == std::string::npos) next = n.size();
        if (n.compare(at, next - at, "..") == 0) return std::string();
        at = next + 1;
    }
    return n;
}

// The real path of p (links and "." resolved), empty when there is none.
std::string Real(const std::string& p) {
    if (p.empty()) return std::string();
    char buffer[PATH_MAX];
    return realpath(p.c_str(), buffer) ? std::string(buffer) : std::string();
}

bool Inside(const std::string& file, const std::string& folder) {
    return !folder.empty() && file.size() > folder.size() &&
           file.compare(0, folder.size(), folder) == 0 &&
           (folder == "/" || file[folder.size()] == '/');
}

} // namespace

std::string Viewer_Picture_Path(const std::string& name, const std::string& folder) {
    const std::string relative = Relative_Name(name);
    if (relative.empty()) return std::string();
    std::vector<std::string> roots;
    if (const std::string doc = Real(folder); !doc.empty()) {
        roots.push_back(doc);
        const std::string found = Resolve_Picture_Path((doc + "/" + relative).c_str());
        const std::string real = Real(found);
        if (Inside(real, doc)) return found;
    }
    const char* private_folder = getenv("EC3_PRIVAT_DATAPATH");
    const char* data = getenv("DATA");
    const char* exec = getenv("EXEC");
    for (const std::string& root :
         {Real(private_folder ? private_folder : ""), Real(data ? data : ""),
          Real(exec ? std::string(exec) + "/bitmaps" : std::string())})
        if (!root.empty()) roots.push_back(root);
    const std::string found = Resolve_Picture_Path(relative.c_str());
    const std::string real = Real(found);
    for (const std::string& root : roots)
        if (Inside(real, root)) return found;
    return std::string();
}
