#include "printout/printout_file.h"

#include <cstdio>
#include <new>
#include <string>

#include "base/safe_file.h"
#include "host/layout/zoz_layout.h"

namespace {
std::string    g_printout_name;
Replacing_File g_printout;
Replacing_File g_plot;
bool           g_plot_failed = false; // a plot file of the open printout could not be written

// A long printout goes out in large writes rather than the stream's 4 KB:
// one buffer for the open printout, kept for the next and never freed, since
// a stream still open at exit is flushed after the static objects are gone.
constexpr size_t kPrintout_Buffer = 1 << 20;
char*            g_printout_buffer = nullptr;
} // namespace

void Frame_Set_Printout_Name(const char* key, int file_id) {
    if (!key || !*key) {
        g_printout_name.clear();
        return;
    }
    char suffix[32];
    snprintf(suffix, sizeof suffix, "_%02d.ZOZ", file_id);
    g_printout_name = std::string(key) + suffix;
}

FILE* Frame_Open_Printout_File() {
    if (g_printout_name.empty() || g_printout_name.size() > 260) return nullptr;
    Replacing_File_Abort(&g_printout);
    Replacing_File_Abort(&g_plot);
    g_plot_failed = false;
    FILE* f = Replacing_File_Open(&g_printout, g_printout_name.c_str());
    if (f) {
        // An aborted printout or a committed one closed without the layout
        // check may have left a record under the same stream address.
        ZOZ_Layout_Forget_Document(f);
        if (!g_printout_buffer) g_printout_buffer = new (std::nothrow) char[kPrintout_Buffer];
        if (g_printout_buffer) setvbuf(f, g_printout_buffer, _IOFBF, kPrintout_Buffer);
    }
    return f;
}

int Frame_Close_Printout_File(FILE* file) {
    if (!file) return 1;
    if (file != g_printout.file) return fclose(file) == 0 ? 0 : 1;
    // The printout and its plot file go in place together or not at all; a
    // plot file still open was not written to its end.
    const bool plot_failed = g_plot_failed || g_plot.file != nullptr;
    g_plot_failed = false;
    if (plot_failed) {
        Replacing_File_Abort(&g_printout);
        Replacing_File_Abort(&g_plot);
        return 1;
    }
    if (g_plot.temp_name.empty()) return Replacing_File_Commit(&g_printout);
    Replacing_File* const pair[2] = {&g_printout, &g_plot};
    return Replacing_Files_Commit(pair, 2);
}

FILE* Frame_Open_Plot_File(const char* name) {
    Replacing_File_Abort(&g_plot);
    FILE* f = Replacing_File_Open(&g_plot, name);
    if (!f) g_plot_failed = true;
    return f;
}

int Frame_Close_Plot_File(FILE* file) {
    if (!file) return 1;
    if (file != g_plot.file) return fclose(file) == 0 ? 0 : 1;
    // Beside an open printout it waits for the printout's close.
    const int rc =
        g_printout.file ? Replacing_File_Finish(&g_plot) : Replacing_File_Commit(&g_plot);
    if (rc == 0) return 0;
    g_plot_failed = true;
    return 1;
}
