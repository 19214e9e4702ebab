// Winged-edge topology of the plate lines: the neighbours of every line end
// around its node in angular order, the face on each side of each line (a
// closed cell or the outer boundary of a part), and the connected parts.
#pragma once

struct DWQB_Line;

// Counts of the last build, as the Euler check uses them.
struct DWQB_Topology_Counts {
    int n_nodes, n_lines, n_parts, n_cells;
};

// Builds links, parts and faces of the whole model, runs the Euler check
// n_nodes + n_cells - n_lines - n_parts = 0 and copies the face marks to
// every side. Findings are messages; the build never fails.
void _Winged_Edge_Structure();

// Walks one face from the given side of start (0x29 left, 0x16 right, both in
// the clockwise turn sense), stamping every side on the way and marking the
// start side. The start line, or none after an inconsistency (message).
DWQB_Line* _Winged_Edge_Outline(DWQB_Line* start, int side_word);

// Counts of the last _Winged_Edge_Structure.
const DWQB_Topology_Counts& DWQB_Last_Topology();
