/*
 * Turns the entered dimensions of a steel or aluminium section into its section values: flat
 * widths, area, perimeter, shear areas, centroid and second moments. Calc_Profil_Values drives it
 * on one Profil record, changed in place. Dimensions are normalised per type, weld throats
 * adjusted, legs and radii derived once, then widths, areas and moments follow in that order,
 * since each step reads what earlier ones wrote. Imported sections skip this path and copy their
 * values from the import. The remaining functions answer questions about a record: thickness,
 * flank angle, torsion of a rectangle, grade id and shape key. The user grade slots are the only
 * file-wide state.
 */
#include "profiles/profile_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/numeric.h"
#include "profiles/profile_names.h"
#include "profiles/standard_values.h"

namespace {

constexpr double kPresence = 0.001;   // a dimension below it is missing
constexpr double kThroatLimit = 0.01; // a throat at or below it: no fillet weld
constexpr double kMinThroat = 3.0;    // smallest effective flange-web throat
constexpr double kPlateLimit = 0.1;   // a plate at or below it does not limit the throat
// Used for every rounding: a root radius of 10 adds 21.46 mm² to a sharp corner, and a toe radius
// of 10 takes the same amount away.
constexpr double kSpandrel = 0.21460183660255172; // 1 - pi/4: corner minus its rounding, per r²
constexpr double kSpandrelC = 0.22337;            // that area's centroid from both edges, per r
// Two straight pieces of length r give way to a quarter arc of pi/2 r, so the outline gets shorter
// at inner and outer corners alike; r = 10 saves 4.29 mm.
constexpr double kPerimeterLoss = 0.42920367320510344; // 2 - pi/2 per r
constexpr double kSymmetry = 0.01;

// Indexed by material kind, 0 or 1. Shared by all profiles of the process; -1 means that no slot
// has been set.
int g_user_slot[2] = {-1, -1};

// A known value, or kProfil_Not_Computed when any input is not known.
bool Known(double v) {
    return Profil_Value_Known(v);
}

// ---- Validation (step 4) ----

void Clear_Radii_Throats_Flags(Profil* p) {
    p->r_o = p->r_u = p->r_2o = p->r_2u = 0;
    p->a_o = p->a_u = 0;
    p->welded_through_o = p->welded_through_u = 0;
}

// Every length of the description is a number, and none is below 0: a
// thickness of NaN passes every comparison of the type's rules, and a
// negative one is not a missing one that the other flange's may replace.
bool Lengths_Meant(const Profil* p) {
    // This must run before the type rules, because std::min and std::max give no dependable result
    // with NaN. Infinity is rejected here too.
    for (double v : {p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, p->b_uo, p->b_uu, p->r_o,
                     p->r_u, p->r_2o, p->r_2u, p->a_o, p->a_u})
        if (!std::isfinite(v) || v < 0) return false;
    return true;
}

// Normalises the dimensions of the type; false for an impossible description.
bool Normalise_Dimensions(Profil* p) {
    // The rules write to the record as they go, so a description that is refused may already have
    // been partly changed. A caller that must keep its numbers passes a copy, as
    // Profil_Section_Described does.
    if (!Lengths_Meant(p)) return false;
    switch (p->type) {
    case PROFIL_FLAT:
        if (p->t_w < kPresence || p->h < kPresence) return false;
        p->rolled = 1;
        Clear_Radii_Throats_Flags(p);
        p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        return true;
    case PROFIL_ROUND:
        if (p->h < kPresence) return false;
        p->rolled = 1;
        Clear_Radii_Throats_Flags(p);
        p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        p->t_w = 0;
        return true;
    case PROFIL_ANGLE:
        // A toe rounding cannot be larger than the plate edge it sits on: r_2o = 12 on a 10 mm leg
        // becomes 10.
        p->r_2o = std::min(p->r_2o, p->t_fo);
        p->r_2u = std::min(p->r_2u, p->t_w);
        // The legs must at least cover their common corner. Otherwise the plates laid out in
        // Elements would have a negative length.
        if (p->t_fo < kPresence || p->b_fo < p->t_w || p->t_w < kPresence || p->h < p->t_fo)
            return false;
        p->welded_through_o = p->welded_through_u = 0;
        p->a_u = p->r_u = p->b_fu = p->t_fu = 0;
        return true;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
        // A flange narrower than the web, or one left at 0, is taken as wide as the web, so that
        // the overhang (b - t_w) / 2 is never negative.
        p->b_fo = std::max(p->b_fo, p->t_w);
        p->b_fu = std::max(p->b_fu, p->t_w);
        // One missing flange thickness is copied from the other. If both are missing, both stay
        // below kPresence and the return below refuses the section.
        if (p->t_fo < kPresence) p->t_fo = p->t_fu;
        if (p->t_fu < kPresence) p->t_fu = p->t_fo;
        // Limiting the toe radii has to wait until the thicknesses are filled in; against a
        // missing thickness of 0 the radius would be lost.
        p->r_2o = std::min(p->r_2o, p->t_fo);
        p->r_2u = std::min(p->r_2u, p->t_fu);
        return !(p->t_fo < kPresence || p->b_fo < kPresence || p->b_fu < kPresence ||
                 p->t_w < kPresence || p->h < p->t_fo + p->t_fu);
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z:
        p->r_2o = std::min(p->r_2o, p->t_fo);
        // t_fo and b_fo describe both flanges of these types, hence twice t_fo in the height. The
        // fields of the lower flange are cleared below and stay 0 in later steps.
        if (p->t_fo < kPresence || p->b_fo < p->t_w || p->t_w < kPresence || p->h < 2.0 * p->t_fo)
            return false;
        p->welded_through_o = p->welded_through_u = 0;
        p->a_u = p->r_u = p->r_2u = p->b_fu = p->t_fu = 0;
        return true;
    case PROFIL_RHS:
        // The lower fields mirror the upper ones, so that formulas using t_fo + t_fu and the
        // symmetry test in Calc_Profil_Values hold for a hollow section too.
        p->b_fu = p->b_fo;
        p->t_fu = p->t_fo;
        p->r_u = p->r_o;
        p->r_2u = p->r_2o;
        p->a_u = p->a_o;
        if (p->t_w < kPresence || p->b_fo < kPresence || p->t_fo < kPresence || p->h < kPresence)
            return false;
        p->welded_through_o = p->welded_through_u = 0;
        return true;
    case PROFIL_TUBE:
        // At h = 2 t_w the bore is just closed; anything smaller would give Centroid_And_Moments a
        // negative inner radius.
        if (p->t_w < kPresence || p->h < 2.0 * p->t_w) return false;
        p->rolled = 1;
        Clear_Radii_Throats_Flags(p);
        p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        return true;
    case PROFIL_T:
    case PROFIL_HALF_I:
        p->b_fo = std::max(p->b_fo, p->t_w);
        p->r_2o = std::min(p->r_2o, p->t_fo);
        if (p->t_fo < kPresence || p->t_w < kPresence || p->b_fo < kPresence || p->h < p->t_fo)
            return false;
        p->welded_through_u = 0;
        p->a_u = p->r_u = p->r_2u = p->b_fu = p->t_fu = 0;
        return true;
    case PROFIL_BOX:
        // Room for both webs side by side, which keeps the clear width b - 2 t_w in Flat_Widths
        // from going negative.
        p->b_fo = std::max(p->b_fo, 2.0 * p->t_w);
        p->b_fu = std::max(p->b_fu, 2.0 * p->t_w);
        if (p->t_fo < kPresence) p->t_fo = p->t_fu;
        if (p->t_fu < kPresence) p->t_fu = p->t_fo;
        p->rolled = 0;
        Clear_Radii_Throats_Flags(p);
        // The flange widths may differ by at most a third of the height: with h = 300 by 100, so
        // each web leans by no more than 50. An overhang may not exceed half its flange width.
        return !(p->b_uo > p->b_fo / 2.0 || p->b_uu > p->b_fu / 2.0 ||
                 3.0 * (p->b_fo - p->b_fu) > p->h || 3.0 * (p->b_fu - p->b_fo) > p->h ||
                 p->t_fo < kPresence || p->b_fo < kPresence || p->t_fu < kPresence ||
                 p->b_fu < kPresence || p->t_w < kPresence || p->h < p->t_fo + p->t_fu);
    case PROFIL_TRAPEZ: {
        p->rolled = 0;
        Clear_Radii_Throats_Flags(p);
        // Limits the lean of each wall to half the height, so tan(phi) is at most 0.5 and the
        // cosine used as a divisor below stays well away from 0.
        if (p->b_fu - p->b_fo > p->h) p->b_fu = p->h + p->b_fo;
        // A trough narrower at the bottom than at the top has no closed form
        // here (its trapezoids would be empty): an impossible description.
        if (p->b_fu < p->b_fo - kPresence) return false;
        if (p->b_fo < kPresence || p->t_fo < kPresence || p->b_fu < kPresence ||
            p->t_w < kPresence || p->h < p->t_fo)
            return false;
        // Both sloped walls must fit under the top plate.
        for (int round = 0; round < 1000; ++round) {
            // The angle is taken anew in each round, because widening the top makes the walls
            // steeper and changes the width they need.
            const double phi = Profil_Flank_Angle(p);
            // Each wall measures t_w / cos(phi) horizontally, and the slope gains t_fo tan(phi) of
            // room per side below the top plate. With b_fo = b_fu = 10 and t_w = 8, w is 16, both
            // widths become 16, and the next round ends the loop.
            const double w = 2.0 * (p->t_w / std::cos(phi) - p->t_fo * std::tan(phi));
            if (!(w - kPresence > p->b_fo)) break;
            p->b_fo = w;
            // The bottom follows a top that has outgrown it, so the shape never turns narrower
            // towards the bottom; the walls are then vertical and w settles at 2 t_w.
            if (p->b_fo > p->b_fu) p->b_fu = p->b_fo;
        }
        return true;
    }
    default: return false;
    }
}

// ---- Weld throats (step 5) ----

void Throat_Rule(Profil* p, double& a, double t_f, int through, bool top, FILE* printout,
                 const char* prefix) {
    // A web welded through carries its full thickness, half of it for each side, and any entered
    // throat is replaced. Profil_Weld_Legs gives such a joint no leg.
    if (through) {
        a = p->t_w / 2.0;
        return;
    }
    if (!(a > kThroatLimit)) return;
    // A raised throat returns at once, so the plate limits further down do not apply to it: a = 2
    // becomes 3 even beside a web of 2.5.
    if (a < kMinThroat) {
        a = kMinThroat;
        if (top)
            Profil_Printout(printout,
                            "%s%swirksame Nahtdicke a\xCE\\o\xCEr < %.1lf mm, wird auf "
                            "a\xCE\\o\xCEr = %.1lf mm gesetzt.\n",
                            "", prefix, kMinThroat, kMinThroat);
        else
            Profil_Printout(printout,
                            "%s%swirksame Nahtdicke a\xCE\\u\xCEr < %.1lf mm, wird auf "
                            "a\xCE\\u\xCEr = %.1lf mm gesetzt\n",
                            "", prefix, kMinThroat, kMinThroat);
        return;
    }
    // The thinner plate wins: a = 12 with t_w = 8 and t_f = 6 goes to 8 and then to 6. A flange
    // thickness of 0, as in types without a lower flange, must not limit the throat, hence the
    // lower bound.
    if (p->t_w > kPlateLimit && p->t_w < a) a = p->t_w;
    if (t_f > kPlateLimit && t_f < a) a = t_f;
}

// ---- Value table (steps 7 and 9) ----

struct Legs {
    // k_o and k_u are the root radius of a rolled section or the leg of a fillet weld, rho_o and
    // rho_u the toe radii. For a rolled hollow section k_o is the outer and rho_o the inner corner
    // radius. Filled by Profil_Weld_Legs.
    double k_o, k_u, rho_o, rho_u;
};

// RHS: the inner roundings count unless an aluminium rolled section with outer radii.
bool RHS_Inner_Radii_Count(const Profil* p, const Legs& l) {
    return !(p->grade.kind == 2 && p->rolled && l.k_o > 0.1);
}

void Flat_Widths(Profil* p, const Legs& l) {
    const double phi = Profil_Flank_Angle(p);
    double       d_w = 0, c_o = 0, c_u = 0;
    switch (p->type) {
    case PROFIL_FLAT: d_w = p->h; break;
    case PROFIL_ANGLE:
        // The first leg loses the root at the corner and the toe rho_o at its free end; the second
        // leg below loses the same root and its own toe rho_u.
        d_w = p->h - p->t_fo - (l.k_o + l.rho_o);
        c_o = c_u = p->b_fo - p->t_w - (l.rho_u + l.k_o);
        break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
        d_w = p->h - (p->t_fo + p->t_fu + l.k_o + l.k_u);
        c_o = (p->b_fo - p->t_w) / 2.0 - (l.rho_o + l.k_o);
        c_u = (p->b_fu - p->t_w) / 2.0 - (l.rho_u + l.k_u);
        break;
    case PROFIL_BOX:
        d_w = p->h - (p->t_fo + p->t_fu + l.k_o + l.k_u);
        c_o = p->b_fo - 2.0 * p->t_w;
        c_u = p->b_fu - 2.0 * p->t_w;
        break;
    case PROFIL_C:
    case PROFIL_U:
        d_w = p->h - 2.0 * l.k_o - 2.0 * p->t_fo;
        c_o = c_u = p->b_fo - p->t_w - (l.rho_o + l.k_o);
        break;
    case PROFIL_Z:
        d_w = p->h - 2.0 * l.k_o - 2.0 * p->t_fo;
        c_o = c_u = (p->b_fo - p->t_w) / 2.0 - (l.rho_o + l.k_o);
        break;
    case PROFIL_RHS: {
        const double inner = RHS_Inner_Radii_Count(p, l) ? 2.0 * l.rho_o : 0.0;
        d_w = p->h - 2.0 * p->t_fo - inner;
        c_o = c_u = p->b_fo - 2.0 * p->t_w - inner;
        break;
    }
    case PROFIL_TUBE: d_w = p->h - 2.0 * p->t_w; break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        d_w = p->h - l.k_o - p->t_fo;
        c_o = c_u = (p->b_fo - p->t_w) / 2.0 - (l.rho_o + l.k_o);
        break;
    case PROFIL_TRAPEZ:
        // Measured along the sloping wall, not vertically.
        d_w = (p->h - p->t_fo) / std::cos(phi);
        // The clear distance between the walls at the underside of the top plate; the same
        // expression is the upper width of the void in Areas.
        c_o = c_u = p->b_fo + 2.0 * (p->t_fo * std::tan(phi) - p->t_w / std::cos(phi));
        break;
    default: break;
    }
    p->d_w = d_w;
    p->c_o = c_o;
    p->c_u = c_u;
}

// Goes through Trapezoid_Plate_Values for its guard: a shape without height or width counts as 0,
// so a void closed by thick walls takes nothing off.
double Trapezoid_A(double h, double b_1, double b_2) {
    double a = 0;
    Trapezoid_Plate_Values(&a, nullptr, nullptr, h, b_1, b_2, nullptr);
    return a;
}

// Adds plain rectangles first, then corrects them for roundings if the section is rolled. Fillet
// welds add nothing to the area. Types that set vy_rest to false give A_vy themselves; for the
// others it is what A_vz leaves of A.
void Areas(Profil* p, const Legs& l) {
    const double h = p->h, t_w = p->t_w, b_fo = p->b_fo, t_fo = p->t_fo, b_fu = p->b_fu,
                 t_fu = p->t_fu;
    const double phi = Profil_Flank_Angle(p);
    const bool   rolled = p->rolled != 0;
    const double k_o = l.k_o, k_u = l.k_u, rho_o = l.rho_o, rho_u = l.rho_u;
    double       A = 0, U = 0, A_vz = 0, A_vy = 0;
    bool         vy_rest = true; // A_vy = A - A_vz
    switch (p->type) {
    case PROFIL_FLAT:
        A = h * t_w;
        U = 2.0 * (h + t_w);
        A_vz = A_vy = A;
        vy_rest = false;
        break;
    case PROFIL_ROUND:
        A = kPi * h * h / 4.0;
        U = kPi * h;
        A_vz = A_vy = A;
        vy_rest = false;
        break;
    case PROFIL_ANGLE:
        // The second leg runs over the full width b_fo and the first only up to it, so the common
        // corner counts once.
        A = t_fo * b_fo + (h - t_fo) * t_w;
        U = 2.0 * h - t_fo + 2.0 * b_fo - t_w;
        if (rolled) {
            // One root adds, two toes take away: k_o = 12 with both toes at 6 gives 0.2146 (144 -
            // 36 - 36) = 15.45 mm².
            A += kSpandrel * (k_o * k_o - rho_o * rho_o - rho_u * rho_u);
            U -= kPerimeterLoss * (rho_o + rho_u + k_o);
            A_vz = A * h / (h + b_fo);
        } else {
            A_vz = t_w * (h - t_fo - t_fu);
        }
        break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
        A = b_fo * t_fo + b_fu * t_fu + (h - t_fo - t_fu) * t_w;
        U = 2.0 * (h + b_fo + b_fu - t_w);
        if (rolled) {
            // Every flange has two roots and two toes, one on each side of the web, hence the
            // factor 2.
            A += 2.0 * kSpandrel * (k_o * k_o + k_u * k_u - rho_o * rho_o - rho_u * rho_u);
            U -= 2.0 * kPerimeterLoss * (rho_o + rho_u + k_o + k_u);
            // A_vz = A - 2 b t_f + (t_w + 2 r) t_f >= h_w t_w   (EN 1993-1-1 6.2.6(3))
            A_vz =
                std::max(A - b_fo * t_fo - b_fu * t_fu + (t_w / 2.0) * (t_fo + t_fu) + k_o * t_fo +
                             k_u * t_fu + 2.0 * kSpandrel * (rho_o * rho_o + rho_u * rho_u),
                         (h - t_fo - t_fu) * t_w);
        } else {
            // Without root radii only the web between the flanges carries the vertical shear.
            A_vz = t_w * (h - t_fo - t_fu);
        }
        // The horizontal shear area is the two flanges less their toe roundings; web and roots are
        // left out.
        A_vy = b_fo * t_fo + b_fu * t_fu - 2.0 * kSpandrel * (rho_o * rho_o + rho_u * rho_u);
        vy_rest = false;
        break;
    case PROFIL_C:
    case PROFIL_U:
        A = 2.0 * t_fo * b_fo + (h - 2.0 * t_fo) * t_w;
        U = 2.0 * (h - t_fo) + 4.0 * b_fo - 2.0 * t_w;
        if (rolled) {
            A += 2.0 * kSpandrel * (k_o * k_o - rho_o * rho_o);
            U -= 2.0 * kPerimeterLoss * (rho_o + k_o);
            A_vz = A - 2.0 * b_fo * t_fo + (t_w + p->r_o) * t_fo + 4.0 * kSpandrel * rho_o * rho_o;
        } else {
            A_vz = t_w * (h - 2.0 * t_fo);
        }
        break;
    case PROFIL_RHS:
        A = 2.0 * (t_fo * b_fo + (h - 2.0 * t_fo) * t_w);
        U = 2.0 * (h + b_fo);
        if (rolled) {
            // Here the signs turn round compared with open sections: rho_o fills the four inner
            // corners and k_o cuts the four outer ones.
            A += 4.0 * kSpandrel * (rho_o * rho_o - k_o * k_o); // inner minus outer corners
            U -= 4.0 * kPerimeterLoss * k_o;
            A_vz = A * h / (h + b_fo);
        } else {
            A_vz = 2.0 * t_w * (h - t_fo - t_fu);
        }
        break;
    case PROFIL_TUBE:
        // Mean circumference pi (h - t_w) times wall thickness, which is exact for a ring.
        A = kPi * t_w * (h - t_w);
        U = kPi * h;
        A_vz = A_vy = 2.0 * A / kPi;
        vy_rest = false;
        break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        A = t_fo * b_fo + (h - t_fo) * t_w;
        U = h + t_fo + 2.0 * (b_fo - t_w);
        if (rolled) {
            A += 2.0 * kSpandrel * (k_o * k_o - rho_o * rho_o);
            U -= 2.0 * kPerimeterLoss * (rho_o + k_o);
            A_vz = A - b_fo * t_fo + (t_fo / 2.0) * (2.0 * p->r_o + t_w) +
                   2.0 * kSpandrel * rho_o * rho_o;
        } else {
            A_vz = t_w * (h - t_fo / 2.0);
        }
        break;
    case PROFIL_Z:
        // Each flange is (b_fo + t_w) / 2 wide, measured from its tip to the far face of the web,
        // so both together give (b_fo + t_w) t_fo.
        A = (h - 2.0 * t_fo) * t_w + (b_fo + t_w) * t_fo;
        U = 2.0 * (h + b_fo);
        if (rolled) {
            A += 2.0 * kSpandrel * (k_o * k_o - rho_o * rho_o);
            U -= 2.0 * kPerimeterLoss * (rho_o + k_o);
            A_vz = (h - 2.0 * t_fo) * t_w + (t_w / 2.0 + k_o) * t_fo + 2.0 * kSpandrel * k_o * k_o;
        } else {
            A_vz = t_w * (h - 2.0 * t_fo);
        }
        A_vy = (b_fo + t_w) * t_fo - 2.0 * kSpandrel * rho_o * rho_o;
        vy_rest = false;
        break;
    case PROFIL_BOX:
        A = (b_fo + 2.0 * p->b_uo) * t_fo + (b_fu + 2.0 * p->b_uu) * t_fu +
            2.0 * t_w * (h - t_fo - t_fu);
        U = 2.0 * h + 2.0 * p->b_uo + 2.0 * p->b_uu + b_fo + b_fu;
        A_vz = 2.0 * t_w * (h - t_fo - t_fu);
        break;
    case PROFIL_TRAPEZ: {
        const double c = std::cos(phi), s = std::tan(phi);
        // Outer trapezoid minus the void, which begins under the top plate and is open at the
        // bottom. Its widths use t_w / cos(phi), the wall thickness measured horizontally.
        A = Trapezoid_A(h, b_fo, b_fu) -
            Trapezoid_A(h - t_fo, b_fo + 2.0 * (t_fo * s - t_w / c), b_fu - 2.0 * t_w / c);
        U = b_fo + b_fu + 2.0 * h / c;
        A_vz = 2.0 * t_w * (h - t_fo);
        break;
    }
    default: break;
    }
    if (vy_rest) A_vy = A - A_vz;
    p->A = A;
    p->U = U;
    p->A_vz = A_vz;
    p->A_vy = A_vy;
}

// ---- Centroid and second moments (step 10) ----

// A plate (own second moments about its own centroidal axes) or a spandrel
// (a signed point area without own moments).
struct Element {
    // Coordinates of the element's centroid: z runs down from the top edge, y is 0 at the
    // reference edge and negative across the section. A is negative where a rounding removes
    // material.
    double A, y, z;
    double I_y0, I_z0; // own moments about the horizontal and the vertical axis
};

// Expects y0 <= y1 and z0 <= z1. A plate 100 wide and 10 high gets I_y0 = 100 * 10³ / 12 = 8333
// and I_z0 = 10 * 100³ / 12 = 833333.
void Rect(std::vector<Element>& e, double y0, double y1, double z0, double z1) {
    const double w = y1 - y0, t = z1 - z0;
    e.push_back(
        {w * t, (y0 + y1) / 2.0, (z0 + z1) / 2.0, w * t * t * t / 12.0, t * w * w * w / 12.0});
}

void Spot(std::vector<Element>& e, double A, double y, double z) {
    e.push_back({A, y, z, 0.0, 0.0});
}

// The plates and spandrels of the type as the record lays them out.
std::vector<Element> Elements(const Profil* p, const Legs& l) {
    // Every shape is placed between z = 0 and h and between y = 0 and minus its full width.
    // Centroid_And_Moments depends on this sign of y when it forms S_y. Round bars and tubes yield
    // no elements, as they have closed formulas.
    std::vector<Element> e;
    const double         h = p->h, t_w = p->t_w, b_fo = p->b_fo, t_fo = p->t_fo, b_fu = p->b_fu,
                 t_fu = p->t_fu;
    const bool   rolled = p->rolled != 0;
    const double k_o = l.k_o, k_u = l.k_u, ro = l.rho_o, ru = l.rho_u;
    const double c = kSpandrelC;
    // Roots and toes exist only on rolled sections. For welded ones k is a weld leg, and the welds
    // do not count towards centroid or moments.
    auto         root = [&](double k, double y, double z) {
        if (rolled && k > 0) Spot(e, kSpandrel * k * k, y, z);
    };
    auto toe = [&](double r, double y, double z) {
        if (rolled && r > 0) Spot(e, -kSpandrel * r * r, y, z);
    };
    switch (p->type) {
    case PROFIL_FLAT: Rect(e, -t_w, 0, 0, h); break;
    case PROFIL_ANGLE:
        Rect(e, -t_w, 0, 0, h - t_fo);
        Rect(e, -b_fo, 0, h - t_fo, h);
        root(k_o, -(t_w + c * k_o), h - t_fo - c * k_o);
        // rho_o at the free end of the first leg, rho_u at the tip of the second.
        toe(ro, -(t_w - c * ro), c * ro);
        toe(ru, -(b_fo - c * ru), h - t_fo + c * ru);
        break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: {
        // Both flanges are centred on the web, and the wider one reaches from the reference edge
        // to its far side. With b_fo = 200 and b_fu = 300, m is -150 and the top flange spans -250
        // to -50.
        const double m = -std::max(b_fo, b_fu) / 2.0; // web centre line
        Rect(e, m - b_fo / 2.0, m + b_fo / 2.0, 0, t_fo);
        Rect(e, m - b_fu / 2.0, m + b_fu / 2.0, h - t_fu, h);
        Rect(e, m - t_w / 2.0, m + t_w / 2.0, t_fo, h - t_fu);
        for (double side : {-1.0, 1.0}) {
            root(k_o, m + side * (t_w / 2.0 + c * k_o), t_fo + c * k_o);
            root(k_u, m + side * (t_w / 2.0 + c * k_u), h - t_fu - c * k_u);
            toe(ro, m + side * (b_fo / 2.0 - c * ro), t_fo - c * ro);
            toe(ru, m + side * (b_fu / 2.0 - c * ru), h - t_fu + c * ru);
        }
        break;
    }
    case PROFIL_C:
    case PROFIL_U:
        // The flanges take the full width, so the web fits only between them; its back lies on the
        // reference edge.
        Rect(e, -b_fo, 0, 0, t_fo);
        Rect(e, -b_fo, 0, h - t_fo, h);
        Rect(e, -t_w, 0, t_fo, h - t_fo);
        root(k_o, -(t_w + c * k_o), t_fo + c * k_o);
        root(k_o, -(t_w + c * k_o), h - t_fo - c * k_o);
        toe(ro, -(b_fo - c * ro), t_fo - c * ro);
        toe(ro, -(b_fo - c * ro), h - t_fo + c * ro);
        break;
    case PROFIL_RHS:
        Rect(e, -b_fo, 0, 0, t_fo);
        Rect(e, -b_fo, 0, h - t_fo, h);
        Rect(e, -t_w, 0, t_fo, h - t_fo);
        Rect(e, -b_fo, -b_fo + t_w, t_fo, h - t_fo);
        if (rolled) {
            // The outer roundings take material away, the inner ones add it.
            for (double y : {-c * k_o, -b_fo + c * k_o})
                for (double z : {c * k_o, h - c * k_o})
                    if (k_o > 0) Spot(e, -kSpandrel * k_o * k_o, y, z);
            for (double y : {-t_w - c * ro, -b_fo + t_w + c * ro})
                for (double z : {t_fo + c * ro, h - t_fo - c * ro})
                    if (ro > 0) Spot(e, kSpandrel * ro * ro, y, z);
        }
        break;
    case PROFIL_T:
    case PROFIL_HALF_I: {
        const double m = -b_fo / 2.0;
        Rect(e, m - b_fo / 2.0, m + b_fo / 2.0, 0, t_fo);
        Rect(e, m - t_w / 2.0, m + t_w / 2.0, t_fo, h);
        for (double side : {-1.0, 1.0}) {
            root(k_o, m + side * (t_w / 2.0 + c * k_o), t_fo + c * k_o);
            toe(ro, m + side * (b_fo / 2.0 - c * ro), t_fo - c * ro);
        }
        break;
    }
    case PROFIL_Z: {
        const double m = -b_fo / 2.0;
        Rect(e, -(b_fo + t_w) / 2.0, 0, 0, t_fo);                // top flange
        Rect(e, -b_fo, -b_fo + (b_fo + t_w) / 2.0, h - t_fo, h); // bottom flange
        Rect(e, m - t_w / 2.0, m + t_w / 2.0, t_fo, h - t_fo);   // web
        // The two roots lie diagonally opposite, each in the corner between the web and the flange
        // on that side; the two toes sit at the free flange ends.
        root(k_o, m + t_w / 2.0 + c * k_o, t_fo + c * k_o);
        root(k_o, m - t_w / 2.0 - c * k_o, h - t_fo - c * k_o);
        toe(ro, -c * ro, t_fo - c * ro);
        toe(ro, -b_fo + c * ro, h - t_fo + c * ro);
        break;
    }
    case PROFIL_BOX: {
        const double w_o = b_fo + 2.0 * p->b_uo, w_u = b_fu + 2.0 * p->b_uu;
        const double m = -std::max(w_o, w_u) / 2.0;
        Rect(e, m - w_o / 2.0, m + w_o / 2.0, 0, t_fo);
        Rect(e, m - w_u / 2.0, m + w_u / 2.0, h - t_fu, h);
        // Stacking both webs on the centre line is harmless for z_s and I_y, which do not depend
        // on y. It would be wrong for I_z, which Centroid_And_Moments therefore replaces for this
        // type.
        Rect(e, m - t_w / 2.0, m + t_w / 2.0, t_fo, h - t_fu); // the two webs, their
        Rect(e, m - t_w / 2.0, m + t_w / 2.0, t_fo, h - t_fu); // I_z is set apart
        break;
    }
    case PROFIL_TRAPEZ: {
        const double phi = Profil_Flank_Angle(p);
        double       A_t = 0, I_t = 0, z_t = 0;
        Trapezoid_Plate_Values(&A_t, &I_t, &z_t, t_fo, b_fo, b_fo + 2.0 * t_fo * std::tan(phi),
                               nullptr);
        // The own moment about the vertical axis is left at 0, because I_z of this type comes from
        // the two outlines in Centroid_And_Moments.
        e.push_back({A_t, -b_fu / 2.0, z_t, I_t, 0.0});
        // A sloping wall is a sheared rectangle: horizontal width t_w / cos(phi), height H.
        // Shearing sideways changes neither its area nor its I_y, so w H³ / 12 holds.
        const double w = t_w / std::cos(phi), H = h - t_fo;
        for (int i = 0; i < 2; ++i)
            e.push_back({w * H, -b_fu / 2.0, t_fo + H / 2.0, w * H * H * H / 12.0, 0.0});
        break;
    }
    default: break;
    }
    return e;
}

void Centroid_And_Moments(Profil* p, const Legs& l) {
    const double h = p->h;
    if (p->type == PROFIL_ROUND || p->type == PROFIL_TUBE) {
        const double r_o = h / 2.0;
        const double r_i = p->type == PROFIL_TUBE ? (h - 2.0 * p->t_w) / 2.0 : 0.0;
        p->z_s = h / 2.0;
        p->y_s = -h / 2.0;
        p->I_y = p->I_z = kPi / 4.0 * (std::pow(r_o, 4) - std::pow(r_i, 4));
        p->I_yz = 0;
        return;
    }
    const std::vector<Element> e = Elements(p, l);
    double                     A = 0, S_z = 0, S_y = 0;
    for (const Element& x : e) {
        A += x.A;
        S_z += x.A * x.z;  // first moment about the top edge
        // The minus sign makes the moment positive, since y is negative inside the section; y_s
        // gets its sign back when S_y is divided by A.
        S_y += -x.A * x.y; // first moment about the reference edge
    }
    const int t = p->type;
    // z_s
    if (t == PROFIL_ANGLE || Is_I_Family(t) || t == PROFIL_RHS || t == PROFIL_T ||
        t == PROFIL_HALF_I || t == PROFIL_BOX || t == PROFIL_TRAPEZ) {
        if (A > kPresence && S_z > kPresence) p->z_s = S_z / A;
    } else if (t == PROFIL_C || t == PROFIL_U || t == PROFIL_Z) {
        // The two equal flanges put the centroid at mid height, with no need for the sums.
        p->z_s = h / 2.0;
    }
    // y_s
    if (t == PROFIL_ANGLE || t == PROFIL_C || t == PROFIL_U) {
        if (A > kPresence && S_y > kPresence) p->y_s = -S_y / A;
    } else if (t == PROFIL_Z) {
        p->y_s = -p->b_fo / 2.0;
    } else if (t == PROFIL_BOX) {
        p->y_s = -std::max(p->b_fo + 2.0 * p->b_uo, p->b_fu + 2.0 * p->b_uu) / 2.0;
    } else if (t == PROFIL_TRAPEZ) {
        p->y_s = -p->b_fu / 2.0;
    }
    // An unknown centroid coordinate must not enter the sums as a distance; the moment that
    // depends on it is marked not computed instead.
    const bool z_known = Known(p->z_s), y_known = Known(p->y_s);
    double     I_y = 0, I_z = 0, I_yz = 0;
    for (const Element& x : e) {
        if (z_known) I_y += x.A * (x.z - p->z_s) * (x.z - p->z_s) + x.I_y0;
        if (y_known) I_z += x.A * (x.y - p->y_s) * (x.y - p->y_s) + x.I_z0;
        // No own product moment is added: the rectangles lie parallel to the axes and so have
        // none.
        if (z_known && y_known) I_yz += x.A * (x.y - p->y_s) * (x.z - p->z_s);
    }
    if (t == PROFIL_BOX) {
        // Flanges by their own moments; each web at its centre line halfway
        // down, sloping by (b_fu - b_fo)/2 over its height.
        const double w_o = p->b_fo + 2.0 * p->b_uo, w_u = p->b_fu + 2.0 * p->b_uu;
        const double h_w = h - p->t_fo - p->t_fu, A_w = p->t_w * h_w;
        // Distance from the middle of the section to the middle of a web. With b_fo = 200, b_fu =
        // 300 and t_w = 10 it is 125 - 5 = 120, and slope is 50; the last term of I_z accounts for
        // that lean.
        const double d = (p->b_fo + p->b_fu) / 4.0 - p->t_w / 2.0;
        const double slope = (p->b_fu - p->b_fo) / 2.0;
        I_z = p->t_fo * std::pow(w_o, 3) / 12.0 + p->t_fu * std::pow(w_u, 3) / 12.0 +
              2.0 * (A_w * d * d + h_w * std::pow(p->t_w, 3) / 12.0 + A_w * slope * slope / 12.0);
    } else if (t == PROFIL_TRAPEZ) {
        const double phi = Profil_Flank_Angle(p);
        const double c = std::cos(phi), s = std::tan(phi);
        double       I_out = 0, I_in = 0;
        Trapezoid_Plate_Values(nullptr, nullptr, nullptr, h, p->b_fo, p->b_fu, &I_out);
        Trapezoid_Plate_Values(nullptr, nullptr, nullptr, h - p->t_fo,
                               p->b_fo + 2.0 * (p->t_fo * s - p->t_w / c),
                               p->b_fu - 2.0 * p->t_w / c, &I_in);
        // Outline and void share the vertical axis of symmetry, so their moments subtract without
        // any shift.
        I_z = I_out - I_in;
    } else if (!y_known) {
        I_z = kProfil_Not_Computed;
    }
    p->I_y = z_known ? I_y : kProfil_Not_Computed;
    p->I_z = I_z;
    // These two shapes have no axis of symmetry parallel to y or z; the other types lose their
    // product moment by symmetry.
    if (t == PROFIL_ANGLE || t == PROFIL_Z)
        p->I_yz = z_known && y_known ? I_yz : kProfil_Not_Computed;
    else
        p->I_yz = 0;
}

// ---- Steps of Calc_Profil_Values ----

// An imported section has its geometry: plate lines of a plate model, none
// of a polygon section, and the import they came from.
bool Import_Usable(const Profil* p) {
    return p->import && ((p->import_kind == 0 && p->line_count >= 1) ||
                         (p->import_kind != 0 && p->line_count == 0));
}

int Imported_Values(Profil* p) {
    // Returns before anything is written; the caller then marks the values not computed.
    if (!Import_Usable(p)) return 1;
    p->symmetric = 0;
    p->y_s = p->e_y_imp;
    p->z_s = p->e_z_imp;
    p->d_w = p->c_o = p->c_u = 0;
    p->A = p->A_imp;
    p->U = p->U_imp;
    // The import gives shear centre and centroid from the same origin; the record keeps the shear
    // centre relative to the centroid.
    p->y_M = p->y_M_imp - p->e_y_imp;
    p->z_M = p->z_M_imp - p->e_z_imp;
    const double a = p->alpha_imp;
    // Mean and half difference of the principal moments, the centre and radius of Mohr's circle.
    const double m = (p->I_1_imp + p->I_2_imp) / 2.0, d = (p->I_1_imp - p->I_2_imp) / 2.0;
    if (std::fabs(a) > 0.01) {
        // alpha_imp is in degrees. With I_1 = 500, I_2 = 100 and 30 degrees, m = 300 and d = 200,
        // giving I_y = 400, I_z = 200 and I_yz = -173.2; the sum of 600 is kept.
        const double two = -2.0 * a * kPi / 180.0;
        p->I_y = m + d * std::cos(two);
        p->I_z = m - d * std::cos(two);
        p->I_yz = d * std::sin(two);
        p->alpha = a;
    } else {
        p->I_y = p->I_1_imp;
        p->I_z = p->I_2_imp;
        p->I_yz = 0;
        p->alpha = 0;
    }
    p->I_T = p->I_T_imp;
    p->I_w = p->C_M_imp;
    return 0;
}

// A profile of the table keeps the table's published torsion and warping
// constants, the values the computing section takes too; the outline
// analysis's fillet-zone rule serves the parametric shapes. Table cm units.
void Table_Torsion_Constants(Profil* p) {
    const auto&        lib = Profil_Get_Library_Services();
    Profil_Name_Record record;
    // Without the table service, or with a name that cannot be parsed, the constants already in
    // the record stay.
    if (!lib.table_value || !Parse_Profile_Name(&record, p->name)) return;
    const double I_T = lib.table_value(record.table_entry, 23);
    const double I_w = lib.table_value(record.table_entry, 24);
    // From cm⁴ to mm⁴, and below from cm⁶ to mm⁶: 185 in the table becomes 1850000. An entry of 0
    // or less keeps the present value.
    if (I_T > 0) p->I_T = 1e4 * I_T;
    if (I_w > 0) p->I_w = 1e6 * I_w;
}

// Writes plain zeros, for a record without any chosen profile. Mark_Values_Not_Computed instead
// leaves the dimensions alone and marks the results.
void Clear_Profile(Profil* p) {
    p->rolled = 0;
    p->h = p->t_w = p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
    p->r_o = p->r_u = p->r_2o = p->r_2u = 0;
    p->d_w = p->c_o = p->c_u = p->A_vy = p->A_vz = 0;
    p->A = p->U = p->y_s = p->z_s = p->y_M = p->z_M = 0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0;
    p->W_pl_y = p->W_pl_z = 0;
    p->symmetric = 0;
}

// A section that could not be described has no values: whatever the record
// held before is marked not computed, so that no check takes it for this one.
// Its flat widths become 0: the weld layout takes its faces from them, and a
// face of no width gives a weld of no length (not one the input file could
// not hold).
void Mark_Values_Not_Computed(Profil* p) {
    for (double* v : {&p->A_vy, &p->A_vz, &p->A, &p->U, &p->y_s, &p->z_s, &p->y_M, &p->z_M, &p->I_y,
                      &p->I_z, &p->I_yz, &p->I_T, &p->I_w, &p->alpha, &p->W_pl_y, &p->W_pl_z})
        *v = kProfil_Not_Computed;
    p->d_w = p->c_o = p->c_u = 0;
    p->symmetric = 0;
}

void Report(FILE* printout, int message_flag, const char* prefix, const char* what) {
    // Printout and message box are independent of each other; the caller can silence one by a null
    // file and the other by a flag of 0.
    if (printout)
        Profil_Printout(printout, "%s%sFehler bei der %s %s\n", "", prefix, what,
                        Profil_Markup_Alarm());
    if (message_flag) Profil_Message_Box("%sFehler bei der %s", prefix, what);
}

} // namespace

