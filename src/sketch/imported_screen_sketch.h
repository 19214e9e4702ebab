// The screen sketch of a section imported from the cross-section program on
// the settings page: a thin-walled section as its plates (the line model's
// outlines) or a polygon section as its outer contours and holes, filled in
// pale blue and edged in black, with the axes "y" and "z" or the principal
// axes, the centroid "S" and the shear centre "M".
//
// A section point (y, z) lies at the pixel (x0 - s y, y0 + s z): y to the
// left, z down, the section's origin at (x0, y0).
#pragma once

struct Profil;

// Fills the rectangle (x0, y0) - (x1, y1) with the sketch background and
// paints the section of an imported profile into it: with a scale of at least
// 0.001 pixels per mm at that scale from (x0, y0), else fitted into the
// rectangle with a margin of 10 pixels (the polygon path fits the box from
// the origin to its largest coordinates, the thin-walled path the box of its
// plates). The thin-walled path turns the section by the angle (degrees).
// Only the background is painted for a profile that is not imported, has no
// nodes, or whose lines do not fit its kind (plate lines for a thin-walled
// section, none for a polygon section); lines naming a missing node are left
// out. The foreground colour after the call is the one before.
void Screen_Imported_Profil_Sketch(int x0, int y0, int x1, int y1, double scale,
                                   const Profil* profil, int show_axes, double angle);
