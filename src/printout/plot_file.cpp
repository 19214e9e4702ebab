#include "printout/plot_file.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/tools.h"
#include "printout/plot_state.h"
#include "printout/printout_file.h"

namespace {

constexpr int kTitle_Size = 256; // 255 characters and the terminator

// Widths of the pens of each colour, in the table's order.
const char* const kPen_Widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                    "0.750000", "1.000000", "0.020000"};

struct Font_Row {
    const char* name;
    int         weight;
    double      height;
    double      slant;
};
const Font_Row kFonts[12] = {
    {" 0.18  normal  ", 0, 1.8, 0.0},  {" 0.18  kursiv  ", 0, 1.8, 15.0},
    {" 0.20  normal  ", 0, 2.0, 0.0},  {" 0.20  kursiv  ", 0, 2.0, 15.0},
    {" 0.35  normal  ", 1, 3.5, 0.0},  {" 0.35  kursiv  ", 1, 3.5, 15.0},
    {" 0.50  normal  ", 0, 5.0, 0.0},  {" 0.50  kursiv  ", 0, 5.0, 15.0},
    {" 0.70  normal  ", 1, 7.0, 0.0},  {" 0.70  kursiv  ", 1, 7.0, 15.0},
    {" 1.0   normal  ", 1, 10.0, 0.0}, {" 1.0   kursiv  ", 1, 10.0, 15.0},
};

void Write_Banner(FILE* f, const char* title, double width, double height) {
    Fprintf_If_File(f, "trez-Drafteye (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width,
                    height);
    Fprintf_If_File(f, "*TABLES\n");
}

void Write_Pens(FILE* f, int colours) {
    for (int c = 0; c <= colours; ++c)
        for (int k = 0; k < 7; ++k)
            Fprintf_If_File(f, " %d  %s %d\n", 7 * c + k, kPen_Widths[k], c);
}

// Coordinate system, layers and the end of the tables.
void Write_Tail(FILE* f, double origin_x, double origin_y) {
    const double S = Plot_State().plot_scale;
    const double N = 100.0 / S;
    Fprintf_If_File(f, "-coordinates 1\n");
    Fprintf_If_File(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", N, N, origin_x * S,
                    origin_y * S);
    Fprintf_If_File(f, "-layers 5\n"
                       " 0 «Folie 1» 1 1 «Schnitt»\n"
                       " 1 «Folie 2» 1 1 «Bewehrung»\n"
                       " 2 «Folie 3» 1 1 «Vermaßung»\n"
                       " 3 «Folie 4» 1 1 «Schraffur»\n"
                       " 4 «Folie 5» 1 1 «Texte»\n");
    Fprintf_If_File(f, "*EOT\n\n");
}

void Restart_Ids() {
    Plot_State().next_point_id = 1;
    Plot_State().next_line_id = 1;
}

// The corners of the box turned by the angle: origin (-xmin, -ymin) and sheet size.
void Sheet_Of_Box(double x1, double y1, double x2, double y2, double angle, double S,
                  double* origin_x, double* origin_y, double* width, double* height) {
    double cx[4] = {x1, x2, x1, x2}, cy[4] = {y1, y1, y2, y2};
    Rotate_Point_Arrays(cx, cy, 4, 0.0, 0.0, angle, 1.0);
    const double xmin = cx[Index_Of_Min_Max(4, cx, 0)], xmax = cx[Index_Of_Min_Max(4, cx, 1)];
    const double ymin = cy[Index_Of_Min_Max(4, cy, 0)], ymax = cy[Index_Of_Min_Max(4, cy, 1)];
    *origin_x = -xmin;
    *origin_y = -ymin;
    *width = (xmax - xmin) * S;
    *height = (ymax - ymin) * S;
}

// Stores file and scale; false when plot output stays off.
bool Start(FILE* file, double scale) {
    Plot_State().plot_file = file;
    Plot_State().plot_scale = scale;
    return file != nullptr;
}

void Begin_Entities(FILE* file) {
    Fprintf_If_File(file, "*ENTITIES\n");
    Fprintf_If_File(file, "-setcoorsys 0\n");
    Fprintf_If_File(file, "-setlayer %d\n", 0);
    Plot_Writer_State& p = Plot_State();
    p.pen = 0;
    p.filling = 0;
    p.line_type = 0;
    p.font = 0;
    Restart_Ids();
}

