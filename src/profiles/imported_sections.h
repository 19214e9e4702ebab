// Sections imported from the cross-section program ZT-SECT. Each section is
// kept whole as the exchange text the program wrote (its OBJECT block, nodes,
// plate lines or polygons, section values and picture), in one list shared by
// every profile and section descriptor of the run, with a use count per
// section. Here the program is started on the exchange file and its answer
// read back, exchange files are written from a model of our own, the keyword
// blocks and values of a text are read, and the whole list is saved to and
// loaded from the project's section store.
//
// The exchange file (lengths in cm), keywords at the start of a line, never
// on the text's first line:
//   OBJECT     three integers (the first the kind) and the «name» of 24 characters
//   NODES n    n lines: number y z
//   LINES m    m lines: number node_A node_E thickness
//   NEWLINES   17-field plate lines (angles in degrees), ended by a line whose
//              first number is negative
//   FEMVALUES  one line: count, then up to ten values
//   POLYS n    n + 1 polygons: a point count, then per point: number y z value
//   NEWPOLYS   per polygon a line "id count" (ended by a negative id), then
//              per point: number y z value
//   VALUES     one value a line: a four-character key and the number
//   PICTURE n  a drawing: kind 1 n plates "y1 z1 y2 z2 t", kind 2 n + 1
//              polygons, each a point count and "y z" lines
//
// Every count and index read from an exchange text or the store is checked
// against what the text holds and against kImport_Count_Limit; a text larger
// than kImport_Text_Limit is not read.
#pragma once

#include <cstdio>
#include <string>

inline constexpr int kImport_Name_Length = 24;
inline constexpr int kImport_Setting_Length = 100; // longest stored file name or program name
// Most nodes, lines, polygons or points that one block of an exchange text may hold.
inline constexpr int kImport_Count_Limit = 10000;
// Largest exchange text or store entry read, in bytes.
inline constexpr long kImport_Text_Limit = 16L * 1024 * 1024;

// Kinds of a section.
enum Import_Section_Kind : int {
    IMPORT_EMPTY = 0,       // nothing read
    IMPORT_THIN_WALLED = 1, // line model
    IMPORT_THICK_WALLED = 2 // polygons
};

struct Imported_Section {
    int kind = IMPORT_EMPTY;
    int text_size = 0;  // characters of the text plus 1; 0 without text
    int use_count = 0;  // counted references of profiles and descriptors
    int print_mark = 0; // set by the printout selection of imported sections
    // 1: written by Write_Exchange_File from a plate model of the program's
    // own (a parametrised profile), so that its NEWLINES are the plate data
    // the section is computed with, modeller or not. Not kept in the store.
    int               own_model = 0;
    char              name[kImport_Name_Length + 1] = {}; // from the OBJECT block, blank-padded
    std::string       text;                               // the exchange file as read
    Imported_Section* prev = nullptr;                     // the list, in creation order
    Imported_Section* next = nullptr;
};

// ---- The exchange model: what Write_Exchange_File writes ----

struct Exchange_Node {
    int    number = 0;
    double y = 0, z = 0; // cm
};

// A plate line: s is the signed sagitta (the arc's middle lies at the chord's
// middle plus s times the chord's normal), a_a and a_e the end cut angles in
// degrees, w the fillet radii at A and E on the normal's side (n) and on the
// other (o). Lengths in cm.
struct Exchange_Line {
    int    number = 0, node_a = 0, node_e = 0, flag = 0;
    double t_a = 0, t_e = 0, s = 0, a_a = 0, a_e = 0;
    double w_an = 0, w_ao = 0, w_en = 0, w_eo = 0;
};

struct Exchange_FEM {
    int    count = 0;
    double values[10] = {};
};

// Each callback fills its record and returns nonzero; 0 means failure.
using Exchange_Node_Fn = int (*)(int index, Exchange_Node* node, void* user);
using Exchange_Line_Fn = int (*)(int index, Exchange_Line* line, void* user);
using Exchange_FEM_Fn = int (*)(Exchange_FEM* fem, void* user);

struct Exchange_Model {
    const char*      name = nullptr; // none: the host's object name, else "QImport"
    int              object_id = 0;  // below 1 means 1001
    int              node_count = 0; // both at least 1
    int              line_count = 0;
    Exchange_Node_Fn node = nullptr;
    Exchange_Line_Fn line = nullptr;
    Exchange_FEM_Fn  fem = nullptr; // optional
    void*            user = nullptr;
};

