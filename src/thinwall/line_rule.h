// The integration rule along a line shared by the shear and warping steps:
// the five-point Gauss-Legendre rule on m equal pieces of s in [-1, 1], with
// the half weights, so that the weights of all points sum to 1.
#pragma once

constexpr double kDWQB_Gauss_X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                                     0.906179845938664};
constexpr double kDWQB_Gauss_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                     0.239314335249683, 0.1184634425280945};

// Pieces of a line with the given arc step count: 1 for a straight line, at most 4.
inline int DWQB_Rule_Pieces(int steps) {
    return steps < 1 ? 1 : (steps > 4 ? 4 : steps);
}

// Calls f(s, w) at the 5 m points: s = c_j + x_i / m, w = w_i / m, c_j = (2j - 1)/m - 1.
template <class F> void DWQB_For_Rule_Points(int m, F&& f) {
    for (int j = 1; j <= m; ++j) {
        double c = (2.0 * j - 1.0) / m - 1.0;
        for (int i = 0; i < 5; ++i) f(c + kDWQB_Gauss_X[i] / m, kDWQB_Gauss_W[i] / m);
    }
}
