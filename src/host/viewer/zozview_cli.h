// The command line of zozview: renders a ZOZ printout to a PDF file and/or to
// PNG pages.
//
//   zozview FILE.ZOZ [-o FILE.pdf] [--png DIR] [--dpi N]
//
// Without -o and --png the PDF goes beside the document (its suffix replaced
// by ".pdf"). Warnings go to err; a document that cannot be read is reported
// with its line number and nothing is written.
#pragma once

#include <cstdio>

// Exit status: 0 written, 1 the document cannot be read or an output cannot
// be written, 2 a usage error.
int Zozview_Main(int argc, char** argv, FILE* out, FILE* err);
