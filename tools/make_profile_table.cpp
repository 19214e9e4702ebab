// Build tool: writes the installation's profile table PROFIL (160-byte
// records) and the profile manager's database ProfilData.bin (200-byte
// records) from the readable profile source data/profiles/profiles.csv.
//
//   make_profile_table PROFILES.CSV OUTPUT_FOLDER
//
// Every row is checked (names, kind letter, type number, every number); any
// fault ends the tool with exit code 1 and a line on standard error, and no
// file is written. Both files are written through a work file that replaces
// the old one only when complete. data/profiles/README.md describes the
// columns and how they fill the value slots.

#include "profiles/profile_manager.h"
#include "profiles/profile_table.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Profile_Row {
    int                           line;
    std::string                   name;         // table name, e.g. "HE200A"
    std::string                   manager_name; // e.g. "HE 200 A"
    int                           kind;
    int                           type_number;
    std::map<std::string, double> v;
};

const char* const kNumber_Columns[] = {
    "h_mm",      "b_mm",     "tw_mm",  "tf_mm",     "r1_mm",     "r2_mm",     "q_mm",
    "slope_pct", "A_cm2",    "G_kg_m", "zs_cm",     "ys_cm",     "tan_alpha", "Iy_cm4",
    "Iz_cm4",    "I1_cm4",   "I2_cm4", "W1neg_cm3", "W1pos_cm3", "W2neg_cm3", "W2pos_cm3",
    "Wply_cm3",  "Wplz_cm3", "i1_cm",  "i2_cm",     "It_cm4",    "Iw_cm6",    "yM_cm"};

bool Fail(const std::string& message) {
    fprintf(stderr, "make_profile_table: %s\n", message.c_str());
    return false;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    size_t                   start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

bool Parse_Number(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(value);
}

bool Valid_Table_Name(const std::string& name) {
    if (name.empty() || name.size() > static_cast<size_t>(kProfil_Name_Length)) return false;
    for (unsigned char c : name)
        if (c <= ' ' || c > '~' || islower(c)) return false;
    return true;
}

// Case-insensitive order that folds letters to lower case, as the database is sorted.
int Compare_Folded(const std::string& a, const std::string& b) {
    for (size_t i = 0;; ++i) {
        const int c = i < a.size() ? tolower(static_cast<unsigned char>(a[i])) : 0;
        const int d = i < b.size() ? tolower(static_cast<unsigned char>(b[i])) : 0;
        if (c != d || c == 0) return c - d;
    }
}

bool Read_Rows(const char* path, std::vector<Profile_Row>& rows) {
    FILE* f = fopen(path, "rb");
    if (!f) return Fail(std::string("cannot read ") + path);
    std::vector<std::string> lines;
    std::string              line;
    for (int c; (c = fgetc(f)) != EOF;) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    fclose(f);
    if (!line.empty()) lines.push_back(line);
    if (lines.empty()) return Fail("empty profile source");

    const std::vector<std::string> header = Split(lines[0]);
    std::map<std::string, size_t>  column;
    for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
    for (const char* c : {"name", "manager_name", "kind", "type"})
        if (!column.count(c)) return Fail(std::string("column missing: ") + c);
    for (const char* c : kNumber_Columns)
        if (!column.count(c)) return Fail(std::string("column missing: ") + c);

    for (size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].empty()) continue;
        const std::vector<std::string> f = Split(lines[n]);
        const std::string              where = "line " + std::to_string(n + 1) + ": ";
        if (f.size() != header.size()) return Fail(where + "wrong number of fields");
        Profile_Row r;
        r.line = static_cast<int>(n + 1);
        r.name = f[column["name"]];
        r.manager_name = f[column["manager_name"]];
        if (!Valid_Table_Name(r.name)) return Fail(where + "bad name '" + r.name + "'");
        if (r.manager_name.empty() ||
            r.manager_name.size() + r.name.size() > static_cast<size_t>(kManager_Text_Size))
            return Fail(where + "manager name and name longer than 39 bytes");
        const std::string& kind = f[column["kind"]];
        if (kind.size() != 1 || Manager_Kind_Code(kind[0]) < 0)
            return Fail(where + "bad kind '" + kind + "'");
        r.kind = kind[0];
        double type;
        if (!Parse_Number(f[column["type"]], type) || type != std::floor(type) || type < 1 ||
            type > 60)
            return Fail(where + "type number outside 1-60");
        r.type_number = static_cast<int>(type);
        for (const char* c : kNumber_Columns) {
            double value;
            if (!Parse_Number(f[column[c]], value))
                return Fail(where + "bad number in column " + c);
            r.v[c] = value;
        }
        rows.push_back(std::move(r));
    }
    return true;
}

