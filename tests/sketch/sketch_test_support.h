// Test helpers of the sketches: a drawing-writer target in memory at scale 1,
// and small readers of the graphic command lines written into it.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "printout/plot_file.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "sketch/sketch_pens.h"

// The drawing writer with its target in memory, scale 1, no turn, and the
// sketch pens as the printout sets them up.
class Sketch_Target {
public:
    Sketch_Target() {
        Plot_Reset_State();
        Sketch_Pens_Reset();
        Sketch_Pens_Init();
        Plot_State().target = capture_.file();
        Plot_State().x_scale = Plot_State().y_scale = Plot_State().largest_scale = 1.0;
    }
    ~Sketch_Target() {
        Plot_File_Close();
        Plot_Reset_State();
        Sketch_Pens_Reset();
    }
    Sketch_Target(const Sketch_Target&) = delete;
    Sketch_Target& operator=(const Sketch_Target&) = delete;

    FILE*       file() const { return capture_.file(); }
    std::string text() { return capture_.text(); }

private:
    Zoz_Capture capture_;
};

inline std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> out;
    size_t                   a = 0;
    for (size_t b = text.find('\n'); b != std::string::npos; a = b + 1, b = text.find('\n', a))
        out.push_back(text.substr(a, b - a));
    return out;
}

inline int Count_Of(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The numbers of a command line after its code.
inline std::vector<double> Numbers_Of(const std::string& line) {
    std::vector<double> out;
    const char*         p = line.c_str();
    char*               end = nullptr;
    strtod(p, &end);
    for (p = end;; p = end) {
        const double v = strtod(p, &end);
        if (end == p) break;
        out.push_back(v);
    }
    return out;
}

// The lines that begin with the prefix, in order.
inline std::vector<std::string> Lines_Starting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Lines_Of(text))
        if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
}