namespace {

// 1 when the library profile's name is usable; a name the library knows in
// another spelling is written in the library's (name may be null).
int Check_Selection(const Profil* p, char* name) {
    // A missing record or one that is not from the library has no name to check and passes.
    if (!p || p->source != PROFIL_LIBRARY) return 1;
    if (Profil_Length_Without_Blanks(p->name) < 3) return 0;
    const auto& lib = Profil_Get_Library_Services();
    // With no library to ask, the name is accepted unchecked and keeps its spelling.
    if (!lib.library_present || !lib.library_present()) return 1;
    Profil_Name_Record record;
    if (!Parse_Profile_Name(&record, p->name)) return 0;
    if (name) {
        // The library's spelling, trimmed or padded as the name was.
        char spelled[kProfil_Record_Name_Size];
        std::memcpy(spelled, record.name, sizeof spelled);
        Profil_Trim(spelled);
        // Taken before the copy overwrites the name. In Calc_Profil_Values name is p->name itself,
        // so the parse above must also be finished by now.
        const size_t length = std::strlen(name);
        Profil_Copy_Name(name, spelled);
        if (length > std::strlen(name)) Profil_Pad(name, static_cast<int>(length) + 1);
    }
    return 1;
}

} // namespace

// Passing no name buffer leaves the record's spelling untouched.
int Profil_Selection_Usable(const Profil* p) {
    return Check_Selection(p, nullptr);
}

