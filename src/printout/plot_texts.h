// Texts of the drawing writer: texts at a point with a fixed alignment, texts
// aligned by side codes, texts turned by the text angle, labels in a blank box
// or circle, and the labelled axis arrows at the centroid of a section. Each
// writes a graphic command line and, while a plot file is open, a "-text"
// entity with the current plot font.
//
// Texts are CP850 and may carry 0xCE markup; they stand between « and »
// unescaped. The printf-style operations format into 255 characters and cut
// what is longer.
//
// Turned texts are preceded by " 14 angle 0" with (text angle - drawing
// angle) in degrees; their plot entity carries (drawing angle + text angle)
// in degrees.
//
// Side codes (one scale for both directions): 0 bottom, 1 right, 2 top,
// 3 left, 4 centre. Vertically 0 is bottom, 4 middle, any other top;
// horizontally 1 is right, 4 centre, any other left. The alignment operand of
// codes 9 and 10 is 0xC0 + vertical bit (8 bottom, 16 middle, 32 top) +
// horizontal bit (1 left, 2 centre, 4 right); the plot entity takes the
// key-pad position (7 8 9 / 4 5 6 / 1 2 3).
#pragma once

// Alignment operand and key-pad position of a pair of side codes.
int Plot_Side_Alignment(int vertical, int horizontal);
int Plot_Side_Keypad(int vertical, int horizontal);

// ---- Turned by the drawing angle and the text angle ----

// " 3 x y «text»" (top left in the plot file).
void Plot_Text_At_Angle(double x, double y, const char* text);
// " 10 x y x y 210 «text»", centred.
void Plot_Text_Rotated_Centred(double x, double y, const char* text);
// Code 10 with the alignment of the side codes.
void Plot_Printf_Rotated_Aligned(double x, double y, int vertical, int horizontal,
                                 const char* format, ...) __attribute__((format(printf, 5, 6)));

// ---- At the point as given (not turned) ----

// " 2 x y «text»".
void Plot_Text(double x, double y, const char* text);
// " 9 x y x y 212 «text»": right, middle.
void Plot_Text_Right(double x, double y, const char* text);
// Code 9 with 210: centred.
void Plot_Text_Centred(double x, double y, const char* text);
// Code 9 with 466: centred, turned by 90 degrees (plot angle 90).
void Plot_Text_Vertical(double x, double y, const char* text);
// Code 9 with 226 and 202: centred below the top, above the bottom.
void Plot_Text_Top_Centred(double x, double y, const char* text);
void Plot_Text_Bottom_Centred(double x, double y, const char* text);
// Code 9 with the alignment of the side codes; the plot entity carries the
// drawing plus text angle.
void Plot_Printf_Aligned(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// ---- Labels ----

// In a group: pattern 0, a blank box with its frame around (x, y) of half
// height e = 0.8 height / scale and half width e len (e 0.8 len from two
// characters on), and the text centred in it.
void Plot_Boxed_Label(const char* text, double x, double y, double height, double scale);
// " 4 2", then the boxed label.
void Plot_Boxed_Label_Wide(double x, double y, double height, double scale, const char* text);
void Plot_Printf_Boxed_Label(double x, double y, double height, double scale, const char* format,
                             ...) __attribute__((format(printf, 5, 6)));
// " 13 height", then the boxed label at the y scale.
void Plot_Boxed_Label_Sized(double x, double y, double height, const char* text);
void Plot_Boxed_Number(double x, double y, double height, int number);
// In a group: solid line, pattern 0, " 4 2", a blank circle of diameter
// len (height / scale) 1.52 (1.5 times that for one character) with its
// outline, and the text centred in it.
void Plot_Circled_Label(double x, double y, double height, double scale, const char* text);
void Plot_Printf_Circled_Label(double x, double y, double height, double scale, const char* format,
                               ...) __attribute__((format(printf, 5, 6)));
void Plot_Circled_Number(double x, double y, double height, double scale, int number);

// ---- Axis arrows ----

// 0 makes Plot_Axis_Arrows draw nothing (on at start).
void Plot_Enable_Axis_Arrows(int flag);
// Two arrows of the sheet length from (x, y), the first along the angle, the
// second at right angles to it (counter-clockwise), each with its label beyond
// its tip. A label may carry a subscript after 0xCE and a backslash ("y", then
// 0xCE, "\el", 0xCE, "r" is y with the subscript el).
void Plot_Axis_Arrows(double x, double y, const char* first_label, const char* second_label,
                      double length, double angle);

// Where Plot_Axis_Arrows puts the arrows' tips and the points their labels
// are centred on (user units), for a drawing of scale paper centimetres to
// the user unit (Plot_Axis_Arrows takes the larger of the writer's scales).
struct Plot_Axis_Points {
    double tip[2][2];   // x, y of the first and the second arrow's tip
    double label[2][2]; // x, y of the point each label is centred on
};
Plot_Axis_Points Plot_Axis_Arrow_Points(double x, double y, const char* first_label,
                                        const char* second_label, double length, double angle,
                                        double scale);
// Plot_Axis_Arrows with each label centred on the point given (user units)
// in place of its own, so that a drawing can move a label out of the way.
void Plot_Axis_Arrows_Labels_At(double x, double y, const char* first_label,
                                const char* second_label, double length, double angle,
                                const double first_at[2], const double second_at[2]);
