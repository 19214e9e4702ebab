// The diagram of a quantity along a straight member, the shape of an
// internal-force diagram of a beam: a base line from a start point to an end
// point, ordinates perpendicular to it at given stations, the area between
// base line and ordinate ends filled and outlined, the values at both ends
// and at every turning point, and a sign mark ("+" or "-" in a small circle)
// at the turning points. Drawn into the current graphic block and, while one
// is open, the plot file; the pen, dash and fill settings it writes stay in
// force after it.
#pragma once

#include <cstdint>

struct Force_Diagram {
    char    name[12];                       // copied, never drawn
    int32_t fill_pattern;                   // of the area; negative: no fill command
    double  start_x, start_y, end_x, end_y; // the base line, drawing units
    int32_t dashed_companion;               // nonzero: a dashed line beside the base line
    int32_t spare_setting;                  // copied with the record, not drawn
    int32_t count;                          // stations
    double* stations;     // distance from the start point along the base line; owned
    double* values;       // ordinate value at each station; owned
    double  value_factor; // drawing units per unit of value
    double  text_offset;  // of the value texts beyond the ordinate ends, sheet cm
    int32_t decimals;     // of the value texts, used within 0 to 15
    int32_t flip;         // nonzero: positive values to the right of start -> end (y axis upward)
};

// Every field its default (pattern 11, companion 1, spare 2, factor 1, offset
// 0.3, 2 decimals, flip 1), count n; for n >= 1 both arrays hold n zeros,
// else both are null.
void Force_Diagram_Init(Force_Diagram& diagram, int n);
// Deep copy of source into target; for a count <= 0 the target has no arrays.
void Force_Diagram_Copy(Force_Diagram& target, const Force_Diagram& source);
// Releases both arrays (null afterwards); the other fields stay.
void Force_Diagram_Free(Force_Diagram& diagram);
// Draws the diagram; nothing for a count <= 0, missing arrays, non-finite
// input or a base line shorter than 0.1 sheet cm. A station beyond the base
// line is drawn at the end point.
void Plot_Force_Diagram(const Force_Diagram& diagram);
