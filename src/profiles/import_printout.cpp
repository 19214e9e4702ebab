#include "profiles/import_printout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "printout/fixed_numbers.h"
#include "profiles/import_models.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_line_model_print.h"
#include "profiles/profile_line_models.h"

namespace {
constexpr int kName_Column = 28;   // where the symbol of a value line begins
constexpr int kEquals_Column = 32; // where its "=" stands

int g_print_scale = 1710;

const char* const kTitle_Thin = " importiert aus dem Programm ╬H╬_ZT-SECT╬r,  Typ: dünnwandig\n";
const char* const kTitle_Thick =
    " importiert aus dem Programm ╬H╬_ZT-SECT╬r,  Typ: dickwandig (ohne Abbildung)\n";

// Display width of a printout text: a markup byte and its letter count nothing.
int Display_Width(const char* s) {
    int w = 0;
    for (; *s; ++s) {
        if (static_cast<unsigned char>(*s) == 0xCE) {
            if (*++s == 0) break;
            continue;
        }
        ++w;
    }
    return w;
}

void Title(FILE* f, const Imported_Section* s, const char* type_line) {
    std::fprintf(f, "1 0 1\n");
    std::fprintf(f, " Sonderquerschnitt: %s\n", s->name);
    std::fprintf(f, "%s", type_line);
}

bool Value(const Imported_Section* s, const char* key, double* v) {
    return Find_Import_Value(s, key, v) == 1;
}

struct Value_Row {
    const char* key;
    const char* name;
    const char* symbol;
    const char* unit;
    bool        absolute;
};

// The values of a thin-walled section, then those that flag 2 adds.
const Value_Row kThin_Values[] = {
    {".A__", "Querschnittsfläche", "A", "cm╬/2╬r", false},
    {".I11", "Biegeträgheitsmoment", "I╬\\\xC1╬r", "cm╬/4╬r", false},
    {".I22", "Biegeträgheitsmoment", "I╬\\\xD3╬r", "cm╬/4╬r", false},
    {".W1+", "Widerstandsmoment", "W╬\\\xC1+╬r", "cm╬/3╬r", true},
    {".W1-", "Widerstandsmoment", "W╬\\\xC1-╬r", "cm╬/3╬r", true},
    {".W2+", "Widerstandsmoment", "W╬\\\xD3+╬r", "cm╬/3╬r", true},
    {".W2-", "Widerstandsmoment", "W╬\\\xD3-╬r", "cm╬/3╬r", true},
    {".IT_", "Torsionsträgheitsmoment", "I╬\\T╬r", "cm╬/4╬r", false},
};
const Value_Row kWarping_Values[] = {
    {".CM_", "Wölbträgheitsmoment", "I╬\\\xD0╬r", "cm╬/6╬r", false},
    {".iM_", "Querschnittsstrecke", "i╬\\M╬r", "cm", false},
    {".r1_", "Querschnittsstrecke", "r╬\\\xC1╬r", "cm", false},
    {".r2_", "Querschnittsstrecke", "r╬\\\xD3╬r", "cm", false},
    {".rom", "Querschnittsstrecke", "r╬\\\xD0╬r", "cm", false},
};
// The values of a thick-walled section; the angle is stored in radians.
const Value_Row kThick_Values[] = {
    {".A__", "Querschnittsfläche", "A", "cm╬/2╬r", false},
    {".ALF", "Hauptachsenwinkel", "\xBA", "°", false},
    {".I11", "Trägheitsmoment", "I╬\\\xC1╬r", "cm╬/4╬r", false},
    {".I22", "Trägheitsmoment", "I╬\\\xD3╬r", "cm╬/4╬r", false},
    {".W1+", "Widerstandsmoment", "W╬\\\xC1+╬r", "cm╬/3╬r", true},
    {".W1-", "Widerstandsmoment", "W╬\\\xC1-╬r", "cm╬/3╬r", true},
    {".W2+", "Widerstandsmoment", "W╬\\\xD3+╬r", "cm╬/3╬r", true},
    {".W2-", "Widerstandsmoment", "W╬\\\xD3-╬r", "cm╬/3╬r", true},
};

template <size_t N>
void Value_Rows(FILE* f, const Imported_Section* s, const Value_Row (&rows)[N],
                const char* indent) {
    for (const Value_Row& r : rows) {
        double v = 0;
        if (!Value(s, r.key, &v)) continue;
        if (r.absolute) v = std::fabs(v);
        if (std::strcmp(r.key, ".ALF") == 0) v *= kDegrees_Per_Radian;
        Print_Import_Value_Line(f, indent, r.name, r.symbol, v, r.unit);
    }
}

// The nodes and plates as the drawing reads them, or false.
struct Drawing_Input {
    std::vector<Import_Node>  nodes;
    std::vector<Import_Plate> plates;
};

bool Read_Drawing(const Imported_Section* s, Drawing_Input& in) {
    return Read_Import_Nodes(s, in.nodes) && Read_Import_Plates(s, in.nodes, in.plates);
}

// A plate's ends in mm and its unit normal (0 for a plate of length 0).
struct Plate_Geometry {
    double ay, az, ey, ez, ny, nz, h; // h: half the thickness, mm
};

Plate_Geometry Geometry(const Drawing_Input& in, const Import_Plate& p) {
    const Import_Node &a = in.nodes[static_cast<size_t>(p.a)],
                      &e = in.nodes[static_cast<size_t>(p.e)];
    Plate_Geometry g{10 * a.y, 10 * a.z, 10 * e.y, 10 * e.z, 0, 0, 5 * p.t};
    const double   L = std::hypot(g.ey - g.ay, g.ez - g.az);
    if (L > 0) g.ny = -(g.ez - g.az) / L, g.nz = (g.ey - g.ay) / L;
    return g;
}

} // namespace

