#include "base/base_path.h"

#include "base/safe_file.h"
#include "host/services/environment.h"
#include "host/services/file_ops.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTemp_Slots = 5;

struct Base_Path_State {
    char     path[kMax_Base_Name + 1] = "";
    unsigned length = 0;
    char     directory[kMax_Base_Name + 1] = "";
    char     result[kMax_Base_Name + 1] = ""; // Base_Path_With's buffer
    bool     refused = false;
};

struct Temp_File_Slot {
    FILE* file = nullptr;
    char  name[kMax_Base_Name + 1] = "";
};

Base_Path_State g_base;
Temp_File_Slot  g_slots[kTemp_Slots];

// Refused in a key: a way out of the folder, control characters, and the
// wildcard characters a file search would expand.
bool Key_Is_Safe(const char* key) {
    if (strstr(key, "..")) return false;
    for (const char* p = key; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F || c == '*' || c == '?' || c == '[') return false;
    }
    return true;
}

void Derive_Directory() {
    char*       dir = g_base.directory;
    const char* slash = strrchr(g_base.path, '/');
    const char* colon = strrchr(g_base.path, ':');
    if (slash) {
        size_t n = static_cast<size_t>(slash - g_base.path);
        if (n == 0) n = 1; // a key in the root folder
        memcpy(dir, g_base.path, n);
        dir[n] = '\0';
    } else if (colon) {
        size_t n = static_cast<size_t>(colon - g_base.path) + 1;
        memcpy(dir, g_base.path, n);
        dir[n] = '\0';
    } else if (!getcwd(dir, kMax_Base_Name + 1)) {
        dir[0] = '\0';
    }
}

// path + suffix into out (kMax_Base_Name + 1 bytes); false when the key is
// refused or the name is longer than kMax_Base_Name.
bool Build_Name(const char* suffix, char* out) {
    if (g_base.refused) return false;
    size_t n = suffix ? strlen(suffix) : 0;
    if (g_base.length + n > kMax_Base_Name) return false;
    memcpy(out, g_base.path, g_base.length);
    if (n) memcpy(out + g_base.length, suffix, n);
    out[g_base.length + n] = '\0';
    return true;
}

// --- temporary files ---------------------------------------------------------

char g_private_folder[kMax_Base_Name + 1] = "";

void Remove_Private_Folder() {
    if (g_private_folder[0]) rmdir(g_private_folder); // succeeds only when empty
}

// folder + "/" + name into out (kMax_Base_Name + 1 bytes); false when too long.
bool Join(const char* folder, const char* name, char* out) {
    int n = snprintf(out, kMax_Base_Name + 1, "%s/%s", folder, name);
    return n >= 0 && static_cast<unsigned>(n) <= kMax_Base_Name;
}

// A folder of this process alone (mode 0700), made once; null when it cannot
// be made.
const char* Private_Folder() {
    if (g_private_folder[0]) return g_private_folder;
    const char* tmpdir = getenv("TMPDIR");
    const char* roots[] = {tmpdir && tmpdir[0] == '/' ? tmpdir : nullptr, "/tmp"};
    for (const char* root : roots) {
        char templ[kMax_Base_Name + 1];
        if (!root || !Join(root, "ec3weld-XXXXXX", templ)) continue;
        if (mkdtemp(templ)) {
            memcpy(g_private_folder, templ, sizeof templ);
            atexit(Remove_Private_Folder);
            return g_private_folder;
        }
    }
    return nullptr;
}

// Creates a new file folder/prefixXXXXXX exclusively, its name into out.
// Returns the open descriptor, or -1.
int Create_In(const char* folder, const char* prefix, char* out) {
    char name[32];
    snprintf(name, sizeof name, "%sXXXXXX", prefix);
    if (!Join(folder, name, out)) {
        out[0] = '\0';
        return -1;
    }
    int fd = mkostemp(out, O_CLOEXEC);
    if (fd < 0) out[0] = '\0';
    return fd;
}

