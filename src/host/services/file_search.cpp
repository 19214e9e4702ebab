#include "host/services/file_search.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

struct DOS_Find_Search {
    std::vector<DOS_Find_Data> entries;
    size_t                     next = 0;
};

namespace {

char Fold(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<char>(u - 'a' + 'A') : c;
}

// Wildcard match, backtracking to the last '*' seen.
bool Match(const char* p, const char* n) {
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p && (*p == '?' || Fold(*p) == Fold(*n))) {
            ++p;
            ++n;
        } else if (star) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == '\0';
}

struct Dir_Closer {
    void operator()(DIR* d) const { closedir(d); }
};

DOS_Find_Search* Find_First(const char* pattern, DOS_Find_Data* data, bool want_directories) {
    if (!pattern || !data) return nullptr;
    *data = DOS_Find_Data{};
    // pattern = [folder separator] name pattern
    const char* cut = nullptr;
    for (const char* p = pattern; *p; ++p)
        if (*p == '/' || *p == '\\') cut = p;
    const char* name_pattern = cut ? cut + 1 : pattern;
    if (!*name_pattern) return nullptr;
    std::string folder = ".";
    if (cut) {
        folder.assign(pattern, static_cast<size_t>(cut - pattern));
        std::replace(folder.begin(), folder.end(), '\\', '/');
        if (folder.empty()) folder.push_back('/');
    }

    std::unique_ptr<DIR, Dir_Closer> dir(opendir(folder.c_str()));
    if (!dir) return nullptr;
    auto search = std::make_unique<DOS_Find_Search>();
    while (dirent* e = readdir(dir.get())) {
        const char* name = e->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        if (strlen(name) >= sizeof(DOS_Find_Data::name)) continue;
        if (!DOS_Wildcard_Match(name_pattern, name)) continue;
        struct stat s {};
        if (fstatat(dirfd(dir.get()), name, &s, 0) != 0) continue;
        const bool is_dir = S_ISDIR(s.st_mode);
        if (want_directories ? !is_dir : !S_ISREG(s.st_mode)) continue;
        DOS_Find_Data d{};
        strcpy(d.name, name);
        d.is_directory = is_dir ? 1 : 0;
        d.size = is_dir ? 0 : static_cast<long long>(s.st_size);
        search->entries.push_back(d);
    }
    std::sort(
        search->entries.begin(), search->entries.end(),
        [](const DOS_Find_Data& a, const DOS_Find_Data& b) { return strcmp(a.name, b.name) < 0; });
    if (!DOSFindNext(search.get(), data)) return nullptr;
    return search.release();
}

DOS_Find_Search* Find_First_Guarded(const char* pattern, DOS_Find_Data* data, bool directories) {
    try {
        return Find_First(pattern, data, directories);
    } catch (...) { // out of memory: no listing rather than a partial one
        if (data) *data = DOS_Find_Data{};
        return nullptr;
    }
}

} // namespace

int DOS_Wildcard_Match(const char* pattern, const char* name) {
    if (!pattern || !name) return 0;
    if (Match(pattern, name)) return 1;
    // "NAME.*" also stands for "NAME" without an extension.
    const size_t len = strlen(pattern);
    if (len >= 2 && strcmp(pattern + len - 2, ".*") == 0 && !strchr(name, '.')) {
        // Matching the stem alone: compare with the pattern cut before ".*".
        char stem[300];
        if (len - 2 >= sizeof stem) return 0;
        memcpy(stem, pattern, len - 2);
        stem[len - 2] = '\0';
        return Match(stem, name) ? 1 : 0;
    }
    return 0;
}

DOS_Find_Search* DOSFindFirstFile(const char* pattern, DOS_Find_Data* data) {
    return Find_First_Guarded(pattern, data, false);
}

DOS_Find_Search* DOSFindFirstDirectory(const char* pattern, DOS_Find_Data* data) {
    return Find_First_Guarded(pattern, data, true);
}

int DOSFindNext(DOS_Find_Search* search, DOS_Find_Data* data) {
    if (!search || !data || search->next >= search->entries.size()) return 0;
    *data = search->entries[search->next++];
    return 1;
}

void DOSFindClose(DOS_Find_Search* search) {
    delete search;
}
