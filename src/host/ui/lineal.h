// The host's rulers: two labelled bands along the top and the left edge of a
// rectangle, whose ticks show the model values of the pixels through the
// caller's transforms (a drawing scaled into the rectangle gets its scale
// beside it). The settings hold until changed.
#pragma once

// Kept; the rulers have one look.
void Set_Lineal_Type(int type);
// The band colour and the colour of ticks and labels; n is kept.
void Set_Lineal_Color(int band, int ink, int n);
// The rectangle the rulers frame (corners in either order); kind is kept.
// The bands lie inside it: 16 pixels along the top and the left.
void Set_Lineal_Viewport(int kind, int x1, int y1, int x2, int y2);
// The model-to-pixel and pixel-to-model transforms of the horizontal (y) and
// the vertical (z) direction.
void Set_Lineal_Transform(int (*y_to_pixel)(float), int (*z_to_pixel)(float),
                          float (*pixel_to_y)(int), float (*pixel_to_z)(int));
// Draws both rulers; without transforms only the bands.
void Draw_Lineal();
