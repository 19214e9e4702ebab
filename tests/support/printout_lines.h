// The text lines of the paragraphs a writer put into a captured printout, for
// the tests of the records' and the design run's printout lines.
#pragma once

#include <string>
#include <vector>

#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

// Closes the open paragraph and returns every text line written, each without
// the blank that begins it. Text lines are the only lines of a paragraph block
// that begin with a blank (records hold numbers, directives begin with '#').
inline std::vector<std::string> Printed_Lines(Zoz_Capture& capture) {
    ZOZ_Para_End(capture.file());
    const std::string        doc = capture.text();
    std::vector<std::string> lines;
    size_t                   start = 0;
    while (start < doc.size()) {
        size_t nl = doc.find('\n', start);
        if (nl == std::string::npos) nl = doc.size();
        if (nl > start && doc[start] == ' ') lines.push_back(doc.substr(start + 1, nl - start - 1));
        start = nl + 1;
    }
    return lines;
}
