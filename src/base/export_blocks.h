// Host export blocks: the text files in which the programs of the host
// environment hand structural data to each other. A block is made of
// sections, each opened by a tag line; a section holds export objects (a
// parameter object, its parameter list, optionally a comment and a body whose
// layout depends on the object's kind) or result records keyed by seven
// integers. Here are the tags, the export object and its kinds, the block's
// header object and end marker, the result records with their component
// tables, and the accessors of an object's frame and cut data.
//
// Export object in the file: an empty line; the parameter object; the kind
// word "%d" (bit 28 set when a comment follows); the parameter list; with a
// comment its text block and "#KXP_OBJECT_EOC"; the body of the kind; for a
// kind other than 0 an empty line and "#KXP_OBJECT_EOD". Result record: an
// empty line, "<KXP", the key "%d|%d|...|%d" and the parameter list.
#pragma once

#include <cstdio>

#include "base/kws_param.h"
#include "base/ptr_array.h"

struct KWS_Export_Object;

// The operations of a kind, one static table per kind.
struct KWS_Export_Ops {
    int kind; // the kind number written to the file
    void* (*new_body)(KWS_Export_Object* object);
    void (*free_body)(void* body, const KWS_Export_Ops* ops);
    void* (*read_body)(FILE* file, KWS_Export_Object* object);
    int (*write_body)(FILE* file, const void* body, const KWS_Export_Ops* ops);
};

struct KWS_Export_Object {
    KWS_Param_Header      header;  // type, number, id, name, comment; (type, id) names it
    KWS_Param_List        list;    // the object's own values
    const KWS_Export_Ops* ops;     // null for kind 0
    void*                 body;    // owned through ops
    char*                 comment; // the object's free comment (heap text), or null
};

// The body of kind 1: bit 0 of flags says that the list is present.
struct KWS_Export_List_Body {
    unsigned       flags;
    KWS_Param_List list;
};

// A block as its reader holds it: the objects read.
struct KWS_Export_Block {
    PtrArray objects; // of KWS_Export_Object
};

// An entry of a component table: the real j of a record belongs to entry j.
struct KXP_Component {
    const char* name;
    const char* unit;
    int         id;
};
struct KXP_Component_List {
    int                  count;
    const KXP_Component* entries;
};

inline constexpr int kKXP_Key_Fields = 7;

// A result record; key field 6 is its kind, 0 to 3; -1 means unset (in a
// filter: any value).
struct KXP_Record {
    int                       key[kKXP_Key_Fields];
    KWS_Param_List            list;
    int                       reserved[3]; // kept 0
    const KXP_Component_List* table;       // null: the table of its kind
};

// The extra data of a type-3 object; text points into the object's body when read out.
struct KWS_Export_Cut_Data {
    int         ints[5];
    double      reals[8];
    const char* text;
};

// Bit of the kind word that says a comment follows.
inline constexpr int kKWS_Export_Comment_Bit = 0x10000000;

// ---- Export objects ----

// New object: kind 1 takes the list-body operations and the given body, or a
// new one when none is given; any other kind gets no operations and keeps
// the given body pointer. Null when an allocation fails (nothing left).
KWS_Export_Object* New_KWSExport_Obj(int type, int number, int id, const char* name, int kind,
                                     void* body);
// Releases the body through its operations, the header's texts, the list,
// the comment and the object; null is ignored.
void Free_KWSExport_Obj(KWS_Export_Object* object);
// Reads one object at the current position: the object, or null (nothing
// left allocated). A comment is read and skipped to "#KXP_OBJECT_EOC"; kind 1
// reads its body (a failed body read leaves the body null); any other kind
// but 0 is skipped to "#KXP_OBJECT_EOD" and comes back as kind 0.
KWS_Export_Object* Read_KWSExport_Obj(FILE* file);
// Writes the object; 1, or 0 for a null argument or a failed write.
int Write_KWSExport_Obj(FILE* file, const KWS_Export_Object* object);
// Replaces the comment with a copy of text (null: no comment; "" an empty
// one); 1, or 0 for a null object or a failed copy.
int         Set_KWSExport_Comment(KWS_Export_Object* object, const char* text);
const char* KWSExport_Comment(const KWS_Export_Object* object);

