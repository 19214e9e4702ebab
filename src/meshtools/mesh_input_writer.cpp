#include "meshtools/mesh_input_writer.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/numeric.h"
#include "base/safe_file.h"
#include "meshtools/mesh_driver.h"
#include "meshtools/mesh_records.h"
#include "profiles/profile_polygons.h"

namespace {

struct Ring_Point {
    double x, y; // the store's y and z
    double arc;  // sagitta of the segment to the next point / its chord
};

bool Same_Place(const Ring_Point& a, const Ring_Point& b) {
    return Reals_Equal(a.x, b.x) && Reals_Equal(a.y, b.y);
}

// Drops every point that stands where the next one stands (the last against
// the first): its segment has no length and the next point starts the same
// outline. False, with the message, when such a segment carries an arc,
// which no chord of length 0 can hold.
bool Drop_Repeated_Points(std::vector<Ring_Point>& ring, std::vector<double>& sag, int polygon,
                          int loop) {
    for (size_t k = 0; ring.size() > 1 && k < ring.size();) {
        const size_t next = (k + 1) % ring.size();
        if (!Same_Place(ring[k], ring[next])) {
            ++k;
            continue;
        }
        if (!Reals_Equal(sag[k], 0.0)) {
            Mesh_Message("Write_Mesh_Input: Polygon %d, Schleife %d: Bogen ohne Sehne\n", polygon,
                         loop);
            return false;
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
        sag.erase(sag.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return true;
}

// The rings of every polygon, outer ring first, each point written once
// (points repeated one after the other dropped); false when a ring cannot be
// written: a point the store does not give, a value that is not finite, an
// arc between two points in the same place, or fewer than two points left.
bool Read_Store(std::vector<std::vector<std::vector<Ring_Point>>>* polygons) {
    const int n = Profile_Polygon_Count();
    polygons->resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int last = Profile_Area_Hole_Count(i);
        auto&     rings = (*polygons)[static_cast<size_t>(i)];
        rings.resize(static_cast<size_t>(last) + 1);
        for (int j = 0; j <= last; ++j) {
            const int stored = Profile_Ring_Point_Count(i, j);
            if (stored < 2) {
                Mesh_Message("Write_Mesh_Input: Polygon %d, Schleife %d: %d Punkte\n", i + 1, j,
                             stored);
                return false;
            }
            auto&               ring = rings[static_cast<size_t>(j)];
            std::vector<double> sag(static_cast<size_t>(stored));
            ring.resize(static_cast<size_t>(stored));
            for (int k = 0; k < stored; ++k) {
                Ring_Point& p = ring[static_cast<size_t>(k)];
                if (!Profile_Polygon_Point(i, j, k, &p.x, &p.y, &sag[static_cast<size_t>(k)]) ||
                    !std::isfinite(p.x) || !std::isfinite(p.y) ||
                    !std::isfinite(sag[static_cast<size_t>(k)])) {
                    Mesh_Message("Write_Mesh_Input: Polygon %d, Schleife %d: Punkt %d ungültig\n",
                                 i + 1, j, k + 1);
                    return false;
                }
            }
            if (!Drop_Repeated_Points(ring, sag, i + 1, j)) return false;
            const int P = static_cast<int>(ring.size());
            if (P < 2) {
                Mesh_Message("Write_Mesh_Input: Polygon %d, Schleife %d: %d Punkte\n", i + 1, j, P);
                return false;
            }
            for (int k = 0; k < P; ++k) {
                Ring_Point&       a = ring[static_cast<size_t>(k)];
                const Ring_Point& b = ring[static_cast<size_t>((k + 1) % P)];
                const double      chord = std::hypot(b.x - a.x, b.y - a.y);
                a.arc = chord > 0.0 ? sag[static_cast<size_t>(k)] / chord : NAN;
                if (!std::isfinite(a.arc)) {
                    Mesh_Message("Write_Mesh_Input: Polygon %d, Schleife %d: Punkte %d und %d "
                                 "fallen zusammen\n",
                                 i + 1, j, k + 1, (k + 1) % P + 1);
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

int Write_Mesh_Input(const char* path, double refinement, int show) {
    if (path == nullptr || Profile_Polygon_Count() <= 0) return 0;
    std::vector<std::vector<std::vector<Ring_Point>>> polygons;
    try {
        if (!Read_Store(&polygons)) return 0;
    } catch (const std::bad_alloc&) {
        Fatal_Out_Of_Memory();
    }
    int total = 0;
    for (const auto& rings : polygons)
        for (const auto& ring : rings) total += static_cast<int>(ring.size());
    Replacing_File rf;
    FILE*          f = Replacing_File_Open(&rf, path);
    if (f == nullptr) {
        Mesh_Message("Write_Mesh_Input: %s kann nicht angelegt werden\n", path);
        return 0;
    }
    fprintf(f, "\nPOINTS %d\n", total);
    int label = 0;
    for (const auto& rings : polygons)
        for (const auto& ring : rings)
            for (const Ring_Point& p : ring) fprintf(f, " %d %f %f\n", ++label, p.x, p.y);
    // Line b + k runs from position b + k - 1 to b + k; line b + P closes the
    // loop back to b.
    fprintf(f, "\nLINES %d\n", total);
    int b = 0;
    for (const auto& rings : polygons) {
        for (const auto& ring : rings) {
            const int P = static_cast<int>(ring.size());
            for (int k = 1; k <= P; ++k)
                fprintf(f, " %d %d %d %f\n", b + k, b + k - 1, k < P ? b + k : b,
                        ring[static_cast<size_t>(k - 1)].arc);
            b += P;
        }
    }
    fprintf(f, "\nAREAS %d\n", static_cast<int>(polygons.size()));
    b = 0;
    for (size_t i = 0; i < polygons.size(); ++i) {
        const auto& rings = polygons[i];
        fprintf(f, " %d %d %d 0 0 0\n", static_cast<int>(i) + 1, static_cast<int>(rings[0].size()),
                static_cast<int>(rings.size()) - 1);
        for (size_t j = 0; j < rings.size(); ++j) {
            const int P = static_cast<int>(rings[j].size());
            if (j > 0) fprintf(f, " %d\n", P);
            for (int k = 0; k < P; ++k) fprintf(f, " %d 0\n", b + k);
            b += P;
        }
    }
    if (Replacing_File_Commit(&rf) != 0) {
        Mesh_Message("Write_Mesh_Input: %s kann nicht geschrieben werden\n", path);
        return 0;
    }
    return Generate_Mesh(path, refinement, show);
}
