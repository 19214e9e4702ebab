// Joining PDF files that cairo wrote, each with some of a document's pages
// in their order, into the one PDF file of the document: the viewer writes
// the pages of a long printout in two processes at once.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/viewer/render_context.h"

// parts: files open for reading, each a whole PDF file as cairo's PDF surface
// writes it (one cross-reference table, a flat page tree, a catalog with
// nothing but that tree, an information dictionary), in the order of their
// pages. Writes to out: the header and the objects of every part with new
// numbers, one page tree over all their pages, the outline (entries as for
// cairo_pdf_surface_add_outline, pages counted over all parts), the first
// part's information dictionary, the catalog and the cross-reference table.
// 0, or -1 with the reason in error, also for any part that is not such a
// file; out then holds a part of the file.
int Viewer_Join_Pdf_Parts(const std::vector<FILE*>&                parts,
                          const std::vector<Viewer_Outline_Entry>& outline, FILE* out,
                          std::string& error);

// The text of a number as cairo writes it into a PDF file: six decimals
// without trailing zeros (more for numbers below 0.1, six significant ones).
std::string Viewer_Pdf_Number(double v);
