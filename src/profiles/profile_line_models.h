// Line models of profiles: thin plates along their mid-lines, each with its
// thickness at both ends, the fillet radii at its ends on both sides, end
// angles and, for curved plates, the sagitta of its arc; from the host's
// profile manager records, point by point, or built from dimensions. The
// thin-walled solver gives every plate its true outline.
//
// y runs across the section, z downward; the builders put the origin at the
// upper left corner of the bounding box. Lengths in the units of the input
// (the profile manager's records are in cm). n = (-dz, dy)/|d| of a line from
// A to E points to its side 1.
#pragma once

#include <vector>

struct Profile_Manager_Record;

struct Line_Model_Point {
    int    line_count = 0; // lines that begin or end here; above 1 a junction
    double y = 0, z = 0;
};

struct Line_Model_Line {
    int    from = 0, to = 0;         // point indexes of A and E
    int    outline_count = 0;        // 0 until computed
    double t_a = 0, t_e = 0;         // thickness at A and at E
    double angle_a = 0, angle_e = 0; // end angles, degrees
    double r_a1 = 0, r_e1 = 0;       // fillet radii at A and E on side 1
    double r_a2 = 0, r_e2 = 0;       // on side 2
    double sagitta = 0; // 0 straight; else the arc's middle lies at the chord's middle + sagitta n
    std::vector<double> outline_y, outline_z; // the plate's closed outline
};

struct Profile_Line_Model {
    int                           point_count = 0;
    int                           line_count = 0;
    double                        y_min = 0, y_max = 0, z_min = 0, z_max = 0; // of the outlines
    std::vector<Line_Model_Point> points;
    std::vector<Line_Model_Line>  lines;
};

// A model of that many points and lines, all zero; none for a negative count
// or when memory runs out.
Profile_Line_Model* New_Profile_Line_Model(int point_count, int line_count);
// Stores y and z of a point: 1; 0 (nothing stored) without a model or for an
// index outside 0 to point_count - 1.
int Set_Line_Model_Point(Profile_Line_Model* m, int index, double y, double z);
// Stores a line and counts it at both points: 1; 0 (nothing changed) without a
// model, for a line index outside the lines, or a point index outside the points.
int Set_Line_Model_Line(Profile_Line_Model* m, int index, int from, int to, double sagitta,
                        double t_a, double t_e, double angle_a, double angle_e, double r_a1,
                        double r_e1, double r_a2, double r_e2);
// Frees the model with its outlines; none is ignored.
void Free_Profile_Line_Model(Profile_Line_Model* m);

// The model of a profile manager record by its kind letter (D, E, F, K, L, R,
// T, U, Z); none for a missing record or another kind.
Profile_Line_Model* Profile_Line_Model_From_Record(const Profile_Manager_Record* record);

// The step that gives the plates of the thin-walled model their outlines (the
// solver's analysis); 0 or the solver's status.
using Line_Model_Analysis_Fn = int (*)();
// Installs the analysis step (null: the solver's topology and plate outlines).
void Set_Line_Model_Analysis(Line_Model_Analysis_Fn fn);

// Resets the one thin-walled model and puts the model into it: every point
// that a line reaches as node number = its index, every line as plate number
// = its index (angles in radians). Only the reset without a model.
void Load_Line_Model_Into_Solver(const Profile_Line_Model* m);

// Puts the model into the one thin-walled model (which is reset, whatever it
// held), analyses it and takes every line's outline and the bounding box of
// all of them back. The analysis step's result; -1 without a model.
int Compute_Line_Model_Outlines(Profile_Line_Model* m);

// Where the two circular arcs that stand in for a quarter of an ellipse with
// the semi-axes B (along y) and A (along z) touch: c along y, o = sqrt(B² - c²)
// A/B along z, found by a secant search on the tangency residual
// g(c) = (R1 - (B - c)) (R2 - (A - o)) - c o. Out: c, o, B - c, A - o (any may
// be null). 1 when the search converged, 0 when it stopped at its step bound
// or for semi-axes that are not positive (the last point is returned).
int Ellipse_Arc_Transition(double A, double B, double* c, double* o, double* b_minus_c,
                           double* a_minus_o);

// ---- Builders from dimensions: straight plates, radii and angles 0 ----

Profile_Line_Model* Line_Model_Flat(double h, double t);
Profile_Line_Model* Line_Model_Angle(double h, double b, double t_h, double t_v);
Profile_Line_Model* Line_Model_Channel(double h, double b, double t_f, double t_w);
Profile_Line_Model* Line_Model_T(double h, double b, double t_f, double t_w);
Profile_Line_Model* Line_Model_Z(double h, double b, double t_f, double t_w);
Profile_Line_Model* Line_Model_Box(double h, double b, double t_f, double t_w);
Profile_Line_Model* Line_Model_I_Unequal(double h, double b_top, double b_bot, double t_top,
                                         double t_bot, double t_w);
// Two half circles when h = b, else four arcs of an ellipse.
Profile_Line_Model* Line_Model_Hollow_Round(double h, double b, double t);
// Box whose flanges overhang the webs by e - t_w/2 on both sides (e > t_w/2),
// else a closed box with the webs' mid-lines at the edges.
Profile_Line_Model* Line_Model_Box_Overhang(double h, double b, double t, double t_w, double e);
// Box with webs f in from the edges and a bottom plate g up from the bottom.
Profile_Line_Model* Line_Model_Box_Raised(double h, double b, double t_top, double t_bot,
                                          double t_w, double f, double g);
// Box whose bottom flange is one piece of width w_b at each web.
Profile_Line_Model* Line_Model_Box_Split_Bottom(double h, double b, double t_top, double t_bot,
                                                double t_w, double f, double g, double w_b);
