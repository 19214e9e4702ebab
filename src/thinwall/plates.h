// Plates for the c/t classification: chains of collinear lines through nodes
// that join exactly two lines, each with its length, mean thickness and the
// support at its two ends, shortened (or lengthened) at supported ends by the
// corner zones of the outlines. The results go into the lines' plate fields.
#pragma once

struct DWQB_Line;
struct DWQB_Node;

// Done mark of a line that belongs to no plate (a weld line on the outline route).
constexpr int kDWQB_Plate_Left_Out = -1;

// Support kind of a left-out line.
constexpr int kDWQB_Support_None = -2;

// Groups the lines into plates; the number of plates. Outline mode 1 cuts the
// corner zones at supported ends off the plate (extension mode 0) or adds the
// outer face's overhang to it (extension mode 1); outline mode 0 takes the
// centre-line lengths.
int DWQB_Build_Plates(int outline_mode, int extension_mode);

// The first line in list order but skip that has the node at one end, does not
// join the same two nodes as line and runs in line's direction within 0.1 rad,
// directions taken modulo pi; none when there is no such line.
DWQB_Line* DWQB_Next_Collinear_Line(const DWQB_Line* line, const DWQB_Line* skip,
                                    const DWQB_Node* node);
