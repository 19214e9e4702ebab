// The mesh driver: whole runs from hand-written input files, checked on the
// mesh file read back against the geometry (areas, Euler's formula, edges on
// the input lines, nodes on the arcs), and the failure paths, which leave the
// input file as it was.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "host/ui/prop_sheet.h"
#include "mesh_fixture.h"
#include "mesh_readback.h"
#include "meshtools/mesh_driver.h"
#include "views/screen_utils.h"

namespace {

class MeshDriver : public Mesh_Test {
protected:
    void SetUp() override {
        Mesh_Test::SetUp();
        Progress_Box_Reset();
        Mesh_Set_Front_Hook(nullptr);
    }
    void TearDown() override {
        Mesh_Set_Front_Hook(nullptr);
        EXPECT_EQ(Prop_Sheet_Count(), 0) << "the mesh window stayed open";
        Progress_Box_Reset();
        Mesh_Test::TearDown();
    }
    // Writes the text as the mesh file and runs the driver on it.
    int Run(const std::string& text, double factor) {
        EXPECT_TRUE(Write_File(path_, text));
        return Generate_Mesh(path_.c_str(), factor, 0);
    }
    std::vector<double> Factors() {
        int           n = 0;
        const double* f = Mesh_Attempt_Factors(&n);
        return std::vector<double>(f, f + n);
    }
    Scratch_Dir       dir_;
    const std::string path_ = dir_ / "mesh.dat";
};

// The rectangle 4 x 2 without a hole.
const std::string kRectangle = "POINTS 4\n1 0 0\n2 4 0\n3 4 2\n4 0 2\n"
                               "LINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
                               "AREAS 1\n1 4 0 0 0 0\n0 0 1 0 2 0 3 0\n";

// Two rings of radii R (outer, counter-clockwise) and r (hole, clockwise)
// about the origin, each of two half circles.
std::string Annulus(double R, double r) {
    char text[400];
    snprintf(text, sizeof text,
             "POINTS 4\n1 %g 0\n2 %g 0\n3 %g 0\n4 %g 0\n"
             "LINES 4\n1 0 1 -0.5\n2 1 0 -0.5\n3 2 3 0.5\n4 3 2 0.5\n"
             "AREAS 1\n1 2 1 0 0 0\n0 0 1 0\n2 2 0 3 0\n",
             R, -R, r, -r);
    return text;
}

// The straight input lines of a file text: the segments between its points.
struct Segment {
    double ax, ay, bx, by;
};

struct Topology {
    double area = 0.0;
    int    V = 0, E = 0, T = 0;
    int    clockwise = 0;    // elements of signed area <= 0
    int    edges_beyond = 0; // edges in more than two elements
    int    boundary = 0;     // edges in one element
    int    off_boundary = 0; // of those, not on an input segment
};

Topology Check(const Mesh_Readback& m, const std::vector<Segment>& segments) {
    Topology t;
    t.V = static_cast<int>(m.nodes.size());
    t.T = static_cast<int>(m.elements.size());
    t.area = m.Area(&t.clockwise);
    for (const auto& [edge, count] : m.Edges()) {
        ++t.E;
        if (count > 2) ++t.edges_beyond;
        if (count != 1) continue;
        ++t.boundary;
        const auto& a = m.N(edge.first);
        const auto& b = m.N(edge.second);
        bool        on = false;
        for (const Segment& s : segments) {
            // Both ends on the same input line (the file has six decimals).
            if (Segment_Distance(a.x, a.y, s.ax, s.ay, s.bx, s.by) < 2e-6 &&
                Segment_Distance(b.x, b.y, s.ax, s.ay, s.bx, s.by) < 2e-6)
                on = true;
        }
        if (!on) ++t.off_boundary;
    }
    return t;
}

} // namespace