// Besides a usable description it demands a known area, so a record only counts as described once
// its values have been computed or imported.
int Profil_Section_Described(const Profil* p) {
    if (!p) return 0;
    if (p->source == PROFIL_IMPORTED) return Import_Usable(p) && Profil_Value_Known(p->A) ? 1 : 0;
    if (!Check_Selection(p, nullptr)) return 0;
    // The rules run on a copy of the numbers; the record stays as it is.
    Profil copy = *p;
    return Normalise_Dimensions(&copy) && Profil_Value_Known(p->A) ? 1 : 0;
}

// Returns 0 on success and 1 when selection, description or material check fails. A null record or
// one of the default type gives 0 and is left alone. The dimensions, throats and name in the
// record may come back changed.
int Calc_Profil_Values(Profil* p, FILE* printout, int message_flag, const char* prefix) {
    if (!p) return 0;
    const char* pre = prefix ? prefix : "";
    int         result = 0;
    if (p->source == PROFIL_IMPORTED) {
        result = Imported_Values(p);
        if (result) {
            // Without its geometry the section has no values of its own. The
            // printout says why nothing is checked; the user heard of the
            // failed import when it failed.
            Mark_Values_Not_Computed(p);
            Report(printout, 0, pre, "Querschnittsbeschreibung");
        }
    } else {
        if (p->type == PROFIL_DEFAULT) return 0;
        if (p->source == PROFIL_LIBRARY) {
            // Has to come before the selection check, which parses the name and writes it back.
            Normalise_HE_Name(p->name);
            if (!Check_Selection(p, p->name)) {
                // No profile is chosen, and nothing of one chosen before
                // stays: the same whatever the record held.
                Clear_Profile(p);
                Report(printout, message_flag, pre, "Profilauswahl");
                return 1;
            }
        }
        // Without valid dimensions the remaining steps make no sense, so this returns before the
        // material check, unlike a failed import.
        if (!Normalise_Dimensions(p)) {
            Mark_Values_Not_Computed(p);
            Report(printout, message_flag, pre, "Querschnittsbeschreibung");
            return 1;
        }
        // After normalising, because a missing flange thickness may just have been filled in, and
        // before Profil_Weld_Legs, which turns the throats into legs.
        if (!p->rolled) {
            Throat_Rule(p, p->a_o, p->t_fo, p->welded_through_o, true, printout, pre);
            Throat_Rule(p, p->a_u, p->t_fu, p->welded_through_u, false, printout, pre);
        }
        // Only hollow sections keep this flag. From the library it follows the name; otherwise the
        // value already in the record stands, and all other types get 0.
        if (p->type == PROFIL_RHS || p->type == PROFIL_TUBE) {
            if (p->source == PROFIL_LIBRARY) {
                // A name ending in (k) marks a cold-formed section.
                char   squeezed[kProfil_Record_Name_Size];
                // Blanks are dropped first, since a padded name would hide its ending.
                size_t n = 0;
                for (const char* s = p->name; *s && n < sizeof squeezed - 1; ++s)
                    if (*s != ' ') squeezed[n++] = *s;
                squeezed[n] = 0;
                // The letter stands just before the closing bracket: 100x5 (k) shrinks to eight
                // characters with k at index 6.
                const bool cold = n >= 2 && (squeezed[n - 2] == 'k' || squeezed[n - 2] == 'K');
                p->hot_finished = cold ? 0 : 1;
            }
        } else {
            p->hot_finished = 0;
        }
        Legs l;
        // The same legs go into widths, areas and moments, so the three agree on every radius.
        Profil_Weld_Legs(p, &l.k_o, &l.k_u, &l.rho_o, &l.rho_u);
        Flat_Widths(p, l);
        Calc_Profil_Section_Values(p, nullptr, nullptr, 0, 0, nullptr);
        // Comes after Calc_Profil_Section_Values so that the constants from the table are the ones
        // that remain.
        if (p->source == PROFIL_LIBRARY) Table_Torsion_Constants(p);
        // Run after the section analysis, so the closed formulas here and in the next call have
        // the last word on area, perimeter, shear areas and second moments.
        Areas(p, l);
        Centroid_And_Moments(p, l);
        // Compares upper with lower fields. A channel fails, since its lower flange fields were
        // cleared to 0, while a flat, round bar or tube passes with zeros on both sides.
        p->symmetric =
            (Profil_Within(p->t_fo, p->t_fu, kSymmetry) &&
             Profil_Within(p->b_fo, p->b_fu, kSymmetry) &&
             Profil_Within(p->a_o, p->a_u, kSymmetry) && Profil_Within(p->r_o, p->r_u, kSymmetry))
                ? 1
                : 0;
    }
    // Needs the normalised thicknesses. It also runs after a failed import, whose result of 1 it
    // leaves standing.
    if (Profil_Material_Check(&p->grade, Profil_Max_Thickness(p), printout, message_flag, pre))
        result = 1;
    return result;
}

