// Joining PDF files that cairo wrote, each with some of a document's pages,
// into the one PDF file of the document: the viewer writes the pages of a
// long printout in two processes at once.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// whole: a file open for reading with the whole document as cairo's PDF
// surface writes it, its outline and its information dictionary, but for
// its last pages, as many as the parts hold: those are stand-ins (blank
// pages) for the pages of the parts. parts: files open for reading, each a
// PDF file as cairo writes it with pages and nothing else (no outline), in
// the order of their pages. Writes whole to out with each stand-in showing
// its page of the parts (contents, fonts and other resources copied over),
// so that the outline's entries point to the pages they name. 0, or -1
// with the reason in error, also for any file that is not such a file (one
// that would have to be repaired is not); out then holds a part of the file.
int Viewer_Join_Pdf_Parts(FILE* whole, const std::vector<FILE*>& parts, FILE* out,
                          std::string& error);