void Set_Import_Print_Scale(int factor) {
    g_print_scale = factor;
}

int Import_Print_Scale() {
    return g_print_scale;
}

void Print_Import_Value_Line(FILE* file, const char* indent, const char* name, const char* symbol,
                             double value, const char* unit) {
    if (!file) return;
    std::string line = indent ? indent : "";
    line += ' ';
    line += name;
    line.append(static_cast<size_t>(std::max(1, kName_Column - 1 - Display_Width(name))), ' ');
    line += symbol;
    line.append(
        static_cast<size_t>(std::max(1, kEquals_Column - kName_Column - Display_Width(symbol))),
        ' ');
    char number[64];
    Format_Printed_Text_Printf(number, sizeof number, "%12.2f", value);
    std::fprintf(file, "%s= %s %s\n", line.c_str(), number, unit);
}

void Print_Axis_Arrow(FILE* file, double py, double pz, double qy, double qz, const char* label,
                      const double box[4], double k, double m) {
    if (!file || !box) return;
    const double a =
        std::min(std::min(py - box[0], box[1] - py), std::min(pz - box[2], box[3] - pz)) / 2;
    const double dy = qy - py, dz = qz - pz, L = std::hypot(dy, dz);
    const double uy = L > 0 ? dy / L : 0, uz = L > 0 ? dz / L : 0;
    const double ey = (py + a * uy) * k, ez = (pz + a * uz) * k; // the arrow's end, written
    std::fprintf(file, " 6 0.04\n");
    std::fprintf(file, " 1 %f %f %f %f\n", py * k, pz * k, ey, ez);
    std::fprintf(file, " 6 0.01\n");
    std::fprintf(file, " 20 10\n");
    std::fprintf(file, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * m * uy, ez + 0.3 * m * uz,
                 ey - 0.1 * m * uz, ez + 0.1 * m * uy, ey + 0.1 * m * uz, ez - 0.1 * m * uy);
    std::fprintf(file, " 7 5\n");
    std::fprintf(file, " 23 0 0\n");
    const double d = 0.6 * m / k + a;
    const double ty = (py + d * uy) * k, tz = (pz + d * uz) * k;
    std::fprintf(file, " 9 %f %f %f %f 210 «%s»\n", ty, tz, ty, tz, label ? label : "");
}

