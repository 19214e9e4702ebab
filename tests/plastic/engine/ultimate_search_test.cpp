// Ultimate load factors against plastic closed forms: the steel rectangle
// 0.1 x 0.2 of an ideal elastic-plastic law (f_y 235, k = 235/210000 =
// 1.1190 mm/m, limit 150 mm/m), and a reinforced concrete rectangle against
// the parabola-rectangle stress block.

#include "plastic/engine/ultimate_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "engine_fixture.h"
#include "plastic/engine/limit_state_direction.h"
#include "plastic/engine/limit_strains.h"
#include "plastic/engine/step_limited_solver.h"
#include "section_fixtures.h"

namespace {

using namespace engine_test;

class UltimateSearch : public Engine {
protected:
    void SetUp() override {
        Engine::SetUp();
        Strain_Search_Reset();
    }
};

constexpr double kK = 235.0 / 210000 * 1000; // mm/m
// M_pl = f b h²/4 with the elastic core of a 150 mm/m limit strain.
const double kMpl = 235000 * 0.1 * 0.04 / 4 * (1 - (kK / 150) * (kK / 150) / 3);

struct Ultimate_Case {
    Section_Forces F;
    double         lambda, tolerance; // relative
};
const Ultimate_Case kSteel[] = {
    {{-1000, 0, 0, 0}, 4.7, 1e-5},                   // N_pl = f b h = 4700 kN
    {{0, 100, 0, 0}, kMpl / 100, 1e-5},              // 2.349956
    {{2350, 117.5, 0, 0}, std::sqrt(5.0) - 1, 1e-4}, // M/M_pl = 1 - (N/N_pl)²
};

TEST_F(UltimateSearch, SteelRectangle) {
    Querschnitt*        q = New_Steel_Rectangle(0.1, 0.2, 150);
    const Solve_Options o = {1e-5, 100};
    for (const Ultimate_Case& c : kSteel) {
        SCOPED_TRACE(testing::Message() << c.F.N << " " << c.F.My);
        Ultimate_Result r{};
        EXPECT_EQ(Querschnitt_Ultimate_Factor(q, &c.F, 1.0, &o, &r, 0), 1);
        EXPECT_EQ(r.status, 0);
        EXPECT_NEAR(r.load_factor, c.lambda, c.tolerance * c.lambda);
    }
    Free_Querschnitt(q);
}

// x = A_s f_y / ((17/21) b f_c) = 0.082353 m, M_u = A_s f_y (d - (99/238) x) =
// 207.872 kNm with d = 0.45; at the limit -3.5 at the top, 3.5 (d - x)/x = 15.625 at the bar.
TEST_F(UltimateSearch, ReinforcedRectangle) {
    Querschnitt*         q = New_Reinforced_Rectangle();
    const Section_Forces F = {0, -100, 0, 0};
    const double         x = 0.001 * 500000 / (17.0 / 21 * 0.3 * 25000);
    const double         Mu = 0.001 * 500000 * (0.45 - 99.0 / 238 * x);
    Ultimate_Result      r{};
    EXPECT_EQ(Querschnitt_Ultimate_Factor(q, &F, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, Mu / 100, 1e-5 * Mu / 100);
    const Strain_Plane& p = r.plane;
    auto                at = [&p](double z) { return p.eps0 + p.kappa * z * std::sin(p.theta); };
    EXPECT_NEAR(at(0.25), -3.5, 1e-3);
    EXPECT_NEAR(at(-0.20), 3.5 * (0.45 - x) / x, 1e-2);
    Free_Querschnitt(q);
}

// Compression at the plastic centroid of the reinforced section: its limit is
// uniform -2 mm/m, N_u = b h f_c + A_s σ_s(-2) = 3750 + 400 kN, acting at
// z = -0.2 · 400 / 4150.
TEST_F(UltimateSearch, ReinforcedRectangleInCompression) {
    Querschnitt*         q = New_Reinforced_Rectangle();
    const Section_Forces F = {-1000, 1000 * 0.2 * 400 / 4150, 0, 0};
    Ultimate_Result      r{};
    for (int flags : {0, kUltimate_No_Limit_State}) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(Querschnitt_Ultimate_Factor(q, &F, 1.0, nullptr, &r, flags), 1);
        EXPECT_NEAR(r.load_factor, 4.15, 1e-3 * 4.15);
    }
    Free_Querschnitt(q);
}

// A target utilisation m = 0.01 of the 150 mm/m limit is 1.5 mm/m at the
// edges: M = f b h²/4 (1 - (k/1.5)²/3). From the mirrored plane the direct
// solve converges against F; the limit-state solve then reaches utilisation
// 1, which is no answer for m = 0.01, and the bracketing search finds it.
TEST_F(UltimateSearch, TargetUtilisationBelowOne) {
    Querschnitt*         q = New_Steel_Rectangle(0.1, 0.2, 150);
    const Section_Forces F = {0, 100, 0, 0};
    const double       expected = 235000 * 0.1 * 0.04 / 4 * (1 - (kK / 1.5) * (kK / 1.5) / 3) / 100;
    const Strain_Plane mirrored = {1.5 * kPi, 0.0, 15.0, 0.0};
    for (int flags : {0, kUltimate_Start_From_Plane}) {
        SCOPED_TRACE(flags);
        Ultimate_Result r{};
        r.plane = mirrored;
        EXPECT_EQ(Querschnitt_Ultimate_Search(q, &F, 1.0, nullptr, &r, flags, 0.01), 1);
        EXPECT_NEAR(r.load_factor, expected, 1e-4 * expected);
        Strain_Utilisation u{};
        Querschnitt_Strain_Utilisation(q, &r.plane, &u);
        EXPECT_NEAR(u.utilisation, 0.01, 1e-4);
    }
    Free_Querschnitt(q);
}

// Laws of a class the utilisation does not rate (type 3) limit nothing: the
// search fails instead of reporting a factor.
TEST_F(UltimateSearch, SectionThatRatesNothingFails) {
    Querschnitt* q = New_Querschnitt(1, 0);
    Law_Params   p{};
    Bilinear_Law_Params(210000, 235, 150, 0, &p);
    Law_Ptr law(New_Spannungsdehnungslinie(1, 3, "S", &p));
    Add_Rectangle(q, law.get(), 0.1, 0.2);
    const Section_Forces F = {0, 100, 0, 0};
    Ultimate_Result      r{};
    EXPECT_EQ(Querschnitt_Ultimate_Factor(q, &F, 1.0, nullptr, &r, 0), 0);
    Free_Querschnitt(q);
}

TEST_F(UltimateSearch, ForcesThatAreNoNumbersHaveNoFactor) {
    Querschnitt* q = New_Steel_Rectangle(0.1, 0.2, 150);
    for (double bad : {std::nan(""), static_cast<double>(INFINITY)}) {
        SCOPED_TRACE(bad);
        const Section_Forces F = {0, bad, 0, 0};
        Ultimate_Result      r{};
        EXPECT_EQ(Querschnitt_Ultimate_Factor(q, &F, 1.0, nullptr, &r, 0), 0);
        EXPECT_EQ(r.load_factor, -1.0);
        Plane_Solution s{};
        EXPECT_EQ(Querschnitt_Strain_Plane_For_Forces(q, &F, nullptr, 1.0, &s, 0), 0);
        EXPECT_NE(s.status, 0);
    }
    Free_Querschnitt(q);
}

TEST_F(UltimateSearch, MissingArgumentsLeaveTheResult) {
    Querschnitt*         q = New_Steel_Rectangle(0.1, 0.2, 150);
    const Section_Forces F = {0, 100, 0, 0};
    Ultimate_Result      r{};
    r.load_factor = 7.0;
    EXPECT_EQ(Querschnitt_Ultimate_Factor(nullptr, &F, 1.0, nullptr, &r, 0), 0);
    EXPECT_EQ(Querschnitt_Ultimate_Factor(q, nullptr, 1.0, nullptr, &r, 0), 0);
    EXPECT_EQ(r.load_factor, 7.0);
    Free_Querschnitt(q);
}

TEST_F(UltimateSearch, LimitStateForDirection) {
    Querschnitt*         q = New_Steel_Rectangle(0.1, 0.2, 150);
    const Section_Forces F = {0, 100, 0, 0};
    Limit_State_Solution s{};
    EXPECT_EQ(Querschnitt_Limit_State_Factor(q, &F, 1.0, nullptr, &s, 0), 1);
    EXPECT_NEAR(s.t, 16.0, 1e-3);
    EXPECT_NEAR(s.theta, kPi / 2, 1e-4);
    EXPECT_NEAR(s.load_factor, kMpl / 100, 1e-4);
    // from an angle a turn below the solution
    s.theta = kPi / 2 - 2 * kPi + 0.2;
    s.t = 13;
    EXPECT_EQ(Querschnitt_Limit_State_Factor(q, &F, 1.0, nullptr, &s, 1), 1);
    EXPECT_NEAR(s.theta, kPi / 2, 1e-4);
    EXPECT_GE(s.theta, 0.0);
    EXPECT_LT(s.theta, 2 * kPi);
    Free_Querschnitt(q);
}

struct Step_Case {
    double t, p[2], limited[2];
};
const Step_Case kSteps[] = {
    {10, {5, 0}, {2, 0}},    {1, {5, 0}, {0.5, 0}},    {31.5, {5, 0}, {0.75, 0}},
    {10, {0, 1}, {0, 0.35}}, {10, {1, 0.1}, {1, 0.1}},
};

TEST_F(UltimateSearch, LimitStateStepLimit) {
    for (const Step_Case& c : kSteps) {
        SCOPED_TRACE(c.t);
        double p[2] = {c.p[0], c.p[1]};
        Limit_State_Step_Limit(c.t, p);
        EXPECT_NEAR(p[0], c.limited[0], 1e-12);
        EXPECT_NEAR(p[1], c.limited[1], 1e-12);
    }
}

// The angle residual, selected by no search, converges on the rectangle
// where the direction residual does.
TEST_F(UltimateSearch, AngleResidualConverges) {
    Querschnitt*           q = New_Steel_Rectangle(0.1, 0.2, 150);
    const Section_Forces   F = {0, 100, 0, 0};
    Strain_Search_Context& c = Strain_Search();
    c.section = q;
    c.factor = 1.0;
    c.tolerance_squared = 1e-8;
    c.target = &F;
    c.yR = c.zR = 0.0;
    c.basis_ready = 0;
    c.target_moment = 100;
    double x[2] = {13, kPi / 2 + 0.2}, fvec[2], fjac[4], wa[15];
    int    info = 0, count = 0;
    Step_Limited_Solve(Limit_State_Angle_Fcn, 2, x, fvec, fjac, 1e-7, 100, &info, wa, 15, &count);
    EXPECT_EQ(info, -1);
    EXPECT_NEAR(x[0], 16.0, 1e-2);
    EXPECT_NEAR(x[1], kPi / 2, 1e-3);
    c.section = nullptr;
    c.target = nullptr;
    Free_Querschnitt(q);
}

// ---- Steel alone, every law with a plateau ----

// The engine's two-sided laws with f_y = 235 N/mm² reached within the first 2
// of their 150 mm/m: the ideal elastic-plastic line, the rigid-plastic law,
// the rising branches of function codes 0 to 3 (parabola, power, rational,
// cubic) and the rounded knees of codes 5 and 6.
struct Plateau_Law {
    const char* name;
    uint32_t    type;
    Law_Params  p;
};

std::vector<Plateau_Law> Plateau_Laws() {
    Law_Params line{};
    Bilinear_Law_Params(210000, 235, 150, 0, &line);
    Law_Params rigid = line, parabola = line, power = line;
    rigid.exponent = 10000;
    parabola.exponent = 2;
    power.exponent = 3;
    Law_Params knee{};
    knee.betaD = 235000, knee.betaZ = 200000, knee.epsD = -2, knee.epsZ = 150, knee.epsu = 150;
    knee.steigung = 210000;
    auto code = [](int c) { return 2u | (static_cast<uint32_t>(c) << kLaw_Function_Shift); };
    return {{"elastic-plastic", 2, line},    {"rigid-plastic", 2, rigid},
            {"parabola", code(0), parabola}, {"power", code(0), power},
            {"rational", code(1), parabola}, {"cubic", code(2), power},
            {"rational 3", code(3), power},  {"knee 5", code(5), knee},
            {"knee 6", code(6), knee}};
}

// The rigid-plastic rectangle: |M| / M_pl = 1 - (N / N_pl)², so the factor on
// the ray (n, m) solves n² λ² + |m| λ = 1.
double Rigid_Plastic_Factor(double n, double m) {
    if (n == 0) return 1 / std::fabs(m);
    return (-std::fabs(m) + std::sqrt(m * m + 4 * n * n)) / (2 * n * n);
}

// sin of the angle between the resultant and the forces over N, M_y, M_z.
double Off_The_Ray(const Section_Forces& r, const Section_Forces& F) {
    const double x = r.My * F.Mz - r.Mz * F.My, y = r.Mz * F.N - r.N * F.Mz,
                 z = r.N * F.My - r.My * F.N;
    const double nr = std::sqrt(r.N * r.N + r.My * r.My + r.Mz * r.Mz);
    const double nf = std::sqrt(F.N * F.N + F.My * F.My + F.Mz * F.Mz);
    return std::sqrt(x * x + y * y + z * z) / (nr * nf);
}

// The steel rectangle 0.1 x 0.2 m under N with M_y or M_z, compression and
// tension: N_pl = 4700 kN, M_pl,y = f b h² / 4 = 235 kNm, M_pl,z = 117.5 kNm.
// Every law finds the rigid-plastic factor, at most 1e-4 below it (the rise
// to f_y over 2 of 150 mm/m costs less than (2/150)² / 3), never above it,
// on the ray of its forces.
TEST_F(UltimateSearch, SteelAloneInCompressionAndTensionWithEveryLaw) {
    const double n_pl = 4700, m_pl[2] = {235, 117.5};
    struct Case {
        double n, m;
    };
    const Case cases[] = {{-0.95, 0},  {-0.95, 0.3}, {-0.7, 0.3}, {-0.7, 1}, {-0.5, 0},
                          {-0.5, 0.3}, {-0.5, 1},    {-0.2, 0.3}, {-0.2, 1}, {0, 1},
                          {0.2, 0.3},  {0.2, 1},     {0.5, 0},    {0.5, 1},  {0.9, 0.3}};
    for (const Plateau_Law& law : Plateau_Laws()) {
        SCOPED_TRACE(law.name);
        Querschnitt* q = New_Querschnitt(1, 0);
        Law_Ptr      l(New_Spannungsdehnungslinie(1, law.type, "S", &law.p));
        Add_Rectangle(q, l.get(), 0.1, 0.2);
        int k = 0;
        for (const Case& c : cases)
            for (int axis = 0; axis < 2; ++axis, ++k) {
                SCOPED_TRACE(testing::Message() << c.n << " " << c.m << " axis " << axis);
                const double         M = (k % 2 ? -1 : 1) * c.m * m_pl[axis];
                const Section_Forces F = {c.n * n_pl, axis == 0 ? M : 0, axis == 1 ? M : 0, 0};
                const double         expected = Rigid_Plastic_Factor(c.n, c.m);
                Strain_Search_Reset();
                Ultimate_Result r{};
                ASSERT_EQ(Querschnitt_Ultimate_Factor(q, &F, 1.0, nullptr, &r, 0), 1);
                EXPECT_LE(r.load_factor, expected * (1 + 1e-6));
                EXPECT_GE(r.load_factor, expected * (1 - 1e-4));
                EXPECT_LE(Off_The_Ray(r.resultants, F), 1e-8);
            }
        Free_Querschnitt(q);
    }
}

// The elastic-plastic rectangle at its strain limit, worked out exactly: the
// edge z = h/2 at eps_u = 150 mm/m, the other edge at e_1, and with k = f/E
// N = (b/c) int sigma de, M = (b/c²) int sigma (e - e_0) de over [e_1, eps_u],
// c = (eps_u - e_1) / h, e_0 = (e_1 + eps_u) / 2, sigma = E e within +-k, +-f beyond.
void Elastic_Plastic_Limit(double e_1, double* N, double* M) {
    const double b = 0.1, h = 0.2, f = 235000, E = 210000, k = f / E, eu = 150;
    // int sigma de and int sigma e de from e_1 to eu, piece by piece
    auto piece = [&](double lo, double hi, double* s0, double* s1) {
        if (hi <= lo) return;
        if (hi <= -k) {
            *s0 += -f * (hi - lo), *s1 += -f * (hi * hi - lo * lo) / 2;
        } else if (lo >= k) {
            *s0 += f * (hi - lo), *s1 += f * (hi * hi - lo * lo) / 2;
        } else {
            *s0 += E * (hi * hi - lo * lo) / 2, *s1 += E * (hi * hi * hi - lo * lo * lo) / 3;
        }
    };
    double       s0 = 0, s1 = 0;
    const double cuts[4] = {e_1, std::clamp(-k, e_1, eu), std::clamp(k, e_1, eu), eu};
    for (int i = 0; i < 3; ++i) piece(cuts[i], cuts[i + 1], &s0, &s1);
    const double c = (eu - e_1) / h, e_0 = (e_1 + eu) / 2;
    *N = b / c * s0;
    *M = b / (c * c) * (s1 - e_0 * s0);
}

// N = 2350 kN with M_y = 117.5 kNm: the search ends on the ray, M_y / N =
// 0.05 of the resultant within 1e-8, and its factor is the exact one of the
// elastic-plastic rectangle, 1.2360246 (the rigid-plastic sqrt 5 - 1 less
// the elastic core).
TEST_F(UltimateSearch, CombinedForcesEndOnTheirRay) {
    double lo = -149.999, hi = 149.999;
    for (int i = 0; i < 200; ++i) {
        const double e = (lo + hi) / 2;
        double       N = 0, M = 0;
        Elastic_Plastic_Limit(e, &N, &M);
        (M / N > 0.05 ? lo : hi) = e;
    }
    double N = 0, M = 0;
    Elastic_Plastic_Limit(lo, &N, &M);
    const double exact = N / 2350;
    ASSERT_NEAR(exact, 1.2360246, 1e-7);
    Querschnitt*         q = New_Steel_Rectangle(0.1, 0.2, 150);
    const Section_Forces F = {2350, 117.5, 0, 0};
    Ultimate_Result      r{};
    ASSERT_EQ(Querschnitt_Ultimate_Factor(q, &F, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.resultants.My / r.resultants.N, 0.05, 1e-8);
    EXPECT_LE(Off_The_Ray(r.resultants, F), 1e-8);
    EXPECT_NEAR(r.load_factor, exact, 1e-7 * exact);
    Free_Querschnitt(q);
}

} // namespace
