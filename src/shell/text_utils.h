// Shared text and screen helpers of the shell: keyword lines and «»-quoted
// texts of text files, trimming and padding, code-page conversions, file-name
// checks, text widths, the end of the run when memory runs out, a saved and
// cleared screen rectangle, progress boxes, a time-out clock and a hit test
// of a point against a segment. The animations, the rubber band and the
// picture dialog are in screen_animations.h.
//
// Several of these look like helpers of the base library but keep a contract
// of their own that callers rely on; each header comment says where they
// differ. Functions returning a text return a static buffer of their own that
// the next call overwrites.
#pragma once

#include <cstdio>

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

// Pixel width of the text in the current raster font; 0 for null.
int Text_Width(const char* text);
// The same measured in the given raster font (the current one stays).
int Text_Width_In_Font(const char* text, int font);

// The end of the run when the user-interface code gets no memory: a message
// box with three lines (in refresh mode the lines go to standard error), then
// the process ends with exit code 0.
[[noreturn]] void Fatal_Out_Of_Memory();

// Remembers the rectangle, saves the screen under it and fills it with the
// host's background colour; a second call before the restore keeps both
// saves, but only the newer rectangle is remembered.
void Save_And_Clear_Rectangle(int x1, int y1, int x2, int y2);
// Puts back the screen under the remembered rectangle; nothing when it was
// put back already or never saved.
void Restore_Saved_Rectangle();

// Six progress bars. Open takes the first free slot at (x, y), w pixels wide,
// optionally framed (the framed box saves the screen under it and puts back
// that rectangle when it closes, whatever else was saved meanwhile); returns the
// slot or -1 when all six are in use. Set shows a fraction (clamped to 0..1)
// of the bar; Set_Delay makes every Set wait the given seconds; Close removes
// the box. Bad or free slots are ignored.
int  Progress_Box_Open(int x, int y, int width, int framed);
void Progress_Box_Set(int slot, double fraction);
void Progress_Box_Set_Delay(int slot, double seconds);
void Progress_Box_Close(int slot);
// Ours: the current fill of a slot in pixels, -1 for a bad or free slot.
int Progress_Box_Fill(int slot);
// Ours: frees all six slots without drawing (tests).
void Progress_Box_Reset();

// Deadline := now + seconds, on the host's monotonic clock in milliseconds.
void Set_Timeout(double seconds);
// 1 when now is at or past the deadline, else 0.
int Timeout_Reached();

// Pick tolerance in pixels of Point_Near_Segment (3 at start).
void Set_Pick_Tolerance(int pixels);
int  Get_Pick_Tolerance();
// 1 when (px, py) lies within the tolerance t of the segment: inside its
// bounding box widened by t and at most t from its line; a segment of length
// 0 never matches.
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);
