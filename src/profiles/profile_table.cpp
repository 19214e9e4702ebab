/*
 * Answers questions about rolled profiles by name. A look-up goes to the profile manager if that
 * is available and otherwise to a binary search of the table file, which is opened for the call
 * and closed again. Results, registered profiles and the family name lists live in the one state
 * object g, so the calls affect each other through it. The registry fills its entries through the
 * look-up, and the counted forms turn a character run into a string and pass it to the plain
 * functions. The tube functions work from two fixed lists, and just the one that builds a name
 * reads the table.
 */
#include "profiles/profile_table.h"

#include "base/numeric.h"
#include "base/safe_file.h"
#include "host/services/environment.h"
#include "host/ui/prop_sheet.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int  kKey_Size = 36; // names of the cache and the registry: 35 characters
constexpr int  kFamilies = 13;
// Position 0 becomes id 0x20001, so an id is never 0, the value that stands for failure.
constexpr int  kRegistry_Id_Bit = 0x20000;
constexpr char kHalf_Sign = static_cast<char>(0xAB); // ½ in CP850

// Holds the last successful look-up under its trimmed name. valid is set only together with a
// result of 1 or more, so a failure is never answered from here.
struct Lookup_Cache {
    bool  valid = false;
    char  name[kKey_Size] = {};
    float values[kProfil_Values] = {};
    char  tag[5] = {};
    int   result = 0;
};

// The values and the kind are copied in at registration and are not refreshed later.
struct Registry_Entry {
    int   id;
    int   kind;
    char  name[kKey_Size];
    float values[kProfil_Values];
};

// lists has one element more than there are families, so that a family number indexes it directly;
// element 0 stays empty.
struct Table_State {
    Lookup_Cache                cache;
    std::vector<Registry_Entry> registry;
    bool                        lists_loaded = false;
    std::vector<std::string>    lists[kFamilies + 1];
};

Table_State g;

// The diameters refer to these texts by index, so inserting or reordering one shifts all their
// ranges. The leading blanks do no harm to atof, which skips them.
const char* const kTube_Thickness_Texts[kTube_Thicknesses] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

struct Tube_Diameter {
    const char* text;
    int         first, last; // thickness index range
};

// Example: 114.3 with 5 to 30 allows the walls from 2.0 to 32.0.
const Tube_Diameter kTube_Diameter_List[kTube_Diameters] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},
    {"  19.0", 0, 13},  {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},
    {"  26.9", 0, 16},  {"  30.0", 0, 16},  {"  31.8", 0, 17},  {"  33.7", 0, 17},
    {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},  {"  48.3", 1, 21},
    {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},
    {"  82.5", 3, 26},  {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},
    {" 114.3", 5, 30},  {" 127.0", 5, 31},  {" 133.0", 5, 31},  {" 139.7", 5, 32},
    {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},  {" 177.8", 8, 35},
    {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37},
    {" 457.0", 10, 37}, {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37},
    {" 660.0", 12, 37}, {" 711.0", 12, 30}, {" 762.0", 12, 31}, {" 813.0", 12, 32},
    {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32}};

int Upper(int c) {
    // toupper is undefined for negative values other than EOF, and a plain char such as the half
    // sign may be negative; hence the cast.
    return toupper(static_cast<unsigned char>(c));
}

// Copies text (null: empty) without blanks at both ends, at most size - 1 characters.
void Trimmed_Copy(char* out, int size, const char* text) {
    std::string  s = text ? text : "";
    const size_t a = s.find_first_not_of(' ');
    // A text of blanks alone finds no first character and becomes empty; substr with npos as its
    // start would throw.
    s = a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
    if (s.size() > static_cast<size_t>(size - 1)) s.resize(static_cast<size_t>(size - 1));
    memcpy(out, s.c_str(), s.size() + 1);
}

