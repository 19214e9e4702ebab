// Word-wrapped text in a view area: a text of several lines broken at blanks
// to a width in pixels of its font, added as one text item a line.
#pragma once

// Adds the text, wrapped to width pixels in the raster font, as text items at
// x from *y on: one item for every line that is not empty (without its line
// feed); *y moves by step for every line, the empty ones included. Nothing for
// a null text; a bad or free area adds nothing but *y still moves.
void View_Area_Add_Wrapped_Text(int area, int x, int width, int* y, const char* text, int font,
                                int colour, int step);
