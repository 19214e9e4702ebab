// Stiffeners and web plates in the printout sketch of an I-like section (I
// family, T, half-I): a pair of transverse stiffeners seen face-on in the two
// web panels, and one or two plates laid against the web, each with its welds.
// Drawn inside the profile sketch's group, after the section's own joints.
#pragma once

struct Print_Sketch_Params;
struct Profil;

// Sizes of the web-flange junctions for the stiffeners and web plates:
// rolled kt = r_o, kb = r_u; welded a_o sqrt(2) (a_u sqrt(2)), 0 when the
// junction is through-welded or the throat exceeds min(t_w, t_f) - 0.001.
void Web_Junction_Sizes(const Profil& p, double* kt, double* kb);

// Clearance of a web plate of the given length against the web's straight
// depth d_w: a plate that reaches into the junction roundings (length >
// d_w + 0.01) moves away from the web until its corner lies on the rounding of
// r = max(kt, kb): e = (length - d_w)/2, q = e/r, shift = r (1 - cos(asin q))
// and the end angle beta = atan2(r - e, r cos(asin q)) for |q| < 1; shift 0
// and beta = atan2(r - e, r) otherwise; shift 0 and beta = pi/2 for a plate
// that fits.
void Web_Plate_Clearance(double length, double d_w, double kt, double kb, double* shift,
                         double* beta);

// The stiffener pair about the web at (X, Y), turned by theta (radians).
void Print_Sketch_Stiffeners(const Print_Sketch_Params& params, const Profil& p, double X, double Y,
                             double theta);

// The left web plate, and the right one unless web_plates is 1.
void Print_Sketch_Web_Plates(const Print_Sketch_Params& params, const Profil& p, int web_plates,
                             double X, double Y, double theta);