// unique_ptr calls this for a non-null pointer only, so fclose never receives null.
struct File_Closer {
    void operator()(FILE* f) const { fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

// DATA/PROFIL opened for reading, or null.
File_Ptr Open_Table() {
    const char* data = KWSGetEnv("DATA");
    if (!data) return nullptr;
    return File_Ptr(Open_Regular_For_Reading((std::string(data) + "/PROFIL").c_str()));
}

// index is 0-based. The seek is absolute, so earlier reads or the size query do not matter, and a
// record cut short by the end of the file counts as a failure.
bool Read_Record(FILE* f, long index, unsigned char* bytes) {
    return fseek(f, index * kProfil_Record_Size, SEEK_SET) == 0 &&
           fread(bytes, 1, kProfil_Record_Size, f) == static_cast<size_t>(kProfil_Record_Size);
}

// Length of a record's name: up to its first blank, at most 15 characters.
int Record_Name_Length(const unsigned char* rec) {
    int n = 0;
    while (n < kProfil_Name_Length && rec[n] != ' ') ++n;
    return n;
}

// The sought name (already in capitals) against a record's name: 0 when equal
// ignoring case; else below (< 0) or above (> 0) by the bytes, a name that
// ends first lying below.
int Compare_With_Record(const char* sought, const unsigned char* rec) {
    const int n = Record_Name_Length(rec);
    const int m = static_cast<int>(strlen(sought));
    // Equality ignores case, but the order below does not, because the search has to follow the
    // byte order in which the file is sorted.
    if (m == n) {
        int i = 0;
        while (i < n && Upper(sought[i]) == Upper(rec[i])) ++i;
        if (i == n) return 0;
    }
    // Example: "IPE80" lies above "IPE100" since '8' > '1', and "IPE30" lies below "IPE300" since
    // it ends first.
    for (int i = 0;; ++i) {
        if (i == m) return i == n ? 0 : -1;
        if (i == n) return 1;
        // Both sides are compared as unsigned bytes; a signed char would put codes from 0x80 up
        // before the letters.
        const int c = static_cast<unsigned char>(sought[i]);
        if (c != rec[i]) return c < rec[i] ? -1 : 1;
    }
}

// The record's values and tag; false, nothing stored, when a value is no
// finite number (the record cannot be read: its values would pass every
// comparison).
bool Store_Values(const unsigned char* rec, float* values, char* tag) {
    Profil_Table_Record r;
    Decode_Profil_Record(rec, r);
    // All values are checked before the first copy, so the caller's arrays are never half filled.
    for (float v : r.values)
        if (!std::isfinite(v)) return false;
    if (values) memcpy(values, r.values, sizeof r.values);
    if (tag) memcpy(tag, r.tag, 5);
    return true;
}

void Load_Lists() {
    if (g.lists_loaded) return;
    File_Ptr f = Open_Table();
    // lists_loaded stays false here, so the next call tries again.
    if (!f) return;
    for (auto& list : g.lists) list.clear();
    unsigned char rec[kProfil_Record_Size];
    // Reading in file order keeps each list in table order; an incomplete last record ends the
    // loop.
    while (fread(rec, 1, sizeof rec, f.get()) == sizeof rec) {
        const std::string name(reinterpret_cast<const char*>(rec),
                               static_cast<size_t>(Record_Name_Length(rec)));
        // Names without a family, such as the round tubes "R...", give 0 and are left out.
        if (const int family = Rolled_Name_Family(name.c_str())) g.lists[family].push_back(name);
    }
    g.lists_loaded = true;
}

// Compares the trimmed name exactly, so names that differ in case are separate entries. The
// pointer is good only until the registry grows or is reset.
const Registry_Entry* Registry_Find(const char* name) {
    char key[kKey_Size];
    Trimmed_Copy(key, kKey_Size, name);
    for (const Registry_Entry& e : g.registry)
        if (strcmp(e.name, key) == 0) return &e;
    return nullptr;
}

void Copy_Wanted(const Registry_Entry& e, float* values, int wanted, int* kind) {
    if (values)
        for (int i = 0; i < wanted; ++i) values[i] = i < kProfil_Values ? e.values[i] : 0.0f;
    if (kind) *kind = e.kind;
}

const Registry_Entry* Registry_At(int id) {
    if (!(id & kRegistry_Id_Bit)) return nullptr;
    // 0x20001 gives position 0. The bare bit 0x20000 gives -1 and is rejected by the range check,
    // as are negative ids.
    const int pos = (id & ~kRegistry_Id_Bit) - 1;
    if (pos < 0 || pos >= static_cast<int>(g.registry.size())) return nullptr;
    return &g.registry[static_cast<size_t>(pos)];
}

std::string Counted_Name(const char* name, int length) {
    if (!name || length <= 0) return {};
    // The text need not have a terminator: strnlen reads no further than the given length, and
    // stops earlier at a terminator if there is one.
    return std::string(name, strnlen(name, static_cast<size_t>(std::min(length, kKey_Size - 1))));
}

} // namespace

int Profile_Table_Record_Count(FILE* file) {
    if (!file || fseek(file, 0, SEEK_END) != 0) return 0;
    const long size = ftell(file);
    if (size <= 0) return 0;
    // The division drops an incomplete last record: 330 bytes give 2. The file position is left at
    // the end, so a sequential reader must seek first.
    return static_cast<int>(std::min<long>(size / kProfil_Record_Size, INT_MAX));
}

// Changes the caller's name, and does so even when file is null or count is 0; pass a copy if the
// full text is still needed.
int Search_Profile_File(char* name, FILE* file, int count, float* values, char* tag) {
    if (name)
        if (char* blank = strchr(name, ' ')) *blank = '\0';
    int hit = 0;
    if (name && file && count > 0) {
        std::string sought(name);
        for (char& c : sought) c = static_cast<char>(Upper(c));
        unsigned char rec[kProfil_Record_Size];
        // Plain binary search over all records, by the byte order of the names.
        int lo = 0, hi = count - 1;
        while (lo <= hi) {
            // lo + (hi - lo) / 2 cannot overflow, as lo + hi could for a very large count.
            const int mid = lo + (hi - lo) / 2;
            // A failed read ends the search as not found, since without the record there is no
            // telling which half to go on with.
            if (!Read_Record(file, mid, rec)) break;
            const int cmp = Compare_With_Record(sought.c_str(), rec);
            if (cmp == 0) {
                // Record 0 is reported as 1, which leaves 0 free for not found. If the values are
                // rejected, hit stays 0 and the search still ends.
                if (Store_Values(rec, values, tag)) hit = mid + 1;
                break;
            }
            if (cmp < 0)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
    }
    // Absent name, failed read, rejected values and null arguments all meet here, so they leave
    // the same zeros and "ERR".
    if (!hit) {
        if (values) std::fill(values, values + kProfil_Values, 0.0f);
        if (tag) strcpy(tag, "ERR");
    }
    return hit;
}

int Profile_Not_In_File(char* name, FILE* file, int count, float* values, char* tag) {
    return Search_Profile_File(name, file, count, values, tag) == 0 ? 1 : 0;
}

int Lookup_Profile(const char* name, float* values, char* tag) {
    Lookup_Cache& c = g.cache;
    if (!name) {
        c.valid = false;
        return 0;
    }
    char key[kKey_Size];
    Trimmed_Copy(key, kKey_Size, name);
    // The cache is asked before the source is chosen, so a hit returns what was stored, whichever
    // source it came from.
    if (c.valid && strcmp(c.name, key) == 0) {
        if (values) memcpy(values, c.values, sizeof c.values);
        if (tag) memcpy(tag, c.tag, sizeof c.tag);
        return c.result;
    }

    // Starts at zero because the manager branch does not fill slots 28 and 34.
    float v[kProfil_Values] = {};
    char  t[5] = {};
    int   result;
    if (Catalox_Available()) {
        const Profile_Manager_Record* r = Find_Profile_Manager_Record(key);
        // While the manager is available its answer is final: a name it does not know fails here
        // and is not sought in the table file.
        if (!r) {
            c.valid = false;
            if (values) std::fill(values, values + kProfil_Values, 0.0f);
            if (tag) strcpy(tag, "ERR");
            return 0;
        }
        const float* m = r->values;
        for (int i = 0; i <= 8; ++i) v[i] = m[i];
        // From slot 9 on the manager's values lie one place higher: slot 9 takes m[10] and slot 26
        // takes m[27]. Slots 29 to 33 follow the same shift, and slot 27 has its own source.
        for (int i = 9; i <= 26; ++i) v[i] = m[i + 1];
        v[27] = m[kM_Table_Slot_27];
        for (int i = 29; i <= 33; ++i) v[i] = m[i + 1];
        // In these slots a negative value becomes 0. The signed moduli in slots 14 and 19 are not
        // in the list and keep their minus sign.
        for (int i : {24, 25, 26, 27, 29, 30, 31, 32, 33}) v[i] = std::max(v[i], 0.0f);
        strcpy(t, "0   ");
        result = kProfile_From_Manager;
    } else {
        File_Ptr f = Open_Table();
        if (!f) {
            c.valid = false;
            return 0;
        }
        char sought[kKey_Size];
        // The search cuts its name at the first blank. Working on a copy keeps key whole for the
        // cache, so "IPE300 A" is sought as "IPE300" but stored in full.
        memcpy(sought, key, sizeof sought);
        result = Search_Profile_File(sought, f.get(), Profile_Table_Record_Count(f.get()), v, t);
        // Copied before the result is tested, so that on a failure the caller receives the zeros
        // and "ERR" that the search has set.
        if (values) memcpy(values, v, sizeof v);
        if (tag) memcpy(tag, t, sizeof t);
        if (result < 1) {
            c.valid = false;
            return result;
        }
    }
    // Reached only after a success from either source; each failure has returned above with the
    // cache emptied.
    c.valid = true;
    memcpy(c.name, key, sizeof c.name);
    memcpy(c.values, v, sizeof v);
    memcpy(c.tag, t, sizeof t);
    c.result = result;
    if (values) memcpy(values, v, sizeof v);
    if (tag) memcpy(tag, t, sizeof t);
    return result;
}

// The name is not trimmed for the letter rules, so a leading blank makes the kind unknown there.
// kKind_Round_Bar comes from the manager's letter alone; no first letter leads to it.
int Profile_Kind_Of_Name(const char* name) {
    if (!name) return kKind_Unknown;
    if (Catalox_Available())
        if (const Profile_Manager_Record* r = Find_Profile_Manager_Record(name)) {
            switch (r->kind) {
            case 'D': return kKind_I;
            case 'F': return kKind_Flat_Bar;
            case 'K': return kKind_Round_Tube;
            case 'L': return kKind_Angle;
            case 'O': return kKind_Round_Bar;
            case 'R': return kKind_Rect_Hollow;
            case 'T': return kKind_T;
            case 'U': return kKind_Channel;
            case 'Z': return kKind_Z;
            default: break; // 'E' and others: by the name's letters
            }
        }
    if (name[0] == kHalf_Sign) return kKind_T;
    // The second letter is compared in capitals too, so that "rr..." is a
    // rectangular hollow section as "RR..." is.
    const int second = name[0] ? Upper(name[1]) : 0;
    switch (Upper(name[0])) {
    case '1':
    case 'T': return kKind_T;
    case 'C':
    case 'U': return kKind_Channel;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W': return kKind_I;
    case 'F': return kKind_Flat_Bar;
    case 'L': return kKind_Angle;
    case 'M': return kKind_Rect_Hollow;
    case 'Q': return second == 'R' ? kKind_Rect_Hollow : kKind_Unknown;
    // "RR100X50X4" is a rectangular hollow section, "R48.3X2.6" a round tube.
    case 'R': return second == 'R' ? kKind_Rect_Hollow : kKind_Round_Tube;
    case 'Z': return kKind_Z;
    default: return kKind_Unknown;
    }
}

int Get_Profile_Kind_Index(const char* name) {
    // Indexed by kind; element 0 is only a filler. Kinds 2 to 4 change places, the others move
    // down by one: an angle, kind 5, becomes 4.
    static const int kShape_Of_Kind[14] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const int        kind = Profile_Kind_Of_Name(name);
    return kind >= 1 && kind <= 13 ? kShape_Of_Kind[kind] : -1;
}

// The pointer leads to constant text that stays valid for the whole run and must not be freed.
const char* Tube_Diameter_Text(int index) {
    return index >= 0 && index < kTube_Diameters ? kTube_Diameter_List[index].text : nullptr;
}

const char* Tube_Thickness_Text(int index) {
    return index >= 0 && index < kTube_Thicknesses ? kTube_Thickness_Texts[index] : nullptr;
}

int Tube_Thickness_Range(int diameter, int* first, int* last) {
    const bool ok = diameter >= 0 && diameter < kTube_Diameters;
    // Both outputs are set even on failure, so a caller's uninitialised variables hold -1
    // afterwards.
    if (first) *first = ok ? kTube_Diameter_List[diameter].first : -1;
    if (last) *last = ok ? kTube_Diameter_List[diameter].last : -1;
    return ok ? 1 : 0;
}

int Round_Tube_Name(int diameter, int thickness, char* name) {
    if (!name) return 0;
    // Written before the checks, so every failing return below leaves this text in the buffer.
    strcpy(name, " ??? ");
    int first, last;
    if (!Tube_Thickness_Range(diameter, &first, &last) || thickness < first || thickness > last)
        return 0;
    const double D = atof(kTube_Diameter_List[diameter].text);
    const double t = atof(kTube_Thickness_Texts[thickness]);
    File_Ptr     f = Open_Table();
    if (!f) return 0;
    // Every record is looked at: where the tubes lie depends on the table.
    unsigned char rec[kProfil_Record_Size];
    while (fread(rec, 1, sizeof rec, f.get()) == sizeof rec) {
        // Zero filled and one byte longer than the longest name, so the copied name is terminated
        // for sscanf.
        char rec_name[kProfil_Name_Size] = {};
        memcpy(rec_name, rec, static_cast<size_t>(Record_Name_Length(rec)));
        float d, w;
        // Numbers are compared, not texts, so "R60.3X5" matches the list's "5.0". Hollow sections
        // "RR..." fail at the first number, and the first match in file order wins.
        if (sscanf(rec_name, "R%fX%f", &d, &w) == 2 && Reals_Equal(D, d, 0.01) &&
            Reals_Equal(t, w, 0.01)) {
            memcpy(name, rec_name, sizeof rec_name);
            return 1;
        }
    }
    return 0;
}

int Parse_Round_Tube_Name(const char* name, int* diameter, int* position, int* thickness) {
    // Set first, so each early return leaves -1 in whatever was not found.
    if (diameter) *diameter = -1;
    if (position) *position = -1;
    if (thickness) *thickness = -1;
    if (!name || name[0] != 'R') return 0;
    char copy[100];
    snprintf(copy, sizeof copy, "%s", name);
    // With R and X blanked, "R48.3X2.6" becomes " 48.3 2.6": diameter index 15, thickness index 7
    // and, as that diameter starts at 1, position 6. "RR100X50" keeps its second R and fails to
    // scan.
    copy[0] = ' ';
    for (char* p = copy; *p; ++p)
        if (*p == 'X') *p = ' ';
    double D, t;
    if (sscanf(copy, "%lf %lf", &D, &t) != 2) return 0;
    int di = -1;
    for (int i = 0; i < kTube_Diameters && di < 0; ++i)
        if (Reals_Equal(D, atof(kTube_Diameter_List[i].text), 0.01)) di = i;
    if (di < 0) return 0;
    // Stored before the wall is sought, so "R10.2X5" returns 0 with diameter 0: its walls end at
    // index 7, and 5.0 is index 13.
    if (diameter) *diameter = di;
    for (int i = kTube_Diameter_List[di].first; i <= kTube_Diameter_List[di].last; ++i)
        if (Reals_Equal(t, atof(kTube_Thickness_Texts[i]), 0.01)) {
            if (thickness) *thickness = i;
            if (position) *position = i - kTube_Diameter_List[di].first;
            return 1;
        }
    return 0;
}

void Clamp_Round_Tube_Indexes(int* diameter, int* thickness, int* position) {
    if (!diameter || !thickness) return;
    *diameter = std::clamp(*diameter, 0, kTube_Diameters - 1);
    // The range belongs to the clamped diameter, so that step must come first. Diameter 60 becomes
    // 54 with the range 12 to 32; thickness 5 then becomes 12, position 0.
    const Tube_Diameter& d = kTube_Diameter_List[*diameter];
    *thickness = std::clamp(*thickness, d.first, d.last);
    if (position) *position = *thickness - d.first;
}

int Fill_Tube_Diameter_Stringlist(int list, int colour) {
    int added = 0;
    for (int i = 0; i < kTube_Diameters; ++i) {
        // A negative result ends the filling; the texts added before it stay in the list and are
        // counted.
        if (Fill_Stringlist_of_PS(list, kTube_Diameter_List[i].text, colour) < 0) break;
        ++added;
    }
    return added;
}

int Fill_Tube_Thickness_Stringlist(int diameter, int list, int colour) {
    int first, last;
    if (!Tube_Thickness_Range(diameter, &first, &last)) return 0;
    int added = 0;
    // The k-th text added, counted from 0, is thickness index first + k, so k equals the position
    // of the parse and clamp functions.
    for (int i = first; i <= last; ++i) {
        if (Fill_Stringlist_of_PS(list, kTube_Thickness_Texts[i], colour) < 0) break;
        ++added;
    }
    return added;
}

int Rolled_Name_Family(const char* name) {
    if (!name || !name[0]) return 0;
    if (name[0] == kHalf_Sign || strncmp(name, "1/2", 3) == 0) return 1;
    // Zero filled, so a name shorter than three characters is still terminated for strcmp.
    char head[4] = {};
    for (int i = 0; i < 3 && name[i]; ++i) head[i] = static_cast<char>(Upper(name[i]));
    // The three-letter heads are tested before the single letters, otherwise "MSH" would land in
    // family 7. Other names in D have no family.
    if (strcmp(head, "DIL") == 0) return 3;
    if (strcmp(head, "MSH") == 0) return 8;
    switch (head[0]) {
    case 'C': return 2;
    case 'H': return 4;
    case 'I': return 5;
    case 'L': return 6;
    case 'M': return 7;
    case 'S': return 9;
    case 'T': return 10;
    case 'U': return 11;
    case 'W': return 12;
    case 'Z': return 13;
    default: return 0;
    }
}

int Rolled_Name_Count(int family) {
    // Guards the index into g.lists, and turns family 0 of an unknown name into an empty list.
    if (family < 1 || family > kFamilies) return 0;
    Load_Lists();
    return static_cast<int>(g.lists[family].size());
}

const char* Rolled_Name(int family, int position) {
    // The count also loads the lists and checks the family, so it must run before the access
    // below. The returned pointer stays valid until the state is reset.
    if (position < 0 || position >= Rolled_Name_Count(family)) return nullptr;
    return g.lists[family][static_cast<size_t>(position)].c_str();
}

int Rolled_Name_Position(const char* name) {
    const int family = Rolled_Name_Family(name);
    for (int i = 0; i < Rolled_Name_Count(family); ++i)
        if (g.lists[family][static_cast<size_t>(i)] == name) return i;
    return -1;
}

int Register_Profile(const char* name) {
    if (!name) return 0;
    // Registering a name twice returns the first id and adds nothing.
    if (const Registry_Entry* e = Registry_Find(name)) return e->id;
    Registry_Entry e{};
    Trimmed_Copy(e.name, kKey_Size, name);
    char tag[5];
    // On a failure the entry is dropped before it reaches the registry, so no position is used up.
    if (Lookup_Profile(e.name, e.values, tag) <= 0) return 0;
    e.kind = Profile_Kind_Of_Name(e.name);
    // Taken before the push, so size() + 1 is the new entry's 1-based position. Entries are never
    // removed singly, which keeps ids valid until a reset.
    e.id = static_cast<int>(g.registry.size() + 1) | kRegistry_Id_Bit;
    if (g.registry.size() == g.registry.capacity()) g.registry.reserve(g.registry.size() + 10);
    g.registry.push_back(e);
    return e.id;
}

int Find_Registered_Profile(const char* name, float* values, int wanted, int* kind) {
    const Registry_Entry* e = name ? Registry_Find(name) : nullptr;
    if (!e) return 0;
    Copy_Wanted(*e, values, wanted, kind);
    return e->id;
}

int Registered_Profile_By_Id(int id, char* name, int size, float* values, int wanted, int* kind) {
    const Registry_Entry* e = Registry_At(id);
    if (!e) return 0;
    // A name too long for the buffer is cut, and the result is always terminated.
    if (name && size > 0) snprintf(name, static_cast<size_t>(size), "%s", e->name);
    Copy_Wanted(*e, values, wanted, kind);
    return e->id;
}

void Lookup_Profile_Counted(int* result, float* values, const char* name, int length) {
    if (!result) return;
    // Without the manager the table is not consulted, and values stays untouched.
    if (!Catalox_Available()) {
        *result = -1;
        return;
    }
    char tag[5];
    *result = Lookup_Profile(Counted_Name(name, length).c_str(), values, tag);
}

void Register_Profile_Counted(int* id, const char* name, int length) {
    if (id) *id = Register_Profile(Counted_Name(name, length).c_str());
}

void Find_Registered_Profile_Counted(int* id, float* values, const int* wanted, int* kind,
                                     const char* name, int length) {
    // A null wanted asks for no values; the id and the kind are still delivered.
    const int n = wanted ? *wanted : 0;
    const int r = Find_Registered_Profile(Counted_Name(name, length).c_str(), values, n, kind);
    if (id) *id = r;
}

void Registered_Profile_By_Id_Counted(int* out_id, const int* id, float* values, const int* wanted,
                                      int* kind, char* name, int length) {
    char      text[kKey_Size] = {};
    const int r =
        Registered_Profile_By_Id(id ? *id : 0, text, kKey_Size, values, wanted ? *wanted : 0, kind);
    if (out_id) *out_id = r;
    // When the id is absent, name keeps its old content.
    if (r && name && length > 0) {
        // A length of 10 gives "IPE300" and four blanks, without a terminator; a shorter field
        // cuts the name.
        const size_t n = std::min(strlen(text), static_cast<size_t>(length));
        memcpy(name, text, n);
        memset(name + n, ' ', static_cast<size_t>(length) - n);
    }
}

void Reset_Profile_Table_State() {
    // Replacing the whole object also ends every id and every pointer from Rolled_Name given out
    // before.
    g = Table_State{};
}