// The simple model: plate lines of one thickness, no NEWLINES and FEM parts.
struct Simple_Exchange_Line {
    int    number = 0, node_a = 0, node_e = 0;
    double t = 0;
};
using Simple_Exchange_Line_Fn = int (*)(int index, Simple_Exchange_Line* line, void* user);

struct Simple_Exchange_Model {
    const char*             name = nullptr;
    int                     object_id = 0;
    int                     node_count = 0;
    int                     line_count = 0;
    Exchange_Node_Fn        node = nullptr;
    Simple_Exchange_Line_Fn line = nullptr;
    void*                   user = nullptr;
};

// A model given as arrays.
struct Exchange_Tables {
    const char*          name = nullptr;
    int                  object_id = 0;
    int                  node_count = 0;
    int                  line_count = 0;
    const Exchange_Node* nodes = nullptr;
    const Exchange_Line* lines = nullptr;
    const Exchange_FEM*  fem = nullptr; // none, or its count above 0 for the FEM line
};

// ---- Settings ----

// Each stores at most 100 characters; null is ignored. Returns the stored
// text, or null for null.
const char* Set_Exchange_File_Name(const char* name);          // "XPRT.TMP" at start
const char* Set_Import_Store_Extension(const char* extension); // ".MVX" at start
const char* Set_Calling_Program_Name(const char* name);        // "ZT-RIGO" at start

// The project prefix that the exchange file and the section store are named
// after: the folder of the base path and the first four characters of the
// key's own name (the whole name when it is shorter).
std::string Import_Project_Prefix();
// The exchange file's full name: the project prefix and the exchange file name.
std::string Exchange_File_Path();

// Switches the modeller option on and calls the hook of
// Set_Import_Outline_Hook (the computing section's outline switch).
void Enable_Section_Modeller_And_Outlines();
// The hook called by Enable_Section_Modeller_And_Outlines; null: none.
void Set_Import_Outline_Hook(void (*hook)());
// 1 when EXEC/ZT-SECT holds both S.EXE and Shapedit.exe, else 0 (also without
// EXEC); tested on every call.
int Has_Section_Modeller();
// 0 while the modeller option is off; else Has_Section_Modeller, tested once
// and then remembered.
int Section_Modeller_Enabled();

// ---- The list ----

// Appends an empty section (kind 0, no text, use count 0) and returns it.
Imported_Section* New_Imported_Section();
// Appends a copy (kind, size, name, text, own_model) with use count 0; null for null.
Imported_Section* Copy_Imported_Section(const Imported_Section* section);
// Unlinks and frees a section of the list; nothing for null or a section not in it.
void Delete_Imported_Section(Imported_Section* section);
// Adds the signed amount to the use count; null is tolerated. Returns the section.
Imported_Section* Import_Section_Add_Ref(Imported_Section* section, int amount);
// Unlinks and frees every section whose use count is 0 (or below).
void Drop_Unused_Imports();
// 0 when kind, size, name and text agree, else 1 (also when either is null).
int Compare_Imported_Sections(const Imported_Section* a, const Imported_Section* b);
// When another section of the list agrees with this one, adds this one's use
// count to it, frees this one and returns the other; else returns it. Null for null.
Imported_Section* Merge_Duplicate_Import(Imported_Section* section);

int         Import_Kind(const Imported_Section* section); // 0 for null
const char* Import_Name(const Imported_Section* section); // null for null
int         Import_Count();
// Position (from 1) of a section in the list, 0 when not in it.
int Import_Index(const Imported_Section* section);
// The section at a position (from 1); null for 0 or beyond the end.
Imported_Section* Import_At(int position);

// ---- Exchange with the cross-section program ----

// Reads the exchange file into the section (its old text freed). An exchange
// file that cannot be opened, is larger than kImport_Text_Limit, or whose
// OBJECT block does not give three integers and a name of exactly 24
// characters leaves the section empty (kind 0, no name, no text). Nothing for null.
void Read_Exchange_File(Imported_Section* section);

// Runs ZT-SECT (mode 1 thin-walled, 2 thick-walled) on the exchange file,
// handing it the section's text when the section's kind shares a bit with the
// mode, and reads its answer into the section (a new one when none is given).
// Returns that section; the given one (or null) when the program left no
// exchange file; null, after the installation message, when the program is
// not installed.
Imported_Section* Run_Section_Program(int mode, Imported_Section* section);