// A null record or an imported section gives four zeros, and each output pointer may be null.
// Calc_Profil_Values must have adjusted the throats first if the effective legs are wanted.
void Profil_Weld_Legs(const Profil* p, double* k_o, double* k_u, double* rho_o, double* rho_u) {
    double ko = 0, ku = 0, ro = 0, ru = 0;
    if (p && p->source != PROFIL_IMPORTED) {
        if (p->rolled) {
            ko = p->r_o;
            ku = p->r_u;
            ro = p->r_2o;
            ru = p->r_2u;
        } else {
            // The leg of an equal-sided fillet is its throat times the square root of 2: a = 5
            // gives 7.07. Toe radii stay 0 for welded sections.
            ko = p->welded_through_o ? 0.0 : kSqrt2 * p->a_o;
            ku = p->welded_through_u ? 0.0 : kSqrt2 * p->a_u;
        }
        switch (p->type) {
        case PROFIL_FLAT:
        case PROFIL_ROUND:
        case PROFIL_TUBE: ko = ku = ro = ru = 0; break;
        case PROFIL_ANGLE:
            // An angle has a single root, yet ru is kept because it rounds the tip of the second
            // leg.
            ku = 0;
            if (!p->rolled) ko = 0;
            break;
        case PROFIL_C:
        case PROFIL_U:
            ku = ru = 0;
            if (!p->rolled) ko = 0;
            break;
        case PROFIL_RHS:
            if (!p->rolled) ko = ku = 0;
            break;
        case PROFIL_T:
        case PROFIL_HALF_I: ku = ru = 0; break;
        case PROFIL_BOX:
        case PROFIL_TRAPEZ: ko = ku = 0; break;
        case PROFIL_I:
        case PROFIL_H:
        case PROFIL_DIL:
        case PROFIL_S:
        case PROFIL_W:
            // Legs that do not fit on the flange are dropped together with its toe radius. With
            // t_w = 10, ko = 20 and b_fo = 45 the need is 50; keeping them would give a flat width
            // of 17.5 - 20 = -2.5.
            if (p->t_w + 2.0 * ko > p->b_fo) ko = ro = 0;
            if (p->t_w + 2.0 * ku > p->b_fu) ku = ru = 0;
            break;
        default: break;
        }
    }
    if (k_o) *k_o = ko;
    if (k_u) *k_u = ku;
    if (rho_o) *rho_o = ro;
    if (rho_u) *rho_u = ru;
}

