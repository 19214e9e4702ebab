#include "profiles/imported_sections.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "base/base_path.h"
#include "base/line_reader.h"
#include "base/linked_list.h"
#include "base/message.h"
#include "base/quoted_text.h"
#include "base/safe_file.h"
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/services/current_object.h"
#include "host/services/environment.h"
#include "host/services/file_ops.h"
#include "host/services/file_search.h"
#include "host/ui/sleep.h"
#include "host/ui/spawn.h"

namespace {

const char kStore_Magic[] = "MORVA-SECT-ConversionFile V.1";
// The title under which the cross-section program's window is watched.
const char    kProgram_Title[] = "ZT-SECT";
constexpr int kWait_Step_Ms = 100;

struct Import_State {
    Imported_Section* head = nullptr;
    Imported_Section* tail = nullptr;
    std::string       exchange_name = "XPRT.TMP";
    std::string       store_extension = ".MVX";
    std::string       calling_program = "ZT-RIGO";
    int               modeller_option = 0;
    int               modeller_presence = -1; // -1 untested
    void (*outline_hook)() = nullptr;
    Import_Host_Services host;
    // The line cursor: a position in one section's text.
    const Imported_Section* cursor_section = nullptr;
    size_t                  cursor = 0;
};

Import_State g;

struct File_Closer {
    FILE* f;
    ~File_Closer() {
        if (f) std::fclose(f);
    }
};

} // namespace

void Show_Import_Message(const char* const* lines, int count) {
    if (g.host.message) {
        g.host.message(lines, count);
        return;
    }
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    Msg_Printf_In_Mode(MSG_MODE_HOST, "%s", text.c_str());
}

