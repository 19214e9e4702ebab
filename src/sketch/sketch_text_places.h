// Places for the texts of a printout sketch: the ink a text covers on the
// paper in the viewer's sans face, what a text keeps clear of (the drawing's
// lines, dots and rings, and the texts placed before it), and the choice of
// the first clear place among a text's candidate places, its usual place
// first. Paper centimetres, y downward.
#pragma once

#include <vector>

struct Sketch_Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The ink of a text of the cap height (cm) at (x, y) with the side codes of
// Plot_Printf_Aligned: vertical 0 the baseline on the point, 4 the text's
// middle, any other its top; horizontal 1 right, 4 centred, any other left.
Sketch_Box Sketch_Text_Ink(double x, double y, int vertical, int horizontal, const char* text,
                           double height);
// The ink of a text centred on (x, y), read along a horizontal line or, when
// upright, along a vertical one.
Sketch_Box Sketch_Centred_Ink(double x, double y, const char* text, double height, bool upright);

// A candidate place of a text: its point, side codes and how far it strays
// from the text's usual place (the smallest is tried first).
struct Sketch_Text_Place {
    double x = 0, y = 0;
    int    vertical = 4, horizontal = 4;
    double cost = 0;
};

class Sketch_Text_Places {
public:
    // cm kept free round every text.
    static constexpr double kClear = 0.04;

    void Avoid_Box(const Sketch_Box& b);
    // A line of the given half width.
    void Avoid_Segment(double x0, double y0, double x1, double y1, double half_width);
    void Avoid_Disc(double x, double y, double r);
    // A circle drawn as a line of the given half width.
    void Avoid_Ring(double x, double y, double r, double half_width);

    // True when the box keeps kClear from everything avoided (but the thing
    // numbered skip).
    bool Clear(const Sketch_Box& b, int skip = -1) const;

    // The number of things avoided so far: the first of those added next.
    int Count() const { return static_cast<int>(obstacles_.size()); }

    // The index of the place the text (cap height as given) takes: the
    // first place (its usual one) when its ink is clear, else the cheapest
    // clear one of the others, else the first; the others are sorted by
    // their cost. The usual place need not keep clear of the thing numbered
    // own (an arrow whose tip the text labels), the others must. The ink at
    // the place taken is avoided from then on. -1 for an empty list.
    int Take(const char* text, double height, std::vector<Sketch_Text_Place>& places, int own = -1);

private:
    enum class Kind { Box, Disc, Segment, Ring };
    struct Obstacle {
        Kind       kind = Kind::Box;
        Sketch_Box at;       // the box; a segment's ends (x0, y0)-(x1, y1); a centre (x0, y0)
        double     r = 0;    // a disc's or ring's radius, half a segment's width
        double     half = 0; // half a ring's width
    };
    static double Distance(const Obstacle& o, const Sketch_Box& b);

    std::vector<Obstacle> obstacles_;
};
