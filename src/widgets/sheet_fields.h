// Input fields that a page's draw callback adds to the current view area: a
// check box, a drop-down list of coloured texts, and number fields for ints
// and doubles, some with a label, a unit, a display factor or bounds. Each is
// bound to the caller's variable and drawn in the state of the caller's int
// (1 active, -1 inactive on a light background, other inactive in grey).
// Fields with a display factor multiply the value when they are first added
// on a sheet level; the sheet runner divides it back when the level ends.
// Every field returns its width and adds nothing (0) without a current area
// or with a width of 0 or less.
#pragma once

int Sheet_Check_Box(int x, int y, const char* text, int* value, int* state);
// count texts stride bytes apart, each in colours[i] (null: the text colour).
int Sheet_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count,
                      int* selection, int* state);
// The int is edited through its double shadow and set from it at once (a
// typed 2.5 is 3, which the field then shows); a bounded field refuses a
// typed value outside its bounds with a message.
int Sheet_Int_Field(int x, int y, int* value, int width, int* state);
int Sheet_Bounded_Int_Field(int x, int y, int* value, int width, int minimum, int maximum,
                            int* state);
int Sheet_Number_Field(int x, int y, double* value, int width, int decimals, int* state);
int Sheet_Coloured_Number_Field(int x, int y, double* value, int width, int decimals, int colour,
                                int* state);
int Sheet_Labelled_Number_Field(int x, int y, const char* label, double* value, int width,
                                int decimals, const char* unit, int* state);
// Shows value times factor. A factor of 1, 0 or one that is not finite, or a
// full registry, shows the value as it is.
int Sheet_Scaled_Number_Field(int x, int y, double* value, double factor, int width, int decimals,
                              int* state);
// Scaled, then tested against minimum .. maximum (display units): a value
// beyond them at the field's decimals gives the hint "<name> darf den Wert
// <limit> nicht überschreiten" / "unterschreiten" (with a name) and is
// clamped, also without a current area.
int Sheet_Bounded_Number_Field(int x, int y, double* value, double factor, int width, int decimals,
                               double minimum, double maximum, const char* name, int* state);
int Sheet_Labelled_Scaled_Field(int x, int y, const char* symbol, const char* subscript,
                                double* value, double factor, int width, int decimals,
                                const char* unit, int* state);
