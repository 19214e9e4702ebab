#include "profiles/profile_search.h"

#include "base/numeric.h"
#include "base/safe_file.h"
#include "host/services/environment.h"
#include "profiles/profile_names.h"
#include "profiles/profile_table.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

Profile_Table_Entry g_entry{};

int Upper(int c) {
    return toupper(static_cast<unsigned char>(c));
}

struct File_Closer {
    void operator()(FILE* f) const { fclose(f); }
};

// An equal angle written with both legs, L<a>X<a>X<t>, as L<a>X<t>.
std::string Equal_Angle_Name(const std::string& key) {
    if (key.size() < 6 || key[0] != 'L') return key;
    const size_t x1 = key.find('X', 1);
    const size_t x2 = x1 == std::string::npos ? x1 : key.find('X', x1 + 1);
    if (x2 == std::string::npos || key.find('X', x2 + 1) != std::string::npos) return key;
    const std::string a = key.substr(1, x1 - 1), b = key.substr(x1 + 1, x2 - x1 - 1);
    if (a.empty() || a != b || x2 + 1 >= key.size()) return key;
    return "L" + a + key.substr(x2);
}

// The PROFIL search: the record whose name, in capitals, is the key.
const Profile_Table_Entry* Search_Table(const char* name) {
    const std::string key = Profile_Table_Name(name);
    if (key.empty() || key.size() > static_cast<size_t>(kProfil_Name_Length)) return nullptr;
    const char* data = KWSGetEnv("DATA");
    if (!data) return nullptr;
    std::unique_ptr<FILE, File_Closer> f(
        Open_Regular_For_Reading((std::string(data) + "/PROFIL").c_str()));
    if (!f) return nullptr;
    unsigned char rec[kProfil_Record_Size];
    while (fread(rec, 1, sizeof rec, f.get()) == sizeof rec) {
        std::string stored;
        for (int i = 0; i < kProfil_Name_Length; ++i) stored += static_cast<char>(Upper(rec[i]));
        stored.erase(stored.find_last_not_of(' ') + 1);
        if (stored != key) continue;
        Profil_Table_Record r;
        Decode_Profil_Record(rec, r);
        g_entry.type_code = r.tag[3];
        std::string padded = key;
        padded.resize(static_cast<size_t>(kProfil_Name_Length), ' ');
        memcpy(g_entry.name, padded.c_str(), padded.size() + 1);
        memcpy(g_entry.values, r.values, sizeof g_entry.values);
        return &g_entry;
    }
    return nullptr;
}

} // namespace

std::string Profile_Table_Name(const char* typed) {
    if (!typed) return "";
    std::string key;
    for (const char* c = typed; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u == ' ' || u == '\t') continue;
        if (u == ',')
            key += '.';
        else if (u == '*' || u == 0x9E) // 0x9E: the multiplication sign of code page 850
            key += 'X';
        else
            key += static_cast<char>(Upper(u));
    }
    if (key.empty()) return key;
    char he[64];
    snprintf(he, sizeof he, "%s", key.c_str());
    Normalise_HE_Name(he);
    return Equal_Angle_Name(he);
}

const Profile_Table_Entry* Find_Profile_Table_Record(const char* name) {
    if (!name) return nullptr;
    if (Catalox_Available()) {
        std::string trimmed(name);
        trimmed.erase(0, std::min(trimmed.size(), trimmed.find_first_not_of(' ')));
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        for (const std::string& n : {std::string(name), trimmed, Profile_Table_Name(name)})
            if (!n.empty() && Table_Entry_From_Manager_Record(n.c_str(), &g_entry)) return &g_entry;
        return nullptr;
    }
    return Search_Table(name);
}

int Profile_Library_Present() {
    if (Catalox_Available()) return 1;
    const char* data = KWSGetEnv("DATA");
    if (!data) return 0;
    std::unique_ptr<FILE, File_Closer> f(
        Open_Regular_For_Reading((std::string(data) + "/PROFIL").c_str()));
    return f ? 1 : 0;
}

