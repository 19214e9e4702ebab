// Outline segments for the resistance plug-in: one record per plate line with
// the line's outline area, centroid, direction, part-end results and the unit
// values that turn the section's forces into stresses and flows on the plate;
// an arc line is also cut into pieces of about pi/16 of half angle, each with
// a record of its own.
#pragma once

struct DWQB_Line;
struct DWQB_Shear_Item;
struct DWQB_Segment_Pieces;

struct DWQB_Outline_Segment {
    int    number;
    int    type;
    double y_c, z_c; // centroid of the line's outline area
    double angle;    // chord angle; for a piece the tangent angle at its middle
    double r[6];     // part-end results: int q_eta dy, q_zeta dy, q_eta dz, q_zeta dz,
                     // q_omega dy, q_omega dz
    double               torsion_share;  // the line's open torsion term / the section's I_T
    double               c_y, c_z;       // torsion flow components q L cos, q L sin
    double               area;           // outline area
    double               inv_area[2];    // 1/A, twice
    double               torsion_factor; // 4 / (b (2A - b^2)), b the smaller of t_m and A / t_m
    double               omega_mean;     // mean sectorial coordinate about the shear centre
    double               t_mean;         // A / L
    double               length;         // chord or arc length
    DWQB_Segment_Pieces* pieces;         // the pieces of an arc line, or none
};

// The pieces of an arc line: this header and the records, one block.
struct DWQB_Segment_Pieces {
    DWQB_Outline_Segment* first;
    int                   count;
    int                   capacity;
};

// A list of outline segments: its storage, count and capacity, the section's
// cell count, the reference point (the shear centre) and sixteen sums (see
// DWQB_Segment_Sum_About).
struct DWQB_Outline_Segment_List {
    DWQB_Outline_Segment* segments;
    int                   count;
    int                   capacity;
    int                   cells;
    double                y_ref, z_ref;
    double                sums[16];
};

// Fills a cleared record from a line after a complete outline-route analysis;
// 1. An arc line whose pieces cannot be allocated keeps no pieces.
int DWQB_Outline_Segment_Fill(const DWQB_Line* line, DWQB_Outline_Segment* record);

// Clears the record and fills it for the line; 0 without a line or a record.
int DWQB_Outline_Segment_Make(const DWQB_Line* line, DWQB_Outline_Segment* record);

// Shear-item callback: appends the item's line to the list (a DWQB_Outline_Segment_List);
// 1, also without work when the item, its line or the list is missing; 0 when
// the list has no storage or is full.
int DWQB_Outline_Segment_Append(DWQB_Shear_Item* item, void* list);

// Frees a record's piece array and forgets it; a missing record or array is ignored.
void DWQB_Free_Outline_Segment_Buffer(DWQB_Outline_Segment* record);