using Header_Fn = void (*)(FILE*, const char*, double, double, double, double);

void Open_With(Header_Fn header, FILE* file, double x1, double y1, double x2, double y2,
               double scale, double angle, const char* format, va_list ap) {
    char title[kTitle_Size] = "";
    if (format && vsnprintf(title, sizeof title, format, ap) < 0) title[0] = '\0';
    if (!Start(file, scale)) return;
    double ox, oy, w, h;
    Sheet_Of_Box(x1, y1, x2, y2, angle, scale, &ox, &oy, &w, &h);
    header(file, title, ox, oy, w, h);
    Begin_Entities(file);
}

} // namespace

void Plot_File_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                    double angle, const char* title_format, ...) {
    va_list ap;
    va_start(ap, title_format);
    Open_With(Plot_File_Write_Header, file, x1, y1, x2, y2, scale, angle, title_format, ap);
    va_end(ap);
}

void Plot_File_Open_Grey(FILE* file, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* title_format, ...) {
    va_list ap;
    va_start(ap, title_format);
    Open_With(Plot_File_Write_Header_Grey, file, x1, y1, x2, y2, scale, angle, title_format, ap);
    va_end(ap);
}

void Plot_File_Open_With_Header(FILE* file, double x1, double y1, double x2, double y2,
                                double scale, double angle, void* user,
                                Plot_File_Header_Writer writer) {
    if (!Start(file, scale)) return;
    double ox, oy, w, h;
    Sheet_Of_Box(x1, y1, x2, y2, angle, scale, &ox, &oy, &w, &h);
    if (writer) writer(file, user, ox, oy, w, h);
    Begin_Entities(file);
}

