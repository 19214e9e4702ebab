// The pens of the printout sketches: thirty RGB pens with the role cells that
// say which pen draws which element, and the operations that turn a pen into
// colour commands of the drawing writer, so that a printout sketch and the
// plot file beside it get the same colours. Also the sketches' own lines and
// circles, each in a group of its own with its colour and line width.
//
// Pens are numbered 0 to 29; a pen whose three values are not all
// non-negative is unset. An invalid pen never reaches the drawing writer: the
// colour that is current stays.
#pragma once

inline constexpr int kSketch_Pen_Count = 30;

struct Sketch_Pen_Table {
    int rgb[kSketch_Pen_Count][3]; // r, g, b 0 .. 255; -1 unset

    // Role cells (pen numbers and fill patterns), reset by Sketch_Pens_Init.
    int outline_pen;         // 0: outlines, texts, dimension values; the callers' line pen
    int aux_pen;             // 2: weld and joint triangles, edges of stiffeners and web plates
    int plate_fill_pen;      // 5: fill of the profile's plates (the callers' fill pen)
    int weld_pen;            // 6: fillet welds (weld type 0)
    int weld_other_pen;      // 13: every other weld type
    int weld_number_pen;     // 4: numbers of the weld positions
    int label_pen;           // 10: scale text, axis cross, centroid and shear-centre marks
    int frame_pen;           // 16: the frame rectangle round the design run's sketch
    int grey_fill_pen;       // 15: web plates
    int light_fill_pen;      // 17: stiffeners
    int import_pen;          // 1: fill of an imported section's polygons
    int import_fill_pattern; // 0
    int plate_fill_pattern;  // 34: filled plates of the printout sketches
    int frame_fill_pattern;  // 43: the frame rectangle
    int disc_fill_pattern;   // 59: the outer disc of the bolt plan view
};

// The one pen table. Before the first Sketch_Pens_Init every pen is 0, 0, 0
// and every role cell 0.
Sketch_Pen_Table& Sketch_Pens();

// Pens 0 to 20 as the program defines them, 21 to 28 unset, pen 29 untouched;
// every role cell to its value above (the import pen and pattern included).
void Sketch_Pens_Init();

// The import pen and fill pattern until the next Sketch_Pens_Init.
void Sketch_Set_Import_Style(int pen, int fill_pattern);

// The pen's r, g, b (each output 0 first; null outputs are skipped): 0, or 1
// for a pen above 29 or an unset pen.
int Sketch_Get_Pen_RGB(unsigned pen, int* r, int* g, int* b);

// A set pen 0 .. 29 becomes the drawing writer's current colour
// (Plot_Set_Colour_RGB); any other pen does nothing.
void Sketch_Set_Pen(unsigned pen);
// Sketch_Set_Pen for a pen number of 0 or more; a negative one (no pen) changes nothing.
void Sketch_Set_Pen_If_Valid(int pen);

// One line (drawing units) in a group of its own: the pen's colour when it is
// a set pen (else the current colour), " 4 width", the line. Nothing at all
// for a negative pen or width code.
void Sketch_Line(double x1, double y1, double x2, double y2, int pen, int width_code);

// A circle in a group of its own: with fill pen >= 0 its colour (when set),
// the fill pattern and the filled circle; with width code >= 0 " 4 width" and
// the line pen's colour (when set); then the outline arc in every case, in the
// colour and width that are current.
void Sketch_Circle(double cx, double cy, double radius, int fill_pen, int fill_pattern,
                   int width_code, int line_pen);

// All pens 0, 0, 0 and all role cells 0, as at program start (for tests).
void Sketch_Pens_Reset();