TEST_F(MeshDriver, RectangleWithHoleIsASoundTriangulation) {
    ASSERT_EQ(Run(kRectangleWithHole, 1.0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    const std::vector<Segment> lines = {{0, 0, 4, 0},    {4, 0, 4, 2},    {4, 2, 0, 2},
                                        {0, 2, 0, 0},    {1, .5, 1, 1.5}, {1, 1.5, 2, 1.5},
                                        {2, 1.5, 2, .5}, {2, .5, 1, .5}};
    const Topology             t = Check(m, lines);
    EXPECT_GT(t.T, 20);
    EXPECT_EQ(t.clockwise, 0);
    // The file's six decimals against a net area of 4 x 2 - 1 x 1.
    EXPECT_NEAR(t.area, 7.0, 1e-4);
    // Euler: V - E + T = 1 - h for a triangulated region with h holes.
    EXPECT_EQ(t.V - t.E + t.T, 0);
    EXPECT_EQ(t.edges_beyond, 0);
    EXPECT_EQ(t.off_boundary, 0);
    // Nodes 1 to 8 are the input points in order.
    const double px[] = {0, 4, 4, 0, 1, 1, 2, 2}, py[] = {0, 0, 2, 2, .5, 1.5, 1.5, .5};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(m.N(i + 1).x, px[i], 1e-6) << i + 1;
        EXPECT_NEAR(m.N(i + 1).y, py[i], 1e-6) << i + 1;
    }
    for (const auto& e : m.elements) EXPECT_EQ(e.area, 1);
    EXPECT_EQ(Factors(), std::vector<double>{1.0});
}

TEST_F(MeshDriver, RectangleWithoutHole) {
    ASSERT_EQ(Run(kRectangle, 1.0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    const Topology t = Check(m, {{0, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 0, 2}, {0, 2, 0, 0}});
    EXPECT_EQ(t.clockwise, 0);
    EXPECT_NEAR(t.area, 8.0, 1e-4);
    EXPECT_EQ(t.V - t.E + t.T, 1);
    EXPECT_EQ(t.edges_beyond, 0);
    EXPECT_EQ(t.off_boundary, 0);
}

TEST_F(MeshDriver, AnnulusNodesLieOnTheirCircles) {
    const double R = 20.0, r = 10.0;
    ASSERT_EQ(Run(Annulus(R, r), 1.0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    int on_arcs = 0;
    for (const auto& [edge, count] : m.Edges()) {
        EXPECT_LE(count, 2);
        if (count != 1) continue;
        for (int n : {edge.first, edge.second}) {
            const double d = std::hypot(m.N(n).x, m.N(n).y);
            const double radius = std::fabs(d - R) < std::fabs(d - r) ? R : r;
            EXPECT_NEAR(d, radius, 1e-6 * radius) << "node " << n;
            ++on_arcs;
        }
    }
    EXPECT_GT(on_arcs, 40);
    int          turned = 0;
    const double area = m.Area(&turned);
    EXPECT_EQ(turned, 0);
    // Chords in place of the arcs: at most 1 % less than pi (R^2 - r^2).
    EXPECT_NEAR(area, M_PI * (R * R - r * r), 0.01 * M_PI * (R * R - r * r));
}

namespace {
int Always_Fail(AREA*) {
    return 1;
}
} // namespace

TEST_F(MeshDriver, ThreeFailingFrontsGiveUpWithTheBox) {
    struct Case {
        double              factor;
        std::vector<double> attempts;
    };
    const Case cases[] = {
        {2.0, {2.0, 1.96, 1.9208}}, {0.7, {0.7, 0.7, 0.7}}, {0.5, {0.7, 0.7, 0.7}}};
    Mesh_Set_Front_Hook(Always_Fail);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(kRectangleWithHole, c.factor), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Fataler Fehler bei der Netzgenerierung!"), std::string::npos) << err;
        const std::vector<double> f = Factors();
        ASSERT_EQ(f.size(), c.attempts.size());
        for (size_t i = 0; i < f.size(); ++i) EXPECT_NEAR(f[i], c.attempts[i], 1e-12);
        EXPECT_EQ(Read_File(path_), kRectangleWithHole);
    }
}

namespace {
// Fails the second area in the first attempt only; counts the fronts.
std::vector<int> g_fronts;
int              Fail_Second_Once(AREA* area) {
                 g_fronts.push_back(area->number);
                 return g_fronts.size() == 2 ? 1 : 0;
}
} // namespace

TEST_F(MeshDriver, AFailedSecondAreaMeshesTheFirstAgain) {
    // The rectangle with hole as area 1, a square beside it as area 2.
    const std::string two =
        "POINTS 12\n1 0 0\n2 4 0\n3 4 2\n4 0 2\n5 1 .5\n6 1 1.5\n7 2 1.5\n8 2 .5\n"
        "9 5 0\n10 6 0\n11 6 1\n12 5 1\n"
        "LINES 12\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n6 5 6 0\n7 6 7 0\n8 7 4 0\n"
        "9 8 9 0\n10 9 10 0\n11 10 11 0\n12 11 8 0\n"
        "AREAS 2\n1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n4 4 0 5 0 6 0 7 0\n"
        "2 4 0 0 0 0\n8 0 9 0 10 0 11 0\n";
    g_fronts.clear();
    Mesh_Set_Front_Hook(Fail_Second_Once);
    ASSERT_EQ(Run(two, 1.0), 1);
    EXPECT_EQ(g_fronts, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(Factors(), (std::vector<double>{1.0, 0.98}));
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    double a1 = 0.0, a2 = 0.0;
    for (const auto& e : m.elements) (e.area == 1 ? a1 : a2) += m.Signed_Area(e);
    EXPECT_NEAR(a1, 7.0, 1e-4);
    EXPECT_NEAR(a2, 1.0, 1e-4);
}

TEST_F(MeshDriver, FailuresThatACoarserSizeCannotMendEndAtOnce) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"no areas", "POINTS 2\n1 0 0\n2 1 0\nLINES 1\n1 0 1 0\n"},
        {"malformed", "POINTS 3\n1 0 0\n2 1 x\n"},
        {"line to an unknown point", "POINTS 2\n1 0 0\n2 1 0\nLINES 1\n1 0 5 0\n"},
        // The outer loop clockwise: the area is refused.
        {"refused area",
         "POINTS 4\n1 0 0\n2 0 1\n3 1 1\n4 1 0\nLINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
         "AREAS 1\n1 4 0 0 0 0\n0 0 1 0 2 0 3 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.text, 1.0), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Das Netz kann nicht erzeugt werden!"), std::string::npos);
        EXPECT_EQ(Factors().size(), 1u);
        EXPECT_EQ(Read_File(path_), c.text);
    }
}

TEST_F(MeshDriver, AMissingInputIsNotASuccess) {
    const std::string missing = dir_ / "none.dat";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Generate_Mesh(missing.c_str(), 1.0, 0), 0);
    testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Dateieröffnungsfehler: " + missing + "\n"), std::string::npos) << out;
    EXPECT_FALSE(File_Exists(missing));
    EXPECT_EQ(Factors().size(), 1u);
}