int Create_Temp_File(char* out) {
    const char* temp = KWSGetEnv("TEMP");
    if (temp) {
        int fd = Create_In(temp, "KWS", out);
        if (fd >= 0) return fd;
    }
    const char* own = Private_Folder();
    return own ? Create_In(own, "KWS_", out) : -1;
}

} // namespace

const char* Set_Base_Path(const char* key) {
    if (!key) key = "";
    size_t n = strnlen(key, kMax_Base_Name);
    for (size_t i = 0; i < n; ++i) g_base.path[i] = key[i] == '\\' ? '/' : key[i];
    g_base.path[n] = '\0';
    g_base.length = static_cast<unsigned>(n);
    g_base.refused = !Key_Is_Safe(g_base.path);
    if (g_base.refused) {
        g_base.path[0] = '\0';
        g_base.length = 0;
        g_base.directory[0] = '\0';
        return nullptr;
    }
    Derive_Directory();
    return g_base.path;
}

const char* Get_Base_Path() {
    return g_base.path;
}

const char* Get_Base_Dir() {
    return g_base.directory;
}

char* Build_Base_Path(char* buffer, const char* suffix, unsigned size) {
    if (!buffer || size == 0) return nullptr;
    if (g_base.refused) {
        buffer[0] = '\0';
        return nullptr;
    }
    size_t n = suffix ? strlen(suffix) : 0;
    size_t total = g_base.length + n;
    size_t keep = total < size ? total : size - 1;
    size_t from_path = keep < g_base.length ? keep : g_base.length;
    memcpy(buffer, g_base.path, from_path);
    if (keep > from_path) memcpy(buffer + from_path, suffix, keep - from_path);
    buffer[keep] = '\0';
    return total < size ? buffer : nullptr;
}

const char* Base_Path_With(const char* suffix) {
    return Build_Name(suffix, g_base.result) ? g_base.result : nullptr;
}

FILE* Fopen_Base_Path(const char* suffix, const char* mode) {
    char name[kMax_Base_Name + 1];
    if (!mode || !Build_Name(suffix, name)) return nullptr;
    // A file only read is outside data: a FIFO or a link in its place is refused.
    const bool read_only = mode[0] == 'r' && !strchr(mode, '+');
    if (read_only) return Open_Regular_For_Reading(name);
    // A file written beside the position is ours: a link in its place is not
    // followed (the open fails), so nothing outside the folder is overwritten.
    const bool plus = strchr(mode, '+') != nullptr;
    int        flags = O_NOFOLLOW | O_CLOEXEC | (plus ? O_RDWR : O_WRONLY);
    if (mode[0] == 'w')
        flags |= O_CREAT | O_TRUNC;
    else if (mode[0] == 'a')
        flags |= O_CREAT | O_APPEND;
    else if (mode[0] != 'r')
        return nullptr;
    const int fd = open(name, flags, 0666);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, mode);
    if (!f) close(fd);
    return f;
}

int Access_Base_Path(const char* suffix) {
    char name[kMax_Base_Name + 1];
    if (!Build_Name(suffix, name)) return 0;
    return access(name, F_OK) == 0 ? 1 : 0;
}

int Remove_Base_Path(const char* suffix) {
    char name[kMax_Base_Name + 1];
    if (!Build_Name(suffix, name)) return 1;
    return remove(name) == 0 ? 0 : 1;
}

int Copy_Base_Path(const char* source_suffix, const char* target_suffix, int flag) {
    char source[kMax_Base_Name + 1];
    char target[kMax_Base_Name + 1];
    if (!Build_Name(source_suffix, source) || !Build_Name(target_suffix, target)) return 0;
    return KWSCopyFile(source, target, flag) != 0 ? 1 : 0;
}

