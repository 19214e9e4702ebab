// The design of one weld group for one load combination (EN 1993-1-8 4.5):
// the welds as a line cross-section, the forces distributed over them, the
// stresses at the end points of every weld, each end point checked as a
// single weld, and the chapter of the printout.
#pragma once

#include <cstdio>
#include <memory>

#include "weld/weld_group.h"

// The line cross-section that the load combinations of one design run share
// while their chapters print nothing of it (print level 0, or no printout):
// its lines and section values depend on the welds and the profile, not on
// the forces. The design builds it on the first such combination and takes
// it again while the group's welds, profile, plate and switches are the
// same; a group that differs builds its own. The caller owns the holder for
// the run.
class Weld_Group_Section_Store {
public:
    struct Kept; // the weld group's own files fill it
    Weld_Group_Section_Store();
    ~Weld_Group_Section_Store();
    Weld_Group_Section_Store(const Weld_Group_Section_Store&) = delete;
    Weld_Group_Section_Store& operator=(const Weld_Group_Section_Store&) = delete;
    Kept&                     kept() { return *kept_; }

private:
    std::unique_ptr<Kept> kept_;
};

// Designs the group; a null printout is a silent run. level: 0 none, 1
// compact, 2 and more detailed (level 0 with a printout only closes the
// paragraph). print_limits: the chapter of constructive limits, the end
// points and the extreme stresses; print_section: the calculation section
// with its sketch; print_distribution: the distribution, end points and
// stresses.
//
// U_max and the governing results are cleared first. Result: 0 when every
// check was carried out (and at once for an imported section, which is
// checked point by point instead); 1 when no weld is effective, the
// profile's centroid is not computed, or the forces cannot be carried (then
// U_max = -1); otherwise nonzero when a weld failed its constructive limits
// (mode 0 and below) or a single-weld check failed (mode above 0). A
// utilisation above 1 alone is no failure: the caller compares U_max with 1.
// For the round types tau_w_z holds the circumferential shear of the
// governing point. contact_share above 0.75 is set to 0.75 in the record.
// With a store, a design that prints nothing of its section takes the
// section kept there (see Weld_Group_Section_Store).
int Weld_Group_Design(Weld_Group* rec, FILE* printout, int level, int print_limits,
                      int print_section, int print_distribution,
                      Weld_Group_Section_Store* store = nullptr);
