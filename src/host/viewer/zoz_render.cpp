#include "host/viewer/zoz_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <dirent.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/services/file_ops.h"
#include "host/viewer/page_layout.h"
#include "host/viewer/pdf_join.h"
#include "host/viewer/render_context.h"
#include "host/viewer/zoz_document.h"
#include "host/viewer/zoz_stream.h"

namespace {

cairo_status_t Append_Bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t Write_Bytes(void* closure, const unsigned char* data, unsigned int length) {
    return fwrite(data, 1, length, static_cast<FILE*>(closure)) == length
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// The pages painted one after the other into a PDF surface that writes to
// its stream as it goes; the outline and the finish after the last page.
class Pdf_Sink : public Viewer_Page_Sink {
public:
    Pdf_Sink(cairo_write_func_t write, void* closure)
        : surface_(cairo_pdf_surface_create_for_stream(write, closure, kPage_Width * kPt_Per_Cm,
                                                       kPage_Height * kPt_Per_Cm)),
          cr_(cairo_create(surface_)) {}
    ~Pdf_Sink() override {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Pdf_Sink(const Pdf_Sink&) = delete;
    Pdf_Sink& operator=(const Pdf_Sink&) = delete;

    bool Begin(int, const std::string& first_header) override {
        if (!first_header.empty())
            cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE,
                                           first_header.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "zozview");
        return Ok();
    }
    bool Page(int, cairo_surface_t* page) override {
        cairo_set_source_surface(cr_, page, 0, 0);
        cairo_paint(cr_);
        cairo_show_page(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0); // lets go of the page, which is freed next
        return Ok();
    }
    bool Shares_Drawings() const override { return true; }
    bool Writes_Marked_Surfaces_Once() const override { return true; }
    bool Covers_Pages() const override { return true; }
    bool Writes_Pdf() const override { return true; }
    // Adds n blank pages, stand-ins for pages another process draws (a
    // failure shows in Finish).
    void Blank_Pages(int n) {
        for (int k = 0; k < n; ++k) cairo_show_page(cr_);
    }
    // Adds the outline and finishes the file; 0, or -1 with error.
    int Finish(const std::vector<Viewer_Outline_Entry>& outline, Zoz_Message& error) {
        std::vector<int> ids;
        for (const Viewer_Outline_Entry& e : outline) {
            char link[64];
            snprintf(link, sizeof link, "page=%d pos=[0 %d]", e.page + 1,
                     static_cast<int>(std::lround(e.y * kPt_Per_Cm)));
            const int parent =
                e.parent >= 0 ? ids[static_cast<size_t>(e.parent)] : CAIRO_PDF_OUTLINE_ROOT;
            ids.push_back(cairo_pdf_surface_add_outline(
                surface_, parent, e.title.c_str(), link,
                e.open ? CAIRO_PDF_OUTLINE_FLAG_OPEN : static_cast<cairo_pdf_outline_flags_t>(0)));
        }
        cairo_destroy(cr_);
        cr_ = nullptr;
        cairo_surface_finish(surface_);
        if (Ok()) return 0;
        error = {0, std::string("cairo cannot write the PDF: ") +
                        cairo_status_to_string(cairo_surface_status(surface_))};
        return -1;
    }

private:
    bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

    cairo_surface_t* surface_;
    cairo_t*         cr_;
};

int g_shared_pages = 64; // see Zoz_Render_Set_Shared_Pages

// The most pages drawn by two processes: joining the parts holds the objects
// of both in memory, some 20 KB a page, so a longer PDF is drawn by one.
constexpr int kMax_Shared_Pages = 3000;

// The threads of this process; fork copies only the calling one, so a
// process with others (a window's, a library's) is not forked.
int Threads() {
    DIR* d = opendir("/proc/self/task");
    if (!d) return -1;
    int n = 0;
    while (const dirent* e = readdir(d))
        if (e->d_name[0] != '.') ++n;
    closedir(d);
    return n;
}

// true when this process runs no other thread. A thread that has done its
// work may still be ending (the text layout starts one as it first loads
// the fonts): such a one is waited for a little.
bool Alone() {
    for (int k = 0; k < 100; ++k) {
        if (Threads() == 1) return true;
        usleep(1000);
    }
    return false;
}

int Processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// An unnamed file beside path for a part of the PDF file (on the disk the
// PDF file goes to, removed when closed); null when none can be made.
FILE* Part_File(const std::string& path) {
    std::string name = path + ".part.XXXXXX";
    const int   fd = mkstemp(name.data());
    if (fd < 0) return nullptr;
    unlink(name.c_str());
    FILE* f = fdopen(fd, "w+b");
    if (!f) close(fd);
    return f;
}

// The PDF file of a long document written by two processes at once. After
// the placing pass this process forks: the child draws the second half of
// the pages into a part file of its own and ends, this process draws the
// first half into another and reads on to the document's end for the
// outline and the warnings. Its part then gets blank stand-ins for the
// child's pages, so that cairo writes the whole outline, and the child's
// pages take the stand-ins' places as the parts are joined into out. What keeps
// the work from being shared (few pages, one processor, other threads, no
// part file, no fork) lets this process write the whole file into out.
class Shared_Pdf_Sink : public Viewer_Page_Sink {
public:
    Shared_Pdf_Sink(FILE* out, const std::string& path, bool share)
        : out_(out), path_(path), share_(share) {}
    ~Shared_Pdf_Sink() override {
        part_.reset();
        Stop_Child();
        if (mine_) fclose(mine_);
        if (theirs_) fclose(theirs_);
    }
    Shared_Pdf_Sink(const Shared_Pdf_Sink&) = delete;
    Shared_Pdf_Sink& operator=(const Shared_Pdf_Sink&) = delete;

    Viewer_Page_Range Pages_To_Draw(int pages) override {
        const int half = pages / 2;
        stand_ins_ = pages - half;
        if (share_ && g_shared_pages > 0 && pages >= std::max(g_shared_pages, 2) &&
            pages <= kMax_Shared_Pages && Processors() >= 2 && Alone()) {
            mine_ = Part_File(path_);
            theirs_ = mine_ ? Part_File(path_) : nullptr;
            if (theirs_) {
                fflush(nullptr); // nothing buffered is written twice
                const pid_t pid = fork();
                if (pid == 0) {
                    child_ = true;
                    part_ = std::make_unique<Pdf_Sink>(Write_Bytes, theirs_);
                    return {half, pages, true};
                }
                if (pid > 0) {
                    child_pid_ = pid;
                    part_ = std::make_unique<Pdf_Sink>(Write_Bytes, mine_);
                    return {0, half, false};
                }
            }
            if (mine_) fclose(mine_);
            if (theirs_) fclose(theirs_);
            mine_ = theirs_ = nullptr;
        }
        part_ = std::make_unique<Pdf_Sink>(Write_Bytes, out_);
        return {0, pages, false};
    }
    bool Begin(int pages, const std::string& first_header) override {
        return part_ && part_->Begin(pages, first_header);
    }
    bool Page(int index, cairo_surface_t* page) override {
        return part_ && part_->Page(index, page);
    }
    bool Shares_Drawings() const override { return true; }
    bool Writes_Marked_Surfaces_Once() const override { return true; }
    bool Covers_Pages() const override { return true; }
    bool Writes_Pdf() const override { return true; }

    bool In_Child() const { return child_; }
    bool Shared() const { return mine_ != nullptr; }
    // In the child: finishes its part and ends the process, 0 when the part
    // is whole (laid_out: the layout ended well).
    [[noreturn]] void End_Child(bool laid_out) {
        Zoz_Message error;
        const bool  whole = laid_out && part_ && part_->Finish({}, error) == 0;
        part_.reset();
        const bool written = whole && fflush(theirs_) == 0 && !ferror(theirs_);
        _exit(written ? 0 : 1);
    }
    // Finishes the file: 0, or -1 with error; again set when the layout
    // should be run once more without sharing (the child or the join failed).
    int Finish(const std::vector<Viewer_Outline_Entry>& outline, Zoz_Message& error, bool& again) {
        again = false;
        if (!part_) {
            error = {0, "cairo cannot write the PDF: no pages"};
            return -1;
        }
        if (!mine_) return part_->Finish(outline, error);
        part_->Blank_Pages(stand_ins_);
        if (part_->Finish(outline, error) != 0 || fflush(mine_) != 0) return -1;
        part_.reset();
        int   status = 0;
        pid_t got;
        while ((got = waitpid(child_pid_, &status, 0)) < 0 && errno == EINTR) {
        }
        child_pid_ = -1;
        std::string why;
        if (got < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            Viewer_Join_Pdf_Parts(mine_, {theirs_}, out_, why) != 0) {
            again = true;
            return -1;
        }
        return 0;
    }

private:
    void Stop_Child() {
        if (child_pid_ <= 0) return;
        kill(child_pid_, SIGKILL);
        while (waitpid(child_pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        child_pid_ = -1;
    }

    FILE*                     out_;
    std::string               path_;
    bool                      share_;
    std::unique_ptr<Pdf_Sink> part_;
    FILE*                     mine_ = nullptr;   // this process's part
    FILE*                     theirs_ = nullptr; // the child's part
    pid_t                     child_pid_ = -1;
    bool                      child_ = false;
    int                       stand_ins_ = 0; // the child's pages
};

// Each page as the bytes of a PNG picture at dpi, handed to put(index,
// bytes, error); put may stop the layout.
template <class Put> class Png_Sink : public Viewer_Page_Sink {
public:
    Png_Sink(double dpi, Put put) : dpi_(dpi), put_(put) {}
    bool Begin(int, const std::string&) override { return true; }
    bool Page(int index, cairo_surface_t* page) override {
        const int        width = static_cast<int>(std::lround(kPage_Width / 2.54 * dpi_));
        const int        height = static_cast<int>(std::lround(kPage_Height / 2.54 * dpi_));
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t*         cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, dpi_ / 72.0, dpi_ / 72.0);
        cairo_set_source_surface(cr, page, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        std::string          bytes;
        const cairo_status_t status =
            cairo_surface_write_to_png_stream(image, Append_Bytes, &bytes);
        cairo_surface_destroy(image);
        if (status != CAIRO_STATUS_SUCCESS) {
            error = {0, std::string("cairo cannot make a PNG page: ") +
                            cairo_status_to_string(status)};
            return false;
        }
        return put_(index, bytes, error);
    }
    Zoz_Message error; // why a page stopped the layout

private:
    double dpi_;
    Put    put_;
};

// Counts the pages on their way to the sink.
class Page_Counter : public Viewer_Page_Sink {
public:
    explicit Page_Counter(Viewer_Page_Sink& sink) : sink_(sink) {}
    Viewer_Page_Range Pages_To_Draw(int n) override {
        const Viewer_Page_Range r = sink_.Pages_To_Draw(n);
        elsewhere = n - (r.last - r.first);
        return r;
    }
    bool Begin(int n, const std::string& first_header) override {
        return sink_.Begin(n, first_header);
    }
    bool Page(int index, cairo_surface_t* surface) override {
        ++pages;
        return sink_.Page(index, surface);
    }
    bool Shares_Drawings() const override { return sink_.Shares_Drawings(); }
    bool Writes_Marked_Surfaces_Once() const override {
        return sink_.Writes_Marked_Surfaces_Once();
    }
    bool Covers_Pages() const override { return sink_.Covers_Pages(); }
    bool Writes_Pdf() const override { return sink_.Writes_Pdf(); }
    int  pages = 0;
    int  elsewhere = 0; // pages the sink has drawn by another process

private:
    Viewer_Page_Sink& sink_;
};

// Lays the stream out into the sink; the report gets the count, the
// warnings and the reason of a failure (the sink's own where it stopped).
int Lay_Out(Zoz_Block_Stream& stream, const std::string& folder, Viewer_Page_Sink& sink,
            std::vector<Viewer_Outline_Entry>& outline, Zoz_Render_Report& report,
            const Zoz_Message* sink_error) {
    report = Zoz_Render_Report();
    Viewer_Text  text;
    Page_Counter counter(sink);
    if (Viewer_Lay_Out(stream, folder, text, counter, outline, report.warnings, report.error) !=
        0) {
        if (sink_error && !sink_error->text.empty()) report.error = *sink_error;
        return -1;
    }
    report.pages = counter.pages + counter.elsewhere;
    return 0;
}

bool Check_Dpi(double dpi, Zoz_Render_Report& report) {
    if (dpi >= 36 && dpi <= 1200) return true;
    report = Zoz_Render_Report();
    report.error = {0, "the resolution must lie between 36 and 1200 dots per inch"};
    return false;
}

// The document's file for reading; null with the reason in error.
FILE* Open_Document(const char* path, Zoz_Message& error) {
    if (!path) {
        error = {0, std::string("cannot open (no name): ") + strerror(EINVAL)};
        return nullptr;
    }
    FILE* f = Host_Open_Regular_File(path);
    if (!f) error = {0, std::string("cannot open ") + path + ": " + strerror(errno)};
    return f;
}

// A file written beside its final name and renamed over it when whole; a
// file never committed is removed.
class Temp_File {
public:
    Temp_File() = default;
    Temp_File(const Temp_File&) = delete;
    Temp_File& operator=(const Temp_File&) = delete;
    ~Temp_File() {
        if (file) {
            fclose(file);
            unlink(temp_.c_str());
        }
    }

    bool Open(const std::string& path, std::string& error) {
        path_ = path;
        temp_ = path + ".XXXXXX";
        const int fd = mkstemp(temp_.data());
        if (fd >= 0) file = fdopen(fd, "wb");
        if (file) return true;
        error = "cannot write " + path + ": " + strerror(errno);
        if (fd >= 0) {
            close(fd);
            unlink(temp_.c_str());
        }
        return false;
    }
    // Closes and renames; false, the temporary file removed, on any failure.
    bool Commit(std::string& error) {
        const bool written = !ferror(file);
        const bool closed = fclose(file) == 0;
        file = nullptr;
        // mkstemp makes the file private; a printout is read by other programs.
        const mode_t mask = umask(0);
        umask(mask);
        chmod(temp_.c_str(), 0666 & ~mask);
        if (!written || !closed || rename(temp_.c_str(), path_.c_str()) != 0) {
            error = "cannot write " + path_ + ": " + strerror(errno);
            unlink(temp_.c_str());
            return false;
        }
        return true;
    }

    FILE* file = nullptr;

private:
    std::string path_, temp_;
};

std::string Stem(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string  name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? std::string("page") : name;
}

// Makes the folder when missing; false with the reason when it cannot be one.
bool Page_Folder(const char* dir, Zoz_Message& error) {
    struct stat st;
    if (stat(dir, &st) != 0) {
        if (mkdir(dir, 0777) == 0) return true;
        error = {0, std::string("cannot make the folder ") + dir + ": " + strerror(errno)};
        return false;
    }
    if (S_ISDIR(st.st_mode)) return true;
    error = {0, std::string(dir) + " is not a folder"};
    return false;
}

} // namespace

int Zoz_Write_Whole_File(const std::string& path, const std::string& bytes, std::string& error) {
    Temp_File out;
    if (!out.Open(path, error)) return -1;
    fwrite(bytes.data(), 1, bytes.size(), out.file);
    return out.Commit(error) ? 0 : -1;
}

int Zoz_Render_PDF_Bytes(const std::string& zoz, std::string& pdf, Zoz_Render_Report& report,
                         const std::string& folder) {
    pdf.clear();
    std::string                       out;
    Zoz_Block_Stream                  stream(zoz);
    std::vector<Viewer_Outline_Entry> outline;
    Pdf_Sink                          sink(Append_Bytes, &out);
    if (Lay_Out(stream, folder, sink, outline, report, nullptr) != 0) return -1;
    if (sink.Finish(outline, report.error) != 0) return -1;
    pdf.swap(out);
    return 0;
}

int Zoz_Render_PNG_Bytes(const std::string& zoz, double dpi, std::vector<std::string>& pngs,
                         Zoz_Render_Report& report, const std::string& folder) {
    pngs.clear();
    if (!Check_Dpi(dpi, report)) return -1;
    std::vector<std::string> out;
    auto                     put = [&out](int, std::string& bytes, Zoz_Message&) {
        out.push_back(std::move(bytes));
        return true;
    };
    Zoz_Block_Stream                  stream(zoz);
    std::vector<Viewer_Outline_Entry> outline;
    Png_Sink<decltype(put)>           sink(dpi, put);
    if (Lay_Out(stream, folder, sink, outline, report, &sink.error) != 0) return -1;
    pngs.swap(out);
    return 0;
}

void Zoz_Render_Set_Shared_Pages(int pages) {
    g_shared_pages = pages;
}

int Zoz_Render_PDF(const char* zoz_path, const char* pdf_path, Zoz_Render_Report& report) {
    report = Zoz_Render_Report();
    FILE* in = Open_Document(zoz_path, report.error);
    if (!in) return -1;
    std::unique_ptr<FILE, int (*)(FILE*)> closer(in, fclose);
    if (!pdf_path) {
        report.error = {0, "no PDF file name"};
        return -1;
    }
    // Shared between two processes when long; once more alone when the
    // sharing fails (the child or the join of the parts).
    for (bool share : {true, false}) {
        Temp_File   out;
        std::string error;
        if (!out.Open(pdf_path, error)) {
            report.error = {0, error};
            return -1;
        }
        Zoz_Block_Stream                  stream(in);
        std::vector<Viewer_Outline_Entry> outline;
        bool                              again = false, shared = false;
        {
            Shared_Pdf_Sink sink(out.file, pdf_path, share);
            int             laid_out = -1;
            try {
                laid_out = Lay_Out(stream, Zoz_Folder_Of(zoz_path), sink, outline, report, nullptr);
            } catch (...) {
                if (sink.In_Child()) sink.End_Child(false);
                throw;
            }
            if (sink.In_Child()) sink.End_Child(laid_out == 0);
            if (laid_out != 0) return -1;
            if (sink.Finish(outline, report.error, again) != 0 && !again) return -1;
            shared = sink.Shared();
        }
        if (again) continue;
        report.processes = shared ? 2 : 1;
        if (!out.Commit(error)) {
            report.error = {0, error};
            return -1;
        }
        return 0;
    }
    return -1;
}

int Zoz_Render_PNG(const char* zoz_path, const char* dir, double dpi, Zoz_Render_Report& report,
                   std::vector<std::string>* files) {
    report = Zoz_Render_Report();
    if (files) files->clear();
    FILE* in = Open_Document(zoz_path, report.error);
    if (!in) return -1;
    std::unique_ptr<FILE, int (*)(FILE*)> closer(in, fclose);
    if (!dir || !*dir) {
        report.error = {0, "no folder for the PNG pages"};
        return -1;
    }
    if (!Check_Dpi(dpi, report)) return -1;
    // The layout reads the whole document before it hands over the first
    // page: one that cannot be read makes no folder and writes no page.
    const std::string        stem = Stem(zoz_path);
    std::vector<std::string> written;
    bool                     folder_ready = false;
    auto                     put = [&](int index, std::string& bytes, Zoz_Message& message) {
        if (!folder_ready && !(folder_ready = Page_Folder(dir, message))) return false;
        char number[32];
        snprintf(number, sizeof number, "-%03d.png", index + 1);
        const std::string name = std::string(dir) + "/" + stem + number;
        std::string       error;
        if (Zoz_Write_Whole_File(name, bytes, error) != 0) {
            message = {0, error};
            return false;
        }
        written.push_back(name);
        return true;
    };
    Zoz_Block_Stream                  stream(in);
    std::vector<Viewer_Outline_Entry> outline;
    Png_Sink<decltype(put)>           sink(dpi, put);
    if (Lay_Out(stream, Zoz_Folder_Of(zoz_path), sink, outline, report, &sink.error) != 0) {
        for (const std::string& w : written) unlink(w.c_str());
        return -1;
    }
    if (files) *files = written;
    return 0;
}
