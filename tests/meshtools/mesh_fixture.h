// Test helpers of the mesh generator: a fixture that starts and ends every
// test with an empty generator state, geometry read from the text of a mesh
// input file, and the driver's preparation of boundary nodes written out.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "meshtools/mesh_driver.h"
#include "meshtools/mesh_files.h"
#include "meshtools/mesh_records.h"
#include "meshtools/size_field.h"
#include "support/scratch.h"

class Mesh_Test : public ::testing::Test {
protected:
    void SetUp() override { Mesh_Reset(); }
    void TearDown() override {
        Mesh_Reset();
        EXPECT_EQ(Mesh_State().live_records, 0) << "records left behind";
    }

    // Reads the three sections from the text; the first failing reader's
    // status, 0 when all three read.
    static int Read_Geometry(const std::string& text) {
        FILE* f = Stream_Of(text);
        if (f == nullptr) return -1;
        int rc = Mesh_Read_Points(f);
        if (rc == 0) rc = Mesh_Read_Lines(f);
        if (rc == 0) rc = Mesh_Read_Areas(f);
        fclose(f);
        return rc;
    }

    // The geometry read, the first area's polygons and size matrix, and the
    // size vectors of all lines; the first area, or null when a step failed.
    static AREA* Prepared_Area(const std::string& text) {
        if (Read_Geometry(text) != 0 || Mesh_State().areas.empty()) return nullptr;
        AREA* area = &Mesh_State().areas[0];
        if (Mesh_Area_Polygons(area) != 0 || Mesh_New_Size_Matrix(area) != 0) return nullptr;
        for (LINE& line : Mesh_State().lines) Mesh_New_Size_Vector(&line);
        return area;
    }

    // The nodes of the input points in use, numbered from 1 in table order.
    static void Make_Point_Nodes() { Mesh_Make_Point_Nodes(); }
};

// A square of side a: points (0,0) (a,0) (a,a) (0,a), four straight lines
// counter-clockwise, one area of them; more text may follow.
inline std::string Square_Geometry(double a) {
    char text[400];
    snprintf(text, sizeof text,
             "POINTS 4\n1 0 0\n2 %g 0\n3 %g %g\n4 0 %g\n"
             "LINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
             "AREAS 1\n7 4 0 0 0 0\n0 0 1 0 2 0 3 0\n",
             a, a, a, a);
    return text;
}

// The rectangle w x h from (0, 0) with the rectangular hole from (x0, y0) to
// (x1, y1), the hole clockwise (lines 5 to 8, its lower edge last).
inline std::string Framed_Hole(double w, double h, double x0, double y0, double x1, double y1) {
    char text[600];
    snprintf(text, sizeof text,
             "POINTS 8\n1 0 0\n2 %g 0\n3 %g %g\n4 0 %g\n"
             "5 %g %g\n6 %g %g\n7 %g %g\n8 %g %g\n"
             "LINES 8\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
             "5 4 5 0\n6 5 6 0\n7 6 7 0\n8 7 4 0\n"
             "AREAS 1\n1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n4 4 0 5 0 6 0 7 0\n",
             w, w, h, h, x0, y0, x0, y1, x1, y1, x1, y0);
    return text;
}

// The rectangle 4 x 2 with the hole 1 x 1 at (1, 0.5).
inline const std::string kRectangleWithHole = Framed_Hole(4, 2, 1, 0.5, 2, 1.5);