void Plot_File_Write_Header(FILE* f, const char* title, double origin_x, double origin_y,
                            double width, double height) {
    const int n = Plot_State().colour_count;
    Write_Banner(f, title, width, height);
    Fprintf_If_File(f,
                    "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                    " 5  255 255 0\n",
                    n);
    for (int i = 6; i <= n; ++i) {
        const int grey = 20 * (i - 5);
        Fprintf_If_File(f, "%d  %d %d %d\n", i, grey, grey, grey);
    }
    Fprintf_If_File(f, "-pens %d\n", 7 * n + 7);
    Write_Pens(f, n);
    Fprintf_If_File(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                       " 3 1 0 1.0 2.0\n");
    Fprintf_If_File(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i)
        Fprintf_If_File(f, " %d «%s» 0 %d %lf 0.700000 3.000000 %lf 1\n", i, kFonts[i].name,
                        kFonts[i].weight, kFonts[i].height, kFonts[i].slant);
    Fprintf_If_File(f, "-fillings %d\n", 3 * n + 3);
    for (int c = 0; c <= n; ++c) {
        Fprintf_If_File(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
        Fprintf_If_File(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1,
                        7 * c + 6, 7 * c + 6);
        Fprintf_If_File(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
    }
    Write_Tail(f, origin_x, origin_y);
    Restart_Ids();
}

void Plot_File_Write_Header_Grey(FILE* f, const char* title, double origin_x, double origin_y,
                                 double width, double height) {
    Plot_State().colour_count = 5;
    const int n = 5;
    Write_Banner(f, title, width, height);
    Fprintf_If_File(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                       " 4  198 198 198\n 5  230 230 230\n");
    Fprintf_If_File(f, "-pens %d\n", 7 * n + 8);
    Write_Pens(f, n);
    Fprintf_If_File(f, " %d  0.0001 %d\n\n", 7 * n + 7, n); // the hair pen
    Fprintf_If_File(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                       "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    Fprintf_If_File(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) {
        const char* name = i == 11 ? " 1.00  kursiv  " : kFonts[i].name;
        Fprintf_If_File(f, "%3d «%s» 0 %d %9lf 0.700000 3.000000 %lf 1\n", i, name,
                        kFonts[i].weight, kFonts[i].height, kFonts[i].slant);
    }
    Fprintf_If_File(f, "-fillings %d\n", n + 3);
    for (int j = 0; j <= n; ++j) Fprintf_If_File(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Fprintf_If_File(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    Fprintf_If_File(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    Write_Tail(f, origin_x, origin_y);
    Restart_Ids();
}

int Plot_File_Close() {
    FILE* f = Plot_State().plot_file;
    if (!f) return 0;
    Fprintf_If_File(f, "*EOI\n\n");
    Plot_State().plot_file = nullptr;
    return Frame_Close_Plot_File(f);
}

void Plot_File_Set_Pen(int n) {
    Plot_State().pen = std::clamp(n, 0, 7 * Plot_State().colour_count + 6);
}

void Plot_File_Set_Filling(int n) {
    Plot_State().filling = n < 0 ? -1 : std::min(n, 3 * Plot_State().colour_count + 2);
}

void Plot_File_Set_Linetype(int n) {
    Plot_State().line_type = std::clamp(n, 0, 3);
}

void Plot_File_Set_Font(int n) {
    Plot_State().font = std::clamp(n, 0, 11);
}

void Plot_File_Set_Layer(int n) {
    Fprintf_If_File(Plot_State().plot_file, "-setlayer %d\n", std::clamp(n, 0, 4));
}

void Plot_File_Line_Entity(double x1, double y1, double x2, double y2) {
    Plot_Writer_State& p = Plot_State();
    if (!p.plot_file) return;
    const int P = p.next_point_id, L = p.next_line_id;
    Fprintf_If_File(p.plot_file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", L, P, x1, y1, P + 1,
                    p.pen, p.line_type);
    Fprintf_If_File(p.plot_file, "-point @%d %lf %lf\n", P + 1, x2, y2);
    p.next_line_id = L + 1;
    p.next_point_id = P + 2;
}

void Plot_File_Text_Entity(const char* text, int align, double x, double y, double angle_deg,
                           Plot_Text_Angle_Form form) {
    Plot_Writer_State& p = Plot_State();
    if (!p.plot_file) return;
    if (!text) text = "";
    const int len = static_cast<int>(strlen(text)) + 1;
    switch (form) {
    case kPlot_Angle_Zero:
        Fprintf_If_File(p.plot_file, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", len, p.font,
                        align, x, y);
        break;
    case kPlot_Angle_Ninety:
        Fprintf_If_File(p.plot_file, "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", len, p.font,
                        align, x, y);
        break;
    default:
        Fprintf_If_File(p.plot_file, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", len, p.font,
                        align, x, y, angle_deg);
        break;
    }
    Fprintf_If_File(p.plot_file, "    «%s»\n", text);
}

void Plot_File_Boundary(int n, const double* x, const double* y, Plot_Segment_Form form,
                        double radius) {
    Plot_Writer_State& p = Plot_State();
    if (!p.plot_file || n < 1) return;
    const int first = p.next_point_id;
    for (int i = 0; i < n; ++i) {
        const int P = p.next_point_id, L = p.next_line_id;
        const int next = (i == n - 1) ? first : P + 1;
        switch (form) {
        case kPlot_Segment_Polygon:
            Fprintf_If_File(p.plot_file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", L, P, x[i],
                            y[i], next, p.pen);
            break;
        case kPlot_Segment_Rectangle:
            if (i == 3)
                Fprintf_If_File(p.plot_file, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", L, P,
                                x[i], y[i], next, p.pen);
            else
                Fprintf_If_File(p.plot_file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", L, P,
                                x[i], y[i], next, p.pen);
            break;
        case kPlot_Segment_Section:
            Fprintf_If_File(p.plot_file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", L, P, x[i],
                            y[i], next, p.pen);
            break;
        case kPlot_Segment_Arc:
            Fprintf_If_File(p.plot_file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", L, P, x[i],
                            y[i], next, p.pen, radius);
            break;
        }
        p.next_point_id = P + 1;
        p.next_line_id = L + 1;
    }
}

void Plot_File_Open_Entity_Group() {
    Fprintf_If_File(Plot_State().plot_file, "-opengroup\n");
}

void Plot_File_Close_Entity_Group() {
    Fprintf_If_File(Plot_State().plot_file, "-closegroup\n");
}
