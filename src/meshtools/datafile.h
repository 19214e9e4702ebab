// Versioned data files: line-oriented text files whose records grow over
// program versions. The file starts with its data version; every record (a
// "structure") starts with its structure version, and a field is read only
// when the structure's version is at least the field's, else it takes its
// default. A program refuses data written by a newer version of itself.
//
// Grammar (code page 850): tokens are separated by bytes of 0x20 or less; a
// "#" where a token would begin starts a comment that runs to the line end.
// Field types: c one character, d real, i int, s word without blanks, t text
// (blanks stored as 0x8C, the empty text as a 10-byte placeholder). A long
// text is its length (an i field), one blank, the raw bytes and a line end.
//
// One file is read and one written at a time; the caller opens and closes
// both, the state below keeps them and the version stack.
#pragma once

#include <cstdio>

// Entries of the version stack: the data version and 19 nested structures.
inline constexpr int kDatafileVersions = 20;
// Longest long text read or written (1 MiB).
inline constexpr int kDatafileLongTextMax = 1048576;

struct Datafile_State {
    FILE*  reader = nullptr;                 // set by Datafile_Read_Version
    FILE*  writer = nullptr;                 // set by Datafile_Write_Version
    double versions[kDatafileVersions] = {}; // 0: data version, above: structures, innermost last
    int    index = 0;                        // position of the innermost version
};

// The one state (for tests and for readers that push a version of their own).
Datafile_State& Datafile_Global();
// Forgets both files and empties the stack.
void Datafile_Reset();

// ---- Reading ----

// Starts reading file against the program's data version: 0 ok, 1 unreadable,
// -1 the file holds -1 (no data), 2 the file is newer ("Alte Programmversion
// -> kann Daten nicht lesen!" in mode 0 of the message channel).
int Datafile_Read_Version(FILE* file, double program_version);
// Reads a structure version and pushes it: 0 ok, 1 unreadable or the stack
// full (nothing pushed then), 2 newer than the program (message as above).
// After 0 or 2 the caller pops with Datafile_End_Structure.
int Datafile_Read_Structure_Version(double program_version);
// Pushes a version of the reader's own (an old record without one): 0, or 1
// when the stack is full.
int Datafile_Push_Version(double version);
// Pops the version stack (never below the data version).
void Datafile_End_Structure();
// Reads one field into dest: c and s/t into a text of size bytes (a token
// that does not fit is an error), d into a double, i into an int (size not
// used). A field newer than the structure stores its default (texts empty,
// ints rounded half away from zero). 0 ok, 1 read error or unknown type.
int Datafile_Read_Field(void* dest, char type, double field_version, double def, int size);
// Reads a blank-free text field into dest (size bytes) when the structure's
// version is not more than 0.005 below the field's; else copies the default
// (empty for null). 0, or 1 on a read error or a token that does not fit.
int Datafile_Read_String(char* dest, int size, double field_version, const char* def);
// Reads a long text into *text (a counted block, freed first; null for a
// length 0), or a copy of the default when absent. 0 ok, 1 error (null text).
int Datafile_Read_Long_Text(char** text, double field_version, const char* def);
// Reads an int into *out: 0, or 1 when none can be read (*out unchanged).
int Datafile_Read_Int(int* out);
// As Datafile_Read_Int for a field of field_version; absent, *out is the
// default rounded half away from zero. 0, or 1 on a read error.
int Datafile_Read_Int_Default(int* out, double field_version, double def);
// Reads a field and discards it; as Datafile_Read_Field.
int Datafile_Skip_Field(char type, double field_version);
int Datafile_Skip_Field_Current(char type);
// The version at the top of the stack.
double Datafile_Current_Version();
// Replaces the top of the stack; returns the index.
int   Datafile_Set_Current_Version(double version);
FILE* Datafile_Reader_File();
// Position of the reader, and a seek to a position from the start (0 ok).
long Datafile_Tell();
int  Datafile_Seek(long position);
// Skips separators and comment lines before the next token.
void Datafile_Skip_Comments(FILE* file);
// 0x8C bytes become blanks; a single blank becomes empty. Returns the length.
int Datafile_Decode_Blanks(char* text);

// ---- Writing ----

// Starts writing file with the data version line: 0 ok, 1 write error.
int  Datafile_Write_Version(FILE* file, double data_version);
int  Datafile_Write_Structure_Version(double version);
void Datafile_Write_End_Structure();
// Writes one field: c a char, d a double (17 significant digits, so that it
// reads back exactly), i an int, s a word unchanged, t a text of at most 254
// characters with its blanks encoded. 0 ok; 1 on a write error, an unknown
// type, or an s/t text that could not be read back as written (beginning
// with "#", or an s word with a separator byte in it).
int Datafile_Write_Field(const void* value, char type);
// The placeholder of a field of unknown value: c "*", d -1.0, i 0, s and t "***".
int Datafile_Write_Placeholder(char type);
// Writes *text (null counts as empty) as a long text: 0, or 1 without a writer,
// for a text above 1 MiB or on a write error.
int Datafile_Write_Long_Text(const char* const* text);
int Datafile_Write_Comment(const char* text);
int Datafile_Write_Newline();
// An empty text becomes " "; blanks become 0x8C. Returns the length.
int   Datafile_Encode_Blanks(char* text);
FILE* Datafile_Writer_File();
