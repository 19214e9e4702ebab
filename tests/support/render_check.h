// The viewer's reading of a printout for the rendering tests: the document
// rendered to PNG pages without an error and without a warning. With
// EC3_PLOT_PRINTOUT_DIR set, the printout (<name>.ZOZ) and its pages are kept
// there for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/viewer/zoz_render.h"
#include "support/scratch.h"

// keep_env names the variable of the folder for a person to look at; the
// report and the pages go to the caller when it asks for them.
inline void Expect_Renders_Without_Warnings(const std::string& zoz, const std::string& name,
                                            const char*        keep_env = "EC3_PLOT_PRINTOUT_DIR",
                                            Zoz_Render_Report* report_out = nullptr,
                                            std::vector<std::string>* pages_out = nullptr) {
    std::vector<std::string> pngs;
    Zoz_Render_Report        report;
    const int                rc = Zoz_Render_PNG_Bytes(zoz, 50, pngs, report);
    if (report_out) *report_out = report;
    if (pages_out) *pages_out = pngs;
    ASSERT_EQ(rc, 0) << report.error.line << ": " << report.error.text;
    EXPECT_TRUE(report.warnings.empty())
        << report.warnings[0].line << ": " << report.warnings[0].text;
    if (const char* keep = getenv(keep_env)) {
        const std::string dir = keep, path = dir + "/" + name + ".ZOZ";
        ASSERT_TRUE(Write_File(path, zoz));
        Zoz_Render_Report again;
        EXPECT_EQ(Zoz_Render_PNG(path.c_str(), dir.c_str(), 100, again), 0);
    }
}
