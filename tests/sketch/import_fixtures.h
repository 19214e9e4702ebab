// Imported sections for the sketch tests: a Profil of source kind 2 that
// borrows its nodes and plate lines from the test.
#pragma once

#include <initializer_list>
#include <vector>

#include "profiles/profil.h"

struct Node_Values {
    int    number;
    double y, z;
    int    polygon;
};

struct Import {
    std::vector<Profil_Node> nodes;
    std::vector<Profil_Line> lines;
    Profil                   p;

    Import(int sub_kind, std::initializer_list<Node_Values> values) {
        for (const Node_Values& v : values) {
            Profil_Node n;
            n.number = v.number, n.y = v.y, n.z = v.z, n.polygon = v.polygon;
            nodes.push_back(n);
        }
        p.source = PROFIL_IMPORTED;
        p.import_kind = sub_kind;
        Bind();
    }
    void Add_Line(int number, int a, int e, double t, double s) {
        Profil_Line l;
        l.number = number, l.p_a = a, l.p_e = e, l.d_a = l.d_e = t, l.s = s;
        lines.push_back(l);
        Bind();
    }
    void Bind() {
        p.node_count = static_cast<int>(nodes.size());
        p.nodes = nodes.empty() ? nullptr : nodes.data();
        p.line_count = static_cast<int>(lines.size());
        p.lines = lines.empty() ? nullptr : lines.data();
    }
};
