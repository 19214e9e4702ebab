#include "host/viewer/pdf_join.h"

// qpdf's headers without its old smart pointer, which nothing here uses.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <stdexcept>

namespace {

// A part that is not what the join expects; the text says why.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a part as it stands: qpdf repairs a damaged file and warns about
// what it found, but a part the viewer has just written is whole, so a
// damaged one is refused rather than repaired.
void Read(QPDF& pdf, FILE* file, const char* description) {
    if (!file) throw Refused("is missing");
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processFile(description, file, false);
}

// The pages of a part whose catalog holds its page tree and nothing else
// (with_outline: and the outline).
std::vector<QPDFObjectHandle> Pages(QPDF& pdf, bool with_outline) {
    QPDFObjectHandle root = pdf.getRoot();
    for (const std::string& key : root.getKeys())
        if (key != "/Type" && key != "/Pages" && !(with_outline && key == "/Outlines"))
            throw Refused("has a catalog with more than its pages (" + key + ")");
    QPDFPageDocumentHelper tree(pdf);
    tree.pushInheritedAttributesToPage(); // each page then carries all it needs
    std::vector<QPDFObjectHandle> pages;
    for (QPDFPageObjectHelper& page : tree.getAllPages()) pages.push_back(page.getObjectHandle());
    if (pdf.anyWarnings()) throw Refused("has a page tree of another form");
    if (pages.empty()) throw Refused("holds no pages");
    return pages;
}

} // namespace

int Viewer_Join_Pdf_Parts(FILE* whole, const std::vector<FILE*>& files, FILE* out,
                          std::string& error) {
    error.clear();
    try {
        QPDF joined;
        Read(joined, whole, "whole part");
        std::vector<QPDFObjectHandle> slots = Pages(joined, true);
        // The parts' streams are read as the joined file is written.
        std::vector<std::unique_ptr<QPDF>> parts;
        std::vector<QPDFObjectHandle>      pages;
        for (FILE* f : files) {
            parts.push_back(std::make_unique<QPDF>());
            Read(*parts.back(), f, "part");
            const std::vector<QPDFObjectHandle> p = Pages(*parts.back(), false);
            pages.insert(pages.end(), p.begin(), p.end());
        }
        if (pages.size() > slots.size()) throw Refused("has more pages than the whole");
        const size_t first_slot = slots.size() - pages.size();
        for (size_t k = 0; k < pages.size(); ++k) {
            // The page without its place in its own tree, copied with all it
            // refers to; shared resources (the fonts) are copied once.
            QPDFObjectHandle page = pages[k].shallowCopy();
            page.removeKey("/Parent");
            QPDF&            from = *pages[k].getOwningQPDF();
            QPDFObjectHandle copy = joined.copyForeignObject(from.makeIndirectObject(page));
            QPDFObjectHandle slot = slots[first_slot + k];
            for (const std::string& key : slot.getKeys())
                if (key != "/Parent") slot.removeKey(key);
            for (const auto& [key, value] : copy.getDictAsMap()) slot.replaceKey(key, value);
        }
        QPDFWriter writer(joined, "joined PDF file", out, false);
        // The streams as cairo compressed them.
        writer.setCompressStreams(false);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        bool warned = joined.anyWarnings();
        for (const auto& p : parts) warned = warned || p->anyWarnings();
        if (warned) throw Refused("holds an object of another form");
        if (fflush(out) != 0 || ferror(out)) {
            error = "cannot write the PDF file";
            return -1;
        }
        return 0;
    } catch (const Refused& e) {
        error = std::string("a part of the PDF file ") + e.what();
    } catch (const std::exception& e) {
        error = std::string("the parts of the PDF file cannot be joined: ") + e.what();
    }
    return -1;
}
