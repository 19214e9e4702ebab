// Exact integral tools of the outline route: centre-line values of a piece of
// a straight or circular line with linear thickness, area integrals of polygon
// edges, and the sums of the integral blocks up the result tree.
#pragma once

struct DWQB_Line;
struct DWQB_Integrals;
struct DWQB_Result_Record;

// Centre-line values of the piece of a line from its start (s = -1) to s,
// about the model origin: A, int y dA, int z dA and, when asked for,
// int y^2 dA, int z^2 dA, int y z dA. A missing line gives zeros.
void DWQB_Line_Piece_Values(const DWQB_Line* line, double s, double* a, double* s_y, double* s_z,
                            double* i_yy = nullptr, double* i_zz = nullptr, double* i_yz = nullptr);

// Integrals over the triangle (origin, P1, P2), signed by c = y1 z2 - y2 z1,
// of z^n (n 0 to 3), y z^n (n 0 to 2), y^2 z^n (n 0, 1) and y^3.
double DWQB_Edge_Z_Power(int n, double y1, double z1, double y2, double z2);
double DWQB_Edge_Y_Z_Power(int n, double y1, double z1, double y2, double z2);
double DWQB_Edge_Y2_Z_Power(int n, double y1, double z1, double y2, double z2);
double DWQB_Edge_Y3(double y1, double z1, double y2, double z2);

// Adds the ten area integrals of the directed edge P1 -> P2 to places 0 to 9
// of block and widens its extents (places 10 to 13); *first_point 0 marks the
// first edge of a polygon, which sets the extents and the flag to 1.
void DWQB_Edge_Integrals(DWQB_Integrals* block, int* first_point, double y1, double z1, double y2,
                         double z2);

// Record of Apply_Init_Line_Shear_Constants.
struct DWQB_Shear_Constants {
    const DWQB_Line* line;
    int              joined; // set after the first edge
    double           param;
    double           last_y, last_z;
    double           sums[3]; // int 1, int y, int z
};

// Adds int 1, int y, int z of the edge to the record and reports an edge that
// does not start where the last one ended; 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, DWQB_Shear_Constants* record);

// A group's integrals as the sums of its entries (groups summed first); line
// records of type 1 add no area integrals, extents or thicknesses.
void DWQB_Sum_Result_Tree(DWQB_Result_Record* record);

// Adds the seven sectorial integrals of every entry to a group's own (groups
// summed first); they are not cleared first.
void DWQB_Sum_Sectorial_Integrals(DWQB_Result_Record* record);
