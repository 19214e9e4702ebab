// Text helpers of the line-oriented files: keyword lines and «»-quoted texts
// of text files, trimming and padding, in-place edits of texts, code-page
// conversions, file-name checks, and the end of the run when memory runs out.
//
// Several of these look like the quoted-text and line-reader helpers beside
// them but keep a contract of their own that callers rely on; each comment
// says where they differ. Functions returning a text return a static buffer
// of their own that the next call overwrites.
#pragma once

#include <cstdio>
#include <string>

// Rewinds the file and reads lines (up to 510 characters each) until one
// begins with the keyword, compared as a prefix ("NODES" matches "NODESX").
// When found and result is not null and "%d" reads a number directly behind
// the keyword, the number goes to *result. 1 when found, 0 at the end of the
// file or for a null file or keyword.
// Unlike Find_Line_With_Keyword of the base library it always rewinds, reads
// a number behind the keyword, and leaves the file after the line it read.
int Find_Keyword_Line(const char* keyword, FILE* file, int* result);

// Skips blanks, tabs and line ends; when the next character is « (0xAE)
// reads up to » (0xAF), the end of the file or 255 characters into buffer
// (at least 256 bytes) and terminates it there; the rest of a longer text
// stays unread. Returns the length; -1 for any other character (it is
// consumed), the end of the file, or a null file or buffer.
// Unlike Read_Guillemet_String of the base library it keeps 255 characters,
// does not drop the rest of a long text, and answers -1 (not 0) when no «
// follows.
int Read_Quoted_String(FILE* file, char* buffer);

// Reads past blanks, tabs and line ends; returns the first other character
// (consumed), EOF at the end or for a null file.
int Skip_White_Space(FILE* file);

// fgets into buffer without the trailing line end (CR LF read as LF); null for
// a null buffer or file, a size of 0 or less, or the end of the file; else
// buffer. Unlike the base library's Read_Text_Line (file first, answering a
// length) a long line is not skipped: the rest comes with the next call.
char* Read_Text_Line(char* buffer, int size, FILE* file);

// A copy of at most 511 characters without leading and trailing blanks
// (' ' only); an all-blank or null text gives the empty text.
const char* Trim_Blanks(const char* text);

// Length up to the last character that is not a blank; 0 for an all-blank or
// null text.
int Trimmed_Length(const char* text);

// A copy of at most width characters padded with blanks to exactly width
// characters (width clamped to 0..511). Unlike Pad_To_Width it copies, and
// pads to width, not width - 1.
const char* Padded_Copy(const char* text, int width);

// Every blank to '?' / every '?' to a blank, in place; returns the length
// (0 for null).
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);

// Copies (at most 511 characters) with Ä Ö Ü ß ä ö ü turned from Latin-1
// into code page 850, and back.
const char* Latin1_To_Cp850(const char* text);
const char* Cp850_To_Latin1(const char* text);

// A copy of a CP850 text with ü ä Ä ö Ö Ü ß as HTML entities ("&uuml;" ...
// "&szlig;"); the copy stops once it holds more than 503 characters.
const char* Html_Umlauts(const char* text);

// A copy (at most 511 characters) with every ' replaced by the byte 0xB4.
const char* Replace_Apostrophes(const char* text);

// 0 for "." and "..", and for a name holding one of \ / : * ? " < > |, with
// the message box when show is nonzero; 1 otherwise (also for "...").
int Check_File_Name(const char* name, int show);

// 1 when x >= 0, else -1.
int Sign_Of(double x);

// The end of the run when the user-interface code gets no memory: a message
// box with three lines (in refresh mode the lines go to standard error), then
// the process ends with exit code 0.
[[noreturn]] void Fatal_Out_Of_Memory();

// Every '~' becomes a blank; 0 when the text is null, empty or only '~', else 1.
int Tilde_To_Blank(char* text);
// Every blank becomes '~'; 1.
int Blank_To_Tilde(char* text);
// Trailing, then leading blanks removed; 0 for a null or empty text, else 1.
int Trim_Text(char* text);
// A copy of the text without leading and trailing white space; empty for null.
std::string Trimmed_Copy(const char* text);
// Trim_Text, then every blank removed; 0 when the trimmed text is empty, else 1.
int Remove_Blanks(char* text);
// Fills a shorter text with blanks to size - 1 characters and terminates it at
// size - 1 (a longer text is cut); nothing for a null text or size below 1.
void Pad_To_Width(char* text, int size);
// Each byte through toupper; nothing for a null text.
void To_Upper(char* text);
// With both texts non-empty: at most size - 1 characters of source over
// destination, terminated; otherwise the destination stays.
void Copy_Bounded(char* destination, const char* source, int size);
// first := 18.0, second := 24.0.
void Get_Default_Pair(int ignored, double* first, double* second);