// The block header object (type 2, number 1, id 0, "KWSExportObject_Header")
// with 3 integers (1, the host's application number and object id) and 6
// texts (filer, basic, suffix, program name, program string, version string;
// null where the host has none); null when an allocation fails.
KWS_Export_Object* New_KWSExport_Header();
// Writes the given header object, or for null a new one released afterwards; 1 or 0.
int Write_KWSExport_Header(FILE* file, const KWS_Export_Object* header);
// Reads an object and accepts it only with type 2, its list then sized to
// exactly 3 integers and 6 texts; the object, or null (a refused one is released).
KWS_Export_Object* Read_KWSExport_Header(FILE* file);
// Writes the end marker (type 1, id -1, "End_Of_KWSExportBlock", empty list)
// with that number; 1, or 0 for a null file or a failed write.
int Write_KWSExport_End(FILE* file, int number);

// The tag of a section: 1 "#KXP_HEADER", 2 "#KXP_EINWNCHW", 3 "#KXP_OBJECTS",
// 4 "#KXP_PARAM", any other "#KXP_??????".
const char* Export_Section_Tag(int index);
// Writes an empty line and the tag line; 1, or 0 for a null file or a failed write.
int Write_Export_Section_Tag(FILE* file, int index);
// Finds the tag line (from the start when rewind_first != 0); 1 when found.
int Find_Export_Section(FILE* file, int index, int rewind_first);

// The first object of the block with that type and id; null when none (after
// printing "Find_KWSExportParam_Obj: (type=%d, ID=%d) nicht gefunden" on
// standard output) or for a null block.
KWS_Export_Object* Find_KWSExportParam_Obj(int id, int type, const KWS_Export_Block* block);
// The same search without the message.
KWS_Export_Object* Find_KWSExport_Obj(int type, int id, const KWS_Export_Block* block);

// ---- The kind-1 body ----

// Flags 0 and an empty list; null for a null object or a failed allocation.
void* New_KWSExport_List_Body(KWS_Export_Object* object);
// " %d" flags and, with bit 0, a list sized by its own counts; null (nothing
// left) when either read fails.
void* Read_KWSExport_List_Body(FILE* file, KWS_Export_Object* object);
// Writes the flags "%d" and, with bit 0, the list; 1 or 0.
int Write_KWSExport_List_Body(FILE* file, const void* body, const KWS_Export_Ops* ops);
// Releases the list and the body.
void Free_KWSExport_List_Body(void* body, const KWS_Export_Ops* ops);

// ---- Object values ----

// Value i of the object's own list when the object has a body and the given
// type; else 0, 0.0 or the empty text.
int         KWSExport_Int(const KWS_Export_Object* object, int type, int i);
double      KWSExport_Double(const KWS_Export_Object* object, int type, int i);
const char* KWSExport_String(const KWS_Export_Object* object, int type, int i);
// Integer 2 of the object's list for types 3 and 4; else 0.
int KWSExport_Int2(const KWS_Export_Object* object);
// The local frame (origin, then the x, y and z axes as rows of three) of a
// type-3 object (origin reals 1-3; mode 2: axes turned about x by theta =
// real 13; else axes reals 4-12, with mode 1 turned about x by theta) or a
// type-4 object (origin reals 0-2, axes 3-11); the identity otherwise and
// below |theta| = 1e-10. transpose 1 transposes the axes. 1, or 0 for a null
// frame or object (the frame then the identity when given).
int KWSExport_Frame(const KWS_Export_Object* object, double frame[12], int mode, int transpose);
// The cut data of a type-3 object whose list body has bit 0 set (cleared
// first; missing values 0 and the empty text); 1 when the object has a list
// body, else 0.
int Get_KWSExport_Cut(const KWS_Export_Object* object, KWS_Export_Cut_Data* cut);
// Stores the cut data into the body of a type-3 object and sets bit 0; null
// clears bit 0, the integers, the reals and the text. The result of
// Put_KWS_Param_Arrays, or 0 for a null object, one without a list body or
// not of type 3.
int Set_KWSExport_Cut(KWS_Export_Object* object, const KWS_Export_Cut_Data* cut);