TEST_F(MeshDriver, AFactorThatIsNotANumberMeshesNothing) {
    EXPECT_TRUE(Write_File(path_, kRectangle));
    EXPECT_EQ(Generate_Mesh(path_.c_str(), NAN, 0), 0);
    EXPECT_EQ(Read_File(path_), kRectangle);
}

TEST_F(MeshDriver, AWriteCutByTheFileSizeLimitKeepsTheInput) {
    ASSERT_TRUE(Write_File(path_, kRectangleWithHole));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {600, 600};
        setrlimit(RLIMIT_FSIZE, &limit);
        fclose(stderr);
        _exit(Generate_Mesh(path_.c_str(), 1.0, 0) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut write was reported as a success";
    EXPECT_EQ(Read_File(path_), kRectangleWithHole);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The element count equals the elements after the repairs, numbered without gaps.
TEST_F(MeshDriver, NumbersRunWithoutGaps) {
    ASSERT_EQ(Run(kRectangleWithHole, 2.0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    for (size_t i = 0; i < m.elements.size(); ++i)
        EXPECT_EQ(m.elements[i].number, static_cast<int>(i) + 1);
}

// A line inside the square that touches no boundary: the mesh follows it,
// with elements on both sides of every edge along it.
TEST_F(MeshDriver, AFloatingInnerLineIsFollowed) {
    const std::string text = "POINTS 6\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 3 5\n6 7 5\n"
                             "LINES 5\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n"
                             "AREAS 1\n1 4 0 0 1 0\n0 0 1 0 2 0 3 0\n4\n";
    ASSERT_EQ(Run(text, 1.0), 1);
    const Mesh_Readback m = Read_Mesh_File(path_);
    ASSERT_TRUE(m.ok);
    const Topology t = Check(m, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}});
    EXPECT_EQ(t.clockwise, 0);
    EXPECT_NEAR(t.area, 100.0, 1e-4);
    EXPECT_EQ(t.V - t.E + t.T, 1);
    EXPECT_EQ(t.edges_beyond, 0);
    EXPECT_EQ(t.off_boundary, 0);
    double along = 0.0;
    for (const auto& [edge, count] : m.Edges()) {
        const auto& a = m.N(edge.first);
        const auto& b = m.N(edge.second);
        if (Segment_Distance(a.x, a.y, 3, 5, 7, 5) < 2e-6 &&
            Segment_Distance(b.x, b.y, 3, 5, 7, 5) < 2e-6) {
            along += std::hypot(b.x - a.x, b.y - a.y);
            EXPECT_EQ(count, 2);
        }
    }
    EXPECT_NEAR(along, 4.0, 1e-5);
}

// The seeds of the driver's fuzz target all mesh.
TEST_F(MeshDriver, TheFuzzSeedsMesh) {
    const std::filesystem::path corpus =
        std::string(EC3_SOURCE_DIR) + "/tests/fuzz/corpus/generate_mesh";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(Run(Read_File(entry.path().string()), 1.0), 1);
        const Mesh_Readback m = Read_Mesh_File(path_);
        EXPECT_TRUE(m.ok);
        EXPECT_FALSE(m.elements.empty());
        ++seeds;
    }
    EXPECT_GE(seeds, 6);
}
