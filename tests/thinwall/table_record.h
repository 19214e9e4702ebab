// The record of the outline analysis of one profile of the installation's
// table, set up as the program sets up the computing section: with the
// table's presets, and with none (every value the analysis' own), turned, and
// shifted and rotated. A record holds what the solver leaves behind: the
// values block, the plates and the section data record as exact reals, and a
// digest of the bit patterns of the check points, the outline edges and the
// per-line results. Shared by the thin-walled tests and the benchmark that
// writes the whole table's record.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "profiles/section_descriptor.h"
#include "profiles/section_setup.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_data.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace table_record {

// How a profile is set up.
struct Variant {
    const char* label;
    int32_t     preset_word;
    bool        turned;
    bool        moved;
};
inline const Variant kVariants[] = {
    {"table presets", 0x1E, false, false},
    {"no presets", 0, false, false},
    {"turned", 0, true, false},
    {"moved", 0, false, true},
};
inline constexpr double kMove[3] = {2.5, -1.25, 0.4}; // shift y, shift z (cm), angle (rad)

// The names of the profile table's source in its order: all, or those of one
// kind letter ('D' the I and H sections).
inline std::vector<std::string> Table_Names(char kind = 0) {
    std::vector<std::string> names;
    std::ifstream            in(EC3_SOURCE_DIR "/data/profiles/profiles.csv");
    std::string              line;
    std::getline(in, line); // the header: name, manager name, kind, ...
    while (std::getline(in, line)) {
        const size_t comma = line.find(',');
        if (comma == std::string::npos || comma == 0) continue;
        const size_t second = line.find(',', comma + 1);
        const char   k =
            second != std::string::npos && second + 1 < line.size() ? line[second + 1] : 0;
        if (kind == 0 || k == kind) names.push_back(line.substr(0, comma));
    }
    return names;
}

// FNV-1a over the bytes of the values handed to it.
class Digest {
public:
    void Add_Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001B3ull;
    }
    void Add(double v) { Add_Bytes(&v, sizeof v); }
    void Add(int v) { Add_Bytes(&v, sizeof v); }
    void Add(unsigned v) { Add_Bytes(&v, sizeof v); }
    void Add(const double* v, int n) {
        for (int i = 0; i < n; ++i) Add(v[i]);
    }
    uint64_t Value() const { return h_; }

private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};

inline void Append(std::string& s, const char* format, ...) __attribute__((format(printf, 2, 3)));
inline void Append(std::string& s, const char* format, ...) {
    char    buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    s += buf;
}

inline void Append_Reals(std::string& s, const char* label, const double* v, int from, int to) {
    Append(s, " %s", label);
    for (int i = from; i < to; ++i) Append(s, " %.17g", v[i]);
    s += '\n';
}

// The record of the computing section and the model as the last set-up left them.
inline std::string Section_Record(int status) {
    const Computing_Section& cs = *Get_Computing_Section();
    std::string              s;
    Append(s, " status %d %d flags %d cells %d mode %d nodes %d lines %d t %.17g\n", status,
           cs.status, cs.flags, cs.cell_count, cs.mode, cs.n_nodes, cs.n_lines, cs.t_governing);
    Append_Reals(s, "values", cs.values, 0, kComputing_Section_N_Values);
    Append(s, " plates %d:", cs.n_plates);
    for (int i = 0; i < cs.n_plates && i < kComputing_Section_Max_Lines; ++i) {
        const Computing_Section_Plate& p = cs.plate[i];
        Append(s, " [%d %.17g %d %d %.17g %.17g]", p.support, p.c_t, p.point[0], p.point[1],
               p.end[0], p.end[1]);
    }
    s += '\n';

    const Computing_Section_Check_Points& c = cs.check;
    Digest                                points;
    const int n_lines = std::min(c.n_lines, kComputing_Section_Max_Lines);
    const int n_stations = std::min(c.n_stations, kComputing_Section_Max_Stations);
    const int n_points = std::min(c.n_points, kComputing_Section_Max_Points);
    for (double v : {c.alpha, c.y_s, c.z_s, c.y_m, c.z_m, c.cos_alpha, c.sin_alpha}) points.Add(v);
    points.Add(c.line_torsion_flow, n_lines);
    points.Add(c.line_omega_a, n_lines);
    points.Add(c.line_omega_e, n_lines);
    points.Add(c.station_q1, n_stations);
    points.Add(c.station_q2, n_stations);
    points.Add(c.station_q_omega, n_stations);
    for (int i = 0; i < n_points; ++i) {
        const Computing_Section_Point& p = c.point[i];
        for (double v : {p.y, p.z, p.omega, p.t, p.c_n, p.c_m_eta, p.c_m_zeta, p.c_bimoment,
                         p.c_v_eta, p.c_v_zeta, p.c_m_t, p.c_m_w})
            points.Add(v);
    }
    Append(s, " check points %d %d %d digest %016llx\n", c.n_lines, c.n_stations, c.n_points,
           static_cast<unsigned long long>(points.Value()));

    Digest edges, lines;
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
        for (const DWQB_Outline_Edge& e : l->edge) {
            edges.Add(e.flags);
            edges.Add(e.steps);
            edges.Add(e.extra);
            for (double v : {e.y0, e.z0, e.y1, e.z1, e.rise, e.s_from, e.s_to, e.u_from, e.u_to})
                edges.Add(v);
        }
        for (int v : {l->mark, l->plate_end_flag[0], l->plate_end_flag[1], l->plate_end_line[0],
                      l->plate_end_line[1], l->plate_support, l->left_side, l->right_side})
            lines.Add(v);
        for (double v :
             {l->t_mean, l->plate_t, l->plate_c, l->length, l->area, l->omega_a, l->omega_e,
              l->unit_torsion_flow, l->end_reduction[0], l->end_reduction[1]})
            lines.Add(v);
        for (const double* a : {l->s1, l->s2, l->sw, l->qz, l->qy, l->qw}) lines.Add(a, 11);
    }
    Append(s, " edges digest %016llx lines digest %016llx\n",
           static_cast<unsigned long long>(edges.Value()),
           static_cast<unsigned long long>(lines.Value()));

    if (const DWQB_Section_Data* d = DWQB_Last_Section_Data()) {
        Append(s, " section data %d %d\n", d->n_parts, d->n_cells);
        Append_Reals(s, "data", d->v, 3, kDWQB_N_Section_Data);
    }
    return s;
}

// Sets the profile up as the variant says, the profile library ready and the
// module's own records in use; its record.
inline std::string Set_Up(const std::string& name, const Variant& v) {
    Section_Descriptor d{};
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Profile(&d, 5, 110, name.c_str());
    d.rotated = v.turned ? 1 : 0;
    Computing_Section_Key key{};
    std::string           s = name + " / " + v.label + "\n";
    if (Descriptor_To_Section_Key(&d, 0.5, &key) != 1) return s + " no key\n";
    Set_Section_Preset_Word(v.preset_word);
    Invalidate_Cached_Section(); // the key does not hold the preset word
    const int status = Setup_Computing_Section(v.moved ? kMove : nullptr, &key, nullptr, nullptr, 2,
                                               nullptr, nullptr);
    return s + Section_Record(status);
}

} // namespace table_record