// Lean of each wall from the vertical in radians, half the width difference over the height. A
// difference of up to 0.001 counts as upright. It is negative for a box that narrows towards the
// bottom.
double Profil_Flank_Angle(const Profil* p) {
    if (!p || (p->type != PROFIL_BOX && p->type != PROFIL_TRAPEZ)) return 0.0;
    const double delta = p->b_fu - p->b_fo;
    if (std::fabs(delta) <= kPresence) return 0.0;
    // A trough uses its full height: h = 300 and widths of 200 and 300 give atan(50 / 300) =
    // 0.165. A box uses only the web height between its flanges.
    if (p->type == PROFIL_TRAPEZ) return std::atan2(delta / 2.0, p->h);
    return std::atan2(delta / 2.0, p->h - p->t_fo - p->t_fu);
}

namespace {

double Plate_Thickness(const Profil* p, bool largest) {
    if (!p) return 0.0;
    auto pick = [largest](std::initializer_list<double> v) {
        return largest ? std::max(v) : std::min(v);
    };
    if (p->source == PROFIL_IMPORTED) {
        // Only a plate model has wall thicknesses, and only the largest is offered; a polygon
        // section or a request for the smallest gives 0.
        if (!largest || p->import_kind != 0 || !p->lines) return 0.0;
        double t = 0;
        // A line may taper, so the mean of its two end values counts as its thickness.
        for (int i = 0; i < p->line_count; ++i)
            t = std::max(t, (p->lines[i].d_a + p->lines[i].d_e) / 2.0);
        return t;
    }
    switch (p->type) {
    // Flat and round bars consist of one piece, so largest and smallest are the same number.
    case PROFIL_FLAT: return std::min(p->h, p->t_w);
    case PROFIL_ROUND: return p->h;
    case PROFIL_ANGLE:
    case PROFIL_RHS:
    case PROFIL_T:
    case PROFIL_Z:
    case PROFIL_HALF_I:
    case PROFIL_TRAPEZ:
    case PROFIL_C:
    case PROFIL_U: return pick({p->t_w, p->t_fo});
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
    case PROFIL_BOX: return pick({p->t_fo, p->t_fu, p->t_w});
    case PROFIL_TUBE: return p->t_w;
    default: return 0.0;
    }
}

} // namespace