// Writes the exchange file from the model and reads it back as a new section
// marked as the program's own model; returns it, or null when the model is refused (a count below 1, a missing
// callback), a callback fails, a write fails or the file does not read back.
// What was written before a failure stays on disk.
Imported_Section* Write_Exchange_File(const Exchange_Model* model);
// The same with only the OBJECT, NODES and LINES blocks.
Imported_Section* Write_Simple_Exchange_File(const Simple_Exchange_Model* model);
// Write_Exchange_File over arrays (a FEM count is capped at 10).
Imported_Section* Write_Exchange_File_Of_Tables(const Exchange_Tables* tables);

// ---- Reading a section's text ----

// Finds the first line after the first that begins with the keyword (compared
// over the keyword's length) and sets the line cursor to the line after it.
// With a count, the integer behind the keyword on that line goes there (-1
// when none can be read). 1 when found, else 0 (the cursor is then none).
int Find_Import_Keyword(const Imported_Section* section, const char* keyword, int* count);
// The line at the cursor (it runs to its '\n'), the cursor moved to the next
// line; null at the end of the text or without a cursor.
const char* Next_Import_Line();
// The line at p, up to its line end (a CR before it dropped).
std::string Import_Line_Text(const char* p);
// The number behind the four-character key in the section's VALUES block: 1
// when a finite number was read into *result, else 0 (*result unchanged).
int Find_Import_Value(const Imported_Section* section, const char* key, double* result);

// Numbers of one text line, read in order as scanf reads them, but never
// beyond the line's end: an integer must fit an int, a real must be finite.
class Import_Fields {
public:
    explicit Import_Fields(const char* line) : line_(line ? Import_Line_Text(line) : "") {}
    explicit Import_Fields(std::string line) : line_(std::move(line)) {}
    bool Int(int* v);     // false when the next field is no integer
    bool Real(double* v); // false when the next field is no finite number
    int  Delivered() const { return delivered_; }

private:
    std::string line_;
    size_t      pos_ = 0;
    int         delivered_ = 0;
};

// ---- The section store ----

// Writes every section to the project prefix, the number ("%d", when 0 or
// more) and the store extension: the line "MORVA-SECT-ConversionFile V.1",
// then per section "\n@SYNC%d@\n", "%d %d «%s»" (kind, text size, name), the
// text and "\n". The old file is deleted first; an empty list writes none. 0,
// or 1 (after the message) when the file cannot be written.
int Save_Import_Store(int number);
// Replaces the list by the sections of that store file (none: the list stays
// empty). Loading stops at the first entry whose header does not read whole,
// whose text size is negative or above kImport_Text_Limit, or whose name is
// not 24 characters; the sections read so far stay. Returns the number of
// sections loaded, or -1 with the list unchanged while a section of the list
// is still in use (freeing it would leave its holders without it).
int Load_Import_Store(int number);
// Deletes every file of the base path's folder whose name is the key's name,
// then any text, then the store extension, compared byte for byte, except the
// one named key plus extension. Returns the number of files deleted.
int Remove_Numbered_Stores();
// When base path + number + extension exists, deletes base path + extension
// and renames the numbered file to it: 0, or -1 when the numbered file does
// not exist or the rename fails.
int Promote_Numbered_Store(int number);

// ---- Picture ----

// Draws the section's PICTURE block into the screen rectangle, less the
// margin on each side, on a light background; kind filter 3 or the section's
// kind draws, another kind only clears the rectangle.
void Draw_Import_Picture(int x1, int y1, int x2, int y2, int margin, int kind_filter,
                         const Imported_Section* section);

// ---- Host services ----

// Message boxes of the host: one with an OK button, and a box without buttons
// that stays while the cross-section program runs. Without a service the
// lines go to the message channel's host output and the wait box is left out.
struct Import_Host_Services {
    void (*message)(const char* const* lines, int count) = nullptr;
    void (*wait_open)(const char* const* lines, int count) = nullptr;
    void (*wait_close)() = nullptr;
};
// Installs a table (copied); null installs the empty one.
void Set_Import_Host_Services(const Import_Host_Services* services);
// Shows the lines in the host's message box (or the channel's host output).
void Show_Import_Message(const char* const* lines, int count);

// Frees every section, clears the cursor, puts every setting and the host
// services back to their start and forgets the modeller test (for tests).
void Reset_Imported_Sections();