int Table_Entry_From_Manager_Record(const char* name, Profile_Table_Entry* entry) {
    const Profile_Manager_Record* r = Find_Profile_Manager_Record(name);
    if (!r || !entry) return 0;
    entry->type_code = static_cast<char>(r->kind);
    for (int i = 0; i <= 8; ++i) entry->values[i] = r->values[i];
    for (int i = 9; i < kEntry_Values; ++i) entry->values[i] = r->values[i + 1];
    if (r->alias.empty())
        snprintf(entry->name, sizeof entry->name, "%s", "neues Profil   ");
    else
        snprintf(entry->name, sizeof entry->name, "%.18s", r->alias.c_str());
    return 1;
}

namespace {

// The shear-area rows and the type numbers that use them.
enum Shear_Row {
    kRow_None,
    kRow_I,
    kRow_Channel,
    kRow_T,
    kRow_Circular,
    kRow_Rect,
    kRow_Angle,
    kRow_Zero
};

struct Type_Range {
    int       first, last;
    Shear_Row row;
};

const Type_Range kShear_Rows[] = {
    {1, 14, kRow_I},         {35, 40, kRow_I},        {45, 47, kRow_I},
    {53, 53, kRow_I},        {58, 58, kRow_I},        {15, 18, kRow_Channel},
    {34, 34, kRow_Channel},  {54, 55, kRow_Channel},  {59, 59, kRow_Channel},
    {19, 23, kRow_T},        {48, 50, kRow_T},        {24, 25, kRow_Circular},
    {41, 41, kRow_Circular}, {44, 44, kRow_Circular}, {26, 29, kRow_Rect},
    {31, 31, kRow_Rect},     {42, 43, kRow_Rect},     {32, 33, kRow_Angle},
    {51, 52, kRow_Angle},    {60, 60, kRow_Angle},    {30, 30, kRow_Zero},
    {56, 57, kRow_Zero},
};

Shear_Row Shear_Row_Of(int type_number) {
    for (const Type_Range& t : kShear_Rows)
        if (type_number >= t.first && type_number <= t.last) return t.row;
    return kRow_None;
}

} // namespace

int Profile_Shear_Areas(const Profile_Manager_Record* record, double* web, double* a_vy,
                        double* a_vz) {
    double          w = 0, vy = 0, vz = 0;
    const Shear_Row row = record ? Shear_Row_Of(record->type_number) : kRow_None;
    if (row != kRow_None) {
        const double h = record->values[kM_Height], b = record->values[kM_Width];
        const double tw = record->values[kM_Web], tf = record->values[kM_Flange];
        const double A = record->values[kM_Area], r = record->values[kM_Radius_1];
        switch (row) {
        case kRow_I: // A_vz = A - 2 b t_f + (t_w + 2 r) t_f
            w = tw * (h - 2 * tf);
            vy = 2 * b * tf;
            vz = A - 2 * b * tf + (tw + 2 * r) * tf;
            break;
        case kRow_Channel: // A_vz = A - 2 b t_f + (t_w + r) t_f
            w = tw * (h - 2 * tf);
            vy = 2 * b * tf;
            vz = A - 2 * b * tf + (tw + r) * tf;
            break;
        case kRow_T: // A_vz = A - b t_f + (t_w + 2 r) t_f / 2
            w = tw * (h - tf);
            vy = b * tf;
            vz = A - b * tf + (tw + 2 * r) * tf / 2;
            break;
        case kRow_Circular: // A_v = 2 A / pi
            vy = vz = 2 * A / kPi;
            break;
        case kRow_Rect: // A_vy = A b / (b + h), A_vz = A h / (b + h)
            if (b + h > 0) {
                vy = A * b / (b + h);
                vz = A * h / (b + h);
            }
            break;
        case kRow_Angle: // the legs: A_vy = b t_f, A_vz = h t_f
            vy = b * tf;
            vz = h * tf;
            break;
        default: break;
        }
    }
    if (web) *web = w;
    if (a_vy) *a_vy = vy;
    if (a_vz) *a_vz = vz;
    return row != kRow_None ? 1 : 0;
}

void Reset_Profile_Search_State() {
    g_entry = Profile_Table_Entry{};
}