int Rename_Base_Path(const char* old_suffix, const char* new_suffix) {
    char from[kMax_Base_Name + 1];
    char to[kMax_Base_Name + 1];
    if (!Build_Name(old_suffix, from) || !Build_Name(new_suffix, to)) return 0;
    return rename(from, to) == 0 ? 1 : 0;
}

int Remove_Base_Path_Matches(const char* pattern) {
    char name[kMax_Base_Name + 1];
    if (!Build_Name(pattern, name)) return -1;
    // The folder the files really live in: on this system only '/' separates
    // (a colon is no drive here).
    char        folder[kMax_Base_Name + 1] = ".";
    const char* file_part = name;
    if (const char* slash = strrchr(name, '/')) {
        size_t n = static_cast<size_t>(slash - name);
        memcpy(folder, name, n);
        folder[n] = '\0';
        file_part = slash + 1;
    }
    // file_part = head [ '*' tail ], both compared literally.
    const char*  star = strchr(file_part, '*');
    const size_t head_len = star ? static_cast<size_t>(star - file_part) : strlen(file_part);
    const char*  tail = star ? star + 1 : "";
    const size_t tail_len = strlen(tail);
    if (head_len == 0) return -1; // a bare "*" would take every file of the folder

    std::vector<std::string> matches;
    try {
        std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder[0] ? folder : "/"), closedir);
        if (!dir) return 0;
        while (dirent* e = readdir(dir.get())) {
            const char*  entry = e->d_name;
            const size_t len = strlen(entry);
            const bool   hit = star ? len >= head_len + tail_len &&
                                        memcmp(entry, file_part, head_len) == 0 &&
                                        memcmp(entry + len - tail_len, tail, tail_len) == 0
                                    : strcmp(entry, file_part) == 0;
            if (!hit) continue;
            struct stat s {};
            if (fstatat(dirfd(dir.get()), entry, &s, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (!S_ISREG(s.st_mode) && !S_ISLNK(s.st_mode)) continue;
            matches.emplace_back(entry);
        }
    } catch (...) { // out of memory: remove nothing rather than a part
        return -1;
    }
    int count = 0;
    for (const std::string& entry : matches) {
        char full[kMax_Base_Name + 1];
        if (!Join(folder, entry.c_str(), full)) continue;
        unlink(full);
        ++count;
    }
    return count;
}

char* Make_Temp_File_Name(char* buffer) {
    if (!buffer) return nullptr;
    int fd = Create_Temp_File(buffer);
    if (fd < 0) {
        buffer[0] = '\0';
        return nullptr;
    }
    close(fd);
    return buffer;
}

FILE* Open_Temp_File(const char* mode) {
    if (!mode) return nullptr;
    for (Temp_File_Slot& slot : g_slots) {
        if (slot.file) continue;
        int fd = Create_Temp_File(slot.name);
        if (fd < 0) return nullptr;
        slot.file = fdopen(fd, mode);
        if (!slot.file) {
            close(fd);
            unlink(slot.name);
            slot.name[0] = '\0';
        }
        return slot.file;
    }
    return nullptr;
}

int Close_Temp_File(FILE* file) {
    if (!file) return 0;
    for (Temp_File_Slot& slot : g_slots) {
        if (slot.file != file) continue;
        int rc = fclose(file);
        slot.file = nullptr;
        unlink(slot.name);
        slot.name[0] = '\0';
        return rc == 0 ? 1 : 0;
    }
    return 0;
}

int Temp_File_Slot_Index(FILE* file) {
    if (!file) return -1;
    for (int i = 0; i < kTemp_Slots; ++i)
        if (g_slots[i].file == file) return i;
    return -1;
}

const char* Temp_File_Name(FILE* file) {
    int i = Temp_File_Slot_Index(file);
    return i < 0 ? nullptr : g_slots[i].name;
}

void Reset_Base_Path_State() {
    for (Temp_File_Slot& slot : g_slots)
        if (slot.file) Close_Temp_File(slot.file);
    g_base = Base_Path_State{};
}
