// The walls between the folders: every #include "folder/..." of src/ and app/
// must be permitted by the table of allowed includes in docs/architecture.md.
// The table is read from that page, between its include-table markers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
const std::string kFloors_Begin = "<!-- floors -->";
const std::string kFloors_End = "<!-- /floors -->";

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

// The source folder of a file named from the repository root: "src/host/ui/
// menu.cpp" is in "host/ui", "app/ec3weld.cpp" in "app".
std::string Folder_Of(const std::string& file) {
    const std::string f = file.compare(0, 4, "src/") == 0 ? file.substr(4) : file;
    const auto        slash = f.rfind('/');
    return slash == std::string::npos ? "" : f.substr(0, slash);
}

// The row a header or folder path of an include or an entry belongs to: the
// row of its folder ("weld/din/x.h" and "weld/din" belong to weld/din, not to
// weld), or null.
const Include_Row* Row_Of_Path(const Include_Table& table, const std::string& path) {
    return Row_Of(table, Is_Header(path) ? Folder_Of("src/" + path) : path);
}

// Whether the row permits the header target: the row's own folder (its
// sub-folders included, but not one with a row of its own, which is a folder
// of its own), a listed header, or the folder of a listed folder entry in the
// same sense.
bool Permitted(const Include_Table& table, const Include_Row& row, const std::string& target) {
    const Include_Row* owner = Row_Of_Path(table, target);
    if (owner == &row) return true;
    for (const std::string& a : row.allowed)
        if (Is_Header(a) ? target == a : owner && owner->prefix == a) return true;
    return false;
}

// Which folder leans on which: an edge from a row to every other row it
// includes from (or, read from the table, may include from).
using Folder_Graph = std::map<std::string, std::set<std::string>>;

// The graph the table permits: each entry is an edge to the row it names.
Folder_Graph Graph_Of_Table(const Include_Table& table) {
    Folder_Graph g;
    for (const Include_Row& row : table.rows) {
        g[row.prefix];
        for (const std::string& a : row.allowed) {
            const Include_Row* to = Row_Of_Path(table, a);
            if (to && to != &row) g[row.prefix].insert(to->prefix);
        }
    }
    return g;
}

// A cycle of the graph as its folders in order, the first again at the end
// ("a", "b", "a"); empty when the graph has none.
std::vector<std::string> Find_Cycle(const Folder_Graph& g) {
    enum Mark { kNew, kOnPath, kDone };
    std::map<std::string, Mark>             mark;
    std::vector<std::string>                path;
    std::vector<std::string>                cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& v) {
        mark[v] = kOnPath;
        path.push_back(v);
        const auto it = g.find(v);
        if (it != g.end())
            for (const std::string& w : it->second) {
                if (mark[w] == kOnPath) {
                    cycle.assign(std::find(path.begin(), path.end(), w), path.end());
                    cycle.push_back(w);
                    return true;
                }
                if (mark[w] == kNew && visit(w)) return true;
            }
        path.pop_back();
        mark[v] = kDone;
        return false;
    };
    for (const auto& [v, edges] : g)
        if (mark[v] == kNew && visit(v)) break;
    return cycle;
}

std::string Cycle_Text(const std::vector<std::string>& cycle) {
    std::string t;
    for (const std::string& v : cycle) t += (t.empty() ? "" : " -> ") + v;
    return t;
}

// The includes of one file (named from the repository root, text as read)
// that the table does not permit, each as "file:line: #include "x" (why)";
// a file of a folder without a row is one breach. Only includes whose first
// segment is one of the table's folders are checked; checked (when given)
// counts them, and graph (when given) receives the edge of every include
// between two rows.
std::vector<std::string> Check_Source(const Include_Table& table, const std::string& file,
                                      const std::string& text, int* checked = nullptr,
                                      Folder_Graph* graph = nullptr) {
    static const std::regex  include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    const std::string        folder = Folder_Of(file);
    const Include_Row*       row = Row_Of(table, folder);
    if (!row) return {file + ": the folder " + folder + " has no row in the table"};
    if (graph) (*graph)[row->prefix];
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
        if (!Permitted(table, *row, target))
            out.push_back(here + " (not permitted for " + row->prefix + ")");
        const Include_Row* to = Row_Of_Path(table, target);
        if (graph && to && to != row) (*graph)[row->prefix].insert(to->prefix);
    }
    return out;
}

