#include "sketch/sketch_numbers.h"

#include <climits>
#include <cmath>

#include "base/numeric.h"

namespace {

constexpr double kFiveNinths = 0.5555555555555556;
constexpr double kSnap = 0.001;

} // namespace

int Round_Pixel(double x) {
    if (std::isnan(x)) return 0;
    const double m = std::trunc(std::fabs(x) + kFiveNinths);
    // Beyond the int range the conversion is undefined: the nearest int stands in.
    const int magnitude = m >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(m);
    return x < 0.0 ? -magnitude : magnitude;
}

double Snap_Unit(double x) {
    if (Reals_Equal(x, 0.0, kSnap)) return 0.0;
    if (Reals_Equal(x, 1.0, kSnap)) return 1.0;
    if (Reals_Equal(x, -1.0, kSnap)) return -1.0;
    return x;
}