double Profil_Max_Thickness(const Profil* p) {
    return Plate_Thickness(p, true);
}

double Profil_Min_Thickness(const Profil* p) {
    return Plate_Thickness(p, false);
}

// Returns the torsion constant beta t³ l and, through W_T, the torsion modulus alpha t² l, with t
// the shorter side. Sides 10 and 20 give n = 2, hence 0.229 * 1000 * 20 = 4580 and W_T = 0.246 *
// 100 * 20 = 492.
double Torsion_Rectangle(double a, double b, double* W_T) {
    // W_T is not written in this case, so the caller has to preset it.
    if (a < kPresence || b < kPresence) return 0.0;
    static const double ratio[8] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
    static const double beta[8] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
    static const double alpha[8] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
    const double        l = std::max(a, b), t = std::min(a, b), n = l / t;
    double              be = 0, al = 0;
    // Beyond the table the factor of a thin strip, about one third, applies; the small margin
    // keeps a ratio of 10 with rounding error on its table value.
    if (n > 10.001) {
        be = al = 0.333;
    } else if (n >= 10.0) {
        be = al = 0.313;
    } else {
        // A tabulated ratio belongs to the interval above it.
        int i = 0;
        while (i < 6 && !(n < ratio[i + 1])) ++i;
        // Linear between two table rows: n = 2.5 lies halfway between 2 and 3, so beta is (0.229 +
        // 0.263) / 2 = 0.246.
        const double f = (n - ratio[i]) / (ratio[i + 1] - ratio[i]);
        be = beta[i] + (beta[i + 1] - beta[i]) * f;
        al = alpha[i] + (alpha[i + 1] - alpha[i]) * f;
    }
    if (W_T) *W_T = al * t * t * l;
    return be * t * t * t * l;
}

