#include "host/viewer/zoz_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "host/viewer/page_layout.h"
#include "host/viewer/render_context.h"
#include "host/viewer/zoz_document.h"

namespace {

cairo_status_t Append_Bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Reads and lays out; the pages stay for the writers.
int Lay_Out(const std::string& zoz, const std::string& folder, const Viewer_Text& text,
            Viewer_Pages& pages, Zoz_Render_Report& report) {
    report = Zoz_Render_Report();
    Zoz_Document doc;
    if (Zoz_Read_Document(zoz, doc, report.error) != 0) return -1;
    doc.folder = folder;
    report.warnings = doc.warnings;
    if (Viewer_Lay_Out(doc, text, pages, report.warnings, report.error) != 0) return -1;
    report.pages = pages.Count();
    return 0;
}

int Read_Whole_File(const char* path, std::string& bytes, Zoz_Message& error) {
    bytes.clear();
    if (!path) {
        error = {0, std::string("cannot open (no name): ") + strerror(EINVAL)};
        return -1;
    }
    std::string text;
    if (Zoz_Read_File_Bytes(path, bytes, text) != 0) {
        error = {0, text};
        return -1;
    }
    return 0;
}

std::string Stem(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string  name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? std::string("page") : name;
}

} // namespace

int Zoz_Write_Whole_File(const std::string& path, const std::string& bytes, std::string& error) {
    std::string temp = path + ".XXXXXX";
    const int   fd = mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + strerror(errno);
        return -1;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool written = done == bytes.size();
    const bool closed = close(fd) == 0;
    // mkstemp makes the file private; a printout is read by other programs.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(temp.c_str(), 0666 & ~mask);
    if (!written || !closed || rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + strerror(errno);
        unlink(temp.c_str());
        return -1;
    }
    return 0;
}

int Zoz_Render_PDF_Bytes(const std::string& zoz, std::string& pdf, Zoz_Render_Report& report,
                         const std::string& folder) {
    pdf.clear();
    Viewer_Text  text;
    Viewer_Pages pages;
    if (Lay_Out(zoz, folder, text, pages, report) != 0) return -1;
    std::string      out;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        Append_Bytes, &out, kPage_Width * kPt_Per_Cm, kPage_Height * kPt_Per_Cm);
    cairo_t* cr = cairo_create(surface);
    if (!pages.At(0).header.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                       pages.At(0).header.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "zozview");
    for (int i = 0; i < pages.Count(); ++i) {
        cairo_set_source_surface(cr, pages.At(i).surface, 0, 0);
        cairo_paint(cr);
        cairo_show_page(cr);
    }
    std::vector<int> ids;
    for (const Viewer_Outline_Entry& e : pages.outline) {
        char link[64];
        snprintf(link, sizeof link, "page=%d pos=[0 %d]", e.page + 1,
                 static_cast<int>(std::lround(e.y * kPt_Per_Cm)));
        const int parent =
            e.parent >= 0 ? ids[static_cast<size_t>(e.parent)] : CAIRO_PDF_OUTLINE_ROOT;
        ids.push_back(cairo_pdf_surface_add_outline(
            surface, parent, e.title.c_str(), link,
            e.open ? CAIRO_PDF_OUTLINE_FLAG_OPEN : static_cast<cairo_pdf_outline_flags_t>(0)));
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        report.error = {0, std::string("cairo cannot write the PDF: ") +
                               cairo_status_to_string(status)};
        return -1;
    }
    pdf.swap(out);
    return 0;
}

int Zoz_Render_PNG_Bytes(const std::string& zoz, double dpi, std::vector<std::string>& pngs,
                         Zoz_Render_Report& report, const std::string& folder) {
    pngs.clear();
    if (!(dpi >= 36 && dpi <= 1200)) {
        report = Zoz_Render_Report();
        report.error = {0, "the resolution must lie between 36 and 1200 dots per inch"};
        return -1;
    }
    Viewer_Text  text;
    Viewer_Pages pages;
    if (Lay_Out(zoz, folder, text, pages, report) != 0) return -1;
    const int                width = static_cast<int>(std::lround(kPage_Width / 2.54 * dpi));
    const int                height = static_cast<int>(std::lround(kPage_Height / 2.54 * dpi));
    std::vector<std::string> out;
    for (int i = 0; i < pages.Count(); ++i) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t*         cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, dpi / 72.0, dpi / 72.0);
        cairo_set_source_surface(cr, pages.At(i).surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        std::string          bytes;
        const cairo_status_t status =
            cairo_surface_write_to_png_stream(image, Append_Bytes, &bytes);
        cairo_surface_destroy(image);
        if (status != CAIRO_STATUS_SUCCESS) {
            report.error = {0, std::string("cairo cannot make a PNG page: ") +
                                   cairo_status_to_string(status)};
            return -1;
        }
        out.push_back(std::move(bytes));
    }
    pngs.swap(out);
    return 0;
}

int Zoz_Render_PDF(const char* zoz_path, const char* pdf_path, Zoz_Render_Report& report) {
    report = Zoz_Render_Report();
    std::string zoz, pdf;
    if (Read_Whole_File(zoz_path, zoz, report.error) != 0) return -1;
    if (!pdf_path) {
        report.error = {0, "no PDF file name"};
        return -1;
    }
    if (Zoz_Render_PDF_Bytes(zoz, pdf, report, Zoz_Folder_Of(zoz_path)) != 0) return -1;
    std::string error;
    if (Zoz_Write_Whole_File(pdf_path, pdf, error) != 0) {
        report.error = {0, error};
        return -1;
    }
    return 0;
}

int Zoz_Render_PNG(const char* zoz_path, const char* dir, double dpi, Zoz_Render_Report& report,
                   std::vector<std::string>* files) {
    report = Zoz_Render_Report();
    if (files) files->clear();
    std::string zoz;
    if (Read_Whole_File(zoz_path, zoz, report.error) != 0) return -1;
    if (!dir || !*dir) {
        report.error = {0, "no folder for the PNG pages"};
        return -1;
    }
    std::vector<std::string> pngs;
    if (Zoz_Render_PNG_Bytes(zoz, dpi, pngs, report, Zoz_Folder_Of(zoz_path)) != 0) return -1;
    struct stat st;
    if (stat(dir, &st) != 0) {
        if (mkdir(dir, 0777) != 0) {
            report.error = {0,
                            std::string("cannot make the folder ") + dir + ": " + strerror(errno)};
            return -1;
        }
    } else if (!S_ISDIR(st.st_mode)) {
        report.error = {0, std::string(dir) + " is not a folder"};
        return -1;
    }
    const std::string        stem = Stem(zoz_path);
    std::vector<std::string> written;
    for (size_t i = 0; i < pngs.size(); ++i) {
        char number[32];
        snprintf(number, sizeof number, "-%03zu.png", i + 1);
        const std::string name = std::string(dir) + "/" + stem + number;
        std::string       error;
        if (Zoz_Write_Whole_File(name, pngs[i], error) != 0) {
            for (const std::string& w : written) unlink(w.c_str());
            report.error = {0, error};
            return -1;
        }
        written.push_back(name);
    }
    if (files) *files = written;
    return 0;
}
