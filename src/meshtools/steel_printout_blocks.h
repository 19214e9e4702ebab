// Printout building blocks of the steel-connection tools: the position's
// printout opened with its contents entry, the page head of a steel position
// (title, code, materials, partial factors, a sketch beside a table),
// picture-and-table blocks, utilisation lines and names between guillemets.
// Everything goes into an open ZOZ printout: paragraph text through the
// paragraph writer, blocks and directives straight into the file.
#pragma once

#include <cstdint>
#include <cstdio>

struct Steel_Tools_Header_Info;

typedef void (*Steel_Tools_Table_Writer)(FILE* file, intptr_t user_value);
typedef void (*Steel_Tools_Sketch_Writer)(FILE* file, intptr_t user_value,
                                          const Steel_Tools_Header_Info* info);

// The page head of a position, filled by the caller.
struct Steel_Tools_Header_Info {
    const char* title = "";               // position title, style 4
    const char* checks_caption = nullptr; // after " Nachweise" in the checks table's caption
    int32_t     program_kind = 27; // 27 welded connection; 4 anchor bolts; 5 no fastener line;
                                   // 6, 106 anchors; else bolts (and the symbol picture number)
    float                     sketch_width = 0;    // cm; also the table's left margin
    float                     sketch_height = 0;   // cm
    const char*               code_text = nullptr; // after "Vorschrift: "
    const char*               grade_name = "";
    const char*               weld_grade_name = "";      // kind 27
    const char*               bolt_text = nullptr;       // fastener size (other kinds)
    const char*               bolt_class_text = nullptr; // fastener strength class
    float                     gamma_m = 0;               // printed above 0.1 (kind 27) or always
    float                     table_y = 0;               // cm, position of the result table
    float                     fyk = 0;                   // N/mm²
    float                     weld_fyk = 0;              // N/mm², printed above 0.1
    float                     alpha_w = 0;               // weld factor, printed above 0.1
    intptr_t                  user_value = 0;            // handed unchanged to both writers
    Steel_Tools_Table_Writer  table_writer = nullptr;
    Steel_Tools_Sketch_Writer sketch_writer = nullptr; // none: a symbol picture
    int32_t                   open_checks_table = 0;
    int32_t                   weld_picture = 0; // 1 to 8 (kind 27)
    int32_t                   section_kind = 0; // 1 rolled profile, else plate girder
};

// Opens the position's printout through the printout's replacing open
// (Frame_Open_Printout_File; the caller commits it with
// Frame_Close_Printout_File) and writes the flags 896, the layout 4115 and the
// contents entry " POS. number: title"; null when it cannot be opened.
FILE* Steel_Tools_ZOZ_Open_Contents(const char* pos_number, const char* pos_title);
// Writes the page head; 1 when it opened the checks table (the caller writes
// its rows and closes it), else 0 (also for a null file or info).
int Steel_Tools_ZOZ_Header(FILE* file, const Steel_Tools_Header_Info* info);
// A symbol picture beside a table written by the table writer; a new table is
// left open.
void Steel_Tools_Symbol_Table_Block(FILE* file, const char* picture_name, float width, float height,
                                    float y_top, float y_after,
                                    Steel_Tools_Table_Writer table_writer, intptr_t user_value);
// A symbol picture in a frame, followed by an opened table.
void Steel_Tools_Symbol_Block(FILE* file, const char* picture_name, float width, float height,
                              float left, float y_top, float y_after);
// " ╬bMaximale Ausnutzung  u  ≤  1   ê  Nachweis erfüllt." (or "nicht erfüllt"
// when u > 1 or u is not a number); 0, or 1 without a file.
int Steel_Tools_Max_Utilisation_Line(FILE* file, float u);
// " ==> ı╬\sub╬r(c)= value", no line end.
void Steel_Tools_Ratio_Line(FILE* file, const char* subscript, char letter, float value);
// u = acting / resisting: " ╬b==> ╬bAusnutzung = u ≤ 1╬r"; u above *max_u is
// stored there.
void Steel_Tools_Utilisation_Line(FILE* file, float* max_u, float acting, float resisting);
// Reads " «name»" (at most 16 characters) into buffer (17 bytes); 0 when one
// name was read, else 1.
int Steel_Tools_Read_Name(FILE* file, char* buffer);
// Writes "«text»\n"; 0, or 1 when it fails or file or text is null.
int Steel_Tools_Write_Name(FILE* file, const char* text);
// dest (17 bytes): source cut or filled with blanks to 16 characters; 0.
int Steel_Tools_Name16(char* dest, const char* source);
// dest (width + 1 bytes): source cut or filled with blanks to width; 0.
int Steel_Tools_Pad_To_Width(char* dest, const char* source, int width);
// Opens the base path + name for a result table ("w+") and writes the table
// head; null when it cannot be opened.
FILE* Steel_Tools_Open_Table_File(const char* name);
// Ends the table in the file and shows it in the sheet "Ergebnisse"; nothing
// for a null file.
void Steel_Tools_Show_Table_File(FILE* file);