// The 35 table values of a row (data/profiles/README.md): dimensions from mm
// to cm, section values as they stand; moduli of the negative side negative.
void Table_Values(const Profile_Row& r, float* t) {
    auto v = [&](const char* c) { return r.v.at(c); };
    std::fill(t, t + kProfil_Values, 0.0f);
    t[kT_Height] = static_cast<float>(v("h_mm") / 10);
    t[kT_Width] = static_cast<float>(v("b_mm") / 10);
    t[kT_Web] = static_cast<float>(v("tw_mm") / 10);
    t[kT_Flange] = static_cast<float>(v("tf_mm") / 10);
    t[kT_Area] = static_cast<float>(v("A_cm2"));
    t[kT_Mass] = static_cast<float>(v("G_kg_m"));
    t[kT_Centroid_Z] = static_cast<float>(v("zs_cm"));
    t[kT_Centroid_Y] = static_cast<float>(v("ys_cm"));
    t[kT_Tan_Alpha] = static_cast<float>(v("tan_alpha"));
    t[kT_Iy] = static_cast<float>(v("Iy_cm4"));
    t[kT_Iz] = static_cast<float>(v("Iz_cm4"));
    t[kT_Radius_1] = static_cast<float>(v("i1_cm"));
    t[kT_Radius_2] = static_cast<float>(v("i2_cm"));
    t[kT_I1] = static_cast<float>(v("I1_cm4"));
    t[kT_W1_Neg] = static_cast<float>(-std::fabs(v("W1neg_cm3")));
    t[kT_W1_Pos] = static_cast<float>(std::fabs(v("W1pos_cm3")));
    t[kT_Wpl_Y] = t[kT_Wpl_Y_Copy] = static_cast<float>(v("Wply_cm3"));
    t[kT_I2] = static_cast<float>(v("I2_cm4"));
    t[kT_W2_Neg] = static_cast<float>(-std::fabs(v("W2neg_cm3")));
    t[kT_W2_Pos] = static_cast<float>(std::fabs(v("W2pos_cm3")));
    t[kT_Wpl_Z] = t[kT_Wpl_Z_Copy] = static_cast<float>(v("Wplz_cm3"));
    t[kT_It] = static_cast<float>(v("It_cm4"));
    t[kT_Iw] = static_cast<float>(v("Iw_cm6"));
    t[kT_Root_Radius] = static_cast<float>(v("r1_mm") / 10);
    t[kT_Toe_Radius] = static_cast<float>(v("r2_mm") / 10);
    t[kT_Fillet_Depth] = static_cast<float>(v("q_mm") / 10);
}

// The manager's 39 values: 0-8 and 10-27 are table values 0-8 and 9-26,
// value 9 the shear centre, 29 table value 27, 37 the flange slope.
void Manager_Values(const Profile_Row& r, const float* t, float* m) {
    std::fill(m, m + kManager_Values, 0.0f);
    for (int i = 0; i <= 8; ++i) m[i] = t[i];
    for (int i = 9; i <= 26; ++i) m[i + 1] = t[i];
    m[kM_Shear_Centre_Y] = static_cast<float>(r.v.at("yM_cm"));
    m[kM_Table_Slot_27] = t[kT_Fillet_Depth];
    m[kM_Slope] = static_cast<float>(r.v.at("slope_pct"));
}

bool Write_File(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::string work = path + ".work";
    FILE*             f = fopen(work.c_str(), "wb");
    if (!f) return Fail("cannot write " + work);
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (fclose(f) != 0 || !ok) {
        remove(work.c_str());
        return Fail("cannot write " + work);
    }
    if (rename(work.c_str(), path.c_str()) != 0) {
        remove(work.c_str());
        return Fail("cannot replace " + path);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s PROFILES.CSV OUTPUT_FOLDER\n", argv[0]);
        return 1;
    }
    std::vector<Profile_Row> rows;
    if (!Read_Rows(argv[1], rows)) return 1;
    if (rows.empty()) return Fail("no profiles"), 1;

    // PROFIL: sorted by the bytes of the names.
    std::vector<const Profile_Row*> by_name;
    for (const Profile_Row& r : rows) by_name.push_back(&r);
    std::sort(by_name.begin(), by_name.end(),
              [](const Profile_Row* a, const Profile_Row* b) { return a->name < b->name; });
    std::vector<unsigned char> table(by_name.size() * kProfil_Record_Size);
    for (size_t i = 0; i < by_name.size(); ++i) {
        const Profile_Row& r = *by_name[i];
        if (i > 0 && by_name[i - 1]->name == r.name)
            return Fail("line " + std::to_string(r.line) + ": name given twice: " + r.name), 1;
        Profil_Table_Record rec;
        snprintf(rec.name, sizeof rec.name, "%s", r.name.c_str());
        Table_Values(r, rec.values);
        snprintf(rec.tag, sizeof rec.tag, "%03d%c", r.type_number, r.kind);
        if (!Encode_Profil_Record(rec, table.data() + i * kProfil_Record_Size))
            return Fail("line " + std::to_string(r.line) + ": cannot encode " + r.name), 1;
    }

    // ProfilData.bin: sorted by the manager's names, folded to lower case.
    std::vector<const Profile_Row*> by_manager(by_name);
    std::sort(by_manager.begin(), by_manager.end(), [](const Profile_Row* a, const Profile_Row* b) {
        return Compare_Folded(a->manager_name, b->manager_name) < 0;
    });
    std::vector<unsigned char> database(by_manager.size() * kManager_Record_Size);
    for (size_t i = 0; i < by_manager.size(); ++i) {
        const Profile_Row& r = *by_manager[i];
        if (i > 0 && Compare_Folded(by_manager[i - 1]->manager_name, r.manager_name) == 0)
            return Fail("line " + std::to_string(r.line) +
                        ": manager name given twice: " + r.manager_name),
                   1;
        Profile_Manager_Record rec;
        rec.name = r.manager_name;
        rec.alias = r.name;
        rec.kind = r.kind;
        rec.type_number = r.type_number;
        float t[kProfil_Values];
        Table_Values(r, t);
        Manager_Values(r, t, rec.values);
        const int p = static_cast<int>(i % 16);
        if (!Encode_Profile_Manager_Record(rec, p, database.data() + i * kManager_Record_Size))
            return Fail("line " + std::to_string(r.line) + ": cannot encode " + r.name), 1;
    }

    const std::string folder(argv[2]);
    if (!Write_File(folder + "/PROFIL", table) || !Write_File(folder + "/ProfilData.bin", database))
        return 1;
    return 0;
}
