// The walls between the folders: every #include "folder/..." of src/ and app/
// must be permitted by the table of allowed includes in docs/architecture.md.
// The table is read from that page, between its include-table markers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kSource_Dir = EC3_SOURCE_DIR;
const std::string kBegin_Marker = "<!-- include-table -->";
const std::string kEnd_Marker = "<!-- /include-table -->";

// One row: the source folder prefix and what it may include beside itself.
struct Include_Row {
    std::string              prefix;  // "host/ui", "plastic/engine", "app"
    std::vector<std::string> allowed; // folders ("base") or headers ("model/editions.h")
};

struct Include_Table {
    std::vector<Include_Row> rows;
    std::set<std::string>    folders; // first segments of the rows but app: what is checked
};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The cells of a table line "| a | b |"; empty when the line is not one.
std::vector<std::string> Cells(const std::string& line) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '|' || t.back() != '|') return {};
    std::vector<std::string> cells;
    std::string              cell;
    std::istringstream       in(t.substr(1, t.size() - 2));
    while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
    if (t.size() > 2 && t[t.size() - 2] == '|') cells.push_back("");
    return cells;
}

// A folder or header path: lower-case segments of letters, digits and '_'
// joined by '/', a header's last segment ending in ".h".
bool Valid_Path(const std::string& p, bool header_allowed) {
    static const std::regex folder("[a-z0-9_]+(/[a-z0-9_]+)*");
    static const std::regex header("[a-z0-9_]+(/[a-z0-9_]+)*\\.h");
    return std::regex_match(p, folder) || (header_allowed && std::regex_match(p, header));
}

bool Is_Header(const std::string& p) {
    return p.size() > 2 && p.compare(p.size() - 2, 2, ".h") == 0;
}

// The backquoted path of an entry "`x`", or "" when the entry is not one.
std::string Unquote(const std::string& cell) {
    if (cell.size() < 3 || cell.front() != '`' || cell.back() != '`') return "";
    return cell.substr(1, cell.size() - 2);
}

// Reads the table between the markers. Every line there is blank or a table
// line: the header "| folder | may include |", the separator, then one row a
// source folder with "-" or a comma-separated list of backquoted entries.
// Every entry is a row's folder or a header below one. Errors go to errors;
// true when there are none and the table has rows.
bool Parse_Include_Table(const std::string& text, Include_Table* table,
                         std::vector<std::string>* errors) {
    *table = Include_Table{};
    const auto begin = text.find(kBegin_Marker);
    const auto end = text.find(kEnd_Marker);
    if (begin == std::string::npos || end == std::string::npos || end < begin ||
        text.find(kBegin_Marker, begin + 1) != std::string::npos ||
        text.find(kEnd_Marker, end + 1) != std::string::npos) {
        errors->push_back("the table is not between one pair of markers " + kBegin_Marker +
                          " and " + kEnd_Marker);
        return false;
    }
    std::istringstream in(
        text.substr(begin + kBegin_Marker.size(), end - begin - kBegin_Marker.size()));
    std::string line;
    int         n_lines = 0; // table lines seen
    while (std::getline(in, line)) {
        if (Trim(line).empty()) continue;
        const std::vector<std::string> cells = Cells(line);
        const std::string              where = "table line \"" + Trim(line) + "\": ";
        ++n_lines;
        if (cells.size() != 2) {
            errors->push_back(where + "not a table line of two cells");
            continue;
        }
        if (n_lines == 1) {
            if (cells[0] != "folder" || cells[1] != "may include")
                errors->push_back(where + "the header must be | folder | may include |");
            continue;
        }
        if (n_lines == 2) {
            static const std::regex dashes(":?-{3,}:?");
            if (!std::regex_match(cells[0], dashes) || !std::regex_match(cells[1], dashes))
                errors->push_back(where + "the separator line must follow the header");
            continue;
        }
        Include_Row row;
        row.prefix = Unquote(cells[0]);
        if (!Valid_Path(row.prefix, false)) {
            errors->push_back(where + "the folder must be one backquoted folder path");
            continue;
        }
        for (const Include_Row& r : table->rows)
            if (r.prefix == row.prefix) errors->push_back(where + "a second row of " + row.prefix);
        if (cells[1] != "-") {
            std::istringstream list(cells[1]);
            std::string        entry;
            while (std::getline(list, entry, ',')) {
                const std::string path = Unquote(Trim(entry));
                if (!Valid_Path(path, true))
                    errors->push_back(where + "\"" + Trim(entry) +
                                      "\" is not a backquoted folder or header path");
                else if (std::count(row.allowed.begin(), row.allowed.end(), path))
                    errors->push_back(where + path + " twice");
                else
                    row.allowed.push_back(path);
            }
        }
        table->rows.push_back(row);
        if (row.prefix != "app") table->folders.insert(row.prefix.substr(0, row.prefix.find('/')));
    }
    if (n_lines < 3) errors->push_back("the table has no rows");
    // Every entry names a row's folder or a header below one (so a typo in a
    // folder name cannot permit nothing quietly).
    for (const Include_Row& row : table->rows)
        for (const std::string& a : row.allowed) {
            const bool header = Is_Header(a);
            bool       known = false;
            for (const Include_Row& r : table->rows)
                if (r.prefix != "app" &&
                    (header ? a.compare(0, r.prefix.size() + 1, r.prefix + "/") == 0
                            : a == r.prefix))
                    known = true;
            if (!known)
                errors->push_back("row " + row.prefix + ": " + a +
                                  (header ? " is not a header of a folder with a row"
                                          : " is not a folder with a row"));
        }
    return errors->empty();
}

