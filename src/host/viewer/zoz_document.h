// A ZOZ document read into memory: its paragraphs, tables, graphic blocks and
// single directives in the order of the file, as docs/zoz-format.md describes
// them. Texts stay the document's CP850 bytes, markup included; lengths are
// centimetres.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

struct Zoz_Tab_Stop {
    int    code;     // 2 left-aligned, 1 the hanging number column
    double position; // cm from the left edge of the text
};

// The attribute record of a paragraph part.
struct Zoz_Para_Attributes {
    unsigned                  flags = 0;
    int                       style = 4;
    double                    space_before = 0; // cm, may be negative
    double                    left_indent = 0;  // cm from the left margin
    double                    right_indent = 0; // cm from the right margin, inwards
    bool                      has_tabs = false; // the record carries a tab block
    std::vector<Zoz_Tab_Stop> tabs;
    double                    factor = 1;    // text size factor
    double                    distance2 = 0; // cm after each line
    int                       integer_a = 0, integer_b = 0;
};

// A line of text: the bytes after the writer's leading blank, and the line
// number in the file.
struct Zoz_Text_Line {
    std::string bytes;
    int         line = 0;
};

struct Zoz_Para_Part {
    Zoz_Para_Attributes        attributes;
    std::vector<Zoz_Text_Line> lines;
    unsigned                   trailer_flags = 0;
    double                     space_after = 0; // cm
};

struct Zoz_Paragraph {
    std::vector<Zoz_Para_Part> parts;
};

struct Zoz_Table {
    int                        captions[3] = {0, 0, 0}; // above, beside, below
    std::vector<std::string>   caption_lines;           // in the order written
    int                        title_lines = 0;         // t of the layout line
    int                        unit_lines = 0;          // u of the layout line
    bool                       has_stops = false;       // the layout line gives n
    int                        stops = 0;
    std::vector<double>        stop_positions; // character columns
    std::vector<Zoz_Text_Line> rows;
    bool                       older_form = false; // ended by " 0 0 0 0"
};

struct Zoz_Grafic_Command {
    int                 code = 0;
    std::vector<double> values; // the numeric operands in the order written
    std::string         text;   // «text», the symbol file name, or a picture name
    std::string         data;   // embedded picture bytes (code 75)
    int                 line = 0;
};

// The commands of a graphic block, shared by the copies of the block (a
// block that comes again in a long printout is read once and handed on
// again): a copy copies no command; push_back copies them first when they
// are shared.
class Zoz_Grafic_Commands {
public:
    using const_iterator = std::vector<Zoz_Grafic_Command>::const_iterator;
    size_t                    size() const { return list_ ? list_->size() : 0; }
    bool                      empty() const { return size() == 0; }
    const Zoz_Grafic_Command& operator[](size_t k) const { return (*list_)[k]; }
    const_iterator            begin() const { return All().begin(); }
    const_iterator            end() const { return All().end(); }
    void                      push_back(Zoz_Grafic_Command c) { Own().push_back(std::move(c)); }
    // The list itself: copies that share it give the same, which stays
    // while one of them holds it; null for no command.
    const void* Shared_List() const { return list_.get(); }

private:
    const std::vector<Zoz_Grafic_Command>& All() const {
        static const std::vector<Zoz_Grafic_Command> none;
        return list_ ? *list_ : none;
    }
    std::vector<Zoz_Grafic_Command>& Own() {
        if (!list_)
            list_ = std::make_shared<std::vector<Zoz_Grafic_Command>>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<std::vector<Zoz_Grafic_Command>>(*list_);
        return *list_;
    }
    std::shared_ptr<std::vector<Zoz_Grafic_Command>> list_;
};

struct Zoz_Grafic {
    bool                caption_present[6] = {};
    std::string         captions[6];
    int                 mode = -1;
    unsigned            record_flags = 0;
    double              x1 = 0, x2 = 0, y1 = 0, y2 = 0; // the box as written
    Zoz_Grafic_Commands commands;
    int                 line_shift = 0; // added to each command's line: a block read before, again
};

enum class Zoz_Directive_Kind {
    Contents,
    New_Page,
    Set_Flags,
    Set_Y_Pos,
    Set_Margins,
    Reserve_Space,
    Store_Y_Pos,
    Restore_Y_Pos,
    Bookmark,
    Set_Margins_Char,
    Reset_Max_Margin,
    Push_Margins,
    Pop_Margins,
    Set_Conv_Flags,
    Set_Layout,
};

struct Zoz_Directive {
    Zoz_Directive_Kind  kind = Zoz_Directive_Kind::New_Page;
    std::vector<double> values; // the argument numbers in the order written
    std::string         text;   // #CONTENTS: the entry; #BOOKMARK: the text inside « »
};

struct Zoz_Block {
    int                                                               line = 0; // first line
    std::variant<Zoz_Paragraph, Zoz_Table, Zoz_Grafic, Zoz_Directive> item;
};

struct Zoz_Message {
    int         line = 0;
    std::string text; // UTF-8
};

struct Zoz_Document {
    std::vector<Zoz_Block>   blocks;
    std::vector<Zoz_Message> warnings; // readable, but something is left out
    std::string folder; // of the document's file, empty for bytes: see Viewer_Picture_Path
};

// Reads the bytes of a document. 0, or -1 with error holding the line and the
// reason; doc then holds what was read before.
int Zoz_Read_Document(const std::string& bytes, Zoz_Document& doc, Zoz_Message& error);

// 1 when name (such as "#SETYPOS") is a single directive of the format.
int Zoz_Is_Directive(const char* name);

// Appends the bytes of the file at path to bytes; 0, or -1 with the reason
// ("cannot open <path>: ...", "cannot read <path>") in error_text.
int Zoz_Read_File_Bytes(const char* path, std::string& bytes, std::string& error_text);

// Reads a file; -1 also when it cannot be read (error line 0).
int Zoz_Read_File(const char* path, Zoz_Document& doc, Zoz_Message& error);

// The folder of a document's file name ("." when the name has none).
std::string Zoz_Folder_Of(const char* path);