// b_1 is the shorter, upper width, and z is the centroid's distance from that edge. Height 30 with
// widths 10 and 20 gives A = 450, I = 32500, z = 16.67 and I_z = 9375. Any output pointer may be
// null.
void Trapezoid_Plate_Values(double* A, double* I, double* z, double h, double b_1, double b_2,
                            double* I_z) {
    double a = 0, i = 0, zz = 0, iz = 0;
    // An empty shape, or one clearly narrower at b_2, yields zeros in every requested output
    // instead of leaving them unset.
    if (b_1 >= kPresence && h >= kPresence && b_2 >= b_1 - kPresence) {
        if (b_2 > b_1 + kPresence) {
            a = h * (b_1 + b_2) / 2.0;
            i = h * h * h * (b_1 * b_1 + 4.0 * b_1 * b_2 + b_2 * b_2) / (36.0 * (b_1 + b_2));
            zz = h - h * (2.0 * b_1 + b_2) / (3.0 * (b_1 + b_2));
        } else {
            a = h * b_1;
            i = b_1 * h * h * h / 12.0;
            zz = h / 2.0;
        }
        // Also right for the rectangle: with equal widths it reduces to A b² / 12.
        iz = a * (b_1 * b_1 + b_2 * b_2) / 24.0;
    }
    if (A) *A = a;
    if (I) *I = i;
    if (z) *z = zz;
    if (I_z) *I_z = iz;
}