// The floors of the folders, lowest first, from the list between the floor
// markers: one line per floor, "1. `base`" or "2. `printout`, `plastic/engine`".
// Every row lies on exactly one floor. Errors go to errors; true when there
// are none.
bool Parse_Floors(const std::string& text, const Include_Table& table,
                  std::map<std::string, int>* floor_of, std::vector<std::string>* errors) {
    floor_of->clear();
    const auto begin = text.find(kFloors_Begin);
    const auto end = text.find(kFloors_End);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        errors->push_back("the floors are not between " + kFloors_Begin + " and " + kFloors_End);
        return false;
    }
    std::istringstream in(
        text.substr(begin + kFloors_Begin.size(), end - begin - kFloors_Begin.size()));
    static const std::regex item(R"re(^(\d+)\. (.*)$)re");
    static const std::regex folder("`([a-z0-9_/]+)`");
    std::string             line;
    int                     floor = 0;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty()) continue;
        std::smatch m;
        if (!std::regex_match(line, m, item) || std::stoi(m[1]) != floor + 1) {
            errors->push_back("floor line \"" + line + "\": not the next numbered floor");
            continue;
        }
        ++floor;
        const std::string list = m[2];
        for (std::sregex_iterator f(list.begin(), list.end(), folder), e; f != e; ++f) {
            const std::string name = (*f)[1];
            if (floor_of->count(name))
                errors->push_back(name + " on two floors");
            else
                (*floor_of)[name] = floor;
        }
    }
    for (const Include_Row& r : table.rows)
        if (!floor_of->count(r.prefix)) errors->push_back("the row " + r.prefix + " has no floor");
    for (const auto& [name, f] : *floor_of) {
        bool row = false;
        for (const Include_Row& r : table.rows) row = row || r.prefix == name;
        if (!row) errors->push_back("the floor folder " + name + " has no row");
    }
    return errors->empty();
}

