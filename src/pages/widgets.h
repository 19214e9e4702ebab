// Small building blocks of the pages: the value callbacks that limit
// number fields after each edit, picture buttons that set a caller's flag,
// the utilisation bar of the results page and the tooltip of the force-import
// button. Everything is added to a view area of the widget layer
// (view_items.h) and takes effect when the page is built again.
#pragma once

// ---- Value callbacks: each limits the edited value and returns its pointer
// (null: nothing) ----

// A value below 0 becomes 0.
double* Clamp_Non_Negative(double* value);
// A value below 1 becomes 1.
double* Clamp_At_Least_One(double* value);
// A value below 0 becomes 0, above 1 becomes 1.
double* Clamp_Unit_Interval(double* value);
// A value below 0 becomes its absolute value.
double* Make_Absolute(double* value);

// The same in the form a number field's value callback takes
// (View_Area_Set_Value_Callback).
void Clamp_Non_Negative_Cb(double* value);
void Clamp_At_Least_One_Cb(double* value);
void Clamp_Unit_Interval_Cb(double* value);
void Make_Absolute_Cb(double* value);

// The last number field of the area refuses a typed value below 0 with a
// message (sizes, throats, strengths); its clamp stays behind it for values
// that come from elsewhere.
void Refuse_Negative(int area);

// ---- Buttons: each adds its items and returns at once. A click is recorded
// by the view area and turns into *flag := 1 (or *state) when the page is
// built again; the caller acts on the flag and clears it ----

// The picture "act_but.bmp" in (x - 20, y - 9)-(x - 7, y + 4) on white with a
// click area over it (hand pointer); a non-empty text is its tooltip and,
// unless no_label is set, its label at (x, y), the click area then widened by
// 6 pixels per character.
void Add_Picture_Button(int area, int x, int y, int* flag, const char* text, int no_label);
// The picture "updown_but.bmp" in (x, y - 12)-(x + 15, y + 5): a click on the
// upper part (y - 12 .. y - 3) gives *state := 1, on the lower part
// (y - 3 .. y + 5) *state := 2.
void Add_Updown_Button(int area, int x, int y, int* state);
// As Add_Picture_Button with the picture "work_but.bmp"; a non-empty text is
// always its label.
void Add_Work_Button(int area, int x, int y, int* state, const char* text);
// A click area over the rectangle; a non-empty text makes it a hand-pointer
// area with that tooltip.
void Add_Click_Button(int area, int x1, int y1, int x2, int y2, int* flag, const char* text);

// Ours: every recorded click forgotten (tests).
void Reset_Button_Clicks();

// ---- Rows laid out by measured widths: the x of the next item of a row, at
// least at, kRow_Gap pixels after what the area's last item draws ----

inline constexpr int kRow_Gap = 8;
// A text.
int Next_Text_X(int area, int at);
// A number field, string field or choice list (its frame begins left of x).
int Next_Field_X(int area, int at);
// A check box or radio button (its mark stands left of x).
int Next_Mark_X(int area, int at);

// ---- Results page ----

// The bar of utilisation u with its baseline at y: 100 pixels for 100 %, a
// green tube of Round_Pixel(100 u) pixels for 0 <= u <= 1, otherwise a red
// field with "xxxxxxxxxxxx" (also for a value that is not a number).
void Draw_Utilisation_Bar(int area, int x, int y, double u);

// The tooltip of the force-import button, a copy in a static buffer of this
// module: "Schnittgrößenimport aus\nZT-VELO² (2D-Rahmen)\n..." (98 characters).
const char* Force_Import_Tooltip();