// The row of a source folder ("host/ui", "app"): the longest matching prefix,
// or null.
const Include_Row* Row_Of(const Include_Table& table, const std::string& folder) {
    const Include_Row* best = nullptr;
    for (const Include_Row& r : table.rows)
        if ((folder == r.prefix || folder.compare(0, r.prefix.size() + 1, r.prefix + "/") == 0) &&
            (!best || r.prefix.size() > best->prefix.size()))
            best = &r;
    return best;
}

// Whether path is the entry itself or lies under it.
bool Under(const std::string& path, const std::string& entry) {
    return path == entry || path.compare(0, entry.size() + 1, entry + "/") == 0;
}

// The source folder of a file named from the repository root: "src/host/ui/
// menu.cpp" is in "host/ui", "app/ec3weld.cpp" in "app".
std::string Folder_Of(const std::string& file) {
    const std::string f = file.compare(0, 4, "src/") == 0 ? file.substr(4) : file;
    const auto        slash = f.rfind('/');
    return slash == std::string::npos ? "" : f.substr(0, slash);
}

// The includes of one file (named from the repository root, text as read)
// that the table does not permit, each as "file:line: #include "x" (why)";
// a file of a folder without a row is one breach. Only includes whose first
// segment is one of the table's folders are checked; checked (when given)
// counts them.
std::vector<std::string> Check_Source(const Include_Table& table, const std::string& file,
                                      const std::string& text, int* checked = nullptr) {
    static const std::regex  include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    const std::string        folder = Folder_Of(file);
    const Include_Row*       row = Row_Of(table, folder);
    if (!row) return {file + ": the folder " + folder + " has no row in the table"};
    std::istringstream in(text);
    std::string        line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (line.find("include") == std::string::npos || !std::regex_search(line, m, include))
            continue;
        const std::string target = m[1];
        const auto        slash = target.find('/');
        if (slash == std::string::npos || !table.folders.count(target.substr(0, slash))) continue;
        if (checked) ++*checked;
        const std::string here = file + ":" + std::to_string(n) + ": #include \"" + target + "\"";
        bool              ok = Under(target, row->prefix);
        for (const std::string& a : row->allowed) ok = ok || Under(target, a);
        if (!ok) out.push_back(here + " (not permitted for " + row->prefix + ")");
    }
    return out;
}

std::string Read_Text(const std::string& path) {
    std::ifstream      in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The table of the repository's docs/architecture.md; a failure when it cannot
// be read.
Include_Table Repository_Table() {
    Include_Table            table;
    std::vector<std::string> errors;
    const std::string        text = Read_Text(kSource_Dir + "/docs/architecture.md");
    EXPECT_FALSE(text.empty()) << "docs/architecture.md cannot be read";
    EXPECT_TRUE(Parse_Include_Table(text, &table, &errors));
    for (const std::string& e : errors) ADD_FAILURE() << "docs/architecture.md: " << e;
    // Includes of a folder of src/ that has no row are checked too (and fail).
    for (const auto& e : fs::directory_iterator(kSource_Dir + "/src"))
        if (e.is_directory()) table.folders.insert(e.path().filename().string());
    return table;
}

// A file, one include of it, and whether the table refuses that include: the
// walls themselves, so that widening the table across one fails here.
struct Wall_Case {
    const char* file;
    const char* include;
    bool        reported;
};
const Wall_Case kWalls[] = {
    {"src/thinwall/x.cpp", "views/view_area.h", true},
    {"src/thinwall/x.cpp", "sketch/sketch_pens.h", true},
    {"src/thinwall/x.cpp", "host/ui/message_box.h", true},
    {"src/thinwall/x.cpp", "plastic/capacity.h", true},
    {"src/thinwall/x.cpp", "plastic/engine/strain_plane.h", false},
    {"src/thinwall/x.cpp", "thinwall/computing_section.h", false},
    {"src/thinwall/x.cpp", "profiles/profil.h", true},
    {"src/plastic/x.cpp", "widgets/value_picker.h", true},
    {"src/plastic/x.cpp", "thinwall/analysis_run.h", false},
    {"src/plastic/engine/x.cpp", "thinwall/analysis_run.h", true},
    {"src/plastic/engine/x.cpp", "base/numeric.h", false},
    {"src/host/ui/x.cpp", "model/weld_component.h", true},
    {"src/host/gfx/x.cpp", "base/alloc.h", true},
    {"src/host/x.cpp", "host/gfx/screen.h", false},
    {"src/base/x.cpp", "host/ui/message_box.h", false},
    {"src/base/x.cpp", "model/load_cases.h", true},
    {"src/model/x.cpp", "design/design_run.h", true},
    {"src/weld/x.cpp", "position/startup.h", true},
    {"src/weld/din/x.cpp", "weld/weld_seam.h", false},
    {"src/nad/x.cpp", "views/view_area.h", false},
    {"src/nad/x.cpp", "pages/dialogs.h", true},
    {"src/printout/x.cpp", "base/editions.h", false},
    {"src/printout/x.cpp", "model/weld_component.h", true},
    {"src/profiles/x.cpp", "base/position_names.h", false},
    {"src/profiles/x.cpp", "position/startup.h", true},
    {"app/x.cpp", "position/startup.h", false},
    {"src/gadgets/x.cpp", "base/alloc.h", true},            // no row
    {"src/thinwall/x.cpp", "cminpack-1/cminpack.h", false}, // not a folder of ours
    {"src/thinwall/x.cpp", "real_compare.h", false},        // no folder at all
};

} // namespace