int Print_Thin_Walled_Import(FILE* file, const Imported_Section* section, int flags) {
    Drawing_Input in;
    if (!file || !section || !Read_Drawing(section, in) || in.nodes.empty()) return 0;

    // The extent in cm: the nodes' box grown by the largest thickness (half of
    // it on each side, so that the edge plates lie inside), then by v in both
    // directions, half of it on each side.
    double y0 = in.nodes[0].y, y1 = y0, z0 = in.nodes[0].z, z1 = z0, t_max = 0;
    for (const Import_Node& n : in.nodes)
        y0 = std::min(y0, n.y), y1 = std::max(y1, n.y), z0 = std::min(z0, n.z),
        z1 = std::max(z1, n.z);
    for (const Import_Plate& p : in.plates) t_max = std::max(t_max, p.t);
    y0 -= t_max / 2, y1 += t_max / 2, z0 -= t_max / 2, z1 += t_max / 2;
    double       e = y1 - y0, g = z1 - z0;
    const double s = e + g;
    // Nothing to draw, or coordinates too large to scale.
    if ((!(e > 0) && !(g > 0)) || !std::isfinite(s)) return 0;
    const double v = std::sqrt(s * s / 4 + e * g / 2) - s / 2;
    y0 -= v / 2, y1 += v / 2, z0 -= v / 2, z1 += v / 2;
    e += v, g += v;
    double width, height, margin;
    if (!(g > 0) || e / g > 0.7777777777777778) {
        width = 7, height = 7 * g / e, margin = 8.5;
    } else {
        height = 9, width = 9 * e / g, margin = width + 1.5;
    }
    const double k = 10 * e / width; // mm of the section per cm of paper
    const int    size = static_cast<int>(g_print_scale * width * height);

    std::fprintf(file, "#SETFLAGS\n %d\n\n", 4295);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(file, "#SHOWGRAFIC\n");
    if (flags & 4)
        std::fprintf(file, "0 0 0\n");
    else
        Title(file, section, kTitle_Thin);
    std::fprintf(file, "0 0 0\n");
    std::fprintf(file, "%d\n", size);
    std::fprintf(file, "%f %f %f %f\n", y1 * 10, y0 * 10, z1 * 10, z0 * 10);
    std::fprintf(file, "20 11\n");

    std::vector<Plate_Geometry> geo;
    for (const Import_Plate& p : in.plates) geo.push_back(Geometry(in, p));
    for (const Plate_Geometry& p : geo) {
        if (p.ny == 0 && p.nz == 0) continue; // a plate of length 0
        std::fprintf(file, "18 4\n");
        std::fprintf(file, "%.2f %.2f  ", p.ay + p.h * p.ny, p.az + p.h * p.nz);
        std::fprintf(file, "%.2f %.2f  ", p.ey + p.h * p.ny, p.ez + p.h * p.nz);
        std::fprintf(file, "%.2f %.2f  ", p.ey - p.h * p.ny, p.ez - p.h * p.nz);
        std::fprintf(file, "%.2f %.2f\n", p.ay - p.h * p.ny, p.az - p.h * p.nz);
    }
    std::fprintf(file, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    for (size_t i = 0; i < geo.size(); ++i) {
        const Plate_Geometry& p = geo[i];
        const double          c[4][2] = {{p.ay + p.h * p.ny, p.az + p.h * p.nz},
                                         {p.ey + p.h * p.ny, p.ez + p.h * p.nz},
                                         {p.ey - p.h * p.ny, p.ez - p.h * p.nz},
                                         {p.ay - p.h * p.ny, p.az - p.h * p.nz}};
        std::fprintf(file, " 6 0.01\n");
        for (int j = 0; j < 4; ++j)
            std::fprintf(file, " 1 %f %f %f %f\n", c[j][0], c[j][1], c[(j + 1) % 4][0],
                         c[(j + 1) % 4][1]);
        std::fprintf(file, " 6 0.03\n");
        std::fprintf(file, " 1 %f %f %f %f\n", p.ay, p.az, p.ey, p.ez);
        const double my = (p.ay + p.ey) / 2, mz = (p.az + p.ez) / 2;
        std::fprintf(file, " 4 1\n");
        std::fprintf(file, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, in.plates[i].number);
    }
    std::fprintf(file, " 7 2\n");
    for (const Import_Node& n : in.nodes) {
        const double y = 10 * n.y, z = 10 * n.z;
        std::fprintf(file, " 34 %f %f Global_Node_Mask\n", y, z);
        std::fprintf(file, " 9 %f %f %f %f 210 « %d  »\n", y - 0.2 * k, z - 0.1 * k, y - 0.2 * k,
                     z - 0.1 * k, n.number);
    }
    double ey = 0, ez = 0;
    if (Value(section, ".EY_", &ey) && Value(section, ".EZ_", &ez)) {
        const double box[4] = {y0, y1, z0, z1};
        Print_Axis_Arrow(file, ey, ez, ey + 1000, ez, "m", box, 10, k);
        Print_Axis_Arrow(file, ey, ez, ey, ez + 1000, "n", box, 10, k);
        std::fprintf(file, " 34 %f %f Global_Node_Mask\n", 10 * ey, 10 * ez);
        const double sy = 10 * ey - 0.3 * k, sz = 10 * ez - 0.1 * k;
        std::fprintf(file, " 9 %f %f %f %f 210 «S»\n", sy, sz, sy, sz);
    }
    std::fprintf(file, "-1\n\n");
    std::fprintf(file, "#SETMARGINS\n%d %f 0\n", 257, margin);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 1024);
    if (!(flags & 4)) std::fprintf(file, "#SETYPOS\n%d 1.0\n", 256);

    std::fprintf(file, "#SHOWTABLE\n 0 1 0\n ╬H╬_Punktkoordinaten╬r\n 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(file, "   Nr.      y       z\n    -      mm      mm\n");
    for (const Import_Node& n : in.nodes)
        Fprintf_Printed(file, " ╬b%4d╬r %8.1f%8.1f\n", n.number, 10 * n.y, 10 * n.z);
    std::fprintf(file, "#END_OF_TEXT\n");
    std::fprintf(file, "#SHOWTABLE\n 0 1 0\n ╬H╬_Linienelemente╬r\n 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(file, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    for (const Import_Plate& p : in.plates)
        Fprintf_Printed(file, " ╬b%4d╬r %5d%5d %6.1f\n", p.number,
                        in.nodes[static_cast<size_t>(p.a)].number,
                        in.nodes[static_cast<size_t>(p.e)].number, 10 * p.t);
    std::fprintf(file, "#END_OF_TEXT\n");
    std::fprintf(file, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(file, "#SETYPOS\n%d 0\n", 4);
    return 1;
}

int Print_Thin_Walled_Import_Values(FILE* file, const Imported_Section* section, int flags) {
    if (!file || !section) return 0;
    Profile_Line_Model* m = Line_Model_Of_Import(section);
    if (m) Compute_Line_Model_Outlines(m);
    const double b = m ? m->y_max - m->y_min : 0, h = m ? m->z_max - m->z_min : 0;
    if (!m || !(b > 0) || !(h > 0)) {
        Free_Profile_Line_Model(m);
        return Print_Thin_Walled_Import(file, section, flags);
    }
    double width = 6, height = 6 * h / b;
    if (!(b / h > 4.0 / 3.0)) height = 4.5, width = 4.5 * b / h;

    std::fprintf(file, "#SHOWTABLE\n");
    if (flags & 4)
        std::fprintf(file, "0 0 0\n");
    else
        Title(file, section, kTitle_Thin);
    std::fprintf(file, " 0 0 -1 -1 0\n");
    // Dimensions in mm (flag 8) or cm.
    const bool   mm = flags & 8;
    const double f = mm ? 10 : 1;
    const char*  unit = mm ? "mm" : "cm";
    const char*  num = mm ? "%.1f" : "%.2f";
    const auto   Line = [&](std::string format, std::initializer_list<double> values) {
        // format holds "#" where a number goes and "@" where its unit goes.
        std::string out;
        auto        v = values.begin();
        char        buf[64];
        for (char c : format) {
            if (c == '#' && v != values.end()) {
                Format_Printed_Text_Printf(buf, sizeof buf, num, *v++);
                out += buf;
            } else if (c == '@') {
                out += unit;
            } else {
                out += c;
            }
        }
        std::fprintf(file, "%s\n", out.c_str());
    };
    double y_min, y_max, z_min, z_max, ey, ez, alpha, ym, zm;
    if (Value(section, ".YMN", &y_min) && Value(section, ".YMX", &y_max) &&
        Value(section, ".ZMN", &z_min) && Value(section, ".ZMX", &z_max))
        Line(" Querschnittsabmessungen:  y╬\\min╬r = # @, y╬\\max╬r = # @, z╬\\min╬r = # @, "
             "z╬\\max╬r = # @",
             {f * y_min, f * y_max, f * z_min, f * z_max});
    Line(" Querschnittsbreite/höhe:  b = # @, h = # @", {f * b, f * h});
    if (Value(section, ".EY_", &ey) && Value(section, ".EZ_", &ez) &&
        Value(section, ".ALF", &alpha)) {
        std::string line = " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = # @, e╬\\z╬r = # @, ";
        char        angle[64];
        Format_Printed_Text_Printf(angle, sizeof angle, "\xBA = %.2f °",
                                   alpha * kDegrees_Per_Radian);
        Line(line + angle, {f * ey, f * ez});
        if ((flags & 2) && Value(section, ".YM_", &ym) && Value(section, ".ZM_", &zm))
            Line(" Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = # @, z╬\\SM╬r = # @",
                 {f * (ym - ey), f * (zm - ez)});
    }
    std::fprintf(file, "#END_OF_TEXT\n");

    std::fprintf(file, "#SETFLAGS\n %d\n\n", 4231);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", -1);
    std::fprintf(file, "%f %f %f %f\n", 0.0, width, 0.0, height);
    Print_Profile_Line_Model(file, m, 0, 0, width, height);
    std::fprintf(file, "%d\n", -1);
    Free_Profile_Line_Model(m);

    std::fprintf(file, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 1024);
    std::fprintf(file, "#SETYPOS\n%d -0.25\n", 256);
    std::fprintf(file, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    Value_Rows(file, section, kThin_Values, "");
    if (flags & 2) Value_Rows(file, section, kWarping_Values, "");
    std::fprintf(file, "#END_OF_TEXT\n");
    std::fprintf(file, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(file, "#SETYPOS\n%d 0\n", 4);
    return 1;
}

int Print_Thick_Walled_Import_Values(FILE* file, const Imported_Section* section) {
    if (!file || !section) return 0;
    std::fprintf(file, "#SHOWTABLE\n");
    Title(file, section, kTitle_Thick);
    std::fprintf(file, " 1 0 -1 -1 0\n");
    std::fprintf(file, " Kennwerte\n");
    Value_Rows(file, section, kThick_Values, "     ");
    std::fprintf(file, "#END_OF_TEXT\n");
    return 1;
}

int Print_Import(FILE* file, const Imported_Section* section) {
    return Print_Thin_Walled_Import(file, section, 0);
}

int Print_Import_With_Flags(FILE* file, const Imported_Section* section, int flags) {
    return flags & 1 ? Print_Thin_Walled_Import_Values(file, section, flags)
                     : Print_Thin_Walled_Import(file, section, flags);
}

void Print_Marked_Imports(FILE* file, int flags) {
    for (int i = 1; i <= Import_Count(); ++i) {
        const Imported_Section* s = Import_At(i);
        if (!s || !s->print_mark) continue;
        if (s->kind == IMPORT_THIN_WALLED)
            Print_Import_With_Flags(file, s, flags);
        else if (s->kind != IMPORT_EMPTY)
            Print_Thick_Walled_Import_Values(file, s);
    }
}

void Print_Marked_Imports_Default(FILE* file) {
    Print_Marked_Imports(file, 0);
}