namespace {

const char* Store_Setting(std::string& setting, const char* value) {
    if (!value) return nullptr;
    setting.assign(value, strnlen(value, kImport_Setting_Length));
    return setting.c_str();
}

void Clear_Cursor_Of(const Imported_Section* s) {
    if (g.cursor_section == s) {
        g.cursor_section = nullptr;
        g.cursor = 0;
    }
}

void Make_Empty(Imported_Section* s) {
    Clear_Cursor_Of(s);
    s->kind = IMPORT_EMPTY;
    s->name[0] = '\0';
    s->text_size = 0;
    s->text.clear();
}

bool In_List(const Imported_Section* s) {
    for (const Imported_Section* p = g.head; p; p = p->next)
        if (p == s) return true;
    return false;
}

void Append(Imported_Section* s) {
    List_Append(s, g.head, g.tail);
}

void Unlink_And_Free(Imported_Section* s) {
    List_Unlink(s, g.head, g.tail);
    Clear_Cursor_Of(s);
    delete s;
}

void Free_All() {
    while (g.head) Unlink_And_Free(g.head);
}

// The start of the first line beginning with key that follows a line end at
// or after from (so the text's first line never counts); npos when none.
size_t Find_Line_Start(const std::string& text, const char* key, size_t from) {
    if (!*key) return std::string::npos;
    for (size_t nl = text.find('\n', from); nl != std::string::npos; nl = text.find('\n', nl + 1))
        if (text.compare(nl + 1, std::strlen(key), key) == 0) return nl + 1;
    return std::string::npos;
}

std::string Line_At(const std::string& text, size_t start) {
    return Import_Line_Text(text.c_str() + start);
}

bool Path_Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string Program_Folder() {
    const char* exec = KWSGetEnv("EXEC");
    return exec ? std::string(exec) + "/ZT-SECT" : std::string();
}

// The exchange name formatted as the OBJECT block carries it.
std::string Object_Name(const char* model_name) {
    const char* name = model_name;
    if (!name) name = CurOb_Basicname();
    if (!name) name = "QImport";
    char padded[kImport_Name_Length + 1];
    std::snprintf(padded, sizeof padded, "%-24.24s", name);
    return padded;
}

bool Write_Object_Block(FILE* f, const char* model_name, int object_id) {
    const int id = object_id < 1 ? 1001 : object_id;
    if (std::fprintf(f, "\nOBJECT\n%d %d %d\n", 1, id - 1, id) < 0) return false;
    const std::string name = Object_Name(model_name);
    return Write_Guillemet_String(f, name.c_str()) == 0 && std::fprintf(f, "\n") >= 0;
}

// Closes the written file and reads it back as a new section; null when
// closing fails or the file does not read back as a section.
Imported_Section* Read_Back(FILE* f) {
    if (std::fclose(f) != 0) return nullptr;
    Imported_Section* s = New_Imported_Section();
    Read_Exchange_File(s);
    if (s->kind == IMPORT_EMPTY) {
        Delete_Imported_Section(s);
        return nullptr;
    }
    return s;
}

struct Tables_User {
    const Exchange_Tables* tables;
};

int Table_Node(int index, Exchange_Node* node, void* user) {
    const Exchange_Tables* t = static_cast<Tables_User*>(user)->tables;
    if (!t->nodes || index < 0 || index >= t->node_count) return 0;
    *node = t->nodes[index];
    return 1;
}

int Table_Line(int index, Exchange_Line* line, void* user) {
    const Exchange_Tables* t = static_cast<Tables_User*>(user)->tables;
    if (!t->lines || index < 0 || index >= t->line_count) return 0;
    *line = t->lines[index];
    return 1;
}

int Table_FEM(Exchange_FEM* fem, void* user) {
    const Exchange_Tables* t = static_cast<Tables_User*>(user)->tables;
    *fem = *t->fem;
    if (fem->count > 10) fem->count = 10;
    return 1;
}

std::string Store_Path(int number) {
    std::string path = Import_Project_Prefix();
    if (number >= 0) path += std::to_string(number);
    return path + g.store_extension;
}

// Reads the store entry's text of size - 1 characters behind its name
// (fewer at the end of the file).
void Read_Entry_Text(FILE* f, Imported_Section* s, int size) {
    s->text.clear();
    if (size < 1) {
        s->text_size = 0;
        return;
    }
    for (int i = 0; i < size - 1; ++i) {
        const int c = Text_Getc(f);
        if (c == EOF) break;
        s->text.push_back(static_cast<char>(c));
    }
    s->text_size = static_cast<int>(s->text.size()) + 1;
}

// ---- Picture ----

struct Picture_Frame {
    double scale;
    double cx, cy; // centre of the rectangle
};

int Screen_X(const Picture_Frame& fr, double y) {
    return static_cast<int>(std::lround(fr.cx + fr.scale * y));
}
int Screen_Y(const Picture_Frame& fr, double z) {
    return static_cast<int>(std::lround(fr.cy + fr.scale * z));
}

void Draw_Picture_Plates(const Picture_Frame& fr, int count) {
    const int fill = Nearest_RGB_Color(128, 192, 192);
    const int edge = Nearest_RGB_Color(64, 96, 128);
    for (int i = 0; i < count; ++i) {
        const char* line = Next_Import_Line();
        if (!line) return;
        Import_Fields in(line);
        double        y1, z1, y2, z2, t;
        if (!in.Real(&y1) || !in.Real(&z1) || !in.Real(&y2) || !in.Real(&z2) || !in.Real(&t))
            return;
        const double dy = y2 - y1, dz = z2 - z1, l = std::sqrt(dy * dy + dz * dz);
        if (l < 1e-9) continue;
        const double ny = -dz / l * t / 2.0, nz = dy / l * t / 2.0;
        const double py[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
        const double pz[4] = {z1 + nz, z2 + nz, z2 - nz, z1 - nz};
        int          xs[4], ys[4];
        for (int k = 0; k < 4; ++k) {
            xs[k] = Screen_X(fr, py[k]);
            ys[k] = Screen_Y(fr, pz[k]);
        }
        pxFgc(fill);
        pxFill(4, xs, ys);
        pxFgc(edge);
        for (int k = 0; k < 4; ++k) pxLine(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
    }
}

void Draw_Picture_Polygons(const Picture_Frame& fr, int count, int background) {
    const int solid = Nearest_RGB_Color(200, 200, 170);
    for (int poly = 0; poly <= count; ++poly) {
        const char* head = Next_Import_Line();
        if (!head) return;
        Import_Fields in(head);
        int           n = 0;
        if (!in.Int(&n) || n < 0 || n > kImport_Count_Limit) return;
        std::vector<int> xs, ys;
        for (int i = 0; i < n; ++i) {
            const char* line = Next_Import_Line();
            if (!line) return;
            Import_Fields p(line);
            double        y, z;
            if (!p.Real(&y) || !p.Real(&z)) return;
            xs.push_back(Screen_X(fr, y));
            ys.push_back(Screen_Y(fr, z));
        }
        if (n >= 3) {
            pxFgc(poly == 0 ? solid : background);
            pxFill(n, xs.data(), ys.data());
        }
        pxFgc(BLACK_CI);
        for (int i = 0; i + 1 < n; ++i) pxLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        if (n >= 2) pxLine(xs[n - 1], ys[n - 1], xs[0], ys[0]);
    }
}

} // namespace

// ---- Fields of a line ----

bool Import_Fields::Int(int* v) {
    const char* start = line_.c_str() + pos_;
    char*       end = nullptr;
    errno = 0;
    const long x = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || x < -2147483647L - 1 || x > 2147483647L) return false;
    pos_ += static_cast<size_t>(end - start);
    *v = static_cast<int>(x);
    ++delivered_;
    return true;
}

bool Import_Fields::Real(double* v) {
    const char*  start = line_.c_str() + pos_;
    char*        end = nullptr;
    const double x = std::strtod(start, &end);
    if (end == start || !std::isfinite(x)) return false;
    pos_ += static_cast<size_t>(end - start);
    *v = x;
    ++delivered_;
    return true;
}

std::string Import_Line_Text(const char* p) {
    if (!p) return std::string();
    const char* e = std::strchr(p, '\n');
    size_t      n = e ? static_cast<size_t>(e - p) : std::strlen(p);
    if (n > 0 && p[n - 1] == '\r') --n;
    return std::string(p, n);
}

// ---- Settings ----

const char* Set_Exchange_File_Name(const char* name) {
    return Store_Setting(g.exchange_name, name);
}

const char* Set_Import_Store_Extension(const char* extension) {
    return Store_Setting(g.store_extension, extension);
}

const char* Set_Calling_Program_Name(const char* name) {
    return Store_Setting(g.calling_program, name);
}

std::string Import_Project_Prefix() {
    const std::string base = Get_Base_Path();
    const size_t      slash = base.rfind('/');
    const size_t      name_start = slash == std::string::npos ? 0 : slash + 1;
    return base.substr(0, name_start + 4 < base.size() ? name_start + 4 : base.size());
}

std::string Exchange_File_Path() {
    return Import_Project_Prefix() + g.exchange_name;
}

void Enable_Section_Modeller_And_Outlines() {
    g.modeller_option = 1;
    if (g.outline_hook) g.outline_hook();
}

void Set_Import_Outline_Hook(void (*hook)()) {
    g.outline_hook = hook;
}

int Has_Section_Modeller() {
    const std::string folder = Program_Folder();
    if (folder.empty()) return 0;
    return Path_Exists(folder + "/S.EXE") && Path_Exists(folder + "/Shapedit.exe") ? 1 : 0;
}

int Section_Modeller_Enabled() {
    if (!g.modeller_option) return 0;
    if (g.modeller_presence < 0) g.modeller_presence = Has_Section_Modeller();
    return g.modeller_presence;
}

// ---- The list ----

Imported_Section* New_Imported_Section() {
    Imported_Section* s = new Imported_Section;
    Append(s);
    return s;
}

Imported_Section* Copy_Imported_Section(const Imported_Section* section) {
    if (!section) return nullptr;
    Imported_Section* s = new Imported_Section;
    s->kind = section->kind;
    s->text_size = section->text_size;
    std::memcpy(s->name, section->name, sizeof s->name);
    s->text = section->text;
    s->own_model = section->own_model;
    Append(s);
    return s;
}

void Delete_Imported_Section(Imported_Section* section) {
    if (section && In_List(section)) Unlink_And_Free(section);
}

Imported_Section* Import_Section_Add_Ref(Imported_Section* section, int amount) {
    if (section) section->use_count += amount;
    return section;
}

void Drop_Unused_Imports() {
    for (Imported_Section* s = g.head; s;) {
        Imported_Section* next = s->next;
        if (s->use_count <= 0) Unlink_And_Free(s);
        s = next;
    }
}

int Compare_Imported_Sections(const Imported_Section* a, const Imported_Section* b) {
    if (!a || !b) return 1;
    if (a->kind != b->kind || a->text_size != b->text_size) return 1;
    if (std::strncmp(a->name, b->name, sizeof a->name) != 0) return 1;
    return a->text == b->text ? 0 : 1;
}

Imported_Section* Merge_Duplicate_Import(Imported_Section* section) {
    if (!section) return nullptr;
    for (Imported_Section* s = g.head; s; s = s->next) {
        if (s == section || Compare_Imported_Sections(s, section) != 0) continue;
        s->use_count += section->use_count;
        s->own_model |= section->own_model;
        Delete_Imported_Section(section);
        return s;
    }
    return section;
}

int Import_Kind(const Imported_Section* section) {
    return section ? section->kind : 0;
}

const char* Import_Name(const Imported_Section* section) {
    return section ? section->name : nullptr;
}

int Import_Count() {
    int n = 0;
    for (const Imported_Section* s = g.head; s; s = s->next) ++n;
    return n;
}

int Import_Index(const Imported_Section* section) {
    int k = 1;
    for (const Imported_Section* s = g.head; s; s = s->next, ++k)
        if (s == section) return k;
    return 0;
}

Imported_Section* Import_At(int position) {
    if (position < 1) return nullptr;
    int k = 1;
    for (Imported_Section* s = g.head; s; s = s->next, ++k)
        if (k == position) return s;
    return nullptr;
}

// ---- Exchange with the cross-section program ----

void Read_Exchange_File(Imported_Section* section) {
    if (!section) return;
    Make_Empty(section);
    const std::string path = Exchange_File_Path();
    FILE*             f = Open_Untrusted_For_Reading(path.c_str());
    if (!f) return;
    File_Closer closer{f};

    int  head[3] = {};
    char name[kGuillemet_Buffer_Size];
    if (!Find_Line_With_Keyword(f, "OBJECT", 1) || Read_Ints(f, head, 3) != 3 ||
        Read_Guillemet_String(f, name) != kImport_Name_Length)
        return;
    // The text's size bounds the block it is read into.
    if (std::fseek(f, 0, SEEK_END) != 0) return;
    const long size = std::ftell(f);
    if (size < 0 || size > kImport_Text_Limit) return;
    std::rewind(f);
    std::string text;
    text.reserve(static_cast<size_t>(size));
    for (int c; (c = Text_Getc(f)) != EOF;) {
        if (static_cast<long>(text.size()) >= kImport_Text_Limit) return; // grew while read
        text.push_back(static_cast<char>(c));
    }
    section->kind = head[0];
    std::memcpy(section->name, name, kImport_Name_Length);
    section->name[kImport_Name_Length] = '\0';
    section->text = std::move(text);
    section->text_size = static_cast<int>(section->text.size()) + 1;
}

Imported_Section* Run_Section_Program(int mode, Imported_Section* section) {
    const std::string folder = Program_Folder();
    const std::string program = folder + "/S.EXE";
    if (folder.empty() || !Path_Exists(program)) {
        const std::string underline(21, '\xDF');
        const char* lines[] = {"INSTALLATIONSFEHLER ?", underline.c_str(), "Das Programm ZT-SECT",
                               "ist nicht verfügbar."};
        Show_Import_Message(lines, 4);
        return nullptr;
    }

    const std::string exchange = Exchange_File_Path();
    KWSRemoveFile(exchange.c_str(), 0); // never a folder of that name
    if (section && (section->kind & mode) && section->text_size > 1) {
        // ZT-SECT opens the section for editing.
        if (FILE* f = std::fopen(exchange.c_str(), "wb")) {
            const size_t n = static_cast<size_t>(section->text_size - 1);
            std::fwrite(section->text.data(), 1,
                        n < section->text.size() ? n : section->text.size(), f);
            std::fclose(f);
        }
    }

    const std::string mode_text = std::to_string(mode);
    const char*       modeller = g.modeller_option && Section_Modeller_Enabled() == 1 ? "1" : "0";
    const char*       argv[] = {program.c_str(),           mode_text.c_str(), exchange.c_str(),
                                g.calling_program.c_str(), modeller,          nullptr};

    const char* wait_lines[] = {"    Warte auf", "    ZT-SECT", " "};
    if (g.host.wait_open) g.host.wait_open(wait_lines, 3);
    KWS_Set_Tool_Window_Title("S.EXE", kProgram_Title);
    // Blocked until the program's window closes; a program that cannot be
    // started has no window to wait for.
    if (KWSSpawnv(KWS_SPAWN_NOWAIT, program.c_str(), argv) >= 0) {
        const int length = static_cast<int>(std::strlen(kProgram_Title));
        while (FindKWSWindow(kProgram_Title, length)) KWSSleep(kWait_Step_Ms);
    }
    if (g.host.wait_close) g.host.wait_close();

    if (!Path_Exists(exchange)) return section; // the user cancelled
    if (!section) section = New_Imported_Section();
    Read_Exchange_File(section);
    return section;
}

namespace {

// The block "NODES n" with one "number y z" line per node; false when a node
// cannot be had or a write fails.
bool Write_Nodes_Block(FILE* f, int count, Exchange_Node_Fn node, void* user) {
    if (std::fprintf(f, "\nNODES %d\n", count) < 0) return false;
    for (int i = 0; i < count; ++i) {
        Exchange_Node n;
        if (!node(i, &n, user)) return false;
        if (std::fprintf(f, "%d %.6lg %.6lg\n", n.number, n.y, n.z) < 0) return false;
    }
    return true;
}

// The exchange file of a model with nodes and lines opened for writing, its
// object and nodes blocks written; null for no such model, or when the file
// cannot be opened or a write fails (the file then closed).
template <class Model> FILE* Open_Exchange_File(const Model* m) {
    if (!m || m->node_count < 1 || m->line_count < 1 || !m->node || !m->line) return nullptr;
    const std::string path = Exchange_File_Path();
    FILE*             f = std::fopen(path.c_str(), "w");
    if (!f) return nullptr;
    if (!Write_Object_Block(f, m->name, m->object_id) ||
        !Write_Nodes_Block(f, m->node_count, m->node, m->user)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

// A failed write: the file closed, no section.
Imported_Section* Close_Failed(FILE* f) {
    std::fclose(f);
    return nullptr;
}

} // namespace

Imported_Section* Write_Exchange_File(const Exchange_Model* m) {
    FILE* f = Open_Exchange_File(m);
    if (!f) return nullptr;
    std::vector<Exchange_Line> lines(static_cast<size_t>(m->line_count));
    if (std::fprintf(f, "\nLINES %d\n", m->line_count) < 0) return Close_Failed(f);
    for (int i = 0; i < m->line_count; ++i) {
        Exchange_Line& l = lines[static_cast<size_t>(i)];
        if (!m->line(i, &l, m->user)) return Close_Failed(f);
        if (std::fprintf(f, "%d %d %d %.6lg\n", l.number, l.node_a, l.node_e,
                         (l.t_a + l.t_e) / 2.0) < 0)
            return Close_Failed(f);
    }
    if (std::fprintf(f, "\nNEWLINES\n") < 0) return Close_Failed(f);
    for (const Exchange_Line& l : lines) {
        if (std::fprintf(f,
                         "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg "
                         "0\n",
                         l.number, l.node_a, l.node_e, l.t_a, l.t_e, l.s, l.flag, l.w_an, l.w_ao,
                         l.w_en, l.w_eo, l.a_a, l.a_e) < 0)
            return Close_Failed(f);
    }
    if (std::fprintf(f, " -1\n") < 0) return Close_Failed(f);
    if (m->fem) {
        Exchange_FEM fem;
        if (!m->fem(&fem, m->user)) return Close_Failed(f);
        if (std::fprintf(f, "%d", fem.count) < 0) return Close_Failed(f);
        const int n = fem.count < 10 ? fem.count : 10;
        for (int i = 0; i < n; ++i)
            if (std::fprintf(f, " %.6lg", fem.values[i]) < 0) return Close_Failed(f);
        if (std::fprintf(f, "\n") < 0) return Close_Failed(f);
    }
    Imported_Section* s = Read_Back(f);
    if (s) s->own_model = 1;
    return s;
}

Imported_Section* Write_Simple_Exchange_File(const Simple_Exchange_Model* m) {
    FILE* f = Open_Exchange_File(m);
    if (!f) return nullptr;
    if (std::fprintf(f, "\nLINES %d\n", m->line_count) < 0) return Close_Failed(f);
    for (int i = 0; i < m->line_count; ++i) {
        Simple_Exchange_Line l;
        if (!m->line(i, &l, m->user)) return Close_Failed(f);
        if (std::fprintf(f, "%d %d %d %.6lg\n", l.number, l.node_a, l.node_e, l.t) < 0)
            return Close_Failed(f);
    }
    return Read_Back(f);
}

Imported_Section* Write_Exchange_File_Of_Tables(const Exchange_Tables* t) {
    if (!t) return nullptr;
    Tables_User    user{t};
    Exchange_Model m;
    m.name = t->name;
    m.object_id = t->object_id;
    m.node_count = t->node_count;
    m.line_count = t->line_count;
    m.node = Table_Node;
    m.line = Table_Line;
    m.fem = t->fem && t->fem->count > 0 ? Table_FEM : nullptr;
    m.user = &user;
    return Write_Exchange_File(&m);
}

// ---- Reading a section's text ----

int Find_Import_Keyword(const Imported_Section* section, const char* keyword, int* count) {
    g.cursor_section = nullptr;
    g.cursor = 0;
    if (!section || !keyword || !*keyword) return 0;
    const std::string& text = section->text;
    const size_t       at = Find_Line_Start(text, keyword, 0);
    if (at == std::string::npos) return 0;
    if (count) {
        Import_Fields in(Line_At(text, at).substr(std::strlen(keyword)));
        if (!in.Int(count)) *count = -1;
    }
    const size_t nl = text.find('\n', at);
    if (nl != std::string::npos && nl + 1 < text.size()) {
        g.cursor_section = section;
        g.cursor = nl + 1;
    }
    return 1;
}

const char* Next_Import_Line() {
    const Imported_Section* s = g.cursor_section;
    if (!s || g.cursor >= s->text.size()) {
        g.cursor_section = nullptr;
        return nullptr;
    }
    const char*  line = s->text.c_str() + g.cursor;
    const size_t nl = s->text.find('\n', g.cursor);
    if (nl == std::string::npos || nl + 1 >= s->text.size()) {
        g.cursor_section = nullptr;
        g.cursor = 0;
    } else {
        g.cursor = nl + 1;
    }
    return line;
}

int Find_Import_Value(const Imported_Section* section, const char* key, double* result) {
    if (!section || !key || std::strlen(key) < 4 || !result) return 0;
    const std::string& text = section->text;
    const size_t       values = Find_Line_Start(text, "VALUES", 0);
    if (values == std::string::npos) return 0;
    const std::string k(key, 4);
    const size_t      at = Find_Line_Start(text, k.c_str(), values);
    if (at == std::string::npos) return 0;
    Import_Fields in(Line_At(text, at).substr(4));
    double        v = 0;
    if (!in.Real(&v)) return 0;
    *result = v;
    return 1;
}

// ---- The section store ----

int Save_Import_Store(int number) {
    const std::string path = Store_Path(number);
    KWSRemoveFile(path.c_str(), 0); // never a folder of that name
    if (!g.head) return 0;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        const char* lines[] = {"Dateieröffnungsfehler:", "Die aus ZT-SECT importierten",
                               "Querschnitte können nicht", "gesichert werden!"};
        Show_Import_Message(lines, 4);
        return 1;
    }
    bool ok = std::fprintf(f, "%s\n", kStore_Magic) >= 0;
    int  k = 1;
    for (const Imported_Section* s = g.head; s && ok; s = s->next, ++k) {
        ok = std::fprintf(f, "\n@SYNC%d@\n", k) >= 0 &&
             std::fprintf(f, "%d %d ", s->kind, s->text_size) >= 0 &&
             Write_Guillemet_String(f, s->name) == 0;
        if (ok && s->text_size > 1) {
            const size_t n = static_cast<size_t>(s->text_size - 1);
            const size_t m = n < s->text.size() ? n : s->text.size();
            ok = std::fwrite(s->text.data(), 1, m, f) == m;
        }
        ok = ok && std::fprintf(f, "\n") >= 0;
    }
    const bool closed = std::fclose(f) == 0;
    return ok && closed ? 0 : 1;
}

int Load_Import_Store(int number) {
    for (const Imported_Section* s = g.head; s; s = s->next)
        if (s->use_count > 0) return -1;
    Free_All();
    FILE* f = Open_Untrusted_For_Reading(Store_Path(number).c_str());
    if (!f) return 0;
    File_Closer closer{f};
    int         loaded = 0;
    for (int k = 1;; ++k) {
        const std::string sync = "@SYNC" + std::to_string(k) + "@";
        int               head[2] = {};
        char              name[kGuillemet_Buffer_Size];
        if (!Find_Line_With_Keyword(f, sync.c_str(), 0) || Read_Ints(f, head, 2) != 2) break;
        // The size drives the text read for it.
        if (head[1] < 0 || head[1] > kImport_Text_Limit) break;
        if (Read_Guillemet_String(f, name) != kImport_Name_Length) break;
        Imported_Section* s = New_Imported_Section();
        s->kind = head[0];
        std::memcpy(s->name, name, kImport_Name_Length);
        s->name[kImport_Name_Length] = '\0';
        Read_Entry_Text(f, s, head[1]);
        ++loaded;
    }
    return loaded;
}

int Remove_Numbered_Stores() {
    const std::string base = Get_Base_Path();
    const size_t      slash = base.rfind('/');
    const std::string key_name = slash == std::string::npos ? base : base.substr(slash + 1);
    if (key_name.empty()) return 0;
    const std::string  folder = slash == std::string::npos ? std::string(".")
                                : slash == 0               ? std::string("/")
                                                           : base.substr(0, slash);
    const std::string& ext = g.store_extension;
    const std::string  kept = key_name + ext;

    // Names are compared literally: a key or an extension holding pattern
    // characters matches only itself.
    std::vector<std::string> doomed;
    DOS_Find_Data            data;
    const std::string        all = folder + "/*";
    if (DOS_Find_Search* search = DOSFindFirstFile(all.c_str(), &data)) {
        do {
            const std::string name = data.name;
            if (name == kept || name.size() < key_name.size() + ext.size()) continue;
            if (name.compare(0, key_name.size(), key_name) != 0) continue;
            if (name.compare(name.size() - ext.size(), ext.size(), ext) != 0) continue;
            doomed.push_back(name);
        } while (DOSFindNext(search, &data));
        DOSFindClose(search);
    }
    int removed = 0;
    for (const std::string& name : doomed)
        removed += KWSRemoveFile((folder == "/" ? "/" + name : folder + "/" + name).c_str(), 0);
    return removed;
}

int Promote_Numbered_Store(int number) {
    const std::string numbered = std::to_string(number) + g.store_extension;
    if (!Access_Base_Path(numbered.c_str())) return -1;
    Remove_Base_Path(g.store_extension.c_str());
    return Rename_Base_Path(numbered.c_str(), g.store_extension.c_str()) ? 0 : -1;
}

// ---- Picture ----

void Draw_Import_Picture(int x1, int y1, int x2, int y2, int margin, int kind_filter,
                         const Imported_Section* section) {
    int saved_colour = 0;
    pxQFgc(&saved_colour);
    const int background = Nearest_RGB_Color(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    int count = -1;
    if (section && section->text_size > 1 && (kind_filter == 3 || kind_filter == section->kind) &&
        Find_Import_Keyword(section, "PICTURE", &count) && count >= 0 &&
        count <= kImport_Count_Limit) {
        const int     w = std::abs(x2 - x1), h = std::abs(y2 - y1);
        const int     side = (w < h ? w : h) - 2 * margin;
        Picture_Frame fr{side > 0 ? static_cast<double>(side) : 0.0, (x1 + x2) / 2.0,
                         (y1 + y2) / 2.0};
        int           vx1, vy1, vx2, vy2;
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        pxView(x1, y1, x2, y2);
        if (section->kind == IMPORT_THIN_WALLED)
            Draw_Picture_Plates(fr, count);
        else if (section->kind == IMPORT_THICK_WALLED)
            Draw_Picture_Polygons(fr, count, background);
        pxView(vx1, vy1, vx2, vy2);
    }
    pxFgc(saved_colour);
}

// ---- Host services ----

void Set_Import_Host_Services(const Import_Host_Services* services) {
    g.host = services ? *services : Import_Host_Services{};
}

void Reset_Imported_Sections() {
    Free_All();
    g = Import_State{};
}