// Unlike Trapezoid_Plate_Values this has no guard for missing dimensions, and where b_2 is not
// clearly larger it takes a rectangle of width b_1.
double Trapezoid_Area(double h, double b_1, double b_2) {
    return b_2 > b_1 + kPresence ? h * (b_1 + b_2) / 2.0 : h * b_1;
}

// Packs a grade into one number: the low bits hold a table row or user slot, 0x10000 marks kind 0
// and 0x8000 a user grade. Row 5 is 0x10005 for kind 0 and plain 5 for kind 1; slot 2 of kind 1 is
// 0x8002. Null, another kind or an unknown row gives -1.
int Material_Grade_Id(const Profil_Material* m) {
    if (!m) return -1;
    if (m->kind == 0) {
        // Grade 48 is treated like user values. The mask keeps a slot of -1 from setting the
        // higher bits, so an unset slot yields 0x1FFFF here, not -1.
        if (m->user_values || m->grade == 48) return (g_user_slot[0] & 0xFFFF) | 0x18000;
        const int row = Profil_Material_Type_Index(m);
        return row < 0 ? -1 : ((row & 0xFFFF) | 0x10000);
    }
    if (m->kind == 1) {
        if (m->user_values) return (g_user_slot[1] & 0xFFFF) | 0x8000;
        const int row = Profil_Material_Type_Index(m);
        return row < 0 ? -1 : (row & 0xFFFF);
    }
    return -1;
}

int Profil_User_Grade_Slot(int kind) {
    return kind == 0 || kind == 1 ? g_user_slot[kind] : -1;
}

// Changes the ids that Material_Grade_Id returns from now on for every user grade of that kind;
// other kinds are ignored.
void Profil_Set_User_Grade_Slot(int kind, int slot) {
    if (kind == 0 || kind == 1) g_user_slot[kind] = slot;
}

void Profil_Append_Shape_Key(const Profil& p, std::string* key) {
    // A field added to the record may be one a drawing or the weld group
    // reads: it belongs in the key unless it is geometry of an import.
    static_assert(sizeof(Profil) == 680, "a new field of Profil: does the shape key need it?");
    // The key is extended, not cleared, so a caller can put several records or its own prefix into
    // one string.
    if (!key) return;
    // Copies the raw bytes of one value. Fixed widths in a fixed order need no separators, but the
    // key holds zero bytes and must be compared with its length. Equality is bitwise, so 0.0 and
    // -0.0 differ.
    const auto add = [key](const auto& v) {
        char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        key->append(bytes, sizeof v);
    };
    // Going field by field keeps padding bytes and pointer values out of the key; either could
    // differ between two equal shapes. The order of the lists is part of the key.
    for (int v : {p.source, p.type, p.rolled, p.welded_through_o, p.welded_through_u,
                  p.hot_finished, p.import_kind, p.node_count, p.line_count, p.object_no_1,
                  p.object_no_2, p.import_unavailable, p.symmetric})
        add(v);
    for (double v : {p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.b_uo, p.b_uu, p.r_o, p.r_u,
                     p.r_2o, p.r_2u, p.a_o, p.a_u})
        add(v);
    for (double v :
         {p.A_imp, p.U_imp, p.e_y_imp, p.e_z_imp, p.y_M_imp, p.z_M_imp, p.I_1_imp, p.I_2_imp,
          p.alpha_imp, p.I_T_imp, p.C_M_imp, p.width_imp, p.height_imp, p.shift_y, p.shift_z})
        add(v);
    // The computed values belong to the key as well, so the same section has a different key
    // before and after Calc_Profil_Values has filled them in.
    for (double v : {p.d_w, p.c_o, p.c_u, p.A_vy, p.A_vz, p.A, p.U, p.y_s, p.z_s, p.y_M, p.z_M,
                     p.I_y, p.I_z, p.I_yz, p.I_T, p.I_w, p.alpha, p.W_pl_y, p.W_pl_z})
        add(v);
}
