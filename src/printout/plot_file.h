// The plot file: the connection sketch for the host's plan editor, written
// beside the printout while it is open. A text file of a banner and title, the
// sheet size, the tables of colours, pens, line types, fonts, fillings, the
// coordinate system and the layers ("*TABLES" ... "*EOT"), then the entities
// in the order drawn ("*ENTITIES" ... "*EOI"). The bytes are fixed: the plan
// editor reads them.
//
// Entity coordinates are user coordinates turned by the drawing angle, not
// scaled (the coordinate system holds the scale), and mirrored about the
// block's y1 + y2 when its y axis runs downward; all with "%lf". Every point
// and every line or boundary segment takes the next id; ids are never reused
// within a file. The selections (pen, line type, filling, font) live in
// Plot_Writer_State.
//
// Entity lines:
//   "-setlayer %d"                                             layer 0 .. 4
//   "-line @L ( @P x1 y1 ) #P+1 pen linetype 1 0.0"            a line, then
//   "-point @P+1 x2 y2"                                        its end point
//   "-text / 1 len+1 font 2 1 align x y angle 1.2 0. 0."      a text (angle "%lf", "0." or
//   "    «text»"                                               "90."), align on the key pad
//   "-area / holes filling", then per boundary " n" directly followed by its n segments
//   " 0 ( @L ( @P x y ) #next pen 0 1 0.0 )"                   polygon segment
//   " 0 ( @L ( @P x y ) #next pen 0 0 0.0 )"                   rectangle or section segment
//   " 0 ( @L ( @P x y ) #next pen 0 0 r )"                     half-circle segment of radius r
//   "-opengroup" ... "-closegroup"                             around arcs, circles, rings
#pragma once

#include <cstdio>

// Opens plot output into file (null: plot output off) with the plot scale S
// (plot units per user unit; stored also for a null file). The box (x1, y1) -
// (x2, y2), turned by the drawing angle, sets the sheet size (extent times S)
// and the origin (-xmin S, -ymin S). Writes the header with the formatted
// title (cut at 255 characters), "*ENTITIES", "-setcoorsys 0" and layer 0;
// pen, filling, line type and font become 0; the ids restart at 1.
void Plot_File_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                    double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
// The same with the grey-scale tables (Plot_File_Write_Header_Grey).
void Plot_File_Open_Grey(FILE* file, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));

// Writes the header lines instead of the standard ones: file, the caller's
// value, origin x and y (-xmin, -ymin), sheet width and height.
using Plot_File_Header_Writer = void (*)(FILE* file, void* user, double origin_x, double origin_y,
                                         double width, double height);
// Plot_File_Open with the caller's header writer in place of the title.
void Plot_File_Open_With_Header(FILE* file, double x1, double y1, double x2, double y2,
                                double scale, double angle, void* user,
                                Plot_File_Header_Writer writer);

// The banner, title, sheet size and the tables up to "*EOT" with the colour
// count of the state; the coordinate system has the scale 1:N, N = 100 / S,
// and the origin (origin x S, origin y S). The ids restart at 1.
void Plot_File_Write_Header(FILE* file, const char* title, double origin_x, double origin_y,
                            double width, double height);
// The same with grey colours, an extra hair pen, five line types and grey
// fillings; the colour count becomes 5.
void Plot_File_Write_Header_Grey(FILE* file, const char* title, double origin_x, double origin_y,
                                 double width, double height);

// Writes "*EOI" and an empty line, turns plot output off and closes the file:
// the position's plot file (Frame_Open_Plot_File) goes in place with its
// printout, any other file is closed. 0, 1 when the close failed, 0 when no
// plot file is open.
int Plot_File_Close();

// Selections, clamped: pen 0 .. 7 colour count + 6; filling -1 (no areas) ..
// 3 colour count + 2, -1 for any negative value; line type 0 .. 3; font 0 .. 11.
void Plot_File_Set_Pen(int n);
void Plot_File_Set_Filling(int n);
void Plot_File_Set_Linetype(int n);
void Plot_File_Set_Font(int n);
// "-setlayer n" with n clamped to 0 .. 4 while a plot file is open (not stored).
void Plot_File_Set_Layer(int n);

// ---- Entities, in plot coordinates; nothing without a plot file ----

// A "-line" from (x1, y1) naming the next point, then its "-point" (x2, y2).
void Plot_File_Line_Entity(double x1, double y1, double x2, double y2);

// How a text entity writes its angle.
enum Plot_Text_Angle_Form { kPlot_Angle_Value, kPlot_Angle_Zero, kPlot_Angle_Ninety };
// A "-text" with the current font, the key-pad alignment (7 8 9 / 4 5 6 / 1 2 3),
// the position and the angle in degrees (written only in the value form).
void Plot_File_Text_Entity(const char* text, int align, double x, double y, double angle_deg,
                           Plot_Text_Angle_Form form);

// The forms of boundary segments.
enum Plot_Segment_Form {
    kPlot_Segment_Polygon,   // "... 0 1 0.0 )"
    kPlot_Segment_Rectangle, // "... 0 0 0.0 )", the fourth segment with "%.4f" coordinates
    kPlot_Segment_Section,   // "... 0 0 0.0 )", all with "%lf"
    kPlot_Segment_Arc,       // "... 0 0 r )", r the radius to the next point
};
// The n segments of one boundary, one per point in order, each naming the
// next point and the last the first; the caller writes the count before them.
void Plot_File_Boundary(int n, const double* x, const double* y, Plot_Segment_Form form,
                        double radius);
// "-opengroup" / "-closegroup".
void Plot_File_Open_Entity_Group();
void Plot_File_Close_Entity_Group();