TEST(IncludeWalls, EveryIncludeIsPermittedByTheTable) {
    const Include_Table table = Repository_Table();
    ASSERT_FALSE(table.rows.empty());

    // Every header the table names exists.
    for (const Include_Row& row : table.rows)
        for (const std::string& a : row.allowed)
            if (Is_Header(a)) {
                EXPECT_TRUE(fs::is_regular_file(kSource_Dir + "/src/" + a))
                    << "row " << row.prefix << " names " << a << ", which does not exist";
            }

    std::vector<std::string> files;
    for (const char* top : {"src", "app"})
        for (const auto& e : fs::recursive_directory_iterator(kSource_Dir + "/" + top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(fs::relative(e.path(), kSource_Dir).generic_string());
        }
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 100u) << "the sources under " << kSource_Dir << " were not found";

    std::vector<std::string> breaches;
    int                      checked = 0;
    for (const std::string& f : files) {
        const std::vector<std::string> b =
            Check_Source(table, f, Read_Text(kSource_Dir + "/" + f), &checked);
        breaches.insert(breaches.end(), b.begin(), b.end());
    }
    EXPECT_GT(checked, 1000) << "too few includes were checked";
    std::string list;
    for (const std::string& b : breaches) list += b + "\n";
    EXPECT_TRUE(breaches.empty())
        << breaches.size() << " includes the table in docs/architecture.md does not permit:\n"
        << list;
}

TEST(IncludeWalls, WrongIncludesAreReported) {
    const Include_Table table = Repository_Table();
    for (const Wall_Case& c : kWalls) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        const std::string text = "// one line\n#include \"" + std::string(c.include) + "\"\n";
        const std::vector<std::string> b = Check_Source(table, c.file, text);
        EXPECT_EQ(b.size(), c.reported ? 1u : 0u);
        if (!b.empty()) {
            EXPECT_EQ(b[0].rfind(std::string(c.file) + ":", 0), 0u) << b[0];
        }
    }
}

TEST(IncludeWalls, MalformedTablesAreRefused) {
    const std::string head = "<!-- include-table -->\n| folder | may include |\n|---|---|\n";
    const std::string tail = "<!-- /include-table -->\n";
    const std::string bad[] = {
        "no table here\n",
        head + "| `base` | - |\n",                                     // no end marker
        head + tail,                                                   // no rows
        head + "| `base` | host |\n" + tail,                           // entry not backquoted
        head + "| base | - |\n" + tail,                                // folder not backquoted
        head + "| `base` | `host`, `host` |\n| `host` | - |\n" + tail, // twice
        head + "| `base` | `hots` |\n" + tail,                         // a folder without a row
        head + "| `base` | - |\n| `base` | - |\n" + tail,              // a second row
        head + "| `base` | - | note |\n" + tail,                       // three cells
        head + "some prose\n| `base` | - |\n" + tail,                  // not a table line
        "<!-- include-table -->\n| `base` | - |\n" + tail,             // no header
        "<!-- include-table -->\n| folder | may include |\n| `base` | - |\n" + tail, // no separator
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        Include_Table            table;
        std::vector<std::string> errors;
        EXPECT_FALSE(Parse_Include_Table(text, &table, &errors));
        EXPECT_FALSE(errors.empty());
    }
    Include_Table            table;
    std::vector<std::string> errors;
    EXPECT_TRUE(Parse_Include_Table(
        head + "| `base` | `host`, `model/editions.h` |\n| `host` | - |\n| `model` | - |\n" + tail,
        &table, &errors))
        << errors.front();
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].allowed, (std::vector<std::string>{"host", "model/editions.h"}));
    EXPECT_TRUE(table.rows[1].allowed.empty());
}
