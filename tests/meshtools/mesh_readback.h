// Test helpers of the mesh driver: a mesh file read back (nodes and
// elements) and the checks every sound triangulation passes, computed from
// the file alone.
#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Mesh_Readback {
    struct Node {
        int    number;
        double x, y;
    };
    struct Element {
        int number;
        int corner[3];
        int area;
    };
    std::vector<Node>    nodes;
    std::vector<Element> elements;
    bool                 ok = false; // both sections read as counted

    // Node by its number (numbers run 1 .. count in the file).
    const Node& N(int number) const { return nodes[static_cast<size_t>(number - 1)]; }

    double Signed_Area(const Element& e) const {
        const Node &a = N(e.corner[0]), &b = N(e.corner[1]), &c = N(e.corner[2]);
        return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    // Sum of the elements' signed areas; the elements of no positive area
    // counted into *not_positive.
    double Area(int* not_positive = nullptr) const {
        double sum = 0.0;
        for (const Element& e : elements) {
            const double a = Signed_Area(e);
            sum += a;
            if (not_positive != nullptr && !(a > 0.0)) ++*not_positive;
        }
        return sum;
    }
    // Undirected edges with the number of elements on each.
    std::map<std::pair<int, int>, int> Edges() const {
        std::map<std::pair<int, int>, int> edges;
        for (const Element& e : elements) {
            for (int i = 0; i < 3; ++i) {
                int a = e.corner[i], b = e.corner[(i + 1) % 3];
                if (a > b) std::swap(a, b);
                ++edges[{a, b}];
            }
        }
        return edges;
    }
};

inline Mesh_Readback Read_Mesh_File(const std::string& path) {
    Mesh_Readback m;
    FILE*         f = fopen(path.c_str(), "r");
    if (f == nullptr) return m;
    int n = 0;
    if (fscanf(f, " NODES %d", &n) != 1 || n < 0) {
        fclose(f);
        return m;
    }
    for (int i = 0; i < n; ++i) {
        Mesh_Readback::Node node{};
        if (fscanf(f, "%d %lf %lf", &node.number, &node.x, &node.y) != 3 || node.number != i + 1) {
            fclose(f);
            return m;
        }
        m.nodes.push_back(node);
    }
    int k = 0;
    if (fscanf(f, " ELEMENTS %d", &k) != 1 || k < 0) {
        fclose(f);
        return m;
    }
    for (int i = 0; i < k; ++i) {
        Mesh_Readback::Element e{};
        if (fscanf(f, "%d %d %d %d %d", &e.number, &e.corner[0], &e.corner[1], &e.corner[2],
                   &e.area) != 5) {
            fclose(f);
            return m;
        }
        for (int c : e.corner)
            if (c < 1 || c > n) {
                fclose(f);
                return m;
            }
        m.elements.push_back(e);
    }
    fclose(f);
    m.ok = true;
    return m;
}

// Distance of (px, py) from the segment (ax, ay) - (bx, by).
inline double Segment_Distance(double px, double py, double ax, double ay, double bx, double by) {
    const double ex = bx - ax, ey = by - ay;
    const double ee = ex * ex + ey * ey;
    double       t = ee > 0.0 ? ((px - ax) * ex + (py - ay) * ey) / ee : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(px - (ax + t * ex), py - (ay + t * ey));
}