// ---- Result records ----

// Key all -1, empty list, reserved words and table 0; null when the allocation fails.
KXP_Record* New_KXP_Record();
// Key all -1 and the list cleared (nothing released); 1, or 0 for null.
int Init_KXP_Record(KXP_Record* record);
// Init_KXP_Record, and the reserved words and the table 0.
int Reset_KXP_Record(KXP_Record* record);
// Resize_KWS_Param_List of the record's list; 0 for null.
int  Resize_KXP_Record_List(KXP_Record* record, int n_int, int n_double, int n_string);
void Free_KXP_Record_List(KXP_Record* record);
// Releases the list and the record; null is ignored.
void Delete_KXP_Record(KXP_Record* record);
// Reads a key line: every field -1 first, then "%d" and the character after
// it up to seven times: '|' goes on to the next field, a line end completes
// the key, '|' after the seventh skips the rest of the line; any other
// character or a missing number fails. 1, or 0 on failure or null arguments.
int Read_KXP_Key(FILE* file, int key[kKXP_Key_Fields]);
// Writes the key line; 1 or 0.
int Write_KXP_Key(FILE* file, const int key[kKXP_Key_Fields]);
// Field i for 0 <= i < 7, else 0 (also for a null key).
int KXP_Key_Field(const int* key, int i);
// 1 when every filter field is -1 or equal to the key's (or the filter is
// null); 0 for a null key.
int KXP_Key_Matches(const int* key, const int* filter);
// Writes an empty line and "<KXP"; 1 or 0.
int Write_KXP_Record_Tag(FILE* file);
// Finds the next line beginning with "<KXP" (from the start when asked); 1 when found.
int Find_KXP_Record_Tag(FILE* file, int rewind_first);
// Reads the next record whose key matches the filter (null: any) into the
// record, its list sized by its own counts; 1, or 0 when a key fails to read,
// the list fails (the list is then released) or no record is left.
int Read_KXP_Record(FILE* file, const int* filter, KXP_Record* record);
// Writes the tag, the key and the list; 1 or 0.
int Write_KXP_Record(FILE* file, const KXP_Record* record);
// Value i of the record's list (0, 0.0 or the empty text for a null record).
int         KXP_Record_Int(const KXP_Record* record, int i);
double      KXP_Record_Double(const KXP_Record* record, int i);
const char* KXP_Record_String(const KXP_Record* record, int i);
// The table of kinds 0 and 2 (ul ... kmod, ids 0-11 and 24) or of kinds 1
// and 3 (ur ... kmod, ids 12-24); null for any other kind.
const KXP_Component_List* KXP_Table_For_Kind(int kind);
// The table of the record's kind (key field 6); null for a null record.
const KXP_Component_List* KXP_Record_Table(const KXP_Record* record);
// Index of the entry with that id, or -1 (also for a null table).
int                  KXP_Component_Index(const KXP_Component_List* table, int id);
const KXP_Component* KXP_Component_Entry(const KXP_Component_List* table, int id);
// n values of the record: with ids, value i is the real at the index of the
// entry with id ids[i] in the record's own table or that of its kind (0 when
// there is no such entry); without ids, real i. 1, or 0 for a null record
// (values set to 0), null values, or ids without a table (values set to 0).
int KXP_Record_Values(const KXP_Record* record, const int* ids, int n, double* values);
// Real 12 (kmod) for kinds 2 and 3, else 0.0.
double KXP_Record_Kmod(const KXP_Record* record);
// Integer 0 for kinds 2 and 3, else 0.
int KXP_Record_First_Int(const KXP_Record* record);
