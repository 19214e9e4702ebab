// The host's printout viewer and printer: a position's printout (a ZOZ
// document, written and closed just before) rendered to a PDF beside it and
// handed to the desktop's PDF viewer or to the print spooler. Programs are
// started with argument vectors, never through a shell. docs/viewer.md lists
// the settings.
#pragma once

#include <string>

// The failure result of both calls.
constexpr int kQuick_ZOZ_Failure = -1;

// Shows the printout file: renders it to the PDF beside it (the printout's
// suffix replaced by ".pdf": B0001_01.ZOZ gives B0001_01.pdf) and opens that
// with the viewer program (EC3_PDF_VIEWER, else xdg-open), which is not
// waited for. Without a display the PDF's path is printed on standard output
// instead. key names the position in messages. 0 when the PDF was written and
// shown (or its path printed); kQuick_ZOZ_Failure, with a message, when the
// printout cannot be read, the PDF cannot be written or the viewer cannot be
// started.
int Quick_ZOZ_View(const char* key, const char* file);

// Prints the printout file: renders it to the PDF beside it and hands that to
// lp (to the printer EC3_PRINTER, else the default printer), waiting for lp to
// take it. 0 when lp took the PDF; kQuick_ZOZ_Failure, with a message, when
// the printout cannot be read, the PDF cannot be written, lp is missing or lp
// fails.
int Quick_ZOZ_Print(const char* key, const char* file);

// The PDF name beside a printout: its suffix replaced by ".pdf", or ".pdf"
// added to a name without a suffix; empty for a null or empty name.
std::string Quick_ZOZ_Pdf_Name(const char* file);

// Where the viewer's messages go (UTF-8 text, one message a call; the warnings
// of one rendering come as one message, a line each); null restores the
// default, standard error. The prop-sheet layer routes them into its message
// box (Viewer_Message_Box of host/ui/message_box.h).
using Viewer_Message_Fn = void (*)(const char* text);
void Viewer_Set_Message_Sink(Viewer_Message_Fn fn);
