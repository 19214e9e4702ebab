// Rendering a ZOZ printout for people: the document read as
// docs/zoz-format.md describes it and laid out on A4 pages, written as one PDF
// (with the contents entry and the bookmarks as its outline) or as one PNG
// picture per page. A document that cannot be read writes nothing.
#pragma once

#include <string>
#include <vector>

#include "host/viewer/zoz_document.h"

struct Zoz_Render_Report {
    Zoz_Message              error;    // why the result was -1 (line 0: not a line of the document)
    std::vector<Zoz_Message> warnings; // rendered, but something is left out
    int                      pages = 0;
    int                      processes = 1; // that drew the pages (see Zoz_Render_PDF)
};

// Default resolution of PNG pages, dots per inch.
constexpr double kZoz_Png_Dpi = 150.0;

// The document's bytes as the bytes of a PDF file; its named pictures are
// looked for in folder (empty: none) and in the installation's picture folders.
// 0, or -1 (report.error).
int Zoz_Render_PDF_Bytes(const std::string& zoz, std::string& pdf, Zoz_Render_Report& report,
                         const std::string& folder = std::string());
// The document's bytes as one PNG file's bytes per page, at dpi (36 to 1200).
int Zoz_Render_PNG_Bytes(const std::string& zoz, double dpi, std::vector<std::string>& pngs,
                         Zoz_Render_Report& report, const std::string& folder = std::string());

// Renders the document in zoz_path into the file pdf_path (replaced whole, or
// left as it was on failure). A document of many pages is drawn by two
// processes at once, each half of the pages, on a machine with more than
// one processor; the file is the same page for page. 0, or -1 (report.error).
int Zoz_Render_PDF(const char* zoz_path, const char* pdf_path, Zoz_Render_Report& report);
// The number of pages from which Zoz_Render_PDF shares the drawing (64;
// 0 or less: never).
void Zoz_Render_Set_Shared_Pages(int pages);
// Renders the pages into dir (made when missing) as <name>-001.png, ..., with
// name the document's file name without its suffix; written names in files
// when given. 0, or -1 (report.error), then no page file is left.
int Zoz_Render_PNG(const char* zoz_path, const char* dir, double dpi, Zoz_Render_Report& report,
                   std::vector<std::string>* files = nullptr);

// Writes bytes to path through a temporary file in the same folder, so the
// file is either whole or untouched. 0, or -1 with error set.
int Zoz_Write_Whole_File(const std::string& path, const std::string& bytes, std::string& error);