// The edges of the graph that do not point to a lower floor, as "a -> b".
std::vector<std::string> Upward_Edges(const Folder_Graph&               g,
                                      const std::map<std::string, int>& floor_of) {
    std::vector<std::string> out;
    for (const auto& [from, edges] : g)
        for (const std::string& to : edges) {
            const auto a = floor_of.find(from), b = floor_of.find(to);
            if (a == floor_of.end() || b == floor_of.end() || b->second >= a->second)
                out.push_back(from + " -> " + to);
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
    {"src/plastic/x.cpp", "plastic/engine/strain_plane.h", false},
    {"src/plastic/engine/x.cpp", "thinwall/analysis_run.h", true},
    {"src/plastic/engine/x.cpp", "plastic/capacity.h", true}, // the folder above is not its own
    {"src/plastic/engine/x.cpp", "base/numeric.h", false},
    {"src/host/ui/x.cpp", "model/weld_component.h", true},
    {"src/host/gfx/x.cpp", "base/alloc.h", true},
    {"src/host/gfx/x.cpp", "host/ui/events.h", true},
    {"src/host/services/x.cpp", "host/gfx/screen.h", true},
    {"src/base/x.cpp", "host/ui/message_box.h", false},
    {"src/base/x.cpp", "model/load_cases.h", true},
    {"src/base/x.cpp", "printout/paragraph.h", true},
    {"src/model/x.cpp", "design/design_run.h", true},
    {"src/model/x.cpp", "weld/weld_group.h", true},
    {"src/model/x.cpp", "material/material_data.h", false},
    {"src/material/x.cpp", "model/weld_component.h", true},
    {"src/material/x.cpp", "profiles/profil.h", true},
    {"src/weld/x.cpp", "position/startup.h", true},
    {"src/weld/x.cpp", "weld/din/din_weld_route.h", true}, // a sub-folder with a row of its own
    {"src/weld/din/x.cpp", "weld/weld_seam.h", false},
    {"src/sketch/x.cpp", "weld/weld_group.h", true},
    {"src/nad/x.cpp", "views/view_area.h", false},
    {"src/nad/x.cpp", "pages/dialogs.h", true},
    {"src/printout/x.cpp", "base/editions.h", false},
    {"src/printout/x.cpp", "model/design_settings.h", true},
    {"src/printout/x.cpp", "nad/nad_citation.h", true},
    {"src/profiles/x.cpp", "base/position_names.h", false},
    {"src/profiles/x.cpp", "model/plate_data.h", true},
    {"src/profiles/x.cpp", "position/startup.h", true},
    {"src/widgets/x.cpp", "pages/dialogs.h", true},
    {"src/meshtools/x.cpp", "pages/dialogs.h", true},
    {"app/x.cpp", "position/startup.h", false},
    {"src/gadgets/x.cpp", "base/alloc.h", true},            // no row
    {"src/thinwall/x.cpp", "cminpack-1/cminpack.h", false}, // not a folder of ours
    {"src/thinwall/x.cpp", "real_compare.h", false},        // no folder at all
};

// The sources of src/ and app/, named from the repository root, sorted.
std::vector<std::string> Repository_Sources() {
    std::vector<std::string> files;
    for (const char* top : {"src", "app"})
        for (const auto& e : fs::recursive_directory_iterator(kSource_Dir + "/" + top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(fs::relative(e.path(), kSource_Dir).generic_string());
        }
    std::sort(files.begin(), files.end());
    return files;
}

// A table of the made-up rows ("a" for "| `a` | - |", "b: `a`" for "| `b` | `a` |").
Include_Table Made_Up_Table(const std::vector<std::string>& rows) {
    std::string text = "<!-- include-table -->\n| folder | may include |\n|---|---|\n";
    for (const std::string& r : rows) {
        const auto colon = r.find(':');
        text += "| `" + r.substr(0, colon) + "` | " +
                (colon == std::string::npos ? "-" : Trim(r.substr(colon + 1))) + " |\n";
    }
    text += "<!-- /include-table -->\n";
    Include_Table            table;
    std::vector<std::string> errors;
    EXPECT_TRUE(Parse_Include_Table(text, &table, &errors)) << text;
    return table;
}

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

    const std::vector<std::string> files = Repository_Sources();
    ASSERT_GT(files.size(), 100u) << "the sources under " << kSource_Dir << " were not found";

    std::vector<std::string> breaches;
    int                      checked = 0;
    Folder_Graph             graph;
    for (const std::string& f : files) {
        const std::vector<std::string> b =
            Check_Source(table, f, Read_Text(kSource_Dir + "/" + f), &checked, &graph);
        breaches.insert(breaches.end(), b.begin(), b.end());
    }
    EXPECT_GT(checked, 1000) << "too few includes were checked";
    std::string list;
    for (const std::string& b : breaches) list += b + "\n";
    EXPECT_TRUE(breaches.empty())
        << breaches.size() << " includes the table in docs/architecture.md does not permit:\n"
        << list;
    // The folders the sources include from form no cycle.
    EXPECT_EQ(Cycle_Text(Find_Cycle(graph)), "") << "the includes go round between folders";
}

TEST(IncludeWalls, TheTableIsAOneWayOrderOfFloors) {
    const Include_Table        table = Repository_Table();
    const Folder_Graph         graph = Graph_Of_Table(table);
    std::vector<std::string>   errors;
    std::map<std::string, int> floor_of;
    EXPECT_TRUE(
        Parse_Floors(Read_Text(kSource_Dir + "/docs/architecture.md"), table, &floor_of, &errors));
    for (const std::string& e : errors) ADD_FAILURE() << "docs/architecture.md: " << e;
    EXPECT_EQ(Cycle_Text(Find_Cycle(graph)), "") << "the table permits a cycle between folders";
    for (const std::string& e : Upward_Edges(graph, floor_of))
        ADD_FAILURE() << "the table lets " << e << " include from its own floor or above";
}

// The cycle search on made-up tables and sources: a two-way edge, a cycle
// through a sub-folder with a row of its own, a cycle closed by one header,
// and a table without one.
TEST(IncludeWalls, CyclesBetweenFoldersAreFound) {
    struct Case {
        std::vector<std::string> rows;
        std::string              cycle; // "" when there is none
    };
    const Case cases[] = {
        {{"a: `b`", "b: `a`"}, "a -> b -> a"},
        {{"p: `p/e`", "p/e: `q`", "q: `p/x.h`"}, "p -> p/e -> q -> p"},
        {{"a: `b`, `c`", "b: `c`", "c: `a/x.h`"}, "a -> b -> c -> a"},
        {{"a", "b: `a`", "c: `a`, `b/x.h`", "c/d: `c`, `a`"}, ""},
        // A row's own folder does not reach a sub-folder with a row of its own.
        {{"p", "p/e: `p`"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        EXPECT_EQ(Cycle_Text(Find_Cycle(Graph_Of_Table(Made_Up_Table(c.rows)))), c.cycle);
    }

    // From the includes of made-up sources, each permitted by its table.
    const Include_Table table = Made_Up_Table({"a: `b`", "b: `a/x.h`", "c: `a`"});
    Folder_Graph        graph;
    EXPECT_TRUE(
        Check_Source(table, "src/a/y.cpp", "#include \"b/z.h\"\n", nullptr, &graph).empty());
    EXPECT_TRUE(
        Check_Source(table, "src/c/y.cpp", "#include \"a/x.h\"\n", nullptr, &graph).empty());
    EXPECT_EQ(Cycle_Text(Find_Cycle(graph)), "");
    EXPECT_TRUE(
        Check_Source(table, "src/b/y.cpp", "#include \"a/x.h\"\n", nullptr, &graph).empty());
    EXPECT_EQ(Cycle_Text(Find_Cycle(graph)), "a -> b -> a");

    // A floor list that puts an edge on its own floor or upward is refused.
    const Include_Table        t = Made_Up_Table({"a", "b: `a`", "c: `b`"});
    std::map<std::string, int> floor_of;
    std::vector<std::string>   errors;
    const std::string          head = "<!-- floors -->\n";
    const std::string          tail = "<!-- /floors -->\n";
    ASSERT_TRUE(Parse_Floors(head + "1. `a`\n2. `b`\n3. `c`\n" + tail, t, &floor_of, &errors));
    EXPECT_TRUE(Upward_Edges(Graph_Of_Table(t), floor_of).empty());
    ASSERT_TRUE(Parse_Floors(head + "1. `a`\n2. `b`, `c`\n" + tail, t, &floor_of, &errors));
    EXPECT_EQ(Upward_Edges(Graph_Of_Table(t), floor_of), std::vector<std::string>{"c -> b"});
    for (const std::string& bad : {head + "1. `a`\n2. `b`\n" + tail,              // c missing
                                   head + "1. `a`, `b`\n2. `b`\n3. `c`\n" + tail, // b twice
                                   head + "1. `a`\n3. `b`\n4. `c`\n" + tail,      // numbering
                                   head + "1. `a`\n2. `b`\n3. `c`, `z`\n" + tail, // no row
                                   std::string("1. `a`\n2. `b`\n3. `c`\n")}) {    // no markers
        SCOPED_TRACE(bad);
        errors.clear();
        EXPECT_FALSE(Parse_Floors(bad, t, &floor_of, &errors));
    }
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
