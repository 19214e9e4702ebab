#include "host/viewer/zozview_cli.h"

#include <cstring>
#include <string>

#include "host/viewer/zoz_numbers.h"
#include "host/viewer/zoz_render.h"

namespace {

const char kUsage[] = "usage: zozview FILE.ZOZ [-o FILE.pdf] [--png DIR] [--dpi N]\n"
                      "  -o FILE.pdf  the printout as one PDF (default: beside FILE.ZOZ)\n"
                      "  --png DIR    one PNG picture per page into DIR\n"
                      "  --dpi N      resolution of the PNG pages (default 150)\n";

std::string Pdf_Beside(const std::string& zoz) {
    const size_t slash = zoz.rfind('/');
    const size_t dot = zoz.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        return zoz.substr(0, dot) + ".pdf";
    return zoz + ".pdf";
}

void Report(FILE* err, const char* file, const Zoz_Render_Report& r, int result) {
    for (const Zoz_Message& w : r.warnings)
        fprintf(err, "zozview: %s:%d: warning: %s\n", file, w.line, w.text.c_str());
    if (result == 0) return;
    if (r.error.line > 0)
        fprintf(err, "zozview: %s:%d: %s\n", file, r.error.line, r.error.text.c_str());
    else
        fprintf(err, "zozview: %s\n", r.error.text.c_str());
}

} // namespace

int Zozview_Main(int argc, char** argv, FILE* out, FILE* err) {
    const char* input = nullptr;
    const char* pdf = nullptr;
    const char* png = nullptr;
    double      dpi = kZoz_Png_Dpi;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool  has_value = i + 1 < argc;
        if (strcmp(a, "-o") == 0 && has_value) {
            pdf = argv[++i];
        } else if (strcmp(a, "--png") == 0 && has_value) {
            png = argv[++i];
        } else if (strcmp(a, "--dpi") == 0 && has_value) {
            if (!Zoz_Real(argv[++i], dpi) || dpi < 36 || dpi > 1200) {
                fprintf(err, "zozview: --dpi takes a number from 36 to 1200\n");
                return 2;
            }
        } else if (strcmp(a, "-h") == 0 || strcmp(a, "--help") == 0) {
            fputs(kUsage, out);
            return 0;
        } else if (a[0] == '-' && a[1] != '\0') {
            fprintf(err, "zozview: unknown option %s\n%s", a, kUsage);
            return 2;
        } else if (!input) {
            input = a;
        } else {
            fprintf(err, "zozview: one document at a time\n%s", kUsage);
            return 2;
        }
    }
    if (!input) {
        fputs(kUsage, err);
        return 2;
    }
    std::string default_pdf;
    if (!pdf && !png) {
        default_pdf = Pdf_Beside(input);
        pdf = default_pdf.c_str();
    }
    // Both outputs are made only when the document reads: a PNG run first
    // would leave pages behind when the PDF cannot be written, so the PDF
    // goes first and the PNG pages follow.
    if (pdf) {
        Zoz_Render_Report r;
        const int         result = Zoz_Render_PDF(input, pdf, r);
        Report(err, input, r, result);
        if (result != 0) return 1;
    }
    if (png) {
        Zoz_Render_Report r;
        const int         result = Zoz_Render_PNG(input, png, dpi, r);
        if (pdf) r.warnings.clear(); // already reported
        Report(err, input, r, result);
        if (result != 0) return 1;
    }
    return 0;
}
